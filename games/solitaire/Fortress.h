#pragma once
// Fortress (kind 112): ten rows of face-up cards (two of six, eight of
// five) in two banks with the four foundations between them, built one rank
// up or down in any suit, king and ace neighbours; foundations up in suit,
// all four started by the rank of the first card played to one of them and
// continuing from king to ace. Option 0 ("Only aces start foundations")
// starts them with aces; option 1 ("Only kings fill columns") lets only
// kings start an empty row. Won with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class FortressHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Fortress : public Solitaire_Game {
public:
    static constexpr int kKind = 112;
    static constexpr int kRows = 10;
    static constexpr int kFirstFoundation = 10;

    Fortress() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void ApplyOptions() override;
    void CreatePiles() override;
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == 5 && pile->Count() == 6; }
    int NextDealPile(int i) override { return Pile(0)->Count() == 6 ? 5 : (i + 1) % kRows; }
    void AfterDeal() override { ClockMark(1); }
    int SaveSize() override { return 940; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }

private:
    int acesOnly_ = 0;
    int kingsOnly_ = 0;
};
