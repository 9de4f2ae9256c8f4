/*
 * Runs a pairing game in which two clicks on exposed cards of equal rank send both to the discard
 * pile. A click passes through PickUp, which turns away covered cards, and then Drop, which
 * selects, deselects, switches or discards. The selected card and its marker are shared state,
 * changed together through Select and dropped before an undo or after a load. The end test and the
 * planner scan the same pairs of exposed cards.
 */
#include "games/solitaire/Nestor.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolMarker.h"

using namespace sol;

void NestorHand::Init(int i) {
    static const int kReserveX[5] = {175, 247, 319, 391, 463};
    SolPileSpec s;
    if (i < Nestor::kColumns) {
        s.x = 134 + 73 * i;
        s.y = 20;
        // Room for the longer columns of the four-reserve option; otherwise seven cards are dealt
        // to each.
        s.capacity = 8;
        s.take = TAKE_TO_FOUNDATION;
        s.faceUp = 7;
        s.outline = false;
    } else if (i < Nestor::kDiscard) {
        s.type = RESERVE_CELL;
        s.x = kReserveX[(i - Nestor::kFirstReserve) % 5];
        s.y = i < Nestor::kFirstReserve + 5 ? 217 : 301;
        s.capacity = 1;
        s.take = TAKE_TO_FOUNDATION;
        s.faceUp = 1;
        s.outline = false;
    } else {
        s = DiscardSpec(85, 246);
    }
    Apply(i, s);
}

void NestorHand::Add(SolCard* card) {
    SolHand::Add(card);
    Solitaire_Game* game = GetGame();
    // Cards put here by a deal or an undo must not set off the end of the game.
    if (game && GetId() == Nestor::kDiscard && !game->dealing && !game->undoing && game->IsWon())
        game->GoTo(SOL_PLAY);
}

Nestor::~Nestor() { delete marker_; }

void Nestor::UpdateMenus() {
    selected_ = nullptr;
    // The marker is made once, kept for later calls and deleted by the destructor.
    if (!marker_)
        marker_ = new SolMarker(kMarkerPriority);
    if (marker_)
        marker_->Clear();
}

int Nestor::NextDealPile(int i) {
    if (i < kColumns) {
        // Both layouts use the whole deck: 6 * 8 + 4 and 6 * 7 + 10 are each 52.
        int full = fourReserves_ ? 8 : 7;
        // Columns fill one card at a time in rotation, so a full last column means that all six
        // are full.
        if (i == kColumns - 1 && Pile(i)->Count() >= full)
            return kFirstReserve;
        return (i + 1) % kColumns;
    }
    return i + 1;
}

bool Nestor::IsDealComplete(SolHand* pile) {
    return pile && pile->GetId() == (fourReserves_ ? kFirstReserve + 3 : kDiscard - 1) && pile->Count() == 1;
}

SolCard* Nestor::Exposed(int pile) {
    SolHand* p = Pile(pile);
    return p && pile != kDiscard ? p->Top() : nullptr;
}

SolCard* Nestor::PickUp(SolCard* card, int, int) {
    if (!card || !card->GetPile() || card->GetPile()->GetId() == kDiscard || card->GetPile()->Top() != card)
        return nullptr;
    return HoldForClick(card);
}

void Nestor::Select(SolCard* card) {
    selected_ = card;
    if (marker_)
        marker_->Mark(card);
}

void Nestor::Drop(SolCard* card) {
    // The card answers only while it is exposed (an Undo between press and
    // release may have covered it).
    SolHand* pile = card ? card->GetPile() : nullptr;
    if (!pile || pile->GetId() == kDiscard || pile->Top() != card)
        return;
    if (card == selected_) {
        Select(nullptr);
        return;
    }
    if (selected_ && selected_->GetRank() == card->GetRank()) {
        SolHand* discard = Pile(kDiscard);
        for (SolCard* c : {selected_, card}) {
            // The source pile is noted before Add, which may change the pile the card reports.
            SolHand* from = c->GetPile();
            discard->Add(c);
            from->Remove(c);
        }
        Select(nullptr);
        PlaySound(kSoundMove);
        GoTo(SOL_PLAY);
        return;
    }
    Select(card);
}

void Nestor::Undo() {
    Select(nullptr);
    Solitaire_Game::Undo();
}

void Nestor::UndoFromPile(SolCard* card) {
    bool fromDiscard = card && card->GetPile() && card->GetPile()->GetId() == kDiscard;
    // A pair was discarded as two moves: the first card to come back sets undoAgain and the second
    // clears it, so one Undo returns both.
    undoAgain = fromDiscard && !undoAgain ? 1 : 0;
}


void Nestor::AfterUnpack() { Select(nullptr); }

bool Nestor::MovesAvailable() {
    for (int a = 0; a < kDiscard; ++a) {
        SolCard* x = Exposed(a);
        for (int b = a + 1; x && b < kDiscard; ++b) {
            SolCard* y = Exposed(b);
            if (y && y->GetRank() == x->GetRank())
                return true;
        }
    }
    return false;
}

int Nestor::PlanPlay(SolPlay* plays, int max) {
    if (max < 2)
        return 0;
    for (int a = 0; a < kDiscard; ++a) {
        SolCard* x = Exposed(a);
        for (int b = a + 1; x && b < kDiscard; ++b) {
            SolCard* y = Exposed(b);
            if (y && y->GetRank() == x->GetRank()) {
                int n = 0;
                // Another selected card is clicked off first, or it could pair with x if it shares
                // the rank.
                if (selected_ && selected_ != x)
                    plays[n++] = PlayClick(selected_);
                if (selected_ != x)
                    plays[n++] = PlayClick(x);
                // With max 2 and a stray selection, only the deselecting click and x fit; the next
                // plan finds x selected and clicks y.
                if (n < max)
                    plays[n++] = PlayClick(y);
                return n;
            }
        }
    }
    return 0;
}
