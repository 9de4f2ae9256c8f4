// The cabin: three viewpoints in four seasons, its animated props, and the
// game objects' lit and grayed forms (the objects: RecipesCabinObjects.cpp).
#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "tools/resgen/src/CabinArt.h"
#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

using namespace cabin;

// Draws the cabin with cairo: 640 by 480 room views, animated props, and a sprite that lights or
// grays the objects of the fourteen games. CabinView and CabinProp both draw the room through
// Viewpoint, which layers the smaller drawing functions from back to front. Most of the random
// detail comes from one Rng passed by reference, so adding or removing a draw changes what
// follows. PropAHole ties a view to its prop: the view clears that rectangle and the prop fills it
// from a second drawing with the same seed. Season values index the four-entry colour tables, so
// the order here must match theirs.
enum Season { kWinter, kSpring, kSummer, kFall };

// Falls back to winter for an empty or unknown name, so a misspelled season still gives a picture,
// only a snowy one.
int SeasonOf(const std::string& s) { return s == "spring" ? kSpring : s == "summer" ? kSummer : s == "fall" ? kFall : kWinter; }

// The games' names, by game number.
const char* const kNames[14] = {"Solitaire", "Cribbage", "Hearts",   "Spades", "Old Maid",     "Gin Rummy", "Euchre",
                                "Crazy Eights", "War",   "Poker",    "Bridge", "Pinochle", "Memory Match", "Go Fish"};

// Viewpoint C's objects from the back to the front.
const int kShelfOrder[12] = {5, 10, 9, 3, 13, 12, 1, 7, 6, 11, 8, 4};

// ---- the room ---------------------------------------------------------------------

// Log walls: rounded logs with knots and chinking between them.
void Logs(Canvas& c, double x0, double y0, double x1, double y1, Rng& rng, double shade = 0) {
    cairo_t* cr = c.cr();
    // The logs are drawn 10 pixels too wide at both ends and start 4 above the top, so that their
    // rounded ends fall outside the wall. The clip cuts them off, and the restore at the end lifts
    // it again.
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    c.FillRect(x0, y0, x1 - x0, y1 - y0, Colour::Hex(0xC8B48A).Darker(shade));
    // A log is 25 high and the step is 28, so 3 pixels of the light fill stay visible as chinking.
    // With y0 = 0 the logs start at -4, 24, 52 and so on, and a wall 480 high takes 18 of them.
    for (double y = y0 - 4; y < y1; y += 28) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 25);
        Colour a = Colour::Hex(0x7A4A26).Darker(shade), b = Colour::Hex(0xB27A46).Darker(shade),
               d = Colour::Hex(0x5A341A).Darker(shade);
        cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(p, 0.35, b.r, b.g, b.b);
        cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
        c.RoundRect(x0 - 10, y, x1 - x0 + 20, 25, 11);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so ours can be dropped as soon as
        // the fill is done. Left out, it would leak one pattern for each log.
        cairo_pattern_destroy(p);
        // One log makes 18 calls to rng: four for each of three grain lines and three for each of
        // two knots. Changing these counts, or the number of logs, also changes whatever is drawn
        // later from the same rng.
        for (int k = 0; k < 3; ++k) {
            double x = rng.Range(x0, x1), len = rng.Range(30, 90);
            cairo_move_to(cr, x, y + rng.Range(8, 17));
            cairo_line_to(cr, x + len, y + rng.Range(8, 17));
            c.Set(Colour::Hex(0x4A2A12), 0.25);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        for (int k = 0; k < 2; ++k) {
            double x = rng.Range(x0, x1), yy = y + rng.Range(8, 17);
            Oval(cr, x, yy, rng.Range(3, 5), 2.5);
            c.Set(Colour::Hex(0x4A2A12), 0.55);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// The view through a window: sky, hills, trees and the season.
void Outside(Canvas& c, double x, double y, double w, double h, int season, Rng& rng) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Clouds, hills and trees are placed without regard to the window's edges and may run past
    // them. The clip keeps them out of the room.
    cairo_clip(cr);
    // This table and those below are indexed by season in the order winter, spring, summer, fall.
    // There is no range check, so season must be 0 to 3.
    const uint32_t skyTop[4] = {0x9CB0C8, 0x6EB4EA, 0x3E98E8, 0xE0A468};
    const uint32_t skyLow[4] = {0xE2E8F0, 0xCDE8F8, 0xB8E0F8, 0xF6D8A8};
    c.VGradient(x, y, w, h, Colour::Hex(skyTop[season]), Colour::Hex(skyLow[season]));
    if (season == kSummer) {
        cairo_arc(cr, x + w * 0.8, y + h * 0.2, 12, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xFFF2A0));
        cairo_fill(cr);
    }
    for (int k = 0; k < 3; ++k) {
        double cx = x + rng.Range(0, w), cy = y + rng.Range(h * 0.08, h * 0.3);
        // A cloud is four overlapping circles at x offsets -14, -5, 4 and 13, with radii 7, 10, 7
        // and 10. The larger ones sit 3 lower, which gives the cloud an uneven outline.
        for (int b = 0; b < 4; ++b) {
            cairo_arc(cr, cx + b * 9 - 14, cy + (b % 2) * 3, 7 + (b % 2) * 3, 0, 2 * M_PI);
            c.Set({1, 1, 1}, season == kWinter ? 0.5 : 0.75);
            cairo_fill(cr);
        }
    }
    // Far hills, then the near ground.
    const uint32_t hills[4] = {0xC8D4E0, 0x7AA86A, 0x4E8A4A, 0xB8804A};
    const uint32_t ground[4] = {0xF4F8FC, 0x7CC050, 0x4E9E3A, 0xC87A30};
    cairo_move_to(cr, x, y + h * 0.55);
    // The ridge waves between 14 pixels above and 4 below the line at 0.55 h. The near ground
    // starts lower, at about 0.72 h, and is painted afterwards, so it hides the foot of the hills.
    for (double k = 0; k <= w; k += 8) cairo_line_to(cr, x + k, y + h * 0.55 - std::sin(k / 30 + 1) * 9 - 5);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    c.Set(Colour::Hex(hills[season]));
    cairo_fill(cr);
    cairo_move_to(cr, x, y + h * 0.72);
    for (double k = 0; k <= w; k += 8) cairo_line_to(cr, x + k, y + h * 0.72 - std::sin(k / 45) * 5);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    c.Set(Colour::Hex(ground[season]));
    cairo_fill(cr);
    // Pines and leaf trees.
    int trees = int(w / 34) + 1;
    // A window 170 wide gets int(170 / 34) + 1 = 6 trees, and one 220 wide gets 7. A tree stands
    // at the middle of its own slot, moved by up to 6 pixels, so the row looks irregular but has
    // no large gaps.
    for (int i = 0; i < trees; ++i) {
        double tx = x + (i + 0.5) * w / trees + rng.Range(-6, 6), ty = y + h * rng.Range(0.6, 0.74);
        double th = h * rng.Range(0.28, 0.4);
        // In winter all the trees are pines, so the 0 in the first place of the leaf table is
        // never used as a colour. In the other seasons pines and leaf trees alternate.
        bool pine = season == kWinter || i % 2 == 0;
        if (pine) {
            for (int t = 0; t < 3; ++t) {
                // Three tiers make a pine. Each is 0.42 th tall and begins 0.28 th below the one
                // before, so neighbours overlap by 0.14 th. The half widths grow from 0.22 to 0.32
                // to 0.42 th.
                double yy = ty - th + t * th * 0.28, half = th * (0.22 + t * 0.1);
                Poly(cr, {{tx, yy}, {tx + half, yy + th * 0.42}, {tx - half, yy + th * 0.42}});
                c.Set(Colour::Hex(0x2E5E3A).Darker(t * 0.08));
                cairo_fill(cr);
                if (season == kWinter) {
                    Poly(cr, {{tx, yy}, {tx + half * 0.6, yy + th * 0.2}, {tx - half * 0.6, yy + th * 0.2}});
                    c.Set({1, 1, 1}, 0.9);
                    cairo_fill(cr);
                }
            }
            c.FillRect(tx - 1.5, ty + th * 0.1, 3, th * 0.12, Colour::Hex(0x5A3A1E));
        } else {
            c.FillRect(tx - 1.5, ty - th * 0.3, 3, th * 0.42, Colour::Hex(0x6A4424));
            const uint32_t leaf[4] = {0, 0x8ED06A, 0x3E9A3A, 0xE06A1E};
            for (int b = 0; b < 3; ++b) {
                cairo_arc(cr, tx + (b - 1) * th * 0.16, ty - th * 0.45 + (b % 2) * th * 0.1, th * 0.24, 0, 2 * M_PI);
                c.Set(Colour::Hex(leaf[season]).Darker(b * 0.06));
                cairo_fill(cr);
            }
            if (season == kSpring)
                for (int f = 0; f < 5; ++f) {
                    // These draws happen in spring alone, ten for a leaf tree. What follows from
                    // the same rng, such as the fireplace stones in view A, therefore comes out
                    // differently in spring than in the other seasons with the same seed.
                    double up = rng.Range(0.3, 0.6), dx = rng.Range(-th * 0.3, th * 0.3);
                    cairo_arc(cr, tx + dx, ty - th * up, 1.5, 0, 2 * M_PI);
                    c.Set(Colour::Hex(0xFFC0D8));
                    cairo_fill(cr);
                }
        }
    }
    cairo_restore(cr);
}

