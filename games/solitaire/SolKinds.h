#pragma once
// The class that plays each solitaire kind: the registry above the kinds
// and the framework they build on (the room makes its game here).
#include "games/solitaire/SolKindTable.h"

class Solitaire_Game;

namespace sol {

// A new game object of the kind, null when the kind has no class yet.
Solitaire_Game* MakeGame(int kind);
bool KindExists(int kind);

}  // namespace sol
