// The two corrections after the rating stages: with a part-score, a raise is
// brought down to the cheapest bid that still completes game; a slam of the
// opponents is doubled with the right high cards.
#include "games/bridge_ai/BridgePlayerAI.h"

namespace {

// Trick points of `level` tricks over six in a strain (1..5), undoubled.
int TrickValue(int strain, int level) {
    // The first notrump trick counts 40 and each further one 30, so 3NT gives 40 + 2 * 30 = 100.
    if (strain == 5)
        return 40 + (level - 1) * 30;
    return level * (strain >= 3 ? 30 : 20);
}

}  // namespace

// Works only when exactly one call is rated 3, the current choice; a tie leaves the ratings alone.
// The choice must also raise the strain of the standing contract.
void BridgeSAYCPlayerAI::AdjustForPartScore(BiddingContext& c) {
    if (c.ourPartScore == 0)
        return;
    int chosen = -1;
    for (int i = 0; i < kCallCount; ++i) {
        if (c.ratings[i] != 3)
            continue;
        if (chosen >= 0)
            return;
        chosen = i;
    }
    if (!IsBidIndex(chosen))
        return;
    const BridgeContract contract = c.auction.Contract();
    if (contract.IsNone())
        return;
    const int multiplier = contract.Doubling() == BridgeDoubling::Redoubled ? 4
                           : contract.Doubling() == BridgeDoubling::Doubled ? 2 : 1;
    const int strain = contract.Bid().Strain().Number();
    const int have = contract.Bid().Level().Number();
    if (StrainOfIndex(chosen) != strain)
        return;
    const int bid = LevelOfIndex(chosen);
    // Bids beyond the game level (3NT, four of a major, five of a minor) are left as they are.
    if (bid > (strain == 5 ? 3 : strain >= 3 ? 4 : 5))
        return;
    const int doubled = strain == 5 ? multiplier * 40 + (have - 1) * multiplier * 30
                                    : have * multiplier * (strain >= 3 ? 30 : 20);
    // The standing contract already completes game, doubling included: 40 with 2H is 40 + 60 =
    // 100, so pass takes over the top rating.
    if (c.ourPartScore + doubled >= 100) {
        c.ratings[chosen] = 2;
        c.ratings[kPass] = 3;
        return;
    }
    const int value = c.ourPartScore + TrickValue(strain, have);
    const int step = strain >= 3 ? 30 : 20;
    int k = bid - have;
    if (value + k * step < 100)
        return;
    int index = chosen;
    // Steps down while one level less still reaches 100. With a part-score of 60, a contract of 1H
    // and a choice of 3H, value is 90 and k is 2: 150 >= 130 moves the choice to 2H, then 120 <
    // 130 stops. As value is below 100 here, k never drops below 1 and the bid stays above the
    // contract.
    while (value + k * step >= 100 + step) {
        c.ratings[index] = 2;
        --k;
        index = BidIndex(have + k, strain);
        c.ratings[index] = 3;
    }
}

void BridgeSAYCPlayerAI::DoubleOpponentsSlam(BiddingContext& c) {
    if (c.ratings[kDouble] == kIllegal || c.ratings[kPass] != 3)
        return;
    const BridgeBid bid = c.auction.Contract().Bid();
    const int level = bid.Level().Number();
    const int strain = bid.Strain().Number();
    bool doubleIt = false;
    // Against notrump the aces count, one against seven and two against six; against a suit slam
    // only the high cards held in the trump suit do.
    if (strain == 5)
        doubleIt = (level == 7 && c.aces >= 1) || (level == 6 && c.aces >= 2);
    else if (level == 7 || level == 6)
        doubleIt = c.suitHcp[SuitIndexOf(bid.Strain().Suit())] >= (level == 7 ? 4 : 7);
    if (!doubleIt)
        return;
    c.ratings[kPass] = 2;
    c.ratings[kDouble] = 3;
}
