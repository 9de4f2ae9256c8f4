// The Old Maid table's pictures: the troll card, the troll mark, the light
// switch of the hints, each computer character turning into a troll in
// three stages, and the puff in which the person's picture becomes a troll.
#include <algorithm>
#include <cmath>

#include "tools/resgen/src/CharacterArt.h"
#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"

namespace resgen {

namespace {

// Paints the Old Maid sprites with Cairo. RegisterOldMaid ties recipe names to functions that read
// size and options from an Entry, fill a Canvas per cel and pass the Sprite to the Output.
// TrollHead is the shared drawing behind the card, the mark and the end of the puff. The morph
// instead starts from DrawCharacter, tints its pixels and draws troll features on top in the same
// skin and hair colours. Cel order carries the meaning in the multi-cel sprites, so cels have to
// be added in sequence.
const Colour kTrollSkin = Colour::Hex(0x7AA23C);
const Colour kTrollDark = Colour::Hex(0x4A6A22);

// A troll's head centred on (cx, cy), r across, grinning (grin 0..1) and
// tilted.
void TrollHead(Canvas& c, double cx, double cy, double r, double grin, double tilt) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    // Ears.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * r * 0.7, -r * 0.15);
        cairo_line_to(cr, side * r * 1.35, -r * 0.55);
        cairo_line_to(cr, side * r * 0.8, r * 0.25);
        cairo_close_path(cr);
        c.Set(kTrollSkin.Darker(0.1));
        cairo_fill(cr);
    }
    // Head and shaggy hair.
    Oval(cr, 0, 0, r * 0.85, r);
    c.Set(kTrollSkin);
    cairo_fill_preserve(cr);
    c.Set(kTrollDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * r * 0.2, -r * 0.8);
        // In C++ the remainder keeps the sign of i, so the tufts are uneven: even ones rise to
        // 1.25 r, odd ones on the right to 1.35 r and odd ones on the left to only 1.15 r.
        cairo_line_to(cr, i * r * 0.26, -r * 1.25 - (i % 2) * r * 0.1);
        cairo_line_to(cr, i * r * 0.2 + r * 0.12, -r * 0.85);
        cairo_close_path(cr);
        c.Set(Colour::Hex(0xC8502A));
        cairo_fill(cr);
    }
    // Eyes, nose, mouth and tusks.
    for (int side : {-1, 1}) {
        cairo_arc(cr, side * r * 0.32, -r * 0.2, r * 0.17, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xFFFBE8));
        cairo_fill(cr);
        cairo_arc(cr, side * r * 0.3, -r * 0.17, r * 0.08, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x201810));
        cairo_fill(cr);
    }
    Oval(cr, 0, r * 0.12, r * 0.22, r * 0.2);
    c.Set(kTrollSkin.Darker(0.25));
    cairo_fill(cr);
    cairo_move_to(cr, -r * 0.45, r * 0.45);
    // grin pulls both control points down from 0.55 r to 0.85 r, which lowers the middle of the
    // mouth from about 0.53 r to 0.75 r while its corners stay put.
    cairo_curve_to(cr, -r * 0.2, r * (0.55 + 0.3 * grin), r * 0.2, r * (0.55 + 0.3 * grin), r * 0.45, r * 0.45);
    c.Set(Colour::Hex(0x3A1A10));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * r * 0.28, r * 0.5);
        cairo_line_to(cr, side * r * 0.22, r * 0.3);
        cairo_line_to(cr, side * r * 0.16, r * 0.52);
        cairo_close_path(cr);
        c.Set(Colour::Hex(0xFFFFF0));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The head's radius is fixed at 16 and does not follow the card's size; its ears need about 43
// across.
void TrollCard(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 6);
    LinearSource(cr, 0, 0, 0, h, Colour::Hex(0xFFF8E8), Colour::Hex(0xEADBB8));
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x3A3A3A));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    c.RoundRect(4, 4, w - 8, h - 8, 4);
    c.Set(Colour::Hex(0x4A6A22));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TrollHead(c, w / 2.0, h / 2.0 - 2, 16, 1, 0);
    c.Text("TROLL", w / 2.0, h - 8, 9, Colour::Hex(0x4A6A22), 1, true);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

