// The Cribbage game's own bookkeeping: the current game, its room script and
// sounds, the seat of this machine and the options it reads from the
// player's record. The hand flow that moves the table's pieces lives in
// CribbageHand.cpp, the end of a game in CribbageGameEnd.cpp.
#include "games/cribbage/CribbageGame.h"

#include <cstdio>

#include "network/TREL.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace crib;

namespace {

// Set by the constructor, so the game made last is the current one; null when there is none.
Cribbage_Game* g_game = nullptr;

}  // namespace

Cribbage_Game* CurrentCribbageGame() { return g_game; }

// name must have room for kNameWidth bytes. A longer name is cut and still terminated, and a null
// character gives an empty string.
void CopySeatName(const BoardCharacter* character, char* name) {
    std::snprintf(name, BoardCharacter::kNameWidth, "%s", character ? character->GetName() : "");
}

Cribbage_Game::Cribbage_Game(BoardRoom* room) : room_(room) { g_game = this; }

Cribbage_Game::~Cribbage_Game() {
    // Done while g_game is still set, so destructors that look up the current game can find it.
    DeleteTablePieces();
    // A newer game may have taken over the pointer, and it must not be cleared then.
    if (g_game == this)
        g_game = nullptr;
}

// ---- the room script and its sounds ---------------------------------------------------

kelScript* Cribbage_Game::Script() const { return room_ ? room_->GetScript() : nullptr; }

int Cribbage_Game::ScriptState() const {
    kelScript* s = Script();
    return s ? s->GetState() : -1;
}

// Negative ticks clear the timer, so the new state is not started by a timer set earlier; 0 or
// more sets it.
void Cribbage_Game::GoTo(int state, int ticks) {
    if (kelScript* s = Script()) {
        s->SetNextState(state);
        if (ticks < 0)
            s->ClearTimer();
        else
            s->SetTimer(ticks);
    }
}

void Cribbage_Game::PlaySoundA(int number, kelScript* caller) {
    kelSound* sound = room_ ? room_->GetSoundA() : nullptr;
    // A script may be waiting for the sound to end. With no sound object its timer is set to 0, so
    // that it does not wait for good.
    if (sound)
        sound->Play(number, -1, caller);
    else if (caller)
        caller->SetTimer(0);
}

void Cribbage_Game::PlaySoundB(int number, kelScript* caller) {
    kelSound* sound = room_ ? room_->GetSoundB() : nullptr;
    if (sound)
        sound->Play(number, -1, caller);
    else if (caller)
        caller->SetTimer(0);
}

int Cribbage_Game::LocalSeat() const {
    TREL* session = NetworkSessionExists() ? CurrentTREL() : nullptr;
    return session ? session->MyPlayerNumber() : -1;
}


void Cribbage_Game::ReadOptions() {
    TREL* session = NetworkSessionExists() ? CurrentTREL() : nullptr;
    // Seat 1 of a network session keeps the options already in the state and reads nothing from
    // its own record.
    if (session && session->MyPlayerNumber() == 1)
        return;
    const uint8_t* block = nullptr;
    if (Game* game = TheGame())
        block = game->Record().Block(kGameNumber);
    if (block) {
        CribOptions stored = crib::OptionsOfBlock(block);
        state_.options.muggins = stored.muggins;
        state_.options.rankOrder = stored.rankOrder;
        state_.options.firstDealer = stored.firstDealer;
        state_.options.sevenGameMatch = stored.sevenGameMatch;
        // Peg colour and track are taken from the record only until the first hand is dealt.
        if (state_.handsDealt == 0) {
            state_.options.pegColour = stored.pegColour;
            state_.options.track = stored.track;
        }
    }
    // Comes after the record so that these fixed values win in a network game; rankOrder alone
    // keeps the player's own choice.
    if (session) {
        state_.options.muggins = 0;
        state_.options.sevenGameMatch = 1;
        state_.options.firstDealer = 0;
        state_.options.pegColour = 0;
        state_.options.track = 1;
    }
}


void Cribbage_Game::EndSubScript(int nextState) {
    kelScript* room = Script();
    // The room's next state and timer are set before the sub-script is removed.
    GoTo(nextState, 0);
    if (room)
        room->SetScript(nullptr);
}
