// Pictures of the preference dialogs: the attitude meter, the Customize tiles and their
// crossfading pictures, the games' pictures, the Memory Match card backs and the
// illustrations of the Getting Started pages.
#include <cmath>
#include <string>
#include <vector>

#include "tools/resgen/src/DialogArt.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

constexpr double kPi = M_PI;

// Label repeats this value as its default colour, 0x26303A, so a change here has to be made there
// too if plain labels are to keep matching the ink.
const Colour kInk = Colour::Hex(0x26303A);
const Colour kFelt = Colour::Hex(0x1E6B3C);
const Colour kPaper = Colour::Hex(0xFFFDF2);

// ---- drawing pieces ---------------------------------------------------------------------------

void Shadow(Canvas& c, double cx, double cy, double w, double h, double angle) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The shift of 2 comes before the rotation, so the shadow falls to the lower right whatever
    // the card's angle. Rotating first would swing the shadow round with the card.
    cairo_translate(cr, cx + 2, cy + 2);
    cairo_rotate(cr, angle);
    // The rectangle is centred on the origin, which makes the rotation turn it about the card's
    // own middle, the same point PasteScaled is given afterwards.
    c.RoundRect(-w / 2, -h / 2, w, h, 3);
    c.Set({0, 0, 0}, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The faces a page illustration shows, noted while PageSceneCards draws one.
std::vector<std::pair<int, int>>* g_facesShown = nullptr;

// A card face (suit 0 spades, 1 clubs, 2 diamonds, 3 hearts) w by h, centred on (cx, cy).
void Card(Canvas& c, int suit, int rank, double cx, double cy, double w, double angle = 0,
          const std::string& style = "classic") {
    // The pointer is set only while PageSceneCards runs; in ordinary drawing it is null and
    // nothing is noted. Faces go in as they are drawn, repeats included: the memory-grid scene
    // notes suit 3, rank 1 twice.
    if (g_facesShown)
        g_facesShown->emplace_back(suit, rank);
    // Callers give only the width; the height follows from the 56 by 80 proportions the face is
    // rendered at. A width of 44 gives a height of about 62.9.
    double h = w * 80.0 / 56.0;
    Shadow(c, cx, cy, w, h, angle);
    c.PasteScaled(CardFace(style, suit, rank, 56, 80), cx, cy, w, h, angle);
}

// Takes the same place, size and angle as Card, but notes nothing in g_facesShown, so a card lying
// face down does not appear in the list PageSceneCards returns.
void Back(Canvas& c, const std::string& design, double cx, double cy, double w, double angle = 0) {
    double h = w * 80.0 / 56.0;
    Shadow(c, cx, cy, w, h, angle);
    c.PasteScaled(CardBack(design, 56, 80, 27001), cx, cy, w, h, angle);
}

// Suit comes first and rank second, as in Card's arguments, so {3, 12} is the queen of hearts.
// Swapping the two still compiles and shows another card.
struct Pick {
    int suit, rank;
};

// A hand held as a fan around a point below the cards.
void Fan(Canvas& c, const std::vector<Pick>& cards, double cx, double cy, double w, double spread,
         const std::string& style = "classic") {
    int n = int(cards.size());
    // The pivot lies 2.2 card widths below cy, so wider cards spread along a larger arc for the
    // same angle between them.
    double radius = w * 2.2;
    for (int i = 0; i < n; ++i) {
        // The angles lie evenly about zero: six cards with a spread of 0.2 get -0.5, -0.3, -0.1,
        // 0.1, 0.3 and 0.5. With an odd count the middle card stands upright, and an empty hand
        // skips the loop.
        double a = (i - (n - 1) / 2.0) * spread;
        // At angle 0 this gives exactly (cx, cy), so cy is the top of the arc and not the pivot.
        // For w 44 the radius is 96.8, and a card at 0.5 lies about 46 to the side and 12 lower.
        double x = cx + std::sin(a) * radius, y = cy + radius - std::cos(a) * radius;
        Card(c, cards[size_t(i)].suit, cards[size_t(i)].rank, x, y, w, a, style);
    }
}

// A row of cards overlapping by step.
void Row(Canvas& c, const std::vector<Pick>& cards, double x, double cy, double w, double step) {
    // Here x is the left edge of the first card, while Card wants a centre, hence the added w / 2.
    // The row is step * (n - 1) + w wide; a step larger than w leaves gaps, as in the draw scene
    // with 40 against 36.
    for (size_t i = 0; i < cards.size(); ++i) Card(c, cards[i].suit, cards[i].rank, x + w / 2 + step * double(i), cy, w);
}

// Only builds the path; the caller sets the colour and fills or strokes. The scale is undone
// before returning, so a stroke made afterwards has an even width instead of being stretched with
// the oval. Neither radius may be zero, because cairo rejects such a scale and puts the context in
// an error state. An unfinished path from before would be joined to the oval by a line.
void Ellipse(Canvas& c, double cx, double cy, double rx, double ry) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// An oval of table felt with a wooden rim.
void Table(Canvas& c, double x, double y, double w, double h) {
    Ellipse(c, x + w / 2, y + h / 2, w / 2, h / 2);
    c.Set(Colour::Hex(0x7A4B22));
    cairo_fill(c.cr());
    // The felt is 5 smaller on each side, which leaves the wood painted before it visible as a
    // rim. Width and height must both be more than 10 for any felt to remain.
    Ellipse(c, x + w / 2, y + h / 2, w / 2 - 5, h / 2 - 5);
    // The gradient is a circle as wide as the table, not an oval. On a wide table the colour
    // therefore darkens towards the left and right ends, while the top and bottom edges stay
    // nearer the light middle.
    cairo_pattern_t* p = cairo_pattern_create_radial(x + w / 2, y + h / 2, 4, x + w / 2, y + h / 2, w / 2);
    Colour a = kFelt.Lighter(0.2), b = kFelt.Darker(0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    // cairo_set_source took its own reference, so this gives up only the one held here. Without it
    // each table drawn would leak a pattern.
    cairo_pattern_destroy(p);
}

// A score pad with ruled lines and a column of figures.
void Pad(Canvas& c, double x, double y, double w, double h, const std::vector<std::string>& left,
         const std::vector<std::string>& right, const std::string& a, const std::string& b) {
    c.FillRect(x + 3, y + 3, w, h, {0, 0, 0}, 0.25);
    c.FillRect(x, y, w, h, kPaper);
    c.FillRect(x, y, w, 10, Colour::Hex(0xC0392B));
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 1);
    c.Set(Colour::Hex(0x9CB8D8));
    // The rules lie 14 apart and the figures below use the same step: the headings sit on a
    // baseline at 27 over the rule at 30.5, and figure i at 41 + 14 * i over the rule at 44.5 + 14
    // * i. The half puts a line of width 1 on a single row of pixels when y is whole.
    for (double ly = y + 30.5; ly < y + h - 4; ly += 14) {
        cairo_move_to(cr, x + 4, ly);
        cairo_line_to(cr, x + w - 4, ly);
    }
    // The loop only collects separate segments, and this one call draws them together. A pad too
    // low for any rule leaves the path empty and draws nothing.
    cairo_stroke(cr);
    c.Set(Colour::Hex(0xD98880));
    cairo_move_to(cr, x + w / 2 + 0.5, y + 14);
    cairo_line_to(cr, x + w / 2 + 0.5, y + h - 4);
    cairo_stroke(cr);
    c.Text(a, x + w / 4, y + 27, 11, kInk, 1, true);
    c.Text(b, x + 3 * w / 4, y + 27, 11, kInk, 1, true);
    // The two columns may differ in length. Nothing clips them to the pad, so the height must
    // allow for the longer one: five figures put the last baseline at y + 97.
    for (size_t i = 0; i < left.size(); ++i)
        c.Text(left[i], x + w / 4, y + 41 + 14 * double(i), 10.5, Colour::Hex(0x1B3F73), 1, false, false, true);
    for (size_t i = 0; i < right.size(); ++i)
        c.Text(right[i], x + 3 * w / 4, y + 41 + 14 * double(i), 10.5, Colour::Hex(0x1B3F73), 1, false, false, true);
}

void Chip(Canvas& c, double cx, double cy, double r, uint32_t colour) {
    cairo_t* cr = c.cr();
    Colour col = Colour::Hex(colour);
    // The dark oval 2 lower is painted first and shows under the face as the chip's edge. The
    // ratio of 0.45 gives the slanted view, and the inner ring keeps it with 0.6 and 0.27.
    Ellipse(c, cx, cy + 2, r, r * 0.45);
    c.Set(col.Darker(0.35));
    cairo_fill(cr);
    Ellipse(c, cx, cy, r, r * 0.45);
    c.Set(col);
    cairo_fill(cr);
    Ellipse(c, cx, cy, r * 0.6, r * 0.27);
    c.Set({1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Here base is the centre of the lowest chip, and each further one sits 4 higher: with base 100
// and n 5 the top chip is centred at 84. Going from the bottom up lets each chip cover part of the
// one beneath it.
void Stack(Canvas& c, double cx, double base, double r, int n, uint32_t colour) {
    for (int i = 0; i < n; ++i) Chip(c, cx, base - 4.0 * i, r, colour);
}

// A little tank seen from the side, facing right (or left).
void Tank(Canvas& c, double x, double y, double s, bool left, uint32_t colour) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The flip comes after the translation, so the tank is mirrored about its own x and stays in
    // place. Flipping first would send it to the other side of the canvas origin.
    if (left) cairo_scale(cr, -1, 1);
    cairo_scale(cr, s, s);
    Colour body = Colour::Hex(colour);
    // The numbers from here on are in tank units, with the origin at the middle of the track's
    // upper edge. The tank reaches 20 behind, 24 in front to the end of the gun, 15 up and 10
    // down, each times s.
    c.RoundRect(-20, 0, 40, 10, 5);
    c.Set(Colour::Hex(0x30302A));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, -16 + 8 * i, 5, 3, 0, 2 * kPi);
        c.Set(Colour::Hex(0x6A6A60));
        cairo_fill(cr);
    }
    c.RoundRect(-17, -8, 34, 9, 2);
    c.Set(body);
    cairo_fill(cr);
    c.RoundRect(-8, -15, 16, 8, 3);
    c.Set(body.Lighter(0.15));
    cairo_fill(cr);
    c.FillRect(6, -13, 18, 3, body.Darker(0.3));
    cairo_restore(cr);
}

// Drawn nose to the right in its own units, from the tail at -15 to the nose at 10, and mirrored
// about x when left is set. The origin is the middle of the body, so the tail reaches further from
// x than the nose: at s 1.6, 24 against 16.
void Fish(Canvas& c, double x, double y, double s, uint32_t colour, bool left = false) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (left) cairo_scale(cr, -1, 1);
    cairo_scale(cr, s, s);
    Ellipse(c, 0, 0, 10, 5);
    c.Set(Colour::Hex(colour));
    cairo_fill(cr);
    // The tail keeps the colour set for the body. Its point starts inside the oval, which ends at
    // -10, so no gap shows between the two.
    cairo_move_to(cr, -8, 0);
    cairo_line_to(cr, -15, -5);
    cairo_line_to(cr, -15, 5);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 5, -1.5, 1.3, 0, 2 * kPi);
    c.Set({0, 0, 0});
    cairo_fill(cr);
    cairo_restore(cr);
}

