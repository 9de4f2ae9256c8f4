/*
 * Runs the main window between the operating system and the game host. Messages enter at
 * MainWindowProc, which passes them to Procedure once there is a host with a room; mouse, key and
 * joystick messages become PlatformEvents and go out through Deliver. Pictures go the other way,
 * from buffer_ through Blit or BlitRects to the play area. Both directions use offsetX_ and
 * offsetY_, so UpdatePlacement follows size, move and full-screen changes. Create must succeed
 * before showing or blitting does anything. The functions at the end look after the menu bar and
 * help.
 */
#include "platform/Window.h"

#include <cstdlib>
#include <initializer_list>
#include <cstring>

#include "os/Os.h"
#include "platform/AppServices.h"
#include "platform/Blend.h"
#include "platform/Debug.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Object.h"
#include "platform/RunServices.h"
#include "platform/System.h"
#include "platform/Util.h"

namespace {
Window* g_window = nullptr;
// Set just while os::CreateMainWindow runs, so that a WM_CREATE arriving inside that call finds
// the window to put in g_window.
Window* g_creating = nullptr;

constexpr uint32_t kFillScreenItem = 40206;
constexpr int kClosingRoom = 9004;
constexpr int kNetworkRoom = 9008;

VIniFile* Settings() { return AppSettings(); }

int KeyModifiers() {
    return (os::KeyIsDown(VK_SHIFT) ? 1 : 0) | (os::KeyIsDown(VK_CONTROL) ? 2 : 0) |
           (os::KeyIsDown(VK_MENU) ? 4 : 0);
}
}  // namespace

Window* MainWindow() { return g_window; }

Window* CurrentWindow() {
    Window* window = AppWindow();
    return window ? window : MainWindow();
}

Window::Window() : waitCursor_(os::CURSOR_WAIT), cursor_(os::CURSOR_ARROW) {
    static const int kSlots[kCursorSlots] = {os::CURSOR_108, os::CURSOR_111, os::CURSOR_112, os::CURSOR_110,
                                             os::CURSOR_109, os::CURSOR_ARROW, os::CURSOR_127};
    std::memcpy(slots_, kSlots, sizeof slots_);
}

Window::~Window() {
    os::ForgetBackBuffer(buffer_.GetRow0());
    os::ReleaseJoystick(0);
    os::ReleaseJoystick(1);
    // Cleared before DestroyMainWindow, so messages sent during the destruction take the default
    // path in MainWindowProc instead of reaching a half-destroyed object.
    if (g_window == this)
        g_window = nullptr;
    // Unlike LeaveFullScreen, this leaves the stored UseDirectDraw setting alone, so ending the
    // program in full screen keeps the 1 written on entry.
    if (fullScreen_) {
        os::LeaveFullScreen();
        fullScreen_ = false;
        UseDirectDraw = false;
    }
    if (created_)
        os::DestroyMainWindow();
    created_ = false;
    ClearDirtyRects();
}

int Window::CursorSlot(int index) const {
    return index >= 0 && index < kCursorSlots ? slots_[index] : os::CURSOR_ARROW;
}

void Window::Create() {
    VWindow::Create();
    char gamma[6], fullScreen[6];
    if (VIniFile* s = Settings()) {
        s->GetString("Gamma", "1.1", gamma, sizeof gamma);
        s->GetString("FullScreen", "Yes", fullScreen, sizeof fullScreen);
        double g = std::strtod(gamma, nullptr);
        if (g > 0)
            ProcessGamma = g;
    }
    os::ForgetBackBuffer(buffer_.GetRow0());   // before it is replaced
    SetSize(640, 480);
    os::SetBackBuffer(buffer_.GetRow0(), buffer_.GetRowStep(), buffer_.GetWidth(), buffer_.GetHeight());

    os::SetWindowProc(MainWindowProc);
    g_creating = this;
    bool ok = os::CreateMainWindow(kProductTitleMark, playWidth_, playHeight_);
    g_creating = nullptr;
    if (!ok) {
        DebugPrintf("Window: the main window can't be created.\n");
        return;
    }
    g_window = this;
    created_ = true;
    Show();
    ClearPlayArea();
    ClearBorders();
    if (UseDirectDraw)
        EnterFullScreen();
    os::CaptureJoystick(0, 16, 512);
    os::CaptureJoystick(1, 16, 512);
}

