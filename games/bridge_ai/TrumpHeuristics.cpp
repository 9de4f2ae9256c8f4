// The position heuristics of suit contracts: the notrump terms plus trump
// leads while the defenders hold trumps, ruffing and overruffing, not
// ruffing partner's trick, and side-suit leads an opponent known to be out
// of the suit could ruff.
#include "games/bridge_ai/HeuristicTerms.h"

namespace {

// Adds a preference score for one candidate card, chosen by who is to play and how many cards the
// trick already has. Each public function builds the card's terms once and switches on
// c.placeInTrick, with fourth seat as the default. The declarer's function also serves dummy; the
// defenders have one each and share the discard, lead and fourth-seat helpers. Scores are added to
// what the entry holds, and only differences count: less than 0.1 below the best is rated 2, less
// than 0.3 is rated 1.
constexpr int kDeclarerPos = 0, kLeftPos = 1, kDummyPos = 2, kRightPos = 3;

// shownOut is indexed by position and then suit, the reverse of shownSuit. A negative suit counts
// as not out.
bool OutOf(const PlayContext& c, int position, int suit) { return suit >= 0 && c.shownOut[position][suit] != 0; }

// Declarer side's discard.
void DiscardD3(double& score, const HeuristicTerms& q, double d) {
    score += q.L / d + 0.2;
    // A small nOwn is worth more: 2 adds 0.03, and the same again when nOwnT is below nVisT, while
    // 6 adds 0.01 each time.
    if (q.nOwnT > 0 && q.nVis > 0) {
        score += (8 - q.nOwn) / 200.0;
        if (q.nOwnT < q.nVisT)
            score += (8 - q.nOwn) / 200.0;
    }
    if (q.lowest)
        score += 0.25;
    if (q.ownTopL > 3 || q.ownTopL < q.nOwn)
        score += 0.05;
}

// The defenders' discard.
void DiscardD4(double& score, const HeuristicTerms& q) {
    score += q.L / 200.0 + 0.2;
    // The preference turns on nOwnT. With at least one, nOwn = 2 beats nOwn = 5 by 0.06 to 0.03;
    // with none, 5 beats 2 by 0.05 to 0.02.
    score += q.nOwnT >= 1 ? (8 - q.nOwn) / 100.0 : q.nOwn / 100.0;
    if (q.lowest)
        score += 0.25;
    if (q.ownTopL > 3 || q.ownTopL < q.nOwn)
        score += 0.05;
}

// The defenders' lead of a side suit that the declarer's side may not ruff.
void LeadGuard(double& score, const PlayContext& c, const HeuristicTerms& q) {
    if (q.isTrump)
        return;
    score += 0.1;
    // A seat costs its bonus only when it is known to be out of q.s and not known to be out of
    // q.t, that is, when it could ruff. A suit that neither can ruff gets 0.8 in all; one that
    // only dummy can ruff gets 0.4.
    if (!OutOf(c, kDummyPos, q.s) || OutOf(c, kDummyPos, q.t))
        score += 0.4;
    if (!OutOf(c, kDeclarerPos, q.s) || OutOf(c, kDeclarerPos, q.t))
        score += 0.3;
}

// The defenders' lead: guard, established suit, dummy's top cards.
void DefenderLead(double& score, const PlayContext& c, const HeuristicTerms& q, bool left) {
    LeadGuard(score, c, q);
    // The established-suit term waits until both opponents are known to be out of q.t, since a
    // ruff would cut the suit off.
    if (!q.isTrump && OutOf(c, kDummyPos, q.t) && OutOf(c, kDeclarerPos, q.t))
        RunBlockE(score, q, 0.05);
    DummyTopFirst(score, q, 0.1);
    if (left) {
        // After the left defender's lead dummy plays next, after the right defender's it plays
        // last. The left one counts visTopL only as a window of 2 to 3, the right one as a steady
        // 0.015 a step.
        if (q.visTopL > 1 && q.visTopL < 4)
            score += q.L * 0.01;
    } else {
        score += q.visTopL * 0.015;
    }
    DummyTopSecond(score, q);
}

// A ruff in fourth seat, or a trump following: over partner's winner
// little, an overruff much.
double FourthRuff(const PlayContext& c, const HeuristicTerms& q) {
    const double L = q.L;
    // In fourth seat index 1 is partner's card, the second of the three on the table. The base of
    // 0.15 lies below the 0.2 that discards start from.
    if (c.winningIndex == 1)
        return L / 100 + 0.15;
    // The smaller value wins in these comparisons, so q.R < q.RW is the overruff.
    if (q.wTrump)
        return q.R < q.RW ? L / 100 + 0.75 : L / 100 + 0.2;
    return L / 100 + 0.75;
}

// Fourth seat following suit to a trick the opponents may be winning.
double FourthFollow(const PlayContext& c, const HeuristicTerms& q, double ruffedBonus, double ruffedSlope) {
    const double L = q.L;
    if (c.winningIndex == 1)
        return L / 100 + 0.8;
    // Must be asked before wTrump: when trumps were led the winner is a trump too, but a following
    // card can still beat it.
    if (q.ledTrump)
        return q.R < q.RW ? L / 100 + 0.75 : L / 100 + 0.55 + (q.lowest ? 0.05 : 0.0);
    // The trick has been ruffed, so a card of the led suit can no longer win it.
    if (q.wTrump)
        return L / ruffedSlope + ruffedBonus;
    if (q.RW < q.R)
        return PlusLowest(q, L / 130 + 0.2);
    return L / 100 + 0.45;
}

}  // namespace

