/*
 * Turns card codes, seats and ranks into the pictures, texts, positions and speech lines that the
 * rest of the game uses, and converts the options block to and from its bytes. The functions keep
 * no state, so they can be called in any order. Face pictures and cels share one numbering by suit
 * row and rank column, and names and indexes depend on IsCard to reject bad codes first.
 */
#include "games/gofish/FishCodes.h"

#include <cstdio>
#include <cstring>

#include "shell/GameOptions.h"

namespace fish {

namespace {

// Suit 1 diamonds, 2 clubs, 3 hearts, 4 spades: the rows of the face sets.
constexpr int kSuitRows[5] = {-1, 2, 1, 3, 0};
// CardName goes by these letters: code 30 is rank 14 of suit 1 and reads "AD". Entry 0 is only a
// filler, since IsCard rejects suit 0.
constexpr char kSuitLetters[5] = {'?', 'D', 'C', 'H', 'S'};

constexpr int kNameLines[10][10] = {
    {-1, 3, 6, 5, 1, 8, 0, 7, 4, 2}, {0, -1, 5, 4, 8, 6, 2, 7, 1, 3}, {0, 1, -1, 8, 4, 3, 2, 6, 5, 7},
    {0, 1, 7, -1, 8, 6, 4, 3, 5, 2}, {0, 2, 7, 8, -1, 3, 1, 4, 5, 6}, {0, 1, 6, 4, 3, -1, 5, 8, 2, 7},
    {0, 3, 6, 5, 1, 8, -1, 7, 4, 2}, {0, 1, 7, 2, 5, 8, 4, -1, 3, 6}, {0, 3, 8, 1, 5, 4, 2, 7, -1, 6},
    {0, 1, 7, 5, 2, 4, 6, 8, 3, -1},
};

int16_t Get16(const uint8_t* b) { return static_cast<int16_t>(b[0] | b[1] << 8); }
// Low byte first, whatever the machine's own order. Each byte is made unsigned before shifting, so
// the top one can't shift into an int's sign bit.
int32_t Get32(const uint8_t* b) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}
void Put16(uint8_t* b, int v) {
    b[0] = static_cast<uint8_t>(v);
    b[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* b, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

}  // namespace

// kNoCard (255) splits into rank 15 and suit 15 and fails both tests.
bool IsCard(uint8_t code) {
    int rank = RankOf(code), suit = SuitOf(code);
    return rank >= kFirstRank && rank <= kAce && suit >= 1 && suit <= 4;
}

// "10S" with its ending zero fills all four bytes.
void CardName(uint8_t code, char out[4]) {
    if (!IsCard(code)) {
        std::strcpy(out, "--");
        return;
    }
    static const char* const kRanks[15] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::snprintf(out, 4, "%s%c", kRanks[RankOf(code)], kSuitLetters[SuitOf(code)]);
}

// The ace of suit 4 gives 3 * 13 + 14 - 2 = 51, the last index.
int CardIndex(uint8_t code) { return IsCard(code) ? (SuitOf(code) - 1) * kRanks + RankOf(code) - kFirstRank : -1; }

void RankName(int rank, char out[8]) {
    switch (rank) {
    case 11: std::strcpy(out, "Jack"); break;
    case 12: std::strcpy(out, "Queen"); break;
    case 13: std::strcpy(out, "King"); break;
    case 14: std::strcpy(out, "Ace"); break;
    default: std::snprintf(out, 8, "%hd", static_cast<short>(rank)); break;
    }
}

void ScoreText(int books, char out[16]) { std::snprintf(out, 16, "Score: %hd", static_cast<short>(books)); }

int SuitRow(int suit) { return suit >= 1 && suit <= 4 ? kSuitRows[suit] : 0; }

// The ace ranks highest in play but comes first in its picture row.
int RankColumn(int rank) { return rank == kAce ? 1 : rank; }

int FaceView(bool fishCards, int faceBase, uint8_t code) {
    if (fishCards)
        return kFishFaces;
    // The king of suit 3 gives 3 * 13 + 13 - 1, so faceBase + 51.
    return faceBase + SuitRow(SuitOf(code)) * 13 + RankColumn(RankOf(code)) - 1;
}

int FaceCel(bool fishCards, uint8_t code) {
    return fishCards ? SuitRow(SuitOf(code)) * 13 + RankColumn(RankOf(code)) - 1 : 0;
}

int BackView(bool fishCards, int cardBack) { return fishCards ? kFishBack : cardBack; }

int SeatPosition(int seat, int players) {
    switch (seat) {
    case 0: return POS_BOTTOM;
    // With two players seat 1 moves opposite seat 0, and seat 2 takes the left so that no position
    // is used twice.
    case 1: return players == 2 ? POS_TOP : POS_LEFT;
    case 2: return players == 2 ? POS_LEFT : POS_TOP;
    case 3: return POS_RIGHT;
    default: return POS_BOTTOM;
    }
}

bool SeatInPlay(int seat, int players) {
    switch (seat) {
    case 0:
    case 1: return true;
    case 2: return players != 2;
    case 3: return players == 4;
    default: return false;
    }
}

int MemoryLimit(int skill) { return skill == 0 ? 4 : skill == 1 ? 9 : 100; }

int NameLine(int asker, int asked) {
    if (asker < 0 || asker > 9 || asked < 0 || asked > 9)
        return -1;
    return kNameLines[asker][asked];
}

int RankLine(int rank) { return rank == kAce ? 0 : rank - 1; }

FishOptions FishOptions::Read(const uint8_t* block) {
    FishOptions o;
    o.players = static_cast<int16_t>(ReadOption(block, fish_option::kPlayers));
    o.reserved = Get16(block + 2);
    o.fishCards = ReadOption(block, fish_option::kFishCards);
    o.balloons = ReadOption(block, fish_option::kBalloons);
    o.gamesPlayed = Get32(block + 12);
    o.gameWins = Get32(block + 16);
    return o;
}

// The fields fill bytes 0 to 19 without gaps, so the block needs room for kBytes.
void FishOptions::Write(uint8_t* block) const {
    Put16(block, players);
    Put16(block + 2, reserved);
    Put32(block + 4, fishCards);
    Put32(block + 8, balloons);
    Put32(block + 12, gamesPlayed);
    Put32(block + 16, gameWins);
}

}  // namespace fish
