// Our 2NT overcall after partner's three-level suit: Pass in the auctions
// listed. Our other 2NT and three-level codes are left to the uncontested
// tables.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// The last parentheses also accept bids by the opponents, so we pass even when they compete over
// 3C. The sets differ by row: (1D) 2NT (X) 3C (3D) is listed, but the same auction with a pass
// over 2NT is not. A 1C opening has no row.
const AuctionEntry kThreeClubEntries[] = {
    {"(1D) 2NT (X) 3C (P/X/3D/3H)", nullptr},
    {"(1D) 2NT (P) 3C (P/X/3H)", nullptr},
    {"(1H/1S) 2NT (P/X) 3C (P/X/3D/3H)", nullptr},
    {"(1NT) 2NT (P) 3C (P/X/3D/3H)", nullptr},
    {"(2D) 2NT (P) 3C (P/3D)", nullptr},
    {"(2H) 2NT (P) 3C (P/3H)", nullptr},
    {"(2S) 2NT (P) 3C (P/3S)", nullptr},
    {"(1D/1H/1S) P (P) 2NT (X/P) 3C (P/X/3D/3H)", nullptr},
    {"(1NT) P (P) 2NT (P) 3C (P/X/3D/3H)", nullptr},
    {"(2D/2H/2S) P (P) 2NT (P) 3C (P)", nullptr},
};
// In the balancing rows the opponents may only pass or double over 2NT, here as in the other three
// lists; a bid there makes the auction not handled.
const AuctionEntry kThreeDiamondEntries[] = {
    {"(1C/1D/1H/1S) 2NT (P/X/3C) 3D (P/X/3H)", nullptr},
    {"(1NT) 2NT (3C) 3D (P/X/4H)", nullptr},
    {"(1NT) 2NT (P) 3D (P/X/3H)", nullptr},
    {"(2H) 2NT (P) 3D (P/3H)", nullptr},
    {"(2S) 2NT (P) 3D (P/3S)", nullptr},
    {"(1C/1D/1H/1S) P (P) 2NT (X/P) 3D (P/X/3H)", nullptr},
    {"(1NT) P (P) 2NT (P) 3D (P/X/3H)", nullptr},
    {"(2H/2S) P (P) 2NT (P) 3D (P)", nullptr},
};
// Over (2S) the row with (3D) is kept apart because it does not accept their 3S after our 3H. A 2H
// opening has no row, as hearts are then their suit.
const AuctionEntry kThreeHeartEntries[] = {
    {"(1C/1D/1H/1S) 2NT (P/X/3C/3D) 3H (P/X)", nullptr},
    {"(1NT) 2NT (P/3C/3D) 3H (P/X)", nullptr},
    {"(2D) 2NT (P/3C/3D) 3H (P)", nullptr},
    {"(2S) 2NT (P/3C) 3H (P/3S)", nullptr},
    {"(2S) 2NT (3D) 3H (P)", nullptr},
    {"(1C/1D/1H/1S) P (P) 2NT (X/P) 3H (P/X)", nullptr},
    {"(1NT) P (P) 2NT (P) 3H (P/X)", nullptr},
    {"(2D) P (P) 2NT (P) 3H (P)", nullptr},
    {"(2S) P (P) 2NT (P) 3H (P/3S)", nullptr},
};
// After (1C) their 3C is not among the calls listed over 2NT, which is why that opening does not
// share the row of the other suits. Balancing over a two-level opening is not listed for 3S.
const AuctionEntry kThreeSpadeEntries[] = {
    {"(1C) 2NT (P/X/3D/3H) 3S (P/X)", nullptr},
    {"(1D/1H/1S) 2NT (P/X/3C/3D/3H) 3S (P/X)", nullptr},
    {"(1NT) 2NT (P/3C/3D/3H) 3S (P/X)", nullptr},
    {"(2D) 2NT (P/3C/3D) 3S (P)", nullptr},
    {"(2H) 2NT (P/3C/3D/3H) 3S (P)", nullptr},
    {"(1C/1D/1H/1S) P (P) 2NT (X/P) 3S (P/X)", nullptr},
    {"(1NT) P (P) 2NT (P) 3S (P/X)", nullptr},
};

using T = AuctionTable;
const T kTwoNotrumpDoubleTable("2NT X", T::kNotHandled);
const T kTwoNotrumpRedoubleTable("2NT XX", T::kNotHandled);
const T kThreeClubTable("2NT 3C", T::kNotHandled, kThreeClubEntries);
const T kThreeDiamondTable("2NT 3D", T::kNotHandled, kThreeDiamondEntries);
const T kThreeHeartTable("2NT 3H", T::kNotHandled, kThreeHeartEntries);
const T kThreeSpadeTable("2NT 3S", T::kNotHandled, kThreeSpadeEntries);
// Our three-level codes: nothing listed.
const char* const kThreeLevelNames[] = {"3C X", "3C XX", "3C 3D", "3C 3H", "3C 3S", "3D X", "3D XX",
                                        "3D 3H", "3D 3S", "3H X",  "3H XX", "3H 3S", "3S X",  "3S XX"};

// Gives 0 without looking at the hand, so that a code with no rows can still be registered as a
// function.
int NotHandled(BiddingContext&) { return 0; }

}  // namespace

void RegisterLaterCallsAfterTwoNotrumpOrThreeLevel(BidRules& rules) {
    AddAuctionTables<kTwoNotrumpDoubleTable, kTwoNotrumpRedoubleTable, kThreeClubTable, kThreeDiamondTable,
                     kThreeHeartTable, kThreeSpadeTable>(rules);
    // These 14 codes have no AuctionTable object and are added by name. The names are string
    // literals, so the pointers stay valid for the whole run.
    for (const char* name : kThreeLevelNames)
        rules.AddTable(name, NotHandled);
}
