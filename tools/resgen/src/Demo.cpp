/*
 * Composes contact sheets and mock screens from a run's finished products and writes them as PNG
 * pictures. WriteDemos makes the directory, writes the thumbnail sheets, then indexes the products
 * by number in a Lookup that the drawing helpers share. Put finds a cel there and blits it, and
 * Text cuts glyphs from a font's sheet through the same index. Scenes are painted back to front,
 * so the order of the calls is the stacking order. Most scenes are gated on a key picture and are
 * skipped without it, while another missing product only leaves a gap.
 */
#include "tools/resgen/src/Demo.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <map>

#include "tools/resgen/src/CharacterArt.h"
#include "tools/resgen/src/Recipes.h"

namespace resgen {

namespace {

// Indexes a run's products by number. The maps hold pointers into r.products, so the run result
// must outlive the Lookup and its product list must not change meanwhile. When two products of one
// type share a number, the later one wins.
struct Lookup {
    std::map<int, const Product*> tex, font;
    explicit Lookup(const RunResult& r) {
        for (const auto& p : r.products) {
            if (p.type == kTex && p.sprite) tex[p.number] = &p;
            if (p.type == kFont) font[p.number] = &p;
        }
    }
    // Gives null for an unknown number and for a loop or cel past the end, which lets callers draw
    // or test without knowing what the run produced. Only the upper bounds are tested, so loop and
    // cel must not be negative.
    const Cel* CelOf(int n, int loop = 0, int cel = 0) const {
        auto it = tex.find(n);
        if (it == tex.end()) return nullptr;
        const Sprite& s = *it->second->sprite;
        if (loop >= int(s.loops.size()) || cel >= int(s.loops[size_t(loop)].size())) return nullptr;
        return &s.loops[size_t(loop)][size_t(cel)];
    }
};

// Draws a cel as a view at (x, y) shows it; alpha below 255 fades it as a view's alpha does.
void Put(Image& dst, const Lookup& L, int n, int x, int y, int cel = 0, int loop = 0, int alpha = 255) {
    // The position passed in is the view's; the cel's own offset is added to it. That is why so
    // many calls below pass (0, 0): the cel already knows its place on the screen.
    const Cel* c = L.CelOf(n, loop, cel);
    if (!c) return;
    if (alpha >= 255) {
        dst.Blit(c->img, x + c->ox, y + c->oy);
        return;
    }
    // The fade works on a copy because the cel belongs to the run result and later scenes draw it
    // again. Alpha is scaled, not replaced, so clear pixels stay clear: with alpha 150, a pixel of
    // 255 becomes 150 and one of 128 becomes 75.
    Image faded = c->img;
    for (Rgba& p : faded.px) p.a = uint8_t(p.a * alpha / 255);
    dst.Blit(faded, x + c->ox, y + c->oy);
}

// Reads two bytes, low byte first. An offset past the end reads as 0, so a character beyond a
// font's table gets a zero rectangle instead of a read outside the bytes.
int U16(const std::vector<uint8_t>& b, size_t o) { return o + 1 < b.size() ? b[o] | (b[o + 1] << 8) : 0; }

// The width Text gives a string in a font.
int TextWidth(const Lookup& L, int font, const std::string& s) {
    auto it = L.font.find(font);
    if (it == L.font.end()) return 0;
    const auto& b = it->second->bytes;
    // The spacing is signed: stored as 0xFFFF it means -1 and pulls the glyphs together.
    int sp = int16_t(U16(b, 6)), width = 0;
    for (unsigned char ch : s) {
        // A 12 byte header comes first, then 8 bytes for each character: top, left, bottom and
        // right. The character 'A' (65) starts at 12 + 65 * 8 = 532.
        size_t o = 12 + size_t(ch) * 8;
        // Left and right are both inside the glyph, hence the + 1: from 10 to 17 is 8 pixels. The
        // spacing is counted after the last glyph too, and Text advances by the same sum, so the
        // two must change together.
        width += U16(b, o + 6) - U16(b, o + 2) + 1 + sp;
    }
    return width;
}

// Draws text the way the program's texts do: glyph rectangles from the FONT
// resource copied from its sheet; align 0 left, 1 centre.
int Text(Image& dst, const Lookup& L, int font, const std::string& s, int x, int y, int boxW = 0, int align = 0) {
    // Returns the font's line height so that a caller can step down to the next line, or 0 when
    // the font or its sheet is missing and nothing is drawn.
    auto it = L.font.find(font);
    if (it == L.font.end()) return 0;
    const auto& b = it->second->bytes;
    // The header's words in order: the sheet's product number, the extra width and height to copy
    // round a glyph, the letter spacing and the line height. The last two are signed.
    int sheet = U16(b, 0), ovx = U16(b, 2), ovy = U16(b, 4), sp = int16_t(U16(b, 6)), lh = int16_t(U16(b, 8));
    const Cel* c = L.CelOf(sheet);
    if (!c) return 0;
    auto glyph = [&](uint8_t ch, int& t, int& l, int& bo, int& r) {
        size_t o = 12 + size_t(ch) * 8;
        t = U16(b, o), l = U16(b, o + 2), bo = U16(b, o + 4), r = U16(b, o + 6);
    };
    int width = TextWidth(L, font, s);
    // In a box of 280 a text 200 wide starts 40 in. A text wider than its box gives a negative
    // shift and sticks out on both sides.
    int px = x + (align == 1 ? (boxW - width) / 2 : 0);
    for (unsigned char ch : s) {
        int t, l, bo, r;
        glyph(ch, t, l, bo, r);
        // The crop is widened by ovx and ovy, but the pen below moves on without them. The extra
        // columns therefore lie under the next glyph's area instead of pushing it away.
        Image g = c->img.Crop(l, t, r - l + 1 + ovx, bo - t + 1 + ovy);
        dst.Blit(g, px, y);
        px += r - l + 1 + sp;
    }
    return lh;
}

// Enlarges by whole pixels without smoothing, so single pixels stay visible: with k = 2, columns 0
// and 1 both read source column 0.
Image Scale(const Image& src, int k) {
    Image out(src.w * k, src.h * k);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.at(x, y) = src.at(x / k, y / k);
    return out;
}

// Averages blocks of k x k pixels. Columns and rows that don't fill a whole block are dropped by
// the integer division, so no read passes the source's edge.
Image Shrink(const Image& src, int k) {
    Image out(src.w / k, src.h / k);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    const Rgba& p = src.at(x * k + i, y * k + j);
                    r += p.r, g += p.g, b += p.b, a += p.a;
                }
            // The four sums are kept in int and divided only here; adding in uint8_t would
            // overflow, as 16 white pixels already sum to 4080.
            int n = k * k;
            out.at(x, y) = {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), uint8_t(a / n)};
        }
    return out;
}

}  // namespace

