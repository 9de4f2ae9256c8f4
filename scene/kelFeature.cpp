/*
 * Keeps features ordered by priority in their plane's list, and turns changes of position, picture
 * or visibility into invalidated rectangles that are drawn later. Init attaches a feature to a
 * plane and places it; a view then loads its sprite, and changes of loop or cel go through
 * SetPosition, which works out the drawn rectangle and what to repaint. Props and actors add owned
 * workers that Update runs in turn, and report when they change between idle and busy. The
 * file-level variables carry state between these calls without any locking, so all of this has to
 * run on one thread.
 */
#include "scene/kelFeature.h"

#include <cstdlib>

#include "scene/SceneServices.h"
#include "scene/kelCycle.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelList.h"
#include "scene/kelMotion.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"
#include "scene/kelScript.h"

namespace {
// Added to x to park a feature: x 40 becomes 10040 and comes back as 40. On-screen positions must
// therefore stay below 10000.
constexpr int kOffScreen = 10000;
constexpr int kTexType = 8;

// Set while a view's loop or cel changes: its place is set again and drawn
// even where it stays the same.
bool g_repaintInPlace = false;
// While a view repaints in place: the parts of it that change (its own
// coordinates), when they are known; null when all of it does.
const scene::Rect* g_changedParts = nullptr;
// Read only while g_changedParts is set; a count of 0 then means that nothing needs repainting.
int g_changedPartCount = 0;

// Calls the view's SetPosition with g_repaintInPlace set.
void RepaintInPlace(kelView* view) {
    // The earlier value is put back rather than false, so a nested call does not end the outer
    // one's repaint.
    const bool was = g_repaintInPlace;
    g_repaintInPlace = true;
    view->SetPosition(view->GetX(), view->GetY());
    g_repaintInPlace = was;
}

// Where SetPriority last moved a feature (see kelFeature::MoveToPriority).
const kelList* g_placedList = nullptr;
// Compared with other pointers but never followed, so it may outlive the feature it names.
const kelFeature* g_placed = nullptr;
int g_placedAt = -1;

// Init sets a feature to priority 0 and back, which moves it only to where
// the second priority puts it (that place does not depend on where it
// stood). The move to 0 waits while nothing else is placed: the feature
// that may put it off, the feature whose move waits.
const kelFeature* g_mayDefer = nullptr;
kelFeature* g_deferred = nullptr;

int Clamp(int v, int lo, int hi) {
    // An empty range gives lo: a last cel of -1 clamps to cel 0.
    if (hi < lo)
        hi = lo;
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

// ---- kelFeature -----------------------------------------------------------------

kelFeature::kelFeature() { PendingFeatures().AddToFront(this); }

kelFeature::~kelFeature() {
    // PlaceDeferred follows g_deferred, so a destroyed feature must not stay there.
    if (g_deferred == this)
        g_deferred = nullptr;
    if (g_mayDefer == this)
        g_mayDefer = nullptr;
    PendingFeatures().Remove(this);
    // A feature may sit in a list without having a plane, and then leaves that list directly.
    if (list_ && plane_)
        plane_->RemoveFeature(this);
    else if (list_)
        list_->Remove(this);
    list_ = nullptr;
}

void kelFeature::Init() {
    // Without a plane of its own the feature joins the current room's first plane. If there is
    // none either, it stays in the pending list although it counts as initialised.
    if (!plane_) {
        kelRoom* room = CurrentRoom();
        if (room)
            plane_ = room->FirstPlane();
    }
    if (plane_) {
        plane_->AddFeature(this);
        int saved = priority_;
        g_mayDefer = this;
        // With priority 5, this call stores 0 and puts the move off, and the next one stores 5 and
        // makes the single move. With priority 0 both calls return at once, and the feature stays
        // where AddFeature put it.
        SetPriority(0);
        g_mayDefer = nullptr;
        SetPriority(saved);
        // SetPriority is virtual, so an override may leave the move outstanding; it must not
        // outlast Init.
        if (g_deferred == this)
            PlaceDeferred();
        PendingFeatures().Remove(this);
    }
    // Set last, so that the SetPriority calls of a first Init invalidate nothing.
    initialised_ = true;
}

void kelFeature::InitAt(int x, int y, int priority) {
    Init();
    SetPosition(x, y);
    SetPriority(priority);
}

int kelFeature::HandleEvent(kelEvent*) { return 0; }

bool kelFeature::HitTest(int x, int y) {
    // All four edges count as inside, unlike in Bounds: left 10 and width 5 are hit from x 10 to
    // 15.
    return !hidden_ && x >= left_ && x <= right_ && y >= top_ && y <= bottom_;
}

bool kelFeature::HitTestEvent(kelEvent* event) { return HitTest(event->x, event->y); }

void kelFeature::SetPriority(int priority) {
    if (priority == priority_)
        return;
    // Another feature's waiting move has to be made before this priority changes, because its scan
    // compares against the priorities in the list as they stand.
    if (g_deferred && g_deferred != this)
        PlaceDeferred();
    priority_ = priority;
    if (g_mayDefer == this && list_) {
        // The permission is used up here, so the next SetPriority makes a real move.
        g_mayDefer = nullptr;
        g_deferred = this;
    } else {
        if (g_deferred == this)
            g_deferred = nullptr;
        if (!list_ || !MoveToPriority(priority))
            InsertAtPriority(priority);
    }
    if (plane_ && initialised_ && !hidden_)
        Invalidate();
}

// The move Init put off, made as SetPriority would have made it then.
void kelFeature::PlaceDeferred() {
    kelFeature* f = g_deferred;
    g_deferred = nullptr;
    if (!f->list_ || !f->MoveToPriority(f->priority_))
        f->InsertAtPriority(f->priority_);
}

// A plane's features list holds each feature once and has no empty slot, so
// one pass finds both the feature and the first other feature of this
// priority or lower, and the place SetPriority last gave a feature stands
// for its index while the feature is still there.
bool kelFeature::MoveToPriority(int priority) {
    kelList& list = *list_;
    const int count = list.Count();
    // The remembered index counts only if that slot still holds this feature; otherwise the loop
    // looks for it.
    int from = g_placedList == &list && g_placed == this && list.At(g_placedAt) == this ? g_placedAt : -1;
    int first = -1;
    for (int i = 0; i < count && (from < 0 || first < 0); ++i) {
        auto* f = list.Get<kelFeature>(i);
        // An empty slot hands the work to InsertAtPriority, which skips such slots.
        if (!f)
            return false;
        if (f == this)
            from = i;
        else if (first < 0 && f->priority_ <= priority)
            first = i;
    }
    if (from < 0)
        return false;
    // In front of that feature, as taking this one out and putting it back
    // would place it, in one move.
    const int to = first < 0 ? count - 1 : (first < from ? first : first - 1);
    // The list runs from high to low, and a moved feature goes in front of its equals. With
    // priorities 9, 5, 5, 2, lowering the first to 3 gives from 0 and first 3, so it moves to
    // index 2: taking it out shifts the others down by one.
    list.Move(from, to);
    g_placedList = &list;
    g_placed = this;
    g_placedAt = to;
    return true;
}

// Not in its list (or the list has an empty slot): as IndexOf sees it.
void kelFeature::InsertAtPriority(int priority) {
    if (!list_)
        return;
    const int from = list_->IndexOf(this);
    if (from >= 0) {
        // Stays the last index when every other feature has a higher priority.
        int to = list_->Count() - 1;
        for (int i = 0; i < list_->Count(); ++i) {
            auto* f = list_->Get<kelFeature>(i);
            if (i != from && f && f->priority_ <= priority) {
                to = i < from ? i : i - 1;
                break;
            }
        }
        list_->Move(from, to);
        return;
    }
    // The feature is not in the list yet, so no index needs correcting for its removal. It goes in
    // front of the first feature of equal or lower priority, or to the end if there is none.
    int at = -1;
    for (int i = 0; i < list_->Count(); ++i) {
        auto* f = list_->Get<kelFeature>(i);
        if (f && f->priority_ <= priority) {
            at = i;
            break;
        }
    }
    if (at < 0)
        list_->AddToEnd(this);
    else if (at == 0)
        list_->AddToFront(this);
    else
        list_->InsertAfter(list_->At(at - 1), this);
}

// Changes the flag without invalidating; kelView overrides this and Show to repaint as well.
void kelFeature::Hide() { hidden_ = true; }
void kelFeature::Show() { hidden_ = false; }

void kelFeature::MoveOffScreen() {
    // The test makes a second call harmless, as the feature is not shifted twice. For a view GetX
    // is the anchor, so the cel offset does not creep into the position.
    if (GetX() < kOffScreen)
        SetPosition(GetX() + kOffScreen, GetY());
}

void kelFeature::MoveOnScreen() {
    if (GetX() > kOffScreen - 1)
        SetPosition(GetX() - kOffScreen, GetY());
}

void kelFeature::Draw(const scene::Rect&) {}

bool kelFeature::SpriteArea(scene::Rect*) { return false; }

int kelFeature::OpaqueCovers(scene::Rect*) { return 0; }

bool kelFeature::GetLook(FeatureLook* look) {
    // An empty area matches the base Draw, which puts down no pixels.
    look->area = {};
    return true;
}

void kelFeature::SetPosition(int x, int y) {
    // The size is taken before the edges move, so that a new position keeps width and height.
    // Nothing is invalidated here.
    int w = right_ - left_, h = bottom_ - top_;
    left_ = x;
    top_ = y;
    right_ = x + w;
    bottom_ = y + h;
}

void kelFeature::CenterInPlane() {
    if (!plane_)
        return;
    // Each half is rounded down by itself: width 101 in a plane of 640 gives x 320 - 50 = 270.
    SetPosition(plane_->GetWidth() / 2 - GetWidth() / 2, plane_->GetHeight() / 2 - GetHeight() / 2);
}

void kelFeature::SetSize(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

int kelFeature::GetX() { return left_; }
int kelFeature::GetY() { return top_; }

void kelFeature::Invalidate() { InvalidateRect(Bounds()); }

void kelFeature::InvalidateRect(const scene::Rect& rect) {
    if (plane_)
        plane_->InvalidateRect(rect);
}

void kelFeature::SetPlane(kelPlane* plane) {
    if (plane_) {
        // The old plane has to be told while plane_ still points to it, or the feature's picture
        // would stay there.
        Invalidate();
        if (list_)
            plane_->RemoveFeature(this);
    }
    plane_ = plane;
    // Before Init the plane is just remembered, and Init adds the feature to it. A null plane
    // leaves the feature detached.
    if (initialised_ && plane_) {
        plane_->AddFeature(this);
        Invalidate();
    }
}

// ---- kelView --------------------------------------------------------------------

kelView::kelView() : manager_(scene::MainResources()) {}

kelView::~kelView() { ReleaseSprite(); }

void kelView::ReleaseSprite() {
    if (sprite_) {
        // manager_ must still be the manager the resource came from. Both pointers are cleared
        // together, so a repeated call does nothing.
        scene::ReleaseResource(manager_, spriteResource_);
        sprite_ = nullptr;
        spriteResource_ = nullptr;
    }
}

void kelView::InvalidateDrawn() { kelFeature::InvalidateRect(drawn_); }

void kelView::Init() {
    kelFeature::Init();
    // Init runs again for each new view number, so the previous sprite is given back first. View 0
    // stops here, without a sprite.
    ReleaseSprite();
    if (view_ == 0)
        return;
    Resource* res = scene::GetResource(manager_, kTexType, view_);
    TSprite* sprite = res ? scene::AsSprite(res) : nullptr;
    if (sprite && scene::SpriteLoopCount(sprite) > 0) {
        sprite_ = sprite;
        spriteResource_ = res;
        lastLoop_ = scene::SpriteLoopCount(sprite) - 1;
    } else if (res) {
        // The resource was obtained but is no usable sprite, so it is given back at once;
        // ReleaseSprite would not know of it.
        scene::ReleaseResource(manager_, res);
    }
    // The loop is settled before the cel, because the number of cels depends on it.
    loop_ = Clamp(loop_, 0, lastLoop_);
    if (sprite_)
        lastCel_ = scene::SpriteCelCount(sprite_, loop_) - 1;
    cel_ = Clamp(cel_, 0, lastCel_);
    // Old and new areas are invalidated explicitly, since SetPosition reports nothing when a new
    // picture fills the same rectangle.
    InvalidateDrawn();
    SetPosition(GetX(), GetY());
    InvalidateDrawn();
}

void kelView::InitAt(int view, int x, int y, int priority) {
    // Set before Init, so that a first Init already loads this view.
    SetView(view);
    kelFeature::InitAt(x, y, priority);
}

void kelView::SetView(int view) {
    if (view == view_)
        return;
    view_ = view;
    if (initialised_) {
        InvalidateDrawn();
        // The qualified call reloads the sprite without running a subclass's Init, such as
        // kelProp's joining of the actors. Loop and cel are kept but clamped: cel 7 becomes 3 in a
        // loop of four cels.
        kelView::Init();
        if (!hidden_)
            InvalidateDrawn();
    }
}

void kelView::SetLoop(int loop) {
    // Before Init there is no sprite to clamp against, so the value is stored as given and Init
    // clamps it.
    if (initialised_ && loop != loop_) {
        loop = Clamp(loop, 0, lastLoop_);
        if (loop != loop_)
            InvalidateDrawn();
    }
    loop_ = loop;
    // Must come before the cel is clamped, since the new loop may be shorter.
    if (sprite_)
        lastCel_ = scene::SpriteCelCount(sprite_, loop_) - 1;
    if (initialised_) {
        cel_ = Clamp(cel_, 0, lastCel_);
        RepaintInPlace(this);
    }
}

void kelView::SetCel(int cel) {
    if (cel == cel_)
        return;
    if (initialised_) {
        cel = Clamp(cel, 0, lastCel_);
        // Compared again after clamping: asking for cel 9 while on last cel 3 changes nothing.
        if (cel == cel_)
            return;
        const int before = cel_;
        cel_ = cel;
        // Where the two cels draw alike nothing changes on screen.
        scene::Rect parts[4];
        // A negative count leaves g_changedParts null and the whole view is repainted; 0 repaints
        // nothing if the rectangle stays the same.
        const int count = sprite_ ? scene::SpriteChangedAreas(sprite_, loop_, before, loop_, cel_, parts, 4) : -1;
        if (count >= 0) {
            g_changedParts = parts;
            g_changedPartCount = count;
        }
        RepaintInPlace(this);
        // parts lives on this call's stack, so the pointer must not survive it.
        g_changedParts = nullptr;
    } else {
        cel_ = cel;
    }
}

int kelView::GetCelOffsetX() { return sprite_ ? scene::SpriteCelOffsetX(sprite_, loop_, cel_) : 0; }
int kelView::GetCelOffsetY() { return sprite_ ? scene::SpriteCelOffsetY(sprite_, loop_, cel_) : 0; }

void kelView::SetPosition(int x, int y) {
    const scene::Rect before = drawn_;
    anchorX_ = x;
    anchorY_ = y;
    if (sprite_) {
        // The size comes first, as the base SetPosition carries it over to the new place. The
        // anchor stays fixed while cels differ: anchor 100,80 with offset -10,-40 and a 20 by 40
        // cel covers 90,40 to 110,80.
        SetSize(scene::SpriteCelWidth(sprite_, loop_, cel_), scene::SpriteCelHeight(sprite_, loop_, cel_));
        kelFeature::SetPosition(x + GetCelOffsetX(), y + GetCelOffsetY());
    } else {
        kelFeature::SetPosition(x, y);
    }
    drawn_ = Bounds();
    // A view set again where it stands, with the same picture, shows no change.
    if (!initialised_ || hidden_ || (drawn_ == before && !g_repaintInPlace))
        return;
    // The parts are in cel coordinates and hold only while the rectangle is unchanged; once it
    // moves or resizes, the old and new rectangles are both repainted below.
    if (drawn_ == before && g_changedParts) {
        for (int i = 0; i < g_changedPartCount; ++i)
            kelFeature::InvalidateRect(g_changedParts[i].Offset(drawn_.left, drawn_.top));
        return;
    }
    kelFeature::InvalidateRect(before);
    InvalidateDrawn();
}

void kelView::Hide() {
    if (hidden_)
        return;
    // The area is invalidated although the view is now hidden, so that what lies behind it gets
    // drawn.
    hidden_ = true;
    if (initialised_)
        InvalidateDrawn();
}

void kelView::Show() {
    if (!hidden_)
        return;
    hidden_ = false;
    if (initialised_)
        InvalidateDrawn();
}

void kelView::SetAlpha(int level) {
    // Keeps the low 8 bits, so level has to be 0 to 255; 256 would be stored as 0.
    alpha_ = static_cast<uint8_t>(level);
    if (initialised_ && !hidden_)
        InvalidateDrawn();
}

bool kelView::HitTest(int x, int y) {
    if (!kelFeature::HitTest(x, y))
        return false;
    // Without a sprite the rectangle alone decides, even when pixel testing is on.
    if (pixelHitTest_ && sprite_)
        return scene::SpriteOpaqueAt(sprite_, loop_, cel_, x - drawn_.left, y - drawn_.top);
    return true;
}

void kelView::Draw(const scene::Rect& update) {
    scene::Rect clip = drawn_.Intersect(update);
    if (clip.IsEmpty() || !sprite_ || !plane_ || hidden_)
        return;
    // The same clip is expressed twice, relative to the cel and shifted by the plane's position. A
    // view at 90,40 to 110,80 with an update of 100,0 to 200,60 draws cel part 10,0 to 20,20.
    scene::Rect src = clip.Offset(-drawn_.left, -drawn_.top);
    scene::Rect dst = clip.Offset(plane_->GetLeft(), plane_->GetTop());
    scene::SpriteDraw(sprite_, loop_, cel_, dst.left, dst.top, dst.right, dst.bottom, src.left, src.top,
                      src.right, src.bottom, alpha_);
}

bool kelView::SpriteArea(scene::Rect* area) {
    *area = drawn_;
    return true;
}

int kelView::OpaqueCovers(scene::Rect covers[2]) {
    // Any alpha below 255 lets the background through, so nothing is covered.
    if (!sprite_ || alpha_ != 255)
        return 0;
    scene::Rect found[2];
    const int n = scene::SpriteOpaqueCovers(sprite_, loop_, cel_, found);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        scene::Rect r = found[i].Offset(drawn_.left, drawn_.top).Intersect(drawn_);
        if (!r.IsEmpty())
            covers[count++] = r;
    }
    return count;
}

bool kelView::GetLook(FeatureLook* look) {
    look->area = sprite_ && plane_ && !hidden_ ? drawn_ : scene::Rect{};
    look->Add(1);   // a view
    look->Add(sprite_);
    // The address alone is not enough, as a sprite loaded later may get the same one.
    look->Add(scene::SpriteSerial(sprite_));
    look->Add(loop_);
    look->Add(cel_);
    look->Add(alpha_);
    return true;
}

void kelView::GetTransparentMargins(int* left, int* top, int* right, int* bottom) {
    int w = GetWidth(), h = GetHeight();
    // Partly transparent pixels count as margin; only alpha 255 ends it.
    auto opaque = [&](int x, int y) { return sprite_ && scene::SpritePixelAlpha(sprite_, loop_, cel_, x, y) == 255; };
    auto column = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (opaque(x, y))
                return true;
        return false;
    };
    auto row = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (opaque(x, y))
                return true;
        return false;
    };
    int l = 0, r = 0, t = 0, b = 0;
    // Opaque columns 2 to 6 of a 10 wide cel give left 2 and right 3. With no opaque pixel at all,
    // left and right both reach the full width, and top and bottom the full height.
    while (l < w && !column(l))
        ++l;
    while (r < w && !column(w - 1 - r))
        ++r;
    while (t < h && !row(t))
        ++t;
    while (b < h && !row(h - 1 - b))
        ++b;
    *left = l;
    *top = t;
    *right = r;
    *bottom = b;
}

