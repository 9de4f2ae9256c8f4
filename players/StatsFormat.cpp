/*
 * Turns one game's raw statistics block into the text lines of its tab. FormatGameStatistics
 * empties the lines and picks a helper by game number; the helper reads numbers at fixed byte
 * offsets and prints each into a fixed line. A helper skips a line it has nothing to show on, so
 * the emptying must come first. Nothing is kept between calls.
 */
#include "players/StatsFormat.h"

#include <cstdio>
#include <cstring>

#include "shell/ShellHooks.h"
#include "shell/UserRecord.h"

namespace {

using Lines = char[kStatsLines][kStatsLineSize];

// There is no range check: each offset passed here must leave four bytes within the block.
int32_t I32(const uint8_t* block, int offset) { return rec::GetI32(block + offset); }

// A zero whole gives 0.0 instead of a division by zero. The product is made in double, so 3 of 8
// gives 37.5, which the callers print as 37.50.
double Percent(int64_t part, int64_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) * 100.0 / static_cast<double>(whole);
}

void Played(Lines lines, int line, int32_t played) {
    std::snprintf(lines[line], kStatsLineSize, "Games played: %d", played);
}

// "Games won: %d (%.2f%%)", only when games were played.
void WinLine(Lines lines, int line, int32_t wins, int32_t played) {
    // With no games played the line stays empty, as FormatGameStatistics left it.
    if (played != 0)
        std::snprintf(lines[line], kStatsLineSize, "Games won: %d (%.2f%%)", wins, Percent(wins, played));
}

// A game with a played count and a win count and nothing else.
void PlayedAndWon(Lines lines, const uint8_t* block, int playedAt, int wonAt) {
    int32_t played = I32(block, playedAt);
    Played(lines, 0, played);
    WinLine(lines, 1, I32(block, wonAt), played);
}

// Each kind has one 32-bit word from byte 120 on: the played count in the high half, the wins or
// the average score in the low half. The word 0x00050003 means 5 games and, for a kind that counts
// wins, "Games won: 3 (60.00%)".
void Solitaire(Lines lines, const uint8_t* block, int kind) {
    std::snprintf(lines[0], kStatsLineSize, "Current Game: %s", SolitaireKindName(kind));
    int index = kind - kFirstSolitaireKind;
    // A kind outside the range has no word to read; only its name and the total are then shown.
    if (index >= 0 && index < kSolitaireKinds) {
        uint32_t word = static_cast<uint32_t>(I32(block, 120 + 4 * index));
        int32_t played = static_cast<int16_t>(word >> 16);
        int32_t low = static_cast<int32_t>(word & 0xFFFF);
        if (played != 0) {
            Played(lines, 1, played);
            if (SolitaireKeepsAverage(kind))
                std::snprintf(lines[2], kStatsLineSize, "Avg. Score: %d", low);
            else
                WinLine(lines, 2, low, played);
        }
    }
    int32_t total = 0;
    // The total adds up all kinds, whichever one is shown, and is printed even when it is zero.
    for (int i = 0; i < kSolitaireKinds; ++i)
        total += static_cast<int16_t>(static_cast<uint32_t>(I32(block, 120 + 4 * i)) >> 16);
    std::snprintf(lines[4], kStatsLineSize, "Total solitaire games played: %d", total);
}

// Games and matches are counted apart, but the match lines too appear only once a game has been
// played.
void Cribbage(Lines lines, const uint8_t* block) {
    int32_t played = I32(block, 8);
    Played(lines, 0, played);
    if (played == 0)
        return;
    WinLine(lines, 1, I32(block, 12), played);
    std::snprintf(lines[2], kStatsLineSize, "Highest hand: %d", static_cast<int8_t>(block[16]));
    std::snprintf(lines[3], kStatsLineSize, "Highest crib: %d", static_cast<int8_t>(block[17]));
    int32_t matches = I32(block, 20), matchWins = I32(block, 24);
    std::snprintf(lines[4], kStatsLineSize, "Matches played: %d", matches);
    std::snprintf(lines[5], kStatsLineSize, "Matches won: %d", matchWins);
    if (matches != 0)
        std::snprintf(lines[6], kStatsLineSize, "%% Matches won: %.2f%%", Percent(matchWins, matches));
    else
        std::snprintf(lines[6], kStatsLineSize, "%% Matches won: 0.00%%");
    std::snprintf(lines[7], kStatsLineSize, "Net skunks: %d", I32(block, 28));
    std::snprintf(lines[8], kStatsLineSize, "Net double skunks: %d", I32(block, 32));
}

