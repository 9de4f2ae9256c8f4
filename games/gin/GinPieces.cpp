/*
 * Draws the cards, stock, discard pile, buttons and hand rows, and turns mouse input into moves.
 * The pieces take the state of play from the current GinTableView and call it to draw, discard,
 * knock or pass; a card's picture is found by its code in GinDeck. A press on a held card starts a
 * discard drag or, with Shift held and manual sort on, an arranging drag, and the release decides
 * the outcome. GinHand lays its row out from the seat's MeldHand, so a new order must be stored
 * there before the row is redrawn.
 */
#include "games/gin/GinPieces.h"

#include <cstdio>

#include "games/gin/GinTableView.h"
#include "os/Os.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "table/CardCode.h"

using namespace gin;

namespace {

constexpr int kThickStock = 27629;    // more than 10 cards
constexpr int kThickMiddle = 27630;   // 6 to 10; 27631 for 2 to 5
constexpr int kSpaceThick = 27754;    // the same for the "Space Blue" faces
constexpr int kThicknessX = 240;
constexpr int kPileThicknessX = 339;
// The spread for arranging: from x 120, 40 px apart.
constexpr int kSpreadX = 120;
constexpr int kSpreadStep = 40;

// The three pictures are numbered from thickest to thinnest: with base 27629, 12 cards give 27629,
// 7 give 27630 and 3 give 27631.
int ThicknessFor(int count, int base) {
    if (count > 10)
        return base;
    if (count >= 6)
        return base + 1;
    return base + 2;
}

}  // namespace

// Shift belongs to arranging, so the stock and the buttons ignore clicks while it is held.
bool GinShiftHeld() { return os::KeyIsDown(VK_SHIFT); }

// ---- GinCard --------------------------------------------------------------------------------

void GinCard::ResetCard() {
    ZevraCard::Init();
    SetView(GetFacePicture());
    SetCel(0);
    Reset();
    following_ = 0;
}

void GinCard::ShowFace() {
    ZevraCard::ShowFace();
    SetCel(0);
}

// The choice to show all cards is applied here, so callers such as LayOut can ask for a back
// without testing for it.
void GinCard::ShowBack() {
    GinTableView* t = CurrentGinTableView();
    if (t && t->ShowAllCards()) {
        ShowFace();
        return;
    }
    ZevraCard::ShowBack();
    SetCel(0);
}

void GinCard::LogCard(int kind) const {
    const char* rank = RankName(GetRank());
    const char* suit = SuitName(GetSuit());
    if (kind == 1)
        DebugPrintf("   Picked up the %s of %s.\n", rank, suit);
    else if (kind == 2)
        DebugPrintf("   Discarded the %s of %s.\n", rank, suit);
}

void GinCard::BeginDrag(const kelEvent& e, bool arranging) {
    // The layer and place are saved before anything moves the card; HandleEvent puts them back
    // when the drop leads to no move.
    SavePriority();
    SavePosition();
    int dx = e.x - GetX();
    // While arranging, the pointer holds the card at most 10 px from its left edge, since drops
    // are judged by pointer x. Grabbed 30 px in, the card jumps 20 px to the right.
    grabX_ = arranging && dx > 10 ? 10 : dx;
    grabY_ = e.y - GetY();
    if (arranging)
        SetPosition(e.x - grabX_, e.y - grabY_);
    SetPriority(kMovingPriority);
    dragging_ = 1;
    following_ = 1;
    arrangingDrag_ = arranging ? 1 : 0;
}

// Leaves arrangingDrag_ alone; HandleEvent clears that itself, because it still needs the flag to
// choose how a drop ends.
void GinCard::EndDrag() {
    dragging_ = 0;
    following_ = 0;
    if (GinTableView* t = CurrentGinTableView())
        t->SetDragging(false);
}

