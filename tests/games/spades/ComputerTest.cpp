// The computer player: bids by hand, skill and scores; the trick plan; the
// play rules that matter most (covering a nil partner, a nil bidder ducking,
// trumping); and whole games played by four computer players.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <string>

#include "CardNames.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesScoring.h"
#include "platform/Random.h"

using namespace spades;

namespace {

// A game without a room, in the bidding of its first hand: South (seat 0)
// holds the cards given, the others hold nothing yet.
class Computer : public ::testing::Test {
protected:
    void SetUp() override { ApplicationRandom()->Seed(1234); }

    SpadesState& S() { return game.State(); }
    void Hand(int seat, std::initializer_list<const char*> cards) {
        for (const char* c : cards)
            ASSERT_TRUE(S().seats[seat].InsertSorted(C(c))) << c;
    }
    void Bidding() {
        S().trickNumber = 1;
        S().deckTop = -1;
        S().leader = 1;
    }
    void Skill(int skill) {
        for (int i = 0; i < 4; ++i)
            game.SetSeatSkill(i, skill);
    }
    int Bid(int seat = 0) {
        EXPECT_TRUE(game.SetUpAIContext(seat));
        return game.RegularBid(seat);
    }
    void Scores(int own, int ownBags, int opp, int oppBags) {
        S().SetTeamScore(0, own, ownBags);
        S().SetTeamScore(1, opp, oppBags);
    }
    // Play: every seat has bid; the trick led by West so far.
    void Playing(std::initializer_list<int> bids) {
        S().trickNumber = 1;
        S().deckTop = -1;
        S().leader = 1;
        int i = 0;
        for (int b : bids)
            S().seats[i++].SetBid(b);
    }
    void OnTable(int seat, const char* card) { S().seats[seat].trickCard = C(card); }
    std::string Choose(int seat = 0) {
        EXPECT_TRUE(game.SetUpAIContext(seat));
        char name[4];
        CardName(game.ChooseCard(seat), name);
        return name;
    }

    SpadesGame game;
};

// A K Q of spades, A K of diamonds with a third, Q of clubs in three, two
// low hearts.
const std::initializer_list<const char*> kStrong = {"AS", "KS", "QS", "3S", "2S", "AD", "KD", "4D",
                                                     "QC", "5C", "6C", "7H", "8H"};
// K Q of spades without the ace, the rest as above.
const std::initializer_list<const char*> kNoAce = {"KS", "QS", "4S", "3S", "2S", "AD", "KD", "4D",
                                                    "QC", "5C", "6C", "7H", "8H"};

}  // namespace

TEST_F(Computer, BidsTheHandsTricksAndShortSuits) {
    Hand(0, kStrong);
    Bidding();
    Skill(SpadesGame::EXPERT);
    // Three top spades, A and K of diamonds, the queen in three clubs, and a
    // spade to trump the short hearts.
    EXPECT_EQ(Bid(), 7);
    Skill(SpadesGame::INTERMEDIATE);
    EXPECT_EQ(Bid(), 7);
    // A beginner does not count the short suit and sometimes bids one less.
    Skill(SpadesGame::BEGINNER);
    std::set<int> seen;
    for (int seed = 1; seed <= 20; ++seed) {
        ApplicationRandom()->Seed(seed);
        seen.insert(Bid());
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6}));
}

TEST_F(Computer, DoubtfulKingsAndQueensCountOnlyWhenTheOthersBidLow) {
    // A singleton king and a king in eight hearts are doubtful; the void
    // clubs and the singleton diamond are ruffing tricks for the low spades.
    Hand(0, {"KD", "KH", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "2S", "3S", "4S", "5S"});
    Bidding();
    Skill(SpadesGame::EXPERT);
    EXPECT_EQ(Bid(), 3);
    // Others at 1 each: two doubtful cards count after all.
    for (int s = 1; s < 4; ++s)
        S().seats[s].SetBid(1);
    EXPECT_EQ(Bid(), 5);
    // A queen counts in a suit of exactly three.
    SpadesGame other;
    other.SetSeatSkill(0, SpadesGame::EXPERT);
    for (const char* c : {"QC", "2C", "3C", "QD", "2D", "3D", "4D", "5H", "6H", "7H", "8H", "9H", "AH"})
        other.State().seats[0].InsertSorted(C(c));
    other.State().trickNumber = 1;
    other.State().deckTop = -1;
    ASSERT_TRUE(other.SetUpAIContext(0));
    EXPECT_EQ(other.RegularBid(0), 2) << "the queen of clubs and the ace of hearts";
}

