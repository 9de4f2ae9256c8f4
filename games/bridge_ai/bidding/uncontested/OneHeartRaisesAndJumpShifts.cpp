// The later calls after 1H – 2H, 1H – 2NT and the jump shifts 1H – 2S,
// 1H – 3C, 1H – 3D.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1H – 2S – 3C – ?, 1H – 2S – 3D – ?, 1H – 3C – 3D – ?: n the opener's minor.
constexpr auto MinorOverJumpShift(BridgeSuit n) {
    return std::to_array<Clause>({
        {When().Len(n, 5), SuitBid(5, n)},
        {When().Len(n, 4, 4).PartScore(40), kPass},
        {When().Len(kHearts, 0, 2), k3N},
        {When().PartScore(10), k3H},
        {When(), k4H},
    });
}
constexpr auto kClubsOverJumpShift = MinorOverJumpShift(kClubs);
constexpr auto kDiamondsOverJumpShift = MinorOverJumpShift(kDiamonds);

// 1H – 2S – 3NT – ?, 1H – 3C – 3NT – ?, 1H – 3D – 3NT – ?
constexpr auto kThreeNotrumpOverJumpShift = IfElse(When().Len(kHearts, 3), k4H, kPass);

// 1H – 3C – 3S – ?, 1H – 3D – 3S – ?
constexpr Clause kSpadesOverMinorJumpShift[] = {
    {When().Len(kSpades, 4), k4S},
    {When().Len(kSpades, 3, 3).PartScore(10), kPass},
    {When().Len(kHearts, 0, 2), k3N},
    {When(), k4H},
};

// 1H – 3C – 4C – ?, 1H – 3D – 4D – ?: n responder's own minor.
constexpr auto OwnMinorRaised(BridgeSuit n) {
    return std::to_array<Clause>({
        {When().Hcp(20), k4N},
        {When().Len(kHearts, 3), k4H},
        {When(), SuitBid(5, n)},
    });
}
constexpr auto kClubsJumpShiftRaised = OwnMinorRaised(kClubs);
constexpr auto kDiamondsJumpShiftRaised = OwnMinorRaised(kDiamonds);

// 1H – 2S – 3S – ?
constexpr Clause k1H2S3S[] = {
    {When().Hcp(20), k4N},
    {When().Len(kSpades, 3).PartScore(10), kPass},
    {When().Len(kHearts, 4), k4H},
    {When(), k4S},
};

// 1H – 2NT – 3C – ?, 1H – 2NT – 3D – ?: a and b the other side suits.
constexpr auto ShortSuitShown(BridgeSuit a, BridgeSuit b) {
    return std::to_array<Clause>({
        {When().Hcp(18).Len(kHearts, 4), k4N},
        {When().Hcp(15).ShortOrStrong(a, b, 7), k3H},
        {When().PartScore(10), k3H},
        {When(), k4H},
    });
}
constexpr auto k1H2N3C = ShortSuitShown(kDiamonds, kSpades);
constexpr auto k1H2N3D = ShortSuitShown(kClubs, kSpades);

// 1H – 2NT – 3S – ?
constexpr Clause k1H2N3S[] = {
    {When().Len(kSpades, 3).PartScore(10), kPass},
    {When().Hcp(18).Len(kHearts, 4), k4N},
    {When().Hcp(15).ShortOrStrong(kDiamonds, kClubs, 7), k3N},
    {When(), k4H},
};

}  // namespace

void RegisterOneHeartRaisesAndJumpShifts(BidRules& rules) {
    rules.Add("1H-2H-3H", ClauseRule<kJumpRaiseOfHearts>);
    rules.Add("1H-2S-3C", ClauseRule<kClubsOverJumpShift>);
    rules.Add("1H-2S-3D", ClauseRule<kDiamondsOverJumpShift>);
    rules.Add("1H-3C-3D", ClauseRule<kDiamondsOverJumpShift>);
    rules.Add("1H-2S-3H", ClauseRule<kGameWithTwoHearts>);
    rules.Add("1H-3C-3H", ClauseRule<kGameWithTwoHearts>);
    rules.Add("1H-3D-3H", ClauseRule<kGameWithTwoHearts>);
    rules.Add("1H-2S-3N", ClauseRule<kThreeNotrumpOverJumpShift>);
    rules.Add("1H-3C-3N", ClauseRule<kThreeNotrumpOverJumpShift>);
    rules.Add("1H-3D-3N", ClauseRule<kThreeNotrumpOverJumpShift>);
    rules.Add("1H-3C-3S", ClauseRule<kSpadesOverMinorJumpShift>);
    rules.Add("1H-3D-3S", ClauseRule<kSpadesOverMinorJumpShift>);
    rules.Add("1H-3C-4C", ClauseRule<kClubsJumpShiftRaised>);
    rules.Add("1H-3D-4D", ClauseRule<kDiamondsJumpShiftRaised>);
    rules.Add("1H-2S-3S", ClauseRule<k1H2S3S>);

    rules.Add("1H-2N-3C", ClauseRule<k1H2N3C>);
    rules.Add("1H-2N-3D", ClauseRule<k1H2N3D>);
    rules.Add("1H-2N-3S", ClauseRule<k1H2N3S>);
    rules.Add("1H-2N-3H", ClauseRule<kSlamFromFifteenInHearts>);
    rules.Add("1H-2N-3N", ClauseRule<kSlamFromEighteenInHearts>);
    rules.Add("1H-2N-3C-3H", ClauseRule<kSlamFromSeventeenInHearts>);
    rules.Add("1H-2N-3D-3H", ClauseRule<kSlamFromSeventeenInHearts>);
    rules.Add("1H-2N-3S-3N", ClauseRule<kSlamFromSeventeenInHearts>);
}
