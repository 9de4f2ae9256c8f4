// Partner's 2NT opening, three-level preempts and 3NT opening: responder's
// first call and the later calls.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 2NT – ?
constexpr Clause kRespondToTwoNotrump[] = {
    {When().Hcp(18), k7N},
    {When().Hcp(14).SomeSuit(6, 8), k4C},
    {When().Hcp(13), k6N},
    {When().Hcp(12), k4N},
    {When().Len(kHearts, 5).Hcp(kHearts, 5), k3D},
    {When().Len(kSpades, 5).Hcp(kSpades, 5), k3H},
    {When().Len(kSpades, 4).Hcp(5), k3C},
    {When().Len(kHearts, 4).Hcp(5), k3C},
    {When().Hcp(5), k3N},
    {When(), kPass},
};

// The transfers completed: 2NT – 3D – ?, 2NT – 3H – ?
constexpr Clause k2N3D[] = {
    {When(), k3H},
};

// Responder's 3H comes from five or more spades with at least 5 HCP in them, so the opener's own
// hand is not tested: the empty When() matches any hand and 3S is the one answer.
constexpr Clause k2N3H[] = {
    {When(), k3S},
};

// 2NT – 4NT – ?
constexpr auto k2N4N = IfElse(When().Hcp(21), k6N, kPass);

// A long suit s over a preempt: six cards, or five with 9 HCP in them.
constexpr When LongSuit(BridgeSuit s) { return When().Hcp(15).Len(s, 6); }
// The conditions chained on one When must all hold, so the alternative "six cards, or five good
// ones" takes two clauses with the same call. Counting ace 4, king 3, queen 2 and jack 1, nine
// points in a suit need its ace, king and queen: ace, king and jack give only 8.
constexpr When GoodFive(BridgeSuit s) { return When().Hcp(15).Len(s, 5).Hcp(s, 9); }

// 3C – ?
constexpr Clause kOverThreeClubs[] = {
    {When().Hcp(18).Len(kClubs, 3).ShortestAtMost(0), k5C},
    {When().Len(kClubs, 2).PartScore(40), kPass},
    {When().Hcp(18).Hcp(kDiamonds, 3).Hcp(kHearts, 3).Hcp(kSpades, 3), k3N},
    {When().Len(kClubs, 2), kPass},
    {LongSuit(kDiamonds), k3D},
    {GoodFive(kDiamonds), k3D},
    {LongSuit(kHearts), k3H},
    {GoodFive(kHearts), k3H},
    {LongSuit(kSpades), k3S},
    {GoodFive(kSpades), k3S},
    {When(), kPass},
};

// 3D – ?
constexpr Clause kOverThreeDiamonds[] = {
    {When().Hcp(18).Len(kDiamonds, 3).ShortestAtMost(0), k5D},
    {When().Hcp(18).Hcp(kClubs, 3).Hcp(kHearts, 3).Hcp(kSpades, 3), k3N},
    {When().Len(kDiamonds, 2), kPass},
    {LongSuit(kHearts), k3H},
    {GoodFive(kHearts), k3H},
    {LongSuit(kSpades), k3S},
    {GoodFive(kSpades), k3S},
    {When(), kPass},
};

// 3H – ?
constexpr Clause kOverThreeHearts[] = {
    {When().Hcp(16).Len(kHearts, 2).ShortestAtMost(0), k4H},
    {When().Hcp(16).Len(kHearts, 3), k4H},
    {When().Hcp(18).Hcp(kClubs, 3).Hcp(kDiamonds, 3).Hcp(kSpades, 3), k3N},
    {When().Len(kHearts, 2), kPass},
    {LongSuit(kSpades), k3S},
    {GoodFive(kSpades), k3S},
    {When(), kPass},
};

// 3S – ?
constexpr Clause kOverThreeSpades[] = {
    {When().Hcp(16).Len(kSpades, 2).ShortestAtMost(0), k4S},
    {When().Hcp(16).Len(kSpades, 3), k4S},
    {When().Len(kSpades, 2).PartScore(10), kPass},
    {When().Hcp(18).Hcp(kClubs, 3).Hcp(kDiamonds, 3).Hcp(kHearts, 3), k3N},
    {When(), kPass},
};

// 3NT – ?
constexpr Clause kRespondToThreeNotrump[] = {
    {When().Hcp(12), k7N},
    {When().Hcp(8), k6N},
    {When().Len(kHearts, 5).Hcp(kHearts, 2), k4D},
    {When().Len(kSpades, 5).Hcp(kSpades, 2), k4H},
    {When().Len(kSpades, 4).Len(kHearts, 4).Hcp(3), k4C},
    {When(), kPass},
};

