#pragma once
// Canfield (kind 106): one card dealt to the first foundation sets the base
// rank of all four, built up in suit from it round the corner; four columns
// built down in alternating colours round the corner, runs moved (option 1,
// "Move only full builds": whole runs only); a reserve of 10 cards (13 with
// option 0, "Thirteen card reserve") whose top card fills an emptied column
// at once; the stock turned three at a time onto the waste and taken back as
// often as wished. Won with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class CanfieldHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Canfield : public Solitaire_Game {
public:
    static constexpr int kKind = 106;
    static constexpr int kColumns = 4;
    static constexpr int kWaste = 4;
    static constexpr int kReserve = 5;
    static constexpr int kFirstFoundation = 6;

    Canfield() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* StockTargetPile() override { return Pile(kWaste); }
    int NextDealPile(int i) override { return i == kColumns - 1 ? kFirstFoundation : i + 1; }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->IsFoundation(); }
    void AfterDeal() override;
    int SaveSize() override { return 904; }
    void AfterUnpack() override;
    bool MovesAvailable() override;
    void Undo() override;
    void UndoFromPile(SolCard* card) override;
    int RedealOptions() override { return 1; }
    void ApplyOptions() override;
    bool IsWon() override { return GetFoundationCount() == 52; }
    void ShowStockReset() override;
    void HideStockReset() override;

    bool ThirteenReserve() const { return thirteenReserve_ != 0; }
    bool FullBuilds() const { return fullBuilds_ != 0; }

private:
    int thirteenReserve_ = 0;
    int fullBuilds_ = 0;
};
