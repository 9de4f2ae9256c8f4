// The tests' bare clients: "clear-presence" clears a seat's presence with
// the game's service account while the seat's program stays connected, and
// "raw" claims another seat's client id or sends oversized frames with a
// seat's credential and says what its connection got.
#include <mosquitto.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "network/Launch.h"
#include "network/LaunchCheck.h"
#include "tools/netplay/Commands.h"
#include "tools/netplay/PlayersBroker.h"

namespace netplay {

namespace {

// A bare connection of the tools' own: a credential, the launch's TLS, and
// what became of it.
struct Bare {
    bool connected = false;
    bool failed = false;
    bool closed = false;
    int connack = -1;
    int published = 0;
    std::string heard;   // the last message's payload

    static void OnConnect(mosquitto*, void* self, int rc) {
        auto* b = static_cast<Bare*>(self);
        b->connack = rc;
        b->connected = rc == 0;
        b->failed = rc != 0;
    }
    static void OnDisconnect(mosquitto*, void* self, int) { static_cast<Bare*>(self)->closed = true; }
    static void OnPublish(mosquitto*, void* self, int) { ++static_cast<Bare*>(self)->published; }
    static void OnMessage(mosquitto*, void* self, const mosquitto_message* msg) {
        static_cast<Bare*>(self)->heard.assign(static_cast<const char*>(msg->payload),
                                                static_cast<size_t>(msg->payloadlen > 0 ? msg->payloadlen : 0));
    }

