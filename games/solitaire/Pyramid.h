#pragma once
// Pyramid (kind 121): twenty-eight cards in a pyramid of seven overlapping
// rows, seven reserve cards below (none with option 2, "No reserve"); two
// exposed cards whose ranks add up to thirteen, or a king alone, go to the
// foundation, chosen by clicks. The stock turns one card at a time onto the
// talon, whose card before moves down to the waste list (with option 3,
// "No waste pile", the talon keeps them). Option 0, "Show covered cards face
// down"; option 1, "Play all cards to win" (else a cleared pyramid wins).
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class SolMarker;

class PyramidHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    void Add(SolCard* card) override;
    void Remove(SolCard* card) override;
    void AdvanceSpread() override;
    void RetreatSpread() override;

    // Where card n (from 0) of the pyramid lies.
    static void Spot(int n, int* x, int* y);
};

class Pyramid : public Solitaire_Game {
public:
    static constexpr int kKind = 121;
    static constexpr int kPyramid = 0;
    static constexpr int kFirstReserve = 1;
    static constexpr int kTalon = 8;
    static constexpr int kWaste = 9;
    static constexpr int kFoundation = 10;
    static constexpr int kCards = 28;
    static constexpr int kMarkerPriority = 200;
    static constexpr int kLinks = 0;   // 4 x 52 bytes of cover links
    static constexpr int kNoWasteBit = 3;

    Pyramid() : Solitaire_Game(kKind) {}
    ~Pyramid() override;

    void ReadOptions() override;
    void CreatePiles() override;
    void UpdateMenus() override;
    int GetOption(int n) override;
    SolHand* StockTargetPile() override { return Pile(kTalon); }
    bool DealsFaceUp(SolHand* pile, SolCard* card) override;
    bool IsDealComplete(SolHand* pile) override { return pile && pile->Count() == kCards; }
    int FirstDealPile() override { return noReserve_ ? kPyramid : kFirstReserve; }
    int NextDealPile(int i) override;
    void AfterDeal() override;
    SolCard* PickUp(SolCard* card, int x, int y) override;
    void Drop(SolCard* card) override;
    void CheckEnd() override;
    int SaveSize() override { return 1048; }
    void PackState() override;
    void AfterUnpack() override;
    // Showing covered cards face down and the reserve deal again.
    int RedealOptions() override { return 1 | 4; }
    void ApplyOptions() override;
    bool MovesAvailable() override;
    void Undo() override;
    bool IsWon() override;
    void UndoToStock() override;
    void UndoFromPile(SolCard* card) override;
    int PlanPlay(SolPlay* plays, int max) override;

    SolCard* Selected() const { return selected_; }
    bool NoWastePile() const { return noWastePile_ != 0; }
    // Before a card from the stock lands on the talon: the talon's card
    // moves down to the waste list (or, without one, stays under it).
    void MakeRoomOnTalon();
    // After a card lands on the foundation: the end test when it may end.
    void LandedHome();
    // The card answers a click: not on the foundation, not covered, the top
    // card of the waste list and the talon.
    bool Exposed(const SolCard* card);

private:
    void Select(SolCard* card);
    // The card leaves every pyramid card's cover links.
    void Uncover(const SolCard* card);
    void SendHome(SolCard* card);
    void RefreshFaces();
    // The cards that may be played: exposed pyramid cards, the top cards of
    // the reserve, the talon and the waste list.
    int Candidates(SolCard** out);

    int coveredFaceDown_ = 0;
    int playAllCards_ = 0;
    int noReserve_ = 0;
    int noWastePile_ = 0;
    SolCard* selected_ = nullptr;
    SolMarker* marker_ = nullptr;
};
