// Face maker parts: the pieces a player composes a face from, and the parts
// file that lists them. Every piece is drawn in the composed face's 100 by
// 84 box (head round (50, 39), eyes at (41, 38) and (59, 38), mouth at
// (50, 56)) and cut to its drawn pixels, its offset placing it in the box.
#include <cmath>
#include <functional>
#include <sstream>

#include "tools/resgen/src/CharacterParts.h"
#include "tools/resgen/src/FacePieces.h"
#include "tools/resgen/src/Faces.h"
#include "tools/resgen/src/Recipes.h"

namespace resgen {

namespace facepieces {

using art::C;

// A cel cut to its drawn pixels, placed by its offset in the 100 by 84 box.
Cel Trim(const Image& img) {
    // The bounds start inside out, so the first drawn pixel sets all four of them. x1 can only
    // still be -1 after the loops if no pixel had any alpha.
    int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (img.at(x, y).a) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    // A drawing with no visible pixels still has to give a cel, so it becomes a one-pixel image
    // near the middle of the box. Nose relies on this: variant 7 draws no lines and variant 8 no
    // nostrils, yet both keep their three pieces.
    if (x1 < 0) return {Image(1, 1), 50, 40};
    // The bounds include their last pixel, hence the + 1: pixels from x 40 to x 59 make a crop 20
    // wide, placed at offset 40.
    return {img.Crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1), x0, y0};
}

// Runs a drawing on a fresh canvas the size of the box, then trims it. The drawing can use face
// coordinates directly, and colours, clips or fill rules it leaves set cannot reach the next
// piece.
Cel Piece(const Draw& d) {
    Canvas c(100, 84);
    d(c);
    return Trim(c.ToImage());
}

// Wraps the cels as a sprite with a single loop. Their order in the vector becomes the cel number,
// which stands for the skin in Torso and Head and for the animation frame in Glasses.
Sprite Cels(std::vector<Cel> cels) {
    Sprite s;
    s.loops.push_back(std::move(cels));
    return s;
}

// Fills the current path with a flat colour at strength a. cairo_fill also clears the path, so a
// shape needed again afterwards, for a clip or an outline, must be built a second time.
void Fill(Canvas& c, uint32_t col, double a) {
    c.Set(C(col), a);
    cairo_fill(c.cr());
}

}  // namespace facepieces

