// The cabin: three viewpoints in four seasons, its animated props and the
// highlights of the game objects.
#include <cmath>
#include <string>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

enum Season { kWinter, kSpring, kSummer, kFall };

int SeasonOf(const std::string& s) { return s == "spring" ? kSpring : s == "summer" ? kSummer : s == "fall" ? kFall : kWinter; }

struct Quad { double x[4], y[4]; };
// Game areas: index = area, with its game number.
const int kAreaGame[14] = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
const Quad kAreas[14] = {
    {{326, 368, 445, 420}, {384, 366, 374, 393}}, {{103, 193, 193, 103}, {398, 376, 405, 427}},
    {{399, 407, 465, 454}, {367, 342, 344, 373}}, {{408, 480, 480, 408}, {170, 170, 257, 257}},
    {{327, 352, 380, 356}, {403, 364, 403, 440}}, {{175, 234, 234, 175}, {190, 190, 260, 260}},
    {{204, 239, 238, 163}, {402, 419, 426, 427}}, {{456, 533, 534, 457}, {374, 384, 421, 411}},
    {{377, 454, 453, 411}, {411, 393, 423, 434}}, {{328, 406, 406, 328}, {223, 223, 261, 261}},
    {{240, 311, 311, 240}, {204, 204, 259, 259}}, {{239, 313, 308, 242}, {406, 406, 432, 432}},
    {{183, 225, 225, 183}, {332, 332, 358, 358}}, {{241, 305, 305, 241}, {268, 268, 357, 357}}};
const char* kShort[14] = {"Solitaire", "Cribbage", "Hearts", "Spades", "Old Maid", "Gin", "Euchre",
                          "Crazy 8s", "War", "Poker", "Bridge", "Pinochle", "Memory", "Go Fish"};

void QuadPath(cairo_t* cr, const Quad& q) {
    cairo_move_to(cr, q.x[0], q.y[0]);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, q.x[i], q.y[i]);
    cairo_close_path(cr);
}

void Logs(Canvas& c, double y0, double y1, Rng& rng) {
    cairo_t* cr = c.cr();
    for (double y = y0; y < y1; y += 26) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 26);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.26, 0.14);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.62, 0.40, 0.22);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.32, 0.19, 0.10);
        cairo_rectangle(cr, 0, y, c.w(), 26);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int k = 0; k < 5; ++k) {
            double x = rng.Range(0, c.w());
            cairo_arc(cr, x, y + 13, rng.Range(2, 5), 0, 2 * M_PI);
            c.Set(Colour::Hex(0x3A2210), 0.5);
            cairo_fill(cr);
        }
    }
}

// The view through a window: sky, hills and the season.
void Outside(Canvas& c, double x, double y, double w, double h, int season, Rng& rng) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    uint32_t sky[4] = {0xB8C8DA, 0x8EC8F0, 0x5AA8F0, 0xE8B878};
    uint32_t ground[4] = {0xF4F8FC, 0x6AB04A, 0x3E8E2E, 0xB8682A};
    c.VGradient(x, y, w, h, Colour::Hex(sky[season]), Colour::Hex(sky[season]).Lighter(0.4));
    cairo_move_to(cr, x, y + h * 0.6);
    for (double k = 0; k <= w; k += 10) cairo_line_to(cr, x + k, y + h * 0.6 - std::sin(k / 40) * 10 - 6);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    c.Set(Colour::Hex(ground[season]));
    cairo_fill(cr);
    // Trees.
    for (int i = 0; i < 5; ++i) {
        double tx = x + w * (0.1 + 0.2 * i) + rng.Range(-8, 8), ty = y + h * 0.62;
        cairo_move_to(cr, tx, ty - 44);
        cairo_line_to(cr, tx - 16, ty);
        cairo_line_to(cr, tx + 16, ty);
        cairo_close_path(cr);
        uint32_t tree[4] = {0x2E5A3A, 0x3E8A3A, 0x2E6E2A, 0xC8501A};
        c.Set(Colour::Hex(tree[season]));
        cairo_fill(cr);
        if (season == kWinter) {
            cairo_move_to(cr, tx, ty - 44);
            cairo_line_to(cr, tx - 7, ty - 26);
            cairo_line_to(cr, tx + 7, ty - 26);
            cairo_close_path(cr);
            c.Set({1, 1, 1}, 0.9);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void Window(Canvas& c, double x, double y, double w, double h, int season, Rng& rng) {
    Outside(c, x, y, w, h, season, rng);
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 6);
    c.Set(Colour::Hex(0xE8DCC0));
    cairo_rectangle(cr, x, y, w, h);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_stroke(cr);
}

void Table(Canvas& c, int season) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 60, 350);
    cairo_line_to(cr, 580, 350);
    cairo_line_to(cr, 640, 450);
    cairo_line_to(cr, 0, 450);
    cairo_close_path(cr);
    c.Set(Colour::Hex(0x8A5A30));
    cairo_fill(cr);
    c.FillRect(0, 450, 640, 30, Colour::Hex(0x5A3418));
    uint32_t cloth[4] = {0x7A1A22, 0xE8D8F0, 0xF4F0D8, 0xC8802A};
    cairo_move_to(cr, 230, 355);
    cairo_line_to(cr, 420, 355);
    cairo_line_to(cr, 450, 445);
    cairo_line_to(cr, 200, 445);
    cairo_close_path(cr);
    c.Set(Colour::Hex(cloth[season]), 0.55);
    cairo_fill(cr);
}

