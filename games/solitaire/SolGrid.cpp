/*
 * Drives the turn-and-place cycle of the grid kinds. AfterDeal has the stock turn the first card,
 * and from then on Remove on the current pile turns the next, so each placement or discard brings
 * up a new card. CellsLeft decides both whether another card is turned and whether CheckEnd lets
 * play go on. PlanPlay makes the automatic choice between a cell and the waste from the kind's
 * cell values.
 */
#include "games/solitaire/SolGrid.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"
#include "table/BoardRoom.h"

using namespace sol;

void SolGridHand::Remove(SolCard* card) {
    SolHand::Remove(card);
    SolGridGame* game = static_cast<SolGridGame*>(GetGame());
    // While undoing, cards go back by themselves, so no new one may be turned. Removals from the
    // other piles leave the stock alone too.
    if (!game || game->undoing || GetId() != game->CurrentPile() || !game->GetStock())
        return;
    if (game->CellsLeft() || game->TurnsAfterGridFull()) {
        game->GetStock()->Turn();
        game->GetStock()->Redraw();
    }
}

SolPileSpec SolGridHand::GridCellSpec(int x, int y, int spread) {
    SolPileSpec s;
    s.x = x;
    s.y = y;
    s.spread = spread;
    s.capacity = 1;
    s.build = BUILD_ANY;
    s.empty = EMPTY_ANY;
    s.take = TAKE_NEVER;
    return s;
}

SolPileSpec SolGridHand::CurrentSpec(int x, int y) {
    SolPileSpec s = GridCellSpec(x, y, SPREAD_NONE);
    s.type = RESERVE_PILE;
    s.take = TAKE_FREE;
    return s;
}

SolPileSpec SolGridHand::WasteSpec(int x, int y, int capacity) {
    SolPileSpec s = GridCellSpec(x, y, SPREAD_DOWN_17);
    s.type = WASTE;
    s.capacity = capacity;
    return s;
}

void SolGridGame::ReadOptions() {
    noWastePile_ = ReadOptionBit(0);
    stockTurnCount = 1;
    stockSize = 52;
}

void SolGridGame::ApplyOptions() {
    if (SolHand* waste = Pile(waste_)) {
        waste->ShowOutline(!noWastePile_);
        waste->Rules().empty = noWastePile_ ? EMPTY_NOTHING : EMPTY_ANY;
    }
}

void SolGridGame::AfterDeal() {
    SolHand* current = Pile(current_);
    if (GetStock())
        GetStock()->Turn();
    // SolHand::Add neither positions nor shows a card while dealing is set, so the turned card
    // gets both here, before the flag is cleared.
    if (SolCard* card = current ? current->Top() : nullptr) {
        card->SetPosition(current->GetNextX(), current->GetNextY());
        card->ShowFace();
    }
    dealing = 0;
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}

int SolGridGame::FindFoundationFor(SolCard* card) {
    SolHand* waste = Pile(waste_);
    if (card && card->GetPile() == Pile(current_) && !noWastePile_ && waste && waste->Count() < wasteCapacity_)
        return waste_;
    return -1;
}

bool SolGridGame::CellsLeft() {
    for (int i = 0; i < cells_; ++i)
        if (Pile(i) && Pile(i)->Count() == 0)
            return true;
    return false;
}

void SolGridGame::CheckEnd() {
    BoardRoom::EnableSaveMenu(1);
    if (MovesAvailable())
        return;
    ClockMark(0);
    SetFoundationCount(Score());
    gameOver = 1;
    GoTo(IsWon() ? SOL_WON : SOL_OVER);
}

int SolGridGame::PlanPlay(SolPlay* plays, int max) {
    SolHand* current = Pile(current_);
    SolCard* card = current ? current->Top() : nullptr;
    if (max < 1 || !card || gameOver)
        return 0;
    int best = -1, bestValue = 0;
    for (int i = 0; i < cells_; ++i) {
        if (Pile(i)->Count() > 0)
            continue;
        int value = CellValue(i, card);
        // The first empty cell is taken even at a negative value, and a tie keeps the lower index:
        // values 3, 5, 5 in cells 0 to 2 choose cell 1.
        if (best < 0 || value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    if (best < 0)
        return 0;
    // With the default DiscardValue of 0, a best value of 0 discards the card, but once the waste
    // is full the same card goes into the cell.
    if (bestValue <= DiscardValue() && FindFoundationFor(card) >= 0)
        plays[0] = PlayRightClick(card);
    else
        plays[0] = PlayDrag(card, Pile(best));
    return 1;
}
