#pragma once
// The pieces on the Spades table: the cards, the hands they are laid out
// in, the deck, the bid buttons, the deal script and the standings dialog.
#include <cstdint>

#include "controls/kelButton.h"
#include "controls/kelDialogBox.h"
#include "scene/kelFeature.h"
#include "scene/kelScript.h"
#include "table/Deck.h"
#include "table/Hand.h"

class SpadesGame;
class kelGroupBox;
class kelText;
class kelView;

class SpadesCard : public kelActor {
public:
    SpadesCard();
    ~SpadesCard() override = default;

    // The human's card: a right-button press plays it, a left-button drag
    // into the middle of the table plays it.
    int HandleEvent(kelEvent* event) override;

    void SetCode(uint8_t code);
    uint8_t GetCode() const;
    int GetRank() const { return rank_; }
    int GetSuit() const { return suit_; }
    // The seat whose hand or trick spot holds the card, -1 for none.
    void SetOwner(int seat) { owner_ = static_cast<int16_t>(seat); }
    int GetOwner() const { return owner_; }
    void ShowFace();
    void ShowBack();
    // Off the table: no mover, hidden, owned by no seat.
    void PutAway();
    bool IsFaceUp() const { return faceUp_ != 0; }
    bool IsDragging() const { return dragging_ != 0; }
    // Glides to (x, y), a step each speed ticks, cueing script on arrival;
    // with speed 0 it is put there and cues the script at once.
    void MoveTo(int x, int y, int speed, kelScript* script);

private:
    // Back where the drag started.
    void DropBack();

    int16_t owner_ = -1;
    int16_t rank_ = -1, suit_ = -1;
    int32_t dragging_ = 0;
    int32_t faceUp_ = 0;
    int32_t grabX_ = 0, grabY_ = 0;
    int32_t savedX_ = 0, savedY_ = 0, savedPriority_ = 0;
};

// A seat's cards in hand order (the game's state decides which and in what
// order; the list follows it).
class SpadesHand : public Hand {
public:
    explicit SpadesHand(int seat) : seat_(static_cast<int16_t>(seat)) { SetId(seat); }
    int GetSeat() const { return seat_; }
    SpadesCard* Card(int i) const { return Get<SpadesCard>(i); }
    // The cursor back to the origin.
    void ResetCursor() { SetNext(GetX(), GetY()); }

private:
    int16_t seat_;
};

// The 52 cards; index 0 starts as the ace of spades, 51 as the two of
// diamonds.
class SpadesDeck : public Deck {
public:
    SpadesDeck();
    SpadesCard* Card(int i) const { return Get<SpadesCard>(i); }
    // The card with that rank and suit, or null.
    SpadesCard* FindCard(int rank, int suit) const;
};

class SpadesBidButton : public kelButton {
public:
    explicit SpadesBidButton(int value) : value_(static_cast<int16_t>(value)) {}
    void Click() override;
    int GetValue() const { return value_; }

private:
    int16_t value_;
};

// Deals one card at a time from the top of the deck, starting with the seat
// after the dealer, then moves the room script on to the next turn.
class SpadesDealScript : public kelScript {
public:
    SpadesDealScript(SpadesGame* game, kelScript* caller);
    void SetState(int state) override;

private:
    SpadesGame* game_;
    kelScript* roomScript_;
};

class SpadesStandingsDialog;

class SpadesStandingsOKButton : public kelButton {
public:
    explicit SpadesStandingsOKButton(SpadesStandingsDialog* dialog) : dialog_(dialog) {}
    void Click() override;

private:
    SpadesStandingsDialog* dialog_;
};

// The scores of the last hand, line by line for both partnerships, and the
// winner once the game is over.
class SpadesStandingsDialog : public kelDialogBox {
public:
    static constexpr int kPicture = 25209;
    static constexpr int kMarker = 2288;

    explicit SpadesStandingsDialog(SpadesGame* game);
    ~SpadesStandingsDialog() override;

    void Fill();
    // With autoplay on, OK after half a second.
    void Update() override;
    void Show();
    // The title as shown.
    const char* TitleText() const { return title_; }
    const char* LineText(int i) const;
    const char* ValueText(int i) const;
    kelView* GetMarker() const { return marker_; }
    SpadesStandingsOKButton* GetOK() const { return ok_; }
    void Close();

private:
    SpadesGame* game_;
    SpadesStandingsOKButton* ok_ = nullptr;
    kelGroupBox* groups_[2] = {nullptr, nullptr};
    kelText* lines_[12] = {};
    kelText* values_[12] = {};
    kelView* marker_ = nullptr;
    char title_[96] = "";
    // A game over's title: the first name, and what follows it.
    const char* titleName_ = nullptr;
    char titleAfterName_[64] = "";
    int32_t shownTick_ = 0;
    bool showMarker_ = false;
};
