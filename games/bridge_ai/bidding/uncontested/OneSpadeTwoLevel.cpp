// Responder's second call after 1S – 2C, 1S – 2D, 1S – 2H and the opener's rebid.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1S – 2H – 3H – ?, 1S – 2H – 4H – ?
constexpr auto k1S2H3H = IfElse(When().Hcp(13), k4H, kPass);

// Four hearts is already game, so a hand with 16 HCP but only four hearts passes. The 4NT call
// needs the fifth heart as well.
constexpr auto k1S2H4H = IfElse(When().Hcp(16).Len(kHearts, 5), k4N, kPass);

// The opener's new suit at the three level.
constexpr auto k1S2C3D = NewSuitAtThreeOverTwoLevel(kSpades, kDiamonds, k5D, 40);
// The bound is the part-score that turns the bid into game: 3H scores 90, so 10 is enough, while
// 3D scores 60 and needs 40.
constexpr auto kHeartsAtThreeOverTwoLevel = NewSuitAtThreeOverTwoLevel(kSpades, kHearts, k4H, 10);

// 1S – 2D – 3C – ?, 1S – 2H – 3C – ?
constexpr Clause kClubsAtThreeOverTwoLevel[] = {
    {When().Len(kClubs, 4), k5C},
    {When().Len(kClubs, 3, 3).PartScore(40), kPass},
    {When().Len(kSpades, 0, 2), k3N},
    {When().PartScore(10), k3S},
    {When(), k4S},
};

// 1S – 2H – 3D – ?
constexpr Clause k1S2H3D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), kPass},
    {When().Len(kDiamonds, 4), k5D},
    {When().Len(kSpades, 0, 2), k3N},
    {When().PartScore(10), k3S},
    {When(), k4S},
};

// The opener's jump to a new suit at the four level.
constexpr auto kClubsAtFourOverTwoLevel = NewSuitAtFourOverTwoLevel(kSpades, kClubs);
// Diamond length settles the call below 14 HCP: a doubleton goes back to 4S even with a singleton
// spade, and three cards are enough for 5D.
constexpr auto k1S2H4D = NewSuitAtFourOverTwoLevel(kSpades, kDiamonds);

// 1S – 2C – 2D – ?
constexpr Clause k1S2C2D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), k3D},
    {When().Hcp(13).Len(kSpades, 3), k3S},
    {When().Hcp(13).Len(kHearts, 3), k2H},
    {When().Hcp(13).PartScore(30), k2N},
    {When().Hcp(13), k3N},
    {When().Len(kClubs, 7), k3C},
    {When().Len(kDiamonds, 4), k3D},
    {When().Len(kSpades, 3), k2S},
    {When(), k2N},
};

// 1S – 2C – 2H – ?, 1S – 2D – 2H – ?: x responder's minor, o the other.
constexpr auto HeartsOverMinor(BridgeSuit x, BridgeSuit o) {
    // Row order matters, because the first four rows together take every hand of 13 HCP or more
    // and the later ones see only weaker hands. With 13 HCP, two spades and three cards in o, the
    // call is three of o; with 10 HCP, four hearts and three spades, it is 3H, since hearts are
    // tested before spades.
    return std::to_array<Clause>({
        {When().Hcp(13).Len(kSpades, 3), k3S},
        {When().Hcp(13).Len(o, 0, 2).PartScore(30), k2N},
        {When().Hcp(13).Len(o, 0, 2), k3N},
        {When().Hcp(13), SuitBid(3, o)},
        {When().Len(x, 7), SuitBid(3, x)},
        {When().Len(kHearts, 4), k3H},
        {When().Len(kSpades, 3), k2S},
        {When(), k2N},
    });
}
// A strong hand with three diamonds bids 3D here, and the opener answers it under the key
// 1S-2C-2H-3D.
constexpr auto k1S2C2H = HeartsOverMinor(kClubs, kDiamonds);
constexpr auto k1S2D2H = HeartsOverMinor(kDiamonds, kClubs);

}  // namespace

