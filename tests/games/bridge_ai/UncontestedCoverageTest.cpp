// Every rule of the uncontested tables run over many random hands: each
// run rates exactly one legal call 3, and the clauses that never fire are
// reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/bridge_ai/bidding/RuleKit.h"
#include "games/bridge_ai/bidding/SituationTables.h"
#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

// "1C-1D-1N" as the uncontested calls "1C P 1D P 1N P".
std::string UncontestedCalls(const std::string& auction) {
    std::string out;
    size_t i = 0;
    while (i < auction.size()) {
        size_t j = auction.find('-', i);
        if (j == std::string::npos)
            j = auction.size();
        out += auction.substr(i, j - i) + " P ";
        i = j + 1;
    }
    out.pop_back();
    return out;
}

int HcpOf(const std::vector<int>& cards) {
    int hcp = 0;
    for (const int card : cards)
        hcp += std::max(0, card % 13 - 8);  // jack 9 .. ace 12
    return hcp;
}

// A hand of thirteen of the 52 cards (suit = card / 13, rank = card % 13, two
// 0 .. ace 12), steered towards a random strength and sometimes a long suit.
BridgeHand RandomHand(std::mt19937& rng) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[size_t(i)] = i;
    std::shuffle(deck.begin(), deck.end(), rng);
    std::vector<int> hand(deck.begin(), deck.begin() + 13), rest(deck.begin() + 13, deck.end());
    auto swapIn = [&](auto wanted, auto leaving) {
        std::shuffle(rest.begin(), rest.end(), rng);
        std::shuffle(hand.begin(), hand.end(), rng);
        auto in = std::find_if(rest.begin(), rest.end(), wanted);
        auto out = std::find_if(hand.begin(), hand.end(), leaving);
        if (in == rest.end() || out == hand.end())
            return false;
        std::swap(*in, *out);
        return true;
    };
    if (rng() % 3 == 0) {
        const int suit = int(rng() % 4), length = 5 + int(rng() % 5);
        for (int n = 0; n < 13 && int(std::count_if(hand.begin(), hand.end(), [&](int c) { return c / 13 == suit; })) < length; ++n)
            swapIn([&](int c) { return c / 13 == suit; }, [&](int c) { return c / 13 != suit; });
    }
    const int target = int(rng() % 38);
    for (int n = 0; n < 60 && HcpOf(hand) < target; ++n)
        if (!swapIn([](int c) { return c % 13 >= 9; }, [](int c) { return c % 13 < 9; }))
            break;
    for (int n = 0; n < 60 && HcpOf(hand) > target; ++n)
        if (!swapIn([](int c) { return c % 13 < 9; }, [](int c) { return c % 13 >= 9; }))
            break;
    BridgeHand h;
    for (const int card : hand)
        h.AddCard(BridgeCard(BridgeRank(uint8_t(card % 13 + 1)), SuitAtIndex(card / 13)));
    return h;
}

struct TableCount {
    size_t count = 0;
    std::vector<long> fired;
    std::set<std::string> rules;
};

std::map<const Clause*, TableCount> gCounts;
const std::string* gRule = nullptr;

void Count(const Clause* table, size_t count, size_t index) {
    TableCount& t = gCounts[table];
    t.count = count;
    t.fired.resize(count);
    ++t.fired[index];
    t.rules.insert(*gRule);
}

TEST(UncontestedRules, EveryRunRatesOneLegalCallAndTheNeverFiringClausesAreReported) {
    constexpr int kHandsPerRule = 4000;
    const int partScores[] = {0, 10, 20, 30, 40, 50, 60, 70};
    std::mt19937 rng(20240611);
    std::vector<BridgeHand> hands;
    for (int n = 0; n < kHandsPerRule; ++n)
        hands.push_back(RandomHand(rng));
    SetClauseObserver(Count);
    int rules = 0, runs = 0;
    std::map<std::string, std::string> faults;
    for (const SituationTable t : {SituationTable::kMinor, SituationTable::kMajor, SituationTable::kOther}) {
        for (int i = 0; i < SituationCount(t); ++i) {
            const SituationAction& a = SituationAt(t, i);
            if (a.kind != SituationAction::kRule || !a.rule)
                continue;
            ++rules;
            const std::string name = BidRules::Key(a.auction);
            gRule = &name;
            const BridgeAuction auction = Auction('N', UncontestedCalls(name));
            for (int n = 0; n < kHandsPerRule; ++n, ++runs) {
                const BridgeHand& hand = hands[size_t(n)];
                BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
                BiddingContext c(auction, nullptr, ai, hand);
                ai.EvaluateHand(c);
                c.weVulnerable = int(rng() % 2);
                c.theyVulnerable = int(rng() % 2);
                c.ourPartScore = partScores[rng() % 8];
                for (int k = 0; k < kCallCount; ++k)
                    c.ratings[k] = auction.IsLegal(CallAtIndex(k)) ? 0 : kIllegal;
                ASSERT_EQ(c.ourCode, a.code) << name;
                a.rule(c);
                int threes = 0, chosen = -1;
                for (int k = 0; k < kCallCount; ++k)
                    if (c.ratings[k] == 3) {
                        ++threes;
                        chosen = k;
                    }
                if (threes != 1)
                    faults.emplace(name, std::to_string(threes) + " calls rated 3");
                else if (!auction.IsLegal(CallAtIndex(chosen)))
                    faults.emplace(name, "bids " + Text(CallAtIndex(chosen)) + ", not legal");
            }
        }
    }
    SetClauseObserver(nullptr);
    for (const auto& f : faults)
        ADD_FAILURE() << f.first << ": " << f.second;
    std::vector<std::string> never;
    size_t clauses = 0;
    for (const auto& [table, count] : gCounts) {
        clauses += count.count;
        std::string names;
        for (const std::string& r : count.rules)
            names += (names.empty() ? "" : " ") + r;
        for (size_t k = 0; k < count.count; ++k)
            if (count.fired[k] == 0)
                never.push_back(names + " row " + std::to_string(k + 1) + ": " + Describe(table[k]));
    }
    std::printf("%d rules run %d times; %zu clause rows in %zu tables, %zu never fired:\n", rules, runs, clauses,
                gCounts.size(), never.size());
    for (const std::string& line : never)
        std::printf("  %s\n", line.c_str());
    RecordProperty("neverFired", int(never.size()));
}

}  // namespace
