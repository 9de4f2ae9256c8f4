// The moves of the Gin Rummy table: sending and applying them, what the
// person's clicks and the computer's choices make of them, and autoplay.
#include <cstdio>

#include "games/gin/GinComputer.h"
#include "games/gin/GinPieces.h"
#include "games/gin/GinScoreDialog.h"
#include "games/gin/GinTable.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "scene/kelGame.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/Character.h"
#include "table/Chat.h"

using namespace gin;

namespace {

constexpr int kSoundShuffle = 4001;
constexpr int kSoundDeal = 4002;
constexpr int kSoundKnock = 4013;
constexpr int kSoundPass = 4014;
// Autoplay waits this long before each of the person's actions.
constexpr int kAutoplayTicks = 20;

// Null means no network game, so callers get the session and the test for network play in one
// step.
TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

}  // namespace

// ---- sending and applying -------------------------------------------------------------------

void GinTable::SendMove(const GinMove& move) {
    // The record has to be built while s_ still holds the state before the move, because ApplyMove
    // below changes it. Without a session the move is only applied here.
    if (TREL* session = Session()) {
        uint8_t record[kRecordSize] = {};
        BuildStateWithMove(move, record);
        session->SendNewState(record);
    }
    ApplyMove(move);
}

void GinTable::ApplyMove(const GinMove& move) {
    SetReadyForMessages(0);
    char text[96];
    DescribeMove(move, text, sizeof text);
    LogLine(text);
    switch (move.type) {
    case MOVE_SETTINGS:
        s_.ApplySettings(move.GameType());
        // Settings cue no step of the script, so a machine that does not act next becomes ready
        // for messages again here.
        if (!IsMyTurn())
            SetReadyForMessages(1);
        break;
    case MOVE_DEAL:
        // A refused deal ends here: the coin is not seeded, the cards keep their codes and the
        // script gets no cue.
        if (!s_.ApplyDeal(move.data))
            break;
        if (IsNetwork()) {
            // An FNV-1a hash of the deal's codes in order: each code is XORed in, then the sum is
            // multiplied and wraps at 32 bits. Machines that apply the same deal so get the same
            // coin. The mask drops the top bit, which keeps the seed from turning negative as an
            // int32_t.
            uint32_t seed = 2166136261u;
            for (int i = 0; i < kDeckSize; ++i)
                seed = (seed ^ move.data[i]) * 16777619u;
            handCoin_.Seed(static_cast<int32_t>(seed & 0x7FFFFFFF));
        }
        // The card objects are reused from hand to hand: the one at place i takes the deal's i-th
        // code.
        for (int i = 0; i < kDeckSize && deck_; ++i)
            if (GinCard* c = deck_->At(i)) {
                c->SetCode(ZevraCardCode(move.data[i]));
                c->SetBackPicture(CurrentCardBack());
            }
        // The timer of -1 leaves the script waiting for a cue; the shuffle sound gets the script
        // as its caller.
        Cue(S_DEAL, -1);
        PlaySound(kSoundShuffle, Script());
        break;
    case MOVE_PASS:
        ApplyPass();
        break;
    case MOVE_GETCARD:
        ApplyGetCard(move.Source());
        break;
    case MOVE_DISCARD:
        ApplyDiscard(move.Code(), move.Knock());
        break;
    default:
        break;
    }
}

void GinTable::ApplyPass() {
    PlaySound(kSoundPass);
    // The flag is read and cleared at once, so it counts for this one pass only.
    bool speaking = passSpeech_;
    passSpeech_ = false;
    bool otherMay = s_.Pass();
    if (!otherMay && pass_)
        pass_->Disable();
    // The step is chosen here and its timer set apart. If the other seat may still take the up
    // card the offer goes on, else drawing begins. The second Cue passes -1 as the step, which
    // keeps this choice and only starts the timer: 0 ticks if the seat now current is a person,
    // SpeedTicks() if it is a computer.
    Cue(otherMay ? S_OFFER : S_DRAW, -1);
    // A computer that passed talks first; its line cues the script.
    if (!speaking)
        Cue(-1, s_.IsPerson(s_.current) ? 0 : SpeedTicks());
}

