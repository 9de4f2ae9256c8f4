// Scoring a hand: contracts, overtricks and bags, nil and double nil, the
// bag penalties, and the end of the game.
#include <gtest/gtest.h>

#include <string>

#include "games/spades/SpadesScoring.h"
#include "games/spades/SpadesState.h"

using namespace spades;

namespace {

// Scores hands whose bids and tricks are written straight into the seats, then compares the six
// result lines and the team's new totals. ScoreNS loads South and North, sets the score and bags
// they start from and runs ScoreSpadesHand; Line joins a line's text and value so that a table row
// can hold both as one string. North-South totals are kept on seat 0 and East-West totals on seat
// 3. The end-of-game cases skip the scoring and set the totals directly.
struct Seat {
    int bid;
    int doubleNil;
    int tricks;
};

// Scores North-South with South and North as given.
SpadesScoreLines ScoreNS(SpadesState& s, Seat south, Seat north, int score = 0, int bags = 0) {
    s.seats[0].bid = static_cast<int16_t>(south.bid);
    s.seats[0].doubleNil = south.doubleNil;
    s.seats[0].tricks = static_cast<int16_t>(south.tricks);
    s.seats[2].bid = static_cast<int16_t>(north.bid);
    s.seats[2].doubleNil = north.doubleNil;
    s.seats[2].tricks = static_cast<int16_t>(north.tricks);
    // The starting totals must be in place before scoring, which prints them in the first line and
    // adds the hand to them.
    s.SetTeamScore(0, score, bags);
    SpadesScoreLines lines;
    ScoreSpadesHand(s, SOUTH, NORTH, &lines);
    return lines;
}

std::string Line(const SpadesScoreLines& l, int i) {
    // A marker value stands for "no number", because 0 is a value that has to be printed, as in
    // "Score at start of hand: 0".
    return std::string(l.text[i]) + (l.value[i] == kNoValue ? "" : " " + std::to_string(l.value[i]));
}

}  // namespace

// The partners' bids are added and met together: bids of 2 and 3 are made by 1 and 4 tricks. A
// made contract pays 10 a trick and a set one costs the same, while each overtrick gives a point
// and a bag: 7 bid and 9 taken is 70 + 2 = 72 with 2 bags. Tricks of a set nil add bags but no
// points, so the last row ends at 20 + 1 - 200 = -179 with 2 bags.
TEST(SpadesScoring, Contracts) {
    struct {
        Seat south, north;
        int score, bags;
        // The first and last lines have fixed places, the start and end scores. Lines between them
        // fill from the top, and unused ones stay empty.
        const char* lines[6];
        int endScore, endBags;
    } const cases[] = {
        {{4, 0, 5}, {3, 0, 4}, 0, 0,
         {"Score at start of hand: 0", "Bid of 7 was made: 70", "Bid was exceeded by 2 tricks: 2", "", "",
          "Score at end of hand: 72"},
         72, 2},
        {{4, 0, 3}, {3, 0, 3}, 100, 3,
         {"Score at start of hand: 100", "Bid of 7 was set: -70", "", "", "", "Score at end of hand: 30"}, 30, 3},
        {{4, 0, 4}, {3, 0, 4}, 0, 0,
         {"Score at start of hand: 0", "Bid of 7 was made: 70", "Bid was exceeded by 1 trick: 1", "", "",
          "Score at end of hand: 71"},
         71, 1},
        {{2, 0, 1}, {3, 0, 4}, 0, 0,
         {"Score at start of hand: 0", "Bid of 5 was made: 50", "", "", "", "Score at end of hand: 50"}, 50, 0},
        // One partner at nil: the other's bid against its own tricks; the set
        // nil's tricks become bags.
        {{0, 0, 2}, {4, 0, 4}, 0, 0,
         {"Score at start of hand: 0", "Bid of 4 was made: 40", "Nil bid was set: -100", "", "",
          "Score at end of hand: -60"},
         -60, 2},
        {{5, 0, 4}, {0, 0, 0}, 0, 0,
         {"Score at start of hand: 0", "Bid of 5 was set: -50", "Nil bid was made: 100", "", "",
          "Score at end of hand: 50"},
         50, 0},
        // Both at nil: no contract line.
        {{0, 1, 0}, {0, 0, 3}, 0, 0,
         {"Score at start of hand: 0", "Double Nil bid was made: 200", "Nil bid was set: -100", "", "",
          "Score at end of hand: 100"},
         100, 3},
        {{0, 1, 1}, {2, 0, 3}, 0, 0,
         {"Score at start of hand: 0", "Bid of 2 was made: 20", "Bid was exceeded by 1 trick: 1",
          "Double Nil bid was set: -200", "", "Score at end of hand: -179"},
         -179, 2},
    };
    for (const auto& c : cases) {
        SpadesState s;
        SpadesScoreLines lines = ScoreNS(s, c.south, c.north, c.score, c.bags);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Line(lines, i), c.lines[i]) << "line " << i << " of " << c.lines[1];
        // Asked through North's seat, the team score must be the one stored on South's.
        EXPECT_EQ(s.TeamScore(2), c.endScore) << c.lines[1];
        EXPECT_EQ(s.seats[0].bags, c.endBags) << c.lines[1];
    }
}

