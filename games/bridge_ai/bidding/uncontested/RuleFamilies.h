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
    return IfElse(When().Hcp(8), SuitBid(4, m), kPass);
}
inline constexpr auto kJumpRaiseOfHearts = JumpRaiseOfMajor(kHearts);
inline constexpr auto kJumpRaiseOfSpades = JumpRaiseOfMajor(kSpades);

constexpr auto GameRaiseOfMajor(BridgeSuit m) {
    return IfElse(When().Hcp(14).Len(m, 5), k4N, kPass);
}
inline constexpr auto kGameRaiseOfHearts = GameRaiseOfMajor(kHearts);
inline constexpr auto kGameRaiseOfSpades = GameRaiseOfMajor(kSpades);

// Responder's 1NT or single raise, then the opener's invitation.
inline constexpr auto kNineForGame = IfElse(When().Hcp(9), k3N, kPass);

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
    return IfElse(When().Hcp(9).Len(m, 5), SuitBid(5, m), kPass);
}
inline constexpr auto kClubsRaisedToThree = MinorRaisedToThree(kClubs);
inline constexpr auto kDiamondsRaisedToThree = MinorRaisedToThree(kDiamonds);

// Responder's jump shift in major M, then the opener's 2NT or raise.
constexpr auto JumpShiftThenTwoNotrump(BridgeSuit m) {
    return IfElse(When().Len(m, 6), SuitBid(3, m), k3N);
}
inline constexpr auto kHeartsJumpShiftThenTwoNotrump = JumpShiftThenTwoNotrump(kHearts);
inline constexpr auto kSpadesJumpShiftThenTwoNotrump = JumpShiftThenTwoNotrump(kSpades);

constexpr auto JumpShiftRaised(BridgeSuit m) {
    return IfElse(When().Hcp(20).Hcp(m, 5), k4N, SuitBid(4, m));
}
inline constexpr auto kHeartsJumpShiftRaised = JumpShiftRaised(kHearts);
inline constexpr auto kSpadesJumpShiftRaised = JumpShiftRaised(kSpades);

// The opener's third call: game with a maximum of at least `hcp` HCP, else Pass.
constexpr auto GameWithMaximum(int hcp, int call) {
    return IfElse(When().Hcp(hcp), call, kPass);
}
inline constexpr auto kFifteenForThreeNotrump = GameWithMaximum(15, k3N);
inline constexpr auto kFifteenForFourHearts = GameWithMaximum(15, k4H);
inline constexpr auto kFifteenForFourSpades = GameWithMaximum(15, k4S);

// Responder rebid major M after the opener's notrump or minor rebid: Pass
// with two or more cards in it, else the notrump call.
constexpr auto PassWithTwoInMajor(BridgeSuit m, int notrump) {
    return IfElse(When().Len(m, 2), kPass, notrump);
}
inline constexpr auto kTwoHeartsOrTwoNotrump = PassWithTwoInMajor(kHearts, k2N);
inline constexpr auto kTwoSpadesOrTwoNotrump = PassWithTwoInMajor(kSpades, k2N);
inline constexpr auto kTwoHeartsOrThreeNotrump = PassWithTwoInMajor(kHearts, k3N);
inline constexpr auto kTwoSpadesOrThreeNotrump = PassWithTwoInMajor(kSpades, k3N);

// Responder's long major at the three level: game with a doubleton.
constexpr auto GameWithTwoInMajor(BridgeSuit m) {
    return IfElse(When().Len(m, 2), SuitBid(4, m), k3N);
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
    return IfElse(When().Hcp(15).Len(m, 2), SuitBid(4, m), kPass);
}
inline constexpr auto kHeartsAfterNotrumpRebid = MajorAfterNotrumpRebid(kHearts);
inline constexpr auto kSpadesAfterNotrumpRebid = MajorAfterNotrumpRebid(kSpades);
inline constexpr auto kSeventeenForThreeNotrump = GameWithMaximum(17, k3N);
inline constexpr auto kSeventeenForFourHearts = GameWithMaximum(17, k4H);
inline constexpr auto kSeventeenForFourSpades = GameWithMaximum(17, k4S);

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

// The opener of major M after partner's single raise, limit raise, 2NT
// raise and 3NT response. The 2NT raise shows a void, else a singleton,
// in the first of clubs, diamonds and the other major s.
constexpr auto MajorRaisedOnce(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(19), SuitBid(4, m)},
        {When().Hcp(17, 18), SuitBid(3, m)},
        {When(), kPass},
    });
}
inline constexpr auto kHeartsRaisedOnce = MajorRaisedOnce(kHearts);
inline constexpr auto kSpadesRaisedOnce = MajorRaisedOnce(kSpades);

