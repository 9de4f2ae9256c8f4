// Buttons, check boxes, radio buttons, tabs, scroll-bar parts and dialog panels.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/resgen/src/Recipes.h"

namespace resgen {

// Paints the dialog and control graphics with cairo and registers a recipe for each kind.
// DialogPanel and DrawButton are shared painters, while the recipes read size and colours from an
// entry, draw on a fresh canvas per cel and add the result as one sprite. Buttons, toggles and
// arrows order their cels by state: 0 normal, 1 pressed, 2 greyed, 3 highlighted with a blue edge.
// Toggles append a second run of four for checked, and tabs follow a layout of their own. Bevels
// are built from overlapping fills or nested lines, so the painting order matters.
Image DialogPanel(int w, int h, uint32_t accent, bool titleBand, uint64_t seed) {
    Canvas c(w, h);
    Colour face = FaceGrey();
    c.VGradient(0, 0, w, h, face.Lighter(0.25), face.Darker(0.04));
    Rng rng(seed);
    // Grain goes on before the title band and the frame, which therefore stay smooth. The caller's
    // seed decides the pattern, so the same seed and size give the same panel.
    c.Grain(rng, 0.015);
    Colour acc = Colour::Hex(accent);
    if (titleBand) {
        // The band covers rows 3 to 23. A dark line on row 24 and a light one on row 25 set it off
        // from the body.
        c.VGradient(3, 3, w - 6, 21, acc.Lighter(0.55), acc.Lighter(0.15));
        c.FillRect(3, 24, w - 6, 1, acc.Darker(0.35));
        c.FillRect(3, 25, w - 6, 1, HighlightGrey());
    }
    // Outer frame: dark line, light bevel, shadow bevel.
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 1);
    c.Set(Colour::Hex(0x3A4048));
    // A line of width 1 centred on a half coordinate fills one pixel row; on whole coordinates it
    // would smear over two. The rings step inwards at 0.5, 1.5 and 2.5.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    c.Set(HighlightGrey());
    // Runs up the left side and along the top. The shadow line below takes the right side and the
    // bottom, so the panel looks raised.
    cairo_move_to(cr, 1.5, h - 2);
    cairo_line_to(cr, 1.5, 1.5);
    cairo_line_to(cr, w - 2, 1.5);
    cairo_stroke(cr);
    c.Set(ShadowGrey());
    cairo_move_to(cr, w - 1.5, 2);
    cairo_line_to(cr, w - 1.5, h - 1.5);
    cairo_line_to(cr, 2, h - 1.5);
    cairo_stroke(cr);
    c.Set(acc.Darker(0.1), 0.8);
    cairo_rectangle(cr, 2.5, 2.5, w - 5, h - 5);
    cairo_stroke(cr);
    return c.ToImage();
}

