// Playing cards: four face sets of 52 and the card backs.
#include <cmath>
#include <string>

#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

// Draws playing-card faces with cairo and registers the recipes that turn resource entries into
// card sprites. A style name becomes a set of colours, sizes and switches, and DrawFace paints one
// card from it: paper, optional stars and frame, corner indices, then pips, an ace or a court
// figure according to rank, and the edge last. Later layers cover earlier ones, so the order of
// those steps is part of the look. The face recipe and the public CardFace share this path, so
// both give the same picture for the same style and size.
struct FaceStyle {
    uint32_t paper, paper2, border;
    // Indexed by suit number. CourtHalf and the ace code rely on the same order, with suits 2 and
    // 3 counted as the red ones even where a style gives them other inks.
    uint32_t suitColour[4];  // spades, clubs, diamonds, hearts
    bool serif, italic;
    // Canvas units that are not scaled with the card, so a larger card keeps pips of the same size
    // and only spreads them further apart.
    double indexSize, indexSuit, pip, acePip;
    // The blue and red swap roles by suit: red suits wear a red robe with a blue sash, black suits
    // the reverse.
    uint32_t courtBlue, courtRed, courtGold, courtSkin, courtLine, courtBack;
    // Besides the dots on the paper, stars replaces the ring on the ace of spades with a glow on
    // the four aces and picks paler hair, beard and weapon colours.
    bool stars, goldFrame;
};

// The values are matched to FaceStyle by position, so a field added to the struct must be added at
// the same place in the four lists. A name without a branch here, "classic" included, gets the
// last list.
FaceStyle StyleOf(const std::string& name) {
    if (name == "large")
        return {0xFFFFFF, 0xF4F4F0, 0x3A3A3A, {0x111111, 0x111111, 0xD0142C, 0xD0142C}, false, false,
                15, 10, 11, 30, 0x234B9B, 0xD0142C, 0xF2C230, 0xF7D7B5, 0x111111, 0xFFFFFF, false, false};
    if (name == "designer")
        return {0xFBF4E2, 0xF1E6CB, 0x6B5631, {0x1B1B1B, 0x1D7A3C, 0x1D5FBF, 0xC4162D}, true, true,
                11.5, 8, 10.5, 26, 0x1D3F7A, 0xA3122A, 0xC9A13B, 0xF3D4B0, 0x3B2A12, 0xF6EBCF, false, true};
    if (name == "space")
        return {0x142C66, 0x07122E, 0x8FB8FF, {0x9FE6FF, 0x9FE6FF, 0xFF86B4, 0xFF86B4}, false, false,
                11, 8, 10.5, 26, 0x3FA9F5, 0xFF5C9A, 0xFFE07A, 0xE9D7FF, 0xCFE8FF, 0x0E2150, true, false};
    return {0xFFFFFF, 0xF6F6F2, 0x333333, {0x141414, 0x141414, 0xCC1A30, 0xCC1A30}, false, false,
            11, 8, 10.5, 26, 0x21479A, 0xCC1A30, 0xF0BE2C, 0xF6D6B2, 0x141414, 0xFFFFFF, false, false};
}

