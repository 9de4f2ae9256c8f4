/*
 * Runs the Save Game and Open Game dialog: a list of saved games, file information, a small
 * picture and, in the save form, a name box. The dialog handles the controls, while its owner
 * builds paths, confirms saves, opens and deletes files and supplies stored headers. Build picks
 * the form and creates the controls, and has to come before AddRow, which needs the list.
 * Selecting a row or typing a name leads to RowSelected or NameTyped, which keep list, name and
 * information in step. The buttons call the Clicked methods, and closing reports back to the
 * owner.
 */
#include "players/SaveRestoreDialog.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <ctime>

#include "os/Win.h"
#include "platform/Bitmap.h"
#include "platform/Window.h"
#include "players/Layout.h"
#include "players/SavedGameFile.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelPlane.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"

namespace {

constexpr int kThumbX = 266, kThumbY = 53;
constexpr int kInfoFont = 4;
constexpr int kCondensedInfoFont = 13;
constexpr int kRowFont = 4, kCondensedRowFont = 13;
constexpr int kRowWidth = 200;
// The text box reaches past the Help / Info frame: this much of it lies inside.
constexpr int kInfoRoom = 192;

// Null when there is no current window; CaptureTable then takes no picture.
PixelBuffer* PlayArea() {
    Window* w = CurrentWindow();
    return w ? w->GetBackBuffer() : nullptr;
}

}  // namespace

// Ignores case, so "apple" comes before "Bridge". A null row counts as an empty name and sorts
// first.
int CompareSavedGameNames(kelObject* a, kelObject* b) {
    auto* x = static_cast<kelListText*>(a);
    auto* y = static_cast<kelListText*>(b);
    return strcasecmp(x ? x->GetText() : "", y ? y->GetText() : "");
}

// ---- the parts -------------------------------------------------------------------------

void SavedGameListText::SetFileName(const char* name) {
    // Zeroing the whole field and copying at most one byte less than its size keeps the name
    // terminated, however long it is. A null name leaves it empty.
    std::memset(fileName_, 0, sizeof fileName_);
    if (name)
        std::strncpy(fileName_, name, sizeof fileName_ - 1);
}

void SavedGamesListBox::OnSelect(int index) { dialog_->RowSelected(index); }

int FileNameEditBox::HandleEvent(kelEvent* event) {
    // The box takes the character first, so NameTyped searches for the text as it stands after the
    // key.
    int taken = EditBox::HandleEvent(event);
    if (taken && event->type == EVT_CHAR)
        dialog_->NameTyped();
    return taken;
}

BitmapFeature::BitmapFeature(int width, int height) { bitmap_ = new Bitmap(width, height); }

BitmapFeature::~BitmapFeature() { delete bitmap_; }

void BitmapFeature::Hide() {
    // A repeated Hide does nothing, so the area is invalidated only on a real change; Show works
    // the same way.
    if (hidden_)
        return;
    kelFeature::Hide();
    Invalidate();
}

void BitmapFeature::Show() {
    if (!hidden_)
        return;
    kelFeature::Show();
    Invalidate();
}

void BitmapFeature::Draw(const scene::Rect& update) {
    if (hidden_ || !plane_ || !bitmap_)
        return;
    scene::Rect clip = Bounds().Intersect(update);
    if (clip.IsEmpty())
        return;
    // The clip is in the plane's coordinates: adding the plane's corner gives the screen place,
    // subtracting the feature's corner gives the place in the bitmap. With the plane at 100,50 and
    // the feature at 266,53, a clip starting at 300,60 is drawn at 400,110 from bitmap point 34,7.
    scene::Rect dest = clip.Offset(plane_->GetLeft(), plane_->GetTop());
    scene::Rect src = clip.Offset(-left_, -top_);
    bitmap_->DrawTo(PlayArea(), Rect{dest.left, dest.top, dest.right, dest.bottom},
                    Rect{src.left, src.top, src.right, src.bottom});
}

void SaveRestoreOkayButton::Click() { dialog_->OkayClicked(); }
void CancelSRButton::Click() { dialog_->CancelClicked(); }
void DeleteButton::Click() { dialog_->DeleteClicked(); }

// ---- the dialog ------------------------------------------------------------------------

SaveRestoreDialog::SaveRestoreDialog(SaveRestoreOwner* owner) : kelDialogBox(0, true), owner_(owner) {}

SaveRestoreDialog::~SaveRestoreDialog() {
    // Close sets owner_ to null after telling the owner, so this call serves a dialog destroyed
    // without Close.
    if (owner_)
        owner_->DialogClosed(this);
}

void SaveRestoreDialog::Build(bool saveForm) {
    saveForm_ = saveForm;
    SetDragBarHeight(20);
    CreateControls();
}

