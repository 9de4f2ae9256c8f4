/*
 * Puts the Cribbage cards on the screen and turns mouse input on them into calls on the current
 * game. A left press starts a drag, moves follow the pointer and the release ends in CardDropped,
 * while the game decides through CanTouchCard whether a card reacts at all. List index i of the
 * deck is deck position i, which is how Fill turns the state's positions into cards. The inTray,
 * inCrib and played flags then decide which cards Relayout still places. CribTrick::Reset makes
 * the markers; until it has run, marking does nothing.
 */
#include "games/cribbage/CribbageTable.h"

#include <algorithm>

#include "games/cribbage/CribbageCards.h"
#include "games/cribbage/CribbageGame.h"
#include "scene/kelEvent.h"
#include "scene/kelMotion.h"
#include "scene/kelScript.h"
#include "table/CardCode.h"

namespace {
constexpr int kDragPriority = 100;
}  // namespace

// ---- the card ------------------------------------------------------------------------

void CribCard::Init() { ZevraCard::Init(); }

// Right and bottom are inclusive: a card at x 100 with a width of 70 gives 100 and 169.
void CribCard::GetRect(int* left, int* top, int* right, int* bottom) {
    *left = GetLeft();
    *top = GetTop();
    *right = GetLeft() + GetWidth() - 1;
    *bottom = GetTop() + GetHeight() - 1;
}

void CribCard::Reset() {
    ZevraCard::Reset();
    inTray = inCrib = played = playable = 0;
    SetHand(-1);
    SetMotion(nullptr);
    ShowBack();
    Hide();
}

bool CribCard::IsMoving() { return GetMotion() != nullptr; }

void CribCard::MoveCard(int x, int y, int speed, kelScript* caller) {
    if (speed <= 0) {
        // An unfinished glide is dropped first, or it could carry the card away from the place set
        // here.
        SetMotion(nullptr);
        SetPosition(x, y);
        // A script that waits for the card would stay waiting if the instant path did not cue it.
        if (caller)
            caller->SetTimer(0);
        return;
    }
    SetMoveSpeed(speed);
    SetMotion(new kelMoveTo(caller, x, y));
}

int CribCard::HandleEvent(kelEvent* event) {
    CardDrag drag = Drag();
    // A dragged card goes on taking events when the pointer has left it, so a fast movement does
    // not lose it. Events already claimed are left alone.
    if ((!drag.Active() && !HitTestEvent(event)) || event->claimed)
        return 0;
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game || !game->CanTouchCard(this)) {
        // A drag goes on through the moments the person may not act; let
        // go then, the card goes back.
        if (drag.Active() && event->type == EVT_MOUSE_UP) {
            drag.dragging = 0;
            drag.Return();
        }
        return 0;
    }
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (drag.Active())
            break;
        // The right button is tested first, so with both buttons down the card is played and no
        // drag starts.
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            game->QuickPlayCard(this);
        } else if (event->modifiers & MOD_LEFT_BUTTON) {
            game->CardPickedUp(this);
            drag.Begin(*event, kDragPriority);
        }
        break;
    case EVT_MOUSE_MOVE:
        if (drag.Active())
            drag.Follow(*event);
        break;
    case EVT_MOUSE_UP:
        if ((event->modifiers & MOD_LEFT_BUTTON) && drag.Active()) {
            // The last position is taken and the drag ended before the game is told, so
            // CardDropped finds the card where it was let go.
            drag.Follow(*event);
            dragging_ = 0;
            DropCard(event);
        }
        break;
    default:
        break;
    }
    // Reached for event types without a case too, so no other card, which skips claimed events,
    // reacts to the same one.
    event->claimed = 1;
    return 1;
}

void CribCard::DropCard(kelEvent*) {
    if (Cribbage_Game* game = CurrentCribbageGame())
        game->CardDropped(this);
}

// ---- the deck ------------------------------------------------------------------------

Cribbage_Deck::Cribbage_Deck() {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            auto* card = new CribCard;
            if (!card)
                continue;
            AddCard(card, rank, suit, 0);
            card->SetHand(-1);
            card->Reset();
        }
    SetTop(51);
}

void Cribbage_Deck::TakeCodes(const uint8_t codes[52]) {
    for (int i = 0; i < Count() && i < 52; ++i)
        if (CribCard* c = CardAt(i)) {
            c->SetCode(ZevraCardCode(codes[i]));
            // Showing the same side again brings a visible card in line with its new code.
            if (c->IsVisible())
                c->IsFaceUp() ? c->ShowFace() : c->ShowBack();
        }
}

void Cribbage_Deck::Codes(uint8_t out[52]) const {
    for (int i = 0; i < 52; ++i) {
        // A position without a card reads 0, so all 52 bytes are written whatever the deck holds.
        CribCard* c = i < Count() ? CardAt(i) : nullptr;
        out[i] = c ? c->GetCode().value : 0;
    }
}

