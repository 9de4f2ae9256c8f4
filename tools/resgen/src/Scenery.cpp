/*
 * Supplies path, gradient and transform helpers for cairo, two finished drawings built on them,
 * and functions that work on pixels. The path and gradient helpers paint nothing: they leave a
 * path or a source on the context, and the caller then fills or strokes. MiniCard and ChipStack do
 * their own painting, the card by mapping a fixed box onto a parallelogram and the chips directly
 * in the caller's coordinates. The pixel functions leave their input untouched and return a new
 * image or a box.
 */
#include "tools/resgen/src/Scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

// Adds to the current path without clearing it, so anything left unpainted there is filled or
// stroked along with the quadrilateral.
void Quad4::Path(cairo_t* cr) const {
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, p[i].x, p[i].y);
    cairo_close_path(cr);
}

void Poly(cairo_t* cr, std::initializer_list<Pt> pts) {
    bool first = true;
    for (Pt p : pts) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

void LinearSource(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& a, const Colour& b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    // The context holds its own reference once the source is set, so dropping ours here frees
    // nothing still in use. The gradient is fixed to the transform in force at that moment; later
    // transforms don't move it.
    cairo_pattern_destroy(p);
}

void RadialSource(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1, const Colour& a,
                  const Colour& b) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The columns are the steps for one unit of x and of y, so (w, 0) lands on a + (b - a) = b and (0,
// h) on c; the fourth corner falls at b + c - a. The result is applied on top of the existing
// transform. Neither w nor h may be 0, and the three points must not lie on one line, or the
// matrix can't be inverted and cairo puts the context into an error state.
void MapBox(cairo_t* cr, double w, double h, Pt a, Pt b, Pt c) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, (b.x - a.x) / w, (b.y - a.y) / w, (c.x - a.x) / h, (c.y - a.y) / h, a.x, a.y);
    cairo_transform(cr, &m);
}

