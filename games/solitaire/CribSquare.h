#pragma once
// Cribbage Square (kind 107): the game turns the cards one at a time; each
// goes into an empty cell of a four-by-four grid, or onto a waste of four
// (none with option 0, "No waste pile"). With the grid full, the next card
// is the starter, and the four rows and four columns score as cribbage
// hands with it; 75 or more wins. The statistics keep the average score.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class CribSquareHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    void Remove(SolCard* card) override;
};

class CribSquare : public Solitaire_Game {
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

    CribSquare() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* StockTargetPile() override { return Pile(kCurrent); }
    void PrepareDeck() override { SkipDeal(); }
    void AfterDeal() override;
    int FindFoundationFor(SolCard* card) override;
    int FindTableauFor(SolCard* card) override { return FindFoundationFor(card); }
    void CheckEnd() override;
    bool MovesAvailable() override;
    bool IsWon() override;
    int Score() override;
    void UndoToStock() override { undoAgain = 1; }
    void UndoFromPile(SolCard* card) override {
        (void)card;
        undoAgain = 0;
    }
    int SaveSize() override { return 808; }
    const sol::SaveLayout* SaveLayout() override;
    void Relayout() override;
    int PlanPlay(SolPlay* plays, int max) override;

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

private:
    void ApplyWasteOption();

    int noWastePile_ = 0;
};
