#pragma once
// Random hands for the runs of the bidding rules over many hands.
#include <algorithm>
#include <random>
#include <vector>

#include "games/bridge/BridgeHand.h"
#include "games/bridge_ai/BridgeCallIndex.h"

namespace bridge_ai_test {

inline int HcpOf(const std::vector<int>& cards) {
    int hcp = 0;
    for (const int card : cards)
        hcp += std::max(0, card % 13 - 8);  // jack 9 .. ace 12
    return hcp;
}

// A hand of thirteen of the 52 cards (suit = card / 13, rank = card % 13, two
// 0 .. ace 12), steered towards a random strength and sometimes a long suit.
inline BridgeHand RandomHand(std::mt19937& rng) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[size_t(i)] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    std::vector<int> hand(deck.begin(), deck.begin() + 13), rest(deck.begin() + 13, deck.end());
    auto swapIn = [&](auto wanted, auto leaving) {
        std::shuffle(rest.begin(), rest.end(), rng);
        std::shuffle(hand.begin(), hand.end(), rng);
        auto in = std::find_if(rest.begin(), rest.end(), wanted);
        auto out = std::find_if(hand.begin(), hand.end(), leaving);
        if (in == rest.end() || out == hand.end())
            return false;
        std::swap(*in, *out);
        return true;
    };
    if (rng() % 3 == 0) {
        const int suit = int(rng() % 4), length = 5 + int(rng() % 5);
        for (int n = 0; n < 13 && int(std::count_if(hand.begin(), hand.end(), [&](int c) { return c / 13 == suit; })) < length; ++n)
            swapIn([&](int c) { return c / 13 == suit; }, [&](int c) { return c / 13 != suit; });
    }
    const int target = int(rng() % 38);
    for (int n = 0; n < 60 && HcpOf(hand) < target; ++n)
        if (!swapIn([](int c) { return c % 13 >= 9; }, [](int c) { return c % 13 < 9; }))
            break;
    for (int n = 0; n < 60 && HcpOf(hand) > target; ++n)
        if (!swapIn([](int c) { return c % 13 < 9; }, [](int c) { return c % 13 >= 9; }))
            break;
    BridgeHand h;
    for (const int card : hand)
        h.AddCard(BridgeCard(BridgeRank(uint8_t(card % 13 + 1)), SuitAtIndex(card / 13)));
    return h;
}

}  // namespace bridge_ai_test