// A player at the table, head and shoulders.
void Person(Canvas& c, double cx, double cy, double s, uint32_t shirt, uint32_t hair) {
    cairo_t* cr = c.cr();
    // The shoulders come first so that the head overlaps them; cy is the centre of the head, not
    // of the whole figure.
    Ellipse(c, cx, cy + s * 1.4, s * 1.3, s * 0.9);
    c.Set(Colour::Hex(shirt));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, s * 0.75, 0, 2 * kPi);
    c.Set(Colour::Hex(0xF2C9A0));
    cairo_fill(cr);
    // With y growing downwards, the angles from pi to 2 pi run over the top, and the fill closes
    // the half circle with a straight fringe. The radius is slightly larger than the head's, so no
    // skin shows above the hair.
    cairo_arc(cr, cx, cy - s * 0.1, s * 0.78, kPi, 2 * kPi);
    c.Set(Colour::Hex(hair));
    cairo_fill(cr);
    for (double dx : {-0.28, 0.28}) {
        cairo_arc(cr, cx + dx * s, cy + 0.05 * s, s * 0.09, 0, 2 * kPi);
        c.Set(kInk);
        cairo_fill(cr);
    }
    // These angles pass through pi / 2, which points down on the screen, so the mouth is a smile.
    // It is drawn in the ink left set by the eyes.
    cairo_arc(cr, cx, cy + 0.25 * s, s * 0.3, 0.2 * kPi, 0.8 * kPi);
    // Small figures would get a hairline mouth: s 10 gives 0.8, which is raised to 1, while s 20
    // keeps its 1.6.
    cairo_set_line_width(cr, std::max(1.0, s * 0.08));
    cairo_stroke(cr);
}

