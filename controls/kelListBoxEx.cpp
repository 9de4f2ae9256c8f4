/*
 * Builds and runs a list box whose look comes from a style record: an area drawn as a picture or a
 * filled rectangle, an optional frame picture, a scroll bar, a caption and text rows. Configure
 * has to come before AddItem, because it creates the row list and works out the row width that
 * AddItem applies. A press is handled by the row it hits, which asks its owner to select its
 * index, while the list claims nothing itself. The bookkeeping of rows is left to ListLogic, which
 * reaches the list's private fields as a friend.
 */
#include "controls/kelListBoxEx.h"

#include <cstring>

#include "controls/ListLogic.h"
#include "controls/Owned.h"
#include "scene/kelEvent.h"
#include "scene/kelList.h"

namespace {
using Logic = ListLogic<kelListBoxEx, kelListTextEx>;
constexpr int kRowPitch = 15;
constexpr int kFramePriority = 4;
constexpr int kAreaPriority = 5;
constexpr int kScrollPriority = 6;
constexpr int kCaptionPriority = 8;

uint32_t Rgb(const uint8_t c[3]) { return kelRect::Pack(c[0], c[1], c[2]); }
}  // namespace

// ---- kelListTextEx --------------------------------------------------------------

kelListTextEx::kelListTextEx() = default;

// Lets the list forget this row, so owner_ must be null or point to a list that still exists.
kelListTextEx::~kelListTextEx() {
    if (owner_)
        owner_->RowDeleted(this);
}

// Applies the font that fits the row's present state at once, so a selected row keeps its selected
// look. With normal 2 and selected -1 both fonts become 2, and selection then shows only in the
// back colour.
void kelListTextEx::SetFonts(int normal, int selected) {
    normalFont_ = normal;
    selectedFont_ = selected == -1 ? normal : selected;
    SetFont(selected_ ? selectedFont_ : normalFont_);
}

// In a hidden list the row only takes on its selected look, as showing it would put it on screen
// without its list. A row with no owner is shown straight away.
void kelListTextEx::Select() {
    selected_ = true;
    SetFont(selectedFont_);
    SetBackColorRGB(GetSelectedColorRGB());
    if (!owner_ || owner_->IsVisible())
        Show();
}

void kelListTextEx::Deselect() {
    selected_ = false;
    SetFont(normalFont_);
    SetBackColor(0, 0, 0);
}

void kelListTextEx::SetSelectedColor(int r, int g, int b) { SetSelectedColorRGB(kelRect::Pack(r, g, b)); }

// Splits 0xRRGGBB into bytes, so 0x050582 becomes 5, 5, 130. Bits above the low 24 are dropped,
// both by the casts and by the mask. A row that is already selected changes colour at once.
void kelListTextEx::SetSelectedColorRGB(uint32_t rgb) {
    selectedColour_[0] = static_cast<uint8_t>(rgb >> 16);
    selectedColour_[1] = static_cast<uint8_t>(rgb >> 8);
    selectedColour_[2] = static_cast<uint8_t>(rgb);
    if (selected_)
        SetBackColorRGB(rgb & 0xFFFFFF);
}

uint32_t kelListTextEx::GetSelectedColorRGB() const { return Rgb(selectedColour_); }

// A pressed row goes on taking events when the pointer has left it, so that the release still
// reaches it and clears pressed_. An event claimed elsewhere is ignored, even by a pressed row.
int kelListTextEx::HandleEvent(kelEvent* event) {
    bool hit = HitTestEvent(event);
    if ((!hit && !pressed_) || event->claimed)
        return 0;
    if (event->type == EVT_MOUSE_DOWN && hit) {
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            event->claimed = 1;
        } else if ((event->modifiers & MOD_LEFT_BUTTON) && !pressed_) {
            pressed_ = true;
            event->claimed = 1;
            // A press on the row already selected is claimed but doesn't select it again.
            if (!selected_ && owner_)
                owner_->SelectIndex(index_);
        }
    } else if (event->type == EVT_MOUSE_UP && (event->modifiers & MOD_LEFT_BUTTON) && pressed_) {
        pressed_ = false;
        event->claimed = 1;
    }
    return event->claimed;
}

