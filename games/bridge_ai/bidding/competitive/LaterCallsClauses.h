#pragma once
// The rule families shared by the later calls after our openings and
// overcalls in competition: each builder returns the rule's clauses, ending
// in its last line.
#include "games/bridge_ai/bidding/RuleKit.h"

namespace later_calls {

// Enough cards in partner's suit `s`: raise to `call`; else Pass.
constexpr ClauseList<2> RaiseOrPass(BridgeSuit s, int cards, int call) {
    return ClauseList<2>().Add(When().Len(s, cards), call).Add(When(), kPass);
}

// Enough cards in suit `s`: `call`; else `otherwise` (the game in our own
// suit or 3NT after partner's cue bid).
constexpr ClauseList<2> SuitOrElse(BridgeSuit s, int cards, int call, int otherwise) {
    return ClauseList<2>().Add(When().Len(s, cards), call).Add(When(), otherwise);
}

// Partner's new major `m`: game with 15 HCP and three cards, else three of
// it with three cards, else Pass.
constexpr ClauseList<3> MajorRaiseWithGameTry(BridgeSuit m) {
    return ClauseList<3>()
        .Add(When().Hcp(15).Len(m, 3), SuitBid(4, m))
        .Add(When().Len(m, 3), SuitBid(3, m))
        .Add(When(), kPass);
}

// Partner's major `m` at the three level: game with three cards and 15 HCP
// or with four.
constexpr ClauseList<3> FourOfTheMajor(BridgeSuit m) {
    return ClauseList<3>()
        .Add(When().Len(m, 3).Hcp(15), SuitBid(4, m))
        .Add(When().Len(m, 4), SuitBid(4, m))
        .Add(When(), kPass);
}

// Partner's 2NT: 3NT with 15 HCP and 3 HCP in each suit `guards` names.
constexpr ClauseList<2> NotrumpGame(std::initializer_list<BridgeSuit> guards) {
    When w = When().Hcp(15);
    for (const BridgeSuit s : guards)
        w = w.Hcp(s, 3);
    return ClauseList<2>().Add(w, k3N).Add(When(), kPass);
}

// Opener after partner's negative double of a one-level major: four cards
// in the `other` major bid it at the two level; else the first minor with
// `firstLen` cards, the second with `secondLen`, at the two level; else 1NT.
constexpr ClauseList<4> OtherMajorOrMinor(BridgeSuit other, BridgeSuit first, int firstLen, BridgeSuit second,
                                          int secondLen) {
    return ClauseList<4>()
        .Add(When().Len(other, 4), SuitBid(2, other))
        .Add(When().Len(first, firstLen), SuitBid(2, first))
        .Add(When().Len(second, secondLen), SuitBid(2, second))
        .Add(When(), k1N);
}

// Opener after partner's negative double of a two-level minor: the majors
// from `top` cards down (hearts when preferred), with six of `minor` bid
// `minorCall` after the longest majors; 2S at the end.
constexpr ClauseList<12> MajorLadder(int top, BridgeSuit minor, int minorCall) {
    ClauseList<12> k;
    k.Add(When().Len(kHearts, top).Preferred(kHearts), k2H).Add(When().Len(kSpades, top), k2S);
    k.Add(When().Len(minor, 6), minorCall);
    for (int n = top - 1; n >= 2; --n)
        k.Add(When().Len(kHearts, n).Preferred(kHearts), k2H).Add(When().Len(kSpades, n), k2S);
    return k.Add(When().Len(kHearts, 1).Preferred(kHearts), k2H).Add(When(), k2S);
}

// Our major opener after partner's negative double of a two-level minor:
// four of the `other` major, six of our `own`, three of the other, five of
// `minor`; else the other major.
constexpr ClauseList<5> OtherMajorFirst(BridgeSuit other, int otherCall, BridgeSuit own, int ownCall, BridgeSuit minor,
                                        int minorCall) {
    return ClauseList<5>()
        .Add(When().Len(other, 4), otherCall)
        .Add(When().Len(own, 6), ownCall)
        .Add(When().Len(other, 3), otherCall)
        .Add(When().Len(minor, 5), minorCall)
        .Add(When(), otherCall);
}

// Our major `m` after partner's 2NT: game with three cards and 15 HCP,
// else three of it.
constexpr ClauseList<2> GameOrThreeOfTheMajor(BridgeSuit m) {
    return ClauseList<2>().Add(When().Len(m, 3).Hcp(15), SuitBid(4, m)).Add(When(), SuitBid(3, m));
}

// Game in our major `m` with 15 HCP (and `cards` of it), else Pass.
constexpr ClauseList<2> GameOrPass(BridgeSuit m, int cards) {
    return ClauseList<2>().Add(When().Hcp(15).Len(m, cards), SuitBid(4, m)).Add(When(), kPass);
}

// Balanced, with 3 HCP in their suit `theirs` and 2 HCP in each other suit:
// opener's 3NT after partner's cue bid.
constexpr When StoppedEverywhere(BridgeSuit theirs) {
    When w = When().Balanced();
    for (const BridgeSuit s : {kSpades, kHearts, kDiamonds, kClubs})
        w = w.Hcp(s, s == theirs ? 3 : 2);
    return w;
}

// The raises several auctions share.
inline constexpr auto kClubsToThree = RaiseOrPass(kClubs, 3, k3C);
inline constexpr auto kDiamondsToThree = RaiseOrPass(kDiamonds, 3, k3D);
inline constexpr auto kHeartsToThree = RaiseOrPass(kHearts, 3, k3H);
inline constexpr auto kSpadesToThree = RaiseOrPass(kSpades, 3, k3S);
inline constexpr auto kHeartsToFour = RaiseOrPass(kHearts, 3, k4H);
inline constexpr auto kSpadesToFour = RaiseOrPass(kSpades, 3, k4S);
inline constexpr auto kHeartsGameTry = MajorRaiseWithGameTry(kHearts);
inline constexpr auto kSpadesGameTry = MajorRaiseWithGameTry(kSpades);
inline constexpr auto kFourHearts = FourOfTheMajor(kHearts);
inline constexpr auto kFourSpades = FourOfTheMajor(kSpades);

// The rules that rate one call whatever the hand.
constexpr Clause kPassOnly[] = {{When(), kPass}};

}  // namespace later_calls
