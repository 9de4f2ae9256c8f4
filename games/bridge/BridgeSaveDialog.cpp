/*
 * Lets the player store a bridge deal under a name, or pick a stored one to play again, in one
 * dialog with two modes. RestoreBridgeHand replaces the previous dialog object, and Build makes
 * the parts hidden and fills the list from the slot files before ShowDialog reveals those the mode
 * needs. Clicks and typing in the small control classes are passed on to the dialog, where
 * RowSelected and NameTyped keep list, name entry, info line and Delete button in step. OK then
 * either writes a slot file or hands the deal read from one to the current game.
 */
#include "games/bridge/BridgeSaveDialog.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "games/bridge/BridgeGame.h"
#include "os/Win.h"
#include "scene/SceneServices.h"
#include "players/Layout.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"

namespace {

// Owns the one dialog. Closing only hides it, so the object stays here until the next
// RestoreBridgeHand or DeleteBridgeSaveDialog.
BridgeSaveDialog* g_dialog = nullptr;

// The list's rows, and the condensed face of their size.
constexpr int kRowFont = 4;
constexpr int kNarrowRowFont = 13;
constexpr int kInfoFont = 4, kNarrowInfoFont = 13;
// The Help / Info box holds the date with a few pixels to spare.
constexpr int kInfoRoom = 190;

// Ignores case, as the name match in WriteSavedHand does. A row without text counts as an empty
// string and so sorts first.
int CompareRows(kelObject* a, kelObject* b) {
    auto* x = static_cast<kelListText*>(a);
    auto* y = static_cast<kelListText*>(b);
    return strcasecmp(x && x->GetText() ? x->GetText() : "", y && y->GetText() ? y->GetText() : "");
}

void Error(const char* text) { scene::MessageBox(text, "Error", MB_OK | MB_TASKMODAL); }

}  // namespace

BridgeSaveDialog* CurrentBridgeSaveDialog() { return g_dialog; }

// Clears the pointer before deleting, so CurrentBridgeSaveDialog returns null while the destructor
// runs. With no dialog, nothing happens.
void DeleteBridgeSaveDialog() {
    BridgeSaveDialog* d = g_dialog;
    g_dialog = nullptr;
    delete d;
}

// A record opens the dialog in save mode; null opens it in restore mode. Restoring with an empty
// list leaves the new dialog hidden and shows a message instead.
void RestoreBridgeHand(const SavedBridgeHand* record) {
    DeleteBridgeSaveDialog();
    g_dialog = new BridgeSaveDialog;
    if (!g_dialog)
        return;
    g_dialog->SetPicture(BridgeSaveDialog::kPicture);
    g_dialog->Center();
    g_dialog->Build(record);
    if (record || g_dialog->RowCount() > 0) {
        g_dialog->ShowDialog();
        // Selecting the first row once the dialog is up fills the info line and the card preview,
        // so restore mode starts with a deal that OK can take.
        if (!record && g_dialog->List())
            g_dialog->List()->SelectIndex(0);
        return;
    }
    scene::MessageBox("You have no saved bridge hands.", "Restore Bridge Hand", MB_OK | MB_TASKMODAL);
}

// ---- the parts --------------------------------------------------------------------------------

void BridgeSaveListText::SetPath(const char* path) { std::snprintf(path_, sizeof path_, "%s", path ? path : ""); }

void BridgeSaveListBox::OnSelect(int index) { dialog_->RowSelected(index); }

// The base class goes first so that NameTyped reads the text with the new letter already in it.
// Events that are not characters, or that the edit box did not take, leave the list selection
// alone.
int BridgeSaveEditBox::HandleEvent(kelEvent* event) {
    const int taken = EditBox::HandleEvent(event);
    if (taken && event->type == EVT_CHAR)
        dialog_->NameTyped();
    return taken;
}

void BridgeSaveOKButton::Click() { dialog_->OkClicked(); }
void BridgeSaveCancelButton::Click() { dialog_->CancelClicked(); }
void BridgeSaveDeleteButton::Click() { dialog_->DeleteClicked(); }

// ---- the dialog -------------------------------------------------------------------------------

BridgeSaveDialog::~BridgeSaveDialog() {
    // Covers a dialog destroyed by some way other than DeleteBridgeSaveDialog; the check keeps an
    // older dialog from clearing the pointer to a newer one.
    if (g_dialog == this)
        g_dialog = nullptr;
}