// A window: the outside, a frame with mullions and a sill.
void Window(Canvas& c, double x, double y, double w, double h, int season, Rng& rng, bool sill = true) {
    // The outside comes first because the frame overlaps its edges by 2 pixels and the crossbars
    // lie on top of it.
    Outside(c, x, y, w, h, season, rng);
    cairo_t* cr = c.cr();
    Colour frame = Colour::Hex(0xEADCC0);
    cairo_rectangle(cr, x - 4, y - 4, w + 8, h + 8);
    // Two nested rectangles under the even-odd rule leave a hole in the middle. The frame is the 6
    // pixel ring between them, 4 outside the window area and 2 inside.
    cairo_rectangle(cr, x + 2, y + 2, w - 4, h - 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillInk(c, frame, 1, 0.6);
    // The fill rule stays set on the context, so it has to go back to winding. Otherwise later
    // shapes with overlapping parts would be filled with holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.FillRect(x + w / 2 - 2, y, 4, h, frame);
    c.FillRect(x, y + h / 2 - 2, w, 4, frame);
    // View B passes false, since it draws its own longer ledge under the window.
    if (sill) {
        cairo_rectangle(cr, x - 10, y + h + 4, w + 20, 8);
        FillInk(c, Colour::Hex(0x8A5A30), 1, 0.7);
    }
    if (season == kWinter) {
        // Frost in the panes' corners.
        cairo_save(cr);
        cairo_rectangle(cr, x + 2, y + 2, w - 4, h - 4);
        cairo_clip(cr);
        // The two bits of k choose the corner: 0 is top left, 1 top right, 2 bottom left and 3
        // bottom right. The clip matches the frame's inner edge and keeps a quarter of each
        // circle.
        for (int k = 0; k < 4; ++k) {
            double cx = k % 2 ? x + w - 2 : x + 2, cy = k / 2 ? y + h - 2 : y + 2;
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 22);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.6);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
            cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        cairo_restore(cr);
    }
}

// The point (x, y) is the centre of the body, which reaches 0.8 r below it. In SeasonPiece the
// centre is 7 above the ledge, so the larger pumpkin with r = 9 reaches 7.2 down and rests on it.
void Pumpkin(Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    for (int k = -1; k <= 1; ++k) {
        Oval(cr, x + k * r * 0.45, y, r * 0.6, r * 0.8);
        FillInk(c, Colour::Hex(0xE87A1E).Darker(k == 0 ? 0 : 0.12), 0.8, 0.6);
    }
    c.FillRect(x - 1.2, y - r * 0.95, 2.4, r * 0.3, Colour::Hex(0x4A6A2A));
}

// The pot reaches from y - 7 to y + 4, so callers pass the ledge height minus 4 to stand it on the
// ledge. The stems begin at y - 6, inside the pot, and the pot is painted last to hide their lower
// ends.
void FlowerPot(Canvas& c, double x, double y, uint32_t bloom) {
    cairo_t* cr = c.cr();
    for (int s = -1; s <= 1; ++s) {
        cairo_move_to(cr, x, y - 6);
        cairo_line_to(cr, x + s * 5, y - 18);
        c.Set(Colour::Hex(0x3E8A3A));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, x + s * 5, y - 19, 3.5, 0, 2 * M_PI);
        c.Set(Colour::Hex(bloom));
        cairo_fill(cr);
        cairo_arc(cr, x + s * 5, y - 19, 1.2, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xFFE070));
        cairo_fill(cr);
    }
    Poly(cr, {{x - 8, y - 7}, {x + 8, y - 7}, {x + 6, y + 4}, {x - 6, y + 4}});
    FillInk(c, Colour::Hex(0xC0643A), 0.8, 0.7);
}

