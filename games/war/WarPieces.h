#pragma once
// The cards of War: the 52 card sprites in the rules' deck order, their
// move onto the table and back to a pile, the lists that hold a seat's pile
// or the table's cards, and the pile picture with its edge that takes the
// person's click (through WarPileInput).
#include <cstdint>

#include "scene/kelMotion.h"
#include "table/Deck.h"
#include "table/MyCard.h"

class WarHand;

// What a pile asks of the game.
class WarPileInput {
public:
    virtual ~WarPileInput() = default;
    // No sub-script runs, input is on and a person is to play.
    virtual bool CanHumanPlay() = 0;
    // The pile of the seat whose turn it is.
    virtual WarHand* CurrentPile() = 0;
    // The person's card, as the pile was clicked.
    virtual void PlayFromPile() = 0;
};

WarPileInput* WarInput();
void SetWarInput(WarPileInput* input);

class WarCard : public MyCard {
public:
    static constexpr int kMovingPriority = 200;

    WarCard() = default;
    ~WarCard() override = default;

    // Cards take no input.
    int HandleEvent(kelEvent*) override { return 0; }
    // Shown face up or down and moved to (x, y), a step each game-speed
    // ticks; speed 0 puts it there and cues the caller at once.
    void MoveTo(int x, int y, kelScript* caller, int faceUp);
    uint8_t Code() const { return GetCode().value; }
    void SetFaceDownSlot(int slot) { faceDownSlot_ = static_cast<uint8_t>(slot); }
    int GetFaceDownSlot() const { return faceDownSlot_; }

private:
    uint8_t faceDownSlot_ = 0;
};

// A card's mover: under the piles while it moves left past x 100.
class WarCardMotion : public kelMoveTo {
public:
    WarCardMotion(kelScript* caller, int x, int y) : kelMoveTo(caller, x, y) {}
    void Update() override;
};

class WarDeck : public ZevraDeck {
public:
    // The 52 cards, made ready (face at cel 0, the second view loaded).
    void Build();
    WarCard* Card(int i) const { return Get<WarCard>(i); }
    WarCard* FindCode(uint8_t code) const;
    // The list in the rules' deck order (each card object takes the code of
    // its place).
    void TakeCodes(const uint8_t* codes);
    // Every card's face from the face set.
    void SetFaces(int faceBase);
};

class WarStack;

// A seat's pile (first card next to play) or the table's cards (most
// recently played first); it owns its pile picture, not its cards.
class WarHand : public MyCardHand {
public:
    WarHand();
    ~WarHand() override;
    WarCard* Card(int i) const { return Get<WarCard>(i); }
    WarCard* FindCard(int rank, int suit) const;
    WarStack* GetStack() const { return stack_; }
    void SetOwnerSeat(int seat) { ownerSeat_ = seat; }
    int GetOwnerSeat() const { return ownerSeat_; }

private:
    WarStack* stack_ = nullptr;
    int ownerSeat_ = -1;
};

// The picture of a face-down pile, with its edge by the number of cards.
class WarStack : public MyCardStack {
public:
    static constexpr int kPriority = 100;

    explicit WarStack(WarHand* hand) : hand_(hand) {}
    int CardCount() override;
    // Pile and edge pictures placed and shown by the count (hidden at 0).
    void Refresh();
    // The person's click: a right press plays at once, a left press plays
    // when it is let go over the pile.
    int HandleEvent(kelEvent* event) override;
    WarHand* GetHand() const { return hand_; }

private:
    WarHand* hand_;
};
