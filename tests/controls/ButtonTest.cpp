/*
 * Presses, hovers, drags and types at a push button and checks which state it shows and when it
 * clicks. A Probe logs its own clicks, the fixture places one at a known rectangle, and the tests
 * send input through the game, let passes run where time matters, and read the log back. With the
 * usual button at (100, 100), 74 x 24, the point (110, 110) is a hit and (300, 300) a miss. The
 * later tests turn to sizing, the label's placement and fonts, and who deletes the label.
 */
#include <vector>

#include "ControlsFixture.h"
#include "controls/kelButton.h"
#include "platform/Object.h"
#include "scene/kelText.h"

namespace {
// Records when it was clicked and in which state.
class Probe : public kelButton {
public:
    // Runs in step with clickStates: entry i of both belongs to the same click.
    std::vector<int> clickTicks;
    std::vector<int> clickStates;
    int rightClicks = 0;
    // Makes Click disable the button from inside its own click handling, the awkward moment for a
    // running repeat.
    bool disableOnClick = false;
    void Click() override {
        clickTicks.push_back(GameTick());
        // The state is read before Disable can change it, so the log holds the state the click was
        // called in.
        clickStates.push_back(GetButtonState());
        if (disableOnClick)
            Disable();
    }
    void RightClick() override { ++rightClicks; }
};

class ButtonTest : public ControlsTest {
protected:
    // A shown button at (100, 100) in the default plane: 74 x 24.
    Probe* MakeButton(int priority = 10, int x = 100, int y = 100) {
        // The picture is set before InitButton, and the button takes its size of 74 x 24 from it;
        // the zeros ask for no other size.
        auto* b = new Probe;
        b->SetPlane(DefaultPlane());
        b->SetView(kButtonPicture);
        b->InitButton(0, 0);
        b->SetPosition(x, y);
        b->SetPriority(priority);
        b->Show();
        return b;
    }
};

TEST_F(ButtonTest, PressMovedOffAndBackClicksOnlyOverTheButton) {
    Probe* b = MakeButton();
    Move(110, 110);
    EXPECT_EQ(b->GetButtonState(), BUTTON_HIGHLIGHT);
    Down(110, 110);
    EXPECT_EQ(b->GetButtonState(), BUTTON_PRESSED);
    // The press captures the mouse for the plane, which is how the button still hears of the move
    // and the release at (300, 300).
    EXPECT_EQ(Room()->GetCapturePlane(), DefaultPlane());
    Move(300, 300);
    // Off the button a held press shows the normal state; the release there ends the capture
    // without a click.
    EXPECT_EQ(b->GetButtonState(), BUTTON_NORMAL);
    Up(300, 300);
    EXPECT_TRUE(b->clickTicks.empty());
    EXPECT_EQ(b->GetButtonState(), BUTTON_NORMAL);
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);

    Down(110, 110);
    Move(300, 300);
    // Coming back while the mouse button is still down restores the pressed state, so this release
    // counts as a click.
    Move(120, 110);
    EXPECT_EQ(b->GetButtonState(), BUTTON_PRESSED);
    Up(120, 110);
    ASSERT_EQ(b->clickTicks.size(), 1u);
    // The button has already gone from pressed to highlight when Click is called, because the
    // pointer is over it.
    EXPECT_EQ(b->clickStates[0], BUTTON_HIGHLIGHT);
    EXPECT_FALSE(b->IsPressed());
}

TEST_F(ButtonTest, RightButtonPressAndReleaseGiveRightClick) {
    Probe* b = MakeButton();
    Down(110, 110, MOD_RIGHT_BUTTON);
    Up(110, 110, MOD_RIGHT_BUTTON);
    EXPECT_EQ(b->rightClicks, 1);
    EXPECT_TRUE(b->clickTicks.empty());
}

TEST_F(ButtonTest, HeldRepeatButtonClicksEveryIntervalAndOnRelease) {
    Probe* b = MakeButton();
    b->SetRepeat(10, 10);
    // Settles the button for one pass before the tick is read, so that the offsets below count
    // from the press itself.
    Pass();
    int pressed = GameTick();
    Down(110, 110);
    // The repeat starts on pass 1 and clicks after every 10 more: 11, 21 and 31. The release after
    // pass 35 adds the fourth click, well before the next one due at 41.
    Passes(35);
    Up(110, 110);
    ASSERT_EQ(b->clickTicks.size(), 4u);
    // The repeat enters its first state on the pass after the press.
    std::vector<int> offsets;
    for (int t : b->clickTicks)
        offsets.push_back(t - pressed);
    EXPECT_EQ(offsets[0], 11);
    EXPECT_EQ(offsets[1], 21);
    EXPECT_EQ(offsets[2], 31);
    EXPECT_EQ(offsets[3], 35);
    // The repeat runs as the button's script, and the release must remove it or the clicks would
    // go on.
    EXPECT_EQ(b->GetScript(), nullptr);
}

