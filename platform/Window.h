#pragma once
// The main window: its geometry, cursors, full screen, and the window
// procedure through which every input reaches the game.
#include <cstdint>

#include "os/Win.h"
#include "platform/Frame.h"
#include "platform/GameHost.h"

// Handles of the window procedure's sender arguments.
constexpr WPARAM kMainWindowHandle = 1;
constexpr WPARAM kDesktopWindowHandle = 2;
// Shown when the document opener found no program to show a page with.
constexpr const char* kNoBrowserText =
    "No web browser could be started to show this page. Install one (or set the BROWSER variable) and try again.";

class Window : public VWindow {
public:
    static constexpr int kCursorSlots = 7;

    Window();
    ~Window() override;

    void Create() override;
    void Show() override;
    void Hide() override;
    void ClearPlayArea() override;
    void Blit(const Rect& r) override;
    void BlitRects(const Rect* rects, int count) override;

    // A cursor id (os::CursorId); 0 (the arrow) is the default. Shown at
    // once, the wait cursor instead while the application is busy.
    void SetCursor(int cursor);
    // Shows the wait cursor or the current one again.
    void RefreshCursor();
    int CurrentCursor() const { return cursor_; }
    // Slots 0-6: cursors 108, 111, 112, 110, 109, the arrow, 127.
    int CursorSlot(int index) const;
    void SetCaption(const char* text);
    void UpdatePlacement();
    void ClearBorders() {}
    void FaceMakerOpened() {}
    void FaceMakerClosed() {}

    void EnterFullScreen();
    void LeaveFullScreen();
    void ToggleFullScreen();
    bool IsFullScreen() const { return fullScreen_; }

    LRESULT Procedure(uint32_t message, WPARAM wParam, LPARAM lParam);

private:
    void MouseEvent(int type, int buttonBit, LPARAM lParam);
    void KeyEvent(uint32_t message, WPARAM wParam);
    void JoystickMove(int joystick, LPARAM lParam);
    void JoystickButtons(int joystick, bool down, WPARAM wParam);
    void Deliver(const PlatformEvent& e);
    void CheckFullScreenItem();

    bool created_ = false;
    int waitCursor_;
    int cursor_;
    int slots_[kCursorSlots];
    bool fullScreen_ = false;
    bool inMouseMove_ = false;
    struct JoyState {
        uint32_t x = 0x8000, y = 0x8000, buttons = 0;
    };
    JoyState joyNow_[2], joyBefore_[2];
};

// The window that the window procedure serves; null before WM_CREATE.
Window* MainWindow();
// The window the program draws into: the application's, else the main one.
Window* CurrentWindow();
LRESULT MainWindowProc(uint32_t message, WPARAM wParam, LPARAM lParam);

// Puts a menu into the menu bar (destroying the one that was there) and
// adjusts its items for the home room, saving and network play.
void SetRoomMenu(int number);
// The number of the menu SetRoomMenu put up last (0 before any).
int LoadedMenuNumber();
// Opens the help file at a topic (full screen is left first).
void ShowHelpTopic(int topic);
