/*
 * Tests the rail cycler, which plays queued entries of a sync track: a sound, cels with their tick
 * counts, and a rest cel to end on. MakeSync builds tracks as bytes, the fake serves them as
 * resources, and Play returns the mouth's cel after each pass, so a whole timeline compares as one
 * vector. The caller script's entry count shows the cues. Further tests cover kelSound without a
 * cycler and the parser's handling of damaged tracks.
 */
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/Debug.h"
#include "scene/kelFeature.h"
#include "scene/kelRailCycle.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"

namespace {
std::string g_log;
void Capture(const char* text) { g_log += text; }

struct SyncEntry {
    // 65535 means none: no sound to play, or no rest cel of its own, in which case the earlier
    // entry's rest cel stays in force.
    int sound, rest;
    std::vector<std::pair<int, int>> frames;  // cel, ticks
};

// Writes 16-bit values, low byte first, so 5001 becomes 0x89, 0x13. The entry count comes first,
// then per entry the sound, rest cel, frame count and the cel and tick pairs: 6 bytes plus 4 for a
// frame.
std::vector<uint8_t> MakeSync(const std::vector<SyncEntry>& entries) {
    std::vector<uint8_t> b;
    auto put = [&](int v) {
        b.push_back(static_cast<uint8_t>(v & 255));
        b.push_back(static_cast<uint8_t>((v >> 8) & 255));
    };
    put(static_cast<int>(entries.size()));
    for (const auto& e : entries) {
        put(e.sound);
        put(e.rest);
        put(static_cast<int>(e.frames.size()));
        for (auto [cel, ticks] : e.frames) {
            put(cel);
            put(ticks);
        }
    }
    return b;
}

// Sets no timer, so once it has started, a rise in entered means a cue.
class Counter : public kelScript {
public:
    int entered = 0;
    void SetState(int state) override {
        kelScript::SetState(state);
        ++entered;
    }
};
}  // namespace

class RailTest : public SceneTest {
protected:
    void SetUp() override {
        g_log.clear();
        SetDebugSink(Capture);
        SceneTest::SetUp();
        fake.AddSprite(800, {{Cel(10, 10), Cel(10, 10), Cel(10, 10), Cel(10, 10), Cel(10, 10)}});
        mouth = new kelProp;
        mouth->SetView(800);
        mouth->Init();
        caller = new Counter;
        game->SetScript(caller);
        // Lets the script start before base is taken; otherwise its first state would pass for a
        // cue.
        Pass();
        base = caller->entered;
        sound = new kelSound;
        rail = new kelRailCycle(caller);
        mouth->SetCycler(rail);
        rail->SetSound(sound);
    }
    void TearDown() override {
        // The cycler was given a pointer to the sound, so the scene goes before the sound is
        // deleted.
        SceneTest::TearDown();
        delete sound;
        SetDebugSink(nullptr);
    }
    // Cels after each pass until the cycler has gone (at most n passes).
    std::vector<int> Play(int n) {
        std::vector<int> cels;
        // The pass that ends the cycler still adds its cel, so a finished line closes with the
        // rest cel.
        for (int i = 0; i < n && mouth->GetCycler(); ++i) {
            Pass();
            cels.push_back(mouth->GetCel());
        }
        return cels;
    }
    kelProp* mouth = nullptr;
    Counter* caller = nullptr;
    kelSound* sound = nullptr;
    kelRailCycle* rail = nullptr;
    int base = 0;
};

TEST_F(RailTest, FramesShowForTheirTicksThenRestAndCue) {
    fake.AddData(3, 61, MakeSync({{5001, 0, {{3, 5}, {1, 2}}}}));
    rail->QueueSync(61, 0);
    EXPECT_NE(g_log.find("Loading sync 61\n"), std::string::npos);
    // Cel 3 for five ticks, cel 1 for two, then rest cel 0: eight passes.
    EXPECT_EQ(Play(20), (std::vector<int>{3, 3, 3, 3, 3, 1, 1, 0}));
    EXPECT_EQ(mouth->GetCycler(), nullptr);
    ASSERT_EQ(fake.sounds.size(), 1u);
    EXPECT_EQ(fake.sounds[0].number, 5001);
    Pass();
    EXPECT_EQ(caller->entered, base + 1);
    EXPECT_EQ(fake.References(3, 61), 0);
}

