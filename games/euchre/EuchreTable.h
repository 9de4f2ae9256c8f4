#pragma once
// The Euchre pieces on the table: the card with its mouse handling, the
// 24-card deck, a seat's hand laid out from its origin, the seat with its
// character and label, and the dealer's discard tray with its OK button.
// They reach the game through the current Euchre game.
#include <cstdint>

#include "controls/kelButton.h"
#include "scene/kelFeature.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/ZevraCard.h"

class BoardCharacter;
class DiscardTray;
class kelText;

class EuchreCard : public ZevraCard {
public:
    EuchreCard() = default;
    // The person's card: in the discard the tray takes and gives back, in
    // the play a right-click or a drop on the table plays it.
    int HandleEvent(kelEvent* event) override;

    // Its deck position.
    void SetPosition8(uint8_t position) { position_ = position; }
    uint8_t GetDeckPosition() const { return position_; }
    void SetDiscardMark(int mark) { discardMark_ = mark; }
    int GetDiscardMark() const { return discardMark_; }
    // No motion, no discard mark.
    void ResetCard();
    // Back where it was taken from.
    void ReturnToSaved();

private:
    uint8_t position_ = 0;
    int32_t discardMark_ = 0;
};

// The 24 cards, nine to ace of each suit, with a generator of their own
// seeded from the clock once; position i of the list shows the state's
// deck position i.
class Euchre_Deck : public ZevraDeck {
public:
    Euchre_Deck();
    EuchreCard* Card(int position) const { return Get<EuchreCard>(position); }
};

// A seat's cards in hand order, laid out from the origin.
class EuchreHand : public Hand {
public:
    EuchreHand() = default;
    void Place(int seat, int position);
    EuchreCard* Card(int i) const { return Get<EuchreCard>(i); }
    void ResetCursor() { SetNext(GetX(), GetY()); }
    // The drawing priority of the card at index i of the hand.
    int CardPriority(int i) const { return firstPriority_ + i; }

private:
    int32_t firstPriority_ = 1;
};

// One seat: its character, its hand and the label under it.
class EuchrePlayer : public kelObject {
public:
    explicit EuchrePlayer(int seat);
    ~EuchrePlayer() override;

    // The hand, the character (of the network player's name, when given)
    // and the label at the seat's position on this screen.
    void Setup(const char* networkName);
    // Everything moved to the position the seat now has on this screen.
    void Relocate();
    void SetLabel(const char* text);
    void HideLabel();
    void ShowTricks(int tricks);

    int GetSeat() const { return seat_; }
    BoardCharacter* GetCharacter() const { return character_; }
    EuchreHand* GetHand() const { return hand_; }
    kelText* GetLabel() const { return label_; }
    int GetTrickX() const { return trickX_; }
    int GetTrickY() const { return trickY_; }
    // 1 a computer character, 0 a person, -1 without a character.
    int IsComputer() const;
    // The character's skill; 2 without a character.
    int GetSkill() const;

private:
    void PlaceParts(int position);

    int16_t seat_;
    BoardCharacter* character_ = nullptr;
    EuchreHand* hand_ = nullptr;
    kelText* label_ = nullptr;
    int16_t trickX_ = 300, trickY_ = 200;
};

class DiscardTrayOkayButton : public kelButton {
public:
    explicit DiscardTrayOkayButton(DiscardTray* tray) : tray_(tray) {}
    void Click() override;

private:
    DiscardTray* tray_;
};

// The dealer's tray: one card laid in it is the discard, confirmed by OK.
class DiscardTray : public kelView {
public:
    static constexpr int kPicture = 27522;
    static constexpr int kCardX = 285, kCardY = 180;

    DiscardTray() = default;
    ~DiscardTray() override;
    void Init() override;
    void Show() override;
    void Hide() override;

    void AddCard(EuchreCard* card);
    void RemoveCard(EuchreCard* card);
    // A card taken out of the tray by a drag: the count drops, OK grays.
    void CardTakenOut();
    int Count() const { return count_; }
    DiscardTrayOkayButton* GetOK() const { return ok_; }

private:
    DiscardTrayOkayButton* ok_ = nullptr;
    int32_t count_ = 0;
};