namespace {

using namespace facepieces;

using art::C;
using art::Ink;
using art::Paint;
using art::PaintShaded;

// The index is the cel number in Torso and Head, which use cel 4 for the shadow. The tones run
// from light to dark, and Head picks its blush strength by index, so a new order here needs a
// matching change there.
const uint32_t kSkins[4] = {0xF8DCC4, 0xE8B890, 0xC08860, 0x7A4A30};

// Clears the current path out of what is drawn (a hole that shows what lies below).
void Cut(Canvas& c) {
    // The operator is part of the saved state, so the restore brings normal painting back; without
    // it every later shape would erase too. The path is not part of that state, but the fill uses
    // it up.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- torsos and clothing ------------------------------------------------------------

// The shoulders of half width w with a neck of half width n.
void ShoulderPath(cairo_t* cr, double w, double n, double neckTop) {
    // Goes up the left side from the bottom of the box, across the top of the neck and down the
    // mirrored right side. With w 29 and n 6 the shoulders span x 21 to 79 and the neck x 44 to
    // 56.
    cairo_move_to(cr, 50 - w, 84);
    cairo_curve_to(cr, 50 - w, 74, 50 - w * 0.6, 69.5, 50 - n - 4, 68.5);
    cairo_curve_to(cr, 50 - n - 0.5, 67.5, 50 - n, 63, 50 - n, neckTop);
    cairo_line_to(cr, 50 + n, neckTop);
    cairo_curve_to(cr, 50 + n, 63, 50 + n + 0.5, 67.5, 50 + n + 4, 68.5);
    cairo_curve_to(cr, 50 + w * 0.6, 69.5, 50 + w, 74, 50 + w, 84);
    cairo_close_path(cr);
}

// The torsos: three shoulder widths, each with a slim and a strong neck.
struct TorsoShape {
    // Both are half widths measured from x 50: w of the shoulders at the bottom edge, n of the
    // neck.
    double w, n;
};
// The order carries meaning. Entries 2k and 2k + 1 share one shoulder width, so half the torso
// number is its clothing width. Clothing, TorsoClothing and FaceMakerPieces all depend on this
// pairing.
const TorsoShape kTorsos[] = {{29, 6}, {29, 7.5}, {33, 6.2}, {33, 7.8}, {37, 6.8}, {37, 8.4}};
// Must agree with the length of kTorsos, which Torso indexes without a check.
constexpr int kTorsoCount = 6;
// Styles per shoulder width. It splits a clothing entry into style and width and sets the key
// ranges in the parts file, so a new style shifts the sprite numbers of the wider cuts.
constexpr int kClothingStyles = 10;

// Makes five cels for torso v: 0 to 3 in the tones of kSkins, and 4 a translucent dark shape
// slightly larger than the body and shifted right and down, so that a rim of it shows beyond the
// body.
Sprite Torso(int v) {
    const TorsoShape& t = kTorsos[v];
    std::vector<Cel> cels;
    for (int skin = 0; skin < 5; ++skin)
        cels.push_back(Piece([&](Canvas& c) {
            cairo_t* cr = c.cr();
            if (skin == 4) {  // the shadow behind everything
                // Cairo stores path points already transformed, so the path stays shifted after
                // the restore, and the fill that follows runs with the normal matrix.
                cairo_save(cr);
                cairo_translate(cr, 1.5, 1.2);
                ShoulderPath(cr, t.w + 0.5, t.n, 52);
                cairo_restore(cr);
                Fill(c, 0x201008, 0.35);
                return;
            }
            Colour s = C(kSkins[skin]);
            // The neck begins at y 50, above every chin in kHeads (62 to 66), so head and neck
            // overlap and no gap can open between them.
            ShoulderPath(cr, t.w, t.n, 50);
            PaintShaded(c, s, 44, 72, 40, s.Darker(0.35), 0.9, 0.12, 0.1);
            // The chin's shadow on the neck.
            cairo_rectangle(cr, 50 - t.n, 58, 2 * t.n, 7);
            // The band is exactly as wide as the neck at its narrowest, so the shadow does not
            // spill past the skin on either side.
            c.Set(s.Darker(0.45), 0.25);
            cairo_fill(cr);
            // A short shallow curve at the base of the throat, scaled with the neck so that it
            // suits both slim and strong ones.
            cairo_move_to(cr, 50 - t.n * 0.4, 71);
            cairo_curve_to(cr, 50 - t.n * 0.1, 72.5, 50 + t.n * 0.1, 72.5, 50 + t.n * 0.4, 71);
            Ink(c, s.Darker(0.3), 0.8, 0.6);
        }));
    return Cels(std::move(cels));
}

// ClothColour wraps its index at 12, the number of colours here; a change in length must be made
// there as well.
const uint32_t kCloth[] = {0x2E86C1, 0xC0392B, 0x27AE60, 0x8E44AD, 0xF39C12, 0x2C3E50,
                           0x16A085, 0xD35400, 0x7F8C8D, 0xE84393, 0x6D4C41, 0xD4AC0D};

// Picks a colour by fixed arithmetic, so a garment comes out the same on each run. Style 0 at
// width 0 gives index 3, and with k = 1 index 7. Steps of 5 share no factor with 12, so the ten
// styles of one width get ten different colours, and the second colour, four places on, always
// differs from the main one.
uint32_t ClothColour(int style, int width, int k = 0) { return kCloth[size_t(style * 5 + width * 7 + k * 4 + 3) % 12]; }

// Body of a piece of clothing over shoulders of half width w.
void BodyPath(cairo_t* cr, double w) {
    // The cloth reaches one unit beyond the shoulders on each side, x 20 to 80 for w 29, so it
    // covers the edge of the skin. The neckline stays at x 39 to 61 whatever the width.
    cairo_move_to(cr, 50 - w - 1, 84);
    cairo_curve_to(cr, 50 - w - 1, 73.5, 50 - w * 0.62, 68.6, 50 - 11, 67.2);
    cairo_line_to(cr, 50 + 11, 67.2);
    cairo_curve_to(cr, 50 + w * 0.62, 68.6, 50 + w + 1, 73.5, 50 + w + 1, 84);
    cairo_close_path(cr);
}

// A triangle pointing down, centred on x 50. It serves as a neck opening when followed by Cut, and
// as the shirt front of the suit when filled.
void VPath(cairo_t* cr, double half, double top, double bottom) {
    cairo_move_to(cr, 50 - half, top);
    cairo_line_to(cr, 50, bottom);
    cairo_line_to(cr, 50 + half, top);
    cairo_close_path(cr);
}

// Draws one garment as a single cel. The style runs from 0 to 9 and the width from 0 to 2.
// Necklines are cut out as real holes, so the torso's own skin shows through and one garment
// serves all skin tones.
Sprite Clothing(int style, int width) {
    // Takes the slim-necked torso of the pair; its strong-necked partner has the same shoulders,
    // so the garment fits both.
    double w = kTorsos[width * 2].w;
    uint32_t main = ClothColour(style, width), second = ClothColour(style, width, 1);
    return Cels({Piece([&](Canvas& c) {
        cairo_t* cr = c.cr();
        Colour m = C(main), line = m.Darker(0.45);
        auto body = [&](const Colour& col) {
            BodyPath(cr, w);
            PaintShaded(c, col, 42, 72, 42, col.Darker(0.45), 0.9, 0.15, 0.15);
        };
        // The knot spans y 68.6 to 70.6, then the blade widens to y 82 and ends in a point on the
        // bottom edge of the box. It has to be drawn after any Cut, which would otherwise take the
        // knot away.
        auto tie = [&](const Colour& col) {
            cairo_move_to(cr, 48.2, 68.6);
            cairo_line_to(cr, 51.8, 68.6);
            cairo_line_to(cr, 51, 70.6);
            cairo_line_to(cr, 53, 82);
            cairo_line_to(cr, 50, 84);
            cairo_line_to(cr, 47, 82);
            cairo_line_to(cr, 49, 70.6);
            cairo_close_path(cr);
            Paint(c, col, col.Darker(0.5), 0.6);
        };
        switch (style) {
            case 0: {  // crew-neck t-shirt
                body(m);
                // The hole comes first and the collar band is stroked afterwards on a slightly
                // larger oval, so the band covers the raw edge of the cut. Inked before the cut,
                // its inner part would be erased.
                Oval(cr, 50, 67.4, 9.5, 4.2);
                Cut(c);
                Oval(cr, 50, 67.4, 9.8, 4.5);
                Ink(c, m.Lighter(0.35), 1.6);
                // Sleeve seams.
                cairo_move_to(cr, 50 - w * 0.72, 72);
                // Both seams are gathered in one path and stroked together. Their x positions
                // scale with w, so they sit at the same place on the arm for all three widths.
                cairo_curve_to(cr, 50 - w * 0.78, 76, 50 - w * 0.8, 80, 50 - w * 0.8, 84);
                cairo_move_to(cr, 50 + w * 0.72, 72);
                cairo_curve_to(cr, 50 + w * 0.78, 76, 50 + w * 0.8, 80, 50 + w * 0.8, 84);
                Ink(c, line, 0.7, 0.6);
                break;
            }
            case 1: {  // v-neck sweater with a ribbed edge
                body(m);
                VPath(cr, 10, 66.8, 77);
                Cut(c);
                // The ribbed edge follows the cut for the same reason as a collar band: its line
                // straddles the opening, and a later Cut would remove the inner half.
                cairo_move_to(cr, 50 - 10.5, 67);
                cairo_line_to(cr, 50, 78);
                cairo_line_to(cr, 50 + 10.5, 67);
                Ink(c, m.Darker(0.2), 2.2);
                for (int k = 0; k < 7; ++k) {
                    // Spreads seven ribs evenly between 6 units inside each shoulder: for w 29
                    // they run from x 27 to x 73, about 7.7 apart.
                    double x = 50 - w + 6 + k * (2 * w - 12) / 6;
                    cairo_move_to(cr, x, 80);
                    cairo_line_to(cr, x, 84);
                }
                Ink(c, line, 0.6, 0.5);
                break;
            }
            case 2: {  // collared shirt and tie
                Colour shirt = C(0xF4F6F8).Mix(m, 0.12);
                body(shirt);
                VPath(cr, 8, 66.8, 73);
                Cut(c);
                // s takes the values -1 and 1, so one set of coordinates draws the left collar
                // wing and its mirror image. The other garments and features use the same trick.
                for (int s = -1; s <= 1; s += 2) {
                    cairo_move_to(cr, 50 + s * 8.5, 66.5);
                    cairo_line_to(cr, 50 + s * 1.5, 71.5);
                    cairo_line_to(cr, 50 + s * 9.5, 72.5);
                    cairo_close_path(cr);
                    Paint(c, shirt, shirt.Darker(0.35), 0.7);
                }
                tie(C(second));
                break;
            }
            case 3: {  // suit, shirt and tie
                Colour jacket = m.Darker(0.35);
                body(jacket);
                // The order matters here. The shirt front is filled down to y 82, then a smaller V
                // down to y 72 is cut through shirt and jacket to bare the neck, and the tie goes
                // on last because its knot lies across that opening.
                VPath(cr, 9, 66.8, 82);
                c.Set(C(0xF6F6F2));
                cairo_fill(cr);
                VPath(cr, 5, 66.8, 72);
                Cut(c);
                tie(C(second));
                // Open lines, not closed shapes: each traces a lapel from the neck out to its
                // notch and down towards the middle.
                for (int s = -1; s <= 1; s += 2) {
                    cairo_move_to(cr, 50 + s * 9.5, 67);
                    cairo_line_to(cr, 50 + s * 13, 73);
                    cairo_line_to(cr, 50 + s * 9.5, 74);
                    cairo_line_to(cr, 50 + s * 2, 83);
                    Ink(c, jacket.Lighter(0.25), 1.0);
                }
                Oval(cr, 50 + w * 0.45, 79, 0.9, 0.9);
                Fill(c, 0xE8E0C0);
                break;
            }
            case 4: {  // turtleneck
                body(m);
                // The collar needs no hole, since it covers the neck. Its top half width of 9
                // exceeds the strongest neck in kTorsos, 8.4, so no skin shows at the sides.
                cairo_move_to(cr, 50 - 9, 58);
                cairo_curve_to(cr, 50 - 9.5, 63, 50 - 10, 66, 50 - 11, 68.5);
                cairo_curve_to(cr, 50 - 4, 70, 50 + 4, 70, 50 + 11, 68.5);
                cairo_curve_to(cr, 50 + 10, 66, 50 + 9.5, 63, 50 + 9, 58);
                cairo_close_path(cr);
                PaintShaded(c, m, 47, 62, 12, line, 0.8, 0.2, 0.1);
                // Three folds 2.4 apart, each sagging in the middle, stroked together.
                for (int k = 0; k < 3; ++k) {
                    cairo_move_to(cr, 50 - 9.3, 61 + 2.4 * k);
                    cairo_curve_to(cr, 50 - 3, 62.5 + 2.4 * k, 50 + 3, 62.5 + 2.4 * k, 50 + 9.3, 61 + 2.4 * k);
                }
                Ink(c, line, 0.6, 0.55);
                break;
            }
            case 5: {  // hoodie with its strings
                body(m);
                Oval(cr, 50, 67.8, 9, 4);
                Cut(c);
                cairo_move_to(cr, 50 - 15, 68);
                cairo_curve_to(cr, 50 - 13, 74, 50 + 13, 74, 50 + 15, 68);
                cairo_curve_to(cr, 50 + 12, 65.5, 50 - 12, 65.5, 50 - 15, 68);
                cairo_close_path(cr);
                // The oval joins the hood in one path. Under the even-odd rule the area they share
                // counts twice and stays unpainted, which keeps the neck opening clear.
                Oval(cr, 50, 67.8, 9.2, 4.2);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                Paint(c, m.Darker(0.1), line, 0.8);
                // The fill rule stays set until changed, so it goes back to cairo's default before
                // the shapes that follow.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                for (int s = -1; s <= 1; s += 2) {
                    cairo_move_to(cr, 50 + s * 3, 72);
                    cairo_curve_to(cr, 50 + s * 3.5, 76, 50 + s * 2.5, 78, 50 + s * 3, 81);
                    Ink(c, C(0xF2F2F2), 1.0);
                }
                cairo_rectangle(cr, 50 - 8, 79, 16, 5);
                c.Set(line, 0.35);
                cairo_fill(cr);
                break;
            }
            case 6: {  // striped sweater
                body(m);
                // The stripes are plain bars across the whole box, and the clip to the body shape
                // gives them their ends. The restore must come before the collar, which would
                // otherwise be clipped as well.
                cairo_save(cr);
                BodyPath(cr, w);
                cairo_clip(cr);
                // Bars 1.6 high start every 3.2, at y 71.5, 74.7 and so on, so stripe and ground
                // are equally wide.
                for (int k = 0; k < 5; ++k) cairo_rectangle(cr, 0, 71.5 + k * 3.2, 100, 1.6);
                Fill(c, second == main ? 0xF4F4F4 : second);
                cairo_restore(cr);
                Oval(cr, 50, 67.4, 9.5, 4.2);
                Cut(c);
                Oval(cr, 50, 67.4, 9.8, 4.5);
                Ink(c, m.Darker(0.25), 1.8);
                break;
            }
            case 7: {  // tank top: straps, the shoulders bare
                // Does not use the common body shape, so the torso's shoulders stay uncovered.
                // Each strap is 4 wide at the top: for w 29 the left one spans x 33.05 to 37.05.
                // The curve between the straps forms the low neckline.
                cairo_move_to(cr, 50 - w * 0.55 - 2, 84);
                cairo_line_to(cr, 50 - w * 0.55 - 1, 70);
                cairo_line_to(cr, 50 - w * 0.55 + 3, 70);
                cairo_curve_to(cr, 50 - 8, 79, 50 + 8, 79, 50 + w * 0.55 - 3, 70);
                cairo_line_to(cr, 50 + w * 0.55 + 1, 70);
                cairo_line_to(cr, 50 + w * 0.55 + 2, 84);
                cairo_close_path(cr);
                PaintShaded(c, m, 45, 76, 20, line, 0.8);
                break;
            }
            case 8: {  // scoop-necked blouse and a string of pearls
                body(m);
                // The scoop is cut before the pearls are drawn, because the string hangs inside
                // it, over bare skin.
                cairo_move_to(cr, 50 - 15, 67.5);
                cairo_curve_to(cr, 50 - 12, 79, 50 + 12, 79, 50 + 15, 67.5);
                cairo_close_path(cr);
                Cut(c);
                cairo_move_to(cr, 50 - 15.5, 67.5);
                cairo_curve_to(cr, 50 - 12.5, 79.5, 50 + 12.5, 79.5, 50 + 15.5, 67.5);
                Ink(c, line, 0.8);
                for (int k = 0; k <= 12; ++k) {
                    // Thirteen pearls sit on the lower part of an ellipse, from 18 to 162 degrees.
                    // The middle one, k 6, is at 90 degrees, which puts it at (50, 73), the lowest
                    // point of the string.
                    double t = k / 12.0, a = M_PI * (0.1 + 0.8 * t);
                    Oval(cr, 50 - std::cos(a) * 9.5, 66.8 + std::sin(a) * 6.2, 1.05, 1.05);
                }
                art::Paint(c, C(0xFBF6EE), C(0xB8AE9E), 0.35);
                break;
            }
            // Takes style 9. The shirt beneath gets the second colour, while the denim is the same
            // for all widths.
            default: {  // overalls over a shirt
                body(C(second));
                Oval(cr, 50, 67.4, 9.3, 4.0);
                Cut(c);
                Colour denim = C(0x3A5A8A);
                cairo_move_to(cr, 50 - 11, 84);
                cairo_line_to(cr, 50 - 11, 75.5);
                cairo_line_to(cr, 50 + 11, 75.5);
                cairo_line_to(cr, 50 + 11, 84);
                cairo_close_path(cr);
                Paint(c, denim, denim.Darker(0.4), 0.8);
                for (int s = -1; s <= 1; s += 2) {
                    // The straps start just below the top of the bib and lean outward to 0.55 of
                    // the shoulder width, x 65.95 on the right for w 29. The button is drawn after
                    // its strap so that it lies on top.
                    cairo_move_to(cr, 50 + s * 10, 76);
                    cairo_line_to(cr, 50 + s * (w * 0.55), 68.8);
                    Ink(c, denim, 3.2);
                    Oval(cr, 50 + s * 8.5, 77.3, 1.1, 1.1);
                    Fill(c, 0xE8C040);
                }
                break;
            }
        }
    })});
}

// ---- heads ----------------------------------------------------------------------------

struct HeadShape {
    // rx is the half width at y 40, top and chin are heights in the box, jaw is how far the lower
    // cheek is pulled out, chinW is the half width of the chin and ear scales the ears.
    double rx, top, chin, jaw, chinW, ear;
};
// The position is the head's number, so a new head belongs at the end, together with a higher
// kHeadCount.
const HeadShape kHeads[] = {
    {20, 14, 64, 13, 5, 1.0},   {23, 15, 62, 17, 8, 1.0},   {18.5, 12, 66, 12, 5, 0.9},
    {21, 14, 64.5, 19, 10, 1.0}, {22, 14, 64, 10, 3, 0.95}, {24, 15, 63, 18, 7, 1.1},
    {18, 14, 64, 11, 4, 0.85},  {24, 16, 64, 22, 11, 1.0},  {20.5, 13.5, 64, 14, 6, 1.3},
    {20, 16.5, 64.5, 21, 9, 1.0}, {21.5, 14, 63.5, 15, 7, 0.8}, {19.5, 13, 65, 16, 7, 1.15},
};
constexpr int kHeadCount = 12;

void HeadPath(cairo_t* cr, const HeadShape& h) {
    // mid is the height where the head is widest. low, 45 percent of the way from there to the
    // chin, is where the cheek begins to turn in: with the chin at 64 it is 50.8.
    double mid = 40, low = mid + (h.chin - mid) * 0.45;
    cairo_move_to(cr, 50, h.top);
    cairo_curve_to(cr, 50 + h.rx * 0.62, h.top, 50 + h.rx, mid - (mid - h.top) * 0.58, 50 + h.rx, mid);
    cairo_curve_to(cr, 50 + h.rx, low, 50 + h.jaw, h.chin - 6, 50 + h.chinW, h.chin);
    // The control points lie 1.6 below the chin, so the middle of the curve dips 1.2 below it and
    // the chin is rounded rather than flat.
    cairo_curve_to(cr, 50 + h.chinW * 0.35, h.chin + 1.6, 50 - h.chinW * 0.35, h.chin + 1.6, 50 - h.chinW, h.chin);
    cairo_curve_to(cr, 50 - h.jaw, h.chin - 6, 50 - h.rx, low, 50 - h.rx, mid);
    cairo_curve_to(cr, 50 - h.rx, mid - (mid - h.top) * 0.58, 50 - h.rx * 0.62, h.top, 50, h.top);
    cairo_close_path(cr);
}

// Uses the same five cels as Torso, four skin tones and then the shadow, so one cel number fits
// head and body alike.
Sprite Head(int v) {
    const HeadShape& h = kHeads[v];
    std::vector<Cel> cels;
    for (int skin = 0; skin < 5; ++skin)
        cels.push_back(Piece([&](Canvas& c) {
            cairo_t* cr = c.cr();
            if (skin == 4) {  // outline and shade behind the head
                cairo_save(cr);
                // Enlarges the head by 5 percent across and 4 percent down. Moving back by 49.2
                // and 39.2 rather than 50 and 40 also pushes the shape about 0.8 right and down,
                // so the rim is thicker on that side.
                cairo_translate(cr, 50, 40);
                cairo_scale(cr, 1.05, 1.04);
                cairo_translate(cr, -49.2, -39.2);
                HeadPath(cr, h);
                cairo_restore(cr);
                Fill(c, 0x201008, 0.3);
                return;
            }
            Colour s = C(kSkins[skin]), line = s.Darker(0.4);
            for (int side = -1; side <= 1; side += 2) {
                // The ears are centred half a unit inside the edge of the head and drawn first;
                // the head painted over them hides their inner halves.
                double ex = 50 + side * (h.rx - 0.5);
                Oval(cr, ex, 42, 3.6 * h.ear, 5.6 * h.ear);
                Paint(c, s.Darker(0.04), line, 0.9);
                cairo_move_to(cr, ex + side * 0.4, 38.5);
                cairo_curve_to(cr, ex + side * 2.4 * h.ear, 39.5, ex + side * 2.4 * h.ear, 45, ex + side * 0.2, 46);
                Ink(c, line, 0.8, 0.7);
            }
            HeadPath(cr, h);
            PaintShaded(c, s, 44, 30, 34, line, 1.0, 0.16, 0.1);
            // The blush is weaker on the two darkest tones, which are told apart by their place in
            // kSkins.
            double blush = skin == 3 ? 0.05 : skin == 2 ? 0.1 : 0.16;
            art::Blush(c, 50 - h.rx * 0.58, 50, 4.5, 3, blush);
            art::Blush(c, 50 + h.rx * 0.58, 50, 4.5, 3, blush);
        }));
    return Cels(std::move(cels));
}

// ---- eyes -------------------------------------------------------------------------------

struct EyeShape {
    // rx and ry are the half width and half height of the opening, slant its tilt. almond selects
    // the other outline kind in art::EyeLook, and lashes adds three lashes and a heavier upper
    // lid.
    double rx, ry, slant;
    bool almond, lashes;
};
const EyeShape kEyeShapes[] = {
    {4.4, 4.0, 0, false, false},    {5.2, 4.8, 0, false, true},     {3.6, 3.3, 0, false, false},
    {5.2, 3.2, 0.12, true, false},  {5.2, 2.5, 0.04, true, false},  {4.6, 4.2, 0, false, true},
    {5.0, 3.3, 0.28, true, true},   {4.8, 3.5, -0.16, true, false},
};
// Eye wraps its index at 8, so the number of colours here and that constant must change together.
const uint32_t kIrises[] = {0x3A6A9C, 0x5A3A1A, 0x3A8A4A, 0x8A6A2A, 0x6A7A8A, 0x2A1A10, 0x6A5AA0, 0x9A5A1A};
// Twice the number of shapes: variants 8 to 15 repeat the shapes of 0 to 7 with other irises.
constexpr int kEyeCount = 16;

void EyePath(cairo_t* cr, double x, double y, const EyeShape& e, int side) {
    // Turns a table row into the form art::EyePath takes. All three layers build their outline
    // here, so the white, the clip and the lid line match exactly.
    art::EyeLook look;
    look.rx = e.rx;
    look.ry = e.ry;
    look.slant = e.slant;
    look.kind = e.almond ? 1 : 0;
    art::EyePath(cr, x, y, look, side);
}

// Layer 0 the pupil, its glint, the outline and lashes; 1 the iris; 2 the white.
Sprite Eye(int v, int side, int layer) {
    const EyeShape& e = kEyeShapes[v % 8];
    // Steps of 3 give eight different irises to the eight shapes, and v / 8 moves the second round
    // on by one: variant 0 gets iris 0, while variant 8, the same shape, gets 25 % 8 = 1.
    uint32_t iris = kIrises[size_t((v * 3 + v / 8) % 8)];
    double x = side < 0 ? 41 : 59, y = 38;
    // The iris follows the height of the eye but stops at 2.9: a half height of 2.5 gives 2.0, and
    // 4.0 would give 3.2 and is held at 2.9. Iris, pupil and glint are all sized from this.
    double r = std::min(e.ry * 0.8, 2.9);
    return Cels({Piece([&](Canvas& c) {
        cairo_t* cr = c.cr();
        if (layer == 2) {
            EyePath(cr, x, y, e, side);
            Fill(c, 0xFBFAF6);
            return;
        }
        // Keeps iris, pupil and lid shadow inside the opening. Both remaining layers must restore
        // before they finish, and layer 0 does so before its outline, whose outer half the clip
        // would cut off.
        cairo_save(cr);
        EyePath(cr, x, y, e, side);
        cairo_clip(cr);
        if (layer == 1) {
            Oval(cr, x, y + 0.2, r, r * 1.04);
            c.Set(C(iris));
            // Keeps the path after filling, so that Ink can draw the darker rim round the same
            // oval.
            cairo_fill_preserve(cr);
            Ink(c, C(iris).Darker(0.45), 0.6);
            cairo_restore(cr);
            return;
        }
        Oval(cr, x, y + 0.2, r * 0.48, r * 0.5);
        Fill(c, 0x0E0C0C);
        // The glint is up and to the left in both eyes and is deliberately not mirrored by side,
        // as the light falls from one direction.
        Oval(cr, x - r * 0.38, y - r * 0.35, r * 0.3, r * 0.3);
        Fill(c, 0xFFFFFF, 0.95);
        // The upper lid's shadow on the eye.
        cairo_rectangle(cr, x - 8, y - e.ry * 1.4, 16, e.ry * 0.55);
        // The band starts above the eye and only its lower part reaches inside. For ry 4 it covers
        // y 32.4 to 34.6, and the clip drops what lies above the lid.
        Fill(c, 0x3A2418, 0.16);
        cairo_restore(cr);
        EyePath(cr, x, y, e, side);
        Ink(c, C(0x3A2418), 0.8);
        cairo_save(cr);
        // Strokes the outline a second time, clipped to the half above the centre, which makes the
        // upper lid heavier than the lower one.
        cairo_rectangle(cr, x - 8, y - 8, 16, 8);
        cairo_clip(cr);
        EyePath(cr, x, y, e, side);
        Ink(c, C(0x241410), e.lashes ? 1.5 : 1.15);
        cairo_restore(cr);
        if (e.lashes) {
            for (int k = 0; k < 3; ++k) {
                // The lashes sit at 0.35, 0.63 and 0.91 of the half width. Multiplying by side
                // sends them towards the outer corner of either eye, and the t * t term lowers
                // their roots along the curve of the lid.
                double t = 0.35 + 0.28 * k;
                cairo_move_to(cr, x + side * e.rx * t, y - e.ry * (0.92 - 0.5 * t * t));
                cairo_line_to(cr, x + side * (e.rx * t + 1.4), y - e.ry * (0.92 - 0.5 * t * t) - 1.5);
            }
            Ink(c, C(0x1A0E0A), 0.7);
        }
    })});
}

// ---- brows --------------------------------------------------------------------------------

struct BrowSpec {
    // w is the half length of the brow and width its thickness; arch is the rise in the middle. A
    // bushy brow gets separate hairs in layer 1 instead of a lighter stroke.
    double w, width, arch, tilt;
    uint32_t colour;
    bool bushy;
};
// Brow indexes this by variant, so its length must match kBrowCount.
const BrowSpec kBrows[] = {
    {5.0, 1.4, 2.2, 0, 0x3A2414, false},   {5.5, 2.4, 0.8, 0, 0x1A1210, false},  {5.6, 2.6, 1.6, 0.3, 0x8A8A90, true},
    {5.2, 2.0, 1.0, -2.0, 0x2A1A10, false}, {5.0, 1.6, 3.0, 1.2, 0x5A3A20, false}, {5.2, 1.5, 1.8, 0, 0xB89050, false},
    {5.0, 1.7, 2.4, 0.5, 0x9A4A20, false},  {6.4, 2.8, 0.6, -0.6, 0x1A1210, true}, {4.6, 1.0, 1.2, 0, 0x6A4A30, false},
    {5.8, 3.0, 2.6, -0.4, 0x3A2414, true},  {5.0, 1.9, 1.4, 1.6, 0xD0D0D4, false}, {5.4, 2.2, 2.0, -1.2, 0x4A2A1A, true},
};
constexpr int kBrowCount = 12;

// Layer 0 the brow, 1 a lighter stroke of its hairs, 2 its soft shadow.
Sprite Brow(int v, int side, int layer) {
    const BrowSpec& b = kBrows[v];
    double x = side < 0 ? 41 : 59, y = 30.5;
    return Cels({Piece([&](Canvas& c) {
        cairo_t* cr = c.cr();
        Colour col = C(b.colour);
        if (layer == 0) {
            art::Brow(c, x, y, b.w, b.tilt, b.width, col, side, b.arch);
        } else if (layer == 1) {
            if (b.bushy) {
                for (int k = 0; k < 6; ++k) {
                    // t runs from -1 to 1 in steps of 0.4, one step per hair. The factor 1 - t * t
                    // is 0 at both ends and largest in the middle, so the roots follow the arch,
                    // and each hair leans outward and up.
                    double t = -1 + k * 0.4;
                    cairo_move_to(cr, x + side * t * b.w, y - b.arch * (1 - t * t) * 0.8);
                    cairo_line_to(cr, x + side * (t * b.w + 1.2), y - b.arch * (1 - t * t) * 0.8 - 1.6);
                }
                Ink(c, col, 0.8);
            } else {
                // The highlight is 0.35 of the brow's thickness but never below 0.5, so thin brows
                // keep a visible one: 1.0 would give 0.35 and gets 0.5.
                art::Brow(c, x, y - 0.3, b.w * 0.8, b.tilt * 0.8, std::max(0.5, b.width * 0.35), col.Lighter(0.3),
                          side, b.arch);
            }
        } else {
            // Draws the brow at full strength into a group and then lays the group down at 14
            // percent. Any strokes that overlap within it therefore do not add up to darker
            // patches.
            cairo_push_group(cr);
            art::Brow(c, x, y + 1.4, b.w * 0.9, b.tilt, b.width + 1.2, C(0x3A2010), side, b.arch);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.14);
        }
    })});
}

