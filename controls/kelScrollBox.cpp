/*
 * Runs scroll bars and sliders, both moved by one shared drag routine that clamps an actor between
 * two limits on one axis. In a scroll bar, LayOut turns the bar's size and its parts' pictures
 * into the thumb's limits and travel, and SetThumbPosition and ThumbMoved convert between list
 * positions and coordinates with them. Arrows, page clicks and the thumb all end in the subclass's
 * Scroll or ScrollTo, and the subclass also supplies the item count and page size. A slider
 * instead keeps its value as an offset from its minimum coordinate.
 */
#include "controls/kelScrollBox.h"

#include <cmath>
#include <cstdlib>

#include "controls/Owned.h"
#include "scene/kelEvent.h"
#include "scene/kelText.h"

namespace {
constexpr int kVerticalBack = 25022, kVerticalForward = 25019, kVerticalThumb = 25021;
constexpr int kHorizontalBack = 25098, kHorizontalForward = 25099, kHorizontalThumb = 25100;
constexpr int kRepeatTicks = 10;
constexpr uint32_t kShadow = 0xA1A1A1;
constexpr uint32_t kHighlight = 0xFBFBFB;

// Drag state of an actor moved with the left button along one axis between
// two limits: what the scroll box's thumb and the slider share.
struct AxisDrag {
    // References to the actor's own fields, so that a drag lives on from one event to the next
    // while this record is built afresh for each.
    bool& dragging;
    int& grabX;
    int& grabY;
    bool horizontal;
    int low, high;
};

// Handles the event for the actor; moved(c) follows every step (c the new
// coordinate), released() the release of the left button. Gives the claim.
template <class Moved, class Released>
int DragAlongAxis(kelActor* actor, kelEvent* event, const AxisDrag& d, Moved moved, Released released) {
    // An actor being dragged goes on receiving moves and the release when the pointer is off it;
    // otherwise only a hit counts.
    bool hit = actor->HitTestEvent(event);
    if ((!hit && !d.dragging) || event->claimed)
        return 0;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (!hit)
            break;
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            event->claimed = 1;
        } else if ((event->modifiers & MOD_LEFT_BUTTON) && !d.dragging) {
            d.dragging = true;
            event->claimed = 1;
            // Keeps where in the actor the press landed, so it doesn't jump to the pointer. An
            // actor at x 100 pressed at 103 has a grab of 3, and a pointer at 150 then puts it at
            // 147, before clamping.
            d.grabX = event->x - actor->GetX();
            d.grabY = event->y - actor->GetY();
        }
        break;
    case EVT_MOUSE_MOVE:
        if (d.dragging) {
            int c = d.horizontal ? event->x - d.grabX : event->y - d.grabY;
            // The upper limit is applied last, so it wins if the limits are crossed.
            if (c < d.low)
                c = d.low;
            if (c > d.high)
                c = d.high;
            if (d.horizontal)
                actor->SetPosition(c, actor->GetY());
            else
                actor->SetPosition(actor->GetX(), c);
            // The callback runs after the actor has moved, so it can read the new place from the
            // actor itself.
            moved(c);
            event->claimed = 1;
        }
        break;
    case EVT_MOUSE_UP:
        if ((event->modifiers & MOD_LEFT_BUTTON) && d.dragging) {
            // The callback runs while dragging is still set, so IsDragging is true inside it.
            released();
            d.dragging = false;
            event->claimed = 1;
        }
        break;
    default:
        break;
    }
    return event->claimed;
}
}  // namespace

// ---- kelScrollButton ------------------------------------------------------------

void kelScrollButton::Click() {
    if (owner_)
        owner_->Scroll(direction_, 1);
}

// ---- kelScroller ----------------------------------------------------------------

int kelScroller::HandleEvent(kelEvent* event) {
    // The drag follows the bar's direction, and the limits are those LayOut set last. Each step
    // and the final release both report to the bar, so the list scrolls during the drag as well as
    // at its end.
    bool horizontal = owner_ && owner_->IsHorizontal();
    auto thumbMoved = [this] {
        if (owner_)
            owner_->ThumbMoved();
    };
    return DragAlongAxis(
        this, event, {dragging_, grabX_, grabY_, horizontal, min_, max_}, [&](int) { thumbMoved(); }, thumbMoved);
}

// ---- kelScrollBox ---------------------------------------------------------------

kelScrollBox::kelScrollBox(bool horizontal) : horizontal_(horizontal) {
    // The back arrow gets direction 1 and the forward arrow 0, the values that Scroll expects. A
    // part that couldn't be made stays null, which is why the other methods test each one.
    for (kelScrollButton** arrow : {&back_, &forward_}) {
        if (NewPart(arrow, this, arrow == &back_ ? 1 : 0))
            (*arrow)->SetRepeat(kRepeatTicks, kRepeatTicks);
    }
    NewPart(&thumb_, this);
}

kelScrollBox::~kelScrollBox() {
    DeletePart(&back_);
    DeletePart(&forward_);
    DeletePart(&thumb_);
}

