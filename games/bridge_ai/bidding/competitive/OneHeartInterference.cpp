// Partner's 1H and the opponents' call since: the responder after our 1H
// opening was doubled or overcalled, and the advancer of our 1H overcall of
// their 1C or 1D.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// Chooses a call for the partner of a 1H bidder after an opponent has acted, whether 1H was our
// opening or an overcall of a minor. Responder's auctions have clause lists written out or built
// by small functions; the advancer's all come from AdvanceOneHeart, which turns a short Advance
// description into a list. Order carries meaning throughout, because a clause meets only hands
// that those above it did not take, and an empty test ends each list with Pass. kOneHeartEntries
// ties auctions to lists for RegisterOneHeartInterference. The unnamed namespace lets helper names
// such as NotVulnerableOrFive recur in the 1D rules without clashing.
bool NotVulnerableOrFive(const BiddingContext& c) { return !WeVul(c) || c.hcp >= 5; }
// Complements the vulnerable 0 to 5 HCP rating in AdvanceOneHeart, so a long-heart hand is either
// rated or bid, not both.
bool NotVulnerableOrSix(const BiddingContext& c) { return !WeVul(c) || c.hcp >= 6; }

// Responding to our opening.

// Five hearts, at most 10 HCP and short somewhere: hearts at the level that
// completes game (not settled); over 1H (1S) also 2H from a part-score of 40.
constexpr When kPreempt = When().Hcp(0, 10).Len(kHearts, 5).ShortestAtMost(1).If(NotVulnerableOrFive);
// Hearts score 30 a trick, so 3H is worth 90 and completes game from 10. There is no 2H step: a
// part-score of 40 still gives 3H.
constexpr ClauseList<3> HeartPreempt() { return ClauseList<3>().ByPartScore(kPreempt, {{10, k3H}}, k4H); }

// 16 HCP and 3 in `guard`: 3NT, or 2NT from a part-score of 30.
constexpr ClauseList<2> NotrumpGameOver(When guard) {
    // 70 for 2NT plus 30 makes 100. No heart length is asked for, so where this stands before a
    // heart raise it takes fitting hands too.
    return ClauseList<2>().ByPartScore(guard.Hcp(16), {{30, k2N}}, k3N);
}
constexpr ClauseList<2> NotrumpGameOver(BridgeSuit z) { return NotrumpGameOver(When().Hcp(z, 3)); }

// A function in spite of its prefix. King and queen of the suit are just enough for the 5 HCP, and
// the hand needs 17 in all.
constexpr Clause kStrongThree(BridgeSuit s) { return {When().Len(s, 5).Hcp(s, 5).Hcp(17), SuitBid(3, s)}; }

// The 2NT raise comes before 1S, so 11 HCP with three hearts and six spades shows the hearts.
// Below 10 the spades win: 8 HCP with four spades bids 1S even with three good hearts, and 3H is
// left with 5 to 9 HCP.
const Clause kDoubled[] = {
    {When().Len(kSpades, 6).Hcp(kSpades, 4).Hcp(5, 9), k2S},
    {When().Len(kClubs, 7).Hcp(kClubs, 5).Hcp(5, 9), k3C},
    {When().Len(kDiamonds, 7).Hcp(kDiamonds, 5).Hcp(5, 9), k3D},
    {When().Len(kHearts, 3).Hcp(10), k2N},
    {When().Len(kSpades, 6).Hcp(6), k1S},
    {When().Len(kClubs, 6).Hcp(6, 10), k2C},
    {When().Len(kDiamonds, 6).Hcp(6, 10), k2D},
    {When().Len(kSpades, 4).Hcp(6), k1S},
    {When().Hcp(10), kRedouble},
    SettledBid(When().Len(kHearts, 3).Hcp(kHearts, 3).Hcp(5), k3H),
    {When(), kPass},
};

