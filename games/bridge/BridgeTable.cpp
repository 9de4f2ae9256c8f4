/*
 * Holds the cards, hands, deck and players on the table and the script that deals. ArrangeDeal
 * sorts the deck into four blocks of 13, one per seat, and the deal script then has the dealer
 * send out one card at a time from the receiver's block until the hands are complete. In play, a
 * card turns mouse events into a request to the game, and BridgePlayer::PlayCard takes the card
 * out of the hand and glides it to the trick. Positions and drawing priorities follow from a
 * player's place, so Relayout has to run when the place changes.
 */
#include "games/bridge/BridgeTable.h"

#include "games/bridge/BridgeGame.h"
#include "games/bridge/BridgeMoves.h"
#include "platform/Random.h"
#include "scene/kelEvent.h"
#include "scene/kelMotion.h"
#include "scene/kelSound.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/Character.h"
#include "table/ZevraCard.h"

namespace {

// A dragged card goes over every hand and seat picture.
constexpr int kDragPriority = 100;
// The bottom and top hands lie in front of their seats' pictures so that
// every card of them can be seen.
constexpr int kHandOverPicture = 120;
constexpr int kSoundDeal = 4002;
constexpr int kDummySignPriority = 114;
constexpr int kSoundPlay = 4020;

// Indexed by place: 0 bottom, 1 left, 2 top, 3 right. Partners are two apart, which FindPartner
// relies on.
const BridgePlaceLayout kPlaces[4] = {
    {245, 325, false, 344, 408, 300, 215, 185, 300, SPREAD_RIGHT, 320, 265, 4},
    {10, 155, false, 11, 265, 230, 165, 110, 125, SPREAD_DOWN, 85, 105, 4},
    {165, 10, false, 166, 120, 300, 120, 250, 15, SPREAD_RIGHT, 240, -25, 4},
    {530, 155, true, 531, 265, 370, 165, 500, 125, SPREAD_DOWN, 325, 105, 1},
};

void PlayRoomSound(int number) {
    BoardRoom* room = CurrentBoardRoom();
    if (kelSound* sound = room ? room->GetSoundB() : nullptr)
        sound->Play(number);
}

// A card or hand without an owner gets the base of the side places.
int BasePriority(const BridgePlayer* owner) { return owner ? BridgeHandPriorityBase(owner->Place()) : 0; }

}  // namespace

const BridgePlaceLayout& BridgePlace(int place) { return kPlaces[place & 3]; }

int BridgeHandPriorityBase(int place) { return place == 0 || place == 2 ? kHandOverPicture : 0; }

// ---- BridgeCardActor ------------------------------------------------------------------------

BridgeCardActor::BridgeCardActor() { SetMoveSpeed(BoardRoom::SpeedDelay(3)); }

void BridgeCardActor::SetCard(int rankCode, int suitCode) {
    Init();
    Hide();
    rankCode_ = int16_t(rankCode);
    suitCode_ = int16_t(suitCode);
}

void BridgeCardActor::ShowFace() {
    BridgeGame* game = CurrentBridgeGame();
    // The picture comes from the game, so without one the card gets view 0.
    SetView(game ? game->CardFacePicture(rankCode_, suitCode_) : 0);
    SetCel(0);
    Show();
    faceUp_ = 1;
}

void BridgeCardActor::ShowBack() {
    SetView(CurrentCardBack());
    SetCel(0);
    Show();
    faceUp_ = 0;
}

void BridgeCardActor::GlideTo(int x, int y, int speed, kelScript* script) { GlideOrPlace(this, x, y, speed, script); }

void BridgeCardActor::PutAway() {
    // Motion is stopped first, so that a glide under way can't carry on with a hidden card.
    SetMotion(nullptr);
    Hide();
    dragging_ = 0;
}

// Undoes the position and priority of a drag but leaves dragging_ alone; the callers clear it.
void BridgeCardActor::DropBack() {
    SetPriority(savedPriority_);
    SetPosition(savedX_, savedY_);
}

