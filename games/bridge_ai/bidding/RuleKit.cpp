/*
 * Evaluates the conditions that bidding rules are made of and writes their results into the
 * context's ratings. RunClauses walks a clause table, asks When::Holds about each row, and stores
 * ratings until a row that does not go on ends the walk. Describe turns the same clause data into
 * text for reports, so a new field of When needs handling both there and in Holds. The only state
 * kept here is the observer pointer.
 */
#include "games/bridge_ai/bidding/RuleKit.h"

#include <cstdio>

namespace {

ClauseObserver gObserver = nullptr;

}  // namespace

// Hearts and spades exclude each other, but the minors do not: longer clubs with stronger diamonds
// make both preferred, and equal length and points make neither.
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

// Steps must run from the highest part-score down, because the first one reached wins. With {60,
// 2}, {40, 3}, {20, 4}, a part-score of 45 gives 3; were 20 listed first, it would give 4.
int LevelByPartScore(const BiddingContext& c, std::initializer_list<PartScoreStep> steps, int otherwise) {
    for (const PartScoreStep& s : steps)
        if (c.ourPartScore >= s.partScore)
            return s.level;
    return otherwise;
}

// Length is the outer loop, so a longer suit beats an earlier place in the row. With lengths 6, 5,
// 4 and hearts before spades, four hearts and five spades bid spades. The test is "at least", so
// lengths must descend for this to work.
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
        // The leading :: is needed because When has builder methods of the same names, which hide
        // the free functions.
        const int n = ::Len(c, s), p = ::Hcp(c, s);
        if (n < lenMin[i] || n > lenMax[i] || p < ptsMin[i] || p > ptsMax[i])
            return false;
        if ((guards >> i & 1) && !::Guard(c, s))
            return false;
        if ((preferred >> i & 1) && !::Preferred(c, s))
            return false;
        // A void or singleton passes whatever its points; only suits of two or more cards need the
        // HCP.
        if ((shortOrStrongSuits >> i & 1) && n > 1 && p < shortOrStrongHcp)
            return false;
    }
    if (someSuitLen > 0) {
        bool found = false;
        // Length and points must be found in the same suit.
        for (int i = 0; i < 4 && !found; ++i)
            found = ::Len(c, SuitAtIndex(i)) >= someSuitLen && c.suitHcp[i] >= someSuitHcp;
        if (!found)
            return false;
    }
    if (lenFirst >= 0) {
        const int a = ::Len(c, SuitAtIndex(lenFirst)), b = ::Len(c, SuitAtIndex(lenSecond));
        // The difference is the sign of a - b: 5 against 3 gives 1, 4 against 4 gives 0.
        if ((a > b) - (a < b) != lenOrder)
            return false;
    }
    // An order of -1 accepts equal points, since it only asks that the first suit not have more.
    if (hcpFirst >= 0 && (c.suitHcp[hcpFirst] > c.suitHcp[hcpSecond]) != (hcpOrder > 0))
        return false;
    if (card != 0xFF && !c.hand.Contains(BridgeCard(card)))
        return false;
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
    // The custom test comes last, so it is called only for hands that already meet every bound.
    return !test || test(c);
}

// False means that no clause ended the rule, yet clauses that go on may already have changed
// ratings. A later clause rating the same call overwrites the earlier value.
bool RunClauses(BiddingContext& c, const Clause* clauses, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Clause& k = clauses[i];
        if (!k.when.Holds(c))
            continue;
        // The observer hears of clauses that go on as well, and before their ratings are written.
        if (gObserver)
            gObserver(clauses, count, i);
        // Written first, so the main call's rating wins if both name the same call.
        if (k.alsoCall >= 0)
            c.ratings[k.alsoCall] = k.alsoRating;
        c.ratings[k.call] = k.rating;
        if (k.settled)
            c.skipAdjustment = 1;
        if (!k.goOn)
            return true;
    }
    return false;
}

// The first entry with the code decides. An entry with a null rule still returns 1: the auction
// counts as handled, with nothing rated.
int RunByTheirCode(BiddingContext& c, const CodeRule* rules, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (rules[i].theirCode == c.theirCode) {
            if (rules[i].rule)
                rules[i].rule(c);
            return 1;
        }
    return 0;
}

void SetClauseObserver(ClauseObserver observer) { gObserver = observer; }

