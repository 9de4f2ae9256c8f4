/*
 * Plays a game in two phases, divided by Placing. While the stock or the turned-card pile holds
 * cards, CanAccept closes the foundations and bars moves between columns; afterwards the base
 * rules decide. AfterDeal turns the first card, and from then on StrategyHand::Remove turns the
 * next whenever the turned-card pile gives one up.
 */
#include "games/solitaire/Strategy.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

void StrategyHand::Init(int i) {
    static const int kColumnX[Strategy::kColumns] = {78, 139, 201, 262, 324, 385, 447, 508};
    static const int kFoundationX[4] = {92, 162, 434, 506};
    SolPileSpec s;
    if (i < Strategy::kColumns) {
        s.x = kColumnX[i];
        s.y = 20;
        s.capacity = 13;
        s.build = BUILD_ANY;
        s.wrap = 1;
        s.empty = EMPTY_ANY;
        s.take = TAKE_TO_FOUNDATION;
    } else if (i == Strategy::kTurned) {
        s.type = RESERVE_PILE;
        s.x = 338;
        s.y = 303;
        s.spread = SPREAD_NONE;
        s.spreadOnAdd = 0;
        s.capacity = 1;
        s.build = BUILD_ANY;
        s.empty = EMPTY_ANY;
    } else {
        // Piles 9 to 12 use entries 0 to 3 of kFoundationX.
        s = SuitFoundationSpec(kFoundationX[i - Strategy::kFirstFoundation], 303, SPREAD_NONE);
        s.empty = EMPTY_ANY;
        s.faceUp = 1;
    }
    Apply(i, s);
}

bool StrategyHand::CanAccept(SolCard* card) {
    SolHand* from = card ? card->GetPile() : nullptr;
    bool fromColumn = from && from->GetType() == TABLEAU;
    if ((IsFoundation() || (GetType() == TABLEAU && fromColumn)) && static_cast<Strategy*>(game_)->Placing())
        return false;
    return SolHand::CanAccept(card);
}

// The base removal comes first, since the turned-card pile holds just one card. Undo must not turn
// another, and an empty stock turns none.
void StrategyHand::Remove(SolCard* card) {
    SolHand::Remove(card);
    Stock* stock = game_ ? game_->GetStock() : nullptr;
    if (GetId() == Strategy::kTurned && !game_->undoing && stock && stock->GetCount() > 0)
        stock->Turn();
}

void Strategy::ReadOptions() {
    sixColumns_ = ReadOptionBit(0);
    stockTurnCount = 1;
    stockSize = 48;
}

void Strategy::ApplyOptions() {
    for (int c = 6; c < kColumns; ++c)
        if (SolHand* pile = Pile(c)) {
            pile->ShowOutline(!sixColumns_);
            // Columns 6 and 7 are closed by refusing a first card while empty.
            pile->Rules().empty = sixColumns_ ? EMPTY_NOTHING : EMPTY_ANY;
        }
}

bool Strategy::Placing() {
    return (GetStock() && GetStock()->GetCount() > 0) || (Pile(kTurned) && Pile(kTurned)->Count() > 0);
}

void Strategy::PrepareDeck() {
    // The aces go where the deal starts, the ace of suit 0 dealt first.
    SolCard* aces[4] = {};
    for (int i = 0; i < GetDeck()->Count(); ++i)
        if (SolCard* c = Card(i); c && c->GetRank() == 1)
            aces[c->GetSuit() & 3] = c;
    // The ace moved last ends up at the very end of the deck, so the loop runs down to suit 0.
    for (int s = 3; s >= 0; --s)
        if (aces[s])
            GetDeck()->MoveToEnd(aces[s]);
    // The dealt aces count as home already; the 48 others bring the count to 52.
    SetFoundationCount(4);
}

void Strategy::AfterDeal() {
    dealing = 1;
    SolHand* turned = Pile(kTurned);
    if (GetStock() && turned) {
        GetStock()->Turn();
        if (SolCard* card = turned->Top()) {
            card->SetPosition(turned->GetNextX(), turned->GetNextY());
            card->ShowFace();
        }
        GetStock()->Redraw();
    }
    dealing = 0;
    ClockMark(1);
}


bool Strategy::MovesAvailable() {
    if (GetStock() && GetStock()->GetCount() != 0)
        return true;
    // Looks at the eight columns and the turned-card pile. A foundation showing a 5 needs the 6 of
    // its suit on top of one of them.
    for (int i = 0; i <= kTurned; ++i) {
        SolCard* top = Pile(i)->Top();
        for (int f = kFirstFoundation; top && f < kFirstFoundation + 4; ++f) {
            SolCard* home = Pile(f)->Top();
            if (home && SolHand::SameSuit(home, top) && home->GetRank() + 1 == top->GetRank())
                return true;
        }
    }
    return false;
}
