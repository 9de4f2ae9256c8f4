// Partner's first call for our side at the three level, 3C to 3S, and the
// opponents' call since: our preempt after a double or an overcall, and
// partner's three-level overcall of a weak two, raised or passed.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

constexpr bool IsMinor(BridgeSuit s) { return s == kClubs || s == kDiamonds; }

// Game in partner's suit `p`: a minor with 18 HCP, three cards and a void;
// a major with 16 HCP and three cards, or two and a void.
constexpr ClauseList<2> PreemptGame(BridgeSuit p) {
    ClauseList<2> k;
    // A minor's game is at the five level, one trick above a major's, and asks for two points
    // more. This branch adds a single clause, so the second place in the list stays empty.
    if (IsMinor(p))
        return k.Add(When().Hcp(18).Len(p, 3).ShortestAtMost(0), SuitBid(5, p));
    // Both clauses lead to the same bid, so their order does not matter. With 16 HCP and two
    // hearts a hand needs a void to bid 4H; with a third heart it does not.
    return k.Add(When().Hcp(16).Len(p, 2).ShortestAtMost(0), SuitBid(4, p)).Add(When().Hcp(16).Len(p, 3), SuitBid(4, p));
}

// Responding to partner's preempt after a double or an overcall.
constexpr ClauseList<12> PreemptResponse(BridgeSuit p, std::initializer_list<BridgeSuit> newSuits) {
    ClauseList<12> k;
    // Game is tried before 3NT. Opposite 3H, a hand with 18 HCP, three hearts and 3 HCP in each
    // other suit meets both conditions and bids 4H.
    k.Add(PreemptGame(p));
    // The loop narrows one condition suit by suit, so 3NT ends up needing 18 HCP and at least 3
    // HCP in each of the three suits partner did not bid.
    When guards = When().Hcp(18);
    for (const BridgeSuit s : kSuitsByIndex)
        if (s != p)
            guards = guards.Hcp(s, 3);
    k.Add(guards, k3N);
    // The bid is made at the three level, so `newSuits` may name just the suits that rank above
    // the last bid: after 3C (3H) that leaves spades. Five cards are enough when they hold 9 HCP;
    // otherwise the suit needs six.
    for (const BridgeSuit n : newSuits)
        k.Add(When().Hcp(15).Len(n, 6), SuitBid(3, n)).Add(When().Hcp(15).Len(n, 5).Hcp(n, 9), SuitBid(3, n));
    return k.Add(When(), kPass);
}

// Serves the auctions where the opponents jumped to 4H or 4S: a minor's game at the five level is
// still a legal bid, while 3NT and new suits at the three level are not.
constexpr ClauseList<3> GameOnly(BridgeSuit p) { return ClauseList<3>().Add(PreemptGame(p)).Add(When(), kPass); }

// Advancing partner's 3C or 3D over a weak two (`o` the suit they opened).
constexpr ClauseList<2> NotrumpOver(BridgeSuit o) {
    return ClauseList<2>().Add(When().Balanced().Hcp(15).Hcp(o, 3), k3N).Add(When(), kPass);
}

// `hcp` is the bar for the raise, which lets direct and balancing overcalls share one rule.
constexpr ClauseList<2> RaiseToGame(BridgeSuit p, int hcp) {
    return ClauseList<2>().Add(When().Hcp(hcp).Len(p, 3), SuitBid(4, p)).Add(When(), kPass);
}

constexpr auto kClubsDoubled = PreemptResponse(kClubs, {kDiamonds, kHearts, kSpades});
constexpr auto kClubsThreeDiamonds = PreemptResponse(kClubs, {kHearts, kSpades});
constexpr auto kClubsThreeHearts = PreemptResponse(kClubs, {kSpades});
constexpr auto kClubsThreeSpades = PreemptResponse(kClubs, {});
constexpr auto kClubsGameOnly = GameOnly(kClubs);
constexpr auto kOverTwoDiamonds = NotrumpOver(kDiamonds);
constexpr auto kOverTwoHearts = NotrumpOver(kHearts);
constexpr auto kOverTwoSpades = NotrumpOver(kSpades);
// The same notrump rule also serves partner's 3D over their 3C opening, with clubs as the suit to
// guard.
constexpr auto kOverThreeClubs = NotrumpOver(kClubs);

