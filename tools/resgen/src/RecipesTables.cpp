// Table backgrounds (640 by 480): felts, papers, stones, scenes.
#include <cmath>
#include <functional>
#include <string>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

using PixelFn = std::function<Colour(double x, double y)>;

// Calls f once per pixel, row by row from the top and left to right. Felt and the beach draw grain
// from a generator inside f, so changing this order changes their pictures. Results are clamped to
// 0..1 before becoming bytes (0.5 gives 128), so f may overshoot. The image is opaque and covers
// the canvas, so this has to run before other drawing.
void PerPixel(Canvas& c, const PixelFn& f) {
    Image img(c.w(), c.h());
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            Colour k = f(x, y);
            auto cl = [](double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            img.at(x, y) = {cl(k.r), cl(k.g), cl(k.b), 255};
        }
    c.Paste(img, 0, 0);
}

// Darkens toward the corners with a radial gradient from clear to black at the given strength. At
// 640 by 480 the clear core has radius 168 and full strength is reached at 396.8, just short of
// the corners at 400; the middle of the left edge gets about two thirds. It darkens whatever is
// already drawn, so it goes last.
void Vignette(Canvas& c, double strength) {
    double w = c.w(), h = c.h();
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_rectangle(c.cr(), 0, 0, w, h);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

// Blends along evenly spaced colour stops; t is clamped to 0..1. With four stops, t = 0.5 scales
// to 1.5, which is halfway between stops[1] and stops[2]. The index stops at size - 2 so that t =
// 1 lands on the last colour instead of reading past it. Needs at least two stops.
Colour Ramp(const std::vector<uint32_t>& stops, double t) {
    t = std::clamp(t, 0.0, 1.0) * double(stops.size() - 1);
    size_t i = std::min(size_t(t), stops.size() - 2);
    return Colour::Hex(stops[i]).Mix(Colour::Hex(stops[i + 1]), t - double(i));
}

void Felt(Canvas& c, uint32_t base, unsigned seed) {
    Noise n(seed);
    Rng rng(seed);
    Colour b = Colour::Hex(base);
    PerPixel(c, [&](double x, double y) {
        double v = n.Fbm(x / 90, y / 90, 3) - 0.5;
        double fine = (rng.Unit() - 0.5) * 0.06;
        return b.Lighter(std::max(0.0, v * 0.15)).Darker(std::max(0.0, -v * 0.25)).Mix(fine > 0 ? Colour{1, 1, 1} : Colour{0, 0, 0}, std::abs(fine));
    });
    Vignette(c, 0.55);
}

// Marbled paper: bands of colour floated, combed and swirled.
void Marbled(Canvas& c, std::vector<uint32_t> bands, unsigned seed, double scale) {
    // Two noise fields from different seeds, so the small ripples of m do not follow the large
    // swirls of n.
    Noise n(seed), m(seed + 7);
    PerPixel(c, [&](double x, double y) {
        // The warp shifts the row that picks the band, so straight horizontal bands bend. Up to
        // 140 pixels comes from the large swirl, which is several bands of 26 pixels; the second
        // term adds a finer wobble.
        double warp = n.Fbm(x / scale, y / scale, 4) * 140 + m.Fbm(x / 60, y / 60, 2) * 12;
        // Adds a sideways wave of 110 pixels period and 12 pixels height; the warp inside the sine
        // keeps its crests from lining up down the picture.
        double comb = 12 * std::sin(2 * M_PI * x / 110 + warp / 50);
        double t = (y + warp + comb) / 26.0;
        double band = std::floor(t), f = t - band;
        // The comb can push t below zero, and fmod keeps the sign, so the size is added and the
        // remainder taken again. With 7 colours, band -1 becomes 6, and band 14 becomes 0 + 7,
        // which the outer fmod brings back to 0.
        size_t i = size_t(std::fmod(std::fmod(band, double(bands.size())) + bands.size(), double(bands.size())));
        Colour a = Colour::Hex(bands[i]), b = Colour::Hex(bands[(i + 1) % bands.size()]);
        // Soft edges between bands, and a fine vein where they meet.
        double edge = std::clamp((f - 0.8) / 0.2, 0.0, 1.0);
        // Up to f = 0.8 the band keeps its own colour, then it blends into the next: f = 0.9 is an
        // even mix. The last colour blends into the first, so the cycle has no seam.
        Colour k = a.Mix(b, edge);
        if (f > 0.95) k = k.Darker(0.18);
        return k.Darker(0.12);
    });
    Vignette(c, 0.5);
}

// Scatters 9000 pebbles over the ground colour, later ones covering earlier ones. Each is a dark
// shadow followed by a shaded stone. Centres reach 5 pixels past the border so that the edges are
// covered too. cols must not be empty, since an index is drawn from its size.
void Gravel(Canvas& c, std::vector<uint32_t> cols, uint32_t ground, unsigned seed) {
    c.FillRect(0, 0, c.w(), c.h(), Colour::Hex(ground));
    Rng rng(seed);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 9000; ++i) {
        double x = rng.Range(-5, c.w() + 5), y = rng.Range(-5, c.h() + 5), r = rng.Range(2.0, 6.5);
        Colour col = Colour::Hex(cols[size_t(rng.Below(int(cols.size())))]).Lighter(rng.Range(0, 0.2)).Darker(rng.Range(0, 0.25));
        // Cairo stores a path in device space as it is built, so the transform shapes the ellipse
        // and can be dropped before the fill. The shadow's centre is (1, 1) in the rotated frame,
        // so it peeks out on a different side from stone to stone.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(0, M_PI));
        cairo_scale(cr, 1, rng.Range(0.6, 0.9));
        cairo_arc(cr, 1, 1, r, 0, 2 * M_PI);
        cairo_restore(cr);
        c.Set({0, 0, 0}, 0.35);
        cairo_fill(cr);
        // Here the restore has to wait until after the fill: the gradient is given in the stone's
        // own coordinates and is tied to the transform in force when it is set as source.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.8);
        // The inner circle has no size and sits up and to the left of the centre, which puts the
        // highlight there and makes the stone look round.
        cairo_pattern_t* p = cairo_pattern_create_radial(-r * 0.3, -r * 0.3, 0, 0, 0, r);
        Colour hi = col.Lighter(0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(p, 1, col.r, col.g, col.b);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    Vignette(c, 0.45);
}

// Each cloud is seven faint white discs scattered around one centre. Their opacity builds up where
// they overlap: one disc gives 0.22, two about 0.39, three about 0.53, so the middle looks dense
// and the rim thin. ymax is the lowest cloud centre and should be above 20.
void Clouds(Canvas& c, Rng& rng, int count, double ymax) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        double x = rng.Range(-40, c.w() + 40), y = rng.Range(20, ymax), s = rng.Range(25, 60);
        for (int k = 0; k < 7; ++k) {
            double r = rng.Range(s * 0.35, s * 0.6), dy = rng.Range(-s * 0.25, s * 0.2), dx = rng.Range(-s, s);
            cairo_arc(cr, x + dx, y + dy, r, 0, 2 * M_PI);
            c.Set({1, 1, 1}, 0.22);
            cairo_fill(cr);
        }
    }
}

