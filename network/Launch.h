#pragma once
// A network launch: which broker, which game and which seat this program
// plays, with the seat's credential. The launcher writes it to the file
// "netgame.ini" of the instance's folder; the launch validation reads it.
// An invitation is the one line a player hands a friend:
//
//   zc1:HOST:PORT:GAME:SEAT:PASSWORD     (zct1: the broker speaks TLS)
//
// HOST may be written [v6 address]. GAME is the game's id (letters and
// digits), SEAT the player number 0 to 3 (no network game has more than four
// seats) and PASSWORD the seat's password (letters and digits).
#include <cstddef>
#include <cstdint>

namespace net {

constexpr char kLaunchFile[] = "netgame.ini";
constexpr int kGameIdMax = 32;
constexpr int kPasswordMax = 64;
constexpr int kMaxSeats = 4;

struct Launch {
    char host[256] = {};
    int port = 0;
    bool tls = false;
    char caFile[512] = {};
    char game[kGameIdMax + 1] = {};
    int player = -1;
    char password[kPasswordMax + 1] = {};
    // The player's name shown to the others, in UTF-8 (at most
    // kNetworkNameChars characters, network/NetworkText.h).
    char name[64] = {};
    // The creator's only: the game option ("Hearts") and the number of seats.
    char option[32] = {};
    int seats = 0;
};

// False for anything else than an invitation; *noSuchSeat (when given) tells
// an invitation whose seat is beyond every game's seats.
bool ParseInvitation(const char* text, Launch* out, bool* noSuchSeat = nullptr);
// The invitation line of a launch (out of at least 400 bytes).
void FormatInvitation(const Launch& launch, char* out, int size);
// Reads the launch file; false when it is missing or any field is bad, and
// then *why (when given) names what is wrong ("its invitation").
bool ReadLaunchFile(const char* path, Launch* out, const char** why = nullptr);
// The launch file's text ("[Launch]", then "Key=Value" lines); false when a
// field is bad, a line is longer than 1,023 characters or the invitation is
// missing.
bool ParseLaunchText(const char* text, size_t size, Launch* out, const char** why = nullptr);
// What ReadLaunchFile names for a file that is missing or can't be read.
inline constexpr char kNoLaunchFile[] = "no file";
// Writes the launch file readable by its owner only; false on failure.
bool WriteLaunchFile(const char* path, const Launch& launch);

// The broker's names of a game: user "GAME-SEAT" and topics under
// "zc/GAME/". A seat's probe account "GAME-SEAT-probe" has the seat's
// password and may only read that seat's presence and use its own topic
// "zc/GAME/probe/SEAT": it looks at a seat without taking its place.
void SeatUser(const char* game, int player, char* out, int size);
void ProbeUser(const char* game, int player, char* out, int size);
bool IsToken(const char* text, int maxLength);

// The launch the validation accepted, kept for the client library until it
// connects: the validation stores it with a fresh token, and the library
// takes it back with that token (once).
void StoreValidatedLaunch(const Launch& launch, uint8_t token[20]);
bool TakeValidatedLaunch(const uint8_t token[20], Launch* out);

// Random letters and digits from the system's generator (out of n + 1).
bool RandomToken(char* out, int n);

}  // namespace net
