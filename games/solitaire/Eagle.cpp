/*
 * Sets up the piles, allows one return of the waste to the stock, and decides whether a move
 * remains. The field redealUsed_ ties these together: HideStockReset sets it, Undo clears it,
 * PackState and AfterUnpack carry it through a saved game, and MovesAvailable reads it. Code that
 * only wants the button hidden must take care not to spend the redeal with it.
 */
#include "games/solitaire/Eagle.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

void EagleHand::Init(int i) {
    static const int kWingX[8] = {74, 136, 197, 258, 323, 384, 446, 508};
    static const int kWingY[8] = {131, 140, 151, 163, 163, 151, 140, 131};
    SolPileSpec s;
    if (i < Eagle::kWings) {
        s.x = kWingX[i];
        s.y = kWingY[i];
        s.capacity = 3;
        s.build = BUILD_DOWN_SUIT;
        s.wrap = 1;
        s.empty = EMPTY_ANY;
        s.pickUp = PICK_RUN_BASE;
        s.faceUp = 1;
        s.refillFrom = Eagle::kTrunk;
    } else if (i == Eagle::kWaste) {
        s = StockWasteSpec(161, 290);
    } else if (i == Eagle::kTrunk) {
        s = ReserveSpec(286, 297, 17);
    } else {
        s = BaseFoundationSpec(167 + 83 * (i - Eagle::kFirstFoundation), 35);
    }
    Apply(i, s);
}

void Eagle::ReadOptions() {
    seventeenReserve_ = ReadOptionBit(0);
    stockTurnCount = 1;
    // The cards left by the deal: 52 - 17 - 8 wings - 1 base card = 26, or 52 - 14 - 8 - 1 = 29.
    stockSize = seventeenReserve_ ? 26 : 29;
}

void Eagle::CreatePiles() {
    CreatePilesOf<EagleHand>();
    redealUsed_ = 0;
    CreateStockResetButton();
}

void Eagle::AfterDeal() { StartWithBaseCard(Pile(kTrunk), seventeenReserve_ ? 17 : 14, Pile(kFirstFoundation)); }


void Eagle::PackState() {
    // The base class packs first, so that its own packing cannot overwrite the byte set next.
    Solitaire_Game::PackState();
    SaveBuffer()[kRedealByte] = static_cast<uint8_t>(redealUsed_);
}


void Eagle::AfterUnpack() {
    redealUsed_ = SaveBuffer()[kRedealByte];
    SolHand* waste = Pile(kWaste);
    bool stockHolds = GetStock() && GetStock()->GetCount() > 0;
    if (GetResetButton()) {
        if (redealUsed_ || stockHolds || !waste || waste->Count() == 0) {
            // Hides the button directly, because HideStockReset would also mark the redeal as
            // used.
            GetResetButton()->Hide();
        } else {
            GetResetButton()->Enable();
            GetResetButton()->Show();
        }
    }
}

bool Eagle::MovesAvailable() {
    // An unused redeal counts as a move, so the tests below run only with the stock empty and the
    // redeal spent.
    if ((GetStock() && GetStock()->GetCount() != 0) || !redealUsed_)
        return true;
    for (int w = 0; w < kWings; ++w)
        if (FitsAFoundation(Pile(w)->Top()))
            return true;
    for (int i = 0; i < kWings; ++i) {
        SolHand* from = Pile(i);
        SolCard* c = from->Top();
        if (!c || from->Count() >= 3)
            continue;
        for (int j = 0; j < kWings; ++j) {
            SolHand* other = Pile(j);
            if (j == i)
                continue;
            if (other->Count() == 0 || other->Follows(c, other->Top()))
                return true;
            // A wing holds three cards, so a two-card run fits only on a wing with a single card.
            if (from->Count() == 1 && other->Count() >= 2) {
                SolCard* second = other->CardAt(other->Count() - 2);
                if (other->Follows(c, second) && other->IsMovableRun(second))
                    return true;
            }
        }
    }
    SolHand* waste = Pile(kWaste);
    if (FitsAFoundation(Pile(kTrunk)->Top()) || FitsAFoundation(waste->Top()))
        return true;
    SolCard* w = waste->Top();
    for (int i = 0; w && i < kWings; ++i) {
        SolHand* wing = Pile(i);
        if (wing->Count() == 0 || (wing->Count() <= 2 && wing->Follows(wing->Top(), w)))
            return true;
    }
    return false;
}

void Eagle::Undo() {
    // Noted before the undo, as the comparison needs both states. If the stock held cards and is
    // empty afterwards, the step taken back was the redeal itself. The flag must then be cleared
    // before ShowStockReset, which does nothing while it is set.
    bool resetSinceEmpty = redealUsed_ && GetStock() && GetStock()->GetCount() > 0;
    UndoInReverse();
    if (resetSinceEmpty && GetStock() && GetStock()->GetCount() == 0) {
        redealUsed_ = 0;
        ShowStockReset();
    }
}

void Eagle::UndoFromPile(SolCard* card) { undoAgain = IsRefill(card, Pile(kTrunk)) ? 1 : 0; }

void Eagle::ShowStockReset() {
    if (GetResetButton() && !redealUsed_)
        GetResetButton()->Show();
}

void Eagle::HideStockReset() {
    // Hiding the button during an undo must not use up the redeal.
    if (!undoing)
        redealUsed_ = 1;
    if (GetResetButton())
        GetResetButton()->Hide();
}
