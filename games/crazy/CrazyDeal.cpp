// Cards in flight: the deal from the dealer's seat, the starter onto the
// talon and the cards drawn from the stock, with their scripts.
#include <cstdio>

#include "games/crazy/CrazyGame.h"
#include "scene/kelMotion.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace crazy;

// Both ways of moving use the caller: a motion is handed it, while at speed 0 the card jumps to
// its place and the caller's timer is set at once. The scripts therefore need not know whether
// cards are animated.
void CrazyGame::MoveCard(CrazyCard* card, int x, int y, kelScript* caller, int speedKind) {
    if (!card)
        return;
    card->SetMoveSpeed(BoardRoom::SpeedDelay(speedKind));
    if (room_ && room_->GetSoundB())
        room_->GetSoundB()->Play(kSoundCard, -1, nullptr);
    if (card->GetMoveSpeed() != 0) {
        card->SetMotion(new kelMoveTo(caller, x, y));
    } else {
        card->SetPosition(x, y);
        if (caller)
            caller->SetTimer(0);
    }
}

// ---- the deal -------------------------------------------------------------------------

void CrazyGame::BeginDeal() {
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i)
            if (CrazyCard* c = deck_->Card(i)) {
                c->Hide();
                // Priorities fall with the deck index: card 0 gets 948, card 1 gets 947 and so on.
                c->SetPriority(948 - i);
                c->SetOwner(nullptr);
            }
}

// The rules hand out the card first, and the picture follows from the code they return. The deck's
// top, the receiver's hand and the flight are all brought up to date from that result.
void CrazyGame::DealCardTo(int receiver, kelScript* script) {
    uint8_t code = rules_.DealCardTo(receiver);
    CrazyCard* card = Card(code);
    CrazyPlayer* p = Player(receiver);
    BoardCharacter* dealer = Character(rules_.Dealer());
    if (!card || !p || !p->GetHand()) {
        // The deal script waits for a cue after this call, so it gets one even when there is no
        // card or hand to show.
        if (script)
            script->SetTimer(0);
        return;
    }
    if (deck_)
        deck_->SetTop(rules_.DeckTop());
    if (dealer)
        card->SetPosition(dealer->AnchorX(), dealer->AnchorY());
    // In a hot seat game a person's cards are dealt back up as well.
    if (rules_.IsHuman(receiver) && !HotSeat()) {
        card->ShowFace();
    } else {
        card->SetBackPicture(CurrentCardBack());
        card->ShowBack();
    }
    CrazyHand* hand = p->GetHand();
    SyncHand(receiver);
    MoveCard(card, hand->GetNextX(), hand->GetNextY(), script, 0);
    // The cursor moves on only after the flight's target was read from it. In the other order this
    // card would fly to the next card's place.
    hand->AdvanceCursor();
}

// State 0 marks the dealer and plays the deal sound, state 1 picks the first receiver after the
// dealer, and states 2 and 3 alternate, one card for each round, until the deal is done or the
// stock is empty.
void CrazyDealScript::SetState(int state) {
    kelScript::SetState(state);
    BoardRoom* room = CurrentBoardRoom();
    switch (state) {
    case 0:
        if (room)
            room->ShowTurnMarker(game_->Character(game_->Rules().Dealer()));
        SetNextState(1);
        // The sound is given this script as its caller; without a sound the timer moves the script
        // on instead.
        if (room && room->GetSoundA())
            room->GetSoundA()->Play(CrazyGame::kSoundDeal, -1, this);
        else
            SetTimer(0);
        break;
    case 1:
        receiver_ = game_->Rules().NextPlayer(game_->Rules().Dealer());
        game_->BeginDeal();
        SetNextState(2);
        SetTimer(0);
        break;
    case 2:
        game_->DealCardTo(receiver_, this);
        break;
    case 3:
        game_->LayOutHands();
        game_->UpdateScoreLabels();
        if (game_->Rules().DealDone() || game_->Rules().StockCount() <= 0) {
            game_->LayOutHands();
            if (kelScript* roomScript = game_->RoomScript()) {
                roomScript->SetNextState(STATE_STARTER);
                roomScript->SetTimer(0);
                // The room script already has its next state and timer when this script is
                // detached. The return follows at once, so no member is touched after the
                // detaching.
                roomScript->SetScript(nullptr);
            }
            return;
        }
        receiver_ = game_->Rules().NextPlayer(receiver_);
        SetNextState(2);
        SetTimer(0);
        break;
    default:
        break;
    }
}

// ---- the starter ----------------------------------------------------------------------

void CrazyGame::StartStarter() {
    if (stock_)
        stock_->Refresh();
    if (kelScript* script = RoomScript())
        script->SetScript(new CrazyStarterScript(this));
}

void CrazyGame::TurnStarter(kelScript* script) {
    // The rules choose the starter and take it off the stock; the card then flies from the
    // dealer's anchor to the talon's home.
    uint8_t code = rules_.TurnStarter();
    CrazyCard* card = Card(code);
    if (deck_)
        deck_->SetTop(rules_.DeckTop());
    if (!card) {
        if (script)
            script->SetTimer(0);
        return;
    }
    if (BoardCharacter* dealer = Character(rules_.Dealer()))
        card->SetPosition(dealer->AnchorX(), dealer->AnchorY());
    card->SetOwner(nullptr);
    card->ShowFace();
    if (stock_)
        stock_->Refresh();
    MoveCard(card, CrazyTalon::kHomeX, CrazyTalon::kHomeY, script, 0);
    char line[48], name[4];
    CardName(code, name);
    std::snprintf(line, sizeof line, "starter %s", name);
    Log(line);
}

