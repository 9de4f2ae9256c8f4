/*
 * Connects the shared network setup dialog to a Euchre game: seat names and occupants come from
 * the game, the choices live in one record that outlasts the dialog, and the seeding goes out as a
 * game move.
 */
#include "games/euchre/EuchreSetup.h"

#include "games/euchre/EuchreGame.h"
#include "network/TREL.h"
#include "scene/kelGame.h"

namespace {
NetworkSetupChoices g_choices;
constexpr int kAdvanced = 2;
}  // namespace

void EuchreSetupDialog::ResetChoices(const int16_t positions[4]) {
    g_choices.Reset();
    g_choices.skill = kAdvanced;
    for (int i = 0; i < 4; ++i)
        g_choices.positions[i] = positions[i];
}

EuchreSetupDialog::EuchreSetupDialog(Euchre_Game* game) : NetworkSetupDialog(&g_choices), game_(game) {}

EuchreSetupDialog::~EuchreSetupDialog() {
    if (Euchre_Game* game = CurrentEuchreGame())
        game->SetupDialogClosed(this);
}

void EuchreSetupDialog::Update() {
    NetworkSetupDialog::Update();
    if (!game_ || !game_->Autoplay() || !IsShown() || IsDisposed()) {
        // -1 means no wait is running; hiding the dialog or turning autoplay off restarts the full
        // 30 ticks.
        shownTick_ = -1;
        return;
    }
    if (shownTick_ == -1)
        shownTick_ = GameTick();
    else if (TickDiff(GameTick(), shownTick_) >= 30)
        Start();
}

const char* EuchreSetupDialog::SeatName(int seat) {
    const char* name = game_ ? game_->SeatName(seat) : "";
    // A null and an empty name both read as a computer seat.
    return name && *name ? name : "Computer";
}

bool EuchreSetupDialog::SeatHoldsPerson(int seat) { return game_ && !game_->State().seats[seat & 3].computer; }

int EuchreSetupDialog::PlayerCount() {
    TREL* session = CurrentTREL();
    return session ? session->PlayerCount() : 1;
}

// Only the first 13 of the 52 bytes travel; byte 13 of the move carries the dealer, masked to
// 0..3.
void EuchreSetupDialog::SendSeeding(const uint8_t data[52]) {
    if (!game_)
        return;
    euchre::EuchreMove move;
    move.type = euchre::MOVE_SEEDAI;
    for (int i = 0; i < 13; ++i)
        move.data[i] = data[i];
    move.data[13] = static_cast<uint8_t>(game_->State().dealer & 3);
    game_->SendMove(move);
}
