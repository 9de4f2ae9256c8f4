// The doubler's rebid after partner advanced our takeout double with 2H (a
// jump, a free bid, a cue bid of their hearts, or the cheapest heart bid
// over 1S), and the advancer's call after the doubler's 3S over the cue bid.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/DoublerRebidClauses.h"

namespace {

using namespace doubler_rebids;

// The row lists the suits the opponents have not bid, diamonds at the three level because they
// rank below partner's hearts.
constexpr auto kRaiseOverClubs =
    MajorRaiseRebid(kHearts, {{kSpades, 2}, {kDiamonds, 2}, {kClubs, 3}}, {{kSpades, k2S}, {kDiamonds, k3D}}, true, true);
constexpr auto kRaiseOverClubsAndDiamonds =
    MajorRaiseRebid(kHearts, {{kSpades, 2}, {kDiamonds, 3}, {kClubs, 3}}, {{kSpades, k2S}}, true, true);
constexpr auto kRaiseOverDiamonds =
    MajorRaiseRebid(kHearts, {{kSpades, 2}, {kDiamonds, 3}, {kClubs, 2}}, {{kSpades, k2S}, {kClubs, k3C}}, true, true);
constexpr auto kRaiseOverClubsAndSpades = MajorRaiseRebid(kHearts, {{kSpades, 3}, {kDiamonds, 2}, {kClubs, 3}}, {}, false, false);
// The stoppers equal those of kRaiseOverClubsAndDiamonds, but the row is empty and the last two
// arguments are false. The two are not interchangeable: this one serves a 1D opening with a 2C
// response, the other a 1C opening with a response in diamonds.
constexpr auto kRaiseOverDiamondsAndClubs = MajorRaiseRebid(kHearts, {{kSpades, 2}, {kDiamonds, 3}, {kClubs, 3}}, {}, false, false);
constexpr auto kRaiseOverDiamondsAndSpades = MajorRaiseRebid(kHearts, {{kSpades, 3}, {kDiamonds, 3}, {kClubs, 2}}, {}, false, false);
// Serves both orders of the same two suits, 1C with a 1H response and 1H with a 2C response, since
// the stoppers and replies depend on the suits and not on who bid them. The fallback is 3D, the
// unbid minor.
constexpr auto kCueBidOverClubs = CueBidRebid({{kSpades, 2}, {kHearts, 3}, {kDiamonds, 2}, {kClubs, 3}},
                                              {{kSpades, k3S}, {kDiamonds, k3D}}, k3D);
constexpr auto kCueBidOverDiamonds = CueBidRebid({{kSpades, 2}, {kHearts, 3}, {kDiamonds, 3}, {kClubs, 2}},
                                                 {{kSpades, k3S}, {kClubs, k3C}}, k3C);
// With hearts alone bid by the opponents, three suits are open for the reply, and the fallback is
// 3D although 3C is cheaper.
constexpr auto kCueBidOverHearts = CueBidRebid({{kSpades, 2}, {kHearts, 3}, {kDiamonds, 2}, {kClubs, 2}},
                                               {{kSpades, k3S}, {kClubs, k3C}, {kDiamonds, k3D}}, k3D);

// Six hearts raise and three to five pass, so a minor is bid only with at most two hearts.
// Diamonds are tested first: with six cards in each minor the hand bids 3D.
const Clause kOverSpades[] = {
    {When().Len(kHearts, 6), k3H},
    {When().Len(kHearts, 3), kPass},
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kClubs, 6), k3C},
    {When(), kPass},
};

