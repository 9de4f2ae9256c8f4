/*
 * Opens modal dialogs over a room and checks where they stand, what the title shows and who gets
 * the input. Open builds a dialog whose OK button answers Enter and disposes of the dialog.
 * Disposing hides the dialog and hands input back at once, but the dialog leaves the room's planes
 * only on the next pass. The tests watch both moments, with a listener and a script standing for
 * the room behind.
 */
#include <cstring>

#include "ControlsFixture.h"
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "os/Os.h"
#include "os/MenuTree.h"
#include "scene/kelRoom.h"
#include "scene/kelScript.h"
#include "scene/kelText.h"

namespace {
// The OK button of a test dialog: closes it.
class CloseButton : public kelButton {
public:
    explicit CloseButton(kelDialogBox* dialog) : dialog_(dialog) {}
    int clicks = 0;
    void Click() override {
        ++clicks;
        // This runs inside the button's own Click. Deleting the dialog here would delete the
        // button with it, while Dispose leaves both alive until the next pass.
        dialog_->Dispose();
    }

private:
    kelDialogBox* dialog_;
};

// Counts the mouse-downs that reach the room behind.
class RoomListener : public kelFeature {
public:
    int downs = 0;
    int HandleEvent(kelEvent* e) override {
        if (e->type == EVT_MOUSE_DOWN)
            ++downs;
        return 0;
    }
};

// Sets its timer again on each entry, so it is entered once per pass while the room runs; a count
// that stands still shows that the room is halted.
class CountingScript : public kelScript {
public:
    int entered = 0;
    void SetState(int state) override {
        kelScript::SetState(state);
        ++entered;
        SetTimer(1);
    }
};

class DialogTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        AddCels(31000, 300, 200, 1);
        // One pixel larger each way than 31000, to show how centring rounds.
        AddCels(31001, 301, 201, 1);
        AddCels(31002, 100, 60, 1);
    }

    struct Opened {
        kelDialogBox* dialog;
        CloseButton* ok;
    };
    Opened Open(int picture) {
        auto* d = new kelDialogBox(true);
        d->SetPicture(picture);
        d->Center();
        auto* ok = new CloseButton(d);
        ok->SetHotkey(13);
        d->AddButton(ok, kButtonPicture, 10, 150, 5, "OK", 2, 3, -1);
        d->Show();
        return {d, ok};
    }
};

TEST_F(DialogTest, CenterUsesThePlayAreaAbove440) {
    struct Case {
        // The screen is 640 wide: (640 - 300) / 2 = 170 and (440 - 200) / 2 = 120. For 301 x 201
        // the halves 169.5 and 119.5 are rounded down.
        int picture, x, y;
    } cases[] = {{31000, 170, 120}, {31001, 169, 119}};
    for (const Case& c : cases) {
        auto* d = new kelDialogBox(true);
        d->SetPicture(c.picture);
        d->Center();
        EXPECT_EQ(d->GetLeft(), c.x);
        EXPECT_EQ(d->GetTop(), c.y);
        delete d;
    }
}

TEST_F(DialogTest, TheTitleKeepsItsFirstFontAndCutsTextToFit) {
    auto* d = new kelDialogBox(true);
    d->SetPicture(31002);   // 100 wide: a title line of 80
    d->SetTitle("Rules", 9);
    kelText* title = d->GetTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetFont(), 9);
    EXPECT_EQ(title->GetLeft(), 7);
    EXPECT_EQ(title->GetTop(), 3);
    EXPECT_EQ(title->GetBoxHeight(), 20);
    EXPECT_EQ(title->GetPriority(), 3);
    // The second call changes the text, but its font 2 is ignored because the title already
    // exists. A fourteenth letter would need 84.
    d->SetTitle("ABCDEFGHIJKLMNOP", 2);
    EXPECT_EQ(title->GetFont(), 9);
    EXPECT_STREQ(title->GetText(), "ABCDEFGHIJKLM");   // 13 x 6 = 78 < 80
    delete d;
}

TEST_F(DialogTest, AModalDialogTakesEveryEventAndClosesFromItsButton) {
    auto* behind = new RoomListener;
    behind->SetPlane(DefaultPlane());
    behind->Init();
    // Covers the whole screen, so a press let through at any point would be counted.
    behind->SetSize(639, 479);
    behind->Show();
    auto* script = new CountingScript;
    Room()->SetScript(script);
    // Gets the script going first; otherwise a count that stands still under the dialog would
    // prove nothing.
    Pass();
    int entered = script->entered;

    Opened o = Open(31000);
    EXPECT_EQ(Room()->GetModalPlane(), o.dialog);
    EXPECT_TRUE(os::MenuIsInert());
    Passes(3);
    EXPECT_EQ(script->entered, entered);

    // A click outside the dialog reaches the dialog, not the room.
    Down(5, 5);
    Up(5, 5);
    EXPECT_EQ(behind->downs, 0);
    // Enter clicks OK wherever the pointer is.
    Move(600, 400);
    Char(13);
    EXPECT_EQ(o.ok->clicks, 1);
    EXPECT_TRUE(o.dialog->IsHidden());
    EXPECT_EQ(Room()->GetModalPlane(), nullptr);
    EXPECT_FALSE(os::MenuIsInert());
    // Closed for input and sight, but still in the list until a pass has run.
    EXPECT_TRUE(Room()->Planes().Contains(o.dialog));
    Pass();
    EXPECT_FALSE(Room()->Planes().Contains(o.dialog));
    // The one pass since closing gives exactly one entry: the room goes on without catching up on
    // the passes it missed.
    EXPECT_EQ(script->entered, entered + 1);
}

TEST_F(DialogTest, ADialogOpenedFromADialogGivesInputBackWhenClosed) {
    Opened first = Open(31000);
    Opened second = Open(31002);
    EXPECT_EQ(Room()->GetModalPlane(), second.dialog);
    // Both OK buttons have Enter as hotkey, yet only the one in the top dialog may hear it.
    Char(13);
    EXPECT_EQ(second.ok->clicks, 1);
    EXPECT_EQ(first.ok->clicks, 0);
    EXPECT_EQ(Room()->GetModalPlane(), first.dialog);
    // The menu stays inert as long as one modal dialog is left.
    EXPECT_TRUE(os::MenuIsInert());
    Char(13);
    EXPECT_EQ(first.ok->clicks, 1);
    EXPECT_EQ(Room()->GetModalPlane(), nullptr);
    EXPECT_FALSE(os::MenuIsInert());
}

TEST_F(DialogTest, AddButtonWithoutAFontMakesAPlainPictureButton) {
    auto* d = new kelDialogBox(true);
    d->SetPicture(31000);
    auto* plain = new kelButton;
    // The font of -1 decides: no label is made, although a text is given. AddButton still puts the
    // button in the dialog's plane and shows it.
    d->AddButton(plain, kButtonPicture, 20, 30, 4, "ignored", -1, -1, -1);
    EXPECT_EQ(plain->GetLabel(), nullptr);
    EXPECT_EQ(plain->GetPlane(), d);
    EXPECT_EQ(plain->GetX(), 20);
    EXPECT_EQ(plain->GetPriority(), 4);
    EXPECT_TRUE(plain->IsVisible());
    delete d;
}
}  // namespace