constexpr auto MajorLimitRaised(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(15), SuitBid(4, m)},
        {When().Len(m, 7), SuitBid(4, m)},
        {When(), kPass},
    });
}
inline constexpr auto kHeartsLimitRaised = MajorLimitRaised(kHearts);
inline constexpr auto kSpadesLimitRaised = MajorLimitRaised(kSpades);

constexpr auto MajorRaisedToTwoNotrump(BridgeSuit m, BridgeSuit s) {
    return std::to_array<Clause>({
        {When().Len(kClubs, 0, 0), k3C},
        {When().Len(kDiamonds, 0, 0), k3D},
        {When().Len(s, 0, 0), SuitBid(3, s)},
        {When().Len(kClubs, 1, 1), k3C},
        {When().Len(kDiamonds, 1, 1), k3D},
        {When().Len(s, 1, 1), SuitBid(3, s)},
        {When().Hcp(18), SuitBid(3, m)},
        {When().Hcp(15, 17), k3N},
        {When().PartScore(10), SuitBid(3, m)},
        {When(), SuitBid(4, m)},
    });
}
inline constexpr auto kRebidAfterTwoNotrumpRaise = MajorRaisedToTwoNotrump(kHearts, kSpades);
inline constexpr auto kSpadesRaisedToTwoNotrump = MajorRaisedToTwoNotrump(kSpades, kHearts);

constexpr auto ThreeNotrumpOverMajor(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(19), k4N},
        {When().Len(m, 0, 5), kPass},
        {When().Hcp(0, 16), SuitBid(4, m)},
        {When(), k4N},
    });
}
inline constexpr auto kThreeNotrumpOverHearts = ThreeNotrumpOverMajor(kHearts);
inline constexpr auto kThreeNotrumpOverSpades = ThreeNotrumpOverMajor(kSpades);

// Responder raised the opener's second suit, minor m, to three: game with
// 17 or more HCP and five cards in it.
constexpr auto MinorRaisedAfterRebid(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(0, 16), kPass},
        {When().Len(m, 5), SuitBid(5, m)},
        {When().Len(m, 4).PartScore(40), kPass},
        {When(), k3N},
    });
}
inline constexpr auto kClubsRaisedAfterRebid = MinorRaisedAfterRebid(kClubs);
inline constexpr auto kDiamondsRaisedAfterRebid = MinorRaisedAfterRebid(kDiamonds);

// 1H – x – 3m – 3S – ? and 1H – x – 3m – 4m – ?: the opener jumped in minor
// m after partner's 1S or 1NT; o is the other minor.
constexpr auto SpadesOverHeartsMinorJump(BridgeSuit o) {
    return std::to_array<Clause>({
        {When().Len(kSpades, 3), k4S},
        {When().Len(kSpades, 2, 2).PartScore(10), kPass},
        {When().Len(o, 3).Balanced(), k3N},
        {When(), k4H},
    });
}
inline constexpr auto kSpadesOverHeartsClubJump = SpadesOverHeartsMinorJump(kDiamonds);
inline constexpr auto kSpadesOverHeartsDiamondJump = SpadesOverHeartsMinorJump(kClubs);

constexpr auto MinorJumpOverHeartsRaised(BridgeSuit m) {
    return IfElse(When().Len(kHearts, 7).Len(m, 0, 4), k4H, SuitBid(5, m));
}
inline constexpr auto kClubJumpOverHeartsRaised = MinorJumpOverHeartsRaised(kClubs);
inline constexpr auto kDiamondJumpOverHeartsRaised = MinorJumpOverHeartsRaised(kDiamonds);

// A rule that passes whatever the hand.
inline constexpr Clause kAlwaysPass[] = {
    {When(), kPass},
};

// After 1M – 2x and the opener's rebid (M the opened major, x responder's
// suit at the two level).
constexpr auto MajorRebidOverTwoLevel(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(13).Len(m, 3), SuitBid(4, m)},
        {When().Hcp(13).Len(m, 0, 1).PartScore(30), k2N},
        {When().Hcp(13).Len(m, 0, 1), k3N},
        {When().Len(m, 2), kPass},
        {When(), k2N},
    });
}
inline constexpr auto kHeartsRebidOverTwoLevel = MajorRebidOverTwoLevel(kHearts);
inline constexpr auto kSpadesRebidOverTwoLevel = MajorRebidOverTwoLevel(kSpades);

