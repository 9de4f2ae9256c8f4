// The computer player's discards and pegging choices, and whole games in the
// state alone.
#include <set>

#include "CribbageTestSupport.h"
#include "games/cribbage/CribbageAI.h"
#include "games/cribbage/CribbagePlayout.h"
#include "platform/Random.h"

using namespace crib_test;

namespace {

// A state with the six named cards in seat 0's hand in the given order.
CribState SixCards(std::initializer_list<const char*> names, bool dealer) {
    CribState s;
    std::vector<std::pair<int, uint8_t>> at;
    int i = 0;
    for (const char* n : names)
        at.push_back({51 - i++, C(n)});
    PlaceCards(s, at);
    s.restoring = 1;
    for (int k = 0; k < 6; ++k)
        s.InsertInHand(0, 51 - k);
    s.restoring = 0;
    s.seats[0].dealer = dealer ? 1 : 0;
    s.seats[1].dealer = dealer ? 0 : 1;
    return s;
}

}  // namespace

TEST(CribbageComputer, BeginnerValuesThreeFivesAndAJack) {
    // Keeping 5, 5, 5, J and laying away 2 and 3: three five-and-jack
    // fifteens and the three fives make 8, the pairs count nothing, the
    // deuce and three make no crib points without a starter.
    for (bool dealer : {true, false}) {
        CribState s = SixCards({"5S", "5C", "5D", "JH", "2S", "3C"}, dealer);
        EXPECT_EQ(DiscardValue(s, 0, 4, 5, 0), 8) << dealer;
    }
}

TEST(CribbageComputer, TheFlushCountsOnlyForTheFourOfTheSuit) {
    CribState s = SixCards({"2H", "4H", "8H", "10H", "KS", "QC"}, true);
    // Keeping the four hearts gives the flush; any other keep does not.
    EXPECT_EQ(DiscardValue(s, 0, 4, 5, 0), 4);
    EXPECT_EQ(DiscardValue(s, 0, 3, 5, 0), 0);
    EXPECT_EQ(DiscardValue(s, 0, 0, 1, 0), 0);
}

TEST(CribbageComputer, LowCardsAreWorthMoreToTheAdvancedPlayer) {
    CribState s = SixCards({"AS", "AC", "AD", "9H", "KS", "QC"}, false);
    int intermediate = DiscardValue(s, 0, 4, 5, 1);
    int advanced = DiscardValue(s, 0, 4, 5, 2);
    EXPECT_EQ(advanced - intermediate, 2 * 17);
    CribState t = SixCards({"2S", "3C", "4D", "9H", "KS", "QC"}, false);
    EXPECT_EQ(DiscardValue(t, 0, 4, 5, 2) - DiscardValue(t, 0, 4, 5, 1), 16 + 15 + 14);
}

TEST(CribbageComputer, DiscardsAreTwoDifferentPositions) {
    Random deck;
    deck.Seed(77);
    for (int round = 0; round < 200; ++round) {
        CribState s = Dealt(&deck);
        for (int seat = 0; seat < 2; ++seat) {
            DiscardChoice c = ChooseCribCards(s, seat, round % 3);
            EXPECT_NE(c.first, c.second);
            EXPECT_GT(c.first, c.second);
            EXPECT_GE(c.second, 0);
            EXPECT_LT(c.first, 6);
            EXPECT_EQ(s.seats[seat].discard[0], c.first);
            EXPECT_EQ(s.seats[seat].discardRank[1], CardRank(s.HandCode(seat, c.second)));
        }
    }
}

TEST(CribbageComputer, TiesKeepTheEarlierPair) {
    // Six cards that score nothing together: every split is worth 0 to a
    // beginner, so the first pair (0, 1) is laid away.
    CribState s = SixCards({"2S", "4C", "6D", "8H", "QS", "KC"}, false);
    DiscardChoice c = ChooseCribCards(s, 0, 0);
    EXPECT_EQ(c.first, 1);
    EXPECT_EQ(c.second, 0);
}

