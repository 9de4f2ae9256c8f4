#pragma once
// SDL's keys as the window system's virtual-key codes, and back.
#include <SDL.h>

namespace os::sdl {

// 0 for a key the program has no code for.
int VirtualKey(SDL_Keycode key);
// SDLK_UNKNOWN for a code with no key of its own.
SDL_Keycode KeycodeOf(int vk);

}  // namespace os::sdl
