/*
 * Turns run-coded picture data into pixels on a 32-bit buffer. Parse checks every run once and
 * builds tables of loops, cels and rows, so the drawing code can follow runs without bounds
 * checks. The first use of a cel decodes it into a block of spans and pixels, kept in a cache
 * shared by the sprites and limited by a byte budget; when no block can be had, Draw decodes the
 * runs directly. The cache is keyed by sprite address, so a sprite must be forgotten there before
 * its memory is reused. Opaque covers and the areas that differ between two cels are worked out
 * from the same prepared blocks. The shared state is plain globals without locks.
 */
#include "resources/Sprite.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Debug.h"
#include "platform/SideTable.h"
#include "platform/Window.h"
#include "resources/SpriteSpans.h"

// Scales the strength of everything drawn; 255 selects the paths that copy or fill instead of
// blending. It is read at draw time and isn't stored in prepared cels, so changing it needs no cel
// made again.
uint8_t DrawingAlpha = 255;

using namespace sprite_spans;

namespace {

// Takes the place of the window palette's correction while set. Parse reads it once per sprite, so
// a sprite parsed earlier keeps the colours it has.
SpriteGammaHook g_gamma = nullptr;

inline int U16(const uint8_t* p) { return p[0] | p[1] << 8; }
// The cast carries the sign: bytes FF FF give -1, which Parse refuses as a count or a size.
inline int S16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// The spans of one row of a checked cel (and, with pixels, its decoded
// pixels), clipped to the cel's width.
void RowSpans(const uint8_t* p, const uint8_t* end, int width, const uint32_t* t, SpanWriter* spans,
              uint32_t* pixels) {
    // x is the cel column of the current run. Parse has already checked that each run's data lies
    // within the row, so only the header is tested here.
    int x = 0;
    while (x < width && end - p >= 3) {
        const int kind = p[0];
        const int n = U16(p + 1);
        // A run of length 0 ends the row early; the pixels after it stay undrawn.
        if (n == 0)
            break;
        // A run may reach past the cel's edge: at x 8 of a cel 10 wide, a run of 5 draws 2 pixels.
        // The step to the next run below still uses the full n, since all its data is stored.
        const int count = n < width - x ? n : width - x;
        const uint8_t* data = p + 3;
        switch (kind) {
        case kRunOpaque:
        case kRunAdd:
        case kRunMultiply:
        case kRunMultiplyAdd:
            spans->Add(x, count, kind == kRunOpaque ? kSpanCopy : kind == kRunAdd ? kSpanAdd
                                                     : kind == kRunMultiply ? kSpanMultiply : kSpanMultiplyAdd);
            if (pixels)
                for (int i = 0; i < count; ++i)
                    pixels[x + i] = t[data[i]];
            break;
        case kRunColour:
            spans->Add(x, count, kSpanCopy);
            if (pixels)
                for (int i = 0; i < count; ++i)
                    pixels[x + i] = Bgr(data + 3 * i);
            break;
        case kRunRepeat:
        case kRunColourRepeat:
            // A short repeat is marked as a copy. Both ops work because its pixels are written out
            // in either case.
            spans->Add(x, count, count >= kMinFill ? kSpanFill : kSpanCopy);
            if (pixels)
                FillPixels(pixels + x, count, kind == kRunRepeat ? t[data[0]] : Bgr(data));
            break;
        case kRunAlpha:
        case kRunColourAlpha:
            for (int i = 0; i < count; ++i) {
                const uint8_t* s = kind == kRunAlpha ? data + 2 * i : data + 4 * i;
                const uint32_t a = kind == kRunAlpha ? s[1] : s[3];
                // An invisible pixel gets no span, and its place in the zeroed pixel block stays
                // 0.
                if (a == 0)
                    continue;
                spans->Add(x + i, 1, kSpanAlpha);
                // The weight travels in the top byte of the pixel, where RowOps looks for it. The
                // entries of t must therefore leave that byte 0, as Parse builds them.
                if (pixels)
                    pixels[x + i] = (kind == kRunAlpha ? t[s[0]] : Bgr(s)) | a << 24;
            }
            break;
        // A transparent run only moves x on, which leaves a gap between spans.
        default:   // kind 1
            break;
        }
        x += count;
        p += 3 + TexRunDataBytes(kind, n);
    }
}

}  // namespace

void SetSpriteGammaHook(SpriteGammaHook hook) { g_gamma = hook; }

// Gives the bytes that follow a run's three-byte header. The -1 for an unknown kind is how Parse
// finds a damaged row; the other callers see only rows that passed and add the result unchecked.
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

