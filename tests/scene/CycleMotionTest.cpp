/*
 * Checks cyclers and movers one scene pass at a time: a test puts a cycler on a prop or a mover on
 * an actor, runs passes and compares the cels or positions with a worked sequence. Where
 * completion matters, a Counter is installed as the game's script and also handed over as the
 * caller, so a cue shows up as one more entered state. The baseline count is read after one pass
 * and before the cycler or mover is set, which keeps entries made while the script starts out of
 * the comparison.
 */
#include <vector>

#include "SceneFixture.h"
#include "scene/kelCycle.h"
#include "scene/kelFeature.h"
#include "scene/kelMotion.h"
#include "scene/kelScript.h"

namespace {
class Counter : public kelScript {
public:
    int entered = 0;
    // The base call comes first so that the script really changes state; the count is only an
    // addition to it.
    void SetState(int state) override {
        kelScript::SetState(state);
        ++entered;
    }
};
}  // namespace

class CycleTest : public SceneTest {
protected:
    // A prop showing a sprite whose loop 0 has `cels` cels.
    kelProp* MakeProp(int cels, int speed = 4) {
        std::vector<FakeCel> loop(static_cast<size_t>(cels), Cel(8, 8));
        // The sprite has to be registered before SetView and Init, which look up number 700.
        fake.AddSprite(700, {loop});
        auto* prop = new kelProp;
        prop->SetView(700);
        prop->Init();
        prop->SetCycleSpeed(speed);
        return prop;
    }
    // The cel after each of n passes.
    std::vector<int> Run(kelProp* prop, int n) {
        std::vector<int> cels;
        for (int i = 0; i < n; ++i) {
            Pass();
            cels.push_back(prop->GetCel());
        }
        return cels;
    }
    // Cels shown at each step (one step per pass with cycle speed 1).
    std::vector<int> Steps(kelProp* prop, int n) { return Run(prop, n); }
};

TEST_F(CycleTest, ForwardWrapsAndNeverCues) {
    kelProp* prop = MakeProp(4, 1);
    auto* caller = new Counter;
    game->SetScript(caller);
    Pass();
    int before = caller->entered;
    prop->SetCycler(new kelForward(caller));
    EXPECT_EQ(Steps(prop, 6), (std::vector<int>{1, 2, 3, 0, 1, 2}));
    EXPECT_NE(prop->GetCycler(), nullptr);
    // Six steps wrap once, from cel 3 to 0, and even that wrap leaves the caller alone.
    EXPECT_EQ(caller->entered, before);
}

TEST_F(CycleTest, CycleSpeedHoldsEachCel) {
    kelProp* prop = MakeProp(3, 4);
    prop->SetCycler(new kelForward);
    // With speed 4 the first change falls on the fourth pass, so cel 0 is seen three times. Cel 1
    // then holds for four full passes, and cel 2 appears on the eighth.
    EXPECT_EQ(Run(prop, 8), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2}));
}

