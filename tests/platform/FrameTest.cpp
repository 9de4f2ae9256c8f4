/*
 * Exercises drawing from the dirty rectangles of a window down to single pixels. The window tests
 * add rectangles, present them and compare lists: a recording host, set as the current one, notes
 * what is drawn, and the test window notes what is blitted. The clipping test runs a table of
 * source and destination pairs, and the buffer and bitmap tests write pixels and read them back,
 * through GetPixel or from raw memory. Colours go in with red in the lowest byte and alpha in the
 * highest, while GetPixel returns red highest and no alpha, so 0xFF332211 reads back as 0x112233.
 */
#include "platform/Frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/GameHost.h"
#include "platform/PixelBuffer.h"
#include "TestHost.h"

namespace {
// A window without a screen: records its blits.
class TestWindow : public VWindow {
public:
    TestWindow() { SetSize(640, 480); }
    void Blit(const Rect& r) override { blits.push_back(r); }
    // Copies the entries in list order, so one comparison checks count, order and values together.
    std::vector<Rect> Dirty() const {
        std::vector<Rect> v;
        for (int i = 0; i < DirtyCount(); ++i)
            v.push_back(DirtyAt(i));
        return v;
    }
    std::vector<Rect> blits;
};

}  // namespace

TEST(DirtyRects, MergeOverlappingKeepTouching) {
    TestWindow w;
    w.AddDirtyRect(Rect{0, 0, 10, 10});   // not shown yet: nothing
    EXPECT_EQ(w.DirtyCount(), 0);
    w.Show();
    w.AddDirtyRect(Rect{5, 5, 5, 20});    // empty: nothing
    EXPECT_EQ(w.DirtyCount(), 0);
    EXPECT_TRUE(w.DirtyBounds().IsEmpty());

    w.AddDirtyRect(Rect{0, 0, 10, 10});
    w.AddDirtyRect(Rect{5, 5, 20, 20});
    // Overlapping entries become their common bounding rectangle, which may cover corners that
    // neither had.
    EXPECT_EQ(w.Dirty(), (std::vector<Rect>{{0, 0, 20, 20}}));
    w.ClearDirtyRects();

    w.AddDirtyRect(Rect{0, 0, 10, 10});
    w.AddDirtyRect(Rect{10, 0, 20, 10});
    // Right and bottom edges are exclusive: the first ends at x = 10 where the second begins, so
    // they share no pixel and stay apart.
    EXPECT_EQ(w.Dirty(), (std::vector<Rect>{{0, 0, 10, 10}, {10, 0, 20, 10}}));
    // A third that bridges both folds all three into one, and the scan restarts.
    w.AddDirtyRect(Rect{5, 5, 15, 15});
    // Joined with the first entry, {5, 5, 15, 15} becomes {0, 0, 15, 15}; joined with the second
    // as well, it reaches x = 20, which gives {0, 0, 20, 15}.
    EXPECT_EQ(w.Dirty(), (std::vector<Rect>{{0, 0, 20, 15}}));
}

TEST(DirtyRects, EleventhTakesTheWholeArea) {
    TestWindow w;
    w.Show();
    // Gaps of ten pixels keep these from merging, so the list fills to its ten entries.
    for (int i = 0; i < 10; ++i)
        w.AddDirtyRect(Rect{i * 20, 0, i * 20 + 10, 10});
    EXPECT_EQ(w.DirtyCount(), 10);
    w.AddDirtyRect(Rect{0, 100, 10, 110});
    EXPECT_EQ(w.Dirty(), (std::vector<Rect>{{0, 0, 640, 480}}));
    // The bounds are kept apart from the entries. They hold only what was really added, 9 * 20 +
    // 10 = 190 across and 110 down, though the list now names the whole window.
    EXPECT_EQ(w.DirtyBounds(), (Rect{0, 0, 190, 110}));
}

// A rectangle inside an entry adds nothing, unless it is the eleventh.
TEST(DirtyRects, InsideAnEntryAddsNothingBelowTheLimit) {
    TestWindow w;
    w.Show();
    w.AddDirtyRect(Rect{0, 0, 10, 10});
    w.AddDirtyRect(Rect{20, 0, 30, 10});
    w.AddDirtyRect(Rect{22, 2, 28, 8});
    w.AddDirtyRect(Rect{0, 0, 10, 10});
    EXPECT_EQ(w.Dirty(), (std::vector<Rect>{{0, 0, 10, 10}, {20, 0, 30, 10}}));
    // Starts at 2 because the two entries above already fill places 0 and 1.
    for (int i = 2; i < 10; ++i)
        w.AddDirtyRect(Rect{i * 20, 0, i * 20 + 10, 10});
    EXPECT_EQ(w.DirtyCount(), 10);
    w.AddDirtyRect(Rect{2, 2, 8, 8});
    EXPECT_EQ(w.Dirty(), (std::vector<Rect>{{0, 0, 640, 480}}));
}