void ScoreTrumpDeclarer(PlayContext& c, int entry, BridgeCard card) {
    const HeuristicTerms q(c, card);
    double& score = c.scores[entry];
    // As doubles these make L / 260 or (13 - L) / 65 real divisions; in integers such small terms
    // would be cut to whole numbers.
    const double L = q.L, R = q.R;
    switch (c.placeInTrick) {
    case 0:
        // While this holds, a trump lead starts from 0.4, above the 0.25 that a side suit can
        // collect from the ruff terms below. Once nUnseenT is 0, a side suit gets 0.5 instead.
        if (q.isTrump && q.nUnseenT >= q.ourTrumpTopL)
            score += q.L < q.unseenTopL ? (13 - L) * 0.001 + 0.4 : L * 0.001 + 0.4;
        if (!q.isTrump && q.nUnseenT == 0)
            score += 0.5;
        if (!q.isTrump && q.nUnseenT > 0) {
            score += 0.05;
            if (!OutOf(c, kRightPos, q.s) || OutOf(c, kRightPos, q.t))
                score += 0.1;
            if (!OutOf(c, kLeftPos, q.s) || OutOf(c, kLeftPos, q.t))
                score += 0.1;
        }
        DeclarerLeadTerms(score, q);
        // Gives 0.1 when all three terms are 0 and loses 0.002 for each step in any of them.
        score += (50 - q.ownTopL - q.ownTop2L - q.ownTop3L) / 500.0;
        if (c.position == 0 && q.nVis == 1 && (q.visTopL < q.unseenTopL || q.visTopL < q.L))
            score += L / 250;
        else
            score += (13 - L) / 1000;
        // shownSuit is indexed by suit and then position. Each 0.02 is small enough to settle only
        // near ties.
        if (!c.shownSuit[q.s][kRightPos])
            score += 0.02;
        if (!c.shownSuit[q.s][kLeftPos])
            score += 0.02;
        return;
    case 1:
        if (!q.follows) {
            if (!q.isTrump)
                return DiscardD3(score, q, 260);
            // The order of the tests matters: 0.35 is left for the case where visWR[0] does not
            // beat the winner but is ahead of unseenR[0].
            if (q.visWR[0] < q.RW)
                score += L / 200 + 0.8;
            else if (q.visWR[0] < q.unseenR[0])
                score += L / 260 + 0.35;
            else
                score += L / 200 + 0.6;
        } else if (q.visWSingleton && q.visWR[0] < q.unseenR[0] && q.visWR[0] < q.RW) {
            score += R / 130 + 0.25;
        } else if (c.position == 2) {
            // This branch is dummy's and the next one the declarer's. A card that cannot beat the
            // winner starts from 0.2 here and from 0.3 there.
            if (q.RW < q.R) score += PlusLowest(q, L / 150 + 0.2);
            else if (q.visWR[0] < q.unseenR[0]) score += L / 150 + 0.4;
            else if (q.R < q.visWR[0]) score += L / 260 + 0.45;
            else score += L / 260 + 0.4;
        } else {
            if (q.RW < q.R) score += PlusLowest(q, L / 260 + 0.3);
            else if (q.visWR[0] >= q.unseenR[0] && q.R < q.visWR[0])
                score += q.R < q.unseenR[0] ? L / 260 + 0.55 : L / 260 + 0.5;
            else score += L / 260 + 0.45;
        }
        return;
    case 2:
        if (!q.follows) {
            if (!q.isTrump)
                return DiscardD3(score, q, 200);
            // In third seat index 1 is an opponent's card and index 0 partner's, unlike fourth
            // seat. Partner's winner gets 0.25 for a ruff if it is ahead of unseenLedTopR, and 0.6
            // if it may still be beaten.
            const double v = q.wTrump ? (q.R < q.RW ? 0.7 : 0.2)
                             : c.winningIndex == 1 ? 0.7
                             : q.RW < q.unseenLedTopR ? 0.25 : 0.6;
            score += L / 100 + v;
        } else if (c.winningIndex == 1) {
            if (q.wTrump && !q.ledTrump) {
                score += L / 50 + 0.15;
            } else if (q.unseenTopL < 3) {
                if (q.RW < q.R) score += PlusLowest(q, L / 130 + 0.3);
                else if (q.R < q.unseenR[1]) score += L / 130 + 0.55;
                else score += L / 260 + 0.5;
            } else if (q.RW < q.R) {
                score += PlusLowest(q, L / 260 + 0.1);
            } else if (q.R < q.unseenR[0]) {
                // The slope is turned round, so among cards ahead of unseenR[0] the smaller q.L is
                // preferred: L = 2 gives 0.67, L = 10 gives 0.55.
                score += (13 - L) / 65 + 0.5;
            } else if (q.R < q.unseenR[1]) {
                score += (13 - L) / 130 + 0.4;
            } else {
                score += L / 130 + 0.25;
            }
        } else {
            // Partner is winning here. The base is 0.75 in both cases, and the length test decides
            // only whether a small or a large q.L is preferred.
            if (q.RW < q.unseenR[0])
                score += q.nOwn < q.nVis && q.nVis < q.unseenTopL ? (13 - L) / 65 + 0.75 : L / 65 + 0.75;
            else if (q.unseenTopL < 3) score += L / 200 + 0.4;
            else if (q.RW < q.R) score += PlusLowest(q, L / 260 + 0.1);
            else if (q.R < q.unseenR[0]) score += (13 - L) / 65 + 0.5;
            else if (q.R < q.unseenR[1]) score += (13 - L) / 130 + 0.4;
            else score += L / 130 + 0.25;
        }
        return;
    default:
        // Following is asked before trump, because a trump played to a trump lead also follows and
        // belongs to FourthFollow.
        if (q.follows)
            score += FourthFollow(c, q, 0.2, 100);
        else if (q.isTrump)
            score += FourthRuff(c, q);
        else
            DiscardD3(score, q, 200);
        return;
    }
}

