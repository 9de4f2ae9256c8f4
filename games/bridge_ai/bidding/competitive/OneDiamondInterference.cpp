// Partner's 1D and the opponents' call since: the responder after our 1D
// opening was doubled or overcalled, and the advancer of our 1D overcall of
// their 1C.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// Chooses a call for the partner of a 1D bidder once an opponent has acted, whether 1D was our
// opening or our overcall of 1C. Each auction has a list of clauses pairing a test on the hand
// with a call; a list is read from the top, so a clause meets just the hands that those above let
// through, and the empty test at the end passes. Small constexpr helpers build the runs of clauses
// that several lists share. kOneDiamondEntries ties auctions to lists, and
// RegisterOneDiamondInterference hands the resulting table to the BidRules.
bool NotVulnerableOrFive(const BiddingContext& c) { return !WeVul(c) || c.hcp >= 5; }
// The other half of the 0 to 3 HCP rating clause in the advancer's lists: vulnerable hands with 0
// to 3 are rated there, those with 4 or more pass this test. Move one limit and the other must
// move too, or hands fall between them or match both.
bool NotVulnerableOrFour(const BiddingContext& c) { return !WeVul(c) || c.hcp >= 4; }

// Responding to our opening.

// Six diamonds, weak and short somewhere: diamonds at the level that
// completes game with our part-score (not settled).
constexpr ClauseList<3> DiamondPreempt() {
    // Diamonds score 20 a trick and game is 100: 40 + 60 makes 3D enough, 20 + 80 makes 4D enough,
    // and with less it takes 5D. The steps are lower limits, highest first, so a part-score of 30
    // gives 4D. A vulnerable hand with 0 to 4 HCP fails the test and goes on to the clauses below.
    return ClauseList<3>().ByPartScore(
        When().Hcp(0, 6).Len(kDiamonds, 6).ShortestAtMost(1).If(NotVulnerableOrFive), {{40, k3D}, {20, k4D}}, k5D);
}

// Four diamonds, 16 HCP and 3 HCP in `z`: 3NT, or 2NT from a part-score of
// 30 (which over a three-level bid is no longer legal).
constexpr ClauseList<2> NotrumpGameOver(When guard) {
    // 2NT scores 70, so 30 below the line brings it to 100. Length and strength are added to the
    // guard here; callers supply just the condition on the opponents' suits.
    return ClauseList<2>().ByPartScore(guard.Len(kDiamonds, 4).Hcp(16), {{30, k2N}}, k3N);
}
// Shorthand for one enemy suit. kTwoNotrump needs two suits held and so builds its own guard.
constexpr ClauseList<2> NotrumpGameOver(BridgeSuit z) { return NotrumpGameOver(When().Hcp(z, 3)); }

// Longer majors come before shorter ones, and hearts before spades at equal length: 8 HCP with
// five spades and four hearts bids 1S, with five of each 1H. Clauses from 2NT down meet hands of 6
// or more HCP only when they have no four-card major. Since 2NT has taken four diamonds with 10 or
// more, the 3D raise is left with 5 to 9.
constexpr auto kDoubled = ClauseList<14>()
                              .Add(When().Len(kHearts, 6).Hcp(kHearts, 4).Hcp(5, 9), k2H)
                              .Add(When().Len(kSpades, 6).Hcp(kSpades, 4).Hcp(5, 9), k2S)
                              .Add(When().Len(kClubs, 7).Hcp(kClubs, 5).Hcp(5, 9), k3C)
                              .Add(When().Len(kHearts, 6).Hcp(6), k1H)
                              .Add(When().Len(kSpades, 6).Hcp(6), k1S)
                              .Add(When().Len(kClubs, 6).Hcp(6, 10), k2C)
                              .Add(When().Hcp(6).Len(kHearts, 5), k1H)
                              .Add(When().Hcp(6).Len(kSpades, 5), k1S)
                              .Add(When().Hcp(6).Len(kHearts, 4), k1H)
                              .Add(When().Hcp(6).Len(kSpades, 4), k1S)
                              .Add(When().Len(kDiamonds, 4).Hcp(10), k2N)
                              .Add(When().Hcp(10), kRedouble)
                              .Add(SettledBid(When().Len(kDiamonds, 4).Hcp(kDiamonds, 3).Hcp(5), k3D))
                              .Add(When(), kPass);

