// Responder's second call after 1D – 1H or 1D – 1S and the opener's rebid.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// A base for narrower conditions: chained calls add requirements on top of the 13 HCP. A hand that
// has the points but lacks the extra holding moves on to the later, weaker clauses.
constexpr When kGameValues = When().Hcp(13);

// 1D – 1H – 2C – ?: three cards or 3 HCP in spades are enough for notrump.
constexpr Clause k1D1H2C[] = {
    {When().Len(kClubs, 3).PartScore(40), k3C},
    {kGameValues.Len(kSpades, 3).PartScore(30), k2N},
    {kGameValues.Len(kSpades, 3), k3N},
    {kGameValues.Hcp(kSpades, 3).PartScore(30), k2N},
    {kGameValues.Hcp(kSpades, 3), k3N},
    {When().Hcp(11).Len(kClubs, 4), k3C},
    {When().Hcp(11).Len(kSpades, 5), k3S},
    {When().Hcp(11).Len(kHearts, 6), k3H},
    {When().Hcp(11), k2N},
    {When().Len(kSpades, 5), k2S},
    {When().Len(kHearts, 6), k2H},
    {When().Len(kClubs, 0, 3).Len(kDiamonds, 3), k2D},
    {When(), kPass},
};

// 1D – 1S – 2C – ?
constexpr Clause k1D1S2C[] = {
    {When().Len(kClubs, 3).PartScore(40), k3C},
    {kGameValues.Len(kHearts, 3).PartScore(30), k2N},
    {kGameValues.Len(kHearts, 3), k3N},
    {kGameValues.Hcp(kHearts, 3).PartScore(30), k2N},
    {kGameValues.Hcp(kHearts, 3), k3N},
    {When().Hcp(11).Len(kClubs, 4), k3C},
    {When().Hcp(11).Len(kSpades, 6), k3S},
    {When().Hcp(11), k2N},
    {When().Len(kSpades, 6), k2S},
    {When().Len(kClubs, 0, 3).Len(kDiamonds, 3), k2D},
    {When(), kPass},
};

// 1D – 1S – 2D – ?
constexpr When kHeartsClubsStopped = kGameValues.Hcp(kHearts, 3).Hcp(kClubs, 3);
// Notrump on strength needs 3 HCP in both hearts and clubs. The later 2NT has no HCP test: it
// takes hands with at most one diamond and fewer than six spades. For example, 8 HCP with five
// spades and a single diamond bids 2NT, while the same points with two diamonds pass.
constexpr Clause k1D1S2D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), k3D},
    {kHeartsClubsStopped.PartScore(30), k2N},
    {kHeartsClubsStopped, k3N},
    {When().Len(kSpades, 6), k2S},
    {When().Len(kDiamonds, 0, 1), k2N},
    {When(), kPass},
};

// 1D – 1H – 2NT – ?, 1D – 1S – 2NT – ?: slam from t HCP.
constexpr auto TwoNotrumpOverMajor(int t) {
    // A function can't return a plain array, so the clauses travel in a std::array. Clause is
    // named explicitly because its type can't be deduced from the nested braces; the length still
    // is.
    return std::to_array<Clause>({
        {When().Hcp(t), k4N},
        {When().Len(kDiamonds, 3), k3D},
        {When(), k3N},
    });
}
// The opener's 2NT shows a strong hand, 19 HCP or more, so 15 opposite makes at least 34.
constexpr auto k1D1H2N = TwoNotrumpOverMajor(15);
// One point less than after 1H: 19 + 14 = 33.
constexpr auto k1D1S2N = TwoNotrumpOverMajor(14);

// 1D – 1H – 3C – ?, 1D – 1S – 3C – ?: the opener's jump shift.
constexpr Clause k1D1H3C[] = {
    {When().Hcp(14).Len(kClubs, 4), k4N},
    {When().Len(kClubs, 5), k5C},
    {When().Len(kClubs, 4).PartScore(40), kPass},
    {When().Len(kClubs, 3), k3N},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kHearts, 5), k3H},
    {When(), k3N},
};