// Every full-screen picture among the products, shrunk onto sheets of 16.
void WriteThumbSheets(const RunResult& r, const std::string& dir) {
    // Pointers into r.products, in the run's order. The size is judged by the first cel of the
    // first loop, so a product that has a sprite must have at least that one cel.
    std::vector<const Product*> big;
    for (const auto& p : r.products)
        if (p.sprite && p.sprite->loops[0][0].img.w >= 320 && p.sprite->loops[0][0].img.h >= 240) big.push_back(&p);
    // Seventeen pictures make two sheets, the second holding just one; with no large picture
    // nothing is written.
    for (size_t sheet = 0; sheet * 16 < big.size(); ++sheet) {
        // Thumbnails are 160 x 120 in cells of 164 x 124, which leaves a gap of 4 between them.
        Image img(4 * 164, 4 * 124);
        for (size_t i = 0; i < 16 && sheet * 16 + i < big.size(); ++i) {
            const Cel& c = big[sheet * 16 + i]->sprite->loops[0][0];
            // Drawing onto a full screen first gives one common scale: a 320 x 240 picture fills
            // only the upper left quarter of its thumbnail.
            Image pic(640, 480);
            pic.Blit(c.img, 0, 0);
            img.Blit(Shrink(pic, 4), int(i % 4) * 164, int(i / 4) * 124);
        }
        WritePng(dir + "/thumbs-" + std::to_string(sheet) + ".png", img);
    }
}

namespace {

// Overwrites the pixels, alpha included, instead of blending over what is there.
void Fill(Image& img, Rgba c) {
    for (auto& p : img.px) p = c;
}

}  // namespace

