#pragma once
// The bidding rules, found by name.
//
// The situation tables name a rule for each auction they hand to one; the
// competitive dispatcher names the situation table of each family of our
// side's calls and a few rules it calls itself. A rule is a plain function
// registered under that name; a name with nothing registered is a rule not
// written yet, and the caller then does what it does for an auction it does
// not know (the uncontested tables rate nothing, so the seat passes; the
// competitive dispatcher answers 0, so the uncontested tables answer as if
// the opponents had passed). tests/games/bridge_ai/RuleRegistryTest.cpp
// lists every name still missing.
//
// Writing a rule
//
//   A rule reads the BiddingContext (hcp, suitHcp, shape, the vulnerability,
//   ourPartScore; a competitive rule also theirCode) and rates calls: 3 for
//   its call, 1 or 2 for calls it grades as plausible. It never writes -1,
//   keeps no state and may set skipAdjustment (the "settled" of a rule
//   whose call already allows for the part-score). A 3 on a call that is
//   not legal now becomes a Pass in the decision core, so a rule that
//   serves several auctions need not test legality. The helpers of
//   RuleKit.h read like the rule texts: Len(c, kHearts) >= 5, Hcp(c, kSpades),
//   Guard(c, kClubs), HeartsPreferred(c), Bid(c, k2H), Rate(c, k5C, 1),
//   Settled(c, k3C), and clause tables (RuleKit.h) for rules printed as
//   tables.
//
//     // 1C-1D-?: the opener's rebid.
//     void RebidOneClubOneDiamond(BiddingContext& c) {
//         if (c.hcp >= 19) {
//             if (Len(c, kHearts) >= 4) return Bid(c, k3H);
//             ...
//         }
//         ...
//     }
//
// Registering it
//
//   Uncontested rules live in games/bridge_ai/bidding/uncontested/, one
//   file per group of auctions, each with a registration function that
//   UncontestedRules.cpp calls (declare it in UncontestedRules.h):
//
//     void RegisterOneClubRebids(BidRules& rules) {
//         rules.Add("1C-1D", RebidOneClubOneDiamond);
//         rules.Add("1C – 1H – ?", RebidOneClubOneHeart);  // the same form
//     }
//
//   The name is the auction of our side's calls, opener first: "1C-1D-1H"
//   or "1C – 1D – 1H – ?" (NT or N for notrump); the four rules of the
//   other openings with names of their own are registered under their
//   auctions too ("1N" RespondToOneNotrump, "1N-2C" AnswerStayman, "2C"
//   RespondToTwoClubs, "2D" RespondToWeakTwo).
//
//   Competitive rules live in games/bridge_ai/bidding/competitive/ and are
//   registered by CompetitiveRules.cpp the same way. The dispatcher asks
//   for the situation table of each family of our side's calls with
//   AddTable, under our calls written with spaces: "1C", "1NT", "X" (our
//   one-call families; a leading pass is the same family), "1C 1D",
//   "1C XX", "X 2D", "X P" (two calls); a table returns 1 when it handled
//   the auction, else 0. The rules it calls itself are registered with Add
//   under the auction of their heading: "1C (X) XX (any call) 2C (any call) ?",
//   "(1C) X (P) 2C (P or X) 3D (P) ?", "(1C) X (1D) 2D (P or X) 3H (P) ?".
//   CompetitiveNames() lists every name the dispatcher asks for.
#include <string>
#include <vector>

struct BiddingContext;

using BidRule = void (*)(BiddingContext& c);
using BidTable = int (*)(BiddingContext& c);

class BidRules {
public:
    // The rules of the program: filled on first use by
    // RegisterUncontestedRules and RegisterCompetitiveRules.
    static const BidRules& Program();

    void Add(const char* name, BidRule rule);
    void AddTable(const char* name, BidTable table);

    // Null when nothing is registered under the name.
    BidRule Rule(const char* name) const;
    BidTable Table(const char* name) const;

    // Every name registered twice (the later registration wins).
    const std::vector<std::string>& Duplicates() const { return duplicates_; }
    std::vector<std::string> RuleNames() const;
    std::vector<std::string> TableNames() const;

    // The key of a name: an auction of our side without parentheses is
    // written "1C-1D-1N" (dashes, N for notrump, no question mark); other
    // names are kept as they are, outer spaces trimmed.
    static std::string Key(const char* name);

private:
    template <typename F>
    struct Named {
        std::string name;
        F fn;
    };

    std::vector<Named<BidRule>> rules_;
    std::vector<Named<BidTable>> tables_;
    std::vector<std::string> duplicates_;
};

// Every name the competitive dispatcher asks for: first the situation
// tables (AddTable), then the rules it calls itself (Add).
const std::vector<std::string>& CompetitiveTableNames();
const std::vector<std::string>& CompetitiveRuleNames();
