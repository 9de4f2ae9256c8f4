/*
 * Turns one partnership's bids and tricks into a new score, a new bag count and the rows shown for
 * them. ScoreSpadesHand reads the old totals, lets ScoreSpadesBid settle the contract through the
 * score and newBags pointers, then adds nil results and the bag penalty, and stores the totals at
 * the end. The result is added to the stored score, so a second call for the same hand would count
 * it twice.
 */
#include "games/spades/SpadesScoring.h"

#include <cstdio>
#include <initializer_list>

#include "games/spades/SpadesState.h"

namespace spades {

void SpadesScoreLines::Clear() {
    for (int i = 0; i < kScoreLines; ++i) {
        text[i][0] = 0;
        value[i] = kNoValue;
    }
}

namespace {
// Clamps to the 16-bit range, so a large total shows as 32767 instead of wrapping to a negative
// number.
int16_t Short(int v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }
}  // namespace

int ScoreSpadesBid(int bid, int taken, char* line1, char* line2, int16_t* value1, int16_t* value2, int* score,
                   int* newBags) {
    if (taken < bid) {
        std::snprintf(line1, kScoreLineSize, "Bid of %hd was set:", static_cast<short>(bid));
        *value1 = Short(-10 * bid);
        *score -= 10 * bid;
        return 1;
    }
    std::snprintf(line1, kScoreLineSize, "Bid of %hd was made:", static_cast<short>(bid));
    *value1 = Short(10 * bid);
    *score += 10 * bid;
    if (taken == bid)
        return 1;
    // Bid 5 with 7 taken gives 50, then 2 more points and 2 bags. With one row used, line2 and
    // value2 stay untouched.
    int over = taken - bid;
    std::snprintf(line2, kScoreLineSize, "Bid was exceeded by %hd %s:", static_cast<short>(over),
                  over == 1 ? "trick" : "tricks");
    *value2 = Short(over);
    *score += over;
    *newBags += over;
    return 2;
}

void ScoreSpadesHand(SpadesState& state, int p, int q, SpadesScoreLines* lines) {
    lines->Clear();
    const SpadesSeat& a = state.seats[state.SeatAtPosition(p)];
    const SpadesSeat& b = state.seats[state.SeatAtPosition(q)];
    int seat = state.SeatAtPosition(p);
    int score = state.TeamScore(seat);
    int bags = state.TeamBags(seat);
    std::snprintf(lines->text[0], kScoreLineSize, "Score at start of hand:");
    lines->value[0] = Short(score);
    // Rows 1 to 4 fill in order. The fullest case is made contract, overtricks, one nil and a bag
    // penalty, so row 5 stays free for the end score.
    int n = 1;
    int newBags = 0;

    auto contract = [&](int bid, int taken) {
        n += ScoreSpadesBid(bid, taken, lines->text[n], lines->text[n + 1], &lines->value[n], &lines->value[n + 1],
                            &score, &newBags);
    };
    // Beside a nil, the partner's tricks alone count for the contract: a bid of 4 with 3 taken is
    // set even if the nil bidder took 1.
    if (!a.BidNil() && !b.BidNil())
        contract(a.bid + b.bid, a.tricks + b.tricks);
    else if (!a.BidNil())
        contract(a.bid, a.tricks);
    else if (!b.BidNil())
        contract(b.bid, b.tricks);

    for (const SpadesSeat* s : {&a, &b}) {
        if (!s->BidNil())
            continue;
        bool made = s->tricks == 0;
        int points = s->doubleNil ? 200 : 100;
        const char* what = s->doubleNil ? "Double Nil" : "Nil";
        std::snprintf(lines->text[n], kScoreLineSize, "%s bid was %s:", what, made ? "made" : "set");
        lines->value[n] = Short(made ? points : -points);
        score += made ? points : -points;
        // A broken nil's tricks become bags but bring no points.
        if (!made)
            newBags += s->tricks;
        ++n;
    }

    // The larger penalty is tested first, as 20 also passes the test for 10. With 8 old and 4 new
    // bags the total is 12: 100 points go and 2 bags remain.
    int total = bags + newBags;
    if (total >= 20) {
        std::snprintf(lines->text[n], kScoreLineSize, "20 or more bags accumulated:");
        lines->value[n] = -200;
        score -= 200;
        total -= 20;
    } else if (total >= 10) {
        std::snprintf(lines->text[n], kScoreLineSize, "10 or more bags accumulated:");
        lines->value[n] = -100;
        score -= 100;
        total -= 10;
    }
    std::snprintf(lines->text[5], kScoreLineSize, "Score at end of hand:");
    lines->value[5] = Short(score);
    state.SetTeamScore(seat, score, total);
}

}  // namespace spades
