// The start room's slide show: seven pictures, each of its caption.
#include <cmath>
#include <string>

#include "tools/resgen/src/CharacterArt.h"
#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

// A card of w x h with its top-left corner at (x, y), turned by angle about its middle.
void Card(Canvas& c, double x, double y, double w, double h, double angle, int suit, int rank, bool up = true,
          uint32_t back = 0x1F4E9A) {
    // The card is turned about its middle, and MiniCard gets three corners: top left, top right
    // and bottom left. At angle 0 these are (x, y), (x + w, y) and (x, y + h). As y grows
    // downwards, a positive angle turns the card clockwise.
    double cx = x + w / 2, cy = y + h / 2, ca = std::cos(angle), sa = std::sin(angle);
    auto at = [&](double dx, double dy) { return Pt{cx + dx * ca - dy * sa, cy + dx * sa + dy * ca}; };
    MiniCard(c, at(-w / 2, -h / 2), at(w / 2, -h / 2), at(-w / 2, h / 2), suit, rank, up, back);
}

// A hand fanned about a point below its middle.
void Fan(Canvas& c, double cx, double cy, double w, double h, double spread, const int (*cards)[2], int n) {
    for (int i = 0; i < n; ++i) {
        // The angles are spread evenly about upright: seven cards at 0.17 go from -0.51 to 0.51.
        // With an even number none stands upright; six at 0.16 have their middle two at -0.08 and
        // 0.08.
        double a = (i - (n - 1) / 2.0) * spread;
        // Each card's middle lies 0.9 of its height from the pivot, and half the size is taken off
        // because Card wants the top-left corner. For a height of 42 and a pivot at y 186, the
        // upright card's middle is at 148.2. Later cards overlap earlier ones.
        double r = h * 0.9, x = cx + std::sin(a) * r - w / 2, y = cy - std::cos(a) * r - h / 2;
        Card(c, x, y, w, h, a, cards[i][0], cards[i][1]);
    }
}

// Paints the whole picture, light near the middle and dark towards the edges, so it has to come
// before anything else on a slide.
void Felt(Canvas& c, uint32_t base) {
    cairo_t* cr = c.cr();
    Colour b = Colour::Hex(base);
    cairo_pattern_t* g = cairo_pattern_create_radial(c.w() / 2.0, c.h() * 0.45, 10, c.w() / 2.0, c.h() * 0.45, c.w() * 0.75);
    cairo_pattern_add_color_stop_rgb(g, 0, b.Lighter(0.15).r, b.Lighter(0.15).g, b.Lighter(0.15).b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.Darker(0.45).r, b.Darker(0.45).g, b.Darker(0.45).b);
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A character's portrait in a round frame, as a seat.
void Seat(Canvas& c, int k, double x, double y, double size, bool mirror = false) {
    cairo_t* cr = c.cr();
    // The portrait is taken as 84 units high, so this makes its height the frame's diameter. The
    // shift below brings its point (50, 42) to the centre of the circle.
    double s = size / 84.0;
    cairo_save(cr);
    cairo_arc(cr, x, y, size / 2, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_translate(cr, x - 50 * s, y - 42 * s);
    DrawCharacter(c, k, Pose{}, s, mirror);
    // The clip must go before the ring is stroked, or the outer half of its line would be cut off.
    // The circle is then traced again, because cairo_clip used up the first path.
    cairo_restore(cr);
    cairo_arc(cr, x, y, size / 2, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xD9B25A));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The slides are laid out in fixed pixels for a picture 252 wide, with its middle at x 126. Things
// drawn later cover earlier ones, so the order of the calls is part of the layout.
void HeartsAndSpades(Canvas& c) {
    Felt(c, 0x2B7A48);
    Seat(c, 3, 40, 40, 54);
    Seat(c, 7, 126, 30, 54);
    Seat(c, 9, 212, 40, 54, true);
    // The trick in the middle: the queen of spades lands on the hearts.
    Card(c, 84, 62, 34, 48, -0.25, kHearts, 13);
    Card(c, 134, 60, 34, 48, 0.2, kHearts, 1);
    Card(c, 110, 70, 34, 48, 0.05, kSpades, 12);
    // Each pair is a suit and a rank, with 1 for the ace and 11 to 13 for jack, queen and king.
    const int hand[7][2] = {{kSpades, 1}, {kSpades, 13}, {kSpades, 9}, {kHearts, 10}, {kHearts, 7}, {kHearts, 4}, {kHearts, 2}};
    Fan(c, 126, 186, 30, 44, 0.17, hand, 7);
}

void Bridge(Canvas& c) {
    cairo_t* cr = c.cr();
    Felt(c, 0x24446E);
    // Dummy's hand laid out in suits at the top, declarer's hand below.
    const int suits[4] = {kSpades, kHearts, kClubs, kDiamonds};
    // Each suit is a column of three cards, 10 pixels apart so that just the top strip of the
    // upper two shows. The ranks are 13, 10 and 7 in even columns and 12, 9 and 6 in odd ones.
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 3; ++k) Card(c, 70 + s * 29, 4 + k * 10, 26, 36, 0, suits[s], 13 - k * 3 - s % 2);
    for (int k = 0; k < 4; ++k) {
        // The hands at the sides are face down and wider than high, as cards held sideways. Suit
        // and rank 0 are fillers here, since up is false.
        Card(c, 6, 46 + k * 8, 30, 22, 0, 0, 0, false, 0xB0223A);
        Card(c, 216, 46 + k * 8, 30, 22, 0, 0, 0, false, 0xB0223A);
    }
    Card(c, 108, 80, 26, 36, -0.12, kSpades, 10);
    Card(c, 124, 86, 26, 36, 0.15, kSpades, 12);
    const int hand[6][2] = {{kSpades, 1}, {kSpades, 13}, {kHearts, 11}, {kHearts, 5}, {kClubs, 8}, {kDiamonds, 4}};
    Fan(c, 126, 184, 28, 40, 0.16, hand, 6);
    // The contract on a bidding card.
    c.RoundRect(186, 110, 52, 30, 4);
    c.Set(Colour::Hex(0xFDFCF8));
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x333333));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    c.Text("4", 202, 132, 20, Colour::Hex(0x141414), 1, true);
    SuitPath(cr, kSpades, 222, 125, 16);
    c.Set(Colour::Hex(0x141414));
    cairo_fill(cr);
}

