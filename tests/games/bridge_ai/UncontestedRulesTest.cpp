// The calls of the uncontested rules: hand and auction to call, through the
// whole decision (North deals and opens; the opponents pass).
#include <gtest/gtest.h>

#include <string>

#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

// Runs fixed hands through the bidding decision and compares the call that comes back with the one
// expected. A test lists entries in a local table and passes it to a Check overload, which first
// counts the cards and then asks CallFor for the call with North as dealer. Row tables pin the
// call made, while Rated tables also pin the rating given to a second named call. Nothing is
// carried from one entry to the next here, so entries can be added or reordered freely. The tests
// go by opening bid and then by how far the auction has gone.
struct Row {
    // The auction so far, both sides included, starting with North. The hand belongs to whoever
    // calls next: "1C P" asks the responder, "1C P 1D P" asks the opener again. Notrump is written
    // both "2N" and "2NT" here.
    const char* calls;
    // Suits run spades, hearts, diamonds, clubs, and a void is written "-".
    const char* hand;
    // Compared with the text of the result, so a pass must be spelled "Pass" and notrump "NT",
    // although the auction strings write a pass as "P".
    const char* made;
    // Points below the line already held by the side that is bidding. Game is 100, with 20 a trick
    // in clubs and diamonds, 30 in hearts and spades, and 40 then 30 in notrump. That is why so
    // many hands repeat with 10, 20, 30, 40 or 60: a lower contract then completes the game.
    int partScore = 0;
    // Comes after the part-score, so an entry that sets vulnerability must write the part-score
    // too, even when it is 0.
    Vul vul = Vul::kNone;
};

// A further rating the call leaves: "5C" rated 1.
struct Rated {
    const char* calls;
    const char* hand;
    const char* made;
    // The call whose rating is looked up. Unlike the expected call, a pass is written "P" here.
    const char* other;
    // Has no default meaning, so every entry states it. The tables use 0 to 3; the 3 stands where
    // the looked-up call is the very call made, and a 0 shows that the rules did not favour that
    // call at all.
    int rating;
    int partScore = 0;
    Vul vul = Vul::kNone;
};

// Does the work for Row tables. It must return void, because ASSERT_EQ leaves the function with a
// bare return.
void Check(const Row* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const Row& r = rows[i];
        // Guards against a mistyped hand. A wrong card count ends this table at once, since a call
        // for such a hand would mean nothing; the calling test still goes on to its next
        // statement.
        ASSERT_EQ(Hand(r.hand).HeldCount(), 13) << r.hand;
        // A mismatch is recorded and the loop goes on, so one run reports all the wrong calls of a
        // table. The part-score is in the message because the same auction and hand often appear
        // several times with different part-scores.
        EXPECT_EQ(CallFor(r.hand, 'N', r.calls, r.vul, r.partScore).Text(), r.made)
            << r.calls << " ? with " << r.hand << " part-score " << r.partScore;
    }
}

// Deduces the table length from the array, so a row can be added without touching a count. The
// element type chooses between this overload and the one for Rated.
template <size_t N>
void Check(const Row (&rows)[N]) {
    // Two arguments select the pointer version above; this one-argument template cannot match, so
    // there is no recursion.
    Check(rows, N);
}

template <size_t N>
void Check(const Rated (&rows)[N]) {
    for (const Rated& r : rows) {
        ASSERT_EQ(Hand(r.hand).HeldCount(), 13) << r.hand;
        // The result is kept so that the call and the rating below come from the same decision.
        const CallResult got = CallFor(r.hand, 'N', r.calls, r.vul, r.partScore);
        EXPECT_EQ(got.Text(), r.made) << r.calls << " ? with " << r.hand;
        // Checked apart from the call, so an entry can fail on the rating while the call is right,
        // and both mismatches are reported.
        EXPECT_EQ(got.Rating(r.other), r.rating) << r.calls << " ? with " << r.hand << ": " << r.other;
    }
}

// The weak hand with seven clubs shows how the level follows the part-score: 5C is worth 100, 4C
// 80 with 20 held, 3C 60 with 40, and 2C 40 with 60. Each bid just reaches game.
TEST(OneClub, Responses) {
    // The limit raise shifts in the same way: 11 HCP with five clubs bids 3C from nothing but 2C
    // with 60, where 40 more points are enough.
    const Row rows[] = {
        {"1C P", "S:KQ74 H:AJ83 D:952 C:63", "1H"},
        {"1C P", "S:7 H:984 D:53 C:KJ98643", "5C"},
        {"1C P", "S:7 H:984 D:53 C:KJ98643", "4C", 20},
        {"1C P", "S:7 H:984 D:53 C:KJ98643", "3C", 40},
        {"1C P", "S:7 H:984 D:53 C:KJ98643", "2C", 60},
        {"1C P", "S:7 H:984 D:53 C:KJ98643", "5C", 0, Vul::kWe},  // four points: vulnerable too
        // Strong: hearts before spades, diamonds last; no five-card suit
        // but five clubs: 3NT.
        {"1C P", "S:AKJ32 H:AKJ32 D:A2 C:2", "2H"},
        {"1C P", "S:AK2 H:KQ2 D:K2 C:QJ432", "3NT"},
        // Five spades with fewer than 5 HCP and four diamonds: 1D.
        {"1C P", "S:J8743 H:A2 D:KQ32 C:32", "1D"},
        // Four clubs, no major, three diamonds, 11 or more: no clause.
        {"1C P", "S:A32 H:K32 D:Q32 C:KJ32", "Pass"},
        {"1C P", "S:Q32 H:J432 D:J32 C:432", "Pass"},
        {"1C P", "S:A32 H:K32 D:32 C:KJ432", "3C"},
        {"1C P", "S:A32 H:K32 D:32 C:KJ432", "2C", 60},
        {"1C P", "S:Q32 H:J32 D:K32 C:Q432", "1NT"},
    };
    Check(rows);
    // Needs the second form because the made call alone would not show that 5C was considered. The
    // hand has 1 HCP, the jack of clubs; the vulnerable row above has 4, the king and jack, and
    // does bid 5C.
    const Rated rated[] = {
        // Vulnerable with 0 to 3 HCP: 5C only rated 1.
        {"1C P", "S:7 H:9842 D:5 C:J986432", "Pass", "5C", 1, 0, Vul::kWe},
    };
    Check(rated);
}

