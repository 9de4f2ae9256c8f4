#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

void RegisterCompetitiveRules(BidRules& rules) {
    // One line per file of tables and rules, for example
    // RegisterTakeoutDoubleAdvances(rules).
    (void)rules;
}
