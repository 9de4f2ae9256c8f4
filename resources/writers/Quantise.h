#pragma once
// Chooses a 256-entry colour table for a set of RGBA pictures and maps
// colours to its entries.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace reswrite {

struct ColourTable {
    uint8_t rgb[256][3] = {};   // red, green, blue
    int used = 0;               // entries that carry a chosen colour
};

class ColourHistogram {
public:
    // Counts the colours of pixels whose alpha is not 0.
    void AddRgba(const uint8_t* rgba, size_t pixelCount);
    void AddColour(uint8_t r, uint8_t g, uint8_t b, uint32_t count = 1);
    size_t DistinctColours() const { return counts_.size(); }

    // Up to maxColours entries: every colour exactly when there are few
    // enough, otherwise a median cut refined by a few weighted k-means passes.
    // The same histogram always gives the same table.
    ColourTable Quantise(int maxColours = 256) const;

private:
    std::unordered_map<uint32_t, uint32_t> counts_;   // 0xRRGGBB -> pixels
};

// Nearest entry by the sum of squared differences (first of equals), with a
// cache for repeated colours.
class ColourMatcher {
public:
    explicit ColourMatcher(const ColourTable& table);
    int Nearest(uint8_t r, uint8_t g, uint8_t b, int* distance = nullptr);

private:
    const ColourTable& table_;
    int entries_;
    std::unordered_map<uint32_t, uint32_t> cache_;   // colour -> index | distance << 8
};

}  // namespace reswrite
