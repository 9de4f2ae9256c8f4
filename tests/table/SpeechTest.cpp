/*
 * Checks how a table character decides whether to speak, which line it takes and when its caller
 * is cued. The first tests call the pure rules in the speech namespace; the rest seat character 3
 * at a test table and call DoLipSyncComplete with scripted random draws. Those draws are used up
 * in the order the code asks for them, so each list in a test mirrors that order, starting with
 * the chance to speak. Results are read from the debug log, the sounds, the character's talking
 * state and the timer of a waiting script.
 */
#include <algorithm>

#include "TableFixture.h"
#include "scene/kelScript.h"
#include "table/Speech.h"

namespace {
// A caller that stays put until cued; the tests read its timer.
class Waiter : public kelScript {
public:
    // Starting from zero lets the tests read a timer of 0 as not yet cued. A cue writes the tick
    // at which the caller is due, not a number of ticks left.
    Waiter() { ClearTimer(); }
};
}  // namespace

// The limit is the highest draw that still speaks, so 0 leaves one draw and 255 lets every draw
// through. At importance 0.5 the level counts in sixteenths of 256: level 8 gives 128, and level
// 16 would give 256 but is held at 255. At 0.75 level 7 lands halfway between 7/16 and 1, and 256
// * 0.71875 = 184.
TEST(SpeechRules, ChanceToSpeak) {
    struct Case {
        int talk;
        double importance;
        int limit;
    } cases[] = {
        {0, 0.5, 0}, {0, 0.0, 0}, {16, 0.0, 0}, {0, 1.0, 255}, {7, 1.0, 255}, {16, 1.0, 255}, {7, 0.75, 184},
        {16, 0.5, 255}, {8, 0.5, 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speech::SpeakLimit(c.talk, c.importance), c.limit) << c.talk << " " << c.importance;
}

TEST(SpeechRules, GroupsGesturesAndPartners) {
    EXPECT_EQ(speech::GroupOffset(0), 0);
    EXPECT_EQ(speech::GroupOffset(37), 340);
    EXPECT_EQ(speech::GroupOffset(100), 400);
    EXPECT_EQ(speech::GroupOffset(188), -1);
    // Situations from this range lie more than 100000 above the sync base. An offset of -1 means
    // the situation has no group, so callers must test for it before adding a base.
    EXPECT_EQ(speech::GroupOffset(250), 100734);
    EXPECT_EQ(speech::GroupOffset(265), 100789);
    EXPECT_EQ(speech::GroupOffset(266), -1);
    EXPECT_EQ(speech::GroupOffset(-1), -1);
    // Lines of the high groups are folded back by 100000: 110734 - 10000 + 3 = 100737, which
    // becomes 737. The low group below needs no folding: 340 + 2 = 342.
    EXPECT_EQ(speech::UsedLineOffset(110734, 3, 10000), 737);
    EXPECT_EQ(speech::UsedLineOffset(10340, 2, 10000), 342);
    // A sync base from a damaged record never makes a group past the numbers.
    EXPECT_EQ(speech::GroupOf(10000, 250), 110734);
    // 2147483000 + 100734 doesn't fit in 32 bits, and the base in the next check gives a negative
    // group. Both must return -1 rather than a wrapped number.
    EXPECT_EQ(speech::GroupOf(2147483000, 250), -1);
    EXPECT_EQ(speech::GroupOf(-2147483000, 5), -1);
    EXPECT_EQ(speech::GroupOf(10000, 188), -1);
    EXPECT_EQ(speech::UsedLineOffset(2147483000, 3, -2147483000), -1);

    // First table: 10000 is 'a', 10270 a blank; second table after 10400.
    EXPECT_EQ(speech::GestureLetter(10000, 0), 'a');
    EXPECT_EQ(speech::GestureLetter(10000, 4), 'm');
    EXPECT_EQ(speech::GestureLetter(10000, 3), 0);   // 'g' is no gesture
    EXPECT_EQ(speech::GestureLetter(10270, 0), 0);
    EXPECT_EQ(speech::GestureLetter(10400, 0), 'a');
    // Gesture letters use the same folding, so a group 100000 higher shares its letters with the
    // low one.
    EXPECT_EQ(speech::GestureLetter(110734, 0), speech::GestureLetter(10734, 0));
    EXPECT_EQ(speech::GestureLetter(12000, 0), 0);
    speech::Gesture g;
    // A gesture is looked up by face view and letter together. The same letter with face 1049
    // finds nothing.
    ASSERT_TRUE(speech::FindGesture(1048, 'a', &g));
    EXPECT_EQ(g.leadIn, 1477);
    EXPECT_EQ(g.speakingView, 1474);
    EXPECT_EQ(g.speakingCel, 15);
    EXPECT_FALSE(speech::FindGesture(1049, 'a', &g));

    int f[2], r[2];
    speech::Friends(1, f);
    speech::Rivals(2, r);
    EXPECT_EQ(f[0], 9);
    EXPECT_EQ(f[1], 2);
    EXPECT_EQ(r[0], 4);
    EXPECT_EQ(r[1], 7);
    EXPECT_EQ(speech::Home(0), 2);
    EXPECT_EQ(speech::Home(1), 1);
    EXPECT_EQ(speech::Home(6), 0);
}

class SpeechTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // The attitude is the talk level used by SpeakLimit. At 0 an importance of 0.5 gives limit
        // 0, so tests that want speech for certain pass importance 1.0. The record belongs to the
        // game and can only be set once the base SetUp has created it.
        game->Record().SetI32(urec::kAttitude, 0);
        speaker = Table()->Sit(250, 20, 3);
        speaker->Show();
        Pass();
    }
    // Replaces whatever draws an earlier call left over, so each call starts on its own script.
    // Once the list runs out the draws are 0, or count upwards when cycling is set.
    void Talk(int gameSituation, int generic, double chance, double importance, kelScript* caller, int minTicks,
              std::deque<int> draws) {
        fake.draws = std::move(draws);
        speaker->DoLipSyncComplete(gameSituation, generic, chance, importance, caller, minTicks);
    }
    // Must match the logged text exactly, newline included, because CountDebug compares whole
    // strings.
    std::string Played(int group, int line) {
        return "DoLipSyncComplete() will play: syncGroup = " + std::to_string(group) +
               ", sync = " + std::to_string(line) + "\n";
    }
    BoardCharacter* speaker = nullptr;
};

