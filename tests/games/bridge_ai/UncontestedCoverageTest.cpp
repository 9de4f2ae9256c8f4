// Every rule of the uncontested tables run over many random hands: each
// run rates exactly one legal call 3, and the clauses that never fire are
// reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/SituationTables.h"
#include "tests/games/bridge_ai/CallFor.h"
#include "tests/games/bridge_ai/ClauseCounts.h"
#include "tests/games/bridge_ai/RandomHand.h"

using namespace bridge_ai_test;

namespace {

// "1C-1D-1N" as the uncontested calls "1C P 1D P 1N P".
std::string UncontestedCalls(const std::string& auction) {
    // Adds a pass after each call, the last one included, so that the turn is with our side again.
    std::string out;
    size_t i = 0;
    while (i < auction.size()) {
        size_t j = auction.find('-', i);
        if (j == std::string::npos)
            j = auction.size();
        out += auction.substr(i, j - i) + " P ";
        i = j + 1;
    }
    // Drops the blank after the last pass. The auction must not be empty, as pop_back on an empty
    // string is undefined.
    out.pop_back();
    return out;
}

// The evaluation of a hand, made once and copied into each run's context.
struct Evaluation {
    BridgeHandShape shape;
    int hcp, suitHcp[4], aces, kings, queens, jacks, distributionPoints;
};

TEST(UncontestedRules, EveryRunRatesOneLegalCallAndTheNeverFiringClausesAreReported) {
    // ZC_RULE_COVERAGE_HANDS=N ZC_RULE_COVERAGE_SEED=S for a longer or another run.
    const char* handsSetting = std::getenv("ZC_RULE_COVERAGE_HANDS");
    const char* seedSetting = std::getenv("ZC_RULE_COVERAGE_SEED");
    // At least one hand, even when the setting is not a number and atoi gives 0, because hands[0]
    // is read below.
    const int kHands = handsSetting ? std::max(1, std::atoi(handsSetting)) : 6000;
    const int partScores[] = {0, 10, 20, 30, 40, 50, 60, 70};
    // A fixed default seed gives the same hands on each run, so a reported fault can be repeated.
    std::mt19937 rng(seedSetting ? uint32_t(std::strtoul(seedSetting, nullptr, 10)) : 20240611u);
    std::vector<BridgeHand> hands;
    std::vector<Evaluation> evaluations;
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    const BridgeAuction none = Auction('N', "");
    for (int n = 0; n < kHands; ++n) {
        hands.push_back(RandomHand(rng));
        BiddingContext c(none, nullptr, ai, hands.back());
        ai.EvaluateHand(c);
        Evaluation e{c.shape, c.hcp, {}, c.aces, c.kings, c.queens, c.jacks, c.distributionPoints};
        std::copy(c.suitHcp, c.suitHcp + 4, e.suitHcp);
        evaluations.push_back(e);
    }
    // Counting starts after the hands are evaluated, and the observer is taken away once the rules
    // have run.
    ClauseCounts::Start();
    int rules = 0, runs = 0;
    std::map<std::string, std::string> faults;
    for (const SituationTable t : {SituationTable::kMinor, SituationTable::kMajor, SituationTable::kOther}) {
        for (int i = 0; i < SituationCount(t); ++i) {
            const SituationAction& a = SituationAt(t, i);
            if (a.kind != SituationAction::kRule || !a.rule)
                continue;
            ++rules;
            const std::string name = BidRules::Key(a.auction);
            // Holds the address of a string local to this pass of the loop, so it has to be set
            // anew for each rule before the rule runs.
            ClauseCounts::Current().rule = &name;
            const BridgeAuction auction = Auction('N', UncontestedCalls(name));
            // Legality depends on the auction alone, so it is worked out once for each rule and
            // copied into every run's ratings.
            int legal[kCallCount];
            for (int k = 0; k < kCallCount; ++k)
                legal[k] = auction.IsLegal(CallAtIndex(k)) ? 0 : kIllegal;
            {
                // The runs below skip EvaluateHand and write the code themselves. This one full
                // evaluation proves that the code written is the one the auction really gives.
                BiddingContext c(auction, nullptr, ai, hands[0]);
                ai.EvaluateHand(c);
                ASSERT_EQ(c.ourCode, a.code) << name;
            }
            // Every hand with every part-score, the vulnerability turning round.
            for (int n = 0; n < kHands; ++n) {
                const Evaluation& e = evaluations[size_t(n)];
                // Eight runs a hand, so 6000 hands make 48000 runs of each rule.
                for (int p = 0; p < 8; ++p, ++runs) {
                    BiddingContext c(auction, nullptr, ai, hands[size_t(n)]);
                    c.ourCode = a.code;
                    c.shape = e.shape;
                    c.hcp = e.hcp;
                    std::copy(e.suitHcp, e.suitHcp + 4, c.suitHcp);
                    c.aces = e.aces;
                    c.kings = e.kings;
                    c.queens = e.queens;
                    c.jacks = e.jacks;
                    c.distributionPoints = e.distributionPoints;
                    // The two low bits of n + p: 0 is neither side vulnerable, 1 ours, 2 theirs, 3
                    // both. Each hand meets every combination twice over its eight part-scores.
                    c.weVulnerable = (n + p) & 1;
                    c.theyVulnerable = (n + p) >> 1 & 1;
                    c.ourPartScore = partScores[p];
                    // A fresh start for each run: 0 for a legal call and kIllegal for the others,
                    // with nothing left from the run before.
                    std::copy(legal, legal + kCallCount, c.ratings);
                    a.rule(c);
                    int threes = 0, chosen = -1;
                    for (int k = 0; k < kCallCount; ++k)
                        if (c.ratings[k] == 3) {
                            ++threes;
                            chosen = k;
                        }
                    // Legality is looked up only when exactly one call has a 3, which also keeps
                    // chosen from being -1 as an index. emplace keeps the first fault of a rule,
                    // so a rule that fails on thousands of hands is reported once.
                    if (threes != 1)
                        faults.emplace(name, std::to_string(threes) + " calls rated 3");
                    else if (legal[chosen] == kIllegal)
                        faults.emplace(name, "bids " + Text(CallAtIndex(chosen)) + ", not legal");
                }
            }
        }
    }
    SetClauseObserver(nullptr);
    for (const auto& f : faults)
        ADD_FAILURE() << f.first << ": " << f.second;
    // The number of clauses that never fired is recorded and not checked, since a rare clause may
    // find no fitting hand among the random ones.
    const size_t never = ClauseCounts::Current().Report(size_t(rules), runs, " ");
    RecordProperty("neverFired", int(never));
}

}  // namespace
