// Drawing the room's planes: each plane's fill and features in order,
// bottom first, leaving out what opaque pixels above cover, through a
// drawing layer that keeps what the back buffer already holds.
#include "scene/kelPlane.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/SideTable.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelRoom.h"

namespace {

// One step of drawing a room: a plane's fill (no feature) or a feature, and
// for a sprite feature the pieces of its area left to draw.
struct DrawStep {
    kelPlane* plane;
    kelFeature* feature;
    bool sprite;
    uint32_t fillColour;   // of a fill
    scene::Rect area;   // play-area coordinates
    scene::Rect covers[2];
    int coverCount;
    int firstPiece, pieceCount;
};

constexpr size_t kMaxPieces = 256;   // of one feature; past it, the whole area
constexpr size_t kMaxCovers = 64;

// Adds a cover, joining it to one it touches or overlaps on a whole side.
void AddCover(std::vector<scene::Rect>& covers, scene::Rect r) {
    for (scene::Rect& c : covers) {
        const bool rows = c.top == r.top && c.bottom == r.bottom && r.left <= c.right && c.left <= r.right;
        const bool columns = c.left == r.left && c.right == r.right && r.top <= c.bottom && c.top <= r.bottom;
        if (rows || columns) {
            c = {std::min(c.left, r.left), std::min(c.top, r.top), std::max(c.right, r.right),
                 std::max(c.bottom, r.bottom)};
            return;
        }
        if (c.Intersect(r) == r)
            return;
    }
    if (covers.size() < kMaxCovers)
        covers.push_back(r);
}

// Sorts a short range (a few edges or covers) in place without a call.
template <class It, class Less = std::less<>>
void SortShort(It first, It last, Less less = {}) {
    if (last - first > 16) {
        std::sort(first, last, less);
        return;
    }
    if (last - first < 2)
        return;
    for (It i = first + 1; i < last; ++i) {
        const auto v = *i;
        It j = i;
        for (; j > first && less(v, *(j - 1)); --j)
            *j = *(j - 1);
        *j = v;
    }
}

// The pieces of area outside every cover, appended to pieces: bands of rows
// between the covers' tops and bottoms, each cut into runs of columns, a
// run joined to the same run of the band above; false (and nothing
// appended) when they would be too many.
bool Uncovered(const scene::Rect& area, const std::vector<scene::Rect>& covers, std::vector<scene::Rect>& pieces) {
    static std::vector<scene::Rect> inside;
    static std::vector<int> edges;
    static std::vector<size_t> open, nowOpen;   // pieces ending where the band starts, left to right
    inside.clear();
    for (const scene::Rect& c : covers) {
        const scene::Rect r = c.Intersect(area);
        if (r == area)
            return true;   // all covered
        if (!r.IsEmpty())
            inside.push_back(r);
    }
    if (inside.empty()) {
        pieces.push_back(area);
        return true;
    }
    edges.assign({area.top, area.bottom});
    for (const scene::Rect& c : inside) {
        edges.push_back(c.top);
        edges.push_back(c.bottom);
    }
    SortShort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // Left to right once: each band's columns are then in order.
    SortShort(inside.begin(), inside.end(), [](const scene::Rect& a, const scene::Rect& b) {
        return a.left < b.left || (a.left == b.left && a.right < b.right);
    });
    const size_t first = pieces.size();
    open.clear();
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        nowOpen.clear();
        size_t next = 0;   // the first open piece not passed yet
        auto emit = [&](int left, int right) {
            while (next < open.size() && pieces[open[next]].left < left)
                ++next;
            if (next < open.size()) {
                scene::Rect& p = pieces[open[next]];
                if (p.left == left && p.right == right) {
                    p.bottom = bottom;
                    nowOpen.push_back(open[next++]);
                    return;
                }
            }
            nowOpen.push_back(pieces.size());
            pieces.push_back({left, top, right, bottom});
        };
        int x = area.left;
        for (const scene::Rect& c : inside) {
            if (c.top > top || c.bottom < bottom)
                continue;
            if (c.left > x)
                emit(x, c.left);
            x = std::max(x, c.right);
        }
        if (x < area.right)
            emit(x, area.right);
        if (pieces.size() - first > kMaxPieces) {
            pieces.resize(first);
            return false;
        }
        open.swap(nowOpen);
    }
    return true;
}

}  // namespace

