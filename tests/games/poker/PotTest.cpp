// The pot: antes, betting rounds with the raise cap and all-ins, the
// uncalled amount, and the showdown's layers, order of showing and awards.
#include <gtest/gtest.h>

#include "games/poker/PokerPot.h"

using namespace pot_result;

namespace {

HandValue Value(HandCategory c, int top) {
    HandValue v;
    return v.Set(c, static_cast<RankValue>(top));
}

// Seats 0.. ante the given amounts (all in below the ante) from seat 0.
void Antes(PokerPot& pot, std::initializer_list<int32_t> amounts, int32_t ante = 100) {
    pot.Setup(static_cast<int>(amounts.size()));
    pot.StartAnte(ante, 0);
    for (int32_t a : amounts)
        if (a < ante)
            pot.AnteAllIn(a);
        else
            pot.Ante();
}

}  // namespace

TEST(Pot, AnteAllInClosesTheBetting) {
    PokerPot pot;
    pot.Setup(2);
    pot.StartAnte(100, 0);
    EXPECT_EQ(pot.Ante(), 1);
    EXPECT_EQ(pot.AnteAllIn(40), BettingClosed);
    EXPECT_EQ(pot.GetReturned(), 60);
    EXPECT_EQ(pot.GetReturnedTo(), 0);
    EXPECT_EQ(pot.GetTotal(), 80);
}

TEST(Pot, AntesThenTurnsInOrder) {
    PokerPot pot;
    pot.Setup(3);
    pot.StartAnte(100, 1);
    EXPECT_EQ(pot.Ante(), 2);
    EXPECT_EQ(pot.Ante(), 0);
    EXPECT_EQ(pot.Ante(), RoundOver);
    EXPECT_EQ(pot.GetTotal(), 300);
    pot.OpenRound(1, 3);
    EXPECT_TRUE(pot.CanCheck());
    EXPECT_FALSE(pot.CanRaise());   // nothing to call: that would be a bet
    EXPECT_EQ(pot.Check(), 2);
    EXPECT_EQ(pot.Check(), 0);
    EXPECT_EQ(pot.Check(), RoundOver);
    EXPECT_EQ(pot.GetRoundChecks(2), 1);
}

TEST(Pot, RaiseCapWithThreeSeatsAbleToBet) {
    PokerPot pot;
    Antes(pot, {100, 100, 100});
    pot.OpenRound(0, 3);
    EXPECT_EQ(pot.Bet(50), 1);
    EXPECT_TRUE(pot.CanRaise());
    EXPECT_EQ(pot.Raise(50), 2);
    EXPECT_EQ(pot.Raise(50), 0);
    EXPECT_EQ(pot.Raise(50), 1);
    EXPECT_EQ(pot.GetRaisesLeft(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pot.FacesBet());
        EXPECT_FALSE(pot.CanRaise()) << "seat " << pot.GetCurrentIndex();
        PotResult r = pot.Call();
        if (r < 0) {
            EXPECT_EQ(r, RoundOver);
            break;
        }
    }
    EXPECT_EQ(pot.GetTotal(), 300 + 3 * 200);
}

TEST(Pot, TwoSeatsRaiseWithoutLimit) {
    PokerPot pot;
    Antes(pot, {100, 100});
    pot.OpenRound(0, 3);
    pot.Bet(50);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(pot.CanRaise()) << "raise " << i;
        pot.Raise(50);
    }
    EXPECT_EQ(pot.Call(), RoundOver);
    EXPECT_EQ(pot.GetHandRaises(0), 4);
    EXPECT_EQ(pot.GetHandRaises(1), 3);
}

TEST(Pot, EveryoneFoldsToTheBettor) {
    PokerPot pot;
    Antes(pot, {100, 100, 100});
    pot.OpenRound(0, 3);
    pot.Bet(200);
    EXPECT_EQ(pot.Fold(), 2);
    EXPECT_EQ(pot.Fold(), OneLeft);
    EXPECT_EQ(pot.FirstNotFolded(), 0);
    EXPECT_EQ(pot.GetTotal(), 500);   // the bettor's unmatched bet stays in for the winner
}

TEST(Pot, CallAllInThenFoldReturnsTheUncalledBet) {
    PokerPot pot;
    Antes(pot, {100, 100, 100});
    pot.OpenRound(0, 3);
    EXPECT_EQ(pot.Bet(500), 1);
    EXPECT_EQ(pot.CallAllIn(200), 2);
    EXPECT_EQ(pot.Fold(), BettingClosed);
    EXPECT_EQ(pot.GetReturned(), 300);
    EXPECT_EQ(pot.GetReturnedTo(), 0);
    EXPECT_EQ(pot.GetContribution(0), pot.GetContribution(1));
    EXPECT_EQ(pot.GetTotal(), 300 + 2 * 200 - 0);
}

