#pragma once
// Which rows of the clause tables fire while rules run over many hands, and
// the report of the rows that never fired.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/bridge_ai/bidding/RuleKit.h"

namespace bridge_ai_test {

struct ClauseCounts {
    struct TableCount {
        size_t count = 0;
        std::vector<long> fired;
        std::set<std::string> rules;
    };
    std::map<const Clause*, TableCount> tables;
    const std::string* rule = nullptr;  // the rule running now

    static ClauseCounts& Current() {
        static ClauseCounts counts;
        return counts;
    }
    static void Observe(const Clause* table, size_t count, size_t index) {
        TableCount& t = Current().tables[table];
        t.count = count;
        t.fired.resize(count);
        ++t.fired[index];
        t.rules.insert(*Current().rule);
    }

    // Forgets what was counted and counts from now on.
    static void Start() {
        Current() = ClauseCounts();
        SetClauseObserver(Observe);
    }

    // Prints the counts and every row that never fired, the rules that ran
    // it joined by `separator`; returns how many never fired.
    size_t Report(size_t rules, int runs, const char* separator) const {
        std::vector<std::string> never;
        size_t clauses = 0;
        for (const auto& [table, count] : tables) {
            clauses += count.count;
            std::string names;
            for (const std::string& r : count.rules)
                names += (names.empty() ? "" : separator) + r;
            for (size_t k = 0; k < count.count; ++k)
                if (count.fired[k] == 0)
                    never.push_back(names + " row " + std::to_string(k + 1) + ": " + Describe(table[k]));
        }
        std::printf("%zu rules run %d times; %zu clause rows in %zu tables, %zu never fired:\n", rules, runs, clauses,
                    tables.size(), never.size());
        for (const std::string& line : never)
            std::printf("  %s\n", line.c_str());
        return never.size();
    }
};

}  // namespace bridge_ai_test