// Stricter than the table for 1H: 4NT needs five clubs instead of four, and 3S needs at most two.
// With 15 HCP, four clubs and no part-score, responder bids 4NT after 1H but 3NT after 1S.
constexpr Clause k1D1S3C[] = {
    {When().Hcp(14).Len(kClubs, 5), k4N},
    {When().Len(kClubs, 5), k5C},
    {When().Len(kClubs, 4).PartScore(40), kPass},
    {When().Len(kClubs, 0, 2).Len(kSpades, 5), k3S},
    {When(), k3N},
};

// 1D – 1H – 3D – ?, 1D – 1S – 3D – ?
constexpr Clause k1D1H3D[] = {
    {When().Hcp(11).Len(kDiamonds, 4), k5D},
    {When().Len(kDiamonds, 3).PartScore(40), kPass},
    {When().Hcp(11), k3N},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kHearts, 5), k3H},
    {When().Len(kDiamonds, 0, 1), k3N},
    {When(), kPass},
};

// From the fourth clause down the hand has at most 10 HCP, since 11 has already chosen 5D, 3NT or
// the part-score pass. With four spades and 10 HCP, two diamonds pass 3D while a single diamond
// runs to 3NT.
constexpr Clause k1D1S3D[] = {
    {When().Hcp(11).Len(kDiamonds, 4), k5D},
    {When().Len(kDiamonds, 3).PartScore(40), kPass},
    {When().Hcp(11), k3N},
    {When().Len(kSpades, 5), k3S},
    {When().Len(kDiamonds, 0, 1), k3N},
    {When(), kPass},
};

}  // namespace

// Keys come mostly in pairs, one for the 1H response and one for 1S, and the rule makes
// responder's second call.
void RegisterOneDiamondOneMajor(BidRules& rules) {
    rules.Add("1D-1H-1S", ClauseRule<kSpadesOverHeartsOverDiamonds>);
    rules.Add("1D-1H-1N", ClauseRule<kNotrumpOverHeartsOverDiamonds>);
    rules.Add("1D-1S-1N", ClauseRule<kNotrumpOverSpadesOverDiamonds>);
    // With 13 HCP but neither three spades nor 3 HCP in them, the hand falls to the clauses for
    // 11. Thus 14 HCP with two small spades, five hearts and two clubs bids 2NT.
    rules.Add("1D-1H-2C", ClauseRule<k1D1H2C>);
    rules.Add("1D-1S-2C", ClauseRule<k1D1S2C>);
    rules.Add("1D-1H-2D", ClauseRule<kDiamondsRebidOverHearts>);
    rules.Add("1D-1S-2D", ClauseRule<k1D1S2D>);
    // The opener may have raised on three hearts with 5 HCP in the suit, so four-card support is
    // not certain.
    rules.Add("1D-1H-2H", ClauseRule<kSingleRaiseOfHearts>);
    // The table also serves 1H – 1S – 2S, so a change here reaches that opening as well.
    rules.Add("1D-1S-2S", ClauseRule<kSingleRaiseOfSpades>);
    rules.Add("1D-1H-2S", ClauseRule<kJumpShiftIntoSpades>);
    rules.Add("1D-1S-2H", ClauseRule<kHeartsOverSpades>);
    rules.Add("1D-1H-2N", ClauseRule<k1D1H2N>);
    rules.Add("1D-1S-2N", ClauseRule<k1D1S2N>);
    rules.Add("1D-1H-3C", ClauseRule<k1D1H3C>);
    rules.Add("1D-1S-3C", ClauseRule<k1D1S3C>);
    // The opener's 3D promises at least four diamonds. Four clubs, hearts or spades would have
    // been bid earlier, which leaves at most nine cards outside diamonds. Four diamonds opposite
    // therefore make eight trumps or more.
    rules.Add("1D-1H-3D", ClauseRule<k1D1H3D>);
    rules.Add("1D-1S-3D", ClauseRule<k1D1S3D>);
    rules.Add("1D-1H-3S", ClauseRule<kDoubleJumpIntoSpades>);
    rules.Add("1D-1S-3H", ClauseRule<kOverSpadesJumpShiftHearts>);
    rules.Add("1D-1H-3H", ClauseRule<kJumpRaiseOfHearts>);
    rules.Add("1D-1S-3S", ClauseRule<kJumpRaiseOfSpades>);
    rules.Add("1D-1H-4H", ClauseRule<kGameRaiseOfHearts>);
    rules.Add("1D-1S-4S", ClauseRule<kGameRaiseOfSpades>);
}
