// The solitaire table's pieces: the outlines of empty piles, the stacks of
// card edges under a pile's top card, and the Undo, Resign and stock-reset
// buttons.
#include <cmath>
#include <string>
#include <vector>

#include "tools/resgen/src/Recipes.h"

namespace resgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A round arrow around (cx, cy): most of a circle with a head at its end.
void RoundArrow(Canvas& c, double cx, double cy, double r, const Colour& col, double width) {
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, width);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, -kPi * 0.35, kPi * 1.45);
    c.Set(col);
    cairo_stroke(cr);
    double a = -kPi * 0.35;
    double hx = cx + r * std::cos(a), hy = cy + r * std::sin(a);
    double s = width * 2.2;
    cairo_move_to(cr, hx + s, hy - s * 0.2);
    cairo_line_to(cr, hx - s * 0.6, hy - s * 1.1);
    cairo_line_to(cr, hx - s * 0.3, hy + s * 0.9);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Cels: 0 column, 1 waste (and a Bowling lane), 2 foundation, 3 and 5 plain,
// 4 a pile that is turned over (Klondike's waste, reserve piles), 6 a cell.
Image Outline(int kind, int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Colour light = Colour::Hex(0xF2F6EA);
    c.RoundRect(1.5, 1.5, w - 3, h - 3, 5);
    c.Set(Colour::Hex(0x000000), kind == 6 ? 0.28 : 0.16);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.4);
    if (kind == 0) {
        const double dash[2] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
    }
    c.Set(light, 0.7);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    switch (kind) {
    case 1:
        for (int k = 0; k < 3; ++k) {
            c.RoundRect(12 + 6 * k, 26 + 3 * k, 20, 28, 3);
            c.Set(light, 0.35 + 0.15 * k);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        break;
    case 2:
        c.Text("A", w / 2.0, h / 2.0 + 12, 34, light, 1, true, true, false, 0.55);
        break;
    case 4:
        RoundArrow(c, w / 2.0, h / 2.0, 14, light.Darker(0.05), 3);
        break;
    case 6:
        c.RoundRect(6.5, 6.5, w - 13, h - 13, 3);
        c.Set(light, 0.25);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    default:
        break;
    }
    return c.ToImage();
}

void PileOutlines(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int cel = 0; cel < 7; ++cel)
        s.loops[0].push_back({Outline(cel, e.W(), e.H()), 0, 0});
    o.AddSprite(e.number, std::move(s));
}

// The edges of the cards under a top card that lies at (top=x,y) of the
// picture; the stack starts at the left foot and climbs to it.
void StackEdges(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::vector<int> top = e.Ints("top");
    int cards = e.Int("cards", 3);
    if (top.size() != 2 || cards < 1)
        return o.Fail("stack needs top=x,y and cards");
    bool space = e.Str("look") == "space";
    Colour paper = Colour::Hex(space ? 0x142C66 : 0xFBFBF7);
    Colour edge = Colour::Hex(space ? 0x8FB8FF : 0x6A6A66);
    int cw = 56, ch = 80;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    for (int k = 0; k < cards; ++k) {
        double t = cards == 1 ? 0 : double(k) / cards;
        double x = top[0] * t + 0.5, y = (h - ch) + (top[1] - (h - ch)) * t + 0.5;
        c.RoundRect(x, y, cw - 1, ch - 1, 4);
        c.Set(paper);
        cairo_fill_preserve(cr);
        c.Set(edge);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A button with its word or its round arrow drawn in: four state cels. at=x,y
// places it on the screen for a view anchored at (0, -15).
void TableButton(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::string word = e.Str("word");
    std::vector<int> at = e.Ints("at");
    int ox = at.size() == 2 ? at[0] : 0, oy = at.size() == 2 ? at[1] + 15 : 0;
    Colour base = Colour::Hex(e.Hex("colour", 0xD8C89A));
    Sprite s;
    s.loops.emplace_back();
    for (int st = 0; st < 4; ++st) {
        Canvas c(w, h);
        DrawButton(c, st, base, 6);
        Colour ink = Colour::Hex(st == 2 ? 0x8C9096 : 0x2A1A04);
        double shift = st == 1 ? 1 : 0;
        if (word.empty())
            RoundArrow(c, w / 2.0 + shift, h / 2.0 + shift, h * 0.27, ink, 2.4);
        else
            c.Text(word, w / 2.0 + shift, h / 2.0 + 5 + shift, 13, ink, 1, true, false);
        s.loops[0].push_back({c.ToImage(), ox, oy});
    }
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

void RegisterSolitaire(Registry& r) {
    r.Add(kTex, "piles", PileOutlines);
    r.Add(kTex, "stackedges", StackEdges);
    r.Add(kTex, "tablebutton", TableButton);
}

}  // namespace resgen
