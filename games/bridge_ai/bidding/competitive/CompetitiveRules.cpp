/*
 * Fills one rule registry with the tables and rules of the competitive auctions by handing it to
 * one registration function after another. The dispatcher later looks the entries up by name and
 * returns 0, meaning not handled, when a lookup finds nothing. A registration function that is
 * written and declared but not called here therefore still builds, and its auctions just go
 * unhandled.
 */
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

void RegisterCompetitiveRules(BidRules& rules) {
    RegisterTakeoutDoubleAdvances(rules);
    RegisterOneNotrumpInterference(rules);
    RegisterOneClubInterference(rules);
    RegisterOneDiamondInterference(rules);
    RegisterOneHeartInterference(rules);
    RegisterOneSpadeInterference(rules);
    RegisterTwoLevelFirstCalls(rules);
    RegisterTwoNotrumpFirstCall(rules);
    RegisterThreeLevelFirstCalls(rules);
    RegisterDoublerRebidAfterOneLevel(rules);
    RegisterDoublerRebidAfterOneNotrump(rules);
    RegisterDoublerRebidAfterTwoClubs(rules);
    RegisterDoublerRebidAfterTwoDiamonds(rules);
    RegisterDoublerRebidAfterTwoHearts(rules);
    RegisterDoublerRebidAfterTwoSpades(rules);
    RegisterDoublerRebidAfterTwoNotrump(rules);
    RegisterDoublerRebidAfterThreeLevel(rules);
    RegisterLaterCallsAfterOneClub(rules);
    RegisterLaterCallsAfterOneDiamond(rules);
    RegisterLaterCallsAfterOneHeart(rules);
    RegisterLaterCallsAfterOneSpade(rules);
    RegisterLaterCallsAfterOneNotrump(rules);
    RegisterLaterCallsAfterTwoClubOvercall(rules);
    RegisterLaterCallsAfterTwoLevelOvercall(rules);
    RegisterLaterCallsAfterTwoNotrumpOrThreeLevel(rules);
}