TEST_F(SpeechTest, SeriousCharacterSpeaksOnlyOnADrawOfZero) {
    AddLines(120, {10});
    Waiter caller;
    // The limit is 0 here, so a draw of 1 is refused and 0 is accepted. A refusal still sets the
    // caller's timer at once, to the minimum ticks from now; otherwise the caller would wait
    // forever.
    Talk(120, -1, 0.0, 0.5, &caller, 7, {1});
    EXPECT_FALSE(speaker->IsTalking());
    EXPECT_EQ(caller.GetTimer(), GameTick() + 7);
    Talk(120, -1, 0.0, 0.5, &caller, 7, {0});
    EXPECT_TRUE(speaker->IsTalking());
    // Importance 1 speaks whatever the draw.
    speaker->StopSpeech();
    Talk(120, -1, 0.0, 1.0, &caller, 0, {255});
    EXPECT_TRUE(speaker->IsTalking());
}

TEST_F(SpeechTest, GenericTakenOnADrawOfZeroEvenWithNoChance) {
    AddLines(120, {10});
    AddLines(2, {10});
    int gameGroup = kSyncBase + speech::GroupOffset(120), genericGroup = kSyncBase + speech::GroupOffset(2);
    // The second draw chooses between the two situations. With a chance of 0.0 a draw of 0 still
    // takes the generic one, while 1 takes the game's.
    Talk(120, 2, 0.0, 1.0, nullptr, 0, {0, 0});
    EXPECT_EQ(CountDebug(Played(genericGroup, 0)), 1);
    speaker->StopSpeech();
    Talk(120, 2, 0.0, 1.0, nullptr, 0, {0, 1});
    EXPECT_EQ(CountDebug(Played(gameGroup, 0)), 1);
    // A situation without lines falls back to the other one.
    speaker->StopSpeech();
    // The draw of 255 picks the game situation, but 121 has no lines, so generic 2 plays a second
    // time.
    Talk(121, 2, 0.0, 1.0, nullptr, 0, {0, 255});
    EXPECT_EQ(CountDebug(Played(genericGroup, 0)), 2);
    // Neither has lines: the caller is cued after its ticks.
    speaker->StopSpeech();
    Waiter caller;
    Talk(121, 3, 0.5, 1.0, &caller, 90, {});
    EXPECT_FALSE(speaker->IsTalking());
    EXPECT_EQ(caller.GetTimer(), GameTick() + 90);
}