// Draws one row straight from its runs onto d, starting at cel column skip, for at most width
// pixels. Transparent runs and a row that ends early leave the picture as it was.
void DecodeTexRow(uint32_t* d, const uint8_t* p, const uint8_t* end, int skip, int width,
                  const uint32_t* t) {
    const int A = DrawingAlpha;
    if (skip < 0)
        skip = 0;
    // Whole runs before the first pixel wanted.
    while (end - p >= 3) {
        const int n = U16(p + 1);
        // The run that holds the first wanted pixel stays: with skip 7 and runs of 5 and 10, the
        // first is passed over, skip becomes 2, and drawing begins 2 pixels into the second.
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
        // The rest of the run or the rest of the width, whichever is less: a run of 10 entered at
        // 2 with width 6 gives 6.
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
                FillPixels(d, count, c);
            else
                for (int i = 0; i < count; ++i)
                    d[i] = BlendAlpha(d[i], c, A);
            break;
        }
        case kRunAlpha: {
            const uint8_t* s = data + 2 * skip;
            for (int i = 0; i < count; ++i, s += 2) {
                int a = s[1];
                // The pixel's own weight is scaled by the global one: 128 under a DrawingAlpha of
                // 128 becomes 16384 / 255 = 64.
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
        // Only the first run drawn can be entered in the middle; the later ones start at their
        // first pixel.
        skip = 0;
        const int bytes = TexRunDataBytes(kind, n);
        p += 3 + bytes;
    }
}

// ---- TSprite ---------------------------------------------------------------

namespace {

// The largest rectangles made of the longest opaque stretch of each row
// (touching opaque spans, such as two fills, are one stretch) of a band of
// rows: the largest of all, and the largest that is taller than it, so
// that a card with rounded corners covers a cross of two.
int FindCovers(int height, const int32_t* rowSpans, const Span* spans, Rect covers[2]) {
    // Row y's longest opaque stretch is from[y] up to but not including to[y]; equal values mean
    // the row has none.
    std::vector<int> from(static_cast<size_t>(height)), to(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        from[y] = to[y] = 0;
        // No span begins at -1, so the next opaque span after a reset is sure to start a new
        // stretch.
        int start = 0, end = -1;
        for (const Span* p = spans + rowSpans[y]; p < spans + rowSpans[y + 1]; ++p) {
            if (!Opaque(static_cast<SpanOp>(p->op))) {
                end = -1;
                continue;
            }
            if (p->x != end)
                start = p->x;
            end = p->x + p->count;
            // Strictly longer, so the leftmost of two equal stretches is kept.
            if (end - start > to[y] - from[y]) {
                from[y] = start;
                to[y] = end;
            }
        }
    }
    // Tries each row as the top and moves the bottom down, narrowing left and right to what all
    // the rows between share. The time can grow with the square of the height, which is why the
    // covers are remembered in PreparedSlots.
    auto best = [&](int tallerThan) {
        Rect found;
        int64_t area = 0;
        for (int top = 0; top < height; ++top) {
            int left = from[top], right = to[top];
            // Rows below only narrow it: stop once even the full height can't beat the best.
            for (int bottom = top + 1;
                 bottom <= height && left < right && static_cast<int64_t>(right - left) * (height - top) > area;
                 ++bottom) {
                left = std::max(left, from[bottom - 1]);
                right = std::min(right, to[bottom - 1]);
                const int64_t a = static_cast<int64_t>(right - left) * (bottom - top);
                // The width is tested because narrowing can leave left at or past right. Two such
                // steps with no shared column give an empty or negative width, not a cover.
                if (right > left && bottom - top > tallerThan && a > area) {
                    area = a;
                    found = Rect{left, top, right, bottom};
                }
            }
        }
        return found;
    };
    int count = 0;
    covers[0] = best(0);
    if (covers[0].IsEmpty())
        return 0;
    ++count;
    // Take a card 10 by 20 whose first and last rows lack 2 pixels at each side. The first cover
    // is 10 by 18 (180 pixels); the second must be taller than 18 and is 6 by 20, which reaches
    // the two short rows.
    covers[1] = best(covers[0].Height());
    if (!covers[1].IsEmpty())
        ++count;
    return count;
}

}  // namespace

namespace {

// The prepared cels of the sprites that have drawn, one slot per cel. They
// are a drawing cache the sprites can always make again, kept apart from
// the program's counted memory so that they don't change its accounting.
struct PreparedSlots {
    // The address of a vector in the map outlives a rehash, so Recent may point to it until the
    // entry is erased. The vectors keep their size once set, because each CelBlock points back to
    // its slot.
    std::unordered_map<const TSprite*, std::vector<void*>> bySprite;
    // The sprites no one holds that still keep their prepared cels, the
    // last released last, with the bytes of their cels: a picture shown
    // again soon (a name plate lit and unlit, a dialog at every hand's end)
    // isn't made ready again, and the cels of the others don't pile up.
    // How often each sprite was released, up to twice: one released again
    // was held again, it comes back, and released it keeps its cels until
    // the budget takes them.
    std::unordered_map<const TSprite*, uint8_t> releases;
    struct Released {
        const TSprite* sprite;
        // The size at the time of release. The budget may free some of these cels later, but the
        // same number is taken off again, so releasedBytes stays in balance.
        size_t bytes;
    };
    // 2 << 20 is 2 MiB; this limit applies to the released list alone, beside the budget for all
    // prepared cels.
    static constexpr size_t kReleasedBytes = 2 << 20;
    static constexpr size_t kReleasedSprites = 256;
    std::vector<Released> released;
    size_t releasedBytes = 0;
    // The opaque covers of the cels made ready before, which a cel made
    // ready again takes instead of finding them again.
    struct Covers {
        // These survive when the cel's block is freed and go only when the sprite itself is
        // forgotten. They depend on the cel's runs, not on the block.
        Rect rects[2];
        int count = -1;   // not found yet
    };
    std::unordered_map<const TSprite*, std::vector<Covers>> covers;
    // Recent look-ups, by the sprite's address.
    struct Recent {
        // One entry per place: two sprites that share a place push each other out, which costs a
        // map look-up and nothing else.
        const TSprite* sprite = nullptr;
        std::vector<void*>* slots = nullptr;
    };
    static constexpr size_t kRecent = 64;
    Recent recent[kRecent];
    // The low four bits are dropped because allocated addresses tend to agree in them. Address
    // 0x1230 gives 0x123 = 291, and 291 % 64 = place 35.
    static size_t Place(const TSprite* s) { return (reinterpret_cast<uintptr_t>(s) >> 4) % kRecent; }
};

// Never destroyed: sprites that outlive static destruction still forget
// their cels, and the cache stays reachable to the leak checker.
PreparedSlots* g_slots = nullptr;
// The bytes held now, the most held since the last reset, and the total ever made. The first goes
// down in FreeBlock; the last only grows, so it shows how much is being prepared again.
size_t g_preparedBytes = 0, g_peakPreparedBytes = 0, g_madeBytes = 0;
size_t g_preparedBudget = kDefaultPreparedCelBudget;
inline PreparedSlots& Slots() {
    if (!g_slots)
        g_slots = new PreparedSlots;
    return *g_slots;
}

// A prepared cel's block begins with this: the cel, when it was last
// drawn, its neighbours in the list of every prepared cel, and the slot
// that holds it.
struct CelBlock {
    // Must stay the first member: the slots store the block's address and read it both as a
    // CelBlock and as a Prepared, and BlockOf casts between the two.
    TSprite::Prepared prepared;
    uint64_t drawn;
    CelBlock* before;
    CelBlock* after;
    // Lets FreeBlock clear the sprite's slot without knowing the sprite. It stays good only while
    // the slot vector is neither resized nor erased.
    void** slot;
};
CelBlock* g_blocks = nullptr;
// A count of draws and preparations, not a time; a larger number means used later.
uint64_t g_drawClock = 0;

inline CelBlock* BlockOf(const TSprite::Prepared* p) {
    return reinterpret_cast<CelBlock*>(const_cast<TSprite::Prepared*>(p));
}

// The cel is the last one drawn.
inline void Touch(const TSprite::Prepared* p) { BlockOf(p)->drawn = ++g_drawClock; }

// New blocks go to the front. The list therefore follows the order of making, not of use, and
// MakeRoom has to sort by the draw clock.
void Link(CelBlock* b) {
    b->before = nullptr;
    b->after = g_blocks;
    if (g_blocks)
        g_blocks->before = b;
    g_blocks = b;
}

// Takes the block out of the list, empties its slot so that the next use prepares the cel again,
// and takes its size off the total. All of this reads the block, so the free comes last.
void FreeBlock(CelBlock* b) {
    (b->before ? b->before->after : g_blocks) = b->after;
    if (b->after)
        b->after->before = b->before;
    *b->slot = nullptr;
    g_preparedBytes -= b->prepared.bytes;
    std::free(b);
}

// Frees the cels drawn longest ago until `bytes` more fit the budget with
// an eighth of it to spare, so that the cels are sorted by age seldom; the
// last one drawn stays, whatever it takes.
void MakeRoom(size_t bytes) {
    if (g_preparedBytes + bytes <= g_preparedBudget || !g_blocks)
        return;
    // With a budget of 800, 790 held and 30 wanted, 820 is too much: the oldest go until at most
    // 670 are held, which makes 700 with the new cel.
    const size_t target = g_preparedBudget - g_preparedBudget / 8;
    std::vector<CelBlock*> byAge;
    for (CelBlock* b = g_blocks; b; b = b->after)
        byAge.push_back(b);
    std::sort(byAge.begin(), byAge.end(), [](const CelBlock* a, const CelBlock* b) { return a->drawn < b->drawn; });
    // Keeping the newest also protects a caller that still uses it: FindChangedAreas holds its
    // first cel while it prepares the second.
    byAge.pop_back();
    for (CelBlock* b : byAge) {
        if (g_preparedBytes + bytes <= target)
            break;
        FreeBlock(b);
    }
}

// Declared ahead because the changed areas are kept further down but must be dropped along with
// the prepared cels.
void ForgetChangedAreas(const TSprite* sprite);

// Frees the sprite's prepared cels; its slots stay, empty.
void FreePreparedCels(const TSprite* sprite) {
    PreparedSlots& all = Slots();
    auto found = all.bySprite.find(sprite);
    if (found == all.bySprite.end())
        return;
    // FreeBlock sets the slots to null during this loop but doesn't change the vector's size, so
    // the loop and any Recent entry stay valid.
    for (void* block : found->second)
        if (block)
            FreeBlock(static_cast<CelBlock*>(block));
}

// Takes the sprite off the list of released ones.
void Unlist(const TSprite* sprite) {
    PreparedSlots& all = Slots();
    for (auto at = all.released.begin(); at != all.released.end(); ++at)
        if (at->sprite == sprite) {
            all.releasedBytes -= at->bytes;
            all.released.erase(at);
            return;
        }
}

// Removes every trace of a sprite that is going away. A new sprite may be given the same address
// and would otherwise find the old one's cels, covers and release count. The blocks are freed
// before the slots are erased, since freeing writes to the slots.
void ForgetPreparedCels(const TSprite* sprite) {
    ForgetChangedAreas(sprite);
    Unlist(sprite);
    FreePreparedCels(sprite);
    PreparedSlots& all = Slots();
    all.releases.erase(sprite);
    all.bySprite.erase(sprite);
    all.covers.erase(sprite);
    // The place may belong to another sprite by now; clearing it only makes that one look itself
    // up again.
    all.recent[PreparedSlots::Place(sprite)] = {};
}

}  // namespace

size_t PreparedCelBytes() { return g_preparedBytes; }
size_t PeakPreparedCelBytes() { return g_peakPreparedBytes; }
void ResetPeakPreparedCelBytes() { g_peakPreparedBytes = g_preparedBytes; }
size_t PreparedCelBytesMade() { return g_madeBytes; }

// A lower budget takes effect at once, though the cel used last stays even with a budget of 0. The
// old value is returned so that a caller can put it back.
size_t SetPreparedCelBudget(size_t bytes) {
    const size_t old = g_preparedBudget;
    g_preparedBudget = bytes;
    MakeRoom(0);
    return old;
}

// The index is the cel's place in cels_ across all loops, and the caller must have checked it. The
// result is null only when memory runs out, and it is borrowed: preparing further cels or
// releasing sprites may free it.
const TSprite::Prepared* TSprite::PreparedCel(int index) const {
    const PreparedSlots::Recent& recent = Slots().recent[PreparedSlots::Place(this)];
    if (recent.sprite == this)
        if (void* slot = (*recent.slots)[static_cast<size_t>(index)]) {
            Touch(static_cast<const Prepared*>(slot));
            return static_cast<const Prepared*>(slot);
        }
    return PrepareCel(index);
}

// The slow path, kept out of line so that the usual look-up stays small. It finds the slot,
// measures the cel with one pass over its runs, allocates a single block for all parts, and fills
// it with a second pass.
[[gnu::noinline]] const TSprite::Prepared* TSprite::PrepareCel(int index) const {
    PreparedSlots& all = Slots();
    PreparedSlots::Recent& recent = all.recent[PreparedSlots::Place(this)];
    if (recent.sprite != this) {
        std::vector<void*>& slots = all.bySprite[this];
        // An empty vector means the sprite is new here; it is sized once for the cels of all
        // loops.
        if (slots.empty()) {
            int cels = 0;
            for (int l = 0; l < loopCount_; ++l)
                cels += loops_[l].celCount;
            slots.assign(static_cast<size_t>(cels), nullptr);
        }
        recent = {this, &slots};
    }
    void*& slot = (*recent.slots)[static_cast<size_t>(index)];
    // The cel can be ready even so: another sprite may only have taken this one's place among the
    // recent ones.
    if (slot) {
        Touch(static_cast<const Prepared*>(slot));
        return static_cast<const Prepared*>(slot);
    }
    const Cel& c = cels_[index];
    const uint8_t* base = Bytes();
    const size_t height = static_cast<size_t>(c.height);
    // The spans counted, and the pixels each row keeps: from its first
    // span to the end of its last (a row without any keeps none).
    std::vector<int32_t> rowBase(height);
    // Has no output set, so this pass only counts spans and finds each row's extent; the second
    // pass must see the same runs for the sizes to fit.
    SpanWriter counter;
    int64_t kept = 0, lead = 0;
    for (int y = 0; y < c.height; ++y) {
        const RowRef& r = rows_[c.firstRow + y];
        counter.StartRow();
        RowSpans(base + r.offset, base + r.offset + r.length, c.width, colours_, &counter, nullptr);
        // A negative rowFirst means the row got no span; it then keeps no pixels.
        const int first = counter.rowFirst < 0 ? 0 : counter.rowFirst;
        const int end = counter.rowFirst < 0 ? 0 : counter.rowEnd;
        // For now the row's place less its first pixel; a lead of unused
        // pixels keeps every row's base at 0 or after.
        rowBase[static_cast<size_t>(y)] = static_cast<int32_t>(kept - first);
        lead = std::max(lead, static_cast<int64_t>(first) - kept);
        kept += end - first;
    }
    // Rounds up to a multiple of 16 (20 becomes 32), so that each part begins at such an offset
    // within the block.
    auto align = [](size_t n) { return (n + 15) & ~size_t(15); };
    const size_t head = align(sizeof(CelBlock));
    // One entry more than there are rows: row y's spans run from entry y to entry y + 1, for the
    // last row too.
    const size_t rowBytes = align(sizeof(int32_t) * (height + 1));
    const size_t baseBytes = align(sizeof(int32_t) * height);
    const size_t spanBytes = align(sizeof(Span) * static_cast<size_t>(counter.count));
    const size_t pixelBytes = sizeof(uint32_t) * static_cast<size_t>(lead + kept);
    // Zeroed: pixels no run draws have weight 0 (see SpanWriter).
    const size_t bytes = head + rowBytes + baseBytes + spanBytes + pixelBytes;
    // Comes before the allocation, so that old blocks are given back first. It may empty other
    // slots, but moves none, so the reference to this slot stays good.
    MakeRoom(bytes);
    auto* block = static_cast<uint8_t*>(std::calloc(bytes, 1));
    // Nothing has been recorded yet, so leaving here needs no undoing and a later call tries
    // again.
    if (!block)
        return nullptr;
    auto* rowSpans = reinterpret_cast<int32_t*>(block + head);
    auto* bases = reinterpret_cast<int32_t*>(block + head + rowBytes);
    auto* spans = reinterpret_cast<Span*>(block + head + rowBytes + baseBytes);
    auto* pixels = reinterpret_cast<uint32_t*>(block + head + rowBytes + baseBytes + spanBytes);
    SpanWriter writer;
    writer.out = spans;
    for (int y = 0; y < c.height; ++y) {
        const RowRef& r = rows_[c.firstRow + y];
        bases[y] = static_cast<int32_t>(rowBase[static_cast<size_t>(y)] + lead);
        rowSpans[y] = writer.count;
        writer.StartRow();
        // The base is offset so that RowSpans can write at the cel column itself; only columns
        // within the row's extent are its own.
        RowSpans(base + r.offset, base + r.offset + r.length, c.width, colours_, &writer, pixels + bases[y]);
    }
    rowSpans[c.height] = writer.count;
    auto* p = new (block) Prepared{rowSpans, bases, spans, pixels, {}, 0, c.height > 0, bytes};
    std::vector<PreparedSlots::Covers>& known = all.covers[this];
    // New entries start at -1, not yet found; a count of 0 is a real answer and isn't worked out
    // again.
    known.resize(recent.slots->size());
    PreparedSlots::Covers& covers = known[static_cast<size_t>(index)];
    if (covers.count < 0)
        covers.count = FindCovers(c.height, rowSpans, spans, covers.rects);
    p->coverCount = covers.count;
    std::copy(covers.rects, covers.rects + 2, p->covers);
    // Solid means that in each row opaque spans follow one another from column 0 to the full
    // width. Each row then keeps exactly that many pixels, which lets Draw step from row to row by
    // the cel's width.
    for (int y = 0; y < c.height && p->solid; ++y) {
        int x = 0;
        for (const Span* span = spans + rowSpans[y]; span < spans + rowSpans[y + 1] && p->solid; ++span) {
            p->solid = Opaque(static_cast<SpanOp>(span->op)) && span->x == x;
            x += span->count;
        }
        p->solid = p->solid && x == c.width;
    }
    auto* record = reinterpret_cast<CelBlock*>(block);
    record->slot = &slot;
    record->drawn = ++g_drawClock;
    // Linked only once the block is complete, since MakeRoom and FreeBlock rely on its size, slot
    // and clock.
    Link(record);
    slot = block;
    g_preparedBytes += bytes;
    g_madeBytes += bytes;
    g_peakPreparedBytes = std::max(g_peakPreparedBytes, g_preparedBytes);
    return p;
}

// Has the form SetResourceMaker takes; the caller owns the new sprite.
Resource* MakeSpriteResource(int number, ResourceManager* manager) { return new TSprite(RES_TEX, number, manager); }

namespace {
// Sprites are made as sprites wherever this file is linked.
const bool kSpriteMakerSet = (SetResourceMaker(RES_TEX, MakeSpriteResource), true);
}  // namespace

TSprite::TSprite(int type, int number, ResourceManager* manager) : Resource(type, number, manager, 1) {
    Parse();
}

TSprite::TSprite(const void* data, int32_t size) : Resource(RES_TEX, data, size) { Parse(); }

// Nothing draws a sprite no one holds: unless it was released before, its
// prepared cels go once sprites released later take their room (its
// changed areas stay, they are small).
void TSprite::LastReferenceReleased() {
    PreparedSlots& all = Slots();
    uint8_t& releases = all.releases[this];
    // Stops at 2, so that the byte can't wrap round to 0 and make a much used sprite look new.
    releases = static_cast<uint8_t>(std::min(releases + 1, 2));
    auto found = all.bySprite.find(this);
    if (found == all.bySprite.end())
        return;
    // From the second release on, the sprite stays off the list, and only the overall budget can
    // take its cels while it lives.
    if (releases > 1) {
        Unlist(this);
        return;
    }
    size_t bytes = 0;
    for (const void* block : found->second)
        if (block)
            bytes += static_cast<const Prepared*>(block)->bytes;
    // Taken off first so that a sprite has at most one entry.
    Unlist(this);
    all.released.push_back({this, bytes});
    all.releasedBytes += bytes;
    // The oldest go first, until both limits hold. A sprite whose cels alone exceed 2 MiB pushes
    // out all the others and then loses its own.
    while (!all.released.empty() &&
           (all.releasedBytes > PreparedSlots::kReleasedBytes || all.released.size() > PreparedSlots::kReleasedSprites)) {
        // Copied, because the erase below would leave a reference pointing at another entry.
        const PreparedSlots::Released oldest = all.released.front();
        all.released.erase(all.released.begin());
        all.releasedBytes -= oldest.bytes;
        // One held again since keeps its cels.
        ResourceManager* manager = oldest.sprite->GetManager();
        // Entries can't point to a dead sprite, since the destructor takes its own off the list. A
        // sprite without a manager has no count to ask for and keeps its cels.
        if (manager && manager->ReferenceCount(oldest.sprite) == 0)
            FreePreparedCels(oldest.sprite);
    }
}

TSprite::~TSprite() {
    ForgetPreparedCels(this);
    CountedFree(loops_);
    CountedFree(cels_);
    CountedFree(rows_);
}

// Reads the data twice: first to check it and count, then to fill tables of exactly that size.
// Damaged data or a failed allocation leaves the sprite without tables. The colours are corrected
// once here, so later palette changes don't reach them.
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
        // Compares what is left instead of adding to the position, so a large length can't
        // overflow the sum.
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
            // A cel's header takes 12 bytes: width and height at 0 and 2, the origin at 8 and 10.
            // The four bytes between aren't read.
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
                    // Each break leaves just one loop; ok being false is what stops the loops
                    // around it.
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
                // One or two bytes left over are too few for a header and are ignored, here and in
                // every reader of the row.
                while (end - q >= 3) {
                    const int n = U16(q + 1);
                    if (n == 0)
                        break;
                    const int bytes = TexRunDataBytes(q[0], n);
                    // Refuses an unknown kind as well as data that runs past the row's end.
                    // RowSpans, DecodeTexRow and FindRun depend on this check.
                    if (bytes < 0 || end - q - 3 < bytes) {
                        ok = false;
                        break;
                    }
                    q += 3 + bytes;
                }
                if (!ok)
                    break;
                // Moves by the stored row length, not by the runs read, since a run of length 0
                // may end the row before its bytes do.
                at += b;
            }
        }
    }
    if (ok) {
        // Room for at least one entry, so that a null pointer means a failed allocation and not an
        // empty sprite.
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
        // Cleared because the destructor frees these pointers too.
        loops_ = nullptr;
        cels_ = nullptr;
        rows_ = nullptr;
        Discard();
        return;
    }

    // Second pass: the tables.
    at = kLoopsAt;
    // The cels and rows of all loops lie in two flat arrays. This pass follows the same path as
    // the first and so needs no checks of its own.
    int32_t celIndex = 0, rowIndex = 0;
    for (int l = 0; l < loops; ++l) {
        Loop& loop = loops_[l];
        loop.celCount = static_cast<int16_t>(S16(data + at));
        // With loops of 3 and 2 cels, firstCel is 0 and 3, so cel 1 of loop 1 is entry 4.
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
                // Holds an offset from the start of the data, past the row's two length bytes, and
                // not a pointer; each reader adds it to Bytes().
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
        // The ten entries at each end keep the colours stored in the data; 10 to 245 are corrected
        // by the hook or, without one, by the window's palette if there is a window.
        if (i >= 10 && i <= 245) {
            if (g_gamma)
                g_gamma(rgb);
            else if (palette)
                palette->GammaCorrect(rgb);
        }
        // Packed as 0x00RRGGBB; the top byte stays free for the weight that RowSpans adds.
        colours_[i] = static_cast<uint32_t>(rgb[0]) << 16 | static_cast<uint32_t>(rgb[1]) << 8 | rgb[2];
    }
}

