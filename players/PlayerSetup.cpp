/*
 * Runs the player setup dialog, where up to eight seats are filled, changed or cleared.
 * OpenPlayerSetup makes the single dialog or returns the open one; Build creates the controls and
 * fills rows_, pointers to seat records with the occupied ones first. A box draws one row and
 * sends its button clicks back to the dialog, which opens the sign-in dialog; SetRowPlayer writes
 * a chosen player into a row. In a game room the rows point at the table's seats when there are
 * some, otherwise at copies that reach the game on OK. A new host's record also waits for OK.
 */
#include "players/PlayerSetup.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "os/Win.h"
#include "players/CharacterTexts.h"
#include "players/LoginDialog.h"
#include "players/PlayerFiles.h"
#include "players/SeatRoom.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/rooms/Rooms.h"

namespace {

// The dialog now open, or null. The constructor sets it; Dispose and the destructor clear it, each
// only while it still points at their own dialog.
MultiPlayerDialog* g_setup = nullptr;

constexpr int kBoxWidth = 221;
constexpr int kBoxHeight = 78;
constexpr int kBoxX[2] = {14, 295};
constexpr int kBoxY[4] = {33, 116, 199, 282};
constexpr uint32_t kFace = 0xDDDDDD;
constexpr uint32_t kDark = 0x6C6C6C;
constexpr uint32_t kShadow = 0xA1A1A1;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kLit = 0xF0F0F0;
// The name starts 5 pixels inside the panel's frame (its left-hand line at
// x 5), over the picture's left edge.
constexpr int kNameLeft = 11;
constexpr int kFaceView = 1700;
constexpr uint32_t kLargeBox = 0x10000000;

bool IsHomeRoom(int room) { return room == kRoomStart || room == kRoomSpace || room == kRoomCabin; }

void CopyText(char* out, int size, const char* text) {
    if (out && size > 0)
        std::snprintf(out, static_cast<size_t>(size), "%s", text ? text : "");
}

// A seat needs both a kind and a name to count; a null seat is empty.
bool Occupied(const SeatRecord* seat) { return seat && seat->kind != kSeatEmpty && seat->name[0]; }

template <class T>
T* MakeFeature(kelPlane* plane) {
    T* f = new T;
    if (f)
        f->SetPlane(plane);
    return f;
}

}  // namespace

MultiPlayerDialog* CurrentPlayerSetup() { return g_setup; }

// Build must come before Show, which shows and refreshes the controls that Build made. A second
// call while the dialog is open changes nothing and hands back the same one.
MultiPlayerDialog* OpenPlayerSetup() {
    if (g_setup)
        return g_setup;
    auto* dialog = new MultiPlayerDialog(0, 0, true);
    if (!dialog)
        return nullptr;
    dialog->SetPicture(25248);
    dialog->Build();
    dialog->Center();
    dialog->Show();
    return dialog;
}

// ---- the buttons --------------------------------------------------------------------

void MultiOkayButton::Click() { dialog_->OkayClicked(); }
void MultiCancelButton::Click() { dialog_->CancelClicked(); }
void SettingsButton::Click() { dialog_->SettingsClicked(); }
void AddReplaceButton::Click() { dialog_->AddReplaceClicked(); }
void ClearButton::Click() { dialog_->ClearClicked(); }

// ---- a seat box ---------------------------------------------------------------------

MultiPlayerBox::~MultiPlayerBox() = default;   // the parts belong to the plane

