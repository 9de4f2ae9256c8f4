// The game service's client library stand-in ("TembraNW.DLL"), speaking to
// an MQTT broker with libmosquitto. Every game has a topic tree "zc/GAME/";
// seat N logs in as user "GAME-N" and may publish only under its own
// "zc/GAME/p/N/" (the broker's access rules), so the sender of everything
// received is the seat of the topic it came on:
//
//   zc/GAME/p/N/presence  retained "NONCE NAME" while connected; the will
//                         clears it when the connection breaks
//   zc/GAME/p/N/frame     one message frame a payload (shorter ones are
//                         echoes a program sends itself through the broker)
//   zc/GAME/p/N/admin     ejections (only the creator may publish there)
//   zc/GAME/p/N/chat      the service's chat lines said by the player (only
//                         the service's own account writes there)
//   zc/GAME/info          retained "status=running;game=...;seats=N;
//                         creator=0;players=NONCE,..." written by the
//                         creator once every seat is there
//   zc/GAME/probe/N       the echo of a look at seat N by its probe account
//                         (network/LaunchCheck.h)
//
// A program's client id is its seat's user name, the only one the broker
// lets that user have, so nobody can end another seat's connection by
// claiming its id. A second program of a seat would end the first's: it
// looks first, with the seat's probe account, whether another program holds
// the seat's presence, and then stays away. The presence's NONCE is a
// random word of the program's own (it tells a program that came back from
// the one that left), never the client id.
//
// libmosquitto's own thread keeps the connection; what it receives waits in
// queues under one lock until the session polls from the main thread.
#include <mosquitto.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "network/Frame.h"
#include "network/Launch.h"
#include "network/LaunchCheck.h"
#include "network/ServiceLibrary.h"
#include "network/ServiceTopics.h"
#include "platform/Debug.h"

