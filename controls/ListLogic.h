/*
 * Keeps a box's rows, their selected state and the scroll bar in step. Each row stores its own
 * index, and selection, lookup and layout go by that number, so a change of order has to be
 * followed by Renumber before rows are placed again. ScrollTo is where top_ is clamped, rows are
 * placed, shown or hidden, and the thumb is moved; the other scrolling paths end there. ListRows
 * passes a box's public calls on to ListLogic, and ListScrollBar sends the bar's requests to the
 * box, whose ScrollTo then reports the resulting position back to the bar.
 */
#pragma once
// What the two list boxes share: their rows, selection, scrolling and the
// scroll bar's state. Box supplies rows_, top_, visible_, overflow_, scroll_
// and PlaceRow(row, slot); the geometry is its own.
#include <strings.h>

#include <cstring>

#include "controls/kelScrollBox.h"
#include "scene/kelList.h"

template <class Box, class Row>
struct ListLogic {
    static int Count(const Box& b) { return b.rows_ ? b.rows_->Count() : 0; }
    static Row* At(const Box& b, int i) { return b.rows_ ? b.rows_->template Get<Row>(i) : nullptr; }

    static bool Same(const char* a, const char* b, bool ignoreCase) {
        if (!a || !b)
            return false;
        return ignoreCase ? strcasecmp(a, b) == 0 : std::strcmp(a, b) == 0;
    }

    static void Renumber(Box& b) {
        for (int i = 0; i < Count(b); ++i)
            if (Row* r = At(b, i))
                r->SetIndex(i);
    }

    // Appends a row; the caller initialises it. Returns its index.
    static int Add(Box& b, Row* row) {
        if (!b.rows_)
            b.rows_ = new kelList;
        if (!row || !b.rows_)
            return -1;
        int index = Count(b);
        b.rows_->AddToEnd(row);
        row->SetOwner(&b);
        row->SetIndex(index);
        if (b.GetPlane())
            row->SetPlane(b.GetPlane());
        // overflow_ counts the rows beyond those that fit: with visible_ at 5, the sixth row
        // (index 5) makes it 1 and turns the bar on, and later rows just raise the count.
        if (index >= b.visible_) {
            ++b.overflow_;
            if (b.overflow_ == 1 && b.scroll_)
                b.scroll_->EnableScrolling();
        }
        return index;
    }

    // Takes one row out and deletes it.
    static void Delete(Box& b, Row* row) {
        row->Hide();
        b.rows_->Remove(row);
        // The owner is cleared before the delete, so the row no longer points at the box while it
        // is being destroyed.
        row->SetOwner(nullptr);
        delete row;
    }

    static void RemoveAt(Box& b, int position) {
        Row* row = position >= 0 ? At(b, position) : nullptr;
        if (row) {
            // Read before the delete, because the row is gone by the time a neighbour is chosen.
            int index = row->GetIndex();
            Delete(b, row);
            Renumber(b);
            int count = Count(b);
            // The count is taken after the removal: with visible_ at 5, going from six rows to
            // five lowers overflow_ from 1 to 0 and turns the bar off.
            if (count >= b.visible_ && b.overflow_ > 0) {
                --b.overflow_;
                if (b.overflow_ == 0 && b.scroll_)
                    b.scroll_->DisableScrolling();
            }
            // The row that moved into the gap is selected, or the new last one: removing index 4
            // of five rows selects 3.
            if (count > 0)
                b.SelectIndex(index < count ? index : count - 1);
        }
        b.ScrollTo(b.top_);
    }

    // Turns the index stored in a row into its place in the list; -1 when no row carries that
    // index.
    static int PositionOfIndex(const Box& b, int index) {
        for (int i = 0; i < Count(b); ++i)
            if (Row* r = At(b, i); r && r->GetIndex() == index)
                return i;
        return -1;
    }

    static int PositionOfText(const Box& b, const char* text, bool ignoreCase) {
        for (int i = 0; i < Count(b); ++i)
            if (Row* r = At(b, i); r && Same(r->GetText(), text, ignoreCase))
                return i;
        return -1;
    }

