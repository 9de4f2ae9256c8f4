/*
 * Connects the shared network set-up dialog to a Hearts game: the base class asks for seat names,
 * seat kinds and the player count, and its seating data leaves as a MOVE_SEEDAI move through the
 * game.
 */
#include "games/hearts/HeartsSetup.h"

#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsTable.h"
#include "network/TREL.h"
#include "table/Character.h"

using namespace hearts;

namespace {
NetworkSetupChoices g_choices;
}  // namespace

void HeartsSetupDialog::ResetChoices() { g_choices.Reset(); }

HeartsSetupDialog::HeartsSetupDialog(HeartsGame* game) : NetworkSetupDialog(&g_choices), game_(game) {}

HeartsSetupDialog::~HeartsSetupDialog() {
    // Goes through CurrentHeartsGame rather than game_, so no call is made when there is no
    // current game.
    if (HeartsGame* game = CurrentHeartsGame())
        game->SetupDialogClosed(this);
}

const char* HeartsSetupDialog::SeatName(int seat) {
    HeartsPlayer* p = game_ ? game_->Player(seat) : nullptr;
    return p && p->GetCharacter() ? p->GetCharacter()->GetName() : "";
}

// The mask keeps the index within the four seats; type 0 is a person.
bool HeartsSetupDialog::SeatHoldsPerson(int seat) { return game_ && game_->State().seats[seat & 3].type == 0; }

int HeartsSetupDialog::PlayerCount() {
    TREL* session = CurrentTREL();
    return session ? session->PlayerCount() : 1;
}

void HeartsSetupDialog::SendSeeding(const uint8_t data[52]) {
    if (!game_)
        return;
    HeartsMove move;
    move.type = MOVE_SEEDAI;
    // Relies on kMoveDataSize being no larger than the 52 bytes given.
    for (int i = 0; i < kMoveDataSize; ++i)
        move.data[i] = data[i];
    game_->SendMove(move);
}
