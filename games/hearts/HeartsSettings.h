#pragma once
// The Hearts block of the player record (40 bytes of its 256, 32-bit
// little-endian): the rules options, the hand order and the statistics.
#include <cstdint>

#include "games/hearts/HeartsState.h"

namespace hearts {

enum BlockOffset : int {
    BLOCK_QUEEN_BREAKS = 0,
    BLOCK_HEARTS_FIRST = 4,
    BLOCK_ASCENDING = 8,
    BLOCK_PASS_ALTERNATES = 12,
    BLOCK_PASS_LEFT = 16,
    BLOCK_TWO_LEADS = 20,
    BLOCK_GAMES = 24,
    BLOCK_WINS = 28,
    BLOCK_LOWEST_WIN = 32,
    BLOCK_MOONS = 36,
};

int32_t BlockValue(const uint8_t* block, int offset);
void SetBlockValue(uint8_t* block, int offset, int32_t value);

// The five options (any nonzero value counts as set).
HeartsOptions ReadOptions(const uint8_t* block);
void WriteOptions(uint8_t* block, const HeartsOptions& options);
bool AscendingOrder(const uint8_t* block);

// A game ended: one more game; an outright win also counts and may lower
// the lowest winning score.
void CountGame(uint8_t* block, bool outrightWin, int total);
// A hand in which the player took all 26 points.
void CountMoon(uint8_t* block);

}  // namespace hearts