// Only the changed rectangles go to the screen, not the space between them.
TEST(DirtyRects, PresentDrawsAndShowsEachEntry) {
    RecordingHost host;
    // The host is a local variable, so the pointer must be set back to null before the test
    // returns.
    SetCurrentGameHost(&host);
    TestWindow w;
    w.Show();
    w.Present();   // nothing dirty: nothing drawn or blitted
    EXPECT_TRUE(w.blits.empty());

    w.AddDirtyRect(Rect{0, 0, 10, 10});
    w.AddDirtyRect(Rect{100, 100, 110, 120});
    host.mark = true;
    w.Present();
    EXPECT_EQ(host.drawn, (std::vector<Rect>{{0, 0, 10, 10}, {100, 100, 110, 120}}));
    EXPECT_EQ(w.blits, (std::vector<Rect>{{0, 0, 10, 10}, {100, 100, 110, 120}}));
    // One for two entries, and still one after the empty presentation below: this does not count
    // rectangles.
    EXPECT_EQ(host.normalCursor, 1);
    EXPECT_EQ(w.DirtyCount(), 0);
    EXPECT_TRUE(w.DirtyBounds().IsEmpty());

    w.Present();
    EXPECT_EQ(w.blits.size(), 2u);
    EXPECT_EQ(host.normalCursor, 1);

    // A redraw of everything draws the entries but leaves the bounds: the next
    // presentation shows the bounds again.
    w.AddDirtyRect(Rect{5, 5, 15, 15});
    w.RedrawAll();
    EXPECT_EQ(w.blits.back(), (Rect{0, 0, 640, 480}));
    w.Present();
    EXPECT_EQ(w.blits.back(), (Rect{5, 5, 15, 15}));
    // Two blits from the first presentation, one of the whole window from RedrawAll, and one of
    // the bounds that were left over.
    EXPECT_EQ(w.blits.size(), 4u);
    SetCurrentGameHost(nullptr);
}

// Both rectangles are changed in place, and a cut on either one is applied to the other so that
// they stay the same size. In the second case the source loses 20 columns on the left, which moves
// the destination from 100 to 120. In the third the destination loses 1040 - 640 = 400 columns and
// 780 - 480 = 300 rows, leaving 240 by 180 of the source.
TEST(ClipBlitRects, CutsBothTogether) {
    struct Case {
        Rect dest, destBounds, src, srcBounds;
        Rect wantDest, wantSrc;
    } cases[] = {
        // (-10, -10, 20, 20) is clipped to (0, 0, 20, 20) on both sides.
        {{-10, -10, 20, 20}, {0, 0, 640, 480}, {-10, -10, 20, 20}, {0, 0, 640, 480}, {0, 0, 20, 20}, {0, 0, 20, 20}},
        // A destination offset: the cut of one side moves the other.
        {{100, 50, 200, 150}, {100, 50, 740, 530}, {-20, 0, 80, 100}, {0, 0, 640, 480},
         {120, 50, 200, 150}, {0, 0, 80, 100}},
        // Cut at the destination's right and bottom edge: 640x480 drawn at (400, 300).
        {{400, 300, 1040, 780}, {0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0, 640, 480},
         {400, 300, 640, 480}, {0, 0, 240, 180}},
        // Entirely outside.
        {{700, 0, 710, 10}, {0, 0, 640, 480}, {0, 0, 10, 10}, {0, 0, 640, 480}, {}, {}},
        // Sizes differ.
        {{0, 0, 10, 10}, {0, 0, 640, 480}, {0, 0, 11, 10}, {0, 0, 640, 480}, {}, {}},
    };
    for (const Case& c : cases) {
        Rect d = c.dest, s = c.src;
        bool ok = ClipBlitRects(&d, c.destBounds, &s, c.srcBounds);
        EXPECT_EQ(d, c.wantDest);
        EXPECT_EQ(s, c.wantSrc);
        // The result is true exactly when something is left to copy; where it is false, both
        // rectangles come back empty.
        EXPECT_EQ(ok, !c.wantSrc.IsEmpty());
    }
}

