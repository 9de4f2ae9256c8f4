#pragma once
// Drawing helpers the home rooms' pictures share: small playing cards drawn
// onto any parallelogram, outlines that follow a shape, lit and grayed copies
// of a picture.
#include <cairo.h>

#include <initializer_list>

#include "tools/resgen/src/Canvas.h"

namespace resgen {

struct Pt {
    double x, y;
};
inline Pt Lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A quadrilateral with corners in order; At(u, v) interpolates between them:
// (0, 0) the first corner, (1, 0) the second, (1, 1) the third, (0, 1) the fourth.
struct Quad4 {
    Pt p[4];
    Pt At(double u, double v) const { return Lerp(Lerp(p[0], p[1], u), Lerp(p[3], p[2], u), v); }
    void Path(cairo_t* cr) const;
};

// A closed polygon as the current path.
void Poly(cairo_t* cr, std::initializer_list<Pt> pts);
// Gradients as the source: from a at (x0, y0) to b at (x1, y1); from a on the
// circle (x0, y0, r0) to b on the circle (x1, y1, r1).
void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& a, const Colour& b);
void RadialSource(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1, const Colour& a,
                  const Colour& b);

// Sets the transform so that the box (0, 0)-(w, h) lands with its top-left,
// top-right and bottom-left corners on a, b and c (call inside save/restore).
void MapBox(cairo_t* cr, double w, double h, Pt a, Pt b, Pt c);

// A playing card (suit as in Shapes.h, rank 1..13) drawn as vectors onto the
// parallelogram a, b, c (its top-left, top-right and bottom-left corners),
// face up or with a back of the colour given.
void MiniCard(Canvas& c, Pt a, Pt b, Pt c3, int suit, int rank, bool faceUp = true, uint32_t back = 0x1F4E9A);

// A stack of poker chips of one colour, rx pixels round, standing with the
// middle of its foot at (cx, bottom).
void ChipStack(Canvas& c, double cx, double bottom, int chips, uint32_t colour, double rx);

// The opaque part of a picture grown by r pixels, filled with one colour and
// feathered at its edge; the result is r pixels larger on every side.
Image Outline(const Image& shape, int r, const Colour& col);
// A copy in grey, paler and flatter, with the same alpha.
Image Grayed(const Image& img);
// A copy lightened by t (0..1), with the same alpha.
Image Lit(const Image& img, double t);

// The smallest box holding every pixel whose alpha is not 0 (w = 0 when none).
struct Box {
    int x, y, w, h;
};
Box OpaqueBox(const Image& img);

}  // namespace resgen
