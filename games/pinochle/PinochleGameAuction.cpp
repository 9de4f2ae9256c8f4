// The phases of a pinochle hand between the deal and the first card: the
// auction (with the dumped bid and the Double Pack re-deal), trump, the dix
// and the melds.
#include <cstdio>

#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleMelds.h"
#include "scene/kelScript.h"
#include "table/BoardRoom.h"

namespace pinochle {

namespace {
// Runs each phase as an ask, a decision and an application. The Ask methods sort the acting seat:
// the local person gets a panel, a seat decided elsewhere is waited for, and a computer seat
// decides here. A bid, trump or meld is packed into a move, and the matching Apply method changes
// state_, refreshes the view and cues the next step. The dix sends no move here; it passes through
// ST_EXCHANGE_DIX and ST_AFTER_DIX instead. The pauses between steps come from the board room's
// speed setting.
int Delay(int kind) { return BoardRoom::SpeedDelay(kind); }
}  // namespace

// ---- the auction -----------------------------------------------------------------------

void PinochleGame::AskBid(bool delay) {
    awaitingInput_ = 1;
    view_->EnableSave(false);
    int seat = state_.seatToAct;
    if (IsLocalHuman(seat)) {
        // The panel opens on the lowest raise offered: with a high bid of 250 the seat starts at
        // 260.
        state_.seats[seat].bid = static_cast<int16_t>(state_.highBid + 10);
        SetReady(IsNetworkGame());
        view_->OpenBidding();
        LogLine("the person's bid");
        return;
    }
    if (!IsMyTurn()) {
        SetReady(true);
        return;
    }
    // With a delay the method only cues its own state again and leaves; the bid is made on a call
    // without one.
    if (delay) {
        Cue(ST_ASK_BID, Delay(1));
        return;
    }
    ComputerBid();
}

void PinochleGame::ComputerBid() {
    int seat = state_.seatToAct;
    ai_.SetSeatName(seat, view_->CharacterName(seat));
    int bid = ai_.Bid(seat);
    state_.seats[seat].bid = static_cast<int16_t>(bid);
    // A figure that doesn't beat the high bid is sent as 0, a pass: at a high bid of 250, both 240
    // and 250 become 0. The seat's own bid field keeps the computer's figure until the move is
    // applied.
    int value = bid > state_.highBid ? bid : 0;
    uint8_t data[kMoveDataSize] = {};
    // Low byte first, since a bid can exceed 255: 260 goes out as 4, 1.
    data[0] = static_cast<uint8_t>(value & 0xFF);
    data[1] = static_cast<uint8_t>(value >> 8 & 0xFF);
    SendMove128(GMPI_BID, data);
}

void PinochleGame::ApplyBid(const PinochleMove& move) {
    // Read before state_.ApplyBid, so the status and the remark about humanActed concern the
    // bidder even if the turn moves on.
    int seat = state_.seatToAct;
    int value = move.Value16();
    state_.ApplyBid(value);
    if (state_.seats[seat].kind == 0)
        state_.humanActed = 1;
    char text[32];
    if (state_.bidDumped)
        text[0] = 0;
    else if (value)
        std::snprintf(text, sizeof text, "Bid: %d", state_.highBid);
    else
        std::snprintf(text, sizeof text, "Pass");
    view_->SetStatus(seat, text);
    // A dumped bid shows no text and gets no remark; the game goes straight to the next turn.
    if (state_.bidDumped)
        Cue(ST_NEXT_TURN, 0);
    else
        Talk(PSL_BID, script_, ST_NEXT_TURN, 0);
}

// ---- trump -----------------------------------------------------------------------------

void PinochleGame::AskTrump() {
    if (script_)
        script_->ClearTimer();
    int winner = state_.bidWinner;
    if (winner < 0)
        return;
    if (IsLocalHuman(winner)) {
        SetReady(IsNetworkGame());
        view_->OpenTrump(message_);
        LogLine("the person's trump");
        return;
    }
    if (!IsMyTurn()) {
        SetReady(true);
        return;
    }
    ai_.SetSeatName(winner, view_->CharacterName(winner));
    // The evaluation must come first, because trumpChoice is read from the seat right after it.
    ai_.EvaluateHand(winner);
    SendMove(GMPI_CHOOSETRUMP, static_cast<uint8_t>(state_.seats[winner].trumpChoice));
}

void PinochleGame::ApplyTrump(const PinochleMove& move) {
    int suit = move.data[0];
    state_.ApplyTrump(suit);
    view_->ShowTrump(suit);
    char text[32];
    std::snprintf(text, sizeof text, "Trump: %s", SuitWord(suit));
    view_->SetStatus(state_.bidWinner, text);
    view_->Redraw();
    Talk(PSL_CHOOSETRUMP, script_, ST_NEXT_TURN, Delay(1) + 60);
}

// ---- the dix ---------------------------------------------------------------------------

void PinochleGame::DixTurn() {
    int seat = state_.seatToAct;
    PinSeat& d = state_.seats[seat];
    d.dixHandled = 1;
    // The dealer goes to the exchange without the checks below, which are for the other seats.
    if (seat == state_.dealer) {
        Cue(ST_EXCHANGE_DIX, Delay(1));
        return;
    }
    int up = state_.turnedUp;
    bool upIsNine = up >= 0 && state_.cards[up].rank == NINE;
    // A trade needs three things: the nine of trump in hand, a turned-up card, and that card not
    // itself a nine. Otherwise the turn simply passes.
    if (state_.FindCard(seat, NINE, state_.trumpSuit) >= 0 && up >= 0 && !upIsNine) {
        if (IsLocalHuman(seat)) {
            view_->OfferDix();
            LogLine("the person's dix");
        } else {
            TradeDix();
        }
        return;
    }
    Cue(ST_NEXT_TURN, Delay(1));
}

void PinochleGame::TradeDix() {
    // In Two-Hand the dix belongs to the winner of the last trick, elsewhere to the seat whose
    // turn it is; ExchangeDix and AfterDix choose the same way.
    int seat = state_.IsTwoHand() ? state_.trickWinner : state_.seatToAct;
    if (seat < 0)
        return;
    view_->SetStatus(seat, "Exchanging dix");
    Talk(PSL_DIX, script_, ST_EXCHANGE_DIX, 120);
}

void PinochleGame::OfferDixTwoHand() {
    int seat = state_.trickWinner;
    if (IsLocalHuman(seat)) {
        view_->OfferDix();
        LogLine("the person's dix");
    } else {
        TradeDix();
    }
}

void PinochleGame::ExchangeDix() {
    int seat = state_.IsTwoHand() ? state_.trickWinner : state_.seatToAct;
    view_->ShowScores();
    // Set before the flight starts, so the script already knows where to go when the cards land.
    if (script_)
        script_->SetNextState(ST_AFTER_DIX);
    int nine = -1;
    int taken = seat >= 0 ? state_.ExchangeDix(seat, &nine) : -1;
    bool animated = taken >= 0 && view_->DixFlight(seat, taken, nine, script_);
    // With no exchange or no animation nothing else would wake the script, so its timer is set to
    // run out at once.
    if (!animated && script_)
        script_->SetTimer(0);
}

void PinochleGame::AfterDix() {
    bool twoHand = state_.IsTwoHand();
    int seat = twoHand ? state_.trickWinner : state_.seatToAct;
    if (seat >= 0)
        view_->LayOutHand(seat, twoHand ? LAYOUT_MELDS_TWOHAND : LAYOUT_NORMAL);
    Cue(twoHand ? ST_MELDS_TWOHAND : ST_NEXT_TURN, Delay(2));
}

// ---- the melds -------------------------------------------------------------------------

void PinochleGame::AskMeld(bool delay) {
    awaitingInput_ = 1;
    view_->EnableSave(false);
    SetReady(true);
    int seat = state_.seatToAct;
    // A seat that has already melded gets no panel and sends no second move.
    if (state_.seats[seat].melded)
        return;
    view_->SetStatus(seat, "Melding");
    if (IsLocalHuman(seat)) {
        meldPhase_ = MELD_PHASE_MELDING;
        reviewedSeat_ = seat;
        view_->OpenMeldPanel(seat);
        LogLine("the person's meld");
        return;
    }
    if (!IsMyTurn())
        return;
    if (delay) {
        Cue(ST_ASK_MELD, Delay(1));
        return;
    }
    ComputerMeld();
}

void PinochleGame::ComputerMeld() {
    int seat = state_.seatToAct;
    // The melds are laid in state_ first; SendMeld then packs what it finds there.
    MeldAll(state_, seat);
    SendMeld(seat);
}

void PinochleGame::SendMeld(int seat) {
    view_->SetStatus(seat, "");
    uint8_t data[kMoveDataSize] = {};
    state_.WriteMeld(seat, data);
    SendMove128(GMPI_MELD, data);
}

void PinochleGame::ApplyMeld(const PinochleMove& move) {
    int seat = state_.seatToAct;
    if (state_.seats[seat].kind == 0)
        state_.humanActed = 1;
    // A refused meld stops here, with no redraw and no cue to the next turn.
    if (!state_.ApplyMeld(move.data))
        return;
    view_->LayOutHand(seat, LAYOUT_MELDS);
    view_->Redraw();
    if (state_.IsPartnership())
        view_->SetStatus(seat, "");
    else
        view_->ShowScores();
    if (meldPhase_ != MELD_PHASE_NONE)
        view_->RefreshMeldPanel();
    int ticks = Delay(1);
    if (state_.AllMelded()) {
        ticks = Delay(2);
        view_->MeldsAllReceived();
    }
    Talk(PSL_MELD, script_, ST_NEXT_TURN, ticks);
}

void PinochleGame::EndMelding() {
    meldPhase_ = MELD_PHASE_NONE;
    view_->CloseMeldPanel();
    // The selection is cleared while reviewedSeat_ still names the seat; -1 means no seat was on
    // show.
    if (reviewedSeat_ >= 0)
        state_.SetAllSelected(reviewedSeat_, false);
    reviewedSeat_ = -1;
}

}  // namespace pinochle
