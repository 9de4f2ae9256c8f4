// Partner's first call for our side at the two level, 2C to 2S, and the
// opponents' call since: partner's cue bid of their opening, a natural
// overcall, a weak jump overcall, or our weak two opening. The rule families
// take partner's suit as a parameter; the four tables give each auction its
// family and member.
#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveRules.h"

namespace {

// Turns a suit bid into its suit. Strains of suit bids count from 1 while kSuitsByIndex counts
// from 0, hence the subtraction. The call must be a suit bid, or the index may fall outside the
// table.
constexpr BridgeSuit SuitOfCall(int call) { return kSuitsByIndex[StrainOfIndex(call) - 1]; }

// Choosing a major after partner's cue bid of the opened minor ((1C) 2C,
// (1D) 2D); `other` is the other minor.
enum class CueBidMember { kAllTiers, kMinimum, kGameAndInvitation, kFreeBid };

// Builds up to three tiers from strong to weak: game, invitation, minimum. Each member keeps the
// tiers it needs and closes with a catch-all. With kAllTiers the list takes 4 + 4 + 8 = 16
// clauses, exactly its capacity, so a further clause needs a larger list.
constexpr ClauseList<16> ChoosingAMajor(CueBidMember m, BridgeSuit other) {
    ClauseList<16> k;
    using M = CueBidMember;
    if (m == M::kAllTiers || m == M::kGameAndInvitation || m == M::kFreeBid) {
        const bool free = m == M::kFreeBid;
        // A free bid uses the same four tests as the game tier, but with 8 HCP instead of 13 and
        // bids at the two level instead of four.
        const When game = When().Hcp(free ? 8 : 13);
        // Five-card majors come before four-card ones, so 13 HCP with four hearts and five spades
        // bids 4S. With five cards in both, hearts win by coming first. A four-card major also
        // needs 2 HCP in the suit.
        k.Add(game.Len(kHearts, 5), free ? k2H : k4H)
            .Add(game.Len(kSpades, 5), free ? k2S : k4S)
            .Add(game.Hcp(kHearts, 2).Len(kHearts, 4), free ? k2H : k4H)
            .Add(game.Hcp(kSpades, 2).Len(kSpades, 4), free ? k2S : k4S);
        // The opponent's bid keeps the auction open, so a hand too weak or without a suitable
        // major can pass here instead of having to choose.
        if (free)
            return k.Add(When(), kPass);
        // This tier also takes stronger hands that failed the test for 2 HCP in the suit: 14 HCP
        // with four small spades and three hearts bids 3S, not 4S.
        k.Add(When().Hcp(8).Len(kHearts, 5), k3H)
            .Add(When().Hcp(8).Len(kSpades, 5), k3S)
            .Add(When().Hcp(8).Len(kHearts, 4).Preferred(kHearts), k3H)
            .Add(When().Hcp(8).Len(kSpades, 4), k3S);
        // After their 2S or 3C the two-level bids of the last tier would be too low, so this
        // member stops here with Pass.
        if (m == M::kGameAndInvitation)
            return k.Add(When(), kPass);
    }
    // No clause in this tier asks for points, because partner's cue bid has to be answered. With
    // kMinimum even a hand of 14 HCP and five hearts bids 2H. The other minor is diamonds after
    // 2C, bid as 2D, or clubs after 2D, which must go up to 3C. 2NT catches the hands with no such
    // suit.
    return k.Add(When().Len(kHearts, 5), k2H)
        .Add(When().Len(kSpades, 5), k2S)
        .Add(When().Len(kHearts, 4).Preferred(kHearts), k2H)
        .Add(When().Len(kSpades, 4), k2S)
        .Add(When().Len(kHearts, 3).Preferred(kHearts), k2H)
        .Add(When().Len(kSpades, 3), k2S)
        .Add(When().Len(other, 5), other == kDiamonds ? k2D : k3C)
        .Add(When(), k2N);
}

// Advancing partner's natural 2C or 2D overcall (`m`): the suits that need a
// guard of 3 HCP for notrump, and the new suits in the order tried.
constexpr When GuardsOf(const char* suits) {
    // Starts without conditions and adds one for each letter, so all named suits must hold 3 HCP.
    // The order of the letters makes no difference. A letter other than S, H or D is read as
    // clubs.
    When w;
    for (const char* s = suits; *s; ++s)
        w = w.Hcp(*s == 'S' ? kSpades : *s == 'H' ? kHearts : *s == 'D' ? kDiamonds : kClubs, 3);
    return w;
}

// The order settles overlaps: 3NT, raise, new suits, 2NT, Pass. A balanced 12 HCP hand with the
// guards raises to three when it holds three cards in `m`, and bids 2NT when it holds two.
constexpr ClauseList<8> NaturalMinorAdvance(BridgeSuit m, const char* guards, const char* newSuits) {
    ClauseList<8> k;
    // With no guard suits named, the clause is left out altogether; otherwise it would become a
    // 3NT bid on points and shape alone.
    if (*guards)
        k.Add(GuardsOf(guards).Balanced().Hcp(15), k3N);
    k.Add(When().Hcp(10).Len(m, 3), SuitBid(3, m));
    // Here the order of the letters does matter, as the first suit that fits is bid. The bid is at
    // the two level, so a caller must name just suits above the last call. Letters other than S
    // and H are read as diamonds, so clubs cannot be named here, unlike in GuardsOf.
    for (const char* s = newSuits; *s; ++s) {
        const BridgeSuit n = *s == 'S' ? kSpades : *s == 'H' ? kHearts : kDiamonds;
        // Six diamonds need 8 HCP in the suit, where a major needs 6.
        k.Add(When().Hcp(11).Len(n, 6).Hcp(n, n == kDiamonds ? 8 : 6), SuitBid(2, n));
    }
    // Repeats the notrump test at 11 HCP. Hands of 15 or more with the same shape and guards have
    // already bid 3NT, so 2NT shows 11 to 14.
    if (*guards)
        k.Add(GuardsOf(guards).Balanced().Hcp(11), k2N);
    return k.Add(When(), kPass);
}

// Used where neither 2NT nor a new suit at the two level is offered, such as after the opponents'
// own 2NT.
constexpr ClauseList<2> RaiseOnly(BridgeSuit m) {
    return ClauseList<2>().Add(When().Hcp(10).Len(m, 3), SuitBid(3, m)).Add(When(), kPass);
}

// The clauses shared by the weak two and the weak jump overcall (p is
// partner's suit).
constexpr Clause GameClause(BridgeSuit p) {
    // Diamonds need a trick more for game, hence 20 HCP and four cards against 18 and three. `p`
    // must not be clubs, since the second branch would then bid 4C, which is below game.
    return p == kDiamonds ? Clause{When().Hcp(20).Len(kDiamonds, 4), k5D} : Clause{When().Hcp(18).Len(p, 3), SuitBid(4, p)};
}

// Asks for 15 HCP in all, of which at least 9 lie in the three suits partner did not bid, 3 in
// each.
constexpr When ThreeOtherGuards(BridgeSuit p) {
    When w = When().Hcp(15);
    for (int i = 0; i < 4; ++i)
        if (kSuitsByIndex[i] != p)
            w = w.Hcp(kSuitsByIndex[i], 3);
    return w;
}

// A new suit of the member: its call and the cards it needs (with 9 HCP in it).
struct NewSuit {
    // The full bid, level included; SuitOfCall derives the suit from it, so it must be a suit bid
    // that is legal in the auction concerned.
    int call;
    int length;
};

// The raise to three, graded by vulnerability and the points in partner's
// suit. With `limit` (partner's diamonds over a jump) an outcome that bids
// 3D needs a part-score under 60, else it is Pass.
constexpr ClauseList<16> GradedRaise(BridgeSuit p, bool limit) {
    ClauseList<16> k;
    const int three = SuitBid(3, p);
    // These two clauses remove hands with fewer than three cards or fewer than 7 HCP, so
    // everything below can take support and some strength for granted.
    k.Add(When().Len(p, 0, 2), kPass).Add(When().Hcp(0, 6), kPass);
    // Adds the clauses whose outcome is the raise. The calls written out below swap Pass and the
    // raise, so their outcome is Pass.
    const auto raise = [&](When w) {
        if (limit) {
            // The split is at 60 because 2D scores 40 below the line: with 60 already there,
            // partner's contract completes the 100 for game without a raise. At 59 it does not.
            k.Add(RateThenBid(w.PartScore(0, 59), kPass, 2, three));
            k.Add(w.PartScore(60), kPass);
        } else {
            k.Add(RateThenBid(w, kPass, 2, three));
        }
    };
    raise(When().WeVul(false).TheyVul(true));
    const When neither = When().WeVul(false).TheyVul(false);
    // The hand with no points in partner's suit must come before the general raise, which has no
    // such condition and would otherwise take it too.
    k.Add(RateThenBid(neither.Hcp(p, 0, 0), three, 2, kPass));
    raise(neither);
    // When we alone are vulnerable, the raise needs 5 HCP in partner's suit. With 8 HCP and three
    // hearts headed by just the king, 3 HCP, the outcome is Pass; with neither side vulnerable the
    // same hand raises to 3H.
    const When we = When().WeVul(true).TheyVul(false);
    k.Add(RateThenBid(we.Hcp(p, 0, 1), three, 1, kPass)).Add(RateThenBid(we.Hcp(p, 2, 4), three, 2, kPass));
    raise(we.Hcp(p, 5));
    // The same bar of 5 HCP holds when both sides are vulnerable, but the lowest band is 0 alone
    // instead of 0 to 1.
    const When both = When().WeVul(true).TheyVul(true);
    k.Add(RateThenBid(both.Hcp(p, 0, 0), three, 1, kPass)).Add(RateThenBid(both.Hcp(p, 1, 4), three, 2, kPass));
    raise(both.Hcp(p, 5));
    // No catch-all is needed: the four vulnerability cases, the bands of points within them and
    // the two part-score ranges leave no hand out. A change to one band has to keep this cover,
    // because callers add nothing after it.
    return k;
}

// Responding to partner's weak two after a double or an overcall.
enum class WeakTwoMember { kTwoNotrumpAvailable, kNoTwoNotrump, kNoClauseFour };

// Tries game, notrump, the clauses for 12 HCP or more, and last the graded raise. `newSuits` is in
// order of preference and must hold bids that are still legal after the opponents' call.
constexpr ClauseList<28> WeakTwoResponse(BridgeSuit p, WeakTwoMember m, std::initializer_list<NewSuit> newSuits) {
    ClauseList<28> k;
    k.Add(GameClause(p));
    // With a part-score of 30 the 2NT bid is enough for game, as it scores 70. The second clause
    // sends every other hand of 15 HCP or more to 2NT, so the clauses below see at most 14 here;
    // without 2NT they see stronger hands as well.
    if (m == WeakTwoMember::kTwoNotrumpAvailable)
        k.ByPartScore(ThreeOtherGuards(p), {{30, k2N}}, k3N).Add(When().Hcp(15), k2N);
    else
        k.Add(ThreeOtherGuards(p), k3N);
    // The closing Pass takes what is left of the hands with 12 HCP or more, so the graded raise
    // then deals with 11 at most. With kNoClauseFour the stronger hands reach the graded raise
    // too.
    if (m != WeakTwoMember::kNoClauseFour) {
        for (const NewSuit& n : newSuits)
            k.Add(When().Hcp(12).Len(SuitOfCall(n.call), n.length).Hcp(SuitOfCall(n.call), 9), n.call);
        k.Add(When().Hcp(12).Len(p, 3), SuitBid(3, p)).Add(When().Hcp(12), kPass);
    }
    return k.Add(GradedRaise(p, false));
}

// For auctions in which the opponents have jumped to four of a major: 5D, or 4S over 4H, is still
// available.
constexpr ClauseList<2> GameClauseOnly(BridgeSuit p) { return ClauseList<2>().Add(GameClause(p)).Add(When(), kPass); }

// Advancing partner's weak jump overcall when the responder passed.
constexpr ClauseList<8> JumpOvercallAdvance(BridgeSuit p, std::initializer_list<NewSuit> newSuits) {
    ClauseList<8> k;
    // The Pass for 0 to 11 HCP stands after game and 3NT and sets the floor for what follows,
    // which is why the new-suit clauses name no total.
    k.Add(GameClause(p)).Add(ThreeOtherGuards(p), k3N).Add(When().Hcp(0, 11), kPass);
    for (const NewSuit& n : newSuits)
        k.Add(When().Len(SuitOfCall(n.call), n.length).Hcp(SuitOfCall(n.call), 9), n.call);
    return k.Add(When(), kPass);
}

// Advancing partner's natural 2H or 2S overcall (p).
enum class MajorMember { kNotrump, kRaise, kRaiseWithSpades, kGameRaiseOnly };

// `guard` is read for kNotrump alone, so the other members can leave it at its default. Game with
// three-card support comes before 3NT: a balanced 15 HCP with three hearts opposite 2H bids 4H.
constexpr ClauseList<6> NaturalMajorAdvance(BridgeSuit p, MajorMember m, BridgeSuit guard = kSpades) {
    ClauseList<6> k;
    k.Add(When().Hcp(13).Len(p, 3), SuitBid(4, p));
    // Over 3S, 3NT or 4H a raise to three is no longer legal, so this member ends after the game
    // raise.
    if (m == MajorMember::kGameRaiseOnly)
        return k.Add(When(), kPass);
    if (m == MajorMember::kNotrump)
        k.Add(When().Balanced().Hcp(15).Hcp(guard, 3), k3N);
    // Game has taken the supporting hands of 13 HCP or more, so this raise shows 10 to 12. It
    // stands ahead of 2NT, which is thus left with hands short of three-card support.
    k.Add(When().Hcp(10).Len(p, 3), SuitBid(3, p));
    if (m == MajorMember::kRaiseWithSpades)
        k.Add(When().Hcp(11).Len(kSpades, 6).Hcp(kSpades, 6), k2S);
    if (m == MajorMember::kNotrump)
        k.Add(When().Balanced().Hcp(11).Hcp(guard, 3), k2N);
    return k.Add(When(), kPass);
}

// Choosing between partner's suits after a cue bid of the opened major: the
// clauses `first` to `last` of the version, then `otherwise`.
constexpr Clause kAfterHearts[] = {
    {When().Hcp(13).Len(kSpades, 5), k4S},
    {When().Hcp(13).Hcp(kSpades, 2).Len(kSpades, 4), k4S},
    {When().Hcp(8).Len(kSpades, 4), k3S},
    {When().Len(kSpades, 3), k2S},
    {When().Len(kClubs, 6), k3C},
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kDiamonds, 3).Len(kClubs, 3), k2N},
    {When().Len(kClubs, 5), k3C},
    {When().Len(kDiamonds, 5), k3D},
    {When().Len(kSpades, 0, 1), k2N},
};
// The order matters: six-card minors come first, then three hearts, then two playable minors, then
// five clubs. If the whole list is used, the fallback is left with exactly five diamonds, since
// six were taken earlier and 0 to 4 bid 2NT.
constexpr Clause kAfterSpades[] = {
    {When().Hcp(13).Len(kHearts, 5), k4H},
    {When().Hcp(13).Hcp(kHearts, 2).Len(kHearts, 4), k4H},
    {When().Len(kClubs, 6), k3C},
    {When().Len(kDiamonds, 6), k3D},
    {When().Len(kHearts, 3), k3H},
    {When().Len(kDiamonds, 3).Len(kClubs, 3), k2N},
    {When().Len(kClubs, 5), k3C},
    {When().Len(kDiamonds, 0, 4), k2N},
};