// Three hearts with 10 or more HCP are dealt with before the new suits, so 2C and 2D deny them,
// and the late 2H is left with 6 to 9. The second 2S gathers hands of 13 or more with neither a
// fit, a five-card minor nor 3 HCP in spades.
constexpr auto kOneSpade = ClauseList<16>()
                               .ByPartScore(kPreempt, {{40, k2H}, {10, k3H}}, k4H)
                               .Add(kStrongThree(kDiamonds))
                               .Add(When().Len(kHearts, 3).Hcp(10, 12), k3H)
                               .Add(When().Len(kHearts, 3).Hcp(13), k2S)
                               .Add(When().Len(kClubs, 5).Hcp(11), k2C)
                               .Add(When().Len(kDiamonds, 5).Hcp(11), k2D)
                               .Add(NotrumpGameOver(kSpades))
                               .Add(When().Hcp(13).Hcp(kSpades, 3), k2N)
                               .Add(When().Hcp(13), k2S)
                               .Add(When().Hcp(8, 10).Hcp(kSpades, 3).Len(kHearts, 0, 1), k1N)
                               .Add(When().Len(kHearts, 3).Hcp(6), k2H)
                               .Add(When(), kPass);

// 4H needs the fourth heart: 14 HCP with four bids 4H, with three only 3H.
const Clause kOneNotrump[] = {
    {When().Len(kHearts, 4).Hcp(13), k4H},
    {When().Len(kHearts, 3).Hcp(10), k3H},
    {When().Len(kHearts, 3).Hcp(6), k2H},
    {When(), kPass},
};

// Over two of a minor z, w being the other minor.
constexpr ClauseList<16> TwoOfAMinor(BridgeSuit z, BridgeSuit w) {
    // Their minor z is the suit bid to show a strong raise and the one notrump must hold; w is
    // only ever shown as a strong three-level suit, or as 2D over 2C.
    ClauseList<16> k;
    k.Add(HeartPreempt())
        .Add(kStrongThree(kSpades))
        .Add(kStrongThree(w))
        .Add(When().Len(kHearts, 3).Hcp(10, 12), k3H)
        .Add(When().Len(kHearts, 3).Hcp(13), SuitBid(3, z));
    // 2D is legal only over 2C. Over 2D, clubs would need the three level, which is left to the
    // 17-point clause above.
    if (z == kClubs)
        k.Add(When().Len(kDiamonds, 5).Hcp(11), k2D);
    // By the time the double is tried, five spades have bid 2S and three hearts have raised, so it
    // shows exactly four spades and at most two hearts.
    return k.Add(When().Len(kSpades, 5).Hcp(11), k2S)
        .Add(NotrumpGameOver(z))
        .Add(When().Hcp(13).Hcp(z, 3), k2N)
        .Add(When().Len(kHearts, 3).Hcp(6), k2H)
        .Add(When().Len(kSpades, 4).Hcp(11), kDouble)
        .Add(When(), kPass);
}

constexpr auto kTwoClubs = TwoOfAMinor(kClubs, kDiamonds);
constexpr auto kTwoDiamonds = TwoOfAMinor(kDiamonds, kClubs);

// 2S is a strong heart raise and says nothing about spades. It must precede the open-ended 3H,
// which then means 10 to 12 HCP. The list is full: 2 + 1 + 2 + 1 + 1 + 1 = 8.
constexpr auto kTwoHearts = ClauseList<8>()
                                .Add(HeartPreempt())
                                .Add(When().Len(kHearts, 3).Hcp(13), k2S)
                                .Add(kStrongThree(kClubs))
                                .Add(kStrongThree(kDiamonds))
                                .Add(When().Len(kHearts, 3).Hcp(10), k3H)
                                .Add(When().Hcp(11), kDouble)
                                .Add(When(), kPass);

// 3S, their suit, carries the strong raise. Since it comes before the notrump clauses, 16 HCP with
// three hearts bids 3S even with good spades.
constexpr auto kTwoSpades = ClauseList<10>()
                                .Add(HeartPreempt())
                                .Add(kStrongThree(kClubs))
                                .Add(kStrongThree(kDiamonds))
                                .Add(When().Len(kHearts, 3).Hcp(10, 12), k3H)
                                .Add(When().Len(kHearts, 3).Hcp(13), k3S)
                                .Add(NotrumpGameOver(kSpades))
                                .Add(When().Hcp(13).Hcp(kSpades, 3), k2N)
                                .Add(When(), kPass);

