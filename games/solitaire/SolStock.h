#pragma once
// The stock: the undealt cards, shown as one card back on a stack of card
// edges. It is no pile: its cards stay in the deck, and the deck's top index
// and the cards' placed flags tell which are still in it. A click turns the
// game's turn count of cards onto the game's target pile; the reset button
// takes the waste back into it.
#include <cstdint>

#include "controls/kelButton.h"
#include "scene/kelFeature.h"

class Solitaire_Game;

class Stock : public kelProp {
public:
    static constexpr int kThick = 27629;    // more than 10 cards
    static constexpr int kMedium = 27630;   // 6 to 10
    static constexpr int kThin = 27631;     // 2 to 5
    static constexpr int kPriority = 50;

    explicit Stock(Solitaire_Game* game);
    ~Stock() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;

    void Place(int x, int y);
    int PlaceX() const { return x_; }
    int PlaceY() const { return y_; }
    void SetCount(int n) { count_ = n; }
    int GetCount() const { return count_; }
    void SetTurnCount(int n) { turnCount_ = n; }
    int GetTurnCount() const { return turnCount_; }
    // The edge picture and the card back for the count.
    void Redraw();
    bool CanTurn() const;
    // One click's cards onto the target pile (one move for Undo).
    void Turn();
    // The whole waste back into the stock, in its order (one move).
    void ResetToStock();
    kelView* GetUnderView() const { return under_; }
    bool IsTurning() const { return busy_ != 0; }

private:
    Solitaire_Game* game_;
    kelView* under_ = nullptr;
    int32_t x_ = 0, y_ = 0;
    int32_t busy_ = 0;
    int32_t turnCount_ = 1;
    int32_t count_ = 0;
    int32_t pressed_ = 0;
};

// Takes the waste back into the stock (Klondike, Canfield, Eagle Wing).
class StockResetButton : public kelButton {
public:
    static constexpr int kPicture = 27746;
    explicit StockResetButton(Solitaire_Game* game) : game_(game) {}
    void Click() override;

private:
    Solitaire_Game* game_;
};
