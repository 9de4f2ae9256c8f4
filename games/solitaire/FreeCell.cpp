/*
 * Lays out columns, cells and foundations in one run of pile numbers and decides whether a
 * single-card move is left. The search tries the cheap tests on empty places along with the
 * card-by-card ones and stops at the first move found.
 */
#include "games/solitaire/FreeCell.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void FreeCellHand::Init(int i) {
    static const int kColumnX[8] = {60, 118, 176, 234, 293, 351, 410, 468};
    SolPileSpec s;
    if (i < FreeCell::kColumns) {
        s.type = TABLEAU;
        s.x = kColumnX[i];
        s.y = 130;
        s.capacity = 18;
        s.build = BUILD_DOWN_OTHER_COLOUR;
        s.empty = EMPTY_ANY;
        // Four columns of seven and four of six: 28 + 24 = 52 cards.
        s.faceUp = i < 4 ? 7 : 6;
    } else if (i < FreeCell::kFirstFoundation) {
        s = CellSpec(kColumnX[i - FreeCell::kFirstCell], 20);
    } else {
        // The cells stand above columns 0 to 3 and the foundations above columns 4 to 7, so pile
        // 12 takes kColumnX[4].
        s = SuitFoundationSpec(kColumnX[4 + i - FreeCell::kFirstFoundation], 20, SPREAD_DOWN_17);
    }
    Apply(i, s);
}


bool FreeCell::MovesAvailable() {
    bool emptyColumn = false, cardsInColumns = false, freeCell = false;
    for (int c = 0; c < kColumns; ++c)
        if (SolHand* pile = Pile(c)) {
            emptyColumn = emptyColumn || pile->Count() == 0;
            cardsInColumns = cardsInColumns || pile->Count() > 0;
        }
    for (int k = kFirstCell; k < kFirstFoundation; ++k)
        if (SolHand* cell = Pile(k))
            freeCell = freeCell || cell->Count() == 0;
    for (int k = kFirstCell; k < kFirstFoundation; ++k) {
        SolCard* c = Pile(k) ? Pile(k)->Top() : nullptr;
        if (GoesOnFoundation(c, kFirstFoundation, 4))
            return true;
    }
    for (int k = kFirstCell; k < kFirstFoundation; ++k) {
        SolCard* c = Pile(k) ? Pile(k)->Top() : nullptr;
        if (!c)
            continue;
        // An empty column takes any card, so one occupied cell is enough for a move.
        if (emptyColumn)
            return true;
        for (int col = 0; col < kColumns; ++col) {
            SolCard* top = Pile(col) ? Pile(col)->Top() : nullptr;
            // The cell card goes on a column top one rank higher: a black 7 on a red 8.
            if (top && top->GetRank() == c->GetRank() + 1 && SolHand::OtherColour(top, c))
                return true;
        }
    }
    if (cardsInColumns && freeCell)
        return true;
    for (int col = 0; col < kColumns; ++col)
        if (GoesOnFoundation(Pile(col) ? Pile(col)->Top() : nullptr, kFirstFoundation, 4))
            return true;
    for (int i = 0; i < kColumns; ++i) {
        SolCard* c = Pile(i) ? Pile(i)->Top() : nullptr;
        if (!c)
            continue;
        if (emptyColumn)
            return true;
        for (int j = 0; j < kColumns; ++j) {
            SolCard* top = j != i && Pile(j) ? Pile(j)->Top() : nullptr;
            // Here the roles are turned round: top is the lower card and would move onto c. With c
            // a red 8 and top a black 7, the 7 goes on the 8. As i and j run over all pairs of
            // columns, no direction is missed.
            if (top && top->GetRank() + 1 == c->GetRank() && SolHand::OtherColour(top, c))
                return true;
        }
    }
    return false;
}
