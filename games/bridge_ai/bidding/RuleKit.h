#pragma once
// What the bidding rules are written with: the hand terms of the rule texts
// and the effects of their clauses, plus clause tables for rules that are
// printed as tables. See BidRules.h for how a rule is registered.
//
//   Hand terms           Len(c, kHearts)  len(H)       Hcp(c, kHearts)  HCP(H)
//                        c.hcp            HCP          Balanced(c)
//                        Guard(c, s)      at least one card and 3 HCP in s
//                        HeartsPreferred(c), ClubsPreferred(c),
//                        DiamondsPreferred(c), Preferred(c, s)
//                        Stoppers(c, {{kSpades, 2}, {kClubs, 3}}, withLength)
//   Score                WeVul(c), TheyVul(c), PartScore(c)
//                        LevelByPartScore(c, {{60, 2}, {40, 3}, {20, 4}}, 5)
//   Effects              Bid(c, k2H)          -> 2H (rates 2H 3)
//                        Settled(c, k3C)      -> 3C, settled
//                        Rate(c, k5C, 1)      rate 5C 1 and go on
//                        Pass(c)              -> Pass
//                        SuitBid(2, kHearts)  the index of 2H
//   Ladders              Ladder(c, {6, 5, 4}, {{kHearts, k2H}, {kSpades, k2S}})
//
// A rule is an ordered list of clauses; the first that matches decides:
//
//     if (c.hcp >= 17 && Len(c, kHearts) >= 5) return Bid(c, k2H);
//     if (Len(c, kClubs) >= 7 && c.hcp <= 6) return Settled(c, SuitBid(LevelByPartScore(...), kClubs));
//     return Pass(c);
//
// or, for a rule that is a table of clauses, the same as data:
//
//     const Clause kAdvance[] = {
//         {When().Len(kHearts, 5).Hcp(kHearts, 5).Hcp(13), k4H},
//         {When().Guard(kClubs).Hcp(13), k3N},
//         {When().Hcp(13), k2C},
//         {When().Len(kDiamonds, 6).Hcp(10), k2D},
//         {When().Len(kHearts, 4).Preferred(kHearts).Hcp(10), k2H},
//         {When(), k1D},                           // otherwise
//     };
//     void AdvanceOneClub(BiddingContext& c) { RunClauses(c, kAdvance); }
//
// A table can be registered as the rule itself: rules.Add("1C", ClauseRule<kAdvance>).
// IfElse(w, k4S, kPass) is the table of a one-clause rule. Rows that do
// more than bid: RateAndGoOn(w, k5C, 1) ("rate 5C 1 and go on"),
// SettledBid(w, k3C) ("-> 3C, settled"), RateThenBid(w, k2S, 1, k3S) ("rate 2S
// 1; -> 3S"). A family of rules that differ in a suit is a constexpr function
// of the suit that returns its table (std::to_array<Clause>({...})).
//
// Coverage: SetClauseObserver installs a function told of every clause that
// fires; with none installed (play) RunClauses only tests one pointer.
//
// ClauseList builds tables from clauses several rules share (see the end of
// this file).
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

#include "games/bridge_ai/BiddingContext.h"
#include "games/bridge_ai/bidding/BidRules.h"

inline constexpr BridgeSuit kClubs = BridgeSuit::Clubs;
inline constexpr BridgeSuit kDiamonds = BridgeSuit::Diamonds;
inline constexpr BridgeSuit kHearts = BridgeSuit::Hearts;
inline constexpr BridgeSuit kSpades = BridgeSuit::Spades;
// The suits by suit index, for constant tables (SuitAtIndex at run time).
inline constexpr BridgeSuit kSuitsByIndex[4] = {kClubs, kDiamonds, kHearts, kSpades};
// 'S', 'H', 'D' or (any other letter) 'C' as a suit, for tables that list
// suits as letters.
constexpr BridgeSuit SuitOfLetter(char s) {
    return s == 'S' ? kSpades : s == 'H' ? kHearts : s == 'D' ? kDiamonds : kClubs;
}

constexpr int SuitIndex(BridgeSuit s) {
    return s == BridgeSuit::Diamonds ? 1 : s == BridgeSuit::Hearts ? 2 : s == BridgeSuit::Spades ? 3 : 0;
}

inline int Len(const BiddingContext& c, BridgeSuit s) { return c.shape.SuitLength(s); }
inline int Hcp(const BiddingContext& c, BridgeSuit s) { return c.suitHcp[SuitIndex(s)]; }
inline bool Balanced(const BiddingContext& c) { return c.shape.IsBalanced(); }
inline bool WeVul(const BiddingContext& c) { return c.weVulnerable != 0; }
inline bool TheyVul(const BiddingContext& c) { return c.theyVulnerable != 0; }
inline int PartScore(const BiddingContext& c) { return c.ourPartScore; }