// The three hands under "Bands" hold four cards in both majors and count 21, 17 and 11 HCP, giving
// 3H, 2H and 1H. Strength sets the level, and hearts are named first each time.
TEST(OneClub, OpenersRebids) {
    // With 20 HCP after 1C - 2C the part-score picks the contract: 3NT from nothing, 2NT with 30
    // (70 + 30), 3C with 40 (60 + 40). After 1NT length decides instead: two hands of 13 HCP
    // differ by a sixth club, and the one with six bids 2C where the other passes.
    const Row rows[] = {
        {"1C P 1D P", "S:A2 H:KQ84 D:K3 C:AQ974", "2H"},
        // Bands: hearts before spades in each.
        {"1C P 1D P", "S:AK32 H:AK32 D:K2 C:A32", "3H"},
        {"1C P 1D P", "S:AK32 H:AQ32 D:2 C:KJ32", "2H"},
        {"1C P 1D P", "S:AK32 H:Q432 D:2 C:Q432", "1H"},
        // Medium after 1H: the new suit before the raise; after 1S the raise first.
        {"1C P 1H P", "S:A2 H:KQ84 D:KJ32 C:KQ9", "2D"},
        {"1C P 1S P", "S:KQ84 H:A2 D:KJ32 C:KQ9", "3S"},
        // Minimum after 1S: three spades with 5 HCP raise; three small and four hearts 1NT.
        {"1C P 1S P", "S:KQ4 H:A432 D:32 C:K432", "2S"},
        {"1C P 1S P", "S:432 H:AK32 D:K2 C:K432", "1NT"},
        {"1C P 1NT P", "S:K32 H:A32 D:Q2 C:KJ432", "Pass"},
        {"1C P 1NT P", "S:K32 H:A3 D:Q2 C:KJ5432", "2C"},
        // 1C - 2C with a part-score of 40 or more: 3C whatever the hand.
        {"1C P 2C P", "S:AK2 H:AK2 D:AQ2 C:5432", "3C", 40},
        {"1C P 2C P", "S:AK2 H:AK2 D:AQ2 C:5432", "3NT"},
        {"1C P 2C P", "S:AK2 H:AK2 D:AQ2 C:5432", "2NT", 30},
        // 1C - 3C: 16 HCP and five clubs pass, six clubs and 14 bid 5C.
        {"1C P 3C P", "S:A32 H:K32 D:A2 C:KQ432", "Pass"},
        {"1C P 3C P", "S:A3 H:K32 D:Q2 C:KQ5432", "5C"},
        // 1C - 2D with 15 or 16 and three diamonds: no 4NT.
        {"1C P 2D P", "S:A3 H:K3 D:K32 C:KQ5432", "3C"},
        {"1C P 2D P", "S:A32 H:K32 D:K32 C:KJ32", "3NT"},
        {"1C P 2D P", "S:A32 H:K32 D:K32 C:KJ32", "2NT", 30},
        {"1C P 2D P", "S:A32 H:K32 D:K432 C:KQ3", "4NT"},
        {"1C P 2N P", "S:A2 H:K32 D:K32 C:AJ432", "5C"},
        {"1C P 2N P", "S:A2 H:K32 D:K32 C:AJ432", "3C", 40},
        {"1C P 3N P", "S:A2 H:K32 D:32 C:KJ5432", "5C"},
    };
    Check(rows);
}

// The responder's second call after 1C - 1D, grouped by the opener's rebid. The 13 HCP hand after
// 1H bids 3NT, 2NT with 30 or 1NT with 60, each of which comes to exactly 100.
TEST(OneClub, RespondersRebidsAfterOneDiamond) {
    // After 2H support alone is not enough: four small hearts with 6 HCP pass, while K432 with 9
    // HCP goes to 4H. With 6 HCP, four spades and only two hearts the call is 2NT.
    const Row rows[] = {
        {"1C P 1D P 1H P", "S:A32 H:KQ32 D:KJ32 C:Q2", "4H"},
        // Three hearts, 13 HCP and a spade stop: notrump by the part-score.
        {"1C P 1D P 1H P", "S:K32 H:Q32 D:AKJ2 C:432", "3NT"},
        {"1C P 1D P 1H P", "S:K32 H:Q32 D:AKJ2 C:432", "2NT", 30},
        {"1C P 1D P 1H P", "S:K32 H:Q32 D:AKJ2 C:432", "1NT", 60},
        // Ten HCP, three hearts and four spades: 2S; eleven: 2NT first.
        {"1C P 1D P 1H P", "S:KJ32 H:Q32 D:K432 C:J2", "2S"},
        {"1C P 1D P 1H P", "S:KJ32 H:Q32 D:K432 C:Q2", "2NT"},
        {"1C P 1D P 1H P", "S:KJ32 H:Q32 D:K432 C:Q2", "1NT", 60},
        {"1C P 1D P 1H P", "S:K32 H:Q432 D:J432 C:32", "Pass"},
        {"1C P 1D P 1H P", "S:K432 H:Q32 D:J432 C:32", "1S"},
        {"1C P 1D P 1H P", "S:K432 H:2 D:QJ5432 C:32", "2D"},
        // 1C - 1D - 2C: at most one club 2NT, two pass, three and 40 raise.
        {"1C P 1D P 2C P", "S:K432 H:Q432 D:J5432 C:-", "2NT"},
        {"1C P 1D P 2C P", "S:K432 H:Q432 D:J54 C:32", "Pass"},
        {"1C P 1D P 2C P", "S:K432 H:Q43 D:J54 C:432", "3C", 40},
        {"1C P 1D P 3C P", "S:K432 H:Q432 D:J5432 C:-", "3NT"},
        {"1C P 1D P 3C P", "S:K432 H:Q432 D:J54 C:32", "Pass"},
        // 1C - 1D - 2H with up to 10 HCP.
        {"1C P 1D P 2H P", "S:K432 H:32 D:QJ432 C:32", "2NT"},
        {"1C P 1D P 2H P", "S:K43 H:432 D:QJ432 C:32", "Pass"},
        {"1C P 1D P 2H P", "S:K4 H:5432 D:QJ432 C:32", "Pass"},
        {"1C P 1D P 2H P", "S:K4 H:K432 D:QJ432 C:32", "4H"},
        // 1C - 1D - 3H: three hearts pass with a part-score, else 3NT.
        {"1C P 1D P 3H P", "S:A32 H:K32 D:KQ32 C:432", "Pass", 10},
        {"1C P 1D P 3H P", "S:A32 H:K32 D:KQ32 C:432", "3NT"},
    };
    Check(rows);
}

// Points alone do not fix the notrump level after 1C - 1H - 1S. With 13 HCP and K32 in diamonds,
// the unbid suit, the call is 3NT; with 14 HCP but only J32 there it is 2NT.
TEST(OneClub, RespondersRebidsAfterOneOfAMajor) {
    // After 1S - 2H the length in spades decides for weak hands: six spades bid 2S, five with two
    // hearts bid 2NT. After 1H - 2H the fifth heart matters more than a point, as 12 HCP with four
    // hearts passes and 11 HCP with five bids 4H.
    const Row rows[] = {
        {"1C P 1H P 1S P", "S:432 H:AKJ2 D:K32 C:Q32", "3NT"},
        {"1C P 1H P 1S P", "S:432 H:AKJ2 D:K32 C:Q32", "2NT", 30},
        {"1C P 1H P 1S P", "S:432 H:AKJ2 D:K32 C:Q32", "1NT", 60},
        {"1C P 1H P 1S P", "S:432 H:AKJ2 D:J32 C:KQ2", "2NT"},
        {"1C P 1H P 1S P", "S:432 H:AKJ2 D:J32 C:KQ2", "1NT", 60},
        {"1C P 1H P 1S P", "S:KQ54 H:KJ32 D:32 C:432", "Pass"},
        {"1C P 1H P 1S P", "S:KQ54 H:AJ2 D:432 C:432", "2S"},
        // 1C - 1S - 2H: hearts are never raised.
        {"1C P 1S P 2H P", "S:KQ5432 H:32 D:432 C:32", "2S"},
        {"1C P 1S P 2H P", "S:KQ543 H:32 D:432 C:J32", "2NT"},
        {"1C P 1S P 2H P", "S:KQ54 H:432 D:K32 C:432", "Pass"},
        {"1C P 1S P 2H P", "S:KQ54 H:K432 D:K3 C:432", "3NT"},
        {"1C P 1S P 2H P", "S:KQ54 H:K32 D:K32 C:432", "2NT", 40},
        {"1C P 1H P 2D P", "S:K32 H:AQ32 D:432 C:K32", "3D", 40},
        {"1C P 1S P 3H P", "S:KQ54 H:K32 D:K32 C:432", "Pass", 10},
        {"1C P 1S P 3H P", "S:KQ54 H:K32 D:K32 C:432", "3NT"},
        {"1C P 1H P 3S P", "S:KQ54 H:KJ32 D:32 C:432", "4S"},
        {"1C P 1H P 2H P", "S:K32 H:KJ32 D:K32 C:Q32", "Pass"},
        {"1C P 1H P 2H P", "S:K2 H:KJ432 D:K32 C:J32", "4H"},
    };
    Check(rows);
    // The same hand bids 4S in the table above when there is no part-score. Here 3S is worth 90
    // and 10 are held, so passing already gives 100; the rating of 2 shows that the rule itself
    // still asked for 4S.
    const Rated rated[] = {
        // The rule's 4S over 3S with a part-score of 10: the part-score
        // adjustment passes, game being made already.
        {"1C P 1H P 3S P", "S:KQ54 H:KJ32 D:32 C:432", "Pass", "4S", 2, 10},
    };
    Check(rated);
}

