// The call decision's core: situation codes, hand evaluation, the call
// index, the order of the stages and the closing adjustments.
#include <gtest/gtest.h>

#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

const char* const kAnyHand = "S:KQ74 H:AJ83 D:952 C:63";

TEST(SituationCodes, WorkedRows) {
    struct Row {
        const char* calls;
        uint32_t ours;
        uint32_t theirs;
    };
    const Row rows[] = {
        {"P P", 0, 0},
        {"1C P 1H P 1N P", 0x135, 0xEEE},
        {"1S P 2H P 3H P", 0x433, 0xEEE},
        {"P P 1N P 2C P 2D P", 0x512, 0xEEE},
        {"1H P 2H", 0xE, 0x33},
        {"1H P 3H", 0xE, 0x38},
        {"1H P 4H", 0xE, 0x3D8},
        {"1C P 2S", 0xE, 0x19},
        {"1S P 2N", 0xE, 0x4A},
        {"2C", 0, 0x6},
        {"P P 3C", 0, 0xD6},
        {"7N", 0, 0xDDDDDA},
        {"4S X", 0xDD9, 0xB},
        {"1D X 1S", 0xB, 0x24},
        {"1H X XX", 0xB, 0x3C},
        {"1S 2N X", 0xA, 0x4B},
        {"1D P 1S 2H X", 0xE8, 0x24B},
        {"1H 2C 2H 3C P", 0x61, 0x33E},
        {"1C P 1D P 1H P 1S P 1N P 2C P 2D P 2H P 2S", 0xEEEEEEEE, kOverflowCode},
    };
    for (const Row& r : rows) {
        Evaluated e(kAnyHand, 'N', r.calls);
        EXPECT_EQ(e.context.ourCode, r.ours) << r.calls;
        EXPECT_EQ(e.context.theirCode, r.theirs) << r.calls;
    }
}

TEST(SituationCodes, OvercallsCountFromTheSidesOwnBids) {
    // A first bid counts from level 1; a later one from the side's own bid.
    EXPECT_EQ(Evaluated(kAnyHand, 'N', "1S 2H").context.theirCode, 0x8u);
    EXPECT_EQ(Evaluated(kAnyHand, 'N', "1S 2C").context.theirCode, 0x6u);
    EXPECT_EQ(Evaluated(kAnyHand, 'N', "1S 2N").context.theirCode, 0xAu);
    EXPECT_EQ(Evaluated(kAnyHand, 'N', "1H 2C 2H 3C").context.theirCode, 0x61u);
}

TEST(SituationCodes, SeatPositionAndContract) {
    Evaluated none(kAnyHand, 'E', "P P");
    EXPECT_EQ(none.context.weHoldContract, 1);
    EXPECT_EQ(none.context.positionFromDealer, 3);
    EXPECT_EQ(none.context.bidder, BridgeSeat::Seat1);
    EXPECT_EQ(Evaluated(kAnyHand, 'N', "1H P 2H P").context.weHoldContract, 1);
    // The other side bid last: 0, also after our double.
    EXPECT_EQ(Evaluated(kAnyHand, 'N', "1H").context.weHoldContract, 0);
    EXPECT_EQ(Evaluated(kAnyHand, 'N', "1H X P").context.weHoldContract, 0);
    EXPECT_EQ(Evaluated(kAnyHand, 'N', "1H P P").context.positionFromDealer, 4);
}

TEST(HandEvaluation, DistributionPoints) {
    struct Row {
        const char* hand;
        int points;
    };
    const Row rows[] = {
        {"S:AK74 H:Q83 D:952 C:632", 0},          // 4-3-3-3
        {"S:AK742 H:Q83 D:952 C:63", 2},          // 5-3-3-2
        {"S:AK74 H:Q832 D:9532 C:6", 2},          // 4-4-4-1
        {"S:AK742 H:Q832 D:95 C:63", 3},          // 5-4-2-2
        {"S:AK7432 H:Q8432 D:9 C:6", 7},          // 6-5-1-1
        {"S:AK76543 H:Q98432 D:- C:-", 11},       // 7-6-0-0
        {"S:AKQJT98765432 H:- D:- C:-", 18},      // 13-0-0-0
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Evaluated(r.hand, 'N', "").context.distributionPoints, r.points) << r.hand;
    }
}

TEST(HandEvaluation, HighCardPointsBySuit) {
    Evaluated aces("S:A432 H:A32 D:A32 C:A32", 'N', "");
    EXPECT_EQ(aces.context.hcp, 16);
    EXPECT_EQ(aces.context.aces, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(aces.context.suitHcp[i], 4);
    }
    Evaluated ak("S:AK H:5432 D:5432 C:432", 'N', "");
    EXPECT_EQ(ak.context.suitHcp[kSpadesIndex], 7);
    EXPECT_EQ(ak.context.suitHcp[kHeartsIndex] + ak.context.suitHcp[kDiamondsIndex] + ak.context.suitHcp[kClubsIndex], 0);
    EXPECT_EQ(ak.context.kings, 1);
}

TEST(CallIndex, NumbersAndEdges) {
    EXPECT_EQ(CallIndexOf(Call("7N")), 35);
    EXPECT_EQ(CallIndexOf(Call("1C")), 1);
    EXPECT_EQ(CallIndexOf(Call("2C")), 6);
    EXPECT_EQ(CallIndexOf(Call("4N")), 20);
    EXPECT_EQ(CallIndexOf(Call("X")), 36);
    EXPECT_EQ(CallIndexOf(Call("XX")), 37);
    EXPECT_EQ(Text(CallAtIndex(38)), "Pass");
    EXPECT_EQ(Text(CallAtIndex(-1)), "Pass");
    EXPECT_EQ(Text(CallAtIndex(15)), "3NT");
    EXPECT_EQ(SuitAtIndex(7), BridgeSuit::Clubs);
    EXPECT_EQ(SuitAtIndex(2), BridgeSuit::Hearts);
}

