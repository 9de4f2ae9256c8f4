// Maurice, Ethel and Robin.
#include <cmath>

#include "tools/resgen/src/CharacterParts.h"

namespace resgen::art {

namespace {

void Eyes(Canvas& c, const Pose& p, const EyeLook& e, double dx, double y) {
    Eye(c, 50 - dx, y, e, p.winkLeft ? 0 : p.eyesOpen, p.lookX, p.lookY, -1);
    Eye(c, 50 + dx, y, e, p.eyesOpen, p.lookX, p.lookY, 1);
}

void CrowsFeet(Canvas& c, double dx, double y, const Colour& line) {
    cairo_t* cr = c.cr();
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * dx, y - 1);
        cairo_line_to(cr, 50 + s * (dx + 2.4), y - 2.4);
        cairo_move_to(cr, 50 + s * dx, y + 1.2);
        cairo_line_to(cr, 50 + s * (dx + 2.4), y + 2.6);
    }
    Ink(c, line, 0.6, 0.55);
}

// Pierre, a beaver hand puppet with button eyes, its head centred on (x, y).
void Beaver(Canvas& c, double x, double y, double turn, bool open) {
    // The puppet is drawn around the origin and then moved and turned, so the coordinates below
    // are relative to the centre of its head, and turn, in radians, pivots about that point.
    cairo_t* cr = c.cr();
    Colour fur = C(0x8A5A34), furLine = C(0x3A2414), muzzle = C(0xC89A6A);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    // The ears go first so that the head covers their inner edges.
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, s * 7.8, -7, 2.9, 2.9);
        Paint(c, fur, furLine, 0.7);
        Oval(cr, s * 7.8, -7, 1.4, 1.4);
        c.Set(C(0x5A3018));
        cairo_fill(cr);
    }
    Oval(cr, 0, 0, 10.5, 9.5);
    PaintShaded(c, fur, -3, -4, 12, furLine, 0.8, 0.25, 0.15);
    cairo_move_to(cr, 0, -9.2);
    cairo_line_to(cr, 0, -4.5);
    // A dashed line makes the seam look stitched. The dash setting stays in the cairo state after
    // the stroke, so it is cleared straight away; otherwise the teeth, mouth and whiskers would
    // come out dashed too.
    const double dash[2] = {1.0, 0.9};
    cairo_set_dash(cr, dash, 2, 0);
    Ink(c, C(0x5A3418), 0.5);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The open mouth is painted before the muzzle and teeth, which hide its upper part. It reaches
    // down to y = 12 while the teeth end at 9.8, so a dark strip shows beneath them.
    if (open) {
        Oval(cr, 0, 9.2, 3.8, 2.8);
        Paint(c, C(0x4A1410), furLine, 0.6);
    }
    Oval(cr, 0, 4, 6.3, 4.5);
    Paint(c, muzzle, C(0x8A6A40), 0.6);
    // Both front teeth are one rounded block, split by the line drawn down its middle.
    c.RoundRect(-2.3, 5.2, 4.6, 4.6, 0.8);
    Paint(c, C(0xFFFBEA), C(0x8A7A60), 0.5);
    cairo_move_to(cr, 0, 5.4);
    cairo_line_to(cr, 0, 9.6);
    Ink(c, C(0x8A7A60), 0.4);
    cairo_move_to(cr, -2.6, 4.8);
    cairo_curve_to(cr, -1.5, 5.6, -0.5, 5.2, 0, 3.8);
    cairo_curve_to(cr, 0.5, 5.2, 1.5, 5.6, 2.6, 4.8);
    Ink(c, furLine, 0.6);
    Oval(cr, 0, 2, 2.4, 1.7);
    c.Set(C(0x1A1010));
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, s * 4.2, -2.6, 1.9, 0, 2 * M_PI);
        c.Set(C(0x141014));
        cairo_fill(cr);
        // Two small pale holes 1.1 apart turn the plain disc into a sewn-on button.
        for (int h = -1; h <= 1; h += 2) {
            cairo_arc(cr, s * 4.2 + h * 0.55, -2.6, 0.3, 0, 2 * M_PI);
            c.Set(C(0x6A6A74));
            cairo_fill(cr);
        }
        for (int w = 0; w < 2; ++w) {
            cairo_move_to(cr, s * 5, 3.5 + w * 1.5);
            cairo_line_to(cr, s * 9, 3 + w * 2.5);
        }
        Ink(c, C(0x2A1A10), 0.35);
    }
    cairo_restore(cr);
}

}  // namespace

