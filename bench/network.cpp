// The round trip of a move between two network sessions through a broker on
// this machine, beside the broker's own round trip for the same payload in
// the same run.
//
// Each side is a process of its own with its session (the launch
// validation, the client library over libmosquitto, the session's numbered
// states and checks): one sends a move as the next state record (208
// bytes, the size of a Hearts record), the other takes it, checks it against
// its own game, applies it and answers with its own move; the time is taken
// from sending to applying the answer. The session's pacing clocks are moved
// on by the bench, so only the transport and the work are measured. The
// broker's own round trip is two plain libmosquitto clients echoing a
// payload of the same size (a framed record, 213 bytes) on the same topics.
//
//   bench_network [ROUNDS]     (default 2000)
#include <mosquitto.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "network/GameTREL.h"
#include "network/Launch.h"
#include "network/TREL.h"
#include "scene/SceneServices.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRecord = 208;
constexpr int kMove = 13;
constexpr int kCounter = 14;

// The session's clocks, moved on by the bench at every pass: every pass is
// a poll and no pacing waits.
class PassClock : public scene::Services {
public:
    uint32_t TimerTicks() override { return ticks; }
    uint32_t TimeMs() override { return ms; }
    void Pass() {
        ms += 1001;
        ticks += 7;
    }
    uint32_t ticks = 1000;
    uint32_t ms = 100000;
};

// A game whose move adds one to a counter; the other side always acts.
class EchoGame : public GameTREL {
public:
    EchoGame(TREL* session, int other) : GameTREL(session), other_(other) {}
    int HasGame() override { return 1; }
    int IsReadyForMessages() override { return 1; }
    int16_t GetActingPlayer() override { return static_cast<int16_t>(other_); }
    int IsMyTurn() override { return 1; }
    uint8_t* AllocState() override {
        auto* r = new uint8_t[kRecord];
        std::memset(r, 0, kRecord);
        return r;
    }
    void FreeState(uint8_t* r) override { delete[] r; }
    uint16_t StateSize() override { return kRecord; }
    void GetCurrentState(uint8_t* r) override {
        r[12] = 255;
        r[kMove] = 0;
        std::memcpy(r + kCounter, &counter, 4);
    }
    void SetState(const uint8_t* r) override { std::memcpy(&counter, r + kCounter, 4); }
    void BuildStateWithMove(const uint8_t* received, uint8_t* out) override {
        session_->FillNextStateRecord(out);
        out[kMove] = received[kMove];
    }
    int EqualStates(const uint8_t* a, const uint8_t* b) override { return std::memcmp(a + kCounter, b + kCounter, 4) == 0; }
    int ApplyMove(const uint8_t* r) override {
        counter += r[kMove];
        ++applied;
        return 1;
    }
    void DescribeState(const uint8_t*, char* text, int size) override { std::snprintf(text, size, "add"); }
    void PlayersRefreshed() override {}
    int InSharedTurn() override { return 0; }
    int PlayerReady(int, Message*) override { return 0; }
    int AddPlayer(int) override { return 0; }
    int RemovePlayer(int) override { return 0; }
    void PlayerInfo(int, Message*) override {}
    void Detach() override {}
    bool AcceptsState(const uint8_t*) override { return true; }

    // Sends this side's move as the next state.
    void Move() {
        uint8_t r[kRecord];
        uint8_t move[kRecord] = {};
        move[kMove] = 1;
        BuildStateWithMove(move, r);
        session_->SendNewState(r);
        counter += 1;
    }

    int32_t counter = 0;
    int applied = 0;

private:
    int other_;
};

// ---- the broker's own round trip ---------------------------------------------------

struct Raw {
    mosquitto* m = nullptr;
    std::atomic<bool> connected{false};
    std::atomic<int> received{0};
    std::string echoTopic;   // the echo side publishes what it hears here
};

void RawConnect(mosquitto*, void* self, int rc) { static_cast<Raw*>(self)->connected = rc == 0; }

void RawMessage(mosquitto* m, void* self, const mosquitto_message* msg) {
    auto* r = static_cast<Raw*>(self);
    if (!r->echoTopic.empty())
        mosquitto_publish(m, nullptr, r->echoTopic.c_str(), msg->payloadlen, msg->payload, 1, false);
    ++r->received;
}

