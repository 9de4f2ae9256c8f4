// The computer players' betting and drawing decisions.
#include <gtest/gtest.h>

#include <vector>

#include "PokerTestSupport.h"
#include "games/poker/PokerAI.h"

using namespace poker;
using pokertest::Dice;

namespace {

// A table of the given computer seats and the player, every seat of one
// style, the cards dealt by name.
class Computer : public ::testing::Test {
protected:
    void SetUp() override { Dice::Reset(); }
    void Seat(int players, int style) {
        table.CreateSeats();
        table.SeatPlayers(players);
        for (int s = 0; s < kSeats; ++s) {
            table.Seat(s).SetStyle(style);
            table.Seat(s).ClearCards();
        }
        int index = 0;
        for (int s = 0; s < kSeats; ++s)
            table.Seat(s).SetPotIndex(table.Seat(s).IsEmpty() ? -1 : index++);
        table.Pot().Setup(index);
    }
    void Give(int seat, const char* cards) {
        PokerHand h = pokertest::Hand(cards);
        for (int i = h.Count() - 1; i >= 0; --i)
            table.Seat(seat).AddCardToFront(h.At(i).GetCode());
    }
    void Neutral(int seat) {
        BetDecisionState& s = ai.State(seat);
        s.winFactor = 1.0;
        for (double& f : s.opponentFactor)
            f = 1.0;
    }
    PokerTable table{1, Dice::Below};
    PokerAI ai{table};
};

}  // namespace

// Style 1, two players, a pair of jacks before the draw, the opponent
// having bet once: D = 1.30 and the estimate 1 - 0.19 x 1.30 = 0.753.
TEST_F(Computer, WorkedBettingDecision) {
    Seat(2, 1);
    Give(0, "JS JH 7D 4C 2S");
    Give(5, "3S 3H 8D 9C KS");
    PokerPot& pot = table.Pot();
    pot.StartAnte(200, 0);
    pot.Ante();
    pot.Ante();
    pot.OpenRound(1, kRaiseCap);
    ASSERT_EQ(pot.Bet(100), 0);   // the player bets 100: the pot holds 500
    table.SetCurrentSeat(0);

    std::vector<int> draws = {10, 10, 10, 10};   // the win factor 1.00
    for (int i = 0; i < 24; ++i)
        draws.push_back(25);                      // every opponent factor 1.00
    draws.insert(draws.end(), {0, 0, 0});        // the bluff allowance 0
    draws.insert(draws.end(), {0, 2, 2, 2, 2});  // the call noise: U = 0
    draws.insert(draws.end(), {0, 7, 7});        // the fair share F = 0.5
    draws.insert(draws.end(), {10, 99, 99, 1});  // the medium bet's chance comes up; a raise
    Dice::Reset(draws);
    EXPECT_EQ(ai.ChooseBetHigh(1, 2, 2), RAISE);
    const BetDecisionState& s = ai.State(0);
    EXPECT_NEAR(s.winEstimate, 0.753, 1e-9);
    EXPECT_EQ(s.handClass, 14);
    EXPECT_EQ(s.plan, bet_plan::BetMedium);
    EXPECT_EQ(table.Seat(0).GetBetSizeClass(), 2);
    EXPECT_EQ(ai.AdjustedBetChance(1, 2, 2), 50);
    EXPECT_TRUE(Dice::Queue().empty());
    // Later decisions: the fold margin 1 + U/20 lies between 0.6 and 1.4
    // while W / (C / P) is 3.765, so the seat never folds here.
    for (int high : {0, 4})
        for (int low : {0, 4}) {
            ai.State(0).plan = bet_plan::Weigh;
            Dice::Reset({0, high, high, low, low});
            EXPECT_NE(ai.ChooseBetHigh(1, 2, 2), FOLD) << high << " " << low;
            EXPECT_NEAR(ai.State(0).winEstimate, 0.753, 1e-9);
        }
}

