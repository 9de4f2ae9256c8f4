/*
 * Builds piles from table rows and carries cards between them. Apply copies a row into the pile's
 * rules and makes its views; CanAccept and IsMovableRun then answer from those rules alone. Add
 * serves the deal, a player's move and Undo, told apart by the game's dealing and undoing flags.
 * The next-card cursor is shared state: whatever adds a card to a spread pile advances it, and
 * Remove takes it back by as many steps. A lifted group travels with its card, so a move must Add
 * to the new pile before Remove on the old one, which empties the group.
 */
#include "games/solitaire/SolHand.h"

#include <initializer_list>

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolKindTable.h"
#include "games/solitaire/SolitaireGame.h"
#include "scene/kelFeature.h"
#include "table/CardCode.h"

namespace {
constexpr int kOutlinePriority = 1;
}  // namespace

SolPileSpec StackedSpec(int type, int x, int y, int capacity) {
    SolPileSpec s;
    s.type = type;
    s.x = x;
    s.y = y;
    s.spread = sol::SPREAD_NONE;
    // The cursor stays at the outline, so each card lands on the one before. Build and empty rule
    // keep their defaults, so a caller that sets neither gets a pile that takes no dropped card.
    s.spreadOnAdd = 0;
    s.capacity = capacity;
    s.take = type == sol::FOUNDATION ? sol::TAKE_NEVER : sol::TAKE_FREE;
    s.stackView = true;
    return s;
}

SolPileSpec SuitFoundationSpec(int x, int y, int spread) {
    SolPileSpec s = StackedSpec(sol::FOUNDATION, x, y, 13);
    s.spread = spread;
    s.build = sol::BUILD_UP_SUIT;
    s.empty = sol::EMPTY_ACE;
    return s;
}

SolPileSpec CellSpec(int x, int y) {
    SolPileSpec s;
    s.type = sol::RESERVE_CELL;
    s.x = x;
    s.y = y;
    s.capacity = 1;
    s.build = sol::BUILD_ANY;
    s.empty = sol::EMPTY_ANY;
    return s;
}

SolPileSpec BaseFoundationSpec(int x, int y) {
    SolPileSpec s = SuitFoundationSpec(x, y, sol::SPREAD_NONE);
    s.wrap = 1;
    // emptyRank is still 0 here; SetFoundationBase can fill it in once the starting card is known.
    s.empty = sol::EMPTY_RANK;
    return s;
}

SolPileSpec StockWasteSpec(int x, int y) {
    SolPileSpec s = StackedSpec(sol::RESERVE_PILE, x, y, 52);
    s.build = sol::BUILD_ANY;
    s.empty = sol::EMPTY_ANY;
    s.stockOnly = true;
    return s;
}

SolPileSpec ReserveSpec(int x, int y, int capacity) {
    SolPileSpec s = StackedSpec(sol::RESERVE_CELL, x, y, capacity);
    s.empty = sol::EMPTY_ANY;
    s.outline = false;
    return s;
}

SolPileSpec DiscardSpec(int x, int y) {
    SolPileSpec s = StackedSpec(sol::FOUNDATION, x, y, 52);
    s.build = sol::BUILD_ANY;
    s.empty = sol::EMPTY_ANY;
    return s;
}

// The flag is what SpreadsOnAdd reads, so a pile spreads its cards until Apply sets the row's own
// choice.
SolHand::SolHand(Solitaire_Game* game) : game_(game) { SetFlag(1); }

SolHand::~SolHand() {
    // Hidden first: a deleted view does not repaint where it was.
    for (kelView* v : {stackView_, outline_})
        if (v)
            v->Hide();
    delete stackView_;
    delete outline_;
}

void SolHand::Apply(int index, const SolPileSpec& spec) {
    SetId(index);
    SetX(spec.x);
    SetY(spec.y);
    SetSpread(spec.spread);
    SetKind(spec.type);
    SetFlag(spec.spreadOnAdd);
    rules_.type = spec.type;
    rules_.capacity = spec.capacity;
    rules_.build = spec.build;
    rules_.step = spec.step;
    rules_.wrap = spec.wrap;
    rules_.empty = spec.empty;
    rules_.emptyRank = spec.emptyRank;
    rules_.pickUp = spec.pickUp;
    rules_.take = spec.take;
    rules_.stockOnly = spec.stockOnly ? 1 : 0;
    refillFrom_ = spec.refillFrom;
    faceDownCount_ = spec.faceDown;
    faceUpCount_ = spec.faceUp;
    spreadStep_ = spec.spreadStep;
    firstCardSetsBase_ = spec.firstCardSetsBase;
    // Must come last: it reads the position and the pile type set above to place the outline and
    // choose its cel.
    CreateMarker(spec.stackView, spec.outline);
}