// The empty entry at 0 lets a rank index the table directly, ace 1 to king 13. The index is not
// checked, so callers must stay within the table.
const char* RankText(int rank) {
    static const char* t[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return t[rank];
}

void Pip(Canvas& c, int suit, double x, double y, double s, const Colour& col, bool flip) {
    SuitPath(c.cr(), suit, x, y, s, flip);
    c.Set(col);
    cairo_fill(c.cr());
}

// Top half of a double-headed court figure in a frame of fw by fh/2, origin at the frame's top-left.
void CourtHalf(Canvas& c, const FaceStyle& st, int rank, int suit, double fw, double hh) {
    cairo_t* cr = c.cr();
    // Follows the suit order of suitColour: 0 and 1 are black, 2 and 3 red.
    bool red = suit >= 2;
    Colour robe = Colour::Hex(red ? st.courtRed : st.courtBlue);
    Colour robe2 = Colour::Hex(red ? st.courtBlue : st.courtRed);
    Colour gold = Colour::Hex(st.courtGold), skin = Colour::Hex(st.courtSkin), line = Colour::Hex(st.courtLine);
    double cx = fw / 2;
    cairo_set_line_width(cr, 0.8);
    // Strokes the current path with whatever line width is set and uses the path up. It therefore
    // follows cairo_fill_preserve, since a plain cairo_fill would leave nothing to stroke.
    auto outline = [&] {
        c.Set(line);
        cairo_stroke(cr);
    };
    // Shoulders and robe.
    cairo_move_to(cr, cx - 12, hh);
    // Heights are fractions of hh but widths are fixed offsets from cx, so a taller frame
    // stretches the figure without widening it. On a 71 by 96 card fw is 47 and hh 39, which puts
    // the robe between x 11.5 and 35.5.
    cairo_curve_to(cr, cx - 12, hh * 0.70, cx - 8, hh * 0.58, cx, hh * 0.58);
    cairo_curve_to(cr, cx + 8, hh * 0.58, cx + 12, hh * 0.70, cx + 12, hh);
    cairo_close_path(cr);
    c.Set(robe);
    cairo_fill_preserve(cr);
    outline();
    // Collar and a sash in the second colour.
    cairo_move_to(cr, cx - 6, hh * 0.60);
    cairo_line_to(cr, cx + 6, hh * 0.60);
    cairo_line_to(cr, cx, hh * 0.78);
    cairo_close_path(cr);
    c.Set(gold);
    cairo_fill_preserve(cr);
    outline();
    cairo_move_to(cr, cx - 11, hh * 0.80);
    cairo_line_to(cr, cx - 7, hh * 0.72);
    cairo_line_to(cr, cx + 11, hh * 0.95);
    cairo_line_to(cr, cx + 9, hh);
    cairo_close_path(cr);
    c.Set(robe2);
    cairo_fill_preserve(cr);
    outline();
    // Head.
    double hy = hh * 0.40, hr = 4.6;
    if (rank == 12) {  // queen: hair falls behind the head
        cairo_move_to(cr, cx - 6.5, hy + 6);
        cairo_curve_to(cr, cx - 8, hy - 2, cx - 5, hy - 7, cx, hy - 7);
        cairo_curve_to(cr, cx + 5, hy - 7, cx + 8, hy - 2, cx + 6.5, hy + 6);
        cairo_close_path(cr);
        c.Set(Colour::Hex(st.stars ? 0xFFD27A : 0xD9A13A));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, hy, hr, 0, 2 * M_PI);
    c.Set(skin);
    cairo_fill_preserve(cr);
    outline();
    // Eyes and mouth.
    c.Set(line);
    cairo_arc(cr, cx - 1.7, hy - 0.6, 0.55, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx + 1.7, hy - 0.6, 0.55, 0, 2 * M_PI);
    cairo_fill(cr);
    if (rank == 13) {  // king: beard
        cairo_move_to(cr, cx - 4.2, hy + 1);
        cairo_curve_to(cr, cx - 4, hy + 7, cx - 1, hy + 8.5, cx, hy + 8.5);
        cairo_curve_to(cr, cx + 1, hy + 8.5, cx + 4, hy + 7, cx + 4.2, hy + 1);
        // The last curve runs back along the upper lip to the starting point, which closes the
        // beard as a crescent.
        cairo_curve_to(cr, cx + 2, hy + 2.6, cx - 2, hy + 2.6, cx - 4.2, hy + 1);
        c.Set(Colour::Hex(st.stars ? 0xE8F4FF : 0xEDEDED));
        cairo_fill_preserve(cr);
        outline();
    } else {
        cairo_move_to(cr, cx - 1.4, hy + 2.2);
        cairo_curve_to(cr, cx - 0.5, hy + 3, cx + 0.5, hy + 3, cx + 1.4, hy + 2.2);
        c.Set(Colour::Hex(0xB0303A));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    // Headgear.
    double top = hy - hr;
    if (rank == 13) {
        cairo_move_to(cr, cx - 5, top + 1);
        cairo_line_to(cr, cx - 5.5, top - 4);
        cairo_line_to(cr, cx - 2.7, top - 1.5);
        cairo_line_to(cr, cx, top - 5);
        cairo_line_to(cr, cx + 2.7, top - 1.5);
        cairo_line_to(cr, cx + 5.5, top - 4);
        cairo_line_to(cr, cx + 5, top + 1);
        cairo_close_path(cr);
    } else if (rank == 12) {
        cairo_move_to(cr, cx - 4.5, top + 1);
        cairo_curve_to(cr, cx - 3, top - 2.5, cx + 3, top - 2.5, cx + 4.5, top + 1);
        cairo_close_path(cr);
        // Without a new sub-path, cairo_arc would draw a line from the crown's start point to the
        // ball on top.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, top - 2.6, 1.2, 0, 2 * M_PI);
    } else {
        cairo_move_to(cr, cx - 5.5, top + 2);
        cairo_curve_to(cr, cx - 5, top - 3, cx + 4, top - 3.5, cx + 6, top + 1);
        cairo_close_path(cr);
    }
    // The three branches above each leave a closed path unpainted, and this shared fill and
    // outline finishes whichever was built.
    c.Set(rank == 11 ? robe2 : gold);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.6);
    outline();
    if (rank == 11) {  // jack: a feather on the cap
        cairo_move_to(cr, cx + 4, top);
        cairo_curve_to(cr, cx + 8, top - 3, cx + 10, top - 1, cx + 11, top + 3);
        c.Set(gold);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // What each holds: king a sword, queen a flower, jack a staff.
    cairo_set_line_width(cr, 1.1);
    if (rank == 13) {
        cairo_move_to(cr, cx + 9.5, hh * 0.18);
        // Runs down to hh, where the other half begins. That half is turned by 180 degrees, so its
        // sword shows on the opposite side of the card.
        cairo_line_to(cr, cx + 9.5, hh);
        c.Set(Colour::Hex(st.stars ? 0xE0F0FF : 0x8A8F96));
        cairo_stroke(cr);
        cairo_move_to(cr, cx + 7, hh * 0.62);
        cairo_line_to(cr, cx + 12, hh * 0.62);
        c.Set(gold);
        cairo_stroke(cr);
    } else if (rank == 12) {
        cairo_move_to(cr, cx - 9, hh);
        cairo_line_to(cr, cx - 9, hh * 0.55);
        c.Set(Colour::Hex(0x2E8B3E));
        cairo_stroke(cr);
        for (int k = 0; k < 5; ++k) {
            // Five petals at 72 degree steps on a circle of radius 1.8. For k = 1 the offset is
            // about 0.56 across and 1.71 down.
            double a = k * 2 * M_PI / 5;
            cairo_arc(cr, cx - 9 + std::cos(a) * 1.8, hh * 0.50 + std::sin(a) * 1.8, 1.3, 0, 2 * M_PI);
            c.Set(Colour::Hex(red ? 0xF2C230 : 0xE8436A));
            cairo_fill(cr);
        }
    } else {
        cairo_move_to(cr, cx - 9.5, hh);
        cairo_line_to(cr, cx - 9.5, hh * 0.15);
        c.Set(Colour::Hex(st.stars ? 0xE0F0FF : 0x6A4A2A));
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 9.5, hh * 0.15);
        cairo_line_to(cr, cx - 12, hh * 0.30);
        cairo_line_to(cr, cx - 9.5, hh * 0.36);
        c.Set(Colour::Hex(st.stars ? 0xE0F0FF : 0x8A8F96));
        cairo_fill(cr);
    }
}

// Expects suit 0 to 3 and rank 1 to 13, since both index tables without a check.
Image DrawFace(const FaceStyle& st, int suit, int rank, int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // Card body with rounded corners.
    c.RoundRect(0, 0, w, h, 4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w * 0.3, h);
    Colour p1 = Colour::Hex(st.paper), p2 = Colour::Hex(st.paper2);
    cairo_pattern_add_color_stop_rgb(p, 0, p1.r, p1.g, p1.b);
    cairo_pattern_add_color_stop_rgb(p, 1, p2.r, p2.g, p2.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    if (st.stars) {
        // The seed depends on suit and rank alone, so a card keeps its stars whatever order the
        // set is drawn in. Suit 1, rank 1 gives 14 * 7919 + 3 = 110869.
        Rng rng(uint64_t(suit * 13 + rank) * 7919u + 3);
        for (int i = 0; i < 40; ++i) {
            // The generator is read in the order x, y, radius and then opacity. Changing that
            // order, or adding a read, rearranges the stars on the card.
            double x = rng.Range(3, w - 3), y = rng.Range(3, h - 3), r = rng.Range(0.3, 0.8);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            c.Set({1, 1, 1}, rng.Range(0.25, 0.8));
            cairo_fill(cr);
        }
    }
    if (st.goldFrame) {
        c.RoundRect(2.5, 2.5, w - 5, h - 5, 3);
        c.Set(Colour::Hex(0xC9A13B));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    Colour ink = Colour::Hex(st.suitColour[suit]);
    // Corner indices, the second one turned upside down.
    for (int corner = 0; corner < 2; ++corner) {
        cairo_save(cr);
        if (corner) {
            // Moving the origin to the bottom-right corner and turning by 180 degrees sends (x, y)
            // to (w - x, h - y), so the same drawing code serves both corners.
            cairo_translate(cr, w, h);
            cairo_rotate(cr, M_PI);
        }
        double cx = 6.5;
        std::string t = RankText(rank);
        double size = st.indexSize * (rank == 10 ? 0.86 : 1.0);
        double tw = c.TextWidth(t, size, true, st.serif, st.italic);
        if (rank == 10) {
            // "10" squeezed to the index column.
            cairo_save(cr);
            // Translating before scaling keeps the column centre at 6.5 fixed. Scaling first would
            // pull the text towards the card's left edge.
            cairo_translate(cr, cx, 0);
            cairo_scale(cr, 0.72, 1);
            c.Text(t, 0, 3 + size * 0.78, size, ink, 1, true, st.serif, st.italic);
            cairo_restore(cr);
        } else {
            c.Text(t, cx - tw / 2, 3 + size * 0.78, size, ink, 0, true, st.serif, st.italic);
        }
        // Placed from the text size, so a larger index pushes the suit down. With size 11 and
        // indexSuit 8, y is 5 + 8.58 + 4.4 = 17.98.
        Pip(c, suit, cx, 5 + size * 0.78 + st.indexSuit * 0.55, st.indexSuit, ink, false);
        cairo_restore(cr);
    }
    // Pip area.
    double left = 13, right = w - 13, top = 13, bottom = h - 13;
    // The columns lie symmetrically about the card's centre. For w = 71 the area runs from 13 to
    // 58, giving 22, 35.5 and 49.
    double xl = left + (right - left) * 0.2, xm = w / 2.0, xr = right - (right - left) * 0.2;
    auto yAt = [&](double f) { return top + (bottom - top) * f; };
    // f is the height within the pip area, 0 at the top and 1 at the bottom; yAt turns it into a
    // canvas position.
    struct P { double x, f; };
    std::vector<P> pips;
    switch (rank) {
        case 2: pips = {{xm, 0}, {xm, 1}}; break;
        case 3: pips = {{xm, 0}, {xm, 0.5}, {xm, 1}}; break;
        case 4: pips = {{xl, 0}, {xr, 0}, {xl, 1}, {xr, 1}}; break;
        case 5: pips = {{xl, 0}, {xr, 0}, {xm, 0.5}, {xl, 1}, {xr, 1}}; break;
        case 6: pips = {{xl, 0}, {xr, 0}, {xl, 0.5}, {xr, 0.5}, {xl, 1}, {xr, 1}}; break;
        // The extra pip at 0.25 has no partner below, so a seven has a right way up. The eight
        // adds the partner at 0.75.
        case 7: pips = {{xl, 0}, {xr, 0}, {xm, 0.25}, {xl, 0.5}, {xr, 0.5}, {xl, 1}, {xr, 1}}; break;
        case 8: pips = {{xl, 0}, {xr, 0}, {xm, 0.25}, {xl, 0.5}, {xr, 0.5}, {xm, 0.75}, {xl, 1}, {xr, 1}}; break;
        case 9:
            // The divisors are doubles because 1 / 3 in integers would be 0 and put the second row
            // on top of the first.
            pips = {{xl, 0}, {xr, 0}, {xl, 1 / 3.0}, {xr, 1 / 3.0}, {xm, 0.5}, {xl, 2 / 3.0}, {xr, 2 / 3.0},
                    {xl, 1}, {xr, 1}};
            break;
        case 10:
            // The two middle pips sit halfway between rows: 1/6 lies between 0 and 1/3, and 5/6
            // between 2/3 and 1.
            pips = {{xl, 0}, {xr, 0}, {xm, 1 / 6.0}, {xl, 1 / 3.0}, {xr, 1 / 3.0}, {xl, 2 / 3.0}, {xr, 2 / 3.0},
                    {xm, 5 / 6.0}, {xl, 1}, {xr, 1}};
            break;
        default: break;
    }
    // Pips below the middle are flipped. One at exactly 0.5 stays upright, so a three has a single
    // flipped pip.
    for (const auto& pp : pips) Pip(c, suit, pp.x, yAt(pp.f), st.pip, ink, pp.f > 0.5);
    if (rank == 1) {
        double s = suit == kSpades ? st.acePip * 1.25 : st.acePip;
        if (suit == kSpades && !st.stars) {
            // The ace of spades gets an ornate ring.
            cairo_arc(cr, w / 2.0, h / 2.0, s * 0.62, 0, 2 * M_PI);
            c.Set(Colour::Hex(st.courtGold), 0.55);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        if (st.stars) {
            cairo_arc(cr, w / 2.0, h / 2.0, s * 0.7, 0, 2 * M_PI);
            // The glow fades to zero opacity at the radius of the filled circle, so the circle
            // shows no rim.
            cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, s * 0.7);
            cairo_pattern_add_color_stop_rgba(g, 0, ink.r, ink.g, ink.b, 0.45);
            cairo_pattern_add_color_stop_rgba(g, 1, ink.r, ink.g, ink.b, 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        Pip(c, suit, w / 2.0, h / 2.0, s, ink, false);
    }
    if (rank >= 11) {
        double fx = 12, fy = 9, fw = w - 24, fh = h - 18;
        c.FillRect(fx, fy, fw, fh, Colour::Hex(st.courtBack));
        for (int half = 0; half < 2; ++half) {
            cairo_save(cr);
            // The clip is set in card coordinates, before the origin moves, and keeps strokes that
            // end on the middle line out of the other half. The restore at the end of the pass
            // lifts it again.
            cairo_rectangle(cr, fx, half ? fy + fh / 2 : fy, fw, fh / 2);
            cairo_clip(cr);
            if (half) {
                // With the origin at the frame's bottom-right corner and the axes turned,
                // CourtHalf and the small pip use the same local coordinates for both halves.
                cairo_translate(cr, fx + fw, fy + fh);
                cairo_rotate(cr, M_PI);
            } else {
                cairo_translate(cr, fx, fy);
            }
            CourtHalf(c, st, rank, suit, fw, fh / 2);
            Pip(c, suit, 4.5, 5, 6.5, ink, false);
            cairo_restore(cr);
        }
        // Covers the seam between the halves. For a whole-numbered seam the extra 0.5 centres the
        // thin line on one pixel row.
        cairo_move_to(cr, fx, fy + fh / 2 + 0.5);
        cairo_line_to(cr, fx + fw, fy + fh / 2 + 0.5);
        c.Set(Colour::Hex(st.courtLine), 0.5);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
        cairo_rectangle(cr, fx + 0.5, fy + 0.5, fw - 1, fh - 1);
        c.Set(ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Edge.
    c.RoundRect(0.5, 0.5, w - 1, h - 1, 4);
    c.Set(Colour::Hex(st.border));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return c.ToImage();
}

// A face set: number is the ace of spades; rows spades, clubs, diamonds, hearts, ace to king.
void FaceSet(const Entry& e, Output& o) {
    FaceStyle st = StyleOf(e.Str("style", "classic"));
    // The set takes 52 consecutive sprite numbers. The king of hearts, suit 3 and rank 13, lands
    // at e.number + 39 + 12, the 51st after the ace of spades.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            o.AddSprite(e.number + suit * 13 + rank - 1, OneCel(DrawFace(st, suit, rank, e.W(), e.H())));
}

}  // namespace

// Gives other code a face as an image without adding a sprite. The style is looked up by name on
// each call, with the same fallback as StyleOf.
Image CardFace(const std::string& style, int suit, int rank, int w, int h) {
    return DrawFace(StyleOf(style), suit, rank, w, h);
}

void RegisterCards(Registry& r) {
    r.Add(kTex, "faces", FaceSet);
    // The entry number goes to CardBack as its last argument, so entries with different numbers
    // pass different values even when they share a design.
    r.Add(kTex, "back", [](const Entry& e, Output& o) {
        o.AddSprite(e.number, OneCel(CardBack(e.Str("design"), e.W(), e.H(), uint64_t(e.number))));
    });
}

}  // namespace resgen
