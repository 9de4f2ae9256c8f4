/*
 * Implements the pieces on the Go Fish table and passes their clicks to the game through one
 * shared input pointer. The deck creates the cards, while hands and the pond refer to the same
 * card objects and are refilled from the rules' codes by their Sync methods. A player ties
 * together a seat's character, hand, score text, chooser and balloon. SetSeat has to run before
 * Seat, because the position decides where these go.
 */
#include "games/gofish/FishPieces.h"

#include <cstdio>

#include "games/gofish/FishLayout.h"
#include "scene/SceneServices.h"
#include "scene/kelEvent.h"
#include "scene/kelPlane.h"
#include "scene/kelText.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

using namespace fish;

namespace {

// Null when no game is listening, so each piece tests it before passing on a click. The game sets
// it when built and clears it when deleted.
FishTableInput* g_input = nullptr;

// Lower than the 1000 used for the fishing pictures and the Go Fish button, so those lie over a
// balloon.
constexpr int kBalloonPriority = 996;

}  // namespace

FishTableInput* FishInput() { return g_input; }
void SetFishInput(FishTableInput* input) { g_input = input; }

// ---- FishCard -------------------------------------------------------------------------

void FishCard::Prepare(int rank, int suit) {
    Init();
    SetRank(rank);
    SetSuit(suit);
    PrepareViews();
    // The second view serves as the marker that ToggleMarker lays over a face-down card.
    if (secondView_)
        secondView_->SetView(kMarker);
    showSecondView_ = 0;
    SetMoveSpeed(BoardRoom::SpeedDelay(3));
    Hide();
}

// The cast holds only as long as SetOwner is given a FishPlayer or null.
FishPlayer* FishCard::Owner() const { return static_cast<FishPlayer*>(GetOwner()); }

int FishCard::HandleEvent(kelEvent* event) {
    if (event->claimed || event->type != EVT_MOUSE_DOWN || !HitTestEvent(event))
        return 0;
    // The click is claimed even when no question is being chosen, so handlers that test the flag
    // do not act on it as well.
    event->claimed = 1;
    FishTableInput* game = FishInput();
    if (game && game->ChoosingAsk())
        game->CardChosen(this);
    return event->claimed;
}

// Stores the numbers only; a card in view changes at the next ShowFace or ShowBack.
void FishCard::SetPictures(int faceView, int faceCel, int backView) {
    facePicture_ = faceView;
    faceCel_ = faceCel;
    backPicture_ = backView;
}

// Also brings a hidden card into view, as ShowBack does, so test IsHidden first if the card must
// stay hidden.
void FishCard::ShowFace() {
    SetView(facePicture_);
    SetCel(faceCel_);
    Show();
    faceUp_ = 1;
}

void FishCard::ShowBack() {
    SetView(backPicture_);
    SetCel(0);
    Show();
    faceUp_ = 0;
}

void FishCard::ToggleMarker() {
    if (!secondView_)
        return;
    // A marker is switched on only over a face-down card, one priority above it. A card that is
    // face up, or already marked, ends without one.
    if (!showSecondView_ && !IsFaceUp()) {
        secondView_->SetPriority(GetPriority() + 1);
        secondView_->SetPosition(GetX(), GetY());
        secondView_->Show();
        showSecondView_ = 1;
    } else {
        secondView_->Hide();
        showSecondView_ = 0;
    }
}

void FishCard::FadeOut(kelScript* caller) { SetCycler(new FishFadeCycle(true, caller)); }

// ---- FishFadeCycle --------------------------------------------------------------------

void FishFadeCycle::Init(kelProp* prop) {
    // A fade out steps by 10 and ends at step 26 (260 is over 255); a fade in steps by 2 and ends
    // at step 128.
    kelCycle::Init(prop);
    steps_ = 0;
    stepSize_ = fadeOut_ ? 10 : 2;
    if (client_)
        client_->SetAlpha(fadeOut_ ? 255 : 0);
}

void FishFadeCycle::Update() {
    if (!active_ || !client_)
        return;
    ++steps_;
    int v = steps_ * stepSize_;
    if (v > 255) {
        if (fadeOut_)
            client_->Hide();
        else
            client_->Show();
        // Set back to opaque after a fade out too, so that the hidden card is not transparent when
        // it is next shown.
        client_->SetAlpha(255);
        // Comes last, once visibility and alpha have their final values.
        CycleDone();
        return;
    }
    client_->SetAlpha(fadeOut_ ? 255 - v : v);
}

