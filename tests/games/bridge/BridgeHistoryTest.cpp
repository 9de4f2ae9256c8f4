// The deal history: the steps of a rubber, a deal and a play, scoring into
// the rubber, and the rewind walk of the Actions commands.
#include <vector>

#include "BridgeTestSupport.h"
#include "games/bridge/DealHistory.h"

using namespace bridge_test;
using Step = BridgeGameStep;

namespace {

// A history standing at the first call of a deal of the seed, in a rubber
// of the kind with seat 4 as the first dealer.
void ToFirstCall(DealHistory& h, uint32_t seed, bool fourDeal = false) {
    h.Clear();
    ASSERT_EQ(h.Advance(), Step::kNewRubber);
    if (fourDeal)
        h.StartSimplifiedFourDealRubber(BridgeSeat::Seat4);
    else
        h.StartSimplifiedRubber(BridgeSeat::Seat4);
    ASSERT_EQ(h.Advance(), Step::kDealWanted);
    ASSERT_EQ(h.Advance(), Step::kWaitForDeal);
    ASSERT_TRUE(h.DealFromSeed(seed));
    ASSERT_EQ(h.Step(), Step::kDealt);
    ASSERT_EQ(h.Advance(), Step::kAuctionStarted);
    ASSERT_EQ(h.Advance(), Step::kWaitForCall);
}

// Records the calls, advancing after each; returns the steps after them.
std::vector<Step> Calls(DealHistory& h, const std::string& calls) {
    std::vector<Step> steps;
    size_t i = 0;
    while (i < calls.size()) {
        size_t j = calls.find(' ', i);
        if (j == std::string::npos)
            j = calls.size();
        h.RecordCall(CallOfText(calls.substr(i, j - i)));
        steps.push_back(h.Advance());
        i = j + 1;
    }
    return steps;
}

// Plays the first legal held card of the seat to play.
BridgeCard FirstLegal(const BridgePlay& p) {
    const BridgeHand& hand = p.HandOf(p.PlayerToPlay());
    for (int i = 1; i <= hand.HeldCount(); ++i)
        if (p.IsLegal(hand.HeldCard(i)))
            return hand.HeldCard(i);
    return BridgeCard();
}

// Plays the whole deal from the opening lead, advancing through every step.
void PlayOut(DealHistory& h) {
    while (h.Step() != Step::kDealScored) {
        const Step s = h.Step();
        if (s == Step::kWaitForLead || s == Step::kWaitForCard)
            h.RecordCard(FirstLegal(*h.CurrentPlay()));
        else
            ASSERT_NE(h.Advance(), Step::kEmpty) << int(s);
    }
}

}  // namespace

TEST(BridgeDealHistory, ADealFromTheDealToTheScore) {
    DealHistory h;
    EXPECT_EQ(h.Step(), Step::kEmpty);
    EXPECT_EQ(h.Advance(), Step::kEmpty);   // waiting: nothing changes
    EXPECT_EQ(h.Step(), Step::kEmpty);
    ToFirstCall(h, 1);
    EXPECT_EQ(h.RubberCount(), 1);
    EXPECT_EQ(h.CurrentRubberKind(), kBridgeRubberScoring);
    EXPECT_EQ(h.CurrentAuction()->Dealer(), BridgeSeat::Seat4);
    const std::vector<Step> steps = Calls(h, "1S P 2H P 4H P P P");
    EXPECT_EQ(steps.front(), Step::kWaitForCall);
    EXPECT_EQ(steps.back(), Step::kContractReached);
    EXPECT_EQ(h.Advance(), Step::kPlaySetUp);
    const BridgePlay* p = h.CurrentPlay();
    ASSERT_NE(p, nullptr);
    // Declarer seat 2; seat 1 leads; hearts are trumps.
    EXPECT_EQ(p->Leader(1), BridgeSeat::Seat1);
    EXPECT_EQ(p->Trump(), BridgeStrain::Hearts);
    EXPECT_TRUE(p->HandOf(BridgeSeat::Seat3) == h.CurrentDeal()->HandOf(BridgeSeat::Seat3));
    EXPECT_EQ(h.Advance(), Step::kPlayStep1);
    EXPECT_EQ(h.Advance(), Step::kPlayStep2);
    EXPECT_EQ(h.Advance(), Step::kWaitForLead);
    EXPECT_EQ(h.Advance(), Step::kEmpty);
    // After the opening lead: recorded, the dummy exposed, the next card awaited.
    h.RecordCard(FirstLegal(*p));
    EXPECT_EQ(h.Step(), Step::kLeadRecorded);
    EXPECT_EQ(h.Advance(), Step::kDummyExposed);
    EXPECT_EQ(h.Advance(), Step::kWaitForCard);
    for (int i = 0; i < 3; ++i) {
        h.RecordCard(FirstLegal(*p));
        EXPECT_EQ(h.Step(), Step::kCardRecorded);
        EXPECT_EQ(h.Advance(), i < 2 ? Step::kWaitForCard : Step::kTrickComplete);
    }
    EXPECT_EQ(h.Advance(), Step::kNextTrick);
    EXPECT_EQ(h.Advance(), Step::kWaitForCard);
    PlayOut(h);
    EXPECT_TRUE(p->IsOver());
    const BridgeRubber* r = h.CurrentRubber();
    EXPECT_EQ(r->DealNumber(), 2);
    EXPECT_FALSE(r->IsDealUnscored(1));
    const int tricks = p->TricksTaken(BridgeSeat::Seat2) + p->TricksTaken(BridgeSeat::Seat4);
    if (tricks >= 10)
        EXPECT_GE(r->DealTrickScore(1, BridgeSide::Side0), 120);
    else
        EXPECT_EQ(r->DealUndertricks(1, BridgeSide::Side1), 50 * (10 - tricks));
    EXPECT_EQ(h.Advance(), Step::kDealWanted);
}

