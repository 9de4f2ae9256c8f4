// Our 1S opening in competition: opener's rebid after partner's second call
// of our side, and the redoubler's call after 1S (X) XX and opener's 2S.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/LaterCallsClauses.h"

namespace {

using namespace later_calls;

// Clause order decides: with six spades, four hearts bid 2H but three hearts bid 2S. A hand with
// five spades, two hearts and five diamonds fails the first three tests and bids 2D; with 5-2-3-3
// it reaches the last line and bids 2H on a doubleton.
constexpr auto kDoubleOfTwoClubs = OtherMajorFirst(kHearts, k2H, kSpades, k2S, kDiamonds, k2D);
// The minor answer costs a level here, because 2C is below their 2D.
constexpr auto kDoubleOfTwoDiamonds = OtherMajorFirst(kHearts, k2H, kSpades, k2S, kClubs, k3C);
// The auctions using this rule stop at (2H), so 2S is still a legal bid in each of them.
constexpr auto kRedoubled = RaiseOrPass(kSpades, 6, k2S);
// When opener's 2S came from kRedoubled it shows six spades, so three here make a nine-card fit.
// No strength is tested.
constexpr auto kRedoublerAfterTwoSpades = RaiseOrPass(kSpades, 3, k4S);

// This rule has no Pass: 15 HCP with three spades bids 4S, and 14 HCP bids 3S.
constexpr auto kAfterTwoNotrump = GameOrThreeOfTheMajor(kSpades);
// Both answers are game, with no test of strength; only spade length chooses, so a four-card spade
// suit goes to 3NT.
constexpr auto kSpadesOrNotrump = SuitOrElse(kSpades, 5, k4S, k3N);
constexpr auto kHeartsOrNotrump = SuitOrElse(kHearts, 3, k4H, k3N);

const AuctionEntry kDoubleEntries[] = {
    {"1S (2C) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoClubs>},
    {"1S (2D) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoDiamonds>},
};
// These rows are opener's turn. The redoubler's next turn comes one round later and is registered
// separately below.
const AuctionEntry kRedoubleEntries[] = {{"1S (X) XX (P/2C/2D/2H)", ClauseRule<kRedoubled>}};
const AuctionEntry kTwoClubEntries[] = {
    {"1S (X) 2C (Pass, or any bid from 2D up to 4NT)", ClauseRule<kClubsToThree>},
};
const AuctionEntry kTwoDiamondEntries[] = {
    {"1S (X) 2D (Pass, or any bid from 2H up to 4NT)", ClauseRule<kDiamondsToThree>},
};
const AuctionEntry kTwoHeartEntries[] = {
    {"1S (X) 2H (Pass, or any bid from 2S up to 4NT)", ClauseRule<kHeartsToThree>},
};
const AuctionEntry kTwoNotrumpEntries[] = {
    {"1S (X) 2NT (Pass, or any bid from 3C up to 4NT)", ClauseRule<kAfterTwoNotrump>},
};
// After (2C), 3C is a cue bid and opener must choose a game; after (X) it is partner's own suit,
// and the nullptr row passes it.
const AuctionEntry kThreeClubEntries[] = {
    {"1S (2C) 3C (any call up to 4NT)", ClauseRule<kSpadesOrNotrump>},
    {"1S (X) 3C (Pass, or any bid from 3D up to 4NT)", nullptr},
};
const AuctionEntry kThreeDiamondEntries[] = {
    {"1S (2D) 3D (any call up to 4NT)", ClauseRule<kSpadesOrNotrump>},
    {"1S (X) 3D (Pass, or any bid from 3H up to 4NT)", nullptr},
};
// The same 3H gets different answers: after (2H/2S) opener looks at spade length, after (3C/3D) at
// heart length, since there hearts are partner's suit.
const AuctionEntry kThreeHeartEntries[] = {
    {"1S (2H/2S) 3H (any call up to 4NT)", ClauseRule<kSpadesOrNotrump>},
    {"1S (3C/3D) 3H (any call up to 4NT)", ClauseRule<kHeartsOrNotrump>},
    {"1S (X) 3H (Pass, or any bid from 3S up to 4NT)", nullptr},
};
const AuctionEntry kThreeSpadeEntries[] = {{"1S (X) 3S (Pass, or any bid from 3NT up to 4NT)", nullptr}};

using T = AuctionTable;
// Each table is keyed by our two calls, and its rows then separate the auctions by what the
// opponents did. The 1NT and 2S tables have no rows, so those codes stay kNotHandled.
const T kDoubleTable("1S X", T::kNotHandled, kDoubleEntries);
const T kRedoubleTable("1S XX", T::kNotHandled, kRedoubleEntries);
const T kOneNotrumpTable("1S 1NT", T::kNotHandled);
const T kTwoClubTable("1S 2C", T::kNotHandled, kTwoClubEntries);
const T kTwoDiamondTable("1S 2D", T::kNotHandled, kTwoDiamondEntries);
const T kTwoHeartTable("1S 2H", T::kNotHandled, kTwoHeartEntries);
const T kTwoSpadeTable("1S 2S", T::kNotHandled);
const T kTwoNotrumpTable("1S 2NT", T::kNotHandled, kTwoNotrumpEntries);
const T kThreeClubTable("1S 3C", T::kNotHandled, kThreeClubEntries);
const T kThreeDiamondTable("1S 3D", T::kNotHandled, kThreeDiamondEntries);
const T kThreeHeartTable("1S 3H", T::kNotHandled, kThreeHeartEntries);
const T kThreeSpadeTable("1S 3S", T::kNotHandled, kThreeSpadeEntries);

}  // namespace

void RegisterLaterCallsAfterOneSpade(BidRules& rules) {
    AddAuctionTables<kDoubleTable, kRedoubleTable, kOneNotrumpTable, kTwoClubTable, kTwoDiamondTable, kTwoHeartTable,
                     kTwoSpadeTable, kTwoNotrumpTable, kThreeClubTable, kThreeDiamondTable, kThreeHeartTable,
                     kThreeSpadeTable>(rules);
    // This auction holds three calls of our side, so it does not fit the two-call table names and
    // is added by its full pattern.
    rules.Add("1S (X) XX (any call) 2S (any call) ?", ClauseRule<kRedoublerAfterTwoSpades>);
}
