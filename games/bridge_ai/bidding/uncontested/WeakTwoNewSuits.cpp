// Partner's weak two-bid: responder's first call and the later calls after
// a new suit or a raise. O is the opened suit, N responder's new suit.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// One new suit that responder may bid over the weak two. WeakTwoResponse tries first, second and
// third in that order and adds the strength test itself: 12 HCP, 9 of them in the suit.
struct NewSuit {
    BridgeSuit suit;
    // The fewest cards that allow the bid: five for a major, six for a minor in the tables below.
    int length;
    // Given in full because the level depends on the rank of O: spades over 2H cost only 2S, while
    // hearts over 2S need 3H.
    int call;
};

// The response to 2D, 2H or 2S: a, b and c are the suits other than O.
constexpr auto WeakTwoResponse(BridgeSuit o, BridgeSuit a, BridgeSuit b, BridgeSuit c, int limit, int gameHcp,
                               int gameLength, int game, NewSuit first, NewSuit second, NewSuit third) {
    const int raise = SuitBid(3, o);
    // Reached only with 7 to 11 HCP, because the pass with 12 or more stands before the raises.
    const When fit = When().Len(o, 3).Hcp(7);
    // Strength for notrump with at least 3 HCP in each suit other than O. A part-score of 30 makes
    // 2NT enough, as its 70 points complete the 100 of a game; without it the call is 3NT.
    const When stops = When().Hcp(15).Hcp(a, 3).Hcp(b, 3).Hcp(c, 3);
    // The order of the clauses carries meaning, as the first match decides. The part-score pass
    // leads, so even a 20-HCP hand stays low when the opening already completes a game. The fit
    // for game comes before notrump, notrump before the new suits, and the raises see only what is
    // left.
    return std::to_array<Clause>({
        {When().PartScore(limit), kPass},
        {When().Hcp(gameHcp).Len(o, gameLength), game},
        {stops.PartScore(30), k2N},
        {stops, k3N},
        {When().Hcp(15), k2N},
        {When().Hcp(12).Len(first.suit, first.length).Hcp(first.suit, 9), first.call},
        {When().Hcp(12).Len(second.suit, second.length).Hcp(second.suit, 9), second.call},
        {When().Hcp(12).Len(third.suit, third.length).Hcp(third.suit, 9), third.call},
        {When().Hcp(12), kPass},
        // The raise by the vulnerability and the points in O.
        RateThenBid(fit.WeVul().TheyVul(false).Hcp(o, 0, 1), raise, 1, kPass),
        RateThenBid(fit.WeVul().TheyVul(false).Hcp(o, 2, 4), raise, 2, kPass),
        RateThenBid(fit.WeVul().TheyVul().Hcp(o, 0, 0), raise, 1, kPass),
        RateThenBid(fit.WeVul().TheyVul().Hcp(o, 1, 4), raise, 2, kPass),
        RateThenBid(fit.WeVul(false).TheyVul(false).Hcp(o, 0, 0), raise, 2, kPass),
        RateThenBid(fit, kPass, 2, raise),
        {When(), kPass},
    });
}
// A limit of 60 fits 2D, which is worth 40: together they make 100. Game in diamonds takes eleven
// tricks, hence 20 HCP and four cards.
constexpr auto kRespondToWeakTwo =
    WeakTwoResponse(kDiamonds, kClubs, kHearts, kSpades, 60, 20, 4, k5D, {kHearts, 5, k2H}, {kSpades, 5, k2S},
                    {kClubs, 6, k3C});
// 2H and 2S are worth 60, so here a part-score of 40 is enough to pass, and the ten-trick game
// needs less: 18 HCP and three cards.
constexpr auto kRespondToWeakTwoHearts =
    WeakTwoResponse(kHearts, kClubs, kDiamonds, kSpades, 40, 18, 3, k4H, {kSpades, 5, k2S}, {kClubs, 6, k3C},
                    {kDiamonds, 6, k3D});
// No new suit fits below 3C over 2S, so the opener's next call comes from the NewSuitAtThree
// tables, never from NewMajorAtTwo.
constexpr auto kRespondToWeakTwoSpades =
    WeakTwoResponse(kSpades, kClubs, kDiamonds, kHearts, 40, 18, 3, k4S, {kHearts, 5, k3H}, {kClubs, 6, k3C},
                    {kDiamonds, 6, k3D});

