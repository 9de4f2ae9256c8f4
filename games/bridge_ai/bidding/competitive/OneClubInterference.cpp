// Partner opened 1C and the opponent on our right doubled or bid: the
// responder's first call.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// Used with the 0 to 6 HCP range of the club preempt: not vulnerable the whole range qualifies,
// vulnerable only 5 and 6.
bool NotVulnerableOrFive(const BiddingContext& c) { return !WeVul(c) || c.hcp >= 5; }

// Seven clubs, weak and short somewhere: clubs at the level that completes
// game with our part-score (not settled).
constexpr ClauseList<3> ClubPreempt() {
    // Clubs score 20 a trick, so 3C is worth 60 and completes 100 from a part-score of 40, 4C is
    // worth 80 and does so from 20, and 5C needs nothing. The higher limit comes first because a
    // score of 40 also meets the limit of 20.
    return ClauseList<3>().ByPartScore(When().Hcp(0, 6).Len(kClubs, 7).ShortestAtMost(1).If(NotVulnerableOrFive),
                                       {{40, k3C}, {20, k4C}}, k5C);
}

// Five clubs, 16 HCP and a guard of 3 HCP in their suit: 3NT, or 2NT with
// a part-score of 30.
constexpr ClauseList<2> NotrumpGameOver(BridgeSuit z) {
    // 2NT scores 70, which with 30 already made reaches the 100 for game; without that, 3NT is
    // needed.
    return ClauseList<2>().ByPartScore(When().Len(kClubs, 5).Hcp(16).Hcp(z, 3), {{30, k2N}}, k3N);
}

// The first matching clause wins. Six cards with 4 HCP in the suit and 5 to 9 in all jump to the
// two level; from 10 HCP the same hand falls to the one-level clauses. These go by length, then
// hearts, spades, diamonds: 4-4 in the majors bids 1H, five spades with four hearts 1S. They stand
// before 2NT and redouble, so 12 HCP with four spades bids 1S, and a redouble denies a four-card
// suit outside clubs as well as five clubs.
constexpr auto kDoubled = ClauseList<16>()
                              .Add(When().Len(kHearts, 6).Hcp(kHearts, 4).Hcp(5, 9), k2H)
                              .Add(When().Len(kSpades, 6).Hcp(kSpades, 4).Hcp(5, 9), k2S)
                              .Add(When().Len(kDiamonds, 6).Hcp(kDiamonds, 4).Hcp(5, 9), k2D)
                              .Add(When().Hcp(6).Len(kHearts, 6), k1H)
                              .Add(When().Hcp(6).Len(kSpades, 6), k1S)
                              .Add(When().Hcp(6).Len(kDiamonds, 6), k1D)
                              .Add(When().Hcp(6).Len(kHearts, 5), k1H)
                              .Add(When().Hcp(6).Len(kSpades, 5), k1S)
                              .Add(When().Hcp(6).Len(kDiamonds, 5), k1D)
                              .Add(When().Hcp(6).Len(kHearts, 4), k1H)
                              .Add(When().Hcp(6).Len(kSpades, 4), k1S)
                              .Add(When().Hcp(6).Len(kDiamonds, 4), k1D)
                              .Add(When().Len(kClubs, 5).Hcp(10), k2N)
                              .Add(When().Hcp(10), kRedouble)
                              .Add(SettledBid(When().Len(kClubs, 5).Hcp(kClubs, 3).Hcp(5), k3C))
                              .Add(When(), kPass);

// Five clubs with 6 HCP or more have found a bid by the 2C clause, so the 2D cue bid for four
// clubs sees exactly four. It comes before the majors: 13 HCP with four clubs and five hearts bids
// 2D, but 11 HCP bids 2H. After the second 2D clause 12 HCP is the most a hand can hold. Both
// majors then double before either is bid, so 8 HCP with five hearts and four spades doubles.
constexpr auto kOneDiamond = ClauseList<18>()
                                 .Add(ClubPreempt())
                                 .Add(NotrumpGameOver(kDiamonds))
                                 .Add(When().Len(kClubs, 5).Hcp(13).Hcp(kDiamonds, 3), k2N)
                                 .Add(When().Len(kClubs, 5).Hcp(10, 12), k3C)
                                 .Add(When().Len(kClubs, 5).Hcp(6), k2C)
                                 .Add(When().Len(kClubs, 4).Hcp(13), k2D)
                                 .Add(When().Len(kHearts, 5).Hcp(11), k2H)
                                 .Add(When().Len(kSpades, 5).Hcp(11), k2S)
                                 .Add(When().Hcp(13), k2D)
                                 .Add(When().Len(kSpades, 4).Len(kHearts, 4).Hcp(6), kDouble)
                                 .Add(When().Len(kHearts, 4).Hcp(6), k1H)
                                 .Add(When().Len(kSpades, 4).Hcp(6), k1S)
                                 .Add(When().Hcp(8, 10).Hcp(kDiamonds, 3).Len(kClubs, 0, 3), k1N)
                                 .Add(When(), kPass);

