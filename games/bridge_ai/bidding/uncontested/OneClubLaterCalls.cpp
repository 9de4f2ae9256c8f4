// The opener's third call (and once responder's third call) after 1C.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1C – 1D – 1H – 2S – 3S – ?: responder's third call.
constexpr auto kTwelveForFourSpades = GameWithMaximum(12, k4S);

// Responder's major after the opener's 2C rebid, or a new major after 1S:
// game with h HCP and n cards in it, 2NT with at most one.
constexpr auto MajorAfterClubRebid(BridgeSuit m, int h, int n) {
    // The clauses run from narrow to wide, so the order matters. With h = 14 and n = 3, 14 HCP and
    // three cards bid game, a singleton or void bids 2NT at any strength, and everything between,
    // such as 13 HCP with three cards or 16 with two, passes.
    return std::to_array<Clause>({
        {When().Hcp(h).Len(m, n), SuitBid(4, m)},
        {When().Len(m, 0, 1), k2N},
        {When(), kPass},
    });
}
// Responder's 2H here comes from k1C1D2C with at least 11 HCP and five hearts, so 14 and three
// make 25 HCP and an eight-card fit.
constexpr auto k1C1D2C2H = MajorAfterClubRebid(kHearts, 14, 3);
// Registered for both 1C-1D-2C-2S and 1C-1H-2C-2S, so a new threshold changes two auctions.
constexpr auto k1C1D2C2S = MajorAfterClubRebid(kSpades, 14, 3);
// In k1C1D1S the 2H bid is left with exactly 10 HCP, as stronger hands are taken by earlier
// clauses; 13 opposite makes 23, backed by at least nine hearts.
constexpr auto k1C1D1S2H = MajorAfterClubRebid(kHearts, 13, 4);

// Clubs after the opener's 2NT.
constexpr auto kClubsAfterTwoNotrump = IfElse(When().Len(kClubs, 5), k5C, k3N);

// 1C – 1D – 1H – 1S – ?
constexpr auto k1C1D1H1S = IfElse(When().Len(kSpades, 4), kPass, k1N);

// 1C – 1D – 1H – 2S – ?
constexpr Clause k1C1D1H2S[] = {
    {When().Hcp(15).Len(kSpades, 4), k4S},
    {When().Len(kSpades, 4), k3S},
    {When().Len(kSpades, 3, 3), kPass},
    {When(), k2N},
};

// 1C – 1D – 1S – 3H – ?
constexpr auto k1C1D1S3H = IfElse(When().Len(kHearts, 3), k4H, k3N);

// 1C – 1D – 1NT – 3H – ?
constexpr Clause k1C1D1N3H[] = {
    {When().Hcp(15).Len(kHearts, 3), k4H},
    {When().Hcp(15), k3N},
    {When().Len(kHearts, 0, 1), k3N},
    {When(), kPass},
};

// 1C – 1D – 1NT – 3S – ?
constexpr Clause k1C1D1N3S[] = {
    {When().Hcp(15).Len(kSpades, 3), k4S},
    {When().Len(kSpades, 2).PartScore(10), kPass},
    {When().Hcp(15), k3N},
    {When().Len(kSpades, 0, 1), k3N},
    {When(), kPass},
};

// 1C – 1H – 1NT – 3S – ?
constexpr Clause k1C1H1N3S[] = {
    {When().Hcp(15).Len(kSpades, 3), k4S},
    {When().Len(kSpades, 3).PartScore(10), kPass},
    {When().Len(kSpades, 0, 1), k3N},
    {When().Hcp(15), k3N},
    {When(), kPass},
};

}  // namespace