TEST(BridgeDealHistory, PassedOutDeals) {
    // Rubber scoring: the deal count goes up, no entry; the dealer moves on.
    DealHistory h;
    ToFirstCall(h, 3);
    const std::vector<Step> steps = Calls(h, "P P P P");
    EXPECT_EQ(steps.back(), Step::kPassedOut);
    EXPECT_EQ(h.Advance(), Step::kDealWanted);
    EXPECT_EQ(h.CurrentRubber()->DealNumber(), 2);
    EXPECT_EQ(h.CurrentRubber()->EntryCount(), 0);
    EXPECT_EQ(h.CurrentRubber()->Dealer(), BridgeSeat::Seat3);
    EXPECT_EQ(h.Rewind(), Step::kEmpty);   // never back into the last deal

    // Four-deal scoring: a passed-out deal does not move the dealer.
    DealHistory f;
    ToFirstCall(f, 3, true);
    Calls(f, "P P P P");
    EXPECT_EQ(f.Advance(), Step::kDealWanted);
    EXPECT_EQ(f.CurrentRubber()->DealNumber(), 1);
    EXPECT_EQ(f.CurrentRubber()->Dealer(), BridgeSeat::Seat4);
    EXPECT_EQ(f.CurrentRubberKind(), kBridgeFourDealScoring);
}

TEST(BridgeDealHistory, RewindWalkFromTheMiddleOfTrickFive) {
    DealHistory h;
    ToFirstCall(h, 11);
    Calls(h, "1NT P 3NT P P P");
    while (h.Step() != Step::kWaitForCard || h.CurrentPlay()->TrickNumber() < 5 ||
           h.CurrentPlay()->PlaceInTrick() != 2) {
        const Step s = h.Step();
        if (s == Step::kWaitForLead || s == Step::kWaitForCard)
            h.RecordCard(FirstLegal(*h.CurrentPlay()));
        else
            ASSERT_NE(h.Advance(), Step::kEmpty);
    }
    // Trick 5 place 2: two cards back, then each trick boundary.
    std::vector<Step> walk;
    for (int guard = 0; guard < 400 && h.Step() != Step::kDealWanted; ++guard) {
        const Step s = h.Rewind();
        ASSERT_NE(s, Step::kEmpty);
        walk.push_back(s);
    }
    EXPECT_EQ(h.Step(), Step::kDealWanted);
    const std::vector<Step> head = {Step::kCardRecorded, Step::kWaitForCard, Step::kCardRecorded,
                                    Step::kWaitForCard,  Step::kNextTrick,   Step::kTrickComplete,
                                    Step::kCardRecorded, Step::kWaitForCard};
    ASSERT_GT(walk.size(), head.size());
    EXPECT_EQ(std::vector<Step>(walk.begin(), walk.begin() + head.size()), head);
    // The end of the walk: trick 1 back to the lead, the play set-up, then
    // the six calls one at a time, the auction, the deal.
    const std::vector<Step> tail = {Step::kWaitForCard,  Step::kDummyExposed,   Step::kLeadRecorded,
                                    Step::kWaitForLead,  Step::kPlayStep2,      Step::kPlayStep1,
                                    Step::kPlaySetUp,    Step::kContractReached, Step::kCallRecorded,
                                    Step::kWaitForCall,  Step::kCallRecorded,   Step::kWaitForCall,
                                    Step::kCallRecorded, Step::kWaitForCall,    Step::kCallRecorded,
                                    Step::kWaitForCall,  Step::kCallRecorded,   Step::kWaitForCall,
                                    Step::kCallRecorded, Step::kWaitForCall,    Step::kAuctionStarted,
                                    Step::kDealt,        Step::kWaitForDeal,    Step::kDealWanted};
    ASSERT_GE(walk.size(), tail.size());
    EXPECT_EQ(std::vector<Step>(walk.end() - long(tail.size()), walk.end()), tail);
    EXPECT_EQ(h.DealCount(), 0);
    EXPECT_EQ(h.AuctionCount(), 0);
    EXPECT_EQ(h.PlayCount(), 0);
    EXPECT_EQ(h.CurrentRubber()->DealNumber(), 1);
}