namespace {

// The opaque covers of a sprite step in play-area coordinates; how many.
int Covers(const DrawStep& s, scene::Rect covers[2]) {
    const int count = s.feature->OpaqueCovers(covers);
    for (int i = 0; i < count; ++i)
        covers[i] = covers[i].Offset(s.plane->GetLeft(), s.plane->GetTop());
    return count;
}

// Draws steps first .. last - 1 into the update rectangle, leaving out what
// later ones of them cover with opaque pixels.
void DrawSteps(const std::vector<DrawStep>& all, const scene::Rect& update, size_t first = 0,
               size_t last = SIZE_MAX) {
    static std::vector<DrawStep> steps;
    static std::vector<scene::Rect> pieces, covers;
    steps.clear();
    pieces.clear();
    covers.clear();
    static std::vector<size_t> touching;
    const size_t end = std::min(last, all.size());
    // The steps that draw here, picked without a branch: which ones they
    // are changes from step to step.
    touching.resize(end > first ? end - first : 0);
    size_t count = 0;
    const size_t some = !update.IsEmpty();
    for (size_t k = first; k < end; ++k) {
        const DrawStep& a = all[k];
        touching[count] = k;
        count += static_cast<size_t>(!a.sprite) |
                 (some & static_cast<size_t>(a.area.left < update.right) &
                  static_cast<size_t>(update.left < a.area.right) & static_cast<size_t>(a.area.top < update.bottom) &
                  static_cast<size_t>(update.top < a.area.bottom));
    }
    for (size_t t = 0; t < count; ++t) {
        const DrawStep& a = all[touching[t]];
        steps.push_back(a);
        DrawStep& s = steps.back();
        if (s.sprite) {
            s.area = s.area.Intersect(update);
            s.coverCount = Covers(s, s.covers);
            for (int i = 0; i < s.coverCount; ++i)
                s.covers[i] = s.covers[i].Intersect(update);
        } else {
            s.area = update;
        }
    }
    // From the last step back: what the later steps cover is left out.
    for (size_t j = steps.size(); j-- > 0;) {
        DrawStep& s = steps[j];
        if (!s.sprite)
            continue;
        s.firstPiece = static_cast<int>(pieces.size());
        if (Uncovered(s.area, covers, pieces)) {
            s.pieceCount = static_cast<int>(pieces.size()) - s.firstPiece;
        } else {
            pieces.push_back(s.area);
            s.pieceCount = 1;
        }
        for (int i = 0; i < s.coverCount; ++i)
            if (!s.covers[i].IsEmpty())
                AddCover(covers, s.covers[i]);
    }
    for (const DrawStep& s : steps) {
        const int dx = -s.plane->GetLeft(), dy = -s.plane->GetTop();
        if (!s.feature)
            s.plane->FillBackground(update.Offset(dx, dy));
        else if (!s.sprite)
            s.feature->Draw(update.Offset(dx, dy));
        else
            for (int i = 0; i < s.pieceCount; ++i)
                s.feature->Draw(pieces[static_cast<size_t>(s.firstPiece + i)].Offset(dx, dy));
    }
}

// The parts of r outside cut, appended to out (at most four).
void AppendOutside(const scene::Rect& r, const scene::Rect& cut, std::vector<scene::Rect>& out) {
    const scene::Rect c = r.Intersect(cut);
    if (c.IsEmpty()) {
        out.push_back(r);
        return;
    }
    if (r.top < c.top)
        out.push_back({r.left, r.top, r.right, c.top});
    if (c.bottom < r.bottom)
        out.push_back({r.left, c.bottom, r.right, r.bottom});
    if (r.left < c.left)
        out.push_back({r.left, c.top, c.left, c.bottom});
    if (c.right < r.right)
        out.push_back({c.right, c.top, r.right, c.bottom});
}

// The picture of every step, kept in the services' layer between frames:
// where the steps look as they did when it was drawn, a frame's pixels are
// copied from it instead of drawn again. A step's pixels depend only on its
// look and on what lies under it, so after a change only the areas of the
// steps that changed (in their old and new looks) are stale in it.
class DrawingCache {
public:
    // Whether the layer is worth its upkeep for these updates: while every
    // frame draws a large part of the picture again (whole frames in a
    // row). After a smaller one it is forgotten, and made again with the
    // next large one: taking the looks of every step each frame costs more
    // than the small updates between large ones would save.
    bool Wanted(const scene::Rect* updates, int count) {
        const scene::Rect bounds = scene::LayerBounds();
        int64_t area = 0;
        for (int i = 0; i < count; ++i)
            area += Area(updates[i].Intersect(bounds));
        if (area * 4 >= Area(bounds) && area > 0)
            return true;
        if (valid_)
            Forget();
        return false;
    }

