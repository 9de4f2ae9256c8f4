// The computer players' reading of five cards: the strength class of the
// made hand, the drawing hand, and the cards to throw away.
#include "games/poker/PokerHand.h"

namespace hc = hand_category;

namespace {

// Counters by rank value; an ace counts at 14 and at 1.
struct RankTally {
    // Indexed directly by rank, with slot 0 unused. Slot 1 mirrors slot 14, so an ace can open a
    // low run as well as close a high one.
    int16_t at[15] = {};
    explicit RankTally(const PokerHand& hand) {
        for (int i = 0; i < hand.Count(); ++i) {
            int v = hand.At(i).GetRank().HighValue();
            // Values outside 2 to 14 are dropped, which also keeps the index inside the array.
            if (v < 2 || v > 14)
                continue;
            ++at[v];
            if (v == 14)
                ++at[1];
        }
    }
    // The longest run of ranks from 1 up to 14, and where it ends.
    void LongestRun(int* length, int* end, int* distinct) const {
        int run = 0;
        *length = 0;
        *end = 0;
        *distinct = 0;
        for (int v = 1; v <= 14; ++v) {
            run = at[v] ? run + 1 : 0;
            // Strictly longer, so of two equal runs the lower one is reported.
            if (run > *length) {
                *length = run;
                *end = v;
            }
            // Counting from 2 keeps an ace from being counted twice.
            if (v >= 2 && at[v] > 0)
                ++*distinct;
        }
    }
    // Ranks held in the five-rank window starting at s.
    int Window(int s) const {
        int n = 0;
        // The window reaches s + 4, so s has to lie between 1 and 10 to stay within the tally.
        for (int v = s; v <= s + 4; ++v)
            if (at[v] > 0)
                ++n;
        return n;
    }
};

// Counters by suit in the order spades, hearts, diamonds, clubs.
struct SuitTally {
    int16_t at[4] = {};
    static constexpr uint8_t kOrder[4] = {0x40, 0x30, 0x20, 0x10};
    explicit SuitTally(const PokerHand& hand) {
        for (int i = 0; i < hand.Count(); ++i)
            for (int s = 0; s < 4; ++s)
                if (hand.At(i).GetSuit().Value() == kOrder[s])
                    ++at[s];
    }
    // The first suit holding exactly n cards, 0 for none.
    uint8_t FirstWith(int n) const {
        // The match is exact: a suit with five cards is not found when asking for four.
        for (int s = 0; s < 4; ++s)
            if (at[s] == n)
                return kOrder[s];
        return 0;
    }
};

int High(const PokerHand& h, int i) { return h.At(i).GetRank().HighValue(); }
int Low(const PokerHand& h, int i) { return h.At(i).GetRank().LowValue(); }

// In the marks, 1 means throw the card and 0 means keep it. Plans usually mark all five with 1 and
// then clear the ones worth holding.
void MarkAll(int32_t marks[5], int32_t value) {
    for (int i = 0; i < 5; ++i)
        marks[i] = value;
}

// Keeps every card whose high value is v (v 0 keeps nothing).
void KeepValue(const PokerHand& h, int32_t marks[5], int v) {
    if (v == 0)
        return;
    for (int i = 0; i < 5 && i < h.Count(); ++i)
        if (High(h, i) == v)
            marks[i] = 0;
}

void KeepSuit(const PokerHand& h, int32_t marks[5], uint8_t suit) {
    for (int i = 0; i < 5 && i < h.Count(); ++i)
        if (h.At(i).GetSuit().Value() == suit)
            marks[i] = 0;
}

// A pair in a straight draw: only one card of the pair goes.
bool ThrowOneOfPair(const PokerHand& h, int32_t marks[5]) {
    // Five cards with one pair hold just four ranks, and a four-rank draw needs all of them. So 5
    // 5 6 7 8 loses one five and keeps 5 6 7 8. Without a pair the marks are untouched and the
    // caller goes on.
    HandValue v = h.Evaluate();
    if (v.GetCategory() != hc::Pair)
        return false;
    MarkAll(marks, 0);
    for (int i = 0; i < 5 && i < h.Count(); ++i)
        if (High(h, i) == v.GetTopRank()) {
            marks[i] = 1;
            break;
        }
    return true;
}

}  // namespace

// Classes rise with the strength of the hand from 0 to 28, leaving 29 to 31 for the draws from
// GetDrawClass. ChooseDiscards depends on these exact ranges.
HandClass PokerHand::GetHandClass() const {
    HandValue v = Evaluate();
    int t = v.GetTopRank();
    switch (v.GetCategory()) {
    case hc::StraightFlush: return 28;
    case hc::FourOfAKind: return 27;
    case hc::FullHouse: return 26;
    case hc::Flush: return 25;
    case hc::Straight: return 24;
    case hc::ThreeOfAKind: return t == 14 ? 23 : t >= 11 ? 22 : 21;
    case hc::TwoPair: return t == 14 ? 20 : t >= 11 ? 19 : 18;
    // A pair of twos gives 5 and a pair of aces 17, just below the 18 where two pairs begin.
    case hc::Pair: return static_cast<HandClass>(t + 3);
    default: return t == 14 ? 4 : t == 13 ? 3 : t == 12 ? 2 : t == 11 ? 1 : 0;
    }
}