TEST_F(CycleTest, EndLoopStepsToTheLastCelThenCuesAndGoes) {
    kelProp* prop = MakeProp(5, 1);
    auto* caller = new Counter;
    game->SetScript(caller);
    Pass();
    int before = caller->entered;
    prop->SetCycler(new kelEndLoop(caller));
    EXPECT_EQ(Steps(prop, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(caller->entered, before);
    Pass();  // shows cel 4, cues, is removed
    EXPECT_EQ(prop->GetCel(), 4);
    EXPECT_EQ(prop->GetCycler(), nullptr);
    Pass();  // the cue advances the caller in the next update of the game script
    EXPECT_EQ(caller->entered, before + 1);
}

// Each cycler starts on the very cel it is meant to reach. It finishes by stepping onto that cel,
// not by standing on it, so it stays installed and the prop does not lose its cycler.
TEST_F(CycleTest, CycleToThatCannotLandRunsOn) {
    kelProp* prop = MakeProp(5, 1);
    prop->SetCel(4);
    prop->SetCycler(new kelEndLoop);
    Passes(6);
    EXPECT_EQ(prop->GetCel(), 4);
    EXPECT_NE(prop->GetCycler(), nullptr);
    prop->SetCel(0);
    prop->SetCycler(new kelBegLoop);
    Passes(3);
    EXPECT_NE(prop->GetCycler(), nullptr);
}

TEST_F(CycleTest, BegLoopAndForwardToLand) {
    kelProp* prop = MakeProp(5, 1);
    prop->SetCel(3);
    prop->SetCycler(new kelBegLoop);
    EXPECT_EQ(Steps(prop, 3), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(prop->GetCycler(), nullptr);
    // Starts from cel 0, where the previous cycler landed. The null caller shows that finishing
    // works with nobody to cue.
    prop->SetCycler(new kelCycleForwardTo(2, nullptr));
    EXPECT_EQ(Steps(prop, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(prop->GetCycler(), nullptr);
}

TEST_F(CycleTest, OscillatePausesAtEachEnd) {
    kelProp* prop = MakeProp(3, 1);
    prop->SetCycler(new kelOscillate);
    // An end cel is held for one extra step before the direction turns, hence 2, 2 and 0, 0.
    EXPECT_EQ(Steps(prop, 8), (std::vector<int>{1, 2, 2, 1, 0, 0, 1, 2}));
}

TEST_F(CycleTest, ToggleFlipsEveryPass) {
    // Speed 30 would hold a cel for 30 passes if the toggle obeyed it. The flip on each pass shows
    // that it does not.
    kelProp* prop = MakeProp(4, 30);
    prop->SetCycler(new kelToggle(1, 3));
    EXPECT_EQ(Run(prop, 4), (std::vector<int>{1, 3, 1, 3}));
}

class MotionTest : public SceneTest {
protected:
    kelActor* MakeActor(int x, int y, int speed = 1) {
        auto* actor = new kelActor;
        actor->Init();
        actor->SetPosition(x, y);
        actor->SetMoveSpeed(speed);
        return actor;
    }
};

TEST_F(MotionTest, TwelveEqualStepsEndingOnTheTarget) {
    kelActor* actor = MakeActor(0, 0);
    auto* caller = new Counter;
    game->SetScript(caller);
    Pass();
    int before = caller->entered;
    auto* mover = new kelMoveTo(caller, 10, 300);
    actor->SetMotion(mover);
    // The longer distance sets the number of steps: 300 pixels at 25 each make 12, and the 10
    // pixels across are spread over the same 12.
    EXPECT_NEAR(mover->GetStepX(), 10.0f / 12, 1e-5);
    EXPECT_FLOAT_EQ(mover->GetStepY(), 25.0f);
    int steps = 0;
    // The limit of 50 ends the loop if the mover never finishes; the step count below then fails
    // instead of the test hanging.
    while (actor->GetMotion() && steps < 50) {
        Pass();
        ++steps;
        // The last step removes the mover, so the position after it is checked separately, against
        // the exact target.
        if (actor->GetMotion()) {
            EXPECT_EQ(actor->GetY(), 25 * steps);
        }
    }
    EXPECT_EQ(steps, 12);
    EXPECT_EQ(actor->GetX(), 10);
    EXPECT_EQ(actor->GetY(), 300);
    // The cue reaches the script one pass after the mover has gone.
    Pass();
    EXPECT_EQ(caller->entered, before + 1);
}

TEST_F(MotionTest, SpeedAndStepSizeRules) {
    // The expected passes are the number of steps times the speed, with speed 0 as a case of its
    // own. For 100 pixels, 25 a step gives 4 steps, so speed 4 takes 16 passes, and a size of 50
    // gives 2 steps.
    struct Case {
        int speed, stepSize, tx, ty, passes;
    } cases[] = {
        {1, 25, 3, 0, 1},      // 3 pixels away: done on the first step
        {0, 25, 400, 200, 1},  // speed 0: arrives in one step
        {4, 25, 100, 0, 16},   // 4 steps, one every 4 ticks
        {1, 0, 100, 0, 4},     // step size 0 reads as 25
        {1, -50, 100, 0, 2},   // negative step size: its magnitude
    };
    for (const Case& c : cases) {
        kelActor* actor = MakeActor(0, 0, c.speed);
        actor->SetStepSize(c.stepSize);
        actor->SetMotion(new kelMoveTo(nullptr, c.tx, c.ty));
        int passes = 0;
        while (actor->GetMotion() && passes < 100) {
            Pass();
            ++passes;
        }
        EXPECT_EQ(passes, c.passes) << "speed " << c.speed << " step " << c.stepSize;
        EXPECT_EQ(actor->GetX(), c.tx);
        EXPECT_EQ(actor->GetY(), c.ty);
    }
}

TEST_F(MotionTest, ReplacingAMoverDoesNotCue) {
    kelActor* actor = MakeActor(0, 0);
    auto* caller = new Counter;
    game->SetScript(caller);
    Pass();
    int before = caller->entered;
    actor->SetMotion(new kelMoveTo(caller, 500, 0));
    Pass();
    // After one pass the first mover has covered 25 of its 500 pixels, so it is replaced well
    // before its end. The new mover has no caller, which means a cue could come only from the old
    // one. The three passes leave time for a delayed cue to show.
    actor->SetMotion(new kelMoveTo(nullptr, 0, 0));
    Passes(3);
    EXPECT_EQ(caller->entered, before);
}
