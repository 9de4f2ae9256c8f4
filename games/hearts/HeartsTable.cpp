/*
 * Shows the Hearts state on the table and turns mouse events into moves. The state holds the
 * truth: SyncFromState looks up the pictures of a seat's codes in the deck, and Layout then places
 * them. In the other direction a card's HandleEvent toggles a pass selection or sends a play to
 * the game. Cards are shared pictures owned by no hand, so a hand, a selection and a trick slot
 * merely point at them. Scripts waiting on a card are released through their timer, also where no
 * glide is started.
 */
#include "games/hearts/HeartsTable.h"

#include <cstring>

#include "games/hearts/HeartsCodes.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/RoomHearts.h"
#include "network/TREL.h"
#include "scene/kelEvent.h"
#include "scene/kelMotion.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "table/BoardRoom.h"
#include "table/CardMotion.h"
#include "table/Character.h"
#include "table/ZevraCard.h"

using namespace hearts;

namespace {

// The bottom hand lies over its seat's portrait, and a dragged card over
// every hand.
constexpr int kFrontHandPriority = 120;
constexpr int kDragPriority = 300;
constexpr int kTrayPicture = 27200;
constexpr int kTrayButton = 27198;
constexpr int kSoundDeal = 4002;
constexpr int kSoundCard = 4020;
constexpr int kSoundTray = 4014;

// Without a room or a sound object the effect is silently dropped.
void PlayEffect(int number) {
    if (BoardRoom* room = CurrentBoardRoom())
        if (kelSound* sound = room->GetSoundA())
            sound->Play(number);
}

// On the room's second sound, so the effects that follow at once (the
// exchange of the passed cards) do not cut it off.
void PlayClick(int number) {
    if (BoardRoom* room = CurrentBoardRoom())
        if (kelSound* sound = room->GetSoundB())
            sound->Play(number);
}

void RestartIdleClock() {
    if (BoardRoom* room = CurrentBoardRoom())
        room->IdleChatter(1);
}

// Rows go by screen position, not by seat, so a seat that changes its place on the screen needs
// PlaceSeat again.
const HeartsSeatPlace kPlaces[4] = {
    {245, 310, 0, 300, 205, 185, 290, SPREAD_RIGHT, 320, 265, 4},
    {10, 155, 0, 230, 155, 85, 125, SPREAD_DOWN, 85, 105, 4},
    {165, 10, 0, 300, 110, 240, 15, SPREAD_RIGHT, 240, -25, 4},
    {530, 155, CHAR_ALT_VIEWS, 370, 155, 500, 125, SPREAD_DOWN, 325, 105, 1},
};

// Where the pass selection lies, from the hand's origin.
const int kSelectionOffset[4][2] = {{100, -120}, {30, 40}, {50, 40}, {-30, 40}};

// Counts the times a card took a rank and suit.
uint32_t g_cardChanges = 0;

// Of the deck looked in last: the index of the card of each code, as the
// cards were at a count of card changes. A deck holds its own 52 cards
// only, so while no card changes and the codes are distinct, the card of a
// code is the one the card at its index still shows, or the index is stale
// (a shuffle) and the places are found again. Kept outside the deck so its
// size stays as it is.
struct CodePlaces {
    // Null until the first lookup, so that lookup cannot match and fills the table.
    const HeartsDeck* deck = nullptr;
    uint32_t changes = 0;
    bool distinct = false;
    int8_t at[256];
};
CodePlaces g_codePlaces;

bool Shows(const HeartsCard* c, uint8_t code) {
    return c && c->GetRank() == CardRank(code) && c->GetSuit() == CardSuit(code);
}

}  // namespace

// The mask keeps any position within the four rows.
const HeartsSeatPlace& SeatPlace(int screenPosition) { return kPlaces[screenPosition & 3]; }

// ---- HeartsCard ----------------------------------------------------------------------

HeartsCard::HeartsCard() { SetMoveSpeed(BoardRoom::SpeedDelay(3)); }

