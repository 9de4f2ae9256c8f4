// Partner's 1NT and the opponents' call since: after our 1NT opening, after
// our 1NT overcall of a one-level opening, and after our 1NT in fourth seat.
// The 1NT bidder's partner calls for the first time.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// Both users pair this with 8 HCP and bid 2C on it: kDoubled, and the lists built by
// OverMinorPassed. The clauses for five-card majors stand earlier in both.
bool FourCardMajor(const BiddingContext& c) { return Len(c, kSpades) >= 4 || Len(c, kHearts) >= 4; }
// Used in kDoubled for hands of 0 to 7 HCP, which rate Pass 1 and then bid 2S. With 9 or more the
// same suit is bid directly as 3C or 3D; a hand of exactly 8 without a major to show redoubles.
bool SixCardMinor(const BiddingContext& c) { return Len(c, kDiamonds) >= 6 || Len(c, kClubs) >= 6; }
// Not the unvulnerable hand of exactly 8 HCP.
bool VulnerableOrNotEight(const BiddingContext& c) { return WeVul(c) || c.hcp != 8; }

// Notrump game by part-score: 2NT from 30, else 3NT; the major: three from
// 10, else four.
constexpr ClauseList<2> NotrumpGame(When w) { return ClauseList<2>().ByPartScore(w, {{30, k2N}}, k3N); }
constexpr ClauseList<2> MajorGame(When w, BridgeSuit m) {
    // Three of a major scores 90, so a part-score of 10 already makes the 100 needed for game;
    // without it four, worth 120, is needed. Two clauses come out of this, which callers must
    // count when sizing their own lists.
    return ClauseList<2>().ByPartScore(w, {{10, SuitBid(3, m)}}, SuitBid(4, m));
}

// After our 1NT opening.

const Clause kDoubled[] = {
    {When().Balanced().Hcp(0, 7), kPass},
    {When().Len(kHearts, 5), k2D},
    {When().Len(kSpades, 5), k2H},
    {When().If(FourCardMajor).Hcp(8), k2C},
    RateAndGoOn(When().Hcp(0, 7).If(SixCardMinor), kPass, 1),
    {When().Hcp(0, 7).If(SixCardMinor), k2S},
    {When().Hcp(9).Len(kClubs, 6), k3C},
    {When().Hcp(9).Len(kDiamonds, 6), k3D},
    {When().Hcp(8), kRedouble},
    {When(), kPass},
};

// The clauses are tried in order and the first that fits decides. Every hand of 10 HCP or more is
// gone after 3C, so the minimum of 6 in the later clauses really means 6 to 9. For example, 11 HCP
// with five good hearts and nothing in clubs bids 3C, while 8 HCP with the same hearts bids 2H.
constexpr auto kTwoClubs = ClauseList<10>()
                               .Add(NotrumpGame(When().Balanced().Hcp(10).Hcp(kClubs, 3)))
                               .Add(When().Hcp(10), k3C)
                               .Add(When().Len(kHearts, 5).Hcp(kHearts, 3).Hcp(6), k2H)
                               .Add(When().Len(kSpades, 5).Hcp(kSpades, 3).Hcp(6), k2S)
                               .Add(When().Len(kDiamonds, 5).Hcp(kDiamonds, 3).Hcp(6), k2D)
                               .Add(When().Len(kClubs, 2).Hcp(kClubs, 3).Hcp(6), k2N)
                               .Add(When(), kPass);

// Same plan as over 2C, with 3D as the bid for 10 HCP or more without the notrump hand. Clubs can
// now be shown only at the three level, so they need six cards where the majors need five.
constexpr auto kTwoDiamonds = ClauseList<10>()
                                  .Add(NotrumpGame(When().Balanced().Hcp(10).Hcp(kDiamonds, 3)))
                                  .Add(When().Hcp(10), k3D)
                                  .Add(When().Len(kHearts, 5).Hcp(kHearts, 3).Hcp(6), k2H)
                                  .Add(When().Len(kSpades, 5).Hcp(kSpades, 3).Hcp(6), k2S)
                                  .Add(When().Len(kClubs, 6).Hcp(kClubs, 3).Hcp(6), k3C)
                                  .Add(When().Len(kDiamonds, 2).Hcp(kDiamonds, 3).Hcp(6), k2N)
                                  .Add(When(), kPass);

