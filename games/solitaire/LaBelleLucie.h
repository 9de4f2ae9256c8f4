#pragma once
// La Belle Lucie (kind 117): the four aces start the foundations, built up
// in suit; the other 48 cards lie face up in sixteen fans of three, built
// down in suit, top card only, an emptied fan staying empty. The redeal
// button gathers the fans, shuffles them and deals them again in threes, up
// to three times (twice with option 0, "Only two redeals"). Won with all 52
// cards home.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class LaBelleHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
};

class LaBelleLucie : public Solitaire_Game {
public:
    static constexpr int kKind = 117;
    static constexpr int kFans = 16;
    static constexpr int kFirstFoundation = 16;
    static constexpr int kFanStep = 15;
    static constexpr int kRedealsByte = 324;

    LaBelleLucie() : Solitaire_Game(kKind) {}

    void ReadOptions() override { twoRedealsOnly_ = ReadOptionBit(0); }
    void CreatePiles() override;
    void PrepareDeck() override;
    int FirstDealPile() override { return kFirstFoundation; }
    int NextDealPile(int i) override { return i == kFans - 1 || i == kFirstFoundation + 3 ? 0 : i + 1; }
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == kFans - 1 && pile->Count() == 3; }
    void AfterDeal() override { ClockMark(1); }
    bool IsPreGame() override { return Solitaire_Game::IsPreGame() && redealsMade_ == 0; }
    int SaveSize() override { return 968; }
    void PackState() override;
    void AfterUnpack() override;
    void Redeal() override;
    bool MovesAvailable() override;
    bool IsWon() override { return GetFoundationCount() == 52; }
    int PlanPlay(SolPlay* plays, int max) override;

    int RedealsMade() const { return redealsMade_; }
    int RedealsAllowed() const { return twoRedealsOnly_ ? 2 : 3; }

private:
    // A fan's top card goes home or onto another fan.
    bool PileMoveLeft();

    int twoRedealsOnly_ = 0;
    int redealsMade_ = 0;
};