constexpr auto TwoNotrumpOverTwoLevel(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(13).Len(m, 4).PartScore(10), SuitBid(3, m)},
        {When().Hcp(13).Len(m, 4), SuitBid(4, m)},
        {When().Hcp(13), k3N},
        {When(), kPass},
    });
}
inline constexpr auto kHeartsTwoNotrumpOverTwoLevel = TwoNotrumpOverTwoLevel(kHearts);
inline constexpr auto kSpadesTwoNotrumpOverTwoLevel = TwoNotrumpOverTwoLevel(kSpades);

constexpr auto MinorRaisedOverTwoLevel(BridgeSuit x) {
    return std::to_array<Clause>({
        {When().Hcp(15).Len(x, 5), SuitBid(5, x)},
        {When().Hcp(13).Len(x, 6), SuitBid(5, x)},
        {When(), kPass},
    });
}
inline constexpr auto kClubsRaisedOverTwoLevel = MinorRaisedOverTwoLevel(kClubs);
inline constexpr auto kDiamondsRaisedOverTwoLevel = MinorRaisedOverTwoLevel(kDiamonds);

constexpr auto MajorJumpOverTwoLevel(BridgeSuit m) {
    return IfElse(When().Len(m, 0, 1), k3N, SuitBid(4, m));
}
inline constexpr auto kHeartsJumpOverTwoLevel = MajorJumpOverTwoLevel(kHearts);
inline constexpr auto kSpadesJumpOverTwoLevel = MajorJumpOverTwoLevel(kSpades);

constexpr auto ThreeNotrumpOverTwoLevel(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(14), k4N},
        {When().Len(m, 4), SuitBid(4, m)},
        {When(), kPass},
    });
}
inline constexpr auto kHeartsThreeNotrumpOverTwoLevel = ThreeNotrumpOverTwoLevel(kHearts);
inline constexpr auto kSpadesThreeNotrumpOverTwoLevel = ThreeNotrumpOverTwoLevel(kSpades);

constexpr auto MinorGameTryOverTwoLevel(BridgeSuit m, BridgeSuit x) {
    return IfElse(When().Len(x, 0, 4).Len(m, 4), SuitBid(4, m), SuitBid(5, x));
}
inline constexpr auto kHeartsClubsGameTry = MinorGameTryOverTwoLevel(kHearts, kClubs);
inline constexpr auto kHeartsDiamondsGameTry = MinorGameTryOverTwoLevel(kHearts, kDiamonds);
inline constexpr auto kSpadesClubsGameTry = MinorGameTryOverTwoLevel(kSpades, kClubs);
inline constexpr auto kSpadesDiamondsGameTry = MinorGameTryOverTwoLevel(kSpades, kDiamonds);

constexpr auto MajorGameOverTwoLevel(BridgeSuit m) {
    return IfElse(When().Hcp(14).Len(m, 3), k4N, kPass);
}
inline constexpr auto kHeartsGameOverTwoLevel = MajorGameOverTwoLevel(kHearts);
inline constexpr auto kSpadesGameOverTwoLevel = MajorGameOverTwoLevel(kSpades);

// The opener's new suit y at the three level over 1M – 2x: game in y (5D
// or 4H), Pass with three and a part-score of `bound`.
constexpr auto NewSuitAtThreeOverTwoLevel(BridgeSuit m, BridgeSuit y, int game, int bound) {
    return std::to_array<Clause>({
        {When().Hcp(14).Len(y, 5), k4N},
        {When().Len(y, 4), game},
        {When().Len(y, 3, 3).PartScore(bound), kPass},
        {When().Len(m, 0, 2), k3N},
        {When().PartScore(10), SuitBid(3, m)},
        {When(), SuitBid(4, m)},
    });
}

// The opener's jump to a new suit y at the four level over 1M – 2x.
constexpr auto NewSuitAtFourOverTwoLevel(BridgeSuit m, BridgeSuit y) {
    return std::to_array<Clause>({
        {When().Hcp(14).Len(y, 5), k4N},
        {When().Len(y, 0, 2), SuitBid(4, m)},
        {When(), SuitBid(5, y)},
    });
}

// Responder's preference or 2NT after 1M – 2x and the opener's new suit.
constexpr auto PreferenceAfterNewSuit(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(17), SuitBid(4, m)},
        {When().Hcp(15, 16).Len(m, 6), SuitBid(4, m)},
        {When(), kPass},
    });
}
inline constexpr auto kHeartsPreferenceAfterNewSuit = PreferenceAfterNewSuit(kHearts);
inline constexpr auto kSpadesPreferenceAfterNewSuit = PreferenceAfterNewSuit(kSpades);