int GinCard::HandleEvent(kelEvent* e) {
    // A dragged card goes on receiving events after the pointer has left it, so the release is not
    // lost.
    if (e->claimed || (!dragging_ && !HitTestEvent(e)))
        return 0;
    bool hit = HitTestEvent(e);
    // The press is claimed even if it leads to no move, so that pieces asked later ignore it.
    if (e->type == EVT_MOUSE_DOWN && hit)
        e->claimed = 1;
    GinTableView* t = CurrentGinTableView();
    if (!t)
        return e->claimed;
    GinState& s = t->State();
    MeldHand& hand = s.CurrentSeat().hand;
    GinHand* shown = t->HandOf(s.current);
    bool inHand = hand.IndexOf(Code()) >= 0;
    // The right to act can end in the middle of a drag. The release then returns the card to its
    // saved place and ends arranging, without touching the hand.
    if (!t->PersonMayAct() || !shown) {
        if (dragging_ && e->type == EVT_MOUSE_UP) {
            SetPriority(GetSavedPriority());
            SetPosition(GetSavedX(), GetSavedY());
            arrangingDrag_ = 0;
            t->SetArranging(false);
            EndDrag();
        }
        return e->claimed;
    }
    bool shift = GinShiftHeld();
    bool isUp = s.UpCard() == Code();
    bool left = (e->modifiers & MOD_LEFT_BUTTON) != 0;
    // The range test depends on the order of the FLOW_ values; a new state placed between these
    // two would count as playing.
    bool playing = s.flow >= FLOW_OFFER && s.flow <= FLOW_DRAWN;
    bool discarding = s.flow == FLOW_TAKEN_UP || s.flow == FLOW_DRAWN;
    switch (e->type) {
    case EVT_MOUSE_DOWN:
        if (dragging_)
            break;
        if (e->modifiers & MOD_RIGHT_BUTTON) {
            if (t->IsArranging() || shift)
                break;
            // The right button is a shortcut without dragging: a full hand of 11 discards the
            // clicked card, otherwise the up card is taken if that is allowed.
            if (hand.Count() == kHandCapacity && inHand)
                t->DiscardCard(this);
            else if (isUp && s.mayTakeDiscard)
                t->TakeUpCard();
            break;
        }
        if (!left)
            break;
        e->claimed = 1;
        if (!t->IsArranging() && !shift && isUp && s.mayTakeDiscard) {
            if (s.flow == FLOW_OFFER || s.flow == FLOW_DRAW)
                t->TakeUpCard();
        } else if (s.options.manualSort && shift && !t->IsNetworkTyping()) {
            arrangingDrag_ = 1;
            if (playing && inHand) {
                // BeginDrag comes before Spread: it saves the card's place in the closed row and
                // sets the moving layer, which Spread then replaces with one between the
                // neighbouring cards.
                BeginDrag(*e, true);
                t->SetArranging(true);
                shown->Spread(this, e->x, 0);
            }
        } else if (!t->IsArranging() && discarding && inHand) {
            BeginDrag(*e, false);
            t->SetDragging(true);
        }
        break;
    case EVT_MOUSE_MOVE:
        if (!dragging_)
            break;
        e->claimed = 1;
        if (following_)
            SetPosition(e->x - grabX_, e->y - grabY_);
        // Once the row is spread, this call only moves the dragged card to the layer that suits
        // the pointer.
        if (arrangingDrag_ && s.options.manualSort &&
            t->InHandDropArea(GetLeft(), GetTop(), GetRight() - 1, GetBottom() - 1))
            shown->Spread(this, e->x, 0);
        break;
    case EVT_MOUSE_UP: {
        if (!left || !dragging_)
            break;
        e->claimed = 1;
        if (isUp || !playing || !inHand) {
            SetPriority(GetSavedPriority());
            SetPosition(GetSavedX(), GetSavedY());
            EndDrag();
            break;
        }
        bool overPile = t->GetPile() && t->GetPile()->InDropRect(GetLeft(), GetTop(), GetRight() - 1, GetBottom() - 1);
        bool overHand = t->InHandDropArea(GetLeft(), GetTop(), GetRight() - 1, GetBottom() - 1);
        if (discarding && !arrangingDrag_ && overPile) {
            // The drag is ended first, so the table receives a card that no longer follows the
            // pointer.
            EndDrag();
            t->DiscardCard(this);
            break;
        }
        if (s.options.manualSort && arrangingDrag_) {
            // The new order is stored before the row is redrawn below, as both Spread and Collapse
            // read it from the hand. Dropped outside the hand area, the card keeps its old index.
            if (overHand)
                shown->MoveCardTo(this, e->x);
            arrangingDrag_ = 0;
            t->SetArranging(false);
            EndDrag();
            // With Shift still down the row stays open for the next card, and the forced Spread
            // gives the moved card its slot. Otherwise the row closes.
            if (shift)
                shown->Spread(nullptr, 0, 1);
            else
                shown->Collapse(this, 1, overHand ? 0 : 1);
            break;
        }
        if (!shift) {
            arrangingDrag_ = 0;
            t->SetArranging(false);
        }
        // A plain drag that missed the pile ends here: the card goes back, and Collapse does
        // nothing unless the row is spread.
        SetPriority(GetSavedPriority());
        SetPosition(GetSavedX(), GetSavedY());
        EndDrag();
        shown->Collapse(this, 1, 0);
        break;
    }
    default:
        break;
    }
    return e->claimed;
}