// Contributions A 200 all in, B 500, C 500, D 100 folded.
TEST(Pot, SidePotLayers) {
    PokerPot pot;
    Antes(pot, {100, 100, 100, 100});
    pot.OpenRound(0, 3);
    EXPECT_EQ(pot.BetAllIn(100), 1);          // A: 200 in all, all in
    EXPECT_EQ(pot.Raise(300), 2);             // B: 500
    EXPECT_EQ(pot.Call(), 3);                 // C: 500
    EXPECT_EQ(pot.Fold(), RoundOver);         // D: 100, folded
    ASSERT_EQ(pot.GetTotal(), 1300);
    // B and C contest the top layer; C has the better hand.
    ASSERT_EQ(pot.NextLayer(), 1);
    int first = pot.NextToShow();
    EXPECT_EQ(first, 1);                      // B raised last
    pot.SetShownValue(1, Value(hand_category::Pair, 5));
    EXPECT_EQ(pot.NextToShow(), 2);
    pot.SetShownValue(2, Value(hand_category::Pair, 9));
    EXPECT_EQ(pot.NextToShow(), -1);
    EXPECT_EQ(pot.AwardPot(), 2);
    EXPECT_EQ(pot.GetWinnings(2), 600);
    // A, B and C contest the rest; A wins it.
    ASSERT_EQ(pot.NextLayer(), 1);
    EXPECT_EQ(pot.NextToShow(), 0);
    pot.SetShownValue(0, Value(hand_category::Flush, 11));
    EXPECT_EQ(pot.NextToShow(), -1);
    EXPECT_EQ(pot.AwardPot(), 0);
    EXPECT_EQ(pot.GetWinnings(0), 700);
    EXPECT_EQ(pot.NextLayer(), 0);
    EXPECT_EQ(pot.GetTotal(), 0);
}

// A split of 701 between two seats: 350 each, and one more to the seat
// that bet or raised last.
TEST(Pot, SplitOf701) {
    PokerPot pot;
    pot.Setup(3);
    pot.StartAnte(1, 0);
    pot.Ante();
    pot.Ante();
    pot.Ante();
    pot.OpenRound(0, 3);
    EXPECT_EQ(pot.Bet(349), 1);   // seat 0 bets: the highest stamp
    EXPECT_EQ(pot.Call(), 2);
    EXPECT_EQ(pot.Fold(), RoundOver);
    ASSERT_EQ(pot.GetTotal(), 701);
    ASSERT_EQ(pot.NextLayer(), 1);
    EXPECT_EQ(pot.NextToShow(), 0);
    pot.SetShownValue(0, Value(hand_category::Straight, 9));
    EXPECT_EQ(pot.NextToShow(), 1);
    pot.SetShownValue(1, Value(hand_category::Straight, 9));
    EXPECT_EQ(pot.AwardPot(), Split);
    EXPECT_EQ(pot.GetWinnings(0), 351);
    EXPECT_EQ(pot.GetWinnings(1), 350);
    EXPECT_EQ(pot.NextSplitWinner(), 0);
    EXPECT_EQ(pot.NextSplitWinner(), 1);
    EXPECT_EQ(pot.NextSplitWinner(), -1);
    EXPECT_EQ(pot.NextLayer(), 0);
}

// Nobody bet or raised: the highest pot index shows first, then the others
// in pot order, wrapping.
TEST(Pot, ShowingOrderWithoutBets) {
    PokerPot pot;
    Antes(pot, {100, 100, 100});
    pot.OpenRound(1, 3);
    pot.Check();
    pot.Check();
    ASSERT_EQ(pot.Check(), RoundOver);
    ASSERT_EQ(pot.NextLayer(), 1);
    int order[3];
    for (int& seat : order) {
        seat = pot.NextToShow();
        pot.SetShownValue(seat, Value(hand_category::Pair, 2 + seat));
    }
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[1], 0);
    EXPECT_EQ(order[2], 1);
    EXPECT_EQ(pot.NextToShow(), -1);
    EXPECT_EQ(pot.AwardPot(), 2);
    EXPECT_EQ(pot.GetWinnings(2), 300);
}