void Solitaires(Canvas& c) {
    Felt(c, 0x2E6E3A);
    // The seven columns share one grid: column 6 starts at 8 + 6 * 34 = 212 and ends at 239. The
    // foundations use columns 3 to 6 of it.
    double w = 27, h = 38, gap = 34;
    // Stock, waste and the four foundations.
    Card(c, 8, 6, w, h, 0, 0, 0, false, 0xB0223A);
    Card(c, 8 + gap, 6, w, h, 0, kDiamonds, 6);
    const int aces[4] = {kSpades, kHearts, kClubs, kDiamonds};
    // The second pile, hearts, has already been built up to the three; the others show their aces.
    for (int f = 0; f < 4; ++f) Card(c, 8 + (f + 3) * gap, 6, w, h, 0, aces[f], f == 1 ? 3 : 1);
    // The tableau: face-down cards under a run of face-up ones.
    for (int col = 0; col < 7; ++col) {
        double y = 52;
        // y carries over into the next loop, so the face-up run starts right below the backs.
        // Column 6 has six backs from y 52, and its open card lies at 82.
        for (int k = 0; k < col; ++k, y += 5) Card(c, 8 + col * gap, y, w, h, 0, 0, 0, false, 0xB0223A);
        // Gives runs of 1, 3, 2, 1, 3, 2, 1 cards from left to right, so the columns look uneven
        // without any random numbers.
        int run = 1 + (col * 5) % 3;
        for (int k = 0; k < run; ++k, y += 13) {
            // Ranks fall by one and colours alternate down a run, as the game demands: column 1
            // shows jack of hearts, ten of spades, nine of hearts. The lowest rank reached is 6,
            // so the limit of 1 below matters only if the layout grows.
            int rank = 12 - col - k, suit = (col + k) % 2 ? kHearts : kSpades;
            Card(c, 8 + col * gap, y, w, h, 0, suit, rank < 1 ? 1 : rank);
        }
    }
}

