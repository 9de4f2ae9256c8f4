// Our side's first calls: openings, overcalls, balancing and competing
// after our pass.
#include <gtest/gtest.h>

#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

// One row of a table. The dealer is not in the row: it is the second argument of Check, so all
// rows of one table share it, and the hand belongs to whoever is next to call after the listed
// calls.
struct Case {
    const char* hand;
    const char* calls;  // dealer North
    Vul vul;
    int partScore;
    const char* made;
    const char* also;   // another call and its rating, "2H=2"; "" for none
};

// Asks for the call once and checks both the call made and the ratings of the runners-up from that
// single result, so the two can't come from different evaluations.
void Check(const Case& k, char dealer) {
    const CallResult r = CallFor(k.hand, dealer, k.calls, k.vul, k.partScore);
    EXPECT_EQ(r.Text(), k.made) << k.hand << " after '" << k.calls << "'";
    std::string also = k.also;
    // Items are separated by exactly one space. From "3S=2 P=2" the first pass takes "3S=2", finds
    // the '=' at 2 and compares the rating of "3S" with 2. A doubled space would give an empty
    // item, on which std::stoi throws.
    while (!also.empty()) {
        const size_t end = also.find(' ');
        const std::string item = also.substr(0, end);
        const size_t eq = item.find('=');
        EXPECT_EQ(r.Rating(item.substr(0, eq)), std::stoi(item.substr(eq + 1))) << k.hand << ": " << item;
        // The last item has no space after it. Without the npos test, end + 1 would wrap to 0 and
        // the same text would be read for ever.
        also = end == std::string::npos ? "" : also.substr(end + 1);
    }
}

// Many rows come in pairs that differ in one respect, so a changed limit shows up in one of them.
// With ace 4 to jack 1, the balanced hands of 21 and 22 points both open 2NT, but 2C is rated 0 at
// 21 and 1 at 22. The same 13 points open 1C in first seat and 1S after two passes.
TEST(OpeningBids, Cases) {
    const Case cases[] = {
        // An eight-card spade suit opens at game, but at three with a part-score.
        {"S:AKQJ8765 H:32 D:32 C:2", "", Vul::kNone, 0, "4S", "3S=2 P=2 1S=1 2S=1"},
        {"S:AKQJ8765 H:32 D:32 C:2", "", Vul::kNone, 20, "3S", "P=2 2S=1 4S=0"},
        // 1NT with five spades unless the spades are good.
        {"S:QJT32 H:AK2 D:K32 C:K2", "", Vul::kNone, 0, "1NT", "1S=2"},
        {"S:AK532 H:AJ2 D:K32 C:J2", "", Vul::kNone, 0, "1S", "1NT=2"},
        {"S:A32 H:KQ432 D:K32 C:K2", "", Vul::kNone, 0, "1NT", "1H=2"},
        {"S:A32 H:AQ432 D:KJ2 C:K2", "", Vul::kNone, 0, "1H", "1NT=2"},
        {"S:AKQ2 H:KQ2 D:AJ2 C:Q32", "", Vul::kNone, 0, "2NT", "2C=0"},
        {"S:AKQ2 H:KQ2 D:AJ2 C:QJ2", "", Vul::kNone, 0, "2NT", "2C=1"},
        {"S:AKQ32 H:KQ2 D:AJ2 C:J2", "", Vul::kNone, 0, "2C", ""},
        {"S:AKQ2 H:KQ2 D:AJ2 C:J32", "", Vul::kNone, 0, "1C", "1D=1"},
        // Too weak a suit to preempt: only ratings, then Pass.
        {"S:K32 H:Q765432 D:Q2 C:2", "", Vul::kWe, 0, "Pass", "3H=1 2H=1"},
        // No preempt in fourth seat, but the weak two.
        {"S:432 H:AQ76543 D:J2 C:2", "P P P", Vul::kNone, 0, "2H", "P=1"},
        {"S:Q32 H:Q32 D:2 C:AJ5432", "", Vul::kNone, 0, "Pass", ""},
        {"S:AQ432 H:KQ32 D:432 C:2", "", Vul::kNone, 0, "1S", "P=1"},
        {"S:AQ432 H:KQ2 D:432 C:32", "", Vul::kNone, 0, "Pass", ""},
        // Light majors in third seat.
        {"S:AK32 H:K32 D:Q32 C:J32", "", Vul::kNone, 0, "1C", "1D=1"},
        {"S:AK32 H:K32 D:Q32 C:J32", "P P", Vul::kNone, 0, "1S", "1C=2"},
        {"S:2 H:AK32 D:KJ32 C:QJ32", "", Vul::kNone, 0, "1D", "1C=1"},
    };
    for (const Case& k : cases)
        Check(k, 'N');
}

// Text() names only the winning call, so the ratings are read one by one. The 14-point hand must
// leave every index up to and including k7N at 0 except 1D; a second choice rated 1 or 2 would
// fail here.
TEST(OpeningBids, FourFourFourOneRatesNothingElse) {
    const CallResult r = CallFor("S:AK32 H:KJ32 D:QJ32 C:2", 'N', "");
    EXPECT_EQ(r.Text(), "1D");
    for (int i = 0; i <= k7N; ++i) {
        if (i != k1D) {
            EXPECT_EQ(r.ratings[i], 0) << i;
        }
    }
}

