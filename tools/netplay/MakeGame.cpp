// "make-game DIR GAME SEATS": a game's broker files (or its seats on a
// broker of the players) and its seats' launch files, made without starting
// anything; the broker's port is printed.
#include <cstdio>
#include <cstdlib>

#include "tools/netplay/Broker.h"
#include "tools/netplay/Checks.h"
#include "tools/netplay/Commands.h"
#include "tools/netplay/PlayersBroker.h"

namespace netplay {

// Returns 0 only after the last launch file is written; the port is printed at that point, so a
// script that reads one knows the files are there.
int MakeGame(Strings args) {
    GameSetup g;
    std::string port = Option(args, "--port", "");
    g.host = Option(args, "--host", "127.0.0.1");
    std::string cert = Absolute(Option(args, "--cert", ""));
    std::string key = Absolute(Option(args, "--key", ""));
    g.caFile = Absolute(Option(args, "--cafile", ""));
    std::string broker = Option(args, "--broker", "");
    std::string admin = Absolute(Option(args, "--admin", ""));
    g.tls = !cert.empty();
    if (g.tls != !key.empty() || (!IsLoopback(g.host) && !g.tls) || args.size() != 3 ||
        !SeatsProblem(args[1], args[2], &g.seats).empty())
        return ToolUsage("make-game");
    g.option = GameOption(args[1]);
    // atoi makes 0 of a text that is no number, and the next check turns that away.
    g.port = port.empty() ? FreePort(g.host) : std::atoi(port.c_str());
    if (g.port <= 0 || !NewGame(&g))
        return 1;
    if (!MakeFolder(args[0]))
        return 1;
    char absolute[4096];
    // realpath resolves only a path that exists, hence after MakeFolder.
    if (!realpath(args[0].c_str(), absolute))
        return 1;
    std::string dir = absolute;
    AdminAccount adminAccount;
    if (!broker.empty()) {
        if (!ReadAdmin(admin, &adminAccount) || !UseBrokerOfPlayers(broker, adminAccount, &g) ||
            !MakeFolder(dir + "/broker") ||
            !WriteFile(dir + "/broker/service", ServiceUser(g) + " " + g.servicePassword + "\n", 0600))
            return 1;
    } else if (!WriteBrokerFiles(g, dir + "/broker", g.host, cert, key)) {
        return 1;
    }
    // This has to follow the broker's part: UseBrokerOfPlayers replaces the host, port and TLS
    // choice that SeatLaunch copies. Folder seat0 belongs to "Player 1".
    for (int i = 0; i < g.seats; ++i) {
        std::string seat = dir + "/seat" + std::to_string(i);
        net::Launch launch = SeatLaunch(g, i, "Player " + std::to_string(i + 1));
        if (!MakeFolder(seat) || !net::WriteLaunchFile((seat + "/" + net::kLaunchFile).c_str(), launch))
            return 1;
    }
    std::printf("%d\n", g.port);
    return 0;
}

}  // namespace netplay