// A faint white copy one pixel down and to the right goes under the word, which keeps dark
// lettering readable on the felt.
void Label(Canvas& c, const std::string& text, double x, double y, double size, uint32_t colour = 0x26303A) {
    c.Text(text, x + 1, y + 1, size, {1, 1, 1}, 1, true, false, false, 0.7);
    c.Text(text, x, y, size, Colour::Hex(colour), 1, true);
}

// Ten corners, 36 degrees apart, take turns between the full radius and 0.45 of it. Starting at
// -pi / 2 puts the first of the five points straight up.
void Star(Canvas& c, double cx, double cy, double r, uint32_t colour) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    c.Set(Colour::Hex(colour));
    cairo_fill(cr);
}

// Suits 2 and 3 are the red ones in Card's numbering. A bare symbol is not noted as a face, so the
// crazy-eight scene lists only its eight.
void Suit(Canvas& c, int suit, double cx, double cy, double s) {
    SuitPath(c.cr(), suit, cx, cy, s);
    c.Set(Colour::Hex(suit >= 2 ? 0xCC1A30 : 0x141414));
    cairo_fill(c.cr());
}

void Arrow(Canvas& c, double x0, double y0, double x1, double y1, uint32_t colour) {
    cairo_t* cr = c.cr();
    c.Set(Colour::Hex(colour));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    double a = std::atan2(y1 - y0, x1 - x0);
    // The tip lies 4 past (x1, y1), so the arrow ends a little beyond the point given. The barbs
    // are turned 2.5 radians from the direction, which puts them about 7.2 behind that point and
    // 5.4 to each side, and the head hides the shaft's round cap.
    cairo_move_to(cr, x1 + std::cos(a) * 4, y1 + std::sin(a) * 4);
    cairo_line_to(cr, x1 + std::cos(a + 2.5) * 9, y1 + std::sin(a + 2.5) * 9);
    cairo_line_to(cr, x1 + std::cos(a - 2.5) * 9, y1 + std::sin(a - 2.5) * 9);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A cribbage board with two rows of holes and pegs.
void CribBoard(Canvas& c, double x, double y, double w, double h) {
    c.RoundRect(x + 3, y + 3, w, h, h / 2);
    c.Set({0, 0, 0}, 0.25);
    cairo_fill(c.cr());
    c.RoundRect(x, y, w, h, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.80, 0.58, 0.33);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.36, 0.18);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
    // Only the straight part between the round ends is counted, one hole for each 6 units. The
    // board in the Cribbage game picture, 42 by 14, gets 28 / 6, so 4 holes a row.
    int holes = int((w - h) / 6);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < holes; ++i) {
            // The integer division i / 5 adds 2 after each group of five, so hole 4 is 24 from the
            // first and hole 5 is 32. The three rows lie at 0.28, 0.50 and 0.72 of the height.
            cairo_arc(c.cr(), x + h / 2 + 6 * i + (i / 5) * 2, y + h * (0.28 + 0.22 * row), 1.3, 0, 2 * kPi);
            c.Set(Colour::Hex(0x3B2612));
            cairo_fill(c.cr());
        }
    const uint32_t pegs[3] = {0xD0142C, 0x1F5FA8, 0xF2C230};
    // One peg a row, given as a hole index. The position below has to use the same formula as the
    // holes, wider gaps included, or the pegs would stand beside them. With 4 holes the indexes
    // are 2, 1 and 2.
    const int at[3] = {holes * 2 / 3, holes / 3, holes / 2};
    for (int row = 0; row < 3; ++row) {
        cairo_arc(c.cr(), x + h / 2 + 6 * at[row] + (at[row] / 5) * 2, y + h * (0.28 + 0.22 * row), 2.6, 0,
                  2 * kPi);
        c.Set(Colour::Hex(pegs[row]));
        cairo_fill(c.cr());
    }
}

// ---- the page illustrations --------------------------------------------------------------------

