/*
 * Sets up eight columns, three reserves fed from the stock, and four foundations, with two options
 * that change the rules of piles already made. Init gives the places and starting rules, and
 * ApplyOptions then sets what an empty column takes and whether foundations keep to one suit.
 */
#include "games/solitaire/Bristol.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

namespace {
// The reserve the next stock card goes to, kept from game to game.
int g_nextReserve = Bristol::kFirstReserve;
}  // namespace

void BristolHand::Init(int i) {
    static const int kColumnX[Bristol::kColumns] = {60, 118, 176, 234, 293, 351, 410, 468};
    static const int kReserveX[3] = {213, 284, 358};
    static const int kFoundationY[4] = {22, 113, 204, 295};
    SolPileSpec s;
    if (i < Bristol::kColumns) {
        s.x = kColumnX[i];
        s.y = 22;
        s.capacity = 15;
        s.build = BUILD_DOWN;
    } else if (i < Bristol::kFirstFoundation) {
        s = StackedSpec(RESERVE_PILE, kReserveX[i - Bristol::kFirstReserve], 310, 13);
        s.empty = EMPTY_ANY;
    } else {
        s = SuitFoundationSpec(528, kFoundationY[i - Bristol::kFirstFoundation], SPREAD_NONE);
        s.build = BUILD_UP;
    }
    Apply(i, s);
}

void Bristol::ReadOptions() {
    kingsFill_ = ReadOptionBit(0);
    inSuit_ = ReadOptionBit(1);
    stockTurnCount = 3;
    stockSize = 28;
}

void Bristol::ApplyOptions() {
    for (int c = 0; c < kColumns; ++c)
        if (SolHand* pile = Pile(c))
            pile->Rules().empty = kingsFill_ ? EMPTY_KING : EMPTY_NOTHING;
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        if (SolHand* pile = Pile(f))
            pile->Rules().build = inSuit_ ? BUILD_UP_SUIT : BUILD_UP;
}

// Every call moves g_nextReserve on, wrapping from the last reserve to the first, so calling this
// just to look would make the deal skip a reserve.
SolHand* Bristol::StockTargetPile() {
    SolHand* pile = Pile(g_nextReserve);
    g_nextReserve = g_nextReserve + 1 < kFirstFoundation ? g_nextReserve + 1 : kFirstReserve;
    return pile;
}

void Bristol::AfterDeal() {
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}


bool Bristol::MovesAvailable() {
    // Cards left in the stock count as a move. After that, tops of columns and reserves are tried
    // on foundations and columns, but not on reserves.
    if (GetStock() && GetStock()->GetCount() != 0)
        return true;
    return TopGoesTo(0, kFirstFoundation, kFirstFoundation, 4) || TopGoesTo(0, kFirstFoundation, 0, kColumns);
}