TEST_F(RailTest, AStallSkipsEveryFrameWhosTimeHasPassed) {
    fake.AddData(3, 62, MakeSync({{65535, 0, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}}}));
    rail->QueueSync(62, 0);
    Pass();
    EXPECT_EQ(mouth->GetCel(), 1);
    // At three ticks a frame, cel 3 covers ticks 6 to 8 of the line. The seven here and the one of
    // the next pass lead to tick 8, so cel 2 is skipped.
    fake.ticks += 7;  // the live timer ran on
    Pass();
    EXPECT_EQ(mouth->GetCel(), 3);
    EXPECT_TRUE(fake.sounds.empty());
}

TEST_F(RailTest, TwoEntriesPlayBackToBackAndCueOnce) {
    fake.AddData(3, 63, MakeSync({{5002, 2, {{1, 2}}}, {5003, 65535, {{3, 2}}}}));
    rail->QueueSync(63, 0);
    rail->QueueSync(63, 1);
    EXPECT_EQ(rail->GetSyncCount(63), 2);
    // No rest cel shows between the entries, and the caller is cued once, after the last.
    EXPECT_EQ(Play(20), (std::vector<int>{1, 1, 3, 3, 2}));  // the second keeps rest cel 2
    EXPECT_EQ(fake.sounds.size(), 2u);
    Passes(2);
    EXPECT_EQ(caller->entered, base + 1);
}

TEST_F(RailTest, StopSilencesShowsTheRestCelAndCues) {
    // Frames of 100 ticks make sure that nothing ends by itself before Stop.
    fake.AddData(3, 64, MakeSync({{5004, 4, {{1, 100}}}, {5005, 4, {{2, 100}}}}));
    rail->QueueSync(64, 0);
    rail->QueueSync(64, 1);
    Pass();
    ASSERT_EQ(fake.sounds.size(), 1u);
    // Ends the whole queue, the waiting second entry too, and stops the one sound that was
    // playing.
    rail->Stop();
    EXPECT_EQ(mouth->GetCycler(), nullptr);
    EXPECT_EQ(mouth->GetCel(), 4);
    EXPECT_EQ(fake.stoppedPlayIds.size(), 1u);
    Pass();
    EXPECT_EQ(caller->entered, base + 1);
}

TEST_F(RailTest, BadDataAnimatesOrQueuesNothing) {
    fake.AddData(3, 65, MakeSync({{12, 0, {{2, 1}}}, {5000, 0, {}}}));
    rail->QueueSync(65, 0);  // sound below 1000: no sound, still animates
    EXPECT_NE(g_log.find("Bad Sound 12***\n"), std::string::npos);
    rail->QueueSync(65, 1);  // no frames: one frame of cel 0, no sound
    rail->QueueSync(65, 5);  // no such entry
    rail->QueueSync(404, 0); // no such resource
    std::vector<uint8_t> cut = MakeSync({{5000, 0, {{1, 1}, {2, 1}}}});
    // Leaves one byte of the last frame's four, so the frame count promises more than the data
    // holds.
    cut.resize(cut.size() - 3);
    fake.AddData(3, 66, cut);
    rail->QueueSync(66, 0);  // damaged: refused
    EXPECT_EQ(rail->GetSyncCount(66), 0);
    // Of the five requests the first two were queued.
    EXPECT_EQ(rail->QueuedCount(), 2);
    auto cels = Play(20);
    EXPECT_EQ(cels.front(), 2);
    EXPECT_TRUE(fake.sounds.empty());
    EXPECT_EQ(mouth->GetCycler(), nullptr);
}

