/*
 * Keeps a card's pictures and face-up flag and turns mouse events into a drag. Storing a code or
 * picture leaves the screen alone until ShowFace or ShowBack puts it in view. HandleEvent builds a
 * CardDrag from the card's own fields for each event, and those fields carry the drag from press
 * through moves to release.
 */
#include "table/ZevraCard.h"

#include "scene/kelEvent.h"

namespace {
constexpr int kDragPriority = 100;

bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x <= right && y >= top && y <= bottom;
}
}  // namespace

ZevraCard::ZevraCard() = default;

void ZevraCard::Init() { kelActor::Init(); }

void ZevraCard::Reset() {
    // The picture on screen stays as it is until ShowBack is called.
    faceUp_ = 0;
    user_ = 0;
}

void ZevraCard::ShowFace() {
    faceUp_ = 1;
    if (GetView() != facePicture_)
        SetView(facePicture_);
    Show();
}

void ZevraCard::ShowBack() {
    faceUp_ = 0;
    if (GetView() != backPicture_)
        SetView(backPicture_);
    Show();
}

void ZevraCard::SetCode(ZevraCardCode code) {
    rank_ = code.Rank();
    suit_ = code.Row();
    // The face set is read now, so a later change of set needs another SetCode or SetFacePicture.
    facePicture_ = FacePicture(CurrentCardFaces(), suit_, rank_);
}

int ZevraCard::HandleEvent(kelEvent* event) {
    CardDrag drag = Drag();
    // During a drag the hit test is skipped, so the card keeps getting events when the pointer
    // runs ahead of it.
    if ((!drag.Active() && !HitTestEvent(event)) || event->claimed)
        return 0;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        // Tested first, so a press with both buttons down starts no drag.
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            event->claimed = 1;
        } else if ((event->modifiers & MOD_LEFT_BUTTON) && !drag.Active()) {
            drag.Begin(*event, kDragPriority);
            event->claimed = 1;
        }
        break;
    case EVT_MOUSE_UP:
        if ((event->modifiers & MOD_LEFT_BUTTON) && drag.Active()) {
            // Restored before Drop, which therefore starts with the card back at its saved
            // priority.
            SetPriority(savedPriority_);
            drag.Drop(*event);
            event->claimed = 1;
        }
        break;
    case EVT_MOUSE_MOVE:
        // A move is followed but not claimed, so other handlers can still use it.
        if (drag.Active())
            drag.Follow(*event);
        break;
    default:
        break;
    }
    return event->claimed;
}

int RectsOverlap(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2) {
    // A corner of the first inside the second.
    if (Inside(left1, top1, left2, top2, right2, bottom2) || Inside(right1, top1, left2, top2, right2, bottom2) ||
        Inside(left1, bottom1, left2, top2, right2, bottom2) || Inside(right1, bottom1, left2, top2, right2, bottom2))
        return 1;
    // The second crosses the first as a band, or lies inside it.
    bool rowsWithin = top2 >= top1 && bottom2 <= bottom1;
    bool colsWithin = left2 >= left1 && right2 <= right1;
    // The second spans a vertical edge of the first. With rowsWithin this catches a band:
    // 0,0,10,10 and -5,4,15,6 overlap though no corner of the first lies in the second.
    bool coversLeftOrRight = (left2 <= left1 && right2 >= left1) || (left2 <= right1 && right2 >= right1);
    bool coversTopOrBottom = (top2 <= top1 && bottom2 >= top1) || (top2 <= bottom1 && bottom2 >= bottom1);
    if ((rowsWithin && coversLeftOrRight) || (colsWithin && coversTopOrBottom) || (rowsWithin && colsWithin))
        return 1;
    // The centre of the second inside the first.
    int cx = left2 + (right2 - left2) / 2;
    int cy = top2 + (bottom2 - top2) / 2;
    return Inside(cx, cy, left1, top1, right1, bottom1) ? 1 : 0;
}
