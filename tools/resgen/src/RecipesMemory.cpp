// The Memory Match pictures: the card backs in four colours with their
// half-turned cels, the faces of the four decks (18 pairs and the two wild
// cards each), the triplet light, the start banner and its backdrop, the
// screen before a peek and the blackout screen.
#include <cmath>
#include <string>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

// Paints the Memory Match sprites with Cairo, from card faces and backs to the full-screen
// overlays. RegisterMemory ties recipe names to the drawing functions. Each of those reads its
// size and options from an Entry, paints every cel on a fresh Canvas, turns it into an Image and
// hands the finished Sprite to the Output under the entry's number. Helpers share one Cairo
// context per cel, so the order of path, colour and fill calls matters. Cel order carries meaning
// too: a face's cel index is its pair number, and the backs alternate whole and half-turned cards.
constexpr uint32_t kBackColours[4] = {0xC0392B, 0x27AE60, 0x2E86C1, 0xE5B20F};

// A regular polygon or star path around (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = -M_PI / 2) {
    int corners = inner > 0 ? 2 * points : points;
    for (int i = 0; i < corners; ++i) {
        double a = turn + 2 * M_PI * i / corners;
        double r = inner > 0 && i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// One of the 18 symbols, filled in the current source, about s across.
void Symbol(cairo_t* cr, int kind, double cx, double cy, double s) {
    double r = s / 2;
    cairo_new_path(cr);
    switch (kind % 18) {
    case 0: cairo_arc(cr, cx, cy, r, 0, 2 * M_PI); break;                                  // disc
    case 1: cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7); break;    // square
    // A triangle reaches its full radius upwards but only half of it downwards, so the centre
    // moves down by 0.15 r to look level: the tip lands at -0.9 r and the base at about +0.68 r.
    case 2: StarPath(cr, cx, cy + r * 0.15, r * 1.05, 0, 3); break;                       // triangle
    case 3: StarPath(cr, cx, cy, r, 0, 4); break;                                          // diamond
    case 4: StarPath(cr, cx, cy, r, r * 0.42, 5); break;                                   // star
    case 5: SuitPath(cr, kHearts, cx, cy, s * 1.05); break;                                // heart
    case 6:                                                                                 // crescent
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx + r * 0.45, cy - r * 0.2, r * 0.8, 2 * M_PI, 0);
        break;
    case 7:                                                                                 // plus
        cairo_rectangle(cr, cx - r * 0.3, cy - r, r * 0.6, 2 * r);
        cairo_rectangle(cr, cx - r, cy - r * 0.3, 2 * r, r * 0.6);
        break;
    case 8: StarPath(cr, cx, cy, r, 0, 6, 0); break;                                       // hexagon
    case 9:                                                                                 // ring
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        // Without a new sub-path Cairo would draw a line from the end of the outer circle to the
        // start of the inner one.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx, cy, r * 0.5, 2 * M_PI, 0);
        break;
    case 10:                                                                                // arrow
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r, cy);
        cairo_line_to(cr, cx + r * 0.38, cy);
        cairo_line_to(cr, cx + r * 0.38, cy + r);
        cairo_line_to(cr, cx - r * 0.38, cy + r);
        cairo_line_to(cr, cx - r * 0.38, cy);
        cairo_line_to(cr, cx - r, cy);
        cairo_close_path(cr);
        break;
    case 11:                                                                                // bolt
        cairo_move_to(cr, cx + r * 0.25, cy - r);
        cairo_line_to(cr, cx - r * 0.6, cy + r * 0.1);
        cairo_line_to(cr, cx - r * 0.05, cy + r * 0.1);
        cairo_line_to(cr, cx - r * 0.3, cy + r);
        cairo_line_to(cr, cx + r * 0.6, cy - r * 0.15);
        cairo_line_to(cr, cx + r * 0.05, cy - r * 0.15);
        cairo_close_path(cr);
        break;
    case 12:                                                                                // drop
        cairo_move_to(cr, cx, cy - r);
        cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.4, cx + r * 0.8, cy + r * 0.05, cx + r * 0.7, cy + r * 0.45);
        // The angles grow clockwise on screen, so this arc sweeps through the bottom. It starts at
        // about (0.69 r, 0.45 r), almost where the curve before it ended, and Cairo joins the two
        // with a tiny line.
        cairo_arc(cr, cx, cy + r * 0.35, r * 0.7, 0.15, M_PI - 0.15);
        cairo_curve_to(cr, cx - r * 0.8, cy + r * 0.05, cx - r * 0.2, cy - r * 0.4, cx, cy - r);
        cairo_close_path(cr);
        break;
    case 13:                                                                                // house
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r, cy - r * 0.05);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.05);
        cairo_line_to(cr, cx + r * 0.7, cy + r);
        cairo_line_to(cr, cx - r * 0.7, cy + r);
        cairo_line_to(cr, cx - r * 0.7, cy - r * 0.05);
        cairo_line_to(cr, cx - r, cy - r * 0.05);
        cairo_close_path(cr);
        break;
    case 14:                                                                                // tree
        StarPath(cr, cx, cy - r * 0.15, r * 0.95, 0, 3);
        // The trunk starts at 0.3 r, just above the crown's base at about 0.33 r, so the two
        // overlap and no gap shows between them.
        cairo_rectangle(cr, cx - r * 0.17, cy + r * 0.3, r * 0.34, r * 0.7);
        break;
    case 15:                                                                                // flower
        for (int p = 0; p < 6; ++p) {
            double a = p * M_PI / 3;
            // Each petal needs its own sub-path, or straight lines would link one circle to the
            // next.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.42, 0, 2 * M_PI);
        }
        break;
    case 16:                                                                                // sun
        StarPath(cr, cx, cy, r, r * 0.62, 12);
        break;
    default:                                                                                // cross
        // The rotation has to be undone before the caller draws anything else. The path itself is
        // not part of Cairo's saved state, so the turned bars survive the restore.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, M_PI / 4);
        cairo_rectangle(cr, -r * 0.28, -r, r * 0.56, 2 * r);
        cairo_rectangle(cr, -r, -r * 0.28, 2 * r, r * 0.56);
        cairo_restore(cr);
        break;
    }
    // The crescent and the ring have holes; the crossed bars must not.
    int k = kind % 18;
    // The rule stays on the context after a fill, so it is set for every kind and not just for the
    // two exceptions. Under even-odd, the doubly covered centre of the plus or the cross would be
    // left empty, as would the overlaps of the flower's petals.
    cairo_set_fill_rule(cr, k == 6 || k == 9 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

// Lays the base of a card, so it must run before anything is drawn on it. The fill keeps the path
// so that the same outline can be stroked, and the stroke then clears it for the next shape.
void CardPaper(Canvas& c, const Colour& paper, const Colour& rim) {
    cairo_t* cr = c.cr();
    c.RoundRect(0.5, 0.5, c.w() - 1, c.h() - 1, 6);
    c.Set(paper);
    cairo_fill_preserve(cr);
    c.Set(rim);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Converts hue, saturation and value to RGB, with hue counted in whole turns rather than degrees.
// Hue(0.5) gives i = 3 and f = 0, so case 3 returns red 0.2125 with green and blue at 0.85, a
// cyan.
Colour Hue(double h, double s = 0.75, double v = 0.85) {
    // Keeps only the fractional part, so hues below 0 or from 1 upwards wrap round the colour
    // circle.
    h = h - std::floor(h);
    double i = std::floor(h * 6), f = h * 6 - i;
    double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    switch (int(i) % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

// A pair's face: Easy 18 symbols in 18 colours; Medium 6 symbols in 3
// colours; Hard 3 symbols in 3 colours, one or two of them; Brain strain
// four dots of one colour on a 3 by 3 grid.
void PairFace(Canvas& c, const std::string& deck, int pair) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h(), cx = w / 2, cy = h / 2;
    CardPaper(c, Colour::Hex(0xFDFBF4), Colour::Hex(0x505050));
    if (deck == "easy") {
        Symbol(cr, pair, cx, cy, w * 0.62);
        // The eighteenths spread the pairs evenly round the colour circle; pair 9 sits at 0.5,
        // opposite pair 0.
        c.Set(Hue(pair / 18.0));
        cairo_fill(cr);
    } else if (deck == "medium") {
        static const int kinds[6] = {0, 4, 5, 2, 15, 10};
        static const uint32_t colours[3] = {0xC62828, 0x1565C0, 0x2E7D32};
        Symbol(cr, kinds[pair % 6], cx, cy, w * 0.58);
        // The remainder picks the symbol and the quotient the colour: pair 13 is kinds[1], the
        // star, in colours[2]. A pair of 18 or more would read past the colour table.
        c.Set(Colour::Hex(colours[pair / 6]));
        cairo_fill(cr);
    } else if (deck == "hard") {
        static const int kinds[3] = {3, 0, 1};
        static const uint32_t colours[3] = {0x8E24AA, 0xD84315, 0x00897B};
        // The pair is read as mixed digits: symbol fastest, then colour, then count. Pair 14 gives
        // kind 2, colour 1 and count 2, so two squares in the second colour.
        int kind = pair % 3, colour = (pair / 3) % 3, count = pair / 9 + 1;
        for (int k = 0; k < count; ++k) {
            // A single symbol sits in the middle; two are drawn smaller, the first 12 above the
            // centre and the second 12 below.
            double y = count == 1 ? cy : cy + (k ? 12 : -12);
            Symbol(cr, kinds[kind], cx, y, count == 1 ? w * 0.46 : w * 0.3);
            c.Set(Colour::Hex(colours[colour]));
            cairo_fill(cr);
        }
    } else {
        // Four of the nine places: the pair's own choice of four.
        int found = 0, mask = 0;
        // Walks the 9-bit masks upwards and stops once the pair's own match is found, so the same
        // pair gets the same pattern in every run. The test on m * 7 passes just the multiples of
        // 5: pair 0 gets mask 15, pair 1 gets 30 and pair 2 gets 45. Thirty masks qualify, enough
        // for the 18 pairs.
        for (int m = 0; m < 512 && found <= pair; ++m) {
            int bits = 0;
            for (int b = 0; b < 9; ++b)
                bits += (m >> b) & 1;
            // Spread the chosen patterns over the 126 of four bits.
            if (bits == 4 && (m * 7) % 5 == 0) {
                if (found == pair)
                    mask = m;
                ++found;
            }
        }
        for (int b = 0; b < 9; ++b) {
            // Bit b stands for column b % 3 and row b / 3, counted from the top left. Mask 15
            // therefore fills the top row and the left place of the middle row.
            double x = cx + (b % 3 - 1) * w * 0.26, y = cy + (b / 3 - 1) * h * 0.26;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, w * 0.085, 0, 2 * M_PI);
            if (mask >> b & 1) {
                c.Set(Colour::Hex(0x283593));
                cairo_fill(cr);
            } else {
                c.Set(Colour::Hex(0xC5CAE9));
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
        }
    }
}

// A wild card: a rainbow star (cel 18) or a jester's hat (cel 19), "WILD".
void WildFace(Canvas& c, int cel) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h(), cx = w / 2, cy = h / 2 - 4;
    CardPaper(c, Colour::Hex(0x1B1B3A), Colour::Hex(0xFFD54F));
    if (cel == 18) {
        // Goes from the largest star to the smallest, since each one is painted over the last; the
        // other way round only the biggest would show. The outer radius shrinks from 0.36 w to
        // 0.16 w.
        for (int ring = 4; ring >= 0; --ring) {
            StarPath(cr, cx, cy, w * (0.16 + 0.05 * ring), w * (0.07 + 0.022 * ring), 5);
            c.Set(Hue(ring / 5.0, 0.8, 1.0));
            cairo_fill(cr);
        }
    } else {
        for (int p = 0; p < 3; ++p) {
            // The three horns share one base and differ only in their tips, at 0.28 w left of the
            // centre, on it and 0.28 w right of it. Later horns cover earlier ones where they
            // cross.
            double tip = cx + (p - 1) * w * 0.28;
            cairo_move_to(cr, cx - w * 0.26, cy + h * 0.14);
            cairo_curve_to(cr, cx - w * 0.1, cy, tip, cy - h * 0.12, tip, cy - h * 0.22);
            cairo_curve_to(cr, tip, cy - h * 0.05, cx + w * 0.1, cy, cx + w * 0.26, cy + h * 0.14);
            cairo_close_path(cr);
            c.Set(Hue(p / 3.0 + 0.05, 0.8, 1.0));
            cairo_fill(cr);
            cairo_arc(cr, tip, cy - h * 0.24, w * 0.05, 0, 2 * M_PI);
            c.Set(Colour::Hex(0xFFD54F));
            cairo_fill(cr);
        }
    }
    c.Text("WILD", cx, h - 8, 11, Colour::Hex(0xFFD54F), 1, true);
}

// Puts 20 cels in a single loop: 0 to 17 are the pairs, 18 and 19 the wild cards. An entry without
// a deck gets the easy one.
void MemoryFaces(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::string deck = e.Str("deck", "easy");
    Sprite s;
    s.loops.emplace_back();
    for (int cel = 0; cel < 20; ++cel) {
        Canvas c(w, h);
        if (cel < 18)
            PairFace(c, deck, cel);
        else
            WildFace(c, cel);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// The back of a colour (even cels) and the card half turned (odd cels).
void MemoryBack(Canvas& c, const Colour& col) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h();
    CardPaper(c, Colour::Hex(0xFFFFFF), Colour::Hex(0x333333));
    c.RoundRect(4, 4, w - 8, h - 8, 4);
    c.Set(col);
    cairo_fill(cr);
    c.Set(col.Lighter(0.45));
    cairo_set_line_width(cr, 1.2);
    // Each cairo_move_to opens a separate sub-path, so the waves are not joined and one stroke
    // after the loop draws them together. Their number follows from the card's height.
    for (double y = 10; y < h - 6; y += 8) {
        cairo_move_to(cr, 8, y);
        cairo_curve_to(cr, w * 0.3, y - 4, w * 0.7, y + 4, w - 8, y);
    }
    cairo_stroke(cr);
    c.Text("?", w / 2.0, h / 2.0 + 9, 26, col.Darker(0.35), 1, true);
}

// Colour number n takes cels 2n and 2n + 1, so the third entry of kBackColours is found at cel 4
// whole and cel 5 half turned. Reordering the table changes which cel shows which colour.
void MemoryBacks(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    for (int colour = 0; colour < 4; ++colour) {
        Colour col = Colour::Hex(kBackColours[colour]);
        Canvas back(w, h);
        MemoryBack(back, col);
        Image whole = back.ToImage();
        s.loops[0].push_back({whole, 0, 0});
        Canvas half(w, h);
        // The turn is faked by squeezing the finished back to 35% of its width at full height, in
        // a cel of the same size, so both cels can share one position.
        half.PasteScaled(whole, w / 2.0, h / 2.0, w * 0.35, h, 0, 1);
        s.loops[0].push_back({half.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// A lit lamp, drawn above its anchor (ox, oy).
void MemoryLight(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // The extra half unit leaves room for the outer half of the 1-wide outline, which then just
    // touches the cel's edge.
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 0.5;
    // The inner circle is shifted up and to the left of the lamp's centre, which moves the
    // highlight there and makes the disc look round.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0.5, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 1.0, 0.85);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 1.0, 0.82, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.42, 0.0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference while the pattern is its source, so this gives up only
    // the local one.
    cairo_pattern_destroy(p);
    c.Set(Colour::Hex(0x5A3A00));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::Solid, e.Int("ox"), e.Int("oy")));
}

// The banner behind "NAME begins this round": a framed plaque.
void MemoryBanner(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(1, 1, w - 2, h - 2, 12);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.20, 0.14, 0.42);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.05, 0.20);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.Set(Colour::Hex(0xFFD54F));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    c.RoundRect(7, 7, w - 14, h - 14, 8);
    c.Set(Colour::Hex(0xFFD54F), 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int k = 0; k < 2; ++k) {
        StarPath(cr, k ? w - 16.0 : 16.0, 16, 6, 2.5, 5);
        c.Set(Colour::Hex(0xFFD54F));
        cairo_fill(cr);
    }
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::Solid, e.Int("ox"), e.Int("oy")));
}

// A soft shadow round the banner, which lies over its middle: the banner's
// rounded shape, `margin` in from the cel's edges, shifted a little down
// and right and blurred outwards.
void MemoryBackdrop(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    const double margin = e.Int("margin", 12), blur = 8;
    // Nine translucent shapes are stacked from the largest, grown by 8, down to the banner's own
    // size. The rim is covered once and the middle nine times, which makes the soft edge.
    for (int k = 0; k <= int(blur); ++k) {
        double grow = blur - k;
        // With margin 12 the largest shape ends 2 short of the right edge and 1 short of the
        // bottom. A margin under 11 would cut the shadow off at the bottom.
        c.RoundRect(margin + 2 - grow, margin + 3 - grow, w - 2 * margin + 2 * grow, h - 2 * margin + 2 * grow, 12 + grow);
        // Nine layers of 0.06 add up to about 0.43 in the middle, since 1 - 0.94^9 is roughly
        // 0.43. Changing blur changes the number of layers and so the darkness as well.
        c.Set({0, 0, 0}, 0.06);
        cairo_fill(c.cr());
    }
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::Solid, e.Int("ox"), e.Int("oy")));
}