// ---- GinDeck --------------------------------------------------------------------------------

GinDeck::GinDeck() {
    for (int suit = 0; suit < kSuits; ++suit)
        for (int rank = 1; rank <= kRanks; ++rank) {
            auto* card = new GinCard;
            if (!card)
                continue;
            AddCard(card, rank, suit, 0);
            // ResetCard sets the face picture, so it follows AddCard, which is given the rank and
            // suit.
            card->ResetCard();
            card->Hide();
        }
    SetTop(kDeckSize - 1);
}

// Links the rules to the pictures: hands hold only codes, and this finds the card object for one.
// Gives null when no card has the code.
GinCard* GinDeck::FindCode(uint8_t code) const {
    for (int i = 0; i < Count(); ++i)
        if (GinCard* c = At(i); c && c->Code() == code)
            return c;
    return nullptr;
}

void GinDeck::HideAll() {
    for (int i = 0; i < Count(); ++i)
        if (GinCard* c = At(i)) {
            c->SetMotion(nullptr);
            c->Hide();
        }
}

// ---- GinStock -------------------------------------------------------------------------------

GinStock::~GinStock() { delete thickness_; }

int GinStock::Count() const {
    GinTableView* t = CurrentGinTableView();
    return t ? t->State().StockCount() : 0;
}

void GinStock::Init() {
    kelProp::Init();
    pressed_ = 0;
    if (!thickness_)
        thickness_ = new kelView;
    if (thickness_)
        thickness_->Hide();
}

// The stock acts on release, not on press. pressed_ keeps the events coming after the pointer
// leaves, so a release elsewhere cancels the click, and the state of play is read at the release
// because it may have changed since the press.
int GinStock::HandleEvent(kelEvent* e) {
    bool hit = HitTestEvent(e);
    if (e->claimed || (!hit && !pressed_))
        return 0;
    GinTableView* t = CurrentGinTableView();
    bool buttons = (e->modifiers & (MOD_LEFT_BUTTON | MOD_RIGHT_BUTTON)) != 0;
    if (e->type == EVT_MOUSE_DOWN) {
        if ((t && t->IsCardMoving()) || GinShiftHeld() || !buttons || pressed_)
            return 0;
        pressed_ = 1;
        e->claimed = 1;
    } else if (e->type == EVT_MOUSE_UP) {
        if (hit && buttons && pressed_ && t && t->PersonMayAct()) {
            const GinState& s = t->State();
            if (s.flow == FLOW_DRAW && s.mayTakeDiscard)
                t->DrawFromStock();
            else if (s.flow == FLOW_OFFER && s.mayTakeDiscard)
                t->StockClickedInOffer();
        }
        pressed_ = 0;
        e->claimed = 1;
    }
    return e->claimed;
}