// ---- ListBoxScrollEx ------------------------------------------------------------

ListBoxScrollEx::ListBoxScrollEx(kelListBoxEx* owner) : ListScrollBar(owner) {
    // The plane has to be known before Init, which hands it on to the arrows and the thumb.
    if (owner_ && owner_->GetPlane())
        SetPlane(owner_->GetPlane());
}

// ---- kelListBoxEx ---------------------------------------------------------------

kelListBoxEx::kelListBoxEx() = default;

// The rows go in the destructor body, while the list's fields still exist, because a row that
// still has its owner calls RowDeleted as it dies.
kelListBoxEx::~kelListBoxEx() {
    DeletePart(&frameProp_);
    DeletePart(&areaProp_);
    DeletePart(&areaRect_);
    DeletePart(&scroll_);
    DeletePart(&caption_);
    Logic::DeleteRows(*this);
}

// Can be called again: parts that exist are kept, and the rectangle, scroll bar and row measures
// are set anew from the style. The style is copied first and then changed in place, so sizes and
// caption values derived here stay in style_ for later calls.
void kelListBoxEx::Configure(const ListBoxExStyle* style) {
    kelFeature::Init();
    if (style)
        style_ = *style;
    ListBoxExStyle& s = style_;
    // A row height of 0 or less would divide by zero below.
    if (s.rowHeight <= 0)
        s.rowHeight = kRowPitch;
    bool hasFrame = s.frameView != -1;

    if (s.areaView == -1) {
        if (!areaRect_ && NewPart(&areaRect_)) {
            areaRect_->SetPlane(plane_);
            areaRect_->Init();
        }
        if (areaRect_) {
            areaRect_->SetSize(s.areaWidth, s.areaHeight);
            areaRect_->SetFillColorRGB(Rgb(s.areaFillColour));
            // Without a border of its own the rectangle gets a frame in the fill colour, which
            // can't be told from its inside.
            if (s.framed == 1 && !hasFrame)
                areaRect_->SetFrameColorRGB(Rgb(s.areaFrameColour));
            else
                areaRect_->SetFrameColorRGB(Rgb(s.areaFillColour));
            areaRect_->SetPosition(s.areaX, s.areaY);
        }
    } else {
        if (!areaProp_ && NewPart(&areaProp_)) {
            areaProp_->SetPlane(plane_);
            areaProp_->kelView::InitAt(s.areaView, s.areaX, s.areaY, kAreaPriority);
        }
        // The picture decides the size of the area, so the style's width and height are replaced
        // before the scroll bar, caption and rows are measured from them.
        if (areaProp_) {
            s.areaWidth = areaProp_->GetWidth();
            s.areaHeight = areaProp_->GetHeight();
        }
    }

    if (hasFrame && !frameProp_ && NewPart(&frameProp_)) {
        frameProp_->SetPlane(plane_);
        frameProp_->kelView::InitAt(s.frameView, s.frameX, s.frameY, kFramePriority);
    }

    int arrowWidth = 0;
    if (!scroll_ && NewPart(&scroll_, this)) {
        // The views go in before Init, which gives them to the arrows and thumb.
        scroll_->SetViews(s.backView, s.forwardView, s.thumbView);
        scroll_->Init();
    }
    if (scroll_) {
        // Read only after Init, since the bar is made as wide as its back arrow's picture.
        arrowWidth = scroll_->GetBackArrow() ? scroll_->GetBackArrow()->GetWidth() : 0;
        scroll_->SetSize(arrowWidth, s.framed == 1 && !hasFrame ? s.areaHeight - 1 : s.areaHeight);
        scroll_->SetPriority(kScrollPriority);
        // With an area at x 0, 152 wide, and an arrow 12 wide, the bar stands at 140 inside the
        // area or at 152 beside it.
        int x = s.scrollBarInside ? s.areaX + s.areaWidth - arrowWidth : s.areaX + s.areaWidth;
        scroll_->SetPosition(x, s.areaY);
        if (s.scrollFillOn == 1)
            scroll_->SetFillColorRGB(Rgb(s.scrollFillColour));
        else
            scroll_->SetFillColorRGB(0);
        if (s.scrollFrameOn == 1)
            scroll_->SetFrameColorRGB(Rgb(s.scrollFrameColour));
        else
            scroll_->SetFrameColorRGB(0);
    }

    if (s.caption[0] && !caption_) {
        // A zero in a caption field means that it is derived. The height has to be settled before
        // the y that depends on it: an area at y 40 with rows of 15 puts the caption at 40 - 15 -
        // 2 = 23.
        if (s.captionX == 0)
            s.captionX = s.areaX;
        if (s.captionHeight == 0)
            s.captionHeight = s.rowHeight;
        if (s.captionY == 0)
            s.captionY = s.areaY - s.captionHeight - 2;
        if (s.captionWidth == 0)
            s.captionWidth = s.areaWidth;
        if (NewPart(&caption_)) {
            caption_->SetPlane(plane_);
            caption_->Setup(s.captionFont == -1 ? s.rowFont : s.captionFont, s.caption, s.captionWidth,
                            s.captionHeight, s.captionX, s.captionY, kCaptionPriority, ALIGN_HCENTER | ALIGN_VCENTER);
        }
    }

    // Rows give up the arrow's width only when the bar lies inside the area: 152 - 12 = 140 in the
    // example above, otherwise the full 152.
    rowWidth_ = s.areaWidth - (s.scrollBarInside ? arrowWidth : 0);
    // Only whole rows count. A height of 77 with rows of 15 gives 5 either way, but 76 gives 5
    // without the frame picture and 74 / 15 = 4 with it.
    if (s.framed == 1 && hasFrame)
        visible_ = (s.areaHeight - 2) / s.rowHeight;
    else
        visible_ = s.areaHeight / s.rowHeight;
    if (!rows_)
        rows_ = new kelList;
}

