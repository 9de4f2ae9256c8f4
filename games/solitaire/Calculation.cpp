/*
 * Sets up the piles, the accept rule and the test for remaining moves of a game whose foundations
 * each climb by their own step. Init stores that step in the foundation's rules, NextRank works
 * out the next rank from it, and CanAccept compares ranks through NextRank without looking at
 * suits. The four starters are laid beside the foundations instead of in them, so the stock size
 * and the win test deal with the other 48 cards.
 */
#include "games/solitaire/Calculation.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

namespace {
const int kRowY[4] = {20, 111, 202, 293};
}  // namespace

void CalcHand::Init(int i) {
    static const int kColumnX[Calculation::kColumns] = {119, 188, 257, 326, 396};
    SolPileSpec s;
    s.build = BUILD_ANY;
    s.empty = EMPTY_ANY;
    if (i < Calculation::kColumns) {
        s.x = kColumnX[i];
        s.y = 20;
        s.capacity = 18;
        s.take = TAKE_TO_FOUNDATION;
    } else if (i == Calculation::kHand) {
        s.type = RESERVE_PILE;
        s.x = 43;
        s.y = 173;
        s.spread = SPREAD_NONE;
        s.capacity = 1;
    } else {
        int f = i - Calculation::kFirstFoundation;
        s = StackedSpec(FOUNDATION, 467, kRowY[f], 13);
        s.build = BUILD_UP;
        s.step = f + 1;
        s.wrap = 1;
        s.empty = EMPTY_ANY;
    }
    Apply(i, s);
}

// With no card on the pile the starter counts as the base, and its rank equals the step. Step 3
// thus asks for 6, 9, 12, then 12 + 3 - 13 = 2, and so on. As 13 is prime, each step passes
// through all the other ranks before it reaches the king.
int CalcHand::NextRank() const {
    int step = Rules().step;
    SolCard* top = Top();
    int base = top ? top->GetRank() : step;
    if (base == 13)
        return 0;
    return base + step > 13 ? base + step - 13 : base + step;
}

bool CalcHand::CanAccept(SolCard* card) {
    SolHand* from = card ? card->GetPile() : nullptr;
    if (!card || (from && from->IsFoundation()) || Count() + 1 + card->Group().Count() > GetCapacity())
        return false;
    // A column refuses cards from another column. The test of the empty rule holds for filled
    // columns too, so EMPTY_NOTHING shuts the fifth column completely.
    if (GetType() == TABLEAU)
        return Rules().empty != EMPTY_NOTHING && !(from && from->GetType() == TABLEAU);
    if (IsFoundation())
        return !card->HasGroup() && card->GetRank() == NextRank();
    return false;
}

bool Calculation::IsStarter(const SolCard* card) {
    int s = card ? card->GetRank() : 0;
    return s >= 1 && s <= 4 && card->GetSuit() == s - 1;
}

void Calculation::ReadOptions() {
    fourColumns_ = ReadOptionBit(0);
    stockTurnCount = 1;
    stockSize = 48;
}

void Calculation::ApplyOptions() {
    if (SolHand* last = Pile(kColumns - 1)) {
        last->ShowOutline(!fourColumns_);
        last->Rules().empty = fourColumns_ ? EMPTY_NOTHING : EMPTY_ANY;
    }
}

void Calculation::LayStarters(bool fromDeck) {
    for (int i = 0; GetDeck() && i < GetDeck()->Count(); ++i) {
        SolCard* c = Card(i);
        if (!IsStarter(c))
            continue;
        c->SetPriority(1);
        if (!fromDeck)
            continue;
        c->SetPlaced(true);
        c->SetPosition(kStarterX, kRowY[c->GetRank() - 1]);
        c->ShowFace();
    }
}

void Calculation::PrepareDeck() {
    LayStarters(true);
    // No card is dealt: the other 48 stay in the stock.
    SkipDeal();
}

void Calculation::AfterDeal() {
    dealing = 0;
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}


bool Calculation::MovesAvailable() {
    if (GetStock() && GetStock()->GetCount() != 0)
        return true;
    // The range takes in the hand pile, which follows the columns. Moving the hand card to a
    // column is not counted, since it would uncover no new card.
    return TopGoesTo(0, kHand + 1, kFirstFoundation, 4);
}