void GinStock::UpdateLook() {
    int n = Count();
    if (n <= 0) {
        kelView::Hide();
        if (thickness_)
            thickness_->Hide();
        return;
    }
    if (!thickness_)
        return;
    // For the last card the picture is left as it was, because the offsets below are read from it
    // and the card would otherwise shift. It is set only if there is none yet.
    if (n > 1 || !thickness_->GetView())
        thickness_->SetView(ThicknessFor(n, kThickStock));
    thickness_->SetPriority(1);
    if (!thickness_->IsInitialised())
        thickness_->InitAt(thickness_->GetView(), kThicknessX, kStockY, 1);
    thickness_->SetPosition(kThicknessX, kStockY);
    if (n > 1 && IsVisible())
        thickness_->Show();
    else
        thickness_->Hide();
    int view = thickness_->GetView();
    // The top card sits on the edge of the drawn pile, so its place follows the picture: with 7
    // cards the view is 27630 and the card goes to x 249, 2 px below kStockY.
    int dx = view == kThickStock ? 11 : (view == kThickMiddle ? 9 : 7);
    int dy = view == kThickStock ? 0 : (view == kThickMiddle ? 2 : 4);
    SetPosition(kThicknessX + dx, kStockY + dy);
}

void GinStock::Show() {
    if (Count() <= 0)
        return;
    SetView(CurrentCardBack());
    // Must come before UpdateLook, which shows the thickness only while the stock itself is
    // visible.
    kelView::Show();
    UpdateLook();
}

void GinStock::Hide() {
    kelView::Hide();
    if (thickness_)
        thickness_->Hide();
}

// ---- GinDiscard -----------------------------------------------------------------------------

GinDiscard::GinDiscard() {
    // A temporary view with the current card back supplies the card size. The drop area is
    // measured once, here.
    kelView measure;
    measure.InitAt(CurrentCardBack(), kPileX, kPileY, 0);
    dropRight_ = kPileX + measure.GetWidth();
    dropBottom_ = kPileY + measure.GetHeight();
    thickness_ = new kelView;
}

GinDiscard::~GinDiscard() { delete thickness_; }

bool GinDiscard::InDropRect(int left, int top, int right, int bottom) const {
    return RectsOverlap(kPileX, kPileY, dropRight_, dropBottom_, left, top, right, bottom) != 0;
}

void GinDiscard::HideLook() {
    if (thickness_)
        thickness_->Hide();
}

void GinDiscard::UpdateLook() {
    GinTableView* t = CurrentGinTableView();
    int n = t ? t->State().pileCount : 0;
    if (!thickness_)
        return;
    if (n <= 0) {
        thickness_->Hide();
        return;
    }
    int base = CurrentCardFaces() == kFacesSpaceBlue ? kSpaceThick : kThickStock;
    int view = ThicknessFor(n, base);
    if (!thickness_->IsInitialised())
        thickness_->InitAt(view, kPileThicknessX, kPileY, 1);
    thickness_->SetView(view);
    thickness_->SetPriority(1);
    if (n < 2) {
        thickness_->Hide();
        return;
    }
    // The pile shifts right and up as it gets thinner: 12 cards give step 0 and x 339, 7 cards
    // give step 1, x 341 and a y 2 px higher.
    int step = view - base;   // 0, 1 or 2
    thickness_->SetPosition(kPileThicknessX + 2 * step, kPileY - 2 * step);
    thickness_->Show();
}

// ---- the buttons ----------------------------------------------------------------------------

void GinKnockButton::Click() {
    if (GinShiftHeld())
        return;
    // Disabled before the table is called, so a second click cannot knock again. A click with
    // Shift held returns earlier and leaves the button usable.
    Disable();
    if (GinTableView* t = CurrentGinTableView())
        t->Knock();
}

void GinPassButton::Click() {
    if (GinShiftHeld())
        return;
    Disable();
    if (GinTableView* t = CurrentGinTableView())
        t->Pass();
}

// ---- GinHand ----------------------------------------------------------------------------------

GinHand::GinHand(GinTableView* table, int seat) : table_(table), seat_(seat) {
    SetId(seat);
    SetSpread(SPREAD_RIGHT);
}

void GinHand::SetHome(int x, int y) {
    homeX_ = x;
    homeY_ = y;
    SetX(x);
    SetY(y);
    SetNext(x, y);
}

