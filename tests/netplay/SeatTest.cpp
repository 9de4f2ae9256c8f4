// A seat's program against a bare client that has another seat's
// credential, on the project's broker and on one with the dynamic-security
// plugin: it can't take the program's connection with its client id, and
// packets bigger than the largest frame (1,019 payload bytes and the
// five-byte header) never reach the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "network/Launch.h"
#include "network/ServiceLibrary.h"
#include "tests/netplay/Kit.h"

namespace {

using namespace kit;

// The peak of this process's memory, in kB.
long PeakKb() {
    std::string status = ReadText("/proc/self/status");
    size_t at = status.find("VmHWM:");
    return at == std::string::npos ? 0 : std::atol(status.c_str() + at + 6);
}

enum class Kind { Own, Dynsec };

class Seats : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        dir_ = std::make_unique<TempDir>(GetParam() == Kind::Own ? "seats-own" : "seats-dynsec");
        fs::path game = dir_->path / "game";
        if (GetParam() == Kind::Own) {
            std::string port = MakeGame(game, "hearts 2");
            ASSERT_TRUE(own_.Start(game / "broker" / "mosquitto.conf", port));
        } else {
            if (!dynsec_.Start(dir_->path))
                GTEST_SKIP() << "no dynamic-security plugin";
            ASSERT_EQ(MakeGame(game, "hearts 2 --broker 127.0.0.1:" + dynsec_.port + " --admin " + dynsec_.admin.string()),
                      dynsec_.port);
        }
        seat0_ = SeatOf(game, 0);
        seat1_ = SeatOf(game, 1);
        lib_ = net::ServiceClientLibrary();
        uint8_t token[20];
        net::StoreValidatedLaunch(seat0_, token);
        ASSERT_EQ(Entry<net::InitializeDLLFn>("InitializeDLL")(token, 0, 0), 1);
    }
    void TearDown() override {
        if (lib_)
            Entry<net::CloseDLLFn>("CloseDLL")();
    }
    template <class F>
    F Entry(const char* name) {
        return reinterpret_cast<F>(net::FindEntryPoint(lib_, name));
    }
    // Whether this seat's connection is still there.
    bool StillConnected() {
        char why[200] = "";
        return Entry<net::CheckGameConnectStatusFn>("CheckGameConnectStatus")() >= 0 &&
               Entry<net::GetConnectionProblemFn>("GetConnectionProblem")(why, sizeof why) == 0;
    }
    // The length of the next frame from a player, -1 when none came within ms.
    int NextFrameLength(int player, int ms) {
        auto any = Entry<net::CheckForAnyTCPMessageFn>("CheckForAnyTCPMessage");
        auto peek = Entry<net::PeekForTCPMessageFn>("PeekForTCPMessage");
        auto recv = Entry<net::RecvTCPMessageFn>("RecvTCPMessage");
        char buffer[1024];
        int n = -1;
        if (!WaitFor([&] { return any() == 0 && (n = peek(buffer, 1024, player)) >= 0; }, ms))
            return -1;
        recv(buffer, 1024, player);
        return n;
    }
    // "netplay raw" with seat 1's launch; what it printed.
    std::string Raw(const std::string& args) {
        return Capture(Netplay() + " raw " + (dir_->path / "game" / "seat1" / net::kLaunchFile).string() + " " + args);
    }

    std::unique_ptr<TempDir> dir_;
    Broker own_;
    DynsecBroker dynsec_;
    net::Launch seat0_, seat1_;
    const net::LinkedLibrary* lib_ = nullptr;
};

// The taker knows every client id this seat's program might have (its user
// name and the word of its presence): claiming one with its own seat's
// credential, it is refused, or on the project's broker gets its own id.
TEST_P(Seats, AnotherSeatsCredentialCantTakeThisSeatsConnection) {
    Peer reader;
    ASSERT_TRUE(reader.Connect(seat1_, SeatUser(seat1_, 1), SeatUser(seat1_, 1), seat1_.password));
    reader.Subscribe(Topic(seat0_, "p/0/presence"));
    ASSERT_TRUE(WaitFor([&] { return !reader.Heard(Topic(seat0_, "p/0/presence")).empty(); }));
    std::string presence = reader.Heard(Topic(seat0_, "p/0/presence"));
    std::string nonce = presence.substr(0, presence.find(' '));
    for (const std::string& id : {SeatUser(seat0_, 0) + "-" + nonce, SeatUser(seat0_, 0)}) {
        SCOPED_TRACE(id);
        Peer taker;
        bool in = taker.Connect(seat1_, id, SeatUser(seat1_, 1), seat1_.password);
        EXPECT_EQ(in, GetParam() == Kind::Own);
        if (GetParam() == Kind::Dynsec) {
            EXPECT_GT(taker.connack, 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(StillConnected());
        EXPECT_EQ(Entry<net::CheckPlayerConnectStatusFn>("CheckPlayerConnectStatus")(0), 0);
    }
}

TEST_P(Seats, NoPacketBiggerThanTheLargestFrameReachesTheProgram) {
    Peer seat1;
    ASSERT_TRUE(seat1.Connect(seat1_, SeatUser(seat1_, 1), SeatUser(seat1_, 1), seat1_.password, "n1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NE(Raw("--send 1024 1 --for 1").find("raw: sent 1"), std::string::npos);
    EXPECT_EQ(NextFrameLength(1, 3000), 1024);
    long before = PeakKb();
    std::string said = Raw("--send 67108864 1 --for 3");
    EXPECT_NE(said.find("raw: connected"), std::string::npos) << said;
    if (GetParam() == Kind::Own) {
        EXPECT_NE(said.find("raw: the broker closed the connection"), std::string::npos) << said;
    }
    EXPECT_EQ(NextFrameLength(1, 1000), -1);
    EXPECT_LT(PeakKb() - before, 16 * 1024);
    EXPECT_TRUE(StillConnected());
}

INSTANTIATE_TEST_SUITE_P(Brokers, Seats, ::testing::Values(Kind::Own, Kind::Dynsec),
                         [](const ::testing::TestParamInfo<Kind>& k) { return k.param == Kind::Own ? "Own" : "Dynsec"; });

}  // namespace
