#pragma once
#include <cstdint>

#include "platform/Object.h"

// R250 shift-register generator, its table filled by a minimal-standard
// congruential generator.
class Random : public Object {
public:
    Random() { Seed(0); }
    void Seed(int32_t seed);
    uint32_t Next();
    // 0 to n - 1 by masking and rejection; n at least 1.
    uint32_t Below(uint32_t n);
    int32_t GetSeed() const { return seed_; }

private:
    uint32_t Lcg();

    int32_t seed_ = 0;
    uint32_t table_[250];
    int position_ = 0;
    uint32_t state_ = 0;
};

// 0 to n - 1 from the application's generator; 0 for n <= 0 (the generator
// is not touched).
int RandomBelow(int n);
int RandomBetween(int low, int high);
// The application's generator (a generator of its own before the
// application exists).
Random* ApplicationRandom();

// A seed that replaces the clock for every generator seeded at start-up
// (the application's and the decks'); the harness sets it.
void SetSeedOverride(bool on, int32_t seed);
bool SeedOverride(int32_t* seed);
