#pragma once
// Seahaven Towers (kind 123): ten columns of five face-up cards built down
// in suit, one card at a time, only kings on empty columns; the last two
// cards go into two of four one-card cells; four foundations up in suit
// from the ace. No stock and no options. Won with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class SeaHavenHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class SeaHaven : public Solitaire_Game {
public:
    static constexpr int kKind = 123;
    static constexpr int kColumns = 10;
    static constexpr int kFirstCell = 10;
    static constexpr int kFirstFoundation = 14;

    SeaHaven() : Solitaire_Game(kKind) {}

    void CreatePiles() override { CreatePilesOf<SeaHavenHand>(); }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kFirstCell + 1; }
    int NextDealPile(int i) override;
    void AfterDeal() override { ClockMark(1); }
    int SaveSize() override { return 1020; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }
};
