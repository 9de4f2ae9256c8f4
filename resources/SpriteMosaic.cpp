// A mosaic: the cels of several sprites drawn once into one picture of
// prepared rows, drawn again as one sprite would be.
#include "resources/Sprite.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/PixelBuffer.h"
#include "resources/SpriteSpans.h"

using namespace sprite_spans;

namespace {

// A finished mosaic: the rows' first spans (height + 1), then the spans.
struct MosaicSpans {
    int32_t* rowSpans;
    Span* spans;
};

// What a mosaic's rows were drawn over: per row, kSeenSlots draws of
// columns [left, right) at a drawing alpha, the pixels under them and the
// pixels they gave; the slots of a row are taken in turn.
constexpr int kSeenSlots = 3;
// Larger pictures (a page of text) keep nothing: that would take six times their pixels.
constexpr size_t kMaxSeenArea = 64 * 1024;
struct SeenDraw {
    int32_t left, right, alpha;   // alpha -1: none
};
struct MosaicSeen {
    SeenDraw* draws;     // height * kSeenSlots
    uint8_t* next;       // per row, the slot the next new draw takes
    uint32_t* pixels;    // per slot: what was under it (width * height), then what it gave
};

}  // namespace

SpriteMosaic::~SpriteMosaic() { Free(); }

void SpriteMosaic::Free() {
    for (Layer& l : layers_) {
        std::free(l.pixels);
        std::free(l.ops);
        std::free(l.drawn);
        l = Layer();
    }
    std::free(top_);
    top_ = nullptr;
    Forget();
    layerCount_ = 0;
    width_ = height_ = 0;
}

void SpriteMosaic::Forget() {
    std::free(seen_);
    seen_ = nullptr;
}

bool SpriteMosaic::AddLayer() {
    if (layerCount_ == kMaxLayers)
        return false;
    const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    Layer& l = layers_[layerCount_];
    l.pixels = static_cast<uint32_t*>(std::calloc(n, sizeof(uint32_t)));   // weight 0 where nothing draws
    l.ops = static_cast<uint8_t*>(std::calloc(n, 1));
    if (!l.pixels || !l.ops) {
        std::free(l.pixels);
        std::free(l.ops);
        l = Layer();
        return false;
    }
    ++layerCount_;
    return true;
}

bool SpriteMosaic::Reset(int width, int height) {
    Free();
    if (width <= 0 || height <= 0)
        return true;
    width_ = width;
    height_ = height;
    top_ = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(width) * static_cast<size_t>(height), 1));
    if (!top_ || !AddLayer()) {
        Free();
        return false;
    }
    return true;
}

bool SpriteMosaic::Add(const TSprite& sprite, int loop, int cel, const Rect& source, int x, int y) {
    const TSprite::Cel* c = sprite.CelAt(loop, cel);
    if (!c || !top_)
        return c == nullptr;   // a missing cel draws nothing
    Rect d{x, y, x + source.Width(), y + source.Height()}, s = source;
    if (!ClipBlitRects(&d, Rect{0, 0, width_, height_}, &s, Rect{0, 0, c->width, c->height}))
        return true;
    const TSprite::Prepared* p = sprite.PreparedCel(static_cast<int>(c - sprite.cels_));
    if (!p)
        return false;
    // Every pixel the piece draws, row by row: the layer it goes into is
    // above every layer already drawing one of them.
    auto eachPixel = [&](auto visit) {
        for (int j = 0; j < d.Height(); ++j) {
            const int row = s.top + j;
            const size_t at = static_cast<size_t>(d.top + j) * width_ + d.left;
            // From the first span that reaches past s.left (a glyph is a
            // small part of its sheet's rows) to the last before s.right.
            const Span* end = p->spans + p->rowSpans[row + 1];
            for (const Span* span = FirstSpanPast(p->spans + p->rowSpans[row], end, s.left);
                 span < end && span->x < s.right; ++span) {
                const int a = span->x > s.left ? span->x : s.left;
                const int b = span->x + span->count < s.right ? span->x + span->count : s.right;
                const int kind = span->op == kSpanFill ? static_cast<int>(kSpanCopy) : static_cast<int>(span->op);
                for (int k = a; k < b; ++k) {
                    const uint32_t pixel = p->pixels[p->rowBase[row] + k];
                    if (kind == kSpanAlpha && (pixel >> 24) == 0)
                        continue;   // between two blended stretches: draws nothing
                    visit(at + static_cast<size_t>(k - s.left), pixel, static_cast<uint8_t>(kind + 1));
                }
            }
        }
    };
    int layer = 0;
    eachPixel([&](size_t at, uint32_t, uint8_t) {
        if (top_[at] > layer)
            layer = top_[at];
    });
    if (layer == layerCount_ && !AddLayer())
        return false;
    Forget();
    Layer& l = layers_[layer];
    eachPixel([&](size_t at, uint32_t pixel, uint8_t op) {
        l.ops[at] = op;
        l.pixels[at] = pixel;
        top_[at] = static_cast<uint8_t>(layer + 1);
    });
    return true;
}