// Clubs and diamonds are the lowest unbid suits after 1H, those of a conventional unusual 2NT, so
// both must be held for notrump. 3D promises three hearts and 13 HCP, not diamonds.
constexpr auto kTwoNotrump = ClauseList<10>()
                                 .Add(HeartPreempt())
                                 .Add(NotrumpGameOver(When().Hcp(kClubs, 3).Hcp(kDiamonds, 3)))
                                 .Add(When().Len(kHearts, 3).Hcp(10, 12), k3H)
                                 .Add(When().Len(kHearts, 3).Hcp(13), k3D)
                                 .Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(11), k3S)
                                 .Add(When(), kPass);

// Over three of a suit z. Over 3S with a part-score of 10 the preempt and
// the raise name 3H, no longer legal: Pass.
constexpr ClauseList<12> ThreeLevel(BridgeSuit z) {
    ClauseList<12> k;
    // Three hearts and 13 HCP bid game, where the lower lists bid their suit; with 10 already
    // scored, 3H is game.
    k.Add(HeartPreempt()).ByPartScore(When().Len(kHearts, 3).Hcp(13), {{10, k3H}}, k4H);
    if (z == kClubs)
        k.Add(kStrongThree(kDiamonds));
    // 3H is too low over 3S, so 10 to 12 HCP with three hearts has no raise there.
    if (z != kSpades)
        k.Add(When().Len(kHearts, 3).Hcp(10, 12), k3H);
    // Starts at 14 rather than 16 because no 2NT remains for the hands in between.
    k.Add(When().Hcp(14).Hcp(z, 3), k3N);
    if (z != kSpades)
        k.Add(When().Len(kSpades, 5).Hcp(kSpades, 5).Hcp(11), k3S);
    return k.Add(When(), kPass);
}

constexpr auto kThreeClubs = ThreeLevel(kClubs);
constexpr auto kThreeDiamonds = ThreeLevel(kDiamonds);
constexpr auto kThreeSpades = ThreeLevel(kSpades);

// Advancing our 1H overcall of 1C or 1D: the clauses each auction has, in
// this order, in the forms it has them.
struct Advance {
    // The initialisers below fill these fields by position, so reordering them or inserting one
    // changes every list built from them.
    const char* strongSuits;  // clause 1: "SD" tries 2S then 3D ("C" 3C)
    char longHearts;          // clause 2: 'A' (2H from 40) or 'B'
    // R is the 2H raise, N adds 1NT, and 4 keeps hands with four spades out of both.
    enum Weak : uint8_t { kNoWeak, kR, kRN, kRN4 } weak;  // clause 3
    bool partScoreNotrump;    // clause 4 in form P: 1NT from a part-score of 60
    bool invitation;          // clause 5
    enum Raise : uint8_t { kI40, kI, kT, kTS } raise;  // clause 6
    bool spades;              // clause 7
    // Zero can stand for none only because the code tests the call for being nonzero.
    int minor;                // clause 8: the call, or 0 for none
};

