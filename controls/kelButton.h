#pragma once
#include <cstdint>

#include "scene/SceneRect.h"
#include "scene/kelFeature.h"
#include "scene/kelScript.h"

class kelText;

// Button states: the cel shown and the label font follow them.
enum : int {
    BUTTON_NORMAL = 0,
    BUTTON_PRESSED = 1,
    BUTTON_DISABLED = 2,
    BUTTON_HIGHLIGHT = 3,
};

// A prop with one cel per state, an optional label, hotkeys and an optional
// auto-repeat while held. Subclasses put their action in Click: it runs on
// the release over the button, on a hotkey and on each repeat step, and it
// must leave the button alive (a dialog closes itself with Dispose).
class kelButton : public kelProp {
public:
    kelButton();
    ~kelButton() override;

    int HandleEvent(kelEvent* event) override;
    void SetPriority(int priority) override;
    void Hide() override;
    void Show() override;
    void SetPosition(int x, int y) override;

    // A width or height of 0 keeps the feature's own; only a labelled
    // button takes the sizes.
    virtual void InitButton(int width, int height);
    virtual void Click() {}
    virtual void RightClick() {}
    virtual void SetLabel(const char* text);
    // -1 for highlight or disabled means the normal font.
    virtual void SetLabelFonts(int normal, int highlight, int disabled);
    virtual void SetView(int view);
    virtual void ApplyState();

    void InitLabeled(int font, const char* text, int view, int x, int y, int priority);
    void SetStateCels(int normal, int pressed, int disabled, int highlight);
    void SetButtonState(int state);
    int GetButtonState() const { return state_; }
    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled_; }
    // Enabled or disabled as the menu bar's item of that command is (when
    // the bar has the item): a button that stands for a command looks grayed
    // while the command is.
    void FollowMenuCommand(uint32_t command);
    bool IsPressed() const { return pressed_; }
    void SetHotkey(int c);
    void SetAltHotkey(int c);
    void SetRightHotkey(int c) { rightHotkey_ = static_cast<uint8_t>(c); }
    int GetHotkey() const { return hotkey_; }
    // Ticks before the first repeated click and between the next ones; a
    // delay of -1 turns auto-repeat off.
    void SetRepeat(int delay, int interval);
    int GetRepeatDelay() const { return repeatDelay_; }
    int GetRepeatInterval() const { return repeatInterval_; }
    void SetLabelAlignment(int flags);
    void SetAlpha(int level);
    kelText* GetLabel() const { return label_; }
    const char* GetLabelText() const;
    // The label's area relative to the button's position.
    scene::Rect GetLabelBox() const { return labelBox_; }

protected:
    // The label box from the current cel, and the label laid out in it.
    void LayOutLabel();
    void CreateLabel(const char* text);
    // Gives up the plane's mouse capture when this button holds it.
    void ReleaseCapture();
    void Press(bool right, kelEvent* event);
    void HotkeyPress(bool right);

    kelText* label_ = nullptr;
    bool pressed_ = false;
    bool enabled_ = true;
    uint8_t hotkey_ = 0, altHotkey_ = 0, rightHotkey_ = 0;
    int labelAlignment_ = 48;
    int stateCels_[4] = {0, 1, 2, 3};
    int state_ = BUTTON_NORMAL;
    int repeatDelay_ = -1;
    int repeatInterval_ = 0;
    int normalFont_ = 2, highlightFont_ = 2, disabledFont_ = 2;
    scene::Rect labelBox_;
};

// The auto-repeat of a held button: waits the delay, then clicks every
// interval while the button is enabled and visible.
class kelButtonRepeatScript : public kelScript {
public:
    explicit kelButtonRepeatScript(bool right) : kelScript(nullptr), right_(right) {}
    void SetState(int state) override;

private:
    bool right_;
};

// Lower-case of an 8-bit key (only A to Z change).
inline uint8_t LowerKey(int c) {
    uint8_t k = static_cast<uint8_t>(c);
    return k >= 'A' && k <= 'Z' ? static_cast<uint8_t>(k - 'A' + 'a') : k;
}
