#pragma once
// What the host leaves while it runs (its broker and the broker's folder,
// or the game's accounts on the players' broker) goes whenever the host
// ends: at the end of the game, and also when the terminal is closed
// (SIGHUP), at Ctrl-C (SIGINT) or at kill (SIGTERM), which a thread of its
// own waits for and tells in one line before the launcher ends by it.
#include <sys/types.h>

#include <string>

#include "tools/netplay/LaunchFiles.h"
#include "tools/netplay/PlayersBroker.h"

namespace netplay {

// Holds those signals back from every thread but the one that waits for
// them (the children get them again: ResetChildSignals).
void WatchEndingSignals();
// When one of them came (a Ctrl-C reaches the program too, which may end
// first), waits for its thread to end the launcher.
void LetAnEndingSignalEndUs();

void KeepFolder(const std::string& folder);
void KeepBroker(pid_t broker);
void KeepAccounts(const GameSetup& g, const AdminAccount& admin);

struct Removed {
    std::string done;      // what went, "" when nothing was left
    std::string problem;   // why the accounts stay, and how they go
};
// The broker stops, the folder goes, the accounts are deleted; all are
// forgotten then.
Removed RemoveLeftovers();

}  // namespace netplay