// Reads plane_, left_, top_ and priority_, so the caller must set the plane, position and priority
// first; CreateControls does it in that order.
void MultiPlayerBox::Init() {
    kelFeature::Init();
    SetSize(kBoxWidth, kBoxHeight);
    int x = left_, y = top_;
    // The etched frame, then the sunk inner panel.
    struct Part {
        int x, y, w, h;
        uint32_t colour;
        bool fill;
    } parts[6] = {
        {0, 0, kBoxWidth - 1, kBoxHeight - 1, kShadow, false},
        {1, 1, kBoxWidth - 1, kBoxHeight - 1, kWhite, false},
        {4, 4, 139, 70, kShadow, false},
        {5, 5, 138, 69, kWhite, false},
        {5, 5, 137, 68, kDark, false},
        {6, 6, 136, 67, kFace, true},
    };
    // The fill lies one level above the box and the frame lines two, so the lines stay visible
    // over it; the picture and the name come higher still, at 4 and 5.
    for (int i = 0; i < 6; ++i) {
        kelRect* r = MakeFeature<kelRect>(plane_);
        rects_[i] = r;
        if (!r)
            continue;
        r->Init();
        r->SetPosition(x + parts[i].x, y + parts[i].y);
        r->SetSize(parts[i].w, parts[i].h);
        if (parts[i].fill)
            r->SetFillColorRGB(parts[i].colour);
        else
            r->SetFrameColorRGB(parts[i].colour);
        r->SetPriority(priority_ + (parts[i].fill ? 1 : 2));
    }
    name_ = MakeFeature<kelText>(plane_);
    if (name_)
        name_->Setup(kNameFont, "", kPanelTextRight - kNameLeft, 16, x + kNameLeft, y + 7, priority_ + 5,
                     ALIGN_LEFT | ALIGN_TOP);
    picture_ = MakeFeature<kelView>(plane_);
    if (picture_)
        picture_->InitAt(0, x + 12, y + 22, priority_ + 4);
    // The buttons are added to the plane as a dialog, so a box can only live on a kelDialogBox.
    auto* dialog = static_cast<kelDialogBox*>(plane_);
    settings_ = new SettingsButton(dialog_);
    addReplace_ = new AddReplaceButton(dialog_);
    clear_ = new ClearButton(dialog_);
    kelButton* buttons[3] = {settings_, addReplace_, clear_};
    const char* labels[3] = {"Settings", "Add", "Clear"};
    int ys[3] = {4, 27, 51};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i])
            continue;
        dialog->AddButton(buttons[i], 25010, x + 145, y + ys[i], 11, labels[i], 2, 3, 8);
        // Buttons start disabled; Highlight enables those that suit the row.
        buttons[i]->Disable();
    }
}

// Part 5 is the only filled one, so the order of the parts table in Init must keep the fill last.
void MultiPlayerBox::SetFill(uint32_t rgb) {
    if (rects_[5])
        rects_[5]->SetFillColorRGB(rgb);
}

// The right and bottom edges are outside: counted from the box corner, x runs from 5 to 141 and y
// from 5 to 72. The buttons begin at x 145, so a press on them is not taken for one on the panel.
bool MultiPlayerBox::InInnerPanel(int x, int y) const {
    return x >= left_ + 5 && x < left_ + 5 + 137 && y >= top_ + 5 && y < top_ + 5 + 68;
}

void MultiPlayerBox::Hide() {
    kelFeature::Hide();
    for (kelRect* r : rects_)
        if (r)
            r->Hide();
    if (name_)
        name_->Hide();
    if (picture_)
        picture_->Hide();
    kelButton* buttons[3] = {settings_, addReplace_, clear_};
    for (kelButton* b : buttons)
        if (b)
            b->Hide();
}

// Settings and Clear are left out because they depend on whether the row is occupied. Refresh
// shows them, so the dialog calls RefreshRow after this.
void MultiPlayerBox::Show() {
    kelFeature::Show();
    for (kelRect* r : rects_)
        if (r)
            r->Show();
    if (name_)
        name_->Show();
    if (picture_ && pictureShown_)
        picture_->Show();
    if (addReplace_)
        addReplace_->Show();
}