// The range check that the public calls share. The tests run from left to right, so loops_ is read
// only for a loop that exists. The entry's distance from cels_ is the index PreparedCel takes.
const TSprite::Cel* TSprite::CelAt(int loop, int cel) const {
    if (loop < 0 || loop >= loopCount_ || cel < 0 || cel >= loops_[loop].celCount)
        return nullptr;
    return &cels_[loops_[loop].firstCel + cel];
}

int TSprite::CelCount(int loop) const {
    return loop >= 0 && loop < loopCount_ ? loops_[loop].celCount : 0;
}
// Like the other measures, gives 0 for a cel that doesn't exist; CelCount is the way to tell that
// from an empty one.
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

// Gives the row's run bytes as a start and an end; when it returns false, both pointers are left
// as they were.
bool TSprite::Row(int loop, int cel, int y, const uint8_t** row, const uint8_t** end) const {
    const Cel* c = CelAt(loop, cel);
    if (!c || y < 0 || y >= c->height)
        return false;
    const RowRef& r = rows_[c->firstRow + y];
    *row = Bytes() + r.offset;
    *end = *row + r.length;
    return true;
}

// Walks the runs to the one that covers column x and sets into to the place within it: with runs
// of 4 and 6, x 7 lies 3 into the second. Null means that the runs end before x, and into is then
// not set.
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

