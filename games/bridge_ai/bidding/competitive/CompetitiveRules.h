/*
 * Gives the competitive auctions a single entry point, RegisterCompetitiveRules, which passes its
 * registry on to the functions declared after it. Those functions return nothing and report
 * nothing, so a wrong or absent name shows up only during bidding, when the dispatcher's lookup
 * comes back null. The names they register have to match the name fields of the competitive
 * families exactly.
 */
#pragma once
// The situation tables and rules of the competitive auctions, registered by
// name (see BidRules.h). Each file declares its registration function here
// and adds one line to RegisterCompetitiveRules.
#include "games/bridge_ai/bidding/BidRules.h"

void RegisterCompetitiveRules(BidRules& rules);

// The functions from here on are called in the order of their declarations, so a new one is
// easiest to check against the .cpp when both lists get it in the same place.
void RegisterTakeoutDoubleAdvances(BidRules& rules);
void RegisterOneNotrumpInterference(BidRules& rules);
void RegisterOneClubInterference(BidRules& rules);
void RegisterOneDiamondInterference(BidRules& rules);
void RegisterOneHeartInterference(BidRules& rules);
void RegisterOneSpadeInterference(BidRules& rules);
void RegisterTwoLevelFirstCalls(BidRules& rules);
void RegisterTwoNotrumpFirstCall(BidRules& rules);
void RegisterThreeLevelFirstCalls(BidRules& rules);
void RegisterDoublerRebidAfterOneLevel(BidRules& rules);
void RegisterDoublerRebidAfterOneNotrump(BidRules& rules);
void RegisterDoublerRebidAfterTwoClubs(BidRules& rules);
void RegisterDoublerRebidAfterTwoDiamonds(BidRules& rules);
void RegisterDoublerRebidAfterTwoHearts(BidRules& rules);
void RegisterDoublerRebidAfterTwoSpades(BidRules& rules);
void RegisterDoublerRebidAfterTwoNotrump(BidRules& rules);
void RegisterDoublerRebidAfterThreeLevel(BidRules& rules);
void RegisterLaterCallsAfterOneClub(BidRules& rules);
void RegisterLaterCallsAfterOneDiamond(BidRules& rules);
void RegisterLaterCallsAfterOneHeart(BidRules& rules);
void RegisterLaterCallsAfterOneSpade(BidRules& rules);
void RegisterLaterCallsAfterOneNotrump(BidRules& rules);
void RegisterLaterCallsAfterTwoClubOvercall(BidRules& rules);
void RegisterLaterCallsAfterTwoLevelOvercall(BidRules& rules);
void RegisterLaterCallsAfterTwoNotrumpOrThreeLevel(BidRules& rules);
