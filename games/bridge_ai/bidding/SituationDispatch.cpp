// The three uncontested situation tables: lookup by our side's code and the
// action of each entry.
#include <algorithm>
#include <vector>

#include "games/bridge_ai/BridgePlayerAI.h"
#include "games/bridge_ai/bidding/SituationTables.h"
#include "games/bridge_ai/bidding/uncontested/SlamConventions.h"

// The strain depends on the hand in c at the moment of the call, not on the table. For kIfLength
// with minLength 4, three cards of the suit give notrump and four give the suit.
BridgeStrain AgreedStrain::Of(const BiddingContext& c) const {
    switch (kind) {
    case kFixed:
        return BridgeStrain(strain);
    case kIfLength:
        return c.shape.SuitLength(BridgeStrain(strain).Suit()) >= minLength ? BridgeStrain(strain) : BridgeStrain::NoTrump;
    case kGerberSearch:
        // Both tests must hold in the same suit: six spades with 7 points are passed over, and six
        // hearts with 8 are then taken.
        for (int i = 3; i >= 0; --i)
            if (c.shape.SuitLength(SuitAtIndex(i)) >= 6 && c.suitHcp[i] >= 8)
                return SuitAtIndex(i).Strain();
        return BridgeStrain::NoTrump;
    }
    return BridgeStrain::NoTrump;
}

namespace {

using Actions = std::vector<SituationAction>;

// Looks the rule up once, while the table is built, so a rule registered later does not reach the
// entry. The answer 0 and the notrump strain are fillers that the kRule and kPass cases of
// RunSituation do not use.
void AddEntries(Actions& v, const SituationEntry* e, int n, SituationAction::Kind kind, const BidRules& rules) {
    for (int i = 0; i < n; ++i)
        v.push_back({e[i].code, kind, 0, Fixed(BridgeStrain::NoTrump), e[i].auction,
                     kind == SituationAction::kRule ? rules.Rule(e[i].auction) : nullptr});
}

// Expands one root into 25 entries: the ask, then for each of four answers the answer itself, the
// king ask and four king answers (1 + 4 * 6). Up to three hex digits are appended to the code, so
// the root's code must fit in 20 bits or its leading digits are shifted out.
void AddGroup(Actions& v, const SlamRoot& r, bool gerber) {
    using A = SituationAction;
    const A::Kind ask = gerber ? A::kAnswerGerber : A::kAnswerBlackwood;
    const A::Kind afterAce = gerber ? A::kContinueAfterGerberAnswer : A::kContinueAfterAceAnswer;
    const A::Kind kingAsk = gerber ? A::kAnswerGerberKingAsk : A::kAnswerKingAsk;
    const A::Kind afterKing = gerber ? A::kContinueAfterGerberKingAnswer : A::kContinueAfterKingAnswer;
    // Blackwood answers 5C..5S, 5NT asks, answers 6C..6S; Gerber answers
    // 4D..4NT, 5C asks, answers 5D..5NT.
    const uint32_t first = gerber ? 2 : 1, kingDigit = gerber ? 1 : 5;
    v.push_back({r.code, ask, 0, r.agreed, r.auction, nullptr});
    for (uint32_t x = first; x < first + 4; ++x) {
        // The digit x ends the code and is also stored as the strain of the answer. A Blackwood
        // root 0x12 answered with x = 2 gives 0x122, the king ask 0x1225, and the king answer y =
        // 3 gives 0x12253.
        const uint32_t answered = r.code << 4 | x;
        v.push_back({answered, afterAce, uint8_t(x), r.agreed, r.auction, nullptr});
        const uint32_t asked = answered << 4 | kingDigit;
        v.push_back({asked, kingAsk, 0, r.agreed, r.auction, nullptr});
        for (uint32_t y = first; y < first + 4; ++y)
            v.push_back({asked << 4 | y, afterKing, uint8_t(y), r.agreed, r.auction, nullptr});
    }
}

Actions Build(SituationTable t) {
    const BidRules& rules = BidRules::Program();
    Actions v;
    switch (t) {
    case SituationTable::kMinor:
        AddEntries(v, kMinorRuleEntries, kMinorRuleCount, SituationAction::kRule, rules);
        AddEntries(v, kMinorPassEntries, kMinorPassCount, SituationAction::kPass, rules);
        for (int i = 0; i < kMinorBlackwoodCount; ++i)
            AddGroup(v, kMinorBlackwoodRoots[i], false);
        for (int i = 0; i < kMinorAddedBlackwoodCount; ++i)
            AddGroup(v, kMinorAddedBlackwoodRoots[i], false);
        break;
    case SituationTable::kMajor:
        AddEntries(v, kMajorRuleEntries, kMajorRuleCount, SituationAction::kRule, rules);
        AddEntries(v, kMajorPassEntries, kMajorPassCount, SituationAction::kPass, rules);
        for (int i = 0; i < kMajorBlackwoodCount; ++i)
            AddGroup(v, kMajorBlackwoodRoots[i], false);
        for (int i = 0; i < kMajorAddedBlackwoodCount; ++i)
            AddGroup(v, kMajorAddedBlackwoodRoots[i], false);
        break;
    case SituationTable::kOther:
        AddEntries(v, kOtherRuleEntries, kOtherRuleCount, SituationAction::kRule, rules);
        AddEntries(v, kOtherPassEntries, kOtherPassCount, SituationAction::kPass, rules);
        for (int i = 0; i < kOtherBlackwoodCount; ++i)
            AddGroup(v, kOtherBlackwoodRoots[i], false);
        for (int i = 0; i < kOtherGerberCount; ++i)
            AddGroup(v, kOtherGerberRoots[i], true);
        break;
    }
    // Entries with equal codes keep the order they were added in and FindSituation takes the
    // first, so a rule wins over a pass, and both win over a slam step.
    std::stable_sort(v.begin(), v.end(), [](const SituationAction& a, const SituationAction& b) { return a.code < b.code; });
    return v;
}

// The first call builds all three tables, whichever one is asked for. The vectors do not change
// afterwards, so pointers and references into them stay valid.
const Actions& Table(SituationTable t) {
    static const Actions major = Build(SituationTable::kMajor);
    static const Actions minor = Build(SituationTable::kMinor);
    static const Actions other = Build(SituationTable::kOther);
    return t == SituationTable::kMajor ? major : t == SituationTable::kMinor ? minor : other;
}

}  // namespace

