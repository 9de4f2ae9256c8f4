// The opener's rebid after our 1C and partner's first response.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1C – 1D – ?
constexpr Clause k1C1D[] = {
    {kStrong.Len(kHearts, 4), k3H},
    {kStrong.Len(kSpades, 4), k3S},
    {kStrong.Len(kDiamonds, 4), k4D},
    {kStrong, k2N},
    {kMedium.Len(kHearts, 4), k2H},
    {kMedium.Len(kSpades, 4), k2S},
    {kMedium.Len(kDiamonds, 4), k3D},
    {kMedium, k3C},
    {kMinimum.Len(kHearts, 4), k1H},
    {kMinimum.Len(kSpades, 4), k1S},
    {kMinimum.Len(kDiamonds, 4), k2D},
    {kMinimum.Len(kClubs, 5), k2C},
    {kMinimum, k1N},
};

// 1C – 1H – ?
constexpr Clause k1C1H[] = {
    {kStrong.Len(kDiamonds, 4), k3D},
    {kStrong.Len(kSpades, 4), k3S},
    {kStrong.Len(kHearts, 4), k4H},
    {kStrong, k2N},
    {kMedium.Len(kDiamonds, 4), k2D},
    {kMedium.Len(kSpades, 4), k2S},
    {kMedium.Len(kHearts, 4), k3H},
    {kMedium, k3C},
    {kMinimum.Len(kHearts, 4), k2H},
    {kMinimum.Len(kHearts, 3, 3).Hcp(kHearts, 5), k2H},
    {kMinimum.Len(kSpades, 4), k1S},
    {kMinimum.Len(kClubs, 5), k2C},
    {kMinimum, k1N},
};

// 1C – 1S – ?
constexpr Clause k1C1S[] = {
    {kStrong.Len(kDiamonds, 4), k3D},
    {kStrong.Len(kHearts, 4), k3H},
    {kStrong.Len(kSpades, 4), k4S},
    {kStrong, k2N},
    {kMedium.Len(kSpades, 4), k3S},
    {kMedium.Len(kDiamonds, 4), k2D},
    {kMedium.Len(kHearts, 4), k2H},
    {kMedium, k3C},
    {kMinimum.Len(kSpades, 4), k2S},
    {kMinimum.Len(kSpades, 3, 3).Hcp(kSpades, 5), k2S},
    {kMinimum.Len(kClubs, 5), k2C},
    {kMinimum, k1N},
};

// 1C – 1NT – ?
constexpr Clause k1C1N[] = {
    {kStrong.Len(kDiamonds, 4), k3D},
    {kStrong.Len(kHearts, 4), k3H},
    {kStrong.Len(kSpades, 4), k3S},
    {kStrong, k3N},
    {kMedium.Len(kDiamonds, 4), k2D},
    {kMedium.Len(kHearts, 4), k2H},
    {kMedium.Len(kSpades, 4), k2S},
    {kMedium.Len(kClubs, 5), k3C},
    {kMedium, k2N},
    {kMinimum.Len(kClubs, 6), k2C},
    {kMinimum, kPass},
};

// 1C – 2C – ?: the single raise.
constexpr When kBalancedShortClubs = When().Balanced().Len(kClubs, 0, 4);
// Tables are read from the top and the first matching clause decides. Game needs 100 points, so 3C
// (60) is enough with a part-score of 40, and 2NT (70) with 30. The order gives Hcp(17) in the
// fourth clause the meaning 17 or 18, because 19 has been taken above it. With four clubs and a
// hand that fails Balanced, 19 HCP bids 3C but 18 passes.
constexpr Clause k1C2C[] = {
    {When().PartScore(40), k3C},
    {kBalancedShortClubs.Hcp(19).PartScore(30), k2N},
    {kBalancedShortClubs.Hcp(19), k3N},
    {kBalancedShortClubs.Hcp(17), k2N},
    {When().Hcp(17).Len(kClubs, 5), k3C},
    {When().Hcp(19).Len(kClubs, 4), k3C},
    {When(), kPass},
};

// The jump shift 1C – 2D – ? (in a major: RuleFamilies.h)
constexpr Clause k1C2D[] = {
    {When().Hcp(17), k4N},
    {When().Hcp(15).Len(kDiamonds, 4), k4N},
    {When().Len(kDiamonds, 4), k3D},
    {When().Len(kClubs, 6), k3C},
    {When().PartScore(30), k2N},
    {When(), k3N},
};

// 1C – 2NT – ?
constexpr When kFiveClubs = When().Len(kClubs, 5);
// Exactly four clubs, as longer holdings are caught by the kFiveClubs clauses first. Without a
// part-score, 17 HCP bids 5C and 16 drops to the closing 3NT.
constexpr When kStrongFourClubs = When().Hcp(17).Len(kClubs, 4, 4);
// The part-score tiers must run from high to low, since PartScore(20) also holds at 40. 3C needs
// 60 + 40, 4C needs 80 + 20, and 5C is worth 100 by itself. The 4NT clause stands above them and
// so ignores the part-score.
constexpr Clause k1C2N[] = {
    {When().Hcp(19).Len(kClubs, 5), k4N},
    {kFiveClubs.PartScore(40), k3C},
    {kFiveClubs.PartScore(20), k4C},
    {kFiveClubs, k5C},
    {kStrongFourClubs.PartScore(40), k3C},
    {kStrongFourClubs.PartScore(20), k4C},
    {kStrongFourClubs, k5C},
    {When(), k3N},
};

// 1C – 3C – ?: the limit raise.
constexpr Clause k1C3C[] = {
    {When().Len(kClubs, 4).PartScore(40), kPass},
    {When().Hcp(17).Len(kClubs, 4), k5C},
    {When().Hcp(19), k3N},
    {When().Hcp(17), kPass},
    {When().Len(kClubs, 6).Hcp(14), k5C},
    {When(), kPass},
};

}  // namespace

// A key spells our calls in order, with N for notrump, and the rule stored under it picks the next
// call.
void RegisterOneClubRebids(BidRules& rules) {
    rules.Add("1C-1D", ClauseRule<k1C1D>);
    // Medium and strong hands show diamonds or spades before raising hearts, but a minimum raises
    // first. It may do so on three hearts with 5 HCP in the suit, such as ace and jack (4 + 1).
    rules.Add("1C-1H", ClauseRule<k1C1H>);
    rules.Add("1C-1S", ClauseRule<k1C1S>);
    rules.Add("1C-1N", ClauseRule<k1C1N>);
    rules.Add("1C-2C", ClauseRule<k1C2C>);
    // Responder jumps to 2D with 17 or more HCP and five diamonds, so an opener with 17 brings the
    // total to at least 34 and bids 4NT.
    rules.Add("1C-2D", ClauseRule<k1C2D>);
    rules.Add("1C-2H", ClauseRule<kHeartsJumpShiftOverClubs>);
    rules.Add("1C-2S", ClauseRule<kSpadesJumpShiftOverClubs>);
    rules.Add("1C-2N", ClauseRule<k1C2N>);
    rules.Add("1C-3C", ClauseRule<k1C3C>);
    rules.Add("1C-3N", ClauseRule<kThreeNotrumpOverClubs>);
}
