// The Euchre computer player: the strength table, the bid thresholds by
// skill, bids in both rounds (the turned-down jack, the stuck dealer, no
// lone hand near the target), the dealer's discard, legal plays through
// whole games, and the strongest skill against the weakest.
#include <gtest/gtest.h>

#include <cstdio>

#include "EuchreCards.h"
#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreMatch.h"
#include "platform/Random.h"

using namespace euchre;
using namespace euchre_test;

namespace {

constexpr int kSouth = 0, kWest = 1, kNorth = 2, kEast = 3;

TEST(EuchreAI, TheStrengthTableRatesTrumpHoldings) {
    EuchreAI ai;
    ai.BuildStrengthTable();
    // The ace, king and queen alone; both bowers; both bowers and the
    // nine; five trumps without a bower; the left bower, ace and nine; the
    // two bowers and the ace.
    const int masks[] = {28, 96, 97, 31, 49, 112};
    const int strengths[] = {14, 20, 38, 50, 22, 38};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ai.Strength(masks[i]), strengths[i]) << masks[i];
    EXPECT_EQ(ai.Strength(0), 0);
    EXPECT_EQ(ai.Strength(127), 0);
}

// A first-round position: the dealer given, the card turned up, the seat
// to bid current, every seat of the skill given.
EuchreState Bidding(int dealer, int bidder, const char* up, int skill) {
    EuchreState s;
    s.newGame = 1;
    s.BeginHand();
    s.dealer = dealer;
    s.current = bidder;
    s.upCard = Card(s, up);
    for (EuchreSeat& seat : s.seats) {
        seat.computer = 1;
        seat.skill = static_cast<int8_t>(skill);
    }
    return s;
}

TEST(EuchreAI, TheBidThresholdsFollowTheSkill) {
    struct Case {
        int skill;
        bool partnerHuman;
        int behind;
        int order, alone;
    };
    const Case cases[] = {
        {0, false, 0, 28, 60}, {1, false, 0, 23, 50}, {2, true, 0, 20, 41},
        {2, false, 0, 20, 39}, {2, false, 4, 18, 38}, {1, false, 4, 23, 50},
    };
    for (const Case& c : cases) {
        EuchreState s = Bidding(kNorth, kEast, "9H", c.skill);
        s.seats[kWest].computer = c.partnerHuman ? 0 : 1;
        s.seats[kSouth].points = s.seats[kNorth].points = c.behind;
        EuchreAI ai;
        ai.BuildStrengthTable();
        int alone = 0;
        ai.ChooseBid(s, &alone);
        EXPECT_EQ(ai.OrderThreshold(), c.order) << c.skill;
        EXPECT_EQ(ai.AloneThreshold(), c.alone) << c.skill;
    }
    // A stuck dealer in the second round needs only 1.
    EuchreState s = Bidding(kEast, kEast, "9H", 1);
    s.round = 2;
    s.stickTheDealer = 1;
    EuchreAI ai;
    ai.BuildStrengthTable();
    int alone = 0;
    ai.ChooseBid(s, &alone);
    EXPECT_EQ(ai.OrderThreshold(), 1);
}

TEST(EuchreAI, AStrongHandOrdersUpAndGoesAloneUnlessTwoPointsWin) {
    EuchreState s = Bidding(kNorth, kEast, "9H", 1);
    Give(s, kEast, {"JH", "JD", "AH", "KH", "QH"});
    EuchreAI ai;
    ai.BuildStrengthTable();
    int alone = 0;
    EXPECT_EQ(ai.ChooseBid(s, &alone), kTakeItUp);
    EXPECT_EQ(alone, 1);
    // Both bowers, ace, king, queen (50), the nine turned by the dealer on
    // East's right (2 against).
    EXPECT_EQ(s.seats[kEast].bidStrength, 48);
    // Three of five points: two more win, so no lone hand.
    s.seats[kEast].points = s.seats[kWest].points = 3;
    EXPECT_EQ(ai.ChooseBid(s, &alone), kTakeItUp);
    EXPECT_EQ(alone, 0);
    // A weak hand passes, and a pass is never alone.
    Give(s, kEast, {"9C", "10C", "QD", "10S", "9S"});
    EXPECT_EQ(ai.ChooseBid(s, &alone), kPass);
    EXPECT_EQ(alone, 0);
}

TEST(EuchreAI, TheUpCardCountsForTheDealerAndAgainstTheBidderWhenTheOpponentsPickItUp) {
    EuchreState s = Bidding(kNorth, kNorth, "JH", 1);
    Give(s, kNorth, {"AH", "KH", "9C", "10C", "QS"});
    EuchreAI ai;
    ai.BuildStrengthTable();
    // The dealer counts the jack he would pick up: mask 64 + 16 + 8.
    EXPECT_EQ(ai.TrumpStrength(s, HEARTS, 11, false), ai.Strength(88));
    EXPECT_EQ(ai.UpCardAdjustment(s, 11), 0);
    // The first bidder, the dealer on his right: the jack counts 12 against.
    s.current = kEast;
    Give(s, kEast, {"AH", "KH", "9C", "10C", "QS"});
    int alone = 0;
    ai.ChooseBid(s, &alone);
    EXPECT_EQ(ai.UpCardAdjustment(s, 11), -12);
    EXPECT_EQ(ai.UpCardAdjustment(s, 9), -2);
    // The dealer's partner: the card counts for him.
    s.current = kSouth;
    ai.ChooseBid(s, &alone);
    EXPECT_EQ(ai.UpCardAdjustment(s, 14), 7);
}

