/*
 * Places the columns, cells and foundations, chooses the pile for the next dealt card and tells
 * whether a top card can still move.
 */
#include "games/solitaire/SeaHaven.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void SeaHavenHand::Init(int i) {
    static const int kColumnX[SeaHaven::kColumns] = {35, 93, 151, 209, 268, 326, 385, 443, 501, 559};
    static const int kFoundationX[4] = {35, 93, 501, 559};
    SolPileSpec s;
    if (i < SeaHaven::kColumns) {
        s.x = kColumnX[i];
        s.y = 130;
        s.capacity = 18;
        s.build = BUILD_DOWN_SUIT;
        s.empty = EMPTY_KING;
        s.faceUp = 5;
    } else if (i < SeaHaven::kFirstFoundation) {
        s = CellSpec(kColumnX[3 + i - SeaHaven::kFirstCell], 20);
    } else {
        s = SuitFoundationSpec(kFoundationX[i - SeaHaven::kFirstFoundation], 20, SPREAD_NONE);
    }
    Apply(i, s);
}

int SeaHaven::NextDealPile(int i) {
    if (Pile(kColumns - 1)->Count() < 5)
        return (i + 1) % kColumns;
    // Column 9 gets its fifth card last, so 50 cards are down here; the other two go to cells 10
    // and 11, and a card on 11 ends the deal.
    return Pile(kFirstCell)->Count() == 0 ? kFirstCell : kFirstCell + 1;
}


bool SeaHaven::MovesAvailable() {
    return TopGoesTo(kFirstCell, 4, kFirstFoundation, 4) || TopGoesTo(kFirstCell, 4, 0, kColumns) ||
           TopGoesTo(0, kColumns, 0, kFirstFoundation + 4);
}
