// The competitive bidding rules, as hands and auctions to the call made.
// An auction is written from the dealer's first call ("1C X P" with North
// dealing); the hand is that of the seat to call next.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

// Fields are filled in order: a row that stops after made has nobody vulnerable and no part-score,
// and a row with a part-score must write the vulnerability first.
struct Case {
    const char* calls;
    const char* hand;
    // Spelled as the program prints calls (Pass, Dbl, Rdbl, 3NT), while the rows write their
    // auctions with P, X, XX and N.
    const char* made;
    Vul vul = Vul::kNone;
    int partScore = 0;
};

// Both checks are non-fatal, so a wrong row is reported with its auction and hand and the rows
// after it still run.
void Check(const Case* cases, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const Case& k = cases[i];
        // Catches a card left out or added when a row is edited, though not one put in the wrong
        // suit.
        EXPECT_EQ(Hand(k.hand).HeldCount(), 13) << k.hand;
        EXPECT_EQ(CallFor(k.hand, 'N', k.calls, k.vul, k.partScore).Text(), k.made)
            << k.calls << " with " << k.hand << " (part-score " << k.partScore << ")";
    }
}

// Takes the row count from the array type, so a table can grow with no count to update. It also
// accepts a braced list of rows written in the call itself.
template <size_t N>
void Check(const Case (&cases)[N]) {
    Check(cases, N);
}

// Whether the competitive dispatcher handles the auction (else the
// uncontested tables answer as if the opponents had passed).
int Handled(const char* hand, const char* calls) {
    // Returns the dispatcher's own answer and ignores which call was rated best. A table row
    // expecting Pass cannot tell a rule that passes from an auction the dispatcher left alone;
    // this can.
    Evaluated e(hand, 'N', calls);
    // The dispatcher is entered directly, so the ratings must first be put in their starting
    // state: 0 for a legal call, kIllegal for the rest.
    for (int i = 0; i < kCallCount; ++i)
        e.context.ratings[i] = e.auction.IsLegal(CallAtIndex(i)) ? 0 : kIllegal;
    return e.ai.DispatchCompetitive(e.context);
}

// Many rows are near pairs around a limit. After 1C X 1D, KJ432 with J32 makes 5 HCP and passes,
// while KJ43 with Q32 makes 6 and bids 1S on one spade fewer. After 1H X 1S, a heart queen for the
// jack lifts the hand from 9 to 10 HCP and turns Pass into 2C.
TEST(CompetitiveRules, AdvancesOfTakeoutDoubles) {
    // The hand used for the unlisted auctions has 17 HCP (8 in spades, 6 in diamonds, 3 in clubs),
    // so its Pass does not come from weakness. After 1N X XX, four cards in each major give 2H
    // although the king is in spades; the preference for the stronger major seen over 1C does not
    // carry over.
    const Case cases[] = {
        // Over 1C: four spades and four hearts with more points in spades.
        {"1C X P", "S:Q874 H:J632 D:K85 C:94", "1S"},
        {"1C X P", "S:K432 H:K432 D:J2 C:432", "1S"},  // equal points: spades
        {"1C X P", "S:Q32 H:Q32 D:J32 C:5432", "1S"},  // three spades, 5 HCP
        {"1C X P", "S:Q2 H:Q2 D:J32 C:765432", "1D"},  // otherwise 1D on three diamonds
        // Both majors long enough for game: hearts over a one-level opening.
        {"1C X P", "S:AQ432 H:AK432 D:K C:32", "4H"},
        {"1C X 1D", "S:AQ432 H:AK432 D:K C:32", "4H"},
        {"2D X P", "S:AK432 H:AQ432 D:2 C:32", "4S"},
        {"3C X P", "S:AK432 H:AQ432 D:2 C:32", "4S"},
        {"3D X P", "S:AK432 H:AQ432 D:2 C:32", "4S"},
        // (1C) X (1D): 5 HCP passes even with five spades; 6 HCP bids 1S.
        {"1C X 1D", "S:KJ432 H:J32 D:32 C:432", "Pass"},
        {"1C X 1D", "S:KJ43 H:Q32 D:432 C:432", "1S"},
        // The opponents hold both minors: one rule.
        {"1C X 2D", "S:KJ43 H:A432 D:K2 C:432", "2S"},
        {"1D X 2C", "S:KJ43 H:A432 D:K2 C:432", "2S"},
        // Auctions the table does not list pass.
        {"1C X 2C", "S:AKJ4 H:2 D:AQ432 C:K32", "Pass"},
        {"1C X 1N", "S:AKJ4 H:2 D:AQ432 C:K32", "Pass"},
        {"1C P 1H X P", "S:AKJ4 H:2 D:AQ432 C:K32", "Pass"},
        // The delayed double is answered as the direct one.
        {"1D X P", "S:K32 H:Q432 D:32 C:J432", "1H"},
        {"1D P P X P", "S:K32 H:Q432 D:32 C:J432", "1H"},
        // Over 1S: five spades come before notrump, kept as written.
        {"1S X P", "S:QJ852 H:K742 D:63 C:84", "2S"},
        {"1S X P", "S:KJ852 H:K742 D:63 C:84", "2S"},
        {"1S X P", "S:KJ432 H:KJ432 D:2 C:32", "2S"},  // hearts not preferred
        {"1H X P", "S:J32 H:32 D:Q432 C:Q432", "2D"},
        {"1H X 1S", "S:32 H:J2 D:K32 C:AJ5432", "Pass"},
        {"1H X 1S", "S:32 H:Q2 D:K32 C:AJ5432", "2C"},
        {"1H X XX", "S:K32 H:K432 D:Q32 C:J32", "Pass"},
        {"1S X 3H", "S:AQ2 H:K2 D:KJ432 C:432", "3NT"},
        {"1S X 3H", "S:2 H:32 D:KJ5432 C:Q432", "Pass"},
        // Over 1NT: a suit at the two level whatever the strength.
        {"1N X P", "S:K873 H:Q52 D:J64 C:973", "2S"},
        {"1N X P", "S:32 H:432 D:K432 C:K432", "2D"},
        {"1N X XX", "S:K432 H:5432 D:432 C:32", "2H"},
        {"2H X P", "S:AK32 H:2 D:AQ32 C:Q432", "2S"},  // no cue bid
        {"3S X P", "S:32 H:KQ432 D:J32 C:432", "4H"},
        {"3C X 3S", "S:KQ32 H:- D:A5432 C:KJ32", "3NT"},
        {"3D X 3S", "S:KQ32 H:- D:KJ32 C:A5432", "3NT"},
    };
    Check(cases);
}

// A part-score counts towards the 100 points of a game. 2NT is worth 70, so it is enough at 30 (30
// + 70 = 100) but not at 20, where the same 12 HCP hand bids 3NT. 3S is worth 90 and completes
// game from 10. At 60, partner's 1NT, worth 40, is already game, so 12 HCP pass.
TEST(CompetitiveRules, PartnersOneNotrumpWithInterference) {
    // The two 1S 1N P rows both hold 9 HCP and five hearts: with three spades the call is 2H, with
    // four it is Pass.
    const Case cases[] = {
        {"1N 2H", "S:KQJ863 H:4 D:A72 C:853", "4S"},
        {"1N 2H", "S:KQJ863 H:4 D:A72 C:853", "3S", Vul::kNone, 10},
        {"1N X", "S:K5432 H:Q5432 D:2 C:32", "2D"},
        {"1N X", "S:32 H:432 D:KQ5432 C:Q2", "2S"},  // Pass rated 1 first
        {"1N 2C", "S:KJ2 H:Q32 D:K432 C:K32", "2NT", Vul::kNone, 30},
        {"1N 2C", "S:KJ2 H:Q32 D:K432 C:K32", "3NT", Vul::kNone, 20},
        // Balanced with 8 HCP: not vulnerable Pass (or five diamonds),
        // vulnerable 2NT.
        {"1C 1N P", "S:K32 H:Q32 D:Q432 C:J32", "Pass"},
        {"1C 1N P", "S:K32 H:Q2 D:Q5432 C:J32", "2D"},
        {"1C 1N P", "S:K32 H:Q32 D:Q432 C:J32", "2NT", Vul::kWe},
        {"1C 1N P", "S:AK432 H:K2 D:Q32 C:432", "Pass", Vul::kNone, 60},
        {"1C 1N P", "S:KQ32 H:J5432 D:Q2 C:J2", "2C"},  // 2H rated 2 first
        {"1S 1N P", "S:K32 H:J5432 D:Q32 C:K2", "2H"},
        {"1S 1N P", "S:K432 H:J5432 D:Q2 C:K2", "Pass"},  // 2H rated 2
        {"1H P P 1N P", "S:AQ32 H:K2 D:KJ32 C:Q32", "Pass"},
        {"1C 1N 2D", "S:2 H:AKJ432 D:432 C:K32", "Pass"},
    };
    Check(cases);
    // The call made does not show how the other calls were rated. These lines pin the ratings of 2
    // and 1 below it, so a change in the clauses that leaves the final call alone is still
    // noticed.
    EXPECT_EQ(CallFor("S:32 H:432 D:KQ5432 C:Q2", 'N', "1N X").Rating("P"), 1);
    EXPECT_EQ(CallFor("S:K32 H:Q32 D:Q432 C:J32", 'N', "1C 1N P").Rating("2N"), 2);
    // Vulnerability swaps the order for this 8 HCP hand: not vulnerable it passes with 2NT rated
    // 2, vulnerable it bids 2NT with Pass rated 2.
    const CallResult vul = CallFor("S:K32 H:Q32 D:Q432 C:J32", 'N', "1C 1N P", Vul::kWe);
    EXPECT_EQ(vul.Rating("P"), 2);
    EXPECT_EQ(CallFor("S:KQ32 H:J5432 D:Q2 C:J2", 'N', "1C 1N P").Rating("2H"), 2);
    EXPECT_EQ(CallFor("S:K432 H:J5432 D:Q2 C:K2", 'N', "1S 1N P").Rating("2H"), 2);
}

