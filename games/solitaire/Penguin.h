#pragma once
// Penguin (kind 119): a base rank drawn for each deal; three cards of it
// start three foundations, built up in suit from it round the corner; seven
// columns of seven face-up cards built down in suit (a king on an ace), whole
// runs moved from their base; seven cells of one card. Option 0 ("Filling
// empty columns restricted"): an empty column takes only the rank below the
// base; option 1 ("Fourth starter card dealt first"): the fourth card of the
// base rank lies at the bottom of column 0. Won with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class PenguinHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    bool CanAccept(SolCard* card) override;
};

class Penguin : public Solitaire_Game {
public:
    static constexpr int kKind = 119;
    static constexpr int kColumns = 7;
    static constexpr int kFirstCell = 7;
    static constexpr int kFirstFoundation = 14;

    Penguin() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void CreatePiles() override { CreatePilesOf<PenguinHand>(); }
    int GetOption(int n) override { return n ? fourthStarterFirst_ : restrictedEmptyColumns_; }
    void PrepareDeck() override;
    int FirstDealPile() override { return kFirstFoundation; }
    int NextDealPile(int i) override;
    bool IsDealComplete(SolHand* pile) override;
    void AfterDeal() override;
    int SaveSize() override { return 976; }
    bool MovesAvailable() override;
    int RedealOptions() override { return 3; }
    bool IsWon() override { return GetFoundationCount() == 52; }

    bool Restricted() const { return restrictedEmptyColumns_ != 0; }
    // The rank below the base rank, which a restricted empty column takes.
    int RankBelowBase();

private:
    bool FitsEmptyColumn(const SolCard* card);

    int restrictedEmptyColumns_ = 0;
    int fourthStarterFirst_ = 0;
};
