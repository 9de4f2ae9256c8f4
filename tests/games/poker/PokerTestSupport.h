#pragma once
// Cards by name and a scripted random source for the poker tests.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "games/poker/PokerHand.h"

namespace pokertest {

// "AS" "TD" "2C": rank 2-9 T J Q K A, suit C D H S.
inline uint8_t Code(const std::string& name) {
    static const std::string ranks = "23456789TJQKA", suits = "CDHS";
    auto r = ranks.find(name[0]);
    auto s = suits.find(name[1]);
    return static_cast<uint8_t>((s + 1) * 0x10 + r);
}

// A set from space-separated names.
inline PokerHand Hand(const std::string& names) {
    PokerHand h;
    size_t i = 0;
    while (i < names.size()) {
        while (i < names.size() && names[i] == ' ')
            ++i;
        if (i + 1 < names.size()) {
            h.AddCode(Code(names.substr(i, 2)));
            i += 2;
        } else {
            break;
        }
    }
    return h;
}

// Draws come from the queue (each kept below its bound), then 0; every
// bound asked for is noted.
struct Dice {
    static std::deque<int>& Queue() {
        static std::deque<int> q;
        return q;
    }
    static std::vector<int>& Bounds() {
        static std::vector<int> b;
        return b;
    }
    static int Below(int n) {
        if (n <= 0)
            return 0;
        Bounds().push_back(n);
        if (Queue().empty())
            return 0;
        int v = Queue().front();
        Queue().pop_front();
        return v < n ? v : n - 1;
    }
    static void Reset(std::vector<int> draws = {}) {
        Queue().assign(draws.begin(), draws.end());
        Bounds().clear();
    }
};

}  // namespace pokertest
