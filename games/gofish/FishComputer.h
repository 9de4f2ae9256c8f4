#pragma once
// The computer's ask in Go Fish: which rank it asks for and whom, from its
// hand and the memory of what every seat showed, forgetting by its skill.
#include "games/gofish/FishRules.h"

namespace fish {

struct AskChoice {
    int seat = kNoSeat;
    int rank = 0;
};

// The ask of the current seat (a computer, or a person's seat that
// autoplay plays) at the skill given; kNoSeat when nobody can be asked.
AskChoice ChooseAsk(const FishRules& rules, int skill);

}  // namespace fish