// Where the points lie can matter more than the total. After 1C X, two hands with six hearts both
// hold 7 HCP: 4 points in hearts give the jump to 2H, 3 give 1H. Over 1D, two hands hold 17: the
// one with K3 in their diamonds bids 3NT, the one with Q3 bids 2C.
TEST(CompetitiveRules, RespondingToOneClubAfterInterference) {
    // For the seven-card club preempt each trick is worth 20, so 5C makes 100, 4C 80 and 3C 60.
    // Part-scores of 0, 20 and 40 therefore give 5C, 4C and 3C. The settled row shows the
    // opposite: 3C after the double stays 3C at 60, where 2C would already complete game.
    const Case cases[] = {
        {"1C X", "S:Q32 H:KJ5432 D:J2 C:32", "2H"},
        {"1C X", "S:Q32 H:K65432 D:Q2 C:32", "1H"},   // 3 HCP in hearts
        {"1C X", "S:AQ32 H:KJ32 D:Q32 C:32", "1H"},   // hearts first
        {"1C X", "S:AQ32 H:KJ32 D:Q5432 C:-", "1D"},  // five cards before four
        {"1C X", "S:AQ3 H:KJ3 D:Q32 C:5432", "Rdbl"},
        {"1C X", "S:AQ3 H:J32 D:J3 C:Q5432", "2NT"},
        {"1C X", "S:Q32 H:432 D:32 C:K5432", "3C"},
        {"1C X", "S:Q32 H:432 D:32 C:K5432", "3C", Vul::kNone, 60},  // settled: no adjustment
        // The club preempt completes game with the part-score.
        {"1C 1D", "S:2 H:K32 D:32 C:QJ65432", "5C"},
        {"1C 1D", "S:2 H:K32 D:32 C:QJ65432", "4C", Vul::kNone, 20},
        {"1C 1D", "S:2 H:K32 D:32 C:QJ65432", "3C", Vul::kNone, 40},
        {"1C 1D", "S:2 H:K32 D:32 C:J765432", "Pass", Vul::kWe},
        {"1C 1D", "S:AK2 H:AJ2 D:K3 C:Q5432", "3NT"},
        {"1C 1D", "S:AK2 H:AJ2 D:K3 C:Q5432", "2NT", Vul::kNone, 30},
        {"1C 1D", "S:AK2 H:AQ2 D:Q3 C:Q5432", "2C"},
        {"1C 1H", "S:KJ74 H:852 D:Q963 C:84", "Dbl"},
        {"1C 1H", "S:KJ743 H:85 D:Q96 C:843", "1S"},
        {"1C 1H", "S:KQJ74 H:85 D:A96 C:J43", "2S"},
        {"1C 1S", "S:K32 H:AQ2 D:K2 C:Q5432", "2NT"},
        {"1C 1S", "S:432 H:AQ2 D:KQ C:K5432", "2C"},
        {"1C 2C", "S:A32 H:KQ2 D:K2 C:K5432", "2S"},
        {"1C 3S", "S:432 H:KJ32 D:QJ32 C:J2", "Pass"},
        // Over 2NT with a part-score of 30 the notrump clause names 2NT: Pass.
        {"1C 2N", "S:AK2 H:K32 D:K3 C:QJ432", "3NT"},
        {"1C 2N", "S:AK2 H:K32 D:K3 C:QJ432", "Pass", Vul::kNone, 30},
        {"1C 3C", "S:AK2 H:K32 D:K3 C:QJ432", "Pass"},
    };
    Check(cases);
}

// Partner's 1D is tested as an opening and as an overcall of 1C. After 1D X, two hands of 11 HCP
// part on diamond length: four give 2NT, three give Rdbl. After 1C 1D P, two hands of 14 HCP part
// on spades: AQ32 bids 1S, AQ3 bids 2NT.
TEST(CompetitiveRules, PartnersOneDiamond) {
    // The hand with seven diamonds and 3 HCP bids 5D after 1C 1D P when not vulnerable, but at 60
    // it stops in 2D, worth 40 and enough for game. Some passes reflect what is still legal: the 8
    // HCP hand that bids 1NT after a pass cannot do so once the opponents have bid 1NT.
    const Case cases[] = {
        // Responding to the opening.
        {"1D X", "S:32 H:32 D:J2 C:AQ65432", "3C"},
        {"1D X", "S:32 H:K2 D:J2 C:AQ65432", "2C"},
        {"1D X", "S:K32 H:J32 D:AJ32 C:Q32", "2NT"},
        {"1D X", "S:K32 H:J32 D:AJ3 C:Q432", "Rdbl"},
        {"1D X", "S:432 H:Q32 D:K432 C:432", "3D"},
        {"1D X", "S:432 H:Q32 D:K432 C:432", "3D", Vul::kNone, 60},  // settled
        {"1D 1H", "S:KQ432 H:32 D:AJ32 C:Q2", "3D"},
        {"1D 1H", "S:KJ432 H:32 D:QJ32 C:Q2", "2D"},
        {"1D 1S", "S:32 H:KJ432 D:Q32 C:Q32", "Pass"},
        {"1D 2C", "S:AQ432 H:K32 D:Q32 C:32", "2S"},
        {"1D 2C", "S:KJ432 H:32 D:QJ32 C:Q2", "2D"},
        {"1D 3C", "S:K32 H:Q32 D:AJ32 C:432", "3D"},
        {"1D 3H", "S:K32 H:Q32 D:AJ32 C:432", "Pass"},
        // Advancing the overcall of 1C.
        {"1C 1D P", "S:- H:432 D:Q765432 C:J32", "Pass", Vul::kWe},  // 5D rated 1
        {"1C 1D P", "S:- H:432 D:Q765432 C:J32", "5D"},
        {"1C 1D P", "S:- H:432 D:Q765432 C:J32", "2D", Vul::kNone, 60},
        {"1C 1D P", "S:432 H:AK432 D:32 C:432", "1H"},
        {"1C 1D P", "S:Q2 H:K5432 D:J432 C:J2", "1H"},
        {"1C 1D P", "S:AQ3 H:K32 D:KJ32 C:J32", "2NT"},
        {"1C 1D P", "S:AQ32 H:K32 D:KJ3 C:J32", "1S"},
        {"1C 1D P", "S:K32 H:Q32 D:32 C:QJ432", "1NT"},
        {"1C 1D P", "S:J32 H:Q32 D:32 C:Q5432", "Pass"},
        {"1C 1D X", "S:AQ2 H:K32 D:Q32 C:J432", "2D", Vul::kNone, 60},
        {"1C 1D X", "S:AQ2 H:K32 D:Q32 C:J432", "3D"},
        {"1C 1D 1N", "S:K32 H:Q32 D:32 C:QJ432", "Pass"},
        {"1C 1D 2H", "S:AQ2 H:K32 D:Q32 C:J432", "3D"},
        {"1C 1D 2S", "S:AQ2 H:K32 D:Q32 C:J432", "3D"},
        {"1C 1D 5C", "S:- H:432 D:Q765432 C:J32", "Pass", Vul::kWe},
        {"1C 1D 5C", "S:- H:432 D:Q765432 C:J32", "5D"},
    };
    Check(cases);
    // 5D keeps a rating of 1 when vulnerable, so the Pass in the table wins over a rated call.
    EXPECT_EQ(CallFor("S:- H:432 D:Q765432 C:J32", 'N', "1C 1D P", Vul::kWe).Rating("5D"), 1);
}

