// The face maker's editor and its save and load dialogs.
#include <cmath>
#include <string>

#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"

namespace resgen {

namespace {

// A rounded push button with a word, in one of four states.
Image Push(int w, int h, const std::string& word, int st, uint32_t face, double size = 13) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Colour b = Colour::Hex(face);
    Colour top = st == 3 ? b.Lighter(0.55) : st == 1 ? b.Darker(0.25) : st == 2 ? b.Mix(Colour::Hex(0xC8C8C8), 0.8) : b.Lighter(0.25);
    Colour bot = st == 1 ? b.Lighter(0.1) : b.Darker(st == 2 ? 0.05 : 0.25);
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bot.r, bot.g, bot.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.Set(Colour::Hex(st == 3 ? 0xFFE070 : st == 2 ? 0x9A9A9A : 0x3A2410));
    cairo_set_line_width(cr, st == 3 ? 2 : 1);
    cairo_stroke(cr);
    if (!word.empty()) {
        double s = size;
        while (s > 7 && c.TextWidth(word, s, true) > w - 8) s -= 0.5;
        c.Text(word, w / 2.0 + (st == 1), h / 2.0 + s * 0.36 + (st == 1), s,
               Colour::Hex(st == 2 ? 0x8C9096 : 0xFFF8E8), 1, true);
    }
    return c.ToImage();
}

void Arrow(Canvas& c, double cx, double cy, double r, double ang, const Colour& col) {
    cairo_t* cr = c.cr();
    for (int k = 0; k < 3; ++k) {
        double a = ang + k * 2 * M_PI / 3;
        if (k == 0) cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        else cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    c.Set(col);
    cairo_fill(cr);
}

// A function button: four states with its word, placed by the cel offsets.
void FuncButton(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int st = 0; st < 4; ++st)
        s.loops[0].push_back({Push(e.W(), e.H(), e.Str("word"), st, e.Hex("colour", 0x8C5A2A)), e.Int("x"), e.Int("y")});
    o.AddSprite(e.number, std::move(s));
}

// Shift and page arrows: four states per direction, one direction per set of four cels.
void ArrowButton(const Entry& e, Output& o) {
    std::vector<int> dirs = e.Ints("dirs");  // 0 up, 1 right, 2 down, 3 left
    std::vector<int> xs = e.Ints("xs"), ys = e.Ints("ys");
    Sprite s;
    s.loops.emplace_back();
    for (size_t d = 0; d < dirs.size(); ++d)
        for (int st = 0; st < 4; ++st) {
            Canvas c(e.W(), e.H());
            c.Paste(Push(e.W(), e.H(), "", st, 0x5A7A9A), 0, 0);
            double ang = dirs[d] == 0 ? -M_PI / 2 : dirs[d] == 1 ? 0 : dirs[d] == 2 ? M_PI / 2 : M_PI;
            Arrow(c, e.W() / 2.0, e.H() / 2.0, std::min(e.W(), e.H()) * 0.28, ang, Colour::Hex(st == 2 ? 0xA0A4AA : 0xFFFFFF));
            s.loops[0].push_back({c.ToImage(), d < xs.size() ? xs[d] : 0, d < ys.size() ? ys[d] : 0});
        }
    o.AddSprite(e.number, std::move(s));
}

// A skin button: cels 0-2 (normal, pressed, disabled) and 3-5 the same when chosen.
void SkinButton(const Entry& e, Output& o) {
    int skin = e.Int("skin");
    Sprite s;
    s.loops.emplace_back();
    for (int chosen = 0; chosen < 2; ++chosen)
        for (int st = 0; st < 3; ++st) {
            Canvas c(e.W(), e.H());
            cairo_t* cr = c.cr();
            cairo_arc(cr, e.W() / 2.0, e.H() / 2.0, e.W() / 2.0 - 1.5, 0, 2 * M_PI);
            c.Set(Colour::Hex(FaceSkin(skin)).Darker(st == 1 ? 0.2 : 0).Mix(Colour::Hex(0xDDDDDD), st == 2 ? 0.6 : 0));
            cairo_fill_preserve(cr);
            c.Set(Colour::Hex(chosen ? 0xFFD83A : 0x3A2410));
            cairo_set_line_width(cr, chosen ? 3 : 1);
            cairo_stroke(cr);
            s.loops[0].push_back({c.ToImage(), e.Int("x"), e.Int("y")});
        }
    o.AddSprite(e.number, std::move(s));
}

// Part-type buttons, all in one sprite: cel c (normal) and c + 1 (lit) per button, placed by offsets.
void PartTypeButtons(const Entry& e, Output& o) {
    struct B { int cel; const char* word; };
    const B bs[10] = {{0, "Torso"}, {2, "Clothing"}, {4, "Head"}, {10, "Eyes"}, {6, "Hair"},
                      {12, "Nose"}, {14, "Mouth"}, {8, "Brows"}, {18, "Facial Hair"}, {16, "Glasses"}};
    std::vector<Cel> cels(20);
    for (int i = 0; i < 10; ++i) {
        int x = 40 + (i % 5) * 84, y = 240 + (i / 5) * 44;
        for (int lit = 0; lit < 2; ++lit)
            cels[size_t(bs[i].cel + lit)] = {Push(e.W(), e.H(), bs[i].word, lit ? 3 : 0, 0x2E6B8A, 12), x, y};
    }
    Sprite s;
    s.loops.push_back(std::move(cels));
    o.AddSprite(e.number, std::move(s));
}

// A stand, by skin colour s: cels s (plain), s + 4 (chosen), s + 8 (lit).
void Stands(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int look = 0; look < 3; ++look)
        for (int skin = 0; skin < 4; ++skin) {
            // A mannequin's head in the skin colour on a turned wooden foot;
            // the rest of the slot stays clear, so clicks beside the head
            // reach the piece buttons below it.
            Canvas c(e.W(), e.H());
            cairo_t* cr = c.cr();
            Colour wood = Colour::Hex(0x9A6A3A), skinColour = Colour::Hex(FaceSkin(skin));
            if (look) {
                Oval(cr, 50, 40, 24.5, 29);
                c.Set(Colour::Hex(look == 1 ? 0xFFC830 : 0x5AB0FF), 0.55);
                cairo_fill(cr);
            }
            c.RoundRect(40, 74, 20, 4, 1.5);
            c.Set(wood);
            cairo_fill(cr);
            c.RoundRect(32, 78, 36, 6, 2);
            c.Set(wood.Darker(0.15));
            cairo_fill(cr);
            cairo_rectangle(cr, 45, 58, 10, 17);
            c.Set(skinColour.Darker(0.12));
            cairo_fill(cr);
            Oval(cr, 50, 39.5, 20.5, 25);
            cairo_pattern_t* g = cairo_pattern_create_radial(44, 30, 2, 44, 30, 34);
            Colour hi = skinColour.Lighter(0.15), lo = skinColour.Darker(0.12);
            cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
            cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            c.Set(skinColour.Darker(0.35));
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
            s.loops[0].push_back({c.ToImage(), 0, 0});
        }
    o.AddSprite(e.number, std::move(s));
}

