#include "scene/kelPlane.h"

#include <algorithm>
#include <vector>

#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelRoom.h"

namespace {
constexpr int kPlayRight = 639;
constexpr int kPlayBottom = 479;
}  // namespace

kelPlane::kelPlane(bool modal) : modal_(modal) {
    room_ = CurrentRoom();
    if (room_)
        room_->AddPlane(this);
}

kelPlane::~kelPlane() {
    InvalidateAll();
    if (room_) {
        if (modal_ && room_->GetModalPlane() == this)
            room_->SetModalPlane(previousModal_);
        if (room_->GetModalPlane() == this)
            room_->SetModalPlane(nullptr);
        if (room_->GetCapturePlane() == this)
            room_->SetCapturePlane(nullptr);
        kelList& planes = room_->Planes();
        for (int i = 0; i < planes.Count(); ++i) {
            if (auto* p = planes.Get<kelPlane>(i))
                p->ForgetPreviousModal(this, previousModal_);
        }
        room_->RemovePlane(this);
    }
    capture_ = nullptr;
    while (kelFeature* f = features_.Get<kelFeature>(0)) {
        features_.Remove(f);
        f->SetList(nullptr);
        delete f;
    }
    while (kelProp* p = actors_.Get<kelProp>(0)) {
        actors_.Remove(p);
        delete p;
    }
    delete background_;
    background_ = nullptr;
}

void kelPlane::AddFeature(kelFeature* feature) {
    if (!feature)
        return;
    if (!features_.Contains(feature))
        features_.AddToEnd(feature);
    feature->SetList(&features_);
}

void kelPlane::RemoveFeature(kelFeature* feature) {
    if (!feature)
        return;
    features_.Remove(feature);
    if (feature->GetList() == &features_)
        feature->SetList(nullptr);
    if (capture_ == feature)
        SetCaptureFeature(nullptr);
}

void kelPlane::AddActor(kelProp* prop) {
    if (prop && !actors_.Contains(prop))
        actors_.AddToFront(prop);
}

void kelPlane::RemoveActor(kelProp* prop) { actors_.Remove(prop); }

int kelPlane::HandleEvent(kelEvent* event) {
    if (event->type == EVT_MOUSE_MOVE) {
        mouseX_ = event->x;
        mouseY_ = event->y;
    }
    if (!shown_)
        return 0;
    if (capture_)
        capture_->HandleEvent(event);
    for (int i = 0; i < features_.Count(); ++i) {
        if (auto* f = features_.Get<kelFeature>(i))
            f->HandleEvent(event);
    }
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (!dragging_ && dragBarHeight_ > 0 && event->y >= 0 && event->y <= dragBarHeight_ && event->x >= 0 &&
            event->x <= GetWidth() - 4) {
            dragging_ = true;
            dragStartX_ = event->x;
            dragStartY_ = event->y;
            BringToFront();
            if (room_)
                room_->SetCapturePlane(this);
        }
        break;
    case EVT_MOUSE_MOVE:
        if (dragging_) {
            int x = left_ + (event->x - dragStartX_);
            int y = top_ + (event->y - dragStartY_);
            if (x < 0)
                x = 0;
            if (y < 0)
                y = 0;
            if (x + GetWidth() > kPlayRight)
                x = kPlayRight - GetWidth();
            if (y + GetHeight() > kPlayBottom)
                y = kPlayBottom - GetHeight();
            MoveTo(x, y);
        }
        break;
    case EVT_MOUSE_UP:
        if (dragging_) {
            dragging_ = false;
            if (room_ && room_->GetCapturePlane() == this)
                room_->SetCapturePlane(nullptr);
        }
        break;
    default:
        break;
    }
    return 0;
}

void kelPlane::Update() {
    for (int i = 0; i < actors_.Count(); ++i) {
        if (auto* p = actors_.Get<kelProp>(i))
            p->Update();
    }
}

void kelPlane::FillBackground(const scene::Rect& update) {
    FillRect(update.left, update.top, update.right - 1, update.bottom - 1, fillColour_ | 0xFF000000u, 4);
}

void kelPlane::Draw(const scene::Rect& update) {
    if (!shown_)
        return;
    if (fill_)
        FillBackground(update);
    if (background_)
        background_->Draw(update);
    for (int i = features_.Count() - 1; i >= 0; --i) {
        auto* f = features_.Get<kelFeature>(i);
        if (f && f->IsVisible())
            f->Draw(update);
    }
}

