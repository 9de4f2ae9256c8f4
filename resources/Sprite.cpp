#include "resources/Sprite.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Debug.h"
#include "platform/Window.h"

uint8_t DrawingAlpha = 255;

namespace {

SpriteGammaHook g_gamma = nullptr;

inline int U16(const uint8_t* p) { return p[0] | p[1] << 8; }
inline int S16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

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

}  // namespace

void SetSpriteGammaHook(SpriteGammaHook hook) { g_gamma = hook; }

int TexRunDataBytes(int kind, int count) {
    switch (kind) {
    case kRunTransparent: return 0;
    case kRunOpaque: case kRunAdd: case kRunMultiply: case kRunMultiplyAdd: return count;
    case kRunAlpha: return 2 * count;
    case kRunRepeat: return 1;
    case kRunColour: return 3 * count;
    case kRunColourAlpha: return 4 * count;
    case kRunColourRepeat: return 3;
    default: return -1;
    }
}

void DecodeTexRow(uint32_t* d, const uint8_t* p, const uint8_t* end, int skip, int width,
                  const uint32_t* t) {
    const int A = DrawingAlpha;
    if (skip < 0)
        skip = 0;
    // Whole runs before the first pixel wanted.
    while (end - p >= 3) {
        const int n = U16(p + 1);
        if (n == 0 || skip < n)
            break;
        skip -= n;
        p += 3 + TexRunDataBytes(p[0], n);
    }
    while (width > 0 && end - p >= 3) {
        const int kind = p[0];
        const int n = U16(p + 1);
        if (n == 0)
            break;
        const int count = n - skip < width ? n - skip : width;
        const uint8_t* data = p + 3;
        switch (kind) {
        case kRunTransparent:
            break;
        case kRunOpaque: {
            const uint8_t* s = data + skip;
            if (A == 255)
                CopyIndexed(d, s, count, t);
            else
                for (int i = 0; i < count; ++i)
                    d[i] = BlendAlpha(d[i], t[s[i]], A);
            break;
        }
        case kRunRepeat:
        case kRunColourRepeat: {
            const uint32_t c = kind == kRunRepeat ? t[data[0]] : Bgr(data);
            if (A == 255)
                for (int i = 0; i < count; ++i)
                    d[i] = c;
            else
                for (int i = 0; i < count; ++i)
                    d[i] = BlendAlpha(d[i], c, A);
            break;
        }
        case kRunAlpha: {
            const uint8_t* s = data + 2 * skip;
            for (int i = 0; i < count; ++i, s += 2) {
                int a = s[1];
                if (A != 255)
                    a = a * A / 255;
                d[i] = BlendAlpha(d[i], t[s[0]], a);
            }
            break;
        }
        case kRunAdd: {
            const uint8_t* s = data + skip;
            for (int i = 0; i < count; ++i)
                d[i] = BlendAdd(d[i], t[s[i]], A);
            break;
        }
        case kRunMultiply: {
            const uint8_t* s = data + skip;
            for (int i = 0; i < count; ++i)
                d[i] = BlendMultiply(d[i], t[s[i]], A);
            break;
        }
        case kRunMultiplyAdd: {
            const uint8_t* s = data + skip;
            for (int i = 0; i < count; ++i)
                d[i] = BlendMultiplyAdd(d[i], t[s[i]], A);
            break;
        }
        case kRunColour: {
            const uint8_t* s = data + 3 * skip;
            if (A == 255)
                for (int i = 0; i < count; ++i, s += 3)
                    d[i] = Bgr(s);
            else
                for (int i = 0; i < count; ++i, s += 3)
                    d[i] = BlendAlpha(d[i], Bgr(s), A);
            break;
        }
        case kRunColourAlpha: {
            const uint8_t* s = data + 4 * skip;
            for (int i = 0; i < count; ++i, s += 4) {
                int a = s[3];
                if (A != 255)
                    a = a * A / 255;
                d[i] = BlendAlpha(d[i], Bgr(s), a);
            }
            break;
        }
        default:
            return;   // not in a checked row
        }
        d += count;
        width -= count;
        skip = 0;
        const int bytes = TexRunDataBytes(kind, n);
        p += 3 + bytes;
    }
}

// ---- TSprite ---------------------------------------------------------------

TSprite::TSprite(int type, int number, ResourceManager* manager) : Resource(type, number, manager, 1) {
    Parse();
}

