// Our 1C opening in competition: opener's rebid after partner's second call
// of our side, and the redoubler's call after 1C (X) XX and opener's 2C.
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"
#include "games/bridge_ai/bidding/competitive/LaterCallsClauses.h"

namespace {

using namespace later_calls;

// After partner's negative double.

const Clause kDoubleOfOneDiamond[] = {
    {When().Len(kHearts, 6).Preferred(kHearts), k2H},
    {When().Len(kSpades, 6), k2S},
    {When().Len(kClubs, 6), k2C},
    {When().Len(kHearts, 5).Preferred(kHearts), k2H},
    {When().Len(kSpades, 5), k2S},
    {When().Len(kHearts, 4).Preferred(kHearts), k2H},
    {When().Len(kSpades, 4), k2S},
    {When().Len(kHearts, 3).Preferred(kHearts), k1H},
    {When(), k1S},
};

// After (2H) or (2S): the other major bid `call` (2S or 3H).
constexpr ClauseList<7> DoubleOfTwoMajor(BridgeSuit other, int call) {
    // Length needs fall step by step, so a longer holding lower down can beat a short one above
    // it: after (2H), three spades and four diamonds bid 3D, but three of each with five clubs bid
    // 2S. The last line is left with at most one card in the other major, two diamonds and five
    // clubs. The seven clauses match the list's size argument, so change both together.
    return ClauseList<7>()
        .Add(When().Len(other, 4), call)
        .Add(When().Len(kDiamonds, 4), k3D)
        .Add(When().Len(kClubs, 6), k3C)
        .Add(When().Len(other, 3), call)
        .Add(When().Len(kDiamonds, 3), k3D)
        .Add(When().Len(other, 2), call)
        .Add(When(), k3D);
}

constexpr auto kDoubleOfOneHeart = OtherMajorOrMinor(kSpades, kDiamonds, 5, kClubs, 6);
constexpr auto kDoubleOfOneSpade = OtherMajorOrMinor(kHearts, kDiamonds, 5, kClubs, 6);
constexpr auto kDoubleOfTwoDiamonds = MajorLadder(5, kClubs, k3C);
// The call is passed in because the level differs: spades can be bid at two over 2H, while hearts
// over 2S must go to three.
constexpr auto kDoubleOfTwoHearts = DoubleOfTwoMajor(kSpades, k2S);
constexpr auto kDoubleOfTwoSpades = DoubleOfTwoMajor(kHearts, k3H);

// Opener takes out the redouble only with five clubs, which is what the redoubler's rule below can
// count on.
const Clause kRedoubled[] = {{When().Len(kClubs, 5), k2C}, {When(), kPass}};
// Three clubs opposite opener's five make at least eight, enough for 3C; with fewer the redoubler
// passes 2C.
constexpr auto kRedoublerAfterTwoClubs = RaiseOrPass(kClubs, 3, k3C);

// After partner's cue bid.

const Clause kCueBidOfDiamonds[] = {
    {StoppedEverywhere(kDiamonds), k3N},
    {When().Len(kHearts, 5).Preferred(kHearts), k3H},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kClubs, 6), k3C},
    {When().Len(kHearts, 4).Preferred(kHearts), k2H},
    {When().Len(kSpades, 4), k2S},
    {When(), k2N},
};

// Spades and diamonds are each tested twice, and six clubs stand between the two rounds. Four
// spades with six clubs therefore bid 3C, and four spades with five diamonds bid 3D. With five
// spades the bid jumps to 3S, so 2S shows exactly four.
const Clause kCueBidOfHearts[] = {
    {StoppedEverywhere(kHearts), k3N},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kDiamonds, 5), k3D},
    {When().Len(kClubs, 6), k3C},
    {When().Len(kSpades, 4), k2S},
    {When().Len(kDiamonds, 4), k3D},
    {When(), k2N},
};

// Hearts have no four-card line, unlike spades over the heart cue bid: 2H is too low over 2S, and
// 3H is kept for five. Four hearts without a minor to show end in 2NT.
const Clause kCueBidOfSpades[] = {
    {StoppedEverywhere(kSpades), k3N},
    {When().Len(kHearts, 5), k3H},
    {When().Len(kDiamonds, 5), k3D},
    {When().Len(kClubs, 6), k3C},
    {When().Len(kDiamonds, 4), k3D},
    {When(), k2N},
};

constexpr auto kDiamondsToFive = RaiseOrPass(kDiamonds, 4, k5D);
// Answers partner's bids of a suit the opponents hold, where passing would leave us playing in it:
// four clubs go to 5C and any other hand to 3NT.
constexpr auto kClubsOrNotrump = SuitOrElse(kClubs, 4, k5C, k3N);
const Clause kThreeClubs[] = {{When(), k3C}};