// Clauses are numbered from 1, hence the `i - 1`; `first` must not be 0 and `last` must not exceed
// the array. The results initialise constexpr variables, so an index outside the array fails to
// compile.
template <size_t N>
constexpr ClauseList<12> Clauses(const Clause (&version)[N], size_t first, size_t last, int otherwise) {
    ClauseList<12> k;
    for (size_t i = first; i <= last; ++i)
        k.Add(version[i - 1]);
    return k.Add(When(), otherwise);
}

// The balancing raise of partner's major after the weak two and two passes.
constexpr Clause kBalancedHeartRaise[] = {{When().Hcp(11).Len(kHearts, 3), k4H}, {When(), kPass}};
// The bar is 11 HCP here against 13 after a direct overcall: 12 HCP and three spades bid 4S now,
// but would raise a direct 2S just to 3S.
constexpr Clause kBalancedSpadeRaise[] = {{When().Hcp(11).Len(kSpades, 3), k4S}, {When(), kPass}};

// Partner's 2C.

constexpr auto kCueBidPassed = ChoosingAMajor(CueBidMember::kAllTiers, kDiamonds);
constexpr auto kCueBidDoubled = ChoosingAMajor(CueBidMember::kMinimum, kDiamonds);
constexpr auto kCueBidFreeBid = ChoosingAMajor(CueBidMember::kFreeBid, kDiamonds);
// This member returns before `other` is read, so the same list also serves the competed cue bid of
// diamonds in the 2D table.
constexpr auto kCueBidCompeted = ChoosingAMajor(CueBidMember::kGameAndInvitation, kDiamonds);
constexpr auto kClubsRaise = RaiseOnly(kClubs);
// The natural overcall: guard suits and new suits.
constexpr auto kClubsGuardDNewHS = NaturalMinorAdvance(kClubs, "D", "HS");
constexpr auto kClubsGuardDHSNewNone = NaturalMinorAdvance(kClubs, "DHS", "");
constexpr auto kClubsGuardDHNewS = NaturalMinorAdvance(kClubs, "DH", "S");
constexpr auto kClubsGuardDSNewNone = NaturalMinorAdvance(kClubs, "DS", "");
constexpr auto kClubsGuardHNewSD = NaturalMinorAdvance(kClubs, "H", "SD");
constexpr auto kClubsGuardHSNewD = NaturalMinorAdvance(kClubs, "HS", "D");
constexpr auto kClubsGuardHDNewS = NaturalMinorAdvance(kClubs, "HD", "S");
constexpr auto kClubsGuardHNewS = NaturalMinorAdvance(kClubs, "H", "S");
// Shared by 1H followed by 2S and 1S followed by 2H: in both the opponents have shown the two
// majors, so each needs a guard.
constexpr auto kClubsGuardHSNewNone = NaturalMinorAdvance(kClubs, "HS", "");
constexpr auto kClubsGuardSNewHD = NaturalMinorAdvance(kClubs, "S", "HD");
constexpr auto kClubsGuardSHNewD = NaturalMinorAdvance(kClubs, "SH", "D");
constexpr auto kClubsGuardSDNewH = NaturalMinorAdvance(kClubs, "SD", "H");
constexpr auto kClubsGuardSNewNone = NaturalMinorAdvance(kClubs, "S", "");
// A 1NT opening names no suit to guard, so this family offers no notrump bid, just the raise, new
// suits and Pass.
constexpr auto kClubsGuardNoneNewSHD = NaturalMinorAdvance(kClubs, "", "SHD");
constexpr auto kClubsGuardNoneNewSH = NaturalMinorAdvance(kClubs, "", "SH");
constexpr auto kClubsGuardNoneNewS = NaturalMinorAdvance(kClubs, "", "S");

