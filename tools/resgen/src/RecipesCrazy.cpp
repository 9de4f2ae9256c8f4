// The Crazy Eights table's pictures: the direction indicator turning from
// clockwise to reversed, the eight's morph into the named suit's marker in
// each card-face look, and the very crazy cards' pictures in their three
// phases.
#include <cmath>
#include <string>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

bool RedSuit(int suit) { return suit == kDiamonds || suit == kHearts; }

// The colours of a suit's symbol and of the marker it stands on, by look.
struct MarkerLook {
    Colour paper, rim, symbol;
};

MarkerLook LookOf(const std::string& style, int suit) {
    if (style == "space")
        return {Colour::Hex(0x14224A), Colour::Hex(0x6F9FE0),
                Colour::Hex(RedSuit(suit) ? 0xFF8FA8 : 0xB8DCFF)};
    if (style == "designer") {
        static const uint32_t kFour[4] = {0x1E1E28, 0x1E7A3A, 0x1F5FA8, 0xC0202A};
        return {Colour::Hex(0xFFF6E2), Colour::Hex(0xC8A040), Colour::Hex(kFour[suit & 3])};
    }
    return {Colour::Hex(0xFFFFFF), Colour::Hex(0x404040), Colour::Hex(RedSuit(suit) ? 0xC8202A : 0x18181C)};
}

// A curved arrow along a circle of radius r around the origin, from angle
// a0 to a1 (clockwise on the screen), its head at a1.
void ArcArrow(cairo_t* cr, double r, double a0, double a1, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, a0, a1 - 0.25);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    double hx = r * std::cos(a1), hy = r * std::sin(a1);
    double tx = -std::sin(a1), ty = std::cos(a1);   // the way the arrow goes
    double nx = std::cos(a1), ny = std::sin(a1);    // outward
    double len = width * 2.2, half = width * 1.5;
    cairo_move_to(cr, hx + tx * len * 0.5, hy + ty * len * 0.5);
    cairo_line_to(cr, hx - tx * len * 0.6 + nx * half, hy - ty * len * 0.6 + ny * half);
    cairo_line_to(cr, hx - tx * len * 0.6 - nx * half, hy - ty * len * 0.6 - ny * half);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The direction indicator: two arrows around a disc, turning about the
