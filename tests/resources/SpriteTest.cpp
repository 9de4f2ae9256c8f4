/*
 * Tests sprites from the single run up to whole animations: decoding a row, reading and checking
 * the data, hit tests, drawing, mosaics and the areas in which two cels differ. The sprites are
 * put together by hand with RunBytes, HandCel and HandTex, so each run kind and each damaged byte
 * sits at a known place. The groups build on each other: DecodeTexRow is checked against the blend
 * functions, then serves as the reference for TSprite::Draw, which in turn is the reference for
 * SpriteMosaic and ChangedAreas. When several fail together, start with the earliest. DrawingAlpha
 * is a global that these draws read, set through AlphaScope.
 */
#include "resources/Sprite.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/resources/TestSupport.h"

using namespace testsupport;

namespace {

// A colour table in which no two entries are alike, so a wrong index always shows. 37 and 11 are
// odd, so even red or green alone takes each value once over the 256 entries. Entry 3, for
// example, is red 111, green 33, blue 252.
struct Table {
    uint32_t t[256];
    Table() {
        for (int i = 0; i < 256; ++i)
            t[i] = static_cast<uint32_t>((i * 37) & 255) << 16 | static_cast<uint32_t>((i * 11) & 255) << 8 |
                   static_cast<uint32_t>(255 - i);
    }
};

// Sets the global drawing alpha for one scope. Leaving it sets 255 and not the earlier value, so a
// scope inside another would end the outer one's effect too.
struct AlphaScope {
    explicit AlphaScope(int a) { DrawingAlpha = static_cast<uint8_t>(a); }
    ~AlphaScope() { DrawingAlpha = 255; }
};

std::vector<uint32_t> Decode(const std::vector<uint8_t>& row, int skip, int width, const uint32_t* t,
                             uint32_t fill = 0x00123456u, size_t size = 12) {
    // The buffer is filled with a known colour and is longer than the rows drawn, so pixels that
    // were skipped or written past the width can be recognised.
    std::vector<uint32_t> d(size, fill);
    DecodeTexRow(d.data(), row.data(), row.data() + row.size(), skip, width, t);
    return d;
}

uint32_t Grey(int v) { return static_cast<uint32_t>(v) * 0x010101u; }

TEST(DecodeTexRow, SkipsWholeRunsThenDraws) {
    Table tb;
    // transparent 5, indices 7 8 9, end; skip 6, width 10
    std::vector<uint8_t> row = Cat({RunBytes(1, 5), RunBytes(2, 3, {7, 8, 9}), RunBytes(1, 0)});
    // Skipping 6 takes the 5 transparent pixels and index 7, so the first pixel written is index
    // 8, at d[0] and not at d[6]. The end marker stops the row after index 9, although the width
    // would allow 10 pixels.
    std::vector<uint32_t> d = Decode(row, 6, 10, tb.t);
    EXPECT_EQ(d[0], tb.t[8]);
    EXPECT_EQ(d[1], tb.t[9]);
    for (size_t i = 2; i < d.size(); ++i)
        EXPECT_EQ(d[i], 0x00123456u) << i;
    // A row without its end marker stops at its last byte.
    std::vector<uint8_t> open = Cat({RunBytes(2, 2, {1, 2})});
    d = Decode(open, 0, 10, tb.t);
    EXPECT_EQ(d[1], tb.t[2]);
    EXPECT_EQ(d[2], 0x00123456u);
}

TEST(DecodeTexRow, RepeatAtFullAndHalfAlpha) {
    Table tb;
    // A repeat run stores one index for its whole length: here 4 pixels of entry 3.
    std::vector<uint8_t> row = Cat({RunBytes(8, 4, {3}), RunBytes(1, 0)});
    std::vector<uint32_t> d = Decode(row, 0, 4, tb.t);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d[i], tb.t[3]);
    EXPECT_EQ(d[4], 0x00123456u);
    AlphaScope half(128);
    // After skipping 1 of the 4 repeated pixels, 3 are left, but the width allows 2. d[2] must
    // stay untouched.
    d = Decode(row, 1, 2, tb.t);
    EXPECT_EQ(d[0], BlendAlpha(0x00123456u, tb.t[3], 128));
    EXPECT_EQ(d[1], BlendAlpha(0x00123456u, tb.t[3], 128));
    EXPECT_EQ(d[2], 0x00123456u);
}

TEST(DecodeTexRow, PerPixelAlphaIsScaledByDrawingAlpha) {
    Table tb;
    // Kind 4 stores an index and an alpha for each pixel; kind 132 stores blue, green, red and
    // alpha. The bytes 10, 20, 30 therefore become the colour 0x001E140A.
    std::vector<uint8_t> row = Cat({RunBytes(4, 2, {5, 200, 6, 255}), RunBytes(132, 1, {10, 20, 30, 200})});
    std::vector<uint32_t> d = Decode(row, 0, 3, tb.t);
    EXPECT_EQ(d[0], BlendAlpha(0x00123456u, tb.t[5], 200));
    EXPECT_EQ(d[1], BlendAlpha(0x00123456u, tb.t[6], 255));
    EXPECT_EQ(d[2], BlendAlpha(0x00123456u, 0x001E140Au, 200));
    AlphaScope a(100);
    d = Decode(row, 0, 3, tb.t);
    EXPECT_EQ(d[0], BlendAlpha(0x00123456u, tb.t[5], 78));   // 200 * 100 / 255
    EXPECT_EQ(d[2], BlendAlpha(0x00123456u, 0x001E140Au, 78));
}