TEST(CribbageComputer, PeggingWithOneOrNoPlayableCard) {
    Random random;
    CribState s = Pegging({"KS", "QS", "JS", "AC"}, {"KC", "QC", "JC", "2C"}, "5D");
    s.current = 1;
    s.pile.count = 29;
    // Only the deuce fits.
    EXPECT_EQ(s.HandCode(1, ChoosePegCard(s, 1, random)), C("2C"));
    s.pile.count = 30;
    EXPECT_EQ(ChoosePegCard(s, 1, random), -1);
}

TEST(CribbageComputer, ScoringCardsOfOneRankPlayTheFirst) {
    Random random;
    // After a four, either four makes a pair and nothing else scores: the
    // first four is played.
    CribState s = Pegging({"4S", "KD", "9S", "2D"}, {"4C", "4H", "9C", "KC"}, "AD");
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 0, "4S")));
    s.SwitchTurn();
    EXPECT_EQ(ChoosePegCard(s, 2, random), IndexOf(s, 1, "4C"));
}

TEST(CribbageComputer, PairsTheLastCardWhenTheOpponentIsOut) {
    Random random;
    // The opponent said Go at 10; the seat holds two fours and a five (15
    // and a run for 5 with the five, a pair for 2 with a four): with the
    // best below 6 it pairs the four, keeping the other for a pair royal.
    CribState s = Pegging({"6S", "4D", "KS", "KD"}, {"4C", "4H", "5H", "QC"}, "AD");
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 0, "6S")));
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 0, "4D")));
    s.seats[0].goFlag = 1;
    s.current = 1;
    int choice = ChoosePegCard(s, 2, random);
    ASSERT_GE(choice, 0);
    EXPECT_EQ(CardRank(s.HandCode(1, choice)), 4);
}

TEST(CribbageComputer, TheHandListsTheUnplayedCardsFirst) {
    Random random;
    CribState s = Pegging({"AS", "2D", "3S", "4D"}, {"AC", "8C", "9H", "KC"}, "QD");
    s.current = 1;
    ASSERT_TRUE(s.PlayCard(IndexOf(s, 1, "AC")));
    s.current = 1;
    ChoosePegCard(s, 1, random);
    std::vector<uint8_t> order;
    for (int i = 0; i < 4; ++i)
        order.push_back(s.HandCode(1, i));
    EXPECT_EQ(order, Cards({"8C", "9H", "KC", "AC"}));
}

TEST(CribbageComputer, WholeGamesEndAtTheGameHole) {
    Random deck, choices;
    deck.Seed(5);
    choices.Seed(6);
    for (int game = 0; game < 20; ++game) {
        CribState s;
        s.options.sevenGameMatch = game % 2;
        const int skills[2] = {game % 3, 2};
        PlayoutResult r = PlayoutGame(s, skills, deck, choices);
        ASSERT_GE(r.winner, 0);
        EXPECT_EQ(r.scores[r.winner], 121);
        EXPECT_LT(r.scores[1 - r.winner], 121);
        EXPECT_EQ(r.skunk, SkunkLevel(r.scores[0], r.scores[1]));
        EXPECT_GE(s.seats[r.winner].gameWins, 1);
        EXPECT_GT(r.hands, 3);
        // The peg that moved last shows the score.
        const SeatState& w = s.seats[r.winner];
        EXPECT_EQ(w.pegHole[1 - w.frontPeg], 121);
    }
}

TEST(CribbageComputer, AdvancedBeatsBeginner) {
    Random deck, choices;
    deck.Seed(1234);
    choices.Seed(4321);
    int advancedWins = 0;
    const int games = 300;
    for (int game = 0; game < games; ++game) {
        CribState s;
        const int skills[2] = {game % 2 ? 2 : 0, game % 2 ? 0 : 2};
        PlayoutResult r = PlayoutGame(s, skills, deck, choices);
        if (r.winner >= 0 && skills[r.winner] == 2)
            ++advancedWins;
    }
    EXPECT_GT(advancedWins, games / 2);
}
