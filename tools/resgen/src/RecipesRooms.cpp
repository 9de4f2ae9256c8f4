// The shell's rooms: start room, game choice, credits, closing picture.
#include <cmath>
#include <string>

#include "tools/resgen/src/CharacterArt.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

// The index into this list is the game number that kGameCel, the values of kColumnOrder and suitOf
// in StartButtons also go by. A game added or moved here must be added or moved in those tables
// too, or a sign gets the wrong label, place or suit.
const char* kGameNames[14] = {"Solitaire", "Cribbage", "Hearts", "Spades", "Old Maid", "Gin Rummy", "Euchre",
                              "Crazy Eights", "War", "Poker", "Bridge", "Pinochle", "Memory Match", "Go Fish"};

// The text is drawn twice: first a black copy 1.5 pixels right and down at 0.55 opacity, then the
// coloured one over it. The order matters, since the shadow would otherwise dull the letters. The
// y given is the baseline.
void Shadowed(Canvas& c, const std::string& t, double x, double y, double size, uint32_t col, int align = 1,
              bool serif = true) {
    c.Text(t, x + 1.5, y + 1.5, size, {0, 0, 0}, align, true, serif, false, 0.55);
    c.Text(t, x, y, size, Colour::Hex(col), align, true, serif);
}

// A brass-edged sign with a label; lit is the highlighted look.
Image Sign(int w, int h, const std::string& label, bool lit, uint32_t face, int suit = -1) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Colour f = Colour::Hex(face);
    // The whole plate is filled in brass first and the face laid over it 2 pixels in from each
    // side. What stays uncovered is the rim, so no outline is stroked.
    c.RoundRect(0, 0, w, h, 7);
    c.Set(Colour::Hex(lit ? 0xFFE9A0 : 0xB8923E));
    cairo_fill(cr);
    c.RoundRect(2, 2, w - 4, h - 4, 5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, h - 2);
    // Both looks come from one face colour: the lit sign runs from much lighter to slightly
    // lighter, the normal one from slightly lighter to clearly darker. A caller therefore passes
    // the same face for both cels of a pair.
    Colour t = lit ? f.Lighter(0.45) : f.Lighter(0.12), b = lit ? f.Lighter(0.1) : f.Darker(0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, t.r, t.g, t.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this gives up just the reference
    // held here. Without it each sign would leak a pattern.
    cairo_pattern_destroy(p);
    double tx = w / 2.0;
    // A negative suit means a sign without a symbol. With one, the symbol sits at x 17 and the
    // label's centre moves 10 pixels right to make room.
    if (suit >= 0) {
        SuitPath(cr, suit, 17, h / 2.0, h * 0.5);
        // Suits 2 and 3 are painted red, 0 and 1 black, so this test depends on the numbering of
        // the suit constants.
        c.Set(Colour::Hex(suit >= 2 ? 0xE8384F : 0x101010));
        cairo_fill_preserve(cr);
        c.Set({1, 1, 1}, 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        tx += 10;
    }
    // A sign 30 high starts at 15.6, one 50 high is held to 16. The loop then takes off half a
    // point at a time until the label fits: a 150 wide sign leaves it 110 pixels with a suit and
    // 134 without. Shrinking stops once the size is 8 or less, so a very long label can still be
    // wider than its space.
    double size = std::min(h * 0.52, 16.0);
    while (size > 8 && c.TextWidth(label, size, true, true) > w - (suit >= 0 ? 40 : 16)) size -= 0.5;
    // The baseline lies 0.36 of the size below the middle, which centres the capitals by eye: on a
    // sign 30 high with size 15.6 it falls at about 20.6.
    Shadowed(c, label, tx, h / 2.0 + size * 0.36, size, lit ? 0xFFFFFF : 0xF6EBD0);
    return c.ToImage();
}

// The grayed loop of a sheet of signs: both cels of a pair (normal and lit)
// show the normal sign in grey, for a button that is disabled.
std::vector<Cel> GrayedSigns(const std::vector<Cel>& signs) {
    std::vector<Cel> out(signs.size());
    for (size_t c = 0; c < signs.size(); ++c) {
        // Clearing the lowest bit maps each cel to the even one of its pair: 6 and 7 both take cel
        // 6. The sheet must keep its normal signs at even indices and the lit ones straight after
        // them.
        const Cel& normal = signs[c & ~size_t(1)];
        // The offsets are copied along with the picture, so a button stays where it is when it
        // changes to the grey loop.
        out[c] = {Grayed(normal.img), normal.ox, normal.oy};
    }
    return out;
}

// A sign's top-left corner in the room, then its size. The places are written as bare lists such
// as {28, 358, 150, 32}, so the order of the fields must stay.
struct Place { int x, y, w, h; };

// Where the start room's buttons stand (cel c; c + 1 is the lit form).
const int kGameCel[14] = {14, 12, 16, 30, 28, 18, 20, 24, 26, 34, 10, 32, 8, 22};
// Read by slot, it gives the game that stands there: slots 0 to 6 run down the left column, 7 to
// 13 down the right. Each game number must appear once, because GamePlace puts a game it can't
// find in slot 0, on top of another sign.
const int kColumnOrder[14] = {2, 3, 10, 6, 11, 1, 5, 9, 7, 4, 13, 8, 12, 0};

// Searches kColumnOrder for the game's slot and turns that into a position. Game 5 is in slot 6,
// so it lands at x 28, y 80 + 6 * 38 = 308; game 9 is in slot 7 and starts the right column at x
// 190, y 80. Rows are 38 apart for signs 30 high, which leaves a gap of 8.
Place GamePlace(int game) {
    int slot = 0;
    for (int i = 0; i < 14; ++i)
        if (kColumnOrder[i] == game) slot = i;
    return {slot < 7 ? 28 : 190, 80 + (slot % 7) * 38, 150, 30};
}

void StartButtons(const Entry& e, Output& o) {
    // The cels are filled out of order, so the list has its full size from the start. Cels 0 and 1
    // are Internet Games, 2 to 5 the two scenes, 6 and 7 Customize, and 8 to 35 the games through
    // kGameCel. Together they fill all 36, and an index past that would write outside the list.
    std::vector<Cel> cels(36);
    auto put = [&](int cel, Place p, const std::string& label, uint32_t face, int suit) {
        for (int lit = 0; lit < 2; ++lit) cels[size_t(cel + lit)] = {Sign(p.w, p.h, label, lit != 0, face, suit), p.x, p.y};
    };
    const int suitOf[14] = {2, 1, 3, 0, 3, 1, 0, 2, 0, 2, 1, 3, 2, 1};
    for (int g = 0; g < 14; ++g) put(kGameCel[g], GamePlace(g), kGameNames[g], 0x2B5C3A, suitOf[g]);
    // This sign stands under the left column; FaceMakerButton puts its own at the same height
    // under the right one, from a separate sprite.
    put(6, {28, 358, 150, 32}, "Customize", 0x5A3A6E, -1);
    put(0, {362, 404, 150, 32}, "Internet Games", 0x1E4E8C, -1);
    // Cabin and space: small scenes with a caption.
    for (int which = 0; which < 2; ++which)
        for (int lit = 0; lit < 2; ++lit) {
            int w = 122, h = 96;
            Canvas c(w, h);
            cairo_t* cr = c.cr();
            c.RoundRect(0, 0, w, h, 8);
            c.Set(Colour::Hex(lit ? 0xFFE9A0 : 0xB8923E));
            cairo_fill(cr);
            // The saved state keeps the clip to this scene alone. Shapes may run past the inner
            // edge, as the grass does by reaching row 102 of 96, and the rounded corners cut them
            // off.
            cairo_save(cr);
            c.RoundRect(3, 3, w - 6, h - 6, 6);
            cairo_clip(cr);
            if (which == 0) {
                c.VGradient(0, 0, w, h, Colour::Hex(0x7FB2E0), Colour::Hex(0xDDEEF8));
                c.FillRect(0, 62, w, 40, Colour::Hex(0x4E7A3A));
                cairo_move_to(cr, 30, 44);
                cairo_line_to(cr, 61, 20);
                cairo_line_to(cr, 92, 44);
                cairo_close_path(cr);
                c.Set(Colour::Hex(0x6B2E1A));
                cairo_fill(cr);
                c.FillRect(36, 44, 50, 24, Colour::Hex(0x8C5A30));
                for (int k = 0; k < 5; ++k) c.FillRect(36, 46 + k * 4.5, 50, 1, Colour::Hex(0x5A3418));
                c.FillRect(56, 52, 10, 16, Colour::Hex(0x3A2010));
                c.FillRect(72, 28, 6, 12, Colour::Hex(0x5A3A2A));
            } else {
                c.VGradient(0, 0, w, h, Colour::Hex(0x050818), Colour::Hex(0x1A1040));
                // The generator is seeded afresh for each picture, so the normal and the lit scene
                // get the same stars and the sky doesn't jump when the button lights up.
                Rng rng(77);
                for (int k = 0; k < 40; ++k) {
                    // Radius, y and x are drawn in this order, one declarator after another.
                    // Changing the order of the draws, or adding one, changes the whole sky.
                    double r = rng.Range(0.3, 1.0), y = rng.Range(0, h), x = rng.Range(0, w);
                    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                    c.Set({1, 1, 1}, rng.Range(0.4, 1));
                    cairo_fill(cr);
                }
                cairo_arc(cr, 60, 44, 22, 0, 2 * M_PI);
                cairo_pattern_t* p = cairo_pattern_create_radial(52, 36, 2, 60, 44, 22);
                cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.75, 0.45);
                cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.25, 0.15);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                cairo_pattern_destroy(p);
                // The ring's path is made under a flattened scale, which is undone before the
                // stroke. The ellipse is thus 36 by about 10 pixels, but its line stays 2 pixels
                // wide all round.
                cairo_save(cr);
                cairo_translate(cr, 60, 44);
                cairo_scale(cr, 1, 0.28);
                cairo_arc(cr, 0, 0, 36, 0, 2 * M_PI);
                cairo_restore(cr);
                c.Set(Colour::Hex(0xE8D8B0), 0.8);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
            c.FillRect(0, h - 24, w, 24, {0, 0, 0}, lit ? 0.35 : 0.55);
            // Ends the clip, so the caption and its shadow are drawn freely over the dark strip.
            cairo_restore(cr);
            Shadowed(c, which == 0 ? "Cabin" : "Space", w / 2.0, h - 8, 15, lit ? 0xFFFFFF : 0xF6EBD0);
            // Cabin takes cels 2 and 3, Space 4 and 5. At 122 wide, the scenes at x 362 and 496
            // stand 12 pixels apart.
            cels[size_t(2 + which * 2 + lit)] = {c.ToImage(), which == 0 ? 362 : 496, 300};
        }
    Sprite s;
    s.loops.push_back(std::move(cels));
    // The grey loop is built from s.loops[0], because cels has been moved from by now. The new
    // loop is complete before push_back may move the old one in memory.
    s.loops.push_back(GrayedSigns(s.loops[0]));
    o.AddSprite(e.number, std::move(s));
}