TEST(DecodeTexRow, LightKindsUseTheDrawingAlphaEvenAtFull) {
    uint32_t t[256] = {};
    t[1] = Grey(200);
    t[2] = Grey(100);
    // The three runs add (16), multiply (32) and multiply and add (64). Unlike the copying runs
    // they have no shortcut at full alpha: 255 goes through the blend, and Grey(200) adds 199 and
    // not 200.
    std::vector<uint8_t> row = Cat({RunBytes(16, 1, {1}), RunBytes(32, 1, {2}), RunBytes(64, 1, {1})});
    std::vector<uint32_t> d = Decode(row, 0, 3, t, Grey(100));
    EXPECT_EQ(d[0], Grey(255));   // 100 + 199, saturated
    EXPECT_EQ(d[1], BlendMultiply(Grey(100), Grey(100), 255));
    EXPECT_EQ(d[2], BlendMultiplyAdd(Grey(100), Grey(200), 255));
    AlphaScope a(64);
    d = Decode(row, 0, 1, t, Grey(100));
    EXPECT_EQ(d[0], BlendAdd(Grey(100), Grey(200), 64));
}

TEST(DecodeTexRow, ColourRuns) {
    uint32_t t[256] = {};
    // Kind 130 stores blue, green and red for each pixel, and kind 136 one such colour for the
    // whole run. Skipping 1 leaves the second colour, bytes 4, 5, 6, which is 0x00060504, followed
    // by three pixels of 0x00070809.
    std::vector<uint8_t> row = Cat({RunBytes(130, 2, {1, 2, 3, 4, 5, 6}), RunBytes(136, 3, {9, 8, 7})});
    std::vector<uint32_t> d = Decode(row, 1, 4, t);
    EXPECT_EQ(d[0], 0x00060504u);
    EXPECT_EQ(d[1], 0x00070809u);
    EXPECT_EQ(d[3], 0x00070809u);
    EXPECT_EQ(d[4], 0x00123456u);
    AlphaScope a(128);
    d = Decode(row, 0, 1, t);
    EXPECT_EQ(d[0], BlendAlpha(0x00123456u, 0x00030201u, 128));
}

// Supplies a colour table stored as red, green, blue: entry i has red i, green 255 - i and blue 7.
// The index of a pixel can thus be read straight from its red value.
class HandSprite : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 256; ++i) {
            table[i][0] = static_cast<uint8_t>(i);
            table[i][1] = static_cast<uint8_t>(255 - i);
            table[i][2] = 7;
        }
    }
    // Two rows of 8 with alpha, opaque and repeat runs, for mosaics.
    std::vector<uint8_t> MosaicCel() const {
        // Both rows add up to the full width of 8 (1 + 3 + 4 and 5 + 1 + 2), so they need no end
        // marker. The alphas include 0 and 255, the two ends at which blending could take a
        // shortcut.
        HandCel cel{8, 2, 0, 0, {
            Cat({RunBytes(1, 1), RunBytes(4, 3, {1, 200, 2, 0, 3, 90}), RunBytes(2, 4, {4, 5, 6, 7})}),
            Cat({RunBytes(136, 5, {9, 8, 7}), RunBytes(1, 1), RunBytes(132, 2, {1, 2, 3, 128, 4, 5, 6, 255})}),
        }};
        return HandTex({{cel}}, table);
    }
    uint8_t table[256][3];
};

TEST_F(HandSprite, EachLoopHasItsOwnCels) {
    HandCel a{3, 1, 1, 2, {Cat({RunBytes(2, 3, {1, 2, 3}), RunBytes(1, 0)})}};
    HandCel b{2, 2, -4, 5, {Cat({RunBytes(8, 2, {9})}), Cat({RunBytes(1, 2)})}};
    HandCel c{1, 1, 0, 0, {Cat({RunBytes(4, 1, {4, 90})})}};
    // Loops of 1, 3 and 2 cels that reuse the same three in different orders. Reading a cel from
    // the wrong loop, or numbering them straight through, would give another size or offset.
    std::vector<uint8_t> bytes = HandTex({{a}, {b, c, a}, {c, b}}, table);
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(s.LoopCount(), 3);
    EXPECT_EQ(s.CelCount(0), 1);
    EXPECT_EQ(s.CelCount(1), 3);
    EXPECT_EQ(s.CelCount(2), 2);
    EXPECT_EQ(s.CelWidth(1, 0), 2);
    EXPECT_EQ(s.CelHeight(1, 0), 2);
    EXPECT_EQ(s.CelOffsetX(1, 0), -4);
    EXPECT_EQ(s.CelOffsetY(1, 0), 5);
    EXPECT_EQ(s.CelWidth(1, 2), 3);
    EXPECT_EQ(s.CelOffsetY(0, 0), 2);
    EXPECT_EQ(s.CelWidth(2, 1), 2);
    // Out of range: zero, not a crash.
    EXPECT_EQ(s.CelCount(3), 0);
    EXPECT_EQ(s.CelWidth(0, 1), 0);
    EXPECT_EQ(s.CelWidth(-1, 0), 0);
}

