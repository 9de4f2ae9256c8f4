// A hand's start: the table set, the dealer chosen, the deck shuffled and
// dealt one card at a time.
#include <algorithm>

#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreStandings.h"
#include "games/euchre/EuchreTable.h"
#include "network/TREL.h"
#include "platform/Script.h"
#include "scene/kelScript.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/CardMotion.h"
#include "table/Character.h"

using namespace euchre;

namespace {
constexpr int kMovingPriority = 100;
}  // namespace

void Euchre_Game::StartHand() {
    if (state_.newGame) {
        state_.preGame = 1;
        if (room_ && room_->GetSave())
            room_->GetSave()->ClearRevert();
    }
    if (PassTakeOrAloneDialog* d = bidDialog_) {
        bidDialog_ = nullptr;
        d->Dispose();
    }
    BoardRoom::EnableSaveMenu(0);
    if (room_)
        room_->SetTurnCharacter(nullptr);
    ReadRules();
    CreateTable();
    state_.BeginHand();
    if (deck_ && deck_->GetRandom())
        state_.Shuffle(*deck_->GetRandom());
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (EuchreCard* c = deck_->Card(i))
            c->SetCode(ZevraCardCode(state_.deck[i]));
    if (ai_)
        ai_->BuildStrengthTable();
    HideLabels();
    if (!seatsMade_)
        CreateSeats();
    for (int s = 0; s < kSeats; ++s) {
        EuchrePlayer* p = players_[s];
        state_.seats[s].computer = p && p->IsComputer() == 0 ? 0 : 1;
        state_.seats[s].skill = static_cast<int8_t>(p ? p->GetSkill() : 2);
        if (p && p->GetHand()) {
            p->GetHand()->RemoveAll();
            p->GetHand()->ResetCursor();
        }
    }
    selectedCard_ = nullptr;
    if (!IsNetwork()) {
        ChooseDealer();
    } else if (IsMyTurn()) {
        ChooseDealer();
        SetReadyForMessages(1);
        if (state_.newGame)
            OpenSetupDialog();
        else
            SendMove(EuchreMove::Of(MOVE_SEEDAI, kNextHandSeed, static_cast<uint8_t>(state_.dealer)));
    } else {
        if (state_.newGame)
            ShowWaiting();
        SetReadyForMessages(1);
    }
    seatingAwaited_ = state_.newGame != 0;
    state_.newGame = 0;
}

void Euchre_Game::SendDeal() {
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
        return;
    }
    EuchreMove move;
    move.type = MOVE_DEAL;
    for (int i = 0; i < kDeckSize; ++i)
        move.data[i] = state_.deck[i];
    SendMove(move);
}

void Euchre_Game::DealCard(int seat, kelScript* script) {
    uint8_t position = state_.DealTo(seat & 3);
    EuchreCard* card = Card(position);
    EuchrePlayer* p = players_[seat & 3];
    EuchreHand* hand = p ? p->GetHand() : nullptr;
    if (!card || !hand) {
        if (script)
            script->SetTimer(0);
        return;
    }
    BoardCharacter* dealer = SeatCharacter(state_.dealer);
    card->SetMotion(nullptr);
    card->SetPosition(dealer ? dealer->AnchorX() : 300, dealer ? dealer->AnchorY() : 200);
    card->SetPriority(std::max(kMovingPriority, hand->CardPriority(state_.seats[seat & 3].count - 1)));
    card->SetHand(seat & 3);
    TREL* session = NetworkSessionExists() ? CurrentTREL() : nullptr;
    bool down = state_.seats[seat & 3].computer || (session && (seat & 3) != session->MyPlayerNumber());
    if (down)
        card->ShowBack();
    else
        card->ShowFace();
    int x = hand->GetNextX(), y = hand->GetNextY();
    hand->AdvanceCursor();
    GlideOrPlace(card, x, y, BoardRoom::SpeedDelay(0), script);
}
