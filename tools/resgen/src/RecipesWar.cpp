// The War battlefield's pictures: the tanks seen from above in both rows and
// both markings (every aim with its recoil, and the wreck), the ground shadow
// behind a tank at home, the explosions and the craters they leave.
#include <algorithm>
#include <cmath>

#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

void RegisterWarFlight(Registry& r);

namespace {

// The hull, camouflage and emblem colours of the two markings.
struct Markings {
    Colour base, dark, light, track, emblem;
};

Markings MarkingsOf(int m) {
    if (m == 1)
        return {Colour::Hex(0xC9A862), Colour::Hex(0x8A6630), Colour::Hex(0xF0DEB0), Colour::Hex(0x4A3F30),
                Colour::Hex(0x7A1E14)};
    return {Colour::Hex(0x587A32), Colour::Hex(0x304A1C), Colour::Hex(0x86A24C), Colour::Hex(0x2A2C24),
            Colour::Hex(0xF2F0E4)};
}

// A five-pointed star centred on the origin, r across.
void StarPath(cairo_t* cr, double r) {
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.42 : r;
        if (i == 0)
            cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
        else
            cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// One tank in its own frame: the turret's pivot at the origin, the hull
// facing up (-y). turn is the turret's turn from straight ahead (radians,
// clockwise), recoil 0 at rest and 1 to 3 the stages after a shot.
void DrawTankBody(Canvas& c, const Markings& k, double turn, int recoil, bool wreck, uint64_t seed) {
    cairo_t* cr = c.cr();
    Rng rng(seed);
    auto tone = [&](const Colour& col) { return wreck ? col.Mix(Colour::Hex(0x2A2420), 0.55) : col; };
    const double hw = 20, top = -26, bottom = 34, tw = 9;
    // Tracks with their treads.
    for (int side : {-1, 1}) {
        double x = side < 0 ? -hw : hw - tw;
        c.RoundRect(x, top, tw, bottom - top, 3);
        c.Set(tone(k.track));
        cairo_fill(cr);
        c.Set(tone(k.track.Lighter(0.25)));
        cairo_set_line_width(cr, 1);
        for (double y = top + 3; y < bottom - 1; y += 4) {
            cairo_move_to(cr, x + 1, y);
            cairo_line_to(cr, x + tw - 1, y);
        }
        cairo_stroke(cr);
    }
    // The hull: a sloped front, the engine deck at the rear, camouflage.
    cairo_save(cr);
    Poly(cr, {{-hw + tw - 2, top + 5}, {-hw + tw + 3, top}, {hw - tw - 3, top}, {hw - tw + 2, top + 5},
              {hw - tw + 2, bottom - 2}, {-hw + tw - 2, bottom - 2}});
    c.Set(tone(k.base));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {
        double bx = rng.Range(-hw, hw), by = rng.Range(top, bottom);
        Oval(cr, bx, by, rng.Range(4, 8), rng.Range(5, 10));
        c.Set(tone(i % 2 ? k.dark : k.light), 0.85);
        cairo_fill(cr);
    }
    cairo_reset_clip(cr);
    cairo_restore(cr);
    Poly(cr, {{-hw + tw - 2, top + 5}, {-hw + tw + 3, top}, {hw - tw - 3, top}, {hw - tw + 2, top + 5},
              {hw - tw + 2, bottom - 2}, {-hw + tw - 2, bottom - 2}});
    c.Set(tone(k.dark.Darker(0.4)));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Engine grille.
    c.Set(tone(k.dark.Darker(0.3)));
    cairo_set_line_width(cr, 1);
    for (double y = bottom - 12; y < bottom - 3; y += 3) {
        cairo_move_to(cr, -7, y);
        cairo_line_to(cr, 7, y);
    }
    cairo_stroke(cr);
    if (wreck) {
        // Scorch, a knocked turret and its bent gun, flames and smoke.
        cairo_pattern_t* p = cairo_pattern_create_radial(2, 2, 0, 2, 2, 24);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.04, 0.03, 0.02, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.04, 0.03, 0.02, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, 2, 2, 24, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        turn = 0.6;
    }
    cairo_save(cr);
    if (wreck) cairo_translate(cr, 4, 3);
    cairo_rotate(cr, turn);
    double back = recoil == 1 ? 5 : recoil == 2 ? 3 : recoil == 3 ? 1 : 0;
    // The gun, its muzzle brake, then the turret over its root.
    double gunEnd = -40 + back;
    if (wreck) {
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 0, -20);
        cairo_line_to(cr, 6, -30);
        c.Set(tone(k.dark));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    } else {
        c.FillRect(-3, gunEnd, 6, 34 - back, k.dark.Darker(0.25));
        c.FillRect(-1.4, gunEnd, 1.4, 34 - back, k.base.Lighter(0.25));
        c.FillRect(-4, gunEnd - 1, 8, 5, k.dark.Darker(0.5));
    }
    c.RoundRect(-11, -11, 22, 24, 7);
    c.Set(tone(k.base.Lighter(0.08)));
    cairo_fill_preserve(cr);
    c.Set(tone(k.dark.Darker(0.45)));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    RadialSource(cr, -4, -3, 1, 0, 0, 14, tone(k.light).Lighter(0.2), tone(k.base));
    cairo_arc(cr, 0, 1, 8.5, 0, 2 * M_PI);
    cairo_fill(cr);
    // Hatch and emblem.
    cairo_arc(cr, 3.5, 6, 3, 0, 2 * M_PI);
    c.Set(tone(k.dark.Darker(0.3)));
    cairo_fill(cr);
    if (!wreck) {
        cairo_save(cr);
        cairo_translate(cr, -3.5, -2);
        StarPath(cr, 4.2);
        c.Set(k.emblem);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Muzzle flash and smoke of a shot.
    if (recoil > 0 && !wreck) {
        double mx = 0, my = gunEnd - 2;
        if (recoil <= 2) {
            double r = recoil == 1 ? 11 : 7;
            cairo_pattern_t* p = cairo_pattern_create_radial(mx, my - r * 0.3, 0, mx, my - r * 0.3, r);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 1);
            cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.85, 0.25, 0.95);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.35, 0.05, 0);
            cairo_set_source(cr, p);
            for (int i = 0; i < 5; ++i) {
                double a = -M_PI / 2 + (i - 2) * 0.45;
                cairo_move_to(cr, mx, my);
                cairo_line_to(cr, mx + std::cos(a - 0.2) * r * 0.5, my + std::sin(a - 0.2) * r * 0.5);
                cairo_line_to(cr, mx + std::cos(a) * r * (i == 2 ? 1.3 : 1.0), my + std::sin(a) * r * (i == 2 ? 1.3 : 1.0));
                cairo_line_to(cr, mx + std::cos(a + 0.2) * r * 0.5, my + std::sin(a + 0.2) * r * 0.5);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            cairo_arc(cr, mx, my, r * 0.55, 0, 2 * M_PI);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        if (recoil >= 2) {
            double spread = recoil == 2 ? 4 : 7, alpha = recoil == 2 ? 0.5 : 0.4;
            for (int i = 0; i < 4; ++i) {
                cairo_arc(cr, mx + (i - 1.5) * spread * 0.8, my - spread * 0.6 - (i % 2) * 2, spread * 0.7 + 1.5, 0,
                          2 * M_PI);
                c.Set(Colour::Hex(0xB8B2A8), alpha);
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
    if (wreck) {
        for (int i = 0; i < 3; ++i) {
            double fx = rng.Range(-10, 10), fy = rng.Range(-14, 20), r = rng.Range(3, 5);
            cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, 0, fx, fy, r);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.5, 1);
            cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.5, 0.1, 0.9);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.8, 0.15, 0, 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, fx, fy, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        for (int i = 0; i < 5; ++i) {
            cairo_arc(cr, 6 + i * 3.5, -4 - i * 5, 4 + i * 1.2, 0, 2 * M_PI);
            c.Set(Colour::Hex(0x3A3632), 0.45 - i * 0.06);
            cairo_fill(cr);
        }
    }
}

// The turret's turn of each of the 21 cels, in the tank's own frame; cels
// come in groups of four from 1 (rest, then the three stages of a shot),
// 0 and 4 at rest aiming straight.
double CelTurn(int cel) {
    int group = cel < 5 ? 0 : (cel - 5) / 4 + 1;
    const double deg[5] = {0, 10, 45, -10, -45};
    return deg[group] * M_PI / 180.0;
}

int CelRecoil(int cel, bool upper) {
    if (cel < 5) {
        int first = upper ? 0 : 1;
        return cel >= first && cel <= first + 3 ? cel - first : 0;
    }
    return (cel - 5) % 4;
}

// A tank of a row (upper: facing down, its turret at (36, 34) of the cel;
// lower: facing up and larger, the turret at (46, 88)), every aim and recoil
// cel, or the wreck alone.
void WarTank(const Entry& e, Output& o) {
    bool upper = e.Str("row") == "upper", wreck = e.Int("wreck") != 0;
    Markings k = MarkingsOf(e.Int("markings"));
    int w = e.W(), h = e.H(), cels = wreck ? 1 : 21;
    double px = upper ? 36 : 46, py = upper ? 34 : 88, scale = upper ? 1.0 : 1.25;
    Sprite s;
    s.loops.emplace_back();
    for (int cel = 0; cel < cels; ++cel) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, scale, scale);
        if (upper) cairo_rotate(cr, M_PI);
        DrawTankBody(c, k, CelTurn(cel), CelRecoil(cel, upper), wreck, uint64_t(e.Int("markings") * 31 + 5));
        cairo_restore(cr);
        // A thin dark rim keeps the tank clear of any ground.
        Image body = c.ToImage();
        Image rim = Outline(body, 1, Colour::Hex(0x141410));
        Canvas out(w, h);
        out.Paste(rim, -1, -1, 0.55);
        out.Paste(body, 0, 0);
        s.loops[0].push_back({out.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// The shadow that lies behind a tank at home: a soft dark patch.
void TankShadow(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 2.0, h / 2.0);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.06, 0.05, 0.03, 0.42);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.06, 0.05, 0.03, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.06, 0.05, 0.03, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::Solid, e.Int("ox"), e.Int("oy")));
}

