#pragma once
// The launcher's checks before it starts anything: the game and its seats,
// the address a broker listens on, a display for the program's window, an
// invitation as a player pastes it, and the seat on its broker. Each one
// that fails gives the reason as one sentence.
#include <string>

#include "network/Launch.h"
#include "tools/netplay/Basics.h"

namespace netplay {

// The game a text names, as the service's option spells it; null when the
// network has no such game.
const char* GameOption(const std::string& text);
// The seats of a game (2 to 4; Gin Rummy and Cribbage 2 only); "" when the
// game has that many, else why not, naming the network's games.
std::string SeatsProblem(const std::string& game, const std::string& text, int* seats);
// The network's games and their seats, as the usage and the reasons list them.
std::string NetworkGames();

// A port nothing uses on the address, -1 when there is none; *why (when
// given) then tells why (an address this machine doesn't have, say).
int FreePort(const std::string& address = "127.0.0.1", std::string* why = nullptr);
// True when something accepts a connection at host:port within waitMs.
bool Answers(const char* host, int port, int waitMs = 3000);
bool Listening(const std::string& address, int port);
bool IsLoopback(const std::string& host);

// "" when the program can open its window here, as SDL looks for a display
// (SDL_VIDEODRIVER, else X11's DISPLAY or a Wayland display), else why not.
std::string DisplayProblem();

// An invitation as pasted: the words joined, without the blanks and quotes
// around it and without the host's "seat N:" before it.
std::string CleanInvitation(const Strings& words);

// Whether the launch's seat gets in, told on the terminal when it doesn't.
bool SeatGetsIn(const net::Launch& launch);

}  // namespace netplay
