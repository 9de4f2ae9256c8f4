#pragma once
// Calculation (kind 105): an ace, a two, a three and a four lie beside four
// foundations built in any suit by ones, twos, threes and fours, past the
// king, up to a king. The stock turns one card at a time onto the hand pile;
// the hand card goes to a foundation or to one of five columns, whose top
// cards may later go only to a foundation. Option 0 ("Only four columns")
// takes the fifth column out of play. Won with the other 48 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class CalcHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    bool CanAccept(SolCard* card) override;
    // The rank the foundation takes next; 0 when a king closed it.
    int NextRank() const;
};

class Calculation : public Solitaire_Game {
public:
    static constexpr int kKind = 105;
    static constexpr int kColumns = 5;
    static constexpr int kHand = 5;
    static constexpr int kFirstFoundation = 6;
    static constexpr int kStarterX = 540;

    Calculation() : Solitaire_Game(kKind) {}

    void ReadOptions() override;
    int RedealOptions() override { return 1; }
    void ApplyOptions() override;
    void CreatePiles() override { CreatePilesOf<CalcHand>(); }
    SolHand* StockTargetPile() override { return Pile(kHand); }
    void PrepareDeck() override;
    void AfterDeal() override;
    int SaveSize() override { return 864; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 48; }
    int Score() override { return GetFoundationCount() + 4; }
    void AfterUnpack() override { LayStarters(false); }

    // The card of rank s and suit s - 1 (s = 1 to 4) starts foundation
    // 5 + s and lies beside it.
    static bool IsStarter(const SolCard* card);

private:
    // The starters at their places (from the shuffled deck: placed and
    // face up; after a saved game only drawn under the other cards).
    void LayStarters(bool fromDeck);

    int fourColumns_ = 0;
};
