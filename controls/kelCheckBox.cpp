/*
 * Builds toggling controls in layers: a check box swaps two sets of state cels, a radio button
 * adds the rule of one choice, and a tab adds a page of features. A mouse event passes down to
 * kelButton first; on the way back the check box toggles, and the radio button compares the state
 * before and after to undo an uncheck or clear its neighbours. Check and Uncheck are virtual, so a
 * tab's page, fonts and priority follow. Buttons share the list their group owns, and both
 * destructors clear the link between them.
 */
#include "controls/kelCheckBox.h"

#include "scene/kelEvent.h"
#include "scene/kelList.h"
#include "scene/kelText.h"

// ---- kelCheckBox ----------------------------------------------------------------

kelCheckBox::kelCheckBox(bool checked) {
    // During construction these calls reach kelCheckBox's own versions, even when a kelTab is
    // being built. A tab constructed as checked has therefore not shown a page or taken priority
    // 100.
    if (checked)
        Check();
    else
        Uncheck();
    labelAlignment_ = ALIGN_LEFT | ALIGN_VCENTER;
}

void kelCheckBox::Check() {
    checked_ = true;
    ApplyState();
}

void kelCheckBox::Uncheck() {
    checked_ = false;
    ApplyState();
}

void kelCheckBox::SetCheckCels(int u0, int u1, int u2, int u3, int c0, int c1, int c2, int c3) {
    const int u[4] = {u0, u1, u2, u3}, c[4] = {c0, c1, c2, c3};
    for (int i = 0; i < 4; ++i) {
        uncheckedCels_[i] = u[i];
        checkedCels_[i] = c[i];
    }
    ApplyState();
}

// The chosen set overwrites stateCels_ each time, so cels given through SetStateCels last only
// until the next call; SetCheckCels is the lasting way. By default the highlight cel is 3
// unchecked and 7 checked.
void kelCheckBox::ApplyState() {
    const int* cels = checked_ ? checkedCels_ : uncheckedCels_;
    for (int i = 0; i < 4; ++i)
        stateCels_[i] = cels[i];
    kelButton::ApplyState();
}

// Only stores the offset: the label moves at the next SetPosition, so set this before placing the
// box.
void kelCheckBox::SetLabelOffset(int dx, int dy) {
    labelDx_ = dx;
    labelDy_ = dy;
}

void kelCheckBox::InitButton(int, int) {
    kelProp::Init();
    if (!label_)
        return;
    label_->SetPriority(priority_ + 1);
    if (plane_ && label_->GetPlane() != plane_)
        label_->SetPlane(plane_);
    label_->SetPosition(GetX(), GetY());
    label_->Init();
}

void kelCheckBox::SizeLabelToText() {
    if (!label_)
        return;
    label_->SetWidth(label_->GetLineWidth());
    label_->SetHeight(label_->GetLineHeight());
}

void kelCheckBox::SetLabel(const char* text) {
    kelButton::SetLabel(text);
    SizeLabelToText();
}

void kelCheckBox::SetLabelFonts(int normal, int highlight, int disabled) {
    kelButton::SetLabelFonts(normal, highlight, disabled);
    if (label_) {
        // The normal font goes in first so that the label is measured in it, whatever the state.
        label_->SetFont(normalFont_);
        SizeLabelToText();
    }
}

void kelCheckBox::SetView(int view) { kelView::SetView(view); }

void kelCheckBox::SetPosition(int x, int y) {
    kelButton::SetPosition(x, y);
    if (label_)
        label_->SetPosition(x + labelDx_, y + labelDy_);
}

bool kelCheckBox::HitTest(int x, int y) {
    return (label_ && label_->HitTest(x, y)) || kelButton::HitTest(x, y);
}

int kelCheckBox::HandleEvent(kelEvent* event) {
    if (!enabled_ || hidden_ || event->claimed)
        return kelButton::HandleEvent(event);
    // The base call can change pressed_, so the press is remembered before it.
    bool wasPressed = pressed_;
    kelButton::HandleEvent(event);
    if (event->type == EVT_MOUSE_UP && wasPressed && HitTestEvent(event)) {
        // Each button bit that is set toggles once: a left or right click flips the box, while a
        // release with both bits flips it twice and leaves it as it was.
        for (int bit : {MOD_RIGHT_BUTTON, MOD_LEFT_BUTTON}) {
            if (!(event->modifiers & bit))
                continue;
            if (checked_)
                Uncheck();
            else
                Check();
        }
    }
    return event->claimed;
}

// ---- kelRadioButton -------------------------------------------------------------

kelRadioButton::kelRadioButton(int value, bool checked) : kelCheckBox(checked), value_(value) {}

kelRadioButton::~kelRadioButton() {
    if (groupList_)
        groupList_->Remove(this);
}