int SolHand::OutlineCel() const {
    int kind = game_ ? game_->Kind() : 0;
    switch (GetKind()) {
    case sol::FOUNDATION: return kind == sol::kBowling ? 1 : 2;
    case sol::WASTE: return kind == sol::kKlondike ? 4 : 1;
    case sol::RESERVE_PILE: return 4;
    case sol::RESERVE_CELL: return 6;
    default: return 0;
    }
}

void SolHand::CreateMarker(bool stackView, bool outline) {
    outlineX_ = GetX();
    outlineY_ = GetY();
    SetNext(outlineX_, outlineY_);
    int cel = OutlineCel();
    if (stackView && !stackView_)
        stackView_ = new kelView;
    if (outline && !outline_) {
        outline_ = new kelView;
        if (outline_) {
            outline_->InitAt(kOutlinePicture, outlineX_, outlineY_, kOutlinePriority);
            outline_->SetCel(cel);
            outline_->Show();
        }
    }
}

void SolHand::ShowOutline(bool on) {
    if (!outline_)
        return;
    if (on)
        outline_->Show();
    else
        outline_->Hide();
}

SolCard* SolHand::Top() const { return Count() > 0 ? Get<SolCard>(Count() - 1) : nullptr; }

SolCard* SolHand::CardAt(int i) const { return i >= 0 && i < Count() ? Get<SolCard>(i) : nullptr; }

int SolHand::PositionOf(const SolCard* card) const {
    for (int i = 0; i < Count(); ++i)
        if (At(i) == card)
            return i;
    return -1;
}

bool SolHand::Follows(const SolCard* top, const SolCard* card) const {
    return top && card && sol::Follows(rules_, top->GetRank(), top->GetSuit(), card->GetRank(), card->GetSuit());
}

bool SolHand::SameSuit(const SolCard* a, const SolCard* b) { return a && b && a->GetSuit() == b->GetSuit(); }

bool SolHand::OtherColour(const SolCard* a, const SolCard* b) { return a && b && a->Colour() != b->Colour(); }

bool SolHand::AcceptsOnEmpty(const SolCard* card) const {
    return card && sol::AcceptsOnEmpty(rules_, card->GetRank());
}

bool SolHand::SourceAllows(const SolCard* card) const {
    const SolHand* from = card ? card->GetPile() : nullptr;
    // A card that lies in no pile counts as free to take.
    int take = from ? from->Rules().take : sol::TAKE_FREE;
    return take == sol::TAKE_FREE || (take == sol::TAKE_TO_FOUNDATION && IsFoundation());
}

bool SolHand::CanAccept(SolCard* card) {
    if (!card)
        return false;
    if (IsFoundation() && card->HasGroup())
        return false;
    if (rules_.build == sol::BUILD_NOTHING || rules_.stockOnly)
        return false;
    // The cards lifted with this one need room too: an empty free cell (capacity 1) refuses a card
    // with one more on it, as 1 < 0 + 1 + 1.
    if (rules_.capacity < Count() + 1 + card->Group().Count())
        return false;
    if (!SourceAllows(card))
        return false;
    SolCard* top = Top();
    if (top ? !Follows(top, card) : !AcceptsOnEmpty(card))
        return false;
    // A waste refuses tableau cards even when its build rule would let them follow.
    const SolHand* from = card->GetPile();
    return !(GetKind() == sol::WASTE && from && from->GetKind() == sol::TABLEAU);
}

bool SolHand::IsMovableRun(const SolCard* card) const {
    int i = PositionOf(card);
    if (i < 0)
        return false;
    for (int j = i + 1; j < Count(); ++j)
        if (!Follows(CardAt(j - 1), CardAt(j)))
            return false;
    // Under this rule a run leaves only from its base. If 8 follows 9 and 7 follows 8, all face
    // up, the run can be lifted at the 9 but not at the 8; a face-down card under it does not
    // count.
    if (rules_.pickUp == sol::PICK_RUN_BASE && i > 0) {
        SolCard* under = CardAt(i - 1);
        if (under && under->IsFaceUp() && Follows(under, card))
            return false;
    }
    return true;
}

void SolHand::SetFoundationBase(const SolCard* card) {
    if (!game_ || !card)
        return;
    for (int i = 0; i < game_->PileCount(); ++i)
        if (SolHand* pile = game_->Pile(i))
            if (pile->IsFoundation())
                pile->Rules().emptyRank = card->GetRank();
}

