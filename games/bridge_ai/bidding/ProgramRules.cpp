// The program's rules: every uncontested and competitive rule set,
// registered once on first use.
#include "games/bridge_ai/bidding/BidRules.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

const BidRules& BidRules::Program() {
    static const BidRules rules = [] {
        BidRules r;
        RegisterUncontestedRules(r);
        RegisterCompetitiveRules(r);
        return r;
    }();
    return rules;
}
