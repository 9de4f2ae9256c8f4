#pragma once
// The cards of Memory Match: a card that shows a pair's picture and turns
// over when clicked, the deck that makes and owns them in the rules' deck
// order, and the scripts that turn a card over. A click reaches the game
// through MemoryCardInput.
#include <cstdint>

#include "scene/kelScript.h"
#include "table/Deck.h"
#include "table/ZevraCard.h"

class MemoryCard;
class kelSound;

namespace memory {
class MemoryRules;
}

// What the cards ask of the game.
class MemoryCardInput {
public:
    virtual ~MemoryCardInput() = default;
    virtual bool IsLocked() = 0;
    // A face-down card was clicked and turned face up.
    virtual void CardChosen(MemoryCard* card) = 0;
    // The game's first sound (the click, the miss).
    virtual kelSound* FirstSound() = 0;
};

// The game the cards talk to (null: clicks do nothing).
MemoryCardInput* MemoryInput();
void SetMemoryInput(MemoryCardInput* input);

class MemoryCard : public ZevraCard {
public:
    static constexpr int kPriority = 100;
    static constexpr int kClickSound = 4016;

    MemoryCard() = default;
    ~MemoryCard() override = default;

    // Clicks only (no dragging): a face-down card turns over and is chosen.
    int HandleEvent(kelEvent* event) override;

    // Face-up flag set, the face picture at its cel, shown.
    void ShowFace();
    // The back picture at its cel (the face-up flag stays).
    void ShowBack();
    // The half-turned back.
    void ShowHalfTurned();
    void TurnFaceDown();
    void MakeSelectable() { selectable_ = 1; }
    void SetSelectable(int on) { selectable_ = on; }
    int IsSelectable() const { return selectable_; }
    bool IsWild() const { return GetRank() == 1; }
    void SetFaceCel(int cel) { faceCel_ = cel; }
    int GetFaceCel() const { return faceCel_; }
    void SetBackCel(int cel) { backCel_ = cel; }
    int GetBackCel() const { return backCel_; }
    void SetDeckIndex(int index) { deckIndex_ = index; }
    int GetDeckIndex() const { return deckIndex_; }

private:
    int32_t selectable_ = 1;
    int32_t faceCel_ = 0;
    int32_t backCel_ = 0;
    int32_t deckIndex_ = -1;
};

// The cards of a deal, in the rules' deck order; it owns them.
class MemoryDeck : public ZevraDeck {
public:
    MemoryDeck() = default;
    ~MemoryDeck() override = default;

    // A new card for every card of the rules' deck.
    void Fill(const memory::MemoryRules& rules);
    // Every card hidden, removed and deleted.
    void Empty();
    // A card set up as Fill makes them, put at the front of the list.
    MemoryCard* MakeCard(int pairNumber, const memory::MemoryRules& rules);
    MemoryCard* Card(int i) const { return Get<MemoryCard>(i); }
    // The first other card of the same pair number, or null.
    MemoryCard* FindTwin(MemoryCard* card) const;
    static bool SameRank(MemoryCard* a, MemoryCard* b) { return a && b && a->GetRank() == b->GetRank(); }
    void MakeAllSelectable();
    // Every card's back at the colour's cel (face-up cards stay face up).
    void SetColour(int colour);
};

// The card shows its half-turned back for 4 ticks, then its face.
class BackToFrontScript : public kelScript {
public:
    void SetState(int state) override;
};
// The same, for the partner a wild card takes along.
class WildCardBackToFrontScript : public BackToFrontScript {};
// The card shows its half-turned back for 4 ticks, then lies face down.
class FrontToBackScript : public kelScript {
public:
    void SetState(int state) override;
};