// Creates the parts hidden, in either mode, and fills the list last, when the list box has its
// font and frame. Call it once on a new dialog: it creates every part anew without freeing earlier
// ones.
void BridgeSaveDialog::Build(const SavedBridgeHand* record) {
    saveMode_ = record != nullptr;
    // Copied, so the caller's record need not outlive this call; WriteSavedHand works from the
    // copy.
    if (record)
        record_ = *record;
    SetTitle(saveMode_ ? "Save Bridge Hand" : "Restore Bridge Hand", 2);
    list_ = new BridgeSaveListBox(this);
    if (list_) {
        list_->SetPlane(this);
        list_->SetPriority(4);
        list_->Init();
        list_->SetFont(kRowFont);
        list_->SetFrameView(saveMode_ ? 25028 : 25107);
        list_->SetFramePosition(30, 51);
        list_->Hide();
    }
    handsBox_ = new kelGroupBox;
    if (handsBox_) {
        handsBox_->SetPlane(this);
        handsBox_->Init();
        handsBox_->SetCaptionFont(2);
        handsBox_->SetPriority(3);
        PlaceGroupBox(handsBox_, 264, 51, 212, 192);
        handsBox_->Hide();
    }
    infoBox_ = new kelGroupBox;
    if (infoBox_) {
        infoBox_->SetPlane(this);
        infoBox_->Init();
        infoBox_->SetCaptionFont(2);
        infoBox_->SetCaption("Help / Info");
        infoBox_->SetPriority(3);
        PlaceGroupBox(infoBox_, 264, 253, 212, 47);
        infoBox_->Hide();
    }
    info_ = new kelText;
    if (info_) {
        // The text runs from x 280 to 470, inside the box's right edge at 264 + 212 = 476.
        AddText(info_, "", kInfoFont, kInfoRoom, 15, 280, 273, 10, ALIGN_LEFT | ALIGN_VCENTER);
        info_->Hide();
    }
    if (!saveMode_) {
        // South, West, North, East.
        static const int kAt[4][2] = {{320, 182}, {270, 117}, {320, 57}, {375, 117}};
        for (int s = 0; s < 4; ++s)
            for (int j = 0; j < 4; ++j) {
                kelView* v = new kelView;
                if (v) {
                    v->SetPlane(this);
                    // Symbols count down from 3 as the lines go down, 15 pixels apart: for South,
                    // j = 2 shows symbol 1 at y 182 + 30 = 212. Its cards stand 15 pixels to the
                    // right and one pixel higher.
                    v->InitAt(BridgeGame::kSuitSymbol + 3 - j, kAt[s][0], kAt[s][1] + 15 * j, 10);
                    v->Hide();
                }
                suits_[s][j] = v;
                kelText* t = new kelText;
                if (t) {
                    AddText(t, "", 4, 80, 15, kAt[s][0] + 15, kAt[s][1] - 1 + 15 * j, 10, ALIGN_LEFT | ALIGN_VCENTER);
                    t->Hide();
                }
                hands_[s][j] = t;
            }
    }
    // The name entry exists in both modes (Delete finds its row by it); it
    // is shown in save mode only.
    saveAs_ = new kelText;
    if (saveAs_) {
        AddText(saveAs_, "Save as:", 4, 100, 15, 32, 255, 10, ALIGN_LEFT | ALIGN_VCENTER);
        saveAs_->Hide();
    }
    nameFrame_ = new kelView;
    if (nameFrame_) {
        nameFrame_->SetPlane(this);
        nameFrame_->InitAt(25027, 30, 276, 2);
        nameFrame_->Hide();
    }
    name_ = new BridgeSaveEditBox(this);
    if (name_) {
        AddEditBox(name_, "", 4, 200, 15, 34, 280, 5, kSavedHandNameSize - 1, ALIGN_LEFT | ALIGN_TOP);
        name_->Hide();
    }
    ok_ = new BridgeSaveOKButton(this);
    if (ok_) {
        AddButton(ok_, 25009, 253, 315, 3, "OK", 2, 3, 8);
        ok_->SetHotkey(13);
        ok_->Hide();
    }
    cancel_ = new BridgeSaveCancelButton(this);
    if (cancel_) {
        AddButton(cancel_, 25010, 330, 315, 3, "Cancel", 2, 3, 8);
        cancel_->SetHotkey(27);
        cancel_->Hide();
    }
    delete_ = new BridgeSaveDeleteButton(this);
    if (delete_) {
        AddButton(delete_, 25010, 407, 315, 3, "Delete", 2, 3, 8);
        delete_->SetHotkey(127);
        // Disabled until a row is selected, by a click or by a typed name that matches one.
        delete_->Disable();
        delete_->Hide();
    }
    FillList();
}

