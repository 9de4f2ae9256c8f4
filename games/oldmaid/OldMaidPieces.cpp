/*
 * Puts a game kept as card codes on screen and turns mouse presses into calls on one shared table
 * listener. The deck holds a pointer to every card object, so a code can be resolved whether or
 * not the card is in the current list. Control runs from the rules to the views: Arrange copies
 * the deck order, Sync fills each hand by looking codes up in the deck, and ArrangeHand then gives
 * those cards their places and faces. Sync alone moves nothing, so a changed hand needs both calls
 * in that order.
 */
#include "games/oldmaid/OldMaidPieces.h"

#include "scene/kelEvent.h"
#include "scene/kelPlane.h"
#include "table/Character.h"

using namespace oldmaid;

namespace {

// Stored but not deleted here. It may be null, so the code below tests it before each call.
OldMaidTableInput* g_input = nullptr;

// Above any priority ArrangeHand gives: the 53rd card of seat 0 would get 2 * 52 + 10 + 100 = 214.
constexpr int kMarkPriority = 300;

}  // namespace

OldMaidTableInput* OldMaidInput() { return g_input; }
void SetOldMaidInput(OldMaidTableInput* input) { g_input = input; }

// ---- OldMaidCard ----------------------------------------------------------------------

void OldMaidCard::Reset() {
    if (!IsInitialised())
        Init();
    PrepareViews();
}

// The word is the pointer Sync stored with the matching cast, so the card's user word must not
// serve another purpose.
OldMaidPlayer* OldMaidCard::Seat() const { return reinterpret_cast<OldMaidPlayer*>(GetUserWord()); }

int OldMaidCard::HandleEvent(kelEvent* event) {
    if (event->claimed || !HitTestEvent(event))
        return 0;
    if (event->type != EVT_MOUSE_DOWN)
        return 0;
    // Claimed whatever the button, so a right press on a card is used up too. The table hears of
    // it only when the left button is down without the right.
    event->claimed = 1;
    if ((event->modifiers & MOD_LEFT_BUTTON) && !(event->modifiers & MOD_RIGHT_BUTTON))
        if (OldMaidTableInput* table = OldMaidInput())
            table->CardPressed(this);
    return 1;
}

void OldMaidCard::ShowFace() {
    SetView(facePicture_);
    SetCel(0);
    // Undoes a finished fade, which leaves the card hidden at alpha 5.
    SetAlpha(255);
    Show();
    faceUp_ = 1;
    SecondViewFollows();
}

void OldMaidCard::ShowBack() {
    OldMaidTableInput* table = OldMaidInput();
    // With all cards shown the face picture goes up, yet faceUp_ becomes 0: the card still counts
    // as face down.
    SetView(table && table->ShowAllCards() ? facePicture_ : backPicture_);
    faceUp_ = 0;
    SetCel(0);
    SetAlpha(255);
    Show();
    SecondViewFollows();
}

void OldMaidCard::SetHighlight(int on) {
    // Recorded before the tests below, so Highlighted() answers correctly even when the card is
    // hidden or has no frame.
    showSecondView_ = on ? 1 : 0;
    if (!secondView_)
        return;
    if (on && IsVisible())
        SecondViewFollows();
    else
        secondView_->Hide();
}

void OldMaidCard::FadeOut(kelScript* caller) { SetCycler(new OldMaidFadeCycle(caller)); }

void OldMaidCard::SetCode(uint8_t code) {
    // Code() is rebuilt from this rank and suit, so FindCode finds the card under its new code at
    // once. The picture on screen waits for ShowFace or ShowBack.
    SetRank(RankOf(code));
    SetSuit(SuitOf(code));
    facePicture_ = FacePicture(CurrentCardFaces(), code);
}

// ---- OldMaidFadeCycle -----------------------------------------------------------------

void OldMaidFadeCycle::Init(kelProp* prop) {
    kelCycle::Init(prop);
    steps_ = 0;
    if (client_)
        client_->SetAlpha(255);
}

void OldMaidFadeCycle::Update() {
    if (!active_ || !client_)
        return;
    ++steps_;
    // Step 1 gives alpha 245 and step 25 gives 5; step 26 would need 260, so it falls through to
    // the end of the fade.
    if (steps_ * 10 <= 255) {
        client_->SetAlpha(255 - steps_ * 10);
        return;
    }
    // Hidden before CycleDone, so a cued script finds the card already gone from view.
    client_->Hide();
    CycleDone();
}

// ---- OldMaidDeck ----------------------------------------------------------------------

OldMaidDeck::OldMaidDeck() {
    int n = 0;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            auto* card = new OldMaidCard;
            if (!card)
                continue;
            AddCard(card, rank, suit, 1);
            // Code() reads rank and suit back from the card, so the face can be chosen only after
            // AddCard.
            card->SetFacePicture(FacePicture(CurrentCardFaces(), card->Code()));
            card->Reset();
            all_[n++] = card;
        }
    if (auto* troll = new OldMaidCard) {
        // The troll card does not go through AddCard, so its rank, suit and both pictures are set
        // by hand.
        AddToFront(troll);
        troll->SetRank(kTrollRank);
        troll->SetSuit(kTrollSuit);
        troll->SetFacePicture(kTrollFace);
        troll->SetBackPicture(CurrentCardBack());
        troll->Init();
        troll->Reset();
        all_[n++] = troll;
    }
    SetTop(Count() - 1);
}

