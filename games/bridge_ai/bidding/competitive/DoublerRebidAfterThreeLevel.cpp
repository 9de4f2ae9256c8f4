// The doubler's rebid after partner advanced our takeout double at the three
// level (a jump in a suit, or 3D as a cue bid of their diamonds), and the
// advancer's call after the doubler's major over the cue bid.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/DoublerRebidClauses.h"

namespace {

using namespace doubler_rebids;

// Partner jumped to three of a minor `m` and the opponents passed.
constexpr ClauseList<8> JumpMinorRebid(BridgeSuit m, Stops stops, std::initializer_list<LadderStep> sixCardSuits) {
    // The order ranks the contracts: game in the minor, then 3NT, then staying in three. With 17
    // HCP and four cards the first clause bids five, so 3NT is not considered. With 16 HCP and
    // four cards the first two clauses fail, so the hand bids 3NT if the stoppers are there and
    // otherwise passes on its three-card support. A six-card suit is bid only with at most two
    // cards in the minor.
    return ClauseList<8>()
        .Add(When().Hcp(17).Len(m, 4), SuitBid(5, m))
        .Add(When().Hcp(15).Len(m, 5), SuitBid(5, m))
        .Add(WithStoppers(When().Hcp(15), stops, true), k3N)
        .Add(When().Len(m, 3), kPass)
        .Ladder({6}, sixCardSuits)
        .Add(When(), kPass);
}

// The stopper lists ask for 3 in a suit the opponents bid and 2 in a suit nobody bid. Partner's
// own suit is left out.
constexpr auto kClubsOverDiamonds = JumpMinorRebid(kClubs, {{kSpades, 2}, {kHearts, 2}, {kDiamonds, 3}},
                                                   {{kHearts, k3H}, {kSpades, k3S}});
constexpr auto kClubsOverHearts = JumpMinorRebid(kClubs, {{kSpades, 2}, {kHearts, 3}, {kDiamonds, 2}},
                                                 {{kDiamonds, k3D}, {kSpades, k3S}});
constexpr auto kClubsOverSpades = JumpMinorRebid(kClubs, {{kSpades, 3}, {kHearts, 2}, {kDiamonds, 2}},
                                                 {{kDiamonds, k3D}, {kHearts, k3H}});
// One suit remains for the ladder: hearts are the opponents', and clubs could not be bid at the
// three level over 3D.
constexpr auto kDiamondsOverHearts = JumpMinorRebid(kDiamonds, {{kSpades, 2}, {kHearts, 3}, {kClubs, 2}}, {{kSpades, k3S}});
constexpr auto kDiamondsOverSpades = JumpMinorRebid(kDiamonds, {{kSpades, 3}, {kHearts, 2}, {kClubs, 2}}, {{kHearts, k3H}});
// The opponents bid both clubs and diamonds here, so both need 3. After a 1D opening raised to 2D,
// as in the next constant, clubs are unbid and need 2.
constexpr auto kCueBidOverClubs = CueBidRebid({{kSpades, 2}, {kHearts, 2}, {kDiamonds, 3}, {kClubs, 3}},
                                              {{kHearts, k3H, true}, {kSpades, k3S}}, k3S);
constexpr auto kCueBidOverDiamonds = CueBidRebid({{kSpades, 2}, {kHearts, 2}, {kDiamonds, 3}, {kClubs, 2}},
                                                 {{kHearts, k3H, true}, {kSpades, k3S}}, k3S);

// (2D) X (P or XX) 3D (P or X), rated by the table itself.
const Clause kOverWeakTwo[] = {
    {WithStoppers(When().Balanced(), {{kSpades, 2}, {kHearts, 2}, {kDiamonds, 3}, {kClubs, 2}}), k3N},
    {When().Len(kHearts, 5).Preferred(kHearts), k4H},
    {When().Len(kSpades, 5), k4S},
    {When().Len(kHearts, 4).Preferred(kHearts), k3H},
    {When().Len(kSpades, 4), k3S},
    {When().Len(kHearts, 3).Preferred(kHearts), k3H},
    {When(), k3S},
};

// Four hearts bid game with any strength, three need 15 HCP. A hand with 14 HCP and three hearts
// fails all three tests and passes. The 3NT clause is thus reached with at most two hearts.
const Clause kHeartsOverSpades[] = {
    {When().Hcp(15).Len(kHearts, 3), k4H},
    {When().Len(kHearts, 4), k4H},
    {WithStoppers(When().Hcp(15), {{kSpades, 3}, {kDiamonds, 2}, {kClubs, 2}}, true), k3N},
    {When(), kPass},
};

const AuctionEntry kThreeClubEntries[] = {
    {"(1D) [P (P)] X (P) 3C (P)", ClauseRule<kClubsOverDiamonds>},
    {"(1H) [P (P)] X (P) 3C (P)", ClauseRule<kClubsOverHearts>},
    {"(1S) [P (P)] X (P) 3C (P)", ClauseRule<kClubsOverSpades>},
};

// Where the opponents have bid diamonds, 3D is a cue bid and the entry also takes a double of it,
// with the same reply. The two jumps over 1H and 1S are rated after a pass only.
const AuctionEntry kThreeDiamondEntries[] = {
    {"(1C) X (2D) 3D (P/X)", ClauseRule<kCueBidOverClubs>},
    {"(1D) X (2D) 3D (P/X)", ClauseRule<kCueBidOverDiamonds>},
    {"(1H) [P (P)] X (P) 3D (P)", ClauseRule<kDiamondsOverHearts>},
    {"(1S) [P (P)] X (P) 3D (P)", ClauseRule<kDiamondsOverSpades>},
    {"(2D) [P (P)] X (P/XX) 3D (P/X)", ClauseRule<kOverWeakTwo>},
};

const AuctionEntry kThreeHeartEntries[] = {
    {"(1S) [P (P)] X (P) 3H (P)", ClauseRule<kHeartsOverSpades>},
};

const AuctionTable kThreeClubTable("X 3C", AuctionTable::kNotHandled, kThreeClubEntries);
const AuctionTable kThreeDiamondTable("X 3D", AuctionTable::kNotHandled, kThreeDiamondEntries);
const AuctionTable kThreeHeartTable("X 3H", AuctionTable::kNotHandled, kThreeHeartEntries);
// It has no entries, so the name can be looked up but every auction under it gives kNotHandled.
const AuctionTable kThreeSpadeTable("X 3S", AuctionTable::kNotHandled);

// The advancer after the doubler's major over the 3D cue bid; the 3NT tests
// need no minimum HCP.
constexpr auto kClubsAfterThreeHearts = RaiseOrNotrump(kHearts, 3, {{kSpades, 2}, {kDiamonds, 3}, {kClubs, 3}}, true);
constexpr auto kClubsAfterThreeSpades = RaiseOrNotrump(kSpades, 3, {{kHearts, 2}, {kDiamonds, 3}, {kClubs, 3}}, false);
// These two differ from the pair for the 1C opening only in clubs, which the opponents have not
// bid: 2 is asked there in place of 3.
constexpr auto kDiamondsAfterThreeHearts = RaiseOrNotrump(kHearts, 3, {{kSpades, 2}, {kDiamonds, 3}, {kClubs, 2}}, true);
constexpr auto kDiamondsAfterThreeSpades = RaiseOrNotrump(kSpades, 3, {{kHearts, 2}, {kDiamonds, 3}, {kClubs, 2}}, false);

}  // namespace

// The tables answer for the doubler's second call. The advancer's next call is a rule of its own,
// stored under the whole auction, and one rule serves both a pass and a double of the cue bid.
void RegisterDoublerRebidAfterThreeLevel(BidRules& rules) {
    AddAuctionTable<kThreeClubTable>(rules);
    AddAuctionTable<kThreeDiamondTable>(rules);
    AddAuctionTable<kThreeHeartTable>(rules);
    AddAuctionTable<kThreeSpadeTable>(rules);
    rules.Add("(1C) X (2D) 3D (P or X) 3H (P) ?", ClauseRule<kClubsAfterThreeHearts>);
    rules.Add("(1C) X (2D) 3D (P or X) 3S (P) ?", ClauseRule<kClubsAfterThreeSpades>);
    rules.Add("(1D) X (2D) 3D (P or X) 3H (P) ?", ClauseRule<kDiamondsAfterThreeHearts>);
    rules.Add("(1D) X (2D) 3D (P or X) 3S (P) ?", ClauseRule<kDiamondsAfterThreeSpades>);
}
