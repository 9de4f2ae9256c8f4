/*
 * Tests the TEX writer by building pictures in memory, encoding them with BuildTex or
 * BuildTexSingle, and reading the bytes back through TSprite. The decoded result is checked by
 * asking for single pixels, by drawing onto a background, and by walking the raw rows to see which
 * run kinds were chosen. The last test leaves the writer aside and checks the colour table
 * reduction and the nearest-colour search. The tests share no state, as each builds its own
 * picture and bytes.
 */
#include "resources/writers/TexWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "resources/Sprite.h"

using namespace reswrite;

namespace {

// The callback is a plain function pointer, so a lambda passed here can't capture anything. With a
// width or height of 0 it is never called and rgba stays empty.
TexCel MakeCel(int w, int h, uint32_t (*colour)(int x, int y)) {
    TexCel c;
    c.width = w;
    c.height = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t v = colour(x, y);   // 0xAABBGGRR
            // Low byte first gives the order R, G, B, A in memory: 0xFF112233 is stored as 33 22
            // 11 FF, so red is 0x33.
            c.rgba.push_back(static_cast<uint8_t>(v));
            c.rgba.push_back(static_cast<uint8_t>(v >> 8));
            c.rgba.push_back(static_cast<uint8_t>(v >> 16));
            c.rgba.push_back(static_cast<uint8_t>(v >> 24));
        }
    }
    return c;
}

// A few colours, with transparent, translucent and repeated stretches.
uint32_t Mixed(int x, int y) {
    if (x < 3)
        return 0;
    if (x < 20)
        return 0xFF0000FFu;   // red, repeated
    if (x < 26)
        return 0x80000000u | static_cast<uint32_t>(y * 10) << 8 | 0x40;
    // Blue changes with every x, so this stretch has no repeats, unlike the red one before it.
    if (x < 40)
        return 0xFF000000u | static_cast<uint32_t>((x * 5) & 255) << 16 | static_cast<uint32_t>(y) << 8;
    return x < 44 ? 0u : 0xFF00FF00u;
}

// Many colours: more than a table holds.
uint32_t Gradient(int x, int y) {
    // With x and y up to 63 no channel passes 252, so nothing spills into its neighbour, and a 64
    // by 64 cel gets 4,096 different colours.
    return 0xFF000000u | static_cast<uint32_t>(x * 4) << 16 | static_cast<uint32_t>(y * 4) << 8 |
           static_cast<uint32_t>((x + y) * 2);
}

std::set<int> KindsUsed(const TSprite& s) {
    std::set<int> kinds;
    for (int l = 0; l < s.LoopCount(); ++l) {
        for (int c = 0; c < s.CelCount(l); ++c) {
            for (int y = 0; y < s.CelHeight(l, c); ++y) {
                const uint8_t *p, *end;
                s.Row(l, c, y, &p, &end);
                // A run head takes three bytes, so fewer than that left means the row is done. A
                // count of 0 ends it too.
                while (end - p >= 3) {
                    // The count is stored low byte first: 44 and 1 give 44 + 256 = 300.
                    const int n = p[1] | p[2] << 8;
                    if (n == 0)
                        break;
                    kinds.insert(p[0]);
                    // The data length depends on both kind and count. A wrong step here would make
                    // the next head be read from the middle of pixel data.
                    p += 3 + TexRunDataBytes(p[0], n);
                }
            }
        }
    }
    return kinds;
}

// Draws the cel over a background and returns the pixels, top row first.
std::vector<uint32_t> Render(const TSprite& s, int loop, int cel, uint32_t background) {
    const int w = s.CelWidth(loop, cel), h = s.CelHeight(loop, cel);
    std::vector<uint32_t> px;
    PixelBuffer buffer;
    // An empty cel still gets a 1 by 1 buffer, but the loops below then add no pixels. An empty
    // result also stands for a failed Init.
    if (!buffer.Init(w > 0 ? w : 1, h > 0 ? h : 1))
        return px;
    // The background is given like the returned pixels, with red in bits 16 to 23, hence the swap
    // for the fill.
    buffer.FillRect(0, 0, w - 1, h - 1, 0xFF000000u | SwapRedBlue(background), kModeAlpha);
    s.Draw(loop, cel, &buffer, Rect{0, 0, w, h}, Rect{0, 0, w, h});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back(buffer.GetPixel(x, y));
    return px;
}