    // Takes the steps' looks and marks what changed since the last ones;
    // false (and the layer forgotten) when it can't serve them.
    bool Take(const std::vector<DrawStep>& steps) {
        const scene::Rect bounds = scene::LayerBounds();
        if (bounds.IsEmpty() || !TakeLooks(steps)) {
            Forget();
            return false;
        }
        const uint64_t generation = scene::BackBufferGeneration();
        if (!valid_ || !(bounds == bounds_) || generation != generation_) {
            bounds_ = bounds;
            generation_ = generation;
            stale_.assign({bounds_});
            fresh_.assign({bounds_});
            synced_.clear();
            valid_ = true;
        } else {
            MarkChanges();
        }
        // Steps long unchanged are kept in the layer again; where the
        // volatile ones are now.
        ++frame_;
        cuts_.clear();
        for (size_t j = 0; j < now_.size() && !changing_.empty(); ++j) {
            auto c = FindChanging(now_[j].key);
            if (c == changing_.end())
                continue;
            if (frame_ - c->last > kVolatileFrames) {
                if (c->times >= kVolatileTimes)
                    AddStale(now_[j].area);
                changing_.erase(c);
            } else if (c->times >= kVolatileTimes) {
                cuts_.push_back({now_[j].area.Intersect(bounds_), j});
            }
        }
        std::swap(looks_, now_);
        std::swap(values_, nowValues_);
        std::swap(texts_, nowTexts_);
        return true;
    }

    // Draws the steps just taken into the update through the layer; false
    // (nothing drawn) when it can't serve them or drawing them is cheaper.
    bool Draw(const std::vector<DrawStep>& steps, const scene::Rect& update) {
        const scene::Rect u = update.Intersect(bounds_);
        if (u.IsEmpty() || !Underlaid(steps, u)) {
            Unsync(update);   // drawn straight
            return false;   // some pixel keeps what the buffer held
        }
        // The stale parts of the update, in groups of pieces near each
        // other, each group drawn into the layer in one go.
        groups_.clear();
        int64_t stale = 0;
        for (const scene::Rect& s : stale_) {
            const scene::Rect piece = s.Intersect(u);
            if (piece.IsEmpty())
                continue;
            stale += Area(piece);
            bool joined = false;
            for (Group& g : groups_) {
                const scene::Rect both = Join(g.rect, piece);
                if (Area(both) * 2 <= (g.area + Area(piece)) * 3) {
                    g.rect = both;
                    g.area += Area(piece);
                    joined = true;
                    break;
                }
            }
            if (!joined)
                groups_.push_back({piece, Area(piece)});
        }
        if (stale > 0) {
            // What changed last mostly changes again: where it is most of
            // the update, the update is drawn straight into the buffer, not
            // into the layer and copied.
            int64_t changing = 0;
            for (const scene::Rect& f : fresh_)
                changing += Area(f.Intersect(u));
            if (changing * 2 > Area(u)) {
                Unsync(u);   // drawn straight
                return false;
            }
            scene::DrawToLayer(true);
            for (const Group& g : groups_) {
                CutPieces(g.rect, steps.size());
                for (const CutPiece& p : cutPieces_)
                    DrawSteps(steps, p.rect, 0, p.cut);
            }
            scene::DrawToLayer(false);
            for (const Group& g : groups_) {
                Cut(stale_, g.rect);
                Cut(fresh_, g.rect);
                Unsync(g.rect);
            }
        }
        // Only where the buffer may differ from the layer: the buffer holds
        // the last frame, and where no step changed that is the layer's.
        toCopy_.assign({u});
        for (const scene::Rect& k : synced_)
            Cut(toCopy_, k);
        for (const scene::Rect& c : toCopy_)
            scene::CopyLayer(c);
        Unsync(u);
        synced_.push_back(u);
        if (!cuts_.empty()) {
            CutPieces(u, steps.size());
            for (const CutPiece& p : cutPieces_)
                if (p.cut < steps.size()) {
                    DrawSteps(steps, p.rect, p.cut);
                    Unsync(p.rect);
                }
        }
        return true;
    }
    void Forget() {
        valid_ = false;
        synced_.clear();
        changing_.clear();
        cuts_.clear();
        looks_.clear();
        stale_.clear();
        fresh_.clear();
    }

private:
    struct Look {
        scene::Rect area;
        uintptr_t key;   // the feature (the plane for its fill), to pair old and new
        uint32_t firstValue, valueCount, firstChar, charCount;
    };
    static constexpr size_t kMaxStale = 32;
    // Stale pieces drawn into the layer together: the rectangle around them.
    struct Group {
        scene::Rect rect;
        int64_t area;
    };
    static constexpr size_t kMaxChanging = 24;
    static constexpr int kVolatileTimes = 2;   // changes that make a step volatile
    static constexpr int64_t kVolatileFrames = 300;   // unchanged so long, it is kept again
    // A rectangle where the layer holds the steps below cut alone.
    struct CutPiece {
        scene::Rect rect;
        size_t cut;
    };

