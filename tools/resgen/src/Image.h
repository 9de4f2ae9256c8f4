#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

// Straight (not premultiplied) RGBA pixel.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// One picture: width x height straight-alpha pixels, rows top-down.
struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;

    Image() = default;
    Image(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height)) {}
    Rgba& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
    const Rgba& at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
    Image Crop(int x, int y, int cw, int ch) const;
    void Blit(const Image& src, int dx, int dy);  // alpha-over
};

// A cel: a picture with its offset (added to a view's anchor).
struct Cel {
    Image img;
    int ox = 0, oy = 0;
};

// How the rows of a sprite may be coded.
enum class RunPolicy {
    Solid,      // transparent, opaque and index+alpha runs (hit tests and labels see it)
    TrueColour, // colour runs without a colour table (nothing tests the pixels)
};

struct Sprite {
    std::vector<std::vector<Cel>> loops;
    RunPolicy policy = RunPolicy::Solid;
};

bool WritePng(const std::string& path, const Image& img);

// Lays every cel of a sprite out on one sheet, for previews.
Image ContactSheet(const Sprite& s, int maxWidth = 1024);

}  // namespace resgen
