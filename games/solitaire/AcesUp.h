#pragma once
// Aces Up (kind 100): four columns, one card dealt to each, and four more at
// every click on the stock, one per column. A column's top card is
// discarded when a higher card of its suit shows on top of another column
// (aces rank 14, above the king); an empty column takes any top card, and
// the waste takes up to five cards unless option 0 ("No waste pile") takes
// it out of play. Won with the stock empty and one ace left in each column.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class AcesUpHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    bool CanAccept(SolCard* card) override;
    // Among the columns, some top card of the card's suit ranks higher.
    bool OutrankedInSuit(const SolCard* card) const;
};

class AcesUp : public Solitaire_Game {
public:
    static constexpr int kKind = 100;
    static constexpr int kColumns = 4;
    static constexpr int kWaste = 4;
    static constexpr int kDiscard = 5;

    AcesUp() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<AcesUpHand>(); }
    int GetOption(int) override { return noWastePile_; }
    SolHand* StockTargetPile() override;
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kColumns - 1; }
    int NextDealPile(int i) override { return (i + 1) % kColumns; }
    void AfterDeal() override;
    int SaveSize() override { return 800; }
    bool MovesAvailable() override;
    bool IsWon() override;
    int Score() override;

    bool NoWastePile() const { return noWastePile_ != 0; }

private:
    int noWastePile_ = 0;
};