// ---- FishDeck -------------------------------------------------------------------------

void FishDeck::Build() {
    // Makes one card for each suit and rank. The order here is provisional, since Arrange puts the
    // cards in the rules' order.
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = kFirstRank; rank <= kAce; ++rank) {
            auto* card = new FishCard;
            if (!card)
                continue;
            card->Prepare(rank, suit);
            AddToFront(card);
        }
    SetTop(Count() - 1);
}

// A rank or suit of 0 matches anything, so rank 0 with suit 3 gives the first card of suit 3 in
// the present order.
FishCard* FishDeck::FindCard(int rank, int suit) const {
    for (int i = 0; i < Count(); ++i) {
        FishCard* c = Card(i);
        if (c && (rank == 0 || c->GetRank() == rank) && (suit == 0 || c->GetSuit() == suit))
            return c;
    }
    return nullptr;
}

// Checks the code first, so an invalid one gives null and never reaches the matching in FindCard.
FishCard* FishDeck::FindCode(uint8_t code) const {
    return IsCard(code) ? FindCard(RankOf(code), SuitOf(code)) : nullptr;
}

void FishDeck::Arrange(const FishRules& rules) {
    if (Count() != kDeckSize)
        return;
    // The new order is collected in full before any slot is written. Writing at once would
    // overwrite cards that FindCode has yet to find.
    FishCard* order[kDeckSize] = {};
    for (int i = 0; i < kDeckSize; ++i)
        order[i] = FindCode(rules.DeckCard(i));
    for (int i = 0; i < kDeckSize; ++i)
        if (order[i])
            SetAt(i, order[i]);
    SetTop(rules.DeckTop());
}

// ---- FishHand -------------------------------------------------------------------------

void FishHand::Sync(const FishHandCodes& codes, const FishDeck& deck) {
    // Rebuilt from nothing, so the pile's order follows the codes. A code without a card in the
    // deck is skipped, and the pile can then be shorter than the rules' hand.
    RemoveAll();
    for (int i = 0; i < codes.count; ++i)
        if (FishCard* card = deck.FindCode(codes.cards[i])) {
            AddToEnd(card);
            card->SetOwner(owner_);
        }
}

void FishHand::Layout(bool show) {
    // With show false, only positions are set. With show true, an owned hand also gets its
    // priorities and has its cards turned face up for the person, face down for others.
    int n = Count();
    int position = owner_ ? owner_->Position() : -1;
    bool faceUp = owner_ && owner_->IsHuman();
    for (int i = 0; i < n; ++i) {
        FishCard* card = Card(i);
        if (!card)
            continue;
        CardSpot spot = HandCardSpot(position, originX_, originY_, spread_, n, i, show);
        card->SetPosition(spot.x, spot.y);
        if (show && owner_) {
            card->SetPriority(spot.priority);
            if (faceUp)
                card->ShowFace();
            else
                card->ShowBack();
        }
    }
    // Works out the next card's place as if it were already in the hand. With 4 cards in the shown
    // bottom hand and an origin of 185, it lands at x 305: 40 for centring five cards plus 4 steps
    // of 20.
    CardSpot next = HandCardSpot(position, originX_, originY_, spread_, n + 1, n, show);
    SetNext(next.x, next.y);
}

void FishHand::ToggleMarkers() {
    // The person's own cards are never marked as asked.
    if (owner_ && owner_->IsHuman())
        return;
    for (int i = 0; i < Count(); ++i)
        if (FishCard* card = Card(i))
            card->ToggleMarker();
}

// ---- FishPond -------------------------------------------------------------------------

FishPond::FishPond() {
    // Origin and next spot are the same point, the place of the hidden pile.
    SetX(kPondX);
    SetY(kPondY);
    SetNext(kPondX, kPondY);
    SetSpread(SPREAD_DOWN);
}

// The pond's cards lose their owner, so CardChosen finds no seat for them and ignores a click.
void FishPond::Sync(const FishRules& rules, const FishDeck& deck) {
    RemoveAll();
    for (int i = 0; i < rules.PondCount(); ++i)
        if (FishCard* card = deck.FindCode(rules.PondAt(i))) {
            AddToEnd(card);
            card->SetOwner(nullptr);
        }
}