// The entries with no rule are those where the opponents' call has reached 3C or higher, so that a
// raise to 3C is no longer possible.
const AuctionEntry kTwoClubEntries[] = {
    {"(1C) 2C (P)", ClauseRule<kCueBidPassed>},
    {"(1C) 2C (X)", ClauseRule<kCueBidDoubled>},
    {"(1C) 2C (2D)", ClauseRule<kCueBidFreeBid>},
    {"(1C) 2C (2S/3C)", ClauseRule<kCueBidCompeted>},
    {"(1D) 2C (P/2D)", ClauseRule<kClubsGuardDNewHS>},
    {"(1D) 2C (X)", ClauseRule<kClubsGuardDHSNewNone>},
    {"(1D) 2C (2H)", ClauseRule<kClubsGuardDHNewS>},
    {"(1D) 2C (2S)", ClauseRule<kClubsGuardDSNewNone>},
    {"(1D) 2C (2NT)", ClauseRule<kClubsRaise>},
    {"(1D) 2C (3C/3D)", nullptr},
    {"(1H) 2C (P)", ClauseRule<kClubsGuardHNewSD>},
    {"(1H) 2C (X)", ClauseRule<kClubsGuardHSNewD>},
    {"(1H) 2C (2D)", ClauseRule<kClubsGuardHDNewS>},
    {"(1H) 2C (2H)", ClauseRule<kClubsGuardHNewS>},
    {"(1H) 2C (2S)", ClauseRule<kClubsGuardHSNewNone>},
    {"(1H) 2C (2NT)", ClauseRule<kClubsRaise>},
    {"(1H) 2C (3C)", nullptr},
    {"(1S) 2C (P)", ClauseRule<kClubsGuardSNewHD>},
    {"(1S) 2C (X)", ClauseRule<kClubsGuardSHNewD>},
    {"(1S) 2C (2D)", ClauseRule<kClubsGuardSDNewH>},
    {"(1S) 2C (2H)", ClauseRule<kClubsGuardHSNewNone>},
    {"(1S) 2C (2S)", ClauseRule<kClubsGuardSNewNone>},
    {"(1S) 2C (2NT)", ClauseRule<kClubsRaise>},
    {"(1S) 2C (3C)", nullptr},
    {"(1NT) 2C (P)", ClauseRule<kClubsGuardNoneNewSHD>},
    {"(1NT) 2C (2D)", ClauseRule<kClubsGuardNoneNewSH>},
    {"(1NT) 2C (2H)", ClauseRule<kClubsGuardNoneNewS>},
    {"(1NT) 2C (2S/2NT)", ClauseRule<kClubsRaise>},
    {"(1NT) 2C (3C/3NT)", nullptr},
};