// Rows for a 1NT response stand beside those for jump responses of 2D and 2H. After 3H the heart
// length chooses the game: 6 HCP with three hearts bids 3NT, and with four hearts 4H.
TEST(OneClub, RespondersRebidsAfterOneNotrumpAndTwoLevelResponses) {
    // A part-score of 10 turns 3NT into a pass after 3H, since 90 + 10 is game. After 2H the 9 HCP
    // hand bids 3NT, or 2NT with 30, while 6 HCP passes. After 2D - 3D, 16 HCP bids 5D and 20 HCP
    // asks with 4NT.
    const Row rows[] = {
        {"1C P 1NT P 3H P", "S:K32 H:Q32 D:J432 C:432", "3NT"},
        {"1C P 1NT P 3H P", "S:K32 H:Q32 D:J432 C:432", "Pass", 10},
        {"1C P 1NT P 3H P", "S:K32 H:Q432 D:J32 C:432", "4H"},
        {"1C P 1NT P 2H P", "S:Q32 H:K32 D:J432 C:432", "Pass"},
        {"1C P 1NT P 2H P", "S:Q32 H:K32 D:KJ32 C:432", "3NT"},
        {"1C P 1NT P 2H P", "S:Q32 H:K32 D:KJ32 C:432", "2NT", 30},
        {"1C P 2D P 3D P", "S:A2 H:K32 D:AKQ32 C:432", "5D"},
        {"1C P 2D P 3D P", "S:A2 H:KQ2 D:AKQ32 C:Q32", "4NT"},
        {"1C P 2H P 3D P", "S:2 H:AKQ32 D:32 C:AKQ32", "4C", 20},
        {"1C P 2H P 3D P", "S:A2 H:AKQ432 D:32 C:K32", "3NT"},
        {"1C P 2H P 3H P", "S:AKQ H:QJ5432 D:A2 C:A2", "4H"},
    };
    Check(rows);
}

// The opener's third call. After 1H and responder's 2S, hands of 12 HCP are sorted by spades: two
// bid 2NT, three pass, four bid 3S. With four spades and 16 HCP the call is 4S.
TEST(OneClub, LaterCalls) {
    // After 1D - 1NT - 3H two hands of 14 HCP differ in hearts: a singleton bids 3NT and a
    // doubleton passes. The 15 HCP hand is repeated over three auctions with the same part-score,
    // so a change in one of those rules shows up without the others moving.
    const Row rows[] = {
        {"1C P 1D P 1H P 1S P", "S:K432 H:AQ32 D:2 C:K432", "Pass"},
        {"1C P 1D P 1H P 1S P", "S:K32 H:AQ32 D:32 C:K432", "1NT"},
        {"1C P 1D P 1H P 2S P", "S:K32 H:AQ32 D:32 C:K432", "Pass"},
        {"1C P 1D P 1H P 2S P", "S:K2 H:AQ32 D:432 C:K432", "2NT"},
        {"1C P 1D P 1H P 2S P", "S:K432 H:AQ32 D:2 C:K432", "3S"},
        {"1C P 1D P 1H P 2S P", "S:K432 H:AQ32 D:2 C:AK32", "4S"},
        // Two spades, 15 HCP, a part-score of 10: only 1NT - 3S passes.
        {"1C P 1D P 1NT P 3S P", "S:32 H:A2 D:KQ32 C:AQ432", "Pass", 10},
        {"1C P 1D P 1NT P 3H P", "S:32 H:A2 D:KQ32 C:AQ432", "3NT", 10},
        {"1C P 1H P 1NT P 3S P", "S:32 H:A2 D:KQ32 C:AQ432", "3NT", 10},
        {"1C P 1D P 1NT P 3H P", "S:K32 H:2 D:KQ2 C:AQ5432", "3NT"},
        {"1C P 1D P 1NT P 3H P", "S:K32 H:Q2 D:K2 C:AQ5432", "Pass"},
        {"1C P 1S P 3D P 3S P", "S:K32 H:A2 D:AKQ2 C:AQ32", "Pass", 10},
        {"1C P 1S P 3D P 3S P", "S:K32 H:A2 D:AKQ2 C:AQ32", "4S"},
        // After a jump shift and responder's 3H: a doubleton raises.
        {"1C P 2H P 3C P 3H P", "S:A32 H:K2 D:A32 C:AQ432", "4H"},
        {"1C P 2H P 3C P 3H P", "S:A432 H:2 D:A32 C:AQ432", "3NT"},
    };
    Check(rows);
    // The hand also appears above after a 1S response, where just the pass is pinned. After 1H the
    // rating of 4S is pinned as well, so a pass reached without that rule would fail here.
    const Rated rated[] = {
        {"1C P 1H P 3D P 3S P", "S:K32 H:A2 D:AKQ2 C:AQ32", "Pass", "4S", 2, 10},
    };
    Check(rated);
}

// The weak raise follows the same steps as over 1C: 5D, 4D with 20, 3D with 40, 2D with 60. The 13
// HCP hand with four clubs that bids 2C here is the one that passes over 1C, so the two openings
// cannot share one response table.
TEST(OneDiamond, Responses) {
    const Row rows[] = {
        {"1D P", "S:AK32 H:A2 D:K2 C:AQ432", "3C"},
        {"1D P", "S:7 H:9842 D:KJ9864 C:53", "5D"},
        {"1D P", "S:7 H:9842 D:KJ9864 C:53", "4D", 20},
        {"1D P", "S:7 H:9842 D:KJ9864 C:53", "3D", 40},
        {"1D P", "S:7 H:9842 D:KJ9864 C:53", "2D", 60},
        {"1D P", "S:AK32 H:A2 D:KQ32 C:Q32", "3NT"},
        {"1D P", "S:AKJ32 H:32 D:K432 C:Q2", "1S"},
        {"1D P", "S:A32 H:K32 D:Q32 C:KJ32", "2C"},
        {"1D P", "S:Q32 H:K32 D:J32 C:K432", "1NT"},
    };
    Check(rows);
    // One HCP and six diamonds, vulnerable: 5D is left with a rating of 1 and the hand passes.
    const Rated rated[] = {
        {"1D P", "S:7 H:9842 D:J98643 C:53", "Pass", "5D", 1, 0, Vul::kWe},
    };
    Check(rated);
}

