// The launcher as a player runs it, with real brokers on loopback: what it
// says about invitations and connections that can't work, the checks of the
// host's own broker, file arguments given relative to where the player
// stands, and the accounts a broker of the players keeps.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

#include "network/Launch.h"
#include "network/ServiceLibrary.h"
#include "tests/netplay/Kit.h"

namespace {

using namespace kit;

// The library's reason when the program's first connection with a launch
// fails, "" when it connects.
std::string ProgramsReason(const net::Launch& launch) {
    const net::LinkedLibrary* lib = net::ServiceClientLibrary();
    auto init = reinterpret_cast<net::InitializeDLLFn>(net::FindEntryPoint(lib, "InitializeDLL"));
    auto problem = reinterpret_cast<net::GetConnectionProblemFn>(net::FindEntryPoint(lib, "GetConnectionProblem"));
    auto close = reinterpret_cast<net::CloseDLLFn>(net::FindEntryPoint(lib, "CloseDLL"));
    uint8_t token[20];
    net::StoreValidatedLaunch(launch, token);
    if (init(token, 0, 0) == 1) {
        close();
        return "";
    }
    char why[400] = "";
    return problem(why, sizeof why) == 1 ? why : "(no reason)";
}

// "netplay host GAME SEATS" (game) as Anna on a broker of the players, run
// in dir: its pid once it has printed seat 2's invitation, -1 when it
// didn't.
pid_t HostOn(const DynsecBroker& dynsec, const fs::path& dir, const std::string& game, std::string* invitation,
             net::Launch* seat1) {
    std::vector<std::string> args = {"host", game.substr(0, game.find(' ')), game.substr(game.find(' ') + 1),
                                     "--broker", "127.0.0.1:" + dynsec.port, "--admin", dynsec.admin.string(),
                                     "--name", "Anna"};
    pid_t host = StartNetplay(dir, dir, args);
    if (!WaitFor([&] { return !(*invitation = InvitationOf(dir, 2)).empty(); }, 10000) ||
        !net::ParseInvitation(invitation->c_str(), seat1)) {
        WaitExit(host, 0);
        return -1;
    }
    return host;
}

// Runs "netplay join ..." to its end: its exit status, and whether it
// started the program.
int JoinExit(const fs::path& home, const std::vector<std::string>& args, bool* started) {
    pid_t join = StartNetplay(home, home, args);
    int status = -1;
    bool ended = WaitFor([&] {
        *started = *started || ChildNamed(join, "zevracards") > 0;
        return *started || waitpid(join, &status, WNOHANG) == join;
    }, 20000);
    if (!ended || *started)
        return WaitExit(join, 1000);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Text that is no invitation gets one line that shows what one looks like.
TEST(Invitations, AMalformedOneGetsOneLineSayingWhatAnInvitationLooksLike) {
    TempDir dir("malformed");
    for (const char* text : {"garbage", "zc1:127.0.0.1:1883:abcdef:1", "zc1:127.0.0.1:1883:abcdef:-1:passw0rd",
                             "zc1:127.0.0.1:1883:abcdef:1:passw0rd:more"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WaitExit(StartNetplay(dir.path, dir.path, {"join", text}), 10000), 2);
        std::string err = ReadText(dir.path / "netplay.err");
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_NE(err.find("zc1:HOST:PORT:GAME:SEAT:PASSWORD"), std::string::npos) << err;
    }
}

// Every reason a seat can't get in is one line of the launcher's, which
// then ends without starting the program and leaves no folder of the seat;
// the program, started anyway, has the same reason for its box.
TEST(Invitations, WhatKeepsASeatOutIsToldInOneLine) {
    TempDir dir("reasons");
    fs::create_directories(dir.path / "plain");
    fs::create_directories(dir.path / "tls");
    ASSERT_TRUE(SelfSigned(dir.path, "cert", "127.0.0.1"));
    ASSERT_TRUE(SelfSigned(dir.path, "other", "127.0.0.1"));
    std::string cert = (dir.path / "cert.pem").string(), key = (dir.path / "cert.key").string();
    Broker plain, tls;
    std::string plainPort = MakeGame(dir.path / "plain" / "game", "hearts 2");
    ASSERT_TRUE(plain.Start(dir.path / "plain" / "game" / "broker" / "mosquitto.conf", plainPort));
    std::string tlsPort = MakeGame(dir.path / "tls" / "game", "spades 2 --cert " + cert + " --key " + key + " --cafile " + cert);
    ASSERT_TRUE(tls.Start(dir.path / "tls" / "game" / "broker" / "mosquitto.conf", tlsPort));
    net::Launch seat = SeatOf(dir.path / "plain" / "game", 1);
    net::Launch tlsSeat = SeatOf(dir.path / "tls" / "game", 1);
    tlsSeat.caFile[0] = 0;

    net::Launch cut = seat;
    cut.password[std::strlen(cut.password) - 3] = 0;
    net::Launch thirdSeat = seat;
    thirdSeat.player = 2;
    net::Launch plainToTls = tlsSeat;
    plainToTls.tls = false;
    net::Launch tlsToPlain = seat;
    tlsToPlain.tls = true;
    net::Launch nobody = seat;
    nobody.port = std::atoi(FreePort().c_str());
    // A CA file without a certificate: a text file, and the key by mistake.
    FILE* f = std::fopen((dir.path / "notes.txt").c_str(), "w");
    ASSERT_TRUE(f);
    std::fprintf(f, "the certificate is on its way\n");
    std::fclose(f);
    struct Case {
        const char* what;
        net::Launch launch;
        std::string cafile;
        const char* says;
    } cases[] = {
        {"a cut invitation", cut, "", "refused the password of seat 2"},
        {"a seat the game doesn't have", thirdSeat, "", "no such seat"},
        {"a plain invitation to a broker that speaks TLS", plainToTls, "", "speaks TLS"},
        {"TLS to a broker that doesn't speak it", tlsToPlain, cert, "does not speak TLS"},
        {"no certificate authority", tlsSeat, "", "a certificate no authority of this machine signed"},
        {"another certificate authority", tlsSeat, (dir.path / "other.pem").string(), "is not one the certificate authority"},
        {"a missing certificate authority file", tlsSeat, (dir.path / "missing.pem").string(), "can't be read"},
        {"a text file as the certificate authority", tlsSeat, (dir.path / "notes.txt").string(), "holds no certificate."},
        {"the key as the certificate authority", tlsSeat, (dir.path / "other.key").string(),
         "holds no certificate but a private key."},
        {"nothing listening", nobody, "", "no game answers at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path home = dir.path / "home";
        fs::remove_all(home);
        fs::create_directories(home);
        std::vector<std::string> args = {"join", Invite(c.launch), "--name", "Bert"};
        if (!c.cafile.empty())
            args.insert(args.end(), {"--cafile", c.cafile});
        bool started = false;
        EXPECT_EQ(JoinExit(home, args, &started), 1);
        EXPECT_FALSE(started);
        std::string err = ReadText(home / "netplay.err");
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_TRUE(NetFolders(home).empty());

        net::Launch programs = c.launch;
        std::snprintf(programs.caFile, sizeof programs.caFile, "%s", c.cafile.c_str());
        std::string reason = ProgramsReason(programs);
        ASSERT_FALSE(reason.empty());
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
        // (the box names a file by its name alone)
        std::string line = err;
        if (!c.cafile.empty() && line.find(c.cafile) != std::string::npos)
            line.replace(line.find(c.cafile), c.cafile.size(), fs::path(c.cafile).filename().string());
        EXPECT_EQ(line, "netplay: " + reason + "\n");
    }
    // A seat beyond every game's is refused as the invitation is read.
    net::Launch fifth = seat;
    fifth.player = 5;
    fs::path home = dir.path / "fifth";
    fs::create_directories(home);
    EXPECT_EQ(WaitExit(StartNetplay(home, home, {"join", Invite(fifth)}), 10000), 2);
    std::string err = ReadText(home / "netplay.err");
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_NE(err.find("seat"), std::string::npos) << err;
}

// With USER unset the player is named after the account.
TEST(Launcher, TheDefaultNameIsTheAccountsName) {
    TempDir dir("account");
    Broker broker;
    ASSERT_TRUE(OwnGame(dir.path / "game", "hearts 2", &broker));
    net::Launch seat1 = SeatOf(dir.path / "game", 1);
    pid_t join = StartNetplay(dir.path, dir.path, {"join", Invite(seat1)}, {"USER="});
    net::Launch launch;
    fs::path file = dir.path / "zevracards" / "net" / (std::string(seat1.game) + "-1") / "data" / net::kLaunchFile;
    EXPECT_TRUE(WaitFor([&] { return net::ReadLaunchFile(file.c_str(), &launch); }, 20000))
        << ReadText(dir.path / "netplay.err");
    std::string account = Capture("id -un");
    account.erase(account.find_last_not_of("\n") + 1);
    EXPECT_EQ(launch.name, account.substr(0, 15));
    WaitFor([&] { return ChildNamed(join, "zevracards") > 0; });
    KillChild(join, "zevracards");
    WaitExit(join, 10000);
}

// A broker that ends at its start (here: no certificate file) is told with
// its log's error line, and nothing is printed or started.
TEST(Host, ABrokerThatDoesNotStartIsTold) {
    TempDir dir("deadbroker");
    pid_t host = StartNetplay(dir.path, dir.path, {"host", "hearts", "2", "--listen", "127.0.0.2", "--cert", "cert.pem",
                                                   "--key", "key.pem", "--name", "Anna"});
    bool started = false;
    EXPECT_TRUE(WaitFor([&] {
        started = started || ChildNamed(host, "zevracards") > 0;
        return started || kill(host, 0) != 0 || !ReadText(dir.path / "netplay.err").empty();
    }, 10000));
    EXPECT_NE(WaitExit(host, 5000), 0);
    EXPECT_FALSE(started);
    std::string err = ReadText(dir.path / "netplay.err");
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_NE(err.find("Unable to load server certificate \"" + (dir.path / "cert.pem").string() + "\""),
              std::string::npos)
        << err;
    EXPECT_EQ(ReadText(dir.path / "netplay.out").find("seat 2:"), std::string::npos);
}

// The README's TLS recipe with files named relative to where each player
// stands, on an address that stands for the local network, with a server
// certificate an authority of the test's own signed: the invitation comes as
// soon as the broker listens there, both programs get in, the broker stays
// for the friend when the host's program ends, and goes with its files when
// the friend's ends.
TEST(Host, TheTlsRecipeWorksAsTyped) {
    TempDir dir("recipe");
    fs::path hostHere = dir.path / "host", friendHere = dir.path / "friend";
    fs::path hostHome = dir.path / "hosthome", friendHome = dir.path / "friendhome";
    for (const fs::path& p : {hostHere, friendHere, hostHome, friendHome})
        fs::create_directories(p);
    ASSERT_TRUE(AuthorityAndServer(hostHere, "127.0.0.2"));
    fs::copy_file(hostHere / "ca.pem", friendHere / "ca.pem");
    pid_t host = StartNetplay(hostHome, hostHere, {"host", "hearts", "2", "--listen", "127.0.0.2", "--cert", "server.pem",
                                                   "--key", "server.key", "--cafile", "ca.pem", "--name", "Anna"});
    std::string invitation;
    // Well before the five seconds a broker that never listens is given.
    EXPECT_TRUE(WaitFor([&] { return !(invitation = InvitationOf(hostHome, 2)).empty(); }, 4000))
        << ReadText(hostHome / "netplay.err");
    ASSERT_TRUE(WaitFor([&] { return !(invitation = InvitationOf(hostHome, 2)).empty(); }, 10000))
        << ReadText(hostHome / "netplay.err");
    net::Launch seat1;
    ASSERT_TRUE(net::ParseInvitation(invitation.c_str(), &seat1));
    EXPECT_STREQ(seat1.host, "127.0.0.2");
    EXPECT_TRUE(seat1.tls);
    fs::path hostSeat = hostHome / "zevracards" / "net" / (std::string(seat1.game) + "-0");
    net::Launch seat0;
    ASSERT_TRUE(WaitFor([&] { return net::ReadLaunchFile((hostSeat / "data" / net::kLaunchFile).c_str(), &seat0); }));
    EXPECT_EQ(std::string(seat0.caFile), (hostHere / "ca.pem").string());

    // Who is there, as the game's service sees it.
    fs::path brokerFiles = hostHome / "zevracards" / "net" / seat1.game;
    std::string service = ReadText(brokerFiles / "broker" / "service");
    ASSERT_NE(service.find(' '), std::string::npos);
    std::string serviceUser = service.substr(0, service.find(' '));
    std::string servicePassword = service.substr(service.find(' ') + 1, service.find('\n') - service.find(' ') - 1);
    net::Launch watched = seat1;
    std::snprintf(watched.caFile, sizeof watched.caFile, "%s", (hostHere / "ca.pem").c_str());
    Peer watch;
    ASSERT_TRUE(watch.Connect(watched, serviceUser, serviceUser, servicePassword));
    watch.Subscribe(Topic(seat1, "p/+/presence"));
    EXPECT_TRUE(WaitFor([&] { return !watch.Heard(Topic(seat1, "p/0/presence")).empty(); }, 20000));

    pid_t join = StartNetplay(friendHome, friendHere, {"join", invitation, "--cafile", "ca.pem", "--name", "Bert"});
    EXPECT_TRUE(WaitFor([&] { return !watch.Heard(Topic(seat1, "p/1/presence")).empty(); }, 20000))
        << ReadText(friendHome / "netplay.err");
    watch.Vanish();

    // The host's program ends (as a crash would): the broker stays.
    pid_t program = ChildNamed(host, "zevracards");
    ASSERT_GT(program, 0);
    kill(program, SIGKILL);
    EXPECT_TRUE(WaitFor([&] { return ReadText(hostHome / "netplay.out").find("The others play on") != std::string::npos; },
                        10000));
    EXPECT_EQ(waitpid(host, nullptr, WNOHANG), 0);
    EXPECT_GT(ChildNamed(join, "zevracards"), 0);

    // The friend's ends: the host stops its broker and deletes its files.
    KillChild(join, "zevracards");
    WaitExit(join, 10000);
    // (its program was killed: it ends with 1)
    EXPECT_EQ(WaitExit(host, 10000), 1);
    EXPECT_FALSE(fs::exists(brokerFiles));
}

// A broker of the players: the three ways its administrator's connection
// fails are told apart.
TEST(BrokerOfPlayers, WhyTheSeatsCouldNotBeMadeIsTold) {
    TempDir dir("dynsecfail");
    DynsecBroker dynsec;
    if (!dynsec.Start(dir.path))
        GTEST_SKIP() << "no dynamic-security plugin";
    FILE* f = std::fopen((dir.path / "wrong").c_str(), "w");
    ASSERT_TRUE(f);
    std::fprintf(f, "admin not-the-password\n");
    std::fclose(f);
    // A broker without the plugin, which lets anyone in.
    std::string plainPort = FreePort();
    f = std::fopen((dir.path / "plain.conf").c_str(), "w");
    ASSERT_TRUE(f);
    std::fprintf(f, "listener %s 127.0.0.1\nallow_anonymous true\npersistence false\n", plainPort.c_str());
    std::fclose(f);
    Broker plain;
    ASSERT_TRUE(plain.Start(dir.path / "plain.conf", plainPort));
    struct Case {
        const char* what;
        std::string broker, admin;
        const char* says;
    } cases[] = {
        {"a wrong password", "127.0.0.1:" + dynsec.port, (dir.path / "wrong").string(), "not authorised"},
        {"nothing listening", "127.0.0.1:" + FreePort(), dynsec.admin.string(), "no broker answers at"},
        {"no dynamic-security plugin", "127.0.0.1:" + plainPort, dynsec.admin.string(), "no dynamic-security answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path home = dir.path / "home";
        fs::remove_all(home);
        fs::create_directories(home);
        pid_t host = StartNetplay(home, home, {"host", "hearts", "2", "--broker", c.broker, "--admin", c.admin});
        EXPECT_EQ(WaitExit(host, 20000), 1);
        std::string err = ReadText(home / "netplay.err");
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

// The seats' clients and roles stay on a broker of the players only while a
// program of the game plays: an ended game's invitation doesn't get in.
TEST(BrokerOfPlayers, TheGamesAccountsGoWhenItsLastProgramEnds) {
    TempDir dir("dynsecend");
    DynsecBroker dynsec;
    if (!dynsec.Start(dir.path))
        GTEST_SKIP() << "no dynamic-security plugin";
    std::string invitation;
    net::Launch seat1;
    pid_t host = HostOn(dynsec, dir.path, "cribbage 2", &invitation, &seat1);
    ASSERT_GT(host, 0) << ReadText(dir.path / "netplay.err");
    Peer bert;
    ASSERT_TRUE(bert.Connect(seat1, SeatUser(seat1, 1), SeatUser(seat1, 1), seat1.password, "n1"));
    bert.Subscribe(Topic(seat1, "p/0/presence"));
    ASSERT_TRUE(WaitFor([&] { return !bert.Heard(Topic(seat1, "p/0/presence")).empty(); }, 20000));
    pid_t program = ChildNamed(host, "zevracards");
    ASSERT_GT(program, 0);
    kill(program, SIGKILL);
    EXPECT_TRUE(WaitFor([&] { return ReadText(dir.path / "netplay.out").find("The others play on") != std::string::npos; },
                        10000));
    bert.Vanish();
    EXPECT_EQ(WaitExit(host, 20000), 1) << ReadText(dir.path / "netplay.err");
    Peer again;
    EXPECT_FALSE(again.Connect(seat1, SeatUser(seat1, 1), SeatUser(seat1, 1), seat1.password));
    EXPECT_GT(again.connack, 0);
    EXPECT_EQ(ReadText(dir.path / "dynsec.json").find(seat1.game), std::string::npos);
    // Its invitation, refused now, may be one of a game that has ended.
    fs::path late = dir.path / "late";
    fs::create_directories(late);
    EXPECT_EQ(WaitExit(StartNetplay(late, late, {"join", invitation}), 20000), 1);
    std::string err = ReadText(late / "netplay.err");
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_NE(err.find("refused the password of seat 2"), std::string::npos) << err;
    EXPECT_NE(err.find("has ended"), std::string::npos) << err;
}

// A broker of the players that dies mid-game keeps the game's clients and
// roles: the host's last line says so with the command that deletes them,
// which does once the broker runs again.
TEST(BrokerOfPlayers, WhatADeadBrokerKeepsIsToldWithTheCommandThatDeletesIt) {
    TempDir dir("dynsecdied");
    DynsecBroker dynsec;
    if (!dynsec.Start(dir.path))
        GTEST_SKIP() << "no dynamic-security plugin";
    std::string invitation;
    net::Launch seat1;
    pid_t host = HostOn(dynsec, dir.path, "hearts 3", &invitation, &seat1);
    ASSERT_GT(host, 0) << ReadText(dir.path / "netplay.err");
    pid_t program = -1;
    ASSERT_TRUE(WaitFor([&] { return (program = ChildNamed(host, "zevracards")) > 0; }));
    dynsec.broker.Stop();
    kill(program, SIGKILL);
    EXPECT_EQ(WaitExit(host, 20000), 1);
    std::string err = ReadText(dir.path / "netplay.err");
    size_t before = err.size() < 2 ? std::string::npos : err.rfind('\n', err.size() - 2);
    std::string last = err.substr(before == std::string::npos ? 0 : before + 1);
    EXPECT_NE(last.find("no broker answers at 127.0.0.1:" + dynsec.port), std::string::npos) << err;
    EXPECT_NE(last.find("clients and roles stay"), std::string::npos) << err;
    std::string json = ReadText(dir.path / "dynsec.json");
    for (const std::string& client : {SeatUser(seat1, 0), SeatUser(seat1, 1), SeatUser(seat1, 2)}) {
        EXPECT_NE(json.find("\"" + client + "\""), std::string::npos) << client;
        EXPECT_NE(last.find(client), std::string::npos) << client;
    }
    size_t with = last.find("delete them with: ");
    ASSERT_NE(with, std::string::npos) << err;
    std::string command = last.substr(with + 18);
    command.erase(command.find_last_not_of("\n") + 1);

    ASSERT_TRUE(dynsec.broker.Start(dir.path / "dynsec.conf", dynsec.port));
    FILE* f = std::fopen((dir.path / "delete.sh").c_str(), "w");
    ASSERT_TRUE(f);
    std::fprintf(f, "cd /\n%s\n", command.c_str());
    std::fclose(f);
    int status = -1;
    testtext::CommandOutput("sh " + (dir.path / "delete.sh").string() + " 2>&1", &status);
    EXPECT_EQ(status, 0);
    json = ReadText(dir.path / "dynsec.json");
    EXPECT_EQ(json.find(seat1.game), std::string::npos) << json;
    EXPECT_NE(json.find("\"admin\""), std::string::npos) << json;
}

}  // namespace