// Heart tricks are worth 30, so after 1H 1S the 9 HCP hand with five hearts bids 4H at 0, 3H at 10
// (10 + 90) and 2H at 40 (40 + 60). Over 2C it bids 3H at 40 although 2H is still legal, so the
// part-score does not lower the raise equally in each auction.
TEST(CompetitiveRules, PartnersOneHeart) {
    // After 1H 3D the stronger hand passes: 14 HCP with K32 in their diamonds bid 3NT, 15 HCP with
    // Q32 there do not. The 1C and 1D rows pair the same hand and part-score: at 60, 16 HCP step
    // down to 1NT over 1C but still bid 3NT over 1D.
    const Case cases[] = {
        // Responding to the opening.
        {"1H X", "S:K32 H:Q32 D:A432 C:J32", "2NT"},
        {"1H X", "S:432 H:K32 D:Q432 C:432", "3H"},
        {"1H X", "S:432 H:K32 D:Q432 C:432", "3H", Vul::kNone, 60},  // settled
        {"1H 1S", "S:K32 H:2 D:Q5432 C:K432", "1NT"},
        {"1H 1S", "S:K32 H:32 D:Q432 C:K432", "Pass"},
        {"1H 1S", "S:2 H:KQ432 D:K432 C:J32", "4H"},
        {"1H 1S", "S:2 H:KQ432 D:K432 C:J32", "3H", Vul::kNone, 10},
        {"1H 1S", "S:2 H:KQ432 D:K432 C:J32", "2H", Vul::kNone, 40},
        {"1H 2C", "S:2 H:KQ432 D:K432 C:J32", "3H", Vul::kNone, 40},
        {"1H 1N", "S:K32 H:KJ32 D:A32 C:Q32", "4H"},
        {"1H 1N", "S:K32 H:KJ32 D:A32 C:J32", "3H"},
        {"1H 2C", "S:A32 H:K32 D:KQ32 C:Q32", "3C"},
        {"1H 2C", "S:AQ32 H:32 D:KQ32 C:K32", "2NT"},
        {"1H 2S", "S:32 H:32 D:KQ432 C:KJ32", "Pass"},
        {"1H 3D", "S:AQ32 H:32 D:K32 C:AJ32", "3NT"},
        {"1H 3D", "S:AQ32 H:32 D:Q32 C:AK32", "Pass"},
        // Advancing the overcall.
        {"1C 1H P", "S:KJ32 H:Q32 D:Q32 C:432", "1S"},
        {"1C 1H 1S", "S:KJ32 H:Q32 D:Q32 C:432", "2H"},
        {"1C 1H P", "S:K32 H:32 D:QJ32 C:Q432", "1NT"},
        {"1C 1H P", "S:K32 H:32 D:J432 C:J432", "Pass"},
        {"1C 1H P", "S:AQ32 H:32 D:KQ32 C:AJ2", "3NT"},
        {"1C 1H P", "S:AQ32 H:32 D:KQ32 C:AJ2", "1NT", Vul::kNone, 60},
        {"1D 1H P", "S:AQ32 H:32 D:KQ32 C:AJ2", "3NT", Vul::kNone, 60},
        {"1C 1H P", "S:K32 H:Q32 D:A432 C:Q32", "3H"},
        {"1C 1H P", "S:K32 H:Q32 D:A432 C:Q32", "2H", Vul::kNone, 40},
        {"1D 1H P", "S:K32 H:Q32 D:A432 C:Q32", "3H", Vul::kNone, 40},  // settled
        {"1C 1H P", "S:2 H:QJ5432 D:J432 C:32", "Pass", Vul::kWe},        // 4H rated 1
        {"1C 1H P", "S:2 H:QJ5432 D:J432 C:32", "4H"},
        {"1C 1H P", "S:2 H:QJ5432 D:J432 C:32", "2H", Vul::kNone, 40},
        {"1D 1H 2H", "S:K32 H:Q32 D:A432 C:Q32", "3H"},
        {"1C 1H 2N", "S:AQ2 H:K32 D:K432 C:Q32", "3H"},
    };
    Check(cases);
    EXPECT_EQ(CallFor("S:2 H:QJ5432 D:J432 C:32", 'N', "1C 1H P", Vul::kWe).Rating("4H"), 1);
}

// Length separates hands of equal strength. After 1S 1N both hold 13 HCP: four spades bid 4S,
// three bid 3S. After 1S 2D both hold 12: four hearts double, three pass. After 1S 3H strength
// decides instead: with three spades in each hand, 9 HCP pass, 10 bid 3S and 13 bid 4S.
TEST(CompetitiveRules, PartnersOneSpade) {
    // The suit opened matters to the advancer. K32 A32 KQ2 Q432 passes after 1C 1S 2H but bids 3S
    // after 1D 1S 2H, or 2S at 40 (40 + 60). After 1H 1S 2S the opponents have taken 2S, so at 40
    // the six-spade hand comes down from 4S only to 3S.
    const Case cases[] = {
        // Responding to the opening.
        {"1S X", "S:Q32 H:K32 D:A432 C:J32", "2NT"},
        {"1S X", "S:32 H:KQ5432 D:Q32 C:J2", "2H"},
        {"1S X", "S:32 H:KQ32 D:A432 C:Q32", "Rdbl"},
        {"1S 1N", "S:KJ32 H:A32 D:K32 C:Q32", "4S"},
        {"1S 1N", "S:KJ2 H:A32 D:K432 C:Q32", "3S"},
        {"1S 2C", "S:32 H:KQ432 D:AJ2 C:Q32", "2H"},
        {"1S 2C", "S:432 H:KQ432 D:AJ2 C:Q2", "3S"},  // the raise first
        {"1S 2D", "S:32 H:K32 D:J32 C:AKJ32", "Pass"},
        {"1S 2D", "S:32 H:K432 D:J2 C:AKJ32", "Dbl"},
        {"1S 2S", "S:K32 H:A32 D:KJ32 C:Q32", "3H"},
        {"1S 3H", "S:K32 H:32 D:K432 C:QJ32", "Pass"},
        {"1S 3H", "S:K32 H:32 D:A432 C:QJ32", "3S"},
        {"1S 3H", "S:K32 H:32 D:AK32 C:QJ32", "4S"},
        {"1S 3H", "S:K32 H:32 D:AK32 C:QJ32", "3S", Vul::kNone, 10},
        // Advancing the overcall.
        {"1C 1S P", "S:32 H:K32 D:Q432 C:K432", "1NT"},
        {"1C 1S P", "S:32 H:K432 D:Q32 C:K432", "Pass"},
        {"1C 1S P", "S:K32 H:A32 D:KQ2 C:Q432", "Pass"},
        {"1C 1S P", "S:K432 H:A32 D:KQ2 C:Q32", "2NT"},
        {"1D 1S 2H", "S:K32 H:A32 D:KQ2 C:Q432", "3S"},
        {"1D 1S 2H", "S:K32 H:A32 D:KQ2 C:Q432", "2S", Vul::kNone, 40},
        {"1C 1S 2H", "S:K32 H:A32 D:KQ2 C:Q432", "Pass"},
        {"1C 1S P", "S:J2 H:AKQ32 D:A32 C:K32", "3H"},
        {"1C 1S P", "S:K32 H:AJ2 D:32 C:AKQ32", "Pass"},  // 3C is no strong suit here
        {"1H 1S P", "S:32 H:AQ32 D:KQ32 C:AJ2", "3NT"},
        {"1H 1S P", "S:32 H:AQ32 D:KQ32 C:AJ2", "1NT", Vul::kNone, 60},
        {"1H 1S 2S", "S:KQ5432 H:- D:Q432 C:432", "4S"},
        {"1H 1S 2S", "S:KQ5432 H:- D:Q432 C:432", "3S", Vul::kNone, 40},
        {"1H 1S 4H", "S:QJ5432 H:2 D:J432 C:32", "Pass", Vul::kWe},
        {"1H 1S 4H", "S:QJ5432 H:2 D:J432 C:32", "4S"},
    };
    Check(cases);
    EXPECT_EQ(CallFor("S:QJ5432 H:2 D:J432 C:32", 'N', "1H 1S 4H", Vul::kWe).Rating("4S"), 1);
}

