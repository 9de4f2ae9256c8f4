// Gax, Marvin and Roswell.
#include <cmath>

#include "tools/resgen/src/CharacterParts.h"

namespace resgen::art {

namespace {

// Paints three portraits back to front with cairo: the scenery, the shoulders and clothes, then
// the head between a cairo_save and the matching cairo_restore with HeadMove applied. Props and
// limbs that must not follow the head are drawn after that restore. Paint order is the only depth
// there is, so moving a block changes what covers what. The pose is only read: p.habit picks a
// variation, and its changes start at step 1 or later, so step 0 gives the resting picture. Eyes
// serves all three, mirroring about x = 50 and passing openness 0 to the eye on the smaller x when
// winkLeft is set.
void Eyes(Canvas& c, const Pose& p, const EyeLook& e, double dx, double y) {
    Eye(c, 50 - dx, y, e, p.winkLeft ? 0 : p.eyesOpen, p.lookX, p.lookY, -1);
    Eye(c, 50 + dx, y, e, p.eyesOpen, p.lookX, p.lookY, 1);
}

// Gax's head: a jelly drop, narrower at the top; ripple makes its edge wobble.
void BlobPath(cairo_t* cr, double ripple) {
    // The outline is 96 straight segments. The loop runs to i = n, so the last point lands on the
    // first before the path is closed.
    const int n = 96;
    for (int i = 0; i <= n; ++i) {
        // Cairo's y axis points down, so -sin(t) is positive on the upper half, and only that half
        // is narrowed. At t = 225 degrees, up is 0.71 and the half width shrinks by a tenth, from
        // 18.4 to 16.6.
        double t = 2 * M_PI * i / n, up = std::max(0.0, -std::sin(t));
        // Seven waves go round the edge. The count has to be a whole number, or the two ends of
        // the outline would not meet. A ripple of 1.2 moves the edge in and out by at most 4.8
        // percent, and 0 gives a smooth drop.
        double r = 1 + ripple * 0.04 * std::sin(7 * t + 1.3);
        double x = 50 + std::cos(t) * 26 * (1 - 0.14 * up) * r, y = 40 + std::sin(t) * 28.5 * r;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

}  // namespace

// A shape-changer from a planet of two suns: a jelly drop with three eyes,
// in the collar of his broken-down ship's suit.
void DrawGax(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    Colour teal = C(0x34C0AE), line = C(0x0E5A54), human = C(0xF0C8A0);
    Backdrop(c, C(0x140C30), C(0x3C1A5C));
    Stars(c, 77, 40, 84, C(0xFFFFFF));
    Glow(c, 14, 14, 17, C(0xFFB040), 0.75);
    Oval(cr, 14, 14, 5.5, 5.5);
    c.Set(C(0xFFD070));
    cairo_fill(cr);
    Glow(c, 86, 26, 9, C(0xC8E8FF), 0.8);
    Oval(cr, 86, 26, 2.4, 2.4);
    c.Set({1, 1, 1});
    cairo_fill(cr);
    // The shape of the moment: stretched, squashed, rippling or passing for human.
    double sx = 1, sy = 1, ripple = 0, disguise = 0;
    // The step indexes these tables directly, so this habit must not go past step 3. Width and
    // height change in opposite directions to keep the bulk roughly constant, for example 1.16 x
    // 0.86 = 0.998 at step 2.
    if (p.habit == 0 && p.step > 0) {
        const double xs[4] = {1, 0.84, 1.16, 0.93}, ys[4] = {1, 1.14, 0.86, 1.07};
        sx = xs[p.step], sy = ys[p.step];
    }
    // The disguise grows by 0.15, 0.55 and 1.0 over steps 1 to 3. The thresholds further down
    // (0.3, 0.5 and 0.9) fall between these values, so changing one here can switch features on or
    // off in another step.
    if (p.habit == 1 && p.step > 0) {
        ripple = p.step == 3 ? 0 : 1.2;
        disguise = p.step == 1 ? 0.15 : p.step == 2 ? 0.55 : 1.0;
    }
    // Body and outline blend by the same fraction. The shoulders use these colours as well as the
    // head, so the two change together.
    Colour body = teal.Mix(human, disguise);
    Colour bodyLine = line.Mix(C(0x9A6A4A), disguise);
    cairo_move_to(cr, 8, 84);
    cairo_curve_to(cr, 10, 70, 30, 63, 50, 63);
    cairo_curve_to(cr, 70, 63, 90, 70, 92, 84);
    cairo_close_path(cr);
    PaintShaded(c, body.Darker(0.08), 40, 70, 40, bodyLine, 0.9);
    // The collar ring is stroked twice, dark at 4.4 and then pale at 3.0, which leaves a dark rim
    // 0.7 wide on either side of the pale band.
    Oval(cr, 50, 70.5, 18, 4.2);
    Ink(c, C(0x4A5462), 4.4);
    Oval(cr, 50, 70.5, 18, 4.2);
    Ink(c, C(0xC8D0DA), 3.0);
    for (double bx : {33.5, 50.0, 66.5}) {
        cairo_arc(cr, bx, bx == 50.0 ? 74.6 : 71.5, 0.7, 0, 2 * M_PI);
        c.Set(C(0x5A6470));
        cairo_fill(cr);
    }
    cairo_arc(cr, 64, 79, 3.6, 0, 2 * M_PI);
    Paint(c, C(0xF09030), C(0x8A4A10), 0.6);
    cairo_move_to(cr, 64, 76.4);
    cairo_line_to(cr, 65.6, 80.6);
    cairo_line_to(cr, 62.4, 80.6);
    cairo_close_path(cr);
    c.Set({1, 1, 1});
    cairo_fill(cr);

    // From here to the cairo_restore at the end, everything shares the head's transform, including
    // the stalks and the hat.
    cairo_save(cr);
    HeadMove(cr, p);
    // Scaling about (50, 66) keeps the base of the head on the collar while the top moves. At step
    // 1 the top of the drop goes from y = 11.5 to 66 - 54.5 * 1.14 = 3.9.
    cairo_translate(cr, 50, 66);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -50, -66);
    // Eyes on stalks, looking round.
    if (p.habit == 2 && p.step > 0) {
        bool meet = p.step == 3;
        // The stalks are drawn before the head, which then hides their roots at y = 16. At step 3
        // they bend inwards, until the eyes are 12 apart instead of 32.
        for (int s = -1; s <= 1; s += 2) {
            double ex = 50 + s * (meet ? 6 : 16), ey = meet ? 3.5 : 5;
            cairo_move_to(cr, 50 + s * 7, 16);
            cairo_curve_to(cr, 50 + s * 8, 10, ex, ey + 6, ex, ey + 2);
            Ink(c, line, 3.4);
            // The same curve is laid down again for the lighter core. The two copies must stay
            // identical, or the dark edge becomes uneven.
            cairo_move_to(cr, 50 + s * 7, 16);
            cairo_curve_to(cr, 50 + s * 8, 10, ex, ey + 6, ex, ey + 2);
            Ink(c, teal, 2.2);
            EyeLook st;
            st.rx = 3.4, st.ry = 3.4, st.iris = 0xC02088, st.irisR = 2.0, st.pupilR = 1.0, st.kind = 2;
            st.lid = 0x229A8A, st.ink = 0x0A3A36;
            // Where the stalks meet, -s turns the eyes towards each other. Before that both look
            // the same way, to one side at step 1 and to the other at step 2.
            Eye(c, ex, ey, st, 1, meet ? -s : (p.step == 1 ? -1 : 1), meet ? 0.6 : 0, s);
        }
    }
    BlobPath(cr, ripple);
    PaintShaded(c, body, 40, 24, 40, bodyLine, 1.0, 0.25, 0.15);
    // The bubbles fade as the disguise grows, from opacity 0.28 to about 0.13 at 0.55. At 1.0 they
    // would be fully transparent, so the loop is skipped.
    if (disguise < 0.9) {
        const double bubbles[5][3] = {{64, 24, 2.2}, {69, 32, 1.4}, {32, 52, 1.8}, {63, 62, 1.5}, {36, 22, 1.2}};
        for (const auto& b : bubbles) {
            cairo_arc(cr, b[0], b[1], b[2], 0, 2 * M_PI);
            c.Set({1, 1, 1}, 0.28 * (1 - disguise));
            cairo_fill(cr);
        }
    }
    // This highlight only dims to 0.2 under the full disguise, so the head still looks rounded.
    Oval(cr, 38, 22, 5, 3);
    c.Set({1, 1, 1}, 0.5 * (1 - disguise * 0.6));
    cairo_fill(cr);
    Oval(cr, 45, 16.5, 1.4, 1.4);
    c.Set({1, 1, 1}, 0.8);
    cairo_fill(cr);
    EyeLook e;
    e.rx = 5.6, e.ry = 6.0, e.iris = 0xC02088, e.irisR = 3.1, e.pupilR = 1.4, e.kind = 2;
    e.lid = 0x229A8A, e.ink = 0x0A3A36;
    // Past the halfway point the two main eyes switch to a smaller human look. This comes before
    // the third eye copies the settings, but that eye is not drawn once the switch has happened.
    if (disguise > 0.5) e.kind = 0, e.iris = 0x3A6AA8, e.rx = 4.6, e.ry = 4.4, e.lid = 0xD8A884;
    Eyes(c, p, e, 10.5, 41);
    // The third eye is passed openness 0 at step 1 of the disguise and is gone from step 2, so it
    // shuts before it vanishes. A wink does not affect it, because it takes eyesOpen directly.
    if (disguise < 0.5) {
        EyeLook top = e;
        top.rx = 3.3, top.ry = 3.2, top.irisR = 1.9, top.pupilR = 0.9;
        Eye(c, 50, 31, top, p.habit == 1 && p.step > 0 ? 0 : p.eyesOpen, p.lookX, p.lookY, 1);
    }
    MouthLook m;
    m.sx = 1.35, m.teeth = 0, m.lip = 0x0E5A52, m.line = 0x0E4A44, m.inside = 0x3A0A3A, m.tongue = 0x9A40C0;
    // The mouth changes at the same threshold as the eyes, so a half-changed face never mixes the
    // two sets.
    if (disguise > 0.5) m.lip = 0xA8584A, m.line = 0x6A2A20, m.teeth = 1, m.sx = 1.0;
    Mouth(c, 50, 58.5, p.mouth, m);
    // The disguise: a nose, a moustache and a bowler hat grow out of him.
    if (disguise > 0.3) {
        // The added features come in at opacity 0.55 at step 2 and become solid at step 3.
        double a = disguise > 0.9 ? 1.0 : 0.55;
        cairo_move_to(cr, 49, 42);
        cairo_curve_to(cr, 47.5, 46, 46, 48.5, 48, 50);
        cairo_line_to(cr, 52, 49.8);
        Ink(c, bodyLine, 1.0, a);
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, 50, 52.4);
            cairo_curve_to(cr, 50 + s * 5, 50.6, 50 + s * 10, 51.6, 50 + s * 11, 55.4);
            cairo_curve_to(cr, 50 + s * 7, 54.6, 50 + s * 3, 55.2, 50, 55.2);
            cairo_close_path(cr);
            c.Set(C(0x4A2A18), a);
            cairo_fill(cr);
        }
        // The brim goes first and the crown over it, so the brim's front edge stays visible below
        // the crown. The band and the shine follow on top.
        Oval(cr, 50, 19, 25, 4.2);
        c.Set(C(0x1E1E24), a);
        cairo_fill(cr);
        cairo_move_to(cr, 33, 19);
        cairo_curve_to(cr, 33, 0, 67, 0, 67, 19);
        cairo_close_path(cr);
        c.Set(C(0x2A2A34), a);
        cairo_fill(cr);
        cairo_move_to(cr, 33.3, 15.5);
        cairo_curve_to(cr, 42, 17, 58, 17, 66.7, 15.5);
        Ink(c, C(0x8A2A2A), 2.4, a);
        Oval(cr, 43, 7, 5, 2.4);
        c.Set({1, 1, 1}, 0.18 * a);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A friendly tyrannosaur before a smoking volcano: a big green head with a
// toothy grin, and the tiniest arms.
void DrawMarvin(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    Colour green = C(0x62B24C), line = C(0x2A5A1E), belly = C(0xC8E08A);
    Backdrop(c, C(0xFFDCA0), C(0xF2A070));
    // The right slope stops at the picture's edge, so only the left side reads as a full
    // mountainside.
    cairo_move_to(cr, 64, 64);
    cairo_line_to(cr, 83, 33);
    cairo_line_to(cr, 90, 33);
    cairo_line_to(cr, 100, 50);
    cairo_line_to(cr, 100, 64);
    cairo_close_path(cr);
    c.Set(C(0x8A5A6A));
    cairo_fill(cr);
    Oval(cr, 86.5, 33.3, 3.6, 1.1);
    c.Set(C(0xFF7A20));
    cairo_fill(cr);
    // Each puff is higher, further right and larger than the one before: the centres rise from y =
    // 27 to 20.5 to 14 while the half widths go 3, 4, 5.
    for (int i = 0; i < 3; ++i) {
        Oval(cr, 87 + i * 2.5, 27 - i * 6.5, 3 + i, 2.4 + i * 0.8);
        c.Set(C(0x8A7A80), 0.45);
        cairo_fill(cr);
    }
    for (int f = 0; f < 3; ++f) {
        double bx = 4 + f * 7;
        cairo_move_to(cr, bx, 84);
        cairo_curve_to(cr, bx - 2, 72, bx + 4, 64, bx + 10, 60);
        Ink(c, C(0x3A7A34), 1.4);
        for (int k = 1; k < 6; ++k) {
            // The leaflets are placed along a straight line close to the stem, not on the curve
            // itself, so a change to the stem needs a matching change here. They shorten towards
            // the tip, the left ones from 3.2 across at k = 1 to 2.0 at k = 5.
            double t = k / 6.0, x = bx + t * 9 - 1 * (1 - t), y = 84 - t * 23;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 3.5 * (1 - t * 0.5), y - 2);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 3 * (1 - t * 0.5), y + 1);
        }
        Ink(c, C(0x4A8A3A), 1.0);
    }
    cairo_move_to(cr, 6, 84);
    cairo_curve_to(cr, 8, 70, 30, 62, 50, 62);
    cairo_curve_to(cr, 70, 62, 92, 70, 94, 84);
    cairo_close_path(cr);
    PaintShaded(c, green, 40, 70, 40, line, 0.9);
    Oval(cr, 50, 86, 20, 16);
    c.Set(belly);
    cairo_fill(cr);
    // Both ends move in by 1.5 for each line down, so the widths run 30, 27, 24, 21. The four
    // curves collect in one path and are inked together after the loop.
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, 35 + k * 1.5, 73 + k * 3.4);
        cairo_curve_to(cr, 44, 75 + k * 3.4, 56, 75 + k * 3.4, 65 - k * 1.5, 73 + k * 3.4);
    }
    Ink(c, C(0x9AB860), 0.7);

    cairo_save(cr);
    HeadMove(cr, p);
    // The outline is a lambda because it is needed twice, once to paint the head and once as the
    // clip for the pale jaw.
    auto head = [&] {
        cairo_move_to(cr, 50, 9);
        cairo_curve_to(cr, 70, 8, 79, 20, 79, 34);
        cairo_curve_to(cr, 79, 46, 85, 55, 81, 62);
        cairo_curve_to(cr, 76, 69, 62, 71.5, 50, 71.5);
        cairo_curve_to(cr, 38, 71.5, 24, 69, 19, 62);
        cairo_curve_to(cr, 15, 55, 21, 46, 21, 34);
        cairo_curve_to(cr, 21, 20, 30, 10, 50, 9);
        cairo_close_path(cr);
    };
    head();
    PaintShaded(c, green, 42, 22, 44, line, 1.1, 0.25, 0.12);
    // The jaw patch is drawn larger than the head, down to y = 80, and the clip trims it to the
    // outline. The inner save and restore confine that clip; otherwise it would also cut off
    // whatever is drawn later beyond the head.
    cairo_save(cr);
    head();
    cairo_clip(cr);
    cairo_move_to(cr, 18, 60);
    cairo_curve_to(cr, 30, 66, 70, 66, 82, 60);
    cairo_line_to(cr, 82, 80);
    cairo_line_to(cr, 18, 80);
    cairo_close_path(cr);
    c.Set(belly, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    const double spots[6][4] = {{38, 17, 3, 2.2}, {50, 13, 2.4, 1.8}, {61, 16, 2.8, 2}, {68, 24, 2, 1.6}, {31, 24, 2, 1.5}, {44, 21, 1.5, 1.1}};
    for (const auto& s : spots) {
        Oval(cr, s[0], s[1], s[2], s[3]);
        c.Set(green.Darker(0.25));
        cairo_fill(cr);
    }
    EyeLook e;
    e.rx = 5.2, e.ry = 5.4, e.iris = 0xE8B020, e.irisR = 3.0, e.pupilR = 1.7, e.lid = 0x5CAE48, e.ink = 0x1A3A10;
    Eyes(c, p, e, 12, 38.5);
    // Multiplying by s mirrors the brow, blush and mouth crease. A browRaise of 1 lifts the brows
    // by 3 units, and the shy habit widens and strengthens the blush.
    for (int s = -1; s <= 1; s += 2) {
        Brow(c, 50 + s * 12, 31 - p.browRaise * 3, 6.5, -0.2, 3.4, green.Darker(0.3), s, 2.2);
        Blush(c, 50 + s * 19, 52, p.habit == 2 && p.step > 0 ? 6 : 4.5, 3, p.habit == 2 && p.step > 0 ? 0.9 : 0.35,
              0xF06A6A);
        cairo_move_to(cr, 50 + s * 14.5, 55.6);
        cairo_curve_to(cr, 50 + s * 16.5, 55, 50 + s * 18, 53.8, 50 + s * 19, 52.4);
        Ink(c, line, 1.0);
    }
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, 50 + s * 5.5, 48, 1.6, 1.1);
        c.Set(C(0x1A3A10));
        cairo_fill(cr);
    }
    MouthLook m;
    m.sx = 2.2, m.sy = 1.1, m.teeth = 3, m.fangs = true, m.lip = 0x2A5A1E, m.line = 0x1E4A16, m.inside = 0x6A1A2A;
    m.tongue = 0xD06070, m.lipWidth = 1.1;
    Mouth(c, 50, 58, p.mouth, m);
    // The arcs beside the head start at step 2 with three a side and drop to two at step 3. The
    // largest radius is 33 + 2 * 4 = 41, which reaches x = 9 and x = 91.
    if (p.habit == 1 && p.step > 1) {
        for (int s = -1; s <= 1; s += 2)
            for (int k = 0; k < (p.step == 2 ? 3 : 2); ++k) {
                cairo_arc(cr, 50, 46, 33 + k * 4, s < 0 ? M_PI * 0.88 : -M_PI * 0.12, s < 0 ? M_PI * 1.12 : M_PI * 0.12);
                // cairo_arc joins itself to the current point with a straight line. Starting a new
                // sub-path after each arc prevents lines between them.
                cairo_new_sub_path(cr);
            }
        Ink(c, C(0xFFFFFF), 1.2, 0.9);
    }
    // The drop of sweat appears in the same two steps as the card, and is drawn before the restore
    // so that it follows the head.
    if (p.habit == 0 && p.step > 0 && p.step < 3) {
        cairo_move_to(cr, 74, 24);
        cairo_curve_to(cr, 72, 28, 72, 30, 74, 30.5);
        cairo_curve_to(cr, 76, 30, 76, 28, 74, 24);
        Paint(c, C(0xB8E4FF), C(0x4A8AC0), 0.5);
    }
    cairo_restore(cr);
    // The tiny arms: at rest, reaching for a card, or tucked away shyly.
    for (int s = -1; s <= 1; s += 2) {
        // Each arm is a bent line through shoulder, elbow and hand. Only the elbow and hand change
        // with the pose; the shoulder stays put.
        double sx = 50 + s * 13, sy = 73.5, ex = 50 + s * 15.5, ey = 78.5, hx = 50 + s * 11.5, hy = 80.5;
        if (p.habit == 0 && p.step > 0 && p.step < 3) {
            // The arms take turns. At step 1 the right one is 2 units lower and the left one 2
            // higher, and step 2 swaps them. The + 4 on hx shifts both hands towards the card on
            // the right.
            double reach = (p.step == 1) == (s > 0) ? 2 : -2;
            ex = 50 + s * 16.5, ey = 75 + reach, hx = 50 + s * 16 + 4, hy = 71 + reach;
        } else if (p.habit == 2 && p.step > 0) {
            ex = 50 + s * 11, ey = 79, hx = 50 + s * 5.5, hy = 79.5;
        }
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, ex, ey);
        cairo_line_to(cr, hx, hy);
        Ink(c, line, 5.0);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, ex, ey);
        cairo_line_to(cr, hx, hy);
        Ink(c, green.Lighter(0.1), 3.4);
        for (int k = -1; k <= 1; k += 2) {
            // dx and dy over len give the forearm's direction, and (-dy, dx) is the sideways one,
            // so the claws spread correctly at any arm angle. Elbow and hand must not coincide, or
            // len is zero and the division fails; at rest len is about 4.5.
            double dx = hx - ex, dy = hy - ey, len = std::sqrt(dx * dx + dy * dy);
            cairo_move_to(cr, hx + dx / len * 1.2, hy + dy / len * 1.2);
            cairo_line_to(cr, hx + dx / len * 3 - dy / len * k * 1.2, hy + dy / len * 3 + dx / len * k * 1.2);
        }
        Ink(c, C(0xFFFBEA), 1.0);
    }
    // The card is drawn last, in front of the arms, and moves 3 right and 4 down between steps 1
    // and 2.
    if (p.habit == 0 && p.step > 0 && p.step < 3) Card(c, p.step == 1 ? 82 : 85, p.step == 1 ? 62 : 66, 0.3, 11, 3, true);
}

