#pragma once
// The rules of the uncontested auctions, registered by name (see BidRules.h).
// Each file of rules declares its registration function here and adds one
// line to RegisterUncontestedRules.
#include "games/bridge_ai/bidding/BidRules.h"
#include "games/bridge_ai/bidding/RuleKit.h"

void RegisterUncontestedRules(BidRules& rules);

void RegisterOneClubResponse(BidRules& rules);
void RegisterOneClubRebids(BidRules& rules);
void RegisterOneClubOneDiamond(BidRules& rules);
void RegisterOneClubOneMajor(BidRules& rules);
void RegisterOneClubOtherResponses(BidRules& rules);
void RegisterOneClubLaterCalls(BidRules& rules);
void RegisterOneDiamondResponse(BidRules& rules);
void RegisterOneDiamondRebids(BidRules& rules);
void RegisterOneDiamondOneMajor(BidRules& rules);
void RegisterOneDiamondOtherResponses(BidRules& rules);
void RegisterOneDiamondLaterCalls(BidRules& rules);
void RegisterOneMajorResponses(BidRules& rules);
void RegisterOneHeartRebids(BidRules& rules);
void RegisterOneHeartOneSpade(BidRules& rules);
void RegisterOneHeartOneNotrump(BidRules& rules);
void RegisterOneHeartTwoMinor(BidRules& rules);
void RegisterOneHeartRaisesAndJumpShifts(BidRules& rules);
void RegisterOneSpadeRebids(BidRules& rules);
void RegisterOneSpadeOneNotrump(BidRules& rules);
void RegisterOneSpadeTwoLevel(BidRules& rules);
void RegisterOneSpadeTwoMinorNewSuit(BidRules& rules);
void RegisterOneSpadeRaisesAndJumpShifts(BidRules& rules);
void RegisterOneNotrumpResponses(BidRules& rules);
void RegisterStaymanContinuations(BidRules& rules);
void RegisterTransferContinuations(BidRules& rules);
void RegisterTwoClubsWaiting(BidRules& rules);
void RegisterTwoClubsPositive(BidRules& rules);
void RegisterWeakTwoNewSuits(BidRules& rules);
void RegisterWeakTwoFeatureAsk(BidRules& rules);
void RegisterTwoNotrumpPreemptsThreeNotrump(BidRules& rules);

// The opener's strength bands of the rebids after a one-level response or
// a single raise: strong 19 or more HCP, medium 17-18, minimum 16 or less.
inline constexpr When kStrong = When().Hcp(19);
inline constexpr When kMedium = When().Hcp(17, 18);
inline constexpr When kMinimum = When().Hcp(0, 16);