int BridgeCardActor::HandleEvent(kelEvent* event) {
    if (event->claimed)
        return 0;
    const bool over = HitTestEvent(event);
    // A press on a card is claimed even when the card can't be played, so it doesn't also act on
    // something beneath it.
    if (event->type == EVT_MOUSE_DOWN && over)
        event->claimed = 1;
    BridgeGame* game = CurrentBridgeGame();
    const BridgePlayer* acting = game ? game->SeatToAct() : nullptr;
    const bool mayAct = game && game->AcceptsPlayerCard() && owner_ && acting && owner_->Number() == acting->Number();
    // A card can lose its right to act in the middle of a drag. It then stops following the
    // pointer and goes home when a button is released, so no drag is left open.
    if (!mayAct) {
        if (dragging_ && event->type == EVT_MOUSE_UP) {
            DropBack();
            dragging_ = 0;
        }
        return event->claimed;
    }
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (!over || dragging_)
            break;
        // The right button plays the card at once, with no drag and no need to reach the trick
        // area.
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            if (game->IsLegalPlay(this))
                game->PlayCardFromHand(this);
            else
                game->ShowMessage("You must follow suit", "Bridge");
        } else if (event->modifiers & MOD_LEFT_BUTTON) {
            dragging_ = 1;
            grabX_ = event->x - GetX();
            grabY_ = event->y - GetY();
            savedX_ = GetX();
            savedY_ = GetY();
            savedPriority_ = GetPriority();
            // 120 + 100 = 220, above the cards of the bottom and top hands, whose priorities start
            // from 120.
            SetPriority(kHandOverPicture + kDragPriority);
        }
        break;
    case EVT_MOUSE_MOVE:
        if (dragging_)
            SetPosition(event->x - grabX_, event->y - grabY_);
        break;
    case EVT_MOUSE_UP:
        if (!dragging_ || !(event->modifiers & MOD_LEFT_BUTTON))
            break;
        // The drag ends before the game is told, so the card is no longer held by the mouse when
        // the play begins.
        dragging_ = 0;
        event->claimed = 1;
        // A drop outside the trick area is a change of mind and returns the card without a
        // message; only an illegal card dropped inside gets one.
        if (over && BridgeGame::IsInTrickArea(this)) {
            if (game->IsLegalPlay(this)) {
                game->PlayCardFromHand(this);
                break;
            }
            DropBack();
            game->ShowMessage("You must follow suit", "Bridge");
            break;
        }
        DropBack();
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- BridgeHandList ---------------------------------------------------------------------------

BridgeCardActor* BridgeHandList::FindCard(int rankCode, int suitCode) const {
    for (int i = 0; i < Count(); ++i)
        if (BridgeCardActor* c = Card(i); c && c->RankCode() == rankCode && c->SuitCode() == suitCode)
            return c;
    return nullptr;
}

int BridgeHandList::RankCodeAt(int i) const {
    BridgeCardActor* c = Card(i);
    // Card codes start at 1, so 0 can't be mistaken for a card.
    return c ? c->RankCode() : 0;
}

int BridgeHandList::SuitCodeAt(int i) const {
    BridgeCardActor* c = Card(i);
    return c ? c->SuitCode() : 0;
}

void BridgeHandList::Place(bool turn, bool faceUp) {
    const int n = Count();
    int x = GetX(), y = GetY();
    const int place = owner_ ? owner_->Place() : 0;
    if (place == 1 || place == 3)
        y += 65 - 5 * n;
    else if (place == 0)
        x += 65 - 5 * n;
    SetNext(x, y);
    BridgeGame* game = CurrentBridgeGame();
    const bool firstToLast = !game || game->RankOrder() == 0;
    const int base = BasePriority(owner_);
    for (int k = 0; k < n; ++k) {
        // The rank order only reverses the walk through the list. Priorities rise along the row
        // either way: with 13 cards in reverse, the first one placed is i = 12 and gets 13 - 12 =
        // 1, so each later card covers the one before.
        const int i = firstToLast ? k : n - 1 - k;
        BridgeCardActor* c = Card(i);
        if (!c)
            continue;
        // A glide still running would move the card off the position set next.
        c->SetMotion(nullptr);
        c->SetPosition(GetNextX(), GetNextY());
        c->SetPriority(base + (firstToLast ? i + 1 : n - i));
        if (turn) {
            if (faceUp)
                c->ShowFace();
            else
                c->ShowBack();
        }
        AdvanceCursor();
    }
}