uint8_t HeartsCard::Code() const { return CardCode(rank_, suit_); }

void HeartsCard::SetCard(int rank, int suit) {
    rank_ = static_cast<int16_t>(rank);
    suit_ = static_cast<int16_t>(suit);
    // Each change of rank or suit must be counted, or FindCode would go on trusting the places it
    // remembered.
    ++g_cardChanges;
}

void HeartsCard::ShowFace() {
    SetView(CardFacePicture(CurrentCardFaces(), Code()));
    SetCel(0);
    Show();
    faceUp_ = 1;
}

void HeartsCard::ShowBack() {
    SetView(CurrentCardBack());
    SetCel(0);
    Show();
    faceUp_ = 0;
}

bool HeartsCard::IsMoving() const {
    kelMotion* m = GetMotion();
    return m && m->IsActive();
}

void HeartsCard::StopMoving() {
    if (IsMoving()) {
        SetMotion(nullptr);
    }
}

void HeartsCard::MoveCard(int x, int y, int speed, kelScript* caller) {
    if (speed <= 0) {
        // An old glide is dropped first, so that it cannot carry the card away from the position
        // set next.
        SetMotion(nullptr);
        SetPosition(x, y);
        // No glide runs in this branch, so the caller's timer is set here to let a waiting script
        // go on.
        if (caller)
            caller->SetTimer(0);
        return;
    }
    SetMoveSpeed(speed);
    auto* glide = new CardMotion(caller);
    if (!glide) {
        SetPosition(x, y);
        if (caller)
            caller->SetTimer(0);
        return;
    }
    glide->SetTarget(x, y);
    SetMotion(glide);
}

int HeartsCard::HandleEvent(kelEvent* event) {
    // A claimed event is ignored, so where cards overlap only the first one to take it reacts.
    if (event->claimed)
        return 0;
    bool over = HitTestEvent(event);
    CardDrag drag = Drag();
    // A card being dragged goes on receiving events even when the pointer has left it.
    if (!over && !drag.Active())
        return 0;
    // The press is claimed before asking whether the person may act, so it does not fall through
    // to a card beneath.
    if (event->type == EVT_MOUSE_DOWN && over)
        event->claimed = 1;
    HeartsGame* game = CurrentHeartsGame();
    if (!game)
        return event->claimed;
    HeartsState& state = game->State();
    HeartsPlayer* owner = owner_;
    // The seat is -1 without an owner; the test below checks the owner before it uses the seat as
    // an index, so that order must stay.
    int seat = owner ? owner->GetSeat() : -1;
    bool passing = !state.AllPassed();
    // While passing, any seat played on this machine may choose cards as long as the tray is
    // shown; afterwards only the acting seat may, and only until its card is on the trick.
    bool mayReact = game->HumanMayAct() && owner && state.seats[seat].played == kNoCard && !state.AllPlayed() &&
                    game->IsLocalSeat(seat) && (passing || state.actingSeat == seat) &&
                    (!passing || game->TrayShown());
    if (!mayReact) {
        // A drag goes on through the moments the person may not act (the
        // computer seats making their passes); let go then, the card goes back.
        if (drag.Active() && event->type == EVT_MOUSE_UP && (event->modifiers & MOD_LEFT_BUTTON)) {
            drag.dragging = 0;
            drag.Return();
        }
        return event->claimed;
    }
    switch (event->type) {
    case EVT_MOUSE_DOWN:
        if (drag.Active())
            break;
        // The right button acts at once, while the left one starts a drag that is decided on
        // release.
        if (event->modifiers & MOD_RIGHT_BUTTON) {
            if (passing)
                owner->TogglePassCard(this);
            else
                game->HumanPlay(this);
        } else if (event->modifiers & MOD_LEFT_BUTTON) {
            drag.Begin(*event, kDragPriority);
        }
        break;
    case EVT_MOUSE_UP:
        if (!drag.Active() || !(event->modifiers & MOD_LEFT_BUTTON))
            break;
        event->claimed = 1;
        drag.Drop(*event);
        {
            bool onTable = IsOnTable(GetLeft(), GetTop(), GetRight(), GetBottom());
            if (passing) {
                drag.Return();
                bool selected = state.seats[seat].HasSelected(Code());
                // The drop place says what is wanted: on the table means selected. Toggling only
                // on a difference means a selected card dropped on the table again stays selected,
                // and one dragged off it goes back to the hand.
                if (onTable != selected)
                    owner->TogglePassCard(this);
            } else {
                int reason = 0;
                if (onTable && game->CheckPlay(this, &reason)) {
                    // The state is not changed here; the play goes out as a move and the card
                    // stays where it was dropped.
                    game->SendCardMove(MOVE_PLAY, Code());
                } else {
                    // Dropping a card away from the table just cancels the drag; a message appears
                    // only when a play was really tried.
                    drag.Return();
                    if (onTable)
                        game->ShowInvalidPlay(reason);
                }
            }
        }
        break;
    case EVT_MOUSE_MOVE:
        if (drag.Active())
            drag.Follow(*event);
        break;
    default:
        break;
    }
    return event->claimed;
}