void ScoreTrumpLeftDefender(PlayContext& c, int entry, BridgeCard card) {
    const HeuristicTerms q(c, card);
    double& score = c.scores[entry];
    const double L = q.L;
    switch (c.placeInTrick) {
    case 0: {
        DefenderLead(score, c, q, true);
        if (c.shownSuit[q.s][kRightPos]) {
            score += 0.3;
        } else {
            const BridgeHand* partner = c.hands[kRightPos];
            // PlayedCount guards the read of partner's first card. The 0.2 is an alternative to
            // the 0.3 for a shown suit, not an addition.
            if (partner->PlayedCount() >= 1 && SuitIndexOf(partner->Card(1).Suit()) == q.s)
                score += 0.2;
        }
        score += (50 - q.ownTopL - q.ownTop2L - q.ownTop3L) / 500.0;
        return;
    }
    case 1:
        if (!q.follows) {
            if (q.isTrump)
                score += L / 200 + 0.7;
            else
                DiscardD4(score, q);
        } else if (q.visWSingleton && q.visWR[0] < q.RW) {
            score += q.visWR[0] < q.R ? L / 130 + 0.25 : L / 130 + 0.375;
        } else if (c.ledSuitIndex != q.t && q.visWR[0] == 14 && q.nVisT >= 1 &&
                   !(OutOf(c, kRightPos, c.ledSuitIndex) && OutOf(c, kRightPos, q.t))) {
            score += L / 130 + 0.4;
        } else if (q.RW < q.R) {
            score += PlusLowest(q, L / 260 + 0.15);
        } else {
            score += VisibleLadder(q, 0.6);
        }
        return;
    case 2:
        if (!q.follows) {
            if (!q.isTrump)
                return DiscardD4(score, q);
            // The right defender led, so only dummy is still to play, and its cards can be seen:
            // partner's winner is measured against visWR[0] rather than the unseen cards.
            const double v = q.wTrump ? (q.R < q.RW ? 0.8 : 0.2)
                             : c.winningIndex == 1 ? 0.75
                             : q.RW < q.visWR[0] ? 0.25 : 0.6;
            score += L / 100 + v;
        } else if (c.winningIndex == 1) {
            if (q.wTrump && !q.ledTrump)
                score += L / 50 + 0.2;
            else if (q.visWSingleton)
                score += q.R < q.visWR[0] ? L / 39 + 0.65 : L / 39 + 0.3;
            else if (q.RW < q.R)
                score += PlusLowest(q, L / 260 + 0.15);
            else
                score += VisibleLadder(q, 0.6);
        } else {
            score += OverPartnerBeforeVisible(q, 0.75);
        }
        return;
    default:
        if (!q.follows) {
            if (q.isTrump)
                score += FourthRuff(c, q);
            else
                DiscardD4(score, q);
        } else {
            // With a slope of 50, a step in q.L counts 0.02 on a ruffed trick, against 0.01 for
            // the other seats.
            score += FourthFollow(c, q, 0.2, 50);
        }
        return;
    }
}

