#pragma once
// Scripted dice, option blocks and decks laid out by hand for the Memory
// Match tests.
#include <cstring>
#include <deque>
#include <vector>

#include "games/memory/MemoryRules.h"

namespace memorytest {

// Draws come from the queue (each kept below its bound), then 0.
struct Dice {
    static std::deque<int>& Queue() {
        static std::deque<int> q;
        return q;
    }
    static int Below(int n) {
        if (n <= 0 || Queue().empty())
            return 0;
        int v = Queue().front();
        Queue().pop_front();
        return v < n ? v : n - 1;
    }
    static void Reset(std::vector<int> draws = {}) { Queue().assign(draws.begin(), draws.end()); }
};

// A draw of RandomBetween(1, 10) that gives wild cards (below 5) or not.
constexpr int kWild = 0;
constexpr int kNoWild = 9;

struct Block {
    uint8_t bytes[256] = {};
    Block(int grid, int difficulty, int peek = 0, int pairs = 0, int colour = 0) {
        memory::PutI32(bytes, memory::kPeekField, peek);
        memory::PutI32(bytes, memory::kGridField, grid);
        memory::PutI32(bytes, memory::kColourField, colour);
        memory::PutI32(bytes, memory::kDifficultyField, difficulty);
        memory::PutI32(bytes, memory::kPairsField, pairs);
    }
};

// The deck index of the first card on the board with this pair number
// (skipping one index), or -1.
inline int CardOf(const memory::MemoryRules& r, int pair, int skip = -1) {
    for (int i = 0; i < r.DeckCount(); ++i)
        if (r.Pair(i) == pair && r.OnBoard(i) && i != skip)
            return i;
    return -1;
}

// Two cards of different pairs, neither wild.
inline void TwoDifferent(const memory::MemoryRules& r, int* a, int* b) {
    *a = *b = -1;
    for (int i = 0; i < r.DeckCount() && *b < 0; ++i) {
        if (!r.OnBoard(i) || r.IsWild(i))
            continue;
        if (*a < 0)
            *a = i;
        else if (r.Pair(i) != r.Pair(*a))
            *b = i;
    }
}

// A turn of two cards settled as the table would settle it.
inline memory::Choice Turn(memory::MemoryRules& r, int a, int b) {
    memory::ChoiceResult first = r.Choose(a);
    if (first.what == memory::Choice::kLastCard) {
        r.RemoveChosen();
        r.ClearChosen();
        return first.what;
    }
    memory::ChoiceResult second = r.Choose(b);
    r.SettleTurn(second.what);
    return second.what;
}

// A pair found: two cards of the first ordinary pair on the board, else
// the two wild cards, else the lone wild card.
inline memory::Choice Match(memory::MemoryRules& r) {
    for (int i = 0; i < r.DeckCount(); ++i)
        if (r.OnBoard(i) && !r.IsWild(i))
            return Turn(r, i, CardOf(r, r.Pair(i), i));
    int wild = CardOf(r, memory::kWildPair);
    if (wild < 0)
        return memory::Choice::kIgnored;
    return Turn(r, wild, CardOf(r, memory::kWildPair, wild));
}

inline memory::Choice Miss(memory::MemoryRules& r) {
    int a, b;
    TwoDifferent(r, &a, &b);
    return Turn(r, a, b);
}

}  // namespace memorytest
