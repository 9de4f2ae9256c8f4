/*
 * Keeps a card's place, its undo history and its part in a drag, and builds the deck of such
 * cards. Mouse events reach HandleEvent, which leaves picking up, dropping and automatic moves to
 * the game; StartDrag lifts the card with those lying on it. RecordMove must run before the card
 * leaves its pile, because it notes where the card is now, and UndoLastMove later takes it back
 * there. A hand_ of -1 stands for the stock throughout.
 */
#include "games/solitaire/SolCard.h"

#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolKindTable.h"
#include "games/solitaire/SolStock.h"
#include "games/solitaire/SolitaireGame.h"
#include "scene/kelEvent.h"

namespace {
// The character code of Ctrl+Z, Z being the 26th letter.
constexpr int kCtrlZ = 26;
}  // namespace

SolCard::SolCard(Solitaire_Game* game) : game_(game) {}

void SolCard::Init() { ZevraCard::Init(); }

// pile_ is cleared without telling the pile, so whoever resets a card must see to the pile's own
// list.
void SolCard::ResetCard() {
    faceUp_ = 0;
    placed_ = 0;
    dragging_ = 0;
    SetMotion(nullptr);
    hand_ = -1;
    Hide();
    pile_ = nullptr;
    group_.RemoveAll();
    coveredBy[0] = coveredBy[1] = nullptr;
    layoutCovers[0] = layoutCovers[1] = nullptr;
    head_ = 0;
    historyCount_ = 0;
}

const SolUndoEntry& SolCard::Newest() const {
    static const SolUndoEntry kEmpty;
    return historyCount_ > 0 ? history_[head_] : kEmpty;
}

// With no history the caller gets a scratch entry, blank on each call, so writes to it are lost
// harmlessly instead of reaching an unused slot.
SolUndoEntry& SolCard::NewestEntry() {
    static SolUndoEntry scratch;
    if (historyCount_ > 0)
        return history_[head_];
    scratch = SolUndoEntry();
    return scratch;
}

void SolCard::DropNewest() {
    if (historyCount_ == 0)
        return;
    // The newest entry sits at head_ and older ones follow it, so stepping forward uncovers the
    // one before.
    head_ = (head_ + 1) % kHistory;
    --historyCount_;
}

void SolCard::RecordMove() {
    if (!game_)
        return;
    // The history is a ring filled backwards: from 0 the head steps to kHistory - 1. When it is
    // full, the oldest entry is overwritten and the count stays.
    head_ = (head_ + kHistory - 1) % kHistory;
    if (historyCount_ < kHistory)
        ++historyCount_;
    SolUndoEntry& e = history_[head_];
    Solitaire_Deck* deck = game_->GetDeck();
    e.moveNumber = deck ? deck->GetMoveCounter() : 0;
    e.sourcePile = hand_;
    e.wasFaceDown = IsFaceUp() ? 0 : 1;
    int position = pile_ ? pile_->PositionOf(this) : -1;
    SolCard* below = position > 0 ? pile_->CardAt(position - 1) : nullptr;
    e.belowWasFaceDown = below && !below->IsFaceUp() ? 1 : 0;
    e.groupMove = HasGroup() ? 1 : 0;
    e.chainMark = 0;
    // The flag is cleared by the first card recorded, so only that card carries the chain mark,
    // and the counter below can advance for it.
    if (game_->compoundMove && game_->Kind() == sol::kSpiderette) {
        game_->compoundMove = 0;
        e.chainMark = 1;
    }
    // Cards of a batch share one move number because the counter stands still for them. Moves out
    // of the stock do not advance it here either.
    if (e.sourcePile != -1 && !game_->batchMove && !game_->compoundMove && deck)
        deck->SetMoveCounter(deck->GetMoveCounter() + 1);
}

void SolCard::UndoLastMove() {
    if (!game_ || historyCount_ == 0)
        return;
    SolUndoEntry entry = Newest();
    Solitaire_Game* g = game_;
    Stock* stock = g->GetStock();
    // The card came from the stock: the count goes up by one, and the card is hidden and leaves
    // its pile, since the stock shows its cards by count.
    if (entry.sourcePile == -1) {
        if (stock)
            stock->SetCount(stock->GetCount() + 1);
        if (Solitaire_Deck* deck = g->GetDeck())
            deck->SetTop(51);
        if (stock)
            stock->Redraw();
        g->HideStockReset();
        placed_ = 0;
        if (entry.wasFaceDown)
            ShowBack();
        else
            ShowFace();
        if (stock)
            SetPosition(stock->PlaceX(), stock->PlaceY());
        Hide();
        hand_ = -1;
        if (pile_)
            pile_->Remove(this);
        pile_ = nullptr;
        g->UndoToStock();
    } else {
        g->UndoFromPile(this);
        // The card lies in the stock now but came from a pile, so the stock gives one up before
        // the pile takes it.
        if (hand_ == -1 && stock) {
            stock->SetCount(stock->GetCount() - 1);
            stock->Redraw();
        }
        if (SolHand* source = g->Pile(entry.sourcePile))
            source->Add(this);
    }
    if (g->Kind() == sol::kPyramid && pile_ && pile_ == g->Pile(0))
        RelinkCovers();
    DropNewest();
}

