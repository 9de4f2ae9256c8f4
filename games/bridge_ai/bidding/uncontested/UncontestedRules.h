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

// The opener's strength bands of the rebids after a one-level response or
// a single raise: strong 19 or more HCP, medium 17-18, minimum 16 or less.
inline constexpr When kStrong = When().Hcp(19);
inline constexpr When kMedium = When().Hcp(17, 18);
inline constexpr When kMinimum = When().Hcp(0, 16);
