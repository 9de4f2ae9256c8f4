#pragma once
// Eliminator (kind 110): four columns of thirteen face-up cards; a column's
// exposed card goes onto any of eight foundations, each started by any card
// and built one rank up or down in any suit, king and ace neighbours. Option
// 0 ("Foundations in alternating colors") builds them in alternating
// colours; option 1 ("Use one-card reserve") adds a cell whose card can only
// go on to a foundation. Won with all 52 cards home, 10 more points for each
// foundation left empty.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class EliminatorHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    bool CanAccept(SolCard* card) override;
};

class Eliminator : public Solitaire_Game {
public:
    static constexpr int kKind = 110;
    static constexpr int kColumns = 4;
    static constexpr int kReserve = 4;
    static constexpr int kFirstFoundation = 5;
    static constexpr int kFoundations = 8;

    Eliminator() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<EliminatorHand>(); }
    int GetOption(int n) override { return n ? useReserve_ : alternateColours_; }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kColumns - 1 && pile->Count() == 13; }
    int NextDealPile(int i) override { return (i + 1) % kColumns; }
    void AfterDeal() override { ClockMark(1); }
    int SaveSize() override { return 1216; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }
    int Score() override;

    bool UsesReserve() const { return useReserve_ != 0; }

private:
    int alternateColours_ = 0;
    int useReserve_ = 0;
};
