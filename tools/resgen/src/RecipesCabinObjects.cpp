// The cabin's game objects, one for each game, in play-area pixels.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "tools/resgen/src/CabinArt.h"
#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {
namespace cabin {

// Expects a path and a source (flat colour or gradient) to be set already. The fill must keep the
// path so that the same outline can then be stroked. On return the path is used up and the source
// is ink, so callers set both again before drawing more.
void FillSourceInk(Canvas& c, double line, double inkAlpha) {
    cairo_fill_preserve(c.cr());
    c.Set(kInk, inkAlpha);
    cairo_set_line_width(c.cr(), line);
    cairo_stroke(c.cr());
}

void FillInk(Canvas& c, const Colour& fill, double line, double inkAlpha) {
    c.Set(fill);
    FillSourceInk(c, line, inkAlpha);
}

namespace {

// A soft dark patch under an object standing on the table.
void ContactShadow(Canvas& c, double x, double y, double rx, double ry) {
    // The gradient is built on a unit circle, and the scale stretches circle and gradient together
    // into an rx by ry ellipse. That is why the source is set after the scale: cairo fixes a
    // pattern to the transform in force when it is set.
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_restore(cr);
    // Drops this function's own reference. Cairo holds its own while the pattern is a source.
    cairo_pattern_destroy(g);
}

void Solitaire(Canvas& c) {
    // A tableau lying on the table: the stock and five columns, each with a
    // card face down under the top one.
    const int suit[6] = {0, 2, 0, 3, 1, 3}, rank[6] = {0, 7, 13, 9, 3, 1};
    // The line through the middles of the six piles. Its length is about 83.4, so piles sit about
    // 16.7 apart and the 15 wide cards leave a narrow gap. depth runs down a card's side, leaning
    // slightly left.
    Pt from{345, 373}, to{428, 381};
    double len = std::hypot(to.x - from.x, to.y - from.y);
    Pt dir{(to.x - from.x) / len, (to.y - from.y) / len}, depth{-4, 20};
    for (int i = 0; i < 6; ++i) {
        Pt mid = Lerp(from, to, i / 5.0);
        // back slides a card away from the viewer in card lengths: 0.3 moves it 6 pixels up and
        // 1.2 right. The three corners passed on are top left, top right and bottom left.
        auto card = [&](double back, int s, int r, bool up, uint32_t colour) {
            Pt a{mid.x - 7.5 * dir.x - depth.x * (0.5 + back), mid.y - 7.5 * dir.y - depth.y * (0.5 + back)};
            MiniCard(c, a, {a.x + 15 * dir.x, a.y + 15 * dir.y}, {a.x + depth.x, a.y + depth.y}, s, r, up, colour);
        };
        // The first pile is the stock, three backs 1.6 pixels apart, so the first entries of suit
        // and rank go unread.
        if (i == 0) {
            for (int k = 0; k < 3; ++k) card(0.08 * k, 0, 0, false, 0xB0223A);
            continue;
        }
        // The hidden card goes first so that the face-up one covers all but its far edge.
        card(0.3, 0, 0, false, 0xB0223A);
        card(0, suit[i], rank[i], true, 0);
    }
}

// top gives the hand's sloping upper edge, from y 399 at x 103 to y 377 at x 193, the last card's
// right side. Taking both upper corners from it keeps the cards in one line. They step 13 pixels
// but are 24 wide, so each later card covers 11 pixels of the one before.
void Hearts(Canvas& c) {
    // A spread hand: the hearts and the queen of spades.
    auto top = [](double x) { return 399 - (x - 103) * 22.0 / 90.0; };
    const int suit[6] = {3, 3, 3, 3, 3, 0}, rank[6] = {10, 11, 13, 1, 12, 12};
    for (int i = 0; i < 6; ++i) {
        double x = 104 + i * 13, w = 24;
        MiniCard(c, {x, top(x)}, {x + w, top(x + w)}, {x, top(x) + 27}, suit[i], rank[i]);
    }
}

void Cribbage(Canvas& c) {
    cairo_t* cr = c.cr();
    // Corners run clockwise from the far left, so p[3] and p[2] are the near edge, which the side
    // face extends down by 4 pixels.
    Quad4 q{{{407, 343}, {465, 345}, {454, 372}, {399, 366}}};
    ContactShadow(c, 432, 370, 34, 6);
    // The board's near side, then its top.
    Poly(cr, {q.p[3], q.p[2], {q.p[2].x, q.p[2].y + 4}, {q.p[3].x, q.p[3].y + 4}});
    FillInk(c, Colour::Hex(0x8A5228), 0.8);
    q.Path(cr);
    LinearSource(cr, 400, 343, 460, 372, Colour::Hex(0xE8B878), Colour::Hex(0xB9783E));
    FillSourceInk(c, 0.9, 0.8);
    // Three tracks of holes in groups of five, each with its colour.
    const uint32_t track[3] = {0xC0392B, 0x1F5FBF, 0x1E8449};
    for (int t = 0; t < 3; ++t) {
        double v = 0.2 + t * 0.3;
        Pt a = q.At(0.05, v), b = q.At(0.95, v);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        c.Set(Colour::Hex(track[t]), 0.55);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // Two rows of holes straddle the track's line at v - 0.07 and v + 0.07; for the first
        // track that is 0.13 and 0.27.
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 15; ++k) {
                // k / 5 is integer division, so the extra gap comes in after every fifth hole:
                // holes 3 and 4 are 0.056 apart, holes 4 and 5 are 0.081. The last lands at 0.904,
                // short of the line's end at 0.95.
                double u = 0.07 + k * 0.056 + (k / 5) * 0.025;
                Pt h = q.At(u, v - 0.07 + row * 0.14);
                cairo_arc(cr, h.x, h.y, 0.6, 0, 2 * M_PI);
                c.Set(Colour::Hex(0x3A2010));
                cairo_fill(cr);
            }
    }
    // Pegs standing in the holes.
    struct Peg { double u, v; uint32_t col; };
    // The v values repeat the hole rows of the first two tracks, so a change to the row spacing
    // above has to be made here too.
    const Peg pegs[4] = {{0.3, 0.13, 0xD02A2A}, {0.5, 0.27, 0xD02A2A}, {0.62, 0.43, 0x2A5AD0}, {0.8, 0.57, 0x2A5AD0}};
    for (const Peg& p : pegs) {
        Pt h = q.At(p.u, p.v);
        // The stem rises 5 pixels from the hole, and the head is centred half a pixel above its
        // top.
        c.FillRect(h.x - 0.8, h.y - 5, 1.6, 5, Colour::Hex(p.col).Darker(0.2));
        cairo_arc(cr, h.x, h.y - 5.5, 1.5, 0, 2 * M_PI);
        c.Set(Colour::Hex(p.col));
        cairo_fill(cr);
    }
}

void Spades(Canvas& c) {
    // A tuck box of cards standing on the shelf.
    cairo_t* cr = c.cr();
    // The right side and the lid share edges with the front, which is drawn after them so that its
    // outline finishes the joins.
    Poly(cr, {{466, 178}, {480, 171}, {480, 250}, {466, 257}});
    FillInk(c, Colour::Hex(0x101528));
    Poly(cr, {{408, 178}, {422, 171}, {480, 171}, {466, 178}});
    FillInk(c, Colour::Hex(0x39446E));
    cairo_rectangle(cr, 408, 178, 58, 79);
    LinearSource(cr, 408, 178, 466, 257, Colour::Hex(0x2C3866), Colour::Hex(0x141A36));
    FillSourceInk(c, 1, 1);
    cairo_rectangle(cr, 411.5, 181.5, 51, 72);
    c.Set(Colour::Hex(0xD9B25A));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    SuitPath(cr, kSpades, 437, 208, 32);
    c.Set(Colour::Hex(0xF4F0E6));
    cairo_fill(cr);
    c.Text("SPADES", 437, 243, 9, Colour::Hex(0xE8C878), 1, true, true);
    // The tuck flap.
    Poly(cr, {{412, 178}, {462, 178}, {456, 186}, {418, 186}});
    c.Set({0, 0, 0}, 0.25);
    cairo_fill(cr);
}

void OldMaid(Canvas& c) {
    cairo_t* cr = c.cr();
    // Top left, top right and bottom left of a tilted card. The same three corners go to MapBox,
    // so the portrait lands exactly on the card just drawn.
    Pt a{328, 403}, b{352, 365}, cc{355, 439};
    MiniCard(c, a, b, cc, 0, 0, true);
    cairo_save(cr);
    // From here to the matching restore, drawing is in a 56 by 80 box laid over the card, and the
    // text and line widths tilt and shrink with it.
    MapBox(cr, 56, 80, a, b, cc);
    // The old maid herself, over the card's face.
    c.RoundRect(3, 3, 50, 74, 4);
    c.Set(Colour::Hex(0xF6EEF8));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 4, 10);
    Look look;
    look.skin = 0xF3CFB0;
    look.hair = 0xC9C6CF;
    look.hairStyle = 4;
    look.glasses = 1;
    look.earrings = true;
    look.lipstick = true;
    look.shirt = 0x8E44AD;
    look.bg = 0xE6C8F0;
    DrawFace(c, look, Pose{}, 0.48, false);
    cairo_restore(cr);
    c.Text("OLD MAID", 28, 66, 9, Colour::Hex(0x6A2A7A), 1, true, true);
    // The frame is traced again and stroked last, so it lies over the edges of the portrait.
    c.RoundRect(3, 3, 50, 74, 4);
    c.Set(Colour::Hex(0x8E44AD));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Rotates the offset (x, y) about the pivot, then scales its vertical part. With y pointing down,
// a positive angle turns clockwise: (0, -56) at 0.3 moves to about (16.5, -53.5). Because squash
// comes after the rotation, it flattens the whole fan towards the table instead of shortening each
// card along its own length.
Pt Turned(Pt pivot, double angle, double x, double y, double squash = 1) {
    double ca = std::cos(angle), sa = std::sin(angle);
    return {pivot.x + x * ca - y * sa, pivot.y + (x * sa + y * ca) * squash};
}

// A card turned about the middle of its foot.
void FanCard(Canvas& c, Pt pivot, double angle, double w, double h, int suit, int rank, double squash = 1) {
    MiniCard(c, Turned(pivot, angle, -w / 2, -h, squash), Turned(pivot, angle, w / 2, -h, squash),
             Turned(pivot, angle, -w / 2, 0, squash), suit, rank);
}

void GinRummy(Canvas& c) {
    // A wooden card holder with a hand of melds: three kings and a run.
    cairo_t* cr = c.cr();
    const int suit[7] = {0, 2, 1, 3, 3, 3, 3}, rank[7] = {13, 13, 13, 7, 8, 9, 10};
    // The angles run from -0.3 to 0.3 with the fourth card upright. The holder must be drawn
    // afterwards, as it hides the feet: the outer cards' lower corners reach about y 256, behind
    // the base strip.
    for (int i = 0; i < 7; ++i) FanCard(c, {204, 252}, (i - 3) * 0.1, 30, 56, suit[i], rank[i]);
    Poly(cr, {{176, 238}, {232, 238}, {234, 252}, {174, 252}});
    LinearSource(cr, 0, 238, 0, 252, Colour::Hex(0xC98A4A), Colour::Hex(0x8A5228));
    FillSourceInk(c, 1, 1);
    cairo_rectangle(cr, 174, 252, 60, 7);
    FillInk(c, Colour::Hex(0x6A3C1A));
    c.Text("GIN RUMMY", 204, 249, 7.5, Colour::Hex(0xFFF0D0), 1, true, false);
}

void Euchre(Canvas& c) {
    // A hand laid down on the table, the right bower on top.
    const int suit[5] = {2, 0, 0, 1, 0}, rank[5] = {1, 13, 1, 11, 11};
    // The angles run from -1.45, almost flat to the left, to -0.61. The squash of 0.42 makes the
    // fan look laid down, and drawing in order leaves the last card, the jack of suit 0, on top.
    for (int i = 0; i < 5; ++i) FanCard(c, {231, 424}, -1.45 + i * 0.21, 34, 60, suit[i], rank[i], 0.42);
}

// The upper edge falls 10 pixels over 77, following the slope of top. Cards 27 wide step by 17, so
// the right-hand 10 pixels of the first three are covered.
void CrazyEights(Canvas& c) {
    auto top = [](double x) { return 375 + (x - 456) * 10.0 / 77.0; };
    const int suit[4] = {0, 3, 1, 2};
    for (int i = 0; i < 4; ++i) {
        double x = 458 + i * 17, w = 27;
        MiniCard(c, {x, top(x)}, {x + w, top(x + w)}, {x + 1, top(x) + 35}, suit[i], 8);
    }
}

void War(Canvas& c) {
    // Two players' piles face down, and the two cards they turned up.
    Quad4 q{{{380, 410}, {452, 395}, {451, 422}, {412, 432}}};
    for (int side = 0; side < 2; ++side) {
        // The piles take 0.06 to 0.33 and 0.66 to 0.93 of the quad's width, leaving the middle for
        // the turned-up cards.
        double u0 = side ? 0.66 : 0.06, u1 = u0 + 0.27;
        uint32_t back = side ? 0x1F4E9A : 0xB0223A;
        for (int k = 0; k < 4; ++k) {
            // Thickness comes from four backs, each 1.2 pixels higher than the last, drawn from
            // the bottom up.
            double lift = k * 1.2;
            Pt a = q.At(u0, 0.12), b = q.At(u1, 0.12), d = q.At(u0 + 0.03, 0.9);
            MiniCard(c, {a.x, a.y - lift}, {b.x, b.y - lift}, {d.x, d.y - lift}, 0, 0, false, back);
        }
    }
    // Both cards are kings, a tie. They are drawn after the piles, and the second overlaps the
    // first.
    MiniCard(c, q.At(0.3, 0.02), q.At(0.56, 0.0), q.At(0.33, 0.78), 3, 13);
    MiniCard(c, q.At(0.45, 0.2), q.At(0.71, 0.16), q.At(0.47, 0.98), 0, 13);
}

void Poker(Canvas& c) {
    // A chip rack: stacks of five colours on a wooden tray.
    cairo_t* cr = c.cr();
    Poly(cr, {{332, 249}, {402, 249}, {406, 255}, {328, 255}});
    FillInk(c, Colour::Hex(0xB07A44), 0.8);
    cairo_rectangle(cr, 328, 255, 78, 6);
    FillInk(c, Colour::Hex(0x7A4A22), 0.8);
    const uint32_t cols[5] = {0xC0392B, 0x1F5FBF, 0x1E8449, 0x1A1A1A, 0xF2F2F2};
    const int chips[5] = {10, 8, 12, 6, 9};
    // Stacks come after the tray so that they stand in front of it. Their centres run from 340 to
    // 398, inside the tray top.
    for (int i = 0; i < 5; ++i) ChipStack(c, 340 + i * 14.5, 252, chips[i], cols[i], 6.5);
}

// A suit of -1 means no suit: the label is centred and no pip is drawn. Otherwise the label moves
// to 34% of the width and the pip sits at 72%.
void BidCard(Canvas& c, double x, double y, double w, double h, uint32_t face, const std::string& label, int suit) {
    cairo_t* cr = c.cr();
    c.RoundRect(x, y, w, h, 1.5);
    c.Set(Colour::Hex(face));
    FillSourceInk(c, 0.6, 0.7);
    // The pale face colour doubles as the mark of a suit bid and must match the value Bridge
    // passes exactly; other faces get white ink. The test for red relies on diamonds and hearts
    // being numbered above the two black suits.
    Colour ink = face == 0xFDFCF8 ? Colour::Hex(suit >= kDiamonds ? 0xCC1A30 : 0x141414) : Colour::Hex(0xFFFFFF);
    c.Text(label, x + (suit >= 0 ? w * 0.34 : w / 2), y + 7.5, 7, ink, 1, true);
    if (suit >= 0) {
        SuitPath(cr, suit, x + w * 0.72, y + 5, 6);
        c.Set(ink);
        cairo_fill(cr);
    }
}

void Bridge(Canvas& c) {
    // A bidding box: the bids in their rows, pass and double in front.
    cairo_t* cr = c.cr();
    const char* levels[5] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i)
        BidCard(c, 247 + i * 11, 205 + (i % 2) * 3, 15, 24, 0xFDFCF8, levels[i], i % 4 == 0 ? kClubs : i % 4 == 1 ? kDiamonds : i % 4 == 2 ? kHearts : kSpades);
    BidCard(c, 250, 214, 20, 16, 0x1E8449, "PASS", -1);
    BidCard(c, 272, 215, 14, 15, 0xC0392B, "X", -1);
    BidCard(c, 288, 214, 16, 16, 0x1F5FBF, "XX", -1);
    // The box is drawn after the cards, whose feet end between y 229 and 232, so its rim and front
    // hide them.
    Poly(cr, {{244, 226}, {308, 226}, {311, 231}, {241, 231}});
    FillInk(c, Colour::Hex(0x9A6232), 0.8);
    cairo_rectangle(cr, 241, 231, 70, 28);
    LinearSource(cr, 0, 231, 0, 259, Colour::Hex(0x8A5228), Colour::Hex(0x5E3416));
    FillSourceInk(c, 1, 1);
    c.RoundRect(255, 239, 42, 12, 2);
    c.Set(Colour::Hex(0xD9B25A));
    cairo_fill(cr);
    c.Text("BRIDGE", 276, 248.5, 7.5, Colour::Hex(0x4A2A10), 1, true, true);
}