// Returns 0x00RRGGBB without alpha, the form Render's pixels are compared in.
uint32_t Pixel(const TexCel& c, int x, int y) {
    const uint8_t* p = &c.rgba[(static_cast<size_t>(y) * c.width + x) * 4];
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

TEST(TexWriter, RoundTripThroughTheReader) {
    std::vector<TexLoop> loops(2);
    loops[0].cels.push_back(MakeCel(50, 6, Mixed));
    loops[0].cels.back().originX = -7;
    loops[0].cels.back().originY = 12;
    loops[1].cels.push_back(MakeCel(5, 2, [](int, int) { return 0xFF112233u; }));
    // An empty cel must keep its place in the loop, so the count below stays 2 and its width reads
    // as 0.
    loops[1].cels.push_back(MakeCel(0, 0, Mixed));
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(BuildTex(loops, TexOptions{}, &bytes, &error)) << error;

    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(s.LoopCount(), 2);
    EXPECT_EQ(s.CelCount(1), 2);
    EXPECT_EQ(s.CelWidth(0, 0), 50);
    EXPECT_EQ(s.CelOffsetX(0, 0), -7);
    EXPECT_EQ(s.CelOffsetY(0, 0), 12);
    EXPECT_EQ(s.CelWidth(1, 1), 0);

    const TexCel& cel = loops[0].cels[0];
    for (int y = 0; y < cel.height; ++y) {
        for (int x = 0; x < cel.width; ++x) {
            Rgba c;
            int kind;
            s.GetPixel(0, 0, x, y, &c, &kind);
            const uint8_t* want = &cel.rgba[(static_cast<size_t>(y) * cel.width + x) * 4];
            EXPECT_EQ(c.a, want[3]) << x << "," << y;
            // The colour under a fully transparent pixel isn't compared, only its alpha.
            if (want[3] != 0) {
                EXPECT_EQ(c.r, want[0]) << x << "," << y;
                EXPECT_EQ(c.g, want[1]) << x << "," << y;
                EXPECT_EQ(c.b, want[2]) << x << "," << y;
            }
            EXPECT_EQ(s.IsOpaqueAt(0, 0, x, y), want[3] == 255) << x << "," << y;
        }
    }
    // Repeats are written as kind 8, translucent pixels as kind 4.
    std::set<int> kinds = KindsUsed(s);
    EXPECT_TRUE(kinds.count(8));
    EXPECT_TRUE(kinds.count(4));
    EXPECT_TRUE(kinds.count(1));
    // The source 0xFF112233 has red in its low byte, while a drawn pixel has blue there, so the
    // digits come back reversed.
    EXPECT_EQ(Render(s, 1, 0, 0)[3], 0x00332211u);
}

TEST(TexWriter, ManyColoursUseColourRunsWhenAllowed) {
    TexCel cel = MakeCel(64, 64, Gradient);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(BuildTexSingle(cel, TexOptions{}, &bytes));
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    std::vector<uint32_t> px = Render(s, 0, 0, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(px[static_cast<size_t>(y) * 64 + x], Pixel(cel, x, y)) << x << "," << y;
    // The exact match above needs colours stored outside the 256-entry table, and kind 130 has to
    // appear for that.
    EXPECT_TRUE(KindsUsed(s).count(130));
}

TEST(TexWriter, ClickablePicturesKeepToTheHitKinds) {
    TexCel cel = MakeCel(64, 64, Gradient);
    for (int i = 0; i < 64; ++i)   // a translucent diagonal and a hole
        cel.rgba[(static_cast<size_t>(i) * 64 + i) * 4 + 3] = 100;
    // Byte 3 is the alpha of pixel (0, 0), which the loop has just set to 100, so the hole has to
    // be made after the diagonal.
    cel.rgba[3] = 0;
    TexOptions opt;
    opt.allowedKinds = kClickableKinds;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(BuildTexSingle(cel, opt, &bytes));
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    for (int k : KindsUsed(s))
        EXPECT_TRUE(k == 1 || k == 2 || k == 4 || k == 8) << k;
    std::vector<uint32_t> px = Render(s, 0, 0, 0);
    double error = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int a = cel.rgba[(static_cast<size_t>(y) * 64 + x) * 4 + 3];
            EXPECT_EQ(s.IsOpaqueAt(0, 0, x, y), a == 255);
            if (a == 255) {
                const uint32_t got = px[static_cast<size_t>(y) * 64 + x], want = Pixel(cel, x, y);
                // Shifts 0, 8 and 16 pick blue, green and red in turn, adding up squared
                // differences.
                for (int sh = 0; sh <= 16; sh += 8) {
                    const int d = static_cast<int>((got >> sh) & 255) - static_cast<int>((want >> sh) & 255);
                    error += d * d;
                }
            }
        }
    }
    // 4,096 colours in 256 entries: close, not exact.
    EXPECT_LT(error / (64 * 64 * 3), 25.0);
}

