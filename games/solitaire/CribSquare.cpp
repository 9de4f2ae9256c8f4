/*
 * Scores the eight lines of a four-by-four grid and rates the cells for a card about to be placed.
 * Hand collects a line into HandCards, and the static scoring functions work from that struct
 * alone. The flag gameOver changes what is collected: before it a line has four cards, after it
 * the starter joins as the fifth and nobs can count. CellValue uses the same path with a card
 * imagined in a cell.
 */
#include "games/solitaire/CribSquare.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

namespace {
// Rows run along the grid and columns down it: hand 2 is cells 8 to 11, while hand 6 is cells 2,
// 6, 10 and 14.
int HandCell(int h, int k) { return h < 4 ? 4 * h + k : h - 4 + 4 * k; }
int CountingValue(int rank) { return rank > 10 ? 10 : rank; }
}  // namespace

void CribSquareHand::Init(int i) {
    static const int kCellX[4] = {70, 150, 230, 310};
    static const int kCellY[4] = {14, 105, 196, 287};
    SolPileSpec s;
    if (i < CribSquare::kCells)
        s = GridCellSpec(kCellX[i % 4], kCellY[i / 4], SPREAD_NONE);
    else if (i == CribSquare::kCurrent)
        s = CurrentSpec(422, 99);
    else
        s = WasteSpec(464, 224, CribSquare::kWasteCapacity);
    Apply(i, s);
}

void CribSquare::CreatePiles() {
    CreatePilesOf<CribSquareHand>();
}

bool CribSquare::IsWon() {
    if (!gameOver)
        return false;
    // The turn must come before Score, because Hand takes the starter from the current pile and
    // fails for every line while that pile is empty. The total is then kept as the foundation
    // count.
    if (GetStock())
        GetStock()->Turn();
    SetFoundationCount(Score());
    return GetFoundationCount() > 74;
}

// The given card stands in for whatever lies in the given cell; the default -1 matches no cell.
// When the result is false the hand may be partly filled and must not be scored.
bool CribSquare::Hand(int h, HandCards* hand, int cell, const SolCard* card) {
    hand->n = 0;
    for (int k = 0; k < 4; ++k) {
        int i = HandCell(h, k);
        const SolCard* c = i == cell ? card : Pile(i)->Top();
        if (!c)
            return false;
        hand->rank[hand->n] = c->GetRank();
        hand->suit[hand->n] = c->GetSuit();
        ++hand->n;
    }
    if (gameOver) {
        SolCard* starter = Pile(kCurrent)->Top();
        if (!starter)
            return false;
        hand->rank[4] = starter->GetRank();
        hand->suit[4] = starter->GetSuit();
        hand->n = 5;
    }
    return true;
}

int CribSquare::ScoreFifteens(const HandCards& h) {
    int score = 0;
    // Each mask is one choice of cards, 31 of them for five cards. The hand 5, 5, J, Q gives four
    // fifteens, each five with each court card, for 8 points.
    for (int mask = 1; mask < (1 << h.n); ++mask) {
        int cards = 0, sum = 0;
        for (int i = 0; i < h.n; ++i)
            if (mask & (1 << i)) {
                ++cards;
                sum += CountingValue(h.rank[i]);
            }
        if (cards >= 2 && sum == 15)
            score += 2;
    }
    return score;
}

int CribSquare::ScorePairs(const HandCards& h) {
    int counts[14] = {};
    for (int i = 0; i < h.n; ++i)
        ++counts[h.rank[i]];
    int score = 0;
    for (int r = 1; r <= 13; ++r) {
        // Four of a kind holds six pairs, and a fifth card cannot pair with anything, so the count
        // can stop here.
        if (counts[r] >= 4)
            return 12;
        if (counts[r] == 3)
            score += 6;
        else if (counts[r] == 2)
            score += 2;
    }
    return score;
}

bool CribSquare::IsRun(const int* values, int count) {
    int sum = 0, smallest = 99;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j)
            if (values[i] == values[j])
                return false;
        sum += values[i];
        smallest = values[i] < smallest ? values[i] : smallest;
    }
    // Distinct values add up to the least possible sum only when they are consecutive, which
    // leaves 0 + 1 + 2 = 3 for three cards. So 4, 5, 6 gives 15 - 12 = 3, but 3, 4, 6 gives 13 - 9
    // = 4. The ace is low only.
    int want = count == 3 ? 3 : count == 4 ? 6 : count == 5 ? 10 : -1;
    return sum - count * smallest == want;
}

int CribSquare::ScoreRuns(const HandCards& h) {
    if (h.n == 5 && IsRun(h.rank, 5))
        return 5;
    // Longer runs go first, so the shorter ones inside them are not counted again. In 3, 4, 5, 5,
    // J no four cards form a run, but two sets of three do, for 6 points.
    for (int size = 4; size >= 3; --size) {
        int score = 0;
        for (int mask = 1; mask < (1 << h.n); ++mask) {
            int values[5], n = 0;
            for (int i = 0; i < h.n; ++i)
                if (mask & (1 << i))
                    values[n++] = h.rank[i];
            if (n == size && IsRun(values, n))
                score += size;
        }
        if (score > 0)
            return score;
    }
    return 0;
}

// The four grid cards must share a suit; the starter can raise 4 to 5 but cannot replace one of
// them.
int CribSquare::ScoreFlush(const HandCards& h) {
    bool four = h.suit[1] == h.suit[0] && h.suit[2] == h.suit[0] && h.suit[3] == h.suit[0];
    if (h.n == 5 && four && h.suit[4] == h.suit[0])
        return 5;
    return four ? 4 : 0;
}

int CribSquare::ScoreNobs(const HandCards& h) {
    if (h.n < 5)
        return 0;
    // The loop stops before index 4, so a jack turned as the starter earns nothing here.
    for (int i = 0; i < 4; ++i)
        if (h.rank[i] == 11 && h.suit[i] == h.suit[4])
            return 1;
    return 0;
}

int CribSquare::HandScore(const HandCards& h, bool withNobs) {
    return ScoreFifteens(h) + ScorePairs(h) + ScoreRuns(h) + ScoreFlush(h) + (withNobs ? ScoreNobs(h) : 0);
}

int CribSquare::Score() {
    if (IsPreGame())
        return 0;
    int score = 0;
    HandCards hand;
    for (int h = 0; h < kHands; ++h)
        if (Hand(h, &hand))
            score += HandScore(hand, gameOver != 0);
    return score;
}


int CribSquare::CellValue(int cell, const SolCard* card) {
    int value = 0;
    // Cell 6 lies in row hand 1 and column hand 4 + 2 = 6; both add to the value.
    for (int h : {cell / 4, 4 + cell % 4}) {
        HandCards hand;
        if (Hand(h, &hand, cell, card)) {
            value += 3 * HandScore(hand, false);
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            SolCard* c = Pile(HandCell(h, k))->Top();
            if (!c)
                continue;
            // An 8 next to a 7 earns 2 for the near rank and 3 for the fifteen; an equal rank
            // earns 4.
            int d = c->GetRank() - card->GetRank();
            value += d == 0 ? 4 : (d == 1 || d == -1) ? 2 : 0;
            value += CountingValue(c->GetRank()) + CountingValue(card->GetRank()) == 15 ? 3 : 0;
        }
    }
    return value;
}