// layoutCovers holds who covered a card in the first layout, coveredBy who covers it still. A card
// returning to the pyramid fills again the empty places that were its own.
void SolCard::RelinkCovers() {
    SolHand* layout = game_ ? game_->Pile(0) : nullptr;
    if (!layout)
        return;
    for (int i = 0; i < layout->Count(); ++i) {
        SolCard* c = layout->CardAt(i);
        if (!c)
            continue;
        for (int k = 0; k < 2; ++k)
            if (!c->coveredBy[k] && c->layoutCovers[k] == this)
                c->coveredBy[k] = this;
    }
}

bool SolCard::CanLift() const {
    SolHand* pile = pile_;
    if (!pile || !game_)
        return false;
    int n = pile->Count();
    int i = pile->PositionOf(this);
    if (i < 0)
        return false;
    bool top = i == n - 1 || pile->LiftsAlone();
    const sol::PileRules& rules = pile->Rules();
    // A face-down card passes only as the top card or in a pile whose cards lift alone.
    if (!IsFaceUp() && !top)
        return false;
    if (rules.pickUp == sol::PICK_TOP && !top)
        return false;
    if ((rules.pickUp == sol::PICK_RUN_BASE || rules.pickUp == sol::PICK_RUN) && !top && !pile->IsMovableRun(this))
        return false;
    return rules.take != sol::TAKE_NEVER;
}

void SolCard::GatherGroup() {
    group_.RemoveAll();
    SolHand* pile = pile_;
    if (!pile || pile->LiftsAlone())
        return;
    // A card not found in its pile has position -1, so j starts at 0 and the loop ends before
    // taking the whole pile.
    for (int j = pile->PositionOf(this) + 1; j > 0 && j < pile->Count(); ++j)
        if (SolCard* c = pile->CardAt(j))
            group_.AddToEnd(c);
}

bool SolCard::StartDrag(int x, int y) {
    if (!CanLift())
        return false;
    // Position and priority are saved before either changes, for this card and each card of the
    // group, so that they can be restored.
    SavePriority();
    SavePosition();
    SetPriority(kLiftedPriority);
    grabX_ = x - GetX();
    grabY_ = y - GetY();
    GatherGroup();
    int base = pile_->PositionOf(this);
    for (int k = 0; k < group_.Count(); ++k) {
        SolCard* c = GroupCard(k);
        c->SavePriority();
        c->SavePosition();
        // Cards lying higher in the pile get higher priorities and keep their order while lifted:
        // with base 3 the group gets kLiftedPriority + 4, + 5 and so on.
        c->SetPriority(kLiftedPriority + base + 1 + k);
        c->grabX_ = x - c->GetX();
        c->grabY_ = y - c->GetY();
    }
    game_->busy = 1;
    return true;
}

int SolCard::HandleEvent(kelEvent* event) {
    Solitaire_Game* g = game_;
    // Handled before the hit test, since a key press has no place on the table.
    if (event->type == EVT_CHAR && event->key == kCtrlZ) {
        // One undo per key press, whichever card sees it first.
        if (event->claimed || !g)
            return event->claimed;
        event->claimed = 1;
        g->RequestUndo();
        return 1;
    }
    // A dragged card skips the hit test, so it keeps following a pointer that has run ahead of it.
    if ((!dragging_ && !HitTestEvent(event)) || event->claimed || !g || g->IsBusy())
        return 0;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if ((event->modifiers & MOD_RIGHT_BUTTON) && !dragging_ && !g->busy && IsFaceUp())
            g->AutoMove(this);
        if ((event->modifiers & MOD_LEFT_BUTTON) && !dragging_ && !g->busy && IsFaceUp())
            g->PickUp(this, event->x, event->y);
        event->claimed = 1;
        break;
    case EVT_MOUSE_UP:
        if ((event->modifiers & MOD_LEFT_BUTTON) && dragging_) {
            // Drop runs while dragging_ is still set; the flag is cleared only afterwards.
            g->Drop(this);
            dragging_ = 0;
            event->claimed = 1;
        }
        break;
    case EVT_MOUSE_MOVE:
        if (dragging_ && g->busy) {
            // Each card keeps its own grab offset. Grabbed at x = 120 while lying at 100, it has
            // an offset of 20, and a pointer at 150 puts it at 130.
            SetPosition(event->x - grabX_, event->y - grabY_);
            for (int k = 0; k < group_.Count(); ++k)
                if (SolCard* c = GroupCard(k))
                    c->SetPosition(event->x - c->grabX_, event->y - c->grabY_);
        }
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- the deck ---------------------------------------------------------------------------

Solitaire_Deck::Solitaire_Deck(Solitaire_Game* game, bool aceHigh) : aceHigh_(aceHigh) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            SolCard* card = new SolCard(game);
            if (!card)
                continue;
            AddCard(card, rank, suit, aceHigh ? 1 : 0);
            card->SetHand(-1);
            card->ResetCard();
        }
    // Index of the last of the 52 cards, so the deck starts full.
    SetTop(51);
    moveCounter_ = 0;
}
