#pragma once
// Extras of the SDL backend (the rest is os/Os.h).
namespace os::sdl {

// Height of the menu strip above the client area (0 in full screen, or
// without the menu font).
int MenuBarHeight();
// Writes what the window shows now (play area, borders, menu bar and open
// popups) to a PNG file; false without a window.
bool WriteScreenshot(const char* path);

}  // namespace os::sdl