TEST_F(Computer, ThePartnersBidLeavesRoomToThirteenButNeverBelowTheTopRun) {
    Skill(SpadesGame::EXPERT);
    Bidding();
    struct {
        std::initializer_list<const char*> hand;
        int partnerBid;
        int bid;
    } const cases[] = {
        {kStrong, 9, 4},    // cut to leave the total at 13
        {kStrong, 12, 3},   // 1 would do, but the top run of three is sure
        {kStrong, 13, 3},
        {kNoAce, 8, 5},
        {kNoAce, 12, 1},
        {kNoAce, 13, 1},    // a partner at 13 still leaves a bid of 1
    };
    for (const auto& c : cases) {
        SpadesGame g;
        g.SetSeatSkill(0, SpadesGame::EXPERT);
        for (const char* card : c.hand)
            g.State().seats[0].InsertSorted(C(card));
        g.State().trickNumber = 1;
        g.State().deckTop = -1;
        g.State().seats[2].SetBid(c.partnerBid);
        ASSERT_TRUE(g.SetUpAIContext(0));
        EXPECT_EQ(g.RegularBid(0), c.bid) << "partner " << c.partnerBid;
    }
}

TEST_F(Computer, ALeadingPartnershipBidsFewerTricksWithinItsBagRoom) {
    struct {
        int own, bags, opp;
        int bid;
    } const cases[] = {
        {100, 3, 200, 6},   // far from the end: the hand's six tricks
        {480, 3, 200, 1},   // 580 would be reached: cut by 5 bags' room, at least 1
        {440, 3, 200, 2},   // 540: cut by 4
        {480, 7, 200, 5},   // one bag of room left
        {480, 8, 200, 6},   // none
        {480, 3, 480, 6},   // the opponents near the end too: no cut
    };
    for (const auto& c : cases) {
        SpadesGame g;
        g.SetSeatSkill(0, SpadesGame::EXPERT);
        for (const char* card : kNoAce)
            g.State().seats[0].InsertSorted(C(card));
        g.State().trickNumber = 1;
        g.State().deckTop = -1;
        g.State().seats[2].SetBid(4);
        g.State().SetTeamScore(0, c.own, c.bags);
        g.State().SetTeamScore(1, c.opp, 0);
        ASSERT_TRUE(g.SetUpAIContext(0));
        EXPECT_EQ(g.RegularBid(0), c.bid) << c.own << " " << c.bags << " " << c.opp;
    }
}

TEST_F(Computer, NilForAWeakHand) {
    Skill(SpadesGame::EXPERT);
    Bidding();
    Hand(0, {"2D", "3D", "4D", "5D", "2C", "3C", "4C", "6C", "2H", "3H", "5H", "7H", "2S"});
    EXPECT_EQ(Bid(), kNilBid);
    // Not with the partner at nil, nor when far ahead.
    S().seats[2].SetBid(0);
    EXPECT_EQ(Bid(), 1);
    S().seats[2].bid = kNoBid;
    Scores(460, 0, 200, 0);
    EXPECT_EQ(Bid(), 1);
    Skill(SpadesGame::BEGINNER);
    ApplicationRandom()->Seed(3);
    EXPECT_EQ(Bid(), kNilBid) << "a beginner does not look at the scores";

    struct {
        std::initializer_list<const char*> hand;
        bool nil;
    } const cases[] = {
        // A queen wants three cards of 2 to 9 beside it.
        {{"QH", "2H", "3H", "4H", "2D", "3D", "4D", "5D", "2C", "3C", "4C", "6C", "2S"}, true},
        {{"QH", "2H", "3H", "5H", "4D", "3D", "2D", "5D", "2C", "3C", "4C", "6C", "2S"}, true},
        {{"QH", "2H", "3H", "4D", "5D", "3D", "2D", "6D", "2C", "3C", "4C", "6C", "2S"}, false},
        // Four spades, or a spade jack, are too many.
        {{"2S", "3S", "4S", "5S", "2D", "3D", "4D", "5D", "2C", "3C", "4C", "2H", "3H"}, false},
        {{"JS", "2D", "3D", "4D", "5D", "2C", "3C", "4C", "6C", "2H", "3H", "5H", "7H"}, false},
        // K Q of hearts need five low hearts, unless another suit is short.
        {{"KH", "QH", "2H", "3H", "4H", "5H", "2D", "3D", "4D", "2C", "3C", "2S", "3S"}, false},
        {{"KH", "QH", "2H", "3H", "4H", "5H", "6H", "2D", "3D", "2C", "3C", "2S", "3S"}, true},
        {{"KH", "QH", "2H", "3H", "4H", "2D", "3D", "4D", "5D", "2C", "3C", "4C", "6C"}, true},
    };
    for (const auto& c : cases) {
        SpadesGame g;
        g.SetSeatSkill(0, SpadesGame::EXPERT);
        std::string text;
        for (const char* card : c.hand) {
            g.State().seats[0].InsertSorted(C(card));
            text += std::string(card) + " ";
        }
        ASSERT_TRUE(g.SetUpAIContext(0));
        EXPECT_EQ(g.WantsNil(0), c.nil) << text;
    }
}

