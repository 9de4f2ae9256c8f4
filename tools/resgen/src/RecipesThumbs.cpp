// Small previews of other pictures (the table backgrounds' thumbnails).
#include <cmath>

#include "tools/resgen/src/Recipes.h"

namespace resgen {

// Box filter: each target pixel is the plain average, channel by channel, of the source rectangle
// that maps onto it.
Image Shrink(const Image& src, int w, int h) {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Going from 640 to 100 wide, x = 1 covers source columns 6 to 11. The max keeps at
            // least one column when enlarging, so n is never 0 in the divisions below.
            int x0 = x * src.w / w, x1 = std::max(x0 + 1, (x + 1) * src.w / w);
            int y0 = y * src.h / h, y1 = std::max(y0 + 1, (y + 1) * src.h / h);
            long r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int j = y0; j < y1; ++j)
                for (int i = x0; i < x1; ++i) {
                    const Rgba& p = src.at(i, j);
                    r += p.r, g += p.g, b += p.b, a += p.a, ++n;
                }
            out.at(x, y) = {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), uint8_t(a / n)};
        }
    return out;
}

// Works on a copy of the entry, so the caller's own size and number stay untouched. An unknown
// recipe, or one that yields no cel, gives a fresh 640x480 image.
Image RenderRecipe(const std::string& recipe, const Entry& like) {
    Entry e = like;
    e.type = kTex;
    e.recipe = recipe;
    // A "seed" parameter replaces the entry's number for this rendering only.
    e.number = like.Int("seed", like.number);
    e.params["size"] = "640x480";
    Output o(e);
    if (const Recipe* r = Recipes().Find(kTex, recipe)) (*r)(e, o);
    for (const auto& p : o.products)
        if (p.sprite && !p.sprite->loops.empty() && !p.sprite->loops[0].empty()) return p.sprite->loops[0][0].img;
    return Image(640, 480);
}

namespace {

void Thumbnail(const Entry& e, Output& o) {
    int w = e.W(), h = e.H();
    Image pic;
    if (e.Str("of") == "random") {
        pic = Image(640, 480);
        const char* designs[4] = {"felt-green", "zen", "marble-blue", "cityscape"};
        for (int k = 0; k < 4; ++k) {
            Entry t = e;
            t.params["design"] = designs[k];
            Image part = Shrink(RenderRecipe("table", t), 320, 240);
            // Quarters fill row by row: k = 3 lands at (320, 240).
            pic.Blit(part, (k % 2) * 320, (k / 2) * 240);
        }
    } else {
        pic = RenderRecipe(e.Str("of", "table"), e);
    }
    Canvas c(w, h);
    c.Paste(Shrink(pic, w, h), 0, 0);
    if (e.Str("of") == "random") {
        // The dark offset copy must come first, to lie under the light one.
        c.Text("?", w / 2.0 + 2, h * 0.72 + 2, h * 0.6, {0, 0, 0}, 1, true, true, false, 0.6);
        c.Text("?", w / 2.0, h * 0.72, h * 0.6, Colour::Hex(0xFFF4C0), 1, true, true);
    }
    // Half-pixel insets make the 1-wide stroke cover exactly the outermost pixels.
    cairo_rectangle(c.cr(), 0.5, 0.5, w - 1, h - 1);
    c.Set(Colour::Hex(0x202020));
    cairo_set_line_width(c.cr(), 1);
    cairo_stroke(c.cr());
    o.AddSprite(e.number, OneCel(c.ToImage()));
}

}  // namespace

void RegisterThumbs(Registry& r) { r.Add(kTex, "thumbnail", Thumbnail); }

}  // namespace resgen