// Partner's 2D.

constexpr auto kWeakTwoDiamondsDoubled =
    WeakTwoResponse(kDiamonds, WeakTwoMember::kTwoNotrumpAvailable, {{k2H, 5}, {k2S, 5}, {k3C, 6}});
constexpr auto kWeakTwoDiamondsTwoHearts =
    WeakTwoResponse(kDiamonds, WeakTwoMember::kTwoNotrumpAvailable, {{k2S, 5}, {k3C, 6}});
// Over 2S hearts have to be bid at the three level, and the length asked for rises from five cards
// to six.
constexpr auto kWeakTwoDiamondsTwoSpades =
    WeakTwoResponse(kDiamonds, WeakTwoMember::kTwoNotrumpAvailable, {{k3H, 6}, {k3C, 6}});
constexpr auto kWeakTwoDiamondsTwoNotrump =
    WeakTwoResponse(kDiamonds, WeakTwoMember::kNoTwoNotrump, {{k3H, 6}, {k3S, 6}, {k3C, 6}});
constexpr auto kWeakTwoDiamondsThreeClubs = WeakTwoResponse(kDiamonds, WeakTwoMember::kNoTwoNotrump, {{k3H, 6}, {k3S, 6}});
constexpr auto kDiamondGameOnly = GameClauseOnly(kDiamonds);
constexpr auto kJumpDiamondsPassed = JumpOvercallAdvance(kDiamonds, {{k2H, 5}, {k2S, 5}});
// Here alone is the part-score limit switched on; the weak two in diamonds uses the graded raise
// without it.
constexpr auto kJumpDiamondsRaise = GradedRaise(kDiamonds, true);
constexpr auto kDiamondCueBidPassed = ChoosingAMajor(CueBidMember::kAllTiers, kClubs);
constexpr auto kDiamondCueBidDoubled = ChoosingAMajor(CueBidMember::kMinimum, kClubs);
constexpr auto kDiamondsRaise = RaiseOnly(kDiamonds);
constexpr auto kDiamondsGuardHNewS = NaturalMinorAdvance(kDiamonds, "H", "S");
constexpr auto kDiamondsGuardHSNewNone = NaturalMinorAdvance(kDiamonds, "HS", "");
constexpr auto kDiamondsGuardSNewH = NaturalMinorAdvance(kDiamonds, "S", "H");
constexpr auto kDiamondsGuardSNewNone = NaturalMinorAdvance(kDiamonds, "S", "");
constexpr auto kDiamondsGuardNoneNewSH = NaturalMinorAdvance(kDiamonds, "", "SH");
constexpr auto kDiamondsGuardNoneNewS = NaturalMinorAdvance(kDiamonds, "", "S");

