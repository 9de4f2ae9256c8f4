/*
 * Draws the pieces of cartoon characters and their scenes with cairo, on a picture laid out as 100
 * wide by 84 high with y growing downward. Shapes are built as the current cairo path, and the
 * painting helpers then fill or stroke that path and leave it empty for the next shape. Shoulders
 * and EyePath just add to the path, while HeadMove just changes the transform, so their callers
 * must do the rest. Because cairo keeps path points already transformed, much of the code builds a
 * shape in a moved, turned or scaled frame, restores the frame, and strokes afterwards so that
 * line widths are not distorted.
 */
#include "tools/resgen/src/CharacterParts.h"

#include <algorithm>
#include <cmath>

#include "tools/resgen/src/Shapes.h"

namespace resgen::art {

// Needs a path already built. The fill keeps the path so the stroke can reuse it, and the stroke
// then clears it. The stroke comes second and is centred on the edge, so half its width covers the
// fill.
void Paint(Canvas& c, const Colour& fill, const Colour& line, double width) {
    c.Set(fill);
    cairo_fill_preserve(c.cr());
    c.Set(line);
    cairo_set_line_width(c.cr(), width);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c.cr());
}

// Works like Paint, with a radial gradient in place of the flat fill. hx, hy is the centre of the
// highlight and is read in the transform in force at the call.
void PaintShaded(Canvas& c, const Colour& base, double hx, double hy, double r, const Colour& line, double width,
                 double light, double dark) {
    cairo_t* cr = c.cr();
    // The gradient runs from 0.1 r to r, so the 0.55 stop falls at 0.1 r + 0.55 * 0.9 r = 0.595 r.
    // Cairo extends gradients with their end colours, so parts of the shape beyond r get the
    // darkest shade.
    cairo_pattern_t* g = cairo_pattern_create_radial(hx, hy, r * 0.1, hx, hy, r);
    Colour hi = base.Lighter(light), lo = base.Darker(dark);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    c.Set(line);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Strokes and clears the current path. Round caps matter here because the paths are often open
// lines, such as brows and lashes, whose ends show.
void Ink(Canvas& c, const Colour& col, double width, double alpha) {
    cairo_t* cr = c.cr();
    c.Set(col, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Covers the whole picture, so it has to be drawn before anything that should stay visible.
void Backdrop(Canvas& c, const Colour& top, const Colour& bottom) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 84);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, 100, 84);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Both stops share one colour and only alpha falls to 0, so the edge fades out without a tint or a
// visible rim. The path must be empty on entry, since cairo_arc would otherwise draw a line from
// the current point.
void Glow(Canvas& c, double x, double y, double r, const Colour& col, double alpha) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// An elliptical fade: a unit circle and its gradient are stretched together by rx and ry. The
// source is set and filled before the restore so that the gradient takes the same stretch as the
// circle. Neither radius may be 0, because cairo treats such a scale as an error.
void Blush(Canvas& c, double x, double y, double rx, double ry, double alpha, uint32_t rgb) {
    cairo_t* cr = c.cr();
    Colour col = C(rgb);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Adds a closed outline that is symmetric about x = 50, and leaves painting to the caller. With
// edge = 10 it starts at (10, 84), peaks at (50, 66) and ends at (90, 84); a larger edge gives
// narrower shoulders.
void Shoulders(cairo_t* cr, double edge) {
    cairo_move_to(cr, edge, 84);
    cairo_curve_to(cr, edge + 2, 71, 28, 66, 50, 66);
    cairo_curve_to(cr, 72, 66, 98 - edge, 71, 100 - edge, 84);
    cairo_close_path(cr);
}

// Changes the transform without saving it, so the caller must wrap this and the head drawing in
// save and restore. Points are turned by tilt about (50, 64), just below the top of the shoulders,
// and then shifted by bob, so the bob stays vertical however far the head tilts.
void HeadMove(cairo_t* cr, const Pose& p) {
    cairo_translate(cr, 0, p.bob);
    cairo_translate(cr, 50, 64);
    cairo_rotate(cr, p.tilt);
    cairo_translate(cr, -50, -64);
}

// The outline of an eye round its centre, in a turned frame.
void EyePath(cairo_t* cr, double x, double y, const EyeLook& e, int side) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // side is 1 or -1 and mirrors the eye. With side 1 a positive slant lifts the right end, and
    // with side -1 the left end, so the outer corners rise on both eyes.
    cairo_rotate(cr, -e.slant * side);
    if (e.kind == 1) {
        double rx = e.rx, ry = e.ry;
        // An almond shape from the inner corner to the outer one and back. The control points sit
        // at about 1.3 ry because a cubic reaches roughly three quarters of their height: 0.375 *
        // (1.35 + 1.3) + 0.0125 gives about 1.0 ry at the top.
        cairo_move_to(cr, -rx * side, 0);
        cairo_curve_to(cr, -rx * 0.5 * side, -ry * 1.35, rx * 0.55 * side, -ry * 1.3, rx * side, -ry * 0.1);
        cairo_curve_to(cr, rx * 0.6 * side, ry * 1.3, -rx * 0.4 * side, ry * 1.3, -rx * side, 0);
        cairo_close_path(cr);
    } else {
        cairo_scale(cr, e.rx, e.ry);
        // Without a new sub-path, the arc would be joined by a line to whatever point the path
        // last reached.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    }
    cairo_restore(cr);
}

// Paints in layers: eyeball, iris or highlights, lid, outline, lashes. lookX and lookY move the
// gaze as fractions of the eye's size, and open runs from 0 for shut to 1 for fully open.
void Eye(Canvas& c, double x, double y, const EyeLook& e, double open, double lookX, double lookY, int side) {
    cairo_t* cr = c.cr();
    Colour ink = C(e.ink);
    double rx = e.rx, ry = e.ry;
    // Below this opening the eye becomes a single curve sagging below the centre, with lashes
    // pointing down, and the layered drawing is skipped.
    if (open < 0.12) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -e.slant * side);
        cairo_move_to(cr, -rx, 0);
        cairo_curve_to(cr, -rx * 0.4, ry * 0.6, rx * 0.4, ry * 0.6, rx, 0);
        cairo_restore(cr);
        Ink(c, ink, e.kind == 1 ? 1.4 : 1.2);
        if (e.lashes) {
            cairo_move_to(cr, x + side * rx * 0.7, y + ry * 0.35);
            cairo_line_to(cr, x + side * (rx + 1.0), y + ry * 0.9);
            cairo_move_to(cr, x + side * rx * 0.25, y + ry * 0.5);
            cairo_line_to(cr, x + side * (rx * 0.4), y + ry * 1.05);
            Ink(c, ink, 0.8);
        }
        return;
    }
    EyePath(cr, x, y, e, side);
    if (e.kind == 1) {
        cairo_pattern_t* g = cairo_pattern_create_radial(x - 1, y - 2, 0.5, x, y, rx * 1.1);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.22, 0.24, 0.3);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.02, 0.05);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    } else {
        c.Set(C(e.white));
        cairo_fill_preserve(cr);
    }
    // The clip takes over the path kept by the fill, so the iris and lid can overrun the eye's
    // edge and still be trimmed to it.
    cairo_save(cr);
    cairo_clip(cr);
    double px = x + lookX * rx * 0.42, py = y + lookY * ry * 0.38 + 0.2;
    // Kind 1 is a dark eye with no iris, so the gaze shows only through the movement of its two
    // highlights.
    if (e.kind == 1) {
        Oval(cr, px - rx * 0.3, py - ry * 0.35, rx * 0.22, ry * 0.22);
        c.Set({1, 1, 1}, 0.85);
        cairo_fill(cr);
        Oval(cr, px + rx * 0.25, py + ry * 0.2, rx * 0.08, ry * 0.09);
        c.Set({1, 1, 1}, 0.6);
        cairo_fill(cr);
    } else {
        Oval(cr, px, py, e.irisR, e.irisR * 1.05);
        c.Set(C(e.iris));
        cairo_fill_preserve(cr);
        c.Set(C(e.iris).Darker(0.4));
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
        // Kind 2 has a slit pupil, sized in height from the iris rather than the pupil radius.
        if (e.kind == 2) Oval(cr, px, py, e.pupilR * 0.45, e.irisR * 0.85);
        else Oval(cr, px, py, e.pupilR, e.pupilR * 1.05);
        c.Set(C(e.pupil));
        cairo_fill(cr);
        Oval(cr, px - e.irisR * 0.38, py - e.irisR * 0.4, e.irisR * 0.3, e.irisR * 0.3);
        c.Set({1, 1, 1}, 0.95);
        cairo_fill(cr);
    }
    // heavy is the part covered even when the eye is fully open, and closing covers a share of
    // what remains. With heavy 0.3 and open 0.5, cover is 0.3 + 0.7 * 0.5 = 0.65, and with ry = 5
    // the lid's edge lies at y - 5 + 6.5 = y + 1.5.
    double cover = std::clamp(e.heavy + (1 - e.heavy) * (1 - open), 0.0, 1.0);
    double edge = y - ry + 2 * ry * cover;
    if (cover > 0.02) {
        // The lid reaches well past the eye on three sides, so that no eyeball shows at the
        // corners; the clip removes the excess.
        double top = y - ry * 1.5;
        cairo_move_to(cr, x - rx * 1.6, top);
        cairo_line_to(cr, x + rx * 1.6, top);
        cairo_line_to(cr, x + rx * 1.6, edge);
        cairo_curve_to(cr, x + rx * 0.5, edge + ry * 0.3, x - rx * 0.5, edge + ry * 0.3, x - rx * 1.6, edge);
        cairo_close_path(cr);
        c.Set(C(e.lid));
        cairo_fill(cr);
        cairo_move_to(cr, x - rx * 1.2, edge + ry * 0.05);
        cairo_curve_to(cr, x - rx * 0.5, edge + ry * 0.3, x + rx * 0.5, edge + ry * 0.3, x + rx * 1.2, edge + ry * 0.05);
        Ink(c, ink, 1.1);
    }
    // The eye clip has to go before the outline is stroked, or the outer half of that line would
    // be cut off.
    cairo_restore(cr);
    // Under a lowered lid only the lower outline shows; the lid's edge is the line above it.
    cairo_save(cr);
    if (cover > 0.02) {
        cairo_rectangle(cr, x - rx * 2, edge, rx * 4, ry * 3);
        cairo_clip(cr);
    }
    EyePath(cr, x, y, e, side);
    Ink(c, ink, e.lashes ? 1.2 : 0.9);
    cairo_restore(cr);
    if (e.lashes) {
        // This equals edge - y, so the lashes ride on the lid: they point up at cover 0, pass the
        // centre at 0.5 and hang down near 1. For the 0.65 example with ry = 5 it is +1.5.
        double lift = -ry * (1 - 2 * cover);
        cairo_move_to(cr, x + side * rx * 0.85, y + lift * 0.55);
        cairo_line_to(cr, x + side * (rx + 1.8), y + lift * 0.9 - 0.6);
        cairo_move_to(cr, x + side * rx * 0.45, y + lift * 0.9);
        cairo_line_to(cr, x + side * (rx * 0.75), y + lift * 1.2 - 1.0);
        Ink(c, ink, 0.8);
    }
}

