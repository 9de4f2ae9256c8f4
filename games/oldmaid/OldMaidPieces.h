#pragma once
// The Old Maid table as the player sees it: the 53 cards with their
// highlight frames and their fade, the deck that holds 51 or 53 of them,
// the light switch of the hints, and the four seats with their hands,
// characters and troll marks. The cards and the switch hand the person's
// clicks to the table through OldMaidTableInput.
#include <cstdint>

#include "games/oldmaid/OldMaidRules.h"
#include "scene/kelCycle.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/MyCard.h"

class BoardCharacter;
class OldMaidCard;
class OldMaidPlayer;
class kelScript;

// What the cards and the switch ask of the table.
class OldMaidTableInput {
public:
    virtual ~OldMaidTableInput() = default;
    // A left press on a card.
    virtual void CardPressed(OldMaidCard* card) = 0;
    // The switch released over itself with the left button.
    virtual void SwitchToggled() = 0;
    // Whether a card shows its face where it would lie face down.
    virtual bool ShowAllCards() = 0;
    // The standings' OK.
    virtual void StandingsClosed() = 0;
};

OldMaidTableInput* OldMaidInput();
void SetOldMaidInput(OldMaidTableInput* input);

class OldMaidCard : public MyCard {
public:
    // Joined to the plane, the face picture at cel 0, no highlight, the
    // frame (picture 27628) made the first time.
    void Reset();
    int HandleEvent(kelEvent* event) override;
    void ShowFace();
    // The face when every card shows, else the player's card back.
    void ShowBack();
    void SetHighlight(int on);
    bool Highlighted() const { return showSecondView_ != 0; }
    // Faded out in 25 ticks, hidden at the 26th; the caller cued.
    void FadeOut(kelScript* caller);
    // The code and its face picture (27194 for the troll card).
    void SetCode(uint8_t code);
    uint8_t Code() const { return oldmaid::CardCode(GetRank(), GetSuit()); }
    OldMaidPlayer* Seat() const;
};

class OldMaidFadeCycle : public kelCycle {
public:
    explicit OldMaidFadeCycle(kelScript* caller) : kelCycle(caller) {}
    void Init(kelProp* prop) override;
    void Update() override;

private:
    int32_t steps_ = 0;
};

class OldMaidDeck : public ZevraDeck {
public:
    // The 52 cards (aces high) and the troll card.
    OldMaidDeck();
    // Deletes the cards that are not in the list; the list's are the base's.
    ~OldMaidDeck() override;
    OldMaidCard* Card(int i) const { return Get<OldMaidCard>(i); }
    OldMaidCard* FindCode(uint8_t code) const;
    // The list in the rules' deck order and count, with its top index; the
    // cards left out hidden.
    void Arrange(const oldmaid::OldMaidRules& rules);
    // All 53, in or out of the list.
    OldMaidCard* AnyCard(int i) const { return i >= 0 && i < oldmaid::kFullDeck ? all_[i] : nullptr; }

private:
    OldMaidCard* all_[oldmaid::kFullDeck] = {};
};

// The light switch: cel 0 hints on, 1 off, 3 the blink.
class OldMaidFlashSwitch : public kelProp {
public:
    static constexpr int kPicture = 27751;
    static constexpr int kX = 550, kY = 360, kPriority = 10;

    int HandleEvent(kelEvent* event) override;

private:
    int32_t pressed_ = 0;
};

// One seat: its hand (laid out 16 px right or 12 px down from its origin),
// its character (owned) and the views of its troll marks.
class OldMaidPlayer : public Hand {
public:
    static constexpr int kMarkPicture = 25215;

    explicit OldMaidPlayer(int seat);
    ~OldMaidPlayer() override;
    OldMaidPlayer(const OldMaidPlayer&) = delete;
    OldMaidPlayer& operator=(const OldMaidPlayer&) = delete;

    int GetSeat() const { return seat_; }
    // Added to the priorities of the person's hand so its cards lie over the
    // person's picture (the faces stand at 110 and 111).
    int Lift() const { return seat_ == 0 ? 100 : 0; }
    BoardCharacter* Character() const { return character_; }
    bool IsHuman() const;
    OldMaidCard* CardAt(int i) const { return Get<OldMaidCard>(i); }
    // The cards of the rules' hand in its order, owned by this seat.
    void Sync(const oldmaid::OldMaidHand& codes, const OldMaidDeck& deck);
    // Every card at its place at once, priority 2i + 10 (lifted), face or
    // back.
    void ArrangeHand();
    void CursorOn();
    void CursorBack();
    // The next-card position at the origin.
    void ResetCursor();
    void ShowTrollMarks(int marks);
    void HideTrollMarks();

    // The person's selection and the hints.
    OldMaidCard* first = nullptr;
    OldMaidCard* second = nullptr;
    OldMaidCard* hintA = nullptr;
    OldMaidCard* hintB = nullptr;
    int32_t pickCursor = -1;

private:
    int32_t seat_;
    BoardCharacter* character_ = nullptr;
    kelView* marks_[2] = {};
};