void GinTable::ApplyGetCard(int source) {
    // Read before the card is taken, since taking it may move the flow on from the offer.
    bool offer = s_.flow == FLOW_OFFER;
    uint8_t code = source == FROM_STOCK ? s_.DrawFromStock() : s_.TakeFromPile();
    GinCard* card = deck_ ? deck_->FindCode(code) : nullptr;
    // With no card to move, no motion would ever cue the script, so its timer is set to run out at
    // once.
    if (!card) {
        Cue(-1, 0);
        return;
    }
    if (offer && pass_)
        pass_->Disable();
    if (source == FROM_STOCK) {
        // A drawn card starts its glide from the stock, or from the stock's usual place if there
        // is none. A card from the pile glides from where it lies.
        card->SetMotion(nullptr);
        card->SetPosition(stock_ ? stock_->GetX() : kStockX, stock_ ? stock_->GetY() : kStockY);
        if (stock_)
            stock_->UpdateLook();
    } else if (pile_) {
        pile_->UpdateLook();
    }
    GinHand* hand = HandOf(s_.current);
    if (hand && hand->IsFaceUp())
        card->ShowFace();
    else
        card->ShowBack();
    if (!s_.IsPerson(s_.current))
        card->LogCard(1);
    ReceiveCard(card);
}

void GinTable::ReceiveCard(GinCard* card) {
    PlaySound(kSoundDeal);
    GinHand* hand = HandOf(s_.current);
    card->SetPriority(kMovingPriority);
    cardMoving_ = 1;
    movingKind_ = 0;
    movingCard_ = card;
    // The state already counts the new card in the hand, so its slot is the last one: with 11
    // cards, slot 10. ApplyGetCard must therefore change the state before it calls this.
    int slot = s_.CurrentSeat().hand.Count() - 1;
    GlideOrPlace(card, hand ? hand->SlotX(slot) : 0, hand ? hand->HomeY() : 0, BoardRoom::SpeedDelay(3), Script());
    if (hand)
        hand->CursorToEnd();
}

void GinTable::ApplyDiscard(uint8_t code, bool knock) {
    GinCard* card = deck_ ? deck_->FindCode(code) : nullptr;
    // The knock must be pending before s_.Discard runs. Where the person or the computer has
    // already knocked on this machine, the test keeps the knock and its sound from coming twice.
    if (knock && !s_.knockPending)
        Knock();
    if (!card || !s_.Discard(code)) {
        Cue(-1, 0);
        return;
    }
    card->LogCard(2);
    EnableSave(false);
    if (GinHand* hand = HandOf(s_.current)) {
        hand->Collapse(nullptr, 1, 1);
        hand->LayOut();
    }
    // A knocking discard lands face down, a plain one face up.
    DiscardOntoPile(card, !knock);
}

void GinTable::DiscardOntoPile(GinCard* card, bool faceUp) {
    if (knock_)
        knock_->Disable();
    card->SetMotion(nullptr);
    card->SetPriority(kMovingPriority);
    if (faceUp)
        card->ShowFace();
    else
        card->ShowBack();
    cardMoving_ = 1;
    movingKind_ = 1;
    movingCard_ = card;
    GlideOrPlace(card, kPileX, kPileY, BoardRoom::SpeedDelay(3), Script());
}

// ---- the person --------------------------------------------------------------------------------

bool GinTable::IsLocalPerson(int seat) const {
    if (!s_.IsPerson(seat))
        return false;
    TREL* session = Session();
    // In a network game the person here holds the seat of the session's own player number, and not
    // while still joining. Otherwise the person is seat 0.
    return session ? seat == session->MyPlayerNumber() && !session->IsJoining() : seat == 0;
}

bool GinTable::PersonMayAct() const {
    // The range test relies on the order of the flow values: the steps in which a seat chooses
    // must stay between FLOW_OFFER and FLOW_DRAWN.
    return IsLocalPerson(s_.current) && IsMyTurn() && !cardMoving_ && !scoreDialog_ &&
           s_.flow >= FLOW_OFFER && s_.flow <= FLOW_DRAWN;
}

bool GinTable::IsNetworkTyping() const {
    TREL* session = Session();
    return session && session->GetChatLog() && session->GetChatLog()->IsTyping();
}

