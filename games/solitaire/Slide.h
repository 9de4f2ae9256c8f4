#pragma once
// Slide (kind 125): twenty-four cards face up in four rows of six slots,
// the other 28 in a stock turned one at a time onto the turned-card pile.
// The turned card goes into an empty slot, or is slid into a row from
// either end by the arrows, pushing the row along and a card out at the far
// end (back under the stock when a card of its rank stays in the row or came
// in, unless option 0 "All slides to waste pile"). Three cards of a rank one
// above the other in a column leave for the foundations; the k-th triple
// scores k times its rank. The game ends with the stock and the turned card
// used up, a win at 300 points; the statistics keep the average score.
#include "controls/kelButton.h"
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class Slide;

class SlideHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    bool CanAccept(SolCard* card) override;
    void Remove(SolCard* card) override;
    int NextPriority() const override;
};

// An arrow beside a row: slides the turned card in from its side.
class SlideButton : public kelButton {
public:
    static constexpr int kPicture = 2520;
    SlideButton(Slide* game, int direction, int row) : game_(game), direction_(direction), row_(row) {}
    void Click() override;
    int Direction() const { return direction_; }
    int Row() const { return row_; }

private:
    Slide* game_;
    int direction_;
    int row_;
};

class Slide : public Solitaire_Game {
public:
    static constexpr int kKind = 125;
    static constexpr int kSlots = 24;
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;
    static constexpr int kTurned = 24;
    static constexpr int kWaste = 25;
    static constexpr int kFirstFoundation = 26;
    static constexpr int kFoundations = 5;
    static constexpr int kFoundationCapacity = 9;
    static constexpr int kWinningScore = 300;

    Slide() : Solitaire_Game(kKind) {}
    ~Slide() override;

    void ReadOptions() override;
    void CreatePiles() override { CreatePilesOf<SlideHand>(); }
    void UpdateMenus() override;
    SolHand* StockTargetPile() override { return Pile(kTurned); }
    int NextDealPile(int i) override { return i + 1 < kSlots ? i + 1 : 0; }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kSlots - 1; }
    void AfterDeal() override;
    void Drop(SolCard* card) override;
    void FinishAutoMove() override;
    int SaveSize() override { return 1012; }
    bool MovesAvailable() override;
    void Undo() override;
    bool IsWon() override;
    int Score() override;
    void SlideRow(int direction, int row) override;
    int PlanPlay(SolPlay* plays, int max) override;

    // Triples of a rank one above the other leave for the foundations.
    void RemoveTriples();
    SlideButton* Button(int i) const { return i >= 0 && i < 8 ? buttons_[i] : nullptr; }

private:
    // A card pushed out of its row goes back under the stock.
    void BackToStock(SolCard* card);
    // The grid's ranks (0 empty), slot by slot.
    void GridRanks(int* ranks);

    int allToWaste_ = 0;
    SlideButton* buttons_[8] = {};
};