// The pairs hold one thing fixed and vary another. Over 1S the same 16 points double with three
// spades and pass with four. Over 1H, AKJ32 with 9 points bids 1S when not vulnerable and passes
// when vulnerable, where 11 points are enough. Over 2D a part-score of 40 turns the 4H bid into
// 3H.
TEST(Overcalls, Cases) {
    // East deals and opens; South calls.
    const Case cases[] = {
        {"S:432 H:AK2 D:KQ2 C:AT32", "1S", Vul::kNone, 0, "Dbl", ""},
        {"S:5432 H:AK2 D:KQ2 C:AT2", "1S", Vul::kNone, 0, "Pass", ""},
        {"S:KQ2 H:AJ32 D:KJ2 C:Q32", "1S", Vul::kNone, 0, "1NT", ""},
        {"S:AKJ32 H:32 D:J32 C:432", "1H", Vul::kNone, 0, "1S", ""},
        {"S:AKJ32 H:32 D:J32 C:432", "1H", Vul::kWe, 0, "Pass", ""},
        {"S:AKJ32 H:32 D:Q32 C:J32", "1H", Vul::kWe, 0, "1S", ""},
        {"S:Q5432 H:K5432 D:K2 C:2", "1C", Vul::kNone, 0, "2C", ""},
        {"S:K5432 H:AQ432 D:J2 C:2", "1C", Vul::kBoth, 0, "1H", ""},
        {"S:32 H:32 D:KQJ5432 C:J2", "1H", Vul::kNone, 0, "3D", ""},
        {"S:32 H:32 D:KQJ5432 C:J2", "1H", Vul::kWe, 0, "Pass", ""},
        {"S:AQJ5432 H:32 D:32 C:Q2", "1N", Vul::kNone, 0, "3S", ""},
        {"S:AQJ5432 H:32 D:32 C:Q2", "1N", Vul::kWe, 0, "Pass", ""},
        {"S:K2 H:AKQ5432 D:32 C:2", "2D", Vul::kNone, 0, "4H", ""},
        {"S:K2 H:AKQ5432 D:32 C:2", "2D", Vul::kNone, 40, "3H", ""},
        {"S:2 H:AK32 D:KQ32 C:K432", "3S", Vul::kNone, 0, "Dbl", ""},
        {"S:2 H:AKJ32 D:KQ32 C:K43", "3S", Vul::kNone, 0, "Pass", ""},
        {"S:AKQ2 H:AK2 D:AK2 C:432", "2C", Vul::kNone, 0, "Pass", ""},
        {"S:AKQ2 H:AK2 D:AK2 C:432", "4H", Vul::kNone, 0, "Pass", ""},
    };
    // With East as dealer the single call in each row is East's, which makes South the next to
    // call.
    for (const Case& k : cases)
        Check(k, 'E');
}

// After 1C and two passes, 12 points bid 1NT and 16 double. After 1C P 1D, two vulnerable hands of
// 13 points differ in their clubs: AKQ432 bids 2C and AKJ432 passes.
TEST(AfterOurPass, BalancingAndCompeting) {
    // East opens, South passes, West calls; North calls.
    const Case cases[] = {
        {"S:A432 H:Q32 D:Q32 C:KJ2", "1C P P", Vul::kNone, 0, "1NT", ""},
        {"S:A432 H:KJ2 D:KJ2 C:KJ2", "1C P P", Vul::kNone, 0, "Dbl", ""},
        {"S:KQ32 H:A2 D:KQ32 C:K32", "1H P P", Vul::kNone, 0, "Dbl", ""},
        {"S:K32 H:32 D:J2 C:AKQ432", "1C P 1D", Vul::kWe, 0, "2C", ""},
        {"S:K32 H:Q2 D:32 C:AKJ432", "1C P 1D", Vul::kWe, 0, "Pass", ""},
        {"S:32 H:AKQJ32 D:KJ2 C:32", "1H P 1S", Vul::kNone, 0, "Pass", ""},
        {"S:32 H:KQJ432 D:AK2 C:32", "1C P 1S", Vul::kWe, 0, "Pass", ""},
        {"S:32 H:KQJ432 D:AK2 C:32", "1C P 1S", Vul::kNone, 0, "2H", ""},
        {"S:32 H:AKQ2 D:AKQ2 C:K32", "1S P 2S", Vul::kNone, 0, "Pass", ""},
        {"S:32 H:AKQ2 D:AKQ2 C:K32", "1C P 2D", Vul::kNone, 0, "Pass", ""},
        {"S:32 H:AKQ2 D:AKQ2 C:K32", "2N P P", Vul::kNone, 0, "Pass", ""},
        {"S:AQ32 H:K32 D:KQ2 C:Q32", "2H P P", Vul::kNone, 0, "2NT", ""},
    };
    for (const Case& k : cases)
        Check(k, 'E');
}

}  // namespace
