#pragma once
// The pieces on the Gin Rummy table and the person's input: the 52 card
// actors of the deck, the stock and the discard pile with their thickness
// pictures, the Knock and Pass buttons, and a seat's hand as it is laid out
// (in its row, spread for arranging with Shift, or as melds at the end).
#include <cstdint>

#include "controls/kelButton.h"
#include "scene/kelFeature.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/ZevraCard.h"

class GinTableView;
class kelScript;

namespace gin {
constexpr int kPileX = 350;
constexpr int kPileY = 150;
constexpr int kStockX = 250;
constexpr int kStockY = 150;
constexpr int kKnockButton = 27195;
constexpr int kPassButton = 27197;
constexpr int kButtonsX = 100;
constexpr int kKnockY = 150;
constexpr int kPassY = 200;
constexpr int kHandStep = 15;
// Cards on their way, or dragged: above every hand and seat.
constexpr int kMovingPriority = 200;
}  // namespace gin

// Whether Shift is held now.
bool GinShiftHeld();

class GinCard : public ZevraCard {
public:
    GinCard() = default;

    int HandleEvent(kelEvent* event) override;

    // ZevraCard::Init, the face picture, cel 0, face down, not following.
    void ResetCard();
    void ShowFace();
    // The back, or the face when every card is to be shown.
    void ShowBack();
    uint8_t Code() const { return GetCode().value; }
    // "   Picked up the %s of %s.\n" (kind 1), "   Discarded ..." (2).
    void LogCard(int kind) const;
    bool IsFollowing() const { return following_ != 0; }

private:
    void BeginDrag(const kelEvent& e, bool arranging);
    void EndDrag();

    int32_t following_ = 0;
    int32_t arrangingDrag_ = 0;
};

class GinDeck : public ZevraDeck {
public:
    GinDeck();
    GinCard* At(int position) const { return Get<GinCard>(position); }
    GinCard* FindCode(uint8_t code) const;
    void HideAll();
};

class GinStock : public kelProp {
public:
    GinStock() = default;
    ~GinStock() override;

    void Init() override;
    int HandleEvent(kelEvent* event) override;
    void Hide() override;
    void Show() override;
    // The thickness picture and the stock's place by the count.
    void UpdateLook();
    kelView* GetThickness() const { return thickness_; }

private:
    int Count() const;

    int32_t pressed_ = 0;
    kelView* thickness_ = nullptr;
};

// The discard pile's look: its thickness picture and the rectangle a card
// is dropped on (the cards themselves are the table's state).
class GinDiscard : public Object {
public:
    GinDiscard();
    ~GinDiscard() override;

    void UpdateLook();
    void HideLook();
    bool InDropRect(int left, int top, int right, int bottom) const;
    kelView* GetThickness() const { return thickness_; }

private:
    kelView* thickness_ = nullptr;
    int32_t dropRight_ = 0, dropBottom_ = 0;
};

class GinKnockButton : public kelButton {
public:
    void Click() override;
};

class GinPassButton : public kelButton {
public:
    void Click() override;
};

// A seat's hand on the table: its home, the cursor, and the layouts. Its
// cards are the seat's hand in the table's state, in that order.
class GinHand : public Hand {
public:
    GinHand(GinTableView* table, int seat);

    void SetHome(int x, int y);
    int HomeX() const { return homeX_; }
    int HomeY() const { return homeY_; }
    void SetFaceUp(bool up) { faceUp_ = up ? 1 : 0; }
    bool IsFaceUp() const { return faceUp_ != 0; }
    int GetSeat() const { return seat_; }
    // The cursor at the slot after the last card.
    void CursorToEnd();
    int SlotX(int slot) const { return homeX_ + slot * gin::kHandStep; }

    // Every card in hand order in its slot, face up or down.
    void LayOut();
    // The cards spread 40 px apart from x 120 for arranging, the given one
    // between them at the mouse's x.
    void Spread(GinCard* card, int x, int force);
    void Collapse(GinCard* card, int keepLayer, int force);
    // The card taken out and put back where the mouse's x falls.
    void MoveCardTo(GinCard* card, int x);
    bool IsSpread() const { return spread_ != 0; }
    // The end of a hand: own melds, lay-offs and deadwood apart, face up.
    void ShowMelds();
    // Priority of the card in slot i of the row.
    int SlotPriority(int i) const { return priorityBase_ + i + 1; }
    void SetPriorityBase(int base) { priorityBase_ = base; }

private:
    GinTableView* table_;
    int32_t seat_;
    int32_t homeX_ = 0, homeY_ = 0;
    int32_t faceUp_ = 0;
    int32_t spread_ = 0;
    int32_t priorityBase_ = 0;
};
