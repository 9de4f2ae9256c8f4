#pragma once
// The random numbers of bridge deals.
#include <cstdint>

// The one generator of the bridge game: deals, the re-dealing of hidden
// hands, the computer player's sampling and jitter and the random first
// dealer all draw from it. State 1 at start; each draw is
// state = state * 214013 + 2531011 (mod 2^32), result (state >> 16) & 0x7FFF.
class DealRandom {
public:
    static void Seed(uint32_t seed) { state_ = seed; }
    static int Next() {
        state_ = state_ * 214013u + 2531011u;
        return int(state_ >> 16 & 0x7FFF);
    }
    static uint32_t State() { return state_; }

private:
    static inline uint32_t state_ = 1;
};
