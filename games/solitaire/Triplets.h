#pragma once
// Triplets (kind 128): the deck face up in eighteen small fans; the top
// cards of three fans whose ranks make a run of three (king and ace
// neighbours; with option 0, "Three different suits", of three suits) go to
// the foundation, chosen by three clicks. Seventeen triplets win; the one
// card left over being a king makes the score 156.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class SolMarker;

class TripletsHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    void Add(SolCard* card) override;
};

class Triplets : public Solitaire_Game {
public:
    static constexpr int kKind = 128;
    static constexpr int kFans = 18;
    static constexpr int kFoundation = 18;
    static constexpr int kFanStep = 12;
    static constexpr int kMarkerPriority = 200;
    static constexpr int kKingLeftScore = 156;

    Triplets() : Solitaire_Game(kKind) {}
    ~Triplets() override;

    void ReadOptions() override { differentSuits_ = ReadOptionBit(0); }
    void CreatePiles() override { CreatePilesOf<TripletsHand>(); }
    void UpdateMenus() override;
    int NextDealPile(int i) override;
    bool IsDealComplete(SolHand* pile) override { return pile && pile->GetId() == 16 && pile->Count() == 3; }
    void AfterDeal() override { ClockMark(1); }
    void AutoMove(SolCard* card) override { (void)card; }
    SolCard* PickUp(SolCard* card, int x, int y) override;
    void Drop(SolCard* card) override;
    void Undo() override;
    void UndoFromPile(SolCard* card) override;
    int SaveSize() override { return 900; }
    void AfterUnpack() override { ClearSelection(); }
    bool MovesAvailable() override;
    bool IsWon() override;
    int Score() override;
    int PlanPlay(SolPlay* plays, int max) override;

    // Three cards of three ranks in a row (ace low, or Q-K-A, or K-A-2);
    // with differentSuits also of three suits.
    static bool IsTriplet(const SolCard* a, const SolCard* b, const SolCard* c, bool differentSuits);
    static bool IsTripletOfRanks(int a, int b, int c);
    SolCard* FirstSelected() const { return first_; }
    SolCard* SecondSelected() const { return second_; }

private:
    void ClearSelection();
    void SetSelection(SolCard** slot, SolMarker* marker, SolCard* card);
    // Three fans whose tops make a triplet; false when none.
    bool FindTriplet(int* a, int* b, int* c);

    int differentSuits_ = 0;
    SolCard* first_ = nullptr;
    SolCard* second_ = nullptr;
    SolMarker* markers_[2] = {};
};
