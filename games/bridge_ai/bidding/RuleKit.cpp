#include "games/bridge_ai/bidding/RuleKit.h"

bool Preferred(const BiddingContext& c, BridgeSuit s) {
    if (s == kHearts)
        return HeartsPreferred(c);
    if (s == kSpades)
        return !HeartsPreferred(c);
    return s == kClubs ? ClubsPreferred(c) : DiamondsPreferred(c);
}

bool Stoppers(const BiddingContext& c, std::initializer_list<SuitPoints> stops, bool withLength) {
    for (const SuitPoints& s : stops)
        if (Hcp(c, s.suit) < s.hcp || (withLength && Len(c, s.suit) < 2))
            return false;
    return true;
}

int LevelByPartScore(const BiddingContext& c, std::initializer_list<PartScoreStep> steps, int otherwise) {
    for (const PartScoreStep& s : steps)
        if (c.ourPartScore >= s.partScore)
            return s.level;
    return otherwise;
}

bool Ladder(BiddingContext& c, std::initializer_list<int> lengths, std::initializer_list<LadderStep> row) {
    for (const int n : lengths)
        for (const LadderStep& s : row)
            if (Len(c, s.suit) >= n && (!s.preferred || Preferred(c, s.suit))) {
                Bid(c, s.call);
                return true;
            }
    return false;
}

bool When::Holds(const BiddingContext& c) const {
    if (c.hcp < hcpMin || c.hcp > hcpMax)
        return false;
    for (int i = 0; i < 4; ++i) {
        const BridgeSuit s = SuitAtIndex(i);
        const int n = ::Len(c, s), p = ::Hcp(c, s);
        if (n < lenMin[i] || n > lenMax[i] || p < ptsMin[i] || p > ptsMax[i])
            return false;
        if ((guards >> i & 1) && !::Guard(c, s))
            return false;
        if ((preferred >> i & 1) && !::Preferred(c, s))
            return false;
    }
    if (balanced >= 0 && ::Balanced(c) != (balanced == 1))
        return false;
    if (weVul >= 0 && ::WeVul(c) != (weVul == 1))
        return false;
    if (theyVul >= 0 && ::TheyVul(c) != (theyVul == 1))
        return false;
    if (c.ourPartScore < partScoreMin || c.ourPartScore > partScoreMax)
        return false;
    if (c.shape.Shortest() > shortestMax || c.shape.Shortest() < shortestMin || c.shape.Longest() < longestMin)
        return false;
    return !test || test(c);
}

namespace {

ClauseHook clauseHook = nullptr;

}  // namespace

void SetClauseHook(ClauseHook hook) { clauseHook = hook; }

bool RunClauses(BiddingContext& c, const Clause* clauses, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Clause& k = clauses[i];
        if (!k.when.Holds(c))
            continue;
        if (clauseHook)
            clauseHook(clauses, count, i);
        c.ratings[k.call] = k.rating;
        if (k.settled)
            c.skipAdjustment = 1;
        if (!k.goOn)
            return true;
    }
    if (clauseHook)
        clauseHook(clauses, count, count);
    return false;
}

int RunByTheirCode(BiddingContext& c, const CodeRule* rules, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (rules[i].theirCode == c.theirCode) {
            if (rules[i].rule)
                rules[i].rule(c);
            return 1;
        }
    return 0;
}
