#include "tools/resgen/src/Recipes.h"

namespace resgen {

void RegisterCards(Registry&) {}

}  // namespace resgen
