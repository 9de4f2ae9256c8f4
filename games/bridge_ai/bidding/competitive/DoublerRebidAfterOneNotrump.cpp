// The doubler's rebid after partner advanced our takeout double with 1NT:
// pass a balanced hand, else run to a long suit at the two level.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// The clause for a balanced hand comes first, so such a hand passes 1NT before its suits are
// looked at. An unbalanced hand with five spades and four hearts over 1C finds no six-card suit,
// then no five hearts, then five spades, and bids 2S although hearts lead the row.
constexpr ClauseList<14> Rebid(std::initializer_list<int> lengths, std::initializer_list<LadderStep> row, int fallback) {
    return ClauseList<14>().Add(When().Balanced(), kPass).Ladder(lengths, row).Add(When(), fallback);
}

// With one suit bid by the opponents, a four-card suit is enough to run, and the fallback is the
// cheapest bid of the row.
constexpr auto kOverClubs = Rebid({6, 5, 4}, {{kHearts, k2H, true}, {kSpades, k2S}, {kDiamonds, k2D}}, k2D);
constexpr auto kOverDiamonds = Rebid({6, 5, 4}, {{kHearts, k2H, true}, {kSpades, k2S}, {kClubs, k2C}}, k2C);
constexpr auto kOverHearts = Rebid({6, 5, 4}, {{kSpades, k2S}, {kDiamonds, k2D, true}, {kClubs, k2C}}, k2C);
constexpr auto kOverSpades = Rebid({6, 5, 4}, {{kHearts, k2H}, {kDiamonds, k2D, true}, {kClubs, k2C}}, k2C);
// With two suits bid by the opponents, the row holds the two that are left and the ladder stops at
// five cards. An unbalanced hand whose best unbid suit has four cards therefore falls through to
// Pass.
constexpr auto kClubsAndDiamonds = Rebid({6, 5}, {{kHearts, k2H, true}, {kSpades, k2S}}, kPass);
constexpr auto kClubsAndHearts = Rebid({6, 5}, {{kSpades, k2S}, {kDiamonds, k2D}}, kPass);
constexpr auto kClubsAndSpades = Rebid({6, 5}, {{kHearts, k2H}, {kDiamonds, k2D}}, kPass);
constexpr auto kDiamondsAndHearts = Rebid({6, 5}, {{kSpades, k2S}, {kClubs, k2C}}, kPass);
constexpr auto kDiamondsAndSpades = Rebid({6, 5}, {{kHearts, k2H}, {kClubs, k2C}}, kPass);
constexpr auto kHeartsAndSpades = Rebid({6, 5}, {{kDiamonds, k2D}, {kClubs, k2C}}, kPass);

// The last two entries share their clauses because the opponents have shown the same two suits. In
// the last one we passed before doubling, and that pass is a fixed part of the auction, not a
// bracketed option.
const AuctionEntry kEntries[] = {
    {"(1C) [P (P)] X (P) 1NT (P)", ClauseRule<kOverClubs>},
    {"(1D) [P (P)] X (P) 1NT (P)", ClauseRule<kOverDiamonds>},
    {"(1H) [P (P)] X (P) 1NT (P)", ClauseRule<kOverHearts>},
    {"(1S) [P (P)] X (P) 1NT (P)", ClauseRule<kOverSpades>},
    {"(1C) X (1D) 1NT (2C/2D/3C/3D/2H/2S/2NT/P/3H/3S)", ClauseRule<kClubsAndDiamonds>},
    {"(1C) X (1H) 1NT (2C/2D/2H/3C/3D/3H/2S/2NT/P/3S)", ClauseRule<kClubsAndHearts>},
    {"(1C) X (1S) 1NT (2C/2D/2H/2S/3C/3D/3H/3S/2NT/P)", ClauseRule<kClubsAndSpades>},
    {"(1D) X (1H) 1NT (P)", ClauseRule<kDiamondsAndHearts>},
    {"(1D) X (1S) 1NT (P)", ClauseRule<kDiamondsAndSpades>},
    {"(1H) X (1S) 1NT (P)", ClauseRule<kHeartsAndSpades>},
    {"(1H) P (1S) X (P) 1NT (P)", ClauseRule<kHeartsAndSpades>},
};

const AuctionTable kTable("X 1NT", AuctionTable::kNotHandled, kEntries);

}  // namespace

void RegisterDoublerRebidAfterOneNotrump(BidRules& rules) { AddAuctionTable<kTable>(rules); }
