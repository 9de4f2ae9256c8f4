/*
 * Checks the default colours, gamma correction and loading of palettes. Colours are held as blue,
 * green, red, so index 2 is red. The process gamma and the screen depth are globals which a test
 * sets before it makes or realizes a palette.
 */
#include "platform/Palette.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/System.h"
#include "platform/Blend.h"

// An index has three bits of red, three of green and two of blue. 7 is 000 001 11: green 255 / 7 =
// 36 and blue full. 96 is 011 000 00: red 3 * 255 / 7 = 109.
TEST(Palette, ColourCube) {
    Palette p;
    const auto& c = p.Current();
    EXPECT_EQ((std::vector<int>{c[0][2], c[0][1], c[0][0]}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ((std::vector<int>{c[255][2], c[255][1], c[255][0]}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ((std::vector<int>{c[7][2], c[7][1], c[7][0]}), (std::vector<int>{0, 36, 255}));
    EXPECT_EQ(c[32 * 3][2], 109);
    EXPECT_TRUE(p.InverseCurrent());
}

TEST(Palette, GammaOfOneKeepsColours) {
    ProcessGamma = 1.0;
    Palette p;
    uint8_t bytes[3] = {0, 128, 255};
    p.GammaCorrect(bytes);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 128);
    EXPECT_EQ(bytes[2], 255);
}

TEST(Palette, EachPaletteCorrectsWithItsOwnGamma) {
    ProcessGamma = 2.0;
    Palette two;
    ProcessGamma = 1.0;
    Palette one;
    // The second round shows that using one palette doesn't disturb the gamma the other took when
    // it was made.
    for (int round = 0; round < 2; ++round) {
        uint8_t a[3] = {64, 0, 255};   // (64/256)^(1/2) * 256 = 128
        two.GammaCorrect(a);
        EXPECT_EQ((std::vector<int>{a[0], a[1], a[2]}), (std::vector<int>{128, 0, 255})) << round;
        uint8_t b[3] = {64, 0, 255};
        one.GammaCorrect(b);
        EXPECT_EQ((std::vector<int>{b[0], b[1], b[2]}), (std::vector<int>{64, 0, 255})) << round;
    }
}

TEST(Palette, LoadsResourceBytesAndRebuildsOnlyAtEightBits) {
    // 24 bytes come before the 256 entries of four bytes each.
    std::vector<uint8_t> pal(24 + 1024, 0);
    for (int i = 0; i < 256; ++i) {
        pal[24 + i * 4] = static_cast<uint8_t>(i);        // red
        pal[24 + i * 4 + 1] = 0;                          // green
        pal[24 + i * 4 + 2] = static_cast<uint8_t>(255 - i);   // blue
    }
    uint8_t saved = ScreenBitsPerPixel;
    ScreenBitsPerPixel = 16;
    Palette p;
    EXPECT_FALSE(p.LoadFromData(pal.data(), pal.size() - 1));
    ASSERT_TRUE(p.LoadFromData(pal.data(), pal.size()));
    EXPECT_EQ(p.Current()[10][2], 10);    // red
    EXPECT_EQ(p.Current()[10][0], 245);   // blue
    EXPECT_FALSE(p.InverseCurrent());     // a 16-bit screen leaves the table alone
    ASSERT_TRUE(p.LoadFromData(pal.data(), pal.size()));   // the same colours again
    EXPECT_EQ(p.Current()[10][2], 10);

    ScreenBitsPerPixel = 8;
    p.Realize();
    EXPECT_TRUE(p.InverseCurrent());
    // Entries 203 and 204 are equally near, 9 + 16 = 25 against 16 + 9, and the lower index wins.
    EXPECT_EQ(InverseColourLookup(200, 0, 48), 203);   // nearest of (i, 0, 255 - i)
    EXPECT_EQ(BlitHeaderColours[200][2], 200);
    ScreenBitsPerPixel = saved;
}
