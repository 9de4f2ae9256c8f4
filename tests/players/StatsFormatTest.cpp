/*
 * Checks the text made from one game's block of 256 statistics bytes, and the grouped numbers used
 * in it. Block fills such a block through chained calls, Format runs FormatGameStatistics on it
 * and returns the lines as strings, and the tests compare whole lists or single lines. Offsets
 * count from the start of the block and differ between games: games played is at 24 for game 2 but
 * at 8 for game 3.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "players/StatsFormat.h"
#include "shell/UserRecord.h"

namespace {

// Starts zeroed, like a game with nothing recorded. Set writes four bytes, so its offset may be
// 252 at most; both setters return the block itself so that calls can be chained.
struct Block {
    uint8_t bytes[256] = {};
    Block& Set(int offset, int32_t v) {
        rec::SetI32(bytes + offset, v);
        return *this;
    }
    Block& Byte(int offset, uint8_t v) {
        bytes[offset] = v;
        return *this;
    }
};

std::vector<std::string> Format(int game, const Block& b, int kind = 113) {
    char lines[kStatsLines][kStatsLineSize];
    // Filled with a visible letter so that a line the formatter leaves unwritten can't pass for an
    // empty one.
    std::memset(lines, 'x', sizeof lines);
    FormatGameStatistics(game, b.bytes, kind, lines);
    std::vector<std::string> out(lines, lines + kStatsLines);
    // Trailing empty lines say nothing; keep the ones in between.
    while (!out.empty() && out.back().empty())
        out.pop_back();
    return out;
}

using L = std::vector<std::string>;

TEST(StatsFormat, GroupedNumbersAndMoney) {
    struct Case {
        int64_t value;
        bool money;
        const char* text;
    } cases[] = {
        {0, false, "0"},           {999, false, "999"},         {1000, false, "1,000"},
        {1005, false, "1,005"},    {999999, false, "999,999"},  {1000000, false, "1,000,000"},
        {1234567, true, "$1,234,567"}, {500, true, "$500"},     {2147483648LL, false, "2147,483,648"},
    };
    // Commas go before the last three and the last six digits only, so 2147483648 becomes
    // 2147,483,648.
    for (const Case& c : cases) {
        char out[32];
        FormatGroupedNumber(c.value, c.money, out, sizeof out);
        EXPECT_STREQ(out, c.text) << c.value;
    }
}

TEST(StatsFormat, HeartsShowsOnlyWhatWasPlayed) {
    Block fresh;
    // With no game won yet, the 100 at offset 32 is not shown as a lowest winning score.
    fresh.Set(32, 100);
    EXPECT_EQ(Format(2, fresh), L({"Games played: 0"}));

    Block lost = fresh;
    // Three games without a win: the score line is empty but keeps its place, so the moon line
    // stays fourth.
    lost.Set(24, 3).Set(36, 1);
    EXPECT_EQ(Format(2, lost), L({"Games played: 3", "Games won: 0 (0.00%)", "", "Times shot the moon: 1"}));

    Block won = lost;
    won.Set(28, 1).Set(32, 42);
    EXPECT_EQ(Format(2, won), L({"Games played: 3", "Games won: 1 (33.33%)", "Lowest winning score: 42",
                                 "Times shot the moon: 1"}));
}

TEST(StatsFormat, SpadesLeavesTheThirdLineEmpty) {
    Block b;
    // The 0 at offset 28 still gets its line, because games were played; a block without games
    // stops after the first line.
    b.Set(8, 4).Set(12, 3).Set(16, 2).Set(20, 1).Set(24, 5).Set(28, 0);
    EXPECT_EQ(Format(3, b), L({"Games played: 4", "Games won: 3 (75.00%)", "", "Times Nil was bid: 2",
                               "Times Nil bid was made: 1", "Times Double Nil was bid: 5",
                               "Times Double Nil bid was made: 0"}));
    EXPECT_EQ(Format(3, Block()), L({"Games played: 0"}));
}

TEST(StatsFormat, PokerNetMoneyKeepsTheBlankAfterTheSign) {
    Block loss;
    // The sign is written apart from the amount: a loss gives a minus and a blank, a gain gives
    // nothing, which leaves two blanks after the colon.
    loss.Set(4, 7).Set(8, 2).Set(12, -1234567);
    EXPECT_EQ(Format(9, loss)[3], "Total net money: - $1,234,567");
    Block gain;
    gain.Set(4, 1).Set(12, 500);
    EXPECT_EQ(Format(9, gain)[3], "Total net money:  $500");
    Block extreme;
    // The amount 2147483648 doesn't fit a signed 32-bit integer, so the sign has to be dropped in
    // a wider type.
    extreme.Set(4, 1).Set(12, INT32_MIN);
    EXPECT_EQ(Format(9, extreme)[3], "Total net money: - $2147,483,648");
}

TEST(StatsFormat, BridgeAlwaysShowsThreeLines) {
    Block b;
    // A negative count of rubbers is shown as 0, while net points keep their minus.
    b.Set(8, -3).Set(12, 1200).Set(16, -45678);
    EXPECT_EQ(Format(10, b), L({"Rubbers Won: 0", "Rubbers Lost: 1,200", "Net points: -45,678"}));
    EXPECT_EQ(Format(10, Block()), L({"Rubbers Won: 0", "Rubbers Lost: 0", "Net points: 0"}));
}

TEST(StatsFormat, CribbageMatchesAndSignedBytes) {
    Block b;
    // The highest hand and crib are single signed bytes: 0xFE is 254 - 256 = -2.
    b.Set(8, 10).Set(12, 4).Byte(16, 29).Byte(17, 0xFE).Set(20, 3).Set(24, 1).Set(28, -2).Set(32, 1);
    EXPECT_EQ(Format(1, b), L({"Games played: 10", "Games won: 4 (40.00%)", "Highest hand: 29", "Highest crib: -2",
                               "Matches played: 3", "Matches won: 1", "% Matches won: 33.33%", "Net skunks: -2",
                               "Net double skunks: 1"}));
    // No matches played must give 0.00% instead of a division by zero.
    b.Set(20, 0);
    EXPECT_EQ(Format(1, b)[6], "% Matches won: 0.00%");
}

TEST(StatsFormat, OtherGamesLines) {
    // The 99 at offset 16 of game 5 appears in no line. Game 8 has 5 at offset 24 but no games
    // played, so only the first line remains, and game 14 yields no lines at all.
    struct Case {
        int game;
        Block block;
        L lines;
    } cases[] = {
        {4, Block().Set(8, 4).Set(12, 1), {"Games played: 4", "Games trolled: 1 (25.00%)"}},
        {4, Block(), {"Games played: 0"}},
        {5, Block().Set(8, 2).Set(12, 1).Set(16, 99).Set(20, 31).Set(24, 12),
         {"Matches played: 2", "Matches won: 1 (50.00%)", "Best hand score: 31", "Average hand score: 12"}},
        {5, Block().Set(16, 99), {"Matches played: 0"}},
        {6, Block().Set(4, 8).Set(8, 2), {"Games played: 8", "Games won: 2 (25.00%)"}},
        {7, Block().Set(12, 3).Set(16, 3), {"Games played: 3", "Games won: 3 (100.00%)"}},
        {8, Block().Set(20, 0).Set(24, 5), {"Games played: 0"}},
        {11, Block().Set(8, 6).Set(12, 1), {"Games played: 6", "Games won: 1 (16.67%)"}},
        {13, Block().Set(12, 1).Set(16, 0), {"Games played: 1", "Games won: 0 (0.00%)"}},
        {14, Block().Set(0, 1), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.game, c.block), c.lines) << "game " << c.game;
}

TEST(StatsFormat, MemoryMatchSoloAndDuels) {
    // The solo average is the total over the games, 90 / 4 = 22.50. For two players the wins at 32
    // come before the games at 36: 2 of 3 is 66.67%.
    EXPECT_EQ(Format(12, Block().Set(20, 4).Set(24, 30).Set(28, 90).Set(32, 2).Set(36, 3)),
              L({"Solo games played: 4", "Solo high score: 30", "Solo average score: 22.50",
                 "2-Player games played: 3", "2-Player games won: 2 (66.67%)"}));
    EXPECT_EQ(Format(12, Block()), L({"Solo games played: 0", "Solo high score: 0", "Solo average score: 0",
                                      "2-Player games played: 0", "2-Player games won: 0"}));
    // Wins without games played shows no percentage.
    EXPECT_EQ(Format(12, Block().Set(32, 2))[4], "2-Player games won: 2");
}

TEST(StatsFormat, SolitaireDescribesTheCurrentKind) {
    // Packs games played into the upper 16 bits and a second number into the lower 16; word(5, 2)
    // is 5 * 65536 + 2 = 327682. The shift is done unsigned to keep it clear of the sign bit.
    auto word = [](int played, int low) { return static_cast<int32_t>(static_cast<uint32_t>(played) << 16 | low); };
    Block b;
    // There is one word per kind from offset 120, and the kind number is the index plus 100, so
    // index 16 is read for kind 116.
    b.Set(120 + 4 * 16, word(5, 2));     // Klondike
    b.Set(120 + 4 * 3, word(2, 180));    // Bowling scores
    b.Set(120 + 4 * 29, word(1, 1));     // Yukon
    EXPECT_EQ(Format(0, b, 116), L({"Current Game: Klondike", "Games played: 5", "Games won: 2 (40.00%)", "",
                                    "Total solitaire games played: 8"}));
    // For this kind the lower half is an average score, not a number of wins. The total adds the
    // games of all kinds: 5 + 2 + 1 = 8.
    EXPECT_EQ(Format(0, b, 103), L({"Current Game: Bowling", "Games played: 2", "Avg. Score: 180", "",
                                    "Total solitaire games played: 8"}));
    // Index 13 was never set, so its lines stay empty, yet the total keeps the fifth place.
    EXPECT_EQ(Format(0, b, 113), L({"Current Game: Four Free", "", "", "", "Total solitaire games played: 8"}));
    // A kind with no known name leaves the text after the colon empty.
    EXPECT_EQ(Format(0, b, 7)[0], "Current Game: ");
}

}  // namespace
