// Responder's second call after 1C – 1NT, the single raise 1C – 2C and the
// jump shifts 1C – 2D, 1C – 2H, 1C – 2S.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1C – 1NT – 2C – ?
constexpr auto k1C1N2C = IfElse(When().Len(kClubs, 0, 1), k2N, kPass);

// The opener's new suit over 1NT: 1C – 1NT – 2D – ? (the majors: RuleFamilies.h)
constexpr Clause k1C1N2D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), k3D},
    {When().Hcp(9).PartScore(30), k2N},
    {When().Hcp(9), k3N},
    {When().Len(kDiamonds, 3), kPass},
    {When(), k2N},
};

// 1C – 2D – 3C – ?, 1C – 2D – 3D – ?
constexpr auto k1C2D3C = IfElse(When().Len(kClubs, 3), k5C, k3N);

constexpr auto k1C2D3D = IfElse(When().Hcp(20), k4N, k5D);

// The jump shift in major M, then the opener's clubs or diamonds.
constexpr auto JumpShiftThenClubs(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Len(kClubs, 3), k5C},
        {When().Len(m, 6), SuitBid(3, m)},
        {When(), k3N},
    });
}
constexpr auto k1C2H3C = JumpShiftThenClubs(kHearts);
constexpr auto k1C2S3C = JumpShiftThenClubs(kSpades);

constexpr auto JumpShiftThenDiamonds(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Len(kDiamonds, 5), k5D},
        {When().Len(kDiamonds, 4).PartScore(40), kPass},
        {When().Len(kClubs, 5).PartScore(20), k4C},
        {When().Len(kClubs, 5), k5C},
        {When().Len(m, 6).Len(kClubs, 0, 2), SuitBid(3, m)},
        {When(), k3N},
    });
}
constexpr auto k1C2H3D = JumpShiftThenDiamonds(kHearts);
constexpr auto k1C2S3D = JumpShiftThenDiamonds(kSpades);

}  // namespace

void RegisterOneClubOtherResponses(BidRules& rules) {
    rules.Add("1C-1N-2C", ClauseRule<k1C1N2C>);
    rules.Add("1C-1N-2D", ClauseRule<k1C1N2D>);
    rules.Add("1C-1N-2H", ClauseRule<kTwoHeartsOverNotrump>);
    rules.Add("1C-1N-2S", ClauseRule<kTwoSpadesOverNotrump>);
    rules.Add("1C-1N-2N", ClauseRule<kNineForGame>);
    rules.Add("1C-1N-3D", ClauseRule<kThreeDiamondsOverNotrump>);
    rules.Add("1C-1N-3H", ClauseRule<kThreeHeartsOverNotrump>);
    rules.Add("1C-1N-3S", ClauseRule<kThreeSpadesOverNotrump>);
    rules.Add("1C-2C-2N", ClauseRule<kNineForGame>);
    rules.Add("1C-2C-3C", ClauseRule<kClubsRaisedToThree>);
    rules.Add("1C-2D-3C", ClauseRule<k1C2D3C>);
    rules.Add("1C-2D-3D", ClauseRule<k1C2D3D>);
    rules.Add("1C-2H-2S", ClauseRule<kSpadesOverHeartsJumpShiftOverClubs>);
    rules.Add("1C-2H-2N", ClauseRule<kHeartsJumpShiftThenTwoNotrump>);
    rules.Add("1C-2S-2N", ClauseRule<kSpadesJumpShiftThenTwoNotrump>);
    rules.Add("1C-2H-3C", ClauseRule<k1C2H3C>);
    rules.Add("1C-2S-3C", ClauseRule<k1C2S3C>);
    rules.Add("1C-2H-3D", ClauseRule<k1C2H3D>);
    rules.Add("1C-2S-3D", ClauseRule<k1C2S3D>);
    rules.Add("1C-2H-3H", ClauseRule<kHeartsJumpShiftRaised>);
    rules.Add("1C-2S-3S", ClauseRule<kSpadesJumpShiftRaised>);
}