TEST_F(HandSprite, HitTestAndPixelsByKind) {
    HandCel cel{8, 1, 0, 0,
                {Cat({RunBytes(2, 1, {10}), RunBytes(8, 1, {11}), RunBytes(4, 1, {12, 255}), RunBytes(16, 1, {13}),
                      RunBytes(32, 1, {14}), RunBytes(64, 1, {15}), RunBytes(130, 1, {1, 2, 3}), RunBytes(1, 1),
                      RunBytes(1, 0)})}};
    std::vector<uint8_t> bytes = HandTex({{cel}}, table);
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(s.LoopCount(), 1);
    // Only copied and repeated indices (2 and 8) count as opaque. Kind 4 doesn't, even at alpha
    // 255, and neither do the light and colour runs. Pixels without an index report entry 0, hence
    // red 0 and green 255.
    struct Want { int kind; bool opaque; int index; int alpha; } want[8] = {
        {2, true, 10, 255}, {8, true, 11, 255}, {4, false, 12, 255}, {16, false, 13, 255},
        {32, false, 14, 255}, {64, false, 15, 0}, {130, false, 0, 0}, {1, false, 0, 0}};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(s.IsOpaqueAt(0, 0, x, 0), want[x].opaque) << x;
        Rgba c;
        int kind;
        s.GetPixel(0, 0, x, 0, &c, &kind);
        EXPECT_EQ(kind, want[x].kind) << x;
        EXPECT_EQ(c.r, want[x].index) << x;
        EXPECT_EQ(c.g, 255 - want[x].index) << x;
        EXPECT_EQ(c.a, want[x].alpha) << x;
    }
    Rgba c;
    int kind;
    // The cel is 8 wide, so x 8 is the first column outside it. It reads like a transparent pixel.
    s.GetPixel(0, 0, 8, 0, &c, &kind);   // outside the cel
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(c.a, 0);
    EXPECT_FALSE(s.IsOpaqueAt(0, 0, 0, 1));
    EXPECT_FALSE(s.IsOpaqueAt(0, 0, -1, 0));
}

// Global because the hook is a plain function and has no other way to report its calls.
int g_gammaCalls = 0;
void BrightenGamma(uint8_t* rgb) {
    ++g_gammaCalls;
    rgb[0] = rgb[1] = rgb[2] = 255;
}

TEST_F(HandSprite, GammaLeavesTheReservedEntries) {
    HandCel cel{1, 1, 0, 0, {RunBytes(1, 0)}};
    std::vector<uint8_t> bytes = HandTex({{cel}}, table);
    g_gammaCalls = 0;
    SetSpriteGammaHook(BrightenGamma);
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    // The hook is needed only while the constructor runs, which is when the colours are changed.
    // Taking it away here keeps it from the sprites of later tests; s keeps its changed table.
    SetSpriteGammaHook(nullptr);
    // 256 entries less the first ten (0 to 9) and the last ten (246 to 255). The loops below check
    // both sides of each border.
    EXPECT_EQ(g_gammaCalls, 236);
    for (int i : {0, 9, 246, 255})
        EXPECT_EQ(s.ColourTable()[i], static_cast<uint32_t>(i) << 16 | static_cast<uint32_t>(255 - i) << 8 | 7u) << i;
    for (int i : {10, 128, 245})
        EXPECT_EQ(s.ColourTable()[i], 0x00FFFFFFu) << i;
}

TEST_F(HandSprite, DrawClipsBothRectangles) {
    HandCel cel{4, 2, 0, 0, {Cat({RunBytes(2, 4, {1, 2, 3, 4})}), Cat({RunBytes(8, 4, {5})})}};
    std::vector<uint8_t> bytes = HandTex({{cel}}, table);
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    const uint32_t* t = s.ColourTable();
    PixelBuffer buffer;
    ASSERT_TRUE(buffer.Init(3, 3));
    // FillRect includes its last column and row, so 0, 0, 2, 2 covers the whole 3 by 3 buffer. A
    // Rect excludes its right and bottom edges.
    buffer.FillRect(0, 0, 2, 2, 0xFFAAAAAAu, kModeAlpha);
    auto at = [&](int x, int y) { return buffer.GetPixel(x, y); };
    // The whole cel at (-1, 1): its left column and bottom row are cut.
    s.Draw(0, 0, &buffer, Rect{-1, 1, 3, 3}, Rect{0, 0, 4, 2});
    // With the cel starting at x -1, buffer column x shows cel column x + 1: indices 2, 3 and 4
    // are seen and index 1 is lost. The cel's second row lands on y 2.
    EXPECT_EQ(at(0, 1), t[2]);
    EXPECT_EQ(at(2, 1), t[4]);
    EXPECT_EQ(at(0, 2), t[5]);
    EXPECT_EQ(at(0, 0), 0x00AAAAAAu);
    // A source rectangle past the cel's right edge.
    s.Draw(0, 0, &buffer, Rect{0, 0, 3, 1}, Rect{2, 0, 5, 1});
    EXPECT_EQ(at(0, 0), t[3]);
    EXPECT_EQ(at(1, 0), t[4]);
    EXPECT_EQ(at(2, 0), 0x00AAAAAAu);
    // Unequal sizes draw nothing.
    buffer.FillRect(0, 2, 2, 2, 0xFFBBBBBBu, kModeAlpha);
    // The target is 2 wide and the source 3. Draw doesn't scale, so the fresh background must
    // survive.
    s.Draw(0, 0, &buffer, Rect{0, 2, 2, 3}, Rect{0, 0, 3, 1});
    EXPECT_EQ(at(0, 2), 0x00BBBBBBu);
}

