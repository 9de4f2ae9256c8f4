#pragma once
// Bowling (kind 103): every signed-in player bowls, up to four, frame by
// frame. Ten pins stand in a triangle; cards are turned one at a time onto
// the ball pile and placed on a pin (knocking it down) or on one of two
// waste piles, which end the ball when full (two cards each with option 0,
// "Waste piles hold two cards", else three). A pin takes the cards of one
// rank, and the pins' first cards rise with the pin number. Each frame is a
// fresh deck; the balls score as ten-pin bowling on each bowler's sheet.
// Bowler 0's total of 230 or more wins; the statistics keep the average.
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolitaireGame.h"

class Bowler;
class kelView;

class BowlingHand : public SolHand {
public:
    using SolHand::SolHand;
    void Init(int i) override;
    bool CanAccept(SolCard* card) override;
};

class Bowling : public Solitaire_Game {
public:
    static constexpr int kKind = 103;
    static constexpr int kPins = 10;
    static constexpr int kBall = 10;
    static constexpr int kFirstWaste = 11;
    static constexpr int kBowlers = 4;
    static constexpr int kMarkerPicture = 2526;
    static constexpr int kBlinkMs = 300;
    static constexpr int kBowlerCountByte = 152;
    static constexpr int kWinningScore = 230;

    Bowling();
    ~Bowling() override;

    void ReadOptions() override;
    void CreatePiles() override;
    SolHand* StockTargetPile() override { return Pile(kBall); }
    void PrepareDeck() override { SkipDeal(); }
    void AfterDeal() override;
    int FindFoundationFor(SolCard* card) override;
    int FindTableauFor(SolCard* card) override;
    void CheckEnd() override;
    int SaveSize() override { return 796; }
    void PackState() override;
    void AfterUnpack() override;
    bool IsPreGame() override;
    // The waste piles' size by the option, before the first move.
    void ApplyOptions() override;
    bool IsWon() override { return GetFoundationCount() >= kWinningScore; }
    void Update() override;
    void SeatsChanged() override;
    int FinalScore() override;
    int PlanPlay(SolPlay* plays, int max) override;

    Bowler* CurrentBowlerRecord() const;
    Bowler* BowlerAt(int i) const { return i >= 0 && i < kBowlers ? bowlers_[i] : nullptr; }
    int BowlerCount() const { return bowlerCount_; }
    int CurrentBowler() const { return current_; }
    bool AllPinsDown();
    // The pins the ball b knocked down.
    int PinsDown(int ball);
    void NextBowler();
    // A fresh rack: every pile empty, a new shuffled deck in the stock.
    void ResetPins();
    void ClearUndoHistory();
    void PlaceMarker();
    void LogScores();
    bool TwoCardWaste() const { return twoCardWaste_ != 0; }
    kelView* Marker() const { return marker_; }

private:
    // The ball is over after the last move.
    bool BallOver();

    int twoCardWaste_ = 0;
    Bowler* bowlers_[kBowlers] = {};
    int bowlerCount_ = 1;
    int current_ = 0;
    kelView* marker_ = nullptr;
    uint32_t blinkTick_ = 0;
};
