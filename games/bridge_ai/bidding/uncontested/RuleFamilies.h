#pragma once
// Rules that several auctions of the minor and major openings share, as
// clause tables (one object each, so every auction that names one runs the
// same table). M is a major, four of M the game bid in it.
#include "games/bridge_ai/bidding/RuleKit.h"

// The opener jumped into a major responder has not bid (1C – 1D – 2H, 1C – 1H – 2S).
constexpr auto JumpShiftIntoMajor(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(11).Len(m, 0, 3).PartScore(30), k2N},
        {When().Hcp(11).Len(m, 0, 3), k3N},
        {When().Hcp(9).Len(m, 4), SuitBid(4, m)},
        {When().Len(m, 3), kPass},
        {When(), k2N},
    });
}
inline constexpr auto kJumpShiftIntoHearts = JumpShiftIntoMajor(kHearts);
inline constexpr auto kJumpShiftIntoSpades = JumpShiftIntoMajor(kSpades);

// The opener's double jump into a major (1C – 1D – 3H, 1C – 1H – 3S).
constexpr auto DoubleJumpIntoMajor(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(14).Len(m, 5), k4N},
        {When().Hcp(8).Len(m, 4), SuitBid(4, m)},
        {When().Len(m, 3).PartScore(10), kPass},
        {When().Hcp(8), k3N},
        {When(), kPass},
    });
}
inline constexpr auto kDoubleJumpIntoHearts = DoubleJumpIntoMajor(kHearts);
inline constexpr auto kDoubleJumpIntoSpades = DoubleJumpIntoMajor(kSpades);

// The opener's 2NT rebid over a one-level response after 1C.
inline constexpr Clause kOverOneClubTwoNotrump[] = {
    {When().Hcp(15), k4N},
    {When().Len(kClubs, 3), k3C},
    {When(), k3N},
};

// The opener's jump shift to 3H over 1S.
inline constexpr Clause kOverSpadesJumpShiftHearts[] = {
    {When().Len(kHearts, 3).PartScore(10), kPass},
    {When().Hcp(8).Len(kHearts, 0, 3), k3N},
    {When().Hcp(8), k4H},
    {When(), kPass},
};

// The opener raised responder's major once, twice, or to game.
constexpr auto SingleRaiseOfMajor(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(13), SuitBid(4, m)},
        {When().Hcp(11).Len(m, 5), SuitBid(4, m)},
        {When(), kPass},
    });
}
inline constexpr auto kSingleRaiseOfHearts = SingleRaiseOfMajor(kHearts);
inline constexpr auto kSingleRaiseOfSpades = SingleRaiseOfMajor(kSpades);

constexpr auto JumpRaiseOfMajor(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(8), SuitBid(4, m)},
        {When(), kPass},
    });
}
inline constexpr auto kJumpRaiseOfHearts = JumpRaiseOfMajor(kHearts);
inline constexpr auto kJumpRaiseOfSpades = JumpRaiseOfMajor(kSpades);

constexpr auto GameRaiseOfMajor(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(14).Len(m, 5), k4N},
        {When(), kPass},
    });
}
inline constexpr auto kGameRaiseOfHearts = GameRaiseOfMajor(kHearts);
inline constexpr auto kGameRaiseOfSpades = GameRaiseOfMajor(kSpades);

// Responder's 1NT or single raise, then the opener's invitation.
inline constexpr Clause kNineForGame[] = {
    {When().Hcp(9), k3N},
    {When(), kPass},
};

// Responder's 1NT, then the opener's jump to three of a major x.
constexpr auto ThreeOfMajorOverNotrump(BridgeSuit x) {
    return std::to_array<Clause>({
        {When().Len(x, 4), SuitBid(4, x)},
        {When().Len(x, 3, 3).PartScore(10), kPass},
        {When(), k3N},
    });
}
inline constexpr auto kThreeHeartsOverNotrump = ThreeOfMajorOverNotrump(kHearts);
inline constexpr auto kThreeSpadesOverNotrump = ThreeOfMajorOverNotrump(kSpades);