bool SpriteMosaic::Finish() {
    Forget();
    for (int i = 0; i < layerCount_; ++i) {
        Layer& layer = layers_[i];
        std::free(layer.drawn);
        layer.drawn = nullptr;
        auto rowsOf = [&](SpanWriter* w, int32_t* rowSpans) {
            for (int y = 0; y < height_; ++y) {
                if (rowSpans)
                    rowSpans[y] = w->count;
                w->StartRow();
                const uint8_t* ops = layer.ops + static_cast<size_t>(y) * width_;
                // A stretch of pixels drawn alike joins into one span as
                // its pixels added one by one would (no span of a row this
                // narrow reaches the longest a span can be).
                for (int x = 0; x < width_;) {
                    const uint8_t op = ops[x];
                    int n = 1;
                    if (width_ <= 0x7FFF)
                        while (x + n < width_ && ops[x + n] == op)
                            ++n;
                    if (op)
                        w->Add(x, n, static_cast<SpanOp>(op - 1));
                    x += n;
                }
            }
            if (rowSpans)
                rowSpans[height_] = w->count;
        };
        SpanWriter counter;
        rowsOf(&counter, nullptr);
        const size_t head = (sizeof(MosaicSpans) + 15) & ~size_t(15);
        const size_t rowBytes = (sizeof(int32_t) * (static_cast<size_t>(height_) + 1) + 15) & ~size_t(15);
        auto* block =
            static_cast<uint8_t*>(std::malloc(head + rowBytes + sizeof(Span) * static_cast<size_t>(counter.count)));
        if (!block)
            return false;
        auto* m = new (block) MosaicSpans{reinterpret_cast<int32_t*>(block + head),
                                          reinterpret_cast<Span*>(block + head + rowBytes)};
        SpanWriter writer;
        writer.out = m->spans;
        rowsOf(&writer, m->rowSpans);
        layer.drawn = block;
        std::free(layer.ops);   // the spans say it all now
        layer.ops = nullptr;
    }
    std::free(top_);
    top_ = nullptr;
    return true;
}

void SpriteMosaic::Draw(PixelBuffer* buffer, const Rect& destination, const Rect& source) {
    if (!buffer || !buffer->GetRow0() || buffer->GetBytesPerPixel() != 4)
        return;
    Rect d = destination, s = source;
    if (!ClipFromOrigin(&d, buffer->GetWidth(), buffer->GetHeight(), &s, width_, height_))
        return;
    const int A = DrawingAlpha;
    int ready = 0;   // the layers before the first unfinished one
    while (ready < layerCount_ && layers_[ready].drawn)
        ++ready;
    auto drawRows = [&](int first, int count) {
        for (int i = 0; i < ready; ++i) {
            const Layer& layer = layers_[i];
            const auto* m = static_cast<const MosaicSpans*>(layer.drawn);
            DrawSpanRows(buffer->GetRow(d.top + first) + static_cast<intptr_t>(d.left) * 4, buffer->GetRowStep(),
                         layer.pixels + static_cast<size_t>(s.top + first) * width_, width_, m->spans,
                         m->rowSpans + s.top + first, s.left, d.Width(), count, A);
        }
    };
    const size_t area = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (!seen_ && area <= kMaxSeenArea) {
        const size_t rows = static_cast<size_t>(height_);
        const size_t draws = (sizeof(SeenDraw) * rows * kSeenSlots + 15) & ~size_t(15);
        const size_t next = (rows + 15) & ~size_t(15);
        const size_t head = (sizeof(MosaicSeen) + 15) & ~size_t(15);
        if (auto* block = static_cast<uint8_t*>(
                std::malloc(head + draws + next + sizeof(uint32_t) * 2 * kSeenSlots * area))) {
            auto* seen = new (block) MosaicSeen{reinterpret_cast<SeenDraw*>(block + head), block + head + draws,
                                                reinterpret_cast<uint32_t*>(block + head + draws + next)};
            for (size_t i = 0; i < rows * kSeenSlots; ++i)
                seen->draws[i] = SeenDraw{0, 0, -1};
            std::memset(seen->next, 0, rows);
            seen_ = block;
        }
    }
    if (!seen_) {
        drawRows(0, d.Height());
        return;
    }
    const auto* seen = static_cast<const MosaicSeen*>(seen_);
    const size_t bytes = static_cast<size_t>(d.Width()) * sizeof(uint32_t);
    int last = 0;   // the slot the row above was copied from: the likeliest for this one
    for (int j = 0; j < d.Height(); ++j) {
        const int y = s.top + j;
        auto* out = reinterpret_cast<uint32_t*>(buffer->GetRow(d.top + j)) + d.left;
        SeenDraw* draws = seen->draws + static_cast<size_t>(y) * kSeenSlots;
        const size_t at = static_cast<size_t>(y) * width_ + s.left;
        auto matches = [&](int k) {
            const SeenDraw& e = draws[k];
            return e.alpha == A && e.left <= s.left && s.right <= e.right &&
                   std::memcmp(out, seen->pixels + 2 * k * area + at, bytes) == 0;
        };
        int k = last;
        if (!matches(k)) {
            k = -1;
            for (int i = 0; i < kSeenSlots && k < 0; ++i)
                if (i != last && matches(i))
                    k = i;
        }
        if (k >= 0) {
            std::memcpy(out, seen->pixels + (2 * k + 1) * area + at, bytes);
            last = k;
            continue;
        }
        k = seen->next[y];
        seen->next[y] = static_cast<uint8_t>(k + 1 == kSeenSlots ? 0 : k + 1);
        uint32_t* under = seen->pixels + 2 * k * area + at;
        std::memcpy(under, out, bytes);
        drawRows(j, 1);
        std::memcpy(under + area, out, bytes);
        draws[k] = SeenDraw{s.left, s.right, A};
    }
}
