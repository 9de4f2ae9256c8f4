/*
 * Draws a computer character as a body view with a face and an optional companion over it; the
 * three views are made once and reused for each character. SetCharacter reads the character's
 * record, and an accessory record if it names one, and places the other parts by offsets from the
 * body. View number 0 marks a part with nothing to show. Unclaimed events go to the dialog, which
 * calls Covers to learn whether the pointer is on the picture.
 */
#include "players/CharacterPreview.h"

#include "players/LoginDialog.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "table/CharacterRecord.h"

AICharPreview::~AICharPreview() = default;   // the views belong to the plane

// Views that already exist are kept, so a second call adds none. New ones start at the feature's
// own position and priority, which should be set first.
void AICharPreview::Init() {
    kelFeature::Init();
    kelView** views[3] = {&body_, &face_, &companion_};
    for (kelView** v : views) {
        if (*v)
            continue;
        *v = new kelView;
        if (*v) {
            (*v)->SetPlane(plane_);
            (*v)->InitAt(0, left_, top_, priority_);
        }
    }
}

void AICharPreview::SetPriority(int priority) {
    kelFeature::SetPriority(priority);
    if (body_)
        body_->SetPriority(priority);
    // One below the body but never under 0: priority 3 gives the face 2, and 0 stays 0.
    if (face_)
        face_->SetPriority(priority - 1 < 0 ? 0 : priority - 1);
    if (companion_)
        companion_->SetPriority(priority - 1 < 0 ? 0 : priority - 1);
}

void AICharPreview::SetPosition(int x, int y) {
    kelFeature::SetPosition(x, y);
    // Only the body follows; SetCharacter places the face and companion.
    if (body_)
        body_->SetPosition(x, y);
}

void AICharPreview::Hide() {
    kelFeature::Hide();
    kelView* views[3] = {body_, face_, companion_};
    for (kelView* v : views)
        if (v)
            v->Hide();
}

void AICharPreview::Show() {
    kelFeature::Show();
    if (body_)
        body_->Show();
    if (face_ && face_->GetView())
        face_->Show();
    if (companion_ && companion_->GetView())
        companion_->Show();
}

namespace {

// Reads one PLYR record; false when it is missing or damaged.
bool ReadRecord(int number, CharacterRecord* out) {
    Resource* res = scene::GetResource(nullptr, kPlyrType, number);
    if (!res)
        return false;
    bool ok = ParseCharacterRecord(scene::ResourceData(res), static_cast<size_t>(scene::ResourceSize(res)), out);
    scene::ReleaseResource(nullptr, res);
    return ok;
}

bool ReadAccessory(int number, AccessoryView out[3]) {
    Resource* res = scene::GetResource(nullptr, kPlyrType, number);
    if (!res)
        return false;
    bool ok = ParseAccessoryRecord(scene::ResourceData(res), static_cast<size_t>(scene::ResourceSize(res)), out);
    scene::ReleaseResource(nullptr, res);
    return ok;
}

}  // namespace

void AICharPreview::SetCharacter(int character) {
    character_ = character;
    if (face_)
        face_->Hide();
    if (companion_)
        companion_->Hide();
    // The body must be in place first, because the offsets below are added to its position.
    SetPosition(222, 49);
    CharacterRecord record;
    // Records count from 1, so character 0 reads record 1. On failure each view is set to 0, so
    // the previous character does not linger.
    if (!body_ || !face_ || !companion_ || !ReadRecord(character + 1, &record)) {
        if (body_)
            body_->SetView(0);
        if (face_)
            face_->SetView(0);
        if (companion_)
            companion_->SetView(0);
        return;
    }
    const FaceViews& views = record.views[VIEWS_MAIN];
    body_->SetView(views.face);
    body_->SetPriority(1);
    face_->SetView(views.mouth);
    face_->SetPosition(body_->GetX() + views.mouthX, body_->GetY() + views.mouthY);
    face_->SetPriority(1);
    // When both parts share one view, the face is that view's last cel; a view of its own starts
    // at cel 0.
    if (views.mouth == views.face)
        face_->SetCel(face_->GetLastCel());
    else
        face_->SetCel(0);
    AccessoryView accessory[3];
    if (record.accessory != 0 && ReadAccessory(record.accessory, accessory)) {
        companion_->SetView(accessory[VIEWS_MAIN].view);
        companion_->SetPosition(body_->GetX() + accessory[VIEWS_MAIN].x, body_->GetY() + accessory[VIEWS_MAIN].y);
        companion_->SetPriority(1);
    } else {
        companion_->SetView(0);
    }
    // Brings back the parts hidden above, except those left with view 0.
    if (IsVisible())
        Show();
}

bool AICharPreview::Covers(int x, int y) const {
    kelView* views[3] = {body_, face_, companion_};
    for (kelView* v : views)
        if (v && v->GetView() && v->HitTest(x, y))
            return true;
    return false;
}

int AICharPreview::HandleEvent(kelEvent* event) {
    if (dialog_ && event && !event->claimed && IsVisible())
        dialog_->PreviewHover(event);
    return 0;
}