// ---- FishPlayerChooser ----------------------------------------------------------------

void FishPlayerChooser::Show() {
    // The person's seat refuses to show its chooser whoever calls, so he cannot pick himself.
    if (player_ && player_->IsHuman()) {
        Hide();
        return;
    }
    kelButton::Show();
}

// Passes the seat on only while a question is being chosen; at other times the click just resets
// the button.
void FishPlayerChooser::Click() {
    SetButtonState(BUTTON_NORMAL);
    FishTableInput* game = FishInput();
    if (game && player_ && game->ChoosingAsk())
        game->SeatChosen(player_->GetSeat());
}

// ---- GoFishButton ---------------------------------------------------------------------

void GoFishButton::Disarm() {
    SetCel(0);
    armed_ = 0;
}

void GoFishButton::Click() {
    // Disarmed before the game is told, so a second click cannot send the message again.
    Disarm();
    if (FishTableInput* game = FishInput())
        game->GoFishClicked();
}

int GoFishButton::HandleEvent(kelEvent* event) {
    // An unarmed or hidden button ignores events and leaves them unclaimed for others.
    if (!armed_ || IsHidden())
        return 0;
    bool over = HitTestEvent(event);
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        // A press starts only over the button; pressed_ then keeps following the mouse until it is
        // released.
        if ((over || pressed_) && !event->claimed && !pressed_) {
            pressed_ = 1;
            event->claimed = 1;
            SetCel(1);
        }
        break;
    case EVT_MOUSE_MOVE:
        // While pressed, moves are claimed even away from the button, and the picture shows
        // whether letting go now would count.
        if (pressed_) {
            event->claimed = 1;
            SetCel(over ? 1 : 0);
        }
        break;
    case EVT_MOUSE_UP:
        // Letting go outside the button ends the press without a click.
        if ((over || pressed_) && !event->claimed && pressed_) {
            pressed_ = 0;
            event->claimed = 1;
            if (over)
                Click();
        }
        break;
    default:
        break;
    }
    return event->claimed;
}

// Swaps between cels 0 and 3 once more than kBlinkMs has passed. It holds still during a press, so
// the pressed picture is not replaced.
void GoFishButton::Blink() {
    if (!armed_ || pressed_)
        return;
    uint32_t now = scene::TimeMs();
    if (now - lastBlink_ <= kBlinkMs)
        return;
    SetCel(GetCel() == 3 ? 0 : 3);
    lastBlink_ = now;
}

// ---- FishBalloon ----------------------------------------------------------------------

FishBalloon::FishBalloon() {
    SetView(kPicture);
    SetPriority(kBalloonPriority);
    Init();
    text_ = new kelText;
    if (text_) {
        text_->Init();
        text_->SetFont(4);
        text_->SetWidth(124);
        text_->SetHeight(73);
        text_->SetAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
        // One above the balloon, so the words lie on it.
        text_->SetPriority(kBalloonPriority + 1);
        text_->Hide();
    }
    kelView::Hide();
}

FishBalloon::~FishBalloon() {
    delete text_;
    text_ = nullptr;
}

// The text is a separate view, so it has to be hidden and shown along with the balloon.
void FishBalloon::Hide() {
    kelView::Hide();
    if (text_)
        text_->Hide();
}

void FishBalloon::Show() {
    kelView::Show();
    if (text_)
        text_->Show();
}

void FishBalloon::SetText(const char* text) {
    if (text_)
        text_->SetText(text);
}

const char* FishBalloon::GetText() const { return text_ ? text_->GetText() : ""; }

// For the left seat, balloon (80, 110) with cel 4 has offset (76, 55), which puts the text at
// (156, 155) after the 10 pixels taken off the height.
void FishBalloon::Place(int x, int y, int cel) {
    SetCel(cel);
    SetPosition(x, y);
    int dx = 0, dy = 0;
    BalloonTextOffset(cel, &dx, &dy);
    if (text_)
        text_->SetPosition(x + dx, y + dy - 10);
}

// ---- FishPlayer -----------------------------------------------------------------------

FishPlayer::FishPlayer() { score_ = 0; }

