/*
 * Scores a five-by-five card grid as ten poker hands and rates empty cells for a given card.
 * LineCell turns a line number into grid cells, LineWith collects such a line, optionally with a
 * card tried in one cell, and LinePoints prices it. The final score and the cell rating both go
 * through this path.
 */
#include "games/solitaire/PokrSquare.h"

#include <algorithm>

#include "games/solitaire/SolCard.h"

using namespace sol;

namespace {
// Cell k of line l: rows 0-4, then columns 0-4.
int LineCell(int line, int k) { return line < 5 ? 5 * line + k : line - 5 + 5 * k; }
}  // namespace

void PokrSquareHand::Init(int i) {
    SolPileSpec s;
    // Cells are numbered row by row: cell 7 is row 1, column 2, at x 200 and y 89.
    if (i < PokrSquare::kCells)
        s = GridCellSpec(70 + 65 * (i % 5), 10 + 79 * (i / 5), SPREAD_DOWN_17);
    else if (i == PokrSquare::kCurrent)
        s = CurrentSpec(422, 105);
    else
        s = WasteSpec(464, 220, PokrSquare::kWasteCapacity);
    Apply(i, s);
}

void PokrSquare::CreatePiles() {
    CreatePilesOf<PokrSquareHand>();
}

int PokrSquare::LinePoints(const int* ranks, const int* suits) {
    int r[5];
    std::copy(ranks, ranks + 5, r);
    std::sort(r, r + 5, [](int a, int b) { return a > b; });
    bool flush = true;
    for (int k = 1; k < 5; ++k)
        flush = flush && suits[k] == suits[0];
    bool descending = true;
    for (int k = 1; k < 5; ++k)
        descending = descending && r[k] == r[k - 1] - 1;
    // The ace has rank 1 and sorts last, so ace-high needs its own test; 5, 4, 3, 2, 1 already
    // passes as descending.
    bool broadway = r[0] == 13 && r[1] == 12 && r[2] == 11 && r[3] == 10 && r[4] == 1;
    bool straight = descending || broadway;
    int counts[14] = {};
    for (int v : r)
        ++counts[v];
    int pairs = 0, threes = 0, fours = 0;
    for (int c : counts) {
        pairs += c == 2 ? 1 : 0;
        threes += c == 3 ? 1 : 0;
        fours += c == 4 ? 1 : 0;
    }
    if (flush && straight && r[0] == 13 && r[4] == 1)
        return 100;
    if (flush && straight)
        return 60;
    if (fours)
        return 30;
    // Must come before the tests for threes and pairs, which a full house would also meet.
    if (threes && pairs)
        return 20;
    if (flush)
        return 10;
    if (straight)
        return 25;
    if (threes)
        return 15;
    if (pairs == 2)
        return 5;
    if (pairs == 1)
        return 2;
    return 0;
}

int PokrSquare::LineWith(int line, int cell, const SolCard* card) {
    int ranks[5], suits[5];
    for (int k = 0; k < 5; ++k) {
        int i = LineCell(line, k);
        // A cell of -1 matches no grid cell, so the line is then read as it lies.
        const SolCard* c = i == cell ? card : Pile(i)->Top();
        if (!c)
            return -1;
        ranks[k] = c->GetRank();
        suits[k] = c->GetSuit();
    }
    return LinePoints(ranks, suits);
}

int PokrSquare::Score() {
    if (IsPreGame())
        return 0;
    int score = 0;
    // An unfinished line returns -1, which max turns into 0 so that it costs nothing.
    for (int line = 0; line < 10; ++line)
        score += std::max(0, LineWith(line, -1, nullptr));
    return score;
}


int PokrSquare::CellValue(int cell, const SolCard* card) {
    int row = cell / 5, column = 5 + cell % 5;
    int value = 0;
    for (int k = 0; k < 5; ++k) {
        SolCard* r = Pile(LineCell(row, k))->Top();
        SolCard* c = Pile(LineCell(column, k))->Top();
        // Two cards of the same rank in the row add 12; in the column, two of the same suit and
        // one of another add 6 - 1 = 5, making 17 before any completed line. The empty cell itself
        // adds nothing.
        value += r && r->GetRank() == card->GetRank() ? 6 : 0;
        value += c && c->GetSuit() == card->GetSuit() ? 3 : 0;
        value -= c && c->GetSuit() != card->GetSuit() ? 1 : 0;
    }
    return value + 4 * std::max(0, LineWith(row, cell, card)) + 4 * std::max(0, LineWith(column, cell, card));
}
