#pragma once
// Hands and whole games played on the rules alone, the computer player
// choosing for every seat (a person's seat as autoplay would, through the
// stock and the suit choice), the announcements dropped: the table's room
// script without its pictures, waits and remarks.
#include "games/crazy/CrazyAI.h"
#include "games/crazy/CrazyRules.h"

namespace crazy {

// The hand from its deal to its score (PrepareTable and StartHand first);
// false when it ran past a bound of steps.
bool PlayHand(CrazyRules& rules, CrazyAI& ai);
// A game from NewGame to its winner, hands dealt with the options given
// and the seats' persons and skills as they are; the winner's position,
// NO_SEAT when the game ran past maxHands.
int PlayGame(CrazyRules& rules, CrazyAI& ai, const CrazyOptions& options, int maxHands = 500);

}  // namespace crazy
