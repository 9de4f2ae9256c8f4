/*
 * Paints a cartoon head-and-shoulders portrait with cairo, from a fixed description of a character
 * and the state of one frame. DrawFace sets up the 100 by 84 units and paints background, body,
 * tilted head and frame; the helpers add hair, eyes and mouth in the same units. Later paint
 * covers earlier paint, so the order of the steps decides what is visible. The steps share cairo's
 * current path: each builds one and ends with a fill, stroke or clip that empties it for the next.
 */
#include "tools/resgen/src/Faces.h"

#include <cmath>

namespace resgen {

// The matrix is stretched so that a unit circle becomes the ellipse, then restored before the
// caller strokes, which keeps the line width even. The path survives because cairo_restore does
// not touch it. The new sub-path stops cairo_arc from drawing a line from an earlier point, so
// several ovals can be gathered and painted together. Both radii must be nonzero, as a zero scale
// puts the context into an error state.
void Oval(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

namespace {

// Uses the path up: the fill keeps it for the outline, the stroke clears it. Callers must build it
// again if they need it afterwards.
void FillStroke(Canvas& c, const Colour& fill, const Colour& line, double width = 1.0) {
    c.Set(fill);
    cairo_fill_preserve(c.cr());
    c.Set(line);
    cairo_set_line_width(c.cr(), width);
    cairo_stroke(c.cr());
}

// Only the height follows open: a human eye at 0.5 has radii 4.6 and 2.0. Below 0.15 a single
// curve replaces the eye, which also keeps a zero height away from Oval.
void Eye(Canvas& c, const Look& L, double x, double y, double open, double lookX, bool animal) {
    cairo_t* cr = c.cr();
    Colour ink = Colour::Hex(0x2A1A12);
    double rx = animal ? 5.2 : 4.6, ry = (animal ? 5.4 : 4.0) * std::max(open, 0.0);
    if (open < 0.15) {
        cairo_move_to(cr, x - rx, y);
        cairo_curve_to(cr, x - rx * 0.4, y + 1.8, x + rx * 0.4, y + 1.8, x + rx, y);
        c.Set(ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        return;
    }
    Oval(cr, x, y, rx, ry);
    FillStroke(c, Colour::Hex(L.species == Look::Robot ? 0xCFF4FF : 0xFFFFFF), ink, 0.9);
    cairo_save(cr);
    // FillStroke used up the outline, so it is built again as a clip. Iris, pupil, highlight and
    // lid then end at the eye's edge, even when a lookX of 1 shifts the pupil by 2 units.
    Oval(cr, x, y, rx, ry);
    cairo_clip(cr);
    double px = x + lookX * 2.0;
    Oval(cr, px, y + 0.3, 2.6, 2.8);
    c.Set(Colour::Hex(L.eyes));
    cairo_fill(cr);
    Oval(cr, px, y + 0.3, 1.3, 1.5);
    c.Set(Colour::Hex(0x111111));
    cairo_fill(cr);
    Oval(cr, px - 0.9, y - 0.9, 0.7, 0.7);
    c.Set({1, 1, 1});
    cairo_fill(cr);
    if (open < 0.95) {  // eyelid
        // The lid comes down from one unit above the eye. For a human eye at open 0.5, ry is 2, so
        // it starts at y - 3, is 6 * 0.5 * 0.9 = 2.7 high and ends at y - 0.3, just above the
        // middle.
        c.FillRect(x - rx - 1, y - ry - 1, 2 * rx + 2, (ry * 2 + 2) * (1 - open) * 0.9, Colour::Hex(L.skin).Darker(0.08));
    }
    cairo_restore(cr);
}

// Shapes 1 to 4 differ only in the size and drop of one open mouth; 5, 6 and 7 have their own
// paths. Any other value, 0 included, gives the closed resting curve.
void Mouth(Canvas& c, const Look& L, double x, double y, int shape) {
    cairo_t* cr = c.cr();
    Colour line = Colour::Hex(0x5A1E1A), lip = Colour::Hex(L.lipstick ? 0xC0283C : 0xB85A50);
    Colour inside = Colour::Hex(0x5A1410), teeth = Colour::Hex(0xFFFFF4), tongue = Colour::Hex(0xE0706A);
    // The round cap is not undone here. It stays set for what DrawFace strokes afterwards, such as
    // the bridge of the glasses, until the head's state is restored.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // w and h are radii, dy lowers the centre. The clip holds teeth and tongue inside the opening
    // but uses up the path, so the ellipse is built again for the lip. Shape 2 has h 4.6, so its
    // teeth reach 4.6 * 0.55 = 2.53 down from the top.
    auto openMouth = [&](double w, double h, double dy) {
        Oval(cr, x, y + dy, w, h);
        c.Set(inside);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        c.FillRect(x - w, y + dy - h, 2 * w, h * 0.55, teeth);
        Oval(cr, x, y + dy + h, w * 0.7, h * 0.6);
        c.Set(tongue);
        cairo_fill(cr);
        cairo_restore(cr);
        Oval(cr, x, y + dy, w, h);
        c.Set(lip);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    };
    switch (shape) {
        case 1: openMouth(4.5, 2.2, 0.5); break;
        case 2: openMouth(5.5, 4.6, 1.5); break;
        case 3: openMouth(7.5, 2.8, 0.5); break;
        case 4: openMouth(3.4, 3.8, 1.0); break;
        case 5:
            cairo_move_to(cr, x - 6, y);
            cairo_line_to(cr, x + 6, y);
            c.Set(line);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            c.FillRect(x - 3.5, y - 0.8, 7, 2.2, teeth);
            break;
        case 6:
            cairo_move_to(cr, x - 6, y);
            cairo_curve_to(cr, x - 2, y - 1, x + 2, y - 1, x + 6, y);
            c.Set(lip);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
            break;
        case 7:
            cairo_move_to(cr, x - 8, y - 1);
            cairo_curve_to(cr, x - 5, y + 9, x + 5, y + 9, x + 8, y - 1);
            cairo_close_path(cr);
            c.Set(inside);
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip(cr);
            c.FillRect(x - 8, y - 1, 16, 3, teeth);
            cairo_restore(cr);
            c.Set(lip);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
            break;
        default:
            cairo_move_to(cr, x - 6, y - 0.5);
            cairo_curve_to(cr, x - 2.5, y + 2.8, x + 2.5, y + 2.8, x + 6, y - 0.5);
            c.Set(line);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            break;
    }
}

// DrawFace calls this twice, with back before the ears and head and without it after them, so the
// head sits between two layers. Long hair, bun and pigtails have both parts, curly and afro only
// the back, short, spiky and fringe only the front. A new style must test back, or it is painted
// in both calls. Style 0 and unknown values draw nothing.
void Hair(Canvas& c, const Look& L, bool back) {
    cairo_t* cr = c.cr();
    Colour h = Colour::Hex(L.hair), line = h.Darker(0.45);
    switch (L.hairStyle) {
        case 2:  // long
            if (back) {
                cairo_move_to(cr, 24, 36);
                cairo_curve_to(cr, 20, 60, 22, 76, 30, 80);
                cairo_line_to(cr, 70, 80);
                cairo_curve_to(cr, 78, 76, 80, 60, 76, 36);
                cairo_curve_to(cr, 74, 14, 26, 14, 24, 36);
                FillStroke(c, h, line, 0.8);
            } else {
                cairo_move_to(cr, 26, 36);
                cairo_curve_to(cr, 26, 16, 74, 16, 74, 36);
                cairo_curve_to(cr, 62, 26, 44, 24, 34, 30);
                cairo_curve_to(cr, 30, 32, 28, 40, 26, 44);
                cairo_close_path(cr);
                FillStroke(c, h, line, 0.8);
            }
            break;
        case 3:  // curly
        case 7:  // afro
            if (back) {
                double r = L.hairStyle == 7 ? 6.5 : 5;
                int n = L.hairStyle == 7 ? 16 : 12;
                for (int k = 0; k < n; ++k) {
                    // Angles from pi to two pi cover the upper half, because y grows downwards.
                    // Dividing by n - 1 puts the first and last lock exactly at the sides: the
                    // afro's 16 run from x 20 over the top to x 80, both ends at y 36.
                    double a = M_PI + k * M_PI / (n - 1) * 1.0;
                    double R = L.hairStyle == 7 ? 30 : 25;
                    Oval(cr, 50 + std::cos(a) * R, 36 + std::sin(a) * R * 0.95, r, r);
                }
                if (L.hairStyle == 7) {
                    Oval(cr, 50, 24, 26, 16);
                    Oval(cr, 22, 44, 7, 9);
                    Oval(cr, 78, 44, 7, 9);
                }
                FillStroke(c, h, line, 0.6);
            }
            break;
        case 4:  // bun
            if (back) {
                Oval(cr, 50, 11, 9, 7);
                FillStroke(c, h, line, 0.8);
            } else {
                cairo_move_to(cr, 26, 38);
                cairo_curve_to(cr, 24, 14, 76, 14, 74, 38);
                cairo_curve_to(cr, 70, 26, 30, 26, 26, 38);
                FillStroke(c, h, line, 0.8);
            }
            break;
        case 5:  // spiky
            if (!back) {
                cairo_move_to(cr, 26, 34);
                for (int k = 0; k <= 8; ++k) {
                    double x = 26 + k * 6;
                    cairo_line_to(cr, x + 3, 8 + (k % 2) * 5);
                    cairo_line_to(cr, x + 6, 22);
                }
                cairo_line_to(cr, 74, 34);
                cairo_curve_to(cr, 66, 26, 34, 26, 26, 34);
                FillStroke(c, h, line, 0.8);
            }
            break;
        case 6:  // pigtails
            if (back) {
                Oval(cr, 20, 44, 7, 12);
                Oval(cr, 80, 44, 7, 12);
                FillStroke(c, h, line, 0.8);
            } else {
                cairo_move_to(cr, 26, 36);
                cairo_curve_to(cr, 26, 14, 74, 14, 74, 36);
                cairo_curve_to(cr, 60, 24, 40, 24, 26, 36);
                FillStroke(c, h, line, 0.8);
            }
            break;
        case 8:  // fringe round the sides (bald top)
            if (!back) {
                Oval(cr, 27, 38, 4, 9);
                Oval(cr, 73, 38, 4, 9);
                FillStroke(c, h, line, 0.6);
            }
            break;
        case 1:  // short
            if (!back) {
                cairo_move_to(cr, 26, 36);
                cairo_curve_to(cr, 24, 12, 76, 12, 74, 36);
                cairo_curve_to(cr, 70, 24, 56, 22, 50, 26);
                cairo_curve_to(cr, 44, 22, 30, 24, 26, 36);
                FillStroke(c, h, line, 0.8);
            }
            break;
        default: break;
    }
}

}  // namespace

void DrawFace(Canvas& c, const Look& L, const Pose& p, double scale, bool mirror) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    // Flips x to 100 - x, so a point at 30 lands on 70. It comes after the scaling, hence the 100
    // is in face units whatever the scale.
    if (mirror) {
        cairo_translate(cr, 100, 0);
        cairo_scale(cr, -1, 1);
    }
    // Portrait background.
    Colour bg = Colour::Hex(L.bg);
    c.RoundRect(0, 0, 100, 84, 6);
    cairo_pattern_t* g = cairo_pattern_create_radial(50, 34, 6, 50, 42, 70);
    cairo_pattern_add_color_stop_rgb(g, 0, bg.Lighter(0.35).r, bg.Lighter(0.35).g, bg.Lighter(0.35).b);
    cairo_pattern_add_color_stop_rgb(g, 1, bg.Darker(0.25).r, bg.Darker(0.25).g, bg.Darker(0.25).b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Colour skin = Colour::Hex(L.skin), line = skin.Darker(0.55);
    bool animal = L.species != Look::Human;
    // Shoulders.
    cairo_move_to(cr, 12, 84);
    cairo_curve_to(cr, 14, 70, 30, 66, 50, 66);
    cairo_curve_to(cr, 70, 66, 86, 70, 88, 84);
    cairo_close_path(cr);
    FillStroke(c, Colour::Hex(L.shirt), Colour::Hex(L.shirt).Darker(0.5), 0.8);
    cairo_move_to(cr, 42, 66);
    cairo_line_to(cr, 50, 76);
    cairo_line_to(cr, 58, 66);
    c.Set(Colour::Hex(L.shirt).Lighter(0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // From here to the matching restore the whole head turns by tilt about (50, 60), a point at
    // the neck. Shoulders and collar are already painted and stay upright.
    cairo_save(cr);
    cairo_translate(cr, 50, 60);
    cairo_rotate(cr, p.tilt);
    cairo_translate(cr, -50, -60);
    Hair(c, L, true);
    // Ears.
    if (L.species == Look::Cat || L.species == Look::Fox) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, 50 + s * 12, 18);
            cairo_line_to(cr, 50 + s * 24, 4);
            cairo_line_to(cr, 50 + s * 25, 26);
            cairo_close_path(cr);
            FillStroke(c, skin, line, 0.9);
        }
    } else if (L.species == Look::Bear || L.species == Look::Panda || L.species == Look::Dog) {
        for (int s = -1; s <= 1; s += 2) {
            if (L.species == Look::Dog) Oval(cr, 50 + s * 25, 34, 6, 13);
            else Oval(cr, 50 + s * 20, 16, 7, 7);
            FillStroke(c, L.species == Look::Panda ? Colour::Hex(0x222222) : skin.Darker(L.species == Look::Dog ? 0.25 : 0), line, 0.9);
        }
    } else if (L.species != Look::Robot && L.species != Look::Frog) {
        for (int s = -1; s <= 1; s += 2) {
            Oval(cr, 50 + s * 24, 42, 4, 6);
            FillStroke(c, skin, line, 0.8);
            if (L.earrings) {
                cairo_arc(cr, 50 + s * 24, 50, 1.8, 0, 2 * M_PI);
                c.Set(Colour::Hex(L.accent));
                cairo_fill(cr);
            }
        }
    }
    // Neck and head.
    c.FillRect(44, 56, 12, 12, skin.Darker(0.12));
    // The stubble uses these radii too. Ellipse and box share their lowest point: with ry 28 the
    // ellipse runs from y 12 to 68, the box from 14 to 68. A robot gets a box for every headShape,
    // but 1 and 3 still change its size.
    double rx = 24, ry = 28;
    if (L.headShape == 1) rx = 21, ry = 29;
    if (L.headShape == 3) rx = 27, ry = 26;
    if (L.species == Look::Robot) {
        c.RoundRect(50 - rx, 40 - ry + 2, rx * 2, ry * 2 - 2, 8);
    } else if (L.headShape == 2) {
        c.RoundRect(50 - rx, 40 - ry + 2, rx * 2, ry * 2 - 2, 12);
    } else {
        Oval(cr, 50, 40, rx, ry);
    }
    cairo_pattern_t* sg = cairo_pattern_create_radial(44, 32, 4, 50, 40, 34);
    Colour hi = skin.Lighter(0.18), lo = skin.Darker(0.1);
    cairo_pattern_add_color_stop_rgb(sg, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(sg, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, sg);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sg);
    c.Set(line);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (L.species == Look::Panda) {
        Oval(cr, 40, 39, 7, 8);
        Oval(cr, 60, 39, 7, 8);
        c.Set(Colour::Hex(0x222222));
        cairo_fill(cr);
    }
    if (L.beard) {
        cairo_move_to(cr, 27, 44);
        cairo_curve_to(cr, 28, 70, 42, 74, 50, 74);
        cairo_curve_to(cr, 58, 74, 72, 70, 73, 44);
        cairo_curve_to(cr, 66, 56, 34, 56, 27, 44);
        FillStroke(c, Colour::Hex(L.hair), Colour::Hex(L.hair).Darker(0.4), 0.8);
    }
    if (L.stubble) {
        // Started from the same seed in each call, so the dots keep their places from frame to
        // frame; a generator shared between calls would make them flicker.
        Rng r(7);
        for (int k = 0; k < 70; ++k) {
            // These angles cover the lower half of the face, and the factor keeps the dots near
            // the rim. With ry 28 the lowest possible dot is at 42 + 28 * 0.97 * 0.95 = 67.8, just
            // inside the chin at 68.
            double a = r.Range(0.15, M_PI - 0.15), rr = r.Range(0.75, 0.97);
            cairo_arc(cr, 50 + std::cos(a) * rx * rr, 42 + std::sin(a) * ry * rr * 0.95, 0.35, 0, 2 * M_PI);
            c.Set(Colour::Hex(L.hair), 0.6);
            cairo_fill(cr);
        }
    }
    Hair(c, L, false);
    // Muzzle for animals.
    if (L.species == Look::Dog || L.species == Look::Bear || L.species == Look::Fox || L.species == Look::Cat) {
        Oval(cr, 50, 53, 11, 8);
        c.Set(skin.Lighter(0.45));
        cairo_fill(cr);
    }
    // Eyes and brows.
    double ey = 38;
    // A wink passes 0 and so gets the closed curve, whatever eyesOpen says. It is the eye at x 40,
    // which a mirrored face shows on the other side.
    Eye(c, L, 40, ey, p.winkLeft ? 0 : p.eyesOpen, p.lookX, animal);
    Eye(c, L, 60, ey, p.eyesOpen, p.lookX, animal);
    if (L.species == Look::Human || L.species == Look::Alien) {
        for (int s = -1; s <= 1; s += 2) {
            double bx = 50 + s * 10, by = 30 - p.browRaise * 3;
            cairo_move_to(cr, bx - 5, by + s * L.browTilt * -1.5);
            cairo_curve_to(cr, bx - 2, by - 2, bx + 2, by - 2, bx + 5, by + s * L.browTilt * 1.5);
            c.Set(Colour::Hex(L.hair).Darker(0.2));
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
        }
    }
    // Nose.
    if (L.species == Look::Human || L.species == Look::Alien) {
        cairo_move_to(cr, 50, 42);
        cairo_curve_to(cr, 48, 47, 47, 49, 50, 50);
        c.Set(line);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    } else if (L.species != Look::Robot && L.species != Look::Frog) {
        Oval(cr, 50, 49, 3.4, 2.4);
        c.Set(Colour::Hex(0x2A1A1A));
        cairo_fill(cr);
    }
    if (L.freckles) {
        for (int s = -1; s <= 1; s += 2)
            for (int k = 0; k < 4; ++k) {
                cairo_arc(cr, 50 + s * (12 + (k % 2) * 3), 47 + (k / 2) * 2.5, 0.6, 0, 2 * M_PI);
                c.Set(Colour::Hex(0xA0522D), 0.7);
                cairo_fill(cr);
            }
    }
    // Cheeks.
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, 50 + s * 14, 50, 4, 2.5);
        // A robot's cheeks are filled with zero alpha: nothing shows, but the fill still empties
        // the path, which would otherwise be added to the next shape.
        c.Set(Colour::Hex(0xE8847A), L.species == Look::Robot ? 0.0 : 0.35);
        cairo_fill(cr);
    }
    if (L.mustache) {
        cairo_move_to(cr, 50, 52);
        cairo_curve_to(cr, 44, 50, 38, 52, 37, 56);
        cairo_curve_to(cr, 42, 54, 46, 55, 50, 54);
        cairo_curve_to(cr, 54, 55, 58, 54, 63, 56);
        cairo_curve_to(cr, 62, 52, 56, 50, 50, 52);
        FillStroke(c, Colour::Hex(L.hair), Colour::Hex(L.hair).Darker(0.4), 0.6);
    }
    // With the head upright, mouth and eyes lie inside the window set by kWinX to kWinH (x 30 to
    // 70, y 27 to 67). Moving them here may call for a new window.
    Mouth(c, L, 50, 58, p.mouth);
    // Glasses.
    if (L.glasses) {
        cairo_set_line_width(cr, 1.4);
        for (int s = -1; s <= 1; s += 2) {
            if (L.glasses == 1) Oval(cr, 50 + s * 10, ey, 7, 6.5);
            else c.RoundRect(50 + s * 10 - 7.5, ey - 5.5, 15, 11, 2);
            if (L.glasses == 3) {
                c.Set(Colour::Hex(0x14161A), 0.92);
                cairo_fill_preserve(cr);
            } else {
                c.Set({1, 1, 1}, 0.18);
                cairo_fill_preserve(cr);
            }
            c.Set(Colour::Hex(L.glasses == 3 ? 0x101010 : 0x3A2A1A));
            cairo_stroke(cr);
        }
        // Uses the rim colour and width still set from the loop. Running from 46 to 54 makes it
        // overlap both rims, whose inner edges lie at 47 and 53, or 47.5 and 52.5 for square
        // lenses.
        cairo_move_to(cr, 46, ey - 1);
        cairo_line_to(cr, 54, ey - 1);
        cairo_stroke(cr);
    }
    // Hats.
    Colour acc = Colour::Hex(L.accent);
    // Hats come last inside the tilted state, so they cover the hair and lean with the head.
    // Values other than 1 to 5 draw none.
    if (L.hat == 1) {
        cairo_move_to(cr, 25, 26);
        cairo_curve_to(cr, 26, 6, 74, 6, 75, 26);
        cairo_close_path(cr);
        FillStroke(c, acc, acc.Darker(0.5), 0.8);
        Oval(cr, 64, 25, 18, 4);
        FillStroke(c, acc.Darker(0.15), acc.Darker(0.5), 0.8);
    } else if (L.hat == 2) {
        cairo_move_to(cr, 24, 28);
        cairo_curve_to(cr, 24, 2, 76, 2, 76, 28);
        cairo_close_path(cr);
        FillStroke(c, acc, acc.Darker(0.5), 0.8);
        c.FillRect(24, 22, 52, 7, acc.Darker(0.2));
        Oval(cr, 50, 4, 5, 5);
        FillStroke(c, acc.Lighter(0.5), acc.Darker(0.5), 0.6);
    } else if (L.hat == 3) {
        Oval(cr, 50, 20, 36, 6);
        FillStroke(c, acc, acc.Darker(0.5), 0.8);
        cairo_move_to(cr, 32, 20);
        cairo_curve_to(cr, 32, 0, 68, 0, 68, 20);
        cairo_close_path(cr);
        FillStroke(c, acc, acc.Darker(0.5), 0.8);
        c.FillRect(32, 14, 36, 3, acc.Darker(0.45));
    } else if (L.hat == 4) {
        cairo_move_to(cr, 62, 14);
        cairo_line_to(cr, 52, 8);
        cairo_line_to(cr, 52, 20);
        cairo_close_path(cr);
        cairo_move_to(cr, 62, 14);
        cairo_line_to(cr, 72, 8);
        cairo_line_to(cr, 72, 20);
        cairo_close_path(cr);
        FillStroke(c, acc, acc.Darker(0.5), 0.8);
        Oval(cr, 62, 14, 2.5, 2.5);
        c.Set(acc.Darker(0.3));
        cairo_fill(cr);
    } else if (L.hat == 5) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, 50 + s * 8, 14);
            cairo_line_to(cr, 50 + s * 14, 2);
            c.Set(skin.Darker(0.3));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            Oval(cr, 50 + s * 14, 3, 3, 3);
            FillStroke(c, acc, acc.Darker(0.5), 0.6);
        }
    }
    // Ends the tilt, so the frame below stays square to the box. Its half-unit inset keeps the
    // one-unit line inside 100 by 84.
    cairo_restore(cr);
    // Frame.
    c.RoundRect(0.5, 0.5, 99, 83, 6);
    c.Set(bg.Darker(0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace resgen
