/*
 * Plays Euchre with an EuchreState that keeps the rules and an EuchreAI that decides for the seat
 * whose turn it is. PlayMatchHand shuffles, deals, bids, settles the up card, plays the tricks and
 * returns the score. PlayMatchGame repeats this on the same state, so the points add up until a
 * team reaches the target or the hands run out.
 */
#include "games/euchre/EuchreMatch.h"

#include "games/euchre/EuchreAI.h"
#include "platform/Random.h"

namespace euchre {

MatchHand PlayMatchHand(EuchreState& s, EuchreAI& ai, Random& deck) {
    MatchHand result;
    s.BeginHand();
    s.newGame = 0;
    ai.BuildStrengthTable();
    s.Shuffle(deck);
    s.ChooseDealer(static_cast<int>(deck.Below(kSeats)));
    for (int seat = EuchreState::NextDealSeat(s.dealer); !s.dealComplete; seat = EuchreState::NextDealSeat(seat))
        if (s.DealTo(seat) == kNoCard)
            break;
    s.TurnUpCard();
    s.SetCurrentPlayer(-1);
    BidOutcome outcome;
    for (;;) {
        int alone = 0;
        s.bid = ai.ChooseBid(s, &alone);
        s.alone = alone;
        outcome = s.ProcessBid();
        if (outcome == BID_NEXT_BIDDER) {
            s.SetCurrentPlayer(-1);
            continue;
        }
        break;
    }
    if (outcome == BID_THROWN_IN) {
        result.thrownIn = true;
        return result;
    }
    if (s.bid >= SPADES && s.bid <= HEARTS)
        ai.SetTrump(s.bid);
    ai.SetLeftBower(s.leftBower);
    // A plain pick-up gives the dealer the up card every time; after a lone bid SetUpLoneHand
    // decides whether it does.
    bool pickUp = outcome == BID_PICK_UP || (outcome == BID_ALONE && s.SetUpLoneHand());
    if (pickUp) {
        s.PickUpCard();
        const EuchreSeat& d = s.seats[s.dealer];
        uint8_t card = d.hand[ai.ChooseDiscard(s)];
        ai.SetDealerDiscard(card, s.EffectiveSuit(card));
        s.Discard(card);
    }
    s.StartPlay();
    ai.StartPlay(s);
    for (;;) {
        int seat = s.current;
        uint8_t card = ai.ChoosePlay(s);
        if (!s.PlayCard(card))
            break;
        s.AddToTrick(card, seat);
        if (s.trick.IsFull())
            s.CompleteTrick();
        if (s.NextTrick())
            break;
    }
    result.score = s.ScoreHand();
    return result;
}

int PlayMatchGame(EuchreState& s, EuchreAI& ai, Random& deck, int maxHands) {
    s.newGame = 1;
    for (int hand = 0; hand < maxHands; ++hand) {
        MatchHand h = PlayMatchHand(s, ai, deck);
        // A hand thrown in carries no score but still uses up one of maxHands: with 500, 20 thrown
        // in leave 480 that can count.
        if (!h.thrownIn && h.score.gameOver)
            return h.score.southReached ? s.SouthSeat() : s.WestSeat();
    }
    return -1;
}

}  // namespace euchre
