/*
 * Draws points, lines and filled rectangles into a block of pixel memory that it allocates itself,
 * and clips pairs of copy rectangles. Each primitive splits its colour once, into a pixel in
 * memory order and an alpha from the top byte, then clips to the buffer. Horizontal lines and
 * rectangles go through Span, while single points and vertical lines go through Apply; both follow
 * the same mode rules, so a change to one must be made in the other. Init has to succeed before
 * anything is drawn; until then the primitives do nothing.
 */
#include "platform/PixelBuffer.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Object.h"
#include "platform/Blend.h"

PixelBuffer::~PixelBuffer() { Release(); }

// counted_ tells which allocator the memory came from, so it must still hold the old value here;
// that is why Init calls this before setting it.
void PixelBuffer::Release() {
    if (counted_)
        CountedFree(memory_);
    else
        std::free(memory_);
    memory_ = row0_ = nullptr;
    width_ = height_ = bytesPerRow_ = rowStep_ = 0;
}

bool PixelBuffer::Init(int32_t width, int32_t height, int32_t bytesPerPixel, bool counted) {
    Release();
    // The limits keep the size small enough for the arithmetic below: at most 0x4000 * 0x4000 * 4
    // = 2^30 bytes.
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0 || width > 0x4000 || height > 0x4000 || bytesPerPixel > 4)
        return false;
    // Rounds the row up to a multiple of four bytes: 5 pixels of 3 bytes are 15, and (15 + 3) & ~3
    // gives 16.
    int32_t bytesPerRow = (width * bytesPerPixel + 3) & ~3;
    const size_t bytes = static_cast<size_t>(bytesPerRow) * height;
    counted_ = counted;
    memory_ = static_cast<uint8_t*>(counted ? CountedAlloc(bytes, true) : std::calloc(bytes, 1));
    if (!memory_)
        return false;
    width_ = width;
    height_ = height;
    bytesPerPixel_ = bytesPerPixel;
    bytesPerRow_ = bytesPerRow;
    rowStep_ = -bytesPerRow;
    // Row 0 starts at the highest row address and the negative step walks down from it. With
    // height 3 and 16 bytes a row, rows 0, 1 and 2 lie at offsets 32, 16 and 0.
    row0_ = memory_ + static_cast<size_t>(height - 1) * bytesPerRow;
    return true;
}

uint32_t PixelBuffer::GetPixel(int32_t x, int32_t y) const {
    if (!memory_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    uint32_t p;
    std::memcpy(&p, GetRow(y) + x * 4, 4);
    return p & 0x00FFFFFFu;
}

namespace {
// Blends one pixel in place. It checks no bounds, so callers clip first. An unknown mode leaves
// the pixel as it was.
inline void Apply(uint8_t* at, uint32_t pixel, int alpha, int mode) {
    uint32_t d;
    std::memcpy(&d, at, 4);
    switch (mode) {
    case kModeAlpha:
        if (alpha == 0)
            return;
        if (alpha == 255)
            d = (d & 0xFF000000u) | pixel;
        else
            d = BlendAlpha(d, pixel, alpha);
        break;
    case kModeAdd:
        d = BlendAdd(d, pixel, alpha);
        break;
    case kModeMultiply:
        d = BlendMultiply(d, pixel, alpha);
        break;
    default:
        return;
    }
    std::memcpy(at, &d, 4);
}
}  // namespace

// Takes a pixel already in memory order, not a colour. Clipping comes after the swap of the ends:
// -5 to 3 becomes 0 to 3, four pixels. A span wholly outside ends up with x0 > x1 and draws
// nothing.
void PixelBuffer::Span(int32_t x0, int32_t x1, int32_t y, uint32_t pixel, int alpha, int mode) {
    if (!memory_ || y < 0 || y >= height_)
        return;
    if (x0 > x1) {
        int32_t t = x0;
        x0 = x1;
        x1 = t;
    }
    if (x0 < 0)
        x0 = 0;
    if (x1 > width_ - 1)
        x1 = width_ - 1;
    if (x0 > x1)
        return;
    // One loop per mode: the mode and alpha don't change along the span.
    auto* d = reinterpret_cast<uint32_t*>(GetRow(y)) + x0;
    const int32_t n = x1 - x0 + 1;
    switch (mode) {
    case kModeAlpha:
        if (alpha == 0)
            return;
        if (alpha == 255) {
            int32_t i = 0;
#if defined(__SSE2__)
            // Keeps the fourth byte of each destination pixel and ORs the colour in, which relies
            // on the top byte of pixel being zero. Loads and stores are unaligned because a span
            // can start at any x.
            const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            const __m128i colour = _mm_set1_epi32(static_cast<int>(pixel));
            for (; i + 4 <= n; i += 4) {
                auto* at = reinterpret_cast<__m128i*>(d + i);
                _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(at), keep), colour));
            }
#endif
            // Finishes what the groups of four left over (n = 10 leaves 2), or does the whole span
            // without SSE2.
            for (; i < n; ++i)
                d[i] = (d[i] & 0xFF000000u) | pixel;
        } else {
            for (int32_t i = 0; i < n; ++i)
                d[i] = BlendAlpha(d[i], pixel, alpha);
        }
        return;
    case kModeAdd:
        for (int32_t i = 0; i < n; ++i)
            d[i] = BlendAdd(d[i], pixel, alpha);
        return;
    case kModeMultiply:
        for (int32_t i = 0; i < n; ++i)
            d[i] = BlendMultiply(d[i], pixel, alpha);
        return;
    default:
        return;
    }
}

