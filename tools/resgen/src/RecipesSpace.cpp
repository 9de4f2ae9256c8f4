// The space station room: scenes, planet buttons and previews, titles,
// astronaut, door and the station's ambient lights.
#include <cmath>
#include <string>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

const char* kNames[14] = {"Solitaire", "Cribbage", "Hearts", "Spades", "Old Maid", "Gin Rummy", "Euchre",
                          "Crazy Eights", "War", "Poker", "Bridge", "Pinochle", "Memory Match", "Go Fish"};
// The title cel of each game.
const int kTitleCel[14] = {2, 4, 6, 0, 1, 9, 5, 11, 7, 10, 3, 13, 8, 12};

void StarField(Canvas& c, uint64_t seed, int n) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    for (int i = 0; i < n; ++i) {
        double r = std::pow(rng.Unit(), 3) * 1.5 + 0.3, y = rng.Range(0, c.h()), x = rng.Range(0, c.w());
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        c.Set({1, 1, 1}, rng.Range(0.3, 1));
        cairo_fill(cr);
    }
}

Image Planet(int size, uint32_t a, uint32_t b, double turn, bool ring, unsigned seed) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    double r = size * (ring ? 0.3 : 0.44), cx = size / 2.0, cy = size / 2.0;
    Noise n(seed);
    Image img(size, size);
    Colour ca = Colour::Hex(a), cb = Colour::Hex(b);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r, d2 = dx * dx + dy * dy;
            if (d2 >= 1) continue;
            double z = std::sqrt(1 - d2), lon = std::atan2(dx, z) + turn;
            double v = n.Fbm(std::cos(lon) * 1.5 + 4, dy * 2.5 + std::sin(lon) * 1.5, 4);
            v = 0.5 + 0.5 * std::sin(dy * 7 + v * 6);
            Colour k = ca.Mix(cb, v);
            double light = 0.25 + 0.75 * std::max(0.0, (-dx * 0.5 - dy * 0.5 + z * 0.7));
            img.at(x, y) = {uint8_t(k.r * 255 * light), uint8_t(k.g * 255 * light), uint8_t(k.b * 255 * light), 255};
        }
    if (ring) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, r * 1.6, M_PI, 2 * M_PI);
        cairo_restore(cr);
        c.Set(Colour::Hex(0xE8D8B0), 0.8);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    c.Paste(img, 0, 0);
    if (ring) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, r * 1.6, 0, M_PI);
        cairo_restore(cr);
        c.Set(Colour::Hex(0xE8D8B0), 0.9);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    return c.ToImage();
}

const uint32_t kPlanetA[16] = {0xC0392B, 0x2E86C1, 0x27AE60, 0x8E44AD, 0xD35400, 0x16A085, 0xF1C40F, 0x7F8C8D,
                               0xE74C3C, 0x3498DB, 0x1ABC9C, 0x9B59B6, 0xE67E22, 0x95A5A6, 0x2980B9, 0xC0392B};
const uint32_t kPlanetB[16] = {0xF5B7B1, 0xD6EAF8, 0xA9DFBF, 0xD7BDE2, 0xFAD7A0, 0xA3E4D7, 0xFCF3CF, 0x2C3E50,
                               0x641E16, 0x1B4F72, 0x0B5345, 0x4A235A, 0x784212, 0x17202A, 0xAED6F1, 0xF9E79F};

void PlanetSprite(const Entry& e, Output& o) {
    int idx = e.Int("planet"), frames = e.Cels()[0];
    Sprite s;
    s.loops.emplace_back();
    for (int f = 0; f < frames; ++f)
        s.loops[0].push_back({Planet(e.W(), kPlanetA[idx % 16], kPlanetB[idx % 16], f * 2 * M_PI / frames, idx % 3 == 1,
                                     unsigned(e.number)),
                              e.Int("x"), e.Int("y")});
    o.AddSprite(e.number, std::move(s));
}

