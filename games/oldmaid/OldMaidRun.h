#pragma once
// Hands and whole games of Old Maid played on the rules alone, every seat
// drawing as a computer does (a person's seat throwing its pairs away by
// itself, as autoplay clicks them): the table's room script without its
// pictures, waits and remarks.
#include "games/oldmaid/OldMaidRules.h"

namespace oldmaid {

// The hand from its deal to its loser (Start first); the loser's seat, -1
// when it ran past a bound of turns.
int PlayHand(OldMaidRules& rules);
// The deal and every seat's first pairs (Start first): the hand waits for
// its first draw.
void PlayFirstPairs(OldMaidRules& rules);
// The drawing turns of a hand in play to its loser (a restored game goes
// on this way).
int PlayOn(OldMaidRules& rules);
// A game of the deck choice to the third troll mark: the seat that got it,
// -1 when it ran past maxHands. The marks are reset as the table resets
// them.
int PlayGame(OldMaidRules& rules, int deckChoice, int maxHands = 100);

}  // namespace oldmaid
