#pragma once
// Shamrocks (kind 124): seventeen fans of three face-up cards and one of a
// single card; a fan's top card moves onto a fan of one or two cards one
// rank up or down in any suit (king and ace neighbours) and to four
// foundations up in suit around the corner, all four started by the rank of
// the first card played to one of them, or by aces with option 0 ("Only
// aces start foundations"). An emptied fan stays empty. Won with all 52
// cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class ShamrockHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Shamrock : public Solitaire_Game {
public:
    static constexpr int kKind = 124;
    static constexpr int kFans = 18;
    static constexpr int kFirstFoundation = 18;

    Shamrock() : Solitaire_Game(kKind) {}

    void ReadOptions() override { acesOnly_ = ReadOptionBit(0); }
    void ApplyOptions() override;
    void CreatePiles() override;
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kFans - 1 && pile->Count() == 3; }
    int NextDealPile(int i) override;
    void AfterDeal() override { ClockMark(1); }
    int SaveSize() override { return 928; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }
    void Undo() override;

private:
    int acesOnly_ = 0;
};