// Clips, then takes the cheapest way there is: whole rows copied for a solid cel at full strength,
// prepared spans otherwise, and the raw runs without a prepared cel. A missing cel or a buffer
// that doesn't have 4 bytes per pixel draws nothing.
void TSprite::Draw(int loop, int cel, PixelBuffer* buffer, const Rect& destination,
                   const Rect& source) const {
    const Cel* c = CelAt(loop, cel);
    if (!c || !buffer || !buffer->GetRow0() || buffer->GetBytesPerPixel() != 4)
        return;
    // Copies, since clipping moves both rectangles together.
    Rect d = destination, s = source;
    if (!ClipFromOrigin(&d, buffer->GetWidth(), buffer->GetHeight(), &s, c->width, c->height))
        return;
    const int width = d.Width();
    if (const Prepared* p = PreparedCel(static_cast<int>(c - cels_))) {
        // Everything the rows need in locals: the rows' stores can't change them.
        const int celWidth = c->width;
        if (p->solid && DrawingAlpha == 255) {
            // Every row whole: the rows lie one after the other.
            uint8_t* out = buffer->GetRow(d.top) + static_cast<intptr_t>(d.left) * 4;
            // Counted in bytes, so it is added to the byte pointer out, while from moves in
            // pixels.
            const intptr_t step = buffer->GetRowStep();
            const uint32_t* from = p->pixels + p->rowBase[s.top] + s.left;
            for (int j = d.Height(); j > 0; --j, out += step, from += celWidth)
                CopyPixels(reinterpret_cast<uint32_t*>(out), from, width);
            return;
        }
        // The bases and span indexes start at the first source row, while pixels and spans are
        // passed whole, because their entries count from the start of the block.
        DrawPreparedRows(buffer->GetRow(d.top) + static_cast<intptr_t>(d.left) * 4, buffer->GetRowStep(), p->pixels,
                         p->rowBase + s.top, p->spans, p->rowSpans + s.top, s.left, width, d.Height(), DrawingAlpha);
        return;
    }
    // Out of memory for the prepared cel: straight from the runs.
    const uint8_t* base = Bytes();
    for (int j = 0; j < d.Height(); ++j) {
        const RowRef& r = rows_[c->firstRow + s.top + j];
        uint32_t* px = reinterpret_cast<uint32_t*>(buffer->GetRow(d.top + j)) + d.left;
        DecodeTexRow(px, base + r.offset, base + r.offset + r.length, s.left, width, colours_);
    }
}

