// Card-back designs.
#include <cmath>
#include <string>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

// Fills the area with a, then lays bars of b over it, each width wide with an equal gap, turned by
// angle radians about the centre. The bars reach w + h from the centre, more than half the
// diagonal, so the corners are covered at any angle. width must be above 0 or the loop would not
// advance.
void Stripes(Canvas& c, double x0, double y0, double w, double h, uint32_t a, uint32_t b, double width, double angle) {
    cairo_t* cr = c.cr();
    c.FillRect(x0, y0, w, h, Colour::Hex(a));
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x0 + w / 2, y0 + h / 2);
    cairo_rotate(cr, angle);
    for (double x = -h - w; x < h + w; x += width * 2) cairo_rectangle(cr, x, -h - w, width, 2 * (h + w));
    c.Set(Colour::Hex(b));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Draws crossing 45-degree lines step apart with dots over them. The lines start h to the left of
// the area so that the slanted ones also reach its lower left corner. Nothing is clipped here:
// lines and dots run past the edges, and the caller's clip cuts them off.
void Lattice(Canvas& c, double x0, double y0, double w, double h, uint32_t bg, uint32_t fg, uint32_t dot, double step) {
    cairo_t* cr = c.cr();
    c.FillRect(x0, y0, w, h, Colour::Hex(bg));
    cairo_set_line_width(cr, 1.0);
    for (double k = -h; k < w + h; k += step) {
        cairo_move_to(cr, x0 + k, y0);
        cairo_line_to(cr, x0 + k + h, y0 + h);
        cairo_move_to(cr, x0 + k + h, y0);
        cairo_line_to(cr, x0 + k, y0 + h);
    }
    c.Set(Colour::Hex(fg));
    cairo_stroke(cr);
    // Rows of dots lie half a step apart and odd rows shift by half a step. With step 8 the rows
    // are 4 apart, the odd ones start 4 further right, and each dot has a radius of 1.12.
    for (double y = y0; y <= y0 + h + step; y += step / 2)
        for (double x = x0 + (int((y - y0) / (step / 2)) % 2 ? step / 2 : 0); x <= x0 + w + step; x += step) {
            cairo_arc(cr, x, y, step * 0.14, 0, 2 * M_PI);
            c.Set(Colour::Hex(dot));
            cairo_fill(cr);
        }
}

// The shapes are drawn in units around (0, 0), about 20 wide, and s / 20 scales them: s = 14 gives
// a factor of 0.7. Each branch leaves a path for the shared fill at the end. An unknown name
// leaves no path of its own, so it adds no shape.
void Silhouette(Canvas& c, const std::string& what, double x, double y, double s, const Colour& col) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s / 20.0, s / 20.0);
    if (what == "plane") {
        cairo_move_to(cr, -10, 0);
        cairo_line_to(cr, 9, -1);
        cairo_curve_to(cr, 11, 0, 11, 0, 9, 1);
        cairo_line_to(cr, -10, 1);
        cairo_close_path(cr);
        // Fuselage, wings and tail all run the same way round, so with nonzero winding their
        // overlaps stay filled instead of cutting holes.
        cairo_move_to(cr, -1, 0);
        cairo_line_to(cr, -5, -8);
        cairo_line_to(cr, -2, -8);
        cairo_line_to(cr, 4, 0);
        cairo_line_to(cr, -2, 8);
        cairo_line_to(cr, -5, 8);
        cairo_close_path(cr);
        cairo_move_to(cr, -8, 0);
        cairo_line_to(cr, -10, -4);
        cairo_line_to(cr, -9, -4);
        cairo_line_to(cr, -6, 0);
        cairo_close_path(cr);
    } else if (what == "car") {
        cairo_move_to(cr, -10, 2);
        cairo_line_to(cr, -10, -2);
        cairo_line_to(cr, -5, -3);
        cairo_line_to(cr, -2, -7);
        cairo_line_to(cr, 5, -7);
        cairo_line_to(cr, 8, -3);
        cairo_line_to(cr, 10, -2);
        cairo_line_to(cr, 10, 2);
        cairo_close_path(cr);
        // cairo_arc joins the current point to the start of the arc with a line; a new sub-path
        // keeps the wheels free of such lines.
        cairo_new_sub_path(cr);
        cairo_arc(cr, -5.5, 2.5, 2.6, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 5.5, 2.5, 2.6, 0, 2 * M_PI);
    } else if (what == "mouse") {
        // Only the body is flattened, to 16 by 10.4 units. The scale is undone before the ear and
        // the nose are added, so those stay round.
        cairo_save(cr);
        cairo_scale(cr, 1.0, 0.65);
        cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 5, -5, 3, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 9, -1, 1.2, 0, 2 * M_PI);
        // The tail is a stroke and the body a fill, so the body is filled first, which also clears
        // its path. After the stroke the shared fill below finds nothing left to paint.
        c.Set(col);
        cairo_fill(cr);
        cairo_move_to(cr, -8, 1);
        cairo_curve_to(cr, -13, 2, -12, 8, -16, 6);
        cairo_set_line_width(cr, 1.3);
        c.Set(col);
        cairo_stroke(cr);
    } else if (what == "train") {
        cairo_rectangle(cr, -10, -6, 12, 8);
        cairo_rectangle(cr, 2, -10, 7, 12);
        cairo_rectangle(cr, -8, -10, 3, 4);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -6, 3, 2.4, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 3, 2.4, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 6, 3, 2.4, 0, 2 * M_PI);
    }
    c.Set(col);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Five petals stand 72 degrees apart at 0.55 r from the middle with a radius of 0.45 r, so the
