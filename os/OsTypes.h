#pragma once
// The records the platform stand-in's calls take and give (os/Os.h), apart
// so that the backends and the menu tree can read them without the calls.
#include <cstdint>

#include "os/Win.h"

namespace os {

struct DesktopInfo {
    int width, height, bitsPerPixel;
    int workLeft, workTop, workWidth, workHeight;
};

// Wave output device 0: what it offers at 22,050 Hz mono.
struct WaveOutInfo {
    int devices;              // number of output devices (0: none)
    bool mono16;              // 22,050 Hz mono 16-bit
    bool mono8;               // 22,050 Hz mono 8-bit
    bool synchronousOnly;     // plays synchronously only
};

struct ClientInfo {
    int width, height;   // client area (below the menu bar)
    bool maximised, minimised;
};

struct Message {
    uint32_t message;
    WPARAM wParam;
    LPARAM lParam;
};

// Several rectangles of one buffer shown in one update of the window.
struct BlitRect {
    int dx, dy, sx, sy, w, h;
};

struct JoyInfo {
    uint32_t x, y, z, buttons;   // 0..0xFFFF, centre 0x8000; button bits 1, 2, 4, 8
};

using Menu = struct MenuNode*;

}  // namespace os