// Something of the season standing on a ledge at (x, y).
void SeasonPiece(Canvas& c, double x, double y, int season, int which);

// Moves the origin to the ledge point before scaling, so the piece grows upwards from that point
// and doesn't drift away from it. At 1.8 the wax of the candle, 16 high, becomes 28.8. The
// declaration above is needed because the five-argument form called here is defined further down.
void SeasonPiece(Canvas& c, double x, double y, int season, int which, double scale) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    SeasonPiece(c, 0, 0, season, which);
    cairo_restore(cr);
}

// The height y is that of the ledge, and the pieces are drawn upwards from about there. Only the
// parity of which matters: view B passes 0, 1 and 2, so its first and last pieces are the same. No
// random numbers are used, so a change here leaves the rest of the room as it was.
void SeasonPiece(Canvas& c, double x, double y, int season, int which) {
    cairo_t* cr = c.cr();
    switch (season) {
        case kWinter:
            if (which % 2 == 0) {
                // A candle in a holder.
                c.FillRect(x - 3, y - 18, 6, 16, Colour::Hex(0xF4ECDA));
                Oval(cr, x, y - 22, 2.2, 4);
                c.Set(Colour::Hex(0xFFC040));
                cairo_fill(cr);
                Oval(cr, x, y - 1, 8, 2.5);
                FillInk(c, Colour::Hex(0xC8A040), 0.6, 0.6);
            } else {
                // A mug of cocoa.
                c.RoundRect(x - 7, y - 14, 14, 14, 2);
                FillInk(c, Colour::Hex(0xC0392B), 0.8, 0.6);
                // With y pointing down, the angles from -90 to 90 degrees sweep the right half of
                // the circle, so the handle opens towards the mug.
                cairo_arc(cr, x + 8, y - 7, 4, -M_PI / 2, M_PI / 2);
                c.Set(Colour::Hex(0xC0392B));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                Oval(cr, x, y - 14, 6, 1.6);
                c.Set(Colour::Hex(0x6A3A1A));
                cairo_fill(cr);
            }
            break;
        case kSpring:
            FlowerPot(c, x, y - 4, which % 2 ? 0xF06292 : 0xF4D03F);
            break;
        case kSummer:
            if (which % 2 == 0) {
                FlowerPot(c, x, y - 4, 0xF4C21E);
            } else {
                // A glass of lemonade.
                Poly(cr, {{x - 6, y - 18}, {x + 6, y - 18}, {x + 5, y}, {x - 5, y}});
                c.Set(Colour::Hex(0xF8E870), 0.85);
                FillSourceInk(c, 0.8, 0.5);
                cairo_arc(cr, x + 5, y - 18, 3.5, 0, 2 * M_PI);
                c.Set(Colour::Hex(0xF4D03F));
                cairo_fill(cr);
            }
            break;
        default:
            Pumpkin(c, x, y - 7, which % 2 ? 7 : 9);
            break;
    }
}

