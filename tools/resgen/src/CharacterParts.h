#pragma once
// Drawing pieces the computer characters' portraits share. Coordinates are
// in the portrait's 100 x 84 units; the face window (Faces.h) holds the
// eyes and the mouth.
#include <cairo.h>

#include <cstdint>

#include "tools/resgen/src/CharacterArt.h"

namespace resgen::art {

inline Colour C(uint32_t rgb) { return Colour::Hex(rgb); }

// Fills the current path and strokes its outline.
void Paint(Canvas& c, const Colour& fill, const Colour& line, double width = 1.0);
// Fills the current path with a soft highlight round (hx, hy), then strokes it.
void PaintShaded(Canvas& c, const Colour& base, double hx, double hy, double r, const Colour& line,
                 double width = 1.0, double light = 0.2, double dark = 0.12);
// Strokes the current path with round ends.
void Ink(Canvas& c, const Colour& col, double width, double alpha = 1.0);
// The portrait's background from top to bottom.
void Backdrop(Canvas& c, const Colour& top, const Colour& bottom);
// A soft round light.
void Glow(Canvas& c, double x, double y, double r, const Colour& col, double alpha);
void Blush(Canvas& c, double x, double y, double rx, double ry, double alpha, uint32_t rgb = 0xE8847A);
// The outline of the shoulders along the portrait's foot, edge units in from each side.
void Shoulders(cairo_t* cr, double edge);
// Turns and lowers what follows by the pose's head tilt and bob, round the neck at (50, 64).
void HeadMove(cairo_t* cr, const Pose& p);

struct EyeLook {
    double rx = 4.6, ry = 4.2;
    uint32_t white = 0xFFFFFF, iris = 0x5A3A1A, pupil = 0x111111, ink = 0x2A1A12;
    double irisR = 2.6, pupilR = 1.3;
    uint32_t lid = 0xF1C7A0;   // the eyelid's skin
    double heavy = 0;          // the upper lid rests over this part of the eye
    double slant = 0;          // outer corner up, radians
    bool lashes = false;
    int kind = 0;              // 0 round, 1 black almond (no white), 2 slit pupil
};
// The outline of an eye as a path; side: -1 the eye on the picture's left, 1 the right.
void EyePath(cairo_t* cr, double x, double y, const EyeLook& e, int side);
// side: -1 the eye on the picture's left, 1 the right.
void Eye(Canvas& c, double x, double y, const EyeLook& e, double open, double lookX, double lookY, int side);

struct MouthLook {
    double sx = 1, sy = 1;
    uint32_t lip = 0xB85A50, line = 0x5A1E1A, inside = 0x5A1410, tongue = 0xE0706A, teethColour = 0xFFFFF4;
    double lipWidth = 1.3;
    int teeth = 1;   // 0 none, 1 a row, 2 a row with a gap, 3 pointed
    double smirk = 0;   // lifts the right end of the closed mouth
    bool fangs = false; // two teeth show over the closed mouth
};
// The mouth shapes of Pose::mouth centred on (x, y).
void Mouth(Canvas& c, double x, double y, int shape, const MouthLook& m);

// A brow from (x - w, y) to (x + w, y); tilt lifts the outer end (side -1 or 1).
void Brow(Canvas& c, double x, double y, double w, double tilt, double width, const Colour& col, int side,
          double arch = 2);
// A cartoon hand: a mitten with a thumb, turned by angle, its palm at (x, y).
// kind 0 a fist, 1 open, 2 holding (fingers curled over something).
void Hand(Canvas& c, double x, double y, double angle, double size, const Colour& skin, int kind);
void Note(Canvas& c, double x, double y, double s, const Colour& col, bool twin = false);
// A playing card w wide, its centre at (x, y), turned by angle.
void Card(Canvas& c, double x, double y, double angle, double w, int suit, bool back);
void Stars(Canvas& c, uint64_t seed, int n, double bottom, const Colour& col);
void Pine(Canvas& c, double x, double base, double w, double h, const Colour& col);

// The characters' drawings.
void DrawBart(Canvas& c, const Pose& p);
void DrawElayne(Canvas& c, const Pose& p);
void DrawGax(Canvas& c, const Pose& p);
void DrawDiruri(Canvas& c, const Pose& p);
void DrawJasper(Canvas& c, const Pose& p);
void DrawMaurice(Canvas& c, const Pose& p);
void DrawEthel(Canvas& c, const Pose& p);
void DrawMarvin(Canvas& c, const Pose& p);
void DrawRobin(Canvas& c, const Pose& p);
void DrawRoswell(Canvas& c, const Pose& p);

}  // namespace resgen::art
