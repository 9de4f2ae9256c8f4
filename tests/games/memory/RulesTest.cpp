// The rules of Memory Match on pair numbers: the grids, the score factors
// and the solo score, the peek and blackout rounds, the decks with and
// without wild cards, what a chosen card does, the turns and rounds of a
// head-to-head game and the settings applied during a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "MemoryTestSupport.h"
#include "games/memory/MemoryRules.h"

using namespace memory;
using namespace memorytest;

namespace {

class MemoryRulesTest : public ::testing::Test {
protected:
    void SetUp() override { Dice::Reset(); }
    MemoryRules r{7, Dice::Below};

    // A new game on a block, the deck laid out.
    void Start(const Block& b, int players, std::vector<int> draws) {
        Dice::Reset(draws);
        r.NewGame(b.bytes, players);
        r.LayOut();
    }
    std::map<int, int> Ranks() const {
        std::map<int, int> counts;
        for (int i = 0; i < r.DeckCount(); ++i)
            ++counts[r.Pair(i)];
        return counts;
    }
};

TEST(MemoryTables, GridsStartWhereTheirFirstCardLies) {
    struct {
        int grid, columns, rows, cards, x, y;
    } cases[] = {{0, 4, 4, 16, 180, 75}, {1, 6, 4, 24, 110, 75}, {2, 6, 6, 36, 110, 5}};
    for (auto c : cases) {
        GridShape g = Grid(c.grid);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(CardCount(c.grid), c.cards);
        EXPECT_EQ(g.x, c.x);
        EXPECT_EQ(g.y, c.y);
    }
    // Stored grids other than 0 and 2 are 6 x 4; targets other than 1 and 2 are 20.
    for (int stored : {1, 3, -1, 99})
        EXPECT_EQ(MapGrid(stored), 1);
    EXPECT_EQ(MapGrid(0), 0);
    EXPECT_EQ(MapGrid(2), 2);
    EXPECT_EQ(PairsToWin(0), 20);
    EXPECT_EQ(PairsToWin(1), 40);
    EXPECT_EQ(PairsToWin(2), 60);
    EXPECT_EQ(PairsToWin(7), 20);
}

TEST(MemoryTables, SoloScoreIsMatchesLessMissesPlusTriplets) {
    // 6 x 4, Medium: 12 pairs, 9 misses, 2 triplets: 120 - 45 + 30.
    EXPECT_EQ(SoloScore(1, 1, 12, 9, 2), 105);
    EXPECT_EQ(SoloScore(1, 3, 12, 9, 2), 147);
    // 6 x 6, Brain strain: 360 - 100 + 90.
    EXPECT_EQ(ScoreFactor(2, 3), 20);
    EXPECT_EQ(SoloScore(2, 3, 18, 10, 3), 350);
    // Every factor of the table.
    const int factors[3][4] = {{2, 4, 6, 8}, {8, 10, 12, 14}, {14, 16, 18, 20}};
    for (int g = 0; g < 3; ++g)
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(ScoreFactor(g, d), factors[g][d]) << g << " " << d;
    // No triplets and more than twice as many misses as matches: below 0.
    EXPECT_LT(SoloScore(0, 0, 8, 17, 0), 0);
    EXPECT_EQ(SoloScore(0, 0, 8, 17, 0), 16 - 17);
}

TEST(MemoryTables, PeekTimesShrinkEveryThreeRounds) {
    const int expected[][2] = {{1, 300}, {2, 300}, {4, 240}, {5, 240}, {7, 180},
                               {8, 180}, {10, 120}, {11, 120}, {13, 60}, {40, 60}};
    for (auto e : expected)
        EXPECT_EQ(PeekTime(e[0]), e[1]) << "round " << e[0];
    for (int round = 1; round <= 15; ++round)
        EXPECT_EQ(IsBlackoutRound(round), round == 3 || round == 6 || round == 9 || round == 12 || round == 15);
}

TEST(MemoryTables, FacePicturesByDifficulty) {
    EXPECT_EQ(FacePicture(0), 2465);
    EXPECT_EQ(FacePicture(1), 2466);
    EXPECT_EQ(FacePicture(2), 2467);
    EXPECT_EQ(FacePicture(3), 2524);
    EXPECT_EQ(kBackPicture, 2464);
    EXPECT_EQ(BackCel(3), 6);
}

TEST_F(MemoryRulesTest, DecksWithAndWithoutWildCards) {
    // 4 x 4 with wild cards: ranks 1, 1 and 2 to 8 twice.
    Start(Block(0, 1), 1, {kWild, 1});
    ASSERT_EQ(r.DeckCount(), 16);
    std::map<int, int> counts = Ranks();
    EXPECT_EQ(counts[1], 2);
    for (int p = 2; p <= 8; ++p)
        EXPECT_EQ(counts[p], 2) << p;
    EXPECT_EQ(counts.size(), 8u);
    EXPECT_EQ(r.WildCel(), 19);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(r.FaceCel(i), r.IsWild(i) ? 19 : r.Pair(i) - 2);
    // Without: ranks 2 to 9 twice.
    Start(Block(0, 1), 1, {kNoWild});
    counts = Ranks();
    EXPECT_EQ(counts.count(1), 0u);
    for (int p = 2; p <= 9; ++p)
        EXPECT_EQ(counts[p], 2) << p;
    // 6 x 6 without: 18 pairs with face cels 0 to 17.
    Start(Block(2, 3), 1, {kNoWild});
    ASSERT_EQ(r.DeckCount(), 36);
    std::vector<int> cels;
    for (int i = 0; i < 36; ++i)
        cels.push_back(r.FaceCel(i));
    std::sort(cels.begin(), cels.end());
    for (int c = 0; c < 18; ++c) {
        EXPECT_EQ(cels[static_cast<size_t>(2 * c)], c);
        EXPECT_EQ(cels[static_cast<size_t>(2 * c + 1)], c);
    }
}

TEST_F(MemoryRulesTest, WildCardsComeFourTimesInTen) {
    for (int draw = 0; draw < 10; ++draw) {
        Dice::Reset({draw});
        EXPECT_EQ(r.DrawWildCard(), draw + 1 < 5) << draw;
    }
}

TEST_F(MemoryRulesTest, TheDealFillsTheGridFromTheTopOfTheDeck) {
    Start(Block(1, 1), 1, {kNoWild});
    EXPECT_EQ(r.LayoutCount(), 24);
    // The top card (the last of the deck) lies top left; rows of six, 70 apart.
    int x = 0, y = 0;
    r.PlaceXY(23, &x, &y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 75);
    r.PlaceXY(23 - 7, &x, &y);
    EXPECT_EQ(x, 180);
    EXPECT_EQ(y, 145);
    r.PlaceXY(0, &x, &y);
    EXPECT_EQ(x, 110 + 5 * 70);
    EXPECT_EQ(y, 75 + 3 * 70);
    EXPECT_EQ(r.LayoutAt(0), 23);
}

TEST_F(MemoryRulesTest, FindTwinAndTheWildCardsTwin) {
    Start(Block(0, 1), 1, {kWild});
    int wild = CardOf(r, kWildPair);
    int other = r.FindTwin(wild);
    EXPECT_NE(other, wild);
    EXPECT_TRUE(r.IsWild(other));
    int plain = CardOf(r, 5);
    EXPECT_EQ(r.Pair(r.FindTwin(plain)), 5);
    EXPECT_EQ(r.FindTwin(-1), kNoCard);
}

TEST_F(MemoryRulesTest, AWildCardTakesTheOtherCardsTwinAlong) {
    Start(Block(0, 1), 1, {kWild});
    int wild = CardOf(r, kWildPair), plain = CardOf(r, 4);
    ChoiceResult first = r.Choose(wild);
    EXPECT_EQ(first.what, Choice::kFirst);
    EXPECT_TRUE(first.wildSound);
    EXPECT_TRUE(first.timerStarts);
    ChoiceResult second = r.Choose(plain);
    EXPECT_EQ(second.what, Choice::kMatch);
    EXPECT_EQ(second.partner, r.FindTwin(plain));
    EXPECT_TRUE(r.Locked());
    r.RemoveChosen();
    r.ClearChosen();
    // Three cards gone, one match.
    EXPECT_EQ(r.LayoutCount(), 13);
    EXPECT_EQ(r.Matches(0), 1);
    // The ordinary card first and the wild card second: the sound then.
    r.SetLocked(false);
    int plain2 = CardOf(r, 6), wild2 = CardOf(r, kWildPair);
    EXPECT_FALSE(r.Choose(plain2).wildSound);
    ChoiceResult late = r.Choose(wild2);
    EXPECT_TRUE(late.wildSound);
    EXPECT_EQ(late.partner, r.FindTwin(plain2));
}

TEST_F(MemoryRulesTest, BothWildCardsAreAPlainMatch) {
    Start(Block(0, 1), 1, {kWild});
    int wild = CardOf(r, kWildPair);
    EXPECT_EQ(Turn(r, wild, r.FindTwin(wild)), Choice::kMatch);
    EXPECT_EQ(r.LayoutCount(), 14);
    EXPECT_EQ(r.Matches(0), 1);
}

TEST_F(MemoryRulesTest, TheLoneWildCardLeavesWithoutAScore) {
    Start(Block(0, 1), 1, {kWild});
    // The first wild card takes pair 2 along; then every other pair.
    int wild = CardOf(r, kWildPair);
    Turn(r, wild, CardOf(r, 2));
    while (r.LayoutCount() > 1)
        Match(r);
    EXPECT_EQ(r.Matches(0), 7);
    EXPECT_FALSE(r.IsGameWon());
    int last = r.LayoutAt(0);
    ASSERT_TRUE(r.IsWild(last));
    ChoiceResult alone = r.Choose(last);
    EXPECT_EQ(alone.what, Choice::kLastCard);
    r.RemoveChosen();
    EXPECT_EQ(r.Matches(0), 7);
    EXPECT_TRUE(r.IsGameWon());
}

TEST_F(MemoryRulesTest, TripletsAreThreeMatchesWithoutAMiss) {
    Start(Block(2, 1), 1, {kNoWild});
    Match(r);
    Match(r);
    EXPECT_EQ(r.Streak(), 2);
    Miss(r);
    EXPECT_EQ(r.Streak(), 0);
    EXPECT_EQ(r.Triplets(), 0);
    // Six in a row: two triplets, the second lit by the sixth match.
    std::vector<bool> lit;
    for (int i = 0; i < 6; ++i) {
        int a = -1;
        for (int k = 0; k < r.DeckCount() && a < 0; ++k)
            if (r.OnBoard(k))
                a = k;
        r.Choose(a);
        lit.push_back(r.Choose(CardOf(r, r.Pair(a), a)).tripletLit);
        r.RemoveChosen();
        r.ClearChosen();
        r.SetLocked(false);
    }
    EXPECT_EQ(lit, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(r.Triplets(), 2);
    EXPECT_EQ(r.Matches(0), 8);
    EXPECT_EQ(r.Misses(), 1);
}

TEST_F(MemoryRulesTest, ClicksWhileLockedOrOnTheSameCardDoNothing) {
    Start(Block(0, 1), 1, {kNoWild});
    int a, b;
    TwoDifferent(r, &a, &b);
    r.Choose(a);
    EXPECT_EQ(r.Choose(a).what, Choice::kIgnored);
    EXPECT_EQ(r.Choose(b).what, Choice::kMiss);
    int c = CardOf(r, r.Pair(a), a);
    EXPECT_EQ(r.Choose(c).what, Choice::kIgnored);
    EXPECT_EQ(r.Misses(), 1);
    // After the miss both can be chosen again.
    r.RestoreChosen();
    r.ClearChosen();
    r.SetLocked(false);
    EXPECT_TRUE(r.Selectable(a));
    EXPECT_TRUE(r.Selectable(b));
}

TEST_F(MemoryRulesTest, HeadToHeadTurnsPassOnAMissOnly) {
    // The first seat drawn: seat 1.
    Start(Block(0, 1), 2, {kNoWild, 1});
    EXPECT_EQ(r.Players(), 2);
    EXPECT_EQ(r.Current(), 1);
    EXPECT_EQ(r.FirstPlayer(), 1);
    Match(r);
    EXPECT_EQ(r.Current(), 1);
    EXPECT_EQ(r.Matches(1), 1);
    Miss(r);
    EXPECT_EQ(r.Current(), 0);
    // No triplets head to head.
    for (int i = 0; i < 3; ++i)
        Match(r);
    EXPECT_EQ(r.Triplets(), 0);
}

TEST_F(MemoryRulesTest, SwitchTurnWaitsForTheFirstCard) {
    Start(Block(0, 1), 2, {kNoWild, 0});
    r.SwitchTurn();
    EXPECT_EQ(r.Current(), 0);
}

TEST_F(MemoryRulesTest, RoundsAlternateTheirFirstSeatAndShareTheFirstDraw) {
    Start(Block(0, 1, 1), 2, {kWild, 0, 1});
    EXPECT_EQ(r.FirstPlayer(), 1);
    EXPECT_TRUE(r.WildDraw());
    while (r.LayoutCount() > 0 && !r.IsGameWon())
        Match(r);
    EXPECT_TRUE(r.IsRoundOver());
    // The second deck uses the first draw (its wild cel drawn again); the
    // next draw comes after it.
    Dice::Reset({0, kNoWild});
    r.NewRound();
    EXPECT_EQ(r.Round(), 2);
    EXPECT_EQ(r.Current(), 0);
    EXPECT_EQ(r.FirstPlayer(), 0);
    EXPECT_EQ(Ranks()[1], 2);
    EXPECT_FALSE(r.WildDraw());
    EXPECT_TRUE(r.Locked());
    EXPECT_EQ(r.LayoutCount(), 0);
}

TEST_F(MemoryRulesTest, TheTargetEndsTheGameInTheMiddleOfARound) {
    Start(Block(0, 1, 0, 0), 2, {kNoWild, 0});
    Dice::Reset(std::vector<int>(20, kNoWild));
    int rounds = 1;
    while (!r.IsGameWon()) {
        if (r.IsRoundOver()) {
            r.NewRound();
            r.LayOut();
            r.SetLocked(false);
            ++rounds;
        }
        Match(r);
    }
    // Eight pairs a round, every round to the seat that begins it: 8, 8,
    // 16, 16, then 20 half-way through the fifth round.
    EXPECT_EQ(r.Matches(0), 20);
    EXPECT_EQ(r.Matches(1), 16);
    EXPECT_EQ(rounds, 5);
    EXPECT_EQ(r.LayoutCount(), 8);
    EXPECT_FALSE(r.IsRoundOver());
}

TEST_F(MemoryRulesTest, SettingsDuringAGame) {
    Start(Block(0, 1), 1, {kNoWild});
    // Before the first card: a new grid starts a new game; a colour does not.
    EXPECT_TRUE(r.SettingsChanged(Block(2, 1).bytes));
    EXPECT_FALSE(r.SettingsChanged(Block(0, 1, 0, 0, 2).bytes));
    EXPECT_EQ(r.Colour(), 2);
    // A grid stored as 3 differs from the game's 0 as stored.
    EXPECT_TRUE(r.SettingsChanged(Block(3, 1).bytes));
    Match(r);
    // Under way: only the colour is taken.
    EXPECT_FALSE(r.SettingsChanged(Block(2, 3, 1, 2, 3).bytes));
    EXPECT_EQ(r.Colour(), 3);
    EXPECT_EQ(r.Grid(), 0);
    EXPECT_EQ(r.Difficulty(), 1);
    r.ReadSettings(Block(2, 3, 1, 2, 1).bytes, 2);
    EXPECT_EQ(r.Grid(), 0);
    EXPECT_EQ(r.Players(), 1);
    EXPECT_EQ(r.Colour(), 1);
}

TEST_F(MemoryRulesTest, AGridOutsideItsChoicesIsTheGridInPlayAtASettingsChange) {
    for (int stored : {5, 3, -1}) {
        Start(Block(stored, 1), 1, {kNoWild});
        ASSERT_EQ(r.Grid(), 1) << stored;
        // The same block with another colour, and the grid read as stored.
        EXPECT_FALSE(r.SettingsChanged(Block(stored, 1, 0, 0, 2).bytes)) << stored;
        EXPECT_EQ(r.Colour(), 2) << stored;
        EXPECT_FALSE(r.SettingsChanged(Block(1, 1, 0, 0, 3).bytes)) << stored;
        EXPECT_TRUE(r.SettingsChanged(Block(0, 1).bytes)) << stored;
    }
}

TEST_F(MemoryRulesTest, OutOfRangeDeckAndColourReadAsDefaults) {
    Start(Block(0, 9, 0, 0, -4), 1, {kNoWild});
    EXPECT_EQ(r.Difficulty(), 1);
    EXPECT_EQ(r.Colour(), 0);
}

// Values outside the Rules page's: a peek option other than 1 is off, a
// grid other than 0 and 2 is 6 x 4, pairs to win other than 1 and 2 are 20.
TEST_F(MemoryRulesTest, OtherOptionValuesReadAsTheGameDocumentsThem) {
    struct Case {
        int grid, peek, pairs;
        int readGrid, readPeek, target;
    } cases[] = {
        {0, 5, 1, 0, 0, 40}, {0, -1, 2, 0, 0, 60}, {0, 1, 2, 0, 1, 60}, {5, 0, 0, 1, 0, 20},
        {-1, 1, 7, 1, 1, 20}, {2, 0, -3, 2, 0, 20},
    };
    for (const Case& c : cases) {
        Start(Block(c.grid, 1, c.peek, c.pairs), 2, {kNoWild, 0});
        EXPECT_EQ(r.Grid(), c.readGrid) << c.grid << " " << c.peek << " " << c.pairs;
        EXPECT_EQ(r.Peek(), c.readPeek) << c.grid << " " << c.peek << " " << c.pairs;
        EXPECT_EQ(PairsToWin(r.PairsChoice()), c.target) << c.grid << " " << c.peek << " " << c.pairs;
        uint8_t saved[kSaveSize];
        r.Pack(saved, 0);
        EXPECT_TRUE(MemoryRules::Check(saved, kSaveSize)) << c.grid << " " << c.peek << " " << c.pairs;
    }
}

}  // namespace
