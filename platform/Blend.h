#pragma once
// Pixel blends and colour conversions of the 32-bit back buffer, and the
// inverse colour table that maps colours to palette indices.
//
// A back-buffer pixel holds blue in its lowest byte, then green, then red
// (0x00RRGGBB as a number); the fourth byte carries no colour and the blends
// leave it as it is. Weights run from 0 to 255.
#include <cstdint>

namespace blend_detail {
// The per-byte rules; products are signed and ">> 8" rounds toward minus infinity.
inline int AlphaByte(int d, int c, int w) { return d - (((d - c) * w) >> 8); }
inline int AddByte(int d, int c, int w) {
    int v = d + ((c * w) >> 8);
    return v > 255 ? 255 : v;
}
inline int MultiplyByte(int d, int c, int w) {
    int v = (d * (255 - (((255 - c) * w) >> 8))) >> 8;
    return v < 0 ? 0 : v;
}
// Applies a byte rule to blue, green and red; the fourth byte of d stays.
template <typename Rule>
inline uint32_t PerByte(uint32_t d, uint32_t c, Rule rule) {
    const int b = rule(static_cast<int>(d & 0xFF), static_cast<int>(c & 0xFF));
    const int g = rule(static_cast<int>((d >> 8) & 0xFF), static_cast<int>((c >> 8) & 0xFF));
    const int r = rule(static_cast<int>((d >> 16) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
    return (d & 0xFF000000u) | static_cast<uint32_t>(r & 0xFF) << 16 |
           static_cast<uint32_t>(g & 0xFF) << 8 | static_cast<uint32_t>(b & 0xFF);
}
}  // namespace blend_detail

// d - ((d - c) * w >> 8) per colour byte. At w = 255 the result can be one
// off the colour (d = 255, c = 0 gives 1).
inline uint32_t BlendAlpha(uint32_t d, uint32_t c, int w) {
    return blend_detail::PerByte(d, c, [w](int dk, int ck) { return blend_detail::AlphaByte(dk, ck, w); });
}

// Light: d + (c * w >> 8), saturating at 255.
inline uint32_t BlendAdd(uint32_t d, uint32_t c, int w) {
    return blend_detail::PerByte(d, c, [w](int dk, int ck) { return blend_detail::AddByte(dk, ck, w); });
}

// Shade: d * (255 - ((255 - c) * w >> 8)) >> 8.
inline uint32_t BlendMultiply(uint32_t d, uint32_t c, int w) {
    return blend_detail::PerByte(d, c, [w](int dk, int ck) { return blend_detail::MultiplyByte(dk, ck, w); });
}

// The colour shaded by the picture, then added to it.
inline uint32_t BlendMultiplyAdd(uint32_t d, uint32_t c, int w) {
    return blend_detail::PerByte(d, c, [w](int dk, int ck) {
        return blend_detail::AddByte(dk, blend_detail::MultiplyByte(ck, dk, w), w);
    });
}

// 0x..RRGGBB -> back-buffer pixel (the three low bytes).
inline uint32_t ToPixelFormat(uint32_t rgb) { return rgb & 0x00FFFFFFu; }

// Exchanges the lowest and the third byte; the fourth byte of the result is 0.
inline uint32_t SwapRedBlue(uint32_t v) {
    return ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

struct Rgba {
    uint8_t r, g, b, a;
};

// Bytes red, green, blue and 255 from a back-buffer pixel.
inline Rgba PixelToRgba(uint32_t pixel) {
    return Rgba{static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                static_cast<uint8_t>(pixel), 255};
}

// The process-wide table of 32 x 32 x 32 palette indices, indexed by
// (red >> 3) * 1024 + (green >> 3) * 32 + (blue >> 3).
constexpr int kInverseTableSize = 32 * 32 * 32;

// Builds the table from 256 triples red, green, blue: each cell gets the
// nearest palette entry (sum of squared differences) among the entries
// within 100 of the cell's colour in every component; the first of equally
// near entries wins; index 0 when none is that close.
void BuildInverseColourTable(const uint8_t palette[256][3]);

extern uint8_t InverseColourTable[kInverseTableSize];

inline uint8_t InverseColourLookup(int red, int green, int blue) {
    return InverseColourTable[((red >> 3) & 31) * 1024 + ((green >> 3) & 31) * 32 + ((blue >> 3) & 31)];
}