// Views left at 0 are replaced by the default pictures for the bar's direction. The bar starts
// disabled with its thumb hidden, until EnableScrolling is called.
void kelScrollBox::Init() {
    SetFrameColor(0, 0, 0);
    kelFeature::Init();
    int defaults[3] = {horizontal_ ? kHorizontalBack : kVerticalBack,
                       horizontal_ ? kHorizontalForward : kVerticalForward,
                       horizontal_ ? kHorizontalThumb : kVerticalThumb};
    int views[3] = {backView_ ? backView_ : defaults[0], forwardView_ ? forwardView_ : defaults[1],
                    thumbView_ ? thumbView_ : defaults[2]};
    kelScrollButton* arrows[2] = {back_, forward_};
    for (int i = 0; i < 2; ++i) {
        if (!arrows[i])
            continue;
        arrows[i]->SetPlane(plane_);
        arrows[i]->SetView(views[i]);
        arrows[i]->SetCel(0);
        arrows[i]->InitButton(0, 0);
    }
    if (thumb_) {
        thumb_->SetPlane(plane_);
        thumb_->SetView(views[2]);
        thumb_->SetCel(0);
        thumb_->Init();
    }
    DisableScrolling();
}

// A 0 is turned into a default picture only by Init, so the choice belongs before it.
void kelScrollBox::SetViews(int back, int forward, int thumb) {
    backView_ = back;
    forwardView_ = forward;
    thumbView_ = thumb;
    if (back_)
        back_->SetView(back);
    if (forward_)
        forward_->SetView(forward);
    if (thumb_)
        thumb_->SetView(thumb);
}

// Needs the parts' pictures, since their sizes set the layout. For a vertical bar at y 0, 77 high,
// with arrows 12 and a thumb 10 high, the forward arrow goes to 77 - 12 + 1 = 66, the thumb runs
// from 12 to 56 and the travel is 44. The thumb returns to its start, so a scrolled list must
// place it again afterwards.
void kelScrollBox::LayOut() {
    int x = GetLeft(), y = GetTop();
    int backW = back_ ? back_->GetWidth() : 0, backH = back_ ? back_->GetHeight() : 0;
    int fwdW = forward_ ? forward_->GetWidth() : 0, fwdH = forward_ ? forward_->GetHeight() : 0;
    int fx = horizontal_ ? x + GetWidth() - fwdW + 1 : x;
    int fy = horizontal_ ? y : y + GetHeight() - fwdH + 1;
    if (back_)
        back_->SetPosition(x, y);
    if (forward_)
        forward_->SetPosition(fx, fy);
    if (!thumb_)
        return;
    if (horizontal_) {
        thumb_->SetPosition(x + backW, y);
        thumb_->SetLimits(thumb_->GetX(), fx - thumb_->GetWidth());
    } else {
        thumb_->SetPosition(x, y + backH);
        thumb_->SetLimits(thumb_->GetY(), fy - thumb_->GetHeight());
    }
    travel_ = thumb_->GetMaxLimit() - thumb_->GetMinLimit();
}

// The rectangle moves first, because LayOut reads its new place.
void kelScrollBox::SetPosition(int x, int y) {
    kelRect::SetPosition(x, y);
    LayOut();
}

void kelScrollBox::SetSize(int width, int height) {
    kelRect::SetSize(width, height);
    LayOut();
}

void kelScrollBox::SetPriority(int priority) {
    kelRect::SetPriority(priority);
    if (back_)
        back_->SetPriority(priority + 1);
    if (forward_)
        forward_->SetPriority(priority + 1);
    if (thumb_)
        thumb_->SetPriority(priority + 1);
}

void kelScrollBox::Show() {
    kelRect::Show();
    if (back_)
        back_->Show();
    if (forward_)
        forward_->Show();
    // A disabled bar shows its arrows but no thumb.
    if (thumb_) {
        if (enabled_)
            thumb_->Show();
        else
            thumb_->Hide();
    }
}

void kelScrollBox::Hide() {
    kelRect::Hide();
    if (back_)
        back_->Hide();
    if (forward_)
        forward_->Hide();
    if (thumb_)
        thumb_->Hide();
}

void kelScrollBox::EnableScrolling() {
    enabled_ = true;
    SetFillColorRGB(kShadow);
    // The thumb of a bar that isn't on screen waits for the bar's Show.
    if (thumb_ && !hidden_)
        thumb_->Show();
    if (back_)
        back_->Enable();
    if (forward_)
        forward_->Enable();
}

void kelScrollBox::DisableScrolling() {
    enabled_ = false;
    SetFillColorRGB(kHighlight);
    if (thumb_)
        thumb_->Hide();
    if (back_)
        back_->Disable();
    if (forward_)
        forward_->Disable();
}

// The highest position the first visible item can have: 10 items with 4 to a page give 6, so
// positions run from 0 to 6. A list that fits its page gives 0.
int kelScrollBox::Range() {
    int range = GetItemCount() - GetPageSize();
    return range < 0 ? 0 : range;
}

