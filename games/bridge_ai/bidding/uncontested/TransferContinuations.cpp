// The calls after the transfers 1NT – 2D, 1NT – 2H and the relay 1NT – 2S
// once the opener has answered. M is the transferred major, O the other.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// Responder after the completion: 1NT – 2D – 2H – ?, 1NT – 2H – 2S – ?
constexpr auto AfterCompletion(BridgeSuit m, BridgeSuit o, int otherMajor) {
    // With 10 or more points the length of m comes first: six cards bid game, exactly five bid
    // three and leave the choice to opener. Below 10 just the last two lines can apply: a balanced
    // 8 or 9 invites with 2NT, and the rest pass the completed transfer.
    return std::to_array<Clause>({
        {When().Hcp(10).Len(m, 6), SuitBid(4, m)},
        {When().Hcp(10).Len(m, 5, 5), SuitBid(3, m)},
        {When().Hcp(12).Len(kDiamonds, 5), k3D},
        {When().Hcp(12).Len(kClubs, 5), k3C},
        {When().Hcp(10).Len(o, 3, 3).Hcp(o, 6), otherMajor},
        {When().Hcp(10).PartScore(30), k2N},
        {When().Hcp(10), k3N},
        {When().Balanced().Hcp(8), k2N},
        {When(), kPass},
    });
}
// The call in the other major is passed in whole because its level differs: spades go over 2H at
// the two level, but hearts over 2S need the three level.
constexpr auto k1N2D2H = AfterCompletion(kHearts, kSpades, k2S);
constexpr auto k1N2H2S = AfterCompletion(kSpades, kHearts, k3H);

// The opener after responder's 2NT.
constexpr auto TwoNotrumpAfterCompletion(BridgeSuit m) {
    // The 17-point lines stand first and reach game; with four cards that is four of m, or three
    // when 10 below lifts its 90 to 100. The later m lines therefore hold under 17 and merely
    // leave 2NT for a safer-sounding fit: four cards, or three with 3 points in them, such as the
    // king.
    return std::to_array<Clause>({
        {When().Hcp(17, 17).Len(m, 4).PartScore(10), SuitBid(3, m)},
        {When().Hcp(17, 17).Len(m, 4), SuitBid(4, m)},
        {When().Hcp(17, 17), k3N},
        {When().Len(m, 4), SuitBid(3, m)},
        {When().Len(m, 3).Hcp(m, 3), SuitBid(3, m)},
        {When(), kPass},
    });
}
constexpr auto k1N2D2H2N = TwoNotrumpAfterCompletion(kHearts);
constexpr auto k1N2H2S2N = TwoNotrumpAfterCompletion(kSpades);

// The opener after responder's minor n.
constexpr auto MinorAfterCompletion(BridgeSuit m, BridgeSuit n) {
    // Support for the minor is tested before support for the major, so four cards in both lead to
    // five of n. With two clubs and four hearts over 3C, opener bids 4H, or 3H when 10 below makes
    // that game.
    return std::to_array<Clause>({
        {When().Len(n, 4), SuitBid(5, n)},
        {When().Len(n, 3).PartScore(40), kPass},
        {When().Len(m, 4).PartScore(10), SuitBid(3, m)},
        {When().Len(m, 4), SuitBid(4, m)},
        {When(), k3N},
    });
}
constexpr auto k1N2D2H3C = MinorAfterCompletion(kHearts, kClubs);
constexpr auto k1N2D2H3D = MinorAfterCompletion(kHearts, kDiamonds);
constexpr auto k1N2H2S3C = MinorAfterCompletion(kSpades, kClubs);
constexpr auto k1N2H2S3D = MinorAfterCompletion(kSpades, kDiamonds);

// The opener after the invitational raise and after 3NT.
constexpr auto RaiseAfterCompletion(BridgeSuit m) {
    // Four cards and 17 points go on even with a part-score. After that, three cards with 10 below
    // pass, since 90 + 10 is game already. Another 17 tries 3NT, and 15 or 16 decline the
    // invitation.
    return std::to_array<Clause>({
        {When().Hcp(17, 17).Len(m, 4), SuitBid(4, m)},
        {When().Len(m, 3).PartScore(10), kPass},
        {When().Hcp(17, 17), k3N},
        {When(), kPass},
    });
}
constexpr auto k1N2D2H3H = RaiseAfterCompletion(kHearts);
constexpr auto k1N2H2S3S = RaiseAfterCompletion(kSpades);

