// The client library's stand-in against a real broker of its own (mosquitto
// on a free loopback port, with the broker files of the project's launcher):
// presence and the will, the start of the game, the sender of every frame
// being the seat whose credential published it, joins of a running game.
#include <gtest/gtest.h>
#include <mosquitto.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "network/Launch.h"
#include "network/ServiceLibrary.h"
#include "players/PlayerFiles.h"
#include "tests/support/NetplayProcess.h"
#include "tests/support/TestText.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using testtext::CommandOutput;
using testtext::WaitUntil;

// A raw MQTT client with a seat's credential (or a stranger's).
struct Peer {
    mosquitto* m = nullptr;
    bool connected = false;
    bool heardSeat0 = false;
    static void OnConnect(mosquitto*, void* self, int rc) { static_cast<Peer*>(self)->connected = rc == 0; }

    // A seat announces itself (nonce not empty) with a will that clears it.
    bool Connect(const net::Launch& l, const char* user, const char* password, const std::string& nonce) {
        m = mosquitto_new(user, true, this);
        mosquitto_connect_callback_set(m, OnConnect);
        mosquitto_username_pw_set(m, user, password);
        std::string presence = std::string("zc/") + l.game + "/p/" + std::to_string(l.player) + "/presence";
        if (!nonce.empty())
            mosquitto_will_set(m, presence.c_str(), 0, nullptr, 1, true);
        if (mosquitto_connect(m, "127.0.0.1", l.port, 30) != MOSQ_ERR_SUCCESS || mosquitto_loop_start(m) != 0)
            return false;
        if (!WaitUntil([this] { return connected; }))
            return false;
        if (!nonce.empty())
            Publish(presence, nonce + " Bert", true);
        return true;
    }
    void Publish(const std::string& topic, const std::string& payload, bool retain = false) {
        mosquitto_publish(m, nullptr, topic.c_str(), static_cast<int>(payload.size()), payload.data(), 1, retain);
    }
    // Gone without a goodbye: the broker sends the will.
    void Vanish() {
        mosquitto_loop_stop(m, true);
        mosquitto_destroy(m);
        m = nullptr;
    }
    ~Peer() {
        if (m) {
            mosquitto_disconnect(m);
            mosquitto_loop_stop(m, false);
            mosquitto_destroy(m);
        }
    }
};

std::string Frame(int type, const std::string& payload) {
    std::string f(5, '\0');
    uint32_t n = static_cast<uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i)
        f[static_cast<size_t>(i)] = static_cast<char>(n >> (8 * i));
    f[4] = static_cast<char>(type);
    return f + payload;
}

class BrokerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mosquitto_lib_init();
        dir_ = fs::temp_directory_path() / ("zc-broker-test-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        std::string netplay = std::string(ZC_BINARY_DIR) + "/bin/netplay";
        std::string port = CommandOutput(netplay + " make-game " + dir_.string() + " hearts 2");
        ASSERT_FALSE(port.empty());
        ASSERT_TRUE(net::ReadLaunchFile((dir_ / "seat0" / net::kLaunchFile).c_str(), &seat0_));
        ASSERT_TRUE(net::ReadLaunchFile((dir_ / "seat1" / net::kLaunchFile).c_str(), &seat1_));
        std::string conf = (dir_ / "broker" / "mosquitto.conf").string();
        char* argv[] = {const_cast<char*>("mosquitto"), const_cast<char*>("-c"), const_cast<char*>(conf.c_str()),
                        nullptr};
        ASSERT_EQ(posix_spawnp(&broker_, "mosquitto", nullptr, nullptr, argv, environ), 0);
        ASSERT_EQ(std::system((netplay + " wait-port " + port).c_str()), 0);
        lib_ = net::ServiceClientLibrary();
    }
    void TearDown() override {
        if (auto close = Entry<net::CloseDLLFn>("CloseDLL"))
            close();
        StopBroker();
        fs::remove_all(dir_);
    }
    void StopBroker() {
        if (broker_ <= 0)
            return;
        kill(broker_, SIGTERM);
        waitpid(broker_, nullptr, 0);
        broker_ = -1;
    }
    template <class F>
    F Entry(const char* name) {
        return reinterpret_cast<F>(net::FindEntryPoint(lib_, name));
    }
    // This process's library connected as the seat of the launch.
    bool Join(const net::Launch& launch) {
        uint8_t token[20];
        net::StoreValidatedLaunch(launch, token);
        return Entry<net::InitializeDLLFn>("InitializeDLL")(token, 0, 0) == 1;
    }
    int Status() { return Entry<net::CheckGameConnectStatusFn>("CheckGameConnectStatus")(); }
    // The next frame from a player, "" when none came within a second.
    std::string NextFrame(int player) {
        auto any = Entry<net::CheckForAnyTCPMessageFn>("CheckForAnyTCPMessage");
        auto peek = Entry<net::PeekForTCPMessageFn>("PeekForTCPMessage");
        auto recv = Entry<net::RecvTCPMessageFn>("RecvTCPMessage");
        char buffer[1024];
        if (!WaitUntil([&] { return any() == 0 && peek(buffer, 1024, player) >= 0; }, 1000))
            return "";
        int n = recv(buffer, 1024, player);
        return std::string(buffer, static_cast<size_t>(n > 0 ? n : 0));
    }
    std::string Topic(const char* tail) { return std::string("zc/") + seat0_.game + "/" + tail; }

    fs::path dir_;
    pid_t broker_ = -1;
    net::Launch seat0_, seat1_;
    const net::LinkedLibrary* lib_ = nullptr;
};