// vertical axis from clockwise (cel 0) to reversed (the last cel).
void TurnIndicator(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::vector<int> cels = e.Cels();
    int n = cels.empty() ? 21 : cels[0];
    Sprite s;
    s.loops.emplace_back();
    for (int k = 0; k < n; ++k) {
        double turn = n > 1 ? M_PI * k / (n - 1) : 0;
        double sx = std::cos(turn);
        if (std::abs(sx) < 0.08) sx = sx < 0 ? -0.08 : 0.08;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        double r = std::min(w, h) / 2.0 - 2;
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, sx, 1);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(-r * 0.3, -r * 0.3, 1, 0, 0, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.30, 0.42, 0.62, 0.92);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.14, 0.28, 0.92);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        c.Set(Colour::Hex(0xFFD860));
        for (int a = 0; a < 2; ++a)
            ArcArrow(cr, r * 0.62, a * M_PI + 0.35, a * M_PI + M_PI - 0.2, r * 0.16);
        cairo_arc(cr, 0, 0, r - 0.7, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xF0F4FF), 0.9);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_restore(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// The marker of a named suit: a card-sized plate with the suit's symbol.
void MarkerPlate(Canvas& c, const MarkerLook& look, int suit, double symbolScale, double alpha) {
    cairo_t* cr = c.cr();
    double w = c.w(), h = c.h();
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 5);
    c.Set(look.paper, alpha);
    cairo_fill_preserve(cr);
    c.Set(look.rim, alpha);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    c.RoundRect(4, 4, w - 8, h - 8, 3);
    c.Set(look.rim, alpha * 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    SuitPath(cr, suit, w / 2.0, h / 2.0, std::min(w, h) * 0.72 * symbolScale);
    c.Set(look.symbol, alpha);
    cairo_fill(cr);
    // A small eight in two corners.
    if (symbolScale > 0.6) {
        c.Text("8", 8, 15, 11, look.symbol, 1, true, false, false, alpha);
        c.Text("8", w - 8, h - 6, 11, look.symbol, 1, true, false, false, alpha);
    }
}

// The marker of the named suit growing out of the played eight, which lies
// on the talon under the picture: cel 0 draws nothing, so the eight shows as
// it was played (any suit, any card faces); the plate then fades in over it
// as its symbol grows, and the last cel is the marker alone.
void SuitMorph(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    int suit = e.Int("suit") & 3;
    std::string style = e.Str("style", "classic");
    MarkerLook look = LookOf(style, suit);
    std::vector<int> cels = e.Cels();
    int n = cels.empty() ? 27 : cels[0];
    Sprite s;
    s.loops.emplace_back();
    for (int k = 0; k < n; ++k) {
        double t = n > 1 ? double(k) / (n - 1) : 1;
        Canvas c(w, h);
        if (t > 0) {
            Canvas plate(w, h);
            MarkerPlate(plate, look, suit, 0.25 + 0.75 * t, 1);
            c.Paste(plate.ToImage(), 0, 0, std::min(1.0, t * 1.6));
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// A very crazy card's picture in three phases: the burst, the ring over
// it, then the whole picture with its sign (each cel complete in itself).
void VeryCrazy(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::string kind = e.Str("kind", "draw2");
    uint32_t colour = kind == "skip" ? 0x7A3FB0 : kind == "reverse" ? 0x2E9A4A : kind == "queen" ? 0x303040 : 0xE0561E;
    Colour base = Colour::Hex(colour);
    int ox = e.Int("ox", 0), oy = e.Int("oy", 0);
    Sprite s;
    s.loops.emplace_back();
    for (int phase = 0; phase < 3; ++phase) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1;
        // The burst: a star of 14 points.
        for (int i = 0; i < 28; ++i) {
            double a = M_PI * i / 14 - M_PI / 2, rr = i % 2 ? r * 0.7 : r;
            double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 2, cx, cy, r);
        Colour in = base.Lighter(0.45), out = base.Darker(0.1);
        cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
        cairo_pattern_add_color_stop_rgb(p, 1, out.r, out.g, out.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        c.Set(Colour::Hex(0xFFFFFF), 0.85);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        if (phase >= 1) {
            cairo_arc(cr, cx, cy, r * 0.58, 0, 2 * M_PI);
            c.Set(Colour::Hex(0xFFFFFF));
            cairo_fill_preserve(cr);
            c.Set(base.Darker(0.3));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        if (phase == 2) {
            Colour ink = base.Darker(0.35);
            if (kind.rfind("draw", 0) == 0) {
                c.Text("+" + kind.substr(4), cx, cy + 8, 26, ink, 1, true);
                c.Text("DRAW", cx, cy + 22, 9, ink, 1, true);
            } else if (kind == "queen") {
                SuitPath(cr, kSpades, cx, cy - 7, r * 0.42);
                c.Set(Colour::Hex(0x18181C));
                cairo_fill(cr);
                c.Text("+5", cx, cy + 23, 15, Colour::Hex(0xC8202A), 1, true);
            } else if (kind == "skip") {
                cairo_arc(cr, cx, cy - 4, r * 0.3, 0, 2 * M_PI);
                cairo_move_to(cr, cx - r * 0.21, cy - 4 + r * 0.21);
                cairo_line_to(cr, cx + r * 0.21, cy - 4 - r * 0.21);
                c.Set(ink);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                c.Text("SKIP", cx, cy + 23, 10, ink, 1, true);
            } else {
                cairo_save(cr);
                cairo_translate(cr, cx, cy - 4);
                c.Set(ink);
                for (int a = 0; a < 2; ++a)
                    ArcArrow(cr, r * 0.3, a * M_PI + 0.3, a * M_PI + M_PI - 0.25, 3.2);
                cairo_restore(cr);
                c.Text("REVERSE", cx, cy + 23, 7, ink, 1, true);
            }
        }
        s.loops[0].push_back({c.ToImage(), ox, oy});
    }
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

void RegisterCrazy(Registry& r) {
    r.Add(kTex, "turnindicator", TurnIndicator);
    r.Add(kTex, "suitmorph", SuitMorph);
    r.Add(kTex, "verycrazy", VeryCrazy);
}

}  // namespace resgen