// Unlike over a minor, no clause takes all hands of 10 HCP or more, so strong hands can reach the
// lower ones: 12 HCP with five spades holding 4 HCP and a low heart doubleton bids 2S. The final
// 2NT is reached with 6 to 9 only, because NotrumpGame makes the same heart test from 10. With two
// clauses each from NotrumpGame and MajorGame, the list fills its ten places.
constexpr auto kTwoHearts = ClauseList<10>()
                                .Add(NotrumpGame(When().Len(kHearts, 2).Hcp(kHearts, 3).Hcp(10)))
                                .Add(MajorGame(When().Len(kSpades, 6).Hcp(kSpades, 6).Hcp(10), kSpades))
                                .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(10), k3S)
                                .Add(When().Len(kSpades, 5).Hcp(kSpades, 3).Hcp(6), k2S)
                                .Add(When().Len(kClubs, 6).Hcp(kClubs, 3).Hcp(6), k3C)
                                .Add(When().Len(kDiamonds, 6).Hcp(kDiamonds, 3).Hcp(6), k3D)
                                .Add(When().Len(kHearts, 2).Hcp(kHearts, 3).Hcp(6), k2N)
                                .Add(When(), kPass);

// Mirror of the list over 2H, except that hearts must now go to the three level. There is
// therefore no 6 HCP heart clause: five hearts need 10 HCP with 5 in the suit, or the hand falls
// to the minors, 2NT or Pass. This list too takes nine of its ten places.
constexpr auto kTwoSpades = ClauseList<10>()
                                .Add(NotrumpGame(When().Len(kSpades, 2).Hcp(kSpades, 3).Hcp(10)))
                                .Add(MajorGame(When().Len(kHearts, 6).Hcp(kHearts, 6).Hcp(10), kHearts))
                                .Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(10), k3H)
                                .Add(When().Len(kClubs, 6).Hcp(kClubs, 3).Hcp(6), k3C)
                                .Add(When().Len(kDiamonds, 6).Hcp(kDiamonds, 3).Hcp(6), k3D)
                                .Add(When().Len(kSpades, 2).Hcp(kSpades, 3).Hcp(6), k2N)
                                .Add(When(), kPass);

// The majors over 2NT and three of a minor.
constexpr ClauseList<8> MajorsAtThree() {
    // The six-card game clauses must precede the five-card ones, since a minimum length of five
    // also admits six. Six hearts with 5 HCP in the suit and 11 in all miss the game clause and
    // bid 3H. Hearts come before spades at each length, so two equally good majors are shown as
    // hearts. The block adds six clauses to the list that takes it in.
    return ClauseList<8>()
        .Add(MajorGame(When().Len(kHearts, 6).Hcp(kHearts, 6).Hcp(10), kHearts))
        .Add(MajorGame(When().Len(kSpades, 6).Hcp(kSpades, 6).Hcp(10), kSpades))
        .Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(10), k3H)
        .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(10), k3S);
}

// The 3NT clause is plain, not NotrumpGame, because 2NT is no longer available over their 2NT. It
// asks for two cards and 3 HCP in both minors and is tried before the majors.
constexpr auto kTwoNotrump = ClauseList<10>()
                                 .Add(When().Len(kClubs, 2).Hcp(kClubs, 3).Len(kDiamonds, 2).Hcp(kDiamonds, 3).Hcp(10), k3N)
                                 .Add(MajorsAtThree())
                                 .Add(When(), kPass);

// A six-card diamond suit is the one holding that bids here with fewer than 10 HCP. It stands
// after the majors, so a strong hand shows a good five-card major first.
constexpr auto kThreeClubs = ClauseList<10>()
                                 .Add(When().Len(kClubs, 2).Hcp(kClubs, 3).Hcp(10), k3N)
                                 .Add(MajorsAtThree())
                                 .Add(When().Len(kDiamonds, 6).Hcp(kDiamonds, 3).Hcp(6), k3D)
                                 .Add(When(), kPass);