void kelListBoxEx::PlaceRow(kelListTextEx* row, int slot) {
    row->SetPosition(style_.areaX + style_.rowInsetX, style_.areaY + style_.rowInsetY + kRowPitch * slot);
}

// A negative index from Add means the row wasn't taken, and it is returned before any styling. The
// style is applied here once, so a later change to the style doesn't reach rows already added.
int kelListBoxEx::AddItem(kelListTextEx* row) {
    int index = Logic::Add(*this, row);
    if (index < 0)
        return index;
    if (style_.selectionView == -1)
        row->SetSelectedColorRGB(Rgb(style_.selectedColour));
    row->SetFonts(style_.rowFont, style_.selectedRowFont);
    row->SetWidth(rowWidth_);
    row->SetHeight(style_.areaHeight);
    row->SetTextOffset(style_.textOffsetX, 0);
    return index;
}

void kelListBoxEx::OnSelect(int) {}

void kelListBoxEx::RowDeleted(kelListTextEx* row) { Logic::Forget(*this, row); }

// Keeps the parts in order above the frame: priority 4 puts the area at 5 and the scroll bar at 8.
void kelListBoxEx::SetPriority(int priority) {
    kelFeature::SetPriority(priority);
    if (frameProp_)
        frameProp_->SetPriority(priority);
    if (areaProp_)
        areaProp_->SetPriority(priority + 1);
    if (areaRect_)
        areaRect_->SetPriority(priority + 1);
    if (scroll_)
        scroll_->SetPriority(priority + 4);
}

void kelListBoxEx::Show() {
    kelFeature::Show();
    if (frameProp_)
        frameProp_->Show();
    if (areaProp_)
        areaProp_->Show();
    if (areaRect_)
        areaRect_->Show();
    if (scroll_)
        scroll_->Show();
    if (caption_)
        caption_->Show();
    Logic::ShowRows(*this);
}

void kelListBoxEx::Hide() {
    kelFeature::Hide();
    if (frameProp_)
        frameProp_->Hide();
    if (areaProp_)
        areaProp_->Hide();
    if (areaRect_)
        areaRect_->Hide();
    if (scroll_)
        scroll_->Hide();
    if (caption_)
        caption_->Hide();
    Logic::HideRows(*this);
}

// Passes on a claim that has already been made and adds none of its own; a hidden list reports 0.
int kelListBoxEx::HandleEvent(kelEvent* event) { return hidden_ ? 0 : event->claimed; }
