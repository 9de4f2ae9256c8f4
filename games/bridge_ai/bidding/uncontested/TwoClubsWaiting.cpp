// The strong 2C opening: responder's first call and every call after the
// waiting response 2D.
#include "games/bridge_ai/bidding/uncontested/RuleFamilies.h"
#include "games/bridge_ai/bidding/uncontested/UncontestedRules.h"

namespace {

// 2C – ?: every call settled.
constexpr Clause kRespondToTwoClubs[] = {
    SettledBid(When().Hcp(16), k4N),
    SettledBid(When().Hcp(0, 7), k2D),
    SettledBid(When().Len(kHearts, 5).Hcp(kHearts, 3), k2H),
    SettledBid(When().Len(kSpades, 5).Hcp(kSpades, 3), k2S),
    SettledBid(When().Len(kClubs, 5).Hcp(kClubs, 3), k3C),
    SettledBid(When().Len(kDiamonds, 5).Hcp(kDiamonds, 3), k3D),
    SettledBid(When(), k2N),
};

// 2C – 2D – ?: every call settled.
constexpr Clause k2C2D[] = {
    SettledBid(When().Hcp(34), k4N),
    SettledBid(When().Len(kHearts, 5).Hcp(kHearts, 7), k2H),
    SettledBid(When().Len(kSpades, 5).Hcp(kSpades, 7), k2S),
    SettledBid(When().Len(kClubs, 5).Hcp(kClubs, 9), k3C),
    SettledBid(When().Len(kDiamonds, 5).Hcp(kDiamonds, 9), k3D),
    SettledBid(When().Len(kClubs, 6).Hcp(kClubs, 7), k3C),
    SettledBid(When().Len(kDiamonds, 6).Hcp(kDiamonds, 7), k3D),
    SettledBid(When().Hcp(25).PartScore(30), k2N),
    SettledBid(When().Hcp(25), k3N),
    SettledBid(When(), k2N),
};

// Responder after the opener's major: 2C – 2D – 2H – ?, 2C – 2D – 2S – ?
constexpr Clause k2C2D2H[] = {
    {When().Hcp(12).Len(kHearts, 4), k4N},
    {When().Hcp(8).Len(kHearts, 4), k4H},
    {When().Len(kHearts, 3), k3H},
    {When().Hcp(4).Len(kSpades, 5), k2S},
    {When().Hcp(8).PartScore(30), k2N},
    {When().Hcp(8), k3N},
    {When(), k2N},
};

// There is no heart line to match the spade line over 2H: 2S still fits at the two level there,
// while hearts would need the three level here. Four spades and 5 points raise just to 3S, as 4S
// asks for 8. The closing 2NT keeps weak hands with short spades from passing.
constexpr Clause k2C2D2S[] = {
    {When().Hcp(12).Len(kSpades, 4), k4N},
    {When().Hcp(8).Len(kSpades, 4), k4S},
    {When().Len(kSpades, 3), k3S},
    {When().Hcp(8).PartScore(30), k2N},
    {When().Hcp(8), k3N},
    {When(), k2N},
};

// 2C – 2D – 2H – 2S – ?
constexpr Clause k2C2D2H2S[] = {
    {When().Len(kSpades, 3).Hcp(kSpades, 7), k4S},
    {When().Len(kSpades, 4), k4S},
    {When().PartScore(30), k2N},
    {When(), k3N},
};

// The opener after responder's later call over its major m.
constexpr auto TwoNotrumpOverMajor(BridgeSuit m) {
    // With 25 points opener bids game whatever the shape. Below that, a singleton or void repeats
    // the major and an even hand passes: with 23 points, 5-4-3-1 bids three of m and 5-3-3-2
    // leaves 2NT.
    return std::to_array<Clause>({
        {When().Hcp(25), k3N},
        {When().ShortestAtMost(1), SuitBid(3, m)},
        {When(), kPass},
    });
}
constexpr auto k2C2D2H2N = TwoNotrumpOverMajor(kHearts);
constexpr auto k2C2D2S2N = TwoNotrumpOverMajor(kSpades);

// Opener goes to game on every hand. The single clause is still wrapped in an array so that it
// registers through ClauseRule like the other tables.
constexpr auto MajorRaisedToThree(BridgeSuit m) {
    return std::to_array<Clause>({
        {When(), SuitBid(4, m)},
    });
}
constexpr auto k2C2D2H3H = MajorRaisedToThree(kHearts);
constexpr auto k2C2D2S3S = MajorRaisedToThree(kSpades);

// The test looks at points alone, so one table serves both majors.
constexpr auto kThreeNotrumpOverMajor = IfElse(When().Hcp(25), k4N, kPass);

// Game is reached, so Pass is the normal end. A sixth card in m counts for two points here: 23
// with six cards asks for aces just as 25 does.
constexpr auto MajorRaisedToGame(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(25), k4N},
        {When().Hcp(23).Len(m, 6), k4N},
        {When(), kPass},
    });
}
constexpr auto k2C2D2H4H = MajorRaisedToGame(kHearts);
constexpr auto k2C2D2S4S = MajorRaisedToGame(kSpades);