uint32_t* Px(PixelBuffer& b, int y) { return reinterpret_cast<uint32_t*>(b.GetRow(y)); }

// Two buffers of one size holding the same pixels, pixel(x, y).
template <typename Pixel>
bool InitAlike(PixelBuffer* a, PixelBuffer* b, int width, int height, Pixel pixel) {
    if (!a->Init(width, height) || !b->Init(width, height))
        return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Px(*a, y)[x] = Px(*b, y)[x] = pixel(x, y);
    return true;
}

// A draw gives what decoding each row's runs gives, for every kind, at full
// and partial drawing alpha, whole and clipped on every side, repeated (the
// second draw of a cel uses what the first one prepared).
TEST_F(HandSprite, DrawMatchesTheDecodedRows) {
    std::vector<uint8_t> bgr4, bgra5;
    for (int i = 0; i < 4; ++i)
        bgr4.insert(bgr4.end(), {uint8_t(10 * i), uint8_t(200 - i), uint8_t(77 + i)});
    // Alpha 0, nearly 0, half and full within one run, with blue following the alpha, so a run
    // can't be handled as if all its pixels were alike.
    for (int a : {0, 1, 128, 255, 0})
        bgra5.insert(bgra5.end(), {uint8_t(a), uint8_t(40), uint8_t(250), uint8_t(a)});
    // The rows hold the awkward shapes: one that ends after 10 of 40 pixels, a repeat of 50 that
    // must be cut at the edge, a fully transparent one, two equal repeats side by side, and a last
    // row whose runs reach 41. Between them they use each run kind.
    HandCel cel{40, 7, 0, 0, {
        Cat({RunBytes(1, 3), RunBytes(2, 5, {11, 12, 13, 14, 15}), RunBytes(8, 20, {7}),
             RunBytes(4, 6, {20, 0, 21, 1, 22, 128, 23, 255, 24, 0, 25, 60}), RunBytes(2, 6, {1, 2, 3, 4, 5, 6}),
             RunBytes(1, 0)}),
        Cat({RunBytes(130, 4, bgr4), RunBytes(136, 18, {9, 99, 199}), RunBytes(132, 5, bgra5),
             RunBytes(16, 4, {30, 31, 32, 33}), RunBytes(32, 4, {40, 41, 42, 43}),
             RunBytes(64, 5, {50, 51, 52, 53, 54})}),
        Cat({RunBytes(2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), RunBytes(1, 0)}),
        Cat({RunBytes(8, 50, {3})}),
        Cat({RunBytes(1, 40)}),
        Cat({RunBytes(8, 3, {5}), RunBytes(136, 2, {1, 2, 3}), RunBytes(8, 16, {6}), RunBytes(8, 16, {6}),
             RunBytes(2, 3, {7, 8, 9})}),
        Cat({RunBytes(4, 13, {1, 255, 2, 254, 3, 1, 4, 2, 5, 100, 6, 200, 7, 128, 8, 127, 9, 50, 10, 255, 11, 3,
                              12, 90, 13, 180}),
             RunBytes(2, 17, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
             RunBytes(132, 10, {0, 0, 0, 255, 255, 255, 255, 1, 9, 8, 7, 128, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                               250, 0, 0, 30, 0, 250, 0, 60, 0, 0, 250, 90, 99, 99, 99, 99}),
             RunBytes(1, 1)}),
    }};
    std::vector<uint8_t> bytes = HandTex({{cel}}, table);
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(s.LoopCount(), 1);
    // Besides the whole cel, these cut through runs. Column 33 is the last pixel of the first
    // row's alpha run, and column 21 lies inside its long repeat. One clip is a single pixel.
    const Rect clips[] = {{0, 0, 40, 7}, {5, 1, 25, 7}, {33, 0, 40, 6}, {0, 2, 1, 3}, {21, 0, 31, 7}, {2, 6, 37, 7}};
    for (int alpha : {255, 128, 1}) {
        for (const Rect& clip : clips) {
            for (int pass = 0; pass < 2; ++pass) {
                PixelBuffer drawn, decoded;
                // Four columns and two rows larger than the cel, which is drawn 2 to the right and
                // 1 down. The border that results shows any pixel written outside the target.
                ASSERT_TRUE(drawn.Init(44, 9));
                ASSERT_TRUE(decoded.Init(44, 9));
                for (int y = 0; y < 9; ++y)
                    for (int x = 0; x < 44; ++x) {
                        // The shift binds tighter than the OR, so the top byte is 0x5A and the
                        // colour varies from pixel to pixel. Whole 32-bit values are compared
                        // below, so the top byte must match as well.
                        const uint32_t v = 0x5A000000u | static_cast<uint32_t>(x * 6151 + y * 977) * 2654435761u >> 8;
                        Px(drawn, y)[x] = Px(decoded, y)[x] = v;
                    }
                AlphaScope a(alpha);
                const Rect to{clip.left + 2, clip.top + 1, clip.right + 2, clip.bottom + 1};
                s.Draw(0, 0, &drawn, to, clip);
                for (int y = clip.top; y < clip.bottom; ++y) {
                    const uint8_t *row, *end;
                    ASSERT_TRUE(s.Row(0, 0, y, &row, &end));
                    // The clip's left edge is passed as the number of pixels to skip, while the
                    // output pointer is moved to where Draw puts that same column.
                    DecodeTexRow(Px(decoded, y + 1) + clip.left + 2, row, end, clip.left, clip.Width(),
                                 s.ColourTable());
                }
                // Compares the whole buffer and not just the target, border included.
                for (int y = 0; y < 9; ++y)
                    for (int x = 0; x < 44; ++x)
                        ASSERT_EQ(Px(drawn, y)[x], Px(decoded, y)[x])
                            << "alpha " << alpha << " clip " << clip.left << "," << clip.top << " at " << x << ","
                            << y;
            }
        }
    }
}

// A cel opaque everywhere (a background: copies, long repeats and colour
// runs) draws what decoding its rows draws, whole and clipped.
TEST_F(HandSprite, OpaqueCelDrawsItsDecodedRows) {
    std::vector<uint8_t> bgr3{1, 2, 3, 4, 5, 6, 7, 8, 9};
    HandCel cel{30, 3, 0, 0, {
        Cat({RunBytes(8, 20, {4}), RunBytes(2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}),
        Cat({RunBytes(2, 5, {11, 12, 13, 14, 15}), RunBytes(130, 3, bgr3), RunBytes(8, 22, {9})}),
        Cat({RunBytes(136, 30, {200, 100, 50})}),
    }};
    std::vector<uint8_t> bytes = HandTex({{cel}}, table);
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    // The third clip, columns 19 to 22, crosses the border at column 20 where the first row
    // changes from a repeat to copied pixels. The second is a single column.
    const Rect clips[] = {{0, 0, 30, 3}, {3, 1, 4, 3}, {19, 0, 23, 2}, {25, 2, 30, 3}};
    // At 128 even an opaque cel has to blend with the background, so a plain copy would be wrong
    // there.
    for (int alpha : {255, 128}) {
        for (const Rect& clip : clips) {
            PixelBuffer drawn, decoded;
            ASSERT_TRUE(InitAlike(&drawn, &decoded, 32, 5, [](int x, int y) {
                return static_cast<uint32_t>(x * 31 + y * 7) * 2654435761u >> 8;
            }));
            AlphaScope a(alpha);
            s.Draw(0, 0, &drawn, Rect{clip.left + 1, clip.top + 1, clip.right + 1, clip.bottom + 1}, clip);
            for (int y = clip.top; y < clip.bottom; ++y) {
                const uint8_t *row, *end;
                ASSERT_TRUE(s.Row(0, 0, y, &row, &end));
                DecodeTexRow(Px(decoded, y + 1) + clip.left + 1, row, end, clip.left, clip.Width(), s.ColourTable());
            }
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 32; ++x)
                    ASSERT_EQ(Px(drawn, y)[x], Px(decoded, y)[x]) << "alpha " << alpha << " at " << x << "," << y;
        }
    }
}

// Pieces laid into a mosaic draw what drawing them one by one draws, at
// any drawing alpha, also where pieces overlap (a layer above).
TEST_F(HandSprite, MosaicDrawsWhatItsPiecesDraw) {
    std::vector<uint8_t> bytes = MosaicCel();
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(s.LoopCount(), 1);
    // Two pieces side by side, the second shifted down a row and cut, and a
    // third over the first.
    struct Piece {
        Rect source;
        int x, y;
    } pieces[] = {{{1, 0, 6, 2}, 0, 0}, {{4, 0, 8, 2}, 6, 1}, {{0, 0, 5, 2}, 2, 0}};
    SpriteMosaic m;
    ASSERT_TRUE(m.Reset(12, 3));
    for (const Piece& p : pieces)
        ASSERT_TRUE(m.Add(s, 0, 0, p.source, p.x, p.y));
    EXPECT_EQ(m.Layers(), 2);
    // Finish comes after the last Add and before the first Draw.
    ASSERT_TRUE(m.Finish());
    for (int alpha : {255, 100}) {
        PixelBuffer one, apart;
        ASSERT_TRUE(InitAlike(&one, &apart, 16, 6, [](int x, int y) {
            return 0x11000000u | static_cast<uint32_t>(x * 40503 + y * 9973);
        }));
        AlphaScope a(alpha);
        m.Draw(&one, Rect{2, 1, 14, 4}, Rect{0, 0, 12, 3});
        // The order must be that of the Add calls, because where pieces overlap the later one
        // blends over the earlier one.
        for (const Piece& p : pieces)
            s.Draw(0, 0, &apart, Rect{2 + p.x, 1 + p.y, 2 + p.x + p.source.Width(), 1 + p.y + p.source.Height()},
                   p.source);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(Px(one, y)[x], Px(apart, y)[x]) << "alpha " << alpha << " at " << x << "," << y;
    }
}

// A piece from the middle of rows of many spans (a glyph of a sheet)
// lays what drawing it from the cel draws.
TEST_F(HandSprite, MosaicPieceFromTheMiddleOfLongRows) {
    std::vector<uint8_t> spaced, solid;
    // Each step adds 11 pixels to both rows, giving 88: "spaced" has 9 transparent then 2 blended
    // pixels, "solid" has 2 opaque then 9 transparent.
    for (int i = 0; i < 8; ++i) {
        spaced = Cat({spaced, RunBytes(1, 9), RunBytes(4, 2, {uint8_t(i + 1), 200, uint8_t(i + 2), 90})});
        solid = Cat({solid, RunBytes(2, 2, {uint8_t(i + 3), uint8_t(i + 4)}), RunBytes(1, 9)});
    }
    HandCel cel{88, 2, 0, 0, {spaced, solid}};
    std::vector<uint8_t> bytes = HandTex({{cel}}, table);
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(s.LoopCount(), 1);
    // Column 23 is the second pixel of a pair in the solid row, so that piece starts inside a run.
    // Columns 40 and 41 of the first row are both transparent, so the last piece lays nothing, and
    // its mosaic must leave the picture alone.
    for (const Rect& source : {Rect{23, 0, 60, 2}, Rect{70, 1, 88, 2}, Rect{0, 0, 12, 2}, Rect{40, 0, 42, 1}}) {
        SpriteMosaic m;
        ASSERT_TRUE(m.Reset(source.Width(), source.Height()));
        ASSERT_TRUE(m.Add(s, 0, 0, source, 0, 0));
        ASSERT_TRUE(m.Finish());
        PixelBuffer one, apart;
        ASSERT_TRUE(InitAlike(&one, &apart, 40, 3, [](int x, int y) {
            return 0x33000000u | static_cast<uint32_t>(x * 7919 + y * 104729);
        }));
        const Rect to{1, 1, 1 + source.Width(), 1 + source.Height()};
        m.Draw(&one, to, Rect{0, 0, source.Width(), source.Height()});
        s.Draw(0, 0, &apart, to, source);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(Px(one, y)[x], Px(apart, y)[x]) << "from " << source.left << " at " << x << "," << y;
    }
}

// A mosaic drawn again and again, over the pixels of an earlier draw or
// others, at another alpha or in part, draws what a fresh one draws.
TEST_F(HandSprite, MosaicDrawnAgainDrawsWhatAFreshOneDraws) {
    std::vector<uint8_t> bytes = MosaicCel();
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(s.LoopCount(), 1);
    // Each step must succeed before the next one runs. The kept mosaic and the fresh ones are
    // built by the same calls, so only their history can make them differ.
    auto build = [&](SpriteMosaic* m) {
        return m->Reset(12, 3) && m->Add(s, 0, 0, Rect{1, 0, 6, 2}, 0, 0) && m->Add(s, 0, 0, Rect{4, 0, 8, 2}, 6, 1) &&
               m->Add(s, 0, 0, Rect{0, 0, 5, 2}, 2, 0) && m->Finish();
    };
    SpriteMosaic kept;
    ASSERT_TRUE(build(&kept));
    struct Case {
        int background;   // 0 to 4; 1 is 0 with one pixel of the middle row changed
        int alpha;
        Rect source;
    } cases[] = {
        {0, 255, {0, 0, 12, 3}}, {0, 255, {0, 0, 12, 3}}, {1, 255, {0, 0, 12, 3}}, {0, 255, {0, 0, 12, 3}},
        {0, 100, {0, 0, 12, 3}}, {0, 255, {3, 0, 9, 3}},  {2, 255, {0, 1, 12, 3}}, {3, 255, {0, 0, 12, 3}},
        {4, 255, {0, 0, 12, 3}}, {0, 255, {0, 0, 12, 3}}, {2, 255, {0, 0, 12, 3}}, {0, 100, {2, 0, 10, 2}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // New buffers for each case, so the kept mosaic meets equal pixels in a buffer it hasn't
        // drawn to before and can't go by what it left there.
        PixelBuffer again, fresh;
        ASSERT_TRUE(InitAlike(&again, &fresh, 16, 6, [&](int x, int y) {
            const int seed = c.background == 1 ? 0 : c.background;
            uint32_t v = 0x22000000u | static_cast<uint32_t>((x + 3) * 40503 + (y + 1) * 9973 * (seed + 1));
            // The mosaic is drawn at (2, 1), so this is its pixel (4, 1), in the middle one of its
            // three rows. One bit of red and one of green are flipped.
            if (c.background == 1 && x == 6 && y == 2)
                v ^= 0x00408000u;
            return v;
        }));
        AlphaScope a(c.alpha);
        const Rect to{2 + c.source.left, 1 + c.source.top, 2 + c.source.right, 1 + c.source.bottom};
        kept.Draw(&again, to, c.source);
        SpriteMosaic once;
        ASSERT_TRUE(build(&once));
        once.Draw(&fresh, to, c.source);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(Px(again, y)[x], Px(fresh, y)[x]) << "case " << i << " at " << x << "," << y;
    }
}

TEST_F(HandSprite, DamagedDataCountsAsMissing) {
    HandCel cel{3, 2, 0, 0, {Cat({RunBytes(2, 3, {1, 2, 3}), RunBytes(1, 0)}), Cat({RunBytes(8, 3, {4})})}};
    const std::vector<uint8_t> good = HandTex({{cel, cel}}, table);
    {
        TSprite s(good.data(), static_cast<int32_t>(good.size()));
        ASSERT_EQ(s.LoopCount(), 1);
        ASSERT_NE(s.GetData(), nullptr);
    }
    // Each case overwrites a few bytes of a sound sprite at a fixed offset. The offsets hold for
    // exactly the cel above, so changing it or the layout written by HandTex means working them
    // out again. Numbers are stored low byte first: 0xFF, 0x7F is 0x7FFF.
    struct Damage {
        const char* what;
        size_t at;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"loop count -1", 776, {0xFF, 0xFF}},
        {"loop count 0x7FFF", 776, {0xFF, 0x7F}},
        {"cel count 0x7FFF", 778, {0xFF, 0x7F}},
        {"width -1", 780, {0xFF, 0xFF}},
        {"height 0x7FFF", 782, {0xFF, 0x7F}},
        {"row length past the end", 792, {0xFF, 0xFF}},
        {"unknown run kind", 794, {3}},
        {"run data past its row", 795, {9, 0}},
    };
    for (const Damage& d : cases) {
        // Starts from the good bytes each time, so only one thing is wrong in each case.
        std::vector<uint8_t> v = good;
        std::memcpy(v.data() + d.at, d.bytes.data(), d.bytes.size());
        DebugLines().clear();
        // The damage is noticed and reported while the constructor runs, so the sink is needed
        // only around it.
        SetDebugSink(CollectDebug);
        TSprite s(v.data(), static_cast<int32_t>(v.size()));
        SetDebugSink(nullptr);
        EXPECT_EQ(s.LoopCount(), 0) << d.what;
        EXPECT_EQ(s.GetData(), nullptr) << d.what;
        EXPECT_EQ(s.GetSize(), 0) << d.what;
        EXPECT_NE(DebugLines().find("damaged"), std::string::npos) << d.what;
        EXPECT_FALSE(s.IsOpaqueAt(0, 0, 0, 0));
        PixelBuffer buffer;
        ASSERT_TRUE(buffer.Init(2, 2));
        // A damaged sprite has no cels, so drawing it must do nothing and leave the buffer at 0.
        s.Draw(0, 0, &buffer, Rect{0, 0, 1, 1}, Rect{0, 0, 1, 1});
        EXPECT_EQ(buffer.GetPixel(0, 0), 0u);
    }
    // Cuts at several depths: no data at all, before the counts, in the middle of the loop count
    // (bytes 776 and 777), before the first row length at 792, and just one byte short. Each must
    // reject the whole sprite.
    for (size_t cut : {size_t(0), size_t(700), size_t(777), size_t(790), good.size() - 1}) {
        TSprite s(good.data(), static_cast<int32_t>(cut));
        EXPECT_EQ(s.LoopCount(), 0) << cut;
    }
}

}  // namespace

