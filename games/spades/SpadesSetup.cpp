/*
 * Connects the shared network setup dialog to Spades: it answers questions about seats and players
 * from the game and session, and sends the chosen seating as a seeding move.
 */
#include "games/spades/SpadesSetup.h"

#include "games/spades/SpadesGame.h"
#include "network/TREL.h"

using namespace spades;

namespace {
NetworkSetupChoices g_choices;
}  // namespace

void SpadesSetupDialog::ResetChoices() { g_choices.Reset(); }

SpadesSetupDialog::SpadesSetupDialog(SpadesGame* game) : NetworkSetupDialog(&g_choices), game_(game) {}

SpadesSetupDialog::~SpadesSetupDialog() {
    // Asks for the current game instead of using game_, so nothing is called when no game is left.
    if (SpadesGame* game = CurrentSpadesGame())
        game->SetupDialogClosed(this);
}

const char* SpadesSetupDialog::SeatName(int seat) { return game_ ? game_->SeatName(seat) : ""; }

bool SpadesSetupDialog::SeatHoldsPerson(int seat) { return game_ && game_->State().seats[seat & 3].kind == 0; }

int SpadesSetupDialog::PlayerCount() {
    TREL* session = CurrentTREL();
    return session ? session->PlayerCount() : 1;
}

void SpadesSetupDialog::SendSeeding(const uint8_t data[52]) {
    if (game_)
        game_->SendMove(MOVE_SEED, data);
}
