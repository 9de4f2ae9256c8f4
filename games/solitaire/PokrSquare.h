#pragma once
// Poker Square (kind 120): cards turned one at a time from the stock; each
// goes into an empty cell of a five-by-five grid, or onto a waste of five
// (none with option 0, "No waste pile"). With the grid full, its five rows
// and five columns score as poker hands; 100 or more wins. The statistics
// keep the average score.
#include "games/solitaire/SolGrid.h"

class PokrSquareHand : public SolGridHand {
public:
    using SolGridHand::SolGridHand;
    void Init(int i) override;
};

class PokrSquare : public SolGridGame {
public:
    static constexpr int kKind = 120;
    static constexpr int kCells = 25;
    static constexpr int kCurrent = 25;
    static constexpr int kWaste = 26;
    static constexpr int kWasteCapacity = 5;
    static constexpr int kWinningScore = 100;

    PokrSquare() : SolGridGame(kKind, kCells, kWasteCapacity) {}

    void CreatePiles() override;
    bool IsWon() override { return gameOver && GetFoundationCount() >= kWinningScore; }
    int Score() override;
    int SaveSize() override { return 888; }

    // The points of a line of five cards, by rank (ace 1) and suit.
    static int LinePoints(const int* ranks, const int* suits);

protected:
    // Ranks gather in rows, suits in columns; a full line counts its points.
    int CellValue(int cell, const SolCard* card) override;

private:
    // The line's points with the card put in the cell (none: as it is);
    // -1 while the line is not full.
    int LineWith(int line, int cell, const SolCard* card);
};
