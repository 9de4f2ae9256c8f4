// The calls after 1NT – 2C and the opener's answer.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 1NT – 2C – 2D – ?
constexpr When kInviteBalanced = When().Hcp(10, 15).Balanced();
constexpr When kSixFourHearts = When().Hcp(9, 14).Len(kHearts, 6).Len(kSpades, 4, 4);
constexpr When kSixFourSpades = When().Hcp(9, 14).Len(kSpades, 6).Len(kHearts, 4, 4);
// At least a queen, or two jacks, in each major, on top of 11 points in all.
constexpr When kMajorsHeld = When().Hcp(11).Hcp(kSpades, 2).Hcp(kHearts, 2);
// The clauses go from narrow to wide, and a hand belongs to the first one it fits, so the
// part-score form of a condition must stand above its plain form. With five hearts and four
// spades, 12 points bid 3H, while 8 points miss every line that asks for strength and reach 2H
// near the end. The bare When() at the bottom leaves no hand without a call.
constexpr Clause k1N2C2D[] = {
    {When().Hcp(16).Len(kClubs, 5), k3C},
    {When().Hcp(16).Len(kDiamonds, 5), k3D},
    {When().Hcp(9, 15).Len(kHearts, 5, 5).Len(kSpades, 4, 4), k3H},
    {When().Hcp(9, 15).Len(kSpades, 5, 5).Len(kHearts, 4, 4), k3S},
    {kInviteBalanced.Len(kHearts, 4).PartScore(30), k2N},
    {kInviteBalanced.Len(kHearts, 4), k3N},
    {kInviteBalanced.Len(kSpades, 4).PartScore(30), k2N},
    {kInviteBalanced.Len(kSpades, 4), k3N},
    {kSixFourHearts.PartScore(40), k2H},
    {kSixFourHearts.PartScore(10), k3H},
    {kSixFourHearts, k4H},
    {kSixFourSpades.PartScore(40), k2S},
    {kSixFourSpades.PartScore(10), k3S},
    {kSixFourSpades, k4S},
    {kMajorsHeld.PartScore(30), k2N},
    {kMajorsHeld, k3N},
    {When().Len(kHearts, 5, 5).Len(kSpades, 4, 4), k2H},
    {When().Len(kSpades, 5, 5).Len(kHearts, 4, 4), k2S},
    {When(), k2N},
};

// The opener after responder's two of major m over 2D.
constexpr auto MajorAfterDenial(BridgeSuit m) {
    // Opener's 15, 16 and 17 are told apart. A doubleton goes to notrump: 2NT on 15, else 3NT, or
    // 2NT when 30 below makes its 70 a game. With three cards 15 and 16 pass and 17 bids four.
    return std::to_array<Clause>({
        {When().Hcp(15, 15).Len(m, 2, 2), k2N},
        {When().Hcp(15, 15), kPass},
        {When().Len(m, 2, 2).PartScore(30), k2N},
        {When().Len(m, 2, 2), k3N},
        {When().Hcp(17, 17), SuitBid(4, m)},
        {When(), kPass},
    });
}
constexpr auto k1N2C2D2H = MajorAfterDenial(kHearts);
constexpr auto k1N2C2D2S = MajorAfterDenial(kSpades);

// 1NT – 2C – 2D – 2NT – ?
constexpr auto k1N2C2D2N = IfElse(When().Hcp(15, 15), kPass, k3N);

// 1NT – 2C – 2D – 3C – ?, 1NT – 2C – 2D – 3D – ?
constexpr Clause k1N2C2D3C[] = {
    {When().Len(kClubs, 3).PartScore(40), kPass},
    {When().Len(kClubs, 0, 3), k3N},
    {When().Hcp(15, 15), k5C},
    {When().Hcp(16, 16), k5C},
    {When(), k4N},
};

// Three diamonds pass when 40 below completes game with the 60 for 3D. Without that, up to three
// choose 3NT. With 16 points, exactly four diamonds stop in 5D, but five go on to 4NT.
constexpr Clause k1N2C2D3D[] = {
    {When().Len(kDiamonds, 3).PartScore(40), kPass},
    {When().Len(kDiamonds, 0, 3), k3N},
    {When().Hcp(15, 15), k5D},
    {When().Hcp(16, 16).Len(kDiamonds, 4, 4), k5D},
    {When(), k4N},
};

// 1NT – 2C – 2D – 3H – ?, 1NT – 2C – 2D – 3S – ?
constexpr auto FiveFourAfterDenial(BridgeSuit m) {
    // Three of a major scores 90, so 10 below makes it game and two cards are enough to pass.
    // Otherwise a doubleton gives only a 5-2 fit and prefers 3NT, while three cards go to four of
    // m.
    return std::to_array<Clause>({
        {When().Len(m, 2).PartScore(10), kPass},
        {When().Len(m, 2, 2), k3N},
        {When(), SuitBid(4, m)},
    });
}
constexpr auto k1N2C2D3H = FiveFourAfterDenial(kHearts);
constexpr auto k1N2C2D3S = FiveFourAfterDenial(kSpades);

