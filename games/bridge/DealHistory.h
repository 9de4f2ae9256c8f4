#pragma once
// The record of everything at the bridge table since it was last cleared:
// the step the game has reached, every deal, auction and play record, and
// every rubber with its scoring kind. Advance takes the next step and does
// what it implies (opens an auction, sets up the play, scores a deal);
// Rewind takes one step back and undoes exactly that. The steps at which the
// game waits for something from outside (a rubber, a deal, a call, a card)
// are left by the operation that records it.
#include <cstdint>
#include <memory>
#include <new>

#include "games/bridge/BridgeDeal.h"
#include "games/bridge/BridgePlay.h"
#include "games/bridge/BridgeRubber.h"

enum class BridgeGameStep : uint8_t {
    kEmpty = 0x01,           // never cleared; also "no change" as a result
    kCleared = 0x02,
    kNewRubber = 0xD1,       // a rubber must be started
    kRubberStarted = 0x11,
    kFourDealStarted = 0x13,
    kRubberOver = 0x12,
    kFourDealOver = 0x14,
    kDealWanted = 0xA1,
    kWaitForDeal = 0xE1,
    kDealt = 0xA2,
    kAuctionStarted = 0xA3,
    kWaitForCall = 0xC1,
    kCallRecorded = 0xA4,
    kContractReached = 0xA5,
    kPassedOut = 0xA6,
    kPlaySetUp = 0xA7,
    kPlayStep1 = 0xA8,
    kPlayStep2 = 0xA9,
    kWaitForLead = 0xC2,
    kLeadRecorded = 0xAA,
    kDummyExposed = 0xAB,
    kNextTrick = 0xAC,
    kWaitForCard = 0xC3,
    kCardRecorded = 0xAD,
    kTrickComplete = 0xAE,
    kDealScored = 0xAF,
};

// Rubber kinds of the history: rubber scoring and four-deal scoring, both
// counting their deals.
constexpr uint8_t kBridgeRubberScoring = 3;
constexpr uint8_t kBridgeFourDealScoring = 4;

class DealHistory {
public:
    DealHistory() = default;
    DealHistory(const DealHistory&) = delete;
    DealHistory& operator=(const DealHistory&) = delete;

    BridgeGameStep Step() const { return step_; }
    // Every rubber deleted, no deals, auctions or plays; step cleared.
    void Clear();
    // A history around a saved rubber: cleared, a rubber of the summary's
    // form started and loaded from it (no deal). Returns the step.
    BridgeGameStep ResetFromSummary(const RubberSummary& summary);
    // The next step; BridgeGameStep::kEmpty when nothing changes.
    BridgeGameStep Advance();
    // One step back; BridgeGameStep::kEmpty when nothing changes. It never
    // goes back from a wanted deal into the previous one.
    BridgeGameStep Rewind();
    // A rubber of rubber scoring (kind 3) or four-deal scoring (kind 4)
    // started with the first dealer (seat 0: drawn from DealRandom).
    void StartSimplifiedRubber(BridgeSeat firstDealer);
    void StartSimplifiedFourDealRubber(BridgeSeat firstDealer);
    // A new deal from the clock's seed (stored in *seed; one equal to the
    // previous deal's seed is raised by 1) or from a seed.
    bool DealNew(uint32_t* seed);
    bool DealFromSeed(uint32_t seed);
    // Appends the call to the current auction.
    void RecordCall(BridgeCall call);
    // Plays the card for the seat to play of the current play record.
    void RecordCard(BridgeCard card);

    int DealCount() const { return deals_.Count(); }
    int AuctionCount() const { return auctions_.Count(); }
    int PlayCount() const { return plays_.Count(); }
    int RubberCount() const { return rubberCount_; }
    // The last element of each list; null while the list is empty.
    const BridgeDealCode* CurrentDeal() const { return deals_.Last(); }
    const BridgeAuction* CurrentAuction() const { return auctions_.Last(); }
    const BridgePlay* CurrentPlay() const { return plays_.Last(); }
    BridgeRubber* CurrentRubber() const { return rubberCount_ ? rubbers_[rubberCount_ - 1].get() : nullptr; }
    uint8_t CurrentRubberKind() const { return rubberCount_ ? kinds_[rubberCount_ - 1] : 0; }
    // The current rubber's summary: its four-deal form for kind 4.
    void WriteSummary(RubberSummary& out) const;

private:
    // Storage in blocks of 32; dropped elements keep their storage.
    template <typename T>
    class Blocks {
    public:
        int Count() const { return count_; }
        T* Last() const { return count_ ? &items_[count_ - 1] : nullptr; }
        T* Add() {
            if (count_ >= 0xFFFF)
                return nullptr;
            if (count_ == capacity_) {
                std::unique_ptr<T[]> grown(new (std::nothrow) T[capacity_ + 32]);
                if (!grown)
                    return nullptr;
                for (int i = 0; i < count_; ++i)
                    grown[i] = items_[i];
                items_ = std::move(grown);
                capacity_ += 32;
            }
            return &items_[count_++];
        }
        void Drop() {
            if (count_ > 0)
                --count_;
        }
        void Clear() { count_ = 0; }

    private:
        std::unique_ptr<T[]> items_;
        int capacity_ = 0;
        int count_ = 0;
    };

    static constexpr int kMaxRubbers = 0xFFFF;

    bool AddRubber(uint8_t kind);
    void DropRubber();
    BridgeGameStep AfterDeal() const;
    void ScorePlayedDeal();
    BridgeGameStep Set(BridgeGameStep step) {
        step_ = step;
        return step;
    }

    BridgeGameStep step_ = BridgeGameStep::kEmpty;
    Blocks<BridgeDealCode> deals_;
    Blocks<BridgeAuction> auctions_;
    Blocks<BridgePlay> plays_;
    std::unique_ptr<std::unique_ptr<BridgeRubber>[]> rubbers_;
    std::unique_ptr<uint8_t[]> kinds_;
    int rubberCapacity_ = 0;
    int rubberCount_ = 0;
    // The seed of the last deal made (a clock seed equal to it is raised).
    uint32_t lastSeed_ = 0;
    bool haveLastSeed_ = false;
};