// Their 1H or 1S overcall (`theirs`, `other` the other major); a new spade
// suit is shown at the one level over 1H.
constexpr ClauseList<18> OverTheirOneMajor(BridgeSuit theirs, BridgeSuit other) {
    // Built in statements rather than one chain because the 1S clause exists for only one of the
    // two majors.
    ClauseList<18> k;
    k.Add(DiamondPreempt())
        .Add(NotrumpGameOver(theirs))
        .Add(When().Len(kDiamonds, 4).Hcp(13).Hcp(theirs, 3), k2N)
        .Add(When().Len(kDiamonds, 4).Hcp(10, 12), k3D)
        .Add(When().Len(kDiamonds, 4).Hcp(6), k2D)
        .Add(When().Len(kDiamonds, 3).Hcp(13), SuitBid(2, theirs))
        .Add(When().Len(other, 5).Hcp(11), SuitBid(2, other))
        .Add(When().Len(kClubs, 4).Hcp(11), k2C)
        .Add(When().Len(other, 4, 4).Hcp(6), kDouble)
        .Add(When().Hcp(13), SuitBid(2, theirs));
    // Five spades with 11 or more HCP have already bid, so 1S here shows 6 to 10. Exactly four
    // spades doubled above, which keeps the two lengths apart.
    if (other == kSpades)
        k.Add(When().Len(kSpades, 5).Hcp(6), k1S);
    // 1NT comes last because it denies the better descriptions: 9 HCP with 3 in their suit and two
    // diamonds bids it, while the same hand with three diamonds passes.
    return k.Add(When().Hcp(8, 10).Hcp(theirs, 3).Len(kDiamonds, 0, 2), k1N).Add(When(), kPass);
}

constexpr auto kOneHeart = OverTheirOneMajor(kHearts, kSpades);
// With hearts as the other major there is no one-level bid for them: five hearts and 6 to 10 HCP
// bid 1NT if they fit that clause, or pass unless a diamond clause took them.
constexpr auto kOneSpade = OverTheirOneMajor(kSpades, kHearts);

// The stronger raise must stay first. 2D has no upper limit of its own and means 6 to 9 HCP only
// because 3D took everything from 10 up.
const Clause kOneNotrump[] = {
    {When().Len(kDiamonds, 4).Hcp(10), k3D},
    {When().Len(kDiamonds, 4).Hcp(6), k2D},
    {When(), kPass},
};

// The 13-point hands with four diamonds split on clubs: 14 HCP with 3 in clubs bids 2NT, with 2 in
// clubs 3C. Hands of 10 to 12 take 3D between the two, so 2D near the end is left with 6 to 9 HCP
// although its test is open at the top.
constexpr auto kTwoClubs = ClauseList<16>()
                               .Add(DiamondPreempt())
                               .Add(NotrumpGameOver(kClubs))
                               .Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(17).Preferred(kHearts), k3H)
                               .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(17), k3S)
                               .Add(When().Len(kDiamonds, 4).Hcp(13).Hcp(kClubs, 3), k2N)
                               .Add(When().Len(kDiamonds, 4).Hcp(10, 12), k3D)
                               .Add(When().Len(kDiamonds, 4).Hcp(13), k3C)
                               .Add(When().Len(kHearts, 5).Hcp(11), k2H)
                               .Add(When().Len(kSpades, 5).Hcp(11), k2S)
                               .Add(When().Len(kSpades, 4).Len(kHearts, 4).Hcp(11), kDouble)
                               .Add(When().Len(kDiamonds, 4).Hcp(6), k2D)
                               .Add(When(), kPass);

