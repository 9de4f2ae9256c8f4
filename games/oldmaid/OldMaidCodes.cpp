/*
 * Turns the codes and numbers of Old Maid into names, pictures, places and titles, and moves the
 * options in and out of the saved block. The lookups are plain functions over constant tables; for
 * an out-of-range seat or kind they fall back to seat 0 or picture 0. Card codes go through RankOf
 * and SuitOf, with the troll card tested separately because it lies outside the normal ranks and
 * suits.
 */
#include "games/oldmaid/OldMaidCodes.h"

#include <cstdio>
#include <cstring>

#include "shell/GameOptions.h"

namespace oldmaid {

namespace {

const SeatPlace kPlaces[kSeats] = {
    {245, 325, 100, 0, 185, 300, true, true, 260, 200, 340, 200},
    {10, 155, 102, 0, 110, 125, false, false, 200, 125, 200, 215},
    {165, 10, 102, 0, 240, 15, true, false, 260, 125, 340, 125},
    {530, 155, 102, 4, 500, 125, false, false, 415, 125, 415, 215},
};

// By character kind: Bart, Elayne, Gax, Diruri, Jasper, Maurice, Ethel,
// Marvin, Robin, Roswell.
constexpr int kTrolls[10][2] = {{1429, 1314}, {1316, 1316}, {1317, 1317}, {1315, 1430}, {1318, 1431},
                                {1325, 1325}, {1497, 1504}, {1481, 1481}, {1323, 1323}, {1444, 1444}};

int32_t Get32(const uint8_t* b) {
    // The bytes are little-endian, joined by hand so that neither the host's byte order nor
    // alignment matters.
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}
void Put32(uint8_t* b, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

}  // namespace

bool IsCard(uint8_t code) {
    if (code == kTrollCode)
        return true;
    int rank = RankOf(code), suit = SuitOf(code);
    return rank >= 2 && rank <= kAce && suit <= 3;
}

void CardName(uint8_t code, char out[4]) {
    if (!IsCard(code)) {
        std::strcpy(out, "--");
        return;
    }
    if (code == kTrollCode) {
        std::strcpy(out, "TR");
        return;
    }
    static const char* const kRanks[15] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const char kSuits[4] = {'S', 'C', 'D', 'H'};
    // The longest name, such as "10S", fills out exactly with its terminator.
    std::snprintf(out, 4, "%s%c", kRanks[RankOf(code)], kSuits[SuitOf(code)]);
}

int FacePicture(int faceBase, uint8_t code) {
    if (code == kTrollCode)
        return kTrollFace;
    int rank = RankOf(code);
    // The ace leads its suit: a suit 1 ace is base + 13, its 2 is base + 14, its king base + 25.
    return faceBase + SuitOf(code) * 13 + (rank == kAce ? 0 : rank - 1);
}

const SeatPlace& SeatLayout(int seat) { return kPlaces[seat >= 0 && seat < kSeats ? seat : 0]; }

int TrollSprite(int kind, bool alternate) { return kind >= 0 && kind < 10 ? kTrolls[kind][alternate ? 1 : 0] : 0; }

OldMaidOptions OldMaidOptions::Read(const uint8_t* block) {
    OldMaidOptions o;
    o.deck = ReadOption(block, oldmaid_option::kDeck);
    o.hints = ReadOption(block, oldmaid_option::kHints);
    // Unlike deck and hints, the counts are taken as stored, at the offsets Write uses.
    o.gamesPlayed = Get32(block + 8);
    o.gamesTrolled = Get32(block + 12);
    return o;
}

void OldMaidOptions::Write(uint8_t* block) const {
    Put32(block, deck);
    Put32(block + 4, hints);
    Put32(block + 8, gamesPlayed);
    Put32(block + 12, gamesTrolled);
}

const char* LoseVerb(const char* name, bool capitalised) {
    bool you = name && std::strcmp(name, "You") == 0;
    if (capitalised)
        return you ? "Lose" : "Loses";
    return you ? "lose" : "loses";
}

void StandingsTitle(const char* loser, int marks, char* out, int size) {
    // With no loser, or fewer than three marks, the plain title is used.
    if (loser && marks >= kMarksForGame)
        std::snprintf(out, static_cast<size_t>(size), "%s %s!", loser, LoseVerb(loser, true));
    else
        std::snprintf(out, static_cast<size_t>(size), "Standings");
}

}  // namespace oldmaid