// A trapper of 1837 in the winter woods: coonskin cap with its tail, a huge
// beard, a buckskin jacket, and Pierre the beaver puppet on his hand.
void DrawMaurice(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    Colour skin = C(0xD9A27E), line = C(0x8A5A3A), beard = C(0x6E5236), beardLine = C(0x3A2A1A);
    Colour fur = C(0x8E7458), buck = C(0xBA8C5A);
    Backdrop(c, C(0xD2E0EC), C(0x94A8BE));
    // The paler, smaller trees go first and the darker, larger ones over them, which gives the
    // wood its depth.
    for (double x : {6.0, 20.0, 82.0, 96.0}) Pine(c, x, 64, 14, 34, C(0x6A8696));
    for (double x : {11.0, 90.0}) Pine(c, x, 70, 18, 44, C(0x3E5E6A));
    // The snow is painted after the trees, so it covers whatever part of them lies below its edge.
    cairo_move_to(cr, 0, 66);
    cairo_curve_to(cr, 30, 61, 70, 63, 100, 61);
    cairo_line_to(cr, 100, 84);
    cairo_line_to(cr, 0, 84);
    cairo_close_path(cr);
    c.Set(C(0xF2F6FA));
    cairo_fill(cr);
    // The generator is started from a constant on each call, so the flakes do not depend on the
    // pose and the backdrop holds still between the cels of an animation.
    Rng flakes(5);
    for (int i = 0; i < 26; ++i) {
        // The values are drawn in the order radius, y, x. Reordering them or adding another draw
        // would rearrange the whole snowfall.
        double r = flakes.Range(0.4, 0.9), y = flakes.Range(2, 70), x = flakes.Range(2, 98);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        c.Set({1, 1, 1}, 0.9);
        cairo_fill(cr);
    }
    // The cap's ringed tail, hanging behind at the left.
    const double tail[9][2] = {{27, 22}, {24, 27}, {21, 32}, {19, 37}, {17.5, 42}, {16.8, 47}, {17, 52}, {18, 57}, {19.5, 61}};
    // Nine overlapping ovals run from the cap down past the jaw. Odd ones are dark and even ones
    // fur-coloured, which makes the rings, and the last is darkest for the tip. The tail is drawn
    // before the head and outside its transform, so it hangs still behind the face.
    for (int i = 0; i < 9; ++i) {
        Oval(cr, tail[i][0], tail[i][1], 4.4, 3.6);
        Colour col = i == 8 ? C(0x2A2018) : (i % 2 ? C(0x3E3226) : fur);
        Paint(c, col, C(0x2A2018), 0.5);
    }
    // Buckskin jacket with fringe, a red neckerchief.
    Shoulders(cr, 6);
    PaintShaded(c, buck, 40, 72, 40, C(0x6A4A2A), 0.9);
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 9; ++k) {
            // The fringe follows a shallow curve along the shoulder: y is 72 at t = 0, 73 at t =
            // 0.5 and 77 at t = 1, while x runs from 14 to 38 units either side of the middle.
            double t = k / 8.0, x = 50 + s * (14 + t * 24), y = 72 - t * 1 + t * t * 6;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + s * 0.6, y + 4.5);
        }
        Ink(c, C(0x7A5430), 0.8);
    }
    cairo_move_to(cr, 36, 67);
    cairo_line_to(cr, 64, 67);
    cairo_line_to(cr, 50, 80);
    cairo_close_path(cr);
    Paint(c, C(0xA8322A), C(0x5A1410), 0.7);
    // Long hair at the sides.
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 4; ++k) {
            // Four strands a side start from 20.5 to 25.3 units out. The face is painted later and
            // is 22.5 wide on each side, so it covers the roots of the inner strands.
            double x = 50 + s * (20.5 + k * 1.6);
            cairo_move_to(cr, x, 30);
            cairo_curve_to(cr, x + s * 2, 42, x + s * 1.5, 54, x + s * (1 + k), 64 - k * 1.5);
            Ink(c, k % 2 ? C(0x5A4634) : C(0x7A6450), 2.2);
        }

    // From here to the matching restore the ears, face, beard and cap share one transform and move
    // as a unit.
    cairo_save(cr);
    HeadMove(cr, p);
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, 50 + s * 22.5, 42, 3.5, 5.2);
        Paint(c, skin, line, 0.8);
    }
    Oval(cr, 50, 40, 22.5, 26.5);
    PaintShaded(c, skin, 43, 32, 30, line, 1.0);
    // The beard, its hairs, a drooping moustache over the mouth.
    auto beardPath = [&] {
        cairo_move_to(cr, 27.4, 40);
        // The top edge dips to about y = 50 between the two sides, which leaves the cheeks and
        // nose bare. The lambda is used for the fill and again as the clip for the hairs, so both
        // follow any change of shape.
        cairo_curve_to(cr, 24, 62, 36, 82, 50, 83);
        cairo_curve_to(cr, 64, 82, 76, 62, 72.6, 40);
        cairo_curve_to(cr, 68, 50, 60, 52.5, 50, 52.5);
        cairo_curve_to(cr, 40, 52.5, 32, 50, 27.4, 40);
        cairo_close_path(cr);
    };
    beardPath();
    PaintShaded(c, beard, 44, 62, 30, beardLine, 0.9, 0.15, 0.1);
    // The hairs are scattered over a rectangle larger than the beard, and the clip cuts off those
    // that fall outside. The restore after the loop drops the clip but keeps the head's transform.
    cairo_save(cr);
    beardPath();
    cairo_clip(cr);
    Rng hairs(11);
    for (int i = 0; i < 70; ++i) {
        double x = hairs.Range(26, 74), y = hairs.Range(46, 82);
        cairo_move_to(cr, x, y);
        // The sideways shift grows with the distance from the middle, so the hairs fan out:
        // nothing at x = 50, and nearly 1 unit outwards at x = 74.
        cairo_line_to(cr, x + (x - 50) * 0.04, y + hairs.Range(2.5, 4.5));
        Ink(c, hairs.Below(3) == 0 ? C(0xB8A890) : C(0x4A3622), 0.5, 0.8);
    }
    cairo_restore(cr);
    Oval(cr, 50, 59, 7.5, 4.2);
    c.Set(C(0x4A3622), 0.22);
    cairo_fill(cr);
    EyeLook e;
    e.rx = 4.0, e.ry = 3.6, e.iris = 0x5A7A3A, e.lid = 0xC89070, e.heavy = 0.12;
    Eyes(c, p, e, 9, 37.5);
    CrowsFeet(c, 13.6, 37.5, line);
    for (int s = -1; s <= 1; s += 2) {
        // Each brow is a broad dark stroke with a thin pale one 0.6 above it, which reads as bushy
        // hair. Both use by, so they rise together.
        double by = 31 - p.browRaise * 3;
        Brow(c, 50 + s * 9, by, 6, 0.6, 3.4, C(0x4A3826), s, 1.4);
        Brow(c, 50 + s * 9, by - 0.6, 5, 0.4, 1.2, C(0x9A8670), s, 1.4);
        Blush(c, 50 + s * 13, 46.5, 4.5, 2.8, 0.5, 0xE0605A);
    }
    Oval(cr, 50, 46.5, 4.7, 4.0);
    PaintShaded(c, C(0xE48C72), 48.5, 45, 4.5, line, 0.8);
    MouthLook m;
    m.lip = 0x9A4A3A, m.line = 0x3A1A10;
    // The mouth has to come before the moustache, whose two halves hang down to y = 61.5 and
    // partly cover it.
    Mouth(c, 50, 58.5, p.mouth, m);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50, 51.8);
        cairo_curve_to(cr, 50 + s * 4, 50.2, 50 + s * 9, 51.2, 50 + s * 11, 55);
        cairo_curve_to(cr, 50 + s * 12, 58, 50 + s * 11, 60.5, 50 + s * 10, 61.5);
        cairo_curve_to(cr, 50 + s * 9, 58, 50 + s * 6, 55.2, 50, 55.4);
        cairo_close_path(cr);
        Paint(c, beard.Darker(0.08), beardLine, 0.6);
    }
    // Coonskin cap.
    cairo_move_to(cr, 24.5, 31);
    // The cap goes on after the face, so its lower edge covers the forehead. That edge sits at y =
    // 31 at the sides and rises to about 27 in the middle.
    cairo_curve_to(cr, 22, 5, 78, 5, 75.5, 31);
    cairo_curve_to(cr, 64, 26, 36, 26, 24.5, 31);
    cairo_close_path(cr);
    PaintShaded(c, fur, 42, 14, 30, C(0x3A2E22), 0.8, 0.25, 0.15);
    for (int k = 0; k < 16; ++k) {
        // Short strokes roughen the fur along the cap's lower edge. The sine only approximates the
        // edge curve, giving 31 at the ends and about 26.4 in the middle, so reshaping the cap
        // means adjusting it.
        double t = k / 15.0, x = 25 + t * 50, y = 31 - std::sin(t * M_PI) * 4.6;
        cairo_move_to(cr, x, y - 2.5);
        cairo_line_to(cr, x + 0.6, y + 0.8);
    }
    Ink(c, C(0x4A3C2E), 0.8);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 34 + k * 4, 12 + k * 0.5);
        cairo_curve_to(cr, 44 + k * 2, 9, 56 + k * 2, 9, 66 - k * 2, 13 + k * 1.5);
    }
    Ink(c, C(0x5A4A3A), 0.9, 0.5);
    cairo_restore(cr);
    // Pierre on his hand; he whispers, ducks from a bright light, laughs along.
    double bx = 83, by = 58, turn = 0.1;
    bool open = false;
    // At steps 1 and 2 Pierre is lifted towards the ear and tilted, with his mouth open only at
    // step 1. Step 3 changes nothing here, which puts him back in his resting place.
    if (p.habit == 0 && p.step > 0 && p.step < 3) bx = 75, by = 37, turn = -0.45, open = p.step == 1;
    // The laugh is a hop of 4 units with the mouth open at step 1. In the later steps he is back
    // at the resting height.
    if (p.habit == 2 && p.step > 0) by = p.step == 1 ? 54 : 58, open = p.step == 1;
    // The wrist is derived from the puppet's position, so the arm follows wherever he goes: (88,
    // 75) at rest and (80, 54) while whispering. The sleeve itself starts outside the picture at
    // (100, 88).
    double wx = bx + 5, wy = by + 17;
    cairo_move_to(cr, 100, 88);
    cairo_curve_to(cr, 98, 80, wx + 8, wy + 10, wx + 1, wy + 1);
    // Sleeve and puppet body are each stroked twice along the same path, wide and dark and then
    // narrower and lighter, which leaves an outline of about 0.8 without building a closed shape.
    Ink(c, C(0x6A4A2A), 10.5);
    cairo_move_to(cr, 100, 88);
    cairo_curve_to(cr, 98, 80, wx + 8, wy + 10, wx + 1, wy + 1);
    Ink(c, buck.Darker(0.05), 9);
    cairo_move_to(cr, wx, wy);
    cairo_line_to(cr, bx, by + 4);
    Ink(c, C(0x5A3418), 13);
    cairo_move_to(cr, wx, wy);
    cairo_line_to(cr, bx, by + 4);
    Ink(c, C(0x7E5030), 11.4);
    // The cuff hides the joint between the sleeve and the puppet's body.
    Oval(cr, wx + 0.5, wy + 1, 6.2, 2.4);
    Paint(c, C(0xE8DCC0), C(0x8A7A60), 0.5);
    // The head is drawn after the body so that it covers the rounded end of that stroke.
    Beaver(c, bx, by, turn, open);
    // The beam is painted last, so its translucent light falls over the man and the puppet alike.
    // It is 16 wide at the top and 72 at the bottom.
    if (p.habit == 1 && p.step == 2) {
        cairo_move_to(cr, 42, 0);
        cairo_line_to(cr, 58, 0);
        cairo_line_to(cr, 86, 84);
        cairo_line_to(cr, 14, 84);
        cairo_close_path(cr);
        c.Set(C(0xFFFBD0), 0.4);
        cairo_fill(cr);
        Rng sparks(3);
        for (int i = 0; i < 12; ++i) {
            // The scatter widens with y but stays within the beam: at y = 80 a speck is at most
            // 0.4 * 80 = 32 from the middle, where the beam's half width is 34.7. A narrower beam
            // needs a smaller factor.
            double y = sparks.Range(4, 80), x = 50 + sparks.Range(-0.4, 0.4) * (16 + y * 0.8);
            cairo_arc(cr, x, y, 0.7, 0, 2 * M_PI);
            c.Set({1, 1, 1}, 0.9);
            cairo_fill(cr);
        }
    }
}

