/*
 * Produces the program's random numbers. Seed fills a table of 250 words from Lcg, Next steps
 * through that table, and Below narrows its words to a range. The free functions draw from one
 * shared generator, so each call shifts the sequence for later callers.
 */
#include "platform/Random.h"

#include "platform/AppServices.h"

void Random::Seed(int32_t seed) {
    seed_ = seed;
    state_ = static_cast<uint32_t>(seed);
    position_ = 0;
    for (uint32_t& word : table_) {
        uint32_t a = Lcg();
        uint32_t b = Lcg();
        word = a ^ (b << 8);
    }
    // Forces a staircase of leading bits into words 3, 8, ... 158, which makes these 32 words
    // linearly independent. With seed 0 Lcg yields only zeros, and these bits alone keep the table
    // from being all zero.
    uint32_t mask = 0xFFFFFFFFu, bit = 0x80000000u;
    for (int k = 0; k < 32; ++k) {
        uint32_t& word = table_[5 * k + 3];
        word = (word & mask) | bit;
        mask >>= 1;
        bit >>= 1;
    }
}

// Computes state * 16807 mod 2^31 - 1 by splitting the state, so that the full product isn't
// needed; a negative difference is brought back by adding the modulus.
uint32_t Random::Lcg() {
    uint32_t q = state_ / 127773u;
    uint32_t r = state_ % 127773u;
    int32_t x = static_cast<int32_t>(16807 * static_cast<int64_t>(r) - 2836 * static_cast<int64_t>(q));
    state_ = x >= 0 ? static_cast<uint32_t>(x) : static_cast<uint32_t>(x + 0x7FFFFFFF);
    return state_;
}

uint32_t Random::Next() {
    int i = position_;
    // The partner lies 103 places ahead in the ring of 250: 0 pairs with 103, 147 with 0.
    int j = i >= 147 ? i - 147 : i + 103;
    uint32_t v = table_[i] ^ table_[j];
    table_[i] = v;
    position_ = i >= 249 ? 0 : i + 1;
    return v;
}

uint32_t Random::Below(uint32_t n) {
    if (n == 0)
        return 0;
    // For n = 6 the mask grows 1, 3, 7, and draws of 6 and 7 are thrown away, so no value is
    // favoured. The number of Next calls therefore varies.
    uint32_t mask = 1;
    while (n > mask)
        mask = mask * 2 + 1;
    uint32_t r;
    do {
        r = Next() & mask;
    } while (r >= n);
    return r;
}

namespace {
bool g_seedOverride = false;
int32_t g_seed = 0;
}  // namespace

void SetSeedOverride(bool on, int32_t seed) {
    g_seedOverride = on;
    g_seed = seed;
}

bool SeedOverride(int32_t* seed) {
    if (g_seedOverride && seed)
        *seed = g_seed;
    return g_seedOverride;
}

Random* ApplicationRandom() {
    if (Random* r = AppRandom())
        return r;
    static Random fallback;
    return &fallback;
}

int RandomBelow(int n) {
    if (n <= 0)
        return 0;
    return static_cast<int>(ApplicationRandom()->Below(static_cast<uint32_t>(n)));
}

int RandomBetween(int low, int high) { return low + RandomBelow(high - low + 1); }
