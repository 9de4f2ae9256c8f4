// The Cribbage seat options on the player dialogs: each seat's peg colour
// and track shown in its Player Setup row, and chosen on the player
// settings page; the two seats always have different ones.
#include <cstdint>

#include "controls/EditBox.h"
#include "controls/kelCheckBox.h"
#include "games/cribbage/CribbageGame.h"
#include "games/cribbage/CribbagePlayer.h"
#include "games/cribbage/RoomCrib.h"
#include "players/LoginDialog.h"
#include "players/PieceButton.h"
#include "players/PlayerSetup.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/Character.h"

namespace {

constexpr int kRadioView = 25004;
// In front of the row's box (priority 5), whose panel would cover them.
constexpr int kRowExtrasPriority = 7;

// Taking the pointer by reference lets the delete leave null behind, so the "if (!e.picture ...)"
// test in RecordSeats builds a fresh view later and a second call does nothing.
void DeleteView(kelView*& view) {
    delete view;
    view = nullptr;
}

// The options may change only before the first crib of a game is complete,
// and never in a network game.
bool OptionsOpen(RoomCrib* room) { return room->IsPreGame() && !NetworkSessionExists(); }

}  // namespace

// Copies the game's choices into the seat records that the dialogs edit: area[0] is the peg colour
// and area[1] the track. The options hold one colour, seat 0's, and seat 1 gets the opposite: with
// pegColour 1, seat 0 records 1 and seat 1 records 0. The tracks come from the two seat states.
void RoomCrib::RecordSeats() {
    if (!game_)
        return;
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    for (int i = 0; i < crib::kSeats; ++i) {
        BoardCharacter* c = game_->Character(i);
        if (!c)
            continue;
        RecordSeat(i, c);
        int colour = game_->State().options.pegColour & 1;
        Seat(i).area[0] = static_cast<uint8_t>(i == 0 ? colour : 1 - colour);
        Seat(i).area[1] = static_cast<uint8_t>(game_->State().seats[i].track & 1);
        CribSeatExtras& e = extras_[i];
        // The picture and caption are made once and kept for later calls. They get only their
        // plane here; ShowSeatExtras initialises them when it knows where the row's box lies.
        if (!e.picture && (e.picture = new kelView))
            e.picture->SetPlane(setup);
        if (!e.caption && (e.caption = new kelText))
            e.caption->SetPlane(setup);
        ShowSeatExtras(i);
    }
}

// Brings one row's picture and caption into line with the seat record, so it has to run again
// after each change to area[0], area[1] or the seat's kind. The first showing initialises each
// control, and later ones just swap its picture or text.
void RoomCrib::ShowSeatExtras(int index) {
    if (index < 0 || index >= crib::kSeats)
        return;
    CribSeatExtras& e = extras_[index];
    MultiPlayerDialog* setup = CurrentPlayerSetup();
    MultiPlayerBox* box = setup ? setup->GetBox(DialogSeatIndex(index)) : nullptr;
    bool empty = Seat(index).kind == KIND_EMPTY;
    if (!box || empty) {
        // RecordSeats creates these controls without initialising them, so a seat that was empty
        // from the start has nothing to hide yet.
        if (e.picture && e.picture->IsInitialised())
            e.picture->Hide();
        if (e.caption && e.caption->IsInitialised())
            e.caption->Hide();
        return;
    }
    int x = box->GetLeft(), y = box->GetTop();
    if (e.picture) {
        int picture = CribPlayer::kMarkerPictures[SeatColour(index) & 1];
        if (!e.picture->IsInitialised())
            e.picture->InitAt(picture, x + 96, y + 40, kRowExtrasPriority);
        else
            e.picture->SetView(picture);
        // Position and priority are set on each call, not just at InitAt, so a control that
        // already exists follows its row's box.
        e.picture->SetPosition(x + 96, y + 40);
        e.picture->SetPriority(kRowExtrasPriority);
        e.picture->Show();
    }
    if (e.caption) {
        const char* text = SeatTrack(index) ? "Outer Track" : "Inner Track";
        if (!e.caption->IsInitialised())
            e.caption->Setup(4, text, 210, 110, x + 75, y + 25, kRowExtrasPriority, ALIGN_LEFT | ALIGN_TOP);
        else
            e.caption->SetText(text);
        // Inside the row's panel: the narrow face when the plain one would reach its frame.
        e.caption->SetFont(4);
        // The caption begins 75 to the right of the box's left edge, which leaves kPanelTextRight
        // - 75 for the text. Font 4 is set before measuring because an earlier call may have left
        // the narrow face on, and the width would then be that of the wrong font.
        if (e.caption->GetLineWidth() >= MultiPlayerBox::kPanelTextRight - 75)
            e.caption->SetFont(13);
        e.caption->SetPosition(x + 75, y + 25);
        e.caption->SetPriority(kRowExtrasPriority);
        e.caption->Show();
    }
}

