/*
 * Lays out seven columns, applies the two options, sends the stock's cards to the columns and
 * judges the table. Moves, the win and the score are read straight from the columns.
 */
#include "games/solitaire/Scorpion.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

namespace {
// The column the next stock card goes to, kept from game to game.
int g_nextColumn = 0;
}  // namespace

void ScorpionHand::Init(int i) {
    static const int kColumnX[Scorpion::kColumns] = {146, 207, 269, 330, 392, 454, 515};
    SolPileSpec s;
    s.x = kColumnX[i];
    s.y = 13;
    s.capacity = Scorpion::kMaxCards;
    s.build = BUILD_DOWN_SUIT;
    s.wrap = 1;
    s.empty = EMPTY_ANY;
    s.pickUp = PICK_ANY_FACE_UP;
    s.faceUp = 7;
    Apply(i, s);
}

void Scorpion::ReadOptions() {
    threeFaceDown_ = ReadOptionBit(0);
    kingsOnly_ = ReadOptionBit(1);
    stockTurnCount = 3;
    stockSize = 3;
}

void Scorpion::ApplyOptions() {
    for (int c = 0; c < kColumns; ++c) {
        SolHand* pile = Pile(c);
        if (!pile)
            continue;
        pile->Rules().empty = kingsOnly_ ? EMPTY_KING : EMPTY_ANY;
        // Either way the column gets seven cards, 2 + 5 or 3 + 4; with seven columns that deals 49
        // and leaves the three of stockSize.
        if (c < 4)
            pile->SetDealCounts(threeFaceDown_ ? 3 : 2, threeFaceDown_ ? 4 : 5);
    }
}

SolHand* Scorpion::StockTargetPile() {
    // Each call moves the counter on, so it must be made once per stock card: three cards go to
    // columns 0, 1 and 2, and the next call, even in a new game, finds 3 and starts at 0 again.
    if (g_nextColumn >= 3)
        g_nextColumn = 0;
    return Pile(g_nextColumn++);
}

void Scorpion::AfterDeal() {
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}


bool Scorpion::MovesAvailable() {
    if (GetStock() && GetStock()->GetCount() != 0)
        return true;
    for (int c = 0; c < kColumns; ++c) {
        SolHand* pile = Pile(c);
        bool empty = pile->Count() == 0;
        if (empty && !kingsOnly_)
            return true;
        for (int o = 0; o < kColumns; ++o) {
            SolHand* other = o == c ? nullptr : Pile(o);
            for (int j = 0; other && j < other->Count(); ++j) {
                SolCard* card = other->CardAt(j);
                // On a column with cards, a face-up card at any depth counts, as the cards on it
                // move along.
                if (empty ? card->GetRank() == 13 : card->IsFaceUp() && WouldAccept(pile, card))
                    return true;
            }
        }
    }
    return false;
}

bool Scorpion::IsWon() {
    for (int c = 0; c < kColumns; ++c) {
        SolHand* pile = Pile(c);
        if (pile->Count() == 0)
            continue;
        // While the stock is undealt the columns hold 49 cards, which full columns of 13 cannot
        // make up, so the stock needs no test.
        if (pile->Count() != 13)
            return false;
        for (int j = 0; j < 13; ++j) {
            SolCard* card = pile->CardAt(j);
            if (!card->IsFaceUp() || card->GetRank() != 13 - j || card->GetSuit() != pile->CardAt(0)->GetSuit())
                return false;
        }
    }
    return true;
}

int Scorpion::Score() {
    if (IsPreGame())
        return 0;
    int score = 0;
    for (int c = 0; c < kColumns; ++c) {
        SolHand* pile = Pile(c);
        int j = 0;
        while (j < pile->Count() && !pile->CardAt(j)->IsFaceUp())
            ++j;
        bool previousAdded = false;
        for (++j; j < pile->Count(); ++j) {
            SolCard* under = pile->CardAt(j - 1);
            SolCard* card = pile->CardAt(j);
            bool adds = card->IsFaceUp() && card->GetSuit() == under->GetSuit() && card->GetRank() + 1 == under->GetRank();
            // The first pair of a run scores 2 and each further pair 1: king, queen, jack, ten in
            // suit give 2 + 1 + 1 = 4, a whole suit 2 + 11 = 13.
            if (adds)
                score += previousAdded ? 1 : 2;
            previousAdded = adds;
        }
    }
    return score;
}
