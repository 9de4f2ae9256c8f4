// The call decision: the call index, the evaluation of the bidder's hand,
// the situation codes and the order of the rating stages.
#include "games/bridge_ai/BridgePlayerAI.h"

int CallIndexOf(BridgeCall call) {
    const BridgeCallKind kind = call.Kind();
    if (kind == BridgeCallKind::Pass)
        return kPass;
    if (kind == BridgeCallKind::Double)
        return kDouble;
    if (kind == BridgeCallKind::Redouble)
        return kRedouble;
    // The byte holds the level in its high four bits and the strain in its low four: 0x35 is level
    // 3, strain 5, so index 15 (3NT).
    const uint8_t v = call.Value();
    const int level = v >> 4, strain = v & 0x0F;
    if (level < 1 || level > 7 || strain < 1 || strain > 5)
        return kPass;
    return BidIndex(level, strain);
}

BridgeCall CallAtIndex(int index) {
    if (index == kDouble)
        return BridgeCall(BridgeCallKind::Double);
    if (index == kRedouble)
        return BridgeCall(BridgeCallKind::Redouble);
    if (!IsBidIndex(index))
        return BridgeCall(BridgeCallKind::Pass);
    return BridgeCall(BridgeBid(BridgeLevel(uint8_t(LevelOfIndex(index) << 4)), BridgeStrain(uint8_t(StrainOfIndex(index)))));
}

int SuitIndexOf(BridgeSuit suit) {
    return suit == BridgeSuit::Diamonds ? 1 : suit == BridgeSuit::Hearts ? 2 : suit == BridgeSuit::Spades ? 3 : 0;
}

BridgeSuit SuitAtIndex(int index) {
    return index == 1 ? BridgeSuit::Diamonds : index == 2 ? BridgeSuit::Hearts : index == 3 ? BridgeSuit::Spades
                                                                                             : BridgeSuit::Clubs;
}

BiddingScore BiddingScoreOf(const BridgeRubber& rubber, BridgeSeat bidder) {
    BiddingScore s;
    const BridgeSide side = bidder.Side();
    s.weVulnerable = rubber.IsVulnerable(side) ? 1 : 0;
    s.theyVulnerable = rubber.IsVulnerable(side.Other()) ? 1 : 0;
    s.ourPartScore = rubber.PartScore(side);
    return s;
}

namespace {

// One side's code being built: one hexadecimal digit per call.
struct SideCoder {
    uint32_t code = 0;
    // Level 0 with strain 5 lets a first bid at the one level count as no jump: 1C gives 1 - 0 - 1
    // = 0, while 2C gives 1.
    int prevLevel = 0;
    int prevStrain = 5;
    bool overflow = false;

    void Digit(uint32_t d) {
        // No digit is 0, so a code from this value up already has eight digits; one more pushes
        // the first out of the 32 bits.
        if (code >= 0x10000000u)
            overflow = true;
        code = code << 4 | d;
    }
    void Add(BridgeCall call) {
        const BridgeCallKind kind = call.Kind();
        if (kind == BridgeCallKind::Pass)
            return Digit(0xE);
        if (kind == BridgeCallKind::Double)
            return Digit(0xB);
        if (kind == BridgeCallKind::Redouble)
            return Digit(0xC);
        const int level = call.Bid().Level().Number();
        const int strain = call.Bid().Strain().Number();
        // The jump counts levels above the cheapest bid over the side's own last one, whatever the
        // opponents bid: after 1H, 2S jumps by 1 (strain 4 is above 3), and so does 3H, 3 - 1 - 1.
        int jump = level == prevLevel ? 0 : strain > prevStrain ? level - prevLevel : level - prevLevel - 1;
        uint32_t digit = uint32_t(strain);
        // The first jumped level turns digits 1..5 into 6..10 and each further one puts a 0xD in
        // front: 1H then 3H is 0x38, 1H then 4H is 0x3D8.
        if (jump > 0) {
            digit = uint32_t(strain + 5);
            --jump;
        }
        for (int i = 0; i < jump; ++i)
            Digit(0xD);
        Digit(digit);
        prevLevel = level;
        prevStrain = strain;
    }
    uint32_t Result() const { return overflow ? kOverflowCode : code; }
};

}  // namespace

// No calls give 0. A pass is coded wherever it stands, so calls before the opening must be left
// out to match EncodeAuction.
uint32_t SituationCodeOfCalls(const BridgeCall* calls, int count) {
    SideCoder side;
    for (int i = 0; i < count; ++i)
        side.Add(calls[i]);
    return side.Result();
}

// Deals the calls from the first bid on to the two sides by turns and codes each share. Passes
// before the opening leave no digit.
void BridgeSAYCPlayerAI::EncodeAuction(BiddingContext& c) {
    const BridgeAuction& a = c.auction;
    c.bidder = a.NextCaller();
    c.positionFromDealer = a.PositionAfterDealer(c.bidder) + 1;
    c.weHoldContract = 1;
    // With nobody having bid both codes stay 0, which sends SelectCall to the opening bids.
    if (a.Contract().Doubling() == BridgeDoubling::None) {
        c.ourCode = 0;
        c.theirCode = 0;
        return;
    }
    int opening = 1;
    while (opening <= a.Count() && !a.Call(opening).IsBid())
        ++opening;
    SideCoder sides[2];
    for (int i = opening; i <= a.Count(); ++i)
        sides[(i - opening) & 1].Add(a.Call(i));
    c.weHoldContract = a.LastBidder().Side() == c.bidder.Side() ? 1 : 0;
    // Call 1 and position 1 are both the dealer's, so equal parity means the same side: an opening
    // at call 2 and a bidder in position 4 are partners.
    const bool opener = (opening & 1) == (c.positionFromDealer & 1);
    c.ourCode = sides[opener ? 0 : 1].Result();
    c.theirCode = sides[opener ? 1 : 0].Result();
}