const AuctionEntry kTwoDiamondEntries[] = {
    {"2D (X)", ClauseRule<kWeakTwoDiamondsDoubled>},
    {"2D (2H)", ClauseRule<kWeakTwoDiamondsTwoHearts>},
    {"2D (2S)", ClauseRule<kWeakTwoDiamondsTwoSpades>},
    {"2D (2NT)", ClauseRule<kWeakTwoDiamondsTwoNotrump>},
    {"2D (3C)", ClauseRule<kWeakTwoDiamondsThreeClubs>},
    {"2D (4H/4S)", ClauseRule<kDiamondGameOnly>},
    {"(1C) 2D (P)", ClauseRule<kJumpDiamondsPassed>},
    {"(1C) 2D (X/2H/2S/2NT/3C)", ClauseRule<kJumpDiamondsRaise>},
    {"(1D) 2D (P)", ClauseRule<kDiamondCueBidPassed>},
    {"(1D) 2D (X)", ClauseRule<kDiamondCueBidDoubled>},
    {"(1D) 2D (2S/3D)", ClauseRule<kCueBidCompeted>},
    {"(1D) 2D (3C)", nullptr},
    {"(1H) 2D (P/2H)", ClauseRule<kDiamondsGuardHNewS>},
    {"(1H) 2D (X/2S)", ClauseRule<kDiamondsGuardHSNewNone>},
    {"(1H) 2D (2NT)", ClauseRule<kDiamondsRaise>},
    {"(1S) 2D (P)", ClauseRule<kDiamondsGuardSNewH>},
    {"(1S) 2D (X/2H)", ClauseRule<kDiamondsGuardHSNewNone>},
    {"(1S) 2D (2S)", ClauseRule<kDiamondsGuardSNewNone>},
    {"(1S) 2D (2NT)", ClauseRule<kDiamondsRaise>},
    {"(1NT) 2D (P)", ClauseRule<kDiamondsGuardNoneNewSH>},
    {"(1NT) 2D (2H)", ClauseRule<kDiamondsGuardNoneNewS>},
    {"(1NT) 2D (2S/2NT/3C)", ClauseRule<kDiamondsRaise>},
};