// ---- noses -------------------------------------------------------------------------------

constexpr int kNoseCount = 12;

// Layer 0 the lines, 1 the nostrils, 2 the shading.
Sprite Nose(int v, int layer) {
    return Cels({Piece([&](Canvas& c) {
        cairo_t* cr = c.cr();
        Colour line = C(0x6A3A2A);
        // The height of the nose's tip: 50.5 for the long and snub noses, 48 for the hooked and
        // strong-bridged ones, 49 for the rest. All three layers measure from it, so the lines,
        // nostrils and shading of a variant move together.
        double tip = 49 + (v == 2 || v == 6 ? 1.5 : 0) - (v == 4 || v == 9 ? 1 : 0);
        // A half width for the nostrils and shading. The lines have their own coordinates, so a
        // change to a nose's outline may need one here too.
        double wide = v == 3 || v == 10 ? 4.8 : v == 7 ? 2.4 : 3.4;
        if (layer == 2) {
            Oval(cr, 50, tip - 1.5, wide + 1.2, 3.2);
            Fill(c, 0x8A4A3A, 0.16);
            Oval(cr, 49.2, tip - 2.8, 1.1, 0.9);
            Fill(c, 0xFFFFFF, 0.3);
            return;
        }
        if (layer == 1) {
            // Leaves the canvas empty on purpose; Trim still returns a cel, so the numbering of
            // the pieces holds.
            if (v == 8) return;
            // Both nostrils go into one path and are filled once, each 0.55 of the half width from
            // the centre: 1.87 for the usual 3.4.
            for (int s = -1; s <= 1; s += 2) Oval(cr, 50 + s * (wide * 0.55), tip - 0.2, 1.0, 0.65);
            Fill(c, 0x3A1A10, 0.55);
            return;
        }
        // Each case only builds a path, and the Ink after the switch strokes it with one common
        // line style.
        switch (v) {
            case 0:  // a small button
                cairo_move_to(cr, 47.5, tip - 1.5);
                cairo_curve_to(cr, 46.5, tip + 0.5, 53.5, tip + 0.5, 52.5, tip - 1.5);
                break;
            case 1:  // pointed
                cairo_move_to(cr, 50, 40);
                cairo_curve_to(cr, 49.6, 44, 47.2, 47, 48.5, tip + 0.2);
                cairo_curve_to(cr, 49.5, tip + 0.8, 51, tip + 0.5, 51.6, tip - 0.6);
                break;
            case 2:  // long and straight
                cairo_move_to(cr, 49.4, 38.5);
                cairo_line_to(cr, 48.6, tip - 1);
                cairo_curve_to(cr, 48.2, tip + 0.8, 51.8, tip + 0.8, 52.4, tip - 0.8);
                break;
            case 3:  // wide
                cairo_move_to(cr, 45.5, tip - 2.5);
                cairo_curve_to(cr, 44.5, tip + 0.5, 47.5, tip + 1, 50, tip + 0.6);
                cairo_curve_to(cr, 52.5, tip + 1, 55.5, tip + 0.5, 54.5, tip - 2.5);
                break;
            case 4:  // hooked
                cairo_move_to(cr, 50.5, 39);
                cairo_curve_to(cr, 52.5, 42, 53, 45, 51.6, tip + 0.4);
                cairo_curve_to(cr, 50.6, tip + 1.4, 49, tip + 0.6, 48.6, tip - 0.5);
                break;
            case 5:  // round bulb
                Oval(cr, 50, tip - 1.2, 3.2, 2.6);
                break;
            case 6:  // snub
                cairo_move_to(cr, 50, 42);
                cairo_curve_to(cr, 49.5, 45, 47.5, tip - 2, 48, tip - 0.5);
                cairo_curve_to(cr, 49, tip - 1.6, 51, tip - 1.6, 52, tip - 0.5);
                break;
            case 7:  // two dots only
                // Returns before the stroke, so layer 0 is empty and this nose consists of its
                // nostrils and shading.
                return;
            case 8:  // a curved line, no nostrils
                cairo_move_to(cr, 51, 41);
                cairo_curve_to(cr, 47, 45, 47, 49, 50, tip);
                cairo_curve_to(cr, 51, tip + 0.3, 52.2, tip - 0.2, 52.4, tip - 1);
                break;
            case 9:  // a strong bridge
                cairo_move_to(cr, 48.2, 38);
                cairo_curve_to(cr, 48.4, 42, 47.4, 45, 47.2, tip - 1);
                cairo_move_to(cr, 51.8, 38);
                cairo_curve_to(cr, 51.6, 42, 52.6, 45, 52.8, tip - 1);
                cairo_move_to(cr, 47, tip - 0.8);
                cairo_curve_to(cr, 48, tip + 1, 52, tip + 1, 53, tip - 0.8);
                break;
            case 10:  // broad and flat
                cairo_move_to(cr, 45.5, tip - 1.6);
                cairo_curve_to(cr, 46, tip + 0.8, 54, tip + 0.8, 54.5, tip - 1.6);
                cairo_move_to(cr, 48.5, 43);
                cairo_curve_to(cr, 47.5, 45, 46.2, 46.5, 45.8, tip - 1.8);
                break;
            default:  // the letter L
                cairo_move_to(cr, 50.2, 41);
                cairo_line_to(cr, 48, tip);
                cairo_line_to(cr, 51.5, tip);
                break;
        }
        Ink(c, line, 1.0, 0.85);
    })});
}

