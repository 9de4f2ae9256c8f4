/*
 * Collects the changed rectangles of the play area and has the game host redraw them before they
 * are shown. AddDirtyRect merges overlapping rectangles, and Present either draws at once or, in
 * draw-when-seen mode, marks a frame that FinishFrame draws later. The rectangle list says what
 * still needs drawing, while bounds_ covers what still needs showing, so the two are emptied at
 * different moments.
 */
#include "platform/Frame.h"

#include "platform/GameHost.h"

VWindow::VWindow() {
    palette_ = new Palette;
    playArea_ = Rect{0, 0, playWidth_, playHeight_};
}

VWindow::~VWindow() {
    ClearDirtyRects();
    delete palette_;
}

void VWindow::Create() {
    if (palette_)
        palette_->LoadFromResource(1002);
}

namespace {
uint64_t g_backBuffersMade = 0;
}  // namespace

uint64_t BackBuffersMade() { return g_backBuffersMade; }

bool VWindow::SetSize(int32_t width, int32_t height) {
    // This counts calls, including those whose buffer Init fails.
    ++g_backBuffersMade;
    playWidth_ = width;
    playHeight_ = height;
    playArea_.right = playArea_.left + width;
    playArea_.bottom = playArea_.top + height;
    bool ok = buffer_.Init(width, height, 4);
    InvalidatePlayArea();
    return ok;
}

void VWindow::PlacePlayArea(int32_t clientWidth, int32_t clientHeight) {
    // The play area is centred: a client width of 1000 and a play width of 800 give an offset of
    // 100. A client smaller than the play area gets offset 0.
    offsetX_ = (clientWidth - playWidth_) / 2;
    offsetY_ = (clientHeight - playHeight_) / 2;
    if (offsetX_ < 0)
        offsetX_ = 0;
    if (offsetY_ < 0)
        offsetY_ = 0;
    playArea_ = Rect{offsetX_, offsetY_, offsetX_ + playWidth_, offsetY_ + playHeight_};
}

void VWindow::AddDirtyRect(const Rect& r) {
    if (r.IsEmpty() || !shown_)
        return;
    bounds_ = Union(bounds_, r);
    changedSincePresent_ = true;
    // Inside an entry: merged into it, with nothing more to merge.
    if (dirtyCount_ < kMaxDirty)
        for (int k = 0; k < dirtyCount_; ++k) {
            const Rect& d = dirty_[k];
            if (d.left <= r.left && r.right <= d.right && d.top <= r.top && r.bottom <= d.bottom)
                return;
        }
    // The entry is stored before the limit is tested, so dirty_ needs room for kMaxDirty + 1. On
    // overflow one rectangle of the whole play area replaces the list.
    dirty_[dirtyCount_++] = r;
    if (dirtyCount_ > kMaxDirty) {
        dirtyCount_ = 1;
        dirty_[0] = Rect{0, 0, playWidth_, playHeight_};
        return;
    }
    // The entries before r never overlap one another, so only the entry that
    // last grew can overlap another: the same merges, in the same order, as a
    // scan of every pair from the first after each merge.
    int grown = dirtyCount_ - 1;
    // Each merge can make the grown entry reach another. With equal rows and entries spanning 0-10
    // and 20-30, adding 5-25 first gives 0-25, then 0-30. Rectangles that only share an edge stay
    // apart.
    for (;;) {
        const Rect& g = dirty_[grown];
        int other = -1;
        for (int k = 0; k < dirtyCount_; ++k) {
            const Rect& d = dirty_[k];
            if (k != grown && d.left < g.right && g.left < d.right && d.top < g.bottom && g.top < d.bottom) {
                other = k;
                break;
            }
        }
        if (other < 0)
            return;
        const int keep = other < grown ? other : grown;
        const int drop = other < grown ? grown : other;
        dirty_[keep] = Union(dirty_[keep], dirty_[drop]);
        for (int k = drop; k + 1 < dirtyCount_; ++k)
            dirty_[k] = dirty_[k + 1];
        --dirtyCount_;
        grown = keep;
    }
}

void VWindow::ClearDirtyRects() {
    dirtyCount_ = 0;
    bounds_.SetEmpty();
    // A waiting frame is dropped too, so FinishFrame then draws nothing.
    framePending_ = false;
    changedSincePresent_ = false;
}

namespace {
bool g_drawWhenSeen = false;
}  // namespace

void VWindow::SetDrawWhenSeen(bool on) { g_drawWhenSeen = on; }

void VWindow::Present() {
    if (g_drawWhenSeen) {
        // As an eager presentation would go on, but the drawing waits.
        if (!changedSincePresent_)
            return;
        changedSincePresent_ = false;
        // Several calls before FinishFrame share this one mark and lead to a single drawing.
        framePending_ = true;
        AfterRedraw();
        return;
    }
    if (bounds_.IsEmpty())
        return;
    changedSincePresent_ = false;
    DrawAndShow();
    AfterRedraw();
}

void VWindow::FinishFrame() {
    if (framePending_)
        DrawAndShow();
}

void VWindow::DrawAndShow() {
    framePending_ = false;
    // The list is copied because DrawDirty empties it before the blit. It can already be empty
    // here when Redraw drew the entries but left bounds_ set; then the bounds are shown instead.
    Rect changed[kMaxDirty + 1];
    const int count = dirtyCount_;
    for (int i = 0; i < count; ++i)
        changed[i] = dirty_[i];
    DrawDirty();
    if (count > 0)
        BlitRects(changed, count);
    else
        Blit(bounds_);
    bounds_.SetEmpty();
}

void VWindow::Redraw(const Rect& r) {
    DrawDirty();
    Blit(r);
    AfterRedraw();
}

void VWindow::DrawDirty() {
    VGameHost* host = CurrentGameHost();
    while (dirtyCount_ > 0) {
        Rect rects[kMaxDirty + 1];
        const int count = dirtyCount_;
        for (int i = 0; i < count; ++i)
            rects[i] = dirty_[i];
        // The list is emptied before the host draws, so rectangles added during drawing are kept
        // for another round. The loop ends only when a round adds none. Without a host or a room
        // the entries are simply dropped.
        dirtyCount_ = 0;
        if (host && host->HasRoom())
            host->DrawRoomRects(rects, count);
    }
}

void VWindow::AfterRedraw() {
    VGameHost* host = CurrentGameHost();
    // Present comes here in both modes, so the cursor is handled even while the drawing still
    // waits.
    if (host && host->TakeRoomChangedMark())
        host->ShowNormalCursor();
}
