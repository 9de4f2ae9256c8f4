// Bart, Elayne, Diruri and Jasper.
#include <cmath>

#include "tools/resgen/src/CharacterParts.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen::art {

namespace {

// Eyes of a pose at (50 -+ dx, y).
void Eyes(Canvas& c, const Pose& p, const EyeLook& e, double dx, double y) {
    // Only the eye at the smaller x can wink: it is handed an openness of 0 whatever eyesOpen
    // says, while the other eye keeps eyesOpen. Both get the same look direction, so they stay
    // aimed together.
    Eye(c, 50 - dx, y, e, p.winkLeft ? 0 : p.eyesOpen, p.lookX, p.lookY, -1);
    Eye(c, 50 + dx, y, e, p.eyesOpen, p.lookX, p.lookY, 1);
}

// The lower end is fixed at y = 68, so top must stay below that number or the height turns
// negative. The width is centred on x = 50: the default 12 spans 44 to 56. The callers draw it
// before HeadMove, so it stands still while the head moves and the face painted later hides its
// upper end.
void Neck(Canvas& c, const Colour& skin, double top, double w = 12) {
    c.FillRect(50 - w / 2, top, w, 68 - top, skin.Darker(0.14));
}

}  // namespace

// A country gentleman at sunset on the river, a paddle steamer behind him:
// planter's hat, white mutton chops and a handlebar moustache, string tie.
void DrawBart(Canvas& c, const Pose& p) {
    // Painting runs strictly back to front, each shape covering what came before, so the order of
    // the blocks is part of the drawing. The context belongs to the canvas and is only borrowed
    // here; each save below needs its restore.
    cairo_t* cr = c.cr();
    Colour skin = C(0xF3C9A6), line = C(0xA86A50), silver = C(0xF1F1F1), silverLine = C(0x9A9AA4);
    Backdrop(c, C(0xF7CF86), C(0xE48E5E));
    Glow(c, 80, 52, 34, C(0xFFF2B8), 0.7);
    c.FillRect(0, 58, 100, 26, C(0x9A6A80));
    // The modulo scatters the glints without a random source: the offsets run 0, 13, 26, 1, 14,
    // 27, 2, so x goes 58, 71, 84, 59 and so on while y steps from 61 to 76. All seven go into one
    // path and are inked together.
    for (int i = 0; i < 7; ++i) {
        double x = 58 + (i * 13) % 38, y = 61 + i * 2.5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 6, y);
    }
    Ink(c, C(0xFFE0A8), 0.7, 0.8);
    Colour boat = C(0x4A3044);
    c.FillRect(0, 51, 27, 7, boat);
    c.FillRect(2, 46, 21, 5, boat);
    // Each funnel is a straight stem with a flared cap, 6 wide at y = 30 and narrowing to the
    // stem's 2.8 at y = 33, so the two join without a step.
    for (double sx : {8.0, 16.0}) {
        c.FillRect(sx - 1.4, 31, 2.8, 15, boat);
        cairo_move_to(cr, sx - 3, 30);
        cairo_line_to(cr, sx + 3, 30);
        cairo_line_to(cr, sx + 1.4, 33);
        cairo_line_to(cr, sx - 1.4, 33);
        cairo_close_path(cr);
        c.Set(boat);
        cairo_fill(cr);
    }
    // The puffs climb to the right and swell as they go, from (6, 25) with a radius of 2.6 to (13,
    // 13) with 4.6. Being translucent, they let the sky show through.
    for (int i = 0; i < 3; ++i) {
        Oval(cr, 6 + i * 3.5, 25 - i * 6, 2.6 + i, 2.2 + i * 0.8);
        c.Set(C(0xFFF8F0), 0.45);
        cairo_fill(cr);
    }
    // Frock coat, brocade vest, shirt and a black string tie.
    Shoulders(cr, 8);
    Paint(c, C(0x2C2A36), C(0x141218), 0.9);
    cairo_move_to(cr, 37, 67);
    cairo_line_to(cr, 63, 67);
    cairo_line_to(cr, 60, 84);
    cairo_line_to(cr, 40, 84);
    cairo_close_path(cr);
    c.Set(C(0x8A2434));
    cairo_fill(cr);
    // Two rows of five: i % 5 picks the column and i / 5 the row, the second row shifted by 2.5,
    // half a column. The shirt triangle painted next hides the top row's middle dot at x = 50.
    for (int i = 0; i < 10; ++i) {
        cairo_arc(cr, 40 + (i % 5) * 5 + (i / 5) * 2.5, 71 + (i / 5) * 7, 0.5, 0, 2 * M_PI);
        c.Set(C(0xE0B050), 0.8);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 42, 65.5);
    cairo_line_to(cr, 58, 65.5);
    cairo_line_to(cr, 50, 79);
    cairo_close_path(cr);
    Paint(c, C(0xF8F4EC), C(0xB8B0A0), 0.5);
    cairo_arc(cr, 50, 81.5, 0.9, 0, 2 * M_PI);
    c.Set(C(0xE0B050));
    cairo_fill(cr);
    // Mirrored parts throughout these drawings use this loop: s is -1, then 1, and each x is
    // written as 50 + s * offset, so one set of offsets serves both sides. An x written without s
    // would land on the same side twice.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * 13, 67);
        cairo_curve_to(cr, 50 + s * 10, 74, 50 + s * 8.5, 80, 50 + s * 8, 84);
        Ink(c, C(0x4A4656), 1.3);
    }
    Neck(c, skin, 54);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * 7, 61.5);
        cairo_line_to(cr, 50 + s * 0.5, 66.5);
        cairo_line_to(cr, 50 + s * 6.5, 67.5);
        cairo_close_path(cr);
        Paint(c, C(0xFAF8F2), C(0xB8B0A0), 0.5);
        // Each bow loop starts and ends at (50, 67), where the two halves meet. The knot is
        // painted after the loop so that it covers the joins and the tops of the hanging ends.
        cairo_move_to(cr, 50, 67);
        cairo_curve_to(cr, 50 + s * 5, 63.5, 50 + s * 8, 66, 50 + s * 7, 69);
        cairo_curve_to(cr, 50 + s * 5, 70, 50 + s * 2, 68.5, 50, 67);
        Paint(c, C(0x1A1A20), C(0x0A0A0A), 0.5);
        cairo_move_to(cr, 50 + s * 0.8, 68);
        cairo_line_to(cr, 50 + s * 3, 76);
        Ink(c, C(0x1A1A20), 1.3);
    }
    Oval(cr, 50, 67, 1.5, 1.7);
    c.Set(C(0x0A0A0A));
    cairo_fill(cr);

    // From here to the matching restore, drawing happens under the head's movement. Coordinates
    // are still those of a head at rest, so anything that must travel with the face belongs inside
    // this pair, and anything fixed to the body outside it.
    cairo_save(cr);
    HeadMove(cr, p);
    // Hair behind the head: it goes down before the ears and face, so only the part sticking out
    // past the face oval stays visible.
    Oval(cr, 50, 27, 25, 13);
    Paint(c, silver, silverLine, 0.6);
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, 50 + s * 22.5, 42, 3.6, 5.5);
        Paint(c, skin, line, 0.8);
        cairo_move_to(cr, 50 + s * 22.8, 39);
        cairo_curve_to(cr, 50 + s * 24, 41, 50 + s * 23.5, 44, 50 + s * 22.5, 45);
        Ink(c, line, 0.6, 0.7);
    }
    Oval(cr, 50, 40, 22.5, 27);
    PaintShaded(c, skin, 44, 32, 30, line, 1.0);
    // This second patch of hair lies on top of the face and reaches down to y = 27. It is what
    // appears under the hat when the hat is raised, instead of bare forehead.
    Oval(cr, 50, 19, 21, 8);
    c.Set(silver);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * 21.5, 28);
        cairo_curve_to(cr, 50 + s * 23.5, 38, 50 + s * 22.5, 48, 50 + s * 17, 55.5);
        cairo_curve_to(cr, 50 + s * 15, 50, 50 + s * 16.5, 40, 50 + s * 16.5, 29);
        cairo_close_path(cr);
        Paint(c, silver, silverLine, 0.7);
    }
    EyeLook e;
    e.rx = 4.0, e.ry = 3.6, e.iris = 0x4A6A8C, e.lid = 0xE6B592, e.heavy = 0.18;
    Eyes(c, p, e, 8.5, 38);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50 + s * 13.2, 37);
        cairo_line_to(cr, 50 + s * 15.6, 35.6);
        cairo_move_to(cr, 50 + s * 13.2, 39.2);
        cairo_line_to(cr, 50 + s * 15.6, 40.6);
        Ink(c, line, 0.6, 0.6);
        // y grows downwards, so subtracting lifts the brow: a browRaise of 1 moves it from 31.5 to
        // 28.5.
        double by = 31.5 - p.browRaise * 3;
        // The same brow is drawn twice, 3.6 in the darker grey and then 2.6 in silver, which
        // leaves a thin grey rim. Without the rim the pale brow would barely stand out from the
        // skin.
        Brow(c, 50 + s * 8.5, by, 5.5, -0.3, 3.6, silverLine, s, 1.6);
        Brow(c, 50 + s * 8.5, by, 5.5, -0.3, 2.6, silver, s, 1.6);
        Blush(c, 50 + s * 13, 50, 4.5, 3, 0.4);
    }
    cairo_move_to(cr, 48.6, 39);
    cairo_curve_to(cr, 48, 42, 47.6, 44, 47.6, 45.5);
    Ink(c, line, 0.8, 0.7);
    Oval(cr, 50, 47.4, 3.5, 2.9);
    PaintShaded(c, C(0xEFAE90), 49, 46.5, 3.5, line, 0.8);
    MouthLook m;
    m.lip = 0xB0605A;
    // The mouth comes before the moustache so that the whiskers, which reach down past y = 55, can
    // overlap its upper edge.
    Mouth(c, 50, 58.5, p.mouth, m);
    // Each half starts at (50, 51.8), runs out to the curled tip near x = 50 + s * 17 and comes
    // back to (50, 55). Closing the path runs along x = 50, so both halves share that seam.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 50, 51.8);
        cairo_curve_to(cr, 50 + s * 5, 49.5, 50 + s * 10, 50, 50 + s * 13, 53);
        cairo_curve_to(cr, 50 + s * 15, 55, 50 + s * 17.5, 53.5, 50 + s * 17, 50.5);
        cairo_curve_to(cr, 50 + s * 18.8, 54.5, 50 + s * 15, 57.6, 50 + s * 11, 56);
        cairo_curve_to(cr, 50 + s * 7, 55, 50 + s * 3, 55.6, 50, 55);
        cairo_close_path(cr);
        Paint(c, silver, silverLine, 0.7);
        cairo_move_to(cr, 50 + s * 3, 53.5);
        cairo_curve_to(cr, 50 + s * 6, 52.5, 50 + s * 9, 53, 50 + s * 11, 54.5);
        Ink(c, silverLine, 0.5, 0.6);
    }
    // The planter's hat, lifted in the hat-tipping habit.
    double lift = 0, turn = 0;
    // Step 2 is the top of the gesture, 9 units up with a turn of -0.18; the other steps of this
    // habit use 4 units and -0.08. For other habits both values stay 0 and the hat sits on the
    // head.
    if (p.habit == 0) lift = p.step == 2 ? -9 : -4, turn = p.step == 2 ? -0.18 : -0.08;
    // The hat's shadow on the forehead ignores lift, so it stays on the head while the hat rises,
    // and it fades from 0.18 to 0.08 once the hat is off.
    Oval(cr, 50, 25.5, 22, 2.6);
    c.Set(C(0x3A2010), lift == 0 ? 0.18 : 0.08);
    cairo_fill(cr);
    cairo_save(cr);
    // Cairo applies the last transform first: the hat is shifted so that (50, 20) is the origin,
    // turned there, then put back with the lift added. The shapes below can therefore keep the
    // coordinates of a resting hat. With a lift of -9 the pivot lands at (50, 11).
    cairo_translate(cr, 50, 20 + lift);
    cairo_rotate(cr, turn);
    cairo_translate(cr, -50, -20);
    Colour cream = C(0xF2EAD6), hatLine = C(0x8A7A5A);
    Oval(cr, 50, 22, 40, 6.5);
    Paint(c, cream.Darker(0.1), hatLine, 0.8);
    // A smaller, lighter oval set 0.8 higher than the one beneath leaves a darker edge that is
    // thicker at the front: the lower edges are at 28.5 and 26.4, the upper ones at 15.5 and 16.
    Oval(cr, 50, 21.2, 38, 5.2);
    c.Set(cream);
    cairo_fill(cr);
    cairo_move_to(cr, 31.5, 21.5);
    cairo_curve_to(cr, 31, 12, 32, 7, 34, 5.5);
    cairo_line_to(cr, 66, 5.5);
    cairo_curve_to(cr, 68, 7, 69, 12, 68.5, 21.5);
    cairo_curve_to(cr, 60, 24, 40, 24, 31.5, 21.5);
    cairo_close_path(cr);
    PaintShaded(c, cream, 44, 9, 30, hatLine, 0.8, 0.3, 0.1);
    // The ribbon's lower edge repeats the curve that closes the crown, from 68.6 back to 31.5.
    // Change the two together, or the ribbon will stick out or leave a gap at the brim.
    cairo_move_to(cr, 31.3, 16);
    cairo_curve_to(cr, 40, 17.5, 60, 17.5, 68.7, 16);
    cairo_line_to(cr, 68.6, 21.5);
    cairo_curve_to(cr, 60, 24, 40, 24, 31.5, 21.5);
    cairo_close_path(cr);
    c.Set(C(0x1E1A1A));
    cairo_fill(cr);
    cairo_restore(cr);
    // The hat's own transform has been undone by now, so the lift is added by hand to keep the
    // fingers on the brim: y is 10 at step 2 and 15 at the other steps shown.
    if (p.habit == 0 && p.step > 0) Hand(c, 73, 19 + lift, -0.35, 10, skin, 2);
    // This arm is drawn before the head's restore, so the hand keeps its place at the moustache
    // when the head moves.
    if (p.habit == 2 && p.step < 3) {
        cairo_move_to(cr, 90, 86);
        cairo_curve_to(cr, 84, 74, 78, 64, 72, 58);
        Ink(c, C(0x141218), 9.5);
        // The sleeve path is laid out a second time and inked narrower, 8 over 9.5, so the dark
        // first pass remains as an outline of 0.75 on each side. The other sleeves in these
        // drawings that are inked twice work the same way.
        cairo_move_to(cr, 90, 86);
        cairo_curve_to(cr, 84, 74, 78, 64, 72, 58);
        Ink(c, C(0x2C2A36), 8);
        Oval(cr, 71.5, 57.5, 3.6, 2.2);
        Paint(c, C(0xFAF8F2), C(0xB8B0A0), 0.5);
        Hand(c, 68.5, 52, p.step == 2 ? -1.0 : -0.6, 8.5, skin, 2);
    }
    cairo_restore(cr);
    // A hand of cards, fanned as he looks them over.
    if (p.habit == 1 && p.step > 0) {
        // At step 1 the whole group sits 14 units lower, as if the cards were just coming up; from
        // step 2 on it is in its final place. Cards, cuff and hand all add off and must keep doing
        // so to stay together.
        double off = p.step == 1 ? 14 : 0;
        const int suits[5] = {kSpades, kHearts, kClubs, kDiamonds, kSpades};
        // The cards sit on a circle of radius 11 around (76, 70 + off), and the same angle places
        // and tilts each one. Angles run from -0.55 to 0.53, with 0 straight above the centre.
        // With off at 0 the first card lands near (70.3, 60.6). Later cards overlap earlier ones.
        for (int i = 0; i < 5; ++i) {
            double a = -0.55 + i * 0.27;
            Card(c, 76 + std::sin(a) * 11, 70 + off - std::cos(a) * 11, a, 14, suits[i], false);
        }
        // Only the cuff end follows off; the end at (92, 86) stays put below the picture's body
        // edge at 84, so the arm bends instead of sliding as a whole.
        cairo_move_to(cr, 92, 86);
        cairo_curve_to(cr, 90, 80, 84, 76, 79, 75 + off);
        Ink(c, C(0x141218), 10.5);
        cairo_move_to(cr, 92, 86);
        cairo_curve_to(cr, 90, 80, 84, 76, 79, 75 + off);
        Ink(c, C(0x2C2A36), 9);
        Oval(cr, 77.5, 75 + off, 2.4, 4.2);
        Paint(c, C(0xFAF8F2), C(0xB8B0A0), 0.5);
        // The hand comes last so that it covers the lower ends of the cards and appears to grip
        // them.
        Hand(c, 74.5, 72 + off, 0.2, 11, skin, 2);
    }
}