// A table seen from its long side: top from (bx0, by) - (bx1, by) to the front edge at fy.
void Table(Canvas& c, double bx0, double bx1, double by, double fy, int season) {
    cairo_t* cr = c.cr();
    // The front edge runs from -40 to 680, wider than the 640 pixel picture, so the slanting sides
    // leave the picture before they reach the front.
    Poly(cr, {{bx0, by}, {bx1, by}, {680, fy}, {-40, fy}});
    LinearSource(cr, 0, by, 0, fy, Colour::Hex(0x9A6636), Colour::Hex(0xB8804A));
    cairo_fill(cr);
    // Planks that meet towards the back.
    for (int k = 1; k < 7; ++k) {
        // The same fraction t is taken along the back and the front edge, which makes the seams
        // fan out towards the viewer. For the table in view A, k = 1 joins x 134.3 at the back to
        // 62.9 at the front.
        double t = k / 7.0;
        cairo_move_to(cr, bx0 + (bx1 - bx0) * t, by);
        cairo_line_to(cr, -40 + 720 * t, fy);
        c.Set(Colour::Hex(0x6A4020), 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, -1, fy, 642, 480 - fy + 1);
    LinearSource(cr, 0, fy, 0, 480, Colour::Hex(0x6A3C1C), Colour::Hex(0x3E2210));
    cairo_fill(cr);
    cairo_move_to(cr, 0, fy + 0.5);
    cairo_line_to(cr, 640, fy + 0.5);
    c.Set(Colour::Hex(0xD09A5E));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The season's runner down the middle.
    const uint32_t cloth[4] = {0xA8242E, 0xC8B8E8, 0xF4ECD0, 0xD0802A};
    // The runner's half width is 11% of the back edge, and 1.9 times that at the front. In view A
    // the back edge is 520 long, giving 57.2 at the back and 108.7 at the front. The front is
    // centred on x 320, the middle of the picture.
    double mid = (bx0 + bx1) / 2, span = (bx1 - bx0) * 0.11;
    Poly(cr, {{mid - span, by + 2}, {mid + span, by + 2}, {320 + span * 1.9, fy}, {320 - span * 1.9, fy}});
    c.Set(Colour::Hex(cloth[season]), 0.85);
    cairo_fill(cr);
    // Two pairs of border lines, one on the cloth's edges and one at 0.85 of its half width. Both
    // ends of a line use the same factor, so the inner pair follows the perspective of the cloth.
    for (int k = 0; k < 2; ++k) {
        double s = k ? 0.85 : 1.0;
        cairo_move_to(cr, mid - span * s, by + 2);
        cairo_line_to(cr, 320 - span * 1.9 * s, fy);
        cairo_move_to(cr, mid + span * s, by + 2);
        cairo_line_to(cr, 320 + span * 1.9 * s, fy);
    }
    c.Set(Colour::Hex(cloth[season]).Lighter(0.5), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// All positions are fixed for view A. The table is drawn after this and covers the parts that lie
// behind it. The stones take two draws each from rng, in every season alike.
void Fireplace(Canvas& c, int season, Rng& rng) {
    cairo_t* cr = c.cr();
    // Stones.
    c.FillRect(20, 180, 170, 200, Colour::Hex(0x5E5A58));
    for (int j = 0; j < 10; ++j)
        for (int i = -1; i < 7; ++i) {
            // Odd rows are shifted by 14, half a stone. That is why i starts at -1: in an odd row
            // this stone begins at x 6 and covers the left edge at 20, while in an even row it
            // ends at 20 and is clipped away.
            double x = 20 + i * 28 + (j % 2) * 14, y = 180 + j * 20;
            Colour s = Colour::Hex(0x9A948E).Mix(Colour::Hex(0x8A7A6A), rng.Unit()).Darker(rng.Range(0, 0.2));
            cairo_save(cr);
            cairo_rectangle(cr, 20, 180, 170, 200);
            cairo_clip(cr);
            c.RoundRect(x + 1, y + 1, 26, 18, 5);
            LinearSource(cr, x, y, x, y + 18, s.Lighter(0.15), s.Darker(0.15));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    // The opening where the fire burns, sooty at the back.
    c.RoundRect(40, 262, 130, 112, 10);
    RadialSource(cr, 105, 350, 10, 105, 330, 90, Colour::Hex(0x59240F), Colour::Hex(0x0F0A0A));
    cairo_fill(cr);
    // Logs waiting on the grate (the fire covers them when it burns).
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        // The logs lie at x 76, 111 and 146. The comparison counts as 1 for the middle one, which
        // raises it by 7 onto the other two.
        cairo_translate(cr, 76 + k * 35, 362 - (k == 1) * 7);
        cairo_rotate(cr, (k - 1) * 0.12);
        c.RoundRect(-22, -6, 44, 12, 6);
        cairo_restore(cr);
        FillInk(c, Colour::Hex(0x7A4A24), 0.8, 0.8);
    }
    c.FillRect(50, 368, 110, 4, Colour::Hex(0x2A2A2A));
    // The mantel.
    cairo_rectangle(cr, 8, 168, 194, 14);
    LinearSource(cr, 0, 168, 0, 182, Colour::Hex(0x8A5228), Colour::Hex(0x5A3418));
    FillSourceInk(c, 1, 0.8);
    // Winter hangs its things from the mantel. The other seasons stand two pieces on its top at y
    // 168, on either side of the clock, which takes up x 92 to 118.
    if (season == kWinter) {
        // Stockings and a garland.
        for (int k = 0; k < 3; ++k) {
            double x = 44 + k * 52;
            cairo_move_to(cr, x, 182);
            cairo_line_to(cr, x + 12, 182);
            cairo_line_to(cr, x + 12, 204);
            cairo_curve_to(cr, x + 12, 214, x + 2, 216, x - 6, 212);
            cairo_curve_to(cr, x - 10, 208, x - 6, 202, x, 202);
            cairo_close_path(cr);
            FillInk(c, Colour::Hex(k == 1 ? 0x1E8449 : 0xC0392B), 0.8, 0.7);
            c.FillRect(x - 1, 181, 14, 5, Colour::Hex(0xF4F4F4));
        }
        for (int k = 0; k < 12; ++k) {
            cairo_arc(cr, 14 + k * 16, 168 + std::sin(k * 1.3) * 1.5, 5, 0, 2 * M_PI);
            c.Set(Colour::Hex(0x2E6E3A));
            cairo_fill(cr);
            cairo_arc(cr, 18 + k * 16, 167, 1.6, 0, 2 * M_PI);
            c.Set(Colour::Hex(k % 3 ? 0xF4D03F : 0xE74C3C));
            cairo_fill(cr);
        }
    } else {
        SeasonPiece(c, 40, 168, season, 0);
        SeasonPiece(c, 170, 168, season, 1);
    }
    // A clock in the middle of the mantel.
    c.RoundRect(92, 146, 26, 22, 5);
    FillInk(c, Colour::Hex(0x7A4A22), 0.8, 0.7);
    cairo_arc(cr, 105, 157, 7, 0, 2 * M_PI);
    FillInk(c, Colour::Hex(0xF6EED8), 0.6, 0.6);
    cairo_move_to(cr, 105, 157);
    cairo_line_to(cr, 105, 152);
    cairo_move_to(cr, 105, 157);
    cairo_line_to(cr, 109, 158);
    c.Set(kInk);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// A framed picture of a lake under mountains.
void Painting(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x - 6, y - 6, w + 12, h + 12);
    FillInk(c, Colour::Hex(0x7A4A22), 1, 0.8);
    cairo_rectangle(cr, x - 2, y - 2, w + 4, h + 4);
    c.Set(Colour::Hex(0xD9B25A));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The horizon lies at 0.6 h, where the sky ends, both mountains have their base and the water
    // begins. Change that factor in all of these places together, or a gap opens between them.
    c.VGradient(x, y, w, h * 0.6, Colour::Hex(0xF6C890), Colour::Hex(0xF8E6C8));
    Poly(cr, {{x, y + h * 0.6}, {x + w * 0.3, y + h * 0.18}, {x + w * 0.55, y + h * 0.6}});
    c.Set(Colour::Hex(0x6A6A8A));
    cairo_fill(cr);
    Poly(cr, {{x + w * 0.35, y + h * 0.6}, {x + w * 0.7, y + h * 0.26}, {x + w, y + h * 0.6}});
    c.Set(Colour::Hex(0x7A7A9A));
    cairo_fill(cr);
    c.VGradient(x, y + h * 0.6, w, h * 0.4, Colour::Hex(0x5A8AB8), Colour::Hex(0x2E5A88));
    cairo_arc(cr, x + w * 0.78, y + h * 0.22, 5, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xFFF2C0));
    cairo_fill(cr);
}

// A wooden board with a carved name, hung on two cords from its top edge.
void WoodSign(Canvas& c, const Quad4& board, const char* text, double size, uint32_t wood, Pt hookA, Pt hookB) {
    cairo_t* cr = c.cr();
    board.Path(cr);
    FillInk(c, Colour::Hex(wood), 1.2, 0.9);
    Pt a = board.At(0.15, 0), b = board.At(0.85, 0);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, hookA.x, hookA.y);
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, hookB.x, hookB.y);
    c.Set(kInk, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The corners run clockwise from the top left, so these are the lengths of the top and left
    // edges. For the "Games" board the top goes from (118, 112) to (232, 128), which gives about
    // 115.1, and the left side gives 30.
    double w = std::hypot(board.p[1].x - board.p[0].x, board.p[1].y - board.p[0].y);
    double h = std::hypot(board.p[3].x - board.p[0].x, board.p[3].y - board.p[0].y);
    // The words keep a margin to the board's ends.
    while (size > 8 && c.TextWidth(text, size, true, true) > w - 20) size -= 0.5;
    cairo_save(cr);
    // Maps a flat w by h box onto the board through three of its corners, so the text can be
    // centred as if the board were upright and still follow its slant.
    MapBox(cr, w, h, board.p[0], board.p[1], board.p[3]);
    c.Text(text, w / 2, h / 2 + size * 0.36, size, Colour::Hex(0x4A2410), 1, true, true);
    cairo_restore(cr);
}

// The way into the games corner in viewpoint B: an opening in the side wall
// (its corners are the room's window area) showing the corner beyond.
void Passage(Canvas& c, const Image& corner) {
    cairo_t* cr = c.cr();
    Quad4 q{{{90, 158}, {260, 182}, {259, 377}, {88, 405}}};
    cairo_save(cr);
    q.Path(cr);
    cairo_clip(cr);
    cairo_save(cr);
    // The part of the corner picture that starts at (100, 120) and measures 440 by 330 is squeezed
    // into x 86 to 264 and y 150 to 408. That box encloses the opening, so no gap shows at its
    // edges. The width shrinks to about 0.4 and the height to about 0.78, which suggests a view at
    // an angle.
    MapBox(cr, 440, 330, {86, 150}, {264, 150}, {86, 408});
    cairo_translate(cr, -100, -120);
    Canvas tmp(corner.w, corner.h);
    tmp.Paste(corner, 0, 0);
    cairo_set_source_surface(cr, cairo_get_target(tmp.cr()), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // Warm lamp light in there.
    q.Path(cr);
    c.Set(Colour::Hex(0xFFC070), 0.12);
    cairo_fill(cr);
    // The clip has to go before the frame is stroked, or the outer half of its 10 pixel line would
    // be lost. The lighter line on top is 5 wide and leaves 2.5 of the dark one on both sides.
    cairo_restore(cr);
    // The timber frame, thick towards the room.
    q.Path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.Set(Colour::Hex(0x5A3418));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    q.Path(cr);
    c.Set(Colour::Hex(0x9A6636));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The sign over it.
    WoodSign(c, {{{118, 112}, {232, 128}, {232, 156}, {118, 142}}}, "Games", 18, 0xC08A50, {140, 100}, {210, 100});
}

// A bookcase standing against the wall at the right.
void Bookcase(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x, y, w, h);
    FillInk(c, Colour::Hex(0x6A3C1C), 1, 0.9);
    // A fixed seed of its own gives the same books in every season, and the books take nothing
    // from the room's rng.
    Rng rng(71);
    for (int s = 0; s < 4; ++s) {
        // With h = 272 a shelf takes (272 - 16) / 4 = 64 pixels: 58 for the books and 6 for the
        // board under them.
        double sy = y + 8 + s * (h - 16) / 4, sh = (h - 16) / 4 - 6;
        c.FillRect(x + 5, sy, w - 10, sh, Colour::Hex(0x2E1A0C));
        // The loop moves on by the random width of the book just drawn, so the number of books
        // differs from shelf to shelf.
        for (double bx = x + 6; bx < x + w - 9;) {
            double bw = rng.Range(5, 9), bh = sh * rng.Range(0.7, 0.95);
            const uint32_t cols[6] = {0x8E2A2A, 0x2A4E8E, 0x2E7A4A, 0xC89A3A, 0x6A3A7A, 0xB8682A};
            c.FillRect(bx, sy + sh - bh, bw - 1, bh, Colour::Hex(cols[rng.Below(6)]));
            c.FillRect(bx + 1, sy + sh - bh + 3, bw - 3, 1.5, Colour::Hex(0xE8D8A0), 0.7);
            bx += bw;
        }
        c.FillRect(x + 3, sy + sh, w - 6, 6, Colour::Hex(0x8A5228));
    }
}

// Paints a whole view from back to front. The same season, view and seed must give the same
// picture again, because CabinProp redraws it to cut out a prop's background; nothing here may
// depend on the clock or on earlier calls. Any letter other than 'A' and 'B' draws the games
// corner.
Image Viewpoint(int season, char view, uint64_t seed) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    Rng rng(seed);
    if (view == 'A') {
        Logs(c, 0, 0, 640, 480, rng);
        Window(c, 420, 60, 170, 150, season, rng);
        Painting(c, 224, 120, 64, 46);
        Fireplace(c, season, rng);
        Table(c, 60, 580, 350, 450, season);
        // Games 0 and 2 appear in this view. The other twelve are listed in kShelfOrder and appear
        // in the games corner, so a game that moves has to change in both places.
        c.Paste(ObjectLayer(0), 0, 0);
        c.Paste(ObjectLayer(2), 0, 0);
    } else if (view == 'B') {
        // The corner: the side wall with the way to the games on the left,
        // the back wall with a window on the right.
        Logs(c, 280, 0, 640, 480, rng);
        cairo_save(cr);
        // The side wall is clipped to this shape while the logs are drawn through a slanted
        // mapping. They drop by 20 pixels over the 280 to the corner, and the clip trims them
        // along the floor. The shade of 0.18 sets this wall apart from the back wall.
        Poly(cr, {{0, -20}, {280, 0}, {280, 400}, {0, 470}});
        cairo_clip(cr);
        cairo_save(cr);
        MapBox(cr, 280, 480, {0, -20}, {280, 0}, {0, 480});
        Logs(c, 0, 0, 280, 480, rng, 0.18);
        cairo_restore(cr);
        cairo_restore(cr);
        // A corner post hides the seam at x 280, where the slanted logs of the side wall meet the
        // level ones of the back wall.
        c.FillRect(274, 0, 12, 402, Colour::Hex(0x5A341A));
        // Floor with a rug.
        Poly(cr, {{0, 470}, {280, 400}, {640, 400}, {640, 480}, {0, 480}});
        LinearSource(cr, 0, 400, 0, 480, Colour::Hex(0x6A4020), Colour::Hex(0x8A5A30));
        cairo_fill(cr);
        for (int k = 0; k < 6; ++k) {
            cairo_move_to(cr, 280 + k * 70, 400);
            cairo_line_to(cr, 200 + k * 110, 480);
            c.Set(Colour::Hex(0x4A2A12), 0.4);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        Oval(cr, 420, 446, 150, 24);
        c.Set(Colour::Hex(season == kWinter ? 0x8E2A2A : season == kFall ? 0xB8682A : 0x2A6E6E));
        cairo_fill(cr);
        Oval(cr, 420, 446, 130, 19);
        c.Set(Colour::Hex(0xE8D8A0), 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Viewpoint calls itself once to draw what is seen through the opening. It goes no deeper,
        // since the games corner has no passage. The seed plus 1 gives that room a different grain
        // from this one.
        Passage(c, Viewpoint(season, 'C', seed + 1));
        // PropAHole repeats this position and size for view B. Move or resize both together, or
        // the weather prop no longer fits the window.
        Window(c, 310, 138, 220, 170, season, rng, false);
        c.FillRect(298, 310, 244, 14, Colour::Hex(0x7A4A22));
        // The pieces stand at y 310 and rise into the window area, which ends at 308. The hole
        // cuts off their upper parts, and the prop's cropped background puts them back, with the
        // weather falling in front.
        for (int k = 0; k < 3; ++k) SeasonPiece(c, 340 + k * 80, 310, season, k);
        Bookcase(c, 560, 130, 80, 272);
        if (season == kWinter) {
            // A wreath on the wall beside the window.
            cairo_arc(cr, 300 - 0, 90, 0, 0, 0);
            // Fourteen circles of radius 6 on a ring of radius 14 have their centres about 6.3
            // apart, so they overlap into a closed wreath.
            for (int k = 0; k < 14; ++k) {
                double a = k * 2 * M_PI / 14;
                cairo_arc(cr, 420 + 14 * std::cos(a), 100 + 14 * std::sin(a), 6, 0, 2 * M_PI);
                c.Set(Colour::Hex(0x2E6E3A).Darker((k % 3) * 0.1));
                cairo_fill(cr);
            }
            Poly(cr, {{420, 112}, {414, 122}, {420, 118}, {426, 122}});
            c.Set(Colour::Hex(0xC0392B));
            cairo_fill(cr);
        }
    } else {
        // The games corner: a shelf on the wall and the table below it.
        Logs(c, 0, 0, 640, 480, rng);
        // A wooden sign hanging over the shelf.
        WoodSign(c, {{{256, 92}, {404, 92}, {410, 134}, {250, 134}}}, "Game Corner", 20, 0xB27A46, {330, 40}, {330, 40});
        // Both cords of the sign end at (330, 40). The nail is drawn after the sign to cover the
        // point where they meet.
        cairo_arc(cr, 330, 40, 3, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x8A8A8A));
        cairo_fill(cr);
        // The shelf: its top, its front and two brackets.
        Poly(cr, {{156, 256}, {504, 256}, {510, 262}, {150, 262}});
        FillInk(c, Colour::Hex(0xA8703C), 0.8, 0.8);
        cairo_rectangle(cr, 150, 262, 360, 9);
        LinearSource(cr, 0, 262, 0, 271, Colour::Hex(0x7A4A22), Colour::Hex(0x4A2A12));
        cairo_fill(cr);
        for (double bx : {176.0, 484.0}) {
            Poly(cr, {{bx - 4, 271}, {bx + 4, 271}, {bx + 4, 306}});
            FillInk(c, Colour::Hex(0x5A3418), 0.8, 0.8);
        }
        if (season == kWinter) {
            // Lights along the shelf.
            for (int k = 0; k < 18; ++k) {
                // The absolute value keeps the bulbs from rising above their line: they hang 0 to
                // 5 pixels below y 272, just under the shelf's front.
                double x = 158 + k * 20, y = 272 + std::abs(std::sin(k * 0.8)) * 5;
                const uint32_t bulbs[4] = {0xE74C3C, 0xF4D03F, 0x2ECC71, 0x3498DB};
                Oval(cr, x, y + 3, 2, 3);
                c.Set(Colour::Hex(bulbs[k % 4]));
                cairo_fill(cr);
            }
        } else if (season == kFall) {
            for (int k = 0; k < 14; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 160 + k * 26, 274 + (k % 2) * 3);
                cairo_rotate(cr, k * 0.9);
                Oval(cr, 0, 0, 5, 2.5);
                cairo_restore(cr);
                c.Set(Colour::Hex(k % 2 ? 0xD35400 : 0xC0392B));
                cairo_fill(cr);
            }
        }
        SeasonPiece(c, 163, 256, season, 0);
        SeasonPiece(c, 494, 256, season, 1);
        Table(c, 30, 610, 326, 448, season);
        SeasonPiece(c, 96, 384, season, 1, 1.8);
        SeasonPiece(c, 574, 380, season, 0, 1.8);
        // The objects go on last so that they cover the shelf, the table and the season's pieces.
        // Among themselves they overlap in the order of the list.
        for (int g : kShelfOrder) c.Paste(ObjectLayer(g), 0, 0);
    }
    return c.ToImage();
}

