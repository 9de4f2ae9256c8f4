/*
 * Checks when check boxes, radio buttons and tabs change state relative to their Click call, and
 * what their groups do about it. One template overrides Click for all three kinds and stores the
 * checked state at that moment, so the order of click and check can be read back afterwards. A
 * mouse click on a box or radio button calls Click first and changes the state after, while a
 * group's SelectValue checks first and then clicks. Tab groups also switch pages, fonts,
 * priorities and rows.
 */
#include <vector>

#include "ControlsFixture.h"
#include "controls/kelCheckBox.h"
#include "controls/kelDialogBox.h"
#include "scene/kelText.h"

namespace {
// Remembers the checked state each click saw.
template <class Base>
class Seen : public Base {
public:
    using Base::Base;
    // One entry per Click, so the size counts clicks and each value tells whether the check came
    // before or after.
    std::vector<bool> sawChecked;
    void Click() override { sawChecked.push_back(this->IsChecked()); }
};
using SeenBox = Seen<kelCheckBox>;
using SeenRadio = Seen<kelRadioButton>;
using SeenTab = Seen<kelTab>;

class ToggleTest : public ControlsTest {
protected:
    // A check box at (100, 100) with its label 20 to the right.
    SeenBox* MakeBox(bool checked = false) {
        auto* b = new SeenBox(checked);
        b->SetPlane(DefaultPlane());
        b->SetLabelOffset(20, 0);
        b->InitLabeled(2, "Sound", kCheckPicture, 100, 100, 10);
        b->Show();
        return b;
    }
    SeenRadio* MakeRadio(kelButtonGroup* group, int value, int y) {
        auto* r = new SeenRadio(value, false);
        group->AddButton(r);
        r->SetPlane(DefaultPlane());
        r->InitLabeled(2, "Pick", 25004, 100, y, 10);
        r->Show();
        return r;
    }
    // offset separates tabs of one row: an unchecked tab's priority is its y plus this offset.
    SeenTab* MakeTab(kelTabGroup* group, int value, int x, int y, int offset) {
        auto* t = new SeenTab(value, false);
        t->SetPlane(DefaultPlane());
        group->AddTab(t);
        t->Init();
        t->SetLabel("Tab");
        t->SetView(kTabPicture);
        t->SetPosition(x, y);
        t->SetPriorityOffset(offset);
        t->Show();
        return t;
    }
};

TEST_F(ToggleTest, ClickSeesTheStateFromBeforeTheToggle) {
    SeenBox* b = MakeBox();
    // The box is still unchecked when Click runs, so a handler that wants the new state has to
    // invert what it reads.
    Click(105, 105);
    ASSERT_EQ(b->sawChecked.size(), 1u);
    EXPECT_FALSE(b->sawChecked[0]);
    EXPECT_TRUE(b->IsChecked());
    EXPECT_EQ(b->GetCel(), 7);   // checked, highlighted under the pointer
    Click(105, 105);
    EXPECT_TRUE(b->sawChecked[1]);
    EXPECT_FALSE(b->IsChecked());
}

TEST_F(ToggleTest, TheLabelTextTogglesTheBoxToo) {
    SeenBox* b = MakeBox();
    kelText* label = b->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLeft(), 120);
    // Five letters of 6 pixels each make the label run from 120 to 150, which is why 130 hits it
    // and 160 misses.
    EXPECT_EQ(label->GetBoxWidth(), 5 * 6);   // sized to its text
    Click(130, 103);
    EXPECT_TRUE(b->IsChecked());
    // Beyond the label nothing happens.
    Click(160, 103);
    EXPECT_TRUE(b->IsChecked());
}

TEST_F(ToggleTest, AHotkeyClicksWithoutToggling) {
    SeenBox* b = MakeBox();
    b->SetHotkey('s');
    // The key reaches Click directly and skips the toggle that a mouse click adds, so a handler
    // cannot assume that the state will change after it.
    Char('s');
    EXPECT_EQ(b->sawChecked.size(), 1u);
    EXPECT_FALSE(b->IsChecked());
}

TEST_F(ToggleTest, RadioButtonsKeepOneChecked) {
    auto* group = new kelButtonGroup;
    SeenRadio* a = MakeRadio(group, 10, 100);
    SeenRadio* b = MakeRadio(group, 20, 130);
    Click(105, 105);
    EXPECT_TRUE(a->IsChecked());
    // The group reports the value of its checked button, not its index.
    EXPECT_EQ(group->GetCheckedValue(), 10);
    // Clicking the checked one clicks it and leaves it checked.
    Click(105, 105);
    EXPECT_EQ(a->sawChecked.size(), 2u);
    EXPECT_TRUE(a->sawChecked[1]);
    EXPECT_TRUE(a->IsChecked());
    Click(105, 135);
    EXPECT_FALSE(a->IsChecked());
    EXPECT_TRUE(b->IsChecked());
    EXPECT_EQ(group->GetCheckedValue(), 20);
    delete group;
}