void BridgeSAYCPlayerAI::EvaluateHand(BiddingContext& c) {
    EncodeAuction(c);
    const BridgeHand& h = c.hand;
    c.shape = h.Shape();
    c.aces = h.CountRank(BridgeRank::Ace);
    c.kings = h.CountRank(BridgeRank::King);
    c.queens = h.CountRank(BridgeRank::Queen);
    c.jacks = h.CountRank(BridgeRank::Jack);
    c.hcp = 4 * c.aces + 3 * c.kings + 2 * c.queens + c.jacks;
    for (int i = 0; i < 4; ++i) {
        const BridgeSuit s = SuitAtIndex(i);
        c.suitHcp[i] = (h.Contains(BridgeCard(BridgeRank::Ace, s)) ? 4 : 0) +
                       (h.Contains(BridgeCard(BridgeRank::King, s)) ? 3 : 0) +
                       (h.Contains(BridgeCard(BridgeRank::Queen, s)) ? 2 : 0) +
                       (h.Contains(BridgeCard(BridgeRank::Jack, s)) ? 1 : 0);
    }
    const BridgeHandShape& sh = c.shape;
    // Length counts beyond four cards and shortness below three: 5-4-3-1 gives 1 + 2 = 3, and
    // 6-5-1-1 gives 2 + 1 + 2 + 2 = 7. In 13 cards the third suit cannot pass four nor the longest
    // fall below four, so neither is tested.
    int d = 0;
    if (sh.Longest() > 4)
        d += sh.Longest() - 4;
    if (sh.SecondLongest() > 4)
        d += sh.SecondLongest() - 4;
    if (sh.Shortest() < 3)
        d += 3 - sh.Shortest();
    if (sh.ThirdLongest() < 3)
        d += 3 - sh.ThirdLongest();
    if (sh.SecondLongest() < 3)
        d += 3 - sh.SecondLongest();
    c.distributionPoints = d;
}

void BridgeSAYCPlayerAI::LoadScore(BiddingContext& c, const BiddingScore& score) {
    c.weVulnerable = score.weVulnerable;
    c.theyVulnerable = score.theyVulnerable;
    c.ourPartScore = score.ourPartScore;
}

void BridgeSAYCPlayerAI::SelectCall(BiddingContext& c) {
    for (int i = 0; i < kCallCount; ++i)
        c.ratings[i] = c.auction.IsLegal(CallAtIndex(i)) ? 0 : kIllegal;
    c.skipAdjustment = 0;
    // A code that lost digits cannot be matched to a situation, so the bidder passes.
    if (c.ourCode == kOverflowCode) {
        c.ratings[kPass] = 3;
    } else if (c.ourCode == 0) {
        if (c.theirCode != 0)
            DispatchOvercall(c);
        else
            ChooseOpeningBid(c);
    } else if (c.ourCode == 0xE) {
        // A lone pass digit means the other side opened and our only call since was a pass.
        DispatchAfterOurPass(c);
    } else if (!DispatchCompetitive(c) && !DispatchMajorOpening(c) && !DispatchMinorOpening(c)) {
        // Reached only when the three dispatchers above, tried in that order, all returned 0.
        DispatchOtherOpening(c);
    }
    // A rule that rated an illegal call: a 3 there becomes a pass.
    for (int i = 0; i < kCallCount; ++i) {
        if (c.ratings[i] == kIllegal || c.auction.IsLegal(CallAtIndex(i)))
            continue;
        // Pass has index 0, so this 3 wins over every other one in RateCalls.
        if (c.ratings[i] == 3)
            c.ratings[kPass] = 3;
        c.ratings[i] = kIllegal;
    }
    // Opening bids and overcalls stand as rated. The adjustments below run after the legality
    // sweep, so what they write is final.
    if (c.ourCode == 0)
        return;
    if (c.skipAdjustment == 0 && c.weHoldContract == 1)
        AdjustForPartScore(c);
    if (c.weHoldContract == 0)
        DoubleOpponentsSlam(c);
}

BridgeCall BridgeSAYCPlayerAI::RateCalls(const BridgeHand& hand, const BridgeAuction& auction,
                                         const BridgeRubber* rubber, const BiddingScore& score,
                                         int ratings[kCallCount]) {
    BiddingContext c(auction, rubber, *this, hand);
    EvaluateHand(c);
    LoadScore(c, score);
    SelectCall(c);
    for (int i = 0; i < kCallCount; ++i)
        ratings[i] = c.ratings[i];
    // Several threes go to the lowest index: with 1H (3) and 2C (6) both at 3, 1H is made.
    for (int i = 0; i < kCallCount; ++i)
        if (c.ratings[i] == 3)
            return CallAtIndex(i);
    return BridgeCall(BridgeCallKind::Pass);
}

BridgeCall BridgeSAYCPlayerAI::ChooseCall(const BridgeHand& hand, const BridgeAuction& auction,
                                          const BridgeRubber& rubber) {
    int ratings[kCallCount];
    return RateCalls(hand, auction, &rubber, BiddingScoreOf(rubber, auction.NextCaller()), ratings);
}

// Runs the full decision for one rating. A value that is no call comes back with the rating of
// pass.
int BridgeSAYCPlayerAI::RateCall(BridgeCall call, const BridgeHand& hand, const BridgeAuction& auction,
                                 const BridgeRubber& rubber) {
    int ratings[kCallCount];
    RateCalls(hand, auction, &rubber, BiddingScoreOf(rubber, auction.NextCaller()), ratings);
    return ratings[CallIndexOf(call)];
}
