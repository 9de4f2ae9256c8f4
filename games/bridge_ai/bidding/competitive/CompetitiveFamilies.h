#pragma once
// The families of our side's calls that the competitive dispatcher knows,
// as data: our code with our calls written beside it, and what it does.
#include <cstdint>
#include <vector>

struct CompetitiveFamily {
    enum Kind : uint8_t {
        kOneCallTable,     // the family's situation table; handled once it exists
        kTwoCallTable,     // the family's situation table; its result stands
        kRaiseHearts,      // 4H with three hearts, else Pass
        kRaiseSpades,      // 4S with three spades, else Pass
        kPass,
        kRule,             // the rule of `name`, whatever the opponents called
        kRuleByTheirCode,  // the rule of `name` when their code is one listed
    };
    uint32_t ourCode;
    const char* calls;   // our side's calls: "1C 2D 3H"
    Kind kind;
    bool alsoAfterPass;  // the same with a pass of ours before them
    const char* name;    // the table or rule asked for
    uint32_t theirCodes[6];
};

// In the order the dispatcher tries them.
const std::vector<CompetitiveFamily>& CompetitiveFamilies();

// The family of our side's calls when the auction is competitive; null when
// the opponents have only passed (or passed twice and then only passed or
// doubled) and for every code no family lists.
const CompetitiveFamily* CompetitiveFamilyFor(uint32_t ourCode, uint32_t theirCode);
