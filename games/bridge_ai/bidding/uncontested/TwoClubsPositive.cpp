// The strong 2C opening after a positive response (2H, 2S, 2NT, 3C, 3D).
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Seven points in the suit mean at least ace-king (4 + 3) or ace-queen-jack (4 + 2 + 1);
// king-queen-jack is 6 and falls short.
constexpr When GoodFive(BridgeSuit s) { return When().Len(s, 5).Hcp(s, 7); }

// The opener's rebid.
constexpr Clause k2C2H[] = {
    {When().Hcp(25), k4N},
    {When().Hcp(23).Len(kHearts, 5), k4N},
    {When().Len(kHearts, 3), k3H},
    {GoodFive(kSpades), k2S},
    {GoodFive(kClubs), k3C},
    {GoodFive(kDiamonds), k3D},
    {When(), k2N},
};

// The strong hands are taken before the raise: 25 points, or 23 with five spades, ask with 4NT. A
// hand of 23 with four spades raises to 3S, which cannot be left there, because PositiveRaised has
// no Pass.
constexpr Clause k2C2S[] = {
    {When().Hcp(25), k4N},
    {When().Hcp(23).Len(kSpades, 5), k4N},
    {When().Len(kSpades, 3), k3S},
    {GoodFive(kClubs), k3C},
    {GoodFive(kDiamonds), k3D},
    {When(), k2N},
};

// The 2NT response names no suit, so there is no raise and no lower 4NT limit for a fit. Majors
// are looked at before minors: good hearts and good clubs together bid 3H.
constexpr Clause k2C2N[] = {
    {When().Hcp(25), k4N},
    {GoodFive(kHearts), k3H},
    {GoodFive(kSpades), k3S},
    {GoodFive(kClubs), k3C},
    {GoodFive(kDiamonds), k3D},
    {When(), k3N},
};

// With 40 below, 3C (60) is game, so three clubs pass before a good major is even looked at.
// Without it the majors come first, and 4C is kept for unbalanced hands with four clubs; a
// balanced one goes on to 3D or 3NT.
constexpr Clause k2C3C[] = {
    {When().Hcp(25), k4N},
    {When().Hcp(23).Len(kClubs, 5), k4N},
    {When().Len(kClubs, 3).PartScore(40), kPass},
    {GoodFive(kHearts), k3H},
    {GoodFive(kSpades), k3S},
    {When().Len(kClubs, 4).Balanced(false), k4C},
    {GoodFive(kDiamonds), k3D},
    {When(), k3N},
};

// The part-score Pass stands in two places. Four diamonds pass at once, but three pass only after
// the majors had their chance: with 40 below and hearts headed by ace-king, five hearts and three
// diamonds bid 3H, while five hearts and four diamonds pass.
constexpr Clause k2C3D[] = {
    {When().Hcp(25), k4N},
    {When().Hcp(23).Len(kDiamonds, 5), k4N},
    {When().Len(kDiamonds, 4).PartScore(40), kPass},
    {GoodFive(kHearts), k3H},
    {GoodFive(kSpades), k3S},
    {When().Len(kDiamonds, 4).Balanced(false), k4D},
    {When().Len(kDiamonds, 3).PartScore(40), kPass},
    {When(), k3N},
};

// Responder's second call.
constexpr Clause k2C2H2S[] = {
    {When().Hcp(13), k4N},
    {When().Hcp(10).Len(kSpades, 4), k4N},
    {When().Len(kSpades, 3), k4S},
    {When().Len(kClubs, 5).Hcp(kClubs, 4), k3C},
    {When().Len(kDiamonds, 5).Hcp(kDiamonds, 4), k3D},
    {When().PartScore(30), k2N},
    {When(), k3N},
};

// The positive response already showed five cards in m, so just a sixth is worth bidding again: at
// three when 10 below completes game, else at four. Five cards settle for 3NT.
constexpr auto TwoNotrumpOverPositive(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(13), k4N},
        {When().Len(m, 6).PartScore(10), SuitBid(3, m)},
        {When().Len(m, 6), SuitBid(4, m)},
        {When(), k3N},
    });
}
constexpr auto k2C2H2N = TwoNotrumpOverPositive(kHearts);
constexpr auto k2C2S2N = TwoNotrumpOverPositive(kSpades);

// The opener's minor m; k the length that passes with a part-score.
constexpr auto MinorOverPositive(BridgeSuit m, int k) {
    // Points and length trade against each other: 13 ask for aces alone, 10 need four cards. Game
    // in the minor takes 10 to 12 with three cards, or four cards on less. The Pass comes after
    // these, so k matters for what is left: 11 points, two cards and 40 below pass 3C with k = 2,
    // but bid 3NT over 3D with k = 3.
    return std::to_array<Clause>({
        {When().Hcp(13), k4N},
        {When().Hcp(10).Len(m, 4), k4N},
        {When().Hcp(10).Len(m, 3), SuitBid(5, m)},
        {When().Len(m, 4), SuitBid(5, m)},
        {When().Len(m, k).PartScore(40), kPass},
        {When(), k3N},
    });
}
constexpr auto kDiamondsOverPositive = MinorOverPositive(kDiamonds, 3);
constexpr auto kClubsOverNotrumpPositive = MinorOverPositive(kClubs, 2);

// After 2C – 2H – 3C and 2C – 2S – 3C a five-card diamond suit is shown.
constexpr Clause kClubsOverMajorPositive[] = {
    {When().Hcp(13), k4N},
    {When().Hcp(10).Len(kClubs, 4), k4N},
    {When().Hcp(10).Len(kClubs, 3), k5C},
    {When().Len(kClubs, 4), k5C},
    {When().Len(kClubs, 2).PartScore(40), kPass},
    {When().Len(kDiamonds, 5).Hcp(kDiamonds, 3), k3D},
    {When(), k3N},
};

