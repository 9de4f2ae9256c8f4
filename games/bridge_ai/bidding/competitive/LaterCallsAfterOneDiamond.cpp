// Our 1D opening in competition: opener's rebid after partner's second call
// of our side, and the redoubler's call after 1D (X) XX and opener's 2D.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/LaterCallsClauses.h"

namespace {

using namespace later_calls;

// After partner's negative double.

constexpr auto kDoubleOfOneHeart = OtherMajorOrMinor(kSpades, kClubs, 5, kDiamonds, 6);
constexpr auto kDoubleOfOneSpade = OtherMajorOrMinor(kHearts, kClubs, 5, kDiamonds, 6);
// The minor can be shown at 2D here, as it outranks their clubs; after a 1C opening and (2D) the
// same builder is given 3C.
constexpr auto kDoubleOfTwoClubs = MajorLadder(4, kDiamonds, k2D);

// After (2H) or (2S): the other major at the three level.
constexpr ClauseList<5> DoubleOfTwoMajor(BridgeSuit other) {
    // Both majors are bid at the three level, so the call follows from the suit and needs no
    // argument of its own. Three cards in the other major come before five clubs, so that holding
    // bids the major. The last line is left with at most two cards in the major, five diamonds and
    // four clubs: 2-3-4-4 after (2H) still bids 3S.
    return ClauseList<5>()
        .Add(When().Len(other, 4), SuitBid(3, other))
        .Add(When().Len(kDiamonds, 6), k3D)
        .Add(When().Len(other, 3), SuitBid(3, other))
        .Add(When().Len(kClubs, 5), k3C)
        .Add(When(), SuitBid(3, other));
}

constexpr auto kDoubleOfTwoHearts = DoubleOfTwoMajor(kSpades);
constexpr auto kDoubleOfTwoSpades = DoubleOfTwoMajor(kHearts);

constexpr auto kRedoubled = RaiseOrPass(kDiamonds, 5, k2D);
// Opener's 2D over the redouble shows five diamonds, so three more make at least eight.
constexpr auto kRedoublerAfterTwoDiamonds = RaiseOrPass(kDiamonds, 3, k3D);

// After partner's cue bid.

const Clause kCueBidOfHearts[] = {
    {StoppedEverywhere(kHearts), k3N},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kClubs, 5), k3C},
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kSpades, 4), k2S},
    {When(), k2N},
};

// Four clubs are tested only after six diamonds: with four clubs, six diamonds bid 3D but five
// diamonds bid 3C. Four hearts have no line, because 2H is too low over 2S, so such a hand can end
// in 2NT.
const Clause kCueBidOfSpades[] = {
    {StoppedEverywhere(kSpades), k3N},
    {When().Len(kHearts, 5), k3H},
    {When().Len(kClubs, 5), k3C},
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kClubs, 4), k3C},
    {When(), k2N},
};

constexpr auto kClubsToFive = RaiseOrPass(kClubs, 4, k5C);
// Used only after (2D) 2S. The five-card version below serves the other bids of an opponent's
// suit, so with exactly four diamonds the first bids 5D and the second 3NT.
constexpr auto kFourDiamondsOrNotrump = SuitOrElse(kDiamonds, 4, k5D, k3N);
constexpr auto kFiveDiamondsOrNotrump = SuitOrElse(kDiamonds, 5, k5D, k3N);
// No condition, so partner's 2NT over the double is answered with 3D on any hand.
const Clause kThreeDiamonds[] = {{When(), k3D}};

