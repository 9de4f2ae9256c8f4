// Partner's 1S and the opponents' call since: the responder after our 1S
// opening was doubled or overcalled, and the advancer of our 1S overcall of
// their 1C, 1D or 1H.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// Goes with SpadePreempt: it keeps a vulnerable hand of 0 to 4 HCP from jumping.
bool NotVulnerableOrFive(const BiddingContext& c) { return !WeVul(c) || c.hcp >= 5; }
// The limit for advancing an overcall is one point higher than for responding to an opening.
// AdvanceOneSpade rates 4S for the vulnerable hands of 0 to 5 that this turns away, so the two
// limits must move together.
bool NotVulnerableOrSix(const BiddingContext& c) { return !WeVul(c) || c.hcp >= 6; }

// Responding to our opening.

// Five spades, at most 10 HCP and short somewhere: spades at the level that
// completes game (not settled).
constexpr ClauseList<2> SpadePreempt() {
    // With a part-score of 10, 3S is worth the missing 90; otherwise 4S is needed. The lists that
    // use this put it first, so 10 HCP with five spades and a singleton jumps to 4S instead of
    // making the 10 to 12 HCP raise to 3S.
    return ClauseList<2>().ByPartScore(When().Hcp(0, 10).Len(kSpades, 5).ShortestAtMost(1).If(NotVulnerableOrFive),
                                       {{10, k3S}}, k4S);
}

// 16 HCP and 3 in `guard`: 3NT, or 2NT from a part-score of 30.
constexpr ClauseList<2> NotrumpGameOver(When guard) {
    // `guard` arrives with its suit conditions already set and only gains the 16 HCP here. A
    // caller can therefore ask for strength in one suit or in several.
    return ClauseList<2>().ByPartScore(guard.Hcp(16), {{30, k2N}}, k3N);
}
constexpr ClauseList<2> NotrumpGameOver(BridgeSuit z) { return NotrumpGameOver(When().Hcp(z, 3)); }

// A function in spite of its constant-like name. Its 17 HCP cannot clash with SpadePreempt, which
// stops at 10, but they do overlap the support clauses, so its place relative to those decides
// what a strong hand with three spades bids.
constexpr Clause kStrongThree(BridgeSuit s) { return {When().Len(s, 5).Hcp(s, 5).Hcp(17), SuitBid(3, s)}; }

// The order settles the overlaps at 10 HCP: three spades bid 2NT even with a six-card side suit;
// without them the six-card suit is bid, and only then comes the redouble. The later 3S is thus
// left with 5 to 9 HCP, as every stronger hand with three spades has already bid 2NT.
const Clause kDoubled[] = {
    {When().Len(kHearts, 7).Hcp(kHearts, 5).Hcp(5, 9), k3H},
    {When().Len(kClubs, 7).Hcp(kClubs, 5).Hcp(5, 9), k3C},
    {When().Len(kDiamonds, 7).Hcp(kDiamonds, 5).Hcp(5, 9), k3D},
    {When().Len(kSpades, 3).Hcp(10), k2N},
    {When().Len(kHearts, 6).Hcp(6, 10), k2H},
    {When().Len(kClubs, 6).Hcp(6, 10), k2C},
    {When().Len(kDiamonds, 6).Hcp(6, 10), k2D},
    {When().Hcp(10), kRedouble},
    SettledBid(When().Len(kSpades, 3).Hcp(kSpades, 3).Hcp(5), k3S),
    {When(), kPass},
};

// Each clause takes what the stronger one above it left, so the raises need no upper limits: 2S
// means 6 to 9 HCP, and 3S covers 10 or more with three spades but only 10 to 12 with four.
const Clause kOneNotrump[] = {
    {When().Len(kSpades, 4).Hcp(13), k4S},
    {When().Len(kSpades, 3).Hcp(10), k3S},
    {When().Len(kSpades, 3).Hcp(6), k2S},
    {When(), kPass},
};