// Piece buttons: cels 0-3 a whole stand, 4-7 its left half, 8-11 its right half (normal, pressed, disabled, lit).
void PieceButtons(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int which = 0; which < 3; ++which)
        for (int st = 0; st < 4; ++st) {
            int w = which ? e.W() / 2 : e.W(), h = e.H();
            Canvas c(w, h);
            cairo_t* cr = c.cr();
            c.RoundRect(1.5, 1.5, w - 3, h - 3, 6);
            c.Set(Colour::Hex(st == 3 ? 0x3A8AD0 : st == 1 ? 0x1A4A70 : 0xC8B898), st == 0 ? 0.5 : 0.9);
            cairo_set_line_width(cr, st == 3 || st == 1 ? 2.5 : 1);
            cairo_stroke(cr);
            // A corner tab so the button has pixels to show its state.
            c.RoundRect(3, h - 9, 12, 6, 2);
            c.Set(Colour::Hex(st == 2 ? 0xD8D8D8 : 0x8C5A2A));
            cairo_fill(cr);
            s.loops[0].push_back({c.ToImage(), which == 2 ? e.W() / 2 : 0, 0});
        }
    o.AddSprite(e.number, std::move(s), "");
}

// Page buttons: cels 0-3 unchecked, 4-7 checked; the page number is the button's label.
void PageButtons(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int checked = 0; checked < 2; ++checked)
        for (int st = 0; st < 4; ++st)
            s.loops[0].push_back({Push(e.W(), e.H(), "", checked ? 3 : st, checked ? 0xC08A2A : 0x8C6A4A), 0, 0});
    o.AddSprite(e.number, std::move(s));
}

