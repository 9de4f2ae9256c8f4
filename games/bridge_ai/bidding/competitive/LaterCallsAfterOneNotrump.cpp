// Our 1NT opening or overcall in competition: the notrump bidder's second
// call after partner's answer. Most auctions pass partner's suit.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/LaterCallsClauses.h"

namespace {

using namespace later_calls;

// After partner's cue bid of their clubs.
const Clause kCueBidOfClubs[] = {
    {When().Len(kSpades, 5), k3S}, {When().Len(kHearts, 5), k3H}, {When().Len(kDiamonds, 5), k3D},
    {When().Len(kSpades, 4), k3S}, {When().Len(kHearts, 4), k3H}, {When(), k3D},
};

// After partner's cue bid of their diamonds.
const Clause kCueBidOfDiamonds[] = {
    {When().Len(kSpades, 5), k3S}, {When().Len(kHearts, 5), k3H}, {When().Len(kSpades, 4), k3S},
    {When().Len(kHearts, 4), k3H}, {When(), k3N},
};


// A row whose rule is nullptr is a decided Pass, while an auction with no row gets the table's
// kNotHandled answer, so deleting a nullptr row changes the result. Calls in parentheses are the
// opponents', slashes separate alternatives, and the bracketed pair makes one row serve both the
// direct and the balancing seat.
const AuctionEntry kTwoDiamondEntries[] = {
    {"1NT (2C) 2D (P/X)", nullptr},
    {"(1C/1H/1S) [P (P)] 1NT (P/2C) 2D (P)", nullptr},
};
// The overcall row takes only 1C and 1D openings, so 2H after (1H) or (1S) and our 1NT falls to
// kNotHandled.
const AuctionEntry kTwoHeartEntries[] = {
    {"1NT (2C/2D) 2H (P/X)", nullptr},
    {"(1C/1D) [P (P)] 1NT (P/2C/2D) 2H (P)", nullptr},
};
const AuctionEntry kTwoSpadeEntries[] = {
    {"1NT (2C/2D/2H) 2S (P/X)", nullptr},
    {"(1C/1D/1H/1S) [P (P)] 1NT (P/2C/2D/2H) 2S (P)", nullptr},
};
// Only 3C over their own 2C is a cue bid; over the other calls listed it is partner's suit and is
// passed. In the cue bid rule five-card suits are tested before four-card ones: four spades with
// five diamonds answers 3D, but 4-4 in the majors with three diamonds answers 3S.
const AuctionEntry kThreeClubEntries[] = {
    {"1NT (2C) 3C (P/X)", ClauseRule<kCueBidOfClubs>},
    {"1NT (2D/2H/2S/2NT) 3C (P/X)", nullptr},
    {"(1D/1H/1S) [P (P)] 1NT (P/2C/2D/2H/2S/2NT) 3C (P)", nullptr},
};
// Same split as for 3C, but the last answer is 3NT, given when neither major has four cards.
const AuctionEntry kThreeDiamondEntries[] = {
    {"1NT (2D) 3D (P/X)", ClauseRule<kCueBidOfDiamonds>},
    {"1NT (2H/2S/2NT/3C) 3D (P/X)", nullptr},
    {"(1H) [P (P)] 1NT (P/2C/2D/2H/2S/2NT/3C) 3D (P)", nullptr},
};
// Three hearts raise to 4H whatever the strength; a doubleton passes. After our 1NT opening, 3H
// over (2H) has no row and so is not taken as a heart suit.
const AuctionEntry kThreeHeartEntries[] = {
    {"1NT (2S/2NT/3C/3D) 3H (P)", ClauseRule<kHeartsToFour>},
    {"(1C/1D/1S) 1NT (P/2C/2D/2H/2S/2NT/3C/3D) 3H (P)", ClauseRule<kHeartsToFour>},
};
const AuctionEntry kThreeSpadeEntries[] = {
    {"1NT (2H/2NT/3C/3D/3H) 3S (P)", ClauseRule<kSpadesToFour>},
    {"(1C/1D/1H) 1NT (P/2C/2D/2H/2S/2NT/3C/3D/3H) 3S (P)", ClauseRule<kSpadesToFour>},
};

using T = AuctionTable;
// A table's name holds our side's two calls without the opponents' calls between them. A table
// built without entries answers kNotHandled for its whole code.
const T kDoubleTable("1NT X", T::kNotHandled);
const T kRedoubleTable("1NT XX", T::kNotHandled);
const T kTwoClubTable("1NT 2C", T::kNotHandled);
const T kTwoDiamondTable("1NT 2D", T::kNotHandled, kTwoDiamondEntries);
const T kTwoHeartTable("1NT 2H", T::kNotHandled, kTwoHeartEntries);
const T kTwoSpadeTable("1NT 2S", T::kNotHandled, kTwoSpadeEntries);
const T kTwoNotrumpTable("1NT 2NT", T::kNotHandled);
const T kThreeClubTable("1NT 3C", T::kNotHandled, kThreeClubEntries);
const T kThreeDiamondTable("1NT 3D", T::kNotHandled, kThreeDiamondEntries);
const T kThreeHeartTable("1NT 3H", T::kNotHandled, kThreeHeartEntries);
const T kThreeSpadeTable("1NT 3S", T::kNotHandled, kThreeSpadeEntries);

}  // namespace

// The tables are passed as template arguments, so they must stay namespace-scope objects; a table
// left off this list is never registered here.
void RegisterLaterCallsAfterOneNotrump(BidRules& rules) {
    AddAuctionTables<kDoubleTable, kRedoubleTable, kTwoClubTable, kTwoDiamondTable, kTwoHeartTable, kTwoSpadeTable,
                     kTwoNotrumpTable, kThreeClubTable, kThreeDiamondTable, kThreeHeartTable,
                     kThreeSpadeTable>(rules);
}
