#include "games/hearts/HeartsCodes.h"

#include <cstdio>

namespace hearts {

const char* PositionName(int position) {
    static const char* const kNames[4] = {"SOUTH", "WEST", "NORTH", "EAST"};
    return position >= 0 && position < 4 ? kNames[position] : "Error";
}

void CardText(uint8_t code, char* out) {
    static const char kSuits[] = "?DCHS";
    static const char* const kCourts[4] = {"J", "Q", "K", "A"};
    int rank = CardRank(code);
    int suit = CardSuit(code);
    char suitLetter = suit >= 1 && suit <= 4 ? kSuits[suit] : '?';
    if (rank >= JACK && rank <= ACE)
        std::snprintf(out, 4, "%s%c", kCourts[rank - JACK], suitLetter);
    else
        std::snprintf(out, 4, "%hd%c", static_cast<short>(rank), suitLetter);
}

int CardFacePicture(int faceBase, uint8_t code) { return FacePicture(faceBase, TrickCardCode(code)); }

int PassTargetPosition(int position, int direction) {
    static const int kSteps[3] = {1, 3, 2};
    if (direction < PASS_LEFT || direction > PASS_ACROSS)
        return -1;
    return (position + kSteps[direction]) & 3;
}

}  // namespace hearts