// ---- the hands -----------------------------------------------------------------------

void CribHand::Setup(int id, int faceDown) {
    SetId(id);
    SetSpread(SPREAD_RIGHT);
    SetFlag(1);
    faceDown_ = faceDown;
    if (id == 0) {
        SetX(179);
        SetY(341);
    } else if (id == 1) {
        SetX(179);
        SetY(46);
    } else {
        SetX(359);
        SetY(326);
    }
    SetNext(GetX(), GetY());
}

void CribHand::Clear() {
    RemoveAll();
    SetNext(GetX(), GetY());
}

void CribHand::Fill(const uint8_t* positions, int n, const Cribbage_Deck& deck) {
    RemoveAll();
    // Positions without a card are skipped, so the list can end up shorter than n. The cards do
    // not move until Relayout runs.
    for (int i = 0; i < n; ++i)
        if (CribCard* c = deck.CardAt(positions[i]))
            AddToEnd(c);
}

void CribHand::Relayout(int rankOrder, int speed) {
    CribCard* cards[8];
    int n = 0;
    for (int i = 0; i < Count() && n < 8; ++i) {
        CribCard* c = CardAt(i);
        if (c && !c->inTray && !c->inCrib && !c->played)
            cards[n++] = c;
    }
    // The list is expected in ascending order, so order 1 needs no work and order 2 just a
    // reversal.
    if (rankOrder == 2) {
        std::reverse(cards, cards + n);
    } else if (rankOrder == 0) {
        // As they lie on the screen; on equal x the later card first.
        CribCard* byList[8];
        std::copy(cards, cards + n, byList);
        // Ties are looked up in byList because cards itself is being rearranged while the sort
        // compares.
        std::stable_sort(cards, cards + n, [&](CribCard* a, CribCard* b) {
            if (a->GetX() != b->GetX())
                return a->GetX() < b->GetX();
            return std::find(byList, byList + n, a) > std::find(byList, byList + n, b);
        });
    }
    SetNext(GetX(), GetY());
    for (int k = 0; k < n; ++k) {
        // Six cards get priorities 10 down to 5 when descending and 5 up to 10 otherwise, so the
        // highest rank lies on top either way.
        cards[k]->SetPriority(rankOrder == 2 ? 10 - k : k + 5);
        cards[k]->MoveCard(GetNextX(), GetNextY(), speed, nullptr);
        AdvanceCursor();
    }
}

void CribHand::ShowFaces() {
    for (int i = 0; i < Count(); ++i)
        if (CribCard* c = CardAt(i))
            if (!c->inCrib && !c->played)
                c->ShowFace();
}

// Cards in the tray are turned as well; those in the crib or already played keep the side they
// show.
void CribHand::HideFaces() {
    for (int i = 0; i < Count(); ++i)
        if (CribCard* c = CardAt(i))
            if (!c->inCrib && !c->played)
                c->ShowBack();
}

// ---- the pile ------------------------------------------------------------------------

CribTrick::~CribTrick() {
    for (kelView*& m : markers_) {
        delete m;
        m = nullptr;
    }
}

void CribTrick::Reset() {
    rowX_[0] = rowX_[1] = 235;
    rowY_[0] = 145;
    rowY_[1] = 244;
    for (kelView*& m : markers_) {
        // Made on the first Reset and reused by later ones, parked off the screen until MarkCard
        // places them.
        if (!m && (m = new kelView))
            m->InitAt(kMarkerPicture, -100, -100, 1);
    }
    HideMarkers();
}

void CribTrick::HideMarkers() {
    for (kelView* m : markers_)
        if (m)
            m->Hide();
}

void CribTrick::MarkCard(int marker, CribCard* card) {
    kelView* m = marker >= 0 && marker < kMarkers ? markers_[marker] : nullptr;
    if (!m || !card)
        return;
    m->SetPosition(card->GetX(), card->GetY());
    m->SetPriority(card->GetPriority() + 1);
    m->Show();
}

void CribTrick::MarkPlayed(const kelList& playedCards) {
    // Marker i belongs to played card i, and a visible marker means that card is done. Repeated
    // calls therefore add markers without moving the earlier ones.
    for (int i = 0; i < kMarkers && i < playedCards.Count(); ++i)
        if (markers_[i] && markers_[i]->IsHidden())
            MarkCard(i, playedCards.Get<CribCard>(i));
}

void CribTrick::NextPlace(int seat, int* x, int* y) {
    int row = seat == 1 ? 0 : 1;
    *x = rowX_[row];
    *y = rowY_[row];
    // Each call uses up a place, as x runs 235, 255, 275, so call it once per card.
    rowX_[row] += 20;
}
