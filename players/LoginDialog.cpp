/*
 * Runs one dialog with three pages: names for signing in or seating a person, settings for a
 * seated person, and computer characters. OpenLoginDialog creates it, Build turns the mode into
 * flags and makes the controls, and Show picks the page from those flags, so Build must come
 * first. Clicks, keys and list selections are forwarded to the dialog, whose ShowPicture keeps the
 * chooser, face buttons and picture type in step. OK carries out the page's choice and then closes
 * the dialog. g_login points to the open dialog until Close.
 */
#include "players/LoginDialog.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "os/Os.h"
#include "os/Win.h"
#include "platform/Script.h"
#include "players/Accounts.h"
#include "players/Layout.h"
#include "players/CharacterPreview.h"
#include "players/PictureChooser.h"
#include "players/PlayerFiles.h"
#include "players/PlayerSetup.h"
#include "players/SeatRoom.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/rooms/Rooms.h"

bool SpecialPicturesMode = false;

namespace {

// Set by the constructor and cleared by Close or the destructor, but there only while it still
// points to that same dialog, so the late deletion of an old dialog cannot wipe out its successor.
LoginDialog* g_login = nullptr;

// A null text counts as empty, and a long one is cut to size - 1 characters, so out ends in a zero
// byte whenever size is above 0.
void CopyText(char* out, int size, const char* text) {
    if (out && size > 0)
        std::snprintf(out, static_cast<size_t>(size), "%s", text ? text : "");
}

// A name may start only with a letter or a digit: names hold Latin-1, whose
// letters above ASCII are those from 0xC0 but for the signs 0xD7 and 0xF7,
// and the ordinal and micro signs 0xAA, 0xB5 and 0xBA.
bool NameStartsWell(const char* name) {
    if (!name)
        return false;
    // The cast matters: in a signed char 0xC9 would be negative, pass the ASCII test below and
    // reach isalnum outside its valid range.
    auto c = static_cast<unsigned char>(name[0]);
    if (c < 0x80)
        return std::isalnum(c) != 0;
    return (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0xAA || c == 0xB5 || c == 0xBA;
}

template <class T>
void ShowIf(T* control, bool shown) {
    if (!control)
        return;
    if (shown)
        control->Show();
    else
        control->Hide();
}

template <class T>
void Place(T* control, int x, int y) {
    if (control)
        control->SetPosition(x, y);
}

// Answers are compared with IDYES, so anything but Yes leaves things as they were.
constexpr uint32_t kAsk = MB_TASKMODAL | MB_YESNO | MB_ICONQUESTION;
constexpr uint32_t kTell = MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION;

}  // namespace

LoginDialog* CurrentLoginDialog() { return g_login; }

// The old dialog is closed before the new one is made, since the constructor takes over g_login.
// Build runs before Show, which reads the flags and controls that Build sets up.
LoginDialog* OpenLoginDialog(int mode) {
    if (g_login)
        g_login->Close();
    auto* dialog = new LoginDialog(0, true);
    if (!dialog)
        return nullptr;
    dialog->SetPicture(25248);
    dialog->Build(mode);
    dialog->Center();
    dialog->Show();
    return dialog;
}

// ---- the small controls --------------------------------------------------------------

void LoginOkayButton::Click() { dialog_->OkayClicked(); }
void LoginQuitButton::Click() { dialog_->QuitClicked(); }
void DeleteUserButton::Click() { dialog_->DeleteClicked(); }

// The base class handles the event first, so that NameTyped reads the box after the character has
// been dealt with. Events the box did not take are not treated as typing.
int LoginNameEditBox::HandleEvent(kelEvent* event) {
    int taken = EditBox::HandleEvent(event);
    if (taken && event->type == EVT_CHAR)
        dialog_->NameTyped();
    return taken;
}

// One list serves both kinds of page: its rows are players when the dialog is about a person, and
// characters on the computer page.
void LoginNamesListBox::OnSelect(int index) {
    if (dialog_->IsHuman())
        dialog_->RowSelected(index);
    else
        dialog_->CharacterSelected(index);
}

// The pane uses events just to follow the mouse, and returns 0 so that they do not count as taken
// here.
int LoginHelpText::HandleEvent(kelEvent* event) {
    dialog_->ShowHelpFor(event);
    return 0;
}

void LoginFaceButton::Click() { dialog_->FaceButtonClicked(value_); }
void PictureTypeRadioButton::Click() { dialog_->PictureTypeClicked(GetValue()); }

// ---- construction -----------------------------------------------------------------

LoginDialog::LoginDialog(int owner, bool modal) : kelDialogBox(owner, modal) {
    g_login = this;
    faceIndex_ = 0;
    standardIndex_ = 0;
}

LoginDialog::~LoginDialog() {
    if (g_login == this)
        g_login = nullptr;
}

// Ends the dialog and, after a sign-in, sends the program to the home room. With Player Setup open
// it does neither that nor the return of Getting Started. A requested room of -1 means no room
// change is pending; another value is left to run its course.
void LoginDialog::Close() {
    Hide();
    Dispose();
    if (g_login == this)
        g_login = nullptr;
    // Over an open Player Setup, that dialog brings Getting Started back.
    if (!CurrentPlayerSetup())
        GettingStartedReturns();
    // A sign-in ends in the player's home room, unless the program is on
    // its way somewhere else already. (Asked here rather than when the
    // dialog is deleted, which a room change does too.)
    Game* game = TheGame();
    if (!signIn_ || CurrentPlayerSetup() || !game || game->GetRoomNumber() == kRoomClosing || game->IsQuitting() ||
        game->GetRequestedRoom() != -1)
        return;
    if (game->HomeRoom() == kRoomCabin && game->GetRoomNumber() == kRoomCabin &&
        game->SeasonSetting() != savedSeason_)
        RedressCabin();
    game->RequestRoom(kRoomHome);
}

void LoginDialog::SetMode(int mode) {
    // Sign-in is tested first because -1 has every bit set and would otherwise read as add,
    // computer and settings together. Of the other modes, kLoginComputer | kLoginSettings is 6 and
    // gives add_ false, human_ false and settings_ true.
    if (mode == kLoginSignIn) {
        signIn_ = true;
        human_ = true;
        add_ = false;
        settings_ = false;
    } else {
        signIn_ = false;
        add_ = (mode & kLoginAdd) != 0;
        human_ = (mode & kLoginComputer) == 0;
        settings_ = (mode & kLoginSettings) != 0;
    }
    // Over Player Setup the dialog fills a seat, so even the sign-in mode becomes a plain name
    // page, whose second button cancels instead of quitting the program.
    if (CurrentPlayerSetup())
        signIn_ = false;
}

// Builds the title in three parts, so that Build can shorten the name alone. For a selected row
// named Ann, a person's settings give an empty before, "Ann" and "'s Settings", while replacing
// gives "Replacing " and "Ann". The sign-in, adding and computer settings titles leave name empty.
void LoginDialog::MakeTitle(char* out, int size, std::string* before, std::string* name, std::string* after) const {
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    Game* game = TheGame();
    char rowName[17] = "";
    if (setup)
        setup->GetSelectedName(rowName, sizeof rowName);
    name->clear();
    after->clear();
    if (signIn_) {
        *before = "Sign In";
    } else if (settings_ && human_) {
        before->clear();
        *name = rowName;
        *after = "'s Settings";
    } else if (settings_) {
        *before = "Computer Player's Settings";
    } else if (add_) {
        *before = setup && setup->InGameRoom() ? "Adding a Player to the Game" : "Signing In Another Player";
    } else {
        *before = "Replacing ";
        *name = rowName;
    }
    // The game's state is added to after, not to the name, so it stays whole when the name is cut,
    // as in "Ann's Settings -- Pre-Game".
    if (settings_ && setup && setup->InGameRoom() && game && game->GetRoomNumber() == kRoomCribbage)
        *after += seatroom::IsPreGame() ? " -- Pre-Game" : " -- Game In Progress";
    std::snprintf(out, static_cast<size_t>(size), "%s%s%s", before->c_str(), name->c_str(), after->c_str());
}

// Can run again on the same dialog: flags, picture and title are worked out afresh, while built_
// keeps the controls from being made twice.
void LoginDialog::Build(int mode) {
    SetMode(mode);
    listedCount_ = 0;
    Game* game = TheGame();
    savedSeason_ = !signIn_ && game && game->GetRoomNumber() == kRoomCabin ? game->SeasonSetting() : 0;
    SetDragBarHeight(25);
    // A person's settings have their own picture in the cribbage room, where the page also has a
    // game piece part. The computer page's picture does not depend on the room.
    int picture = 25401;
    if (!human_)
        picture = 25246;
    else if (settings_)
        picture = game && game->GetRoomNumber() == kRoomCribbage ? 25164 : 25360;
    SetPicture(picture);
    char title[64];
    std::string before, name, after;
    MakeTitle(title, sizeof title, &before, &name, &after);
    SetTitle(title, 2);
    // A title too wide for its bar takes the narrow face, then cuts the
    // player's name with "...", keeping the rest whole.
    if (!name.empty() && GetTitle())
        GetTitle()->SetNameToFit(before.c_str(), name.c_str(), after.c_str(), 2, 15);
    if (!built_)
        CreateControls();
}

// Makes the controls once, those of the computer page through CreateComputerControls. Positions
// and labels given here are starting values; the name and settings pages set them again for what
// they show.
void LoginDialog::CreateControls() {
    built_ = true;
    ok_ = new LoginOkayButton(this);
    if (ok_) {
        AddButton(ok_, 25009, 161, 315, 3, "OK", 2, 3, 8);
        ok_->SetHotkey(13);
    }
    quit_ = new LoginQuitButton(this);
    if (quit_) {
        AddButton(quit_, 25010, 317, 315, 3, signIn_ ? "Quit" : "Cancel", 2, 3, 8);
        quit_->SetHotkey(27);
    }
    delete_ = new DeleteUserButton(this);
    if (delete_) {
        AddButton(delete_, 25010, 239, 315, 3, "Delete", 2, 3, 8);
        delete_->SetHotkey(127);
    }
    list_ = new LoginNamesListBox(this);
    if (list_) {
        list_->SetPlane(this);
        // The scroll bar takes the list's priority + 1 when it is made,
        // above the frame (3).
        list_->SetPriority(4);
        list_->Init();
        list_->SetFont(4);
        list_->SetFrameView(25141);
        list_->SetFramePosition(29, 55);
    }
    nameFrame_ = new kelView;
    if (nameFrame_) {
        nameFrame_->SetPlane(this);
        nameFrame_->InitAt(25258, 29, 185, 2);
    }
    nameBox_ = new LoginNameEditBox(this);
    if (nameBox_)
        AddEditBox(nameBox_, "", 4, 200, 15, 40, 189, 4, 14, ALIGN_LEFT | ALIGN_VCENTER);
    label1_ = new kelText;
    if (label1_)
        AddText(label1_, "Select the name of an existing player:", 2, 190, 30, 34, 47, 3, ALIGN_LEFT | ALIGN_TOP);
    label2_ = new kelText;
    if (label2_) {
        label2_->SetLineHeight(12);
        AddText(label2_, "", 2, 190, 30, 34, 213, 3, ALIGN_LEFT | ALIGN_TOP);
    }
    label3_ = new kelText;
    if (label3_)
        AddText(label3_, "Select a graphic to represent\n you in the game:", 2, 200, 30, 256, 63, 3,
                ALIGN_LEFT | ALIGN_TOP);
    chooser_ = new UserScroll(this);
    if (chooser_) {
        chooser_->SetPlane(this);
        chooser_->SetPosition(278, 172);
        chooser_->SetSize(108, 16);
        chooser_->SetPriority(3);
        chooser_->Init();
    }
    for (auto*& sep : separator_) {
        sep = new kelGroupBox;
        if (!sep)
            continue;
        sep->SetPlane(this);
        sep->Init();
        sep->SetHighlightColor(25, 25, 25);
        sep->SetShadowColor(251, 251, 251);
        sep->SetPriority(2);
        // A group box lays out its frame and caption when initialised, so it needs Init again
        // after a move or resize. PlaceGroupBox sees to that, which SetPosition and SetSize alone
        // would not.
        PlaceGroupBox(sep, 230, 47, 3, 228);
    }
    helpBox_ = new kelGroupBox;
    if (helpBox_) {
        helpBox_->SetPlane(this);
        helpBox_->Init();
        helpBox_->SetCaptionFont(2);
        helpBox_->SetCaption("Help / Info");
        helpBox_->SetPriority(2);
        PlaceGroupBox(helpBox_, 34, 285, 350, 66);
    }
    help_ = new LoginHelpText(this);
    if (help_) {
        help_->SetLineHeight(12);
        AddText(help_, "", 4, 318, 47, 46, 297, 10, ALIGN_LEFT | ALIGN_TOP);
    }
    pieceNote_ = new kelText;
    if (pieceNote_) {
        pieceNote_->SetLineHeight(12);
        AddText(pieceNote_, "Note: A player's piece color may only be changed at the start of a new game.", 4, 325, 50,
                25, 320, 3, ALIGN_LEFT | ALIGN_TOP);
    }
    faceLabel_ = new kelText;
    if (faceLabel_)
        AddText(faceLabel_, "Face:", 2, 100, 15, 392, 80, 3, ALIGN_LEFT | ALIGN_TOP);
    // The index passed to each button below is the value its click reports, so the order of labels
    // is fixed: FaceButtonClicked takes 1 as edit and 2 as delete, and PictureTypeClicked takes 1
    // as faces.
    const char* faceLabels[3] = {"Create", "Edit", "Delete"};
    for (int i = 0; i < 3; ++i) {
        face_[i] = new LoginFaceButton(this, i);
        if (face_[i])
            AddButton(face_[i], 25010, 374, 103 + 33 * i, 3, faceLabels[i], 2, 3, 8);
    }
    typeGroup_ = new kelButtonGroup;
    if (typeGroup_) {
        typeGroup_->SetPlane(this);
        typeGroup_->Init();
    }
    const char* typeLabels[2] = {"Standard", "Face Maker"};
    for (int i = 0; i < 2; ++i) {
        type_[i] = new PictureTypeRadioButton(this, i);
        if (type_[i])
            AddRadioButton(type_[i], typeGroup_, 25004, 256, 207 + 20 * i, 3, typeLabels[i], 2, 3, 8, i == 0, true);
    }
    CreateComputerControls();
}

// Clears the dialog of the controls of all pages, so that a page needs to show just its own. A new
// control has to be added to this list, or it can stay visible on a page where it does not belong.
// Controls that were not created are skipped.
void LoginDialog::HideAllControls() {
    kelFeature* all[] = {ok_,         quit_,     delete_,  list_,       nameFrame_,    nameBox_,   label1_,
                         label2_,     label3_,   chooser_, separator_[0], separator_[1], helpBox_, help_,
                         pieceNote_,  faceLabel_, face_[0], face_[1],   face_[2],      type_[0],   type_[1],
                         skillBox_,   skill_[0], skill_[1], skill_[2],  applyAll_,     favorite_, favoritesNote_,
                         bio_,        preview_,  namePlate_, plateName_, gamePiece_};
    for (kelFeature* f : all)
        if (f)
            f->Hide();
}

// Hides everything, then shows OK, the quit button and the one page that the flags select. The
// page is rebuilt each time, so on the name page this empties the name box and lists the players
// again.
void LoginDialog::Show() {
    HideAllControls();
    kelDialogBox::Show();
    ShowIf(ok_, true);
    ShowIf(quit_, true);
    if (!human_)
        ShowComputerPage();
    else if (settings_ && !signIn_)
        ShowHumanSettingsPage();
    else
        ShowNamePage();
    // Settings and computer pages over Player Setup also carry the room's own seat options. What
    // is prepared here is taken away again by RemoveSeatOptions in OkayClicked or QuitClicked,
    // which test the same flags.
    if (!signIn_ && (settings_ || !human_))
        if (MultiPlayerDialog* setup = CurrentPlayerSetup())
            seatroom::PrepareSeatOptions(setup->GetSelectedSeatIndex());
}

// Right of the page's separator (the first on a person's page, the second
// on the computer page), from its top.
int LoginDialog::GetGameSettingsX() const {
    const kelGroupBox* sep = human_ ? separator_[0] : separator_[1];
    return sep ? sep->GetLeft() + 2 : 0;
}

int LoginDialog::GetGameSettingsY() const {
    const kelGroupBox* sep = human_ ? separator_[0] : separator_[1];
    return sep ? sep->GetTop() : 0;
}

// ---- the name page -------------------------------------------------------------------

void LoginDialog::ShowNamePage() {
    if (!signIn_ && quit_)
        quit_->SetLabel("Cancel");
    ShowIf(delete_, true);
    Place(ok_, 210, 376);
    Place(delete_, 288, 376);
    Place(quit_, 366, 376);
    SetEnabled(ok_, true);
    SetEnabled(delete_, true);
    SetEnabled(quit_, true);
    if (label1_) {
        label1_->SetText("Select the name of\n an existing player:");
        label1_->SetPosition(34, 47);
        label1_->Show();
    }
    if (label2_) {
        label2_->SetText("Or type the name of\n a new player:");
        label2_->SetPosition(34, 213);
        label2_->Show();
    }
    if (label3_) {
        label3_->SetText("Player Picture");
        label3_->SetPosition(256, 63);
        label3_->Show();
    }
    if (list_) {
        list_->SetFrameView(25254);
        list_->SetFramePosition(34, 86);
        list_->Show();
    }
    if (nameBox_) {
        // A name left over from before would otherwise still be read by TypedName and count in
        // IsKnownName.
        nameBox_->SetText("");
        nameBox_->SetPosition(40, 254);
        nameBox_->Show();
    }
    Place(nameFrame_, 34, 250);
    ShowIf(nameFrame_, true);
    if (chooser_) {
        chooser_->SetPosition(256, 182);
        chooser_->Show();
    }
    if (helpBox_) {
        PlaceGroupBox(helpBox_, 34, 285, 332, 66);
        helpBox_->Show();
    }
    Place(help_, 46, 297);
    ShowIf(help_, true);
    if (separator_[0]) {
        PlaceGroupBox(separator_[0], 230, 47, 3, 228);
        separator_[0]->Show();
    }
    if (faceLabel_) {
        faceLabel_->SetPosition(392, 80);
        faceLabel_->Show();
    }
    for (int i = 0; i < 3; ++i) {
        Place(face_[i], 374, i == 0 ? 103 : i == 1 ? 135 : 169);
        ShowIf(face_[i], true);
    }
    for (int i = 0; i < 2; ++i) {
        Place(type_[i], 256, 207 + 20 * i);
        ShowIf(type_[i], true);
    }
    UpdateFaceControls();

    // The list has to be filled before a row is picked from it. Seating starts on the first player
    // listed, signing in on the player who signed in last.
    ListUsers();
    if (!signIn_) {
        if (list_ && list_->GetItemCount() > 0)
            list_->SelectIndex(0);
        else
            ShowNewState();
    } else {
        GetLastLogin(lastLogin_);
        // An empty last name is not searched for. Like a name that is no longer listed, it gives
        // -1 and leads to the state for a new player.
        int index = list_ && lastLogin_[0] ? list_->FindText(lastLogin_, true) : -1;
        if (index >= 0)
            list_->SelectIndex(index);
        else
            ShowNewState();
    }
}

// OK reads "New", the player Delete is off, the chooser on picture 0.
void LoginDialog::ShowNewState() {
    if (ok_)
        ok_->SetLabel("New");
    SetEnabled(delete_, false);
    ShowPicture(0, "", 1);
}

int LoginDialog::SelectedRow() const { return list_ ? list_->GetSelectedIndex() : -1; }

// The index is ignored and the row read from the list itself. A row whose face the chooser does
// not know falls back to its standard picture, and a number outside 0 to 14, such as 20, falls
// back to standardIndex_.
void LoginDialog::RowSelected(int) {
    auto* row = list_ ? static_cast<LoginListText*>(list_->GetSelectedItem()) : nullptr;
    if (!row)
        return;
    // The row's own picture, so signing in keeps the player's choice.
    if (row->faceName[0] && chooser_ && chooser_->FaceIndexOf(row->faceName) >= 0)
        ShowPicture(row->picture, row->faceName, 1);
    else
        ShowPicture(row->picture >= 0 && row->picture <= 14 ? row->picture : standardIndex_, "", 1);
    // Typing may have left the button reading "New", or disabled for a seated name, so both label
    // and state are set back.
    if (ok_) {
        ok_->SetLabel("OK");
        ok_->Enable();
    }
    SetEnabled(delete_, true);
    // Keeps box and selection from naming two different players. A text equal to the row's name
    // but for case stays, so that selecting a row because its name was typed does not erase the
    // typing.
    if (nameBox_ && strcasecmp(nameBox_->GetText(), row->GetText()) != 0)
        nameBox_->SetText("");
}

// Takes at most 16 characters and then drops blanks and tabs from the end: "Ann  " becomes "Ann",
// and a name of blanks alone becomes empty. Leading blanks stay, and NameStartsWell later turns
// them down.
void LoginDialog::TypedName(char* out) const {
    CopyText(out, 17, nameBox_ ? nameBox_->GetText() : "");
    size_t n = std::strlen(out);
    while (n > 0 && (out[n - 1] == ' ' || out[n - 1] == '\t'))
        out[--n] = 0;
}

void LoginDialog::NameTyped() {
    if (!list_ || !nameBox_)
        return;
    // The selection must go before IsKnownName is asked, because a selected row makes that answer
    // true whatever the box holds.
    list_->ClearSelection();
    char name[17];
    TypedName(name);
    if (!IsKnownName()) {
        if (ok_) {
            ok_->SetLabel("New");
            ok_->Enable();
        }
        SetEnabled(delete_, false);
        ShowPicture(0, "", 1);
        return;
    }
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    // A player already in a seat cannot be seated twice, so OK is switched off until the name
    // changes or a row is selected.
    if (setup && setup->IsNameSeated(name)) {
        SetEnabled(ok_, false);
        return;
    }
    if (ok_) {
        ok_->SetLabel("OK");
        ok_->Enable();
    }
    SetEnabled(delete_, true);
    // A seated player's name can be known without being in the list, but that case has returned
    // above; here the name is matched to its row.
    int index = list_->FindText(name, true);
    if (index >= 0)
        list_->SelectIndex(index);
}

// Tells an existing player from a new one. A selected row is enough; otherwise the typed name must
// be in the list or belong to a seat in Player Setup. With no row selected and an empty box the
// answer is false.
bool LoginDialog::IsKnownName() {
    char name[17];
    TypedName(name);
    if (!name[0] && SelectedRow() < 0)
        return false;
    if (SelectedRow() >= 0)
        return true;
    if (list_ && list_->ContainsText(name, true))
        return true;
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    return setup && setup->IsNameSeated(name);
}

// Picks the help text by what lies under the mouse, and clears it when that is none of the
// controls tested. Controls hidden on the current page do not match, even where their old position
// is under the mouse.
void LoginDialog::ShowHelpFor(kelEvent* event) {
    if (!event || !help_ || help_->IsHidden() || event->type != EVT_MOUSE_MOVE)
        return;
    const char* text = "";
    int x = event->x, y = event->y;
    auto over = [x, y](kelFeature* f) { return f && f->IsVisible() && f->HitTest(x, y); };
    if (over(nameFrame_) || over(nameBox_))
        text = "To create a new player, type a new name here.";
    else if (list_ && over(list_->GetFrame()))
        text = "To select a player, click on the player's name in the list. To create a new player, type a new name "
               "in the edit box.";
    else if (chooser_ && over(chooser_->GetFrame()))
        text = "Choose a picture to represent yourself in a game. This is also how you will appear to other players in "
               "a network game.";
    // The mouse moves far more often than the text changes, so the pane is set only when the text
    // differs.
    if (std::strcmp(help_->GetText(), text) != 0)
        help_->SetText(text);
}

// Acts by page: the computer page seats the selected character and saves the skills, the settings
// page changes the picture of the seated person, and the name page creates or signs in a player.
// The early returns on the name page leave the dialog open for another try.
void LoginDialog::OkayClicked() {
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    int seatIndex = setup ? setup->GetSelectedSeatIndex() : -1;
    if (os::KeyIsDown(VK_SHIFT) && (os::KeyIsDown(VK_CONTROL) || os::KeyIsDown(VK_MENU)))
        SpecialPicturesMode = true;
    if (!human_) {
        if (setup && list_)
            setup->SetRowPlayer(setup->GetSelectedRow(), list_->GetSelectedText(), kSeatComputerPicture);
        SaveComputerSkills();
    } else if (settings_ && !signIn_) {
        if (setup) {
            // The name comes from the selected row of Player Setup, since the settings page has no
            // name box or list to read it from.
            char name[17];
            setup->GetSelectedName(name, sizeof name);
            int picture = chooser_ ? chooser_->GetPosition() : 0;
            setup->SetRowPlayer(setup->GetSelectedRow(), name, picture);
            SetUserPicture(name, picture);
        }
    } else {
        char typed[17];
        TypedName(typed);
        if (!IsKnownName()) {
            // The rules for a new name are checked here, in the branch for unknown names, so an
            // existing player can still sign in with a name that would be refused today.
            if (!typed[0] || !NameStartsWell(typed)) {
                scene::MessageBox("You must enter a name, or select a name from the list, to create or sign-in a player.",
                                  "Invalid name!", kTell);
                return;
            }
            // The limit is checked before the question, so that nobody confirms a player who
            // cannot be created.
            if (listedCount_ >= kMaxPlayerFiles) {
                scene::MessageBox("There are too many players to create another.  Delete an old player in order to "
                                  "create a new one.",
                                  "New Player", kTell);
                return;
            }
            if (scene::MessageBox("Create this new player?", "New Player!", kAsk) != IDYES)
                return;
            int picture = chooser_ ? chooser_->GetPosition() : 0;
            // The chooser's position alone is ambiguous: 2 may be a standard picture or a face.
            // The last argument says which of the two it is.
            if (!CreateUser(typed, picture, IsStandardPicture() ? 1 : 0)) {
                scene::MessageBox("Unable to create the new player.", "Error", kTell);
                return;
            }
        } else {
            auto* row = list_ ? static_cast<LoginListText*>(list_->GetSelectedItem()) : nullptr;
            // With no row selected, the player was named by typing. A name known just because it
            // is seated may have no row at all; then nothing is signed in and the dialog stays
            // open.
            if (!row && list_)
                row = static_cast<LoginListText*>(list_->FindItem(typed, true));
            if (!row || !SignInUser(row))
                return;
            // After the sign-in the name is read back from where the player now is: the game for a
            // sign-in, the selected row for a seat. The list row's text serves when neither is
            // there.
            char name[17];
            if (signIn_ && TheGame())
                TheGame()->GetPlayerName(name);
            else if (setup)
                setup->GetSelectedName(name, sizeof name);
            else
                CopyText(name, sizeof name, row->GetText());
            SetUserPicture(name, chooser_ ? chooser_->GetPosition() : 0);
        }
    }
    if (setup) {
        // Row 0 is the host's, so a change there is passed on as the new host name. This comes
        // after the branches above, which may have changed the row.
        if (setup->GetSelectedRow() == 0) {
            char host[17];
            setup->GetRowName(0, host, sizeof host);
            setup->SetHostName(host);
        }
        // The options are applied before they are removed, both for the seat that was selected
        // when OK was clicked.
        if (!signIn_ && (settings_ || !human_)) {
            seatroom::ApplySeatOptions(seatIndex);
            seatroom::RemoveSeatOptions(seatIndex);
        }
    }
    Close();
}

// Quits the program from a sign-in and merely cancels elsewhere. Cancelling removes the seat
// options without ApplySeatOptions, so choices made in them are not applied.
void LoginDialog::QuitClicked() {
    if (signIn_) {
        Close();
        if (kelGame* game = CurrentGame())
            game->Quit(false);
        return;
    }
    Hide();
    if (settings_ || !human_)
        if (MultiPlayerDialog* setup = CurrentPlayerSetup())
            seatroom::RemoveSeatOptions(setup->GetSelectedSeatIndex());
    Close();
}

void LoginDialog::DeleteClicked() {
    if (!IsKnownName()) {
        scene::MessageBox("Player does not exist.", "Cannot Delete!", kTell);
        return;
    }
    if (scene::MessageBox("Are you sure you want to delete this player, including all\nof his/her game statistics?",
                          "Delete!", kAsk) != IDYES)
        return;
    DeleteUser(list_ ? static_cast<LoginListText*>(list_->GetSelectedItem()) : nullptr);
    // With the last player gone there is nothing left to delete.
    if (list_ && list_->GetItemCount() == 0)
        SetEnabled(delete_, false);
}

// ---- the human settings page ----------------------------------------------------------

void LoginDialog::ShowHumanSettingsPage() {
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    Game* game = TheGame();
    // The layout with the game piece needs an open Player Setup in a game room as well as the
    // cribbage room. Otherwise the plain layout is used, with the picture alone.
    bool cribbage = setup && setup->InGameRoom() && game && game->GetRoomNumber() == kRoomCribbage;
    int chooserX = 39, chooserY = 151;
    if (!cribbage) {
        Place(face_[0], 154, 56);
        Place(face_[1], 154, 92);
        if (setup && setup->InGameRoom()) {
            SetPicture(25360);
            Center();
        }
        Place(ok_, 76, 217);
        Place(quit_, 154, 217);
        if (label3_) {
            label3_->SetText("Player Picture");
            label3_->SetPosition(39, 30);
        }
    } else {
        Place(ok_, 254, 204);
        Place(quit_, 333, 204);
        chooserX = 17;
        chooserY = 158;
        if (separator_[0]) {
            PlaceGroupBox(separator_[0], 210, 38, 3, 141);
            separator_[0]->Show();
        }
        Place(face_[0], 132, 62);
        Place(face_[1], 132, 98);
        if (label2_) {
            label2_->SetText("Game Piece");
            label2_->SetPosition(250, 59);
            label2_->Show();
        }
        if (label3_) {
            label3_->SetText("Player Picture");
            label3_->SetPosition(17, 40);
        }
        if (pieceNote_) {
            pieceNote_->SetPosition(113, 180);
            pieceNote_->SetWidth(160);
            // The note says the piece colour is fixed during a game, so it is left out before the
            // game starts.
            ShowIf(pieceNote_, !seatroom::IsPreGame());
        }
    }
    if (quit_)
        quit_->SetLabel("Cancel");
    ShowIf(label3_, true);
    ShowIf(face_[0], true);
    ShowIf(face_[1], true);
    if (chooser_) {
        chooser_->SetPosition(chooserX, chooserY);
        chooser_->Show();
    }
    // The type buttons follow the chooser, 25 and 45 below its top: at 176 and 196 in the plain
    // layout, at 183 and 203 in the cribbage one.
    Place(type_[0], chooserX, chooserY + 25);
    Place(type_[1], chooserX, chooserY + 45);
    ShowIf(type_[0], true);
    ShowIf(type_[1], true);
    UpdateFaceControls();
    int row = setup ? setup->GetSelectedRow() : -1;
    char face[28] = "";
    int picture = 0;
    if (setup && row >= 0) {
        setup->GetRowFaceName(row, face, sizeof face);
        picture = setup->GetRowPicture(row);
    }
    // A negative number becomes 0, as does one above 14 when no face is named. With a face, a
    // number above 14 may stay, since ShowPicture finds a known face by its name and does not use
    // the number.
    if (picture < 0 || (!face[0] && picture > 14))
        picture = 0;
    ShowPicture(picture, face, 1);
}

// ---- pictures ------------------------------------------------------------------------

int LoginDialog::PictureType() const { return typeGroup_ ? typeGroup_->GetCheckedValue() : 0; }

void LoginDialog::UpdateFaceControls() {
    // Faces need the face maker; without it only the standard pictures are
    // offered.
    bool faces = seatroom::HasFaceMaker();
    SetEnabled(face_[0], faces);
    // Faces that already exist can still be chosen when there is no face maker to create new ones.
    SetEnabled(type_[1], faces || (chooser_ && chooser_->FaceCount() > 0));
}

// A face the chooser knows is shown by name, and picture is then unused; otherwise picture is a
// standard picture's number. So 3 with an empty name shows standard picture 3, and so does 3 with
// an unknown face. A selectType of 0 leaves the two type buttons as they are.
void LoginDialog::ShowPicture(int picture, const char* faceName, int selectType) {
    const char* face = faceName ? faceName : "";
    if (face[0] && (!chooser_ || chooser_->FaceIndexOf(face) < 0))
        face = "";
    if (list_ && list_->IsVisible()) {
        if (auto* row = static_cast<LoginListText*>(list_->GetSelectedItem()))
            CopyText(row->faceName, sizeof row->faceName, face);
    }
    if (face[0]) {
        SetEnabled(face_[1], true);
        SetEnabled(face_[2], true);
        // Read through IsStandardPicture when a player is created, to tell what kind of number the
        // chooser's position is.
        standardPicture_ = false;
        if (selectType && type_[1] && !type_[1]->IsChecked()) {
            type_[1]->Check();
            if (type_[0])
                type_[0]->Uncheck();
        }
        if (chooser_)
            chooser_->ShowFace(face);
    } else {
        SetEnabled(face_[1], false);
        SetEnabled(face_[2], false);
        standardPicture_ = true;
        if (selectType && type_[0] && !type_[0]->IsChecked()) {
            type_[0]->Check();
            if (type_[1])
                type_[1]->Uncheck();
        }
        if (chooser_)
            chooser_->ShowStandardPicture(picture);
    }
}

// Keeps the selected row up to date, so that coming back to a player shows the picture last
// chosen. On the settings page the list is hidden and nothing is noted.
void LoginDialog::ChooserMoved(int position) {
    if (!list_ || !list_->IsVisible())
        return;
    auto* row = static_cast<LoginListText*>(list_->GetSelectedItem());
    if (!row)
        return;
    // An empty face name marks a row with a standard picture, which keeps the position as its
    // number. A row with a face keeps the face's name instead, because positions shift when faces
    // are added or removed.
    if (!row->faceName[0])
        row->picture = position;
    else if (chooser_)
        CopyText(row->faceName, sizeof row->faceName, chooser_->FaceName(position));
}

void LoginDialog::PictureTypeClicked(int value) {
    if (value == PictureType())
        return;
    // With no faces yet there is nothing to switch to, so a click on Face Maker opens the face
    // maker to create one. Player Setup is hidden along with this dialog and comes back if that
    // fails.
    if (!chooser_ || chooser_->FaceCount() == 0) {
        if (value == 1) {
            Hide();
            if (MultiPlayerDialog* setup = CurrentPlayerSetup())
                setup->Hide();
            if (!seatroom::OpenFaceMaker(nullptr)) {
                // No face maker in this program: stay on the standard pictures.
                if (MultiPlayerDialog* setup = CurrentPlayerSetup())
                    setup->Show();
                kelDialogBox::Show();
            }
        }
        return;
    }
    // The click has already dealt with the type buttons, so selectType is 0. Each type has its own
    // index, and switching to and fro brings back that type's picture.
    if (value == 0)
        ShowPicture(standardIndex_, "", 0);
    else
        ShowPicture(faceIndex_, chooser_->FaceName(faceIndex_), 0);
}

void LoginDialog::FaceButtonClicked(int value) {
    if (value == 2) {
        ConfirmDeleteFace();
        return;
    }
    // Edit passes the face now in the chooser. Create passes null, and so does Edit when the
    // position has no face name, which starts a new face.
    const char* face = value == 1 && chooser_ ? chooser_->FaceName(chooser_->GetPosition()) : nullptr;
    Hide();
    if (MultiPlayerDialog* setup = CurrentPlayerSetup())
        setup->Hide();
    if (!seatroom::OpenFaceMaker(face && face[0] ? face : nullptr)) {
        if (MultiPlayerDialog* setup = CurrentPlayerSetup())
            setup->Show();
        // The base class's Show brings the dialog back as it was. LoginDialog::Show would build
        // the page again and lose the typed name and the selection.
        kelDialogBox::Show();
    }
}

void LoginDialog::ConfirmDeleteFace() {
    if (!chooser_ || chooser_->FaceCount() == 0)
        return;
    if (scene::MessageBox("Are you sure you want to delete this face?", "Deleting face", kAsk) != IDYES)
        return;
    chooser_->DeleteCurrentFace();
    if (chooser_->FaceCount() == 0) {
        ShowPicture(0, "", 1);
        return;
    }
    // Deleting the last face in the order can leave the position past the end: with three faces
    // and position 2, two remain and the position becomes 1.
    int at = chooser_->GetPosition();
    if (at >= chooser_->FaceCount())
        at = chooser_->FaceCount() - 1;
    ShowPicture(at, chooser_->FaceName(at), 1);
}

// The face must be added before its index is asked for and before ShowPicture, which would treat
// an unknown face as a standard picture.
void LoginDialog::FaceSaved(const char* faceName) {
    if (!chooser_ || !faceName)
        return;
    chooser_->AddFace(faceName);
    ShowPicture(chooser_->FaceIndexOf(faceName), faceName, 1);
}

void LoginDialog::FaceRemoved(const char* faceName) {
    if (!chooser_ || !faceName)
        return;
    // The index has to be read before the removal, because afterwards the name is no longer found.
    int removed = chooser_->FaceIndexOf(faceName);
    chooser_->RemoveFace(faceName);
    if (chooser_->FaceCount() == 0) {
        ShowPicture(0, "", 1);
        return;
    }
    // Faces ahead of the removed one keep their numbers, so the current index still fits.
    if (faceIndex_ < removed)
        return;
    // Those behind it move down by one: with faceIndex_ 3 and face 1 removed, index 2 is the same
    // face as before. Index 0 stays 0 and now means the next face.
    if (faceIndex_ > 0)
        --faceIndex_;
    ShowPicture(faceIndex_, chooser_->FaceName(faceIndex_), 1);
}

// Covers the case where the face maker was opened without faces and none was made: the type goes
// back to Standard. The buttons are set here because ShowPicture is called with selectType 0.
void LoginDialog::AfterFaceMakerClosed() {
    if (chooser_ && chooser_->FaceCount() == 0 && PictureType() == 1) {
        if (type_[0])
            type_[0]->Check();
        if (type_[1])
            type_[1]->Uncheck();
        ShowPicture(standardIndex_, "", 0);
    }
}
