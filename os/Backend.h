#pragma once
// Inside os/: what a backend supplies. The queue, the menu tree, the window
// procedure and the joystick messages are common (os/Os.cpp, os/Menu.cpp);
// everything that touches a device is the backend's.
#include <cstdint>

#include "os/OsTypes.h"

namespace os {

class BackendImpl {
public:
    virtual ~BackendImpl() = default;

    virtual bool Start() = 0;
    virtual void Stop() = 0;

    virtual uint64_t TimeMs() = 0;   // milliseconds since start, 64 bits
    virtual void SleepMs(uint32_t ms) = 0;
    virtual int64_t CalendarTime() = 0;

    virtual DesktopInfo Desktop() = 0;
    virtual uint64_t PhysicalMemory() = 0;
    virtual WaveOutInfo WaveOut() = 0;
    virtual bool KeyIsDown(int vk) = 0;

    virtual bool CreateWindow(const char* title, int playWidth, int playHeight) = 0;
    virtual void DestroyWindow() = 0;
    virtual bool HasWindow() = 0;
    virtual void SetTitle(const char* title) = 0;
    virtual void Show(bool maximised) = 0;
    virtual void Hide() = 0;
    virtual ClientInfo Client() = 0;

    // Turns pending device events into posted messages.
    virtual void CollectEvents() = 0;
    // A message was taken from the queue (key state follows the queue).
    virtual void Taken(const Message& m) { (void)m; }

    // The rectangles of one buffer, shown together.
    virtual bool Blit(const uint8_t* row0, int rowStep, int bufferWidth, int bufferHeight, const BlitRect* rects,
                      int count) = 0;
    // The window's back buffer (see os::SetBackBuffer).
    virtual void SetBackBuffer(const uint8_t* row0, int rowStep, int width, int height) {
        (void)row0, (void)rowStep, (void)width, (void)height;
    }
    virtual void ForgetBackBuffer(const uint8_t* row0) { (void)row0; }

    virtual bool EnterFullScreen() = 0;
    virtual void LeaveFullScreen() = 0;
    virtual bool IsFullScreen() = 0;

    virtual void ShowCursor(int cursorId) = 0;
    virtual void GetCursorPos(int* x, int* y) = 0;
    virtual void SetCursorPos(int x, int y) = 0;

    // The menu bar or one of its items changed (the text says what).
    virtual void MenuChanged(const char* what) = 0;

    virtual int MessageBox(const char* text, const char* caption, uint32_t flags) = 0;
    virtual void Beep() = 0;
    virtual bool OpenDocument(const char* nameOrAddress) = 0;

    virtual int JoystickCount() = 0;
    virtual bool JoystickPosition(int index, JoyInfo* out) = 0;

    virtual bool AudioOpen(int rate, int bitsPerSample, int channels) = 0;
    virtual void AudioClose() = 0;
    virtual bool AudioIsOpen() = 0;
    virtual uint32_t AudioQueuedBytes() = 0;
    virtual void AudioQueue(const void* data, uint32_t bytes) = 0;
    // True when the queued samples are counted and thrown away unheard.
    virtual bool AudioDiscardsSamples() { return false; }
};

BackendImpl* NewHeadlessBackend();
BackendImpl* NewSdlBackend();
BackendImpl* ActiveBackend();   // null before Init

// Common helpers the backends use.
int DefaultMessageBoxAnswer(uint32_t flags);    // IDYES for Yes/No boxes, else IDOK
bool MessageBoxOffers(uint32_t flags, int answer);
// Clips a blit of the rectangle (sx, sy, w, h) of a buffer to (dx, dy) of a
// frame against both, the way the window system clips it; false when
// nothing is left.
bool ClipBlit(int frameWidth, int frameHeight, int bufferWidth, int bufferHeight, int* dx, int* dy, int* sx, int* sy,
              int* w, int* h);
// Copies the rectangle of a bottom-up 32-bit buffer into a top-down 32-bit
// frame (same byte order) of frameWidth by frameHeight, clipped on both
// sides the way the window system clips a blit.
bool BlitInto(uint8_t* frame, int frameWidth, int frameHeight,
              const uint8_t* row0, int rowStep, int bufferWidth, int bufferHeight,
              int dx, int dy, int sx, int sy, int w, int h);
// Posts the window's own messages for joysticks captured by CaptureJoystick
// (called while collecting events).
void PollCapturedJoysticks();
// Called when the menu tree changes something visible in the bar.
void NoteMenuChange(const char* what);

}  // namespace os
