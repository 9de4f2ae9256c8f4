/*
 * Runs one screen: it owns the planes and a script, routes events to the planes and updates
 * everything in turn. List order is depth, so searches for input run from the end of the list, the
 * front, to its start. A modal or capture plane overrides that order. Planes that are disposed of
 * stay in the list until the end of Update, which deletes them.
 */
#include "scene/kelRoom.h"

#include "os/Os.h"
#include "platform/Debug.h"
#include "platform/Object.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelScript.h"

kelRoom::kelRoom() {
    SetModalPlane(nullptr);
    PeakBytesInUse = 0;
    RoomConstructed(this);
}

kelRoom::~kelRoom() {
    DebugPrintf("Max Memory used = %d.\n", PeakBytesInUse);
    // Index 0 is read afresh each time because deleting a plane shortens the list.
    while (auto* plane = planes_.Get<kelPlane>(0)) {
        delete plane;
        // A plane always leaves the list itself; this keeps the loop finite.
        if (planes_.Get<kelPlane>(0) == plane)
            planes_.Remove(plane);
    }
    modal_ = nullptr;
    capture_ = nullptr;
    os::SetMenuInert(false);
    scene::ClearPlayArea();
    kelScript* script = script_;
    // The slot is emptied before the delete, so code reached from the script's destructor finds no
    // script here.
    script_ = nullptr;
    delete script;
    RoomDestroyed(this);
}

kelPlane* kelRoom::FirstPlane() const { return planes_.Get<kelPlane>(0); }

void kelRoom::Init() {
    auto* plane = new kelPlane(false);
    if (!plane)
        return;
    // The new plane may have joined the room during its construction.
    if (!planes_.Contains(plane))
        AddPlane(plane);
    plane->SetDragBarHeight(0);
    plane->Show();
    // Hands over a picture chosen before the first plane existed.
    plane->SetPicture(picture_);
}

int kelRoom::HandleEvent(kelEvent* event) {
    if (event->claimed || !event->plane)
        return event->claimed;
    if (modal_ || capture_) {
        // A modal plane wins over a capture plane, and the event counts as claimed whatever the
        // plane does with it.
        event->plane = modal_ ? modal_ : capture_;
        event->plane->HandleEvent(event);
        event->claimed = 1;
        return event->claimed;
    }
    if (event->type == EVT_MOUSE_DOWN) {
        event->plane->HandleEvent(event);
        return event->claimed;
    }
    kelPlane* previous = event->plane;
    for (int i = planes_.Count() - 1; i >= 0; --i) {
        // A handler may have removed planes, so the index is checked against the current count.
        if (i >= planes_.Count())
            continue;
        auto* plane = planes_.Get<kelPlane>(i);
        if (!plane)
            continue;
        // Event coordinates are relative to a plane and are moved from one to the next. With x 5
        // in a plane at left 100, a plane at left 40 gets 5 + 100 - 40 = 65, the same point.
        event->x += previous->GetLeft() - plane->GetLeft();
        event->y += previous->GetTop() - plane->GetTop();
        event->plane = plane;
        plane->HandleEvent(event);
        previous = plane;
    }
    return event->claimed;
}

void kelRoom::Update() {
    if (script_)
        script_->Update();
    for (int i = 0; i < planes_.Count(); ++i) {
        if (auto* plane = planes_.Get<kelPlane>(i))
            plane->Update();
    }
    // Deletion waits until the update loop is over, and the search restarts after each one because
    // the list has changed.
    for (;;) {
        kelPlane* disposed = nullptr;
        for (int i = 0; i < planes_.Count(); ++i) {
            auto* plane = planes_.Get<kelPlane>(i);
            if (plane && plane->IsDisposed()) {
                disposed = plane;
                break;
            }
        }
        if (!disposed)
            break;
        delete disposed;
        if (planes_.Contains(disposed))
            planes_.Remove(disposed);
    }
}

void kelRoom::SetScript(kelScript* script) { kelScript::Replace(script_, script, this); }

void kelRoom::SetPicture(int picture) {
    picture_ = picture;
    if (kelPlane* plane = FirstPlane())
        plane->SetPicture(picture);
}

void kelRoom::AddPlane(kelPlane* plane) {
    if (plane && !planes_.Contains(plane))
        planes_.AddToEnd(plane);
}

void kelRoom::RemovePlane(kelPlane* plane) {
    planes_.Remove(plane);
    // A plane that has left must not go on receiving events through the capture.
    if (capture_ == plane)
        capture_ = nullptr;
}

void kelRoom::SetModalPlane(kelPlane* plane) {
    modal_ = plane;
    // The menu bar opens nothing while the room has a modal plane.
    if (CurrentRoom() == this || plane)
        os::SetMenuInert(plane != nullptr);
    if (plane) {
        capture_ = nullptr;
        OnModalBegin();
    } else {
        OnModalEnd();
    }
}

kelPlane* kelRoom::PlaneAt(int x, int y) const {
    if (capture_)
        return capture_;
    if (modal_)
        return modal_;
    for (int i = planes_.Count() - 1; i >= 0; --i) {
        auto* p = planes_.Get<kelPlane>(i);
        if (p && p->IsShown() && x >= p->GetLeft() && x <= p->GetLeft() + p->GetWidth() && y >= p->GetTop() &&
            y <= p->GetTop() + p->GetHeight())
            return p;
    }
    // A point outside the shown planes goes to the backmost plane, or gives null in an empty room.
    return FirstPlane();
}
