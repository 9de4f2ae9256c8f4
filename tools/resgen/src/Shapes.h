#pragma once
#include <cairo.h>

namespace resgen {

enum Suit { kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3 };

// Appends a suit symbol path centred on (cx, cy), s pixels tall; flipped turns it upside down.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double s, bool flipped = false);

// Value noise in [0, 1), smooth, tiling nowhere; fbm sums octaves.
struct Noise {
    explicit Noise(unsigned seed);
    double At(double x, double y) const;
    double Fbm(double x, double y, int octaves, double gain = 0.5) const;

private:
    unsigned char perm_[512];
    double val_[256];
};

}  // namespace resgen
