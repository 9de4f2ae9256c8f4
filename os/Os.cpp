// The common part of the platform stand-in: backend selection, the message
// queue and its ordering rules, the window procedure, joystick messages and
// the calls that only forward to the backend.
#include "os/Os.h"

#include <unistd.h>

#include <cstring>
#include <deque>
#include <string>

#include "os/Backend.h"
#include "os/MenuTree.h"

namespace os {
namespace {

// Forwards device calls to one active backend and keeps the message queue, title, cursor and
// joystick captures that the backends share. Without a backend, queries give neutral answers and
// actions do nothing. Posted messages wait in the queue until PeekMessage, which first lets the
// backend and the joystick poll add theirs; the caller then hands each one to DispatchMessage,
// which calls the window procedure. SendMessage goes to that procedure directly, past the queue.
// Init must succeed before a window or audio device can be opened, and Shutdown closes both before
// the backend goes.
BackendImpl* gBackend = nullptr;
Backend gKind = Backend::Headless;
WindowProc gProc = nullptr;
std::string gTitle;
int gCursor = CURSOR_ARROW;

struct Entry {
    Message m;
    bool charAttached;   // a WM_KEYDOWN whose WM_CHAR was already queued
};
// The front is the oldest message and the next one taken. PostMessage applies the ordering rules;
// Push only appends.
std::deque<Entry> gQueue;

struct JoyCapture {
    bool on = false;
    int periodMs = 0;
    uint32_t threshold = 0;
    uint32_t lastPoll = 0;
    // The buttons of the latest good reading, but the position last reported as a move.
    JoyInfo last{0x8000, 0x8000, 0x8000, 0};
};
JoyCapture gJoy[2];

bool IsMouseButton(uint32_t message) {
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_RBUTTONDOWN ||
           message == WM_RBUTTONUP;
}

void Push(uint32_t message, WPARAM wParam, LPARAM lParam) {
    gQueue.push_back({{message, wParam, lParam}, false});
}

// Plain unsigned subtraction would wrap: 3 - 5 gives 4294967294, which would pass for a huge
// movement.
uint32_t Distance(uint32_t a, uint32_t b) { return a > b ? a - b : b - a; }

}  // namespace

BackendImpl* ActiveBackend() { return gBackend; }

// The running backend is shut down first, so a failed start leaves none active. gBackend is set
// only after Start succeeds, so other calls don't reach a backend that is not running.
bool Init(Backend backend) {
    Shutdown();
    BackendImpl* impl = backend == Backend::Sdl ? NewSdlBackend() : NewHeadlessBackend();
    if (!impl) return false;
    if (!impl->Start()) {
        delete impl;
        return false;
    }
    gBackend = impl;
    gKind = backend;
    // Shutdown returns early when no backend was active, so messages posted before the first Init
    // are dropped here.
    gQueue.clear();
    gCursor = CURSOR_ARROW;
    gTitle.clear();
    for (JoyCapture& j : gJoy) j = JoyCapture{};
    SetMenuInert(false);
    return true;
}

// Audio and window are closed while gBackend is still set, because both calls go through it. A
// second call does nothing.
void Shutdown() {
    if (!gBackend) return;
    if (AudioIsOpen()) AudioClose();
    if (HasMainWindow()) DestroyMainWindow();
    gBackend->Stop();
    delete gBackend;
    gBackend = nullptr;
    gQueue.clear();
}

// Keeps the last kind started, even after Shutdown.
Backend Current() { return gKind; }

// ---- clocks and the machine -------------------------------------------------

uint32_t TimeMs() { return static_cast<uint32_t>(TimeMs64()); }
uint64_t TimeMs64() { return gBackend ? gBackend->TimeMs() : 0; }
void SleepMs(uint32_t ms) {
    if (gBackend) gBackend->SleepMs(ms);
}
int64_t CalendarTime() { return gBackend ? gBackend->CalendarTime() : 0; }

DesktopInfo Desktop() {
    if (!gBackend) return {640, 480, 32, 0, 0, 640, 480};
    return gBackend->Desktop();
}
uint64_t PhysicalMemory() { return gBackend ? gBackend->PhysicalMemory() : 0; }
WaveOutInfo WaveOut() { return gBackend ? gBackend->WaveOut() : WaveOutInfo{0, false, false, false}; }
bool KeyIsDown(int vk) { return gBackend && gBackend->KeyIsDown(vk); }

const char* ProgramPath() {
    static char path[4096];
    static bool read = false;
    if (!read) {
        // Set before the attempt, so a failed read is not repeated and the path stays empty.
        read = true;
        // readlink adds no terminator, so one byte is held back for it. A result of -1 selects
        // index 0 below and gives an empty string.
        ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
        path[n > 0 ? n : 0] = 0;
    }
    return path;
}

// ---- window and messages ----------------------------------------------------

void SetWindowProc(WindowProc proc) { gProc = proc; }

// Hit tests need an answer of their own, since 0 would mean that the point is nowhere in the
// window.
LRESULT DefWindowProc(uint32_t message, WPARAM, LPARAM) {
    switch (message) {
        case WM_NCHITTEST: return HTCLIENT;
        default: return 0;
    }
}

// With a window already open this returns true and leaves its title and size alone. The window
// procedure must be set beforehand to see WM_CREATE, which is sent directly and not queued; by
// then the class menu is in place, so the handler can fetch or replace it.
bool CreateMainWindow(const char* title, int playWidth, int playHeight) {
    if (!gBackend) return false;
    if (gBackend->HasWindow()) return true;
    gTitle = title ? title : "";
    if (!gBackend->CreateWindow(gTitle.c_str(), playWidth, playHeight)) return false;
    // The class menu is the bar until the program puts its own there.
    SetMenu(LoadMenu(126));
    SendMessage(WM_CREATE, 0, 0);
    return true;
}

// Destroying the bar frees its popups too. Menus that are not in the bar stay with their holders.
void DestroyMainWindow() {
    if (!gBackend || !gBackend->HasWindow()) return;
    // The window takes its menu bar with it, as the window system does.
    Menu bar = GetMenu();
    if (bar) DestroyMenu(bar);
    gBackend->DestroyWindow();
}

// True implies that gBackend is set, so callers that test this use the pointer without a check of
// their own.
bool HasMainWindow() { return gBackend && gBackend->HasWindow(); }

void SetWindowTitle(const char* title) {
    gTitle = title ? title : "";
    if (HasMainWindow()) gBackend->SetTitle(gTitle.c_str());
}

// The pointer is good until the title next changes.
const char* WindowTitle() { return gTitle.c_str(); }

void ShowMainWindow(bool maximised) {
    if (HasMainWindow()) gBackend->Show(maximised);
}

void HideMainWindow() {
    if (HasMainWindow()) gBackend->Hide();
}

ClientInfo Client() {
    if (!HasMainWindow()) return {0, 0, false, false};
    return gBackend->Client();
}

void PostMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE) {
        // A new move replaces a pending one unless a button message came
        // after it (a drag keeps its moves between press and release).
        for (auto it = gQueue.rbegin(); it != gQueue.rend(); ++it) {
            if (IsMouseButton(it->m.message)) break;
            if (it->m.message == WM_MOUSEMOVE) {
                // A reverse iterator's base is the element after it, so the next one's base is the
                // move itself. The erase invalidates the iterators, hence the break.
                gQueue.erase(std::next(it).base());
                break;
            }
        }
        Push(message, wParam, lParam);
        return;
    }
    if (message == WM_CHAR || message == WM_SYSCHAR) {
        // The character follows its key: right after the latest key-down
        // still waiting for one.
        uint32_t down = message == WM_CHAR ? WM_KEYDOWN : WM_SYSKEYDOWN;
        for (auto it = gQueue.rbegin(); it != gQueue.rend(); ++it) {
            if (it->m.message == down && !it->charAttached) {
                // Marked before the insert, which invalidates the iterator.
                it->charAttached = true;
                // The base is the place just after the key-down: key-down, mouse move, then a
                // posted character becomes key-down, character, mouse move.
                gQueue.insert(it.base(), {{message, wParam, lParam}, false});
                return;
            }
        }
        // No key-down is waiting, for instance because it was already taken, so the character goes
        // to the end.
        Push(message, wParam, lParam);
        return;
    }
    Push(message, wParam, lParam);
    if (message == WM_KEYDOWN && (wParam & 0xFF) == static_cast<WPARAM>(VK_DELETE)) {
        // Must come before the Push, while the key-down is still at the back. The mark keeps a
        // later WM_CHAR from attaching to this key.
        gQueue.back().charAttached = true;
        Push(WM_CHAR, 127, lParam);
    }
    // F1 asks for help, as the system does for any window.
    if (message == WM_KEYDOWN && (wParam & 0xFF) == static_cast<WPARAM>(VK_F1) && !(lParam & KF_REPEAT_BIT))
        Push(WM_HELP, 0, 0);
}