void SolHand::AdvanceSpread() {
    // Without a step of its own the pile uses the cursor of its base class. With one, only the two
    // spreads below move; RetreatSpread must mirror this exactly or the cursor drifts.
    if (spreadStep_ <= 0)
        AdvanceCursor();
    else if (GetSpread() == sol::SPREAD_DOWN_17)
        nextY_ += spreadStep_;
    else if (GetSpread() == sol::SPREAD_RIGHT_20)
        nextX_ += spreadStep_;
}

void SolHand::RetreatSpread() {
    if (spreadStep_ <= 0)
        RetreatCursor();
    else if (GetSpread() == sol::SPREAD_DOWN_17)
        nextY_ -= spreadStep_;
    else if (GetSpread() == sol::SPREAD_RIGHT_20)
        nextX_ -= spreadStep_;
}

int SolHand::StackPicture(int n, int countInPile) {
    bool spaceBlue = CurrentCardFaces() == kFacesSpaceBlue;
    if (n <= 5)
        return spaceBlue ? 27756 : 27631;
    // The medium picture also needs a pile of at most 10 cards, so n = 8 shown for a pile of 20
    // gets the thick one.
    if (n <= 10 && countInPile < 11)
        return spaceBlue ? 27755 : 27630;
    return spaceBlue ? 27754 : 27629;
}

void SolHand::RedrawStack(int n) {
    if (!stackView_)
        return;
    bool given = n != -1;
    if (n == -1)
        n = Count();
    if (n >= 2) {
        if (given)
            if (SolCard* c = CardAt(n - 1))
                c->ShowFace();
        // The third card from the top goes out of sight, while the second stays as it is, ready to
        // be seen when the top card is lifted.
        if (n > 2)
            if (SolCard* c = CardAt(n - 3))
                c->Hide();
        int picture = StackPicture(n, Count());
        int px = outlineX_ - 7, py = outlineY_ - 4;
        stackView_->SetView(picture);
        stackView_->SetPosition(px, py);
        stackView_->SetPriority(kOutlinePriority);
        stackView_->Init();
        stackView_->Show();
        bool thick = picture == 27629 || picture == 27754;
        bool medium = picture == 27630 || picture == 27755;
        // The top card rises with the stack. With the outline at (100, 50) the picture lies at
        // (93, 46), and the card at (100, 50) on a thin stack, (102, 48) on a medium one and (104,
        // 46) on a thick one.
        if (SolCard* c = CardAt(n - 1))
            c->SetPosition(px + (thick ? 11 : medium ? 9 : 7), py + (thick ? 0 : medium ? 2 : 4));
    } else if (n == 1) {
        if (SolCard* c = CardAt(0)) {
            c->SetPriority(kOutlinePriority + 1);
            c->SetPosition(outlineX_, outlineY_);
            c->ShowFace();
        }
        stackView_->Hide();
    } else {
        stackView_->Hide();
    }
}

void SolHand::PlaceOnTop(SolCard* card) {
    AddToEnd(card);
    card->SetHand(GetId());
    card->SetPile(this);
    // The priority is read after the card is added, so it counts the card itself: by the default
    // rule the third card gets 3 + 5 = 8. The cursor is left for the caller to advance.
    card->SetPriority(NextPriority());
    card->SetPosition(GetNextX(), GetNextY());
    card->ShowFace();
}

void SolHand::AddNormal(SolCard* card, bool dealing) {
    int kind = game_ ? game_->Kind() : 0;
    card->SetPlaced(true);
    if (!dealing && game_) {
        // Recorded before SetPile below, while the card still names the pile it is leaving. The
        // chain mark then goes into this new entry.
        card->RecordMove();
        Solitaire_Game::EnableUndoMenu(true);
        if (kind == sol::kSlide && IsFoundation())
            card->NewestEntry().chainMark = 1;
        if (IsFoundation())
            game_->AddFoundationCount(1);
    }
    // A card of a pile with gaps remembers its spot for Undo.
    if (dealing && LiftsAlone()) {
        card->bouquetX = GetNextX();
        card->bouquetY = GetNextY();
        // The card is not in the list yet, hence the extra 1: with two cards present this gives 2
        // + 5 + 1 = 8, the same priority it gets below as the third card.
        card->bouquetPriority = NextPriority() + 1;
    }
    AddToEnd(card);
    card->SetHand(GetId());
    card->SetPile(this);
    card->SetPriority(NextPriority());
    // A dealt card is otherwise only listed here; its position and face are left to the deal.
    if (!dealing || (kind == sol::kSlide && IsFoundation())) {
        card->SetPosition(GetNextX(), GetNextY());
        card->ShowFace();
        if (SpreadsOnAdd())
            AdvanceSpread();
    }
    for (int k = 0; k < card->Group().Count(); ++k) {
        SolCard* g = card->GroupCard(k);
        if (!g)
            continue;
        PlaceOnTop(g);
        AdvanceSpread();
    }
    RedrawStack(-1);
}