constexpr ClauseList<20> AdvanceOneHeart(Advance a) {
    ClauseList<20> k;
    // The order of the letters is the order of the clauses: "SD" shows spades first when both
    // suits qualify.
    for (const char* s = a.strongSuits; *s; ++s) {
        const BridgeSuit suit = *s == 'S' ? kSpades : *s == 'D' ? kDiamonds : kClubs;
        k.Add(When().Hcp(17).Len(suit, 5), suit == kSpades ? k2S : SuitBid(3, suit));
    }
    const When longHearts = When().Hcp(0, 10).Len(kHearts, 5).ShortestAtMost(1);
    // Rates 4H at 1 and lets the later clauses choose. A vulnerable hand with 4 HCP is therefore
    // rated here, fails NotVulnerableOrSix below, and goes on.
    k.Add(RateAndGoOn(longHearts.WeVul(true).Hcp(0, 5), k4H, 1));
    // Form A can stop at 2H, worth 60, from a part-score of 40; form B gives 3H there.
    if (a.longHearts == 'A')
        k.ByPartScore(longHearts.If(NotVulnerableOrSix), {{40, k2H}, {10, k3H}}, k4H, true);
    else
        k.ByPartScore(longHearts.If(NotVulnerableOrSix), {{10, k3H}}, k4H, true);
    if (a.weak != Advance::kNoWeak) {
        // The spade limit sends 8 HCP with four spades past clause 3, to be shown as 1S where
        // clause 7 is present.
        const When weak = a.weak == Advance::kRN4 ? When().Hcp(6, 10).Len(kSpades, 0, 3) : When().Hcp(6, 10);
        k.Add(SettledBid(weak.Len(kHearts, 3), k2H));
        // The raise has already taken three hearts, so 1NT shows at most two.
        if (a.weak != Advance::kR)
            k.Add(weak, k1N);
    }
    const When doubleton = When().Balanced().Len(kHearts, 2, 2).Hcp(15, 17);
    // 1NT scores 40 and completes game from 60.
    if (a.partScoreNotrump)
        k.ByPartScore(doubleton, {{60, k1N}}, k3N);
    else
        k.Add(doubleton, k3N);
    // This 2NT shows heart support. Standing before clause 6, it leaves even the open-ended raises
    // just 10 to 12 HCP; where it is switched off, they keep the stronger hands too.
    if (a.invitation)
        k.Add(When().Hcp(13).Len(kHearts, 3), k2N);
    const When three = When().Len(kHearts, 3);
    // There is no default, so a new Raise value without its own case would add no raise at all.
    switch (a.raise) {
    // The weak raise comes earlier and also takes 10 HCP, so where it is present this mostly meets
    // 11 or 12. Under kRN4, 10 HCP with four spades still arrives here and raises before clause 7
    // can bid 1S.
    case Advance::kI40: k.ByPartScore(three.Hcp(10, 12), {{40, k2H}}, k3H, true); break;
    case Advance::kI: k.Add(SettledBid(three.Hcp(10, 12), k3H)); break;
    case Advance::kT: k.Add(three.Hcp(10), k3H); break;
    case Advance::kTS: k.Add(SettledBid(three.Hcp(10), k3H)); break;
    }
    if (a.spades)
        k.Add(When().Len(kSpades, 4).Hcp(6), k1S);
    // Only k2D selects diamonds for the length test; another nonzero call tests clubs, yet is
    // itself the call made.
    if (a.minor)
        k.Add(When().Len(a.minor == k2D ? kDiamonds : kClubs, 4).Hcp(11), a.minor);
    return k.Add(When(), kPass);
}

using A = Advance;
constexpr auto kClubPassed = AdvanceOneHeart({"SD", 'A', A::kRN4, true, true, A::kI40, true, k2D});
constexpr auto kClubDoubled = AdvanceOneHeart({"D", 'A', A::kRN4, true, true, A::kI40, false, k2D});
constexpr auto kClubOneSpade = AdvanceOneHeart({"D", 'B', A::kRN, false, true, A::kI40, false, k2D});
constexpr auto kClubOneNotrumpOrTwoClubs = AdvanceOneHeart({"SD", 'B', A::kR, false, true, A::kI40, false, k2D});
// They have now bid both minors, so spades are the only strong suit left to show.
constexpr auto kClubTwoDiamonds = AdvanceOneHeart({"S", 'B', A::kR, false, true, A::kI40, false, 0});
constexpr auto kClubTwoHearts = AdvanceOneHeart({"SD", 'B', A::kNoWeak, false, true, A::kT, false, 0});
constexpr auto kClubTwoSpades = AdvanceOneHeart({"D", 'B', A::kNoWeak, false, true, A::kT, false, 0});
// 2NT is gone, so the invitation is off and kT raises 14 HCP with three hearts to 3H.
constexpr auto kClubThreeLevel = AdvanceOneHeart({"D", 'B', A::kNoWeak, false, false, A::kT, false, 0});
// After a 1D opening clubs replace diamonds, both as a strong suit and in clause 8.
constexpr auto kDiamondPassed = AdvanceOneHeart({"SC", 'B', A::kRN4, false, true, A::kI, true, k2C});
constexpr auto kDiamondDoubled = AdvanceOneHeart({"C", 'B', A::kRN4, false, true, A::kI, false, k2C});
constexpr auto kDiamondOneSpade = AdvanceOneHeart({"C", 'B', A::kRN, false, true, A::kI, false, k2C});
constexpr auto kDiamondOneNotrump = AdvanceOneHeart({"SC", 'B', A::kR, false, true, A::kI, false, k2C});
constexpr auto kDiamondTwoClubs = AdvanceOneHeart({"S", 'B', A::kR, false, true, A::kI, false, 0});
constexpr auto kDiamondTwoDiamonds = AdvanceOneHeart({"SC", 'B', A::kR, false, true, A::kI, false, 0});
constexpr auto kDiamondTwoHearts = AdvanceOneHeart({"SC", 'B', A::kNoWeak, false, true, A::kT, false, 0});
constexpr auto kDiamondTwoSpades = AdvanceOneHeart({"C", 'B', A::kNoWeak, false, true, A::kI, false, 0});
constexpr auto kDiamondTwoNotrump = AdvanceOneHeart({"C", 'B', A::kNoWeak, false, false, A::kTS, false, 0});
constexpr auto kDiamondThreeDiamonds = AdvanceOneHeart({"", 'B', A::kNoWeak, false, false, A::kTS, false, 0});

