#pragma once
// What the sprites' drawing shares with the mosaics made of them: the
// pixels of the back buffer copied, filled and blended, the spans of a
// cel made ready for drawing, and the record that holds them.
#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Blend.h"
#include "platform/Rect.h"

namespace sprite_spans {

inline uint32_t Bgr(const uint8_t* p) {
    return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
}

constexpr int kColourTableAt = 8;
constexpr int kLoopCountAt = 8 + 256 * 3;
constexpr int kLoopsAt = kLoopCountAt + 2;

// d[i] = t[s[i]]: the opaque rows at full drawing alpha, the most common
// draw of all. On x86-64 four looked-up pixels go out in one store.
inline void CopyIndexed(uint32_t* __restrict d, const uint8_t* __restrict s, int count,
                        const uint32_t* __restrict t) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 8 <= count; i += 8) {
        const __m128i a = _mm_setr_epi32(static_cast<int>(t[s[i]]), static_cast<int>(t[s[i + 1]]),
                                         static_cast<int>(t[s[i + 2]]), static_cast<int>(t[s[i + 3]]));
        const __m128i b = _mm_setr_epi32(static_cast<int>(t[s[i + 4]]), static_cast<int>(t[s[i + 5]]),
                                         static_cast<int>(t[s[i + 6]]), static_cast<int>(t[s[i + 7]]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), b);
    }
#endif
    for (; i < count; ++i)
        d[i] = t[s[i]];
}

// Copies count pixels; short stretches (most sprite rows) without a call.
inline void CopyPixels(uint32_t* __restrict d, const uint32_t* __restrict s, int count) {
    if (count > 96) {
        std::memcpy(d, s, static_cast<size_t>(count) * 4);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    if (count >= 4) {
        for (; i + 4 <= count; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        // The last few again with the four before them: no loop of ones.
        if (i < count)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + count - 4),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + count - 4)));
        return;
    }
    if (count >= 2) {
        std::memcpy(d, s, 8);
        i = 2;
    }
    if (i < count)
        d[i] = s[i];
#else
    for (; i < count; ++i)
        d[i] = s[i];
#endif
}

// Count copies of one pixel, four to a store where the machine has them.
inline void FillPixels(uint32_t* d, int count, uint32_t c) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(c));
    for (; i + 8 <= count; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), v);
    }
#endif
    for (; i < count; ++i)
        d[i] = c;
}

// BlendAlpha of count pixels, with the weight w, or (w < 0) with each
// pixel's own weight, its fourth byte. On x86-64 four pixels at a time:
// ((d - c) * w) >> 8 is the high half of (2 (d - c)) * (128 w), exact and
// rounded toward minus infinity as the rule wants.
inline void BlendPixels(uint32_t* d, const uint32_t* c, int count, int w) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // 16-bit weights for blue, green and red; 0 for the fourth byte.
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    __m128i fixed = _mm_and_si128(_mm_set1_epi16(static_cast<int16_t>(w * 128)), colourLanes);
    for (; i + 4 <= count; i += 4) {
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        __m128i wlo = fixed, whi = fixed;
        if (w < 0) {
            const __m128i own = _mm_slli_epi32(_mm_srli_epi32(cv, 24), 7);   // 128 w in each pixel
            wlo = _mm_unpacklo_epi32(own, own);                                // w0 w0 w1 w1
            whi = _mm_unpackhi_epi32(own, own);                                // w2 w2 w3 w3
            wlo = _mm_and_si128(_mm_or_si128(wlo, _mm_slli_epi64(wlo, 16)), colourLanes);
            whi = _mm_and_si128(_mm_or_si128(whi, _mm_slli_epi64(whi, 16)), colourLanes);
        }
        const __m128i dlo = _mm_unpacklo_epi8(dv, zero), dhi = _mm_unpackhi_epi8(dv, zero);
        const __m128i clo = _mm_unpacklo_epi8(cv, zero), chi = _mm_unpackhi_epi8(cv, zero);
        const __m128i lo = _mm_sub_epi16(dlo, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(dlo, clo), 1), wlo));
        const __m128i hi = _mm_sub_epi16(dhi, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(dhi, chi), 1), whi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i)
        d[i] = BlendAlpha(d[i], c[i], w < 0 ? static_cast<int>(c[i] >> 24) : w);
}