bool RawOpen(Raw* r, const net::Launch& l, const std::string& subscribe) {
    char user[64];
    net::SeatUser(l.game, l.player, user, sizeof user);
    r->m = mosquitto_new(user, true, r);
    mosquitto_connect_callback_set(r->m, RawConnect);
    mosquitto_message_callback_set(r->m, RawMessage);
    mosquitto_int_option(r->m, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_username_pw_set(r->m, user, l.password);
    if (mosquitto_connect(r->m, "127.0.0.1", l.port, 30) != MOSQ_ERR_SUCCESS || mosquitto_loop_start(r->m) != 0)
        return false;
    for (int i = 0; i < 500 && !r->connected; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    mosquitto_subscribe(r->m, nullptr, subscribe.c_str(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return r->connected;
}

std::string Topic(const net::Launch& l, int seat) {
    return std::string("zc/") + l.game + "/p/" + std::to_string(seat) + "/frame";
}

std::vector<double> BrokerRoundTrips(const fs::path& dir, int rounds) {
    net::Launch a, b;
    net::ReadLaunchFile((dir / "seat0" / net::kLaunchFile).c_str(), &a);
    net::ReadLaunchFile((dir / "seat1" / net::kLaunchFile).c_str(), &b);
    std::vector<double> times;
    pid_t child = fork();
    if (child == 0) {
        Raw echo;
        echo.echoTopic = Topic(b, 1);
        if (!RawOpen(&echo, b, Topic(b, 0)))
            _exit(1);
        while (echo.received < rounds + 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mosquitto_disconnect(echo.m);
        mosquitto_loop_stop(echo.m, false);
        _exit(0);
    }
    Raw me;
    if (!RawOpen(&me, a, Topic(a, 1)))
        return times;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::string payload(kRecord + 5, 'x');
    for (int i = 0; i <= rounds; ++i) {
        int before = me.received;
        auto t0 = Clock::now();
        mosquitto_publish(me.m, nullptr, Topic(a, 0).c_str(), static_cast<int>(payload.size()), payload.data(), 1,
                          false);
        while (me.received == before)
            std::this_thread::yield();
        if (i > 0)   // the first one warms the path
            times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    waitpid(child, nullptr, 0);
    mosquitto_disconnect(me.m);
    mosquitto_loop_stop(me.m, false);
    mosquitto_destroy(me.m);
    return times;
}

// ---- the sessions' round trip ------------------------------------------------------

TREL* OpenSession(const fs::path& seat, PassClock* clock, int other, EchoGame** game) {
    if (chdir(seat.c_str()) != 0)
        return nullptr;
    scene::InstallServices(clock);
    auto* session = new TREL("ZevraCard2", " -startNetGame");
    if (!session->IsConnected())
        return nullptr;
    for (int i = 0; i < 5000 && session->CheckConnection() != 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    *game = new EchoGame(session, other);
    session->SetGameTREL(*game);
    session->RefreshPlayers();
    return session;
}

std::vector<double> SessionRoundTrips(const fs::path& dir, int rounds) {
    std::vector<double> times;
    pid_t child = fork();
    if (child == 0) {
        PassClock clock;
        EchoGame* game = nullptr;
        TREL* session = OpenSession(dir / "seat1", &clock, 0, &game);
        if (!session)
            _exit(1);
        while (game->applied < rounds + 1) {
            int before = game->applied;
            clock.Pass();
            session->Update();
            if (game->applied != before)
                game->Move();
            else
                std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        delete session;
        _exit(0);
    }
    PassClock clock;
    EchoGame* game = nullptr;
    TREL* session = OpenSession(dir / "seat0", &clock, 1, &game);
    if (!session)
        return times;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i <= rounds; ++i) {
        int before = game->applied;
        auto t0 = Clock::now();
        game->Move();
        while (game->applied == before) {
            clock.Pass();
            session->Update();
            if (game->applied == before)
                std::this_thread::yield();
        }
        if (i > 0)
            times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    waitpid(child, nullptr, 0);
    delete session;
    return times;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (rounds < 10)
        rounds = 10;
    fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    fs::path dir = fs::temp_directory_path() / ("zc-bench-network-" + std::to_string(getpid()));
    fs::remove_all(dir);
    std::string make = (bin / "netplay").string() + " make-game " + dir.string() + " hearts 2";
    FILE* p = popen(make.c_str(), "r");
    char port[16] = "";
    if (!p || !std::fgets(port, sizeof port, p)) {
        std::fprintf(stderr, "bench_network: netplay make-game failed\n");
        return 1;
    }
    pclose(p);
    std::string conf = (dir / "broker" / "mosquitto.conf").string();
    char* args[] = {const_cast<char*>("mosquitto"), const_cast<char*>("-c"), const_cast<char*>(conf.c_str()), nullptr};
    pid_t broker = -1;
    if (posix_spawnp(&broker, "mosquitto", nullptr, nullptr, args, environ) != 0) {
        std::fprintf(stderr, "bench_network: mosquitto did not start\n");
        return 1;
    }
    std::string wait = (bin / "netplay").string() + " wait-port " + port;
    if (std::system(wait.c_str()) != 0) {
        kill(broker, SIGTERM);
        return 1;
    }
    mosquitto_lib_init();
    std::vector<double> raw = BrokerRoundTrips(dir, rounds);
    // The sessions get a fresh game: the broker keeps the last one's status.
    std::vector<double> session = SessionRoundTrips(dir, rounds);
    kill(broker, SIGTERM);
    waitpid(broker, nullptr, 0);
    fs::remove_all(dir);
    if (raw.empty() || session.empty()) {
        std::fprintf(stderr, "bench_network: a side did not connect\n");
        return 1;
    }
    double rawMedian = Percentile(raw, 0.5), rawP99 = Percentile(raw, 0.99);
    double median = Percentile(session, 0.5), p99 = Percentile(session, 0.99);
    std::printf("%-44s %10s %10s\n", "round trip of a 208-byte record (us)", "median", "p99");
    std::printf("%-44s %10.1f %10.1f\n", "the broker's own (two libmosquitto clients)", rawMedian, rawP99);
    std::printf("%-44s %10.1f %10.1f\n", "a move between two sessions", median, p99);
    std::printf("%-44s %10.2f %10.2f   (goal: within 1.50)\n", "sessions / broker", median / rawMedian, p99 / rawP99);
    return 0;
}
