#pragma once
// Spiderette (kind 126): seven columns of two face-down cards (three with
// option 0, "Three cards face down") under one face-up card, built down in
// any suit; a card moves with the run on it when it is the run's base. The
// stock deals one card onto every column per click, in the order of a cursor
// that goes on from game to game. A column holding exactly king to ace, all
// face up, leaves play (+13); emptying every column wins.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class SpiderHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Spider : public Solitaire_Game {
public:
    static constexpr int kKind = 126;
    static constexpr int kColumns = 7;
    static constexpr int kColumnCapacity = 25;
    static constexpr int kRun = 13;

    Spider() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* StockTargetPile() override;
    bool IsDealComplete(SolHand* pile) override;
    int NextDealPile(int i) override { return i + 1 < kColumns ? i + 1 : 0; }
    void AfterDeal() override;
    int SaveSize() override { return 872; }
    bool MovesAvailable() override;
    void Undo() override;
    int RedealOptions() override { return 1; }
    bool IsWon() override;
    int Score() override;

    // Takes a completed king-to-ace column out of play, one card a move.
    void ClearRun(int column);
    bool ThreeFaceDown() const { return threeFaceDown_ != 0; }

private:
    int threeFaceDown_ = 0;
};
