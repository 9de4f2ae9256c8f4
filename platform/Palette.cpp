/*
 * Holds 256 colours, first a built-in colour cube and later those of loaded palette data.
 * LoadFromData swaps the entries to blue, green, red and passes them to SetTarget, which makes
 * them current too. Only on an 8-bit screen does this lead on to the inverse table and
 * BlitHeaderColours. GammaCorrect stands apart and changes one colour in place.
 */
#include "platform/Palette.h"

#include <cmath>
#include <cstring>

#include "platform/AppServices.h"
#include "platform/Debug.h"
#include "platform/RunServices.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "platform/Blend.h"

double ProcessGamma = 1.0;
uint8_t BlitHeaderColours[256][4];

namespace {
constexpr size_t kPalHeader = 24;

void ColourCube(PaletteEntries& e) {
    for (int n = 0; n < 256; ++n) {
        // The index is read as bits rrrgggbb, and the factors 255/7 and 255/3 spread the levels
        // over a byte. Index 73 has red 2, green 2 and blue 1, stored as 85, 72, 72.
        int r = n >> 5, g = (n >> 2) & 7, b = n & 3;
        e[n][0] = static_cast<uint8_t>(b * 85);
        e[n][1] = static_cast<uint8_t>(g * 36.4285714285714306);
        e[n][2] = static_cast<uint8_t>(r * 36.4285714285714306);
        e[n][3] = 0;
    }
}
}  // namespace

VPalette::VPalette() : gamma_(ProcessGamma) {
    ColourCube(current_);
    ColourCube(target_);
}

void VPalette::GammaCorrect(uint8_t* bytes) const {
    if (!bytes || gamma_ <= 0)
        return;
    // Every byte's corrected value, worked out once for the gamma last used.
    static double tableGamma = 0;
    static uint8_t table[256];
    // All palettes share the table. tableGamma starts at 0, which no gamma that gets here equals,
    // so the first call fills it.
    if (tableGamma != gamma_) {
        for (int b = 0; b < 256; ++b) {
            // With gamma 2, byte 64 gives the root of 0.25, then 128.5, cut to 128.
            double v = std::trunc(std::pow(b / 256.0, 1.0 / gamma_) * 256.0 + 0.5);
            table[b] = static_cast<uint8_t>(v > 255 ? 255 : v < 0 ? 0 : v);
        }
        tableGamma = gamma_;
    }
    for (int k = 0; k < 3; ++k)
        bytes[k] = table[bytes[k]];
}

void Palette::LoadFromResource(int number) {
    if (VResourceCache* manager = AppResources())
        manager->LoadPalette(number, this);
}

bool Palette::LoadFromData(const uint8_t* data, size_t size) {
    if (!data || size < kPalHeader + 256 * 4)
        return false;
    // Swapped in a copy: the resource's own bytes stay as they were, so a
    // second load gives the same colours.
    PaletteEntries entries;
    std::memcpy(entries, data + kPalHeader, sizeof entries);
    for (auto& e : entries) {
        uint8_t t = e[0];
        e[0] = e[2];
        e[2] = t;
    }
    SetTarget(entries);
    Realize();
    return true;
}

void Palette::SetTarget(const PaletteEntries& entries) {
    std::memcpy(target_, entries, sizeof target_);
    // Cleared before SetCurrent, or RebuildInverse would keep the table of the former colours.
    inverseCurrent_ = 0;
    SetCurrent(target_);
}

void Palette::SetCurrent(const PaletteEntries& entries) {
    if (&entries != &current_)
        std::memcpy(current_, entries, sizeof current_);
    if (ScreenBitsPerPixel == 8)
        RebuildInverse();
}

void Palette::RebuildInverse() {
    // A second call for the same target, as Realize makes right after SetTarget, skips the costly
    // table and only copies the colours.
    if (!inverseCurrent_) {
        VTimer* timer = AppTimer();
        uint32_t start = timer ? timer->Ticks() : 0;
        inverseCurrent_ = 1;
        uint8_t triples[256][3];
        for (int i = 0; i < 256; ++i) {
            triples[i][0] = current_[i][2];
            triples[i][1] = current_[i][1];
            triples[i][2] = current_[i][0];
        }
        BuildInverseColourTable(triples);
        uint32_t end = timer ? timer->Ticks() : 0;
        DebugPrintf("Time to calculate inverse table: %d ticks.\n", static_cast<int>(end - start));
    }
    std::memcpy(BlitHeaderColours, current_, sizeof BlitHeaderColours);
}

void Palette::Realize() {
    // No system palette exists here: the 8-bit path converts through the
    // inverse table and these colours.
    SetCurrent(target_);
}