// Over two of a minor z, w being the other minor.
constexpr ClauseList<16> TwoOfAMinor(BridgeSuit z, BridgeSuit w) {
    ClauseList<16> k;
    // The strong threes come before the spade raises: 17 HCP with five hearts holding 5 HCP and
    // three spades bids 3H, not three of their minor. With three spades and 13 or more, three of z
    // is the bid.
    k.Add(SpadePreempt())
        .Add(kStrongThree(kHearts))
        .Add(kStrongThree(w))
        .Add(When().Len(kSpades, 3).Hcp(10, 12), k3S)
        .Add(When().Len(kSpades, 3).Hcp(13), SuitBid(3, z))
        .Add(When().Len(kHearts, 5).Hcp(11), k2H);
    // Over 2C a diamond suit can still be shown at the two level; over 2D it is their suit.
    if (z == kClubs)
        k.Add(When().Len(kDiamonds, 5).Hcp(11), k2D);
    // NotrumpGameOver takes 16 HCP and up, which leaves 13 to 15 for the 2NT below it. The double
    // comes late: 14 HCP with four hearts and 3 HCP in their minor bids 2NT.
    return k.Add(NotrumpGameOver(z))
        .Add(When().Hcp(13).Hcp(z, 3), k2N)
        .Add(When().Len(kSpades, 3).Hcp(6), k2S)
        .Add(When().Len(kHearts, 4).Hcp(11), kDouble)
        .Add(When(), kPass);
}

constexpr auto kTwoClubs = TwoOfAMinor(kClubs, kDiamonds);
constexpr auto kTwoDiamonds = TwoOfAMinor(kDiamonds, kClubs);

// No new suit fits between 2H and 2S, so the clauses for a five-card suit at the two level are
// gone. With three spades and 13 HCP or more the bid is 3H, their own suit.
constexpr auto kTwoHearts = ClauseList<12>()
                                .Add(SpadePreempt())
                                .Add(kStrongThree(kClubs))
                                .Add(kStrongThree(kDiamonds))
                                .Add(When().Len(kSpades, 3).Hcp(10, 12), k3S)
                                .Add(When().Len(kSpades, 3).Hcp(13), k3H)
                                .Add(NotrumpGameOver(kHearts))
                                .Add(When().Hcp(13).Hcp(kHearts, 3), k2N)
                                .Add(When().Len(kSpades, 3).Hcp(6), k2S)
                                .Add(When(), kPass);

// Support is tested before the strong minors here, the reverse of the lists over 2C, 2D and 2H: 17
// HCP with three spades and five good clubs bids 3H. That also limits the later 3S to 10 to 12
// HCP, although it states no maximum. The eight places are all taken.
constexpr auto kTwoSpades = ClauseList<8>()
                                .Add(SpadePreempt())
                                .Add(When().Len(kSpades, 3).Hcp(13), k3H)
                                .Add(kStrongThree(kClubs))
                                .Add(kStrongThree(kDiamonds))
                                .Add(When().Len(kSpades, 3).Hcp(10), k3S)
                                .Add(When().Hcp(11), kDouble)
                                .Add(When(), kPass);

// With three spades and 13 HCP the bid is 3D, which leaves 3H free to show a real heart suit.
// Support comes first, so a hand with three spades and five good hearts does not reach 3H.
constexpr auto kTwoNotrump = ClauseList<10>()
                                 .Add(SpadePreempt())
                                 .Add(NotrumpGameOver(When().Hcp(kClubs, 3).Hcp(kDiamonds, 3)))
                                 .Add(When().Len(kSpades, 3).Hcp(10, 12), k3S)
                                 .Add(When().Len(kSpades, 3).Hcp(13), k3D)
                                 .Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(11), k3H)
                                 .Add(When(), kPass);

constexpr ClauseList<10> ThreeLevel(BridgeSuit z) {
    ClauseList<10> k;
    // Support with 13 HCP goes straight to game, or to 3S from a part-score of 10, ahead of all
    // other suits and of notrump.
    k.Add(SpadePreempt()).ByPartScore(When().Len(kSpades, 3).Hcp(13), {{10, k3S}}, k4S);
    // Diamonds can be bid at the three level only over 3C.
    if (z == kClubs)
        k.Add(kStrongThree(kDiamonds));
    // The 13 HCP clause above has taken the stronger support hands, so 3NT is left with at most
    // two spades. It needs 14 HCP here, against 16 after a two-level overcall.
    k.Add(When().Len(kSpades, 3).Hcp(10, 12), k3S).Add(When().Hcp(14).Hcp(z, 3), k3N);
    // Over 3H the suit is theirs, and 3H would not be a legal bid.
    if (z != kHearts)
        k.Add(When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(11), k3H);
    return k.Add(When(), kPass);
}

constexpr auto kThreeClubs = ThreeLevel(kClubs);
constexpr auto kThreeDiamonds = ThreeLevel(kDiamonds);
constexpr auto kThreeHearts = ThreeLevel(kHearts);