TSprite::TSprite(const void* data, int32_t size) : Resource(RES_TEX, data, size) { Parse(); }

TSprite::~TSprite() {
    CountedFree(loops_);
    CountedFree(cels_);
    CountedFree(rows_);
}

void TSprite::Parse() {
    const uint8_t* data = Bytes();
    const int32_t size = GetSize();
    if (!data)
        return;

    // First pass: check everything and count the cels and rows.
    int32_t totalCels = 0, totalRows = 0;
    int loops = 0;
    bool ok = size >= kLoopsAt;
    if (ok) {
        loops = S16(data + kLoopCountAt);
        ok = loops >= 0;
    }
    int32_t at = kLoopsAt;
    for (int l = 0; ok && l < loops; ++l) {
        if (size - at < 2) {
            ok = false;
            break;
        }
        const int cels = S16(data + at);
        at += 2;
        if (cels < 0) {
            ok = false;
            break;
        }
        totalCels += cels;
        for (int c = 0; ok && c < cels; ++c) {
            if (size - at < 12) {
                ok = false;
                break;
            }
            const int w = S16(data + at), h = S16(data + at + 2);
            at += 12;
            if (w < 0 || h < 0) {
                ok = false;
                break;
            }
            totalRows += h;
            for (int y = 0; y < h; ++y) {
                if (size - at < 2) {
                    ok = false;
                    break;
                }
                const int b = U16(data + at);
                at += 2;
                if (size - at < b) {
                    ok = false;
                    break;
                }
                const uint8_t* q = data + at;
                const uint8_t* end = q + b;
                while (end - q >= 3) {
                    const int n = U16(q + 1);
                    if (n == 0)
                        break;
                    const int bytes = TexRunDataBytes(q[0], n);
                    if (bytes < 0 || end - q - 3 < bytes) {
                        ok = false;
                        break;
                    }
                    q += 3 + bytes;
                }
                if (!ok)
                    break;
                at += b;
            }
        }
    }
    if (ok) {
        loops_ = static_cast<Loop*>(CountedAlloc(sizeof(Loop) * (loops ? loops : 1)));
        cels_ = static_cast<Cel*>(CountedAlloc(sizeof(Cel) * (totalCels ? totalCels : 1)));
        rows_ = static_cast<RowRef*>(CountedAlloc(sizeof(RowRef) * (totalRows ? totalRows : 1)));
        ok = loops_ && cels_ && rows_;
    }
    if (!ok) {
        DebugPrintf("Sprite %d is damaged and is not used.\n", GetNumber());
        CountedFree(loops_);
        CountedFree(cels_);
        CountedFree(rows_);
        loops_ = nullptr;
        cels_ = nullptr;
        rows_ = nullptr;
        Discard();
        return;
    }

    // Second pass: the tables.
    at = kLoopsAt;
    int32_t celIndex = 0, rowIndex = 0;
    for (int l = 0; l < loops; ++l) {
        Loop& loop = loops_[l];
        loop.celCount = static_cast<int16_t>(S16(data + at));
        loop.firstCel = celIndex;
        at += 2;
        for (int c = 0; c < loop.celCount; ++c) {
            Cel& cel = cels_[celIndex++];
            cel.width = static_cast<int16_t>(S16(data + at));
            cel.height = static_cast<int16_t>(S16(data + at + 2));
            cel.originX = static_cast<int16_t>(S16(data + at + 8));
            cel.originY = static_cast<int16_t>(S16(data + at + 10));
            cel.firstRow = rowIndex;
            at += 12;
            for (int y = 0; y < cel.height; ++y) {
                const int b = U16(data + at);
                rows_[rowIndex++] = RowRef{at + 2, b};
                at += 2 + b;
            }
        }
    }
    loopCount_ = loops;

    Window* window = MainWindow();
    const Palette* palette = window ? window->GetPalette() : nullptr;
    for (int i = 0; i < 256; ++i) {
        uint8_t rgb[3] = {data[kColourTableAt + 3 * i], data[kColourTableAt + 3 * i + 1],
                          data[kColourTableAt + 3 * i + 2]};
        if (i >= 10 && i <= 245) {
            if (g_gamma)
                g_gamma(rgb);
            else if (palette)
                palette->GammaCorrect(rgb);
        }
        colours_[i] = static_cast<uint32_t>(rgb[0]) << 16 | static_cast<uint32_t>(rgb[1]) << 8 | rgb[2];
    }
}

