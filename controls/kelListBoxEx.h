#pragma once
#include <cstdint>

#include "controls/ListLogic.h"
#include "controls/kelScrollBox.h"
#include "scene/kelText.h"

class kelList;
class kelListBoxEx;

// A row of a styled list box: a normal and a selected font, and the
// selection drawn as a back colour.
class kelListTextEx : public kelText {
public:
    kelListTextEx();
    ~kelListTextEx() override;

    int HandleEvent(kelEvent* event) override;

    // -1 for selected means the normal font.
    void SetFonts(int normal, int selected);
    void Select();
    void Deselect();
    void SetSelectedColor(int r, int g, int b);
    void SetSelectedColorRGB(uint32_t rgb);
    uint32_t GetSelectedColorRGB() const;
    bool IsSelected() const { return selected_; }
    bool IsPressed() const { return pressed_; }
    int GetIndex() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    void SetOwner(kelListBoxEx* owner) { owner_ = owner; }
    kelListBoxEx* GetOwner() const { return owner_; }
    int GetNormalFont() const { return normalFont_; }
    int GetSelectedFont() const { return selectedFont_; }

private:
    int normalFont_ = 2;
    int selectedFont_ = 2;
    uint8_t selectedColour_[3] = {5, 5, 130};
    kelListBoxEx* owner_ = nullptr;
    bool pressed_ = false;
    bool selected_ = false;
    int index_ = 0;
};

// The whole appearance of a styled list box.
struct ListBoxExStyle {
    int frameView = -1;
    int areaView = -1;
    int selectionView = -1;
    int backView = -1, forwardView = -1, thumbView = -1;
    int rowHeight = 15;
    int rowFont = -1, selectedRowFont = -1;
    int frameX = 0, frameY = 0;
    int areaX = 0, areaY = 0;
    int areaWidth = 152, areaHeight = 77;
    int rowInsetX = 1, rowInsetY = 1;
    int textOffsetX = 4;
    uint8_t selectedColour[3] = {5, 5, 130};
    uint8_t areaFillColour[3] = {255, 255, 255};
    uint8_t areaFrameColour[3] = {1, 1, 1};
    uint8_t scrollFillColour[3] = {255, 255, 255};
    uint8_t scrollFrameColour[3] = {1, 1, 1};
    int framed = 1;
    int scrollBarInside = 1;
    int scrollFillOn = 1, scrollFrameOn = 1;
    char caption[100] = "";
    int captionFont = -1;
    int captionX = 0, captionY = 0;
    int captionWidth = 0, captionHeight = 0;
};

class kelListBoxEx;
// The scroll bar of a kelListBoxEx, in the list's plane.
class ListBoxScrollEx : public ListScrollBar<kelListBoxEx> {
public:
    explicit ListBoxScrollEx(kelListBoxEx* owner);
};

// A list box that takes its appearance from a style record; it selects,
// scrolls, sorts and removes rows as kelListBox does.
class kelListBoxEx : public kelFeature, public ListRows<kelListBoxEx, kelListTextEx> {
public:
    using Compare = int (*)(kelObject* a, kelObject* b);

    kelListBoxEx();
    ~kelListBoxEx() override;

    int HandleEvent(kelEvent* event) override;
    void SetPriority(int priority) override;
    void Hide() override;
    void Show() override;
    virtual void OnSelect(int index);

    // Null uses the list box's own style as it stands.
    void Configure(const ListBoxExStyle* style);
    ListBoxExStyle& Style() { return style_; }

    int AddItem(kelListTextEx* row);

    int GetTop() const { return top_; }
    int GetVisibleRows() const { return visible_; }
    int GetRowWidth() const { return rowWidth_; }
    kelProp* GetFrameProp() const { return frameProp_; }
    kelProp* GetAreaProp() const { return areaProp_; }
    kelRect* GetAreaRect() const { return areaRect_; }
    ListBoxScrollEx* GetScrollBar() const { return scroll_; }
    kelText* GetCaption() const { return caption_; }

    void RowDeleted(kelListTextEx* row);

private:
    template <class Box, class Row>
    friend struct ListLogic;
    void PlaceRow(kelListTextEx* row, int slot);

    ListBoxExStyle style_;
    kelList* rows_ = nullptr;
    kelProp* frameProp_ = nullptr;
    kelProp* areaProp_ = nullptr;
    kelRect* areaRect_ = nullptr;
    ListBoxScrollEx* scroll_ = nullptr;
    kelText* caption_ = nullptr;
    int top_ = 0;
    int visible_ = 0;
    int overflow_ = 0;
    int rowWidth_ = 0;
};