// Advancing our 1S overcall of 1C, 1D or 1H: the clauses each auction has,
// in this order, in the forms it has them.
struct Advance {
    // Each letter adds one clause, in the order written. An empty string adds none, but the
    // pointer must not be null because the loop reads it at once.
    const char* strongSuits;  // clause 1: "HD" tries 3H then 3D ("C" 3C)
    // Any value other than 'A' is treated as 'B'. Every auction with 'B' has an opponents' call of
    // 2S or higher, where our own 2S is no longer possible.
    char longSpades;          // clause 2: 'A' (2S from 40) or 'B'
    // kR adds the raise to 2S, and kRN a 1NT behind it. The lists that use kRN are those after a
    // pass or a double, where 1NT is still a legal bid.
    enum Weak : uint8_t { kNoWeak, kR, kRN } weak;          // clause 3
    // When false, the same hand gets a plain 3NT. It goes with kRN in the lists below, again
    // because 1NT must still be available.
    bool partScoreNotrump;    // clause 4 in form P: 1NT from a part-score of 60
    // Adds 2NT on four spades and 13 HCP, so it has to be false once the opponents have bid 2NT or
    // more.
    bool invitation;          // clause 5
    // kI40 stops at 12 HCP and kJ40 has no maximum; both bid 2S from a part-score of 40. kT and
    // kTS bid 3S at any part-score, kTS through SettledBid.
    enum Raise : uint8_t { kI40, kJ40, kT, kTS } raise;     // clause 6
    // Only suits that can legally be bid at the two level over the opponents' call belong here;
    // nothing in AdvanceOneSpade checks this.
    const char* newSuits;     // clause 7: "DH" tries 2D then 2H
};

constexpr ClauseList<20> AdvanceOneSpade(Advance a) {
    ClauseList<20> k;
    // Spades are not looked at in this loop, so 17 HCP and a five-card side suit win over every
    // raise below.
    for (const char* s = a.strongSuits; *s; ++s)
        k.Add(When().Hcp(17).Len(SuitOfLetter(*s), 5), SuitBid(3, SuitOfLetter(*s)));
    // Declared const, so the calls that add conditions leave it as it is and it can serve both
    // spade steps.
    const When longSpades = When().Hcp(0, 10).Len(kSpades, 5).ShortestAtMost(1);
    // Such a hand rates 4S 1 and goes on. NotVulnerableOrSix then shuts it out of the jump below,
    // and the later clauses all need 6 HCP or more, so it ends in Pass.
    k.Add(RateAndGoOn(longSpades.WeVul(true).Hcp(0, 5), k4S, 1));
    // From 40, 2S completes game with its 60 points, and from 10, 3S does with 90. The limits run
    // from high to low because a part-score of 40 satisfies both.
    if (a.longSpades == 'A')
        k.ByPartScore(longSpades.If(NotVulnerableOrSix), {{40, k2S}, {10, k3S}}, k4S, true);
    else
        k.ByPartScore(longSpades.If(NotVulnerableOrSix), {{10, k3S}}, k4S, true);
    // Stands before the stronger raise, so a hand of exactly 10 HCP with three spades bids 2S
    // although the later range also begins at 10.
    if (a.weak != Advance::kNoWeak)
        k.Add(SettledBid(When().Hcp(6, 10).Len(kSpades, 3), k2S));
    // The raise above has already taken three spades, so this 1NT means at most two spades and at
    // most three hearts.
    if (a.weak == Advance::kRN)
        k.Add(When().Hcp(6, 10).Len(kHearts, 0, 3), k1N);
    // Exactly two spades and 15 to 17 HCP. From a part-score of 60 the 40 points for 1NT are
    // enough for game.
    const When doubleton = When().Balanced().Len(kSpades, 2, 2).Hcp(15, 17);
    if (a.partScoreNotrump)
        k.ByPartScore(doubleton, {{60, k1N}}, k3N);
    else
        k.Add(doubleton, k3N);
    // Has to precede the raises: kJ40, kT and kTS have no maximum and would otherwise bid spades
    // on the same hand.
    if (a.invitation)
        k.Add(When().Hcp(13).Len(kSpades, 4), k2N);
    const When three = When().Len(kSpades, 3);
    // There is no default, so a new Raise value without its own case would leave the list without
    // this raise and give no error at run time.
    switch (a.raise) {
    case Advance::kI40: k.ByPartScore(three.Hcp(10, 12), {{40, k2S}}, k3S, true); break;
    case Advance::kJ40: k.ByPartScore(three.Hcp(10), {{40, k2S}}, k3S, true); break;
    case Advance::kT: k.Add(three.Hcp(10), k3S); break;
    case Advance::kTS: k.Add(SettledBid(three.Hcp(10), k3S)); break;
    }
    // Four cards are enough for a new suit, but the raises come first: 11 HCP with three spades
    // and four hearts supports spades.
    for (const char* s = a.newSuits; *s; ++s)
        k.Add(When().Len(SuitOfLetter(*s), 4).Hcp(11), SuitBid(2, SuitOfLetter(*s)));
    return k.Add(When(), kPass);
}