// ClipBlitRects for bounds that start at 0, 0 (a buffer and a picture) in
// one go: what is left of the source inside its bounds and, moved to the
// destination, inside the destination's. False when nothing is left or
// the sizes differ (the rectangles are then as they were).
inline bool ClipFromOrigin(Rect* dest, int destWidth, int destHeight, Rect* src, int srcWidth, int srcHeight) {
    if (dest->Width() != src->Width() || dest->Height() != src->Height())
        return false;
    const int dx = dest->left - src->left, dy = dest->top - src->top;
    const int left = std::max(src->left, std::max(0, -dx)), top = std::max(src->top, std::max(0, -dy));
    const int right = std::min(src->right, std::min(srcWidth, destWidth - dx));
    const int bottom = std::min(src->bottom, std::min(srcHeight, destHeight - dy));
    if (right <= left || bottom <= top)
        return false;
    *src = Rect{left, top, right, bottom};
    *dest = Rect{left + dx, top + dy, right + dx, bottom + dy};
    return true;
}

// ---- cels made ready for drawing ---------------------------------------------
//
// On its first draw a cel's runs are decoded once into its pixels as
// back-buffer values and, for each row, the spans of pixels drawn alike,
// left to right. Transparent pixels, pixels of alpha 0 (a blend with weight
// 0 leaves the picture as it is) and the pixels after a row's last run
// belong to no span, but for the few between two blended stretches that
// are blended with them at weight 0. A draw then copies, fills or blends
// whole spans, with the same result as decoding the runs pixel by pixel.

enum SpanOp : uint8_t {
    kSpanCopy,          // kinds 2, 8, 130 and 136: the stored pixels
    kSpanFill,          // a long run of kind 8 or 136: one colour
    kSpanAlpha,         // kinds 4 and 132: each pixel's weight in its fourth byte
    kSpanAdd,           // kind 16
    kSpanMultiply,      // kind 32
    kSpanMultiplyAdd,   // kind 64
};

// Shorter repeat runs are copied like any other opaque pixels.
constexpr int kMinFill = 16;
// Blended stretches this close are blended as one (see SpanWriter).
constexpr int kAlphaGap = 8;

struct Span {
    int16_t x;
    int16_t count;
    uint8_t op;
};

inline bool Opaque(SpanOp op) { return op == kSpanCopy || op == kSpanFill; }

// Collects the spans of rows, joining each to the one before it in its row
// when they touch and are drawn alike; only counts them when out is null.
// Touching opaque spans become one copy (the pixels of a fill hold its
// colour), so a fill stays one only between pixels that are not opaque.
struct SpanWriter {
    Span* out = nullptr;
    int32_t count = 0;
    // The pixels the spans of the row so far reach: [rowFirst, rowEnd),
    // rowFirst -1 while the row has none.
    int rowFirst = -1, rowEnd = 0;

    void StartRow() {
        joinable_ = false;
        rowFirst = -1;
        rowEnd = 0;
    }
    void Add(int x, int n, SpanOp op) {
        if (rowFirst < 0)
            rowFirst = x;
        rowEnd = x + n;
        const bool alike = op == lastOp_ ? op != kSpanFill : Opaque(op) && Opaque(lastOp_);
        // Blended pixels a few untouched ones apart join too: those pixels
        // hold weight 0, and a blend of weight 0 leaves the picture as it is.
        const int gap = x - lastEnd_;
        const bool near = gap == 0 || (op == kSpanAlpha && gap > 0 && gap <= kAlphaGap);
        if (joinable_ && alike && near && lastCount_ + gap + n <= 0x7FFF) {
            lastEnd_ += gap + n;
            lastCount_ += gap + n;
            if (Opaque(op))
                lastOp_ = kSpanCopy;
            if (out) {
                out[count - 1].count = static_cast<int16_t>(lastCount_);
                out[count - 1].op = lastOp_;
            }
            return;
        }
        if (out)
            out[count] = Span{static_cast<int16_t>(x), static_cast<int16_t>(n), op};
        ++count;
        joinable_ = true;
        lastOp_ = op;
        lastEnd_ = x + n;
        lastCount_ = n;
    }

private:
    bool joinable_ = false;
    SpanOp lastOp_ = kSpanCopy;
    int lastEnd_ = 0, lastCount_ = 0;
};