// The same bid by partner is answered differently by auction, so each use has its own rows. After
// 1C 2C P, two hands of 13 HCP hold four cards in both majors: AJ32 in spades bids 4S, 5432 bids
// 3S. After 1H 2C P, two hands hold 15: K32 in their hearts bids 3NT, Q32 bids 3C.
TEST(CompetitiveRules, PartnersTwoLevelFirstCall) {
    // After 2D X, 2NT is enough at 40 (40 + 70 = 110) but not at 20. Once the opponents have bid
    // 2NT themselves, the hand bids 3NT even at 40. Support matters too: 13 HCP with three
    // diamonds raise to 3D, with two they pass. Over 4S one point decides, 20 HCP bidding 5D and
    // 19 passing.
    const Case cases[] = {
        // Partner's 2C: our own 2C opening is not answered here.
        {"2C X", "S:AKQ32 H:K32 D:32 C:432", "Pass"},
        {"2C 2H", "S:AKQ32 H:K32 D:32 C:432", "Pass"},
        // Choosing a major after partner's cue bid.
        {"1C 2C P", "S:AJ32 H:5432 D:KQ2 C:K2", "4S"},
        {"1C 2C P", "S:5432 H:5432 D:AKQ C:KJ", "3S"},
        {"1C 2C P", "S:Q32 H:Q32 D:J432 C:432", "2S"},
        {"1C 2C P", "S:32 H:32 D:KJ432 C:Q432", "2D"},
        {"1C 2C P", "S:32 H:32 D:KJ32 C:Q5432", "2NT"},
        {"1C 2C 2D", "S:32 H:KQ432 D:32 C:Q432", "Pass"},
        // Advancing the natural overcall.
        {"1H 2C P", "S:AQ2 H:K32 D:KJ32 C:Q32", "3NT"},
        {"1H 2C P", "S:AK2 H:Q32 D:KJ32 C:Q32", "3C"},
        {"1H 2C P", "S:AQ5432 H:- D:AKJ432 C:2", "2S"},
        {"1N 2C P", "S:AQ32 H:KQ32 D:AJ2 C:32", "Pass"},
        {"1N 2C 3N", "S:AQ32 H:KQ32 D:AJ2 C:32", "Pass"},
        // Partner's weak two.
        {"2D X", "S:K32 H:K32 D:AQ32 C:KJ2", "2NT", Vul::kNone, 40},
        {"2D X", "S:K32 H:K32 D:AQ32 C:KJ2", "3NT", Vul::kNone, 20},
        {"2D 2N", "S:K32 H:K32 D:AQ32 C:KJ2", "3NT", Vul::kNone, 40},
        {"2D X", "S:K32 H:K432 D:Q32 C:J32", "Pass", Vul::kWe},   // 3D rated 2
        {"2D X", "S:K32 H:K432 D:Q32 C:J32", "3D", Vul::kThey},   // Pass rated 2
        {"2D X", "S:AK32 H:KQ32 D:32 C:J32", "Pass"},
        {"2D X", "S:AK32 H:KQ2 D:432 C:J32", "3D"},
        {"2D 4S", "S:AK2 H:AQ2 D:KQ32 C:Q32", "5D"},
        {"2D 4S", "S:AK2 H:AJ2 D:KQ32 C:Q32", "Pass"},
        // Partner's weak jump overcall.
        {"1C 2D 2H", "S:K32 H:Q32 D:KQ2 C:5432", "3D", Vul::kBoth, 40},
        {"1C 2D 2H", "S:K32 H:Q32 D:KQ2 C:5432", "Pass", Vul::kBoth, 60},
        {"1C 2D P", "S:J2 H:AKQ32 D:32 C:J432", "Pass"},
        {"1C 2D P", "S:Q2 H:AKQ32 D:32 C:J432", "2H"},
        // Partner's 2H: the balancing raise, the major cue bid, the natural overcall.
        {"2D P P 2H P", "S:K32 H:Q32 D:A432 C:Q32", "4H"},
        {"2D P P 2H P", "S:K32 H:Q32 D:A432 C:J32", "Pass"},
        {"1H 2H P", "S:5432 H:32 D:AKQ C:KJ32", "3S"},
        {"1H 2H P", "S:32 H:32 D:432 C:KJ5432", "3C"},
        {"1H 2H P", "S:32 H:432 D:K432 C:J432", "2NT"},
        {"1H 2H P", "S:32 H:5432 D:32 C:KJ432", "3C"},
        {"1H 2H X", "S:AKQ32 H:32 D:K32 C:K32", "2S"},
        {"1S 2H P", "S:K32 H:Q32 D:AK32 C:A32", "4H"},
        {"1S 2H P", "S:QJ32 H:32 D:AK32 C:Q32", "2NT"},
        {"1N 2H P", "S:AQ5432 H:32 D:K32 C:Q2", "2S"},
        {"1S 2H X", "S:AKQ32 H:K32 D:K32 C:32", "Pass"},
        // Partner's 2S.
        {"2S 3H", "S:A32 H:K32 D:KQ32 C:J32", "3S", Vul::kThey},  // Pass rated 2
        {"2S 3H", "S:A2 H:K32 D:KQ32 C:J432", "Pass", Vul::kThey},
        {"2S X", "S:32 H:AKQ32 D:J32 C:Q32", "3H"},
        {"1H 2S X", "S:AK2 H:K32 D:KQ32 C:Q32", "Pass"},
        {"1H 2S 2N", "S:K32 H:Q32 D:Q432 C:J32", "3S"},  // Pass rated 2
        {"1S 2S P", "S:32 H:J32 D:432 C:KQ432", "3H"},
        {"1S 2S P", "S:432 H:J2 D:432 C:KQ432", "2NT"},
        {"2D P P 2S P", "S:Q32 H:K32 D:A432 C:Q32", "4S"},
        {"2H P P 2S P", "S:Q32 H:K32 D:A432 C:Q32", "Pass"},
        {"2H 2S 4H", "S:Q32 H:K32 D:AK32 C:J32", "4S"},
        {"2H 2S 4H", "S:J32 H:K32 D:AK32 C:J32", "Pass"},
    };
    Check(cases);
    // Vulnerability reverses the order for this 9 HCP hand: when we are vulnerable Pass is made
    // and 3D comes second, when they are 3D is made and Pass comes second.
    EXPECT_EQ(CallFor("S:K32 H:K432 D:Q32 C:J32", 'N', "2D X", Vul::kWe).Rating("3D"), 2);
    EXPECT_EQ(CallFor("S:K32 H:K432 D:Q32 C:J32", 'N', "2D X", Vul::kThey).Rating("P"), 2);
    EXPECT_EQ(CallFor("S:A32 H:K32 D:KQ32 C:J32", 'N', "2S 3H", Vul::kThey).Rating("P"), 2);
    EXPECT_EQ(CallFor("S:K32 H:Q32 D:Q432 C:J32", 'N', "1H 2S 2N").Rating("P"), 2);
    // With the part-score limit the raise leaves 3D unrated.
    EXPECT_EQ(CallFor("S:K32 H:Q32 D:KQ2 C:5432", 'N', "1C 2D 2H", Vul::kBoth, 60).Rating("3D"), 0);
}

