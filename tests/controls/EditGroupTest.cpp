/*
 * Types into an edit box that shares a dialog with an OK button on Enter, and checks which
 * characters the box takes and which it leaves alone. The characters go through the game, so both
 * controls compete for them as they do in play. Two further tests build a group box and check how
 * its two rectangles and caption are laid out, and that it can be deleted before its plane.
 */
#include <string>

#include "ControlsFixture.h"
#include "controls/EditBox.h"
#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "platform/Object.h"
#include "scene/kelScript.h"

namespace {
class OkButton : public kelButton {
public:
    int clicks = 0;
    void Click() override { ++clicks; }
};

class EditGroupTest : public ControlsTest {
protected:
    // A dialog with an edit box (maximum 20) and an OK button on Enter.
    void SetUp() override {
        ControlsTest::SetUp();
        AddCels(34000, 300, 200, 1);
        dialog = new kelDialogBox(true);
        dialog->SetPicture(34000);
        dialog->Center();
        ok = new OkButton;
        ok->SetHotkey(13);
        dialog->AddButton(ok, kButtonPicture, 100, 150, 5, "OK", 2, 3, -1);
        edit = new EditBox;
        dialog->AddEditBox(edit, "", 2, 200, 15, 20, 40, 6, 20, ALIGN_LEFT | ALIGN_VCENTER);
        dialog->Show();
    }
    void Type(const std::string& s) {
        // The cast keeps characters above 127 from turning into negative key codes where char is
        // signed.
        for (char c : s)
            Char(static_cast<unsigned char>(c));
    }

