#pragma once
// What the cabin's recipes share: the ink of its outlines and each game's
// object alone on a transparent play area.
#include "tools/resgen/src/Recipes.h"

namespace resgen {
namespace cabin {

inline const Colour kInk = Colour::Hex(0x2A1A0C);

// Fills the current path with the current source and outlines it in ink.
void FillSourceInk(Canvas& c, double line = 1.0, double inkAlpha = 0.8);
void FillInk(Canvas& c, const Colour& fill, double line = 1.0, double inkAlpha = 0.8);

// Each game's object alone on a transparent play area, drawn once.
const Image& ObjectLayer(int game);

}  // namespace cabin
}  // namespace resgen