void kelScrollBox::SetThumbPosition(int position) {
    if (!thumb_)
        return;
    int min = thumb_->GetMinLimit();
    int range = Range();
    int c;
    // The last position takes the end of the travel exactly. Position 0 is kept out of this test,
    // because in a list that fits its page it would pass and send the thumb to the end.
    if (position != 0 && position >= GetItemCount() - GetPageSize())
        c = min + travel_;
    else if (range != 0)
        c = min + travel_ * position / range;
    else
        c = min;
    // Multiplying before dividing keeps the fraction: with minimum 12, travel 44 and range 6,
    // position 4 gives 12 + 176 / 6 = 41. The clamp to the minimum also covers a bar too short for
    // its thumb, where the travel is negative.
    if (c < min)
        c = min;
    if (c > min + travel_ && travel_ >= 0)
        c = min + travel_;
    if (horizontal_)
        thumb_->SetPosition(c, thumb_->GetY());
    else
        thumb_->SetPosition(thumb_->GetX(), c);
}

void kelScrollBox::ThumbMoved() {
    if (!thumb_)
        return;
    int offset = (horizontal_ ? thumb_->GetX() : thumb_->GetY()) - thumb_->GetMinLimit();
    int range = Range();
    int position = 0;
    // No travel means no positions to tell apart.
    if (range != 0 && travel_ != 0) {
        // Rounds to the nearest position, which undoes the truncation in SetThumbPosition. With
        // travel 44 and range 6 a position is 7.33 pixels, so an offset of 29 gives 3.95 and reads
        // as 4.
        double perPosition = static_cast<double>(travel_) / range;
        position = static_cast<int>(std::floor(offset / perPosition + 0.5));
    }
    ScrollTo(position);
}

void kelScrollBox::PageClick(kelEvent* event) {
    // One item of the old page stays in view: a page of 5 scrolls by 4. A page of 1 or less still
    // moves by 1.
    int amount = GetPageSize() - 1;
    if (amount < 1)
        amount = 1;
    int at = horizontal_ ? event->x : event->y;
    int thumbAt = thumb_ ? (horizontal_ ? thumb_->GetX() : thumb_->GetY()) : 0;
    // Only a click before the thumb's top or left edge scrolls back; anything from that edge on
    // scrolls forward.
    if (at < thumbAt)
        Scroll(1, amount);
    else
        Scroll(0, amount);
}

// A right press is claimed but does nothing, and a left release over the bar is claimed too. A
// disabled bar claims nothing.
int kelScrollBox::HandleEvent(kelEvent* event) {
    if (!HitTestEvent(event) || !enabled_ || event->claimed)
        return 0;
    if (event->type == EVT_MOUSE_DOWN) {
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            event->claimed = 1;
        } else if (event->modifiers & MOD_LEFT_BUTTON) {
            event->claimed = 1;
            PageClick(event);
        }
    } else if (event->type == EVT_MOUSE_UP && (event->modifiers & MOD_LEFT_BUTTON)) {
        event->claimed = 1;
    }
    return event->claimed;
}

// ---- kelSlider ------------------------------------------------------------------

kelSlider::kelSlider(bool horizontal, int) : horizontal_(horizontal) {}

kelSlider::~kelSlider() {
    DeletePart(&track_);
    DeletePart(&label_);
}

// Replaces an earlier track. The plane must already be set on the slider, as it is passed on here.
void kelSlider::SetTrack(int view, int x, int y, int priority) {
    DeletePart(&track_);
    if (!NewPart(&track_))
        return;
    track_->SetPlane(plane_);
    track_->Init();
    track_->SetView(view);
    track_->SetPosition(x, y);
    track_->SetPriority(priority);
}

void kelSlider::SetRange(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
}

void kelSlider::SetLabel(const char* text) {
    DeletePart(&label_);
    if (!NewPart(&label_))
        return;
    label_->SetPlane(plane_);
    label_->SetText(text);
    label_->Init();
}

// The value is an offset from the minimum, not a coordinate: with a range of 100 to 270, a value
// of 200 is cut to 170. The knob doesn't move here.
void kelSlider::SetValue(int value) {
    int top = std::abs(max_ - min_);
    value_ = value < 0 ? 0 : (value > top ? top : value);
}

void kelSlider::OnSlide(int, int) {}

void kelSlider::Show() {
    kelView::Show();
    if (label_)
        label_->Show();
    // A slider with a track puts its knob where the value says, so 51 over a minimum of 100 gives
    // 151. Without a track the knob stays where it was placed.
    if (track_) {
        if (horizontal_)
            SetPosition(min_ + value_, GetY());
        else
            SetPosition(GetX(), min_ + value_);
        track_->Show();
    }
}

void kelSlider::Hide() {
    kelView::Hide();
    if (label_)
        label_->Hide();
    if (track_)
        track_->Hide();
}

// While dragged, OnSlide gets both the offset and the coordinate, but GetValue changes only on
// release.
int kelSlider::HandleEvent(kelEvent* event) {
    return DragAlongAxis(
        this, event, {dragging_, grabX_, grabY_, horizontal_, min_, max_}, [this](int c) { OnSlide(c - min_, c); },
        [this] { SetValue((horizontal_ ? GetX() : GetY()) - min_); });
}
