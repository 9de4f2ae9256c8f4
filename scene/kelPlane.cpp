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
constexpr int kPlayRight = 639;
constexpr int kPlayBottom = 479;

uint64_t g_actorChanges = 0;

// Of a plane: the places in its actors list of the props that have work,
// as they were at a count of actor changes. Kept outside the plane so its
// size, and the memory figures the program logs, stay as they are.
struct BusyActors {
    uint64_t changes = 0;
    bool built = false;
    std::vector<int> at;
};

SideTable<kelPlane, BusyActors>& BusyActorsOfPlanes() {
    static auto* planes = new SideTable<kelPlane, BusyActors>;
    return *planes;
}

BusyActors& BusyActorsOf(const kelPlane* plane) { return BusyActorsOfPlanes().Of(plane); }

void ForgetBusyActors(const kelPlane* plane) { BusyActorsOfPlanes().Forget(plane); }
}  // namespace

void NoteActorChange() { ++g_actorChanges; }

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
        NoteActorChange();
        delete p;
    }
    ForgetBusyActors(this);
    delete background_;
    background_ = nullptr;
}

void kelPlane::AddFeature(kelFeature* feature) {
    if (!feature)
        return;
    // A feature whose list is this one's is in it already.
    if (feature->GetList() != &features_ && !features_.Contains(feature))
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
    if (prop && !actors_.Contains(prop)) {
        actors_.AddToFront(prop);
        NoteActorChange();
    }
}

void kelPlane::RemoveActor(kelProp* prop) {
    if (actors_.Remove(prop) >= 0)
        NoteActorChange();
}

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

// Every prop with work, in list order. Most props are idle in a pass: while
// no actor changes, the places of the busy ones are kept and only they are
// visited. When an update changes the actors, the rest of the list is
// walked as it stands then.
void kelPlane::Update() {
    BusyActors& busy = BusyActorsOf(this);
    const uint64_t changes = g_actorChanges;
    if (!busy.built || busy.changes != changes) {
        busy.at.clear();
        for (int i = 0; i < actors_.Count(); ++i) {
            auto* p = actors_.Get<kelProp>(i);
            if (p && p->HasWorkers())
                busy.at.push_back(i);
        }
        busy.changes = changes;
        busy.built = true;
    }
    for (size_t k = 0; k < busy.at.size(); ++k) {
        const int i = busy.at[k];
        actors_.Get<kelProp>(i)->Update();
        if (g_actorChanges != changes) {
            for (int j = i + 1; j < actors_.Count(); ++j) {
                auto* p = actors_.Get<kelProp>(j);
                if (p && p->HasWorkers())
                    p->Update();
            }
            return;
        }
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