// The opener after a new major N at the two level.
constexpr auto NewMajorAtTwo(BridgeSuit o, BridgeSuit n) {
    // Nine HCP divide the opener's hands. The last two clauses see 8 or fewer: with 9 and three
    // cards in N the opener jumps to game, with 8 and the same cards it raises to three.
    return std::to_array<Clause>({
        {When().Hcp(9).Len(n, 3), SuitBid(4, n)},
        {When().Hcp(9), k2N},
        {When().Len(n, 3), SuitBid(3, n)},
        {When(), SuitBid(3, o)},
    });
}
// These are the three pairs in which a new suit still fits on the two level.
constexpr auto k2D2H = NewMajorAtTwo(kDiamonds, kHearts);
constexpr auto k2D2S = NewMajorAtTwo(kDiamonds, kSpades);
constexpr auto k2H2S = NewMajorAtTwo(kHearts, kSpades);

// Responder after the opener's 2NT.
constexpr Clause kTwoNotrumpOverDiamonds[] = {
    {When().Hcp(17).Len(kDiamonds, 3).PartScore(40), k3D},
    {When().Hcp(17).Len(kDiamonds, 3).PartScore(20), k4D},
    {When().Hcp(17).Len(kDiamonds, 3), k5D},
    {When().Hcp(15).Len(kDiamonds, 0, 2), k3N},
    {When().Len(kDiamonds, 0, 2), kPass},
    {When(), k3D},
};

// A part-score of 10 turns the game bid into 3H, since 90 and 10 make 100. Below 15 HCP only a
// hand with at most one heart leaves 2NT in.
constexpr Clause k2H2S2N[] = {
    {When().Hcp(15).Len(kHearts, 2).PartScore(10), k3H},
    {When().Hcp(15).Len(kHearts, 2), k4H},
    {When().Hcp(15), k3N},
    {When().Len(kHearts, 0, 1), kPass},
    {When(), k3H},
};

// Responder after the opener raised the new major N.
constexpr auto NewMajorRaised(BridgeSuit n) {
    // NewMajorAtTwo raises to three only with fewer than 9 HCP, so going on to game rests on
    // responder's own 16.
    return IfElse(When().Hcp(16), SuitBid(4, n), kPass);
}
constexpr auto kHeartsRaisedOverWeakTwo = NewMajorRaised(kHearts);
constexpr auto kSpadesRaisedOverWeakTwo = NewMajorRaised(kSpades);

// The opener after a new suit N at the three level; k the part-score that passes.
constexpr auto NewSuitAtThree(BridgeSuit o, BridgeSuit n, int k) {
    // The pass on two cards comes first, so that a contract which already completes the game is
    // not raised: three of a minor is worth 60 and needs k = 40, 3H is worth 90 and needs 10. The
    // last clause relies on O ranking above N, or three of O would not be a legal bid over three
    // of N; the instances below all keep to that.
    return std::to_array<Clause>({
        {When().Len(n, 2).PartScore(k), kPass},
        {When().Hcp(9).Len(n, 3), SuitBid(4, n)},
        {When().Hcp(9), k3N},
        {When().Len(n, 3), kPass},
        {When(), SuitBid(3, o)},
    });
}
constexpr auto k2D3C = NewSuitAtThree(kDiamonds, kClubs, 40);
constexpr auto k2H3C = NewSuitAtThree(kHearts, kClubs, 40);
constexpr auto k2H3D = NewSuitAtThree(kHearts, kDiamonds, 40);
constexpr auto k2S3C = NewSuitAtThree(kSpades, kClubs, 40);
constexpr auto k2S3D = NewSuitAtThree(kSpades, kDiamonds, 40);
constexpr auto k2S3H = NewSuitAtThree(kSpades, kHearts, 10);

// Responder after the opener's 3NT there.
constexpr Clause k2D3C3N[] = {
    {When().Hcp(17).Len(kDiamonds, 4).PartScore(20), k4D},
    {When().Hcp(17).Len(kDiamonds, 4), k5D},
    {When(), kPass},
};

