// War's helicopter (seen from the side, both ways, with its rotors turning),
// the glyphs of the victory title and the two battlefield grounds.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

// The boom, fin, hull and engine housing all take shades of this one colour, so changing it
// recolours them together.
const Colour kOlive = Colour::Hex(0x5E6B3A);

// The helicopter facing right in a 150 by 64 box; phase 0 or 1 of its rotors.
void DrawHelicopter(Canvas& c, int phase) {
    // Parts are painted back to front and later ones cover earlier ones, so the order of the
    // blocks matters: the struts start under the hull, and the main rotor goes over everything.
    cairo_t* cr = c.cr();
    // Tail boom and fin.
    Poly(cr, {{60, 30}, {14, 26}, {12, 31}, {60, 42}});
    c.Set(kOlive.Darker(0.1));
    cairo_fill(cr);
    Poly(cr, {{8, 12}, {18, 12}, {22, 30}, {12, 32}});
    c.Set(kOlive.Darker(0.2));
    cairo_fill(cr);
    // Tail rotor: a blade and its blur.
    cairo_arc(cr, 13, 24, 9, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xD8D8D0), 0.25);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    c.Set(Colour::Hex(0x2A2A26));
    // Both blades pass through the hub at (13, 24): phase 0 stands upright from y 15 to 33, phase
    // 1 lies flat from x 5 to 21.
    if (phase == 0) {
        cairo_move_to(cr, 13, 15);
        cairo_line_to(cr, 13, 33);
    } else {
        cairo_move_to(cr, 5, 24);
        cairo_line_to(cr, 21, 24);
    }
    cairo_stroke(cr);
    // Skids and struts.
    cairo_set_line_width(cr, 2.2);
    c.Set(Colour::Hex(0x2E2E2A));
    cairo_move_to(cr, 62, 60);
    cairo_line_to(cr, 116, 60);
    cairo_curve_to(cr, 121, 60, 123, 58, 124, 55);
    cairo_stroke(cr);
    // The struts begin at y 52, just inside the hull's lower edge, so the body painted afterwards
    // hides their tops and leaves no gap.
    for (double x : {74.0, 104.0}) {
        cairo_move_to(cr, x, 52);
        cairo_line_to(cr, x - 3, 60);
    }
    cairo_stroke(cr);
    // Body, its shading and the cockpit glass.
    Oval(cr, 88, 40, 36, 15);
    LinearSource(cr, 0, 25, 0, 56, kOlive.Lighter(0.25), kOlive.Darker(0.35));
    // The path is kept after the fill so that the rim below can stroke the same oval.
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x262A18));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // The glass polygon runs on to x 130 while the hull ends at 124, so the hull's oval clips it
    // to the curve of the nose. The restore after the window post lifts the clip; without it the
    // rotor would be cut off too.
    cairo_save(cr);
    Oval(cr, 88, 40, 36, 15);
    cairo_clip(cr);
    Poly(cr, {{100, 24}, {130, 24}, {130, 46}, {112, 46}, {100, 36}});
    LinearSource(cr, 100, 26, 124, 44, Colour::Hex(0xCFE6F0), Colour::Hex(0x4A7A94));
    cairo_fill(cr);
    cairo_move_to(cr, 112, 24);
    cairo_line_to(cr, 116, 46);
    c.Set(Colour::Hex(0x262A18));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Door, star and engine housing with the rotor mast.
    cairo_rectangle(cr, 76, 30, 18, 16);
    c.Set(Colour::Hex(0x262A18), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 66, 40);
    // Ten points, 36 degrees apart, alternate between radius 5.6 and 2.4 to give five tips. The
    // start at minus a quarter turn puts the first tip at the top, as y grows downwards.
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? 2.4 : 5.6;
        if (i == 0)
            cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
        else
            cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
    }
    cairo_close_path(cr);
    c.Set(Colour::Hex(0xF2F0E4));
    cairo_fill(cr);
    cairo_restore(cr);
    c.RoundRect(70, 20, 30, 8, 3);
    c.Set(kOlive.Darker(0.25));
    cairo_fill(cr);
    c.FillRect(84, 13, 4, 8, Colour::Hex(0x2E2E2A));
    // Main rotor: its blurred disc and one blade seen whole or end-on.
    Oval(cr, 86, 13, 64, 3.5);
    c.Set(Colour::Hex(0xE0E0D8), 0.28);
    cairo_fill(cr);
    c.Set(Colour::Hex(0x1E1E1A));
    // Phase 0 spans the whole disc, x 22 to 150, which is also the right edge of the box; phase 1
    // is 52 wide. Both are centred on x 86, like the hub cap drawn last.
    if (phase == 0) {
        c.RoundRect(22, 11, 128, 3, 1.5);
    } else {
        c.RoundRect(60, 11.5, 52, 3, 1.5);
    }
    cairo_fill(cr);
    c.FillRect(82, 10, 8, 4, Colour::Hex(0x3A3A34));
}