void BridgeHandList::PlayCard(BridgeCardActor* card, kelScript* script) {
    if (!card)
        return;
    // A face-down card starts from the position of a random card of the hand, so its path doesn't
    // tell where it stood in the sorted hand. This has to come before RemoveCard, while the card
    // still counts as one of the hand.
    if (!card->IsFaceUp() && Count() > 0)
        if (BridgeCardActor* other = Card(RandomBelow(Count())))
            card->SetPosition(other->GetX(), other->GetY());
    RemoveCard(card);
    Relayout();
    card->ShowFace();
    // 20 above the base clears a full hand, whose cards reach 13 above it.
    card->SetPriority(BasePriority(owner_) + 20);
    const int speed = BoardRoom::SpeedDelay(3);
    card->GlideTo(owner_ ? owner_->TrickX() : 300, owner_ ? owner_->TrickY() : 200, speed, script);
}

// ---- BridgeDeck -------------------------------------------------------------------------------

BridgeDeck::BridgeDeck() {
    // Spades, hearts, diamonds, clubs, each from the ace down.
    static const int kSuitCodes[4] = {4, 3, 1, 2};
    for (int s : kSuitCodes)
        for (int r = 1; r <= 13; ++r) {
            auto* card = new BridgeCardActor;
            if (!card)
                continue;
            card->SetCard(r, s);
            AddToEnd(card);
        }
    // The index of the last of the 52 cards.
    SetTop(51);
}

BridgeCardActor* BridgeDeck::FindCard(int rankCode, int suitCode) const {
    for (int i = 0; i < Count(); ++i)
        if (BridgeCardActor* c = Card(i); c && c->RankCode() == rankCode && c->SuitCode() == suitCode)
            return c;
    return nullptr;
}

void BridgeDeck::ArrangeDeal(const uint32_t* seed) {
    // The seed must be set before code.Deal() draws from it. A given seed makes a deal repeatable;
    // without one the clock decides.
    if (seed)
        SeedDeal(*seed);
    else
        SeedDealFromClock();
    BridgeDealCode code;
    code.Deal();
    // This order fixes which block belongs to which seat. DealCard finds the block with
    // BridgeSeat::Code(), so the two must agree.
    const BridgeSeat seats[4] = {BridgeSeat::Seat4, BridgeSeat::Seat3, BridgeSeat::Seat2, BridgeSeat::Seat1};
    for (int b = 0; b < 4; ++b) {
        const BridgeHand hand = code.SortedHandOf(seats[b]);
        for (int i = 0; i < 13; ++i) {
            const BridgeCard card = hand.HeldCard(i + 1);
            const int rank = BridgeRankCode(card), suit = BridgeSuitCode(card);
            // Slots before 13 * b + i are settled, so the search starts at the slot itself: for b
            // = 2 and i = 5 that is 31. Swapping, not overwriting, keeps every card in the deck
            // exactly once.
            for (int j = 13 * b + i; j < Count(); ++j) {
                BridgeCardActor* c = Card(j);
                if (c && c->RankCode() == rank && c->SuitCode() == suit) {
                    kelObject* here = At(13 * b + i);
                    SetAt(13 * b + i, c);
                    SetAt(j, here);
                    break;
                }
            }
        }
    }
}

// ---- BridgePlayer -----------------------------------------------------------------------------

BridgePlayer::~BridgePlayer() {
    // The player owns these four. playedCard_ is only a reference to a card and is not deleted
    // here.
    delete character_;
    delete hand_;
    delete dummySign_;
    delete seatLabel_;
}