void PokerNight(Canvas& c) {
    cairo_t* cr = c.cr();
    c.VGradient(0, 0, c.w(), c.h(), Colour::Hex(0x1A1020), Colour::Hex(0x2A1A14));
    Seat(c, 0, 42, 52, 50);
    Seat(c, 4, 126, 40, 50);
    Seat(c, 8, 210, 52, 50, true);
    // The table under the lamp.
    Oval(cr, 126, 150, 140, 62);
    c.Set(Colour::Hex(0x5A3418));
    cairo_fill(cr);
    Oval(cr, 126, 150, 128, 54);
    c.Set(Colour::Hex(0x1E7A3E));
    cairo_fill(cr);
    // Light from the lamp over the table.
    cairo_pattern_t* g = cairo_pattern_create_radial(126, 120, 10, 126, 130, 120);
    // The light fades to fully clear at its outer circle, so it leaves no edge. It is painted
    // after the table and before the chips and cards, which keep their own colours.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.4, 0);
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    c.FillRect(125, 0, 2, 10, Colour::Hex(0x2A2A2A));
    cairo_move_to(cr, 104, 22);
    cairo_line_to(cr, 148, 22);
    cairo_line_to(cr, 136, 8);
    cairo_line_to(cr, 116, 8);
    cairo_close_path(cr);
    c.Set(Colour::Hex(0x2E6E3A));
    cairo_fill(cr);
    // With y downwards, 0 to pi is the lower half of the circle: the bulb showing under the shade.
    cairo_arc(cr, 126, 22, 6, 0, M_PI);
    c.Set(Colour::Hex(0xFFF2B0));
    cairo_fill(cr);
    // The pot and the players' chips.
    const uint32_t cols[4] = {0xC0392B, 0x1F5FBF, 0xF2F2F2, 0x1A1A1A};
    ChipStack(c, 104, 140, 6, cols[0], 9);
    ChipStack(c, 124, 136, 9, cols[1], 9);
    ChipStack(c, 146, 142, 4, cols[2], 9);
    ChipStack(c, 40, 150, 5, cols[3], 9);
    ChipStack(c, 212, 150, 7, cols[0], 9);
    const int hand[5][2] = {{kHearts, 10}, {kHearts, 11}, {kHearts, 12}, {kHearts, 13}, {kHearts, 1}};
    Fan(c, 126, 190, 30, 42, 0.2, hand, 5);
    Card(c, 58, 122, 22, 30, -0.4, 0, 0, false, 0xB0223A);
    Card(c, 176, 124, 22, 30, 0.4, 0, 0, false, 0xB0223A);
}

void CabinInTheWoods(Canvas& c) {
    cairo_t* cr = c.cr();
    int w = c.w(), h = c.h();
    c.VGradient(0, 0, w, h, Colour::Hex(0x1C2450), Colour::Hex(0xE89A6A));
    Rng rng(9);
    for (int k = 0; k < 40; ++k) {
        // The stars keep to the upper 45 percent of the picture, where the sky is still dark.
        double r = rng.Range(0.3, 1.1), y = rng.Range(0, h * 0.45), x = rng.Range(0, w);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        c.Set({1, 1, 1}, rng.Range(0.4, 0.9));
        cairo_fill(cr);
    }
    cairo_arc(cr, 206, 34, 14, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xFFF4D0));
    cairo_fill(cr);
    // Snowy hills.
    cairo_move_to(cr, 0, 120);
    cairo_curve_to(cr, 60, 100, 140, 104, 252, 118);
    cairo_line_to(cr, 252, 200);
    cairo_line_to(cr, 0, 200);
    cairo_close_path(cr);
    c.Set(Colour::Hex(0xDCE6F2));
    cairo_fill(cr);
    auto pine = [&](double x, double y, double s) {
        // Three tiers from the top down, each 0.3 of s lower than the last, wider by 0.1 of s to
        // each side and a little darker. A tier is 0.42 of s high, so its tip covers the foot of
        // the one above, and each gets a white cap.
        for (int t = 0; t < 3; ++t) {
            double yy = y - s + t * s * 0.3, half = s * (0.22 + t * 0.1);
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x + half, yy + s * 0.42);
            cairo_line_to(cr, x - half, yy + s * 0.42);
            cairo_close_path(cr);
            c.Set(Colour::Hex(0x1E4A34).Darker(t * 0.1));
            cairo_fill(cr);
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x + half * 0.5, yy + s * 0.2);
            cairo_line_to(cr, x - half * 0.5, yy + s * 0.2);
            cairo_close_path(cr);
            c.Set({1, 1, 1}, 0.9);
            cairo_fill(cr);
        }
        c.FillRect(x - 2, y + s * 0.26, 4, s * 0.14, Colour::Hex(0x4A2A12));
    };
    // The small trees stand behind the cabin, so they are drawn first. Every other one is shifted
    // 10 pixels and the heights vary by 4 or 8, which breaks up the row.
    for (int k = 0; k < 6; ++k) pine(14 + k * 46 + (k % 2) * 10, 108 + (k % 3) * 4, 40);
    // The cabin: logs, a snowy roof, warm windows and smoke from the chimney.
    for (int k = 0; k < 5; ++k) {
        c.RoundRect(72, 100 + k * 10, 110, 10, 5);
        c.Set(Colour::Hex(0x8C5A30).Darker((k % 2) * 0.12));
        cairo_fill(cr);
    }
    // The chimney goes before the roof, whose slope then hides its foot.
    c.FillRect(150, 54, 12, 30, Colour::Hex(0x6A6A70));
    for (int k = 0; k < 4; ++k) {
        // Each puff is 7 pixels further right, 9 higher and 2 larger than the last, and fainter,
        // from 0.45 down to 0.21.
        cairo_arc(cr, 158 + k * 7, 46 - k * 9, 5 + k * 2, 0, 2 * M_PI);
        c.Set({0.85, 0.85, 0.9}, 0.45 - k * 0.08);
        cairo_fill(cr);
    }
    Poly(cr, {{60, 102}, {127, 58}, {194, 102}});
    c.Set(Colour::Hex(0x5A2A1A));
    cairo_fill(cr);
    // The outline runs up and down the outer edge of the roof and back along an inner one, so just
    // a band of snow along the slopes is filled.
    Poly(cr, {{60, 102}, {127, 58}, {194, 102}, {188, 96}, {127, 66}, {66, 96}});
    c.Set({1, 1, 1}, 0.95);
    cairo_fill(cr);
    for (double x : {84.0, 150.0}) {
        c.FillRect(x, 112, 20, 16, Colour::Hex(0xFFD27A));
        c.FillRect(x + 9, 112, 2, 16, Colour::Hex(0x5A3418));
        c.FillRect(x, 119, 20, 2, Colour::Hex(0x5A3418));
    }
    c.FillRect(118, 116, 18, 34, Colour::Hex(0x4A2A12));
    // A warm glow from the foot of the door, gone at 70 pixels. The two large pines come after it
    // and so stand in front, untinted.
    cairo_pattern_t* g = cairo_pattern_create_radial(127, 150, 4, 127, 150, 70);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.4, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.4, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    pine(30, 170, 56);
    pine(226, 166, 60);
}

