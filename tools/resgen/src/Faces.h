#pragma once
#include <cstdint>
#include <string>

#include "tools/resgen/src/Canvas.h"

namespace resgen {

// What a cartoon face looks like.
struct Look {
    std::string name;
    enum Species { Human, Cat, Dog, Bear, Panda, Fox, Frog, Robot, Alien } species = Human;
    uint32_t skin = 0xF1C7A0, hair = 0x4A2C1A, eyes = 0x3A5A8C, shirt = 0x3A6EA5, bg = 0x6FA0C8;
    int hairStyle = 1;  // 0 bald, 1 short, 2 long, 3 curly, 4 bun, 5 spiky, 6 pigtails, 7 afro, 8 fringe only
    int headShape = 0;  // 0 round, 1 oval, 2 square, 3 wide
    int glasses = 0;    // 0 none, 1 round, 2 square, 3 shades
    int hat = 0;        // 0 none, 1 cap, 2 beanie, 3 cowboy, 4 bow, 5 antenna
    bool mustache = false, beard = false, stubble = false, freckles = false, earrings = false, lipstick = false;
    double browTilt = 0;  // positive: stern
    uint32_t accent = 0xC0392B;
};

// Face state for one frame.
struct Pose {
    double eyesOpen = 1;  // 0 closed .. 1 open
    int mouth = 0;        // 0 rest, 1 small, 2 "a", 3 "e", 4 "o", 5 "f", 6 "m", 7 laugh
    double lookX = 0;     // pupils, -1 .. 1
    double browRaise = 0; // 0 .. 1
    bool winkLeft = false;
    double tilt = 0;      // head tilt in radians
    double lookY = 0;     // pupils, -1 (up) .. 1 (down)
    double bob = 0;       // head moved down by this much
    int habit = -1;       // a character's habit animation, -1 for none
    int step = 0;         // the frame of that habit
};

// Adds an ellipse centred on (x, y) to the current path.
void Oval(cairo_t* cr, double x, double y, double rx, double ry);

// Draws the face into a 100 x 84 box scaled by the canvas (mirror flips it).
void DrawFace(Canvas& c, const Look& look, const Pose& pose, double scale, bool mirror);

// The window of the face the mouth and blink views cover, in 100 x 84 units.
constexpr int kWinX = 30, kWinY = 27, kWinW = 40, kWinH = 40;

}  // namespace resgen
