#include "games/bridge_ai/HeuristicTerms.h"

#include <bit>

#include "games/bridge_ai/BridgeCallIndex.h"

namespace {

// Bits of ranks 1..13 at 0..12.
unsigned Bits(const BridgeCardSet& set, int suit) { return set.Holding(SuitAtIndex(suit)).Bits() & 0x1FFFu; }

// The rank (1..13) of the k-th highest bit (k from 1), 0 when missing.
int NthRank(unsigned bits, int k) {
    while (bits) {
        const int top = 31 - std::countl_zero(bits);
        if (--k == 0)
            return top + 1;
        bits &= ~(1u << top);
    }
    return 0;
}

int LiveOrder(int rank, unsigned played) {
    const unsigned above = 0x1FFFu & ~((1u << rank) - 1u);
    return (14 - rank) - std::popcount(played & above);
}

int LiveOrderOfNth(unsigned bits, int k, unsigned played) {
    const int r = NthRank(bits, k);
    return r ? LiveOrder(r, played) : 14;
}

int RankOrderOfNth(unsigned bits, int k) {
    const int r = NthRank(bits, k);
    return r ? 14 - r : 14;
}

}  // namespace

HeuristicTerms::HeuristicTerms(const PlayContext& c, BridgeCard card) {
    s = SuitIndexOf(card.Suit());
    const int rank = card.Rank().Value();
    const unsigned own = Bits(c.ownCards, s), vis = Bits(c.visibleCards, s), unseen = Bits(c.unseenCards, s),
                   played = Bits(c.playedCards, s);
    R = 14 - rank;
    L = LiveOrder(rank, played);
    nOwn = std::popcount(own);
    nVis = std::popcount(vis);
    nUnseen = std::popcount(unseen);
    nPlayed = std::popcount(played);
    ownTopL = LiveOrderOfNth(own, 1, played);
    ownTop2L = LiveOrderOfNth(own, 2, played);
    ownTop3L = LiveOrderOfNth(own, 3, played);
    ownLowR = own ? 14 - (std::countr_zero(own) + 1) : 14;
    lowest = R == ownLowR;
    visTopL = LiveOrderOfNth(vis, 1, played);
    visTop2L = LiveOrderOfNth(vis, 2, played);
    unseenTopL = LiveOrderOfNth(unseen, 1, played);
    unseen2L = LiveOrderOfNth(unseen, 2, played);
    unseen3L = LiveOrderOfNth(unseen, 3, played);
    for (int k = 0; k < 5; ++k)
        unseenR[k] = RankOrderOfNth(unseen, k + 1);
    follows = c.placeInTrick == 0 || s == c.ledSuitIndex;
    if (c.winningIndex >= 0) {
        const BridgeCard w = c.trickCards[c.winningIndex];
        RW = 14 - w.Rank().Value();
        wSuit = SuitIndexOf(w.Suit());
        const unsigned visW = Bits(c.visibleCards, wSuit);
        for (int k = 0; k < 5; ++k)
            visWR[k] = RankOrderOfNth(visW, k + 1);
        visWSingleton = std::popcount(visW) == 1;
    }
    t = c.trumpIndex;
    if (t >= 0) {
        isTrump = s == t;
        ledTrump = c.ledSuitIndex == t;
        wTrump = wSuit == t;
        const unsigned ownT = Bits(c.ownCards, t), visT = Bits(c.visibleCards, t);
        nOwnT = std::popcount(ownT);
        nVisT = std::popcount(visT);
        nUnseenT = std::popcount(Bits(c.unseenCards, t));
        ourTrumpTopL = LiveOrderOfNth(ownT | visT, 1, Bits(c.playedCards, t));
    }
    if (c.ledSuitIndex >= 0)
        unseenLedTopR = RankOrderOfNth(Bits(c.unseenCards, c.ledSuitIndex), 1);
}

void DiscardD1(double& score, const HeuristicTerms& q) {
    score += q.L / 100.0 + 0.2;
    if (q.ownTopL == 1 || q.visTopL == 1)
        score += (8 - q.nOwn - q.nVis) / 100.0;
    else if ((q.ownTopL == 2 && q.nOwn > 2) || (q.visTopL == 2 && q.nVis > 2))
        score += (8 - q.nOwn - q.nVis) / 100.0;
    if (q.lowest)
        score += 0.25;
}

void DiscardD2(double& score, const HeuristicTerms& q, double x) {
    score += q.L / 200.0 + 0.2;
    score += q.nOwn / 200.0;
    if (q.lowest)
        score += 0.25;
    if (q.ownTopL > 3 || q.ownTopL < q.nOwn)
        score += x;
}

