#pragma once
// What the player sees of a Cribbage table: the 52 card actors and their
// deck (list index = deck position of the state), the hands of the seats and
// the crib laid out at their origins, the pegging pile with its rows and
// trick markers, and the pegs of the board. The table follows the game's
// state; clicks and drags on cards go to the game.
#include <cstdint>

#include "scene/kelFeature.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/ZevraCard.h"

class Cribbage_Game;
class kelScript;

class CribCard : public ZevraCard {
public:
    CribCard() = default;
    ~CribCard() override = default;

    void Init() override;
    // Left drag to the tray or the play area, right click to play.
    int HandleEvent(kelEvent* event) override;

    // The rank, 10 for the court cards.
    int CountValue() const { return rank_ > 10 ? 10 : rank_; }
    void GetRect(int* left, int* top, int* right, int* bottom);
    // Face down and hidden, its flags cleared, in no hand.
    void Reset();
    bool IsMoving();
    // Puts the card at (x, y) at once (speed 0) or glides it there; the
    // caller is cued on arrival either way (none: nobody).
    void MoveCard(int x, int y, int speed, kelScript* caller);

    int32_t inTray = 0;
    int32_t inCrib = 0;
    int32_t played = 0;
    int32_t playable = 0;

private:
    void DropCard(kelEvent* event);
};

class Cribbage_Deck : public ZevraDeck {
public:
    // The 52 cards built from the ace of spades on, each put in front, so
    // the king of hearts lies at index 0; its generator seeded by the clock.
    Cribbage_Deck();
    ~Cribbage_Deck() override = default;

    CribCard* CardAt(int position) const { return Get<CribCard>(position); }
    // Card i takes code i (a received deal or an opened game).
    void TakeCodes(const uint8_t codes[52]);
    void Codes(uint8_t out[52]) const;
};

// A seat's hand (hand numbers 0 and 1) or the crib (3) as laid out on the
// table; the list follows the state's deck positions.
class CribHand : public Hand {
public:
    static constexpr int kCrib = 3;

    CribHand() = default;
    ~CribHand() override = default;

    void Setup(int id, int faceDown);
    int GetOwner() const { return id_ == kCrib ? -1 : id_; }
    CribCard* CardAt(int i) const { return Get<CribCard>(i); }
    // The cursor back to the origin, the list emptied (the cards stay).
    void Clear();
    // The list becomes the cards at these deck positions, in order.
    void Fill(const uint8_t* positions, int n, const Cribbage_Deck& deck);
    // The cards neither in the tray, the crib nor played, laid out from the
    // origin by the rank order: 1 ascending, 2 descending, 0 as they lie.
    void Relayout(int rankOrder, int speed);
    void ShowFaces();
    void HideFaces();
    int FaceDownCount() const { return faceDown_; }

private:
    int faceDown_ = 0;
};

// The pegging pile: the rows of played cards in front of each seat, and the
// trick markers over the cards of finished series.
class CribTrick : public kelObject {
public:
    static constexpr int kMarkers = 7;
    static constexpr int kMarkerPicture = 27628;

    CribTrick() = default;
    ~CribTrick() override;
    CribTrick(const CribTrick&) = delete;
    CribTrick& operator=(const CribTrick&) = delete;

    // The rows back to x 235, the markers made once and hidden.
    void Reset();
    void HideMarkers();
    // Markers over the first seven played cards of those not marked yet.
    void MarkPlayed(const kelList& playedCards);
    void MarkCard(int marker, CribCard* card);
    // The next place in the row of the seat (1 the top row, else the
    // bottom); the row moves on.
    void NextPlace(int seat, int* x, int* y);

private:
    kelView* markers_[kMarkers] = {};
    int32_t rowX_[2] = {235, 235};
    int32_t rowY_[2] = {145, 244};
};

// A peg of the board: two scoring pegs, the game peg and the colour marker
// per seat.
class Peg : public kelActor {
public:
    Peg() = default;
    ~Peg() override = default;
    int32_t hole = 0;
};
