// Our 1H opening in competition: opener's rebid after partner's second call
// of our side, and the redoubler's call after 1H (X) XX and opener's 2H.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/LaterCallsClauses.h"

namespace {

using namespace later_calls;

constexpr auto kDoubleOfTwoClubs = OtherMajorFirst(kSpades, k2S, kHearts, k2H, kDiamonds, k2D);
// Clubs need 3C because 2C is too low over 2D, while diamonds over 2C above fit at the two level.
constexpr auto kDoubleOfTwoDiamonds = OtherMajorFirst(kSpades, k2S, kHearts, k2H, kClubs, k3C);
// Six hearts are needed to take out the redouble, one more than in the minor openings.
constexpr auto kRedoubled = RaiseOrPass(kHearts, 6, k2H);
// Opener's 2H shows six hearts, so three more give nine and the raise goes straight to game, not
// to the three level as in a minor.
constexpr auto kRedoublerAfterTwoHearts = RaiseOrPass(kHearts, 3, k4H);

// After partner's cue bid of their spades.
const Clause kCueBidOfSpades[] = {
    {StoppedEverywhere(kSpades), k3N},
    {When().Len(kHearts, 6), k3H},
    {When().Len(kClubs, 5), k3C},
    {When().Len(kDiamonds, 5), k3D},
    {When(), k3H},
};

constexpr auto kAfterTwoNotrump = GameOrThreeOfTheMajor(kHearts);
// Needs five hearts for 4H where the next list needs three: with exactly four, this one bids 3NT
// and the next one 4H. It serves only partner's 2S over (2H).
constexpr auto kFiveHeartsOrNotrump = SuitOrElse(kHearts, 5, k4H, k3N);
constexpr auto kThreeHeartsOrNotrump = SuitOrElse(kHearts, 3, k4H, k3N);

const AuctionEntry kDoubleEntries[] = {
    {"1H (2C) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoClubs>},
    {"1H (2D) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoDiamonds>},
};
const AuctionEntry kRedoubleEntries[] = {{"1H (X) XX (P/1S/2C/2D)", ClauseRule<kRedoubled>}};
const AuctionEntry kTwoClubEntries[] = {
    {"1H (X) 2C (Pass, or any bid from 2D up to 4NT)", ClauseRule<kClubsToThree>},
};
const AuctionEntry kTwoDiamondEntries[] = {
    {"1H (X) 2D (Pass, or any bid from 2H up to 4NT)", ClauseRule<kDiamondsToThree>},
};
// Three meanings of 2S share this table: a cue bid over (1S), a spade suit over (2C), (2D) or a
// double, and an answer in hearts or notrump over (2H).
const AuctionEntry kTwoSpadeEntries[] = {
    {"1H (1S) 2S (Pass, or any bid from 2NT up to 4NT)", ClauseRule<kCueBidOfSpades>},
    {"1H (2C/2D) 2S (Pass, or any bid from 2NT up to 4NT)", ClauseRule<kSpadesGameTry>},
    {"1H (2H) 2S (Pass, or any bid from 2NT up to 4NT)", ClauseRule<kFiveHeartsOrNotrump>},
    {"1H (X) 2S (Pass, or any bid from 2NT up to 4NT)", ClauseRule<kSpadesToThree>},
};
const AuctionEntry kTwoNotrumpEntries[] = {{"1H (X) 2NT (any call up to 4NT)", ClauseRule<kAfterTwoNotrump>}};
// Over (2C) this is their suit, so opener places the contract in 4H or 3NT and cannot pass.
const AuctionEntry kThreeClubEntries[] = {
    {"1H (2C) 3C (any call up to 4NT)", ClauseRule<kThreeHeartsOrNotrump>},
    {"1H (X) 3C (Pass, or any bid from 3D up to 4NT)", nullptr},
};
// 3D over (2NT) is handled like the cue bid over (2D), not as a diamond suit.
const AuctionEntry kThreeDiamondEntries[] = {
    {"1H (2D/2NT) 3D (any call up to 4NT)", ClauseRule<kThreeHeartsOrNotrump>},
    {"1H (X) 3D (Pass, or any bid from 3H up to 4NT)", nullptr},
};
const AuctionEntry kThreeHeartEntries[] = {{"1H (X) 3H (Pass, or any bid from 3S up to 4NT)", nullptr}};
// Spades can be raised only where the opponents bid another suit; over (2S) the bid is a cue bid
// and opener picks 4H or 3NT.
const AuctionEntry kThreeSpadeEntries[] = {
    {"1H (2C/2D/3C/3D) 3S (any call up to 4NT)", ClauseRule<kSpadesToFour>},
    {"1H (2S) 3S (any call up to 4NT)", ClauseRule<kThreeHeartsOrNotrump>},
};

using T = AuctionTable;
// Tables are split by partner's second call, so a new pattern belongs in the table whose text
// names the same calls of our side.
const T kDoubleTable("1H X", T::kNotHandled, kDoubleEntries);
const T kRedoubleTable("1H XX", T::kNotHandled, kRedoubleEntries);
const T kOneSpadeTable("1H 1S", T::kNotHandled);
const T kOneNotrumpTable("1H 1NT", T::kNotHandled);
const T kTwoClubTable("1H 2C", T::kNotHandled, kTwoClubEntries);
const T kTwoDiamondTable("1H 2D", T::kNotHandled, kTwoDiamondEntries);
const T kTwoHeartTable("1H 2H", T::kNotHandled);
const T kTwoSpadeTable("1H 2S", T::kNotHandled, kTwoSpadeEntries);
const T kTwoNotrumpTable("1H 2NT", T::kNotHandled, kTwoNotrumpEntries);
const T kThreeClubTable("1H 3C", T::kNotHandled, kThreeClubEntries);
const T kThreeDiamondTable("1H 3D", T::kNotHandled, kThreeDiamondEntries);
const T kThreeHeartTable("1H 3H", T::kNotHandled, kThreeHeartEntries);
const T kThreeSpadeTable("1H 3S", T::kNotHandled, kThreeSpadeEntries);

}  // namespace

void RegisterLaterCallsAfterOneHeart(BidRules& rules) {
    // The tables are template arguments, so each must be a named object at namespace scope and not
    // a temporary.
    AddAuctionTables<kDoubleTable, kRedoubleTable, kOneSpadeTable, kOneNotrumpTable, kTwoClubTable, kTwoDiamondTable,
                     kTwoHeartTable, kTwoSpadeTable, kTwoNotrumpTable, kThreeClubTable, kThreeDiamondTable,
                     kThreeHeartTable, kThreeSpadeTable>(rules);
    // Covers the redoubler's turn after kRedoubled has produced 2H; when opener passes instead,
    // this pattern does not apply.
    rules.Add("1H (X) XX (any call) 2H (any call) ?", ClauseRule<kRedoublerAfterTwoHearts>);
}
