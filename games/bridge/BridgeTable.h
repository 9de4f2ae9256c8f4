#pragma once
// The pieces on the bridge table: the 52 card sprites, the hands they lie
// in, the deck that arranges them by the deal's seed, the four seats with
// their characters, trick spots, dummy signs and seat labels, and the deal
// script that deals the sprites one by one.
//
// Card codes of the sprites (and of the play moves): rank code 1 ace .. 13
// two, suit code 4 spades, 3 hearts, 1 diamonds, 2 clubs.
#include <cstdint>

#include "scene/kelFeature.h"
#include "scene/kelScript.h"
#include "table/Deck.h"
#include "table/Hand.h"

class BoardCharacter;
class BridgePlayer;
class kelView;

class BridgeCardActor : public kelActor {
public:
    BridgeCardActor();
    ~BridgeCardActor() override = default;

    // Drag to the middle or right-click to play, for the seat to act only.
    int HandleEvent(kelEvent* event) override;

    // Joins the room's plane hidden, with its codes.
    void SetCard(int rankCode, int suitCode);
    void ShowFace();
    void ShowBack();
    int RankCode() const { return rankCode_; }
    int SuitCode() const { return suitCode_; }
    BridgePlayer* Owner() const { return owner_; }
    void SetOwner(BridgePlayer* owner) { owner_ = owner; }
    bool IsFaceUp() const { return faceUp_ != 0; }
    bool IsDragging() const { return dragging_ != 0; }
    // Glides to (x, y) a step each speed ticks and cues the script on
    // arrival; with speed 0 it is put there and the script cued at once.
    void GlideTo(int x, int y, int speed, kelScript* script);
    // Off the table: no motion, hidden.
    void PutAway();

private:
    void DropBack();

    BridgePlayer* owner_ = nullptr;
    int16_t rankCode_ = -1, suitCode_ = -1;
    int32_t dragging_ = 0;
    int32_t faceUp_ = 0;
    int32_t grabX_ = 0, grabY_ = 0, savedX_ = 0, savedY_ = 0, savedPriority_ = 0;
};

// The cards of one seat in list order. AddCard puts a card at the front.
class BridgeHandList : public Hand {
public:
    explicit BridgeHandList(BridgePlayer* owner) : owner_(owner) {}

    BridgePlayer* Owner() const { return owner_; }
    BridgeCardActor* Card(int i) const { return Get<BridgeCardActor>(i); }
    void AddCard(BridgeCardActor* card) { AddToFront(card); }
    void RemoveCard(BridgeCardActor* card) { Remove(card); }
    BridgeCardActor* FindCard(int rankCode, int suitCode) const;
    int RankCodeAt(int i) const;
    int SuitCodeAt(int i) const;
    // Places the cards from the origin in the player's rank order, centred
    // for the bottom, left and right places; LayOut also turns them.
    void LayOut(bool faceUp) { Place(true, faceUp); }
    void Relayout() { Place(false, false); }
    // Sends a card from the hand to its owner's trick spot (a hidden card
    // leaves from a random place of the hand) and cues the script there.
    void PlayCard(BridgeCardActor* card, kelScript* script);
    void ResetCursor() { SetNext(GetX(), GetY()); }

private:
    void Place(bool turn, bool faceUp);

    BridgePlayer* owner_;
};

// The 52 sprites, made spades ace to two, then hearts, diamonds, clubs.
class BridgeDeck : public Deck {
public:
    BridgeDeck();
    BridgeCardActor* Card(int i) const { return Get<BridgeCardActor>(i); }
    BridgeCardActor* FindCard(int rankCode, int suitCode) const;
    // Deals from the seed (the clock when none is given) and orders the
    // sprites in four blocks of 13: seats 4, 3, 2, 1, each as sorted for
    // display.
    void ArrangeDeal(const uint32_t* seed);
};

// One place at the table.
struct BridgePlaceLayout {
    int characterX, characterY;
    bool altViews;
    int dummyX, dummyY;
    int trickX, trickY;
    int handX, handY;
    int spread;
    int balloonX, balloonY, balloonKind;
};
const BridgePlaceLayout& BridgePlace(int place);
// Added to the priorities of the cards of a place: the bottom and top hands
// lie in front of their seats' pictures, which they overlap.
int BridgeHandPriorityBase(int place);

class BridgePlayer : public kelObject {
public:
    static constexpr int kDummySign = 27637;
    static constexpr int kSeatLabel = 25241;

    BridgePlayer() = default;
    ~BridgePlayer() override;
    BridgePlayer(const BridgePlayer&) = delete;
    BridgePlayer& operator=(const BridgePlayer&) = delete;

    void SetNumberAndPlace(int number, int place) {
        number_ = int16_t(number);
        place_ = int16_t(place);
    }
    // kind 0 human, 1 computer; the character kind and the network name
    // for a character made now.
    void Setup(int kind, int characterKind, const char* netName);
    // Character, dummy sign, seat label and hand at the player's place.
    void Relayout();
    void ShowDummy(bool on);
    // No played card, the hand empty and back at its origin, no dummy sign.
    void ClearHand();
    void ClearPlayedCard() { playedCard_ = nullptr; }
    // The player at the opposite place, or null.
    BridgePlayer* FindPartner() const;
    // This seat deals the receiver its next card; the script is cued when
    // it lies in the hand.
    void DealCard(BridgePlayer* receiver, kelScript* script);
    // Sound 4020, the card becomes the played card and goes to the trick
    // spot; the script is cued there.
    void PlayCard(BridgeCardActor* card, kelScript* script);

    int Number() const { return number_; }
    int Place() const { return place_; }
    int Kind() const { return kind_; }
    void SetKind(int kind) { kind_ = int16_t(kind); }
    bool IsComputer() const { return kind_ == 1; }
    bool IsReady() const { return ready_ != 0; }
    void SetReady(bool on) { ready_ = on ? 1 : 0; }
    bool IsDummy() const { return dummy_ != 0; }
    BoardCharacter* Character() const { return character_; }
    BridgeHandList* HandList() const { return hand_; }
    BridgeCardActor* PlayedCard() const { return playedCard_; }
    void SetPlayedCard(BridgeCardActor* card) { playedCard_ = card; }
    int TrickX() const { return trickX_; }
    int TrickY() const { return trickY_; }
    kelView* DummySign() const { return dummySign_; }
    kelView* SeatLabel() const { return seatLabel_; }

private:
    int16_t number_ = -1;
    int16_t place_ = -1;
    int16_t kind_ = -1;
    int32_t ready_ = 0;
    BoardCharacter* character_ = nullptr;
    BridgeHandList* hand_ = nullptr;
    BridgeCardActor* playedCard_ = nullptr;
    int16_t trickX_ = 0, trickY_ = 0;
    kelView* dummySign_ = nullptr;
    kelView* seatLabel_ = nullptr;
    int32_t dummy_ = 0;
};

// Deals the 52 sprites from the dealer, one at a time, starting with the
// dealer's left-hand opponent; then sends the room script to its state 1
// and removes itself.
class BridgeDealScript : public kelScript {
public:
    BridgeDealScript() : kelScript(nullptr) {}
    void SetState(int state) override;
};