void Window::UpdatePlacement() {
    os::ClientInfo c = os::Client();
    client_ = Rect{0, 0, c.width, c.height};
    PlacePlayArea(c.width, c.height);
    VGameHost* host = CurrentGameHost();
    if (shown_ && host && host->HasRoom())
        RedrawAll();
}

void Window::Show() {
    if (!created_)
        return;
    VIniFile* s = Settings();
    // Maximised is the default, with no settings file as well. A desktop 640 wide or less
    // overrides a stored 0.
    int maximise = s ? s->GetInt("MaximizeWindow", 1) : 1;
    os::ShowMainWindow(maximise != 0 || os::Desktop().width <= 640);
    // Set after ShowMainWindow: on a first showing, a WM_SIZE sent from inside that call finds it
    // false and doesn't overwrite MaximizeWindow.
    shown_ = true;
    UpdatePlacement();
}

void Window::Hide() {
    if (created_)
        os::HideMainWindow();
    shown_ = false;
}

void Window::ClearPlayArea() {
    if (!created_)
        return;
    auto* black = static_cast<uint8_t*>(CountedAlloc(static_cast<size_t>(playWidth_) * playHeight_ * 4, true));
    if (!black)
        return;
    os::Blit(black, playWidth_ * 4, playWidth_, playHeight_, offsetX_, offsetY_, 0, 0, playWidth_, playHeight_);
    CountedFree(black);
}

// r is in buffer coordinates, and its screen position is r moved by the offsets: with offsets 80
// and 60, a corner at 10, 20 lands at 90, 80. Source and destination go through ClipBlitRects as a
// pair, against the buffer and the play area, and a false result draws nothing.
void Window::Blit(const Rect& r) {
    if (!created_ || !buffer_.GetMemory())
        return;
    Rect dest = r, src = r;
    dest.Offset(offsetX_, offsetY_);
    if (!ClipBlitRects(&dest, playArea_, &src, Rect{0, 0, buffer_.GetWidth(), buffer_.GetHeight()}))
        return;
    bool ok;
    if (ScreenBitsPerPixel == 8 || IsWin32s) {
        // Palette indices through the inverse table, shown in the palette's
        // colours.
        const int w = src.Width(), h = src.Height();
        auto* image = static_cast<uint8_t*>(CountedAlloc(static_cast<size_t>(w) * h * 4));
        if (!image)
            return;
        for (int y = 0; y < h; ++y) {
            const uint8_t* from = buffer_.GetRow(src.top + y) + src.left * 4;
            uint8_t* to = image + static_cast<size_t>(y) * w * 4;
            for (int x = 0; x < w; ++x, from += 4, to += 4) {
                const uint8_t* c = BlitHeaderColours[InverseColourLookup(from[2], from[1], from[0])];
                to[0] = c[0];
                to[1] = c[1];
                to[2] = c[2];
                to[3] = 0;
            }
        }
        // image holds just the clipped part, so it is read from 0, 0, where the direct path below
        // starts at src.left and src.top.
        ok = os::Blit(image, w * 4, w, h, dest.left, dest.top, 0, 0, w, h);
        CountedFree(image);
    } else {
        ok = os::Blit(buffer_.GetRow0(), buffer_.GetRowStep(), buffer_.GetWidth(), buffer_.GetHeight(), dest.left,
                      dest.top, src.left, src.top, src.Width(), src.Height());
    }
    if (!ok)
        DebugPrintf("Error returned by SetDIBitsToDevice.\n");
}

