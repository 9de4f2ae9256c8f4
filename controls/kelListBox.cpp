/*
 * Shows text rows inside a frame with a scroll bar. Init creates the frame, the bar and the row
 * list; the frame's size and position then decide how many rows fit and where rows and bar go.
 * Adding, removing and showing rows is left to ListLogic. Rows handle their own mouse presses and
 * call the owner's SelectIndex, and a row being deleted reports to its owner.
 */
#include "controls/kelListBox.h"

#include "controls/ListLogic.h"
#include "controls/Owned.h"
#include "scene/kelEvent.h"
#include "scene/kelList.h"

namespace {
using Logic = ListLogic<kelListBox, kelListText>;
constexpr int kRowPitch = 15;
constexpr int kFramePriority = 3;
}  // namespace

// ---- kelListText ----------------------------------------------------------------

kelListText::kelListText() = default;

kelListText::~kelListText() {
    if (owner_)
        owner_->RowDeleted(this);
}

void kelListText::SetText(const char* text) {
    kelText::SetText(text);
    int width = GetLineWidth() + 2;
    // Rows start 7 from the frame's left, so in a frame 200 wide the cap of 170 ends them at 177,
    // 5 short of the scroll bar at 182. SetFrameView does not redo the cap for rows that already
    // have their text.
    if (owner_ && owner_->FrameWidth() > 0 && width > owner_->FrameWidth() - 30)
        width = owner_->FrameWidth() - 30;
    SetWidth(width);
}

void kelListText::Select() {
    selected_ = true;
    SetBackColor(166, 202, 240);
    // A row selected in a hidden box must not appear by itself.
    if (!owner_ || owner_->IsVisible())
        Show();
}

void kelListText::Deselect() {
    selected_ = false;
    SetBackColor(255, 255, 255);
}

int kelListText::HandleEvent(kelEvent* event) {
    bool hit = HitTestEvent(event);
    // A pressed row also takes a release that happens off it; otherwise pressed_ would stay set
    // and block the next left press.
    if ((!hit && !pressed_) || event->claimed)
        return 0;
    if (event->type == EVT_MOUSE_DOWN && hit) {
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            event->claimed = 1;
        } else if ((event->modifiers & MOD_LEFT_BUTTON) && !pressed_) {
            pressed_ = true;
            event->claimed = 1;
            if (!selected_ && owner_)
                owner_->SelectIndex(index_);
        }
    } else if (event->type == EVT_MOUSE_UP && (event->modifiers & MOD_LEFT_BUTTON) && pressed_) {
        pressed_ = false;
        event->claimed = 1;
    }
    return event->claimed;
}

// ---- kelListBox -----------------------------------------------------------------

kelListBox::kelListBox() = default;

kelListBox::~kelListBox() {
    DeletePart(&frame_);
    DeletePart(&scroll_);
    Logic::DeleteRows(*this);
}

void kelListBox::Init() {
    kelFeature::Init();
    if (!frame_ && NewPart(&frame_)) {
        frame_->SetPlane(plane_);
        frame_->SetPriority(kFramePriority);
        frame_->Init();
    }
    if (!scroll_ && NewPart(&scroll_, this)) {
        scroll_->SetPlane(plane_);
        scroll_->Init();
        scroll_->SetPriority(priority_ + 1);
    }
    if (!rows_)
        rows_ = new kelList;
    // A repeated Init keeps the parts it finds but still sets this back to 0.
    top_ = 0;
}

int kelListBox::FrameWidth() const { return frame_ ? frame_->GetWidth() : 0; }

int kelListBox::GetFrameView() const { return frame_ ? frame_->GetView() : 0; }

void kelListBox::PlaceScrollBar() {
    if (!frame_ || !scroll_)
        return;
    scroll_->SetPosition(frame_->GetX() + frame_->GetWidth() - 18, frame_->GetY() + 2);
}

void kelListBox::SetFrameView(int view) {
    if (!initialised_)
        Init();
    if (!frame_)
        return;
    frame_->SetView(view);
    int h = frame_->GetHeight();
    // Rows start 5 below the frame's top, so a remainder of 7 or less leaves too little room for
    // the last one: height 100 gives 6 (remainder 10), 95 gives 5 (remainder 5), and 5 gives -1,
    // which is raised to 0.
    visible_ = h / kRowPitch - (h % kRowPitch <= 7 ? 1 : 0);
    if (visible_ < 0)
        visible_ = 0;
    PlaceScrollBar();
    if (scroll_)
        scroll_->SetSize(16, h - 6);
}

// Moves the frame and the bar only; a row takes its new place when PlaceRow next runs for it.
void kelListBox::SetFramePosition(int x, int y) {
    if (!initialised_)
        Init();
    if (frame_)
        frame_->SetPosition(x, y);
    PlaceScrollBar();
}

void kelListBox::PlaceRow(kelListText* row, int slot) {
    int fx = frame_ ? frame_->GetX() : 0, fy = frame_ ? frame_->GetY() : 0;
    row->SetPosition(fx + 7, fy + 5 + kRowPitch * slot);
}

int kelListBox::AddItem(kelListText* row) {
    int index = Logic::Add(*this, row);
    if (index >= 0)
        row->SetFont(font_);
    return index;
}

void kelListBox::RemoveText(const char* text, bool ignoreCase) {
    Logic::RemoveAt(*this, Logic::PositionOfText(*this, text, ignoreCase));
}

void kelListBox::OnSelect(int) {}

void kelListBox::RowDeleted(kelListText* row) { Logic::Forget(*this, row); }

void kelListBox::Show() {
    kelFeature::Show();
    if (frame_)
        frame_->Show();
    if (scroll_)
        scroll_->Show();
    Logic::ShowRows(*this);
}

void kelListBox::Hide() {
    kelFeature::Hide();
    if (frame_)
        frame_->Hide();
    if (scroll_)
        scroll_->Hide();
    Logic::HideRows(*this);
}

// The box claims nothing itself, since rows take presses in their own HandleEvent.
int kelListBox::HandleEvent(kelEvent* event) { return hidden_ ? 0 : event->claimed; }
