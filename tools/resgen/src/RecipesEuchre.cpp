// The Euchre table's own pictures: the suit buttons of the second-round
// dialog and the score board that shows trump, the makers' side and their
// tricks made and lost.
#include <algorithm>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

int SuitOf(const std::string& name) {
    if (name == "clubs") return kClubs;
    if (name == "diamonds") return kDiamonds;
    if (name == "hearts") return kHearts;
    return kSpades;
}

// A square push button with a large suit symbol: normal, pressed, disabled
// (the symbol greyed) and highlighted cels.
void SuitButton(const Entry& e, Output& o) {
    const int w = e.W(), h = e.H();
    const int suit = SuitOf(e.Str("suit"));
    const bool red = suit == kDiamonds || suit == kHearts;
    Sprite s;
    s.loops.emplace_back();
    for (int state = 0; state < 4; ++state) {
        Canvas c(w, h);
        DrawButton(c, state, Colour::Hex(0xE8E4D8), 6);
        cairo_t* cr = c.cr();
        double shift = state == 1 ? 1 : 0;
        double size = std::min(w, h) * 0.62;
        SuitPath(cr, suit, w / 2.0 + shift, h / 2.0 + shift, size);
        Colour ink = state == 2 ? Colour::Hex(0xA8ACB0) : Colour::Hex(red ? 0xC8102E : 0x141414);
        c.Set(ink);
        cairo_fill(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// A light card-shaped board: a well for the trump symbol at (13, 11), the
// side named beside it, and two boxes under "Made:" and "Lost:".
void EuchreBoard(const Entry& e, Output& o) {
    const int w = e.W(), h = e.H();
    const bool space = e.Str("look") == "space";
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Colour rim = space ? Colour::Hex(0x2A4A7A) : Colour::Hex(0x6A4A22);
    Colour paper = space ? Colour::Hex(0xE4ECF8) : Colour::Hex(0xF6ECD2);
    c.RoundRect(0, 0, w, h, 8);
    c.Set(rim);
    cairo_fill(cr);
    c.RoundRect(3, 3, w - 6, h - 6, 6);
    LinearSource(cr, 0, 3, 0, h - 3, paper.Lighter(0.3), paper.Darker(0.06));
    cairo_fill(cr);
    // The trump well.
    c.RoundRect(10, 8, 19, 19, 3);
    c.Set(Colour::Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    c.Set(rim.Lighter(0.3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A rule under the heading and the two number boxes.
    c.FillRect(8, 29, w - 16, 1, rim.Lighter(0.45));
    for (int x : {32, 106}) {
        c.RoundRect(x, 46, 36, 18, 3);
        c.Set(Colour::Hex(0xFFFFFF), 0.85);
        cairo_fill_preserve(cr);
        c.Set(rim.Lighter(0.45));
        cairo_stroke(cr);
    }
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterEuchre(Registry& r) {
    r.Add(kTex, "suitbutton", SuitButton);
    r.Add(kTex, "euchreboard", EuchreBoard);
}

}  // namespace resgen
