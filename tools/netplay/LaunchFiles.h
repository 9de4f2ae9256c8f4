#pragma once
// A game's credentials, the broker accounts they make, the seats' launch
// files and the folder each seat's program runs in.
#include <string>
#include <vector>

#include "network/Launch.h"
#include "tools/netplay/Basics.h"

namespace netplay {

struct GameSetup {
    std::string id;
    std::string option;
    int seats = 0;
    std::string host = "127.0.0.1";
    int port = 0;
    bool tls = false;
    std::string caFile;   // the authority the launcher's own connections trust
    std::vector<std::string> passwords;
    std::string servicePassword;
};

// A new game id and a password per seat and for the service.
bool NewGame(GameSetup* g);
net::Launch SeatLaunch(const GameSetup& g, int seat, const std::string& name);
std::string Invitation(const GameSetup& g, int seat);
std::string ServiceUser(const GameSetup& g);

// One account of a game on its broker, and what it may read and write.
struct Right {
    bool read, write;
    std::string topic;
};
struct Account {
    std::string user, password;
    std::vector<Right> rights;
};
std::vector<Account> Accounts(const GameSetup& g);

// The player's name: --name, or the user's name (the account's when USER
// is not set); in UTF-8 (Latin-1 bytes taken as such), cut to the
// characters a player record holds, so that the program finds the player it
// was started for.
std::string PlayerName(Strings& args);

// The seat's program folder (the program linked in, its own settings file
// naming the player) and data folder (the resources, the player file, the
// launch file) under folder; a folder this made goes again when it fails.
bool PrepareInstance(const std::string& folder, const net::Launch& launch, std::string* program, std::string* data);
// Runs the seat's program for the network game and waits for it to end.
int RunInstance(const std::string& program, const std::string& data);

}  // namespace netplay