// A sharp grandmother before a Nebraska wheat field and her red barn: a
// lavender perm, cat-eye glasses on a chain, a cardigan and a cameo.
void DrawEthel(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    Colour skin = C(0xF6D3C4), line = C(0xB07A6A), hair = C(0xDCD8EE), hairLine = C(0x9890B4);
    Backdrop(c, C(0x88C4EC), C(0xE8F4FA));
    // The field fills the picture from y = 56 down, and the furrows and barn are then drawn over
    // its edge.
    c.VGradient(0, 56, 100, 28, C(0xF2CE6C), C(0xC8962E));
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 0, 60 + i * 5);
        cairo_curve_to(cr, 30, 58 + i * 5, 70, 61 + i * 5, 100, 59 + i * 5);
    }
    Ink(c, C(0xB88428), 0.7, 0.6);
    Colour barn = C(0xB02A24);
    c.FillRect(3, 46, 16, 11, barn);
    cairo_move_to(cr, 1.5, 46.5);
    cairo_line_to(cr, 11, 39.5);
    cairo_line_to(cr, 20.5, 46.5);
    cairo_close_path(cr);
    c.Set(C(0x7A1A18));
    cairo_fill(cr);
    // The door frame and its two diagonals collect in one path and are inked in a single stroke.
    cairo_rectangle(cr, 8, 50, 6, 7);
    cairo_move_to(cr, 8, 50);
    cairo_line_to(cr, 14, 57);
    cairo_move_to(cr, 14, 50);
    cairo_line_to(cr, 8, 57);
    Ink(c, C(0xFFFFFF), 0.6);
    // Cardigan over a blouse with a lace collar, a cameo.
    Shoulders(cr, 8);
    PaintShaded(c, C(0x9C7CBC), 40, 72, 40, C(0x5A3A7A), 0.9);
    // The blouse is a wedge from y = 66 down to a point at y = 84, and the cardigan's front edges
    // below run along the same two sides.
    cairo_move_to(cr, 41, 66);
    cairo_line_to(cr, 59, 66);
    cairo_line_to(cr, 50, 84);
    cairo_close_path(cr);
    c.Set(C(0xF6F2F8));
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * 9, 66);
        cairo_line_to(cr, 50, 84);
        Ink(c, C(0x5A3A7A), 1.0);
        for (int b = 0; b < 2; ++b) {
            // The buttons sit on the cardigan's edges. At y = 73 the wedge's half width is 9 * 11
            // / 18 = 5.5, the same as the first button's offset; the second uses 2.7 at y = 79,
            // where the edge is at 2.5.
            cairo_arc(cr, 50 + s * (5.5 - b * 2.8), 73 + b * 6, 0.9, 0, 2 * M_PI);
            c.Set(C(0xF0E8D8));
            cairo_fill(cr);
        }
        cairo_move_to(cr, 50, 66.5);
        cairo_curve_to(cr, 50 + s * 3, 65, 50 + s * 8.5, 65, 50 + s * 8, 68);
        cairo_curve_to(cr, 50 + s * 7, 71, 50 + s * 2, 71, 50, 68.5);
        cairo_close_path(cr);
        Paint(c, C(0xFFFFFF), C(0xB8B0C0), 0.5);
    }
    // The neck ends at y = 66, about where the collar begins, and the face painted later covers
    // most of it.
    c.FillRect(45, 54, 10, 12, skin.Darker(0.12));
    Oval(cr, 50, 72.5, 2.6, 3.1);
    Paint(c, C(0xE8A888), C(0xC8A040), 0.9);
    Oval(cr, 50, 72.3, 1.1, 1.6);
    c.Set(C(0xFFF8F0));
    cairo_fill(cr);

    cairo_save(cr);
    HeadMove(cr, p);
    // The perm: a ring of curls round the top of her head.
    for (int k = 0; k < 15; ++k) {
        // The angle runs from 1.02 to 1.98 times pi, which on cairo's downward y axis is the upper
        // half of the ellipse, from just above the left end to just above the right. The divisor
        // 14 is one less than the number of curls, so the last lands exactly at the end.
        double a = M_PI * (1.02 + k * 0.96 / 14);
        double x = 50 + std::cos(a) * 24.5, y = 37 + std::sin(a) * 22;
        Oval(cr, x, y, 5.2, 5.0);
        PaintShaded(c, hair, x - 1.5, y - 1.5, 6, hairLine, 0.6, 0.3, 0.12);
    }
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 2; ++k) {
            // Two more curls on each side carry the ring down to the ears.
            Oval(cr, 50 + s * (24.5 - k), 43 + k * 5.5, 4.4, 4.2);
            PaintShaded(c, hair, 50 + s * 24 - 1.5, 42 + k * 5.5, 5, hairLine, 0.6, 0.3, 0.12);
        }
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, 50 + s * 22, 44, 3.2, 4.8);
        Paint(c, skin, line, 0.8);
        cairo_arc(cr, 50 + s * 22.2, 48.2, 1.6, 0, 2 * M_PI);
        Paint(c, C(0xFCFAF4), C(0xA8A098), 0.4);
    }
    // The face is painted over the inner parts of the curls and ears, so only their outer parts
    // show.
    Oval(cr, 50, 41, 22, 26.5);
    PaintShaded(c, skin, 44, 33, 30, line, 1.0);
    // A plain patch in the hair colour fills the space between the outer ring and the forehead, so
    // no skin shows between the smaller curls added next.
    cairo_move_to(cr, 28.5, 36);
    cairo_curve_to(cr, 27, 15, 73, 15, 71.5, 36);
    cairo_curve_to(cr, 66, 28, 58, 27, 50, 28);
    cairo_curve_to(cr, 42, 27, 34, 28, 28.5, 36);
    cairo_close_path(cr);
    c.Set(hair);
    cairo_fill(cr);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5 - row; ++k) {
            // The second row has one curl fewer and is shifted by 3.3, about half the spacing of
            // 6.3, so its curls cover the gaps in the first. Both rows have the same base height
            // of 18.5.
            double x = 38 + row * 3.3 + k * 6.3, y = 18.5 + row * 0.0 - std::sin((k + row * 0.5) / (4.0 - row) * M_PI) * 1.5;
            Oval(cr, x, y, 3.6, 3.3);
            PaintShaded(c, hair, x - 1, y - 1, 4.5, hairLine, 0.6, 0.3, 0.12);
        }
    for (int k = 0; k < 6; ++k) {
        // Six curls make the fringe, with the middle ones up to about 2.4 higher so that the line
        // arches over the brow.
        double x = 33.5 + k * 6.6, y = 27.5 - std::sin(k / 5.0 * M_PI) * 2.5;
        Oval(cr, x, y, 3.8, 3.5);
        PaintShaded(c, hair, x - 1, y - 1, 4.5, hairLine, 0.6, 0.3, 0.12);
    }
    EyeLook e;
    e.rx = 3.8, e.ry = 3.4, e.iris = 0x4A6A9A, e.lid = 0xEBC0B0, e.heavy = 0.15, e.lashes = true;
    Eyes(c, p, e, 9, 39);
    CrowsFeet(c, 13.4, 39, line);
    Colour brow = C(0x9A92A8);
    // The brows are uneven on purpose: the right one starts higher and rises by 3.5 against 1.5.
    // At a browRaise of 1 they stand at 31.5 and 28.1, which goes with the one-sided smile set
    // below.
    Brow(c, 41, 33 - p.browRaise * 1.5, 4.6, 0.2, 1.4, brow, -1, 1.6);
    Brow(c, 59, 31.6 - p.browRaise * 3.5, 4.6, -0.6, 1.4, brow, 1, 2.8);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * 7.5, 49.5);
        cairo_curve_to(cr, 50 + s * 10, 53, 50 + s * 10.2, 56.5, 50 + s * 9.2, 60);
        Ink(c, line, 0.6, 0.45);
        cairo_move_to(cr, 50 + s * 6.5, 43.6);
        cairo_curve_to(cr, 50 + s * 8.5, 44.6, 50 + s * 10.5, 44.6, 50 + s * 12, 43.6);
        Ink(c, line, 0.5, 0.35);
        Blush(c, 50 + s * 13.5, 50, 4, 2.6, 0.4, 0xF08A9A);
    }
    cairo_move_to(cr, 49.5, 40.5);
    cairo_curve_to(cr, 48.5, 44.5, 47, 47.5, 48.4, 48.8);
    cairo_curve_to(cr, 49.5, 49.6, 51, 49.4, 51.8, 48.6);
    Ink(c, line, 0.9);
    MouthLook m;
    m.lip = 0xC05A78, m.line = 0x8A3A4A, m.lipWidth = 1.4, m.smirk = 1.0;
    Mouth(c, 50, 58, p.mouth, m);
    // Cat-eye glasses on a beaded chain; they slide down her nose when she peers.
    double gy = 39 + (p.habit == 1 && p.step > 0 ? 6 : 0);
    // All parts of the glasses, chain included, are placed from gy, so adding 6 to it slides the
    // whole set down. At rest gy equals the eyes' height of 39.
    Colour frame = C(0xB0304A);
    for (int s = -1; s <= 1; s += 2) {
        double cx = 50 + s * 9;
        // Multiplying by s mirrors the lens, so the raised corner points outwards on both sides.
        cairo_move_to(cr, cx - s * 5.6, gy - 3.6);
        cairo_line_to(cr, cx + s * 4.8, gy - 4.2);
        cairo_line_to(cr, cx + s * 7.8, gy - 6);
        cairo_curve_to(cr, cx + s * 7.2, gy + 1, cx + s * 6, gy + 4, cx + s * 2, gy + 4.4);
        cairo_curve_to(cr, cx - s * 3, gy + 4.6, cx - s * 6, gy + 3, cx - s * 5.6, gy - 3.6);
        cairo_close_path(cr);
        c.Set({1, 1, 1}, 0.16);
        // The preserving fill keeps the path, so the frame can be inked around the same outline as
        // the glass.
        cairo_fill_preserve(cr);
        Ink(c, frame, 1.4);
        cairo_move_to(cr, cx + s * 7.6, gy - 4.5);
        cairo_line_to(cr, 50 + s * 21.5, gy - 3);
        Ink(c, frame, 1.0);
        for (int b = 0; b < 9; ++b) {
            // The nine beads on each side drop 24 units in even steps of 3 while drifting 3
            // outwards, starting near the end of the earpiece.
            double t = b / 8.0;
            cairo_arc(cr, 50 + s * (21.5 + t * 3), gy - 1 + t * 24, 0.55, 0, 2 * M_PI);
            c.Set(C(0xD8B050));
            cairo_fill(cr);
        }
    }
    // The bridge starts and ends slightly inside the two lenses, so no gap shows where it meets
    // the frames.
    cairo_move_to(cr, 45.6, gy - 2.2);
    cairo_curve_to(cr, 48, gy - 3.8, 52, gy - 3.8, 54.4, gy - 2.2);
    Ink(c, frame, 1.2);
    // The knitting comes after the restore because it rests on her lap and must not tilt with the
    // head.
    cairo_restore(cr);
    // Knitting.
    if (p.habit == 0 && p.step > 0) {
        // At step 2 the needle tips move 3 inwards and 3 up while their other ends stay fixed, so
        // alternating this step with the others gives the knitting motion.
        double d = p.step == 2 ? 3 : 0;
        c.RoundRect(40, 73, 20, 12, 2);
        Paint(c, C(0xC0392B), C(0x7A1A14), 0.6);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 3; ++j) {
                // Each stitch is a V 2.8 wide on a pitch of 3.2, and all eighteen are stroked as
                // one path.
                double x = 42 + i * 3.2, y = 75 + j * 3.4;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + 1.4, y + 2);
                cairo_line_to(cr, x + 2.8, y);
            }
        Ink(c, C(0xE8685A), 0.5);
        // Each needle runs from its tip to the opposite side of the work, so the two cross at x =
        // 50.
        cairo_move_to(cr, 28 + d, 64 - d);
        cairo_line_to(cr, 58, 76);
        cairo_move_to(cr, 72 - d, 64 - d);
        cairo_line_to(cr, 42, 76);
        Ink(c, C(0x8A8A94), 1.6);
        // The knobs repeat the needles' tip coordinates and must change along with them.
        for (double x : {28 + d, 72 - d}) {
            cairo_arc(cr, x, 64 - d, 1.4, 0, 2 * M_PI);
            c.Set(C(0x3A5AA8));
            cairo_fill(cr);
        }
        // The hands are mirrored by the sign of the angle and come after the needles, so they
        // appear to hold them.
        Hand(c, 37, 72, 0.6, 8.5, skin, 2);
        Hand(c, 63, 72, -0.6, 8.5, skin, 2);
        Oval(cr, 82, 79, 7, 6.5);
        PaintShaded(c, C(0xC0392B), 80, 77, 7, C(0x7A1A14), 0.6);
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, 82, 79, 2.5 + k * 1.6, 3.6 + k * 0.4, 5.4 + k * 0.4);
            // Without a new sub-path, cairo would connect each arc of the wool ball to the next
            // with a straight line.
            cairo_new_sub_path(cr);
        }
        Ink(c, C(0x8A2018), 0.5);
        // A loose strand links the ball to the right-hand edge of the knitting.
        cairo_move_to(cr, 76, 76);
        cairo_curve_to(cr, 70, 70, 64, 80, 60, 77);
        Ink(c, C(0xC0392B), 0.9);
    }
}