void FaceMakerButton(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int lit = 0; lit < 2; ++lit) s.loops[0].push_back({Sign(150, 32, "Face Maker", lit != 0, 0x8C4A2A), 190, 358});
    s.loops.push_back(GrayedSigns(s.loops[0]));
    o.AddSprite(e.number, std::move(s));
}

// A turning globe; frames advance the longitude.
Image Globe(int size, double turn) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    double r = size / 2.0 - 1, cx = size / 2.0, cy = size / 2.0;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, 1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.7, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.2, 0.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Continents: blobs on the sphere, moved by the turn.
    Noise n(5);
    Image land(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Takes the middle of the pixel into a disc of radius 1 about the globe's centre.
            // Pixels with d2 of 1 or more lie off the globe and are skipped, which also keeps the
            // square root below from going negative.
            double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r, d2 = dx * dx + dy * dy;
            if (d2 >= 1) continue;
            double z = std::sqrt(1 - d2);
            // Depth and dx give the longitude, dy alone the latitude. Adding the turn to the
            // longitude is what moves the land from frame to frame.
            double lon = std::atan2(dx, z) + turn, lat = std::asin(dy);
            // The noise is read through the cosine and sine of the longitude, so it comes back to
            // the same value after a full turn. Reading it by the longitude itself would leave a
            // seam.
            double v = n.Fbm(std::cos(lat) * std::cos(lon) * 2 + 3, std::cos(lat) * std::sin(lon) * 2 + lat * 1.5, 4);
            // The threshold sets how much is land; a higher one leaves more sea. The shade falls
            // from 1 at the middle to 0.55 at the rim, so the green goes from 160 down to 88.
            if (v > 0.52) {
                double shade = 0.55 + 0.45 * z;
                land.at(x, y) = {uint8_t(70 * shade), uint8_t(160 * shade), uint8_t(70 * shade), 255};
            }
        }
    // The land goes on before the rim and the gloss, so that both lie over it.
    c.Paste(land, 0, 0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    c.Set({1, 1, 1}, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, 0, 2 * M_PI);
    c.Set({1, 1, 1}, 0.18);
    cairo_fill(cr);
    return c.ToImage();
}