    kelDialogBox* dialog = nullptr;
    OkButton* ok = nullptr;
    EditBox* edit = nullptr;
};

TEST_F(EditGroupTest, TypingStopsAtTheMaximumButBackspaceStillWorks) {
    // Of 26 letters the first 20 stay, up to t; the rest are dropped, not exchanged for earlier
    // ones.
    Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_STREQ(edit->GetText(), "abcdefghijklmnopqrst");
    Char(8);
    EXPECT_STREQ(edit->GetText(), "abcdefghijklmnopqrs");
    Char(8);
    Type("Z");
    EXPECT_STREQ(edit->GetText(), "abcdefghijklmnopqrZ");
    edit->SetText("");
    Char(8);   // on an empty text: taken, nothing happens
    EXPECT_STREQ(edit->GetText(), "");
}

TEST_F(EditGroupTest, NeverA255thCharacter) {
    // The larger maximum is accepted but doesn't lift the box's own limit: 300 are typed and 254
    // stay.
    edit->SetMaxLength(1000);
    Type(std::string(300, 'x'));
    EXPECT_EQ(std::string(edit->GetText()).size(), 254u);
}

TEST_F(EditGroupTest, EnterIsLeftToTheOkButton) {
    Type("Ann");
    Char(13);
    EXPECT_EQ(ok->clicks, 1);
    EXPECT_STREQ(edit->GetText(), "Ann");
}

TEST_F(EditGroupTest, NavigationKeysAndTheCharactersThatShareTheirCodes) {
    Type("Bob");
    // Code 37 is both Left arrow and '%'. Only the navigation flag tells them apart.
    Char(37, true);   // Left arrow: deletes
    EXPECT_STREQ(edit->GetText(), "Bo");
    for (int key : {33, 34, 35, 36, 38, 39, 40})
        Char(key, true);   // the other navigation keys do nothing here
    EXPECT_STREQ(edit->GetText(), "Bo");
    // The same codes as above, 37 to 40 and then 33 to 36, now without the flag: they are ordinary
    // text.
    Type("%&'(!\"#$");
    EXPECT_STREQ(edit->GetText(), "Bo%&'(!\"#$");
}

TEST_F(EditGroupTest, ControlKeysAndDeleteAreLeftAlone) {
    Type("Al");
    // Char gives this one the control bit, but not 27 or 127, so the box has to turn those away by
    // their codes.
    Char(1);     // Ctrl+A
    Char(27);    // Escape
    Char(127);   // the Delete key's character
    EXPECT_STREQ(edit->GetText(), "Al");
}

TEST_F(EditGroupTest, TheCaretShowsAfterEveryChange) {
    // The blink script is looked at after a pass has let it start.
    Pass();
    kelScript* blink = edit->GetCaretHost()->GetScript();
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(edit->IsCaretVisible());
    Passes(31);
    EXPECT_FALSE(edit->IsCaretVisible());
    // Typed while the caret is in its dark phase: a change brings it back on the next pass, so it
    // can be seen while typing.
    Type("x");
    Pass();
    EXPECT_TRUE(edit->IsCaretVisible());
    edit->Hide();
    EXPECT_EQ(edit->GetCaretHost()->GetScript(), nullptr);
    EXPECT_FALSE(edit->IsCaretEnabled());
    // A hidden box takes no characters, so the text stays as it was.
    Type("y");
    EXPECT_STREQ(edit->GetText(), "x");
}

TEST_F(EditGroupTest, AGroupBoxFramesItsRectangleWithTheCaptionOnTheTopEdge) {
    auto* box = new kelGroupBox;
    box->SetPlane(DefaultPlane());
    box->SetPosition(20, 40);
    box->SetSize(300, 100);
    box->SetCaption("Players");
    box->SetCaptionFont(5);
    box->Init();
    box->SetPriority(3);
    box->Show();
    kelRect* outer = box->GetOuter();
    kelRect* inner = box->GetInner();
    kelText* caption = box->GetCaptionText();
    EXPECT_EQ(outer->GetLeft(), 20);
    EXPECT_EQ(outer->GetTop(), 40);
    EXPECT_EQ(outer->GetWidth(), 299);
    EXPECT_EQ(outer->GetHeight(), 99);
    // The inner rectangle is as wide as the outer one but stands one pixel to the right and below.
    EXPECT_EQ(inner->GetLeft(), 21);
    EXPECT_EQ(inner->GetTop(), 41);
    EXPECT_EQ(inner->GetWidth(), 299);
    EXPECT_EQ(caption->GetLeft(), 30);
    EXPECT_EQ(caption->GetTop(), 35);
    // Seven letters of 6 and 8 to spare: 50.
    EXPECT_EQ(caption->GetBoxWidth(), 7 * 6 + 8);
    EXPECT_EQ(caption->GetFont(), 5);
    // From the box's priority of 3 the inner rectangle keeps 3, the outer takes 4 and the caption
    // 5, so the caption covers the frame line it stands on.
    EXPECT_EQ(outer->GetPriority(), 4);
    EXPECT_EQ(inner->GetPriority(), 3);
    EXPECT_EQ(caption->GetPriority(), 5);
    EXPECT_FALSE(outer->HasFill());
    EXPECT_EQ(inner->GetFillColor(), 0xDDDDDDu);
    EXPECT_EQ(inner->GetFrameColor(), 0xA1A1A1u);
    EXPECT_EQ(outer->GetFrameColor(), 0xFBFBFBu);

    box->SetCaption("A caption much wider than this box can ever hold in one line of text");
    // The 68 letters would need 416, so the width is held at 15 less than the box.
    EXPECT_EQ(caption->GetBoxWidth(), 300 - 15);
    box->Hide();
    EXPECT_TRUE(caption->IsHidden());
    EXPECT_TRUE(outer->IsHidden());
}

TEST_F(EditGroupTest, AGroupBoxDeletedBeforeItsPlaneLeavesNothingDangling) {
    int before = Object::LiveCount();
    auto* plane = new kelPlane(false);
    auto* box = new kelGroupBox;
    box->SetPlane(plane);
    box->SetSize(100, 50);
    box->SetCaption("Box");
    box->Init();
    // The box takes its rectangles and caption with it. They must also leave the plane, or
    // deleting the plane would touch them again.
    delete box;
    delete plane;
    EXPECT_EQ(Object::LiveCount(), before);
}
}  // namespace
