// Responder's second call and the opener's third call after 1H – 1S.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1H – 1S – 1NT – ?
constexpr Clause k1H1S1N[] = {
    {When().Hcp(13).Hcp(kClubs, 3).Hcp(kDiamonds, 3), k3N},
    {When().Hcp(0, 10).Len(kSpades, 6), k2S},
    {When().Hcp(0, 10), kPass},
    {When().Len(kSpades, 6), k3S},
    {When(), k2N},
};

// 1H – 1S – 2C – ?, 1H – 1S – 2D – ?: m the opener's minor, o the other.
constexpr auto MinorRebid(BridgeSuit m, BridgeSuit o) {
    // Three cards or 3 HCP in o are enough for 3NT from 13 HCP, or for 2NT (70) with a part-score
    // of 30. A 13-point hand with neither falls to the clauses for 11, so 14 HCP with two small
    // cards in o and two in m bids 3S with six spades, otherwise 2NT. Below 11 the heart
    // preference precedes the spade rebid: 8 HCP with six spades, two hearts and three cards in m
    // bids 2H.
    return std::to_array<Clause>({
        {When().Len(m, 3).PartScore(40), SuitBid(3, m)},
        {When().Hcp(13).Len(o, 3).PartScore(30), k2N},
        {When().Hcp(13).Len(o, 3), k3N},
        {When().Hcp(13).Hcp(o, 3).PartScore(30), k2N},
        {When().Hcp(13).Hcp(o, 3), k3N},
        {When().Hcp(11).Len(m, 4), SuitBid(3, m)},
        {When().Hcp(11).Len(kSpades, 6), k3S},
        {When().Hcp(11), k2N},
        {When().Len(kHearts, 2).Len(m, 0, 3), k2H},
        {When().Len(kSpades, 6), k2S},
        {When(), kPass},
    });
}
// The first argument must be the minor in the key and the second the other one; swapping them
// would raise the wrong suit.
constexpr auto k1H1S2C = MinorRebid(kClubs, kDiamonds);
constexpr auto k1H1S2D = MinorRebid(kDiamonds, kClubs);

// 1H – 1S – 2H – ?
constexpr When kMinorsStopped = When().Hcp(13).Hcp(kClubs, 3).Hcp(kDiamonds, 3);
// The heart raise takes no account of the part-score, while notrump stops at 2NT when 30 is there
// to complete it. Hands below 13 HCP pass.
constexpr Clause k1H1S2H[] = {
    {When().Hcp(13).Len(kHearts, 2), k4H},
    {kMinorsStopped.PartScore(30), k2N},
    {kMinorsStopped, k3N},
    {When(), kPass},
};

// 1H – 1S – 2NT – ?
constexpr Clause k1H1S2N[] = {
    {When().Hcp(14), k4N},
    {When().Len(kHearts, 0, 2), k3N},
    {When().PartScore(10), k3H},
    {When(), k4H},
};

// 1H – 1S – 3C – ?, 1H – 1S – 3D – ?: after 3D the part-score pass comes
// before the heart preference and holds for five diamonds too.
constexpr Clause k1H1S3C[] = {
    {When().Len(kClubs, 5).Hcp(14), k4N},
    {When().Len(kHearts, 3).PartScore(10), k3H},
    {When().Len(kHearts, 3), k4H},
    {When().Len(kClubs, 5).Hcp(0, 10), k4C},
    {When().Len(kClubs, 5), k5C},
    {When().Len(kClubs, 4, 4).PartScore(40), kPass},
    {When().Len(kSpades, 5), k3S},
    {When(), k3N},
};

// The order gives the diamond raises their ranges: 14 HCP has left for 4NT and 0 to 10 bids 4D, so
// 5D means 11 to 13. All of this applies with at most two hearts and a part-score below 40, since
// those clauses come first.
constexpr Clause k1H1S3D[] = {
    {When().Len(kDiamonds, 5).Hcp(14), k4N},
    {When().Len(kDiamonds, 4).PartScore(40), kPass},
    {When().Len(kHearts, 3).PartScore(10), k3H},
    {When().Len(kHearts, 3), k4H},
    {When().Len(kDiamonds, 5).Hcp(0, 10), k4D},
    {When().Len(kDiamonds, 5), k5D},
    {When().Len(kSpades, 5), k3S},
    {When(), k3N},
};

