// The card play: the decision's context, candidates and ratings, the
// position heuristics, layout sampling and play-outs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/bridge/BridgeDeal.h"
#include "games/bridge_ai/PlayContext.h"
#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

// A deal written by seat (North, East, South, West), an auction and the
// cards played so far, in playing order.
struct Table {
    BridgeAuction auction;
    BridgePlay play;
    BridgeRubber rubber;

    Table(const char* north, const char* east, const char* south, const char* west, char dealer, const char* calls,
          const std::vector<std::string>& played = {})
        : auction(Auction(dealer, calls)) {
        play.Reset();
        play.SetHand(BridgeSeat::Seat4, Hand(north));
        play.SetHand(BridgeSeat::Seat3, Hand(east));
        play.SetHand(BridgeSeat::Seat2, Hand(south));
        play.SetHand(BridgeSeat::Seat1, Hand(west));
        play.Start(auction.Declarer().Next(), auction.Contract().Bid().Strain());
        for (const std::string& c : played)
            play.PlayCard(CardOf(c));
    }

    // The context of the seat to play, scored without sampling.
    PlayContext Context(BridgeSAYCPlayerAI& ai) const {
        PlayContext c;
        c.play = &play;
        c.auction = &auction;
        c.rubber = &rubber;
        c.player = &ai;
        SetUpPlayContext(c);
        FillShownSuits(c);
        return c;
    }
};

// South declares 3NT; West leads. East holds no club.
const char* const kNorth = "S:Q43 H:Q43 D:Q54 C:T765";
const char* const kEast = "S:T987 H:T987 D:JT987";
const char* const kSouth = "S:AK2 H:AK2 D:AK32 C:432";
const char* const kWest = "S:J65 H:J65 D:6 C:AKQJ98";

TEST(CardPlay, ContextOfATrick) {
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(1)};
    Table lead(kNorth, kEast, kSouth, kWest, 'S', "1N P 3N P P P", {"KC"});
    PlayContext dummy = lead.Context(ai);
    EXPECT_EQ(dummy.position, 2);
    EXPECT_EQ(dummy.placeInTrick, 1);
    EXPECT_EQ(dummy.winningIndex, 0);
    EXPECT_EQ(dummy.ledSuitIndex, kClubsIndex);
    EXPECT_EQ(dummy.contractTricks, 9);
    EXPECT_EQ(dummy.trumpIndex, -1);
    Table third(kNorth, kEast, kSouth, kWest, 'S', "1N P 3N P P P", {"KC", "5C", "7D"});
    PlayContext declarer = third.Context(ai);
    EXPECT_EQ(declarer.position, 0);
    EXPECT_EQ(declarer.placeInTrick, 3);
    EXPECT_EQ(declarer.winningIndex, 0);
    EXPECT_EQ(declarer.shownOut[3][kClubsIndex], 1);   // East discarded
    EXPECT_EQ(declarer.shownOut[1][kClubsIndex], 0);
    EXPECT_EQ(declarer.unseenCards.Count(), 12 + 12);
    // The seat that leads: no trick cards.
    Table opening(kNorth, kEast, kSouth, kWest, 'S', "1N P 3N P P P");
    PlayContext leader = opening.Context(ai);
    EXPECT_EQ(leader.placeInTrick, 0);
    EXPECT_EQ(leader.ledSuitIndex, -1);
    EXPECT_EQ(leader.winningIndex, -1);
}

TEST(CardPlay, RuffWinsInSuitContractsOnly) {
    // East leads a spade, South ruffs with a heart; West plays third.
    const char* north = "S:AKQ2 H:432 D:432 C:432";
    const char* east = "S:JT98 H:765 D:765 C:765";
    const char* south = "S:- H:AKQJT D:AKQJ C:AKQJ";
    const char* west = "S:76543 H:98 D:T98 C:T98";
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(1)};
    Table hearts(north, east, south, west, 'N', "4H P P P", {"JS", "AH"});
    EXPECT_EQ(hearts.Context(ai).winningIndex, 1);
    Table notrump(north, east, south, west, 'N', "3N P P P", {"JS", "AH"});
    EXPECT_EQ(notrump.Context(ai).winningIndex, 0);
}

