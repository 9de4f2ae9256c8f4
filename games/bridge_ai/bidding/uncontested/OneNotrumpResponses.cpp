// 1NT – ?: responder's first call after our one-notrump opening, and the
// opener's answer to it.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Chooses responder's first call to 1NT and the opener's reply to it. Responder's table is read
// from the top: weak balanced hands and notrump slams come first, then the majors, long minors and
// invitations, with 3NT for what remains. Some clauses only rate a call and let the reading go on,
// so a later clause makes the actual choice. The opener's replies are small tables, several of
// them built by functions that take the suit, and registration joins each one to its auction.
constexpr When kBalanced = When().Balanced();

// Balanced hands of 16 or 17 HCP bid 4NT even with a five-card major, because that clause stands
// above the transfers. The long-minor clauses stop at a part score of 59: from 60 up, 1NT itself
// scores the missing 40. Near the end, 10 HCP rates 2NT and reads on; a part score of 30 then
// makes 2NT the call, since its 70 completes game, and without it the hand bids 3NT.
constexpr Clause kRespondToOneNotrump[] = {
    RateAndGoOn(kBalanced.Hcp(0, 7).Len(kHearts, 5, 5), k2D, 2),
    RateAndGoOn(kBalanced.Hcp(0, 7).Len(kSpades, 5, 5), k2H, 2),
    {kBalanced.Hcp(0, 7), kPass},
    {kBalanced.Hcp(16, 17), k4N},
    {When().Hcp(18).SomeSuit(6, 8), k4C},
    {kBalanced.Hcp(18, 22), k6N},
    {kBalanced.Hcp(23), k7N},
    // Five hearts: Stayman first with four spades and 8 HCP.
    RateAndGoOn(When().Len(kHearts, 5).Len(kSpades, 4).Hcp(8), k2D, 2),
    {When().Len(kHearts, 5).Len(kSpades, 0, 3), k2D},
    {When().Len(kHearts, 5).Hcp(0, 7), k2D},
    RateAndGoOn(When().Len(kSpades, 5).Len(kHearts, 4).Hcp(8), k2H, 2),
    {When().Len(kSpades, 5).Len(kHearts, 0, 3), k2H},
    {When().Len(kSpades, 5).Hcp(0, 7), k2H},
    {When().Hcp(8).Len(kSpades, 4), k2C},
    {When().Hcp(8).Len(kHearts, 4), k2C},
    RateThenBid(When().Hcp(0, 7).PartScore(0, 59).Len(kDiamonds, 6), kPass, 1, k2S),
    RateThenBid(When().Hcp(0, 7).PartScore(0, 59).Len(kClubs, 6), kPass, 1, k2S),
    // A balanced 8 not vulnerable only rates 2NT and passes below.
    RateAndGoOn(kBalanced.Hcp(8, 8).WeVul(false), k2N, 2),
    RateThenBid(kBalanced.Hcp(8, 8).WeVul(), kPass, 2, k2N),
    {kBalanced.Hcp(9, 9), k2N},
    {When().Hcp(9, 11).PartScore(0, 59).Len(kClubs, 6), k3C},
    {When().Hcp(9, 11).PartScore(0, 59).Len(kDiamonds, 6), k3D},
    {When().Hcp(15, 18).Len(kHearts, 6), k3H},
    {When().Hcp(15, 18).Len(kSpades, 6), k3S},
    {When().Hcp(0, 9), kPass},
    {When().ShortestAtMost(1), kPass},
    RateAndGoOn(When().Hcp(10, 10), k2N, 2),
    {When().PartScore(30), k2N},
    {When(), k3N},
};

// The transfers 1NT – 2D – ? and 1NT – 2H – ?: the super-accept with
// exactly 17 and four trumps.
constexpr auto CompleteTransfer(BridgeSuit m) {
    // The limit of 39 keeps the jump for hands that gain by it: from a part score of 40, two of
    // the major scores 60 and is already game.
    return std::to_array<Clause>({
        RateThenBid(When().Hcp(17, 17).Len(m, 4).PartScore(0, 39), SuitBid(2, m), 1, SuitBid(3, m)),
        {When(), SuitBid(2, m)},
    });
}
// The suit passed in is the one above responder's call: 2D asks for hearts, 2H for spades.
constexpr auto k1N2D = CompleteTransfer(kHearts);
constexpr auto k1N2H = CompleteTransfer(kSpades);

// 1NT – 2S – ?, 1NT – 2NT – ?
constexpr Clause k1N2S[] = {
    {When(), k3C},
};

// With 16 HCP the opener rates 3NT but passes; 17 bids it and 15 passes outright.
constexpr Clause k1N2N[] = {
    {When().Hcp(17), k3N},
    RateThenBid(When().Hcp(16, 16), k3N, 1, kPass),
    {When(), kPass},
};

// 1NT – 3C – ?, 1NT – 3D – ?
constexpr auto SixCardMinorInvitation(BridgeSuit m) {
    // Five-card support is tested before the part score, so it goes to game in the minor even when
    // three would suffice. With four cards and 40 below the line the opener passes, as the 60 for
    // three completes game. Otherwise 16 HCP bids 3NT and 15 passes.
    return std::to_array<Clause>({
        {When().Len(m, 5), SuitBid(5, m)},
        {When().Len(m, 4).PartScore(40), kPass},
        {When().Hcp(16), k3N},
        {When(), kPass},
    });
}
constexpr auto k1N3C = SixCardMinorInvitation(kClubs);
constexpr auto k1N3D = SixCardMinorInvitation(kDiamonds);

// 1NT – 3H – ?, 1NT – 3S – ?
constexpr auto SixCardMajorSlamTry(BridgeSuit m) {
    // Neither branch passes: three cards in the major give game and five give the small slam,
    // whatever the opener's points.
    return IfElse(When().Len(m, 5), SuitBid(6, m), SuitBid(4, m));
}
constexpr auto k1N3H = SixCardMajorSlamTry(kHearts);
constexpr auto k1N3S = SixCardMajorSlamTry(kSpades);

// 1NT – 4NT – ?
constexpr Clause k1N4N[] = {
    RateThenBid(When().Hcp(16, 16), kPass, 2, k6N),
    {When().Hcp(17), k6N},
    RateThenBid(When(), k6N, 1, kPass),
};

void RespondToOneNotrump(BiddingContext& c) { RunClauses(c, kRespondToOneNotrump); }
// The answers come from a table in an included header, so this wrapper holds no rule of its own.
void AnswerStayman(BiddingContext& c) { RunClauses(c, kStaymanAnswerAtTwo); }

}  // namespace

// Each key pairs the opening with one response, so these rules, apart from the first, speak for
// the opener.
void RegisterOneNotrumpResponses(BidRules& rules) {
    rules.Add("1N", RespondToOneNotrump);
    rules.Add("1N-2C", AnswerStayman);
    rules.Add("1N-2D", ClauseRule<k1N2D>);
    rules.Add("1N-2H", ClauseRule<k1N2H>);
    rules.Add("1N-2S", ClauseRule<k1N2S>);
    rules.Add("1N-2N", ClauseRule<k1N2N>);
    rules.Add("1N-3C", ClauseRule<k1N3C>);
    rules.Add("1N-3D", ClauseRule<k1N3D>);
    rules.Add("1N-3H", ClauseRule<k1N3H>);
    rules.Add("1N-3S", ClauseRule<k1N3S>);
    rules.Add("1N-4N", ClauseRule<k1N4N>);
}
