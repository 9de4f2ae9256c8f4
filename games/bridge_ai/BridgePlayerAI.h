#pragma once
// The computer bridge player. The table makes one for every single decision
// (a call, the opening lead or a card), asks it once and deletes it; it keeps
// nothing from one decision to the next. The bidding draws no random
// numbers, so the same hand, auction and score always give the same call;
// the card play draws its jitter and its sampled layouts from DealRandom,
// so the same generator state gives the same card.
//
// Calls: every call is rated (BiddingContext) and the lowest call index
// rated 3 is made. The rating stages run in a fixed order (SelectCall): the
// opening bids, the overcalls or the calls after our pass when their case
// holds, else the competitive dispatcher and the three situation tables of
// our one-of-a-major, one-of-a-minor and other openings; then the part-score
// and slam-double adjustments.
//
// Cards: every legal card is scored by a tiny jitter and a position
// heuristic, and at the table also by playing the deal out on sampled
// layouts of the unseen cards; 75, 150 or 300 layouts are graded and 4, 8 or
// 15 played out at skill 1, 2 or 3.
#include <cstdint>

#include "games/bridge/BridgeAuction.h"
#include "games/bridge/BridgeHand.h"
#include "games/bridge/BridgePlay.h"
#include "games/bridge/BridgeRubber.h"
#include "games/bridge_ai/BiddingContext.h"

struct PlayContext;
struct LeadContext;

class BridgeSkillLevel {
public:
    constexpr explicit BridgeSkillLevel(int level) : level_(level) {}
    constexpr int Value() const { return level_; }

private:
    int level_;
};

// What one decision did inside, for the benchmark and the tests.
struct BridgeAIStats {
    int64_t gradings = 0;          // sampled layouts graded
    int64_t playouts = 0;          // layouts played to the end
    int64_t nestedDecisions = 0;   // card choices inside play-outs and gradings
    int64_t heuristicCalls = 0;    // position heuristics run
    int64_t callRatings = 0;       // calls rated to grade layouts
};

// Told every sampled layout with its class (tests).
using LayoutObserver = void (*)(void* data, const BridgeHiddenHand& first, const BridgeHiddenHand& second,
                                int layoutClass);

class BridgePlayerAI {
public:
    explicit BridgePlayerAI(BridgeSkillLevel skill) : skill_(skill) {}
    virtual ~BridgePlayerAI() = default;

    // The call for the auction's next caller holding `hand`; always a call,
    // Pass when no call is rated 3.
    virtual BridgeCall ChooseCall(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& rubber) = 0;
    virtual BridgeCard ChooseOpeningLead(const BridgeHand& hand, const BridgeAuction& auction,
                                         const BridgeRubber& rubber) = 0;
    // 1 when some call of the seat shows the suit.
    virtual int AuctionShowsSuit(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) = 0;
    // The same, counting only calls over a bid of the right-hand opponent
    // and the negative double.
    virtual int AuctionShowsSuitNarrow(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) = 0;
    // -1..3: the rating the same decision gives the call.
    virtual int RateCall(BridgeCall call, const BridgeHand& hand, const BridgeAuction& auction,
                         const BridgeRubber& rubber) = 0;
    // 0..3, or -1 for a card the hand does not hold.
    virtual int RateOpeningLead(BridgeCard card, const BridgeHand& hand, const BridgeAuction& auction,
                                const BridgeRubber& rubber) = 0;

    BridgeSkillLevel Skill() const { return skill_; }

private:
    BridgeSkillLevel skill_;
};

class BridgeSAYCPlayerAI : public BridgePlayerAI {
public:
    explicit BridgeSAYCPlayerAI(BridgeSkillLevel skill) : BridgePlayerAI(skill) {}

    BridgeCall ChooseCall(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& rubber) override;
    BridgeCard ChooseOpeningLead(const BridgeHand& hand, const BridgeAuction& auction,
                                 const BridgeRubber& rubber) override;
    int AuctionShowsSuit(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) override;
    int AuctionShowsSuitNarrow(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) override;
    int RateCall(BridgeCall call, const BridgeHand& hand, const BridgeAuction& auction,
                 const BridgeRubber& rubber) override;
    int RateOpeningLead(BridgeCard card, const BridgeHand& hand, const BridgeAuction& auction,
                        const BridgeRubber& rubber) override;

    // The card for the play record's player to play (not the opening lead),
    // with sampling.
    BridgeCard ChooseCard(const BridgePlay& play, const BridgeAuction& auction, const BridgeRubber& rubber);
    // The rating of a card for the seat to play, without sampling: -1 for a
    // card it does not hold, 3 when it holds one card.
    int RateCard(BridgeCard card, const BridgePlay& play, const BridgeAuction& auction, const BridgeRubber* rubber);
    // The card for the seat to play of a play-out record, by a copy of the
    // deciding context.
    BridgeCard ChooseCardInPlayout(const BridgePlay& play, const PlayContext& parent);

    // Rates all 38 calls with the score given directly (rubber may be null)
    // and returns the call made: the lowest index rated 3, else Pass.
    BridgeCall RateCalls(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber* rubber,
                         const BiddingScore& score, int ratings[kCallCount]);

    // The call decision's stages, in the order ChooseCall runs them.
    void EvaluateHand(BiddingContext& c);
    void EncodeAuction(BiddingContext& c);
    void LoadScore(BiddingContext& c, const BiddingScore& score);
    void SelectCall(BiddingContext& c);
    void ChooseOpeningBid(BiddingContext& c);
    void DispatchOvercall(BiddingContext& c);
    void DispatchAfterOurPass(BiddingContext& c);
    int DispatchCompetitive(BiddingContext& c);
    int DispatchMajorOpening(BiddingContext& c);
    int DispatchMinorOpening(BiddingContext& c);
    void DispatchOtherOpening(BiddingContext& c);
    void AdjustForPartScore(BiddingContext& c);
    void DoubleOpponentsSlam(BiddingContext& c);

    // The suit shown by a seat's calls (narrow: only calls in competition
    // over the right-hand opponent's bid and the negative double).
    int CheckSuitShown(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat, bool narrow);

    BridgeAIStats& Stats() { return stats_; }
    void SetLayoutObserver(LayoutObserver observer, void* data) {
        observer_ = observer;
        observerData_ = data;
    }
    LayoutObserver Observer() const { return observer_; }
    void* ObserverData() const { return observerData_; }

private:
    void RateLeads(LeadContext& c);

    BridgeAIStats stats_;
    LayoutObserver observer_ = nullptr;
    void* observerData_ = nullptr;
};
