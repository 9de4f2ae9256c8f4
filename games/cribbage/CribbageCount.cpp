/*
 * Works out Cribbage points from card ranks and suits, keeping no state between calls. At the
 * show, ScoreHand runs the separate counts over five cards with the starter last, and the
 * breakdown it returns becomes text by walking an item list with a running total. In pegging, Push
 * puts a card on a PileState and ScorePlay then scores the card on top, so the push must come
 * first; TryPlay does the same on a copy. The peg functions accept a null PegScore and then just
 * return their points.
 */
#include "games/cribbage/CribbageCount.h"

#include <cstdio>

#include "games/cribbage/CribbageCards.h"

namespace crib {

// ---- the show ------------------------------------------------------------------------

int CountFifteens(const uint8_t* cards, int n) {
    int points = 0;
    // Each bit of mask picks a card. 3 is the lowest mask with two cards, and the power-of-two
    // test skips masks of one card, such as 4.
    for (int mask = 3; mask < 1 << n; ++mask) {
        if ((mask & (mask - 1)) == 0)
            continue;
        int sum = 0;
        for (int i = 0; i < n; ++i)
            if (mask & 1 << i)
                sum += CardValue(cards[i]);
        // Subsets score separately, so cards of value 5, 5 and 10 hold two fifteens and give 4.
        if (sum == 15)
            points += 2;
    }
    return points;
}

int CountPairs(const uint8_t* cards, int n) {
    // Indexed by rank, 1 to 13; slot 0 stays unused.
    int counts[14] = {};
    for (int i = 0; i < n; ++i)
        ++counts[CardRank(cards[i])];
    int points = 0;
    for (int rank = 1; rank <= 13; ++rank) {
        // Returning early loses nothing in a hand of five, as one card is left over and cannot
        // pair. A triple and a pair add up to 8.
        if (counts[rank] >= 4)
            return 12;
        if (counts[rank] == 3)
            points += 6;
        else if (counts[rank] == 2)
            points += 2;
    }
    return points;
}

bool IsRun(const int* ranks, int n) {
    // For n consecutive ranks, the sum less n times the lowest is 0 + 1 + ... + (n - 1). Ranks 4,
    // 5, 6 give 15 - 12 = 3, a run; 4, 5, 7 give 4, no run.
    static const int kSpread[6] = {0, 0, 0, 3, 6, 10};
    if (n < 3 || n > 5)
        return false;
    int low = 14, sum = 0;
    for (int i = 0; i < n; ++i) {
        // Repeats must be refused before the sum is trusted: 3, 3, 6, 6 gives 18 - 12 = 6, the
        // same as a run of four.
        for (int j = 0; j < i; ++j)
            if (ranks[i] == ranks[j])
                return false;
        if (ranks[i] < low)
            low = ranks[i];
        sum += ranks[i];
    }
    return sum - n * low == kSpread[n];
}

namespace {
// The runs of every set of size cards out of the five.
int RunsOfSize(const int ranks[5], int size) {
    int found = 0;
    // Tries all 32 subsets of the five cards. Equal ranks in different positions make separate
    // subsets, so 3, 3, 4, 5, 9 holds two runs of three.
    for (int mask = 0; mask < 32; ++mask) {
        if (__builtin_popcount(static_cast<unsigned>(mask)) != size)
            continue;
        int set[5], k = 0;
        for (int i = 0; i < 5; ++i)
            if (mask & 1 << i)
                set[k++] = ranks[i];
        if (IsRun(set, size))
            ++found;
    }
    return found;
}
}  // namespace

int CountRuns(const uint8_t cards[5]) {
    int ranks[5];
    for (int i = 0; i < 5; ++i)
        ranks[i] = CardRank(cards[i]);
    // Longest first, because a longer run also contains the shorter ones and they must not score
    // again. 3, 4, 5, 6, 6 has two runs of four and scores 8; 3, 3, 4, 4, 5 has four runs of three
    // and scores 12.
    if (IsRun(ranks, 5))
        return 5;
    if (int fours = RunsOfSize(ranks, 4))
        return 4 * fours;
    return 3 * RunsOfSize(ranks, 3);
}

int CountFlush(const uint8_t cards[5], bool crib) {
    int suit = CardSuit(cards[0]);
    bool four = CardSuit(cards[1]) == suit && CardSuit(cards[2]) == suit && CardSuit(cards[3]) == suit;
    if (four && CardSuit(cards[4]) == suit)
        return 5;
    return crib || !four ? 0 : 4;
}

int CountNobs(const uint8_t cards[5]) {
    // Stops before the starter, which would otherwise match its own suit whenever it is a jack.
    for (int i = 0; i < 4; ++i)
        if (CardRank(cards[i]) == JACK && CardSuit(cards[i]) == CardSuit(cards[4]))
            return 1;
    return 0;
}

HandBreakdown ScoreHand(const uint8_t cards[5], bool crib) {
    HandBreakdown b;
    b.fifteens = static_cast<uint8_t>(CountFifteens(cards, 5));
    b.pairs = static_cast<uint8_t>(CountPairs(cards, 5));
    b.runs = static_cast<uint8_t>(CountRuns(cards));
    b.flush = static_cast<uint8_t>(CountFlush(cards, crib));
    b.nobs = static_cast<uint8_t>(CountNobs(cards));
    return b;
}

namespace {

// The values index kText and kPoints in CountLineText, so the order here and in both tables must
// agree.
enum LineItem : int { ITEM_FIFTEEN, ITEM_PAIR, ITEM_TRIPLE, ITEM_FOUR, ITEM_RUN3, ITEM_RUN4, ITEM_RUN5, ITEM_FLUSH, ITEM_NOBS };

// The items of a count in the order they are listed.
int CountItems(const HandBreakdown& b, int items[16]) {
    int n = 0;
    for (int i = 0; i < b.fifteens / 2 && n < 16; ++i)
        items[n++] = ITEM_FIFTEEN;
    // Splits the pair total back into items. Five cards cannot hold three separate pairs, so 6 can
    // just be a triple, and 8 is a triple with a pair.
    switch (b.pairs) {
    case 2: items[n++] = ITEM_PAIR; break;
    case 4: items[n++] = ITEM_PAIR; items[n++] = ITEM_PAIR; break;
    case 6: items[n++] = ITEM_TRIPLE; break;
    case 8: items[n++] = ITEM_TRIPLE; items[n++] = ITEM_PAIR; break;
    case 12: items[n++] = ITEM_FOUR; break;
    default: break;
    }
    // The run total also tells how many runs there were: 4, 4, 4, 5, 6 scores 9 and is listed as
    // three runs of three.
    switch (b.runs) {
    case 3: items[n++] = ITEM_RUN3; break;
    case 4: items[n++] = ITEM_RUN4; break;
    case 5: items[n++] = ITEM_RUN5; break;
    case 6: items[n++] = ITEM_RUN3; items[n++] = ITEM_RUN3; break;
    case 8: items[n++] = ITEM_RUN4; items[n++] = ITEM_RUN4; break;
    case 9: for (int i = 0; i < 3; ++i) items[n++] = ITEM_RUN3; break;
    case 12: for (int i = 0; i < 4; ++i) items[n++] = ITEM_RUN3; break;
    default: break;
    }
    if (b.flush == 4 || b.flush == 5)
        items[n++] = ITEM_FLUSH;
    if (b.nobs)
        items[n++] = ITEM_NOBS;
    return n;
}

}  // namespace

// Works from the totals without building the item list, so its cases must be kept in step with
// CountItems.
int CountLines(const HandBreakdown& b) {
    int lines = b.nobs + (b.flush ? 1 : 0) + b.fifteens / 2;
    lines += b.pairs == 4 || b.pairs == 8 ? 2 : b.pairs == 2 || b.pairs == 6 || b.pairs == 12 ? 1 : 0;
    switch (b.runs) {
    case 3: case 4: case 5: lines += 1; break;
    case 6: case 8: lines += 2; break;
    case 9: lines += 3; break;
    case 12: lines += 4; break;
    default: break;
    }
    return lines;
}

bool CountLineText(const HandBreakdown& b, int k, char* out, int size) {
    static const char* const kText[] = {"Fifteen",     "Pair",        "Three of a kind", "Four of a kind", "Run of Three",
                                        "Run of Four", "Run of Five", "Flush",           "Nobs"};
    int items[16];
    int n = CountItems(b, items);
    if (k < 0 || k >= n)
        return false;
    int total = 0;
    for (int i = 0; i <= k; ++i) {
        static const int kPoints[] = {2, 2, 6, 12, 3, 4, 5, 0, 1};
        total += items[i] == ITEM_FLUSH ? b.flush : kPoints[items[i]];
    }
    std::snprintf(out, static_cast<size_t>(size), "%s for %d", kText[items[k]], total);
    return true;
}

// ---- pegging -------------------------------------------------------------------------

void PileState::Push(int rank) {
    count += CountValue(rank);
    ++seriesLength;
    // Once the array is full the rank is dropped, though count and seriesLength still grow.
    if (playedCount < kRanks)
        ranks[playedCount++] = rank;
}

namespace {
void AddEvent(PegScore* score, int event) {
    if (score && score->eventCount < 2)
        score->events[score->eventCount++] = event;
}
// back is 1 for the newest card and must not exceed playedCount.
int RankBack(const PileState& pile, int back) { return pile.ranks[pile.playedCount - back]; }
}  // namespace

int PegFifteenOrThirtyOne(const PileState& pile, PegScore* score) {
    if (pile.count == 15) {
        AddEvent(score, EVENT_FIFTEEN);
        if (score)
            score->parts.fifteen = 2;
        return 2;
    }
    if (pile.count == 31) {
        AddEvent(score, EVENT_THIRTY_ONE);
        if (score)
            score->parts.thirtyOne = 2;
        return 2;
    }
    return 0;
}

int PegPairs(const PileState& pile, PegScore* score) {
    int n = pile.seriesLength;
    if (n < 2 || pile.playedCount < 2 || RankBack(pile, 1) != RankBack(pile, 2))
        return 0;
    int points = 2, event = EVENT_PAIR;
    // ResetCount leaves old ranks in the array, so n is what keeps cards from before the reset out
    // of the match.
    if (n > 2 && RankBack(pile, 3) == RankBack(pile, 1)) {
        points = 6;
        event = EVENT_TRIPLE;
        if (n > 3 && RankBack(pile, 4) == RankBack(pile, 1)) {
            points = 12;
            event = EVENT_FOUR;
        }
    }
    AddEvent(score, event);
    if (score)
        score->parts.pairs = static_cast<uint8_t>(points);
    return points;
}

bool IsPegRun(const PileState& pile, int k) {
    // Same test as IsRun, over the last k cards in whatever order they fell. Seven is the longest
    // run that fits under 31: 1 to 7 total 28, and an 8 would make 36.
    static const int kSpread[8] = {0, 0, 0, 3, 6, 10, 15, 21};
    if (k < 3 || k > 7 || k > pile.playedCount)
        return false;
    int low = 14, sum = 0;
    for (int i = 1; i <= k; ++i) {
        int r = RankBack(pile, i);
        for (int j = 1; j < i; ++j)
            if (RankBack(pile, j) == r)
                return false;
        if (r < low)
            low = r;
        sum += r;
    }
    return sum - k * low == kSpread[k];
}

int PegRuns(const PileState& pile, PegScore* score) {
    int n = pile.seriesLength;
    if (n < 3 || pile.playedCount < 2 || RankBack(pile, 1) == RankBack(pile, 2))
        return 0;
    int length = 0;
    // A length that fails does not end the search: after 3, 2, 5, 4 the last three are no run, but
    // all four are.
    for (int k = 3; k <= n; ++k)
        if (IsPegRun(pile, k))
            length = k;
    if (!length)
        return 0;
    AddEvent(score, EVENT_RUN3 + length - 3);
    if (score)
        score->parts.run = static_cast<uint8_t>(length);
    return length;
}

int PegLastCard(const PileState& pile, PegScore* score) {
    // Reaching 31 has already earned 2, so the last card adds nothing there.
    if (pile.playedCount != 8 || pile.count == 31)
        return 0;
    if (score)
        score->parts.lastCard = 1;
    return 1;
}

PegScore ScorePlay(const PileState& pile) {
    // Two event slots are enough: the count cannot be both 15 and 31, and PegRuns gives 0 when the
    // last two ranks pair.
    PegScore score;
    score.points = PegFifteenOrThirtyOne(pile, &score) + PegPairs(pile, &score) + PegRuns(pile, &score) +
                   PegLastCard(pile, &score);
    return score;
}

int TryPlay(const PileState& pile, int first, int second, int third) {
    PileState trial = pile;
    trial.Push(first);
    if (second)
        trial.Push(second);
    if (third)
        trial.Push(third);
    return ScorePlay(trial).points;
}

int PegLines(const PegBreakdown& b, char lines[5][32]) {
    int n = 0;
    if (b.fifteen)
        std::snprintf(lines[n++], 32, "Fifteen for %d", b.fifteen);
    if (b.pairs) {
        const char* text = b.pairs == 12 ? "Four of a kind" : b.pairs == 6 ? "Three of a kind" : "Pair";
        std::snprintf(lines[n++], 32, "%s for %d", text, b.pairs);
    }
    if (b.run >= 3 && b.run <= 7)
        std::snprintf(lines[n++], 32, "Run of %d for %d", b.run, b.run);
    if (b.thirtyOne)
        std::snprintf(lines[n++], 32, "Thirty-One for %d", b.thirtyOne);
    if (b.lastCard)
        std::snprintf(lines[n++], 32, "Last Card for %d", b.lastCard);
    return n;
}

// ---- the end of a game ---------------------------------------------------------------

int SkunkLevel(int firstScore, int secondScore) {
    int loser;
    if (firstScore >= kGameHole)
        loser = secondScore;
    else if (secondScore >= kGameHole)
        loser = firstScore;
    else
        return 0;
    // With the winner on 121, a loser on 60 gives 2, on 61 gives 1 and on 91 gives 0.
    if (loser <= 60)
        return 2;
    return loser <= 90 ? 1 : 0;
}

}  // namespace crib