// Adds one row for each slot whose file can be read. Skipped slots and the sort mean that a row's
// index is not its slot number, which is why each row carries its own path.
void BridgeSaveDialog::FillList() {
    if (!list_)
        return;
    list_->RemoveAll();
    char folder[16];
    if (!SavedHandFolder(folder))
        return;
    for (int i = 0; i < kSavedHandSlots; ++i) {
        char path[32];
        SavedHandPath(folder, i, path, sizeof path);
        SavedBridgeHand hand;
        if (!ReadSavedHand(path, &hand))
            continue;
        auto* row = new BridgeSaveListText;
        if (!row)
            continue;
        row->SetPath(path);
        AddListRow(list_, row, hand.name);
        // A long name is listed whole in the condensed face.
        row->SetFontToFit(kRowFont, kNarrowRowFont);
        row->SetText(hand.name);
    }
    list_->Sort(CompareRows);
}

int BridgeSaveDialog::RowCount() const { return list_ ? list_->GetItemCount() : 0; }

void BridgeSaveDialog::ShowDialog() {
    Show();
    // The casts give the pointers one common type, which the braced list needs. The info line is
    // left out here because RowSelected shows it.
    for (kelFeature* f : {static_cast<kelFeature*>(ok_), static_cast<kelFeature*>(cancel_),
                          static_cast<kelFeature*>(delete_), static_cast<kelFeature*>(list_),
                          static_cast<kelFeature*>(handsBox_), static_cast<kelFeature*>(infoBox_)})
        if (f)
            f->Show();
    if (saveMode_) {
        for (kelFeature* f : {static_cast<kelFeature*>(name_), static_cast<kelFeature*>(nameFrame_),
                              static_cast<kelFeature*>(saveAs_)})
            if (f)
                f->Show();
        return;
    }
    for (int s = 0; s < 4; ++s)
        for (int j = 0; j < 4; ++j) {
            if (suits_[s][j])
                suits_[s][j]->Show();
            if (hands_[s][j])
                hands_[s][j]->Show();
        }
}

BridgeSaveListText* BridgeSaveDialog::SelectedRow() const {
    return list_ ? static_cast<BridgeSaveListText*>(list_->GetSelectedItem()) : nullptr;
}

// Works from the list's selected item, not from the index passed in.
void BridgeSaveDialog::RowSelected(int) {
    BridgeSaveListText* row = SelectedRow();
    if (!row)
        return;
    if (info_) {
        struct stat st;
        char text[64] = "";
        // When the file's time cannot be read, the text stays empty and so clears the date of the
        // row selected before.
        if (stat(row->Path(), &st) == 0) {
            std::tm local;
            const std::time_t t = st.st_mtime;
            if (localtime_r(&t, &local))
                std::strftime(text, sizeof text, "Saved: %a %b %d, %Y, %I:%M%p", &local);
        }
        // The narrow face of the same size when a long date would reach the frame.
        info_->SetFont(kInfoFont);
        info_->SetText(text);
        if (info_->GetLineWidth() > kInfoRoom)
            info_->SetFont(kNarrowInfoFont);
        info_->Show();
    }
    // Needed in restore mode too, where the entry is hidden, since DeleteClicked removes the row
    // by this text.
    if (name_)
        name_->SetText(row->GetText());
    if (!saveMode_) {
        SavedBridgeHand hand;
        if (ReadSavedHand(row->Path(), &hand))
            ShowDealPreview(hand);
        else
            Error("Could not read saved hand file.");
    }
    if (delete_)
        delete_->Enable();
}

void BridgeSaveDialog::ShowDealPreview(const SavedBridgeHand& hand) {
    char deal[208];
    DescribeBridgeDeal(uint32_t(hand.seed), deal);
    for (int s = 0; s < 4; ++s)
        for (int j = 0; j < 4; ++j) {
            const char* field = deal + 52 * s + 13 * j;
            char text[64] = "";
            int n = 0;
            // A field of 13 cards has no terminator before the next one, so the count bounds the
            // loop as well. The longest line is 13 cards, 12 spaces and the extra digit of the
            // ten: 26 characters, well within the buffer.
            for (int k = 0; k < 13 && field[k]; ++k) {
                if (n)
                    text[n++] = ' ';
                if (field[k] == 'T') {
                    text[n++] = '1';
                    text[n++] = '0';
                } else {
                    text[n++] = field[k];
                }
            }
            text[n] = 0;
            // A suit without cards shows as two dashes.
            if (hands_[s][j])
                hands_[s][j]->SetText(n ? text : "--");
        }
}