// ---- HeartsDeck ----------------------------------------------------------------------

HeartsDeck::HeartsDeck() {
    // Same order as the deck built by HeartsState: each card goes to the front, so the two of
    // diamonds ends at index 51 and both decks agree index by index.
    for (int suit = DIAMONDS; suit <= SPADES; ++suit)
        for (int rank = 2; rank <= ACE; ++rank) {
            auto* card = new HeartsCard;
            if (!card)
                continue;
            card->Init();
            card->Hide();
            card->SetCard(rank, suit);
            AddToFront(card);
        }
    SetTop(Count() - 1);
}

// A rank or suit of 0 matches anything, so FindCard(0, HEARTS) gives the first heart in deck
// order.
HeartsCard* HeartsDeck::FindCard(int rank, int suit) const {
    for (int i = 0; i < Count(); ++i) {
        HeartsCard* c = CardAt(i);
        if (c && (rank == 0 || c->GetRank() == rank) && (suit == 0 || c->GetSuit() == suit))
            return c;
    }
    return nullptr;
}

HeartsCard* HeartsDeck::FindCode(uint8_t code) const {
    if (!IsCard(code))
        return nullptr;
    CodePlaces& places = g_codePlaces;
    // The remembered places count only for the same deck, with no card changed since and no code
    // seen twice.
    if (places.deck == this && places.changes == g_cardChanges && places.distinct) {
        HeartsCard* c = CardAt(places.at[code]);
        // The card is checked once more because a reordered deck does not raise the change count;
        // on a mismatch the places are rebuilt below.
        if (Shows(c, code))
            return c;
    }
    places.deck = this;
    places.changes = g_cardChanges;
    places.distinct = true;
    // Every byte set to -1 marks every code as not found.
    std::memset(places.at, -1, sizeof places.at);
    for (int i = 0; i < Count(); ++i) {
        const HeartsCard* c = CardAt(i);
        const uint8_t shown = c ? c->Code() : kNoCard;
        // Leaves out missing cards and those whose rank and suit do not make a real card code.
        if (!Shows(c, shown) || !IsCard(shown))
            continue;
        // A repeated code, or an index too large for int8_t, switches the shortcut off, and
        // lookups then search the deck each time until a card changes.
        if (places.at[shown] >= 0 || i > 127)
            places.distinct = false;
        else
            places.at[shown] = static_cast<int8_t>(i);
    }
    return FindCard(CardRank(code), CardSuit(code));
}

void HeartsDeck::Codes(uint8_t out[52]) const {
    // All 52 entries are written, with the no-card code where the deck has no card.
    for (int i = 0; i < 52; ++i) {
        HeartsCard* c = i < Count() ? CardAt(i) : nullptr;
        out[i] = c ? c->Code() : kNoCard;
    }
}

