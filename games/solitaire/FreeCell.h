#pragma once
// Four Free (kind 113): all 52 cards face up on eight columns built down in
// alternating colours, four free cells of one card each, four foundations
// up in suit from the ace. Only single cards move; an empty column or cell
// takes any card. No stock and no options. Won with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class FreeCellHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class FreeCell : public Solitaire_Game {
public:
    static constexpr int kKind = 113;
    static constexpr int kColumns = 8;
    static constexpr int kFirstCell = 8;
    static constexpr int kFirstFoundation = 12;

    FreeCell() : Solitaire_Game(kKind) {}

    void CreatePiles() override { CreatePilesOf<FreeCellHand>(); }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == 3 && pile->Count() == 7; }
    int NextDealPile(int i) override { return i + 1 < kColumns ? i + 1 : 0; }
    void AfterDeal() override { ClockMark(1); }
    int SaveSize() override { return 968; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }
};