// Cubing the random number makes small stars far more common than large ones: 0.5 gives a radius
// of 0.5, and the limit is 1.9. The second colour draw happens only when the first misses, giving
// roughly 20 percent warm, 20 percent bluish and 60 percent white.
void Stars(Canvas& c, Rng& rng, int count) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        double x = rng.Range(0, c.w()), y = rng.Range(0, c.h()), r = std::pow(rng.Unit(), 3) * 1.6 + 0.3;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        double alpha = rng.Range(0.4, 1.0);
        c.Set(Colour::Hex(rng.Below(5) == 0 ? 0xFFE6C0 : rng.Below(4) == 0 ? 0xC8DCFF : 0xFFFFFF), alpha);
        cairo_fill(cr);
    }
}

// Centres the text by measuring it, so the size and the serif flag have to match between TextWidth
// and both Text calls. The half-strength black copy, two pixels right and down, is drawn first so
// that the lettering lies on top of it.
void Title(Canvas& c, const std::string& text, double y, double size, uint32_t col, bool serif = true) {
    double w = c.TextWidth(text, size, true, serif);
    c.Text(text, c.w() / 2.0 - w / 2 + 2, y + 2, size, {0, 0, 0}, 0, true, serif, false, 0.5);
    c.Text(text, c.w() / 2.0 - w / 2, y, size, Colour::Hex(col), 0, true, serif);
}

// Draws in a frame centred on the body, facing right, where 100 units equal s pixels. Line widths
// are set inside that frame and scale too: a leg of width 7 is 4.9 pixels wide at s = 70. phase
// swings the legs and does not turn the body.
void Horse(Canvas& c, double x, double y, double s, const Colour& col, double phase) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s / 100, s / 100);
    // Body, neck and head.
    cairo_save(cr);
    // The squash applies to the body circle alone, giving an ellipse 38 by about 21 units in
    // radius. The path is not filled yet: the neck and head join it below, and since both outlines
    // run the same way round, the overlap stays solid under cairo's default winding rule.
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, 38, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_move_to(cr, 25, -12);
    cairo_curve_to(cr, 38, -30, 44, -48, 52, -56);
    cairo_line_to(cr, 70, -44);
    cairo_line_to(cr, 66, -36);
    cairo_line_to(cr, 52, -38);
    cairo_curve_to(cr, 46, -24, 40, -8, 30, 6);
    cairo_close_path(cr);
    c.Set(col);
    cairo_fill(cr);
    // Mane and tail.
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 30, -18);
    cairo_curve_to(cr, 36, -36, 42, -46, 50, -58);
    cairo_move_to(cr, -36, -6);
    cairo_curve_to(cr, -56, -10, -62, 6, -70, 14);
    c.Set(col.Darker(0.4));
    cairo_stroke(cr);
    // Legs, galloping.
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Leg angles in radians from straight down, positive toward the head. The first two are the
    // front legs, which phase swings forward, while the hind pair swings back. With phase 0.3 the
    // front legs are at 0.8 and -0.1, the hind legs at 0.3 and -0.8.
    double a[4] = {0.5 + phase, -0.4 + phase, 0.6 - phase, -0.5 - phase};
    double lx[4] = {22, 14, -20, -28};
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, lx[i], 12);
        cairo_line_to(cr, lx[i] + std::sin(a[i]) * 38, 12 + std::cos(a[i]) * 38);
    }
    c.Set(col);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Picks a branch by the entry's "design" string and paints in layers: ground, then details, then