TEST(CardPlay, CandidatesOfIllegalCards) {
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(1)};
    PlayContext c;
    c.position = 1;
    c.heldCount = 4;
    const int marks[4] = {-1, 3, -1, 3};
    for (int i = 0; i < 4; ++i)
        c.ratings[i] = marks[i];
    BuildCandidates(c);
    ASSERT_EQ(c.candidateCount, 4);
    EXPECT_EQ(c.candidates[0], 3);
    EXPECT_EQ(c.candidates[1], 1);
    EXPECT_EQ(c.candidates[2], 1);
    EXPECT_EQ(c.candidates[3], 3);
    c.position = 2;
    BuildCandidates(c);
    ASSERT_EQ(c.candidateCount, 2);
    EXPECT_EQ(c.candidates[0], 1);
    EXPECT_EQ(c.candidates[1], 3);
}

// The ratings PickBestCard gives entries of these scores, card i per entry.
std::vector<int> Picked(const std::vector<double>& scores) {
    PlayContext c;
    c.candidateCount = int(scores.size());
    for (int i = 0; i < c.candidateCount; ++i) {
        c.candidates[i] = i;
        c.scores[i] = scores[size_t(i)];
    }
    PickBestCard(c);
    return std::vector<int>(c.ratings, c.ratings + c.candidateCount);
}

TEST(CardPlay, RatingsByDistanceFromTheBest) {
    // A tie goes to the later entry.
    EXPECT_EQ(Picked({0.3, 0.25, 0.3, 0.0}), (std::vector<int>{2, 2, 3, 0}));
    // Exactly 0.1 below rates 1, exactly 0.3 below 0.
    EXPECT_EQ(Picked({0.1, 0.0}), (std::vector<int>{3, 1}));
    EXPECT_EQ(Picked({0.3, 0.0}), (std::vector<int>{3, 0}));
    EXPECT_EQ(Picked({0.0, 0.15}), (std::vector<int>{1, 3}));
}

TEST(CardPlay, OneHeldCardIsPlayedWithoutDrawing) {
    // Hands of one card each: East leads, South holds one card.
    Table t("S:2", "S:3", "S:4", "S:5", 'N', "1S P P P", {"3S"});
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    DealRandom::Seed(77);
    EXPECT_EQ(ai.ChooseCard(t.play, t.auction, t.rubber), CardOf("4S"));
    EXPECT_EQ(DealRandom::State(), 77u);
    EXPECT_EQ(ai.RateCard(CardOf("AH"), t.play, t.auction, &t.rubber), 3);
}

TEST(CardPlay, DummyWithOneLegalCardDrawsNothing) {
    // West leads a club; dummy holds one club.
    const char* north = "S:Q432 H:Q432 D:Q543 C:T";
    const char* east = "S:T987 H:T987 D:JT987";
    const char* south = "S:AK H:AK D:AK2 C:765432";
    const char* west = "S:J65 H:J65 D:6 C:AKQJ98";
    Table t(north, east, south, west, 'S', "1N P 3N P P P", {"KC"});
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    DealRandom::Seed(1234);
    EXPECT_EQ(ai.ChooseCard(t.play, t.auction, t.rubber), CardOf("10C"));
    EXPECT_EQ(DealRandom::State(), 1234u);
    EXPECT_EQ(ai.Stats().gradings, 0);
    EXPECT_EQ(ai.Stats().playouts, 0);
    EXPECT_EQ(ai.Stats().heuristicCalls, 0);
}

// A seat with thirteen cards at trick 1: every held card is a candidate.
struct FullHand {
    BridgeDealCode deal = BridgeDealCode::OfSeed(2024);
    BridgeAuction auction = Auction('N', "1N P 3N P P P");
    BridgePlay play;
    BridgeRubber rubber;

    FullHand() {
        play.Reset();
        for (const BridgeSeat s : {BridgeSeat::Seat1, BridgeSeat::Seat2, BridgeSeat::Seat3, BridgeSeat::Seat4})
            play.SetHand(s, deal.HandOf(s));
        play.Start(auction.Declarer().Next(), BridgeStrain::NoTrump);
        // East leads its first card; South (dummy) follows with any legal card.
        play.PlayCard(play.HandOf(play.PlayerToPlay()).HeldCard(1));
        PlayFirstLegal();
    }
    void PlayFirstLegal() {
        const BridgeHand& h = play.HandOf(play.PlayerToPlay());
        for (int i = 1; i <= h.HeldCount(); ++i)
            if (play.IsLegal(h.HeldCard(i))) {
                play.PlayCard(h.HeldCard(i));
                return;
            }
    }
};

