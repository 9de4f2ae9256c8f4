// Our side's first call over the opponents' opening: directly (overcalls),
// and after partner passed over it (balancing when the responder passed
// too, competing after its response). Every member is an ordered list of
// tests; the first that holds rates its call 3, the last is Pass.
#include "games/bridge_ai/BridgePlayerAI.h"

namespace {

enum class Test : uint8_t {
    kJumpPreempt,       // seven-card suit at the three level over one of a suit
    kJumpPreemptOverNT, // the same over 1NT
    kNotrump,           // balanced 15-18 with 3 points in their suit
    kStrongDouble,      // 17 or more
    kCueBid,            // two five-card suits (a, b), minimum n, vulnerable m
    kUnusual,           // 2NT with the two lowest unbid suits (a, b)
    kUnusualOverNT,     // 2NT over 1NT with both minors
    kOneLevel,          // five cards in a
    kTwoLevel,          // six cards in a at the two level
    kThreeLevel,        // six cards in a at the three level
    kGameJump,          // major a to game, minimum n, length m
    kTakeout,           // double with shortness in their suit
    kTakeoutOverThree,  // double of a three-level opening
    kWeakJump,          // six cards in a, two level
    kBalanceNT,         // balanced 10-15 with 3 points in their suit
    kNewSuit,           // six cards in a new suit after their response
    kTheirSuit,         // six (or n) cards in their opening suit after a response
    kPass,
};

// The suit values go straight into SuitAtIndex and suitHcp, so None must not reach Len or Pts.
constexpr int8_t C = 0, D = 1, H = 2, S = 3, None = -1;

// The meaning of n and m depends on the test: for kCueBid both are point minimums, chosen by our
// vulnerability; for kGameJump n is points and m is length; for kTheirSuit n is a length, with 0
// standing for six.
struct Step {
    Test test;
    int8_t a = None;
    int8_t b = None;
    int8_t n = 0;
    int8_t m = 0;
};

struct Member {
    uint32_t theirCode;
    const char* name;
    int8_t theirs;  // the suit of their opening, None for 1NT
    int8_t level;   // the level of their opening
    // Unused slots are value-initialized, which makes their test the first enumerator,
    // kJumpPreempt, and not kPass. Each list therefore needs its own closing kPass, with room for
    // 13 steps before it.
    Step steps[14];
};

int Len(const BiddingContext& c, int suit) { return c.shape.SuitLength(SuitAtIndex(suit)); }
int Pts(const BiddingContext& c, int suit) { return c.suitHcp[suit]; }
int SuitBid(int level, int suit) { return BidIndex(level, suit + 1); }

// The one suit of seven or more cards, or None.
int SevenCardSuit(const BiddingContext& c) {
    // Two suits of seven would need 14 cards, so the scan order cannot change the answer.
    for (int s = S; s >= C; --s)
        if (Len(c, s) >= 7)
            return s;
    return None;
}

// The call of a test, or -1 when it does not hold. `theirs` is the suit of
// their opening (None for 1NT), `level` its level.
int Try(const BiddingContext& c, const Step& st, int theirs, int level) {
    const bool vul = c.weVulnerable != 0;
    switch (st.test) {
    case Test::kJumpPreempt: {
        const int s = SevenCardSuit(c);
        if (s == None || s == theirs || c.hcp < 5 || c.hcp > 9)
            return -1;
        // Points needed in the suit: 3 when neither side is vulnerable, 1 when only they are, 6
        // when both are, 7 when only we are.
        const int need = !vul && !c.theyVulnerable ? 3 : !vul ? 1 : c.theyVulnerable ? 6 : 7;
        return Pts(c, s) >= need ? SuitBid(3, s) : -1;
    }
    case Test::kJumpPreemptOverNT: {
        const int s = SevenCardSuit(c);
        // Vulnerable against not, there is no jump at all, which is why need below has only three
        // cases.
        if (s == None || c.hcp < 8 || c.hcp > 14 || (vul && !c.theyVulnerable))
            return -1;
        const int need = !vul && !c.theyVulnerable ? 7 : !vul ? 5 : 10;
        return Pts(c, s) >= need ? SuitBid(3, s) : -1;
    }
    case Test::kNotrump:
        // Pts is indexed by theirs, so this test belongs only in lists over a suit opening; over
        // 1NT the index would be -1.
        if (!c.shape.IsBalanced() || c.hcp < 15 || c.hcp > 18 || Pts(c, theirs) < 3)
            return -1;
        return level == 1 ? k1N : k2N;
    case Test::kStrongDouble:
        // Stands after kNotrump in the lists that have both, so a balanced 17 or 18 with 3 points
        // in their suit bids notrump instead of doubling.
        return c.hcp >= 17 ? kDouble : -1;
    case Test::kCueBid:
        if (Len(c, st.a) < 5 || Len(c, st.b) < 5 || Pts(c, st.a) < 2 || Pts(c, st.b) < 2)
            return -1;
        // The bid is two of the opened suit, so the test fits only one-level openings. With
        // minimums 8 and 11, a 9-point hand bids when not vulnerable and falls through to the next
        // step when vulnerable.
        return c.hcp >= (vul ? st.m : st.n) ? SuitBid(2, theirs) : -1;
    case Test::kUnusual:
        if (vul || Len(c, st.a) < 5 || Len(c, st.b) < 5 || Pts(c, st.a) < 2 || Pts(c, st.b) < 2 || c.hcp < 8)
            return -1;
        return k2N;
    case Test::kUnusualOverNT:
        if (vul || Len(c, C) < 5 || Len(c, D) < 5 || Pts(c, C) < 4 || Pts(c, D) < 4 || c.hcp < 10)
            return -1;
        return k2N;
    case Test::kOneLevel: {
        if (Len(c, st.a) < 5)
            return -1;
        // Two routes lead to the same bid. Nine points with 5 in the suit are enough here, unless
        // only we are vulnerable, when 11 are needed. From 13 points on, 2 in the suit will do.
        const bool light = c.hcp >= 8 && Pts(c, st.a) >= 5 && !(vul && !c.theyVulnerable && c.hcp < 11);
        const bool strong = c.hcp >= 13 && Pts(c, st.a) >= 2;
        return light || strong ? SuitBid(1, st.a) : -1;
    }
    case Test::kTwoLevel:
        // The lists put kStrongDouble ahead of this test, so the hands that get here have 13 to 16
        // points.
        if (c.hcp < 13 || Len(c, st.a) < 6 || Pts(c, st.a) < (vul ? 6 : 3))
            return -1;
        return SuitBid(2, st.a);
    case Test::kThreeLevel:
        if (c.hcp < 13 || Len(c, st.a) < 6 || Pts(c, st.a) < (vul ? 7 : 5))
            return -1;
        return SuitBid(3, st.a);
    case Test::kGameJump:
        if (c.hcp < st.n || Len(c, st.a) < st.m || Pts(c, st.a) < (vul ? 9 : 7))
            return -1;
        // With a part score, three of a major is already game: its 90 points and the 20 or more
        // below the line pass 100. Over three-level openings the lists offer only majors that
        // outrank the opened suit, so the lower bid stays legal.
        return SuitBid(c.ourPartScore > 0 ? 3 : 4, st.a);
    case Test::kTakeout:
        // Real shortness is not required: three cards in their suit with 4-3-3 outside qualifies,
        // as does 4-4-4-1.
        if (c.hcp < 13 || Len(c, theirs) > 3)
            return -1;
        for (int s = C; s <= S; ++s)
            if (s != theirs && Len(c, s) < 3)
                return -1;
        return kDouble;
    case Test::kTakeoutOverThree:
        if (c.hcp < 14)
            return -1;
        // Four cards in each of the other three suits use 12 of the 13, which leaves at most one
        // in theirs, so that length needs no test.
        for (int s = C; s <= S; ++s)
            if (s != theirs && Len(c, s) < 4)
                return -1;
        return kDouble;
    case Test::kWeakJump:
        // The lists try kOneLevel in the same suit first. With neither side vulnerable and 5
        // points in the suit, a hand of 8 or more has already bid there, so the jump is left with
        // 5 to 7.
        if (c.hcp < 5 || c.hcp > 11 || Len(c, st.a) < 6 || Pts(c, st.a) < (vul ? 7 : 5))
            return -1;
        return SuitBid(2, st.a);
    case Test::kBalanceNT:
        // Lighter than kNotrump with its 15 to 18, and always at the one level, so it fits only
        // lists over one of a suit.
        if (!c.shape.IsBalanced() || c.hcp < 10 || c.hcp > 15 || Pts(c, theirs) < 3)
            return -1;
        return k1N;
    case Test::kNewSuit:
        // The same as kTwoLevel except for suit quality: 4 points, or 7 when vulnerable, against 3
        // and 6.
        if (c.hcp < 13 || Len(c, st.a) < 6 || Pts(c, st.a) < (vul ? 7 : 4))
            return -1;
        return SuitBid(2, st.a);
    case Test::kTheirSuit:
        // A natural bid of the suit they opened, with at least 6 points in it. Only the list for
        // one heart, one spade sets n, asking for seven cards.
        if (c.hcp < 13 || Len(c, st.a) < (st.n ? st.n : 6) || Pts(c, st.a) < (vul ? 9 : 6))
            return -1;
        return SuitBid(2, st.a);
    case Test::kPass:
        return kPass;
    }
    return -1;
}

void RunMember(BiddingContext& c, const Member& m, int theirs, int level) {
    for (const Step& st : m.steps) {
        const int call = Try(c, st, theirs, level);
        // Calls, Pass included, are indices into ratings, so failure has to be negative and the
        // test is >= 0.
        if (call >= 0) {
            c.ratings[call] = 3;
            return;
        }
        if (st.test == Test::kPass)
            return;
    }
}

using T = Test;

// Over two- and three-level openings: the same lists when balancing.
constexpr Step kOverTwoDiamonds[14] = {{T::kNotrump}, {T::kStrongDouble}, {T::kGameJump, H, None, 12, 7},
                                       {T::kGameJump, S, None, 12, 7}, {T::kTwoLevel, H}, {T::kTwoLevel, S},
                                       {T::kThreeLevel, C}, {T::kTakeout}, {T::kPass}};
// Hearts drop out as a suit to bid, and both minors have to go to the three level.
constexpr Step kOverTwoHearts[14] = {{T::kNotrump}, {T::kStrongDouble}, {T::kGameJump, S, None, 12, 7},
                                     {T::kTwoLevel, S}, {T::kThreeLevel, D}, {T::kThreeLevel, C}, {T::kTakeout},
                                     {T::kPass}};
// Hearts now cost a level more: the jump asks 14 points instead of 12, and the plain bid uses the
// stricter three-level test.
constexpr Step kOverTwoSpades[14] = {{T::kNotrump}, {T::kStrongDouble}, {T::kGameJump, H, None, 14, 7},
                                     {T::kThreeLevel, H}, {T::kThreeLevel, D}, {T::kThreeLevel, C}, {T::kTakeout},
                                     {T::kPass}};
// The game jump stands before the double, so a hand of 17 or more with a good six-card major bids
// game. No notrump step is used over three-level openings.
constexpr Step kOverThreeMinor[14] = {{T::kGameJump, H, None, 16, 6}, {T::kGameJump, S, None, 16, 6},
                                      {T::kStrongDouble}, {T::kThreeLevel, H}, {T::kThreeLevel, S},
                                      {T::kTakeoutOverThree}, {T::kPass}};
constexpr Step kOverThreeHearts[14] = {{T::kGameJump, S, None, 16, 6}, {T::kStrongDouble}, {T::kThreeLevel, S},
                                       {T::kTakeoutOverThree}, {T::kPass}};
// No suit is bid over three spades: the hand doubles with 17 points, or with 14 and four cards in
// each other suit, and otherwise passes.
constexpr Step kOverThreeSpades[14] = {{T::kStrongDouble}, {T::kTakeoutOverThree}, {T::kPass}};

template <size_t N>
constexpr Member Of(uint32_t code, const char* name, int8_t theirs, int8_t level, const Step (&steps)[N]) {
    // An array member cannot be initialized from another array, so the shared steps are copied one
    // by one.
    Member m{code, name, theirs, level, {}};
    for (size_t i = 0; i < N && i < 14; ++i)
        m.steps[i] = steps[i];
    return m;
}

// Example over one club, neither side vulnerable, with five hearts, five spades, 3 points in each
// and 9 in all: there is no seven-card suit, the points are too few for notrump or the double, and
// the cue bid holds with its minimum of 8, so two clubs is rated 3. No member covers a two-club
// opening.
const Member kOvercalls[] = {
    {0x1, "OvercallOneClub", C, 1,
     {{T::kJumpPreempt}, {T::kNotrump}, {T::kStrongDouble}, {T::kCueBid, H, S, 8, 11}, {T::kUnusual, D, H},
      {T::kOneLevel, H}, {T::kOneLevel, S}, {T::kOneLevel, D}, {T::kTakeout}, {T::kWeakJump, H}, {T::kWeakJump, S},
      {T::kWeakJump, D}, {T::kPass}}},
    {0x2, "OvercallOneDiamond", D, 1,
     {{T::kJumpPreempt}, {T::kNotrump}, {T::kStrongDouble}, {T::kCueBid, H, S, 8, 11}, {T::kUnusual, C, H},
      {T::kOneLevel, H}, {T::kOneLevel, S}, {T::kTwoLevel, C}, {T::kTakeout}, {T::kWeakJump, H}, {T::kWeakJump, S},
      {T::kPass}}},
    {0x3, "OvercallOneHeart", H, 1,
     {{T::kJumpPreempt}, {T::kNotrump}, {T::kStrongDouble}, {T::kCueBid, S, D, 10, 13}, {T::kCueBid, S, C, 10, 13},
      {T::kUnusual, C, D}, {T::kOneLevel, S}, {T::kTwoLevel, C}, {T::kTwoLevel, D}, {T::kTakeout}, {T::kWeakJump, S},
      {T::kPass}}},
    {0x4, "OvercallOneSpade", S, 1,
     {{T::kJumpPreempt}, {T::kNotrump}, {T::kStrongDouble}, {T::kCueBid, H, D, 10, 13}, {T::kCueBid, H, C, 10, 13},
      {T::kUnusual, C, D}, {T::kTwoLevel, H}, {T::kTwoLevel, C}, {T::kTwoLevel, D}, {T::kTakeout}, {T::kPass}}},
    {0x5, "OvercallOneNotrump", None, 1,
     {{T::kJumpPreemptOverNT}, {T::kStrongDouble}, {T::kUnusualOverNT}, {T::kTwoLevel, H}, {T::kTwoLevel, S},
      {T::kTwoLevel, C}, {T::kTwoLevel, D}, {T::kPass}}},
    Of(0x7, "OvercallTwoDiamonds", D, 2, kOverTwoDiamonds),
    Of(0x8, "OvercallTwoHearts", H, 2, kOverTwoHearts),
    Of(0x9, "OvercallTwoSpades", S, 2, kOverTwoSpades),
    Of(0xD6, "OvercallThreeClubs", C, 3, kOverThreeMinor),
    Of(0xD7, "OvercallThreeDiamonds", D, 3, kOverThreeMinor),
    Of(0xD8, "OvercallThreeHearts", H, 3, kOverThreeHearts),
    Of(0xD9, "OvercallThreeSpades", S, 3, kOverThreeSpades),
};

// In the balancing lists over one of a suit, 1NT is lighter and the preempts, cue bids and unusual
// 2NT are gone. Over higher openings the direct lists are reused. After a response the lists hold
// neither a double nor notrump, so even 17 points must show a suit or pass.
const Member kAfterOurPass[] = {
    {0x1E, "BalanceOneClub", C, 1,
     {{T::kBalanceNT}, {T::kStrongDouble}, {T::kOneLevel, H}, {T::kOneLevel, S}, {T::kOneLevel, D}, {T::kTakeout},
      {T::kWeakJump, H}, {T::kWeakJump, S}, {T::kWeakJump, D}, {T::kPass}}},
    {0x2E, "BalanceOneDiamond", D, 1,
     {{T::kBalanceNT}, {T::kStrongDouble}, {T::kOneLevel, H}, {T::kOneLevel, S}, {T::kTwoLevel, C}, {T::kTakeout},
      {T::kWeakJump, H}, {T::kWeakJump, S}, {T::kPass}}},
    {0x3E, "BalanceOneHeart", H, 1,
     {{T::kBalanceNT}, {T::kStrongDouble}, {T::kOneLevel, S}, {T::kTwoLevel, C}, {T::kTwoLevel, D}, {T::kTakeout},
      {T::kWeakJump, S}, {T::kPass}}},
    {0x4E, "BalanceOneSpade", S, 1,
     {{T::kBalanceNT}, {T::kStrongDouble}, {T::kTwoLevel, H}, {T::kTwoLevel, C}, {T::kTwoLevel, D}, {T::kTakeout},
      {T::kPass}}},
    {0x5E, "BalanceOneNotrump", None, 1,
     {{T::kStrongDouble}, {T::kTwoLevel, H}, {T::kTwoLevel, S}, {T::kTwoLevel, C}, {T::kTwoLevel, D}, {T::kPass}}},
    Of(0x7E, "BalanceTwoDiamonds", D, 2, kOverTwoDiamonds),
    Of(0x8E, "BalanceTwoHearts", H, 2, kOverTwoHearts),
    Of(0x9E, "BalanceTwoSpades", S, 2, kOverTwoSpades),
    Of(0xD6E, "BalanceThreeClubs", C, 3, kOverThreeMinor),
    Of(0xD7E, "BalanceThreeDiamonds", D, 3, kOverThreeMinor),
    Of(0xD8E, "BalanceThreeHearts", H, 3, kOverThreeHearts),
    Of(0xD9E, "BalanceThreeSpades", S, 3, kOverThreeSpades),
    {0x12, "CompeteOneClubOneDiamond", C, 1,
     {{T::kTheirSuit, C}, {T::kOneLevel, H}, {T::kOneLevel, S}, {T::kWeakJump, H}, {T::kWeakJump, S}, {T::kPass}}},
    {0x13, "CompeteOneClubOneHeart", C, 1,
     {{T::kTheirSuit, C}, {T::kNewSuit, D}, {T::kOneLevel, S}, {T::kWeakJump, S}, {T::kPass}}},
    {0x14, "CompeteOneClubOneSpade", C, 1, {{T::kNewSuit, H}, {T::kTheirSuit, C}, {T::kNewSuit, D}, {T::kPass}}},
    {0x15, "CompeteOneClubOneNotrump", C, 1, {{T::kNewSuit, S}, {T::kNewSuit, H}, {T::kNewSuit, D}, {T::kPass}}},
    {0x11, "CompeteOneClubTwoClubs", C, 1, {{T::kNewSuit, S}, {T::kNewSuit, H}, {T::kNewSuit, D}, {T::kPass}}},
    {0x23, "CompeteOneDiamondOneHeart", D, 1,
     {{T::kNewSuit, C}, {T::kTheirSuit, D}, {T::kOneLevel, S}, {T::kWeakJump, S}, {T::kPass}}},
    {0x24, "CompeteOneDiamondOneSpade", D, 1, {{T::kNewSuit, H}, {T::kNewSuit, C}, {T::kTheirSuit, D}, {T::kPass}}},
    {0x25, "CompeteOneDiamondOneNotrump", D, 1, {{T::kNewSuit, S}, {T::kNewSuit, H}, {T::kNewSuit, C}, {T::kPass}}},
    {0x22, "CompeteOneDiamondTwoDiamonds", D, 1, {{T::kNewSuit, S}, {T::kNewSuit, H}, {T::kPass}}},
    {0x34, "CompeteOneHeartOneSpade", H, 1,
     {{T::kTheirSuit, H, None, 7}, {T::kNewSuit, C}, {T::kNewSuit, D}, {T::kPass}}},
    {0x35, "CompeteOneHeartOneNotrump", H, 1, {{T::kNewSuit, S}, {T::kNewSuit, D}, {T::kNewSuit, C}, {T::kPass}}},
    {0x33, "CompeteOneHeartTwoHearts", H, 1, {{T::kNewSuit, S}, {T::kPass}}},
    {0x45, "CompeteOneSpadeOneNotrump", S, 1, {{T::kNewSuit, H}, {T::kNewSuit, D}, {T::kNewSuit, C}, {T::kPass}}},
    {0x44, "CompeteOneSpadeTwoSpades", S, 1, {{T::kPass}}},
};

}  // namespace

namespace {

// The member of their code, else Pass.
template <size_t N>
void Dispatch(BiddingContext& c, const Member (&members)[N]) {
    // Only an exact match counts and the first one ends the search, so a code must be unique
    // within its table.
    for (const Member& m : members)
        if (m.theirCode == c.theirCode)
            return RunMember(c, m, m.theirs, m.level);
    // A situation without a member still gets a call rated 3.
    c.ratings[kPass] = 3;
}

}  // namespace

void BridgeSAYCPlayerAI::DispatchOvercall(BiddingContext& c) { Dispatch(c, kOvercalls); }

// Balancing and competing share this table; only their code tells them apart.
void BridgeSAYCPlayerAI::DispatchAfterOurPass(BiddingContext& c) { Dispatch(c, kAfterOurPass); }