// Double shows exactly four spades and 1S at least five; 1S is left with 6 to 10 HCP, since 11 has
// already bid 2S. The double stands before the second 2H, so 14 HCP with four spades and three
// cards in each other suit doubles instead of cue bidding.
constexpr auto kOneHeart = ClauseList<18>()
                               .Add(ClubPreempt())
                               .Add(NotrumpGameOver(kHearts))
                               .Add(When().Len(kClubs, 5).Hcp(13).Hcp(kHearts, 3), k2N)
                               .Add(When().Len(kClubs, 5).Hcp(10, 12), k3C)
                               .Add(When().Len(kClubs, 5).Hcp(6), k2C)
                               .Add(When().Len(kClubs, 4).Hcp(13), k2H)
                               .Add(When().Len(kSpades, 5).Hcp(11), k2S)
                               .Add(When().Len(kDiamonds, 4).Hcp(11), k2D)
                               .Add(When().Len(kSpades, 4, 4).Hcp(6), kDouble)
                               .Add(When().Hcp(13), k2H)
                               .Add(When().Len(kSpades, 5).Hcp(6), k1S)
                               .Add(When().Hcp(8, 10).Hcp(kHearts, 3).Len(kClubs, 0, 3), k1N)
                               .Add(When(), kPass);

// Double carries the hearts here. Five need 5 HCP and four need 6, so a hand with 5 HCP and four
// hearts passes. With five hearts and 11 HCP the earlier 2H clause has acted, unless four clubs
// and 13 HCP chose the 2S cue bid first.
constexpr auto kOneSpade = ClauseList<18>()
                               .Add(ClubPreempt())
                               .Add(NotrumpGameOver(kSpades))
                               .Add(When().Len(kClubs, 5).Hcp(13).Hcp(kSpades, 3), k2N)
                               .Add(When().Len(kClubs, 5).Hcp(10, 12), k3C)
                               .Add(When().Len(kClubs, 5).Hcp(6), k2C)
                               .Add(When().Len(kClubs, 4).Hcp(13), k2S)
                               .Add(When().Len(kHearts, 5).Hcp(11), k2H)
                               .Add(When().Len(kDiamonds, 4).Hcp(11), k2D)
                               .Add(When().Len(kHearts, 5).Hcp(5), kDouble)
                               .Add(When().Len(kHearts, 4).Hcp(6), kDouble)
                               .Add(When().Hcp(13), k2S)
                               .Add(When().Hcp(8, 10).Hcp(kSpades, 3).Len(kClubs, 0, 3), k1N)
                               .Add(When(), kPass);

// Only club length brings a bid: 10 HCP or more gives 3C and 6 to 9 gives 2C. A strong hand
// without five clubs passes.
const Clause kOneNotrump[] = {
    {When().Len(kClubs, 5).Hcp(10), k3C},
    {When().Len(kClubs, 5).Hcp(6), k2C},
    {When(), kPass},
};

// With five clubs 15 HCP bids 2S without any guard, while 13 or 14 needs 3 HCP in both majors.
// Diamonds come before the club raise, so 12 HCP with five clubs and four diamonds bids 2D, not
// 3C. Double is left for 11 HCP or more without five clubs or four diamonds.
const Clause kTwoClubs[] = {
    {When().Len(kClubs, 5).Hcp(15), k2S},
    {When().Len(kClubs, 5).Hcp(13).Hcp(kHearts, 3).Hcp(kSpades, 3), k2S},
    {When().Len(kDiamonds, 4).Hcp(11), k2D},
    {When().Len(kClubs, 5).Hcp(10), k3C},
    {When().Hcp(11), kDouble},
    {When(), kPass},
};

// Five clubs with 13 HCP or more split on the guard: 3 HCP in diamonds gives 2NT or 3NT, otherwise
// the 3D cue bid. The jumps in a major stand between the two notrump clauses, so a five-card major
// with 17 HCP goes ahead of 2NT but not of 3NT. Unlike over 1D there is no 2C clause, so five
// clubs with 8 HCP pass unless the preempt fits.
constexpr auto kTwoDiamonds = ClauseList<16>()
                                  .Add(ClubPreempt())
                                  .Add(NotrumpGameOver(kDiamonds))
                                  .Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(17).Preferred(kHearts), k3H)
                                  .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(17), k3S)
                                  .Add(When().Len(kClubs, 5).Hcp(13).Hcp(kDiamonds, 3), k2N)
                                  .Add(When().Len(kClubs, 5).Hcp(10, 12), k3C)
                                  .Add(When().Len(kClubs, 5).Hcp(13), k3D)
                                  .Add(When().Len(kHearts, 5).Hcp(11), k2H)
                                  .Add(When().Len(kSpades, 5).Hcp(11), k2S)
                                  .Add(When().Len(kSpades, 4).Len(kHearts, 4).Hcp(11), kDouble)
                                  .Add(When(), kPass);