void GlobeSprite(const Entry& e, Output& o) {
    // The first cel count of the entry is the number of frames, so the entry must have one. With 8
    // frames each turns the globe 45 degrees; the last stands at 315, and the first follows it
    // without a jump.
    int frames = e.Cels()[0];
    Sprite s;
    s.loops.emplace_back();
    for (int i = 0; i < frames; ++i) s.loops[0].push_back({Globe(e.W(), i * 2 * M_PI / frames), e.Int("x"), e.Int("y")});
    o.AddSprite(e.number, std::move(s));
}

// Five cards fanned from a point at their feet.
void FanOfCards(Canvas& c, double cx, double cy, double scale, int seed) {
    // The seed fixes the cards' suits, which may repeat; the ranks are set, from ten up to the ace
    // as 1.
    Rng rng{uint64_t(seed)};
    const int ranks[5] = {10, 11, 12, 13, 1};
    for (int k = -2; k <= 2; ++k) {
        double a = k * 0.3, ca = std::cos(a), sa = std::sin(a);
        // Turns a point of the upright card about the feet, then scales and moves it. The card
        // lies from 8 to 48 units above the pivot, so at scale 2 it is 56 by 80 pixels and starts
        // 16 above it.
        auto at = [&](double x, double y) { return Pt{cx + (x * ca - y * sa) * scale, cy + (x * sa + y * ca) * scale}; };
        MiniCard(c, at(-14, -48), at(14, -48), at(-14, -8), rng.Below(4), ranks[k + 2]);
    }
}

