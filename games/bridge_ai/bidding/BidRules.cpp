/*
 * Keeps rules and situation tables in two vectors sorted by name, so a lookup is a binary search.
 * Rule names pass through Key both when registered and when looked up, so different spellings of
 * one auction meet; table names are compared exactly as given. Both kinds report repeated names in
 * one shared list.
 */
#include "games/bridge_ai/bidding/BidRules.h"

#include <algorithm>

namespace {

// Inserting at the lower bound keeps the list sorted, which Find relies on. A repeated key
// replaces the function in place, so a name registered three times appears twice in dups.
template <typename F, typename List>
void Put(List& list, const std::string& key, F fn, std::vector<std::string>& dups) {
    auto it = std::lower_bound(list.begin(), list.end(), key, [](const auto& n, const std::string& k) { return n.name < k; });
    if (it != list.end() && it->name == key) {
        dups.push_back(key);
        it->fn = fn;
        return;
    }
    list.insert(it, {key, fn});
}

template <typename List>
auto Find(const List& list, const std::string& key) -> decltype(list.begin()->fn) {
    auto it = std::lower_bound(list.begin(), list.end(), key, [](const auto& n, const std::string& k) { return n.name < k; });
    // The lower bound may be a different, later name, so equality is tested too.
    return it != list.end() && it->name == key ? it->fn : nullptr;
}

template <typename List>
std::vector<std::string> Names(const List& list) {
    std::vector<std::string> out;
    for (const auto& n : list)
        out.push_back(n.name);
    return out;
}

}  // namespace

std::string BidRules::Key(const char* name) {
    std::string s(name ? name : "");
    const bool ours = s.find('(') == std::string::npos;
    // With parentheses, inner spaces, NT and question marks all stay significant.
    if (!ours) {
        const size_t a = s.find_first_not_of(' ');
        const size_t b = s.find_last_not_of(' ');
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    }
    // "1C – 1NT – ?" and "1C-1N" are one name.
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(s[i]);
        // These three bytes are the UTF-8 en dash.
        if (ch == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
            static_cast<unsigned char>(s[i + 2]) == 0x93) {
            out += '-';
            i += 2;
        } else if (ch == ' ' || ch == '?') {
            continue;
        } else if (ch == 'T' && i > 0 && s[i - 1] == 'N') {
            continue;
        } else {
            out += char(ch);
        }
    }
    // Dropping the question mark of "1C – 1NT – ?" leaves "1C-1N-", so the trailing dash goes too.
    while (!out.empty() && out.back() == '-')
        out.pop_back();
    return out;
}

void BidRules::Add(const char* name, BidRule rule) { Put(rules_, Key(name), rule, duplicates_); }

void BidRules::AddTable(const char* name, BidTable table) {
    Put(tables_, std::string(name ? name : ""), table, duplicates_);
}

BidRule BidRules::Rule(const char* name) const { return Find(rules_, Key(name)); }

BidTable BidRules::Table(const char* name) const { return Find(tables_, std::string(name ? name : "")); }

std::vector<std::string> BidRules::RuleNames() const { return Names(rules_); }

std::vector<std::string> BidRules::TableNames() const { return Names(tables_); }