void CardLayoutIn(Canvas& c, const Quad& q, int seed, bool fan) {
    cairo_t* cr = c.cr();
    Rng rng{uint64_t(seed)};
    double cx = (q.x[0] + q.x[1] + q.x[2] + q.x[3]) / 4, cy = (q.y[0] + q.y[1] + q.y[2] + q.y[3]) / 4;
    int n = fan ? 5 : 4;
    for (int k = 0; k < n; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx + (k - n / 2.0) * (fan ? 14 : 22), cy + (fan ? std::abs(k - 2) * 2 : 0));
        cairo_rotate(cr, fan ? (k - 2) * 0.18 : rng.Range(-0.1, 0.1));
        c.RoundRect(-9, -13, 18, 26, 2);
        c.Set(Colour::Hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x333333));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        int suit = rng.Below(4);
        SuitPath(cr, suit, 0, 0, 9);
        c.Set(Colour::Hex(suit >= 2 ? 0xCC1A30 : 0x141414));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A game on the shelf: a box, a board or a stack, labelled.
void GameObject(Canvas& c, int area) {
    cairo_t* cr = c.cr();
    const Quad& q = kAreas[area];
    uint32_t cols[14] = {0xC0392B, 0x8E6A3A, 0xB03060, 0x1A1A3A, 0x8E44AD, 0x16A085, 0x2E86C1,
                         0xD35400, 0x7F8C8D, 0x1E8449, 0x2C3E50, 0xA93226, 0xF1C40F, 0x2980B9};
    QuadPath(cr, q);
    Colour col = Colour::Hex(cols[area]);
    cairo_pattern_t* p = cairo_pattern_create_linear(q.x[0], q.y[0], q.x[2], q.y[2]);
    cairo_pattern_add_color_stop_rgb(p, 0, col.Lighter(0.25).r, col.Lighter(0.25).g, col.Lighter(0.25).b);
    cairo_pattern_add_color_stop_rgb(p, 1, col.Darker(0.3).r, col.Darker(0.3).g, col.Darker(0.3).b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.Set(Colour::Hex(0x1A1008));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    double cx = (q.x[0] + q.x[1] + q.x[2] + q.x[3]) / 4, cy = (q.y[0] + q.y[1] + q.y[2] + q.y[3]) / 4;
    double w = std::max({q.x[0], q.x[1], q.x[2], q.x[3]}) - std::min({q.x[0], q.x[1], q.x[2], q.x[3]});
    const char* name = kShort[kAreaGame[area]];
    double size = 11;
    while (size > 6 && c.TextWidth(name, size, true, true) > w - 4) size -= 0.5;
    c.Text(name, cx, cy + size * 0.35, size, Colour::Hex(0xFFF4D8), 1, true, true);
}

Image Viewpoint(int season, char view, uint64_t seed) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    Rng rng(seed);
    Logs(c, 0, 480, rng);
    if (view == 'A') {
        Window(c, 420, 60, 170, 150, season, rng);
        // Fireplace (prop B's flames sit at 46, 272).
        c.FillRect(20, 180, 170, 200, Colour::Hex(0x7A7A80));
        for (int j = 0; j < 10; ++j)
            for (int i = 0; i < 6; ++i) {
                double x = 20 + i * 28 + (j % 2) * 14, y = 180 + j * 20;
                c.RoundRect(x + 1, y + 1, 26, 18, 3);
                c.Set(Colour::Hex(0x8E8E96).Darker(rng.Range(0, 0.25)));
                cairo_fill(cr);
            }
        c.FillRect(40, 262, 130, 110, Colour::Hex(0x1A1010));
        c.FillRect(10, 170, 190, 14, Colour::Hex(0x5A3418));
        Table(c, season);
        CardLayoutIn(c, kAreas[0], 3, false);
        CardLayoutIn(c, kAreas[1], 5, true);
        if (season == kWinter) {
            // Stockings on the mantel.
            for (int k = 0; k < 2; ++k) {
                c.RoundRect(50 + k * 70, 184, 20, 34, 8);
                c.Set(Colour::Hex(k ? 0x1E8449 : 0xC0392B));
                cairo_fill(cr);
            }
        }
    } else if (view == 'B') {
        // A wide window (into viewpoint C) and a second one where prop A plays.
        Window(c, 90, 160, 170, 230, season, rng);
        Window(c, 310, 138, 220, 170, season, rng);
        c.FillRect(0, 400, 640, 80, Colour::Hex(0x6A4020));
        c.FillRect(300, 310, 240, 14, Colour::Hex(0x5A3418));
        if (season == kSpring || season == kSummer)
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr, 340 + k * 60, 300, 10, M_PI, 2 * M_PI);
                c.Set(Colour::Hex(0xA0522D));
                cairo_fill(cr);
                for (int f = 0; f < 3; ++f) {
                    cairo_arc(cr, 334 + k * 60 + f * 6, 284, 4, 0, 2 * M_PI);
                    c.Set(Colour::Hex(season == kSpring ? 0xF06292 : 0xF4D03F));
                    cairo_fill(cr);
                }
            }
    } else {
        // The games shelf: two boards across the wall, the table below.
        c.FillRect(150, 150, 360, 10, Colour::Hex(0x4A2A12));
        c.FillRect(150, 262, 360, 10, Colour::Hex(0x4A2A12));
        c.FillRect(150, 150, 10, 220, Colour::Hex(0x4A2A12));
        c.FillRect(500, 150, 10, 220, Colour::Hex(0x4A2A12));
        Table(c, season);
        for (int a = 2; a < 14; ++a) GameObject(c, a);
    }
    return c.ToImage();
}

