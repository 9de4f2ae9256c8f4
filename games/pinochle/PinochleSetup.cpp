/*
 * Keeps the seating and game type chosen for a network game and packs them into the seating move.
 * The choices are file-level variables, so they outlast a dialog until ResetChoices.
 */
#include "games/pinochle/PinochleSetup.h"

#include <cstring>

#include "games/pinochle/PinochleGame.h"
#include "network/TREL.h"

namespace pinochle {

namespace {
NetworkSetupChoices g_choices;
int g_gameType = PGT_TEAMAUCTION;
}  // namespace

void PinochleSetupDialog::ResetChoices() {
    g_choices.Reset();
    g_gameType = PGT_TEAMAUCTION;
}

PinochleSetupDialog::PinochleSetupDialog(PinochleGame* game) : NetworkSetupDialog(&g_choices), game_(game) {}

int PinochleSetupDialog::GameType() const { return g_gameType; }

int PinochleSetupDialog::ChoiceChecked() { return g_gameType; }

// Any value but Double Pack falls back to Team Auction, so no other type can be stored here.
void PinochleSetupDialog::Chosen(int value) { g_gameType = value == PGT_DOUBLEPACK ? PGT_DOUBLEPACK : PGT_TEAMAUCTION; }

const char* PinochleSetupDialog::SeatName(int seat) { return game_ ? game_->View().CharacterName(seat) : ""; }

bool PinochleSetupDialog::SeatHoldsPerson(int seat) { return game_ && game_->State().seats[seat & 3].kind == 0; }

int PinochleSetupDialog::PlayerCount() {
    TREL* session = CurrentTREL();
    return session ? session->PlayerCount() : 1;
}

void PinochleSetupDialog::SendSeeding(const uint8_t data[52]) {
    if (!game_)
        return;
    uint8_t move[kMoveDataSize] = {};
    // Only the first 13 of the 52 seeding bytes are sent; the game type follows as byte 13 and the
    // rest stay zero.
    std::memcpy(move, data, 13);
    move[13] = static_cast<uint8_t>(g_gameType);
    game_->SendMove128(GMPI_SETNEXTAI, move);
}

}  // namespace pinochle