// Game buttons: small planets, four state cels.
void PlanetButton(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    int idx = e.Int("planet");
    for (int st = 0; st < 4; ++st) {
        Canvas c(e.W(), e.H());
        cairo_t* cr = c.cr();
        if (st == 3 || st == 1) {
            cairo_arc(cr, e.W() / 2.0, e.H() / 2.0, e.W() / 2.0 - 0.5, 0, 2 * M_PI);
            c.Set(Colour::Hex(st == 3 ? 0x9FE6FF : 0xFFD83A), 0.9);
            cairo_fill(cr);
        }
        Image p = Planet(e.W() - 4, kPlanetA[idx], kPlanetB[idx], 0.6, false, unsigned(e.number));
        c.Paste(p, 2, 2, st == 2 ? 0.4 : 1.0);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

void Scene(const Entry& e, Output& o) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    std::string which = e.Str("scene");
    c.VGradient(0, 0, 640, 480, Colour::Hex(0x03040E), Colour::Hex(0x0A0E26));
    StarField(c, uint64_t(e.number), 400);
    // Station hull: a deck across the bottom and ribs at the sides.
    cairo_move_to(cr, 0, 330);
    cairo_curve_to(cr, 200, 300, 440, 300, 640, 330);
    cairo_line_to(cr, 640, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 300, 0, 480);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.36, 0.40, 0.48);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.14, 0.18);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int k = 0; k < 12; ++k) {
        c.FillRect(20 + k * 52, 340 + std::abs(k - 5.5) * 3, 30, 3, Colour::Hex(0x5A6A80));
    }
    if (which == "main") {
        // The viewer in the middle and the station's name.
        c.RoundRect(190, 100, 260, 220, 18);
        c.Set(Colour::Hex(0x1A2A44), 0.6);
        cairo_fill(cr);
        c.Text("Zevra Station", 320, 470, 13, Colour::Hex(0x9FB8E0), 1, true, false);
    } else if (which == "door") {
        c.RoundRect(114, 0, 200, 300, 10);
        c.Set(Colour::Hex(0x4A5468));
        cairo_fill(cr);
        c.RoundRect(124, 2, 180, 290, 6);
        c.Set(Colour::Hex(0x10141C));
        cairo_fill(cr);
        c.Text("To the start room", 214, 316, 14, Colour::Hex(0xFFD83A), 1, true, false);
    } else {
        cairo_arc(cr, 470, 180, 120, 0, 2 * M_PI);
        cairo_pattern_t* g = cairo_pattern_create_radial(430, 140, 10, 470, 180, 120);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.5, 0.75, 1.0);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.15, 0.4);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        c.Text("The observation deck", 320, 440, 14, Colour::Hex(0x9FB8E0), 1, true, false);
    }
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::TrueColour));
}

void Titles(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    std::vector<Cel> cels(14);
    for (int g = 0; g < 14; ++g) {
        Canvas c(e.W(), e.H());
        c.RoundRect(0, 0, e.W(), e.H(), 8);
        c.Set(Colour::Hex(0x0A1430), 0.85);
        cairo_fill(c.cr());
        c.Text(kNames[g], e.W() / 2.0 + 1, e.H() * 0.7 + 1, 20, {0, 0, 0}, 1, true, false, false, 0.6);
        c.Text(kNames[g], e.W() / 2.0, e.H() * 0.7, 20, Colour::Hex(0x9FE6FF), 1, true, false);
        cels[size_t(kTitleCel[g])] = {c.ToImage(), e.Int("x"), e.Int("y")};
    }
    s.loops[0] = std::move(cels);
    o.AddSprite(e.number, std::move(s));
}

void ViewerFrame(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 3);
    c.Set(Colour::Hex(0x6AD0FF), 0.9);
    double L = 24;
    for (int k = 0; k < 4; ++k) {
        double x = k % 2 ? w - 2 : 2, y = k / 2 ? h - 2 : 2, sx = k % 2 ? -1 : 1, sy = k / 2 ? -1 : 1;
        cairo_move_to(cr, x, y + sy * L);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + sx * L, y);
    }
    cairo_stroke(cr);
    for (int y = 4; y < h - 4; y += 4) c.FillRect(4, y, w - 8, 1, Colour::Hex(0x6AD0FF), 0.06);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