TEST_F(SpeechTest, ThreeLinesEachOnceBeforeTheGroupResets) {
    AddLines(120, {5, 5, 5});
    int group = kSyncBase + speech::GroupOffset(120);
    // Draws that keep naming used lines now and then: they are drawn again.
    fake.cycling = true;
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        // Restarting the counter makes every call draw from the beginning again, so later calls
        // name lines that are already used and have to draw once more.
        fake.counter = 0;
        speaker->DoLipSyncComplete(120, -1, 0.0, 1.0, nullptr, 0);
        order.push_back(speaker->GetScript()->GetLine());
        Passes(20);
    }
    // The order of the first three is left open; only that each line comes once matters. The
    // fourth call finds no open line, which is what logs the single reset.
    std::vector<int> firstThree(order.begin(), order.begin() + 3);
    std::sort(firstThree.begin(), firstThree.end());
    EXPECT_EQ(firstThree, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CountDebug("No open lines. Resetting group.\n"), 1);
    EXPECT_GE(CountDebug("Picked a used line. Trying again.\n"), 1);
    for (int line = 0; line < 3; ++line)
        EXPECT_GE(CountDebug(Played(group, line)), 1);
}

TEST_F(SpeechTest, MinimumTicksCountFromTheCall) {
    AddLines(120, {30});
    Waiter caller;
    int called = GameTick();
    Talk(120, -1, 0.0, 1.0, &caller, 120, {});
    int ended = -1;
    // The loop ends when the cue arrives and gives up after 80 passes, so a missing cue fails the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 80 && caller.GetTimer() == 0; ++i) {
        Pass();
        if (ended < 0 && !speaker->IsTalking())
            ended = GameTick();
    }
    ASSERT_NE(caller.GetTimer(), 0);
    // The cue is written when the 30-tick line ends, but its due tick still counts from the call.
    // Counting from the end of the line would make the caller wait about 30 ticks too long.
    EXPECT_EQ(caller.GetTimer(), called + 120);
    EXPECT_GE(GameTick() - called, 31);   // the line itself took its 30 ticks
    EXPECT_LE(GameTick() - called, 36);
    EXPECT_EQ(fake.sounds.back().number, 5000);

    // Without a minimum the caller is cued as the line ends.
    Waiter second;
    called = GameTick();
    Talk(120, -1, 0.0, 1.0, &second, 0, {});
    while (second.GetTimer() == 0 && GameTick() - called < 80)
        Pass();
    EXPECT_EQ(second.GetTimer(), GameTick());
    EXPECT_GE(GameTick() - called, 31);
}

TEST_F(SpeechTest, SpeechOffCuesTheCallerSilently) {
    AddLines(120, {30});
    game->Record().SetI32(urec::kSpeech, 0);
    Waiter caller;
    size_t sounds = fake.sounds.size();
    Talk(120, -1, 0.0, 1.0, &caller, 90, {});
    Passes(100);
    // One pass is one tick, so GameTick() - 100 is the tick of the call. The timer keeps its due
    // tick even after that has gone by.
    EXPECT_EQ(caller.GetTimer(), GameTick() - 100 + 90);
    EXPECT_EQ(fake.sounds.size(), sounds);
}

