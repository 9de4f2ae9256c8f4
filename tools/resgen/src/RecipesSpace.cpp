// The space station room: its three scenes, the planet buttons and each
// game's planet in the viewer, titles, astronaut, door and the station's
// ambient lights.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/resgen/src/CharacterParts.h"
#include "tools/resgen/src/Recipes.h"
#include "tools/resgen/src/Scenery.h"
#include "tools/resgen/src/Shapes.h"

namespace resgen {

namespace {

// Indexed by game number, and kTitleCel, kLooks and kNames have to keep the same order. Titles
// takes the text from here, so a game that moves has to move in each table.
const char* const kNames[14] = {"Solitaire", "Cribbage", "Hearts",   "Spades", "Old Maid",     "Gin Rummy", "Euchre",
                                "Crazy Eights", "War",   "Poker",    "Bridge", "Pinochle", "Memory Match", "Go Fish"};
// The title cel of each game.
const int kTitleCel[14] = {2, 4, 6, 0, 1, 9, 5, 11, 7, 10, 3, 13, 8, 12};
// Where the planet buttons stand (their top-left corners): six on the inner
// arc (30 pixels), eight on the outer (28 pixels).
const Pt kButtonAt[14] = {{140, 357}, {174, 345}, {208, 337}, {405, 337}, {439, 345}, {473, 357}, {109, 394},
                          {136, 378}, {167, 366}, {202, 356}, {411, 356}, {446, 366}, {477, 378}, {504, 394}};

const Colour kLine = Colour::Hex(0x0A1020);

// Scatters n stars over a rectangle, or over the whole canvas when w or h is left negative. Each
// call starts its own generator from the seed, so changing one field of stars leaves the others as
// they were.
void StarField(Canvas& c, uint64_t seed, int n, double x0 = 0, double y0 = 0, double w = -1, double h = -1) {
    cairo_t* cr = c.cr();
    if (w < 0) w = c.w();
    if (h < 0) h = c.h();
    Rng rng(seed);
    for (int i = 0; i < n; ++i) {
        // x, y and the radius are drawn in that order, and the order decides what the sky looks
        // like. Cubing the random number makes small stars far more common: 0.5 gives 0.125 * 1.5
        // + 0.3, about 0.49, while the range runs from 0.3 to 1.8.
        double x = x0 + rng.Range(0, w), y = y0 + rng.Range(0, h), r = std::pow(rng.Unit(), 3) * 1.5 + 0.3;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        // The alpha first: the order the arguments were once evaluated in.
        double alpha = rng.Range(0.3, 1);
        // The second draw happens only if the first one fails, so a star uses one or two numbers
        // here. That makes about 15% warm stars, 17% bluish ones (a fifth of the remaining 85%)
        // and 68% white ones.
        c.Set(rng.Unit() < 0.15 ? Colour::Hex(0xFFE8C0) : rng.Unit() < 0.2 ? Colour::Hex(0xC8DCFF) : Colour{1, 1, 1},
              alpha);
        cairo_fill(cr);
    }
}

// ---- planets ------------------------------------------------------------------------

enum Surface { kBands, kRocky, kOcean, kSwirl, kTiles, kPegRows };
// Moon draws one body for kOneMoon and two, half an orbit apart, for kChips and kFigureEight.
enum Moons { kNoMoons, kOneMoon, kChips, kFigureEight };

// Filled by position in kLooks and in the looks written out further down, so a field added or
// moved here has to be added or moved in each of those. iconColour counts only when icon is 0 or
// more, and ringColour only when ring is set.
struct PlanetLook {
    Surface surface;
    uint32_t a, b, c;  // surface colours
    int icon;          // a suit (Shapes.h) or 4 a fish drawn on the surface as land, -1 none
    uint32_t iconColour;
    bool ring;
    uint32_t ringColour;
    Moons moons;
    uint32_t air;      // the glow at the rim
    double tilt;
};

// Each game's own planet, by game number; 14 is the one shown before any.
const PlanetLook kLooks[15] = {
    {kRocky, 0xC8D8E8, 0x8898B0, 0xF4F8FC, -1, 0, false, 0, kOneMoon, 0xBFD8FF, 0.2},               // Solitaire
    {kPegRows, 0xD9A066, 0x9A6232, 0x3A2010, -1, 0, false, 0, kNoMoons, 0xFFD8A0, 0.1},             // Cribbage
    {kOcean, 0xE8506A, 0xA81E3A, 0xFFD0DA, kHearts, 0xFFF0F4, false, 0, kNoMoons, 0xFF9AB0, 0.25},  // Hearts
    {kOcean, 0x2A3A7A, 0x182250, 0xC8D0F0, kSpades, 0xE0E8FF, true, 0xC8D0E8, kNoMoons, 0x8AA0FF, -0.3},  // Spades
    {kSwirl, 0xC8A8E0, 0x8E5AB0, 0xF8F0FF, -1, 0, false, 0, kNoMoons, 0xE0C8FF, 0.15},              // Old Maid
    {kBands, 0x2EA86A, 0x0E6A3A, 0xA8E8C0, -1, 0, false, 0, kOneMoon, 0x9AFFC8, 0.35},              // Gin Rummy
    {kBands, 0xF0A040, 0xB8621A, 0xFFE0A0, -1, 0, true, 0xF4D8A0, kNoMoons, 0xFFD080, -0.25},       // Euchre
    {kSwirl, 0xE84A8A, 0x3AA8E8, 0xF8E040, -1, 0, false, 0, kFigureEight, 0xFFFFFF, 0.1},           // Crazy Eights
    {kRocky, 0xC8502A, 0x7A2A14, 0xE8A070, -1, 0, false, 0, kNoMoons, 0xFF9A6A, 0.3},               // War
    {kOcean, 0x1E8A4A, 0x0E5A2E, 0x6AC88A, kClubs, 0x101810, false, 0, kChips, 0xA0FFB0, -0.2},     // Poker
    {kOcean, 0x2A7AD8, 0x1A4A9A, 0x9AD0F8, -1, 0, true, 0xF2C860, kNoMoons, 0x9AD8FF, 0.3},         // Bridge
    {kOcean, 0xE8C040, 0xB8861A, 0xFFF0B0, kDiamonds, 0xC0302A, false, 0, kOneMoon, 0xFFE890, 0.2}, // Pinochle
    {kTiles, 0x2AA8A8, 0x1A6A8A, 0xF4F0E0, -1, 0, false, 0, kNoMoons, 0xA0F0F0, 0.2},               // Memory Match
    {kOcean, 0x2A8AD8, 0x1A5AA8, 0xF0A030, 4, 0xF07A1A, false, 0, kNoMoons, 0x9AE0FF, -0.15},       // Go Fish
    {kRocky, 0x8A8A9A, 0x5A5A6A, 0xB8B8C8, -1, 0, false, 0, kNoMoons, 0xC8C8D8, 0.2},               // none yet
};

// The land drawn on a planet: a shape in a 64 x 64 mask, 1 inside.
Image IconMask(int icon) {
    // SurfaceAt reads only the alpha of this mask and compares it with 128, so the white fill is
    // just a way to make the shape opaque.
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    if (icon == 4) {
        // A fish.
        cairo_move_to(cr, 8, 32);
        // The upper side of the body runs from the nose at x 8 to the root of the tail at x 48.
        // The straight lines flare out into the tail fin, and the second curve brings the lower
        // side back to the nose.
        cairo_curve_to(cr, 18, 14, 40, 12, 48, 30);
        cairo_line_to(cr, 60, 18);
        cairo_line_to(cr, 58, 46);
        cairo_line_to(cr, 48, 34);
        cairo_curve_to(cr, 40, 52, 18, 50, 8, 32);
        cairo_close_path(cr);
    } else {
        SuitPath(cr, icon, 32, 32, 58);
    }
    c.Set({1, 1, 1});
    cairo_fill(cr);
    return c.ToImage();
}

// Brings an angle into the range -pi to pi by whole turns, so that a difference of longitudes is
// the short way round. For example 18.4 becomes 12.12, 5.83 and then -0.45.
double Wrap(double a) {
    while (a > M_PI) a -= 2 * M_PI;
    while (a < -M_PI) a += 2 * M_PI;
    return a;
}

// The colour of the surface at a longitude and latitude.
Colour SurfaceAt(const PlanetLook& L, const Noise& n, const Image& icon, double lon, double lat) {
    Colour a = Colour::Hex(L.a), b = Colour::Hex(L.b), c = Colour::Hex(L.c);
    // The noise is sampled along a circle in longitude, through its cosine and sine, so it joins
    // up after a full turn. Feeding it the longitude itself would leave a visible seam and a jump
    // when the turning planet starts over.
    double nx = std::cos(lon) * 1.6 + 4, ny = lat * 2.4 + std::sin(lon) * 1.6;
    double v = n.Fbm(nx, ny, 4);
    Colour k;
    switch (L.surface) {
        case kBands: {
            // The noise bends the bands so they are not ruler-straight. Thin streaks of the third
            // colour appear only where the faster sine rises above 0.7, and at most 0.45 of that
            // colour is mixed in.
            double t = 0.5 + 0.5 * std::sin(lat * 9 + v * 5);
            k = a.Mix(b, t).Mix(c, std::max(0.0, std::sin(lat * 23 + v * 3) - 0.7) * 1.5);
            break;
        }
        case kRocky: {
            k = a.Mix(b, std::clamp((v - 0.35) * 2.2, 0.0, 1.0));
            // Craters: rings of darker ground.
            for (int i = 0; i < 9; ++i) {
                // The crater places come from the index alone, so they stay put from cel to cel.
                // The radii cycle through 0.12, 0.18 and 0.24 radians.
                double clon = i * 2.3, clat = std::sin(i * 1.7) * 1.0, r = 0.12 + (i % 3) * 0.06;
                // Circles of longitude close up towards the poles, so the difference is scaled by
                // the cosine of the latitude to keep craters round. Wrap is needed because clon
                // grows to 18.4 and the longitude includes the turn.
                double d = std::hypot(Wrap(lon - clon) * std::cos(lat), lat - clat);
                // The floor, out to three quarters of the radius, is darkened most, the slope
                // beyond it only a little, and a light rim lies just outside, up to 1.15 times the
                // radius.
                if (d < r) k = k.Darker(d > r * 0.75 ? 0.05 : 0.25);
                else if (d < r * 1.15) k = k.Lighter(0.15);
            }
            // Polar caps in the third colour: they begin at latitude 1.2 and are complete at about
            // 1.53, just short of the pole at 1.57.
            k = k.Mix(c, std::clamp((std::abs(lat) - 1.2) * 3, 0.0, 1.0));
            break;
        }
        case kOcean: {
            // Noise above 0.56 is land and the rest is sea, with a hard coast between them.
            // Raising the number shrinks the continents. The polar caps below are laid over both.
            double land = v > 0.56 ? 1 : 0;
            k = land ? b.Lighter(0.1).Mix(c, (v - 0.56) * 2) : a.Mix(b, 0.3 + 0.4 * v);
            k = k.Mix(c, std::clamp((std::abs(lat) - 1.15) * 3, 0.0, 1.0));
            break;
        }
        case kSwirl: {
            // The three colours follow each other in a cycle of length 3, blending one into the
            // next: 0 to 1 goes from a to b, 1 to 2 from b to c, 2 to 3 back to a. The 10 keeps
            // the sum positive, since fmod of a negative number would be negative and pick the
            // wrong pair.
            double t = std::fmod(lat * 1.2 + lon * 0.5 + v * 2.5 + 10, 3.0);
            k = t < 1 ? a.Mix(b, t) : t < 2 ? b.Mix(c, t - 1) : c.Mix(a, t - 2);
            break;
        }
        case kTiles: {
            // Tiles are 30 degrees wide and 22.5 degrees high, which gives 12 round the planet and
            // 8 from pole to pole. Adding 10 pi and pi keeps both values positive, so fmod gives a
            // true fraction within the tile. Five whole turns do not shift the columns.
            int i = int(std::floor((lon + 10 * M_PI) / (M_PI / 6))), j = int(std::floor((lat + M_PI) / (M_PI / 8)));
            double fu = std::fmod((lon + 10 * M_PI) / (M_PI / 6), 1.0), fv = std::fmod((lat + M_PI) / (M_PI / 8), 1.0);
            bool edge = fu < 0.08 || fv < 0.1;
            k = edge ? c : (i + j) % 2 ? a : b;
            // Some whole tiles are shown in the pale colour, picked by a fixed rule from their
            // column and row, so they travel with the surface as it turns.
            if (!edge && (i * 7 + j * 3) % 5 == 0) k = c.Darker(0.05);
            break;
        }
        case kPegRows: {
            k = a.Mix(b, 0.5 + 0.5 * std::sin(lat * 6 + v * 3));
            // Rows mirror each other across the equator because the latitude's absolute value is
            // used. A hole is dark where both fractions lie within 0.16 of a cell's middle; the
            // first row is centred at 0.5 / 5.5, about 0.09 radians. Above latitude 1.1 there are
            // no holes, as the columns would crowd together there.
            double row = std::fmod(std::abs(lat) * 5.5, 1.0), col = std::fmod((lon + 10 * M_PI) * 6, 1.0);
            if (std::abs(lat) < 1.1 && std::abs(row - 0.5) < 0.16 && std::abs(col - 0.5) < 0.16) k = c;
            break;
        }
    }
    if (L.icon >= 0) {
        // Two lands of the icon's shape, half a turn apart.
        for (int i = 0; i < 2; ++i) {
            // The 64-pixel mask spans 1.1 radians either side of its centre, so its middle lands
            // on pixel 32. The first land is centred at longitude 0 and latitude 0.3, the second
            // at pi and -0.35. The minus sign turns latitude, which grows upwards, into rows,
            // which grow downwards.
            double du = Wrap(lon - i * M_PI) / 1.1, dv = -(lat - (i ? -0.35 : 0.3)) / 1.1;
            int x = int(32 + du * 32), y = int(32 + dv * 32);
            // The bounds test does real work: most of the sphere maps outside the mask, and
            // reading there would go past the image.
            if (x >= 0 && y >= 0 && x < 64 && y < 64 && icon.at(x, y).a > 128)
                k = Colour::Hex(L.iconColour).Mix(k, 0.1 * v);
        }
    }
    return k;
}

// Draws half of the ring, so that DrawPlanet can put the far half behind the sphere and the near
// half before it. Rows grow downwards in cairo, so angles 0 to pi are the lower half, which is the
// near one.
void RingHalf(Canvas& c, const PlanetLook& L, double cx, double cy, double r, bool front) {
    cairo_t* cr = c.cr();
    Colour rc = Colour::Hex(L.ringColour);
    for (int band = 0; band < 4; ++band) {
        double rr = r * (1.35 + band * 0.1);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, L.tilt);
        cairo_scale(cr, 1, 0.28);
        cairo_arc(cr, 0, 0, rr, front ? 0 : M_PI, front ? M_PI : 2 * M_PI);
        // The squeeze is undone before the stroke. The path keeps its flattened shape, but the pen
        // stays round; stroking inside the scale would thin the line at the front and back of the
        // ring.
        cairo_restore(cr);
        c.Set(rc.Darker(band % 2 ? 0.25 : 0), 0.85);
        cairo_set_line_width(cr, r * 0.08);
        cairo_stroke(cr);
    }
}

// One moon (or chip) at an angle of its orbit; in front when the angle is in (0, pi).
void Moon(Canvas& c, const PlanetLook& L, double cx, double cy, double r, double phase, int k, bool front) {
    // Called twice for each moon, once with front false and once with it true. The early returns
    // below let exactly one of the two calls draw it, so the sphere painted in between hides or
    // shows it as the orbit demands.
    cairo_t* cr = c.cr();
    double x, y, s;
    if (L.moons == kFigureEight) {
        // Two bodies follow a lying figure eight, half a cycle apart. At phase 0 both are at the
        // middle of the planet, but the cosine is 1 for one and -1 for the other, so one passes in
        // front while the other passes behind.
        double t = phase + k * M_PI;
        x = cx + r * 1.35 * std::sin(t);
        y = cy + r * 0.55 * std::sin(2 * t);
        if ((std::cos(t) > 0) != front) return;
        s = r * 0.13;
    } else {
        // A flat ellipse, 1.4 radii wide and 0.35 high on each side. A positive sine puts the moon
        // below the centre, which is the near side, the same convention as the ring's.
        double t = phase + k * M_PI;
        x = cx + r * 1.4 * std::cos(t);
        y = cy + r * 0.35 * std::sin(t);
        if ((std::sin(t) > 0) != front) return;
        s = L.moons == kChips ? r * 0.16 : r * 0.14;
    }
    if (L.moons == kChips) {
        // A poker chip: rim with white spots, and an inner ring.
        uint32_t col = k ? 0x1F5FBF : 0xC0392B;
        cairo_arc(cr, x, y, s, 0, 2 * M_PI);
        c.Set(Colour::Hex(col));
        cairo_fill(cr);
        for (int d = 0; d < 6; ++d) {
            // Adding the phase makes the chip's spots turn as it travels round its orbit.
            double a = d * M_PI / 3 + phase;
            cairo_arc(cr, x + s * 0.8 * std::cos(a), y + s * 0.8 * std::sin(a), s * 0.17, 0, 2 * M_PI);
            c.Set({1, 1, 1});
            cairo_fill(cr);
        }
        cairo_arc(cr, x, y, s * 0.5, 0, 2 * M_PI);
        c.Set({1, 1, 1}, 0.85);
        cairo_set_line_width(cr, s * 0.12);
        cairo_stroke(cr);
        return;
    }
    cairo_arc(cr, x, y, s, 0, 2 * M_PI);
    // The bright end of the gradient is shifted up and to the left, to match the side the sphere
    // is lit from in DrawPlanet.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - s * 0.4, y - s * 0.4, s * 0.1, x, y, s);
    Colour mc = L.moons == kFigureEight ? Colour::Hex(k ? 0xF8E040 : 0xE84A8A) : Colour::Hex(0xD8D8E0);
    cairo_pattern_add_color_stop_rgb(g, 0, mc.Lighter(0.4).r, mc.Lighter(0.4).g, mc.Lighter(0.4).b);
    cairo_pattern_add_color_stop_rgb(g, 1, mc.Darker(0.45).r, mc.Darker(0.45).g, mc.Darker(0.45).b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A planet of radius r centred on (cx, cy) in a canvas, turned by `turn`.
void DrawPlanet(Canvas& c, const PlanetLook& L, double cx, double cy, double r, double turn, unsigned seed,
                bool details = true) {
    // The seed has to be the same for each cel of one planet, or its ground would change while it
    // turns.
    Noise n(seed);
    // Stands in where there is no icon. SurfaceAt does not look at the image when the icon is
    // negative.
    static const Image kNoIcon;
    Image icon = L.icon >= 0 ? IconMask(L.icon) : kNoIcon;
    // Painted from back to front: the far half of the ring, the moons behind, the sphere, the near
    // half of the ring, the moons in front. The turn is also the phase of the moons, so a full
    // rotation brings both back to the start. Without details the moons are left out but the ring
    // stays.
    if (L.ring) RingHalf(c, L, cx, cy, r, false);
    if (L.moons != kNoMoons && details)
        for (int k = 0; k < (L.moons == kOneMoon ? 1 : 2); ++k) Moon(c, L, cx, cy, r, turn, k, false);
    // A whole-pixel box with a margin round the disc. A radius of 10 at 15 starts at pixel 4 and
    // is 23 wide, which takes in the disc's 5 to 25.
    int x0 = int(std::floor(cx - r - 1)), y0 = int(std::floor(cy - r - 1)), size = int(std::ceil(2 * r + 3));
    Image sphere(size, size);
    Colour air = Colour::Hex(L.air);
    double st = std::sin(L.tilt), ct = std::cos(L.tilt);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The pixel's middle is expressed as a fraction of the radius from the centre, so the
            // disc is the unit circle. Inside it, z is how far the sphere's surface stands out
            // towards the viewer: 1 in the middle and 0 at the rim.
            double dx = (x0 + x + 0.5 - cx) / r, dy = (y0 + y + 0.5 - cy) / r, d2 = dx * dx + dy * dy;
            if (d2 >= 1) continue;
            double z = std::sqrt(1 - d2);
            // The axis leans by the tilt.
            double tx = dx * ct + dy * st, ty = -dx * st + dy * ct;
            // The turn is added to the longitude, so the ground moves while light and shading stay
            // still. Latitude takes the minus sign because rows grow downwards, and the clamp
            // keeps a rounding error from giving asin a value past 1.
            double lon = std::atan2(tx, z) + turn, lat = std::asin(std::clamp(-ty, -1.0, 1.0));
            Colour k = SurfaceAt(L, n, icon, lon, lat);
            // The light comes from the upper left and from the front, along a direction of length
            // about 1. The part facing away gets 0 instead of a negative value.
            double light = std::max(0.0, -dx * 0.5 - dy * 0.55 + z * 0.67);
            // The 0.22 is ambient light that keeps the night side visible: there the colour is
            // darkened by 0.82 * 0.78, about 0.64. Where light reaches 0.78 nothing is darkened.
            k = k.Darker(0.82 * (1 - std::min(1.0, 0.22 + light)));
            // The air shows mainly at the rim. At the centre the share is 0, at z = 0.5 it is
            // about 0.12, and at the very edge 0.7.
            k = k.Mix(air, std::pow(1 - z, 2.5) * 0.7);
            // Smooths the outline: the bracket times r is the distance to the edge in pixels, so
            // opacity goes from 0 to 1 within the outer two thirds of a pixel.
            double a = std::clamp((1 - std::sqrt(d2)) * r * 1.5, 0.0, 1.0);
            sphere.at(x, y) = {uint8_t(k.r * 255), uint8_t(k.g * 255), uint8_t(k.b * 255), uint8_t(a * 255)};
        }
    c.Paste(sphere, x0, y0);
    if (L.ring) RingHalf(c, L, cx, cy, r, true);
    if (L.moons != kNoMoons && details)
        for (int k = 0; k < (L.moons == kOneMoon ? 1 : 2); ++k) Moon(c, L, cx, cy, r, turn, k, true);
}

// The planet in the viewer: cel offsets bring it to the viewer's middle from
// the place the room shows it at (x, y of the entry are those offsets).
void PlanetSprite(const Entry& e, Output& o) {
    // An unknown game number is pulled into the table's range. Entry 14 is the grey planet for no
    // choice yet.
    int game = std::clamp(e.Int("planet"), 0, 14), frames = e.Cels()[0];
    const PlanetLook& L = kLooks[game];
    // Planets with a ring or moons are drawn smaller so the extras have room: the ring's outer
    // edge is at about 1.69 radii, or 88 pixels for a radius of 52.
    double r = L.ring || L.moons != kNoMoons ? 52 : 64;
    Sprite s;
    s.loops.emplace_back();
    for (int f = 0; f < frames; ++f) {
        Canvas c(e.W(), e.H());
        // The last cel stops one step before a full turn, so running on to cel 0 continues evenly
        // instead of repeating a picture. With 12 cels each step is 30 degrees.
        DrawPlanet(c, L, e.W() / 2.0, e.H() / 2.0, r, f * 2 * M_PI / frames, unsigned(game * 31 + 7));
        s.loops[0].push_back({c.ToImage(), e.Int("x"), e.Int("y")});
    }
    o.AddSprite(e.number, std::move(s));
}

// Game buttons: small planets, the same on all of one arc; cels normal,
// pressed, disabled (grey) and lit (a halo).
void PlanetButton(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    int w = e.W(), h = e.H();
    PlanetLook look = e.Int("arc") ? PlanetLook{kBands, 0xF0A040, 0xA8501A, 0xFFE0A0, -1, 0, false, 0, kNoMoons, 0xFFD080, 0.3}
                                   : PlanetLook{kOcean, 0x3A9AE8, 0x1E8A5A, 0xE8F4FF, -1, 0, false, 0, kNoMoons, 0xA0E0FF, 0.2};
    // The 5 pixels left round the planet hold the halo: a 30-pixel button has radius 10, and the
    // halo reaches 13.5 of the 15 available.
    double r = w / 2.0 - 5;
    // The planet is drawn once and the four states are made from that picture, so they match in
    // surface and position.
    Canvas base(w, h);
    DrawPlanet(base, look, w / 2.0, h / 2.0, r, 0.8, unsigned(e.number), false);
    Image planet = base.ToImage();
    for (int st = 0; st < 4; ++st) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        // The halo goes down before the planet, so only the part beyond its rim can be seen.
        if (st == 3) {
            cairo_arc(cr, w / 2.0, h / 2.0, r + 3.5, 0, 2 * M_PI);
            c.Set(Colour::Hex(0x9FE6FF), 0.55);
            cairo_fill(cr);
            cairo_arc(cr, w / 2.0, h / 2.0, r + 2.5, 0, 2 * M_PI);
            c.Set(Colour::Hex(0xE8FAFF));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        if (st == 2) c.Paste(Grayed(planet), 0, 0, 0.9);
        else if (st == 1) c.Paste(planet.Crop(-1, -1, w, h), 0, 0, 0.75);
        else c.Paste(st == 3 ? Lit(planet, 0.15) : planet, 0, 0);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// ---- the scenes -----------------------------------------------------------------------

// A wall of metal panels with seams and rivets.
void Panels(Canvas& c, double x0, double y0, double x1, double y1, uint32_t colour, double pw, double ph) {
    cairo_t* cr = c.cr();
    Colour k = Colour::Hex(colour);
    cairo_save(cr);
    // Panels are laid past the borders of the area and the clip cuts them off there, so the rows
    // need no special first or last panel.
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    for (double y = y0; y < y1; y += ph)
        for (double x = x0 + (int((y - y0) / ph) % 2) * pw / 2 - pw; x < x1; x += pw) {
            cairo_rectangle(cr, x + 1, y + 1, pw - 2, ph - 2);
            LinearSource(cr, x, y, x, y + ph, k.Lighter(0.08), k.Darker(0.12));
            cairo_fill(cr);
            for (double rx : {x + 5, x + pw - 5})
                for (double ry : {y + 5, y + ph - 5}) {
                    cairo_arc(cr, rx, ry, 1.2, 0, 2 * M_PI);
                    c.Set(k.Lighter(0.35), 0.8);
                    cairo_fill(cr);
                }
        }
    cairo_restore(cr);
}

// A hint on a wall beside a screen edge: where the edge turns to.
void EdgeHint(Canvas& c, double x, double y, const std::string& text, bool left) {
    cairo_t* cr = c.cr();
    // The 24 pixels beyond the text make room for the arrow and the margins. The arrow sits at the
    // outer end, 9 pixels in, and the text starts further in on a left hint to clear it.
    double w = c.TextWidth(text, 11, true) + 24;
    double x0 = left ? x : x - w;
    c.RoundRect(x0, y - 13, w, 20, 6);
    c.Set(Colour::Hex(0x0A1428), 0.85);
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x6AD0FF), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    double ax = left ? x0 + 9 : x0 + w - 9;
    cairo_move_to(cr, ax + (left ? -4 : 4), y - 3);
    cairo_line_to(cr, ax + (left ? 3 : -3), y - 8);
    cairo_line_to(cr, ax + (left ? 3 : -3), y + 2);
    cairo_close_path(cr);
    c.Set(Colour::Hex(0x9FE6FF));
    cairo_fill(cr);
    c.Text(text, left ? x0 + 17 : x0 + 7, y + 1, 11, Colour::Hex(0xCFF2FF), 0, true);
}

// Painted from back to front in fixed 640 x 480 coordinates: wall, small screens, viewer, console,
// then the sockets and fittings on it. The hints for this scene's edges are drawn in Foreground,
// whose pillars cover the sides.
void MainScene(Canvas& c) {
    cairo_t* cr = c.cr();
    // The wall behind the viewer and the small screens beside it.
    c.VGradient(0, 0, 640, 480, Colour::Hex(0x1A2234), Colour::Hex(0x0E1420));
    Panels(c, 60, 96, 580, 340, 0x2A3448, 64, 48);
    for (int side = 0; side < 2; ++side) {
        double x = side ? 462 : 92;
        c.RoundRect(x, 150, 86, 70, 6);
        c.Set(Colour::Hex(0x3A4660));
        cairo_fill(cr);
        c.RoundRect(x + 5, 155, 76, 60, 4);
        c.Set(Colour::Hex(0x04101C));
        cairo_fill(cr);
        if (side == 0) {
            // A star chart.
            StarField(c, 3, 24, x + 6, 156, 74, 58);
            cairo_move_to(cr, x + 12, 200);
            cairo_curve_to(cr, x + 30, 168, x + 50, 210, x + 72, 170);
            c.Set(Colour::Hex(0x6AD0FF), 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        } else {
            // Readings.
            for (int k = 0; k < 6; ++k) {
                // A fixed pattern that looks irregular: the heights come out as 10, 18, 26, 34, 13
                // and 21, and the bars all stand on row 208.
                double bh = 10 + (k * 37 % 29);
                c.FillRect(x + 10 + k * 11, 208 - bh, 7, bh, Colour::Hex(k % 2 ? 0x3AFF8A : 0x6AD0FF), 0.8);
            }
        }
    }
    // The viewer: a dark screen in a bezel.
    c.RoundRect(190, 102, 260, 226, 14);
    LinearSource(cr, 0, 102, 0, 328, Colour::Hex(0x5A6A84), Colour::Hex(0x2A3448));
    cairo_fill(cr);
    c.RoundRect(198, 108, 244, 214, 9);
    RadialSource(cr, 320, 235, 10, 320, 235, 150, Colour::Hex(0x0F243D), Colour::Hex(0x030812));
    cairo_fill(cr);
    // The rounded screen is set up a second time because the fill used up the path. As a clip it
    // keeps the stars and the grid off the bezel.
    cairo_save(cr);
    c.RoundRect(198, 108, 244, 214, 9);
    cairo_clip(cr);
    StarField(c, 17, 40, 198, 108, 244, 214);
    // The half pixel puts a one-pixel line squarely on a pixel column instead of smearing it over
    // two. The whole grid is one path with one stroke, so the crossings do not come out brighter
    // than the lines.
    for (double x = 210; x < 440; x += 20) {
        cairo_move_to(cr, x + 0.5, 146);
        cairo_line_to(cr, x + 0.5, 322);
    }
    for (double y = 150; y < 322; y += 20) {
        cairo_move_to(cr, 198, y + 0.5);
        cairo_line_to(cr, 442, y + 0.5);
    }
    c.Set(Colour::Hex(0x6AD0FF), 0.07);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The console: its top in a gentle curve, its front below.
    cairo_move_to(cr, 40, 346);
    cairo_curve_to(cr, 200, 318, 440, 318, 600, 346);
    cairo_line_to(cr, 640, 480);
    cairo_line_to(cr, 0, 480);
    cairo_close_path(cr);
    LinearSource(cr, 0, 320, 0, 480, Colour::Hex(0x5E6E8A), Colour::Hex(0x1E2636));
    cairo_fill(cr);
    // Only the top curve is traced again, to put a light edge on the console without outlining its
    // sides.
    cairo_move_to(cr, 40, 346);
    cairo_curve_to(cr, 200, 318, 440, 318, 600, 346);
    c.Set(Colour::Hex(0x9FB8E0), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Two arcs of sockets on each side, where the planets sit.
    for (int side = 0; side < 2; ++side) {
        // The right side mirrors the left about x 320, so each pair of x values adds up to 640.
        // Change both numbers of a pair together.
        cairo_move_to(cr, side ? 612 : 28, 452);
        cairo_curve_to(cr, side ? 560 : 80, 360, side ? 470 : 170, 326, side ? 398 : 242, 330);
        cairo_line_to(cr, side ? 398 : 242, 366);
        cairo_curve_to(cr, side ? 450 : 190, 368, side ? 520 : 120, 400, side ? 560 : 80, 452);
        cairo_close_path(cr);
        c.Set(Colour::Hex(0x141C2C), 0.55);
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        // Turns a button's top-left corner into the centre of its socket. Button 0 gives (140 +
        // 15, 357 + 15) = (155, 372) with radius 12, and button 6 gives (123, 408) with radius 11.
        // The sockets must follow the button sizes noted at kButtonAt.
        double half = i < 6 ? 15 : 14, x = kButtonAt[i].x + half, y = kButtonAt[i].y + half, r = half - 3;
        cairo_arc(cr, x, y, r + 1, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x04080E));
        cairo_fill(cr);
        cairo_arc(cr, x, y, r + 1.5, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x8AA0C8), 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The "go" pad, the lamps' housings and the radar bezels.
    c.RoundRect(273, 378, 96, 42, 12);
    c.Set(Colour::Hex(0x141C2C));
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0x6AD0FF), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    c.Text("Choose a planet, then fly there", 320, 440, 11, Colour::Hex(0x9FD8F0), 1, false, false, true);
    // These spots are fixed here, while the lamps and radars themselves get their places from the
    // x and y of their entries in Ambient. Moving one means moving the other.
    for (auto [x, y, r] : std::initializer_list<std::array<double, 3>>{{114, 324, 7}, {525, 365, 8}}) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x10161E));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x8AA0C8), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (auto [x, y, r] : std::initializer_list<std::array<double, 3>>{{89, 412, 20}, {554, 409, 17}}) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x2A3448));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x9FB8E0), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    c.Text("Zevra Station", 320, 470, 13, Colour::Hex(0x9FB8E0), 1, true, false);
}

