#pragma once
// Golf (kind 115): seven columns of five face-up cards whose exposed cards
// go one at a time onto a single foundation pile, one rank above or below
// its top card in any suit (king and ace not neighbours); the stock turns
// one card at a time onto the same pile. Option 0 ("Six columns") deals six
// columns of six; option 1 ("Can't play on kings") lets nothing but the
// stock cover a king. Won with all 52 cards on the pile; the score is the
// cards left in the columns.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class GolfHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    bool CanAccept(SolCard* card) override;
};

class Golf : public Solitaire_Game {
public:
    static constexpr int kKind = 115;
    static constexpr int kColumns = 7;
    static constexpr int kFoundation = 7;

    Golf() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    int RedealOptions() override { return 1; }
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<GolfHand>(); }
    int GetOption(int n) override { return n ? noPlayOnKings_ : sixColumns_; }
    SolHand* StockTargetPile() override { return Pile(kFoundation); }
    bool IsDealComplete(SolHand* pile) override;
    int NextDealPile(int i) override { return (i + 1) % Columns(); }
    void AfterDeal() override;
    int SaveSize() override { return 792; }
    // The columns' stride follows the saved game's own option.
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }
    int Score() override;

    bool NoPlayOnKings() const { return noPlayOnKings_ != 0; }

private:
    int Columns() const { return sixColumns_ ? 6 : 7; }

    int sixColumns_ = 0;
    int noPlayOnKings_ = 0;
};