void HeartsDeck::TakeCodes(const uint8_t codes[52]) {
    // The pictures keep their places and take new faces, so hands that already point at them hold
    // other cards until SyncFromState runs.
    for (int i = 0; i < 52 && i < Count(); ++i)
        if (HeartsCard* c = CardAt(i))
            c->SetCard(CardRank(codes[i]), CardSuit(codes[i]));
}

// ---- HeartsHand ----------------------------------------------------------------------

void HeartsHand::Fill(const uint8_t* codes, int n, const HeartsDeck& deck) {
    RemoveAll();
    // A code without a picture is skipped, so the hand can end up shorter than n.
    for (int i = 0; i < n; ++i)
        if (HeartsCard* c = deck.FindCode(codes[i])) {
            c->SetOwner(owner_);
            AddToEnd(c);
        }
}

void HeartsHand::PlaceOf(int i, int adjust, int* x, int* y) const {
    int screen = owner_ ? owner_->ScreenPosition() : 0;
    HeartsGame* game = CurrentHeartsGame();
    // Without an owner the hand counts as screen position 0, and without a game as ascending.
    PlaceAt(i, adjust, screen, !game || game->AscendingOrder(), x, y);
}

void HeartsHand::PlaceAt(int i, int adjust, int screen, bool ascending, int* x, int* y) const {
    int n = Count();
    int cx = originX_, cy = originY_;
    // Moves a shrinking hand along so it does not stay at one end: with 10 cards the bottom hand
    // shifts 3 * 9 = 27 right and a side hand 3 * 5 = 15 down. The top hand is not shifted.
    if (adjust) {
        if (screen == SOUTH)
            cx += (13 - n) * 9;
        else if (screen == WEST || screen == EAST)
            cy += (13 - n) * 5;
    }
    // Descending order mirrors the slots: of 13 cards, index 0 goes to slot 12.
    int slot = ascending ? i : n - 1 - i;
    if (spread_ == SPREAD_RIGHT)
        cx += slot * kStepRight;
    else if (spread_ == SPREAD_DOWN)
        cy += slot * kStepDown;
    *x = cx;
    *y = cy;
}

int HeartsHand::HandPriorityBase(int screenPosition) { return screenPosition == SOUTH ? kFrontHandPriority : 0; }

void HeartsHand::Layout(int adjust) {
    int n = Count();
    int screen = owner_ ? owner_->ScreenPosition() : 0;
    HeartsGame* game = CurrentHeartsGame();
    bool ascending = !game || game->AscendingOrder();
    bool local = owner_ && game && game->IsLocalSeat(owner_->GetSeat());
    for (int k = 0; k < n; ++k) {
        // k is the place on the screen and i the card's index, so priority rises along the row in
        // either order. A full bottom hand gets 121 to 133, the others 1 to 13.
        int i = ascending ? k : n - 1 - k;
        HeartsCard* c = CardAt(i);
        if (!c)
            continue;
        int x, y;
        PlaceAt(i, adjust, screen, ascending, &x, &y);
        c->StopMoving();
        c->SetPosition(x, y);
        c->SetPriority(HandPriorityBase(screen) + k + 1);
        // With adjust 0 only positions and priorities change; the faces and the pass selection are
        // left as they are.
        if (adjust) {
            if (local)
                c->ShowFace();
            else
                c->ShowBack();
        }
    }
    if (adjust && owner_ && owner_->SelectedCount() > 0) {
        int cx = originX_ + kSelectionOffset[screen][0];
        int cy = originY_ + kSelectionOffset[screen][1];
        for (int i = 0; i < 3; ++i) {
            HeartsCard* c = owner_->Selected(i);
            if (!c)
                continue;
            c->StopMoving();
            c->SetPosition(cx, cy);
            // 100 to 102 puts the selection over the other hands and under the bottom one.
            c->SetPriority(100 + i);
            if (screen == SOUTH)
                c->ShowFace();
            else
                c->ShowBack();
            if (spread_ == SPREAD_RIGHT)
                cx += kStepRight;
            else if (spread_ == SPREAD_DOWN)
                cy += kStepDown;
        }
    }
}

