#include "tools/resgen/src/Recipes.h"

namespace resgen {

void RegisterSounds(Registry&) {}

}  // namespace resgen