// Events are collected on each call, even when messages already wait. The backend hears of a
// message only as it leaves the queue, so its key state matches what the program has seen so far.
// A null out discards the message.
bool PeekMessage(Message* out) {
    if (gBackend) {
        gBackend->CollectEvents();
        PollCapturedJoysticks();
    }
    if (gQueue.empty()) return false;
    Message m = gQueue.front().m;
    gQueue.pop_front();
    if (gBackend) gBackend->Taken(m);
    if (out) *out = m;
    return true;
}

// Goes through the whole queue, because sound notifications may stand ahead of real input.
bool InputWaiting() {
    for (const Entry& e : gQueue)
        if (e.m.message != WM_SOUND_NOTIFY) return true;
    return false;
}

LRESULT SendMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (gProc) return gProc(message, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

// No translation happens here; characters are queued as messages of their own.
LRESULT DispatchMessage(const Message& m) { return SendMessage(m.message, m.wParam, m.lParam); }

bool Blit(const uint8_t* row0, int rowStep, int bufferWidth, int bufferHeight, int dx, int dy, int sx,
          int sy, int w, int h) {
    // This rectangle lives only for the call, so a backend that puts off the copy must keep its
    // own.
    const BlitRect r{dx, dy, sx, sy, w, h};
    return Blit(row0, rowStep, bufferWidth, bufferHeight, &r, 1);
}

bool Blit(const uint8_t* row0, int rowStep, int bufferWidth, int bufferHeight, const BlitRect* rects, int count) {
    if (!HasMainWindow() || !row0) return false;
    return gBackend->Blit(row0, rowStep, bufferWidth, bufferHeight, rects, count);
}

void SetBackBuffer(const uint8_t* row0, int rowStep, int width, int height) {
    if (gBackend) gBackend->SetBackBuffer(row0, rowStep, width, height);
}

void ForgetBackBuffer(const uint8_t* row0) {
    if (gBackend) gBackend->ForgetBackBuffer(row0);
}

// With sx = -10, dx = 0 and w = 100, the source step gives sx = 0, dx = 10 and w = 90. With dx =
// -20, sx = 0 and w = 100, the frame step gives dx = 0, sx = 20 and w = 80. The values are changed
// even when the result is false.
bool ClipBlit(int frameWidth, int frameHeight, int bufferWidth, int bufferHeight, int* dx, int* dy, int* sx, int* sy,
              int* w, int* h) {
    // Clip the source against the buffer, moving the destination with it,
    // then the destination against the frame, moving the source with it.
    if (*sx < 0) { *dx -= *sx; *w += *sx; *sx = 0; }
    if (*sy < 0) { *dy -= *sy; *h += *sy; *sy = 0; }
    // A source wholly past the edge makes the width negative: sx = 700 and w = 50 in a 640 wide
    // buffer give -60, which the final test rejects.
    if (*sx + *w > bufferWidth) *w = bufferWidth - *sx;
    if (*sy + *h > bufferHeight) *h = bufferHeight - *sy;
    if (*dx < 0) { *sx -= *dx; *w += *dx; *dx = 0; }
    if (*dy < 0) { *sy -= *dy; *h += *dy; *dy = 0; }
    if (*dx + *w > frameWidth) *w = frameWidth - *dx;
    if (*dy + *h > frameHeight) *h = frameHeight - *dy;
    return *w > 0 && *h > 0;
}

bool BlitInto(uint8_t* frame, int frameWidth, int frameHeight, const uint8_t* row0, int rowStep,
              int bufferWidth, int bufferHeight, int dx, int dy, int sx, int sy, int w, int h) {
    // Nothing to copy counts as success, as does a rectangle clipped away entirely.
    if (!frame || !row0 || w <= 0 || h <= 0) return true;
    if (!ClipBlit(frameWidth, frameHeight, bufferWidth, bufferHeight, &dx, &dy, &sx, &sy, &w, &h)) return true;
    for (int y = 0; y < h; ++y) {
        // The step is signed and the product is taken in pointer width, so rows can be walked
        // downwards in memory with a negative step.
        const uint8_t* src = row0 + static_cast<intptr_t>(sy + y) * rowStep + static_cast<intptr_t>(sx) * 4;
        // Frame rows are packed without padding: in a 640 wide frame, dx = 5 and dy = 2 start at
        // byte (2 * 640 + 5) * 4 = 5140.
        uint8_t* dst = frame + (static_cast<size_t>(dy + y) * frameWidth + dx) * 4;
        std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    }
    return true;
}

bool EnterFullScreen() { return HasMainWindow() && gBackend->EnterFullScreen(); }
void LeaveFullScreen() {
    if (HasMainWindow()) gBackend->LeaveFullScreen();
}
bool IsFullScreen() { return HasMainWindow() && gBackend->IsFullScreen(); }

// ---- cursors ----------------------------------------------------------------

void SetCursor(int cursorId) {
    switch (cursorId) {
        case CURSOR_ARROW: case CURSOR_WAIT: case CURSOR_108: case CURSOR_109: case CURSOR_110:
        case CURSOR_111: case CURSOR_112: case CURSOR_127: break;
        default: cursorId = CURSOR_ARROW;   // an unknown cursor shows the arrow
    }
    // Stores the cursor after the fallback, so CurrentCursor may differ from the id that was asked
    // for.
    gCursor = cursorId;
    if (gBackend) gBackend->ShowCursor(cursorId);
}

int CurrentCursor() { return gCursor; }

void GetCursorPos(int* x, int* y) {
    int px = 0, py = 0;
    if (gBackend) gBackend->GetCursorPos(&px, &py);
    if (x) *x = px;
    if (y) *y = py;
}

void SetCursorPos(int x, int y) {
    if (gBackend) gBackend->SetCursorPos(x, y);
}

// Menus can change with no backend active, and the notice is then dropped. The text may be a
// temporary of the caller, so a backend must copy it to keep it.
void NoteMenuChange(const char* what) {
    if (gBackend) gBackend->MenuChanged(what);
}

// ---- message box, documents -------------------------------------------------

int DefaultMessageBoxAnswer(uint32_t flags) { return (flags & MB_YESNO) ? IDYES : IDOK; }

// The yes/no bit is tested first and decides alone when set, so IDOK is refused for such a box.
// The answer from DefaultMessageBoxAnswer passes this check for the same flags.
bool MessageBoxOffers(uint32_t flags, int answer) {
    if (flags & MB_YESNO) return answer == IDYES || answer == IDNO;
    if (flags & MB_OKCANCEL) return answer == IDOK || answer == IDCANCEL;
    return answer == IDOK;
}

int SystemMessageBox(const char* text, const char* caption, uint32_t flags) {
    if (!gBackend) return DefaultMessageBoxAnswer(flags);
    return gBackend->MessageBox(text ? text : "", caption ? caption : "", flags);
}

void Beep() {
    if (gBackend) gBackend->Beep();
}

bool OpenDocument(const char* nameOrAddress) {
    // One plain argument: never empty, never taken for an option.
    if (!gBackend || !nameOrAddress || !*nameOrAddress || nameOrAddress[0] == '-') return false;
    return gBackend->OpenDocument(nameOrAddress);
}

// ---- joystick ---------------------------------------------------------------

int JoystickCount() { return gBackend ? gBackend->JoystickCount() : 0; }

// Writes to out only on success, so the caller's values survive a failure.
bool JoystickPosition(int index, JoyInfo* out) {
    if (!gBackend || index < 0 || index >= JoystickCount()) return false;
    JoyInfo info{};
    if (!gBackend->JoystickPosition(index, &info)) return false;
    if (out) *out = info;
    return true;
}

// The reading taken here is the baseline: a button already held causes no down message. If it
// fails, an earlier capture of this index stays as it was. Negative periods and thresholds become
// 0, which means a poll on each PeekMessage and a report for the smallest movement.
bool CaptureJoystick(int index, int periodMs, int threshold) {
    if (index < 0 || index > 1) return false;
    JoyInfo info{};
    if (!JoystickPosition(index, &info)) return false;
    JoyCapture& j = gJoy[index];
    j.on = true;
    j.periodMs = periodMs > 0 ? periodMs : 0;
    j.threshold = threshold > 0 ? static_cast<uint32_t>(threshold) : 0;
    j.lastPoll = TimeMs();
    j.last = info;
    return true;
}

void ReleaseJoystick(int index) {
    if (index >= 0 && index <= 1) gJoy[index].on = false;
}

void PollCapturedJoysticks() {
    for (int index = 0; index < 2; ++index) {
        JoyCapture& j = gJoy[index];
        if (!j.on) continue;
        uint32_t now = TimeMs();
        // Unsigned subtraction stays right when the 32-bit clock wraps: from 4294967290 to 4 is 10
        // ms.
        if (now - j.lastPoll < static_cast<uint32_t>(j.periodMs)) continue;
        // Set before the reading, so a failed one waits a full period before the next try.
        j.lastPoll = now;
        JoyInfo info{};
        if (!JoystickPosition(index, &info)) continue;
        uint32_t buttons = info.buttons & 0xF;
        uint32_t before = j.last.buttons & 0xF;
        // Going from button bits 1 to 2 gives pressed = 2 and released = 1, so the down message
        // carries 0x202 and the up message 0x102.
        uint32_t pressed = buttons & ~before, released = before & ~buttons;
        if (pressed)
            Push(index ? MM_JOY2BUTTONDOWN : MM_JOY1BUTTONDOWN, (pressed << 8) | buttons,
                 MAKELPARAM(static_cast<int>(info.x), static_cast<int>(info.y)));
        if (released)
            Push(index ? MM_JOY2BUTTONUP : MM_JOY1BUTTONUP, (released << 8) | buttons,
                 MAKELPARAM(static_cast<int>(info.x), static_cast<int>(info.y)));
        // Measured from the last reported position, so slow drift adds up: with a threshold of 100
        // and steps of 60, the second poll sees 120 and reports it.
        bool moved = Distance(info.x, j.last.x) > j.threshold || Distance(info.y, j.last.y) > j.threshold;
        if (moved)
            Push(index ? MM_JOY2MOVE : MM_JOY1MOVE, buttons,
                 MAKELPARAM(static_cast<int>(info.x), static_cast<int>(info.y)));
        // Saved on every good reading, moved or not; otherwise the same press would be posted
        // again at the next poll.
        j.last.buttons = info.buttons;
        if (moved) {
            j.last.x = info.x;
            j.last.y = info.y;
            j.last.z = info.z;
        }
    }
}

// ---- audio ------------------------------------------------------------------

bool AudioOpen(int rate, int bitsPerSample, int channels) {
    // Bad parameters are refused before the open device is touched, so it keeps playing.
    if (!gBackend || rate <= 0 || (bitsPerSample != 8 && bitsPerSample != 16) || channels < 1 ||
        channels > 2)
        return false;
    // The old device is closed first, so if the new one fails to open, none is left open.
    if (gBackend->AudioIsOpen()) gBackend->AudioClose();
    return gBackend->AudioOpen(rate, bitsPerSample, channels);
}

void AudioClose() {
    if (gBackend && gBackend->AudioIsOpen()) gBackend->AudioClose();
}

bool AudioIsOpen() { return gBackend && gBackend->AudioIsOpen(); }

uint32_t AudioQueuedBytes() { return AudioIsOpen() ? gBackend->AudioQueuedBytes() : 0; }

void AudioQueue(const void* data, uint32_t bytes) {
    if (AudioIsOpen() && data && bytes) gBackend->AudioQueue(data, bytes);
}

// False also when no device is open, so it does not prove that samples are heard.
bool AudioDiscardsSamples() { return AudioIsOpen() && gBackend->AudioDiscardsSamples(); }

}  // namespace os
