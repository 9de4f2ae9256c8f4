// The cards on the pinochle table: the deal, the hands' layouts (plain and
// with their melds), the flights of played, gathered, drawn and traded
// cards, the stock, and the person's turns played by autoplay.
#include <cstdio>

#include "games/pinochle/PinochleCards.h"
#include "games/pinochle/PinochleDialogs.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleMeldPanel.h"
#include "games/pinochle/PinochleMelds.h"
#include "games/pinochle/PinochleStandings.h"
#include "games/pinochle/PinochleTable.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/Character.h"
#include "table/ZevraCard.h"

namespace pinochle {

namespace {

// Positions, stacks and flies the card actors to match PinochleGame's state, which the layouts and
// flights only read; AutoplayStep alone also writes a seat's bid and melds. A deal runs in a fixed
// order: DealStarting resets the priorities and each seat's nextX, nextY cursor, every DealFlight
// sends one card to the cursor and moves it on, and DealDone lays the local hand out again.
// Flights hand the caller's script to one card's motion and return whether they took it on. Cards
// with a higher priority lie over those with a lower one, so the layouts number cards in screen
// order.
constexpr int kSoundDeal = 4002;
constexpr int kSoundDix = 4011;
constexpr int kSoundTrick = 4016;
constexpr int kSoundPlay = 4020;
constexpr int kTrickPriority = 100;
constexpr int kTurnedX = 310, kTurnedY = 160;
constexpr int kStockX = 520, kStockY = 140;
constexpr int kAutoplayTicks = 10;

// Picks the direction in which the layouts walk a hand: true goes from index 0 up, false from the
// last card down. With no Game object to ask, the hand is walked upward.
bool RankOrderAscending() {
    Game* game = TheGame();
    if (!game)
        return true;
    return rec::GetI32(game->Record().Block(kRoomPinochle) + kBlockRankOrder) != 0;
}

}  // namespace

// Null until the card set exists, so every caller tests the result before using it.
PinochleCard* PinochleTable::CardActor(int index) const { return cards_ ? cards_->At(index) : nullptr; }

void PinochleTable::RefreshCardPictures() {
    if (cards_)
        cards_->RefreshFaces();
    if (stockCard_)
        stockCard_->SetView(CurrentCardBack());
}

void PinochleTable::DeckChanged() { ClearTable(); }

void PinochleTable::ClearTable() {
    if (cards_)
        cards_->PutAwayAll();
    if (stockPile_)
        stockPile_->Hide();
    if (stockCard_)
        stockCard_->Hide();
}

// Only a hand held by a person at this machine is shown face up; the layouts also use this to keep
// the highlight of a selected card off hidden hands.
bool PinochleTable::FaceShown(int seat) const { return game_ && game_->IsLocalHuman(seat); }

// ---- the deal --------------------------------------------------------------------------

void PinochleTable::DealStarting() {
    if (!game_)
        return;
    const PinochleState& st = game_->State();
    if (room_)
        room_->ShowTurnMarker(Character(st.dealer));
    // Lower card numbers get higher priorities: in a deck of 48, card 0 gets 48 and card 47 gets
    // 1. DealFlight adds the seat's base to this value, so without the reset the bases would pile
    // up from one deal to the next.
    for (int i = 0; i < st.deckSize; ++i)
        if (PinochleCard* c = CardActor(i)) {
            c->PutAway();
            c->SetPriority(st.deckSize - i);
        }
    for (SeatView& v : seats_) {
        v.nextX = v.handX;
        v.nextY = v.handY;
    }
    UpdateStock();
}

// Uses the same steps as LayOutNormal, so dealt cards land on the spacing the finished hand will
// have. A spread of 0 is a column, anything else a row.
void PinochleTable::AdvanceCursor(int seat) {
    SeatView& v = seats_[seat & 3];
    if (v.spread == 0)
        v.nextY += 17;
    else
        v.nextX += 20;
}

bool PinochleTable::DealFlight(const DealtCard& d, kelScript* script) {
    PinochleCard* card = CardActor(d.card);
    if (!card || !game_)
        return false;
    const PinochleState& st = game_->State();
    BoardCharacter* dealer = Character(st.dealer);
    card->SetMotion(nullptr);
    // The flight starts at the dealer's anchor point, or at 300, 200 when the dealing seat has no
    // character.
    card->SetPosition(dealer ? dealer->AnchorX() : 300, dealer ? dealer->AnchorY() : 200);
    if (d.turnedUp || FaceShown(d.receiver))
        card->ShowFace();
    else
        card->ShowBack();
    BoardCharacter* receiver = Character(d.receiver);
    // Sounds only for cards dealt to the signed-in user and for the turned-up card, so the other
    // hands are dealt silently.
    if ((receiver && receiver->IsSignedInUser()) || d.turnedUp)
        PlaySound(kSoundDeal);
    // When delay 0 is zero the speed is forced to 0, whatever delay 3 holds.
    int speed = BoardRoom::SpeedDelay(0) ? BoardRoom::SpeedDelay(3) : 0;
    int x, y;
    if (d.turnedUp) {
        // With two hands the turned-up card belongs to the stock and gets the low priority 2.
        // Otherwise it goes to its own spot and keeps the priority DealStarting gave it.
        if (st.IsTwoHand()) {
            x = kStockX;
            y = kStockY;
            card->SetPriority(2);
        } else {
            x = kTurnedX;
            y = kTurnedY;
        }
    } else {
        SeatView& v = seats_[d.receiver & 3];
        x = v.nextX;
        y = v.nextY;
        card->SetPriority(card->GetPriority() + BasePriority(d.receiver));
        // A hand of twenty lies in two lines of ten. At a count of 10 the cursor jumps to the
        // second line instead of stepping on: a column 20 to the right, or a row 20 lower.
        if (st.HandSize() == 20 && st.seats[d.receiver].count == 10) {
            if (v.spread == 0) {
                v.nextX = v.handX + 20;
                v.nextY = v.handY;
            } else {
                v.nextY = v.handY + 20;
                v.nextX = v.handX;
            }
        } else {
            AdvanceCursor(d.receiver);
        }
    }
    GlideOrPlace(card, x, y, speed, script);
    if (d.turnedUp && st.IsTwoHand())
        UpdateStock();
    return true;
}

void PinochleTable::DealDone() {
    if (!game_)
        return;
    // The first local person's hand is laid out; if no seat is local, seat 0 is, and its cards
    // then show their backs.
    int mine = 0;
    for (int i = 0; i < kSeats; ++i)
        if (game_->IsLocalHuman(i)) {
            mine = i;
            break;
        }
    LayOutHand(mine, LAYOUT_NORMAL);
}

// ---- layouts ---------------------------------------------------------------------------

void PinochleTable::LayOutHand(int seat, int layout) {
    // Seats that sit out the current game type have no hand to lay. Any layout value other than
    // the two meld layouts falls through to the plain one.
    if (!game_ || !cards_ || !game_->State().TakesPart(seat))
        return;
    if (layout == LAYOUT_MELDS)
        LayOutMelds(seat);
    else if (layout == LAYOUT_MELDS_TWOHAND)
        LayOutMeldsTwoHand(seat);
    else
        LayOutNormal(seat);
}

void PinochleTable::LayOutNormal(int seat) {
    const PinochleState& st = game_->State();
    const PinSeat& s = st.seats[seat & 3];
    SeatView& v = seats_[seat & 3];
    int display = Display(seat);
    int n = s.count;
    // A double pack hand lies in two lines, so the shift below may only start once the first line
    // is no longer full. With a hand size of 20, 10 or more cards count as 20 and shift by 0,
    // while 5 cards count as 15 and shift by 25.
    int counted = st.type == PGT_DOUBLEPACK ? (n + 10 > 20 ? 20 : n + 10) : n;
    int x = v.handX, y = v.handY;
    // Each missing card moves the start by 5, which keeps a shrinking hand near the middle of its
    // place: 8 cards left of 12 start 20 further on. The north hand stays at its start.
    if (display == WEST || display == EAST)
        y += (st.HandSize() - counted) * 5;
    else if (display == SOUTH)
        x += (st.HandSize() - counted) * 5;
    bool ascending = RankOrderAscending();
    bool face = FaceShown(seat);
    int base = BasePriority(seat);
    for (int k = 0; k < n; ++k) {
        // k is the place on the screen and i the place in the hand. Priority follows k, so later
        // cards overlap earlier ones in either rank order.
        int i = ascending ? k : n - 1 - k;
        PinochleCard* c = cards_->At(s.hand[i]);
        if (!c)
            continue;
        c->SetMotion(nullptr);
        c->SetPosition(x, y);
        c->SetPriority(base + 2 * k + 2);
        if (face)
            c->ShowFace();
        else
            c->ShowBack();
        c->ShowHighlight(st.cards[s.hand[i]].selected != 0 && face);
        // After the tenth card the second line starts from the unshifted hand position.
        if (st.HandSize() == 20 && k == 9) {
            if (v.spread == 0) {
                x = v.handX + 20;
                y = v.handY;
            } else {
                y = v.handY + 20;
                x = v.handX;
            }
        } else if (v.spread == 0) {
            y += 17;
        } else {
            x += 20;
        }
    }
    // Leaves the cursor just past the last card, where DixFlight sends a card that joins the hand.
    // The two meld layouts do not store it.
    v.nextX = x;
    v.nextY = y;
}

// The seat's meld groups from (x, y): a group's cards 17 right (hands laid
// down) or 22 down (hands laid across), the next group a step on; the
// priority of a group's k-th card; where the groups end; the cards laid.
// The bottom seat's groups stay in its hand's row, above its face, plate
// and the dealer's mark: a group's cards 17 right and 14 more before the
// next group, each card over the one before it, a group whose last card
// would lie past x 444 (its right edge past 500) starting a row 20 lower.
template <class Priority>
int PinochleTable::LayGroups(int seat, int* x, int* y, int stepDown, int stepRight, Priority priority) {
    const PinochleState& st = game_->State();
    const PinSeat& s = st.seats[seat & 3];
    const SeatView& v = seats_[seat & 3];
    const bool inRow = Display(seat) == SOUTH;
    // Remembers the left edge of the row, both to return to it and to tell whether a group is the
    // first in its row.
    const int rowX = *x;
    int laid = 0;
    bool ascending = RankOrderAscending();
    for (int number = 1; number <= s.meldCounter; ++number) {
        // The group is counted before it is placed, since the row test needs its full width.
        // Numbers without cards on the table take up no space.
        int cards = 0;
        for (int j = 0; j < s.count; ++j)
            cards += st.cards[s.hand[j]].meldNumber == number && cards_->At(s.hand[j]) ? 1 : 0;
        if (cards == 0)
            continue;
        // Three cards starting at 410 end at 444 and stay; starting at 420 they would end at 454
        // and move to the next row. A group already at the row's start is never moved, however
        // wide it is.
        if (inRow && *x != rowX && *x + 17 * (cards - 1) > 444) {
            *x = rowX;
            *y += 20;
        }
        int gx = *x, gy = *y, k = 0;
        for (int j = 0; j < s.count; ++j) {
            int i = ascending ? j : s.count - 1 - j;
            if (st.cards[s.hand[i]].meldNumber != number)
                continue;
            PinochleCard* c = cards_->At(s.hand[i]);
            if (!c)
                continue;
            c->SetMotion(nullptr);
            c->SetPosition(gx, gy);
            // In the bottom row the caller's priority function is not used; the running count
            // stacks every card over the one laid before it, across groups too.
            c->SetPriority(BasePriority(seat) + (inRow ? 2 * laid + 2 : priority(number, k, i)));
            ++k;
            ++laid;
            c->ShowFace();
            c->ShowHighlight(false);
            if (v.spread == 0 || inRow)
                gx += 17;
            else
                gy += 22;
        }
        // gx is already 17 past the last card, so the next group starts 31 right of that card.
        if (inRow)
            *x = gx + 14;
        else if (v.spread == 0)
            *y += stepDown;
        else
            *x += stepRight;
    }
    // The count lets LayOutMeldsTwoHand stack the remaining cards above the groups.
    return laid;
}

void PinochleTable::LayOutMelds(int seat) {
    const PinochleState& st = game_->State();
    const PinSeat& s = st.seats[seat & 3];
    const SeatView& v = seats_[seat & 3];
    int x = v.handX + (Display(seat) == NORTH ? 20 : 0), y = v.handY;
    // Each group gets a band of ten priorities: group 1 uses 0, 2, 4 and so on, group 2 starts at
    // 10. A group of up to five cards stays below the next band.
    LayGroups(seat, &x, &y, 20, 14, [](int number, int k, int) { return 10 * number - 10 + 2 * k; });
    // Cards in no meld leave the table, so only the melds can be seen.
    for (int k = 0; k < s.count; ++k)
        if (st.cards[s.hand[k]].meldNumber == 0)
            if (PinochleCard* c = cards_->At(s.hand[k]))
                c->PutAway();
}

void PinochleTable::LayOutMeldsTwoHand(int seat) {
    const PinochleState& st = game_->State();
    const PinSeat& s = st.seats[seat & 3];
    const SeatView& v = seats_[seat & 3];
    int display = Display(seat);
    int n = s.count;
    int x = v.handX, y = v.handY;
    if (display == WEST || display == EAST)
        y += (st.HandSize() - n) * 5;
    else if (display == SOUTH)
        x += (st.HandSize() - n) * 5;
    bool ascending = RankOrderAscending();
    // Both formulas give the card's place in screen order, counted from 1: with 12 cards walked
    // downward, index 11 gets 1 and index 0 gets 12. x and y come back past the last group, where
    // the unmelded cards begin.
    int laid = LayGroups(seat, &x, &y, 80, 58, [ascending, n](int, int, int i) { return ascending ? i + 1 : n - i; });
    bool face = FaceShown(seat);
    int base = BasePriority(seat);
    // In the bottom seat's row the other cards lie over the groups' cards.
    int k = display == SOUTH ? laid : 0;
    for (int j = 0; j < n; ++j) {
        int i = ascending ? j : n - 1 - j;
        if (st.cards[s.hand[i]].meldNumber != 0)
            continue;
        PinochleCard* c = cards_->At(s.hand[i]);
        if (!c)
            continue;
        c->SetMotion(nullptr);
        c->SetPosition(x, y);
        c->SetPriority(base + 2 * k + 2);
        ++k;
        if (face)
            c->ShowFace();
        else
            c->ShowBack();
        c->ShowHighlight(st.cards[s.hand[i]].selected != 0 && face);
        if (v.spread == 0)
            y += 17;
        else
            x += 20;
    }
}

// ---- flights ---------------------------------------------------------------------------

bool PinochleTable::PlayFlight(int seat, int card, kelScript* script) {
    PinochleCard* c = CardActor(card);
    if (!c || !game_)
        return false;
    const PinochleState& st = game_->State();
    // The hand is laid out before the flight starts. The layout clears the motion and resets the
    // face, highlight and priority of every card it places, so done later it could undo the flight
    // of a card still in the hand.
    LayOutHand(seat, st.IsTwoHand() && st.StockHasCards() ? LAYOUT_MELDS_TWOHAND : LAYOUT_NORMAL);
    c->ShowHighlight(false);
    c->ShowFace();
    c->SetPriority(kTrickPriority);
    PlaySound(kSoundPlay);
    const SeatView& v = seats_[seat & 3];
    c->FlyTo(v.trickX, v.trickY, script);
    return true;
}

bool PinochleTable::GatherFlight(int winner, kelScript* script) {
    if (!game_)
        return false;
    const PinochleState& st = game_->State();
    BoardCharacter* w = Character(winner);
    int x = w ? w->GetX() : 300, y = w ? w->GetY() : 200;
    // The script may be cued only once though several cards fly. The winner's own card carries it
    // with two hands, otherwise the card of the seat two places after the winner.
    int cueing = st.IsTwoHand() ? winner : st.NextSeat(st.NextSeat(winner));
    bool cued = false;
    PlaySound(kSoundTrick);
    for (int s = 0; s < st.SeatCount(); ++s) {
        PinochleCard* c = CardActor(st.seats[s].played);
        if (!c)
            continue;
        bool cues = s == cueing;
        c->FlyTo(x, y, cues ? script : nullptr);
        cued = cued || cues;
    }
    // False when the cueing seat had no card to fly; the other cards still fly, but none of them
    // will resume the script.
    return cued;
}

void PinochleTable::TrickClosed(const int16_t* cards, int count) {
    for (int i = 0; i < count; ++i)
        if (PinochleCard* c = CardActor(cards[i]))
            c->PutAway();
}

bool PinochleTable::DrawFlight(int seat, int card, bool faceUp, kelScript* script) {
    PinochleCard* c = CardActor(card);
    if (!c)
        return false;
    c->SetMotion(nullptr);
    // Drawn cards start at the stock and fly to the character, not into the hand, so the hand
    // needs a layout afterwards.
    c->SetPosition(kStockX, kStockY);
    c->SetPriority(kTrickPriority);
    if (faceUp)
        c->ShowFace();
    else
        c->ShowBack();
    PlaySound(kSoundDeal);
    BoardCharacter* ch = Character(seat);
    c->FlyTo(ch ? ch->GetX() : 300, ch ? ch->GetY() : 200, script);
    return script != nullptr;
}

bool PinochleTable::CardsMoving() { return cards_ && cards_->AnyMoving(); }

void PinochleTable::UpdateStock() {
    if (!stockPile_ || !stockCard_ || !game_)
        return;
    const PinochleState& st = game_->State();
    // Both pictures are hidden first, so every early exit and every case below starts from an
    // empty stock place.
    stockPile_->Hide();
    stockCard_->Hide();
    if (!st.IsTwoHand() || st.trickNumber == 0)
        return;
    // The pile's picture shrinks with deckTop: 12 shows the first, 7 the second, 3 the third. At 0
    // only the single card back remains, and below 0 neither is shown.
    int top = st.deckTop;
    if (top >= 10)
        stockPile_->SetView(kStockPictures[0]);
    else if (top >= 5)
        stockPile_->SetView(kStockPictures[1]);
    else if (top >= 1)
        stockPile_->SetView(kStockPictures[2]);
    stockCard_->SetView(CurrentCardBack());
    if (top >= 1)
        stockPile_->Show();
    if (top >= 0)
        stockCard_->Show();
    if (st.turnedUp >= 0)
        if (PinochleCard* c = CardActor(st.turnedUp)) {
            c->SetPosition(kStockX, kStockY);
            c->SetPriority(2);
            c->ShowFace();
        }
}

bool PinochleTable::DixFlight(int seat, int taken, int nine, kelScript* script) {
    PinochleCard* t = CardActor(taken);
    if (!t || !game_)
        return false;
    const PinochleState& st = game_->State();
    bool twoHand = st.IsTwoHand();
    t->ShowFace();
    if (nine >= 0) {
        PinochleCard* n = CardActor(nine);
        // The nine's position is read before it moves, because the taken card flies to that place
        // while the nine leaves for the turned-up spot. Only the taken card carries the script, so
        // it is cued once.
        int x = n ? n->GetX() : kTurnedX, y = n ? n->GetY() : kTurnedY;
        PlaySound(kSoundDix);
        t->FlyTo(x, y, script);
        if (n) {
            n->ShowFace();
            n->SetPriority(2);
            n->FlyTo(twoHand ? kStockX : kTurnedX, twoHand ? kStockY : kTurnedY, nullptr);
        }
        return true;
    }
    const SeatView& v = seats_[seat & 3];
    PlaySound(kSoundDeal);
    // Puts the card above the hand: at a count of 12 it gets base + 26, while LayOutNormal gives a
    // twelfth card base + 24.
    t->SetPriority(BasePriority(seat) + 2 * st.seats[seat].count + 2);
    t->FlyTo(v.nextX, v.nextY, script);
    return true;
}

// ---- autoplay --------------------------------------------------------------------------

void PinochleTable::AutoplayStep() {
    if (!autoplay_ || !game_)
        return;
    PinochleState& st = game_->State();
    int seat = st.seatToAct;
    // What the person is asked now; each waits a moment before it is answered.
    enum Ask { NOTHING, TRUMP, BID, DIX, MELD, REVIEW, CARD };
    int ask = NOTHING;
    PinochleHumanMeldingButton* ok = meldPanel_ ? meldPanel_->OKButton() : nullptr;
    // The first match wins, so an open dialog is answered before a card is played. A card is due
    // only with the meld panel closed, the seat's card not yet played, melding over except with
    // two hands, and trump named in an auction game.
    if (trumpDialog_ && trumpDialog_->IsShown())
        ask = TRUMP;
    else if (bidding_ && bidding_->IsShown() && game_->IsLocalHuman(seat))
        ask = BID;
    else if (dixOffer_ && dixOffer_->IsShown())
        ask = DIX;
    else if (meldPanel_ && meldPanel_->IsVisible() && game_->MeldPhaseNow() == MELD_PHASE_MELDING)
        ask = MELD;
    else if (meldPanel_ && meldPanel_->IsVisible() && game_->MeldPhaseNow() == MELD_PHASE_REVIEW && ok &&
             ok->IsVisible() && ok->IsEnabled())
        ask = REVIEW;
    else if (!(meldPanel_ && meldPanel_->IsVisible()) && game_->AcceptsHumanInput() && game_->IsLocalHuman(seat) &&
             st.seats[seat].played < 0 && (st.IsTwoHand() || st.AllMelded()) && (!st.IsAuction() || st.trumpNamed))
        ask = CARD;
    // A new question only starts the clock; it is answered on a later call, once it has stood
    // unchanged for kAutoplayTicks.
    if (ask != autoplayAsk_) {
        autoplayAsk_ = ask;
        autoplayTick_ = GameTick();
        return;
    }
    if (ask == NOTHING || TickDiff(GameTick(), autoplayTick_) < kAutoplayTicks)
        return;
    // Forgetting the question makes the next call treat it as new, so one that stays open is
    // answered again only after another full wait.
    autoplayAsk_ = NOTHING;
    switch (ask) {
    case TRUMP: {
        int winner = st.bidWinner >= 0 ? st.bidWinner : seat;
        // The evaluation comes first because the button is chosen from the seat's trumpChoice.
        game_->AI().EvaluateHand(winner);
        if (PinTrumpButton* b = trumpDialog_->ButtonOf(st.seats[winner].trumpChoice))
            b->Click();
        break;
    }
    case BID: {
        int bid = game_->AI().Bid(seat);
        // With a high bid of 250, a bid of 260 is stored in the seat and sent with button 2, while
        // 250 or less clicks button 3.
        if (bid > st.highBid) {
            st.seats[seat].bid = static_cast<int16_t>(bid);
            if (PinochleHumanBiddingButton* b = bidding_->Button(2))
                b->Click();
        } else if (PinochleHumanBiddingButton* b = bidding_->Button(3)) {
            b->Click();
        }
        break;
    }
    case DIX:
        if (PinochleHumanTradingDixButton* b = dixOffer_->Yes())
            b->Click();
        break;
    case MELD:
        if (st.IsTwoHand()) {
            // The melds and their total must be in the state before the button is clicked, as if
            // the person had laid them out.
            FindMeld(st, seat, false);
            st.seats[seat].meldTotal = static_cast<int16_t>(st.TotalMeld(seat));
            if (PinochleHumanMeldingTwoHandButton* b = meldPanel_->TwoHandDoneButton())
                b->Click();
        } else {
            MeldAll(st, seat);
            if (PinochleHumanMeldingButton* b = meldPanel_->DoneButton())
                b->Click();
        }
        break;
    case REVIEW:
        ok->Click();
        break;
    case CARD: {
        int card = game_->ComputerCard(seat);
        // A negative card means no choice was found; nothing is played and the question is asked
        // afresh.
        if (card >= 0)
            game_->HumanPlay(card);
        break;
    }
    default:
        break;
    }
}

}  // namespace pinochle
