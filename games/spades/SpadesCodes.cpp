/*
 * Translates Spades card bytes, suits and positions through the trick-card helpers.
 */
#include "games/spades/SpadesCodes.h"

#include "table/CardCode.h"

namespace spades {

void CardName(uint8_t code, char* out) { TrickCardName(TrickCardCode(code), out); }

const char* PositionName(int position) { return SeatPositionName(position); }

int FaceRow(int suit) { return RowOfTrickSuit(suit); }

// The leading :: reaches the global helper past this function of the same name.
int FacePicture(int faceBase, uint8_t code) { return ::FacePicture(faceBase, TrickCardCode(code)); }

}  // namespace spades