constexpr auto ThreeNotrumpAfterCompletion(BridgeSuit m) {
    // Four-card support alone takes the hand out of 3NT; three cards leave it there.
    return IfElse(When().Len(m, 4), SuitBid(4, m), kPass);
}
constexpr auto k1N2D2H3N = ThreeNotrumpAfterCompletion(kHearts);
constexpr auto k1N2H2S3N = ThreeNotrumpAfterCompletion(kSpades);

// 1NT – 2D – 2H – 2S – ?
constexpr Clause k1N2D2H2S[] = {
    {When().Len(kSpades, 5, 5), k4S},
    {When().Len(kHearts, 4).PartScore(10), k3H},
    {When().Len(kHearts, 4), k4H},
    {When().PartScore(30), k2N},
    {When(), k3N},
};

// 1NT – 2H – 2S – 3H – ?
constexpr Clause k1N2H2S3H[] = {
    {When().Len(kHearts, 5, 5), k4H},
    {When().Len(kHearts, 4).PartScore(10), kPass},
    {When().Len(kSpades, 4).PartScore(10), k3S},
    {When().Len(kSpades, 4), k4S},
    {When(), k3N},
};

// Responder after the super-accept: 1NT – 2D – 3H – ?, 1NT – 2H – 3S – ?
constexpr auto AfterSuperAccept(BridgeSuit m) {
    // Length makes up for one point: 8 with five cards goes to game like any 9, while 8 with four
    // passes.
    return std::to_array<Clause>({
        {When().Hcp(9), SuitBid(4, m)},
        {When().Hcp(8, 8).Len(m, 5), SuitBid(4, m)},
        {When(), kPass},
    });
}
constexpr auto k1N2D3H = AfterSuperAccept(kHearts);
constexpr auto k1N2H3S = AfterSuperAccept(kSpades);

// 1NT – 2S – 3C – ?: responder after the relay.
constexpr Clause k1N2S3C[] = {
    {When().Longer(kDiamonds, kClubs), k3D},
    {When().Fewer(kDiamonds, kClubs), kPass},
    RateThenBid(When().SameLength(kDiamonds, kClubs).MorePoints(kDiamonds, kClubs), kPass, 2, k3D),
    RateThenBid(When(), k3D, 2, kPass),
};

}  // namespace

// In these keys the transfer names the suit below the one shown: 2D leads to hearts and 2H to
// spades.
void RegisterTransferContinuations(BidRules& rules) {
    rules.Add("1N-2D-2H", ClauseRule<k1N2D2H>);
    rules.Add("1N-2H-2S", ClauseRule<k1N2H2S>);
    rules.Add("1N-2D-2H-2N", ClauseRule<k1N2D2H2N>);
    rules.Add("1N-2H-2S-2N", ClauseRule<k1N2H2S2N>);
    rules.Add("1N-2D-2H-3C", ClauseRule<k1N2D2H3C>);
    rules.Add("1N-2D-2H-3D", ClauseRule<k1N2D2H3D>);
    rules.Add("1N-2H-2S-3C", ClauseRule<k1N2H2S3C>);
    rules.Add("1N-2H-2S-3D", ClauseRule<k1N2H2S3D>);
    rules.Add("1N-2D-2H-3H", ClauseRule<k1N2D2H3H>);
    rules.Add("1N-2H-2S-3S", ClauseRule<k1N2H2S3S>);
    rules.Add("1N-2D-2H-3N", ClauseRule<k1N2D2H3N>);
    rules.Add("1N-2H-2S-3N", ClauseRule<k1N2H2S3N>);
    // These two tables differ in the room left. Over 2S opener can still stop in 2NT or 3H when a
    // part-score makes it game; over 3H the 2NT call is gone and the heart fit passes instead.
    rules.Add("1N-2D-2H-2S", ClauseRule<k1N2D2H2S>);
    rules.Add("1N-2H-2S-3H", ClauseRule<k1N2H2S3H>);
    // Here the three-level call is opener's jump straight over the transfer, not responder's raise
    // after a completion as in the 3H and 3S keys above.
    rules.Add("1N-2D-3H", ClauseRule<k1N2D3H>);
    rules.Add("1N-2H-3S", ClauseRule<k1N2H3S>);
    // Responder passes 3C or corrects to 3D by the longer minor. With equal length the points in
    // the two suits decide, Pass winning a tie, and the other call is rated 2 as well.
    rules.Add("1N-2S-3C", ClauseRule<k1N2S3C>);
}
