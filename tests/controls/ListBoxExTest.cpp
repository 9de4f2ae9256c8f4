/*
 * Configures list boxes from a style record and checks the parts that come out: the area, the
 * scroll bar, the caption and the number of rows. Each test changes a few fields of the default
 * style, passes it through Make and reads the finished list. The expected places are written as
 * sums of the style's numbers, with 152 and 77 as the default area size. The last test adds rows
 * and follows the selection's font and fill.
 */
#include <cstdio>

#include "ControlsFixture.h"
#include "controls/kelListBoxEx.h"

namespace {
class ListBoxExTest : public ControlsTest {
protected:
    kelListBoxEx* Make(const ListBoxExStyle& style) {
        auto* list = new kelListBoxEx;
        list->SetPlane(DefaultPlane());
        list->Configure(&style);
        return list;
    }
    // Gives the row a height of 15, the step that the row counts and places in these tests rest
    // on.
    kelListTextEx* AddRow(kelListBoxEx* list, const char* text) {
        auto* row = new kelListTextEx;
        list->AddItem(row);
        row->Init();
        row->SetText(text);
        row->SetHeight(15);
        row->SetPriority(9);
        return row;
    }
};

TEST_F(ListBoxExTest, TheDefaultStyleIsAWhiteFramedAreaOfFiveRows) {
    kelListBoxEx* list = Make(ListBoxExStyle());
    EXPECT_EQ(list->GetVisibleRows(), 5);
    kelRect* area = list->GetAreaRect();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetWidth(), 152);
    // Five rows of 15 take 75, which leaves one pixel for the frame line at the top and one at the
    // bottom.
    EXPECT_EQ(area->GetHeight(), 77);
    EXPECT_EQ(area->GetFillColor(), 0xFFFFFFu);
    EXPECT_EQ(area->GetFrameColor(), 0x010101u);
    EXPECT_EQ(list->GetFrameProp(), nullptr);
    EXPECT_EQ(list->GetCaption(), nullptr);
}

TEST_F(ListBoxExTest, RowsFollowTheAreaHeightAndTheFrame) {
    AddCels(35000, 170, 140, 1);
    struct Case {
        int height, frameView, rows;
    } cases[] = {{122, 35000, 8}, {122, -1, 8}, {137, -1, 9}, {137, 35000, 9}};
    for (const Case& c : cases) {
        ListBoxExStyle style;
        style.areaHeight = c.height;
        style.frameView = c.frameView;
        kelListBoxEx* list = Make(style);
        EXPECT_EQ(list->GetVisibleRows(), c.rows) << c.height << " " << c.frameView;
        delete list;
    }
}

TEST_F(ListBoxExTest, TheScrollBarStandsInsideOrOutsideTheArea) {
    ListBoxExStyle style;
    style.backView = 25022;
    style.forwardView = 25019;
    style.thumbView = 25021;
    style.areaX = 40;
    style.areaY = 30;
    kelListBoxEx* inside = Make(style);
    // The scroll pictures are 16 wide. Inside, the bar starts at 176 and takes its 16 from the
    // rows, leaving 136.
    EXPECT_EQ(inside->GetScrollBar()->GetLeft(), 40 + 152 - 16);
    EXPECT_EQ(inside->GetScrollBar()->GetHeight(), 76);
    EXPECT_EQ(inside->GetRowWidth(), 152 - 16);
    style.scrollBarInside = 0;
    kelListBoxEx* outside = Make(style);
    // Outside, the bar starts where the area ends, at 192, and the rows keep the full 152.
    EXPECT_EQ(outside->GetScrollBar()->GetLeft(), 40 + 152);
    EXPECT_EQ(outside->GetRowWidth(), 152);
}

TEST_F(ListBoxExTest, TheCaptionComesAndGoesWithTheList) {
    ListBoxExStyle style;
    style.areaX = 40;
    style.areaY = 60;
    // The caption is an array inside the style; sizeof bounds the copy and snprintf always ends it
    // with a zero.
    std::snprintf(style.caption, sizeof style.caption, "%s", "Saved faces");
    kelListBoxEx* list = Make(style);
    kelText* caption = list->GetCaption();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetLeft(), 40);
    // The caption ends above the area: 15 for its line and 2 between give 43.
    EXPECT_EQ(caption->GetTop(), 60 - 15 - 2);
    EXPECT_EQ(caption->GetBoxWidth(), 152);
    list->Show();
    EXPECT_TRUE(caption->IsVisible());
    list->Hide();
    EXPECT_TRUE(caption->IsHidden());
    list->Show();
    EXPECT_TRUE(caption->IsVisible());
}

TEST_F(ListBoxExTest, ASelectedRowTakesTheSelectedFontAndColour) {
    ListBoxExStyle style;
    style.rowFont = 4;
    style.selectedRowFont = 6;
    style.areaX = 10;
    style.areaY = 10;
    kelListBoxEx* list = Make(style);
    kelListTextEx* a = AddRow(list, "Alpha");
    kelListTextEx* b = AddRow(list, "Beta");
    list->Show();
    EXPECT_EQ(b->GetLeft(), 11);
    // The area's top, one pixel of frame and one row above: 26. The press at y 30 therefore falls
    // on the second row, which spans 26 to 40.
    EXPECT_EQ(b->GetTop(), 10 + 1 + 15);
    EXPECT_EQ(a->GetFont(), 4);
    Down(20, 30);
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_EQ(b->GetFont(), 6);
    EXPECT_TRUE(b->HasFill());
    EXPECT_EQ(b->GetFillColor(), 0x050582u);
    // Selecting another row must undo both marks on the old one: its font goes back to 4 and its
    // fill disappears.
    list->SelectIndex(0);
    EXPECT_EQ(b->GetFont(), 4);
    EXPECT_FALSE(b->HasFill());
    EXPECT_STREQ(list->GetSelectedText(), "Alpha");
}
}  // namespace