void RegisterOneSpadeTwoLevel(BidRules& rules) {
    // Exactly two spades means Pass even with 13 HCP or more, as the game rows ask for three
    // spades or at most one.
    rules.Add("1S-2C-2S", ClauseRule<kSpadesRebidOverTwoLevel>);
    rules.Add("1S-2D-2S", ClauseRule<kSpadesRebidOverTwoLevel>);
    rules.Add("1S-2H-2S", ClauseRule<kSpadesRebidOverTwoLevel>);
    rules.Add("1S-2C-2N", ClauseRule<kSpadesTwoNotrumpOverTwoLevel>);
    rules.Add("1S-2D-2N", ClauseRule<kSpadesTwoNotrumpOverTwoLevel>);
    rules.Add("1S-2H-2N", ClauseRule<kSpadesTwoNotrumpOverTwoLevel>);
    rules.Add("1S-2C-3S", ClauseRule<kSpadesJumpOverTwoLevel>);
    rules.Add("1S-2D-3S", ClauseRule<kSpadesJumpOverTwoLevel>);
    rules.Add("1S-2H-3S", ClauseRule<kSpadesJumpOverTwoLevel>);
    // Strength is tested before spade length, so 14 HCP with four spades gives 4NT, not 4S.
    rules.Add("1S-2C-3N", ClauseRule<kSpadesThreeNotrumpOverTwoLevel>);
    rules.Add("1S-2D-3N", ClauseRule<kSpadesThreeNotrumpOverTwoLevel>);
    rules.Add("1S-2H-3N", ClauseRule<kSpadesThreeNotrumpOverTwoLevel>);
    rules.Add("1S-2C-4S", ClauseRule<kSpadesGameOverTwoLevel>);
    rules.Add("1S-2D-4S", ClauseRule<kSpadesGameOverTwoLevel>);
    rules.Add("1S-2H-4S", ClauseRule<kSpadesGameOverTwoLevel>);
    rules.Add("1S-2C-3C", ClauseRule<kClubsRaisedOverTwoLevel>);
    rules.Add("1S-2D-3D", ClauseRule<kDiamondsRaisedOverTwoLevel>);
    rules.Add("1S-2H-3H", ClauseRule<k1S2H3H>);
    rules.Add("1S-2C-4C", ClauseRule<kSpadesClubsGameTry>);
    rules.Add("1S-2D-4D", ClauseRule<kSpadesDiamondsGameTry>);
    rules.Add("1S-2H-4H", ClauseRule<k1S2H4H>);

    rules.Add("1S-2C-3D", ClauseRule<k1S2C3D>);
    rules.Add("1S-2C-3H", ClauseRule<kHeartsAtThreeOverTwoLevel>);
    rules.Add("1S-2D-3H", ClauseRule<kHeartsAtThreeOverTwoLevel>);
    rules.Add("1S-2D-3C", ClauseRule<kClubsAtThreeOverTwoLevel>);
    rules.Add("1S-2H-3C", ClauseRule<kClubsAtThreeOverTwoLevel>);
    // With a part-score of 40, four diamonds pass here because that row comes before 5D; after 2C
    // the same holding bids 5D.
    rules.Add("1S-2H-3D", ClauseRule<k1S2H3D>);
    rules.Add("1S-2D-4C", ClauseRule<kClubsAtFourOverTwoLevel>);
    rules.Add("1S-2H-4C", ClauseRule<kClubsAtFourOverTwoLevel>);
    rules.Add("1S-2H-4D", ClauseRule<k1S2H4D>);

    rules.Add("1S-2C-2D", ClauseRule<k1S2C2D>);
    rules.Add("1S-2C-2H", ClauseRule<k1S2C2H>);
    rules.Add("1S-2D-2H", ClauseRule<k1S2D2H>);
}