// A grey visitor from the 1947 crash on a desert night: a big head, huge
// black eyes, and the work shirt of his janitor's years.
void DrawRoswell(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    Colour grey = C(0xB4BCC6), line = C(0x5A6474);
    Backdrop(c, C(0x121838), C(0x3C3264));
    Stars(c, 9, 30, 50, C(0xFFFFFF));
    Oval(cr, 16, 15, 6, 6);
    c.Set(C(0xFFF4C8));
    cairo_fill(cr);
    // A second disc in nearly the colour of the sky covers most of the first and leaves a crescent
    // at the lower left. If the backdrop changes, this colour has to follow it.
    Oval(cr, 18.6, 13.4, 5.2, 5.2);
    c.Set(C(0x161C3E));
    cairo_fill(cr);
    cairo_move_to(cr, 0, 60);
    cairo_line_to(cr, 8, 60);
    cairo_line_to(cr, 11, 52);
    cairo_line_to(cr, 30, 52);
    cairo_line_to(cr, 33, 60);
    cairo_line_to(cr, 62, 60);
    cairo_line_to(cr, 65, 55);
    cairo_line_to(cr, 84, 55);
    cairo_line_to(cr, 87, 60);
    cairo_line_to(cr, 100, 60);
    cairo_line_to(cr, 100, 84);
    cairo_line_to(cr, 0, 84);
    cairo_close_path(cr);
    c.Set(C(0x2A1E36));
    cairo_fill(cr);
    // These edge lines repeat the flat tops of the skyline above, so the two sets of coordinates
    // belong together.
    cairo_move_to(cr, 11, 52);
    cairo_line_to(cr, 30, 52);
    cairo_move_to(cr, 65, 55);
    cairo_line_to(cr, 84, 55);
    Ink(c, C(0x5A4A70), 0.8);
    Colour cactus = C(0x1A1428);
    c.RoundRect(89, 42, 3.2, 20, 1.6);
    c.Set(cactus);
    cairo_fill(cr);
    cairo_move_to(cr, 89.5, 52);
    cairo_line_to(cr, 86, 52);
    cairo_line_to(cr, 86, 46);
    cairo_move_to(cr, 91.5, 49);
    cairo_line_to(cr, 95, 49);
    cairo_line_to(cr, 95, 44);
    Ink(c, cactus, 2.2);
    // Work shirt: collar, a pen in the pocket, a name patch.
    cairo_move_to(cr, 14, 84);
    cairo_curve_to(cr, 16, 73, 32, 68, 50, 68);
    cairo_curve_to(cr, 68, 68, 84, 73, 86, 84);
    cairo_close_path(cr);
    PaintShaded(c, C(0x5A7896), 40, 74, 36, C(0x2A3A4A), 0.9);
    // The neck is painted over the shirt and before the collar and head, which then cover its two
    // ends.
    c.FillRect(46.5, 57, 7, 12, grey.Darker(0.15));
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * 3.5, 67.5);
        cairo_line_to(cr, 50 + s * 10, 67.5);
        cairo_line_to(cr, 50 + s * 6, 74);
        cairo_close_path(cr);
        Paint(c, C(0x6A8AA8), C(0x2A3A4A), 0.6);
    }
    c.RoundRect(30, 75, 9, 7, 1);
    Ink(c, C(0x2A3A4A), 0.7);
    c.FillRect(33.5, 71.5, 1.3, 6, C(0xD8D8E0));
    c.FillRect(33.3, 71, 1.7, 1.5, C(0x2A2A60));
    Oval(cr, 64, 77, 6.5, 3.3);
    Paint(c, C(0xFAFAF4), C(0xC0392B), 0.8);
    cairo_move_to(cr, 59.5, 77.6);
    // Each curve starts where the last one ended, 1.5 further right, giving a scribble from x =
    // 59.5 to 68.7 that stays inside the patch.
    for (int k = 0; k < 6; ++k) cairo_curve_to(cr, 60 + k * 1.5, 75.6, 60.6 + k * 1.5, 79, 61.2 + k * 1.5, 77);
    Ink(c, C(0xC0392B), 0.6);

    cairo_save(cr);
    HeadMove(cr, p);
    auto head = [&] {
        cairo_move_to(cr, 50, 5);
        cairo_curve_to(cr, 75, 5, 83, 20, 81, 35);
        cairo_curve_to(cr, 79, 50, 62, 70, 50, 70.5);
        cairo_curve_to(cr, 38, 70, 21, 50, 19, 35);
        cairo_curve_to(cr, 17, 20, 25, 5, 50, 5);
        cairo_close_path(cr);
    };
    head();
    PaintShaded(c, grey, 42, 18, 44, line, 1.0, 0.25, 0.12);
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, 40 + k * 2, 14 + k * 4);
        cairo_curve_to(cr, 46, 12 + k * 4, 54, 12 + k * 4, 60 - k * 2, 14 + k * 4);
    }
    Ink(c, line, 0.6, 0.25);
    // The glow needs two layers, a halo behind the eyes and a bright spot on them, so the flag is
    // tested both before and after the Eyes call.
    bool glow = p.habit == 1 && p.step == 2;
    if (glow)
        for (int s = -1; s <= 1; s += 2) Glow(c, 50 + s * 10.5, 41, 12, C(0x7CFFB0), 0.55);
    EyeLook e;
    e.kind = 1, e.rx = 7.6, e.ry = 5.6, e.slant = 0.38, e.lid = 0xA0A8B4, e.ink = 0x1A1E28;
    Eyes(c, p, e, 10.5, 41);
    if (glow)
        for (int s = -1; s <= 1; s += 2) {
            // The spot shifts with lookX so that it follows the gaze.
            Oval(cr, 50 + s * 10.5 + p.lookX, 41, 2.2, 1.6);
            c.Set(C(0x9CFFC8), 0.8);
            cairo_fill(cr);
        }
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, 50 + s * 1.5, 51.5, 0.6, 0, 2 * M_PI);
        c.Set(line);
        cairo_fill(cr);
    }
    MouthLook m;
    m.sx = 0.6, m.sy = 0.7, m.teeth = 0, m.lip = 0x6A7482, m.line = 0x4A5462, m.inside = 0x2A2030;
    m.tongue = 0x7A5A7A, m.lipWidth = 1.0;
    if (p.habit == 2 && p.step == 2) m.sx = 0.85, m.sy = 1.1;
    Mouth(c, 50, 59, p.mouth, m);
    if (p.habit == 1 && p.step > 0) {
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, 82, 14, 3 + k * 3, -M_PI * 0.35, M_PI * 0.15);
            cairo_new_sub_path(cr);
        }
        Ink(c, C(0x9CFFC8), 0.9, 0.8);
    }
    cairo_restore(cr);
    // The mop he leans on and sways with.
    if (p.habit == 0 && p.step > 0) {
        // At step 2 the handle shifts 4 to the right. Hand and sleeve end are computed from the
        // same offset, while the shoulder end stays at (66, 76), so the arm seems to sway.
        double d = p.step == 2 ? 4 : 0;
        cairo_move_to(cr, 84 + d, -2);
        cairo_line_to(cr, 72 + d, 86);
        Ink(c, C(0x8A6A3A), 3.0);
        cairo_move_to(cr, 84 + d, -2);
        cairo_line_to(cr, 72 + d, 86);
        Ink(c, C(0xC8A060), 1.8);
        // Finds the point of the handle at height y: it runs 12 units left over 88 down, so at y =
        // 58 x is 84 - 60 * 12 / 88 = 75.8, or 79.8 when swayed. New handle ends need new numbers
        // here.
        double y = 58, x = 84 + d - (y + 2) * 12 / 88;
        cairo_move_to(cr, 66, 76);
        cairo_curve_to(cr, 72, 76, x - 4, y + 12, x - 2, y + 3);
        Ink(c, C(0x2A3A4A), 7);
        cairo_move_to(cr, 66, 76);
        cairo_curve_to(cr, 72, 76, x - 4, y + 12, x - 2, y + 3);
        Ink(c, C(0x5A7896), 5.6);
        // The hand comes last so that it covers both the handle and the end of the sleeve.
        Hand(c, x, y, 0.15, 8, grey, 2);
    }
}

}  // namespace resgen::art
