/*
 * Converts card bytes between the two packings and derives face pictures and printed names from
 * them. Both conversions go through the two switches that match suits with rows, each undoing the
 * other for the four suits. An unmatched suit or row becomes a value outside the real ones.
 */
#include "table/CardCode.h"

#include <cstdio>

int RowOfTrickSuit(int suit) {
    switch (suit) {
    case SUIT_DIAMONDS: return ROW_DIAMONDS;
    case SUIT_CLUBS: return ROW_CLUBS;
    case SUIT_HEARTS: return ROW_HEARTS;
    case SUIT_SPADES: return ROW_SPADES;
    default: return -1;
    }
}

int TrickSuitOfRow(int row) {
    switch (row) {
    case ROW_SPADES: return SUIT_SPADES;
    case ROW_CLUBS: return SUIT_CLUBS;
    case ROW_DIAMONDS: return SUIT_DIAMONDS;
    case ROW_HEARTS: return SUIT_HEARTS;
    default: return 0;
    }
}

ZevraCardCode ToZevraCode(TrickCardCode code) {
    int row = RowOfTrickSuit(code.Suit());
    // Row 15 marks a bad suit. The queen of spades, rank 12 and suit 4, gets row 0 and so byte 12.
    return ZevraCardCode::Of(code.Rank(), row < 0 ? 15 : row);
}

TrickCardCode ToTrickCode(ZevraCardCode code) {
    int rank = code.Rank() == 1 ? 14 : code.Rank();
    return TrickCardCode::Of(rank, TrickSuitOfRow(code.Row()));
}

int FacePicture(int faceBase, int row, int rank) {
    if (rank == 14)
        rank = 1;
    // With base 2800 the queen of clubs is 2800 + 1 * 13 + 11 = 2824.
    return faceBase + row * 13 + (rank - 1);
}

int FacePicture(int faceBase, ZevraCardCode code) { return FacePicture(faceBase, code.Row(), code.Rank()); }

int FacePicture(int faceBase, TrickCardCode code) {
    return FacePicture(faceBase, RowOfTrickSuit(code.Suit()), code.Rank());
}

void TrickCardName(TrickCardCode code, char* out) {
    static const char kCourts[] = "JQKA";
    static const char kSuits[] = "?DCHS";
    int rank = code.Rank(), suit = code.Suit();
    int n = 0;
    if (rank >= 11 && rank <= 14)
        out[n++] = kCourts[rank - 11];
    else
        n = std::snprintf(out, 3, "%d", rank);
    // For a ten, n is 2 here, so the terminator takes the fourth byte.
    out[n++] = suit >= 1 && suit <= 4 ? kSuits[suit] : '?';
    out[n] = 0;
}

const char* SeatPositionName(int position) {
    static const char* const kNames[4] = {"SOUTH", "WEST", "NORTH", "EAST"};
    return position >= 0 && position < 4 ? kNames[position] : "Error";
}