void SlideShow(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    // The captions go with the slides by index: i picks both the text here and the picture in
    // SlidePicture, so the two lists must keep the same order and length.
    const char* captions[7] = {"Hearts and Spades", "Play a hand of Bridge", "Thirty solitaires", "Poker night",
                               "A cabin in the woods", "Cards among the stars", "Make your own face"};
    for (int i = 0; i < 7; ++i) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        c.RoundRect(0, 0, w, h, 4);
        cairo_clip(cr);
        SlidePicture(c, i);
        // The strip covers the bottom 30 rows of the picture, so whatever a slide draws there
        // shows only dimly.
        c.FillRect(0, h - 30, w, 30, {0, 0, 0}, 0.55);
        cairo_restore(cr);
        Shadowed(c, captions[i], w / 2.0, h - 10, 15, 0xFFF4D8);
        c.RoundRect(0.5, 0.5, w - 1, h - 1, 4);
        c.Set(Colour::Hex(0xD9B25A));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        s.loops[0].push_back({c.ToImage(), e.Int("x"), e.Int("y")});
    }
    o.AddSprite(e.number, std::move(s));
}

void Wallpaper(Canvas& c, uint32_t a, uint32_t b) {
    c.VGradient(0, 0, c.w(), c.h(), Colour::Hex(a), Colour::Hex(b));
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 1);
    for (int x = 0; x < c.w(); x += 24)
        for (int y = 0; y < c.h(); y += 24) {
            // The suit follows column plus row, which makes each suit run in diagonals: the tile
            // at x 48, y 24 gets (2 + 1) % 4 = 3. At 0.05 opacity the pattern is barely visible
            // behind the text.
            SuitPath(cr, (x / 24 + y / 24) % 4, x + 12, y + 12, 8);
            c.Set({1, 1, 1}, 0.05);
            cairo_fill(cr);
        }
}

