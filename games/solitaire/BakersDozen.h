#pragma once
// Baker's Dozen (kind 101): thirteen columns of four cards, the first of
// each dealt face down (two with option 0, "Two cards face down"), built
// down in any suit one card at a time; an emptied column stays empty. The
// face-up kings go to the bottom of their columns right after the deal.
// Four foundations up in suit from the ace; won with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class BakersHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class BakersDozen : public Solitaire_Game {
public:
    static constexpr int kKind = 101;
    static constexpr int kColumns = 13;
    static constexpr int kFirstFoundation = 13;

    BakersDozen() : Solitaire_Game(kKind) {}

    void ReadOptions() override { twoFaceDown_ = ReadOptionBit(0); }
    int RedealOptions() override { return 1; }
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<BakersHand>(); }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kColumns - 1 && pile->Count() == 4; }
    int NextDealPile(int i) override { return (i + 1) % kColumns; }
    void AfterDeal() override;
    int SaveSize() override { return 972; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }

    // Every face-up king of the column, in the order found from the bottom,
    // is put beneath all the others; the cards are laid out again.
    void KingsToTheBottom(int column);

private:
    int twoFaceDown_ = 0;
};
