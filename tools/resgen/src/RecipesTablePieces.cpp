// Pieces of the card tables: turn marker, name plates, trays, score panels,
// chat balloons and the chat log.
#include <algorithm>
#include <cmath>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

void TurnMarker(const Entry& e, Output& o) {
    int w = e.W(), full = e.H();
    // The arrow stops "bottom" rows short of the picture's foot, where the
    // name on the plate below begins.
    double h = full - e.Int("bottom", 0);
    Canvas c(w, full);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, w / 2.0, h - 1);
    cairo_line_to(cr, 1, h * 0.42);
    cairo_line_to(cr, w * 0.3, h * 0.42);
    cairo_line_to(cr, w * 0.3, 1);
    cairo_line_to(cr, w * 0.7, 1);
    cairo_line_to(cr, w * 0.7, h * 0.42);
    cairo_line_to(cr, w - 1, h * 0.42);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.92, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.55, 0.1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.Set(Colour::Hex(0x5A3000));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A name plate under a seat: lit or not, in the space look or the wooden one.
void Plaque(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    bool lit = e.Int("lit") != 0, space = e.Str("look") == "space";
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0, 0, w, h, 6);
    Colour rim = lit ? Colour::Hex(0xE8A818) : space ? Colour::Hex(0x5A6A8A) : Colour::Hex(0x7A5A2A);
    c.Set(rim);
    cairo_fill(cr);
    c.RoundRect(2, 2, w - 4, h - 4, 4);
    // Light faces: the names are written on them in a dark font.
    Colour top = space ? Colour::Hex(lit ? 0xD8F0FF : 0xC4CEDC) : Colour::Hex(lit ? 0xFFF0B0 : 0xE8D8B0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.Lighter(0.4).r, top.Lighter(0.4).g, top.Lighter(0.4).b);
    cairo_pattern_add_color_stop_rgb(p, 1, top.Darker(0.1).r, top.Darker(0.1).g, top.Darker(0.1).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (space) {
        for (int k = 0; k < 2; ++k) {
            cairo_arc(cr, k ? w - 6 : 6, h / 2.0, 1.6, 0, 2 * M_PI);
            c.Set(Colour::Hex(lit ? 0x2A9AD0 : 0x7A8AAA));
            cairo_fill(cr);
        }
    } else {
        for (int k = 0; k < 2; ++k) {
            cairo_arc(cr, k ? w - 6 : 6, 6, 1.5, 0, 2 * M_PI);
            c.Set(Colour::Hex(0x8A6A3A));
            cairo_fill(cr);
        }
    }
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A felt tray where cards are laid, with an optional caption.
void Tray(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0, 0, w, h, 10);
    c.Set(Colour::Hex(0x6A4A22));
    cairo_fill(cr);
    c.RoundRect(4, 4, w - 8, h - 8, 7);
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, 5, w / 2.0, h / 2.0, w * 0.7);
    Colour f = Colour::Hex(e.Hex("colour", 0x1E5E36));
    cairo_pattern_add_color_stop_rgb(p, 0, f.Lighter(0.15).r, f.Lighter(0.15).g, f.Lighter(0.15).b);
    cairo_pattern_add_color_stop_rgb(p, 1, f.Darker(0.3).r, f.Darker(0.3).g, f.Darker(0.3).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    std::string cap = e.Str("caption");
    if (!cap.empty()) c.Text(cap, w / 2.0, 20, 13, Colour::Hex(0xF4E8C8), 1, true, true);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A picture button with its word drawn in (no label): four state cels.
void WordButton(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::string word = e.Str("word");
    Colour base = Colour::Hex(e.Hex("colour", 0xE0C070));
    Sprite s;
    s.loops.emplace_back();
    for (int st = 0; st < 4; ++st) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        Colour top = st == 3 ? base.Lighter(0.6) : st == 1 ? base.Darker(0.2) : st == 2 ? base.Mix(Colour::Hex(0xCCCCCC), 0.8) : base.Lighter(0.3);
        Colour bot = st == 1 ? base.Lighter(0.2) : base.Darker(st == 2 ? 0.05 : 0.2);
        c.RoundRect(0, 0, w, h, h / 2.0);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(p, 1, bot.r, bot.g, bot.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        c.Set(Colour::Hex(st == 2 ? 0x9A9A9A : 0x4A3410));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        double size = std::min(h * 0.55, 15.0);
        c.Text(word, w / 2.0 + (st == 1 ? 1 : 0), h / 2.0 + size * 0.36 + (st == 1 ? 1 : 0), size,
               Colour::Hex(st == 2 ? 0x8C9096 : 0x2A1A04), 1, true, false);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

void Trophy(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    // Rows above "top" stay clear, so a marker placed under a header leaves it
    // readable; the ink keeps to the columns from "left" to "right", so a
    // marker placed between a label and a number leaves both readable.
    double top = e.Int("top", 0), dh = h - top;
    const double left = e.Int("left", 0), right = e.Int("right", w);
    const double half = (right - left) / 2.0;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    double cx = left + half;
    // A star rosette with ribbons.
    cairo_move_to(cr, cx - half * 2 / 3, top + dh * 0.55);
    cairo_line_to(cr, cx - half, h - 1);
    cairo_line_to(cr, cx - half / 3, top + dh * 0.85);
    cairo_line_to(cr, cx, h - 1);
    cairo_line_to(cr, cx + half / 3, top + dh * 0.85);
    cairo_line_to(cr, cx + half, h - 1);
    cairo_line_to(cr, cx + half * 2 / 3, top + dh * 0.55);
    cairo_close_path(cr);
    c.Set(Colour::Hex(0xC0392B));
    cairo_fill(cr);
    double r = std::min<double>(2 * half - 1, dh) * 0.38, cy = top + r + 1;
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.5 : r;
        if (k == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 3, cy - 4, 1, cx, cy - 1, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.6, 0.1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.Set(Colour::Hex(0x7A4A00));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// Score panel: two rows framed, for names and scores.
void ScorePanel(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    bool space = e.Str("look") == "space";
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundRect(0, 0, w, h, 8);
    c.Set(space ? Colour::Hex(0x0E1836) : Colour::Hex(0x2A1A0C), 0.85);
    cairo_fill(cr);
    c.RoundRect(1.5, 1.5, w - 3, h - 3, 7);
    c.Set(space ? Colour::Hex(0x6A9AE0) : Colour::Hex(0xC8A060));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 6, h / 2.0 + 0.5);
    cairo_line_to(cr, w - 6, h / 2.0 + 0.5);
    cairo_move_to(cr, 104.5, 6);
    cairo_line_to(cr, 104.5, h - 6);
    c.Set(space ? Colour::Hex(0x3A5A90) : Colour::Hex(0x7A5A30));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// A speech balloon; the cel is the kind, each with its tail another way.
void Balloons(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::vector<int> kinds = e.Ints("kinds");
    // Text boxes of 124 by 73 at (dx, dy - 10) for each kind.
    const int dx[7] = {54, 42, 55, 67, 76, 67, 54}, dy[7] = {60, 54, 48, 47, 55, 60, 47};
    // Where each tail points: a corner or side of the picture (kind 2, Go
    // Fish's right-hand seat, down to that seat's face on the right).
    const double tx[7] = {0.06, 0.98, 0.985, 0.5, 0.0, 0.5, 0.95}, ty[7] = {0.98, 0.5, 0.93, 0.02, 0.55, 0.99, 0.02};
    Sprite s;
    s.loops.emplace_back();
    for (int k : kinds) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        double cx = dx[k] + 62, cy = dy[k] - 10 + 36.5, ry = 50;
        // The balloon stays inside the picture (kind 4's text box lies far right).
        double rx = std::min({78.0, cx - 3.5, w - 3.5 - cx});
        double px = tx[k] * (w - 1), py = ty[k] * (h - 1);
        double ang = std::atan2(py - cy, px - cx);
        // The outline (the balloon grown, the tail stroked), then the paper;
        // the tail is filled on its own so that where it overlaps the
        // balloon nothing cancels out.
        for (int pass = 0; pass < 2; ++pass) {
            double grow = pass ? 0 : 1.5;
            c.Set(pass ? Colour::Hex(0xFFFFF4) : Colour::Hex(0x3A3A3A));
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx + grow, ry + grow);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_fill(cr);
            cairo_move_to(cr, cx + std::cos(ang + 0.25) * (rx - 6), cy + std::sin(ang + 0.25) * (ry - 6));
            cairo_line_to(cr, px, py);
            cairo_line_to(cr, cx + std::cos(ang - 0.25) * (rx - 6), cy + std::sin(ang - 0.25) * (ry - 6));
            cairo_close_path(cr);
            if (pass == 0) {
                cairo_set_line_width(cr, 3);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke_preserve(cr);
            }
            cairo_fill(cr);
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// The chat log's frame, line strips and input frame: dark glass bands.
void ChatPiece(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::string part = e.Str("part");
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.FillRect(0, 0, w, h, Colour::Hex(part == "line" ? 0x101820 : 0x1A2838));
    if (part == "frame") {
        c.VGradient(0, 0, w, h, Colour::Hex(0x3A5A80), Colour::Hex(0x1A2838));
        c.Text("Chat", 8, h - 6, 11, Colour::Hex(0xFFFFFF), 0, true);
    } else if (part == "input") {
        c.FillRect(0, 0, w, 1, Colour::Hex(0x6A8AB0));
        c.FillRect(4, 3, w - 8, h - 6, Colour::Hex(0x000000));
    }
    c.FillRect(0, 0, 1, h, Colour::Hex(0x6A8AB0));
    c.FillRect(w - 1, 0, 1, h, Colour::Hex(0x6A8AB0));
    (void)cr;
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterTablePieces(Registry& r) {
    r.Add(kTex, "turnmarker", TurnMarker);
    r.Add(kTex, "plaque", Plaque);
    r.Add(kTex, "tray", Tray);
    r.Add(kTex, "wordbutton", WordButton);
    r.Add(kTex, "trophy", Trophy);
    r.Add(kTex, "scorepanel", ScorePanel);
    r.Add(kTex, "balloons", Balloons);
    r.Add(kTex, "chatpiece", ChatPiece);
}

}  // namespace resgen
