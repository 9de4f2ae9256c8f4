/*
 * Runs a clickable button: a picture whose cel shows its state, plus an optional text label that
 * it creates, lays out and deletes itself. HandleEvent turns mouse and key events into state
 * changes, and these go through SetButtonState to ApplyState, which picks the cel and the label's
 * font together. A press captures the plane's mouse and may attach a repeat script, which calls
 * Click or RightClick while the button stays held. Disable and Hide undo all of that: the press,
 * the capture and the script.
 */
#include "controls/kelButton.h"

#include "controls/Owned.h"
#include "os/Os.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelPlane.h"
#include "scene/kelText.h"

namespace {
constexpr int kHotkeyPauseMs = 100;
}

kelButton::kelButton() { ApplyState(); }

// The plane may have deleted the label first; label_ is then already null, and this deletes
// nothing.
kelButton::~kelButton() { DeletePart(&label_); }

// ---- set-up ---------------------------------------------------------------------

void kelButton::CreateLabel(const char* text) {
    NewPart(&label_);
    if (!label_)
        return;
    if (plane_)
        label_->SetPlane(plane_);
    label_->SetFont(normalFont_);
    label_->SetText(text);
    // The label stays one priority step above its button; SetPriority and InitButton keep the same
    // distance.
    label_->SetPriority(priority_ + 1);
    label_->SetAlignment(labelAlignment_);
    if (plane_)
        label_->Init();
    // Before the button is initialised its picture isn't loaded yet;
    // InitButton lays the label out then.
    if (initialised_)
        LayOutLabel();
    if (!hidden_)
        label_->Show();
}

void kelButton::LayOutLabel() {
    if (!label_)
        return;
    // The box is relative to the button's own position. SetPosition reuses it to move the label
    // without measuring the picture again.
    labelBox_ = GetOpaqueRect();
    // Both edges count as part of the box, hence the 1: left 4 and right 83 give a width of 80.
    label_->SetWidth(labelBox_.right - labelBox_.left + 1);
    label_->SetHeight(labelBox_.bottom - labelBox_.top + 1);
    label_->SetPosition(GetX() + labelBox_.left, GetY() + labelBox_.top);
}

// A width or height of 0 keeps the button's present size. Without a label the sizes passed in are
// not applied.
void kelButton::InitButton(int width, int height) {
    kelProp::Init();
    if (!label_)
        return;
    if (width == 0)
        width = GetWidth();
    if (height == 0)
        height = GetHeight();
    SetWidth(width);
    SetHeight(height);
    label_->SetPriority(priority_ + 1);
    // A label made before the button had a plane joins it here, ahead of its own Init.
    if (plane_ && label_->GetPlane() != plane_)
        label_->SetPlane(plane_);
    LayOutLabel();
    label_->Init();
}

void kelButton::InitLabeled(int font, const char* text, int view, int x, int y, int priority) {
    // Fonts come before the label, because CreateLabel gives the new text normalFont_. The two -1
    // values make every state use this one font.
    SetLabelFonts(font, -1, -1);
    SetLabel(text);
    SetView(view);
    InitButton(0, 0);
    kelView::InitAt(view, x, y, priority);
}

void kelButton::SetLabel(const char* text) {
    if (!label_)
        CreateLabel(text);
    else
        label_->SetText(text);
}

const char* kelButton::GetLabelText() const { return label_ ? label_->GetText() : ""; }

void kelButton::SetLabelFonts(int normal, int highlight, int disabled) {
    normalFont_ = normal;
    // -1 falls back to the normal font: (5, -1, 7) gives 5 for normal, 5 for highlight and 7 for
    // disabled.
    highlightFont_ = highlight == -1 ? normal : highlight;
    disabledFont_ = disabled == -1 ? normal : disabled;
    if (label_)
        label_->SetFont(normalFont_);
}

void kelButton::SetView(int view) {
    kelView::SetView(view);
    // Another view can have another opaque area, so the label is fitted again.
    if (label_ && initialised_)
        LayOutLabel();
}