// Puts the edited seat records into effect: first each character, then the user's saved options,
// and SettingsChanged last, when both are in place.
void RoomCrib::CommitSeats() {
    if (!game_)
        return;
    for (int i = 0; i < crib::kSeats; ++i) {
        BoardCharacter* c = game_->Character(i);
        if (!c)
            continue;
        // Read before CommitSeat, which may change it; the comparison afterwards finds a seat that
        // went from human to not human or back.
        bool wasHuman = c->IsHuman();
        CommitSeat(i, c);
        if (wasHuman != c->IsHuman())
            game_->SetRestartWithoutAsking();
    }
    if (Game* game = TheGame()) {
        uint8_t block[kGameBlockSize];
        // The block is read before it is written so that its bytes other than 3 and 4 are saved
        // back as they were.
        Game::ReadGameBlock(crib::kGameNumber, &game->Record(), block, kGameBlockSize);
        // Seat 0's choices are enough, since seat 1's colour and track are derived as one minus
        // these.
        block[3] = static_cast<uint8_t>(SeatColour(0));
        block[4] = static_cast<uint8_t>(SeatTrack(0));
        Game::WriteGameBlock(crib::kGameNumber, &game->Record(), block, kGameBlockSize);
        game->SaveUserRecord();
    }
    SettingsChanged();
}

void RoomCrib::RemoveSeatExtras() {
    for (CribSeatExtras& e : extras_) {
        DeleteView(e.picture);
        delete e.caption;
        e.caption = nullptr;
    }
}

// Builds the colour and track controls for one seat on the current settings page. They are edited
// freely there, and the seat records change only when ApplySeatOptions reads them back.
void RoomCrib::PrepareSeatOptions(int index) {
    LoginDialog* page = CurrentLoginDialog();
    if (!page || index < 0 || index >= crib::kSeats || !game_)
        return;
    page->HideGamePieceCaption();
    // This must come before optionsPage_ is set. DeleteSeatOptions compares optionsPage_ with the
    // current page to learn whether the old controls still exist; with the new page already
    // stored, it would delete controls that went away with the old one.
    DeleteSeatOptions(index);
    optionsPage_ = page;
    // The record of the seat in case Player Setup has not filled it.
    if (!CurrentPlayerSetup()) {
        int colour = game_->State().options.pegColour & 1;
        Seat(index).area[0] = static_cast<uint8_t>(index == 0 ? colour : 1 - colour);
        Seat(index).area[1] = static_cast<uint8_t>(game_->State().seats[index].track & 1);
    }
    CribSeatExtras& e = extras_[index];
    int x = page->GetGameSettingsX(), y = page->GetGameSettingsY();
    // When the options are closed the controls are still built and show the present choice, but
    // they are disabled.
    bool open = OptionsOpen(this);
    if ((e.colourBox = new kelGroupBox)) {
        e.colourBox->SetPlane(page);
        e.colourBox->SetCaptionFont(2);
        e.colourBox->SetCaption("Piece Color");
        e.colourBox->SetPosition(x + 10, y + 5);
        e.colourBox->SetSize(160, 75);
        e.colourBox->SetPriority(1);
        e.colourBox->Init();
        e.colourBox->Show();
    }
    // A button's index is also the colour it stands for, and ApplySeatOptions looks buttons up
    // that way. The two stand at x + 42 and x + 112.
    for (int k = 0; k < 2; ++k) {
        PieceButton* b = new PieceButton;
        e.colourButtons[k] = b;
        if (!b)
            continue;
        b->SetPlane(page);
        b->Setup(k, e.colourButtons, 2, CribPlayer::kMarkerPictures[k], 0, x + 42 + 70 * k, y + 22, -1, -1, 0, 0);
        if (k == SeatColour(index))
            b->Select();
        b->SetDisabled(!open);
        b->Show();
    }
    if ((e.trackBox = new kelGroupBox)) {
        e.trackBox->SetPlane(page);
        e.trackBox->SetCaptionFont(2);
        e.trackBox->SetCaption("Track");
        e.trackBox->SetPosition(x + 10, y + 90);
        e.trackBox->SetSize(160, 40);
        e.trackBox->SetPriority(1);
        e.trackBox->Init();
        e.trackBox->Show();
    }
    if ((e.trackGroup = new kelButtonGroup)) {
        e.trackGroup->SetPlane(page);
        e.trackGroup->SetPriority(4);
    }
    static const char* const kLabels[2] = {"Inner", "Outer"};
    // As with the colours, the index is the value stored: 0 is the inner track and 1 the outer.
    for (int k = 0; k < 2; ++k) {
        auto* r = new kelRadioButton(k, k == SeatTrack(index));
        e.trackButtons[k] = r;
        if (!r)
            continue;
        page->AddRadioButton(r, e.trackGroup, kRadioView, x + 35 + 60 * k, y + 106, 3, kLabels[k], 4, -1, 7,
                             k == SeatTrack(index), open);
        r->SetLabelOffset(20, 0);
        r->Show();
    }
}