// Points the cursor at the first free slot: with 10 cards held, that is slot 10, just past slots 0
// to 9.
void GinHand::CursorToEnd() {
    int n = table_->State().seats[seat_].hand.Count();
    SetNext(SlotX(n), homeY_);
}

void GinHand::LayOut() {
    const MeldHand& h = table_->State().seats[seat_].hand;
    // The row is rebuilt from the seat's hand each time, so positions, layers and faces set by a
    // drag or a spread are all replaced. spread_ is not touched; Collapse clears it.
    RemoveAll();
    for (int i = 0; i < h.Count(); ++i) {
        GinCard* c = table_->GetDeck() ? table_->GetDeck()->FindCode(h.At(i).code) : nullptr;
        if (!c)
            continue;
        AddToEnd(c);
        c->SetHand(table_->LocalSeat() == seat_ ? 1 : 0);
        c->SetMotion(nullptr);
        c->SetPriority(SlotPriority(i));
        c->SetPosition(SlotX(i), homeY_);
        if (faceUp_)
            c->ShowFace();
        else
            c->ShowBack();
    }
    SetNext(SlotX(h.Count()), homeY_);
}

// Opens the row without the dragged card, the others closing up from x 120. They take even layers
// from 52 and the dragged card an odd one between them: at x 215 it gets 2 * 2 + 53 = 57, between
// slot 2 at 56 and slot 3 at 58. A row already open is laid out again only with force.
void GinHand::Spread(GinCard* card, int x, int force) {
    if (!spread_ || force) {
        const MeldHand& h = table_->State().seats[seat_].hand;
        int slot = 0;
        for (int i = 0; i < h.Count(); ++i) {
            GinCard* c = table_->GetDeck()->FindCode(h.At(i).code);
            if (!c || c == card)
                continue;
            c->SetPosition(kSpreadX + slot * kSpreadStep, homeY_);
            c->SetPriority(priorityBase_ + 52 + 2 * slot);
            ++slot;
        }
        spread_ = 1;
    }
    if (card)
        card->SetPriority(priorityBase_ + (x < kSpreadX + 1 ? 51 : ((x - kSpreadX) / kSpreadStep) * 2 + 53));
}

void GinHand::Collapse(GinCard* card, int keepLayer, int force) {
    if (!spread_ && !force)
        return;
    // LayOut gives the card the layer of its slot, so the old one is read first and put back if
    // keepLayer is 0.
    int before = card ? card->GetPriority() : 0;
    LayOut();
    if (!keepLayer && card)
        card->SetPriority(before);
    spread_ = 0;
}

// Changes only the order in the hand; the caller redraws. A drop at x 215 gives index 95 / 40 = 2,
// and one far to the right is held to the last index.
void GinHand::MoveCardTo(GinCard* card, int x) {
    MeldHand& h = table_->State().seats[seat_].hand;
    int i = card ? h.IndexOf(card->Code()) : -1;
    if (i < 0)
        return;
    int left = h.Count() - 1;
    int to;
    if (x < kSpreadX || (i == 0 && x < kSpreadX + kSpreadStep)) {
        to = 0;
    } else {
        int p = (x - kSpreadX) / kSpreadStep;
        to = p > left ? left : p;
    }
    h.Move(i, to);
}

// Needs an evaluated hand, since the order comes from its meld ids. Steps count in slots, so a
// jump from step 2 to 6 leaves a visible gap between melds, while the layers rise by one per card.
void GinHand::ShowMelds() {
    const MeldHand& h = table_->State().seats[seat_].hand;
    uint8_t codes[kHandCapacity];
    int steps[kHandCapacity];
    int n = h.ShowMeldsOrder(codes, steps);
    int y = homeY_ == 300 ? homeY_ : homeY_ - 5;
    RemoveAll();
    for (int i = 0; i < n; ++i) {
        GinCard* c = table_->GetDeck()->FindCode(codes[i]);
        if (!c)
            continue;
        AddToEnd(c);
        c->SetMotion(nullptr);
        c->SetPriority(priorityBase_ + 1 + i);
        c->SetPosition(SlotX(steps[i]), y);
        c->ShowFace();
    }
    spread_ = 0;
}