namespace {

// A 20 x 24 cel: every row an opaque stretch between transparent edges,
// with the changes given as (row, replacement row bytes).
HandCel VariantCel(std::vector<std::pair<int, std::vector<uint8_t>>> changes, int originX = 0) {
    // Columns 2 to 17 are drawn. The last two are left to the end marker and not stored as a
    // transparent run.
    HandCel c{20, 24, originX, 0, {}};
    for (int y = 0; y < 24; ++y) {
        std::vector<uint8_t> data;
        for (int x = 0; x < 16; ++x)
            data.push_back(static_cast<uint8_t>(20 + (x + y) % 7));
        c.rows.push_back(Cat({RunBytes(1, 2), RunBytes(2, 16, data), RunBytes(1, 0)}));
    }
    // Replaces whole rows, runs and all. The row number isn't checked and must be from 0 to 23.
    for (auto& [y, row] : changes)
        c.rows[static_cast<size_t>(y)] = row;
    return c;
}

}  // namespace

// Outside the changed areas two cels leave every pixel alike, at any
// drawing alpha over any picture; cels drawn alike in other runs (a long
// repeat and the same colours copied, weight 0 and transparent) count as
// unchanged.
TEST_F(HandSprite, ChangedAreasHoldEveryDifference) {
    // Rebuilds row 5 just as VariantCel makes it, then changes one value: data pixel 6 goes from
    // 24 to 3. After the two transparent pixels that is column 8 of the cel.
    std::vector<uint8_t> row5, row5b;
    for (int x = 0; x < 16; ++x)
        row5.push_back(static_cast<uint8_t>(20 + (x + 5) % 7));
    row5b = row5;
    row5b[6] = 3;
    std::vector<uint8_t> same16(16, 9);
    const HandCel base = VariantCel({{4, Cat({RunBytes(1, 2), RunBytes(2, 16, same16), RunBytes(1, 0)})}});
    // Draws what base draws with other runs: row 4 as one repeat instead of sixteen equal copies,
    // and row 0 with two pixels of weight 0 instead of the transparent run.
    const HandCel alike = VariantCel({{4, Cat({RunBytes(1, 2), RunBytes(8, 16, {9}), RunBytes(1, 0)})},
                                      {0, Cat({RunBytes(4, 2, {1, 0, 2, 0}), RunBytes(2, 16, [] {
                                                   std::vector<uint8_t> d;
                                                   for (int x = 0; x < 16; ++x)
                                                       d.push_back(static_cast<uint8_t>(20 + x % 7));
                                                   return d;
                                               }()), RunBytes(1, 0)})}});
    const HandCel twoPlaces = VariantCel({{4, Cat({RunBytes(1, 2), RunBytes(2, 16, same16), RunBytes(1, 0)})},
                                          {5, Cat({RunBytes(1, 2), RunBytes(2, 16, row5b), RunBytes(1, 0)})},
                                          {20, Cat({RunBytes(1, 12), RunBytes(4, 2, {5, 128, 5, 255}),
                                                    RunBytes(1, 0)})}});
    std::vector<std::pair<int, std::vector<uint8_t>>> stripes;
    // Empties each second row, which gives twelve changed rows with unchanged ones between them.
    // That is more than the four areas asked for below, so some must be merged.
    for (int y = 0; y < 24; y += 2)
        stripes.push_back({y, Cat({RunBytes(1, 20)})});
    const HandCel striped = VariantCel(stripes);
    const HandCel moved = VariantCel({}, 1);
    const HandCel smaller{20, 23, 0, 0, std::vector<std::vector<uint8_t>>(23, Cat({RunBytes(1, 20)}))};
    std::vector<uint8_t> bytes = HandTex({{base, alike, twoPlaces, striped}, {moved, smaller}}, table);
    TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
    Rect areas[4];
    // A cel compared with itself has no changes. 0 means alike and -1 means that the two can't be
    // compared, so callers must tell these apart.
    EXPECT_EQ(s.ChangedAreas(0, 0, 0, 0, areas, 4), 0);
    EXPECT_EQ(s.ChangedAreas(0, 0, 0, 1, areas, 4), 0);
    EXPECT_EQ(s.ChangedAreas(0, 0, 1, 0, areas, 4), -1);   // another origin
    EXPECT_EQ(s.ChangedAreas(0, 0, 1, 1, areas, 4), -1);   // another size
    // Loop 5 doesn't exist.
    EXPECT_EQ(s.ChangedAreas(0, 0, 5, 0, areas, 4), -1);
    // Pixel 8 of row 5, and row 20 (its opaque stretch now mostly
    // transparent): two areas around just those pixels.
    ASSERT_EQ(s.ChangedAreas(0, 0, 0, 2, areas, 4), 2);
    EXPECT_EQ(areas[0], (Rect{8, 5, 9, 6}));
    EXPECT_EQ(areas[1], (Rect{2, 20, 18, 21}));
    // The cels are also given in the other order here. The one area spans both changes: left 2 and
    // right 18 come from row 20, top 5 from row 5.
    ASSERT_EQ(s.ChangedAreas(0, 2, 0, 0, areas, 1), 1);   // fewer asked for: one around both
    EXPECT_EQ(areas[0], (Rect{2, 5, 18, 21}));
    for (int b : {1, 2, 3}) {
        const int count = s.ChangedAreas(0, 0, 0, b, areas, 4);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, 4);
        for (int alpha : {255, 100}) {
            PixelBuffer first, second;
            ASSERT_TRUE(InitAlike(&first, &second, 22, 26, [](int x, int y) {
                return static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u >> 8;
            }));
            AlphaScope a(alpha);
            s.Draw(0, 0, &first, Rect{1, 1, 21, 25}, Rect{0, 0, 20, 24});
            s.Draw(0, b, &second, Rect{1, 1, 21, 25}, Rect{0, 0, 20, 24});
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 20; ++x) {
                    bool inside = false;
                    for (int i = 0; i < count; ++i)
                        inside = inside || (x >= areas[i].left && x < areas[i].right && y >= areas[i].top &&
                                            y < areas[i].bottom);
                    // An area may be larger than the change in it, so equal or different pixels
                    // inside prove nothing. Only a difference outside all areas is an error.
                    if (inside)
                        continue;
                    ASSERT_EQ(Px(first, y + 1)[x + 1], Px(second, y + 1)[x + 1])
                        << "cel " << b << " alpha " << alpha << " at " << x << "," << y;
                }
        }
    }
}

