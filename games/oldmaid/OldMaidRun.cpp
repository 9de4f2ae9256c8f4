/*
 * Plays Old Maid by calling the rules object alone, which holds the whole state, so any of these
 * functions can go on from where another stopped. PlayGame repeats PlayHand until a seat has
 * enough marks; PlayHand runs the deal and first pairs, then the drawing turns. Seat numbers
 * report a loser, and -1 passes up unchanged when a bound is reached.
 */
#include "games/oldmaid/OldMaidRun.h"

namespace oldmaid {

namespace {

void ThrowPairs(OldMaidRules& rules, int seat) {
    int i, j;
    // The pair is looked up afresh after each throw, so i and j are used only on the hand they
    // were found in.
    while (rules.FindPair(seat, &i, &j)) {
        const OldMaidHand& h = rules.Seat(seat).hand;
        rules.ThrowPair(seat, h.cards[i], h.cards[j], !rules.IsHuman(seat));
    }
}

}  // namespace

int PlayHand(OldMaidRules& rules) {
    PlayFirstPairs(rules);
    return PlayOn(rules);
}

void PlayFirstPairs(OldMaidRules& rules) {
    int seat = OldMaidRules::NextSeatIndex(rules.Dealer());
    while (!rules.DealComplete() && rules.DealNextCard(seat) != kNoCard)
        seat = OldMaidRules::NextSeatIndex(seat);
    // Each seat in turn throws its first pairs away; the seat after the
    // fourth (the first again) draws first.
    for (int n = 0; n < kSeats; ++n) {
        ThrowPairs(rules, rules.Current());
        rules.SeatDone();
        rules.CheckInitialPairsDone();
        rules.NextPlayer();
    }
}

int PlayOn(OldMaidRules& rules) {
    for (int turn = 0; turn < 100000; ++turn) {
        int current = rules.Current();
        OldMaidSeat& me = rules.Seat(current);
        me.foundPair = 0;
        const OldMaidHand& source = rules.Seat(SourceSeat(current)).hand;
        // With nothing to draw the turn passes, but the end check below still runs.
        if (source.count > 0) {
            uint8_t code = source.cards[rules.ComputerPickIndex(source.count)];
            rules.Draw(code, !rules.IsHuman(current));
            int i, j;
            // One check, not a loop: a hand already cleared of pairs gains one card here, so one
            // new pair at most.
            if (rules.FindPair(current, &i, &j))
                rules.ThrowPair(current, me.hand.cards[i], me.hand.cards[j], !rules.IsHuman(current));
        }
        int loser = rules.EndOfHandCheck();
        if (loser >= 0)
            return loser;
        rules.NextPlayer();
    }
    return -1;
}

int PlayGame(OldMaidRules& rules, int deckChoice, int maxHands) {
    rules.SetDealer(-1);
    rules.ResetTrollMarks();
    for (int hand = 0; hand < maxHands; ++hand) {
        rules.Start(deckChoice, 0);
        int loser = PlayHand(rules);
        if (loser < 0)
            return -1;
        // A finished game clears marks and dealer, so the same rules can start another.
        if (rules.Seat(loser).trollMarks >= kMarksForGame) {
            rules.ResetTrollMarks();
            rules.SetDealer(-1);
            return loser;
        }
    }
    return -1;
}

}  // namespace oldmaid