// A ranger with a pine forest and her fire tower behind her: a campaign
// hat, an auburn braid, freckles and a badge.
void DrawRobin(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    Colour skin = C(0xEFC4A0), line = C(0xA8765A), hair = C(0xA4482A), hairLine = C(0x5A2210);
    Backdrop(c, C(0xBCE2F4), C(0xE6F2D6));
    cairo_move_to(cr, 0, 58);
    cairo_curve_to(cr, 30, 48, 60, 54, 100, 49);
    cairo_line_to(cr, 100, 84);
    cairo_line_to(cr, 0, 84);
    cairo_close_path(cr);
    c.Set(C(0x9CC4A0));
    cairo_fill(cr);
    // The tower is painted over the hill and before the pines, so the trees can stand in front of
    // it. Legs and braces share one path and one stroke.
    Colour tower = C(0x5A6A5A);
    cairo_move_to(cr, 86, 44);
    cairo_line_to(cr, 84, 60);
    cairo_move_to(cr, 92, 44);
    cairo_line_to(cr, 94, 60);
    cairo_move_to(cr, 85, 50);
    cairo_line_to(cr, 93, 56);
    cairo_move_to(cr, 93, 50);
    cairo_line_to(cr, 85, 56);
    Ink(c, tower, 0.7);
    c.FillRect(84.5, 39, 9, 5.5, tower);
    cairo_move_to(cr, 83.5, 39.5);
    cairo_line_to(cr, 89, 35.5);
    cairo_line_to(cr, 94.5, 39.5);
    cairo_close_path(cr);
    c.Set(tower);
    cairo_fill(cr);
    c.FillRect(86, 40.5, 6, 2, C(0xF8E8A0));
    // Two sizes of pine again give depth, the light, small ones first and the dark, large ones in
    // front.
    for (double x : {4.0, 16.0, 78.0}) Pine(c, x, 70, 15, 38, C(0x3E7D52));
    for (double x : {9.0, 96.0}) Pine(c, x, 76, 18, 48, C(0x2A5E3C));
    // Ranger shirt: pockets, badge and a green tie.
    Shoulders(cr, 8);
    PaintShaded(c, C(0xBCAC7C), 40, 72, 40, C(0x6A5A3A), 0.9);
    for (int s = -1; s <= 1; s += 2) {
        // The pockets are centred 15 units either side of the middle; the line at y = 78 marks the
        // flap.
        c.RoundRect(50 + s * 15 - 5, 76, 10, 8, 1);
        Ink(c, C(0x7A6A48), 0.7);
        cairo_move_to(cr, 50 + s * 15 - 5, 78);
        cairo_line_to(cr, 50 + s * 15 + 5, 78);
        Ink(c, C(0x7A6A48), 0.7);
        cairo_move_to(cr, 50, 66);
        cairo_line_to(cr, 50 + s * 8, 65);
        cairo_line_to(cr, 50 + s * 5, 71.5);
        cairo_close_path(cr);
        Paint(c, C(0xC8B888), C(0x6A5A3A), 0.6);
    }
    // The tie follows the two collar halves so that its top lies over the place where they meet.
    cairo_move_to(cr, 48.6, 68);
    cairo_line_to(cr, 51.4, 68);
    cairo_line_to(cr, 52.4, 82);
    cairo_line_to(cr, 50, 84);
    cairo_line_to(cr, 47.6, 82);
    cairo_close_path(cr);
    c.Set(C(0x2F5A3A));
    cairo_fill(cr);
    cairo_move_to(cr, 62, 70.5);
    cairo_line_to(cr, 68, 70.5);
    cairo_line_to(cr, 68, 74);
    cairo_curve_to(cr, 68, 76.5, 65, 78, 65, 78);
    cairo_curve_to(cr, 65, 78, 62, 76.5, 62, 74);
    cairo_close_path(cr);
    PaintShaded(c, C(0xE8C048), 64, 72, 5, C(0x8A6A10), 0.6, 0.4);
    c.FillRect(44.5, 54, 11, 12, skin.Darker(0.12));

    cairo_save(cr);
    HeadMove(cr, p);
    // The mass of hair at the back goes down before the ears and face, which leave only a border
    // of it visible.
    Oval(cr, 50, 37, 25, 22);
    Paint(c, hair, hairLine, 0.7);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * 21, 30);
        cairo_curve_to(cr, 50 + s * 25.5, 40, 50 + s * 25.5, 50, 50 + s * 22, 57);
        cairo_line_to(cr, 50 + s * 18.5, 50);
        cairo_close_path(cr);
        Paint(c, hair, hairLine, 0.7);
    }
    // The braid over her shoulder.
    for (int k = 0; k < 7; ++k) {
        // Seven ovals 4.2 apart and 5.6 tall overlap like the links of a plait, and the curve on
        // each suggests the crossing strands. The braid is drawn inside the head's transform, so
        // it moves with her head, and the face is painted after it.
        double x = 28 + k * 0.5, y = 56 + k * 4.2;
        Oval(cr, x, y, 3.6, 2.8);
        PaintShaded(c, hair, x - 1, y - 1, 4, hairLine, 0.6);
        cairo_move_to(cr, x - 2.5, y - 1.5);
        cairo_curve_to(cr, x - 0.5, y + 0.5, x + 0.5, y + 0.5, x + 2.5, y - 1.5);
        Ink(c, hairLine, 0.5, 0.6);
    }
    // The band fills the last 1.5 units above the lower edge of the picture, just under the final
    // link, in the same green as the tie.
    c.FillRect(29.5, 84 - 1.5, 4, 1.5, C(0x2F5A3A));
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, 50 + s * 21.5, 43, 3.4, 5);
        Paint(c, skin, line, 0.8);
    }
    Oval(cr, 50, 41, 21.5, 26.5);
    PaintShaded(c, skin, 44, 33, 30, line, 1.0);
    // The front hair is painted over the face. Its lower edge comes down to a point at (53, 30),
    // which makes an off-centre parting.
    cairo_move_to(cr, 29, 38);
    cairo_curve_to(cr, 29, 26, 36, 22, 50, 22);
    cairo_curve_to(cr, 62, 22, 71, 26, 71.5, 36);
    cairo_curve_to(cr, 66, 28, 58, 27, 53, 30);
    cairo_curve_to(cr, 46, 27, 36, 29, 29, 38);
    cairo_close_path(cr);
    PaintShaded(c, hair, 44, 24, 24, hairLine, 0.7, 0.25);
    EyeLook e;
    e.rx = 4.3, e.ry = 3.8, e.iris = 0x3A7A5A, e.lid = 0xE2B490, e.lashes = true;
    Eyes(c, p, e, 9, 39.5);
    for (int s = -1; s <= 1; s += 2) {
        Brow(c, 50 + s * 9, 32.3 - p.browRaise * 3, 4.8, -0.2, 1.8, hair.Darker(0.2), s, 2.0);
        Blush(c, 50 + s * 13, 50, 4.2, 2.6, 0.35);
    }
    // The second row mirrors the first about x = 50, for example 43 against 57, so a freckle that
    // is moved needs its partner moved too.
    const double fr[10][2] = {{43, 46}, {45.5, 47.5}, {41, 48}, {44, 49.5}, {39, 46.5},
                              {57, 46}, {54.5, 47.5}, {59, 48}, {56, 49.5}, {61, 46.5}};
    for (const auto& f : fr) {
        cairo_arc(cr, f[0], f[1], 0.55, 0, 2 * M_PI);
        c.Set(C(0xB0603A), 0.75);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 49.2, 41);
    cairo_curve_to(cr, 48.5, 45, 47.5, 47.5, 49, 48.6);
    cairo_curve_to(cr, 50, 49.2, 51.5, 48.8, 52, 48);
    Ink(c, line, 0.9);
    MouthLook m;
    m.lip = 0xC0605A;
    // While whistling, a small round mouth replaces the usual one and p.mouth is ignored. Its ring
    // repeats the lip colour set just above, so the two values should be changed together.
    if (p.habit == 2 && p.step > 0) {
        Oval(cr, 50, 58, 2.4, 2.2);
        Paint(c, C(0x5A1410), C(0xC0605A), 1.6);
    } else {
        Mouth(c, 50, 58, p.mouth, m);
    }
    // Campaign hat with its pinched crown.
    Colour felt = C(0xB0925A), band = C(0x6A4220);
    // The brim is two ovals. The larger, darker one shows as a rim around the lighter one drawn
    // over it.
    Oval(cr, 50, 23, 37, 5.6);
    Paint(c, felt.Darker(0.12), C(0x5A4420), 0.8);
    Oval(cr, 50, 22.3, 35, 4.4);
    c.Set(felt);
    cairo_fill(cr);
    // The crown comes after the brim and covers its middle. Its bottom curve is repeated as the
    // band's lower edge further down, so the two must be altered together.
    cairo_move_to(cr, 35, 23);
    cairo_curve_to(cr, 35, 16, 40, 8, 45, 5);
    cairo_line_to(cr, 50, 3);
    cairo_line_to(cr, 55, 5);
    cairo_curve_to(cr, 60, 8, 65, 16, 65, 23);
    cairo_curve_to(cr, 58, 25.5, 42, 25.5, 35, 23);
    cairo_close_path(cr);
    PaintShaded(c, felt, 44, 10, 22, C(0x5A4420), 0.8, 0.25, 0.1);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * 4.5, 6);
        cairo_curve_to(cr, 50 + s * 3.6, 10, 50 + s * 3.8, 14, 50 + s * 6, 18);
        Ink(c, felt.Darker(0.3), 0.8);
    }
    cairo_move_to(cr, 35.2, 18.5);
    cairo_curve_to(cr, 42, 20, 58, 20, 64.8, 18.5);
    cairo_line_to(cr, 65, 23);
    cairo_curve_to(cr, 58, 25.5, 42, 25.5, 35, 23);
    cairo_close_path(cr);
    c.Set(band);
    cairo_fill(cr);
    Oval(cr, 59, 21.5, 1.3, 1.6);
    c.Set(C(0xE8C048));
    cairo_fill(cr);
    cairo_restore(cr);
    // Binoculars, a robin landing on her hat, a whistled call.
    if (p.habit == 0 && p.step > 0) {
        // The head's transform was dropped by the restore above, so it is applied again for the
        // binoculars, which have to stay over the eyes. It ends before the arms, which belong to
        // the shoulders.
        cairo_save(cr);
        HeadMove(cr, p);
        for (int s = -1; s <= 1; s += 2) {
            // The barrels are centred 9 units either side of the middle, the same offset as the
            // eyes.
            c.RoundRect(50 + s * 9 - 5.5, 33, 11, 12, 3);
            Paint(c, C(0x24262C), C(0x0A0A0E), 0.7);
            Oval(cr, 50 + s * 9, 38.5, 4, 4);
            PaintShaded(c, C(0x3A4A6A), 50 + s * 9 - 1.5, 37, 4, C(0x0A0A0E), 0.6, 0.5);
        }
        c.FillRect(45.5, 35.5, 9, 5, C(0x34363C));
        cairo_restore(cr);
        for (int s = -1; s <= 1; s += 2) {
            // Each sleeve rises from the lower edge of the picture, and its hand is drawn straight
            // after it to cover the end.
            cairo_move_to(cr, 50 + s * 24, 84);
            cairo_curve_to(cr, 50 + s * 24, 66, 50 + s * 20, 54, 50 + s * 17, 48);
            Ink(c, C(0xBCAC7C), 8);
            Hand(c, 50 + s * 15.5, 44, s * 0.35, 8.5, skin, 2);
        }
    }
    if (p.habit == 1 && p.step > 0) {
        bool flying = p.step == 1, beak = p.step == 3;
        cairo_save(cr);
        // At step 1 the bird is in the air at the right; from step 2 it sits on the brim. Its feet
        // end 0.6 below the local origin, so they reach 17.6 + 0.6 * 1.35 = 18.4, the height of
        // the brim's top at x = 66. The head's transform is not applied here, so the bird keeps
        // its place if she moves.
        cairo_translate(cr, flying ? 84 : 66, flying ? 15 : 17.6);
        cairo_scale(cr, 1.35, 1.35);
        double x = 0, y = -4;
        Colour brown = C(0x7A6652);
        // The legs are drawn only when perched, and before the body so that it hides where they
        // join.
        if (!flying) {
            cairo_move_to(cr, x - 1, y + 3);
            cairo_line_to(cr, x - 1.5, y + 4.6);
            cairo_move_to(cr, x + 1, y + 3);
            cairo_line_to(cr, x + 1.5, y + 4.6);
            Ink(c, C(0x4A3A2A), 0.6);
        }
        cairo_move_to(cr, x + 3, y);
        cairo_line_to(cr, x + 7.5, y - 1.5);
        cairo_line_to(cr, x + 7, y + 1);
        cairo_close_path(cr);
        c.Set(brown.Darker(0.2));
        cairo_fill(cr);
        Oval(cr, x, y, 4.2, 3.3);
        Paint(c, brown, C(0x3A2A1A), 0.5);
        Oval(cr, x - 1.2, y + 0.8, 2.6, 2.2);
        c.Set(C(0xE8682A));
        cairo_fill(cr);
        Oval(cr, x - 3.4, y - 2.4, 2.5, 2.4);
        Paint(c, brown, C(0x3A2A1A), 0.5);
        cairo_arc(cr, x - 4, y - 2.9, 0.5, 0, 2 * M_PI);
        c.Set(C(0x0A0A0A));
        cairo_fill(cr);
        cairo_move_to(cr, x - 5.6, y - 2.9);
        // With the beak closed this is a simple triangle. When it sings at step 3, the upper tip
        // lifts and the extra point below adds a second tip, leaving a gap between the two.
        cairo_line_to(cr, x - 7.6, y - (beak ? 3.6 : 2.4));
        cairo_line_to(cr, x - 5.6, y - 1.8);
        if (beak) cairo_line_to(cr, x - 7.4, y - 1.0);
        cairo_close_path(cr);
        c.Set(C(0xE8B030));
        cairo_fill(cr);
        cairo_move_to(cr, x - 1, y - 1);
        // In flight the wing curves up above the back; when perched it lies along the body.
        if (flying) cairo_curve_to(cr, x - 1, y - 6, x + 3, y - 8, x + 5, y - 7);
        else cairo_curve_to(cr, x + 1, y - 1.5, x + 3, y - 0.5, x + 4, y + 1);
        Ink(c, brown.Darker(0.3), 1.4);
        if (beak) {
            for (int k = 0; k < 2; ++k) {
                // The arcs spread up and to the left, the way the bird faces, with radii of 2.5
                // and 4.5 around the beak.
                cairo_arc(cr, x - 7, y - 3, 2.5 + k * 2, M_PI * 1.05, M_PI * 1.45);
                cairo_new_sub_path(cr);
            }
            Ink(c, C(0x3A4A3A), 0.7);
        }
        cairo_restore(cr);
    }
    if (p.habit == 2 && p.step > 0) {
        // At step 2 the first two notes rise by 6 and a third joins them at y = 37. The other
        // steps show just the two at their lower places, so the tune seems to bob.
        double up = p.step == 2 ? 6 : 0;
        Colour note = C(0xFFFFFF);
        Note(c, 62, 58 - up, 6, note);
        Note(c, 72, 50 - up, 7, note, true);
        if (p.step == 2) Note(c, 84, 40 - up * 0.5, 6, note);
    }
}

}  // namespace resgen::art
