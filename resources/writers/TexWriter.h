#pragma once
// Writes sprite resources (TEX): RGBA cels in, loops of cels with a 256-entry
// colour table and run-length rows out. Used by the resource generator and
// the tests; it needs nothing of the program.
//
// Run kinds and what the writer uses them for:
//   1 transparent (alpha 0)
//   2 / 8 opaque colour-table indices (8 for a repeated index)
//   4 index with its own alpha (0 < alpha < 255)
//   16 / 32 / 64 add, multiply, multiply-add cels (see TexBlend)
//   130 / 136 opaque colours that the table doesn't hold (136 repeated)
//   132 such colours with their own alpha
// Only pixels of kinds 2 and 8 count for the hit test, so pictures that are
// clicked should be written with kClickableKinds.
#include <cstdint>
#include <string>
#include <vector>

#include "resources/writers/Quantise.h"

namespace reswrite {

// Bits of TexOptions::allowedKinds.
constexpr uint32_t KindBit(int kind) {
    return kind == 130 ? 1u << 8 : kind == 132 ? 1u << 9 : kind == 136 ? 1u << 10
                                                                       : static_cast<uint32_t>(kind) & 0x7F;
}
constexpr uint32_t kClickableKinds = KindBit(1) | KindBit(2) | KindBit(4) | KindBit(8);
constexpr uint32_t kIndexKinds = kClickableKinds | KindBit(16) | KindBit(32) | KindBit(64);
constexpr uint32_t kAllKinds = kIndexKinds | KindBit(130) | KindBit(132) | KindBit(136);

enum class TexBlend {
    Normal,        // transparent, opaque and translucent pixels as usual
    Add,           // every pixel with alpha > 0 is added to the picture (kind 16)
    Multiply,      // ... multiplied into it (kind 32)
    MultiplyAdd,   // ... multiplied by it, then added (kind 64)
};

struct TexCel {
    int width = 0, height = 0;       // 0..32767
    int originX = 0, originY = 0;    // stored as int16
    std::vector<uint8_t> rgba;       // width * height pixels, top row first, bytes R G B A
    TexBlend blend = TexBlend::Normal;
};

struct TexLoop {
    std::vector<TexCel> cels;
};

struct TexOptions {
    uint32_t allowedKinds = kAllKinds;
    // A colour whose nearest table entry is more than this far away (sum of
    // squared differences) is written as a colour run (130/132/136) when
    // those kinds are allowed; otherwise the index is used anyway.
    int directColourDistance = 0;
    // The colour table to use instead of quantising the cels' colours.
    const ColourTable* table = nullptr;
};

// Builds the TEX bytes; false (with a reason) for cels that can't be
// written: a size outside 0..32767, pixels missing, a row longer than 65,535
// bytes, or a blend cel without its kind allowed.
bool BuildTex(const std::vector<TexLoop>& loops, const TexOptions& options,
              std::vector<uint8_t>* out, std::string* error = nullptr);

// One loop of one cel, the common case.
bool BuildTexSingle(const TexCel& cel, const TexOptions& options, std::vector<uint8_t>* out,
                    std::string* error = nullptr);

}  // namespace reswrite
