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
inline constexpr auto kSeventeenForThreeNotrump = GameWithMaximum(17, k3N);

// The weak jump to game in the opened minor needs this, or the rule only
// rates the game 1 and goes on.
inline bool NotVulnerableOrFourPoints(const BiddingContext& c) { return !WeVul(c) || c.hcp >= 4; }

// 1m – 1H – 1S – ?: s is the unbid minor, whose stop counts.
constexpr auto SpadesOverHearts(BridgeSuit s) {
    return std::to_array<Clause>({
        {When().Hcp(13).Len(kSpades, 4), k4S},
        {When().Hcp(13).Hcp(s, 3).PartScore(60), k1N},
        {When().Hcp(13).Hcp(s, 3).PartScore(30), k2N},
        {When().Hcp(13).Hcp(s, 3), k3N},
        {When().Hcp(11).Len(kSpades, 0, 3).PartScore(60), k1N},
        {When().Hcp(11).Len(kSpades, 0, 3), k2N},
        {When().Hcp(10).Len(kSpades, 4), k2S},
        {When().Len(kSpades, 4), kPass},
        {When().Len(kHearts, 6), k2H},
        {When(), k1N},
    });
}
inline constexpr auto kSpadesOverHeartsOverClubs = SpadesOverHearts(kDiamonds);
inline constexpr auto kSpadesOverHeartsOverDiamonds = SpadesOverHearts(kClubs);

// 1m – 1H – 1NT – ? and 1m – 1S – 1NT – ?: s is the unbid minor.
constexpr auto NotrumpOverHearts(BridgeSuit s) {
    return std::to_array<Clause>({
        {When().Hcp(13).Hcp(kSpades, 3).Hcp(s, 3), k3N},
        {When().Hcp(11).Len(kSpades, 5), k3S},
        {When().Hcp(11).Len(kHearts, 6), k3H},
        {When().Hcp(11), k2N},
        {When().Len(kSpades, 5), k2S},
        {When().Len(kHearts, 6), k2H},
        {When(), kPass},
    });
}
inline constexpr auto kNotrumpOverHeartsOverClubs = NotrumpOverHearts(kDiamonds);
inline constexpr auto kNotrumpOverHeartsOverDiamonds = NotrumpOverHearts(kClubs);

constexpr auto NotrumpOverSpades(BridgeSuit s) {
    return std::to_array<Clause>({
        {When().Hcp(13).Hcp(kHearts, 3).Hcp(s, 3), k3N},
        {When().Hcp(11).Len(kSpades, 6), k3S},
        {When().Hcp(11), k2N},
        {When().Len(kSpades, 6), k2S},
        {When(), kPass},
    });
}
inline constexpr auto kNotrumpOverSpadesOverClubs = NotrumpOverSpades(kDiamonds);
inline constexpr auto kNotrumpOverSpadesOverDiamonds = NotrumpOverSpades(kClubs);

// 1m – 1H – 2m – ?: the opener rebid its minor m over 1H; o the other minor.
constexpr auto MinorRebidOverHearts(BridgeSuit m, BridgeSuit o) {
    const When stops = When().Hcp(13).Hcp(kSpades, 3).Hcp(o, 3);
    return std::to_array<Clause>({
        {stops.PartScore(30), k2N},
        {stops, k3N},
        {When().Len(m, 3).PartScore(40), SuitBid(3, m)},
        {When().Hcp(11).Len(kSpades, 5), k2S},
        {When().Len(kHearts, 6), k2H},
        {When().Len(m, 0, 1), k2N},
        {When(), kPass},
    });
}
inline constexpr auto kClubsRebidOverHearts = MinorRebidOverHearts(kClubs, kDiamonds);
inline constexpr auto kDiamondsRebidOverHearts = MinorRebidOverHearts(kDiamonds, kClubs);

// 1m – 1S – 2H – ?: hearts are never raised.
inline constexpr Clause kHeartsOverSpades[] = {
    {When().Hcp(9).PartScore(30), k2N},
    {When().Hcp(9), k3N},
    {When().Len(kHearts, 3), kPass},
    {When().Len(kSpades, 6), k2S},
    {When(), k2N},
};

