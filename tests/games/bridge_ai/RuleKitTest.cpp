// The helpers the bidding rules are written with.
#include <gtest/gtest.h>

#include <vector>

#include "games/bridge_ai/bidding/RuleKit.h"
#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

// The context of a hand with every call unrated.
struct Fresh {
    Evaluated e;
    // The auction 1C X only serves to get a valid context. The ratings are cleared so that a
    // nonzero one in a test comes from the helper under test, and the part-score is written into
    // the context after e has been built.
    explicit Fresh(const char* hand, int partScore = 0) : e(hand, 'N', "1C X") {
        for (int& r : e.context.ratings)
            r = 0;
        e.context.ourPartScore = partScore;
    }
    BiddingContext& c() { return e.context; }
    int Rating(int call) { return e.context.ratings[call]; }
};

// Points count ace 4, king 3, queen 2, jack 1, so KQ2 has 5 and J2 has 1.
TEST(RuleKit, HandTerms) {
    Fresh f("S:KQ2 H:A432 D:J2 C:T432");
    EXPECT_EQ(Len(f.c(), kHearts), 4);
    EXPECT_EQ(Hcp(f.c(), kSpades), 5);
    EXPECT_TRUE(Guard(f.c(), kSpades));
    EXPECT_FALSE(Guard(f.c(), kDiamonds));  // one point
    EXPECT_FALSE(Guard(f.c(), kClubs));     // no point
    // Hearts preferred by length; clubs by length and diamonds by points
    // (either one is enough).
    EXPECT_TRUE(HeartsPreferred(f.c()));
    EXPECT_TRUE(ClubsPreferred(f.c()));
    EXPECT_TRUE(DiamondsPreferred(f.c()));
    // Spades have more points than hearts, 5 against 4, but one card fewer, and hearts are
    // preferred. Length comes before points between the majors.
    EXPECT_FALSE(Preferred(f.c(), kSpades));
    // Equal length and points: spades.
    Fresh even("S:K432 H:K432 D:32 C:432");
    EXPECT_FALSE(HeartsPreferred(even.c()));
    EXPECT_TRUE(Preferred(even.c(), kSpades));
    // Each pair is a suit and the least points it must hold, and all pairs have to be met. KQ2 has
    // 5 of the 2 asked for and A432 exactly the 4.
    EXPECT_TRUE(Stoppers(f.c(), {{kSpades, 2}, {kHearts, 4}}));
    EXPECT_TRUE(Stoppers(f.c(), {{kSpades, 2}, {kDiamonds, 1}}));
    // Only the last pair fails, since J2 has 1 point and not 2. The same suit passed earlier in
    // the list with a limit of 1, and clubs pass with a limit of 0.
    EXPECT_FALSE(Stoppers(f.c(), {{kSpades, 2}, {kDiamonds, 1}, {kClubs, 0}, {kHearts, 4}, {kDiamonds, 2}}));
    // With length: two cards at least.
    Fresh singleton("S:K H:A5432 D:J32 C:T432");
    EXPECT_TRUE(Stoppers(singleton.c(), {{kSpades, 3}}));
    // The bare king has its 3 points, so the length test alone turns the answer to false.
    EXPECT_FALSE(Stoppers(singleton.c(), {{kSpades, 3}}, true));
}

// At 20 points a club trick, each step is the lowest level that brings the part-score to 100: 20 +
// 4 x 20, 40 + 3 x 20 and 60 + 2 x 20. The rows sit on both sides of the limits, as with 39, which
// still needs four. A part-score of 90 meets all three limits and takes the level of the highest.
TEST(RuleKit, GameByPartScore) {
    // Clubs: five below 20, four from 20, three from 40, two from 60.
    const int levels[][2] = {{0, 5}, {19, 5}, {20, 4}, {39, 4}, {40, 3}, {60, 2}, {90, 2}};
    for (const auto& l : levels) {
        Fresh f("S:2 H:32 D:432 C:AKQ5432", l[0]);
        EXPECT_EQ(LevelByPartScore(f.c(), {{60, 2}, {40, 3}, {20, 4}}, 5), l[1]) << l[0];
    }
    EXPECT_EQ(SuitBid(5, kClubs), k5C);
    EXPECT_EQ(SuitBid(2, kSpades), k2S);
}