// After 1D - 1H, two hands with four clubs and the same shape show the strong band: 18 HCP bids 2C
// and 20 HCP jumps to 3C.
TEST(OneDiamond, OpenersRebids) {
    // The sixth diamond is what moves the opener after 1NT: 12 HCP passes with five and bids 2D
    // with six. After 3D, 16 HCP with five diamonds passes while 14 HCP with six bids 5D. After
    // 2NT, 17 HCP bids diamonds with five and 3NT with four.
    const Row rows[] = {
        // Four clubs first below the strong band.
        {"1D P 1H P", "S:2 H:KQ32 D:AQ32 C:AK32", "2C"},
        {"1D P 1H P", "S:2 H:KQ32 D:AQ32 C:AKQ2", "3C"},
        {"1D P 1H P", "S:A32 H:KQ2 D:Q5432 C:32", "2H"},
        {"1D P 1H P", "S:AK32 H:432 D:KQ32 C:32", "1S"},
        {"1D P 1NT P", "S:A32 H:K32 D:KQ432 C:32", "Pass"},
        {"1D P 1NT P", "S:A3 H:K32 D:KQ5432 C:32", "2D"},
        {"1D P 2C P", "S:AK2 H:AK2 D:AQ32 C:K32", "3NT"},
        {"1D P 2C P", "S:AK2 H:AK2 D:AQ32 C:K32", "2NT", 30},
        // 1D - 2D: balanced 17 or 18 bid 2NT with five diamonds too;
        // unbalanced with five pass.
        {"1D P 2D P", "S:A32 H:K32 D:AKJ32 C:K2", "2NT"},
        {"1D P 2D P", "S:A2 H:K432 D:AKJ32 C:K2", "Pass"},
        {"1D P 2NT P", "S:A32 H:K2 D:AKJ32 C:Q32", "5D"},
        {"1D P 2NT P", "S:A32 H:K2 D:AKJ32 C:Q32", "4D", 20},
        {"1D P 2NT P", "S:A32 H:K2 D:AKJ32 C:Q32", "3D", 40},
        {"1D P 2NT P", "S:A32 H:K32 D:AKJ2 C:Q32", "3NT"},
        {"1D P 3D P", "S:A32 H:K2 D:AKJ32 C:J32", "Pass"},
        {"1D P 3D P", "S:A3 H:K2 D:KJ5432 C:K32", "5D"},
    };
    Check(rows);
}

// The unbid suit counts here too: after 1S, 13 HCP with K32 in clubs bids 3NT and 14 HCP with J32
// there bids 2NT. After 2C the same 14 HCP hand does bid 3NT.
TEST(OneDiamond, RespondersRebids) {
    // The responder's own first bid changes the answer for an identical hand. With 14 HCP, 1H -
    // 2NT leads to 3D and 1S - 2NT to 4NT; over 3C it is the other way round, 4NT after 1H and 3NT
    // after 1S. Merging the major-suit rules would break these pairs.
    const Row rows[] = {
        {"1D P 1H P 1S P", "S:432 H:AKJ2 D:Q32 C:K32", "3NT"},
        {"1D P 1H P 1S P", "S:432 H:AKJ2 D:Q32 C:K32", "2NT", 30},
        {"1D P 1H P 1S P", "S:432 H:AKJ2 D:Q32 C:K32", "1NT", 60},
        {"1D P 1H P 1S P", "S:432 H:AKJ2 D:KQ2 C:J32", "2NT"},
        {"1D P 1H P 1S P", "S:432 H:AKJ2 D:KQ2 C:J32", "1NT", 60},
        // Three small spades are enough for notrump after 2C.
        {"1D P 1H P 2C P", "S:432 H:AKJ2 D:KQ2 C:J32", "3NT"},
        {"1D P 1H P 2C P", "S:432 H:AKJ2 D:KQ2 C:J32", "2NT", 30},
        {"1D P 1H P 2C P", "S:K32 H:Q432 D:J32 C:432", "2D"},
        {"1D P 1H P 2C P", "S:K32 H:Q432 D:J3 C:5432", "Pass"},
        {"1D P 1H P 2NT P", "S:A32 H:KQ32 D:K32 C:Q32", "3D"},
        {"1D P 1S P 2NT P", "S:A32 H:KQ32 D:K32 C:Q32", "4NT"},
        {"1D P 1H P 3C P", "S:A32 H:KQ32 D:K2 C:Q432", "4NT"},
        {"1D P 1S P 3C P", "S:A32 H:KQ32 D:K2 C:Q432", "3NT"},
        {"1D P 1S P 3C P", "S:A32 H:KQ32 D:K2 C:Q432", "Pass", 40},
        {"1D P 1S P 3H P", "S:KQ32 H:KQ32 D:32 C:432", "Pass", 10},
        // After 1NT: 2H bids 3NT with 9 whatever the part-score, 2S does not.
        {"1D P 1NT P 2H P", "S:Q32 H:K32 D:Q32 C:K432", "3NT", 30},
        {"1D P 1NT P 2S P", "S:Q32 H:K32 D:Q32 C:K432", "2NT", 30},
        {"1D P 1NT P 2C P", "S:K32 H:Q32 D:J32 C:5432", "Pass"},
        {"1D P 1NT P 2C P", "S:K432 H:Q32 D:J5432 C:2", "2D"},
        {"1D P 1NT P 2C P", "S:K432 H:Q432 D:J32 C:32", "2NT"},
        {"1D P 2C P 2H P", "S:32 H:K32 D:32 C:AKQ432", "3C"},
        {"1D P 2C P 2H P", "S:432 H:K3 D:32 C:AKQ432", "3NT"},
        {"1D P 2H P 3C P", "S:A2 H:AKQ432 D:K32 C:32", "3NT"},
    };
    Check(rows);
    // With 40 held, 3D is worth 60 and completes game, so both auctions end in a pass. Just the
    // rating of 5D, 2 against 0, tells the two ways of getting there apart.
    const Rated rated[] = {
        // Three diamonds: 5D after 1D - 2H - 3D whatever the part-score (the
        // part-score adjustment then passes 3D, game being made), while
        // 1D - 3C - 3D passes at once.
        {"1D P 2H P 3D P", "S:32 H:AKQ32 D:K32 C:A32", "Pass", "5D", 2, 40},
        {"1D P 3C P 3D P", "S:32 H:AKQ32 D:K32 C:A32", "Pass", "5D", 0, 40},
    };
    Check(rated);
}

// The opener's third call after 1D. Over 1H - 1NT - 3S a doubleton spade passes with 12 HCP and
// bids 3NT with 16; a singleton with 16 also bids 3NT.
TEST(OneDiamond, LaterCalls) {
    const Row rows[] = {
        {"1D P 1H P 2C P 3C P", "S:A H:K2 D:AKQ2 C:QJ5432", "5C"},
        {"1D P 1H P 2C P 3C P", "S:A32 H:K2 D:AKQ2 C:5432", "Pass"},
        {"1D P 1H P 1NT P 3S P", "S:2 H:K2 D:AKQ32 C:A5432", "3NT"},
        {"1D P 1H P 1NT P 3S P", "S:32 H:A2 D:KQ432 C:K432", "Pass"},
        {"1D P 1H P 1NT P 3S P", "S:32 H:A2 D:AKQ32 C:K432", "3NT"},
        {"1D P 1H P 2C P 3S P", "S:32 H:A2 D:AKQ32 C:K432", "Pass", 10},
        {"1D P 1H P 3C P 3S P", "S:A32 H:K2 D:AKQ2 C:5432", "4S"},
        {"1D P 1S P 3C P 3S P", "S:A32 H:K2 D:AKQ2 C:5432", "Pass", 10},
    };
    Check(rows);
    // One hand, one part-score and one made call, differing in the first response alone. After 1H
    // the rule for 5D fires and is overruled by the part-score; after 1S it gives 5D nothing.
    const Rated rated[] = {
        {"1D P 1H P 2NT P 3D P", "S:2 H:K2 D:AKQ32 C:A5432", "Pass", "5D", 2, 40},
        {"1D P 1S P 2NT P 3D P", "S:2 H:K2 D:AKQ32 C:A5432", "Pass", "5D", 0, 40},
    };
    Check(rated);
}