// An explosion seen from above in 12 cels: a flash, a fireball that grows
// and breaks up, then smoke that spreads and thins. Its middle is the
// middle of the picture.
void Explosion(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    double cx = w / 2.0, cy = h / 2.0, R = std::min(w, h) * 0.46;
    Rng layout(uint64_t(e.number) * 977 + 13);
    struct Puff {
        double a, d, r;
    };
    std::vector<Puff> puffs;
    for (int i = 0; i < 14; ++i) puffs.push_back({layout.Range(0, 2 * M_PI), layout.Range(0.1, 0.75), layout.Range(0.25, 0.45)});
    // Centre the cloud of puffs on the picture's middle.
    double mx = 0, my = 0;
    for (const Puff& p : puffs) mx += std::cos(p.a) * p.d / double(puffs.size()), my += std::sin(p.a) * p.d / double(puffs.size());
    double fx = 0, fy = 0;
    for (const Puff& p : puffs)
        fx += std::cos(p.a + 0.5) * p.d / double(puffs.size()), fy += std::sin(p.a + 0.5) * p.d / double(puffs.size());
    std::vector<double> sparks;
    for (int i = 0; i < 16; ++i) sparks.push_back(layout.Range(0, 2 * M_PI));
    Sprite s;
    s.loops.emplace_back();
    for (int cel = 0; cel < 12; ++cel) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        double t = (cel + 1) / 12.0;
        double fire = cel < 7 ? std::min(1.0, 0.25 + cel * 0.2) : std::max(0.0, 1.0 - (cel - 6) * 0.3);
        double grow = 0.3 + 0.7 * std::sqrt(t);
        // Smoke: grey puffs that spread, darken and fade.
        double smoke = cel < 3 ? 0.0 : std::min(0.85, (cel - 2) * 0.22) * (cel > 8 ? 1.0 - (cel - 8) * 0.25 : 1.0);
        for (const Puff& p : puffs) {
            double r = p.r * R * (0.6 + 0.6 * t);
            double x = cx + (std::cos(p.a) * p.d - mx) * R * grow, y = cy + (std::sin(p.a) * p.d - my) * R * grow;
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
            double shade = 0.22 + 0.2 * p.r;
            cairo_pattern_add_color_stop_rgba(g, 0, shade, shade * 0.95, shade * 0.9, smoke);
            cairo_pattern_add_color_stop_rgba(g, 1, shade, shade * 0.95, shade * 0.9, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        // The fireball: puffs of white, yellow, orange and red.
        if (fire > 0) {
            for (size_t i = 0; i < puffs.size(); ++i) {
                const Puff& p = puffs[i];
                double r = p.r * R * grow * (cel < 2 ? 0.8 : 1.0), k = R * grow * 0.7;
                double x = cx + (std::cos(p.a + 0.5) * p.d - fx) * k, y = cy + (std::sin(p.a + 0.5) * p.d - fy) * k;
                double heat = std::max(0.0, 1.0 - t * 1.2 - p.d * 0.3);
                cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6 + 0.4 * heat, fire);
                cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.62 + 0.3 * heat, 0.12, fire * 0.9);
                cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.12, 0.02, 0);
                cairo_set_source(cr, g);
                cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
        }
        // The first flash, and sparks and debris flying out.
        if (cel < 3) {
            double r = R * (0.35 + cel * 0.2);
            cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.95, 0.6, 0.8 - cel * 0.2);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.3, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        if (cel < 9) {
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (size_t i = 0; i < sparks.size(); ++i) {
                double d0 = R * (0.2 + t * 0.9), d1 = d0 + R * 0.12;
                double a = sparks[i];
                cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
                cairo_line_to(cr, cx + std::cos(a) * d1, cy + std::sin(a) * d1);
                if (i % 3 == 0)
                    c.Set(Colour::Hex(0x4A3A2C), 0.8);
                else
                    c.Set(Colour::Hex(0xFFD24A), 1.0 - t);
                cairo_set_line_width(cr, i % 3 == 0 ? 2.5 : 1.6);
                cairo_stroke(cr);
            }
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// A crater: a dark scorched pit with a lighter rim of thrown-up earth. Its
// offset puts its middle on the point where it is placed, where the harmless
// shot landed.
void Crater(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Rng rng(uint64_t(e.number));
    double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0 - 1, ry = h / 2.0 - 1;
    // Scorch rays.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6 + rng.Range(-0.2, 0.2), l = rng.Range(0.75, 1.0);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a - 0.15) * rx * l, cy + std::sin(a - 0.15) * ry * l);
        cairo_line_to(cr, cx + std::cos(a + 0.15) * rx * l, cy + std::sin(a + 0.15) * ry * l);
        cairo_close_path(cr);
        c.Set(Colour::Hex(0x1C1610), 0.45);
        cairo_fill(cr);
    }
    // Rim, then the pit, darkest at its far side.
    Oval(cr, cx, cy, rx * 0.72, ry * 0.72);
    c.Set(Colour::Hex(0x5E4A36), 0.8);
    cairo_fill(cr);
    Oval(cr, cx, cy + 0.5, rx * 0.6, ry * 0.58);
    RadialSource(cr, cx, cy + ry * 0.2, 0, cx, cy, rx * 0.55, Colour::Hex(0x2A2016), Colour::Hex(0x0C0906));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        double a = rng.Range(0, 2 * M_PI);
        cairo_arc(cr, cx + std::cos(a) * rx * 0.78, cy + std::sin(a) * ry * 0.78, rng.Range(1, 2), 0, 2 * M_PI);
        c.Set(Colour::Hex(0x4A3A2A));
        cairo_fill(cr);
    }
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::Solid, e.Int("ox"), e.Int("oy")));
}

}  // namespace

void RegisterWar(Registry& r) {
    r.Add(kTex, "wartank", WarTank);
    r.Add(kTex, "tankshadow", TankShadow);
    r.Add(kTex, "explosion", Explosion);
    r.Add(kTex, "crater", Crater);
    RegisterWarFlight(r);
}

}  // namespace resgen