namespace {

// One step of drawing a room: a plane's fill (no feature) or a feature, and
// for a sprite feature the pieces of its area left to draw.
struct DrawStep {
    kelPlane* plane;
    kelFeature* feature;
    bool sprite;
    scene::Rect area;   // play-area coordinates, within the update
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

// The pieces of area outside every cover, appended to pieces: bands of rows
// between the covers' tops and bottoms, each cut into runs of columns, a
// run joined to the same run of the band above; false (and nothing
// appended) when they would be too many.
bool Uncovered(const scene::Rect& area, const std::vector<scene::Rect>& covers, std::vector<scene::Rect>& pieces) {
    static std::vector<scene::Rect> inside;
    static std::vector<int> edges;
    static std::vector<std::pair<int, int>> columns;
    inside.clear();
    for (const scene::Rect& c : covers) {
        const scene::Rect r = c.Intersect(area);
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
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const size_t first = pieces.size();
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        columns.clear();
        for (const scene::Rect& c : inside)
            if (c.top <= top && c.bottom >= bottom)
                columns.emplace_back(c.left, c.right);
        std::sort(columns.begin(), columns.end());
        const size_t bandStart = pieces.size();
        auto emit = [&](int left, int right) {
            for (size_t i = first; i < bandStart; ++i) {
                scene::Rect& p = pieces[i];
                if (p.bottom == top && p.left == left && p.right == right) {
                    p.bottom = bottom;
                    return;
                }
            }
            pieces.push_back({left, top, right, bottom});
        };
        int x = area.left;
        for (const auto& [left, right] : columns) {
            if (left > x)
                emit(x, left);
            x = std::max(x, right);
        }
        if (x < area.right)
            emit(x, area.right);
        if (pieces.size() - first > kMaxPieces) {
            pieces.resize(first);
            return false;
        }
    }
    return true;
}

}  // namespace

void kelPlane::DrawPlanes(kelList& planes, const scene::Rect& update) {
    static std::vector<DrawStep> steps;
    static std::vector<scene::Rect> pieces, covers;
    steps.clear();
    pieces.clear();
    covers.clear();
    auto add = [&](kelPlane* plane, kelFeature* f) {
        DrawStep s{plane, f, false, update, {}, 0, 0, 0};
        scene::Rect area;
        if (f && f->SpriteArea(&area)) {
            s.sprite = true;
            s.area = area.Offset(plane->left_, plane->top_).Intersect(update);
            if (s.area.IsEmpty())
                return;   // draws nothing here
            s.coverCount = f->OpaqueCovers(s.covers);
            for (int i = 0; i < s.coverCount; ++i)
                s.covers[i] = s.covers[i].Offset(plane->left_, plane->top_).Intersect(update);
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
        const int dx = -s.plane->left_, dy = -s.plane->top_;
        if (!s.feature)
            s.plane->FillBackground(update.Offset(dx, dy));
        else if (!s.sprite)
            s.feature->Draw(update.Offset(dx, dy));
        else
            for (int i = 0; i < s.pieceCount; ++i)
                s.feature->Draw(pieces[static_cast<size_t>(s.firstPiece + i)].Offset(dx, dy));
    }
}

void kelPlane::BringToFront() {
    if (!room_)
        return;
    room_->Planes().Remove(this);
    room_->Planes().AddToEnd(this);
}

void kelPlane::Show() {
    scene::ShowWindow();
    BringToFront();
    if (modal_ && !shown_ && room_) {
        if (!previousModal_ && room_->GetModalPlane() != this)
            previousModal_ = room_->GetModalPlane();
        room_->SetModalPlane(this);
        scene::SetDefaultCursor();
    }
    shown_ = true;
    InvalidateAll();
}

void kelPlane::Hide() {
    if (shown_ && room_ && room_->GetCapturePlane() == this)
        room_->SetCapturePlane(nullptr);
    if (modal_ && shown_) {
        if (room_ && room_->GetModalPlane() == this)
            room_->SetModalPlane(previousModal_);
        previousModal_ = nullptr;
    }
    dragging_ = false;
    shown_ = false;
    InvalidateAll();
}

void kelPlane::Dispose() {
    Hide();
    disposed_ = true;
}

void kelPlane::SetPicture(int picture) {
    if (picture == picture_)
        return;
    picture_ = picture;
    LoadPicture();
}

void kelPlane::LoadPicture() {
    InvalidateAll();
    if (!background_) {
        background_ = new kelView;
        if (!background_)
            return;
        background_->Show();
        background_->SetPlane(this);
        background_->Init();
        background_->SetLoop(0);
        background_->SetCel(0);
        RemoveFeature(background_);
    }
    background_->SetView(picture_);
    background_->SetLoop(0);
    background_->SetCel(0);
    // Re-initialising the view put it back into the feature list.
    RemoveFeature(background_);
    if (background_->GetSprite()) {
        int ox = background_->GetCelOffsetX();
        int oy = background_->GetCelOffsetY();
        if (ox != 0 || oy != 0) {
            background_->SetPosition(-ox, -oy);
            left_ = ox;
            top_ = oy;
        } else {
            background_->SetPosition(0, 0);
        }
        right_ = left_ + background_->GetWidth();
        bottom_ = top_ + background_->GetHeight();
    }
    InvalidateAll();
}

void kelPlane::MoveTo(int x, int y) {
    InvalidateAll();
    int w = GetWidth(), h = GetHeight();
    left_ = x;
    top_ = y;
    right_ = x + w;
    bottom_ = y + h;
    InvalidateAll();
}

void kelPlane::SetCaptureFeature(kelFeature* feature) {
    capture_ = feature;
    if (room_)
        room_->SetCapturePlane(feature ? this : nullptr);
}

void kelPlane::InvalidateRect(const scene::Rect& rect) {
    scene::Rect r = rect.Offset(left_, top_);
    scene::AddDirtyRect(r.left, r.top, r.right, r.bottom);
}

void kelPlane::InvalidateAll() { scene::AddDirtyRect(left_, top_, right_, bottom_); }

void kelPlane::DrawHLine(int x0, int x1, int y, uint32_t colour, int mode) {
    scene::BufferHLine(x0 + left_, x1 + left_, y + top_, colour, mode);
}

void kelPlane::DrawVLine(int x, int y0, int y1, uint32_t colour, int mode) {
    scene::BufferVLine(x + left_, y0 + top_, y1 + top_, colour, mode);
}

void kelPlane::FillRect(int left, int top, int right, int bottom, uint32_t colour, int mode) {
    scene::BufferFillRect(left + left_, top + top_, right + left_, bottom + top_, colour, mode);
}
