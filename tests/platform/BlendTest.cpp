/*
 * Pins down the integer rounding of the pixel blends and the choices made when a palette is turned
 * into a colour lookup table. Many blend cases use grey pixels, so one expected number stands for
 * three colour bytes. The table is shared global state, so each table test builds it from its own
 * palette before looking anything up.
 */
#include "platform/Blend.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

uint32_t Grey(int v, uint32_t top = 0) {
    uint32_t b = static_cast<uint32_t>(v);
    return (top << 24) | (b << 16) | (b << 8) | b;
}

// Results follow d - ((d - c) * w >> 8). The shift rounds down, so the directions differ: 255
// towards 0 moves by 65025 >> 8 = 254 and stops at 1, while 0 towards 255 moves by -255 and
// arrives.
TEST(Blend, AlphaRoundsTowardMinusInfinity) {
    struct Case { int d, c, w, want; } cases[] = {
        {255, 0, 255, 1},     // one off the colour at full weight
        {0, 255, 255, 255},
        {10, 20, 128, 15},    // -1280 >> 8 = -5
        {10, 21, 128, 16},    // -1408 >> 8 = -6, not -5
        {100, 200, 0, 100},
        {77, 77, 200, 77},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(BlendAlpha(Grey(k.d), Grey(k.c), k.w), Grey(k.want))
            << k.d << " " << k.c << " " << k.w;
    }
}

TEST(Blend, EachByteSeparatelyAndTopByteKept) {
    // d = 0xAA 10 80 F0, c = 0x00 F0 00 10 at weight 128.
    uint32_t d = 0xAA1080F0u, c = 0x00F00010u;
    uint32_t r = BlendAlpha(d, c, 128);
    EXPECT_EQ(r >> 24, 0xAAu);
    // -224 * 128 >> 8 is -112, so red rises from 16 to 128 without a carry into the top byte.
    EXPECT_EQ((r >> 16) & 0xFF, static_cast<uint32_t>(0x10 - (((0x10 - 0xF0) * 128) >> 8)));
    EXPECT_EQ((r >> 8) & 0xFF, static_cast<uint32_t>(0x80 - ((0x80 * 128) >> 8)));
    EXPECT_EQ(r & 0xFF, static_cast<uint32_t>(0xF0 - (((0xF0 - 0x10) * 128) >> 8)));
    EXPECT_EQ(BlendAdd(0x7F000000u, 0x00FFFFFFu, 255) >> 24, 0x7Fu);
    EXPECT_EQ(BlendMultiply(0x7FFFFFFFu, 0, 255) >> 24, 0x7Fu);
    EXPECT_EQ(BlendMultiplyAdd(0x7F808080u, 0x00808080u, 255) >> 24, 0x7Fu);
}

TEST(Blend, AddSaturates) {
    // colour 200 on 100 at weight 255: 100 + 199 = 299, stored as 255
    EXPECT_EQ(BlendAdd(Grey(100), Grey(200), 255), Grey(255));
    EXPECT_EQ(BlendAdd(Grey(10), Grey(200), 128), Grey(110));
    EXPECT_EQ(BlendAdd(Grey(10), Grey(200), 0), Grey(10));
}

TEST(Blend, MultiplyAndMultiplyAdd) {
    // (255 - 100) * 255 >> 8 = 154; 200 * 101 >> 8 = 78
    EXPECT_EQ(BlendMultiply(Grey(200), Grey(100), 255), Grey(78));
    EXPECT_EQ(BlendMultiply(Grey(200), Grey(255), 255), Grey(199));
    // Weight 0 leaves a factor of 255, and 200 * 255 >> 8 = 199: even without weight the pixel
    // darkens by one.
    EXPECT_EQ(BlendMultiply(Grey(200), Grey(0), 0), Grey(199));
    EXPECT_EQ(BlendMultiply(Grey(255), Grey(0), 255), Grey(0));
    // colour 200 shaded by picture 100 gives 78, then 100 + (78 * 255 >> 8) = 177
    EXPECT_EQ(BlendMultiplyAdd(Grey(100), Grey(200), 255), Grey(177));
    EXPECT_EQ(BlendMultiplyAdd(Grey(250), Grey(250), 255), Grey(255));
}

TEST(Blend, Conversions) {
    EXPECT_EQ(ToPixelFormat(0xFF123456u), 0x00123456u);
    EXPECT_EQ(SwapRedBlue(0xFF123456u), 0x00563412u);
    EXPECT_EQ(SwapRedBlue(SwapRedBlue(0x00ABCDEFu)), 0x00ABCDEFu);
    Rgba c = PixelToRgba(0x77112233u);
    EXPECT_EQ(c.r, 0x11);
    EXPECT_EQ(c.g, 0x22);
    EXPECT_EQ(c.b, 0x33);
    EXPECT_EQ(c.a, 255);
}

TEST(InverseColourTable, NearestWithinTheBox) {
    uint8_t palette[256][3];
    std::memset(palette, 255, sizeof palette);
    palette[0][0] = palette[0][1] = palette[0][2] = 0;
    BuildInverseColourTable(palette);
    EXPECT_EQ(InverseColourTable[12 * 1024 + 12 * 32 + 12], 0);  // (96,96,96) near black
    EXPECT_EQ(InverseColourTable[20 * 1024 + 20 * 32 + 20], 1);  // (160,...) first of the whites
    // Index 16 stands for 16 * 8 = 128. Black is 128 away per channel and white 127, both too far,
    // so the cell keeps 0; black at 96 away was still reached.
    EXPECT_EQ(InverseColourTable[16 * 1024 + 16 * 32 + 16], 0);  // (128,...) out of both boxes
    EXPECT_EQ(InverseColourLookup(160, 167, 165), 1);
    EXPECT_EQ(InverseColourLookup(0, 0, 7), 0);
}

TEST(InverseColourTable, ExactMatchWinsAndFirstOfEqualsKept) {
    uint8_t palette[256][3] = {};
    // entry 5 exactly (64, 32, 8); entries 6 and 7 both one step away
    // from (200, 200, 200); everything else black.
    palette[5][0] = 64; palette[5][1] = 32; palette[5][2] = 8;
    palette[6][0] = 201; palette[6][1] = 200; palette[6][2] = 200;
    palette[7][0] = 200; palette[7][1] = 199; palette[7][2] = 200;
    // Repeats the colour of entry 5, so the lookup must keep the lower index.
    palette[8][0] = 64; palette[8][1] = 32; palette[8][2] = 8;
    BuildInverseColourTable(palette);
    EXPECT_EQ(InverseColourLookup(64, 32, 8), 5);
    EXPECT_EQ(InverseColourLookup(200, 200, 200), 6);
    EXPECT_EQ(InverseColourLookup(8, 8, 8), 0);
}

}  // namespace
