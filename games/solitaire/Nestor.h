#pragma once
// Nestor (kind 118): six columns of seven and ten reserve cards (option 0,
// "Only four reserve cards": columns of eight and four reserve cards), all
// face up; any two exposed cards of one rank (column tops and reserve
// cards) go to the discard pile together, chosen by two clicks. Won with all
// 52 cards discarded.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class SolMarker;

class NestorHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    void Add(SolCard* card) override;
};

class Nestor : public Solitaire_Game {
public:
    static constexpr int kKind = 118;
    static constexpr int kColumns = 6;
    static constexpr int kFirstReserve = 6;
    static constexpr int kDiscard = 16;
    static constexpr int kMarkerPriority = 200;

    Nestor() : Solitaire_Game(kKind) {}
    ~Nestor() override;

    void ReadOptions() override { fourReserves_ = ReadOptionBit(0); }
    void CreatePiles() override { CreatePilesOf<NestorHand>(); }
    void UpdateMenus() override;
    int NextDealPile(int i) override;
    bool IsDealComplete(SolHand* pile) override;
    void AfterDeal() override { ClockMark(1); }
    void AutoMove(SolCard* card) override { (void)card; }
    SolCard* PickUp(SolCard* card, int x, int y) override;
    void Drop(SolCard* card) override;
    void Undo() override;
    void UndoFromPile(SolCard* card) override;
    int SaveSize() override { return 888; }
    void AfterUnpack() override;
    bool MovesAvailable() override;
    int RedealOptions() override { return 1; }
    bool IsWon() override { return GetFoundationCount() == 52; }
    int PlanPlay(SolPlay* plays, int max) override;

    SolCard* Selected() const { return selected_; }

private:
    // The pile's card that answers a click: a column's top card, a reserve
    // card.
    SolCard* Exposed(int pile);
    void Select(SolCard* card);

    int fourReserves_ = 0;
    SolCard* selected_ = nullptr;
    SolMarker* marker_ = nullptr;
};