    static void RemoveAll(Box& b) {
        while (Row* row = At(b, 0))
            Delete(b, row);
        // ScrollTo leaves top_ alone when the list is empty, so it has to be reset here.
        b.top_ = 0;
        b.overflow_ = 0;
        if (b.scroll_)
            b.scroll_->DisableScrolling();
        b.ScrollTo(0);
    }

    static void Sort(Box& b, kelList::Compare compare) {
        if (b.rows_ && compare)
            b.rows_->Sort(compare);
        // Sorting moves rows but not their stored indexes; without this, ScrollTo would place them
        // in the old order.
        Renumber(b);
        b.ScrollTo(0);
    }

    static void ScrollTo(Box& b, int t) {
        int count = Count(b);
        if (count > 0) {
            // The upper limit comes first so that a short list ends at 0: three rows with five
            // visible give -2, then 0. With twelve rows the largest top is 7.
            if (t > count - b.visible_)
                t = count - b.visible_;
            if (t < 0)
                t = 0;
            b.top_ = t;
            for (int i = 0; i < count; ++i) {
                Row* r = At(b, i);
                if (!r)
                    continue;
                int index = r->GetIndex();
                if (index >= b.top_ && index < b.top_ + b.visible_) {
                    b.PlaceRow(r, index - b.top_);
                    // Rows of a list that is not on screen wait for its Show.
                    if (b.IsVisible())
                        r->Show();
                } else if (r->IsVisible()) {
                    r->Hide();
                }
            }
        }
        if (b.scroll_)
            b.scroll_->SetThumbPosition(b.top_);
    }

    static void Scroll(Box& b, int direction, int amount) {
        // Direction 1 moves towards the start and 0 towards the end; other values do nothing.
        // Overshooting is fine, as ScrollTo clamps.
        if (direction == 1)
            b.ScrollTo(b.top_ - amount);
        else if (direction == 0)
            b.ScrollTo(b.top_ + amount);
    }

    static int Select(Box& b, int index) {
        // The first row on screen before the selection (which shows its row).
        int first = 0;
        for (int i = 0; i < Count(b); ++i) {
            if (Row* r = At(b, i); r && r->IsVisible()) {
                first = r->GetIndex();
                break;
            }
        }
        Row* chosen = nullptr;
        for (int i = 0; i < Count(b); ++i) {
            Row* r = At(b, i);
            if (!r)
                continue;
            if (r->GetIndex() == index) {
                if (!r->IsSelected())
                    r->Select();
                chosen = r;
            } else if (r->IsSelected()) {
                r->Deselect();
            }
        }
        // Scrolls just far enough: with five visible and top_ at 0, choosing 7 scrolls to 3 and
        // makes it the last row shown; choosing 2 from top_ 6 makes it the first. An index that no
        // row has leaves nothing selected, but still scrolls within the limits.
        if (!chosen || index < b.top_ || index > b.top_ + b.visible_ - 1) {
            if (first > index)
                b.ScrollTo(index);
            else
                b.ScrollTo(index - (b.visible_ - 1));
        }
        // Told last, when selection and scrolling are settled, and also when the index was already
        // selected or belongs to no row.
        b.OnSelect(index);
        return 1;
    }

    static void ClearSelection(Box& b) {
        for (int i = 0; i < Count(b); ++i)
            if (Row* r = At(b, i); r && r->IsSelected())
                r->Deselect();
    }

    static Row* Selected(const Box& b) {
        for (int i = 0; i < Count(b); ++i)
            if (Row* r = At(b, i); r && r->IsSelected())
                return r;
        return nullptr;
    }

    // After the box and its parts are shown: the rows are laid out again,
    // with the selected row brought into view.
    static void ShowRows(Box& b) {
        Row* sel = Selected(b);
        int s = sel ? sel->GetIndex() : -1;
        // No selection gives -1, which ScrollTo raises to 0, so the list opens at its start. A
        // selected row outside the view becomes the top row, unless the end of the list comes
        // first.
        if (!sel || s < b.top_ || s >= b.top_ + b.visible_)
            b.ScrollTo(s);
        else
            b.ScrollTo(b.top_);
    }

