#pragma once
// What one seat remembers of how every seat has played, by opponent seat
// (0..7) and number of players dealt in (2..8): hands dealt, pots taken
// with everyone else folded, and hands shown at a showdown. A hand also
// counts in the neighbouring columns of players dealt in.
#include <cstdint>

class OpponentCounts {
public:
    static constexpr int kSeats = 8;
    static constexpr int kMinPlayers = 2;
    static constexpr int kMaxPlayers = 8;
    static constexpr uint16_t kCountLimit = 12287;
    static constexpr uint8_t kShowdownLimit = 80;

    void Clear(int opponent);
    void NoteDealt(int opponent, int players);
    void NoteUncontestedWin(int opponent, int players);
    void NoteShowdown(int opponent, int players);
    // The smoothed share of hands dealt that the opponent takes without a
    // showdown, from the seat's prior (percent) and its weight (hands).
    double EstimateUncontestedRate(int opponent, int players, int prior, int priorWeight) const;

    uint16_t HandsDealt(int o, int n) const { return Valid(o, n) ? handsDealt_[o][n - 2] : 0; }
    uint16_t UncontestedWins(int o, int n) const { return Valid(o, n) ? uncontestedWins_[o][n - 2] : 0; }
    uint8_t ShowdownsSeen(int o, int n) const { return Valid(o, n) ? showdownsSeen_[o][n - 2] : 0; }
    // For tests: a cell set directly.
    void SetCell(int o, int n, uint16_t dealt, uint16_t wins, uint8_t showdowns);

private:
    static bool Valid(int o, int n) { return o >= 0 && o < kSeats && n >= kMinPlayers && n <= kMaxPlayers; }
    static void Count(uint16_t& cell);
    void Age(int o, int n);

    uint16_t handsDealt_[kSeats][7] = {};
    uint16_t uncontestedWins_[kSeats][7] = {};
    uint8_t showdownsSeen_[kSeats][7] = {};
};
