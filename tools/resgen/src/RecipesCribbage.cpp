// The Cribbage table's pieces: the board with its two tracks of 121 holes
// (at the points of the game's hole table), the pegs with the cels of their
// lift, the colour markers beside the seats, and the score bubble.
#include <cmath>
#include <string>

#include "games/cribbage/CribbageBoard.h"
#include "tools/resgen/src/Recipes.h"

namespace resgen {

namespace {

// The two peg colours: red and blue.
const uint32_t kPegColours[2] = {0xC62828, 0x1E5BB8};

// A hole drilled in the wood, centred on (x, y).
void Hole(Canvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, x + 0.5, y + 0.6, r + 0.9, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xE8C48A), 0.7);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    c.Set(Colour::Hex(0x2A1606));
    cairo_fill(cr);
}

// The board: a long wooden plank with the two tracks up the left column,
// round the top, down the right column, round the bottom and up the middle
// into the game hole; the start holes, the game-count holes and a line
// along each track in its colour (inner light, outer dark).
void Board(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    const double bx = crib::kBoardX, by = crib::kBoardY;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 14);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.40, 0.20);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.76, 0.52, 0.28);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.58, 0.37, 0.18);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.Set(Colour::Hex(0x3A2210));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The grain.
    Rng rng(uint64_t(e.number));
    for (int k = 0; k < 28; ++k) {
        double x = rng.Range(4, w - 4);
        cairo_move_to(cr, x, 3);
        cairo_curve_to(cr, x + rng.Range(-6, 6), h / 3.0, x + rng.Range(-6, 6), h * 2 / 3.0, x + rng.Range(-4, 4), h - 3);
        c.Set(Colour::Hex(0x5A3A18), 0.18);
        cairo_set_line_width(cr, rng.Range(0.5, 1.5));
        cairo_stroke(cr);
    }
    // A line along each track, under its holes.
    const uint32_t kTrackLine[2] = {0xF0D8A0, 0x4A2A10};
    for (int track = 0; track < 2; ++track) {
        for (int hole = 1; hole <= crib::kHolesPerTrack; ++hole) {
            crib::HolePoint pt = crib::BoardHole(track, hole);
            if (hole == 1)
                cairo_move_to(cr, pt.x - bx, pt.y - by);
            else
                cairo_line_to(cr, pt.x - bx, pt.y - by);
        }
        c.Set(Colour::Hex(kTrackLine[track]), 0.35);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    // Every fifth hole: a mark across both tracks.
    for (int hole = 5; hole < crib::kHolesPerTrack; hole += 5) {
        crib::HolePoint a = crib::BoardHole(0, hole), b = crib::BoardHole(1, hole);
        crib::HolePoint a2 = crib::BoardHole(0, hole + 1), b2 = crib::BoardHole(1, hole + 1);
        double mx1 = (a.x + a2.x) / 2.0 - bx, my1 = (a.y + a2.y) / 2.0 - by;
        double mx2 = (b.x + b2.x) / 2.0 - bx, my2 = (b.y + b2.y) / 2.0 - by;
        double dx = mx1 - mx2, dy = my1 - my2, len = std::hypot(dx, dy);
        if (len < 1)
            continue;
        dx /= len;
        dy /= len;
        cairo_move_to(cr, mx2 - dx * 4, my2 - dy * 4);
        cairo_line_to(cr, mx1 + dx * 4, my1 + dy * 4);
        c.Set(Colour::Hex(0x3A2210), 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (int track = 0; track < 2; ++track) {
        for (int hole = 1; hole < crib::kHolesPerTrack; ++hole) {
            crib::HolePoint pt = crib::BoardHole(track, hole);
            Hole(c, pt.x - bx, pt.y - by, 2.1);
        }
        for (int peg = 0; peg < 3; ++peg) {
            crib::HolePoint pt = crib::PegStartHole(track, peg);
            Hole(c, pt.x - bx, pt.y - by, 2.1);
        }
        for (int count = 1; count <= 7; ++count) {
            crib::HolePoint pt = crib::GameCountHole(track, count);
            Hole(c, pt.x - bx, pt.y - by, 2.1);
        }
    }
    // The game hole, with a brass ring.
    crib::HolePoint g = crib::BoardHole(0, crib::kHolesPerTrack);
    cairo_arc(cr, g.x - bx, g.y - by, 5.5, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xD8B040));
    cairo_fill(cr);
    Hole(c, g.x - bx, g.y - by, 2.8);
    // A label over the game-count holes.
    c.Text("GAMES", (crib::GameCountHole(1, 1).x + crib::GameCountHole(1, 7).x) / 2.0 - bx,
           crib::GameCountHole(1, 1).y - by - 6, 8, Colour::Hex(0x2A1606), 1, true);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::Solid));
}

