#pragma once
#include <cstdint>

#include "scene/kelObject.h"

class kelPlane;

// Event types.
enum : int {
    EVT_MOUSE_DOWN = 1,
    EVT_MOUSE_UP = 2,
    EVT_MOUSE_MOVE = 3,
    EVT_CHAR = 4,
    EVT_GAMEPAD_NORTH_UP = 5,
    EVT_GAMEPAD_NORTH_DOWN = 6,
    EVT_GAMEPAD_SOUTH_UP = 7,
    EVT_GAMEPAD_SOUTH_DOWN = 8,
    EVT_GAMEPAD_EAST_UP = 9,
    EVT_GAMEPAD_EAST_DOWN = 10,
    EVT_GAMEPAD_WEST_UP = 11,
    EVT_GAMEPAD_WEST_DOWN = 12,
    EVT_JOY_BUTTON1_DOWN = 13,
    EVT_JOY_BUTTON1_UP = 14,
    EVT_JOY_BUTTON2_DOWN = 15,
    EVT_JOY_BUTTON2_UP = 16,
    EVT_JOY_BUTTON3_DOWN = 17,
    EVT_JOY_BUTTON3_UP = 18,
    EVT_JOY_BUTTON4_DOWN = 19,
    EVT_JOY_BUTTON4_UP = 20,
    EVT_KEY_DOWN = 21,
    EVT_KEY_UP = 22,
    EVT_STICK_MOVE = 23,
};

// Modifier bits.
enum : int {
    MOD_SHIFT = 1,
    MOD_CONTROL = 2,
    MOD_ALT = 4,
    MOD_LEFT_BUTTON = 8,
    MOD_RIGHT_BUTTON = 16,
    MOD_JOYSTICK1 = 64,
    MOD_JOYSTICK2 = 128,
};

// One input event. x and y are relative to the plane that handles it.
class kelEvent : public kelObject {
public:
    int claimed = 0;
    int32_t x = 0, y = 0;
    uint8_t key = 0;
    int type = 0;
    int modifiers = 0;
    kelPlane* plane = nullptr;
    // Set on the character event made from a navigation key (Page Up/Down,
    // End, Home, arrows), so the edit box can tell it from a typed character.
    bool navigation = false;

    bool IsMouse() const { return type >= EVT_MOUSE_DOWN && type <= EVT_MOUSE_MOVE; }
    bool IsKey() const { return type == EVT_CHAR || type == EVT_KEY_DOWN || type == EVT_KEY_UP; }
};
