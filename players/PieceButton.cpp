/*
 * Draws a raised panel with a picture and lets the mouse choose one panel of a group. A press
 * starts tracking, moves sink or raise the panel as the pointer enters or leaves, and a release
 * inside calls Select, which clears the whole group before marking this button. The state changes
 * redraw through Show, which works out colours and picture position from the flags.
 */
#include "players/PieceButton.h"

#include "scene/kelEvent.h"

PieceButton::~PieceButton() = default;   // the picture belongs to the plane

// Can be called again: the flags are reset and the picture is reused. The group array is kept by
// pointer, not copied, so it must outlive the button's use of it.
void PieceButton::Setup(int value, PieceButton** group, int count, int view, int cel, int x, int y, int width,
                        int height, int dx, int dy) {
    value_ = static_cast<int16_t>(value);
    group_ = group;
    count_ = count;
    dx_ = dx;
    dy_ = dy;
    pressed_ = selected_ = disabled_ = tracking_ = false;
    if (!picture_) {
        picture_ = new kelView;
        if (picture_)
            picture_->SetPlane(plane_);
    }
    if (picture_) {
        picture_->InitAt(view, x, y, 108);
        picture_->SetCel(cel);
    }
    // One negative value replaces both sizes. A 40 by 30 picture gives a 50 by 40 panel, which
    // leaves the 5 on each side that Show uses as its inset.
    if (width < 0 || height < 0) {
        width = (picture_ ? picture_->GetWidth() : 0) + 10;
        height = (picture_ ? picture_->GetHeight() : 0) + 10;
    }
    SetPosition(x, y);
    SetSize(width, height);
    SetPriority(100);
    if (!IsInitialised())
        Init();
}

void PieceButton::Hide() {
    EmbossedRect::Hide();
    if (picture_)
        picture_->Hide();
}

void PieceButton::Show() {
    // Raised, or sunk while pressed; lighter while selected; faint while
    // disabled.
    uint32_t white = 0xFFFFFF, grey = 0xA1A1A1;
    SetShadowColorRGB(pressed_ ? grey : white);
    SetHighlightColorRGB(pressed_ ? white : grey);
    SetFaceColorRGB(selected_ ? 0xF0F0F0 : 0xDDDDDD);
    EmbossedRect::Show();
    if (picture_) {
        // Pressed moves the picture one to the right and down: with left 100 and dx 2 it goes from
        // 107 to 108.
        int inset = pressed_ ? 6 : 5;
        picture_->SetPosition(GetLeft() + inset + dx_, GetTop() + inset + dy_);
        picture_->SetAlpha(disabled_ ? 128 : 255);
        picture_->Show();
    }
}

void PieceButton::SetDisabled(bool disabled) {
    disabled_ = disabled;
    if (IsVisible())
        Show();
}

void PieceButton::SetPressed(bool pressed) {
    pressed_ = pressed;
    if (IsVisible())
        Show();
}

// The loop clears this button too, so it is marked afterwards. selected_ is set before SetPressed
// because that call redraws the panel.
void PieceButton::Select() {
    for (int i = 0; group_ && i < count_; ++i) {
        if (PieceButton* b = group_[i]) {
            b->selected_ = false;
            b->SetPressed(false);
        }
    }
    selected_ = true;
    SetPressed(true);
}

// The right and bottom edges are outside, so panels that touch never both claim a point.
bool PieceButton::Inside(int x, int y) const {
    return x >= GetLeft() && x < GetRight() && y >= GetTop() && y < GetBottom();
}

int PieceButton::HandleEvent(kelEvent* event) {
    if (!event || disabled_ || event->claimed || IsHidden())
        return 0;
    bool inside = Inside(event->x, event->y);
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        // A selected button is already pressed, so clicking it again starts no tracking.
        if ((event->modifiers & MOD_LEFT_BUTTON) && inside && !pressed_) {
            event->claimed = 1;
            tracking_ = true;
            SetPressed(true);
        }
        break;
    case EVT_MOUSE_UP:
        if (tracking_ && (event->modifiers & MOD_LEFT_BUTTON)) {
            event->claimed = 1;
            tracking_ = false;
            // Letting go outside cancels the click and returns the panel to its selected or
            // unselected look.
            if (inside)
                Select();
            else
                SetPressed(selected_);
        }
        break;
    case EVT_MOUSE_MOVE:
        // Redraws only when the pointer crosses the edge, and leaves the event unclaimed.
        if (tracking_ && inside != pressed_)
            SetPressed(inside);
        break;
    default:
        break;
    }
    return event->claimed;
}