void Planet(Canvas& c, double x, double y, double r, uint32_t a, uint32_t b, bool ring) {
    cairo_t* cr = c.cr();
    Colour ca = Colour::Hex(a), cb = Colour::Hex(b);
    // The ring is drawn in two halves round the planet: here the far one, which the planet then
    // covers in part, and after the planet the near one. Drawn whole, it would lie entirely in
    // front or behind.
    if (ring) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.3);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, r * 1.7, M_PI, 2 * M_PI);
        // Undoing the scale before the stroke keeps the line equally thick all along the flattened
        // ring.
        cairo_restore(cr);
        c.Set(Colour::Hex(0xE8D8B0), 0.8);
        cairo_set_line_width(cr, r * 0.18);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_clip(cr);
    // Nine bands of r / 4.5 add up to exactly the diameter, from y - r to y + r. For negative odd
    // k the remainder is -1, which still counts as true, so the colours alternate through the
    // middle.
    for (int k = -4; k <= 4; ++k) {
        cairo_rectangle(cr, x - r, y + k * r / 4.5 - r / 9, 2 * r, r / 4.5);
        c.Set(k % 2 ? ca : cb);
        cairo_fill(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r * 1.1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.6);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    if (ring) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.3);
        cairo_scale(cr, 1, 0.3);
        cairo_arc(cr, 0, 0, r * 1.7, 0, M_PI);
        cairo_restore(cr);
        c.Set(Colour::Hex(0xE8D8B0), 0.9);
        cairo_set_line_width(cr, r * 0.18);
        cairo_stroke(cr);
    }
}