TEST(EuchreAI, TheDealerBonusGrowsWithBothBowersAndOutsideHonours) {
    EuchreState s = Bidding(kNorth, kNorth, "9H", 1);
    Give(s, kNorth, {"JH", "JD", "AS", "KC", "10C"});
    EuchreAI ai;
    ai.BuildStrengthTable();
    ai.TrumpStrength(s, HEARTS, 9, false);
    EXPECT_EQ(ai.DealerBonus(), 5);
    Give(s, kNorth, {"JH", "JD", "QS", "KC", "10C"});
    ai.TrumpStrength(s, HEARTS, 9, false);
    EXPECT_EQ(ai.DealerBonus(), 2);
}

TEST(EuchreAI, ATurnedDownJackPromotesTheSameColourTrumpsForSkilledSeats) {
    for (int skill = 0; skill <= 2; ++skill) {
        EuchreState s = Bidding(kNorth, kEast, "JS", skill);
        s.round = 2;
        Give(s, kEast, {"AC", "KC", "QC", "9H", "9D"});
        EuchreAI ai;
        ai.BuildStrengthTable();
        int alone = 0;
        ai.ChooseBid(s, &alone);
        // Ace, king, queen (mask 28) or, one step up, the left bower, ace
        // and king (mask 56).
        EXPECT_EQ(s.seats[kEast].bidStrength, skill == 0 ? ai.Strength(28) : ai.Strength(56)) << skill;
    }
}

TEST(EuchreAI, ABuriedAceOrKingRaisesTheKingsAndQueensInTheSecondRound) {
    EuchreState s = Bidding(kNorth, kEast, "AD", 1);
    s.round = 2;
    Give(s, kEast, {"JS", "AS", "KS", "KH", "9C"});
    EuchreAI ai;
    ai.BuildStrengthTable();
    // A singleton king is worth 7 once an ace lies buried, else 5.
    EXPECT_EQ(ai.SideSuitValue(s, HEARTS, SPADES, 14), 7);
    EXPECT_EQ(ai.SideSuitValue(s, HEARTS, SPADES, 13), 5);
    EXPECT_EQ(ai.SideSuitValue(s, HEARTS, SPADES, 0), 5);
    // The jack of clubs would be the left bower: not counted among clubs.
    Give(s, kEast, {"JC", "AC", "AS", "KS", "9H"});
    EXPECT_EQ(ai.SideSuitValue(s, CLUBS, SPADES, 0), 7);
    Give(s, kEast, {"JS", "JC", "AS", "AH", "9H"});
    EXPECT_EQ(ai.SideSuitValue(s, HEARTS, SPADES, 0), 13);
}

TEST(EuchreAI, AStuckDealerNamesASuitInTheSecondRound) {
    EuchreState s = Bidding(kEast, kEast, "9S", 0);
    s.round = 2;
    s.stickTheDealer = 1;
    Give(s, kEast, {"10S", "QS", "9C", "9H", "10D"});
    EuchreAI ai;
    ai.BuildStrengthTable();
    int alone = 0;
    int bid = ai.ChooseBid(s, &alone);
    EXPECT_NE(bid, kPass);
    EXPECT_NE(bid, SPADES);
    EXPECT_TRUE(IsSuit(bid));
    // Without stick the dealer the same hand passes.
    s.stickTheDealer = 0;
    EXPECT_EQ(ai.ChooseBid(s, &alone), kPass);
}

TEST(EuchreAI, ForcedTrumpWeighsTheCardsOfEachSuitWithTheJacksOfItsColour) {
    EuchreState s = Bidding(kEast, kEast, "9S", 1);
    Give(s, kEast, {"9C", "JS", "9H", "9D", "10D"});
    EuchreAI ai;
    ai.ChooseBid(s, nullptr);
    // Clubs: the nine and the jack of spades beat diamonds' nine and ten.
    EXPECT_EQ(ai.ForcedTrump(s, SPADES), CLUBS);
    Give(s, kEast, {"9S", "10S", "QS", "KS", "AS"});
    EXPECT_NE(ai.ForcedTrump(s, SPADES), SPADES);
}