// 2S here shows a strong diamond hand and says nothing about spade length. From 15 HCP it needs no
// more; 13 or 14 must also hold 3 HCP in each major, and without them the hand falls to 3D. The
// double is reached only with fewer than four diamonds.
const Clause kTwoDiamonds[] = {
    {When().Len(kDiamonds, 4).Hcp(15), k2S},
    {When().Len(kDiamonds, 4).Hcp(13).Hcp(kHearts, 3).Hcp(kSpades, 3), k2S},
    {When().Len(kClubs, 5).Hcp(kClubs, 5).Hcp(17), k3C},
    {When().Len(kDiamonds, 4).Hcp(10), k3D},
    {When().Hcp(11), kDouble},
    {When(), kPass},
};

// The double asks for exactly four spades because five with 11 HCP have bid 2S just above. With
// fewer than four diamonds, 12 HCP and five spades bids 2S, but 12 HCP and four spades passes, as
// the double starts at 13.
constexpr auto kTwoHearts = ClauseList<16>()
                                .Add(DiamondPreempt())
                                .Add(NotrumpGameOver(kHearts))
                                .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(17), k3S)
                                .Add(When().Len(kClubs, 5).Hcp(kClubs, 5).Hcp(17), k3C)
                                .Add(When().Len(kDiamonds, 4).Hcp(13).Hcp(kHearts, 3), k2N)
                                .Add(When().Len(kDiamonds, 4).Hcp(10, 12), k3D)
                                .Add(When().Len(kDiamonds, 4).Hcp(13), k3H)
                                .Add(When().Len(kSpades, 5).Hcp(11), k2S)
                                .Add(When().Len(kSpades, 4, 4).Hcp(kSpades, 3).Hcp(13), kDouble)
                                .Add(When(), kPass);

// Hearts can no longer be shown at the two level, so 3H asks for 5 HCP in the suit as well as 11
// in all. It stands below the diamond clauses, so a hand with four diamonds and 10 or more HCP
// never reaches it.
constexpr auto kTwoSpades = ClauseList<16>()
                                .Add(DiamondPreempt())
                                .Add(NotrumpGameOver(kSpades))
                                .Add(When().Len(kClubs, 5).Hcp(kClubs, 5).Hcp(17), k3C)
                                .Add(When().Len(kDiamonds, 4).Hcp(13).Hcp(kSpades, 3), k2N)
                                .Add(When().Len(kDiamonds, 4).Hcp(10, 12), k3D)
                                .Add(When().Len(kDiamonds, 4).Hcp(13), k3S)
                                .Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(11), k3H)
                                .Add(When().Len(kHearts, 4, 4).Hcp(kHearts, 3).Hcp(13), kDouble)
                                .Add(When(), kPass);

// The guard wants 3 HCP in both clubs and hearts, the two lowest unbid suits after 1D, which a
// conventional unusual 2NT shows. 3H is therefore a bid in one of their likely suits and promises
// four diamonds and 13 HCP, not hearts.
constexpr auto kTwoNotrump = ClauseList<12>()
                                 .Add(DiamondPreempt())
                                 .Add(NotrumpGameOver(When().Hcp(kClubs, 3).Hcp(kHearts, 3)))
                                 .Add(When().Len(kDiamonds, 4).Hcp(10, 12), k3D)
                                 .Add(When().Len(kDiamonds, 4).Hcp(13), k3H)
                                 .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(11), k3S)
                                 .Add(When(), kPass);

// Good five-card majors come before the raise: 12 HCP with four diamonds and five hearts holding 5
// HCP bids 3H. The 3D test has no upper limit, so it also takes strong hands that lack 3 HCP in
// clubs.
constexpr auto kThreeClubs = ClauseList<12>()
                                 .Add(DiamondPreempt())
                                 .Add(NotrumpGameOver(kClubs))
                                 .Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(11), k3H)
                                 .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(11), k3S)
                                 .Add(When().Len(kDiamonds, 4).Hcp(10), k3D)
                                 .Add(When(), kPass);