// x, y is the mouth's origin, and sx and sy stretch each shape about it. Shapes are built between
// begin and end but stroked after end, which keeps the lip and line widths independent of the
// stretch.
void Mouth(Canvas& c, double x, double y, int shape, const MouthLook& m) {
    cairo_t* cr = c.cr();
    Colour line = C(m.line), lip = C(m.lip), inside = C(m.inside), teeth = C(m.teethColour), tongue = C(m.tongue);
    auto begin = [&] {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, m.sx, m.sy);
    };
    auto end = [&] { cairo_restore(cr); };
    // Teeth along the top of an open mouth (and a few below when pointed), inside the clip.
    auto teethRow = [&](double left, double right, double top, double h, double bottom) {
        if (m.teeth == 0) return;
        if (m.teeth == 3) {
            // Pointed teeth are about 2.6 wide, and at least two are drawn. A row 16 wide gives n
            // = 6 and w = 2.67, with lower teeth at i = 1 and 3; n = 2 gives no lower teeth. The
            // bases start 0.5 outside the mouth, where the caller's clip hides them.
            int n = std::max(2, int((right - left) / 2.6));
            double w = (right - left) / n;
            for (int i = 0; i < n; ++i) {
                cairo_move_to(cr, left + i * w, top - 0.5);
                cairo_line_to(cr, left + (i + 1) * w, top - 0.5);
                cairo_line_to(cr, left + (i + 0.5) * w, top + h * 1.1);
                cairo_close_path(cr);
            }
            for (int i = 1; i < n - 1; i += 2) {
                cairo_move_to(cr, left + i * w, bottom + 0.5);
                cairo_line_to(cr, left + (i + 1) * w, bottom + 0.5);
                cairo_line_to(cr, left + (i + 0.5) * w, bottom - h * 0.9);
                cairo_close_path(cr);
            }
            c.Set(teeth);
            cairo_fill(cr);
            return;
        }
        c.FillRect(left, top, right - left, h, teeth);
        // Style 2 is the plain band with a gap in the middle, made by painting the mouth's inside
        // colour over it.
        if (m.teeth == 2) c.FillRect(-0.6, top, 1.2, h, inside);
    };
    // w and h are half sizes and dy moves the centre down. The oval is built twice because the
    // clip uses up the first path, and the lip is stroked last, outside the clip, to cover the
    // edges of the teeth and tongue. The tongue is centred on the lowest point, so just its upper
    // part shows.
    auto openMouth = [&](double w, double h, double dy) {
        begin();
        Oval(cr, 0, dy, w, h);
        end();
        c.Set(inside);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        begin();
        Oval(cr, 0, dy + h, w * 0.7, h * 0.6);
        c.Set(tongue);
        cairo_fill(cr);
        teethRow(-w, w, dy - h, h * 0.5, dy + h);
        end();
        cairo_restore(cr);
        begin();
        Oval(cr, 0, dy, w, h);
        end();
        Ink(c, lip, m.lipWidth);
    };
    switch (shape) {
        case 1: openMouth(4.5, 2.2, 0.5); break;
        case 2: openMouth(5.5, 4.6, 1.5); break;
        case 3: openMouth(7.5, 2.8, 0.5); break;
        case 4: openMouth(3.4, 3.8, 1.0); break;
        case 5:
            begin();
            cairo_move_to(cr, -6, 0);
            cairo_line_to(cr, 6, 0);
            end();
            Ink(c, line, 1.4);
            // For this shape, each nonzero teeth style gives the same plain bar, laid over the
            // middle of the line.
            if (m.teeth) {
                begin();
                c.FillRect(-3.5, -0.8, 7, 2.2, teeth);
                end();
            }
            break;
        case 6:
            begin();
            cairo_move_to(cr, -6, 0);
            cairo_curve_to(cr, -2, -1, 2, -1, 6, 0);
            end();
            Ink(c, lip, m.lipWidth + 1.1);
            break;
        case 7:
            begin();
            cairo_move_to(cr, -8, -1);
            // The curve's lowest point is 0.75 * 9 - 0.25 * 1 = 6.5, which is why 6.5 is used
            // below for the tongue's centre and the bottom of the teeth.
            cairo_curve_to(cr, -5, 9, 5, 9, 8, -1);
            cairo_close_path(cr);
            end();
            c.Set(inside);
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip(cr);
            begin();
            Oval(cr, 0, 6.5, 4.5, 2.5);
            c.Set(tongue);
            cairo_fill(cr);
            teethRow(-8, 8, -1, 3, 6.5);
            end();
            cairo_restore(cr);
            begin();
            cairo_move_to(cr, -8, -1);
            cairo_curve_to(cr, -5, 9, 5, 9, 8, -1);
            cairo_close_path(cr);
            end();
            Ink(c, lip, m.lipWidth);
            break;
        // The resting mouth, also used for shape numbers not listed above. smirk lifts the right
        // end much more than the left: at 1 the ends are at -2.1 and -0.8, and at 0 both are at
        // -0.5. Fangs appear on this shape alone.
        default:
            begin();
            cairo_move_to(cr, -6, -0.5 - m.smirk * 0.3);
            cairo_curve_to(cr, -2.5, 2.8, 2.5, 2.8 - m.smirk, 6, -0.5 - m.smirk * 1.6);
            end();
            Ink(c, line, 1.4);
            if (m.fangs) {
                for (int s = -1; s <= 1; s += 2) {
                    double fx = s * 3.6;
                    begin();
                    cairo_move_to(cr, fx - 1.1, 1.6);
                    cairo_line_to(cr, fx + 1.1, 1.6);
                    cairo_line_to(cr, fx, 3.6);
                    cairo_close_path(cr);
                    end();
                    Paint(c, teeth, line, 0.6);
                }
            }
            break;
    }
}

