// The launcher of network games, as "./play host" and "./play join" run it:
//
//   netplay host GAME SEATS [--name NAME] [--listen ADDRESS --cert FILE --key FILE]
//                           [--cafile FILE] [--broker HOST:PORT --admin FILE]
//   netplay join INVITATION [--name NAME] [--cafile FILE]
//
// "host" (Host.cpp) creates a game of Hearts, Spades, Bridge, Euchre,
// Pinochle, Gin Rummy ("gin", two seats) or Cribbage (two seats) for SEATS
// people with one credential per seat, starts a broker of its own on this
// machine (Broker.cpp) unless --broker names one the players already run
// (PlayersBroker.cpp, its dynamic-security administrator's "USER PASSWORD"
// line in the file --admin), checks that its own seat gets in, prints one
// invitation per other seat and starts this machine's program into the
// waiting room. "join" (Join.cpp) checks the invitation's seat on its
// broker and starts a program for it. Both first check what they can
// (Checks.cpp) and say in one line what is wrong. Each program runs in a
// folder of its own under the data folder ("net/GAME-SEAT",
// LaunchFiles.cpp); the host's broker files ("net/GAME") go when its broker
// stops, and the seats' accounts on a broker of the players when the game's
// last program ends, or when the host is ended (Ending.cpp).
//
// The tests' commands:
//
//   netplay make-game DIR GAME SEATS [--port PORT] [--host HOST]
//                                    [--cert FILE --key FILE --cafile FILE]
//                                    [--broker HOST:PORT --admin FILE]
//   netplay free-port [ADDRESS]
//   netplay wait-port PORT [ADDRESS]
//   netplay clear-presence LAUNCHFILE SERVICEFILE
//   netplay raw LAUNCHFILE [--id-of SEAT] [--send BYTES COUNT] [--for SECONDS]
//
// "make-game" (MakeGame.cpp) writes a game's broker files (or, with
// --broker, creates its seats on that broker) and the seats' launch files
// (DIR/seatN/netgame.ini) without starting anything, and prints the
// broker's port; "free-port" prints a free port of an address (loopback by
// default); "wait-port" waits up to ten seconds for a program to listen on
// a port; "clear-presence" and "raw" are bare clients (BareClients.cpp).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tools/netplay/Checks.h"
#include "tools/netplay/Commands.h"

namespace netplay {

int Usage() {
    std::fprintf(stderr,
                 "usage: ./play host GAME SEATS [--name NAME] [--listen ADDRESS --cert FILE --key FILE] [--cafile FILE]\n"
                 "                              [--broker HOST:PORT --admin FILE]\n"
                 "       ./play join INVITATION [--name NAME] [--cafile FILE]\n"
                 "The network games: %s.\n",
                 NetworkGames().c_str());
    return 2;
}

int ToolUsage(const std::string& command) {
    const char* arguments = command == "make-game"
                                ? "DIR GAME SEATS [--port PORT] [--host HOST] [--cert FILE --key FILE --cafile FILE] "
                                  "[--broker HOST:PORT --admin FILE]"
                            : command == "free-port"      ? "[ADDRESS]"
                            : command == "wait-port"      ? "PORT [ADDRESS]"
                            : command == "clear-presence" ? "LAUNCHFILE SERVICEFILE"
                                                          : "LAUNCHFILE [--id-of SEAT] [--send BYTES COUNT] [--for SECONDS]";
    std::fprintf(stderr, "usage: netplay %s %s\n", command.c_str(), arguments);
    return 2;
}

namespace {

int PrintFreePort(const Strings& args) {
    if (args.size() > 1)
        return ToolUsage("free-port");
    std::string why;
    int port = FreePort(args.empty() ? "127.0.0.1" : args[0], &why);
    if (port <= 0) {
        SayProblem(why);
        return 1;
    }
    std::printf("%d\n", port);
    return 0;
}

int WaitPort(const Strings& args) {
    if (args.empty() || args.size() > 2)
        return ToolUsage("wait-port");
    int port = std::atoi(args[0].c_str());
    std::string address = args.size() == 2 ? args[1] : "127.0.0.1";
    for (int i = 0; i < 400; ++i) {
        if (Listening(address, port))
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return 1;
}

}  // namespace

}  // namespace netplay

int main(int argc, char** argv) {
    using namespace netplay;
    Strings args(argv + 1, argv + argc);
    if (args.empty())
        return Usage();
    std::string command = args[0];
    args.erase(args.begin());
    if (command == "host")
        return Host(args);
    if (command == "join")
        return Join(args);
    if (command == "make-game")
        return MakeGame(args);
    if (command == "free-port")
        return PrintFreePort(args);
    if (command == "wait-port")
        return WaitPort(args);
    if (command == "clear-presence")
        return ClearPresence(args);
    if (command == "raw")
        return Raw(args);
    return Usage();
}