const SituationAction* FindSituation(SituationTable table, uint32_t code) {
    const Actions& v = Table(table);
    auto it = std::lower_bound(v.begin(), v.end(), code, [](const SituationAction& a, uint32_t k) { return a.code < k; });
    // The search stops at the first code not below the one sought, which may be a larger code or
    // the end, hence both tests.
    return it != v.end() && it->code == code ? &*it : nullptr;
}

int SituationCount(SituationTable table) { return int(Table(table).size()); }

// The index is not checked: i must lie from 0 to SituationCount(table) - 1.
const SituationAction& SituationAt(SituationTable table, int i) { return Table(table)[size_t(i)]; }

void RunSituation(const SituationAction& a, BiddingContext& c) {
    using A = SituationAction;
    const BridgeStrain answer(a.answer);
    switch (a.kind) {
    case A::kRule:
        if (a.rule)
            a.rule(c);
        break;
    case A::kPass: c.ratings[kPass] = 3; break;
    case A::kAnswerBlackwood: AnswerBlackwood(c); break;
    case A::kContinueAfterAceAnswer: ContinueAfterAceAnswer(c, a.agreed.Of(c), answer); break;
    case A::kAnswerKingAsk: AnswerKingAsk(c); break;
    case A::kContinueAfterKingAnswer: ContinueAfterKingAnswer(c, a.agreed.Of(c), answer); break;
    case A::kAnswerGerber: AnswerGerber(c); break;
    case A::kContinueAfterGerberAnswer: ContinueAfterGerberAnswer(c, a.agreed.Of(c), answer); break;
    case A::kAnswerGerberKingAsk: AnswerGerberKingAsk(c); break;
    case A::kContinueAfterGerberKingAnswer: ContinueAfterGerberKingAnswer(c, a.agreed.Of(c), answer); break;
    }
}

// Returns 0 with the ratings untouched when the major table lacks our code, so the caller can tell
// an unhandled auction from a handled one.
int BridgeSAYCPlayerAI::DispatchMajorOpening(BiddingContext& c) {
    const SituationAction* a = FindSituation(SituationTable::kMajor, c.ourCode);
    if (!a)
        return 0;
    RunSituation(*a, c);
    return 1;
}

int BridgeSAYCPlayerAI::DispatchMinorOpening(BiddingContext& c) {
    const SituationAction* a = FindSituation(SituationTable::kMinor, c.ourCode);
    if (!a)
        return 0;
    RunSituation(*a, c);
    return 1;
}

void BridgeSAYCPlayerAI::DispatchOtherOpening(BiddingContext& c) {
    if (const SituationAction* a = FindSituation(SituationTable::kOther, c.ourCode)) {
        RunSituation(*a, c);
        return;
    }
    // Only codes the table lacks get here, so a listed 4NT keeps its own action. The contract must
    // be ours, since the same bid by the opponents asks us nothing; whatever is left rates Pass.
    const BridgeBid bid = c.auction.Contract().Bid();
    if (c.weHoldContract && bid == BridgeBid(BridgeLevel::Four, BridgeStrain::NoTrump))
        AnswerBlackwood(c);
    else if (c.weHoldContract && bid == BridgeBid(BridgeLevel::Five, BridgeStrain::NoTrump))
        AnswerKingAsk(c);
    else
        c.ratings[kPass] = 3;
}
