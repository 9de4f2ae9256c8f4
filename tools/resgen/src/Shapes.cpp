/*
 * Builds vector outlines of the four card suits for cairo and smooth, seeded value noise for
 * textures. SuitPath only adds to the current path, so the caller sets the colour and fills or
 * strokes. Noise draws its tables once in the constructor; At blends them at a point and Fbm
 * layers several calls of At.
 */
#include "tools/resgen/src/Shapes.h"

#include <cmath>

#include "tools/resgen/src/Canvas.h"

namespace resgen {

void SuitPath(cairo_t* cr, int suit, double cx, double cy, double s, bool flipped) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The half turn comes after the translation, so the symbol turns about its own centre (cx, cy)
    // and not about the page's origin.
    if (flipped) cairo_rotate(cr, M_PI);
    // With s = 200 the scale is 2, and the heart's tip at (0, 46) lands 92 below cy. s must not be
    // 0, which cairo takes as an invalid matrix.
    cairo_scale(cr, s / 100.0, s / 100.0);
    // Shapes drawn in a 100-unit box centred on the origin.
    switch (suit) {
        case kHearts:
            cairo_move_to(cr, 0, 46);
            cairo_curve_to(cr, -20, 24, -50, 6, -50, -20);
            cairo_curve_to(cr, -50, -40, -36, -50, -24, -50);
            cairo_curve_to(cr, -10, -50, -2, -40, 0, -30);
            cairo_curve_to(cr, 2, -40, 10, -50, 24, -50);
            cairo_curve_to(cr, 36, -50, 50, -40, 50, -20);
            cairo_curve_to(cr, 50, 6, 20, 24, 0, 46);
            cairo_close_path(cr);
            break;
        case kDiamonds:
            cairo_move_to(cr, 0, -50);
            cairo_curve_to(cr, 12, -30, 24, -14, 38, 0);
            cairo_curve_to(cr, 24, 14, 12, 30, 0, 50);
            cairo_curve_to(cr, -12, 30, -24, 14, -38, 0);
            cairo_curve_to(cr, -24, -14, -12, -30, 0, -50);
            cairo_close_path(cr);
            break;
        case kSpades:
            cairo_move_to(cr, 0, -50);
            cairo_curve_to(cr, 18, -28, 50, -12, 50, 12);
            cairo_curve_to(cr, 50, 30, 36, 38, 24, 38);
            cairo_curve_to(cr, 14, 38, 6, 32, 3, 26);
            cairo_curve_to(cr, 5, 36, 10, 44, 18, 50);
            cairo_line_to(cr, -18, 50);
            cairo_curve_to(cr, -10, 44, -5, 36, -3, 26);
            cairo_curve_to(cr, -6, 32, -14, 38, -24, 38);
            cairo_curve_to(cr, -36, 38, -50, 30, -50, 12);
            cairo_curve_to(cr, -50, -12, -18, -28, 0, -50);
            cairo_close_path(cr);
            break;
        case kClubs:
        default:
            // A new sub-path before each circle keeps cairo from drawing a line from the last
            // point to the start of the arc.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, -24, 23, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, -25, 12, 23, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 25, 12, 23, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            // The stem runs in the same direction as the circles, so where they overlap the
            // windings add up instead of cancelling.
            cairo_move_to(cr, -6, 0);
            cairo_line_to(cr, 6, 0);
            cairo_curve_to(cr, 6, 26, 10, 40, 18, 50);
            cairo_line_to(cr, -18, 50);
            cairo_curve_to(cr, -10, 40, -6, 26, -6, 0);
            cairo_close_path(cr);
            break;
    }
    // Restoring undoes the transform but keeps the path, whose points cairo has already
    // transformed.
    cairo_restore(cr);
    // Set after the restore, which would otherwise bring the old rule back. An even-odd fill would
    // leave holes where the club's parts overlap. The rule stays set for the caller.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

Noise::Noise(unsigned seed) {
    Rng r(seed);
    for (int i = 0; i < 256; ++i) {
        perm_[i] = (unsigned char)i;
        val_[i] = r.Unit();
    }
    // Shuffles from the top down; j must lie in 0..i, so that each entry can also stay where it
    // is. The order of the draws fixes the pattern for a seed.
    for (int i = 255; i > 0; --i) {
        int j = r.Below(i + 1);
        unsigned char t = perm_[i];
        perm_[i] = perm_[j];
        perm_[j] = t;
    }
    // The second copy spares At a wrap: its inner sum reaches 255 + 255 = 510.
    for (int i = 0; i < 256; ++i) perm_[256 + i] = perm_[i];
}

double Noise::At(double x, double y) const {
    // Floor, not truncation, keeps cells even below zero: x = -0.25 gives cell -1 and tx = 0.75.
    double fx = std::floor(x), fy = std::floor(y);
    // The mask wraps cell -1 to 255; the pattern repeats after 256 cells.
    int xi = int(fx) & 255, yi = int(fy) & 255;
    double tx = x - fx, ty = y - fy;
    auto v = [&](int a, int b) { return val_[perm_[perm_[(xi + a) & 255] + ((yi + b) & 255)]]; };
    // Eases the blend so that its slope is 0 at cell borders and no creases show: t = 0.25 becomes
    // 0.15625.
    double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    double a = v(0, 0) + (v(1, 0) - v(0, 0)) * sx;
    double b = v(0, 1) + (v(1, 1) - v(0, 1)) * sx;
    return a + (b - a) * sy;
}

double Noise::Fbm(double x, double y, int octaves, double gain) const {
    double sum = 0, amp = 1, norm = 0, f = 1;
    for (int i = 0; i < octaves; ++i) {
        // The shift per octave keeps the grid points of the octaves from all meeting at the
        // origin.
        sum += At(x * f + i * 17.3, y * f + i * 9.1) * amp;
        norm += amp;
        amp *= gain;
        f *= 2;
    }
    // Dividing by the summed weights keeps the range of At: three octaves at gain 0.5 divide by
    // 1.75. octaves must be at least 1.
    return sum / norm;
}

}  // namespace resgen
