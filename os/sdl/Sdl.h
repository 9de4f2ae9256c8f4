#pragma once
// Extras of the SDL backend (the rest is os/Os.h).
#include <cstddef>
#include <string>

namespace os::sdl {

// Height of the menu strip above the client area (0 in full screen, or
// without the menu font).
int MenuBarHeight();
// Writes what the window shows now (play area, borders, menu bar and open
// popups) to a PNG file; false without a window.
bool WriteScreenshot(const char* path);
// The renderer that shows the window's picture ("software", "opengl"...),
// "" while the window's own surface does.
const char* PresentingRenderer();
// Breaks message-box text at spaces into lines of at most width characters.
std::string WrapMessageText(const char* text, size_t width);

}  // namespace os::sdl