// Looks only at O, so one table for each major serves whichever new suit came before.
constexpr auto ThreeNotrumpOverNewSuit(BridgeSuit o) {
    return IfElse(When().Hcp(15).Len(o, 2), SuitBid(4, o), kPass);
}
constexpr auto kHeartsThreeNotrumpOverNewSuit = ThreeNotrumpOverNewSuit(kHearts);
constexpr auto kSpadesThreeNotrumpOverNewSuit = ThreeNotrumpOverNewSuit(kSpades);

// Responder after the opener raised the minor m.
constexpr auto MinorRaisedOverWeakTwo(BridgeSuit m) {
    // The raise to four came from 9 or more HCP and three cards, so 15 here bring at least 24
    // together. Four of a minor is worth 80, five makes the full 100.
    return IfElse(When().Hcp(15), SuitBid(5, m), kPass);
}
constexpr auto kClubsRaisedOverWeakTwo = MinorRaisedOverWeakTwo(kClubs);
constexpr auto kDiamondsRaisedOverWeakTwo = MinorRaisedOverWeakTwo(kDiamonds);

// A rule is a function taking the bidding context; this one passes its table to RunClauses itself.
void RespondToWeakTwo(BiddingContext& c) { RunClauses(c, kRespondToWeakTwo); }

}  // namespace

// The auctions that go through responder's 2NT are registered in RegisterWeakTwoFeatureAsk.
void RegisterWeakTwoNewSuits(BidRules& rules) {
    rules.Add("2D", RespondToWeakTwo);
    rules.Add("2H", ClauseRule<kRespondToWeakTwoHearts>);
    rules.Add("2S", ClauseRule<kRespondToWeakTwoSpades>);
    rules.Add("2D-2H", ClauseRule<k2D2H>);
    rules.Add("2D-2S", ClauseRule<k2D2S>);
    rules.Add("2H-2S", ClauseRule<k2H2S>);
    // Both majors share this table because it looks only at diamonds, strength and part-score.
    rules.Add("2D-2H-2N", ClauseRule<kTwoNotrumpOverDiamonds>);
    rules.Add("2D-2S-2N", ClauseRule<kTwoNotrumpOverDiamonds>);
    rules.Add("2H-2S-2N", ClauseRule<k2H2S2N>);
    rules.Add("2D-2H-3H", ClauseRule<kHeartsRaisedOverWeakTwo>);
    rules.Add("2D-2S-3S", ClauseRule<kSpadesRaisedOverWeakTwo>);
    rules.Add("2H-2S-3S", ClauseRule<kSpadesRaisedOverWeakTwo>);
    rules.Add("2D-3C", ClauseRule<k2D3C>);
    rules.Add("2H-3C", ClauseRule<k2H3C>);
    rules.Add("2H-3D", ClauseRule<k2H3D>);
    rules.Add("2S-3C", ClauseRule<k2S3C>);
    rules.Add("2S-3D", ClauseRule<k2S3D>);
    rules.Add("2S-3H", ClauseRule<k2S3H>);
    rules.Add("2D-3C-3N", ClauseRule<k2D3C3N>);
    rules.Add("2H-3C-3N", ClauseRule<kHeartsThreeNotrumpOverNewSuit>);
    rules.Add("2H-3D-3N", ClauseRule<kHeartsThreeNotrumpOverNewSuit>);
    rules.Add("2S-3C-3N", ClauseRule<kSpadesThreeNotrumpOverNewSuit>);
    rules.Add("2S-3D-3N", ClauseRule<kSpadesThreeNotrumpOverNewSuit>);
    rules.Add("2S-3H-3N", ClauseRule<kSpadesThreeNotrumpOverNewSuit>);
    // There is no such entry for 2S-3H-4H, as 4H is already a game.
    rules.Add("2D-3C-4C", ClauseRule<kClubsRaisedOverWeakTwo>);
    rules.Add("2H-3C-4C", ClauseRule<kClubsRaisedOverWeakTwo>);
    rules.Add("2H-3D-4D", ClauseRule<kDiamondsRaisedOverWeakTwo>);
    rules.Add("2S-3C-4C", ClauseRule<kClubsRaisedOverWeakTwo>);
    rules.Add("2S-3D-4D", ClauseRule<kDiamondsRaisedOverWeakTwo>);
}
