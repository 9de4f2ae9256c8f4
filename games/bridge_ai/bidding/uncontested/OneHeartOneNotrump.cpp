// Responder's second call and the opener's third call after 1H – 1NT.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1H – 1NT – 2C – ?, 1H – 1NT – 2D – ?: after 2C the raise needs five clubs
// and comes before the heart raise; after 2D it follows it.
constexpr Clause k1H1N2C[] = {
    {When().Len(kClubs, 3).PartScore(40), k3C},
    {When().Len(kClubs, 5).Hcp(9), k3C},
    {When().Len(kHearts, 3).Hcp(10), k3H},
    {When().Len(kHearts, 0, 2).Len(kClubs, 0, 3).Len(kDiamonds, 6).Hcp(0, 8), k2D},
    {When().Len(kHearts, 0, 2).Len(kDiamonds, 6).Hcp(9), k3D},
    {When().Len(kHearts, 2).Len(kClubs, 0, 3), k2H},
    {When(), kPass},
};

// The heart raise wins over the diamond raise: 10 HCP with three hearts and five diamonds bids 3H.
// Three hearts with fewer points can still go back to 2H, provided there are at most three
// diamonds. Six clubs with at most two hearts bid 3C without an HCP test.
constexpr Clause k1H1N2D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), k3D},
    {When().Len(kHearts, 3).Hcp(10), k3H},
    {When().Len(kHearts, 0, 2).Len(kClubs, 6), k3C},
    {When().Len(kHearts, 0, 2).Len(kDiamonds, 5).Hcp(8), k3D},
    {When().Len(kHearts, 2).Len(kDiamonds, 0, 3), k2H},
    {When(), kPass},
};

// 1H – 1NT – 2NT – ?
constexpr Clause k1H1N2N[] = {
    {When().Hcp(10).Len(kHearts, 3).PartScore(10), k3H},
    {When().Hcp(10).Len(kHearts, 3), k4H},
    {When().Hcp(8).Len(kHearts, 0, 2), k3N},
    {When(), kPass},
};

// 1H – 1NT – 3C – ?, 1H – 1NT – 3D – ?
constexpr Clause k1H1N3C[] = {
    {When().Len(kHearts, 3).PartScore(10), k3H},
    {When().Len(kHearts, 3), k4H},
    {When().Len(kClubs, 5), k4C},
    {When().Len(kClubs, 4, 4).PartScore(40), kPass},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kDiamonds, 5), k3D},
    {When(), k3N},
};

// The part-score pass stands above the heart clauses, unlike in the 3C table. With three hearts,
// four diamonds and a part-score of 40, responder passes 3D here, but with four clubs after 3C he
// bids 3H. Five spades also go before a diamond raise, while after 3C the club raise goes first.
constexpr Clause k1H1N3D[] = {
    {When().Len(kDiamonds, 4).PartScore(40), kPass},
    {When().Len(kHearts, 3).PartScore(10), k3H},
    {When().Len(kHearts, 3), k4H},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kDiamonds, 5), k4D},
    {When(), k3N},
};

// 1H – 1NT – 3S – ?
constexpr Clause k1H1N3S[] = {
    {When().Len(kSpades, 3).PartScore(10), kPass},
    {When().Len(kHearts, 3), k4H},
    {When().Len(kSpades, 4), k4S},
    {When(), k3N},
};

// 1H – 1NT – 2H – ?, 1H – 1NT – 3H – ?
constexpr auto k1H1N2H = IfElse(When().Hcp(10).Len(kHearts, 3), k4H, kPass);

// Two points fewer are needed than after 2H, with the same three hearts.
constexpr auto k1H1N3H = IfElse(When().Hcp(8).Len(kHearts, 3), k4H, kPass);

// 1H – 1NT – 2C – 2D – ?
constexpr Clause k1H1N2C2D[] = {
    {When().Len(kDiamonds, 0, 1), k2H},
    {When().Hcp(17).Len(kDiamonds, 3).PartScore(40, 50), k3D},
    {When(), kPass},
};