// The first group answers our opening, the others our overcall, split by the minor they opened.
// The two entries without a list cover their jumps to 3NT and to five of the minor.
const AuctionEntry kOneHeartEntries[] = {
    {"1H (X)", ClauseRule<kDoubled>},
    {"1H (1S)", ClauseRule<kOneSpade>},
    {"1H (1NT)", ClauseRule<kOneNotrump>},
    {"1H (2C)", ClauseRule<kTwoClubs>},
    {"1H (2D)", ClauseRule<kTwoDiamonds>},
    {"1H (2H)", ClauseRule<kTwoHearts>},
    {"1H (2S)", ClauseRule<kTwoSpades>},
    {"1H (2NT)", ClauseRule<kTwoNotrump>},
    {"1H (3C)", ClauseRule<kThreeClubs>},
    {"1H (3D)", ClauseRule<kThreeDiamonds>},
    {"1H (3S)", ClauseRule<kThreeSpades>},
    {"(1C) 1H (P)", ClauseRule<kClubPassed>},
    {"(1C) 1H (X)", ClauseRule<kClubDoubled>},
    {"(1C) 1H (1S)", ClauseRule<kClubOneSpade>},
    {"(1C) 1H (1NT/2C)", ClauseRule<kClubOneNotrumpOrTwoClubs>},
    {"(1C) 1H (2D)", ClauseRule<kClubTwoDiamonds>},
    {"(1C) 1H (2H)", ClauseRule<kClubTwoHearts>},
    {"(1C) 1H (2S)", ClauseRule<kClubTwoSpades>},
    {"(1C) 1H (2NT/3C)", ClauseRule<kClubThreeLevel>},
    {"(1C) 1H (3NT/5C)", nullptr},
    {"(1D) 1H (P)", ClauseRule<kDiamondPassed>},
    {"(1D) 1H (X)", ClauseRule<kDiamondDoubled>},
    {"(1D) 1H (1S)", ClauseRule<kDiamondOneSpade>},
    {"(1D) 1H (1NT)", ClauseRule<kDiamondOneNotrump>},
    {"(1D) 1H (2C)", ClauseRule<kDiamondTwoClubs>},
    {"(1D) 1H (2D)", ClauseRule<kDiamondTwoDiamonds>},
    {"(1D) 1H (2H)", ClauseRule<kDiamondTwoHearts>},
    {"(1D) 1H (2S)", ClauseRule<kDiamondTwoSpades>},
    {"(1D) 1H (2NT)", ClauseRule<kDiamondTwoNotrump>},
    {"(1D) 1H (3D)", ClauseRule<kDiamondThreeDiamonds>},
    {"(1D) 1H (3NT/5D)", nullptr},
};

// Needs static storage, as it is used as a template argument below.
const AuctionTable kOneHeartTable("1H", AuctionTable::kRatePass, kOneHeartEntries);

}  // namespace

// The lists play no part in the bidding until this has been called with the rules they belong to.
void RegisterOneHeartInterference(BidRules& rules) { AddAuctionTable<kOneHeartTable>(rules); }