void ScoreTrumpRightDefender(PlayContext& c, int entry, BridgeCard card) {
    const HeuristicTerms q(c, card);
    double& score = c.scores[entry];
    const double L = q.L;
    switch (c.placeInTrick) {
    case 0:
        DefenderLead(score, c, q, false);
        if (c.shownSuit[q.s][kLeftPos])
            score += 0.3;
        else if (q.s == OpeningLeadSuit(c))
            score += 0.2;
        return;
    case 1:
        if (!q.follows) {
            // Ruffing in second seat starts from 0.8, against 0.7 for the left defender.
            if (q.isTrump)
                score += L / 200 + 0.8;
            else
                DiscardD4(score, q);
        } else if (q.RW < q.R) {
            score += PlusLowest(q, L / 260 + 0.2);
        } else {
            score += L / 130 + 0.35;
        }
        return;
    case 2:
        if (!q.follows) {
            if (!q.isTrump)
                return DiscardD4(score, q);
            // The declarer plays last and is hidden, so partner's winner is measured against
            // unseenLedTopR, where the left defender can use visWR[0].
            const double v = q.wTrump ? (q.R < q.RW ? 0.75 : 0.2)
                             : c.winningIndex == 1 ? 0.8
                             : q.RW < q.unseenLedTopR ? 0.25 : 0.6;
            score += L / 100 + v;
        } else if (c.winningIndex == 1) {
            if (q.wTrump && !q.ledTrump) {
                score += L / 50 + 0.15;
            } else if (q.RW < q.R) {
                score += PlusLowest(q, L / 130 + 0.05);
            } else if (q.R < q.unseenR[0]) {
                score += L / 260 + 0.65;
            } else {
                score += UnseenSteps(q, 0.65);
            }
        } else {
            score += OverPartnerBeforeUnseen(q, 0.75);
        }
        return;
    default:
        if (q.follows)
            score += FourthFollow(c, q, 0.2, 100);
        else if (q.isTrump)
            score += FourthRuff(c, q);
        else
            DiscardD4(score, q);
        return;
    }
}
