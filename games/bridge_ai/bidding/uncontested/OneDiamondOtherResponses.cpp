// Responder's second call after 1D – 1NT, 1D – 2C, the single raise 1D – 2D
// and the jump shifts 1D – 2H, 1D – 2S, 1D – 3C.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1D – 1NT – 2C – ?
constexpr When kMajorsStopped = When().Hcp(13).Hcp(kSpades, 3).Hcp(kHearts, 3);
// The opener's 2C shows at least four clubs, so three opposite give a seven-card fit and are
// enough to pass. Raising to 3C takes five clubs and 9 HCP, and has to be tested before that pass.
constexpr Clause k1D1N2C[] = {
    {kMajorsStopped.PartScore(30), k2N},
    {kMajorsStopped, k3N},
    {When().Hcp(9).Len(kClubs, 5), k3C},
    {When().Len(kClubs, 3), kPass},
    {When().Len(kDiamonds, 5), k2D},
    {When(), k2N},
};

// 1D – 1NT – 2D – ?
constexpr When kAllStopped = kMajorsStopped.Hcp(kClubs, 3);
// The opener's 2D shows six diamonds. Three opposite bid 3D when 60 points complete the part-score
// of 40, whatever the HCP.
constexpr Clause k1D1N2D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), k3D},
    {kAllStopped.PartScore(30), k2N},
    {kAllStopped, k3N},
    {When().Len(kDiamonds, 0, 1), k2N},
    {When(), kPass},
};

// 1D – 1NT – 2H – ?: 3NT whatever the part-score.
constexpr Clause k1D1N2H[] = {
    {When().Hcp(9), k3N},
    {When().Len(kHearts, 3), kPass},
    {When(), k2N},
};

// 1D – 2C – 2D – ?
constexpr Clause k1D2C2D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), k3D},
    {When().Hcp(15).Len(kDiamonds, 4), k5D},
    {When().Hcp(13).Len(kDiamonds, 0, 2).PartScore(30), k2N},
    {When().Hcp(13).Len(kDiamonds, 0, 2), k3N},
    {When().Len(kDiamonds, 0, 2), k2N},
    {When(), kPass},
};

// 1D – 2C – 2H – ?, 1D – 2C – 2S – ?: y the other major; the major is never raised.
constexpr auto MajorOverTwoClubs(BridgeSuit y) {
    // Rebidding six clubs comes before the part-score test, so a part-score of 30 does not change
    // it. Three cards in y block 3C: six clubs with three spades over 2H bid 3NT, or 2NT when 70 +
    // 30 makes game.
    return std::to_array<Clause>({
        {When().Len(kClubs, 6).Len(y, 0, 2), k3C},
        {When().PartScore(30), k2N},
        {When(), k3N},
    });
}
// The suit passed in is the one the opener did not bid: spades over 2H, hearts over 2S.
constexpr auto k1D2C2H = MajorOverTwoClubs(kSpades);
constexpr auto k1D2C2S = MajorOverTwoClubs(kHearts);

// 1D – 2C – 2NT – ?
constexpr auto k1D2C2N = IfElse(When().Hcp(13), k3N, kPass);

// 1D – 2C – 3C – ?
constexpr Clause k1D2C3C[] = {
    {When().Hcp(13).Len(kClubs, 6), k5C},
    {When().Hcp(15).Len(kClubs, 5), k5C},
    {When(), kPass},
};

// 1D – 2C – 3D – ?
constexpr Clause k1D2C3D[] = {
    {When().Len(kDiamonds, 3), k5D},
    {When().Len(kDiamonds, 2, 2).PartScore(40), kPass},
    {When(), k3N},
};

// 1D – 2C – 3H – ?, 1D – 2C – 3S – ?
constexpr auto k1D2C3M = IfElse(When().Hcp(15), k4N, k3N);

// 1D – 2C – 3NT – ?
constexpr Clause k1D2C3N[] = {
    {When().Hcp(14), k4N},
    {When().Len(kDiamonds, 5).PartScore(20), k4D},
    {When().Len(kDiamonds, 5), k5D},
    {When(), kPass},
};

// 1D – 2C – 4C – ?, 1D – 2C – 4D – ?
constexpr auto k1D2C4C = IfElse(When().Hcp(15).Len(kClubs, 5), k4N, kPass);

// The opener's 4D shows a strong hand with six diamonds, so four opposite make ten trumps. His 4C
// may come from a medium hand, and the limit there is 15 HCP instead of 13.
constexpr auto k1D2C4D = IfElse(When().Hcp(13).Len(kDiamonds, 4), k4N, kPass);

// The jump shift in major m, then the opener's clubs or diamonds.
constexpr auto JumpShiftThenClubs(BridgeSuit m) {
    // Five clubs bid 5C even with a part-score of 40; the pass is left to exactly four. Five
    // diamonds then stop at the cheapest bid that completes game: 3D with 40, 4D with 20,
    // otherwise 5D. A six-card major is rebid with at most two diamonds, so six hearts, three
    // diamonds and three clubs choose 3NT.
    return std::to_array<Clause>({
        {When().Len(kClubs, 5), k5C},
        {When().Len(kClubs, 4).PartScore(40), kPass},
        {When().Len(kDiamonds, 5).PartScore(40), k3D},
        {When().Len(kDiamonds, 5).PartScore(20), k4D},
        {When().Len(kDiamonds, 5), k5D},
        {When().Len(m, 6).Len(kDiamonds, 0, 2), SuitBid(3, m)},
        {When(), k3N},
    });
}
constexpr auto k1D2H3C = JumpShiftThenClubs(kHearts);
constexpr auto k1D2S3C = JumpShiftThenClubs(kSpades);