// ---- mouths ----------------------------------------------------------------------------

constexpr int kMouthCount = 14;

// Layer 0 the line and outline, 1 the teeth and inside, 2 the lips.
Sprite Mouth(int v, int layer) {
    return Cels({Piece([&](Canvas& c) {
        cairo_t* cr = c.cr();
        double y = 56;
        Colour line = C(0x6A1E1A);
        // Variants 5 and 11 wear lipstick: a stronger colour, laid on at 0.9. The others get a
        // light tint at 0.45 that lets the skin through.
        uint32_t lip = v == 5 ? 0xC0203A : v == 11 ? 0x9A2A5A : 0xC0605A;
        double lipAlpha = v == 5 || v == 11 ? 0.9 : 0.45;
        // An open mouth's outline, shared by the layers.
        auto open = [&](double w, double top, double bottom) {
            // The lower edge is pulled towards bottom but does not reach it: its middle lies at a
            // quarter of top plus three quarters of bottom. Variant 4, with -1 and 8, opens 5.75
            // below y.
            cairo_move_to(cr, 50 - w, y + top);
            cairo_curve_to(cr, 50 - w * 0.5, y + top - 0.6, 50 + w * 0.5, y + top - 0.6, 50 + w, y + top);
            cairo_curve_to(cr, 50 + w * 0.7, y + bottom, 50 - w * 0.7, y + bottom, 50 - w, y + top);
            cairo_close_path(cr);
        };
        struct Open {
            double w, top, bottom;
            bool tongue;
        };
        // These five variants are drawn from an Open record and return early; the other nine use
        // the closed-mouth code further down.
        bool isOpen = v == 1 || v == 4 || v == 6 || v == 9 || v == 12;
        // The last choice belongs to variant 12. Closed mouths get it as well but never read it.
        Open o = v == 1 ? Open{7.5, -0.5, 6, false} : v == 4 ? Open{6.5, -1, 8, true} : v == 6 ? Open{2.6, -2, 3, false}
                 : v == 9 ? Open{5.5, 0, 4, false} : Open{8, -1, 5, true};
        if (isOpen) {
            if (layer == 1) {
                open(o.w, o.top, o.bottom);
                Fill(c, 0x4A1010);
                cairo_save(cr);
                // The fill used up the outline, so it is built again for the clip, which trims
                // tongue and teeth to the opening.
                open(o.w, o.top, o.bottom);
                cairo_clip(cr);
                if (o.tongue) {
                    Oval(cr, 50, y + o.bottom - 1, o.w * 0.55, 2.4);
                    Fill(c, 0xE0706A);
                }
                // Variant 6 is a small round opening and shows no teeth. Elsewhere they are a
                // straight bar along the top, shaped by the clip and drawn after the tongue so
                // that they lie in front.
                if (v != 6) {
                    cairo_rectangle(cr, 50 - o.w, y + o.top - 1, 2 * o.w, 2.6);
                    Fill(c, 0xFFFFF4);
                }
                cairo_restore(cr);
            } else if (layer == 2) {
                // This shape reaches 1 unit past each corner and is filled whole, the opening
                // included. It therefore has to lie below layer 1, which paints the inside of the
                // mouth over it.
                cairo_move_to(cr, 50 - o.w - 1, y + o.top);
                cairo_curve_to(cr, 50 - o.w * 0.4, y + o.top - 2.4, 50 + o.w * 0.4, y + o.top - 2.4, 50 + o.w + 1,
                               y + o.top);
                cairo_curve_to(cr, 50 + o.w * 0.8, y + o.bottom + 2, 50 - o.w * 0.8, y + o.bottom + 2, 50 - o.w - 1,
                               y + o.top);
                c.Set(C(lip), lipAlpha);
                cairo_fill(cr);
            } else {
                open(o.w, o.top, o.bottom);
                Ink(c, line, 1.1);
            }
            return;
        }
        // Closed mouths: the line, and lips round it.
        double w = v == 7 ? 4.5 : v == 10 ? 9 : v == 13 ? 5 : 6.5;
        // Moves the control points of the mouth line below its corners, and the middle follows by
        // three quarters. Variant 0 with 2.6 sags 1.95, a smile; variant 8 with -1.6 rises 1.2, a
        // frown.
        double lift = v == 0 ? 2.6 : v == 2 ? 0 : v == 3 ? 1.5 : v == 5 ? 2.2 : v == 8 ? -1.6 : v == 10 ? 3.4
                      : v == 11 ? 1.2 : v == 13 ? 0.8 : 1.5;
        // Makes the mouth lopsided: the right corner moves up by the whole amount and the left by
        // a fifth. For variant 3 that puts them at y 53.8 and 55.56; the negative value of variant
        // 13 lowers both.
        double smirk = v == 3 ? 2.2 : v == 13 ? -1.4 : 0;
        if (layer == 1) {
            if (v == 7) {  // pursed: a small dark centre
                Oval(cr, 50, y + 0.5, 1.2, 0.8);
                Fill(c, 0x5A1410, 0.8);
            } else if (v == 10) {  // a wide smile shows a few teeth
                cairo_move_to(cr, 50 - 5, y + 0.6);
                cairo_curve_to(cr, 50 - 2, y + 3.2, 50 + 2, y + 3.2, 50 + 5, y + 0.6);
                cairo_close_path(cr);
                Fill(c, 0xFFFFF4);
            } else {
                // The remaining closed mouths have neither teeth nor inside to show, so this layer
                // holds just a speck at 2 percent.
                Oval(cr, 50, y, 0.6, 0.4);
                Fill(c, 0x000000, 0.02);
            }
            return;
        }
        if (layer == 2) {
            double full = v == 5 || v == 11 || v == 7 ? 2.4 : 1.5;
            // The lips start half a unit outside the line's corners and use the same smirk and
            // lift, so they follow the line of layer 0 when either value changes.
            cairo_move_to(cr, 50 - w - 0.5, y - smirk * 0.2);
            cairo_curve_to(cr, 50 - w * 0.5, y - full - 0.4, 50 - 1, y - full, 50, y - full * 0.6);
            cairo_curve_to(cr, 50 + 1, y - full, 50 + w * 0.5, y - full - 0.4, 50 + w + 0.5, y - smirk);
            cairo_curve_to(cr, 50 + w * 0.5, y + lift + full + 0.6, 50 - w * 0.5, y + lift + full + 0.6, 50 - w - 0.5,
                           y - smirk * 0.2);
            c.Set(C(lip), lipAlpha);
            cairo_fill(cr);
            return;
        }
        cairo_move_to(cr, 50 - w, y - smirk * 0.2);
        cairo_curve_to(cr, 50 - w * 0.4, y + lift, 50 + w * 0.4, y + lift - smirk * 0.5, 50 + w, y - smirk);
        Ink(c, line, 1.3);
        if (v == 0 || v == 10 || v == 3) {  // dimples at the corners
            cairo_move_to(cr, 50 + w + 0.3, y - smirk - 1.2);
            cairo_line_to(cr, 50 + w + 0.9, y - smirk + 0.6);
            // Variant 3 has a dimple only at its raised right corner; the even smiles, 0 and 10,
            // get one on each side.
            if (v != 3) {
                cairo_move_to(cr, 50 - w - 0.3, y - 1.2);
                cairo_line_to(cr, 50 - w - 0.9, y + 0.6);
            }
            Ink(c, line, 0.8, 0.7);
        }
    })});
}