TEST_F(Computer, BlindDoubleNilWhenTheOpponentsAreAboutToWin) {
    Hand(0, kStrong);
    Bidding();
    Skill(SpadesGame::EXPERT);
    S().seats[2].SetBid(3);   // the partner
    S().seats[1].SetBid(2);   // the left opponent; the right one has not bid
    Scores(400, 0, 480, 2);
    EXPECT_EQ(Bid(), kDoubleNilBid) << "it does not look at the cards";
    Scores(430, 0, 480, 2);
    EXPECT_EQ(Bid(), 7) << "own 430 + 30 + 30 is above 480";
    Scores(400, 0, 440, 2);
    EXPECT_EQ(Bid(), 7) << "the opponents below 500";
    Scores(400, 0, 480, 9);
    EXPECT_EQ(Bid(), 7) << "too many opponent bags";
    Scores(400, 0, 480, 2);
    S().seats[1].SetBid(0);
    EXPECT_EQ(Bid(), 7) << "an opponent at nil";
    S().seats[1].SetBid(2);
    S().seats[2].SetBid(0);
    EXPECT_EQ(Bid(), 7) << "only beside a partner's number";
}

TEST_F(Computer, TheTrickPlanMarksSureSpadesAndTheBestOtherWinners) {
    Skill(SpadesGame::EXPERT);
    Playing({5, 2, 2, 2});
    Hand(0, {"AS", "KS", "QS", "2S", "AD", "3D", "AH", "KH", "2H", "5C", "6C", "7C", "8C"});
    ASSERT_TRUE(game.SetUpAIContext(0));
    EXPECT_EQ(game.PlanTricks(0), 3);
    const SpadesSeat& s = S().seats[0];
    auto mark = [&](const char* card) { return game.PlanMark(s.IndexOf(C(card))); };
    EXPECT_EQ(mark("AS"), 2);
    EXPECT_EQ(mark("KS"), 2);
    EXPECT_EQ(mark("QS"), 2);
    EXPECT_EQ(mark("2S"), 0);
    // Two more tricks are needed: the two aces.
    EXPECT_EQ(mark("AD"), 1);
    EXPECT_EQ(mark("AH"), 1);
    EXPECT_EQ(mark("KH"), 0);
    EXPECT_EQ(mark("5C"), 0);

    // With the king gone, the queen and jack are sure winners for an
    // expert; a beginner still fears the king, which costs it the queen.
    SpadesGame g;
    g.SetSeatSkill(0, SpadesGame::EXPERT);
    for (const char* c : {"AS", "QS", "JS", "3D"})
        g.State().seats[0].InsertSorted(C(c));
    g.State().played[g.State().playedCount++] = C("KS");
    g.State().seats[0].SetBid(2);
    ASSERT_TRUE(g.SetUpAIContext(0));
    EXPECT_EQ(g.PlanTricks(0), 3);
    g.SetSeatSkill(0, SpadesGame::BEGINNER);
    ASSERT_TRUE(g.SetUpAIContext(0));
    EXPECT_EQ(g.PlanTricks(0), 2);
}