TEST(SpadesScoring, BagPenalties) {
    // The tenth bag costs 100 points and takes 10 bags off the count. From 9 bags, 6 overtricks
    // make 15: the score is 30 + 6 - 100 = -64 and 5 bags remain.
    struct {
        int bags, over;
        const char* line;
        int score, endBags;
    } const cases[] = {
        {8, 1, "", 31, 9},
        {8, 2, "10 or more bags accumulated: -100", -68, 0},
        {9, 6, "10 or more bags accumulated: -100", -64, 5},
    };
    for (const auto& c : cases) {
        SpadesState s;
        // South 1 and North 2, taking 3 + over.
        SpadesScoreLines lines = ScoreNS(s, {1, 0, 1 + c.over}, {2, 0, 2}, 0, c.bags);
        int bagLine = 3;
        EXPECT_EQ(Line(lines, bagLine), c.line) << c.bags << "+" << c.over;
        EXPECT_EQ(Line(lines, 4), "");
        EXPECT_EQ(s.TeamScore(0), c.score) << c.bags << "+" << c.over;
        EXPECT_EQ(s.TeamBags(0), c.endBags) << c.bags << "+" << c.over;
    }
}

TEST(SpadesScoring, TwentyBagsCostTwoHundredOnce) {
    SpadesState s;
    // Both nils are set, and their 6 + 5 tricks turn 9 bags into 20. That gives one penalty of 200
    // in place of two of 100: 100 - 100 - 100 - 200 = -300.
    SpadesScoreLines lines = ScoreNS(s, {0, 0, 6}, {0, 0, 5}, 100, 9);
    EXPECT_EQ(Line(lines, 1), "Nil bid was set: -100");
    EXPECT_EQ(Line(lines, 2), "Nil bid was set: -100");
    EXPECT_EQ(Line(lines, 3), "20 or more bags accumulated: -200");
    EXPECT_EQ(Line(lines, 5), "Score at end of hand: -300");
    EXPECT_EQ(s.TeamBags(0), 0);
}

TEST(SpadesScoring, EastWestKeepTheirScoreOnEast) {
    SpadesState s;
    s.seats[1].bid = 3;
    s.seats[1].tricks = 5;
    s.seats[3].bid = 2;
    s.seats[3].tricks = 1;
    SpadesScoreLines lines;
    ScoreSpadesHand(s, EAST, WEST, &lines);
    // The bids total 5 and the tricks 6, so 50 + 1 = 51 with one bag. It is stored on East, and
    // West's own score field stays 0.
    EXPECT_EQ(s.seats[3].score, 51);
    EXPECT_EQ(s.seats[3].bags, 1);
    EXPECT_EQ(s.seats[1].score, 0);
    EXPECT_EQ(s.TeamScore(1), 51);
}

TEST(SpadesScoring, TheGameEndsAt500OrMinus300) {
    struct {
        int ns, ew;
        // Either team reaching 500 or falling to -300 ends the game, and 499 and -299 do not. The
        // higher total then wins, even if both are below -300. nsWins is false for equal totals
        // and also while the game goes on.
        bool ended, nsWins;
    } const cases[] = {
        {499, 0, false, false},  {500, 0, true, true},     {0, 500, true, false},   {-299, 0, false, false},
        {-300, 0, true, false},  {0, -300, true, true},    {-299, -299, false, false},
        {520, 510, true, true},  {510, 520, true, false},  {510, 510, true, false},
        {-310, -320, true, true}, {600, -300, true, true},
    };
    for (const auto& c : cases) {
        SpadesState s;
        s.SetTeamScore(0, c.ns, 0);
        s.SetTeamScore(1, c.ew, 0);
        EXPECT_EQ(s.GameEnded(), c.ended) << c.ns << " " << c.ew;
        EXPECT_EQ(s.NorthSouthWins(), c.nsWins) << c.ns << " " << c.ew;
    }
}