void Window::BlitRects(const Rect* rects, int count) {
    if (ScreenBitsPerPixel == 8 || IsWin32s || count == 1) {
        for (int i = 0; i < count; ++i)
            Blit(rects[i]);
        return;
    }
    if (!created_ || !buffer_.GetMemory())
        return;
    os::BlitRect clipped[kMaxDirty + 1];
    int n = 0;
    // n counts the pieces kept, not the rectangles looked at, since those clipped away take no
    // entry. The last entry written is kMaxDirty, and the loop then ends before going past the
    // array.
    for (int i = 0; i < count && n <= kMaxDirty; ++i) {
        Rect dest = rects[i], src = rects[i];
        dest.Offset(offsetX_, offsetY_);
        if (ClipBlitRects(&dest, playArea_, &src, Rect{0, 0, buffer_.GetWidth(), buffer_.GetHeight()}))
            clipped[n++] = os::BlitRect{dest.left, dest.top, src.left, src.top, src.Width(), src.Height()};
    }
    if (n > 0 && !os::Blit(buffer_.GetRow0(), buffer_.GetRowStep(), buffer_.GetWidth(), buffer_.GetHeight(),
                           clipped, n))
        DebugPrintf("Error returned by SetDIBitsToDevice.\n");
}

void Window::SetCursor(int cursor) {
    cursor_ = cursor;
    RefreshCursor();
}

// Being busy changes just what is shown: cursor_ keeps the chosen cursor, and the next refresh
// after the work, such as on WM_SETCURSOR, brings it back.
void Window::RefreshCursor() {
    os::SetCursor(AppIsBusy() ? waitCursor_ : cursor_);
}

void Window::SetCaption(const char* text) { os::SetWindowTitle(text ? text : ""); }

void Window::CheckFullScreenItem() {
    if (os::Menu bar = os::GetMenu())
        os::CheckMenuItem(bar, kFillScreenItem, MF_BYCOMMAND | (fullScreen_ ? MF_CHECKED : MF_UNCHECKED));
    os::DrawMenuBar();
}

// Keeps fullScreen_, UseDirectDraw and the stored setting in step with what os::EnterFullScreen
// achieved, so a refusal also stores 0. When already in full screen it just sets the menu tick
// again.
void Window::EnterFullScreen() {
    if (!fullScreen_) {
        VIniFile* s = Settings();
        if (os::EnterFullScreen()) {
            if (s)
                s->SetInt("UseDirectDraw", 1);
            UseDirectDraw = true;
            fullScreen_ = true;
            UpdatePlacement();
        } else {
            if (s)
                s->SetInt("UseDirectDraw", 0);
            UseDirectDraw = false;
        }
    }
    CheckFullScreenItem();
}

void Window::LeaveFullScreen() {
    if (fullScreen_) {
        if (VIniFile* s = Settings())
            s->SetInt("UseDirectDraw", 0);
        os::LeaveFullScreen();
        UseDirectDraw = false;
        fullScreen_ = false;
        UpdatePlacement();
    }
    CheckFullScreenItem();
}

void Window::ToggleFullScreen() {
    if (fullScreen_)
        LeaveFullScreen();
    else
        EnterFullScreen();
}

void Window::Deliver(const PlatformEvent& e) {
    if (VGameHost* host = CurrentGameHost())
        host->DeliverEvent(e);
}

// Types 1, 2 and 3 are press, release and move. The position is relative to the play area, so it
// can be negative or lie beyond the far edge.
void Window::MouseEvent(int type, int buttonBit, LPARAM lParam) {
    PlatformEvent e;
    e.type = type;
    // The int16_t cast keeps the sign: 0xFFFB becomes -5, not 65531, as for a point left of the
    // client area.
    e.x = static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lParam))) - offsetX_;
    e.y = static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lParam))) - offsetY_;
    e.modifiers = buttonBit | KeyModifiers();
    Deliver(e);
}

