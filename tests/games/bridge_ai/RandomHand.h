#pragma once
// Random hands for the runs of the bidding rules over many hands.
#include <algorithm>
#include <random>
#include <vector>

#include "games/bridge/BridgeHand.h"
#include "games/bridge_ai/BridgeCallIndex.h"

namespace bridge_ai_test {

inline int PointsOf(int card) { return std::max(0, card % 13 - 8); }  // jack 9 .. ace 12

// A hand of thirteen of the 52 cards (suit = card / 13, rank = card % 13, two
// 0 .. ace 12): half of them dealt at random, half of a random shape (so
// that long suits and voids come often), then steered within each suit
// towards a random strength.
inline BridgeHand RandomHand(std::mt19937& rng) {
    bool held[52] = {};
    if (rng() % 2 == 0) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[size_t(i)] = i;
        std::shuffle(deck.begin(), deck.end(), rng);
        for (int i = 0; i < 13; ++i)
            held[deck[size_t(i)]] = true;
    } else {
        int lengths[4];
        do {
            int left = 13;
            for (int i = 0; i < 3; ++i) {
                lengths[i] = int(rng() % uint32_t(std::min(left, 10) + 1));
                left -= lengths[i];
            }
            lengths[3] = left;
        } while (lengths[3] > 10);
        std::shuffle(lengths, lengths + 4, rng);
        for (int suit = 0; suit < 4; ++suit) {
            int ranks[13];
            for (int r = 0; r < 13; ++r)
                ranks[r] = r;
            std::shuffle(ranks, ranks + 13, rng);
            for (int k = 0; k < lengths[suit]; ++k)
                held[suit * 13 + ranks[k]] = true;
        }
    }
    const int target = int(rng() % 38);
    int hcp = 0;
    for (int c = 0; c < 52; ++c)
        hcp += held[c] ? PointsOf(c) : 0;
    for (int n = 0; n < 400 && hcp != target; ++n) {
        const int in = int(rng() % 52), out = (in / 13) * 13 + int(rng() % 13);
        if (!held[in] || held[out])
            continue;
        const int change = PointsOf(out) - PointsOf(in);
        if ((hcp < target && change > 0 && hcp + change <= target + 1) || (hcp > target && change < 0)) {
            held[in] = false;
            held[out] = true;
            hcp += change;
        }
    }
    BridgeHand h;
    for (int card = 0; card < 52; ++card)
        if (held[card])
            h.AddCard(BridgeCard(BridgeRank(uint8_t(card % 13 + 1)), SuitAtIndex(card / 13)));
    return h;
}

}  // namespace bridge_ai_test
