// The two bidding rounds, the lone hand, the dealer's pick-up and discard.
#include <cstdio>

#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreStandings.h"
#include "games/euchre/EuchreTable.h"
#include "platform/Script.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/Character.h"

using namespace euchre;

namespace {

constexpr int kSoundCard = 4020;


// Speech counts as on when there is no Game object to ask.
bool SpeechOn() {
    Game* game = TheGame();
    return !game || game->SpeechOn();
}

}  // namespace

// The bid comes from one of three places: a remote player, for whom the game just opens itself to
// messages, the computer, which answers within this call, or the person, whose dialog answers
// later through HumanPasses or HumanChooses.
void Euchre_Game::AskForBid() {
    SetCurrentPlayer(-1);
    int seat = state_.current;
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
        return;
    }
    if (state_.seats[seat].computer) {
        int alone = 0;
        // Without an AI object a computer seat passes, so the bidding still moves on.
        int bid = ai_ ? ai_->ChooseBid(state_, &alone) : kPass;
        SendChooseTrump(bid, alone);
        return;
    }
    if (IsNetwork())
        SetReadyForMessages(1);
    if (!room_)
        return;
    if (state_.round <= 1) {
        // A dialog already open is kept, so asking twice does not stack a second one over it.
        if (!bidDialog_ && (bidDialog_ = new PassTakeOrAloneDialog())) {
            bidDialog_->SetPicture(PassTakeOrAloneDialog::kPicture);
            bidDialog_->SetDragBarHeight(20);
            bidDialog_->Fill(seat == state_.dealer);
            bidDialog_->MoveTo(371, 171);
            bidDialog_->Show();
        }
    } else if (!trumpDialog_ && (trumpDialog_ = new PickTrumpDialog(this))) {
        trumpDialog_->SetPicture(PickTrumpDialog::kPicture);
        trumpDialog_->SetDragBarHeight(25);
        trumpDialog_->Fill();
        trumpDialog_->MoveTo(320, 70);
        // Under stick-the-dealer the dealer may not pass in the second round. The up card's suit
        // goes along because it was turned down and cannot be named.
        bool stuck = state_.stickTheDealer && seat == state_.dealer;
        trumpDialog_->Show(!stuck, CardSuit(state_.Code(state_.upCard)));
    }
    EuchreLog(state_.round <= 1 ? "the person's bid" : "the person's trump");
}

void Euchre_Game::HumanPasses() {
    state_.bid = kPass;
    state_.alone = 0;
    CloseBidDialogs();
    // In a network game the pass travels as a move with 255 in place of a suit; locally the script
    // is cued to process the bid stored above.
    if (IsNetwork())
        SendMove(EuchreMove::Of(MOVE_CHOOSETRUMP, 255, 0));
    else
        Cue(S_PROCESS_BID, 0);
}

void Euchre_Game::HumanChooses(int bid, int alone) {
    CloseBidDialogs();
    SendChooseTrump(bid, alone);
}

void Euchre_Game::CloseBidDialogs() {
    // The member is cleared before Dispose, so a BidDialogClosed arriving meanwhile finds no match
    // and nothing here still points at a dying dialog.
    if (PassTakeOrAloneDialog* d = bidDialog_) {
        bidDialog_ = nullptr;
        d->Dispose();
    }
    if (PickTrumpDialog* d = trumpDialog_) {
        trumpDialog_ = nullptr;
        d->Dispose();
    }
}

// Forgets a dialog that closed by itself. A pointer left behind would keep AskForBid from opening
// the next one and would be disposed of again by CloseBidDialogs.
void Euchre_Game::BidDialogClosed(kelDialogBox* dialog) {
    if (bidDialog_ == dialog)
        bidDialog_ = nullptr;
    if (trumpDialog_ == dialog)
        trumpDialog_ = nullptr;
}

