/*
 * Moves the card sprites, keeps the deck and pile lists, and turns clicks on a pile into plays. A
 * move picks the face or back picture first, then hands the card to a WarCardMotion that steps it
 * along and ends the move near its target. Pile pictures are redrawn from the card count of the
 * list they belong to. A click reaches the game through the one registered WarPileInput, so
 * nothing can be played from a pile until SetWarInput has been called.
 */
#include "games/war/WarPieces.h"

#include <cmath>
#include <cstdlib>

#include "games/war/WarTables.h"
#include "scene/kelPlane.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "shell/Game.h"

namespace {
WarPileInput* g_input = nullptr;

int Speed() {
    Game* shell = TheGame();
    return shell ? shell->GameSpeed() : 0;
}
}  // namespace

WarPileInput* WarInput() { return g_input; }
void SetWarInput(WarPileInput* input) { g_input = input; }

// ---- the card -------------------------------------------------------------------------

void WarCard::MoveTo(int x, int y, kelScript* caller, int faceUp) {
    int speed = Speed();
    SetMoveSpeed(speed);
    SetPriority(kMovingPriority);
    if (faceUp) {
        SetView(facePicture_);
        faceUp_ = 1;
    } else {
        SetView(CurrentCardBack());
        faceUp_ = 0;
    }
    SetCel(0);
    Show();
    // Speed 0 uses no motion object, so the waiting script has to be cued here through its timer;
    // the caller may be null.
    if (speed == 0) {
        SetMotion(nullptr);
        SetPosition(x, y);
        if (caller)
            caller->SetTimer(0);
        return;
    }
    SetMotion(new WarCardMotion(caller, x, y));
}

void WarCardMotion::Update() {
    if (!active_ || !client_)
        return;
    int now = GameTick();
    // Steps are spaced by the card's move speed in ticks, so an update that comes too early leaves
    // the card where it is.
    if (std::abs(TickDiff(now, lastTick_)) < client_->GetMoveSpeed())
        return;
    lastTick_ = now;
    // The exact position stays in x_ and y_ and is truncated just for drawing, so fractional steps
    // such as 2.6 are not lost between updates.
    x_ += stepX_;
    y_ += stepY_;
    int px = static_cast<int>(std::trunc(x_)), py = static_cast<int>(std::trunc(y_));
    client_->SetPosition(px, py);
    bool left = stepX_ < 0;
    if (left && px < 100)
        client_->SetPriority(0);
    // Arrival means within 4 pixels on both axes, since the steps need not land exactly on the
    // target: for x 110, a card at 114 is there and one at 115 is not.
    if (std::abs(px - targetX_) < 5 && std::abs(py - targetY_) < 5) {
        if (left) {
            client_->SetPriority(0);
            if (kelPlane* plane = client_->GetPlane())
                plane->InvalidateAll();
        }
        MotionDone();
    }
}

// ---- the deck -------------------------------------------------------------------------

void WarDeck::Build() {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            auto* card = new WarCard;
            if (!card)
                continue;
            AddCard(card, rank, suit, 1);
            card->SetHand(-1);
            card->PrepareViews();
            card->Hide();
        }
    SetTop(Count() - 1);
}

WarCard* WarDeck::FindCode(uint8_t code) const {
    for (int i = 0; i < Count(); ++i)
        if (Card(i)->Code() == code)
            return Card(i);
    return nullptr;
}

// The card objects keep their places and change identity instead; codes must hold a byte for each
// card in the list, up to 52.
void WarDeck::TakeCodes(const uint8_t* codes) {
    for (int i = 0; i < Count() && i < 52; ++i)
        Card(i)->SetCode(ZevraCardCode(codes[i]));
}

void WarDeck::SetFaces(int faceBase) {
    for (int i = 0; i < Count(); ++i) {
        WarCard* card = Card(i);
        card->SetFacePicture(FacePicture(faceBase, card->GetCode()));
        // A hidden or face-down card keeps its present view and shows the new face when MoveTo
        // next turns it up.
        if (card->IsFaceUp() && card->IsVisible())
            card->SetView(card->GetFacePicture());
    }
}

// ---- the piles ------------------------------------------------------------------------

WarHand::WarHand() {
    stack_ = new WarStack(this);
    if (stack_)
        stack_->Init();
}

WarHand::~WarHand() { delete stack_; }

WarCard* WarHand::FindCard(int rank, int suit) const {
    for (int i = 0; i < Count(); ++i)
        if (Card(i)->GetRank() == rank && Card(i)->GetSuit() == suit)
            return Card(i);
    return nullptr;
}

int WarStack::CardCount() { return hand_ ? hand_->Count() : 0; }

void WarStack::Refresh() {
    int c = CardCount();
    if (c < 1) {
        if (thickness_)
            thickness_->Hide();
        Hide();
        return;
    }
    war::PilePicture p = war::PileFor(c);
    int x = homeX_, y = homeY_;
    if (thickness_) {
        thickness_->SetView(p.edge);
        thickness_->SetPosition(x - 10, y);
        thickness_->SetPriority(1);
        if (c < 2)
            thickness_->Hide();
        else
            thickness_->Show();
    }
    // The offset is added to the home position, which itself stays unchanged, so repeated
    // refreshes do not make the pile drift.
    SetPosition(x + p.dx, y + p.dy);
    Show();
}

int WarStack::HandleEvent(kelEvent* event) {
    // A pressed pile also takes events from outside its picture, so that letting go elsewhere can
    // still end the press.
    if ((!HitTestEvent(event) && !pressed_) || event->claimed)
        return 0;
    WarPileInput* game = WarInput();
    if (!game || !game->CanHumanPlay() || game->CurrentPile() != hand_)
        return 0;
    if (event->type == EVT_MOUSE_DOWN) {
        if ((event->modifiers & MOD_LEFT_BUTTON) && !pressed_) {
            pressed_ = 1;
            event->claimed = 1;
        } else if ((event->modifiers & MOD_RIGHT_BUTTON) && !pressed_) {
            game->PlayFromPile();
            event->claimed = 1;
        }
    } else if (event->type == EVT_MOUSE_UP) {
        // The button must come up over the same pile; released elsewhere, the press is dropped
        // without a play.
        bool play = HitTestEvent(event) && (event->modifiers & MOD_LEFT_BUTTON) && pressed_;
        pressed_ = 0;
        if (play)
            game->PlayFromPile();
        event->claimed = 1;
    }
    return event->claimed;
}