namespace {

constexpr int kPlayers = 8;
constexpr int kMaxFrame = 1024;
constexpr int kMaxQueued = 1024;
constexpr int kMaxChats = 64;
constexpr int kKeepAlive = 30;
constexpr int kConnectWaitMs = 8000;
// A seat whose presence a program that ended has left behind is free once
// the broker has sent that program's will.
constexpr int kSeatTakenWaitMs = 2000;
constexpr int kCreator = 0;
constexpr char kConnectionLost[] = "The connection to the network game was lost.";

struct Peer {
    bool present = false;
    std::string nonce;
    std::string name;
    std::deque<std::vector<uint8_t>> frames;
    // The presence was cleared; that counts as a departure once an echo has
    // come back through the broker since (see Client::echo).
    bool goneUnconfirmed = false;
    // Frames lost to a full queue since the last poll.
    int lost = 0;
};

struct Client {
    std::mutex lock;
    mosquitto* mosq = nullptr;
    net::Launch launch;
    std::string root;     // "zc/GAME/"
    std::string nonce;
    bool connected = false;
    bool subscribed = false;
    bool lost = false;
    bool closed = false;
    bool running = false;
    bool joinedRunning = false;
    int creator = -1;
    int startCount = 0;
    std::vector<std::string> startNonces;
    std::string option;
    Peer peers[kPlayers];
    std::deque<int> joins;
    std::deque<std::pair<int, std::string>> chats;
    net::ChatCallback chatCallback = nullptr;
    net::GameFilter filter = nullptr;
    bool refused = false;
    // This program's presence has come back from the broker; after that,
    // another presence (or none) on its seat means the seat is not its own
    // any more.
    bool ownPresenceSeen = false;
    bool seatLost = false;
    // A broker that stops sends every will, this program's own too, before
    // the connection ends: a cleared presence counts only once a short frame
    // this program sends itself after it (the echo) comes back, which shows
    // that the broker still passes messages on.
    std::string echo;
    bool ownCleared = false;
    // Publishes the broker has not acknowledged yet: a closing program
    // waits for them, so that its last move is not lost.
    std::atomic<int> unacked{0};
    // What the first connection saw, for the reason when it fails.
    net::ConnectTrace trace;
};

Client* g = nullptr;
bool g_libraryReady = false;
// Why the last connection was refused, for GetConnectionProblem.
std::string g_refusal;

std::string Topic(const char* tail) { return g->root + tail; }

std::string SeatTopic(int player, const char* what) {
    return g->root + "p/" + std::to_string(player) + "/" + what;
}

bool InStart(const std::string& nonce) {
    for (const std::string& n : g->startNonces)
        if (n == nonce)
            return true;
    return false;
}

// A reason as the program's box shows it: a file by its name alone (the
// box has room for a few lines).
std::string BoxText(std::string reason, const net::Launch& launch) {
    std::string path = launch.caFile;
    size_t slash = path.rfind('/');
    size_t at = path.empty() || slash == std::string::npos ? std::string::npos : reason.find(path);
    if (at != std::string::npos)
        reason.replace(at, path.size(), path.substr(slash + 1));
    return reason;
}

// Under the lock: the game is running now.
void TakeInfo(const std::string& text) {
    net::GameInfo info = net::ParseGameInfo(text);
    if (!info.running || g->running)
        return;
    g->option = info.game;
    g->creator = info.creator;
    g->startNonces = info.players;
    g->startCount = static_cast<int>(g->startNonces.size());
    g->joinedRunning = !InStart(g->nonce);
    g->running = true;
}

// Every message goes out at QoS 1 and is counted until the broker has it.
bool Publish(mosquitto* mosq, const std::string& topic, int length, const void* data, bool retain) {
    ++g->unacked;
    if (mosquitto_publish(mosq, nullptr, topic.c_str(), length, data, 1, retain) == MOSQ_ERR_SUCCESS)
        return true;
    --g->unacked;
    return false;
}

void OnPublish(mosquitto*, void*, int) { --g->unacked; }

void OnConnect(mosquitto* mosq, void*, int rc) {
    if (rc != 0) {
        std::lock_guard<std::mutex> hold(g->lock);
        g->trace.connack = rc;
        g->lost = true;
        return;
    }
    std::string all = Topic("#");
    mosquitto_subscribe(mosq, nullptr, all.c_str(), 1);
    std::string presence = SeatTopic(g->launch.player, "presence");
    std::string text = g->nonce + " " + g->launch.name;
    Publish(mosq, presence, static_cast<int>(text.size()), text.data(), true);
    std::lock_guard<std::mutex> hold(g->lock);
    g->connected = true;
}

void OnSubscribe(mosquitto*, void*, int, int, const int*) {
    std::lock_guard<std::mutex> hold(g->lock);
    g->subscribed = true;
}

void OnDisconnect(mosquitto* mosq, void*, int rc) {
    {
        std::lock_guard<std::mutex> hold(g->lock);
        if (!g->connected && g->trace.connack < 0)
            g->trace.closed = true;
        g->connected = false;
        if (rc != 0)
            g->lost = true;
    }
    // A broken connection ends the game for this machine: no reconnection.
    if (rc != 0)
        mosquitto_disconnect(mosq);
}

// A connection that fails in the library's own thread (a refused TLS
// handshake, say) ends the attempt at once.
void OnLog(mosquitto*, void*, int level, const char* text) {
    if (level != MOSQ_LOG_ERR || !text)
        return;
    std::lock_guard<std::mutex> hold(g->lock);
    net::TraceLog(&g->trace, level, text);
    if (!g->connected)
        g->lost = true;
}

// Under the lock: the echo sent on this program's own frame topic.
void SendEcho(mosquitto* mosq) {
    Publish(mosq, SeatTopic(g->launch.player, "frame"), static_cast<int>(g->echo.size()), g->echo.data(), false);
}

void OnMessage(mosquitto* mosq, void*, const mosquitto_message* m) {
    if (!m || !m->topic)
        return;
    const auto* bytes = static_cast<const uint8_t*>(m->payload);
    int length = m->payloadlen;
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length > 0 && bytes ? length : 0));
    int player = -1;
    std::string what;
    std::lock_guard<std::mutex> hold(g->lock);
    net::TopicKind kind = net::ClassifyTopic(g->root, m->topic, &player, &what);
    if (kind == net::TopicKind::Info) {
        TakeInfo(text);
        return;
    }
    if (kind != net::TopicKind::Seat)
        return;
    Peer& peer = g->peers[player];
    if (what == "presence") {
        if (player == g->launch.player) {
            if (text == g->nonce + " " + g->launch.name) {
                g->ownPresenceSeen = true;
                g->ownCleared = false;
            } else if (g->ownPresenceSeen && !text.empty()) {
                g->seatLost = true;
            } else if (g->ownPresenceSeen && !g->ownCleared) {
                g->ownCleared = true;
                SendEcho(mosq);
            }
        }
        std::string nonce, name;
        if (!net::ParsePresence(text, &nonce, &name)) {
            if (peer.present && player != g->launch.player) {
                peer.goneUnconfirmed = true;
                SendEcho(mosq);
            }
            peer.present = false;
            peer.nonce.clear();
            return;
        }
        peer.goneUnconfirmed = false;
        bool fresh = !peer.present || peer.nonce != nonce;
        peer.present = true;
        peer.nonce = nonce;
        peer.name = name;
        bool queued = false;
        for (int j : g->joins)
            queued = queued || j == player;
        if (g->running && fresh && !queued && player != g->launch.player && !InStart(nonce))
            g->joins.push_back(player);
        return;
    }
    // A frame, ejection or chat line a seat left on the broker is old news.
    if (m->retain && (what == "frame" || what == "admin" || what == "chat"))
        return;
    // The service's chat lines said by a player, this one's own included.
    if (what == "chat") {
        if (!text.empty() && g->chats.size() < kMaxChats)
            g->chats.emplace_back(player, text);
        return;
    }
    if (player == g->launch.player) {
        if (what == "frame" && text == g->echo) {
            for (Peer& p : g->peers)
                p.goneUnconfirmed = false;
            if (g->ownCleared)
                g->seatLost = true;
        }
        return;
    }
    if (what == "frame" || what == "admin") {
        if (length < 5 || length > kMaxFrame)
            return;
        // The admin topic carries ejections, and only the creator's.
        if (what == "admin" && (bytes[4] != 135 || player != g->creator))
            return;
        if (what == "frame" && bytes[4] == 135)
            return;
        // A peer's full queue makes room by losing its oldest expendable
        // frame, else its oldest answer to a reminder; with none (or when
        // the new frame goes first), the new frame is lost.
        if (peer.frames.size() >= kMaxQueued) {
            ++peer.lost;
            auto old = peer.frames.end();
            for (auto f = peer.frames.begin(); f != peer.frames.end(); ++f) {
                int order = net::LossOrder((*f)[4]);
                if (order >= 0 && (old == peer.frames.end() || order < net::LossOrder((*old)[4])))
                    old = f;
            }
            int order = net::LossOrder(bytes[4]);
            if (old == peer.frames.end() || (order >= 0 && order < net::LossOrder((*old)[4])))
                return;
            peer.frames.erase(old);
        }
        peer.frames.emplace_back(bytes, bytes + length);
    }
}