TEST_F(SpeechTest, AHiddenCharacterStillCuesItsCaller) {
    AddLines(120, {30});
    speaker->Hide(1);
    Waiter caller;
    // As with a refused line, the cue is set during the call itself and no pass is needed.
    Talk(120, -1, 0.0, 1.0, &caller, 12, {0, 0, 0});
    EXPECT_FALSE(speaker->IsTalking());
    EXPECT_EQ(caller.GetTimer(), GameTick() + 12);
}

TEST_F(SpeechTest, TwelveLinesAtTalkLevelEight) {
    std::vector<int> twelve(12, 5);
    AddLines(120, twelve);
    game->Record().SetI32(urec::kAttitude, 8);
    fake.cycling = true;
    // Draws: chance, the line count, then the line.
    Talk(120, -1, 0.0, 1.0, nullptr, 0, {0, 7});
    EXPECT_EQ(fake.bounds.back(), 12);
    speaker->StopSpeech();
    // Cleared so that the bound read next can only come from the second call.
    fake.bounds.clear();
    Talk(120, -1, 0.0, 1.0, nullptr, 0, {0, 8});
    EXPECT_EQ(fake.bounds.back(), 5);
}

TEST_F(SpeechTest, FriendsAndRivalsAnswerOnlyWhenSeated) {
    // Character 3's friends are 0 and 7, its rivals 5 and 8.
    AddLines(5, {10});
    AddLines(7, {10});
    AddLines(8, {10});
    int friendGroup = kSyncBase + speech::GroupOffset(7);
    // Chance, reaction (0), home room (0: not asked), then the speaker's own line.
    Talk(5, -1, 0.0, 1.0, nullptr, 0, {0, 0, 0});
    EXPECT_TRUE(speaker->IsTalking());
    EXPECT_EQ(CountDebug(Played(friendGroup, 0)), 0);
    speaker->StopSpeech();

    BoardCharacter* pal = Table()->Sit(450, 20, 7);
    pal->Show();
    Pass();
    // Reaction 0, no home draw (1 would ask), partner draws: rival 5 (not
    // seated), then friend 7.
    Talk(5, -1, 0.0, 1.0, nullptr, 0, {0, 0, 0, 2, 1});
    EXPECT_FALSE(speaker->IsTalking());
    EXPECT_TRUE(pal->IsTalking());
    EXPECT_EQ(CountDebug(Played(friendGroup, 0)), 1);
}

TEST_F(SpeechTest, HabitsFollowTheTalkLevel) {
    RecordSpec spec;
    spec.face = 6030;
    spec.mouth = 6130;
    spec.syncBase = kSyncBase;
    spec.habits = 1;
    spec.habitViews = {6900};
    spec.habitGroups = {1400};
    spec.name = "Diruri";
    // Overwrites the record the base fixture made for character 3. The speaker already seated was
    // built earlier, so the helper below seats a new character for each run.
    AddRecord(3, spec);
    fake.AddSprite(6900, {{Cel(100, 84), Cel(100, 84)}});
    fake.AddData(3, 1400, SyncBytes({6}));
    // Counts the passes in which the new character's face shows the habit picture. Characters from
    // earlier runs stay at the table, but only the new one is looked at.
    auto habitsShown = [&](int talk, int passes) {
        game->Record().SetI32(urec::kAttitude, talk);
        BoardCharacter* c = Table()->Sit(10, 10, 3);
        c->Show();
        int shown = 0;
        for (int i = 0; i < passes; ++i) {
            Pass();
            shown += c->GetFaceProp()->GetView() == 6900 ? 1 : 0;
        }
        return shown;
    };
    // Draws of 0 every time: a habit each idle cycle, unless serious.
    EXPECT_EQ(habitsShown(0, 1200), 0);
    EXPECT_GT(habitsShown(16, 1200), 0);
    NoHabits = 1;
    EXPECT_EQ(habitsShown(16, 1200), 0);
    // NoHabits is a global that outlives the fixture, so it must go back to 0 or later tests would
    // run without habits.
    NoHabits = 0;
}

