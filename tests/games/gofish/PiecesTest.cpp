// The Go Fish table's pieces on fake services: the Go Fish button's press,
// release and blink on the millisecond clock, a book card's fade, and the
// selection marker.
#include <vector>

#include "SceneFixture.h"
#include "games/gofish/FishPieces.h"
#include "scene/kelEvent.h"

namespace {

// Drives the Go Fish button and single cards directly and reads back their cels, alpha and
// visibility. The fixture registers the pictures first, then installs its recorder as the table's
// input, so a completed click shows up as a count. Blinking follows the millisecond clock, which
// the tests move by hand, while the fade advances with each Pass(). Mouse events are built by the
// fixture and passed straight to the button.
class Recorder : public FishTableInput {
public:
    int goFish = 0;
    bool ChoosingAsk() override { return false; }
    void CardChosen(FishCard*) override {}
    void SeatChosen(int) override {}
    void GoFishClicked() override { ++goFish; }
    void StandingsClosed() override {}
};

class FishPieces : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        fake.AddSprite(GoFishButton::kPicture, {std::vector<FakeCel>(4, Cel(120, 40))});
        fake.AddSprite(700, {{Cel(56, 80)}});
        // The input is handed over as a plain pointer to a member of this fixture, so TearDown has
        // to take it back before the fixture is destroyed.
        SetFishInput(&recorder);
    }
    void TearDown() override {
        SetFishInput(nullptr);
        SceneTest::TearDown();
    }
    static FakeCel Cel(int w, int h) {
        FakeCel c;
        c.width = w;
        c.height = h;
        return c;
    }
    static kelEvent Mouse(int type, int x, int y) {
        kelEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        // Moves and releases carry the left button flag too, so the events differ only in type and
        // position.
        e.modifiers = MOD_LEFT_BUTTON;
        return e;
    }
    Recorder recorder;
};

}  // namespace

TEST_F(FishPieces, TheArmedButtonBlinksEvery200MsOfTheMillisecondClock) {
    GoFishButton button;
    button.InitAt(GoFishButton::kPicture, 10, 400, 1000);
    button.Show();
    fake.ms = 1000;
    button.Blink();
    EXPECT_EQ(button.GetCel(), 0);   // not armed
    button.Arm();
    std::vector<int> cels;
    // Every 50 ms for a second, the ticks standing still.
    for (int step = 0; step < 20; ++step) {
        // Armed at 1000, the button turns to cel 3 at 1050. At 1250 exactly 200 ms have passed,
        // which is not enough, so cel 0 comes at 1300.
        fake.ms += 50;
        button.Blink();
        cels.push_back(button.GetCel());
    }
    // The first blink at once, then more than 200 ms must pass: with steps
    // of 50 the cel turns every 250 ms.
    EXPECT_EQ(cels, (std::vector<int>{3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0}));
    button.Disarm();
    EXPECT_EQ(button.GetCel(), 0);
    // The last turn was at 1800, so a button still armed would show cel 3 by now.
    fake.ms += 1000;
    button.Blink();
    EXPECT_EQ(button.GetCel(), 0);
}

TEST_F(FishPieces, AReleaseOutsideTheButtonDoesNotAnswer) {
    GoFishButton button;
    button.InitAt(GoFishButton::kPicture, 10, 400, 1000);
    button.Show();
    kelEvent down = Mouse(EVT_MOUSE_DOWN, 30, 410);
    EXPECT_EQ(button.HandleEvent(&down), 0);   // not armed: nothing
    button.Arm();
    kelEvent press = Mouse(EVT_MOUSE_DOWN, 30, 410);
    EXPECT_EQ(button.HandleEvent(&press), 1);
    EXPECT_EQ(button.GetCel(), 1);
    kelEvent away = Mouse(EVT_MOUSE_MOVE, 300, 300);
    button.HandleEvent(&away);
    EXPECT_EQ(button.GetCel(), 0);
    kelEvent back = Mouse(EVT_MOUSE_MOVE, 40, 420);
    button.HandleEvent(&back);
    EXPECT_EQ(button.GetCel(), 1);
    kelEvent awayAgain = Mouse(EVT_MOUSE_MOVE, 300, 300);
    button.HandleEvent(&awayAgain);
    kelEvent upOutside = Mouse(EVT_MOUSE_UP, 300, 300);
    // The release is still claimed, since the press began on the button, but it makes no click and
    // leaves the button armed for another try.
    EXPECT_EQ(button.HandleEvent(&upOutside), 1);
    EXPECT_EQ(recorder.goFish, 0);
    EXPECT_TRUE(button.IsArmed());
    // Pressed and released over it: "Go fish!", and the button disarms.
    kelEvent press2 = Mouse(EVT_MOUSE_DOWN, 30, 410);
    button.HandleEvent(&press2);
    kelEvent up = Mouse(EVT_MOUSE_UP, 30, 410);
    button.HandleEvent(&up);
    EXPECT_EQ(recorder.goFish, 1);
    EXPECT_FALSE(button.IsArmed());
    EXPECT_EQ(button.GetCel(), 0);
}

TEST_F(FishPieces, ABookCardFadesOutInTwentySixTicks) {
    FishCard card;
    card.Prepare(7, 2);
    card.SetPictures(700, 0, 700);
    card.ShowFace();
    card.FadeOut(nullptr);
    std::vector<int> alpha;
    for (int tick = 1; tick <= 26; ++tick) {
        Pass();
        alpha.push_back(card.GetAlpha());
        // The last tick is left out because the card hides in that very pass.
        if (tick < 26) {
            EXPECT_TRUE(card.IsVisible()) << tick;
        }
    }
    // Alpha falls by 10 a tick: 245 after the first, 5 after the 25th. The 26th has no full step
    // left, so it hides the card and restores alpha to 255.
    EXPECT_EQ(alpha[0], 245);
    EXPECT_EQ(alpha[24], 5);
    EXPECT_TRUE(card.IsHidden());
    EXPECT_EQ(card.GetAlpha(), 255);
    EXPECT_EQ(card.GetCycler(), nullptr);
}

TEST_F(FishPieces, TheMarkerShowsOnlyOverAFaceDownCard) {
    FishCard card;
    card.Prepare(7, 2);
    card.SetPictures(700, 0, 700);
    card.ShowFace();
    card.ToggleMarker();
    EXPECT_FALSE(card.MarkerShown());
    card.ShowBack();
    card.SetPriority(30);
    card.ToggleMarker();
    // The next lines dereference the second view, so the test must stop here if there is none.
    ASSERT_TRUE(card.MarkerShown());
    EXPECT_EQ(card.GetSecondView()->GetPriority(), 31);
    EXPECT_EQ(card.GetSecondView()->GetView(), FishCard::kMarker);
    card.ToggleMarker();
    EXPECT_FALSE(card.MarkerShown());
}