void SolHand::AddUndo(SolCard* card) {
    card->SetPlaced(true);
    // This pile is the one the card returns to; the card's own pile is still the one it now
    // leaves.
    SolHand* current = card->GetPile();
    if (current && current->IsFoundation() && game_)
        game_->AddFoundationCount(-1);
    SolUndoEntry entry = card->Newest();
    // Taken before the card is added, since afterwards Top would be the card itself.
    SolCard* under = Top();
    AddToEnd(card);
    if (entry.belowWasFaceDown && under)
        under->ShowBack();
    card->SetHand(GetId());
    card->SetPriority(NextPriority());
    if (LiftsAlone()) {
        card->SetPosition(card->bouquetX, card->bouquetY);
        card->SetPriority(card->bouquetPriority);
    } else {
        card->SetPosition(GetNextX(), GetNextY());
    }
    card->ShowFace();
    if (SpreadsOnAdd())
        AdvanceSpread();
    // The cards above it follow one by one. Each removal moves the next down to position + 1, so
    // the index stays put. The plain list removal avoids turning cards up, redrawing or refilling
    // for each of them.
    if (entry.groupMove && current) {
        int position = current->PositionOf(card);
        while (position >= 0 && position + 1 < current->Count()) {
            SolCard* g = current->CardAt(position + 1);
            current->kelList::Remove(g);
            current->RetreatSpread();
            PlaceOnTop(g);
            AdvanceSpread();
        }
    }
    // Done after the loop, which needs the card's place in the old pile to find those that lie on
    // it.
    if (current)
        current->Remove(card);
    card->SetPile(this);
    RedrawStack(-1);
}

void SolHand::Add(SolCard* card) {
    if (!card)
        return;
    if (game_ && game_->undoing) {
        AddUndo(card);
        return;
    }
    // An emptyRank of 0 means no base is set yet, so the first card, dealt or played, fixes it for
    // all foundations and later ones leave it alone. Undo returns above and does not touch it.
    if (firstCardSetsBase_ && IsFoundation() && rules_.emptyRank == 0)
        SetFoundationBase(card);
    AddNormal(card, game_ && game_->dealing);
}

void SolHand::Remove(SolCard* card) {
    if (!card)
        return;
    kelList::Remove(card);
    // The cursor goes back one step for each group card and one more for the card itself if the
    // pile spreads on adding: a card with two on it takes three steps.
    for (int k = 0; k < card->Group().Count(); ++k) {
        kelList::Remove(card->GroupCard(k));
        RetreatSpread();
    }
    card->Group().RemoveAll();
    if (SpreadsOnAdd())
        RetreatSpread();
    if (SolCard* top = Top())
        top->ShowFace();
    RedrawStack(-1);
    // Asked last, when list, cursor and top card are settled, and after each removal, whether or
    // not the pile is now empty.
    if (refillFrom_ >= 0 && game_)
        game_->RefillFromReserve(this, game_->Pile(refillFrom_));
}

void SolHand::KeepSpots() {
    int step = spreadStep_ > 0 ? spreadStep_ : GetSpread() == sol::SPREAD_RIGHT_20 ? kStepRight : kStepDown;
    for (int i = 0; i < Count(); ++i) {
        SolCard* c = CardAt(i);
        // The slot comes from where the card lies, not from its index, so gaps survive. With a
        // step of 20, a card 60 pixels from the outline gets priority 6 + 3 = 9, the same as the
        // fourth card of a full pile, even if only one card is left before it.
        int offset = GetSpread() == sol::SPREAD_RIGHT_20 ? c->GetX() - outlineX_
                     : GetSpread() == sol::SPREAD_DOWN_17 ? c->GetY() - outlineY_
                                                          : i * step;
        c->SetPriority(6 + offset / step);
        c->bouquetX = c->GetX();
        c->bouquetY = c->GetY();
        c->bouquetPriority = 6 + offset / step;
    }
}

void SolHand::Empty() {
    RemoveAll();
    SetNext(outlineX_, outlineY_);
}

void SolHand::ResetForDeal() {
    // The listed cards stay; Empty is what drops them.
    SetNext(outlineX_, outlineY_);
    faceDownDealt_ = 0;
    if (stackView_)
        stackView_->Hide();
}

void SolHand::UseStackView(bool on) {
    if (on && !stackView_) {
        stackView_ = new kelView;
        RedrawStack(-1);
    } else if (!on && stackView_) {
        stackView_->Hide();
        delete stackView_;
        // Cleared because RedrawStack, ResetForDeal and the destructor take a non-null pointer for
        // a live view.
        stackView_ = nullptr;
    }
}

