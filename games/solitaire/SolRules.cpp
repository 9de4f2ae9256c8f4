/*
 * Functions without state: Follows joins the two rank tests with the suit tests, and a rule value
 * the switches don't list, BUILD_NOTHING and EMPTY_NOTHING among them, refuses the card.
 */
#include "games/solitaire/SolRules.h"

namespace sol {

// With step 1 and wrap, an ace goes on a king: 13 + 1 = 1 + 13.
bool IsUp(int step, int wrap, int topRank, int rank) {
    return rank == topRank + step || (wrap && topRank + step == rank + 13);
}

// With step 1 and wrap, a king goes on an ace: 1 - 1 + 13 = 13.
bool IsDown(int step, int wrap, int topRank, int rank) {
    return rank == topRank - step || (wrap && topRank - step + 13 == rank);
}

bool Follows(const PileRules& r, int topRank, int topSuit, int rank, int suit) {
    bool up = IsUp(r.step, r.wrap, topRank, rank);
    bool down = IsDown(r.step, r.wrap, topRank, rank);
    bool sameSuit = suit == topSuit;
    bool otherColour = Colour(suit) != Colour(topSuit);
    switch (r.build) {
    case BUILD_UP: return up;
    case BUILD_DOWN: return down;
    case BUILD_UP_OR_DOWN: return up || down;
    case BUILD_UP_SUIT: return up && sameSuit;
    case BUILD_DOWN_SUIT: return down && sameSuit;
    case BUILD_UP_OTHER_COLOUR: return up && otherColour;
    case BUILD_DOWN_OTHER_COLOUR: return down && otherColour;
    // Another suit of the same colour passes too.
    case BUILD_DOWN_OTHER_SUIT: return down && !sameSuit;
    case BUILD_UP_OR_DOWN_OTHER_COLOUR: return (up || down) && otherColour;
    case BUILD_ANY: return true;
    default: return false;
    }
}

bool AcceptsOnEmpty(const PileRules& r, int rank) {
    switch (r.empty) {
    case EMPTY_ACE: return rank == 1 || rank == 14;
    case EMPTY_KING: return rank == 13;
    case EMPTY_RANK: return r.emptyRank == 0 || rank == r.emptyRank;
    case EMPTY_ANY: return true;
    default: return false;
    }
}

}  // namespace sol