    // A step that changed where it is: its key, how often, and when last
    // (in frames taken).
    struct Changing {
        uintptr_t key;
        int times;
        int64_t last;
    };
    std::vector<Changing>::iterator FindChanging(uintptr_t key) {
        return std::find_if(changing_.begin(), changing_.end(), [key](const Changing& c) { return c.key == key; });
    }
    bool IsVolatile(uintptr_t key) const {
        for (const Changing& c : changing_)
            if (c.key == key)
                return c.times >= kVolatileTimes;
        return false;
    }

    // The pieces of r, each with the lowest changing step over it (or
    // count where none is): the layer holds the steps below it there.
    void CutPieces(const scene::Rect& r, size_t count) {
        cutPieces_.assign({{r, count}});
        for (const CutPiece& c : cuts_) {
            const size_t n = cutPieces_.size();
            for (size_t i = 0; i < n; ++i) {
                if (cutPieces_[i].cut != count)
                    continue;
                const scene::Rect p = cutPieces_[i].rect;
                const scene::Rect inside = p.Intersect(c.rect);
                if (inside.IsEmpty())
                    continue;
                cutPieces_[i].cut = c.cut;
                cutPieces_[i].rect = inside;
                kept_.clear();
                AppendOutside(p, inside, kept_);
                for (const scene::Rect& k : kept_)
                    cutPieces_.push_back({k, count});
            }
        }
    }

    static int64_t Area(const scene::Rect& r) { return static_cast<int64_t>(r.Width()) * r.Height(); }
    static scene::Rect Join(const scene::Rect& a, const scene::Rect& b) {
        if (a.IsEmpty())
            return b;
        if (b.IsEmpty())
            return a;
        return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
    }

    // The buffer differs from the layer in r (or may: past a few pieces
    // nothing counts as the same).
    void Unsync(const scene::Rect& r) {
        Cut(synced_, r);
        if (synced_.size() >= kMaxSynced)
            synced_.clear();
    }

    // Takes the rectangle out of the list's.
    void Cut(std::vector<scene::Rect>& list, const scene::Rect& r) {
        kept_.clear();
        for (const scene::Rect& s : list)
            AppendOutside(s, r, kept_);
        list.swap(kept_);
    }

    // The looks of the steps into now_; false when one can't be told.
    bool TakeLooks(const std::vector<DrawStep>& steps) {
        now_.clear();
        nowValues_.clear();
        nowTexts_.clear();
        FeatureLook look;
        for (const DrawStep& s : steps) {
            Look l{};
            l.firstValue = static_cast<uint32_t>(nowValues_.size());
            l.firstChar = static_cast<uint32_t>(nowTexts_.size());
            nowValues_.push_back(s.plane->GetLeft());
            nowValues_.push_back(s.plane->GetTop());
            if (!s.feature) {
                l.area = s.area;
                l.key = reinterpret_cast<uintptr_t>(s.plane) | 1;
                nowValues_.push_back(0);   // a fill
                nowValues_.push_back(s.fillColour);
            } else {
                look.count = 0;
                look.overflow = false;
                look.text = nullptr;
                if (!s.feature->GetLook(&look) || look.overflow)
                    return false;
                l.area = look.area.Offset(s.plane->GetLeft(), s.plane->GetTop());
                l.key = reinterpret_cast<uintptr_t>(s.feature);
                nowValues_.insert(nowValues_.end(), look.values, look.values + look.count);
                if (look.text)
                    nowTexts_.append(look.text);
            }
            l.valueCount = static_cast<uint32_t>(nowValues_.size()) - l.firstValue;
            l.charCount = static_cast<uint32_t>(nowTexts_.size()) - l.firstChar;
            now_.push_back(l);
        }
        return true;
    }