void PageScene(Canvas& c, const std::string& scene, int w, int h) {
    // The size is taken as doubles so that the fractions below are not cut to whole pixels. Many
    // scenes also use fixed offsets and so suit only pictures of about the right size. A scene
    // name that matches no branch leaves the canvas untouched.
    double W = w, H = h;
    if (scene == "hearts-hand") {
        Table(c, 6, 4, W - 12, H - 8);
        Fan(c, {{3, 2}, {3, 5}, {3, 9}, {0, 12}, {3, 11}, {3, 1}}, W / 2, H * 0.28, 44, 0.2);
    } else if (scene == "moon") {
        c.RoundRect(2, 2, W - 4, H - 4, 8);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.05, 0.07, 0.22);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.20, 0.42);
        cairo_set_source(c.cr(), p);
        cairo_fill(c.cr());
        cairo_pattern_destroy(p);
        Rng rng(71);
        for (int i = 0; i < 24; ++i) {
            // The three values are drawn from the generator in the order written, as each
            // declarator is finished before the next. Reordering them, or moving the calls into
            // one argument list, where the order is not fixed, could change the sky.
            double r = rng.Range(0.5, 1.3), y = rng.Range(6, H * 0.6), x = rng.Range(6, W - 6);
            cairo_arc(c.cr(), x, y, r, 0, 2 * kPi);
            c.Set({1, 1, 0.85}, rng.Range(0.5, 1));
            cairo_fill(c.cr());
        }
        cairo_arc(c.cr(), W * 0.7, H * 0.3, 17, 0, 2 * kPi);
        c.Set(Colour::Hex(0xFFF1B8));
        cairo_fill(c.cr());
        // A smaller disc in a dark sky colour, moved right and up, covers most of the moon and
        // leaves a crescent at the lower left, about 10 thick at its widest.
        cairo_arc(c.cr(), W * 0.7 + 7, H * 0.3 - 4, 15, 0, 2 * kPi);
        c.Set(Colour::Hex(0x0F1433));
        cairo_fill(c.cr());
        Card(c, 3, 13, W * 0.28, H * 0.68, 34, -0.25);
        Card(c, 0, 12, W * 0.45, H * 0.66, 34, 0.15);
    } else if (scene == "spades-hand") {
        Table(c, 6, 4, W - 12, H - 8);
        Fan(c, {{0, 1}, {0, 13}, {0, 12}, {0, 7}, {2, 10}, {1, 4}}, W / 2, H * 0.28, 40, 0.2);
    } else if (scene == "trick") {
        Table(c, 10, 10, W - 20, H - 20);
        // The cards scale with the shorter side, so the cross fits wide and tall pictures alike.
        // At 200 by 150 cw is 30; the side cards are centred 33 from the middle, which leaves 3
        // between them and the middle column before the tilts.
        double cx = W / 2, cy = H / 2, cw = std::min(W, H) * 0.2;
        Card(c, 3, 10, cx, cy - cw * 1.05, cw, 0.05);
        Card(c, 3, 4, cx - cw * 1.1, cy, cw, -0.1);
        Card(c, 0, 2, cx + cw * 1.1, cy, cw, 0.12);
        Card(c, 3, 12, cx, cy + cw * 1.05, cw, -0.04);
    } else if (scene == "scorepad" || scene == "euchre-scorepad") {
        double pw = std::min(W * 0.7, 160.0), ph = H - 10;
        if (scene == "euchre-scorepad")   // a game to 5: a point, a euchre, a march, a point
            Pad(c, (W - pw) / 2, 4, pw, ph, {"1", "1", "3", "4", "5"}, {"0", "2", "2", "2", "2"}, "We", "They");
        else
            Pad(c, (W - pw) / 2, 4, pw, ph, {"120", "245", "310", "425"}, {"90", "170", "288", "391"}, "We", "They");
        // Only a picture taller than 150 has room for the pencil. Turned by -0.7 about its pivot,
        // its long end leans up and to the left over the pad, and the eraser points down to the
        // right.
        if (H > 150) {
            cairo_save(c.cr());
            cairo_translate(c.cr(), W - 30, H - 40);
            cairo_rotate(c.cr(), -0.7);
            c.FillRect(-4, -50, 8, 60, Colour::Hex(0xF2C230));
            c.FillRect(-4, 10, 8, 6, Colour::Hex(0xE8A0A0));
            cairo_restore(c.cr());
        }
    } else if (scene == "gin-melds") {
        Table(c, 4, 4, W - 8, H - 8);
        // The melds stand at fixed places, from 22 to 98 and from 108 to 202, while the loose card
        // is measured from the right edge. The picture has to be about 271 wide for that card to
        // clear the second meld.
        Row(c, {{0, 7}, {1, 7}, {2, 7}}, 22, H / 2, 40, 18);
        Row(c, {{3, 4}, {3, 5}, {3, 6}, {3, 7}}, 108, H / 2, 40, 18);
        Card(c, 1, 12, W - 42, H / 2 - 6, 40, 0.25);
    } else if (scene == "knock") {
        // The word stands above the table's right end, clear of its rim.
        const double top = 14, mid = top + (H - top - 4) / 2;
        Table(c, 4, top, W - 8, H - top - 4);
        Row(c, {{1, 9}, {1, 10}, {1, 11}}, 20, mid, 36, 16);
        Row(c, {{0, 5}, {3, 5}, {2, 5}}, 100, mid, 36, 16);
        // Card takes a centre where Row takes a left edge: this card covers about 182 to 218,
        // after melds reaching from 20 to 88 and from 100 to 168.
        Card(c, 2, 3, 200, mid, 36, 0.2);
        Label(c, "Knock!", W - 36, 12, 14, 0xC0392B);
    } else if (scene == "pond") {
        Ellipse(c, W / 2, H / 2, W / 2 - 4, H / 2 - 4);
        c.Set(Colour::Hex(0x3B8CC4));
        cairo_fill(c.cr());
        Rng rng(13);
        for (int i = 0; i < 7; ++i) {
            // The tilt is drawn before the height, and both in separate declarators, which keeps
            // the order of the calls fixed and the pond the same from one run to the next.
            double tilt = rng.Range(-0.8, 0.8), dy = rng.Range(-6, 6);
            Back(c, "zevra-blue", 40 + i * 30, H / 2 + dy, 20, tilt);
        }
        Fish(c, 30, H / 2 - 10, 1.1, 0xF39C12);
        Fish(c, W - 30, H / 2 + 8, 1.2, 0xE74C3C, true);
    } else if (scene == "memory-grid") {
        double cw = 26, gap = 6;
        int cols = 6, rows = 2;
        // Centres the grid: six cards of 26 and five gaps of 6 make 186, so a picture 240 wide
        // starts at 27. As cw is a double, cw * 80 / 56 is not an integer division.
        double x0 = (W - (cols * cw + (cols - 1) * gap)) / 2, y0 = (H - (rows * cw * 80 / 56 + gap)) / 2;
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < cols; ++k) {
                double x = x0 + k * (cw + gap) + cw / 2, y = y0 + r * (cw * 80 / 56 + gap) + cw * 40 / 56;
                // The two open cards show the same face, a pair just found; the other ten lie face
                // down.
                if ((r == 0 && k == 1) || (r == 1 && k == 4)) Card(c, 3, 1, x, y, cw);
                else Back(c, "zevra-red", x, y, cw);
            }
    } else if (scene == "memory-score") {
        Card(c, 2, 12, W * 0.35, H * 0.45, 56, -0.15);
        Card(c, 2, 12, W * 0.62, H * 0.45, 56, 0.12);
        Star(c, W * 0.5, H * 0.15, 14, 0xF2C230);
        Star(c, W * 0.2, H * 0.8, 9, 0xF2C230);
        Star(c, W * 0.82, H * 0.78, 10, 0xF2C230);
        Label(c, "+20", W * 0.5, H * 0.9, 18, 0x1D7A3C);
    } else if (scene == "memory-pair") {
        Person(c, W * 0.22, H * 0.35, 20, 0x2E86C1, 0x5B3A1A);
        Person(c, W * 0.78, H * 0.35, 20, 0xC0392B, 0x1C1C1C);
        Back(c, "zevra-red", W * 0.42, H * 0.72, 34, -0.1);
        Card(c, 0, 1, W * 0.58, H * 0.72, 34, 0.1);
    } else if (scene == "bridge-table") {
        Table(c, 40, 4, W - 80, H - 8);
        Label(c, "N", W / 2, 20, 11, 0xFFFFFF);
        Label(c, "S", W / 2, H - 10, 11, 0xFFFFFF);
        Label(c, "W", 56, H / 2 + 4, 11, 0xFFFFFF);
        Label(c, "E", W - 56, H / 2 + 4, 11, 0xFFFFFF);
        Card(c, 0, 1, W / 2 - 14, H / 2, 30, -0.1);
        Card(c, 3, 13, W / 2 + 14, H / 2, 30, 0.1);
    } else if (scene == "dummy") {
        Table(c, 4, 4, W - 8, H - 8);
        // Spades, hearts, diamonds, clubs: black and red columns alternate, which the numeric
        // order of the suits would not give. Each column shows ranks 13, 10 and 7.
        const int suits[4] = {0, 3, 2, 1};
        for (int s = 0; s < 4; ++s)
            for (int k = 0; k < 3; ++k) Card(c, suits[s], 13 - 3 * k, 50 + s * 52, 36 + k * 24, 40);
    } else if (scene == "crib-board") {
        CribBoard(c, 6, H / 2 - 20, W - 12, 40);
        Card(c, 3, 5, 40, H / 2 + 20, 30, -0.2);
        Card(c, 1, 11, 62, H / 2 + 22, 30, 0.15);
    } else if (scene == "pegging") {
        // The cards come from PeggingPictureCards so that there is one list of them. The two
        // labels are fixed text and must agree with it: 7 and 8 make 15, then 6 and 10 bring the
        // count to 31.
        std::vector<Pick> row;
        for (const PictureCard& p : PeggingPictureCards()) row.push_back({p.suit, p.rank});
        Row(c, row, 20, H / 2, 40, 26);
        Label(c, "15 for 2", W - 50, H / 2 - 10, 14, 0x1D7A3C);
        Label(c, "31", W - 50, H / 2 + 16, 16, 0xC0392B);
    } else if (scene == "two-players") {
        Table(c, 10, H * 0.45, W - 20, H * 0.5);
        Person(c, W * 0.3, H * 0.3, std::min(W, H) * 0.1, 0x2E86C1, 0x5B3A1A);
        Person(c, W * 0.7, H * 0.3, std::min(W, H) * 0.1, 0x8E44AD, 0xD4A017);
        Back(c, "zevra-blue", W * 0.42, H * 0.7, 30, -0.2);
        Card(c, 2, 8, W * 0.58, H * 0.7, 30, 0.2);
    } else if (scene == "solitaire") {
        Table(c, 2, 2, W - 4, H - 4);
        // Each column has col % 3 + 1 backs and one face on top, so the five hold 2, 3, 4, 2 and 3
        // cards. The ranks shown, 12 - col - k, come to 11, 9, 7, 8 and 6, so they stay within the
        // pack; more columns would need a check of that.
        for (int col = 0; col < 5; ++col)
            for (int k = 0; k <= col % 3 + 1; ++k) {
                double x = 34 + col * 47, y = 34 + k * 16;
                if (k == col % 3 + 1) Card(c, (col + k) % 4, 12 - col - k, x, y, 36);
                else Back(c, "zevra-blue", x, y, 36);
            }
    } else if (scene == "euchre-upcard") {
        Table(c, 4, 2, W - 8, H - 4);
        Back(c, "zevra-red", W / 2 - 24, H / 2, 30, -0.05);
        Card(c, 2, 11, W / 2 + 12, H / 2, 30, 0.08);
        Label(c, "Pick it up?", W - 52, 22, 11, 0xFFFFFF);
    } else if (scene == "bowers") {
        Card(c, 3, 11, W * 0.34, H * 0.42, 80, -0.12);
        Card(c, 2, 11, W * 0.66, H * 0.42, 80, 0.12);
        Label(c, "right bower", W * 0.3, H * 0.86, 12);
        Label(c, "left bower", W * 0.72, H * 0.86, 12);
    } else if (scene == "crazy-eight") {
        Table(c, 4, 2, W - 8, H - 4);
        Card(c, 1, 8, W / 2, H / 2, 44);
        // Two suits on either side of the eight, all on the felt.
        const double kFromMiddle[4] = {-92, -50, 50, 92};
        for (int s = 0; s < 4; ++s) Suit(c, s, W / 2 + kFromMiddle[s], H / 2, 18);
    } else if (scene == "very-crazy") {
        Row(c, {{1, 2}, {2, 11}, {3, 13}, {0, 12}}, 24, H / 2, 44, 54);
    } else if (scene == "tanks") {
        c.RoundRect(2, 2, W - 4, H - 4, 8);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.80, 0.95);
        cairo_pattern_add_color_stop_rgb(p, 0.6, 0.87, 0.78, 0.55);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.70, 0.56, 0.33);
        cairo_set_source(c.cr(), p);
        cairo_fill(c.cr());
        cairo_pattern_destroy(p);
        Tank(c, 50, H * 0.72, 1.2, false, 0x4E6B2E);
        // Mirrored so that the two guns face each other. At scale 1.2 each reaches 28.8 from its
        // tank's x towards the middle.
        Tank(c, W - 50, H * 0.72, 1.2, true, 0xB08D57);
        Card(c, 0, 10, W / 2 - 20, H * 0.35, 34, -0.1);
        Card(c, 3, 10, W / 2 + 20, H * 0.35, 34, 0.1);
        Label(c, "WAR!", W / 2, H * 0.66, 16, 0xC0392B);
    } else if (scene == "troll") {
        Table(c, 4, 2, W - 8, H - 4);
        Row(c, {{0, 9}, {3, 9}}, 20, H / 2, 36, 16);
        Row(c, {{1, 4}, {2, 4}}, 90, H / 2, 36, 16);
        double cx = W - 60, cy = H / 2;
        // This card is drawn by hand instead of through Card, so it needs its own shadow and is
        // missing from the list of faces; PageSceneCards reports only the two nines and the two
        // fours.
        Shadow(c, cx, cy, 44, 63, 0.1);
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, cy);
        cairo_rotate(c.cr(), 0.1);
        c.RoundRect(-22, -31, 44, 63, 4);
        c.Set(Colour::Hex(0xE9F7D8));
        cairo_fill(c.cr());
        cairo_arc(c.cr(), 0, -2, 14, 0, 2 * kPi);
        c.Set(Colour::Hex(0x6FBF4B));
        cairo_fill(c.cr());
        for (double dx : {-5.0, 5.0}) {
            cairo_arc(c.cr(), dx, -5, 2.3, 0, 2 * kPi);
            c.Set(kInk);
            cairo_fill(c.cr());
        }
        cairo_arc(c.cr(), 0, 1, 7, 0.15 * kPi, 0.85 * kPi);
        cairo_set_line_width(c.cr(), 1.5);
        cairo_stroke(c.cr());
        cairo_move_to(c.cr(), -6, -15);
        cairo_line_to(c.cr(), 0, -28);
        cairo_line_to(c.cr(), 6, -15);
        c.Set(Colour::Hex(0xE67E22));
        // The three points are left open; cairo_fill closes the triangle by itself.
        cairo_fill(c.cr());
        cairo_restore(c.cr());
    } else if (scene == "pinochle-deck") {
        // The ranks run in pinochle order, where the ten stands between the king and the ace, so
        // 10 comes after 13 on purpose.
        Row(c, {{0, 9}, {0, 11}, {0, 12}, {0, 13}, {0, 10}, {0, 1}}, 30, H / 2, 40, 34);
    } else if (scene == "melds") {
        Row(c, {{0, 13}, {0, 12}}, 20, H * 0.35, 44, 24);
        Row(c, {{0, 12}, {2, 11}}, 140, H * 0.35, 44, 24);
        Label(c, "marriage", 66, H * 0.78, 12);
        Label(c, "pinochle", 186, H * 0.78, 12);
    } else if (scene == "chips") {
        Table(c, 4, 2, W - 8, H - 4);
        Stack(c, 50, H * 0.75, 14, 5, 0xC0392B);
        Stack(c, 84, H * 0.78, 14, 3, 0x2E86C1);
        Stack(c, 66, H * 0.55, 14, 4, 0x1D1D1D);
        Row(c, {{3, 1}, {2, 1}, {0, 13}, {1, 13}, {3, 13}}, 120, H / 2, 32, 22);
    } else if (scene == "draw") {
        Table(c, 4, 4, W - 8, H - 8);
        Row(c, {{0, 5}, {3, 5}, {2, 9}, {1, 2}, {3, 12}}, 28, H * 0.62, 36, 40);
        Back(c, "zevra-blue", 148, H * 0.22, 36, 0.1);
        Back(c, "zevra-blue", 188, H * 0.22, 36, -0.1);
        Arrow(c, 148, H * 0.36, 148, H * 0.48, 0xF2C230);
        Arrow(c, 188, H * 0.36, 188, H * 0.48, 0xF2C230);
    }
}

}  // namespace