TEST_F(RailTest, ALineEndsWithItsSound) {
    // The frames claim 9 seconds; the sound lasts 6 ticks.
    fake.AddData(3, 69, MakeSync({{5006, 4, {{1, 3}, {2, 540}}}, {5007, 4, {{3, 2}}}}));
    fake.soundLength = 6;
    rail->QueueSync(69, 0);
    rail->QueueSync(69, 1);
    // The first sound ends after 6 ticks, which cuts cel 2 from 540 ticks to 3. The second line is
    // over after its own 2 ticks although its sound lasts 6: a sound can shorten a line but does
    // not stretch it.
    EXPECT_EQ(Play(20), (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 4}));
    EXPECT_EQ(fake.sounds.size(), 2u);
    EXPECT_EQ(mouth->GetCycler(), nullptr);
    Pass();
    EXPECT_EQ(caller->entered, base + 1);
}

// Frames and a line's sound keep their ticks across the wrap of the tick
// count, at the top of 31 bits and of 32.
TEST_F(RailTest, ALineKeepsItsTicksAcrossTheWrapOfTheTickCount) {
    fake.AddData(3, 69, MakeSync({{5006, 4, {{1, 3}, {2, 540}}}, {5007, 4, {{3, 2}}}}));
    fake.soundLength = 6;
    // Both starts lie four ticks before the wrap, so the fourth pass lands on it just as cel 2
    // takes over, with the sound still running.
    for (uint32_t start : {0x7FFFFFFCu, 0xFFFFFFFCu}) {
        fake.ticks = start;
        rail = new kelRailCycle(caller);
        mouth->SetCycler(rail);
        rail->SetSound(sound);
        rail->QueueSync(69, 0);
        rail->QueueSync(69, 1);
        EXPECT_EQ(Play(20), (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 4})) << std::hex << start;
    }
}

TEST(SyncData, AFrameOrLineLongerThanALineCanBeIsDamaged) {
    struct {
        std::vector<std::pair<int, int>> frames;
        int count;   // -1 damaged
    } cases[] = {
        {{{1, 600}, {2, 5}}, 1},                  // ten seconds in one frame
        {{{1, 601}}, -1},
        {{{1, 65535}}, -1},
        {std::vector<std::pair<int, int>>(6, {1, 600}), 1},   // one minute in all
        {std::vector<std::pair<int, int>>(7, {1, 600}), -1},
    };
    for (const auto& c : cases) {
        // An intact entry comes first, so a good track counts 2, while one bad entry makes the
        // whole track -1. A frame may last 600 ticks but not 601; six such frames (3,600) pass and
        // seven (4,200) do not.
        std::vector<uint8_t> track = MakeSync({{5000, 0, {{1, 2}}}, {5001, 0, c.frames}});
        int expected = c.count < 0 ? -1 : 2;
        EXPECT_EQ(kelRailCycle::CountSyncEntries(track.data(), track.size()), expected) << c.frames.size();
    }
}

TEST_F(RailTest, EmptyQueueFinishesAtOnceAndAFullRingRefuses) {
    Pass();
    EXPECT_EQ(mouth->GetCycler(), nullptr);
    auto* full = new kelRailCycle(nullptr);
    mouth->SetCycler(full);
    fake.AddData(3, 67, MakeSync({{5000, 0, {{1, 1}}}}));
    // No pass runs in between, so nothing leaves the queue: ten fit, and the eleventh is refused
    // and logged.
    for (int i = 0; i < 11; ++i)
        full->QueueSync(67, 0);
    EXPECT_EQ(full->QueuedCount(), 10);
    EXPECT_NE(g_log.find("queue full"), std::string::npos);
}

TEST_F(RailTest, RandomEntryComesFromTheGenerator) {
    fake.AddData(3, 68, MakeSync({{5010, 0, {{1, 1}}}, {5011, 0, {{1, 1}}}, {5012, 0, {{1, 1}}}}));
    rail->QueueRandomSync(68);  // the fake generator answers n - 1
    Pass();
    ASSERT_EQ(fake.sounds.size(), 1u);
    // Three entries make the generator answer 2, the index of the last one.
    EXPECT_EQ(fake.sounds[0].number, 5012);
}

class SoundTest : public SceneTest {};

