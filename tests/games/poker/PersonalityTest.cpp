// The ten styles' tables, the bet amounts they choose and the counts a
// seat keeps of its opponents.
#include <gtest/gtest.h>

#include "PokerTestSupport.h"
#include "games/poker/OpponentCounts.h"
#include "games/poker/PokerTable.h"

using namespace poker;
using pokertest::Dice;

namespace {

int Sum(const BettingTable& t) {
    // Brace initialization refuses narrowing, so a field made wider than int16_t stops the build
    // here. The winChance array is left out because the test adds it up separately.
    const int16_t fields[] = {t.looseness,        t.uncontestedPrior,   t.suspicionThreshold, t.priorWeight,
                              t.earlierRaiseWeight, t.earlierCallWeight, t.raiseWeight,       t.callWeight,
                              t.stoodPatWeight,   t.drewOneWeight,      t.drewTwoWeight,      t.drewThreeWeight,
                              t.keepCallingChance, t.largeBetMargin,    t.mediumBetMargin,    t.smallBetMargin,
                              t.marginSpread,     t.callNoise,          t.largeBetChance,     t.mediumBetChance,
                              t.smallBetChance,   t.stepDownChance,     t.replanChance,       t.checkBluffBonus,
                              t.raiseBluffPenalty, t.bluffiness,        t.drawTwoChance};
    int sum = 0;
    for (int16_t f : fields)
        sum += f;
    return sum;
}

}  // namespace

// The sums of each style's columns as the tables print them.
TEST(Styles, TableSums) {
    // All three arrays are indexed by style - 1. A sum catches a single changed entry, but two
    // changes in one table that cancel out pass unnoticed.
    const int betSizes[kStyleCount] = {245, 255, 215, 210, 260, 254, 245, 245, 245, 240};
    const int fields[kStyleCount] = {1141, 1499, 922, 1101, 1265, 1601, 1121, 1152, 1100, 1045};
    const int wins[kStyleCount] = {21393, 21088, 21453, 21303, 21268, 21098, 21013, 21438, 21463, 21423};
    for (int style = 1; style <= kStyleCount; ++style) {
        BetSizeTable sizes;
        BettingTable betting;
        FillBetSizeTable(style, &sizes);
        FillBettingTable(style, &betting);
        int sizeSum = 0, winSum = 0;
        for (int16_t v : sizes.values)
            sizeSum += v;
        for (int16_t v : betting.winChance)
            winSum += v;
        EXPECT_EQ(sizeSum, betSizes[style - 1]) << style;
        EXPECT_EQ(Sum(betting), fields[style - 1]) << style;
        EXPECT_EQ(winSum, wins[style - 1]) << style;
        // What the four kinds leave over goes to the maximum bet, so a column may not use up the
        // whole range. Style 1, class 1 adds up to 90, and a first draw of 90 bets the maximum.
        for (int k = 1; k <= 3; ++k) {
            int chances = 0;
            for (int kind = 1; kind <= 4; ++kind)
                chances += sizes.Chance(kind, k);
            EXPECT_LE(chances, 95) << style << " class " << k;
        }
        EXPECT_EQ(betting.winChance[27], 1000);
        EXPECT_EQ(betting.winChance[28], 1000);
    }
}

TEST(Styles, NotedOddities) {
    BetSizeTable one, seven;
    FillBetSizeTable(1, &one);
    FillBetSizeTable(7, &seven);
    // Equal sums would not prove this, since other styles also add up to 245, so the twelve values
    // are compared one by one.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(one.values[i], seven.values[i]);
    BettingTable six;
    FillBettingTable(6, &six);
    // Entry 18 lies below entry 17, so code that reads winChance must not rely on the values
    // rising.
    EXPECT_EQ(six.winChance[18], 905);
    EXPECT_EQ(six.winChance[17], 907);
    EXPECT_EQ(six.looseness, 0);
    BetSizeTable five;
    FillBetSizeTable(5, &five);
    EXPECT_EQ(five.Chance(1, 1), 5);
    EXPECT_EQ(five.Chance(4, 1), 25);
    PokerSeat seat;
    seat.SetStyle(1);
    // An index of 7 reads the same chance as index 3.
    EXPECT_EQ(seat.GetBetChance(7), seat.GetBetChance(3));
    EXPECT_EQ(seat.GetBetMargin(0), 40);
    EXPECT_DOUBLE_EQ(seat.GetRaiseWeight(), 0.30);
    EXPECT_EQ(seat.GetWinChance(14), 810);
}

TEST(Styles, DrawnOncePerSeat) {
    // The scripted 9 gives style 10, so the draw is zero-based while styles count from 1. The
    // bounds show that exactly one number below 10 was asked for.
    Dice::Reset({9});
    PokerSeat seat;
    seat.ChoosePersonality(Dice::Below);
    EXPECT_EQ(Dice::Bounds(), std::vector<int>{10});
    EXPECT_EQ(seat.GetBettingTable().bluffiness, 80);   // style 10
}

