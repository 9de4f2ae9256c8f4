#pragma once
// The bridge block of the player record (game 10) and its option readers.
#include <cstdint>

#include "shell/GameOptions.h"
#include "shell/UserRecord.h"

// Offsets of the bridge block of the player record.
namespace bridge_block {
constexpr int kRankOrder = 0;       // 32-bit; 0 lays the hand list out first to last
constexpr int kDummyOption = 4;     // 16-bit: 0 never dummy, 1 can be dummy, 2 double dummy
constexpr int kRubbersWon = 8;      // 32-bit
constexpr int kRubbersLost = 12;    // 32-bit
constexpr int kNetPoints = 16;      // 32-bit
constexpr int kGameOption = 20;     // 32-bit: 0 rubber bridge, 1 four-deal bridge

// 0 "Never dummy", 1 "Can be dummy", 2 "Double dummy"; 0 for any other value.
inline int DummyOption(const uint8_t* block) { return ReadOption(block, bridge_option::kDummy); }
// 1 "Four-deal bridge", else 0 "Rubber bridge".
inline int GameOption(const uint8_t* block) { return ReadOption(block, bridge_option::kGameOption); }
}  // namespace bridge_block