TEST(SelectCall, OverflowedCodePasses) {
    const CallResult r = CallFor(kAnyHand, 'N', "1C P 1D P 1H P 1S P 1N P 2C P 2D P 2H P 2S P");
    EXPECT_EQ(r.Text(), "Pass");
    EXPECT_EQ(r.Rating("P"), 3);
    for (int i = 1; i < kCallCount; ++i) {
        EXPECT_LE(r.ratings[i], 0) << i;
    }
}

TEST(SelectCall, RuleNamingAnIllegalCallGivesPass) {
    // Partner's 4NT is answered 5C with no ace, but the opponents bid 5D.
    const CallResult r = CallFor("S:KQ742 H:KQ3 D:952 C:Q3", 'N', "1C P 2N P 4N 5D");
    EXPECT_EQ(r.Text(), "Pass");
    EXPECT_EQ(r.Rating("5C"), -1);
    EXPECT_EQ(r.Rating("P"), 3);
}

TEST(SelectCall, LegalityPrefill) {
    const CallResult r = CallFor(kAnyHand, 'N', "1H P 2H P");
    EXPECT_EQ(r.Rating("2D"), -1);
    EXPECT_EQ(r.Rating("X"), -1);
    EXPECT_EQ(r.Rating("XX"), -1);
    EXPECT_GE(r.Rating("2S"), 0);
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(1)};
    const BridgeRubber rubber;
    EXPECT_EQ(ai.RateCall(Call("1S"), Hand(kAnyHand), Auction('N', "1H P 2H P"), rubber), -1);
}

// The part-score adjustment on a contract of ours with one call chosen.
struct Adjusted {
    Evaluated e;
    Adjusted(const char* calls, const char* chosen, int partScore) : e(kAnyHand, 'N', calls) {
        for (int i = 0; i < kCallCount; ++i)
            e.context.ratings[i] = e.auction.IsLegal(CallAtIndex(i)) ? 0 : -1;
        e.context.ratings[CallIndexOf(Call(chosen))] = 3;
        e.context.ourPartScore = partScore;
        e.ai.AdjustForPartScore(e.context);
    }
    int Rating(const char* call) const { return e.context.ratings[CallIndexOf(Call(call))]; }
};

TEST(PartScoreAdjustment, CheapestGameBid) {
    struct Row {
        const char* calls;
        const char* chosen;
        int partScore;
        const char* made;
        const char* lowered;  // a bid passed on the way down, rated 2 ("" for none)
    };
    const Row rows[] = {
        {"1H P", "4H", 60, "2H", "3H"},
        {"1N P", "3N", 40, "2N", ""},
        {"2D P", "5D", 20, "4D", ""},
        {"1S X", "2S", 70, "P", ""},
        {"1H P", "2H", 40, "2H", ""},
        {"1H P", "4H", 0, "4H", ""},
        {"1H P", "4S", 60, "4S", ""},
        {"1H P", "6H", 60, "6H", ""},
    };
    for (const Row& r : rows) {
        Adjusted a(r.calls, r.chosen, r.partScore);
        EXPECT_EQ(a.Rating(r.made), 3) << r.calls << " " << r.chosen << " " << r.partScore;
        if (std::string(r.made) != r.chosen) {
            EXPECT_EQ(a.Rating(r.chosen), 2) << r.chosen;
        }
        if (*r.lowered) {
            EXPECT_EQ(a.Rating(r.lowered), 2) << r.lowered;
        }
    }
}

TEST(PartScoreAdjustment, TwoChoicesChangeNothing) {
    Evaluated e(kAnyHand, 'N', "1H P");
    for (int i = 0; i < kCallCount; ++i)
        e.context.ratings[i] = 0;
    e.context.ratings[k4H] = 3;
    e.context.ratings[k3N] = 3;
    e.context.ourPartScore = 60;
    e.ai.AdjustForPartScore(e.context);
    EXPECT_EQ(e.context.ratings[k4H], 3);
    EXPECT_EQ(e.context.ratings[k2H], 0);
}

TEST(PartScoreAdjustment, ThroughTheDecision) {
    // 1C (X) 2D (P) 3H (P) ?: three hearts raise to 4H; with 60 below the
    // line 3H already makes game, so the seat passes with 4H rated 2.
    const CallResult game = CallFor("S:K74 H:K83 D:KQ9852 C:3", 'N', "1C X 2D P 3H P");
    EXPECT_EQ(game.Text(), "4H");
    const CallResult partScore = CallFor("S:K74 H:K83 D:KQ9852 C:3", 'N', "1C X 2D P 3H P", Vul::kNone, 60);
    EXPECT_EQ(partScore.Text(), "Pass");
    EXPECT_EQ(partScore.Rating("4H"), 2);
}

TEST(SlamDouble, OpponentsSlams) {
    struct Row {
        const char* hand;
        const char* calls;
        const char* made;
    };
    const Row rows[] = {
        {"S:AK2 H:5432 D:5432 C:32", "6S P P", "Dbl"},
        {"S:AQ2 H:5432 D:5432 C:32", "6S P P", "Pass"},
        {"S:A32 H:5432 D:5432 C:32", "7N P P", "Dbl"},
        {"S:A32 H:5432 D:5432 C:32", "6N P P", "Pass"},
        {"S:A32 H:5432 D:5432 C:32", "7S P P", "Dbl"},
        {"S:AK2 H:5432 D:5432 C:32", "6S X P", "Pass"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CallFor(r.hand, 'E', r.calls).Text(), r.made) << r.hand << " after " << r.calls;
    }
}

}  // namespace
