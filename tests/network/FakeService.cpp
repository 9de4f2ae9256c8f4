/*
 * Stands in for the game service that a session under test talks to, with plain functions reached
 * through tables of entry points. Those functions share one heap-allocated Service: a test queues
 * frames and sets results in it, the session reads them through the entry points, and what it
 * sends is recorded there. Install must run before an entry point or TheService() is used, because
 * the Service doesn't exist until then. TestEnvironment ties this to a fixture's lifetime, adding
 * the test clock and a collector of debug lines.
 */
#include "FakeService.h"

#include <cstdio>

#include "network/TREL.h"
#include "platform/Debug.h"

namespace fake {

namespace {

// Null until the first Install. Uninstall leaves the object alive, and the next Install deletes
// it, so a reference from TheService() must not be kept across an Install.
Service* g_service = nullptr;
std::vector<std::string> g_debug;

void CollectDebug(const char* text) { g_debug.push_back(text); }

// Succeeds only with launch data that begins with the 11 bytes TNWValidate writes; null or other
// data gives 0 whatever the test set.
int32_t InitializeDLL(const uint8_t* launch, int32_t, int32_t) {
    return launch && std::memcmp(launch, "fake-launch", 11) == 0 ? TheService().initialize : 0;
}
int32_t CloseDLL() {
    ++TheService().closes;
    return 1;
}
int32_t SendTCPMessage(const void* frame, int32_t length) {
    auto* p = static_cast<const uint8_t*>(frame);
    TheService().sent.emplace_back(p, p + length);
    return 0;
}
int32_t CheckForAnyTCPMessage() {
    for (auto& q : TheService().inbox)
        if (!q.empty())
            return 0;
    return -1;
}
// Leaves the frame queued and returns its full size even when less was copied: a 25-byte frame
// peeked into 5 bytes copies 5 and returns 25.
int32_t PeekForTCPMessage(void* buffer, int32_t size, int32_t player) {
    auto& q = TheService().inbox[player];
    if (q.empty())
        return -1;
    size_t n = q.front().size() < static_cast<size_t>(size) ? q.front().size() : static_cast<size_t>(size);
    std::memcpy(buffer, q.front().data(), n);
    return static_cast<int32_t>(q.front().size());
}
// Takes the whole frame off the queue, so bytes beyond length are lost; unlike the peek, it
// returns the number copied.
int32_t RecvTCPMessage(void* buffer, int32_t length, int32_t player) {
    auto& q = TheService().inbox[player];
    if (q.empty())
        return -1;
    std::vector<uint8_t> f = q.front();
    q.pop_front();
    size_t n = f.size() < static_cast<size_t>(length) ? f.size() : static_cast<size_t>(length);
    std::memcpy(buffer, f.data(), n);
    return static_cast<int32_t>(n);
}
int32_t GetNumberOfPlayers(char*) {
    if (TheService().startCount >= 0)
        return TheService().startCount;
    int n = 0;
    for (bool p : TheService().present)
        n += p ? 1 : 0;
    return n;
}
int32_t GetMyPlayerNumber() { return TheService().me; }
int32_t GetPlayerXName(char* name, int32_t player) {
    std::snprintf(name, 64, "%s", TheService().present[player] ? TheService().names[player].c_str() : "");
    return TheService().present[player] ? 1 : 0;
}
// Status 1 reads as 2 while new players wait, and as 1 again once ActivateNewPlayerX has removed
// the last of them.
int32_t CheckGameConnectStatus() {
    Service& s = TheService();
    return s.status == 1 && !s.newPlayers.empty() ? 2 : s.status;
}
int32_t GameClose() { return 1; }
int32_t GetGameOption(const char*, char* text) {
    std::snprintf(text, 256, "%s", TheService().option.c_str());
    return 1;
}
int32_t CheckPlayerConnectStatus(int32_t player) { return TheService().present[player] ? 0 : -1; }
int32_t ActivateNewPlayerX(int32_t player) {
    auto& v = TheService().newPlayers;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == player) {
            // The erase shifts the later elements, so the loop stops here; one call removes one
            // entry, even if the player is listed twice.
            v.erase(v.begin() + static_cast<long>(i));
            break;
        }
    return 1;
}
int32_t GetNewPlayersIndex() { return TheService().newPlayers.empty() ? -1 : TheService().newPlayers.front(); }
int32_t WasGameRunning() { return TheService().wasRunning; }
int32_t SetGameState(int32_t) { return 0; }
int32_t TellMeChat(int32_t, net::ChatCallback callback, int32_t, int32_t) {
    TheService().chat = callback;
    return 1;
}
int32_t TellMeSpecial(int32_t, net::SpecialChatCallback, int32_t, int32_t) { return 1; }
int32_t UserData(void*, int32_t) { return 0; }
int32_t TellMeGame(int32_t, net::GameFilter, int32_t, int32_t) { return 1; }
int32_t GetGameCreator() { return TheService().creator; }

int32_t TNWValidate(const char*, uint8_t* out, int32_t* a, int32_t* b, const char*, const char*, intptr_t) {
    Service& s = TheService();
    // Sampled during the call, so that a test can check afterwards what was reported while
    // validation ran.
    s.quitRefusedWhileValidating = TRELValidating();
    std::memcpy(out, "fake-launch", 11);
    *a = s.me;
    *b = 0;
    return s.validation;
}

#define ENTRY(name) {#name, reinterpret_cast<void*>(&name)}
net::EntryPoint g_entries[] = {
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
    {"TellMeChatMessReceived", reinterpret_cast<void*>(&TellMeChat)},
    {"TellMeSpecialChatReceived", reinterpret_cast<void*>(&TellMeSpecial)},
    {"SaveUserGameData", reinterpret_cast<void*>(&UserData)},
    {"GetUserGameData", reinterpret_cast<void*>(&UserData)},
    {"TellMeGameAttempted", reinterpret_cast<void*>(&TellMeGame)},
    ENTRY(GetGameCreator),
};
#undef ENTRY
// Sizes g_partial for the full table, which InstallWithout copies whole when no entry has the
// given name.
constexpr int kEntries = static_cast<int>(sizeof g_entries / sizeof g_entries[0]);
net::EntryPoint g_partial[kEntries];

const net::EntryPoint kValidation[] = {{"TNWValidate", reinterpret_cast<void*>(&TNWValidate)}};
net::LinkedLibrary g_client = {"TembraNW.DLL", g_entries, kEntries, 0};
net::LinkedLibrary g_validation = {"TNWValid.DLL", kValidation, 1, 0};

}  // namespace

