/*
 * Fills a framed list with numbered rows and checks the page of visible rows, the scroll bar,
 * selection and removal. MakeList sets up a list at (50, 40) and AddRow appends rows 15 high;
 * Shown then reads from the rows' visibility which of them are on the page. CountingList logs the
 * list's selection calls, so a test can see repeated or missing ones. The last test deletes a
 * plane with the list and its rows in both orders.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "controls/kelListBox.h"
#include "platform/Object.h"

namespace {
// The number in each name is the frame's height, which decides how many rows fit.
constexpr int kFrame100 = 32000, kFrame97 = 32001, kFrame105 = 32002;

class CountingList : public kelListBox {
public:
    std::vector<int> selected;
    // Called with the new index; the order in the vector is the order of the calls.
    void OnSelect(int index) override { selected.push_back(index); }
};

class ListBoxTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        AddCels(kFrame100, 150, 100, 1);
        AddCels(kFrame97, 150, 97, 1);
        AddCels(kFrame105, 150, 105, 1);
    }

    // A shown list at (50, 40) with a 100-high frame (6 rows).
    CountingList* MakeList(int rows, int frame = kFrame100) {
        auto* list = new CountingList;
        list->SetPlane(DefaultPlane());
        list->Init();
        list->SetPriority(5);
        // The frame is set before any row is added, since the places and the visible count of the
        // rows come from it.
        list->SetFrameView(frame);
        list->SetFramePosition(50, 40);
        for (int i = 0; i < rows; ++i)
            AddRow(list, i);
        list->Show();
        return list;
    }
    void AddRow(CountingList* list, int i) {
        char text[16];
        std::snprintf(text, sizeof text, "Row %02d", i);
        auto* row = new kelListText;
        list->AddItem(row);
        row->Init();
        row->SetText(text);
        row->SetHeight(15);
        // One above the list's own 5, so the rows lie over it.
        row->SetPriority(6);
    }
    // Indices of the rows on screen, top to bottom.
    std::vector<int> Shown(kelListBox* list) {
        std::vector<int> out;
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItemAt(i)->IsVisible())
                out.push_back(i);
        return out;
    }
};

TEST_F(ListBoxTest, TheFrameHeightGivesTheVisibleRows) {
    struct Case {
        int frame, rows;
    } cases[] = {{kFrame100, 6}, {kFrame97, 5}, {kFrame105, 6}};
    for (const Case& c : cases) {
        CountingList* list = MakeList(0, c.frame);
        EXPECT_EQ(list->GetVisibleRows(), c.rows) << c.frame;
        delete list;
    }
}

TEST_F(ListBoxTest, RowsAndScrollBarAreLaidOutFromTheFrame) {
    CountingList* list = MakeList(8);
    ListBoxScroll* bar = list->GetScrollBar();
    // The bar stands 18 in from the frame's right edge, at 182.
    EXPECT_EQ(bar->GetLeft(), 50 + 150 - 18);
    EXPECT_EQ(bar->GetTop(), 42);
    EXPECT_EQ(bar->GetHeight(), 94);
    kelListText* second = list->GetItemAt(1);
    EXPECT_EQ(second->GetLeft(), 57);
    EXPECT_EQ(second->GetTop(), 40 + 5 + 15);
    // Eight rows on a page of six can scroll by 2 at most, so 5 is cut to 2 and row 2 takes the
    // first place, at 40 + 5.
    list->ScrollTo(5);
    EXPECT_EQ(list->GetTop(), 2);
    EXPECT_EQ(Shown(list), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(list->GetItemAt(2)->GetTop(), 45);
}

TEST_F(ListBoxTest, ScrollingFollowsTheRowsBeyondThePage) {
    CountingList* list = MakeList(6);
    EXPECT_FALSE(list->GetScrollBar()->IsScrollingEnabled());
    // The seventh row is the first beyond the page of six; scrolling is switched on here and off
    // again once a removal brings the count back to six.
    AddRow(list, 6);
    EXPECT_TRUE(list->GetScrollBar()->IsScrollingEnabled());
    list->RemoveIndex(0);
    EXPECT_FALSE(list->GetScrollBar()->IsScrollingEnabled());
    for (int i = 0; i < 3; ++i)
        AddRow(list, 10 + i);
    EXPECT_TRUE(list->GetScrollBar()->IsScrollingEnabled());
    list->RemoveAll();
    EXPECT_FALSE(list->GetScrollBar()->IsScrollingEnabled());
    EXPECT_EQ(list->GetItemCount(), 0);
    // After RemoveAll the count starts from zero, so it again takes seven rows to switch scrolling
    // on.
    for (int i = 0; i < 7; ++i)
        AddRow(list, i);
    EXPECT_TRUE(list->GetScrollBar()->IsScrollingEnabled());
}

TEST_F(ListBoxTest, SelectingScrollsTheRowIntoView) {
    CountingList* list = MakeList(20);
    list->SelectIndex(9);
    // The list scrolls only as far as needed: row 9 becomes the last of six, so the top is 9 - 5 =
    // 4.
    EXPECT_EQ(Shown(list), (std::vector<int>{4, 5, 6, 7, 8, 9}));
    list->SelectIndex(1);
    // Row 1 lies above that page, so it becomes the first.
    EXPECT_EQ(Shown(list), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list->selected, (std::vector<int>{9, 1}));
    EXPECT_STREQ(list->GetSelectedText(), "Row 01");
    // -1 clears the selection and scrolls back to the top. Texts asked for without a valid row are
    // empty strings, not null.
    list->SelectIndex(-1);
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(list->GetTop(), 0);
    EXPECT_STREQ(list->GetSelectedText(), "");
    EXPECT_STREQ(list->GetTextAt(99), "");
}

TEST_F(ListBoxTest, RemovingARowSelectsTheOneInItsPlace) {
    CountingList* list = MakeList(6);
    list->SelectIndex(0);
    list->RemoveIndex(3);
    // Row 0 was selected, yet removing row 3 moves the selection there, to the row that slid into
    // the gap.
    EXPECT_EQ(list->GetSelectedIndex(), 3);
    EXPECT_STREQ(list->GetSelectedText(), "Row 04");
    list->RemoveIndex(4);   // the last row
    // Nothing slides into the last place, so the selection falls back to the new last row, 3 of 0
    // to 3.
    EXPECT_EQ(list->GetSelectedIndex(), 3);
    // The true makes the match ignore case, so "row 00" finds "Row 00". A text that isn't found
    // changes nothing.
    list->RemoveText("row 00", true);
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_STREQ(list->GetTextAt(0), "Row 01");
    list->RemoveText("nothing", false);
    EXPECT_EQ(list->GetItemCount(), 3);
}

TEST_F(ListBoxTest, ALongRowIsCutToTheFrameWidth) {
    CountingList* list = MakeList(0);
    auto* row = new kelListText;
    list->AddItem(row);
    row->Init();
    row->SetText("A row far too long for the frame of this list");
    // The 45 letters would need far more than 120, so the row is held at 30 less than the frame. A
    // short text gets 6 a letter and 2 over.
    EXPECT_EQ(row->GetBoxWidth(), 150 - 30);
    row->SetText("Ab");
    EXPECT_EQ(row->GetBoxWidth(), 2 * 6 + 2);
}

TEST_F(ListBoxTest, APressSelectsAtOnceAndOnlyOnce) {
    CountingList* list = MakeList(6);
    // Frame top, margin, two rows and 5 more give 80, inside the third row, which spans 75 to 89.
    int y = 40 + 5 + 15 * 2 + 5;
    Down(60, y);
    EXPECT_EQ(list->GetSelectedIndex(), 2);
    EXPECT_EQ(list->selected, (std::vector<int>{2}));
    Up(60, y);
    // Pressing the row that is already selected makes no second call.
    Down(60, y);
    Up(60, y);
    EXPECT_EQ(list->selected.size(), 1u);
    EXPECT_TRUE(list->GetItemAt(2)->IsSelected());
}

TEST_F(ListBoxTest, RowsOfAHiddenListStayHidden) {
    CountingList* list = MakeList(3);
    // Adding, sorting and selecting each lay the rows out again, and none of them may show a row
    // while the list is hidden.
    list->Hide();
    AddRow(list, 3);
    list->Sort([](kelObject* a, kelObject* b) {
        // The minus turns the comparison round, so the last name, "Row 03", comes first.
        return -std::string(static_cast<kelListText*>(a)->GetText())
                    .compare(static_cast<kelListText*>(b)->GetText());
    });
    list->SelectIndex(0);
    EXPECT_TRUE(Shown(list).empty());
    EXPECT_STREQ(list->GetTextAt(0), "Row 03");
    list->Show();
    EXPECT_EQ(Shown(list).size(), 4u);
}

TEST_F(ListBoxTest, APlaneDeletesAListAndItsRowsInAnyOrder) {
    int before = Object::LiveCount();
    for (int rowsFirst = 0; rowsFirst < 2; ++rowsFirst) {
        auto* plane = new kelPlane(false);
        auto* list = new kelListBox;
        list->SetPlane(plane);
        list->Init();
        // The rows have priority 10 and higher ones are deleted first: with the list at 1 the rows
        // go before it, with 50 the list goes before them.
        list->SetPriority(rowsFirst ? 1 : 50);
        for (int i = 0; i < 3; ++i) {
            auto* row = new kelListText;
            list->AddItem(row);
            row->Init();
            row->SetPriority(10);
        }
        delete plane;
    }
    EXPECT_EQ(Object::LiveCount(), before);
}
}  // namespace