void WriteDemos(const RunResult& r, const std::string& dir) {
    // The result is not looked at, so a directory that already exists is no obstacle. Only the
    // last part of the path is made; its parent has to exist.
    mkdir(dir.c_str(), 0755);
    WriteThumbSheets(r, dir);
    Lookup L(r);
    // Controls and fonts.
    {
        Image img(640, 480);
        Fill(img, {40, 70, 60, 255});
        Put(img, L, 25060, 20, 20);
        Text(img, L, 2, "Are you sure you want to quit", 40, 60, 280, 1);
        Text(img, L, 2, "Zevra Card Games?", 40, 74, 280, 1);
        Text(img, L, 2, "Quitting", 27, 24);
        const Cel* b1 = L.CelOf(25009);
        if (b1) {
            // W and H are the dialog's size, its corner at (20, 20). The buttons are centred as a
            // pair with 10 between them: for a width of 74, Yes starts at 20 + 81 = 101 and ends
            // at 175, and No starts at 185. Both use the first button's size.
            int W = 320, H = 140, w1 = b1->img.w, h1 = b1->img.h;
            Put(img, L, 25009, 20 + (W - w1 - w1 - 10) / 2, 20 + H - h1 - 18, 3);
            Text(img, L, 3, "Yes", 20 + (W - w1 - w1 - 10) / 2, 20 + H - h1 - 18 + 5, w1, 1);
            Put(img, L, 25010, 20 + W / 2 + 5, 20 + H - h1 - 18, 0);
            Text(img, L, 2, "No", 20 + W / 2 + 5, 20 + H - h1 - 18 + 5, w1, 1);
        }
        int y = 180;
        for (int f : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 21, 22, 108, 110}) {
            // As much of the sample as fits the column.
            std::string sample = "Font " + std::to_string(f) + ": The quick brown fox jumps | 0123 \xe9\xe8\x80";
            while (sample.size() > 8 && TextWidth(L, f, sample) > 640 - 360 - 4) sample.pop_back();
            // A missing font returns 0 and takes no room in the column. The three bytes above 127
            // at the end of the sample, where they fit, show glyphs outside ASCII.
            y += Text(img, L, f, sample, 360, y);
            if (y > 470) break;
        }
        int x = 20;
        for (int st = 0; st < 4; ++st) {
            Put(img, L, 25009, x, 180, st);
            // The label's font follows the button's cel: font 2 on cel 0, font 8 on cel 2 and font
            // 3 on cels 1 and 3.
            Text(img, L, st == 2 ? 8 : st == 0 ? 2 : 3, "OK", x, 185, 74, 1);
            Put(img, L, 25010, x, 210, st);
            Text(img, L, st == 2 ? 8 : st == 0 ? 2 : 3, "Cancel", x, 215, 74, 1);
            x += 80;
        }
        for (int cel = 0; cel < 8; ++cel) {
            Put(img, L, 25003, 20 + cel * 20, 250, cel);
            Put(img, L, 25004, 20 + cel * 20, 270, cel);
        }
        for (int st = 0; st < 4; ++st) {
            Put(img, L, 25022, 20 + st * 20, 300, st);
            Put(img, L, 25019, 20 + st * 20, 320, st);
            Put(img, L, 25098, 120 + st * 20, 300, st);
            Put(img, L, 25099, 120 + st * 20, 320, st);
        }
        Put(img, L, 25021, 220, 300);
        Put(img, L, 25100, 240, 300);
        WritePng(dir + "/controls.png", img);
        // The crop ends at x = 340, left of the font column at 360, so only the rows of controls
        // are enlarged.
        WritePng(dir + "/controls-x2.png", Scale(img.Crop(0, 160, 340, 200), 2));
    }
    // Start room and game choice, as the rooms lay them out.
    if (L.CelOf(6054)) {
        // The lookup of 6054 above decides for the start room, the game choice and the credits
        // together.
        Image img(640, 480);
        Put(img, L, 6054, 0, 0);
        // Even cels, one per game; the cel after each is its other state. Game 2 draws 16 + 1 = 17
        // from loop 0 and is lit, game 3 draws 30 from loop 0, and game 0 draws 14 + 1 = 15 from
        // loop 1, grayed.
        const int gameCel[14] = {14, 12, 16, 30, 28, 18, 20, 24, 26, 34, 10, 32, 8, 22};
        // Hearts lit, Spades normal, the other games and Customize grayed (loop 1).
        for (int g = 0; g < 14; ++g) Put(img, L, 6053, 0, 0, gameCel[g] + (g != 3 ? 1 : 0), g == 2 || g == 3 ? 0 : 1);
        for (int c : {0, 2, 5}) Put(img, L, 6053, 0, 0, c);
        Put(img, L, 6053, 0, 0, 7, 1);
        Put(img, L, 25342, 0, 0);
        Put(img, L, 25273, 0, 0, 3);
        Put(img, L, 25344, 0, 0, 1);
        WritePng(dir + "/startroom.png", img);
        Image ch(640, 480);
        Put(ch, L, 25400, 0, 0);
        Put(ch, L, 25348, 0, 0, 1);
        Put(ch, L, 25348, 0, 0, 2);
        // The cel brings its own offset, so these numbers shift it 89 left and 25 down from its
        // usual place.
        Put(ch, L, 25273, -89, 25, 5);
        Put(ch, L, 25347, 0, 0, 4);
        WritePng(dir + "/gamechoice.png", ch);
        // The credits as they scroll between the two bands: their top, and further on.
        for (int part = 0; part < 3; ++part) {
            Image cr(640, 480);
            Put(cr, L, 2403, 0, 0);
            // Moves the text up by 230 per picture: y is 84, then -146, then -376. The two bands
            // are drawn afterwards to cover the text that runs past them.
            Put(cr, L, 2406, 10, 84 - part * 230);
            Put(cr, L, 2405, 0, 0);
            Put(cr, L, 2404, 0, 318);
            // The first picture has no number and the next ones count from 2: credits, credits-2,
            // credits-3.
            WritePng(dir + "/credits" + (part ? "-" + std::to_string(part + 1) : std::string()) + ".png", cr);
        }
    }
    // Characters as a seat shows them: the mouth prop under the face prop.
    if (L.CelOf(33000)) {
        Image img(640, 480);
        Fill(img, {30, 90, 50, 255});
        for (int k = 0; k < 10; ++k) {
            // Five to a row, with 100 product numbers to a character: k = 7 gives N = 33700 at
            // (260, 110).
            int N = 33000 + 100 * k, x = 10 + (k % 5) * 125, y = 10 + (k / 5) * 100;
            // The mouth goes in first because the face is laid over it. Using k % 8 shows a
            // different mouth shape on the first eight characters; the last two repeat cels 0 and
            // 1.
            Put(img, L, N + 3, x + 30, y + 27, k % 8);
            Put(img, L, N + 0, x, y);
        }
        for (int k = 0; k < 5; ++k) {
            int N = 33000 + 100 * k, x = 10 + k * 125, y = 210;
            Put(img, L, N + 6, x + 30, y + 27, 2);
            Put(img, L, N + 1, x, y);
        }
        for (int k = 0; k < 5; ++k) Put(img, L, 33000 + 100 * k + 10 + k % 3, 10 + k * 125, 310, 2);
        WritePng(dir + "/characters.png", img);
        Image big(640, 420);
        Fill(big, {30, 90, 50, 255});
        for (int k = 0; k < 2; ++k) {
            // The two large portraits are characters 0 and 7, so N is 33000 and 33700.
            int N = 33000 + 100 * (k * 7), x = 10 + k * 250;
            const Cel* f = L.CelOf(N + 2);
            const Cel* m = L.CelOf(N + 5, 0, 2);
            // Face and mouth are drawn only as a pair; if either is missing, the place stays
            // empty.
            if (!f || !m) continue;
            Put(big, L, N + 5, x + 69, 10 + 62, 2);
            Put(big, L, N + 2, x, 10);
        }
        Image pics(5 * 104, 5 * 88);
        Fill(pics, {30, 90, 50, 255});
        for (int c = 0; c < 25; ++c) Put(pics, L, 25259, (c % 5) * 104, (c / 5) * 88, c);
        WritePng(dir + "/pictures.png", pics);
        WritePng(dir + "/big.png", big);
    }
    // The cabin's viewpoints with their props, as the room shows them.
    if (L.CelOf(3033)) {
        Image img(640, 480);
        Put(img, L, 3033, 0, 0);
        Put(img, L, 3002, 302, 0, 2);
        Put(img, L, 3004, 46, 272, 3);
        Put(img, L, 3041, 0, 0, 2);
        WritePng(dir + "/cabin-a.png", img);
        Image b(640, 480);
        Put(b, L, 3025, 0, 0);
        Put(b, L, 3012, 310, 138, 4);
        WritePng(dir + "/cabin-b.png", b);
        Image cc(640, 480);
        Put(cc, L, 3032, 0, 0);
        Put(cc, L, 3041, 0, 0, 9);
        WritePng(dir + "/cabin-c.png", cc);
        Image sp(640, 480);
        Put(sp, L, 3030, 0, 0);
        Put(sp, L, 3014, 342, 0, 1);
        WritePng(dir + "/cabin-summer.png", sp);
        // Every season (rows winter, spring, summer, fall) in viewpoints A, B and C,
        // with the props each viewpoint shows in that season.
        struct Row { int view[3], propA, propB, room; };
        // One row per season: the views for A, B and C, then the props for A and B, then the room
        // behind them. The row's index also picks the exceptions below, so the order of the rows
        // matters.
        const Row rows[4] = {{{3033, 3034, 3035}, 3002, 3003, 4026}, {{3027, 3028, 3029}, 3015, 3016, 4040},
                             {{3030, 3031, 3032}, 3014, 3021, 4041}, {{3024, 3025, 3026}, 3010, 3012, 4036}};
        Image sheet(3 * 320, 4 * 240);
        for (int r = 0; r < 4; ++r)
            for (int v = 0; v < 3; ++v) {
                Image room(640, 480);
                // Here the room and its props go in before the view, which is laid over them.
                Put(room, L, rows[r].room, 0, 0);
                // Summer (row 2) has its prop 40 further right than the other seasons, and below
                // it takes none in viewpoint B.
                if (v == 0) Put(room, L, rows[r].propA, r == 2 ? 342 : 302, 0, 1);
                if (v == 1 && r != 2) Put(room, L, rows[r].propB, 310, 138, 3);
                Put(room, L, rows[r].view[v], 0, 0);
                // Winter's extra prop comes after the view because it stands in front of it.
                if (v == 0 && r == 0) Put(room, L, 3004, 46, 272, 2);
                sheet.Blit(Shrink(room, 2), v * 320, r * 240);
            }
        WritePng(dir + "/cabin-seasons.png", sheet);
        // The games corner with every object grayed but Hearts, Spades and Poker, Poker lit;
        // viewpoint A with Solitaire lit.
        Image gray(640, 480);
        Put(gray, L, 3029, 0, 0);
        // Loop 1 holds the grayed objects. Cels 2, 3 and 9 are left out as the games that stay
        // available, and 0 as it is Solitaire, which belongs to viewpoint A.
        for (int g : {1, 4, 5, 6, 7, 8, 10, 11, 12, 13}) Put(gray, L, 3041, 0, 0, g, 1);
        Put(gray, L, 3041, 0, 0, 9);
        WritePng(dir + "/cabin-c-grayed.png", gray);
        Image sol(640, 480);
        Put(sol, L, 3027, 0, 0);
        Put(sol, L, 3015, 302, 0, 1);
        Put(sol, L, 3041, 0, 0, 0);
        WritePng(dir + "/cabin-a-solitaire.png", sol);
    }
    // The space room's main scene with its parts.
    if (L.CelOf(4027)) {
        Image img(640, 480);
        Put(img, L, 4027, 0, 0);
        Put(img, L, 5018, 96, 0, 2);
        // Button positions, paired by index with by. The first six buttons use 5062 and the other
        // eight 5063.
        const int bx[14] = {140, 174, 208, 405, 439, 473, 109, 136, 167, 202, 411, 446, 477, 504};
        const int by[14] = {357, 345, 337, 337, 345, 357, 394, 378, 366, 356, 356, 366, 378, 394};
        // Hearts (position 1) lit, Spades (2) normal, the games without a room grayed.
        for (int i = 0; i < 14; ++i) Put(img, L, i < 6 ? 5062 : 5063, bx[i], by[i], i == 1 ? 3 : i == 2 ? 0 : 2);
        // At alpha 150 the planet is a little under 60 percent opaque, so the scene shows through
        // it. The next picture goes over it.
        Put(img, L, 5046, 245, 144, 0, 0, 150);
        Put(img, L, 5027, 200, 150);
        Put(img, L, 5068, 0, 0, 6);
        Put(img, L, 5011, 281, 384, 0);
        Put(img, L, 5024, 400, 30, 2);
        Put(img, L, 5028, 0, 0);
        // The ambient props lie over the foreground.
        for (int n : {5054, 5055, 5057, 5058, 5060, 5061}) Put(img, L, n, 0, 0, 3);
        Put(img, L, 5064, 0, 0, 6);
        WritePng(dir + "/space.png", img);
        // Every game's planet chosen in turn: its button lit, its planet and title
        // in the viewer (games by button position, four to a row, at half size).
        struct Chosen { int game, picture, x, y, title; };
        // Indexed by button position like bx and by, so the three tables must keep the same order.
        // Entry 1 is the planet drawn in the scene above: 5046 at (245, 144) with title cel 6. The
        // last three sit at (0, 0) and rely on the cel's own offset.
        const Chosen chosen[14] = {{6, 5044, 240, 139, 5}, {2, 5046, 245, 144, 6},  {3, 5051, 240, 140, 0},
                                   {9, 5049, 225, 140, 10}, {10, 5041, 220, 112, 3}, {8, 5052, 185, 149, 7},
                                   {4, 5048, 230, 123, 1}, {1, 5043, 270, 100, 4},  {5, 5045, 230, 115, 9},
                                   {7, 5042, 220, 130, 11}, {0, 5047, 220, 116, 2}, {11, 5065, 0, 0, 13},
                                   {12, 5066, 0, 0, 8},    {13, 5067, 0, 0, 12}};
        Image sheet(4 * 320, 4 * 240);
        for (int i = 0; i < 14; ++i) {
            const Chosen& ch = chosen[i];
            Image room(640, 480);
            Put(room, L, 4027, 0, 0);
            Put(room, L, 5018, 96, 0, i % 7);
            // The test for the chosen button comes first, so Hearts and Spades are lit in their
            // own turn and normal in the others' pictures.
            for (int b = 0; b < 14; ++b) Put(room, L, b < 6 ? 5062 : 5063, bx[b], by[b], b == i ? 3 : b == 2 || b == 1 ? 0 : 2);
            // The remainders only vary the frames from picture to picture.
            Put(room, L, ch.picture, ch.x, ch.y, i % 12, 0, 150);
            Put(room, L, 5027, 200, 150);
            Put(room, L, 5068, 0, 0, ch.title);
            Put(room, L, 5011, 281, 384, 0);
            Put(room, L, 5028, 0, 0);
            sheet.Blit(Shrink(room, 2), (i % 4) * 320, (i / 4) * 240);
        }
        WritePng(dir + "/space-planets.png", sheet);
        // The door scene, closed and half open, and the observation deck.
        for (int cel : {0, 3}) {
            Image door(640, 480);
            Put(door, L, 4030, 0, 0);
            Put(door, L, 5029, 124, 2, cel);
            // This part is shown only while the door is closed.
            if (cel == 0) Put(door, L, 5030, 184, 58, 0);
            WritePng(dir + (cel ? "/space-door-opening.png" : "/space-door.png"), door);
        }
        Image deck(640, 480);
        Put(deck, L, 4031, 0, 0);
        WritePng(dir + "/space-deck.png", deck);
    }
    // Ten random faces from the face maker's parts, drawn as the editor's
    // random face draws them and stacked as a composed face stacks them.
    if (L.CelOf(1001001)) {
        // One drawing step of a face. The product drawn is the part's chosen piece plus offset; a
        // cel of -1 stands for the skin tone, and a higher priority lies further in front.
        struct Layer { int part, offset, cel, priority; };
        // One piece may give several layers. Part 5, the hair, draws cel 1 at priority 6, behind
        // the head at 20, and cel 0 at 110, in front of it. Parts made of three products put the
        // lowest number on top: offset 0 has 62, offset 2 has 60.
        const Layer layers[] = {{0, 0, -1, 10}, {0, 0, 4, 1},    {1, 0, 0, 15},   {2, 0, -1, 20},  {2, 0, 4, 2},
                                {3, 0, 0, 62},  {3, 1, 0, 61},   {3, 2, 0, 60},   {4, 0, 0, 62},   {4, 1, 0, 61},
                                {4, 2, 0, 60},  {5, 0, 0, 110},  {5, 0, 1, 6},    {6, 0, 0, 32},   {6, 1, 0, 31},
                                {6, 2, 0, 30},  {7, 0, 0, 52},   {7, 1, 0, 51},   {7, 2, 0, 50},   {8, 0, 0, 45},
                                {8, 1, 0, 44},  {8, 2, 0, 43},   {9, 0, 0, 42},   {9, 1, 0, 41},   {9, 2, 0, 40},
                                {10, 0, 0, 80}, {11, 0, 0, 120}};
        std::vector<Layer> order(std::begin(layers), std::end(layers));
        // The sort has to be stable because priorities repeat: parts 3 and 4 both have a layer at
        // 62, and part 3 must stay the lower one.
        std::stable_sort(order.begin(), order.end(), [](const Layer& a, const Layer& b) { return a.priority < b.priority; });
        FaceMakerLists lists = FaceMakerPieces();
        Image img(5 * 104, 2 * 88);
        Fill(img, {214, 226, 236, 255});
        // The fixed seed keeps the ten faces the same from run to run, so pictures can be
        // compared.
        Rng rng(20240517);
        for (int f = 0; f < 10; ++f) {
            // Zero means the part is absent, and the drawing loop skips it.
            int picture[12] = {};
            int skin = rng.Below(4);
            for (int part = 0; part < 12; ++part) {
                // The coin is drawn before the tests, even for parts that don't use it. Moving it
                // below them would shift the random sequence and change the faces.
                int coin = rng.Below(2);
                // Parts 4 and 9 are not chosen by themselves: they are set along with 3 and 8.
                if (part == 4 || part == 9) continue;
                if (coin && (part == 10 || part == 11)) continue;
                // The clothing list depends on the piece chosen for part 0: its position in
                // pieces[0] selects the list. Part 0 must therefore be picked before part 1, as
                // the loop's order ensures.
                const std::vector<int>& list = part == 1 ? lists.clothing[size_t(std::max(0, int(std::find(
                    lists.pieces[0].begin(), lists.pieces[0].end(), picture[0]) - lists.pieces[0].begin())))]
                                                         : lists.pieces[part];
                int index = rng.Below(int(list.size()));
                picture[part] = list.empty() ? 0 : list[size_t(index)];
                // The partner takes the same index, so the lists of parts 3 and 4, and of 8 and 9,
                // must run in parallel.
                if (part == 3 || part == 8) picture[part + 1] = lists.pieces[part + 1][size_t(index)];
            }
            int x = (f % 5) * 104 + 2, y = (f / 5) * 88 + 2;
            for (const Layer& l : order)
                if (picture[l.part] > 0) Put(img, L, picture[l.part] + l.offset, x, y, l.cel < 0 ? skin : l.cel);
        }
        WritePng(dir + "/faceparts.png", Scale(img, 2));
        // Every piece of each list on one plain face, a picture per part.
        const std::pair<int, const char*> parts[] = {{1, "clothing"}, {2, "heads"}, {3, "eyes"},
                                                     {5, "hair"},     {6, "noses"}, {7, "mouths"},
                                                     {8, "brows"},    {10, "facialhair"}, {11, "glasses"}};
        for (auto [part, name] : parts) {
            // Clothing list 2 belongs to the body pieces[0][2] used below; the two indexes must
            // change together.
            const std::vector<int>& list = part == 1 ? lists.clothing[2] : lists.pieces[part];
            int n = int(list.size()), columns = 6;
            // Rounds the rows up: 13 pieces in 6 columns need (13 + 5) / 6 = 3 rows.
            Image sheet(columns * 102, (n + columns - 1) / columns * 86);
            Fill(sheet, {214, 226, 236, 255});
            for (int i = 0; i < n; ++i) {
                int picture[12] = {};
                // The plain face has no hair, facial hair or glasses, as parts 5, 10 and 11 stay 0
                // unless one of them is on show.
                for (int p : {2, 3, 4, 6, 7, 8, 9}) picture[p] = lists.pieces[p][0];
                picture[0] = lists.pieces[0][2];
                picture[1] = lists.clothing[2][0];
                // Must follow the defaults, since it replaces one of them with the piece on show.
                picture[part] = list[size_t(i)];
                if (part == 3 || part == 8) picture[part + 1] = lists.pieces[part + 1][size_t(i)];
                int x = (i % columns) * 102 + 1, y = (i / columns) * 86 + 1;
                // Skin tones cycle through four along the sheet: piece 5 is drawn with tone 1.
                for (const Layer& l : order)
                    if (picture[l.part] > 0) Put(sheet, L, picture[l.part] + l.offset, x, y, l.cel < 0 ? i % 4 : l.cel);
            }
            WritePng(dir + "/facepieces-" + name + ".png", Scale(sheet, 2));
        }
    }
    // Spades: the bid panel with its buttons and the score panel, over the table.
    if (L.CelOf(25196)) {
        Image img(640, 480);
        Put(img, L, 4004, 0, 0);
        // Centres the 292 x 86 panel and lowers it by 10, which puts it at (174, 207).
        int px = (640 - 292) / 2, py = (480 - 86) / 2 + 10;
        Put(img, L, 25196, px, py);
        for (int i = 0; i < 13; ++i) {
            // The buttons stand 20 apart; the fourth, for a bid of 4, is shown in cel 3 and the
            // others in cel 0.
            Put(img, L, 25198, px + 12 + 20 * i, py + 12, i == 3 ? 3 : 0);
            Text(img, L, 2, std::to_string(i + 1), px + 12 + 20 * i, py + 12 + 8, 19, 1);
        }
        Put(img, L, 25195, px + 13, py + 51, 0);
        Text(img, L, 2, "Show Hand", px + 13, py + 51 + 5, 120, 1);
        Put(img, L, 25195, px + 146, py + 51, 0);
        Text(img, L, 2, "Nil", px + 146, py + 51 + 5, 120, 1);
        Put(img, L, 25205, 3, 3);
        Text(img, L, 12, "Diruri & Bart", 3 + 11, 3 + 15);
        Text(img, L, 12, "120", 3 + 108, 3 + 15);
        // The name box is 90 wide and wraps, as the room's text does.
        Text(img, L, 12, "Marvin &", 3 + 11, 3 + 49);
        Text(img, L, 12, "Ethel", 3 + 11, 3 + 61);
        Text(img, L, 12, "87", 3 + 108, 3 + 55);
        WritePng(dir + "/spades.png", img);
        // The standings on a table of their own, where the room centres them.
        Image st(640, 480);
        Put(st, L, 4004, 0, 0);
        Put(st, L, 25209, 170, 63);
        Put(st, L, 25009, 170 + 207, 63 + 315, 0);
        Text(st, L, 2, "OK", 170 + 207, 63 + 315 + 5, 74, 1);
        WritePng(dir + "/spades-standings.png", st);
    }
    // The face maker's editor as it lays itself out.
    if (L.CelOf(2000017)) {
        Image img(640, 480);
        Put(img, L, 2000017, 0, 0);
        for (int n : {2000035, 2000036, 2000003, 2000059, 2000016, 2000021, 2000005}) Put(img, L, n, 0, 0, 0);
        Put(img, L, 2000042, 0, 0, 0);
        Put(img, L, 2000042, 0, 0, 4);
        for (int n : {2000033, 2000020, 2000002, 2000015}) Put(img, L, n, 0, 0, 0);
        for (int k = 0; k < 4; ++k) Put(img, L, 2000025 + k, 0, 0, k == 1 ? 3 : 0);
        const int cel[10] = {0, 2, 4, 10, 6, 12, 14, 8, 18, 16};
        // Even cels are the plain buttons and the next odd one is the chosen state: entry 3 draws
        // 10 + 1 = 11.
        for (int i = 0; i < 10; ++i) Put(img, L, 2000078, 0, 0, cel[i] + (i == 3 ? 1 : 0));
        for (int i = 0; i < 8; ++i) {
            // Two rows of four: i = 5 stands at (149, 103).
            int x = 48 + 101 * (i % 4), y = i < 4 ? 18 : 103;
            Put(img, L, 2000080, x, y, 1 + (i == 2 ? 4 : 0));
            Put(img, L, 2000037, x, y, 4);
            Put(img, L, 2000037, x, y, 8);
            // An eye piece takes three consecutive numbers, so the three samples start at 1003001,
            // 1003004 and 1003007.
            int eye = 1003001 + 3 * (i % 3);
            // Counts down so that the lowest number ends on top, as in the priorities of the face
            // layers. The matching group lies 100 higher.
            for (int k = 2; k >= 0; --k) Put(img, L, eye + k, x + 1, y + 1);
            for (int k = 2; k >= 0; --k) Put(img, L, eye + 100 + k, x + 1, y + 1);
        }
        for (int i = 0; i < 5; ++i) {
            Put(img, L, 2000077, 79 + 35 * i, 189, i == 0 ? 4 : 0);
            Text(img, L, 110, std::to_string(i + 1), 79 + 35 * i + 4, 189 + 3, 26, 1);
        }
        Put(img, L, 2000066, 0, 0, 5);
        // Product and cel, written out from back to front, so the order must be kept. 1004002
        // comes twice: cel 1 near the start, behind the face, and cel 0 last, over everything
        // else.
        const int parts[][2] = {{1001001, 4}, {1002001, 4}, {1004002, 1}, {1001001, 1}, {1001101, 0}, {1002001, 1},
                                {1005003, 0}, {1005002, 0}, {1005001, 0}, {1006003, 0}, {1006002, 0}, {1006001, 0},
                                {1003003, 0}, {1003002, 0}, {1003001, 0}, {1003103, 0}, {1003102, 0}, {1003101, 0},
                                {1007001, 0}, {1007101, 0}, {1004002, 0}};
        for (const auto& pc : parts) Put(img, L, pc[0], 503, 24, pc[1]);
        WritePng(dir + "/facemaker.png", img);
    }
    // A Hearts table as the room lays it out.
    if (L.CelOf(4021) && L.CelOf(27657) && L.CelOf(33000)) {
        Image img(640, 480);
        Put(img, L, 4021, 0, 0);
        struct Seat { int x, y, k; bool alt; };
        // Position, character and whether the seat uses the other portrait. With alt set,
        // character 9 draws face 33901 over mouth 33904 instead of 33900 over 33903.
        Seat seats[4] = {{245, 310, 3, false}, {10, 155, 0, false}, {165, 10, 7, false}, {530, 155, 9, true}};
        for (const Seat& st : seats) {
            int N = 33000 + 100 * st.k;
            Put(img, L, N + 3 + (st.alt ? 1 : 0), st.x + 30, st.y + 27, 0);
            Put(img, L, N + (st.alt ? 1 : 0), st.x, st.y);
            // The portrait is 84 high, so the name plate sits directly below it.
            Put(img, L, st.k == 7 ? 25211 : 27657, st.x + 1, st.y + 84);
            Text(img, L, 4, CharacterName(st.k), st.x + 11, st.y + 84 + 6, 82, 1);
            Text(img, L, 4, "Points: 26", st.x + 9, st.y + 84 + 23);
        }
        // A card's number is 2800 + 13 * suit + rank. For i = 5 that is suit 1 and rank 15 % 13 =
        // 2, so 2815. The step of 3 spreads the ranks without repeating a card.
        for (int i = 0; i < 13; ++i) Put(img, L, 2800 + (i / 4) * 13 + (i * 3) % 13, 185 + 18 + i * 20, 290 + 90);
        for (int i = 0; i < 10; ++i) Put(img, L, 27001, 85, 125 + i * 17);
        for (int i = 0; i < 10; ++i) Put(img, L, 27001, 240 + i * 20, 15 + 90);
        for (int i = 0; i < 10; ++i) Put(img, L, 27001, 500, 125 + i * 17);
        Put(img, L, 2800 + 3 * 13 + 11, 230, 155);
        Put(img, L, 2800 + 0 * 13 + 11, 300, 110);
        Put(img, L, 2800 + 3 * 13 + 0, 370, 155);
        Put(img, L, 27634, 208 + 44, 10 - 24);
        Put(img, L, 27634, 284, 310 - 26);
        Put(img, L, 25042, 325 - 40, 105 - 20, 1);
        Text(img, L, 2, "Nice play!", 325 - 40 + 42, 105 - 20 + 54 - 10 + 30, 124, 1);
        WritePng(dir + "/hearts-table.png", img);
        Image d(640, 480);
        Put(d, L, 4021, 0, 0);
        // The dialog's corner, (143, 117), is repeated in the sums below; moving the dialog means
        // changing them too.
        Put(d, L, 15052, 143, 117);
        Text(d, L, 2, "Hand Results", 150, 123);
        Put(d, L, 25009, 143 + 262, 117 + 168, 0);
        Text(d, L, 2, "OK", 143 + 262, 117 + 168 + 5, 74, 1);
        Put(d, L, 2288, 143 + 246, 117 + 64);
        Text(d, L, 4, "Points Taken", 143 + 155, 117 + 56);
        Text(d, L, 4, "Total Points", 143 + 256, 117 + 56);
        const char* names[4] = {CharacterName(3), CharacterName(0), CharacterName(7), CharacterName(9)};
        // Rows stand 19 apart. The first name is set in font 2 to tell it from the others; the
        // figures are samples, 0 to 12 points and totals from 20 to 47.
        for (int i = 0; i < 4; ++i) {
            Text(d, L, i == 0 ? 2 : 4, names[i], 143 + 33, 117 + 75 + 19 * i);
            Text(d, L, 4, std::to_string(i * 4), 143 + 183, 117 + 75 + 19 * i);
            Text(d, L, 4, std::to_string(20 + i * 9), 143 + 276, 117 + 75 + 19 * i);
        }
        Put(d, L, 27200, 470, 320);
        WritePng(dir + "/dialogs.png", d);
        // The statistics dialog with its tabs, centred on the table.
        Image stats(640, 480);
        Put(stats, L, 4021, 0, 0);
        Put(stats, L, 25054, 73, 64);
        // Product, offset from the dialog's corner at (73, 64), and cel. The first tab is the one
        // shown in a different cel.
        for (auto [n, x, y, cel] : std::vector<std::array<int, 4>>{{25146, 4, 24, 4}, {25144, 134, 24, 0}, {25142, 236, 24, 0}, {25143, 4, 7, 0}, {25142, 93, 7, 0}}) {
            Put(stats, L, n, 73 + x, 64 + y, cel);
        }
        WritePng(dir + "/statistics.png", stats);
    }
    // Card table: every face set and a row of backs.
    if (L.CelOf(2800)) {
        Image img(640, 480);
        if (L.CelOf(4004)) Put(img, L, 4004, 0, 0);
        else Fill(img, {20, 90, 40, 255});
        // The first card of each face set; a set holds 52 consecutive numbers, suit by suit.
        int bases[4] = {2800, 27023, 27075, 27127};
        // The suit moves on with the rank, so one row shows all four: s = 1 and k = 2 give suit 3,
        // card 27023 + 39 + 2 = 27064.
        for (int s = 0; s < 4; ++s)
            for (int k = 0; k < 13; ++k) Put(img, L, bases[s] + ((s + k) % 4) * 13 + k, 8 + k * 48, 6 + s * 92);
        for (int k = 0; k < 12; ++k) Put(img, L, 27001 + k, 8 + k * 52, 380);
        WritePng(dir + "/cards.png", img);
        for (int s = 0; s < 4; ++s) {
            Image set(13 * 60 + 8, 4 * 84 + 8);
            Fill(set, {30, 100, 50, 255});
            for (int suit = 0; suit < 4; ++suit)
                for (int k = 0; k < 13; ++k) Put(set, L, bases[s] + suit * 13 + k, 4 + k * 60, 4 + suit * 84);
            WritePng(dir + "/faces-" + std::to_string(bases[s]) + ".png", set);
            // Cuts out the last four ranks of the third suit, 240 x 84 pixels, and enlarges them
            // to 720 x 252 so that their detail can be judged.
            WritePng(dir + "/faces-" + std::to_string(bases[s]) + "-x3.png", Scale(set.Crop(4 + 9 * 60, 4 + 2 * 84, 4 * 60, 84), 3));
        }
        Image backs(12 * 60 + 8, 2 * 84 + 8);
        Fill(backs, {30, 100, 50, 255});
        // Listed one by one because the last back, 27757, lies outside the run from 27001 to
        // 27022.
        int order[23] = {27001, 27002, 27003, 27004, 27005, 27006, 27007, 27008, 27009, 27010, 27011, 27012,
                         27013, 27014, 27015, 27016, 27017, 27018, 27019, 27020, 27021, 27022, 27757};
        for (int i = 0; i < 23; ++i) Put(backs, L, order[i], 4 + (i % 12) * 60, 4 + (i / 12) * 84);
        WritePng(dir + "/backs.png", backs);
    }
}

}  // namespace resgen
