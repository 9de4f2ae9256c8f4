/*
 * Converts card codes to picture numbers and log names.
 */
#include "games/poker/PokerCards.h"

namespace poker {

int FaceRow(uint8_t code) {
    switch (code & 0xF0) {
    case PokerSuit::Spades: return 0;
    case PokerSuit::Clubs: return 1;
    case PokerSuit::Diamonds: return 2;
    default: return 3;
    }
}

int FaceColumn(uint8_t code) {
    int rank = code & 0x0F;
    return rank == PokerRank::Ace ? 0 : rank + 1;
}

// Thirteen pictures to a suit row: the deuce of clubs, 0x10, is base + 13 + 1.
int FacePicture(int base, uint8_t code) { return base + FaceRow(code) * 13 + FaceColumn(code); }

const char* CardName(uint8_t code) {
    static const char kRanks[] = "23456789TJQKA";
    static const char kSuits[] = "CDHS";
    // Each card has its own buffer, so one name stays intact when another is asked for.
    static char names[kPokerDeckSize][3];
    if (!IsCardCode(code))
        return "--";
    int rank = code & 0x0F, suit = (code >> 4) - 1;
    char* n = names[suit * 13 + rank];
    n[0] = kRanks[rank];
    n[1] = kSuits[suit];
    n[2] = 0;
    return n;
}

}  // namespace poker