// The first of a row's spans (left to right) that reaches past x, or end.
inline const Span* FirstSpanPast(const Span* span, const Span* end, int x) {
    for (const Span* hi = end; hi - span > 4;) {
        const Span* mid = span + (hi - span) / 2;
        if (mid->x + mid->count <= x)
            span = mid + 1;
        else
            hi = mid + 1;
    }
    while (span < end && span->x + span->count <= x)
        ++span;
    return span;
}

// Draws pixels left .. left + width - 1 of one prepared row (its pixels
// and spans) at d, with the drawing alpha A. Inlined into the row loops of
// its callers: most rows are short, and a call per row costs as much.
[[gnu::always_inline]] inline void DrawSpans(uint32_t* d, const uint32_t* pixels, const Span* span, const Span* end, int left, int width,
               int A) {
    // Most rows drawn are one opaque stretch (backgrounds, the middle of cards).
    if (end - span == 1 && span->op == kSpanCopy && A == 255 && span->x <= left &&
        span->x + span->count >= left + width) {
        CopyPixels(d, pixels + left, width);
        return;
    }
    span = FirstSpanPast(span, end, left);
    const int right = left + width;
    for (; span < end && span->x < right; ++span) {
        const int from = span->x > left ? span->x : left;
        const int to = span->x + span->count < right ? span->x + span->count : right;
        const int n = to - from;
        uint32_t* o = d + (from - left);
        const uint32_t* s = pixels + from;
        // The common kinds by tests, not through a jump table: its jumps
        // are hard to foresee from span to span.
        const uint8_t op = span->op;
        if (op == kSpanCopy) {
            if (A == 255)
                CopyPixels(o, s, n);
            else
                BlendPixels(o, s, n, A);
            continue;
        }
        if (op == kSpanAlpha) {
            if (A == 255)
                BlendPixels(o, s, n, -1);
            else
                for (int i = 0; i < n; ++i)
                    o[i] = BlendAlpha(o[i], s[i], static_cast<int>(s[i] >> 24) * A / 255);
            continue;
        }
        if (op == kSpanFill) {
            if (A == 255)
                FillPixels(o, n, s[0]);
            else
                BlendPixels(o, s, n, A);   // the pixels of a fill all hold its colour
            continue;
        }
        switch (op) {
        case kSpanAdd:
            for (int i = 0; i < n; ++i)
                o[i] = BlendAdd(o[i], s[i], A);
            break;
        case kSpanMultiply:
            for (int i = 0; i < n; ++i)
                o[i] = BlendMultiply(o[i], s[i], A);
            break;
        case kSpanMultiplyAdd:
            for (int i = 0; i < n; ++i)
                o[i] = BlendMultiplyAdd(o[i], s[i], A);
            break;
        }
    }
}

// Draws height rows of a sprite's prepared cel, from the row whose spans
// start at rowSpans[0] and whose pixel x is pixels[rowBase[0] + x], to out
// (rows step bytes apart): pixels left .. left + width - 1 of each.
[[gnu::always_inline]] inline void DrawPreparedRows(uint8_t* out, intptr_t step, const uint32_t* pixels,
                                                    const int32_t* rowBase, const Span* spans,
                                                    const int32_t* rowSpans, int left, int width, int height, int A) {
    for (int j = 0;;) {
        DrawSpans(reinterpret_cast<uint32_t*>(out), pixels + rowBase[j], spans + rowSpans[j], spans + rowSpans[j + 1],
                  left, width, A);
        if (++j == height)
            break;   // no step past the last row
        out += step;
    }
}

// Draws height prepared rows, from the row whose spans start at rowSpans[0]
// and whose pixels start at pixels (rowPixels apart), to out (rows step
// bytes apart): pixels left .. left + width - 1 of each.
[[gnu::always_inline]] inline void DrawSpanRows(uint8_t* out, intptr_t step, const uint32_t* pixels, int rowPixels,
                                                const Span* spans, const int32_t* rowSpans, int left, int width,
                                                int height, int A) {
    for (int j = 0;;) {
        DrawSpans(reinterpret_cast<uint32_t*>(out), pixels, spans + rowSpans[j], spans + rowSpans[j + 1], left, width,
                  A);
        if (++j == height)
            break;   // no step past the last row
        pixels += rowPixels;
        out += step;
    }
}

}  // namespace sprite_spans