TEST(PixelBuffer, LayoutAndPrimitives) {
    PixelBuffer b;
    ASSERT_TRUE(b.Init(3, 2, 4));
    EXPECT_EQ(b.GetBytesPerRow(), 12);
    // Rows are stored bottom up, so the step to the next row down the picture is negative.
    EXPECT_EQ(b.GetRowStep(), -12);
    EXPECT_EQ(b.GetRow(0), b.GetMemory() + 12);   // row 0 is last in memory
    EXPECT_EQ(b.GetRow(1), b.GetMemory());

    b.PutPixel(1, 0, 0xFF332211u, kModeAlpha);   // red 0x11, green 0x22, blue 0x33
    const uint8_t* p = b.GetRow(0) + 4;
    // The bytes of a pixel lie in memory as blue, green, red, then a fourth byte.
    EXPECT_EQ(p[0], 0x33);
    EXPECT_EQ(p[1], 0x22);
    EXPECT_EQ(p[2], 0x11);
    b.PutPixel(1, 0, 0x00FFFFFFu, kModeAlpha);   // alpha 0: nothing
    EXPECT_EQ(b.GetPixel(1, 0), 0x112233u);
    b.PutPixel(1, 0, 0xFF000000u, 8);            // unknown mode: nothing
    EXPECT_EQ(b.GetPixel(1, 0), 0x112233u);

    PixelBuffer big;
    ASSERT_TRUE(big.Init(640, 480, 4));
    big.PutPixel(640, 0, 0xFFFFFFFFu, kModeAlpha);
    big.PutPixel(0, 480, 0xFFFFFFFFu, kModeAlpha);
    // Without a range check (-1, -1) would hit memory that belongs to the buffer: row -1 would
    // begin just past the end, and four bytes back from there is the pixel (639, 0). The scan
    // below would find it, and it also shows that Init clears the memory.
    big.PutPixel(-1, -1, 0xFFFFFFFFu, kModeAlpha);
    for (int i = 0; i < 480 * 640 * 4; ++i)
        ASSERT_EQ(big.GetMemory()[i], 0);

    big.FillRect(630, 470, 700, 500, 0xFF0000FFu, kModeAlpha);   // cut at the edges
    EXPECT_EQ(big.GetPixel(639, 479), 0xFF0000u);
    EXPECT_EQ(big.GetPixel(629, 479), 0u);
    big.HorizontalLine(5, 2, 10, 0xFF00FF00u, kModeAlpha);   // ends inclusive, either order
    EXPECT_EQ(big.GetPixel(2, 10), 0x00FF00u);
    EXPECT_EQ(big.GetPixel(5, 10), 0x00FF00u);
    EXPECT_EQ(big.GetPixel(6, 10), 0u);
    // The start is cut from -5 to 0, and the end, 3, is still drawn.
    big.VerticalLine(20, -5, 3, 0xFFFF0000u, kModeAlpha);
    EXPECT_EQ(big.GetPixel(20, 0), 0x0000FFu);
    EXPECT_EQ(big.GetPixel(20, 3), 0x0000FFu);
    EXPECT_EQ(big.GetPixel(20, 4), 0u);
    big.VerticalLine(-1, 1, 3, 0xFFFF0000u, kModeAlpha);    // left and right of the buffer: nothing
    big.VerticalLine(640, 1, 3, 0xFFFF0000u, kModeAlpha);
    // Unchecked, x = -1 in row y would be x = 639 of row y + 1, and x = 640 would be x = 0 of row
    // y - 1. Lines over rows 1 to 3 could so mark rows 0 to 4, which are the ones looked at.
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(big.GetPixel(0, y), 0u) << y;
        EXPECT_EQ(big.GetPixel(639, y), 0u) << y;
    }
}

TEST(PixelBuffer, OpaqueLineKeepsTheFourthByte) {
    PixelBuffer b;
    ASSERT_TRUE(b.Init(12, 1, 4));
    // Fills 12 pixels of 4 bytes with a pattern, so that a changed fourth byte or a write beside
    // the line shows.
    std::memset(b.GetMemory(), 0x7F, 48);
    b.HorizontalLine(1, 9, 0, 0xFF332211u, kModeAlpha);   // nine pixels: four, four and one
    for (int x = 0; x < 12; ++x) {
        uint32_t raw;
        std::memcpy(&raw, b.GetRow(0) + 4 * x, 4);
        // Read as one little-endian word, the fourth byte is the top one: it stays 0x7F although
        // the colour's alpha is 0xFF.
        EXPECT_EQ(raw, x >= 1 && x <= 9 ? 0x7F112233u : 0x7F7F7F7Fu) << x;
    }
}