// Over one of a suit, partner's 2NT is answered by length: after 1C 2N P, K432 hearts with Q432
// diamonds gives 3H, and one heart fewer gives 3D. Over a weak 2H, 10 HCP with five spades pass
// and with six bid 3S.
TEST(CompetitiveRules, PartnersTwoNotrumpOrThreeLevelFirstCall) {
    // A bid that is no longer high enough becomes Pass: the 17 HCP hand bids 4H after 3H X and
    // passes after 3H 4S, while 5C is still available over 4S in the club row. After 2D 3C P both
    // hands hold 15 HCP: K32 in their diamonds bids 3NT, 32 passes.
    const Case cases[] = {
        // Our own 2NT opening is not answered here.
        {"2N X", "S:AKQ32 H:K32 D:32 C:432", "Pass"},
        {"2N 3C", "S:AKQ32 H:K32 D:32 C:432", "Pass"},
        // The two-suited 2NT.
        {"1C 2N P", "S:32 H:K432 D:Q432 C:432", "3H"},
        {"1C 2N P", "S:432 H:K32 D:Q432 C:432", "3D"},
        {"1C 2N P", "S:A2 H:AKJ32 D:K32 C:Q32", "4H"},
        {"1C 2N P", "S:AQ5432 H:2 D:2 C:65432", "Pass"},
        {"1H 2N P", "S:5432 H:432 D:K32 C:432", "3D"},
        {"1H 2N P", "S:K432 H:432 D:432 C:432", "3C"},
        {"1S 2N X", "S:65432 H:AQJ432 D:2 C:2", "3H"},
        {"1H 2N X", "S:65432 H:AQJ432 D:2 C:2", "Pass"},
        // The natural 2NT over a weak two.
        {"2H 2N P", "S:K2 H:Q32 D:KQ32 C:J432", "3NT"},
        {"2H 2N P", "S:KJ432 H:32 D:K32 C:K32", "Pass"},
        {"2H 2N P", "S:KJ5432 H:2 D:K32 C:K32", "3S"},
        {"2H P P 2N P", "S:KJ432 H:32 D:K32 C:K32", "Pass"},
        {"2H P P 2N P", "S:K2 H:Q32 D:KQ32 C:J432", "3NT"},
        // Partner's three-level preempt.
        {"3C X", "S:AKQ32 H:- D:AKJ32 C:Q32", "5C"},
        {"3C X", "S:AK2 H:KQ2 D:AQ32 C:432", "3NT"},
        {"3C X", "S:K32 H:Q32 D:AKQ32 C:J2", "3D"},
        {"3C X", "S:Q32 H:Q32 D:AKQ32 C:J2", "Pass"},
        {"3H X", "S:AKQ432 H:32 D:AKJ32 C:-", "4H"},
        {"3H X", "S:AKQ432 H:32 D:AK2 C:32", "3S"},
        {"3H 4S", "S:AKQ432 H:32 D:AKJ32 C:-", "Pass"},
        {"3C 4S", "S:AKQ32 H:- D:AKJ32 C:Q32", "5C"},
        // Partner's three-level overcall.
        {"2S 3H P", "S:K32 H:Q32 D:A432 C:J32", "4H"},
        {"2S P P 3H P", "S:K32 H:Q32 D:A432 C:J32", "Pass"},
        {"3C 3S P", "S:Q32 H:K32 D:A432 C:KJ2", "Pass"},
        {"3D 3S P", "S:Q32 H:K32 D:A432 C:J32", "4S"},
        {"2D 3C P", "S:AQ2 H:KQ32 D:K32 C:J32", "3NT"},
        {"2D 3C P", "S:AQ2 H:KQ32 D:32 C:KJ32", "Pass"},
    };
    Check(cases);
}

// Left in the redoubled opening, the doubler runs even to a three-card suit: K32 K32 Q32 5432 bids
// 1D. With five cards in each minor after partner's 1NT, the call is 2C when the opponents have
// bid only 1H, and 2D when they have also bid 1S.
TEST(CompetitiveRules, DoublersRebidAfterAPassOrAOneLevelAdvance) {
    // One hand is tried after 1C X 1D 1H with a pass and with 3C to follow: its 2H becomes Pass
    // over 3C and is not pushed up to 3H.
    const Case cases[] = {
        // Left in the redoubled opening.
        {"1C X XX P P", "S:K432 H:K432 D:Q432 C:2", "1S"},
        {"1C X XX P P", "S:K32 H:K32 D:Q32 C:5432", "1D"},
        {"1S X XX P P", "S:- H:KQ432 D:32 C:AQ5432", "2C"},
        {"1C P P X XX P P", "S:K32 H:K32 D:Q32 C:5432", "1D"},
        // After a one-level advance.
        {"1C X P 1D P", "S:AKQ432 H:2 D:432 C:432", "Pass"},
        {"1C X P 1H P", "S:32 H:32 D:32 C:AKQ5432", "2C"},
        {"1C X P 1H P", "S:AQ73 H:K8 D:KJ62 C:752", "1S"},
        {"1C P P X P 1H P", "S:AQ73 H:K8 D:KJ62 C:752", "1S"},
        {"1C X 1D 1H 3C", "S:A32 H:KQ32 D:32 C:K432", "Pass"},  // 2H is no longer legal
        {"1C X 1D 1H P", "S:A32 H:KQ32 D:32 C:K432", "2H"},
        // After a 1NT advance.
        {"1C X P 1N P", "S:K432 H:K432 D:Q432 C:2", "2S"},
        {"1C X P 1N P", "S:KQ432 H:K432 D:2 C:432", "2S"},
        {"1C X P 1N P", "S:K2 H:Q32 D:K32 C:A5432", "Pass"},
        {"1C X 1D 1N P", "S:K432 H:K432 D:2 C:Q432", "Pass"},
        {"1H X 1S 1N P", "S:32 H:2 D:K5432 C:K5432", "2D"},
        {"1H X P 1N P", "S:32 H:2 D:K5432 C:K5432", "2C"},
        {"1H P 1S X P 1N P", "S:32 H:2 D:K5432 C:K5432", "2D"},
        {"1C X 1D 1N 3C", "S:K2 H:KQ5432 D:32 C:A32", "Pass"},
    };
    Check(cases);
    // Not handled: the uncontested tables answer.
    EXPECT_EQ(Handled("S:A32 H:KQ32 D:32 C:K432", "1C X 1D 1H X"), 0);
    // The same hand goes through each auction, so the results show the limits of the tables. A
    // listed auction does not bring in its neighbours: 1C X 1D 1N P has a row above, but with a
    // double in place of the final pass it is left to the uncontested tables.
    EXPECT_EQ(Handled("S:A32 H:KQ32 D:32 C:K432", "1C P 1D X P 1H P"), 0);
    EXPECT_EQ(Handled("S:A32 H:KQ32 D:32 C:K432", "1C X 1H P 2H"), 0);
    EXPECT_EQ(Handled("S:A32 H:KQ32 D:32 C:K432", "1C X 1D 1N X"), 0);
    EXPECT_EQ(Handled("S:A32 H:KQ32 D:32 C:K432", "1D X 1H 1N 2H"), 0);
}