// 1H – 1NT – 2m – 3o – ?: responder's other minor o.
constexpr auto OtherMinorOverRebid(BridgeSuit o) {
    // Length in o alone decides, not HCP. Responder's new minor shows six cards, so two opposite
    // make eight and the opener passes; with one or none he returns to his hearts.
    return IfElse(When().Len(o, 2), kPass, k3H);
}
// The argument is the minor responder has just bid, not the opener's own.
constexpr auto k1H1N2C3D = OtherMinorOverRebid(kDiamonds);
constexpr auto k1H1N2D3C = OtherMinorOverRebid(kClubs);

// 1H – 1NT – 3C – 3D – ?
constexpr Clause k1H1N3C3D[] = {
    {When().Len(kDiamonds, 4), k5D},
    {When().Len(kDiamonds, 3, 3).PartScore(40), kPass},
    {When().Len(kSpades, 3).Balanced(), k3N},
    {When().PartScore(10), k3H},
    {When(), k4H},
};

}  // namespace

// Three-call keys give responder's second call, four-call keys the opener's third. The second
// group follows from the calls chosen by the first, so a changed clause there can change what a
// four-call key means.
void RegisterOneHeartOneNotrump(BidRules& rules) {
    rules.Add("1H-1N-2C", ClauseRule<k1H1N2C>);
    rules.Add("1H-1N-2D", ClauseRule<k1H1N2D>);
    rules.Add("1H-1N-2N", ClauseRule<k1H1N2N>);
    rules.Add("1H-1N-3C", ClauseRule<k1H1N3C>);
    rules.Add("1H-1N-3D", ClauseRule<k1H1N3D>);
    rules.Add("1H-1N-3S", ClauseRule<k1H1N3S>);
    rules.Add("1H-1N-2H", ClauseRule<k1H1N2H>);
    rules.Add("1H-1N-3H", ClauseRule<k1H1N3H>);

    // Responder's 2D shows at most 8 HCP and six diamonds. The opener raises at a part-score of 40
    // or 50 because 3D is worth 60; from 60 upwards 2D (40) already makes game, so the range ends
    // at 50.
    rules.Add("1H-1N-2C-2D", ClauseRule<k1H1N2C2D>);
    rules.Add("1H-1N-2C-3C", ClauseRule<kAlwaysPass>);
    rules.Add("1H-1N-2D-3D", ClauseRule<kAlwaysPass>);
    rules.Add("1H-1N-2C-3D", ClauseRule<k1H1N2C3D>);
    rules.Add("1H-1N-2D-3C", ClauseRule<k1H1N2D3C>);
    // Both 3H bids come from 10 HCP and three hearts, so one table serves them: 17 opposite gives
    // at least 27.
    rules.Add("1H-1N-2C-3H", ClauseRule<kSeventeenForFourHearts>);
    rules.Add("1H-1N-2D-3H", ClauseRule<kSeventeenForFourHearts>);
    // The four jump-rebid tables here also stand under 1H – 1S, where responder's 3S likewise
    // shows five spades.
    rules.Add("1H-1N-3C-3S", ClauseRule<kSpadesOverHeartsClubJump>);
    rules.Add("1H-1N-3D-3S", ClauseRule<kSpadesOverHeartsDiamondJump>);
    rules.Add("1H-1N-3C-4C", ClauseRule<kClubJumpOverHeartsRaised>);
    rules.Add("1H-1N-3D-4D", ClauseRule<kDiamondJumpOverHeartsRaised>);
    // Responder's 3D shows five diamonds and at most two hearts. Four diamonds raise to 5D even at
    // a part-score of 40, where exactly three pass. Hearts are the fallback: 3H is 90 and needs
    // 10, otherwise 4H.
    rules.Add("1H-1N-3C-3D", ClauseRule<k1H1N3C3D>);
}