// Applies the bid stored in the state, then picks the script's next state from the outcome and
// lets either a spoken line or a zero timer carry it on.
void Euchre_Game::ProcessBid() {
    // Seat and human are taken before the state processes the bid, since the turn may move on with
    // it.
    int seat = state_.current & 3;
    bool human = !state_.seats[seat].computer;
    if (human)
        state_.preGame = 0;
    int bid = state_.bid;
    // The label is set before the log line below, which reads its text back.
    ShowBidLabel(bid);
    {
        kelText* label = players_[seat] ? players_[seat]->GetLabel() : nullptr;
        char line[96];
        std::snprintf(line, sizeof line, "bid %s: %s", PositionName(state_.seats[seat].position),
                      label ? label->GetText() : "");
        EuchreLog(line);
    }
    // Kept so that the step from round 1 to round 2 can be noticed afterwards; that is the moment
    // the turned card is refused and leaves the table with the deck.
    int roundBefore = state_.round;
    BidOutcome outcome = state_.ProcessBid();
    kelScript* script = Script();
    switch (outcome) {
    case BID_THROWN_IN:
        if (deckView_)
            deckView_->Hide();
        StopCards();
        EuchreLog("thrown in");
        if (script)
            script->SetNextState(S_START_HAND);
        if (SpeechOn())
            Speak(13, script);
        else if (script)
            script->SetTimer(0);
        return;
    case BID_NEXT_BIDDER:
        if (roundBefore == 1 && state_.round == 2) {
            if (deckView_)
                deckView_->Hide();
            if (EuchreCard* c = Card(state_.upCard))
                c->Hide();
        }
        if (script)
            script->SetNextState(S_ASK_BID);
        // The person's own pass is not spoken, so the timer is what moves the script on.
        if (human) {
            if (script)
                script->SetTimer(0);
        } else {
            Speak(6, script);
        }
        return;
    default:
        break;
    }
    if (ai_) {
        // Taking the card up is bid 4, not a suit, so trump is not passed on here in that case.
        // The left bower is passed on either way.
        if (IsSuit(bid))
            ai_->SetTrump(bid);
        ai_->SetLeftBower(state_.leftBower);
    }
    if (bid == kTakeItUp && deckView_)
        deckView_->Hide();
    PlaceScoreBoard();
    int maker = state_.maker;
    int dealer = state_.dealer;
    if (outcome == BID_ALONE) {
        if (script)
            script->SetNextState(human ? S_LONE_HAND : S_LONE_COMPUTER);
        // The lone maker's partner would have been the one to pick up the card. That seat sits
        // out, so the card and the deck go.
        if (state_.Partner(maker) == dealer) {
            if (EuchreCard* c = Card(state_.upCard))
                c->Hide();
            if (deckView_)
                deckView_->Hide();
        }
        if (room_)
            room_->SetTurnCharacter(SeatCharacter(state_.current));
    } else if (script) {
        script->SetNextState(outcome == BID_PICK_UP ? S_PICK_UP : S_START_PLAY);
    }
    if (!SpeechOn() || human) {
        if (script)
            script->SetTimer(0);
        return;
    }
    int type;
    // The line depends on whose deal it is: 1 for a maker who dealt, 3 when the partner dealt, 5
    // when an opponent did. With seat 1 making and seat 3 dealing, it is 3.
    if (bid == kTakeItUp)
        type = maker == dealer ? 1 : state_.Partner(maker) == dealer ? 3 : 5;
    else
        type = bid == SPADES ? 14 : bid == CLUBS ? 15 : bid == DIAMONDS ? 16 : 17;
    Speak(type, script);
}

void Euchre_Game::SetUpLoneHand() {
    // Read before the state sets up the lone hand, because the turn shown below comes from
    // state_.current after that call.
    int out = state_.current & 3;
    if (EuchrePlayer* p = players_[out])
        if (EuchreHand* hand = p->GetHand())
            for (int i = 0; i < hand->Count(); ++i)
                if (EuchreCard* c = hand->Card(i))
                    c->Hide();
    bool pickUp = state_.SetUpLoneHand();
    if (room_)
        room_->SetTurnCharacter(SeatCharacter(state_.current));
    if (kelScript* script = Script())
        script->SetNextState(pickUp ? S_PICK_UP : S_START_PLAY);
}