// Over three of a major the preempt names 3D from a part-score of 40: Pass.
constexpr auto kThreeHearts = ClauseList<8>()
                                  .Add(DiamondPreempt())
                                  .Add(NotrumpGameOver(kHearts))
                                  .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(11), k3S)
                                  .Add(When(), kPass);

// No suit fits under the four level any more, and beyond the preempt no clause offers one: 15 HCP
// with four diamonds passes, and 16 needs 3 HCP in spades to bid.
constexpr auto kThreeSpades = ClauseList<8>().Add(DiamondPreempt()).Add(NotrumpGameOver(kSpades)).Add(When(), kPass);

// Advancing our 1D overcall of their 1C.

// Six diamonds, weak and short somewhere: vulnerable with 3 HCP or less
// rate 5D 1 and go on; else diamonds at the level that completes game
// (from the two level, or from the four), settled.
constexpr When kLongDiamonds = When().Hcp(0, 6).Len(kDiamonds, 6).ShortestAtMost(1);
// The rating and the bids exclude each other. Vulnerable with 2 HCP, 5D is rated 1 and the later
// clauses still decide the call; vulnerable with 5 HCP and a part-score of 60, the hand bids 2D,
// worth 40, for exactly 100. Adding conditions to the constant kLongDiamonds leaves it unchanged
// for the next use.
constexpr ClauseList<5> LongDiamonds() {
    return ClauseList<5>()
        .Add(RateAndGoOn(kLongDiamonds.WeVul(true).Hcp(0, 3), k5D, 1))
        .ByPartScore(kLongDiamonds.If(NotVulnerableOrFour), {{60, k2D}, {40, k3D}, {20, k4D}}, k5D, true);
}
// Without the lower steps, part-scores of 40 and 60 also lead to 4D here, where LongDiamonds would
// stop at 3D or 2D.
constexpr ClauseList<3> LongDiamondsAtFour() {
    return ClauseList<3>()
        .Add(RateAndGoOn(kLongDiamonds.WeVul(true).Hcp(0, 3), k5D, 1))
        .ByPartScore(kLongDiamonds.If(NotVulnerableOrFour), {{20, k4D}}, k5D, true);
}

// Unlike NotrumpGameOver it ignores the part-score and asks for no strength in their suit.
constexpr Clause kNotrumpGame{When().Len(kDiamonds, 4).Hcp(16), k3N};
// The upper limit of 15 keeps it clear of kNotrumpGame, so the lists may put other clauses between
// the two.
constexpr Clause kNotrumpInvitation{When().Len(kDiamonds, 4).Hcp(13, 15), k2N};

// Three diamonds and 11 HCP: 3D below a part-score of 60, else 2D; settled.
constexpr ClauseList<2> Raise() {
    // 2D scores 40 and completes game from 60; a part-score of 30 still gives 3D. In the lists
    // that use this, the notrump clauses come first, so a hand with four diamonds arrives here
    // only with 11 or 12 HCP.
    return ClauseList<2>().ByPartScore(When().Len(kDiamonds, 3).Hcp(11), {{60, k2D}}, k3D, true);
}

// The raise must stand before 1NT, since both take the same 6 to 10 HCP. In this order 1NT denies
// three diamonds.
constexpr ClauseList<2> WeakRaiseOrNotrump() {
    return ClauseList<2>()
        .Add(SettledBid(When().Hcp(6, 10).Len(kDiamonds, 3), k2D))
        .Add(When().Hcp(6, 10), k1N);
}

// Hearts are tried first whatever the lengths: 18 HCP with five hearts and six spades bids 2H.
constexpr ClauseList<2> StrongMajor() {
    return ClauseList<2>().Add(When().Hcp(17).Len(kHearts, 5), k2H).Add(When().Hcp(17).Len(kSpades, 5), k2S);
}

