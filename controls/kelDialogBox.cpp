/*
 * Sets up dialogs and keeps the menu bar in step with them. The Add methods put a caller's control
 * on the dialog's plane, place it and show it; check boxes and radio buttons pass through
 * AddButton on the way. The title is the one part the dialog keeps and deletes itself. Show, Hide,
 * Dispose and the destructor end in SyncMenuInert, which asks the current room for its modal
 * plane.
 */
#include "controls/kelDialogBox.h"

#include "controls/EditBox.h"
#include "controls/Owned.h"
#include "controls/kelButton.h"
#include "controls/kelCheckBox.h"
#include "os/Os.h"
#include "scene/kelGame.h"
#include "scene/kelRoom.h"
#include "scene/kelText.h"

namespace {
constexpr int kPlayWidth = 640;
constexpr int kCentreHeight = 440;
}  // namespace

void SyncMenuInert(kelPlane* leaving) {
    kelRoom* room = CurrentRoom();
    kelPlane* modal = room ? room->GetModalPlane() : nullptr;
    // A plane being destroyed can still be the room's modal one, so the modal plane before it
    // counts instead. With dialog B opened over A, destroying B leaves the menu inert for A;
    // destroying A then finds none and frees the menu. Without a room the menu is live.
    if (modal && modal == leaving)
        modal = leaving->GetPreviousModal();
    os::SetMenuInert(modal != nullptr);
}

kelDialogBox::kelDialogBox(bool modal) : kelPlane(modal) {}

kelDialogBox::kelDialogBox(int, bool modal) : kelPlane(modal) {}

kelDialogBox::~kelDialogBox() {
    DeletePart(&title_);
    // Passes this because kelPlane's destructor has not run yet; the other callers sync after
    // their base call and pass nothing.
    SyncMenuInert(this);
}

void kelDialogBox::Show() {
    kelPlane::Show();
    SyncMenuInert();
}

void kelDialogBox::Hide() {
    kelPlane::Hide();
    SyncMenuInert();
}

void kelDialogBox::Dispose() {
    kelPlane::Dispose();
    SyncMenuInert();
}

void kelDialogBox::MoveTo(int x, int y, int) { kelPlane::MoveTo(x, y); }

void kelDialogBox::Center() {
    // A dialog of 300 by 200 lands at (170, 120).
    kelPlane::MoveTo((kPlayWidth - GetWidth()) / 2, (kCentreHeight - GetHeight()) / 2);
    if (title_)
        title_->SetWidth(GetWidth());
}

void kelDialogBox::SetTitle(const char* text, int font) {
    if (!title_) {
        if (!NewPart(&title_))
            return;
        title_->SetPlane(this);
        title_->SetAlignment(ALIGN_LEFT | ALIGN_VCENTER);
        title_->SetPosition(7, 3);
        title_->SetHeight(20);
        title_->SetFont(font);
        title_->Init();
        title_->SetPriority(3);
        title_->Show();
    }
    // Taken afresh on each call, so a new title gets the dialog's present width: 280 in a dialog
    // 300 wide.
    title_->SetWidth(GetWidth() - 20);
    title_->SetTextToFit(text);
}

void kelDialogBox::AddButton(kelButton* button, int view, int x, int y, int priority, const char* label, int font,
                             int highlightFont, int disabledFont) {
    if (!button)
        return;
    button->SetPlane(this);
    if (font == -1) {
        button->kelView::InitAt(view, x, y, priority);
    } else {
        button->InitLabeled(font, label, view, x, y, priority);
        // For a check box this also measures the label again.
        button->SetLabelFonts(font, highlightFont, disabledFont);
    }
    button->Show();
}

void kelDialogBox::AddCheckBox(kelCheckBox* box, int view, int x, int y, int priority, const char* label, int font,
                               int highlightFont, int disabledFont, bool checked, bool enabled) {
    if (!box)
        return;
    // Must come before AddButton, since the offset counts only when the box is positioned.
    box->SetLabelOffset(20, 0);
    AddButton(box, view, x, y, priority, label, font, highlightFont, disabledFont);
    if (checked)
        box->Check();
    else
        box->Uncheck();
    if (enabled)
        box->Enable();
    else
        box->Disable();
}

void kelDialogBox::AddRadioButton(kelRadioButton* button, kelButtonGroup* group, int view, int x, int y,
                                  int priority, const char* label, int font, int highlightFont, int disabledFont,
                                  bool checked, bool enabled) {
    if (!button)
        return;
    // Joining can give the button the group's plane; AddButton then sets the dialog's, which is
    // the one that lasts. Nothing here unchecks the group's other buttons, so pass checked as true
    // for at most one.
    if (group)
        group->AddButton(button);
    AddCheckBox(button, view, x, y, priority, label, font, highlightFont, disabledFont, checked, enabled);
}

void kelDialogBox::AddText(kelText* text, const char* string, int font, int width, int height, int x, int y,
                           int priority, int alignment) {
    if (!text)
        return;
    text->SetPlane(this);
    text->Setup(font, string, width, height, x, y, priority, alignment);
    text->Show();
}

// The caller's pointer must be null before the first call, since any other value is taken for an
// existing text.
void kelDialogBox::PlaceText(kelText*& text, const char* string, int font, int width, int height, int x, int y,
                             int priority, int alignment) {
    if (!text) {
        text = new kelText;
        if (!text)
            return;
        text->SetPlane(this);
    }
    text->Setup(font, string, width, height, x, y, priority, alignment);
}

void kelDialogBox::AddGroupBox(kelGroupBox* box, const char* caption, int font, int x, int y, int width, int height,
                               int priority) {
    if (!box)
        return;
    box->SetPlane(this);
    box->SetCaption(caption);
    box->SetCaptionFont(font);
    box->SetPosition(x, y);
    box->SetSize(width, height);
    box->SetPriority(priority);
    box->Init();
    box->Show();
}

void kelDialogBox::AddEditBox(EditBox* box, const char* string, int font, int width, int height, int x, int y,
                              int priority, int maxLength, int alignment) {
    if (!box)
        return;
    // The string goes in before maxLength is in force.
    AddText(box, string, font, width, height, x, y, priority, alignment);
    box->SetMaxLength(maxLength);
    box->Show();
}