// A cel made ready for drawing keeps the pixels its rows draw, not its
// whole rectangle: the 18 cels of 355 x 406 of a fishing rod, each a line
// three pixels wide, drawn and compared with the next as an animation is.
TEST_F(HandSprite, PreparedCelsKeepWhatTheirRowsDraw) {
    constexpr int kWidth = 355, kHeight = 406, kCels = 18;
    std::vector<HandCel> cels;
    for (int c = 0; c < kCels; ++c) {
        HandCel cel{kWidth, kHeight, 0, 0, {}};
        for (int y = 0; y < kHeight; ++y) {
            // The line slants across the cel and moves 7 columns from one cel to the next, more
            // than its width of 3, so neighbouring cels differ. For row 203 of cel 1, 203 * 352 /
            // 406 + 7 = 183, which gives columns 183 to 185. The remainder keeps all three pixels
            // inside the width.
            const int x = (y * (kWidth - 3) / kHeight + c * 7) % (kWidth - 3);
            cel.rows.push_back(Cat({RunBytes(1, x), RunBytes(2, 3, {20, 21, 22}), RunBytes(1, 0)}));
        }
        cels.push_back(cel);
    }
    const std::vector<uint8_t> bytes = HandTex({cels}, table);
    const size_t before = PreparedCelBytes();
    {
        TSprite s(bytes.data(), static_cast<int32_t>(bytes.size()));
        ASSERT_EQ(s.CelCount(0), kCels);
        PixelBuffer buffer;
        ASSERT_TRUE(buffer.Init(kWidth, kHeight));
        Rect areas[4];
        for (int c = 0; c < kCels; ++c) {
            s.Draw(0, c, &buffer, Rect{0, 0, kWidth, kHeight}, Rect{0, 0, kWidth, kHeight});
            if (c + 1 < kCels) {
                // The next cel hasn't been drawn yet, so the comparison also works with one that
                // Draw has not prepared. It may prepare it itself, and those bytes count towards
                // the limit below.
                EXPECT_GE(s.ChangedAreas(0, c, 0, c + 1, areas, 4), 1);
            }
        }
        // Three of 355 pixels a row: far less than a tenth of the rectangles.
        EXPECT_LT(PreparedCelBytes() - before, size_t{kCels} * kWidth * kHeight * 4 / 10);
    }
    EXPECT_EQ(PreparedCelBytes(), before) << "freed with the sprite";
}