// The calls after 3NT – 4C.
constexpr Clause k3N4C4D[] = {
    {When().Len(kHearts, 5), k4H},
    {When().Len(kSpades, 5), k4S},
    {When(), k4N},
};

// The opener's choice after responder's 4H or 4S, which k3N4C4D bids on five cards. Three cards in
// m make at least eight together, but they must also hold 4 HCP: K-J-x passes, Q-J-x has 3 and
// goes back to 4NT.
constexpr auto FiveCardMajorOverFourDiamonds(BridgeSuit m) {
    return IfElse(When().Len(m, 3).Hcp(m, 4), kPass, k4N);
}
// ClauseRule takes its table as a template argument, so each result is kept as a compile-time
// constant, one for each major.
constexpr auto k3N4C4D4H = FiveCardMajorOverFourDiamonds(kHearts);
constexpr auto k3N4C4D4S = FiveCardMajorOverFourDiamonds(kSpades);

// IfElse takes the condition, the call when it holds and the call otherwise. A 4C from
// kRespondToThreeNotrump is bid on four or more cards in each major, so that hand passes the
// opener's 4H.
constexpr auto k3N4C4H = IfElse(When().Len(kHearts, 4), kPass, k4S);

// Serves both partners, since the test is the same: responder after the opener's 4S answer, and
// the opener after 4H was taken out to 4S.
constexpr auto kFourSpadesOrNotrump = IfElse(When().Len(kSpades, 4), kPass, k4N);

// The transfers over 3NT completed: 3NT – 4D – ?, 3NT – 4H – ?
constexpr Clause k3N4D[] = {
    {When(), k4H},
};

// Matches any hand, as responder's 4H has already located five spades.
constexpr Clause k3N4H[] = {
    {When(), k4S},
};

}  // namespace

// Each name is the auction so far from partner's opening, and its rule picks the next call. One or
// three calls leave responder to speak, two or four the opener: "2N-3C-3D" is responder's turn.
// Nothing ties a name to its table at compile time, so a mismatched pair would still build.
void RegisterTwoNotrumpPreemptsThreeNotrump(BidRules& rules) {
    rules.Add("2N", ClauseRule<kRespondToTwoNotrump>);
    rules.Add("2N-3C", ClauseRule<kStaymanAnswerAtThree>);
    rules.Add("2N-3C-3D", ClauseRule<kAfterDenial>);
    rules.Add("2N-3C-3D-3H", ClauseRule<kFiveHeartsAfterDenial>);
    rules.Add("2N-3C-3D-3S", ClauseRule<kFiveSpadesAfterDenial>);
    rules.Add("2N-3C-3H", ClauseRule<kAfterHeartsAnswer>);
    rules.Add("2N-3C-3H-3S", ClauseRule<kAfterSpadesAtThree>);
    rules.Add("2N-3C-3S", ClauseRule<kAfterSpadesAtThree>);
    rules.Add("2N-3D", ClauseRule<k2N3D>);
    rules.Add("2N-3H", ClauseRule<k2N3H>);
    rules.Add("2N-3D-3H", ClauseRule<kHeartsTransferredAtThree>);
    rules.Add("2N-3H-3S", ClauseRule<kSpadesTransferredAtThree>);
    rules.Add("2N-4N", ClauseRule<k2N4N>);

    // The preempts get responder's first call only.
    rules.Add("3C", ClauseRule<kOverThreeClubs>);
    rules.Add("3D", ClauseRule<kOverThreeDiamonds>);
    rules.Add("3H", ClauseRule<kOverThreeHearts>);
    rules.Add("3S", ClauseRule<kOverThreeSpades>);

    // The same structure as over 2NT, one level higher: 4C asks, 4D and 4H transfer, and 4NT takes
    // the place of 3NT as the notrump retreat.
    rules.Add("3N", ClauseRule<kRespondToThreeNotrump>);
    rules.Add("3N-4C", ClauseRule<kStaymanAnswerAtFour>);
    rules.Add("3N-4C-4D", ClauseRule<k3N4C4D>);
    rules.Add("3N-4C-4D-4H", ClauseRule<k3N4C4D4H>);
    rules.Add("3N-4C-4D-4S", ClauseRule<k3N4C4D4S>);
    rules.Add("3N-4C-4H", ClauseRule<k3N4C4H>);
    rules.Add("3N-4C-4H-4S", ClauseRule<kFourSpadesOrNotrump>);
    rules.Add("3N-4C-4S", ClauseRule<kFourSpadesOrNotrump>);
    rules.Add("3N-4D", ClauseRule<k3N4D>);
    rules.Add("3N-4H", ClauseRule<k3N4H>);
}