// Calls in parentheses are the opponents', the others ours, and a slash separates calls that share
// a rule. Each clause list is a named constant so that an entry can pass it as a template
// argument.
const AuctionEntry kThreeClubEntries[] = {
    {"3C (X)", ClauseRule<kClubsDoubled>},
    {"3C (3D)", ClauseRule<kClubsThreeDiamonds>},
    {"3C (3H)", ClauseRule<kClubsThreeHearts>},
    {"3C (3S)", ClauseRule<kClubsThreeSpades>},
    {"3C (4H/4S)", ClauseRule<kClubsGameOnly>},
    {"(2D) 3C (P/3D)", ClauseRule<kOverTwoDiamonds>},
    {"(2H) 3C (P/3H)", ClauseRule<kOverTwoHearts>},
    {"(2S) 3C (P/3S)", ClauseRule<kOverTwoSpades>},
};

constexpr auto kDiamondsDoubled = PreemptResponse(kDiamonds, {kHearts, kSpades});
constexpr auto kDiamondsThreeHearts = PreemptResponse(kDiamonds, {kSpades});
constexpr auto kDiamondsThreeSpades = PreemptResponse(kDiamonds, {});
constexpr auto kDiamondsGameOnly = GameOnly(kDiamonds);

const AuctionEntry kThreeDiamondEntries[] = {
    {"3D (X)", ClauseRule<kDiamondsDoubled>},
    {"3D (3H)", ClauseRule<kDiamondsThreeHearts>},
    {"3D (3S)", ClauseRule<kDiamondsThreeSpades>},
    {"3D (4H/4S)", ClauseRule<kDiamondsGameOnly>},
    {"(2H) 3D (P/3H)", ClauseRule<kOverTwoHearts>},
    {"(2S) 3D (P/3S)", ClauseRule<kOverTwoSpades>},
    {"(3C) 3D (P)", ClauseRule<kOverThreeClubs>},
};

constexpr auto kHeartsDoubled = PreemptResponse(kHearts, {kSpades});
constexpr auto kHeartsThreeSpades = PreemptResponse(kHearts, {});
constexpr auto kHeartsRaised = RaiseToGame(kHearts, 10);
// One point more than for the direct overcall: with 10 HCP and three hearts the hand raises a
// direct 3H but passes one made after two passes.
constexpr auto kHeartsBalancingRaised = RaiseToGame(kHearts, 11);

const AuctionEntry kThreeHeartEntries[] = {
    {"3H (X)", ClauseRule<kHeartsDoubled>},
    {"3H (3S)", ClauseRule<kHeartsThreeSpades>},
    {"3H (4S)", nullptr},
    {"(2S/3C/3D) 3H (P/3S/3NT)", ClauseRule<kHeartsRaised>},
    {"(2S/3C/3D) P (P) 3H (P)", ClauseRule<kHeartsBalancingRaised>},
};

// No suit ranks above spades, so there is no new suit to show at the three level; what remains is
// 4S, 3NT or Pass.
constexpr auto kSpadesDoubled = PreemptResponse(kSpades, {});
constexpr auto kSpadesRaised = RaiseToGame(kSpades, 10);
constexpr auto kSpadesBalancingRaised = RaiseToGame(kSpades, 11);

const AuctionEntry kThreeSpadeEntries[] = {
    {"3S (X)", ClauseRule<kSpadesDoubled>},
    {"(3D) 3S (P/3NT)", ClauseRule<kSpadesRaised>},
    {"(3C/3D/3H) P (P) 3S (P)", ClauseRule<kSpadesBalancingRaised>},
};

// AddAuctionTable takes these objects themselves as template arguments, so they must stay at
// namespace scope with static storage. The entry arrays stand above them and are therefore
// initialised first.
const AuctionTable kThreeClubTable("3C", AuctionTable::kRatePass, kThreeClubEntries);
const AuctionTable kThreeDiamondTable("3D", AuctionTable::kRatePass, kThreeDiamondEntries);
const AuctionTable kThreeHeartTable("3H", AuctionTable::kRatePass, kThreeHeartEntries);
const AuctionTable kThreeSpadeTable("3S", AuctionTable::kRatePass, kThreeSpadeEntries);

}  // namespace

void RegisterThreeLevelFirstCalls(BidRules& rules) {
    AddAuctionTable<kThreeClubTable>(rules);
    AddAuctionTable<kThreeDiamondTable>(rules);
    AddAuctionTable<kThreeHeartTable>(rules);
    AddAuctionTable<kThreeSpadeTable>(rules);
}