void GinTable::TakeUpCard() {
    if (!PersonMayAct() || !s_.mayTakeDiscard || s_.pileCount == 0)
        return;
    // The move itself clears the seat's offer on every machine.
    if (s_.flow == FLOW_OFFER && stock_)
        stock_->Show();
    if ((s_.flow == FLOW_OFFER || s_.flow == FLOW_TAKEN_UP) && pass_)
        pass_->Disable();
    SendMove(GinMove::GetCard(FROM_PILE));
}

void GinTable::DrawFromStock() {
    if (!PersonMayAct() || s_.flow != FLOW_DRAW || s_.top < 0)
        return;
    SendMove(GinMove::GetCard(FROM_STOCK));
}

void GinTable::DiscardCard(GinCard* card) {
    // A full hand means that a card was taken this turn, so nothing can be discarded before the
    // draw.
    if (!card || !PersonMayAct() || s_.CurrentSeat().hand.Count() != kHandCapacity ||
        s_.CurrentSeat().hand.IndexOf(card->Code()) < 0)
        return;
    int knock = ValidateKnock(card->Code());
    SendMove(GinMove::Discard(card->Code(), knock != 0));
}

int GinTable::ValidateKnock(uint8_t code) {
    // Outside a network game the pending flag is returned as it is, without a test of the limit.
    if (!IsNetwork() || !s_.knockPending)
        return s_.knockPending;
    // The deadwood that would stay: the hand without the card, evaluated.
    int deadwood = s_.DeadwoodWithout(code);
    // Deadwood equal to the limit is allowed. With a limit of 10, 10 returns 1; 11 shows the box,
    // clears the knock and returns 0, and DiscardCard then sends the card as a plain discard.
    if (deadwood <= s_.knockLimit)
        return 1;
    char text[200];
    std::snprintf(text, sizeof text,
                  "Invalid knock.\nYour total deadwood must be %i or less.  Your total deadwood is currently %i.",
                  s_.knockLimit, deadwood);
    ShowMessageBox(nullptr, text, "Gin Rummy", MB_OK | MB_TASKMODAL);
    s_.ClearKnock();
    return 0;
}

void GinTable::Knock() {
    s_.Knock();
    PlaySound(kSoundKnock);
}

void GinTable::Pass() {
    if (!PersonMayAct() || s_.flow != FLOW_OFFER)
        return;
    s_.mayTakeDiscard = 0;
    SendMove(GinMove::Pass());
}

void GinTable::StockClickedInOffer() {
    ShowMessageBox(nullptr, "You must pass or take the upcard.", "Gin Rummy", MB_OK | MB_TASKMODAL);
}

void GinTable::UpdateShiftSpread() {
    GinHand* hand = HandOf(s_.current);
    if (!hand)
        return;
    bool shift = GinShiftHeld();
    // While a card is dragged with Shift held, neither branch runs and the hand stays as it is.
    // Once Shift is let go the hand collapses, unless arranging keeps it open with no drag going
    // on.
    if ((shift || arranging_) && !dragging_) {
        // During typing Shift belongs to the text, so it must not spread the hand.
        if (PersonMayAct() && s_.options.manualSort && !IsNetworkTyping())
            hand->Spread(nullptr, 0, 0);
        else
            hand->Collapse(nullptr, 0, 0);
    } else if (!shift) {
        hand->Collapse(nullptr, 0, 0);
    }
}

// ---- the computer ------------------------------------------------------------------------------

int GinTable::ComputerSkill() const {
    // Seat 1's character's skill counts, whatever seat the computer plays.
    BoardCharacter* c = CharacterOf(1);
    return c ? c->GetSkill() : 1;
}