void Pinochle(Canvas& c) {
    // The pinochle: the queen of spades and the jack of diamonds, with the rest of the meld behind.
    FanCard(c, {262, 436}, -0.35, 28, 26, 3, 13, 1);
    FanCard(c, {292, 436}, 0.3, 28, 26, 3, 12, 1);
    MiniCard(c, {244, 408}, {274, 407}, {243, 431}, 0, 12);
    MiniCard(c, {278, 407}, {307, 409}, {276, 431}, 2, 11);
}

void MemoryMatch(Canvas& c) {
    cairo_t* cr = c.cr();
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // The front row (row 1) has larger cards set wider apart than the back row, which
            // gives the depth.
            double w = row ? 12.5 : 11, h = row ? 11 : 9;
            double x = (row ? 184 : 186) + col * (row ? 14 : 12.7), y = row ? 346 : 334;
            // Exactly two of the six cards are face up, one in each row.
            bool up = (row == 0 && col == 1) || (row == 1 && col == 2);
            c.RoundRect(x + 1, y + 1, w, h, 1.5);
            c.Set({0, 0, 0}, 0.3);
            cairo_fill(cr);
            c.RoundRect(x, y, w, h, 1.5);
            FillInk(c, up ? Colour::Hex(0xFDFCF8) : Colour::Hex(0x1F8A8A), 0.6);
            if (up) {
                // The matching pair: a yellow star.
                double cx = x + w / 2, cy = y + h / 2, r = h * 0.42;
                // Ten points 36 degrees apart, starting straight up and alternating between r and
                // 0.45 r, make a five-pointed star. On a front card r is 4.62 and the inner radius
                // about 2.08.
                for (int k = 0; k < 10; ++k) {
                    double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.45 : r;
                    if (k == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
                    else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
                }
                cairo_close_path(cr);
                c.Set(Colour::Hex(0xF2B418));
                cairo_fill(cr);
            } else {
                c.RoundRect(x + 2, y + 2, w - 4, h - 4, 1);
                c.Set({1, 1, 1}, 0.6);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
        }
}

void GoFish(Canvas& c) {
    // A fish bowl: water, gravel, a plant and a goldfish.
    cairo_t* cr = c.cr();
    ContactShadow(c, 273, 355, 30, 5);
    // Rebuilds the outline for each use, since filling, clipping and stroking all consume the
    // path. The glass tint, the clip and the final outline therefore share one shape.
    auto bowl = [&] {
        cairo_move_to(cr, 256, 282);
        cairo_curve_to(cr, 236, 296, 236, 338, 256, 354);
        cairo_line_to(cr, 290, 354);
        cairo_curve_to(cr, 310, 338, 310, 296, 290, 282);
        cairo_close_path(cr);
    };
    bowl();
    c.Set(Colour::Hex(0xDFF2FA), 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    bowl();
    // Water, gravel and plant are drawn wider than the bowl and cut to its shape here, until the
    // restore lifts the clip.
    cairo_clip(cr);
    cairo_rectangle(cr, 230, 296, 90, 70);
    LinearSource(cr, 0, 296, 0, 354, Colour::Hex(0x7CC8F0), Colour::Hex(0x2F7FB8));
    cairo_fill(cr);
    Oval(cr, 273, 296, 33, 3.5);
    c.Set(Colour::Hex(0xB8E6FA));
    cairo_fill(cr);
    // The fixed seed gives the same gravel on every run. The order of the three draws, r, y, x,
    // matters too: swapping them would move the pebbles.
    Rng rng(13);
    for (int k = 0; k < 40; ++k) {
        double r = rng.Range(1.2, 2.2), y = rng.Range(345, 355), x = rng.Range(240, 306);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        const uint32_t g[4] = {0xE8C07A, 0xC87A4A, 0xF4E2C0, 0x8A9AA8};
        c.Set(Colour::Hex(g[k % 4]));
        cairo_fill(cr);
    }
    for (int f = 0; f < 3; ++f) {
        cairo_move_to(cr, 252 + f * 3, 348);
        cairo_curve_to(cr, 246 + f * 4, 334, 258 + f * 3, 322, 250 + f * 5, 306 + f * 4);
        c.Set(Colour::Hex(0x2E9A4A));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The goldfish.
    Oval(cr, 278, 322, 10, 6.5);
    FillInk(c, Colour::Hex(0xF28A1E), 0.7);
    Poly(cr, {{287, 322}, {296, 314}, {294, 322}, {296, 330}});
    FillInk(c, Colour::Hex(0xF0A040), 0.7);
    cairo_arc(cr, 273, 320, 1.3, 0, 2 * M_PI);
    c.Set(kInk);
    cairo_fill(cr);
    // Bubbles rise leftwards from the fish's mouth, growing from radius 1.2 to 2. The top one
    // reaches y 298, just under the water line at 296.
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, 266 - k * 2, 312 - k * 6, 1.2 + k * 0.4, 0, 2 * M_PI);
        c.Set({1, 1, 1}, 0.8);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    // Glass: outline, shine and rim.
    bowl();
    c.Set(Colour::Hex(0xEAF8FF), 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, 248, 300);
    cairo_curve_to(cr, 243, 312, 243, 328, 248, 340);
    c.Set({1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    Oval(cr, 273, 282, 17, 3.5);
    c.Set(Colour::Hex(0xEAF8FF));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

using ObjectFn = void (*)(Canvas&);
// The position in this table is the game number that ObjectLayer takes, and it differs from the
// order of the functions above. A new game also needs the two array sizes in ObjectLayer raised.
const ObjectFn kObjects[14] = {Solitaire, Cribbage, Hearts, Spades, OldMaid, GinRummy, Euchre,
                               CrazyEights, War, Poker, Bridge, Pinochle, MemoryMatch, GoFish};

}  // namespace

// Draws a game's object on first request and keeps it for the life of the program, so the returned
// reference stays valid. game must be 0 to 13, as it indexes all three arrays directly.
const Image& ObjectLayer(int game) {
    static std::once_flag once[14];
    static Image layers[14];
    // With one flag per game, threads asking for the same game wait for a single drawing, while
    // different games can be drawn at once. If drawing throws, the flag stays unset and the next
    // call tries again.
    std::call_once(once[game], [game] {
        Canvas c(640, 480);
        kObjects[game](c);
        layers[game] = c.ToImage();
    });
    return layers[game];
}

}  // namespace cabin
}  // namespace resgen