TEST_F(Computer, ANilPartnerWinningTheTrickIsOvertaken) {
    // South has made its bid of 1 and has no room for bags, so it would duck
    // but for North's nil.
    auto choose = [](std::initializer_list<const char*> hand, int partnerBid) {
        SpadesGame g;
        g.SetSeatSkill(0, SpadesGame::EXPERT);
        SpadesState& s = g.State();
        s.trickNumber = 2;
        s.deckTop = -1;
        s.leader = 1;
        const int bids[] = {1, 3, partnerBid, 3};
        for (int i = 0; i < 4; ++i)
            s.seats[i].SetBid(bids[i]);
        s.seats[0].tricks = 1;
        s.SetTeamScore(0, 0, 9);
        for (const char* c : hand)
            s.seats[0].InsertSorted(C(c));
        s.seats[1].trickCard = C("5H");
        s.seats[2].trickCard = C("9H");
        s.seats[3].trickCard = C("2H");
        EXPECT_TRUE(g.SetUpAIContext(0));
        char name[4];
        CardName(g.ChooseCard(0), name);
        return std::string(name);
    };
    EXPECT_EQ(choose({"3H", "JH", "4S", "9D"}, 0), "JH");
    EXPECT_EQ(choose({"3H", "JH", "4S", "9D"}, 2), "3H") << "a partner with a number is left the trick";
    // Void in hearts: trumped with the lowest spade that wins.
    EXPECT_EQ(choose({"4S", "9S", "9D", "3C"}, 0), "4S");
    EXPECT_EQ(choose({"4S", "9S", "9D", "3C"}, 2), "9D");
}

TEST_F(Computer, ANilBidderNeverTriesToWin) {
    for (int skill : {SpadesGame::BEGINNER, SpadesGame::INTERMEDIATE, SpadesGame::EXPERT}) {
        for (int seed = 1; seed <= 5; ++seed) {
            SpadesGame g;
            g.SetSeatSkill(0, skill);
            ApplicationRandom()->Seed(seed);
            SpadesState& s = g.State();
            s.trickNumber = 3;
            s.deckTop = -1;
            s.leader = 1;
            const int bids[] = {0, 3, 4, 3};
            for (int i = 0; i < 4; ++i)
                s.seats[i].SetBid(bids[i]);
            for (const char* c : {"QH", "3H", "AS", "KD"})
                s.seats[0].InsertSorted(C(c));
            s.seats[1].trickCard = C("KH");
            s.seats[2].trickCard = C("2H");
            s.seats[3].trickCard = C("AH");
            ASSERT_TRUE(g.SetUpAIContext(0));
            char name[4];
            CardName(g.ComputerCard(0), name);
            EXPECT_STREQ(name, "QH") << "the highest heart under the ace, skill " << skill;

            s.seats[1].trickCard = C("5H");
            s.seats[3].trickCard = C("4H");
            ASSERT_TRUE(g.SetUpAIContext(0));
            CardName(g.ComputerCard(0), name);
            EXPECT_STREQ(name, "3H") << "ducks under the five, skill " << skill;
        }
    }
}

TEST_F(Computer, ANilBidderLeadsItsLowestSideCardOnTheFirstTrick) {
    Skill(SpadesGame::EXPERT);
    Playing({0, 3, 4, 3});
    S().leader = 0;
    Hand(0, {"2D", "9D", "KD", "3C", "2H", "5H", "7H", "JH", "3S", "4S"});
    // Two twos: the one of the shorter suit (diamonds 3, hearts 4).
    EXPECT_EQ(Choose(), "2D");
}

TEST_F(Computer, AnExpertIsRepeatableABeginnerIsNot) {
    auto decide = [](int skill, int seed) {
        SpadesGame g;
        for (int i = 0; i < 4; ++i)
            g.SetSeatSkill(i, skill);
        SpadesState& s = g.State();
        Random r;
        r.Seed(77);
        s.NewGame();
        s.BeginHand();
        uint8_t deck[52];
        std::memcpy(deck, s.deck, 52);
        ShuffleDeck(deck, r);
        s.ApplyDeal(deck);
        uint8_t code;
        while (s.DealNext(&code) >= 0) {
        }
        ApplicationRandom()->Seed(seed);
        std::string out;
        for (int i = 0; i < 4; ++i) {
            s.UpdateActingSeat();
            g.SetUpAIContext(s.actingSeat);
            int bid = g.RegularBid(s.actingSeat);
            s.ApplyBid(bid);
            out += std::to_string(bid) + " ";
        }
        for (int i = 0; i < 8; ++i) {
            s.UpdateActingSeat();
            uint8_t c = g.ComputerCard(s.actingSeat);
            s.ApplyPlay(c);
            out += std::to_string(c) + " ";
            if (s.AllPlayed()) {
                s.EndTrick();
                s.CollectTrick();
            }
        }
        return out;
    };
    std::set<std::string> expert, beginner;
    for (int seed = 1; seed <= 8; ++seed) {
        expert.insert(decide(SpadesGame::EXPERT, seed));
        beginner.insert(decide(SpadesGame::BEGINNER, seed));
    }
    EXPECT_EQ(expert.size(), 1u);
    EXPECT_GT(beginner.size(), 1u);
}