// Longer trumps make up for fewer points. After 1C X P 2H P, four hearts bid 4H with 15 HCP and
// pass with 14, but five hearts bid 4H with 12. The 2S rows follow the same pattern: 15 and 14 HCP
// with four spades, 11 with five.
TEST(CompetitiveRules, DoublersRebidAfterTwoLevelAdvances) {
    // After 1D X 1H 2C P two hands hold 16 HCP: K32 in their hearts bids 3NT, 32 passes. K32
    // AQ5432 K2 32 bids 2H if the opponents responded 1S, and passes if they responded 1H. After
    // partner's 2H over 1S, six clubs come before five diamonds, but with six of each AK5432 in
    // diamonds comes before KQ5432 in clubs.
    const Case cases[] = {
        // After 2C: the cue bid over 1C, the natural advances.
        {"1C X P 2C P", "S:KJ4 H:Q832 D:AJ5 C:K72", "3NT"},
        {"1C X P 2C P", "S:Q32 H:Q32 D:Q32 C:Q432", "3D"},
        {"1C X P 2C X", "S:AK32 H:Q432 D:K32 C:32", "3S"},
        {"1D X P 2C P", "S:AK432 H:32 D:2 C:KJ432", "Pass"},
        {"1D X 1H 2C P", "S:KQ2 H:K32 D:K2 C:AJ432", "3NT"},
        {"1D X 1H 2C P", "S:AQ2 H:32 D:KQ2 C:AJ432", "Pass"},
        {"1D X 1S 2C P", "S:K32 H:AQ5432 D:K2 C:32", "2H"},
        {"1D X 1H 2C P", "S:K32 H:AQ5432 D:K2 C:32", "Pass"},
        {"1C X P 2C P 3D P", "S:K32 H:K32 D:AQ32 C:K32", "5D"},
        {"1C X P 2C P 3D P", "S:Q2 H:Q2 D:AQJ432 C:K32", "3NT"},
        {"1C X P 2C P 3H P", "S:AQJ432 H:32 D:432 C:32", "Pass"},
        {"1C X P 2C P 3H P", "S:AKJ432 H:32 D:432 C:32", "3S"},
        // After 2D: the jump, the cue bids, the simple advance.
        {"1C X P 2D P", "S:AK2 H:KJ2 D:AQ432 C:32", "5D"},
        {"1C X P 2D P", "S:AK2 H:K32 D:AQ432 C:32", "Pass"},
        {"1C X P 2D P", "S:AKJ32 H:Q5432 D:32 C:2", "2S"},
        {"1C X 1D 2D P", "S:K432 H:K432 D:A32 C:Q2", "3S"},
        {"1D X P 2D X", "S:K32 H:K32 D:Q32 C:A432", "3C"},
        {"1H X 2C 2D P", "S:KQ2 H:432 D:32 C:AKJ32", "2S"},
        {"1H X 2C 2D 3C", "S:KQ2 H:432 D:32 C:AKJ32", "Pass"},  // 2S is no longer legal
        {"1S X 2C 2D 2H", "S:2 H:KQ32 D:32 C:AKJ432", "Pass"},
        {"1D X P 2D P 3C P", "S:K32 H:A32 D:Q32 C:AQ32", "5C"},
        {"1D X P 2D P 3C P", "S:K32 H:AJ5432 D:432 C:2", "3H"},
        {"1C X 1D 2D P 3H P", "S:AKJ432 H:32 D:32 C:432", "3S"},
        // After 2H.
        {"1C X P 2H P", "S:K32 H:KQ32 D:AJ2 C:Q32", "4H"},
        {"1C X P 2H P", "S:K32 H:KQ32 D:A32 C:Q32", "Pass"},
        {"1C X P 2H P", "S:K32 H:KQ432 D:A32 C:32", "4H"},
        {"1C X P 2H P", "S:K32 H:32 D:AQ5432 C:32", "3D"},
        {"1C X P 2H P", "S:AQ432 H:32 D:KJ432 C:2", "2S"},
        {"1D X 1S 2H P", "S:K32 H:KQ2 D:A32 C:Q432", "Pass"},
        {"1H X P 2H X", "S:AK32 H:Q32 D:K32 C:K32", "3S"},
        {"1H X P 2H P", "S:K32 H:AQ5432 D:K32 C:2", "3D"},
        {"1S X P 2H P", "S:- H:32 D:AK432 C:KQ5432", "3C"},
        {"1S X P 2H P", "S:- H:2 D:AK5432 C:KQ5432", "3D"},
        {"1H X P 2H P 3S P", "S:32 H:K32 D:Q432 C:Q432", "3NT"},
        {"1H X P 2H P 3S P", "S:432 H:K32 D:Q32 C:Q432", "4S"},
        // After 2S.
        {"1C X P 2S P", "S:KQ32 H:K32 D:AJ2 C:Q32", "4S"},
        {"1C X P 2S P", "S:KQ32 H:K32 D:A32 C:Q32", "Pass"},
        {"1C X P 2S P", "S:KJ432 H:K32 D:A32 C:32", "4S"},
        {"1C X P 2S P", "S:K32 H:AQ5432 D:K32 C:2", "3H"},
        {"1C X P 2S P", "S:K32 H:AQ32 D:K32 C:432", "Pass"},
        {"1D X 2H 2S P", "S:K32 H:K32 D:K32 C:AJ32", "Pass"},
        {"1D X 2H 2S P", "S:K32 H:K32 D:K32 C:AQ32", "3NT"},
        {"1S X P 2S X", "S:Q32 H:AK32 D:K32 C:K32", "3H"},
        {"1S X P 2S P", "S:KQ432 H:K32 D:A432 C:2", "3D"},
        {"1S X P 2S P", "S:KQ432 H:K32 D:K32 C:Q2", "3NT"},
        {"1S X P 2S P", "S:KQ432 H:K32 D:K32 C:32", "3D"},
        {"2D X 2H 2S P", "S:KQ32 H:K32 D:AJ2 C:Q32", "4S"},
        {"2D X 2H 2S P", "S:KQ32 H:K32 D:A32 C:Q32", "3S"},
        {"2D X 2H 2S P", "S:KQ2 H:K432 D:A32 C:Q32", "Pass"},
        {"1S X 2C 2S P 3H P", "S:32 H:K32 D:Q432 C:5432", "Pass"},
        {"1S X P 2S P 3H P", "S:32 H:K32 D:Q432 C:5432", "4H"},
    };
    Check(cases);
}

// Total points do not settle the 2NT rows. After 1C X P 2N P, one hand of 16 HCP bids 3NT and
// another passes, and even the one with 20 passes. After 2D X P 2N P both hands hold 15: the one
// with K32 in spades bids 3NT, the one with Q32 passes.
TEST(CompetitiveRules, DoublersRebidAfterTwoNotrumpAndThreeLevelAdvances) {
    // AK5432 KQ5432 in the majors bids 3S after partner's 2NT but 3H after partner's 3C, so one
    // choice of major cannot serve both. After 1D X P 3C P, four clubs bid 5C with 17 HCP and pass
    // with 16, while five clubs need only the 15 shown.
    const Case cases[] = {
        // After 2NT.
        {"1C X P 2N P", "S:KQ2 H:AQ2 D:Q2 C:K5432", "3NT"},
        {"1C X P 2N P", "S:KQ32 H:AQ32 D:K C:Q432", "Pass"},  // a singleton king
        {"1C X P 2N P", "S:J32 H:AKQ2 D:AK2 C:K32", "Pass"},  // balanced, a jack in spades
        {"1C X P 2N P", "S:AK5432 H:KQ5432 D:2 C:-", "3S"},
        {"1C X P 2N P", "S:KQ5432 H:AK5432 D:2 C:-", "3H"},
        {"1D X 2C 2N P", "S:K2 H:Q32 D:32 C:AQ5432", "Pass"},
        {"1C X 1H 2N 3H", "S:K2 H:32 D:AQ5432 C:K32", "Pass"},  // 3D is no longer legal
        {"2D X P 2N P", "S:K32 H:K32 D:AQ2 C:K432", "3NT"},
        {"2D X P 2N P", "S:Q32 H:K32 D:AQ2 C:KJ32", "Pass"},
        {"2H X P 2N P", "S:AK2 H:Q32 D:AJ2 C:5432", "Pass"},
        // After a three-level advance.
        {"1D X P 3C P", "S:AK2 H:AQ2 D:432 C:KJ32", "5C"},
        {"1D X P 3C P", "S:AK2 H:AQ2 D:432 C:QJ32", "Pass"},
        {"1D X P 3C P", "S:AK2 H:K32 D:32 C:KQ432", "5C"},
        {"1D X P 3C P", "S:AK5432 H:KQ432 D:- C:32", "3S"},
        {"1D X P 3C P", "S:AK5432 H:KQ5432 D:- C:2", "3H"},
        {"1H X P 3D P", "S:AK5432 H:32 D:32 C:KQ2", "3S"},
        {"1H X P 3D P", "S:K32 H:J2 D:32 C:AKJ432", "Pass"},
        {"1S X P 3H P", "S:K2 H:Q32 D:AK32 C:K432", "4H"},
        {"1S X P 3H P", "S:K2 H:Q32 D:AK32 C:Q432", "Pass"},
        {"2D X P 3D P", "S:KJ432 H:AQ432 D:2 C:32", "4H"},
        {"2D X P 3D P", "S:AQ432 H:AQ432 D:2 C:32", "4S"},
        {"2D X XX 3D X", "S:K32 H:K32 D:2 C:AQ5432", "3S"},
        {"1C X 2D 3D P", "S:Q432 H:AK32 D:K32 C:32", "3H"},
        {"1D X 2D 3D P 3H P", "S:AKJ432 H:32 D:32 C:432", "3S"},
    };
    Check(cases);
    // Neither of these advances over a 1C opening is handled, though 3C over a 1D opening has rows
    // above.
    EXPECT_EQ(Handled("S:AKJ432 H:32 D:32 C:432", "1C X P 3S P"), 0);
    EXPECT_EQ(Handled("S:AKJ432 H:32 D:32 C:432", "1C X P 3C P"), 0);
}