void SaveRestoreDialog::CreateControls() {
    // An existing OK button marks the controls as made, so a second Build does not create them
    // twice.
    if (ok_)
        return;
    SetTitle(saveForm_ ? "Save Game" : "Open Game", 2);
    // Buttons sit 77 pixels apart and end at x 407. The open form has Delete in that last place,
    // so OK and Cancel each move one place left, to 253 and 330.
    int okX = saveForm_ ? 330 : 253, cancelX = saveForm_ ? 407 : 330;
    ok_ = new SaveRestoreOkayButton(this);
    if (ok_) {
        AddButton(ok_, 25009, okX, 315, 3, "OK", 2, 3, -1);
        ok_->SetHotkey(13);
        // Controls are hidden as they are made; Show brings them up together with the dialog.
        ok_->Hide();
    }
    cancel_ = new CancelSRButton(this);
    if (cancel_) {
        AddButton(cancel_, 25010, cancelX, 315, 3, "Cancel", 2, 3, -1);
        cancel_->SetHotkey(27);
        cancel_->Hide();
    }
    if (!saveForm_) {
        delete_ = new DeleteButton(this);
        if (delete_) {
            AddButton(delete_, 25010, 407, 315, 3, "Delete", 2, 3, 8);
            delete_->SetHotkey(127);
            delete_->Disable();
            delete_->Hide();
        }
    }
    infoBox_ = new kelGroupBox;
    if (infoBox_) {
        infoBox_->SetPlane(this);
        infoBox_->Init();
        infoBox_->SetCaptionFont(2);
        infoBox_->SetCaption("Help / Info");
        infoBox_->SetPriority(3);
        PlaceGroupBox(infoBox_, 264, 223, 212, 77);
        infoBox_->Hide();
    }
    info_ = new kelText;
    if (info_) {
        // The text starts at x 280 and is 200 wide, so it ends at 480, past the frame's right edge
        // at 476 (264 + 212). With kInfoRoom it stops at 472, inside the frame.
        AddText(info_, "", kInfoFont, 200, 15, 280, 250, 10, ALIGN_LEFT | ALIGN_TOP);
        info_->Hide();
    }
    thumbnailFrame_ = new kelView;
    if (thumbnailFrame_) {
        thumbnailFrame_->SetPlane(this);
        thumbnailFrame_->InitAt(25106, 264, 51, 1);
    }
    thumbnail_ = new BitmapFeature(640, 480);
    if (thumbnail_) {
        // The bitmap stays 640 by 480, but the feature is cut to the thumbnail's size, so just the
        // top left part of the bitmap is shown.
        thumbnail_->SetPlane(this);
        thumbnail_->InitAt(kThumbX, kThumbY, 3);
        thumbnail_->SetSize(savefile::kThumbWidth, savefile::kThumbHeight);
    }
    list_ = new SavedGamesListBox(this);
    if (list_) {
        list_->SetPlane(this);
        // Rows take the list's priority + 2 (4), the scroll bar + 1.
        list_->SetPriority(2);
        list_->Init();
        list_->SetFont(kRowFont);
        list_->SetFrameView(saveForm_ ? 25028 : 25107);
        list_->SetFramePosition(30, 51);
        list_->Hide();
    }
    if (saveForm_) {
        saveAsLabel_ = new kelText;
        if (saveAsLabel_) {
            AddText(saveAsLabel_, "Save as:", 4, 100, 15, 32, 255, 10, ALIGN_LEFT | ALIGN_TOP);
            saveAsLabel_->Hide();
        }
        nameFrame_ = new kelView;
        if (nameFrame_) {
            nameFrame_->SetPlane(this);
            nameFrame_->InitAt(25027, 30, 276, 2);
        }
        nameBox_ = new FileNameEditBox(this);
        if (nameBox_) {
            AddEditBox(nameBox_, "", 4, 200, 15, 34, 280, 5, kMaxName, ALIGN_LEFT | ALIGN_TOP);
            nameBox_->Hide();
        }
    }
}

void SaveRestoreDialog::CaptureTable() {
    // The table as last presented, drawn first when its drawing waits.
    if (Window* w = CurrentWindow())
        w->FinishFrame();
    PixelBuffer* screen = PlayArea();
    // One third in each direction: a play area 600 pixels wide fills 200 pixels of the bitmap.
    if (screen && thumbnail_ && thumbnail_->GetBitmap())
        screen->ScaleToBitmap(thumbnail_->GetBitmap(), 1.0 / 3.0, 1.0 / 3.0);
}

void SaveRestoreDialog::ShowStoredThumbnail(const uint8_t* rows) {
    Bitmap* b = thumbnail_ ? thumbnail_->GetBitmap() : nullptr;
    if (!b || !b->GetPixels() || !rows)
        return;
    // Stored rows are packed at kThumbRowBytes each, while the bitmap's rows lie a stride apart,
    // so each row is copied by itself. Row 2 goes from 2 * kThumbRowBytes to 2 * stride. The
    // height test keeps the copy within the bitmap's rows.
    for (int y = 0; y < savefile::kThumbHeight && y < b->GetHeight(); ++y)
        std::memcpy(b->GetPixels() + static_cast<size_t>(y) * b->GetStride(),
                    rows + static_cast<size_t>(y) * savefile::kThumbRowBytes, savefile::kThumbRowBytes);
    thumbnail_->Invalidate();
}

