#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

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
}
