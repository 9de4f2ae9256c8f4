#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/Object.h"

// 256 colours, each blue, green, red, fourth byte.
using PaletteEntries = uint8_t[256][4];

// The gamma every new palette takes (1.0 until the window reads "Gamma").
extern double ProcessGamma;
// The colour entries of the blit header (the 8-bit path).
extern uint8_t BlitHeaderColours[256][4];

class VPalette : public Object {
public:
    VPalette();
    ~VPalette() override = default;
    virtual void Realize() {}

    // c' = trunc((c / 256) ^ (1 / gamma) * 256 + 0.5) on the three colour bytes.
    void GammaCorrect(uint8_t* bytes) const;

    const PaletteEntries& Current() const { return current_; }
    const PaletteEntries& Target() const { return target_; }
    bool InverseCurrent() const { return inverseCurrent_ != 0; }
    void MarkInverseStale() { inverseCurrent_ = 0; }
    double Gamma() const { return gamma_; }

protected:
    PaletteEntries current_;
    int inverseCurrent_ = 1;
    PaletteEntries target_;
    double gamma_ = 1.0;
};

class Palette : public VPalette {
public:
    Palette() = default;
    // Reads PAL resource n (24 header bytes, then 256 entries red, green,
    // blue, fourth) and makes it the palette; nothing when it is missing.
    void LoadFromResource(int number);
    // The same from the bytes of a PAL resource; false when too short.
    bool LoadFromData(const uint8_t* data, size_t size);
    void SetTarget(const PaletteEntries& entries);
    void SetCurrent(const PaletteEntries& entries);
    void RebuildInverse();
    void Realize() override;
};
