#pragma once
// What the platform layer needs of the game above it. The scene library's
// kelGame implements it and registers itself; the platform never includes
// a header of a higher layer.
#include <cstdint>

#include "platform/Rect.h"

// An input event as the window procedure builds it, before the plane under
// it is found. Types and modifier bits as kelEvent has them.
struct PlatformEvent {
    int type = 0;
    int x = 0, y = 0;        // play-area coordinates (0, 0 for keys and joystick)
    int key = 0;             // key byte
    int modifiers = 0;
    bool navigation = false; // the type-4 event made from a navigation key
};

class VGameHost {
public:
    virtual ~VGameHost() = default;

    // The main loop: passes until the quit flag is set.
    virtual void Run() = 0;
    virtual bool HasRoom() = 0;
    virtual int RoomNumber() = 0;
    virtual bool HasModalPlane() = 0;
    // Finds the plane under (x, y) of the play area (for keys and joystick
    // events the plane at (0, 0)), makes the coordinates local to it and
    // hands the event to the game; dropped when there is no plane.
    virtual void DeliverEvent(const PlatformEvent& event) = 0;
    // Draws every plane of the current room into the back buffer within the
    // rectangle (play-area coordinates, right and bottom exclusive).
    virtual void DrawRoom(int left, int top, int right, int bottom) = 0;
    // Draws the rectangles one after the other, nothing changing between.
    virtual void DrawRoomRects(const Rect* rects, int count) {
        for (int i = 0; i < count; ++i)
            DrawRoom(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
    }
    virtual bool Quit(bool force) = 0;
    virtual void ShowNormalCursor() = 0;
    // A menu command of the menu bar (WM_COMMAND).
    virtual void MenuCommand(uint32_t command) = 0;
    // Alt+0..9: a network remark; false when no network session exists.
    virtual bool NetworkRemark(int number) { (void)number; return false; }
    // The shell's mark that the room changed (the normal cursor comes back
    // with the first frame drawn after it); cleared by the call.
    virtual bool TakeRoomChangedMark() { return false; }
    // The player's home room (9000 stands for it), for the menu texts.
    virtual int HomeRoom() { return 9000; }
    virtual bool NetworkGameActive() { return false; }
    // A menu resource was just put into the menu bar (the game may adjust
    // its items further).
    virtual void MenuLoaded(int number) { (void)number; }
    // Opens help at a topic (0: the contents); false when the game has no
    // help of its own. Full screen has been left already.
    virtual bool ShowHelp(int topic) {
        (void)topic;
        return false;
    }
};

// The one current game, null before it exists and after it is deleted.
VGameHost* CurrentGameHost();
void SetCurrentGameHost(VGameHost* host);

// Builds the program's game object (the shell registers it); the
// application calls it in Run after the sound output exists.
using GameFactory = VGameHost* (*)();
void SetGameFactory(GameFactory factory);
GameFactory GetGameFactory();