void CrazyGame::StarterLanded() {
    LayOutHands();
    // The card that flew is hidden and the talon is refreshed in its place. The suit to follow is
    // then taken from the talon's top card.
    if (CrazyCard* starter = Card(rules_.TalonTop()))
        starter->Hide();
    if (talon_)
        talon_->Refresh(animation_, morph_);
    rules_.SetCurrentSuit(SuitOf(rules_.TalonTop()));
    if (kelScript* roomScript = RoomScript()) {
        roomScript->SetNextState(STATE_START_TURN);
        roomScript->SetTimer(0);
    }
}

void CrazyStarterScript::SetState(int state) {
    kelScript::SetState(state);
    switch (state) {
    case 0:
        SetNextState(1);
        SetTimer(0);
        break;
    case 1:
        // The next state is set before the call, because TurnStarter may set this script's timer
        // before it returns.
        SetNextState(2);
        game_->TurnStarter(this);
        break;
    case 2:
        game_->StarterLanded();
        if (kelScript* roomScript = game_->RoomScript())
            roomScript->SetScript(nullptr);
        return;
    default:
        break;
    }
}

// ---- cards drawn ----------------------------------------------------------------------

bool CrazyGame::DrawCard(kelScript* script) {
    int current = rules_.Current();
    uint8_t code = rules_.DrawOne();
    CrazyCard* card = Card(code);
    CrazyPlayer* p = Player(current);
    // Remembered for DrawnCardLanded, which settles the card after its flight. A failed draw
    // clears it again, so no old card can be settled by mistake.
    cardInFlight_ = card;
    if (!card || !p || !p->GetHand()) {
        cardInFlight_ = nullptr;
        if (script)
            script->SetTimer(0);
        return false;
    }
    if (deck_)
        deck_->SetTop(rules_.DeckTop());
    CrazyHand* hand = p->GetHand();
    // The hand takes in the new card before the flight starts, so DrawnCardLanded finds it already
    // counted.
    SyncHand(current);
    if (stock_)
        stock_->Refresh();
    card->SetMotion(nullptr);
    card->SetPriority(600);
    card->SetPosition(CrazyStock::kHomeX, CrazyStock::kHomeY);
    // Unlike in the deal, a person's drawn card shows its face in a hot seat game too.
    if (rules_.IsHuman(current)) {
        card->ShowFace();
    } else {
        card->SetBackPicture(CurrentCardBack());
        card->ShowBack();
    }
    MoveCard(card, hand->GetNextX(), hand->GetNextY(), script, 3);
    return true;
}

void CrazyGame::DrawnCardLanded() {
    CrazyCard* card = cardInFlight_;
    cardInFlight_ = nullptr;
    int current = rules_.Current();
    CrazyPlayer* p = Player(current);
    CrazyHand* hand = p ? p->GetHand() : nullptr;
    if (!card || !hand)
        return;
    int n = hand->Count();
    // The card in flight had priority 600; now it gets the one for its place. As the n-th card it
    // lies at the hand's base plus n + 1.
    int priority = hand->PriorityBase() + n + 1;
    // In a hot seat game east's first card gets 1 - 0 + 299 = 300, and each full row before a card
    // takes 26 off. The other seats' first card gets 202.
    if (HotSeat() && rules_.IsHuman(current))
        priority = current == EAST ? n - ((n - 1) / CrazyHand::kRowCards) * 26 + 299 : n + 201;
    // When the new card is the first of a further row in south's hand, the older cards move up by
    // one row step. With n = 1 the test holds as well, but the only card is the new one, so
    // nothing moves.
    if ((n - 1) % CrazyHand::kRowCards == 0 && current == SOUTH)
        for (int i = 0; i < n; ++i)
            if (CrazyCard* other = hand->Card(i))
                if (other != card)
                    other->SetPosition(other->GetX(), other->GetY() - CrazyHand::kRowStep);
    card->SetPriority(priority);
    hand->AdvanceAfterAdd();
}

// With count_ at 2, state 0 lowers it to 1 and draws, and state 1 goes back to state 0. That
// lowers it to 0 and draws again, after which state 1 goes on to state 2. A failed draw ends the
// loop whatever the count.
void CrazyHitScript::SetState(int state) {
    kelScript::SetState(state);
    switch (state) {
    case 0:
        --count_;
        SetNextState(1);
        drew_ = game_->DrawCard(this);
        break;
    case 1:
        if (drew_)
            game_->DrawnCardLanded();
        if (count_ > 0 && drew_) {
            game_->UpdateScoreLabels();
            SetNextState(0);
        } else {
            SetNextState(2);
        }
        SetTimer(0);
        break;
    case 2:
        game_->UpdateScoreLabels();
        if (kelScript* roomScript = game_->RoomScript()) {
            // No next state is set here, so the room script goes on with the one it already holds.
            roomScript->SetTimer(0);
            roomScript->SetScript(nullptr);
        }
        return;
    default:
        break;
    }
}
