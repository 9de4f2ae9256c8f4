#pragma once
// Control of the headless backend: the machine it pretends to be, scripted
// input, answers to message boxes, the last frame and the logs. Everything is
// deterministic: nothing reads the real clock (unless real-time pacing is
// asked for), so two runs of one script give the same messages, frames and
// logs.
//
// os::Init(Backend::Headless) starts from the defaults below; the setters act
// on the running headless backend (they do nothing before Init).
//
// Defaults: the clock starts at kStartTimeMs and moves only by SleepMs,
// AdvanceClock or the optional step per read; the calendar starts at
// kStartCalendar (2026-01-15 12:00:00 UTC) and follows the clock; desktop
// 1024 by 768 at 32 bits with the whole screen as work area; 2 GB of memory;
// one wave device offering 16 and 8 bits; no joystick; full screen allowed.
// The client area is exactly the play area (no menu strip, no borders), so
// play-area and client coordinates are the same.
#include <cstdint>
#include <string>
#include <vector>

#include "os/Os.h"

namespace os::headless {

constexpr uint32_t kStartTimeMs = 10000;
constexpr int64_t kStartCalendar = 1768478400;

// ---- the machine ------------------------------------------------------------
void SetDesktop(const DesktopInfo& desktop);
void SetPhysicalMemory(uint64_t bytes);
void SetWaveOut(const WaveOutInfo& info);
// The calendar reads this many seconds at the current virtual time.
void SetCalendarTime(int64_t secondsSince1970);
void AdvanceClock(uint32_t ms);
// Puts the clock at ms (the calendar reads on from where it was).
void SetClock(uint64_t ms);
// Every TimeMs() call also moves the clock on by this much (default 0), so a
// loop that only watches the clock still gets somewhere.
void SetClockStepPerRead(uint32_t ms);
// While active() answers true (a network session exists, say), the clock
// runs at most factor times as fast as real time: sleeps also wait for real
// time to catch up, so programs that talk to each other keep step. 0 turns
// it off.
void SetRealTimePace(double factor, bool (*active)());
void SetFullScreenAllowed(bool allowed);
void SetJoystickCount(int count);   // 0 to 2
void SetJoystick(int index, const JoyInfo& state);

// ---- input (posted to the queue as the window system would) -----------------
// Positions are play-area (= client) coordinates. Mouse messages carry the
// button and Shift/Ctrl bits of the keys held down through KeyDown.
void MouseMove(int x, int y);
void MouseDown(int x, int y, bool right = false);
void MouseUp(int x, int y, bool right = false);
void Click(int x, int y, bool right = false);   // down and up
void KeyDown(int vk);
void KeyUp(int vk);
void Char(int ch);                              // WM_CHAR
// Key down, its character when ch is not 0, key up.
void KeyPress(int vk, int ch = 0);
// Types the text: one key press per character (letters and digits with their
// key codes, other characters as characters alone).
void Type(const char* text);
// Alt held with the key: WM_SYSKEYDOWN, then WM_SYSCHAR for letters and
// digits, then WM_SYSKEYUP.
void AltKey(int vk);
// Chooses an item of the menu bar: posts WM_COMMAND when the bar holds the
// command enabled and is not inert; false otherwise.
bool MenuCommand(uint32_t id);
void Close();                                   // WM_CLOSE

// ---- message boxes ----------------------------------------------------------
// SystemMessageBox takes the next queued answer. Without one, or with one the
// box does not offer, it answers IDYES for Yes/No boxes and IDOK otherwise.
void QueueMessageBoxAnswer(int answer);
int PendingMessageBoxAnswers();
int MessageBoxCount();

// ---- the frame --------------------------------------------------------------
int FrameWidth();
int FrameHeight();
uint32_t FramePixel(int x, int y);              // 0xRRGGBB; 0 outside
void FrameRgb(std::vector<uint8_t>* rgb);       // rows top-down, 3 bytes a pixel
bool WriteFramePng(const char* path);
int BlitCount();
// Called before the frame is looked at (FramePixel, FrameRgb, WriteFramePng),
// so a window that leaves its drawing until the picture is wanted can
// finish it first. Null for none.
using FrameWantedHook = void (*)(void* user);
void SetFrameWantedHook(FrameWantedHook hook, void* user);

// ---- menus ------------------------------------------------------------------
struct MenuItemState {
    bool found = false;
    bool grayed = false;
    bool checked = false;
    std::string text;
};
// The item with this command id in the current menu bar.
MenuItemState MenuItem(uint32_t id);
// The whole bar, one line per item, indented by depth:
// "&File", "  E&xit [57665]", "  -" (separator), flags as " grayed" " checked".
std::string MenuBarText();

// ---- audio ------------------------------------------------------------------
// The sink plays bytes at the opened rate as the virtual clock moves.
uint64_t AudioBytesQueued();    // total handed to AudioQueue since open
uint64_t AudioBytesPlayed();    // total consumed by the clock
int AudioUnderruns();           // times the sink ran dry while playing
void CaptureAudio(bool on);     // keep the queued bytes for AudioCaptured
const std::vector<uint8_t>& AudioCaptured();

// ---- logs -------------------------------------------------------------------
// One line per message box ("msgbox ..."), change of the menu bar ("menu ..."),
// audio open/close/underrun ("audio ..."), full-screen switch, opened
// document ("open ...") and beep.
using LogSink = void (*)(const char* line, void* user);
void SetLogSink(LogSink sink, void* user);

}  // namespace os::headless