TEST(BridgeDealHistory, RewindingAScoredDealAndTheEndsOfRubbers) {
    DealHistory h;
    ToFirstCall(h, 5);
    Calls(h, "7NT X XX P P P");
    PlayOut(h);
    BridgeRubber* r = h.CurrentRubber();
    ASSERT_EQ(r->DealNumber(), 2);
    EXPECT_GT(r->EntryCount(), 0);
    // Back over the scoring: the deal leaves the rubber.
    EXPECT_EQ(h.Rewind(), Step::kTrickComplete);
    EXPECT_EQ(r->DealNumber(), 1);
    EXPECT_EQ(r->EntryCount(), 0);

    // A four-deal rubber over after four deals with contracts.
    DealHistory f;
    ToFirstCall(f, 2, true);
    for (int deal = 1; deal <= 4; ++deal) {
        if (deal > 1) {
            ASSERT_EQ(f.Advance(), Step::kDealWanted);
            ASSERT_EQ(f.Advance(), Step::kWaitForDeal);
            ASSERT_TRUE(f.DealFromSeed(uint32_t(deal)));
            f.Advance();
            f.Advance();
        }
        Calls(f, "1C P P P");
        PlayOut(f);
    }
    EXPECT_EQ(f.Advance(), Step::kFourDealOver);
    EXPECT_TRUE(f.CurrentRubber()->IsOver());
    EXPECT_EQ(f.Advance(), Step::kNewRubber);
    EXPECT_EQ(f.Rewind(), Step::kFourDealOver);
    EXPECT_EQ(f.Rewind(), Step::kDealScored);
    EXPECT_EQ(f.Rewind(), Step::kTrickComplete);
    EXPECT_FALSE(f.CurrentRubber()->IsOver());
    // A rubber started and taken back.
    DealHistory g;
    g.Clear();
    g.Advance();
    g.StartSimplifiedRubber(BridgeSeat::Seat2);
    EXPECT_EQ(g.Rewind(), Step::kNewRubber);
    EXPECT_EQ(g.RubberCount(), 0);
    EXPECT_EQ(g.Rewind(), Step::kCleared);
    EXPECT_EQ(g.Rewind(), Step::kEmpty);
}

TEST(BridgeDealHistory, SeedsAndTheClock) {
    DealHistory a, b;
    ToFirstCall(a, 77);
    ToFirstCall(b, 77);
    EXPECT_TRUE(*a.CurrentDeal() == *b.CurrentDeal());
    // Two clock deals in the same second get different seeds.
    DealHistory c;
    uint32_t first = 0, second = 0;
    ASSERT_TRUE(c.DealNew(&first));
    ASSERT_TRUE(c.DealNew(&second));
    EXPECT_NE(first, second);
    EXPECT_FALSE(*c.CurrentDeal() == BridgeDealCode::OfSeed(first));
    EXPECT_TRUE(*c.CurrentDeal() == BridgeDealCode::OfSeed(second));
    // The rubber's first dealer drawn when none is given.
    DealHistory d;
    d.Clear();
    d.Advance();
    DealRandom::Seed(1);   // first draw 41: 41 % 4 = 1, seat 3
    d.StartSimplifiedRubber(BridgeSeat(0));
    EXPECT_EQ(d.CurrentRubber()->FirstDealer(), BridgeSeat::Seat3);
}

TEST(BridgeDealHistory, ASavedRubberRebuildsTheHistory) {
    DealHistory h;
    ToFirstCall(h, 9);
    RubberSummary s;
    s.fields[0] = 1;
    s.fields[1] = 120;
    s.fields[3] = 40;
    s.fields[4] = 70;
    for (int i = 5; i < RubberSummary::kFields; ++i)
        s.fields[i] = 0;
    s.fields[2] = 0;
    EXPECT_EQ(h.ResetFromSummary(s), Step::kRubberStarted);
    EXPECT_EQ(h.DealCount(), 0);
    EXPECT_EQ(h.RubberCount(), 1);
    EXPECT_EQ(h.CurrentRubber()->PartScore(BridgeSide::Side1), 70);
    EXPECT_EQ(h.CurrentRubber()->Dealer(), BridgeSeat::Seat3);
    RubberSummary out;
    h.WriteSummary(out);
    EXPECT_EQ(out.fields[1], 120);
    EXPECT_EQ(out.fields[4], 70);

    s.fields[0] = 9;   // four-deal: one deal played
    s.fields[3] = 0;
    s.fields[4] = 0;
    s.fields[1] = 60;
    EXPECT_EQ(h.ResetFromSummary(s), Step::kFourDealStarted);
    EXPECT_EQ(h.CurrentRubberKind(), kBridgeFourDealScoring);
    EXPECT_EQ(h.CurrentRubber()->DealNumber(), 2);
    h.WriteSummary(out);
    EXPECT_EQ(out.fields[0], 9);
}
