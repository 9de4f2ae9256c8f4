#include "tools/resgen/src/Recipes.h"

namespace resgen {

void RegisterCharacters(Registry&) {}

}  // namespace resgen
