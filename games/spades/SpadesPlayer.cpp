// A seat of the Spades table: its character, its name and bid label, its
// hand and the place of its trick card, laid out by the seat's position.
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesTable.h"
#include "network/TREL.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "table/Character.h"

using namespace spades;

namespace {

// The session while this program plays a network game.
TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

constexpr int kLabelFont = 13;
constexpr int kLabelX = 1;

}  // namespace

SpadesPlayer::SpadesPlayer(int seatIndex) : seatIndex_(static_cast<int16_t>(seatIndex)) {}

// The seat owns its label, character and hand and deletes them here; GetCharacter, GetLabel and
// GetHand only lend their pointers.
SpadesPlayer::~SpadesPlayer() {
    delete label_;
    delete character_;
    delete hand_;
}

// Stores the kind in the game's state on each call, but builds the hand, character and label only
// while they are still null. A later call therefore ignores characterKind and name for a character
// that already exists, and just lays the seat out again.
void SpadesPlayer::Setup(int kind, int characterKind, const char* name) {
    SpadesGame* game = CurrentSpadesGame();
    if (game)
        game->State().seats[seatIndex_].kind = static_cast<int16_t>(kind);
    // The state holds a table position, which DisplayPosition turns for this screen. Without a
    // current game the seat index itself serves as the position.
    const SpadesSeatPlace& place =
        SpadesPlace(game ? game->DisplayPosition(game->State().seats[seatIndex_].position) : seatIndex_);
    if (!hand_)
        hand_ = new SpadesHand(seatIndex_);
    if (!character_) {
        character_ = new BoardCharacter(place.characterX, place.characterY, seatIndex_, characterKind,
                                        place.altViews ? CHAR_ALT_VIEWS : 0, 1, name && *name ? name : nullptr);
        if (character_)
            character_->Show();
    }
    // The label hangs on the character's name plate, so it has to come after the character. A
    // plate at x 40, y 300 puts the label at 41, 323; without a plaque it falls back to the
    // character's own place, 107 lower.
    if (!label_ && character_) {
        label_ = new kelText;
        if (label_) {
            Plaque* plaque = character_->GetPlaque();
            // The condensed font and the plate's width: "Bid: 13D  Taken: 13"
            // fits.
            int width = plaque ? plaque->GetWidth() - 2 : 96;
            int x = plaque ? plaque->PlateX() + kLabelX : place.characterX;
            int y = plaque ? plaque->PlateY() + 23 : place.characterY + 107;
            label_->Setup(kLabelFont, "", width, 15, x, y, 201, ALIGN_HCENTER | ALIGN_VCENTER);
            label_->Show();
        }
    }
    ApplyLayout();
}

// Can be called again whenever a seat's position changes: everything is read afresh from the state
// and missing parts are skipped.
void SpadesPlayer::ApplyLayout() {
    SpadesGame* game = CurrentSpadesGame();
    const SpadesSeatPlace& place =
        SpadesPlace(game ? game->DisplayPosition(game->State().seats[seatIndex_].position) : seatIndex_);
    if (character_) {
        if (place.altViews)
            character_->UseAltViews();
        else
            character_->UseMainViews();
        character_->SetPosition(place.characterX, place.characterY);
        if (character_->IsComputer())
            character_->SetKind(character_->GetKind(), 1);
        character_->Show();
        if (label_ && character_->GetPlaque())
            label_->SetPosition(character_->GetPlaque()->PlateX() + kLabelX, character_->GetPlaque()->PlateY() + 23);
    }
    if (hand_) {
        hand_->SetX(place.handX);
        hand_->SetY(place.handY);
        hand_->SetSpread(place.spread);
    }
    trickX_ = static_cast<int16_t>(place.trickX);
    trickY_ = static_cast<int16_t>(place.trickY);
    // The hand's origin and spread must be set before this call, because the cards are laid out
    // from them.
    if (game && hand_)
        game->LayOutHand(seatIndex_, false);
    if (TREL* session = Session())
        session->SetChatBalloon(seatIndex_, place.balloonX, place.balloonY, place.balloonKind);
}

// Builds the text anew from the seat's state, so it has to be called after the state changes;
// before Setup has made a label it does nothing.
void SpadesPlayer::RefreshLabel() {
    SpadesGame* game = CurrentSpadesGame();
    if (!label_ || !game)
        return;
    char text[64];
    SeatLabel(game->State().seats[seatIndex_], text, sizeof text);
    label_->SetText(text);
}
