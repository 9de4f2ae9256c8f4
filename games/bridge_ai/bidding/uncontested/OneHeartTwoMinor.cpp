// Responder's second call after 1H – 2C and 1H – 2D, and the opener's third
// call after 1H – 2C – 2D.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1H – 2C – 2D – ?
constexpr Clause k1H2C2D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), k3D},
    {When().Hcp(13).Len(kHearts, 3), k3H},
    {When().Hcp(13).PartScore(30), k2N},
    {When().Hcp(13), k3N},
    {When().Len(kClubs, 7), k3C},
    {When().Len(kDiamonds, 4), k3D},
    {When().Len(kHearts, 3), k2H},
    {When(), k2N},
};

// 1H – 2C – 3D – ?
constexpr auto k1H2C3D = NewSuitAtThreeOverTwoLevel(kHearts, kDiamonds, k5D, 40);

// 1H – 2D – 3C – ?
constexpr Clause k1H2D3C[] = {
    {When().Len(kClubs, 4), k5C},
    {When().Len(kHearts, 3).PartScore(10), k3H},
    {When().Len(kHearts, 3), k4H},
    {When().Len(kClubs, 3, 3).PartScore(40), kPass},
    {When(), k3N},
};

// 1H – 2D – 4C – ?
constexpr auto k1H2D4C = NewSuitAtFourOverTwoLevel(kHearts, kClubs);

// 1H – 2C – 2D – 3C – ?
constexpr Clause k1H2C2D3C[] = {
    {When().Hcp(17).Len(kClubs, 3), k5C},
    {When().Len(kClubs, 3), kPass},
    {When().Len(kClubs, 2, 2).PartScore(40), kPass},
    {When().Hcp(17).Balanced(), k3N},
    {When(), k3H},
};

// 1H – 2C – 2D – 3D – ?
constexpr Clause k1H2C2D3D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), kPass},
    {When().Hcp(17).Balanced(), k3N},
    {When().Hcp(17), k5D},
    {When(), kPass},
};

// 1H – 2C – 2D – 3H – ?
constexpr Clause k1H2C2D3H[] = {
    {When().PartScore(10), kPass},
    {When().Balanced().Hcp(kSpades, 3), k3N},
    {When(), k4H},
};

}  // namespace

// Keys of three calls put responder on turn, and keys of four calls put the opener on turn for the
// third time.
void RegisterOneHeartTwoMinor(BidRules& rules) {
    // Both minor responses share one table here and in most of the pairs below, while direct
    // raises of the minor need a table for each suit.
    rules.Add("1H-2C-2H", ClauseRule<kHeartsRebidOverTwoLevel>);
    rules.Add("1H-2D-2H", ClauseRule<kHeartsRebidOverTwoLevel>);
    rules.Add("1H-2C-2N", ClauseRule<kHeartsTwoNotrumpOverTwoLevel>);
    rules.Add("1H-2D-2N", ClauseRule<kHeartsTwoNotrumpOverTwoLevel>);
    rules.Add("1H-2C-3C", ClauseRule<kClubsRaisedOverTwoLevel>);
    rules.Add("1H-2D-3D", ClauseRule<kDiamondsRaisedOverTwoLevel>);
    rules.Add("1H-2C-3H", ClauseRule<kHeartsJumpOverTwoLevel>);
    rules.Add("1H-2D-3H", ClauseRule<kHeartsJumpOverTwoLevel>);
    rules.Add("1H-2C-3N", ClauseRule<kHeartsThreeNotrumpOverTwoLevel>);
    rules.Add("1H-2D-3N", ClauseRule<kHeartsThreeNotrumpOverTwoLevel>);
    rules.Add("1H-2C-4C", ClauseRule<kHeartsClubsGameTry>);
    rules.Add("1H-2D-4D", ClauseRule<kHeartsDiamondsGameTry>);
    rules.Add("1H-2C-4H", ClauseRule<kHeartsGameOverTwoLevel>);
    rules.Add("1H-2D-4H", ClauseRule<kHeartsGameOverTwoLevel>);

    // The part-score clause precedes the strength tests. With 14 HCP, three diamonds, three hearts
    // and 40 below the line, responder bids 3D, worth 60 and so enough for game; without the part
    // score the same hand reaches the second clause and bids 3H.
    rules.Add("1H-2C-2D", ClauseRule<k1H2C2D>);
    rules.Add("1H-2C-3D", ClauseRule<k1H2C3D>);
    // Four clubs outrank three hearts, so a hand with both goes to 5C. Passing 3C needs exactly
    // three clubs, fewer than three hearts and a part score of at least 40.
    rules.Add("1H-2D-3C", ClauseRule<k1H2D3C>);
    rules.Add("1H-2D-4C", ClauseRule<k1H2D4C>);

    rules.Add("1H-2C-2D-2H", ClauseRule<kHeartsPreferenceAfterNewSuit>);
    rules.Add("1H-2C-2D-2N", ClauseRule<kHeartsTwoNotrumpAfterNewSuit>);
    // Club length is tested before balance: 17 HCP with three clubs bids 5C even if balanced, and
    // 16 with three clubs passes. With two clubs, a part score of 40 makes the opener pass
    // whatever the strength.
    rules.Add("1H-2C-2D-3C", ClauseRule<k1H2C2D3C>);
    rules.Add("1H-2C-2D-3D", ClauseRule<k1H2C2D3D>);
    // A part score of 10 is enough to pass because 3H scores 90; otherwise the opener goes on to
    // 3NT or 4H.
    rules.Add("1H-2C-2D-3H", ClauseRule<k1H2C2D3H>);
}