// At least one card and at least 3 HCP in the suit.
inline bool Guard(const BiddingContext& c, BridgeSuit s) { return Len(c, s) >= 1 && Hcp(c, s) >= 3; }
// len(H) > len(S), or HCP(H) > HCP(S); with neither, spades are chosen.
inline bool HeartsPreferred(const BiddingContext& c) {
    return Len(c, kHearts) > Len(c, kSpades) || Hcp(c, kHearts) > Hcp(c, kSpades);
}
inline bool ClubsPreferred(const BiddingContext& c) {
    return Len(c, kClubs) > Len(c, kDiamonds) || Hcp(c, kClubs) > Hcp(c, kDiamonds);
}
inline bool DiamondsPreferred(const BiddingContext& c) {
    return Len(c, kDiamonds) > Len(c, kClubs) || Hcp(c, kDiamonds) > Hcp(c, kClubs);
}
// Hearts, clubs, diamonds: the test of that name; spades: hearts not preferred.
bool Preferred(const BiddingContext& c, BridgeSuit s);

struct SuitPoints {
    BridgeSuit suit;
    int hcp;
};
// HCP of each suit named at least as given; with length also at least two
// cards in each.
bool Stoppers(const BiddingContext& c, std::initializer_list<SuitPoints> stops, bool withLength = false);

// The level of the first step whose part-score our part-score reaches, else
// `otherwise`: LevelByPartScore(c, {{60, 2}, {40, 3}, {20, 4}}, 5) bids two
// from 60, three from 40, four from 20, five below.
struct PartScoreStep {
    int partScore;
    int level;
};
int LevelByPartScore(const BiddingContext& c, std::initializer_list<PartScoreStep> steps, int otherwise);

// The call index of a bid in a suit.
constexpr int SuitBid(int level, BridgeSuit s) { return BidIndex(level, SuitIndex(s) + 1); }

// The effects. Each returns void so that a rule can `return Bid(c, k2H);`.
inline void Bid(BiddingContext& c, int call) { c.ratings[call] = 3; }
inline void Settled(BiddingContext& c, int call) {
    c.ratings[call] = 3;
    c.skipAdjustment = 1;
}
inline void Rate(BiddingContext& c, int call, int rating) { c.ratings[call] = rating; }
inline void Pass(BiddingContext& c) { c.ratings[kPass] = 3; }

// A ladder of suits over lengths: for each length in order, the first suit
// of the row held with that many cards is bid with its call (true); false
// when nothing matches. With `preferred` a suit must also be Preferred.
struct LadderStep {
    BridgeSuit suit;
    int call;
    bool preferred = false;
};
bool Ladder(BiddingContext& c, std::initializer_list<int> lengths, std::initializer_list<LadderStep> row);

// The condition of a clause: bounds that must all hold. Unset bounds hold.
struct When {
    int8_t hcpMin = 0, hcpMax = 40;
    int8_t lenMin[4] = {0, 0, 0, 0}, lenMax[4] = {13, 13, 13, 13};
    int8_t ptsMin[4] = {0, 0, 0, 0}, ptsMax[4] = {10, 10, 10, 10};
    int8_t balanced = -1, weVul = -1, theyVul = -1;
    int16_t partScoreMin = 0, partScoreMax = 1000;
    int8_t shortestMax = 13, longestMin = 0, shortestMin = 0;
    uint8_t guards = 0;     // suit bits by index
    uint8_t preferred = 0;  // suit bits by index
    // Each suit of the mask holds at most one card or at least this many HCP.
    uint8_t shortOrStrongSuits = 0;
    int8_t shortOrStrongHcp = 0;
    // Some suit holds at least this many cards with at least this many HCP.
    int8_t someSuitLen = 0, someSuitHcp = 0;
    // len(first) compared with len(second) (and the same for HCP): -1 fewer,
    // 0 as many, 1 more; the suit indices are -1 when unset.
    int8_t lenFirst = -1, lenSecond = -1, lenOrder = 0;
    int8_t hcpFirst = -1, hcpSecond = -1, hcpOrder = 0;
    uint8_t card = 0xFF;  // a card the hand holds (0xFF: none asked)
    bool (*test)(const BiddingContext&) = nullptr;
    const char* testName = nullptr;  // how a report names the test

