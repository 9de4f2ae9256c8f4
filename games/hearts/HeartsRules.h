#pragma once
// The rules of Hearts that need the computer player: a card played with its
// consequences (voids shown, the remark it calls for, every seat's moon
// suspicion), and the choice of who says what about a situation.
#include <cstdint>

#include "games/hearts/HeartsState.h"

class HeartsAI;
class Random;

namespace hearts {

// Situation codes of the seat characters' remarks.
enum Remark : int {
    REMARK_NONE = -1,
    REMARK_GAME_OVER = 0,
    REMARK_HEARTS_BROKEN = 1,
    REMARK_MOON = 2,
    REMARK_MANY_POINTS = 4,
    REMARK_BIG_CLEAN_TRICK = 5,
    REMARK_BIG_TRICK = 6,
    REMARK_HEART_ON_SURE_TRICK = 7,
    REMARK_QUEEN = 8,
    REMARK_POINTED_TRICK = 9,
    REMARK_POINTS_ON_SURE_TRICK = 10,
    REMARK_HIGH_SPADE = 11,
};

// The acting seat plays the card: it goes to the trick, the seat is shown
// void where it did not follow (or led a heart before they broke), the
// remark is chosen and every other seat revises its moon suspicion. False
// (nothing changed) when the seat played already or does not hold it.
bool PlayCard(HeartsState& state, HeartsAI& ai, uint8_t code, int* remark);

// The trick's current winner cannot be beaten: every seat still to play is
// known void in its suit, or every higher card of it is in the pile. Uses
// the hand and skill the computer player's last call left.
bool CertainToWin(const HeartsState& state, HeartsAI& ai);

// The remark after a trick's points went to its winner.
int EndOfTrickRemark(const HeartsState& state, int winner);

// Who speaks and what: a seat, a game situation and a generic one (-1 for
// none), the chance of the generic one and the importance. No speaker:
// nothing is said.
struct RemarkPlan {
    int speaker = -1;
    int situation = -1;
    int generic = -1;
    double chance = 0.5;
    double importance = 1.0;
    bool Speaks() const { return speaker >= 0 && (situation != -1 || generic != -1); }
};
// computer[i]: seat i holds a computer character; skill[i] its skill.
RemarkPlan PlanRemark(const HeartsState& state, HeartsAI& ai, int remark, int index, const bool computer[kSeats],
                      const int skill[kSeats], Random* random);

}  // namespace hearts