scene::Rect kelView::GetOpaqueRect() {
    int l, t, r, b;
    GetTransparentMargins(&l, &t, &r, &b);
    // Right and bottom are exclusive. A cel without opaque pixels gives width, height, 0, 0, so
    // callers must expect left beyond right.
    return {l, t, GetWidth() - r, GetHeight() - b};
}

// ---- kelProp --------------------------------------------------------------------

kelProp::kelProp() = default;

kelProp::~kelProp() {
    if (plane_)
        plane_->RemoveActor(this);
    kelScript* script = script_;
    // Each pointer is cleared before its object is deleted, so code run by that destructor finds
    // no half-destroyed worker through the prop.
    script_ = nullptr;
    delete script;
    kelCycle* cycler = cycler_;
    cycler_ = nullptr;
    delete cycler;
    NoteActorChange();
}

void kelProp::Init() {
    kelView::Init();
    // Comes after the base Init, which may have just chosen the plane.
    if (plane_)
        plane_->AddActor(this);
}

int kelProp::HandleEvent(kelEvent*) { return 0; }

void kelProp::SetScript(kelScript* script) {
    const bool busy = HasWorkers();
    kelScript::Replace(script_, script, this);
    // Swapping one script for another leaves the prop busy and reports nothing; only a change
    // between idle and busy does.
    if (HasWorkers() != busy)
        NoteActorChange();
}

