/*
 * Sets up the piles, deals with taking the waste back into the stock, and decides whether a move
 * remains. The choice of whole runs or part runs lives in the columns' rules: Init writes it when
 * the piles are made, and ApplyOptions writes it again on piles that exist. The reset button has
 * no saved state of its own; it is worked out from the stock and the waste.
 */
#include "games/solitaire/Canfield.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

namespace {
const int kColumnX[4] = {268, 342, 419, 496};
}  // namespace

void CanfieldHand::Init(int i) {
    Canfield* game = static_cast<Canfield*>(GetGame());
    SolPileSpec s;
    if (i < Canfield::kColumns) {
        s.x = kColumnX[i];
        s.y = 138;
        s.capacity = 15;
        s.build = BUILD_DOWN_OTHER_COLOUR;
        s.wrap = 1;
        s.empty = EMPTY_ANY;
        s.pickUp = game && game->FullBuilds() ? PICK_RUN_BASE : PICK_RUN;
        s.faceUp = 1;
        s.refillFrom = Canfield::kReserve;
    } else if (i == Canfield::kWaste) {
        s = StockWasteSpec(185, 268);
    } else if (i == Canfield::kReserve) {
        s = ReserveSpec(172, 139, 13);
    } else {
        s = BaseFoundationSpec(kColumnX[i - Canfield::kFirstFoundation], 36);
    }
    Apply(i, s);
}

void Canfield::ReadOptions() {
    thirteenReserve_ = ReadOptionBit(0);
    fullBuilds_ = ReadOptionBit(1);
    stockTurnCount = 3;
    // What the deal leaves: 52 - 13 - 4 columns - 1 base card = 34, or 52 - 10 - 4 - 1 = 37. A
    // change to the reserve or the columns must change these too.
    stockSize = thirteenReserve_ ? 34 : 37;
}

void Canfield::ApplyOptions() {
    for (int c = 0; c < kColumns; ++c)
        if (SolHand* pile = Pile(c))
            pile->Rules().pickUp = fullBuilds_ ? PICK_RUN_BASE : PICK_RUN;
}

void Canfield::CreatePiles() {
    CreatePilesOf<CanfieldHand>();
    CreateStockResetButton();
}

void Canfield::AfterDeal() { StartWithBaseCard(Pile(kReserve), thirteenReserve_ ? 13 : 10, Pile(kFirstFoundation)); }


void Canfield::AfterUnpack() {
    SolHand* waste = Pile(kWaste);
    bool stockHolds = GetStock() && GetStock()->GetCount() > 0;
    if (stockHolds || !waste || waste->Count() == 0)
        HideStockReset();
    else
        ShowStockReset();
}

bool Canfield::MovesAvailable() {
    SolHand* waste = Pile(kWaste);
    SolHand* reserve = Pile(kReserve);
    if (GetStock() && GetStock()->GetCount() != 0)
        return true;
    // The stock is empty from here on. Two or more waste cards count as a move because the waste
    // may be taken back without limit; a lone card would only come up again, so it is tested by
    // itself below.
    if (waste->Count() >= 2)
        return true;
    for (int c = 0; c < kColumns; ++c)
        if (FitsAFoundation(Pile(c)->Top()))
            return true;
    for (int i = 0; i < kColumns; ++i) {
        SolHand* from = Pile(i);
        SolCard* c = from->Top();
        if (!c)
            continue;
        for (int j = 0; j < kColumns; ++j) {
            SolHand* other = Pile(j);
            if (j == i)
                continue;
            if (other->Count() == 0)
                return true;
            // Walks down from the top of the other column, looking for a card that fits on c. With
            // 9, 8, 7 there, k = 0 tries the 7, k = 1 the 8 with the 7 on it, and k = 2 the whole
            // run.
            for (int k = 0; k < other->Count() && from->Count() + k < 25; ++k) {
                SolCard* d = other->CardAt(other->Count() - 1 - k);
                if (d->IsFaceUp() && other->Follows(c, d) && (k == 0 || other->IsMovableRun(d)))
                    return true;
            }
        }
    }
    if (FitsAFoundation(reserve->Top()) || FitsAFoundation(waste->Top()))
        return true;
    SolCard* w = waste->Top();
    for (int c = 0; w && c < kColumns; ++c) {
        SolCard* top = Pile(c)->Top();
        if (top ? Pile(c)->Follows(top, w) : true)
            return true;
    }
    return false;
}

void Canfield::Undo() {
    // A reset of the stock is tried first; the ordinary undo runs only when there was none to take
    // back.
    if (!UndoStockReset(kWaste))
        Solitaire_Game::Undo();
}

// A refill from the reserve follows by itself when a column empties, so it asks for a further undo
// to reach the player's own move.
void Canfield::UndoFromPile(SolCard* card) { undoAgain = IsRefill(card, Pile(kReserve)) ? 1 : 0; }

void Canfield::ShowStockReset() {
    SolHand* waste = Pile(kWaste);
    if (GetResetButton() && waste && waste->Count() > 0)
        GetResetButton()->Show();
}

void Canfield::HideStockReset() {
    if (GetResetButton())
        GetResetButton()->Hide();
}
