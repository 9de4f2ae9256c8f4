#pragma once
// A whole game of two computer seats in the state alone, hand after hand in
// the order the table plays them (the deal, the discards, the cut, the
// pegging with its Go points, the show), with no pictures and no waits: for
// the benchmark and the head-to-head runs of the computer player's skills.
#include "games/cribbage/CribbageState.h"

class Random;

namespace crib {

struct PlayoutResult {
    int winner = -1;
    int skunk = 0;       // 0, 1 or 2
    int hands = 0;
    int scores[kSeats] = {};
};

// One hand from the shuffle to the crib count; false once a seat has won
// (the game is over mid-hand).
bool PlayoutHand(CribState& state, const int skills[kSeats], Random& deck, Random& choices);
// A game from the first deal to 121, the end of the game counted.
PlayoutResult PlayoutGame(CribState& state, const int skills[kSeats], Random& deck, Random& choices);

}  // namespace crib