// An advertising executive in front of the Manhattan skyline at dusk: a
// sleek black bob, a red power suit, pearls and red lipstick.
void DrawElayne(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    Colour skin = C(0xF3D2BE), line = C(0xB07A68), hair = C(0x1E1A22);
    Backdrop(c, C(0x2C4A86), C(0xF0A878));
    // The seed is fixed, so each call lights the same windows and the skyline does not flicker
    // between poses. The numbers are drawn in loop order: changing a building's height, width or
    // window spacing also changes which windows are lit in all those after it.
    Rng r(41);
    Colour city = C(0x1C2640);
    const double tops[12] = {46, 38, 52, 30, 44, 56, 40, 48, 34, 50, 42, 36};
    for (int i = 0; i < 12; ++i) {
        // Buildings start every 8.6 units with widths cycling through 7.4, 8.4 and 9.4. The widest
        // run past the next start and are covered there by the following building. The row reaches
        // from x = -2 to 102, past both sides. Every second one is slightly lighter so that
        // neighbours separate.
        double x = i * 8.6 - 2, w = 7.4 + (i % 3), top = tops[i];
        c.FillRect(x, top, w, 84 - top, city.Lighter(0.06 * (i % 2)));
        for (double wy = top + 2.5; wy < 80; wy += 3.5)
            for (double wx = x + 1.3; wx < x + w - 1.2; wx += 2.4)
                if (r.Below(3) == 0) c.FillRect(wx, wy, 1.1, 1.5, C(0xFFD880), 0.85);
    }
    c.FillRect(86.5, 16, 1.2, 14, city);
    cairo_move_to(cr, 83, 30);
    cairo_line_to(cr, 87.1, 20);
    cairo_line_to(cr, 91.2, 30);
    cairo_close_path(cr);
    c.Set(city);
    cairo_fill(cr);
    // Power suit with shoulder pads, a black top and pearls.
    cairo_move_to(cr, 6, 84);
    cairo_curve_to(cr, 7, 72, 12, 67, 26, 66);
    cairo_line_to(cr, 74, 66);
    cairo_curve_to(cr, 88, 67, 93, 72, 94, 84);
    cairo_close_path(cr);
    PaintShaded(c, C(0xC8243C), 50, 70, 40, C(0x6A1020), 0.9);
    // The black triangle lies over the jacket as its opening, its top corners at x = 40 and 60,
    // which is where the lapel lines below begin.
    cairo_move_to(cr, 40, 66);
    cairo_line_to(cr, 60, 66);
    cairo_line_to(cr, 50, 82);
    cairo_close_path(cr);
    c.Set(C(0x16141A));
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        // Each lapel is one open line: out to 17 from the centre, back in to 12 for the notch,
        // then down to the button line at the bottom edge.
        cairo_move_to(cr, 50 + s * 10, 66);
        cairo_line_to(cr, 50 + s * 17, 72);
        cairo_line_to(cr, 50 + s * 12, 73);
        cairo_line_to(cr, 50 + s * 0.5, 84);
        Ink(c, C(0x7A1424), 1.2);
    }
    Neck(c, skin, 54, 11);
    // Eleven pearls hang on the lower half of an ellipse, from 0.12 to 0.88 of pi, which is
    // symmetrical about straight down. The first lands near (43, 64) and the middle one, i = 5, at
    // (50, 67.5).
    for (int i = 0; i <= 10; ++i) {
        double a = M_PI * (0.12 + 0.076 * i);
        cairo_arc(cr, 50 - std::cos(a) * 7.5, 62 + std::sin(a) * 5.5, 0.9, 0, 2 * M_PI);
        c.Set(C(0xFAF6EE));
        // Filling with preserve keeps the circle as the current path, so the thin outline can be
        // stroked without building it again.
        cairo_fill_preserve(cr);
        c.Set(C(0xA8A098));
        cairo_set_line_width(cr, 0.3);
        cairo_stroke(cr);
    }

    cairo_save(cr);
    HeadMove(cr, p);
    // The bob, behind the face.
    cairo_move_to(cr, 24, 58);
    cairo_curve_to(cr, 20, 40, 22, 12, 50, 11);
    cairo_curve_to(cr, 78, 12, 80, 40, 76, 58);
    cairo_curve_to(cr, 72, 61, 68, 60, 66, 58);
    cairo_line_to(cr, 34, 58);
    cairo_curve_to(cr, 32, 60, 28, 61, 24, 58);
    cairo_close_path(cr);
    PaintShaded(c, hair, 40, 20, 40, C(0x050408), 0.8, 0.25, 0.2);
    // The face goes over the bob and the fringe over the face. The bob is wider than this oval,
    // which spans x = 29 to 71, so hair frames both cheeks.
    Oval(cr, 50, 40, 21, 27);
    PaintShaded(c, skin, 44, 32, 30, line, 1.0);
    // Fringe swept from the right.
    cairo_move_to(cr, 29.2, 40);
    cairo_curve_to(cr, 26, 20, 40, 12, 52, 12.5);
    cairo_curve_to(cr, 66, 13, 74, 22, 71, 38);
    cairo_curve_to(cr, 69, 30, 64, 24, 56, 23);
    cairo_curve_to(cr, 46, 23, 36, 28, 29.2, 40);
    cairo_close_path(cr);
    PaintShaded(c, hair, 44, 16, 30, C(0x050408), 0.7, 0.3, 0.2);
    cairo_move_to(cr, 36, 20);
    cairo_curve_to(cr, 44, 15, 56, 14.5, 64, 18);
    Ink(c, C(0x8A88A8), 1.2, 0.5);
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, 50 + s * 26, 55.5, 1.8, 2.2);
        Paint(c, C(0xFCFAF4), C(0xA8A098), 0.4);
        // Here Blush serves as eye shadow: a violet colour at y = 34.5, just above the eyes. It
        // has to come before Eyes, which would otherwise be tinted by it.
        Blush(c, 50 + s * 9, 34.5, 5, 2.4, 0.35, 0x8A5AA8);
    }
    EyeLook e;
    e.rx = 4.4, e.ry = 3.6, e.iris = 0x2E7A56, e.lid = 0xE6BCA8, e.lashes = true, e.slant = 0.1, e.ink = 0x141018;
    Eyes(c, p, e, 9, 38.5);
    for (int s = -1; s <= 1; s += 2) {
        Brow(c, 50 + s * 9, 31.6 - p.browRaise * 3, 5, -0.6, 1.4, C(0x1E1A22), s, 2.8);
        Blush(c, 50 + s * 13, 50, 4, 2.5, 0.3);
    }
    cairo_move_to(cr, 49, 40.5);
    cairo_curve_to(cr, 48, 45, 47, 48, 49.5, 49);
    cairo_line_to(cr, 51.5, 48.6);
    Ink(c, line, 0.9);
    MouthLook m;
    m.lip = 0xC4203A, m.line = 0xA01830, m.lipWidth = 2.0;
    Mouth(c, 50, 58, p.mouth, m);
    // The extra lower-lip stroke is added only for mouth values 0 and 6; for the rest, Mouth alone
    // draws the lips.
    if (p.mouth == 0 || p.mouth == 6) {
        cairo_move_to(cr, 46, 59.6);
        cairo_curve_to(cr, 48, 61.2, 52, 61.2, 54, 59.6);
        Ink(c, C(0xC4203A), 1.4, 0.8);
    }
    cairo_restore(cr);
    // Habits: the phone, a coffee, the watch.
    Colour sleeve = C(0xC8243C);
    if (p.habit == 0 && p.step > 0) {
        bool atEar = p.step > 1;
        // Step 1 holds the phone low at (28, 64); later steps bring it up to (25, 44) beside the
        // head and tilt it the other way. Sleeve end, phone and hand are all placed from px and
        // py, so moving those two moves the group.
        double px = atEar ? 25 : 28, py = atEar ? 44 : 64, a = atEar ? -0.3 : 0.25;
        cairo_move_to(cr, atEar ? 10 : 14, 86);
        cairo_curve_to(cr, atEar ? 10 : 16, 72, px - 6, py + 20, px - 2, py + 12);
        Ink(c, C(0x6A1020), 10.5);
        cairo_move_to(cr, atEar ? 10 : 14, 86);
        cairo_curve_to(cr, atEar ? 10 : 16, 72, px - 6, py + 20, px - 2, py + 12);
        Ink(c, sleeve, 9);
        cairo_save(cr);
        // The phone is drawn around its own origin, so body, screen, keys and aerial need no
        // knowledge of where it is held or how it is tilted.
        cairo_translate(cr, px, py);
        cairo_rotate(cr, a);
        c.RoundRect(-4, -10, 8, 19, 2);
        Paint(c, C(0x2A2C34), C(0x0A0A0E), 0.7);
        c.FillRect(-2.8, -8, 5.6, 5.5, C(0x8AD0A0));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) c.FillRect(-2.6 + j * 2, -1 + i * 2.1, 1.3, 1.3, C(0xB8BCC8));
        // The aerial ends at -9.5, half a unit inside the body's top edge at -10, so no gap shows
        // between them.
        c.FillRect(2, -15, 1.3, 5.5, C(0x2A2C34));
        cairo_restore(cr);
        // Outside the phone's transform again, so the hand needs picture coordinates, and the tilt
        // a is added so that it turns with the phone.
        Hand(c, px - 0.5, py + 7, a + 0.2, 9, skin, 2);
        // Ringing marks, only while the phone is still away from the ear. Each side gets two arcs
        // of radius 11 and 14.5, centred 0.55 radians either side of straight up, which is 1.5 pi
        // as y grows downwards.
        if (!atEar) {
            for (int s = -1; s <= 1; s += 2) {
                cairo_arc(cr, px + 1, py - 6, 11, M_PI * 1.5 + s * 0.55 - 0.2, M_PI * 1.5 + s * 0.55 + 0.2);
                // Without a new sub-path, cairo_arc would join the end of the last arc to the
                // start of the next with a straight line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, px + 1, py - 6, 14.5, M_PI * 1.5 + s * 0.55 - 0.2, M_PI * 1.5 + s * 0.55 + 0.2);
                cairo_new_sub_path(cr);
            }
            Ink(c, C(0xFFFFFF), 1.2);
        }
    }
    if (p.habit == 1 && p.step > 0) {
        // Step 2 raises the cup to 58, the height of the mouth; other steps hold it at 74. The
        // cup, its lid and the hand are offset from cy, while the elbow end of the sleeve stays at
        // (84, 84).
        double cy = p.step == 2 ? 58 : 74;
        cairo_move_to(cr, 84, 84);
        cairo_curve_to(cr, 80, 78, 70, cy + 16, 64, cy + 10);
        Ink(c, sleeve, 8);
        cairo_move_to(cr, 52, cy - 8);
        cairo_line_to(cr, 64, cy - 8);
        cairo_line_to(cr, 62.5, cy + 8);
        cairo_line_to(cr, 53.5, cy + 8);
        cairo_close_path(cr);
        Paint(c, C(0xFAF6EE), C(0x8A8478), 0.6);
        c.FillRect(53, cy - 2, 10, 5, C(0xA86A3A));
        c.RoundRect(51, cy - 10.5, 14, 3, 1.2);
        Paint(c, C(0x3A3A40), C(0x1A1A1E), 0.5);
        Hand(c, 63, cy + 2, -0.2, 9, skin, 2);
        // Steam appears only at step 3, when the cup is down again; with cy at 74 it rises from y
        // = 61 to 53.
        if (p.step == 3) {
            cairo_move_to(cr, 57, cy - 13);
            cairo_curve_to(cr, 55, cy - 16, 59, cy - 18, 57, cy - 21);
            cairo_move_to(cr, 61, cy - 13);
            cairo_curve_to(cr, 59, cy - 16, 63, cy - 18, 61, cy - 21);
            Ink(c, C(0xFFFFFF), 0.8, 0.7);
        }
    }
    if (p.habit == 2 && p.step > 0) {
        cairo_move_to(cr, 98, 86);
        cairo_curve_to(cr, 90, 80, 78, 74, 64, 70);
        Ink(c, C(0x6A1020), 10.5);
        cairo_move_to(cr, 98, 86);
        cairo_curve_to(cr, 90, 80, 78, 74, 64, 70);
        Ink(c, sleeve, 9);
        Hand(c, 60, 68, -1.3, 9, skin, 0);
        // The watch is painted after sleeve and hand so that its face lies on top of the wrist.
        cairo_arc(cr, 68, 70.5, 4.4, 0, 2 * M_PI);
        Paint(c, C(0xF4F0E4), C(0xC8A040), 1.6);
        cairo_move_to(cr, 68, 70.5);
        cairo_line_to(cr, 68, 67.6);
        cairo_move_to(cr, 68, 70.5);
        // One watch hand moves between steps: its tip goes from (70.4, 71.6) to (69.8, 72.6) at
        // step 3, while the other keeps pointing straight up.
        cairo_line_to(cr, 70.4 - (p.step == 3 ? 0.6 : 0), 71.6 + (p.step == 3 ? 1.0 : 0));
        Ink(c, C(0x1A1A1A), 0.7);
    }
}