// The list over 3C without its diamond clause, so every bid here needs at least 10 HCP.
constexpr auto kThreeDiamonds = ClauseList<10>()
                                    .Add(When().Len(kDiamonds, 2).Hcp(kDiamonds, 3).Hcp(10), k3N)
                                    .Add(MajorsAtThree())
                                    .Add(When(), kPass);

// Spades are the one suit that can still be bid at the three level, so the spade half of
// MajorsAtThree is written out here instead of adding the whole block.
constexpr auto kThreeHearts = ClauseList<6>()
                                  .Add(When().Len(kHearts, 2).Hcp(kHearts, 3).Hcp(10), k3N)
                                  .Add(MajorGame(When().Len(kSpades, 6).Hcp(kSpades, 6).Hcp(10), kSpades))
                                  .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(10), k3S)
                                  .Add(When(), kPass);

// Hearts would have to be bid at the four level over 3S, which is why there is neither a MajorGame
// choice nor a clause for five hearts.
const Clause kThreeSpades[] = {
    {When().Len(kSpades, 2).Hcp(kSpades, 3).Hcp(10), k3N},
    {When().Len(kHearts, 6).Hcp(kHearts, 6).Hcp(10), k4H},  // whatever the part-score
    {When(), kPass},
};

// After our 1NT overcall, the opener's partner passing.

// Balanced with 8 or 9 HCP: not vulnerable with 8 rate 2NT 2 and go on;
// else rate Pass 2 with 8, and 2NT.
constexpr ClauseList<3> BalancedEightOrNine() {
    // The callers must already have passed balanced hands of 0 to 7, because the last clause
    // starts at 0 and would bid 2NT on them. A vulnerable 8 rates Pass 2 and then bids 2NT. An
    // unvulnerable 8 rates 2NT 2, is kept out of the last clause and goes on to the caller's later
    // ones, often ending in Pass.
    return ClauseList<3>()
        .Add(RateAndGoOn(When().Balanced().Hcp(8, 8).WeVul(false), k2N, 2))
        .Add(RateAndGoOn(When().Balanced().Hcp(8, 8).WeVul(true), kPass, 2))
        .Add(When().Balanced().Hcp(0, 9).If(VulnerableOrNotEight), k2N);
}

// HCP 10 or more and no singleton: rate 2NT 2 with exactly 10, then game.
constexpr ClauseList<3> NotrumpGameNoSingleton() {
    // With exactly 10 HCP both clauses apply: 2NT is rated 2 and the game bid follows. With 11 or
    // more only the second does. The test is for no suit shorter than two cards, so a 5-4-2-2 hand
    // qualifies.
    return ClauseList<3>()
        .Add(RateAndGoOn(When().Hcp(10, 10).ShortestAtLeast(2), k2N, 2))
        .Add(NotrumpGame(When().Hcp(10).ShortestAtLeast(2)));
}

// True unless the hand has both four spades and 8 HCP: the exact opposite of the rated clause in
// TwoOfTheMajor, so a hand with five hearts meets one of its two clauses and not both.
bool NotFourSpadesAndEight(const BiddingContext& c) { return Len(c, kSpades) < 4 || c.hcp < 8; }
// The same complement for hands with five spades and four hearts. Changing the 4 or the 8 here
// means changing them in TwoOfTheMajor as well.
bool NotFourHeartsAndEight(const BiddingContext& c) { return Len(c, kHearts) < 4 || c.hcp < 8; }

// A five-card major: with four of the other and 8 HCP rate two of it 2 and
// go on, else bid it at the two level.
constexpr ClauseList<2> TwoOfTheMajor(BridgeSuit m, BridgeSuit other) {
    // `other` must be the second major, since any value but kSpades selects the heart test. After
    // a minor opening, five hearts, four spades and 8 HCP rate 2H 2 and go on to the 2C clause of
    // OverMinorPassed.
    return ClauseList<2>()
        .Add(RateAndGoOn(When().Len(m, 5).Len(other, 4).Hcp(8), SuitBid(2, m), 2))
        .Add(When().Len(m, 5).If(other == kSpades ? NotFourSpadesAndEight : NotFourHeartsAndEight), SuitBid(2, m));
}

