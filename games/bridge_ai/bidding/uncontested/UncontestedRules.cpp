/*
 * Collects the rules of the uncontested auctions in one BidRules object. It holds no bidding
 * logic: the object is passed by reference through one registration function per group of
 * auctions, from the one-club openings up to 3NT, and each adds its own named rules to it.
 */
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

// A registration function that is declared but not called here still compiles; its auctions are
// then just absent from the rules.
void RegisterUncontestedRules(BidRules& rules) {
    RegisterOneClubResponse(rules);
    RegisterOneClubRebids(rules);
    RegisterOneClubOneDiamond(rules);
    RegisterOneClubOneMajor(rules);
    RegisterOneClubOtherResponses(rules);
    RegisterOneClubLaterCalls(rules);
    RegisterOneDiamondResponse(rules);
    RegisterOneDiamondRebids(rules);
    RegisterOneDiamondOneMajor(rules);
    RegisterOneDiamondOtherResponses(rules);
    RegisterOneDiamondLaterCalls(rules);
    RegisterOneMajorResponses(rules);
    RegisterOneHeartRebids(rules);
    RegisterOneHeartOneSpade(rules);
    RegisterOneHeartOneNotrump(rules);
    RegisterOneHeartTwoMinor(rules);
    RegisterOneHeartRaisesAndJumpShifts(rules);
    RegisterOneSpadeRebids(rules);
    RegisterOneSpadeOneNotrump(rules);
    RegisterOneSpadeTwoLevel(rules);
    RegisterOneSpadeTwoMinorNewSuit(rules);
    RegisterOneSpadeRaisesAndJumpShifts(rules);
    RegisterOneNotrumpResponses(rules);
    RegisterStaymanContinuations(rules);
    RegisterTransferContinuations(rules);
    RegisterTwoClubsWaiting(rules);
    RegisterTwoClubsPositive(rules);
    RegisterWeakTwoNewSuits(rules);
    RegisterWeakTwoFeatureAsk(rules);
    RegisterTwoNotrumpPreemptsThreeNotrump(rules);
}
