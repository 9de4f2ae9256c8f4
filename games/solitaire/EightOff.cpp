/*
 * Lays out the columns, cells and foundations, steers the deal for both layouts, and tests for
 * remaining moves. NextDealPile and IsDealComplete must agree on the layout, as one picks the
 * route and the other its end.
 */
#include "games/solitaire/EightOff.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void EightHand::Init(int i) {
    SolPileSpec s;
    if (i < Eight::kColumns) {
        s.x = 48 + 58 * i;
        s.y = 39;
        s.capacity = 11;
        s.build = BUILD_DOWN_SUIT;
        s.empty = EMPTY_ANY;
        // Four columns of 7 and four of 6 make 52.
        s.faceUp = i < 4 ? 7 : 6;
    } else if (i < Eight::kFirstFoundation) {
        s = CellSpec(48 + 58 * (i - Eight::kFirstCell), 285);
        s.spread = SPREAD_NONE;
        s.spreadOnAdd = 0;
        s.faceUp = i < 12 ? 1 : 0;
    } else {
        s = SuitFoundationSpec(520, 39 + 82 * (i - Eight::kFirstFoundation), SPREAD_NONE);
        s.wrap = 1;
    }
    Apply(i, s);
}

void Eight::ReadOptions() {
    kingsOnly_ = ReadOptionBit(0);
    dealToReserves_ = ReadOptionBit(1);
}

void Eight::ApplyOptions() {
    for (int c = 0; c < kColumns; ++c)
        if (SolHand* pile = Pile(c))
            pile->Rules().empty = kingsOnly_ ? EMPTY_KING : EMPTY_ANY;
}

bool Eight::IsDealComplete(SolHand* pile) {
    if (dealToReserves_)
        return Pile(kFirstCell + 3) && Pile(kFirstCell + 3)->Count() == 1;
    return pile && pile->GetId() == 3 && pile->Count() == 7;
}

int Eight::NextDealPile(int i) {
    // The last column is the last to get its sixth card, so all 48 are out by then; the deal goes
    // on to cells 8, 9, 10 and 11.
    if (dealToReserves_ && Pile(kColumns - 1)->Count() >= 6)
        return i < kFirstCell ? kFirstCell : i + 1;
    return (i + 1) % kColumns;
}


bool Eight::MovesAvailable() {
    // The target range 0 to 19 covers columns, cells and foundations alike.
    return TopGoesTo(kFirstCell, kCells, kFirstFoundation, 4) || TopGoesTo(kFirstCell, kCells, 0, kColumns) ||
           TopGoesTo(0, kColumns, 0, kFirstFoundation + 4);
}
