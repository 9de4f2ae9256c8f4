// The Go Fish table's pictures: the meadow with its pond (the water, its
// ripples and the splash in front), the fishing rods of the four seats, the
// hands that grab an asked seat's cards, the Go Fish button, the sparkle of
// a book, the fish cards and their back, and the
// standings' slots and marks.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

constexpr double kPondX = 328, kPondY = 210, kPondRX = 132, kPondRY = 60;

double Ease(double t) { return t < 0 ? 0 : t > 1 ? 1 : t * t * (3 - 2 * t); }

// ---- the meadow and the pond ------------------------------------------------------------

Image Meadow(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    LinearSource(cr, 0, 0, 0, h, Colour::Hex(0x5E9A48), Colour::Hex(0x3F7A34));
    cairo_paint(cr);
    Noise n(2454);
    Image img = c.ToImage();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = n.Fbm(x / 38.0, y / 38.0, 4) - 0.5, blade = n.At(x / 1.7, y / 5.5) - 0.5;
            Rgba& p = img.at(x, y);
            double k = 1 + v * 0.28 + blade * 0.12;
            p.r = uint8_t(std::clamp(p.r * k, 0.0, 255.0));
            p.g = uint8_t(std::clamp(p.g * k, 0.0, 255.0));
            p.b = uint8_t(std::clamp(p.b * k, 0.0, 255.0));
        }
    Canvas d(w, h);
    d.Paste(img, 0, 0);
    cairo_t* dr = d.cr();
    // Clover and daisies scattered over the grass, a shade darker under the
    // table's centre.
    Rng rng(2454);
    for (int i = 0; i < 140; ++i) {
        double x = rng.Range(0, w), y = rng.Range(0, h);
        if (std::hypot((x - kPondX) / 190, (y - kPondY) / 110) < 1) continue;
        bool daisy = rng.Below(3) == 0;
        double r = rng.Range(1.6, 3.0);
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * M_PI / 5 + rng.Range(0, 0.4);
            cairo_arc(dr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75, 0, 2 * M_PI);
            d.Set(daisy ? Colour::Hex(0xF8F6EE) : Colour::Hex(0x2F6A2A), daisy ? 0.9 : 0.6);
            cairo_fill(dr);
        }
        if (daisy) {
            cairo_arc(dr, x, y, r * 0.6, 0, 2 * M_PI);
            d.Set(Colour::Hex(0xF2C830));
            cairo_fill(dr);
        }
    }
    // A soft vignette.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.35, w / 2.0, h / 2.0, h * 0.85);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0.05, 0, 0.35);
    cairo_set_source(dr, v);
    cairo_paint(dr);
    cairo_pattern_destroy(v);
    return d.ToImage();
}

// The pond's water with its muddy bank and lily pads, in a box at (ox, oy).
Image PondWater(int w, int h, int ox, int oy) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    double cx = kPondX - ox, cy = kPondY - oy;
    Oval(cr, cx, cy + 2, kPondRX + 7, kPondRY + 6);
    c.Set(Colour::Hex(0x6A5230));
    cairo_fill(cr);
    Oval(cr, cx, cy, kPondRX, kPondRY);
    RadialSource(cr, cx - 30, cy - 18, 8, cx, cy, kPondRX, Colour::Hex(0x5AA6C8), Colour::Hex(0x1E5A7A));
    cairo_fill(cr);
    // Light on the water.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx - 40 + 35 * i, cy - 25 + 10 * i);
        cairo_scale(cr, 22 - 4 * i, 3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        c.Set(Colour::Hex(0xE8F6FF), 0.35);
        cairo_fill(cr);
    }
    // Lily pads.
    const double pads[4][3] = {{-95, 18, 11}, {-78, 30, 8}, {92, -20, 10}, {104, 14, 7}};
    for (const auto& p : pads) {
        cairo_move_to(cr, cx + p[0], cy + p[1]);
        cairo_arc(cr, cx + p[0], cy + p[1], p[2], 0.35, 2 * M_PI - 0.1);
        cairo_close_path(cr);
        c.Set(Colour::Hex(0x3E8A3A));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx - 95, cy + 16, 3.5, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xF4A8C8));
    cairo_fill(cr);
    return c.ToImage();
}