TEST_F(ButtonTest, ShortPressGivesOnlyTheReleaseClick) {
    Probe* b = MakeButton();
    b->SetRepeat(10, 10);
    Down(110, 110);
    // Nine passes end before the first repeat click, due on pass 11, so the release gives the only
    // one.
    Passes(9);
    Up(110, 110);
    EXPECT_EQ(b->clickTicks.size(), 1u);
}

TEST_F(ButtonTest, RepeatEndsWhenThePointerLeaves) {
    Probe* b = MakeButton();
    b->SetRepeat(10, 10);
    Down(110, 110);
    // Long enough for the click on pass 11 but not for the one on pass 21. The 30 passes after the
    // pointer leaves would show that one and more if the repeat went on.
    Passes(15);
    Move(400, 400);
    Passes(30);
    EXPECT_EQ(b->clickTicks.size(), 1u);
    Up(400, 400);
    EXPECT_EQ(b->clickTicks.size(), 1u);
}

TEST_F(ButtonTest, ARepeatClickThatDisablesItsButtonEndsTheRepeatAndTheCapture) {
    Probe* b = MakeButton();
    b->SetRepeat(10, 10);
    b->disableOnClick = true;
    Down(110, 110);
    // The click on pass 11 disables the button. A second would be due only on pass 21, so it is
    // the missing script below that shows the repeat has ended.
    Passes(20);
    EXPECT_EQ(b->clickTicks.size(), 1u);
    EXPECT_FALSE(b->IsEnabled());
    EXPECT_EQ(b->GetScript(), nullptr);
    // The mouse is free again for the rest of the room.
    EXPECT_EQ(Room()->GetCapturePlane(), nullptr);
    // Capture is kept at two levels, the room's plane and the plane's feature, and both must be
    // let go.
    EXPECT_EQ(DefaultPlane()->GetCaptureFeature(), nullptr);
}

