// Partner's 2NT as our side's first call, and the opponents' call since:
// over a one-level opening it shows two suits and the advancer picks one;
// over a weak two it is natural.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// After (1C) 2NT and (1D) 2NT: hearts and the other minor `b`; `opened` is
// the minor they opened.
constexpr ClauseList<10> HeartsAndMinor(BridgeSuit b, BridgeSuit opened) {
    return ClauseList<10>()
        .Add(When().Hcp(15).Len(kHearts, 5), k4H)
        .Add(When().Len(kHearts, 4), k3H)
        .Add(When().Len(b, 4), SuitBid(3, b))
        .Add(When().Len(kHearts, 3), k3H)
        .Add(When().Len(b, 3), SuitBid(3, b))
        .Add(When().Len(kHearts, 2), k3H)
        .Add(When().Len(b, 2), SuitBid(3, b))
        .Add(When().Len(kSpades, 6).Hcp(kSpades, 7), k3S)
        .Add(When().Len(opened, 6).Hcp(opened, 7), SuitBid(3, opened))
        .Add(When(), kPass);
}

// After (1H) 2NT, (1S) 2NT and (1NT) 2NT: the minors, diamonds only when
// longer or stronger; a major needs the member's length and 7 HCP.
constexpr ClauseList<11> Minors(int spades, int hearts) {
    ClauseList<11> k;
    for (int n = 5; n >= 2; --n)
        k.Add(When().Len(kDiamonds, n).Preferred(kDiamonds), k3D).Add(When().Len(kClubs, n), k3C);
    return k.Add(When().Len(kSpades, spades).Hcp(kSpades, 7), k3S)
        .Add(When().Len(kHearts, hearts).Hcp(kHearts, 7), k3H)
        .Add(When(), kPass);
}

// Over a weak two: 3NT with 11 HCP where the member has it, else a five-card
// suit with 5 HCP or a six-card suit, in the member's order.
constexpr ClauseList<8> NaturalAdvance(bool notrump, std::initializer_list<BridgeSuit> suits) {
    ClauseList<8> k;
    if (notrump)
        k.Add(When().Hcp(11), k3N);
    for (const BridgeSuit n : suits)
        k.Add(When().Len(n, 5).Hcp(n, 5), SuitBid(3, n)).Add(When().Len(n, 6), SuitBid(3, n));
    return k.Add(When(), kPass);
}

constexpr auto kOverClubs = HeartsAndMinor(kDiamonds, kClubs);
constexpr auto kOverDiamonds = HeartsAndMinor(kClubs, kDiamonds);
const Clause kClubsRaised[] = {
    {When().Hcp(8).Len(kHearts, 5), k3H},
    {When().Hcp(8).Len(kDiamonds, 5), k3D},
    {When(), kPass},
};
const Clause kDiamondsRaised[] = {{When().Hcp(8).Len(kHearts, 5), k3H}, {When(), kPass}};
constexpr auto kOverHearts = Minors(6, 7);
constexpr auto kOverSpades = Minors(7, 6);
constexpr auto kOverNotrump = Minors(6, 6);
constexpr auto kTwoDiamondsPassed = NaturalAdvance(true, {kSpades, kHearts, kClubs});
constexpr auto kTwoDiamondsCompeted = NaturalAdvance(false, {kSpades, kHearts});
constexpr auto kTwoDiamondsThreeHearts = NaturalAdvance(false, {kSpades});
constexpr auto kTwoHeartsPassed = NaturalAdvance(true, {kSpades, kDiamonds, kClubs});
constexpr auto kTwoHeartsThreeClubs = NaturalAdvance(false, {kSpades, kDiamonds});
constexpr auto kTwoHeartsThreeDiamonds = NaturalAdvance(false, {kSpades});
constexpr auto kTwoHeartsRaised = NaturalAdvance(true, {kSpades});
constexpr auto kTwoSpadesPassed = NaturalAdvance(true, {kHearts, kDiamonds, kClubs});
constexpr auto kTwoSpadesThreeClubs = NaturalAdvance(false, {kHearts, kDiamonds});
constexpr auto kTwoSpadesThreeDiamonds = NaturalAdvance(false, {kHearts});
const Clause kBalancing[] = {{When().Hcp(11), k3N}, {When(), kPass}};

const AuctionEntry kTwoNotrumpEntries[] = {
    {"(1C) 2NT (P/X)", ClauseRule<kOverClubs>},
    {"(1C) 2NT (3C)", ClauseRule<kClubsRaised>},
    {"(1D) 2NT (P/X)", ClauseRule<kOverDiamonds>},
    {"(1D) 2NT (3D)", ClauseRule<kDiamondsRaised>},
    {"(1H) 2NT (P/X)", ClauseRule<kOverHearts>},
    {"(1S) 2NT (P/X)", ClauseRule<kOverSpades>},
    {"(1NT) 2NT (P/X)", ClauseRule<kOverNotrump>},
    {"(2D) 2NT (P)", ClauseRule<kTwoDiamondsPassed>},
    {"(2D) 2NT (3C/3D)", ClauseRule<kTwoDiamondsCompeted>},
    {"(2D) 2NT (3H)", ClauseRule<kTwoDiamondsThreeHearts>},
    {"(2H) 2NT (P)", ClauseRule<kTwoHeartsPassed>},
    {"(2H) 2NT (3C)", ClauseRule<kTwoHeartsThreeClubs>},
    {"(2H) 2NT (3D)", ClauseRule<kTwoHeartsThreeDiamonds>},
    {"(2H) 2NT (3H)", ClauseRule<kTwoHeartsRaised>},
    {"(2S) 2NT (P)", ClauseRule<kTwoSpadesPassed>},
    {"(2S) 2NT (3C)", ClauseRule<kTwoSpadesThreeClubs>},
    {"(2S) 2NT (3D)", ClauseRule<kTwoSpadesThreeDiamonds>},
    {"(2D/2H/2S) P (P) 2NT (P)", ClauseRule<kBalancing>},
};

const AuctionTable kTwoNotrumpTable("2NT", AuctionTable::kRatePass, kTwoNotrumpEntries);

}  // namespace

void RegisterTwoNotrumpFirstCall(BidRules& rules) { AddAuctionTable<kTwoNotrumpTable>(rules); }
