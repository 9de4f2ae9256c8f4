// Our 2C overcall, direct or balancing: the overcaller's second call after
// partner's answer. Most auctions pass partner's call.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/LaterCallsClauses.h"

namespace {

using namespace later_calls;

// Partner's 2NT: 3NT with 15 HCP and 3 HCP in the suits named.
constexpr auto kGame = NotrumpGame({});
// Both guards must hold: 15 HCP with 3 in spades but 2 in hearts passes. A king, or a queen with
// the jack, is enough for one suit.
constexpr auto kGameSpadesHearts = NotrumpGame({kSpades, kHearts});
constexpr auto kGameSpadesDiamonds = NotrumpGame({kSpades, kDiamonds});
constexpr auto kGameHeartsDiamonds = NotrumpGame({kHearts, kDiamonds});
constexpr auto kGameSpades = NotrumpGame({kSpades});
constexpr auto kGameHearts = NotrumpGame({kHearts});
constexpr auto kGameDiamonds = NotrumpGame({kDiamonds});

// Only the last row can raise: after (1H/1S) and a pass over 2C, three diamonds bid 3D. If 2C was
// doubled, or the opening was 1C or 1NT, 2D is passed.
const AuctionEntry kTwoDiamondEntries[] = {
    {"(1C/1H/1S) 2C (X) 2D (P/X)", nullptr},
    {"(1H/1S) P (P) 2C (X) 2D (P/X)", nullptr},
    {"(1C/1NT) 2C (P) 2D (P/X)", nullptr},
    {"(1NT) P (P) 2C (P) 2D (P/X)", nullptr},
    {"(1H/1S) [P (P)] 2C (P) 2D (P/X)", ClauseRule<kDiamondsToThree>},
};
// Only the last row looks at the hand: 16 HCP with three hearts bids 4H, 12 HCP with four bids 3H,
// and 17 HCP with two passes. A double of 2C or of 2H takes the auction to a passing row instead.
const AuctionEntry kTwoHeartEntries[] = {
    {"(1C/1D/1NT) 2C (P/2D) 2H (X)", nullptr},
    {"(1C/1NT) 2C (P/2D) 2H (P)", nullptr},
    {"(1NT) P (P) 2C (P/2D) 2H (P/X)", nullptr},
    {"(1C/1S) 2C (X) 2H (P)", nullptr},
    {"(1S) P (P) 2C (X) 2H (P)", nullptr},
    {"(1S) [P (P)] 2C (X) 2H (X)", nullptr},
    {"(1D/1S) [P (P)] 2C (P/2D) 2H (P)", ClauseRule<kHeartsGameTry>},
};
// The heart table's scheme with spades: the raise needs a 1D or 1H opening and a pass over 2S, and
// their 2H is added to the calls allowed before it.
const AuctionEntry kTwoSpadeEntries[] = {
    {"(1C/1D/1NT) 2C (P/2D/2H) 2S (X)", nullptr},
    {"(1C/1NT) 2C (P/2D/2H) 2S (P)", nullptr},
    {"(1NT) P (P) 2C (P/2D/2H) 2S (P/X)", nullptr},
    {"(1C/1H) 2C (X) 2S (P)", nullptr},
    {"(1H) P (P) 2C (X) 2S (P)", nullptr},
    {"(1H) [P (P)] 2C (X) 2S (X)", nullptr},
    {"(1D/1H) [P (P)] 2C (P/2D/2H) 2S (P)", ClauseRule<kSpadesGameTry>},
};
// The guards asked for are the suits other than clubs that the opponents have not shown. After
// (1D) and a pass that is both majors; if they bid 2H only spades remain, and if they double 2C
// neither major is asked for. Keep this pattern when adding a row. Each row with a rule ends in
// (P), so a double of 2NT never leads to 3NT here. After (1S) the rows for their two-level bids
// also cover the balancing seat, while after (1D) and (1H) they are direct only.
const AuctionEntry kTwoNotrumpEntries[] = {
    {"(1C) 2C (P/X) 2NT (P)", nullptr},
    {"(1C/1H/1S) 2C (X) 2NT (X)", nullptr},
    {"(1H/1S) P (P) 2C (X) 2NT (X)", nullptr},
    {"(1C/1NT) 2C (2D/2H/2S) 2NT (P)", nullptr},
    {"(1NT) P (P) 2C (2D/2H/2S) 2NT (P)", nullptr},
    {"(1C/1NT) 2C (P/2D/2H/2S) 2NT (X)", nullptr},
    {"(1NT) P (P) 2C (P/2D/2H/2S) 2NT (X)", nullptr},
    {"(1NT) [P (P)] 2C (P) 2NT (P)", nullptr},
    {"(1D) [P (P)] 2C (P) 2NT (P)", ClauseRule<kGameSpadesHearts>},
    {"(1D) [P (P)] 2C (X) 2NT (P)", ClauseRule<kGame>},
    {"(1D) 2C (2D) 2NT (P)", ClauseRule<kGameSpadesHearts>},
    {"(1D) 2C (2H) 2NT (P)", ClauseRule<kGameSpades>},
    {"(1D) 2C (2S) 2NT (P)", ClauseRule<kGameHearts>},
    {"(1H) [P (P)] 2C (P) 2NT (P)", ClauseRule<kGameSpadesDiamonds>},
    {"(1H) [P (P)] 2C (X) 2NT (P)", ClauseRule<kGameDiamonds>},
    {"(1H) 2C (2D) 2NT (P)", ClauseRule<kGameSpades>},
    {"(1H) 2C (2H) 2NT (P)", ClauseRule<kGameSpadesDiamonds>},
    {"(1H) 2C (2S) 2NT (P)", ClauseRule<kGameDiamonds>},
    {"(1S) [P (P)] 2C (P) 2NT (P)", ClauseRule<kGameHeartsDiamonds>},
    {"(1S) [P (P)] 2C (X) 2NT (P)", ClauseRule<kGameDiamonds>},
    {"(1S) [P (P)] 2C (2D) 2NT (P)", ClauseRule<kGameHearts>},
    {"(1S) [P (P)] 2C (2H) 2NT (P)", ClauseRule<kGameDiamonds>},
    {"(1S) [P (P)] 2C (2S) 2NT (P)", ClauseRule<kGameHeartsDiamonds>},
};
// Partner's raise is passed throughout. The doubled case over (2H) has its own row because it
// leaves out the 1H opening: (1H) 2C (2H) 3C (X) is not listed.
const AuctionEntry kThreeClubEntries[] = {
    {"(1D/1H/1S/1NT) 2C (P/2D/2H/2S/2NT) 3C (P)", nullptr},
    {"(1D/1H/1S/1NT) 2C (P/2D/2S/2NT) 3C (X)", nullptr},
    {"(1D/1S/1NT) 2C (2H) 3C (X)", nullptr},
    {"(1NT) P (P) 2C (P/2D/2H/2S/2NT) 3C (P/X)", nullptr},
};
// Only the direct 2C over their 1C is covered. The doubled row omits (X) over 2C, so an auction
// with both doubles is not handled.
const AuctionEntry kThreeHeartEntries[] = {
    {"(1C) 2C (P/X/2D/2H/2S/2NT/3C/3D) 3H (P)", nullptr},
    {"(1C) 2C (P/2D/2H/2S/2NT/3C/3D) 3H (X)", nullptr},
};
const AuctionEntry kThreeSpadeEntries[] = {
    {"(1C) 2C (P/X/2D/2H/2S/2NT/3C/3D/3H) 3S (P)", nullptr},
    {"(1C) 2C (P/2D/2H/2S/2NT/3C/3D/3H) 3S (X)", nullptr},
};

using T = AuctionTable;
// Partner's double, redouble and 3D have tables without rows, so these codes answer kNotHandled
// for every auction.
const T kDoubleTable("2C X", T::kNotHandled);
const T kRedoubleTable("2C XX", T::kNotHandled);
const T kTwoDiamondTable("2C 2D", T::kNotHandled, kTwoDiamondEntries);
const T kTwoHeartTable("2C 2H", T::kNotHandled, kTwoHeartEntries);
const T kTwoSpadeTable("2C 2S", T::kNotHandled, kTwoSpadeEntries);
const T kTwoNotrumpTable("2C 2NT", T::kNotHandled, kTwoNotrumpEntries);
const T kThreeClubTable("2C 3C", T::kNotHandled, kThreeClubEntries);
const T kThreeDiamondTable("2C 3D", T::kNotHandled);
const T kThreeHeartTable("2C 3H", T::kNotHandled, kThreeHeartEntries);
const T kThreeSpadeTable("2C 3S", T::kNotHandled, kThreeSpadeEntries);

}  // namespace

// Registers one table for each answer from X to 3S, except 3NT, which has no table here.
void RegisterLaterCallsAfterTwoClubOvercall(BidRules& rules) {
    AddAuctionTables<kDoubleTable, kRedoubleTable, kTwoDiamondTable, kTwoHeartTable, kTwoSpadeTable, kTwoNotrumpTable,
                     kThreeClubTable, kThreeDiamondTable, kThreeHeartTable, kThreeSpadeTable>(rules);
}
