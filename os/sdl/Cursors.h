#pragma once
// The program's own cursors, drawn in code as 32 by 32 colour pictures:
// 108 left arrow, 109 exit sign with a right arrow, 110 pointing hand,
// 111 right arrow, 112 up arrow, 127 up-and-down sizing arrow.
#include <cstdint>

namespace os::sdl {

constexpr int kCursorSize = 32;

// Fills 32 by 32 ARGB words (transparent where the cursor is not) and the
// hot spot; false for an id that is not one of the program's cursors.
bool DrawCursorPicture(int id, uint32_t* pixels, int* hotX, int* hotY);

}  // namespace os::sdl