void StartRoom(const Entry& e, Output& o) {
    Canvas c(e.W(), e.H());
    cairo_t* cr = c.cr();
    Wallpaper(c, 0x1D3B4A, 0x0C1A24);
    c.VGradient(0, 440, 640, 40, Colour::Hex(0x5A3A1E), Colour::Hex(0x2E1C0C));
    Shadowed(c, "Zevra Card Games", 320, 50, 34, 0xF2D27A);
    // Panels behind the two columns and the scene buttons.
    c.RoundRect(16, 70, 336, 282, 10);
    // The panel spans x 16 to 352 and y 70 to 352, round the signs that GamePlace sets at x 28 to
    // 340 and y 80 to 338. Like the rest of this room it is in fixed pixels of a 640 by 480
    // picture, so moving the columns means moving it too.
    c.Set({0, 0, 0}, 0.28);
    cairo_fill(cr);
    c.RoundRect(354, 66, 270, 218, 8);
    c.Set(Colour::Hex(0x2A1A0A));
    cairo_fill(cr);
    // Globe stand.
    cairo_move_to(cr, 548, 452);
    cairo_line_to(cr, 560, 440);
    cairo_line_to(cr, 572, 452);
    cairo_close_path(cr);
    c.Set(Colour::Hex(0xB8923E));
    cairo_fill(cr);
    c.Text("Choose a game, or visit the cabin or space", 320, 470, 12, Colour::Hex(0xE8DCC0), 1, false, true, true);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::TrueColour));
}

void ChoiceRoom(const Entry& e, Output& o) {
    Canvas c(e.W(), e.H());
    cairo_t* cr = c.cr();
    Wallpaper(c, 0x24304E, 0x0C1020);
    Shadowed(c, "Welcome to", 320, 110, 22, 0xE8DCC0);
    Shadowed(c, "Zevra Card Games", 320, 160, 44, 0xF2D27A);
    FanOfCards(c, 110, 330, 2.0, 5);
    FanOfCards(c, 540, 330, 2.0, 9);
    // The dark panel lies behind the two signs of ChoiceButtons, which stand at x 190, y 300 and
    // 400.
    c.RoundRect(170, 280, 300, 190, 12);
    c.Set({0, 0, 0}, 0.3);
    cairo_fill(cr);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::TrueColour));
}

void ChoiceButtons(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    // The cels come in pairs, normal then lit: 0 and 1 for Play, 2 and 3 for Internet Games.
    for (int b = 0; b < 2; ++b)
        for (int lit = 0; lit < 2; ++lit)
            s.loops[0].push_back({Sign(230, 50, b == 0 ? "Play" : "Internet Games", lit != 0, b == 0 ? 0x2B5C3A : 0x1E4E8C),
                                  190, b == 0 ? 300 : 400});
    o.AddSprite(e.number, std::move(s));
}

