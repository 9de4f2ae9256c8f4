/*
 * Turns numbered script states into calls on the game's steps, both at a table driven by timers
 * and in a loop without one. SetState of the table script picks the step. A step that wants
 * another to follow sets a timer, which also raises pending_, and RunPending keeps advancing while
 * that flag is up. The deal script alternates between dealing a card and testing for the end, then
 * hands control back to the table script at ST_NEXT_TURN.
 */
#include "games/pinochle/PinochleScript.h"

#include "games/pinochle/PinochleGame.h"
#include "platform/Debug.h"

namespace pinochle {

void PinochleTableScript::SetTimer(int ticks) {
    kelScript::SetTimer(ticks);
    pending_ = true;
}

void PinochleTableScript::ClearTimer() {
    kelScript::ClearTimer();
    pending_ = false;
}

// A timer already waiting is only reported in the debug output; the new state is set all the same
// and pending_ stays as it was.
void PinochleTableScript::SetNextState(int state) {
    kelScript::SetNextState(state);
    if (pending_)
        DebugPrintf("\n*** SetNextState(): Ticks were already set on entry!\n");
}

int PinochleTableScript::RunPending(int limit) {
    int n = 0;
    while (pending_ && n < limit) {
        // Cleared before Advance, so that a timer set by the state now run counts as new work and
        // keeps the loop going.
        pending_ = false;
        ++n;
        Advance();
    }
    return n;
}

void PinochleTableScript::CreateGame() {
    if (!game_)
        return;
    game_->BuildTable();
    game_->NewGame();
}

void PinochleTableScript::PlayShuffle() { SetTimer(0); }

void PinochleTableScript::Deal() {
    if (game_)
        game_->DealAll();
}

void PinochleTableScript::SetState(int state) {
    kelScript::SetState(state);
    pending_ = false;
    if (state == ST_CREATE) {
        CreateGame();
        return;
    }
    PinochleGame* g = game_;
    if (!g)
        return;
    switch (state) {
    case ST_NEXT_STEP: g->NextStep(true); break;
    case ST_TALK: g->TalkPending(); break;
    case ST_GATHER: g->GatherTrick(); break;
    case ST_CLOSE_TRICK: g->CloseTrick(); break;
    case ST_MELDS_TWOHAND: g->ShowMeldsTwoHand(); break;
    case ST_DRAW: g->DrawFromStock(); break;
    case ST_NEXT_TURN: g->NextTurn(); break;
    case ST_SHUFFLE_SOUND:
        // The next state goes in before the sound starts, because PlayShuffle may set a timer at
        // once and SetNextState would then report ticks already set.
        SetNextState(ST_DEAL);
        PlayShuffle();
        break;
    case ST_DEAL: Deal(); break;
    case ST_ASK_MELD: g->AskMeld(false); break;
    case ST_ASK_BID: g->AskBid(false); break;
    case ST_ASK_PLAY: g->AskPlay(false); break;
    case ST_CARD_ARRIVED: g->CardArrived(); break;
    case ST_END_HAND_1: g->EndOfHand(1); break;
    case ST_END_HAND_2: g->EndOfHand(2); break;
    case ST_EXCHANGE_DIX: g->ExchangeDix(); break;
    case ST_AFTER_DRAW: g->AfterDraw(); break;
    case ST_WAIT_DRAW: g->WaitForDraw(); break;
    case ST_AFTER_DIX: g->AfterDix(); break;
    default: break;
    }
}

void PinochleDealScript::SetState(int state) {
    kelScript::SetState(state);
    switch (state) {
    case 0:
        game_->BeginDeal();
        game_->View().DealStarting();
        SetTimer(0);
        break;
    case 1:
        // On false no cue is relied on, so the script sets its own timer to reach state 2.
        if (!game_->DealNextCard(this))
            SetTimer(0);
        break;
    case 2:
        if (!game_->DealOver()) {
            SetNextState(1);
            SetTimer(0);
            break;
        }
        {
            // Both pointers are copied to locals because the members are gone once SetScript has
            // deleted this script.
            PinochleGame* game = game_;
            kelScript* table = table_;
            game->FinishDeal();
            table->SetNextState(ST_NEXT_TURN);
            table->SetScript(nullptr);   // deletes this script
            table->SetTimer(0);
            game->View().IdleChatter();
        }
        break;
    default:
        break;
    }
}

}  // namespace pinochle