const AuctionEntry kDoubleEntries[] = {
    {"1C (1D) X (any call up to 3NT)", ClauseRule<kDoubleOfOneDiamond>},
    {"1C (1H) X (any call up to 3NT)", ClauseRule<kDoubleOfOneHeart>},
    {"1C (1S) X (any call up to 3NT)", ClauseRule<kDoubleOfOneSpade>},
    {"1C (2D) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoDiamonds>},
    {"1C (2H) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoHearts>},
    {"1C (2S) X (any call up to 3NT)", ClauseRule<kDoubleOfTwoSpades>},
};
const AuctionEntry kRedoubleEntries[] = {{"1C (X) XX (P/1D/1H/1S)", ClauseRule<kRedoubled>}};
// The same 2D is a cue bid over (1D) and a diamond suit over the other calls, so the opponents'
// call selects the rule.
const AuctionEntry kTwoDiamondEntries[] = {
    {"1C (1D) 2D (any call up to 4NT)", ClauseRule<kCueBidOfDiamonds>},
    {"1C (1H/1S/2C) 2D (any call up to 4NT)", ClauseRule<kDiamondsToThree>},
    {"1C (X) 2D (P/2H/2S/2NT/3C)", ClauseRule<kDiamondsToThree>},
};
// A double in place of an overcall leads to the three-level rule, not the game try.
const AuctionEntry kTwoHeartEntries[] = {
    {"1C (1D/1S/2D) 2H (any call up to 4NT)", ClauseRule<kHeartsGameTry>},
    {"1C (1H) 2H (any call up to 4NT)", ClauseRule<kCueBidOfHearts>},
    {"1C (X) 2H (P/2S/2NT/3C/3D)", ClauseRule<kHeartsToThree>},
};
const AuctionEntry kTwoSpadeEntries[] = {
    {"1C (1D/1H/2D/2H) 2S (any call up to 4NT)", ClauseRule<kSpadesGameTry>},
    {"1C (1S) 2S (any call up to 4NT)", ClauseRule<kCueBidOfSpades>},
    {"1C (2C) 2S (any call up to 4NT)", ClauseRule<kClubsOrNotrump>},
    {"1C (X) 2S (P/2NT/3C/3D/3H)", ClauseRule<kSpadesToThree>},
};
// The single clause has no condition, so opener bids 3C with every hand.
const AuctionEntry kTwoNotrumpEntries[] = {{"1C (X) 2NT (any call up to 4NT)", ClauseRule<kThreeClubs>}};
const AuctionEntry kThreeClubEntries[] = {{"1C (X) 3C (any call up to 4NT)", nullptr}};
const AuctionEntry kThreeDiamondEntries[] = {
    {"1C (2D) 3D (any call up to 4NT)", ClauseRule<kClubsOrNotrump>},
    {"1C (2H/2S) 3D (any call up to 4NT)", ClauseRule<kDiamondsToFive>},
};
// Over (2D) the 3H bid skips a level, since 2H was available; over (2S), (2NT) and (3D) it is the
// cheapest heart bid. The two cases use different rules, and over (2H) it is a cue bid.
const AuctionEntry kThreeHeartEntries[] = {
    {"1C (2D) 3H (any call up to 4NT)", ClauseRule<kHeartsToFour>},
    {"1C (2H) 3H (any call up to 4NT)", ClauseRule<kClubsOrNotrump>},
    {"1C (2S/2NT/3D) 3H (any call up to 4NT)", ClauseRule<kFourHearts>},
};
const AuctionEntry kThreeSpadeEntries[] = {
    {"1C (2D/2H/2NT/3D/3H) 3S (any call up to 4NT)", ClauseRule<kSpadesToFour>},
    {"1C (2S) 3S (any call up to 4NT)", ClauseRule<kClubsOrNotrump>},
};

using T = AuctionTable;
// The text names our side's calls only, here 1C then X, and the entries of each table must begin
// with those calls once the opponents' are left out.
const T kDoubleTable("1C X", T::kNotHandled, kDoubleEntries);
const T kRedoubleTable("1C XX", T::kNotHandled, kRedoubleEntries);
// This table and the next four get no entries, but they are registered with the rest.
const T kOneDiamondTable("1C 1D", T::kNotHandled);
const T kOneHeartTable("1C 1H", T::kNotHandled);
const T kOneSpadeTable("1C 1S", T::kNotHandled);
const T kOneNotrumpTable("1C 1NT", T::kNotHandled);
const T kTwoClubTable("1C 2C", T::kNotHandled);
const T kTwoDiamondTable("1C 2D", T::kNotHandled, kTwoDiamondEntries);
const T kTwoHeartTable("1C 2H", T::kNotHandled, kTwoHeartEntries);
const T kTwoSpadeTable("1C 2S", T::kNotHandled, kTwoSpadeEntries);
const T kTwoNotrumpTable("1C 2NT", T::kNotHandled, kTwoNotrumpEntries);
const T kThreeClubTable("1C 3C", T::kNotHandled, kThreeClubEntries);
const T kThreeDiamondTable("1C 3D", T::kNotHandled, kThreeDiamondEntries);
const T kThreeHeartTable("1C 3H", T::kNotHandled, kThreeHeartEntries);
const T kThreeSpadeTable("1C 3S", T::kNotHandled, kThreeSpadeEntries);

}  // namespace

void RegisterLaterCallsAfterOneClub(BidRules& rules) {
    AddAuctionTables<kDoubleTable, kRedoubleTable, kOneDiamondTable, kOneHeartTable, kOneSpadeTable, kOneNotrumpTable,
                     kTwoClubTable, kTwoDiamondTable, kTwoHeartTable, kTwoSpadeTable, kTwoNotrumpTable,
                     kThreeClubTable, kThreeDiamondTable, kThreeHeartTable, kThreeSpadeTable>(rules);
    // Registered on its own because the redoubler calls here, one round after the opener's choice
    // in kRedoubleTable.
    rules.Add("1C (X) XX (any call) 2C (any call) ?", ClauseRule<kRedoublerAfterTwoClubs>);
}