// Opener answers the negative double even without a four-card major: K32 AQ2 32 K5432 bids 1H,
// with 6 points in hearts against 3 in spades, and with the majors exchanged it bids 1S. After 1C
// 2D X P a hand with no major card at all bids 2S, so that call must not be made to depend on
// length.
TEST(CompetitiveRules, LaterCallsAfterOurOneClub) {
    // Support decides between equal hands. After 1C X XX 1D 2C P both hold 13 HCP: three clubs
    // raise to 3C, two pass. After 1C 2C 2S P both hold 15: five clubs bid 5C, three bid 3NT.
    // After 1C 2S 3H P both hold 11: four hearts bid 4H, three pass.
    const Case cases[] = {
        // Opener after partner's negative double.
        {"1C 1D X P", "S:K432 H:AQ32 D:2 C:K432", "2H"},
        {"1C 1D X P", "S:KJ32 H:KJ32 D:2 C:A432", "2S"},
        {"1C 1D X P", "S:K32 H:AQ2 D:32 C:K5432", "1H"},
        {"1C 1D X P", "S:AQ2 H:K32 D:32 C:K5432", "1S"},
        {"1C 1D X P", "S:AQ432 H:2 D:2 C:KQ5432", "2C"},
        {"1C 1D X P", "S:AQ5432 H:2 D:- C:KQ5432", "2S"},
        {"1C 1H X 2S", "S:KQ32 H:32 D:K32 C:AJ32", "Pass"},  // 2S is no longer legal
        {"1C 2D X P", "S:- H:- D:AK765432 C:AKQ32", "2S"},
        // After the redouble.
        {"1C X XX P", "S:K2 H:32 D:K32 C:AQ5432", "2C"},
        {"1C X XX 1D 2C P", "S:K32 H:KQ32 D:A432 C:J2", "Pass"},
        {"1C X XX 1D 2C P", "S:K32 H:KQ32 D:A42 C:J32", "3C"},
        // After partner's cue bid, raise or jump.
        {"1C 1D 2D P", "S:K432 H:K432 D:A32 C:J2", "2S"},
        {"1C X 2N P", "S:K432 H:K432 D:A32 C:J2", "3C"},
        {"1C X 2N 4S", "S:K432 H:K432 D:A32 C:J2", "Pass"},
        {"1C 2C 2S P", "S:K2 H:A32 D:K32 C:AJ432", "5C"},
        {"1C 2C 2S P", "S:K32 H:A32 D:K432 C:AJ2", "3NT"},
        {"1C 1D 2H P", "S:K32 H:A32 D:K32 C:AJ32", "4H"},
        {"1C 1D 2H P", "S:K32 H:432 D:K32 C:AJ32", "3H"},
        {"1C 2S 3H P", "S:K32 H:A32 D:K32 C:J432", "Pass"},
        {"1C 2S 3H P", "S:K32 H:A432 D:K32 C:J32", "4H"},
    };
    Check(cases);
    EXPECT_EQ(Handled("S:K32 H:AQ2 D:32 C:K5432", "1C 1D X 4H"), 0);
    EXPECT_EQ(Handled("S:K32 H:AQ2 D:32 C:K5432", "1C 1D 1H P"), 0);
}

}  // namespace

namespace {

// A quick cross-section in which many rows repeat hands from the tests above. One of the others is
// 974 K85 QJ63 K82, 9 HCP with three hearts, which raises partner's 1H overcall to 2H.
TEST(CompetitiveRules, OneHandOfEachFamily) {
    const Case cases[] = {
        {"1C X P", "S:Q874 H:J632 D:K85 C:94", "1S"},
        {"1S X P", "S:QJ852 H:K742 D:63 C:84", "2S"},
        {"1N X P", "S:K873 H:Q52 D:J64 C:973", "2S"},
        {"1C X P 1H P", "S:AQ73 H:K8 D:KJ62 C:752", "1S"},
        {"1C X P 2C P", "S:KJ4 H:Q832 D:AJ5 C:K72", "3NT"},
        {"1C 1H", "S:KJ74 H:852 D:Q963 C:84", "Dbl"},
        {"1N 2H", "S:KQJ863 H:4 D:A72 C:853", "4S"},
        {"1N 2H", "S:KQJ863 H:4 D:A72 C:853", "3S", Vul::kNone, 10},
        {"1C 1H P", "S:974 H:K85 D:QJ63 C:K82", "2H"},
        {"2D X", "S:A52 H:KQ3 D:K4 C:KJ762", "2NT", Vul::kNone, 40},
        {"2D X", "S:A52 H:KQ3 D:K4 C:KJ762", "3NT", Vul::kNone, 20},
    };
    Check(cases);
}

}  // namespace