// The name of the current part type, glowing softly (the prop cycles through the cels).
void PartLabel(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    int frames = e.Cels()[0];
    for (int f = 0; f < frames; ++f) {
        Canvas c(e.W(), e.H());
        double glow = 0.3 + 0.7 * f / std::max(1, frames - 1);
        c.Text(e.Str("word"), e.W() / 2.0, e.H() * 0.72, 22, Colour::Hex(0xFFD83A), 1, true, true, false, 0.35 * glow);
        c.Text(e.Str("word"), e.W() / 2.0, e.H() * 0.72, 20, Colour::Hex(0xFFF4D8).Mix(Colour::Hex(0xFFD83A), glow), 1, true, true);
        s.loops[0].push_back({c.ToImage(), e.Int("x"), e.Int("y")});
    }
    o.AddSprite(e.number, std::move(s));
}

// The hanger a torso preview hangs on (cel 0) and its shadow (cel 1).
void Hanger(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int cel = 0; cel < 2; ++cel) {
        Canvas c(e.W(), e.H());
        cairo_t* cr = c.cr();
        if (cel == 0) {
            cairo_move_to(cr, 20, 66);
            cairo_line_to(cr, 50, 56);
            cairo_line_to(cr, 80, 66);
            cairo_move_to(cr, 50, 56);
            cairo_line_to(cr, 50, 50);
            cairo_arc_negative(cr, 53, 47, 3, M_PI, 0);
            c.Set(Colour::Hex(0x7A6A5A));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        } else {
            c.RoundRect(14, 60, 72, 24, 6);
            c.Set({0, 0, 0}, 0.15);
            cairo_fill(cr);
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// The editor's backdrop: a workshop with shelves for the stands and a mirror for the face.
void EditorBack(const Entry& e, Output& o) {
    Canvas c(e.W(), e.H());
    cairo_t* cr = c.cr();
    c.VGradient(0, 0, e.W(), e.H(), Colour::Hex(0x6A4424), Colour::Hex(0x3A2410));
    Rng rng(uint64_t(e.number));
    c.Grain(rng, 0.04);
    c.RoundRect(36, 8, 424, 212, 10);
    c.Set(Colour::Hex(0x2A1A0C), 0.55);
    cairo_fill(cr);
    c.FillRect(40, 104, 416, 4, Colour::Hex(0x8A6A3A));
    c.FillRect(40, 188, 416, 4, Colour::Hex(0x8A6A3A));
    c.RoundRect(489, 10, 128, 110, 12);
    c.Set(Colour::Hex(0xD8B25A));
    cairo_fill(cr);
    c.RoundRect(495, 16, 116, 98, 8);
    c.VGradient(495, 16, 116, 98, Colour::Hex(0xE8F0F8), Colour::Hex(0xB8C8D8));
    c.RoundRect(30, 232, 430, 232, 10);
    c.Set({0, 0, 0}, 0.25);
    cairo_fill(cr);
    c.Text("Face Maker", 555, 470, 16, Colour::Hex(0xF2D27A), 1, true, true);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::TrueColour));
}