// Deletes the four pieces made in Seat; the character is not deleted here.
FishPlayer::~FishPlayer() {
    delete scoreText_;
    scoreText_ = nullptr;
    delete hand_;
    hand_ = nullptr;
    delete chooser_;
    chooser_ = nullptr;
    delete balloon_;
    balloon_ = nullptr;
}

void FishPlayer::SetSeat(int seat, int position) {
    MyCardPlayer::SetSeat(seat);
    position_ = static_cast<int16_t>(position);
}

bool FishPlayer::IsHuman() const { return character_ && character_->IsHuman(); }

// Can be called again for each hand: pieces that exist are kept and put back in place.
void FishPlayer::Seat(int style, int kind) {
    style_ = static_cast<int16_t>(style);
    const SeatPlace& place = SeatLayout(position_);
    if (!hand_)
        hand_ = new FishHand(this);
    if (!character_) {
        character_ = new BoardCharacter(place.characterX, place.characterY, GetSeat(), kind,
                                        place.altViews ? CHAR_ALT_VIEWS : 0, 1, nullptr);
        if (character_)
            character_->Show();
    } else if (kind == KIND_EMPTY || character_->IsEmpty()) {
        // An existing character changes kind only when the seat is emptied or was empty, so
        // whoever sits there stays on from hand to hand.
        character_->SetKind(kind, 0);
        character_->Show();
    }
    // The score is drawn on the character's plaque, so without one there is no text, and later
    // uses test for that.
    if (!scoreText_ && character_ && character_->GetPlaque()) {
        Plaque* plaque = character_->GetPlaque();
        scoreText_ = new kelText;
        if (scoreText_)
            scoreText_->Setup(4, "Score: 0", plaque->GetWidth() - 12, 15, plaque->PlateX() + 8, plaque->PlateY() + 23,
                              199, ALIGN_HCENTER | ALIGN_VCENTER);
    }
    inPlay_ = kind == KIND_EMPTY ? 0 : 1;
    if (scoreText_) {
        if (inPlay_)
            scoreText_->Show();
        else
            scoreText_->Hide();
    }
    // Runs after the hand and score text exist, so that it can place them. The chooser and balloon
    // made below set their own positions.
    Place();
    if (!chooser_) {
        chooser_ = new FishPlayerChooser(this);
        if (chooser_ && character_) {
            chooser_->SetPosition(character_->GetX(), character_->GetY());
            chooser_->SetSize(100, 110);
            chooser_->SetPriority(10);
            chooser_->Enable();
            chooser_->InitButton(0, 0);
            chooser_->Hide();
        }
    }
    if (!balloon_)
        balloon_ = new FishBalloon;
    if (balloon_)
        balloon_->Place(place.balloonX, place.balloonY, place.balloonCel);
}

void FishPlayer::Place() {
    const SeatPlace& place = SeatLayout(position_);
    if (character_) {
        if (place.altViews)
            character_->UseAltViews();
        else
            character_->UseMainViews();
        character_->SetPosition(place.characterX, place.characterY);
        if (!character_->IsHuman())
            character_->SetKind(character_->GetKind(), 0);
        character_->Show();
        // These offsets from the plaque match the ones in Seat and must be changed together with
        // them.
        if (scoreText_ && character_->GetPlaque())
            scoreText_->SetPosition(character_->GetPlaque()->PlateX() + 8, character_->GetPlaque()->PlateY() + 23);
    }
    if (chooser_ && character_) {
        chooser_->SetPosition(character_->GetX(), character_->GetY());
        chooser_->SetSize(100, 110);
    }
    if (hand_) {
        hand_->SetX(place.handX);
        hand_->SetY(place.handY);
        hand_->SetSpread(place.spread);
        // Places the cards without showing them, as hidden cards may be in the hand.
        hand_->Layout(false);
    }
}

void FishPlayer::ShowBooks(int books) {
    // Stored even when there is no text to show it.
    score_ = static_cast<int16_t>(books);
    if (!scoreText_)
        return;
    char text[16];
    fish::ScoreText(books, text);
    scoreText_->SetText(text);
}

void FishPlayer::ResetHand() {
    ShowBooks(0);
    if (hand_) {
        hand_->SetNext(hand_->GetX(), hand_->GetY());
        hand_->RemoveAll();
        // With no cards this only sets the next spot, already centred for one card: 60 pixels
        // right of the origin at the bottom seat.
        hand_->Layout(true);
    }
    if (balloon_)
        balloon_->Hide();
}