// A key lists our side's calls from the opening on, with N for notrump. Four calls put the opener
// on turn, five put responder on turn.
void RegisterOneClubLaterCalls(BidRules& rules) {
    rules.Add("1C-1D-1H-2H", ClauseRule<kFifteenForFourHearts>);
    rules.Add("1C-1D-1H-2N", ClauseRule<kFifteenForThreeNotrump>);
    rules.Add("1C-1D-1S-2S", ClauseRule<kFifteenForFourSpades>);
    rules.Add("1C-1D-1S-2N", ClauseRule<kFifteenForThreeNotrump>);
    rules.Add("1C-1D-1N-2N", ClauseRule<kFifteenForThreeNotrump>);
    rules.Add("1C-1H-1S-2S", ClauseRule<kFifteenForFourSpades>);
    rules.Add("1C-1H-1S-2N", ClauseRule<kFifteenForThreeNotrump>);
    rules.Add("1C-1H-1N-2N", ClauseRule<kFifteenForThreeNotrump>);
    rules.Add("1C-1S-1N-2N", ClauseRule<kFifteenForThreeNotrump>);
    // Follows the opener's 3S in k1C1D1H2S, which is bid with four spades and fewer than 15 HCP.
    rules.Add("1C-1D-1H-2S-3S", ClauseRule<kTwelveForFourSpades>);

    rules.Add("1C-1D-1N-2H", ClauseRule<kTwoHeartsOrTwoNotrump>);
    rules.Add("1C-1D-1N-2S", ClauseRule<kTwoSpadesOrTwoNotrump>);
    rules.Add("1C-1H-1N-2S", ClauseRule<kTwoSpadesOrTwoNotrump>);
    // 2NT would be insufficient over 3H or 3S, so the auctions through 3C need tables of their
    // own.
    rules.Add("1C-1D-3C-3H", ClauseRule<kTwoHeartsOrThreeNotrump>);
    rules.Add("1C-1D-3C-3S", ClauseRule<kTwoSpadesOrThreeNotrump>);
    rules.Add("1C-1H-3C-3H", ClauseRule<kTwoHeartsOrThreeNotrump>);
    rules.Add("1C-1H-3C-3S", ClauseRule<kTwoSpadesOrThreeNotrump>);
    rules.Add("1C-1S-3C-3S", ClauseRule<kTwoSpadesOrThreeNotrump>);

    rules.Add("1C-1D-2C-2H", ClauseRule<k1C1D2C2H>);
    rules.Add("1C-1D-2C-2S", ClauseRule<k1C1D2C2S>);
    rules.Add("1C-1H-2C-2S", ClauseRule<k1C1D2C2S>);
    rules.Add("1C-1D-1S-2H", ClauseRule<k1C1D1S2H>);

    // Both outcomes are game: five clubs bid 5C, four or fewer bid 3NT, and 3C is never passed.
    rules.Add("1C-1D-2N-3C", ClauseRule<kClubsAfterTwoNotrump>);
    rules.Add("1C-1H-2N-3C", ClauseRule<kClubsAfterTwoNotrump>);
    rules.Add("1C-1S-2N-3C", ClauseRule<kClubsAfterTwoNotrump>);

    rules.Add("1C-2H-2N-3H", ClauseRule<kGameWithTwoHearts>);
    rules.Add("1C-2H-3C-3H", ClauseRule<kGameWithTwoHearts>);
    rules.Add("1C-2H-3D-3H", ClauseRule<kGameWithTwoHearts>);
    rules.Add("1C-2S-2N-3S", ClauseRule<kGameWithTwoSpades>);
    rules.Add("1C-2S-3C-3S", ClauseRule<kGameWithTwoSpades>);
    rules.Add("1C-2S-3D-3S", ClauseRule<kGameWithTwoSpades>);

    rules.Add("1C-1H-3D-3H", ClauseRule<kHeartsOverJumpShift>);
    rules.Add("1C-1H-3D-3S", ClauseRule<kSpadesOverJumpShift>);
    rules.Add("1C-1S-3D-3S", ClauseRule<kSpadesRebidOverJumpShift>);

    rules.Add("1C-1D-1H-1S", ClauseRule<k1C1D1H1S>);
    // The 2S bid shows 10 HCP in k1C1D1H, so 15 opposite reaches 25. Fewer than 15 HCP raise to 3S
    // with four spades, exactly three pass, and shorter spades retreat to 2NT.
    rules.Add("1C-1D-1H-2S", ClauseRule<k1C1D1H2S>);
    rules.Add("1C-1D-1S-3H", ClauseRule<k1C1D1S3H>);
    rules.Add("1C-1D-1N-3H", ClauseRule<k1C1D1N3H>);
    // 3S scores 90, so a part score of 10 already makes it game and two spades are enough to pass.
    rules.Add("1C-1D-1N-3S", ClauseRule<k1C1D1N3S>);
    rules.Add("1C-1H-1N-3H", ClauseRule<kHeartsAfterNotrumpRebid>);
    rules.Add("1C-1S-1N-3S", ClauseRule<kSpadesAfterNotrumpRebid>);
    // Unlike k1C1D1N3S, passing on a part score of 10 takes three spades here: 16 HCP with two
    // spades bid 3NT, not pass.
    rules.Add("1C-1H-1N-3S", ClauseRule<k1C1H1N3S>);
}