void Backdrop(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int f = 0; f < e.Cels()[0]; ++f) {
        Canvas c(e.W(), e.H());
        cairo_t* cr = c.cr();
        c.RoundRect(0, 0, e.W(), e.H(), 12);
        c.Set(Colour::Hex(0x2A3444));
        cairo_fill(cr);
        c.RoundRect(6, 6, e.W() - 12, e.H() - 12, 8);
        c.Set(Colour::Hex(0x02040C));
        cairo_fill(cr);
        cairo_save(cr);
        c.RoundRect(6, 6, e.W() - 12, e.H() - 12, 8);
        cairo_clip(cr);
        StarField(c, uint64_t(e.number) + uint64_t(f), 80);
        Image p = Planet(60, kPlanetA[f], kPlanetB[f], f, f % 2 == 0, unsigned(f + 3));
        c.Paste(p, 40 + f * 50, 20 + (f % 3) * 10);
        cairo_restore(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

void Astronaut(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int f = 0; f < e.Cels()[0]; ++f) {
        Canvas c(e.W(), e.H());
        cairo_t* cr = c.cr();
        cairo_translate(cr, e.W() / 2.0, e.H() / 2.0);
        cairo_rotate(cr, (f - 2) * 0.15);
        double arm = (f - 2) * 0.3;
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.Set(Colour::Hex(0xE8E8E8));
        cairo_move_to(cr, -6, 0);
        cairo_line_to(cr, -14, -6 + arm * 10);
        cairo_move_to(cr, 6, 0);
        cairo_line_to(cr, 14, -6 - arm * 10);
        cairo_move_to(cr, -4, 12);
        cairo_line_to(cr, -8, 22);
        cairo_move_to(cr, 4, 12);
        cairo_line_to(cr, 8, 22);
        cairo_stroke(cr);
        c.RoundRect(-8, -4, 16, 18, 5);
        c.Set(Colour::Hex(0xF4F4F4));
        cairo_fill(cr);
        cairo_arc(cr, 0, -10, 8, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xF4F4F4));
        cairo_fill(cr);
        cairo_arc(cr, 0, -10, 5.5, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x2A4A8A));
        cairo_fill(cr);
        cairo_arc(cr, -2, -12, 1.5, 0, 2 * M_PI);
        c.Set({1, 1, 1}, 0.8);
        cairo_fill(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// The station's pillars at the sides, in front of everything but leaving the buttons clear.
void Foreground(const Entry& e, Output& o) {
    Canvas c(e.W(), e.H());
    cairo_t* cr = c.cr();
    for (int side = 0; side < 2; ++side) {
        double x = side ? 560 : 0;
        cairo_move_to(cr, x + (side ? 80 : 0), 0);
        cairo_line_to(cr, x + (side ? 20 : 60), 0);
        cairo_curve_to(cr, x + (side ? 0 : 80), 160, x + (side ? 0 : 80), 300, x + (side ? 30 : 50), 480);
        cairo_line_to(cr, x + (side ? 80 : 0), 480);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 80, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, side ? 0.35 : 0.18, 0.38, 0.46);
        cairo_pattern_add_color_stop_rgb(p, 1, side ? 0.18 : 0.35, 0.22, 0.28);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    c.FillRect(0, 0, 640, 8, Colour::Hex(0x3A4454));
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// Ambient props: blinking lights and small machines, placed by their offsets.
void Ambient(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    int frames = e.Cels()[0];
    std::string kind = e.Str("kind");
    uint32_t col = e.Hex("colour", 0xFF4040);
    for (int f = 0; f < frames; ++f) {
        Canvas c(e.W(), e.H());
        cairo_t* cr = c.cr();
        double t = double(f) / frames;
        if (kind == "light") {
            double a = 0.25 + 0.75 * (0.5 + 0.5 * std::cos(t * 2 * M_PI));
            cairo_arc(cr, e.W() / 2.0, e.H() / 2.0, e.W() / 2.0 - 1, 0, 2 * M_PI);
            c.Set(Colour::Hex(col), a);
            cairo_fill(cr);
        } else if (kind == "radar") {
            cairo_arc(cr, e.W() / 2.0, e.H() / 2.0, e.W() / 2.0 - 1, 0, 2 * M_PI);
            c.Set(Colour::Hex(0x0A2A1A));
            cairo_fill(cr);
            cairo_move_to(cr, e.W() / 2.0, e.H() / 2.0);
            cairo_arc(cr, e.W() / 2.0, e.H() / 2.0, e.W() / 2.0 - 2, t * 2 * M_PI, t * 2 * M_PI + 0.6);
            cairo_close_path(cr);
            c.Set(Colour::Hex(0x3AFF8A), 0.7);
            cairo_fill(cr);
        } else {  // a comet passing: frames move it across
            double x = t * e.W(), y = e.H() * (0.8 - 0.6 * t);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 30, y + 18);
            c.Set({1, 1, 1}, 0.5);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
            c.Set({1, 1, 1});
            cairo_fill(cr);
        }
        s.loops[0].push_back({c.ToImage(), e.Int("x"), e.Int("y")});
    }
    o.AddSprite(e.number, std::move(s));
}

void Door(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    int frames = e.Cels()[0];
    for (int f = 0; f < frames; ++f) {
        Canvas c(e.W(), e.H());
        double open = double(f) / (frames - 1);
        double half = e.W() / 2.0 * (1 - open);
        c.FillRect(0, 0, half, e.H(), Colour::Hex(0x8A94A8));
        c.FillRect(e.W() - half, 0, half, e.H(), Colour::Hex(0x8A94A8));
        c.FillRect(half - 3, 0, 3, e.H(), Colour::Hex(0xFFD83A));
        c.FillRect(e.W() - half, 0, 3, e.H(), Colour::Hex(0xFFD83A));
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

void RegisterSpace(Registry& r) {
    r.Add(kTex, "spacescene", Scene);
    r.Add(kTex, "planet", PlanetSprite);
    r.Add(kTex, "planetbutton", PlanetButton);
    r.Add(kTex, "spacetitles", Titles);
    r.Add(kTex, "viewerframe", ViewerFrame);
    r.Add(kTex, "backdrop", Backdrop);
    r.Add(kTex, "astronaut", Astronaut);
    r.Add(kTex, "spaceforeground", Foreground);
    r.Add(kTex, "ambient", Ambient);
    r.Add(kTex, "spacedoor", Door);
}

}  // namespace resgen
