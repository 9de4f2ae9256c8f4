/*
 * Translates key codes between SDL and the Windows virtual-key numbering with two stateless
 * functions. Runs of consecutive codes are converted by offset and the rest by a switch. The two
 * directions are not exact inverses: several SDL keys can share one virtual key, and the way back
 * covers fewer keys. Callers must therefore expect 0 or SDLK_UNKNOWN as an answer.
 */
#include "os/sdl/Keys.h"

#include "os/Win.h"

namespace os::sdl {

int VirtualKey(SDL_Keycode key) {
    // SDL names letter keys by their lower-case character, virtual keys by the capital: SDLK_c is
    // 2 past SDLK_a and gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    // SDL numbers the keypad from 1 to 9 with 0 after the 9, so 0 is handled in the switch. Keypad
    // 5 is 4 past SDLK_KP_1 and gives VK_NUMPAD0 + 5.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_KP_0: return VK_NUMPAD0;
        case SDLK_BACKSPACE: return VK_BACK;
        case SDLK_TAB: return VK_TAB;
        case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
        // Left and right modifiers become the same code, so the side is lost.
        case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
        case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
        case SDLK_LALT: case SDLK_RALT: return VK_MENU;
        case SDLK_ESCAPE: return VK_ESCAPE;
        case SDLK_SPACE: return VK_SPACE;
        case SDLK_PAGEUP: return VK_PRIOR;
        case SDLK_PAGEDOWN: return VK_NEXT;
        case SDLK_END: return VK_END;
        case SDLK_HOME: return VK_HOME;
        case SDLK_LEFT: return VK_LEFT;
        case SDLK_UP: return VK_UP;
        case SDLK_RIGHT: return VK_RIGHT;
        case SDLK_DOWN: return VK_DOWN;
        case SDLK_INSERT: return VK_INSERT;
        case SDLK_DELETE: return VK_DELETE;
        case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
        case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
        case SDLK_KP_PLUS: return VK_ADD;
        case SDLK_KP_MINUS: return VK_SUBTRACT;
        case SDLK_KP_PERIOD: return VK_DECIMAL;
        case SDLK_KP_DIVIDE: return VK_DIVIDE;
        // The VK_OEM codes are matched to the characters these keys carry on a US keyboard.
        case SDLK_SEMICOLON: return VK_OEM_1;
        case SDLK_EQUALS: return VK_OEM_PLUS;
        case SDLK_COMMA: return VK_OEM_COMMA;
        case SDLK_MINUS: return VK_OEM_MINUS;
        case SDLK_PERIOD: return VK_OEM_PERIOD;
        case SDLK_SLASH: return VK_OEM_2;
        case SDLK_BACKQUOTE: return VK_OEM_3;
        case SDLK_LEFTBRACKET: return VK_OEM_4;
        case SDLK_BACKSLASH: return VK_OEM_5;
        case SDLK_RIGHTBRACKET: return VK_OEM_6;
        case SDLK_QUOTE: return VK_OEM_7;
        default: return 0;
    }
}

SDL_Keycode KeycodeOf(int vk) {
    if (vk >= 'A' && vk <= 'Z') return SDLK_a + (vk - 'A');
    if (vk >= '0' && vk <= '9') return SDLK_0 + (vk - '0');
    if (vk >= VK_F1 && vk <= VK_F12) return SDLK_F1 + (vk - VK_F1);
    switch (vk) {
        case VK_BACK: return SDLK_BACKSPACE;
        case VK_TAB: return SDLK_TAB;
        case VK_RETURN: return SDLK_RETURN;
        case VK_ESCAPE: return SDLK_ESCAPE;
        case VK_SPACE: return SDLK_SPACE;
        case VK_PRIOR: return SDLK_PAGEUP;
        case VK_NEXT: return SDLK_PAGEDOWN;
        case VK_END: return SDLK_END;
        case VK_HOME: return SDLK_HOME;
        case VK_LEFT: return SDLK_LEFT;
        case VK_UP: return SDLK_UP;
        case VK_RIGHT: return SDLK_RIGHT;
        case VK_DOWN: return SDLK_DOWN;
        case VK_INSERT: return SDLK_INSERT;
        case VK_DELETE: return SDLK_DELETE;
        // Modifiers, the keypad and punctuation end here although VirtualKey can produce their
        // codes.
        default: return SDLK_UNKNOWN;
    }
}

}  // namespace os::sdl