// Prop A lies behind the viewpoint picture, so the picture leaves its place open.
struct Hole { int x, y, w, h; };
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
    if (e.Int("holes", 1)) {
        Hole h = PropAHole(season, v[0]);
        for (int y = h.y; y < h.y + h.h; ++y)
            for (int x = h.x; x < h.x + h.w; ++x) img.at(x, y) = {};
    }
    o.AddSprite(e.number, OneCel(std::move(img), RunPolicy::TrueColour));
}

// Prop A: a lantern (or, in summer, a ceiling fan) in viewpoint A; weather in viewpoint B's window.
void CabinProp(const Entry& e, Output& o) {
    int season = SeasonOf(e.Str("season"));
    std::string kind = e.Str("kind");
    int frames = e.Cels()[0], w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    // The part of the viewpoint the prop stands in front of (it fills the picture's hole).
    Image behind;
    if (e.Has("view")) {
        std::string v = e.Str("view");
        Hole hole = PropAHole(season, v[0]);
        behind = Viewpoint(season, v[0], uint64_t(e.Int("like"))).Crop(hole.x, hole.y, w, h);
    }
    for (int f = 0; f < frames; ++f) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        if (!behind.px.empty()) c.Paste(behind, 0, 0);
        if (kind == "weather") {
            cairo_rectangle(cr, 3, 3, w - 6, h - 6);
            cairo_clip(cr);
        }
        Rng rng(uint64_t(e.number) * 100 + uint64_t(f));
        if (kind == "lantern") {
            c.FillRect(w / 2.0 - 1, 0, 2, h * 0.35, Colour::Hex(0x2A2A2A));
            c.RoundRect(w / 2.0 - 16, h * 0.35, 32, h * 0.5, 6);
            c.Set(Colour::Hex(0x3A3A3A));
            cairo_fill(cr);
            double flick = 0.8 + 0.2 * std::sin(f * 2.1) * (f % 3 ? 1 : -1);
            cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h * 0.62, 1, w / 2.0, h * 0.62, 24 * flick);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 1);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.1, 0);
            cairo_arc(cr, w / 2.0, h * 0.62, 24 * flick, 0, 2 * M_PI);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        } else if (kind == "fan") {
            c.FillRect(w / 2.0 - 2, 0, 4, 20, Colour::Hex(0x3A3A3A));
            for (int b = 0; b < 4; ++b) {
                double a = b * M_PI / 2 + f * (M_PI / 2) / frames;
                cairo_save(cr);
                cairo_translate(cr, w / 2.0, 26);
                cairo_scale(cr, 1, 0.3);
                cairo_rotate(cr, a);
                c.RoundRect(4, -5, w / 2.0 - 6, 10, 4);
                cairo_restore(cr);
                c.Set(Colour::Hex(0x8A5A30));
                cairo_fill(cr);
            }
            cairo_arc(cr, w / 2.0, 26, 6, 0, 2 * M_PI);
            c.Set(Colour::Hex(0x4A4A4A));
            cairo_fill(cr);
        } else if (kind == "weather") {
            for (int k = 0; k < 40; ++k) {
                double x0 = Rng(uint64_t(k) * 7 + uint64_t(e.number)).Range(0, w);
                double y = std::fmod(k * 37.0 + f * (season == kWinter ? 6 : 9), double(h));
                double x = x0 + std::sin((y + k) / 15) * 6;
                if (season == kWinter) {
                    cairo_arc(cr, x, y, 1.8, 0, 2 * M_PI);
                    c.Set({1, 1, 1}, 0.95);
                    cairo_fill(cr);
                } else if (season == kFall) {
                    if (k % 3) continue;
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, y / 10);
                    cairo_scale(cr, 1, 0.5);
                    cairo_arc(cr, 0, 0, 4, 0, 2 * M_PI);
                    cairo_restore(cr);
                    c.Set(Colour::Hex(k % 2 ? 0xD35400 : 0xC0392B));
                    cairo_fill(cr);
                } else {
                    if (k % 5) continue;
                    // Butterflies or birds.
                    double wing = std::abs(std::sin(f * 1.3 + k)) * 4 + 1;
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x - 5, y - wing);
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x + 5, y - wing);
                    c.Set(Colour::Hex(season == kSpring ? 0xF06292 : 0x2A2A2A));
                    cairo_set_line_width(cr, 1.5);
                    cairo_stroke(cr);
                }
            }
        } else if (kind == "fire") {
            c.FillRect(0, h - 14, w, 14, Colour::Hex(0x3A2010));
            for (int k = 0; k < 3; ++k) c.RoundRect(10 + k * 34, h - 22, 40, 10, 4);
            c.Set(Colour::Hex(0x5A3418));
            cairo_fill(cr);
            for (int t = 0; t < 7; ++t) {
                double x = 14 + t * (w - 28) / 6.0, hh = h * (0.45 + 0.3 * std::abs(std::sin(f * 1.7 + t * 2.3)));
                cairo_move_to(cr, x - 10, h - 18);
                cairo_curve_to(cr, x - 10, h - 18 - hh * 0.5, x - 2, h - 18 - hh * 0.7, x + std::sin(f + t) * 3, h - 18 - hh);
                cairo_curve_to(cr, x + 2, h - 18 - hh * 0.7, x + 10, h - 18 - hh * 0.5, x + 10, h - 18);
                cairo_close_path(cr);
                cairo_pattern_t* g = cairo_pattern_create_linear(0, h - 18 - hh, 0, h - 18);
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.3, 0.9);
                cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.25, 0.05, 0.95);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// Highlights: cel g lights the area of game g, placed by its offset.
void CabinHighlight(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    std::vector<Cel> cels(14);
    for (int a = 0; a < 14; ++a) {
        const Quad& q = kAreas[a];
        double x0 = std::min({q.x[0], q.x[1], q.x[2], q.x[3]}) - 4, y0 = std::min({q.y[0], q.y[1], q.y[2], q.y[3]}) - 4;
        double x1 = std::max({q.x[0], q.x[1], q.x[2], q.x[3]}) + 4, y1 = std::max({q.y[0], q.y[1], q.y[2], q.y[3]}) + 4;
        int w = int(x1 - x0) + 1, h = int(y1 - y0) + 1;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        cairo_translate(cr, -x0, -y0);
        QuadPath(cr, q);
        c.Set(Colour::Hex(0xFFF0A0), 0.28);
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0xFFD83A));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cels[size_t(kAreaGame[a])] = {c.ToImage(), int(x0), int(y0)};
    }
    s.loops[0] = std::move(cels);
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

void RegisterCabin(Registry& r) {
    r.Add(kTex, "cabinview", CabinView);
    r.Add(kTex, "cabinprop", CabinProp);
    r.Add(kTex, "cabinhighlight", CabinHighlight);
}

}  // namespace resgen
