#pragma once
// Scoring one hand of one partnership: six lines of text with their values
// for the standings, and the partnership's new score and bags.
#include <cstdint>

namespace spades {

struct SpadesState;

constexpr int kScoreLines = 6;
constexpr int kScoreLineSize = 128;
// A value that shows no number.
constexpr int16_t kNoValue = -32000;

struct SpadesScoreLines {
    char text[kScoreLines][kScoreLineSize];
    int16_t value[kScoreLines];

    SpadesScoreLines() { Clear(); }
    void Clear();
};

// A partnership's contract: "Bid of %hd was set:" (-10 a trick), or "Bid of
// %hd was made:" (+10 a trick) and "Bid was exceeded by %hd trick(s):" (+1
// and a bag a trick). Gives the lines used, 1 or 2.
int ScoreSpadesBid(int bid, int taken, char* line1, char* line2, int16_t* value1, int16_t* value2, int* score,
                   int* newBags);

// The hand of the partnership of the seats at positions p (its scoring
// seat) and q: fills the lines and stores the new score and bags.
void ScoreSpadesHand(SpadesState& state, int p, int q, SpadesScoreLines* lines);

}  // namespace spades