TEST_F(Computer, EstimateWithoutOpponentsAndWhenSuspicious) {
    Seat(3, 1);
    Give(0, "JS JH 7D 4C 2S");
    table.SetCurrentSeat(0);
    ai.BeginDecision();
    Neutral(0);
    ai.State(0).handClass = 14;
    table.Seat(1).SetHandStatus(ALL_IN);
    table.Seat(5).SetHandStatus(ALL_IN);
    ai.State(0).winFactor = 1.4;
    EXPECT_DOUBLE_EQ(ai.EstimateWinChance(1, 3), 1.4);   // nobody to beat; not clamped
    ai.State(0).playingDraw = 1;
    EXPECT_NEAR(ai.EstimateWinChance(1, 3), 0.81 * 1.4, 1e-12);
    ai.State(0).playingDraw = 0;
    ai.State(0).winFactor = 1.0;
    // An opponent judged to take many pots uncontested counts by the class alone.
    table.Seat(1).SetHandStatus(ACTIVE);
    table.Seat(0).Counts().SetCell(1, 3, 10, 9, 0);
    EXPECT_NEAR(ai.EstimateWinChance(1, 3), 0.81, 1e-12);
    // A danger that makes p negative gives 0.
    table.Seat(0).Counts().Clear(1);
    PokerPot& pot = table.Pot();
    pot.StartAnte(100, 0);
    pot.Ante();
    pot.Ante();
    pot.Ante();
    pot.OpenRound(1, 100);
    for (int i = 0; i < 60; ++i)
        pot.Raise(50);   // twenty raises by each seat
    table.SetCurrentSeat(0);
    EXPECT_EQ(ai.EstimateWinChance(1, 3), 0.0);
}

TEST_F(Computer, MonsterAndStrongHands) {
    Seat(3, 1);
    Give(0, "TH JH QH KH AH");
    PokerPot& pot = table.Pot();
    pot.StartAnte(100, 1);
    pot.Ante();
    pot.Ante();
    pot.Ante();
    pot.OpenRound(1, kRaiseCap);
    pot.Check();   // seat 1 checked, the player (index 2) has not
    table.SetCurrentSeat(5);
    pot.Check();
    table.SetCurrentSeat(0);
    // Both others checked: it bets.
    EXPECT_EQ(ai.ChooseBetHigh(1, 3, 3), BET);
    EXPECT_EQ(ai.State(0).plan, bet_plan::Monster);
    EXPECT_EQ(table.Seat(0).GetBetSizeClass(), 3);

    Seat(3, 1);
    Give(0, "TH JH QH KH AH");
    PokerPot& fresh = table.Pot();
    fresh.StartAnte(100, 0);
    fresh.Ante();
    fresh.Ante();
    fresh.Ante();
    fresh.OpenRound(0, kRaiseCap);
    table.SetCurrentSeat(0);
    ai.State(0).round = 0;
    // Nobody has checked yet: a check one time in eight.
    std::vector<int> draws(4 + 24 + 3, 0);
    draws.push_back(0);
    Dice::Reset(draws);
    EXPECT_EQ(ai.ChooseBetHigh(1, 3, 3), CHECK);
    ai.State(0).round = 0;
    draws.back() = 5;
    Dice::Reset(draws);
    EXPECT_EQ(ai.ChooseBetHigh(1, 3, 3), BET);
}

TEST_F(Computer, AdjustedBetChances) {
    Seat(4, 2);   // style 2: a small-bet chance of 30
    PokerPot& pot = table.Pot();
    pot.StartAnte(100, 0);
    for (int i = 0; i < 4; ++i)
        pot.Ante();
    pot.OpenRound(0, kRaiseCap);
    table.SetCurrentSeat(0);
    ai.BeginDecision();
    EXPECT_EQ(ai.AdjustedBetChance(0, 1, 4), 65);   // after the draw, free to check
    pot.Bet(50);
    pot.Raise(50);
    pot.Call();
    pot.Call();
    ASSERT_EQ(pot.GetCurrentIndex(), 0);
    EXPECT_EQ(ai.AdjustedBetChance(0, 1, 4), 10);   // j = 3 after the draw
    EXPECT_EQ(ai.AdjustedBetChance(1, 1, 4), 15);   // j = 3 before it
}

