#pragma once
// The record through which one call decision of the computer bidder talks:
// the situation (auction, scoring state, the two situation codes), the
// evaluation of the bidder's hand, and the ratings of the 38 calls that the
// rating stages and rules write.
#include <cstdint>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeHand.h"
#include "games/bridge/BridgeRubber.h"
#include "games/bridge_ai/BridgeCallIndex.h"

class BridgeSAYCPlayerAI;

// A situation code whose side needed more than eight digits.
inline constexpr uint32_t kOverflowCode = 0xFFFFFFFFu;

// The situation code of one side's calls, in the order made (the code that
// EncodeAuction gives that side).
uint32_t SituationCodeOfCalls(const BridgeCall* calls, int count);

// Call ratings: -1 illegal now, 0 legal and unrated, 1 possible, 2 likely,
// 3 the choice.
inline constexpr int kIllegal = -1;

// What the bidder needs of the score: both sides' vulnerability and its own
// side's trick score below the line in the current game.
struct BiddingScore {
    int weVulnerable = 0;
    int theyVulnerable = 0;
    int ourPartScore = 0;
};

// The score of the bidder's side from a rubber.
BiddingScore BiddingScoreOf(const BridgeRubber& rubber, BridgeSeat bidder);

struct BiddingContext {
    BiddingContext(const BridgeAuction& a, const BridgeRubber* r, BridgeSAYCPlayerAI& p, const BridgeHand& h)
        : auction(a), rubber(r), player(p), hand(h) {}

    const BridgeAuction& auction;
    // Null when the caller handed the scoring state over directly.
    const BridgeRubber* rubber;
    BridgeSAYCPlayerAI& player;
    BridgeSeat bidder{0};
    int weVulnerable = 0;
    int theyVulnerable = 0;
    int ourPartScore = 0;
    const BridgeHand& hand;
    // 1 when the last bid is our side's, or nobody has bid.
    int weHoldContract = 1;
    uint32_t ourCode = 0;
    uint32_t theirCode = 0;
    // 1 dealer, 2 the dealer's left-hand opponent, 3 its partner, 4 fourth.
    int positionFromDealer = 1;
    BridgeHandShape shape;
    int hcp = 0;
    // By suit index: clubs, diamonds, hearts, spades.
    int suitHcp[4] = {0, 0, 0, 0};
    int distributionPoints = 0;
    int aces = 0;
    int kings = 0;
    int queens = 0;
    int jacks = 0;
    int ratings[kCallCount] = {};
    // Set by a rule whose call already allows for the part-score (the
    // bidding rules call this "settled"): the part-score adjustment leaves
    // the ratings alone.
    int skipAdjustment = 0;
};