TEST_F(SpeechTest, StoppedLineStillCuesTheCaller) {
    AddLines(120, {40});
    Waiter caller;
    int called = GameTick();
    Talk(120, -1, 0.0, 1.0, &caller, 60, {});
    Passes(10);
    ASSERT_TRUE(speaker->IsTalking());
    // Cuts the 40-tick line short after 10. The caller is still due 60 ticks after the call, not
    // after the stop.
    speaker->StopTalking();
    Passes(5);
    EXPECT_FALSE(speaker->IsTalking());
    EXPECT_EQ(caller.GetTimer(), called + 60);
}

TEST_F(SpeechTest, GesturingLineLeadsInSpeaksAndLeadsOut) {
    RecordSpec spec;
    spec.face = 1047;   // the face that gestures (its alternate would be 1048)
    spec.mouth = 1100;
    spec.syncBase = kSyncBase;
    spec.name = "Bart";
    AddRecord(0, spec);
    fake.AddSprite(1047, {{Cel(100, 84)}});
    fake.AddSprite(1100, {{Cel(40, 20), Cel(40, 20)}});
    fake.AddSprite(1478, {{Cel(100, 84), Cel(100, 84), Cel(100, 84)}});
    fake.AddSprite(1586, {{Cel(100, 84)}});
    // Situation 0 of sync base 10000: line 0 (10000) has the letter 'a'.
    AddLines(0, {20});
    ASSERT_EQ(speech::GestureLetter(10000, 0), 'a');
    BoardCharacter* c = Table()->Sit(20, 20, 0);
    c->Show();
    Pass();
    fake.draws = {0, 0};
    c->DoLipSyncComplete(-1, 0, 1.0, 1.0, nullptr, 0);
    std::vector<int> views;
    // Runs until the line is over, with 120 passes as the upper bound. The empty check makes sure
    // at least one pass is run and recorded.
    for (int i = 0; i < 120 && (views.empty() || c->IsTalking()); ++i) {
        Pass();
        int v = c->GetFaceProp()->GetView();
        // Only changes are kept, so a picture held for many passes counts once and the list reads
        // as the sequence of stages.
        if (views.empty() || views.back() != v)
            views.push_back(v);
    }
    // 1478 leads in, 1586 shows while speaking, 1478 leads out, and the ordinary face 1047 must be
    // back by the pass in which talking ends.
    EXPECT_EQ(views, (std::vector<int>{1478, 1586, 1478, 1047}));
    EXPECT_FALSE(c->IsTalking());
}

TEST_F(SpeechTest, AtHomeInSpaceTheCharacterTalksAboutIt) {
    // Character 3 is at home in space; situation 0 then becomes generic 4.
    AddLines(0, {10});
    AddLines(4, {10});
    game->Record().SetHomeRoom(kRoomSpace);
    // The third draw of 1 is the one that asks about the home room; with 0 the rule wouldn't be
    // tried. The same draws are used again below, so only the room makes the difference.
    Talk(0, -1, 0.0, 1.0, nullptr, 0, {0, 0, 1});
    EXPECT_EQ(CountDebug(Played(kSyncBase + speech::GroupOffset(4), 0)), 1);
    EXPECT_EQ(CountDebug(Played(kSyncBase + speech::GroupOffset(0), 0)), 0);
    // Elsewhere the reaction falls through to its own line.
    speaker->StopSpeech();
    game->Record().SetHomeRoom(kRoomCabin);
    Talk(0, -1, 0.0, 1.0, nullptr, 0, {0, 0, 1});
    EXPECT_EQ(CountDebug(Played(kSyncBase + speech::GroupOffset(0), 0)), 1);
}