// 1H – 1S – 3H – ?, 1H – 1S – 4H – ?, 1H – 1S – 4S – ?
constexpr Clause k1H1S3H[] = {
    {When().Len(kHearts, 3).Hcp(8), k4H},
    {When().Len(kHearts, 2), kPass},
    {When(), k3N},
};

// Three hearts are needed as well as the points; 14 HCP with two hearts passes.
constexpr auto k1H1S4H = IfElse(When().Len(kHearts, 3).Hcp(14), k4N, kPass);

// Points alone decide here, without a test of spade length.
constexpr auto k1H1S4S = IfElse(When().Hcp(14), k4N, kPass);

// 1H – 1S – 2m – 3S – ?
constexpr Clause kSpadesJumpAfterMinor[] = {
    {When().Hcp(0, 14), kPass},
    {When().Len(kSpades, 2), k4S},
    {When(), k3N},
};

}  // namespace

// The first group is responder's second call, the second the opener's third. Raises of spades use
// the same tables as after a 1D opening.
void RegisterOneHeartOneSpade(BidRules& rules) {
    rules.Add("1H-1S-1N", ClauseRule<k1H1S1N>);
    rules.Add("1H-1S-2C", ClauseRule<k1H1S2C>);
    rules.Add("1H-1S-2D", ClauseRule<k1H1S2D>);
    rules.Add("1H-1S-2H", ClauseRule<k1H1S2H>);
    rules.Add("1H-1S-2S", ClauseRule<kSingleRaiseOfSpades>);
    // With at most two hearts responder settles in 3NT. Three or more bid 3H if 90 + 10 makes
    // game, otherwise 4H, and 14 HCP goes to 4NT before the heart length is examined.
    rules.Add("1H-1S-2N", ClauseRule<k1H1S2N>);
    rules.Add("1H-1S-3C", ClauseRule<k1H1S3C>);
    rules.Add("1H-1S-3D", ClauseRule<k1H1S3D>);
    // Three hearts need 8 HCP for 4H, and with 7 they pass together with the doubletons. One heart
    // or none runs to 3NT at any strength.
    rules.Add("1H-1S-3H", ClauseRule<k1H1S3H>);
    rules.Add("1H-1S-3S", ClauseRule<kJumpRaiseOfSpades>);
    rules.Add("1H-1S-4H", ClauseRule<k1H1S4H>);
    rules.Add("1H-1S-4S", ClauseRule<k1H1S4S>);

    // Responder's 2NT over 1NT has at least 11 HCP and at most five spades, as six would have
    // jumped to 3S.
    rules.Add("1H-1S-1N-2N", ClauseRule<kFifteenForThreeNotrump>);
    rules.Add("1H-1S-1N-3S", ClauseRule<kSpadesAfterNotrumpRebid>);
    rules.Add("1H-1S-2C-2N", ClauseRule<kSeventeenForThreeNotrump>);
    rules.Add("1H-1S-2D-2N", ClauseRule<kSeventeenForThreeNotrump>);
    // The raise has two meanings: three cards with a part-score of 40, where 3C completes game
    // whatever the HCP, or 11 HCP with four cards.
    rules.Add("1H-1S-2C-3C", ClauseRule<kClubsRaisedAfterRebid>);
    rules.Add("1H-1S-2D-3D", ClauseRule<kDiamondsRaisedAfterRebid>);
    // Responder's 3S shows 11 HCP and six spades. The opener needs 15 to go on, for 26 together,
    // and picks 4S with two spades, 3NT with fewer.
    rules.Add("1H-1S-2C-3S", ClauseRule<kSpadesJumpAfterMinor>);
    rules.Add("1H-1S-2D-3S", ClauseRule<kSpadesJumpAfterMinor>);
    rules.Add("1H-1S-3C-3S", ClauseRule<kSpadesOverHeartsClubJump>);
    rules.Add("1H-1S-3D-3S", ClauseRule<kSpadesOverHeartsDiamondJump>);
    // Responder's 4C shows five clubs, at most two hearts and no more than 10 HCP, since 11 would
    // have bid 5C or 4NT.
    rules.Add("1H-1S-3C-4C", ClauseRule<kClubJumpOverHeartsRaised>);
    rules.Add("1H-1S-3D-4D", ClauseRule<kDiamondJumpOverHeartsRaised>);
}
