#pragma once
// Beleaguered Castle (kind 102): the four aces start the four foundations in
// the middle; the other 48 cards are dealt face up to eight rows, four each
// side, spread sideways, built down in any suit one card at a time; only a
// king fills an empty row. The foundations build up in any suit, or in suit
// with option 0 ("Build foundations in suit"). Won with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class BelCastleHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class BelCastle : public Solitaire_Game {
public:
    static constexpr int kKind = 102;
    static constexpr int kRows = 8;
    static constexpr int kFirstFoundation = 8;

    BelCastle() : Solitaire_Game(kKind) {}

    void ReadOptions() override { inSuit_ = ReadOptionBit(0); }
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<BelCastleHand>(); }
    void PrepareDeck() override;
    int FirstDealPile() override { return kFirstFoundation + 3; }
    int NextDealPile(int i) override;
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kRows - 1 && pile->Count() == 6; }
    void AfterDeal() override { ClockMark(1); }
    int SaveSize() override { return 892; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }

private:
    int inSuit_ = 0;
};
