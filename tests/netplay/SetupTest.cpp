// The launcher's set-up as a newcomer meets it: the usage, a game or seat
// count the network doesn't have, an address this machine doesn't have, no
// display for the program's window, an invitation pasted with what was
// around it, and the host's broker that goes whenever the host ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "network/Launch.h"
#include "network/LaunchCheck.h"
#include "tests/netplay/Kit.h"

namespace {

using namespace kit;

// netplay run to its end in a home of its own: its exit status (-1 when it
// had to be ended) and what it said; started tells whether it started the
// program.
struct Ran {
    int status = -1;
    std::string err;
    bool started = false;
};

Ran RunNetplay(const fs::path& home, const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    fs::remove_all(home);
    fs::create_directories(home);
    Ran ran;
    pid_t pid = StartNetplay(home, home, args, env);
    int status = 0;
    bool ended = WaitFor([&] {
        ran.started = ran.started || ChildNamed(pid, "zevracards") > 0;
        return ran.started || waitpid(pid, &status, WNOHANG) == pid;
    }, 20000);
    if (ended && !ran.started)
        ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    else
        WaitExit(pid, 1000);
    ran.err = ReadText(home / "netplay.err");
    return ran;
}

// The games as the README names them for "./play host", and their seats.
const char* const kTwoToFour[] = {"hearts", "spades", "bridge", "euchre", "pinochle"};
const char* const kTwoOnly[] = {"gin", "cribbage"};

// The network's games with their seats: those of two to four seats, then
// those of two.
void ExpectGamesNamed(std::string text) {
    size_t list = text.find("network games");
    ASSERT_NE(list, std::string::npos) << text;
    text = text.substr(list);
    size_t wide = text.find("2 to 4");
    ASSERT_NE(wide, std::string::npos) << text;
    for (const char* g : kTwoToFour)
        EXPECT_LT(text.find(g), wide) << g << " in " << text;
    for (const char* g : kTwoOnly) {
        EXPECT_GT(text.find(g), wide) << g << " in " << text;
        EXPECT_NE(text.find("(2 seats)", text.find(g)), std::string::npos) << g << " in " << text;
    }
}

TEST(Usage, NamesThePlayersCommandsAndTheNetworkGames) {
    TempDir dir("usage");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"host"}, {"join"}, {"host", "hearts"}, {"play", "hearts", "2"}}) {
        SCOPED_TRACE(args.empty() ? "(none)" : args[0]);
        Ran ran = RunNetplay(dir.path / "home", args);
        EXPECT_EQ(ran.status, 2);
        EXPECT_NE(ran.err.find("./play host GAME SEATS"), std::string::npos) << ran.err;
        EXPECT_NE(ran.err.find("./play join INVITATION"), std::string::npos) << ran.err;
        EXPECT_EQ(ran.err.find("make-game"), std::string::npos) << ran.err;
        EXPECT_EQ(ran.err.find("netplay "), std::string::npos) << ran.err;
        ExpectGamesNamed(ran.err);
    }
}

// One line each, naming the games and their seats; nothing is made.
TEST(Host, AGameOrSeatCountTheNetworkDoesNotHaveIsOneLine) {
    TempDir dir("seats");
    struct Case {
        const char* game;
        const char* seats;
        const char* says;
    } cases[] = {
        {"gin", "3", "Gin Rummy has 2 seats, not 3"},
        {"cribbage", "4", "Cribbage has 2 seats, not 4"},
        {"hearts", "1", "Hearts has 2 to 4 seats, not 1"},
        {"hearts", "5", "Hearts has 2 to 4 seats, not 5"},
        {"poker", "2", "\"poker\" is no network game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.seats);
        Ran ran = RunNetplay(dir.path / "home", {"host", c.game, c.seats});
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(Lines(ran.err), 1) << ran.err;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
        ExpectGamesNamed(ran.err);
        EXPECT_TRUE(NetFolders(dir.path / "home").empty());
    }
}

// The README's recipe typed on a machine without its address (an address of
// the documentation's own range, which no machine has), and a name nothing
// resolves.
TEST(Host, AnAddressThisMachineDoesNotHaveIsOneLine) {
    TempDir dir("address");
    ASSERT_TRUE(SelfSigned(dir.path, "cert", "203.0.113.5"));
    struct Case {
        const char* address;
        const char* says;
    } cases[] = {
        {"203.0.113.5", "this machine has no address 203.0.113.5"},
        {"no-such-machine.invalid", "the address no-such-machine.invalid can't be found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Ran ran = RunNetplay(dir.path / "home", {"host", "spades", "4", "--listen", c.address, "--cert",
                                                 (dir.path / "cert.pem").string(), "--key",
                                                 (dir.path / "cert.key").string()});
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(Lines(ran.err), 1) << ran.err;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
        EXPECT_TRUE(NetFolders(dir.path / "home").empty());
    }
}