// ---- HeartsPlayer --------------------------------------------------------------------

HeartsPlayer::HeartsPlayer(HeartsGame* game, int seat) : game_(game), seat_(seat) {}

// The player owns its character, score text and hand; the selected and played cards are the deck's
// and are left alone.
HeartsPlayer::~HeartsPlayer() {
    delete character_;
    delete scoreText_;
    delete hand_;
}

void HeartsPlayer::SetSeatIndex(int seat, int position) {
    seat_ = seat;
    // Only the state changes here; the pictures move at the next PlaceSeat.
    game_->State().seats[seat & 3].position = static_cast<int16_t>(position);
}

int HeartsPlayer::ScreenPosition() const {
    // Goes from seat to table position to screen position; the last step is the game's, so the
    // result can differ from the position in the state.
    return game_->ScreenPosition(game_->State().seats[seat_ & 3].position) & 3;
}

int HeartsPlayer::SelectedCount() const {
    int n = 0;
    for (HeartsCard* c : selected_)
        if (c)
            ++n;
    return n;
}

// May be called again for the same seat: the type is rewritten, parts that exist are kept, missing
// ones are made, and PlaceSeat then puts everything in place.
void HeartsPlayer::SetupSeat(int type, int kind, const char* netName) {
    game_->State().seats[seat_ & 3].type = static_cast<int16_t>(type);
    if (!hand_)
        hand_ = new HeartsHand(this);
    const HeartsSeatPlace& p = SeatPlace(ScreenPosition());
    if (!character_) {
        // An empty name counts as no name.
        bool net = netName && netName[0];
        character_ = new BoardCharacter(p.characterX, p.characterY, 0, kind, p.flags, net ? 0 : 1, netName);
        if (character_)
            character_->Show();
    }
    if (!scoreText_ && character_) {
        scoreText_ = new kelText;
        if (scoreText_) {
            Plaque* plaque = character_->GetPlaque();
            int width = plaque ? plaque->GetWidth() - 12 : 86;
            int x = plaque ? plaque->PlateX() + 8 : p.characterX + 9;
            int y = plaque ? plaque->PlateY() + 23 : p.characterY + 107;
            scoreText_->Setup(4, "0", width, 15, x, y, 199, ALIGN_HCENTER | ALIGN_VCENTER);
            scoreText_->Show();
        }
    }
    PlaceSeat();
}

void HeartsPlayer::PlaceSeat() {
    const HeartsSeatPlace& p = SeatPlace(ScreenPosition());
    if (character_) {
        if (p.flags & CHAR_ALT_VIEWS)
            character_->UseAltViews();
        else
            character_->UseMainViews();
        character_->SetPosition(p.characterX, p.characterY);
        if (character_->IsComputer())
            character_->SetKind(character_->GetKind(), 1);
        character_->Show();
        // The score text follows the plaque, so it is placed after the character has moved; the
        // offsets 8 and 23 must match those in SetupSeat.
        if (scoreText_)
            if (Plaque* plaque = character_->GetPlaque())
                scoreText_->SetPosition(plaque->PlateX() + 8, plaque->PlateY() + 23);
    }
    trickX_ = p.trickX;
    trickY_ = p.trickY;
    if (hand_) {
        hand_->SetX(p.handX);
        hand_->SetY(p.handY);
        hand_->SetSpread(p.spread);
        // Comes after the origin and spread are set, since the layout is worked out from them.
        hand_->Layout(0);
    }
    if (TREL* session = CurrentTREL())
        session->SetChatBalloon(seat_, p.balloonX, p.balloonY, p.balloonKind);
}

void HeartsPlayer::SyncFromState() {
    const HeartsSeat& s = game_->State().seats[seat_ & 3];
    HeartsDeck* deck = game_->GetDeck();
    if (!hand_ || !deck)
        return;
    // Hand, selection and trick card are all looked up afresh, so pointers from before a change of
    // the deck do not survive. Nothing is moved on the screen; that takes a Layout.
    hand_->Fill(s.hand, s.count, *deck);
    for (int i = 0; i < 3; ++i) {
        selected_[i] = i < s.selected ? deck->FindCode(s.selection[i]) : nullptr;
        if (selected_[i])
            selected_[i]->SetOwner(this);
    }
    played_ = deck->FindCode(s.played);
    if (played_)
        played_->SetOwner(this);
}

