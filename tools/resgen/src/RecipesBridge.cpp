// The bridge table's own pictures: suit symbols, the seat labels on the
// name plates, the dummy sign and the ruled rubber score sheet.
#include <sstream>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

int SuitOfName(const std::string& name) {
    if (name == "clubs") return kClubs;
    if (name == "diamonds") return kDiamonds;
    if (name == "hearts") return kHearts;
    return kSpades;
}

// One suit symbol, red or black, with a light rim so that it reads on the
// buttons and on the dialogs alike.
void SuitSymbol(const Entry& e, Output& o) {
    const int w = e.W(), h = e.H();
    const int suit = SuitOfName(e.Str("suit"));
    const bool red = suit == kDiamonds || suit == kHearts;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double s = std::min(w, h) - 1.5;
    SuitPath(cr, suit, w / 2.0, h / 2.0, s);
    c.Set(Colour::Hex(0xFFFFFF), 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke_preserve(cr);
    c.Set(Colour::Hex(red ? 0xC8102E : 0x141414));
    cairo_fill(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A small tab with a word, one cel per word.
void SeatLabel(const Entry& e, Output& o) {
    const int w = e.W(), h = e.H();
    std::vector<std::string> words;
    std::stringstream list(e.Str("words"));
    for (std::string word; std::getline(list, word, ',');)
        words.push_back(word);
    Sprite s;
    s.loops.emplace_back();
    for (const std::string& word : words) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        c.RoundRect(0.5, 0.5, w - 1, h, 4);
        c.Set(Colour::Hex(0x2C4A6E));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0xC8D8EC));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        c.Text(word, w / 2.0, h - 3.5, h * 0.68, Colour::Hex(0xFFFFFF), 1, true);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// The sign beside the dummy's name plate.
void DummySign(const Entry& e, Output& o) {
    const int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0.5, 0.5, w - 1, h - 1, h / 2.0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.86, 0.42);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.88, 0.58, 0.12);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.Set(Colour::Hex(0x5A3400));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    c.Text(e.Str("word", "DUMMY"), w / 2.0, h / 2.0 + h * 0.22, h * 0.62, Colour::Hex(0x3A2000), 1, true);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A dialog holding a ruled score sheet: a paper well with the column
// rule between "We" and "They" and the line between the bonuses above and
// the trick scores below.
void ScoreSheet(const Entry& e, Output& o) {
    const int w = e.W(), h = e.H();
    Image panel = DialogPanel(w, h, e.Hex("accent", 0x4F7A5A), true, uint64_t(e.number));
    Canvas c(w, h);
    c.Paste(panel, 0, 0);
    cairo_t* cr = c.cr();
    const int top = e.Int("top", 30), bottom = e.Int("bottom", h - 40);
    // The well reaches the left bevel: the row labels start at x 0.
    c.FillRect(3, top, w - 11, bottom - top, ShadowGrey());
    c.FillRect(4, top + 1, w - 12, bottom - top - 1, HighlightGrey());
    c.FillRect(4, top + 1, w - 13, bottom - top - 2, Colour::Hex(0xFFFDF4));
    cairo_set_line_width(cr, 1);
    c.Set(Colour::Hex(0x3A5A8A));
    const double column = e.Int("column", 140) + 0.5;
    cairo_move_to(cr, column, top + 3);
    cairo_line_to(cr, column, bottom - 3);
    cairo_stroke(cr);
    for (int y : e.Ints("lines")) {
        cairo_move_to(cr, 8, y + 0.5);
        cairo_line_to(cr, w - 12, y + 0.5);
        cairo_stroke(cr);
    }
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterBridge(Registry& r) {
    r.Add(kTex, "suitsymbol", SuitSymbol);
    r.Add(kTex, "seatlabel", SeatLabel);
    r.Add(kTex, "dummysign", DummySign);
    r.Add(kTex, "rubbersheet", ScoreSheet);
}

}  // namespace resgen