// Brings the box in line with its seat. Parts are shown only while the box itself is visible, so a
// refresh during Build does not bring up single controls early; the dialog's Show refreshes the
// rows again.
void MultiPlayerBox::Refresh(const SeatRecord& seat, bool occupied) {
    if (!occupied) {
        if (name_)
            name_->SetText("Empty");
        pictureShown_ = false;
        if (picture_)
            picture_->Hide();
        if (settings_)
            settings_->Hide();
        if (clear_)
            clear_->Hide();
        if (addReplace_) {
            addReplace_->SetLabel("Add");
            // On an empty row only the selected box may offer Add, otherwise a refresh would
            // enable it on rows that are not lit.
            if (dialog_->GetSelectedRow() == row_)
                addReplace_->Enable();
            else
                addReplace_->Disable();
            if (IsVisible())
                addReplace_->Show();
        }
        return;
    }
    char text[48];
    if (row_ == 0)
        std::snprintf(text, sizeof text, "Host: %s", seat.name);
    else
        std::snprintf(text, sizeof text, "%s", seat.name);
    if (name_)
        name_->SetNameToFit(text, kNameFont, kNarrowNameFont);
    if (picture_) {
        int view, cel;
        // A saved face has a view of its own. Otherwise a person's picture number is moved up by
        // 10, so picture 3 is looked up as 13, while a computer player is looked up by its kind.
        if (seat.faceName[0]) {
            view = kFaceView;
            cel = 0;
        } else {
            int picture = seat.kind == kSeatHuman ? seat.picture + 10 : seat.kind;
            view = Game::PlayerPictureView(picture, 0, 0);
            cel = Game::FilterPictureView(picture, 0);
        }
        picture_->SetView(view);
        picture_->SetCel(cel);
        pictureShown_ = true;
        if (IsVisible())
            picture_->Show();
    }
    if (settings_ && IsVisible())
        settings_->Show();
    if (addReplace_) {
        addReplace_->SetLabel("Replace");
        if (IsVisible())
            addReplace_->Show();
    }
    if (clear_) {
        // Only where a seat may be cleared at all, as the highlight decides.
        if (IsVisible() && MayClear())
            clear_->Show();
        else
            clear_->Hide();
    }
}

// The host in row 0 can't be cleared, nor can a seat during a running game or when the count
// stands at the minimum: with a minimum of 2 and two players seated, Clear is not offered.
bool MultiPlayerBox::MayClear() const {
    return row_ != 0 && dialog_->CountOccupied() != dialog_->MinimumPlayers() && dialog_->IsPreGame();
}

void MultiPlayerBox::Highlight() {
    lit_ = true;
    dialog_->SetSelectedRow(row_);
    SetFill(kLit);
    // Occupied rows come first, so comparing the row with the count is enough to tell whether it
    // is occupied.
    bool occupied = row_ < dialog_->CountOccupied();
    bool preGame = dialog_->IsPreGame();
    // In a running game an empty row can't be added to, but an occupied one may still be replaced.
    // Before the game or outside a game room both are possible.
    if (addReplace_) {
        if (!dialog_->InGameRoom() || occupied || preGame)
            addReplace_->Enable();
        else
            addReplace_->Disable();
    }
    if (occupied) {
        if (settings_)
            settings_->Enable();
        if (clear_) {
            if (MayClear()) {
                clear_->Enable();
                clear_->Show();
            } else {
                clear_->Hide();
            }
        }
    }
    kelButton* buttons[3] = {settings_, addReplace_, clear_};
    for (kelButton* b : buttons)
        if (b)
            b->SetAlpha(255);
}

// Dims the box and disables its buttons. An occupied row keeps a dimmed Clear button where
// clearing is allowed; elsewhere the button is hidden.
void MultiPlayerBox::Unhighlight() {
    lit_ = false;
    kelButton* buttons[3] = {settings_, addReplace_, clear_};
    for (kelButton* b : buttons)
        if (b)
            b->SetAlpha(128);
    SetFill(kFace);
    if (settings_)
        settings_->Disable();
    if (addReplace_)
        addReplace_->Disable();
    if (clear_) {
        bool occupied = row_ < dialog_->CountOccupied();
        if (occupied && MayClear())
            clear_->Disable();
        else
            clear_->Hide();
    }
    // Gives up the selection only if it is this row's, so unlighting one box does not drop the
    // selection of another. Callers that need the selected row afterwards must set it again, as
    // AddReplaceClicked does.
    if (dialog_->GetSelectedRow() == row_)
        dialog_->SetSelectedRow(-1);
}

