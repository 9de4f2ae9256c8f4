#pragma once
// What the pieces on the Gin Rummy table (the cards, the stock, the buttons,
// the hands' layouts, the standings dialog) ask of the table they lie on;
// the table (GinTable) answers, so the pieces need nothing more of it.
#include "games/gin/GinState.h"

class GinCard;
class GinDeck;
class GinDiscard;
class GinHand;
class GinScoreDialog;

class GinTableView {
public:
    virtual ~GinTableView() = default;

    virtual gin::GinState& State() = 0;
    virtual GinDeck* GetDeck() const = 0;
    virtual GinDiscard* GetPile() const = 0;
    virtual GinHand* HandOf(int seat) const = 0;
    virtual const char* SeatName(int seat) const = 0;
    // The seat shown at the bottom: the one this machine plays.
    virtual int LocalSeat() const = 0;
    // Every card shown face up (a setting outside network games).
    virtual bool ShowAllCards() const = 0;
    virtual bool Autoplay() const = 0;

    // ---- the person's input ----
    // The current seat is this machine's person and no card is moving.
    virtual bool PersonMayAct() const = 0;
    virtual bool IsCardMoving() const = 0;
    virtual bool IsArranging() const = 0;
    virtual void SetArranging(bool on) = 0;
    virtual void SetDragging(bool on) = 0;
    virtual bool IsNetworkTyping() const = 0;
    virtual bool InHandDropArea(int left, int top, int right, int bottom) const = 0;
    virtual void TakeUpCard() = 0;
    virtual void DrawFromStock() = 0;
    virtual void DiscardCard(GinCard* card) = 0;
    virtual void StockClickedInOffer() = 0;
    virtual void Knock() = 0;
    virtual void Pass() = 0;

    // ---- the standings ----
    virtual void ScoreDialogClosed(GinScoreDialog* dialog, bool cont) = 0;
};

// The view of the current Gin Rummy table, or null.
GinTableView* CurrentGinTableView();
