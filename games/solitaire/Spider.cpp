/*
 * Deals, scores and undoes a seven-column game on top of the shared solitaire base. ReadOptions
 * sets the face-down count, which the pile setup and the end-of-deal test both follow. IsWon does
 * more than answer: it sends each completed column to ClearRun, which records every card as a move
 * of its own. Undo relies on those records to bring back the whole column together with the move
 * that completed it.
 */
#include "games/solitaire/Spider.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

namespace {
// The column the next stock card goes to, shared by every game.
int g_dealCursor = 0;
}  // namespace

void SpiderHand::Init(int i) {
    static const int kColumnX[Spider::kColumns] = {129, 192, 255, 318, 381, 445, 508};
    Spider* game = static_cast<Spider*>(GetGame());
    SolPileSpec s;
    s.x = kColumnX[i];
    s.y = 19;
    s.capacity = Spider::kColumnCapacity;
    s.build = BUILD_DOWN;
    s.empty = EMPTY_ANY;
    s.pickUp = PICK_RUN_BASE;
    s.faceDown = game && game->ThreeFaceDown() ? 3 : 2;
    s.faceUp = 1;
    Apply(i, s);
}

void Spider::ReadOptions() {
    threeFaceDown_ = ReadOptionBit(0);
    // Seven columns of four cards leave 52 - 28 = 24 for the stock; seven of three leave 52 - 21 =
    // 31.
    stockSize = threeFaceDown_ ? 24 : 31;
    stockTurnCount = kColumns;
}

void Spider::CreatePiles() {
    CreatePilesOf<SpiderHand>();
    for (int c = 0; c < kColumns; ++c)
        if (SolHand* pile = Pile(c))
            pile->SetDealCounts(threeFaceDown_ ? 3 : 2, 1);
}

// Each call moves the cursor on, so ask only once per card. From 0, a stock of 24 leaves it at 3,
// and the next game's stock starts at column 3.
SolHand* Spider::StockTargetPile() {
    if (g_dealCursor >= kColumns)
        g_dealCursor = 0;
    return Pile(g_dealCursor++);
}

bool Spider::IsDealComplete(SolHand* pile) {
    // The last column is full at its face-down cards plus one: 3 + 1 or 2 + 1.
    return pile && pile->GetId() == kColumns - 1 && pile->Count() == (threeFaceDown_ ? 4 : 3);
}

void Spider::AfterDeal() {
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}


void Spider::ClearRun(int column) {
    SolHand* pile = Pile(column);
    if (!pile)
        return;
    while (SolCard* card = pile->Top()) {
        // The flag is up only while the move is recorded, and the record is made before the card
        // leaves its pile.
        compoundMove = 1;
        card->RecordMove();
        compoundMove = 0;
        pile->Remove(card);
        card->Hide();
        card->SetPile(nullptr);
    }
    EnableUndoMenu(true);
    AddFoundationCount(kRun);
}

bool Spider::IsWon() {
    for (int c = 0; c < kColumns; ++c) {
        SolHand* pile = Pile(c);
        // Exactly 13 cards are needed, so a run lying on other cards stays in play.
        if (!pile || pile->Count() != kRun)
            continue;
        bool complete = true;
        for (int j = 0; j < kRun && complete; ++j) {
            SolCard* card = pile->CardAt(j);
            // Rank 13 is expected at j = 0 and rank 1 at j = 12; suits are not compared.
            complete = card->IsFaceUp() && card->GetRank() == kRun - j;
        }
        if (complete)
            ClearRun(c);
    }
    for (int c = 0; c < kColumns; ++c)
        if (Pile(c) && Pile(c)->Count() > 0)
            return false;
    return true;
}

int Spider::Score() {
    if (IsPreGame())
        return 0;
    int score = GetFoundationCount();
    for (int c = 0; c < kColumns; ++c) {
        SolHand* pile = Pile(c);
        if (!pile || pile->Count() < 2)
            continue;
        bool added = false;
        for (int j = 1; j < pile->Count(); ++j) {
            SolCard* under = pile->CardAt(j - 1);
            SolCard* card = pile->CardAt(j);
            bool step = under->IsFaceUp() && card->IsFaceUp() && card->GetRank() + 1 == under->GetRank();
            // The first step of a run scores 2 and each later one 1, so a run scores its length:
            // 9, 8, 7 gives 3. A full run gives 13, the same as AddFoundationCount adds when it is
            // cleared.
            if (step)
                score += added ? 1 : 2;
            added = step;
        }
    }
    return score;
}

bool Spider::MovesAvailable() {
    if (GetStock() && GetStock()->GetCount() > 0)
        return true;
    for (int c = 0; c < kColumns; ++c)
        if (Pile(c) && Pile(c)->Count() == 0)
            return true;
    for (int t = 0; t < kColumns; ++t) {
        SolHand* target = Pile(t);
        SolCard* top = target ? target->Top() : nullptr;
        if (!top)
            continue;
        for (int f = 0; f < kColumns; ++f) {
            SolHand* from = Pile(f);
            if (f == t || !from)
                continue;
            for (int j = 0; j < from->Count(); ++j) {
                SolCard* d = from->CardAt(j);
                if (!d->IsFaceUp() || d->GetRank() + 1 != top->GetRank())
                    continue;
                bool liftable = j == from->Count() - 1 || from->IsMovableRun(d);
                // The cards from j upward move together: 20 in the target plus 8 - 2 = 6 makes 26,
                // over the limit of 25.
                if (liftable && target->Count() + from->Count() - j <= kColumnCapacity)
                    return true;
            }
        }
    }
    return false;
}

void Spider::Undo() {
    undoing = 1;
    bool chain = UndoLastMoveCards();
    EndUndo();
    if (chain) {
        // The whole cleared column, then the move that completed it.
        for (bool more = true; more;) {
            more = false;
            // Goes on as long as a card of the latest move carries a chain mark. For one cleared
            // column, 12 passes follow the first undo.
            for (int i = 0; i < GetDeck()->Count() && !more; ++i)
                more = InLastMove(Card(i)) && Card(i)->Newest().chainMark != 0;
            if (more) {
                undoing = 1;
                UndoLastMoveCards();
                EndUndo();
            }
        }
        // The chain is used up, so this takes back the ordinary move that completed the column.
        undoing = 1;
        UndoLastMoveCards();
        EndUndo();
        AddFoundationCount(-kRun);
    }
}