namespace {

// After their 2C and partner's double, points choose the major: AQ32 in hearts (6) beats K432 in
// spades (3), and KJ32 in both gives 2S. A hand without a major card also gives 2S, just as a
// spade void still bids 3S after their 2H.
TEST(CompetitiveRules, LaterCallsAfterOurOneDiamond) {
    // Three hands of 15 HCP show the choice of game: after 1D 2D 2S P four diamonds bid 5D, but
    // after 1D 2C 3C P four bid 3NT and five bid 5D. After 1D X 2N P a hand of 28 HCP with two
    // diamonds bids just 3D, so strength does not lift that answer.
    const Case cases[] = {
        // After the negative double of their 2H: never 2S.
        {"1D 2H X P", "S:KQ32 H:32 D:AK432 C:K2", "3S"},
        {"1D 2H X P", "S:- H:K432 D:AK432 C:KQ32", "3S"},
        {"1D 2H X P", "S:K2 H:32 D:AK5432 C:K32", "3D"},
        // After the double of their 2C: hearts only with more heart points.
        {"1D 2C X P", "S:K432 H:AQ32 D:AK2 C:32", "2H"},
        {"1D 2C X P", "S:KJ32 H:KJ32 D:AK2 C:32", "2S"},
        {"1D 2C X P", "S:- H:- D:AK432 C:KQJ65432", "2S"},
        {"1D 1H X P", "S:A32 H:32 D:KQ32 C:AJ32", "1NT"},
        {"1D X 2N P", "S:AKQJ H:AKQ D:32 C:AKQ2", "3D"},
        // Four diamonds for game after their 2D, five after their 2C.
        {"1D 2D 2S P", "S:32 H:K32 D:AK32 C:KQ32", "5D"},
        {"1D 2C 3C P", "S:K32 H:K32 D:AK32 C:Q32", "3NT"},
        {"1D 2C 3C P", "S:K32 H:K2 D:AK432 C:Q32", "5D"},
        {"1D 1H 2H X", "S:AQ32 H:32 D:AK432 C:32", "2S"},
        // The redoubler after opener's 2D, also after a balancing 1D.
        {"1D X XX P 2D P", "S:A432 H:K432 D:432 C:32", "3D"},
        {"1C P P 1D X XX P 2D P", "S:A432 H:K432 D:432 C:32", "3D"},
    };
    Check(cases);
    // 1D 1H 2H X has a row above, but the same auction with partner's 2S is not handled.
    EXPECT_EQ(Handled("S:K32 H:AQ2 D:K5432 C:32", "1D 1H 2S X"), 0);
    EXPECT_EQ(Handled("S:K32 H:AQ2 D:K5432 C:32", "1D 1S 2H 5C"), 0);
    EXPECT_EQ(Handled("S:K32 H:AQ2 D:K5432 C:32", "1D 1S 1NT P"), 0);
}

// Two small cards can be enough for the other major: after 1H 2C X P, 32 AKQ32 K432 32 bids 2S,
// while a fifth diamond makes it 2D. The 1S rows mirror this, with 2H on two hearts.
TEST(CompetitiveRules, LaterCallsAfterOurOneHeartOrOneSpade) {
    // The redoubler's hand in the raise rows holds no honour, so a point minimum added there would
    // break them. After 1H X 2N P, 10 HCP bid 3H and 16 bid 4H. After 1H 2H 2S P both hands hold
    // 15: four hearts bid 3NT, five bid 4H.
    const Case cases[] = {
        // Four of the other major before six of ours.
        {"1H 2C X P", "S:K432 H:AKQ432 D:2 C:32", "2S"},
        {"1H 2C X P", "S:32 H:AKQ32 D:K432 C:32", "2S"},
        {"1H 2C X P", "S:32 H:AKQ32 D:K5432 C:2", "2D"},
        {"1S 2C X P", "S:AKQ432 H:K432 D:2 C:32", "2H"},
        {"1S 2C X P", "S:AKQ32 H:32 D:K432 C:32", "2H"},
        {"1S 2D X P", "S:AKQ32 H:32 D:2 C:KJ432", "3C"},
        // The redoubler raises to game with any three.
        {"1H X XX P 2H P", "S:432 H:432 D:5432 C:432", "4H"},
        {"1S X XX P 2S P", "S:432 H:432 D:5432 C:432", "4S"},
        {"1H P P 1S X XX P 2S P", "S:432 H:432 D:5432 C:432", "4S"},
        {"1C P P 1H X XX P 2H P", "S:432 H:432 D:5432 C:432", "4H"},
        // Partner's 2NT after the double: never Pass.
        {"1H X 2N P", "S:K32 H:KQ432 D:Q32 C:32", "3H"},
        {"1H X 2N P", "S:A32 H:AKQ32 D:K32 C:32", "4H"},
        {"1S X 2N P", "S:KQ432 H:K32 D:Q32 C:32", "3S"},
        // Five hearts for game after their 2H cue bid, three after 2S.
        {"1H 2H 2S P", "S:K32 H:AK32 D:K32 C:Q32", "3NT"},
        {"1H 2H 2S P", "S:K2 H:AK432 D:K32 C:Q32", "4H"},
        {"1H 2S 3S P", "S:K2 H:AK432 D:K32 C:Q32", "4H"},
        {"1H 3D 3S 4H", "S:K32 H:AKQ32 D:32 C:K32", "4S"},
        // After their 2S, partner's 3H: spades or notrump.
        {"1S 2S 3H P", "S:AK432 H:32 D:K32 C:Q32", "4S"},
        {"1S 2S 3H P", "S:AK32 H:K32 D:K32 C:Q32", "3NT"},
        {"1S 3D 3H 4H", "S:AK432 H:K32 D:K32 C:32", "Pass"},
    };
    Check(cases);
    EXPECT_EQ(Handled("S:K32 H:AKQ32 D:32 C:K32", "1H 2C 2S X"), 0);
    EXPECT_EQ(Handled("S:AKQ32 H:K32 D:32 C:K32", "1S X 2N X"), 0);
    // The hand is the one from the line above and only the last call differs: a pass after
    // partner's 2NT keeps the auction handled, a double does not.
    EXPECT_EQ(Handled("S:AKQ32 H:K32 D:32 C:K32", "1S X 2N P"), 1);
}

// One 18 HCP hand, AQ3 K32 K2 AQ432, runs through several auctions, so its different answers come
// from the calls alone: Pass after partner's 2D, 3D after the 3C cue bid, 3NT after the 3D cue bid
// and 4H after 3H.
TEST(CompetitiveRules, LaterCallsAfterOurOneNotrump) {
    // In the 3C rows the fallback 3D is bid on K2, so it does not show a diamond suit.
    const Case cases[] = {
        {"1N 2C 2D P", "S:AQ3 H:K32 D:K2 C:AQ432", "Pass"},
        {"1H 1N P 2D P", "S:AQ3 H:K32 D:K2 C:AQ432", "Pass"},
        // After the cue bid of their clubs: a five-card major before five
        // diamonds, a four-card major after them, else 3D.
        {"1N 2C 3C P", "S:AQ432 H:K32 D:KQ432 C:-", "3S"},
        {"1N 2C 3C P", "S:AQ43 H:K32 D:KQ432 C:2", "3D"},
        {"1N 2C 3C P", "S:AQ43 H:K32 D:K2 C:AQ32", "3S"},
        {"1N 2C 3C P", "S:AQ3 H:K32 D:K2 C:AQ432", "3D"},
        {"1N 2D 3D P", "S:AQ3 H:K32 D:K2 C:AQ432", "3NT"},
        {"1N 2D 3D P", "S:AQ3 H:K432 D:K2 C:AQ32", "3H"},
        // Partner's three-level major raised with three.
        {"1N 2S 3H P", "S:AQ3 H:K32 D:K2 C:AQ432", "4H"},
        {"1C 1N 2C 3S P", "S:AQ H:K32 D:K432 C:AQ32", "Pass"},
    };
    Check(cases);
    // 2D is the opened suit here; the same advance after a 1H opening has a row above.
    EXPECT_EQ(Handled("S:AQ3 H:K32 D:K2 C:AQ432", "1D 1N P 2D P"), 0);
    EXPECT_EQ(Handled("S:AQ3 H:K32 D:K2 C:AQ432", "1N 2S 3H X"), 0);
    EXPECT_EQ(Handled("S:AQ3 H:K32 D:K2 C:AQ432", "1C P P 1N P 3H P"), 0);
}

// The same 14 HCP hand with three diamonds raises 2D to 3D after a 1H opening but passes after 1C
// or 1N. After 1S 2D P 2H P, three hearts bid 4H with 16 HCP and 3H with 10, while two hearts pass
// with 12.
TEST(CompetitiveRules, LaterCallsAfterOurTwoLevelOvercall) {
    // After 1H 2D P 2N P both hands hold 15 HCP: K32 in spades bids 3NT, K32 in hearts passes, yet
    // the second bids 3NT if the opponents doubled 2D. After 1H 2H P 2N P six clubs give 3C, but
    // with four cards in each minor 5432 in diamonds is bid ahead of AQ32 in clubs.
    const Case cases[] = {
        {"1H 2C P 2D P", "S:K2 H:32 D:K32 C:AKJ432", "3D"},
        {"1H P P 2C P 2D P", "S:K2 H:32 D:K32 C:AKJ432", "3D"},
        {"1C 2C P 2D P", "S:K2 H:32 D:K32 C:AKJ432", "Pass"},
        {"1N 2C P 2D P", "S:K2 H:32 D:K32 C:AKJ432", "Pass"},
        // Partner's 2NT: 3 HCP in each suit the auction names.
        {"1D 2C P 2N P", "S:K32 H:Q32 D:A2 C:AKQ32", "Pass"},
        {"1D 2C P 2N P", "S:K32 H:K32 D:A2 C:AKJ32", "3NT"},
        {"1D 2C X 2N P", "S:32 H:32 D:AK2 C:AKQJ32", "3NT"},
        {"1D 2C P 2N P", "S:K32 H:K32 D:32 C:AKJ32", "Pass"},
        // Partner's major after our 2D overcall.
        {"1S 2D P 2H P", "S:32 H:A32 D:AKQ32 C:K32", "4H"},
        {"1S 2D P 2H P", "S:32 H:Q32 D:AKJ32 C:432", "3H"},
        {"1S 2D P 2H P", "S:432 H:32 D:AKQ32 C:K32", "Pass"},
        {"1N 2D P 2H P", "S:32 H:A32 D:AKQ32 C:K32", "Pass"},
        {"1H 2D P 2N P", "S:K32 H:32 D:AKQ32 C:K32", "3NT"},
        {"1H 2D P 2N P", "S:32 H:K32 D:AKQ32 C:K32", "Pass"},
        {"1H 2D X 2N P", "S:32 H:K32 D:AKQ32 C:K32", "3NT"},
        // Partner's 2NT after our cue bid of their heart: a minor.
        {"1H 2H P 2N P", "S:AK32 H:- D:432 C:AQ5432", "3C"},
        {"1H 2H P 2N P", "S:AKJ32 H:- D:5432 C:AQ32", "3D"},
        {"1H 2H P 2N P", "S:AK432 H:AK32 D:- C:Q432", "3D"},
        // Partner's raise of our heart overcall.
        {"1S 2H P 3H P", "S:A32 H:AK D:KQ32 C:5432", "4H"},
        {"2D 2H P 3H P", "S:A32 H:AK D:KQ32 C:5432", "Pass"},
        {"2D 2H P 3H P", "S:A2 H:AKQ32 D:K32 C:432", "4H"},
        {"1H 2H P 2S P", "S:AK32 H:- D:KQ432 C:AQ32", "Pass"},
        {"2D 2H P 2S P", "S:K32 H:AQJ32 D:32 C:432", "3S"},
    };
    Check(cases);
    EXPECT_EQ(Handled("S:K2 H:32 D:K32 C:AKJ432", "1H 2C 2H 3C X"), 0);
    // Only the opponents' second call differs from the line above: after 2D the auction is
    // handled, after 2H it is not.
    EXPECT_EQ(Handled("S:K2 H:32 D:K32 C:AKJ432", "1H 2C 2D 3C X"), 1);
    EXPECT_EQ(Handled("S:AKQ2 H:AK2 D:K32 C:AK2", "2C 2D 2H P"), 0);
    EXPECT_EQ(Handled("S:A2 H:AKQ432 D:32 C:432", "2H P 2S X"), 0);
}

// Tests how far the dispatcher reaches after our 2NT: one 21 HCP hand goes through each auction,
// and what is compared is whether it was handled, not the call.
TEST(CompetitiveRules, LaterCallsAfterOurTwoNotrump) {
    struct Row {
        const char* calls;
        int handled;
    };
    // Neighbouring auctions part on a single call. After 1D 2N, partner's 3C and their 3D are
    // handled if the opponents doubled 2NT but not if they passed. After 1N 2N 3C 3D, 4H is
    // handled and 3H is not.
    const Row rows[] = {
        {"1H 2N P 3C P", 1}, {"1H 2N P 3C 4C", 0}, {"1D 2N P 3C 3D", 0}, {"1D 2N X 3C 3D", 1},
        {"1H 2N P 3C 3D", 1}, {"1N 2N 3C 3D 4H", 1}, {"1N 2N 3C 3D 3H", 0}, {"2D 2N P 3H X", 0},
        {"2D P P 2N P 3H P", 1}, {"2N P 3C X", 0}, {"1C 3C P 3D P", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Handled("S:AK2 H:KQ2 D:AQ32 C:K32", r.calls), r.handled) << r.calls;
    // The rows above show that the dispatcher handles this auction, so the Pass is its own answer
    // and not that of the uncontested tables.
    Check({{"1N 2N 3C 3D 4H", "S:AK2 H:KQ2 D:AQ32 C:K32", "Pass"}});
}

}  // namespace