// Diamonds are bid only with 17 HCP and a good suit, so 12 HCP with five diamonds and no other
// feature passes. The double needs exactly four spades with 3 HCP in them: 14 HCP with 2 in spades
// does not double.
constexpr auto kTwoHearts = ClauseList<16>()
                                .Add(ClubPreempt())
                                .Add(NotrumpGameOver(kHearts))
                                .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(17), k3S)
                                .Add(When().Len(kDiamonds, 5).Hcp(kDiamonds, 5).Hcp(17), k3D)
                                .Add(When().Len(kClubs, 5).Hcp(13).Hcp(kHearts, 3), k2N)
                                .Add(When().Len(kClubs, 5).Hcp(10, 12), k3C)
                                .Add(When().Len(kClubs, 5).Hcp(13), k3H)
                                .Add(When().Len(kSpades, 5).Hcp(11), k2S)
                                .Add(When().Len(kSpades, 4, 4).Hcp(kSpades, 3).Hcp(13), kDouble)
                                .Add(When(), kPass);

// Hearts must go to the three level here, so the clause asks for 5 HCP in the suit as well as 11
// in all; over 2H the 2S bid needs only length and 11. The 3H clause follows the club clauses, so
// five clubs with 10 HCP or more are shown first.
constexpr auto kTwoSpades = ClauseList<16>()
                                .Add(ClubPreempt())
                                .Add(NotrumpGameOver(kSpades))
                                .Add(When().Len(kDiamonds, 5).Hcp(kDiamonds, 5).Hcp(17), k3D)
                                .Add(When().Len(kClubs, 5).Hcp(13).Hcp(kSpades, 3), k2N)
                                .Add(When().Len(kClubs, 5).Hcp(10, 12), k3C)
                                .Add(When().Len(kClubs, 5).Hcp(13), k3S)
                                .Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(11), k3H)
                                .Add(When().Len(kHearts, 4, 4).Hcp(kHearts, 3).Hcp(13), kDouble)
                                .Add(When(), kPass);

// With a part-score of 30 the notrump clause names 2NT, which is no longer
// legal: the seat passes.
constexpr auto kTwoNotrump =
    ClauseList<12>()
        .Add(ClubPreempt())
        .Add(ClauseList<2>().ByPartScore(When().Len(kClubs, 5).Hcp(16).Hcp(kDiamonds, 3).Hcp(kHearts, 3), {{30, k2N}}, k3N))
        .Add(When().Len(kClubs, 5).Hcp(10, 12), k3C)
        .Add(When().Len(kClubs, 5).Hcp(13), k3H)
        .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(11), k3S)
        .Add(When(), kPass);

// Over a three-level overcall (z its suit) the preempt names 3C from a
// part-score of 40 and the notrump clause 2NT from 30: both pass.
constexpr ClauseList<10> ThreeLevelOvercall(BridgeSuit z) {
    ClauseList<10> k;
    // The clauses common to the three overcalls come first, so a hand fitting the preempt or the
    // notrump game never reaches the majors below.
    k.Add(ClubPreempt()).Add(NotrumpGameOver(z));
    // 3H is a legal bid only over 3D; over 3H or 3S it would not be high enough.
    if (z == kDiamonds)
        k.Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(11), k3H);
    // Over 3S spades are their suit and 3S is taken, so that list holds just the shared clauses
    // and the final Pass.
    if (z != kSpades)
        k.Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(11), k3S);
    // The longest list, over 3D, has 3 preempt, 2 notrump, 2 major clauses and this Pass, 8 in all
    // within the 10 declared.
    return k.Add(When(), kPass);
}

// Each overcall needs its own named constant, because ClauseRule takes the clause list as a
// template argument.
constexpr auto kThreeDiamonds = ThreeLevelOvercall(kDiamonds);
constexpr auto kThreeHearts = ThreeLevelOvercall(kHearts);
constexpr auto kThreeSpades = ThreeLevelOvercall(kSpades);

// Covers the double and the overcalls from 1D to 3S except 3C, which has no row and gets the
// table's default.
const AuctionEntry kOneClubEntries[] = {
    {"1C (X)", ClauseRule<kDoubled>},          {"1C (1D)", ClauseRule<kOneDiamond>},
    {"1C (1H)", ClauseRule<kOneHeart>},        {"1C (1S)", ClauseRule<kOneSpade>},
    {"1C (1NT)", ClauseRule<kOneNotrump>},     {"1C (2C)", ClauseRule<kTwoClubs>},
    {"1C (2D)", ClauseRule<kTwoDiamonds>},     {"1C (2H)", ClauseRule<kTwoHearts>},
    {"1C (2S)", ClauseRule<kTwoSpades>},       {"1C (2NT)", ClauseRule<kTwoNotrump>},
    {"1C (3D)", ClauseRule<kThreeDiamonds>},   {"1C (3H)", ClauseRule<kThreeHearts>},
    {"1C (3S)", ClauseRule<kThreeSpades>},
};

// The name is one call long because responder has not yet acted. The default is kRatePass, not the
// kNotHandled of the later-call tables, so interference without a row, such as 3C or a four-level
// bid, is still answered here.
const AuctionTable kOneClubTable("1C", AuctionTable::kRatePass, kOneClubEntries);

}  // namespace

void RegisterOneClubInterference(BidRules& rules) { AddAuctionTable<kOneClubTable>(rules); }