// The inner end sits at y + tilt and the outer at y - 0.6 tilt + 0.2 arch, so a positive tilt
// lowers the inner end into a frown and a negative one raises it. arch lifts the middle, and side
// mirrors the brow as it does in Eye.
void Brow(Canvas& c, double x, double y, double w, double tilt, double width, const Colour& col, int side,
          double arch) {
    cairo_t* cr = c.cr();
    double ix = x - side * w, ox = x + side * w;
    cairo_move_to(cr, ix, y + tilt);
    cairo_curve_to(cr, x - side * w * 0.3, y - arch + tilt * 0.3, x + side * w * 0.4, y - arch - tilt * 0.3, ox,
                   y - tilt * 0.6 + arch * 0.2);
    Ink(c, col, width);
}

void Hand(Canvas& c, double x, double y, double angle, double size, const Colour& skin, int kind) {
    cairo_t* cr = c.cr();
    Colour line = skin.Darker(0.5);
    double k = size / 10.0;
    // Builds a part in a hand-sized frame where size 10 is full scale, then restores the frame so
    // that outlines keep their width at other sizes.
    auto path = [&](auto build) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_scale(cr, k, k);
        build();
        cairo_restore(cr);
    };
    // An open hand. Fingers are 2.6 wide and 2.6 apart, so the four span -5.2 to 5.2, exactly the
    // palm's width. Each is painted separately to get its own outline, and the palm goes last to
    // cover the bases of the fingers and thumb.
    if (kind == 1) {
        for (int f = 0; f < 4; ++f) {
            path([&] {
                double fx = -3.9 + f * 2.6, len = f == 0 ? 5.0 : f == 3 ? 5.2 : 6.2;
                cairo_new_sub_path(cr);
                cairo_arc(cr, fx, -4 - len, 1.3, M_PI, 2 * M_PI);
                cairo_line_to(cr, fx + 1.3, -3);
                cairo_line_to(cr, fx - 1.3, -3);
                cairo_close_path(cr);
            });
            Paint(c, skin, line, 0.7);
        }
        path([&] { Oval(cr, -5.6, 0.5, 1.7, 3.6); });
        Paint(c, skin, line, 0.7);
        path([&] { Oval(cr, 0, 0, 5.2, 5.2); });
        Paint(c, skin, line, 0.7);
        return;
    }
    path([&] {
        cairo_new_sub_path(cr);
        double r = 3.2;
        // Cairo joins consecutive arcs with straight lines, so four corner arcs make a rounded box
        // from (-5, -5) to (5, 4).
        cairo_arc(cr, -5 + r, -5 + r, r, M_PI, 1.5 * M_PI);
        cairo_arc(cr, 5 - r, -5 + r, r, 1.5 * M_PI, 2 * M_PI);
        cairo_arc(cr, 5 - r, 4 - r, r, 0, 0.5 * M_PI);
        cairo_arc(cr, -5 + r, 4 - r, r, 0.5 * M_PI, M_PI);
        cairo_close_path(cr);
    });
    Paint(c, skin, line, 0.7);
    path([&] {
        // Three lines at -2.5, 0 and 2.5 divide the box into four fingers. Kind 2 draws them 6.5
        // long instead of 3, so its fingers look longer.
        for (int f = 1; f < 4; ++f) {
            double fx = -5 + f * 2.5;
            cairo_move_to(cr, fx, kind == 2 ? -5 : -4.8);
            cairo_line_to(cr, fx, kind == 2 ? 1.5 : -1.8);
        }
    });
    Ink(c, line, 0.6);
    // The thumb is painted after the finger lines so that it lies on top of them.
    path([&] { Oval(cr, -5.2, -1.6, 1.8, 3.0); });
    Paint(c, skin, line, 0.7);
}

