#pragma once
// Whole War games with the rules alone, every seat playing as the computer
// does, for the benchmark and the tests.
#include "games/war/WarRules.h"

namespace war {

struct WarRunResult {
    int victor = -1;         // UPPER, LOWER, or -1 for a tied game
    int decisions = 0;
    int wars = 0;
    int longestQueue = 0;    // the most steps one decision queued
    int passes = 0;          // room-script states gone through
    bool finished = false;
};

// A new game played to its end (or until the pass limit): both seats play
// their top card at their turn, every step queue is run at once.
WarRunResult PlayGame(WarRules& rules, int passLimit = 200000);
// The game under way played on from the state given.
WarRunResult PlayOn(WarRules& rules, int state, int passLimit = 200000);

}  // namespace war
