/*
 * Lays out columns, foundations and waste, deals the columns row by row and decides whether a move
 * is left. The stock turns its cards onto the waste; when it turns three at a time, the waste can
 * be turned back through the reset button, which this code shows, hides and restores after
 * loading. The stock keeps its own turn count, and that is updated from the option only before
 * play begins.
 */
#include "games/solitaire/Klondike.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

void KlonHand::Init(int i) {
    static const int kColumnX[7] = {140, 202, 263, 325, 386, 448, 509};
    SolPileSpec s;
    if (i < Klondike::kColumns) {
        s.type = TABLEAU;
        s.x = kColumnX[i];
        s.y = 18;
        // Column i starts with i face-down cards and can then hold a full run from king to ace:
        // column 6 needs 6 + 13 = 19 places.
        s.capacity = 13 + i;
        s.build = BUILD_DOWN_OTHER_COLOUR;
        s.empty = EMPTY_KING;
        s.pickUp = PICK_RUN;
        s.faceDown = i;
        s.faceUp = 1;
    } else if (i < Klondike::kWaste) {
        s = SuitFoundationSpec(73, 18 + 95 * (i - Klondike::kFirstFoundation), SPREAD_NONE);
    } else {
        s.type = WASTE;
        s.x = 245;
        s.y = 302;
        s.spread = SPREAD_NONE;
        s.spreadOnAdd = 0;
        s.capacity = 24;
        s.build = BUILD_ANY;
        s.empty = EMPTY_ANY;
        s.stackView = true;
    }
    Apply(i, s);
}

void Klondike::ReadOptions() {
    drawOne_ = ReadOptionBit(0);
    stockTurnCount = drawOne_ ? 1 : 3;
    // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24.
    stockSize = 24;
}

void Klondike::CreatePiles() {
    CreatePilesOf<KlonHand>();
    CreateStockResetButton();
}

bool Klondike::IsDealComplete(SolHand* pile) {
    return pile && pile->GetId() == kColumns - 1 && pile->Count() == pile->FaceDownCount() + pile->FaceUpCount();
}

int Klondike::NextDealPile(int i) {
    if (i < kColumns - 1)
        return i + 1;
    // The next row starts at the first column that still lacks cards.
    for (int c = 0; c < kColumns; ++c)
        if (SolHand* pile = Pile(c))
            if (pile->Count() < c + 1)
                return c;
    return kColumns - 1;
}

void Klondike::AfterDeal() {
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}


bool Klondike::MovesAvailable() {
    Stock* stock = GetStock();
    SolHand* waste = Pile(kWaste);
    if (!waste)
        return false;
    if (stock && stock->GetCount() > 0)
        return true;
    // The waste can be reset and turned again, which counts as a move only with more than one card
    // in it.
    if (stock && stock->GetTurnCount() == 3 && waste->Count() > 1)
        return true;
    SolCard* w = waste->Top();
    if (GoesOnFoundation(w, kFirstFoundation, 4))
        return true;
    for (int c = 0; w && c < kColumns; ++c) {
        SolCard* top = Pile(c) ? Pile(c)->Top() : nullptr;
        // On an empty column the waste card must be a king; otherwise it needs a top card one rank
        // higher in the other colour.
        if (top ? top->GetRank() == w->GetRank() + 1 && SolHand::OtherColour(top, w) : w->GetRank() == 13)
            return true;
    }
    for (int c = 0; c < kColumns; ++c)
        if (GoesOnFoundation(Pile(c) ? Pile(c)->Top() : nullptr, kFirstFoundation, 4))
            return true;
    for (int i = 0; i < kColumns; ++i) {
        SolHand* from = Pile(i);
        SolCard* c = from ? from->Top() : nullptr;
        if (!c)
            continue;
        for (int j = 0; j < kColumns; ++j) {
            SolHand* other = Pile(j);
            if (j == i || !other)
                continue;
            if (other->Count() == 0) {
                if (c->GetRank() == 13)
                    return true;
                continue;
            }
            for (int k = 0; k < other->Count(); ++k) {
                // Walks column j from its top card downwards, looking for a card d that could move
                // onto c, the top of column i. With c a red 9, a black 8 with two cards on it is
                // found at k = 2, provided the cards from d on form a movable run.
                SolCard* d = other->CardAt(other->Count() - 1 - k);
                if (!d->IsFaceUp())
                    continue;
                if (k + from->Count() >= 25)
                    break;
                if (d->GetRank() + 1 == c->GetRank() && SolHand::OtherColour(d, c) &&
                    (k == 0 || other->IsMovableRun(d)))
                    return true;
            }
        }
    }
    return false;
}

void Klondike::Undo() {
    // A stock reset is taken back by its own routine; the ordinary undo runs only when that
    // reports nothing done.
    if (!UndoStockReset(kWaste))
        Solitaire_Game::Undo();
}

void Klondike::Relayout() {
    Solitaire_Game::Relayout();
    // Once play has begun the stock keeps its turn count, so a changed option does not alter the
    // current game.
    if (IsPreGame() && GetStock())
        GetStock()->SetTurnCount(stockTurnCount);
}

void Klondike::ShowStockReset() {
    SolHand* waste = Pile(kWaste);
    if (GetResetButton() && GetStock() && GetStock()->GetTurnCount() == 3 && waste && waste->Count() >= 1)
        GetResetButton()->Show();
}

void Klondike::HideStockReset() {
    if (GetResetButton())
        GetResetButton()->Hide();
}

void Klondike::AfterUnpack() {
    SolHand* waste = Pile(kWaste);
    // The button is brought back for a game saved with the stock used up and cards in the waste.
    if (!drawOne_ && GetStock() && GetStock()->GetCount() == 0 && waste && waste->Count() > 0 && GetResetButton())
        GetResetButton()->Show();
}
