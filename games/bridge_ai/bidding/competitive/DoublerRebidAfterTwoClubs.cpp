// The doubler's rebid after partner advanced our takeout double with 2C (a
// cue bid over 1C, natural otherwise), and the advancer's call after the
// doubler's jump over the cue bid.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/DoublerRebidClauses.h"

namespace {

using namespace doubler_rebids;

constexpr auto kCueBid = CueBidRebid({{kSpades, 2}, {kHearts, 2}, {kDiamonds, 2}, {kClubs, 3}},
                                     {{kHearts, k3H, true}, {kSpades, k3S}, {kDiamonds, k3D}}, k3D);
constexpr auto kSimpleOverDiamonds = SimpleAdvanceRebid(kClubs, {{kHearts, k2H, true}, {kSpades, k2S}});
constexpr auto kSimpleOverHearts = SimpleAdvanceRebid(kClubs, {{kSpades, k2S}, {kDiamonds, k2D}});
constexpr auto kSimpleOverSpades = SimpleAdvanceRebid(kClubs, {{kHearts, k2H}, {kDiamonds, k2D}});
constexpr auto kFreeOverDiamondsHearts =
    MinorAdvanceRebid(kClubs, {{kSpades, 2}, {kHearts, 3}, {kDiamonds, 3}}, {{kSpades, k2S}});
constexpr auto kFreeOverDiamondsSpades =
    MinorAdvanceRebid(kClubs, {{kSpades, 3}, {kHearts, 2}, {kDiamonds, 3}}, {{kHearts, k2H}});
constexpr auto kFreeOverHeartsSpades =
    MinorAdvanceRebid(kClubs, {{kSpades, 3}, {kHearts, 3}, {kDiamonds, 2}}, {{kDiamonds, k2D}});

const AuctionEntry kEntries[] = {
    {"(1C) [P (P)] X (P) 2C (P/X)", ClauseRule<kCueBid>},
    {"(1D) [P (P)] X (P) 2C (P)", ClauseRule<kSimpleOverDiamonds>},
    {"(1D) X (1H) 2C (P)", ClauseRule<kFreeOverDiamondsHearts>},
    {"(1D) X (1S) 2C (P)", ClauseRule<kFreeOverDiamondsSpades>},
    {"(1H) [P (P)] X (P) 2C (P)", ClauseRule<kSimpleOverHearts>},
    {"(1H) X (1S) 2C (P)", ClauseRule<kFreeOverHeartsSpades>},
    {"(1S) [P (P)] X (P) 2C (P)", ClauseRule<kSimpleOverSpades>},
};

const AuctionTable kTable("X 2C", AuctionTable::kNotHandled, kEntries);

// The advancer after the doubler's jump over the cue bid; the 3NT tests
// need no minimum HCP.
constexpr auto kAfterThreeDiamonds = AfterMinorJump(kDiamonds, {{kSpades, 2}, {kHearts, 2}, {kClubs, 3}});
constexpr auto kAfterThreeHearts = RaiseOrNotrump(kHearts, 3, {{kSpades, 2}, {kDiamonds, 2}, {kClubs, 3}}, true);
constexpr auto kAfterThreeSpades = RaiseOrNotrump(kSpades, 3, {{kHearts, 2}, {kDiamonds, 2}, {kClubs, 3}}, false);

}  // namespace

void RegisterDoublerRebidAfterTwoClubs(BidRules& rules) {
    AddAuctionTable<kTable>(rules);
    rules.Add("(1C) X (P) 2C (P or X) 3D (P) ?", ClauseRule<kAfterThreeDiamonds>);
    rules.Add("(1C) X (P) 2C (P or X) 3H (P) ?", ClauseRule<kAfterThreeHearts>);
    rules.Add("(1C) X (P) 2C (P or X) 3S (P) ?", ClauseRule<kAfterThreeSpades>);
}
