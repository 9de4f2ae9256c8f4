#pragma once
// What the client library reads of the broker's topics and retained
// payloads (network/ServiceClient.cpp tells the tree): the game's "info",
// a seat's presence, and which seat a topic belongs to. Everything here
// comes from other programs and is read as such.
#include <string>
#include <vector>

namespace net {

constexpr int kServicePlayers = 8;
constexpr int kPresenceNameMax = 63;

// "status=running;game=OPTION;seats=N;creator=C;players=NONCE,...".
struct GameInfo {
    bool running = false;
    std::string game;
    int creator = -1;                    // 0 to 7; -1 when missing or out of range
    std::vector<std::string> players;    // at most kServicePlayers nonces
};
GameInfo ParseGameInfo(const std::string& text);
// The value of "key" in "key=value;key=value", "" when missing.
std::string InfoField(const std::string& info, const char* key);

// "NONCE NAME" (the name cut to kPresenceNameMax bytes, never inside a UTF-8
// character); false for an empty presence: the seat is free.
bool ParsePresence(const std::string& text, std::string* nonce, std::string* name);

enum class TopicKind { Other, Info, Seat };
// A topic of the game under root ("zc/GAME/"): its info, or a seat's
// "p/N/WHAT" (N 0 to 7) with the player and WHAT.
TopicKind ClassifyTopic(const std::string& root, const std::string& topic, int* player, std::string* what);

}  // namespace net
