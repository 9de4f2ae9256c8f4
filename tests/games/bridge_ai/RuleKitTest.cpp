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
    explicit Fresh(const char* hand, int partScore = 0) : e(hand, 'N', "1C X") {
        for (int& r : e.context.ratings)
            r = 0;
        e.context.ourPartScore = partScore;
    }
    BiddingContext& c() { return e.context; }
    int Rating(int call) { return e.context.ratings[call]; }
};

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
    EXPECT_FALSE(Preferred(f.c(), kSpades));
    // Equal length and points: spades.
    Fresh even("S:K432 H:K432 D:32 C:432");
    EXPECT_FALSE(HeartsPreferred(even.c()));
    EXPECT_TRUE(Preferred(even.c(), kSpades));
    EXPECT_TRUE(Stoppers(f.c(), {{kSpades, 2}, {kHearts, 4}}));
    EXPECT_TRUE(Stoppers(f.c(), {{kSpades, 2}, {kDiamonds, 1}}));
    EXPECT_FALSE(Stoppers(f.c(), {{kSpades, 2}, {kDiamonds, 1}, {kClubs, 0}, {kHearts, 4}, {kDiamonds, 2}}));
    // With length: two cards at least.
    Fresh singleton("S:K H:A5432 D:J32 C:T432");
    EXPECT_TRUE(Stoppers(singleton.c(), {{kSpades, 3}}));
    EXPECT_FALSE(Stoppers(singleton.c(), {{kSpades, 3}}, true));
}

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

TEST(RuleKit, EffectsAndLadders) {
    Fresh f("S:AK5432 H:Q5432 D:2 C:2");
    Rate(f.c(), k5C, 1);
    Settled(f.c(), k3C);
    EXPECT_EQ(f.Rating(k5C), 1);
    EXPECT_EQ(f.Rating(k3C), 3);
    EXPECT_EQ(f.c().skipAdjustment, 1);
    // Over lengths 6 then 5: six spades come before five hearts.
    Fresh g("S:AK5432 H:Q5432 D:2 C:2");
    EXPECT_TRUE(Ladder(g.c(), {6, 5}, {{kHearts, k2H}, {kSpades, k2S}}));
    EXPECT_EQ(g.Rating(k2S), 3);
    EXPECT_EQ(g.Rating(k2H), 0);
    Fresh none("S:AK5432 H:Q5432 D:2 C:2");
    EXPECT_FALSE(Ladder(none.c(), {7}, {{kHearts, k2H}, {kSpades, k2S}}));
}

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
    EXPECT_EQ(weak.Rating(k5C), 1);
    Fresh strong("S:A H:KJ32 D:AK32 C:5432");
    RunClauses(strong.c(), kClauses);
    EXPECT_EQ(strong.c().skipAdjustment, 1);
}

constexpr ClauseList<8> LongClubs() {
    ClauseList<8> k;
    k.ByPartScore(When().Len(kClubs, 7).Hcp(0, 6), {{40, k3C}, {20, k4C}}, k5C, true);
    return k;
}
constexpr auto kBuilt = LongClubs().Add(When().ShortestAtLeast(2).Hcp(12), k1N).Add(When(), kPass);

std::vector<size_t> fired;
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
    const Row rows[] = {
        {"S:2 H:32 D:32 C:QJ765432", 0, k5C},   {"S:2 H:32 D:32 C:QJ765432", 19, k5C},
        {"S:2 H:32 D:32 C:QJ765432", 20, k4C},  {"S:2 H:32 D:32 C:QJ765432", 39, k4C},
        {"S:2 H:32 D:32 C:QJ765432", 40, k3C},  {"S:2 H:32 D:32 C:QJ765432", 90, k3C},
        {"S:AQ2 H:K32 D:K32 C:Q432", 0, k1N},   {"S:AQ H:K32 D:K432 C:Q432", 0, k1N},
        {"S:AQ2 H:K32 D:KJ32 C:2", 0, kPass},  // a singleton
    };
    SetClauseHook(NoteClause);
    for (const Row& r : rows) {
        Fresh f(r.hand, r.partScore);
        ClauseRule<kBuilt>(f.c());
        EXPECT_EQ(f.Rating(r.made), 3) << r.hand << " " << r.partScore;
        EXPECT_EQ(f.c().skipAdjustment, r.made == k1N || r.made == kPass ? 0 : 1) << r.hand;
    }
    SetClauseHook(nullptr);
    EXPECT_EQ(fired, (std::vector<size_t>{2, 2, 1, 1, 0, 0, 3, 3, 4}));
    Fresh after("S:2 H:32 D:32 C:QJ765432");
    ClauseRule<kBuilt>(after.c());
    EXPECT_EQ(fired.size(), 9u);  // no hook, no report
}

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
    f.c().theirCode = 0x14;
    EXPECT_EQ(RunByTheirCode(f.c(), rules), 0);
}

}  // namespace
