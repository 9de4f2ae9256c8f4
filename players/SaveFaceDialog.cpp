/*
 * Runs the dialog that saves the edited face under a name, or loads or deletes a saved one, along
 * with the question asked before a saved face is replaced. Building the dialog turns each saved
 * face file into a sorted row that holds its own copy of the face. List selection and typing are
 * kept in step: a chosen row fills the name box or the preview, and a typed name looks for its
 * row. One file-wide pointer tracks the open dialog, so a second one is refused while it is set.
 * The two dialogs point at each other, and whichever goes first clears the other's pointer.
 */
#include "players/SaveFaceDialog.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "os/Win.h"
#include "players/FaceMaker.h"
#include "players/FaceMakerFace.h"
#include "players/LoginDialog.h"
#include "players/PlayerFiles.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "shell/Game.h"
#include "shell/UserRecord.h"

namespace {

// Set by the constructor and cleared by CloseSaveFaceDialog or the destructor.
SaveFaceDialog* g_dialog = nullptr;

constexpr int kOkPicture = 2000057;
constexpr int kCancelPicture = 2000056;
constexpr int kDeletePicture = 2000082;
constexpr int kNameFrame = 2000072;
constexpr int kRowFont = 108;
constexpr int kSelectedRowFont = 110;
constexpr uint32_t kTell = MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION;
constexpr uint32_t kAsk = MB_TASKMODAL | MB_YESNO | MB_ICONQUESTION;

int CompareRows(kelObject* a, kelObject* b) {
    return strcasecmp(static_cast<kelListTextEx*>(a)->GetText(), static_cast<kelListTextEx*>(b)->GetText());
}

// Key 8 is Backspace; without it a typed name could not be corrected. The point is refused, which
// matters because AddRow ends a row's name at the first point of its file name.
bool NameKey(uint8_t k) {
    return (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9') || k == ' ' || k == 8;
}

// The caller owns the returned face; both dialogs here delete theirs in their destructors.
FaceMakerFace* MakePreview(kelPlane* plane, int x, int y) {
    auto* face = new FaceMakerFace;
    if (!face)
        return nullptr;
    face->SetOrigin(x, y);
    face->CreateSprites(plane);
    return face;
}

// A signed-in person of the game wears the face.
bool WornBySeatedHuman(const char* fileName) {
    Game* game = TheGame();
    if (!game)
        return false;
    for (int i = 0; i < kSeatCount; ++i) {
        const SeatRecord& seat = game->Seat(i);
        // The seat's name field may be filled to its last byte with no terminator, so it is copied
        // into a buffer one byte longer and ended there before strcmp reads it.
        char face[sizeof seat.faceName + 1];
        std::memcpy(face, seat.faceName, sizeof seat.faceName);
        face[sizeof seat.faceName] = 0;
        if (seat.kind == kSeatHuman && std::strcmp(face, fileName) == 0)
            return true;
    }
    return false;
}

}  // namespace

SaveFaceDialog* CurrentSaveFaceDialog() { return g_dialog; }

void OpenSaveFaceDialog(int save) {
    if (g_dialog || !CurrentFaceMaker() || !EditedFace())
        return;
    auto* dialog = new SaveFaceDialog(save);
    if (!dialog)
        return;
    dialog->Build();
    dialog->Center();
    dialog->Show();
}

void CloseSaveFaceDialog() {
    SaveFaceDialog* dialog = g_dialog;
    if (!dialog)
        return;
    // Cleared before Dispose, so CurrentSaveFaceDialog no longer hands out a dialog that is going
    // away.
    g_dialog = nullptr;
    dialog->Dispose();
}

// ---- the small controls --------------------------------------------------------------

void SavedFacesListBox::OnSelect(int index) {
    // The base class goes first because RowSelected ignores the index and asks the list for its
    // selected item.
    kelListBoxEx::OnSelect(index);
    dialog_->RowSelected(index);
}

int SavedFacesEditBox::HandleEvent(kelEvent* event) {
    // A refused character returns 0 before EditBox sees it: '.' stops here, 'a' goes on.
    // Navigation keys and claimed events skip this filter.
    if (event && event->type == EVT_CHAR && !event->claimed && !event->navigation && !NameKey(event->key))
        return 0;
    int taken = EditBox::HandleEvent(event);
    if (taken && event->type == EVT_CHAR)
        dialog_->NameTyped();
    return taken;
}

// ---- the face dialog ----------------------------------------------------------------

SaveFaceDialog::SaveFaceDialog(int save) : kelDialogBox(true), save_(save != 0) {
    g_dialog = this;
    SetPicture(save_ ? kSavePicture : kLoadPicture);
}

SaveFaceDialog::~SaveFaceDialog() {
    // The replace question may still be open; without this its destructor would call
    // SaveOverClosed on a deleted dialog.
    if (over_)
        over_->ForgetOwner();
    delete preview_;
    preview_ = nullptr;
    if (g_dialog == this)
        g_dialog = nullptr;
}

void SaveFaceDialog::Build() {
    SetDragBarHeight(20);
    ok_ = new SaveFaceButton(this, &SaveFaceDialog::Accept);
    if (ok_) {
        AddButton(ok_, kOkPicture, 33, 199, 1, "", -1, -1, -1);
        ok_->SetHotkey(13);
    }
    cancel_ = new SaveFaceButton(this, &SaveFaceDialog::Cancel);
    if (cancel_) {
        AddButton(cancel_, kCancelPicture, 117, 198, 1, "", -1, -1, -1);
        cancel_->SetHotkey(27);
    }
    if (!save_) {
        delete_ = new SaveFaceButton(this, &SaveFaceDialog::DeleteFace);
        if (delete_)
            AddButton(delete_, kDeletePicture, 0, 0, 1, "", -1, -1, -1);
    }
    list_ = new SavedFacesListBox(this);
    if (list_) {
        list_->SetPlane(this);
        ListBoxExStyle& s = list_->Style();
        s.backView = 2000055;
        s.forwardView = 2000054;
        s.thumbView = 2000058;
        s.rowHeight = 15;
        s.rowFont = kRowFont;
        s.selectedRowFont = kSelectedRowFont;
        s.areaX = 207;
        // The save form's list starts lower to leave room for the name box above it: it covers y
        // 85 to 207 (85 + 122), against 56 to 193 (56 + 137) in the load form.
        s.areaY = save_ ? 85 : 56;
        s.areaWidth = 282;
        s.areaHeight = save_ ? 122 : 137;
        list_->Configure(nullptr);
        list_->SetPriority(1);
    }
    if (save_) {
        nameFrame_ = new kelView;
        if (nameFrame_) {
            nameFrame_->SetPlane(this);
            nameFrame_->InitAt(kNameFrame, 203, 40, 1);
            nameFrame_->Show();
        }
        name_ = new SavedFacesEditBox(this);
        if (name_)
            AddEditBox(name_, "", kRowFont, 262, 15, 210, 42, 5, kNameLength, ALIGN_LEFT | ALIGN_TOP);
    }
    preview_ = MakePreview(this, kPreviewX, kPreviewY);
    // The callback has no captures, so the dialog travels through the second argument. The list
    // must exist by now, since AddRow drops rows without one.
    ListFaceFiles([](const char* name, void* self) { static_cast<SaveFaceDialog*>(self)->AddRow(name); }, this);
    if (list_)
        list_->Show();
    if (save_) {
        if (preview_ && EditedFace()) {
            preview_->SetRecord(EditedFace()->Record());
            preview_->Refresh();
        }
    } else if (list_ && list_->GetItemCount() > 0) {
        list_->SelectIndex(0);
    } else if (preview_) {
        preview_->Hide();
    }
}

void SaveFaceDialog::AddRow(const char* fileName) {
    if (!list_)
        return;
    auto* row = new SavedFacesListText;
    if (!row)
        return;
    std::snprintf(row->fileName, sizeof row->fileName, "%s", fileName);
    // The row keeps the face itself, so RowSelected can preview it without reading the file again.
    ReadFaceFile(fileName, &row->record);
    // The name is the file name up to its first point.
    char text[kFaceFileNameMax + 1];
    // For example, "a.b.c" is shown as "a", while fileName keeps the full name for loading,
    // replacing and deleting.
    std::snprintf(text, sizeof text, "%s", fileName);
    if (char* point = std::strchr(text, '.'))
        *point = 0;
    list_->AddItem(row);
    row->Init();
    row->SetText(text);
    row->SetHeight(15);
    row->SetPriority(4);
    // Sorting after each row keeps the list in order whatever order the files arrive in.
    list_->Sort(CompareRows);
}

// A load form without rows is never displayed: it gives the message and closes itself, so a caller
// should not use the dialog after this returns.
void SaveFaceDialog::Show() {
    if (save_ || (list_ && list_->GetItemCount() > 0)) {
        kelDialogBox::Show();
        return;
    }
    scene::MessageBox("You have no saved faces to restore.", "Restore", kTell);
    Close();
}

void SaveFaceDialog::Close() {
    FaceMakerDialog* editor = CurrentFaceMaker();
    // Read before the dialog is disposed of; afterwards only the local copy is used. Cancel comes
    // through here too, so it also closes the editor when the flag is set.
    bool closeEditor = editor && editor->ExitAfterSave();
    if (g_dialog == this)
        CloseSaveFaceDialog();
    else
        Dispose();
    if (closeEditor)
        CloseFaceMaker();
}

SavedFacesListText* SaveFaceDialog::SelectedRow() const {
    return list_ ? static_cast<SavedFacesListText*>(list_->GetSelectedItem()) : nullptr;
}

// Trims blanks at both ends, keeps those inside, and cuts to size - 1 characters. For "  Al  " the
// pointer skips two blanks, n falls from 4 to 2 and out gets "Al".
void SaveFaceDialog::TypedName(char* out, int size) const {
    if (!out || size <= 0)
        return;
    const char* text = name_ ? name_->GetText() : "";
    while (*text == ' ')
        ++text;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        --n;
    if (n > static_cast<size_t>(size - 1))
        n = static_cast<size_t>(size - 1);
    std::memcpy(out, text, n);
    out[n] = 0;
}

void SaveFaceDialog::RowSelected(int) {
    SavedFacesListText* row = SelectedRow();
    if (!row)
        return;
    // In the save form the preview stays on the edited face and only the name changes; in the load
    // form the preview follows the row.
    if (save_) {
        if (name_)
            name_->SetText(row->GetText());
    } else if (preview_) {
        preview_->SetRecord(row->record);
        preview_->Refresh();
    }
}

void SaveFaceDialog::NameTyped() {
    if (!list_ || !name_)
        return;
    // Cleared first, so a name that matches no row leaves no row selected.
    list_->ClearSelection();
    int index = list_->FindText(name_->GetText(), true);
    if (index >= 0)
        list_->SelectIndex(index);
}

void SaveFaceDialog::Accept() {
    FaceMakerDialog* editor = CurrentFaceMaker();
    if (!save_) {
        SavedFacesListText* row = SelectedRow();
        if (editor && row)
            editor->LoadFace(row->fileName, true);
        Close();
        return;
    }
    char name[kNameLength + 1];
    TypedName(name, sizeof name);
    if (!name[0]) {
        scene::MessageBox("You need to enter a name for your face.", "Save face", kTell);
        return;
    }
    int at = list_ ? list_->FindText(name, true) : -1;
    auto* row = at >= 0 ? static_cast<SavedFacesListText*>(list_->GetItemAt(at)) : nullptr;
    // The question is asked only when the row's file still exists; a row whose file has gone is
    // saved straight away under the typed name.
    if (row && FaceFileExists(row->fileName)) {
        if (!over_) {
            over_ = new SaveOverDialog(this);
            if (!over_)
                return;
            over_->Build(row->fileName);
            over_->Center();
        }
        over_->Show();
        return;
    }
    // A failed save leaves the dialog open with the name still in the box.
    if (editor && editor->SaveFace(name))
        Close();
}

void SaveFaceDialog::SaveOver() {
    FaceMakerDialog* editor = CurrentFaceMaker();
    char name[kNameLength + 1];
    TypedName(name, sizeof name);
    int at = list_ ? list_->FindText(name, true) : -1;
    auto* row = at >= 0 ? static_cast<SavedFacesListText*>(list_->GetItemAt(at)) : nullptr;
    // A matching row is written back to its own file name rather than one made from the typed
    // name, so the file that was asked about is the one replaced.
    bool saved = editor && (row ? editor->SaveFaceFile(row->fileName) : editor->SaveFace(name));
    if (saved)
        Close();
}

void SaveFaceDialog::Cancel() { Close(); }

void SaveFaceDialog::DeleteFace() {
    SavedFacesListText* row = SelectedRow();
    if (!row || !list_)
        return;
    // A copy, because the name is still needed after the row has left the list.
    char file[kFaceFileNameMax + 1];
    std::snprintf(file, sizeof file, "%s", row->fileName);
    if (WornBySeatedHuman(file)) {
        scene::MessageBox("This face is currently in use and cannot be deleted.", "Face in use!", kTell);
        return;
    }
    // Each player file that uses the face brings its own question, and a single refusal ends the
    // deletion. Two such players mean two questions, and the general one below is then skipped.
    bool asked = false;
    for (int slot = 0; slot < kMaxPlayerFiles; ++slot) {
        UserRecord record;
        if (!ReadPlayerFile(slot, &record))
            continue;
        char face[urec::kFaceNameWidth + 1];
        record.FaceName(face);
        if (std::strcmp(face, file) != 0)
            continue;
        asked = true;
        if (scene::MessageBox("This face is associated with a player.  Are you sure you want to delete it?",
                              "Face in use!", kAsk) != IDYES)
            return;
    }
    if (!asked && scene::MessageBox("Are you sure you want to delete this face?", "Delete face", kAsk) != IDYES)
        return;
    int index = row->GetIndex();
    list_->RemoveIndex(index);
    DeleteFaceFile(file);
    int left = list_->GetItemCount();
    if (left == 0) {
        if (preview_)
            preview_->Hide();
        if (delete_)
            delete_->Disable();
    } else {
        // Selects the row that moved into the gap, or the new last one. Removing index 0 of 3
        // selects 0 again; removing index 2 of 3 leaves 2 rows and selects 1.
        list_->SelectIndex(index < left ? index : left - 1);
    }
    if (LoginDialog* login = CurrentLoginDialog())
        login->FaceRemoved(file);
}

// ---- the replace question -----------------------------------------------------------

void SaveOverButton::Click() { dialog_->Answer(value_); }

SaveOverDialog::SaveOverDialog(SaveFaceDialog* owner) : kelDialogBox(true), owner_(owner) { SetPicture(kPicture); }

SaveOverDialog::~SaveOverDialog() {
    delete preview_;
    preview_ = nullptr;
    if (owner_)
        owner_->SaveOverClosed();
}

void SaveOverDialog::Build(const char* fileName) {
    preview_ = MakePreview(this, 58, 90);
    FaceSettings faces;
    FaceRecord record;
    if (preview_) {
        // The face is read from the file about to be replaced; if that fails the preview is hidden
        // and the question can still be answered.
        if (faces.GetFace(fileName, &record)) {
            preview_->SetRecord(record);
            preview_->Refresh();
        } else {
            preview_->Hide();
        }
    }
    // Value 0 means replace and 1 means keep; Answer saves on 0 alone.
    ok_ = new SaveOverButton(this, 0);
    if (ok_) {
        AddButton(ok_, kOkPicture, 30, 197, 1, "", -1, -1, -1);
        ok_->SetHotkey(13);
    }
    cancel_ = new SaveOverButton(this, 1);
    if (cancel_) {
        AddButton(cancel_, kCancelPicture, 116, 196, 1, "", -1, -1, -1);
        cancel_->SetHotkey(27);
    }
}

// Both links are cut before SaveOver runs, since a successful save closes the face dialog, whose
// destructor would otherwise reach for this one through over_. The owner is held in a local so
// that no member is read after Dispose.
void SaveOverDialog::Answer(int value) {
    SaveFaceDialog* owner = owner_;
    owner_ = nullptr;
    if (owner)
        owner->SaveOverClosed();
    Dispose();
    if (value == 0 && owner)
        owner->SaveOver();
}