// (1C) 1NT (P) and (1D) 1NT (P); the last clause differs.
constexpr ClauseList<20> OverMinorPassed(Clause last) {
    ClauseList<20> k;
    // A weak balanced hand with a five-card major rates two of it 2, but the next clause still
    // passes. From a part-score of 60, 1NT is already game, as its 40 makes 100, so stronger hands
    // pass too. The three-level majors must come before TwoOfTheMajor, whose length test also fits
    // those hands. Unbalanced hands below 8 HCP reach TwoOfTheMajor and can bid there.
    k.Add(RateAndGoOn(When().Balanced().Hcp(0, 7).Len(kHearts, 5, 5), k2H, 2))
        .Add(RateAndGoOn(When().Balanced().Hcp(0, 7).Len(kSpades, 5, 5), k2S, 2))
        .Add(When().Balanced().Hcp(0, 7), kPass)
        .Add(When().PartScore(60), kPass)
        .Add(When().Hcp(8).Hcp(kHearts, 2).Len(kHearts, 5), k3H)
        .Add(When().Hcp(8).Hcp(kSpades, 2).Len(kSpades, 5), k3S)
        .Add(TwoOfTheMajor(kHearts, kSpades))
        .Add(TwoOfTheMajor(kSpades, kHearts))
        .Add(When().If(FourCardMajor).Hcp(8), k2C)
        .Add(BalancedEightOrNine())
        .Add(NotrumpGameNoSingleton())
        .Add(last)
        .Add(When(), kPass);
    return k;
}

constexpr auto kOneClubPassed = OverMinorPassed({When().Len(kDiamonds, 5), k2D});
// Clubs wait for six cards and the three level because 2C is taken, in the shared clauses, by the
// hand with a four-card major and 8 HCP.
constexpr auto kOneDiamondPassed = OverMinorPassed({When().Len(kClubs, 6), k3C});

// (1H) 1NT (P), and (1S) 1NT (P) with the majors exchanged: m is the major
// the opponents did not open, o the one they did.
constexpr ClauseList<16> OverMajorPassed(BridgeSuit m, BridgeSuit o) {
    ClauseList<16> k;
    // There is no 2C clause for a four-card major here, so a hand with five of m, four of o and 8
    // HCP rates two of m 2 and goes on to the notrump clauses. Six clubs are tested before five
    // diamonds, so a hand with both bids 3C.
    k.Add(RateAndGoOn(When().Balanced().Hcp(0, 7).Len(m, 5, 5), SuitBid(2, m), 2))
        .Add(When().Balanced().Hcp(0, 7), kPass)
        .Add(When().PartScore(60), kPass)
        .Add(When().Hcp(8).Hcp(m, 2).Len(m, 5), SuitBid(3, m))
        .Add(TwoOfTheMajor(m, o))
        .Add(BalancedEightOrNine())
        .Add(NotrumpGameNoSingleton())
        .Add(When().Len(kClubs, 6), k3C)
        .Add(When().Len(kDiamonds, 5), k2D)
        .Add(When(), kPass);
    return k;
}

constexpr auto kOneHeartPassed = OverMajorPassed(kSpades, kHearts);
constexpr auto kOneSpadePassed = OverMajorPassed(kHearts, kSpades);

// After our 1NT overcall, the opener's partner raising.

constexpr ClauseList<12> OverMinorRaised(Clause last) {
    ClauseList<12> k;
    // Hands of 0 to 3 HCP leave at once, so the plain two-level majors further down mean 4 or
    // more. A major that misses the three-level clause, say five hearts with 1 HCP in them and 8
    // in all, can still be bid at the two level if no notrump clause takes the hand first.
    k.Add(When().Hcp(0, 3), kPass)
        .Add(When().Hcp(8).Hcp(kHearts, 2).Len(kHearts, 5), k3H)
        .Add(When().Hcp(8).Hcp(kSpades, 2).Len(kSpades, 5), k3S)
        .Add(When().Balanced().Hcp(6), k2N)
        .Add(NotrumpGameNoSingleton())
        .Add(When().Len(kHearts, 5), k2H)
        .Add(When().Len(kSpades, 5), k2S)
        .Add(last)
        .Add(When(), kPass);
    return k;
}