void Hearts(Lines lines, const uint8_t* block) {
    int32_t played = I32(block, 24);
    Played(lines, 0, played);
    if (played == 0)
        return;
    int32_t wins = I32(block, 28);
    WinLine(lines, 1, wins, played);
    if (wins != 0)
        std::snprintf(lines[2], kStatsLineSize, "Lowest winning score: %d", I32(block, 32));
    std::snprintf(lines[3], kStatsLineSize, "Times shot the moon: %d", I32(block, 36));
}

void Spades(Lines lines, const uint8_t* block) {
    int32_t played = I32(block, 8);
    Played(lines, 0, played);
    if (played == 0)
        return;
    WinLine(lines, 1, I32(block, 12), played);
    std::snprintf(lines[3], kStatsLineSize, "Times Nil was bid: %d", I32(block, 16));
    std::snprintf(lines[4], kStatsLineSize, "Times Nil bid was made: %d", I32(block, 20));
    std::snprintf(lines[5], kStatsLineSize, "Times Double Nil was bid: %d", I32(block, 24));
    std::snprintf(lines[6], kStatsLineSize, "Times Double Nil bid was made: %d", I32(block, 28));
}

void OldMaid(Lines lines, const uint8_t* block) {
    int32_t played = I32(block, 8);
    Played(lines, 0, played);
    if (played == 0)
        return;
    int32_t trolled = I32(block, 12);
    std::snprintf(lines[1], kStatsLineSize, "Games trolled: %d (%.2f%%)", trolled, Percent(trolled, played));
}

void GinRummy(Lines lines, const uint8_t* block) {
    int32_t played = I32(block, 8);
    // The counts are matches here, so this helper words its own lines instead of calling Played
    // and WinLine.
    std::snprintf(lines[0], kStatsLineSize, "Matches played: %d", played);
    if (played == 0)
        return;
    int32_t wins = I32(block, 12);
    std::snprintf(lines[1], kStatsLineSize, "Matches won: %d (%.2f%%)", wins, Percent(wins, played));
    std::snprintf(lines[2], kStatsLineSize, "Best hand score: %d", I32(block, 20));
    std::snprintf(lines[3], kStatsLineSize, "Average hand score: %d", I32(block, 24));
}

// The sign and the absolute value of a signed field.
const char* SignOf(int32_t value) { return value < 0 ? "-" : ""; }
// The value is widened before it is negated, because -2,147,483,648 has no positive counterpart in
// 32 bits.
int64_t Magnitude(int32_t value) { return value < 0 ? -static_cast<int64_t>(value) : value; }

void Poker(Lines lines, const uint8_t* block) {
    int32_t played = I32(block, 4);
    Played(lines, 0, played);
    if (played == 0)
        return;
    WinLine(lines, 1, I32(block, 8), played);
    int32_t net = I32(block, 12);
    char money[32];
    // FormatGroupedNumber turns a negative value into 0, so it gets the magnitude and the sign is
    // printed apart: -1234 becomes "- $1,234".
    FormatGroupedNumber(Magnitude(net), true, money, sizeof money);
    std::snprintf(lines[3], kStatsLineSize, "Total net money: %s %s", SignOf(net), money);
}

// No games-played count is read, so all three lines are always filled. One buffer serves each
// number in turn, so a line must be printed before the next number is formatted.
void Bridge(Lines lines, const uint8_t* block) {
    char text[32];
    int32_t won = I32(block, 8), lost = I32(block, 12), net = I32(block, 16);
    FormatGroupedNumber(won < 0 ? 0 : won, false, text, sizeof text);
    std::snprintf(lines[0], kStatsLineSize, "Rubbers Won: %s", text);
    FormatGroupedNumber(lost < 0 ? 0 : lost, false, text, sizeof text);
    std::snprintf(lines[1], kStatsLineSize, "Rubbers Lost: %s", text);
    FormatGroupedNumber(Magnitude(net), false, text, sizeof text);
    std::snprintf(lines[2], kStatsLineSize, "Net points: %s%s", SignOf(net), text);
}

