#pragma once
// The Cribbage computer player's two decisions: which two of its six cards
// it lays away into the crib, and which card it plays in a pegging turn.
// Skill 0 Beginner, 1 Intermediate, 2 Advanced.
#include <cstdint>

#include "games/cribbage/CribbageState.h"

class Random;

namespace crib {

// The value of keeping the four cards other than hand indexes i and j, for
// a seat that owns the crib (sign +1) or not (-1).
int DiscardValue(const CribState& state, int seat, int i, int j, int skill);

struct DiscardChoice {
    int first = -1;    // the higher hand index
    int second = -1;   // the lower
};
// Every pair (i, j) of the six in order, the first of the best values
// winning a tie; the seat's discard indexes and ranks are set.
DiscardChoice ChooseCribCards(CribState& state, int seat, int skill);

// The hand index of the card the current seat plays at the pile's count, or
// -1 when it has none to play (it says Go). The hand lists its unplayed
// cards first afterwards. random draws the beginner's coin flips.
int ChoosePegCard(CribState& state, int skill, Random& random);

}  // namespace crib