constexpr auto kOneClubRaised = OverMinorRaised({When().Len(kDiamonds, 5), k2D});
// Over 2D clubs cost the three level, so they need 6 HCP and 2 in the suit; 2D over their 2C asks
// for length alone.
constexpr auto kOneDiamondRaised = OverMinorRaised({When().Hcp(6).Hcp(kClubs, 2).Len(kClubs, 5), k3C});

// Both minors must be bid at the three level here and carry the same strength test, while 2S needs
// only five cards once 0 to 3 HCP has passed. Clubs come before diamonds.
constexpr auto kOneHeartRaised = ClauseList<12>()
                                     .Add(When().Hcp(0, 3), kPass)
                                     .Add(When().Hcp(8).Hcp(kSpades, 2).Len(kSpades, 5), k3S)
                                     .Add(When().Balanced().Hcp(6), k2N)
                                     .Add(NotrumpGameNoSingleton())
                                     .Add(When().Len(kSpades, 5), k2S)
                                     .Add(When().Hcp(6).Hcp(kClubs, 2).Len(kClubs, 5), k3C)
                                     .Add(When().Hcp(6).Hcp(kDiamonds, 2).Len(kDiamonds, 5), k3D)
                                     .Add(When(), kPass);

// Hearts cannot be bid at the two level over 2S. Five hearts without 8 HCP and 2 in the suit
// therefore have no heart clause to fall back on.
constexpr auto kOneSpadeRaised = ClauseList<12>()
                                     .Add(When().Hcp(0, 3), kPass)
                                     .Add(When().Hcp(8).Hcp(kHearts, 2).Len(kHearts, 5), k3H)
                                     .Add(When().Balanced().Hcp(6), k2N)
                                     .Add(NotrumpGameNoSingleton())
                                     .Add(When().Hcp(6).Hcp(kClubs, 2).Len(kClubs, 5), k3C)
                                     .Add(When().Hcp(6).Hcp(kDiamonds, 2).Len(kDiamonds, 5), k3D)
                                     .Add(When(), kPass);

// Shared with the list for a minor raised to three; the test is the one the other lists of this
// section use for 3H.
constexpr Clause kFiveHeartsThree{When().Hcp(8).Hcp(kHearts, 2).Len(kHearts, 5), k3H};
constexpr Clause kFiveSpadesThree{When().Hcp(8).Hcp(kSpades, 2).Len(kSpades, 5), k3S};
// A fixed 3NT instead of NotrumpGame: after a raise to the three level, 2NT is no longer a legal
// bid, whatever the part-score.
constexpr Clause kThreeNotrump{When().Hcp(10).ShortestAtLeast(2), k3N};
// Serves both (1C) 1NT (3C) and (1D) 1NT (3D), as nothing in it depends on the minor. With both
// majors good enough, 3H comes first.
const Clause kMinorRaisedToThree[] = {kFiveHeartsThree, kFiveSpadesThree, kThreeNotrump, {When(), kPass}};
const Clause kHeartsRaisedToThree[] = {kFiveSpadesThree, kThreeNotrump, {When(), kPass}};
// No suit clause is left over 3S, so the choice is 3NT with 10 HCP and no singleton, or Pass.
const Clause kSpadesRaisedToThree[] = {kThreeNotrump, {When(), kPass}};