// The opener's major m.
constexpr auto MajorOverPositive(BridgeSuit m) {
    // Three cards raise to game whatever the part-score. The Pass below is thus for exactly two
    // cards, when 10 below turns the 90 for three of m into game; a singleton or void bids 3NT.
    return std::to_array<Clause>({
        {When().Hcp(13), k4N},
        {When().Hcp(10).Len(m, 4), k4N},
        {When().Len(m, 3), SuitBid(4, m)},
        {When().Len(m, 2).PartScore(10), kPass},
        {When(), k3N},
    });
}
constexpr auto kHeartsOverPositive = MajorOverPositive(kHearts);
constexpr auto kSpadesOverPositive = MajorOverPositive(kSpades);

// The opener raised responder's suit; game in it is `game`.
constexpr auto PositiveRaised(BridgeSuit s, int game) {
    // No line passes, so the raise is forcing: 10 points or a sixth card ask for aces, the rest
    // bid game. The game call is handed in because its level depends on the suit: four of a major
    // scores 120, but a minor needs five to reach 100.
    return std::to_array<Clause>({
        {When().Hcp(10), k4N},
        {When().Len(s, 6), k4N},
        {When(), game},
    });
}
constexpr auto k2C2H3H = PositiveRaised(kHearts, k4H);
constexpr auto k2C2S3S = PositiveRaised(kSpades, k4S);
constexpr auto k2C3C4C = PositiveRaised(kClubs, k5C);
constexpr auto k2C3D4D = PositiveRaised(kDiamonds, k5D);

// The opener's 3NT over responder's minor m.
constexpr auto ThreeNotrumpOverMinorPositive(BridgeSuit m) {
    // A seven-card minor leaves 3NT. Four of m scores 80 and is enough with 20 below; otherwise it
    // takes five.
    return std::to_array<Clause>({
        {When().Hcp(13), k4N},
        {When().Len(m, 7).PartScore(20), SuitBid(4, m)},
        {When().Len(m, 7), SuitBid(5, m)},
        {When(), kPass},
    });
}
constexpr auto k2C3C3N = ThreeNotrumpOverMinorPositive(kClubs);
constexpr auto k2C3D3N = ThreeNotrumpOverMinorPositive(kDiamonds);

}  // namespace

// Two-call keys are opener's rebids, three-call keys responder's second call, and four-call keys
// opener's again. A new call added to a table above needs its own key here if the auction is to go
// on from it.
void RegisterTwoClubsPositive(BidRules& rules) {
    rules.Add("2C-2H", ClauseRule<k2C2H>);
    rules.Add("2C-2S", ClauseRule<k2C2S>);
    rules.Add("2C-2N", ClauseRule<k2C2N>);
    rules.Add("2C-3C", ClauseRule<k2C3C>);
    rules.Add("2C-3D", ClauseRule<k2C3D>);

    rules.Add("2C-2H-2S", ClauseRule<k2C2H2S>);
    rules.Add("2C-2H-2N", ClauseRule<k2C2H2N>);
    rules.Add("2C-2S-2N", ClauseRule<k2C2S2N>);
    rules.Add("2C-2H-3C", ClauseRule<kClubsOverMajorPositive>);
    rules.Add("2C-2S-3C", ClauseRule<kClubsOverMajorPositive>);
    // The notrump response denies five diamonds with 3 points in them, since such a hand answers
    // 2C with 3D or an earlier suit. There is then no diamond suit left to show, so this key takes
    // the table without the 3D line.
    rules.Add("2C-2N-3C", ClauseRule<kClubsOverNotrumpPositive>);
    rules.Add("2C-2H-3D", ClauseRule<kDiamondsOverPositive>);
    rules.Add("2C-2S-3D", ClauseRule<kDiamondsOverPositive>);
    rules.Add("2C-2N-3D", ClauseRule<kDiamondsOverPositive>);
    rules.Add("2C-3C-3D", ClauseRule<kDiamondsOverPositive>);
    // Responder's choice over 3H looks at support and strength, not at the first response, so 2NT,
    // 3C and 3D share one table. The spade keys below do the same.
    rules.Add("2C-2N-3H", ClauseRule<kHeartsOverPositive>);
    rules.Add("2C-3C-3H", ClauseRule<kHeartsOverPositive>);
    rules.Add("2C-3D-3H", ClauseRule<kHeartsOverPositive>);
    rules.Add("2C-2N-3S", ClauseRule<kSpadesOverPositive>);
    rules.Add("2C-3C-3S", ClauseRule<kSpadesOverPositive>);
    rules.Add("2C-3D-3S", ClauseRule<kSpadesOverPositive>);
    rules.Add("2C-2H-3H", ClauseRule<k2C2H3H>);
    rules.Add("2C-2S-3S", ClauseRule<k2C2S3S>);
    rules.Add("2C-3C-4C", ClauseRule<k2C3C4C>);
    rules.Add("2C-3D-4D", ClauseRule<k2C3D4D>);
    rules.Add("2C-3C-3N", ClauseRule<k2C3C3N>);
    rules.Add("2C-3D-3N", ClauseRule<k2C3D3N>);

    // Responder's second suit is a five-card minor in these auctions, so opener answers with the
    // same shared tables that serve the Stayman minors.
    rules.Add("2C-2H-2S-3C", ClauseRule<kGameInFourClubs>);
    rules.Add("2C-2H-2S-3D", ClauseRule<kGameInFourDiamonds>);
    rules.Add("2C-2H-3C-3D", ClauseRule<kGameInFourDiamonds>);
    rules.Add("2C-2S-3C-3D", ClauseRule<kGameInFourDiamonds>);
}