using A = Advance;
// The letters give the unbid suits in the order they are tried, which differs between the fields:
// strong hands try hearts before diamonds, while the two-level bids start with diamonds.
constexpr auto kClubPassed = AdvanceOneSpade({"HD", 'A', A::kRN, true, true, A::kI40, "DH"});
constexpr auto kClubDoubled = AdvanceOneSpade({"D", 'A', A::kRN, true, true, A::kI40, "D"});
// One list serves both calls, since either rules out our 1NT and leaves 2D and 2H open.
constexpr auto kClubOneNotrumpOrTwoClubs = AdvanceOneSpade({"HD", 'A', A::kR, false, true, A::kI40, "DH"});
constexpr auto kClubTwoDiamonds = AdvanceOneSpade({"H", 'A', A::kR, false, true, A::kI40, "H"});
constexpr auto kClubTwoHearts = AdvanceOneSpade({"D", 'A', A::kR, false, true, A::kI40, ""});
constexpr auto kClubTwoSpades = AdvanceOneSpade({"HD", 'B', A::kNoWeak, false, true, A::kT, ""});
constexpr auto kClubThreeLevel = AdvanceOneSpade({"HD", 'B', A::kNoWeak, false, false, A::kT, ""});
constexpr auto kDiamondPassed = AdvanceOneSpade({"HC", 'A', A::kRN, true, true, A::kI40, "CH"});
constexpr auto kDiamondDoubled = AdvanceOneSpade({"C", 'A', A::kRN, true, true, A::kI40, "C"});
constexpr auto kDiamondOneNotrump = AdvanceOneSpade({"HC", 'A', A::kR, false, true, A::kI40, "CH"});
constexpr auto kDiamondTwoClubs = AdvanceOneSpade({"H", 'A', A::kR, false, true, A::kI40, "H"});
constexpr auto kDiamondTwoDiamonds = AdvanceOneSpade({"HC", 'A', A::kR, false, true, A::kI40, "H"});
// The one list with kJ40: three spades with 14 HCP still raise here, where kI40 would have stopped
// at 12.
constexpr auto kDiamondTwoHearts = AdvanceOneSpade({"C", 'A', A::kR, false, true, A::kJ40, ""});
constexpr auto kDiamondTwoSpades = AdvanceOneSpade({"HC", 'B', A::kNoWeak, false, true, A::kTS, ""});
constexpr auto kDiamondTwoNotrump = AdvanceOneSpade({"HC", 'B', A::kNoWeak, false, false, A::kTS, ""});
constexpr auto kDiamondThreeDiamonds = AdvanceOneSpade({"H", 'B', A::kNoWeak, false, false, A::kTS, ""});
constexpr auto kHeartPassed = AdvanceOneSpade({"CD", 'A', A::kRN, true, true, A::kI40, "CD"});
constexpr auto kHeartOneNotrump = AdvanceOneSpade({"CD", 'A', A::kR, false, true, A::kI40, "CD"});
constexpr auto kHeartTwoClubs = AdvanceOneSpade({"D", 'A', A::kR, false, true, A::kI40, "D"});
constexpr auto kHeartTwoDiamonds = AdvanceOneSpade({"C", 'A', A::kR, false, true, A::kI40, ""});
constexpr auto kHeartTwoHearts = AdvanceOneSpade({"CD", 'A', A::kR, false, true, A::kI40, ""});
constexpr auto kHeartTwoSpades = AdvanceOneSpade({"CD", 'B', A::kNoWeak, false, true, A::kT, ""});
constexpr auto kHeartTwoNotrump = AdvanceOneSpade({"CD", 'B', A::kNoWeak, false, false, A::kT, ""});
// No strong suit is offered because the list also serves 3H, over which neither minor can be bid
// at the three level.
constexpr auto kHeartThreeLevel = AdvanceOneSpade({"", 'B', A::kNoWeak, false, false, A::kT, ""});