namespace {

const char kSuitLetters[] = "CDHS";

// Prints nothing when the range covers min to max, so unset bounds stay out of the text. Within 0
// to 40, 13 to 40 prints "13+", 0 to 6 prints "0-6" and 10 to 12 prints "10-12".
void AddRange(std::string& out, const char* name, int lo, int hi, int min, int max) {
    if (lo <= min && hi >= max)
        return;
    char buf[48];
    if (lo == hi)
        std::snprintf(buf, sizeof buf, "%s %d", name, lo);
    else if (hi >= max)
        std::snprintf(buf, sizeof buf, "%s %d+", name, lo);
    else if (lo <= min)
        std::snprintf(buf, sizeof buf, "%s 0-%d", name, hi);
    else
        std::snprintf(buf, sizeof buf, "%s %d-%d", name, lo, hi);
    out += out.empty() ? "" : ", ";
    out += buf;
}

void AddWord(std::string& out, const char* word) {
    out += out.empty() ? "" : ", ";
    out += word;
}

std::string CallText(int call) {
    char buf[8];
    BridgeCallText(CallAtIndex(call), buf);
    return buf;
}

}  // namespace

std::string Describe(const Clause& k) {
    const When& w = k.when;
    std::string out;
    // The limits passed to AddRange here and below must match the defaults in When, or unset
    // bounds would be printed.
    AddRange(out, "HCP", w.hcpMin, w.hcpMax, 0, 40);
    for (int i = 0; i < 4; ++i) {
        char name[12];
        std::snprintf(name, sizeof name, "len(%c)", kSuitLetters[i]);
        AddRange(out, name, w.lenMin[i], w.lenMax[i], 0, 13);
        std::snprintf(name, sizeof name, "HCP(%c)", kSuitLetters[i]);
        AddRange(out, name, w.ptsMin[i], w.ptsMax[i], 0, 10);
        if (w.guards >> i & 1) {
            std::snprintf(name, sizeof name, "guard(%c)", kSuitLetters[i]);
            AddWord(out, name);
        }
        if (w.preferred >> i & 1) {
            std::snprintf(name, sizeof name, "%c preferred", kSuitLetters[i]);
            AddWord(out, name);
        }
    }
    if (w.balanced >= 0)
        AddWord(out, w.balanced ? "balanced" : "not balanced");
    if (w.weVul >= 0)
        AddWord(out, w.weVul ? "we vulnerable" : "we not vulnerable");
    if (w.theyVul >= 0)
        AddWord(out, w.theyVul ? "they vulnerable" : "they not vulnerable");
    AddRange(out, "part-score", w.partScoreMin, w.partScoreMax, 0, 1000);
    AddRange(out, "shortest", w.shortestMin, w.shortestMax, 0, 13);
    // When has no upper bound for the longest suit, so 13 stands in for it.
    AddRange(out, "longest", w.longestMin, 13, 0, 13);
    if (w.shortOrStrongSuits) {
        std::string suits;
        for (int i = 0; i < 4; ++i)
            if (w.shortOrStrongSuits >> i & 1)
                suits += kSuitLetters[i];
        AddWord(out, (suits + " each short or " + std::to_string(w.shortOrStrongHcp) + "+ HCP").c_str());
    }
    if (w.someSuitLen > 0)
        AddWord(out, ("a suit of " + std::to_string(w.someSuitLen) + "+ with " + std::to_string(w.someSuitHcp) +
                      "+ HCP").c_str());
    if (w.lenFirst >= 0) {
        const char* op = w.lenOrder < 0 ? " < " : w.lenOrder == 0 ? " = " : " > ";
        AddWord(out, (std::string("len(") + kSuitLetters[w.lenFirst] + ")" + op + "len(" + kSuitLetters[w.lenSecond] +
                      ")").c_str());
    }
    if (w.hcpFirst >= 0) {
        const char* op = w.hcpOrder > 0 ? " > " : " <= ";
        AddWord(out, (std::string("HCP(") + kSuitLetters[w.hcpFirst] + ")" + op + "HCP(" + kSuitLetters[w.hcpSecond] +
                      ")").c_str());
    }
    if (w.card != 0xFF) {
        const BridgeCard card(w.card);
        const char kRanks[] = "23456789TJQKA";
        // The rank value counts from 1 here: 1 prints as 2, and 13 as A.
        const std::string held = std::string("holds ") + kRanks[card.Rank().Value() - 1] + kSuitLetters[SuitIndex(card.Suit())];
        AddWord(out, held.c_str());
    }
    if (w.test)
        AddWord(out, w.testName ? w.testName : "test");
    // A clause without conditions holds for every hand.
    if (out.empty())
        out = "always";
    out += " -> ";
    if (k.alsoCall >= 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "rate %s %d; ", CallText(k.alsoCall).c_str(), k.alsoRating);
        out += buf;
    }
    if (k.goOn) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "rate %s %d and go on", CallText(k.call).c_str(), k.rating);
        out += buf;
    } else {
        out += CallText(k.call);
        // A rating of 3 is the normal bid and is left unsaid.
        if (k.rating != 3)
            out += " rated " + std::to_string(k.rating);
    }
    if (k.settled)
        out += ", settled";
    return out;
}
