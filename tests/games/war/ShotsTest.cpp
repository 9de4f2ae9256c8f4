// War's shots on fake services: where a harmless shot's explosion and its
// crater are shown.
#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.h"
#include "games/war/WarTables.h"
#include "games/war/WarTanks.h"
#include "platform/System.h"

using namespace war;

namespace {

// Builds a battlefield from fake pictures, fires one harmless shot across it and watches the
// frames go by. The stage holds plain pointers to the effects and craters that the fixture owns,
// and both tank groups get that same stage, so a shot fired by one group shows up in views the
// test can inspect.
class WarShots : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        for (int tank : {2391, 2392, 2393, 2394, 2399, 2400, 2401, 2402})
            fake.AddSprite(tank, {std::vector<FakeCel>(21, Cel(72, 84))});
        fake.AddSprite(kShadowPicture, {{Cel(60, 84)}});
        fake.AddSprite(kExplosionPictures[0], {std::vector<FakeCel>(12, Cel(120, 140))});
        fake.AddSprite(kExplosionPictures[1], {std::vector<FakeCel>(12, Cel(100, 120))});
        fake.AddSprite(kExplosionPictures[2], {std::vector<FakeCel>(12, Cel(100, 120))});
        fake.AddSprite(kCraterPicture, {{Cel(40, 26)}});
        for (int i = 0; i < 3; ++i) {
            effects[i] = new kelView;
            effects[i]->InitAt(kExplosionPictures[i], 0, 0, 300);
            effects[i]->Hide();
            stage.effects[i] = effects[i];
        }
        craters = new CraterSet;
        stage.craters = craters;
        upper = new TankGroup;
        lower = new TankGroup;
        upper->Setup(true, &stage);
        lower->Setup(false, &stage);
    }
    void TearDown() override {
        // The groups were set up with a pointer to the stage, so they go before the craters and
        // effect views it points to.
        delete upper;
        delete lower;
        delete craters;
        for (kelView* v : effects)
            delete v;
        // LowMemory outlives the fixture and the test's last round leaves it true; without this
        // reset, later tests would run as a small machine.
        LowMemory = false;
        SceneTest::TearDown();
    }
    WarStage stage;
    kelView* effects[3] = {};
    CraterSet* craters = nullptr;
    TankGroup* upper = nullptr;
    TankGroup* lower = nullptr;
};

}  // namespace

// The explosion of a harmless shot bursts around the point where the shot
// lands, and the crater is left at that point; on a small machine, with its
// one explosion view, too.
TEST_F(WarShots, AHarmlessShotBurstsAroundWhereItLandsAndLeavesItsCraterThere) {
    for (bool small : {false, true}) {
        SCOPED_TRACE(small ? "small machine" : "three explosion views");
        LowMemory = small;
        // Emptying the set lets the second round wait for its own crater and find it at index 0.
        craters->Clear();
        Tank* shooter = lower->At(2);
        Tank* target = upper->At(0);
        const int landX = 470, landY = 150;
        shooter->Fire(false, target, landX, landY);
        kelView* burst = small ? effects[0] : effects[2];
        bool seen = false;
        // The cap turns a shot that never lands into a failed crater count instead of an endless
        // loop.
        for (int i = 0; i < 2000 && craters->Count() == 0; ++i) {
            Pass();
            // The picture is checked as well as visibility, because on a small machine view 0
            // starts with another explosion's picture.
            if (burst->IsVisible() && burst->GetView() == kExplosionPictures[2]) {
                seen = true;
                EXPECT_EQ((burst->GetLeft() + burst->GetRight()) / 2, landX);
                EXPECT_EQ((burst->GetTop() + burst->GetBottom()) / 2, landY);
            }
        }
        // Without this, a burst that never appeared would pass, since the position checks above
        // would simply not run.
        EXPECT_TRUE(seen);
        ASSERT_EQ(craters->Count(), 1);
        EXPECT_EQ(craters->View(0)->GetX(), landX);
        EXPECT_EQ(craters->View(0)->GetY(), landY);
    }
}