TEST_F(ToggleTest, SelectValueChecksThenClicksAndAnUnknownValueUnchecksAll) {
    auto* group = new kelButtonGroup;
    // -1 stands for no button checked, both in an empty group and after an unknown value, so it is
    // no use as a button's own value.
    EXPECT_EQ(group->GetCheckedValue(), -1);
    group->SelectValue(3);   // no list yet: nothing
    SeenRadio* a = MakeRadio(group, 1, 100);
    SeenRadio* b = MakeRadio(group, 2, 130);
    group->SelectValue(2);
    ASSERT_EQ(b->sawChecked.size(), 1u);
    // The reverse of a mouse click: here the button is already checked when its Click runs. The
    // other button gets no Click at all.
    EXPECT_TRUE(b->sawChecked[0]);
    EXPECT_TRUE(a->sawChecked.empty());
    group->SelectValue(7);
    EXPECT_FALSE(a->IsChecked());
    EXPECT_FALSE(b->IsChecked());
    EXPECT_EQ(group->GetCheckedValue(), -1);
    delete group;
    // The buttons outlive their group and can still be clicked.
    Click(105, 105);
    EXPECT_TRUE(a->IsChecked());
}

TEST_F(ToggleTest, ATabChecksOnThePressAndShowsItsPage) {
    auto* group = new kelTabGroup;
    // The first font is the one an unchecked tab's label ends up with and the third is the checked
    // one's, as the checks for 5 and 2 below show.
    group->SetTabFonts(5, 6, 2, 3);
    SeenTab* one = MakeTab(group, 0, 10, 20, 1);
    SeenTab* two = MakeTab(group, 1, 70, 20, 2);
    auto* pageOne = new kelRect;
    pageOne->Init();
    auto* pageTwo = new kelRect;
    pageTwo->Init();
    one->AddPageFeature(pageOne);
    two->AddPageFeature(pageTwo);
    // Without this neither tab is checked; it puts page one up first, so the press on the other
    // tab has a page to replace.
    group->SelectValue(0);
    EXPECT_TRUE(pageOne->IsVisible());
    EXPECT_TRUE(pageTwo->IsHidden());

    Move(80, 25);
    // The checks up to the release show that the press alone switches tab and page, unlike the
    // toggle of a check box tested above by whole clicks.
    Down(80, 25);
    EXPECT_TRUE(two->IsChecked());
    EXPECT_FALSE(one->IsChecked());
    EXPECT_TRUE(pageTwo->IsVisible());
    EXPECT_TRUE(pageOne->IsHidden());
    EXPECT_EQ(two->GetPriority(), 100);
    EXPECT_EQ(two->GetLabel()->GetFont(), 2);
    EXPECT_EQ(one->GetLabel()->GetFont(), 5);
    Up(80, 25);
    EXPECT_TRUE(two->IsChecked());
    // Press and release together count as a single Click.
    EXPECT_EQ(two->sawChecked.size(), 1u);
    delete group;
}

TEST_F(ToggleTest, CheckingATabOfABackRowSwapsItWithTheFrontRow) {
    auto* group = new kelTabGroup;
    SeenTab* rows[3][2];
    // The row at 41 is the front one. Values run along the rows, r * 2 + c, so value 1 is the
    // second tab of the row at 7.
    const int ys[3] = {7, 24, 41};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            rows[r][c] = MakeTab(group, r * 2 + c, 10 + 60 * c, ys[r], c);
    group->SelectValue(1);   // row at 7
    // The whole row trades places with the front row, 7 for 41, and the middle row stays at 24.
    EXPECT_EQ(rows[0][0]->GetY(), 41);
    EXPECT_EQ(rows[0][1]->GetY(), 41);
    EXPECT_EQ(rows[2][0]->GetY(), 7);
    EXPECT_EQ(rows[1][0]->GetY(), 24);
    EXPECT_EQ(rows[0][1]->GetPriority(), 100);
    // Priorities follow the new places: 41 + 0 = 41 here and 7 + 1 = 8 for the second tab now in
    // the back row, while the checked tab gets 100 and lies above them all.
    EXPECT_EQ(rows[0][0]->GetPriority(), 41);
    EXPECT_EQ(rows[2][1]->GetPriority(), 8);
    // A tab of the front row moves nothing.
    group->SelectValue(0);
    EXPECT_EQ(rows[0][0]->GetY(), 41);
    EXPECT_EQ(rows[2][0]->GetY(), 7);
    delete group;
}
}  // namespace