// Finds the faces by really drawing the scene on a canvas that is then dropped, so the list cannot
// drift away from the picture. It comes in drawing order with repeats kept, and is empty for a
// scene without faces or an unknown name. The list passes through a global, so two calls must not
// run at the same time.
std::vector<std::pair<int, int>> PageSceneCards(const std::string& scene, int w, int h) {
    std::vector<std::pair<int, int>> shown;
    Canvas c(w, h);
    g_facesShown = &shown;
    PageScene(c, scene, w, h);
    // Cleared before shown goes out of reach; otherwise the next Card would write through a
    // pointer to a vector that no longer exists.
    g_facesShown = nullptr;
    return shown;
}

namespace {

void PageArt(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    // The position counts only when exactly two numbers are given; any other count places the
    // picture at 0, 0. The other recipes here that read it keep the same rule.
    std::vector<int> at = e.Ints("at");
    Canvas c(w, h);
    PageScene(c, e.Str("scene"), w, h);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::Solid, at.size() == 2 ? at[0] : 0, at.size() == 2 ? at[1] : 0));
}

// ---- the attitude meter: one cel per level 0 to 16 -----------------------------------------------

void Meter(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Sprite s;
    s.loops.emplace_back();
    for (int level = 0; level <= 16; ++level) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        // The hub sits 6 above the bottom edge, and the radius is held by half the width or by the
        // height, whichever is smaller. At 100 by 60 it is min(50, 52) - 2, so 48, and the arc's
        // top lies at 6.
        double cx = w / 2.0, cy = h - 6.0, r = std::min(w / 2.0, h - 8.0) - 2;
        c.RoundRect(1, 1, w - 2, h - 2, 8);
        c.Set(Colour::Hex(0xF7F4E8));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x5A6270));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Coloured arc from calm blue to wild red.
        for (int k = 0; k < 16; ++k) {
            double a0 = kPi + kPi * k / 16.0, a1 = kPi + kPi * (k + 1) / 16.0;
            // Divided by 15 and not 16, so that the last of the sixteen segments gets the full end
            // colour.
            Colour col = Colour::Hex(0x2E86C1).Mix(Colour::Hex(0xE74C3C), k / 15.0);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r, a0, a1);
            // Goes back along the inner edge, which makes one closed piece of a band 9 wide.
            // cairo_arc would raise the smaller end angle by a full turn and run the long way
            // round.
            cairo_arc_negative(cr, cx, cy, r - 9, a1, a0);
            cairo_close_path(cr);
            // Segments below the level keep their colour and the rest are mostly greyed: none is
            // lit at level 0, all sixteen at level 16.
            c.Set(k < level ? col : col.Mix(Colour::Hex(0xE6E6E6), 0.75));
            cairo_fill(cr);
        }
        // The same scale as the segments, so the needle points at the border between lit and
        // greyed ones: left at level 0, straight up at 8, right at 16.
        double a = kPi + kPi * level / 16.0;
        c.Set(kInk);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * (r - 4), cy + std::sin(a) * (r - 4));
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 4, 0, 2 * kPi);
        cairo_fill(cr);
        // The face of the characters' mood in the middle.
        double fx = cx, fy = cy - r * 0.45, fr = r * 0.22;
        // The face is drawn after the needle and covers its middle part when it stands near
        // upright, as at level 8.
        cairo_arc(cr, fx, fy, fr, 0, 2 * kPi);
        c.Set(Colour::Hex(0xF2C230));
        cairo_fill(cr);
        c.Set(kInk);
        for (double dx : {-0.35, 0.35}) {
            cairo_arc(cr, fx + dx * fr, fy - 0.2 * fr, fr * 0.12, 0, 2 * kPi);
            cairo_fill(cr);
        }
        // Runs from -1 at level 0 through 0 at level 8 to 1 at level 16. The curve's ends stay at
        // 0.3 of the face radius while its control points move from -0.1 to 0.7; as y grows
        // downwards, that bends the mouth from a frown through a straight line to a smile.
        double smile = (level - 8) / 8.0;
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, fx - fr * 0.5, fy + fr * 0.3);
        cairo_curve_to(cr, fx - fr * 0.2, fy + fr * (0.3 + 0.4 * smile), fx + fr * 0.2, fy + fr * (0.3 + 0.4 * smile),
                       fx + fr * 0.5, fy + fr * 0.3);
        cairo_stroke(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// ---- Customize: the tile pictures -----------------------------------------------------------------

// Cels: 0 controls, 1 network room, 2 (spare) network room lit, 3 cabin, 4 the cabin when
// it is home, 5 space, 6 space when it is home. Each at its place in the hub.
void Tiles(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    // One place for each cel. Cels that are two states of the same tile share a place, so one can
    // replace the other without a jump; a tile that is moved needs both its entries changed.
    const int at[7][2] = {{30, 62}, {105, 162}, {105, 162}, {185, 162}, {185, 162}, {265, 162}, {265, 162}};
    Sprite s;
    s.loops.emplace_back();
    for (int cel = 0; cel < 7; ++cel) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        c.RoundRect(0.5, 0.5, w - 1, h - 1, 5);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        Colour top, bottom;
        if (cel == 0) { top = Colour::Hex(0xE9EEF5); bottom = Colour::Hex(0xB9C6D6); }
        else if (cel <= 2) { top = Colour::Hex(0x7FB3E0); bottom = Colour::Hex(0x1F4E79); }
        else if (cel <= 4) { top = Colour::Hex(0xCFE8F7); bottom = Colour::Hex(0x9CC9A0); }
        else { top = Colour::Hex(0x0B1030); bottom = Colour::Hex(0x2A2F6B); }
        cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        // These cels get the thick gold frame here and the word at the end. For cels 2 and 6 that
        // is the whole difference from the cel before them.
        bool home = cel == 4 || cel == 6 || cel == 2;
        c.Set(Colour::Hex(home ? 0xF2C230 : 0x46505C));
        cairo_set_line_width(cr, home ? 2.5 : 1);
        cairo_stroke(cr);
        if (cel == 0) {
            // Sliders and a note.
            for (int k = 0; k < 2; ++k) {
                c.FillRect(10, 12 + 16 * k, w - 32, 3, Colour::Hex(0x56657A));
                c.RoundRect(14 + 22 * k, 7 + 16 * k, 10, 12, 2);
                c.Set(Colour::Hex(0x1F5FA8));
                cairo_fill(cr);
            }
            c.Text("\u266B", w - 12, 30, 20, Colour::Hex(0xC0392B), 1, true);
        } else if (cel <= 2) {
            cairo_arc(cr, w / 2.0, h / 2.0 + 1, 15, 0, 2 * kPi);
            c.Set(Colour::Hex(0x2E86C1));
            cairo_fill_preserve(cr);
            c.Set({1, 1, 1}, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            for (double k : {-0.5, 0.0, 0.5}) {
                Ellipse(c, w / 2.0, h / 2.0 + 1, 15 * std::cos(k * 1.4), 15);
                cairo_stroke(cr);
            }
            cairo_move_to(cr, w / 2.0 - 15, h / 2.0 + 1);
            cairo_line_to(cr, w / 2.0 + 15, h / 2.0 + 1);
            cairo_stroke(cr);
        } else if (cel <= 4) {
            // A log cabin in the snow-capped hills.
            c.FillRect(0, h - 10, w, 10, Colour::Hex(0xF4F8FB));
            c.FillRect(w / 2.0 - 16, h / 2.0 - 2, 32, 18, Colour::Hex(0x8B5A2B));
            for (int k = 0; k < 4; ++k) c.FillRect(w / 2.0 - 16, h / 2.0 + 2 + 4 * k, 32, 1, Colour::Hex(0x5C3A1A));
            cairo_move_to(cr, w / 2.0 - 20, h / 2.0 - 1);
            cairo_line_to(cr, w / 2.0, h / 2.0 - 15);
            cairo_line_to(cr, w / 2.0 + 20, h / 2.0 - 1);
            cairo_close_path(cr);
            c.Set(Colour::Hex(0x6E2C1A));
            cairo_fill(cr);
            // Painted after the logs so that their lines do not cross the door; the lit colour
            // marks the cabin as home.
            c.FillRect(w / 2.0 - 4, h / 2.0 + 6, 8, 10, Colour::Hex(cel == 4 ? 0xF9D56E : 0x3B2612));
        } else {
            // The generator is made anew for each cel with the same seed, so cels 5 and 6 show the
            // same stars and the sky does not jump when one replaces the other.
            Rng rng(5);
            for (int k = 0; k < 14; ++k) {
                double y = rng.Range(4, h - 4), x = rng.Range(4, w - 4);
                cairo_arc(cr, x, y, 0.8, 0, 2 * kPi);
                c.Set({1, 1, 1}, 0.9);
                cairo_fill(cr);
            }
            cairo_arc(cr, w * 0.35, h * 0.55, 11, 0, 2 * kPi);
            c.Set(Colour::Hex(0xC0703A));
            cairo_fill(cr);
            Ellipse(c, w * 0.35, h * 0.55, 18, 4);
            c.Set(Colour::Hex(0xE8C27A));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_arc(cr, w * 0.75, h * 0.3, 5, 0, 2 * kPi);
            c.Set(Colour::Hex(0xDDE6F0));
            cairo_fill(cr);
        }
        if (home) c.Text("home", w - 17, h - 4, 9, Colour::Hex(0xF2C230), 1, true);
        s.loops[0].push_back({c.ToImage(), at[cel][0], at[cel][1]});
    }
    o.AddSprite(e.number, std::move(s));
}

// The Background tile's pictures: small tables, one a cel, placed in the tile's frame.
void TablesFade(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::vector<int> at = e.Ints("at");
    const char* designs[8] = {"zen", "felt-green", "cityscape", "marble-blue", "leaves", "felt-red", "space", "sky"};
    Sprite s;
    s.loops.emplace_back();
    for (const char* d : designs) {
        // A copy, so that the design and seed set below do not alter the entry, whose other
        // parameters still reach the table recipe.
        Entry t = e;
        t.params["design"] = d;
        // The seed depends only on the length of the design's name: "felt-green" gives 4070, while
        // "zen" and "sky" both give 4021. Renaming a design to another length therefore changes
        // its seed.
        t.params["seed"] = std::to_string(4000 + int(std::string(d).size()) * 7);
        Canvas c(w, h);
        c.Paste(Shrink(RenderRecipe("table", t), w, h), 0, 0);
        s.loops[0].push_back({c.ToImage(), at.size() == 2 ? at[0] : 0, at.size() == 2 ? at[1] : 0});
    }
    s.policy = RunPolicy::TrueColour;
    o.AddSprite(e.number, std::move(s));
}

// The Cards tile's pictures: a back and a face of each face set, fanned.
void CardsFade(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::vector<int> at = e.Ints("at");
    const struct {
        const char* back;
        const char* style;
        int suit, rank;
    } looks[8] = {{"zevra-blue", "classic", 3, 1},  {"flowers", "large", 0, 13},  {"dragon", "designer", 2, 12},
                  {"stained-glass", "space", 1, 11}, {"airplanes", "classic", 0, 1}, {"moo", "large", 3, 12},
                  {"train", "designer", 1, 10},      {"mice", "space", 2, 1}};
    Sprite s;
    s.loops.emplace_back();
    for (const auto& l : looks) {
        Canvas c(w, h);
        // A card is then about 0.89 of the height, and 0.98 with the larger tilt of 0.18. For h 40
        // that is 24.8 wide and 39.3 high when tilted, so a larger factor would soon cut the
        // corners off.
        double cw = h * 0.62;
        Back(c, l.back, w * 0.38, h * 0.5, cw, -0.18);
        Card(c, l.suit, l.rank, w * 0.62, h * 0.5, cw, 0.16, l.style);
        s.loops[0].push_back({c.ToImage(), at.size() == 2 ? at[0] : 0, at.size() == 2 ? at[1] : 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// ---- the games' pictures: one cel a game, drawn for the corner of a Settings box -----------------

// Drawn on a 50 by 50 grid, scaled to the picture's size.
void GameIcon(Canvas& c, int cel, int w, int h) {
    constexpr double W = 50, H = 50;
    cairo_save(c.cr());
    // From here on the helpers work in grid units, so their fixed sizes, such as line widths and
    // the shadow's offset, grow with the picture. A size that is not square stretches the drawing.
    cairo_scale(c.cr(), w / W, h / H);
    c.RoundRect(0.5, 0.5, W - 1, H - 1, 6);
    c.Set(kFelt);
    cairo_fill_preserve(c.cr());
    c.Set(Colour::Hex(0x0E3B20));
    cairo_set_line_width(c.cr(), 1);
    cairo_stroke(c.cr());
    double cw = W * 0.36;
    // The cel number alone picks the game, so moving a case gives its picture to another game. The
    // default serves cel 13 and also any number outside the range.
    switch (cel) {
    case 0:  // Memory Match
        // The remainder picks the column and the quotient the row, with centres at 15 and 35 on
        // the grid.
        for (int k = 0; k < 4; ++k) Back(c, "zevra-red", W * (0.3 + 0.4 * (k % 2)), H * (0.3 + 0.4 * (k / 2)), cw * 0.7);
        break;
    case 1:  // Bridge
        Card(c, 0, 1, W * 0.4, H * 0.5, cw, -0.2);
        Card(c, 3, 1, W * 0.6, H * 0.5, cw, 0.2);
        break;
    case 2:  // Cribbage
        CribBoard(c, 4, H * 0.55, W - 8, 14);
        Card(c, 3, 5, W * 0.5, H * 0.32, cw * 0.8);
        break;
    case 3:  // Solitaire
        for (int k = 0; k < 3; ++k) Card(c, k % 4, 13 - k, W * 0.5, H * 0.3 + k * 7, cw);
        break;
    case 4:  // Hearts
        Suit(c, 3, W * 0.5, H * 0.5, H * 0.55);
        break;
    case 5:  // Gin Rummy
        Fan(c, {{3, 7}, {2, 7}, {0, 7}}, W * 0.5, H * 0.3, cw * 0.9, 0.3);
        break;
    case 6:  // Euchre
        Card(c, 2, 11, W * 0.5, H * 0.5, cw * 1.1);
        break;
    case 7:  // Go Fish
        Fish(c, W * 0.5, H * 0.5, 1.6, 0xF39C12);
        break;
    case 8:  // Crazy Eights
        Card(c, 1, 8, W * 0.5, H * 0.5, cw * 1.1, 0.1);
        break;
    case 9:  // War
        // At 0.9 the tank reaches from 7 to about 46.6 across, which keeps the gun inside the 50
        // wide frame.
        Tank(c, W * 0.5, H * 0.62, 0.9, false, 0x4E6B2E);
        break;
    case 10:  // Old Maid
        Card(c, 3, 12, W * 0.5, H * 0.5, cw * 1.1, -0.1);
        break;
    case 11:  // Spades
        Suit(c, 0, W * 0.5, H * 0.5, H * 0.55);
        break;
    case 12:  // Pinochle
        Card(c, 0, 12, W * 0.4, H * 0.5, cw, -0.15);
        Card(c, 2, 11, W * 0.6, H * 0.5, cw, 0.15);
        break;
    default:  // Poker
        Stack(c, W * 0.32, H * 0.72, 8, 4, 0xC0392B);
        Stack(c, W * 0.68, H * 0.74, 8, 3, 0x2E86C1);
        break;
    }
    cairo_restore(c.cr());
}

void GamePictures(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    std::vector<int> at = e.Ints("at");
    Sprite s;
    s.loops.emplace_back();
    // Fourteen is the number of games GameIcon knows; a new game needs its own case there, ahead
    // of the default, as well as a higher count here.
    for (int cel = 0; cel < 14; ++cel) {
        Canvas c(w, h);
        GameIcon(c, cel, w, h);
        s.loops[0].push_back({c.ToImage(), at.size() == 2 ? at[0] : 0, at.size() == 2 ? at[1] : 0});
    }
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

// Stands outside the unnamed namespace, so other sources can ask which cards the pegging picture
// shows. The order is the order of play, and the running count of 7, 15, 21 and 31 is what the
// picture's labels rely on.
const std::vector<PictureCard>& PeggingPictureCards() {
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid for the caller.
    static const std::vector<PictureCard> cards = {{3, 7}, {1, 8}, {2, 6}, {0, 10}};
    return cards;
}

// Ties each recipe name to the function that draws it. Recipes are looked up by name, as
// TablesFade does for "table", so a name changed here must change in the entries that use it.
void RegisterDialogArt(Registry& r) {
    r.Add(kTex, "pageart", PageArt);
    r.Add(kTex, "meter", Meter);
    r.Add(kTex, "tiles", Tiles);
    r.Add(kTex, "tablesfade", TablesFade);
    r.Add(kTex, "cardsfade", CardsFade);
    r.Add(kTex, "gamepictures", GamePictures);
}

}  // namespace resgen