// ---- the entry points -------------------------------------------------------------

int32_t InitializeDLL(const uint8_t* launch20, int32_t a, int32_t b) {
    (void)a;
    (void)b;
    if (g)
        return 0;
    net::Launch launch;
    if (!launch20 || !net::TakeValidatedLaunch(launch20, &launch))
        return 0;
    if (!g_libraryReady) {
        mosquitto_lib_init();
        g_libraryReady = true;
    }
    g = new Client;
    g->launch = launch;
    g->root = std::string("zc/") + launch.game + "/";
    char nonce[13];
    if (!net::RandomToken(nonce, 12))
        std::snprintf(nonce, sizeof nonce, "n%lu", static_cast<unsigned long>(std::time(nullptr)));
    g->nonce = nonce;
    // Shorter than any frame: the others drop it.
    g->echo = g->nonce.substr(0, 4);
    g_refusal.clear();
    // The first look, with the seat's probe account, also tells why the
    // broker can't be reached with this launch.
    net::SeatCheck look = net::CheckSeat(launch, kConnectWaitMs, kSeatTakenWaitMs);
    if (look.look != net::SeatLook::Free) {
        DebugPrintf("TembraNW: seat %d: %s\n", launch.player, look.reason.c_str());
        std::memset(launch.password, 0, sizeof launch.password);
        std::memset(g->launch.password, 0, sizeof g->launch.password);
        g_refusal = BoxText(look.reason, launch);
        delete g;
        g = nullptr;
        return 0;
    }
    char user[64];
    net::SeatUser(launch.game, launch.player, user, sizeof user);
    g->mosq = mosquitto_new(user, true, nullptr);
    bool ok = g->mosq != nullptr;
    std::string why;
    if (ok) {
        mosquitto_connect_callback_set(g->mosq, OnConnect);
        mosquitto_disconnect_callback_set(g->mosq, OnDisconnect);
        mosquitto_subscribe_callback_set(g->mosq, OnSubscribe);
        mosquitto_message_callback_set(g->mosq, OnMessage);
        mosquitto_publish_callback_set(g->mosq, OnPublish);
        mosquitto_log_callback_set(g->mosq, OnLog);
        ok = net::ConfigureConnection(g->mosq, launch, user, &why);
        std::string presence = SeatTopic(launch.player, "presence");
        ok = ok && mosquitto_will_set(g->mosq, presence.c_str(), 0, nullptr, 1, true) == MOSQ_ERR_SUCCESS;
    }
    std::memset(launch.password, 0, sizeof launch.password);
    std::memset(g->launch.password, 0, sizeof g->launch.password);
    if (ok) {
        errno = 0;
        g->trace.connectResult = net::ConnectLimited(g->mosq, g->launch.host, g->launch.port, kKeepAlive);
        g->trace.connectErrno = errno;
        ok = g->trace.connectResult == MOSQ_ERR_SUCCESS;
    }
    ok = ok && mosquitto_loop_start(g->mosq) == MOSQ_ERR_SUCCESS;
    auto start = std::chrono::steady_clock::now();
    while (ok) {
        {
            std::lock_guard<std::mutex> hold(g->lock);
            if (g->lost)
                ok = false;
            else if (g->connected && g->subscribed)
                break;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(kConnectWaitMs)) {
            std::lock_guard<std::mutex> hold(g->lock);
            g->trace.timedOut = true;
            ok = false;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (!ok) {
        if (g->mosq) {
            mosquitto_disconnect(g->mosq);
            mosquitto_loop_stop(g->mosq, true);
            mosquitto_destroy(g->mosq);
        }
        g_refusal = BoxText(why.empty() ? net::DescribeFailure(g->trace, g->launch) : why, g->launch);
        DebugPrintf("TembraNW: %s\n", g_refusal.c_str());
        delete g;
        g = nullptr;
        return 0;
    }
    return 1;
}

void ClearPresence() { Publish(g->mosq, SeatTopic(g->launch.player, "presence"), 0, nullptr, true); }

int32_t CloseDLL() {
    if (!g)
        return 0;
    bool clear;
    {
        std::lock_guard<std::mutex> hold(g->lock);
        clear = g->connected && !g->closed;
    }
    if (clear)
        ClearPresence();
    // The last moves and the cleared presence reach the broker before the
    // connection ends.
    for (int i = 0; i < 400 && g->unacked > 0; ++i) {
        {
            std::lock_guard<std::mutex> hold(g->lock);
            if (!g->connected)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    mosquitto_disconnect(g->mosq);
    // The goodbye reaches the broker before the connection closes.
    for (int i = 0; i < 100; ++i) {
        {
            std::lock_guard<std::mutex> hold(g->lock);
            if (!g->connected)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    mosquitto_loop_stop(g->mosq, false);
    mosquitto_destroy(g->mosq);
    delete g;
    g = nullptr;
    return 1;
}

int32_t SendTCPMessage(const void* frame, int32_t length) {
    if (!g || !frame || length < 5 || length > kMaxFrame)
        return -1;
    int type = static_cast<const uint8_t*>(frame)[4];
    return Publish(g->mosq, SeatTopic(g->launch.player, type == 135 ? "admin" : "frame"), length, frame, false) ? 0
                                                                                                              : -1;
}

int32_t CheckForAnyTCPMessage() {
    if (!g)
        return -1;
    std::deque<std::pair<int, std::string>> chats;
    net::ChatCallback callback;
    bool any = false;
    int lost[kPlayers] = {};
    {
        std::lock_guard<std::mutex> hold(g->lock);
        chats.swap(g->chats);
        callback = g->chatCallback;
        for (int i = 0; i < kPlayers; ++i) {
            Peer& p = g->peers[i];
            any = any || !p.frames.empty();
            lost[i] = p.lost;
            p.lost = 0;
        }
    }
    for (int i = 0; i < kPlayers; ++i)
        if (lost[i])
            DebugPrintf("TembraNW: %d frames of player %d lost: its queue was full\n", lost[i], i);
    // The chat callback runs here, on the thread that polls.
    if (callback)
        for (const auto& c : chats)
            callback(c.second.c_str(), c.first);
    return any ? 0 : -1;
}

int32_t PeekForTCPMessage(void* buffer, int32_t size, int32_t player) {
    if (!g || !buffer || player < 0 || player >= kPlayers)
        return -2;
    std::lock_guard<std::mutex> hold(g->lock);
    const auto& frames = g->peers[player].frames;
    if (frames.empty())
        return -1;
    const std::vector<uint8_t>& f = frames.front();
    size_t n = f.size() < static_cast<size_t>(size > 0 ? size : 0) ? f.size() : static_cast<size_t>(size > 0 ? size : 0);
    std::memcpy(buffer, f.data(), n);
    return static_cast<int32_t>(f.size());
}

int32_t RecvTCPMessage(void* buffer, int32_t length, int32_t player) {
    if (!g || !buffer || player < 0 || player >= kPlayers)
        return -2;
    std::lock_guard<std::mutex> hold(g->lock);
    auto& frames = g->peers[player].frames;
    if (frames.empty())
        return -1;
    std::vector<uint8_t> f = std::move(frames.front());
    frames.pop_front();
    size_t n = f.size() < static_cast<size_t>(length > 0 ? length : 0) ? f.size() : static_cast<size_t>(length > 0 ? length : 0);
    std::memcpy(buffer, f.data(), n);
    return static_cast<int32_t>(n);
}

int32_t GetNumberOfPlayers(char* buffer256) {
    if (buffer256)
        buffer256[0] = 0;
    if (!g)
        return 0;
    std::lock_guard<std::mutex> hold(g->lock);
    if (g->running)
        return g->startCount;
    int n = 0;
    for (const Peer& p : g->peers)
        n += p.present ? 1 : 0;
    return n;
}

int32_t GetMyPlayerNumber() { return g ? g->launch.player : 0; }

int32_t GetPlayerXName(char* name64, int32_t player) {
    if (!name64)
        return 0;
    name64[0] = 0;
    if (!g || player < 0 || player >= kPlayers)
        return 0;
    std::lock_guard<std::mutex> hold(g->lock);
    const Peer& p = g->peers[player];
    if (!p.present)
        return 0;
    std::snprintf(name64, 64, "%s", p.name.c_str());
    return 1;
}

// The creator starts the game once every seat is there.
void StartIfComplete() {
    if (g->launch.player != kCreator || !g->launch.option[0] || g->running || !g->connected)
        return;
    int seats = g->launch.seats;
    std::string players;
    for (int i = 0; i < seats && i < kPlayers; ++i) {
        if (!g->peers[i].present)
            return;
        players += (i ? "," : "") + g->peers[i].nonce;
    }
    char info[512];
    std::snprintf(info, sizeof info, "status=running;game=%s;seats=%d;creator=%d;players=%s", g->launch.option, seats,
                  kCreator, players.c_str());
    Publish(g->mosq, Topic("info"), static_cast<int>(std::strlen(info)), info, true);
    TakeInfo(info);
}

int32_t CheckGameConnectStatus() {
    if (!g)
        return -1;
    std::lock_guard<std::mutex> hold(g->lock);
    if (g->lost || g->closed || g->refused)
        return -1;
    StartIfComplete();
    if (!g->running)
        return 0;
    if (g->filter && !g->filter(g->option.c_str())) {
        g->refused = true;
        return -1;
    }
    return g->joins.empty() ? 1 : 2;
}

int32_t GameClose() {
    if (!g)
        return 0;
    ClearPresence();
    std::lock_guard<std::mutex> hold(g->lock);
    g->closed = true;
    return 1;
}

int32_t GetGameOption(const char* name, char* text256) {
    if (!text256)
        return 0;
    text256[0] = 0;
    if (!g || !name || std::strcmp(name, "game") != 0)
        return 0;
    std::lock_guard<std::mutex> hold(g->lock);
    std::snprintf(text256, 256, "%s", g->option.c_str());
    return g->option.empty() ? 0 : 1;
}

// This program's own seat is connected until the broker shows another
// presence (or none) there; another's departure counts once the echo after
// it is back.
int32_t CheckPlayerConnectStatus(int32_t player) {
    if (!g || player < 0 || player >= kPlayers)
        return -2;
    std::lock_guard<std::mutex> hold(g->lock);
    if (player == g->launch.player)
        return g->seatLost ? -1 : 0;
    const Peer& p = g->peers[player];
    return p.present || p.goneUnconfirmed ? 0 : -1;
}

int32_t ActivateNewPlayerX(int32_t player) {
    if (!g)
        return 0;
    std::lock_guard<std::mutex> hold(g->lock);
    for (auto it = g->joins.begin(); it != g->joins.end(); ++it)
        if (*it == player) {
            g->joins.erase(it);
            break;
        }
    return 1;
}

int32_t GetNewPlayersIndex() {
    if (!g)
        return -1;
    std::lock_guard<std::mutex> hold(g->lock);
    return g->joins.empty() ? -1 : g->joins.front();
}

int32_t WasGameRunning() {
    if (!g)
        return 0;
    std::lock_guard<std::mutex> hold(g->lock);
    return g->running && g->joinedRunning ? 1 : 0;
}

int32_t SetGameState(int32_t) { return 0; }

int32_t TellMeChatMessReceived(int32_t on, net::ChatCallback callback, int32_t, int32_t) {
    if (!g)
        return 0;
    std::lock_guard<std::mutex> hold(g->lock);
    g->chatCallback = on ? callback : nullptr;
    return 1;
}

int32_t TellMeSpecialChatReceived(int32_t, net::SpecialChatCallback, int32_t, int32_t) { return 1; }

int32_t UserGameData(void*, int32_t) { return 0; }

int32_t TellMeGameAttempted(int32_t on, net::GameFilter filter, int32_t, int32_t) {
    if (!g)
        return 0;
    std::lock_guard<std::mutex> hold(g->lock);
    g->filter = on ? filter : nullptr;
    return 1;
}

int32_t GetConnectionProblem(char* text, int32_t size) {
    if (!text || size <= 0)
        return 0;
    const char* problem = g_refusal.empty() ? nullptr : g_refusal.c_str();
    if (g) {
        std::lock_guard<std::mutex> hold(g->lock);
        problem = g->lost && !g->closed ? kConnectionLost : nullptr;
    }
    if (!problem)
        return 0;
    std::snprintf(text, static_cast<size_t>(size), "%s", problem);
    return 1;
}

int32_t GetGameCreator() {
    if (!g)
        return -1;
    std::lock_guard<std::mutex> hold(g->lock);
    return g->creator;
}

#define ENTRY(name) {#name, reinterpret_cast<void*>(&name)}
const net::EntryPoint kEntries[] = {
    ENTRY(InitializeDLL),
    ENTRY(CloseDLL),
    ENTRY(SendTCPMessage),
    ENTRY(CheckForAnyTCPMessage),
    ENTRY(PeekForTCPMessage),
    ENTRY(RecvTCPMessage),
    ENTRY(GetNumberOfPlayers),
    ENTRY(GetMyPlayerNumber),
    ENTRY(GetPlayerXName),
    ENTRY(CheckGameConnectStatus),
    ENTRY(GameClose),
    ENTRY(GetGameOption),
    ENTRY(CheckPlayerConnectStatus),
    ENTRY(ActivateNewPlayerX),
    ENTRY(GetNewPlayersIndex),
    ENTRY(WasGameRunning),
    ENTRY(SetGameState),
    ENTRY(TellMeChatMessReceived),
    ENTRY(TellMeSpecialChatReceived),
    {"SaveUserGameData", reinterpret_cast<void*>(&UserGameData)},
    {"GetUserGameData", reinterpret_cast<void*>(&UserGameData)},
    ENTRY(TellMeGameAttempted),
    ENTRY(GetGameCreator),
    ENTRY(GetConnectionProblem),
};
#undef ENTRY

const net::LinkedLibrary kLibrary = {"TembraNW.DLL", kEntries, static_cast<int>(sizeof kEntries / sizeof kEntries[0]),
                                     0};

}  // namespace

const net::LinkedLibrary* net::ServiceClientLibrary() { return &kLibrary; }