    mosquitto* Open(const net::Launch& launch, const std::string& id, const std::string& user,
                    const std::string& password) {
        mosquitto_lib_init();
        mosquitto* m = mosquitto_new(id.c_str(), true, this);
        if (!m)
            return nullptr;
        mosquitto_connect_callback_set(m, OnConnect);
        mosquitto_disconnect_callback_set(m, OnDisconnect);
        mosquitto_publish_callback_set(m, OnPublish);
        mosquitto_message_callback_set(m, OnMessage);
        mosquitto_username_pw_set(m, user.c_str(), password.c_str());
        if (launch.tls)
            net::UseTls(m, launch.caFile);
        bool ok = mosquitto_connect(m, launch.host, launch.port, 30) == MOSQ_ERR_SUCCESS;
        for (int i = 0; ok && i < 500 && !connected && !failed && !closed; ++i)
            ok = mosquitto_loop(m, 10, 1) == MOSQ_ERR_SUCCESS;
        return m;
    }
    // Runs the connection for ms (or until it ends).
    void Run(mosquitto* m, int ms) {
        for (int i = 0; i < ms / 10 && !closed; ++i)
            if (mosquitto_loop(m, 10, 1) != MOSQ_ERR_SUCCESS)
                closed = true;
    }
};

// A seat's topic "zc/GAME/p/SEAT/WHAT" of the launch's game.
std::string SeatTopic(const net::Launch& launch, int seat, const char* what) {
    return std::string("zc/") + launch.game + "/p/" + std::to_string(seat) + "/" + what;
}

// A launch file the tools are given; told when it is missing or damaged.
bool ReadLaunch(const std::string& path, net::Launch* launch) {
    const char* why = net::kNoLaunchFile;
    if (net::ReadLaunchFile(path.c_str(), launch, &why))
        return true;
    std::string what = why == net::kNoLaunchFile ? std::string("missing") : "damaged (" + std::string(why) + ")";
    std::fprintf(stderr, "netplay: the launch file %s is %s\n", path.c_str(), what.c_str());
    return false;
}

}  // namespace

int ClearPresence(const Strings& args) {
    net::Launch launch;
    std::string user, password;
    if (args.size() != 2 || !ReadCredential(args[1], &user, &password))
        return ToolUsage("clear-presence");
    if (!ReadLaunch(args[0], &launch))
        return 1;
    Bare state;
    mosquitto* m = state.Open(launch, user, user, password);
    if (!m)
        return 1;
    std::string topic = SeatTopic(launch, launch.player, "presence");
    bool ok = state.connected && mosquitto_publish(m, nullptr, topic.c_str(), 0, nullptr, 1, true) == MOSQ_ERR_SUCCESS;
    for (int i = 0; ok && i < 500 && state.published == 0 && !state.closed; ++i)
        ok = mosquitto_loop(m, 10, 1) == MOSQ_ERR_SUCCESS;
    ok = ok && state.published > 0;
    Disconnect(m);
    if (!ok)
        std::fprintf(stderr, "netplay: the seat's presence was not cleared\n");
    return ok ? 0 : 1;
}

// A bare client with a seat's credential. With --id-of it first reads that
// seat's presence and then claims, one after the other, each client id that
// seat's program might have (its user name followed by the presence's word,
// and its user name); else it uses its own. It sends COUNT frames of BYTES
// bytes whose header claims all of them on its seat's frame topic, stays
// SECONDS on each connection, and prints what each connection got.
int Raw(Strings args) {
    std::string idOf = Option(args, "--id-of", "");
    std::string seconds = Option(args, "--for", "3");
    std::string bytes, count;
    for (size_t i = 0; i + 2 < args.size(); ++i)
        if (args[i] == "--send") {
            bytes = args[i + 1];
            count = args[i + 2];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 3);
            break;
        }
    net::Launch launch;
    if (args.size() != 1)
        return ToolUsage("raw");
    if (!ReadLaunch(args[0], &launch))
        return 1;
    char user[64], victim[64];
    net::SeatUser(launch.game, launch.player, user, sizeof user);
    Strings ids = {user};
    int claimed = idOf.empty() ? launch.player : std::atoi(idOf.c_str());
    if (!idOf.empty()) {
        net::SeatUser(launch.game, claimed, victim, sizeof victim);
        Bare reader;
        mosquitto* m = reader.Open(launch, user, user, launch.password);
        std::string presence = SeatTopic(launch, claimed, "presence");
        if (m && reader.connected) {
            mosquitto_subscribe(m, nullptr, presence.c_str(), 1);
            for (int i = 0; i < 200 && reader.heard.empty() && !reader.closed; ++i)
                mosquitto_loop(m, 10, 1);
        }
        if (m)
            Disconnect(m);
        std::string word = reader.heard.substr(0, reader.heard.find(' '));
        ids = {victim};
        if (!word.empty())
            ids.insert(ids.begin(), std::string(victim) + "-" + word);
    }
    for (const std::string& id : ids) {
        Bare state;
        mosquitto* m = state.Open(launch, id, user, launch.password);
        if (!m)
            return 1;
        if (state.connected)
            std::printf("raw: connected, claiming the client id %s of seat %d\n", id.c_str(), claimed + 1);
        else
            std::printf("raw: refused (%d), claiming the client id %s of seat %d\n", state.connack, id.c_str(), claimed + 1);
        std::fflush(stdout);
        long size = std::atol(bytes.c_str());
        if (state.connected && size >= 5) {
            std::vector<uint8_t> frame(static_cast<size_t>(size), 'x');
            uint32_t payload = static_cast<uint32_t>(size - 5);
            for (int i = 0; i < 4; ++i)
                frame[static_cast<size_t>(i)] = static_cast<uint8_t>(payload >> (8 * i));
            frame[4] = 128;
            std::string topic = SeatTopic(launch, launch.player, "frame");
            // (a broker that refuses the packet closes the connection as it
            // comes: the library then reports the send as failed)
            int tries = std::atoi(count.c_str()), sent = 0;
            for (int i = 0; i < tries && !state.closed; ++i)
                if (mosquitto_publish(m, nullptr, topic.c_str(), static_cast<int>(size), frame.data(), 1, false) ==
                    MOSQ_ERR_SUCCESS)
                    ++sent;
            std::printf("raw: sent %d of %d frames of %ld bytes\n", sent, tries, size);
            std::fflush(stdout);
        }
        if (state.connected) {
            state.Run(m, std::atoi(seconds.c_str()) * 1000);
            std::printf(state.closed ? "raw: the broker closed the connection\n" : "raw: still connected\n");
            std::fflush(stdout);
        }
        Disconnect(m);
    }
    return 0;
}

}  // namespace netplay