void kelButton::SetLabelAlignment(int flags) {
    labelAlignment_ = flags;
    if (label_)
        label_->SetAlignment(flags);
}

void kelButton::SetAlpha(int level) {
    kelView::SetAlpha(level);
    if (label_)
        label_->SetAlpha(level);
}

// Keys are stored in lower case and HandleEvent lowers the typed key too, so case doesn't matter.
void kelButton::SetHotkey(int c) { hotkey_ = LowerKey(c); }
void kelButton::SetAltHotkey(int c) { altHotkey_ = LowerKey(c); }

void kelButton::SetRepeat(int delay, int interval) {
    // A delay of -1 means no auto-repeat; Press then attaches no script.
    repeatDelay_ = delay;
    repeatInterval_ = interval;
}

// ---- state ----------------------------------------------------------------------

void kelButton::SetStateCels(int normal, int pressed, int disabled, int highlight) {
    // The order matters: ApplyState uses the state's number as the index.
    stateCels_[0] = normal;
    stateCels_[1] = pressed;
    stateCels_[2] = disabled;
    stateCels_[3] = highlight;
    ApplyState();
}

void kelButton::ApplyState() {
    SetCel(stateCels_[state_]);
    if (!label_)
        return;
    if (state_ == BUTTON_NORMAL)
        label_->SetFont(normalFont_);
    else if (state_ == BUTTON_DISABLED)
        label_->SetFont(disabledFont_);
    else
        label_->SetFont(highlightFont_);
}

void kelButton::SetButtonState(int state) {
    if (state < BUTTON_NORMAL || state > BUTTON_HIGHLIGHT || state == state_)
        return;
    state_ = state;
    ApplyState();
}

void kelButton::ReleaseCapture() {
    // Capture held by another feature is left alone.
    if (plane_ && plane_->GetCaptureFeature() == this)
        plane_->SetCaptureFeature(nullptr);
}

void kelButton::Enable() {
    if (enabled_)
        return;
    enabled_ = true;
    pressed_ = false;
    // The pointer may already rest on the button, so the highlight is chosen now instead of at the
    // next mouse move.
    bool over = plane_ && HitTest(plane_->GetMouseX(), plane_->GetMouseY());
    SetButtonState(over ? BUTTON_HIGHLIGHT : BUTTON_NORMAL);
}

void kelButton::FollowMenuCommand(uint32_t command) {
    os::Menu bar = os::GetMenu();
    int state = bar ? os::GetMenuState(bar, command, MF_BYCOMMAND) : -1;
    // With no menu bar, or a negative state for the command, the button stays as it is.
    if (state < 0)
        return;
    if (state & MF_GRAYED)
        Disable();
    else
        Enable();
}

void kelButton::Disable() {
    if (!enabled_)
        return;
    enabled_ = false;
    pressed_ = false;
    // A held button that goes away must not keep the mouse captured.
    ReleaseCapture();
    SetScript(nullptr);
    SetButtonState(BUTTON_DISABLED);
}

// ---- the feature ----------------------------------------------------------------

void kelButton::SetPriority(int priority) {
    kelProp::SetPriority(priority);
    if (label_)
        label_->SetPriority(priority + 1);
}

void kelButton::SetPosition(int x, int y) {
    kelView::SetPosition(x, y);
    if (label_)
        label_->SetPosition(x + labelBox_.left, y + labelBox_.top);
}

void kelButton::Show() {
    kelView::Show();
    if (label_)
        label_->Show();
}

void kelButton::Hide() {
    // A hidden button ignores events and would miss the release, so the press ends here.
    pressed_ = false;
    ReleaseCapture();
    SetScript(nullptr);
    kelView::Hide();
    if (label_)
        label_->Hide();
}

// ---- input ----------------------------------------------------------------------

void kelButton::Press(bool right, kelEvent* event) {
    pressed_ = true;
    if (plane_)
        plane_->SetCaptureFeature(this);
    SetButtonState(BUTTON_PRESSED);
    event->claimed = 1;
    if (repeatDelay_ != -1)
        SetScript(new kelButtonRepeatScript(right));
}