// The rectangles are in the cel's own coordinates and don't take DrawingAlpha into account. Asking
// prepares the cel if needed; entries beyond the returned count aren't written.
int TSprite::OpaqueCovers(int loop, int cel, Rect covers[2]) const {
    const Cel* c = CelAt(loop, cel);
    const Prepared* p = c ? PreparedCel(static_cast<int>(c - cels_)) : nullptr;
    if (!p)
        return 0;
    for (int i = 0; i < p->coverCount; ++i)
        covers[i] = p->covers[i];
    return p->coverCount;
}

namespace {

// What a prepared row draws at each pixel: its op, or kNoOp where it leaves
// the picture as it is (no span, or a blend of weight 0).
constexpr uint8_t kNoOp = 0xFF;
void RowOps(const Span* span, const Span* end, const uint32_t* pixels, uint8_t* ops, int width) {
    // Columns without a span keep this mark, so it must differ from every span op.
    std::memset(ops, kNoOp, static_cast<size_t>(width));
    for (; span < end; ++span)
        for (int x = span->x; x < span->x + span->count && x < width; ++x) {
            if (span->op == kSpanAlpha && (pixels[x] >> 24) == 0)
                continue;
            // A fill's pixels hold its colour: it draws as a copy does.
            ops[x] = span->op == kSpanFill ? static_cast<uint8_t>(kSpanCopy) : span->op;
        }
}

// The changed areas of sprites' cel pairs, by sprite and pair; uncounted,
// like the prepared cels.
struct ChangedAreaCache {
    // The most areas kept per pair, and so the largest max that ChangedAreas accepts.
    static constexpr int kMax = 4;
    struct Entry {
        int count;
        Rect areas[kMax];
    };
    using Pairs = std::unordered_map<uint64_t, Entry>;
    SideTable<TSprite, Pairs> bySprite;
};
ChangedAreaCache* g_changed = nullptr;   // never destroyed, as g_slots

// Leaves the cache unmade if no pair was ever compared.
void ForgetChangedAreas(const TSprite* sprite) {
    if (g_changed)
        g_changed->bySprite.Forget(sprite);
}

}  // namespace

