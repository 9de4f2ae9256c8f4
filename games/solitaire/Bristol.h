#pragma once
// Bristol (kind 104): eight columns of three face-up cards built down in any
// suit one card at a time; the stock turns three cards a click, one onto
// each of three reserves whose top cards may be played; four foundations up
// from the ace. Option 0 ("Kings can fill columns") lets a king fill an
// empty column, which otherwise stays empty; option 1 ("Build foundations in
// suit") builds the foundations in suit instead of in any suit.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class BristolHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Bristol : public Solitaire_Game {
public:
    static constexpr int kKind = 104;
    static constexpr int kColumns = 8;
    static constexpr int kFirstReserve = 8;
    static constexpr int kFirstFoundation = 11;

    Bristol() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<BristolHand>(); }
    SolHand* StockTargetPile() override;
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kColumns - 1 && pile->Count() == 3; }
    int NextDealPile(int i) override { return (i + 1) % kColumns; }
    void AfterDeal() override;
    int SaveSize() override { return 972; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }

private:
    int kingsFill_ = 0;
    int inSuit_ = 0;
};