void kelButton::HotkeyPress(bool right) {
    if (plane_)
        plane_->SetCaptureFeature(nullptr);
    pressed_ = false;
    SetButtonState(BUTTON_PRESSED);
    // The pressed picture stays on screen for a moment before the action.
    scene::Present();
    os::SleepMs(kHotkeyPauseMs);
    SetButtonState(BUTTON_NORMAL);
    // The action comes last: the state is settled by then, and the button isn't touched after it.
    if (right)
        RightClick();
    else
        Click();
}

int kelButton::HandleEvent(kelEvent* event) {
    if (!enabled_ || hidden_)
        return 0;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if ((HitTestEvent(event) || pressed_) && !event->claimed) {
            // Testing pressed_ each time lets one event start only one press; with both modifier
            // bits set, the right one wins.
            if ((event->modifiers & MOD_RIGHT_BUTTON) && !pressed_)
                Press(true, event);
            if ((event->modifiers & MOD_LEFT_BUTTON) && !pressed_)
                Press(false, event);
        }
        break;
    case EVT_MOUSE_UP:
        if ((HitTestEvent(event) || pressed_) && !event->claimed) {
            SetScript(nullptr);
            for (int bit : {MOD_LEFT_BUTTON, MOD_RIGHT_BUTTON}) {
                if (!(event->modifiers & bit) || !pressed_)
                    continue;
                if (plane_)
                    plane_->SetCaptureFeature(nullptr);
                if (HitTestEvent(event)) {
                    // Set ahead of the click, so that a state the click itself chooses, such as
                    // disabled, stands.
                    SetButtonState(BUTTON_HIGHLIGHT);
                    if (bit == MOD_LEFT_BUTTON)
                        Click();
                    else
                        RightClick();
                } else {
                    // Letting go off the button cancels the press without a click.
                    SetButtonState(BUTTON_NORMAL);
                }
                pressed_ = false;
                event->claimed = 1;
            }
        }
        break;
    case EVT_MOUSE_MOVE:
        if (!pressed_) {
            if (!HitTestEvent(event)) {
                SetButtonState(BUTTON_NORMAL);
            } else if (!event->claimed) {
                SetButtonState(BUTTON_HIGHLIGHT);
                event->claimed = 1;
            } else {
                // Another feature has claimed this move, so the button drops its highlight even
                // under the pointer.
                SetButtonState(BUTTON_NORMAL);
            }
        } else {
            event->claimed = 1;
            if (HitTestEvent(event)) {
                SetButtonState(BUTTON_PRESSED);
            } else {
                SetButtonState(BUTTON_NORMAL);
                // Leaving the button ends the repeat. Coming back shows it pressed again but
                // doesn't restart the repeat.
                SetScript(nullptr);
            }
        }
        break;
    case EVT_CHAR:
        if (!event->claimed) {
            uint8_t key = LowerKey(event->key);
            // Key 0 never matches, so a hotkey of 0 stands for none.
            if (key != 0 && (key == hotkey_ || key == altHotkey_)) {
                event->claimed = 1;
                HotkeyPress(false);
            } else if (key != 0 && key == rightHotkey_) {
                event->claimed = 1;
                HotkeyPress(true);
            }
        }
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- auto-repeat ----------------------------------------------------------------

void kelButtonRepeatScript::SetState(int state) {
    kelScript::SetState(state);
    auto* button = static_cast<kelButton*>(GetClient());
    if (!button)
        return;
    if (state == 0) {
        SetTimer(button->GetRepeatDelay());
    } else if (state == 1) {
        SetTimer(button->GetRepeatInterval());
        // Only the number is set back, without running the state 0 branch, so the next expiry
        // comes here again after the interval and not the delay. Delay 30 and interval 5 click at
        // 30, 35, 40.
        SetStateNumber(0);
        // The click may stop the repeat, which deletes this script: nothing
        // of it is touched after the click.
        if (button->IsEnabled() && button->IsVisible()) {
            if (right_)
                button->RightClick();
            else
                button->Click();
        }
    }
}