void Window::KeyEvent(uint32_t message, WPARAM wParam) {
    PlatformEvent e;
    e.key = static_cast<int>(wParam & 0xFF);
    // Control with a letter arrives in WM_CHAR as 1 to 26, Ctrl+C as 3, hence the Control bit.
    // Only the code is tested, so Enter, 13, carries the bit too.
    e.modifiers = wParam <= 26 ? 2 : 0;
    if (message == WM_CHAR) {
        e.type = 4;
    } else if (message == WM_KEYUP) {
        e.type = 22;
    } else {
        // Arrow and paging keys produce no WM_CHAR, so a type 4 event is made for them ahead of
        // the type 21 one. The left arrow, 37, has the code of the percent sign, and navigation
        // tells the two apart. Space, 32, is left out because its own WM_CHAR follows.
        if (wParam >= 28 && wParam <= 40 && wParam != 32) {
            PlatformEvent nav = e;
            nav.type = 4;
            nav.navigation = true;
            Deliver(nav);
        }
        e.type = 21;
    }
    Deliver(e);
}

// Turns positions into presses and releases by comparing with the previous report. The low quarter
// of an axis, below 0x4000, and the high quarter, above 0xC000, count as pressed. A jump of y from
// 0x2000 to 0xE000 sends 5 for north up, then 8 for south down, then 23 for the movement.
void Window::JoystickMove(int joystick, LPARAM lParam) {
    JoyState& now = joyNow_[joystick];
    JoyState& before = joyBefore_[joystick];
    now.x = LOWORD(static_cast<uintptr_t>(lParam));
    now.y = HIWORD(static_cast<uintptr_t>(lParam));
    PlatformEvent e;
    e.modifiers = joystick == 0 ? 64 : 128;
    auto zone = [&](int type, const char* line) {
        e.type = type;
        DebugPrintf("%s", line);
        Deliver(e);
    };
    if (now.y < 0x4000 && before.y > 0x4000)
        zone(6, "GAMEPAD_NORTH_DOWN\n");
    else if (now.y > 0x4000 && before.y < 0x4000)
        zone(5, "GAMEPAD_NORTH_UP\n");
    if (now.y > 0xC000 && before.y < 0xC000)
        zone(8, "GAMEPAD_SOUTH_DOWN\n");
    else if (now.y < 0xC000 && before.y > 0xC000)
        zone(7, "GAMEPAD_SOUTH_UP\n");
    if (now.x < 0x4000 && before.x > 0x4000)
        zone(12, "GAMEPAD_WEST_DOWN\n");
    else if (now.x > 0x4000 && before.x < 0x4000)
        zone(11, "GAMEPAD_WEST_UP\n");
    if (now.x > 0xC000 && before.x < 0xC000)
        zone(10, "GAMEPAD_EAST_DOWN\n");
    else if (now.x < 0xC000 && before.x > 0xC000)
        zone(9, "GAMEPAD_EAST_UP\n");
    if (now.x != before.x || now.y != before.y) {
        e.type = 23;
        e.x = static_cast<int>(now.x << 16);
        e.y = static_cast<int>(now.y << 16);
        Deliver(e);
    }
    before = now;
}

void Window::JoystickButtons(int joystick, bool down, WPARAM wParam) {
    static const char* const kDown[4] = {"JOYSTICK_BUTTON_1_DOWN\n", "JOYSTICK_BUTTON_2_DOWN\n",
                                         "JOYSTICK_BUTTON_3_DOWN\n", "JOYSTICK_BUTTON_4_DOWN\n"};
    static const char* const kUp[4] = {"JOYSTICK_BUTTON_1_UP\n", "JOYSTICK_BUTTON_2_UP\n", "JOYSTICK_BUTTON_3_UP\n",
                                       "JOYSTICK_BUTTON_4_UP\n"};
    PlatformEvent e;
    e.modifiers = joystick == 0 ? 64 : 128;
    for (int b = 0; b < 4; ++b) {
        // Bits 0x100 to 0x800 name the button that changed. Button 3 released is 0x400, so b is 2
        // and the type is 14 + 4 = 18; pressed, it is 17.
        if (wParam & (0x100u << b)) {
            e.type = (down ? 13 : 14) + 2 * b;
            DebugPrintf("%s", down ? kDown[b] : kUp[b]);
        }
    }
    if (e.type)
        Deliver(e);
}