    bool Same(size_t old, size_t now) const {
        const Look& a = looks_[old];
        const Look& b = now_[now];
        return a.area == b.area && a.valueCount == b.valueCount && a.charCount == b.charCount &&
               std::equal(values_.begin() + a.firstValue, values_.begin() + a.firstValue + a.valueCount,
                          nowValues_.begin() + b.firstValue) &&
               texts_.compare(a.firstChar, a.charCount, nowTexts_, b.firstChar, b.charCount) == 0;
    }

    // Marks stale the areas of the steps that differ between the
    // layer's looks and the new ones. Old and new steps are paired by their
    // feature when they look the same; of the pairs, the longest run in the
    // same order in both lists stays, and every step outside it counts as
    // changed. A pixel that no changed step covers then has the same looks
    // over it in the same order, so it keeps its colour.
    void MarkChanges() {
        const size_t n = looks_.size(), m = now_.size();
        size_t head = 0;
        while (head < n && head < m && Same(head, head))
            ++head;
        size_t tail = 0;
        while (tail < n - head && tail < m - head && Same(n - 1 - tail, m - 1 - tail))
            ++tail;
        const size_t a = n - head - tail, b = m - head - tail;
        if (a == 0 && b == 0)
            return;
        fresh_.clear();
        matchedOld_.assign(a, false);
        matchedNow_.assign(b, false);
        // The old middle steps by feature.
        byKey_.clear();
        for (size_t i = 0; i < a; ++i)
            byKey_.emplace_back(looks_[head + i].key, i);
        std::sort(byKey_.begin(), byKey_.end());
        // Pairs (old, new) in the order of the new steps, and of them the
        // longest run whose old steps rise too.
        pairs_.clear();
        becoming_.clear();
        for (size_t j = 0; j < b; ++j) {
            const uintptr_t key = now_[head + j].key;
            auto it = std::lower_bound(byKey_.begin(), byKey_.end(), std::make_pair(key, size_t{0}));
            if (it == byKey_.end() || it->first != key)
                continue;
            const size_t i = it->second;
            if (Same(head + i, head + j)) {
                pairs_.emplace_back(i, j);
            } else if (looks_[head + i].area == now_[head + j].area) {
                // A step that changes where it is: the layer leaves it out
                // from now on, with every step above it over its area.
                if (IsVolatile(key)) {
                    pairs_.emplace_back(i, j);
                    FindChanging(key)->last = frame_;
                } else if (Area(now_[head + j].area) * 4 <= Area(bounds_)) {
                    becoming_.push_back(key);
                }
            }
        }
        ends_.clear();
        before_.assign(pairs_.size(), SIZE_MAX);
        for (size_t p = 0; p < pairs_.size(); ++p) {
            auto it = std::lower_bound(ends_.begin(), ends_.end(), p,
                                       [&](size_t e, size_t q) { return pairs_[e].first < pairs_[q].first; });
            if (it != ends_.begin())
                before_[p] = *(it - 1);
            if (it == ends_.end())
                ends_.push_back(p);
            else
                *it = p;
        }
        for (size_t p = ends_.empty() ? SIZE_MAX : ends_.back(); p != SIZE_MAX; p = before_[p]) {
            matchedOld_[pairs_[p].first] = true;
            matchedNow_[pairs_[p].second] = true;
        }
        // The fresh areas are those of the latest change.
        for (size_t i = 0; i < a; ++i)
            if (!matchedOld_[i]) {
                AddStale(looks_[head + i].area);
                auto v = FindChanging(looks_[head + i].key);
                if (v != changing_.end() && v->times >= kVolatileTimes)
                    changing_.erase(v);   // moved, gone or drawn in another order
            }
        for (size_t j = 0; j < b; ++j)
            if (!matchedNow_[j])
                AddStale(now_[head + j].area);
        for (uintptr_t key : becoming_) {
            auto c = FindChanging(key);
            if (c != changing_.end()) {
                ++c->times;
                c->last = frame_;
            } else if (changing_.size() < kMaxChanging) {
                changing_.push_back({key, 1, frame_});
            }
        }
    }

