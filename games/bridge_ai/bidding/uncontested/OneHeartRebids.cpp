// The opener's rebid after our 1H and partner's first response.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Chooses the opener's second call after 1H and partner's first response by reading a table of
// conditions from the top, so the order of the clauses decides wherever two of them fit the same
// hand. After 1S, 1NT, 2C and 2D the kStrong clauses come first and end in a bare kStrong, which
// leaves the later clauses to weaker hands. After 1S, for instance, a hand of at most 18 HCP with
// four clubs bids 2C before kMedium and kMinimum are told apart. The jump-shift tables test for
// slam first. The registration function ties each table to its auction.
constexpr When kNotStrong = When().Hcp(0, 18);

// 1H – 1S – ?
constexpr Clause k1H1S[] = {
    {kStrong.Len(kClubs, 4), k3C},
    {kStrong.Len(kDiamonds, 4), k3D},
    {kStrong.Len(kSpades, 4), k3S},
    {kStrong.Len(kHearts, 6), k4H},
    {kStrong, k2N},
    {kNotStrong.Len(kClubs, 4), k2C},
    {kNotStrong.Len(kDiamonds, 4), k2D},
    {kMedium.Len(kSpades, 4), k3S},
    {kMedium, k3H},
    {kMinimum.Len(kSpades, 4), k2S},
    {kMinimum.Len(kSpades, 3, 3).Hcp(kSpades, 5), k2S},
    {kMinimum.Len(kHearts, 6), k2H},
    {kMinimum, k1N},
};

// 1H – 1NT – ?
constexpr Clause k1H1N[] = {
    {kStrong.Len(kClubs, 4), k3C},
    {kStrong.Len(kDiamonds, 4), k3D},
    {kStrong.Len(kSpades, 4), k3S},
    {kStrong.Len(kHearts, 0, 5), k3N},
    {kStrong.PartScore(40), k2H},
    {kStrong.PartScore(10), k3H},
    {kStrong, k4H},
    {kNotStrong.Len(kClubs, 4), k2C},
    {kNotStrong.Len(kDiamonds, 4), k2D},
    {kMedium.Balanced(), k2N},
    {kMedium, k3H},
    {kMinimum.Len(kHearts, 6), k2H},
    {kMinimum, kPass},
};

// 1H – 2C – ?
constexpr Clause k1H2C[] = {
    {kStrong.Len(kDiamonds, 4), k3D},
    {kStrong.Len(kHearts, 6).PartScore(40), k2H},
    {kStrong.Len(kHearts, 6).PartScore(10), k3H},
    {kStrong.Len(kHearts, 6), k4H},
    {kStrong.Len(kClubs, 5), k5C},
    {kStrong.PartScore(30), k2N},
    {kStrong, k3N},
    {kNotStrong.Len(kDiamonds, 4), k2D},
    {kMedium.Len(kClubs, 4), k4C},
    {kMedium, k3H},
    {kMinimum.Len(kClubs, 4), k3C},
    {kMinimum.Balanced(), k2N},
    {kMinimum, k2H},
};

// 1H – 2D – ?
constexpr Clause k1H2D[] = {
    {kStrong.Len(kClubs, 5), k4C},
    {kStrong.Len(kHearts, 6).PartScore(40), k2H},
    {kStrong.Len(kHearts, 6).PartScore(10), k3H},
    {kStrong.Len(kHearts, 6), k4H},
    {kStrong.Len(kDiamonds, 5), k5D},
    {kStrong.PartScore(30), k2N},
    {kStrong, k3N},
    {kMedium.Len(kDiamonds, 4), k4D},
    {kMedium.Len(kClubs, 4), k4C},
    {kMedium, k3H},
    {kMinimum.Len(kDiamonds, 4), k3D},
    {kMinimum.Balanced(), k2N},
    {kMinimum, k2H},
};

// 1H – 2S – ?
constexpr Clause k1H2S[] = {
    {When().Hcp(17), k4N},
    {When().Hcp(15, 16).Len(kSpades, 4), k4N},
    {When().Len(kSpades, 3), k4S},
    {When().Len(kClubs, 4), k3C},
    {When().Len(kDiamonds, 4), k3D},
    {When().Len(kHearts, 6), k3H},
    {When().PartScore(30), k2N},
    {When(), k3N},
};

// 1H – 3C – ?, 1H – 3D – ?: after 3C the raise comes before the
// part-score pass, after 3D the pass first.
constexpr Clause k1H3C[] = {
    {When().Hcp(17), k4N},
    {When().Hcp(15, 16).Len(kClubs, 4), k4N},
    {When().Len(kClubs, 3), k4C},
    {When().Len(kClubs, 2, 2).PartScore(40), kPass},
    {When().Len(kSpades, 4), k3S},
    {When().Len(kDiamonds, 4), k3D},
    {When().Len(kHearts, 6), k3H},
    {When(), k3N},
};

// The diamond minimum of two is open-ended because the pass stands above the raise. With 14 HCP,
// three diamonds and a part score of 40, the opener passes here, since 3D scores 60 and completes
// the 100 for game; without the part score the same hand bids 4D. Swapping the two clauses would
// lose that pass for three or more diamonds.
constexpr Clause k1H3D[] = {
    {When().Hcp(17), k4N},
    {When().Hcp(15, 16).Len(kDiamonds, 4), k4N},
    {When().Len(kDiamonds, 2).PartScore(40), kPass},
    {When().Len(kDiamonds, 3), k4D},
    {When().Len(kSpades, 4), k3S},
    {When().Len(kHearts, 6), k3H},
    {When(), k3N},
};

// Binds its table to the plain function form that Add accepts; the clauses come from an included
// header, so changing them there may reach other users of that table.
void RebidAfterTwoNotrumpRaise(BiddingContext& c) { RunClauses(c, kRebidAfterTwoNotrumpRaise); }

}  // namespace

// A key lists our side's calls in order, with N for notrump, and ends with partner's latest call;
// the rule supplies the next one.
void RegisterOneHeartRebids(BidRules& rules) {
    rules.Add("1H-1S", ClauseRule<k1H1S>);
    rules.Add("1H-1N", ClauseRule<k1H1N>);
    rules.Add("1H-2C", ClauseRule<k1H2C>);
    rules.Add("1H-2D", ClauseRule<k1H2D>);
    rules.Add("1H-2H", ClauseRule<kHeartsRaisedOnce>);
    rules.Add("1H-2S", ClauseRule<k1H2S>);
    rules.Add("1H-2N", RebidAfterTwoNotrumpRaise);
    rules.Add("1H-3C", ClauseRule<k1H3C>);
    // Only the key string pairs a table with its auction. The 3C table under this key would still
    // compile, but could answer 3D with 3D when the opener holds four diamonds.
    rules.Add("1H-3D", ClauseRule<k1H3D>);
    rules.Add("1H-3H", ClauseRule<kHeartsLimitRaised>);
    rules.Add("1H-3N", ClauseRule<kThreeNotrumpOverHearts>);
}