// Ties the selection to the typed name. Without a match nothing stays selected, so Delete is
// disabled and the date is cleared.
void BridgeSaveDialog::NameTyped() {
    if (!list_ || !name_)
        return;
    list_->ClearSelection();
    const int row = list_->FindText(name_->GetText(), true);
    if (row >= 0) {
        // The row is selected; the name keeps the letters typed, so a deal
        // saved again under it takes them.
        char typed[kSavedHandNameSize];
        // Taken before SelectIndex, because RowSelected puts the row's own spelling into the
        // entry.
        std::snprintf(typed, sizeof typed, "%s", name_->GetText());
        list_->SelectIndex(row);
        name_->SetText(typed);
        if (delete_)
            delete_->Enable();
        return;
    }
    if (delete_)
        delete_->Disable();
    if (info_)
        info_->SetText("");
}

void BridgeSaveDialog::Close() {
    Hide();
    if (list_)
        list_->RemoveAll();
}

// On a failure in either mode the dialog stays open, so the player can choose another row or name.
void BridgeSaveDialog::OkClicked() {
    if (!saveMode_) {
        BridgeSaveListText* row = SelectedRow();
        SavedBridgeHand hand;
        if (!row || !ReadSavedHand(row->Path(), &hand)) {
            Error("Could not read saved hand file.");
            return;
        }
        if (ok_)
            ok_->SetButtonState(BUTTON_NORMAL);
        // The deal is already in a local copy, so emptying the list here cannot affect what the
        // game receives.
        Close();
        if (BridgeGame* game = CurrentBridgeGame())
            game->RestoreHand(hand);
        return;
    }
    if (!WriteSavedHand())
        return;
    if (ok_)
        ok_->SetButtonState(BUTTON_NORMAL);
    Close();
}

// Returns 1 once the file is written, and 0 when the player declines, the name is empty or a step
// fails. Saving under an existing name reuses that hand's slot; a new name takes the first free
// one.
int BridgeSaveDialog::WriteSavedHand() {
    const char* name = name_ && name_->GetText() ? name_->GetText() : "";
    if (RowCount() >= kSavedHandSlots) {
        scene::MessageBox(
                       "You have too many saved hands to save another.  Delete an old saved hand to make room for a new "
                       "one.",
                       "Save Bridge Hand", MB_OK | MB_TASKMODAL);
        return 0;
    }
    bool replace = false;
    if (list_ && list_->FindText(name, true) >= 0) {
        if (scene::MessageBox(
                           "The hand you have named already exists.  Do you want to replace the old one with this new "
                           "one?",
                           "Save Bridge Hand", MB_YESNO | MB_TASKMODAL) != IDYES)
            return 0;
        replace = true;
    }
    if (!*name)
        return 0;
    char folder[16];
    if (!SavedHandFolder(folder))
        return 0;
    // A copy takes the name, so the dialog's own record stays as it was passed in.
    SavedBridgeHand hand = record_;
    hand.SetName(name);
    for (int i = 0; i < kSavedHandSlots; ++i) {
        // Makes the folder if it is not there yet; for an existing one the call just fails, and
        // the result is ignored.
        mkdir(folder, 0777);
        char path[32];
        SavedHandPath(folder, i, path, sizeof path);
        SavedBridgeHand existing;
        // With slots 0 and 1 taken, a new name goes to slot 2. When replacing, "SLAM" matches a
        // stored "Slam", and the rewritten file takes the new spelling.
        const bool here = replace ? ReadSavedHand(path, &existing) && strcasecmp(existing.name, name) == 0
                                  : !SavedHandSlotTaken(path);
        if (!here)
            continue;
        // The leading colons pick the free function; the plain name would find this method.
        if (!::WriteSavedHand(path, hand)) {
            Error("Could not write saved hand file.");
            return 0;
        }
        return 1;
    }
    return 0;
}

void BridgeSaveDialog::CancelClicked() {
    if (cancel_)
        cancel_->SetButtonState(BUTTON_NORMAL);
    Close();
}

// Removes the file first and the row only if that worked, so a failed delete leaves the list
// matching the disk.
void BridgeSaveDialog::DeleteClicked() {
    BridgeSaveListText* row = SelectedRow();
    if (!row)
        return;
    if (scene::MessageBox("Are you sure?", "Delete!", MB_YESNO | MB_TASKMODAL) != IDYES)
        return;
    if (std::remove(row->Path()) != 0) {
        Error("Could not delete saved hand file.");
        return;
    }
    // The entry holds the selected row's name, set by RowSelected or typed to match it. The row
    // pointer must not be used after this.
    if (list_ && name_)
        list_->RemoveText(name_->GetText(), true);
    if (RowCount() > 0)
        return;
    if (name_)
        name_->SetText("");
    if (info_)
        info_->SetText("");
    if (delete_)
        delete_->Disable();
    // With the last hand gone there is nothing to restore, so the dialog closes as if cancelled.
    // In save mode it stays open, since the current deal can still be saved.
    if (!saveMode_) {
        if (ok_)
            ok_->Disable();
        CancelClicked();
    }
}
