// The doubler's rebid after partner advanced our takeout double with 2S (a
// jump, a free bid or a cue bid of their spades), and the advancer's call
// after the doubler's 3H over the cue bid.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/DoublerRebidClauses.h"

namespace {

using namespace doubler_rebids;

// The spade raise has no pass with three and no five-card new suit.
constexpr ClauseList<12> SpadeRaise(Stops stops, std::initializer_list<LadderStep> sixCardSuits) {
    // The two false arguments drop those clauses, so a hand with three spades, no game or 3NT bid
    // and no six-card suit from the row falls through to the final pass.
    return MajorRaiseRebid(kSpades, stops, sixCardSuits, false, false);
}

// The stops ask 3 points in a suit the opponents bid and 2 in an unbid one; spades are absent
// because partner holds them. The second list names just the unbid suits that may be shown with
// six cards.
constexpr auto kRaiseOverClubs = SpadeRaise({{kHearts, 2}, {kDiamonds, 2}, {kClubs, 3}}, {{kHearts, k3H}, {kDiamonds, k3D}});
constexpr auto kRaiseOverClubsAndDiamonds = SpadeRaise({{kHearts, 2}, {kDiamonds, 3}, {kClubs, 3}}, {{kHearts, k3H}});
constexpr auto kRaiseOverClubsAndHearts = SpadeRaise({{kHearts, 3}, {kDiamonds, 2}, {kClubs, 3}}, {{kDiamonds, k3D}});
constexpr auto kRaiseOverDiamonds = SpadeRaise({{kHearts, 2}, {kDiamonds, 3}, {kClubs, 2}}, {{kHearts, k3H}, {kClubs, k3C}});
constexpr auto kRaiseOverDiamondsAndHearts = SpadeRaise({{kHearts, 3}, {kDiamonds, 3}, {kClubs, 2}}, {{kClubs, k3C}});
// Same stops as the list above, but with no suit to show: six clubs and no game, 3NT or spade fit
// means a pass here, where the list above bids 3C.
constexpr auto kRaiseOverDiamondsAndTwoHearts = SpadeRaise({{kHearts, 3}, {kDiamonds, 3}, {kClubs, 2}}, {});
constexpr auto kRaiseOverHearts = SpadeRaise({{kHearts, 3}, {kDiamonds, 2}, {kClubs, 2}}, {{kDiamonds, k3D}, {kClubs, k3C}});
// Here 2S is the opponents' suit, so spades join the stops at 3 points and no clause passes. A
// hand with neither the 3NT conditions nor four cards in hearts or diamonds still bids 3D.
constexpr auto kCueBidOverClubs = CueBidRebid({{kSpades, 3}, {kHearts, 2}, {kDiamonds, 2}, {kClubs, 3}},
                                              {{kHearts, k3H}, {kDiamonds, k3D}}, k3D);
constexpr auto kCueBidOverDiamonds = CueBidRebid({{kSpades, 3}, {kHearts, 2}, {kDiamonds, 3}, {kClubs, 2}},
                                                 {{kHearts, k3H}, {kClubs, k3C}}, k3C);
// With both majors bid against us the row holds only the minors, so this list cannot produce 3H.
// The fallback is 3C although diamonds lead the row.
constexpr auto kCueBidOverHearts = CueBidRebid({{kSpades, 3}, {kHearts, 3}, {kDiamonds, 2}, {kClubs, 2}},
                                               {{kDiamonds, k3D}, {kClubs, k3C}}, k3C);
// Only spades were bid against us, so all three other suits are in the row, hearts first and clubs
// ahead of diamonds.
constexpr auto kCueBidOverSpades = CueBidRebid({{kSpades, 3}, {kHearts, 2}, {kDiamonds, 2}, {kClubs, 2}},
                                               {{kHearts, k3H}, {kClubs, k3C}, {kDiamonds, k3D}}, k3D);

// After (2D) X (2H) 2S (P): rated by the table itself.
const Clause kOverWeakTwo[] = {
    {When().Hcp(15).Len(kSpades, 4), k4S},
    {When().Len(kSpades, 4), k3S},
    {When(), kPass},
};

// What the opponents bid decides what 2S means: patterns where they named spades take a cue-bid
// list, the others a raise list. Who bid which suit does not matter to the list, so (1C) X (1D)
// and (1D) X (2C) share one.
const AuctionEntry kEntries[] = {
    {"(1C) [P (P)] X (P) 2S (P)", ClauseRule<kRaiseOverClubs>},
    {"(1C) X (1D) 2S (3C/3D/2NT/P/3H/3S)", ClauseRule<kRaiseOverClubsAndDiamonds>},
    {"(1C) X (1H) 2S (3C/3D/3H/2NT/P/3S)", ClauseRule<kRaiseOverClubsAndHearts>},
    {"(1C) X (1S) 2S (3C/3D/3H/3S/2NT/X/P)", ClauseRule<kCueBidOverClubs>},
    {"(1C) X (2D) 2S (P)", ClauseRule<kRaiseOverClubsAndDiamonds>},
    {"(1C) X (2H) 2S (P)", ClauseRule<kRaiseOverClubsAndHearts>},
    {"(1D) [P (P)] X (P) 2S (P)", ClauseRule<kRaiseOverDiamonds>},
    {"(1D) X (2C) 2S (3C/2NT/3D/3H/3S/P)", ClauseRule<kRaiseOverClubsAndDiamonds>},
    {"(1D) X (1H) 2S (3C/3D/3H/2NT/P/3S)", ClauseRule<kRaiseOverDiamondsAndHearts>},
    {"(1D) X (1S) 2S (3C/3D/3H/3S/2NT/X/P)", ClauseRule<kCueBidOverDiamonds>},
    {"(1D) X (2H) 2S (3C/3D/3H/2NT/3S/P)", ClauseRule<kRaiseOverDiamondsAndTwoHearts>},
    {"(1H) [P (P)] X (P) 2S (P)", ClauseRule<kRaiseOverHearts>},
    {"(1H) X (2C) 2S (3C/2NT/3D/3H/3S/P)", ClauseRule<kRaiseOverClubsAndHearts>},
    {"(1H) X (2D) 2S (3C/3D/2NT/3H/3S/P)", ClauseRule<kRaiseOverDiamondsAndHearts>},
    {"(1H) X (1S) 2S (3C/3D/3H/3S/2NT/X/P)", ClauseRule<kCueBidOverHearts>},
    {"(1S) X (P) 2S (P/X)", ClauseRule<kCueBidOverSpades>},
    {"(1S) X (2C) 2S (3C/3D/3H/3S/X/P)", ClauseRule<kCueBidOverClubs>},
    {"(1S) X (2D) 2S (3C/3D/3H/3S/X/P)", ClauseRule<kCueBidOverDiamonds>},
    {"(2D) X (2H) 2S (P)", ClauseRule<kOverWeakTwo>},
};

const AuctionTable kTable("X 2S", AuctionTable::kNotHandled, kEntries);

// The advancer after the doubler's 3H over the spade cue bid; the 3NT tests
// need no minimum HCP.
constexpr auto kAfterClubsAndSpades = RaiseOrNotrump(kHearts, 3, {{kSpades, 3}, {kDiamonds, 2}, {kClubs, 3}}, false);
constexpr auto kAfterDiamondsAndSpades = RaiseOrNotrump(kHearts, 3, {{kSpades, 3}, {kDiamonds, 3}, {kClubs, 2}}, false);
constexpr auto kAfterSpades = RaiseOrNotrump(kHearts, 3, {{kSpades, 3}, {kDiamonds, 2}, {kClubs, 2}}, false);
// Differs from kAfterClubsAndSpades only in the heart support for 4H, four cards instead of three.
// With three hearts and no 3NT this hand passes 3H.
constexpr auto kAfterSpadesAndClubs = RaiseOrNotrump(kHearts, 4, {{kSpades, 3}, {kDiamonds, 2}, {kClubs, 3}}, false);
constexpr auto kAfterSpadesAndDiamonds = RaiseOrNotrump(kHearts, 4, {{kSpades, 3}, {kDiamonds, 3}, {kClubs, 2}}, false);

}  // namespace

// The table covers the doubler's call over 2S; the patterns added after it cover the advancer one
// round later.
void RegisterDoublerRebidAfterTwoSpades(BidRules& rules) {
    AddAuctionTable<kTable>(rules);
    // Each of these follows a cue-bid list that can bid 3H. (1H) X (1S) 2S has no such follow-up
    // because its list offers only 3NT and the minors.
    rules.Add("(1C) X (1S) 2S (P or X) 3H (P) ?", ClauseRule<kAfterClubsAndSpades>);
    rules.Add("(1D) X (1S) 2S (P or X) 3H (P) ?", ClauseRule<kAfterDiamondsAndSpades>);
    // The doubler's ladder goes down to four cards, so 3H may be a four-card suit; raising with
    // three can mean a seven-card fit.
    rules.Add("(1S) X (P) 2S (P or X) 3H (P) ?", ClauseRule<kAfterSpades>);
    rules.Add("(1S) X (2C) 2S (P or X) 3H (P) ?", ClauseRule<kAfterSpadesAndClubs>);
    rules.Add("(1S) X (2D) 2S (P or X) 3H (P) ?", ClauseRule<kAfterSpadesAndDiamonds>);
}