void AmongTheStars(Canvas& c) {
    cairo_t* cr = c.cr();
    int w = c.w(), h = c.h();
    c.VGradient(0, 0, w, h, Colour::Hex(0x04061A), Colour::Hex(0x1A1040));
    Rng rng(21);
    for (int k = 0; k < 90; ++k) {
        // Cubing the random number makes small stars far more common: 0.5 gives a radius of about
        // 0.48, while the largest come near 1.7.
        double r = std::pow(rng.Unit(), 3) * 1.4 + 0.3, y = rng.Range(0, h), x = rng.Range(0, w);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        c.Set({1, 1, 1}, rng.Range(0.3, 1));
        cairo_fill(cr);
    }
    Planet(c, 196, 52, 30, 0xD88A4A, 0xF2C08A, true);
    Planet(c, 40, 140, 16, 0x3A7AC8, 0x8AC8F0, false);
    // The station: a wheel with spokes round a hub.
    cairo_save(cr);
    cairo_translate(cr, 92, 74);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, 46, 0, 2 * M_PI);
    cairo_restore(cr);
    c.Set(Colour::Hex(0xB8C4D8));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 4 + 0.4;
        cairo_move_to(cr, 92, 74);
        // Each pass adds a spoke and its opposite, so four passes give eight, stroked together
        // below. 20.7 is 46 * 0.45, the wheel's flattened radius; it must follow the scale above
        // or the spokes and lights miss the rim.
        cairo_line_to(cr, 92 + 46 * std::cos(a), 74 + 20.7 * std::sin(a));
        cairo_move_to(cr, 92, 74);
        cairo_line_to(cr, 92 - 46 * std::cos(a), 74 - 20.7 * std::sin(a));
    }
    c.Set(Colour::Hex(0x8A98B0));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, 92, 74, 9, 0, 2 * M_PI);
    c.Set(Colour::Hex(0xE0E8F4));
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
        double a = k * M_PI / 3;
        cairo_arc(cr, 92 + 46 * std::cos(a), 74 + 20.7 * std::sin(a), 1.6, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xFFE27A));
        cairo_fill(cr);
    }
    // Cards drifting past, turning.
    Card(c, 150, 100, 30, 42, 0.5, kHearts, 1);
    Card(c, 196, 118, 26, 36, -0.35, kSpades, 1);
    Card(c, 98, 122, 24, 34, 0.9, kDiamonds, 12);
    Card(c, 20, 36, 20, 28, -0.7, kClubs, 13);
}

void YourOwnFace(Canvas& c) {
    cairo_t* cr = c.cr();
    int w = c.w(), h = c.h();
    c.VGradient(0, 0, w, h, Colour::Hex(0x3A8A9A), Colour::Hex(0x1E4E5A));
    // The face being made, and the parts to choose from beside it.
    Look look;
    look.hairStyle = 3;
    look.hair = 0x8A3A1A;
    look.skin = 0xE8B48A;
    look.eyes = 0x2E7A4A;
    look.shirt = 0xE67E22;
    look.bg = 0xF6E6B0;
    look.freckles = true;
    cairo_save(cr);
    cairo_translate(cr, 66, 26);
    DrawFace(c, look, Pose{1, 7}, 1.2, false);
    cairo_restore(cr);
    const int styles[4] = {5, 2, 7, 4};
    const uint32_t hair[4] = {0x2A2A2A, 0xE8C86A, 0x4A2A12, 0xB8B8C0};
    for (int k = 0; k < 4; ++k) {
        // Starts from a copy of the main face, so skin, eyes, shirt and freckles stay the same and
        // only hair, glasses and background differ.
        Look alt = look;
        alt.hairStyle = styles[k];
        alt.hair = hair[k];
        alt.glasses = k == 1 ? 1 : k == 3 ? 3 : 0;
        alt.bg = 0xD8F0F4;
        // The small faces stand two on each side: k 0 and 1 at x 6, k 2 and 3 at x 198, in rows at
        // y 18 and 84.
        double x = k < 2 ? 6 : 198, y = 18 + (k % 2) * 66;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        DrawFace(c, alt, Pose{}, 0.48, k >= 2);
        cairo_restore(cr);
        c.RoundRect(x - 1, y - 1, 50, 42, 4);
        // The first face has a thicker yellow frame, as the one picked.
        c.Set(Colour::Hex(k == 0 ? 0xFFD83A : 0xFFFFFF), 0.9);
        cairo_set_line_width(cr, k == 0 ? 2.5 : 1.2);
        cairo_stroke(cr);
    }
    // A row of colours to paint with.
    const uint32_t paints[6] = {0xC0392B, 0xE67E22, 0xF1C40F, 0x27AE60, 0x2980B9, 0x8E44AD};
    for (int k = 0; k < 6; ++k) {
        cairo_arc(cr, 62 + k * 26, 150, 8, 0, 2 * M_PI);
        c.Set(Colour::Hex(paints[k]));
        cairo_fill_preserve(cr);
        c.Set({1, 1, 1}, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

}  // namespace

// Draws one slide over the whole canvas; the caption and frame are added by SlideShow. The
// caller's captions follow the order of kSlides, so a slide moved here must be moved there. A
// number outside 0 to 6 leaves the canvas as it was.
void SlidePicture(Canvas& c, int slide) {
    using Draw = void (*)(Canvas&);
    static const Draw kSlides[7] = {HeartsAndSpades, Bridge, Solitaires, PokerNight, CabinInTheWoods, AmongTheStars,
                                    YourOwnFace};
    if (slide >= 0 && slide < 7) kSlides[slide](c);
}

}  // namespace resgen
