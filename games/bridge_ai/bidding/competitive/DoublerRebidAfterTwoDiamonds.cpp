// The doubler's rebid after partner advanced our takeout double with 2D (a
// jump over 1C, a cue bid of their diamonds, or a simple diamond bid), and
// the advancer's call after the doubler's reply to the cue bid.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/DoublerRebidClauses.h"

namespace {

using namespace doubler_rebids;

constexpr auto kJumpOverClubs =
    MinorAdvanceRebid(kDiamonds, {{kSpades, 2}, {kHearts, 2}, {kClubs, 3}}, {{kHearts, k2H, true}, {kSpades, k2S}});
// The row offers only spades, since hearts are the opponents' and clubs were opened.
constexpr auto kFreeOverClubsHearts = MinorAdvanceRebid(kDiamonds, {{kSpades, 2}, {kHearts, 3}, {kClubs, 3}}, {{kSpades, k2S}});
constexpr auto kFreeOverClubsSpades = MinorAdvanceRebid(kDiamonds, {{kSpades, 3}, {kHearts, 2}, {kClubs, 3}}, {{kHearts, k2H}});
// The row is empty: both majors were bid by the opponents, and clubs, the one unbid suit, rank
// below diamonds and would need the three level.
constexpr auto kFreeOverHeartsSpades = MinorAdvanceRebid(kDiamonds, {{kSpades, 3}, {kHearts, 3}, {kClubs, 2}}, {});
constexpr auto kCueBidOverClubs = CueBidRebid({{kSpades, 2}, {kHearts, 2}, {kDiamonds, 3}, {kClubs, 3}},
                                              {{kHearts, k3H, true}, {kSpades, k3S}}, k3S);
// Clubs are unbid after a 1D opening, so 3C joins the row and becomes the fallback. Over 1C it
// cannot serve, and the fallback there is 3S.
constexpr auto kCueBidOverDiamonds = CueBidRebid({{kSpades, 2}, {kHearts, 2}, {kDiamonds, 3}, {kClubs, 2}},
                                                 {{kHearts, k3H, true}, {kSpades, k3S}, {kClubs, k3C}}, k3C);
// Spades can be shown at the two level, but clubs rank below partner's diamonds and cost a level
// more.
constexpr auto kSimpleOverHearts = SimpleAdvanceRebid(kDiamonds, {{kSpades, k2S}, {kClubs, k3C}});
constexpr auto kSimpleOverSpades = SimpleAdvanceRebid(kDiamonds, {{kHearts, k2H}, {kClubs, k3C}});

// Six diamonds raise and three to five pass, so the last clause is reached with two at most.
const Clause kOverHeartsAndClubs[] = {
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kDiamonds, 3), kPass},
    {When(), k2S},  // whatever the spade length
};
// Unlike the clauses over hearts and clubs, a hand short in diamonds needs four cards to bid the
// unbid major: two diamonds and three hearts pass.
const Clause kOverSpadesAndClubs[] = {
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kDiamonds, 3), kPass},
    {When().Len(kHearts, 4), k2H},
    {When(), kPass},
};

// The meaning of 2D depends on the opponents' suits. It is a cue bid in the two auctions where
// they bid diamonds, a jump after 1C and a pass, and a natural bid in the others.
const AuctionEntry kEntries[] = {
    {"(1C) [P (P)] X (P) 2D (P)", ClauseRule<kJumpOverClubs>},
    {"(1C) X (1D) 2D (3C/3D/2H/2S/2NT/X/P/3H/3S)", ClauseRule<kCueBidOverClubs>},
    {"(1C) X (1H) 2D (2H/3C/3D/3H/2S/2NT/P/3S)", ClauseRule<kFreeOverClubsHearts>},
    {"(1C) X (1S) 2D (2H/2S/3C/3D/3H/3S/2NT/P)", ClauseRule<kFreeOverClubsSpades>},
    {"(1D) [P (P)] X (P) 2D (P/X)", ClauseRule<kCueBidOverDiamonds>},
    {"(1H) [P (P)] X (P) 2D (P/X)", ClauseRule<kSimpleOverHearts>},
    {"(1H) X (1S) 2D (P)", ClauseRule<kFreeOverHeartsSpades>},
    {"(1H) X (2C) 2D (3C/2H/2S/2NT/3D/3H/3S/P)", ClauseRule<kOverHeartsAndClubs>},
    {"(1S) [P (P)] X (P) 2D (P/X)", ClauseRule<kSimpleOverSpades>},
    {"(1S) X (2C) 2D (3C/2H/2S/2NT/3D/3H/3S/X/P)", ClauseRule<kOverSpadesAndClubs>},
};

const AuctionTable kTable("X 2D", AuctionTable::kNotHandled, kEntries);

// The advancer after the doubler's reply to the diamond cue bid; the 3NT
// tests need no minimum HCP.
constexpr auto kAfterThreeClubs = AfterMinorJump(kClubs, {{kSpades, 2}, {kHearts, 2}, {kDiamonds, 3}});
constexpr auto kClubsAfterThreeHearts = RaiseOrNotrump(kHearts, 3, {{kSpades, 2}, {kDiamonds, 3}, {kClubs, 3}}, true);
constexpr auto kClubsAfterThreeSpades = RaiseOrNotrump(kSpades, 3, {{kHearts, 2}, {kDiamonds, 3}, {kClubs, 3}}, false);
// Same as the two rules above except for clubs, which need only 2 because the opponents have not
// bid them.
constexpr auto kDiamondsAfterThreeHearts = RaiseOrNotrump(kHearts, 3, {{kSpades, 2}, {kDiamonds, 3}, {kClubs, 2}}, true);
constexpr auto kDiamondsAfterThreeSpades = RaiseOrNotrump(kSpades, 3, {{kHearts, 2}, {kDiamonds, 3}, {kClubs, 2}}, false);

}  // namespace

// The 3C rule exists only for the 1D opening, matching the row that offers 3C as a reply. The
// rules cover a pass or a double of the cue bid, while the table's entry for a 1D response also
// takes higher bids.
void RegisterDoublerRebidAfterTwoDiamonds(BidRules& rules) {
    AddAuctionTable<kTable>(rules);
    rules.Add("(1D) X (P) 2D (P or X) 3C (P) ?", ClauseRule<kAfterThreeClubs>);
    rules.Add("(1C) X (1D) 2D (P or X) 3H (P) ?", ClauseRule<kClubsAfterThreeHearts>);
    rules.Add("(1C) X (1D) 2D (P or X) 3S (P) ?", ClauseRule<kClubsAfterThreeSpades>);
    rules.Add("(1D) X (P) 2D (P or X) 3H (P) ?", ClauseRule<kDiamondsAfterThreeHearts>);
    rules.Add("(1D) X (P) 2D (P or X) 3S (P) ?", ClauseRule<kDiamondsAfterThreeSpades>);
}