int kelRadioButton::HandleEvent(kelEvent* event) {
    if (!enabled_ || hidden_ || event->claimed)
        return kelCheckBox::HandleEvent(event);
    bool wasChecked = checked_;
    kelCheckBox::HandleEvent(event);
    // The click has just unchecked a checked button, so it is checked again to keep the choice. A
    // tab's page is hidden and shown again on the way, since both calls reach its overrides.
    if (wasChecked && !checked_) {
        Check();
        ApplyState();
    } else if (!wasChecked && checked_ && groupList_) {
        // Only a click clears the others. Check called directly leaves them alone, so code that
        // uses it must uncheck the rest, as SelectValue does.
        for (int i = 0; i < groupList_->Count(); ++i) {
            auto* other = groupList_->Get<kelRadioButton>(i);
            if (other && other != this && other->IsChecked()) {
                other->Uncheck();
                other->ApplyState();
            }
        }
    }
    return event->claimed;
}

// ---- kelButtonGroup -------------------------------------------------------------

kelButtonGroup::kelButtonGroup() = default;

kelButtonGroup::~kelButtonGroup() {
    if (!buttons_)
        return;
    for (int i = 0; i < buttons_->Count(); ++i) {
        // A button that has since joined another group points to that group's list, and that link
        // must stay.
        if (auto* b = buttons_->Get<kelRadioButton>(i); b && b->GetGroupList() == buttons_)
            b->SetGroupList(nullptr);
    }
    buttons_->RemoveAll();
    delete buttons_;
    buttons_ = nullptr;
}

void kelButtonGroup::AddButton(kelRadioButton* button) {
    if (!button)
        return;
    if (!buttons_) {
        buttons_ = new kelList;
        if (!buttons_)
            return;
    }
    if (buttons_->Contains(button))
        return;
    buttons_->AddToEnd(button);
    button->SetGroupList(buttons_);
    // Group and buttons share one plane: a group without one takes the
    // button's.
    if (!plane_)
        plane_ = button->GetPlane();
    else if (button->GetPlane() != plane_)
        button->SetPlane(plane_);
}

int kelButtonGroup::Count() const { return buttons_ ? buttons_->Count() : 0; }

kelRadioButton* kelButtonGroup::ButtonAt(int index) const {
    return buttons_ ? buttons_->Get<kelRadioButton>(index) : nullptr;
}

int kelButtonGroup::GetCheckedValue() const {
    for (int i = 0; i < Count(); ++i) {
        kelRadioButton* b = ButtonAt(i);
        if (b && b->IsChecked())
            return b->GetValue();
    }
    return -1;
}

// Click runs after Check here and so sees the new state, unlike on a mouse click. With values 1, 2
// and 3, SelectValue(2) unchecks 1, checks and clicks 2, then unchecks 3, so 3 may still be
// checked while Click runs. A value that no button has leaves all unchecked.
void kelButtonGroup::SelectValue(int value) {
    for (int i = 0; i < Count(); ++i) {
        kelRadioButton* b = ButtonAt(i);
        if (!b)
            continue;
        if (b->GetValue() == value) {
            b->Check();
            b->Click();
        } else {
            b->Uncheck();
        }
    }
}

void kelButtonGroup::EnableAll() {
    for (int i = 0; i < Count(); ++i)
        if (kelRadioButton* b = ButtonAt(i))
            b->Enable();
}

void kelButtonGroup::DisableAll() {
    for (int i = 0; i < Count(); ++i)
        if (kelRadioButton* b = ButtonAt(i))
            b->Disable();
}

void kelButtonGroup::UncheckAll() {
    for (int i = 0; i < Count(); ++i)
        if (kelRadioButton* b = ButtonAt(i))
            b->Uncheck();
}

// The links are cleared while the list can still be walked; the emptied list is kept for later
// adds.
void kelButtonGroup::RemoveAll() {
    for (int i = 0; i < Count(); ++i)
        if (kelRadioButton* b = ButtonAt(i); b && b->GetGroupList() == buttons_)
            b->SetGroupList(nullptr);
    if (buttons_)
        buttons_->RemoveAll();
}

void kelButtonGroup::Show() {
    kelView::Show();
    for (int i = 0; i < Count(); ++i)
        if (kelRadioButton* b = ButtonAt(i))
            b->Show();
}

void kelButtonGroup::Hide() {
    for (int i = 0; i < Count(); ++i)
        if (kelRadioButton* b = ButtonAt(i))
            b->Hide();
    kelView::Hide();
}

// ---- kelTab ---------------------------------------------------------------------

kelTab::kelTab(int value, bool checked) : kelRadioButton(value, checked) { labelAlignment_ = 48; }

kelTab::~kelTab() {
    if (page_) {
        page_->RemoveAll();
        delete page_;
        page_ = nullptr;
    }
}

void kelTab::Init() {
    kelCheckBox::InitButton(0, 0);
    if (label_) {
        SetWidth(label_->GetWidth());
        SetHeight(label_->GetHeight());
    }
    // Unchecked, cel 0 serves every state but disabled, which has cel 1; checked, 4 and 5 play the
    // same parts.
    SetCheckCels(0, 0, 1, 0, 4, 4, 5, 4);
}

