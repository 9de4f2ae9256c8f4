// Responder's second call and the opener's third call after 1S – 1NT.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Carries the auction on after 1S – 1NT, first with responder's second call and then with the
// opener's third. Responder's tables weigh spade support against a long suit of their own, and the
// opener's tables then place the contract. Clauses are read in order, so part-score cases stand
// above the game bids they replace. The short-spade condition, at most two cards, is the base for
// responder's long-suit clauses. Functions that take a suit build the tables that differ only in
// the minor, and registration selects the right variant by auction.
constexpr When kShortSpades = When().Len(kSpades, 0, 2);

// 1S – 1NT – 2C – ?
constexpr Clause k1S1N2C[] = {
    {When().Len(kClubs, 3).PartScore(40), k3C},
    {When().Len(kClubs, 5).Hcp(9), k3C},
    {When().Len(kSpades, 3).Hcp(10), k3S},
    {kShortSpades.Len(kClubs, 0, 3).Len(kHearts, 6).Hcp(0, 8), k2H},
    {kShortSpades.Len(kClubs, 0, 3).Len(kDiamonds, 6).Hcp(0, 8), k2D},
    {kShortSpades.Len(kHearts, 6).Hcp(9), k3H},
    {kShortSpades.Len(kDiamonds, 6).Hcp(9), k3D},
    {When().Len(kSpades, 2).Len(kClubs, 0, 3), k2S},
    {When(), kPass},
};

// 1S – 1NT – 2D – ?
constexpr Clause k1S1N2D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), k3D},
    {When().Len(kSpades, 3).Hcp(10), k3S},
    {kShortSpades.Len(kDiamonds, 0, 3).Len(kHearts, 6).Hcp(0, 8), k2H},
    {kShortSpades.Len(kClubs, 6), k3C},
    {kShortSpades.Len(kHearts, 6).Hcp(9), k3H},
    {kShortSpades.Len(kDiamonds, 5).Hcp(8), k3D},
    {When().Len(kSpades, 2).Len(kDiamonds, 0, 3), k2S},
    {When(), kPass},
};

// 1S – 1NT – 2H – ?
constexpr Clause k1S1N2H[] = {
    {kShortSpades.Len(kClubs, 6), k3C},
    {kShortSpades.Len(kDiamonds, 6), k3D},
    {When().Hcp(10).Len(kSpades, 0, 2).Len(kHearts, 5), k4H},
    {When().Hcp(9).Len(kSpades, 0, 2).Len(kHearts, 4), k3H},
    {When().Hcp(10).Len(kSpades, 3), k3S},
    {When().Len(kSpades, 2).Len(kHearts, 4), kPass},
    {When().Len(kSpades, 2), k2S},
    {When(), kPass},
};

// 1S – 1NT – 2NT – ?
constexpr Clause k1S1N2N[] = {
    {When().Hcp(10).Len(kSpades, 3).PartScore(10), k3S},
    {When().Hcp(10).Len(kSpades, 3), k4S},
    {When().Hcp(8).Len(kSpades, 0, 2), k3N},
    {When(), kPass},
};

// 1S – 1NT – 3C – ?, 1S – 1NT – 3D – ?, 1S – 1NT – 3H – ?
constexpr Clause k1S1N3C[] = {
    {When().Len(kClubs, 4).PartScore(40), kPass},
    {When().Len(kSpades, 3).PartScore(10), k3S},
    {When().Len(kSpades, 3), k4S},
    {When().Len(kClubs, 5), k4C},
    {When().Len(kHearts, 5), k3H},
    {When().Len(kDiamonds, 5), k3D},
    {When(), k3N},
};

// Hearts are tested before the diamond raise, so five cards in each red suit bid 3H, provided
// there are fewer than three spades. Four diamonds with a part score of 40 pass even with spade
// support, because 3D scores the missing 60.
constexpr Clause k1S1N3D[] = {
    {When().Len(kDiamonds, 4).PartScore(40), kPass},
    {When().Len(kSpades, 3).PartScore(10), k3S},
    {When().Len(kSpades, 3), k4S},
    {When().Len(kHearts, 5), k3H},
    {When().Len(kDiamonds, 5), k4D},
    {When(), k3N},
};

