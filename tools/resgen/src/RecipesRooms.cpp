#include "tools/resgen/src/Recipes.h"

namespace resgen {

void RegisterRooms(Registry&) {}

}  // namespace resgen
