#include <vector>

#include "SceneFixture.h"
#include "scene/kelCycle.h"
#include "scene/kelFeature.h"
#include "scene/kelScript.h"

namespace {
// Records each state entered with the tick; optional action per state.
class Recorder : public kelScript {
public:
    explicit Recorder(kelScript* caller = nullptr) : kelScript(caller) {}
    struct Step {
        int state;
        int tick;
    };
    std::vector<Step> steps;
    std::function<void(Recorder*, int)> onState;
    void SetState(int state) override {
        kelScript::SetState(state);
        steps.push_back({state, GameTick()});
        if (onState)
            onState(this, state);
    }
    std::vector<int> States() const {
        std::vector<int> s;
        for (auto& st : steps)
            s.push_back(st.state);
        return s;
    }
};
}  // namespace

using ScriptTest = SceneTest;

TEST_F(ScriptTest, AttachedScriptEntersStateZeroInTheNextUpdate) {
    auto* s = new Recorder;
    game->SetScript(s);
    EXPECT_TRUE(s->steps.empty());
    Pass();
    ASSERT_EQ(s->States(), std::vector<int>{0});
    Passes(3);
    EXPECT_EQ(s->States(), std::vector<int>{0});  // no timer, no cue
}

TEST_F(ScriptTest, SecondsCountSixtyTicks) {
    auto* s = new Recorder;
    s->onState = [](Recorder* r, int state) {
        if (state == 0)
            r->SetSeconds(2);
    };
    game->SetScript(s);
    Pass();
    int start = s->steps[0].tick;
    Passes(119);
    EXPECT_EQ(s->States(), std::vector<int>{0});
    Pass();
    ASSERT_EQ(s->States(), (std::vector<int>{0, 1}));
    EXPECT_EQ(s->steps[1].tick - start, 120);
}

// A timer lasts its ticks across the wrap of the tick count, at the top of
// 31 bits and of 32; one that would end on tick 0 (no timer) ends a tick
// later.
TEST_F(ScriptTest, TimersLastTheirTicksAcrossTheWrapOfTheTickCount) {
    const struct {
        uint32_t start;
        int ticks, passes;
    } cases[] = {{0x7FFFFFF0u, 40, 40}, {0xFFFFFFF0u, 40, 40}, {0xFFFFFFF0u, 15, 16}};
    for (const auto& c : cases) {
        fake.ticks = c.start - 1;
        Pass();
        auto* s = new Recorder;
        game->SetScript(s);
        Pass();
        ASSERT_EQ(s->States(), std::vector<int>{0});
        s->SetTimer(c.ticks);
        int passes = 0;
        while (s->steps.size() < 2 && passes < 100) {
            Pass();
            ++passes;
        }
        EXPECT_EQ(passes, c.passes) << std::hex << c.start << " + " << std::dec << c.ticks;
    }
}

TEST_F(ScriptTest, CuesBeforeOneUpdateAdvanceOnceAndSetNextStateJumps) {
    auto* s = new Recorder;
    game->SetScript(s);
    Pass();
    s->SetTimer(0);
    s->SetTimer(0);
    Pass();
    EXPECT_EQ(s->States(), (std::vector<int>{0, 1}));
    s->SetNextState(5);
    s->SetTimer(0);
    Pass();
    EXPECT_EQ(s->States(), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(s->GetState(), 5);
}

TEST_F(ScriptTest, SubScriptRunsInsteadAndItsDeletionCuesTheCaller) {
    auto* parent = new Recorder;
    game->SetScript(parent);
    Pass();
    auto* sub = new Recorder(parent);
    parent->SetScript(sub);
    parent->SetTimer(0);  // hidden while the sub-script runs
    Pass();
    EXPECT_EQ(parent->States(), std::vector<int>{0});
    EXPECT_EQ(sub->States(), std::vector<int>{0});
    parent->SetScript(nullptr);  // deletes sub, which cues parent
    EXPECT_EQ(parent->States(), std::vector<int>{0});
    Pass();
    EXPECT_EQ(parent->States(), (std::vector<int>{0, 1}));
}

TEST_F(ScriptTest, DeletingScriptsInEitherOrderIsSafe) {
    auto* a = new Recorder;
    auto* b = new Recorder(a);
    auto* c = new Recorder(a);  // a second script naming the same caller
    delete a;
    delete b;
    delete c;
    auto* d = new Recorder;
    auto* e = new Recorder(d);
    delete e;  // cues d
    EXPECT_NE(d->GetTimer(), 0);
    delete d;
}

TEST_F(ScriptTest, NothingAdvancesWhileQuitting) {
    auto* s = new Recorder;
    game->SetScript(s);
    game->SetQuitFlag();
    Pass();
    EXPECT_TRUE(s->steps.empty());
}

TEST_F(ScriptTest, WorkerOfADeletedScriptCuesNothing) {
    fake.AddSprite(500, {{Cel(10, 10), Cel(10, 10)}});
    auto* prop = new kelProp;
    prop->SetView(500);
    prop->Init();
    auto* s = new Recorder;
    prop->SetScript(s);
    prop->SetCycler(new kelEndLoop(s));
    prop->SetScript(nullptr);  // the cycler still names the deleted script
    Passes(10);                // the end-loop cycler finishes and cues no one
    EXPECT_EQ(prop->GetCycler(), nullptr);
}