// Three spades outrank four hearts: without a part score, a hand with both bids 4S. With 10 below
// the line and three hearts it passes instead, as 3H scores 90.
constexpr Clause k1S1N3H[] = {
    {When().Len(kHearts, 3).PartScore(10), kPass},
    {When().Len(kSpades, 3).PartScore(10), k3S},
    {When().Len(kSpades, 3), k4S},
    {When().Len(kHearts, 4), k4H},
    {When(), k3N},
};

// 1S – 1NT – 2S – ?, 1S – 1NT – 3S – ?
constexpr auto k1S1N2S = IfElse(When().Hcp(10).Len(kSpades, 3), k4S, kPass);

// The minimum is 8 HCP here against 10 over 2S, because a kMedium opener jumps to 3S where a
// kMinimum one bids 2S.
constexpr auto k1S1N3S = IfElse(When().Hcp(8).Len(kSpades, 3), k4S, kPass);

// 1S – 1NT – 2C – 2D – ?
constexpr Clause k1S1N2C2D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), k3D},
    {When().Len(kDiamonds, 0, 1), k2S},
    {When(), kPass},
};

// 1S – 1NT – 2m – 2H – ?
constexpr Clause kHeartsAfterMinorRebid[] = {
    {When().Len(kHearts, 0, 1), k2S},
    {When().Hcp(17).Len(kHearts, 3).PartScore(10, 30), k3H},
    {When(), kPass},
};

// Responder's minor y at the three level: 1S – 1NT – 2C – 3D – ? and the like.
constexpr auto MinorAtThree(BridgeSuit y) {
    // The opener leaves the minor in with a doubleton and returns to spades with a singleton or
    // void.
    return IfElse(When().Len(y, 2), kPass, k3S);
}
constexpr auto kClubsAtThree = MinorAtThree(kClubs);
constexpr auto kDiamondsAtThree = MinorAtThree(kDiamonds);

// 1S – 1NT – 2m – 3H – ?
constexpr Clause kJumpInHearts[] = {
    {When().Hcp(17).Len(kHearts, 3), k4H},
    {When().Len(kHearts, 2), kPass},
    {When(), k3S},
};

// 1S – 1NT – 3C – 3D – ?
constexpr Clause k1S1N3C3D[] = {
    {When().Len(kDiamonds, 4), k5D},
    {When().Len(kDiamonds, 3, 3).PartScore(40), kPass},
    {When().Len(kHearts, 3).Balanced(), k3N},
    {When().PartScore(10), k3S},
    {When(), k4S},
};

// 1S – 1NT – 3m – 3H – ?: o the other minor.
constexpr auto HeartsAfterMinorJump(BridgeSuit o) {
    // No clause tests points, since the opener's jump to three of a minor already came from
    // kStrong. With two hearts and a part score of 10 the opener passes 3H for 90; with none, a
    // balanced hand holding three of the other minor bids 3NT and the rest bid 4S.
    return std::to_array<Clause>({
        {When().Len(kHearts, 3), k4H},
        {When().Len(kHearts, 2, 2).PartScore(10), kPass},
        {When().Len(o, 3).Balanced(), k3N},
        {When().PartScore(10), k3S},
        {When(), k4S},
    });
}
constexpr auto k1S1N3C3H = HeartsAfterMinorJump(kDiamonds);
constexpr auto k1S1N3D3H = HeartsAfterMinorJump(kClubs);

// 1S – 1NT – 3m – 4m – ?
constexpr auto MinorJumpRaised(BridgeSuit m) {
    // Spades win only with six of them and at most four in the minor. Six spades and five clubs
    // therefore bid 5C, as does a hand with only five spades.
    return IfElse(When().Len(kSpades, 6).Len(m, 0, 4), k4S, SuitBid(5, m));
}
constexpr auto k1S1N3C4C = MinorJumpRaised(kClubs);
constexpr auto k1S1N3D4D = MinorJumpRaised(kDiamonds);

}  // namespace

