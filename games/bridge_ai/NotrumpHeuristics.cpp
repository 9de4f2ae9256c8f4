// The position heuristics of notrump contracts: hand-tuned values by the
// trick situation and the holdings of the candidate's suit; a larger score
// is a better card.
#include "games/bridge_ai/HeuristicTerms.h"

namespace {

// The defenders' fourth hand, both seats.
void DefenderFourth(const PlayContext& c, const HeuristicTerms& q, double& score) {
    const double L = q.L;
    if (!q.follows)
        DiscardD2(score, q, 0.1);
    else if (c.winningIndex == 1)
        score += PlusLowest(q, L / 100 + 0.75);
    else if (q.RW < q.R)
        score += PlusLowest(q, L / 130 + 0.2);
    else
        score += L / 100 + 0.45;
}

}  // namespace

void ScoreNotrumpDeclarer(PlayContext& c, int entry, BridgeCard card) {
    const HeuristicTerms q(c, card);
    double& score = c.scores[entry];
    const double L = q.L, R = q.R;
    switch (c.placeInTrick) {
    case 0:
        DeclarerLeadTerms(score, q);
        if (q.visTopL < q.unseen3L)
            score += 0.0005;
        score += (13 - q.nUnseen) / 1000.0;
        score += (13 - q.L) * 0.0001;
        if (!c.shownSuit[q.s][3])
            score += 0.05;
        if (!c.shownSuit[q.s][1])
            score += 0.05;
        if (q.s != OpeningLeadSuit(c))
            score += 0.05;
        return;
    case 1:
        if (!q.follows)
            return DiscardD1(score, q);
        if (q.visWSingleton && q.visWR[0] < q.unseenR[0] && q.visWR[0] < q.RW) {
            score += R / 130 + 0.25;
        } else if (c.position == 2) {
            if (q.RW < q.R) score += PlusLowest(q, R / 260 + 0.25);
            else if (q.visWR[0] < q.unseenR[0]) score += L / 100 + 0.45;
            else if (q.R < q.visWR[0]) score += L / 260 + 0.45;
            else score += L / 260 + 0.4;
        } else {
            if (q.RW < q.R) score += PlusLowest(q, R / 260 + 0.3);
            else if (q.visWR[0] < q.unseenR[0]) score += R / 100 + 0.45;
            else if (q.R < q.visWR[0] && q.R < q.unseenR[0]) score += R / 260 + 0.55;
            else if (q.R < q.visWR[0]) score += R / 260 + 0.5;
            else score += R / 260 + 0.45;
        }
        return;
    case 2:
        if (!q.follows)
            return DiscardD1(score, q);
        if (c.winningIndex == 1) {
            if (q.unseenTopL < 3) {
                if (q.RW < q.R) score += PlusLowest(q, L / 130 + 0.3);
                else if (q.R < q.unseenR[1]) score += L / 100 + 0.55;
                else score += L / 260 + 0.5;
            } else {
                if (q.RW < q.R) score += PlusLowest(q, L / 260 + 0.1);
                else if (q.R < q.unseenR[0]) score += (13 - L) / 130 + 0.5;
                else if (q.R < q.unseenR[1]) score += (13 - L) / 130 + 0.4;
                else score += L / 130 + 0.25;
            }
        } else {
            if (q.RW < q.unseenR[0]) {
                const double k = q.nOwn < q.nVis && q.nVis < q.unseenTopL ? 13 - L : L;
                score += k / 65 + 0.75;
            } else if (q.unseenTopL < 3) {
                score += L / 200 + 0.4;
            } else if (q.RW < q.R) {
                score += PlusLowest(q, L / 130 + 0.1);
            } else if (q.R < q.unseenR[0]) {
                score += (13 - L) / 130 + 0.5;
            } else if (q.R < q.unseenR[1]) {
                score += (13 - L) / 130 + 0.4;
            } else {
                score += L / 130 + 0.25;
            }
        }
        return;
    default:
        if (!q.follows)
            return DiscardD1(score, q);
        if (c.winningIndex == 1) score += PlusLowest(q, L / 100 + 0.45);
        else if (q.RW < q.R) score += PlusLowest(q, L / 130 + 0.25);
        else score += L / 100 + 0.55;
        return;
    }
}

void ScoreNotrumpLeftDefender(PlayContext& c, int entry, BridgeCard card) {
    const HeuristicTerms q(c, card);
    double& score = c.scores[entry];
    const double L = q.L;
    switch (c.placeInTrick) {
    case 0:
        score += (50 - q.ownTopL - q.ownTop2L - q.ownTop3L) / 500.0;
        score += (13 - q.nUnseen) / 100.0;
        score += (13 - q.nVis - q.nPlayed) / 100.0;
        RunBlockE(score, q, 0.025);
        DummyTopFirst(score, q, 0.2);
        if (q.visTopL > 1 && q.visTopL < 4)
            score += L * 0.01;
        DummyTopSecond(score, q);
        if (c.shownSuit[q.s][3])
            score += 0.3;
        return;
    case 1:
        if (!q.follows)
            return DiscardD2(score, q, 0.05);
        if (q.visWSingleton && q.visWR[0] < q.RW)
            score += q.visWR[0] < q.R ? L / 130 + 0.25 : L / 130 + 0.375;
        else if (q.RW < q.R)
            score += PlusLowest(q, L / 260 + 0.15);
        else
            score += VisibleLadder(q, 0.6);
        return;
    case 2:
        if (!q.follows)
            return DiscardD2(score, q, 0.05);
        if (c.winningIndex == 1) {
            if (q.visWSingleton)
                score += q.R < q.visWR[0] ? L / 39 + 0.65 : L / 39 + 0.3;
            else if (q.RW < q.R)
                score += PlusLowest(q, L / 260 + 0.15);
            else
                score += VisibleLadder(q, 0.6);
        } else {
            score += OverPartnerBeforeVisible(q, 0.5);
        }
        return;
    default:
        DefenderFourth(c, q, score);
        return;
    }
}

void ScoreNotrumpRightDefender(PlayContext& c, int entry, BridgeCard card) {
    const HeuristicTerms q(c, card);
    double& score = c.scores[entry];
    const double L = q.L;
    switch (c.placeInTrick) {
    case 0:
        score += (13 - q.nUnseen) / 100.0;
        score += (13 - q.nVis - q.nPlayed) / 100.0;
        RunBlockE(score, q, 0.05);
        DummyTopFirst(score, q, 0.2);
        score += q.visTopL * 0.015;
        DummyTopSecond(score, q);
        if (c.shownSuit[q.s][1])
            score += 0.3;
        if (q.s == OpeningLeadSuit(c))
            score += 0.2;
        return;
    case 1:
        if (!q.follows)
            return DiscardD2(score, q, 0.05);
        if (q.RW < q.R)
            score += PlusLowest(q, L / 260 + 0.2);
        else
            score += L / 130 + 0.35;
        return;
    case 2:
        if (!q.follows)
            return DiscardD2(score, q, 0.05);
        if (c.winningIndex == 1) {
            if (q.RW < q.R)
                score += PlusLowest(q, L / 130 + 0.05);
            else
                score += UnseenSteps(q, 0.65);
        } else {
            score += OverPartnerBeforeUnseen(q, 0.7);
        }
        return;
    default:
        DefenderFourth(c, q, score);
        return;
    }
}
