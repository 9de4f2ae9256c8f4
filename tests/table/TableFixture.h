#pragma once
// A Game on fake services with a card-table room of the test's making, the
// application's draws scripted, and the ten characters' records, faces and
// lines built in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "platform/Debug.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardRoom.h"
#include "table/Character.h"
#include "table/Speech.h"

// Draws below n come from the script (each must lie below its n), then 0
// (or, when cycling, 0, 1, 2... modulo n); every bound asked for is noted.
class ScriptedServices : public FakeServices {
public:
    std::deque<int> draws;
    std::vector<int> bounds;
    bool cycling = false;
    int counter = 0;
    int RandomBelow(int n) override {
        bounds.push_back(n);
        if (draws.empty())
            return cycling ? counter++ % n : 0;
        int v = draws.front();
        draws.pop_front();
        return v < n ? v : n - 1;
    }
};

// A table room whose idle and busy answers the test sets.
class TestTable : public BoardRoom {
public:
    int canIdle = 0;
    std::vector<BoardCharacter*> busy;
    std::vector<BoardCharacter*> owned;
    ~TestTable() override {
        for (BoardCharacter* c : owned)
            delete c;
    }
    int CanIdleChatter() override { return canIdle; }
    int IsCharacterBusy(BoardCharacter* c) override {
        for (BoardCharacter* b : busy)
            if (b == c)
                return 1;
        return 0;
    }
    BoardCharacter* Sit(int x, int y, int kind, int flags = 0) {
        auto* c = new BoardCharacter(x, y, 0, kind, flags, 1, nullptr);
        owned.push_back(c);
        return c;
    }
};

// The bytes of a character record.
struct RecordSpec {
    int face = 0, mouth = 0, mouthX = 0, mouthY = 0;
    int syncBase = 0;
    int blinkGroup = 0, blinkView = 0;
    int habits = 0;
    std::vector<int> habitViews, habitGroups;
    std::string name;
};

inline void Put32(std::vector<uint8_t>& b, size_t at, int v) {
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

inline std::vector<uint8_t> RecordBytes(const RecordSpec& s) {
    std::vector<uint8_t> b(341 + s.name.size(), 0);
    for (int set = 0; set < 3; ++set) {
        Put32(b, static_cast<size_t>(16 * set), s.face + set);
        Put32(b, static_cast<size_t>(16 * set + 4), s.mouth + set);
        Put32(b, static_cast<size_t>(16 * set + 8), s.mouthX);
        Put32(b, static_cast<size_t>(16 * set + 12), s.mouthY);
    }
    Put32(b, 48, s.syncBase);
    Put32(b, 68, s.blinkGroup);
    for (int set = 0; set < 3; ++set)
        Put32(b, static_cast<size_t>(72 + 4 * set), s.blinkView);
    Put32(b, 96, s.habits);
    for (size_t i = 0; i < s.habitViews.size(); ++i) {
        Put32(b, 100 + 4 * i, s.habitViews[i]);
        Put32(b, 180 + 4 * i, s.habitViews[i]);
    }
    for (size_t i = 0; i < s.habitGroups.size(); ++i)
        Put32(b, 260 + 4 * i, s.habitGroups[i]);
    b[340] = static_cast<uint8_t>(s.name.size());
    std::memcpy(b.data() + 341, s.name.data(), s.name.size());
    return b;
}

// SYNC data: one entry per line, each one mouth frame of the given ticks.
inline std::vector<uint8_t> SyncBytes(const std::vector<int>& lineTicks, int sound = 5000) {
    std::vector<uint8_t> b;
    auto put16 = [&](int v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    put16(static_cast<int>(lineTicks.size()));
    for (int ticks : lineTicks) {
        put16(sound);
        put16(0);
        put16(1);
        put16(1);
        put16(ticks);
    }
    return b;
}

// The ten characters' records (their lines at syncBase) with their face
// and mouth pictures, and the name plates, as a table room needs them.
inline void AddTableCharacters(FakeServices& fake, int syncBase, int mouthCels = 3, int plateHeight = 27) {
    for (int k = 0; k < 10; ++k) {
        RecordSpec spec;
        spec.face = 6000 + 10 * k;
        spec.mouth = 6100 + 10 * k;
        spec.mouthX = 30;
        spec.mouthY = 50;
        spec.syncBase = syncBase;
        spec.name = "Char" + std::to_string(k);
        fake.AddData(5, k + 1, RecordBytes(spec));
        for (int set = 0; set < 3; ++set) {
            fake.AddSprite(spec.face + set, {{Cel(100, 84)}});
            fake.AddSprite(spec.mouth + set, {std::vector<FakeCel>(static_cast<size_t>(mouthCels), Cel(40, 20))});
        }
    }
    for (int pic : {25201, 25202, 25211, 27657, 25203, 1428, 2385, 1038})
        fake.AddSprite(pic, {{Cel(98, plateHeight)}});
}

class TableTest : public ::testing::Test {
public:
    static constexpr int kRoom = 2;
    static constexpr int kSyncBase = 10000;

    static std::vector<std::string>& Debug() {
        static std::vector<std::string> lines;
        return lines;
    }
    static std::function<kelRoom*()>& Maker() {
        static std::function<kelRoom*()> maker;
        return maker;
    }

protected:
    void SetUp() override {
        Debug().clear();
        SetDebugSink([](const char* text) { Debug().push_back(text); });
        Maker() = [] { return new TestTable; };
        RegisterGameRoom(kRoom, [] { return Maker()(); });
        AddTableCharacters(fake, kSyncBase);
        fake.AddSprite(BoardRoom::kTurnMarker, {{Cel(16, 16)}});
        fake.ini["Room"] = roomNumber;
        game = new Game;
        Pass();
        if (roomNumber == kRoom) {
            ASSERT_NE(Table(), nullptr);
        }
    }
    void TearDown() override {
        delete game;
        SetDebugSink(nullptr);
        RegisterGameRoom(kRoom, nullptr);
    }

    void AddRecord(int kind, const RecordSpec& spec) { fake.AddData(5, kind + 1, RecordBytes(spec)); }
    // Lines of a situation for every character (their common sync base).
    void AddLines(int situation, const std::vector<int>& lineTicks) {
        fake.AddData(3, kSyncBase + speech::GroupOffset(situation), SyncBytes(lineTicks));
    }

    void Pass() {
        ++fake.ticks;
        fake.ms += 17;
        game->Update();
    }
    void Passes(int n) {
        for (int i = 0; i < n; ++i)
            Pass();
    }
    TestTable* Table() { return dynamic_cast<TestTable*>(game->GetRoom()); }
    int CountDebug(const std::string& text) const {
        int n = 0;
        for (const std::string& s : Debug())
            n += s == text ? 1 : 0;
        return n;
    }

    int roomNumber = kRoom;
    ScriptedServices fake;
    Game* game = nullptr;
};
