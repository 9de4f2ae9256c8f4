#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

void RegisterUncontestedRules(BidRules& rules) {
    // One line per file of rules, for example RegisterOneClubResponses(rules).
    (void)rules;
}