// Reads the controls back into both seat records, then removes them. A change shows as the button
// of the seat's recorded value no longer being chosen; with two choices, the other one must be. If
// seat 0 has track 0 and trackButtons[0] is unchecked, seat 0 gets 1 and seat 1 gets 0, so the two
// stay different. A missing control leaves its value alone.
void RoomCrib::ApplySeatOptions(int index) {
    if (index < 0 || index >= crib::kSeats)
        return;
    CribSeatExtras& e = extras_[index];
    int other = 1 - index;
    int track = SeatTrack(index);
    if (e.trackButtons[track] && !e.trackButtons[track]->IsChecked()) {
        Seat(index).area[1] = static_cast<uint8_t>(1 - track);
        Seat(other).area[1] = static_cast<uint8_t>(track);
    }
    int colour = SeatColour(index);
    if (e.colourButtons[colour] && !e.colourButtons[colour]->IsSelected()) {
        Seat(index).area[0] = static_cast<uint8_t>(1 - colour);
        Seat(other).area[0] = static_cast<uint8_t>(colour);
    }
    // Both rows are redrawn because a change to one seat also changes the other.
    ShowSeatExtras(0);
    ShowSeatExtras(1);
    RemoveSeatOptions(index);
}

void RoomCrib::RemoveSeatOptions(int index) { DeleteSeatOptions(index); }

// Empties the seat's control pointers, deleting the controls only while the page they were built
// on is still the current one. Calling it with nothing built is harmless, which lets
// PrepareSeatOptions start with it.
void RoomCrib::DeleteSeatOptions(int index) {
    if (index < 0 || index >= crib::kSeats)
        return;
    CribSeatExtras& e = extras_[index];
    // A page that is gone (or closing) took its controls with it.
    if (!optionsPage_ || CurrentLoginDialog() != optionsPage_) {
        for (kelRadioButton*& r : e.trackButtons)
            r = nullptr;
        for (PieceButton*& b : e.colourButtons)
            b = nullptr;
        e.trackGroup = nullptr;
        e.trackBox = nullptr;
        e.colourBox = nullptr;
        return;
    }
    // The radio buttons go before the group they were added to.
    for (kelRadioButton*& r : e.trackButtons) {
        delete r;
        r = nullptr;
    }
    delete e.trackGroup;
    e.trackGroup = nullptr;
    delete e.trackBox;
    e.trackBox = nullptr;
    for (PieceButton*& b : e.colourButtons) {
        delete b;
        b = nullptr;
    }
    delete e.colourBox;
    e.colourBox = nullptr;
}