    constexpr When Hcp(int lo, int hi = 40) const { When w = *this; w.hcpMin = int8_t(lo); w.hcpMax = int8_t(hi); return w; }
    constexpr When Len(BridgeSuit s, int lo, int hi = 13) const {
        When w = *this; w.lenMin[SuitIndex(s)] = int8_t(lo); w.lenMax[SuitIndex(s)] = int8_t(hi); return w;
    }
    constexpr When Hcp(BridgeSuit s, int lo, int hi = 10) const {
        When w = *this; w.ptsMin[SuitIndex(s)] = int8_t(lo); w.ptsMax[SuitIndex(s)] = int8_t(hi); return w;
    }
    constexpr When Balanced(bool on = true) const { When w = *this; w.balanced = on ? 1 : 0; return w; }
    constexpr When WeVul(bool on = true) const { When w = *this; w.weVul = on ? 1 : 0; return w; }
    constexpr When TheyVul(bool on = true) const { When w = *this; w.theyVul = on ? 1 : 0; return w; }
    constexpr When PartScore(int lo, int hi = 1000) const {
        When w = *this; w.partScoreMin = int16_t(lo); w.partScoreMax = int16_t(hi); return w;
    }
    constexpr When ShortestAtMost(int n) const { When w = *this; w.shortestMax = int8_t(n); return w; }
    constexpr When LongestAtLeast(int n) const { When w = *this; w.longestMin = int8_t(n); return w; }
    constexpr When ShortestAtLeast(int n) const { When w = *this; w.shortestMin = int8_t(n); return w; }
    constexpr When Guard(BridgeSuit s) const { When w = *this; w.guards = uint8_t(w.guards | 1 << SuitIndex(s)); return w; }
    constexpr When Preferred(BridgeSuit s) const {
        When w = *this; w.preferred = uint8_t(w.preferred | 1 << SuitIndex(s)); return w;
    }
    // "short or strong": each of the two suits a singleton, a void or at least `hcp` HCP.
    constexpr When ShortOrStrong(BridgeSuit a, BridgeSuit b, int hcp) const {
        When w = *this;
        w.shortOrStrongSuits = uint8_t(1 << SuitIndex(a) | 1 << SuitIndex(b));
        w.shortOrStrongHcp = int8_t(hcp);
        return w;
    }
    // "a six-card suit with 8 or more HCP in it": SomeSuit(6, 8).
    constexpr When SomeSuit(int len, int hcp) const {
        When w = *this; w.someSuitLen = int8_t(len); w.someSuitHcp = int8_t(hcp); return w;
    }
    // len(a) < len(b), len(a) = len(b), len(a) > len(b): Fewer, SameLength, Longer.
    constexpr When Fewer(BridgeSuit a, BridgeSuit b) const { return LenOrder(a, b, -1); }
    constexpr When SameLength(BridgeSuit a, BridgeSuit b) const { return LenOrder(a, b, 0); }
    constexpr When Longer(BridgeSuit a, BridgeSuit b) const { return LenOrder(a, b, 1); }
    // HCP(a) > HCP(b), HCP(a) <= HCP(b).
    constexpr When MorePoints(BridgeSuit a, BridgeSuit b) const { return HcpOrder(a, b, 1); }
    constexpr When NoMorePoints(BridgeSuit a, BridgeSuit b) const { return HcpOrder(a, b, -1); }
    constexpr When Holds(BridgeCard c) const { When w = *this; w.card = c.Value(); return w; }
    constexpr When If(bool (*t)(const BiddingContext&), const char* name = nullptr) const {
        When w = *this; w.test = t; w.testName = name; return w;
    }

    bool Holds(const BiddingContext& c) const;

private:
    constexpr When LenOrder(BridgeSuit a, BridgeSuit b, int order) const {
        When w = *this;
        w.lenFirst = int8_t(SuitIndex(a));
        w.lenSecond = int8_t(SuitIndex(b));
        w.lenOrder = int8_t(order);
        return w;
    }
    // -1 here means "not more".
    constexpr When HcpOrder(BridgeSuit a, BridgeSuit b, int order) const {
        When w = *this;
        w.hcpFirst = int8_t(SuitIndex(a));
        w.hcpSecond = int8_t(SuitIndex(b));
        w.hcpOrder = int8_t(order);
        return w;
    }
};

struct Clause {
    When when;
    int call;
    int rating = 3;
    bool settled = false;
    bool goOn = false;  // rate and go on with the next clause
    int8_t alsoCall = -1;  // a second call rated when the clause holds
    int8_t alsoRating = 0;
};

// "rate 5C 1 and go on"
constexpr Clause RateAndGoOn(When w, int call, int rating) { return {w, call, rating, false, true}; }
// "-> 3C, settled"
constexpr Clause SettledBid(When w, int call) { return {w, call, 3, true}; }
// "rate 2S 1; -> 3S"
constexpr Clause RateThenBid(When w, int alsoCall, int alsoRating, int call) {
    return {w, call, 3, false, false, int8_t(alsoCall), int8_t(alsoRating)};
}