const TSprite::Cel* TSprite::CelAt(int loop, int cel) const {
    if (loop < 0 || loop >= loopCount_ || cel < 0 || cel >= loops_[loop].celCount)
        return nullptr;
    return &cels_[loops_[loop].firstCel + cel];
}

int TSprite::CelCount(int loop) const {
    return loop >= 0 && loop < loopCount_ ? loops_[loop].celCount : 0;
}
int TSprite::CelWidth(int loop, int cel) const {
    const Cel* c = CelAt(loop, cel);
    return c ? c->width : 0;
}
int TSprite::CelHeight(int loop, int cel) const {
    const Cel* c = CelAt(loop, cel);
    return c ? c->height : 0;
}
int TSprite::CelOffsetX(int loop, int cel) const {
    const Cel* c = CelAt(loop, cel);
    return c ? c->originX : 0;
}
int TSprite::CelOffsetY(int loop, int cel) const {
    const Cel* c = CelAt(loop, cel);
    return c ? c->originY : 0;
}

bool TSprite::Row(int loop, int cel, int y, const uint8_t** row, const uint8_t** end) const {
    const Cel* c = CelAt(loop, cel);
    if (!c || y < 0 || y >= c->height)
        return false;
    const RowRef& r = rows_[c->firstRow + y];
    *row = Bytes() + r.offset;
    *end = *row + r.length;
    return true;
}

const uint8_t* TSprite::FindRun(const uint8_t* p, const uint8_t* end, int x, int* into) {
    while (end - p >= 3) {
        const int n = U16(p + 1);
        if (n == 0)
            return nullptr;
        if (x < n) {
            *into = x;
            return p;
        }
        x -= n;
        p += 3 + TexRunDataBytes(p[0], n);
    }
    return nullptr;
}

void TSprite::Draw(int loop, int cel, PixelBuffer* buffer, const Rect& destination,
                   const Rect& source) const {
    const Cel* c = CelAt(loop, cel);
    if (!c || !buffer || !buffer->GetRow0() || buffer->GetBytesPerPixel() != 4)
        return;
    Rect d = destination, s = source;
    if (!ClipBlitRects(&d, Rect{0, 0, buffer->GetWidth(), buffer->GetHeight()}, &s,
                       Rect{0, 0, c->width, c->height}))
        return;
    const uint8_t* base = Bytes();
    const int width = d.Width();
    for (int j = 0; j < d.Height(); ++j) {
        const RowRef& r = rows_[c->firstRow + s.top + j];
        uint32_t* px = reinterpret_cast<uint32_t*>(buffer->GetRow(d.top + j)) + d.left;
        DecodeTexRow(px, base + r.offset, base + r.offset + r.length, s.left, width, colours_);
    }
}

bool TSprite::IsOpaqueAt(int loop, int cel, int x, int y) const {
    const uint8_t *row, *end;
    const Cel* c = CelAt(loop, cel);
    if (!c || x < 0 || x >= c->width || !Row(loop, cel, y, &row, &end))
        return false;
    int into;
    const uint8_t* run = FindRun(row, end, x, &into);
    return run && (run[0] == kRunOpaque || run[0] == kRunRepeat);
}

void TSprite::GetPixel(int loop, int cel, int x, int y, Rgba* colour, int* kind) const {
    int index = 0, alpha = 0, k = kRunTransparent;
    const uint8_t *row, *end;
    const Cel* c = CelAt(loop, cel);
    if (c && x >= 0 && x < c->width && Row(loop, cel, y, &row, &end)) {
        int into;
        if (const uint8_t* run = FindRun(row, end, x, &into)) {
            k = run[0];
            const uint8_t* data = run + 3;
            switch (k) {
            case kRunOpaque: case kRunAdd: case kRunMultiply: case kRunMultiplyAdd:
                index = data[into];
                break;
            case kRunAlpha:
                index = data[2 * into];
                alpha = data[2 * into + 1];
                break;
            case kRunRepeat:
                index = data[0];
                break;
            default:
                break;
            }
        }
    }
    Rgba c2 = PixelToRgba(colours_[index]);
    switch (k) {
    case kRunTransparent: c2.a = 0; break;
    case kRunOpaque: case kRunRepeat: case kRunAdd: case kRunMultiply: c2.a = 255; break;
    case kRunAlpha: c2.a = static_cast<uint8_t>(alpha); break;
    default: c2.a = 0; break;
    }
    if (colour)
        *colour = c2;
    if (kind)
        *kind = k;
}
