#pragma once
// The quantities the position heuristics read for one candidate card, from
// the card sets of the play context, and the rule blocks they share.
//
//   R, L        rank order of the card (ace 1 .. two 13) and its live order
//               (R less the played cards of its suit above it)
//   n*          cards of the suit own, visible, unseen, played
//   *TopL ...   live orders of the highest own / visible / unseen cards of
//               the suit; *R rank orders; 14 where a card is missing
//   W, RW       the card winning the trick and its rank order
//   visW*R      rank orders of the highest visible cards of W's suit
#include "games/bridge_ai/BridgeCallIndex.h"
#include "games/bridge_ai/PlayContext.h"

struct HeuristicTerms {
    int s = 0;  // suit index of the card
    int R = 0, L = 0;
    int nOwn = 0, nVis = 0, nUnseen = 0, nPlayed = 0;
    int ownTopL = 14, ownTop2L = 14, ownTop3L = 14, ownLowR = 14;
    bool lowest = false;
    int visTopL = 14, visTop2L = 14;
    int unseenTopL = 14, unseen2L = 14, unseen3L = 14;
    int unseenR[5] = {14, 14, 14, 14, 14};
    int RW = 14;
    int wSuit = -1;
    int visWR[5] = {14, 14, 14, 14, 14};
    bool visWSingleton = false;
    bool follows = true;  // of the suit led (or leading)
    // Suit contracts.
    int t = -1;
    bool isTrump = false, ledTrump = false, wTrump = false;
    int nOwnT = 0, nVisT = 0, nUnseenT = 0;
    int ourTrumpTopL = 14;
    int unseenLedTopR = 14;

    HeuristicTerms(const PlayContext& c, BridgeCard card);
};

// The rule blocks, adding to `score`.
void DiscardD1(double& score, const HeuristicTerms& q);
void DiscardD2(double& score, const HeuristicTerms& q, double x);
void RunBlockE(double& score, const HeuristicTerms& q, double a);
// The dummy-top block: its first step, then the heuristic's own term, then
// the second step (DummyTopSecond).
void DummyTopFirst(double& score, const HeuristicTerms& q, double b);
void DummyTopSecond(double& score, const HeuristicTerms& q);

// The declarer side's lead terms of both kinds of contract: length over the
// unseen cards, own and visible tops above the unseen ones.
void DeclarerLeadTerms(double& score, const HeuristicTerms& q);

// The ladder of a card against the visible hand's cards of the winning
// suit (L/130 + first when it beats them all).
double VisibleLadder(const HeuristicTerms& q, double first);
// Partner's card is winning and the visible hand plays last.
double OverPartnerBeforeVisible(const HeuristicTerms& q, double top);
// Partner's card is winning and the hidden declarer plays last.
double OverPartnerBeforeUnseen(const HeuristicTerms& q, double top);

// L/300 plus a step by the unseen cards of the suit the card beats (first
// when it beats them all).
double UnseenSteps(const HeuristicTerms& q, double first);

// The suit of the opening lead (the left defender's card to trick 1).
int OpeningLeadSuit(const PlayContext& c);
// x, plus 0.1 when the card is the lowest of its suit.
inline double PlusLowest(const HeuristicTerms& q, double x) { return x + (q.lowest ? 0.1 : 0.0); }
