// Every rule of the competitive tables, and every rule the dispatcher calls
// itself, run over many random hands in the auctions that reach it: each run
// rates exactly one call 3, and the clauses that never fire are reported.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/competitive/AuctionTables.h"
#include "tests/games/bridge_ai/CallFor.h"
#include "tests/games/bridge_ai/ClauseCounts.h"
#include "tests/games/bridge_ai/RandomHand.h"

using namespace bridge_ai_test;

namespace {

// One rule to run and the auctions that lead to it. A rule shared by several table entries gets a
// Reached for each, so every entry is tested on its own auctions.
struct Reached {
    std::string name;  // the entry's auctions, or the rule's heading
    BidRule rule;
    std::vector<ListedAuction> auctions;
};

// Up to `most` of the auctions, spread over the list.
std::vector<ListedAuction> Some(const std::vector<ListedAuction>& all, size_t most) {
    if (all.size() <= most)
        return all;
    std::vector<ListedAuction> out;
    // Integer division spreads the picks: 10 auctions with most = 4 give indexes 0, 2, 5 and 7. No
    // index repeats, because the list is longer than most here.
    for (size_t i = 0; i < most; ++i)
        out.push_back(all[i * all.size() / most]);
    return out;
}

std::vector<Reached> EveryRule() {
    const BidRules& rules = BidRules::Program();
    std::vector<Reached> out;
    for (const AuctionTable* t : AuctionTables())
        for (size_t i = 0; i < t->EntryCount(); ++i)
            if (t->Entry(i).rule)
                out.push_back({std::string(t->Name()) + ": " + t->Entry(i).auction, t->Entry(i).rule,
                               Some(ExpandAuction(t->Entry(i).auction, nullptr), 4)});
    // A heading doubles as an auction pattern: the same string finds the rule and expands into its
    // auctions. One for which Rule returns nothing is skipped.
    for (const std::string& name : CompetitiveRuleNames())
        if (const BidRule rule = rules.Rule(name.c_str()))
            out.push_back({name, rule, Some(ExpandAuction(name.c_str(), nullptr), 4)});
    return out;
}

std::string CallsText(const ListedAuction& a) {
    std::string out;
    for (const BridgeCall call : a.calls)
        out += (out.empty() ? "" : " ") + Text(call);
    return out;
}

TEST(CompetitiveRules, EveryRunRatesOneCallAndTheNeverFiringClausesAreReported) {
    constexpr int kHandsPerRule = 4000;
    const int partScores[] = {0, 10, 20, 30, 40, 50, 60, 70};
    // The fixed seed repeats the same draws on each run. The generator later picks vulnerability
    // and part-score too, so a new entry changes those for the entries after it, while the hands
    // stay as they were.
    std::mt19937 rng(20240612);
    std::vector<BridgeHand> hands;
    for (int n = 0; n < kHandsPerRule; ++n)
        hands.push_back(RandomHand(rng));
    ClauseCounts::Start();
    int runs = 0;
    std::map<std::string, std::string> faults;
    const std::vector<Reached> reached = EveryRule();
    for (const Reached& r : reached) {
        // The counter gets a pointer to the name, so reached must stay alive and unchanged until
        // Report has run.
        ClauseCounts::Current().rule = &r.name;
        ASSERT_FALSE(r.auctions.empty()) << r.name;
        for (int n = 0; n < kHandsPerRule; ++n, ++runs) {
            const ListedAuction& listed = r.auctions[size_t(n) % r.auctions.size()];
            BridgeAuction auction;
            auction.Start(BridgeSeat::Seat4);
            for (const BridgeCall call : listed.calls)
                auction.AddCall(call);
            BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
            BiddingContext c(auction, nullptr, ai, hands[size_t(n)]);
            ai.EvaluateHand(c);
            c.weVulnerable = int(rng() % 2);
            c.theyVulnerable = int(rng() % 2);
            c.ourPartScore = partScores[rng() % 8];
            // The rule is called directly, so its starting ratings must be set here.
            for (int k = 0; k < kCallCount; ++k)
                c.ratings[k] = auction.IsLegal(CallAtIndex(k)) ? 0 : kIllegal;
            // The codes found from the calls must match the expanded auction, or the rule would
            // run in a situation it is not listed for.
            ASSERT_EQ(c.ourCode, listed.ourCode) << r.name;
            ASSERT_EQ(c.theirCode, listed.theirCode) << r.name;
            r.rule(c);
            int threes = 0;
            for (int k = 0; k < kCallCount; ++k)
                threes += c.ratings[k] == 3;
            // emplace keeps the first fault under a name, so a broken rule shows one example
            // auction instead of thousands.
            if (threes != 1)
                faults.emplace(r.name, std::to_string(threes) + " calls rated 3 after " + CallsText(listed));
        }
    }
    SetClauseObserver(nullptr);
    for (const auto& f : faults)
        ADD_FAILURE() << f.first << ": " << f.second;
    const size_t never = ClauseCounts::Current().Report(reached.size(), runs, "; ");
    RecordProperty("neverFired", int(never));
}

}  // namespace
