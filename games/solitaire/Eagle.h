#pragma once
// Eagle Wing (kind 108): one card dealt to the first foundation sets the
// base rank of all four, built up in suit from it round the corner; eight
// wings of at most three cards built down in suit round the corner, whole
// runs moved; a trunk of 14 cards (17 with option 0, "Seventeen card
// reserve") whose top card fills an emptied wing at once; the stock turned
// one at a time onto the waste, which may be taken back once. Won with all
// 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class EagleHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Eagle : public Solitaire_Game {
public:
    static constexpr int kKind = 108;
    static constexpr int kWings = 8;
    static constexpr int kWaste = 8;
    static constexpr int kTrunk = 9;
    static constexpr int kFirstFoundation = 10;
    static constexpr int kRedealByte = 260;

    Eagle() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* StockTargetPile() override { return Pile(kWaste); }
    int NextDealPile(int i) override { return i == kWings - 1 ? kFirstFoundation : i + 1; }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->IsFoundation(); }
    void AfterDeal() override;
    int SaveSize() override { return 904; }
    void PackState() override;
    void AfterUnpack() override;
    bool MovesAvailable() override;
    void Undo() override;
    void UndoFromPile(SolCard* card) override;
    int RedealOptions() override { return 1; }
    bool IsWon() override { return GetFoundationCount() == 52; }
    void ShowStockReset() override;
    void HideStockReset() override;

    bool RedealUsed() const { return redealUsed_ != 0; }

private:
    int seventeenReserve_ = 0;
    int redealUsed_ = 0;
};