// Partner's 2H.

constexpr auto kWeakTwoHeartsDoubled =
    WeakTwoResponse(kHearts, WeakTwoMember::kTwoNotrumpAvailable, {{k2S, 5}, {k3C, 6}, {k3D, 6}});
constexpr auto kWeakTwoHeartsTwoSpades = WeakTwoResponse(kHearts, WeakTwoMember::kTwoNotrumpAvailable, {{k3C, 6}, {k3D, 6}});
constexpr auto kWeakTwoHeartsTwoNotrump =
    WeakTwoResponse(kHearts, WeakTwoMember::kNoTwoNotrump, {{k3S, 6}, {k3C, 6}, {k3D, 6}});
constexpr auto kWeakTwoHeartsThreeClubs = WeakTwoResponse(kHearts, WeakTwoMember::kNoTwoNotrump, {{k3S, 6}, {k3D, 6}});
constexpr auto kWeakTwoHeartsThreeDiamonds = WeakTwoResponse(kHearts, WeakTwoMember::kNoTwoNotrump, {{k3S, 6}});
// The minor the opponents opened is left out of the new suits: diamonds are offered over 1C, clubs
// over 1D.
constexpr auto kJumpHeartsOverClubs = JumpOvercallAdvance(kHearts, {{k2S, 5}, {k3D, 6}});
constexpr auto kJumpHeartsOverDiamonds = JumpOvercallAdvance(kHearts, {{k2S, 5}, {k3C, 6}});
constexpr auto kJumpHeartsRaise = GradedRaise(kHearts, false);
// The fallback 2S is reached with exactly two spades, as three or more bid earlier and 0 or 1 goes
// to 2NT.
constexpr auto kHeartCueBidPassed = Clauses(kAfterHearts, 1, 10, k2S);
// Starting at clause 4 drops the game and invitational bids, so after the double three or more
// spades bid 2S whatever the strength.
constexpr auto kHeartCueBidDoubled = Clauses(kAfterHearts, 4, 10, k2S);
constexpr auto kHeartCueBidCompeted = Clauses(kAfterHearts, 1, 3, kPass);
// Over 4H the 3S of clause 3 would be too low, which leaves the two ways to 4S.
constexpr auto kHeartCueBidFourHearts = Clauses(kAfterHearts, 1, 2, kPass);
constexpr auto kHeartsNotrump = NaturalMajorAdvance(kHearts, MajorMember::kNotrump, kSpades);
constexpr auto kHeartsRaise = NaturalMajorAdvance(kHearts, MajorMember::kRaise);
constexpr auto kHeartsRaiseWithSpades = NaturalMajorAdvance(kHearts, MajorMember::kRaiseWithSpades);
constexpr auto kHeartsGameRaise = NaturalMajorAdvance(kHearts, MajorMember::kGameRaiseOnly);