void MemoryMatch(Lines lines, const uint8_t* block) {
    int32_t solo = I32(block, 20);
    std::snprintf(lines[0], kStatsLineSize, "Solo games played: %d", solo);
    std::snprintf(lines[1], kStatsLineSize, "Solo high score: %d", I32(block, 24));
    // The average is the field at 28 divided by the solo games: 250 over 4 games prints 62.50.
    // With no games a plain 0 avoids the division.
    if (solo != 0)
        std::snprintf(lines[2], kStatsLineSize, "Solo average score: %.2f",
                      static_cast<double>(I32(block, 28)) / static_cast<double>(solo));
    else
        std::snprintf(lines[2], kStatsLineSize, "Solo average score: 0");
    int32_t duels = I32(block, 36), duelWins = I32(block, 32);
    std::snprintf(lines[3], kStatsLineSize, "2-Player games played: %d", duels);
    // Without two-player games there is no percentage to show.
    if (duelWins > 0 && duels != 0)
        std::snprintf(lines[4], kStatsLineSize, "2-Player games won: %d (%.2f%%)", duelWins, Percent(duelWins, duels));
    else
        std::snprintf(lines[4], kStatsLineSize, "2-Player games won: %d", duelWins);
}

}  // namespace

// Splits the value into groups of three digits by division and remainder. The lower groups are
// padded with zeros: 1234005 gives 1, 234 and 005, printed as 1,234,005. A result too long for out
// is cut and still ends with a zero byte.
void FormatGroupedNumber(int64_t value, bool money, char* out, int size) {
    if (!out || size <= 0)
        return;
    // Without this a negative value of any size would take the first branch below and print
    // ungrouped.
    if (value < 0)
        value = 0;
    const char* dollar = money ? "$" : "";
    if (value < 1000)
        std::snprintf(out, static_cast<size_t>(size), "%s%d", dollar, static_cast<int>(value));
    else if (value < 1000000)
        std::snprintf(out, static_cast<size_t>(size), "%s%d,%.3d", dollar, static_cast<int>(value / 1000),
                      static_cast<int>(value % 1000));
    else
        std::snprintf(out, static_cast<size_t>(size), "%s%d,%.3d,%.3d", dollar, static_cast<int>(value / 1000000),
                      static_cast<int>(value / 1000 % 1000), static_cast<int>(value % 1000));
}

void FormatGameStatistics(int game, const uint8_t* block, int solitaireKind, char lines[kStatsLines][kStatsLineSize]) {
    // This comes before the null check, so a missing block gives empty lines and not the text of
    // an earlier call.
    for (int i = 0; i < kStatsLines; ++i)
        lines[i][0] = 0;
    if (!block)
        return;
    switch (game) {
    case 0:
        Solitaire(lines, block, solitaireKind);
        break;
    case 1:
        Cribbage(lines, block);
        break;
    case 2:
        Hearts(lines, block);
        break;
    case 3:
        Spades(lines, block);
        break;
    case 4:
        OldMaid(lines, block);
        break;
    case 5:
        GinRummy(lines, block);
        break;
    // Games 6, 7, 8, 11 and 13 differ only in where the two counts lie; 7 and 13 use the same
    // offsets.
    case 6:
        PlayedAndWon(lines, block, 4, 8);
        break;
    case 7:
        PlayedAndWon(lines, block, 12, 16);
        break;
    case 8:
        PlayedAndWon(lines, block, 20, 24);
        break;
    case 9:
        Poker(lines, block);
        break;
    case 10:
        Bridge(lines, block);
        break;
    case 11:
        PlayedAndWon(lines, block, 8, 12);
        break;
    case 12:
        MemoryMatch(lines, block);
        break;
    case 13:
        PlayedAndWon(lines, block, 12, 16);
        break;
    default:
        break;
    }
}