// Save and load face dialogs; the question of the replace dialog is part of its picture.
void FaceDialog(const Entry& e, Output& o) {
    Image img = DialogPanel(e.W(), e.H(), 0x8C6A3A, true, uint64_t(e.number));
    Canvas c(img.w, img.h);
    c.Paste(img, 0, 0);
    cairo_t* cr = c.cr();
    // The face preview's mirror at the preview's origin.
    int fx = e.Int("facex", 58), fy = e.Int("facey", 92);
    c.RoundRect(fx - 8, fy - 8, 116, 100, 10);
    c.Set(Colour::Hex(0xD8B25A));
    cairo_fill(cr);
    c.RoundRect(fx - 3, fy - 3, 106, 90, 7);
    c.Set(Colour::Hex(0xE8F0F8));
    cairo_fill(cr);
    std::string title = e.Str("title");
    if (!title.empty()) c.Text(title, e.W() / 2.0, 18, 13, Colour::Hex(0x2A1A0A), 1, true, true);
    if (e.Int("namelabel", 0)) c.Text("Name:", 198, 56, 12, Colour::Hex(0x202020), 2, true);
    if (e.Has("listlabel")) c.Text("Saved faces:", 208, e.Int("listlabel"), 12, Colour::Hex(0x202020), 0, true);
    std::string q = e.Str("question");
    if (!q.empty()) {
        size_t nl = q.find("\\n");
        std::string a = q.substr(0, nl), b = nl == std::string::npos ? "" : q.substr(nl + 2);
        c.Text(a, e.W() / 2.0, 44, 12, Colour::Hex(0x202020), 1, true);
        if (!b.empty()) c.Text(b, e.W() / 2.0, 60, 12, Colour::Hex(0x202020), 1, true);
    }
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

void ListArrow(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    int dir = e.Int("dir");
    for (int st = 0; st < 4; ++st) {
        Canvas c(e.W(), e.H());
        c.Paste(Push(e.W(), e.H(), "", st, 0x8C6A3A), 0, 0);
        if (dir >= 0) Arrow(c, e.W() / 2.0, e.H() / 2.0, e.W() * 0.28, dir == 0 ? -M_PI / 2 : M_PI / 2, Colour::Hex(st == 2 ? 0xA0A4AA : 0xFFFFFF));
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    if (dir < 0) s.loops[0].resize(1);
    o.AddSprite(e.number, std::move(s));
}

// The picture a Player Setup row shows for a player with a face of his own:
// a face being drawn, in the 100 by 84 units of a portrait scaled to the size.
void FaceIcon(const Entry& e, Output& o) {
    Canvas c(e.W(), e.H());
    cairo_t* cr = c.cr();
    cairo_scale(cr, e.W() / 100.0, e.H() / 84.0);
    c.RoundRect(0, 0, 100, 84, 6);
    c.Set(Colour::Hex(0x8C6A3A));
    cairo_fill(cr);
    c.RoundRect(5, 5, 90, 74, 4);
    c.VGradient(5, 5, 90, 74, Colour::Hex(0xE8F0F8), Colour::Hex(0xB8C8D8));
    Oval(cr, 50, 38, 17, 21);
    c.Set(Colour::Hex(FaceSkin(1)));
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x5A6A7A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 20, 79);
    cairo_curve_to(cr, 22, 64, 38, 60, 50, 60);
    cairo_curve_to(cr, 62, 60, 78, 64, 80, 79);
    cairo_stroke(cr);
    // Eyes and a smile, and the pencil that is drawing them.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, 50 + side * 7, 35, 2.2, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x2A3A4A));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 42, 46);
    cairo_curve_to(cr, 46, 51, 54, 51, 58, 46);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 66, 58);
    cairo_line_to(cr, 86, 22);
    cairo_set_line_width(cr, 6);
    c.Set(Colour::Hex(0xE8B030));
    cairo_stroke(cr);
    cairo_move_to(cr, 66, 58);
    cairo_line_to(cr, 69, 52.5);
    c.Set(Colour::Hex(0x3A2A1A));
    cairo_stroke(cr);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterFaceMaker(Registry& r) {
    r.Add(kTex, "fmicon", FaceIcon);
    r.Add(kTex, "fmfunc", FuncButton);
    r.Add(kTex, "fmarrows", ArrowButton);
    r.Add(kTex, "fmskin", SkinButton);
    r.Add(kTex, "fmparttypes", PartTypeButtons);
    r.Add(kTex, "fmstands", Stands);
    r.Add(kTex, "fmpieces", PieceButtons);
    r.Add(kTex, "fmpages", PageButtons);
    r.Add(kTex, "fmlabel", PartLabel);
    r.Add(kTex, "fmhanger", Hanger);
    r.Add(kTex, "fmback", EditorBack);
    r.Add(kTex, "fmdialog", FaceDialog);
    r.Add(kTex, "fmlistarrow", ListArrow);
}

}  // namespace resgen