// The 2NT invitation sits between good and poor five-card majors. With 14 HCP, four diamonds and
// five hearts, 5 HCP in hearts gives 1H but 3 HCP gives 2NT. For the same reason a good five-card
// spade suit is shown before a poor five-card heart suit.
constexpr auto kAdvancePassed = ClauseList<24>()
                                    .Add(StrongMajor())
                                    .Add(LongDiamonds())
                                    .Add(kNotrumpGame)
                                    .Add(When().Hcp(6).Len(kHearts, 6), k1H)
                                    .Add(When().Hcp(6).Len(kSpades, 6), k1S)
                                    .Add(When().Hcp(6).Len(kHearts, 5).Hcp(kHearts, 5), k1H)
                                    .Add(When().Hcp(6).Len(kSpades, 5).Hcp(kSpades, 5), k1S)
                                    .Add(kNotrumpInvitation)
                                    .Add(When().Hcp(6).Len(kHearts, 5), k1H)
                                    .Add(When().Hcp(6).Len(kSpades, 5), k1S)
                                    .Add(When().Hcp(6).Len(kHearts, 4), k1H)
                                    .Add(When().Hcp(6).Len(kSpades, 4), k1S)
                                    .Add(Raise())
                                    .Add(WeakRaiseOrNotrump())
                                    .Add(When(), kPass);

// The parts fill the list exactly: 5 + 1 + 1 + 2 + 2 + 1 = 12, so one more clause needs a larger
// size. kAdvanceOneSpade takes in this whole list, so a change here alters that auction as well.
constexpr auto kAdvanceDoubled = ClauseList<12>()
                                     .Add(LongDiamonds())
                                     .Add(kNotrumpGame)
                                     .Add(kNotrumpInvitation)
                                     .Add(Raise())
                                     .Add(WeakRaiseOrNotrump())
                                     .Add(When(), kPass);

// One clause for four spades also serves poor five-card suits, as length is a minimum. It follows
// the invitation, so 14 HCP with four diamonds and four spades bids 2NT, yet it precedes the
// raises, so 9 HCP with three diamonds and four spades bids 1S.
constexpr auto kAdvanceOneHeart = ClauseList<16>()
                                      .Add(When().Hcp(17).Len(kSpades, 5), k2S)
                                      .Add(LongDiamonds())
                                      .Add(kNotrumpGame)
                                      .Add(When().Hcp(6).Len(kSpades, 6), k1S)
                                      .Add(When().Hcp(6).Len(kSpades, 5).Hcp(kSpades, 5), k1S)
                                      .Add(kNotrumpInvitation)
                                      .Add(When().Hcp(6).Len(kSpades, 4), k1S)
                                      .Add(Raise())
                                      .Add(WeakRaiseOrNotrump())
                                      .Add(When(), kPass);

// A strong heart suit first, then as after the double.
constexpr auto kAdvanceOneSpade = ClauseList<14>().Add(When().Hcp(17).Len(kHearts, 5), k2H).Add(kAdvanceDoubled);

// After 1NT or 2C: no notrump of ours.
constexpr auto kAdvanceNotrumpOrClubs = ClauseList<14>()
                                            .Add(StrongMajor())
                                            .Add(LongDiamonds())
                                            .Add(kNotrumpGame)
                                            .Add(kNotrumpInvitation)
                                            .Add(Raise())
                                            .Add(SettledBid(When().Hcp(6, 10).Len(kDiamonds, 3), k2D))
                                            .Add(When(), kPass);

// They have bid 2D themselves, so the raise starts at 3D and the weak raise on 6 to 10 HCP drops
// out.
constexpr auto kAdvanceCueBid = ClauseList<10>()
                                    .Add(StrongMajor())
                                    .Add(LongDiamondsAtFour())
                                    .Add(kNotrumpGame)
                                    .Add(kNotrumpInvitation)
                                    .Add(When().Len(kDiamonds, 3).Hcp(11), k3D)
                                    .Add(When(), kPass);

// Hearts are now their suit, which leaves spades as the only strong major to show.
constexpr auto kAdvanceTwoHearts = ClauseList<10>()
                                       .Add(When().Hcp(17).Len(kSpades, 5), k2S)
                                       .Add(LongDiamondsAtFour())
                                       .Add(kNotrumpGame)
                                       .Add(kNotrumpInvitation)
                                       .Add(When().Len(kDiamonds, 3).Hcp(11), k3D)
                                       .Add(When(), kPass);

