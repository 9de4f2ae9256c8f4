#pragma once
// The record of one card decision: the play seen from the seat to play
// (positions relative to the declarer), the legal cards and their ratings,
// the candidate entries with their scores, and the sampled layouts of the
// unseen cards while the table's decision is being made.
//
//   position  0 declarer, 1 left defender (the opening leader), 2 dummy,
//             3 right defender
//   rating    -1 not legal, 3 the choice, 2 less than 0.1 below the best
//             score, 1 less than 0.3 below, 0 further
#include <cstdint>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeHand.h"
#include "games/bridge/BridgePlay.h"
#include "games/bridge/BridgeRubber.h"

class BridgeSAYCPlayerAI;

inline constexpr int kMaxLayouts = 300;
inline constexpr int kMaxPlayouts = 15;

// The layouts of one decision: the two hidden hands of each, its class
// (3 when every hidden call, lead and card was the computer's own first
// choice on it, else the lowest rating met) and the layouts played out.
struct LayoutSample {
    int layoutCount = 0;
    int playoutCount = 0;
    BridgeHiddenHand firstHidden[kMaxLayouts];
    BridgeHiddenHand secondHidden[kMaxLayouts];
    int layoutClass[kMaxLayouts];
    int playoutOrder[kMaxPlayouts];
};

struct PlayContext {
    const BridgeAuction* auction = nullptr;
    const BridgeRubber* rubber = nullptr;
    BridgeSAYCPlayerAI* player = nullptr;
    BridgeSeat seatToPlay{0};
    const BridgePlay* play = nullptr;
    // The seat at each position, and its hand in `play`.
    BridgeSeat seats[4] = {BridgeSeat(0), BridgeSeat(0), BridgeSeat(0), BridgeSeat(0)};
    const BridgeHand* hands[4] = {};
    int position = 0;
    int placeInTrick = 0;
    int trickNumber = 1;
    // By suit index, then position: the auction shows the suit for that seat.
    int shownSuit[4][4] = {};
    int ratings[13] = {};
    int heldCount = 0;
    int legalCount = 0;
    LayoutSample* layouts = nullptr;
    int candidateCount = 0;
    int candidates[13] = {};
    double scores[13] = {};
    int trumpIndex = -1;
    int contractTricks = 7;
    int ledSuitIndex = -1;
    // By position, then suit index: that position holds no card of the suit.
    int shownOut[4][4] = {};
    BridgeCardSet playedCards;
    BridgeCardSet ownCards;
    BridgeCardSet visibleCards;
    BridgeCardSet unseenCards;
    BridgeCard trickCards[3];
    int winningIndex = -1;
};

// The steps of a decision, in the order it runs them.
void SetUpPlayContext(PlayContext& c);
void FillShownSuits(PlayContext& c);
void MarkLegalCards(PlayContext& c);
// Dummy: one entry per legal card; the others one per held card, an
// illegal card naming the nearest legal card before it (else the last).
void BuildCandidates(PlayContext& c);
// A jitter per entry from DealRandom, then the position heuristic.
void ScoreCandidates(PlayContext& c);
// The best score (the later entry on a tie) is rated 3, the others by
// their distance from it.
void PickBestCard(PlayContext& c);

// The position heuristics: each adds to scores[entry] for card c.
void ScoreNotrumpDeclarer(PlayContext& c, int entry, BridgeCard card);
void ScoreNotrumpLeftDefender(PlayContext& c, int entry, BridgeCard card);
void ScoreNotrumpRightDefender(PlayContext& c, int entry, BridgeCard card);
void ScoreTrumpDeclarer(PlayContext& c, int entry, BridgeCard card);
void ScoreTrumpLeftDefender(PlayContext& c, int entry, BridgeCard card);
void ScoreTrumpRightDefender(PlayContext& c, int entry, BridgeCard card);

// Layout sampling (skill 1, 2, other: 75/150/300 layouts, 4/8/15 played out)
// and the class weights and scales of the play-outs.
int LayoutCount(int skill);
int PlayoutCount(int skill);
double LayoutWeight(int layoutClass);
double LayoutScale(int layoutClass);
void SampleLayouts(PlayContext& c, LayoutSample& sample);
void ScoreByPlayouts(PlayContext& c);