// Prop A lies behind the viewpoint picture, so the picture leaves its place open.
struct Hole { int x, y, w, h; };
// Both CabinView and CabinProp use this, so the cleared place and the cropped background start at
// the same corner. In view A the place moves 40 to the right in summer, when the fan takes the
// lantern's part. A view without a prop gets an empty rectangle, and the clearing loop then does
// nothing. The rectangles must lie inside the 640 by 480 picture, because its pixels are addressed
// directly.
Hole PropAHole(int season, char view) {
    if (view == 'A') return season == kSummer ? Hole{342, 0, 80, 90} : Hole{302, 0, 80, 90};
    if (view == 'B') return {310, 138, 220, 170};
    return {0, 0, 0, 0};
}

void CabinView(const Entry& e, Output& o) {
    std::string v = e.Str("view", "A");
    int season = SeasonOf(e.Str("season"));
    // The seed is the viewpoint's own number, so props cut from it match.
    Image img = Viewpoint(season, v[0], uint64_t(e.Int("like", e.number)));
    // Setting holes=0 keeps the picture whole. The view is drawn complete before it is cut, so the
    // edges of the hole match the prop's crop exactly.
    if (e.Int("holes", 1)) {
        Hole h = PropAHole(season, v[0]);
        for (int y = h.y; y < h.y + h.h; ++y)
            for (int x = h.x; x < h.x + h.w; ++x) img.at(x, y) = {};
    }
    o.AddSprite(e.number, OneCel(std::move(img), RunPolicy::TrueColour));
}