// Returns how many areas were written, 0 if the two cels draw alike, or -1 if they can't be
// compared. Sizes and origins must agree, otherwise equal coordinates wouldn't mean the same place
// on the screen.
int TSprite::ChangedAreas(int loopA, int celA, int loopB, int celB, Rect* areas, int max) const {
    const Cel* a = CelAt(loopA, celA);
    const Cel* b = CelAt(loopB, celB);
    if (!a || !b || max <= 0 || max > ChangedAreaCache::kMax)
        return -1;
    if (a->width != b->width || a->height != b->height || a->originX != b->originX || a->originY != b->originY)
        return -1;
    return FindChangedAreas(static_cast<int>(a - cels_), static_cast<int>(b - cels_), areas, max);
}

int TSprite::FindChangedAreas(int a, int b, Rect* areas, int max) const {
    if (a == b)
        return 0;
    if (!g_changed)
        g_changed = new ChangedAreaCache;
    ChangedAreaCache::Pairs& pairs = g_changed->bySprite.Of(this);
    // The first cel fills the upper half: 1 and 2 give 0x100000002. The order counts, so the
    // reverse pair gets an entry of its own.
    const uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b);
    auto found = pairs.find(key);
    if (found == pairs.end()) {
        // The second call may free blocks to make room, but the first cel was used last and stays.
        const Prepared* pa = PreparedCel(a);
        const Prepared* pb = PreparedCel(b);
        // No entry is stored, so a later call can try again.
        if (!pa || !pb)
            return -1;
        const int width = cels_[a].width, height = cels_[a].height;
        std::vector<uint8_t> opsA(static_cast<size_t>(width)), opsB(static_cast<size_t>(width));
        // Bands of rows that differ (a few alike rows within a band), each
        // as wide as its rows' differences.
        constexpr int kJoinRows = 8;
        std::vector<Rect> bands;
        for (int y = 0; y < height; ++y) {
            // Pixel x of the rows; only the pixels of their spans are kept.
            const uint32_t* xa = pa->pixels + pa->rowBase[y];
            const uint32_t* xb = pb->pixels + pb->rowBase[y];
            // The quick test compares the spans, then the pixels from the first span's start to
            // the last one's end. Gaps within that stretch can't upset it, because pixels that
            // nothing draws are zero in both blocks.
            const Span* firstA = pa->spans + pa->rowSpans[y];
            const Span* endA = pa->spans + pa->rowSpans[y + 1];
            // Most rows of two frames of one animation are the same.
            if (endA - firstA == pb->rowSpans[y + 1] - pb->rowSpans[y] &&
                std::equal(firstA, endA, pb->spans + pb->rowSpans[y],
                           [](const Span& u, const Span& v) {
                               return u.x == v.x && u.count == v.count && u.op == v.op;
                           }) &&
                (firstA == endA ||
                 std::memcmp(xa + firstA->x, xb + firstA->x,
                             sizeof(uint32_t) * static_cast<size_t>(endA[-1].x + endA[-1].count - firstA->x)) == 0))
                continue;
            RowOps(pa->spans + pa->rowSpans[y], pa->spans + pa->rowSpans[y + 1], xa, opsA.data(), width);
            RowOps(pb->spans + pb->rowSpans[y], pb->spans + pb->rowSpans[y + 1], xb, opsB.data(), width);
            int left = width, right = -1;
            // Pixel values are read only where both cels draw with the same op. Outside a row's
            // spans, the same position may hold another row's pixels.
            for (int x = 0; x < width; ++x)
                if (opsA[x] != opsB[x] || (opsA[x] != kNoOp && xa[x] != xb[x])) {
                    left = std::min(left, x);
                    right = x;
                }
            // The spans may differ while the rows draw the same, as with a fill against a copy of
            // one colour.
            if (right < 0)
                continue;
            // After a band whose bottom is 11, a change in row 19 joins it (19 - 11 = 8), while
            // one in row 20 starts a new band.
            if (!bands.empty() && y - bands.back().bottom <= kJoinRows) {
                Rect& band = bands.back();
                band.left = std::min(band.left, left);
                band.right = std::max(band.right, right + 1);
                band.bottom = y + 1;
            } else {
                bands.push_back(Rect{left, y, right + 1, y + 1});
            }
        }
        // Too many: the two neighbours whose join adds least become one.
        auto area = [](const Rect& r) { return static_cast<int64_t>(r.Width()) * r.Height(); };
        while (bands.size() > static_cast<size_t>(ChangedAreaCache::kMax)) {
            size_t best = 0;
            int64_t cost = INT64_MAX;
            for (size_t i = 0; i + 1 < bands.size(); ++i) {
                const Rect joined = Union(bands[i], bands[i + 1]);
                // The cost is the unchanged area a join would take in: two bands 10 wide, at rows
                // 0..1 and 12..13, cover 40 pixels, their union 140, so the join adds 100.
                const int64_t added = area(joined) - area(bands[i]) - area(bands[i + 1]);
                if (added < cost) {
                    cost = added;
                    best = i;
                }
            }
            bands[best] = Union(bands[best], bands[best + 1]);
            bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        }
        // The loop above has brought the bands down to what fits. An empty list is stored too, so
        // cels that look alike aren't compared again.
        ChangedAreaCache::Entry e{static_cast<int>(bands.size()), {}};
        std::copy(bands.begin(), bands.end(), e.areas);
        found = pairs.emplace(key, e).first;
    }
    const ChangedAreaCache::Entry& e = found->second;
    // The stored list doesn't depend on max. A caller with less room gets one rectangle around
    // everything: 3 areas with a max of 2 give 1.
    if (e.count > max) {
        Rect all = e.areas[0];
        for (int i = 1; i < e.count; ++i)
            all = Union(all, e.areas[i]);
        areas[0] = all;
        return 1;
    }
    std::copy(e.areas, e.areas + e.count, areas);
    return e.count;
}