// ---- glasses ---------------------------------------------------------------------------

constexpr int kGlassesCount = 10;

Sprite Glasses(int v) {
    // Here the cels are animation frames: four for the glint crossing the dark glasses of variant
    // 4, three for the colours of the party stars, and one for glasses that stand still.
    int frames = v == 4 ? 4 : v == 9 ? 3 : 1;
    std::vector<Cel> cels;
    for (int f = 0; f < frames; ++f)
        cels.push_back(Piece([&](Canvas& c) {
            cairo_t* cr = c.cr();
            Colour frame = C(v == 2 ? 0xB02040 : v == 3 ? 0xC8A040 : v == 6 ? 0x6A3A1A : v == 9 ? 0xE84393 : 0x1A1A1E);
            double width = v == 0 || v == 3 || v == 5 || v == 7 ? 0.9 : 1.6;
            // Only builds the outline of one lens and paints nothing, so the loop below can tint
            // it first and stroke the rim from the same path. side mirrors the shapes that are not
            // symmetrical.
            auto lens = [&](double x, int side) {
                switch (v) {
                    case 0: case 6: Oval(cr, x, 38, v == 6 ? 7.2 : 6, v == 6 ? 6.8 : 5.8); break;
                    case 2:  // cat-eye
                        cairo_move_to(cr, x - side * 6.5, 35.5);
                        cairo_curve_to(cr, x - side * 2, 34.5, x + side * 4, 33, x + side * 8, 32.5);
                        cairo_curve_to(cr, x + side * 7, 40, x + side * 3, 43, x - side * 1, 42.5);
                        cairo_curve_to(cr, x - side * 5, 42, x - side * 7, 39, x - side * 6.5, 35.5);
                        cairo_close_path(cr);
                        break;
                    case 3:  // aviator
                        cairo_move_to(cr, x - 6.5, 34.5);
                        cairo_line_to(cr, x + 6.5, 34.5);
                        cairo_curve_to(cr, x + 7, 41, x + side * 2, 44, x, 44);
                        cairo_curve_to(cr, x - side * 2, 44, x - 7, 41, x - 6.5, 34.5);
                        cairo_close_path(cr);
                        break;
                    case 8:  // monocle: the right eye only
                        if (side > 0) Oval(cr, x, 38, 6, 6);
                        break;
                    case 9: {  // party stars
                        for (int k = 0; k < 10; ++k) {
                            // Ten points 36 degrees apart, alternating between radius 8 and 3.6,
                            // make a five-pointed star. The first is at -90 degrees, which is
                            // straight up because y grows downwards.
                            double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 3.6 : 8;
                            if (k == 0) cairo_move_to(cr, x + std::cos(a) * r, 38 + std::sin(a) * r);
                            else cairo_line_to(cr, x + std::cos(a) * r, 38 + std::sin(a) * r);
                        }
                        cairo_close_path(cr);
                        break;
                    }
                    default: c.RoundRect(x - 7, v == 7 ? 35 : 33, 14, v == 7 ? 7 : 10, v == 1 ? 1.5 : 2.5); break;
                }
            };
            for (int side = -1; side <= 1; side += 2) {
                // Gives 41 and 59, the centres of the eyes.
                double x = 50 + side * 9;
                if (v == 8 && side < 0) continue;
                lens(x, side);
                if (v == 4 || v == 3) {  // dark or tinted lenses
                    c.Set(C(v == 4 ? 0x14161A : 0x6A5A3A), v == 4 ? 0.92 : 0.45);
                    // Keeps the lens outline after tinting, since the rim is stroked from it
                    // afterwards.
                    cairo_fill_preserve(cr);
                } else {
                    c.Set(C(0xDDEEFF), 0.18);
                    cairo_fill_preserve(cr);
                }
                if (v == 5) {  // half rims: the top only
                    // Drops the outline kept by the tinting, so the stroke that follows draws just
                    // the bar along the top.
                    cairo_new_path(cr);
                    cairo_move_to(cr, x - 7, 34);
                    cairo_line_to(cr, x + 7, 34);
                }
                if (v == 9) {
                    const uint32_t party[3] = {0xE84393, 0xF1C40F, 0x2E86C1};
                    // The two stars are one colour apart and both move on with each frame: frame 0
                    // uses entries 0 and 1, frame 2 entries 2 and 0. Three frames bring the cycle
                    // round.
                    c.Set(C(party[(f + (side > 0)) % 3]));
                    cairo_set_line_width(cr, 1.6);
                    cairo_stroke(cr);
                } else {
                    Ink(c, frame, width);
                }
                // The temples reaching back to the ears.
                if (v != 8) {
                    cairo_move_to(cr, x + side * 7, 36);
                    cairo_line_to(cr, x + side * 12.5, 35.5);
                    Ink(c, frame, 1.1);
                }
            }
            // A monocle has no second lens to join, so it gets a hanging cord where the other
            // glasses get a bridge.
            if (v == 8) {
                cairo_move_to(cr, 59, 44);
                cairo_curve_to(cr, 62, 54, 66, 60, 70, 66);
                Ink(c, C(0xC8A040), 0.6);
            } else {
                cairo_move_to(cr, 46, 37);
                cairo_curve_to(cr, 48, 35.5, 52, 35.5, 54, 37);
                Ink(c, frame, v == 3 ? 1.2 : 1.3);
            }
            if (v == 4) {  // a glint that travels across
                // The glint stands at x 34, 44, 54 and 64 in the four frames, so it passes over
                // the left lens first and then the right.
                double gx = 34 + f * 10;
                cairo_move_to(cr, gx, 42);
                cairo_line_to(cr, gx + 4, 34.5);
                Ink(c, C(0xFFFFFF), 1.2, 0.9);
            } else if (v != 9) {
                // Fixed glints for the glasses without a moving one. The party stars have none.
                for (int side = -1; side <= 1; side += 2) {
                    if (v == 8 && side < 0) continue;
                    cairo_move_to(cr, 50 + side * 9 - 3, 36.5);
                    cairo_line_to(cr, 50 + side * 9 - 1.5, 34.8);
                    Ink(c, C(0xFFFFFF), 0.8, 0.6);
                }
            }
        }));
    return Cels(std::move(cels));
}