// Rate writes the given rating and nothing else that is checked here, while Settled rates its call
// 3 and also sets skipAdjustment.
TEST(RuleKit, EffectsAndLadders) {
    Fresh f("S:AK5432 H:Q5432 D:2 C:2");
    Rate(f.c(), k5C, 1);
    Settled(f.c(), k3C);
    EXPECT_EQ(f.Rating(k5C), 1);
    EXPECT_EQ(f.Rating(k3C), 3);
    EXPECT_EQ(f.c().skipAdjustment, 1);
    // Over lengths 6 then 5: six spades come before five hearts.
    Fresh g("S:AK5432 H:Q5432 D:2 C:2");
    // The lengths are the outer loop and the suits the inner one. Hearts stand first in the list,
    // but at length 6 only the spades qualify, so 2S is bid and the five hearts are never rated.
    // Going through the suits first would give 2H.
    EXPECT_TRUE(Ladder(g.c(), {6, 5}, {{kHearts, k2H}, {kSpades, k2S}}));
    EXPECT_EQ(g.Rating(k2S), 3);
    EXPECT_EQ(g.Rating(k2H), 0);
    Fresh none("S:AK5432 H:Q5432 D:2 C:2");
    // No suit has seven cards, so the ladder returns false and the caller can go on to other
    // rules.
    EXPECT_FALSE(Ladder(none.c(), {7}, {{kHearts, k2H}, {kSpades, k2S}}));
}

// The first clause that holds makes the call, unless its last flag tells the run to go on. The
// 18-point hand has only four hearts, fails the first row and bids 3NT on its club king. The
// 15-point hand with 5432 in clubs lacks that guard and reaches 2C through its singleton. The
// final empty condition always holds, so every run ends in a call.
TEST(RuleKit, ClauseTables) {
    const Clause kClauses[] = {
        {When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(13), k4H},
        {When().Guard(kClubs).Hcp(13), k3N},
        {When().Len(kClubs, 7).Hcp(0, 6), k5C, 1, false, true},  // rate 5C 1 and go on
        {When().Hcp(13).Balanced(false), k2C, 3, true},
        {When().Len(kDiamonds, 6).WeVul(false), k2D},
        {When(), kPass},
    };
    struct Row {
        const char* hand;
        int made;
    };
    const Row rows[] = {
        {"S:A2 H:AKJ32 D:K32 C:432", k4H},
        {"S:A2 H:KJ32 D:AK32 C:K32", k3N},
        {"S:A H:KJ32 D:AK32 C:5432", k2C},
        {"S:2 H:32 D:QJ5432 C:K432", k2D},
        {"S:2 H:32 D:32 C:QJ765432", kPass},
    };
    for (const Row& r : rows) {
        Fresh f(r.hand);
        EXPECT_TRUE(RunClauses(f.c(), kClauses)) << r.hand;
        EXPECT_EQ(f.Rating(r.made), 3) << r.hand;
    }
    Fresh weak("S:2 H:32 D:32 C:QJ765432");
    RunClauses(weak.c(), kClauses);
    // The third clause fires on eight clubs and 3 points, but goes on, so 5C keeps its 1 beside
    // the 3 for Pass.
    EXPECT_EQ(weak.Rating(k5C), 1);
    Fresh strong("S:A H:KJ32 D:AK32 C:5432");
    RunClauses(strong.c(), kClauses);
    EXPECT_EQ(strong.c().skipAdjustment, 1);
}

// ByPartScore makes three rows out of one condition: 3C from 40, 4C from 20 to 39, and 5C below
// that. The final true marks all of them as settled.
constexpr ClauseList<8> LongClubs() {
    ClauseList<8> k;
    k.ByPartScore(When().Len(kClubs, 7).Hcp(0, 6), {{40, k3C}, {20, k4C}}, k5C, true);
    return k;
}
// The list is a template argument of ClauseRule and so has to be a constant expression. Its rows
// are 0 for 3C, 1 for 4C, 2 for 5C, 3 for 1NT and 4 for Pass; the indices expected below depend on
// this order.
constexpr auto kBuilt = LongClubs().Add(When().ShortestAtLeast(2).Hcp(12), k1N).Add(When(), kPass);

std::vector<size_t> fired;
// Compares the address of the table, so that only clauses of kBuilt are recorded.
void NoteClause(const Clause* clauses, size_t, size_t index) {
    if (clauses == kBuilt.data())
        fired.push_back(index);
}