// A check box with its label drawn in, cels as a check box's.
void LabelledCheck(const Entry& e, Output& o) {
    std::string label = e.Str("label");
    Sprite s;
    s.loops.emplace_back();
    for (int checked = 0; checked < 2; ++checked)
        for (int st = 0; st < 4; ++st) {
            Canvas c(e.W(), e.H());
            cairo_t* cr = c.cr();
            c.RoundRect(0.5, 2.5, 14, 14, 2);
            // The cel is checked * 4 + st, so a ticked box in state 3 is cel 7. State 1 has a grey
            // box, state 3 a bluish one with a white label; 0 and 2 look alike.
            c.Set(Colour::Hex(st == 3 ? 0xE6F0FC : st == 1 ? 0xC8CED6 : 0xFFFFFF));
            cairo_fill_preserve(cr);
            c.Set(Colour::Hex(0x404850));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            if (checked) {
                cairo_set_line_width(cr, 2.2);
                cairo_move_to(cr, 3.5, 9.5);
                cairo_line_to(cr, 6.5, 13);
                cairo_line_to(cr, 12, 5);
                c.Set(Colour::Hex(0x1B3F73));
                cairo_stroke(cr);
            }
            c.Text(label, 21, 14, 12, Colour::Hex(st == 3 ? 0xFFFFFF : 0xE8DCC0), 0, true, false);
            s.loops[0].push_back({c.ToImage(), e.Int("x"), e.Int("y")});
        }
    o.AddSprite(e.number, std::move(s));
}

void CreditsBack(const Entry& e, Output& o) {
    Canvas c(e.W(), e.H());
    Wallpaper(c, 0x2A1A3A, 0x0C0818);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::TrueColour));
}