TEST(BetAmounts, ByKindAndClass) {
    PokerSeat seat;
    seat.SetStyle(1);   // class 1: 2, 28, 40, 20
    seat.SetBetSizeClass(4);
    // Dice keeps its state in statics shared by all tests. Without this reset, bounds noted
    // earlier would spoil the check that class 4 bets the maximum without drawing.
    Dice::Reset();
    EXPECT_EQ(seat.ChooseBetAmount(50, 500, Dice::Below), 500);
    EXPECT_TRUE(Dice::Bounds().empty());
    seat.SetBetSizeClass(1);
    // The first draw picks the kind by running totals of the chances: 0-1 minimum, 2-29 small,
    // 30-69 double, 70-89 upper range, 90 and up maximum. Later draws set the amount in steps of
    // 50: {29, 3} gives 50 * (1 + 3) = 200 and {89, 5} gives 250 + 5 * 50 = 500.
    struct Case {
        std::vector<int> draws;
        int32_t amount;
    } cases[] = {
        {{0}, 50},                  // the minimum
        {{2, 0}, 50},               // a small multiple: 50..200
        {{29, 3}, 200},
        {{30, 0, 0}, 100},          // a double multiple: 100..400
        {{69, 3, 3}, 400},
        {{70, 0}, 250},             // the upper range: 250..500
        {{89, 5}, 500},
        {{90}, 500},                // the rest: the maximum
    };
    for (const Case& c : cases) {
        Dice::Reset(c.draws);
        EXPECT_EQ(seat.ChooseBetAmount(50, 500, Dice::Below), c.amount) << c.draws[0];
    }
    // A minimum above 40% of the maximum: the multiples are the minimum and twice it.
    Dice::Reset({2});
    // One scripted draw is enough, as Dice gives 0 once its queue is empty.
    EXPECT_EQ(seat.ChooseBetAmount(500, 1000, Dice::Below), 500);
    Dice::Reset({30});
    EXPECT_EQ(seat.ChooseBetAmount(500, 1000, Dice::Below), 1000);
}

TEST(OpponentCounts, ColumnsOfPlayersDealtIn) {
    OpponentCounts c;
    // A hand also counts for neighbouring numbers of players: 2 fills columns 2 and 3, and 8 fills
    // 7 and 8. The win with 5 players below reaches 4 to 6 but not 7.
    c.NoteDealt(3, 2);
    EXPECT_EQ(c.HandsDealt(3, 2), 1);
    EXPECT_EQ(c.HandsDealt(3, 3), 1);
    c.NoteDealt(3, 8);
    EXPECT_EQ(c.HandsDealt(3, 7), 1);
    EXPECT_EQ(c.HandsDealt(3, 8), 1);
    c.NoteUncontestedWin(4, 5);
    EXPECT_EQ(c.UncontestedWins(4, 4), 1);
    EXPECT_EQ(c.UncontestedWins(4, 5), 1);
    EXPECT_EQ(c.UncontestedWins(4, 6), 1);
    EXPECT_EQ(c.UncontestedWins(4, 7), 0);
    c.Clear(3);
    EXPECT_EQ(c.HandsDealt(3, 8), 0);
}

TEST(OpponentCounts, EstimateAgingAndCap) {
    OpponentCounts c;
    // With no hands noted the estimate is the prior alone. After 10 wins in 50 hands the prior
    // weighs as much as 25 hands: (10 + 25 * 0.075) / (50 + 25) = 0.158333.
    EXPECT_DOUBLE_EQ(c.EstimateUncontestedRate(2, 4, 30, 25), 0.075);
    c.SetCell(2, 4, 50, 10, 0);
    EXPECT_NEAR(c.EstimateUncontestedRate(2, 4, 30, 25), 0.158333, 1e-6);
    // Noting this showdown ages column 5: 125 and 13 are halved, rounding down, to 62 and 6, and
    // the showdowns come to 40 with the new one included. Column 6 gets the same showdown but only
    // counts up, from 3 to 4, so aging is decided for each cell.
    c.SetCell(1, 5, 125, 13, 79);
    c.SetCell(1, 6, 10, 2, 3);
    c.NoteShowdown(1, 5);
    EXPECT_EQ(c.HandsDealt(1, 5), 62);
    EXPECT_EQ(c.UncontestedWins(1, 5), 6);
    EXPECT_EQ(c.ShowdownsSeen(1, 5), 40);
    EXPECT_EQ(c.HandsDealt(1, 6), 10);
    EXPECT_EQ(c.ShowdownsSeen(1, 6), 4);
    // The first note reaches 12287 and the second leaves it there: the count stops at the cap and
    // does not wrap or get halved.
    c.SetCell(0, 2, 12286, 0, 0);
    c.NoteDealt(0, 2);
    c.NoteDealt(0, 2);
    EXPECT_EQ(c.HandsDealt(0, 2), 12287);
}