// Rings spreading from the middle of the pond: step 0 calm, 11 the widest.
Image PondRipples(int w, int h, int ox, int oy, int step) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    double cx = kPondX - ox, cy = kPondY - oy;
    cairo_save(cr);
    Oval(cr, cx, cy, kPondRX - 2, kPondRY - 2);
    cairo_clip(cr);
    if (step == 0) {
        for (int i = 0; i < 5; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx - 70 + 33 * i, cy + 22 - 9 * (i % 3));
            cairo_scale(cr, 9, 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            c.Set(Colour::Hex(0xCFEFFF), 0.3);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    for (int ring = 0; ring < 3; ++ring) {
        double r = step * 9.0 - ring * 16;
        if (r <= 2) continue;
        double fade = std::max(0.0, 1 - r / 110);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 8);
        cairo_scale(cr, 1, 0.42);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        c.Set(Colour::Hex(0xE6F8FF), 0.75 * fade);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    return c.ToImage();
}

// In front of everything: the reeds of the near bank, and from step 1 the
// splash of the line and the card coming out of the water.
Image PondFront(int w, int h, int ox, int oy, int step) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    double cx = kPondX - ox, cy = kPondY - oy;
    Rng rng(77);
    for (int i = 0; i < 9; ++i) {
        double x = cx + (i < 5 ? -128 + i * 7 : 96 + (i - 5) * 8), base = cy + kPondRY * 0.6 + rng.Range(-4, 6);
        double len = rng.Range(26, 44), lean = rng.Range(-5, 5);
        cairo_move_to(cr, x, base);
        cairo_curve_to(cr, x + lean * 0.3, base - len * 0.5, x + lean, base - len * 0.8, x + lean, base - len);
        c.Set(Colour::Hex(0x4E7A2C));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        if (i % 3 == 1) {
            cairo_save(cr);
            cairo_translate(cr, x + lean, base - len + 6);
            cairo_scale(cr, 2.6, 7);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            c.Set(Colour::Hex(0x6A4424));
            cairo_fill(cr);
        }
    }
    if (step > 0) {
        // Drops thrown up and falling back.
        double t = step / 11.0;
        Rng drops(step * 13 + 5);
        for (int i = 0; i < 14; ++i) {
            double a = M_PI * (0.15 + 0.7 * drops.Unit()), v = drops.Range(18, 42);
            double x = cx + std::cos(a) * v * t * 1.4, y = cy + 6 - std::sin(a) * v * 2.2 * t + 60 * t * t;
            cairo_arc(cr, x, y, 2.2 * (1 - t * 0.5), 0, 2 * M_PI);
            c.Set(Colour::Hex(0xDFF6FF), 0.85 * (1 - t * 0.6));
            cairo_fill(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 8);
        cairo_scale(cr, 1, 0.4);
        cairo_arc(cr, 0, 0, 10 + step * 2.5, M_PI, 2 * M_PI);
        cairo_restore(cr);
        c.Set(Colour::Hex(0xFFFFFF), 0.6 * (1 - t * 0.7));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    return c.ToImage();
}

void FishPond(const Entry& e, Output& o) {
    Sprite s;
    s.policy = RunPolicy::TrueColour;
    s.loops.emplace_back();
    s.loops[0].push_back({Meadow(640, 480), 0, 0});
    const int ox = 188, oy = 140, w = 282, h = 136;
    s.loops[0].push_back({PondWater(w, h, ox, oy), ox, oy});
    for (int step = 0; step < 12; ++step) s.loops[0].push_back({PondRipples(w, h, ox, oy, step), ox, oy});
    for (int step = 0; step < 12; ++step) s.loops[0].push_back({PondFront(w, h, ox, oy, step), ox, oy});
    o.AddSprite(e.number, std::move(s));
}

// ---- arms, rods and cards in the air -------------------------------------------------------

// A sleeve from the screen's edge to a hand at (hx, hy), open or holding.
void Arm(Canvas& c, Pt from, Pt hand, bool closed, uint32_t sleeve) {
    cairo_t* cr = c.cr();
    double dx = hand.x - from.x, dy = hand.y - from.y, len = std::hypot(dx, dy);
    if (len < 1) return;
    double ux = dx / len, uy = dy / len;
    Pt wrist{hand.x - ux * 12, hand.y - uy * 12};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, wrist.x, wrist.y);
    c.Set(Colour::Hex(sleeve).Darker(0.35));
    cairo_set_line_width(cr, 17);
    cairo_stroke_preserve(cr);
    c.Set(Colour::Hex(sleeve));
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    // The cuff and the hand.
    cairo_arc(cr, wrist.x, wrist.y, 8, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xF4F0E6));
    cairo_fill(cr);
    Colour skin = Colour::Hex(0xE8B48C);
    cairo_arc(cr, hand.x, hand.y, closed ? 9 : 10, 0, 2 * M_PI);
    c.Set(skin);
    cairo_fill_preserve(cr);
    c.Set(skin.Darker(0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (!closed) {
        double px = -uy, py = ux;
        for (int f = -2; f <= 2; ++f) {
            double spread = f * 0.32;
            double fx = ux * std::cos(spread) - uy * std::sin(spread), fy = uy * std::cos(spread) + ux * std::sin(spread);
            Pt base{hand.x + px * f * 2.5 + fx * 6, hand.y + py * f * 2.5 + fy * 6};
            cairo_move_to(cr, base.x, base.y);
            cairo_line_to(cr, base.x + fx * (f == -2 || f == 2 ? 7 : 10), base.y + fy * (f == -2 || f == 2 ? 7 : 10));
            c.Set(skin.Darker(0.4));
            cairo_set_line_width(cr, 5.2);
            cairo_stroke_preserve(cr);
            c.Set(skin);
            cairo_set_line_width(cr, 3.6);
            cairo_stroke(cr);
        }
    }
}

// A card face down, its centre at p, turned by angle.
void AirCard(Canvas& c, Pt p, double angle) {
    double ca = std::cos(angle), sa = std::sin(angle);
    auto at = [&](double x, double y) { return Pt{p.x + x * ca - y * sa, p.y + x * sa + y * ca}; };
    MiniCard(c, at(-28, -40), at(28, -40), at(-28, 40), kSpades, 1, false, 0x2A6E9A);
}

// Where the seats hold cards out (their card's centre) and where an arm
// comes in from, by position (0 bottom, 1 left, 2 top, 3 right).
const Pt kHeldOut[4] = {{320, 320}, {123, 199}, {324, 65}, {518, 200}};
const Pt kArmBase[4] = {{330, 500}, {-20, 215}, {330, -20}, {660, 215}};
const uint32_t kSleeves[4] = {0x3A6EA5, 0x9A4A7A, 0x4E8A4A, 0xB0703A};

struct Rect {
    int x, y, w, h;
};

Rect BoxAround(std::initializer_list<Pt> pts, int margin) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (Pt p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    int l = std::max(0, int(x0) - margin), t = std::max(0, int(y0) - margin);
    int r = std::min(640, int(x1) + margin), b = std::min(480, int(y1) + margin);
    return {l, t, r - l, b - t};
}

// An asker's hand takes a card from the asked seat: it reaches it by the
// grab cel, carries it to the asker by the drop cel and goes back.
void FishGrab(const Entry& e, Output& o) {
    int asked = e.Int("asked"), asker = e.Int("asker");
    int cels = e.Cels().empty() ? 22 : e.Cels()[0];
    int grab = e.Int("grab", 10), drop = e.Int("drop", 16);
    Pt q = kHeldOut[asked & 3], r = kHeldOut[asker & 3], s = kArmBase[asker & 3];
    Rect box = BoxAround({q, r}, 60);
    Sprite sp;
    sp.policy = RunPolicy::TrueColour;
    sp.loops.emplace_back();
    for (int k = 0; k < cels; ++k) {
        Canvas c(box.w, box.h);
        cairo_translate(c.cr(), -box.x, -box.y);
        Pt hand, card = q;
        bool holding = false;
        if (k < grab) {
            hand = Lerp(s, q, Ease(double(k + 1) / grab));
        } else if (k < drop) {
            hand = Lerp(q, r, Ease(double(k - grab) / std::max(1, drop - grab - 1)));
            card = hand;
            holding = true;
        } else {
            hand = Lerp(r, s, Ease(double(k - drop + 1) / std::max(1, cels - drop)));
            card = r;
        }
        double tilt = holding ? 0.25 * std::sin(k * 0.9) : 0;
        AirCard(c, card, tilt);
        Arm(c, s, hand, holding, kSleeves[asker & 3]);
        sp.loops[0].push_back({c.ToImage(), box.x, box.y});
    }
    o.AddSprite(e.number, std::move(sp));
}

// A rod held at the fisher's side: the line cast into the pond, the float
// resting, a bite, and a card reeled in to where the fisher holds it.
void FishRod(const Entry& e, Output& o) {
    int fisher = e.Int("fisher");
    int cels = e.Cels().empty() ? 18 : e.Cels()[0];
    // The grip stands beside the seat's cards, clear of its face and name
    // plate (the side seats hold the rod above their faces), with the arm
    // coming in from the nearest edge, so the rod leans over the pond.
    const Pt kGrip[4] = {{395, 419}, {40, 118}, {397, 18}, {600, 118}};
    const Pt kRodArm[4] = {{330, 500}, {-20, 100}, {330, -20}, {660, 100}};
    Pt grip = kGrip[fisher & 3], arm = kRodArm[fisher & 3];
    Pt held = kHeldOut[fisher & 3];
    Pt pond{kPondX, kPondY + 4};
    Rect box = BoxAround({grip, pond, held}, 140);
    Sprite sp;
    sp.policy = RunPolicy::TrueColour;
    sp.loops.emplace_back();
    const int cast = 5, wait = 11;
    for (int k = 0; k < cels; ++k) {
        Canvas c(box.w, box.h);
        cairo_t* cr = c.cr();
        cairo_translate(cr, -box.x, -box.y);
        // The rod swings from upright toward the pond.
        // Drawn back, then thrown forward over the pond.
        const double kSwing[6] = {-0.35, -0.2, 0.35, 0.75, 0.9, 0.85};
        double swing = kSwing[std::min(k, 5)];
        double toward = std::atan2(pond.y - grip.y, pond.x - grip.x);
        double upright = fisher == 2 ? M_PI / 2 : -M_PI / 2;
        if (fisher == 1) upright = -M_PI / 3;
        if (fisher == 3) upright = -2 * M_PI / 3;
        // The short way round from upright to the pond.
        double turn = std::remainder(toward - upright, 2 * M_PI);
        double a = upright + turn * swing;
        // Reeling in lifts the tip (towards the top of the screen).
        double lift = std::cos(toward) >= 0 ? -1 : 1;
        if (k >= wait) a += 0.12 * std::sin((k - wait) * 1.3) + lift * 0.25 * double(k - wait) / std::max(1, cels - wait);
        // The side seats' rods are shorter, so their tips stay clear of the top seat.
        double length = fisher == 1 || fisher == 3 ? 110 : 130;
        Pt tip{grip.x + std::cos(a) * length, grip.y + std::sin(a) * length};
        // The line's end: flying out, resting at the float, then reeled in.
        double t = k >= wait ? Ease(double(k - wait + 1) / std::max(1, cels - wait)) : 0;
        Pt end;
        bool card = false;
        if (k < cast) {
            end = Lerp(tip, pond, Ease(double(k + 1) / cast));
        } else if (k < wait) {
            end = {pond.x, pond.y + ((k - cast) % 2 ? 2.0 : -1.0) + (k == wait - 1 ? 6 : 0)};
        } else {
            // The card hangs 40 below the line's end and comes to rest just
            // above where the seat holds it out, clear of the seat's plate.
            end = Lerp(pond, {held.x, held.y - 44}, t);
            end.y -= std::sin(t * M_PI) * 40;
            card = true;
        }
        cairo_move_to(cr, tip.x, tip.y);
        Pt mid = Lerp(tip, end, 0.5);
        cairo_curve_to(cr, mid.x, mid.y + 18, mid.x, mid.y + 18, end.x, end.y);
        c.Set(Colour::Hex(0x1C2430), 0.85);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        if (card) {
            // It swings on the line and hangs still as it arrives.
            AirCard(c, {end.x, end.y + 40}, 0.15 * std::sin(k * 1.7) * (1 - t));
        } else if (k >= cast) {
            cairo_arc(cr, end.x, end.y, 4.5, 0, 2 * M_PI);
            c.Set(Colour::Hex(0xE02828));
            cairo_fill(cr);
            cairo_arc(cr, end.x, end.y, 4.5, M_PI, 2 * M_PI);
            c.Set(Colour::Hex(0xFFFFFF));
            cairo_fill(cr);
        }
        // The rod, its reel and the hand on the grip.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, grip.x - std::cos(a) * 18, grip.y - std::sin(a) * 18);
        cairo_line_to(cr, tip.x, tip.y);
        c.Set(Colour::Hex(0x6A3E1E));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_arc(cr, grip.x + std::cos(a) * 8, grip.y + std::sin(a) * 8, 6, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x9AA4AE));
        cairo_fill(cr);
        Arm(c, arm, grip, true, kSleeves[fisher & 3]);
        sp.loops[0].push_back({c.ToImage(), box.x, box.y});
    }
    o.AddSprite(e.number, std::move(sp));
}

// ---- the button and the sparkle ------------------------------------------------

// A small fish: body centred on (x, y), length len, facing right; colour
// and a darker fin.
void Fish(cairo_t* cr, double x, double y, double len, const Colour& body, double height = 0.5, int stripes = 0) {
    double h = len * height;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The tail.
    cairo_move_to(cr, -len * 0.38, 0);
    cairo_line_to(cr, -len * 0.56, -h * 0.5);
    cairo_line_to(cr, -len * 0.5, 0);
    cairo_line_to(cr, -len * 0.56, h * 0.5);
    cairo_close_path(cr);
    Colour fin = body.Darker(0.3);
    cairo_set_source_rgb(cr, fin.r, fin.g, fin.b);
    cairo_fill(cr);
    // The body.
    cairo_save(cr);
    cairo_scale(cr, len * 0.45, h * 0.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, body.r, body.g, body.b);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < stripes; ++i) {
        double sx = -len * 0.15 + i * len * 0.14;
        cairo_rectangle(cr, sx, -h, len * 0.05, 2 * h);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The fin, the eye and the mouth.
    cairo_move_to(cr, -len * 0.05, -h * 0.45);
    cairo_line_to(cr, len * 0.12, -h * 0.85);
    cairo_line_to(cr, len * 0.2, -h * 0.42);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, fin.r, fin.g, fin.b);
    cairo_fill(cr);
    cairo_arc(cr, len * 0.24, -h * 0.1, std::max(0.9, len * 0.06), 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, len * 0.25, -h * 0.1, std::max(0.5, len * 0.03), 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// "Go Fish!": normal, pressed, disabled and lit cels.
void FishButton(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::vector<int> at = e.Ints("at");
    Sprite s;
    s.loops.emplace_back();
    for (int state = 0; state < 4; ++state) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        Colour base = state == 3 ? Colour::Hex(0xFFD23C) : state == 2 ? Colour::Hex(0xA8B0B4) : Colour::Hex(0x3C8CC8);
        DrawButton(c, state == 3 ? 0 : state, base, h / 2);
        double shift = state == 1 ? 1 : 0;
        Fish(cr, 22 + shift, h / 2.0 + shift, 26, state == 3 ? Colour::Hex(0xE8581E) : Colour::Hex(0xF2A030));
        c.Text("Go Fish!", 40 + shift, h / 2.0 + 6 + shift, 16, state == 3 ? Colour::Hex(0x5A2A00) : Colour::Hex(0xFFFFFF),
               0, true);
        s.loops[0].push_back({c.ToImage(), at.size() == 2 ? at[0] : 0, at.size() == 2 ? at[1] : 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// Stars bursting over a card and fading: the last cel is empty.
void Sparkle(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    int cels = e.Cels().empty() ? 8 : e.Cels()[0];
    Sprite s;
    s.policy = RunPolicy::TrueColour;
    s.loops.emplace_back();
    Rng rng(27753);
    struct Star {
        double x, y, size, phase;
    };
    std::vector<Star> stars;
    for (int i = 0; i < 14; ++i) stars.push_back({rng.Range(6, w - 6), rng.Range(6, h - 6), rng.Range(4, 9), rng.Range(0, 0.5)});
    for (int k = 0; k < cels; ++k) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        double t = cels > 1 ? double(k) / (cels - 1) : 1;
        for (const Star& st : stars) {
            double life = (t - st.phase) / 0.5;
            if (life <= 0 || life >= 1 || k == cels - 1) continue;
            double r = st.size * std::sin(life * M_PI);
            for (int a = 0; a < 4; ++a) {
                double ang = a * M_PI / 2 + life;
                cairo_move_to(cr, st.x, st.y);
                cairo_line_to(cr, st.x + std::cos(ang) * r, st.y + std::sin(ang) * r);
            }
            c.Set(Colour::Hex(0xFFF6B0), 0.95);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            cairo_arc(cr, st.x, st.y, r * 0.3, 0, 2 * M_PI);
            c.Set(Colour::Hex(0xFFFFFF));
            cairo_fill(cr);
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// ---- the fish cards ------------------------------------------------------------------------

Colour SuitColour(int suit) {
    switch (suit) {
    case kSpades: return Colour::Hex(0x2A4E9A);
    case kClubs: return Colour::Hex(0x2E8A3E);
    case kDiamonds: return Colour::Hex(0xE88A1E);
    default: return Colour::Hex(0xD8324A);
    }
}

std::string RankText(int rank) {
    static const char* const kText[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return kText[std::clamp(rank, 1, 13)];
}

// Rank 2..10 shows that many small fish; an ace one big fish; a jack, a
// queen and a king a big fish with a cap, a tiara or a crown.
Image FishFace(int suit, int rank, int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 6);
    LinearSource(cr, 0, 0, 0, h, Colour::Hex(0xFFFFFF), Colour::Hex(0xE6F4FA));
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x3A4A5A));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Colour ink = SuitColour(suit);
    std::string label = RankText(rank);
    c.Text(label, 4, 14, label.size() > 1 ? 10 : 12, ink.Darker(0.15), 0, true);
    SuitPath(cr, suit, 8, 21, 7);
    c.Set(ink);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, w, h);
    cairo_rotate(cr, M_PI);
    c.Text(label, 4, 14, label.size() > 1 ? 10 : 12, ink.Darker(0.15), 0, true);
    SuitPath(cr, suit, 8, 21, 7);
    c.Set(ink);
    cairo_fill(cr);
    cairo_restore(cr);
    // Bubbles.
    Rng rng(uint64_t(suit * 13 + rank));
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, rng.Range(16, w - 14), rng.Range(24, h - 24), rng.Range(1.2, 2.4), 0, 2 * M_PI);
        c.Set(Colour::Hex(0x7ABCE0), 0.7);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    if (rank == 1 || rank >= 11) {
        double fx = w / 2.0 + 2, fy = h / 2.0 + 4;
        Fish(cr, fx, fy, 34, ink, rank == 1 ? 0.62 : 0.55, rank == 1 ? 0 : 2);
        if (rank >= 11) {
            double hx = fx + 2, hy = fy - 12;
            if (rank == 13) {
                cairo_move_to(cr, hx - 8, hy);
                for (int p = 0; p < 5; ++p) cairo_line_to(cr, hx - 8 + p * 4, hy - (p % 2 ? 4 : 9));
                cairo_line_to(cr, hx + 8, hy);
                cairo_close_path(cr);
                c.Set(Colour::Hex(0xF2C020));
            } else if (rank == 12) {
                cairo_arc(cr, hx, hy + 2, 7, M_PI, 2 * M_PI);
                cairo_arc_negative(cr, hx, hy + 2, 4, 2 * M_PI, M_PI);
                cairo_close_path(cr);
                c.Set(Colour::Hex(0xC8D8F0));
            } else {
                cairo_arc(cr, hx, hy + 2, 6.5, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                cairo_move_to(cr, hx + 4, hy + 2);
                cairo_line_to(cr, hx + 12, hy + 2);
                cairo_line_to(cr, hx + 4, hy - 1);
                cairo_close_path(cr);
                c.Set(Colour::Hex(0x8A3A2A));
            }
            cairo_fill(cr);
        }
    } else {
        // Pips of fish, in two columns.
        int n = rank;
        int rows = (n + 1) / 2;
        for (int i = 0; i < n; ++i) {
            int col = n == 1 ? 0 : i % 2, row = i / 2;
            double x = n == 1 ? w / 2.0 : w / 2.0 + (col ? 8 : -8);
            double y = 22 + (rows == 1 ? 18 : row * (36.0 / std::max(1, rows - 1)));
            if (n % 2 == 1 && i == n - 1) x = w / 2.0;
            Fish(cr, x + 1, y, 14, ink, 0.55);
        }
    }
    return c.ToImage();
}

void FishFaces(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    // Rows spades, clubs, diamonds, hearts, each from the ace to the king.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) s.loops[0].push_back({FishFace(suit, rank, w, h), 0, 0});
    o.AddSprite(e.number, std::move(s));
}

void FishBack(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 6);
    c.Set(Colour::Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x3A4A5A));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    c.RoundRect(4, 4, w - 8, h - 8, 4);
    LinearSource(cr, 0, 4, 0, h - 4, Colour::Hex(0x48A8D8), Colour::Hex(0x14507A));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 4, 20 + i * 16);
        for (int x = 4; x <= w - 4; x += 6) cairo_line_to(cr, x, 20 + i * 16 + 2 * std::sin(x * 0.5 + i));
        c.Set(Colour::Hex(0xBFE6FF), 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    Fish(cr, w / 2.0 - 4, h / 2.0 - 8, 26, Colour::Hex(0xF29A28), 0.55, 2);
    Fish(cr, w / 2.0 + 8, h / 2.0 + 14, 18, Colour::Hex(0xF2D23C), 0.5);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// The standings' empty slot and the mark of a hand won.
void WinSlot(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(1, 1, w - 2, h - 2, 6);
    c.Set(Colour::Hex(0x6E7E8E), 0.35);
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x44505C));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

void WinMark(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    Fish(c.cr(), w / 2.0 + 2, h / 2.0, w * 0.8, Colour::Hex(0xF2B82A), 0.55, 2);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterGoFish(Registry& r) {
    r.Add(kTex, "fishpond", FishPond);
    r.Add(kTex, "fishgrab", FishGrab);
    r.Add(kTex, "fishrod", FishRod);
    r.Add(kTex, "fishbutton", FishButton);
    r.Add(kTex, "sparkle", Sparkle);
    r.Add(kTex, "fishfaces", FishFaces);
    r.Add(kTex, "fishback", FishBack);
    r.Add(kTex, "winslot", WinSlot);
    r.Add(kTex, "winmark", WinMark);
}

}  // namespace resgen