int MultiPlayerBox::HandleEvent(kelEvent* event) {
    if (!event || event->claimed || IsHidden())
        return 0;
    bool inside = event->x >= left_ && event->x < left_ + kBoxWidth && event->y >= top_ && event->y < top_ + kBoxHeight;
    switch (event->type) {
    // A move is not claimed, so the box being left and the box being entered can both react to it.
    // A box lights up only once no other row is selected.
    case EVT_MOUSE_MOVE:
        // A row left selected while the sign-in dialog was open lights up
        // again under the pointer.
        if (!inside && dialog_->GetSelectedRow() == row_)
            Unhighlight();
        else if (inside && (dialog_->GetSelectedRow() == -1 || (dialog_->GetSelectedRow() == row_ && !lit_)))
            Highlight();
        break;
    case EVT_MOUSE_DOWN:
        // Only the inner panel takes a press here; the whole box counts for moves alone.
        if ((event->modifiers & MOD_LEFT_BUTTON) && InInnerPanel(event->x, event->y)) {
            if (dialog_->GetSelectedRow() != row_) {
                if (MultiPlayerBox* other = dialog_->GetBox(dialog_->GetSelectedRow()))
                    other->Unhighlight();
                Highlight();
            }
            pressed_ = true;
            event->claimed = 1;
        }
        break;
    case EVT_MOUSE_UP:
        // The release counts only if the press began on this panel. Letting go outside it ends the
        // press without an action, yet the event is still claimed.
        if (pressed_ && (event->modifiers & MOD_LEFT_BUTTON)) {
            pressed_ = false;
            event->claimed = 1;
            if (InInnerPanel(event->x, event->y)) {
                // The panel acts as a large button: Settings where that button is visible, else
                // Add. A visible but disabled Settings button does nothing and does not fall
                // through to Add.
                if (settings_ && settings_->IsVisible()) {
                    if (settings_->IsEnabled())
                        settings_->Click();
                } else if (addReplace_ && addReplace_->IsEnabled()) {
                    addReplace_->Click();
                }
            }
        }
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- the dialog -------------------------------------------------------------------

MultiPlayerDialog::MultiPlayerDialog(int, int owner, bool modal) : kelDialogBox(owner, modal) {
    g_setup = this;
    Game* game = TheGame();
    int room = game ? game->GetRoomNumber() : -1;
    gameRoom_ = game && game->IsInGame();
    game_ = gameRoom_ ? room : -1;
    // The limits are then held to 1..8, because the box positions and the seat arrays are laid out
    // for eight rows.
    if (game)
        game->GetSeatLimits(room, &seats_, &minimum_, &humans_);
    if (seats_ < 1)
        seats_ = 1;
    if (seats_ > 8)
        seats_ = 8;
    std::memset(ownSeats_, 0, sizeof ownSeats_);
    for (int i = 0; i < 8; ++i)
        ownSeats_[i].Empty(i);
    // Skill 1 is the default; in a game room the host's ten stored skills for this game replace
    // it, and OkayClicked writes them back.
    std::memset(skills_, 1, sizeof skills_);
    if (game) {
        game->GetPlayerName(hostName_);
        if (gameRoom_)
            for (int k = 0; k < 10; ++k)
                skills_[k] = static_cast<uint8_t>(game->Record().Skill(game_, k));
    }
}

MultiPlayerDialog::~MultiPlayerDialog() {
    if (gameRoom_)
        seatroom::RemoveSeatExtras();
    if (g_setup == this)
        g_setup = nullptr;
}

// Both OK and Cancel end here. The pointer is cleared at once, so OpenPlayerSetup can make a new
// dialog without waiting for this one's destructor.
void MultiPlayerDialog::Dispose() {
    kelDialogBox::Dispose();
    if (g_setup == this)
        g_setup = nullptr;
    GettingStartedReturns();
}

// Outside a game room there is no running game to protect, so this counts as pre-game and seats
// may be changed freely.
bool MultiPlayerDialog::IsPreGame() const { return !gameRoom_ || seatroom::IsPreGame() != 0; }

// The boxes must exist before the rows are filled, since RefreshRow skips a row without a box.
void MultiPlayerDialog::Build() {
    SetDragBarHeight(25);
    CreateControls();
    FillRows();
}

void MultiPlayerDialog::CreateControls() {
    char title[80];
    if (gameRoom_) {
        char name[32];
        TheGame()->GetGameName(-1, name);
        std::snprintf(title, sizeof title, IsPreGame() ? "%s Player Setup -- Pre-Game" : "%s Player Setup -- Game In Progress",
                      name);
    } else {
        std::snprintf(title, sizeof title, "Player Setup");
    }
    SetTitle(title, 2);

    ok_ = new MultiOkayButton(this);
    if (ok_) {
        AddButton(ok_, 25009, 355, 383, 3, "OK", 2, 3, 8);
        // 13 is the Enter key and, for the Cancel button below, 27 is Escape.
        ok_->SetHotkey(13);
    }
    cancel_ = new MultiCancelButton(this);
    if (cancel_) {
        AddButton(cancel_, 25010, 433, 383, 3, "Cancel", 2, 3, 8);
        cancel_->SetHotkey(27);
    }
    // The note appears only during a running game. When the seats equal the minimum, nobody could
    // be added or cleared anyway, so only the room that also fixes the player types needs a text.
    const char* note = "";
    if (gameRoom_ && !IsPreGame()) {
        if (seats_ == minimum_)
            note = game_ == kRoomCribbage ? "Note: You may only change the type of a player at the start of a new game."
                                          : "";
        else
            note = game_ == kRoomCrazyEights
                       ? "Note: You may only add, clear, or change the type of a player at the start of a new game."
                       : "Note: Players can only be added or cleared at the start of a new game.";
    }
    note_ = new kelText;
    if (note_) {
        note_->SetLineHeight(12);
        AddText(note_, note, 4, 300, 50, 21, 383, 3, ALIGN_LEFT | ALIGN_TOP);
    }
    for (int row = 0; row < seats_; ++row) {
        auto* box = new MultiPlayerBox(this, row);
        boxes_[row] = box;
        if (!box)
            continue;
        box->SetPlane(this);
        box->SetPosition(kBoxX[row / 4], kBoxY[row % 4]);
        box->SetPriority(5);
        box->Init();
    }
}

// Chooses which seat records the rows edit. At a game table they are the table's own, after
// RecordSeats; otherwise ownSeats_ is filled from the game's seats, and a seat without a picture
// stays empty.
void MultiPlayerDialog::FillRows() {
    Game* game = TheGame();
    SeatRecord* seats = seatroom::TableSeats();
    if (gameRoom_ && seats) {
        seatroom::RecordSeats();
    } else {
        seats = ownSeats_;
        for (int i = 0; i < 8; ++i) {
            seats[i].Empty(i);
            if (game && game->Seat(i).picture != kNoPicture)
                seats[i] = game->Seat(i);
        }
    }
    OrderRows(seats);
    for (int r = 0; r < seats_; ++r)
        RefreshRow(r);
}

// Two passes put the occupied seats first and keep the seat order within each group: with seats 0
// and 2 taken and 1 empty, the rows are 0, 2, 1. Only pointers are arranged; the records stay
// where they are.
void MultiPlayerDialog::OrderRows(SeatRecord* seats) {
    int row = 0;
    for (int i = 0; i < seats_; ++i)
        if (seats[i].kind != kSeatEmpty)
            rows_[row++] = &seats[i];
    for (int i = 0; i < seats_; ++i)
        if (seats[i].kind == kSeatEmpty)
            rows_[row++] = &seats[i];
}

void MultiPlayerDialog::Show() {
    kelDialogBox::Show();
    if (ok_)
        ok_->Show();
    if (cancel_)
        cancel_->Show();
    if (note_)
        note_->Show();
    for (int row = 0; row < seats_; ++row) {
        if (!boxes_[row])
            continue;
        // The box must be visible before RefreshRow, which shows Settings and Clear only then.
        // Unhighlight comes last, so that the dialog opens with the boxes dimmed and no row
        // selected.
        boxes_[row]->Show();
        RefreshRow(row);
        boxes_[row]->Unhighlight();
    }
}

// ---- rows ---------------------------------------------------------------------------

int MultiPlayerDialog::GetSeatIndex(int row) const {
    const SeatRecord* seat = Row(row);
    return seat ? seat->position : -1;
}

// As the occupied rows are packed at the front, the count is also the index of the first empty
// row.
int MultiPlayerDialog::CountOccupied() const {
    int n = 0;
    for (int r = 0; r < seats_; ++r)
        n += rows_[r] && rows_[r]->name[0] ? 1 : 0;
    return n;
}

bool MultiPlayerDialog::IsNameSeated(const char* name) const {
    if (!name || !name[0])
        return false;
    for (int r = 0; r < seats_; ++r)
        if (rows_[r] && rows_[r]->name[0] && strcasecmp(rows_[r]->name, name) == 0)
            return true;
    return false;
}

// Gives -1 for an empty row as well as for one out of range, so callers can tell it from a picture
// number.
int MultiPlayerDialog::GetRowPicture(int row) const {
    return row >= 0 && row < CountOccupied() && rows_[row] ? rows_[row]->picture : -1;
}

void MultiPlayerDialog::GetRowFaceName(int row, char* out, int size) const {
    const SeatRecord* seat = Row(row);
    CopyText(out, size, seat && row < seats_ ? seat->faceName : "");
}

int MultiPlayerDialog::GetSelectedKind() const {
    const SeatRecord* seat = Row(selected_);
    return seat ? seat->kind : kSeatEmpty;
}

int MultiPlayerDialog::GetHostApplyToAll() const { return rows_[0] ? rows_[0]->applyToAll : 0; }

void MultiPlayerDialog::SetHostApplyToAll(int flag) {
    if (rows_[0])
        rows_[0]->applyToAll = static_cast<uint8_t>(flag ? 1 : 0);
}

void MultiPlayerDialog::GetRowName(int row, char* out, int size) const {
    const SeatRecord* seat = Row(row);
    CopyText(out, size, seat && row < seats_ ? seat->name : "");
}

void MultiPlayerDialog::GetSelectedName(char* out, int size) const { GetRowName(selected_, out, size); }

int MultiPlayerDialog::GetSelectedSeatIndex() const { return GetSeatIndex(selected_); }

int MultiPlayerDialog::RowOfCharacter(int character) const {
    for (int r = 0; r < seats_; ++r)
        if (Occupied(rows_[r]) && rows_[r]->kind == character)
            return r;
    return -1;
}

int MultiPlayerDialog::RowSkill(int row) const {
    const SeatRecord* seat = Row(row);
    return seat ? seat->skill : 1;
}

void MultiPlayerDialog::SetHostName(const char* name) { CopyText(hostName_, sizeof hostName_, name); }

// The record is only kept here; ApplyHostChange puts it into use on OK, and without it a changed
// host name has no effect.
void MultiPlayerDialog::TakeHostRecord(const UserRecord& record) {
    hostRecord_ = record;
    hostRecordTaken_ = true;
}

void MultiPlayerDialog::RefreshRow(int row) {
    if (row < 0 || row >= seats_ || !rows_[row])
        return;
    if (boxes_[row])
        boxes_[row]->Refresh(*rows_[row], Occupied(rows_[row]));
    if (gameRoom_)
        seatroom::SeatRefreshed(row);
}

// Seats a person or a computer player in a row. The picture number decides which:
// kSeatComputerPicture means a computer player, whose kind is then looked up by name.
void MultiPlayerDialog::SetRowPlayer(int row, const char* name, int picture) {
    SeatRecord* seat = Row(row);
    if (!seat || row >= seats_)
        return;
    char clean[32];
    if (picture == kSeatComputerPicture)
        StripFavorite(name, clean, sizeof clean);
    else
        CopyText(clean, sizeof clean, name);
    seat->SetName(clean);
    seat->picture = static_cast<uint8_t>(picture);
    LoginDialog* login = CurrentLoginDialog();
    // Stays empty for a computer player, a standard picture or when no sign-in dialog is open,
    // which also removes the face of the row's former player.
    char face[28] = "";
    if (login && !login->IsStandardPicture() && picture != kSeatComputerPicture)
        login->ChosenFaceName(face, sizeof face);
    seat->SetFaceName(face);
    if (picture == kSeatComputerPicture) {
        // The lookup uses the name after StripFavorite; a name that is not found gives kind 0.
        int character = Game::FindComputerCharacter(clean);
        seat->kind = static_cast<uint8_t>(character < 0 ? 0 : character);
        int skill = 1, apply = 0;
        if (login) {
            if (auto* chosen = static_cast<LoginListText*>(login->GetList() ? login->GetList()->GetSelectedItem() : nullptr))
                skill = chosen->skill;
            apply = login->GetApplyAll() && login->GetApplyAll()->IsChecked() ? 1 : 0;
        }
        seat->skill = static_cast<uint8_t>(skill);
        seat->applyToAll = static_cast<uint8_t>(apply);
        // The apply flag is kept the same in all the rows, but the skill is spread only when the
        // flag is set. With it off, the other rows keep their own skills.
        for (int r = 0; r < seats_; ++r) {
            if (!rows_[r])
                continue;
            rows_[r]->applyToAll = static_cast<uint8_t>(apply);
            if (apply)
                rows_[r]->skill = static_cast<uint8_t>(skill);
        }
        if (login && TheGame())
            std::memcpy(TheGame()->Record().bytes + urec::kFavourites, login->Favorites(), 10);
    } else {
        seat->kind = kSeatHuman;
    }
    RefreshRow(row);
}

void MultiPlayerDialog::ClearRow(int row) {
    if (row < 0 || row >= seats_ || !rows_[row])
        return;
    // The table is cleared by seat position, not by row, as the two differ once empty seats lie
    // between players. The rows are then arranged afresh.
    if (SeatRecord* seats = gameRoom_ ? seatroom::TableSeats() : nullptr) {
        seatroom::ClearSeat(GetSeatIndex(row));
        OrderRows(seats);
    } else {
        SeatRecord* seat = rows_[row];
        seat->SetName("");
        seat->SetFaceName("");
        seat->picture = kNoPicture;
        seat->kind = kSeatEmpty;
        // Down past the occupied rows after it, so the rows stay packed.
        int r = row;
        // With rows A, B, C and B cleared, the emptied record changes places with C, giving A, C,
        // empty. The positions are rewritten along the way, so GetSeatIndex still matches the row.
        while (r + 1 < seats_ && rows_[r + 1] && Occupied(rows_[r + 1])) {
            SeatRecord* next = rows_[r + 1];
            rows_[r + 1] = rows_[r];
            rows_[r] = next;
            rows_[r]->position = static_cast<uint8_t>(r);
            rows_[r + 1]->position = static_cast<uint8_t>(r + 1);
            ++r;
        }
    }
    for (int r = 0; r < seats_; ++r)
        RefreshRow(r);
}

// Changes the signed-in player only in a home room, with a record taken and a name that differs by
// more than case. The season is read before the record is replaced, as the cabin is redressed only
// when it changes.
void MultiPlayerDialog::ApplyHostChange() {
    Game* game = TheGame();
    if (!game)
        return;
    char current[17];
    game->GetPlayerName(current);
    if (strcasecmp(hostName_, current) == 0 || !IsHomeRoom(game->GetRoomNumber()) || !hostRecordTaken_)
        return;
    int season = game->SeasonSetting();
    game->Record() = hostRecord_;
    SetLastLogin(hostName_);
    if (game->GetRoomNumber() == kRoomCabin && game->SeasonSetting() != season)
        RedressCabin();
}

// ---- the buttons ------------------------------------------------------------------

void MultiPlayerDialog::AddReplaceClicked() {
    if (selected_ < 0)
        return;
    // In these two games a running game also fixes each player's type: a person can't be replaced,
    // and a computer player only by another computer player.
    bool restricted = gameRoom_ && (game_ == kRoomCribbage || game_ == kRoomCrazyEights) && !IsPreGame();
    const char* question;
    const char* caption;
    if (selected_ < CountOccupied()) {
        question = "Replace with a real person?";
        caption = "Replacing";
    } else {
        question = "Add a real person?";
        caption = "Adding";
        // A click on any empty row means the first empty one: with three players, choosing row 5
        // adds to row 3. Unhighlight resets selected_ to -1, so the new value must be set after
        // it.
        if (MultiPlayerBox* box = GetBox(selected_))
            box->Unhighlight();
        selected_ = CountOccupied();
    }
    bool replace = selected_ < CountOccupied();
    if (gameRoom_ && selected_ == 0) {
        scene::MessageBox("You cannot change the game host while in a game.  To change the host, use the Go To menu to "
                          "leave the game and then choose Players from the Game menu of the main screen.",
                          "Game Host", MB_TASKMODAL | MB_OK | kLargeBox);
        return;
    }
    if (restricted && GetSelectedKind() == kSeatHuman) {
        scene::MessageBox("You must wait until the start of a new game to sign in a different opponent.",
                          "Cannot Sign In Now", MB_TASKMODAL | MB_OK);
        return;
    }
    int mode = replace ? 0 : kLoginAdd;
    if (gameRoom_ && selected_ != 0 && !Game::IsSoloGame(game_)) {
        // The question is asked only when a real person is possible. A restricted game or a limit
        // of one human goes straight to computer players, and any answer but Yes does the same.
        if (restricted || humans_ == 1 ||
            scene::MessageBox(question, caption, MB_TASKMODAL | MB_YESNO | MB_ICONQUESTION) != IDYES)
            mode |= kLoginComputer;
    }
    OpenLoginDialog(mode);
}

void MultiPlayerDialog::SettingsClicked() {
    if (selected_ < 0)
        return;
    OpenLoginDialog(GetRowPicture(selected_) == kSeatComputerPicture ? kLoginSettings | kLoginComputer
                                                                     : kLoginSettings);
}

void MultiPlayerDialog::ClearClicked() {
    // Row 0 is the host and is never cleared; -1 means no row is selected.
    if (selected_ <= 0)
        return;
    int row = selected_;
    ClearRow(row);
    // After the clearing another player may have moved up into this row, so its Clear button is
    // disabled once the minimum is reached.
    if (CountOccupied() == minimum_)
        if (MultiPlayerBox* box = GetBox(row))
            if (box->GetClear())
                box->GetClear()->Disable();
}

// ApplyHostChange replaces the whole user record, so it must run before the skills are written and
// the record is saved; later it would overwrite those skills.
void MultiPlayerDialog::OkayClicked() {
    Hide();
    ApplyHostChange();
    Game* game = TheGame();
    if (gameRoom_ && seatroom::TableSeats()) {
        seatroom::CommitSeats();
    } else if (game) {
        // Copies the rows into the game's seats in row order, empty rows included, so that a
        // cleared player also disappears there.
        for (int r = 0; r < seats_; ++r) {
            if (!rows_[r])
                continue;
            SeatRecord& seat = game->Seat(r);
            seat.kind = rows_[r]->kind;
            seat.picture = rows_[r]->picture;
            seat.SetName(rows_[r]->name);
            // A person's face goes with the person.
            seat.SetFaceName(rows_[r]->faceName);
            seat.position = static_cast<uint8_t>(r);
        }
    }
    if (gameRoom_ && game) {
        seatroom::SyncSignedInPlayers();
        for (int k = 0; k < 10; ++k)
            game->Record().SetSkill(game_, k, skills_[k]);
    }
    if (game)
        game->SaveUserRecord();
    Dispose();
}

void MultiPlayerDialog::CancelClicked() { Dispose(); }
