/*
 * Turns the cards of the deck into actors on the table, and the person's mouse input on them into
 * meld choices and plays. An actor holds no card of its own: it looks up face, holder and chosen
 * flag in the game state by its deck index, and keeps its drag and highlight state itself. Press,
 * move and release all pass through HandleEvent, which first asks the state whether the card may
 * be used and then hands a play to the game through HumanPlay. The set creates the actors, runs
 * SetUp on them straight away and deletes them.
 */
#include "games/pinochle/PinochleCards.h"

#include "games/pinochle/PinochleGame.h"
#include "scene/kelEvent.h"
#include "scene/kelMotion.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/ZevraCard.h"

namespace pinochle {

PinochleCard::~PinochleCard() { delete highlight_; }

void PinochleCard::SetUp() {
    SetView(CurrentCardBack());
    Init();
    SetPriority(1);
    Hide();
    // The guard keeps an existing highlight when SetUp runs again. The Hide above may therefore
    // run before there is a highlight, which ShowHighlight allows for.
    if (!highlight_) {
        highlight_ = new kelView;
        if (highlight_) {
            highlight_->InitAt(kHighlight, 0, 0, 2);
            highlight_->SetCel(0);
            highlight_->Hide();
        }
    }
}

void PinochleCard::ShowFace() {
    // The set has 80 actors, but a 48-card deck leaves indexes 48 to 79 without a card, so the
    // index is checked before the state is read.
    uint8_t code = game_ && index_ < game_->State().deckSize ? game_->State().cards[index_].Code() : 0;
    SetView(FacePicture(CurrentCardFaces(), code));
    SetCel(0);
    Show();
    faceUp_ = 1;
}

void PinochleCard::ShowBack() {
    SetView(CurrentCardBack());
    SetCel(0);
    Show();
    faceUp_ = 0;
}

void PinochleCard::PutAway() {
    SetMotion(nullptr);
    dragging_ = 0;
    Hide();
}

void PinochleCard::Hide() {
    kelActor::Hide();
    ShowHighlight(false);
}

void PinochleCard::PlaceHighlight() {
    if (!highlight_)
        return;
    // The highlight is a separate view and does not follow the card by itself. One priority above
    // the card keeps it over its own card, and the SetPriority and SetPosition overrides call this
    // again whenever the card changes while marked.
    highlight_->SetPosition(GetX(), GetY());
    highlight_->SetPriority(GetPriority() + 1);
}

void PinochleCard::ShowHighlight(bool on) {
    // The flag records what was asked for, even when the card is hidden and the highlight stays
    // out of sight. ShowFace and ShowBack do not raise the highlight, so call this again after
    // showing a chosen card.
    highlightShown_ = on ? 1 : 0;
    if (!highlight_)
        return;
    if (on && IsVisible()) {
        PlaceHighlight();
        highlight_->Show();
    } else {
        highlight_->Hide();
    }
}

void PinochleCard::SetPriority(int priority) {
    kelActor::SetPriority(priority);
    if (highlightShown_)
        PlaceHighlight();
}

void PinochleCard::SetPosition(int x, int y) {
    kelActor::SetPosition(x, y);
    if (highlightShown_)
        PlaceHighlight();
}

bool PinochleCard::IsMoving() const { return GetMotion() && GetMotion()->IsActive(); }

void PinochleCard::FlyTo(int x, int y, kelScript* script) { GlideOrPlace(this, x, y, BoardRoom::SpeedDelay(3), script); }

void PinochleCard::DropBack() {
    SetPriority(savedPriority_);
    SetPosition(savedX_, savedY_);
}

int PinochleCard::HandleEvent(kelEvent* event) {
    if (event->claimed)
        return 0;
    // A press on the card is claimed even when the card may not be used, so that it does not count
    // for something lying underneath.
    bool over = HitTestEvent(event);
    if (event->type == EVT_MOUSE_DOWN && over)
        event->claimed = 1;
    PinochleGame* game = game_;
    bool may = false;
    if (game && index_ < game->State().deckSize) {
        const PinochleState& st = game->State();
        int holder = st.cards[index_].holder;
        // The holder test must come first, since an undealt card has holder -1 and would index the
        // seats out of range. The rest asks for a local person who is awaited, has not yet played
        // to this trick and still has the card in hand, with trump named in an auction game.
        may = game->AcceptsHumanInput() && holder >= 0 && st.seats[holder].played < 0 && !st.AllPlayed() &&
              st.seats[holder].IndexInHand(index_) >= 0 && game->IsLocalHuman(holder) &&
              (!st.IsAuction() || st.trumpNamed) &&
              (st.IsTwoHand() || !st.AllMelded() || holder == st.seatToAct ||
               game->MeldPhaseNow() == MELD_PHASE_REVIEW);
        may = may && holder == st.seatToAct;
    }
    if (!may) {
        // The right to play can end in the middle of a drag. The release then puts the card back
        // instead of leaving it where the mouse was.
        if (dragging_ && event->type == EVT_MOUSE_UP && (event->modifiers & MOD_LEFT_BUTTON)) {
            DropBack();
            dragging_ = 0;
        }
        return event->claimed;
    }
    const PinochleState& st = game->State();
    bool twoHand = st.IsTwoHand();
    // Two-Hand counts as done from the start, because melding and playing alternate there. That is
    // why the tests below also rule out its melding phase.
    bool meldsDone = st.AllMelded() || twoHand;
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (!over || dragging_)
            break;
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            if (meldsDone && !(twoHand && game->MeldPhaseNow() == MELD_PHASE_MELDING))
                game->HumanPlay(index_);
        } else if (event->modifiers & MOD_LEFT_BUTTON) {
            // While melding, a left click flips the chosen flag in the state and leaves before the
            // drag begins, so a card cannot be dragged in that phase.
            if (!st.AllMelded() && game->MeldPhaseNow() == MELD_PHASE_MELDING) {
                PinCard& c = game->State().cards[index_];
                c.selected = c.selected ? 0 : 1;
                ShowHighlight(c.selected != 0);
                break;
            }
            dragging_ = 1;
            // The grab offset keeps the same point of the card under the mouse. A card at (100,
            // 200) pressed at (110, 215) stores 10 and 15, and a move to (300, 300) puts it at
            // (290, 285).
            grabX_ = event->x - GetX();
            grabY_ = event->y - GetY();
            savedX_ = GetX();
            savedY_ = GetY();
            savedPriority_ = GetPriority();
            SetPriority(kDragPriority);
        }
        break;
    case EVT_MOUSE_MOVE:
        if (dragging_)
            SetPosition(event->x - grabX_, event->y - grabY_);
        break;
    case EVT_MOUSE_UP:
        if (!(event->modifiers & MOD_LEFT_BUTTON) || !dragging_)
            break;
        event->claimed = 1;
        dragging_ = 0;
        if (over && PinochleGame::IsInPlayArea(GetLeft(), GetTop(), GetRight(), GetBottom()) &&
            !(twoHand && game->MeldPhaseNow() == MELD_PHASE_MELDING)) {
            int reason = 0;
            // With the rules off, any card dropped in the play area is accepted. Otherwise
            // IsLegalPlay supplies the reason that ShowInvalidPlay reports once the card is back
            // in its place.
            if (!st.RulesApply() || st.IsLegalPlay(index_, &reason)) {
                game->HumanPlay(index_);
                break;
            }
            DropBack();
            game->ShowInvalidPlay(reason);
            break;
        }
        DropBack();
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- the set ---------------------------------------------------------------------------

PinochleCardSet::PinochleCardSet(PinochleGame* game) : game_(game) {
    for (int i = 0; i < kCards; ++i) {
        cards_[i] = new PinochleCard(game, i);
        if (cards_[i])
            cards_[i]->SetUp();
    }
}

PinochleCardSet::~PinochleCardSet() {
    for (PinochleCard*& c : cards_) {
        delete c;
        c = nullptr;
    }
}

void PinochleCardSet::SyncHighlights(int seat) {
    if (!game_ || seat < 0 || seat >= kSeats)
        return;
    const PinochleState& st = game_->State();
    const PinSeat& s = st.seats[seat];
    // Hands hold deck indexes, and At gives null for one out of range, so the flag is read only
    // for an index that has an actor.
    for (int i = 0; i < s.count; ++i)
        if (PinochleCard* c = At(s.hand[i]))
            c->ShowHighlight(st.cards[s.hand[i]].selected != 0);
}

void PinochleCardSet::PutAwayAll() {
    for (PinochleCard* c : cards_)
        if (c)
            c->PutAway();
}

void PinochleCardSet::RefreshFaces() {
    for (PinochleCard* c : cards_) {
        // ShowFace and ShowBack also show the card, so a hidden one must be skipped or it would
        // appear on the table.
        if (!c || c->IsHidden())
            continue;
        if (c->IsFaceUp())
            c->ShowFace();
        else
            c->ShowBack();
    }
}

bool PinochleCardSet::AnyMoving() const {
    for (PinochleCard* c : cards_)
        if (c && c->IsMoving())
            return true;
    return false;
}

}  // namespace pinochle
