#pragma once
// What the face maker's part recipes share: a piece drawn in the composed
// face's 100 by 84 box and cut to its drawn pixels, and the hair they draw
// in a file of their own.
#include <functional>
#include <vector>

#include "tools/resgen/src/Recipes.h"

namespace resgen {
namespace facepieces {

using Draw = std::function<void(Canvas&)>;

// A cel cut to its drawn pixels, placed by its offset in the 100 by 84 box.
Cel Trim(const Image& img);
Cel Piece(const Draw& d);
Sprite Cels(std::vector<Cel> cels);
void Fill(Canvas& c, uint32_t col, double a = 1);

constexpr int kHairCount = 30;
constexpr int kFacialHairCount = 12;
Sprite Hair(int v);
Sprite FacialHair(int v);

}  // namespace facepieces
}  // namespace resgen
