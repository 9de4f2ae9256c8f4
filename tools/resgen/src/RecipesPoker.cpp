// The poker table's pieces: the plate under the pot, the chips in the pot,
// the seats' panels, the bet dialog's chips and the discard mark.
#include <cmath>
#include <string>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

// The chip colours by value, $1 to $25,000, with the colour of their marks.
struct ChipLook {
    uint32_t face, edge;
    const char* label;
};
const ChipLook kChips[8] = {
    {0xF2F2F2, 0x2A5AA8, "$1"},   {0xC0392B, 0xFFFFFF, "$5"},   {0x1E8449, 0xFFFFFF, "$25"},
    {0x222222, 0xE8C040, "$100"}, {0x7D3C98, 0xFFFFFF, "$500"}, {0xE67E22, 0x402000, "$1K"},
    {0x2E86C1, 0xFFFFFF, "$5K"},  {0xD4AC0D, 0x5A3A00, "$25K"},
};

// A brass-rimmed cream plate, the pot and hand texts written on it in the
// dark text font.
void PotPlaque(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0.5, 0.5, w - 1, h - 1, h / 2.5);
    LinearSource(cr, 0, 0, 0, h, Colour::Hex(0xF0C860), Colour::Hex(0x8A5A10));
    cairo_fill(cr);
    c.RoundRect(3, 3, w - 6, h - 6, h / 2.5 - 3);
    LinearSource(cr, 0, 3, 0, h - 3, Colour::Hex(0xFFF8E0), Colour::Hex(0xE8D8A8));
    cairo_fill(cr);
    cairo_move_to(cr, 16, h / 2.0 + 0.5);
    cairo_line_to(cr, w - 16, h / 2.0 + 0.5);
    c.Set(Colour::Hex(0xC8A860), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// Chips in the pot: a stack whose height and colour follow the amount.
void PotChip(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    int v = e.Int("value");
    if (v < 0 || v > 7) v = 0;
    Canvas c(w, h);
    int chips = e.Int("chips", 1);
    double rx = w / 2.0 - 1;
    ChipStack(c, w / 2.0, h - rx * 0.37 - 1, chips, kChips[v].face, rx);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// The panel beside a seat, where its last action or its hand is written;
// its pointer faces the seat's character.
void SeatPanel(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    bool left = e.Str("side") == "left";
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    double tip = 6;
    double x0 = left ? 0.5 : tip + 0.5, x1 = left ? w - tip - 0.5 : w - 0.5;
    c.RoundRect(x0, 0.5, x1 - x0, h - 1, 7);
    double px = left ? x1 : x0;
    double dir = left ? 1 : -1;
    cairo_move_to(cr, px, h / 2.0 - 6);
    cairo_line_to(cr, px + dir * tip, h / 2.0);
    cairo_line_to(cr, px, h / 2.0 + 6);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    LinearSource(cr, 0, 0, 0, h, Colour::Hex(0xFFFCEC), Colour::Hex(0xE4D6B0));
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x7A5A2A));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// One chip seen from above with its value, as a button: a loop per chip,
// cel 0 up and cel 1 pressed.
void BetChips(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Sprite s;
    for (const ChipLook& look : kChips) {
        s.loops.emplace_back();
        for (int pressed = 0; pressed < 2; ++pressed) {
            Canvas c(w, h);
            cairo_t* cr = c.cr();
            double r = std::min(w, h) / 2.0 - 1.5, cx = w / 2.0 + pressed, cy = h / 2.0 + pressed;
            Colour face = Colour::Hex(look.face), edge = Colour::Hex(look.edge);
            if (!pressed) {
                cairo_arc(cr, cx + 1.2, cy + 1.5, r, 0, 2 * M_PI);
                c.Set(Colour::Hex(0x000000), 0.35);
                cairo_fill(cr);
            }
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            RadialSource(cr, cx - r * 0.4, cy - r * 0.4, 1, cx, cy, r, face.Lighter(0.3),
                         pressed ? face.Darker(0.35) : face.Darker(0.15));
            cairo_fill(cr);
            for (int k = 0; k < 8; ++k) {
                double a = k * M_PI / 4;
                cairo_arc(cr, cx, cy, r - 2.5, a - 0.16, a + 0.16);
                cairo_arc_negative(cr, cx, cy, r * 0.72, a + 0.12, a - 0.12);
                cairo_close_path(cr);
                c.Set(edge, 0.9);
                cairo_fill(cr);
            }
            cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
            c.Set(Colour::Hex(pressed ? 0xE0D8C4 : 0xF8F0DC));
            cairo_fill_preserve(cr);
            c.Set(edge, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            c.Set(Colour::Hex(0x1A1208), 0.7);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            std::string label = look.label;
            double size = label.size() > 3 ? 9 : 10;
            c.Text(label, cx, cy + size * 0.36, size, Colour::Hex(0x1A1208), 1, true);
            s.loops.back().push_back({c.ToImage(), 0, 0});
        }
    }
    o.AddSprite(e.number, std::move(s));
}

// Over a card marked for discard: the card dimmed, a red band across it.
void DiscardMark(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0, 0, w, h, 4);
    c.Set(Colour::Hex(0x101010), 0.35);
    cairo_fill(cr);
    double band = 18, y = h / 2.0 - band / 2;
    c.FillRect(0, y, w, band, Colour::Hex(0xB0201A), 0.92);
    c.FillRect(0, y, w, 1, Colour::Hex(0xFFD0C0), 0.9);
    c.FillRect(0, y + band - 1, w, 1, Colour::Hex(0x501008), 0.9);
    double size = 10;
    while (size > 6 && c.TextWidth("DISCARD", size, true) > w - 4) size -= 0.5;
    c.Text("DISCARD", w / 2.0, y + band / 2 + size * 0.36, size, Colour::Hex(0xFFFFFF), 1, true);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterPoker(Registry& r) {
    r.Add(kTex, "potplaque", PotPlaque);
    r.Add(kTex, "potchip", PotChip);
    r.Add(kTex, "seatpanel", SeatPanel);
    r.Add(kTex, "betchips", BetChips);
    r.Add(kTex, "discardmark", DiscardMark);
}

}  // namespace resgen
