// The opener's rebid after our 1D and partner's first response.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// After a one-level response a medium or minimum opener shows four clubs first.
constexpr When kNotStrongFourClubs = When().Hcp(0, 18).Len(kClubs, 4);

// 1D – 1H – ?
constexpr Clause k1D1H[] = {
    {kStrong.Len(kClubs, 4), k3C},
    {kStrong.Len(kSpades, 4), k3S},
    {kStrong.Len(kHearts, 4), k4H},
    {kStrong, k2N},
    {kNotStrongFourClubs, k2C},
    {kMedium.Len(kHearts, 4), k3H},
    {kMedium.Len(kSpades, 4), k2S},
    {kMedium, k3D},
    {kMinimum.Len(kHearts, 4), k2H},
    {kMinimum.Len(kHearts, 3, 3).Hcp(kHearts, 5), k2H},
    {kMinimum.Len(kSpades, 4), k1S},
    {kMinimum.Len(kDiamonds, 5), k2D},
    {kMinimum, k1N},
};

// 1D – 1S – ?
constexpr Clause k1D1S[] = {
    {kStrong.Len(kClubs, 4), k3C},
    {kStrong.Len(kHearts, 4), k3H},
    {kStrong.Len(kSpades, 4), k4S},
    {kStrong, k2N},
    {kNotStrongFourClubs, k2C},
    {kMedium.Len(kSpades, 4), k3S},
    {kMedium.Len(kHearts, 4), k2H},
    {kMedium, k3D},
    {kMinimum.Len(kSpades, 4), k2S},
    {kMinimum.Len(kSpades, 3, 3).Hcp(kSpades, 5), k2S},
    {kMinimum.Len(kDiamonds, 5), k2D},
    {kMinimum, k1N},
};

// 1D – 1NT – ?
constexpr Clause k1D1N[] = {
    {kStrong.Len(kClubs, 4), k3C},
    {kStrong.Len(kHearts, 4), k3H},
    {kStrong.Len(kSpades, 4), k3S},
    {kStrong, k3N},
    {kNotStrongFourClubs, k2C},
    {kMedium.Len(kHearts, 4), k2H},
    {kMedium.Len(kSpades, 4), k2S},
    {kMedium.Len(kDiamonds, 5), k3D},
    {kMedium, k2N},
    {kMinimum.Len(kDiamonds, 6), k2D},
    {kMinimum, kPass},
};

// 1D – 2C – ?
constexpr Clause k1D2C[] = {
    {kStrong.Len(kHearts, 4), k3H},
    {kStrong.Len(kSpades, 4), k3S},
    {kStrong.Len(kDiamonds, 6), k4D},
    {kStrong.Len(kClubs, 5), k4C},
    {kStrong.PartScore(30), k2N},
    {kStrong, k3N},
    {kMedium.Len(kClubs, 5), k4C},
    {kMedium.Len(kHearts, 4), k2H},
    {kMedium.Len(kSpades, 4), k2S},
    {kMedium, k3D},
    {kMinimum.Len(kClubs, 4), k3C},
    {kMinimum.Len(kDiamonds, 5), k2D},
    {kMinimum, k2N},
};

// 1D – 2D – ?: the single raise.
constexpr Clause k1D2D[] = {
    {When().PartScore(40), k3D},
    {When().Balanced().Hcp(19).Len(kDiamonds, 0, 4).PartScore(30), k2N},
    {When().Balanced().Hcp(19).Len(kDiamonds, 0, 4), k3N},
    {When().Balanced().Hcp(17).Len(kDiamonds, 0, 5), k2N},
    {When().Hcp(17).Len(kDiamonds, 6), k3D},
    {When().Hcp(19).Len(kDiamonds, 5), k3D},
    {When(), kPass},
};