// Runs the clauses in order: each that holds rates its call; the first
// that does not go on ends the rule (true). False when none ended it.
bool RunClauses(BiddingContext& c, const Clause* clauses, size_t count);
template <size_t N>
bool RunClauses(BiddingContext& c, const Clause (&clauses)[N]) {
    return RunClauses(c, clauses, N);
}
template <size_t N>
bool RunClauses(BiddingContext& c, const std::array<Clause, N>& clauses) {
    return RunClauses(c, clauses.data(), N);
}

// The commonest rule, one clause and what is bid otherwise: "w -> call;
// otherwise -> otherwise".
constexpr std::array<Clause, 2> IfElse(When w, int call, int otherwise) {
    return {{{w, call}, {When(), otherwise}}};
}

// A clause table as a rule of its own: rules.Add("1C-1D", ClauseRule<kRebid>).
template <const auto& kTable>
void ClauseRule(BiddingContext& c) {
    RunClauses(c, std::data(kTable), std::size(kTable));
}

// Told of each clause that fires: the table, its length and the clause's
// place in it.
using ClauseObserver = void (*)(const Clause* table, size_t count, size_t index);
// Null (the default) watches nothing.
void SetClauseObserver(ClauseObserver observer);

// A clause as text for reports: "HCP 13+, len(H) 4+ -> 4H".
std::string Describe(const Clause& clause);

// Rules of a situation table of the competitive auctions, by the other
// side's code: runs the rule of the code and returns 1, else 0.
struct CodeRule {
    uint32_t theirCode;
    BidRule rule;
};
int RunByTheirCode(BiddingContext& c, const CodeRule* rules, size_t count);
template <size_t N>
int RunByTheirCode(BiddingContext& c, const CodeRule (&rules)[N]) {
    return RunByTheirCode(c, rules, N);
}

// Rules that are tables of clauses, and rules built from shared clauses.
//
//   ClauseRule<kTable> also runs a ClauseList, which is built in a constexpr
//   function from the clauses several rules share:
//
//     constexpr ClauseList<16> ClubPreempt() {
//         ClauseList<16> k;
//         k.ByPartScore(When().Hcp(0, 6).Len(kClubs, 7), {{40, k3C}, {20, k4C}}, k5C);
//         return k;
//     }
//     constexpr auto kOverOneDiamond = ClubPreempt().Add(When().Hcp(13), k2D).Add(When(), kPass);
template <size_t N>
struct ClauseList {
    Clause at[N] = {};
    size_t count = 0;

    constexpr ClauseList& Add(const Clause& k) {
        at[count++] = k;  // a list too small for its clauses does not compile as a constant
        return *this;
    }
    constexpr ClauseList& Add(When w, int call) { return Add(Clause{w, call}); }
    template <size_t M>
    constexpr ClauseList& Add(const ClauseList<M>& more) {
        for (size_t i = 0; i < more.count; ++i)
            Add(more.at[i]);
        return *this;
    }
    // One clause per step: the first step whose part-score our part-score
    // reaches bids that step's call, below every step `otherwise`.
    struct Step {
        int partScore;
        int call;
    };
    constexpr ClauseList& ByPartScore(When w, std::initializer_list<Step> steps, int otherwise, bool settled = false) {
        int below = 1000;
        for (const Step& s : steps) {
            Add(Clause{w.PartScore(s.partScore, below - 1), s.call, 3, settled});
            below = s.partScore;
        }
        return Add(Clause{w.PartScore(0, below - 1), otherwise, 3, settled});
    }

    // The ladder of suits as clauses: for each length in order, each suit of
    // the row (preferred where the step says so) held with that many cards
    // bids its call; `w` holds for every clause.
    constexpr ClauseList& Ladder(std::initializer_list<int> lengths, std::initializer_list<LadderStep> row,
                                 When w = When()) {
        for (const int n : lengths)
            for (const LadderStep& s : row)
                Add(s.preferred ? w.Len(s.suit, n).Preferred(s.suit) : w.Len(s.suit, n), s.call);
        return *this;
    }

    constexpr const Clause* data() const { return at; }
    constexpr size_t size() const { return count; }
};

// The condition "stoppers S 2, H 3" (HCP in each suit named at least as
// given; with length also two cards in each) added to `w`.
constexpr When WithStoppers(When w, std::initializer_list<SuitPoints> stops, bool withLength = false) {
    for (const SuitPoints& s : stops)
        w = withLength ? w.Hcp(s.suit, s.hcp).Len(s.suit, 2) : w.Hcp(s.suit, s.hcp);
    return w;
}