TEST(TexWriter, BlendCelsAndRestrictions) {
    TexCel light = MakeCel(4, 1, [](int x, int) { return x == 0 ? 0u : 0xFF202020u; });
    light.blend = TexBlend::Add;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(BuildTexSingle(light, TexOptions{}, &bytes));
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    // The transparent first pixel gives kind 1 and the three lit ones give kind 16, with no other
    // kind mixed in.
    EXPECT_EQ(KindsUsed(s), (std::set<int>{1, 16}));
    std::vector<uint32_t> px = Render(s, 0, 0, 0x00101010u);
    EXPECT_EQ(px[0], 0x00101010u);
    EXPECT_EQ(px[1], BlendAdd(0x00101010u, 0x00202020u, 255));

    TexOptions opt;
    opt.allowedKinds = kClickableKinds;
    std::string error;
    // The clickable kinds have no run for an additive cel, so the build must fail with a message
    // rather than fall back to plain pixels.
    EXPECT_FALSE(BuildTexSingle(light, opt, &bytes, &error));
    EXPECT_FALSE(error.empty());

    // Without any translucent kind, half-covered pixels are kept or dropped.
    TexCel soft = MakeCel(2, 1, [](int x, int) { return x == 0 ? 0x7F0000FFu : 0x80FF0000u; });
    // The cut lies between alpha 127 and 128: 0x7F is dropped and 0x80 becomes opaque.
    opt.allowedKinds = KindBit(1) | KindBit(2);
    ASSERT_TRUE(BuildTexSingle(soft, opt, &bytes));
    TSprite t(bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_FALSE(t.IsOpaqueAt(0, 0, 0, 0));
    EXPECT_TRUE(t.IsOpaqueAt(0, 0, 1, 0));

    // A row that can't be stored in 65,535 bytes.
    TexCel wide = MakeCel(20000, 1, [](int x, int) { return 0x80000000u | static_cast<uint32_t>(x); });
    EXPECT_FALSE(BuildTexSingle(wide, TexOptions{}, &bytes, &error));
    // The size asks for 3 * 3 * 4 = 36 bytes but rgba is empty, which must be refused.
    TexCel missing;
    missing.width = 3;
    missing.height = 3;
    EXPECT_FALSE(BuildTexSingle(missing, TexOptions{}, &bytes, &error));
}

TEST(TexWriter, GivenTableIsUsedAsIs) {
    ColourTable table;
    table.used = 2;
    table.rgb[0][0] = 250;
    table.rgb[1][2] = 250;
    TexCel cel = MakeCel(2, 1, [](int x, int) { return x ? 0xFFFF0000u : 0xFF0000FFu; });
    TexOptions opt;
    opt.table = &table;
    // Keeping to these kinds forces the pixels through the table; 255 must then come out as the
    // table's 250, or 0xFA.
    opt.allowedKinds = kClickableKinds;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(BuildTexSingle(cel, opt, &bytes));
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(s.ColourTable()[0], 0x00FA0000u);
    std::vector<uint32_t> px = Render(s, 0, 0, 0);
    EXPECT_EQ(px[0], 0x00FA0000u);
    EXPECT_EQ(px[1], 0x000000FAu);
}

TEST(Quantise, ExactWhenFewColoursAndStable) {
    ColourHistogram few;
    few.AddColour(1, 2, 3, 10);
    few.AddColour(200, 0, 0);
    ColourTable t = few.Quantise();
    EXPECT_EQ(t.used, 2);
    ColourMatcher m(t);
    int d;
    // Looks the colour up through the matcher, so the test doesn't depend on the order of the
    // table's entries.
    EXPECT_EQ(t.rgb[m.Nearest(200, 0, 0, &d)][0], 200);
    EXPECT_EQ(d, 0);

    ColourHistogram many;
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 5)
            many.AddColour(static_cast<uint8_t>(r), static_cast<uint8_t>(g), 77, 1 + (r & 3));
    ColourTable a = many.Quantise(), b = many.Quantise();
    EXPECT_EQ(a.used, 256);
    // Two calls on the same histogram must give identical bytes, so Quantise may not use up or
    // alter what it counted.
    EXPECT_EQ(0, std::memcmp(a.rgb, b.rgb, sizeof a.rgb));
    ColourMatcher ma(a);
    // This colour was itself added, as 120 is a multiple of 3 and 130 of 5, so some entry should
    // lie near it.
    ma.Nearest(120, 130, 77, &d);
    EXPECT_LT(d, 200);
}

}  // namespace
