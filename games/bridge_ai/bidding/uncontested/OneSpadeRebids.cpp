// The opener's rebid after our 1S and partner's first response.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Chooses the opener's second call after 1S and partner's first response from ordered tables, one
// for each response. After 1NT and the two-level new suits, strong hands are dealt with first and
// closed off by a bare kStrong, so the clauses below see only weaker ones. Over 1NT and 2C, five
// hearts are tested before the minors but four hearts after them: with at most 18 HCP, five hearts
// and four diamonds bid 2H, while four of each bid 2D. The jump-shift tables look for slam, then
// support, then another suit to show. Registration binds the tables to their auctions.
constexpr When kNotStrong = When().Hcp(0, 18);

// 1S – 1NT – ?
constexpr Clause k1S1N[] = {
    {kStrong.Len(kClubs, 4), k3C},
    {kStrong.Len(kDiamonds, 4), k3D},
    {kStrong.Len(kHearts, 4), k3H},
    {kStrong.Len(kSpades, 0, 5), k3N},
    {kStrong.PartScore(40), k2S},
    {kStrong.PartScore(10), k3S},
    {kStrong, k4S},
    {kNotStrong.Len(kHearts, 5), k2H},
    {kNotStrong.Len(kClubs, 4), k2C},
    {kNotStrong.Len(kDiamonds, 4), k2D},
    {kNotStrong.Len(kHearts, 4), k2H},
    {kMedium.Balanced(), k2N},
    {kMedium, k3S},
    {kMinimum.Len(kSpades, 6), k2S},
    {kMinimum, kPass},
};

// 1S – 2C – ?
constexpr Clause k1S2C[] = {
    {kStrong.Len(kDiamonds, 4), k3D},
    {kStrong.Len(kHearts, 4), k3H},
    {kStrong.Len(kSpades, 6).PartScore(40), k2S},
    {kStrong.Len(kSpades, 6).PartScore(10), k3S},
    {kStrong.Len(kSpades, 6), k4S},
    {kStrong.Len(kClubs, 5), k5C},
    {kStrong.PartScore(30), k2N},
    {kStrong, k3N},
    {kNotStrong.Len(kHearts, 5), k2H},
    {kNotStrong.Len(kDiamonds, 4), k2D},
    {kNotStrong.Len(kHearts, 4), k2H},
    {kMedium.Len(kClubs, 4), k4C},
    {kMedium, k3S},
    {kMinimum.Len(kClubs, 4), k3C},
    {kMinimum.Balanced(), k2N},
    {kMinimum, k2S},
};

// 1S – 2D – ?
constexpr Clause k1S2D[] = {
    {kStrong.Len(kClubs, 5), k4C},
    {kStrong.Len(kHearts, 4), k3H},
    {kStrong.Len(kSpades, 6).PartScore(40), k2S},
    {kStrong.Len(kSpades, 6).PartScore(10), k3S},
    {kStrong.Len(kSpades, 6), k4S},
    {kStrong.Len(kDiamonds, 5), k5D},
    {kStrong.PartScore(30), k2N},
    {kStrong, k3N},
    {kNotStrong.Len(kHearts, 4), k2H},
    {kMedium.Len(kDiamonds, 4), k4D},
    {kMedium.Len(kClubs, 4), k4C},
    {kMedium, k3S},
    {kMinimum.Len(kDiamonds, 4), k3D},
    {kMinimum.Balanced(), k2N},
    {kMinimum, k2S},
};

// 1S – 2H – ?
constexpr Clause k1S2H[] = {
    {kStrong.Len(kClubs, 5), k4C},
    {kStrong.Len(kDiamonds, 5), k4D},
    {kStrong.Len(kSpades, 6).PartScore(40), k2S},
    {kStrong.Len(kSpades, 6).PartScore(10), k3S},
    {kStrong.Len(kSpades, 6), k4S},
    {kStrong.Len(kHearts, 4), k4H},
    {kStrong.PartScore(30), k2N},
    {kStrong, k3N},
    {kMedium.Len(kDiamonds, 4), k3D},
    {kMedium.Len(kClubs, 4), k3C},
    {kMedium.Len(kHearts, 4), k4H},
    {kMedium, k3S},
    {kMinimum.Len(kHearts, 4), k3H},
    {kMinimum.Balanced(), k2N},
    {kMinimum, k2S},
};

// The jump shifts 1S – 3C – ?, 1S – 3D – ?, 1S – 3H – ?: x responder's suit.
constexpr When kSlamTry = When().Hcp(17);
// From 17 HCP the opener bids 4NT whatever the shape, while 15 or 16 needs four clubs. The raise
// on three clubs comes next, so a part score of 40 leads to a pass only with exactly two. Hearts
// are shown before diamonds when the opener has four of each.
constexpr Clause k1S3C[] = {
    {kSlamTry, k4N},
    {When().Hcp(15, 16).Len(kClubs, 4), k4N},
    {When().Len(kClubs, 3), k4C},
    {When().Len(kClubs, 2, 2).PartScore(40), kPass},
    {When().Len(kHearts, 4), k3H},
    {When().Len(kDiamonds, 4), k3D},
    {When().Len(kSpades, 6), k3S},
    {When(), k3N},
};

// Three-card support raises to 4D even with 40 below the line, unlike the 1H – 3D table, which
// passes first. With four clubs there is no clause of their own, so the hand goes on to 3S with
// six spades or else 3NT.
constexpr Clause k1S3D[] = {
    {kSlamTry, k4N},
    {When().Hcp(15, 16).Len(kDiamonds, 4), k4N},
    {When().Len(kDiamonds, 3), k4D},
    {When().Len(kDiamonds, 2, 2).PartScore(40), kPass},
    {When().Len(kHearts, 4), k3H},
    {When().Len(kSpades, 6), k3S},
    {When(), k3N},
};

// The pass needs a part score of only 10, where the minors need 40, because 3H scores 90 and three
// of a minor 60. With 12 HCP, two hearts and 10 below the line the opener passes; with three
// hearts the same hand bids 4H.
constexpr Clause k1S3H[] = {
    {kSlamTry, k4N},
    {When().Hcp(15, 16).Len(kHearts, 4), k4N},
    {When().Len(kHearts, 3), k4H},
    {When().Len(kHearts, 2, 2).PartScore(10), kPass},
    {When().Len(kSpades, 6), k3S},
    {When(), k3N},
};

}  // namespace

// Keys hold the opening and the response, so the rule found always speaks for the opener.
void RegisterOneSpadeRebids(BidRules& rules) {
    rules.Add("1S-1N", ClauseRule<k1S1N>);
    rules.Add("1S-2C", ClauseRule<k1S2C>);
    rules.Add("1S-2D", ClauseRule<k1S2D>);
    rules.Add("1S-2H", ClauseRule<k1S2H>);
    // The three spade raises and 3NT take their tables from an included header; the new-suit
    // responses and 1NT use the tables above.
    rules.Add("1S-2S", ClauseRule<kSpadesRaisedOnce>);
    rules.Add("1S-2N", ClauseRule<kSpadesRaisedToTwoNotrump>);
    rules.Add("1S-3C", ClauseRule<k1S3C>);
    rules.Add("1S-3D", ClauseRule<k1S3D>);
    // This table cannot stand in for the other jump shifts, as its raise is 4H and its part-score
    // limit fits a major.
    rules.Add("1S-3H", ClauseRule<k1S3H>);
    rules.Add("1S-3S", ClauseRule<kSpadesLimitRaised>);
    rules.Add("1S-3N", ClauseRule<kThreeNotrumpOverSpades>);
}