void Lantern(Canvas& c, int w, int h, int f) {
    cairo_t* cr = c.cr();
    double cx = w / 2.0;
    c.FillRect(cx - 1, 0, 2, h * 0.3, Colour::Hex(0x2A2A2A));
    // The factor stays between 0.7 and 1 and scales both the glow and the flame. Every third frame
    // turns the swing round, which breaks up the plain sine: frames 0, 1 and 2 give about 0.85,
    // 0.98 and 0.72.
    double flick = 0.85 + 0.15 * std::sin(f * 2.1) * (f % 3 ? 1 : -1);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, h * 0.6, 2, cx, h * 0.6, 34 * flick);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
    cairo_arc(cr, cx, h * 0.6, 34 * flick, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Cap, glass with the flame, base.
    Poly(cr, {{cx - 6, h * 0.3}, {cx + 6, h * 0.3}, {cx + 14, h * 0.4}, {cx - 14, h * 0.4}});
    FillInk(c, Colour::Hex(0x3A3A3A), 0.8, 0.8);
    cairo_rectangle(cr, cx - 11, h * 0.4, 22, h * 0.36);
    c.Set(Colour::Hex(0xFFE8A0), 0.6);
    cairo_fill(cr);
    Oval(cr, cx, h * 0.6, 3.5 * flick, 7 * flick);
    c.Set(Colour::Hex(0xFFB020));
    cairo_fill(cr);
    Oval(cr, cx, h * 0.62, 1.6, 3.5 * flick);
    c.Set(Colour::Hex(0xFFF8D0));
    cairo_fill(cr);
    for (double dx : {-11.0, 11.0}) c.FillRect(cx + dx - 1.5, h * 0.4, 3, h * 0.36, Colour::Hex(0x3A3A3A));
    cairo_rectangle(cr, cx - 13, h * 0.76, 26, 5);
    FillInk(c, Colour::Hex(0x3A3A3A), 0.8, 0.8);
}