// A peg seen from above, centred on its hole: cel 0 standing in the hole,
// then rising until the last cel, lifted with its shadow beside it.
void Peg(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    int colour = e.Int("colour") & 1;
    int cels = std::max(2, e.Int("cels", 3));
    Colour face = Colour::Hex(kPegColours[colour]);
    Sprite s;
    s.loops.emplace_back();
    for (int k = 0; k < cels; ++k) {
        double lift = double(k) / (cels - 1);
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        double cx = w / 2.0, cy = h / 2.0 - lift * 2.5, r = 2.6 + lift * 1.1;
        cairo_arc(cr, w / 2.0 + 1 + lift * 2, h / 2.0 + 1 + lift * 2, r, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x000000), 0.35 - lift * 0.12);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - r / 3, cy - r / 3, 0.3, cx, cy, r);
        Colour hi = face.Lighter(0.55), lo = face.Darker(0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        c.Set(Colour::Hex(0x140A04), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        s.loops[0].push_back({c.ToImage(), -w / 2, -h / 2});
    }
    o.AddSprite(e.number, std::move(s));
}

// The colour marker beside a seat (and the colour's picture on the player
// dialogs): a tall peg standing on a small base.
void Marker(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    int colour = e.Int("colour") & 1;
    Colour face = Colour::Hex(kPegColours[colour]);
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    double cx = w / 2.0, headR = w * 0.36, stem = w * 0.22;
    // The base.
    cairo_save(cr);
    cairo_translate(cr, cx, h - 4);
    cairo_scale(cr, w / 2.0 - 1, 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.Set(Colour::Hex(0x5A3A18));
    cairo_fill(cr);
    // The stem.
    cairo_rectangle(cr, cx - stem / 2, headR * 1.6, stem, h - 4 - headR * 1.6);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - stem / 2, 0, cx + stem / 2, 0);
    Colour hi = face.Lighter(0.4), lo = face.Darker(0.4);
    cairo_pattern_add_color_stop_rgb(p, 0, lo.r, lo.g, lo.b);
    cairo_pattern_add_color_stop_rgb(p, 0.4, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The head.
    cairo_arc(cr, cx, headR + 1, headR, 0, 2 * M_PI);
    cairo_pattern_t* q = cairo_pattern_create_radial(cx - headR / 3, headR * 0.7, 0.5, cx, headR + 1, headR);
    Colour top = face.Lighter(0.55);
    cairo_pattern_add_color_stop_rgb(q, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(q, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, q);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(q);
    c.Set(Colour::Hex(0x140A04), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// The score bubble beside the pile: a cream panel for 1 to 3 lines.
void Bubble(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(1, 1, w - 2, h - 2, 9);
    c.Set(Colour::Hex(0xFFF8DC));
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x6A4A1A));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterCribbage(Registry& r) {
    r.Add(kTex, "cribboard", Board);
    r.Add(kTex, "cribpeg", Peg);
    r.Add(kTex, "cribmarker", Marker);
    r.Add(kTex, "cribbubble", Bubble);
}

}  // namespace resgen