// MainWindowProc calls this only with a host that has a room, so host is used without a null test.
// What the system must still act on goes to os::DefWindowProc.
LRESULT Window::Procedure(uint32_t message, WPARAM wParam, LPARAM lParam) {
    VGameHost* host = CurrentGameHost();
    switch (message) {
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        return 0;
    case WM_SIZE:
        // Only a shown window records its state, and minimising matches neither test, so the last
        // maximised or restored state stays stored.
        if (shown_ && wParam == SIZE_MAXIMIZED) {
            if (VIniFile* s = Settings())
                s->SetInt("MaximizeWindow", 1);
        } else if (shown_ && wParam == SIZE_RESTORED) {
            if (VIniFile* s = Settings())
                s->SetInt("MaximizeWindow", 0);
        }
        UpdatePlacement();
        return os::DefWindowProc(message, wParam, lParam);
    case WM_MOVE:
        UpdatePlacement();
        return os::DefWindowProc(message, wParam, lParam);
    case WM_PAINT:
        Redraw(Rect{0, 0, playWidth_, playHeight_});
        return 0;
    case WM_CLOSE:
    case WM_QUIT:
        if (!fullScreen_)
            Show();
        if (!host->HasModalPlane()) {
            VIniFile* s = Settings();
            bool confirm = s ? s->GetInt("ConfirmQuit", 1) != 0 : true;
            // True means quit without asking: in room 9004, or with ConfirmQuit stored as 0. No
            // settings file counts as asking.
            host->Quit(host->RoomNumber() == kClosingRoom || !confirm);
        }
        return 0;
    case WM_ERASEBKGND:
        ClearBorders();
        return 0;
    case WM_ACTIVATEAPP: {
        DebugPrintf("Window WM_ACTIVATEAPP: ");
        DebugPrintf(wParam ? "ACTIVATED\n" : "DEACTIVATED\n");
        LRESULT result = os::DefWindowProc(message, wParam, lParam);
        if (wParam && host->HasRoom()) {
            if (palette_)
                palette_->Realize();
            RedrawAll();
        }
        return result;
    }
    case WM_SETCURSOR:
        if (static_cast<LRESULT>(LOWORD(static_cast<uintptr_t>(lParam))) != HTCLIENT)
            return os::DefWindowProc(message, wParam, lParam);
        RefreshCursor();
        return 1;
    case WM_HELP:
        ShowHelpTopic(0);
        return 0;
    case WM_DISPLAYCHANGE:
        DebugPrintf("Window WM_DISPLAYCHANGE\n");
        // wParam is the new colour depth. Blit reads it on each call, so the inverse table has to
        // be rebuilt before the next 8-bit drawing.
        ScreenBitsPerPixel = static_cast<uint8_t>(wParam);
        if (ScreenBitsPerPixel == 8 && palette_) {
            palette_->MarkInverseStale();
            palette_->RebuildInverse();
        }
        // Sent under the desktop's handle, since the WM_PALETTECHANGED case ignores changes made
        // by this window and would skip the repaint.
        os::SendMessage(WM_PALETTECHANGED, kDesktopWindowHandle, 0);
        return 0;
    case WM_NCHITTEST: {
        LRESULT hit = os::DefWindowProc(message, wParam, lParam);
        // Under a dialog everything outside the client area is made dead, menu bar and caption
        // included.
        if (hit != HTCLIENT && host->HasModalPlane())
            return HTERROR;
        if (hit == HTCAPTION && (fullScreen_ || os::Desktop().width == 640))
            return HTNOWHERE;
        return hit;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        KeyEvent(message, wParam);
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == static_cast<WPARAM>(VK_RETURN)) {
            ToggleFullScreen();
            return 0;
        }
        // '0' is 48, so the digits 0 to 9 send remarks 202 to 211. Tested before the modal check,
        // so they work under a dialog too.
        if (wParam >= '0' && wParam <= '9' && host->NetworkGameActive()) {
            host->NetworkRemark(static_cast<int>(wParam) + 154);
            return os::DefWindowProc(message, wParam, lParam);
        }
        if (host->HasModalPlane())
            return 0;
        return os::DefWindowProc(message, wParam, lParam);
    case WM_COMMAND:
        // A command queued before a dialog opened is dropped: the menu bar
        // is inert under a modal plane.
        if (!host->HasModalPlane())
            host->MenuCommand(static_cast<uint32_t>(wParam));
        return 0;
    case WM_SYSCOMMAND: {
        // The system uses the low four bits itself: dragging the caption sends 0xF012, which has
        // to compare equal to SC_MOVE, 0xF010.
        WPARAM command = wParam & 0xFFF0;
        // A minimised window is let through so that it can be restored while a dialog is open.
        if (host->HasModalPlane() && !os::Client().minimised)
            return 0;
        if ((command == SC_SIZE || command == SC_MOVE) && os::Desktop().width <= 640)
            return 0;
        return os::DefWindowProc(message, wParam, lParam);
    }
    case WM_TIMER:
        if (VSoundOutput* sounder = CurrentSoundOutput())
            sounder->Service();
        return 0;
    case WM_MOUSEMOVE:
        // Handling a move may bring in further messages; a move arriving meanwhile is dropped
        // instead of nesting.
        if (!inMouseMove_) {
            inMouseMove_ = true;
            MouseEvent(3, 0, lParam);
            inMouseMove_ = false;
        }
        return 0;
    case WM_LBUTTONDOWN:
        MouseEvent(1, 8, lParam);
        return 0;
    case WM_LBUTTONUP:
        MouseEvent(2, 8, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        MouseEvent(1, 16, lParam);
        return 0;
    case WM_RBUTTONUP:
        MouseEvent(2, 16, lParam);
        return 0;
    case WM_DEVICECHANGE:
        return 0;
    case WM_QUERYNEWPALETTE:
        DebugPrintf("Window QueryNewPalette\n");
        if (palette_)
            palette_->Realize();
        InvalidatePlayArea();
        return 1;
    case WM_PALETTECHANGED:
        // Answering its own change would realise the palette again and could go on without end.
        if (wParam != kMainWindowHandle) {
            DebugPrintf("Window PaletteChanged\n");
            if (palette_)
                palette_->Realize();
            InvalidatePlayArea();
        }
        return 0;
    case MM_JOY1MOVE:
    case MM_JOY2MOVE:
        JoystickMove(message == MM_JOY1MOVE ? 0 : 1, lParam);
        return 0;
    case MM_JOY1BUTTONDOWN:
    case MM_JOY2BUTTONDOWN:
        JoystickButtons(message == MM_JOY1BUTTONDOWN ? 0 : 1, true, wParam);
        return 0;
    case MM_JOY1BUTTONUP:
    case MM_JOY2BUTTONUP:
        JoystickButtons(message == MM_JOY1BUTTONUP ? 0 : 1, false, wParam);
        return 0;
    case WM_DOCUMENT_FAILED:
        ShowMessage(kNoBrowserText, kProductTitle, MB_TASKMODAL | MB_ICONINFORMATION | MB_OK);
        return 0;
    case WM_SOUND_NOTIFY:
        if (LOWORD(wParam) == 0xA003 && LOWORD(static_cast<uintptr_t>(lParam)) == 0x4000)
            DebugPrintf("Received END_SAMPLE.\n");
        if (VSoundOutput* sounder = CurrentSoundOutput())
            sounder->HandleNotice(wParam, lParam);
        return 0;
    default:
        return os::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT MainWindowProc(uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        if (g_creating)
            g_window = g_creating;
        return 0;
    }
    VGameHost* host = CurrentGameHost();
    if (!g_window || !AppExists() || !host || !host->HasRoom()) {
        // Closing the window before there is a room to ask from ends the
        // program instead of leaving a window that can't be closed.
        if ((message == WM_CLOSE || message == WM_QUIT) && host && AppExists()) {
            host->Quit(true);
            return 0;
        }
        return os::DefWindowProc(message, wParam, lParam);
    }
    return g_window->Procedure(message, wParam, lParam);
}

namespace {
int g_loadedMenu = 0;
}  // namespace

int LoadedMenuNumber() { return g_loadedMenu; }

// Puts up a new menu and sets what a freshly loaded one doesn't carry: texts for the home room,
// greyed items and the full-screen tick. If loading fails, the old menu and its number stay.
void SetRoomMenu(int number) {
    os::Menu menu = os::LoadMenu(number);
    if (!menu)
        return;
    g_loadedMenu = number;
    os::Menu old = os::GetMenu();
    os::SetMenu(menu);
    // Setting a menu doesn't free the one it replaces, so that is destroyed here, and only once it
    // is off the window.
    if (old && old != menu)
        os::DestroyMenu(old);

    VGameHost* host = CurrentGameHost();
    // 9000 is used when there is no host; on menu 101 it gives the plain Space and Cabin texts.
    // Home 9012 keeps that menu's texts as loaded.
    int home = host ? host->HomeRoom() : 9000;
    if (number == 127 && home == 9012) {
        os::ModifyMenuText(menu, 40158, MF_BYCOMMAND, "Leave Cabi&n");
        os::ModifyMenuText(menu, 40159, MF_BYCOMMAND, "Spac&e");
    }
    if (number == 101) {
        if (home == 9010) {
            os::ModifyMenuText(menu, 40159, MF_BYCOMMAND, "Leave Spac&e");
            os::ModifyMenuText(menu, 40158, MF_BYCOMMAND, "Cabi&n");
        } else if (home != 9012) {
            os::ModifyMenuText(menu, 40159, MF_BYCOMMAND, "Spac&e");
            os::ModifyMenuText(menu, 40158, MF_BYCOMMAND, "Cabi&n");
        }
    }
    for (uint32_t item : {40054u, 40017u, 40053u})
        os::EnableMenuItem(menu, item, MF_BYCOMMAND | MF_GRAYED);

    if (host && host->NetworkGameActive() && host->RoomNumber() != kNetworkRoom) {
        if (os::Menu second = os::GetSubMenu(menu, 1)) {
            char text[128];
            // 16 bytes stay free for the added text, which takes 13 characters and a zero: even
            // 112 + 14 = 126 fits in 128.
            if (os::GetMenuString(second, 0, text, sizeof text - 16, MF_BYPOSITION) >= 0) {
                std::strcat(text, " Network Game");
                os::ModifyMenuText(second, 0, MF_BYPOSITION, text);
            }
            os::EnableMenuItem(second, 15, MF_BYPOSITION | MF_GRAYED);
        }
        static const uint32_t kNetworkGrayed[] = {57600, 57601, 40054, 40017, 40053, 40157, 40160, 40163,
                                                  40182, 40161, 40064, 40065, 40066, 40067, 40068, 40071,
                                                  40072, 40056, 40075, 40114, 40111, 40110};
        for (uint32_t item : kNetworkGrayed)
            os::EnableMenuItem(menu, item, MF_BYCOMMAND | MF_GRAYED);
    }
    Window* w = MainWindow();
    os::CheckMenuItem(menu, kFillScreenItem, MF_BYCOMMAND | (w && w->IsFullScreen() ? MF_CHECKED : MF_UNCHECKED));
    if (host)
        host->MenuLoaded(number);
    os::DrawMenuBar();
}

void ShowHelpTopic(int topic) {
    Window* w = MainWindow();
    if (w && w->IsFullScreen())
        w->LeaveFullScreen();
    DebugPrintf("Help topic %d\n", topic);
    VGameHost* host = CurrentGameHost();
    if (host && host->ShowHelp(topic))
        return;
    // The host gets the topic first, and the help file is just the fallback. When HelpFilePath is
    // the bare name, it gives no folder and nothing opens; otherwise OpenDocument is given the
    // bare name, since it refuses paths and adds ProgramFolder itself.
    if (std::strcmp(HelpFilePath, kHelpFileName) != 0)
        OpenDocument(kHelpFileName);
}
