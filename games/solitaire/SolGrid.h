#pragma once
// The kinds of a grid (Cribbage Square, Poker Square): the stock turns one
// card at a time onto the current-card pile, from which each card goes into
// an empty cell of the grid, or onto a small waste (none with option 0);
// when it leaves, the next card is turned. The game ends with the grid full
// and scores its rows and columns.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class SolGridGame;

// The piles of a grid kind: the current card turns the next when it leaves.
class SolGridHand : public SolHand {
public:
    using SolHand::SolHand;
    void Remove(SolCard* card) override;

protected:
    // A cell of one card that never leaves, the current-card pile, and the
    // waste of the discarded cards spread down.
    static SolPileSpec GridCellSpec(int x, int y, int spread);
    static SolPileSpec CurrentSpec(int x, int y);
    static SolPileSpec WasteSpec(int x, int y, int capacity);
};

class SolGridGame : public Solitaire_Game {
public:
    // Cells 0..cells-1, then the current-card pile and the waste.
    SolGridGame(int kind, int cells, int wasteCapacity)
        : Solitaire_Game(kind), cells_(cells), current_(cells), waste_(cells + 1), wasteCapacity_(wasteCapacity) {}

    void ReadOptions() override;
    SolHand* StockTargetPile() override { return Pile(current_); }
    void PrepareDeck() override { SkipDeal(); }
    void AfterDeal() override;
    // The waste, for the current card while it has room; so a right click
    // discards, and never puts a card into the grid.
    int FindFoundationFor(SolCard* card) override;
    int FindTableauFor(SolCard* card) override { return FindFoundationFor(card); }
    // Play goes on while a cell is empty; then the end, won or lost.
    void CheckEnd() override;
    bool MovesAvailable() override { return CellsLeft(); }
    // The turn after a placement and the placement go back together.
    void UndoToStock() override { undoAgain = 1; }
    void UndoFromPile(SolCard* card) override {
        (void)card;
        undoAgain = 0;
    }
    // Takes the waste away, or gives it back, by the option.
    void ApplyOptions() override;
    int PlanPlay(SolPlay* plays, int max) override;

    bool CellsLeft();
    bool NoWastePile() const { return noWastePile_ != 0; }
    int CurrentPile() const { return current_; }
    // The current card turns the next when it leaves even with the grid
    // full (Cribbage Square's starter).
    virtual bool TurnsAfterGridFull() const { return false; }

protected:
    // How good the card is in the empty cell, for the autoplay; at or
    // below DiscardValue the card is discarded while the waste has room.
    virtual int CellValue(int cell, const SolCard* card) = 0;
    virtual int DiscardValue() const { return 0; }

private:
    int cells_, current_, waste_, wasteCapacity_;
    int noWastePile_ = 0;
};