TEST_F(BrokerTest, TheCreatorStartsTheGameAndFramesComeFromTheirSeats) {
    ASSERT_TRUE(Join(seat0_));
    EXPECT_EQ(Status(), 0);   // waiting: seat 1 is not there
    Peer bert;
    char user1[64];
    net::SeatUser(seat1_.game, 1, user1, sizeof user1);
    ASSERT_TRUE(bert.Connect(seat1_, user1, seat1_.password, "n1"));
    ASSERT_TRUE(WaitUntil([&] { return Status() == 1; }));
    char option[256], name[64], buffer[256];
    EXPECT_EQ(Entry<net::GetGameOptionFn>("GetGameOption")("game", option), 1);
    EXPECT_STREQ(option, "Hearts");
    EXPECT_EQ(Entry<net::GetNumberOfPlayersFn>("GetNumberOfPlayers")(buffer), 2);
    EXPECT_EQ(Entry<net::GetPlayerXNameFn>("GetPlayerXName")(name, 1), 1);
    EXPECT_STREQ(name, "Bert");
    EXPECT_EQ(Entry<net::WasGameRunningFn>("WasGameRunning")(), 0);
    EXPECT_EQ(Entry<net::GetGameCreatorFn>("GetGameCreator")(), 0);

    // Seat 1 may publish only under its own topics: a frame put on seat 0's
    // topic, or an ejection on the creator's, never arrives.
    bert.Publish(Topic("p/0/frame"), Frame(128, std::string("forged\0", 7)));
    bert.Publish(Topic("p/1/admin"), Frame(135, std::string("PLAYERNUM\x01" "0\x01" "COUNT\x01" "0\0", 24)));
    bert.Publish(Topic("p/1/frame"), Frame(135, std::string("PLAYERNUM\x01" "0\x01" "COUNT\x01" "0\0", 24)));
    bert.Publish(Topic("p/1/frame"), Frame(128, std::string("hello\0", 6)));
    EXPECT_EQ(NextFrame(1), Frame(128, std::string("hello\0", 6)));
    EXPECT_EQ(NextFrame(1), "");
    EXPECT_EQ(NextFrame(0), "");

    // What this seat sends reaches seat 1 on seat 0's topic.
    mosquitto_message_callback_set(bert.m, [](mosquitto*, void* self, const mosquitto_message* msg) {
        if (std::strstr(msg->topic, "/p/0/frame"))
            static_cast<Peer*>(self)->heardSeat0 = true;
    });
    mosquitto_subscribe(bert.m, nullptr, Topic("p/0/frame").c_str(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::string chat = Frame(128, std::string("hi\0", 3));
    EXPECT_EQ(Entry<net::SendTCPMessageFn>("SendTCPMessage")(chat.data(), static_cast<int32_t>(chat.size())), 0);
    EXPECT_TRUE(WaitUntil([&] { return bert.heardSeat0; }));

    // Seat 1's program dies: its will clears the presence.
    auto seatStatus = Entry<net::CheckPlayerConnectStatusFn>("CheckPlayerConnectStatus");
    EXPECT_EQ(seatStatus(1), 0);
    bert.Vanish();
    EXPECT_TRUE(WaitUntil([&] { return seatStatus(1) == -1; }));

    // Seat 1 comes back while the game runs: a new player to activate.
    Peer again;
    ASSERT_TRUE(again.Connect(seat1_, user1, seat1_.password, "n2"));
    ASSERT_TRUE(WaitUntil([&] { return Status() == 2; }));
    EXPECT_EQ(Entry<net::GetNewPlayersIndexFn>("GetNewPlayersIndex")(), 1);
    Entry<net::ActivateNewPlayerXFn>("ActivateNewPlayerX")(1);
    EXPECT_EQ(Status(), 1);
}

// The service's chat lines for a player come through the chat callback, on
// the thread that polls; only the service's account may write them.
std::vector<std::pair<int, std::string>> g_chat;
void HeardChat(const char* text, int32_t player) { g_chat.emplace_back(player, text); }

TEST_F(BrokerTest, ServiceChatReachesTheCallback) {
    ASSERT_TRUE(Join(seat0_));
    Entry<net::TellMeChatMessReceivedFn>("TellMeChatMessReceived")(1, HeardChat, 0, 0);
    char user[64], password[64];
    FILE* f = std::fopen((dir_ / "broker" / "service").c_str(), "r");
    ASSERT_TRUE(f);
    ASSERT_EQ(std::fscanf(f, "%63s %63s", user, password), 2);
    std::fclose(f);
    Peer service, bert;
    net::Launch asService = seat1_;
    asService.player = 0;
    ASSERT_TRUE(service.Connect(asService, user, password, ""));
    char user1[64];
    net::SeatUser(seat1_.game, 1, user1, sizeof user1);
    ASSERT_TRUE(bert.Connect(seat1_, user1, seat1_.password, "n1"));
    bert.Publish(Topic("p/0/chat"), "not from the service");
    service.Publish(Topic("p/0/chat"), "Welcome to the game room");
    auto any = Entry<net::CheckForAnyTCPMessageFn>("CheckForAnyTCPMessage");
    ASSERT_TRUE(WaitUntil([&] {
        any();
        return !g_chat.empty();
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    any();
    ASSERT_EQ(g_chat.size(), 1u);
    EXPECT_EQ(g_chat[0], std::make_pair(0, std::string("Welcome to the game room")));
}

TEST_F(BrokerTest, AJoinerOfARunningGameWatches) {
    Peer anna;
    char user0[64];
    net::SeatUser(seat0_.game, 0, user0, sizeof user0);
    net::Launch asCreator = seat0_;
    ASSERT_TRUE(anna.Connect(asCreator, user0, seat0_.password, "n0"));
    anna.Publish(Topic("info"), "status=running;game=Hearts;seats=2;creator=0;players=n0,old", true);
    ASSERT_TRUE(Join(seat1_));
    ASSERT_TRUE(WaitUntil([&] { return Status() >= 1; }));
    EXPECT_EQ(Entry<net::WasGameRunningFn>("WasGameRunning")(), 1);
}

// The seat's presence cleared (by the service's account) while this program
// stays connected: the others play on without it, its seat is lost.
TEST_F(BrokerTest, AClearedPresenceIsALostSeat) {
    char user1[64], why[200] = "", service[64], password[64];
    net::SeatUser(seat1_.game, 1, user1, sizeof user1);
    FILE* f = std::fopen((dir_ / "broker" / "service").c_str(), "r");
    ASSERT_TRUE(f);
    ASSERT_EQ(std::fscanf(f, "%63s %63s", service, password), 2);
    std::fclose(f);
    auto seatStatus = Entry<net::CheckPlayerConnectStatusFn>("CheckPlayerConnectStatus");
    ASSERT_TRUE(Join(seat0_));
    Peer bert, clearer;
    ASSERT_TRUE(bert.Connect(seat1_, user1, seat1_.password, "n1"));
    ASSERT_TRUE(WaitUntil([&] { return Status() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(seatStatus(0), 0);
    ASSERT_TRUE(clearer.Connect(seat0_, service, password, ""));
    clearer.Publish(Topic("p/0/presence"), "", true);
    EXPECT_TRUE(WaitUntil([&] { return seatStatus(0) == -1; }));
    EXPECT_EQ(Entry<net::GetConnectionProblemFn>("GetConnectionProblem")(why, sizeof why), 0);
}

// A broker that stops sends every will, this program's own too, before the
// connection ends: that is a lost connection, not a lost seat.
TEST_F(BrokerTest, AStoppingBrokerIsALostConnectionNotALostSeat) {
    char user1[64], why[200] = "";
    net::SeatUser(seat1_.game, 1, user1, sizeof user1);
    auto seatStatus = Entry<net::CheckPlayerConnectStatusFn>("CheckPlayerConnectStatus");
    auto problem = Entry<net::GetConnectionProblemFn>("GetConnectionProblem");
    ASSERT_TRUE(Join(seat0_));
    Peer bert;
    ASSERT_TRUE(bert.Connect(seat1_, user1, seat1_.password, "n1"));
    ASSERT_TRUE(WaitUntil([&] { return Status() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    StopBroker();
    EXPECT_TRUE(WaitUntil([&] { return problem(why, sizeof why) == 1; }));
    EXPECT_STREQ(why, "The connection to the network game was lost.");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(seatStatus(0), 0);
}

// A second program with the launch of a seat whose program is connected
// stays away with a reason, and the first keeps its connection and its
// presence; once that one is gone, the seat is free again.
TEST_F(BrokerTest, ASeatThatAnotherProgramHoldsIsRefused) {
    char user1[64];
    net::SeatUser(seat1_.game, 1, user1, sizeof user1);
    Peer bert;
    ASSERT_TRUE(bert.Connect(seat1_, user1, seat1_.password, "n1"));
    std::string presence;
    mosquitto_message_callback_set(bert.m, [](mosquitto*, void* self, const mosquitto_message* msg) {
        if (std::strstr(msg->topic, "/p/1/presence"))
            *static_cast<std::string*>(self) = std::string(static_cast<const char*>(msg->payload),
                                                          static_cast<size_t>(msg->payloadlen));
    });
    mosquitto_user_data_set(bert.m, &presence);
    mosquitto_subscribe(bert.m, nullptr, Topic("p/1/presence").c_str(), 1);
    ASSERT_TRUE(WaitUntil([&] { return presence == "n1 Bert"; }));
    EXPECT_FALSE(Join(seat1_));
    char why[200] = "";
    EXPECT_EQ(Entry<net::GetConnectionProblemFn>("GetConnectionProblem")(why, sizeof why), 1);
    EXPECT_STREQ(why, "This seat of the network game is already being played by another program.");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(bert.connected);
    EXPECT_EQ(presence, "n1 Bert");
    bert.Vanish();
    EXPECT_TRUE(Join(seat1_));
    EXPECT_EQ(Entry<net::GetConnectionProblemFn>("GetConnectionProblem")(why, sizeof why), 0);
}

// A broker on another address than loopback speaks TLS: the library
// connects with the certificate authority of the launch (here a self-signed
// certificate for 127.0.0.1), and not when it trusts only the system's.
TEST(BrokerTls, ConnectsWithTheLaunchsAuthority) {
    mosquitto_lib_init();
    fs::path dir = fs::temp_directory_path() / ("zc-broker-tls-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                       "-subj /CN=127.0.0.1 "
                       "-addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    std::string netplay = std::string(ZC_BINARY_DIR) + "/bin/netplay";
    std::string port = CommandOutput(netplay + " make-game " + (dir / "game").string() + " spades 2 --cert " + cert +
                               " --key " + key + " --cafile " + cert);
    ASSERT_FALSE(port.empty());
    std::string conf = (dir / "game" / "broker" / "mosquitto.conf").string();
    char* argv[] = {const_cast<char*>("mosquitto"), const_cast<char*>("-c"), const_cast<char*>(conf.c_str()), nullptr};
    pid_t broker = -1;
    ASSERT_EQ(posix_spawnp(&broker, "mosquitto", nullptr, nullptr, argv, environ), 0);
    ASSERT_EQ(std::system((netplay + " wait-port " + port).c_str()), 0);
    net::Launch launch;
    ASSERT_TRUE(net::ReadLaunchFile((dir / "game" / "seat0" / net::kLaunchFile).c_str(), &launch));
    EXPECT_TRUE(launch.tls);
    const net::LinkedLibrary* lib = net::ServiceClientLibrary();
    auto init = reinterpret_cast<net::InitializeDLLFn>(net::FindEntryPoint(lib, "InitializeDLL"));
    auto close = reinterpret_cast<net::CloseDLLFn>(net::FindEntryPoint(lib, "CloseDLL"));
    uint8_t token[20];
    net::Launch untrusted = launch;
    untrusted.caFile[0] = 0;
    net::StoreValidatedLaunch(untrusted, token);
    EXPECT_EQ(init(token, 0, 0), 0);
    net::StoreValidatedLaunch(launch, token);
    EXPECT_EQ(init(token, 0, 0), 1);
    close();
    kill(broker, SIGTERM);
    waitpid(broker, nullptr, 0);
    fs::remove_all(dir);
}

// A broker the players already run, with the dynamic-security plugin: the
// launcher creates a client and a role per seat through its administrator,
// with the same rights as the project's own broker files give.
TEST(BrokerOfPlayers, SeatsMadeThroughDynamicSecurity) {
    std::string plugin = testnetplay::DynamicSecurityPlugin();
    if (plugin.empty())
        GTEST_SKIP() << "no dynamic-security plugin";
    mosquitto_lib_init();
    fs::path dir = fs::temp_directory_path() / ("zc-broker-dynsec-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string netplay = std::string(ZC_BINARY_DIR) + "/bin/netplay";
    std::string port = CommandOutput(netplay + " free-port");
    port.erase(port.find_last_not_of("\n") + 1);
    std::string config = (dir / "dynsec.json").string();
    ASSERT_EQ(std::system(("mosquitto_ctrl dynsec init " + config + " admin s3cret >/dev/null").c_str()), 0);
    {
        FILE* f = std::fopen((dir / "mosquitto.conf").c_str(), "w");
        ASSERT_TRUE(f);
        std::fprintf(f, "user %s\nlistener %s 127.0.0.1\nallow_anonymous false\npersistence false\nplugin %s\n"
                        "plugin_opt_config_file %s\n",
                     getpwuid(geteuid()) ? getpwuid(geteuid())->pw_name : "mosquitto", port.c_str(), plugin.c_str(),
                     config.c_str());
        std::fclose(f);
        f = std::fopen((dir / "admin").c_str(), "w");
        ASSERT_TRUE(f);
        std::fprintf(f, "admin s3cret\n");
        std::fclose(f);
    }
    std::string conf = (dir / "mosquitto.conf").string();
    char* argv[] = {const_cast<char*>("mosquitto"), const_cast<char*>("-c"), const_cast<char*>(conf.c_str()), nullptr};
    pid_t broker = -1;
    ASSERT_EQ(posix_spawnp(&broker, "mosquitto", nullptr, nullptr, argv, environ), 0);
    ASSERT_EQ(std::system((netplay + " wait-port " + port).c_str()), 0);
    std::string made = CommandOutput(netplay + " make-game " + (dir / "game").string() + " hearts 2 --broker 127.0.0.1:" +
                               port + " --admin " + (dir / "admin").string());
    EXPECT_EQ(made, port + "\n");
    net::Launch seat0, seat1;
    ASSERT_TRUE(net::ReadLaunchFile((dir / "game" / "seat0" / net::kLaunchFile).c_str(), &seat0));
    ASSERT_TRUE(net::ReadLaunchFile((dir / "game" / "seat1" / net::kLaunchFile).c_str(), &seat1));
    const net::LinkedLibrary* lib = net::ServiceClientLibrary();
    auto entry = [lib](const char* name) { return net::FindEntryPoint(lib, name); };
    uint8_t token[20];
    net::StoreValidatedLaunch(seat0, token);
    ASSERT_EQ(reinterpret_cast<net::InitializeDLLFn>(entry("InitializeDLL"))(token, 0, 0), 1);
    Peer bert;
    char user1[64];
    net::SeatUser(seat1.game, 1, user1, sizeof user1);
    ASSERT_TRUE(bert.Connect(seat1, user1, seat1.password, "n1"));
    auto status = reinterpret_cast<net::CheckGameConnectStatusFn>(entry("CheckGameConnectStatus"));
    EXPECT_TRUE(WaitUntil([&] { return status() == 1; }));
    std::string root = std::string("zc/") + seat1.game + "/";
    bert.Publish(root + "p/0/frame", Frame(128, std::string("forged\0", 7)));
    bert.Publish(root + "p/1/frame", Frame(128, std::string("mine\0", 5)));
    auto any = reinterpret_cast<net::CheckForAnyTCPMessageFn>(entry("CheckForAnyTCPMessage"));
    auto peek = reinterpret_cast<net::PeekForTCPMessageFn>(entry("PeekForTCPMessage"));
    char buffer[1024];
    EXPECT_TRUE(WaitUntil([&] { return any() == 0 && peek(buffer, 1024, 1) == 10; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(peek(buffer, 1024, 0), -1);
    reinterpret_cast<net::CloseDLLFn>(entry("CloseDLL"))();
    kill(broker, SIGTERM);
    waitpid(broker, nullptr, 0);
    fs::remove_all(dir);
}

TEST_F(BrokerTest, AWrongPasswordIsRefused) {
    net::Launch wrong = seat1_;
    std::snprintf(wrong.password, sizeof wrong.password, "%s", seat0_.password);
    EXPECT_FALSE(Join(wrong));
}


using testnetplay::ChildNamed;

// Starts "netplay ARGS" with its data folder in dir and the program's window
// and sound on SDL's dummy drivers, without USER; its output goes to
// dir/netplay.out and dir/netplay.err.
pid_t StartNetplay(const fs::path& dir, std::vector<std::string> args) {
    return testnetplay::StartNetplay(dir, {}, std::move(args), {"USER="});
}

// "netplay host" keeps its broker while another seat is still connected after
// the creator's program has ended, so that the others play on; it stops the
// broker and ends once they have left.
TEST(Launcher, HostKeepsItsBrokerForTheSeatsLeft) {
    fs::path dir = fs::temp_directory_path() / ("zc-host-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string out = (dir / "netplay.out").string();
    pid_t host = StartNetplay(dir, {"host", "hearts", "2", "--name", "Anna"});
    ASSERT_GT(host, 0);

    // The invitation of seat 2 (player 1), as a friend gets it.
    std::string invitation;
    ASSERT_TRUE(WaitUntil([&] {
        std::string text = CommandOutput("cat " + out);
        size_t at = text.find("seat 2: ");
        if (at == std::string::npos || text.find('\n', at) == std::string::npos)
            return false;
        invitation = text.substr(at + 8, text.find('\n', at) - at - 8);
        return true;
    }, 10000));
    net::Launch seat1;
    ASSERT_TRUE(net::ParseInvitation(invitation.c_str(), &seat1));
    char user1[64];
    net::SeatUser(seat1.game, 1, user1, sizeof user1);
    Peer bert;
    ASSERT_TRUE(bert.Connect(seat1, user1, seat1.password, "n1"));
    // The creator's program has come: its presence.
    mosquitto_message_callback_set(bert.m, [](mosquitto*, void* self, const mosquitto_message* msg) {
        if (std::strstr(msg->topic, "/p/0/presence") && msg->payloadlen > 0)
            static_cast<Peer*>(self)->heardSeat0 = true;
    });
    mosquitto_subscribe(bert.m, nullptr, (std::string("zc/") + seat1.game + "/p/0/presence").c_str(), 1);
    ASSERT_TRUE(WaitUntil([&] { return bert.heardSeat0; }, 20000));

    // The creator's program ends (as a crash would): the broker stays.
    pid_t program = ChildNamed(host, "zevracards");
    ASSERT_GT(program, 0);
    kill(program, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    EXPECT_EQ(waitpid(host, &status, WNOHANG), 0);

    // The last seat leaves: the launcher stops the broker and ends.
    bert.Vanish();
    EXPECT_TRUE(WaitUntil([&] { return waitpid(host, &status, WNOHANG) == host; }, 10000));
    if (waitpid(host, &status, WNOHANG) == 0) {
        kill(host, SIGTERM);
        waitpid(host, &status, 0);
    }
    EXPECT_FALSE(CommandOutput("cat " + out).find("The others play on") == std::string::npos);
    fs::remove_all(dir);
}

// A name longer than a player record holds is cut, by characters, for the
// player file and the settings naming the player, which hold it as the
// program's text (Latin-1), so the program starts with that player; the
// launch holds the same characters in UTF-8.
TEST_F(BrokerTest, LongNamesAreCutToThePlayerRecord) {
    struct Case {
        const char* typed;
        const char* person;   // the player file's name and LastLogin
        const char* network;  // the launch's name
    };
    const Case kCases[] = {
        {"Alexandra Montgomery", "Alexandra Montg", "Alexandra Montg"},
        {"\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "ez Moss", "\xc9lodie \xd1\xfa\xf1" "ez Mo",
         "\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "ez Mo"},
        {"\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "e", "\xc9lodie \xd1\xfa\xf1" "e",
         "\xc3\x89lodie \xc3\x91\xc3\xba\xc3\xb1" "e"},
    };
    char invitation[400];
    net::FormatInvitation(seat1_, invitation, sizeof invitation);
    int home = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        fs::path dir = dir_ / ("home" + std::to_string(home++));
        fs::create_directories(dir);
        pid_t join = StartNetplay(dir, {"join", invitation, "--name", c.typed});
        ASSERT_GT(join, 0);
        fs::path seat = dir / "zevracards" / "net" / (std::string(seat1_.game) + "-1");
        net::Launch launch;
        EXPECT_TRUE(WaitUntil([&] { return net::ReadLaunchFile((seat / "data" / net::kLaunchFile).c_str(), &launch); }, 20000));
        EXPECT_EQ(CommandOutput("cat " + (seat / "bin" / "KORVANTE.INI").string()),
                  std::string("[Settings]\nLastLogin=") + c.person + "\n");
        EXPECT_STREQ(launch.name, c.network);
        fs::path here = fs::current_path();
        fs::current_path(seat / "data");
        PlayerEntry players[4];
        int count = ListPlayerFiles(players, 4);
        fs::current_path(here);
        EXPECT_EQ(count, 1);
        if (count == 1) {
            EXPECT_STREQ(players[0].name, c.person);
        }
        // The program it started for the seat ends.
        int status = 0;
        WaitUntil([&] { return ChildNamed(join, "zevracards") > 0; });
        if (pid_t program = ChildNamed(join, "zevracards"); program > 0)
            kill(program, SIGKILL);
        if (!WaitUntil([&] { return waitpid(join, &status, WNOHANG) == join; }, 10000)) {
            kill(join, SIGTERM);
            waitpid(join, &status, 0);
        }
    }
}

// An invitation to a game whose broker doesn't answer ends with a message,
// without starting a program that would only go back to its start room.
TEST(Launcher, JoinTellsWhenNoGameAnswers) {
    fs::path dir = fs::temp_directory_path() / ("zc-nogame-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string port = CommandOutput(std::string(ZC_BINARY_DIR) + "/bin/netplay free-port");
    port.erase(port.find_last_not_of("\n") + 1);
    pid_t join = StartNetplay(dir, {"join", "zc1:127.0.0.1:" + port + ":abcdef:1:passw0rd", "--name", "Bert"});
    ASSERT_GT(join, 0);
    bool started = false;
    int status = 0;
    EXPECT_TRUE(WaitUntil([&] {
        started = started || ChildNamed(join, "zevracards") > 0;
        return waitpid(join, &status, WNOHANG) == join;
    }, 10000));
    if (waitpid(join, &status, WNOHANG) == 0) {
        kill(ChildNamed(join, "zevracards"), SIGKILL);
        waitpid(join, &status, 0);
    }
    EXPECT_FALSE(started);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(CommandOutput("cat " + (dir / "netplay.err").string()),
              "netplay: no game answers at 127.0.0.1:" + port + "; is the host's \"./play host\" still running?\n");
    fs::remove_all(dir);
}

// A seat's retained frame is never delivered again to a later subscriber;
// its live frames are.
TEST_F(BrokerTest, RetainedFramesAreIgnored) {
    char user1[64];
    net::SeatUser(seat1_.game, 1, user1, sizeof user1);
    Peer bert;
    ASSERT_TRUE(bert.Connect(seat1_, user1, seat1_.password, "n1"));
    bert.Publish(Topic("p/1/frame"), Frame(128, std::string("kept\0", 5)), true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(Join(seat0_));
    ASSERT_TRUE(WaitUntil([&] { return Status() == 1; }));
    bert.Publish(Topic("p/1/frame"), Frame(128, std::string("live\0", 5)));
    EXPECT_EQ(NextFrame(1), Frame(128, std::string("live\0", 5)));
    EXPECT_EQ(NextFrame(1), "");
}

// A seat floods frames faster than the game reads them: the frames waiting
// for it lose its oldest chat lines first, then its oldest answers to
// reminders (states sent again), never its moves; a chat line that comes to
// a queue full of answers is lost itself.
TEST_F(BrokerTest, AFloodLosesChatFramesFirst) {
    char user1[64];
    net::SeatUser(seat1_.game, 1, user1, sizeof user1);
    Peer bert;
    ASSERT_TRUE(bert.Connect(seat1_, user1, seat1_.password, "n1"));
    ASSERT_TRUE(Join(seat0_));
    ASSERT_TRUE(WaitUntil([&] { return Status() == 1; }));
    const std::string move = Frame(16, std::string(20, 'm'));
    const std::string last = Frame(128, std::string("last\0", 5));
    struct Case {
        const char* what;
        std::vector<int> floods;   // frame types sent 2,000 times each, in turn
        int kept;                  // the type of the flood's frames that are left
    };
    const Case kCases[] = {
        {"chat lines", {128}, 128},
        {"answers", {17}, 17},
        {"answers, then chat lines", {17, 128}, 17},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        bert.Publish(Topic("p/1/frame"), move);
        for (int type : c.floods)
            for (int i = 0; i < 2000; ++i)
                bert.Publish(Topic("p/1/frame"), Frame(type, "flood " + std::to_string(i) + std::string(1, '\0')));
        bert.Publish(Topic("p/1/frame"), move);
        bert.Publish(Topic("p/1/frame"), last);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        int moves = 0, frames = 0, others = 0;
        std::string end;
        for (std::string f = NextFrame(1); !f.empty(); f = NextFrame(1)) {
            moves += f == move ? 1 : 0;
            others += f != last && f != move && static_cast<uint8_t>(f[4]) != c.kept ? 1 : 0;
            ++frames;
            end = f;
        }
        EXPECT_EQ(moves, 2);
        EXPECT_LT(frames, 2003);
        EXPECT_EQ(others, 0);
        EXPECT_EQ(end, c.kept == 128 ? last : move);
    }
}

}  // namespace
