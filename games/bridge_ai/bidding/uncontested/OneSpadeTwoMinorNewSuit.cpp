// The opener's third call (and a few of responder's third calls) after
// 1S – 2C – 2D, 1S – 2C – 2H and 1S – 2D – 2H.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Responder rebid x, the suit of the first response.
constexpr auto FirstSuitRebid(BridgeSuit x) {
    return std::to_array<Clause>({
        {When().Len(x, 2).PartScore(40), kPass},
        {When().Hcp(17).Len(x, 3), SuitBid(5, x)},
        {When().Len(x, 3), kPass},
        {When().Hcp(17).Balanced(), k3N},
        {When(), k3S},
    });
}
constexpr auto kClubsRebid = FirstSuitRebid(kClubs);
constexpr auto kDiamondsRebid = FirstSuitRebid(kDiamonds);

// 1S – 2C – 2D – 3D – ?
constexpr Clause k1S2C2D3D[] = {
    {When().Len(kDiamonds, 4).PartScore(40), kPass},
    {When().Hcp(17).Balanced(), k3N},
    {When().Hcp(17), k5D},
    {When(), kPass},
};

// Responder jumped to 3S; u the suit nobody has bid.
constexpr auto SpadesJump(BridgeSuit u) {
    return std::to_array<Clause>({
        {When().Len(kSpades, 3).PartScore(10), kPass},
        {When().Balanced().Hcp(u, 3), k3N},
        {When(), k4S},
    });
}
constexpr auto k1S2C2D3S = SpadesJump(kHearts);
constexpr auto k1S2C2H3S = SpadesJump(kDiamonds);
constexpr auto k1S2D2H3S = SpadesJump(kClubs);

// 1S – 2C – 2D – 2H – ?: the fourth suit.
constexpr Clause k1S2C2D2H[] = {
    {When().Len(kClubs, 5).PartScore(40), k3C},
    {When().Len(kClubs, 5).PartScore(20), k4C},
    {When().Len(kClubs, 5), k5C},
    {When().Len(kHearts, 5), k4H},
    {When().Len(kDiamonds, 5), k3D},
    {When().Hcp(0, 14), k2N},
    {When().PartScore(30), k2N},
    {When(), k3N},
};

// 1S – 2C – 2H – 3D – ?, 1S – 2D – 2H – 3C – ?: f the fourth suit.
constexpr auto FourthSuitAtThree(BridgeSuit f) {
    return std::to_array<Clause>({
        {When().Len(f, 5), SuitBid(5, f)},
        {When().Len(f, 4, 4).PartScore(40), kPass},
        {When().Len(kHearts, 0, 4), k3N},
        {When().PartScore(10), k3H},
        {When(), k4H},
    });
}
constexpr auto k1S2C2H3D = FourthSuitAtThree(kDiamonds);
constexpr auto k1S2D2H3C = FourthSuitAtThree(kClubs);

// Responder's third call: 1S – 2C – 2D – 2H – 2NT – ?, 1S – 2C – 2D – 2H – 3D – ?
constexpr Clause k1S2C2D2H2N[] = {
    {When().Len(kClubs, 0, 4), k3N},
    {When().Balanced(), k3N},
    {When().PartScore(40), k3C},
    {When().PartScore(20), k4C},
    {When(), k5C},
};

constexpr Clause k1S2C2D2H3D[] = {
    {When().Len(kDiamonds, 4), k5D},
    {When().Len(kDiamonds, 3, 3).PartScore(40), kPass},
    {When(), k3N},
};

// The opener's 3NT after responder's two suits; r responder's first suit.
constexpr auto ThreeNotrumpAfterTwoSuits(BridgeSuit r) {
    return std::to_array<Clause>({
        {When().Len(r, 0, 4), kPass},
        {When().Balanced(), kPass},
        {When().PartScore(20), SuitBid(4, r)},
        {When(), SuitBid(5, r)},
    });
}
constexpr auto kClubsAfterThreeNotrump = ThreeNotrumpAfterTwoSuits(kClubs);
constexpr auto kDiamondsAfterThreeNotrump = ThreeNotrumpAfterTwoSuits(kDiamonds);

}  // namespace

void RegisterOneSpadeTwoMinorNewSuit(BidRules& rules) {
    rules.Add("1S-2C-2D-2S", ClauseRule<kSpadesPreferenceAfterNewSuit>);
    rules.Add("1S-2C-2H-2S", ClauseRule<kSpadesPreferenceAfterNewSuit>);
    rules.Add("1S-2D-2H-2S", ClauseRule<kSpadesRebidOverTwoLevel>);
    rules.Add("1S-2C-2D-2N", ClauseRule<kSpadesTwoNotrumpAfterNewSuit>);
    rules.Add("1S-2C-2H-2N", ClauseRule<kSpadesTwoNotrumpAfterNewSuit>);
    rules.Add("1S-2D-2H-2N", ClauseRule<kSpadesTwoNotrumpOverTwoLevel>);
    rules.Add("1S-2C-2D-3C", ClauseRule<kClubsRebid>);
    rules.Add("1S-2C-2H-3C", ClauseRule<kClubsRebid>);
    rules.Add("1S-2D-2H-3D", ClauseRule<kDiamondsRebid>);
    rules.Add("1S-2C-2D-3D", ClauseRule<k1S2C2D3D>);
    rules.Add("1S-2C-2H-3H", ClauseRule<kSeventeenForFourHearts>);
    rules.Add("1S-2D-2H-3H", ClauseRule<kSeventeenForFourHearts>);
    rules.Add("1S-2C-2D-3S", ClauseRule<k1S2C2D3S>);
    rules.Add("1S-2C-2H-3S", ClauseRule<k1S2C2H3S>);
    rules.Add("1S-2D-2H-3S", ClauseRule<k1S2D2H3S>);
    rules.Add("1S-2C-2D-2H", ClauseRule<k1S2C2D2H>);
    rules.Add("1S-2C-2H-3D", ClauseRule<k1S2C2H3D>);
    rules.Add("1S-2D-2H-3C", ClauseRule<k1S2D2H3C>);
    rules.Add("1S-2C-2D-2H-2N", ClauseRule<k1S2C2D2H2N>);
    rules.Add("1S-2C-2D-2H-3D", ClauseRule<k1S2C2D2H3D>);
    rules.Add("1S-2C-2D-2H-3N", ClauseRule<kClubsAfterThreeNotrump>);
    rules.Add("1S-2C-2H-3D-3N", ClauseRule<kDiamondsAfterThreeNotrump>);
    rules.Add("1S-2D-2H-3C-3N", ClauseRule<kClubsAfterThreeNotrump>);
}