void kelProp::SetCycler(kelCycle* cycler) {
    const bool busy = HasWorkers();
    // The cycler reads the prop's last cel in its Init, so set view and loop before the cycler.
    ReplaceOwned(cycler_, cycler, [this](kelCycle* c) { c->Init(this); });
    if (HasWorkers() != busy)
        NoteActorChange();
}

void kelProp::Update() {
    if (script_)
        script_->Update();
    // Read after the script has run, as the script may have set or removed the cycler. The cycler
    // may delete itself in this call, so it must not be used afterwards.
    if (cycler_)
        cycler_->Update();
}

// ---- kelActor -------------------------------------------------------------------

kelActor::kelActor() = default;

// Done here because mover_ is gone by the time the kelProp destructor runs.
kelActor::~kelActor() { SetMotion(nullptr); }

void kelActor::SetMotion(kelMotion* mover) {
    const bool busy = HasWorkers();
    ReplaceOwned(mover_, mover, [this](kelMotion* m) { m->Init(this); });
    // Has to follow the replacement and precede the second HasWorkers, which knows of the mover
    // through this flag alone.
    moving_ = mover_ != nullptr;
    if (HasWorkers() != busy)
        NoteActorChange();
}

int kelActor::GetStepSize() const {
    if (stepSize_ == 0)
        return 25;
    return std::abs(stepSize_);
}

void kelActor::Update() {
    kelProp::Update();
    // The mover goes last, so it sees the cel and any motion change that the script and cycler
    // made in this pass.
    if (mover_)
        mover_->Update();
}
