#include "games/spades/SpadesCodes.h"

#include <cstdio>

#include "table/CardCode.h"

namespace spades {

void CardName(uint8_t code, char* out) {
    static const char kRanks[] = "JQKA";
    static const char kSuits[] = "?DCHS";
    int rank = CardRank(code), suit = CardSuit(code);
    int n = 0;
    if (rank >= kJack && rank <= kAce)
        out[n++] = kRanks[rank - kJack];
    else
        n = std::snprintf(out, 3, "%hd", static_cast<short>(rank));
    out[n++] = suit >= 1 && suit <= 4 ? kSuits[suit] : '?';
    out[n] = 0;
}

const char* PositionName(int position) {
    static const char* const kNames[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    return position >= 0 && position <= 3 ? kNames[position] : "Error";
}

int FaceRow(int suit) { return RowOfTrickSuit(suit); }

int FacePicture(int faceBase, uint8_t code) { return ::FacePicture(faceBase, TrickCardCode(code)); }

}  // namespace spades
