// The rules by name, and the competitive dispatcher's families.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "games/bridge_ai/bidding/BidRules.h"
#include "games/bridge_ai/bidding/SituationTables.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveFamilies.h"
#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

// Gathers the auctions of the three uncontested rule lists, each passed through BidRules::Key so
// that it compares directly with the names the registry stores. Entries whose keys agree merge in
// the set, so its size also tells whether the lists are free of duplicates.
std::set<std::string> UncontestedRuleNames() {
    std::set<std::string> names;
    struct List {
        const SituationEntry* entries;
        int count;
    };
    for (const List& l : {List{kMinorRuleEntries, kMinorRuleCount}, List{kMajorRuleEntries, kMajorRuleCount},
                          List{kOtherRuleEntries, kOtherRuleCount}})
        for (int i = 0; i < l.count; ++i)
            names.insert(BidRules::Key(l.entries[i].auction));
    return names;
}

TEST(BidRules, NamesOfOurCalls) {
    // The long form loses its spaces and its closing "– ?", the dashes become hyphens and 1NT
    // becomes 1N.
    EXPECT_EQ(BidRules::Key("1C – 1NT – 2C – ?"), "1C-1N-2C");
    EXPECT_EQ(BidRules::Key("1C-1D-1H"), "1C-1D-1H");
    EXPECT_EQ(BidRules::Key("1N"), "1N");
    // A name with the opponents' calls in parentheses keeps its inner spaces and its "?"; just the
    // blanks at both ends go.
    EXPECT_EQ(BidRules::Key(" (1C) X (P) 2C (P or X) 3D (P) ? "), "(1C) X (P) 2C (P or X) 3D (P) ?");
    BidRules rules;
    // Added in the long form and found by the short one, so a rule may be registered under either
    // spelling.
    rules.Add("1C – 1D – ?", [](BiddingContext& c) { c.ratings[k1H] = 3; });
    EXPECT_NE(rules.Rule("1C-1D"), nullptr);
    EXPECT_EQ(rules.Rule("1C-1H"), nullptr);
    // The same key as the first Add, though spelled differently, so it must be listed as a
    // duplicate.
    rules.Add("1C-1D", [](BiddingContext& c) { c.ratings[k1S] = 3; });
    EXPECT_EQ(rules.Duplicates(), std::vector<std::string>{"1C-1D"});
}

TEST(BidRules, EveryRegisteredNameIsAsked) {
    const BidRules& rules = BidRules::Program();
    EXPECT_TRUE(rules.Duplicates().empty());
    const std::set<std::string> uncontested = UncontestedRuleNames();
    // The sizes of the minor, major and other lists, 618 together. Two entries with the same key
    // would make the set smaller and fail here.
    EXPECT_EQ(uncontested.size(), size_t(212 + 220 + 186));
    // The two iterators come from separate calls, so CompetitiveTableNames must return a reference
    // to one lasting container. Returned by value, they would belong to two different temporaries.
    // The same holds for CompetitiveRuleNames.
    const std::set<std::string> tables(CompetitiveTableNames().begin(), CompetitiveTableNames().end());
    const std::set<std::string> direct(CompetitiveRuleNames().begin(), CompetitiveRuleNames().end());
    for (const std::string& name : rules.RuleNames()) {
        // A rule is reached from an uncontested entry or by a direct call of the dispatcher. A
        // misspelled name matches neither and would otherwise stay registered without ever being
        // run.
        EXPECT_TRUE(uncontested.count(name) || direct.count(name)) << "no table asks for the rule " << name;
    }
    for (const std::string& name : rules.TableNames()) {
        EXPECT_TRUE(tables.count(name)) << "the dispatcher asks for no table " << name;
    }
}

TEST(BidRules, ListsTheRulesNotWrittenYet) {
    const BidRules& rules = BidRules::Program();
    // One list grows through three stages: uncontested rules, competitive tables, direct rules.
    // The count of each stage is the size after it less the counts before it, so the stages must
    // keep this order.
    std::vector<std::string> missing;
    for (const std::string& name : UncontestedRuleNames())
        if (!rules.Rule(name.c_str()))
            missing.push_back(name);
    const size_t uncontested = missing.size();
    // Every rule entry of the uncontested tables has its rule.
    EXPECT_EQ(uncontested, 0u);
    for (const std::string& name : CompetitiveTableNames())
        if (!rules.Table(name.c_str()))
            missing.push_back("table " + name);
    const size_t tables = missing.size() - uncontested;
    // Every family of the competitive dispatcher has its table.
    EXPECT_EQ(tables, 0u);
    // As a set, a name the dispatcher uses more than once is looked up and counted once.
    std::set<std::string> direct(CompetitiveRuleNames().begin(), CompetitiveRuleNames().end());
    for (const std::string& name : direct)
        if (!rules.Rule(name.c_str()))
            missing.push_back(name);
    // And every rule the dispatcher calls itself.
    EXPECT_EQ(missing.size(), uncontested + tables);
    std::printf("rules not written yet: %zu of %d uncontested rules, %zu of %zu competitive tables, %zu of %zu "
                "competitive rules\n",
                uncontested, 618, tables, CompetitiveTableNames().size(), missing.size() - uncontested - tables,
                direct.size());
    std::string line;
    for (const std::string& name : missing) {
        // Flushes the line before a name would take it past 100 characters. The separator is not
        // counted, so a full line can reach 102.
        if (line.size() + name.size() > 100) {
            std::printf("  %s\n", line.c_str());
            line.clear();
        }
        line += (line.empty() ? "" : ", ") + name;
    }
    if (!line.empty())
        std::printf("  %s\n", line.c_str());
    RecordProperty("missing", int(missing.size()));
}