// The four-card suit is tested first, so a hand with both draws is read as 29. The result is 30
// for a run open at both ends, 31 for a straight that one rank alone can fill, and -1 for no draw
// or a straight already made.
HandClass PokerHand::GetDrawClass() const {
    if (LongestSuit() == 4)
        return 29;
    RankTally tally(*this);
    int length, end, distinct;
    tally.LongestRun(&length, &end, &distinct);
    if (length >= 5)
        return -1;
    // A 2 3 4 ends at 4 and takes only a five; J Q K A ends at 14 and takes only a ten. A run such
    // as 5 6 7 8 can grow at either end.
    if (length == 4)
        return end == 4 || end == 14 ? 31 : 30;
    // Finds draws with a gap: 5 6 8 9 K has a longest run of two, but the window from 5 to 9 holds
    // four ranks, so the class is 31.
    if (distinct >= 4) {
        int best = 0;
        for (int s = 1; s <= 10; ++s)
            if (tally.Window(s) > best)
                best = tally.Window(s);
        if (best == 4)
            return 31;
    }
    return -1;
}

void PokerHand::ChooseDiscards(HandClass c, int32_t marks[5], DrawPlan plan) const {
    const PokerHand& h = *this;
    // Starting from all zeros means that each early return below without further marking throws
    // nothing.
    MarkAll(marks, 0);
    if (plan == draw_plan::StandPat)
        return;
    if (c == 29) {
        MarkAll(marks, 1);
        KeepSuit(h, marks, SuitTally(h).FirstWith(4));
        return;
    }
    if (c == 30) {
        if (ThrowOneOfPair(h, marks))
            return;
        MarkAll(marks, 1);
        RankTally tally(h);
        int length, end, distinct;
        tally.LongestRun(&length, &end, &distinct);
        for (int i = 0; i < 5 && i < Count(); ++i) {
            int v = High(h, i);
            // Keeps the four ranks that end at the run's top. For 5 6 7 8 K the end is 8, so only
            // the king goes.
            if (Low(h, i) == end || v == end - 1 || v == end - 2 || v == end - 3)
                marks[i] = 0;
        }
        return;
    }
    if (c == 31) {
        if (ThrowOneOfPair(h, marks))
            return;
        RankTally tally(h);
        int start = 0;
        for (int s = 1; s <= 10; ++s)
            if (tally.Window(s) == 4)
                start = s;
        if (start == 0)
            return;
        MarkAll(marks, 1);
        for (int i = 0; i < 5 && i < Count(); ++i) {
            int v = High(h, i);
            // The low value lets an ace fill a window starting at 1, while the high value lets it
            // fill one ending at 14. In A 2 4 5 9 the start is 1 and only the nine goes.
            if (Low(h, i) == start || (v >= start + 1 && v <= start + 4))
                marks[i] = 0;
        }
        return;
    }
    HandValue v = Evaluate();
    int top = v.GetTopRank();
    if (c == 27) {
        MarkAll(marks, 1);
        KeepValue(h, marks, top);
        return;
    }
    // These hands need all five cards, so the zero marks stand.
    if (c == 24 || c == 25 || c == 26 || c == 28)
        return;
    if (c >= 21 && c <= 23) {
        MarkAll(marks, 1);
        KeepValue(h, marks, top);
        // Keeping the first kicker beside the three leaves one card to throw; DrawTwo gives up
        // both side cards.
        if (plan != draw_plan::DrawTwo)
            KeepValue(h, marks, v.GetKicker1());
        return;
    }
    if (c >= 18 && c <= 20) {
        MarkAll(marks, 1);
        KeepValue(h, marks, top);
        KeepValue(h, marks, v.GetKicker1());
        return;
    }
    if (c >= 5 && c <= 17) {
        MarkAll(marks, 1);
        KeepValue(h, marks, top);
        // Each kicker kept means one card fewer to draw: none for a three-card draw, one for
        // DrawTwo, two for DrawOne.
        if (plan == draw_plan::DrawOne || plan == draw_plan::DrawTwo)
            KeepValue(h, marks, v.GetKicker1());
        if (plan == draw_plan::DrawOne)
            KeepValue(h, marks, v.GetKicker2());
        return;
    }
    if (c >= 0 && c <= 4) {
        MarkAll(marks, 1);
        // With three cards of one suit, a two-card draw keeps those in hope of a flush instead of
        // the highest cards. Five cards cannot hold two such suits, so FirstWith finds the right
        // one.
        if (plan == draw_plan::DrawTwo && LongestSuit() == 3) {
            KeepSuit(h, marks, SuitTally(h).FirstWith(3));
            return;
        }
        // Without a pair the two highest values are the base, giving a three-card draw; DrawTwo
        // keeps a third card and DrawOne a fourth.
        KeepValue(h, marks, top);
        KeepValue(h, marks, v.GetKicker1());
        if (plan == draw_plan::DrawOne || plan == draw_plan::DrawTwo)
            KeepValue(h, marks, v.GetKicker2());
        if (plan == draw_plan::DrawOne)
            KeepValue(h, marks, v.GetKicker3());
    }
}
