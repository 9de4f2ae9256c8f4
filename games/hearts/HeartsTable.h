#pragma once
// What the player sees of a Hearts table: the 52 card actors and their
// deck, the hands laid out at the seats, the seats with their characters
// and score texts, and the pass tray with its OK button. The table follows
// the game's state (HeartsState): the hands are filled from the seats'
// codes and laid out; clicks and drags on cards become the game's moves.
#include <cstdint>

#include "controls/kelButton.h"
#include "scene/kelFeature.h"
#include "table/CardDrag.h"
#include "table/Deck.h"
#include "table/Hand.h"

class BoardCharacter;
class HeartsGame;
class HeartsPlayer;
class kelScript;
class kelText;

class HeartsCard : public kelActor {
public:
    HeartsCard();
    ~HeartsCard() override = default;

    int HandleEvent(kelEvent* event) override;

    void SetCard(int rank, int suit);
    int GetRank() const { return rank_; }
    int GetSuit() const { return suit_; }
    uint8_t Code() const;
    void SetOwner(HeartsPlayer* owner) { owner_ = owner; }
    HeartsPlayer* GetOwner() const { return owner_; }
    void ShowFace();
    void ShowBack();
    bool IsFaceUp() const { return faceUp_ != 0; }
    bool IsDragging() const { return dragging_ != 0; }
    // A card mover is attached and under way.
    bool IsMoving() const;
    void StopMoving();
    // Puts the card at (x, y) at once (speed 0) or glides it there at the
    // speed; the caller is cued on arrival either way (none: nobody).
    void MoveCard(int x, int y, int speed, kelScript* caller);

    // Dropped wholly inside the table area.
    static bool IsOnTable(int left, int top, int right, int bottom) {
        return left >= 145 && right <= 482 && top >= 109 && bottom <= 296;
    }

private:

    HeartsPlayer* owner_ = nullptr;
    int16_t rank_ = -1;
    int16_t suit_ = -1;
    CardDrag Drag() { return {*this, dragging_, grabX_, grabY_, startX_, startY_, startPriority_}; }

    int32_t dragging_ = 0;
    int32_t faceUp_ = 0;
    int32_t grabX_ = 0, grabY_ = 0;
    int32_t startX_ = 0, startY_ = 0;
    int32_t startPriority_ = 0;
};

// The 52 cards: built from the two of diamonds up, each put in front, so
// the ace of spades lies at index 0 and the two of diamonds at 51.
class HeartsDeck : public Deck {
public:
    HeartsDeck();
    ~HeartsDeck() override = default;

    HeartsCard* CardAt(int index) const { return Get<HeartsCard>(index); }
    // The first card that matches (0 matches any rank or suit).
    HeartsCard* FindCard(int rank, int suit) const;
    HeartsCard* FindCode(uint8_t code) const;
    // The deck's codes in list order.
    void Codes(uint8_t out[52]) const;
    // Card i takes code i (a received deal).
    void TakeCodes(const uint8_t codes[52]);
};

// A seat's cards as laid out on the table, or the pile of collected tricks.
class HeartsHand : public Hand {
public:
    explicit HeartsHand(HeartsPlayer* owner) : owner_(owner) {}
    ~HeartsHand() override = default;

    HeartsPlayer* GetOwner() const { return owner_; }
    HeartsCard* CardAt(int i) const { return Get<HeartsCard>(i); }
    // The list becomes these cards of the deck, in order.
    void Fill(const uint8_t* codes, int n, const HeartsDeck& deck);
    // Lays the cards out from the origin (Part of the seat layout); with
    // adjust the hand is centred for its length, shows faces to the local
    // seat and backs elsewhere, and the pass selection is laid apart.
    void Layout(int adjust);
    // Added to the priorities of a hand at the screen position.
    static int HandPriorityBase(int screenPosition);
    // Where the card at list index i would lie (without the selection).
    void PlaceOf(int i, int adjust, int* x, int* y) const;

private:
    // PlaceOf with the seat's screen position and the hand order given.
    void PlaceAt(int i, int adjust, int screen, bool ascending, int* x, int* y) const;

    HeartsPlayer* owner_;
};

// The seat layout of a screen position.
struct HeartsSeatPlace {
    int characterX, characterY, flags;
    int trickX, trickY;
    int handX, handY, spread;
    int balloonX, balloonY, balloonKind;
};
const HeartsSeatPlace& SeatPlace(int screenPosition);

class HeartsPlayer : public kelObject {
public:
    HeartsPlayer(HeartsGame* game, int seat);
    ~HeartsPlayer() override;
    HeartsPlayer(const HeartsPlayer&) = delete;
    HeartsPlayer& operator=(const HeartsPlayer&) = delete;

    void SetSeatIndex(int seat, int position);
    // The seat's type, its character (once) of the kind, its hand and score
    // text (once), then placed.
    void SetupSeat(int type, int kind, const char* netName);
    void PlaceSeat();
    int GetSeat() const { return seat_; }
    int ScreenPosition() const;
    BoardCharacter* GetCharacter() const { return character_; }
    HeartsHand* GetHand() const { return hand_; }
    kelText* GetScoreText() const { return scoreText_; }
    HeartsCard* Selected(int i) const { return i >= 0 && i < 3 ? selected_[i] : nullptr; }
    int SelectedCount() const;
    HeartsCard* PlayedCard() const { return played_; }
    int TrickX() const { return trickX_; }
    int TrickY() const { return trickY_; }

    // The picture lists from the game's state: hand, selection, trick card.
    void SyncFromState();
    // The person's click on a card during passing.
    void TogglePassCard(HeartsCard* card);
    // Deals the deck's top card to the receiver (the deal script's step).
    void DealCard(HeartsPlayer* receiver, kelScript* caller);

private:
    HeartsGame* game_;
    int seat_;
    BoardCharacter* character_ = nullptr;
    kelText* scoreText_ = nullptr;
    HeartsHand* hand_ = nullptr;
    HeartsCard* selected_[3] = {};
    HeartsCard* played_ = nullptr;
    int trickX_ = 0, trickY_ = 0;
};

class HeartsOKButton : public kelButton {
public:
    explicit HeartsOKButton(HeartsGame* game) : game_(game) {}
    void Click() override;

private:
    HeartsGame* game_;
};

// The pass tray: sprite 27200 at (250, 140) with its OK button.
class HeartsTray : public kelView {
public:
    explicit HeartsTray(HeartsGame* game);
    ~HeartsTray() override;
    void Setup();
    HeartsOKButton* GetButton() const { return button_; }

private:
    HeartsOKButton* button_ = nullptr;
};