    // Adds what of the area the stale rectangles don't hold yet; past their
    // limit they become the rectangle around them all.
    void AddStale(const scene::Rect& area) {
        const scene::Rect r = area.Intersect(bounds_);
        if (r.IsEmpty())
            return;
        fresh_.push_back(r);
        if (fresh_.size() > kMaxStale) {
            scene::Rect all;
            for (const scene::Rect& f : fresh_)
                all = Join(all, f);
            fresh_.assign({all});
        }
        pieces_.assign({r});
        for (const scene::Rect& s : stale_) {
            kept_.clear();
            for (const scene::Rect& p : pieces_)
                AppendOutside(p, s, kept_);
            pieces_.swap(kept_);
            if (pieces_.empty())
                return;
        }
        stale_.insert(stale_.end(), pieces_.begin(), pieces_.end());
        if (stale_.size() > kMaxStale) {
            scene::Rect all;
            for (const scene::Rect& s : stale_)
                all = Join(all, s);
            stale_.assign({all});
        }
    }

    // Whether the first step puts an opaque pixel everywhere in r.
    static bool Underlaid(const std::vector<DrawStep>& steps, const scene::Rect& r) {
        if (steps.empty())
            return false;
        const DrawStep& first = steps[0];
        if (!first.feature)
            return true;   // a fill
        if (!first.sprite)
            return false;
        scene::Rect covers[2];
        const int count = Covers(first, covers);
        for (int i = 0; i < count; ++i)
            if (covers[i].Intersect(r) == r)
                return true;
        return false;
    }

    bool valid_ = false;
    scene::Rect bounds_;
    std::vector<Look> looks_, now_;
    std::vector<int64_t> values_, nowValues_;
    std::string texts_, nowTexts_;
    std::vector<scene::Rect> stale_, fresh_, kept_, pieces_;
    std::vector<bool> matchedOld_, matchedNow_;
    std::vector<std::pair<uintptr_t, size_t>> byKey_;
    std::vector<std::pair<size_t, size_t>> pairs_;
    std::vector<size_t> ends_, before_;
    std::vector<Changing> changing_;   // those changed twice are left out of the layer
    std::vector<uintptr_t> becoming_;
    int64_t frame_ = 0;
    std::vector<CutPiece> cuts_, cutPieces_;
    std::vector<Group> groups_;
    // Where the back buffer holds what the layer holds, and the back
    // buffer those places are of.
    std::vector<scene::Rect> synced_, toCopy_;
    uint64_t generation_ = 0;
    static constexpr size_t kMaxSynced = 32;
};

DrawingCache* g_cache = nullptr;   // never destroyed: rooms draw until the end
bool g_useCache = true;

}  // namespace

void kelPlane::UseDrawingLayer(bool on) { g_useCache = on; }

void kelPlane::DrawPlanes(kelList& planes, const scene::Rect& update) { DrawPlanes(planes, &update, 1); }

void kelPlane::DrawPlanes(kelList& planes, const scene::Rect* updates, int count) {
    // Every step, bottom first, with its area and covers in play-area
    // coordinates (a fill's area is everything).
    static std::vector<DrawStep> steps;
    steps.clear();
    auto add = [&](kelPlane* plane, kelFeature* f) {
        DrawStep s{plane, f, false, plane->fillColour_, {INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2},
                   {}, 0, 0, 0};
        scene::Rect area;
        if (f && f->SpriteArea(&area)) {
            s.sprite = true;
            s.area = area.Offset(plane->left_, plane->top_);
            if (s.area.IsEmpty())
                return;   // draws nothing
        }
        steps.push_back(s);
    };
    for (int i = 0; i < planes.Count(); ++i) {
        auto* plane = planes.Get<kelPlane>(i);
        if (!plane || !plane->shown_)
            continue;
        if (plane->fill_)
            add(plane, nullptr);
        if (plane->background_)
            add(plane, plane->background_);
        for (int k = plane->features_.Count() - 1; k >= 0; --k) {
            auto* f = plane->features_.Get<kelFeature>(k);
            if (f && f->IsVisible())
                add(plane, f);
        }
    }
    if (g_useCache && !g_cache)
        g_cache = new (std::nothrow) DrawingCache;
    if (!g_useCache && g_cache)
        g_cache->Forget();   // the buffer is drawn without it
    const bool cached = g_useCache && g_cache && g_cache->Wanted(updates, count) && g_cache->Take(steps);
    for (int i = 0; i < count; ++i)
        if (!cached || !g_cache->Draw(steps, updates[i]))
            DrawSteps(steps, updates[i]);
}