// Vulnerable with 5 HCP or less: 4S rated 1 and Pass; else 4S.
constexpr When kLongSpades = When().Hcp(0, 10).Len(kSpades, 5).ShortestAtMost(1);
// The explicit Pass is needed after the rating: the 4S clause below has no vulnerability test and
// would otherwise take the same hand. Over 4H a part-score makes no difference, as 3S is not a
// legal bid.
const Clause kHeartFourHearts[] = {
    RateAndGoOn(kLongSpades.WeVul(true).Hcp(0, 5), k4S, 1),
    {kLongSpades.WeVul(true).Hcp(0, 5), kPass},
    {kLongSpades, k4S},
    {When(), kPass},
};

// A slash joins calls that share one clause list, so a change to kClubThreeLevel, for example,
// affects both 2NT and 3C. Rows with nullptr have no list.
const AuctionEntry kOneSpadeEntries[] = {
    {"1S (X)", ClauseRule<kDoubled>},
    {"1S (1NT)", ClauseRule<kOneNotrump>},
    {"1S (2C)", ClauseRule<kTwoClubs>},
    {"1S (2D)", ClauseRule<kTwoDiamonds>},
    {"1S (2H)", ClauseRule<kTwoHearts>},
    {"1S (2S)", ClauseRule<kTwoSpades>},
    {"1S (2NT)", ClauseRule<kTwoNotrump>},
    {"1S (3C)", ClauseRule<kThreeClubs>},
    {"1S (3D)", ClauseRule<kThreeDiamonds>},
    {"1S (3H)", ClauseRule<kThreeHearts>},
    {"(1C) 1S (P)", ClauseRule<kClubPassed>},
    {"(1C) 1S (X)", ClauseRule<kClubDoubled>},
    {"(1C) 1S (1NT/2C)", ClauseRule<kClubOneNotrumpOrTwoClubs>},
    {"(1C) 1S (2D)", ClauseRule<kClubTwoDiamonds>},
    {"(1C) 1S (2H)", ClauseRule<kClubTwoHearts>},
    {"(1C) 1S (2S)", ClauseRule<kClubTwoSpades>},
    {"(1C) 1S (2NT/3C)", ClauseRule<kClubThreeLevel>},
    {"(1C) 1S (3NT/5C)", nullptr},
    {"(1D) 1S (P)", ClauseRule<kDiamondPassed>},
    {"(1D) 1S (X)", ClauseRule<kDiamondDoubled>},
    {"(1D) 1S (1NT)", ClauseRule<kDiamondOneNotrump>},
    {"(1D) 1S (2C)", ClauseRule<kDiamondTwoClubs>},
    {"(1D) 1S (2D)", ClauseRule<kDiamondTwoDiamonds>},
    {"(1D) 1S (2H)", ClauseRule<kDiamondTwoHearts>},
    {"(1D) 1S (2S)", ClauseRule<kDiamondTwoSpades>},
    {"(1D) 1S (2NT)", ClauseRule<kDiamondTwoNotrump>},
    {"(1D) 1S (3D)", ClauseRule<kDiamondThreeDiamonds>},
    {"(1D) 1S (3NT/5D)", nullptr},
    {"(1H) 1S (P)", ClauseRule<kHeartPassed>},
    {"(1H) 1S (1NT)", ClauseRule<kHeartOneNotrump>},
    {"(1H) 1S (2C)", ClauseRule<kHeartTwoClubs>},
    {"(1H) 1S (2D)", ClauseRule<kHeartTwoDiamonds>},
    {"(1H) 1S (2H)", ClauseRule<kHeartTwoHearts>},
    {"(1H) 1S (2S)", ClauseRule<kHeartTwoSpades>},
    {"(1H) 1S (2NT)", ClauseRule<kHeartTwoNotrump>},
    {"(1H) 1S (3D/3H)", ClauseRule<kHeartThreeLevel>},
    {"(1H) 1S (4H)", ClauseRule<kHeartFourHearts>},
    {"(1H) 1S (3NT)", nullptr},
};

const AuctionTable kOneSpadeTable("1S", AuctionTable::kRatePass, kOneSpadeEntries);

}  // namespace

void RegisterOneSpadeInterference(BidRules& rules) { AddAuctionTable<kOneSpadeTable>(rules); }
