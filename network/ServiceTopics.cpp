/*
 * Splits the text of topics and payloads into values by position and separator. ParseGameInfo
 * draws its fields through InfoField, while ParsePresence and ClassifyTopic stand alone; no state
 * is kept between calls. Text that does not fit leads to defaults, a false result or
 * TopicKind::Other.
 */
#include "network/ServiceTopics.h"

#include <cstdlib>

#include "network/NetworkText.h"

namespace net {

std::string InfoField(const std::string& info, const char* key) {
    std::string k = std::string(key) + "=";
    size_t at = 0;
    // Compares only at the start of a field, so a key inside a value does not match. For "game" in
    // "status=running;game=X" the first field ends at 14, the second starts at 15 and the result
    // is "X".
    while (at < info.size()) {
        size_t end = info.find(';', at);
        if (end == std::string::npos)
            end = info.size();
        if (info.compare(at, k.size(), k) == 0)
            return info.substr(at + k.size(), end - at - k.size());
        at = end + 1;
    }
    return "";
}

GameInfo ParseGameInfo(const std::string& text) {
    GameInfo info;
    if (InfoField(text, "status") != "running")
        return info;
    info.running = true;
    info.game = InfoField(text, "game");
    std::string creator = InfoField(text, "creator");
    char* end = nullptr;
    long c = std::strtol(creator.c_str(), &end, 10);
    // strtol must use up the whole text, so "3x" leaves -1, as does "8"; empty text is tested
    // because strtol gives 0 for it.
    if (!creator.empty() && end && *end == 0 && c >= 0 && c < kServicePlayers)
        info.creator = static_cast<int>(c);
    std::string list = InfoField(text, "players");
    size_t at = 0;
    // An empty item keeps its place: "A,,B" gives three entries.
    while (!list.empty() && at <= list.size() && static_cast<int>(info.players.size()) < kServicePlayers) {
        size_t next = list.find(',', at);
        if (next == std::string::npos)
            next = list.size();
        info.players.push_back(list.substr(at, next - at));
        at = next + 1;
    }
    return info;
}

bool ParsePresence(const std::string& text, std::string* nonce, std::string* name) {
    if (text.empty())
        return false;
    size_t space = text.find(' ');
    *nonce = text.substr(0, space);
    *name = space == std::string::npos ? "" : text.substr(space + 1);
    name->resize(static_cast<size_t>(
        Utf8Boundary(name->data(), static_cast<int>(name->size()), static_cast<int>(kPresenceNameMax))));
    return true;
}

TopicKind ClassifyTopic(const std::string& root, const std::string& topic, int* player, std::string* what) {
    if (topic.compare(0, root.size(), root) != 0)
        return TopicKind::Other;
    std::string rest = topic.substr(root.size());
    if (rest == "info")
        return TopicKind::Info;
    // The shortest seat topic has five characters: "p/3/x" gives player 3 and "x". The outputs are
    // written only for a seat.
    if (rest.size() < 5 || rest.compare(0, 2, "p/") != 0 || rest[2] < '0' || rest[2] > '7' || rest[3] != '/')
        return TopicKind::Other;
    *player = rest[2] - '0';
    *what = rest.substr(4);
    return TopicKind::Seat;
}

}  // namespace net