// ---- the parts file ----------------------------------------------------------------------

struct PartSpec {
    // One section of the parts file. base is the number of its first sprite and count the number
    // of entries; an entry takes as many consecutive numbers as it has pieces.
    const char* section;
    int base, count, pieces;  // pieces: sprites per entry (p, p + 1, p + 2)
    // Both arguments count from 0. Sections with a single piece ignore the second one.
    std::function<Sprite(int entry, int piece)> draw;
};

// The one table behind the sprites, the parts file and the number lists, built on first use. The
// order matters: FaceMakerPieces files sections by position and expects CLOTHING second, and
// FacePartNumbers expects TORSO first. Number ranges must not meet: LEYE has 100 numbers before
// REYE begins and uses 48 of them.
const std::vector<PartSpec>& Parts() {
    static const std::vector<PartSpec> parts = {
        {"TORSO", 1001001, kTorsoCount, 1, [](int v, int) { return Torso(v); }},
        {"CLOTHING", 1001101, 3 * kClothingStyles, 1,
         [](int v, int) { return Clothing(v % kClothingStyles, v / kClothingStyles); }},
        {"HEAD", 1002001, kHeadCount, 1, [](int v, int) { return Head(v); }},
        {"LEYE", 1003001, kEyeCount, 3, [](int v, int k) { return Eye(v, -1, k); }},
        {"REYE", 1003101, kEyeCount, 3, [](int v, int k) { return Eye(v, 1, k); }},
        {"HAIR", 1004001, kHairCount, 1, [](int v, int) { return Hair(v); }},
        {"NOSE", 1005001, kNoseCount, 3, [](int v, int k) { return Nose(v, k); }},
        {"MOUTH", 1006001, kMouthCount, 3, [](int v, int k) { return Mouth(v, k); }},
        {"LBROW", 1007001, kBrowCount, 3, [](int v, int k) { return Brow(v, -1, k); }},
        {"RBROW", 1007101, kBrowCount, 3, [](int v, int k) { return Brow(v, 1, k); }},
        {"FACIALHAIR", 1008001, kFacialHairCount, 1, [](int v, int) { return FacialHair(v); }},
        {"GLASSES", 1009001, kGlassesCount, 1, [](int v, int) { return Glasses(v); }},
    };
    return parts;
}

