#pragma once
// Which of SDL's renderers shows the window's picture, and whether the
// desktop's window manager can fill the screen with a window.
#include <SDL.h>

namespace os::sdl {

// The driver SDL_RENDER_DRIVER names when this SDL has a driver of that
// name (compared as SDL does, ignoring case); null when it names none.
const char* NamedRenderDriver();

// A renderer for the window: the named driver when one is named and can be
// made (*named tells whether it was); otherwise the accelerated renderer
// where the system draws GL with a graphics device and not with the
// processor, else SDL's software renderer. Null when none can be made.
SDL_Renderer* CreateRendererFor(SDL_Window* window, bool* named);

// Whether GL may draw on a graphics device for the window: false without
// one (no render node, an X server without DRI), or with software drawing
// forced. Asked before any GL context is made, since a software
// rasteriser's context starts a thread per processor and keeps them, and
// its memory, for the rest of the run.
bool GraphicsDevicePresent(SDL_Window* window);

// The name of a renderer ("software", "opengl"...), "" for none.
const char* RendererName(SDL_Renderer* renderer);

// Whether a window manager takes the window to full screen when asked
// (EWMH's full-screen state on X11; always on other video drivers). Without
// one the window is placed over the whole display by the backend itself.
bool WindowManagerFillsScreen(SDL_Window* window);

}  // namespace os::sdl