void Fan(Canvas& c, int w, int f, int frames) {
    cairo_t* cr = c.cr();
    c.FillRect(w / 2.0 - 2, 0, 4, 20, Colour::Hex(0x3A3A3A));
    for (int b = 0; b < 4; ++b) {
        // Over a full cycle the blades turn by a quarter only. Four equal blades look the same
        // after that, so the last frame leads smoothly back to the first. With 6 frames the step
        // is 15 degrees.
        double a = b * M_PI / 2 + f * (M_PI / 2) / frames;
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, 26);
        // Cairo applies the last call to the points first, so a blade is turned and then flattened
        // to 0.3 of its height. In the other order the blade itself would be squashed and would
        // turn in an upright circle.
        cairo_scale(cr, 1, 0.3);
        cairo_rotate(cr, a);
        c.RoundRect(4, -6, w / 2.0 - 6, 12, 5);
        // The path is kept in device coordinates and is not part of the saved state, so the blade
        // keeps its flattened shape. Its outline is then drawn without the scaling and has an even
        // width.
        cairo_restore(cr);
        FillInk(c, Colour::Hex(0x9A6636), 0.8, 0.7);
    }
    Oval(cr, w / 2.0, 27, 7, 4);
    FillInk(c, Colour::Hex(0x4A4A4A), 0.8, 0.7);
}

void Weather(Canvas& c, int w, int h, int season, int number, int f) {
    cairo_t* cr = c.cr();
    for (int k = 0; k < 40; ++k) {
        // A fresh Rng for each k gives a flake the same column in all frames. A generator shared
        // by the loop over frames would make the flakes jump sideways.
        double x0 = Rng(uint64_t(k) * 7 + uint64_t(number)).Range(0, w);
        // Flakes start 37 apart and wrap round at the bottom. With h = 170 in winter, k = 5 starts
        // at 185 mod 170 = 15 and is at 245 mod 170 = 75 ten frames later.
        double y = std::fmod(k * 37.0 + f * (season == kWinter ? 6 : 9), double(h));
        double x = x0 + std::sin((y + k) / 15) * 6;
        if (season == kWinter) {
            cairo_arc(cr, x, y, k % 3 ? 1.6 : 2.4, 0, 2 * M_PI);
            c.Set({1, 1, 1}, 0.95);
            cairo_fill(cr);
        } else if (season == kFall) {
            // Leaves are sparser than snow: k = 0, 3 and so on up to 39 gives 14 of the 40.
            if (k % 3) continue;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, y / 10);
            Oval(cr, 0, 0, 4, 2);
            cairo_restore(cr);
            c.Set(Colour::Hex(k % 2 ? 0xD35400 : 0xC0392B));
            cairo_fill(cr);
        } else {
            // Here k = 0, 5 and so on up to 35 remains, which makes 8 animals. The wing height
            // goes from 1 to 5 and depends on k as well, so they don't flap in step.
            if (k % 5) continue;
            // Butterflies in spring, birds in summer.
            double wing = std::abs(std::sin(f * 1.3 + k)) * 4 + 1;
            cairo_move_to(cr, x - 5, y - wing);
            cairo_curve_to(cr, x - 3, y - wing, x - 1, y - 1, x, y);
            cairo_curve_to(cr, x + 1, y - 1, x + 3, y - wing, x + 5, y - wing);
            c.Set(Colour::Hex(season == kSpring ? 0xF06292 : 0x2A2A2A));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
}

void Fire(Canvas& c, int w, int h, int f) {
    cairo_t* cr = c.cr();
    // Glow, logs and grate.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h - 20, 4, w / 2.0, h - 20, w * 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.55, 0.1, 0.5 + 0.1 * std::sin(f * 1.9));
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.3, 0.05, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    for (int t = 0; t < 7; ++t) {
        // Seven flames are spread evenly from x 16 to w - 16. Their heights range from 0.4 to 0.68
        // h, and the term in t keeps neighbours out of step: in frame 0 the first is 0.4 h high
        // and the second about 0.61 h.
        double x = 16 + t * (w - 32) / 6.0, hh = h * (0.4 + 0.28 * std::abs(std::sin(f * 1.7 + t * 2.3)));
        cairo_move_to(cr, x - 11, h - 20);
        cairo_curve_to(cr, x - 11, h - 20 - hh * 0.5, x - 2, h - 20 - hh * 0.7, x + std::sin(f + t) * 3, h - 20 - hh);
        cairo_curve_to(cr, x + 2, h - 20 - hh * 0.7, x + 11, h - 20 - hh * 0.5, x + 11, h - 20);
        cairo_close_path(cr);
        // The gradient spans this flame's own height, so tall and short flames alike go from a
        // yellow tip to a red base.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, h - 20 - hh, 0, h - 20);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.4, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.55, 0.1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.2, 0.05, 1);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // The logs are painted over the flames to hide their flat lower ends. They have the same
    // spacing of 35 as those in Fireplace, so with the prop's left edge at x 46 the first one
    // falls on x 76 in both.
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 30 + k * 35, h - 18);
        cairo_rotate(cr, (k - 1) * 0.15);
        c.RoundRect(-22, -5, 44, 10, 5);
        cairo_restore(cr);
        FillInk(c, Colour::Hex(0x6A3C1C), 0.8, 0.8);
    }
    c.FillRect(6, h - 10, w - 12, 4, Colour::Hex(0x2A2A2A));
    for (int k = 0; k < 6; ++k) c.FillRect(12 + k * 21, h - 10, 3, 10, Colour::Hex(0x2A2A2A));
}