void Note(Canvas& c, double x, double y, double s, const Colour& col, bool twin) {
    cairo_t* cr = c.cr();
    // Offsets are written for s = 8. Stroke widths add a constant 0.3 to the scaled part, so thin
    // strokes do not vanish on small notes: 0.9 k + 0.3 is 1.2 at s = 8 and 0.75 at s = 4.
    double k = s / 8.0;
    auto head = [&](double hx, double hy) {
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, -0.4);
        cairo_scale(cr, 2.0 * k, 1.4 * k);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        c.Set(col);
        cairo_fill(cr);
    };
    head(x, y);
    cairo_move_to(cr, x + 1.8 * k, y - 0.4 * k);
    cairo_line_to(cr, x + 1.8 * k, y - 7 * k);
    if (twin) {
        head(x + 5 * k, y - 1 * k);
        cairo_move_to(cr, x + 6.8 * k, y - 1.4 * k);
        cairo_line_to(cr, x + 6.8 * k, y - 8 * k);
        Ink(c, col, 0.9 * k + 0.3);
        cairo_move_to(cr, x + 1.8 * k, y - 7 * k);
        cairo_line_to(cr, x + 6.8 * k, y - 8 * k);
        Ink(c, col, 1.6 * k + 0.3);
    } else {
        Ink(c, col, 0.9 * k + 0.3);
        cairo_move_to(cr, x + 1.8 * k, y - 7 * k);
        cairo_curve_to(cr, x + 3.5 * k, y - 5.5 * k, x + 4.5 * k, y - 5 * k, x + 4 * k, y - 3 * k);
        Ink(c, col, 0.9 * k + 0.3);
    }
}