void RunBlockE(double& score, const HeuristicTerms& q, double a) {
    const int gone = q.nPlayed + q.nOwn;
    if (gone == 13)
        score += 5.0;
    if (q.L == 1) {
        score += a;
        if (q.ownTop2L == 2) {
            score += a;
            if (q.ownTop3L == 3)
                score += a;
            else if (q.ownTop3L == 4)
                score += 0.0125;
        }
    }
    if (q.L == 1 && gone == 12)
        score += 0.2;
    if (q.L == 1 && gone == 11 && q.ownTop2L == 2)
        score += 0.2;
    if (q.L == 1 && gone == 10 && q.ownTop3L == 3)
        score += 0.2;
}

void DummyTopFirst(double& score, const HeuristicTerms& q, double b) {
    if (!(q.visTopL == 1 && q.visTop2L == 2))
        score += b;
}

void DummyTopSecond(double& score, const HeuristicTerms& q) {
    if (q.L == 1) {
        score += 0.12;
        return;
    }
    score += q.L * 0.002;
    if (q.nVis == 1 && q.visTopL < q.L && !q.lowest)
        score -= 0.075;
}

void DeclarerLeadTerms(double& score, const HeuristicTerms& q) {
    if (q.nUnseen < q.nOwn + q.nVis)
        score += (q.nOwn + q.nVis - q.nUnseen) * 0.001;
    if (q.L < q.unseenTopL) {
        if (q.unseenTopL > 2)
            score += 0.05;
        score += q.unseenTopL * 0.01;
        if (q.nOwn < q.nVis)
            score += 0.005;
    }
    if (q.visTopL < q.unseenTopL) {
        if (q.unseenTopL > 2)
            score += 0.05;
        score += q.unseenTopL * 0.01;
        if (q.nVis < q.nOwn) {
            score += 0.005;
            if (q.unseenTopL < q.L)
                score += q.L * 0.01;
        }
    }
    if (q.visTopL < q.unseen2L)
        score += 0.005;
}

double VisibleLadder(const HeuristicTerms& q, double first) {
    static const double kSteps[4] = {0.55, 0.5, 0.45, 0.4};
    if (q.R < q.visWR[0])
        return q.L / 130.0 + first;
    for (int k = 1; k < 5; ++k)
        if (q.R < q.visWR[k])
            return q.L / 260.0 + kSteps[k - 1];
    return q.L / 130.0 + 0.3;
}

namespace {

// Partner's card is winning: after the first step, the card against the
// k-th highest card still to come over it: to stay below the winner
// (L/130) or beat that card (L/260).
double PartnerWinningTail(const HeuristicTerms& q, const int* above) {
    static const double kUnder[4] = {0.4, 0.35, 0.3, 0.25};
    static const double kOver[4] = {0.45, 0.4, 0.35, 0.3};
    for (int k = 1; k < 5; ++k) {
        if (q.RW < above[k])
            return q.L / 130.0 + kUnder[k - 1];
        if (q.R < above[k])
            return q.L / 260.0 + kOver[k - 1];
    }
    return q.L / 130.0 + 0.2;
}

}  // namespace

double OverPartnerBeforeVisible(const HeuristicTerms& q, double top) {
    const double L = q.L;
    if (q.RW < q.visWR[0])
        return L / 100 + top;
    if (q.visWSingleton)
        return q.R < q.visWR[0] ? L / 39 + 0.65 : L / 39 + 0.3;
    if (q.R < q.visWR[0])
        return L / 130 + 0.5;
    return PartnerWinningTail(q, q.visWR);
}

double OverPartnerBeforeUnseen(const HeuristicTerms& q, double top) {
    const double L = q.L;
    if (q.RW < q.unseenR[0])
        return PlusLowest(q, L / 100 + top);
    if (q.R < q.unseenR[0])
        return L / 260 + 0.5;
    return PartnerWinningTail(q, q.unseenR);
}

// L/300 plus a step by the unseen cards the card beats.
double UnseenSteps(const HeuristicTerms& q, double first) {
    const double L = q.L;
    const double v = q.R < q.unseenR[0] ? first : q.R < q.unseenR[1] ? 0.6 : q.R < q.unseenR[2] ? 0.55
                     : q.R < q.unseenR[3] ? 0.5 : q.R < q.unseenR[4] ? 0.45 : 0.4;
    return L / 300 + v;
}

int OpeningLeadSuit(const PlayContext& c) {
    const BridgeHand* leftDefender = c.hands[1];
    return leftDefender && leftDefender->PlayedCount() >= 1 ? SuitIndexOf(leftDefender->Card(1).Suit()) : -1;
}
