// Responder's second call after 1C – 1D and the opener's rebid.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Shared start of the strong rows in the 1H and 1S tables below; each row chains its own suit and
// part-score tests onto it, so changing 13 moves them all.
constexpr When kGameValues = When().Hcp(13);
// Three HCP in a major can be a king or a queen with the jack. The 13 is written out again here,
// so it does not follow a change to kGameValues.
constexpr When kMajorsStopped = When().Hcp(13).Hcp(kHearts, 3).Hcp(kSpades, 3);

// 1C – 1D – 1H – ?
constexpr Clause k1C1D1H[] = {
    {kGameValues.Len(kHearts, 4), k4H},
    {kGameValues.Hcp(kSpades, 3).PartScore(60), k1N},
    {kGameValues.Hcp(kSpades, 3).PartScore(30), k2N},
    {kGameValues.Hcp(kSpades, 3), k3N},
    {When().Hcp(11).Len(kHearts, 0, 3).PartScore(60), k1N},
    {When().Hcp(11).Len(kHearts, 0, 3), k2N},
    {When().Hcp(10).Len(kHearts, 4), k2H},
    {When().Hcp(10).Len(kSpades, 4), k2S},
    {When().Len(kHearts, 4), kPass},
    {When().Len(kDiamonds, 6), k2D},
    {When().Len(kSpades, 4), k1S},
    {When(), k1N},
};

// 1C – 1D – 1S – ?
constexpr Clause k1C1D1S[] = {
    {kGameValues.Len(kSpades, 4), k4S},
    {kGameValues.Len(kHearts, 5), k3H},
    {kGameValues.Hcp(kHearts, 3).PartScore(60), k1N},
    {kGameValues.Hcp(kHearts, 3).PartScore(30), k2N},
    {kGameValues.Hcp(kHearts, 3), k3N},
    {When().Hcp(11).Len(kSpades, 0, 3).PartScore(60), k1N},
    {When().Hcp(11).Len(kSpades, 0, 3), k2N},
    {When().Hcp(10).Len(kSpades, 4), k2S},
    {When().Hcp(10).Len(kHearts, 5), k2H},
    {When().Len(kSpades, 4), kPass},
    {When().Len(kDiamonds, 6), k2D},
    {When(), k1N},
};

// 1C – 1D – 1NT – ?
constexpr Clause k1C1D1N[] = {
    {kMajorsStopped, k3N},
    {When().Hcp(11).Len(kHearts, 5), k3H},
    {When().Hcp(11).Len(kSpades, 5), k3S},
    {When().Hcp(11).Len(kDiamonds, 6), k3D},
    {When().Hcp(11), k2N},
    {When().Len(kHearts, 5), k2H},
    {When().Len(kSpades, 5), k2S},
    {When().Len(kDiamonds, 6), k2D},
    {When(), kPass},
};

// 1C – 1D – 2C – ?
constexpr Clause k1C1D2C[] = {
    {kMajorsStopped.PartScore(30), k2N},
    {kMajorsStopped, k3N},
    {When().Len(kClubs, 3).PartScore(40), k3C},
    {When().Hcp(11).Len(kHearts, 5), k2H},
    {When().Hcp(11).Len(kSpades, 5), k2S},
    {When().Len(kDiamonds, 6), k2D},
    {When().Len(kClubs, 0, 1), k2N},
    {When(), kPass},
};

// 1C – 1D – 2D – ?
constexpr Clause k1C1D2D[] = {
    {When().Hcp(15).Len(kDiamonds, 5), k5D},
    {kMajorsStopped.PartScore(30), k2N},
    {kMajorsStopped, k3N},
    {When(), kPass},
};

// 1C – 1D – 3C – ?
constexpr Clause k1C1D3C[] = {
    {When().Hcp(11).Len(kClubs, 4), k5C},
    {When().Len(kClubs, 4).PartScore(40), kPass},
    {When().Hcp(11), k3N},
    {When().Len(kHearts, 5), k3H},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kClubs, 0, 1), k3N},
    {When(), kPass},
};

// 1C – 1D – 3D – ?
constexpr auto k1C1D3D = IfElse(When().Hcp(11), k5D, kPass);

// 1C – 1D – 4D – ?
constexpr auto k1C1D4D = IfElse(When().Hcp(14).Len(kDiamonds, 5), k4N, k5D);

}  // namespace

// Three calls in the key put responder on turn. A call chosen here that the opener must answer
// leads to a four-call key in RegisterOneClubLaterCalls, so the strength it shows and the
// thresholds there belong together.
void RegisterOneClubOneDiamond(BidRules& rules) {
    // Game is 100 points: 1NT (40) needs a part score of 60 and 2NT (70) needs 30. The 60 row must
    // precede the 30 row, because a part score of 60 meets both. Since 11 HCP with short hearts
    // bid notrump first, 2S is left with exactly 10.
    rules.Add("1C-1D-1H", ClauseRule<k1C1D1H>);
    rules.Add("1C-1D-1S", ClauseRule<k1C1D1S>);
    // A 13-count without both stoppers falls through to the 11 HCP rows, so 14 HCP with five
    // hearts and only 2 HCP in spades bid 3H.
    rules.Add("1C-1D-1N", ClauseRule<k1C1D1N>);
    rules.Add("1C-1D-2C", ClauseRule<k1C1D2C>);
    // The 5D clause comes first, so 15 HCP with five diamonds prefer the suit game even with both
    // majors stopped.
    rules.Add("1C-1D-2D", ClauseRule<k1C1D2D>);
    rules.Add("1C-1D-2H", ClauseRule<kJumpShiftIntoHearts>);
    rules.Add("1C-1D-2S", ClauseRule<kJumpShiftIntoSpades>);
    rules.Add("1C-1D-2N", ClauseRule<kOverOneClubTwoNotrump>);
    // The 11 HCP clause precedes the part-score pass: with four clubs, a strong hand bids 5C even
    // when 3C (60) and a part score of 40 already make game.
    rules.Add("1C-1D-3C", ClauseRule<k1C1D3C>);
    rules.Add("1C-1D-3D", ClauseRule<k1C1D3D>);
    rules.Add("1C-1D-3H", ClauseRule<kDoubleJumpIntoHearts>);
    rules.Add("1C-1D-3S", ClauseRule<kDoubleJumpIntoSpades>);
    // No hand passes 4D: 14 HCP with five diamonds bid 4NT, all others 5D.
    rules.Add("1C-1D-4D", ClauseRule<k1C1D4D>);
}