namespace {

// Slot 0 is a filler so that a rank indexes the table directly; a rank outside 1 to 13 gives an
// empty label instead of reading past the end.
const char* RankLabel(int rank) {
    static const char* const k[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? k[rank] : "";
}

}  // namespace

// All measures below are in units of a 56 by 80 card, line widths included: on a card 28 pixels
// wide a width of 2 comes out as one pixel. The shadow is offset in the same units, so it turns
// with the card and reaches slightly beyond the given corners.
void MiniCard(Canvas& c, Pt a, Pt b, Pt c3, int suit, int rank, bool faceUp, uint32_t back) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    MapBox(cr, 56, 80, a, b, c3);
    // A soft shadow on the table, then the card.
    c.RoundRect(3, 3, 56, 80, 6);
    c.Set({0, 0, 0}, 0.28);
    cairo_fill(cr);
    // This path serves both branches: each fills it with its own colour, keeps it, and strokes the
    // border from it.
    c.RoundRect(0, 0, 56, 80, 6);
    if (faceUp) {
        c.Set(Colour::Hex(0xFDFCF8));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x3A3A3A));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Relies on the suit order, with every suit from kDiamonds upwards printed in red.
        Colour ink = Colour::Hex(suit >= kDiamonds ? 0xCC1A30 : 0x141414);
        c.Text(RankLabel(rank), 5, 21, 20, ink, 0, true);
        SuitPath(cr, suit, 12, 31, 12);
        c.Set(ink);
        cairo_fill(cr);
        if (rank >= 11) {
            // A court: a framed panel with a crown.
            c.RoundRect(16, 24, 32, 48, 3);
            c.Set(Colour::Hex(rank == 12 ? 0xCC1A30 : 0x21479A));
            cairo_fill_preserve(cr);
            c.Set(Colour::Hex(0xF0BE2C));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_arc(cr, 32, 46, 8, 0, 2 * M_PI);
            c.Set(Colour::Hex(0xF6D6B2));
            cairo_fill(cr);
            cairo_move_to(cr, 22, 36);
            cairo_line_to(cr, 26, 28);
            cairo_line_to(cr, 32, 34);
            cairo_line_to(cr, 38, 28);
            cairo_line_to(cr, 42, 36);
            cairo_close_path(cr);
            c.Set(Colour::Hex(0xF0BE2C));
            cairo_fill(cr);
            SuitPath(cr, suit, 32, 63, 12);
            c.Set(Colour::Hex(0xFFFFFF));
            cairo_fill(cr);
        } else {
            SuitPath(cr, suit, 33, 50, rank == 1 ? 34 : 26);
            c.Set(ink);
            cairo_fill(cr);
        }
    } else {
        Colour bk = Colour::Hex(back);
        c.Set(bk);
        cairo_fill_preserve(cr);
        c.Set(bk.Darker(0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        c.RoundRect(6, 6, 44, 68, 3);
        c.Set({1, 1, 1}, 0.85);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_save(cr);
        c.RoundRect(9, 9, 38, 62, 2);
        cairo_clip(cr);
        // Each step adds one diagonal in either direction, 8 units apart. The range starts at -8
        // because the panel's lower left corner needs a line that enters at x -64; the clip trims
        // the rest. A single stroke for all of them keeps the crossings from turning brighter.
        for (int k = -8; k < 16; ++k) {
            cairo_move_to(cr, k * 8, 0);
            cairo_line_to(cr, k * 8 + 80, 80);
            cairo_move_to(cr, k * 8 + 80, 0);
            cairo_line_to(cr, k * 8, 80);
        }
        c.Set({1, 1, 1}, 0.3);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// A stack of poker chips standing with its foot's middle at (cx, bottom).
void ChipStack(Canvas& c, double cx, double bottom, int chips, uint32_t colour, double rx) {
    cairo_t* cr = c.cr();
    // Height and flattening follow from the radius: rx 20 gives an oval 7.4 high from its middle
    // and chips 7.08 thick, so five chips rise 35.4.
    double ry = rx * 0.37, t = rx * 0.354;
    // Chips of exactly this near-white get red marks, since white ones would hardly show; any
    // other value gets white.
    Colour col = Colour::Hex(colour), edge = colour == 0xF2F2F2 ? Colour::Hex(0xC0392B) : Colour::Hex(0xFFFFFF);
    double top = bottom - chips * t;
    cairo_rectangle(cr, cx - rx, top, 2 * rx, chips * t);
    Oval(cr, cx, bottom, rx, ry);
    LinearSource(cr, cx - rx, 0, cx + rx, 0, col.Lighter(0.25), col.Darker(0.35));
    cairo_fill(cr);
    // Works upwards from the lowest chip. Odd chips have their marks shifted sideways, so the
    // marks don't line up into columns.
    for (int k = 0; k < chips; ++k) {
        double y = bottom - k * t;
        for (int s = 0; s < 3; ++s) {
            double x = cx - rx + rx * 0.3 + s * rx * 0.65 + (k % 2) * rx * 0.23;
            c.FillRect(x, y - t + t * 0.26, rx * 0.25, t * 0.57, edge, 0.85);
        }
        cairo_move_to(cr, cx - rx, y - t);
        cairo_line_to(cr, cx + rx, y - t);
        c.Set(col.Darker(0.5), 0.7);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
    }
    // The top face comes after the sides because it must cover the straight seam of the uppermost
    // chip. With no chips the wall has no height and just this face remains, lying at the foot.
    Oval(cr, cx, top, rx, ry);
    c.Set(col.Lighter(0.15));
    cairo_fill_preserve(cr);
    c.Set(col.Darker(0.5), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    Oval(cr, cx, top, rx * 0.55, ry * 0.55);
    c.Set(edge, 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - rx, top);
    cairo_line_to(cr, cx - rx, bottom);
    cairo_move_to(cr, cx + rx, top);
    cairo_line_to(cr, cx + rx, bottom);
    c.Set(Colour::Hex(0x2A1A0C), 0.6);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

Image Outline(const Image& shape, int r, const Colour& col) {
    int w = shape.w + 2 * r, h = shape.h + 2 * r;
    // Distance to the nearest opaque pixel, by two passes of a chamfer map.
    const int far = 1 << 20;
    // Every pixel starts out far away, and the picture's own pixels with alpha 96 or more become
    // 0, shifted by r to make room for the border. If none qualifies, all stay beyond r and
    // nothing is filled in.
    std::vector<int> d(size_t(w) * size_t(h), far);
    for (int y = 0; y < shape.h; ++y)
        for (int x = 0; x < shape.w; ++x)
            if (shape.at(x, y).a >= 96) d[size_t(y + r) * size_t(w) + size_t(x + r)] = 0;
    auto at = [&](int x, int y) -> int& { return d[size_t(y) * size_t(w) + size_t(x)]; };
    // A straight step costs 3 and a diagonal one 4, close to the true ratio of 1.41. This pass
    // carries distances right and down, the next one left and up; both are needed, as each sees
    // only the neighbours it has already visited.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& v = at(x, y);
            if (x > 0) v = std::min(v, at(x - 1, y) + 3);
            if (y > 0) v = std::min(v, at(x, y - 1) + 3);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 4);
            if (x + 1 < w && y > 0) v = std::min(v, at(x + 1, y - 1) + 4);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            int& v = at(x, y);
            if (x + 1 < w) v = std::min(v, at(x + 1, y) + 3);
            if (y + 1 < h) v = std::min(v, at(x, y + 1) + 3);
            if (x + 1 < w && y + 1 < h) v = std::min(v, at(x + 1, y + 1) + 4);
            if (x > 0 && y + 1 < h) v = std::min(v, at(x - 1, y + 1) + 4);
        }
    Image out(w, h);
    // Here cr is the red byte, not a cairo context.
    uint8_t cr = uint8_t(col.r * 255), cg = uint8_t(col.g * 255), cb = uint8_t(col.b * 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dist = at(x, y) / 3.0;
            if (dist > r) continue;
            // Solid up to r - 1, then fading to nothing at r: with r 2, a distance of 1 is opaque,
            // 4/3 gives about two thirds and 2 gives 0.
            double a = dist <= r - 1 ? 1.0 : r - dist;
            out.at(x, y) = {cr, cg, cb, uint8_t(std::clamp(a, 0.0, 1.0) * 255)};
        }
    return out;
}

Image Grayed(const Image& img) {
    Image out = img;
    for (Rgba& p : out.px) {
        if (!p.a) continue;
        double l = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
        // Brightness is squeezed to under half its range around a mid grey: black becomes 60 and
        // white 175.
        uint8_t v = uint8_t(std::clamp(118 + (l - 128) * 0.45, 0.0, 255.0));
        p.r = p.g = p.b = v;
    }
    return out;
}

// Moves each channel the share t of its way to 255, so 100 at 0.5 becomes 177. Keep t within 0 to
// 1, or the result may not fit in a byte.
Image Lit(const Image& img, double t) {
    Image out = img;
    for (Rgba& p : out.px) {
        p.r = uint8_t(p.r + (255 - p.r) * t);
        p.g = uint8_t(p.g + (255 - p.g) * t);
        p.b = uint8_t(p.b + (255 - p.b) * t);
    }
    return out;
}

Box OpaqueBox(const Image& img) {
    // The limits start inside out so that the first pixel found sets all four; x1 still at -1
    // means there was none.
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (img.at(x, y).a) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {0, 0, 0, 0};
    // Both limits are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace resgen