// Responder's 1NT, then the opener's new major x at the two level.
constexpr auto NewMajorOverNotrump(BridgeSuit x) {
    return std::to_array<Clause>({
        {When().Hcp(9).PartScore(30), k2N},
        {When().Hcp(9), k3N},
        {When().Len(x, 3), kPass},
        {When(), k2N},
    });
}
inline constexpr auto kTwoHeartsOverNotrump = NewMajorOverNotrump(kHearts);
inline constexpr auto kTwoSpadesOverNotrump = NewMajorOverNotrump(kSpades);

// Responder's 1NT, then the opener's jump in the other minor m.
constexpr auto MinorJumpOverNotrump(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(9).Len(m, 5), SuitBid(5, m)},
        {When().Len(m, 4).PartScore(40), kPass},
        {When(), k3N},
    });
}
inline constexpr auto kThreeClubsOverNotrump = MinorJumpOverNotrump(kClubs);
inline constexpr auto kThreeDiamondsOverNotrump = MinorJumpOverNotrump(kDiamonds);

// 1m – 2H – 2S – ?: responder's jump shift in hearts, the opener's spades.
constexpr auto SpadesOverHeartsJumpShift(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Len(kSpades, 4), k4S},
        {When().Len(m, 5).PartScore(40), SuitBid(3, m)},
        {When().Len(m, 5).PartScore(20), SuitBid(4, m)},
        {When().Len(m, 5), SuitBid(5, m)},
        {When().PartScore(30), k2N},
        {When(), k3N},
    });
}
inline constexpr auto kSpadesOverHeartsJumpShiftOverClubs = SpadesOverHeartsJumpShift(kClubs);
inline constexpr auto kSpadesOverHeartsJumpShiftOverDiamonds = SpadesOverHeartsJumpShift(kDiamonds);

// The opener of minor m over responder's jump shift in a major; o the other minor.
constexpr auto JumpShiftInHeartsOverMinor(BridgeSuit m, BridgeSuit o) {
    return std::to_array<Clause>({
        {When().Hcp(17), k4N},
        {When().Len(kSpades, 4), k2S},
        {When().Len(o, 4), SuitBid(3, o)},
        {When().Len(kHearts, 3), k3H},
        {When().Len(m, 6), SuitBid(3, m)},
        {When(), k2N},
    });
}
inline constexpr auto kHeartsJumpShiftOverClubs = JumpShiftInHeartsOverMinor(kClubs, kDiamonds);
inline constexpr auto kHeartsJumpShiftOverDiamonds = JumpShiftInHeartsOverMinor(kDiamonds, kClubs);

constexpr auto JumpShiftInSpadesOverMinor(BridgeSuit m, BridgeSuit o) {
    return std::to_array<Clause>({
        {When().Hcp(17), k4N},
        {When().Len(kSpades, 4), k3S},
        {When().Len(o, 4), SuitBid(3, o)},
        {When().Len(kSpades, 3), k3S},
        {When().Len(m, 6), SuitBid(3, m)},
        {When(), k2N},
    });
}
inline constexpr auto kSpadesJumpShiftOverClubs = JumpShiftInSpadesOverMinor(kClubs, kDiamonds);
inline constexpr auto kSpadesJumpShiftOverDiamonds = JumpShiftInSpadesOverMinor(kDiamonds, kClubs);

// The opener of minor m over responder's 3NT.
constexpr auto ThreeNotrumpOverMinor(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(19), k4N},
        {When().Hcp(17).Len(m, 5), k4N},
        {When().Len(m, 5).PartScore(20), SuitBid(4, m)},
        {When().Len(m, 5), SuitBid(5, m)},
        {When(), kPass},
    });
}
inline constexpr auto kThreeNotrumpOverClubs = ThreeNotrumpOverMinor(kClubs);
inline constexpr auto kThreeNotrumpOverDiamonds = ThreeNotrumpOverMinor(kDiamonds);