// Three diamonds raise to 5D before the part-score is looked at, and just a doubleton passes at
// 40. The major clause needs no diamond limit, as three or more have already left the table.
constexpr auto JumpShiftThenDiamonds(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Len(kDiamonds, 3), k5D},
        {When().Len(kDiamonds, 2, 2).PartScore(40), kPass},
        {When().Len(m, 6), SuitBid(3, m)},
        {When(), k3N},
    });
}
constexpr auto k1D2H3D = JumpShiftThenDiamonds(kHearts);
constexpr auto k1D2S3D = JumpShiftThenDiamonds(kSpades);

// 1D – 3C – 3D – ?, 1D – 3C – 4C – ?
constexpr Clause k1D3C3D[] = {
    {When().Len(kDiamonds, 2).PartScore(40), kPass},
    {When().Len(kDiamonds, 3), k5D},
    {When(), k3N},
};

// The opener's 4C comes from at most 14 HCP, since 15 with four clubs would have bid 4NT.
// Responder therefore needs 20, for a total of up to 34.
constexpr auto k1D3C4C = IfElse(When().Hcp(20), k4N, k5C);

}  // namespace

// Responder's second call, keyed by the three calls before it. Tables without a suit of their own
// can stand under two keys, while those built per suit must match the major in the key.
void RegisterOneDiamondOtherResponses(BidRules& rules) {
    rules.Add("1D-1N-2C", ClauseRule<k1D1N2C>);
    rules.Add("1D-1N-2D", ClauseRule<k1D1N2D>);
    rules.Add("1D-1N-2H", ClauseRule<k1D1N2H>);
    rules.Add("1D-1N-2S", ClauseRule<kTwoSpadesOverNotrump>);
    // The same table answers 2NT after the single raise, so both sequences share one limit.
    rules.Add("1D-1N-2N", ClauseRule<kNineForGame>);
    rules.Add("1D-1N-3C", ClauseRule<kThreeClubsOverNotrump>);
    rules.Add("1D-1N-3H", ClauseRule<kThreeHeartsOverNotrump>);
    rules.Add("1D-1N-3S", ClauseRule<kThreeSpadesOverNotrump>);
    rules.Add("1D-2C-2D", ClauseRule<k1D2C2D>);
    rules.Add("1D-2C-2H", ClauseRule<k1D2C2H>);
    rules.Add("1D-2C-2S", ClauseRule<k1D2C2S>);
    // The opener's 2NT has two sources: a minimum hand, or a strong one that needs just 70 points
    // beside a part-score of 30. Responder raises to 3NT from 13 HCP without telling them apart.
    rules.Add("1D-2C-2N", ClauseRule<k1D2C2N>);
    rules.Add("1D-2C-3C", ClauseRule<k1D2C3C>);
    rules.Add("1D-2C-3D", ClauseRule<k1D2C3D>);
    // The clauses name no suit, so one table covers 3H and 3S. Both show a strong opener, and 19 +
    // 15 makes 34.
    rules.Add("1D-2C-3H", ClauseRule<k1D2C3M>);
    rules.Add("1D-2C-3S", ClauseRule<k1D2C3M>);
    // Five diamonds take out 3NT, to 4D (80) when a part-score of 20 completes game and to 5D
    // otherwise. From 14 HCP the 4NT clause wins first.
    rules.Add("1D-2C-3N", ClauseRule<k1D2C3N>);
    rules.Add("1D-2C-4C", ClauseRule<k1D2C4C>);
    rules.Add("1D-2C-4D", ClauseRule<k1D2C4D>);
    rules.Add("1D-2D-2N", ClauseRule<kNineForGame>);
    rules.Add("1D-2D-3D", ClauseRule<kDiamondsRaisedToThree>);
    rules.Add("1D-2H-2S", ClauseRule<kSpadesOverHeartsJumpShiftOverDiamonds>);
    rules.Add("1D-2H-2N", ClauseRule<kHeartsJumpShiftThenTwoNotrump>);
    rules.Add("1D-2S-2N", ClauseRule<kSpadesJumpShiftThenTwoNotrump>);
    rules.Add("1D-2H-3C", ClauseRule<k1D2H3C>);
    rules.Add("1D-2S-3C", ClauseRule<k1D2S3C>);
    rules.Add("1D-2H-3D", ClauseRule<k1D2H3D>);
    rules.Add("1D-2S-3D", ClauseRule<k1D2S3D>);
    rules.Add("1D-2H-3H", ClauseRule<kHeartsJumpShiftRaised>);
    rules.Add("1D-2S-3S", ClauseRule<kSpadesJumpShiftRaised>);
    // The opener's 3D shows six diamonds and at most two clubs. The part-score pass comes first
    // here, so three diamonds pass at 40, whereas after 2C – 3D or 2H – 3D they go to 5D.
    rules.Add("1D-3C-3D", ClauseRule<k1D3C3D>);
    rules.Add("1D-3C-4C", ClauseRule<k1D3C4C>);
}