Service& TheService() { return *g_service; }

// Builds the frame as a 4-byte little-endian payload length, the type byte, then the payload. A
// 20-byte payload gives 20, 0, 0, 0, the type and 25 bytes in all: the length doesn't count the
// header.
void Service::Deliver(int player, int type, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> frame(5 + payload.size());
    uint32_t n = static_cast<uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i)
        frame[i] = static_cast<uint8_t>(n >> (8 * i));
    frame[4] = static_cast<uint8_t>(type);
    if (!payload.empty())
        std::memcpy(frame.data() + 5, payload.data(), payload.size());
    inbox[player].push_back(frame);
}

std::vector<int> Service::SentTypes() const {
    std::vector<int> types;
    for (const auto& f : sent)
        types.push_back(f.size() > 4 ? f[4] : -1);
    return types;
}

void Install() {
    delete g_service;
    g_service = new Service;
    // Set anew because an earlier InstallWithout may have left g_client pointing at the shortened
    // table.
    g_client = {"TembraNW.DLL", g_entries, kEntries, 0};
    g_validation = {"TNWValid.DLL", kValidation, 1, 0};
    net::RegisterLinkedLibrary(&g_client);
    net::RegisterLinkedLibrary(&g_validation);
}

void InstallWithout(const char* entry) {
    Install();
    int n = 0;
    for (const net::EntryPoint& e : g_entries)
        if (std::strcmp(e.name, entry) != 0)
            g_partial[n++] = e;
    g_client = {"TembraNW.DLL", g_partial, n, 0};
}

void Uninstall() {
    net::RegisterLinkedLibrary(net::ServiceClientLibrary());
    net::RegisterLinkedLibrary(net::LaunchValidationLibrary());
}

void Game::BuildStateWithMove(const uint8_t* received, uint8_t* out) {
    // The fill comes first, so that it can't overwrite the move byte copied from the received
    // record.
    session_->FillNextStateRecord(out);
    out[kMove] = received[kMove];
}

// Record(2, 0, 1, 1) starts with 2, 0, 0, 0 and holds the counter before the move: Game::SetState
// reads 1, adds the move and ends at 2.
std::vector<uint8_t> Record(int32_t number, int sender, int value, int move) {
    std::vector<uint8_t> r(kStateSize, 0);
    for (int i = 0; i < 4; ++i)
        r[i] = static_cast<uint8_t>(static_cast<uint32_t>(number) >> (8 * i));
    r[4] = static_cast<uint8_t>(sender);
    r[12] = 255;
    r[kMove] = static_cast<uint8_t>(move);
    r[kValue] = static_cast<uint8_t>(value);
    return r;
}

TestEnvironment::TestEnvironment() {
    previous_ = scene::InstallServices(&clock);
    Install();
    g_debug.clear();
    SetDebugSink(CollectDebug);
}

TestEnvironment::~TestEnvironment() {
    // The sink goes first, so nothing is collected during the teardown; the previous services must
    // be back before the clock member is destroyed.
    SetDebugSink(nullptr);
    Uninstall();
    scene::InstallServices(previous_);
}

void TestEnvironment::ClearDebug() { g_debug.clear(); }

// Counts lines that contain the text, so a line holding it twice counts once.
int TestEnvironment::DebugCount(const std::string& text) {
    int n = 0;
    for (const std::string& d : g_debug)
        n += d.find(text) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace fake
