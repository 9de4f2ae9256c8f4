#pragma once
// A game of four computer seats played straight through on the state,
// by the same steps the table takes (no pictures, no script, no delays):
// for the tests and the benchmarks.
#include <cstdint>

#include "games/hearts/HeartsState.h"

class HeartsAI;
class Random;

namespace hearts {

struct HandReport {
    int hand = 0;
    int points[kSeats] = {};      // taken this hand
    int totals[kSeats] = {};      // after the hand was scored
    bool passed = false;          // the hand had passing
    int direction = PASS_NONE;
};

// Called after each hand; return false to stop.
using HandObserver = bool (*)(const HeartsState& state, const HandReport& report, void* context);

// Plays a whole game from StartGame to the end (or until the observer
// stops it, or 200 hands); gives the number of hands played. Every seat is
// a computer seat of the AI's skills; shuffles with the generator.
int PlayGame(HeartsState& state, HeartsAI& ai, Random& random, const HeartsOptions& options,
             HandObserver observer = nullptr, void* context = nullptr);

}  // namespace hearts
