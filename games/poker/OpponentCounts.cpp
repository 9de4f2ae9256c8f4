/*
 * Keeps the per-opponent tallies and turns them into a smoothed rate of uncontested wins. Events
 * update the column for the player count and its neighbours, and showdowns age old evidence.
 * Out-of-range seats or counts are ignored.
 */
#include "games/poker/OpponentCounts.h"

void OpponentCounts::Clear(int o) {
    if (o < 0 || o >= kSeats)
        return;
    for (int i = 0; i < 7; ++i) {
        handsDealt_[o][i] = 0;
        uncontestedWins_[o][i] = 0;
        showdownsSeen_[o][i] = 0;
    }
}

void OpponentCounts::Count(uint16_t& cell) {
    // Saturates at 12287: the step to 12288 is taken back.
    ++cell;
    if (cell == kCountLimit + 1)
        cell = kCountLimit;
}

void OpponentCounts::NoteDealt(int o, int n) {
    if (!Valid(o, n))
        return;
    Count(handsDealt_[o][n - 2]);
    if (n > kMinPlayers)
        Count(handsDealt_[o][n - 3]);
    if (n < kMaxPlayers)
        Count(handsDealt_[o][n - 1]);
}

void OpponentCounts::NoteUncontestedWin(int o, int n) {
    if (!Valid(o, n))
        return;
    Count(uncontestedWins_[o][n - 2]);
    if (n > kMinPlayers)
        Count(uncontestedWins_[o][n - 3]);
    if (n < kMaxPlayers)
        Count(uncontestedWins_[o][n - 1]);
}

void OpponentCounts::Age(int o, int n) {
    int i = n - 2;
    // The 80th showdown halves all three cells, the showdown count to 40, so recent play outweighs
    // old play while the ratio roughly holds.
    if (++showdownsSeen_[o][i] == kShowdownLimit) {
        handsDealt_[o][i] >>= 1;
        uncontestedWins_[o][i] >>= 1;
        showdownsSeen_[o][i] >>= 1;
    }
}

void OpponentCounts::NoteShowdown(int o, int n) {
    if (!Valid(o, n))
        return;
    Age(o, n);
    if (n > kMinPlayers)
        Age(o, n - 1);
    if (n < kMaxPlayers)
        Age(o, n + 1);
}

double OpponentCounts::EstimateUncontestedRate(int o, int n, int prior, int priorWeight) const {
    if (n <= 0)
        return 0.0;
    double p = prior / 100.0 / n;
    int dealt = HandsDealt(o, n);
    if (dealt == 0 || priorWeight <= 0)
        return p;
    double w = priorWeight;
    // Equals (p * w + wins) / (w + dealt). With p 0.25, weight 20, 20 dealt and 10 wins, the
    // result is 0.375.
    return (p + UncontestedWins(o, n) / w) / (dealt / w + 1);
}

void OpponentCounts::SetCell(int o, int n, uint16_t dealt, uint16_t wins, uint8_t showdowns) {
    if (!Valid(o, n))
        return;
    handsDealt_[o][n - 2] = dealt;
    uncontestedWins_[o][n - 2] = wins;
    showdownsSeen_[o][n - 2] = showdowns;
}