// Each part is created only if missing, so a repeated call updates the kind and layout but keeps
// the existing character, whatever characterKind or netName it brings.
void BridgePlayer::Setup(int kind, int characterKind, const char* netName) {
    kind_ = int16_t(kind);
    const BridgePlaceLayout& p = BridgePlace(place_);
    if (!hand_)
        hand_ = new BridgeHandList(this);
    if (!character_) {
        const bool named = netName && *netName;
        character_ = new BoardCharacter(p.characterX, p.characterY, number_, characterKind,
                                        p.altViews ? CHAR_ALT_VIEWS : 0, named ? 0 : 1, named ? netName : nullptr);
        if (character_)
            character_->Show();
    }
    if (!dummySign_) {
        dummySign_ = new kelView;
        if (dummySign_) {
            // Over the name plate (and its name), which it overlaps at the
            // left, top and right places.
            dummySign_->InitAt(kDummySign, p.dummyX, p.dummyY, kDummySignPriority);
            dummySign_->Hide();
        }
        dummy_ = 0;
    }
    if (!seatLabel_) {
        seatLabel_ = new kelView;
        if (seatLabel_) {
            seatLabel_->InitAt(kSeatLabel, p.dummyX, p.dummyY, 200);
            seatLabel_->Hide();
        }
    }
    Relayout();
}

void BridgePlayer::Relayout() {
    const BridgePlaceLayout& p = BridgePlace(place_);
    BridgeGame* game = CurrentBridgeGame();
    if (character_) {
        if (p.altViews)
            character_->UseAltViews();
        else
            character_->UseMainViews();
        character_->SetPosition(p.characterX, p.characterY);
        if (!character_->IsHuman())
            character_->SetKind(character_->GetKind(), 0);
        character_->Show();
    }
    if (dummySign_)
        dummySign_->SetPosition(p.dummyX, p.dummyY);
    if (seatLabel_ && character_ && character_->GetPlaque()) {
        Plaque* plate = character_->GetPlaque();
        // The label stands on the name plate, overlapping it by one pixel: a plate at y 200 and a
        // label 20 high give 181. It sits at the plate's left end for alternate views, otherwise
        // flush with its right end.
        const int y = plate->PlateY() - seatLabel_->GetHeight() + 1;
        const int x = p.altViews ? plate->PlateX() + 2 : plate->PlateX() + plate->GetWidth() - seatLabel_->GetWidth();
        seatLabel_->SetPosition(x, y);
        // Cels: 0 seat 4, 1 seat 2, 2 seat 3, 3 seat 1.
        const BridgeSeat seat = game ? game->SeatAt(place_) : BridgeSeat::Seat2;
        static const int kCel[5] = {3, 3, 1, 2, 0};
        // An invalid seat uses entry 1, so entry 0 of the table is never read.
        seatLabel_->SetCel(kCel[seat.IsSeat() ? seat.Value() : 1]);
        seatLabel_->Show();
    }
    if (hand_) {
        hand_->SetX(p.handX);
        hand_->SetY(p.handY);
        hand_->SetSpread(p.spread);
        hand_->LayOut(false);
    }
    trickX_ = int16_t(p.trickX);
    trickY_ = int16_t(p.trickY);
    if (game && game->NetSession())
        game->NetSession()->SetChatBalloon(number_, p.balloonX, p.balloonY, p.balloonKind);
}

void BridgePlayer::ShowDummy(bool on) {
    dummy_ = on ? 1 : 0;
    if (dummySign_) {
        if (on)
            dummySign_->Show();
        else
            dummySign_->Hide();
    }
}

void BridgePlayer::ClearHand() {
    playedCard_ = nullptr;
    if (hand_) {
        hand_->RemoveAll();
        // DealCard sends each card to the cursor, so it must be back at the first slot before the
        // next deal.
        hand_->ResetCursor();
    }
    ShowDummy(false);
}

BridgePlayer* BridgePlayer::FindPartner() const {
    BridgeGame* game = CurrentBridgeGame();
    if (!game)
        return nullptr;
    // Searches by place, not player number, since seating can differ from numbering. The mask
    // wraps the sum: place 3 gives 5 & 3 = 1.
    for (int i = 0; i < 4; ++i)
        if (BridgePlayer* p = game->Player(i); p && p->Place() == ((place_ + 2) & 3))
            return p;
    return nullptr;
}