TEST(CompetitiveDispatch, EveryOurCodeIsTheEncodingOfItsCalls) {
    for (const CompetitiveFamily& f : CompetitiveFamilies()) {
        std::vector<BridgeCall> calls;
        std::string text = f.calls;
        size_t i = 0;
        // Cuts the family's calls at single spaces. The last call has no space after it, so its
        // end is the end of the text, and i then passes the size and ends the loop.
        while (i < text.size()) {
            size_t j = text.find(' ', i);
            if (j == std::string::npos)
                j = text.size();
            calls.push_back(Call(text.substr(i, j - i)));
            i = j + 1;
        }
        EXPECT_EQ(SituationCodeOfCalls(calls.data(), int(calls.size())), f.ourCode) << f.calls;
    }
}

TEST(CompetitiveDispatch, Families) {
    struct Row {
        // One hex digit for each call of a side, the first call in the highest digit: 0x13 is 1C
        // then 1H. B is a double, C a redouble and E a pass, so 0x1C1 against 0xBEE is 1C (X) XX
        // (P) 2C (P).
        uint32_t ours;
        uint32_t theirs;
        const char* name;  // "" none, "raise", "pass"
    };
    const Row rows[] = {
        // The opponents passed: not competitive.
        {0x13, 0xE, ""},
        {0x13, 0xEE, ""},
        {0x13, 0xEEB, ""},
        {0x135, 0xEEEE, ""},
        {0x13, kOverflowCode, ""},
        // A double of our first or second call is.
        {0x13, 0xEB, "1C 1H"},
        {0x1, 0xB, "1C"},
        {0xE3, 0x1EE, "1H"},
        {0xE12, 0x3E3, "1C 1D"},
        {0xE1C, 0x3EB, ""},
        {0xDA, 0x5, ""},
        {0x1DD8, 0x2, ""},
        {0x178, 0xBEE, "raise"},
        {0x175, 0xBEE, "pass"},
        {0x395, 0x2EE, ""},
        {0x394, 0x2EE, "pass"},
        {0x1C1, 0xBEE, "1C (X) XX (any call) 2C (any call) ?"},
        {0xE2C2, 0x1EBEE, "1D (X) XX (any call) 2D (any call) ?"},
        {0xB89, 0x1EEE, ""},
        {0xB89, 0x31BE, "(1H) X (2C) 2H (P or X) 3S (P) ?"},
        {0xB67, 0x1EBE, "(1C) X (P) 2C (P or X) 3D (P) ?"},
        {0xEB67, 0x1EEBE, "(1C) X (P) 2C (P or X) 3D (P) ?"},
        {0xB78, 0x12BE, "(1C) X (1D) 2D (P or X) 3H (P) ?"},
        {0xB78, 0x2EEE, "(1D) X (P) 2D (P or X) 3H (P) ?"},
    };
    for (const Row& r : rows) {
        // Null means no family and is tested first, before kind is read. The two raise kinds give
        // the same word, so a row does not tell hearts from spades; other families are compared by
        // name.
        const CompetitiveFamily* f = CompetitiveFamilyFor(r.ours, r.theirs);
        const std::string got = !f ? "" : f->kind == CompetitiveFamily::kRaiseHearts || f->kind == CompetitiveFamily::kRaiseSpades
                                              ? "raise"
                                          : f->kind == CompetitiveFamily::kPass ? "pass"
                                                                                : f->name;
        EXPECT_EQ(got, r.name) << std::hex << r.ours << " " << r.theirs;
    }
}

TEST(CompetitiveDispatch, InlineRaises) {
    // 1C (X) 2D (P) 3H (P) ?: four hearts with three, else Pass.
    EXPECT_EQ(CallFor("S:K74 H:K83 D:KQ9852 C:3", 'N', "1C X 2D P 3H P").Text(), "4H");
    // One heart fewer than the hand above, two instead of three, turns the raise to game into a
    // pass.
    EXPECT_EQ(CallFor("S:K743 H:K8 D:KQ9852 C:3", 'N', "1C X 2D P 3H P").Text(), "Pass");
    // 1H (X) 2S (P) 3S (P) ?: Pass whatever the hand.
    EXPECT_EQ(CallFor("S:AKJ743 H:K8 D:KQ9 C:32", 'N', "1H X 2S P 3S P").Text(), "Pass");
}

}  // namespace
