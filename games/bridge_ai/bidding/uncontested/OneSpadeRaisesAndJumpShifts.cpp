// The later calls after 1S – 2S, 1S – 2NT and the jump shifts 1S – 3C,
// 1S – 3D, 1S – 3H.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1S – 2NT – 3C – ?, 3D – ?, 3H – ?: a and b the other side suits.
constexpr auto ShortSuitShown(BridgeSuit a, BridgeSuit b) {
    return std::to_array<Clause>({
        {When().Hcp(18), k4N},
        {When().Hcp(15).ShortOrStrong(a, b, 7), k3S},
        {When().PartScore(10), k3S},
        {When(), k4S},
    });
}
constexpr auto k1S2N3C = ShortSuitShown(kDiamonds, kHearts);
constexpr auto k1S2N3D = ShortSuitShown(kClubs, kHearts);
constexpr auto k1S2N3H = ShortSuitShown(kDiamonds, kClubs);

// 1S – 3C – 3D – ?
constexpr Clause k1S3C3D[] = {
    {When().Len(kDiamonds, 5), k5D},
    {When().Len(kDiamonds, 4, 4).PartScore(40), kPass},
    {When().Len(kSpades, 0, 2), k3N},
    {When().PartScore(10), k3S},
    {When(), k4S},
};

// 1S – 3C – 3H – ?, 1S – 3D – 3H – ?
constexpr Clause kHeartsOverMinorJumpShift[] = {
    {When().Len(kHearts, 4), k4H},
    {When().Len(kHearts, 3, 3).PartScore(10), kPass},
    {When().Len(kSpades, 0, 2), k3N},
    {When().PartScore(10), k3S},
    {When(), k4S},
};

// 1S – 3x – 3NT – ?
constexpr auto kThreeNotrumpOverJumpShift = IfElse(When().Len(kSpades, 3), k4S, kPass);

// 1S – 3C – 4C – ?, 1S – 3D – 4D – ?: x responder's own suit.
constexpr auto OwnMinorRaised(BridgeSuit x) {
    return std::to_array<Clause>({
        {When().Hcp(20), k4N},
        {When().Len(kSpades, 3), k4S},
        {When(), SuitBid(5, x)},
    });
}
constexpr auto k1S3C4C = OwnMinorRaised(kClubs);
constexpr auto k1S3D4D = OwnMinorRaised(kDiamonds);

// 1S – 3H – 4H – ?
constexpr Clause k1S3H4H[] = {
    {When().Hcp(20), k4N},
    {When().Len(kSpades, 4), k4S},
    {When(), kPass},
};

}  // namespace

void RegisterOneSpadeRaisesAndJumpShifts(BidRules& rules) {
    rules.Add("1S-2S-3S", ClauseRule<kJumpRaiseOfSpades>);
    rules.Add("1S-2N-3C", ClauseRule<k1S2N3C>);
    rules.Add("1S-2N-3D", ClauseRule<k1S2N3D>);
    rules.Add("1S-2N-3H", ClauseRule<k1S2N3H>);
    rules.Add("1S-2N-3S", ClauseRule<kSlamFromFifteenInSpades>);
    rules.Add("1S-2N-3N", ClauseRule<kSlamFromEighteenInSpades>);
    rules.Add("1S-2N-3C-3S", ClauseRule<kSlamFromSeventeenInSpades>);
    rules.Add("1S-2N-3D-3S", ClauseRule<kSlamFromSeventeenInSpades>);
    rules.Add("1S-2N-3H-3S", ClauseRule<kSlamFromSeventeenInSpades>);

    rules.Add("1S-3C-3D", ClauseRule<k1S3C3D>);
    rules.Add("1S-3C-3H", ClauseRule<kHeartsOverMinorJumpShift>);
    rules.Add("1S-3D-3H", ClauseRule<kHeartsOverMinorJumpShift>);
    rules.Add("1S-3C-3S", ClauseRule<kGameWithTwoSpades>);
    rules.Add("1S-3D-3S", ClauseRule<kGameWithTwoSpades>);
    rules.Add("1S-3H-3S", ClauseRule<kGameWithTwoSpades>);
    rules.Add("1S-3C-3N", ClauseRule<kThreeNotrumpOverJumpShift>);
    rules.Add("1S-3D-3N", ClauseRule<kThreeNotrumpOverJumpShift>);
    rules.Add("1S-3H-3N", ClauseRule<kThreeNotrumpOverJumpShift>);
    rules.Add("1S-3C-4C", ClauseRule<k1S3C4C>);
    rules.Add("1S-3D-4D", ClauseRule<k1S3D4D>);
    rules.Add("1S-3H-4H", ClauseRule<k1S3H4H>);
}
