#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "tools/resgen/src/Image.h"

namespace resgen {

// 0xRRGGBB colour with helpers for cairo.
struct Colour {
    double r, g, b;
    static Colour Hex(uint32_t rgb) {
        return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
    }
    Colour Mix(const Colour& o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Colour Lighter(double t) const { return Mix({1, 1, 1}, t); }
    Colour Darker(double t) const { return Mix({0, 0, 0}, t); }
};

// Small deterministic generator for textures and patterns.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Unit() { return double(Next() >> 11) / double(1ull << 53); }
    double Range(double a, double b) { return a + (b - a) * Unit(); }
    int Below(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }
};

// A cairo drawing surface of one picture.
class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() { return cr_; }
    int w() const { return w_; }
    int h() const { return h_; }
    Image ToImage();
    void Paste(const Image& img, double x, double y, double alpha = 1.0);
    // The picture scaled to w by h, centred on (cx, cy) and turned by angle (radians).
    void PasteScaled(const Image& img, double cx, double cy, double w, double h, double angle = 0, double alpha = 1.0);

    void Set(const Colour& c, double a = 1.0) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, a); }
    void RoundRect(double x, double y, double w, double h, double r);
    void FillRect(double x, double y, double w, double h, const Colour& c, double a = 1.0);
    void VGradient(double x, double y, double w, double h, const Colour& top, const Colour& bottom);
    // A raised (or sunk) panel in the control colours.
    void Bevel(double x, double y, double w, double h, const Colour& face, bool sunk, int depth = 2);
    // Text through cairo's FreeType backend; align 0 left, 1 centre, 2 right; y is the baseline.
    void Text(const std::string& utf8, double x, double y, double size, const Colour& c, int align = 0,
              bool bold = false, bool serif = false, bool italic = false, double alpha = 1.0);
    double TextWidth(const std::string& utf8, double size, bool bold = false, bool serif = false, bool italic = false);
    // Multiplies each pixel by a small random brightness change (grain).
    void Grain(Rng& rng, double amount);

private:
    void SelectFont(double size, bool bold, bool serif, bool italic);
    cairo_surface_t* surf_;
    cairo_t* cr_;
    int w_, h_;
};

}  // namespace resgen
