// Responder's second call after 1C – 1H or 1C – 1S and the opener's rebid.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Local to this file through the unnamed namespace, so changing it leaves the constant of the same
// name for the 1D auctions alone.
constexpr When kGameValues = When().Hcp(13);

// 1C – 1S – 2C – ?
constexpr When kSpadesClubsStops = kGameValues.Hcp(kHearts, 3).Hcp(kDiamonds, 3);
// Six spades are tested before short clubs, so a weak hand with six spades and a singleton club
// bids 2S, not 2NT. With 13 HCP but a red suit below 3 HCP, the hand is treated like a weak one.
constexpr Clause k1C1S2C[] = {
    {kSpadesClubsStops.PartScore(30), k2N},
    {kSpadesClubsStops, k3N},
    {When().Len(kClubs, 3).PartScore(40), k3C},
    {When().Len(kSpades, 6), k2S},
    {When().Len(kClubs, 0, 1), k2N},
    {When(), kPass},
};

// The opener's 2D over responder's major m: 1C – 1H – 2D – ?, 1C – 1S – 2D – ?
constexpr auto TwoDiamondsOverMajor(BridgeSuit m) {
    // Three diamonds and a part score of 40 raise at any strength, because 3D (60) then completes
    // game. Below 9 HCP, three diamonds pass and a six-card major is rebid; 8 HCP with two
    // diamonds and five cards in m end in 2NT, the same call that 9 HCP make with a part score of
    // 30.
    return std::to_array<Clause>({
        {When().Len(kDiamonds, 3).PartScore(40), k3D},
        {When().Hcp(9).PartScore(30), k2N},
        {When().Hcp(9), k3N},
        {When().Len(kDiamonds, 3), kPass},
        {When().Len(m, 6), SuitBid(2, m)},
        {When(), k2N},
    });
}
constexpr auto k1C1H2D = TwoDiamondsOverMajor(kHearts);
constexpr auto k1C1S2D = TwoDiamondsOverMajor(kSpades);

// 1C – 1H – 3C – ?, 1C – 1S – 3C – ?
constexpr Clause k1C1H3C[] = {
    {When().Hcp(11).Len(kClubs, 4), k5C},
    {When().Len(kClubs, 4).PartScore(40), kPass},
    {When().Hcp(11), k3N},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kHearts, 5), k3H},
    {When().Len(kClubs, 0, 1), k3N},
    {When(), kPass},
};

// Any hand with 11 HCP has bid 5C or 3NT before spades are looked at, so 3S shows at most 10.
constexpr Clause k1C1S3C[] = {
    {When().Hcp(11).Len(kClubs, 4), k5C},
    {When().Len(kClubs, 4).PartScore(40), kPass},
    {When().Hcp(11), k3N},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kClubs, 0, 1), k3N},
    {When(), kPass},
};

// 1C – 1H – 3D – ?
constexpr Clause k1C1H3D[] = {
    {When().Hcp(14).Len(kDiamonds, 5), k4N},
    {When().Len(kDiamonds, 5), k5D},
    {When().Len(kDiamonds, 3).PartScore(40), kPass},
    {When().Len(kDiamonds, 3), k3N},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kHearts, 5), k3H},
    {When(), k3N},
};

// 1C – 1S – 3D – ?
constexpr Clause k1C1S3D[] = {
    {When().Hcp(14).Len(kDiamonds, 5), k4N},
    {When().Len(kDiamonds, 5), k5D},
    {When().Len(kDiamonds, 0, 2).Len(kSpades, 5), k3S},
    {When().Len(kDiamonds, 3).PartScore(40), kPass},
    {When(), k3N},
};

}  // namespace

// Tables not defined above come from the shared rule families.
void RegisterOneClubOneMajor(BidRules& rules) {
    rules.Add("1C-1H-1S", ClauseRule<kSpadesOverHeartsOverClubs>);
    rules.Add("1C-1H-1N", ClauseRule<kNotrumpOverHeartsOverClubs>);
    rules.Add("1C-1S-1N", ClauseRule<kNotrumpOverSpadesOverClubs>);
    rules.Add("1C-1H-2C", ClauseRule<kClubsRebidOverHearts>);
    rules.Add("1C-1S-2C", ClauseRule<k1C1S2C>);
    rules.Add("1C-1H-2D", ClauseRule<k1C1H2D>);
    rules.Add("1C-1S-2D", ClauseRule<k1C1S2D>);
    rules.Add("1C-1S-2H", ClauseRule<kHeartsOverSpades>);
    rules.Add("1C-1H-2H", ClauseRule<kSingleRaiseOfHearts>);
    rules.Add("1C-1S-2S", ClauseRule<kSingleRaiseOfSpades>);
    // This table, the 2NT one and the 3S one also serve 1C-1D in RegisterOneClubOneDiamond, so an
    // edit reaches both responses.
    rules.Add("1C-1H-2S", ClauseRule<kJumpShiftIntoSpades>);
    rules.Add("1C-1H-2N", ClauseRule<kOverOneClubTwoNotrump>);
    rules.Add("1C-1S-2N", ClauseRule<kOverOneClubTwoNotrump>);
    rules.Add("1C-1H-3C", ClauseRule<k1C1H3C>);
    rules.Add("1C-1S-3C", ClauseRule<k1C1S3C>);
    // With five cards in both majors, 3S is found before 3H. Three diamonds settle the call before
    // either, so a five-card major is shown only with two diamonds or fewer.
    rules.Add("1C-1H-3D", ClauseRule<k1C1H3D>);
    // The spade clause stands above the part-score pass here, so it needs its own limit of two
    // diamonds; without it, three diamonds with five spades would bid 3S instead of passing at 40.
    rules.Add("1C-1S-3D", ClauseRule<k1C1S3D>);
    rules.Add("1C-1H-3S", ClauseRule<kDoubleJumpIntoSpades>);
    rules.Add("1C-1S-3H", ClauseRule<kOverSpadesJumpShiftHearts>);
    rules.Add("1C-1H-3H", ClauseRule<kJumpRaiseOfHearts>);
    rules.Add("1C-1S-3S", ClauseRule<kJumpRaiseOfSpades>);
    rules.Add("1C-1H-4H", ClauseRule<kGameRaiseOfHearts>);
    rules.Add("1C-1S-4S", ClauseRule<kGameRaiseOfSpades>);
}