// Responder after the opener's major m: 1NT – 2C – 2H – ?, 1NT – 2C – 2S – ?
constexpr auto AfterStaymanMajor(BridgeSuit m) {
    // Four-card support is settled first, so the later lines see at most three cards in m. The 0
    // to 9 line then leaves the minors and 3NT to hands of 10 or more. Five clubs with ace-queen
    // (6) and 11 points bid 3C.
    return std::to_array<Clause>({
        {When().Len(m, 4).Hcp(10), SuitBid(4, m)},
        {When().Len(m, 4), SuitBid(3, m)},
        {When().Hcp(0, 9), k2N},
        {When().Len(kClubs, 5).Hcp(kClubs, 6), k3C},
        {When().Len(kDiamonds, 5).Hcp(kDiamonds, 6), k3D},
        {When().PartScore(30), k2N},
        {When(), k3N},
    });
}
constexpr auto k1N2C2H = AfterStaymanMajor(kHearts);
constexpr auto k1N2C2S = AfterStaymanMajor(kSpades);

// 1NT – 2C – 2H – 2NT – ?, 1NT – 2C – 2S – 2NT – ?
constexpr Clause k1N2C2H2N[] = {
    {When().Len(kSpades, 4).Hcp(17, 17).PartScore(10), k3S},
    {When().Len(kSpades, 4).Hcp(17, 17), k4S},
    {When().Len(kSpades, 4).Hcp(16, 16), k3S},
    {When().Len(kSpades, 4), kPass},
    {When().Hcp(17, 17), k3N},
    {When(), kPass},
};

// Without a part-score responder's 2NT holds at most 9 points, so 17 can reach 26 and accepts; 15
// and 16 pass.
constexpr auto k1N2C2S2N = IfElse(When().Hcp(17, 17), k3N, kPass);

// The opener after the raise to three of m.
constexpr auto StaymanMajorRaised(BridgeSuit m) {
    // Responder with 10 would have bid four directly, so the raise to three holds at most 9:
    // opposite it 15 can reach only 24 and passes.
    return IfElse(When().Hcp(15, 15), kPass, SuitBid(4, m));
}
constexpr auto k1N2C2H3H = StaymanMajorRaised(kHearts);
constexpr auto k1N2C2S3S = StaymanMajorRaised(kSpades);

// 1NT – 2C – 2H – 3NT – ?
constexpr auto k1N2C2H3N = IfElse(When().Len(kSpades, 4).Hcp(16), k4S, kPass);

}  // namespace

// A key spells the auction so far, and its table chooses the next call, so the side to speak
// alternates with each added call. The tables are template arguments and must stay constexpr.
void RegisterStaymanContinuations(BidRules& rules) {
    rules.Add("1N-2C-2D", ClauseRule<k1N2C2D>);
    rules.Add("1N-2C-2D-2H", ClauseRule<k1N2C2D2H>);
    rules.Add("1N-2C-2D-2S", ClauseRule<k1N2C2D2S>);
    rules.Add("1N-2C-2D-2N", ClauseRule<k1N2C2D2N>);
    rules.Add("1N-2C-2D-3C", ClauseRule<k1N2C2D3C>);
    rules.Add("1N-2C-2D-3D", ClauseRule<k1N2C2D3D>);
    rules.Add("1N-2C-2D-3H", ClauseRule<k1N2C2D3H>);
    rules.Add("1N-2C-2D-3S", ClauseRule<k1N2C2D3S>);
    rules.Add("1N-2C-2H", ClauseRule<k1N2C2H>);
    rules.Add("1N-2C-2S", ClauseRule<k1N2C2S>);
    rules.Add("1N-2C-2H-2N", ClauseRule<k1N2C2H2N>);
    rules.Add("1N-2C-2S-2N", ClauseRule<k1N2C2S2N>);
    // Responder's 3C shows the same hand over either major, so both keys share one table; 3D below
    // works alike.
    rules.Add("1N-2C-2H-3C", ClauseRule<kGameInFourClubs>);
    rules.Add("1N-2C-2S-3C", ClauseRule<kGameInFourClubs>);
    rules.Add("1N-2C-2H-3D", ClauseRule<kGameInFourDiamonds>);
    rules.Add("1N-2C-2S-3D", ClauseRule<kGameInFourDiamonds>);
    rules.Add("1N-2C-2H-3H", ClauseRule<k1N2C2H3H>);
    rules.Add("1N-2C-2S-3S", ClauseRule<k1N2C2S3S>);
    rules.Add("1N-2C-2H-3N", ClauseRule<k1N2C2H3N>);
}
