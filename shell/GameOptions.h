#pragma once
// Option fields of game blocks that a game and its Rules page read the
// same way, and the range checks of the games' option readers: a field
// outside its values reads as its default.
#include <cstdint>
#include <initializer_list>

// value when it lies in low..high, else fallback.
inline int OptionInRange(int value, int low, int high, int fallback) {
    return value >= low && value <= high ? value : fallback;
}

// Whether value is one of choices.
inline bool IsOneOf(int value, std::initializer_list<int> choices) {
    for (int choice : choices)
        if (value == choice)
            return true;
    return false;
}

namespace gin {
// Byte 2 of the Gin Rummy block: 1 plays a number of games, any other value
// plays to a points target.
inline bool MatchTypeIsPoints(int matchType) { return static_cast<int8_t>(matchType) != 1; }
inline bool MatchIsPoints(const uint8_t* block) { return MatchTypeIsPoints(static_cast<int8_t>(block[2])); }
}  // namespace gin