const AuctionEntry kDoubleEntries[] = {
    {"1D (1H) X (any call up to 3NT)", ClauseRule<kDoubleOfOneHeart>},
    {"1D (1S) X (any call up to 3NT)", ClauseRule<kDoubleOfOneSpade>},
    {"1D (2C) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoClubs>},
    {"1D (2H) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoHearts>},
    {"1D (2S) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoSpades>},
};
const AuctionEntry kRedoubleEntries[] = {{"1D (X) XX (P/1H/1S/2C)", ClauseRule<kRedoubled>}};
const AuctionEntry kTwoClubEntries[] = {
    {"1D (X) 2C (Pass, or any bid from 2D up to 4NT)", ClauseRule<kClubsToThree>},
};
// Hearts are a cue bid only over (1H). Over (1S) or (2C) they are partner's suit with a game try,
// and over the double the three-level rule applies.
const AuctionEntry kTwoHeartEntries[] = {
    {"1D (1H) 2H (any call up to 4NT)", ClauseRule<kCueBidOfHearts>},
    {"1D (1S/2C) 2H (any call up to 4NT)", ClauseRule<kHeartsGameTry>},
    {"1D (X) 2H (Pass, or any bid from 2S up to 4NT)", ClauseRule<kHeartsToThree>},
};
// As worded, these patterns take a pass or a bid from the next opponent and leave out a double,
// which "any call" in the neighbouring tables would include.
const AuctionEntry kTwoSpadeEntries[] = {
    {"1D (1H/2C/2H) 2S (Pass, or any bid from 2NT up to 4NT)", ClauseRule<kSpadesGameTry>},
    {"1D (1S) 2S (Pass, or any bid from 2NT up to 4NT)", ClauseRule<kCueBidOfSpades>},
    {"1D (2D) 2S (Pass, or any bid from 2NT up to 4NT)", ClauseRule<kFourDiamondsOrNotrump>},
    {"1D (X) 2S (Pass, or any bid from 2NT up to 4NT)", ClauseRule<kSpadesToThree>},
};
const AuctionEntry kTwoNotrumpEntries[] = {{"1D (X) 2NT (any call up to 4NT)", ClauseRule<kThreeDiamonds>}};
// Over (2C) partner's 3C is their suit, so opener must choose a game: 5D with five diamonds, else
// 3NT. Over the other overcalls clubs are natural and can be raised or passed.
const AuctionEntry kThreeClubEntries[] = {
    {"1D (2C) 3C (any call up to 4NT)", ClauseRule<kFiveDiamondsOrNotrump>},
    {"1D (2D/2H/2S) 3C (Pass, or any bid from 3D up to 4NT)", ClauseRule<kClubsToFive>},
    {"1D (X) 3C (Pass, or any bid from 3D up to 4NT)", nullptr},
};
const AuctionEntry kThreeDiamondEntries[] = {{"1D (X) 3D (Pass, or any bid from 3H up to 4NT)", nullptr}};
// (2NT) shares the rule of the heart cue bid here, while 3S over (2NT) below is treated as a spade
// suit. Moving an overcall between rows changes what partner's bid means.
const AuctionEntry kThreeHeartEntries[] = {
    {"1D (2C) 3H (any call up to 4NT)", ClauseRule<kHeartsToFour>},
    {"1D (2H/2NT) 3H (any call up to 4NT)", ClauseRule<kFiveDiamondsOrNotrump>},
    {"1D (2S/3C) 3H (any call up to 4NT)", ClauseRule<kFourHearts>},
};
const AuctionEntry kThreeSpadeEntries[] = {
    {"1D (2C/2H/2NT) 3S (any call up to 4NT)", ClauseRule<kSpadesToFour>},
    {"1D (2S) 3S (any call up to 4NT)", ClauseRule<kFiveDiamondsOrNotrump>},
    {"1D (3C/3H) 3S (any call up to 4NT)", ClauseRule<kFourSpades>},
};

using T = AuctionTable;
const T kDoubleTable("1D X", T::kNotHandled, kDoubleEntries);
const T kRedoubleTable("1D XX", T::kNotHandled, kRedoubleEntries);
// Tables without a third argument have no entries: the two majors at the one level, 1NT and 2D.
const T kOneHeartTable("1D 1H", T::kNotHandled);
const T kOneSpadeTable("1D 1S", T::kNotHandled);
const T kOneNotrumpTable("1D 1NT", T::kNotHandled);
const T kTwoClubTable("1D 2C", T::kNotHandled, kTwoClubEntries);
const T kTwoDiamondTable("1D 2D", T::kNotHandled);
const T kTwoHeartTable("1D 2H", T::kNotHandled, kTwoHeartEntries);
const T kTwoSpadeTable("1D 2S", T::kNotHandled, kTwoSpadeEntries);
const T kTwoNotrumpTable("1D 2NT", T::kNotHandled, kTwoNotrumpEntries);
const T kThreeClubTable("1D 3C", T::kNotHandled, kThreeClubEntries);
const T kThreeDiamondTable("1D 3D", T::kNotHandled, kThreeDiamondEntries);
const T kThreeHeartTable("1D 3H", T::kNotHandled, kThreeHeartEntries);
const T kThreeSpadeTable("1D 3S", T::kNotHandled, kThreeSpadeEntries);

}  // namespace

// Opener's rebids go in through the tables, one for each second call by partner. A new table must
// also be named in this list to take effect.
void RegisterLaterCallsAfterOneDiamond(BidRules& rules) {
    AddAuctionTables<kDoubleTable, kRedoubleTable, kOneHeartTable, kOneSpadeTable, kOneNotrumpTable, kTwoClubTable,
                     kTwoDiamondTable, kTwoHeartTable, kTwoSpadeTable, kTwoNotrumpTable, kThreeClubTable,
                     kThreeDiamondTable, kThreeHeartTable, kThreeSpadeTable>(rules);
    // The call after opener's 2D belongs to the redoubler, so it is a pattern of its own and not
    // an entry of kRedoubleTable.
    rules.Add("1D (X) XX (any call) 2D (any call) ?", ClauseRule<kRedoublerAfterTwoDiamonds>);
}