    static void HideRows(Box& b) {
        for (int i = 0; i < Count(b); ++i)
            if (Row* r = At(b, i))
                r->Hide();
    }

    // Unlike RemoveAll, this leaves the scroll bar alone and frees the list itself; the null rows_
    // then reads as an empty list, and Add makes a new one.
    static void DeleteRows(Box& b) {
        if (!b.rows_)
            return;
        while (Row* row = At(b, 0)) {
            b.rows_->Remove(row);
            row->SetOwner(nullptr);
            delete row;
        }
        delete b.rows_;
        b.rows_ = nullptr;
    }

    // A row deleted by someone else (its plane) leaves the list.
    static void Forget(Box& b, Row* row) {
        // A row that Delete has already taken out isn't found here, so nothing happens twice.
        if (!b.rows_ || !b.rows_->Contains(row))
            return;
        b.rows_->Remove(row);
        Renumber(b);
    }
};

// The row operations both list boxes offer, answered by ListLogic; Box
// derives from ListRows<Box, Row>.
template <class Box, class Row>
class ListRows {
public:
    // An unknown index becomes position -1, for which RemoveAt deletes nothing and just lays the
    // rows out again.
    void RemoveIndex(int index) { L::RemoveAt(Self(), L::PositionOfIndex(Self(), index)); }
    void RemoveAll() { L::RemoveAll(Self()); }
    void Sort(kelList::Compare compare) { L::Sort(Self(), compare); }
    int SelectIndex(int index) { return L::Select(Self(), index); }
    void ClearSelection() { L::ClearSelection(Self()); }
    int GetSelectedIndex() const {
        Row* r = L::Selected(Self());
        return r ? r->GetIndex() : -1;
    }
    Row* GetSelectedItem() const { return L::Selected(Self()); }
    const char* GetSelectedText() const {
        Row* r = L::Selected(Self());
        return r ? r->GetText() : "";
    }
    int GetItemCount() const { return L::Count(Self()); }
    Row* GetItemAt(int index) const {
        int at = L::PositionOfIndex(Self(), index);
        return at >= 0 ? L::At(Self(), at) : nullptr;
    }
    const char* GetTextAt(int index) const {
        Row* r = GetItemAt(index);
        return r ? r->GetText() : "";
    }
    Row* FindItem(const char* text, bool ignoreCase) const {
        int at = L::PositionOfText(Self(), text, ignoreCase);
        return at >= 0 ? L::At(Self(), at) : nullptr;
    }
    int FindText(const char* text, bool ignoreCase) const {
        Row* r = FindItem(text, ignoreCase);
        return r ? r->GetIndex() : -1;
    }
    bool ContainsText(const char* text, bool ignoreCase) const { return FindText(text, ignoreCase) != -1; }
    void ScrollTo(int top) { L::ScrollTo(Self(), top); }
    void Scroll(int direction, int amount) { L::Scroll(Self(), direction, amount); }

private:
    using L = ListLogic<Box, Row>;
    // ListLogic gets the box itself, so its calls to SelectIndex or ScrollTo reach the box's own
    // version where it has one.
    Box& Self() { return static_cast<Box&>(*this); }
    const Box& Self() const { return static_cast<const Box&>(*this); }
};

// The scroll bar of a list box: it answers from the list.
template <class Box>
class ListScrollBar : public kelScrollBox {
public:
    explicit ListScrollBar(Box* owner) : kelScrollBox(false), owner_(owner) {}
    // The bar keeps no count of its own, so it can't fall behind the list; without an owner it
    // reports an empty one.
    int GetItemCount() override { return owner_ ? owner_->GetItemCount() : 0; }
    int GetPageSize() override { return owner_ ? owner_->GetVisibleRows() : 0; }
    void Scroll(int direction, int amount) override {
        if (owner_)
            owner_->Scroll(direction, amount);
    }
    void ScrollTo(int position) override {
        if (owner_)
            owner_->ScrollTo(position);
    }

protected:
    Box* owner_;
};
