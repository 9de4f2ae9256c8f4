#pragma once
// The ten poker styles of the computer seats: how large they bet
// (BetSizeTable) and how they read the table, plan, bluff and value their
// hands (BettingTable). The values are constants per style.
#include <cstdint>

namespace poker {

constexpr int kStyleCount = 10;
constexpr int kWinChanceClasses = 32;

// Four amount kinds by three bet-size classes, kind after kind: entry
// (kind - 1) * 3 + (class - 1). The rest of 100 picks the maximum.
struct BetSizeTable {
    int16_t values[12] = {};
    int16_t Chance(int kind, int sizeClass) const { return values[(kind - 1) * 3 + (sizeClass - 1)]; }
};

// The 59 betting parameters in their stored order.
struct BettingTable {
    int16_t looseness = 0;
    int16_t uncontestedPrior = 0;
    int16_t suspicionThreshold = 0;
    int16_t priorWeight = 0;
    int16_t earlierRaiseWeight = 0;
    int16_t earlierCallWeight = 0;
    int16_t raiseWeight = 0;
    int16_t callWeight = 0;
    int16_t stoodPatWeight = 0;
    int16_t drewOneWeight = 0;
    int16_t drewTwoWeight = 0;
    int16_t drewThreeWeight = 0;
    int16_t keepCallingChance = 0;
    int16_t largeBetMargin = 0;
    int16_t mediumBetMargin = 0;
    int16_t smallBetMargin = 0;
    int16_t marginSpread = 0;
    int16_t callNoise = 0;
    int16_t largeBetChance = 0;
    int16_t mediumBetChance = 0;
    int16_t smallBetChance = 0;
    int16_t stepDownChance = 0;
    int16_t replanChance = 0;
    int16_t checkBluffBonus = 0;
    int16_t raiseBluffPenalty = 0;
    int16_t bluffiness = 0;
    int16_t winChance[kWinChanceClasses] = {};
    int16_t drawTwoChance = 0;
};

// The tables of style 1 to 10 (any other style leaves them as they are).
void FillBetSizeTable(int style, BetSizeTable* table);
void FillBettingTable(int style, BettingTable* table);

}  // namespace poker
