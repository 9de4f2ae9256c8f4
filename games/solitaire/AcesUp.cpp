/*
 * Sets up the piles and rules of a solitaire with four columns, a waste and a discard pile.
 * ReadOptions must run before ApplyOptions, which passes its values on to the stock and the waste.
 * CanAccept judges a move by the number of the target pile, while MovesAvailable and IsWon read
 * the columns and stock to tell whether play can go on or has been won.
 */
#include "games/solitaire/AcesUp.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

namespace {
// The column the next stock card goes to, kept from game to game.
int g_nextColumn = 0;
constexpr int kAceRank = 14;
}  // namespace

void AcesUpHand::Init(int i) {
    static const int kColumnX[AcesUp::kColumns] = {183, 256, 329, 402};
    SolPileSpec s;
    s.take = TAKE_NEVER;
    s.empty = EMPTY_ANY;
    if (i < AcesUp::kColumns) {
        s.x = kColumnX[i];
        s.y = 87;
        // One dealt card plus twelve turns of the 48-card stock, one card per column each turn,
        // makes at most 13.
        s.capacity = 13;
        s.take = TAKE_FREE;
    } else if (i == AcesUp::kWaste) {
        s.type = WASTE;
        s.x = 91;
        s.y = 231;
        s.capacity = 5;
        s.build = BUILD_ANY;
        s.wrap = 1;
    } else {
        // StackedSpec replaces the whole spec, so the defaults set above are lost and empty has to
        // be set again.
        s = StackedSpec(FOUNDATION, 492, 127, 52);
        s.build = BUILD_ANY;
        s.wrap = 1;
        s.empty = EMPTY_ANY;
    }
    Apply(i, s);
}

bool AcesUpHand::OutrankedInSuit(const SolCard* card) const {
    for (int c = 0; card && c < AcesUp::kColumns; ++c) {
        SolCard* top = game_->Pile(c) ? game_->Pile(c)->Top() : nullptr;
        // The card may itself be one of these tops; the strict comparison keeps it from outranking
        // itself.
        if (top && top->GetSuit() == card->GetSuit() && top->GetRank() > card->GetRank())
            return true;
    }
    return false;
}

bool AcesUpHand::CanAccept(SolCard* card) {
    if (!card || GetCapacity() < Count() + 1 + card->Group().Count() || !SourceAllows(card))
        return false;
    if (GetId() == AcesUp::kWaste)
        return !static_cast<AcesUp*>(game_)->NoWastePile();
    if (GetId() < AcesUp::kColumns)
        return Count() == 0;
    return GetId() == AcesUp::kDiscard && OutrankedInSuit(card);
}

void AcesUp::ReadOptions() {
    noWastePile_ = ReadOptionBit(0);
    stockTurnCount = 4;
    stockSize = 48;
}

void AcesUp::ApplyOptions() {
    if (SolHand* waste = Pile(kWaste))
        waste->ShowOutline(!noWastePile_);
    if (GetStock())
        GetStock()->SetTurnCount(stockTurnCount);
}

// Each call moves on to the next column, 3 wrapping to 0, so it must be called once per card.
SolHand* AcesUp::StockTargetPile() {
    SolHand* pile = Pile(g_nextColumn);
    g_nextColumn = (g_nextColumn + 1) % kColumns;
    return pile;
}

void AcesUp::AfterDeal() {
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}


bool AcesUp::MovesAvailable() {
    if (GetStock() && GetStock()->GetCount() != 0)
        return true;
    SolHand* waste = Pile(kWaste);
    if (!noWastePile_ && waste && waste->Count() < 5)
        return true;
    bool empty = false, several = false;
    for (int c = 0; c < kColumns; ++c) {
        empty = empty || Pile(c)->Count() == 0;
        several = several || Pile(c)->Count() > 1;
    }
    // Filling the gap helps only if it uncovers another card; moving a column's lone card would
    // just shift the gap.
    if (empty && several)
        return true;
    // Two tops of one suit differ in rank, so the lower can be discarded.
    for (int a = 0; a < kColumns; ++a)
        for (int b = a + 1; b < kColumns; ++b)
            if (SolHand::SameSuit(Pile(a)->Top(), Pile(b)->Top()))
                return true;
    return false;
}

bool AcesUp::IsWon() {
    if (GetStock() && GetStock()->GetCount() != 0)
        return false;
    for (int c = 0; c < kColumns; ++c) {
        SolHand* pile = Pile(c);
        if (!pile || pile->Count() != 1 || pile->Top()->GetRank() != kAceRank)
            return false;
    }
    return true;
}

int AcesUp::Score() {
    if (IsPreGame())
        return 0;
    // The aces stay in the columns, so a win adds 4 for them: 48 + 4 = 52.
    return GetFoundationCount() + (IsWon() ? 4 : 0);
}