// Twelve cels: 0 to 5 facing right, 6 to 11 facing left, the rotors'
// two phases alternating.
void Helicopter(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    for (int cel = 0; cel < 12; ++cel) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        // The 150 by 64 drawing is stretched to the entry's size, each axis on its own, so only an
        // entry of the same proportions keeps the shape undistorted.
        cairo_scale(cr, w / 150.0, h / 64.0);
        // Mirrors within the box: a point at x lands at 150 - x, so the nose at 124 moves to 26.
        // The shift comes after the scaling and is therefore in box units, not pixels.
        if (cel >= 6) {
            cairo_translate(cr, 150, 0);
            cairo_scale(cr, -1, 1);
        }
        // Six is even, so the left-facing half starts on phase 0 just as the right-facing half
        // does.
        DrawHelicopter(c, cel % 2);
        cairo_restore(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// The victory title's glyphs: a to z, 1 to 9, 0, "-", "!", "?", "'" and ".",
// bold capitals in fire colours with a dark rim.
void WarGlyphs(const Entry& e, Output& o) {
    // The position in this string is the cel number: "a" is 0, "1" is 26, "0" is 35 and "." is 40.
    // Reordering or inserting characters renumbers the cels.
    const std::string chars = "abcdefghijklmnopqrstuvwxyz1234567890-!?'.";
    int w = e.W(), h = e.H();
    double size = h * 0.84;
    Sprite s;
    s.loops.emplace_back();
    for (char ch : chars) {
        std::string t(1, char(std::toupper(static_cast<unsigned char>(ch))));
        // The letter's canvas is 4 pixels smaller each way because the outline below adds 2 on
        // every side, which brings it back to w by h.
        Canvas c(w - 4, h - 4);
        cairo_t* cr = c.cr();
        double tw = c.TextWidth(t, size, true);
        // Wide letters are squeezed sideways to fit and narrow ones are never stretched: with w
        // 40, a text width of 50 gives 35 / 50 = 0.7. The inner max keeps a zero width from
        // dividing.
        double fit = std::min(1.0, (w - 5) / std::max(tw, 1.0));
        cairo_save(cr);
        // The origin moves to the middle of the canvas before scaling, so the squeeze draws the
        // letter in towards the middle.
        cairo_translate(cr, (w - 4) / 2.0, -1);
        cairo_scale(cr, fit, 1);
        c.Text(t, 0, h * 0.78, size, Colour::Hex(0xFFFFFF), 1, true);
        cairo_restore(cr);
        // Fire colours over the letter only.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        // ATOP keeps the alpha already on the canvas, so the white letter serves only as a mask
        // and its soft edges survive. The operator is set back to OVER afterwards.
        LinearSource(cr, 0, 2, 0, h - 4, Colour::Hex(0xFFF27A), Colour::Hex(0xE2461C));
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        Image letter = c.ToImage();
        Image rim = Outline(letter, 2, Colour::Hex(0x2A0E06));
        Canvas out(w, h);
        // The rim image is solid beneath the letter as well, so it has to go down first. The
        // letter's offset of 2 matches the outline's radius.
        out.Paste(rim, 0, 0);
        out.Paste(letter, 2, 2);
        s.loops[0].push_back({out.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// A battlefield ground: "desert" sand with ripples and dunes, or "rocky"
// earth with stones and dry grass.
void Terrain(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    bool desert = e.Str("ground") == "desert";
    // Every seed comes from the entry's number, so renumbering an entry changes its ground. The
    // second noise has its own seed, so that the fine grain doesn't repeat the broad shapes.
    Noise n(unsigned(e.number)), m(unsigned(e.number) + 11);
    Rng rng(uint64_t(e.number) * 13 + 1);
    Image img(w, h);
    Colour lo = Colour::Hex(desert ? 0xB8894C : 0x6B604F), hi = Colour::Hex(desert ? 0xE6C98A : 0x9C9078);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double big = n.Fbm(x / 160.0, y / 160.0, 4), fine = m.Fbm(x / 9.0, y / 9.0, 2);
            double v;
            if (desert) {
                // Bands run mostly across the picture, about 41 pixels apart (6.5 times two pi);
                // the x term tilts them and the noise bends them.
                double ripple = std::sin(y / 6.5 + x / 40.0 + n.Fbm(x / 70.0, y / 70.0, 3) * 9);
                // With big 0.5, ripple 1 and fine 0.5 this gives 0.25 + 0.3 + 0.06 = 0.61.
                v = 0.25 + big * 0.6 + ripple * 0.06 + (fine - 0.5) * 0.12;
            } else {
                double patch = m.Fbm(x / 40.0, y / 40.0, 3);
                v = 0.2 + big * 0.5 + (patch - 0.5) * 0.35 + (fine - 0.5) * 0.25;
            }
            Colour k = lo.Mix(hi, Clamp01(v));
            // Clamping comes before the narrowing, as a value past 255 would wrap round in a byte;
            // 0.5 becomes 128.
            auto cl = [](double t) { return uint8_t(std::lround(Clamp01(t) * 255)); };
            img.at(x, y) = {cl(k.r), cl(k.g), cl(k.b), 255};
        }
    Canvas c(w, h);
    c.Paste(img, 0, 0);
    cairo_t* cr = c.cr();
    int stones = desert ? 40 : 150;
    // Stones and tufts draw from the same generator in sequence, so one more or one fewer draw
    // here moves everything placed after it.
    for (int i = 0; i < stones; ++i) {
        double x = rng.Range(0, w), y = rng.Range(0, h);
        // The power favours small stones on rocky ground: sizes run from 1.5 to 7, yet a draw of
        // 0.5 gives only about 2.7.
        double r = desert ? rng.Range(1, 3) : 1.5 + 5.5 * std::pow(rng.Unit(), 2.2);
        // Its shadow, then the stone lit from the upper left.
        Oval(cr, x + r * 0.35, y + r * 0.4, r, r * 0.7);
        c.Set(Colour::Hex(0x2A2218), 0.35);
        cairo_fill(cr);
        Oval(cr, x, y, r, r * 0.7);
        Colour st = Colour::Hex(desert ? 0x9A8460 : 0x8C877C).Mix(Colour::Hex(0x5A544A), rng.Unit() * 0.6);
        RadialSource(cr, x - r * 0.4, y - r * 0.4, 0, x, y, r * 1.2, st.Lighter(0.35), st.Darker(0.2));
        cairo_fill(cr);
    }
    int tufts = desert ? 14 : 60;
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < tufts; ++i) {
        double x = rng.Range(0, w), y = rng.Range(0, h);
        c.Set(Colour::Hex(desert ? 0x8A7A3A : 0x7A7A40), 0.8);
        // Seven blades fan out within 0.9 radians of straight up. They are stroked as one path, so
        // their translucent colour doesn't build up where they cross at the root.
        for (int b = 0; b < 7; ++b) {
            double a = -M_PI / 2 + rng.Range(-0.9, 0.9), l = rng.Range(3, 7);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * l, y + std::sin(a) * l);
        }
        cairo_stroke(cr);
    }
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::TrueColour));
}

}  // namespace

// The recipes above are local to this file, so other code reaches them only through the names
// registered here.
void RegisterWarFlight(Registry& r) {
    r.Add(kTex, "helicopter", Helicopter);
    r.Add(kTex, "warglyphs", WarGlyphs);
    r.Add(kTex, "terrain", Terrain);
}

}  // namespace resgen
