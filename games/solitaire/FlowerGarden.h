#pragma once
// Flower Garden (kind 111): six beds built down in any suit (a king also on
// an ace), one card at a time, any card on an empty bed; a face-up bouquet
// below them whose every card may be played from where it lies; four
// foundations up in suit from the ace. The beds get five cards each and the
// bouquet 22, or six each and 16 with option 0 ("Sixteen card reserve").
// Won with all 52 cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class FlowerHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class Flower : public Solitaire_Game {
public:
    static constexpr int kKind = 111;
    static constexpr int kBeds = 6;
    static constexpr int kBouquet = 6;
    static constexpr int kFirstFoundation = 7;

    Flower() : Solitaire_Game(kKind) {}

    void ReadOptions() override { smallReserve_ = ReadOptionBit(0); }
    int RedealOptions() override { return 1; }
    void CreatePiles() override { CreatePilesOf<FlowerHand>(); }
    bool IsDealComplete(SolHand* pile) override;
    int NextDealPile(int i) override;
    void AfterDeal() override { ClockMark(1); }
    int SaveSize() override { return 888; }
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }

private:
    int BedCards() const { return smallReserve_ ? 6 : 5; }

    int smallReserve_ = 0;
};