// The screen before a peek: the board dimmed from edge to edge, an eye over
// "Get ready to peek!" in its upper half, and below them the clear dim room
// where the start banner stands.
void MemoryPeek(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.FillRect(0, 0, w, h, Colour::Hex(0x06121F), 0.7);
    // A soft light behind the eye.
    double cx = w / 2.0, cy = e.Int("eye", 181), ew = 96, eh = 37;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 10, cx, cy, 190);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.56, 0.83, 1.0, 0.28);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.56, 0.83, 1.0, 0);
    cairo_arc(cr, cx, cy, 190, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_move_to(cr, cx - ew, cy);
    // A cubic curve reaches only three quarters of the way to its control points, so 1.4 eh gives
    // a lid height of 1.05 eh, about 39. The iris, with a radius of about 31, fits inside.
    cairo_curve_to(cr, cx - ew * 0.4, cy - eh * 1.4, cx + ew * 0.4, cy - eh * 1.4, cx + ew, cy);
    cairo_curve_to(cr, cx + ew * 0.4, cy + eh * 1.4, cx - ew * 0.4, cy + eh * 1.4, cx - ew, cy);
    cairo_close_path(cr);
    c.Set(Colour::Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, eh * 0.85, 0, 2 * M_PI);
    c.Set(Colour::Hex(0x1E88E5));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, eh * 0.4, 0, 2 * M_PI);
    c.Set(Colour::Hex(0x0A0A0A));
    cairo_fill(cr);
    cairo_arc(cr, cx - eh * 0.25, cy - eh * 0.3, eh * 0.15, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xFFFFFF));
    cairo_fill(cr);
    c.Text("Get ready to peek!", cx, cy + 77, 20, Colour::Hex(0xFFFFFF), 1, true);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::Solid, e.Int("ox"), e.Int("oy")));
}