void TrollMark(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    // At 0.36 of the smaller side, the ear tips lie at about 0.49 of it from the centre, just
    // inside the cel. A larger factor would clip them.
    TrollHead(c, w / 2.0, h / 2.0 + 2, std::min(w, h) * 0.36, 0.6, 0);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A light switch under a bulb: on, off, (off), and the bulb flashing.
void LightSwitch(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    for (int cel = 0; cel < 4; ++cel) {
        // Cels 0 and 3 are lit and 3 is the flash; cels 1 and 2 come out the same.
        bool on = cel == 0 || cel == 3, flash = cel == 3;
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        double bx = w / 2.0, by = 16;
        if (on) {
            // The light goes down first so that the bulb is painted over it. Its circle is smaller
            // than the gradient's outer radius, 12 against 15 or 15 against 20 in the flash.
            RadialSource(cr, bx, by, 2, bx, by, flash ? 20 : 15, Colour::Hex(flash ? 0xFFFFFF : 0xFFF0A0),
                         Colour::Hex(0xFFE060));
            cairo_arc(cr, bx, by, flash ? 15 : 12, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_arc(cr, bx, by, 10, 0, 2 * M_PI);
        c.Set(on ? Colour::Hex(flash ? 0xFFFFF8 : 0xFFE870) : Colour::Hex(0xC8C8C0));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x707068));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        c.FillRect(bx - 5, by + 9, 10, 6, Colour::Hex(0x8A8A90));
        // The plate and its lever.
        c.RoundRect(bx - 14, 36, 28, h - 38, 4);
        c.Set(Colour::Hex(0xF4F0E4));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x807A68));
        cairo_stroke(cr);
        // The lever sits 10 higher when on. In the off position it ends at y = 68 and the plate at
        // h - 2, so the cel should be at least 70 high.
        double ly = on ? 44 : 54;
        c.RoundRect(bx - 5, ly, 10, 14, 3);
        c.Set(Colour::Hex(0xDCD6C4));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x605A48));
        cairo_stroke(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// The character at stage 0, then more of a troll at each stage: greener,
// with pointed ears, a lumpy nose, tusks and a shock of hair.
void TrollMorph(const Entry& e, Output& o) {
    int k = e.Int("char"), w = e.W(), h = e.H();
    bool mirror = e.Int("mirror") != 0;
    Sprite s;
    s.policy = RunPolicy::TrueColour;
    s.loops.emplace_back();
    for (int stage = 0; stage < 4; ++stage) {
        Canvas c(w, h);
        Pose pose;
        pose.mouth = stage == 0 ? 0 : 7;
        pose.browRaise = stage * 0.3;
        DrawCharacter(c, k, pose, w / 100.0, mirror);
        Image img = c.ToImage();
        double t = stage / 3.0;
        for (Rgba& p : img.px) {
            // Empty pixels are skipped and alpha is never written, so the character's outline
            // stays the same.
            if (p.a == 0) continue;
            double l = (0.3 * p.r + 0.59 * p.g + 0.11 * p.b) / 255.0;
            Colour g = kTrollSkin.Mix(Colour::Hex(0xD8F0A0), l * 0.6);
            // The share of green grows from 0 to 0.55, so the character still shows through at the
            // last stage. There a black pixel has l = 0 and turns into 0.55 of the skin colour,
            // about (67, 89, 33).
            double m = 0.55 * t;
            p.r = uint8_t(std::clamp(p.r * (1 - m) + g.r * 255 * m, 0.0, 255.0));
            p.g = uint8_t(std::clamp(p.g * (1 - m) + g.g * 255 * m, 0.0, 255.0));
            p.b = uint8_t(std::clamp(p.b * (1 - m) + g.b * 255 * m, 0.0, 255.0));
        }
        Canvas d(w, h);
        d.Paste(img, 0, 0);
        if (stage > 0) {
            cairo_t* cr = d.cr();
            // Features are laid out on a grid 100 units wide, the same scale that is passed to
            // DrawCharacter, so they stay on the face at any size.
            double sx = w / 100.0;
            double cx = 50 * sx, cy = 42 * sx;
            for (int side : {-1, 1}) {
                cairo_move_to(cr, cx + side * 22 * sx, cy - 6 * sx);
                // The ears grow by 8 units a stage: the tips lie 34 from the centre at stage 1 and
                // 50 at stage 3, exactly at the cel's sides. A further stage would be cut off.
                cairo_line_to(cr, cx + side * (26 + 8 * stage) * sx, cy - (10 + 5 * stage) * sx);
                cairo_line_to(cr, cx + side * 24 * sx, cy + 6 * sx);
                cairo_close_path(cr);
                d.Set(kTrollSkin, 0.95);
                cairo_fill(cr);
            }
            Oval(cr, cx, cy + 6 * sx, (4 + 2 * stage) * sx, (3.5 + 1.5 * stage) * sx);
            d.Set(kTrollSkin.Darker(0.2), 0.95);
            cairo_fill(cr);
            if (stage >= 2)
                for (int side : {-1, 1}) {
                    cairo_move_to(cr, cx + side * 6 * sx, cy + 18 * sx);
                    cairo_line_to(cr, cx + side * 4.5 * sx, cy + (10 - stage) * sx);
                    cairo_line_to(cr, cx + side * 3 * sx, cy + 18 * sx);
                    cairo_close_path(cr);
                    d.Set(Colour::Hex(0xFFFFF0));
                    cairo_fill(cr);
                }
            if (stage >= 3)
                for (int i = -3; i <= 3; ++i) {
                    cairo_move_to(cr, cx + i * 7 * sx, 14 * sx);
                    cairo_line_to(cr, cx + i * 8 * sx, (2 + (i % 2) * 3) * sx);
                    cairo_line_to(cr, cx + (i * 7 + 5) * sx, 14 * sx);
                    cairo_close_path(cr);
                    d.Set(Colour::Hex(0xC8502A), 0.95);
                    cairo_fill(cr);
                }
        }
        s.loops[0].push_back({d.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// Cels 0-5 a puff of smoke swelling and thinning, 6-8 a troll wagging.
void TrollPuff(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    bool mirror = e.Int("mirror") != 0;
    Sprite s;
    s.policy = RunPolicy::TrueColour;
    s.loops.emplace_back();
    Rng rng(1566);
    struct Blob {
        double x, y, r;
    };
    std::vector<Blob> blobs;
    // The blobs are drawn once, before the cels, so the same 14 swell through the whole puff
    // instead of jumping about. The braces fix the order of the random draws as x, y, then r.
    for (int i = 0; i < 14; ++i) blobs.push_back({rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(0.3, 0.6)});
    for (int cel = 0; cel < 6; ++cel) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        // The size grows from 0.35 to 1.0 over the six cels. Fading starts at cel 3 with 0.75 and
        // reaches 0.25 at cel 5, so the smoke swells before it thins.
        double grow = 0.35 + 0.13 * cel, fade = cel < 3 ? 1.0 : 1.0 - (cel - 2) * 0.25;
        for (const Blob& b : blobs) {
            cairo_arc(cr, w / 2.0 + b.x * w * 0.3 * grow, h / 2.0 + b.y * h * 0.3 * grow, b.r * h * 0.35 * grow, 0,
                      2 * M_PI);
            c.Set(Colour::Hex(0xE8E4F0), 0.85 * fade);
            cairo_fill(cr);
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    const double tilts[3] = {-0.15, 0, 0.15};
    for (int cel = 0; cel < 3; ++cel) {
        Canvas c(w, h);
        c.FillRect(0, 0, w, h, Colour::Hex(0x3A5A4A));
        // The head swings 0.15 radians to each side and grins fully when upright. Mirroring
        // reverses the swing but not the head itself.
        TrollHead(c, w / 2.0, h / 2.0 + 8, h * 0.36, cel == 1 ? 1 : 0.4, (mirror ? -1 : 1) * tilts[cel]);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

// Makes the five recipes available under the names given here; the functions cannot be named from
// other source files.
void RegisterOldMaid(Registry& r) {
    r.Add(kTex, "trollcard", TrollCard);
    r.Add(kTex, "trollmark", TrollMark);
    r.Add(kTex, "lightswitch", LightSwitch);
    r.Add(kTex, "trollmorph", TrollMorph);
    r.Add(kTex, "trollpuff", TrollPuff);
}

}  // namespace resgen
