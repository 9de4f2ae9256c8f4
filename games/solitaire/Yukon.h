#pragma once
// Yukon (kind 129): all 52 cards in seven columns, column i with i face-down
// cards under face-up ones (1, 6, 7 ... 11 cards); any face-up card moves
// with every card on it onto the next rank up of another suit, or of the
// other colour with option 0 ("Columns in alternating colors"); only a king
// starts an empty column. Four foundations up in suit from the ace; won with
// all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class YukonHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Yukon : public Solitaire_Game {
public:
    static constexpr int kKind = 129;
    static constexpr int kColumns = 7;
    static constexpr int kFirstFoundation = 7;

    Yukon() : Solitaire_Game(kKind) {}

    void ReadOptions() override { alternating_ = ReadOptionBit(0); }
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<YukonHand>(); }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kColumns - 1 && pile->Count() == 11; }
    int NextDealPile(int i) override;
    void AfterDeal() override { ClockMark(1); }
    int SaveSize() override { return 936; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }

private:
    int alternating_ = 0;
};