// The raise is settled here, whereas the lists over 2D and 2H leave the same 3D open.
constexpr auto kAdvanceTwoSpades = ClauseList<8>()
                                       .Add(LongDiamondsAtFour())
                                       .Add(kNotrumpGame)
                                       .Add(kNotrumpInvitation)
                                       .Add(SettledBid(When().Len(kDiamonds, 3).Hcp(11), k3D))
                                       .Add(When(), kPass);

// 2NT is no longer available over 2NT or 3C, so the invitation is gone and its hands move down: 14
// HCP with four diamonds raises to 3D.
constexpr auto kAdvanceThreeLevel = ClauseList<8>()
                                        .Add(LongDiamondsAtFour())
                                        .Add(kNotrumpGame)
                                        .Add(SettledBid(When().Len(kDiamonds, 3).Hcp(11), k3D))
                                        .Add(When(), kPass);

// Vulnerable with 3 HCP or less: 5D rated 1 and Pass; else 5D.
const Clause kAdvanceFiveClubs[] = {
    RateAndGoOn(kLongDiamonds.WeVul(true).Hcp(0, 3), k5D, 1),
    {kLongDiamonds.WeVul(true).Hcp(0, 3), kPass},
    {kLongDiamonds, k5D},
    {When(), kPass},
};

// Calls in brackets are the opponents', and a slash lets two of their calls share one list. The
// lists are template arguments, so each must be a namespace-scope object. The 3NT entry names its
// auction without giving it a list.
const AuctionEntry kOneDiamondEntries[] = {
    {"1D (X)", ClauseRule<kDoubled>},
    {"1D (1H)", ClauseRule<kOneHeart>},
    {"1D (1S)", ClauseRule<kOneSpade>},
    {"1D (1NT)", ClauseRule<kOneNotrump>},
    {"1D (2C)", ClauseRule<kTwoClubs>},
    {"1D (2D)", ClauseRule<kTwoDiamonds>},
    {"1D (2H)", ClauseRule<kTwoHearts>},
    {"1D (2S)", ClauseRule<kTwoSpades>},
    {"1D (2NT)", ClauseRule<kTwoNotrump>},
    {"1D (3C)", ClauseRule<kThreeClubs>},
    {"1D (3H)", ClauseRule<kThreeHearts>},
    {"1D (3S)", ClauseRule<kThreeSpades>},
    {"(1C) 1D (P)", ClauseRule<kAdvancePassed>},
    {"(1C) 1D (X)", ClauseRule<kAdvanceDoubled>},
    {"(1C) 1D (1H)", ClauseRule<kAdvanceOneHeart>},
    {"(1C) 1D (1S)", ClauseRule<kAdvanceOneSpade>},
    {"(1C) 1D (1NT/2C)", ClauseRule<kAdvanceNotrumpOrClubs>},
    {"(1C) 1D (2D)", ClauseRule<kAdvanceCueBid>},
    {"(1C) 1D (2H)", ClauseRule<kAdvanceTwoHearts>},
    {"(1C) 1D (2S)", ClauseRule<kAdvanceTwoSpades>},
    {"(1C) 1D (2NT/3C)", ClauseRule<kAdvanceThreeLevel>},
    {"(1C) 1D (3NT)", nullptr},
    {"(1C) 1D (5C)", ClauseRule<kAdvanceFiveClubs>},
};

// Kept at namespace scope because RegisterOneDiamondInterference passes it as a template argument,
// which a local variable could not be.
const AuctionTable kOneDiamondTable("1D", AuctionTable::kRatePass, kOneDiamondEntries);

}  // namespace

// The only name here visible to other source files; the lists are reached through the table it
// adds.
void RegisterOneDiamondInterference(BidRules& rules) { AddAuctionTable<kOneDiamondTable>(rules); }
