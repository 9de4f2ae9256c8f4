/*
 * Turns seat numbers, card codes and option blocks into names, indices, points and raw bytes. The
 * functions keep no state between calls and work from constant tables. A seat, card or suit
 * outside its range gets a fallback value instead of reaching a table.
 */
#include "games/crazy/CrazyCodes.h"

#include <cstdio>

#include "shell/GameOptions.h"
#include "shell/UserRecord.h"

namespace crazy {

const char* PositionName(int position) {
    static const char* const kNames[kSeats] = {"NORTH", "SOUTH", "EAST", "WEST"};
    return position >= 0 && position < kSeats ? kNames[position] : "?";
}

bool IsCard(uint8_t code) { return RankOf(code) >= 1 && RankOf(code) <= 13 && SuitOf(code) <= 3; }

// The eight of diamonds is 0x28, suit 2 and rank 8, so its index is 2 * 13 + 8 - 1 = 33.
int CardIndex(uint8_t code) { return IsCard(code) ? SuitOf(code) * 13 + RankOf(code) - 1 : -1; }

void CardName(uint8_t code, char out[4]) {
    if (!IsCard(code)) {
        std::snprintf(out, 4, "--");
        return;
    }
    static const char* const kRanks[14] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[4] = {'S', 'C', 'D', 'H'};
    // The longest name, such as "10H", fills the four bytes exactly with its terminator.
    std::snprintf(out, 4, "%s%c", kRanks[RankOf(code)], kSuits[SuitOf(code)]);
}

int CardPoints(uint8_t code) {
    if (!IsCard(code))
        return 0;
    int rank = RankOf(code);
    if (rank == EIGHT)
        return 50;
    return rank >= JACK ? 10 : rank;
}

// The tables are indexed by Position, whose numbers do not follow the order of play: SOUTH (1)
// gives WEST clockwise and EAST reversed.
int PositionAfter(int position, int direction) {
    // Clockwise: north, east, south, west.
    static const int kClockwise[kSeats] = {EAST, WEST, SOUTH, NORTH};
    static const int kReversed[kSeats] = {WEST, EAST, NORTH, SOUTH};
    if (position < 0 || position >= kSeats)
        return NORTH;
    return direction ? kReversed[position] : kClockwise[position];
}

int NamedSuitSituation(int suit) {
    static const int kSituations[4] = {SAY_SPADES, SAY_CLUBS, SAY_DIAMONDS, SAY_HEARTS};
    return suit >= 0 && suit < 4 ? kSituations[suit] : SAY_NONE;
}

bool IsWinningScore(int score) { return crazy_option::IsWinningScore(score); }

CrazyOptions CrazyOptions::Read(const uint8_t* block) {
    CrazyOptions o;
    o.variant = ReadOption(block, crazy_option::kVariant);
    o.drawMode = ReadOption(block, crazy_option::kDrawMode);
    o.players = static_cast<int16_t>(ReadOption(block, crazy_option::kPlayers));
    o.winningScore = static_cast<int16_t>(crazy_option::WinningScoreOfBlock(block));
    // CrazyGame::RecordStatistics writes offsets 12 and 16 directly, so a change of layout must be
    // made there too.
    o.gamesPlayed = rec::GetI32(block + 12);
    o.wins = rec::GetI32(block + 16);
    return o;
}

void CrazyOptions::Write(uint8_t* block) const {
    rec::SetI32(block, variant);
    rec::SetI32(block + 4, drawMode);
    rec::SetI16(block + 8, players);
    rec::SetI16(block + 10, winningScore);
    rec::SetI32(block + 12, gamesPlayed);
    rec::SetI32(block + 16, wins);
}

}  // namespace crazy