// Prop A: a lantern (or, in summer, a ceiling fan) in viewpoint A; weather in viewpoint B's window.
void CabinProp(const Entry& e, Output& o) {
    int season = SeasonOf(e.Str("season"));
    std::string kind = e.Str("kind");
    // The first cel count gives the number of frames, so the entry must have at least one.
    int frames = e.Cels()[0], w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    // The part of the viewpoint the prop stands in front of (it fills the picture's hole).
    Image behind;
    if (e.Has("view")) {
        std::string v = e.Str("view");
        Hole hole = PropAHole(season, v[0]);
        // The seed must be the one CabinView used for the picture, or the log grain in the crop
        // won't join up with the grain around it. The crop starts at the hole's corner but takes
        // the prop's own width and height, so the entry must ask for 80 by 90 in view A and 220 by
        // 170 in view B.
        behind = Viewpoint(season, v[0], uint64_t(e.Int("like"))).Crop(hole.x, hole.y, w, h);
    }
    for (int f = 0; f < frames; ++f) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        // Without a view there is nothing to paste, and the prop is drawn on an empty canvas.
        if (!behind.px.empty()) c.Paste(behind, 0, 0);
        if (kind == "weather") {
            // The window frame reaches 2 pixels into this area, so a margin of 3 keeps the weather
            // off it.
            cairo_rectangle(cr, 3, 3, w - 6, h - 6);
            cairo_clip(cr);
            Weather(c, w, h, season, e.number, f);
        } else if (kind == "lantern") {
            Lantern(c, w, h, f);
        } else if (kind == "fan") {
            Fan(c, w, f, frames);
        } else if (kind == "fire") {
            Fire(c, w, h, f);
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// Loop 0, the highlights: cel g lights game g's object with a glow that
// follows its shape and names the game. Loop 1, the covers: the same
// object grayed, for a game that has no room yet. Cels are placed by their offsets.
void CabinHighlight(const Entry& e, Output& o) {
    Sprite s;
    // Both loops have a cel for each game, at the index the game has in kNames, so the cel number
    // can be used as the game number.
    s.loops.resize(2);
    s.loops[0].resize(14);
    s.loops[1].resize(14);
    for (int g = 0; g < 14; ++g) {
        const Image& layer = ObjectLayer(g);
        // Viewpoint pastes the layers at (0, 0), so a place in the layer is also the place in the
        // room. The box's corner can therefore serve as the cel's offset and puts the cover
        // exactly over the object.
        Box b = OpaqueBox(layer);
        Image object = layer.Crop(b.x, b.y, b.w, b.h);
        s.loops[1][size_t(g)] = {Grayed(object), b.x, b.y};
        // The name plate above the object, or below it near the top.
        Canvas probe(1, 1);
        double tw = probe.TextWidth(kNames[g], 11, true, true) + 14, th = 17;
        // Centres the plate on the object but keeps it 4 pixels inside the 640 wide picture. An
        // object at x 0, 40 wide, with a plate of 80 would give -20, which becomes 4.
        double tx = std::clamp(b.x + b.w / 2.0 - tw / 2, 4.0, 636 - tw);
        // The plate needs 22 pixels above the object plus a margin of 4, so an object whose top is
        // above y 26 gets its name below. At y 20 the plate would start at -2.
        double ty = b.y - 5 - th < 4 ? b.y + b.h + 5 : b.y - 5 - th;
        // The cel must hold both the 3 pixel glow and the plate, so its bounds are the outermost
        // edges of the two, rounded outwards. For an object at x 100, 40 wide, with a plate of 71,
        // the plate starts at 84.5: x0 is 84 and x1 is 157. The extra 1 leaves room for the
        // plate's border.
        int x0 = int(std::floor(std::min<double>(b.x - 3, tx))), y0 = int(std::floor(std::min<double>(b.y - 3, ty)));
        int x1 = int(std::ceil(std::max<double>(b.x + b.w + 3, tx + tw))) + 1;
        int y1 = int(std::ceil(std::max<double>(b.y + b.h + 3, ty + th))) + 1;
        Canvas c(x1 - x0, y1 - y0);
        cairo_t* cr = c.cr();
        // The outline is 3 pixels larger on all sides and so starts 3 further up and left.
        // Subtracting x0 and y0 turns room coordinates into cel coordinates. The lit object goes
        // over the outline, which leaves just the rim visible.
        c.Paste(Outline(object, 3, Colour::Hex(0xFFD83A)), b.x - 3 - x0, b.y - 3 - y0);
        c.Paste(Lit(object, 0.22), b.x - x0, b.y - y0);
        c.RoundRect(tx - x0, ty - y0, tw, th, 5);
        c.Set(Colour::Hex(0xFFF4D0));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0xB8862A));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        c.Text(kNames[g], tx - x0 + tw / 2, ty - y0 + 12.5, 11, Colour::Hex(0x4A2410), 1, true, true);
        // The offsets are the cel's own corner, not the object's, since the glow and the plate
        // reach beyond the object.
        s.loops[0][size_t(g)] = {c.ToImage(), x0, y0};
    }
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

// The recipe functions are local to this source, so other code reaches them through these names in
// the registry. Renaming a string here breaks the entries that use it.
void RegisterCabin(Registry& r) {
    r.Add(kTex, "cabinview", CabinView);
    r.Add(kTex, "cabinprop", CabinProp);
    r.Add(kTex, "cabinhighlight", CabinHighlight);
}

}  // namespace resgen