void HeartsPlayer::TogglePassCard(HeartsCard* card) {
    if (!card)
        return;
    HeartsState& state = game_->State();
    // The state decides first. A refused toggle, such as a fourth card, leaves the pictures and
    // the button untouched.
    if (!state.ToggleSelection(seat_, card->Code()))
        return;
    SyncFromState();
    PlayEffect(kSoundCard);
    if (HeartsTray* tray = game_->GetTray())
        if (HeartsOKButton* ok = tray->GetButton()) {
            // The button works only with exactly three cards chosen.
            if (SelectedCount() == 3)
                ok->Enable();
            else
                ok->Disable();
        }
    // The hand has grown or shrunk by one, so it is shifted and the selection laid out again.
    hand_->Layout(1);
    RestartIdleClock();
}

void HeartsPlayer::DealCard(HeartsPlayer* receiver, kelScript* caller) {
    HeartsState& state = game_->State();
    uint8_t code = kNoCard;
    // The state chooses who gets the card; the receiver passed in is only tested for null and then
    // replaced by that seat's player.
    int seat = state.DealNext(&code);
    if (seat < 0 || !receiver) {
        if (caller)
            caller->SetTimer(0);
        return;
    }
    receiver = game_->Player(seat);
    HeartsCard* card = game_->GetDeck()->FindCode(code);
    if (HeartsDeck* deck = game_->GetDeck())
        deck->SetTop(state.deckTop);
    // Every early exit sets the caller's timer, so the script that deals is not left waiting.
    if (!card || !receiver || !receiver->hand_) {
        if (caller)
            caller->SetTimer(0);
        return;
    }
    receiver->SyncFromState();
    // The card starts from this player's character, the dealer, and glides to the receiver.
    if (character_)
        card->SetPosition(character_->AnchorX(), character_->AnchorY());
    if (game_->IsLocalSeat(seat))
        card->ShowFace();
    else
        card->ShowBack();
    int speed = BoardRoom::SpeedDelay(0);
    BoardCharacter* rc = receiver->GetCharacter();
    // The sound is played only for cards going to the signed-in user, not for all 52.
    if (rc && rc->IsSignedInUser())
        PlayEffect(kSoundDeal);
    HeartsHand* hand = receiver->hand_;
    int base = HeartsHand::HandPriorityBase(receiver->ScreenPosition());
    // The sync above has already put the card in the hand, so the first card gets 120 + 1 = 121
    // and the thirteenth 133, the same range as in Layout.
    if (base)
        card->SetPriority(base + hand->Count());
    // The card flies to the next free place in order of arrival, not to its sorted one; a later
    // Layout sorts the row. The cursor moves on only after its position has been read.
    card->MoveCard(hand->GetNextX(), hand->GetNextY(), speed, caller);
    hand->AdvanceCursor();
}

// ---- the tray ------------------------------------------------------------------------

void HeartsOKButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    PlayClick(kSoundTray);
    // Without a game the click only makes its sound.
    if (game_)
        game_->TrayOK();
}

HeartsTray::HeartsTray(HeartsGame* game) { button_ = new HeartsOKButton(game); }

// The tray made the button and deletes it.
HeartsTray::~HeartsTray() { delete button_; }

void HeartsTray::Setup() {
    InitAt(kTrayPicture, 250, 140, 1);
    // Tray and button are both set up hidden and have to be shown together when passing starts.
    Hide();
    if (button_) {
        button_->SetView(kTrayButton);
        button_->InitButton(0, 0);
        button_->kelView::InitAt(kTrayButton, 286, 263, 2);
        button_->SetHotkey('o');
        button_->Hide();
    }
}
