#pragma once
// Cribbage Square (kind 107): the game turns the cards one at a time; each
// goes into an empty cell of a four-by-four grid, or onto a waste of four
// (none with option 0, "No waste pile"). With the grid full, the next card
// is the starter, and the four rows and four columns score as cribbage
// hands with it; 75 or more wins. The statistics keep the average score.
#include "games/solitaire/SolGrid.h"

class CribSquareHand : public SolGridHand {
public:
    using SolGridHand::SolGridHand;
    void Init(int i) override;
};

class CribSquare : public SolGridGame {
public:
    static constexpr int kKind = 107;
    static constexpr int kCells = 16;
    static constexpr int kCurrent = 16;
    static constexpr int kWaste = 17;
    static constexpr int kWasteCapacity = 4;
    static constexpr int kHands = 8;

    // A hand's cards: four cells and, at the end, the starter.
    struct HandCards {
        int rank[5] = {};
        int suit[5] = {};
        int n = 0;
    };

    CribSquare() : SolGridGame(kKind, kCells, kWasteCapacity) {}

    void CreatePiles() override;
    // With the grid full: the starter turned, the hands scored with it.
    bool IsWon() override;
    int Score() override;
    int SaveSize() override { return 808; }
    bool TurnsAfterGridFull() const override { return true; }

    // Hand h (rows 0-3, columns 4-7): its four cells, with the starter once
    // the game is over; false while a cell is empty.
    bool Hand(int h, HandCards* hand, int cell = -1, const SolCard* card = nullptr);
    // The parts of a hand's score; nobs needs the starter (card 4).
    static int ScoreFifteens(const HandCards& h);
    static int ScorePairs(const HandCards& h);
    static int ScoreRuns(const HandCards& h);
    static bool IsRun(const int* values, int count);
    static int ScoreFlush(const HandCards& h);
    static int ScoreNobs(const HandCards& h);
    static int HandScore(const HandCards& h, bool withNobs);

protected:
    // A full hand counts what it scores; a part hand what the card adds to
    // the cards already there (a pair, a fifteen, a near rank).
    int CellValue(int cell, const SolCard* card) override;
    int DiscardValue() const override { return 1; }
};
