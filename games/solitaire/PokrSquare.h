#pragma once
// Poker Square (kind 120): cards turned one at a time from the stock; each
// goes into an empty cell of a five-by-five grid, or onto a waste of five
// (none with option 0, "No waste pile"). With the grid full, its five rows
// and five columns score as poker hands; 100 or more wins. The statistics
// keep the average score.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class PokrSquareHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    void Remove(SolCard* card) override;
};

class PokrSquare : public Solitaire_Game {
public:
    static constexpr int kKind = 120;
    static constexpr int kCells = 25;
    static constexpr int kCurrent = 25;
    static constexpr int kWaste = 26;
    static constexpr int kWasteCapacity = 5;
    static constexpr int kWinningScore = 100;

    PokrSquare() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* StockTargetPile() override { return Pile(kCurrent); }
    void PrepareDeck() override { SkipDeal(); }
    void AfterDeal() override;
    int FindFoundationFor(SolCard* card) override;
    int FindTableauFor(SolCard* card) override { return FindFoundationFor(card); }
    void CheckEnd() override;
    bool MovesAvailable() override;
    bool IsWon() override { return gameOver && GetFoundationCount() >= kWinningScore; }
    int Score() override;
    void UndoToStock() override { undoAgain = 1; }
    void UndoFromPile(SolCard* card) override {
        (void)card;
        undoAgain = 0;
    }
    int SaveSize() override { return 888; }
    const sol::SaveLayout* SaveLayout() override;
    void Relayout() override;
    int PlanPlay(SolPlay* plays, int max) override;

    // The points of a line of five cards, by rank (ace 1) and suit.
    static int LinePoints(const int* ranks, const int* suits);
    bool NoWastePile() const { return noWastePile_ != 0; }
    bool CellsLeft();

private:
    void ApplyWasteOption();
    // The line's points with the card put in the cell (none: as it is);
    // -1 while the line is not full.
    int LineWith(int line, int cell, const SolCard* card);

    int noWastePile_ = 0;
};
