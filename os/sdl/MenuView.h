#pragma once
// The menu bar drawn by us above the play area: bar items and drop-down
// popups with mnemonics, accelerator texts, separators, grayed and checked
// items, column breaks and nested popups; opened by the mouse, by Alt or
// F10 and by Alt+mnemonic, walked with the arrows, Enter and Escape. A
// chosen item posts WM_COMMAND. It reads the menu tree of os/ on every use,
// so the program may change the bar at any time.
#include <cstdint>
#include <string>
#include <vector>

#include "os/Os.h"
#include "os/MenuTree.h"
#include "os/sdl/Canvas.h"

namespace os::sdl {

class MenuView {
public:
    explicit MenuView(Font* font) : font_(font) {}

    // Bar height in pixels; 0 when there is no font to draw with.
    int BarHeight() const;
    // The picture the bar and its popups are drawn into (bar at the top).
    void SetArea(int width, int height);

    bool Active() const { return mode_ != Mode::Closed; }
    bool IsOpen() const { return mode_ == Mode::Open; }
    void Close();

    // Pointer input in the picture's coordinates; true when the menu took it.
    bool MouseMove(int x, int y);
    bool MouseDown(int x, int y);
    bool MouseUp(int x, int y);
    bool HitsBar(int x, int y) const;

    // Alt tapped on its own, or F10: the bar takes the keyboard.
    void FocusBar();
    // Alt+letter: opens the bar item with that mnemonic; false when none has it.
    bool OpenByMnemonic(int ch);
    // A key (virtual-key code) while the menu is active.
    void Key(int vk);

    // The tree behind the bar changed.
    void Changed();
    void Draw(Canvas* canvas);
    // True once after anything visible changed.
    bool TakeRedraw();
    bool RedrawPending() const { return redraw_; }

    // For tests: the open popups (0 when closed) and the highlighted item of
    // the deepest one; the bar item in use.
    int OpenLevels() const { return static_cast<int>(levels_.size()); }
    int HotItem() const { return levels_.empty() ? -1 : levels_.back().hot; }
    int BarItem() const { return barHot_; }
    // Centre of an item of an open popup, of a bar item.
    bool ItemCentre(int level, int item, int* x, int* y) const;
    bool BarItemCentre(int item, int* x, int* y) const;

private:
    enum class Mode { Closed, BarFocus, Open };
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    };
    struct Level {
        Menu menu = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        std::vector<Rect> items;         // in picture coordinates
        std::vector<int> accelRight;     // right edge of the accelerator text, per item
        std::vector<int> columnLines;    // x of the lines between columns (MF_MENUBARBREAK)
        int hot = -1;
        bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    };

    bool Usable() const;
    bool Validate();
    void LayoutBar();
    Level LayoutPopup(Menu menu) const;
    void OpenBar(int index, bool highlightFirst);
    void OpenSub(int level, int item, bool highlightFirst);
    void Activate(int level, int item);
    void MoveHot(int step);
    int FirstSelectable(Menu menu) const;
    void HitPopup(int x, int y, int* level, int* item) const;
    int HitBarItem(int x, int y) const;
    void DrawPopup(Canvas* canvas, const Level& level);
    void DrawLabel(Canvas* canvas, int x, int baseline, const std::string& text, uint32_t color,
                   bool underline);

    Font* font_;
    int width_ = 640, height_ = 480;
    Mode mode_ = Mode::Closed;
    Menu bar_ = nullptr;
    std::vector<Rect> barItems_;
    int barHot_ = -1;
    std::vector<Level> levels_;
    bool redraw_ = true;
};

// A label split for drawing: "&Fill Screen\tAlt+Enter" gives "Fill Screen",
// mnemonic 'f' at byte 0 and the accelerator "Alt+Enter"; "&&" is a plain '&'.
struct MenuLabel {
    std::string text;
    int mnemonicAt = -1;
    int mnemonic = 0;   // lower case
    std::string accelerator;
};
MenuLabel ParseMenuLabel(const std::string& raw);

}  // namespace os::sdl
