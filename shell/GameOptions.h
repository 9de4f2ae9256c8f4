#pragma once
// Option fields of game blocks that a game and its Rules page read the
// same way.
#include <cstdint>

namespace gin {
// Byte 2 of the Gin Rummy block: 1 plays a number of games, any other value
// plays to a points target.
inline bool MatchTypeIsPoints(int matchType) { return static_cast<int8_t>(matchType) != 1; }
inline bool MatchIsPoints(const uint8_t* block) { return MatchTypeIsPoints(static_cast<int8_t>(block[2])); }
}  // namespace gin
