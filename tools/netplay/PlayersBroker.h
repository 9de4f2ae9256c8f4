#pragma once
// A broker the players already run, with the dynamic-security plugin: the
// game's seats become clients and roles of it, made and deleted through its
// administrator.
#include <mosquitto.h>

#include <string>

#include "tools/netplay/LaunchFiles.h"

namespace netplay {

struct AdminAccount {
    std::string user, password;
    std::string file;   // where they were read
};

// The administrator's "USER PASSWORD" line of the file, told when missing.
bool ReadAdmin(const std::string& file, AdminAccount* admin);
// The game's seats on the broker "HOST:PORT"; false, told, when they can't
// be made.
bool UseBrokerOfPlayers(const std::string& broker, const AdminAccount& admin, GameSetup* g);
// The game's clients and roles go from the broker; "" when they went, else
// one sentence with why not, what stays and the command that deletes it.
std::string DeleteDynsecClients(const GameSetup& g, const AdminAccount& admin);

// Ends a connection of the launcher's own, its DISCONNECT sent.
void Disconnect(mosquitto* m);

}  // namespace netplay
