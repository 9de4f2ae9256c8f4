// The pinochle table's pieces: the highlight over a card chosen for a meld,
// and the meld panel's tiles with their suit, rank and multiplier overlays.
#include <string>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

// A card chosen for a meld: a golden wash with a bright rim, the card
// still readable beneath.
void CardHighlight(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(1, 1, w - 2, h - 2, 4);
    c.Set(Colour::Hex(0xFFD24A), 0.28);
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0xF0A800), 0.95);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// The meld tiles: cels 0 to 3 a suit sign (clubs, diamonds, hearts,
// spades), 4 to 7 the rank of an around (A, K, Q, J), 8 to 12 the tiles of a
// run, a marriage, an around, a pinochle and a nine, 13 to 15 the
// multipliers x2 to x4. Every cel is drawn below its anchor by the panel's
// title band (offset y=), so that the tiles fill the panel under its title.
void MeldTiles(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    int oy = e.Int("y", 30), ox = e.Int("x", 1);
    Sprite s;
    s.loops.emplace_back();
    auto add = [&](Canvas& c) { s.loops[0].push_back({c.ToImage(), ox, oy}); };
    static const int kSuits[4] = {kClubs, kDiamonds, kHearts, kSpades};
    for (int i = 0; i < 4; ++i) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        bool red = kSuits[i] == kDiamonds || kSuits[i] == kHearts;
        SuitPath(cr, kSuits[i], w - 9, 8, 11);
        c.Set(Colour::Hex(0xFFFFFF), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke_preserve(cr);
        c.Set(Colour::Hex(red ? 0xC8102E : 0x141414));
        cairo_fill(cr);
        add(c);
    }
    static const char* const kRanks[4] = {"A", "K", "Q", "J"};
    for (const char* r : kRanks) {
        Canvas c(w, h);
        c.RoundRect(w - 16, 1, 14, 14, 3);
        c.Set(Colour::Hex(0x2C4A6E));
        cairo_fill(c.cr());
        c.Text(r, w - 9, 12, 11, Colour::Hex(0xFFFFFF), 1, true);
        add(c);
    }
    struct Tile {
        const char* word;
        uint32_t colour;
    };
    static const Tile kTiles[5] = {{"Run", 0xD8E8C8},   {"Marriage", 0xF4D8E0}, {"Around", 0xD8E0F4},
                                   {"Pinochle", 0xF4E8C0}, {"Nine", 0xE4E4E4}};
    for (const Tile& t : kTiles) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        c.RoundRect(0.5, 0.5, w - 1, h - 1, 4);
        Colour base = Colour::Hex(t.colour);
        LinearSource(cr, 0, 0, 0, h, base.Lighter(0.4), base.Darker(0.08));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x5A4A30));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        double size = 9;
        while (size > 6 && c.TextWidth(t.word, size, true) > w - 20) size -= 0.5;
        c.Text(t.word, 3, h / 2.0 + size * 0.36, size, Colour::Hex(0x2A2016), 0, true);
        add(c);
    }
    for (int m = 2; m <= 4; ++m) {
        Canvas c(w, h);
        c.RoundRect(w - 18, h - 12, 17, 11, 3);
        c.Set(Colour::Hex(0xB0201A));
        cairo_fill(c.cr());
        c.Text("x" + std::to_string(m), w - 9.5, h - 3, 9, Colour::Hex(0xFFFFFF), 1, true);
        add(c);
    }
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

void RegisterPinochle(Registry& r) {
    r.Add(kTex, "cardhighlight", CardHighlight);
    r.Add(kTex, "meldtiles", MeldTiles);
}

}  // namespace resgen
