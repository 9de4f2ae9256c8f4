#pragma once
// Scorpion (kind 122): 49 cards in seven columns, the first four with two
// face-down cards (three with option 0, "Three cards face down"); any
// face-up card moves with all the cards on it onto the next rank up of its
// suit (a king also onto an ace); an empty column takes any card, or only a
// king with option 1 ("Only kings fill columns"). One click on the stock
// deals its three cards onto the first three columns. Won with four columns
// of one suit each, king down to ace.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class ScorpionHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Scorpion : public Solitaire_Game {
public:
    static constexpr int kKind = 122;
    static constexpr int kColumns = 7;
    static constexpr int kMaxCards = 22;

    Scorpion() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    int RedealOptions() override { return 1; }
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<ScorpionHand>(); }
    SolHand* StockTargetPile() override;
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kColumns - 1 && pile->Count() == 7; }
    int NextDealPile(int i) override { return (i + 1) % kColumns; }
    void AfterDeal() override;
    int SaveSize() override { return 852; }
    bool MovesAvailable() override;
    bool IsWon() override;
    int Score() override;

private:
    int threeFaceDown_ = 0;
    int kingsOnly_ = 0;
};