namespace {
class QuietGame : public TestGame {
public:
    bool SoundEffectsOn() override { return false; }
};
}  // namespace

TEST_F(SoundTest, PlayCuesTheCallerWhenTheSoundEnds) {
    auto* caller = new Counter;
    game->SetScript(caller);
    Pass();
    int base = caller->entered;
    kelSound s;
    fake.soundLength = 30;
    s.SetLoops(2);
    // The length returned, and the wait for the cue, is the 30 ticks the fake reports, although
    // two loops were asked for.
    EXPECT_EQ(s.Play(4020, -1, caller, 10922), 30);
    ASSERT_EQ(fake.sounds.size(), 1u);
    EXPECT_EQ(fake.sounds[0].loops, 2);
    EXPECT_EQ(fake.sounds[0].pan, 10922);
    Passes(29);
    EXPECT_EQ(caller->entered, base);
    Pass();
    EXPECT_EQ(caller->entered, base + 1);
    s.Play(-1, -1, nullptr, -1);  // the stored number and pan; loops back to 0
    ASSERT_EQ(fake.sounds.size(), 2u);
    EXPECT_EQ(fake.sounds[1].number, 4020);
    EXPECT_EQ(fake.sounds[1].loops, 0);
    EXPECT_EQ(fake.sounds[1].pan, 10922);
    EXPECT_EQ(fake.stoppedPlayIds.size(), 1u);  // the previous play stopped first
}

TEST_F(SoundTest, EffectsOffPlaysOnlyExclusiveSounds) {
    // Swaps the fixture's game in place; the new one has not run yet, so it gets a pass before a
    // script is set.
    delete game;
    game = new QuietGame;
    Pass();
    auto* caller = new Counter;
    game->SetScript(caller);
    Pass();
    int base = caller->entered;
    kelSound s;
    fake.soundLength = 30;
    // Nothing plays and the length is 0, yet the caller is still cued, so a script waiting for the
    // sound does not hang.
    EXPECT_EQ(s.Play(4020, -1, caller, -1), 0);
    EXPECT_TRUE(fake.sounds.empty());
    Pass();
    EXPECT_EQ(caller->entered, base + 1);  // cued at once
    game->GetSoundB()->Play(4021);
    ASSERT_EQ(fake.sounds.size(), 1u);
    EXPECT_TRUE(fake.sounds[0].exclusive);
}

TEST(SyncData, EveryTruncationCountsAsDamaged) {
    std::vector<uint8_t> full = MakeSync({{5000, 0, {{1, 2}, {2, 3}}}, {5001, 1, {}}, {5002, 65535, {{3, 4}}}});
    ASSERT_EQ(kelRailCycle::CountSyncEntries(full.data(), full.size()), 3);
    // The full track has 2 + 14 + 6 + 10 = 32 bytes, so prefixes of 0 to 31 are tried. Entry 0 is
    // refused even where its own bytes are intact: the whole track has to check out before an
    // entry is handed out.
    for (size_t n = 0; n < full.size(); ++n) {
        std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(n));
        EXPECT_EQ(kelRailCycle::CountSyncEntries(cut.data(), cut.size()), -1) << n;
        EXPECT_EQ(kelRailCycle::FindSyncEntry(cut.data(), cut.size(), 0), nullptr) << n;
    }
    // A count that claims more entries than the data holds.
    std::vector<uint8_t> liar = full;
    liar[0] = 0xFF;
    liar[1] = 0xFF;
    EXPECT_EQ(kelRailCycle::CountSyncEntries(liar.data(), liar.size()), -1);
    // Entry 2 of the intact data.
    size_t size = 0;
    const uint8_t* e = kelRailCycle::FindSyncEntry(full.data(), full.size(), 2, &size);
    ASSERT_NE(e, nullptr);
    // A 6-byte head and one frame of 4.
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(e[0] | (e[1] << 8), 5002);
    EXPECT_EQ(kelRailCycle::FindSyncEntry(full.data(), full.size(), -1), nullptr);
    EXPECT_EQ(kelRailCycle::FindSyncEntry(full.data(), full.size(), 3), nullptr);
}