const AuctionEntry kTwoHeartEntries[] = {
    {"2H (X)", ClauseRule<kWeakTwoHeartsDoubled>},
    {"2H (2S)", ClauseRule<kWeakTwoHeartsTwoSpades>},
    {"2H (2NT)", ClauseRule<kWeakTwoHeartsTwoNotrump>},
    {"2H (3C)", ClauseRule<kWeakTwoHeartsThreeClubs>},
    {"2H (3D)", ClauseRule<kWeakTwoHeartsThreeDiamonds>},
    {"2H (4S)", nullptr},
    {"(1C) 2H (P)", ClauseRule<kJumpHeartsOverClubs>},
    {"(1C) 2H (X/2S/2NT/3C)", ClauseRule<kJumpHeartsRaise>},
    {"(1D) 2H (P)", ClauseRule<kJumpHeartsOverDiamonds>},
    {"(1D) 2H (X/2S/2NT/3D)", ClauseRule<kJumpHeartsRaise>},
    {"(1H) 2H (P)", ClauseRule<kHeartCueBidPassed>},
    {"(1H) 2H (X)", ClauseRule<kHeartCueBidDoubled>},
    {"(1H) 2H (2S/3H)", ClauseRule<kHeartCueBidCompeted>},
    {"(1H) 2H (4H)", ClauseRule<kHeartCueBidFourHearts>},
    {"(1S) 2H (P/2S)", ClauseRule<kHeartsNotrump>},
    {"(1S) 2H (2NT)", ClauseRule<kHeartsRaise>},
    {"(1S) 2H (3S)", ClauseRule<kHeartsGameRaise>},
    {"(1NT) 2H (P)", ClauseRule<kHeartsRaiseWithSpades>},
    {"(1NT) 2H (2S/2NT/3C/3D)", ClauseRule<kHeartsRaise>},
    {"(2D) 2H (P)", ClauseRule<kHeartsRaiseWithSpades>},
    {"(2D) 2H (2S/2NT/3C/3D)", ClauseRule<kHeartsRaise>},
    {"(2D) P (P) 2H (P)", ClauseRule<kBalancedHeartRaise>},
};

// Partner's 2S.

constexpr auto kWeakTwoSpadesDoubled =
    WeakTwoResponse(kSpades, WeakTwoMember::kTwoNotrumpAvailable, {{k3H, 5}, {k3C, 6}, {k3D, 6}});
constexpr auto kWeakTwoSpadesTwoNotrump =
    WeakTwoResponse(kSpades, WeakTwoMember::kNoTwoNotrump, {{k3H, 5}, {k3C, 6}, {k3D, 6}});
