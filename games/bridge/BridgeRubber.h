#pragma once
// The score of a rubber: a list of score entries, one per scored item of
// every deal, from which every figure of the score sheet is summed; the
// games each side has made (its vulnerability); the deal number (which gives
// the dealer); and the rubber's status.
//
// Score entry (32 bits): points in bits 16-31, side in bit 15, category in
// bits 12-14, the deal number in bits 0-11 (0 for the bonuses of a rubber
// ended early and the fourth-deal bonus). Categories: 1 trick score (below
// the line), 2 overtricks, 3 undertricks (for the defenders), 4 honours,
// 5 doubled or redoubled contract made, 6 slam, 7 rubber and game bonuses.
//
// BridgeRubber scores rubber bridge; BridgeFourDealRubber scores four deals
// (Chicago); the two simplified classes also count the deals they score.
#include <cstdint>
#include <memory>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeHand.h"
#include "games/bridge/RubberSummary.h"

enum BridgeScoreCategory : int {
    kCategoryTrickScore = 1,
    kCategoryOvertricks = 2,
    kCategoryUndertricks = 3,
    kCategoryHonours = 4,
    kCategoryDoubledBonus = 5,
    kCategorySlamBonus = 6,
    kCategoryRubberBonus = 7,
};

class BridgeRubber {
public:
    enum Status : uint8_t { kNoRubber = 0x80, kInProgress = 0xC0, kFinished = 0x40, kEndedEarly = 0x00 };

    BridgeRubber() = default;
    BridgeRubber(const BridgeRubber& other);
    BridgeRubber& operator=(const BridgeRubber& other);
    virtual ~BridgeRubber() = default;

    // No rubber; deal number, markers and entries 0.
    virtual void Reset();
    // In progress with the first dealer; deal 1, no games, no entries.
    virtual void StartRubber(BridgeSeat firstDealer);
    // Scores a finished deal: the declaring side, the contract (no contract:
    // passed out), the tricks of declarer and dummy together, and the four
    // hands with their seats for the honours (both may be null).
    virtual void ScoreDeal(BridgeSide declarerSide, BridgeContract contract, int tricks, const BridgeHand* hands,
                           const BridgeSeat* seats);
    // Removes the last scored deal.
    virtual void UndoDeal();
    // Ends an unfinished rubber: 300 for a side with the only game, 100 for
    // a side with the only part-score.
    virtual void EndRubber();
    // Takes the bonuses of EndRubber back; in progress again.
    virtual void ResumeRubber();
    virtual bool IsOver() const;
    virtual bool IsFinished() const;
    virtual bool WasVulnerable(int deal, BridgeSide side) const;
    virtual bool IsVulnerable(BridgeSide side) const;
    // The side's trick score in game 1, 2 or 3.
    virtual int TrickScoreInGame(int game, BridgeSide side) const;
    // The side's trick score in the game of the deal, before the deal.
    virtual int TrickScoreBefore(int deal, BridgeSide side) const;
    virtual bool IsDealUnscored(int deal) const;
    virtual bool MadeGameAt(int deal, BridgeSide side) const;
    virtual int GameCount(BridgeSide side) const;

    uint8_t Status() const { return status_ & 0xC0; }
    bool IsInProgress() const { return Status() == kInProgress; }
    BridgeSeat FirstDealer() const { return BridgeSeat::FromCode(status_ & 3); }
    int DealNumber() const { return dealNumber_; }
    int DealsPlayed() const { return dealNumber_ - 1; }
    // Deal 1 the first dealer, each deal one seat on in calling order.
    BridgeSeat DealerOf(int n) const;
    BridgeSeat Dealer() const { return DealerOf(dealNumber_); }
    // The side's trick score in the current game.
    int PartScore(BridgeSide side) const;
    int GameTwoMarker() const { return game2_; }
    int GameThreeMarker() const { return game3_; }
    int EntryCount() const { return count_; }
    uint32_t Entry(int i) const { return i >= 0 && i < count_ ? entries_[i] : 0; }

    // Points of one category (1..7) on one deal, and over all entries.
    int CategoryAtDeal(int category, int deal, BridgeSide side) const;
    int CategoryTotal(int category, BridgeSide side) const;
    int DealTrickScore(int deal, BridgeSide side) const { return CategoryAtDeal(kCategoryTrickScore, deal, side); }
    int DealOvertricks(int deal, BridgeSide side) const { return CategoryAtDeal(kCategoryOvertricks, deal, side); }
    int DealUndertricks(int deal, BridgeSide side) const { return CategoryAtDeal(kCategoryUndertricks, deal, side); }
    int DealHonours(int deal, BridgeSide side) const { return CategoryAtDeal(kCategoryHonours, deal, side); }
    int DealDoubledBonus(int deal, BridgeSide side) const { return CategoryAtDeal(kCategoryDoubledBonus, deal, side); }
    int DealSlamBonus(int deal, BridgeSide side) const { return CategoryAtDeal(kCategorySlamBonus, deal, side); }
    int DealRubberBonus(int deal, BridgeSide side) const { return CategoryAtDeal(kCategoryRubberBonus, deal, side); }
    int DealAboveLine(int deal, BridgeSide side) const;
    int DealScore(int deal, BridgeSide side) const { return DealTrickScore(deal, side) + DealAboveLine(deal, side); }
    int TotalTrickScore(BridgeSide side) const { return CategoryTotal(kCategoryTrickScore, side); }
    int TotalOvertricks(BridgeSide side) const { return CategoryTotal(kCategoryOvertricks, side); }
    int TotalUndertricks(BridgeSide side) const { return CategoryTotal(kCategoryUndertricks, side); }
    int TotalHonours(BridgeSide side) const { return CategoryTotal(kCategoryHonours, side); }
    int TotalDoubledBonus(BridgeSide side) const { return CategoryTotal(kCategoryDoubledBonus, side); }
    int TotalSlamBonus(BridgeSide side) const { return CategoryTotal(kCategorySlamBonus, side); }
    int TotalRubberBonus(BridgeSide side) const { return CategoryTotal(kCategoryRubberBonus, side); }
    int TotalAboveLine(BridgeSide side) const;
    int TotalScore(BridgeSide side) const { return TotalTrickScore(side) + TotalAboveLine(side); }

