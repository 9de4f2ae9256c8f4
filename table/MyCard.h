#pragma once
// The card, pile and seat types of the games built on MyCardGame and
// MyCardRoom: a card that can carry a second picture with it, the picture
// of a pile with the view of its edge beside it, and one seat with its
// character and score.
#include <cstdint>

#include "scene/kelFeature.h"
#include "table/Hand.h"
#include "table/ZevraCard.h"

class BoardCharacter;
class MyCardPlayer;

class MyCard : public ZevraCard {
public:
    static constexpr int kSecondPicture = 27628;

    MyCard();
    // Deletes the second view.
    ~MyCard() override;

    // Hides the card and its second view.
    void Hide() override;

    // The face picture at cel 0; the second view made (picture 27628,
    // initialised, not shown) and kept from following the card.
    void PrepareViews();
    // Face or back shown; the second view follows when it is to.
    void ShowFace();
    void ShowBack();
    // When the second view is to follow the card: placed at the card, one
    // priority above it, and shown.
    void SecondViewFollows();

    kelView* GetSecondView() const { return secondView_; }
    void SetShowSecondView(int on) { showSecondView_ = on; }
    int ShowsSecondView() const { return showSecondView_; }
    MyCardPlayer* GetOwner() const { return owner_; }
    void SetOwner(MyCardPlayer* owner) { owner_ = owner; }
    int GetHandTag() const { return handTag_; }
    void SetHandTag(int tag) { handTag_ = tag; }

protected:
    kelView* secondView_ = nullptr;
    int32_t showSecondView_ = 0;
    MyCardPlayer* owner_ = nullptr;
    int32_t handTag_ = 0;
};

// A pile's top picture with the view of its edge (the thickness) that the
// deriving piles place by their count.
class MyCardStack : public kelProp {
public:
    MyCardStack() = default;
    // Deletes the thickness view.
    ~MyCardStack() override;

    // The prop's initialisation, then the thickness view, made the first
    // time in the same plane, hidden.
    void Init() override;
    // The cards the pile stands for.
    virtual int CardCount() = 0;

    kelView* GetThicknessView() const { return thickness_; }
    void SetHome(int x, int y) {
        homeX_ = static_cast<int16_t>(x);
        homeY_ = static_cast<int16_t>(y);
    }
    int GetHomeX() const { return homeX_; }
    int GetHomeY() const { return homeY_; }
    void SetPressed(int on) { pressed_ = on; }
    int IsPressed() const { return pressed_; }

protected:
    int32_t pressed_ = 0;
    int16_t homeX_ = 0, homeY_ = 0;
    kelView* thickness_ = nullptr;
};

// A card list of such a game (a seat's pile, the table): a Hand whose
// layout fields start at 0.
class MyCardHand : public Hand {
public:
    MyCardHand();
    ~MyCardHand() override = default;
};

// One seat of such a game: its character (owned), its place at the table
// and its score, with the fields War gives meaning to.
class MyCardPlayer : public kelObject {
public:
    MyCardPlayer() = default;
    // Deletes the character.
    ~MyCardPlayer() override;
    MyCardPlayer(const MyCardPlayer&) = delete;
    MyCardPlayer& operator=(const MyCardPlayer&) = delete;

    BoardCharacter* GetCharacter() const { return character_; }
    // The player owns the character given; the old one is deleted.
    void SetCharacter(BoardCharacter* character);
    int GetSeat() const { return seat_; }
    void SetSeat(int seat) { seat_ = static_cast<int16_t>(seat); }
    int GetComputerFlag() const { return computerFlag_; }
    void SetComputerFlag(int flag) { computerFlag_ = static_cast<int16_t>(flag); }
    int GetScore() const { return score_; }
    void SetScore(int score) { score_ = static_cast<int16_t>(score); }
    int GetIndex() const { return index_; }
    void SetIndex(int index) { index_ = static_cast<int16_t>(index); }
    int GetCharacterX() const { return characterX_; }
    int GetCharacterY() const { return characterY_; }
    void SetCharacterPlace(int x, int y) {
        characterX_ = static_cast<int16_t>(x);
        characterY_ = static_cast<int16_t>(y);
    }
    int32_t GetSpare() const { return spare_; }
    void SetSpare(int32_t value) { spare_ = value; }

protected:
    BoardCharacter* character_ = nullptr;
    int16_t seat_ = -1;
    int16_t computerFlag_ = -1;
    int16_t score_ = -1;
    int16_t index_ = -1;
    int16_t characterX_ = 0, characterY_ = 0;
    int32_t spare_ = 0;
};
