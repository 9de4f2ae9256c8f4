#pragma once
// The clauses of the doubler's rebids after partner's advance of our takeout
// double, and of the advancer's call after the doubler's reply to a cue bid,
// shared by the tables of each advance. Each builder returns the rule's
// clauses, ending in its last line.
#include "games/bridge_ai/bidding/RuleKit.h"

namespace doubler_rebids {

using Stops = std::initializer_list<SuitPoints>;

// Partner bid the opponents' suit: 3NT with a balanced hand and the
// stoppers; else the ladder of `row` over 6, 5 and 4 cards; else `fallback`.
constexpr ClauseList<16> CueBidRebid(Stops stops, std::initializer_list<LadderStep> row, int fallback) {
    return ClauseList<16>()
        .Add(WithStoppers(When().Balanced(), stops), k3N)
        .Ladder({6, 5, 4}, row)
        .Add(When(), fallback);
}

// Partner's cheapest bid in a minor `m` with the opponents silent: raise a
// six-card suit, pass with three, else the ladder over 6, 5 and 4.
constexpr ClauseList<12> SimpleAdvanceRebid(BridgeSuit m, std::initializer_list<LadderStep> row) {
    return ClauseList<12>()
        .Add(When().Len(m, 6), SuitBid(3, m))
        .Add(When().Len(m, 3), kPass)
        .Ladder({6, 5, 4}, row)
        .Add(When(), kPass);
}

// Partner's free or jump bid in a minor `m` at the two level: game with
// strength and length, 3NT with 15 HCP and the stoppers, else pass with
// support, a six-card new suit, pass with three, a five-card new suit.
constexpr ClauseList<12> MinorAdvanceRebid(BridgeSuit m, Stops stops, std::initializer_list<LadderStep> newSuits) {
    return ClauseList<12>()
        .Add(When().Hcp(17).Len(m, 5), SuitBid(5, m))
        .Add(When().Hcp(16).Len(m, 6), SuitBid(5, m))
        .Add(WithStoppers(When().Hcp(15), stops, true), k3N)
        .Add(When().Len(m, 4), kPass)
        .Ladder({6}, newSuits)
        .Add(When().Len(m, 3), kPass)
        .Ladder({5}, newSuits)
        .Add(When(), kPass);
}

// Partner's natural major `p`: game with 15 HCP and four or with five, 3NT
// with 15 HCP and the stoppers, pass with four, a six-card suit of the row;
// for hearts also pass with three and, in rows that have it, 2S with five.
constexpr ClauseList<12> MajorRaiseRebid(BridgeSuit p, Stops stops, std::initializer_list<LadderStep> sixCardSuits,
                                         bool passWithThree, bool fiveSpades) {
    ClauseList<12> k;
    k.Add(When().Hcp(15).Len(p, 4), SuitBid(4, p))
        .Add(When().Len(p, 5), SuitBid(4, p))
        .Add(WithStoppers(When().Hcp(15), stops, true), k3N)
        .Add(When().Len(p, 4), kPass)
        .Ladder({6}, sixCardSuits);
    if (passWithThree)
        k.Add(When().Len(p, 3), kPass);
    if (fiveSpades)
        k.Add(When().Len(kSpades, 5), k2S);
    return k.Add(When(), kPass);
}

// The advancer after the doubler jumped in a minor `m` over partner's cue
// bid: game with 15 HCP and four, 3NT with the stoppers, pass with two,
// else a good six-card major.
constexpr ClauseList<6> AfterMinorJump(BridgeSuit m, Stops stops) {
    return ClauseList<6>()
        .Add(When().Hcp(15).Len(m, 4), SuitBid(5, m))
        .Add(WithStoppers(When(), stops, true), k3N)
        .Add(When().Len(m, 2), kPass)
        .Add(When().Len(kHearts, 6).Hcp(kHearts, 5).Preferred(kHearts), k3H)
        .Add(When().Len(kSpades, 6).Hcp(kSpades, 5), k3S)
        .Add(When(), kPass);
}

// The advancer after the doubler bid a major `m` over partner's cue bid:
// game with `support` cards, 3NT with the stoppers, after 3H (with
// `spadeRun`) six good spades.
constexpr ClauseList<4> RaiseOrNotrump(BridgeSuit m, int support, Stops stops, bool spadeRun) {
    ClauseList<4> k;
    k.Add(When().Len(m, support), SuitBid(4, m)).Add(WithStoppers(When(), stops, true), k3N);
    if (spadeRun)
        k.Add(When().Len(kSpades, 6).Hcp(kSpades, 8), k3S);
    return k.Add(When(), kPass);
}

}  // namespace doubler_rebids