// A band of the credits room that the text scrolls under.
void CreditsBand(const Entry& e, Output& o) {
    Canvas c(e.W(), e.H());
    cairo_t* cr = c.cr();
    // Any other value of the entry's edge gives the bottom band. The two are mirrored, with the
    // dark end of the gradient and the gold line on the side where the text passes.
    bool top = e.Str("edge") == "top";
    c.VGradient(0, 0, e.W(), e.H(), Colour::Hex(top ? 0x3A2450 : 0x150C20), Colour::Hex(top ? 0x150C20 : 0x3A2450));
    if (top) {
        Shadowed(c, "Credits", 320, 52, 34, 0xF2D27A);
        c.FillRect(0, e.H() - 3, e.W(), 3, Colour::Hex(0xD9B25A));
    } else {
        c.FillRect(0, 0, e.W(), 3, Colour::Hex(0xD9B25A));
        FanOfCards(c, 320, 110, 1.6, 3);
        c.Text("Click or press a key to go back", 320, 150, 12, Colour::Hex(0xE8DCC0), 1, false, true, true);
    }
    (void)cr;
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// The credits: what the program is, who plays in it, and the free software
// and fonts it is made with, with their licences.
void CreditsText(const Entry& e, Output& o) {
    // The kinds index the size and advance tables below. kGap must stay last, as it has no entry
    // there and is dealt with before they are read.
    enum Kind { kTitle, kHeading, kLine, kNote, kGap };
    struct Line {
        Kind kind;
        std::string text;
    };
    std::vector<Line> lines = {
        {kTitle, "Zevra Card Games 3"},
        {kLine, "A collection of card games and solitaires"},
        {kLine, "played against ten animated, talking computer"},
        {kLine, "characters, or against people over the network"},
        {kGap, ""},
        {kHeading, "At the table"},
    };
    std::string cast;
    for (int k = 0; k < kCharacterCount; ++k) {
        cast += CharacterName(k);
        // The names are split over two lines, the first ending after the fifth. With ten
        // characters, index 8 is followed by " and " and index 9 by nothing.
        if (k == 4) {
            lines.push_back({kLine, cast});
            cast.clear();
        } else if (k < kCharacterCount - 1) {
            cast += k == kCharacterCount - 2 ? " and " : ", ";
        }
    }
    lines.push_back({kLine, cast});
    const std::vector<Line> rest = {
        {kGap, ""},
        {kHeading, "Programming"},
        {kLine, "The Zevra Card Games developers"},
        {kGap, ""},
        {kHeading, "Pictures, music and sounds"},
        {kLine, "Drawn and synthesised by the program's"},
        {kLine, "own resource generator"},
        {kGap, ""},
        {kHeading, "Made with free software"},
        {kLine, "SDL 2: window, input and sound"},
        {kNote, "zlib licence"},
        {kLine, "libpng and zlib: pictures and screenshots"},
        {kNote, "libpng licence, zlib licence"},
        {kLine, "cairo: drawing the pictures"},
        {kNote, "GNU LGPL 2.1 or Mozilla Public Licence 1.1"},
        {kLine, "FreeType: drawing the letters"},
        {kNote, "FreeType Licence or GNU GPL 2"},
        {kLine, "Flite and eSpeak NG: the characters' voices"},
        {kNote, "Flite's BSD-style licence; GNU GPL 3 or later"},
        {kLine, "Eclipse Mosquitto: network play"},
        {kNote, "Eclipse Public Licence 2.0 or Eclipse Distribution Licence 1.0"},
        {kLine, "GoogleTest: testing"},
        {kNote, "BSD 3-clause licence"},
        {kLine, "Google Benchmark: speed measurement"},
        {kNote, "Apache Licence 2.0"},
        {kGap, ""},
        {kHeading, "Fonts"},
        {kLine, "DejaVu Sans and DejaVu Serif"},
        {kNote, "Bitstream Vera Fonts licence; the DejaVu changes are in the public domain"},
        {kGap, ""},
        {kGap, ""},
        {kHeading, "Thanks for playing!"},
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    double y = 34;
    for (const Line& l : lines) {
        if (l.kind == kGap) {
            y += 14;
            continue;
        }
        const double size[4] = {26, 20, 15, 12}, advance[4] = {34, 28, 21, 24};
        bool note = l.kind == kNote;
        // The width is measured in the same style the line is drawn in, since notes are set
        // differently from the rest. A line that doesn't fit is reported with its text.
        if (c.TextWidth(l.text, size[l.kind], !note, true, note) > w) o.Fail("credit line too wide: " + l.text);
        if (note) {
            c.Text(l.text, w / 2.0 + 1, y + 1, size[l.kind], {0, 0, 0}, 1, false, true, true, 0.55);
            c.Text(l.text, w / 2.0, y, size[l.kind], Colour::Hex(0xC8B8E0), 1, false, true, true);
        } else {
            Shadowed(c, l.text, w / 2.0, y, size[l.kind], l.kind == kLine ? 0xF0EAF8 : 0xF2D27A);
        }
        // y is a baseline, moved on after each line: the title stands at 34 and the line after it
        // at 68, then 89 and 110. Following the gap, the heading is at 110 + 21 + 14 = 145.
        y += advance[l.kind];
    }
    // By now y has gone one step past the last line, so the check leaves some room below it. The
    // message tells how many rows the entry should have.
    if (y > h) o.Fail("the credits need " + std::to_string(int(y)) + " rows");
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

void Closing(const Entry& e, Output& o) {
    Canvas c(e.W(), e.H());
    Wallpaper(c, 0x1D3B4A, 0x05080C);
    FanOfCards(c, 320, 260, 3.0, 11);
    Shadowed(c, "Thanks for playing", 320, 330, 30, 0xF2D27A);
    Shadowed(c, "Zevra Card Games", 320, 372, 20, 0xE8DCC0);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::TrueColour));
}

}  // namespace

// The recipes have internal linkage, so this table is the way the rest of the program reaches
// them. The strings are the names they are looked up by.
void RegisterRooms(Registry& r) {
    r.Add(kTex, "startroom", StartRoom);
    r.Add(kTex, "startbuttons", StartButtons);
    r.Add(kTex, "facemakerbutton", FaceMakerButton);
    r.Add(kTex, "globe", GlobeSprite);
    r.Add(kTex, "slides", SlideShow);
    r.Add(kTex, "choiceroom", ChoiceRoom);
    r.Add(kTex, "choicebuttons", ChoiceButtons);
    r.Add(kTex, "labelledcheck", LabelledCheck);
    r.Add(kTex, "creditsback", CreditsBack);
    r.Add(kTex, "creditsband", CreditsBand);
    r.Add(kTex, "creditstext", CreditsText);
    r.Add(kTex, "closing", Closing);
}

}  // namespace resgen
