#pragma once
// The table of Crazy Eights as the player sees it: the 52 cards, each
// seat's hand laid out in rows or columns of 13, the face-down stock and
// the face-up talon with the edges that show their thickness, and the
// seats with their characters and score labels. The cards and the stock
// take the person's clicks and hand them to the game through
// CrazyTableInput.
#include <cstdint>

#include "games/crazy/CrazyRules.h"
#include "table/Deck.h"
#include "table/Hand.h"
#include "table/MyCard.h"

class CrazyCard;
class CrazyPlayer;
class kelText;

// What the cards and the stock ask of the game.
class CrazyTableInput {
public:
    virtual ~CrazyTableInput() = default;
    // No draw script runs, the person may act and a person is to play.
    virtual bool CanHumanAct() = 0;
    // The game waits for the person's card (room state 4).
    virtual bool AwaitingCard() = 0;
    virtual CrazyPlayer* CurrentPlayer() = 0;
    // A card has been played this turn.
    virtual bool CardPlayedThisTurn() = 0;
    virtual bool IsPlayable(CrazyCard* card) = 0;
    virtual void PlayCard(CrazyCard* card) = 0;
    // Sound 4023: the card can't be played.
    virtual void RefuseCard() = 0;
    // The stock clicked.
    virtual void DrawFromStock() = 0;
};

// The game the table's pieces talk to (null: clicks do nothing).
CrazyTableInput* CrazyInput();
void SetCrazyInput(CrazyTableInput* input);

class CrazyCard : public MyCard {
public:
    // The area a dragged card must lie inside to be played.
    static constexpr int kAreaLeft = 144, kAreaTop = 108, kAreaRight = 483, kAreaBottom = 297;
    static constexpr int kDragPriority = 600;

    int HandleEvent(kelEvent* event) override;
    uint8_t Code() const { return crazy::CardCode(GetRank(), GetSuit()); }
};

class CrazyDeck : public ZevraDeck {
public:
    // The 52 cards, suit 0..3 and rank 1..13, each made ready.
    void Build();
    CrazyCard* FindCard(int rank, int suit) const;
    CrazyCard* FindCode(uint8_t code) const;
    CrazyCard* Card(int i) const { return Get<CrazyCard>(i); }
    // The list in the rules' deck order, with their top index.
    void Arrange(const crazy::CrazyRules& rules);
};

class CrazyHand : public Hand {
public:
    static constexpr int kRowCards = 13;
    static constexpr int kRowStep = 17;
    static constexpr int kColumnStep = 20;
    // South's cards lie over the south character's picture, so they are
    // drawn in front of it (face and plaque, priorities 110 to 112).
    static constexpr int kFrontPriority = 120;

    CrazyHand();
    ~CrazyHand() override = default;

    void SetOwner(CrazyPlayer* owner) { owner_ = owner; }
    CrazyPlayer* GetOwner() const { return owner_; }
    void SetOrigin(int x, int y);
    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }
    void SetCardTag(int tag) { cardTag_ = tag; }
    // The cards of the rules' hand, in its order, owned by this seat.
    void Sync(const crazy::HandCodes& codes, const CrazyDeck& deck);
    CrazyCard* Card(int i) const { return Get<CrazyCard>(i); }
    // The cards laid out from the origin, face up or with the back.
    void LayOut(bool faceUp);
    // The cursor after a drawn card.
    void AdvanceAfterAdd();
    // Faces above everything (the hand of the seat in turn), or backs.
    void ShowFaces();
    void ShowBacks();
    // The step of the extra columns: -1 for east (leftward), else 1.
    int ColumnStep() const;
    bool IsSouth() const;
    // Added to the cards' priorities in a laid out hand.
    int PriorityBase() const { return IsSouth() ? kFrontPriority : 0; }

private:
    CrazyPlayer* owner_ = nullptr;
    int32_t cardTag_ = -1;
    int32_t originX_ = 0, originY_ = 0;
};

class CrazyStock : public MyCardStack {
public:
    static constexpr int kHomeX = 260, kHomeY = 155;

    explicit CrazyStock(const crazy::CrazyRules* rules) : rules_(rules) {}
    int HandleEvent(kelEvent* event) override;
    int CardCount() override { return rules_ ? rules_->StockCount() : 0; }
    // The stock and its edge by the cards left; gone when none are.
    void Refresh();

private:
    const crazy::CrazyRules* rules_;
};

class CrazyTalon : public MyCardStack {
public:
    static constexpr int kHomeX = 320, kHomeY = 155;

    CrazyTalon(const crazy::CrazyRules* rules, const CrazyDeck* deck) : rules_(rules), deck_(deck) {}
    int CardCount() override { return rules_ ? rules_->TalonCount() : 0; }
    CrazyCard* TopCard() const;
    // The top card's picture on the talon; the special-card pictures over
    // it are hidden (the views given).
    void Refresh(kelView* animation, kelView* morph);
    void RefreshThickness();

private:
    const crazy::CrazyRules* rules_;
    const CrazyDeck* deck_;
};

class CrazyPlayer : public MyCardPlayer {
public:
    // Where each seat sits (positions 0 north, 1 south, 2 east, 3 west).
    struct Place {
        int characterX, characterY, handX, handY, spread, flags;
    };
    static const Place& PlaceOf(int position);

    CrazyPlayer();
    ~CrazyPlayer() override;

    // The hand, the character (made once) and the score label; an empty
    // seat when not active.
    void Setup(int position, bool active);
    CrazyHand* GetHand() const { return hand_; }
    kelText* GetScoreLabel() const { return scoreLabel_; }
    int Position() const { return position_; }
    void ShowScore(int score);

private:
    CrazyHand* hand_ = nullptr;
    kelText* scoreLabel_ = nullptr;
    int32_t position_ = crazy::NO_SEAT;
};
