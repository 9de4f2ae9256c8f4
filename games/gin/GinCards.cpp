/*
 * Turns ranks, suits and card bytes into short texts, giving question marks for values out of
 * range instead of reading past the tables.
 */
#include "games/gin/GinCards.h"

#include <cstdio>

namespace gin {

char SuitLetter(int suit) { return suit >= 0 && suit < kSuits ? "SCDH"[suit] : '?'; }

const char* RankName(int rank) {
    static const char* const kNames[] = {"01", "02", "03", "04", "05", "06", "07",
                                         "08", "09", "10", "Ja", "Qu", "Ki"};
    return rank >= 1 && rank <= kRanks ? kNames[rank - 1] : "??";
}

const char* SuitName(int suit) {
    static const char* const kNames[] = {"Sp", "Cl", "Di", "He"};
    return suit >= 0 && suit < kSuits ? kNames[suit] : "??";
}

void UpCardRankText(int rank, char* out) {
    // Ten is the one rank with two characters, which with the final null fill the 3 bytes.
    if (rank == 10) {
        std::snprintf(out, 3, "10");
        return;
    }
    out[0] = rank >= 1 && rank <= kRanks ? "A23456789TJQK"[rank - 1] : '?';
    out[1] = 0;
}

void CardName(uint8_t code, char* out) {
    if (!IsCardCode(code)) {
        std::snprintf(out, 4, "??");
        return;
    }
    static const char* const kRanksText[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // The check above keeps the table index within 0 to 12. Byte 58 is rank 10 of suit 3 and gives
    // "10H", which with its null fills all 4 bytes.
    std::snprintf(out, 4, "%s%c", kRanksText[RankOf(code) - 1], SuitLetter(SuitOf(code)));
}

}  // namespace gin
