/*
 * Runs the one Player Settings dialog, which g_settings tracks from its constructor until it
 * closes or is destroyed. The buttons find their dialog through that pointer, not through a
 * member. Build creates the controls, Show loads them from the current game, and Apply writes them
 * back to the user record, the local seat and, in some rooms, the network. Cancel closes without
 * Apply, so the stored values stay as they were.
 */
#include "dialogs/PlayerSettings.h"

#include "dialogs/DialogParts.h"
#include "dialogs/NetworkQueries.h"
#include "scene/kelGame.h"
#include "shell/Game.h"

namespace {
InternetControlsDialog* g_settings = nullptr;
}  // namespace

InternetControlsDialog* CurrentPlayerSettings() { return g_settings; }

void OpenPlayerSettings() {
    if (!NetworkSessionExists())
        return;
    if (g_settings) {
        // A dialog on screen is kept with the choices made so far. One that exists but is hidden
        // is deleted first, and its destructor clears g_settings before the new constructor sets
        // it.
        if (g_settings->IsShown())
            return;
        delete g_settings;
    }
    OpenWithPicture(new InternetControlsDialog, InternetControlsDialog::kPicture);
}

void InternetOkayButton::Click() {
    if (InternetControlsDialog* dialog = CurrentPlayerSettings()) {
        // Apply comes first because it reads the controls of a dialog that is still open.
        dialog->Apply();
        dialog->Close(this);
    }
}

void InternetCancelButton::Click() {
    if (InternetControlsDialog* dialog = CurrentPlayerSettings())
        dialog->Close(this);
}

InternetControlsDialog::InternetControlsDialog() : kelDialogBox(0, false) { g_settings = this; }

InternetControlsDialog::~InternetControlsDialog() {
    delete okay_;
    delete cancel_;
    delete label_;
    delete on_;
    delete off_;
    delete group_;
    delete picker_;
    // The pointer is cleared only if it still means this dialog, so destroying an old one cannot
    // lose a newer one.
    if (g_settings == this)
        g_settings = nullptr;
}

void InternetControlsDialog::Build() {
    SetTitle("Player Settings", 2);
    SetDragBarHeight(20);
    // Each control is created only while its pointer is null, so a repeated Build does not
    // allocate it twice.
    if (!okay_)
        okay_ = new InternetOkayButton;
    AddFrameButton(this, okay_, 25009, 19, 217, "OK", 13);
    if (!cancel_)
        cancel_ = new InternetCancelButton;
    AddFrameButton(this, cancel_, 25009, 97, 217, "Cancel", 27);
    for (kelButton* b : {static_cast<kelButton*>(okay_), static_cast<kelButton*>(cancel_)})
        if (b)
            b->SetPriority(1);
    if (!label_)
        label_ = new kelText;
    AddText(label_, "Sound Effects", 4, 120, 15, 39, 35, 1, ALIGN_LEFT | ALIGN_TOP);
    if (!group_ && (group_ = new kelButtonGroup)) {
        group_->SetPlane(this);
        group_->Init();
        group_->SetPriority(1);
    }
    if (!on_)
        on_ = new kelRadioButton(0);
    AddRadioButton(on_, group_, 25004, 39, 55, 1, "On", 4, 4, 4, false, true);
    if (!off_)
        off_ = new kelRadioButton(1);
    AddRadioButton(off_, group_, 25004, 104, 55, 1, "Off", 4, 4, 4, false, true);
    if (!picker_ && (picker_ = new ShadowScroll)) {
        picker_->SetPlane(this);
        picker_->Init();
        picker_->SetPriority(3);
        picker_->SetSize(108, 16);
        picker_->SetPosition(39, 180);
    }
}

void InternetControlsDialog::Show() {
    kelDialogBox::Show();
    Game* game = TheGame();
    // Without a game the dialog shows sound on and picture 0.
    bool sound = !game || game->SoundEffectsOn();
    if (on_ && off_) {
        sound ? on_->Check() : on_->Uncheck();
        sound ? off_->Uncheck() : off_->Check();
    }
    int picture = game ? game->GetPlayerPicture() : 0;
    // The picker has positions 0 to 14; a stored picture of 15 or -1 is shown as 0.
    if (picker_)
        picker_->SetValue(picture >= 0 && picture <= 14 ? picture : 0);
    for (kelFeature* f : {static_cast<kelFeature*>(label_), static_cast<kelFeature*>(group_),
                          static_cast<kelFeature*>(picker_), static_cast<kelFeature*>(okay_),
                          static_cast<kelFeature*>(cancel_)})
        if (f)
            f->Show();
}

void InternetControlsDialog::Apply() {
    Game* game = TheGame();
    if (!game)
        return;
    // Without a picker the present picture is kept, so only the sound choice can change.
    int picture = picker_ ? picker_->GetValue() : game->GetPlayerPicture();
    game->Record().SetI32(urec::kSoundEffects, on_ && on_->IsChecked() ? 1 : 0);
    game->Record().SetPicture(picture);
    // A failed write says so; the seat and the other players still learn it.
    game->SaveUserRecord();
    // The seat takes the new picture before the message goes out, so local state is already
    // current when the others are told.
    game->Seat(0).picture = static_cast<uint8_t>(picture);
    // The games played over the network tell the other players.
    int room = game->GetRoomNumber();
    bool networked = room == kRoomCribbage || room == kRoomHearts || room == kRoomSpades || room == kRoomGinRummy ||
                     room == kRoomEuchre || room == kRoomBridge || room == kRoomPinochle;
    // The callback is empty until network code fills it, so it is tested before the call.
    if (networked && DialogNetworkHooks().sendPlayerInfo)
        DialogNetworkHooks().sendPlayerInfo(room);
}

void InternetControlsDialog::Close(kelButton* from) {
    CloseFrom(this, from);
    if (g_settings == this)
        g_settings = nullptr;
}
