#pragma once
#include "controls/ListLogic.h"
#include "controls/kelScrollBox.h"
#include "scene/kelText.h"

class kelList;
class kelListBox;

// A row of a list box; the list box owns the rows it is given.
class kelListText : public kelText {
public:
    kelListText();
    ~kelListText() override;

    int HandleEvent(kelEvent* event) override;
    // Also sizes the row to its text (within the list's frame).
    void SetText(const char* text) override;

    void Select();
    void Deselect();
    bool IsSelected() const { return selected_; }
    bool IsPressed() const { return pressed_; }
    int GetIndex() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    void SetOwner(kelListBox* owner) { owner_ = owner; }
    kelListBox* GetOwner() const { return owner_; }

private:
    kelListBox* owner_ = nullptr;
    bool pressed_ = false;
    bool selected_ = false;
    int index_ = 0;
};

class kelListBox;
// The scroll bar of a kelListBox.
using ListBoxScroll = ListScrollBar<kelListBox>;

// A column of 15-pixel rows in a frame picture, one of which may be
// selected (by a press), with a scroll bar at its side.
class kelListBox : public kelFeature, public ListRows<kelListBox, kelListText> {
public:
    using Compare = int (*)(kelObject* a, kelObject* b);

    kelListBox();
    ~kelListBox() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void Hide() override;
    void Show() override;
    // Called after every SelectIndex.
    virtual void OnSelect(int index);

    void SetFrameView(int view);
    int GetFrameView() const;
    void SetFramePosition(int x, int y);
    int AddItem(kelListText* row);
    void RemoveText(const char* text, bool ignoreCase);

    void SetFont(int font) { font_ = font; }
    int GetFont() const { return font_; }
    int GetTop() const { return top_; }
    int GetVisibleRows() const { return visible_; }
    kelView* GetFrame() const { return frame_; }
    ListBoxScroll* GetScrollBar() const { return scroll_; }
    int FrameWidth() const;

    // A row tells its list when it is deleted.
    void RowDeleted(kelListText* row);

private:
    template <class Box, class Row>
    friend struct ListLogic;
    void PlaceRow(kelListText* row, int slot);
    void PlaceScrollBar();

    kelView* frame_ = nullptr;
    ListBoxScroll* scroll_ = nullptr;
    kelList* rows_ = nullptr;
    int font_ = 5;
    int top_ = 0;
    int visible_ = 0;
    int overflow_ = 0;
};