// 2C – 2D – 2NT – ?: 3C Stayman, 3D and 3H transfers.
constexpr Clause k2C2D2N[] = {
    {When().Hcp(13), k4C},
    {When().Hcp(10), k4N},
    {When().Len(kHearts, 5).Hcp(kHearts, 7), k3D},
    {When().Len(kSpades, 5).Hcp(kSpades, 7), k3H},
    {When().Hcp(0, 3), kPass},
    {When().Len(kSpades, 4), k3C},
    {When().Len(kHearts, 4), k3C},
    {When(), k3N},
};

// 2C – 2D – 2NT – 3C – ?
constexpr Clause k2C2D2N3C[] = {
    {When().Len(kSpades, 5), k3S},
    {When().Len(kHearts, 4), k3H},
    {When().Len(kSpades, 4), k3S},
    {When(), k3D},
};

// The opener completes a transfer into m with two cards in it.
constexpr auto CompleteTransferAtThree(BridgeSuit m) {
    // The length is a minimum, so three or four cards complete the transfer too. Responder
    // transfers with at least five, which makes seven together; a singleton or void refuses with
    // 3NT.
    return IfElse(When().Len(m, 2), SuitBid(3, m), k3N);
}
constexpr auto k2C2D2N3D = CompleteTransferAtThree(kHearts);
constexpr auto k2C2D2N3H = CompleteTransferAtThree(kSpades);

// 2C – 2D – 2NT – 4NT – ?
constexpr auto k2C2D2N4N = IfElse(When().Hcp(23), k6N, kPass);

// Responder after the opener's minor m, and the later calls.
constexpr auto MinorOverWaiting(BridgeSuit m) {
    // With 40 below, three of m (60) is game and three cards pass. Without it nobody passes: even
    // four cards and 5 points bid 3NT, because the raise to four asks for 8.
    return std::to_array<Clause>({
        {When().Hcp(12).Len(m, 4), k4N},
        {When().Hcp(8).Len(m, 4), SuitBid(4, m)},
        {When().Len(m, 3).PartScore(40), kPass},
        {When(), k3N},
    });
}
constexpr auto k2C2D3C = MinorOverWaiting(kClubs);
constexpr auto k2C2D3D = MinorOverWaiting(kDiamonds);

// Opener leaves 3NT just with a void. A singleton stays, unlike in TwoNotrumpOverMajor, where it
// is enough to repeat the suit.
constexpr auto ThreeNotrumpAfterMinorRebid(BridgeSuit m) {
    return IfElse(When().ShortestAtMost(0), SuitBid(4, m), kPass);
}
constexpr auto k2C2D3C3N = ThreeNotrumpAfterMinorRebid(kClubs);
constexpr auto k2C2D3D3N = ThreeNotrumpAfterMinorRebid(kDiamonds);

// Opener's four of m came from a hand with a void and a long suit, so two cards are support enough
// for five. With fewer responder passes, although 80 is not game by itself.
constexpr auto MinorRepeated(BridgeSuit m) {
    return IfElse(When().Len(m, 2), SuitBid(5, m), kPass);
}
constexpr auto k2C2D3C3N4C = MinorRepeated(kClubs);
constexpr auto k2C2D3D3N4D = MinorRepeated(kDiamonds);

// The limits match MajorRaisedToGame, but the last line bids instead of passing: four of a minor
// scores 80, and five are needed for 100.
constexpr auto MinorRaisedToFour(BridgeSuit m) {
    return std::to_array<Clause>({
        {When().Hcp(25), k4N},
        {When().Hcp(23).Len(m, 6), k4N},
        {When(), SuitBid(5, m)},
    });
}
constexpr auto k2C2D3C4C = MinorRaisedToFour(kClubs);
constexpr auto k2C2D3D4D = MinorRaisedToFour(kDiamonds);

// 2C – 2D – 3NT – ?
constexpr Clause k2C2D3N[] = {
    {When().Hcp(8), k4N},
    {When().Len(kHearts, 5).Hcp(kHearts, 3), k4H},
    {When().Len(kSpades, 5).Hcp(kSpades, 3), k4S},
    {When(), kPass},
};