void GinTable::PlayTurn() {
    // Another machine acts for this seat: the script gets no cue here, and its move is awaited as
    // a message.
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
        return;
    }
    int seat = s_.current;
    Seat& me = s_.CurrentSeat();
    GinComputer computer(s_, seat, ComputerSkill(), IsNetwork() ? &handCoin_ : nullptr);
    switch (s_.flow) {
    case FLOW_OFFER:
        // The pass or the take clears the seat's offer on every machine.
        if (!computer.WantsUpCard()) {
            DebugPrintf("Computer passes on first move.\n");
            if (room_)
                room_->IdleChatter(1);
            me.passedCard = s_.UpCard();
            if (stock_)
                stock_->Show();
            // Must be set before SendMove, which runs ApplyPass before it returns; ApplyPass then
            // leaves the timer to the remark.
            passSpeech_ = true;
            Say(seat, SAY_PASS, SAY_NONE, 0.0, 1.0, Script(), 0);
            SendMove(GinMove::Pass());
        } else {
            if (stock_)
                stock_->Show();
            DebugPrintf("Computer getting card from Discard Pile on first move.\n");
            if (pass_)
                pass_->Disable();
            SendMove(GinMove::GetCard(FROM_PILE));
        }
        break;
    case FLOW_DRAW:
        if (computer.WantsUpCard()) {
            DebugPrintf("Computer getting card from Discard Pile.\n");
            SendMove(GinMove::GetCard(FROM_PILE));
        } else {
            DebugPrintf("Computer getting card from Stock Pile.\n");
            SendMove(GinMove::GetCard(FROM_STOCK));
        }
        break;
    case FLOW_TAKEN_UP:
    case FLOW_DRAWN: {
        // No move is sent in this case. The choice is kept in computerDiscard_, and the script is
        // cued after a pause or a remark. Knock() is called already, so the later discard finds
        // the knock pending.
        DiscardChoice d = computer.PickDiscard();
        DebugPrintf("   PickDiscard():  bestDeadWood = %i  highestDeadWood = %i\n", d.deadwood, d.highestDeadwood);
        if (d.knock) {
            Knock();
            s_.computerKnocked = 1;
            if (d.gin)
                Cue(-1, 30);
            else
                Say(seat, SAY_I_KNOCK, SAY_NONE, 0.0, 0.5, Script(), 30);
        } else {
            Cue(-1, SpeedTicks());
        }
        computerDiscard_ = d.card;
        if (s_.flow == FLOW_TAKEN_UP && room_)
            room_->IdleChatter(1);
        break;
    }
    default:
        // In any other flow there is nothing to decide, so the script goes on at once.
        Cue(-1, 0);
        break;
    }
}

// ---- autoplay ----------------------------------------------------------------------------------

void GinTable::AutoplayStep() {
    // Whatever keeps the person from acting also restarts the wait.
    if (!autoplay_ || !PersonMayAct() || dragging_ || arranging_) {
        autoplayTick_ = 0;
        return;
    }
    if (s_.flow == FLOW_OFFER || s_.flow == FLOW_DRAW) {
        if (!s_.mayTakeDiscard)
            return;
    } else if (s_.CurrentSeat().hand.Count() != kHandCapacity) {
        return;
    }
    int32_t now = GameTick();
    if (autoplayTick_ == 0) {
        // Zero stands for a wait not yet begun, so a start at tick 0 is stored as 1. A wait begun
        // at tick 100 lets autoplay act from tick 120.
        autoplayTick_ = now ? now : 1;
        return;
    }
    if (TickDiff(now, autoplayTick_) < kAutoplayTicks)
        return;
    autoplayTick_ = 0;
    // Autoplay plays with a fixed skill of 2, not the character's. Its choices go through the same
    // methods and buttons as the person's clicks, so their checks apply too.
    GinComputer computer(s_, s_.current, 2, IsNetwork() ? &handCoin_ : nullptr);
    switch (s_.flow) {
    case FLOW_OFFER:
        if (computer.WantsUpCard())
            TakeUpCard();
        else if (pass_)
            pass_->Click();
        break;
    case FLOW_DRAW:
        if (computer.WantsUpCard())
            TakeUpCard();
        else
            DrawFromStock();
        break;
    default: {
        DiscardChoice d = computer.PickDiscard();
        // Only a knock the limit allows: a refused one would stop for its box.
        if (d.knock && s_.DeadwoodWithout(d.card) <= s_.knockLimit && knock_ && knock_->IsEnabled())
            knock_->Click();
        // Comes after the knock button, because DiscardCard reads the pending knock to set the
        // move's flag. A null card is ignored there.
        DiscardCard(deck_ ? deck_->FindCode(d.card) : nullptr);
        break;
    }
    }
}