// Without a display, as SDL would look for one, neither "join" nor "host"
// takes a seat: one line, no program, no folder, and the seat stays free.
TEST(Launcher, WithoutADisplayNoSeatIsTaken) {
    TempDir dir("display");
    Broker broker;
    ASSERT_TRUE(OwnGame(dir.path / "game", "hearts 2", &broker));
    net::Launch seat1 = SeatOf(dir.path / "game", 1);
    fs::path runtime = dir.path / "runtime";
    fs::create_directories(runtime);
    struct Case {
        const char* what;
        std::vector<std::string> env;
    } cases[] = {
        {"nothing set", {"SDL_VIDEODRIVER="}},
        {"X11 asked for", {"SDL_VIDEODRIVER=x11"}},
        {"a Wayland display that isn't there", {"SDL_VIDEODRIVER=", "WAYLAND_DISPLAY=wayland-7", "XDG_RUNTIME_DIR=" + runtime.string()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"join", Invite(seat1)}, {"host", "hearts", "2"}}) {
            SCOPED_TRACE(args[0]);
            Ran ran = RunNetplay(dir.path / "home", args, c.env);
            EXPECT_EQ(ran.status, 1);
            EXPECT_FALSE(ran.started);
            EXPECT_EQ(Lines(ran.err), 1) << ran.err;
            EXPECT_NE(ran.err.find("no display"), std::string::npos) << ran.err;
            EXPECT_TRUE(NetFolders(dir.path / "home").empty());
        }
        EXPECT_EQ(net::CheckSeat(seat1, 5000, 0).look, net::SeatLook::Free);
    }
}

// A Wayland display is one when its socket is there.
TEST(Launcher, AWaylandDisplayIsOne) {
    TempDir dir("wayland");
    fs::path runtime = dir.path / "runtime";
    fs::create_directories(runtime);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un at{};
    at.sun_family = AF_UNIX;
    std::snprintf(at.sun_path, sizeof at.sun_path, "%s", (runtime / "wayland-0").c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    std::string port = FreePort();
    // (it goes on to the broker, where nothing answers)
    Ran ran = RunNetplay(dir.path / "home", {"join", "zc1:127.0.0.1:" + port + ":abcdef:1:passw0rd"},
                         {"SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR=" + runtime.string()});
    close(fd);
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find("no game answers"), std::string::npos) << ran.err;
}

// The host's line copied whole, or with blanks and quotes a chat program
// put around it, is the invitation: it gets as far as the seat, which here
// another program holds.
TEST(Invitations, APastedOneIsTrimmedOfWhatIsAroundIt) {
    TempDir dir("pasted");
    Broker broker;
    ASSERT_TRUE(OwnGame(dir.path / "game", "hearts 2", &broker));
    net::Launch seat1 = SeatOf(dir.path / "game", 1);
    Peer holder;
    ASSERT_TRUE(holder.Connect(seat1, SeatUser(seat1, 1), SeatUser(seat1, 1), seat1.password, "n1"));
    std::string line = Invite(seat1);
    std::string taken = net::kSeatTaken;
    taken[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(taken[0])));
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"  seat 2: " + line}, {"seat", "2:", line}, {line + " \n"}, {"\"" + line + "\""},
          {"\xE2\x80\x9C" + line + "\xE2\x80\x9D"}, {"'seat 2: " + line + "'"}}) {
        std::vector<std::string> args = {"join"};
        args.insert(args.end(), words.begin(), words.end());
        SCOPED_TRACE(args[1]);
        Ran ran = RunNetplay(dir.path / "home", args);
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.err, "netplay: " + taken + "\n");
    }
}

// Closing the host's terminal (SIGHUP to the launcher and its program),
// Ctrl-C (SIGINT to both) and kill (SIGTERM to the launcher) end the host;
// its broker, in a process group of its own, stops and its files go, so
// the game's invitation finds nothing; Ctrl-C and kill are told.
TEST(Host, ItsBrokerStopsAndItsFilesGoHoweverItEnds) {
    TempDir dir("ending");
    struct Case {
        int signal;
        bool toProgram;
        const char* says;
    } cases[] = {
        {SIGHUP, true, nullptr},
        {SIGINT, true, "netplay: stopped by Ctrl-C: the game's broker has stopped and its files are deleted\n"},
        {SIGTERM, false, "netplay: stopped by kill (SIGTERM): the game's broker has stopped and its files are deleted\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        fs::path home = dir.path / "home";
        fs::remove_all(home);
        fs::create_directories(home);
        pid_t host = StartNetplay(home, home, {"host", "hearts", "2", "--name", "Anna"});
        std::string invitation;
        ASSERT_TRUE(WaitFor([&] { return !(invitation = InvitationOf(home, 2)).empty(); }, 10000))
            << ReadText(home / "netplay.err");
        net::Launch seat1;
        ASSERT_TRUE(net::ParseInvitation(invitation.c_str(), &seat1));
        pid_t broker = ChildNamed(host, "mosquitto"), program = -1;
        ASSERT_GT(broker, 0);
        EXPECT_NE(getpgid(broker), getpgid(host));
        ASSERT_TRUE(WaitFor([&] { return (program = ChildNamed(host, "zevracards")) > 0; }, 10000));
        kill(host, c.signal);
        if (c.toProgram)
            kill(program, c.signal);
        int status = 0;
        EXPECT_TRUE(WaitFor([&] { return waitpid(host, &status, WNOHANG) == host; }, 10000));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_NE(kill(broker, 0), 0);
        EXPECT_FALSE(fs::exists(home / "zevracards" / "net" / seat1.game));
        EXPECT_NE(net::CheckSeat(seat1, 3000, 0).reason.find("No game answers"), std::string::npos);
        if (c.says) {
            EXPECT_EQ(ReadText(home / "netplay.err"), c.says);
        }
        kill(program, SIGKILL);
        kill(host, SIGKILL);
        waitpid(host, nullptr, 0);
    }
}

}  // namespace