TEST(PixelBuffer, BlendModes) {
    PixelBuffer b;
    ASSERT_TRUE(b.Init(1, 1, 4));
    b.PutPixel(0, 0, 0xFF808080u, kModeAlpha);
    b.PutPixel(0, 0, 0x80FFFFFFu, kModeAdd);        // + 255 * 128 >> 8 = 127
    // 128 + 127 = 255, so each channel just reaches white.
    EXPECT_EQ(b.GetPixel(0, 0), 0xFFFFFFu);
    b.PutPixel(0, 0, 0xFF000000u, kModeAlpha);
    b.PutPixel(0, 0, 0xFF0000FFu, kModeMultiply);   // black stays black
    EXPECT_EQ(b.GetPixel(0, 0), 0u);
    b.PutPixel(0, 0, 0xFFFFFFFFu, kModeAlpha);
    b.PutPixel(0, 0, 0xFF000000u, kModeMultiply);   // white shaded by black
    EXPECT_EQ(b.GetPixel(0, 0), 0x000000u);
    b.PutPixel(0, 0, 0xFFFFFFFFu, kModeAlpha);
    b.PutPixel(0, 0, 0x80000000u, kModeAlpha);      // half way to black
    // Pins the rounding too: the result is 0x80, not 0x7F.
    EXPECT_EQ(b.GetPixel(0, 0), 0x808080u);
}

TEST(Bitmap, ThumbnailAndDrawBack) {
    PixelBuffer b;
    ASSERT_TRUE(b.Init(640, 480, 4));
    // Red holds the low byte of x and green that of y, so a pixel's colour tells which place it
    // was copied from.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            b.PutPixel(x, y, 0xFF000000u | static_cast<uint32_t>(x & 0xFF) | static_cast<uint32_t>(y & 0xFF) << 8,
                       kModeAlpha);
    Bitmap thumb(640, 480);
    ASSERT_NE(thumb.GetPixels(), nullptr);
    b.ScaleToBitmap(&thumb, 1.0 / 3, 1.0 / 3);
    // ByteAt takes a byte offset within the row, hence x * 4. The three bytes are put together in
    // GetPixel's order so that both can be compared directly.
    auto pixel = [&](int x, int y) {
        return static_cast<uint32_t>(thumb.ByteAt(x * 4, y)) | thumb.ByteAt(x * 4 + 1, y) << 8 |
               thumb.ByteAt(x * 4 + 2, y) << 16;
    };
    EXPECT_EQ(pixel(0, 0), b.GetPixel(0, 0));
    // Thumbnail pixel (x, y) comes from (3x, 3y): 213 * 3 = 639 and 159 * 3 = 477. The picture
    // therefore fills columns 0 to 213 and rows 0 to 159.
    EXPECT_EQ(pixel(213, 159), b.GetPixel(639, 477));
    EXPECT_EQ(pixel(100, 50), b.GetPixel(300, 150));
    EXPECT_EQ(pixel(214, 0), 0u);     // the rest stays black
    EXPECT_EQ(pixel(0, 160), 0u);

    PixelBuffer target;
    ASSERT_TRUE(target.Init(640, 480, 4));
    thumb.DrawTo(&target, Rect{400, 300, 1040, 780}, Rect{0, 0, 640, 480});   // cut to 240 by 180
    EXPECT_EQ(target.GetPixel(400, 300), pixel(0, 0));
    EXPECT_EQ(target.GetPixel(639, 479), pixel(239, 179));
    EXPECT_EQ(target.GetPixel(399, 300), 0u);

    PixelBuffer t2;
    ASSERT_TRUE(t2.Init(640, 480, 4));
    // The source runs from 600 to 700 but the bitmap ends at 640, so 40 columns are left and
    // target column 39 is the last.
    thumb.DrawTo(&t2, Rect{0, 0, 100, 10}, Rect{600, 0, 700, 10});   // past the bitmap's right edge
    EXPECT_EQ(t2.GetPixel(39, 0), pixel(639, 0));
    EXPECT_EQ(t2.GetPixel(40, 0), 0u);

    // One side of zero makes the whole bitmap empty: its height reads 0 although 10 was asked for.
    Bitmap none(0, 10);
    EXPECT_EQ(none.GetPixels(), nullptr);
    EXPECT_EQ(none.GetWidth(), 0);
    EXPECT_EQ(none.GetHeight(), 0);
    EXPECT_EQ(none.GetStride(), 0);
    // Neither call has a result to compare; they must simply return with no pixels to work on.
    none.DrawTo(&t2, Rect{0, 0, 10, 10}, Rect{0, 0, 10, 10});
    b.ScaleToBitmap(&none, 1.0 / 3, 1.0 / 3);
}