TEST(RuleKit, BuiltClauseLists) {
    EXPECT_EQ(kBuilt.size(), 5u);
    struct Row {
        const char* hand;
        int partScore;
        int made;
    };
    // The part-scores lie on both sides of 20 and 40. The two 1NT hands have a shortest suit of
    // three and of two cards, the latter just enough.
    const Row rows[] = {
        {"S:2 H:32 D:32 C:QJ765432", 0, k5C},   {"S:2 H:32 D:32 C:QJ765432", 19, k5C},
        {"S:2 H:32 D:32 C:QJ765432", 20, k4C},  {"S:2 H:32 D:32 C:QJ765432", 39, k4C},
        {"S:2 H:32 D:32 C:QJ765432", 40, k3C},  {"S:2 H:32 D:32 C:QJ765432", 90, k3C},
        {"S:AQ2 H:K32 D:K32 C:Q432", 0, k1N},   {"S:AQ H:K32 D:K432 C:Q432", 0, k1N},
        {"S:AQ2 H:K32 D:KJ32 C:2", 0, kPass},  // a singleton
    };
    SetClauseObserver(NoteClause);
    for (const Row& r : rows) {
        Fresh f(r.hand, r.partScore);
        ClauseRule<kBuilt>(f.c());
        EXPECT_EQ(f.Rating(r.made), 3) << r.hand << " " << r.partScore;
        // Only the three club rows are settled; 1NT and Pass leave skipAdjustment at 0.
        EXPECT_EQ(f.c().skipAdjustment, r.made == k1N || r.made == kPass ? 0 : 1) << r.hand;
    }
    // The observer outlives the test unless it is cleared, and would then see the runs of other
    // tests.
    SetClauseObserver(nullptr);
    // One index for each row above, in their order: 5C twice, 4C twice, 3C twice, 1NT twice, Pass.
    EXPECT_EQ(fired, (std::vector<size_t>{2, 2, 1, 1, 0, 0, 3, 3, 4}));
    Fresh after("S:2 H:32 D:32 C:QJ765432");
    ClauseRule<kBuilt>(after.c());
    EXPECT_EQ(fired.size(), 9u);  // no observer, no report
    EXPECT_EQ(Describe(kBuilt.at[1]), "HCP 0-6, len(C) 7+, part-score 20-39 -> 4C, settled");
    EXPECT_EQ(Describe(kBuilt.at[3]), "HCP 12+, shortest 2+ -> 1NT");
}

// 1NT - 2D - ?: "HCP = 17, len(H) >= 4 and our part-score < 40: rate 2H 1;
// -> 3H", else 2H.
constexpr Clause kTransfer[] = {
    RateThenBid(When().Hcp(17, 17).Len(kHearts, 4).PartScore(0, 39), k2H, 1, k3H),
    SettledBid(When().Len(kHearts, 6), k4H),
    RateAndGoOn(When().Len(kClubs, 5), k3C, 2),
    {When(), k2H},
};

// At namespace scope because the observer lambda captures nothing and could not reach a local
// vector.
std::vector<size_t> gFired;

TEST(RuleKit, RowEffectsTableRulesAndTheObserver) {
    SetClauseObserver([](const Clause* table, size_t count, size_t index) {
        EXPECT_EQ(table, kTransfer);
        EXPECT_EQ(count, 4u);
        gFired.push_back(index);
    });
    // 17 points, four hearts and no part-score meet row 0, which rates two calls at once: 2H gets
    // 1 and 3H gets 3.
    Fresh accept("S:A32 H:KQ32 D:AK2 C:J32");
    ClauseRule<kTransfer>(accept.c());
    EXPECT_EQ(accept.Rating(k3H), 3);
    EXPECT_EQ(accept.Rating(k2H), 1);
    // With 16 points and two hearts the first two rows fail. Row 2 rates 3C and goes on to row 3,
    // so this one run reports two indices.
    Fresh longClubs("S:A32 H:K2 D:A2 C:KQ5432", 40);
    ClauseRule<kTransfer>(longClubs.c());
    EXPECT_EQ(longClubs.Rating(k3C), 2);
    EXPECT_EQ(longClubs.Rating(k2H), 3);
    EXPECT_EQ(longClubs.c().skipAdjustment, 0);
    Fresh six("S:2 H:KQ5432 D:A32 C:432");
    ClauseRule<kTransfer>(six.c());
    EXPECT_EQ(six.Rating(k4H), 3);
    EXPECT_EQ(six.c().skipAdjustment, 1);
    SetClauseObserver(nullptr);
    Fresh unwatched("S:2 H:KQ5432 D:A32 C:432");
    ClauseRule<kTransfer>(unwatched.c());
    // Row 0 for the first hand, 2 and 3 for the second, 1 for the third. The unwatched run adds
    // nothing.
    EXPECT_EQ(gFired, (std::vector<size_t>{0, 2, 3, 1}));
}