constexpr auto TwoNotrumpAfterNewSuit(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(0, 16).Balanced(), kPass},
        {When().Hcp(0, 16), SuitBid(3, m)},
        {When().Balanced(), k3N},
        {When().PartScore(10), SuitBid(3, m)},
        {When(), SuitBid(4, m)},
    });
}
inline constexpr auto kHeartsTwoNotrumpAfterNewSuit = TwoNotrumpAfterNewSuit(kHearts);
inline constexpr auto kSpadesTwoNotrumpAfterNewSuit = TwoNotrumpAfterNewSuit(kSpades);

// After the 2NT raise of major M: 4NT from `hcp`, else game in M.
constexpr auto SlamTryOrGame(int hcp, BridgeSuit m) {
    return IfElse(When().Hcp(hcp), k4N, SuitBid(4, m));
}
inline constexpr auto kSlamFromFifteenInHearts = SlamTryOrGame(15, kHearts);
inline constexpr auto kSlamFromSeventeenInHearts = SlamTryOrGame(17, kHearts);
inline constexpr auto kSlamFromEighteenInHearts = SlamTryOrGame(18, kHearts);
inline constexpr auto kSlamFromFifteenInSpades = SlamTryOrGame(15, kSpades);
inline constexpr auto kSlamFromSeventeenInSpades = SlamTryOrGame(17, kSpades);
inline constexpr auto kSlamFromEighteenInSpades = SlamTryOrGame(18, kSpades);

// The notrump structure over our 2NT (opened, or rebid after 2C – 2D):
// Stayman 3C and the transfers 3D and 3H.
// Responder after the 3D denial.
inline constexpr Clause kAfterDenial[] = {
    {When().Len(kHearts, 5), k3H},
    {When().Len(kSpades, 5), k3S},
    {When(), k3N},
};

// Opener after responder's five-card major m over the 3D denial: Pass with
// k cards and a part-score.
constexpr auto FiveCardMajorAfterDenial(BridgeSuit m, int k) {
    return std::to_array<Clause>({
        {When().Len(m, 3).Hcp(m, 4), SuitBid(4, m)},
        {When().Len(m, k).PartScore(10), kPass},
        {When(), k3N},
    });
}
inline constexpr auto kFiveHeartsAfterDenial = FiveCardMajorAfterDenial(kHearts, 2);
inline constexpr auto kFiveSpadesAfterDenial = FiveCardMajorAfterDenial(kSpades, 3);

// Responder after the opener's 3H answer.
inline constexpr Clause kAfterHeartsAnswer[] = {
    {When().Len(kHearts, 4), k4H},
    {When().Len(kHearts, 3).PartScore(10), kPass},
    {When(), k3S},
};

// After a 3S answer or responder's 3S over 3H.
inline constexpr Clause kAfterSpadesAtThree[] = {
    {When().Len(kSpades, 4), k4S},
    {When().Len(kSpades, 3).PartScore(10), kPass},
    {When(), k3N},
};

// Responder after the transfer is completed in m.
constexpr auto AfterTransferAtThree(BridgeSuit m) {
    return IfElse(When().Hcp(4), SuitBid(4, m), kPass);
}
inline constexpr auto kHeartsTransferredAtThree = AfterTransferAtThree(kHearts);
inline constexpr auto kSpadesTransferredAtThree = AfterTransferAtThree(kSpades);

// Partner's minor m at the three level: game with four cards in it, Pass
// with three and a part-score, else 3NT.
constexpr auto GameInFourCardMinor(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Len(m, 4), SuitBid(5, m)},
        {When().Len(m, 3).PartScore(40), kPass},
        {When(), k3N},
    });
}
inline constexpr auto kGameInFourClubs = GameInFourCardMinor(kClubs);
inline constexpr auto kGameInFourDiamonds = GameInFourCardMinor(kDiamonds);

// The opener's answer to Stayman at `level` (2C over 1NT, 3C over 2NT, 4C
// over 3NT): diamonds without a four-card major, else the longer major,
// hearts with equal length (spades rated 1).
constexpr auto StaymanAnswer(int level) {
    return std::to_array<Clause>({
        {When().Len(kHearts, 0, 3).Len(kSpades, 0, 3), SuitBid(level, kDiamonds)},
        {When().Fewer(kHearts, kSpades), SuitBid(level, kSpades)},
        RateAndGoOn(When().SameLength(kHearts, kSpades), SuitBid(level, kSpades), 1),
        {When(), SuitBid(level, kHearts)},
    });
}
inline constexpr auto kStaymanAnswerAtTwo = StaymanAnswer(2);
inline constexpr auto kStaymanAnswerAtThree = StaymanAnswer(3);
inline constexpr auto kStaymanAnswerAtFour = StaymanAnswer(4);