OldMaidDeck::~OldMaidDeck() {
    for (OldMaidCard*& c : all_) {
        // This body runs before the base destructor, so the list is still filled. After a 51-card
        // Arrange two cards are left for deletion here.
        if (c && !Contains(c))
            delete c;
        c = nullptr;
    }
}

OldMaidCard* OldMaidDeck::FindCode(uint8_t code) const {
    // Searches all_ and not the list, so Arrange can bring back a card that an earlier deck left
    // out.
    for (OldMaidCard* c : all_)
        if (c && c->Code() == code)
            return c;
    return nullptr;
}

void OldMaidDeck::Arrange(const OldMaidRules& rules) {
    // RemoveAll must only unlink the cards, because FindCode returns the same objects again just
    // below.
    RemoveAll();
    for (int i = 0; i < rules.DeckCount(); ++i)
        if (OldMaidCard* c = FindCode(rules.DeckCard(i)))
            AddToEnd(c);
    for (OldMaidCard* c : all_)
        if (c && !Contains(c))
            c->Hide();
    SetTop(rules.DeckTop());
}

// ---- OldMaidFlashSwitch ---------------------------------------------------------------

int OldMaidFlashSwitch::HandleEvent(kelEvent* event) {
    // Once pressed, the switch also accepts events outside its area; otherwise a release elsewhere
    // would leave it pressed and holding the capture.
    if (event->claimed || (!pressed_ && !HitTestEvent(event)))
        return 0;
    bool left = (event->modifiers & MOD_LEFT_BUTTON) != 0, right = (event->modifiers & MOD_RIGHT_BUTTON) != 0;
    if (event->type == EVT_MOUSE_DOWN && (left || right) && !pressed_) {
        pressed_ = 1;
        if (plane_)
            plane_->SetCaptureFeature(this);
        event->claimed = 1;
    } else if (event->type == EVT_MOUSE_UP && pressed_ && (left || right)) {
        // Tested again because the captured release may lie off the switch. A right release, or
        // one outside, ends the press without toggling.
        if (left && HitTest(event->x, event->y))
            if (OldMaidTableInput* table = OldMaidInput())
                table->SwitchToggled();
        pressed_ = 0;
        event->claimed = 1;
        if (plane_)
            plane_->SetCaptureFeature(nullptr);
    }
    return event->claimed;
}

// ---- OldMaidPlayer --------------------------------------------------------------------

OldMaidPlayer::OldMaidPlayer(int seat) : seat_(seat) {
    const SeatPlace& p = SeatLayout(seat);
    originX_ = p.handX;
    originY_ = p.handY;
    spread_ = p.horizontal ? SPREAD_RIGHT : SPREAD_DOWN;
    // ArrangeHand reads tag_ to choose between face and back.
    tag_ = p.faceUp ? 1 : 0;
    ResetCursor();
    character_ = new BoardCharacter(p.characterX, p.characterY, seat, p.kind, p.flags, 1, nullptr);
    for (int i = 0; i < 2; ++i) {
        marks_[i] = new kelView;
        if (marks_[i]) {
            // The two marks stand 62 apart: for a character at x 100 they are at 107 and 169.
            marks_[i]->InitAt(kMarkPicture, p.characterX + 7 + 62 * i, p.characterY + 59, kMarkPriority);
            marks_[i]->Hide();
        }
    }
}

OldMaidPlayer::~OldMaidPlayer() {
    for (kelView*& m : marks_) {
        delete m;
        m = nullptr;
    }
    delete character_;
    character_ = nullptr;
}

bool OldMaidPlayer::IsHuman() const { return character_ && character_->IsHuman(); }

void OldMaidPlayer::Sync(const OldMaidHand& codes, const OldMaidDeck& deck) {
    // The hand is rebuilt from nothing in the order of the codes. A code without a card is
    // skipped, so Count() can be less than codes.count.
    RemoveAll();
    for (int i = 0; i < codes.count; ++i)
        if (OldMaidCard* card = deck.FindCode(codes.cards[i])) {
            AddToEnd(card);
            card->SetUserWord(reinterpret_cast<intptr_t>(this));
        }
}

void OldMaidPlayer::ResetCursor() { SetNext(originX_, originY_); }

void OldMaidPlayer::CursorOn() {
    if (spread_ == SPREAD_RIGHT)
        nextX_ += kStepRight;
    else
        nextY_ += kStepDown;
}

void OldMaidPlayer::CursorBack() {
    if (spread_ == SPREAD_RIGHT)
        nextX_ -= kStepRight;
    else
        nextY_ -= kStepDown;
}

void OldMaidPlayer::ArrangeHand() {
    ResetCursor();
    for (int i = 0; i < Count(); ++i) {
        OldMaidCard* card = CardAt(i);
        if (card) {
            // Drops a motion still under way, which could otherwise carry the card off the place
            // set next.
            card->SetMotion(nullptr);
            card->SetPosition(nextX_, nextY_);
            // Later cards lie over earlier ones: index 3 gets 16, or 116 in seat 0.
            card->SetPriority(2 * i + 10 + Lift());
            if (tag_)
                card->ShowFace();
            else
                card->ShowBack();
        }
        // Moves on for a null card too, and after the loop the cursor stands where the next card
        // of the hand would go.
        CursorOn();
    }
}

void OldMaidPlayer::ShowTrollMarks(int marks) {
    for (int i = 0; i < 2; ++i)
        if (marks_[i]) {
            // 0 hides both views, 1 shows the first, and 2 or more shows both.
            if (i < marks)
                marks_[i]->Show();
            else
                marks_[i]->Hide();
        }
}

void OldMaidPlayer::HideTrollMarks() { ShowTrollMarks(0); }