// Whole games of four computer players: every play is legal, every card is
// played once a hand, the scores follow the lines, and every game ends.
TEST(SpadesGames, ComputerPlayersFinishSeededGames) {
    int nilBids = 0, doubleNils = 0, games = 0;
    for (int seed = 1; seed <= 24; ++seed) {
        SpadesGame g;
        for (int i = 0; i < 4; ++i)
            g.SetSeatSkill(i, (seed + i) % 3);
        ApplicationRandom()->Seed(seed);
        Random deckRandom;
        deckRandom.Seed(seed * 7919);
        SpadesState& s = g.State();
        s.NewGame();
        int hands = 0;
        while (true) {
            ASSERT_LT(++hands, 200) << "seed " << seed << ": the game does not end";
            s.BeginHand();
            uint8_t deck[52];
            std::memcpy(deck, s.deck, 52);
            ShuffleDeck(deck, deckRandom);
            s.ApplyDeal(deck);
            uint8_t code;
            while (s.DealNext(&code) >= 0) {
            }
            for (int i = 0; i < 4; ++i) {
                s.UpdateActingSeat();
                ASSERT_TRUE(g.SetUpAIContext(s.actingSeat));
                int bid = g.RegularBid(s.actingSeat);
                ASSERT_TRUE(IsBidValue(bid)) << bid;
                nilBids += bid == 0;
                doubleNils += bid == kDoubleNilBid;
                if (bid == kDoubleNilBid) {
                    // Only after the partner has bid a number, with the opponents at 500 or more
                    // once their bids count (10 a trick bid, 30 not yet bid, 100 nil).
                    const SpadesSeat& partner = s.seats[s.PartnerSeat(s.actingSeat)];
                    EXPECT_GE(partner.bid, 1) << "seed " << seed;
                    EXPECT_LE(partner.bid, 13) << "seed " << seed;
                    int left = s.NextSeat(s.actingSeat), right = s.NextSeat(s.PartnerSeat(s.actingSeat));
                    auto value = [&](int seat) {
                        int b = s.seats[seat].bid;
                        return b < 0 ? 30 : b == 0 ? (s.seats[seat].doubleNil ? 200 : 100) : 10 * b;
                    };
                    EXPECT_GE(s.TeamScore(left) + value(left) + value(right), 500) << "seed " << seed;
                }
                s.ApplyBid(bid);
            }
            std::set<uint8_t> seen;
            for (int trick = 1; trick <= 13; ++trick) {
                for (int i = 0; i < 4; ++i) {
                    s.UpdateActingSeat();
                    int seat = s.actingSeat, reason = 0;
                    uint8_t c = g.ComputerCard(seat);
                    ASSERT_TRUE(s.IsLegalPlay(seat, c, &reason)) << "seed " << seed << " card " << int(c);
                    ASSERT_TRUE(s.ApplyPlay(c));
                    ASSERT_TRUE(seen.insert(c).second);
                }
                ASSERT_GE(s.EndTrick(), 0);
                s.CollectTrick();
            }
            ASSERT_EQ(seen.size(), 52u);
            ASSERT_EQ(s.playedCount, 52);
            int taken = 0;
            for (const SpadesSeat& seat : s.seats)
                taken += seat.tricks;
            ASSERT_EQ(taken, 13);
            for (int team = 0; team < 2; ++team) {
                int p = team ? EAST : SOUTH, q = team ? WEST : NORTH;
                int before = s.TeamScore(s.SeatAtPosition(p));
                SpadesScoreLines lines;
                ScoreSpadesHand(s, p, q, &lines);
                int sum = 0;
                for (int i = 1; i < 5; ++i)
                    sum += lines.value[i] == kNoValue ? 0 : lines.value[i];
                ASSERT_EQ(lines.value[0], before);
                ASSERT_EQ(lines.value[5], before + sum);
                ASSERT_EQ(s.TeamScore(s.SeatAtPosition(p)), lines.value[5]);
                ASSERT_GE(s.TeamBags(s.SeatAtPosition(p)), 0);
                ASSERT_LE(s.TeamBags(s.SeatAtPosition(p)), 9);
            }
            if (s.GameEnded())
                break;
            s.dealer = static_cast<int16_t>(s.NextSeat(s.dealer));
            ++s.handNumber;
            s.trickNumber = 0;
        }
        ++games;
    }
    EXPECT_EQ(games, 24);
    EXPECT_GT(nilBids, 0) << "nil comes up in two dozen games";
    EXPECT_GT(doubleNils, 0) << "double nil comes up when the opponents near 500";
}