void BridgePlayer::DealCard(BridgePlayer* receiver, kelScript* script) {
    BridgeGame* game = CurrentBridgeGame();
    BridgeDeck* deck = game ? game->Deck() : nullptr;
    BridgeHandList* hand = receiver ? receiver->HandList() : nullptr;
    if (!game || !deck || !hand) {
        if (script)
            script->SetTimer(0);
        return;
    }
    const int block = game->SeatOf(receiver).Code();
    // The number of cards already held picks the next one: block 2 with 4 cards held gives index
    // 56 - 26 = 30. The card must therefore be fetched before AddCard raises the count.
    BridgeCardActor* card = deck->Card(13 * block + hand->Count());
    if (!card) {
        if (script)
            script->SetTimer(0);
        return;
    }
    game->SetCardBeingDealt(card);
    card->SetOwner(receiver);
    card->SetMotion(nullptr);
    // The card starts at the dealer's picture: this object is the dealer, not the receiver.
    card->SetPosition(character_ ? character_->AnchorX() : 300, character_ ? character_->AnchorY() : 200);
    card->SetPriority(card->GetPriority() + BasePriority(receiver));
    card->ShowBack();
    hand->AddCard(card);
    PlayRoomSound(kSoundDeal);
    card->GlideTo(hand->GetNextX(), hand->GetNextY(), BoardRoom::SpeedDelay(0), script);
    // Advanced only after the glide has read the cursor, leaving it at the slot for the receiver's
    // next card.
    hand->AdvanceCursor();
}

void BridgePlayer::PlayCard(BridgeCardActor* card, kelScript* script) {
    PlayRoomSound(kSoundPlay);
    playedCard_ = card;
    if (hand_)
        hand_->PlayCard(card, script);
}

// ---- BridgeDealScript ---------------------------------------------------------------------

namespace {
// Shared by the script's states; state 0 sets both afresh for each deal. g_receiver is a player
// number, not a place.
BridgePlayer* g_dealer = nullptr;
int g_receiver = 0;
}  // namespace

// State 0 prepares the deck, state 1 deals one card and state 2 settles it, then returns to 1
// while hands are incomplete. Without a game no timer is set, so the script goes no further.
void BridgeDealScript::SetState(int state) {
    kelScript::SetState(state);
    BridgeGame* game = CurrentBridgeGame();
    if (!game)
        return;
    switch (state) {
    case 0: {
        game->SetDealing(true);
        const BridgeRubber* rubber = game->History().CurrentRubber();
        const BridgeSeat dealer = rubber ? rubber->Dealer() : BridgeSeat::Seat4;
        g_dealer = game->PlayerOf(dealer);
        // The first card goes to the seat after the dealer.
        BridgePlayer* first = game->PlayerOf(dealer.Next());
        g_receiver = 0;
        for (int i = 0; i < 4; ++i)
            if (game->Player(i) == first)
                g_receiver = i;
        if (BridgeDeck* deck = game->Deck())
            for (int i = 0; i < deck->Count(); ++i)
                if (BridgeCardActor* c = deck->Card(i)) {
                    c->PutAway();
                    // Runs from 152 for the first card to 101 for the last, so that state 2 can
                    // take off 100 and still leave 52 to 1. Card 30 flies at 122 and rests at 22,
                    // with 120 more in the bottom and top hands.
                    c->SetPriority(152 - i);
                    c->SetOwner(nullptr);
                }
        SetTimer(0);
        break;
    }
    case 1:
        if (g_dealer)
            g_dealer->DealCard(game->Player(g_receiver), this);
        else
            SetTimer(0);
        break;
    case 2: {
        if (BridgeCardActor* c = game->CardBeingDealt())
            c->SetPriority(c->GetPriority() - 100);
        if (game->HandsIncomplete()) {
            g_receiver = game->NextPlayer(g_receiver);
            SetNextState(1);
            SetTimer(0);
            break;
        }
        kelScript* room = game->Script();
        game->SetDealing(false);
        if (room) {
            // The room script gets its next state and timer first, because SetScript(nullptr)
            // destroys this object; no member may be used after it.
            room->SetNextState(BridgeGame::kStateDispatch);
            room->SetTimer(0);
            room->SetScript(nullptr);   // deletes this script
        }
        break;
    }
    default:
        break;
    }
}