    // The rubber summary of saved games, in its rubber and four-deal forms;
    // both are checked when written and when read.
    void SaveSummary(RubberSummary& record) const;
    void SaveFourDealSummary(RubberSummary& record) const;
    void LoadSummary(const RubberSummary& record);
    void LoadFourDealSummary(const RubberSummary& record);

    bool operator==(const BridgeRubber& other) const;
    bool operator!=(const BridgeRubber& other) const { return !(*this == other); }

protected:
    static constexpr uint8_t kGameBit[2] = {0x04, 0x08};
    static constexpr uint8_t kTwoGamesBit[2] = {0x10, 0x20};

    // Appends an entry for the current deal (or the given deal number).
    void AddEntry(int points, BridgeSide side, int category, int deal);
    // Removes the trailing entries of a deal number.
    void DropTrailingEntries(int deal);
    // Category 1 points of deals first..last.
    int TrickScoreOfDeals(int first, int last, BridgeSide side) const;
    // Honours, then undertricks or overtricks, doubled bonus, slam bonus and
    // trick score; true when the contract was made.
    bool ScoreContract(BridgeSide declarerSide, BridgeContract contract, int tricks, const BridgeHand* hands,
                       const BridgeSeat* seats, bool vulnerable);
    void SetStatus(uint8_t status) { status_ = uint8_t((status_ & 0x3F) | (status & 0xC0)); }
    bool HasGame(BridgeSide side) const { return (status_ & kGameBit[side.Value() & 1]) != 0; }
    void AddPointsSplit(int points, BridgeSide side, int category, int deal);

    uint8_t status_ = kNoRubber;
    int16_t dealNumber_ = 0;
    int16_t game2_ = 0;
    int16_t game3_ = 0;
    uint16_t count_ = 0;
    int capacity_ = 0;
    std::unique_ptr<uint32_t[]> entries_;
};

// Four deals (Chicago): vulnerability by deal number, a game bonus for every
// game, a bonus for a part-score on the fourth deal, no rubber bonus. The
// game-3 marker holds the first deal of the current game.
class BridgeFourDealRubber : public BridgeRubber {
public:
    BridgeFourDealRubber() { game3_ = 1; }

    void Reset() override;
    void StartRubber(BridgeSeat firstDealer) override;
    void ScoreDeal(BridgeSide declarerSide, BridgeContract contract, int tricks, const BridgeHand* hands,
                   const BridgeSeat* seats) override;
    void UndoDeal() override;
    void EndRubber() override {}
    void ResumeRubber() override {}
    bool IsOver() const override { return dealNumber_ == 5; }
    bool IsFinished() const override { return dealNumber_ == 5; }
    bool WasVulnerable(int deal, BridgeSide side) const override;
    bool IsVulnerable(BridgeSide side) const override { return WasVulnerable(dealNumber_, side); }
    int TrickScoreInGame(int deal, BridgeSide side) const override;
    int TrickScoreBefore(int deal, BridgeSide side) const override;
    bool IsDealUnscored(int) const override { return false; }
    bool MadeGameAt(int deal, BridgeSide side) const override;
    int GameCount(BridgeSide side) const override;

private:
    bool GameBonusOn(int deal) const;
};

// Rubber scoring that counts every deal it scores, passed-out ones too.
class BridgeSimplifiedRubber : public BridgeRubber {
public:
    void ScoreDeal(BridgeSide declarerSide, BridgeContract contract, int tricks, const BridgeHand* hands,
                   const BridgeSeat* seats) override;
    void UndoDeal() override;
    int DealsScored() const { return scored_; }

private:
    int16_t scored_ = 0;
};

// Four-deal scoring that counts the deals with a contract it scores.
class BridgeSimplifiedFourDealRubber : public BridgeFourDealRubber {
public:
    void ScoreDeal(BridgeSide declarerSide, BridgeContract contract, int tricks, const BridgeHand* hands,
                   const BridgeSeat* seats) override;
    void UndoDeal() override;
    int DealsScored() const { return scored_; }

private:
    int16_t scored_ = 0;
};