void kelTab::SetLabel(const char* text) { kelButton::SetLabel(text); }

void kelTab::SetLabelFonts(int normal, int highlight, int disabled) {
    kelButton::SetLabelFonts(normal, highlight, disabled);
}

void kelTab::SetView(int view) { kelButton::SetView(view); }

void kelTab::ApplyState() {
    kelCheckBox::ApplyState();
    // A selected tab's label keeps its font under the pointer.
    if (checked_ && (state_ == BUTTON_PRESSED || state_ == BUTTON_HIGHLIGHT) && label_)
        label_->SetFont(normalFont_);
}

void kelTab::SetPriorityOffset(int offset) {
    priorityOffset_ = static_cast<int16_t>(offset);
    SetPriority(GetY() + priorityOffset_);
}

void kelTab::AddPageFeature(kelFeature* feature) {
    if (!feature)
        return;
    if (!page_) {
        page_ = new kelList;
        if (!page_)
            return;
    }
    if (page_->Contains(feature))
        return;
    // Adding neither shows nor hides the feature; it follows the tab from the next Check or
    // Uncheck.
    page_->AddToEnd(feature);
    if (plane_ && feature->GetPlane() != plane_)
        feature->SetPlane(plane_);
}

void kelTab::Check() {
    kelCheckBox::Check();
    if (group_)
        kelButton::SetLabelFonts(group_->SelectedFont(), group_->SelectedHighlightFont(), -1);
    Show();
    if (page_)
        for (int i = 0; i < page_->Count(); ++i)
            if (auto* f = page_->Get<kelFeature>(i))
                f->Show();
    if (group_)
        group_->BringToFront(this);
    // Must follow BringToFront, which sets each tab of the group to its y plus offset. Uncheck
    // does not take the 100 back; the next BringToFront does.
    SetPriority(100);
}

void kelTab::Uncheck() {
    kelCheckBox::Uncheck();
    if (group_)
        kelButton::SetLabelFonts(group_->UnselectedFont(), group_->UnselectedHighlightFont(), -1);
    Show();
    if (page_)
        for (int i = 0; i < page_->Count(); ++i)
            if (auto* f = page_->Get<kelFeature>(i))
                f->Hide();
}

int kelTab::HandleEvent(kelEvent* event) {
    if (enabled_ && !hidden_ && event->type == EVT_MOUSE_DOWN && !event->claimed && HitTestEvent(event)) {
        // The first pass registers the press; the second gets the same event turned into a
        // release, finds that press and toggles. The caller gets the event back as a release.
        kelRadioButton::HandleEvent(event);
        // The press alone clicks and checks the tab.
        event->type = EVT_MOUSE_UP;
        // A claimed event would skip the toggle, so the first pass's claim is taken back.
        event->claimed = 0;
        kelRadioButton::HandleEvent(event);
        return event->claimed;
    }
    return kelRadioButton::HandleEvent(event);
}

// ---- kelTabGroup ----------------------------------------------------------------

kelTabGroup::~kelTabGroup() {
    // Runs while the base class still has the list. Check and Uncheck use group_, so no tab may
    // keep a pointer to this group. The casts here and in BringToFront need every member to be a
    // kelTab: add with AddTab, not AddButton.
    for (int i = 0; i < Count(); ++i)
        if (auto* t = static_cast<kelTab*>(ButtonAt(i)); t && t->GetTabGroup() == this)
            t->SetTabGroup(nullptr);
}

void kelTabGroup::AddTab(kelTab* tab) {
    if (!tab)
        return;
    AddButton(tab);
    tab->SetTabGroup(this);
}

// Only stores the fonts; a tab picks them up at its next Check or Uncheck.
void kelTabGroup::SetTabFonts(int unselected, int unselectedHighlight, int selected, int selectedHighlight) {
    fonts_[0] = unselected;
    fonts_[1] = unselectedHighlight;
    fonts_[2] = selected;
    fonts_[3] = selectedHighlight;
}

void kelTabGroup::BringToFront(kelTab* tab) {
    if (!tab || Count() == 0)
        return;
    bool any = false;
    int front = 0;
    for (int i = 0; i < Count(); ++i) {
        if (auto* t = static_cast<kelTab*>(ButtonAt(i))) {
            if (!any || t->GetY() > front)
                front = t->GetY();
            any = true;
        }
    }
    // Read before the loop, which moves the tab itself. With rows at y 10, 20 and 30 and a tab at
    // 10, the tabs at 10 go to 30, those at 30 go to 10, and 20 stays.
    int row = tab->GetY();
    for (int i = 0; i < Count(); ++i) {
        auto* t = static_cast<kelTab*>(ButtonAt(i));
        if (!t)
            continue;
        if (row != front) {
            int y = t->GetY();
            if (y == row)
                t->SetPosition(t->GetX(), front);
            else if (y == front)
                t->SetPosition(t->GetX(), row);
        }
        // Comes after the move so that the new y counts.
        t->SetPriority(t->GetY() + t->GetPriorityOffset());
    }
}
