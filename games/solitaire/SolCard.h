#pragma once
// The solitaire card and deck. A SolCard is a table card that knows the pile
// it lies in, the cards lifted together with it, and the history of its last
// 500 moves, from which Undo takes moves back. The deck owns the 52 cards,
// its generator, the top index from which cards are dealt and turned, and
// the move counter that numbers the moves of one game.
#include <cstdint>

#include "scene/kelList.h"
#include "table/Deck.h"
#include "table/ZevraCard.h"

class SolHand;
class Solitaire_Game;

// One move of a card, as Undo takes it back.
struct SolUndoEntry {
    int32_t moveNumber = -1;   // the deck's move counter of the move; -1 empty
    int32_t sourcePile = -1;   // the pile the card left; -1 the stock
    int32_t belowWasFaceDown = 0;
    int32_t wasFaceDown = 0;
    int32_t groupMove = 0;     // the cards on it moved with it
    int32_t chainMark = 0;
};

class SolCard : public ZevraCard {
public:
    static constexpr int kHistory = 500;
    static constexpr int kLiftedPriority = 500;

    explicit SolCard(Solitaire_Game* game);
    ~SolCard() override = default;

    void Init() override;
    int HandleEvent(kelEvent* event) override;

    // Back to a new deck card: face down, not placed, no motion, hidden, in
    // no pile, no group, no covers, no history.
    void ResetCard();
    // A new newest history entry for the move being made.
    void RecordMove();
    // Takes back the newest move and drops its entry (only while undoing).
    void UndoLastMove();
    // Lifts the card with the cards on it when its pile allows.
    bool StartDrag(int x, int y);
    // Whether its pile lets the card be lifted (face up, by the pick-up and
    // take rules).
    bool CanLift() const;
    // The cards that a lift takes with this one become its group.
    void GatherGroup();
    // Pyramid: cover links that named this card in the layout come back.
    void RelinkCovers();
    int Colour() const { return GetSuit() < 2 ? 1 : 2; }

    bool IsPlaced() const { return placed_ != 0; }
    void SetPlaced(bool placed) { placed_ = placed ? 1 : 0; }
    SolHand* GetPile() const { return pile_; }
    void SetPile(SolHand* pile) { pile_ = pile; }
    void SetDragging(bool on) { dragging_ = on ? 1 : 0; }

    // The cards lifted together with this one (in pile order), while lifted.
    kelList& Group() { return group_; }
    bool HasGroup() const { return group_.Count() > 0; }
    SolCard* GroupCard(int i) const { return group_.Get<SolCard>(i); }

    // The newest entry (an empty entry when there is none).
    const SolUndoEntry& Newest() const;
    SolUndoEntry& NewestEntry();
    int HistoryCount() const { return historyCount_; }
    void ClearHistory() { historyCount_ = 0; }
    // Drops the newest entry (a kind that takes its own moves back).
    void DropNewest();

    // Pyramid's cover links: the cards covering this one now and in the
    // layout.
    SolCard* coveredBy[2] = {nullptr, nullptr};
    SolCard* layoutCovers[2] = {nullptr, nullptr};
    // Flower Garden: where the deal put the card on its bouquet.
    int32_t bouquetX = 0, bouquetY = 0, bouquetPriority = 0;

    Solitaire_Game* GetGame() const { return game_; }

private:
    Solitaire_Game* game_;
    SolHand* pile_ = nullptr;
    kelList group_;
    int32_t placed_ = 0;
    // Newest first: entry k is history_[(head_ + k) % kHistory].
    SolUndoEntry history_[kHistory];
    int32_t head_ = 0;
    int32_t historyCount_ = 0;
};

class Solitaire_Deck : public ZevraDeck {
public:
    // The 52 cards in suit order 0..3, ranks 1..13, each added at the front,
    // so the list starts with the king of suit 3; aces rank 14 when high.
    Solitaire_Deck(Solitaire_Game* game, bool aceHigh);
    ~Solitaire_Deck() override = default;

    SolCard* Card(int i) const { return Get<SolCard>(i); }
    int32_t GetMoveCounter() const { return moveCounter_; }
    void SetMoveCounter(int32_t n) { moveCounter_ = n; }
    bool AceHigh() const { return aceHigh_; }
    // The card goes to the end of the list, where the deal starts.
    void MoveToEnd(SolCard* card) {
        if (Remove(card) >= 0)
            AddToEnd(card);
    }

private:
    int32_t moveCounter_ = 0;
    bool aceHigh_;
};