// The move runs as a script attached to the room's script; FinishPickUp detaches it at the end.
void Euchre_Game::PickUpCard() {
    if (kelScript* script = Script())
        script->SetScript(new MoveTopCardToHand(script));
}

void Euchre_Game::MoveUpCardToDealer(kelScript* script) {
    int dealer = state_.dealer & 3;
    EuchreCard* card = Card(state_.upCard);
    EuchrePlayer* p = players_[dealer];
    EuchreHand* hand = p ? p->GetHand() : nullptr;
    if (room_)
        if (kelSound* sound = room_->GetSoundA())
            sound->Play(kSoundCard);
    // Priority and position are worked out while the hand is still without the card: with five
    // cards held, index 5 is the new last place. Adding the card first would shift both.
    int priority = hand ? hand->CardPriority(hand->Count()) : 10;
    int x = hand ? hand->GetNextX() : 300, y = hand ? hand->GetNextY() : 200;
    state_.PickUpCard();
    // With no card object there is no glide to wait for, so the script is released at once. The
    // state has already taken the card by then.
    if (!card) {
        if (script)
            script->SetTimer(0);
        return;
    }
    if (hand) {
        hand->AddToEnd(card);
        hand->AdvanceCursor();
    }
    card->SetHand(dealer);
    card->SetPriority(priority);
    Game* game = TheGame();
    GlideOrPlace(card, x, y, game ? game->GameSpeed() : 0, script);
}

void Euchre_Game::AskForDiscard() {
    int dealer = state_.dealer & 3;
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
        return;
    }
    if (state_.seats[dealer].computer) {
        // A computer dealer's new card is turned face down before the discard is chosen.
        if (EuchreCard* c = Card(state_.upCard))
            c->ShowBack();
        SendDiscard(ai_ ? ai_->ChooseDiscard(state_) : 0);
        return;
    }
    state_.awaitingHuman = 1;
    if (discardTray_)
        discardTray_->Show();
    EuchreLog("the person's discard");
    if (IsNetwork())
        SetReadyForMessages(1);
}

// Sends the position in the hand of the first marked card, not the card itself, so the marks are
// looked up in the order of the seat's hand.
void Euchre_Game::TrayConfirmed() {
    state_.awaitingHuman = 0;
    if (discardTray_)
        discardTray_->Hide();
    const EuchreSeat& s = state_.seats[state_.current & 3];
    for (int i = 0; i < s.count; ++i)
        if (EuchreCard* c = Card(s.hand[i]))
            if (c->GetDiscardMark()) {
                SendDiscard(i);
                return;
            }
}

void Euchre_Game::DiscardMarkedCard() {
    int dealer = state_.dealer & 3;
    uint8_t card = state_.discardMark;
    // A mark that is empty or names a card the dealer does not hold changes nothing.
    if (card == kNoCard || !state_.seats[dealer].Holds(card))
        return;
    // The AI is told before the card leaves the hand. The effective suit is used, so a left bower
    // laid away counts as a trump.
    if (state_.seats[dealer].computer && ai_)
        ai_->SetDealerDiscard(card, state_.EffectiveSuit(card));
    state_.Discard(card);
    if (EuchreCard* c = Card(card)) {
        c->SetDiscardMark(0);
        c->SetMotion(nullptr);
        c->Hide();
    }
    // Laid out last, once the card is gone from the hand, to close the gap.
    LayOutHand(dealer);
}

void Euchre_Game::FinishPickUp(kelScript* roomScript) {
    SetCurrentPlayer(state_.current);
    if (!roomScript)
        return;
    // The next state and timer are set before the pick-up script is detached, since that script is
    // destroyed by the last call and nothing may use it afterwards.
    roomScript->SetNextState(S_START_PLAY);
    roomScript->SetTimer(0);
    roomScript->SetScript(nullptr);   // this deletes the pick-up script
}