// Holds responses to 1S as well as to 1H. The 3 HCP hand with five hearts bids 4H from nothing, 3H
// with 10 (90 + 10) and 2H with 40 (60 + 40), each the lowest heart bid that makes game.
TEST(OneHeart, Responses) {
    const Row rows[] = {
        {"1H P", "S:K83 H:Q942 D:A75 C:Q63", "3H"},
        {"1H P", "S:K83 H:Q942 D:A75 C:Q63", "2H", 40},
        {"1H P", "S:AKQ32 H:2 D:A2 C:KQ432", "2S"},
        {"1S P", "S:2 H:AKQ32 D:A2 C:KQ432", "3H"},
        {"1H P", "S:AK2 H:K32 D:AQ32 C:K32", "2NT"},
        {"1H P", "S:AK32 H:K2 D:AJ32 C:Q32", "3NT"},
        {"1H P", "S:AK32 H:K2 D:AJ32 C:Q32", "1NT", 60},
        // Weak with five hearts and a singleton: game by the part-score.
        {"1H P", "S:2 H:J8643 D:Q8642 C:32", "4H"},
        {"1H P", "S:2 H:J8643 D:Q8642 C:32", "3H", 10},
        {"1H P", "S:2 H:J8643 D:Q8642 C:32", "2H", 40},
        // Ten HCP and four spades: the limit raise; nine: 1S.
        {"1H P", "S:KJ32 H:Q32 D:K32 C:J32", "3H"},
        {"1H P", "S:KJ32 H:Q32 D:K32 C:J32", "2H", 40},
        {"1H P", "S:KJ32 H:Q32 D:Q32 C:J32", "1S"},
        // After 1S: four hearts and a doubleton spade with 6 to 10 pass;
        // three spades and 14 bid the four-card side suit.
        {"1S P", "S:32 H:KJ32 D:Q432 C:J32", "Pass"},
        {"1S P", "S:K32 H:AQ32 D:K32 C:Q32", "2H"},
    };
    Check(rows);
    // The hand that bids 4H above when not vulnerable passes here, with 4H keeping a rating of 1.
    const Rated rated[] = {
        {"1H P", "S:2 H:J8643 D:Q8642 C:32", "Pass", "4H", 1, 0, Vul::kWe},
    };
    Check(rated);
}

// After 3NT two hands of 17 HCP are split by heart length: six bid 4NT and five pass. After 1NT
// the 19 HCP hand with six hearts bids 4H, 3H with 10 or 2H with 40.
TEST(OneHeart, OpenersRebids) {
    // With 40 held, 3C is already game, yet the opener passes it with two clubs and still bids 3S
    // with a singleton, both on 12 HCP. Shortness in the response suit outweighs the part-score
    // there.
    const Row rows[] = {
        {"1H P 1S P", "S:K432 H:AQ432 D:- C:K432", "2C"},
        {"1H P 1S P", "S:KQ2 H:AQ432 D:432 C:32", "2S"},
        {"1H P 1S P", "S:KQ2 H:AQ432 D:AK2 C:32", "3H"},
        {"1H P 1NT P", "S:AK2 H:AKQ432 D:K2 C:32", "4H"},
        {"1H P 1NT P", "S:AK2 H:AKQ432 D:K2 C:32", "3H", 10},
        {"1H P 1NT P", "S:AK2 H:AKQ432 D:K2 C:32", "2H", 40},
        {"1H P 1NT P", "S:K32 H:AQ432 D:K32 C:32", "Pass"},
        // 1H - 2NT: every void before any singleton.
        {"1H P 2NT P", "S:5 H:AKJ84 D:KQ73 C:J62", "3S"},
        {"1H P 2NT P", "S:- H:AQ5432 D:KJ5432 C:K", "3S"},
        {"1H P 2NT P", "S:A32 H:AQ432 D:K2 C:K32", "3NT"},
        {"1H P 3C P", "S:K432 H:AQ432 D:K2 C:32", "Pass", 40},
        {"1H P 3C P", "S:K432 H:AQ432 D:K2 C:32", "3S"},
        {"1H P 3C P", "S:K432 H:AQ432 D:K32 C:2", "3S", 40},
        {"1H P 3NT P", "S:A2 H:AQJ432 D:K32 C:K2", "4NT"},
        {"1H P 3NT P", "S:A32 H:AQJ32 D:K32 C:K2", "Pass"},
        {"1H P 2S P", "S:K32 H:AQJ32 D:K32 C:Q2", "4S"},
    };
    Check(rows);
}

// Responder's and opener's later calls after 1H. The 18 HCP opener over 2D shows that the
// part-score does not act in one direction: with nothing it passes, with 40 it bids 3D because 2D
// gives just 80, and with 60 it passes again because 2D is game.
TEST(OneHeart, LaterCalls) {
    // A stronger hand may bid lower to leave room: after 2NT - 3C, 18 HCP bids 3H and 17 HCP jumps
    // to 4H. After 1NT - 2C a six-card diamond suit bids 2D with 6 HCP and 3D with 9, but 6 HCP
    // with a singleton spade and four clubs passes.
    const Row rows[] = {
        {"1H P 1S P 1NT P", "S:AKJ32 H:K2 D:Q32 C:432", "2NT"},
        {"1H P 1S P 2C P", "S:KJ32 H:32 D:Q32 C:K432", "Pass"},
        {"1H P 1S P 2C P", "S:KJ32 H:32 D:Q32 C:K432", "3C", 40},
        {"1H P 1S P 2C P", "S:KJ32 H:32 D:Q432 C:K32", "2H"},
        {"1H P 1S P 2C P", "S:AKJ2 H:32 D:K5432 C:Q2", "3NT"},
        {"1H P 1S P 2C P", "S:AKJ2 H:32 D:K5432 C:Q2", "2NT", 30},
        {"1H P 1S P 2H P", "S:AKJ32 H:2 D:K432 C:Q32", "Pass"},
        {"1H P 1S P 3C P", "S:KJ32 H:32 D:Q2 C:K5432", "4C"},
        {"1H P 1S P 3C P", "S:KJ32 H:32 D:A2 C:K5432", "5C"},
        {"1H P 1S P 3C P", "S:KJ3 H:432 D:K2 C:AQ432", "3H", 40},
        {"1H P 1S P 3D P", "S:KJ32 H:32 D:AQ432 C:K2", "Pass", 40},
        {"1H P 1S P 3C P 4C P", "S:2 H:AKQ5432 D:- C:KJ432", "5C"},
        {"1H P 1NT P 2C P", "S:K432 H:32 D:Q32 C:K432", "Pass"},
        {"1H P 1NT P 2C P", "S:K432 H:32 D:Q32 C:K432", "3C", 40},
        {"1H P 1NT P 2C P", "S:K32 H:32 D:QJ5432 C:32", "2D"},
        {"1H P 1NT P 2C P", "S:K32 H:32 D:KQJ432 C:32", "3D"},
        {"1H P 1NT P 2C P", "S:2 H:32 D:KQJ432 C:K432", "3D"},
        {"1H P 1NT P 2C P", "S:2 H:32 D:QJ5432 C:K432", "Pass"},
        {"1H P 1NT P 2D P", "S:432 H:32 D:32 C:J65432", "3C"},
        {"1H P 1NT P 2C P 2D P", "S:A2 H:AKJ32 D:K32 C:K32", "3D", 40},
        {"1H P 1NT P 2C P 2D P", "S:A2 H:AKJ32 D:K32 C:K32", "Pass"},
        {"1H P 1NT P 2C P 2D P", "S:A2 H:AKJ32 D:K32 C:K32", "Pass", 60},
        {"1H P 2C P 2H P", "S:KQ2 H:32 D:A32 C:KQ432", "Pass"},
        {"1H P 2C P 2H P", "S:KQ32 H:2 D:A32 C:KQ432", "3NT"},
        {"1H P 2C P 2H P", "S:KQ32 H:2 D:A32 C:KQ432", "2NT", 30},
        {"1H P 2C P 2H P", "S:K432 H:2 D:A32 C:Q5432", "2NT"},
        {"1H P 2NT P 3C P", "S:AK2 H:K32 D:AKJ2 C:432", "3H"},
        {"1H P 2NT P 3C P", "S:AQ2 H:K32 D:AKJ2 C:432", "4H"},
        {"1H P 2S P 3C P", "S:AKQ32 H:2 D:A32 C:KQ32", "Pass", 40},
    };
    Check(rows);
    // 3C with 40 held is game, so the pass stands in both rows while 5C keeps the rating of 2 that
    // the rule gave it.
    const Rated rated[] = {
        {"1H P 1S P 3C P", "S:KJ32 H:32 D:K2 C:AQ432", "Pass", "5C", 2, 40},
        {"1H P 2S P 3C P", "S:AKQ32 H:2 D:A2 C:KQ432", "Pass", "5C", 2, 40},
    };
    Check(rated);
}