// The table is read from the top, and strength comes before shape: 16 points bid 4NT, 0 to 7 wait
// with 2D, and the suit lines see just 8 to 15. Among suits the order decides: 10 points with five
// hearts to the king and five clubs to the ace answer 2H.
void RespondToTwoClubs(BiddingContext& c) { RunClauses(c, kRespondToTwoClubs); }

}  // namespace

// The first key is the bare opening, where responder has yet to call. The others all go through
// 2D; auctions after a suit or 2NT response are registered by RegisterTwoClubsPositive, so the two
// sets of keys do not overlap.
void RegisterTwoClubsWaiting(BidRules& rules) {
    rules.Add("2C", RespondToTwoClubs);
    rules.Add("2C-2D", ClauseRule<k2C2D>);
    rules.Add("2C-2D-2H", ClauseRule<k2C2D2H>);
    rules.Add("2C-2D-2S", ClauseRule<k2C2D2S>);
    rules.Add("2C-2D-2H-2S", ClauseRule<k2C2D2H2S>);
    rules.Add("2C-2D-2H-2N", ClauseRule<k2C2D2H2N>);
    rules.Add("2C-2D-2S-2N", ClauseRule<k2C2D2S2N>);
    rules.Add("2C-2D-2H-3H", ClauseRule<k2C2D2H3H>);
    rules.Add("2C-2D-2S-3S", ClauseRule<k2C2D2S3S>);
    rules.Add("2C-2D-2H-3N", ClauseRule<kThreeNotrumpOverMajor>);
    rules.Add("2C-2D-2S-3N", ClauseRule<kThreeNotrumpOverMajor>);
    rules.Add("2C-2D-2H-4H", ClauseRule<k2C2D2H4H>);
    rules.Add("2C-2D-2S-4S", ClauseRule<k2C2D2S4S>);
    rules.Add("2C-2D-2N", ClauseRule<k2C2D2N>);
    rules.Add("2C-2D-2N-3C", ClauseRule<k2C2D2N3C>);
    // Opener's 3D is the last resort of k2C2D2N3C and denies four cards in either major. Responder
    // can then still show a five-card major at the three level, which the next two keys answer.
    rules.Add("2C-2D-2N-3C-3D", ClauseRule<kAfterDenial>);
    rules.Add("2C-2D-2N-3C-3D-3H", ClauseRule<kFiveHeartsAfterDenial>);
    rules.Add("2C-2D-2N-3C-3D-3S", ClauseRule<kFiveSpadesAfterDenial>);
    rules.Add("2C-2D-2N-3C-3H", ClauseRule<kAfterHeartsAnswer>);
    // One table serves both partners: after 3H – 3S it is opener's turn, while after a direct 3S
    // it is responder's.
    rules.Add("2C-2D-2N-3C-3H-3S", ClauseRule<kAfterSpadesAtThree>);
    rules.Add("2C-2D-2N-3C-3S", ClauseRule<kAfterSpadesAtThree>);
    rules.Add("2C-2D-2N-3D", ClauseRule<k2C2D2N3D>);
    rules.Add("2C-2D-2N-3H", ClauseRule<k2C2D2N3H>);
    // The transfer is complete and responder speaks again. When opener refused with 3NT instead,
    // no key here carries the auction on.
    rules.Add("2C-2D-2N-3D-3H", ClauseRule<kHeartsTransferredAtThree>);
    rules.Add("2C-2D-2N-3H-3S", ClauseRule<kSpadesTransferredAtThree>);
    // In this auction 4NT is raised or passed on strength and gets no ace answer: opener bids 6NT
    // with 23 points and passes with less.
    rules.Add("2C-2D-2N-4N", ClauseRule<k2C2D2N4N>);
    rules.Add("2C-2D-3C", ClauseRule<k2C2D3C>);
    rules.Add("2C-2D-3D", ClauseRule<k2C2D3D>);
    rules.Add("2C-2D-3C-3N", ClauseRule<k2C2D3C3N>);
    rules.Add("2C-2D-3D-3N", ClauseRule<k2C2D3D3N>);
    // These five-call keys are reached just when opener took 3NT out to four of the minor, and
    // responder has the last word.
    rules.Add("2C-2D-3C-3N-4C", ClauseRule<k2C2D3C3N4C>);
    rules.Add("2C-2D-3D-3N-4D", ClauseRule<k2C2D3D3N4D>);
    rules.Add("2C-2D-3C-4C", ClauseRule<k2C2D3C4C>);
    rules.Add("2C-2D-3D-4D", ClauseRule<k2C2D3D4D>);
    rules.Add("2C-2D-3N", ClauseRule<k2C2D3N>);
}
