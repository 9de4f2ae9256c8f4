#include "games/euchre/EuchreCodes.h"

#include <cstdio>

namespace euchre {

void CardName(uint8_t code, char* out) {
    static const char kRanks[] = "JQKA";
    static const char kSuits[] = "SCDH";
    int rank = CardRank(code), suit = CardSuit(code);
    char s = suit <= HEARTS ? kSuits[suit] : '?';
    if (rank >= kJack && rank <= kAce)
        std::snprintf(out, 4, "%c%c", kRanks[rank - kJack], s);
    else
        std::snprintf(out, 4, "%d%c", rank, s);
}

const char* SuitName(int suit) {
    static const char* const kNames[4] = {"Spades", "Clubs", "Diamonds", "Hearts"};
    return IsSuit(suit) ? kNames[suit] : "none";
}

const char* PositionName(int position) {
    static const char* const kNames[4] = {"NORTH", "SOUTH", "EAST", "WEST"};
    return position >= 0 && position < 4 ? kNames[position] : "Error";
}

char PositionLetter(int position) { return position >= 0 && position < 4 ? "NSEW"[position] : '?'; }

}  // namespace euchre