TEST(RuleKit, ClausesAsText) {
    EXPECT_EQ(Describe(kTransfer[0]), "HCP 17, len(H) 4+, part-score 0-39 -> rate 2H 1; 3H");
    EXPECT_EQ(Describe(kTransfer[1]), "len(H) 6+ -> 4H, settled");
    EXPECT_EQ(Describe(kTransfer[2]), "len(C) 5+ -> rate 3C 2 and go on");
    EXPECT_EQ(Describe(kTransfer[3]), "always -> 2H");
    // The parts of the text come in a fixed order, not in the order they were chained: WeVul is
    // added last but one and still stands before the shortest suit.
    const Clause odd = {When().Hcp(0, 6).Hcp(kSpades, 3, 4).Balanced(false).ShortestAtMost(1).WeVul().If(
                            [](const BiddingContext&) { return true; }, "two suits"),
                        kPass};
    EXPECT_EQ(Describe(odd), "HCP 0-6, HCP(S) 3-4, not balanced, we vulnerable, shortest 0-1, two suits -> Pass");
}

TEST(RuleKit, ConditionsBetweenSuits) {
    struct Row {
        When when;
        const char* hand;
        bool holds;
    };
    // The rows test the edges of each condition. AQ2 has 6 points and misses the 7 asked for;
    // AK5432 is long enough but has 7 points and not 8. Fewer is strict, so four against four
    // fails, while NoMorePoints accepts equal points.
    const Row rows[] = {
        // Diamonds and spades each a singleton, a void or 7+ HCP.
        {When().ShortOrStrong(kDiamonds, kSpades, 7), "S:AKQ2 H:AK32 D:2 C:5432", true},
        {When().ShortOrStrong(kDiamonds, kSpades, 7), "S:- H:AK532 D:AKJ C:65432", true},
        {When().ShortOrStrong(kDiamonds, kSpades, 7), "S:AQ2 H:AK32 D:2 C:5432", false},
        {When().SomeSuit(6, 8), "S:2 H:AK5432 D:32 C:5432", false},
        {When().SomeSuit(6, 8), "S:2 H:32 D:32 C:AKJ5432", true},
        {When().Fewer(kHearts, kSpades), "S:5432 H:432 D:432 C:432", true},
        {When().Fewer(kHearts, kSpades), "S:5432 H:5432 D:32 C:432", false},
        {When().SameLength(kHearts, kSpades), "S:5432 H:5432 D:32 C:432", true},
        {When().Longer(kDiamonds, kClubs), "S:32 H:32 D:AK5432 C:543", true},
        {When().MorePoints(kDiamonds, kClubs), "S:- H:2 D:K65432 C:Q65432", true},
        {When().NoMorePoints(kDiamonds, kClubs), "S:- H:2 D:Q65432 C:Q65432", true},
        {When().Holds(BridgeCard(BridgeRank::King, kClubs)), "S:A32 H:32 D:5432 C:K432", true},
        {When().Holds(BridgeCard(BridgeRank::Ace, kClubs)), "S:A32 H:32 D:5432 C:K432", false},
    };
    for (const Row& r : rows) {
        Fresh f(r.hand);
        // Describe takes a whole clause, so the condition is wrapped with a Pass that plays no
        // part in the check.
        EXPECT_EQ(r.when.Holds(f.c()), r.holds) << r.hand << " " << Describe({r.when, kPass});
    }
    EXPECT_EQ(Describe({When().ShortOrStrong(kDiamonds, kSpades, 7).SomeSuit(6, 8), kPass}),
              "DS each short or 7+ HCP, a suit of 6+ with 8+ HCP -> Pass");
    EXPECT_EQ(Describe({When().Fewer(kHearts, kSpades).MorePoints(kDiamonds, kClubs).Holds(
                            BridgeCard(BridgeRank::King, kClubs)),
                        k3C}),
              "len(H) < len(S), HCP(D) > HCP(C), holds KC -> 3C");
}

// The rules are found by code, not by position: 0x13 runs the second one. The variable is static
// so that lambdas without captures can write to it.
TEST(RuleKit, RulesByTheirCode) {
    static int ran = 0;
    const CodeRule rules[] = {
        {0x1E, [](BiddingContext&) { ran = 1; }},
        {0x13, [](BiddingContext&) { ran = 2; }},
    };
    Fresh f("S:2 H:32 D:32 C:QJ765432");
    f.c().theirCode = 0x13;
    EXPECT_EQ(RunByTheirCode(f.c(), rules), 1);
    EXPECT_EQ(ran, 2);
    // No rule has this code, so the result is 0, which tells the caller that nothing was handled.
    f.c().theirCode = 0x14;
    EXPECT_EQ(RunByTheirCode(f.c(), rules), 0);
}

}  // namespace
