// The entry of the competitive auctions: an auction in which the opponents
// bid, redoubled or doubled early goes to the situation table of the family
// of our side's calls, to a rule, or is rated here.
#include "games/bridge_ai/BridgePlayerAI.h"
#include "games/bridge_ai/bidding/BidRules.h"
#include "games/bridge_ai/bidding/competitive/CompetitiveFamilies.h"

namespace {

int DigitCount(uint32_t code) {
    int n = 0;
    while (code) {
        ++n;
        code >>= 4;
    }
    return n;
}

// Their only call a pass; their first two calls passes and every later one
// a pass or a double; or a code that overflowed.
bool Uncontested(uint32_t theirCode) {
    if (theirCode == 0xE || theirCode == kOverflowCode)
        return true;
    const int n = DigitCount(theirCode);
    if (n < 2 || (theirCode >> (4 * (n - 2))) != 0xEE)
        return false;
    for (int i = 0; i < n - 2; ++i) {
        const uint32_t d = theirCode >> (4 * i) & 0xF;
        if (d != 0xE && d != 0xB)
            return false;
    }
    return true;
}

// Raise to four of the major with three cards, else Pass.
void Raise(BiddingContext& c, BridgeSuit major) {
    if (c.shape.SuitLength(major) >= 3)
        c.ratings[major == BridgeSuit::Hearts ? k4H : k4S] = 3;
    else
        c.ratings[kPass] = 3;
}

int RunTable(const char* name, BiddingContext& c) {
    const BidTable table = BidRules::Program().Table(name);
    return table ? table(c) : 0;
}

int RunRule(const char* name, BiddingContext& c) {
    const BidRule rule = BidRules::Program().Rule(name);
    if (!rule)
        return 0;
    rule(c);
    return 1;
}

}  // namespace

const CompetitiveFamily* CompetitiveFamilyFor(uint32_t ourCode, uint32_t theirCode) {
    if (Uncontested(theirCode))
        return nullptr;
    const int digits = DigitCount(ourCode);
    const bool afterPass = digits >= 2 && (ourCode >> (4 * (digits - 1))) == 0xE;
    const uint32_t core = afterPass ? ourCode & ((1u << (4 * (digits - 1))) - 1) : ourCode;
    for (const CompetitiveFamily& f : CompetitiveFamilies()) {
        if (f.ourCode != core || (afterPass && !f.alsoAfterPass))
            continue;
        if (f.kind != CompetitiveFamily::kRuleByTheirCode)
            return &f;
        for (const uint32_t their : f.theirCodes)
            if (their && their == theirCode)
                return &f;
    }
    return nullptr;
}

int BridgeSAYCPlayerAI::DispatchCompetitive(BiddingContext& c) {
    const CompetitiveFamily* f = CompetitiveFamilyFor(c.ourCode, c.theirCode);
    if (!f)
        return 0;
    switch (f->kind) {
    case CompetitiveFamily::kOneCallTable:
        // A one-call family counts as handled once its table exists.
        if (const BidTable table = BidRules::Program().Table(f->name)) {
            table(c);
            return 1;
        }
        return 0;
    case CompetitiveFamily::kTwoCallTable:
        return RunTable(f->name, c);
    case CompetitiveFamily::kRaiseHearts:
        Raise(c, BridgeSuit::Hearts);
        return 1;
    case CompetitiveFamily::kRaiseSpades:
        Raise(c, BridgeSuit::Spades);
        return 1;
    case CompetitiveFamily::kPass:
        c.ratings[kPass] = 3;
        return 1;
    case CompetitiveFamily::kRule:
    case CompetitiveFamily::kRuleByTheirCode:
        return RunRule(f->name, c);
    }
    return 0;
}