// 1D – 3C – ?: the jump shift in clubs.
constexpr Clause k1D3C[] = {
    {When().Hcp(17), k4N},
    {When().Hcp(15).Len(kClubs, 4), k4N},
    {When().Len(kClubs, 4), k4C},
    {When().Len(kClubs, 3).PartScore(40), kPass},
    {When().Len(kDiamonds, 6).Len(kClubs, 0, 2), k3D},
    {When(), k3N},
};

// 1D – 2NT – ?
constexpr When kSixDiamonds = When().Len(kDiamonds, 6);
// Exactly five diamonds, since the kSixDiamonds clauses stand earlier and need no HCP. In the
// table it covers 17 and 18, because 19 with five diamonds has already bid 4NT.
constexpr When kStrongFiveDiamonds = When().Hcp(17).Len(kDiamonds, 5, 5);
// Responder's 2NT shows 13 to 15 HCP and four diamonds, so 19 opposite gives at least 32 for 4NT.
// Below that the part-score sets the diamond level: 3D at 40, 4D at 20, 5D otherwise. A 16-point
// hand with five diamonds bids 3NT.
constexpr Clause k1D2N[] = {
    {When().Hcp(19).Len(kDiamonds, 5), k4N},
    {kSixDiamonds.PartScore(40), k3D},
    {kSixDiamonds.PartScore(20), k4D},
    {kSixDiamonds, k5D},
    {kStrongFiveDiamonds.PartScore(40), k3D},
    {kStrongFiveDiamonds.PartScore(20), k4D},
    {kStrongFiveDiamonds, k5D},
    {When(), k3N},
};

// 1D – 3D – ?: the limit raise.
constexpr Clause k1D3D[] = {
    {When().Len(kDiamonds, 4).PartScore(40), kPass},
    {When().Hcp(17).Len(kDiamonds, 5), k5D},
    {When().Hcp(19), k3N},
    {When().Hcp(17), kPass},
    {When().Len(kDiamonds, 6).Hcp(14), k5D},
    {When(), kPass},
};

}  // namespace

// One entry per first response; the rule makes the opener's second call.
void RegisterOneDiamondRebids(BidRules& rules) {
    // The 2C clause sits between the strong and the medium clauses, so it beats a heart raise.
    // With 12 HCP, four hearts and four clubs the opener bids 2C, not 2H. Moving it below the
    // medium clauses would change those hands.
    rules.Add("1D-1H", ClauseRule<k1D1H>);
    // A minimum hand has no clause for four hearts. It raises spades if it can, then bids 2D with
    // five diamonds, otherwise 1NT.
    rules.Add("1D-1S", ClauseRule<k1D1S>);
    rules.Add("1D-1N", ClauseRule<k1D1N>);
    // Strong hands show a major before five clubs, medium hands the other way round. With five
    // clubs and four hearts, a strong opener bids 3H and a medium one 4C.
    rules.Add("1D-2C", ClauseRule<k1D2C>);
    // Balanced hands are tested first, so 19 HCP with five diamonds bids 2NT when balanced and 3D
    // when not. With at most four diamonds the balanced 19 bids game: 3NT, or 2NT when 70 + 30 is
    // enough.
    rules.Add("1D-2D", ClauseRule<k1D2D>);
    rules.Add("1D-2H", ClauseRule<kHeartsJumpShiftOverDiamonds>);
    rules.Add("1D-2S", ClauseRule<kSpadesJumpShiftOverDiamonds>);
    // Responder's 3C shows 17 HCP and five clubs. Four clubs lower the 4NT limit from 17 to 15
    // HCP, and with three the opener passes at a part-score of 40.
    rules.Add("1D-3C", ClauseRule<k1D3C>);
    rules.Add("1D-2N", ClauseRule<k1D2N>);
    // Responder's raise shows four diamonds, so 5D asks for five opposite, where the club table
    // asks for four opposite five. With 17 or 18 HCP and four diamonds the opener passes.
    rules.Add("1D-3D", ClauseRule<k1D3D>);
    rules.Add("1D-3N", ClauseRule<kThreeNotrumpOverDiamonds>);
}