// Fills the whole canvas with a button in the given state. A state other than 1, 2 or 3 keeps the
// normal raised colours. Arrow and Thumb use it as their background.
void DrawButton(Canvas& c, int state, const Colour& base, int radius) {
    double w = c.w(), h = c.h();
    cairo_t* cr = c.cr();
    Colour top = base.Lighter(0.55), bottom = base.Darker(0.10), edge = Colour::Hex(0x3C4650);
    if (state == 3) {
        top = base.Lighter(0.8);
        bottom = base.Lighter(0.2);
        edge = Colour::Hex(0x1F5FA8);
    } else if (state == 1) {
        // Pressed turns the shading round, dark at the top and light at the bottom, so the button
        // looks sunk.
        top = base.Darker(0.18);
        bottom = base.Lighter(0.25);
        edge = Colour::Hex(0x1E2830);
    } else if (state == 2) {
        top = base.Mix(Colour::Hex(0xE8E8E8), 0.8);
        // Derived from the greyed top just assigned, so these two lines must keep their order.
        bottom = top.Darker(0.04);
        edge = Colour::Hex(0x9A9EA4);
    }
    c.RoundRect(0, 0, w, h, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    // An even fade would have a mix of 0.5 at the halfway stop; 0.4 gives the gradient a slight
    // bend.
    cairo_pattern_add_color_stop_rgb(p, 0.5, top.Mix(bottom, 0.4).r, top.Mix(bottom, 0.4).g, top.Mix(bottom, 0.4).b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Inner light line (raised) or shade (pressed).
    cairo_set_line_width(cr, 1);
    if (state != 1) {
        c.RoundRect(1.5, 1.5, w - 3, h - 3, radius - 1);
        c.Set({1, 1, 1}, state == 2 ? 0.4 : 0.65);
        cairo_stroke(cr);
    } else {
        c.RoundRect(1.5, 1.5, w - 3, h - 3, radius - 1);
        c.Set({0, 0, 0}, 0.18);
        cairo_stroke(cr);
    }
    // Drawn last so that the edge covers the rim of the fill and of the inner line.
    c.RoundRect(0.5, 0.5, w - 1, h - 1, radius);
    c.Set(edge);
    cairo_set_line_width(cr, state == 3 ? 1.6 : 1.0);
    cairo_stroke(cr);
}

namespace {

// Makes one sprite of four cels, where the cel number is the state passed to DrawButton.
void Button(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    // A size below 8 either way is reported as an error and no sprite is added.
    if (w < 8 || h < 8) return o.Fail("button needs size");
    Colour base = Colour::Hex(e.Hex("colour", 0xC9D3DE));
    Sprite s;
    s.loops.emplace_back();
    for (int st = 0; st < 4; ++st) {
        Canvas c(w, h);
        DrawButton(c, st, base, e.Int("radius", 5));
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// A small square or round toggle; cels 0-3 unchecked, 4-7 checked.
void Toggle(const Entry& e, Output& o, bool round) {
    int w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    // The checked loop is the outer one, so a cel's number is checked * 4 + st; checked and greyed
    // is cel 6.
    for (int checked = 0; checked < 2; ++checked)
        for (int st = 0; st < 4; ++st) {
            Canvas c(w, h);
            cairo_t* cr = c.cr();
            // The mark is as wide as the smaller side allows, placed at the left and centred
            // vertically. For 14 by 20, sz is 13 and y0 is 19 - 13 halved plus 0.5, or 3.5.
            double sz = std::min(w, h) - 1, x0 = 0.5, y0 = (h - 1 - sz) / 2 + 0.5;
            Colour fill = Colour::Hex(0xFFFFFF), edge = Colour::Hex(0x404850), mark = Colour::Hex(0x1B3F73);
            if (st == 1) fill = Colour::Hex(0xC8CED6);
            if (st == 3) { fill = Colour::Hex(0xE6F0FC); edge = Colour::Hex(0x1F5FA8); }
            // Greyed also fades the mark, so a checked box that is disabled does not keep its dark
            // tick.
            if (st == 2) { fill = Colour::Hex(0xE4E4E4); edge = Colour::Hex(0x9EA2A8); mark = Colour::Hex(0x9EA2A8); }
            auto shape = [&](double inset) {
                if (round) {
                    // Starts the circle on its own, so no line can join it to an earlier point.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x0 + sz / 2, y0 + sz / 2, sz / 2 - inset, 0, 2 * M_PI);
                } else {
                    c.RoundRect(x0 + inset, y0 + inset, sz - 2 * inset, sz - 2 * inset, 2);
                }
            };
            shape(0);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y0 + sz);
            // The darker shade is at the top, the reverse of a raised button, which makes the box
            // look hollow.
            Colour f2 = fill.Darker(0.08);
            cairo_pattern_add_color_stop_rgb(p, 0, f2.r, f2.g, f2.b);
            cairo_pattern_add_color_stop_rgb(p, 1, fill.r, fill.g, fill.b);
            cairo_set_source(cr, p);
            // Keeps the shape as the current path for the edge stroke that follows.
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            c.Set(edge);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            if (checked) {
                if (round) {
                    cairo_arc(cr, x0 + sz / 2, y0 + sz / 2, sz * 0.22, 0, 2 * M_PI);
                    c.Set(mark);
                    cairo_fill(cr);
                } else {
                    cairo_set_line_width(cr, 2.2);
                    // Rounds the ends and the corner of the tick. The setting lasts no longer than
                    // this canvas, as the next cel makes a new one.
                    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                    cairo_move_to(cr, x0 + sz * 0.22, y0 + sz * 0.52);
                    cairo_line_to(cr, x0 + sz * 0.42, y0 + sz * 0.74);
                    cairo_line_to(cr, x0 + sz * 0.80, y0 + sz * 0.26);
                    c.Set(mark);
                    cairo_stroke(cr);
                }
            }
            s.loops[0].push_back({c.ToImage(), 0, 0});
        }
    o.AddSprite(e.number, std::move(s));
}

// Scroll arrow: four button states with a triangle pointing up, down, left or right.
void Arrow(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::string dir = e.Str("dir", "up");
    Sprite s;
    s.loops.emplace_back();
    for (int st = 0; st < 4; ++st) {
        Canvas c(w, h);
        DrawButton(c, st, Colour::Hex(0xCDD4DC), 2);
        cairo_t* cr = c.cr();
        // The pressed arrow moves half a pixel right and down along with the sunken look. The
        // radius is 0.26 of the smaller side, 4.16 for a 16 by 16 button.
        double cx = w / 2.0 + (st == 1 ? 0.5 : 0), cy = h / 2.0 + (st == 1 ? 0.5 : 0), r = std::min(w, h) * 0.26;
        // Canvas y grows downwards, so up is minus a quarter turn. A dir other than up, down or
        // left points right.
        double ang = dir == "up" ? -M_PI / 2 : dir == "down" ? M_PI / 2 : dir == "left" ? M_PI : 0;
        for (int k = 0; k < 3; ++k) {
            // The corners are 120 degrees apart and k = 0 is the tip. Pointing up in a 16 by 16
            // cel, the tip is at y 3.84 and the base at 10.08.
            double a = ang + k * 2 * M_PI / 3;
            double px = cx + std::cos(a) * r, py = cy + std::sin(a) * r;
            if (k == 0) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
        c.Set(Colour::Hex(st == 2 ? 0xA0A4AA : 0x26303A));
        cairo_fill(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// A single cel in the normal state, with three grip lines across the direction of travel. A square
// thumb counts as vertical.
void Thumb(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    DrawButton(c, 0, Colour::Hex(0xB9C6D6), 3);
    cairo_t* cr = c.cr();
    bool vertical = h >= w;
    cairo_set_line_width(cr, 1);
    for (int k = -1; k <= 1; ++k) {
        // The lines are 3 apart around the middle, and the floor plus 0.5 below keeps them sharp
        // for odd and even sizes. A height of 40 gives 17.5, 20.5 and 23.5.
        double m = (vertical ? h : w) / 2.0 + k * 3;
        if (vertical) {
            cairo_move_to(cr, 4, std::floor(m) + 0.5);
            cairo_line_to(cr, w - 4, std::floor(m) + 0.5);
        } else {
            cairo_move_to(cr, std::floor(m) + 0.5, 4);
            cairo_line_to(cr, std::floor(m) + 0.5, h - 4);
        }
    }
    // The loop only gathers the three lines into one path; this stroke draws them together.
    c.Set(Colour::Hex(0x56657A));
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A tab: cels 0 (unselected), 1 (unselected, disabled), 4 (selected), 5 (selected, disabled);
// cels 2, 3, 6, 7 repeat their neighbours so the default check-box cels stay valid.
void Tab(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Colour base = Colour::Hex(e.Hex("colour", 0xD4DCE6));
    Sprite s;
    s.loops.emplace_back();
    Image cels[8];
    for (int sel = 0; sel < 2; ++sel)
        for (int dis = 0; dis < 2; ++dis) {
            Canvas c(w, h);
            cairo_t* cr = c.cr();
            // An unselected tab starts 3 lower, so the selected one stands taller in the same cel
            // size.
            double top = sel ? 0 : 3;
            Colour f = sel ? base.Lighter(0.45) : base.Darker(0.06);
            // Applied after the selected or unselected shade is chosen, so the two disabled tabs
            // still differ.
            if (dis) f = f.Mix(Colour::Hex(0xE6E6E6), 0.7);
            cairo_move_to(cr, 0.5, h);
            cairo_line_to(cr, 0.5, top + 5);
            // cairo_arc joins itself to the current point, which links the left side, the two
            // rounded corners and the top edge into one outline.
            cairo_arc(cr, 5.5, top + 5.5, 5, M_PI, 3 * M_PI / 2);
            cairo_arc(cr, w - 5.5, top + 5.5, 5, 3 * M_PI / 2, 2 * M_PI);
            cairo_line_to(cr, w - 0.5, h);
            cairo_close_path(cr);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, h);
            Colour t2 = f.Lighter(0.4);
            cairo_pattern_add_color_stop_rgb(p, 0, t2.r, t2.g, t2.b);
            cairo_pattern_add_color_stop_rgb(p, 1, f.r, f.g, f.b);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            c.Set(Colour::Hex(dis ? 0x9EA2A8 : 0x46505C));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // A solid bottom row closes off unselected tabs; the selected tab goes without it.
            if (!sel) c.FillRect(0, h - 1, w, 1, Colour::Hex(0x46505C));
            cels[sel * 4 + dis] = c.ToImage();
        }
    // The fillers copy the enabled cel of the same selection, not the disabled one.
    cels[2] = cels[0];
    cels[3] = cels[0];
    cels[6] = cels[4];
    cels[7] = cels[4];
    for (auto& im : cels) s.loops[0].push_back({im, 0, 0});
    o.AddSprite(e.number, std::move(s));
}

// Rectangles "x,y,w,h" separated by ';'.
std::vector<std::array<int, 4>> Rects(const std::string& list) {
    // Collects the pieces that parse and skips the others without an error. "1,2,3,4;;5,6,7,8"
    // gives two rectangles, and an empty list gives none.
    std::vector<std::array<int, 4>> out;
    size_t pos = 0;
    while (pos < list.size()) {
        size_t end = list.find(';', pos);
        // The last piece has no ';' after it, so it takes the rest of the string, and the loop
        // then stops below.
        std::string part = list.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        std::array<int, 4> r{};
        // Four numbers must be read for the piece to count. Text after the fourth number is
        // ignored.
        if (std::sscanf(part.c_str(), "%d,%d,%d,%d", &r[0], &r[1], &r[2], &r[3]) == 4) out.push_back(r);
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    return out;
}

// Draws the base panel, then lays the optional areas over it. The entry number seeds the grain, so
// a dialog looks the same on every run.
void Dialog(const Entry& e, Output& o) {
    Image img = DialogPanel(e.W(), e.H(), e.Hex("accent", 0x6F8FB5), e.Int("title", 1) != 0, uint64_t(e.number));
    // Optional sunk wells (wells=x,y,w,h;...) and dark panels behind light text (dark=...).
    auto wells = Rects(e.Str("wells"));
    auto darks = Rects(e.Str("dark"));
    if (!wells.empty() || !darks.empty()) {
        // The finished panel is pasted onto a new canvas because DialogPanel returns an image, not
        // something to draw on. Without wells or dark areas this step is skipped.
        Canvas c(img.w, img.h);
        c.Paste(img, 0, 0);
        for (const auto& r : wells) {
            c.FillRect(r[0], r[1], r[2], r[3], ShadowGrey());
            // Each fill leaves one pixel of the previous one showing: shadow at the top and left,
            // highlight at the bottom and right. A well of 10,20,100,30 keeps shadow on column 10,
            // highlight on column 109 and a face of 98 by 28.
            c.FillRect(r[0] + 1, r[1] + 1, r[2] - 1, r[3] - 1, HighlightGrey());
            c.FillRect(r[0] + 1, r[1] + 1, r[2] - 2, r[3] - 2, FaceGrey().Lighter(0.3));
        }
        // Reads the same key with the same default as the panel above, so the dark areas match the
        // frame's accent.
        Colour acc = Colour::Hex(e.Hex("accent", 0x6F8FB5));
        // Painted after the wells, so a dark area covers a well it overlaps.
        for (const auto& r : darks) {
            c.RoundRect(r[0], r[1], r[2], r[3], 6);
            // The gradient is given in canvas coordinates and must start at the rectangle's own
            // top, r[1], to span its full height.
            cairo_pattern_t* p = cairo_pattern_create_linear(0, r[1], 0, r[1] + r[3]);
            Colour top = acc.Darker(0.35), bottom = acc.Darker(0.6);
            cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
            cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
            cairo_set_source(c.cr(), p);
            cairo_fill_preserve(c.cr());
            cairo_pattern_destroy(p);
            c.Set(HighlightGrey());
            cairo_set_line_width(c.cr(), 1);
            cairo_stroke(c.cr());
        }
        img = c.ToImage();
    }
    o.AddSprite(e.number, OneCel(std::move(img)));
}

// A plain panel with a bevel, for frames and trays.
void Panel(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    Colour face = Colour::Hex(e.Hex("colour", 0xDDDDDD));
    // Used for both fills, and the inner one lies over the outer. At 0.5 the rim is covered by 0.5
    // and the middle by 0.75.
    double a = e.Real("alpha", 1.0);
    c.RoundRect(0, 0, w, h, e.Int("radius", 0));
    c.Set(face.Darker(0.5), a);
    cairo_fill(c.cr());
    // One pixel in, so the darker first fill remains as a border. The clamp matters for the
    // default radius 0, which would otherwise become -1.
    c.RoundRect(1, 1, w - 2, h - 2, std::max(0, e.Int("radius", 0) - 1));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    Colour t = face.Lighter(0.3), b = face.Darker(0.08);
    cairo_pattern_add_color_stop_rgba(p, 0, t.r, t.g, t.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, a);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A list-box frame: sunk white well, as tall as its rows.
void ListFrame(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    // Four opaque fills, each a little smaller than the last. What stays visible is shadow at the
    // top and left, highlight at the bottom and right, a dark ring one pixel in, and white from 2
    // inwards. A 100 by 50 frame has a white area of 96 by 46.
    c.FillRect(0, 0, w, h, ShadowGrey());
    c.FillRect(1, 1, w - 1, h - 1, HighlightGrey());
    c.FillRect(1, 1, w - 2, h - 2, Colour::Hex(0x505860));
    c.FillRect(2, 2, w - 4, h - 4, Colour::Hex(0xFFFFFF));
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterControls(Registry& r) {
    r.Add(kTex, "button", Button);
    // Toggle needs a third argument, so a small lambda supplies the shape: false for the square
    // box here, true for the round one below.
    r.Add(kTex, "checkbox", [](const Entry& e, Output& o) { Toggle(e, o, false); });
    r.Add(kTex, "radio", [](const Entry& e, Output& o) { Toggle(e, o, true); });
    r.Add(kTex, "arrow", Arrow);
    r.Add(kTex, "thumb", Thumb);
    r.Add(kTex, "tab", Tab);
    r.Add(kTex, "dialog", Dialog);
    r.Add(kTex, "panel", Panel);
    r.Add(kTex, "listframe", ListFrame);
}

}  // namespace resgen