// in nearly all branches a vignette. An unknown design ends up in the last branch as green felt.
void Table(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    std::string d = e.Str("design");
    // The entry number is the seed, so the same entry gives the same picture on each run, and two
    // entries sharing a design differ. Draws from rng are taken in sequence, so adding or
    // reordering one inside a branch shifts everything placed after it.
    unsigned seed = unsigned(e.number);
    Rng rng(seed);
    if (d == "felt-green") Felt(c, 0x1F6B3A, seed);
    else if (d == "felt-red") Felt(c, 0x8A1C24, seed);
    else if (d == "marble-green") Marbled(c, {0x123F2C, 0x2F7A52, 0xE8E0C0, 0x1E5A3C, 0xC8A040, 0x0F3B2A, 0x5A9A70}, seed, 140);
    else if (d == "marble-red") Marbled(c, {0x5A1016, 0x9E2A2B, 0xEAD8B8, 0x7A1A1E, 0xC08A30, 0x2A2A4A, 0xB04A3A}, seed, 140);
    else if (d == "marble-blue") Marbled(c, {0x0C1F4A, 0x2A5AA8, 0xE8EEF8, 0x1A3E80, 0xC8A040, 0x0A1430, 0x5A88C8}, seed, 140);
    else if (d == "marble-h") {
        Noise n(seed);
        PerPixel(c, [&](double x, double y) {
            // Folding the sine with abs makes dark veins where it crosses zero, about 126 pixels
            // apart before the noise bends them. The power of 0.4 keeps those veins narrow: 0.1
            // already becomes about 0.4, well into the paler stops.
            double v = std::abs(std::sin(y / 40 + n.Fbm(x / 120, y / 120, 5) * 6));
            return Ramp({0x5C6670, 0xA8B0B8, 0xE6E8EA, 0xF4F4F4}, std::pow(v, 0.4));
        });
        Vignette(c, 0.35);
    } else if (d == "cityscape") {
        c.VGradient(0, 0, w, h, Colour::Hex(0x0B1030), Colour::Hex(0x3B2A5C));
        Stars(c, rng, 180);
        cairo_arc(cr, w * 0.82, h * 0.14, 26, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xF4F1D0));
        cairo_fill(cr);
        // The far row is painted first, taller, lighter and with dimmer windows; the near row is
        // darker and scaled to 0.75, so 60 to 195 pixels high, and leaves the far roofs showing
        // above it.
        for (int layer = 0; layer < 2; ++layer) {
            double x = -10;
            while (x < w) {
                double bw = rng.Range(30, 70), bh = rng.Range(80, layer ? 260 : 340);
                double top = h - bh * (layer ? 0.75 : 1.0);
                c.FillRect(x, top, bw, h - top, Colour::Hex(layer ? 0x0E0E1E : 0x1C1B36));
                // Windows of 4 by 5 sit on a grid of 9 by 11 pixels, starting 5 in from the left
                // wall. The limit of bw - 6 keeps more than 2 pixels of wall to the right of the
                // last one. About one in three is lit.
                for (double wy = top + 8; wy < h - 10; wy += 11)
                    for (double wx = x + 5; wx < x + bw - 6; wx += 9)
                        if (rng.Below(3) == 0) c.FillRect(wx, wy, 4, 5, Colour::Hex(0xF7D774), layer ? 0.9 : 0.5);
                x += bw + rng.Range(0, 8);
            }
        }
    } else if (d == "cubist") {
        uint32_t cols[] = {0x8C5E3C, 0x3E5A6B, 0xC49A55, 0x6B7F4E, 0x9C4A3B, 0x5A4A6B, 0xB8A07A};
        c.FillRect(0, 0, w, h, Colour::Hex(0x6B5A48));
        // Sixty random four-cornered shapes, whose sides may cross. Corners fall up to 80 pixels
        // outside the picture so that shapes run off its edges, and the partial opacity lets
        // earlier ones show through.
        for (int i = 0; i < 60; ++i) {
            for (int k = 0; k < 4; ++k) {
                double y = rng.Range(-80, h + 80), x = rng.Range(-80, w + 80);
                if (k == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            c.Set(Colour::Hex(cols[i % 7]), 0.55);
            // Keeps the path so that the outline below can use it; a plain fill would clear it.
            cairo_fill_preserve(cr);
            c.Set(Colour::Hex(0x2A2018), 0.6);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        Vignette(c, 0.4);
    } else if (d == "knots") {
        c.FillRect(0, 0, w, h, Colour::Hex(0x23301F));
        cairo_set_line_width(cr, 7);
        for (int j = -1; j < h / 60 + 2; ++j)
            for (int i = -1; i < w / 60 + 2; ++i) {
                // In C++ -1 % 2 is -1, so the row above the picture shifts left by 30 where other
                // odd rows shift right. With columns 60 apart both land on the same staggered
                // grid.
                double x = i * 60 + (j % 2) * 30, y = j * 60;
                // A dark ring 9 wide goes under a gold one 5 wide, leaving a dark edge of 2 pixels
                // on either side of the gold.
                for (int pass = 0; pass < 2; ++pass) {
                    cairo_arc(cr, x, y, 24, 0, 2 * M_PI);
                    c.Set(pass ? Colour::Hex(0xC9A45C) : Colour::Hex(0x101510));
                    cairo_set_line_width(cr, pass ? 5 : 9);
                    cairo_stroke(cr);
                }
            }
        Vignette(c, 0.5);
    } else if (d == "metal") {
        Noise n(seed);
        Rng g(seed);
        // One random brightness per pixel row, chosen up front, gives brushed lines that run the
        // full width. PerPixel passes whole y values from 0 to h - 1, so y indexes this directly.
        std::vector<double> streak(static_cast<size_t>(h));
        for (auto& s : streak) s = g.Unit();
        PerPixel(c, [&](double x, double y) {
            // Dividing x by 200 but y by 4 stretches the noise fifty times longer sideways than
            // down, in line with the streaks.
            double v = 0.55 + streak[size_t(y)] * 0.12 + n.Fbm(x / 200, y / 4, 3) * 0.2;
            return Colour{v * 0.92, v * 0.95, v};
        });
        for (int i = 0; i < 2; ++i)
            for (double x = 20; x < w; x += 60) {
                double y = i ? h - 20 : 20;
                cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
                c.Set(Colour::Hex(0x6E747A));
                cairo_fill(cr);
                // A smaller bright disc, moved one pixel up and left, leaves a dark crescent at
                // the lower right so the rivet looks raised.
                cairo_arc(cr, x - 1, y - 1, 3, 0, 2 * M_PI);
                c.Set(Colour::Hex(0xE0E4E8));
                cairo_fill(cr);
            }
        Vignette(c, 0.45);
    } else if (d == "nouveau") {
        c.VGradient(0, 0, w, h, Colour::Hex(0x2F4F3E), Colour::Hex(0x1B2F25));
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 14; ++i) {
            double x = rng.Range(0, w);
            // Starts below the foot so that no stem end shows. Six steps of 60 to 110 pixels climb
            // between 360 and 660 in all, so some stems stop short of the top of a 480 pixel
            // picture.
            cairo_move_to(cr, x, h + 10);
            double px = x, py = double(h);
            for (int k = 0; k < 6; ++k) {
                double nx = px + rng.Range(-70, 70), ny = py - rng.Range(60, 110);
                double dx2 = rng.Range(-60, 60), dx1 = rng.Range(-60, 60);
                // The control points lie 30 above the old point and 30 below the new one, so the
                // stem leaves and arrives travelling upward, while the random sideways offsets
                // make it sway.
                cairo_curve_to(cr, px + dx1, py - 30, nx + dx2, ny + 30, nx, ny);
                px = nx;
                py = ny;
            }
            c.Set(Colour::Hex(0xC9B37E), 0.55);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 40; ++i) {
            double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(6, 14);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rng.Range(0, M_PI));
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
            cairo_restore(cr);
            c.Set(Colour::Hex(0x7FA86A), 0.5);
            cairo_fill(cr);
        }
        Vignette(c, 0.45);
    } else if (d == "leaves") {
        Noise n(seed);
        PerPixel(c, [&](double x, double y) { return Ramp({0x0B2430, 0x164050, 0x1F5866}, n.Fbm(x / 150, y / 150, 4)); });
        uint32_t cols[] = {0xC0642B, 0xD9A23A, 0x8E3A22, 0x6E8B3D, 0xB5482A};
        for (int i = 0; i < 90; ++i) {
            double x = rng.Range(-20, w + 20), y = rng.Range(-20, h + 20), s = rng.Range(14, 26);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rng.Range(0, 2 * M_PI));
            // A leaf is two curves from tip to tip along the local x axis, 2s long; the rotation
            // turns the outline and the midrib together.
            cairo_move_to(cr, -s, 0);
            cairo_curve_to(cr, -s * 0.4, -s * 0.55, s * 0.4, -s * 0.5, s, 0);
            cairo_curve_to(cr, s * 0.4, s * 0.5, -s * 0.4, s * 0.55, -s, 0);
            Colour col = Colour::Hex(cols[i % 5]);
            c.Set(col, 0.9);
            cairo_fill(cr);
            cairo_move_to(cr, -s, 0);
            cairo_line_to(cr, s, 0);
            c.Set(col.Darker(0.4));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        Vignette(c, 0.5);
    } else if (d == "beach") {
        Noise n(seed);
        // The grain has its own generator. Taking it from rng would use one draw per pixel and
        // move all the shells placed below.
        Rng g(seed);
        PerPixel(c, [&](double x, double y) {
            double ripple = std::sin(y / 9 + n.Fbm(x / 80, y / 80, 3) * 9) * 0.04;
            // The ripple lightens or darkens by at most 4 percent depending on its sign, while the
            // grain can only darken, by up to 8 percent.
            return Colour::Hex(0xE3C58E).Lighter(std::max(0.0, ripple)).Darker(std::max(0.0, -ripple) + g.Unit() * 0.08);
        });
        for (int i = 0; i < 9; ++i) {
            double x = rng.Range(20, w - 20), y = rng.Range(20, h - 20);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rng.Range(0, 2 * M_PI));
            // Seven ribs fan out from one point at (0, 8) to x = -9 through 9.
            for (int k = -3; k <= 3; ++k) {
                cairo_move_to(cr, 0, 8);
                cairo_line_to(cr, k * 3.0, -6);
            }
            // With y pointing down, angles from pi to 2 pi pass over the top, so this is the
            // shell's upper rim.
            cairo_arc(cr, 0, 0, 9, M_PI, 2 * M_PI);
            c.Set(Colour::Hex(0xF6E6D6));
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        Vignette(c, 0.3);
    } else if (d == "squares") {
        uint32_t cols[] = {0x3D5A80, 0x98C1D9, 0xE0FBFC, 0xEE6C4D, 0x293241, 0x5C7A99};
        // The extra row and column cover the remainder when the size is not a multiple of 40.
        for (int j = 0; j < h / 40 + 1; ++j)
            for (int i = 0; i < w / 40 + 1; ++i) {
                Colour col = Colour::Hex(cols[size_t(rng.Below(6))]).Darker(0.35);
                c.FillRect(i * 40, j * 40, 40, 40, col);
                // An inset of 6 on each side leaves 40 - 12 = 28 for the lighter inner square.
                c.FillRect(i * 40 + 6, j * 40 + 6, 28, 28, col.Lighter(0.15));
            }
        Vignette(c, 0.5);
    } else if (d == "horses") {
        c.VGradient(0, 0, w, h * 0.55, Colour::Hex(0xF2A65A), Colour::Hex(0xF6D8A8));
        c.VGradient(0, h * 0.55, w, h * 0.45, Colour::Hex(0xB08A4A), Colour::Hex(0x6E5430));
        cairo_arc(cr, w * 0.7, h * 0.5, 50, M_PI, 2 * M_PI);
        c.Set(Colour::Hex(0xFFF0C0), 0.8);
        cairo_fill(cr);
        // The ridge is a sine line sampled at 20 pixel steps, then closed along the bottom
        // corners, so the ground below it is one solid shape.
        cairo_move_to(cr, 0, h * 0.56);
        for (double x = 0; x <= w; x += 20) cairo_line_to(cr, x, h * 0.52 + std::sin(x / 70) * 14);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        c.Set(Colour::Hex(0x8C6B3A));
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            // tilt is passed as Horse's phase, so it varies the gait and not the angle of the
            // body. dx breaks up the even spacing of 105 pixels.
            double tilt = rng.Range(-0.3, 0.3), size = rng.Range(70, 95), dx = rng.Range(-20, 20);
            Horse(c, 60 + i * 105 + dx, h * 0.62 + (i % 2) * 40, size,
                  Colour::Hex(i % 3 == 0 ? 0x3B2616 : i % 3 == 1 ? 0x5A3A22 : 0x2A1A10), tilt);
        }
        Vignette(c, 0.4);
    } else if (d == "zen") {
        Noise n(seed);
        struct Stone { double x, y, r; };
        Stone st[3] = {{w * 0.16, h * 0.2, 34}, {w * 0.86, h * 0.76, 44}, {w * 0.82, h * 0.16, 22}};
        PerPixel(c, [&](double x, double y) {
            double best = 1e9;
            // Signed distance to the nearest stone's edge, negative inside it. For a point 50
            // pixels from the centre of the stone with radius 34, it is 16.
            for (auto& s : st) best = std::min(best, std::hypot(x - s.x, y - s.y) - s.r);
            // Within 90 pixels of a stone the furrows follow the distance and form rings; farther
            // out they follow y and form gently waving rows. Both use the same divisor, so furrows
            // are about 26 pixels apart either way.
            double v = best < 90 ? std::sin(best / 4.2) : std::sin((y + n.Fbm(x / 200, y / 200, 2) * 18) / 4.2);
            return Colour::Hex(0xD8CFBD).Lighter(std::max(0.0, v) * 0.12).Darker(std::max(0.0, -v) * 0.14);
        });
        for (auto& s : st) {
            cairo_save(cr);
            cairo_translate(cr, s.x, s.y);
            // The stone is flattened to 0.78 of its height while the rings were computed for a
            // full circle, so a strip of raked sand shows above and below it.
            cairo_scale(cr, 1, 0.78);
            cairo_pattern_t* p = cairo_pattern_create_radial(-s.r * 0.3, -s.r * 0.4, 0, 0, 0, s.r);
            cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.55, 0.52);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.22, 0.22, 0.22);
            cairo_arc(cr, 0, 0, s.r, 0, 2 * M_PI);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_restore(cr);
        }
        Vignette(c, 0.3);
    } else if (d == "music") {
        c.VGradient(0, 0, w, h, Colour::Hex(0x5A1420), Colour::Hex(0x2A080E));
        cairo_set_line_width(cr, 1);
        for (int staff = 0; staff < 6; ++staff) {
            double y0 = 40 + staff * 75;
            for (int l = 0; l < 5; ++l) {
                // The half pixel centres a line of width 1 on a pixel row; on a whole coordinate
                // it would blur over two rows.
                cairo_move_to(cr, 0, y0 + l * 7 + 0.5);
                cairo_line_to(cr, w, y0 + l * 7 + 0.5);
            }
            c.Set(Colour::Hex(0xE8C890), 0.35);
            cairo_stroke(cr);
            for (double x = 30 + staff * 11; x < w; x += rng.Range(28, 50)) {
                // Steps of 3.5 are half the line spacing of 7, so a note sits on a line or midway
                // between two: step 2 is on the second line, step 3 at 10.5 is in the gap below
                // it.
                double ny = y0 + rng.Below(9) * 3.5;
                cairo_save(cr);
                cairo_translate(cr, x, ny);
                cairo_scale(cr, 1, 0.72);
                cairo_arc(cr, 0, 0, 4, 0, 2 * M_PI);
                cairo_restore(cr);
                c.Set(Colour::Hex(0xE8C890), 0.5);
                cairo_fill(cr);
                cairo_move_to(cr, x + 3.5, ny);
                cairo_line_to(cr, x + 3.5, ny - 20);
                cairo_stroke(cr);
            }
        }
        // A violin.
        cairo_save(cr);
        // The violin is drawn around its own centre and then turned by half a radian to the left.
        // Body, neck and strings share this frame and have to stay inside the save and restore.
        cairo_translate(cr, w * 0.78, h * 0.55);
        cairo_rotate(cr, -0.5);
        cairo_move_to(cr, 0, -90);
        cairo_curve_to(cr, 40, -90, 50, -60, 35, -30);
        cairo_curve_to(cr, 25, -15, 25, 5, 40, 20);
        cairo_curve_to(cr, 60, 50, 40, 95, 0, 95);
        cairo_curve_to(cr, -40, 95, -60, 50, -40, 20);
        cairo_curve_to(cr, -25, 5, -25, -15, -35, -30);
        cairo_curve_to(cr, -50, -60, -40, -90, 0, -90);
        cairo_pattern_t* p = cairo_pattern_create_linear(-40, -90, 40, 95);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.85, 0.5, 0.2, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.45, 0.2, 0.05, 0.8);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // The neck reaches from -200 to -80, overlapping the top of the body at -90 so that no gap
        // opens between them.
        c.FillRect(-5, -200, 10, 120, Colour::Hex(0x1A0E08), 0.85);
        cairo_set_line_width(cr, 0.8);
        // Four strings at x = -4, -1.5, 1 and 3.5, which all fall within the neck's width of -5 to
        // 5.
        for (int k = -2; k <= 1; ++k) {
            cairo_move_to(cr, k * 2.5 + 1, -200);
            cairo_line_to(cr, k * 2.5 + 1, 70);
        }
        c.Set(Colour::Hex(0xEEEEEE), 0.6);
        cairo_stroke(cr);
        cairo_restore(cr);
        Vignette(c, 0.45);
    } else if (d == "rust") {
        Noise n(seed);
        PerPixel(c, [&](double x, double y) {
            double v = n.Fbm(x / 60, y / 60, 6);
            return Ramp({0x2E1408, 0x6B2E10, 0xA4501E, 0xC87A3A, 0x7A4A2A}, v);
        });
        Vignette(c, 0.45);
    } else if (d == "thatch") {
        c.FillRect(0, 0, w, h, Colour::Hex(0x8C6A2E));
        cairo_set_line_width(cr, 1.4);
        for (int i = 0; i < 5000; ++i) {
            // Angles run from 0.05 to 0.55 radians, so the straws all slope down to the right but
            // are never quite parallel.
            double x = rng.Range(-20, w + 20), y = rng.Range(-20, h + 20), len = rng.Range(30, 70), a = rng.Range(-0.25, 0.25) + 0.3;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
            c.Set(Colour::Hex(0xD8B25A).Mix(Colour::Hex(0x6A4E1E), rng.Unit()), 0.8);
            cairo_stroke(cr);
        }
        Vignette(c, 0.5);
    } else if (d == "rocks") {
        c.VGradient(0, 0, w, h, Colour::Hex(0x9CC4D8), Colour::Hex(0xE8D2AE));
        for (int i = 0; i < 14; ++i) {
            double x = rng.Range(-40, w + 40), y = h - rng.Range(0, h * 0.55), bw = rng.Range(40, 110), bh = rng.Range(100, 300);
            // The feet are 5 pixels below the picture so that the base edge stays out of sight.
            // The outline bulges past bw / 2 on its way to a top at y - 0.55 * bh.
            cairo_move_to(cr, x - bw / 2, h + 5);
            cairo_curve_to(cr, x - bw * 0.7, y + bh * 0.2, x - bw * 0.9, y - bh * 0.5, x, y - bh * 0.55);
            cairo_curve_to(cr, x + bw * 0.9, y - bh * 0.5, x + bw * 0.2, y + bh * 0.2, x + bw / 2, h + 5);
            cairo_close_path(cr);
            Colour col = Colour::Hex(0xB2542A).Mix(Colour::Hex(0x7A3A22), rng.Unit());
            // Light on the left and dark on the right, so all the pillars appear lit from the same
            // side.
            cairo_pattern_t* p = cairo_pattern_create_linear(x - bw, 0, x + bw, 0);
            Colour l = col.Lighter(0.25), dk = col.Darker(0.35);
            cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
            cairo_pattern_add_color_stop_rgb(p, 1, dk.r, dk.g, dk.b);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        Vignette(c, 0.45);
    } else if (d == "mars" || d == "sojourner") {
        Noise n(seed);
        PerPixel(c, [&](double x, double y) {
            double v = n.Fbm(x / 110, y / 110, 6);
            return Ramp({0x4A1A0C, 0x8E3A1A, 0xC2643A, 0xD8905A}, v);
        });
        for (int i = 0; i < 24; ++i) {
            // Squaring favours small craters: a draw of 0.5 gives a radius of 16, while the upper
            // limit is 46.
            double x = rng.Range(0, w), y = rng.Range(0, h), r = std::pow(rng.Unit(), 2) * 40 + 6;
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            c.Set({0, 0, 0}, 0.18);
            cairo_fill(cr);
            // The lighter disc is smaller and moved up and left, leaving a shadow crescent at the
            // lower right. It stays inside the dark one: 0.85 plus the diagonal shift of about
            // 0.14 is just under 1.
            cairo_arc(cr, x - r * 0.1, y - r * 0.1, r * 0.85, 0, 2 * M_PI);
            c.Set(Colour::Hex(0xE0A070), 0.12);
            cairo_fill(cr);
        }
        if (d == "sojourner") {
            // A little six-wheeled rover and its tracks.
            cairo_set_line_width(cr, 3);
            // The tracks and rover use fixed pixel positions meant for a 640 by 480 table, unlike
            // the craters, which follow w and h. Both tracks end at x = 470, the position of the
            // leftmost wheel, 500 - 30.
            for (int t = 0; t < 2; ++t) {
                cairo_move_to(cr, 0, 400 + t * 16);
                cairo_curve_to(cr, 200, 380 + t * 16, 380, 420 + t * 16, 470, 395 + t * 16);
                c.Set({0, 0, 0}, 0.25);
                cairo_stroke(cr);
            }
            double rx = 500, ry = 380;
            c.FillRect(rx - 40, ry - 26, 80, 14, Colour::Hex(0xB8B8B0));
            c.FillRect(rx - 30, ry - 36, 50, 10, Colour::Hex(0x3A4A6A));
            c.FillRect(rx + 20, ry - 52, 3, 26, Colour::Hex(0x888888));
            c.FillRect(rx + 14, ry - 56, 14, 6, Colour::Hex(0xDDDDDD));
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr, rx - 30 + k * 30, ry, 8, 0, 2 * M_PI);
                c.Set(Colour::Hex(0x2A2A2A));
                cairo_fill(cr);
            }
            Title(c, "Sojourner", 50, 28, 0xF4E0C8);
        }
        Vignette(c, 0.5);
    } else if (d == "steel") {
        c.VGradient(0, 0, w, h, Colour::Hex(0x8A9096), Colour::Hex(0x5E646A));
        for (int j = 0; j < h / 22 + 1; ++j)
            for (int i = 0; i < w / 22 + 1; ++i) {
                double x = i * 22 + (j % 2) * 11, y = j * 22;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                // Neighbouring bars lean opposite ways, by about 46 degrees, which makes the tread
                // pattern. The dark bar goes first and the light one a unit above it in the turned
                // frame, so a thin shadow remains along one side.
                cairo_rotate(cr, (i + j) % 2 ? 0.8 : -0.8);
                c.RoundRect(-9, -2.5, 18, 5, 2.5);
                c.Set(Colour::Hex(0x3A3E42), 0.6);
                cairo_fill(cr);
                c.RoundRect(-9, -3.5, 18, 5, 2.5);
                c.Set(Colour::Hex(0xC8CED4), 0.8);
                cairo_fill(cr);
                cairo_restore(cr);
            }
        Vignette(c, 0.45);
    } else if (d == "gravel-brown") Gravel(c, {0x8A6A48, 0x6B4E34, 0xA88A64, 0x5A4030, 0xC0A480}, 0x3A2A1C, seed);
    else if (d == "gravel-blue") Gravel(c, {0x5A6E8A, 0x3E5270, 0x8AA0BE, 0x2E3E58, 0xA8B8D0}, 0x1C2430, seed);
    else if (d == "sky") {
        c.VGradient(0, 0, w, h, Colour::Hex(0x2E78C8), Colour::Hex(0xA8D4F4));
        Clouds(c, rng, 22, h - 20);
    } else if (d == "logo") {
        c.VGradient(0, 0, w, h, Colour::Hex(0x14305E), Colour::Hex(0x061228));
        Stars(c, rng, 120);
        cairo_arc(cr, w / 2.0, h * 0.42, 120, 0, 2 * M_PI);
        // The glow fades to nothing at 110, inside the disc of radius 120, so the edge of the disc
        // cannot be seen.
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h * 0.42, 20, w / 2.0, h * 0.42, 110);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.35, 0.6, 1.0, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.2, 0.5, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int s = 0; s < 4; ++s) {
            // Quarter turns starting from straight up place suits 0 to 3 at the top, right, bottom
            // and left, 84 pixels from the centre.
            double a = -M_PI / 2 + s * M_PI / 2;
            SuitPath(cr, s, w / 2.0 + std::cos(a) * 84, h * 0.42 + std::sin(a) * 84, 34);
            c.Set(Colour::Hex(s >= 2 ? 0xE8384F : 0xF4F4F4));
            cairo_fill(cr);
        }
        Title(c, "Z", h * 0.42 + 24, 68, 0xF2C230);
        Title(c, "Zevra Card Games", h * 0.78, 40, 0xF4F4F4);
        Title(c, "Tembra", h * 0.86, 18, 0x9FB8E0, false);
    } else if (d == "space") {
        c.VGradient(0, 0, w, h, Colour::Hex(0x02030A), Colour::Hex(0x0A0F2A));
        Noise n(seed);
        Image neb(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Noise below 0.45 gives v = 0 and with it an alpha of 0, so the nebula forms
                // separate patches. Noise of 0.65 gives v = 0.44 and an alpha of 70; alpha is
                // capped at 160.
                double v = std::max(0.0, n.Fbm(x / 180.0, y / 180.0, 5) - 0.45) * 2.2;
                neb.at(x, y) = {uint8_t(120 * v + 40), uint8_t(40 * v + 10), uint8_t(180 * v + 60), uint8_t(std::min(1.0, v) * 160)};
            }
        c.Paste(neb, 0, 0);
        Stars(c, rng, 500);
        // Painted after the stars so that the planet hides those behind it.
        cairo_arc(cr, w * 0.12, h * 0.86, 70, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.09, h * 0.82, 5, w * 0.12, h * 0.86, 70);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.7, 0.8, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.2, 0.45);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else if (d.rfind("season-", 0) == 0) {
        // The cabin's table: planks with the season at the window edge.
        std::string s = d.substr(7);
        Noise n(seed);
        PerPixel(c, [&](double x, double y) {
            int plank = int(y / 60);
            // Adding plank * 10 jumps to another part of the noise at each board, so the grain
            // breaks at the joints instead of running across them. The sine is brought into 0..1
            // to serve as a mix amount.
            double grain = std::sin(x / 7 + n.Fbm(x / 90, y / 12 + plank * 10, 4) * 10) * 0.5 + 0.5;
            Colour base = Colour::Hex(plank % 2 ? 0x7A4E2A : 0x86562E);
            Colour col = base.Mix(Colour::Hex(0x4E2E16), grain * 0.45);
            // The first two pixel rows of each 60 pixel board are darkened to form the gap between
            // boards.
            if (std::fmod(y, 60) < 2) col = col.Darker(0.55);
            return col;
        });
        auto leaf = [&](double x, double y, double sz, uint32_t col) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rng.Range(0, 2 * M_PI));
            cairo_move_to(cr, -sz, 0);
            cairo_curve_to(cr, -sz * 0.4, -sz * 0.6, sz * 0.4, -sz * 0.6, sz, 0);
            cairo_curve_to(cr, sz * 0.4, sz * 0.6, -sz * 0.4, sz * 0.6, -sz, 0);
            c.Set(Colour::Hex(col), 0.95);
            cairo_fill(cr);
            cairo_restore(cr);
        };
        // Decorations keep to a border 120 wide at the sides and 70 high at the top and bottom. On
        // a 640 by 480 table that leaves 400 by 340 clear in the middle.
        auto edge = [&](double x, double y) { return x < 120 || x > w - 120 || y < 70 || y > h - 70; };
        for (int i = 0; i < 160; ++i) {
            double x = rng.Range(0, w), y = rng.Range(0, h);
            // Rejected positions are not tried again, so fewer than 160 decorations appear,
            // roughly 90 on a 640 by 480 table.
            if (!edge(x, y)) continue;
            if (s == "fall") leaf(x, y, rng.Range(8, 16), std::vector<uint32_t>{0xC0642B, 0xD9A23A, 0x9E2A1A}[size_t(i % 3)]);
            else if (s == "spring") {
                // Five petals stand 72 degrees apart; the yellow centre comes afterwards so that
                // it covers where they meet.
                for (int k = 0; k < 5; ++k) {
                    double a = k * 2 * M_PI / 5;
                    cairo_arc(cr, x + std::cos(a) * 5, y + std::sin(a) * 5, 4, 0, 2 * M_PI);
                    c.Set(Colour::Hex(i % 2 ? 0xF7C6D9 : 0xFFFFFF));
                    cairo_fill(cr);
                }
                cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
                c.Set(Colour::Hex(0xF4D03F));
                cairo_fill(cr);
            } else if (s == "summer") leaf(x, y, rng.Range(9, 15), i % 2 ? 0x3E8E41 : 0x5DAA4A);
            else {
                // Any suffix other than fall, spring or summer gets these snow dots; the pale wash
                // after the loop is for "winter" alone.
                cairo_arc(cr, x, y, rng.Range(1.5, 4.5), 0, 2 * M_PI);
                c.Set({1, 1, 1}, 0.9);
                cairo_fill(cr);
            }
        }
        if (s == "winter") {
            c.FillRect(0, 0, w, h, Colour::Hex(0xDDE8F4), 0.12);
        }
        Vignette(c, 0.55);
    } else {
        Felt(c, 0x1F6B3A, seed);
    }
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::TrueColour));
}

}  // namespace

// One recipe serves all the backgrounds. A new design needs a branch in Table, not another
// registration here.
void RegisterTables(Registry& r) { r.Add(kTex, "table", Table); }

}  // namespace resgen