// A cheerful girl against polka dots: afro puffs with pink bobbles, a
// striped shirt and a gap in her smile.
void DrawDiruri(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    Colour skin = C(0xC68A5E), line = C(0x7A4A2A), hair = C(0x2A1A12);
    Backdrop(c, C(0xFFEFA8), C(0xF8B058));
    for (int i = 0; i < 40; ++i) {
        // Integer division makes five rows of eight. Odd rows are shifted by 6.7, about half the
        // 13.5 spacing, which staggers the dots: i = 9 is row 1, column 1, at (22.2, 23).
        double x = (i % 8) * 13.5 + (i / 8 % 2) * 6.7 + 2, y = (i / 8) * 17 + 6;
        cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
        c.Set({1, 1, 1}, 0.4);
        cairo_fill(cr);
    }
    // Striped shirt.
    cairo_save(cr);
    cairo_move_to(cr, 14, 84);
    cairo_curve_to(cr, 16, 73, 32, 68, 50, 68);
    cairo_curve_to(cr, 68, 68, 84, 73, 86, 84);
    cairo_close_path(cr);
    // Clipping with preserve keeps the shirt outline for the fill that follows. The stripes can
    // then be plain full-width bars at y = 70, 75 and 80, cut to the shirt's shape.
    cairo_clip_preserve(cr);
    c.Set(C(0x2EC4B6));
    cairo_fill(cr);
    for (double y = 70; y < 84; y += 5) c.FillRect(0, y, 100, 2.2, C(0xFAFAFA));
    // This lifts the clip; without it the neck and head would be cut to the shirt. The fill used
    // up the path, so the outline is built again below, left open along the bottom edge.
    cairo_restore(cr);
    cairo_move_to(cr, 14, 84);
    cairo_curve_to(cr, 16, 73, 32, 68, 50, 68);
    cairo_curve_to(cr, 68, 68, 84, 73, 86, 84);
    Ink(c, C(0x14746A), 0.9);
    Neck(c, skin, 58, 11);
    Oval(cr, 50, 68.5, 6.5, 2.5);
    c.Set(C(0x14746A));
    cairo_fill(cr);
    // This patch covers the upper half of the dark neckline oval, leaving only its lower rim from
    // y = 68.5 as a collar. Its shade must match the one used in Neck, or a seam would show.
    c.FillRect(43.5, 64, 13, 4.5, skin.Darker(0.14));

    cairo_save(cr);
    HeadMove(cr, p);
    // Afro puffs with bobbles.
    for (int s = -1; s <= 1; s += 2) {
        double px = 50 + s * 24, py = 19;
        // The lambda only adds shapes to the current path: ten circles around a ring and one oval
        // filling the middle. Colouring is left to the caller.
        auto puff = [&] {
            for (int k = 0; k < 10; ++k) {
                double a = k * M_PI / 5;
                Oval(cr, px + std::cos(a) * 8, py + std::sin(a) * 7.5, 4.2, 4.2);
            }
            Oval(cr, px, py, 9, 8.5);
        };
        // Inking first and filling afterwards hides the lines where the circles overlap, so only
        // the outer, bumpy edge of the puff remains. In the reverse order every circle would show.
        puff();
        Ink(c, C(0x0A0604), 1.4);
        puff();
        // The inner circle is shifted up and to the left, which places the lighter brown there as
        // a highlight. The context holds its own reference to the pattern, so destroying it after
        // the fill gives up only this one; leaving that out would leak a pattern for each puff.
        cairo_pattern_t* g = cairo_pattern_create_radial(px - 3, py - 4, 1, px, py, 13);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.20, 0.14);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.07, 0.04);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int k = 0; k < 5; ++k) {
            double a = k * 1.3 + 0.4;
            cairo_arc(cr, px + std::cos(a) * 5, py + std::sin(a) * 4.5, 1.8, a, a + 2.2);
            cairo_new_sub_path(cr);
        }
        Ink(c, C(0x4A3224), 0.6, 0.8);
        // Subtracting s times the offset puts the bobbles on the inner side of each puff, towards
        // the head: for the left puff at 26 they sit at 31.5 and 34.5.
        Oval(cr, px - s * 5.5, py + 7, 2.8, 2.8);
        PaintShaded(c, C(0xFF5C9A), px - s * 6.3, py + 6, 3, C(0xA8205A), 0.6, 0.4);
        Oval(cr, px - s * 8.5, py + 9, 2.3, 2.3);
        PaintShaded(c, C(0x8A4AE0), px - s * 9, py + 8.3, 2.5, C(0x4A208A), 0.6, 0.4);
    }
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, 50 + s * 24, 43, 3.5, 5);
        Paint(c, skin, line, 0.8);
    }
    Oval(cr, 50, 41, 24, 25.5);
    PaintShaded(c, skin, 43, 33, 32, line, 1.0);
    cairo_move_to(cr, 26.5, 38);
    cairo_curve_to(cr, 26, 20, 40, 14.5, 50, 14.5);
    cairo_curve_to(cr, 60, 14.5, 74, 20, 73.5, 38);
    cairo_curve_to(cr, 70, 30, 64, 26, 58, 27);
    cairo_curve_to(cr, 56, 29.5, 52, 29.5, 50, 27.5);
    cairo_curve_to(cr, 48, 29.5, 43, 29.5, 41.5, 27);
    cairo_curve_to(cr, 36, 26, 30, 30, 26.5, 38);
    cairo_close_path(cr);
    PaintShaded(c, hair, 46, 18, 26, C(0x0A0604), 0.7, 0.25, 0.1);
    EyeLook e;
    e.rx = 5.2, e.ry = 5.4, e.iris = 0x4A2A14, e.irisR = 3.4, e.pupilR = 1.9, e.lid = 0xB47A50, e.lashes = true;
    e.ink = 0x1A0E08;
    Eyes(c, p, e, 10, 40);
    for (int s = -1; s <= 1; s += 2) {
        Brow(c, 50 + s * 10, 31.2 - p.browRaise * 3, 4, -0.4, 1.7, hair, s, 2.2);
        Blush(c, 50 + s * 15, 50, 5, 3.2, 0.45, 0xF0707A);
    }
    cairo_move_to(cr, 48, 47.4);
    cairo_curve_to(cr, 49, 48.6, 51, 48.6, 52, 47.4);
    Ink(c, line, 1.0);
    MouthLook m;
    m.lip = 0xA8504A, m.teeth = 2, m.line = 0x6A2A20;
    // While the tongue is out, the mouth value is fixed at 1 and p.mouth is ignored, so the lips
    // always fit the tongue painted over them.
    if (p.habit == 2 && p.step > 0) {
        Mouth(c, 50, 57, 1, m);
        cairo_move_to(cr, 46.5, 57.5);
        cairo_curve_to(cr, 46, 65, 54, 65, 53.5, 57.5);
        cairo_close_path(cr);
        Paint(c, C(0xF07080), C(0xA83A48), 0.8);
        cairo_move_to(cr, 50, 58.5);
        cairo_line_to(cr, 50, 61.5);
        Ink(c, C(0xA83A48), 0.6);
    } else {
        Mouth(c, 50, 57, p.mouth, m);
    }
    // Bubble gum: it grows, then pops all over her face.
    if (p.habit == 0 && p.step > 0) {
        Colour gum = C(0xFF8AC0);
        if (p.step < 4) {
            // The radius goes 4, 9, 14 over steps 1 to 3. The centre sinks by 0.3 of it, so the
            // bubble grows mostly downwards yet still covers the mouth at 57: at 14 it spans about
            // 47.9 to 74.5.
            double rad = p.step == 1 ? 4 : p.step == 2 ? 9 : 14;
            Oval(cr, 50, 57 + rad * 0.3, rad, rad * 0.95);
            c.Set(gum, 0.92);
            cairo_fill_preserve(cr);
            c.Set(C(0xD04A88));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            Oval(cr, 50 - rad * 0.4, 57 - rad * 0.2, rad * 0.22, rad * 0.15);
            c.Set({1, 1, 1}, 0.7);
            cairo_fill(cr);
        } else {
            // Each entry is x, y and radius of a splat of burst gum, used from step 4 on. They are
            // drawn under the head's transform and so stick to the face.
            const double sp[6][3] = {{40, 50, 4}, {58, 48, 3.5}, {50, 46, 3}, {46, 60, 3.5}, {56, 62, 3}, {34, 56, 2.5}};
            for (const auto& s : sp) {
                Oval(cr, s[0], s[1], s[2], s[2] * 0.8);
                Paint(c, gum, C(0xD04A88), 0.6);
            }
        }
    }
    if (p.habit == 1 && p.step > 0) {
        // The hands are placed at x = 35 and 65 with mirrored tilts, and move with the head.
        for (int s = -1; s <= 1; s += 2) Hand(c, 50 + s * 15, 64, s * 0.5, 9, skin, 1);
    }
    cairo_restore(cr);
}

