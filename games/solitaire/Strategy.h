#pragma once
// Strategy (kind 127): the four aces start the four foundations; the other
// 48 cards are turned one at a time onto the turned-card pile and each must
// be placed on one of eight columns, any card on any column. Only once the
// stock is used up may the columns' top cards go to the foundations, up in
// suit. Option 0 ("Only six columns") takes two columns out of play. Won
// with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class StrategyHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    bool CanAccept(SolCard* card) override;
    // Placing the turned card turns the next one.
    void Remove(SolCard* card) override;
};

class Strategy : public Solitaire_Game {
public:
    static constexpr int kKind = 127;
    static constexpr int kColumns = 8;
    static constexpr int kTurned = 8;
    static constexpr int kFirstFoundation = 9;

    Strategy() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    int RedealOptions() override { return 1; }
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<StrategyHand>(); }
    SolHand* StockTargetPile() override { return Pile(kTurned); }
    void PrepareDeck() override;
    int FirstDealPile() override { return kFirstFoundation; }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kFirstFoundation + 3; }
    void AfterDeal() override;
    int SaveSize() override { return 904; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }
    void UndoToStock() override { undoAgain = 1; }
    void UndoFromPile(SolCard*) override { undoAgain = 0; }

    // Cards are still to be placed: in the stock or on the turned-card pile.
    bool Placing();

private:
    int sixColumns_ = 0;
};