void SaveRestoreDialog::Show() {
    // Taken before the dialog is shown, so that the picture is of the table and not of the dialog
    // over it.
    CaptureTable();
    kelDialogBox::Show();
    kelFeature* parts[] = {list_, ok_, cancel_, infoBox_, thumbnailFrame_};
    for (kelFeature* f : parts)
        if (f)
            f->Show();
    if (saveForm_) {
        kelFeature* named[] = {nameBox_, nameFrame_, saveAsLabel_};
        for (kelFeature* f : named)
            if (f)
                f->Show();
    } else if (delete_) {
        delete_->Show();
        delete_->Enable();
    }
}

void SaveRestoreDialog::Close() {
    Hide();
    Dispose();
    if (owner_)
        owner_->DialogClosed(this);
    owner_ = nullptr;
}

void SaveRestoreDialog::AddRow(const char* name, const char* fileName) {
    if (!list_)
        return;
    auto* row = new SavedGameListText;
    if (!row)
        return;
    row->SetFileName(fileName);
    AddListRow(list_, row, name);
    // The width is set before the font is fitted, as the fit depends on it.
    row->SetWidth(kRowWidth);
    // A name too wide for its row takes the condensed face of the list's size.
    row->SetFontToFit(kRowFont, kCondensedRowFont);
    row->SetPriority(4);
}

void SaveRestoreDialog::SortRows() {
    if (list_)
        list_->Sort(CompareSavedGameNames);
}

// ---- what the controls do --------------------------------------------------------------

void SaveRestoreDialog::OkayClicked() {
    // In the save form a refused ConfirmSave leaves the dialog open for another try. In the open
    // form the room unpacks the game state, and the user record is saved, only after OpenSelected
    // succeeds.
    if (saveForm_) {
        if (!owner_ || !owner_->ConfirmSave())
            return;
    } else if (owner_ && owner_->OpenSelected()) {
        if (BoardRoom* room = CurrentBoardRoom())
            room->UnpackGameState();
        if (Game* game = TheGame())
            game->SaveUserRecord();
    }
    if (ok_)
        ok_->SetButtonState(BUTTON_NORMAL);
    Close();
}

void SaveRestoreDialog::CancelClicked() {
    if (cancel_)
        cancel_->SetButtonState(BUTTON_NORMAL);
    Close();
}

void SaveRestoreDialog::DeleteClicked() {
    if (scene::MessageBox("Are you sure?", "Delete!", MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    if (!owner_ || !owner_->DeleteFile())
        return;
    // Counted after the owner's DeleteFile has returned, so a list it has emptied turns the button
    // off.
    if (delete_ && list_ && list_->GetItemCount() == 0)
        delete_->Disable();
}

void SaveRestoreDialog::NameTyped() {
    if (!list_ || !nameBox_)
        return;
    // Cleared first, so a name that matches no row leaves none selected; the information of the
    // earlier row is then blanked as well.
    list_->ClearSelection();
    int row = list_->FindText(nameBox_->GetText(), true);
    if (row >= 0) {
        // FindText gives a position in the list, while selection goes by the row's own index, so
        // the row is fetched to translate one into the other.
        if (kelListText* r = list_->GetItemAt(row))
            list_->SelectIndex(r->GetIndex());
    } else if (info_) {
        info_->SetText("");
    }
}

void SaveRestoreDialog::RowSelected(int index) {
    kelListText* row = nullptr;
    // The index is compared with each row's own GetIndex and not used as a position, the reverse
    // of the step in NameTyped.
    for (int i = 0; list_ && i < list_->GetItemCount(); ++i)
        if (kelListText* r = list_->GetItemAt(i); r && r->GetIndex() == index)
            row = r;
    auto* saved = static_cast<SavedGameListText*>(row);
    if (!saved || !owner_)
        return;
    char path[32];
    struct stat st {};
    // The file's details come from its file name, while the header below is looked up by the name
    // shown in the row. When the path or stat fails, the old information text stays.
    if (info_ && owner_->BuildPath(saved->GetFileName(), path) && stat(path, &st) == 0) {
        std::time_t when = st.st_mtime;
        std::tm local{};
        char text[256] = "";
        if (localtime_r(&when, &local))
            std::strftime(text, sizeof text, "Saved: %a %b %d, %Y, %I:%M%p", &local);
        // The condensed face of the same size when a long date would not fit.
        info_->SetFont(kInfoFont);
        info_->SetText(text);
        if (info_->GetLineWidth() > kInfoRoom)
            info_->SetFont(kCondensedInfoFont);
        info_->Show();
    }
    owner_->SetSelectionMade();
    // The save form stops here, so its picture remains the table captured by Show, which is what
    // would be saved.
    if (saveForm_) {
        if (nameBox_)
            nameBox_->SetText(saved->GetText());
        return;
    }
    if (thumbnail_) {
        // Show returns at once for a visible feature, so hiding it first makes sure that the
        // picture is invalidated.
        thumbnail_->Hide();
        thumbnail_->Show();
    }
    if (const SavedGameHeader* header = owner_->FindFileByName(saved->GetText()))
        ShowStoredThumbnail(header->Thumbnail());
}
