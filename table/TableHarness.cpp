/*
 * Lets a script drive and check whichever card table is current. Each handler gets the command's
 * words with the command itself in a[0], looks up the room anew, and either logs what it did or
 * fills *error and fails. The state command also shares a kept list of lines between calls, so a
 * script runs "state keep" before the step it tests and "state same" after it.
 */
#include "table/TableHarness.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Script.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"
#include "table/BoardRoom.h"

namespace {
using Args = std::vector<std::string>;

ScriptStatus CmdAutoplay(const Args& a, int, std::string* error) {
    if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) {
        *error = "expects on or off";
        return ScriptStatus::Fail;
    }
    BoardRoom* room = CurrentBoardRoom();
    // A room that refuses by returning false fails the script just like a missing room.
    if (!room || !room->SetAutoplay(a[1] == "on")) {
        *error = "the current room has no game that plays itself";
        return ScriptStatus::Fail;
    }
    ScriptLog(a[1] == "on" ? "autoplay on" : "autoplay off");
    return ScriptStatus::Done;
}

// The state lines kept by "state keep".
std::vector<std::string>& KeptState() {
    // Lives until the program ends, so a kept state outlasts the command and even the room. Before
    // the first keep it is empty, and any line now present counts as a difference.
    static std::vector<std::string> lines;
    return lines;
}

// state: logs the game's state lines. state keep: the same, and keeps them.
// state same [START]: the state equals the kept one, lines that begin with
// START (the rest of the command's words) left out of both.
ScriptStatus CmdState(const Args& a, int, std::string* error) {
    constexpr int kSize = 16384;
    static char text[kSize];
    BoardRoom* room = CurrentBoardRoom();
    // No room is given the same -1 as a room without a state, so both end in one error.
    int n = room ? room->DescribeState(text, kSize) : -1;
    if (n < 0) {
        *error = "the current room has no game state";
        return ScriptStatus::Fail;
    }
    bool keep = a.size() == 2 && a[1] == "keep";
    bool same = a.size() >= 2 && a[1] == "same";
    if (a.size() >= 2 && !keep && !same) {
        *error = "expects nothing, keep or same";
        return ScriptStatus::Fail;
    }
    std::string skip;
    // Rejoins the words with single spaces: "state same dealer is" leaves out lines that begin
    // with "dealer is".
    for (size_t i = 2; i < a.size(); ++i)
        skip += (i > 2 ? " " : "") + a[i];
    // A length of kSize or more is cut to the 16383 characters the buffer can hold beside its
    // terminator.
    std::string all(text, static_cast<size_t>(n < kSize ? n : kSize - 1));
    std::vector<std::string> lines;
    size_t start = 0;
    // Blank lines inside the text are kept, but a final newline adds none: "a\n\nb\n" gives "a",
    // "" and "b".
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        lines.push_back(all.substr(start, end - start));
        ScriptLog(lines.back().c_str());
        start = end + 1;
    }
    if (keep)
        KeptState() = lines;
    if (!same)
        return ScriptStatus::Done;
    auto wanted = [&](const std::vector<std::string>& from) {
        std::vector<std::string> out;
        // A line shorter than skip compares unequal and stays. Both lists are filtered before they
        // are matched by position, so left-out lines can't shift one against the other.
        for (const std::string& line : from)
            if (skip.empty() || line.compare(0, skip.size(), skip) != 0)
                out.push_back(line);
        return out;
    };
    std::vector<std::string> now = wanted(lines), kept = wanted(KeptState());
    // Runs to the end of the longer list, so an added or a lost line is reported too, with
    // "(nothing)" on the other side. The first difference ends the command.
    for (size_t i = 0; i < now.size() || i < kept.size(); ++i) {
        std::string was = i < kept.size() ? kept[i] : "(nothing)";
        std::string is = i < now.size() ? now[i] : "(nothing)";
        if (was != is) {
            *error = "the state differs from the kept one: \"" + is + "\" where it was \"" + was + "\"";
            return ScriptStatus::Fail;
        }
    }
    return ScriptStatus::Done;
}
// card-faces BASE / card-back PICTURE: what the Controls dialog would store
// in the player's record, then the room's own reaction to the change.
ScriptStatus CmdCardLook(const Args& a, int, std::string* error) {
    long value = 0;
    char* end = nullptr;
    if (a.size() == 2)
        value = std::strtol(a[1].c_str(), &end, 10);
    // The word count is tested first because a[1] may not exist. "12x" fails as end stops at the
    // x; an empty word needs its own test, since end then points at the terminator.
    if (a.size() != 2 || !end || *end != '\0' || a[1].empty()) {
        *error = "expects a picture number";
        return ScriptStatus::Fail;
    }
    Game* game = TheGame();
    BoardRoom* room = CurrentBoardRoom();
    if (!game || !room) {
        *error = "the current room is not a card table";
        return ScriptStatus::Fail;
    }
    bool faces = a[0] == "card-faces";
    // The record is written before the room is told, so a room that reads the record while
    // reacting finds the new number.
    game->Record().SetI32(faces ? urec::kCardFaces : urec::kCardBack, static_cast<int32_t>(value));
    if (faces)
        room->CardFacesChanged(static_cast<int>(value));
    else
        room->CardBackChanged(static_cast<int>(value));
    ScriptLog((a[0] + " " + a[1]).c_str());
    return ScriptStatus::Done;
}
}  // namespace

void InstallTableHarness() {
    // Both names share one handler, which tells them apart by a[0].
    RegisterScriptCommand("card-faces", CmdCardLook);
    RegisterScriptCommand("card-back", CmdCardLook);
    RegisterScriptCommand("autoplay", CmdAutoplay);
    RegisterScriptCommand("state", CmdState);
}