// flower reaches exactly r. For r = 6 that is 3.3 + 2.7. The centre comes last to cover the inner
// ends of the petals.
void Flower(Canvas& c, double x, double y, double r, uint32_t petal, uint32_t centre) {
    cairo_t* cr = c.cr();
    for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5;
        cairo_arc(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.45, 0, 2 * M_PI);
        c.Set(Colour::Hex(petal));
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.3, 0, 2 * M_PI);
    c.Set(Colour::Hex(centre));
    cairo_fill(cr);
}

// The width is measured with the same size and flags as the text is drawn with, so stepping back
// half of it centres the letter. The drawing point lies 0.36 of the size below cy, 7.2 for size
// 20.
void Monogram(Canvas& c, double cx, double cy, double size, const std::string& letter, const Colour& col) {
    double tw = c.TextWidth(letter, size, true, true);
    c.Text(letter, cx - tw / 2, cy + size * 0.36, size, col, 0, true, true);
}

// Paints the named design over the area and beyond it, so the caller must clip. The designs with
// random parts take their chance from seed alone, through rng or Noise. Adding, removing or
// reordering rng calls therefore changes the pictures of a design for the same seed. An unknown
// name falls through to blue stripes.
void Pattern(Canvas& c, const std::string& d, double x0, double y0, double w, double h, uint64_t seed) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    if (d == "zevra-blue" || d == "zevra-red") {
        bool blue = d == "zevra-blue";
        c.FillRect(x0, y0, w, h, Colour::Hex(blue ? 0x1D4F9C : 0xA51D2D));
        // Zebra stripes: wavy bands.
        for (double y = y0 - 6; y < y0 + h + 6; y += 7) {
            cairo_move_to(cr, x0 - 2, y);
            for (double x = x0 - 2; x <= x0 + w + 2; x += 2) cairo_line_to(cr, x, y + std::sin((x - x0) * 0.28 + y * 0.4) * 2.2);
            // The lower edge runs back from right to left, so that closing the path makes a band.
            // Its phase is shifted by 0.8 against the upper edge, which lets the thickness swell
            // and shrink between about 1 and 4.2.
            for (double x = x0 + w + 2; x >= x0 - 2; x -= 2)
                cairo_line_to(cr, x, y + 2.6 + std::sin((x - x0) * 0.28 + y * 0.4 + 0.8) * 2.0);
            cairo_close_path(cr);
        }
        // All bands were gathered into one path and are filled together here.
        c.Set(Colour::Hex(blue ? 0x0E2A5A : 0x5E0E18));
        cairo_fill(cr);
        cairo_arc(cr, x0 + w / 2, y0 + h / 2, std::min(w, h) * 0.28, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xFFFFFF), 0.92);
        cairo_fill(cr);
        Monogram(c, x0 + w / 2, y0 + h / 2, std::min(w, h) * 0.4, "Z", Colour::Hex(blue ? 0x1D4F9C : 0xA51D2D));
    } else if (d == "tembra-green" || d == "tembra-red") {
        bool green = d == "tembra-green";
        Lattice(c, x0, y0, w, h, green ? 0x1E6B3A : 0x8E1B22, green ? 0x2E8B50 : 0xB23A3A, green ? 0x9ED8A8 : 0xF0A0A0, 8);
        c.RoundRect(x0 + w * 0.22, y0 + h * 0.32, w * 0.56, h * 0.36, 4);
        c.Set(Colour::Hex(0xF4F0E0));
        cairo_fill(cr);
        Monogram(c, x0 + w / 2, y0 + h / 2, h * 0.3, "T", Colour::Hex(green ? 0x1E6B3A : 0x8E1B22));
    } else if (d == "airplanes") {
        c.VGradient(x0, y0, w, h, Colour::Hex(0x5FA8E8), Colour::Hex(0xC8E6FA));
        for (int i = 0; i < 6; ++i) {
            cairo_save(cr);
            // Separate declarators are evaluated from left to right. As arguments of one call the
            // random draws could come in any order, and the picture could differ between
            // compilers.
            double r = rng.Range(4, 8), y = rng.Range(y0, y0 + h), x = rng.Range(x0, x0 + w);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            c.Set({1, 1, 1}, 0.6);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // Two columns at 0.3 and 0.72 of the width, with every second row moved 6 to the left to
        // break up the grid.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 2; ++col)
                Silhouette(c, "plane", x0 + w * (0.3 + 0.42 * col) - (row % 2) * 6, y0 + h * (0.14 + 0.24 * row), 14,
                           Colour::Hex(0x23395B));
    } else if (d == "ancient") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0xB5542A));
        cairo_set_line_width(cr, 1.6);
        c.Set(Colour::Hex(0x2B1B12));
        // Meander rows.
        for (double y = y0 + 4; y < y0 + h; y += 12) {
            for (double x = x0 + 1; x < x0 + w; x += 10) {
                cairo_move_to(cr, x, y + 7);
                cairo_line_to(cr, x, y);
                cairo_line_to(cr, x + 7, y);
                cairo_line_to(cr, x + 7, y + 5);
                cairo_line_to(cr, x + 3, y + 5);
                cairo_line_to(cr, x + 3, y + 3);
            }
            cairo_stroke(cr);
        }
    } else if (d == "automobiles") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0xF2D16B));
        // Road lines lie at each quarter of the height. The cars below stand at 0.125, 0.375,
        // 0.625 and 0.875, halfway between them.
        for (double y = y0 + h / 4.0; y < y0 + h; y += h / 4.0) {
            c.FillRect(x0, y - 1, w, 2, Colour::Hex(0x555555));
        }
        uint32_t cols[] = {0xC0392B, 0x2471A3, 0x1E8449, 0x7D3C98};
        for (int row = 0; row < 4; ++row)
            Silhouette(c, "car", x0 + w * (row % 2 ? 0.35 : 0.65), y0 + h * (0.125 + 0.25 * row) - 1, 16,
                       Colour::Hex(cols[row]));
    } else if (d == "goo") {
        c.VGradient(x0, y0, w, h, Colour::Hex(0x0B2E6B), Colour::Hex(0x0A1A40));
        for (int i = 0; i < 14; ++i) {
            double x = rng.Range(x0, x0 + w), y = rng.Range(y0, y0 + h), r = rng.Range(5, 13);
            // The inner circle sits up and to the left by 0.3 r, which places the highlight there,
            // and the colour fades to nothing at the rim so that blobs melt into each other.
            cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.7, 0.9, 1.0, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 0.5, 0.2, 0.5, 0.95, 0.8);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.3, 0.8, 0);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            // Cairo holds its own reference to the pattern while it is the source, so ours can be
            // released at once.
            cairo_pattern_destroy(g);
        }
    } else if (d == "blue-pattern") {
        Lattice(c, x0, y0, w, h, 0x26509B, 0x7FA6E0, 0xDDE8FA, 9);
    } else if (d == "brown-pattern") {
        Lattice(c, x0, y0, w, h, 0x6B4526, 0xA87A4C, 0xE8D2A6, 9);
    } else if (d == "camouflage") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0x6B7A45));
        Noise n{unsigned(seed)};
        uint32_t cols[] = {0x3E4A26, 0x8C8456, 0x2A2A1E};
        // Shifting the noise by 31 per layer gives each colour its own patches. The threshold
        // rises from 0.56 to 0.58 and 0.60, and a later layer paints over the earlier ones.
        for (int layer = 0; layer < 3; ++layer)
            for (int y = 0; y < int(h); ++y)
                for (int x = 0; x < int(w); ++x)
                    if (n.Fbm(x * 0.07 + layer * 31, y * 0.07, 3) > 0.56 + layer * 0.02) c.FillRect(x0 + x, y0 + y, 1, 1, Colour::Hex(cols[layer]));
    } else if (d == "hat") {
        c.VGradient(x0, y0, w, h, Colour::Hex(0xF9D9C9), Colour::Hex(0xF3B3A0));
        double cx = x0 + w / 2, cy = y0 + h / 2;
        // The brim is a circle squashed to 0.32 of its height. Cairo keeps the path as already
        // transformed, so restoring before the fill doesn't change its shape.
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 8);
        cairo_scale(cr, 1, 0.32);
        cairo_arc(cr, 0, 0, w * 0.42, 0, 2 * M_PI);
        cairo_restore(cr);
        c.Set(Colour::Hex(0x3C6E91));
        cairo_fill(cr);
        c.RoundRect(cx - w * 0.2, cy - 10, w * 0.4, 18, 6);
        c.Set(Colour::Hex(0x3C6E91));
        cairo_fill(cr);
        c.FillRect(cx - w * 0.2, cy + 2, w * 0.4, 4, Colour::Hex(0xE74C3C));
        // Drawn last so that the flower lies on top of the hat band.
        Flower(c, cx + w * 0.14, cy + 2, 6, 0xF5E663, 0xE67E22);
    } else if (d == "cubist") {
        uint32_t cols[] = {0xE4572E, 0x29335C, 0xF3A712, 0x669BBC, 0xA8C686, 0x8E3B46};
        c.FillRect(x0, y0, w, h, Colour::Hex(0xF0E6D2));
        for (int i = 0; i < 16; ++i) {
            for (int k = 0; k < 3; ++k) {
                // Corners may fall up to 5 outside the area, so that triangles also run off the
                // edges. y is drawn before x, and swapping them would give another picture.
                double y = rng.Range(y0 - 5, y0 + h + 5), x = rng.Range(x0 - 5, x0 + w + 5);
                if (k == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            c.Set(Colour::Hex(cols[i % 6]), 0.8);
            // Keeps the triangle's path for the outline; a plain fill would clear it.
            cairo_fill_preserve(cr);
            c.Set(Colour::Hex(0x222222));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    } else if (d == "dragon") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0x123D2A));
        // Rows of scales 5 apart, odd ones shifted by half a scale width of 8. Column -1 and the
        // surplus rows and columns fill the edges.
        for (int row = 0; row * 5 < int(h) + 8; ++row)
            for (int col = -1; col * 8 < int(w) + 8; ++col) {
                double x = x0 + col * 8 + (row % 2) * 4, y = y0 + row * 5 - 4;
                cairo_move_to(cr, x - 4, y);
                // With control points 6 down, the curve itself reaches only 4.5, three quarters of
                // that, so a scale ends just above the next row.
                cairo_curve_to(cr, x - 4, y + 6, x + 4, y + 6, x + 4, y);
                cairo_close_path(cr);
                cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 5);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.15, 0.55, 0.32);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.75, 0.65, 0.2);
                cairo_set_source(cr, g);
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(g);
                c.Set(Colour::Hex(0x0B2418));
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
    } else if (d == "flowers") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0x2E7D4F));
        uint32_t petals[] = {0xF7CAC9, 0xFFFFFF, 0xF9E79F, 0xD7BDE2};
        for (int i = 0; i < 14; ++i) {
            // The colours go round by index while size and place are random; the draws are again
            // kept in a fixed order.
            double r = rng.Range(5, 8), y = rng.Range(y0, y0 + h), x = rng.Range(x0, x0 + w);
            Flower(c, x, y, r, petals[i % 4], 0xF39C12);
        }
    } else if (d == "moo") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0xFBFBF7));
        for (int i = 0; i < 7; ++i) {
            double x = rng.Range(x0, x0 + w), y = rng.Range(y0, y0 + h);
            cairo_move_to(cr, x + 6, y);
            // Eight corners 45 degrees apart at random distances of 4 to 9 make an uneven blotch.
            // As the angle only grows, the outline can't cross itself.
            for (int k = 1; k <= 8; ++k) {
                double a = k * 2 * M_PI / 8, r = rng.Range(4, 9);
                cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
            }
            cairo_close_path(cr);
            c.Set(Colour::Hex(0x1A1A1A));
            cairo_fill(cr);
        }
    } else if (d == "mice") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0xF5E3B3));
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 2; ++col)
                Silhouette(c, "mouse", x0 + w * (0.3 + 0.42 * col) + (row % 2) * 3, y0 + h * (0.12 + 0.19 * row), 17,
                           Colour::Hex(0x7F7F7F));
    } else if (d == "red-blue") {
        double s = 7;
        // A chequerboard of squares of side 7: an odd i + j is red, an even one blue. One extra
        // row and column cover the remainder at the edges.
        for (int j = 0; j * s < h + s; ++j)
            for (int i = 0; i * s < w + s; ++i)
                c.FillRect(x0 + i * s, y0 + j * s, s, s, Colour::Hex((i + j) % 2 ? 0xB71C1C : 0x1A3C8C));
        Stripes(c, x0, y0, 0, 0, 0, 0, 1, 0);
        cairo_set_line_width(cr, 1);
        // Faint diagonals every 14, two squares apart, starting h to the left so that the lower
        // left part gets them too.
        for (double k = -h; k < w; k += s * 2) {
            cairo_move_to(cr, x0 + k, y0);
            cairo_line_to(cr, x0 + k + h, y0 + h);
        }
        c.Set({1, 1, 1}, 0.35);
        cairo_stroke(cr);
    } else if (d == "tillermoot") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0x4A235A));
        cairo_set_line_width(cr, 1.4);
        // i % 3 picks the column and i / 3, an integer division, the row; adding 0.5 gives the
        // middle of that cell.
        for (int i = 0; i < 9; ++i) {
            double x = x0 + (i % 3 + 0.5) * w / 3, y = y0 + (i / 3 + 0.5) * h / 3;
            // Radii 2, 4.2, 6.4 and 8.6, the first two yellow and the others purple. Each arc
            // covers 4.5 radians, about 258 degrees, and the opening turns by 0.7 from cell to
            // cell.
            for (double r = 2; r < 9; r += 2.2) {
                cairo_arc(cr, x, y, r, i * 0.7, i * 0.7 + 4.5);
                c.Set(Colour::Hex(r < 5 ? 0xF4D03F : 0xAF7AC5));
                cairo_stroke(cr);
            }
        }
    } else if (d == "smokey") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0x3A3F44));
        Noise n{unsigned(seed)};
        for (int y = 0; y < int(h); ++y)
            for (int x = 0; x < int(w); ++x) {
                // One noise value shifts the place where the other is read, which bends the
                // patches into wisps.
                double v = n.Fbm(x * 0.05, y * 0.05 + n.Fbm(x * 0.03, y * 0.03, 2) * 3, 4);
                // The exponent holds back the light colour in the middle tones: 0.5 becomes about
                // 0.33. A fractional power of a negative number is NaN, so this relies on Fbm not
                // going below 0.
                c.FillRect(x0 + x, y0 + y, 1, 1, Colour::Hex(0x2A2E33).Mix(Colour::Hex(0xC8CDD2), std::pow(v, 1.6)));
            }
    } else if (d == "squares") {
        uint32_t cols[] = {0xE67E22, 0x2C3E50, 0xECF0F1, 0x16A085};
        double cx = x0 + w / 2, cy = y0 + h / 2;
        // Goes from the largest to the smallest, each covering the middle of the one before and
        // leaving its rim. On a tall card the height shrinks by 7 each time and the width in
        // proportion: for 60 by 90 the second is about 55.3 by 83.
        for (int k = 0; k < 12; ++k) {
            double s = std::max(w, h) - k * 7;
            if (s <= 0) break;
            c.FillRect(cx - s / 2 * w / std::max(w, h) - 0, cy - s / 2, s * w / std::max(w, h), s, Colour::Hex(cols[k % 4]));
        }
    } else if (d == "stained-glass") {
        c.FillRect(x0, y0, w, h, Colour::Hex(0x111111));
        struct Pt { double x, y; uint32_t col; };
        std::vector<Pt> pts;
        uint32_t cols[] = {0xC0392B, 0x2980B9, 0xF1C40F, 0x27AE60, 0x8E44AD, 0xE67E22, 0x16A085};
        // The elements of a braced list are evaluated in order, so x is drawn before y for each
        // point.
        for (int i = 0; i < 18; ++i) pts.push_back({rng.Range(x0, x0 + w), rng.Range(y0, y0 + h), cols[i % 7]});
        for (int y = 0; y < int(h); ++y)
            for (int x = 0; x < int(w); ++x) {
                // Each pixel takes the colour of its nearest point. The distance to the second
                // nearest is kept as well, to find the borders between panes.
                double best = 1e9, second = 1e9;
                int bi = 0;
                for (int i = 0; i < int(pts.size()); ++i) {
                    double dx = x0 + x - pts[size_t(i)].x, dy = y0 + y - pts[size_t(i)].y, dd = std::sqrt(dx * dx + dy * dy);
                    // The old best must move to second before it is overwritten.
                    if (dd < best) { second = best; best = dd; bi = i; }
                    else if (dd < second) second = dd;
                }
                // Where the two distances are nearly equal the pixel lies on a border, and the
                // dark background is left showing as the lead between panes.
                if (second - best > 1.2) {
                    // Panes are lightest at their point, by 0.4, falling to 0.15 from a distance
                    // of 14 on; at 7 it is 0.275.
                    Colour col = Colour::Hex(pts[size_t(bi)].col).Lighter(0.15 + 0.25 * (1 - std::min(1.0, best / 14)));
                    c.FillRect(x0 + x, y0 + y, 1, 1, col);
                }
            }
    } else if (d == "train") {
        c.VGradient(x0, y0, w, h, Colour::Hex(0xF5B041), Colour::Hex(0xD35400));
        for (int row = 0; row < 3; ++row) {
            // Rows at 0.2, 0.5 and 0.8 of the height. The wheels end near y + 3.3, just above the
            // rail that starts at y + 4, and the engines step 6 to the right from row to row.
            double y = y0 + h * (0.2 + 0.3 * row);
            c.FillRect(x0, y + 4, w, 1.5, Colour::Hex(0x3B2F2F));
            Silhouette(c, "train", x0 + w / 2 + (row - 1) * 6, y - 1, 16, Colour::Hex(0x2C2C2C));
        }
    } else {
        Stripes(c, x0, y0, w, h, 0x1D4F9C, 0x2E6BC6, 3, 0.7);
    }
}

}  // namespace

// Builds the card from the bottom up: white rounded card, the design inside a margin of 3, a faint
// line round the design and the dark border. A 70 wide card leaves 64 for the design.
Image CardBack(const std::string& design, int w, int h, uint64_t seed) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0, 0, w, h, 4);
    c.Set(Colour::Hex(0xFFFFFF));
    cairo_fill(cr);
    double m = 3;
    // Pattern paints beyond its area, so the clip trims it to the rounded inner shape. Restoring
    // lifts the clip again; otherwise the outer border would be cut away.
    cairo_save(cr);
    c.RoundRect(m, m, w - 2 * m, h - 2 * m, 2);
    cairo_clip(cr);
    Pattern(c, design, m, m, w - 2 * m, h - 2 * m, seed);
    cairo_restore(cr);
    // The half-pixel inset puts a line of width 1 on pixel centres, so that straight edges fill
    // one row of pixels instead of blurring over two.
    c.RoundRect(m + 0.5, m + 0.5, w - 2 * m - 1, h - 2 * m - 1, 2);
    c.Set({0, 0, 0}, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 4);
    c.Set(Colour::Hex(0x333333));
    cairo_stroke(cr);
    return c.ToImage();
}

}  // namespace resgen