// After our 1NT in fourth seat: the three other suits in the order given.
constexpr ClauseList<8> Balancing(BridgeSuit a, BridgeSuit b, BridgeSuit c) {
    ClauseList<8> k;
    // Balanced hands pass whatever their strength, so both loops see unbalanced hands only. One
    // clause here, three from each loop and the final Pass fill the eight places of the list.
    k.Add(When().Balanced(), kPass);
    // A suit with 4 HCP of its own beats a longer one without. Over 1C, six spades headed by
    // nothing and five diamonds with 4 HCP in them bid 2D, because this loop ends before the
    // spades are tried on length alone.
    for (const BridgeSuit s : {a, b, c})
        k.Add(When().Hcp(4).Hcp(s, 4).Len(s, 5), SuitBid(2, s));
    // Reached only when no suit passed the loop above. Six cards are then enough, even with no HCP
    // at all.
    for (const BridgeSuit s : {a, b, c})
        k.Add(When().Len(s, 6), SuitBid(2, s));
    return k.Add(When(), kPass);
}

constexpr auto kBalancingOverOneClub = Balancing(kSpades, kHearts, kDiamonds);
constexpr auto kBalancingOverOneDiamond = Balancing(kSpades, kHearts, kClubs);
constexpr auto kBalancingOverOneHeart = Balancing(kSpades, kDiamonds, kClubs);
// Here diamonds are tried before hearts, so a hand with both suits good enough bids 2D.
constexpr auto kBalancingOverOneSpade = Balancing(kDiamonds, kHearts, kClubs);

// Calls in parentheses are the opponents', the others ours. ClauseRule takes its list as a
// template argument, so a list must be an object with static storage duration, not a temporary.
// Rows with nullptr name an auction that has no clause list.
const AuctionEntry kOneNotrumpEntries[] = {
    {"1NT (X)", ClauseRule<kDoubled>},
    {"1NT (2C)", ClauseRule<kTwoClubs>},
    {"1NT (2D)", ClauseRule<kTwoDiamonds>},
    {"1NT (2H)", ClauseRule<kTwoHearts>},
    {"1NT (2S)", ClauseRule<kTwoSpades>},
    {"1NT (2NT)", ClauseRule<kTwoNotrump>},
    {"1NT (3C)", ClauseRule<kThreeClubs>},
    {"1NT (3D)", ClauseRule<kThreeDiamonds>},
    {"1NT (3H)", ClauseRule<kThreeHearts>},
    {"1NT (3S)", ClauseRule<kThreeSpades>},
    {"(1C) 1NT (P)", ClauseRule<kOneClubPassed>},
    {"(1C) 1NT (2C)", ClauseRule<kOneClubRaised>},
    {"(1C) 1NT (3C)", ClauseRule<kMinorRaisedToThree>},
    {"(1D) 1NT (P)", ClauseRule<kOneDiamondPassed>},
    {"(1D) 1NT (2D)", ClauseRule<kOneDiamondRaised>},
    {"(1D) 1NT (3D)", ClauseRule<kMinorRaisedToThree>},
    {"(1H) 1NT (P)", ClauseRule<kOneHeartPassed>},
    {"(1H) 1NT (2H)", ClauseRule<kOneHeartRaised>},
    {"(1H) 1NT (3H)", ClauseRule<kHeartsRaisedToThree>},
    {"(1H) 1NT (4H)", nullptr},
    {"(1S) 1NT (P)", ClauseRule<kOneSpadePassed>},
    {"(1S) 1NT (2S)", ClauseRule<kOneSpadeRaised>},
    {"(1S) 1NT (3S)", ClauseRule<kSpadesRaisedToThree>},
    {"(1S) 1NT (4S)", nullptr},
    {"(1C) P (P) 1NT (P)", ClauseRule<kBalancingOverOneClub>},
    {"(1D) P (P) 1NT (P)", ClauseRule<kBalancingOverOneDiamond>},
    {"(1H) P (P) 1NT (P)", ClauseRule<kBalancingOverOneHeart>},
    {"(1S) P (P) 1NT (P)", ClauseRule<kBalancingOverOneSpade>},
};

const AuctionTable kOneNotrumpTable("1NT", AuctionTable::kRatePass, kOneNotrumpEntries);

}  // namespace

// The one name here visible to other files. The unnamed namespace has to stay around the rest,
// because names such as kDoubled and kTwoClubs are used again for different lists in
// OneSpadeInterference.cpp.
void RegisterOneNotrumpInterference(BidRules& rules) { AddAuctionTable<kOneNotrumpTable>(rules); }
