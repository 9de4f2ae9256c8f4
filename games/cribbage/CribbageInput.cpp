// The person's hands on the Cribbage table: picking up, dropping and
// right-clicking cards, the tray's OK and the Go button, each ending in a
// move.
#include "games/cribbage/CribbageDialogs.h"
#include "games/cribbage/CribbageGame.h"
#include "games/cribbage/CribbagePlayer.h"
#include "games/cribbage/CribbageTable.h"
#include "games/cribbage/RoomCrib.h"
#include "scene/kelGame.h"
#include "table/BoardRoom.h"

using namespace crib;

namespace {
constexpr int kSoundConfirm = 4014;
}  // namespace

bool Cribbage_Game::CanTouchCard(CribCard* card) {
    if (!card || !humanMayAct_ || busy_)
        return false;
    int local = LocalSeat();
    if (local >= 0 && state_.current != local)
        return false;
    return card->GetHand() == state_.current && !card->inCrib && !card->played;
}

void Cribbage_Game::QuickPlayCard(CribCard* card) {
    if (ScriptState() == CS_PROMPT_DISCARD) {
        if (card->inTray) {
            if (tray_)
                tray_->RemoveCard(card);
        } else if (tray_ && tray_->Count() < 2) {
            busy_ = 1;
            card->SavePriority();
            card->SavePosition();
            tray_->AddCard(card);
        }
        return;
    }
    if (ScriptState() == CS_PEG_TURN) {
        int position = deck_ ? deck_->IndexOf(card) : -1;
        if (state_.CanPlayCard(position))
            SendPegPlay(card);
        else
            busy_ = 0;
    }
}

void Cribbage_Game::CardPickedUp(CribCard* card) {
    if (ScriptState() != CS_PROMPT_DISCARD || !card->inTray)
        return;
    card->inTray = 0;
    if (tray_) {
        tray_->SetCount(tray_->Count() > 0 ? tray_->Count() - 1 : 0);
        if (tray_->GetButton())
            tray_->GetButton()->Disable();
    }
    SeatState& seat = state_.Current();
    CribHand* hand = HandOf(state_.current);
    int index = hand ? hand->IndexOf(card) : -1;
    for (int slot = 0; slot < 2; ++slot)
        if (index >= 0 && seat.discard[slot] == index)
            seat.discard[slot] = -1;
    SyncTray();
}

void Cribbage_Game::CardDropped(CribCard* card) {
    CribHand* hand = HandOf(state_.current);
    int state = ScriptState();
    if (state == CS_PROMPT_DISCARD) {
        int l, t, r, b;
        card->GetRect(&l, &t, &r, &b);
        int cx = (l + r) / 2, cy = (t + b) / 2;
        bool overTray = tray_ && tray_->IsVisible() && cx >= tray_->GetLeft() && cx < tray_->GetRight() &&
                        cy >= tray_->GetTop() && cy < tray_->GetBottom();
        if (overTray && tray_->Count() < 2) {
            tray_->AddCard(card);
            return;
        }
        if (hand) {
            card->SetPosition(hand->GetNextX(), hand->GetNextY());
            hand->Relayout(state_.options.rankOrder, 0);
        }
        return;
    }
    if (state == CS_PEG_TURN && Current()) {
        int l, t, r, b, pl, pt, pr, pb;
        card->GetRect(&l, &t, &r, &b);
        Current()->PlayArea(&pl, &pt, &pr, &pb);
        int position = deck_ ? deck_->IndexOf(card) : -1;
        if (RectsOverlap(pl, pt, pr, pb, l, t, r, b) && state_.CanPlayCard(position)) {
            SendPegPlay(card);
            return;
        }
        if (!state_.CanPlayCard(position))
            busy_ = 0;
    }
    card->SetPosition(card->GetSavedX(), card->GetSavedY());
    card->SetPriority(card->GetSavedPriority());
}

void Cribbage_Game::SendCribDiscard() {
    int seat = state_.current;
    if (NetworkSessionExists() && AllHuman()) {
        seat = LocalSeat();
        if (seat < 0 || seat > 1)
            return;
        // Seat 1 lays away once seat 0's cards are in the crib.
        if (seat == 1 && state_.seats[0].count == kDealt)
            return;
    }
    const SeatState& s = state_.seats[seat & 1];
    if (s.count != kDealt || s.discard[0] < 0 || s.discard[1] < 0)
        return;
    SendMove(CribMove::Discard(seat, s.discard[0], s.discard[1]));
}

void Cribbage_Game::SendPegPlay(CribCard* card) {
    CribHand* hand = HandOf(state_.current);
    int index = hand && card ? hand->IndexOf(card) : -1;
    if (index < 0)
        return;
    SendMove(CribMove::Peg(index));
}

void Cribbage_Game::TrayOkay() {
    if (!tray_ || tray_->Count() != 2 || !humanMayAct_)
        return;
    if (room_)
        room_->IdleChatter(1);
    PlaySoundA(kSoundConfirm);
    BoardRoom::EnableSaveMenu(0);
    humanMayAct_ = 0;
    tray_->SetCount(0);
    tray_->Hide();
    state_.Current().cribDone = 1;
    SendCribDiscard();
}

void Cribbage_Game::GoPressed() {
    int local = LocalSeat();
    if (local >= 0 && local != state_.current)
        return;
    if (ScriptState() != CS_PEG_TURN || state_.CanPlay(state_.current))
        return;
    SendMove(CribMove::Go());
}
