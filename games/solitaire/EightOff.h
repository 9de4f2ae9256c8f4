#pragma once
// Eight Off (kind 109): eight columns built down in suit, eight one-card
// cells, four foundations up in suit from the ace. Only single cards move.
// Option 0 ("Only kings fill empty columns") lets only kings start an empty
// column; option 1 ("Four cards dealt to reserves") deals six cards to each
// column and one to each of the first four cells instead of seven and six
// to the columns. Won with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class EightHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Eight : public Solitaire_Game {
public:
    static constexpr int kKind = 109;
    static constexpr int kColumns = 8;
    static constexpr int kFirstCell = 8;
    static constexpr int kCells = 8;
    static constexpr int kFirstFoundation = 16;

    Eight() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    int RedealOptions() override { return 2; }
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<EightHand>(); }
    bool IsDealComplete(SolHand* pile) override;
    int NextDealPile(int i) override;
    void AfterDeal() override { ClockMark(1); }
    int SaveSize() override { return 948; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }

private:
    int kingsOnly_ = 0;
    int dealToReserves_ = 0;
};