// After 1NT a five-card heart suit is bid as 2H, but with four hearts and four clubs the call is
// 2C. The 20 HCP hand with six spades steps down from 4S to 3S with 10 and 2S with 40.
TEST(OneSpade, OpenersRebids) {
    // The suit of the response matters with a part-score of 10: 3H reaches 100 and is passed,
    // while 3C reaches just 70 and the opener goes on to 3NT. With 40 held 3C is passed too.
    const Row rows[] = {
        {"1S P 1NT P", "S:AKJ32 H:KQ432 D:2 C:A2", "2H"},
        {"1S P 1NT P", "S:AKJ32 H:KQ32 D:- C:A432", "2C"},
        {"1S P 1NT P", "S:AKJ32 H:K32 D:Q32 C:32", "Pass"},
        {"1S P 1NT P", "S:AKJ432 H:K32 D:Q2 C:32", "2S"},
        // Strong with six spades and no side suit: spades by the part-score.
        {"1S P 2C P", "S:AKQJ32 H:AK2 D:K2 C:32", "4S"},
        {"1S P 2C P", "S:AKQJ32 H:AK2 D:K2 C:32", "3S", 10},
        {"1S P 2C P", "S:AKQJ32 H:AK2 D:K2 C:32", "2S", 40},
        {"1S P 2H P", "S:AKJ32 H:K432 D:32 C:32", "3H"},
        {"1S P 2H P", "S:AKJ32 H:KQ32 D:A3 C:32", "4H"},
        {"1S P 2NT P", "S:AKJ432 H:- D:2 C:KQ5432", "3H"},
        {"1S P 3H P", "S:AKJ32 H:32 D:K32 C:Q32", "Pass", 10},
        {"1S P 3H P", "S:AKJ32 H:32 D:K32 C:Q32", "3NT"},
        {"1S P 3C P", "S:AKJ32 H:K32 D:Q32 C:32", "3NT", 10},
        {"1S P 3C P", "S:AKJ32 H:K32 D:Q32 C:32", "Pass", 40},
    };
    Check(rows);
}

// Over 1NT - 2H a single point moves the responder: with three spades 9 HCP passes and 10 HCP
// jumps to 3S; with two spades 9 HCP bids 3H, and 10 HCP with five hearts bids 4H.
TEST(OneSpade, LaterCalls) {
    // The 18 HCP opener over 2H bids 3H only with 10 held: 2H would give 70 and 3H gives 100. With
    // nothing, or with 40 where 2H is already game, it passes. The 17 HCP hand with a heart void
    // picks 5C, 4C with 20 or 3C with 40.
    const Row rows[] = {
        {"1S P 1NT P 2C P", "S:32 H:KJ5432 D:Q32 C:32", "2H"},
        {"1S P 1NT P 2C P", "S:32 H:KQJ432 D:K32 C:32", "3H"},
        {"1S P 1NT P 2C P", "S:2 H:KQJ432 D:32 C:K432", "3H"},
        {"1S P 1NT P 2C P", "S:2 H:QJ5432 D:32 C:K432", "Pass"},
        {"1S P 1NT P 2H P", "S:K32 H:Q432 D:K32 C:J32", "Pass"},
        {"1S P 1NT P 2H P", "S:K32 H:Q432 D:K32 C:Q32", "3S"},
        {"1S P 1NT P 2H P", "S:K2 H:Q432 D:K432 C:J32", "3H"},
        {"1S P 1NT P 2H P", "S:K2 H:Q5432 D:K32 C:Q32", "4H"},
        {"1S P 1NT P 2C P 2H P", "S:AKJ32 H:K32 D:A32 C:K2", "3H", 10},
        {"1S P 1NT P 2C P 2H P", "S:AKJ32 H:K32 D:A32 C:K2", "Pass"},
        {"1S P 1NT P 2C P 2H P", "S:AKJ32 H:K32 D:A32 C:K2", "Pass", 40},
        {"1S P 2C P 2S P", "S:K2 H:A32 D:KQ32 C:Q432", "Pass"},
        {"1S P 2C P 2S P", "S:2 H:A32 D:KQ32 C:Q5432", "2NT"},
        {"1S P 2C P 3C P", "S:A2 H:KQ2 D:Q32 C:K5432", "Pass"},
        {"1S P 2C P 3C P", "S:K2 H:32 D:AQ2 C:KQ5432", "5C"},
        {"1S P 2C P 2H P", "S:32 H:K32 D:AQ32 C:KQ32", "3D"},
        {"1S P 2H P 3H P", "S:32 H:KQ432 D:AQ2 C:K32", "4H"},
        // The opener after 1S - 2C - 2H - 2S: 15 or 16 need six spades.
        {"1S P 2C P 2H P 2S P", "S:AKJ432 H:KQ32 D:2 C:Q2", "4S"},
        {"1S P 2C P 2H P 2S P", "S:AKJ32 H:KQ32 D:32 C:Q2", "Pass"},
        {"1S P 2C P 2D P 3C P", "S:AKJ32 H:K2 D:AQ32 C:32", "Pass", 40},
        {"1S P 2C P 2D P 3C P", "S:AKJ32 H:K2 D:AQ32 C:32", "3S"},
        {"1S P 2C P 2D P 3C P", "S:AKJ32 H:2 D:AQ32 C:K32", "5C"},
        {"1S P 2C P 2D P 3C P", "S:AKJ32 H:2 D:Q432 C:K32", "Pass"},
        {"1S P 2C P 2D P 3C P", "S:AKJ32 H:32 D:AQ432 C:2", "3S"},
        {"1S P 2C P 2D P 2H P", "S:AKJ32 H:- D:AQ2 C:K5432", "5C"},
        {"1S P 2C P 2D P 2H P", "S:AKJ32 H:- D:AQ2 C:K5432", "4C", 20},
        {"1S P 2C P 2D P 2H P", "S:AKJ32 H:- D:AQ2 C:K5432", "3C", 40},
        {"1S P 2C P 2D P 2H P 3NT P", "S:K2 H:Q32 D:K32 C:AQ432", "Pass"},
        {"1S P 2D P 2H P 3S P", "S:AK H:AQ32 D:432 C:K432", "3NT"},
        {"1S P 2NT P 3C P", "S:2 H:AKQ2 D:AKJ2 C:K432", "4NT"},
        {"1S P 2NT P 3D P", "S:432 H:AKJ2 D:432 C:AK2", "3S"},
        {"1S P 2NT P 3D P", "S:432 H:AKJ2 D:K32 C:AQ2", "4S"},
        {"1S P 2NT P 3D P", "S:432 H:AKJ2 D:K32 C:AQ2", "3S", 10},
        {"1S P 3C P 3H P", "S:32 H:K32 D:A2 C:AKQ432", "Pass", 10},
        {"1S P 3C P 3H P", "S:32 H:K32 D:A2 C:AKQ432", "3NT"},
    };
    Check(rows);
}

