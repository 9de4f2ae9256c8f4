#pragma once
// Fonts the room tests hand to the resource manager.
#include <cstddef>
#include <cstdint>
#include <vector>

// A font of one glyph width for every character (its sheet, the glyphs'
// width): a text's drawn width is its length times the width.
inline std::vector<uint8_t> EvenFont(int sheet, int width) {
    std::vector<uint8_t> f(12 + 256 * 8, 0);
    auto put = [&](size_t at, int v) {
        f[at] = static_cast<uint8_t>(v & 255);
        f[at + 1] = static_cast<uint8_t>((v >> 8) & 255);
    };
    put(0, sheet);
    put(8, 12);
    put(10, 256);
    for (int c = 0; c < 256; ++c) {
        put(12 + static_cast<size_t>(c) * 8 + 4, 9);
        put(12 + static_cast<size_t>(c) * 8 + 6, width - 1);
    }
    return f;
}