// x, y is the card's centre, about which it turns, and its height is 1.4 times w. suit has no
// effect when back is set.
void Card(Canvas& c, double x, double y, double angle, double w, int suit, bool back) {
    cairo_t* cr = c.cr();
    double h = w * 1.4;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    c.RoundRect(-w / 2, -h / 2, w, h, w * 0.12);
    Paint(c, C(0xFFFFFA), C(0x6A6A70), 0.6);
    if (back) {
        c.RoundRect(-w / 2 + 1.2, -h / 2 + 1.2, w - 2.4, h - 2.4, w * 0.08);
        c.Set(C(0x2E5AA8));
        cairo_fill(cr);
        for (double d = -h; d < h; d += 2.2) {
            cairo_move_to(cr, -w / 2 + 1.2, d);
            cairo_line_to(cr, w / 2 - 1.2, d + w);
        }
        cairo_save(cr);
        c.RoundRect(-w / 2 + 1.2, -h / 2 + 1.2, w - 2.4, h - 2.4, w * 0.08);
        cairo_clip(cr);
        Ink(c, C(0x6A90D8), 0.4);
        cairo_restore(cr);
    } else {
        SuitPath(cr, suit, 0, 0, w * 0.45);
        // The colour stays set for both fills, the large central suit and the small one near the
        // top left corner. At w = 20 and h = 28 the small one is centred on (-5.6, -8.96).
        c.Set(C(suit == kHearts || suit == kDiamonds ? 0xC8102E : 0x1A1A1A));
        cairo_fill(cr);
        SuitPath(cr, suit, -w * 0.28, -h * 0.32, w * 0.18);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Each star takes its random values in a fixed order: x, y, size, then alpha. Adding, removing or
// reordering a draw shifts the values of the stars after it and so changes pictures made from
// existing seeds.
void Stars(Canvas& c, uint64_t seed, int n, double bottom, const Colour& col) {
    cairo_t* cr = c.cr();
    Rng r(seed);
    for (int i = 0; i < n; ++i) {
        double x = r.Range(2, 98), y = r.Range(2, bottom), s = r.Range(0.3, 0.9);
        cairo_arc(cr, x, y, s, 0, 2 * M_PI);
        c.Set(col, r.Range(0.5, 1.0));
        cairo_fill(cr);
        // The largest stars also get a faint cross, which reaches 2 units from the centre whatever
        // the star's size.
        if (s > 0.8) {
            cairo_move_to(cr, x - 2, y);
            cairo_line_to(cr, x + 2, y);
            cairo_move_to(cr, x, y - 2);
            cairo_line_to(cr, x, y + 2);
            Ink(c, col, 0.3, 0.7);
        }
    }
}

// base is the ground line. The trunk is 0.12 h tall and the lowest tier starts at 0.1 h, so they
// overlap with no gap.
void Pine(Canvas& c, double x, double base, double w, double h, const Colour& col) {
    cairo_t* cr = c.cr();
    c.FillRect(x - w * 0.06, base - h * 0.12, w * 0.12, h * 0.12, col.Darker(0.3));
    for (int t = 0; t < 3; ++t) {
        // Tiers rise by 0.28 h but are 0.42 h tall, so each overlaps the next by 0.14 h. The top
        // one starts at 0.66 h with half width 0.26 w, which puts the tip at 1.08 h, slightly
        // above the nominal height.
        double ty = base - h * 0.1 - t * h * 0.28, tw = w * (0.5 - t * 0.12);
        cairo_move_to(cr, x - tw, ty);
        cairo_line_to(cr, x, ty - h * 0.42);
        cairo_line_to(cr, x + tw, ty);
        cairo_close_path(cr);
    }
    // One fill covers all three tiers. They are wound the same way, so under cairo's default
    // winding rule the overlaps stay solid.
    c.Set(col);
    cairo_fill(cr);
}

}  // namespace resgen::art