// Three-call keys are responder's turn and four-call keys the opener's.
void RegisterOneSpadeOneNotrump(BidRules& rules) {
    // Three clubs with a part score of 40 raise rather than pass: 2C would bring the total to only
    // 80, while 3C reaches 100.
    rules.Add("1S-1N-2C", ClauseRule<k1S1N2C>);
    rules.Add("1S-1N-2D", ClauseRule<k1S1N2D>);
    // A six-card minor is shown before a heart raise, provided spades are short. After that, five
    // hearts need 10 HCP for 4H, while four hearts need 9 for 3H.
    rules.Add("1S-1N-2H", ClauseRule<k1S1N2H>);
    rules.Add("1S-1N-2N", ClauseRule<k1S1N2N>);
    rules.Add("1S-1N-3C", ClauseRule<k1S1N3C>);
    rules.Add("1S-1N-3D", ClauseRule<k1S1N3D>);
    rules.Add("1S-1N-3H", ClauseRule<k1S1N3H>);
    rules.Add("1S-1N-2S", ClauseRule<k1S1N2S>);
    rules.Add("1S-1N-3S", ClauseRule<k1S1N3S>);

    rules.Add("1S-1N-2C-2D", ClauseRule<k1S1N2C2D>);
    // The raise to 3H is limited to part scores from 10 to 30. There its 90 completes game, while
    // from 40 up the 60 for 2H is already enough. With no part score even 17 HCP and three hearts
    // pass.
    rules.Add("1S-1N-2C-2H", ClauseRule<kHeartsAfterMinorRebid>);
    rules.Add("1S-1N-2D-2H", ClauseRule<kHeartsAfterMinorRebid>);
    rules.Add("1S-1N-2C-3C", ClauseRule<kAlwaysPass>);
    rules.Add("1S-1N-2D-3D", ClauseRule<kAlwaysPass>);
    // The table follows responder's minor, not the opener's, so 3D over 2C uses diamonds and 3C
    // over 2D uses clubs. This lets the same tables serve after a 2H rebid.
    rules.Add("1S-1N-2C-3D", ClauseRule<kDiamondsAtThree>);
    rules.Add("1S-1N-2D-3C", ClauseRule<kClubsAtThree>);
    rules.Add("1S-1N-2H-3C", ClauseRule<kClubsAtThree>);
    rules.Add("1S-1N-2H-3D", ClauseRule<kDiamondsAtThree>);
    // Both 17 HCP and three hearts are needed for 4H; 16 with three hearts passes, and fewer than
    // two hearts return to 3S.
    rules.Add("1S-1N-2C-3H", ClauseRule<kJumpInHearts>);
    rules.Add("1S-1N-2D-3H", ClauseRule<kJumpInHearts>);
    rules.Add("1S-1N-2H-3H", ClauseRule<kSeventeenForFourHearts>);
    rules.Add("1S-1N-2C-3S", ClauseRule<kSeventeenForFourSpades>);
    rules.Add("1S-1N-2D-3S", ClauseRule<kSeventeenForFourSpades>);
    rules.Add("1S-1N-2H-3S", ClauseRule<kSeventeenForFourSpades>);
    // Four diamonds bid 5D even with a part score of 40. The pass is only for exactly three, where
    // the 60 for 3D completes game.
    rules.Add("1S-1N-3C-3D", ClauseRule<k1S1N3C3D>);
    // The table here is built with diamonds, the minor the opener did not bid; the next line uses
    // clubs for the same reason.
    rules.Add("1S-1N-3C-3H", ClauseRule<k1S1N3C3H>);
    rules.Add("1S-1N-3D-3H", ClauseRule<k1S1N3D3H>);
    rules.Add("1S-1N-3C-4C", ClauseRule<k1S1N3C4C>);
    rules.Add("1S-1N-3D-4D", ClauseRule<k1S1N3D4D>);
}
