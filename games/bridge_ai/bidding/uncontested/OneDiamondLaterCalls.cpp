// The opener's third call after 1D.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Responder's clubs after the opener's major: 1D – 2C – 2H – 3C – ?, 1D – 2C – 2S – 3C – ?
constexpr Clause kClubsAfterMajor[] = {
    {When().Len(kClubs, 3), k5C},
    {When().Len(kClubs, 2, 2).PartScore(40), kPass},
    {When(), k3N},
};

// 1D – 1H – 1NT – 3S – ?
constexpr Clause k1D1H1N3S[] = {
    {When().Hcp(15).Len(kSpades, 3), k4S},
    {When().Len(kSpades, 0, 1), k3N},
    {When().Len(kSpades, 3).PartScore(10), kPass},
    {When().Hcp(15), k3N},
    {When(), kPass},
};

// 1D – 1H – 2C – 3H – ?
constexpr Clause k1D1H2C3H[] = {
    {When().Hcp(15).Len(kHearts, 2), k4H},
    {When().Hcp(15), k3N},
    {When(), kPass},
};

// 1D – 1H – 2C – 3S – ?
constexpr Clause k1D1H2C3S[] = {
    {When().Len(kSpades, 2).PartScore(10), kPass},
    {When().Len(kSpades, 0, 1), k3N},
    {When().Hcp(15).Len(kSpades, 3), k4S},
    {When().Hcp(15), k3N},
    {When(), kPass},
};

// 1D – 1H – 2D – 2S – ?
constexpr Clause k1D1H2D2S[] = {
    {When().Hcp(14).Len(kSpades, 3), k4S},
    {When().Len(kSpades, 0, 1), k2N},
    {When(), kPass},
};

// 1D – 1H – 2NT – 3D – ?, 1D – 1S – 2NT – 3D – ?
constexpr Clause k1D1H2N3D[] = {
    {When().Len(kDiamonds, 5), k5D},
    {When().Len(kDiamonds, 4).PartScore(40), kPass},
    {When(), k3N},
};

// Here the part-score pass comes before 5D, the reverse of the table for 1H. With five diamonds
// and a part-score of 40 the opener passes 3D (60 + 40 = 100) after 1S but bids 5D after 1H.
constexpr Clause k1D1S2N3D[] = {
    {When().Len(kDiamonds, 4).PartScore(40), kPass},
    {When().Len(kDiamonds, 5), k5D},
    {When(), k3N},
};

}  // namespace

// Keys hold four calls, opener and responder in turn, so the rule makes the opener's third call.
// Several tables serve more than one sequence, and some are registered for 1H openings too, so a
// change to one reaches all its keys.
void RegisterOneDiamondLaterCalls(BidRules& rules) {
    rules.Add("1D-1H-1S-2S", ClauseRule<kFifteenForFourSpades>);
    rules.Add("1D-1H-1S-2N", ClauseRule<kFifteenForThreeNotrump>);
    rules.Add("1D-1H-1N-2N", ClauseRule<kFifteenForThreeNotrump>);
    rules.Add("1D-1S-1N-2N", ClauseRule<kFifteenForThreeNotrump>);
    // Responder's 2NT over 2C promises at least 11 HCP on each path in its table, after 1H and
    // after 1S alike.
    rules.Add("1D-1H-2C-2N", ClauseRule<kSeventeenForThreeNotrump>);
    rules.Add("1D-1S-2C-2N", ClauseRule<kSeventeenForThreeNotrump>);

    rules.Add("1D-1H-1N-2S", ClauseRule<kTwoSpadesOrTwoNotrump>);
    rules.Add("1D-1H-2C-2S", ClauseRule<kTwoSpadesOrTwoNotrump>);
    rules.Add("1D-1H-3D-3H", ClauseRule<kTwoHeartsOrThreeNotrump>);
    rules.Add("1D-1H-3D-3S", ClauseRule<kTwoSpadesOrThreeNotrump>);
    rules.Add("1D-1S-3D-3S", ClauseRule<kTwoSpadesOrThreeNotrump>);

    // Responder's 3S over 2C needs 11 HCP and six spades, so two spades opposite already make
    // eight trumps.
    rules.Add("1D-1S-2C-3S", ClauseRule<kGameWithTwoSpades>);
    rules.Add("1D-2H-2N-3H", ClauseRule<kGameWithTwoHearts>);
    rules.Add("1D-2H-3C-3H", ClauseRule<kGameWithTwoHearts>);
    rules.Add("1D-2H-3D-3H", ClauseRule<kGameWithTwoHearts>);
    rules.Add("1D-2S-2N-3S", ClauseRule<kGameWithTwoSpades>);
    rules.Add("1D-2S-3C-3S", ClauseRule<kGameWithTwoSpades>);
    rules.Add("1D-2S-3D-3S", ClauseRule<kGameWithTwoSpades>);

    rules.Add("1D-1H-1N-3H", ClauseRule<kHeartsAfterNotrumpRebid>);
    rules.Add("1D-1S-1N-3S", ClauseRule<kSpadesAfterNotrumpRebid>);
    rules.Add("1D-1H-3C-3H", ClauseRule<kHeartsOverJumpShift>);
    rules.Add("1D-1H-3C-3S", ClauseRule<kSpadesOverJumpShift>);
    rules.Add("1D-1S-3C-3S", ClauseRule<kSpadesRebidOverJumpShift>);

    rules.Add("1D-1H-2C-3C", ClauseRule<kClubsRaisedAfterRebid>);
    rules.Add("1D-1S-2C-3C", ClauseRule<kClubsRaisedAfterRebid>);
    // Three clubs go to 5C even with a part-score of 40. The pass at 40 is for exactly two, and
    // fewer clubs bid 3NT.
    rules.Add("1D-2C-2H-3C", ClauseRule<kClubsAfterMajor>);
    rules.Add("1D-2C-2S-3C", ClauseRule<kClubsAfterMajor>);
    // With 15 HCP and three spades the 4S clause comes first, so a part-score of 10 does not stop
    // the opener here. After 2C – 3S the part-score pass is first: the same hand passes, because
    // 3S (90) plus 10 is game.
    rules.Add("1D-1H-1N-3S", ClauseRule<k1D1H1N3S>);
    // Responder's 3H shows 11 HCP and six hearts, so 15 HCP and two hearts opposite give 26 HCP
    // and eight trumps.
    rules.Add("1D-1H-2C-3H", ClauseRule<k1D1H2C3H>);
    rules.Add("1D-1H-2C-3S", ClauseRule<k1D1H2C3S>);
    rules.Add("1D-1H-2D-2S", ClauseRule<k1D1H2D2S>);
    // Responder's 3D over 2NT shows three or more diamonds, so five opposite make at least eight.
    rules.Add("1D-1H-2N-3D", ClauseRule<k1D1H2N3D>);
    rules.Add("1D-1S-2N-3D", ClauseRule<k1D1S2N3D>);
    rules.Add("1D-1N-2C-3C", ClauseRule<kAlwaysPass>);
}
