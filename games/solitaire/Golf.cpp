/*
 * Lays out the columns and the single foundation that both the columns and the stock play to. The
 * option for six columns changes the deal and the stock size together, while the seventh pile is
 * created either way.
 */
#include "games/solitaire/Golf.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

void GolfHand::Init(int i) {
    SolPileSpec s;
    if (i < Golf::kColumns) {
        s.x = 99 + 64 * i;
        s.y = 72;
        // Six with "Six columns"; the saved stride bounds a column.
        s.capacity = 6;
        s.take = TAKE_TO_FOUNDATION;
        s.faceUp = 5;
    } else {
        s = StackedSpec(FOUNDATION, 296, 296, 52);
        s.build = BUILD_UP_OR_DOWN;
        s.empty = EMPTY_ANY;
    }
    Apply(i, s);
}

// Adds the option's ban on covering a king to the general rule; game_ must therefore be a Golf.
bool GolfHand::CanAccept(SolCard* card) {
    SolCard* top = Top();
    if (IsFoundation() && top && top->GetRank() == 13 && static_cast<Golf*>(game_)->NoPlayOnKings())
        return false;
    return SolHand::CanAccept(card);
}

void Golf::ReadOptions() {
    sixColumns_ = ReadOptionBit(0);
    noPlayOnKings_ = ReadOptionBit(1);
    stockTurnCount = 1;
    // The stock gets what the columns leave: 52 - 6 * 6 = 16 or 52 - 7 * 5 = 17.
    stockSize = sixColumns_ ? 16 : 17;
}

void Golf::ApplyOptions() {
    // With six columns the seventh stays empty, so its outline is hidden.
    if (SolHand* last = Pile(kColumns - 1))
        last->ShowOutline(!sixColumns_);
}

bool Golf::IsDealComplete(SolHand* pile) {
    return pile && pile->GetId() == Columns() - 1 && pile->Count() == (sixColumns_ ? 6 : 5);
}

void Golf::AfterDeal() {
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}



bool Golf::MovesAvailable() {
    // A stock card can be turned whatever lies on the foundation, so this test comes before the
    // one for kings.
    if (GetStock() && GetStock()->GetCount() != 0)
        return true;
    SolCard* top = Pile(kFoundation)->Top();
    if (noPlayOnKings_ && top && top->GetRank() == 13)
        return false;
    return TopGoesTo(0, kColumns, kFoundation, 1);
}

int Golf::Score() {
    if (IsPreGame())
        return 0;
    int left = 0;
    for (int c = 0; c < kColumns; ++c)
        left += Pile(c) ? Pile(c)->Count() : 0;
    return left;
}
