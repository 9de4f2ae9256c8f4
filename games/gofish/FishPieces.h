#pragma once
// The Go Fish table as the player sees it: the 52 cards with their
// selection markers, each seat's hand laid out by its position, the hidden
// pond, the fade that makes a book vanish, and the seats with their
// characters, score texts, player choosers and balloons, and the Go Fish
// button. The cards, choosers and button hand the person's clicks to the
// game through FishTableInput.
#include <cstdint>

#include "controls/kelButton.h"
#include "games/gofish/FishRules.h"
#include "scene/kelCycle.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/MyCard.h"

class FishCard;
class FishPlayer;
class kelText;

// What the cards, the choosers and the button ask of the game.
class FishTableInput {
public:
    virtual ~FishTableInput() = default;
    // The person is choosing an ask (input phase 2).
    virtual bool ChoosingAsk() = 0;
    virtual void CardChosen(FishCard* card) = 0;
    virtual void SeatChosen(int seat) = 0;
    virtual void GoFishClicked() = 0;
    // The standings' OK.
    virtual void StandingsClosed() = 0;
};

// The game the table's pieces talk to (null: clicks do nothing).
FishTableInput* FishInput();
void SetFishInput(FishTableInput* input);

class FishCard : public MyCard {
public:
    static constexpr int kMarker = 2412;

    // The card hidden, its marker made (picture 2412) and hidden.
    void Prepare(int rank, int suit);
    // The person's ask: a press on the card chooses its rank or its owner.
    int HandleEvent(kelEvent* event) override;
    // The pictures of the card style.
    void SetPictures(int faceView, int faceCel, int backView);
    void ShowFace();
    void ShowBack();
    // Shown (only over a card lying face down) or hidden.
    void ToggleMarker();
    bool MarkerShown() const { return showSecondView_ != 0; }
    // Fades out in 26 ticks, cueing the caller at the end.
    void FadeOut(kelScript* caller);
    FishPlayer* Owner() const;
    uint8_t Code() const { return fish::CardCode(GetRank(), GetSuit()); }
    int FaceCel() const { return faceCel_; }

private:
    int32_t faceCel_ = 0;
};

// The fade of a card's alpha: out by 10 a tick (then hidden), in by 2.
class FishFadeCycle : public kelCycle {
public:
    FishFadeCycle(bool fadeOut, kelScript* caller) : kelCycle(caller), fadeOut_(fadeOut ? 1 : 0) {}
    void Init(kelProp* prop) override;
    void Update() override;

private:
    int32_t fadeOut_;
    int32_t steps_ = 0;
    int32_t stepSize_ = 10;
};

class FishDeck : public Deck {
public:
    // The 52 cards, suit 1..4 and rank 2..14, each put at the front.
    void Build();
    FishCard* Card(int i) const { return Get<FishCard>(i); }
    FishCard* FindCard(int rank, int suit) const;
    FishCard* FindCode(uint8_t code) const;
    // The list in the rules' deck order, with its top index.
    void Arrange(const fish::FishRules& rules);
};

class FishHand : public Hand {
public:
    explicit FishHand(FishPlayer* owner) : owner_(owner) {}
    FishPlayer* Owner() const { return owner_; }
    FishCard* Card(int i) const { return Get<FishCard>(i); }
    // The cards of the rules' hand, in its order, owned by the seat.
    void Sync(const fish::FishHandCodes& codes, const FishDeck& deck);
    // Each card at its place (centred, in rows of 13); with show also its
    // priority and its face (a person's hand) or back.
    void Layout(bool show);
    // Nothing for a person's hand; else every card's marker toggled.
    void ToggleMarkers();

private:
    FishPlayer* owner_;
};

// The pond: cards the deck owns, hidden, in the rules' pond order.
class FishPond : public Hand {
public:
    FishPond();
    void Sync(const fish::FishRules& rules, const FishDeck& deck);
    FishCard* CardAt(int i) const { return Get<FishCard>(i); }
};

// The invisible button over a computer's face with which the person
// chooses whom to ask.
class FishPlayerChooser : public kelButton {
public:
    explicit FishPlayerChooser(FishPlayer* player) : player_(player) {}
    void Show() override;
    void Click() override;

private:
    FishPlayer* player_;
};

// The button the person presses to say "Go fish!"; it blinks while armed.
class GoFishButton : public kelView {
public:
    static constexpr int kPicture = 2489;
    static constexpr uint32_t kBlinkMs = 200;

    int HandleEvent(kelEvent* event) override;
    void Arm() { armed_ = 1; }
    void Disarm();
    bool IsArmed() const { return armed_ != 0; }
    void Click();
    // Cels 0 and 3 in turn every 200 ms of the millisecond clock while
    // armed and not pressed.
    void Blink();

private:
    int32_t pressed_ = 0;
    int32_t armed_ = 0;
    uint32_t lastBlink_ = 0;
};

// The comic balloon of a seat's question or "Go fish!".
class FishBalloon : public kelView {
public:
    static constexpr int kPicture = 25042;

    FishBalloon();
    ~FishBalloon() override;
    void Hide() override;
    void Show() override;
    void SetText(const char* text);
    const char* GetText() const;
    void Place(int x, int y, int cel);
    kelText* Text() const { return text_; }

private:
    kelText* text_ = nullptr;
};

class FishPlayer : public MyCardPlayer {
public:
    FishPlayer();
    ~FishPlayer() override;

    // Seat number and position at the table.
    void SetSeat(int seat, int position);
    // The seat built or brought up to date: kind 100 a person, 101 empty,
    // 102 a computer drawn (an existing computer stays).
    void Seat(int style, int kind);
    // The character, score text and hand where the seat's layout puts them.
    void Place();
    void ShowBooks(int books);
    void ResetHand();
    bool IsHuman() const;
    int Position() const { return position_; }
    int InPlay() const { return inPlay_; }
    FishHand* Hand() const { return hand_; }
    FishPlayerChooser* Chooser() const { return chooser_; }
    FishBalloon* Balloon() const { return balloon_; }
    kelText* ScoreText() const { return scoreText_; }

private:
    int16_t position_ = -1;
    int16_t style_ = -1;
    int32_t inPlay_ = 0;
    FishPlayerChooser* chooser_ = nullptr;
    FishBalloon* balloon_ = nullptr;
    kelText* scoreText_ = nullptr;
    FishHand* hand_ = nullptr;
};