// Wherever the opponents have bid hearts, 2H is a cue bid and its entry also takes a double. After
// a 1S opening or response hearts cannot be bid at the one level, so 2H there promises no jump.
const AuctionEntry kEntries[] = {
    {"(1C) [P (P)] X (P) 2H (P)", ClauseRule<kRaiseOverClubs>},
    {"(1C) X (1D) 2H (3C/3D/2S/2NT/P/3H/3S)", ClauseRule<kRaiseOverClubsAndDiamonds>},
    {"(1C) X (1H) 2H (3C/3D/3H/2S/2NT/X/P/3S)", ClauseRule<kCueBidOverClubs>},
    {"(1C) X (1S) 2H (2S/3C/3D/3H/3S/2NT/P)", ClauseRule<kRaiseOverClubsAndSpades>},
    {"(1C) X (2D) 2H (P)", ClauseRule<kRaiseOverClubsAndDiamonds>},
    {"(1D) [P (P)] X (P) 2H (P)", ClauseRule<kRaiseOverDiamonds>},
    {"(1D) X (2C) 2H (3C/2S/2NT/3D/3H/3S/P)", ClauseRule<kRaiseOverDiamondsAndClubs>},
    {"(1D) X (1H) 2H (3C/3D/3H/2S/2NT/X/P/3S)", ClauseRule<kCueBidOverDiamonds>},
    {"(1D) X (1S) 2H (2S/3C/3D/3H/3S/2NT/P)", ClauseRule<kRaiseOverDiamondsAndSpades>},
    {"(1H) [P (P)] X (P) 2H (P/X)", ClauseRule<kCueBidOverHearts>},
    {"(1H) X (2C) 2H (3C/2S/2NT/3D/3H/3S/X/P)", ClauseRule<kCueBidOverClubs>},
    {"(1H) X (2D) 2H (3C/3D/2S/2NT/3H/3S/X/P)", ClauseRule<kCueBidOverDiamonds>},
    {"(1S) [P (P)] X (P) 2H (P)", ClauseRule<kOverSpades>},
    {"(1S) X (2C) 2H (3C/2S/2NT/3D/3H/3S/X/P)", ClauseRule<kRaiseOverClubsAndSpades>},
    {"(1S) X (2D) 2H (3C/3D/2S/2NT/3H/3S/X/P)", ClauseRule<kRaiseOverDiamondsAndSpades>},
};

// An auction that none of the entries describes gives kNotHandled, which the dispatcher passes on
// as its own result for a two-call family.
const AuctionTable kTable("X 2H", AuctionTable::kNotHandled, kEntries);

// The advancer after the doubler's 3S over the heart cue bid; the 3NT tests
// need no minimum HCP.
constexpr auto kAfterClubsAndHearts = RaiseOrNotrump(kSpades, 3, {{kHearts, 3}, {kDiamonds, 2}, {kClubs, 3}}, false);
// Hearts and diamonds, the opponents' suits, need 3 and clubs 2. Spades are not listed, since the
// doubler has just bid them.
constexpr auto kAfterDiamondsAndHearts = RaiseOrNotrump(kSpades, 3, {{kHearts, 3}, {kDiamonds, 3}, {kClubs, 2}}, false);
constexpr auto kAfterHearts = RaiseOrNotrump(kSpades, 3, {{kHearts, 3}, {kDiamonds, 2}, {kClubs, 2}}, false);

}  // namespace

// Only 3S is followed up among the majors, as hearts belong to the opponents. The five auctions
// need three rules, because 1C with 1H and 1H with 2C show the same suits, and so do 1D with 1H
// and 1H with 2D.
void RegisterDoublerRebidAfterTwoHearts(BidRules& rules) {
    AddAuctionTable<kTable>(rules);
    rules.Add("(1C) X (1H) 2H (P or X) 3S (P) ?", ClauseRule<kAfterClubsAndHearts>);
    rules.Add("(1D) X (1H) 2H (P or X) 3S (P) ?", ClauseRule<kAfterDiamondsAndHearts>);
    rules.Add("(1H) X (P) 2H (P or X) 3S (P) ?", ClauseRule<kAfterHearts>);
    rules.Add("(1H) X (2C) 2H (P or X) 3S (P) ?", ClauseRule<kAfterClubsAndHearts>);
    rules.Add("(1H) X (2D) 2H (P or X) 3S (P) ?", ClauseRule<kAfterDiamondsAndHearts>);
}