void PixelBuffer::PutPixel(int32_t x, int32_t y, uint32_t colour, int mode) {
    if (!memory_ || x < 0 || x >= width_ || y < 0 || y >= height_)
        return;
    Apply(GetRow(y) + x * 4, SwapRedBlue(colour), static_cast<int>(colour >> 24), mode);
}

void PixelBuffer::HorizontalLine(int32_t x0, int32_t x1, int32_t y, uint32_t colour, int mode) {
    Span(x0, x1, y, SwapRedBlue(colour), static_cast<int>(colour >> 24), mode);
}

void PixelBuffer::VerticalLine(int32_t x, int32_t y0, int32_t y1, uint32_t colour, int mode) {
    if (y0 > y1) {
        int32_t t = y0;
        y0 = y1;
        y1 = t;
    }
    if (y0 < 0)
        y0 = 0;
    if (y1 > height_ - 1)
        y1 = height_ - 1;
    if (!memory_ || x < 0 || x >= width_)
        return;
    const uint32_t pixel = SwapRedBlue(colour);
    const int alpha = static_cast<int>(colour >> 24);
    for (int32_t y = y0; y <= y1; ++y)
        Apply(GetRow(y) + x * 4, pixel, alpha, mode);
}

// Only the rows are clipped here; Span orders and clips the columns again for each row. A released
// buffer has height 0, so y1 becomes -1 and the loop doesn't run.
void PixelBuffer::FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour, int mode) {
    if (y0 > y1) {
        int32_t t = y0;
        y0 = y1;
        y1 = t;
    }
    if (y0 < 0)
        y0 = 0;
    if (y1 > height_ - 1)
        y1 = height_ - 1;
    uint32_t pixel = SwapRedBlue(colour);
    int alpha = static_cast<int>(colour >> 24);
    for (int32_t y = y0; y <= y1; ++y)
        Span(x0, x1, y, pixel, alpha, mode);
}

bool ClipBlitRects(Rect* dest, const Rect& destBounds, Rect* src, const Rect& srcBounds) {
    auto empty = [&] {
        dest->SetEmpty();
        src->SetEmpty();
        return false;
    };
    if (dest->Width() != src->Width() || dest->Height() != src->Height())
        return empty();
    // Trims r to its bounds and moves each edge of other by the same amount, so the two stay equal
    // in size. A source 0 to 10 cut to 0 to 8 turns a destination 100 to 110 into 100 to 108.
    auto cut = [](Rect* r, const Rect& bounds, Rect* other) {
        Rect c{r->left > bounds.left ? r->left : bounds.left, r->top > bounds.top ? r->top : bounds.top,
               r->right < bounds.right ? r->right : bounds.right,
               r->bottom < bounds.bottom ? r->bottom : bounds.bottom};
        other->left += c.left - r->left;
        other->top += c.top - r->top;
        other->right += c.right - r->right;
        other->bottom += c.bottom - r->bottom;
        *r = c;
    };
    cut(src, srcBounds, dest);
    // Testing dest is enough after cutting src, as their sizes are still equal. A rectangle wholly
    // outside its bounds gets a zero or negative size here.
    if (dest->Width() <= 0 || dest->Height() <= 0)
        return empty();
    cut(dest, destBounds, src);
    if (src->Width() <= 0 || src->Height() <= 0)
        return empty();
    return true;
}
