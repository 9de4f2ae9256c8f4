#pragma once
// Gaps (kind 114): the deck face up in four rows of thirteen, the twos at
// the start of the rows and the aces shown as gaps. A click selects a card,
// a click on a gap moves it there when it is the next of its suit after the
// card left of the gap (or, without option 0 "Play only higher than left",
// the one before the card right of it). Option 1, "Two redeals": twice, the
// cards after each row's run from its two are shuffled and dealt again. Won
// when every row runs two to king in one suit.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class SolMarker;

class GapsHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    int NextPriority() const override { return 2 * Count() + 7; }
};

class Gaps : public Solitaire_Game {
public:
    static constexpr int kKind = 114;
    static constexpr int kRows = 4;
    static constexpr int kRowLength = 13;
    static constexpr int kCardStep = 30;
    static constexpr int kGapPicture = 27760;
    static constexpr int kMarkerPriority = 5;
    static constexpr int kRedeals = 2;

    Gaps() : Solitaire_Game(kKind) {}
    ~Gaps() override;

    void ReadOptions() override;
    void CreatePiles() override { CreatePilesOf<GapsHand>(); }
    void UpdateMenus() override;
    void PrepareDeck() override;
    int NextDealPile(int i) override { return (i + 1) % kRows; }
    bool IsDealComplete(SolHand* pile) override {
        return pile && pile->GetId() == kRows - 1 && pile->Count() == kRowLength;
    }
    void AfterDeal() override { ClockMark(1); }
    SolCard* PickUp(SolCard* card, int x, int y) override;
    void Drop(SolCard* card) override;
    bool IsPreGame() override { return Solitaire_Game::IsPreGame() && redealsMade_ == 0; }
    void Undo() override;
    void Redeal() override;
    bool MovesAvailable() override;
    bool IsWon() override;
    int Score() override;
    int SaveSize() override { return 724; }
    void PackState() override;
    void AfterUnpack() override;
    // The redeal button by the option, before the first move.
    void ApplyOptions() override;
    int PlanPlay(SolPlay* plays, int max) override;

    // A gap is an ace, shown blank.
    static bool IsGap(const SolCard* card);
    // The card may fill the gap (which lies at position of its row).
    bool Fits(const SolCard* card, const SolCard* gap);
    int RedealsMade() const { return redealsMade_; }
    SolCard* Selected() const { return selected_; }

private:
    void Select(SolCard* card);
    // The card and the gap change places (one move for Undo).
    void Exchange(SolCard* card, SolCard* gap);
    void SwapPlaces(SolCard* a, SolCard* b);
    // Each row's run from its two in suit and rank.
    int FixedRun(int row);
    void ShowGaps();

    int higherThanLeftOnly_ = 0;
    int twoRedeals_ = 0;
    int redealsMade_ = 0;
    SolCard* selected_ = nullptr;
    SolMarker* marker_ = nullptr;
};
