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

// The rules that rate one call whatever the hand.
constexpr Clause kPassOnly[] = {{When(), kPass}};

}  // namespace later_calls