constexpr auto kWeakTwoSpadesThreeClubs = WeakTwoResponse(kSpades, WeakTwoMember::kNoTwoNotrump, {{k3H, 5}, {k3D, 6}});
constexpr auto kWeakTwoSpadesThreeDiamonds = WeakTwoResponse(kSpades, WeakTwoMember::kNoTwoNotrump, {{k3H, 5}});
// The suit list is not read for kNoClauseFour, so it is left empty.
constexpr auto kWeakTwoSpadesThreeHearts = WeakTwoResponse(kSpades, WeakTwoMember::kNoClauseFour, {});
constexpr auto kSpadeGameOnly = GameClauseOnly(kSpades);
constexpr auto kJumpSpadesOverClubs = JumpOvercallAdvance(kSpades, {{k3H, 6}, {k3D, 6}});
constexpr auto kJumpSpadesOverDiamonds = JumpOvercallAdvance(kSpades, {{k3H, 6}, {k3C, 6}});
constexpr auto kJumpSpadesOverHearts = JumpOvercallAdvance(kSpades, {{k3D, 6}, {k3C, 6}});
constexpr auto kJumpSpadesRaise = GradedRaise(kSpades, false);
// Serves both Pass and the double, unlike the cue bid of hearts, which has a separate list for
// each.
constexpr auto kSpadeCueBid = Clauses(kAfterSpades, 1, 8, k3D);
constexpr auto kSpadeCueBidCompeted = Clauses(kAfterSpades, 1, 2, kPass);
constexpr auto kSpadesRaise = NaturalMajorAdvance(kSpades, MajorMember::kRaise);
constexpr auto kSpadesGameRaise = NaturalMajorAdvance(kSpades, MajorMember::kGameRaiseOnly);

// The auctions with no rule end in 3S or 4S by the opponents; elsewhere a list is chosen so that
// its bids still rank above their call.
const AuctionEntry kTwoSpadeEntries[] = {
    {"2S (X)", ClauseRule<kWeakTwoSpadesDoubled>},
    {"2S (2NT)", ClauseRule<kWeakTwoSpadesTwoNotrump>},
    {"2S (3C)", ClauseRule<kWeakTwoSpadesThreeClubs>},
    {"2S (3D)", ClauseRule<kWeakTwoSpadesThreeDiamonds>},
    {"2S (3H)", ClauseRule<kWeakTwoSpadesThreeHearts>},
    {"2S (4H)", ClauseRule<kSpadeGameOnly>},
    {"(1C) 2S (P)", ClauseRule<kJumpSpadesOverClubs>},
    {"(1C) 2S (X/2NT/3C/3H)", ClauseRule<kJumpSpadesRaise>},
    {"(1C) 2S (3S)", nullptr},
    {"(1D) 2S (P)", ClauseRule<kJumpSpadesOverDiamonds>},
    {"(1D) 2S (X/2NT/3D/3H)", ClauseRule<kJumpSpadesRaise>},
    {"(1D) 2S (3S)", nullptr},
    {"(1H) 2S (P)", ClauseRule<kJumpSpadesOverHearts>},
    {"(1H) 2S (2NT/3H)", ClauseRule<kJumpSpadesRaise>},
    {"(1H) 2S (3S)", nullptr},
    {"(1H) 2S (4H)", ClauseRule<kSpadeGameOnly>},
    {"(1S) 2S (P/X)", ClauseRule<kSpadeCueBid>},
    {"(1S) 2S (3H/3S)", ClauseRule<kSpadeCueBidCompeted>},
    {"(1S) 2S (4S)", nullptr},
    {"(1NT) 2S (P/2NT/3C/3D)", ClauseRule<kSpadesRaise>},
    {"(2D) 2S (P/2NT/3C/3D/3H)", ClauseRule<kSpadesRaise>},
    {"(2D) 2S (3NT)", ClauseRule<kSpadesGameRaise>},
    {"(2H) 2S (P/2NT/3C/3D/3H)", ClauseRule<kSpadesRaise>},
    {"(2H) 2S (3NT/4H)", ClauseRule<kSpadesGameRaise>},
    {"(2D) P (P) 2S (P)", ClauseRule<kBalancedSpadeRaise>},
};

// Each label is the call by partner that all entries of its table have in common.
const AuctionTable kTwoClubTable("2C", AuctionTable::kRatePass, kTwoClubEntries);
const AuctionTable kTwoDiamondTable("2D", AuctionTable::kRatePass, kTwoDiamondEntries);
const AuctionTable kTwoHeartTable("2H", AuctionTable::kRatePass, kTwoHeartEntries);
const AuctionTable kTwoSpadeTable("2S", AuctionTable::kRatePass, kTwoSpadeEntries);

}  // namespace

void RegisterTwoLevelFirstCalls(BidRules& rules) {
    AddAuctionTable<kTwoClubTable>(rules);
    AddAuctionTable<kTwoDiamondTable>(rules);
    AddAuctionTable<kTwoHeartTable>(rules);
    AddAuctionTable<kTwoSpadeTable>(rules);
}
