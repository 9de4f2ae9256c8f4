#pragma once
// The platform stand-in: one main window around a 640 by 480 play area, a
// message queue in the window system's vocabulary (os/Win.h), menus, clocks,
// cursors, full screen, joystick, the system message box, one audio device
// and opening documents. Two backends: SDL2 (a real window) and headless
// (virtual clock, scripted input, frame capture; see os/headless/Headless.h).
// Everything runs on the one program thread.
#include <cstddef>
#include <cstdint>

#include "os/OsTypes.h"
#include "os/Win.h"

namespace os {

enum class Backend { Sdl, Headless };

// Selects and starts a backend; false when it can't start (no display).
bool Init(Backend backend);
void Shutdown();
Backend Current();

// ---- clocks ---------------------------------------------------------------
uint32_t TimeMs();           // milliseconds since start (multimedia time)
uint64_t TimeMs64();         // the same count in 64 bits, which never wraps
void SleepMs(uint32_t ms);   // headless: advances the virtual clock
int64_t CalendarTime();      // seconds since 1970 (headless: the scripted date)

// ---- the machine ----------------------------------------------------------
DesktopInfo Desktop();
uint64_t PhysicalMemory();    // bytes
WaveOutInfo WaveOut();
bool KeyIsDown(int vk);       // the high bit of the key state
// Full path of the running program (empty when unknown).
const char* ProgramPath();

// ---- window and messages --------------------------------------------------
// The window procedure receives every message of the main window.
using WindowProc = LRESULT (*)(uint32_t message, WPARAM wParam, LPARAM lParam);
void SetWindowProc(WindowProc proc);
LRESULT DefWindowProc(uint32_t message, WPARAM wParam, LPARAM lParam);

// Creates the main window with a client area that centres a play area of
// width by height; sends WM_CREATE, later WM_SIZE/WM_MOVE/WM_ACTIVATEAPP.
bool CreateMainWindow(const char* title, int playWidth, int playHeight);
void DestroyMainWindow();
bool HasMainWindow();
void SetWindowTitle(const char* title);
const char* WindowTitle();
void ShowMainWindow(bool maximised);
void HideMainWindow();
ClientInfo Client();

// Queue order as the window system keeps it: a new mouse move replaces a
// pending one; WM_CHAR follows its WM_KEYDOWN; the Delete key also gives
// WM_CHAR 127.
void PostMessage(uint32_t message, WPARAM wParam, LPARAM lParam);
// Takes at most one message (collecting backend events first); false when
// the queue is empty.
bool PeekMessage(Message* out);
// Whether the queue holds a message other than the sound library's own
// (input, commands, closing), without collecting backend events.
bool InputWaiting();
// Calls the window procedure at once.
LRESULT SendMessage(uint32_t message, WPARAM wParam, LPARAM lParam);
// Translates and dispatches one message to the window procedure.
LRESULT DispatchMessage(const Message& m);

// Shows rows of a 32-bit bottom-up back buffer (bytes blue, green, red,
// unused): the rectangle (sx, sy, w, h) of the buffer goes to client position
// (dx, dy). False when the copy failed.
bool Blit(const uint8_t* row0, int rowStep, int bufferWidth, int bufferHeight,
          int dx, int dy, int sx, int sy, int w, int h);
// Several rectangles of one buffer (os::BlitRect) shown in one update of the window.
bool Blit(const uint8_t* row0, int rowStep, int bufferWidth, int bufferHeight, const BlitRect* rects, int count);
// The window's back buffer, from which it blits: its owner changes it only
// where a blit from it follows, and forgets it before it goes. A backend may
// then copy those blits later, when the screen is looked at or another
// source is blitted, with the same picture as a result.
void SetBackBuffer(const uint8_t* row0, int rowStep, int width, int height);
void ForgetBackBuffer(const uint8_t* row0);

// Full screen at 640 by 480 (the desktop mode with a logical size); false
// when refused. In full screen the menu bar is hidden and comes back while
// the pointer rests at the top edge.
bool EnterFullScreen();
void LeaveFullScreen();
bool IsFullScreen();

// ---- cursors --------------------------------------------------------------
enum CursorId {
    CURSOR_ARROW = 0, CURSOR_WAIT = 1, CURSOR_SIZENS = 2,
    // the program's cursor resources
    CURSOR_108 = 108, CURSOR_109 = 109, CURSOR_110 = 110, CURSOR_111 = 111,
    CURSOR_112 = 112, CURSOR_127 = 127
};
void SetCursor(int cursorId);
int CurrentCursor();
void GetCursorPos(int* x, int* y);     // client coordinates
void SetCursorPos(int x, int y);

// ---- menus ----------------------------------------------------------------
// A menu is a tree of items; the menu resources are compiled-in templates
// registered by number. Handles stay valid until DestroyMenu.
struct MenuTemplateItem {
    const char* text;     // "&File"; null or "" with MF_SEPARATOR
    uint32_t id;          // command id; 0 for popups and separators
    uint32_t flags;       // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, MF_MENUBARBREAK...
    int depth;            // 0 for the bar, 1 for items of a popup, 2 for a nested popup...
};
void RegisterMenuTemplate(int number, const MenuTemplateItem* items, int count);
Menu LoadMenu(int number);             // null when not registered
Menu CreatePopupMenu();
void DestroyMenu(Menu menu);
void SetMenu(Menu menu);               // puts it in the menu bar; the old bar stays alive
Menu GetMenu();
Menu GetSubMenu(Menu menu, int position);
int GetMenuItemCount(Menu menu);
uint32_t GetMenuItemID(Menu menu, int position);   // 0xFFFFFFFF for popups
// Returns the previous state (MF_GRAYED/MF_CHECKED bits) or -1 when not found.
int EnableMenuItem(Menu menu, uint32_t item, uint32_t flags);   // MF_BYCOMMAND/MF_BYPOSITION | MF_ENABLED/MF_GRAYED
int CheckMenuItem(Menu menu, uint32_t item, uint32_t flags);    // ... | MF_CHECKED/MF_UNCHECKED
int GetMenuState(Menu menu, uint32_t item, uint32_t flags);
bool ModifyMenuText(Menu menu, uint32_t item, uint32_t flags, const char* text);
int GetMenuString(Menu menu, uint32_t item, char* buffer, int size, uint32_t flags);
bool InsertMenu(Menu menu, uint32_t position, uint32_t flags, uintptr_t idOrPopup, const char* text);
bool AppendMenu(Menu menu, uint32_t flags, uintptr_t idOrPopup, const char* text);
bool RemoveMenu(Menu menu, uint32_t position, uint32_t flags);
void DrawMenuBar();
// While set, the menu bar opens nothing and posts nothing (a modal plane).
void SetMenuInert(bool inert);

// ---- message box, documents -----------------------------------------------
// The system's box (before the first room): text, caption, MB_* flags -> ID*.
int SystemMessageBox(const char* text, const char* caption, uint32_t flags);
void Beep();
// Opens a web address or a file that exists, with xdg-open (no shell).
// False when the opener can't start; when it starts but finds no program
// to show the page (it ends with a failure), WM_DOCUMENT_FAILED is posted.
bool OpenDocument(const char* nameOrAddress);

// ---- joystick -------------------------------------------------------------
int JoystickCount();
bool JoystickPosition(int index, JoyInfo* out);
// Posts MM_JOY1MOVE/MM_JOY1BUTTONDOWN... for joysticks 0 and 1 on change.
bool CaptureJoystick(int index, int periodMs, int threshold);
void ReleaseJoystick(int index);

// ---- audio ----------------------------------------------------------------
// One output device. The mixer runs on the program thread and queues samples;
// headless: a sink that consumes them by the virtual clock.
bool AudioOpen(int rate, int bitsPerSample, int channels);
void AudioClose();
bool AudioIsOpen();
uint32_t AudioQueuedBytes();
void AudioQueue(const void* data, uint32_t bytes);
// True when the open device only counts what is queued (headless, nothing
// capturing it): the samples' values then reach nobody.
bool AudioDiscardsSamples();

}  // namespace os