// A torso's clothing is the ten styles cut for its shoulders: keys 1-10,
// 11-20 or 21-30 of section CLOTHING.
std::string TorsoClothing(int torso) {
    // Torsos 2 and 3 both have width 1 and so get "11-20". The keys count from 1, hence the + 1 at
    // the lower end.
    int width = torso / 2;
    return std::to_string(width * kClothingStyles + 1) + "-" + std::to_string((width + 1) * kClothingStyles);
}

void FaceParts(const Entry& e, Output& o) {
    // Draws every sprite and writes the text of the parts file in the same pass over Parts, so the
    // numbers in the file agree with the sprites that exist.
    std::ostringstream ini;
    bool first = true;
    for (const PartSpec& p : Parts()) {
        // Numbers the pieces of an entry one after another: piece 1 of LEYE entry 2 is 1003001 + 2
        // * 3 + 1 = 1003008.
        for (int v = 0; v < p.count; ++v)
            for (int k = 0; k < p.pieces; ++k) o.AddSprite(p.base + v * p.pieces + k, p.draw(v, k));
        // Puts an empty line before each section except the first.
        ini << (first ? "" : "\r\n") << "[" << p.section << "]\r\n";
        first = false;
        for (int v = 0; v < p.count; ++v) {
            // Keys count from 1 and name only the first piece of an entry, as in 3=1003007 for the
            // third left eye. A reader has to add 1 and 2 for the other layers.
            ini << (v + 1) << "=" << (p.base + v * p.pieces);
            // section is a plain character pointer, so it is made into a string to compare the
            // text rather than the addresses.
            if (std::string(p.section) == "TORSO") ini << " " << TorsoClothing(v);
            ini << "\r\n";
        }
    }
    o.AddFile(e.Str("ini", "../facemaker/facemaker.ini"), ini.str());
    // The entry's own number is the first torso.
}

}  // namespace

