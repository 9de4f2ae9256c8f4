#pragma once
// The cards on the pinochle table: one actor for each card of the deck (by
// deck index), its face or back, its highlight when chosen for a meld, and
// the person's clicks and drags that select and play it.
#include <cstdint>

#include "scene/kelFeature.h"

class kelScript;
class kelView;

namespace pinochle {

class PinochleGame;

class PinochleCard : public kelActor {
public:
    static constexpr int kHighlight = 2412;
    static constexpr int kDragPriority = 300;

    PinochleCard(PinochleGame* game, int index) : game_(game), index_(static_cast<int16_t>(index)) {}
    ~PinochleCard() override;

    // The person's input: a right-button press plays the card, a left drag
    // into the middle of the table plays it, a left click while melding
    // chooses it.
    int HandleEvent(kelEvent* event) override;
    void SetPriority(int priority) override;
    void SetPosition(int x, int y) override;
    void Hide() override;

    // Made once: the card hidden, its highlight created.
    void SetUp();
    void ShowFace();
    void ShowBack();
    // Off the table: no mover, hidden, highlight hidden.
    void PutAway();
    bool IsFaceUp() const { return faceUp_ != 0; }
    int Index() const { return index_; }
    // The highlight shown over the card (a card chosen for a meld).
    void ShowHighlight(bool on);
    bool HighlightShown() const { return highlightShown_ != 0; }
    bool IsMoving() const;
    // Glides to (x, y) at the game speed, cueing the script on arrival (at
    // once without animation).
    void FlyTo(int x, int y, kelScript* script);

private:
    void DropBack();
    void PlaceHighlight();

    PinochleGame* game_;
    int16_t index_;
    int32_t faceUp_ = 0;
    int32_t dragging_ = 0;
    int32_t highlightShown_ = 0;
    int32_t grabX_ = 0, grabY_ = 0;
    int32_t savedX_ = 0, savedY_ = 0, savedPriority_ = 0;
    kelView* highlight_ = nullptr;
};

// Every card actor of the table, by deck index.
class PinochleCardSet {
public:
    static constexpr int kCards = 80;

    explicit PinochleCardSet(PinochleGame* game);
    ~PinochleCardSet();
    PinochleCardSet(const PinochleCardSet&) = delete;
    PinochleCardSet& operator=(const PinochleCardSet&) = delete;

    PinochleCard* At(int index) const { return index >= 0 && index < kCards ? cards_[index] : nullptr; }
    // The shown highlights follow the cards' chosen flags of a seat.
    void SyncHighlights(int seat);
    void PutAwayAll();
    // Every shown card turned again (a new back or face set).
    void RefreshFaces();
    bool AnyMoving() const;

private:
    PinochleGame* game_;
    PinochleCard* cards_[kCards] = {};
};

}  // namespace pinochle
