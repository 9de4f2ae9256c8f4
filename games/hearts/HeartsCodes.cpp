/*
 * Thin conversions onto the shared card and seat helpers, plus the pass arithmetic.
 */
#include "games/hearts/HeartsCodes.h"

namespace hearts {

const char* PositionName(int position) { return SeatPositionName(position); }

void CardText(uint8_t code, char* out) { TrickCardName(TrickCardCode(code), out); }

int CardFacePicture(int faceBase, uint8_t code) { return FacePicture(faceBase, TrickCardCode(code)); }

int PassTargetPosition(int position, int direction) {
    static const int kSteps[3] = {1, 3, 2};
    if (direction < PASS_LEFT || direction > PASS_ACROSS)
        return -1;
    // East (3) passing right: (3 + 3) & 3 = 2, which is North.
    return (position + kSteps[direction]) & 3;
}

}  // namespace hearts