// Reads the runs directly and so neither prepares the cel nor touches the cache's ages.
bool TSprite::IsOpaqueAt(int loop, int cel, int x, int y) const {
    const uint8_t *row, *end;
    const Cel* c = CelAt(loop, cel);
    // The column is checked against the cel's width here because FindRun doesn't know it, and a
    // run may reach further.
    if (!c || x < 0 || x >= c->width || !Row(loop, cel, y, &row, &end))
        return false;
    int into;
    const uint8_t* run = FindRun(row, end, x, &into);
    return run && (run[0] == kRunOpaque || run[0] == kRunRepeat);
}

// Looks up one pixel as stored, without DrawingAlpha. Outside the cel, or past the end of a row's
// runs, it reports a transparent run and alpha 0 with the colour of entry 0.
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
    // The alpha comes from the kind of run, since the entries of colours_ carry none.
    switch (k) {
    case kRunTransparent: c2.a = 0; break;
    case kRunOpaque: case kRunRepeat: case kRunAdd: case kRunMultiply: c2.a = 255; break;
    case kRunAlpha: c2.a = static_cast<uint8_t>(alpha); break;
    default: c2.a = 0; break;
    }
    // Either result may be left out by passing null.
    if (colour)
        *colour = c2;
    if (kind)
        *kind = k;
}