// A round window to space.
void Porthole(Canvas& c, double x, double y, double r, uint64_t seed) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, x, y, r + 7, 0, 2 * M_PI);
    LinearSource(cr, x - r, y - r, x + r, y + r, Colour::Hex(0x9AA8C0), Colour::Hex(0x3A4658));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_clip(cr);
    c.VGradient(x - r, y - r, 2 * r, 2 * r, Colour::Hex(0x02040C), Colour::Hex(0x0C1030));
    // The number of stars follows the area, so windows of different sizes look equally full:
    // radius 34 gives 28. The stars fill the surrounding square, and the clip drops those in its
    // corners.
    StarField(c, seed, int(r * r / 40), x - r, y - r, 2 * r, 2 * r);
    cairo_restore(cr);
    // The bolts sit on the frame, outside the glass, so they have to come after the clip is
    // lifted.
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        cairo_arc(cr, x + (r + 4) * std::cos(a), y + (r + 4) * std::sin(a), 1.5, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xD8E0F0));
        cairo_fill(cr);
    }
}

void DoorScene(Canvas& c) {
    cairo_t* cr = c.cr();
    // A corridor: panelled walls, a grated floor and lights along the ceiling.
    Panels(c, 0, 0, 640, 330, 0x3A4458, 80, 60);
    Poly(cr, {{0, 330}, {640, 330}, {640, 480}, {0, 480}});
    LinearSource(cr, 0, 330, 0, 480, Colour::Hex(0x2A3040), Colour::Hex(0x4A5468));
    cairo_fill(cr);
    // The floor lines fan out from the middle of the doorway at x 214, 40 apart at the wall and
    // 110 apart at the bottom, which gives the perspective. The range of k is wide enough to run
    // past both sides of the picture.
    for (int k = -8; k <= 16; ++k) {
        cairo_move_to(cr, 214 + k * 40, 330);
        cairo_line_to(cr, 214 + k * 110, 480);
    }
    // The gaps between the cross lines widen towards the viewer: 20, 26, 34 and 42. They join the
    // fan in one path, so a single stroke draws them all.
    for (double y : {350.0, 376.0, 410.0, 452.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 640, y);
    }
    c.Set(Colour::Hex(0x1A1E28), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    c.FillRect(0, 326, 640, 6, Colour::Hex(0xFFD83A));
    // Through the doorway: the start room's warm light and its sign.
    c.VGradient(124, 2, 180, 290, Colour::Hex(0x2A4A5A), Colour::Hex(0x14242E));
    for (int x = 0; x < 180; x += 24)
        for (int y = 0; y < 290; y += 24) {
            SuitPath(cr, (x / 24 + y / 24) % 4, 124 + x + 12, 2 + y + 12, 8);
            c.Set({1, 1, 1}, 0.06);
            cairo_fill(cr);
        }
    c.Text("Zevra", 214, 90, 28, Colour::Hex(0xF2D27A), 1, true, true);
    c.Text("Card Games", 214, 118, 18, Colour::Hex(0xF2D27A), 1, true, true);
    c.FillRect(124, 240, 180, 52, Colour::Hex(0x5A3A1E));
    art::Glow(c, 214, 180, 120, Colour::Hex(0xFFD890), 0.25);
    // The door frame with warning stripes.
    cairo_rectangle(cr, 108, 0, 212, 306);
    // With the even-odd rule the inner rectangle becomes a hole, so the frame is painted without
    // covering the room already drawn. The rule stays set on the canvas, which is why it is put
    // back to winding afterwards.
    cairo_rectangle(cr, 124, 2, 180, 290);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    LinearSource(cr, 108, 0, 320, 0, Colour::Hex(0x6A7890), Colour::Hex(0x3A4658));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_save(cr);
    cairo_rectangle(cr, 108, 292, 212, 14);
    cairo_clip(cr);
    // Slanted stripes 8 wide and 16 apart. They start left of the frame and run on past its right
    // side, and the clip trims them to the sill.
    for (int k = 0; k < 16; ++k) {
        Poly(cr, {{108.0 + k * 16, 292}, {116.0 + k * 16, 292}, {102.0 + k * 16, 306}, {94.0 + k * 16, 306}});
        c.Set(Colour::Hex(0xFFD83A));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // A sign to the start room beside the door, clear of the edges that turn the view.
    const double sx = 332, sy = 44;
    c.RoundRect(sx, sy, 80, 60, 6);
    c.Set(Colour::Hex(0x0A1428), 0.9);
    cairo_fill_preserve(cr);
    c.Set(Colour::Hex(0xFFD83A), 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Poly(cr, {{sx + 40, sy + 10}, {sx + 56, sy + 24}, {sx + 52, sy + 24}, {sx + 52, sy + 36}, {sx + 28, sy + 36},
              {sx + 28, sy + 24}, {sx + 24, sy + 24}});
    c.Set(Colour::Hex(0xFFD83A));
    cairo_fill(cr);
    c.Text("Start room", sx + 40, sy + 52, 11, Colour::Hex(0xFFE890), 1, true);
    // Windows to space along the corridor, a bench under them.
    for (int k = 0; k < 3; ++k) Porthole(c, 400 + k * 90, 150, 34, uint64_t(k) + 40);
    c.RoundRect(372, 262, 236, 16, 4);
    c.Set(Colour::Hex(0x5A6A84));
    cairo_fill(cr);
    c.FillRect(386, 278, 10, 48, Colour::Hex(0x3A4658));
    c.FillRect(584, 278, 10, 48, Colour::Hex(0x3A4658));
    for (int k = 0; k < 5; ++k) {
        cairo_arc(cr, 60 + k * 130, 12, 22, 0, M_PI);
        c.Set(Colour::Hex(0xE8F4FF), 0.85);
        cairo_fill(cr);
    }
    EdgeHint(c, 6, 244, "Deck", true);
    EdgeHint(c, 634, 244, "Station", false);
}

void DeckScene(Canvas& c) {
    cairo_t* cr = c.cr();
    c.VGradient(0, 0, 640, 480, Colour::Hex(0x141A28), Colour::Hex(0x0A0E18));
    // The great window: space, a ringed planet, a moon and a shuttle on its way.
    cairo_save(cr);
    // The window's outline as a clip, so that space, planets and shuttle end at its curved top.
    // The same outline is traced once more below for the frame, because clipping uses up the path.
    cairo_move_to(cr, 30, 40);
    cairo_curve_to(cr, 220, 10, 420, 10, 610, 40);
    cairo_line_to(cr, 610, 320);
    cairo_line_to(cr, 30, 320);
    cairo_close_path(cr);
    cairo_clip(cr);
    c.VGradient(0, 0, 640, 330, Colour::Hex(0x03040E), Colour::Hex(0x101436));
    art::Glow(c, 170, 120, 150, Colour::Hex(0x8A3AA8), 0.35);
    art::Glow(c, 260, 200, 120, Colour::Hex(0x3A6AD8), 0.25);
    StarField(c, 4031, 260, 30, 10, 580, 310);
    PlanetLook big{kBands, 0xE8A060, 0x9A5A2A, 0xFFE0B0, -1, 0, true, 0xF0DCB0, kNoMoons, 0xFFC890, -0.3};
    DrawPlanet(c, big, 470, 210, 92, 0.6, 99, false);
    PlanetLook moon{kRocky, 0xC8C8D0, 0x8A8A98, 0xF0F0F4, -1, 0, false, 0, kNoMoons, 0xD8D8E8, 0};
    DrawPlanet(c, moon, 130, 230, 26, 1.0, 5, false);
    // The shuttle leaving for its planet, its engines glowing.
    cairo_save(cr);
    // The shuttle is drawn about its own middle with its nose along positive x. The turn of 0.35
    // radians is clockwise on screen and points it down to the right, roughly towards the ringed
    // planet.
    cairo_translate(cr, 252, 118);
    cairo_rotate(cr, 0.35);
    art::Glow(c, -26, 0, 18, Colour::Hex(0x6AD0FF), 0.9);
    Poly(cr, {{-20, -6}, {14, -6}, {26, 0}, {14, 6}, {-20, 6}});
    c.Set(Colour::Hex(0xE8ECF4));
    cairo_fill(cr);
    Poly(cr, {{-12, -6}, {-4, -14}, {2, -6}});
    Poly(cr, {{-12, 6}, {-4, 14}, {2, 6}});
    c.Set(Colour::Hex(0xC0392B));
    cairo_fill(cr);
    cairo_arc(cr, 14, 0, 2.5, 0, 2 * M_PI);
    c.Set(Colour::Hex(0x3A9AE8));
    cairo_fill(cr);
    // Two restores in a row: this one ends the shuttle's own coordinates, the next one the
    // window's clip. The ribs after them must be drawn without either.
    cairo_restore(cr);
    cairo_restore(cr);
    // Window ribs and frame.
    for (double x : {170.0, 320.0, 470.0}) {
        // The middle rib starts higher because the top of the window is arched. The frame is
        // stroked after the ribs and covers their ends.
        cairo_move_to(cr, x, x == 320 ? 18 : 26);
        cairo_line_to(cr, x, 320);
    }
    c.Set(Colour::Hex(0x4A5670));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_move_to(cr, 30, 40);
    cairo_curve_to(cr, 220, 10, 420, 10, 610, 40);
    cairo_line_to(cr, 610, 320);
    cairo_line_to(cr, 30, 320);
    cairo_close_path(cr);
    c.Set(Colour::Hex(0x6A7890));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The floor with its reflection of the window, the rail and benches.
    Poly(cr, {{0, 330}, {640, 330}, {640, 480}, {0, 480}});
    LinearSource(cr, 0, 330, 0, 480, Colour::Hex(0x2A3246), Colour::Hex(0x10141E));
    cairo_fill(cr);
    // The planet's reflection: the same x as its centre and the same orange as its main surface
    // colour. It needs changing along with the planet.
    art::Glow(c, 470, 360, 90, Colour::Hex(0xE8A060), 0.12);
    c.FillRect(0, 344, 640, 5, Colour::Hex(0xA8B8D0));
    for (int k = 0; k < 9; ++k) c.FillRect(20 + k * 76, 344, 4, 40, Colour::Hex(0x8A98B0));
    c.FillRect(0, 382, 640, 3, Colour::Hex(0x8A98B0));
    for (double x : {110.0, 400.0}) {
        c.RoundRect(x, 420, 130, 14, 5);
        c.Set(Colour::Hex(0x5A6A84));
        cairo_fill(cr);
        c.FillRect(x + 12, 434, 8, 30, Colour::Hex(0x3A4658));
        c.FillRect(x + 110, 434, 8, 30, Colour::Hex(0x3A4658));
    }
    c.Text("Observation Deck", 320, 470, 13, Colour::Hex(0x9FB8E0), 1, true, false);
    // These hints sit 130 lower than in the door scene, which puts them below the great window
    // instead of across it.
    EdgeHint(c, 6, 244 + 130, "Station", true);
    EdgeHint(c, 634, 244 + 130, "Door", false);
}

// The size is fixed at 640 x 480, whatever the entry says. Any scene name other than "main" and
// "door" gives the deck.
void Scene(const Entry& e, Output& o) {
    Canvas c(640, 480);
    std::string which = e.Str("scene");
    if (which == "main") MainScene(c);
    else if (which == "door") DoorScene(c);
    else DeckScene(c);
    o.AddSprite(e.number, OneCel(c.ToImage(), RunPolicy::TrueColour));
}

void Titles(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    // The cels are made in game order but stored in the order of kTitleCel, so all 14 places must
    // exist beforehand. Spades, game 3, lands in cel 0, and Solitaire, game 0, in cel 2. Each cel
    // number occurs once in that table, so no place is left empty.
    std::vector<Cel> cels(14);
    for (int g = 0; g < 14; ++g) {
        Canvas c(e.W(), e.H());
        cairo_t* cr = c.cr();
        c.RoundRect(1, 1, e.W() - 2, e.H() - 2, 8);
        c.Set(Colour::Hex(0x0A1430), 0.88);
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x6AD0FF), 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // A soft black copy one pixel down and to the right goes first and serves as the shadow of
        // the text after it.
        c.Text(kNames[g], e.W() / 2.0 + 1, e.H() * 0.7 + 1, 20, {0, 0, 0}, 1, true, false, false, 0.6);
        c.Text(kNames[g], e.W() / 2.0, e.H() * 0.7, 20, Colour::Hex(0x9FE6FF), 1, true, false);
        cels[size_t(kTitleCel[g])] = {c.ToImage(), e.Int("x"), e.Int("y")};
    }
    s.loops[0] = std::move(cels);
    o.AddSprite(e.number, std::move(s));
}

void ViewerFrame(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 3);
    c.Set(Colour::Hex(0x6AD0FF), 0.9);
    double L = 24;
    for (int k = 0; k < 4; ++k) {
        // The two bits of k choose the corner: k % 2 the right side, k / 2 the bottom. sx and sy
        // point inwards, so each corner becomes an L with arms of 24. The inset of 2 leaves room
        // for the 3-pixel line.
        double x = k % 2 ? w - 2 : 2, y = k / 2 ? h - 2 : 2, sx = k % 2 ? -1 : 1, sy = k / 2 ? -1 : 1;
        cairo_move_to(cr, x, y + sy * L);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + sx * L, y);
    }
    cairo_stroke(cr);
    // Ticks along the sides and a cross at the middle.
    for (int k = 1; k < 8; ++k) {
        c.FillRect(2, k * h / 8.0, 5, 1, Colour::Hex(0x6AD0FF), 0.6);
        c.FillRect(w - 7, k * h / 8.0, 5, 1, Colour::Hex(0x6AD0FF), 0.6);
    }
    for (int y = 4; y < h - 4; y += 4) c.FillRect(4, y, w - 8, 1, Colour::Hex(0x6AD0FF), 0.06);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// The view through the window strip at the top: one vista per cel.
void Backdrop(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    int w = e.W(), h = e.H();
    for (int f = 0; f < e.Cels()[0]; ++f) {
        Canvas c(w, h);
        c.VGradient(0, 0, w, h, Colour::Hex(0x02040C), Colour::Hex(0x080C22));
        // One nebula colour for each vista, indexed directly by the cel number, so more cels need
        // more colours here.
        const uint32_t neb[7] = {0x8A3AA8, 0x3A6AD8, 0xA8603A, 0x3AA88A, 0xA83A6A, 0x6A3AA8, 0x3A8AD8};
        art::Glow(c, 60 + f * 53, 50, 110, Colour::Hex(neb[f]), 0.3);
        StarField(c, uint64_t(e.number) + uint64_t(f), 90);
        // Steps through the games' planets five at a time, so neighbouring vistas look different:
        // cels 0, 1, 2 and 3 show games 3, 8, 13 and 4. It is a copy, so dropping the moons leaves
        // kLooks as it is; a ring stays.
        PlanetLook L = kLooks[(f * 5 + 3) % 14];
        L.moons = kNoMoons;
        DrawPlanet(c, L, 90 + f * 44, 44 + (f % 3) * 6, 22 + (f % 2) * 8, f * 0.9, unsigned(f + 3), false);
        if (f % 2 == 0) {
            PlanetLook moon{kRocky, 0xC8C8D0, 0x8A8A98, 0xF0F0F4, -1, 0, false, 0, kNoMoons, 0xD8D8E8, 0};
            DrawPlanet(c, moon, 360 - f * 20, 30 + f * 4, 9, f, unsigned(f + 11), false);
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

void Astronaut(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    for (int f = 0; f < e.Cels()[0]; ++f) {
        Canvas c(e.W(), e.H());
        cairo_t* cr = c.cr();
        // The figure keeps to the upper rows, so it stays in the window strip.
        cairo_translate(cr, e.W() / 2.0, 19);
        // Cel 2 is the upright middle of the drift. With five cels the lean goes from -0.3 to 0.3
        // radians, and the arms swing in opposite directions with it.
        cairo_rotate(cr, (f - 2) * 0.15);
        cairo_scale(cr, 0.85, 0.85);
        double arm = (f - 2) * 0.3;
        // The pack comes first, then the limbs, then the suit, so that the suit hides the ends of
        // the arms and legs where they join.
        c.RoundRect(-11, -6, 22, 18, 4);
        c.Set(Colour::Hex(0xB8C0CC));
        cairo_fill(cr);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.Set(Colour::Hex(0xE8E8E8));
        cairo_move_to(cr, -6, 0);
        cairo_line_to(cr, -15, -6 + arm * 10);
        cairo_move_to(cr, 6, 0);
        cairo_line_to(cr, 15, -6 - arm * 10);
        cairo_move_to(cr, -4, 12);
        cairo_line_to(cr, -7, 22);
        cairo_move_to(cr, 4, 12);
        cairo_line_to(cr, 8, 22);
        cairo_stroke(cr);
        c.RoundRect(-8, -4, 16, 18, 5);
        c.Set(Colour::Hex(0xF4F4F4));
        cairo_fill(cr);
        c.FillRect(-4, 2, 8, 5, Colour::Hex(0xC0392B));
        cairo_arc(cr, 0, -10, 8.5, 0, 2 * M_PI);
        c.Set(Colour::Hex(0xF4F4F4));
        cairo_fill(cr);
        cairo_arc(cr, 0, -10, 6, 0, 2 * M_PI);
        LinearSource(cr, -6, -16, 6, -4, Colour::Hex(0x6A9AE8), Colour::Hex(0x1A2A6A));
        cairo_fill(cr);
        cairo_arc(cr, -2, -12, 1.6, 0, 2 * M_PI);
        c.Set({1, 1, 1}, 0.85);
        cairo_fill(cr);
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

// In front of everything but the buttons: the station's hull round the window
// strip at the top and its pillars at the sides, with the lamps' housings and
// the hints of where the edges lead.
void Foreground(const Entry& e, Output& o) {
    Canvas c(e.W(), e.H());
    cairo_t* cr = c.cr();
    // The hull above, with the window cut out of it.
    cairo_rectangle(cr, 0, 0, 640, 104);
    c.RoundRect(104, 6, 432, 84, 10);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    LinearSource(cr, 0, 0, 0, 104, Colour::Hex(0x4A5670), Colour::Hex(0x2A3244));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.RoundRect(104, 6, 432, 84, 10);
    c.Set(Colour::Hex(0x9FB8E0), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Two bars split the 432-pixel window into three equal parts of 144: 104 + 144 = 248 and 248 +
    // 144 = 392.
    for (double x : {248.0, 392.0}) c.FillRect(x - 3, 6, 6, 84, Colour::Hex(0x4A5670));
    for (int k = 0; k < 32; ++k) {
        cairo_arc(cr, 10 + k * 20, 98, 1.5, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x8AA0C8));
        cairo_fill(cr);
    }
    c.FillRect(0, 102, 640, 3, Colour::Hex(0x1A2030));
    for (int side = 0; side < 2; ++side) {
        double x = side ? 560 : 0;
        // Each pillar is 80 wide at the top and narrows to 56 at the bottom. The right one mirrors
        // the left, with its straight side on the screen edge.
        cairo_move_to(cr, x + (side ? 80 : 0), 0);
        cairo_line_to(cr, x + (side ? 0 : 80), 0);
        cairo_curve_to(cr, x + (side ? 12 : 68), 160, x + (side ? 14 : 66), 300, x + (side ? 24 : 56), 480);
        cairo_line_to(cr, x + (side ? 80 : 0), 480);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 80, 0);
        // The colour stops swap with the side, so that both pillars are lighter on the edge facing
        // the room.
        cairo_pattern_add_color_stop_rgb(p, 0, side ? 0.36 : 0.18, side ? 0.40 : 0.22, side ? 0.50 : 0.28);
        cairo_pattern_add_color_stop_rgb(p, 1, side ? 0.18 : 0.36, side ? 0.22 : 0.40, side ? 0.28 : 0.50);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        for (int k = 0; k < 9; ++k) {
            cairo_arc(cr, x + (side ? 56 : 24), 130 + k * 40, 1.5, 0, 2 * M_PI);
            c.Set(Colour::Hex(0x8AA0C8));
            cairo_fill(cr);
        }
    }
    for (auto [x, y, r] : std::initializer_list<std::array<double, 3>>{{66, 306, 9}, {573, 295, 8}}) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        c.Set(Colour::Hex(0x10161E));
        cairo_fill_preserve(cr);
        c.Set(Colour::Hex(0x9FB8E0), 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The three scenes form a circle: turning left leads from station to door to deck and back to
    // the station, turning right the other way. These labels and those in DoorScene and DeckScene
    // have to agree on that.
    EdgeHint(c, 4, 220, "Door", true);
    EdgeHint(c, 636, 220, "Deck", false);
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

// Ambient props: blinking lamps, radar screens and comets crossing the
// window strip, placed by their offsets.
void Ambient(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    int frames = e.Cels()[0], w = e.W(), h = e.H();
    std::string kind = e.Str("kind");
    uint32_t col = e.Hex("colour", 0xFF4040);
    for (int f = 0; f < frames; ++f) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        // Runs from 0 up to, but not reaching, 1. For lamps and radars 1 would look the same as 0,
        // so leaving it out makes the loop run evenly.
        double t = double(f) / frames;
        if (kind == "light") {
            // The lamp is at full strength in the first cel and down to 0.2 halfway through. The
            // same value drives the glow, the brightness of the lens and its opacity.
            double a = 0.2 + 0.8 * (0.5 + 0.5 * std::cos(t * 2 * M_PI));
            art::Glow(c, w / 2.0, h / 2.0, w / 2.0, Colour::Hex(col), a);
            cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 2.5, 0, 2 * M_PI);
            c.Set(Colour::Hex(col).Lighter(0.4 * a), 0.4 + 0.6 * a);
            cairo_fill(cr);
        } else if (kind == "radar") {
            cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 1, 0, 2 * M_PI);
            c.Set(Colour::Hex(0x06200E));
            cairo_fill(cr);
            for (int k = 1; k <= 2; ++k) {
                cairo_arc(cr, w / 2.0, h / 2.0, (w / 2.0 - 1) * k / 3, 0, 2 * M_PI);
                c.Set(Colour::Hex(0x3AFF8A), 0.3);
                cairo_set_line_width(cr, 0.8);
                cairo_stroke(cr);
            }
            // Starting at the centre makes the arc a wedge of 0.7 radians, about 40 degrees, once
            // the path is closed. It moves clockwise on screen as t grows.
            cairo_move_to(cr, w / 2.0, h / 2.0);
            cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 2, t * 2 * M_PI, t * 2 * M_PI + 0.7);
            cairo_close_path(cr);
            c.Set(Colour::Hex(0x3AFF8A), 0.6);
            cairo_fill(cr);
            // The blip keeps 2.5 radians ahead of the wedge's starting edge and so circles along
            // with it.
            double ba = t * 2 * M_PI + 2.5;
            cairo_arc(cr, w / 2.0 + w * 0.25 * std::cos(ba), h / 2.0 + h * 0.25 * std::sin(ba), 1.3, 0, 2 * M_PI);
            c.Set(Colour::Hex(0xCFFFE0));
            cairo_fill(cr);
        } else {
            // A comet: "from" and "to" are where it enters and leaves, as parts of the
            // width, over the cels.
            double from = e.Real("from", -0.1), to = e.Real("to", 1.1);
            // The comet climbs as it crosses: at the left edge it is at three quarters of the
            // height, at the right edge at one quarter. The defaults start it a tenth of the width
            // outside the strip.
            double x = (from + (to - from) * t) * w, y = h * (0.75 - 0.5 * (from + (to - from) * t));
            // The tail points down and to the left at a fixed slant, which fits a path from left
            // to right. It fades to nothing at its far end, so the blunt end of the triangle does
            // not show.
            cairo_pattern_t* tail = cairo_pattern_create_linear(x, y, x - 46, y + 20);
            cairo_pattern_add_color_stop_rgba(tail, 0, 0.8, 0.95, 1, 0.9);
            cairo_pattern_add_color_stop_rgba(tail, 1, 0.8, 0.95, 1, 0);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 46, y + 17);
            cairo_line_to(cr, x - 44, y + 23);
            cairo_close_path(cr);
            cairo_set_source(cr, tail);
            cairo_fill(cr);
            cairo_pattern_destroy(tail);
            cairo_arc(cr, x, y, 2.8, 0, 2 * M_PI);
            c.Set({1, 1, 1});
            cairo_fill(cr);
        }
        s.loops[0].push_back({c.ToImage(), e.Int("x"), e.Int("y")});
    }
    o.AddSprite(e.number, std::move(s));
}

// The door to the start room: two panels sliding apart over the cels.
void Door(const Entry& e, Output& o) {
    Sprite s;
    s.loops.emplace_back();
    int frames = e.Cels()[0], w = e.W(), h = e.H();
    for (int f = 0; f < frames; ++f) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        // Dividing by one less than the number of cels makes the last cel fully open. With five
        // cels the panels have moved 0, a quarter, a half, three quarters and all of their own
        // width, which takes them out of the picture.
        double open = double(f) / (frames - 1), half = w / 2.0, shift = half * open;
        for (int side = 0; side < 2; ++side) {
            double x0 = side ? half + shift : -shift;
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
            cairo_rectangle(cr, x0, 0, half, h);
            LinearSource(cr, x0, 0, x0 + half, 0, Colour::Hex(side ? 0x8A98B0 : 0xA8B4C8), Colour::Hex(side ? 0xA8B4C8 : 0x8A98B0));
            cairo_fill(cr);
            // Stripes on the meeting edge, a panel line and a half of the round window.
            double edge = side ? x0 : x0 + half;
            cairo_save(cr);
            cairo_rectangle(cr, side ? edge : edge - 10, 0, 10, h);
            cairo_clip(cr);
            for (int k = 0; k < h / 12 + 2; ++k) {
                // Both panels build their stripes round the meeting edge with the same slope, so
                // on the closed door they run unbroken across the gap. The clip keeps 10 pixels of
                // them on each panel.
                Poly(cr, {{edge - 12, k * 12.0}, {edge + 12, k * 12.0 - 12}, {edge + 12, k * 12.0 - 6}, {edge - 12, k * 12.0 + 6}});
                c.Set(Colour::Hex(0xFFD83A));
                cairo_fill(cr);
            }
            cairo_restore(cr);
            cairo_rectangle(cr, x0 + 10.5, 110.5, half - 21, h - 130);
            c.Set(kLine, 0.35);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // The left panel gets the left half of the disc and the right panel the right half,
            // and closing the path draws the straight cut along the edge. With the door shut the
            // two halves make one round window.
            cairo_arc(cr, edge, 34, 22, side ? -M_PI / 2 : M_PI / 2, side ? M_PI / 2 : 3 * M_PI / 2);
            cairo_close_path(cr);
            c.Set(Colour::Hex(0x3A4658));
            cairo_fill(cr);
            cairo_arc(cr, edge, 34, 17, side ? -M_PI / 2 : M_PI / 2, side ? M_PI / 2 : 3 * M_PI / 2);
            cairo_close_path(cr);
            c.Set(Colour::Hex(0xFFD890), 0.8);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        s.loops[0].push_back({c.ToImage(), 0, 0});
    }
    o.AddSprite(e.number, std::move(s));
}

}  // namespace

// Recipes that cover several pictures are registered once and read the entry to choose:
// "spacescene" looks at its scene text, "ambient" at its kind and "planetbutton" at its arc. A new
// kind of lamp or scene therefore needs a branch in the recipe, not a line here.
void RegisterSpace(Registry& r) {
    r.Add(kTex, "spacescene", Scene);
    r.Add(kTex, "planet", PlanetSprite);
    r.Add(kTex, "planetbutton", PlanetButton);
    r.Add(kTex, "spacetitles", Titles);
    r.Add(kTex, "viewerframe", ViewerFrame);
    r.Add(kTex, "backdrop", Backdrop);
    r.Add(kTex, "astronaut", Astronaut);
    r.Add(kTex, "spaceforeground", Foreground);
    r.Add(kTex, "ambient", Ambient);
    r.Add(kTex, "spacedoor", Door);
}

}  // namespace resgen