// A hotkey click doesn't pass through the highlight as a mouse release does, so the logged state
// is normal. The last case shows that hotkey 0 means none: a character of 0 clicks nothing.
TEST_F(ButtonTest, HotkeysMatchIgnoringCaseAndClickFromTheNormalState) {
    struct Case {
        int hotkey, typed;
        bool clicks;
    } cases[] = {
        {'o', 'o', true}, {'o', 'O', true}, {'O', 'o', true}, {13, 13, true},
        {27, 27, true},   {'o', 'p', false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        Probe* b = MakeButton();
        b->SetHotkey(c.hotkey);
        Char(c.typed);
        EXPECT_EQ(b->clickTicks.size(), c.clicks ? 1u : 0u) << c.hotkey << " " << c.typed;
        if (c.clicks) {
            EXPECT_EQ(b->clickStates[0], BUTTON_NORMAL);
        }
        // The button must go before the next case, or one left over with the same hotkey could
        // take the next character.
        delete b;
    }
}

TEST_F(ButtonTest, AltAndRightHotkeys) {
    Probe* b = MakeButton();
    b->SetHotkey(13);
    // Stored in upper case and typed in lower, this one still clicks, unlike the right hotkey
    // tried at the end.
    b->SetAltHotkey('Y');
    b->SetRightHotkey('r');
    Char('y');
    Char('R');
    EXPECT_EQ(b->clickTicks.size(), 1u);
    EXPECT_EQ(b->rightClicks, 1);
    // A right hotkey kept in upper case never matches: keys are lowered.
    b->SetRightHotkey('Q');
    Char('Q');
    EXPECT_EQ(b->rightClicks, 1);
}

TEST_F(ButtonTest, ADisabledButtonIgnoresItsHotkeyAndTheMouse) {
    Probe* b = MakeButton();
    b->SetHotkey('d');
    b->Disable();
    EXPECT_EQ(b->GetButtonState(), BUTTON_DISABLED);
    Char('d');
    // The button stays disabled, but the pointer is left over it, which decides the state that
    // Enable picks below.
    Move(110, 110);
    Down(110, 110);
    Up(110, 110);
    EXPECT_TRUE(b->clickTicks.empty());
    EXPECT_EQ(b->GetButtonState(), BUTTON_DISABLED);
    // Enabled again under the pointer it shows the highlight.
    b->Enable();
    EXPECT_EQ(b->GetButtonState(), BUTTON_HIGHLIGHT);
}

TEST_F(ButtonTest, OnlyTheHigherOfTwoOverlappingButtonsHighlights) {
    Probe* low = MakeButton(5, 100, 100);
    Probe* high = MakeButton(6, 120, 110);
    // (130, 115) lies in both rectangles, (105, 105) only in the lower one, since the higher
    // starts at x 120.
    Move(130, 115);
    EXPECT_EQ(high->GetButtonState(), BUTTON_HIGHLIGHT);
    EXPECT_EQ(low->GetButtonState(), BUTTON_NORMAL);
    Move(105, 105);
    EXPECT_EQ(high->GetButtonState(), BUTTON_NORMAL);
    EXPECT_EQ(low->GetButtonState(), BUTTON_HIGHLIGHT);
}

TEST_F(ButtonTest, InitButtonSizesOnlyALabelledButton) {
    auto* plain = new Probe;
    plain->SetPlane(DefaultPlane());
    plain->SetView(kButtonPicture);
    // Without a label the size asked for is ignored and the picture's 74 x 24 stays.
    plain->InitButton(120, 40);
    EXPECT_EQ(plain->GetWidth(), 74);
    EXPECT_EQ(plain->GetHeight(), 24);

    auto* labelled = new Probe;
    labelled->SetPlane(DefaultPlane());
    labelled->SetView(kButtonPicture);
    labelled->SetLabel("OK");
    // With a label the width of 120 is taken, while a height of 0 keeps the picture's 24.
    labelled->InitButton(120, 0);
    EXPECT_EQ(labelled->GetWidth(), 120);
    EXPECT_EQ(labelled->GetHeight(), 24);
}

TEST_F(ButtonTest, TheLabelFillsTheOpaquePartAndFollowsTheStateFonts) {
    // A 74 x 24 cel with a transparent border of 2 left, 3 top, 4 right, 1 bottom.
    FakeCel cel = Cel(74, 24);
    cel.alpha.assign(74 * 24, 0);
    for (int y = 3; y < 23; ++y)
        for (int x = 2; x < 70; ++x)
            cel.alpha[static_cast<size_t>(y * 74 + x)] = 255;
    fake.AddSprite(30000, {{cel, cel, cel, cel}});

    auto* b = new Probe;
    b->SetPlane(DefaultPlane());
    b->InitLabeled(2, "Yes", 30000, 50, 60, 10);
    // The fonts are for the normal, highlighted and disabled states, in that order.
    b->SetLabelFonts(2, 3, 8);
    kelText* label = b->GetLabel();
    ASSERT_NE(label, nullptr);
    // The label starts at the first opaque pixel: 50 + 2 across and 60 + 3 down.
    EXPECT_EQ(label->GetLeft(), 52);
    EXPECT_EQ(label->GetTop(), 63);
    // The box reaches from the first opaque column, 2, to 70, one past the last, both counted: 69
    // wide. Rows 3 to 23 give 21 in the same way.
    EXPECT_EQ(label->GetBoxWidth(), 70 - 2 + 1);
    EXPECT_EQ(label->GetBoxHeight(), 23 - 3 + 1);
    EXPECT_EQ(label->GetPriority(), 11);
    EXPECT_EQ(label->GetAlignment(), 48);

    b->SetButtonState(BUTTON_HIGHLIGHT);
    EXPECT_EQ(label->GetFont(), 3);
    b->Disable();
    EXPECT_EQ(label->GetFont(), 8);
    b->Enable();
    // Enable works the state out afresh, so the highlight set by hand before is not brought back.
    EXPECT_EQ(label->GetFont(), 2);
    // The label keeps its offset of 2 and 3 when the button moves.
    b->SetPosition(10, 20);
    EXPECT_EQ(label->GetLeft(), 12);
    EXPECT_EQ(label->GetTop(), 23);
}

TEST_F(ButtonTest, APlaneDeletesAButtonAndItsLabelInEitherOrder) {
    int before = Object::LiveCount();
    for (int labelFirst = 0; labelFirst < 2; ++labelFirst) {
        auto* plane = new kelPlane(false);
        auto* b = new Probe;
        b->SetPlane(plane);
        b->SetView(kButtonPicture);
        b->SetLabel("Go");
        b->InitButton(0, 0);
        b->SetPriority(5);
        // The plane deletes in priority order: the label above the button
        // goes first, one below it goes with the button.
        b->GetLabel()->SetPriority(labelFirst ? 10 : 1);
        delete plane;
    }
    // An object that nobody deleted would leave the count higher than before.
    EXPECT_EQ(Object::LiveCount(), before);
}
}  // namespace
