#include "tools/resgen/src/Recipes.h"

namespace resgen {

void RegisterTables(Registry&) {}

}  // namespace resgen