// The mask keeps the index within the four tones, so larger numbers wrap round: 4 gives tone 0
// again and 5 gives tone 1.
uint32_t FaceSkin(int skin) { return kSkins[skin & 3]; }

// Gives the same choices as the parts file without drawing anything: the first sprite number of
// each entry by section, and the clothing that fits each torso. lists.pieces needs a slot for each
// section in Parts.
FaceMakerLists FaceMakerPieces() {
    FaceMakerLists lists;
    const auto& parts = Parts();
    for (size_t i = 0; i < parts.size(); ++i)
        for (int v = 0; v < parts[i].count; ++v) lists.pieces[i].push_back(parts[i].base + v * parts[i].pieces);
    for (int t = 0; t < kTorsoCount; ++t) {
        std::vector<int> clothing;
        // Slot 1 is CLOTHING. Torso 3 takes positions 10 to 19, sprites 1001111 to 1001120, the
        // same set as keys 11-20 from TorsoClothing; the two must change together.
        for (int s = 0; s < kClothingStyles; ++s) clothing.push_back(lists.pieces[1][size_t((t / 2) * kClothingStyles + s)]);
        lists.clothing.push_back(clothing);
    }
    return lists;
}

// Lists the numbers the recipe produces beyond its own. The first torso is left out because it is
// the number of the entry itself.
std::vector<std::pair<int, int>> FacePartNumbers() {
    std::vector<std::pair<int, int>> v;
    for (const PartSpec& p : Parts())
        for (int i = 0; i < p.count * p.pieces; ++i)
            if (p.base + i != Parts()[0].base) v.emplace_back(kTex, p.base + i);
    return v;
}

// Makes FaceParts available as the recipe named "faceparts"; a single entry using it yields all
// the sprites and the parts file.
void RegisterFaceParts(Registry& r) { r.Add(kTex, "faceparts", FaceParts); }

}  // namespace resgen