TEST(EuchreAI, TheDealerLaysAwayTheLowestTrumpWithSixAndElseASideCard) {
    EuchreState s;
    s.BeginHand();
    MakeTrump(s, SPADES, kWest);
    s.dealer = kNorth;
    s.seats[kNorth].skill = 1;
    Give(s, kNorth, {"JS", "JC", "AS", "KS", "QS", "10S"});
    EuchreAI ai;
    ai.BuildStrengthTable();
    EXPECT_EQ(Name(s, s.seats[kNorth].hand[ai.ChooseDiscard(s)]), "10S");
    // Three trumps: the lowest singleton queen or lower.
    Give(s, kNorth, {"JS", "AS", "KS", "QH", "AD", "KD"});
    EXPECT_EQ(Name(s, s.seats[kNorth].hand[ai.ChooseDiscard(s)]), "QH");
    // Four trumps: the lowest side card.
    Give(s, kNorth, {"JS", "AS", "KS", "9S", "AD", "KH"});
    EXPECT_EQ(Name(s, s.seats[kNorth].hand[ai.ChooseDiscard(s)]), "KH");
}

TEST(EuchreAI, EveryPlayIsLegalAndEveryGameEnds) {
    Random deck, coins;
    deck.Seed(12);
    coins.Seed(13);
    EuchreAI ai(&coins);
    for (int game = 0; game < 60; ++game) {
        EuchreState s;
        for (int i = 0; i < kSeats; ++i) {
            s.seats[i].computer = 1;
            s.seats[i].skill = static_cast<int8_t>(game % 3);
        }
        s.target = TargetOfChoice(game % 3);
        s.stickTheDealer = game % 2;
        int winner = PlayMatchGame(s, ai, deck);
        ASSERT_GE(winner, 0);
        EXPECT_EQ(ai.RefusedChoices(), 0);
        EXPECT_TRUE(s.Points(winner) == s.target);
        EXPECT_LT(s.Points(s.Next(winner)), s.target + 1);
    }
}

TEST(EuchreAI, ALeadWithOneCardPlaysIt) {
    EuchreState s;
    s.BeginHand();
    MakeTrump(s, HEARTS, kSouth);
    s.current = kWest;
    s.seats[kWest].computer = 1;
    Give(s, kWest, {"9C"});
    EuchreAI ai;
    ai.BuildStrengthTable();
    ai.StartPlay(s);
    EXPECT_EQ(Name(s, ai.ChoosePlay(s)), "9C");
}

TEST(EuchreAI, AFollowerThatCanNotBeatTheTrickPlaysLow) {
    EuchreState s;
    s.BeginHand();
    MakeTrump(s, HEARTS, kSouth);
    s.current = kWest;
    Give(s, kWest, {"AC", "9D"});
    s.PlayCard(Card(s, "AC"));
    s.AddToTrick(Card(s, "AC"), kWest);
    s.SetCurrentPlayer(-1);
    Give(s, kNorth, {"KC", "10C", "QC", "9S"});
    s.seats[kNorth].computer = 1;
    EuchreAI ai;
    ai.BuildStrengthTable();
    ai.StartPlay(s);
    EXPECT_EQ(Name(s, ai.ChoosePlay(s)), "10C");
}

TEST(EuchreAI, WhenEveryCardOfASuitIsAccountedForTheOpponentsAreVoidInIt) {
    EuchreState s;
    s.BeginHand();
    MakeTrump(s, SPADES, kSouth);
    s.round = 2;
    s.upCard = Card(s, "9H");
    s.current = kSouth;
    // South holds every club (the jack is the left bower): both opponents are treated as void in clubs.
    Give(s, kSouth, {"AC", "KC", "QC", "10C", "9C"});
    EuchreAI ai;
    ai.BuildStrengthTable();
    ai.StartPlay(s);
    ai.ChoosePlay(s);
    EXPECT_TRUE(s.seats[kWest].IsVoid(CLUBS));
    EXPECT_TRUE(s.seats[kEast].IsVoid(CLUBS));
    EXPECT_FALSE(s.seats[kNorth].IsVoid(CLUBS));
    EXPECT_FALSE(s.seats[kWest].IsVoid(SPADES));
}

// The team of seats 0 and 2 at the first skill against seats 1 and 3 at
// the second: the share of games the first team wins.
double WinShare(int skillA, int skillB, int games) {
    Random deck, coins;
    deck.Seed(2024);
    coins.Seed(99);
    EuchreAI ai(&coins);
    int won = 0;
    for (int g = 0; g < games; ++g) {
        EuchreState s;
        for (int i = 0; i < kSeats; ++i) {
            s.seats[i].computer = 1;
            s.seats[i].skill = static_cast<int8_t>(i % 2 == 0 ? skillA : skillB);
        }
        int winner = PlayMatchGame(s, ai, deck);
        won += winner == s.SouthSeat();
    }
    EXPECT_EQ(ai.RefusedChoices(), 0);
    return static_cast<double>(won) / games;
}

TEST(EuchreAI, TheAdvancedTeamBeatsTheBeginnersOverAThousandGames) {
    double share = WinShare(2, 0, 1000);
    std::printf("advanced against beginners: %.1f%% of 1000 games\n", 100.0 * share);
    EXPECT_GT(share, 0.55);
}

}  // namespace
