#pragma once
// The host's own broker of a game: its files, starting and stopping it,
// and the wait for the other seats once the host's program has ended.
#include <sys/types.h>

#include <string>

#include "tools/netplay/LaunchFiles.h"

namespace netplay {

// The broker's configuration, password file (hashed by mosquitto_passwd),
// access rules and the service's credential in folder.
bool WriteBrokerFiles(const GameSetup& g, const std::string& folder, const std::string& listen,
                      const std::string& cert, const std::string& key);
// Starts the broker of folder in a process group of its own (the
// terminal's signals don't reach it) that ends with the launcher, and waits
// until it listens; a broker that ends or doesn't listen is told with its
// last error line (-1).
pid_t StartBroker(const std::string& folder, const std::string& listen, int port);
void StopBroker(pid_t broker);

// Keeps the game's broker (or its accounts on the players' broker) while
// the programs of other seats are still connected to it: watches the seats'
// presence with the service's account until none is left, the own broker
// (broker > 0) has ended or it can't be reached.
void WaitForOtherSeats(const GameSetup& g, pid_t broker);

}  // namespace netplay
