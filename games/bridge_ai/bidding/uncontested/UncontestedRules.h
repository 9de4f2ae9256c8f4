#pragma once
// The rules of the uncontested auctions, registered by name (see BidRules.h).
// Each file of rules declares its registration function here and adds one
// line to RegisterUncontestedRules.
#include "games/bridge_ai/bidding/BidRules.h"

void RegisterUncontestedRules(BidRules& rules);