TEST(LayoutSampling, CountsBySkill) {
    struct Row {
        int skill;
        int gradings;
        int playouts;
    };
    const Row rows[] = {{3, 300, 195}, {2, 150, 104}, {1, 75, 52}};
    for (const Row& r : rows) {
        FullHand f;
        ASSERT_EQ(f.play.HandOf(f.play.PlayerToPlay()).HeldCount(), 13);
        BridgeSAYCPlayerAI ai{BridgeSkillLevel(r.skill)};
        DealRandom::Seed(5);
        const BridgeCard card = ai.ChooseCard(f.play, f.auction, f.rubber);
        EXPECT_TRUE(f.play.IsLegal(card));
        EXPECT_EQ(ai.Stats().gradings, r.gradings) << r.skill;
        EXPECT_EQ(ai.Stats().playouts, r.playouts) << r.skill;
    }
    EXPECT_EQ(LayoutCount(7), 300);
    EXPECT_EQ(PlayoutCount(7), 15);
}

TEST(LayoutSampling, SameGeneratorStateSameCard) {
    FullHand f;
    BridgeSAYCPlayerAI a{BridgeSkillLevel(2)}, b{BridgeSkillLevel(2)};
    DealRandom::Seed(99);
    const BridgeCard first = a.ChooseCard(f.play, f.auction, f.rubber);
    const uint32_t after = DealRandom::State();
    DealRandom::Seed(99);
    EXPECT_EQ(b.ChooseCard(f.play, f.auction, f.rubber), first);
    EXPECT_EQ(DealRandom::State(), after);
    EXPECT_NE(after, 99u);
}

struct VoidCheck {
    int layouts = 0;
    int eastClubs = 0;
};

void CountClubs(void* data, const BridgeHiddenHand&, const BridgeHiddenHand& second, int) {
    VoidCheck* v = static_cast<VoidCheck*>(data);
    ++v->layouts;
    v->eastClubs += second.HeldInSuit(BridgeSuit::Clubs);
}

TEST(LayoutSampling, ShownOutDefenderGetsNoneOfTheSuit) {
    // West leads a club, dummy follows, East discards; South decides with
    // West and East hidden.
    Table t(kNorth, kEast, kSouth, kWest, 'S', "1N P 3N P P P", {"KC", "5C", "7D"});
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(1)};
    VoidCheck check;
    ai.SetLayoutObserver(CountClubs, &check);
    DealRandom::Seed(3);
    const BridgeCard card = ai.ChooseCard(t.play, t.auction, t.rubber);
    EXPECT_EQ(card.Suit(), BridgeSuit::Clubs);
    EXPECT_EQ(check.layouts, 75);
    EXPECT_EQ(check.eastClubs, 0);
}

TEST(LayoutSampling, WeightsAndScales) {
    EXPECT_DOUBLE_EQ(LayoutWeight(3), 1.0);
    EXPECT_DOUBLE_EQ(LayoutWeight(2), 0.75);
    EXPECT_DOUBLE_EQ(LayoutWeight(1), 0.3);
    EXPECT_DOUBLE_EQ(LayoutWeight(0), 0.1);
    EXPECT_DOUBLE_EQ(LayoutScale(7), 1.0);
    // The scale of class 0 is the quotient 0.6 / 0.1, one unit below 6.
    EXPECT_LT(LayoutScale(0), 6.0);
    EXPECT_DOUBLE_EQ(LayoutWeight(0) * LayoutScale(0), 0.6);
    EXPECT_DOUBLE_EQ(LayoutWeight(1) * LayoutScale(1), 0.75);
    EXPECT_DOUBLE_EQ(LayoutWeight(2) * LayoutScale(2), 0.9);
}

TEST(Heuristics, FourthHandWinsCheaply) {
    // West leads the ten of spades, dummy plays low, East the jack: South
    // wins with the lowest card that beats it.
    const char* north = "S:765 H:T98 D:JT9 C:KJT9";
    const char* east = "S:J432 H:76 D:876 C:A876";
    const char* south = "S:AKQ H:5432 D:5432 C:32";
    const char* west = "S:T98 H:AKQJ D:AKQ C:Q54";
    Table t(north, east, south, west, 'S', "1N P 3N P P P", {"10S", "5S", "JS"});
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(1)};
    DealRandom::Seed(8);
    EXPECT_EQ(ai.RateCard(CardOf("QS"), t.play, t.auction, &t.rubber), 3);
    EXPECT_LT(ai.RateCard(CardOf("AS"), t.play, t.auction, &t.rubber), 3);
}

}  // namespace
