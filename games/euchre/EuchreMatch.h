#pragma once
// Whole hands and games of Euchre between four computer seats, without a
// table: the rules' steps in the order the room takes them, every decision
// the computer player's. The tests and the benchmark play with it.
#include "games/euchre/EuchreRules.h"

class EuchreAI;
class Random;

namespace euchre {

struct MatchHand {
    bool thrownIn = false;   // everybody passed twice
    HandScore score;
};

// One hand from the shuffle to the score (the dealer chosen as the room
// does, the first from deck's generator).
MatchHand PlayMatchHand(EuchreState& s, EuchreAI& ai, Random& deck);

// Hands until a team reaches the target; the seat (South's or West's) whose
// team won, -1 when no team won within maxHands.
int PlayMatchGame(EuchreState& s, EuchreAI& ai, Random& deck, int maxHands = 500);

}  // namespace euchre
