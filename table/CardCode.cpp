#include "table/CardCode.h"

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
    return ZevraCardCode::Of(code.Rank(), row < 0 ? 15 : row);
}

TrickCardCode ToTrickCode(ZevraCardCode code) {
    int rank = code.Rank() == 1 ? 14 : code.Rank();
    return TrickCardCode::Of(rank, TrickSuitOfRow(code.Row()));
}

int FacePicture(int faceBase, int row, int rank) {
    if (rank == 14)
        rank = 1;
    return faceBase + row * 13 + (rank - 1);
}

int FacePicture(int faceBase, ZevraCardCode code) { return FacePicture(faceBase, code.Row(), code.Rank()); }

int FacePicture(int faceBase, TrickCardCode code) {
    return FacePicture(faceBase, RowOfTrickSuit(code.Suit()), code.Rank());
}
