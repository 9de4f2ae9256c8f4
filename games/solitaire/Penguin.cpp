/*
 * Runs a game of columns, cells and foundations that all start from a randomly drawn base rank.
 * Preparing the deck gathers cards of that rank for the foundations, the deal visits three
 * foundations and then the columns in rotation, and AfterDeal fixes the base from the first
 * foundation's card. The rank below the base then decides what a restricted empty column takes,
 * both when a card is dropped and when the end test looks for moves.
 */
#include "games/solitaire/Penguin.h"

#include "games/solitaire/SolCard.h"
#include "platform/Random.h"

using namespace sol;

void PenguinHand::Init(int i) {
    static const int kFoundationY[4] = {35, 118, 201, 284};
    SolPileSpec s;
    if (i < Penguin::kFirstCell) {
        s.x = 147 + 63 * i;
        s.y = 14;
        s.capacity = 18;
        s.build = BUILD_DOWN_SUIT;
        s.wrap = 1;
        s.empty = EMPTY_ANY;
        s.pickUp = PICK_RUN_BASE;
        s.faceUp = 7;
    } else if (i < Penguin::kFirstFoundation) {
        s.type = RESERVE_CELL;
        s.x = 147 + 63 * (i - Penguin::kFirstCell);
        s.y = 310;
        s.capacity = 1;
        s.build = BUILD_ANY;
        s.empty = EMPTY_ANY;
    } else {
        s = BaseFoundationSpec(60, kFoundationY[i - Penguin::kFirstFoundation]);
        // Only the first three foundations are dealt a starter; the fourth begins empty.
        s.faceUp = i < Penguin::kFirstFoundation + 3 ? 1 : 0;
    }
    Apply(i, s);
}

bool PenguinHand::CanAccept(SolCard* card) {
    Penguin* game = static_cast<Penguin*>(GetGame());
    // The type test leaves empty cells out of the restriction, so they still take any card the
    // base class allows.
    if (card && game && game->Restricted() && GetType() == TABLEAU && Count() == 0 &&
        card->GetRank() != game->RankBelowBase())
        return false;
    return SolHand::CanAccept(card);
}

void Penguin::ReadOptions() {
    restrictedEmptyColumns_ = ReadOptionBit(0);
    fourthStarterFirst_ = ReadOptionBit(1);
}

int Penguin::RankBelowBase() {
    SolHand* first = Pile(kFirstFoundation);
    SolCard* base = first ? first->CardAt(0) : nullptr;
    int rank = base ? base->GetRank() : FoundationBaseRank();
    // Ranks go round the corner: base 5 gives 4, and base 1 gives 13.
    return rank <= 1 ? 13 : rank - 1;
}

void Penguin::PrepareDeck() {
    Solitaire_Deck* deck = GetDeck();
    int base = RandomBelow(13) + 1;
    SolCard* starters[4] = {};
    int found = 0;
    // The starters are collected before any is moved, because moving one during the scan would
    // shift the positions still to be read.
    for (int i = 0; deck && i < deck->Count() && found < 4; ++i)
        if (Card(i)->GetRank() == base)
            starters[found++] = Card(i);
    // Without the option the fourth card of the rank stays wherever it lay in the deck.
    int moved = fourthStarterFirst_ ? found : (found < 3 ? found : 3);
    for (int k = 0; k < moved; ++k) {
        deck->Remove(starters[k]);
        deck->AddToEnd(starters[k]);
    }
    SetFoundationCount(3);
}

int Penguin::NextDealPile(int i) {
    // Three starters and seven rounds of seven columns use 3 + 49 = 52 cards.
    if (i == kFirstFoundation + 2 || i == kColumns - 1)
        return 0;
    return i + 1;
}

bool Penguin::IsDealComplete(SolHand* pile) { return pile && pile->GetId() == kColumns - 1 && pile->Count() == 7; }

void Penguin::AfterDeal() {
    if (SolHand* first = Pile(kFirstFoundation))
        first->SetFoundationBase(first->CardAt(0));
    ClockMark(1);
}


bool Penguin::FitsEmptyColumn(const SolCard* card) {
    return card && (!restrictedEmptyColumns_ || card->GetRank() == RankBelowBase());
}

bool Penguin::MovesAvailable() {
    bool emptyColumn = false, cardInColumns = false, emptyCell = false;
    for (int c = 0; c < kColumns; ++c) {
        emptyColumn = emptyColumn || Pile(c)->Count() == 0;
        cardInColumns = cardInColumns || Pile(c)->Count() > 0;
    }
    for (int k = kFirstCell; k < kFirstFoundation; ++k)
        emptyCell = emptyCell || Pile(k)->Count() == 0;
    // Column 0 serves only for its rank test, since all columns share one build rule and wrap.
    SolHand* column0 = Pile(0);
    for (int k = kFirstCell; k < kFirstFoundation; ++k)
        if (FitsAFoundation(Pile(k)->Top()))
            return true;
    for (int k = kFirstCell; k < kFirstFoundation; ++k) {
        SolCard* card = Pile(k)->Top();
        if (!card)
            continue;
        if (emptyColumn && FitsEmptyColumn(card))
            return true;
        for (int c = 0; c < kColumns; ++c) {
            SolCard* top = Pile(c)->Top();
            if (top && SolHand::SameSuit(top, card) && column0->IsDown(top->GetRank(), card->GetRank()))
                return true;
        }
    }
    // Any column's top card can go into an empty cell, so the costlier searches below run only
    // when this fails.
    if (cardInColumns && emptyCell)
        return true;
    for (int c = 0; c < kColumns; ++c)
        if (FitsAFoundation(Pile(c)->Top()))
            return true;
    for (int i = 0; i < kColumns; ++i) {
        SolCard* c = Pile(i)->Top();
        if (!c)
            continue;
        for (int j = 0; j < kColumns; ++j) {
            SolHand* other = Pile(j);
            // This cannot be column i itself, which holds at least the card c.
            if (other->Count() == 0) {
                if (FitsEmptyColumn(c))
                    return true;
                continue;
            }
            if (j == i)
                continue;
            // Down column j's in-suit run from its top: a card of it one
            // rank below c in c's suit could go on c.
            for (int k = other->Count() - 1; k >= 0; --k) {
                SolCard* d = other->CardAt(k);
                if (SolHand::SameSuit(d, c) && column0->IsDown(c->GetRank(), d->GetRank()))
                    return true;
                SolCard* under = k > 0 ? other->CardAt(k - 1) : nullptr;
                // The run ends where the card beneath does not carry d. With 9 as c and another
                // column ending 8, 7, 6 in its suit, the scan tries 6, then 7, and finds 8, the
                // base of a run that fits.
                if (!under || !other->Follows(under, d))
                    break;
            }
        }
    }
    return false;
}