TEST_F(Computer, DrawPlans) {
    Seat(2, 1);
    table.SetCurrentSeat(0);
    ai.BeginDecision();
    BetDecisionState& s = ai.State(0);
    s.bluffedDraw = s.drewOne = 1;
    s.playingDraw = 1;
    Dice::Reset();
    EXPECT_EQ(ai.ChooseDrawPlan(pokertest::Hand("2H 3H 4H 9H 9S")), draw_plan::Normal);
    EXPECT_TRUE(Dice::Bounds().empty());
    EXPECT_EQ(s.bluffedDraw, 0);
    EXPECT_EQ(s.drewOne, 0);
    s.playingDraw = 0;
    table.Seat(0).SetHandStatus(ALL_IN);
    EXPECT_EQ(ai.ChooseDrawPlan(pokertest::Hand("9H 9S 4D 7C KS")), draw_plan::Normal);
    table.Seat(0).SetHandStatus(ACTIVE);
    struct Case {
        const char* cards;
        std::vector<int> draws;
        DrawPlan plan;
        int bluffed, one;
    } cases[] = {
        {"9H 9S 9D 9C KS", {0}, draw_plan::StandPat, 0, 0},
        {"9H 9S 9D 9C KS", {1}, draw_plan::Normal, 0, 0},
        {"9H 9S 9D 4C KS", {2}, draw_plan::DrawTwo, 0, 0},    // below drawTwoChance 3 of 20
        {"9H 9S 9D 4C KS", {3}, draw_plan::Normal, 0, 0},
        {"9H 9S 4D 4C KS", {59, 59}, draw_plan::StandPat, 1, 0},
        {"9H 9S 4D 4C KS", {59, 60}, draw_plan::Normal, 0, 0},
        {"9H 9S 4D 7C KS", {2}, draw_plan::DrawTwo, 0, 0},    // 3 of 80
        {"9H 9S 4D 7C KS", {3, 0, 0}, draw_plan::DrawOne, 0, 1},
        {"9H 9S 4D 7C KS", {3, 60, 0, 0, 0}, draw_plan::StandPat, 1, 0},
        {"2H 5S 7D 9C KS", {3, 60, 60}, draw_plan::Normal, 0, 0},
        {"2H 3S 4D 5C 6S", {}, draw_plan::Normal, 0, 0},
    };
    for (const Case& c : cases) {
        Dice::Reset(c.draws);
        EXPECT_EQ(ai.ChooseDrawPlan(pokertest::Hand(c.cards)), c.plan) << c.cards;
        EXPECT_EQ(s.bluffedDraw, c.bluffed) << c.cards;
        EXPECT_EQ(s.drewOne, c.one) << c.cards;
    }
}

// A pair of deuces among four hearts: the flush draw's chance beats the
// pair's estimate, so the seat keeps the four hearts and draws one.
TEST_F(Computer, DrawingToAFlushInPlaceOfAPair) {
    Seat(5, 3);   // style 3: 211 for the flush draw
    Give(0, "2H 2S 5H 9H KH");
    PokerPot& pot = table.Pot();
    pot.StartAnte(100, 0);
    for (int i = 0; i < 5; ++i)
        pot.Ante();
    table.SetCurrentSeat(0);
    ai.State(0).round = 1;
    Neutral(0);
    int32_t marks[5];
    Dice::Reset();
    ai.ChooseDiscardsHigh(marks, 5);
    EXPECT_EQ(ai.State(0).handClass, 29);
    EXPECT_EQ(ai.State(0).playingDraw, 1);
    int expected[5] = {0, 1, 0, 0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(marks[i], expected[i]) << i;
    EXPECT_EQ(ai.State(0).bluffedDraw, 0);
    EXPECT_EQ(ai.State(0).drewOne, 0);
}
