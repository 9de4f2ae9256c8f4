#pragma once
// The statistics lines of every game, formatted from the game's 256-byte
// block of a player record.
#include <cstdint>

constexpr int kStatsLines = 10;
constexpr int kStatsLineSize = 128;   // at most 127 characters and the terminator

// "%d", "%d,%.3d" or "%d,%.3d,%.3d" by size, with a leading '$' for money.
// The value must not be negative.
void FormatGroupedNumber(int64_t value, bool money, char* out, int size);

// Fills the ten lines of a game's statistics tab (lines it does not use are
// empty). The solitaire lines describe the solitaire kind given (100..129).
void FormatGameStatistics(int game, const uint8_t* block, int solitaireKind, char lines[kStatsLines][kStatsLineSize]);
