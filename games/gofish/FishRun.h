#pragma once
// Hands and whole games of Go Fish played on the rules alone, the computer
// choosing every ask (a person's seat at its own skill, as autoplay does):
// the table's room script without its pictures, waits and remarks.
#include "games/gofish/FishRules.h"

namespace fish {

// The hand from its deal to its end (SetUpHand first); false when it ran
// past a bound of steps.
bool PlayHand(FishRules& rules);
// The hand from the turn's ask to its end (a restored game goes on this
// way); false when it ran past a bound of steps.
bool PlayOn(FishRules& rules);
// A game from NewGame to its first seat with three hand wins; kNoSeat when
// it ran past maxHands.
int PlayGame(FishRules& rules, const FishOptions& options, int maxHands = 200);

}  // namespace fish