// Covers both sides of the first exchange: the responder over 1NT and then the opener's answer to
// 2C or 2D. With 60 held the weak hand with six diamonds passes, as 1NT alone is worth the missing
// 40.
TEST(OneNotrump, Responses) {
    const Row rows[] = {
        {"1NT P", "S:KJ84 H:Q973 D:A62 C:84", "2C"},
        {"1NT P", "S:83 H:KJ9742 D:52 C:964", "2D"},
        {"1NT P", "S:J432 H:Q8432 D:K2 C:32", "2D"},
        {"1NT P", "S:K32 H:Q32 D:K432 C:432", "2NT", 0, Vul::kWe},
        {"1NT P", "S:32 H:432 D:QJ5432 C:32", "Pass", 60},
        {"1NT P", "S:K32 H:A32 D:KQ5432 C:2", "Pass"},
        {"1NT P", "S:AKQ432 H:A2 D:K32 C:K2", "4C"},
        {"1NT P", "S:AK2 H:AQ2 D:K432 C:Q32", "6NT"},
        {"1NT P 2C P", "S:AQ52 H:K84 D:K95 C:A93", "2S"},
        {"1NT P 2D P", "S:A32 H:KQ32 D:AK2 C:J32", "2H", 40},
    };
    Check(rows);
    // Several calls can carry a rating for one hand, so a hand may be listed twice to pin two of
    // them. The row with 2NT in both places pins the made call itself at 3: with 30 held 2NT is
    // game, and 3NT gives way to it. In the last two rows the minors are equally long and the king
    // decides between passing 3C and bidding 3D.
    const Rated rated[] = {
        // A balanced hand below 8 only rates its transfer.
        {"1NT P", "S:Q32 H:J8432 D:K32 C:32", "Pass", "2D", 2},
        // Five hearts and four spades with 8: Stayman, the transfer rated 2;
        // five and five: both transfers rated 2.
        {"1NT P", "S:KJ32 H:Q8432 D:K2 C:32", "2C", "2D", 2},
        {"1NT P", "S:KJ432 H:Q8432 D:K2 C:2", "2C", "2D", 2},
        {"1NT P", "S:KJ432 H:Q8432 D:K2 C:2", "2C", "2H", 2},
        // A balanced 8 passes not vulnerable with 2NT rated 2, and bids 2NT
        // vulnerable with Pass rated 2.
        {"1NT P", "S:K32 H:Q32 D:K432 C:432", "Pass", "2NT", 2},
        {"1NT P", "S:K32 H:Q32 D:K432 C:432", "2NT", "P", 2, 0, Vul::kWe},
        {"1NT P", "S:32 H:432 D:QJ5432 C:32", "2S", "P", 1},
        {"1NT P", "S:K32 H:Q32 D:K432 C:Q32", "3NT", "2NT", 2},
        {"1NT P", "S:K32 H:Q32 D:K432 C:Q32", "2NT", "2NT", 3, 30},
        {"1NT P 2C P", "S:AQ52 H:K842 D:K9 C:A93", "2H", "2S", 1},
        {"1NT P 2D P", "S:A32 H:KQ32 D:AK2 C:J32", "3H", "2H", 1},
        {"1NT P 2S P 3C P", "S:- H:2 D:Q65432 C:K65432", "Pass", "3D", 2},
        {"1NT P 2S P 3C P", "S:- H:2 D:K65432 C:Q65432", "3D", "P", 2},
    };
    Check(rated);
}

// Starts with the responder after 2C - 2D: five hearts and four spades bid 3H with 9 HCP and 2H
// with 6. A sixth heart makes it 4H, or 3H with 10 and 2H with 40.
TEST(OneNotrump, AfterStaymanAndTransfers) {
    // After 2H - 2NT the opener with four spades moves by single points: 15 HCP passes, 16 bids
    // 3S, 17 bids 4S. After the transfer to 2H, 11 HCP bids 3H with five hearts and 4H with six,
    // while 8 HCP chooses between 2NT with three spades and a pass with two.
    const Row rows[] = {
        {"1NT P 2C P 2D P", "S:A2 H:K D:AQ432 C:AK432", "3C"},
        {"1NT P 2C P 2D P", "S:KJ32 H:Q8432 D:K2 C:32", "3H"},
        {"1NT P 2C P 2D P", "S:J432 H:Q8432 D:K2 C:32", "2H"},
        {"1NT P 2C P 2D P", "S:KJ32 H:Q87432 D:K2 C:2", "4H"},
        {"1NT P 2C P 2D P", "S:KJ32 H:Q87432 D:K2 C:2", "3H", 10},
        {"1NT P 2C P 2D P", "S:KJ32 H:Q87432 D:K2 C:2", "2H", 40},
        {"1NT P 2C P 2D P", "S:KJ32 H:Q32 D:J32 C:J32", "2NT"},
        {"1NT P 2C P 2D P 3C P", "S:AQ2 H:K32 D:KQ32 C:K32", "3NT"},
        {"1NT P 2C P 2D P 3C P", "S:AQ2 H:K32 D:KQ32 C:K32", "Pass", 40},
        {"1NT P 2C P 2D P 3C P", "S:AQ2 H:K32 D:K32 C:KQ32", "4NT"},
        {"1NT P 2C P 2D P 3D P", "S:AQ2 H:K32 D:KQ432 C:Q2", "4NT"},
        {"1NT P 2C P 2D P 3D P", "S:AQ2 H:K32 D:KQ32 C:Q32", "5D"},
        {"1NT P 2C P 2D P 2H P", "S:AQ2 H:K2 D:KJ32 C:Q432", "2NT"},
        {"1NT P 2C P 2D P 2H P", "S:AQ2 H:K32 D:KQ32 C:Q32", "Pass"},
        {"1NT P 2C P 2D P 2H P", "S:AQ2 H:K32 D:KQ32 C:K32", "4H"},
        {"1NT P 2C P 2H P", "S:K32 H:QJ32 D:K32 C:J32", "4H"},
        {"1NT P 2C P 2H P", "S:K32 H:QJ32 D:Q32 C:J32", "3H"},
        {"1NT P 2C P 2H P", "S:KJ32 H:32 D:KQ432 C:32", "2NT"},
        {"1NT P 2C P 2H P 2NT P", "S:AQ32 H:KQ32 D:K2 C:Q32", "3S"},
        {"1NT P 2C P 2H P 2NT P", "S:AQ32 H:KQ32 D:Q2 C:Q32", "Pass"},
        {"1NT P 2C P 2H P 2NT P", "S:AQ32 H:KQ32 D:K2 C:K32", "4S"},
        {"1NT P 2D P 2H P", "S:K32 H:KQ432 D:K32 C:32", "3H"},
        {"1NT P 2D P 2H P", "S:K2 H:KQ5432 D:K32 C:32", "4H"},
        {"1NT P 2D P 2H P", "S:Q32 H:KJ432 D:Q32 C:32", "2NT"},
        {"1NT P 2D P 2H P", "S:Q2 H:KJ432 D:Q432 C:32", "Pass"},
    };
    Check(rows);
}

