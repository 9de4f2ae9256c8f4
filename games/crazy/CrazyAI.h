#pragma once
// The computer player of Crazy Eights: which card the current seat plays
// (none: it draws) and, after an eight, which suit it names. Its one field
// is the skill of the seat it chose for last (0 Beginner, 1 Intermediate,
// 2 Advanced; the first two choose alike).
#include <cstdint>

#include "games/crazy/CrazyRules.h"

class CrazyAI {
public:
    using Dice = int (*)(int n);

    // dice gives the suit choice's draws below n (RandomBelow when none).
    explicit CrazyAI(Dice dice = nullptr);

    // The card the current seat plays, kNoCard to draw. An eight comes with
    // the current suit already set to the suit chosen.
    uint8_t ChooseCard(crazy::CrazyRules& rules);
    // The suit to name after an eight of eightSuit from the hand holding it.
    int ChooseSuit(int eightSuit, const crazy::HandCodes& hand);
    int GetSkill() const { return skill_; }

private:
    uint8_t ExpertCard(const crazy::CrazyRules& rules, const crazy::HandCodes& hand, int r, int s) const;

    Dice dice_;
    int16_t skill_ = 1;
};