// The single raise of minor m, then the opener's raise to three.
constexpr auto MinorRaisedToThree(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(9).Len(m, 5), SuitBid(5, m)},
        {When(), kPass},
    });
}
inline constexpr auto kClubsRaisedToThree = MinorRaisedToThree(kClubs);
inline constexpr auto kDiamondsRaisedToThree = MinorRaisedToThree(kDiamonds);

// Responder's jump shift in major M, then the opener's 2NT or raise.
constexpr auto JumpShiftThenTwoNotrump(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Len(m, 6), SuitBid(3, m)},
        {When(), k3N},
    });
}
inline constexpr auto kHeartsJumpShiftThenTwoNotrump = JumpShiftThenTwoNotrump(kHearts);
inline constexpr auto kSpadesJumpShiftThenTwoNotrump = JumpShiftThenTwoNotrump(kSpades);

constexpr auto JumpShiftRaised(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(20).Hcp(m, 5), k4N},
        {When(), SuitBid(4, m)},
    });
}
inline constexpr auto kHeartsJumpShiftRaised = JumpShiftRaised(kHearts);
inline constexpr auto kSpadesJumpShiftRaised = JumpShiftRaised(kSpades);

// The opener's third call: game with a maximum of at least `hcp` HCP, else Pass.
constexpr auto GameWithMaximum(int hcp, int call) {
    return std::to_array<Clause>({
        {When().Hcp(hcp), call},
        {When(), kPass},
    });
}
inline constexpr auto kFifteenForThreeNotrump = GameWithMaximum(15, k3N);
inline constexpr auto kFifteenForFourHearts = GameWithMaximum(15, k4H);
inline constexpr auto kFifteenForFourSpades = GameWithMaximum(15, k4S);

// Responder rebid major M after the opener's notrump or minor rebid: Pass
// with two or more cards in it, else the notrump call.
constexpr auto PassWithTwoInMajor(BridgeSuit m, int notrump) {
    return std::to_array<Clause>({
        {When().Len(m, 2), kPass},
        {When(), notrump},
    });
}
inline constexpr auto kTwoHeartsOrTwoNotrump = PassWithTwoInMajor(kHearts, k2N);
inline constexpr auto kTwoSpadesOrTwoNotrump = PassWithTwoInMajor(kSpades, k2N);
inline constexpr auto kTwoHeartsOrThreeNotrump = PassWithTwoInMajor(kHearts, k3N);
inline constexpr auto kTwoSpadesOrThreeNotrump = PassWithTwoInMajor(kSpades, k3N);

// Responder's long major at the three level: game with a doubleton.
constexpr auto GameWithTwoInMajor(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Len(m, 2), SuitBid(4, m)},
        {When(), k3N},
    });
}
inline constexpr auto kGameWithTwoHearts = GameWithTwoInMajor(kHearts);
inline constexpr auto kGameWithTwoSpades = GameWithTwoInMajor(kSpades);

// Responder's major at the three level over the opener's jump shift in a
// minor after 1H: game with three, Pass with two and a part-score.
constexpr auto MajorOverJumpShift(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Len(m, 3), SuitBid(4, m)},
        {When().Len(m, 2, 2).PartScore(10), kPass},
        {When(), k3N},
    });
}
inline constexpr auto kHeartsOverJumpShift = MajorOverJumpShift(kHearts);
inline constexpr auto kSpadesOverJumpShift = MajorOverJumpShift(kSpades);

// Responder rebid 3S over the opener's jump shift in a minor after 1S.
inline constexpr Clause kSpadesRebidOverJumpShift[] = {
    {When().Len(kSpades, 2).PartScore(10), kPass},
    {When().Len(kSpades, 3), k4S},
    {When(), k3N},
};

// Responder's major rebid at the three level after the opener's 1NT:
// game with a maximum and a doubleton.
constexpr auto MajorAfterNotrumpRebid(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(15).Len(m, 2), SuitBid(4, m)},
        {When(), kPass},
    });
}
inline constexpr auto kHeartsAfterNotrumpRebid = MajorAfterNotrumpRebid(kHearts);
inline constexpr auto kSpadesAfterNotrumpRebid = MajorAfterNotrumpRebid(kSpades);