// Follows the strong opening through the waiting 2D, then the positive answers. After 2NT, 6 HCP
// with both majors asks with 3C and 3 HCP passes.
TEST(TwoClubs, WaitingAndPositive) {
    // With 10 held, 3H and 3S are both worth game, yet the opener with a doubleton passes 3H and
    // takes 3S to 3NT. After 3C - 4C two hands of 24 HCP part by club length, six bidding 4NT and
    // five bidding 5C.
    const Row rows[] = {
        {"2C P", "S:Q432 H:J32 D:Q32 C:432", "2D"},
        {"2C P", "S:KQ32 H:Q32 D:K32 C:Q32", "2NT"},
        // Settled: 3C stays although 2C and the part-score make game.
        {"2C P", "S:32 H:432 D:K32 C:KQ432", "3C", 60},
        {"2C P 2D P", "S:AKQ2 H:AK2 D:AK2 C:AK2", "3NT"},
        {"2C P 2D P", "S:AKQ2 H:AK2 D:AK2 C:AK2", "2NT", 30},
        {"2C P 2D P", "S:AK2 H:AQ632 D:AK2 C:AK", "3NT"},
        {"2C P 2D P 2H P", "S:KJ432 H:32 D:432 C:Q32", "2S"},
        {"2C P 2D P 2S P", "S:Q2 H:K8432 D:32 C:J432", "2NT"},
        {"2C P 2D P 2NT P", "S:Q432 H:K8432 D:32 C:J2", "3C"},
        {"2C P 2D P 2NT P", "S:J432 H:J8432 D:32 C:J2", "Pass"},
        {"2C P 2D P 2NT P 3C P 3D P 3H P", "S:AKQ H:AQ D:AQ32 C:K432", "Pass", 10},
        {"2C P 2D P 2NT P 3C P 3D P 3S P", "S:AQ H:AKQ D:AQ32 C:K432", "3NT", 10},
        {"2C P 2D P 3C P 4C P", "S:AK H:AQ2 D:AQ C:KQ5432", "4NT"},
        {"2C P 2D P 3C P 4C P", "S:AK2 H:AQ2 D:AQ C:KQ543", "5C"},
        {"2C P 2D P 3C P 3NT P 4C P", "S:Q432 H:Q32 D:5432 C:K2", "5C"},
        {"2C P 2D P 3C P 3NT P 4C P", "S:Q432 H:Q432 D:5432 C:2", "Pass"},
        {"2C P 2H P", "S:AK2 H:AQ632 D:AK2 C:K2", "4NT"},
        {"2C P 2H P", "S:AKQ2 H:A2 D:AK32 C:K32", "2NT"},
    };
    Check(rows);
}

// Two responding hands of 15 HCP over 2H show that clubs matter as well as points: K64 bids 3NT,
// J64 bids 2NT. The 18 HCP hand bids 4H, but passes with 40 held, where 2H gives 60 + 40.
TEST(WeakTwos, ResponsesAndLaterCalls) {
    // The 9 HCP hand with J83 in hearts is used at two vulnerabilities: it passes when we are
    // vulnerable and raises to 3H when they are. With AQ3 in hearts the raise comes even when we
    // are vulnerable. After 2NT - 3NT two spades correct to 4S and a singleton passes.
    const Row rows[] = {
        {"2H P", "S:AK4 H:Q83 D:AQ52 C:K64", "4H"},
        {"2H P", "S:AK4 H:Q83 D:AQ52 C:K64", "Pass", 40},
        {"2H P", "S:AK4 H:Q83 D:QJ52 C:K64", "3NT"},
        {"2H P", "S:AK4 H:Q83 D:QJ52 C:K64", "2NT", 30},
        {"2H P", "S:AK4 H:Q83 D:AJ52 C:J64", "2NT"},
        // 12 to 14 without a new suit pass, even with support.
        {"2H P", "S:AK4 H:Q83 D:Q652 C:Q64", "Pass"},
        // The raise: we vulnerable and they not, by the points in hearts.
        {"2H P", "S:K54 H:J83 D:Q652 C:K64", "Pass", 0, Vul::kWe},
        {"2H P", "S:K54 H:AQ3 D:5432 C:J64", "3H", 0, Vul::kWe},
        {"2H P", "S:K54 H:J83 D:Q652 C:K64", "3H", 0, Vul::kThey},
        {"2D P 2H P", "S:A2 H:K2 D:KJ5432 C:432", "2NT"},
        {"2D P 2H P", "S:32 H:K2 D:QJ5432 C:Q32", "3D"},
        {"2S P 3H P", "S:KQ5432 H:32 D:K32 C:32", "Pass", 10},
        {"2S P 3C P", "S:KQ5432 H:432 D:K2 C:32", "Pass", 40},
        {"2D P 2NT P", "S:432 H:A32 D:AQJ432 C:K", "3H"},
        {"2D P 2NT P", "S:32 H:A32 D:AQJ32 C:K32", "3C"},
        {"2D P 2NT P", "S:A2 H:32 D:KQJ432 C:Q32", "3NT"},
        {"2D P 2NT P", "S:A2 H:32 D:QJ5432 C:432", "3D"},
        {"2H P 2NT P 3C P", "S:2 H:Q2 D:K5432 C:AKQ32", "3H", 10},
        {"2H P 2NT P 3C P", "S:2 H:Q2 D:K5432 C:AKQ32", "4H"},
        {"2H P 2NT P 3C P", "S:K5432 H:Q2 D:32 C:AKQ2", "3NT"},
        {"2H P 2NT P 3C P", "S:K5432 H:Q2 D:32 C:AKQ2", "Pass", 40},
        {"2S P 2NT P 3NT P", "S:Q2 H:AK2 D:AK32 C:A432", "4S"},
        {"2S P 2NT P 3NT P", "S:2 H:AKQ2 D:AK32 C:A432", "Pass"},
    };
    Check(rows);
}

// Closes with the openings that leave little room, so hands are placed in few steps. Over 3NT the
// results jump: 5 HCP passes, 8 and 11 HCP bid 6NT, 12 HCP bids 7NT.
TEST(HigherOpenings, TwoNotrumpPreemptsThreeNotrump) {
    // The two hands over 3H hold the same honours, 18 HCP, but the one with seven diamonds and a
    // club void raises to 4H and the flatter one passes. After 2NT - 3C - 3D the opener treats 3H
    // and 3S with 10 held just as after 2C, so the two sets of rows should move together.
    const Row rows[] = {
        {"2NT P", "S:AKJ432 H:K2 D:K2 C:432", "4C"},
        {"2NT P", "S:KQ32 H:K32 D:K32 C:Q32", "6NT"},
        {"2NT P", "S:K432 H:KQ432 D:32 C:32", "3D"},
        {"2NT P", "S:K432 H:QJ432 D:32 C:32", "3C"},
        {"2NT P", "S:Q432 H:J8432 D:32 C:J2", "Pass"},
        {"2NT P 3C P 3D P 3H P", "S:AQ H:K2 D:AKQ2 C:KQ432", "Pass", 10},
        {"2NT P 3C P 3D P 3S P", "S:AQ H:K2 D:AKQ2 C:KQ432", "3NT", 10},
        {"3C P", "S:AK32 H:KQ2 D:KQ32 C:Q2", "3NT"},
        {"3C P", "S:AK32 H:KQ2 D:KQ32 C:Q2", "Pass", 40},
        {"3C P", "S:AK32 H:AK2 D:Q432 C:Q2", "Pass"},
        {"3H P", "S:AK32 H:Q2 D:AKQ5432 C:-", "4H"},
        {"3H P", "S:AK32 H:Q2 D:AKQ4 C:432", "Pass"},
        {"3NT P", "S:K432 H:Q32 D:K32 C:432", "6NT"},
        {"3NT P", "S:KQ32 H:J32 D:K32 C:Q32", "6NT"},
        {"3NT P", "S:KQ32 H:Q32 D:K32 C:Q32", "7NT"},
        {"3NT P", "S:Q432 H:J32 D:Q32 C:432", "Pass"},
    };
    Check(rows);
}

}  // namespace
