#pragma once
#include "controls/kelButton.h"

class kelList;
class kelTabGroup;

// A button that toggles on each mouse click and shows the checked or the
// unchecked set of state cels. Click sees the state from before the click.
class kelCheckBox : public kelButton {
public:
    explicit kelCheckBox(bool checked = false);

    int HandleEvent(kelEvent* event) override;
    bool HitTest(int x, int y) override;
    void SetPosition(int x, int y) override;
    void InitButton(int width, int height) override;
    void SetLabel(const char* text) override;
    void SetLabelFonts(int normal, int highlight, int disabled) override;
    void SetView(int view) override;
    void ApplyState() override;
    virtual void Check();
    virtual void Uncheck();

    bool IsChecked() const { return checked_; }
    void SetCheckCels(int u0, int u1, int u2, int u3, int c0, int c1, int c2, int c3);
    // Where the label sits relative to the box's position.
    void SetLabelOffset(int dx, int dy);

protected:
    void SizeLabelToText();

    bool checked_ = false;
    int uncheckedCels_[4] = {0, 1, 2, 3};
    int checkedCels_[4] = {4, 5, 6, 7};
    int labelDx_ = 0, labelDy_ = 0;
};

// A check box of a group in which at most one is checked; a checked one
// stays checked when clicked.
class kelRadioButton : public kelCheckBox {
public:
    explicit kelRadioButton(int value = 0, bool checked = false);
    ~kelRadioButton() override;

    int HandleEvent(kelEvent* event) override;

    int GetValue() const { return value_; }
    void SetValue(int value) { value_ = value; }
    // The list of the group the button belongs to (the group keeps it).
    void SetGroupList(kelList* list) { groupList_ = list; }
    kelList* GetGroupList() const { return groupList_; }

protected:
    int value_;
    kelList* groupList_ = nullptr;
};

// The radio buttons of one choice. The group keeps its list, not the
// buttons, which belong to their plane; its own picture is not used.
class kelButtonGroup : public kelView {
public:
    kelButtonGroup();
    ~kelButtonGroup() override;

    void Hide() override;
    void Show() override;

    void AddButton(kelRadioButton* button);
    // The value of the first checked button; -1 when none is.
    int GetCheckedValue() const;
    // Checks and clicks the button of that value and unchecks the others.
    void SelectValue(int value);
    void EnableAll();
    void DisableAll();
    void UncheckAll();
    // Empties the list; the buttons stay.
    void RemoveAll();
    int Count() const;
    kelRadioButton* ButtonAt(int index) const;

protected:
    kelList* buttons_ = nullptr;
};

// A radio button that reacts on the press and shows a page of features
// while it is checked; in a tab group its row comes to the front.
class kelTab : public kelRadioButton {
public:
    explicit kelTab(int value = 0, bool checked = false);
    ~kelTab() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void SetLabel(const char* text) override;
    void SetLabelFonts(int normal, int highlight, int disabled) override;
    void SetView(int view) override;
    void ApplyState() override;
    void Check() override;
    void Uncheck() override;

    // Priority becomes the tab's y plus the offset.
    void SetPriorityOffset(int offset);
    int GetPriorityOffset() const { return priorityOffset_; }
    // Shown while the tab is checked, hidden while it is not.
    void AddPageFeature(kelFeature* feature);
    void SetTabGroup(kelTabGroup* group) { group_ = group; }
    kelTabGroup* GetTabGroup() const { return group_; }

protected:
    kelList* page_ = nullptr;
    kelTabGroup* group_ = nullptr;
    int16_t priorityOffset_ = 0;
};

// Tabs in rows; the front row is the one with the largest y.
class kelTabGroup : public kelButtonGroup {
public:
    ~kelTabGroup() override;

    void AddTab(kelTab* tab);
    void SetTabFonts(int unselected, int unselectedHighlight, int selected, int selectedHighlight);
    // Swaps the tab's row with the front row; every tab's priority becomes
    // its y plus its offset.
    void BringToFront(kelTab* tab);

    int UnselectedFont() const { return fonts_[0]; }
    int UnselectedHighlightFont() const { return fonts_[1]; }
    int SelectedFont() const { return fonts_[2]; }
    int SelectedHighlightFont() const { return fonts_[3]; }

private:
    int fonts_[4] = {2, 2, 2, 2};
};
