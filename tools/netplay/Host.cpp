// "host GAME SEATS": a game with one credential per seat on a broker of its
// own (or on the players' broker given by --broker), its own seat checked,
// one invitation printed per other seat, and this machine's program
// started for the first seat.
#include <cstdio>

#include "network/LaunchCheck.h"
#include "tools/netplay/Broker.h"
#include "tools/netplay/Checks.h"
#include "tools/netplay/Commands.h"
#include "tools/netplay/Ending.h"
#include "tools/netplay/PlayersBroker.h"

namespace netplay {

namespace {

// What stays of the game goes; the accounts that can't go are told.
int End(int result) {
    LetAnEndingSignalEndUs();
    Removed removed = RemoveLeftovers();
    if (!removed.problem.empty())
        SayProblem(removed.problem);
    return result;
}

// The host's own broker listening on the address, its files in folder.
bool StartOwnBroker(GameSetup* g, const std::string& folder, const std::string& listen, const std::string& cert,
                    const std::string& key, pid_t* broker) {
    std::string why;
    g->port = FreePort(listen, &why);
    if (g->port <= 0) {
        SayProblem(why);
        return false;
    }
    if (!IsLoopback(listen) && (cert.empty() || key.empty())) {
        std::fprintf(stderr, "netplay: a broker on %s needs TLS: give --cert and --key\n", listen.c_str());
        return false;
    }
    g->host = listen == "localhost" ? "127.0.0.1" : listen;
    g->tls = !cert.empty();
    // The host's own connections trust a self-signed certificate.
    if (g->tls && g->caFile.empty())
        g->caFile = cert;
    KeepFolder(folder);
    if (!MakeFolder(folder) || !WriteBrokerFiles(*g, folder + "/broker", listen, cert, key))
        return false;
    *broker = StartBroker(folder + "/broker", listen, g->port);
    KeepBroker(*broker);
    return *broker > 0;
}

}  // namespace

int Host(Strings args) {
    GameSetup g;
    std::string name = PlayerName(args);
    std::string broker = Option(args, "--broker", "");
    std::string admin = Absolute(Option(args, "--admin", ""));
    g.caFile = Absolute(Option(args, "--cafile", ""));
    std::string listen = Option(args, "--listen", "127.0.0.1");
    std::string cert = Absolute(Option(args, "--cert", ""));
    std::string key = Absolute(Option(args, "--key", ""));
    if (args.size() != 2)
        return Usage();
    std::string why = SeatsProblem(args[0], args[1], &g.seats);
    if (!why.empty()) {
        SayProblem(why);
        return 2;
    }
    if (!(why = DisplayProblem()).empty()) {
        SayProblem(why);
        return 1;
    }
    g.option = GameOption(args[0]);
    std::string games = DataFolder() + "/net";
    if (!NewGame(&g) || !MakeFolder(DataFolder()) || !MakeFolder(games)) {
        std::fprintf(stderr, "netplay: the folder %s can't be made\n", games.c_str());
        return 1;
    }
    WatchEndingSignals();
    pid_t brokerPid = -1;
    if (!broker.empty()) {
        AdminAccount adminAccount;
        if (!ReadAdmin(admin, &adminAccount) || !UseBrokerOfPlayers(broker, adminAccount, &g))
            return 1;
        KeepAccounts(g, adminAccount);
    } else if (!StartOwnBroker(&g, games + "/" + g.id, listen, cert, key, &brokerPid)) {
        return End(1);
    }
    net::Launch launch = SeatLaunch(g, 0, name);
    if (!SeatGetsIn(launch))
        return End(1);
    std::printf("A game of %s for %d people. Send each friend one of these lines; they start it with\n"
                "./play join LINE\n\n",
                g.option.c_str(), g.seats);
    for (int i = 1; i < g.seats; ++i)
        std::printf("  seat %d: %s\n", i + 1, Invitation(g, i).c_str());
    std::printf("\n");
    std::fflush(stdout);
    std::string program, data;
    int result = 1;
    if (PrepareInstance(games + "/" + g.id + "-0", launch, &program, &data))
        result = RunInstance(program, data);
    else
        std::fprintf(stderr, "netplay: could not prepare the program's folder\n");
    WaitForOtherSeats(g, brokerPid);
    return End(result);
}

}  // namespace netplay