// The lights going out over the table: the darkness deepens and the bulb
// at the top dims, cel by cel.
void MemoryBlackout(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::vector<int> cels = e.Cels();
    // Only the first cel count is used. A count of 0 leaves the loop empty.
    int n = cels.empty() ? 8 : cels[0];
    Sprite s;
    s.loops.emplace_back();
    for (int k = 0; k < n; ++k) {
        // Runs from 0 on the first cel to 1 on the last, taking the darkness from 0.78 to 0.98. A
        // single cel would divide by zero, so it gets the final state.
        double t = n > 1 ? double(k) / (n - 1) : 1;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        c.FillRect(0, 0, w, h, Colour::Hex(0x05050C), 0.78 + 0.2 * t);
        double bx = w / 2.0, by = 70, glow = 1 - t;
        // On the last cel glow is 0 and the halo is left out.
        if (glow > 0) {
            cairo_pattern_t* p = cairo_pattern_create_radial(bx, by, 4, bx, by, 120);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.7 * glow);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.6, 0);
            cairo_arc(cr, bx, by, 120, 0, 2 * M_PI);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        cairo_arc(cr, bx, by, 22, 0, 2 * M_PI);
        Colour bulb = Colour::Hex(0x303038).Mix(Colour::Hex(0xFFF3B0), glow);
        c.Set(bulb);
        cairo_fill(cr);
        c.FillRect(bx - 10, by + 18, 20, 16, Colour::Hex(0x808080));
        // The cord ends at y = 50 and the bulb's top is at 48, so they overlap and no gap shows.
        c.FillRect(bx - 2, 0, 4, by - 20, Colour::Hex(0x505050));
        c.Text("Blackout!", bx, 180, 40, Colour::Hex(0xFFFFFF).Mix(Colour::Hex(0x404060), t * 0.6), 1, true);
        c.Text("No peeking this round", bx, 215, 18, Colour::Hex(0xC8C8E0), 1, false);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

// The drawing functions have internal linkage, so this registration is how code outside reaches
// them. The strings are the lookup names, and a new recipe needs a line here.
void RegisterMemory(Registry& r) {
    r.Add(kTex, "memoryfaces", MemoryFaces);
    r.Add(kTex, "memorybacks", MemoryBacks);
    r.Add(kTex, "memorylight", MemoryLight);
    r.Add(kTex, "memorybanner", MemoryBanner);
    r.Add(kTex, "memorybackdrop", MemoryBackdrop);
    r.Add(kTex, "memorypeek", MemoryPeek);
    r.Add(kTex, "memoryblackout", MemoryBlackout);
}

}  // namespace resgen
