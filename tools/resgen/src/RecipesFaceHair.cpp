// Face maker parts: the hair and the facial hair.
#include <cmath>

#include "tools/resgen/src/CharacterParts.h"
#include "tools/resgen/src/FacePieces.h"
#include "tools/resgen/src/Faces.h"

namespace resgen {
namespace facepieces {

using art::C;
using art::Ink;
using art::PaintShaded;

namespace {

// ---- hair --------------------------------------------------------------------------------

const uint32_t kHairColours[] = {0x1A1412, 0x3A2414, 0x6A4424, 0x8A3A1A, 0xD8B050,
                                 0xC0602A, 0x9A9AA0, 0xE6E6EA, 0xF0DCA0, 0x2A2A40};
// One row of the kHair table. Hair(v) takes the shape from style and the tint from colour, so one
// shape can appear in several tints without drawing code of its own.
struct HairSpec {
    // Selects the case in Hair's switch. Styles 0 to 22 have their own cases, and any other value,
    // such as the 23 in the table, is drawn by the default case.
    int style;
    // Index into kHairColours, used without a range check, so it must stay within 0 to 9.
    int colour;
};
// The row number is the v given to Hair, so inserting or reordering rows changes which picture a
// number yields. Rows 0 to 23 go through the styles in order and rows 24 to 29 repeat some in
// another colour: v = 24 is {0, 6}, the short crop of v = 0 in 0x9A9AA0.
const HairSpec kHair[] = {
    {0, 1},  {1, 4},  {2, 0},  {3, 3},  {4, 2},  {5, 5},  {6, 1},  {7, 0},  {8, 4},  {9, 8},
    {10, 9}, {11, 6}, {12, 3}, {13, 4}, {14, 1}, {15, 0}, {16, 2}, {17, 0}, {18, 1}, {19, 2},
    {20, 5}, {21, 8}, {22, 7}, {23, 6}, {0, 6},  {4, 0},  {8, 0},  {12, 7}, {1, 2},  {16, 5},
};

// The cap of hair over the head from temple to temple, its front edge at the hairline.
void Cap(cairo_t* cr, double side, double top, double lineY, double dip) {
    // Leaves a closed path for the caller to paint. The first two curves go over the crown through
    // (50, top) and the last two come back along the hairline through (50, lineY). A positive dip
    // lifts the hairline's control points on either side of the middle: with 21, 11, 22, 1 the cap
    // runs from x 29 to 71, and the hairline meets the centre at y 22 with its controls at y 21.
    cairo_move_to(cr, 50 - side, 36);
    cairo_curve_to(cr, 50 - side - 2, 18, 50 - 12, top, 50, top);
    cairo_curve_to(cr, 50 + 12, top, 50 + side + 2, 18, 50 + side, 36);
    cairo_curve_to(cr, 50 + side - 2, 28, 50 + 14, lineY - dip, 50, lineY);
    cairo_curve_to(cr, 50 - 14, lineY - dip, 50 - side + 2, 28, 50 - side, 36);
    cairo_close_path(cr);
}

// A long fall of hair on one side of the face down to y.
void Side(cairo_t* cr, int side, double inner, double outer, double bottom) {
    // side is -1 or 1 and multiplies every horizontal offset, so a single set of numbers gives
    // mirrored locks. For inner 18 and outer 25 the edges start from x 68 and 75 on one side, and
    // 32 and 25 on the other.
    double a = 50 + side * inner, b = 50 + side * outer;
    cairo_move_to(cr, a, 24);
    cairo_curve_to(cr, a + side * 1, 40, a - side * 1, 56, a + side * 2, bottom);
    cairo_line_to(cr, b, bottom - 2);
    cairo_curve_to(cr, b + side * 1, 60, b + side * 2, 36, b - side * 3, 18);
    cairo_close_path(cr);
}

// Hair falling behind the head, the same on both sides: from the temples at
// (50 -+ half, top), bulging out by bulge, down to (50 -+ foot, bottom).
void Fall(cairo_t* cr, double half, double top, double bulge, double foot, double bottom) {
    // The control points sit at fixed fractions of the height, so a short and a long fall keep the
    // same kind of bulge. With top 24 and bottom 84, h is 60 and the controls lie at y 45 and y
    // 69.
    double h = bottom - top;
    cairo_move_to(cr, 50 - half, top);
    cairo_curve_to(cr, 50 - half - bulge, top + h * 0.35, 50 - half - bulge, top + h * 0.75, 50 - foot, bottom);
    cairo_line_to(cr, 50 + foot, bottom);
    cairo_curve_to(cr, 50 + half + bulge, top + h * 0.75, 50 + half + bulge, top + h * 0.35, 50 + half, top);
    cairo_close_path(cr);
}

}  // namespace

// Builds a sprite of two cels for row v, which must be 0 to 29 because the table is indexed
// unchecked. The small lambdas inside share the colours and the canvas, and each style combines
// them with Cap, Side and Fall or with a path of its own.
Sprite Hair(int v) {
    const HairSpec& h = kHair[v];
    Colour col = C(kHairColours[h.colour]);
    Colour line = col.Darker(0.45), shine = col.Lighter(0.35);
    std::vector<Cel> cels;
    // Cel 0 is the front layer and cel 1 the back. Both are pushed for every style, even where a
    // case draws nothing in the back, so the cel numbers mean the same thing whatever the style.
    for (int layer = 0; layer < 2; ++layer)
        cels.push_back(Piece([&](Canvas& c) {
            cairo_t* cr = c.cr();
            // Paints whatever path has been built so far, so each shape needs its outline finished
            // before this is called.
            auto paint = [&] { PaintShaded(c, col, 42, 16, 30, line, 0.9, 0.22, 0.14); };
            auto strands = [&](double x0, double x1, double y0, double y1, int n) {
                for (int k = 0; k < n; ++k) {
                    // Each strand stands in the middle of one of n equal slices, which keeps the
                    // first and last off the ends of the range. For 34 to 66 with n = 9 a slice is
                    // about 3.56 wide, so the strands run from about x 35.8 to 64.2.
                    double t = (k + 0.5) / n, x = x0 + (x1 - x0) * t;
                    cairo_move_to(cr, x, y0);
                    cairo_curve_to(cr, x + 1.5, y0 + (y1 - y0) * 0.4, x - 1.5, y0 + (y1 - y0) * 0.7, x + 0.5, y1);
                }
                // One stroke covers all the strands together, after the loop has gathered them
                // into a single path.
                Ink(c, line, 0.6, 0.45);
            };
            // An arc over the upper left of a circle: y grows downwards here, so 1.15 to 1.55 pi
            // runs from the left side up to just past the top. cairo_arc draws a joining line from
            // any current point, so call this after the previous path has been painted.
            auto sheen = [&](double x, double y, double r) {
                cairo_arc(cr, x, y, r, M_PI * 1.15, M_PI * 1.55);
                Ink(c, shine, 1.4, 0.6);
            };
            auto curls = [&](double cx, double cy, double rx, double ry, int n, double r) {
                for (int k = 0; k < n; ++k) {
                    // Spreads n curls over the upper half of an ellipse, both ends included.
                    // Dividing by n - 1 means n must be at least 2. With n = 9 the step is 22.5
                    // degrees and k = 4 lands on the crown, at cy - ry.
                    double a = M_PI + k * M_PI / (n - 1);
                    Oval(cr, cx + std::cos(a) * rx, cy + std::sin(a) * ry, r, r);
                }
                // The curls are painted as one path, so they are shaded as a single mass instead
                // of one by one.
                paint();
            };
            bool front = layer == 0;
            switch (h.style) {
                case 0:  // short crop
                    if (front) {
                        Cap(cr, 21, 11, 22, 1);
                        paint();
                        sheen(46, 22, 9);
                    }
                    break;
                case 1:  // side part with a swoop
                    if (front) {
                        cairo_move_to(cr, 28.5, 37);
                        cairo_curve_to(cr, 26, 16, 40, 9, 52, 10);
                        cairo_curve_to(cr, 66, 10, 74, 20, 71.5, 37);
                        cairo_curve_to(cr, 69, 27, 62, 22, 56, 21);
                        cairo_curve_to(cr, 46, 20, 38, 25, 33, 31);
                        cairo_close_path(cr);
                        paint();
                        cairo_move_to(cr, 42, 12);
                        cairo_curve_to(cr, 40, 16, 38, 20, 37, 26);
                        Ink(c, line, 0.8, 0.6);
                        sheen(56, 22, 10);
                    } else {
                        Oval(cr, 50, 28, 23, 16);
                        // The back mass is a flat fill from the colour table, without the shading
                        // that paint gives the front.
                        Fill(c, kHairColours[h.colour]);
                    }
                    break;
                case 2:  // spiky
                    if (front) {
                        cairo_move_to(cr, 28.5, 34);
                        for (int k = 0; k <= 8; ++k) {
                            // The base line is highest in the middle and falls by 1.4 for each
                            // step outwards: 15 at k = 4 and 20.6 at k = 0 and k = 8. Each spike
                            // starts from a notch at base + 4.
                            double x = 30 + k * 5, base = 15 + std::abs(k - 4) * 1.4;
                            cairo_line_to(cr, x, base + 4);
                            // Odd spikes are 3 shorter, which breaks up the row. At k = 4 the tip
                            // is at y 8, while at k = 3 it is at 16.4 - 7 + 3 = 12.4.
                            cairo_line_to(cr, x + 2.5, base - 7 + (k % 2) * 3);
                        }
                        cairo_line_to(cr, 71.5, 34);
                        // Returns to the starting point along the hairline, closing the zigzag
                        // from below.
                        cairo_curve_to(cr, 66, 24, 34, 24, 28.5, 34);
                        cairo_close_path(cr);
                        paint();
                    }
                    break;
                case 3:  // bowl cut with a straight fringe
                    if (front) {
                        cairo_move_to(cr, 27.5, 40);
                        cairo_curve_to(cr, 25, 14, 75, 14, 72.5, 40);
                        cairo_line_to(cr, 70, 40);
                        cairo_line_to(cr, 69, 29.5);
                        cairo_line_to(cr, 31, 29.5);
                        cairo_line_to(cr, 30, 40);
                        cairo_close_path(cr);
                        paint();
                        // The strands end at y 29.5, the same height as the straight fringe edge
                        // above, so the two numbers must change together.
                        strands(34, 66, 20, 29.5, 9);
                    }
                    break;
                case 4:  // long and straight
                case 21:  // long with bangs
                    if (front) {
                        // The side locks are painted before the cap or the bangs, so the hair on
                        // top covers their upper ends.
                        for (int s = -1; s <= 1; s += 2) {
                            Side(cr, s, 18, 25, 74);
                            paint();
                        }
                        // The two styles differ in this one shape. Both branches just build a
                        // path, and the paint after them serves either.
                        if (h.style == 21) {
                            cairo_move_to(cr, 29, 32);
                            cairo_curve_to(cr, 26, 12, 74, 12, 71, 32);
                            cairo_line_to(cr, 68, 29);
                            cairo_curve_to(cr, 60, 30, 40, 30, 32, 29);
                            cairo_close_path(cr);
                        } else {
                            Cap(cr, 21, 11, 19, 2);
                        }
                        paint();
                        sheen(45, 24, 11);
                    } else {
                        Fall(cr, 23, 24, 5, 25, 84);
                        c.Set(col);
                        // The path has to survive the fill because the Ink after it strokes the
                        // same outline. A plain cairo_fill would clear it and the edge would be
                        // lost.
                        cairo_fill_preserve(cr);
                        Ink(c, line, 0.8);
                    }
                    break;
                case 5:  // ponytail
                    if (front) {
                        Cap(cr, 21, 11, 20, 1.5);
                        paint();
                        sheen(45, 22, 10);
                    } else {
                        cairo_move_to(cr, 64, 16);
                        cairo_curve_to(cr, 82, 12, 86, 34, 78, 52);
                        cairo_curve_to(cr, 80, 36, 74, 26, 66, 24);
                        cairo_close_path(cr);
                        paint();
                    }
                    break;
                case 6:  // bun on top
                    if (front) {
                        Cap(cr, 21, 12, 21, 1.5);
                        paint();
                        cairo_move_to(cr, 40, 13);
                        cairo_curve_to(cr, 44, 16, 46, 20, 46, 23);
                        cairo_move_to(cr, 60, 13);
                        cairo_curve_to(cr, 56, 16, 54, 20, 54, 23);
                        Ink(c, line, 0.7, 0.5);
                    } else {
                        Oval(cr, 50, 9, 9, 7);
                        paint();
                    }
                    break;
                case 7:  // afro
                    if (front) {
                        curls(50, 25, 19, 11, 9, 4.2);
                    } else {
                        // The large mass lies in the back cel, while the front has just a row of
                        // curls along the top of the head.
                        Oval(cr, 50, 28, 31, 26);
                        paint();
                        for (int k = 0; k < 18; ++k) {
                            // Eighteen small ovals, one every 20 degrees, are stroked for texture.
                            // They reach 27 + 2.2 across and 22 + 2.2 down from the centre, which
                            // keeps them inside the 31 by 26 mass.
                            double a = k * 2 * M_PI / 18;
                            Oval(cr, 50 + std::cos(a) * 27, 28 + std::sin(a) * 22, 2.2, 2.2);
                        }
                        Ink(c, line, 0.5, 0.5);
                    }
                    break;
                case 8:  // bob to the jaw
                    if (front) {
                        // One outline goes up the outer side, over the crown and down the other
                        // side, then returns along the inner edge and the fringe. That leaves the
                        // face open between the two lengths of hair.
                        cairo_move_to(cr, 30, 60);
                        cairo_curve_to(cr, 22, 40, 24, 10, 50, 10);
                        cairo_curve_to(cr, 76, 10, 78, 40, 70, 60);
                        cairo_line_to(cr, 66.5, 58);
                        cairo_curve_to(cr, 70, 44, 68, 30, 62, 26);
                        cairo_curve_to(cr, 55, 29, 42, 29, 36, 26);
                        cairo_curve_to(cr, 32, 30, 30, 44, 33.5, 58);
                        cairo_close_path(cr);
                        paint();
                        sheen(44, 24, 12);
                    } else {
                        // The back reaches y 64, a little below the front's ends at y 60, so hair
                        // also shows behind the jaw.
                        Fall(cr, 22, 30, 4, 20, 64);
                        Fill(c, kHairColours[h.colour]);
                    }
                    break;
                case 9:  // pixie
                    if (front) {
                        cairo_move_to(cr, 29, 38);
                        cairo_curve_to(cr, 25, 14, 64, 6, 72, 30);
                        cairo_curve_to(cr, 66, 24, 56, 26, 46, 30);
                        cairo_curve_to(cr, 40, 32, 34, 30, 31, 28);
                        cairo_close_path(cr);
                        paint();
                        strands(38, 62, 14, 26, 6);
                    }
                    break;
                case 10:  // mohawk
                    if (front) {
                        cairo_move_to(cr, 45, 26);
                        for (int k = 0; k < 5; ++k) {
                            // Even tips reach y 6 and odd ones y 3, with notches at y 14 between
                            // them. Here the odd spikes are the taller ones, unlike in the spiky
                            // style.
                            cairo_line_to(cr, 44 + k * 3, 10 - (k % 2) * 3 - 4);
                            cairo_line_to(cr, 46 + k * 3, 14);
                        }
                        cairo_line_to(cr, 56, 26);
                        cairo_close_path(cr);
                        paint();
                    }
                    break;
                case 11:  // balding: the sides only
                    if (front) {
                        // Two narrow strips, 3 wide at the bottom, follow the sides of the head
                        // from y 44 up to y 20. Nothing is drawn between them, so the crown stays
                        // bare.
                        for (int s = -1; s <= 1; s += 2) {
                            cairo_move_to(cr, 50 + s * 20.5, 44);
                            cairo_curve_to(cr, 50 + s * 23, 36, 50 + s * 22, 26, 50 + s * 15, 20);
                            cairo_curve_to(cr, 50 + s * 18, 28, 50 + s * 18, 36, 50 + s * 17.5, 44);
                            cairo_close_path(cr);
                            paint();
                        }
                    }
                    break;
                case 12:  // long waves
                    if (front) {
                        for (int s = -1; s <= 1; s += 2) {
                            double a = 50 + s * 18, b = 50 + s * 26;
                            cairo_move_to(cr, a, 24);
                            // The inner edge goes down in five waves of 9 units, from y 24 through
                            // 38, 47, 56 and 65 to 74 (the first is longer).
                            for (int k = 0; k < 5; ++k)
                                cairo_curve_to(cr, a - s * 2, 30 + k * 9, a + s * 2, 34 + k * 9, a, 38 + k * 9);
                            cairo_line_to(cr, b, 72);
                            // The outer edge is drawn from the bottom up, so k counts down to keep
                            // the outline continuous: from y 72 to 62, then 53, 44, 35 and 26.
                            // Counting up would make the outline jump back and cross itself.
                            for (int k = 4; k >= 0; --k)
                                cairo_curve_to(cr, b + s * 2, 34 + k * 9, b - s * 2, 30 + k * 9, b, 26 + k * 9);
                            cairo_close_path(cr);
                            paint();
                        }
                        Cap(cr, 21, 10, 20, 3);
                        paint();
                        sheen(44, 24, 11);
                    } else {
                        Oval(cr, 50, 46, 28, 34);
                        Fill(c, kHairColours[h.colour]);
                    }
                    break;
                case 13:  // pigtails
                    if (front) {
                        Cap(cr, 21, 11, 19, 2);
                        paint();
                        // The parting runs from the crown to the hairline, using the same 11 and
                        // 19 that were passed to Cap. Change them together.
                        cairo_move_to(cr, 50, 11);
                        cairo_line_to(cr, 50, 19);
                        Ink(c, line, 0.8);
                    } else {
                        for (int s = -1; s <= 1; s += 2) {
                            cairo_move_to(cr, 50 + s * 20, 30);
                            cairo_curve_to(cr, 50 + s * 34, 30, 50 + s * 36, 52, 50 + s * 30, 62);
                            cairo_curve_to(cr, 50 + s * 30, 48, 50 + s * 26, 40, 50 + s * 20, 38);
                            cairo_close_path(cr);
                            paint();
                            // The hair tie is painted after the pigtail so that it lies over its
                            // root. Its colour is fixed and does not follow the hair.
                            Oval(cr, 50 + s * 22.5, 33, 2.2, 2.2);
                            Fill(c, 0xE84393);
                        }
                    }
                    break;
                case 14:  // buzz cut
                    if (front) {
                        Cap(cr, 20.5, 13, 22, 0.5);
                        c.Set(col, 0.7);
                        cairo_fill(cr);
                        // Seeding from v gives a variant the same dots each time it is drawn, and
                        // gives another variant of this style a different scatter.
                        Rng rng(uint64_t(v) + 91);
                        for (int k = 0; k < 60; ++k) {
                            // x is drawn from the generator before y. Swapping them would change
                            // the pattern even with the same seed.
                            double x = rng.Range(32, 68), y = rng.Range(15, 22);
                            cairo_rectangle(cr, x, y, 0.7, 0.7);
                        }
                        // The dots take the hair's own colour unless its darkened line colour
                        // still has a red above one half, in which case they turn dark grey to
                        // stand out. Row 14 uses 0x3A2414, whose red is about 0.23 even before
                        // darkening, so it keeps its own colour.
                        Fill(c, line.r > 0.5 ? 0x202020 : kHairColours[h.colour], 0.8);
                    }
                    break;
                case 15:  // pompadour
                    if (front) {
                        cairo_move_to(cr, 29, 34);
                        cairo_curve_to(cr, 26, 18, 34, 4, 52, 4);
                        cairo_curve_to(cr, 66, 4, 74, 14, 71, 34);
                        cairo_curve_to(cr, 68, 24, 62, 20, 56, 20);
                        cairo_curve_to(cr, 48, 24, 40, 22, 29, 34);
                        cairo_close_path(cr);
                        paint();
                        sheen(52, 14, 10);
                        sheen(52, 18, 8);
                    }
                    break;
                case 16:  // short curls
                    if (front) {
                        curls(50, 24, 19, 10, 9, 3.4);
                        // A smaller second row is painted over the first. Six curls put none
                        // exactly on the centre line, so they straddle the crown curl of the nine
                        // below.
                        curls(50, 22, 13, 6, 6, 3.2);
                    }
                    break;
                case 17:  // braids behind the shoulders
                    if (front) {
                        Cap(cr, 21, 11, 19, 1);
                        paint();
                        cairo_move_to(cr, 44, 12);
                        cairo_line_to(cr, 46, 19);
                        cairo_move_to(cr, 56, 12);
                        cairo_line_to(cr, 54, 19);
                        Ink(c, line, 0.7);
                        // Each braid is a column of six ovals from y 40 to 72.5. They are 7.2 tall
                        // and 6.5 apart, so neighbours overlap slightly, and painting them one at
                        // a time keeps every link's edge visible.
                        for (int s = -1; s <= 1; s += 2)
                            for (int k = 0; k < 6; ++k) {
                                Oval(cr, 50 + s * 22, 40 + k * 6.5, 3.2, 3.6);
                                paint();
                            }
                    }
                    break;
                case 18:  // top knot
                    if (front) {
                        Cap(cr, 21, 12, 21, 1);
                        paint();
                        strands(36, 64, 14, 22, 7);
                    } else {
                        Oval(cr, 54, 10, 6, 5);
                        paint();
                    }
                    break;
                case 19:  // curtains: a middle part
                    if (front) {
                        // Both halves start at (50, 11) and end their lower edge 2 units from the
                        // centre at y 20, which leaves a thin wedge open as the parting. The
                        // strands below are drawn in two groups to keep out of it.
                        for (int s = -1; s <= 1; s += 2) {
                            cairo_move_to(cr, 50, 11);
                            cairo_curve_to(cr, 50 + s * 16, 11, 50 + s * 24, 18, 50 + s * 21, 40);
                            cairo_curve_to(cr, 50 + s * 17, 30, 50 + s * 10, 26, 50 + s * 2, 20);
                            cairo_close_path(cr);
                            paint();
                        }
                        strands(34, 46, 14, 26, 3);
                        strands(54, 66, 14, 26, 3);
                    }
                    break;
                case 20:  // mullet
                    if (front) {
                        Cap(cr, 21, 11, 21, 1);
                        paint();
                    } else {
                        Fall(cr, 22, 36, 4, 18, 70);
                        paint();
                    }
                    break;
                case 22:  // a fringe swept to the side over one brow
                    if (front) {
                        cairo_move_to(cr, 28.5, 40);
                        cairo_curve_to(cr, 24, 14, 70, 6, 72, 36);
                        cairo_curve_to(cr, 66, 26, 58, 24, 52, 26);
                        cairo_curve_to(cr, 44, 28, 38, 33, 33, 38);
                        cairo_close_path(cr);
                        paint();
                        strands(38, 60, 16, 28, 5);
                    } else {
                        Oval(cr, 50, 32, 24, 20);
                        Fill(c, kHairColours[h.colour]);
                    }
                    break;
                default:  // dreadlocks
                    if (front) {
                        Cap(cr, 21, 11, 20, 1);
                        paint();
                        for (int k = 0; k < 8; ++k) {
                            double x = 31 + k * 5.4;
                            // The two outermost locks are 40 long, the next pair 24 and the four
                            // in the middle 9. Starting at y 18 they end at 58, 42 and 27, so long
                            // locks frame the face and short ones stay on the forehead.
                            double len = k == 0 || k == 7 ? 40 : k == 1 || k == 6 ? 24 : 9;
                            cairo_move_to(cr, x, 18);
                            cairo_curve_to(cr, x - 1, 18 + len * 0.4, x + 1, 18 + len * 0.7, x, 18 + len);
                            Ink(c, col, 3.2);
                            // The same curve is built again for a second, thin stroke in the line
                            // colour, drawn down the middle of the thick lock.
                            cairo_move_to(cr, x, 18);
                            cairo_curve_to(cr, x - 1, 18 + len * 0.4, x + 1, 18 + len * 0.7, x, 18 + len);
                            Ink(c, line, 0.5, 0.6);
                        }
                    } else {
                        // Nine longer locks from x 28 to 72 hang down to y 78 in the back cel, and
                        // fill the gaps between the front ones.
                        for (int k = 0; k < 9; ++k) {
                            double x = 28 + k * 5.5;
                            cairo_move_to(cr, x, 22);
                            cairo_curve_to(cr, x - 3, 44, x + 3, 60, x, 78);
                            Ink(c, col, 3.4);
                        }
                    }
                    break;
            }
        }));
    return Cels(std::move(cels));
}

// ---- facial hair ---------------------------------------------------------------------

namespace {
// FacialHair picks from these with a remainder of 6, so that number must change if a colour is
// added or removed.
const uint32_t kBeardColours[] = {0x2A1A10, 0x5A3A20, 0xB89050, 0x9A4A20, 0x9A9AA0, 0x1A1412};
}  // namespace

// Draws one cel: v picks both the shape and the colour. Values of 11 and above get the chin strap,
// and v must not be negative, since the remainder would then give an invalid index.
Sprite FacialHair(int v) {
    // 5 and 6 share no factor, so any six consecutive variants use all six colours. v = 0, 1, 2, 3
    // give indices 0, 5, 4, 3.
    Colour col = C(kBeardColours[size_t((v * 5) % 6)]);
    Colour line = col.Darker(0.4);
    return Cels({Piece([&](Canvas& c) {
        cairo_t* cr = c.cr();
        auto paint = [&] { PaintShaded(c, col, 46, 54, 14, line, 0.7, 0.2, 0.1); };
        // Builds and paints a symmetric mustache. w is the half width, thick raises the upper
        // edge, and droop moves the tips from y 54, down when positive and up when negative. The
        // middle stays between y 52.2 and 53.6 whatever the arguments.
        auto mustache = [&](double w, double droop, double thick) {
            cairo_move_to(cr, 50, 52.2);
            cairo_curve_to(cr, 50 - w * 0.4, 51 - thick, 50 - w, 51.5 - thick * 0.5, 50 - w - 0.5, 54 + droop);
            cairo_curve_to(cr, 50 - w * 0.6, 53.5, 50 - w * 0.3, 53.8, 50, 53.6);
            cairo_curve_to(cr, 50 + w * 0.3, 53.8, 50 + w * 0.6, 53.5, 50 + w + 0.5, 54 + droop);
            cairo_curve_to(cr, 50 + w, 51.5 - thick * 0.5, 50 + w * 0.4, 51 - thick, 50, 52.2);
            cairo_close_path(cr);
            paint();
        };
        // Builds the path without painting it, unlike mustache. The mouth oval is a second shape
        // inside the outline and is sure to be a hole just under the even-odd rule, so callers set
        // that rule before they paint or clip.
        auto beardPath = [&](double side, double bottom, double cheek) {
            cairo_move_to(cr, 50 - side, cheek);
            cairo_curve_to(cr, 50 - side, bottom - 10, 50 - 12, bottom, 50, bottom);
            cairo_curve_to(cr, 50 + 12, bottom, 50 + side, bottom - 10, 50 + side, cheek);
            cairo_curve_to(cr, 50 + side - 3, 52, 50 + 9, 51, 50, 51.5);
            cairo_curve_to(cr, 50 - 9, 51, 50 - side + 3, 52, 50 - side, cheek);
            cairo_close_path(cr);
            // The mouth shows through.
            Oval(cr, 50, 56.5, 6.5, 2.6);
        };
        switch (v) {
            case 0: mustache(7, 0, 1.8); break;                       // chevron
            case 1:                                                   // handlebar
                mustache(6.5, -2.5, 1.4);
                for (int s = -1; s <= 1; s += 2) {
                    // The curls sit on the mustache's tips. A droop of -2.5 puts the tips at y
                    // 51.5 and x 50 -+ 7, and circles of radius 1.6 centred 8.5 out reach in to
                    // 6.9, so they touch.
                    cairo_arc(cr, 50 + s * 8.5, 51.5, 1.6, 0, 2 * M_PI);
                    paint();
                }
                break;
            case 2:  // pencil
                cairo_move_to(cr, 44.5, 53);
                cairo_curve_to(cr, 47, 52.3, 53, 52.3, 55.5, 53);
                Ink(c, col, 1.0);
                break;
            case 3:  // a full beard
                beardPath(20, 72, 42);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                paint();
                // The fill rule stays set on the context, so it is put back before the mustache is
                // painted over the beard.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                mustache(7.5, 1, 1.6);
                break;
            case 4:  // goatee
                // The patch starts at y 59, about where beardPath's mouth opening ends (56.5 + 2.6
                // = 59.1), so it needs no hole.
                cairo_move_to(cr, 45.5, 59);
                cairo_curve_to(cr, 45, 66, 55, 66, 54.5, 59);
                cairo_curve_to(cr, 52, 60.5, 48, 60.5, 45.5, 59);
                cairo_close_path(cr);
                paint();
                mustache(5.5, 1.5, 1.2);
                break;
            case 5: {  // stubble
                // A fixed seed keeps the stubble the same each time it is drawn.
                Rng rng(1234);
                // The save and restore pair undoes both the clip and the fill rule. cairo_clip can
                // only narrow the area, so restoring is how the full canvas becomes available
                // again.
                cairo_save(cr);
                beardPath(20, 68, 44);
                // Must come before cairo_clip, which reads the current rule to decide that the
                // mouth lies outside the clip.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_clip(cr);
                for (int k = 0; k < 420; ++k) {
                    // The dots are scattered over a box slightly larger than the beard, whose
                    // outline spans x 30 to 70 and y 44 to 68, and the clip trims the rest. y is
                    // drawn before x, and that order is part of the pattern.
                    double y = rng.Range(42, 70), x = rng.Range(28, 72);
                    cairo_rectangle(cr, x, y, 0.6, 0.6);
                }
                c.Set(col, 0.55);
                cairo_fill(cr);
                cairo_restore(cr);
                break;
            }
            case 6:  // mutton chops
                for (int s = -1; s <= 1; s += 2) {
                    cairo_move_to(cr, 50 + s * 19.5, 38);
                    cairo_curve_to(cr, 50 + s * 20.5, 50, 50 + s * 16, 58, 50 + s * 9, 56);
                    cairo_curve_to(cr, 50 + s * 12, 52, 50 + s * 15.5, 46, 50 + s * 15.5, 38);
                    cairo_close_path(cr);
                    paint();
                }
                mustache(7, 0.5, 1.2);
                break;
            case 7:  // soul patch
                cairo_move_to(cr, 48.5, 59.5);
                cairo_line_to(cr, 51.5, 59.5);
                cairo_line_to(cr, 50, 62.5);
                cairo_close_path(cr);
                paint();
                break;
            case 8:  // walrus
                // The large droop brings the tips down to y 57.5, level with the mouth, and thick
                // 2.6 makes this the fullest of the mustaches.
                mustache(8.5, 3.5, 2.6);
                break;
            case 9:  // short boxed beard
                beardPath(18.5, 67, 46);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                paint();
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                mustache(6.8, 0.8, 1.2);
                break;
            case 10:  // a long wizard's beard
                // This beard has its own outline because beardPath ends in a round chin, while
                // here both sides meet in a point at (50, 84). The mouth oval is therefore added
                // by hand, with the same even-odd fill.
                cairo_move_to(cr, 30, 44);
                cairo_curve_to(cr, 30, 64, 40, 74, 50, 84);
                cairo_curve_to(cr, 60, 74, 70, 64, 70, 44);
                cairo_curve_to(cr, 67, 52, 59, 51, 50, 51.5);
                cairo_curve_to(cr, 41, 51, 33, 52, 30, 44);
                cairo_close_path(cr);
                Oval(cr, 50, 56.5, 6, 2.4);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                paint();
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                for (int k = 0; k < 5; ++k) {
                    double x = 40 + k * 5;
                    cairo_move_to(cr, x, 62);
                    // The strands gather towards the tip: each ends at three tenths of its
                    // starting distance from the centre. One starting at x 40 ends at 47 and one
                    // at 60 ends at 53, all at y 80, just above the point.
                    cairo_curve_to(cr, x + 1, 68, x - 1, 72, 50 + (x - 50) * 0.3, 80);
                }
                Ink(c, line, 0.6, 0.5);
                mustache(8, 2, 1.8);
                break;
            default:  // chin strap
                // An open curve that is stroked instead of filled, so the strap keeps an even
                // width along the jaw.
                cairo_move_to(cr, 29.5, 42);
                cairo_curve_to(cr, 30, 60, 40, 66.5, 50, 66.5);
                cairo_curve_to(cr, 60, 66.5, 70, 60, 70.5, 42);
                Ink(c, col, 2.2);
                break;
        }
    })});
}

}  // namespace facepieces
}  // namespace resgen
