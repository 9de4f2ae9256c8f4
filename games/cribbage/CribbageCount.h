#pragma once
// The card arithmetic of Cribbage: the count of a hand or crib at the show
// with its breakdown, the points of each pegging play on the running pile,
// trial plays for the computer player, the itemised lines of a count and
// the skunk of a finished game.
#include <cstdint>

namespace crib {

// ---- the show ----

// The parts of a hand or crib count.
struct HandBreakdown {
    uint8_t fifteens = 0;
    uint8_t pairs = 0;
    uint8_t flush = 0;
    uint8_t runs = 0;
    uint8_t nobs = 0;
    int Total() const { return fifteens + pairs + flush + runs + nobs; }
};

// 2 for every set of two or more cards whose values total 15.
int CountFifteens(const uint8_t* cards, int n);
// 12 for four of a kind, else 6 for three of a kind and 2 for every pair.
int CountPairs(const uint8_t* cards, int n);
// Distinct ranks whose sum less n times the lowest is 3, 6 or 10 (n of 3 to 5).
bool IsRun(const int* ranks, int n);
// 5 for a run of five, else 4 for every run of four, else 3 for every run of
// three.
int CountRuns(const uint8_t cards[5]);
// 5 when all five share a suit; else 0 for the crib, 4 when the first four do.
int CountFlush(const uint8_t cards[5], bool crib);
// 1 when one of the first four is the jack of the fifth card's suit.
int CountNobs(const uint8_t cards[5]);
// The four kept (or crib) cards followed by the starter.
HandBreakdown ScoreHand(const uint8_t cards[5], bool crib);

// The number of lines of the itemised count.
int CountLines(const HandBreakdown& b);
// Line k of the itemised count with its running total ("Fifteen for 2",
// "Pair for 4", "Run of Three for 7", "Flush for 11", "Nobs for 12"); false
// past the last line. out holds at least 32 bytes.
bool CountLineText(const HandBreakdown& b, int k, char* out, int size);

// ---- pegging ----

// Scoring events of a pegging play, as they are spoken.
enum ScoreEvent : int {
    EVENT_NONE = -1,
    EVENT_HEELS = 1,
    EVENT_FIFTEEN = 2,
    EVENT_PAIR = 3,
    EVENT_TRIPLE = 4,
    EVENT_FOUR = 5,
    EVENT_RUN3 = 6,
    EVENT_RUN7 = 10,
    EVENT_THIRTY_ONE = 11,
    EVENT_GO = 12,
    EVENT_LAST_CARD = 13,
    EVENT_SKUNK = 14,
    EVENT_DOUBLE_SKUNK = 15,
    EVENT_MUGGINS = 16,
    EVENT_NEAR_WIN = 17,
    EVENT_BIG_PEG = 18,
    EVENT_ZERO = 19,
    EVENT_WIN = 20,
    EVENT_AHEAD = 21,
    EVENT_BEHIND = 22,
};

// The parts of one pegging play.
struct PegBreakdown {
    uint8_t fifteen = 0;
    uint8_t thirtyOne = 0;
    uint8_t pairs = 0;
    uint8_t run = 0;
    uint8_t lastCard = 0;
    int Total() const { return fifteen + thirtyOne + pairs + run + lastCard; }
};

struct PegScore {
    PegBreakdown parts;
    int points = 0;
    // At most two: a fifteen or thirty-one, and pairs or a run.
    int events[2] = {EVENT_NONE, EVENT_NONE};
    int eventCount = 0;
};

// The running pile of a hand: the ranks played in order, the count and the
// cards since it was last reset. Room for trial cards past the eighth.
struct PileState {
    static constexpr int kRanks = 12;
    int playedCount = 0;
    int count = 0;
    int seriesLength = 0;
    int ranks[kRanks] = {};

    // A card of that rank on the pile (no check against 31).
    void Push(int rank);
    void ResetCount() {
        count = 0;
        seriesLength = 0;
    }
};

// 2 at 15, 2 at 31.
int PegFifteenOrThirtyOne(const PileState& pile, PegScore* score);
// 2, 6 or 12 for the last two, three or four ranks of the series alike.
int PegPairs(const PileState& pile, PegScore* score);
// Distinct ranks whose sum less k times the lowest is 3, 6, 10, 15 or 21
// (k of 3 to 7).
bool IsPegRun(const PileState& pile, int k);
// The longest run among the last ranks of the series, when they make no pair.
int PegRuns(const PileState& pile, PegScore* score);
// 1 for the eighth card unless the count is 31.
int PegLastCard(const PileState& pile, PegScore* score);
// The points of the card just pushed on the pile.
PegScore ScorePlay(const PileState& pile);
// What the last of up to three cards (ranks; 0 for none) would score if they
// were pushed now; the pile is left as it was.
int TryPlay(const PileState& pile, int first, int second = 0, int third = 0);

// The text of each item of a pegging play in the score bubble, in the order
// fifteen, pairs, run, thirty-one, last card ("Fifteen for 2", "Three of a
// kind for 6", "Run of 4 for 4", "Last Card for 1"). Gives the count of lines.
int PegLines(const PegBreakdown& b, char lines[5][32]);

// ---- the end of a game ----

// 2 (double skunk) when the loser has 60 or less, 1 (skunk) for 61 to 90,
// else 0; 0 while neither score is 121. The first seat is tested first.
int SkunkLevel(int firstScore, int secondScore);

}  // namespace crib
