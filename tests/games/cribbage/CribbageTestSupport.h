#pragma once
// Cards by name ("5H", "10S", "JD"), hands and piles set directly, and a
// state in the pegging for the counting, rules, computer-player and block
// tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "games/cribbage/CribbageState.h"
#include "platform/Random.h"

namespace crib_test {

using namespace crib;

inline uint8_t C(const char* name) {
    uint8_t code = ParseCard(name);
    EXPECT_NE(code, kNone) << name;
    return code;
}

inline std::vector<uint8_t> Cards(std::initializer_list<const char*> names) {
    std::vector<uint8_t> v;
    for (const char* n : names)
        v.push_back(C(n));
    return v;
}

// A deck in which the named cards lie at the given positions, the others
// filling the rest in built order.
inline void PlaceCards(CribState& s, const std::vector<std::pair<int, uint8_t>>& at) {
    uint8_t built[kDeckSize];
    BuiltDeck(built);
    bool used[kDeckSize] = {};
    bool taken[64] = {};
    for (auto& [pos, code] : at) {
        s.deck[pos] = code;
        used[pos] = true;
        taken[CardSuit(code) * 16 + CardRank(code)] = true;
    }
    int k = 0;
    for (int p = 0; p < kDeckSize; ++p) {
        if (used[p])
            continue;
        while (taken[CardSuit(built[k]) * 16 + CardRank(built[k])])
            ++k;
        s.deck[p] = built[k++];
    }
}

// A state after the discards and the cut: seat 0's four cards at positions
// 51, 49, 47, 45, seat 1's at 50, 48, 46, 44, the crib 40..43, the starter
// at 39; seat 1 deals, seat 0 leads.
inline CribState Pegging(std::initializer_list<const char*> seat0, std::initializer_list<const char*> seat1,
                         const char* starter, std::initializer_list<const char*> cribCards = {}) {
    CribState s;
    std::vector<std::pair<int, uint8_t>> at;
    int i = 0;
    for (const char* n : seat0)
        at.push_back({51 - 2 * i++, C(n)});
    i = 0;
    for (const char* n : seat1)
        at.push_back({50 - 2 * i++, C(n)});
    i = 0;
    for (const char* n : cribCards)
        at.push_back({40 + i++, C(n)});
    at.push_back({39, C(starter)});
    PlaceCards(s, at);
    s.handsDealt = 1;
    s.restoring = 1;
    for (int k = 0; k < 4; ++k) {
        s.seats[0].hand[k] = static_cast<uint8_t>(51 - 2 * k);
        s.seats[1].hand[k] = static_cast<uint8_t>(50 - 2 * k);
        s.crib[k] = static_cast<uint8_t>(40 + k);
    }
    s.restoring = 0;
    s.seats[0].count = s.seats[1].count = 4;
    s.cribCount = 4;
    s.seats[1].dealer = 1;
    s.seats[0].dealer = 0;
    s.seats[0].cribDone = s.seats[1].cribDone = 1;
    s.starter = 39;
    s.deckTop = 38;
    s.dealComplete = 1;
    s.current = 0;
    s.preGame = 0;
    return s;
}

// A new hand dealt from a deck shuffled by the generator (or as built):
// seat 0 deals, six cards each.
inline CribState Dealt(Random* deck = nullptr) {
    CribState s;
    s.NewHand();
    s.ChooseDealer(0);
    uint8_t codes[kDeckSize];
    BuiltDeck(codes);
    if (deck)
        ShuffleCodes(codes, *deck);
    s.ApplyDeal(codes);
    while (s.DealNext() >= 0) {
    }
    return s;
}

// The hand index of the named card in the seat's hand.
inline int IndexOf(const CribState& s, int seat, const char* name) {
    uint8_t code = C(name);
    for (int i = 0; i < s.seats[seat].count; ++i)
        if (s.HandCode(seat, i) == code)
            return i;
    ADD_FAILURE() << name << " not in seat " << seat;
    return -1;
}

}  // namespace crib_test
