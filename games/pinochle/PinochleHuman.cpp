// The local person's decisions at the pinochle table: a card played, the
// melds of the meld panel, the dix offer, and the texts that refuse a play.
#include <cstdio>

#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleMelds.h"
#include "os/Win.h"
#include "scene/kelScript.h"

namespace pinochle {

// A script running under script_ blocks input even when it is awaited. Until all seats have
// melded, the person may act whoever's turn it is; after that the seat to act must be the local
// person's.
bool PinochleGame::AcceptsHumanInput() const {
    if (script_ && script_->GetScript())
        return false;
    return awaitingInput_ && (!state_.AllMelded() || IsLocalHuman(state_.seatToAct));
}

// The whole rectangle has to lie inside. The left and top limits are excluded and the right and
// bottom ones included: a left edge of 144 fails, a right edge of 482 passes.
bool PinochleGame::IsInPlayArea(int left, int top, int right, int bottom) {
    return left > 144 && right <= 482 && top > 108 && bottom <= 296;
}

void PinochleGame::ShowInvalidPlay(int reason) {
    static const char* const kTexts[4] = {"You must follow suit.", "You must beat the highest card in the lead suit.",
                                          "You must play a trump.", "You must beat the highest trump."};
    // A reason outside 0 to 3 falls back to the first text.
    const char* text = kTexts[reason >= 0 && reason <= 3 ? reason : 0];
    LogLine(text);
    view_->Message(text, "Invalid Play", MB_OK | MB_TASKMODAL);
}

void PinochleGame::HumanPlay(int card) {
    int seat = state_.seatToAct;
    int index = state_.seats[seat].IndexInHand(card);
    if (index < 0 || !IsLocalHuman(seat) || state_.seats[seat].played >= 0)
        return;
    // IsLegalPlay() fills in the reason that picks the refusal text. A refused card changes
    // nothing, so the person can simply choose again.
    int reason = 0;
    if (!state_.RulesApply() || state_.IsLegalPlay(card, &reason)) {
        view_->IdleChatter();
        SendPlay(state_.cards[card].Code(), static_cast<uint8_t>(index));
        return;
    }
    ShowInvalidPlay(reason);
}

// Adds the meld formed by the selected cards and returns its points. The selection is cleared even
// when they form no meld, so each try starts afresh.
int PinochleGame::HumanAddMeld() {
    int seat = state_.seatToAct;
    int points = FindMeld(state_, seat, IsLocalHuman(seat));
    state_.seats[seat].meldTotal = static_cast<int16_t>(state_.TotalMeld(seat));
    state_.SetAllSelected(seat, false);
    view_->RefreshMeldPanel();
    return points;
}

void PinochleGame::HumanFinishMelding() {
    int seat = state_.seatToAct;
    // The phase changes before the panel is refreshed, since MeldTitle() and the tiles depend on
    // it.
    meldPhase_ = MELD_PHASE_REVIEW;
    reviewedSeat_ = seat;
    state_.SetAllSelected(seat, false);
    if (!state_.IsTwoHand())
        SendMeld(seat);
    view_->RefreshMeldPanel();
}

bool PinochleGame::HumanTwoHandDone() {
    int seat = state_.seatToAct;
    int points = FindMeld(state_, seat, IsLocalHuman(seat));
    // No points with cards selected is a mistake: the selection is dropped and false keeps the
    // melding open. No points with nothing selected means the person is done, and the draw
    // follows.
    if (points == 0 && state_.CountSelected(seat) > 0) {
        state_.SetAllSelected(seat, false);
        view_->RefreshMeldPanel();
        return false;
    }
    state_.seats[seat].meldTotal = static_cast<int16_t>(state_.TotalMeld(seat));
    state_.SetAllSelected(seat, false);
    EndMelding();
    Cue(ST_DRAW, 0);
    if (!state_.StockHasCards()) {
        view_->LayOutHand(seat, LAYOUT_NORMAL);
        view_->LayOutHand(1, LAYOUT_NORMAL);
    } else {
        view_->LayOutHand(seat, LAYOUT_MELDS_TWOHAND);
    }
    awaitingInput_ = 0;
    return true;
}

void PinochleGame::HumanTradesDix(bool yes) {
    if (yes)
        TradeDix();
    else
        Cue(state_.IsTwoHand() ? ST_MELDS_TWOHAND : ST_NEXT_TURN, 0);
}

// Every form of the title has to begin with the seat's name, because PinMeldDialog::RefreshTitle()
// splits the text there to shorten a long name.
void PinochleGame::MeldTitle(int seat, char* out, int size) const {
    const PinSeat& s = state_.seats[seat & 3];
    const char* name = view_->CharacterName(seat);
    // Before its meld comes, a seat's total may be what the computer player
    // tried while it bid.
    if (!s.melded && meldPhase_ == MELD_PHASE_REVIEW)
        std::snprintf(out, size, "%s's Meld:  Still Melding", name);
    else if (s.meldTotal != 0)
        std::snprintf(out, size, "%s's Meld:  %d Points", name, s.meldTotal);
    else
        std::snprintf(out, size, "%s's Meld", name);
}

}  // namespace pinochle
