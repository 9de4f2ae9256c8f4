// The solitaire table's pieces: the outlines of empty piles, the stacks of
// card edges under a pile's top card, the Undo, Resign and stock-reset
// buttons, the mark of a selected card, Gaps' gap, Slide's arrows, and
// Bowling's score sheet with the mark of the bowler to play.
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
// 4 a reserve pile (and Klondike's waste), 6 a cell. A foundation may start
// with any rank and a reserve pile may never go back to the stock, so their
// marks carry no rank and no direction: a ring round a dot, and the
// cross-hatching of a card's back.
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
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2.0, h / 2.0, 14, 0, 2 * kPi);
        c.Set(light, 0.6);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2.0, h / 2.0, 4, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    case 4: {
        double inset = 9.5, iw = w - 2 * inset, ih = h - 2 * inset;
        c.RoundRect(inset, inset, iw, ih, 3);
        c.Set(light, 0.55);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        c.Set(light, 0.4);
        cairo_set_line_width(cr, 1);
        // Lines of both diagonals every 8 px, evenly about the middle.
        double cx = w / 2.0, cy = h / 2.0, reach = w + h;
        for (int k = -12; k <= 12; ++k)
            for (int dir = -1; dir <= 1; dir += 2) {
                double ox = cx + 8.0 * k;
                cairo_move_to(cr, ox - reach, cy - dir * reach);
                cairo_line_to(cr, ox + reach, cy + dir * reach);
            }
        cairo_stroke(cr);
        cairo_restore(cr);
        break;
    }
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

// A glowing frame the size of a card over the selected card: its middle
// stays clear so the card shows through.
void CardMark(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Colour glow = Colour::Hex(e.Hex("colour", 0xFFD83A));
    for (int k = 0; k < 3; ++k) {
        c.RoundRect(1.5 + k, 1.5 + k, w - 3 - 2 * k, h - 3 - 2 * k, 5 - k);
        c.Set(glow, k == 0 ? 1.0 : 0.55 - 0.2 * k);
        cairo_set_line_width(cr, k == 0 ? 2.6 : 1.2);
        cairo_stroke(cr);
    }
    c.RoundRect(4, 4, w - 8, h - 8, 3);
    c.Set(glow, 0.12);
    cairo_fill(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// An empty place of a card in a row: a sunk slot, opaque, since it lies
// over the right part of the card before it.
void CardGap(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 5);
    c.Set(Colour::Hex(0x6F6A5C));
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0xF2F6EA), 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    c.RoundRect(3.5, 3.5, w - 7, h - 7, 3);
    c.Set(Colour::Hex(0x000000), 0.25);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// Tall arrow buttons beside a row of cards: cel 0 points right (a card
// enters from the left), cel 1 points left.
void RowArrows(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    for (int dir = 0; dir < 2; ++dir) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        c.RoundRect(1.5, 1.5, w - 3, h - 3, 5);
        c.Set(Colour::Hex(0xD8C89A));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x5A4520));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        double cx = w / 2.0, cy = h / 2.0, a = w * 0.32;
        double tip = dir == 0 ? cx + a : cx - a, back = dir == 0 ? cx - a : cx + a;
        cairo_move_to(cr, tip, cy);
        cairo_line_to(cr, back, cy - a * 1.6);
        cairo_line_to(cr, back, cy + a * 1.6);
        cairo_close_path(cr);
        c.Set(Colour::Hex(0x2A1A04));
        cairo_fill(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// A bowling score sheet: the bowler's initials at the left, then ten frames
// of ball boxes over the running total (frames 1-9 25 px wide from x 58,
// the tenth 44 px with three balls), in light lines on a dark board.
void ScoreSheet(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Colour line = Colour::Hex(0xC8D8E8);
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 4);
    c.Set(Colour::Hex(0x18283E));
    cairo_fill_preserve(cr);
    c.Set(line, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    c.Set(line, 0.7);
    for (int f = 0; f <= 10; ++f) {
        double x = 58 + 25 * f + 0.5;
        if (f == 10)
            x = w - 0.5;
        cairo_move_to(cr, x, 1);
        cairo_line_to(cr, x, h - 1);
    }
    cairo_stroke(cr);
    c.Set(line, 0.45);
    for (int f = 0; f < 10; ++f) {
        double x0 = 58 + 25 * f;
        if (f < 9) {
            // The second ball's box in the frame's top right corner.
            cairo_rectangle(cr, x0 + 12.5, 15.5, 12, 15);
        } else {
            for (int b = 0; b < 3; ++b)
                cairo_rectangle(cr, x0 + 5.5 + 13 * b, 15.5, 12, 15);
        }
        c.Text(std::to_string(f + 1), x0 + (f < 9 ? 12.5 : 22), 12, 9, line, 1);
    }
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// The mark of the bowler to play: a bright frame the size of a score sheet.
void SheetMark(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(1, 1, w - 2, h - 2, 4);
    c.Set(Colour::Hex(0xFFD83A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterSolitaire(Registry& r) {
    r.Add(kTex, "piles", PileOutlines);
    r.Add(kTex, "stackedges", StackEdges);
    r.Add(kTex, "tablebutton", TableButton);
    r.Add(kTex, "cardmark", CardMark);
    r.Add(kTex, "cardgap", CardGap);
    r.Add(kTex, "rowarrows", RowArrows);
    r.Add(kTex, "scoresheet", ScoreSheet);
    r.Add(kTex, "sheetmark", SheetMark);
}

}  // namespace resgen
