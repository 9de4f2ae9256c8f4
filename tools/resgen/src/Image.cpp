/*
 * Crops and blends RGBA pictures, writes them as PNG files and lays a sprite's cels out on one
 * sheet. ContactSheet first places the cels to learn the sheet's size, then blits them over a
 * checkerboard; the resulting image can go straight to WritePng.
 */
#include "tools/resgen/src/Image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

namespace resgen {

Image Image::Crop(int x, int y, int cw, int ch) const {
    Image out(cw, ch);
    for (int j = 0; j < ch; ++j)
        for (int i = 0; i < cw; ++i) {
            int sx = x + i, sy = y + j;
            // The rectangle may hang over any edge; pixels outside the source stay transparent
            // black, so the result is always cw by ch.
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) out.at(i, j) = at(sx, sy);
        }
    return out;
}

void Image::Blit(const Image& src, int dx, int dy) {
    for (int j = 0; j < src.h; ++j) {
        int y = dy + j;
        if (y < 0 || y >= h) continue;
        for (int i = 0; i < src.w; ++i) {
            int x = dx + i;
            if (x < 0 || x >= w) continue;
            const Rgba& s = src.at(i, j);
            Rgba& d = at(x, y);
            // An opaque source, or an empty destination, needs no blending and is copied whole.
            // The next test skips clear source pixels, so oa is above zero when it divides.
            if (s.a == 255 || d.a == 0) {
                d = s;
                continue;
            }
            if (s.a == 0) continue;
            // Colours are weighted by alpha and divided by the combined alpha, because pixels are
            // not premultiplied. Source alpha 128 over opaque gives da 127 and oa 255, so red 200
            // over 100 becomes 150.
            int sa = s.a, da = d.a * (255 - sa) / 255, oa = sa + da;
            d.r = uint8_t((s.r * sa + d.r * da) / oa);
            d.g = uint8_t((s.g * sa + d.g * da) / oa);
            d.b = uint8_t((s.b * sa + d.b * da) / oa);
            d.a = uint8_t(oa);
        }
    }
}

bool WritePng(const std::string& path, const Image& img) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in any later png call
    // also ends in this clean-up and returns false.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, uint32_t(img.w), uint32_t(img.h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < img.h; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&img.px[size_t(y) * size_t(img.w)]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

Image ContactSheet(const Sprite& s, int maxWidth) {
    // Shelf packing, loops on their own rows, on a checkerboard so transparency shows.
    int x = 0, y = 0, rowH = 0, width = 0;
    struct Place { const Cel* c; int x, y; };
    std::vector<Place> places;
    for (const auto& loop : s.loops) {
        for (const auto& c : loop) {
            // With maxWidth 1024, cels 300 wide land at 0, 304 and 608; a fourth at 912 would
            // reach 1212, so it starts a new row. The x > 0 test lets a cel wider than the sheet
            // take a row alone, widening the sheet instead of wrapping forever.
            if (x > 0 && x + c.img.w > maxWidth) {
                x = 0;
                y += rowH + 4;
                rowH = 0;
            }
            places.push_back({&c, x, y});
            x += c.img.w + 4;
            width = std::max(width, x);
            rowH = std::max(rowH, c.img.h);
        }
        x = 0;
        y += rowH + 4;
        rowH = 0;
    }
    // A sprite without cels still gives a sheet at least one pixel each way.
    Image out(std::max(width, 1), std::max(y, 1));
    for (int j = 0; j < out.h; ++j)
        for (int i = 0; i < out.w; ++i) {
            uint8_t v = ((i / 8 + j / 8) & 1) ? 200 : 150;
            out.at(i, j) = {v, v, v, 255};
        }
    // The places hold pointers into s, which is not changed in between.
    for (const auto& p : places) out.Blit(p.c->img, p.x, p.y);
    return out;
}

}  // namespace resgen
