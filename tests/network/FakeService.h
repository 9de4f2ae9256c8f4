#pragma once
// A game service a test drives: the client library and the launch
// validation as tables of entry points over queues of frames, and a
// networked game whose state is one counter. The session under test binds
// them as it binds the real ones.
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "network/GameTREL.h"
#include "network/ServiceLibrary.h"
#include "os/Win.h"
#include "scene/SceneServices.h"

namespace fake {

// What the service holds; the entry points read and fill it.
struct Service {
    int status = 1;   // CheckGameConnectStatus
    int me = 1;
    int creator = 0;
    int wasRunning = 0;
    // The number of players of the running game's start (-1: those present).
    int startCount = -1;
    std::vector<int> newPlayers;
    bool present[8] = {true, true, false, false, false, false, false, false};
    std::string names[8] = {"Ann", "Ben", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
    std::deque<std::vector<uint8_t>> inbox[8];
    std::vector<std::vector<uint8_t>> sent;
    std::string option = "Hearts";
    int validation = 0;    // TNWValidate's result
    int initialize = 1;    // InitializeDLL's result
    bool quitRefusedWhileValidating = false;
    int closes = 0;
    net::ChatCallback chat = nullptr;

    // A frame from player p, as the service would deliver it.
    void Deliver(int player, int type, const std::vector<uint8_t>& payload);
    void DeliverRaw(int player, const std::vector<uint8_t>& bytes) { inbox[player].push_back(bytes); }
    // The types of the frames the session sent, in order.
    std::vector<int> SentTypes() const;
};

Service& TheService();
// Puts the fake libraries in the table (fresh state); the real ones back.
void Install();
void Uninstall();
// The client library without one entry point.
void InstallWithout(const char* entry);

// ---- the networked game -------------------------------------------------------------
constexpr int kStateSize = 20;
constexpr int kValue = 14;    // the game's whole snapshot: one counter
constexpr int kMove = 13;     // 1: add one to the counter
constexpr int kReplaced = 15; // player + 1 whose seat a computer plays

class Game : public GameTREL {
public:
    explicit Game(TREL* session) : GameTREL(session) {}
    ~Game() override = default;

    int HasGame() override { return 1; }
    int IsReadyForMessages() override { return ready; }
    int16_t GetActingPlayer() override { return static_cast<int16_t>(acting); }
    int IsMyTurn() override { return myTurn; }
    uint8_t* AllocState() override {
        auto* r = new uint8_t[kStateSize];
        std::memset(r, 0, kStateSize);
        return r;
    }
    void FreeState(uint8_t* record) override { delete[] record; }
    uint16_t StateSize() override { return kStateSize; }
    void GetCurrentState(uint8_t* record) override {
        record[12] = 255;
        record[kMove] = 0;
        record[kValue] = static_cast<uint8_t>(value);
    }
    void SetState(const uint8_t* record) override {
        ++setStates;
        value = record[kValue];
        if (record[kMove] == 1)
            ++value;
    }
    void BuildStateWithMove(const uint8_t* received, uint8_t* out) override;
    int EqualStates(const uint8_t* a, const uint8_t* b) override { return a[kValue] == b[kValue]; }
    int ApplyMove(const uint8_t* record) override {
        if (record[kMove] > 1)
            return 0;
        value += record[kMove];
        ++applied;
        return 1;
    }
    void DescribeState(const uint8_t*, char* text, int size) override { std::snprintf(text, size, "move"); }
    void PlayersRefreshed() override {}
    int InSharedTurn() override { return shared; }
    int PlayerReady(int, Message*) override { return 0; }
    int AddPlayer(int) override { return 0; }
    int RemovePlayer(int player) override {
        removed.push_back(player);
        if (nextAfterLeaver >= 0)
            acting = nextAfterLeaver;
        return keepsLeavers;
    }
    void PlayerInfo(int, Message*) override {}
    void Detach() override { detached = true; }
    bool AcceptsState(const uint8_t* record) override { return record[kValue] != 0xFF; }
    bool ShowsSeatReplaced(const uint8_t* record, int player) override { return record[kReplaced] == player + 1; }

    int value = 0;
    int ready = 1;
    int acting = 0;
    int myTurn = 0;
    int shared = 0;
    int applied = 0;
    int setStates = 0;
    int keepsLeavers = 0;
    // The player to act once a player has left (-1: unchanged).
    int nextAfterLeaver = -1;
    bool detached = false;
    std::vector<int> removed;
};

// A state record of the fake game: number, sender, counter, move.
std::vector<uint8_t> Record(int32_t number, int sender, int value, int move);

// Scene services with a clock the test moves: ticks (1/60 s) and ms.
class Clock : public scene::Services {
public:
    uint32_t TimerTicks() override { return ticks; }
    uint32_t TimeMs() override { return ms; }
    int IniInt(const char* key, int def) override {
        auto it = ini.find(key);
        return it == ini.end() ? def : it->second;
    }
    int MessageBox(const char* text, const char*, uint32_t flags) override {
        boxes.push_back(text);
        return (flags & 0x0F) == MB_YESNO ? answer : IDOK;
    }
    // Moves the clock on by ms milliseconds (and the ticks with it).
    void Advance(uint32_t by) {
        ms += by;
        ticks = ms * 3 / 50;
    }
    uint32_t ticks = 600;
    uint32_t ms = 10000;
    int answer = IDYES;
    std::map<std::string, int> ini;
    std::vector<std::string> boxes;
};

// What a session test runs on: the clock above as the scene's services,
// the fake libraries and a collector of debug lines, from construction to
// destruction.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;
    // The debug lines so far that hold the text.
    static int DebugCount(const std::string& text);
    // Forgets the debug lines so far, for the next case of a table.
    static void ClearDebug();

    Clock clock;

private:
    scene::Services* previous_ = nullptr;
};

}  // namespace fake