// A jazz bassist from Kingston under a warm spotlight: locs under a pork-pie
// hat, a goatee and easy, half-lidded eyes.
void DrawJasper(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    Colour skin = C(0x74482C), line = C(0x3A2010), hair = C(0x22160E);
    Backdrop(c, C(0x42162E), C(0x1E0C18));
    Glow(c, 50, 30, 46, C(0xF8B050), 0.6);
    for (int i = 0; i < 6; ++i) {
        double x = 8 + i * 17;
        cairo_move_to(cr, x, 84);
        cairo_line_to(cr, x + 3, 60);
    }
    // All six slanted lines are inked in one go at an opacity of 0.08, so they read as faint
    // streaks in the backdrop.
    Ink(c, C(0xF8C070), 2.4, 0.08);
    // Charcoal jacket over a gold open-collar shirt.
    Shoulders(cr, 6);
    Paint(c, C(0x34343E), C(0x14141A), 0.9);
    cairo_move_to(cr, 38, 66);
    cairo_line_to(cr, 62, 66);
    cairo_line_to(cr, 55, 84);
    cairo_line_to(cr, 45, 84);
    cairo_close_path(cr);
    c.Set(C(0xE2A834));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        cairo_arc(cr, 44 + (i % 4) * 4, 71 + (i / 4) * 6, 0.9, 0, 2 * M_PI);
        c.Set(C(0x1E6A4A), 0.9);
        cairo_fill(cr);
    }
    // Locs behind the head.
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 4; ++k) {
            // Each side has four locs, starting 19 to 26.8 units from the centre, with the outer
            // ones ending higher: 70, 68, 66, 64. They are drawn before the neck and outside the
            // head's transform, so they hang still behind a moving head. Alternate ones are
            // lighter to keep them distinct.
            double x = 50 + s * (19 + k * 2.6);
            cairo_move_to(cr, x, 26);
            cairo_curve_to(cr, x + s * 2, 44, x + s * (1 + k), 58, x + s * (2 + k * 1.5), 70 - k * 2);
            Ink(c, C(0x0E0806), 5.2);
            cairo_move_to(cr, x, 26);
            cairo_curve_to(cr, x + s * 2, 44, x + s * (1 + k), 58, x + s * (2 + k * 1.5), 70 - k * 2);
            Ink(c, hair.Lighter(0.08 * (k % 2)), 3.8);
        }
    Neck(c, skin, 54);

    cairo_save(cr);
    HeadMove(cr, p);
    for (int s = -1; s <= 1; s += 2) {
        Oval(cr, 50 + s * 23, 43, 3.6, 5.4);
        Paint(c, skin, line, 0.8);
    }
    Oval(cr, 50, 41, 23, 27);
    PaintShaded(c, skin, 42, 32, 30, line, 1.0, 0.22, 0.15);
    EyeLook e;
    e.rx = 4.4, e.ry = 3.8, e.iris = 0x3A1E0C, e.lid = 0x5E3820, e.heavy = 0.26, e.ink = 0x1A0E06;
    Eyes(c, p, e, 9, 39);
    for (int s = -1; s <= 1; s += 2) {
        Brow(c, 50 + s * 9, 32 - p.browRaise * 3, 5, -0.2, 2.1, hair, s, 1.2);
        Blush(c, 50 + s * 14, 50, 4, 2.5, 0.2, 0xC05040);
    }
    cairo_move_to(cr, 48.5, 40.5);
    cairo_curve_to(cr, 48, 44, 46.5, 46, 45.5, 48);
    cairo_curve_to(cr, 46.5, 50, 49, 49.5, 50, 50);
    cairo_curve_to(cr, 51, 49.5, 53.5, 50, 54.5, 48);
    Ink(c, line, 1.0);
    MouthLook m;
    m.lip = 0x8A4A3A, m.line = 0x3A1A10;
    Mouth(c, 50, 58.5, p.mouth, m);
    // The moustache is a thin crescent, out along one curve and back along a slightly lower one to
    // its starting point, so it needs no explicit close.
    cairo_move_to(cr, 42.5, 55.2);
    cairo_curve_to(cr, 46, 52.8, 54, 52.8, 57.5, 55.2);
    cairo_curve_to(cr, 54, 54.2, 46, 54.2, 42.5, 55.2);
    Paint(c, hair, hair, 0.8);
    cairo_move_to(cr, 45.5, 65);
    cairo_curve_to(cr, 47, 66.5, 53, 66.5, 54.5, 65);
    cairo_curve_to(cr, 54, 69, 52, 71, 50, 71.5);
    cairo_curve_to(cr, 48, 71, 46, 69, 45.5, 65);
    Paint(c, hair, C(0x0A0604), 0.6);
    // Pork-pie hat, worn at an angle.
    cairo_save(cr);
    // The hat always leans a little; step 2 of the laugh tips it further. It turns around (50,
    // 18), near the brim, so it pivots on the head instead of swinging away from it.
    double hatTurn = p.habit == 2 && p.step == 2 ? -0.2 : -0.08;
    cairo_translate(cr, 50, 18);
    cairo_rotate(cr, hatTurn);
    cairo_translate(cr, -50, -18);
    Colour felt = C(0x3C3C48);
    Oval(cr, 50, 20, 31, 5);
    Paint(c, felt.Darker(0.15), C(0x14141A), 0.8);
    cairo_move_to(cr, 33.5, 20);
    cairo_curve_to(cr, 33, 14, 34, 9.5, 35.5, 8.5);
    cairo_line_to(cr, 64.5, 8.5);
    cairo_curve_to(cr, 66, 9.5, 67, 14, 66.5, 20);
    cairo_curve_to(cr, 60, 22.5, 40, 22.5, 33.5, 20);
    cairo_close_path(cr);
    PaintShaded(c, felt, 44, 11, 26, C(0x14141A), 0.8, 0.25, 0.1);
    Oval(cr, 50, 8.8, 14, 1.6);
    c.Set(felt.Darker(0.35));
    cairo_fill(cr);
    // The ribbon follows the crown's lower curve almost exactly; reshape both together.
    cairo_move_to(cr, 33.3, 15.5);
    cairo_curve_to(cr, 42, 17, 58, 17, 66.7, 15.5);
    cairo_line_to(cr, 66.6, 20);
    cairo_curve_to(cr, 60, 22.5, 40, 22.5, 33.4, 20);
    cairo_close_path(cr);
    c.Set(C(0xB83A2A));
    cairo_fill(cr);
    // The first restore ends the hat's tilt, the second the head's movement; the bass and the arms
    // below need both undone.
    cairo_restore(cr);
    cairo_restore(cr);
    // Habits: the bass, snapping fingers, a laugh.
    if (p.habit == 0 && p.step > 0) {
        // The neck of the bass, its pegs and the upper hand shift by sway: 1.5 at step 2, -1.5 at
        // step 3, otherwise 0. The body and the plucking hand stay in place, and the body is
        // painted over the neck's lower end to hide the movement there.
        double sway = p.step == 2 ? 1.5 : p.step == 3 ? -1.5 : 0;
        Colour wood = C(0x5A2E14);
        cairo_move_to(cr, 34 + sway, 90);
        cairo_line_to(cr, 13 + sway, 14);
        Ink(c, wood, 5);
        cairo_move_to(cr, 34 + sway, 90);
        cairo_line_to(cr, 13 + sway, 14);
        Ink(c, C(0x2A1A10), 3.2);
        for (int f = 0; f < 8; ++f) {
            // The frets are spaced along the line from (13, 14) to (34, 90), with t from 0.15 to
            // 0.85; the first is at (16.15, 25.4) without sway. The same end points are written
            // into the neck's path above and must change with it.
            double t = 0.15 + f * 0.1, fx = 13 + sway + (34 - 13) * t, fy = 14 + 76 * t;
            cairo_move_to(cr, fx - 2, fy + 0.5);
            cairo_line_to(cr, fx + 2, fy - 0.5);
        }
        Ink(c, C(0xC8C0B0), 0.5);
        cairo_move_to(cr, 10 + sway, 15);
        cairo_line_to(cr, 8 + sway, 3);
        cairo_line_to(cr, 14 + sway, 1);
        cairo_line_to(cr, 16 + sway, 13);
        cairo_close_path(cr);
        Paint(c, C(0x1A1A1E), C(0x0A0A0A), 0.6);
        for (int k = 0; k < 4; ++k) {
            // k % 2 chooses the side of the headstock and k / 2 the row, giving two pegs on each
            // side.
            Oval(cr, 7 + sway - (k % 2) * 0.0 + (k % 2 ? 9.5 : 0), 4 + (k / 2) * 5, 1.4, 1.1);
            c.Set(C(0xD8D0C0));
            cairo_fill(cr);
        }
        cairo_move_to(cr, 20, 92);
        cairo_curve_to(cr, 14, 82, 22, 72, 32, 74);
        cairo_curve_to(cr, 40, 70, 50, 78, 46, 92);
        cairo_close_path(cr);
        PaintShaded(c, C(0xC86A24), 32, 80, 16, C(0x4A2008), 0.8, 0.3, 0.35);
        c.FillRect(31, 79, 7, 2.4, C(0x1A1A1E));
        Hand(c, 20 + sway, 40, 0.3, 8.5, skin, 2);
        Hand(c, 37, 78, -0.3, 8.5, skin, 1);
        Colour note = C(0xFFE8A8);
        // The notes float up as the steps advance, by 0, 5 and then 10 units; the smaller one
        // climbs at 0.6 of that, so the pair drifts apart.
        double ny = p.step == 1 ? 0 : p.step == 2 ? -5 : -10;
        Note(c, 78, 30 + ny, 7, note, p.step == 2);
        Note(c, 88, 44 + ny * 0.6, 5, note);
    }
    if (p.habit == 1 && p.step > 0) {
        cairo_move_to(cr, 96, 84);
        cairo_curve_to(cr, 90, 76, 86, 66, 84, 58);
        Ink(c, C(0x34343E), 8);
        Hand(c, 83, 52, p.step == 2 ? 0.3 : 0.0, 9, skin, p.step == 2 ? 0 : 2);
        if (p.step == 2) {
            for (int k = 0; k < 4; ++k) {
                // Four short rays fan out evenly around straight up, at offsets of -0.75, -0.25,
                // 0.25 and 0.75 radians. They run from 7 to 10 units out of (84, 45), above the
                // hand, and mark the snap at step 2 only.
                double a = -M_PI / 2 + (k - 1.5) * 0.5;
                cairo_move_to(cr, 84 + std::cos(a) * 7, 45 + std::sin(a) * 7);
                cairo_line_to(cr, 84 + std::cos(a) * 10, 45 + std::sin(a) * 10);
            }
            Ink(c, C(0xFFF0C0), 1.0);
        }
        Note(c, 16, 20 + (p.step == 2 ? -4 : 0), 6, C(0xFFE8A8));
    }
}

}  // namespace resgen::art
