/*
 * Reads and writes the Hearts values in a player's record block, each a 32-bit number at a
 * BlockOffset. The callers own the block and must pass one that covers all these offsets, since no
 * length is checked. Counters go through Bump, while options are stored as 0 or 1.
 */
#include "games/hearts/HeartsSettings.h"

#include <cstdint>

#include "shell/GameOptions.h"
#include "shell/UserRecord.h"

namespace hearts {

namespace {

// A count read from a damaged player file stops at its largest value.
void Bump(uint8_t* block, int offset) {
    int32_t v = BlockValue(block, offset);
    if (v < INT32_MAX)
        SetBlockValue(block, offset, v + 1);
}

}  // namespace

int32_t BlockValue(const uint8_t* block, int offset) { return rec::GetI32(block + offset); }
void SetBlockValue(uint8_t* block, int offset, int32_t value) { rec::SetI32(block + offset, value); }

HeartsOptions ReadOptions(const uint8_t* block) {
    HeartsOptions o;
    o.queenBreaks = ReadOption(block, hearts_option::kQueenBreaks);
    o.heartsFirst = ReadOption(block, hearts_option::kHeartsFirst);
    o.passAlternates = ReadOption(block, hearts_option::kPassAlternates);
    o.passLeft = ReadOption(block, hearts_option::kPassLeft);
    o.twoLeads = ReadOption(block, hearts_option::kTwoLeads);
    return o;
}

// Leaves BLOCK_ASCENDING alone: the hand order is not part of HeartsOptions, so it survives a
// change of rules.
void WriteOptions(uint8_t* block, const HeartsOptions& o) {
    SetBlockValue(block, BLOCK_QUEEN_BREAKS, o.queenBreaks ? 1 : 0);
    SetBlockValue(block, BLOCK_HEARTS_FIRST, o.heartsFirst ? 1 : 0);
    SetBlockValue(block, BLOCK_PASS_ALTERNATES, o.passAlternates ? 1 : 0);
    SetBlockValue(block, BLOCK_PASS_LEFT, o.passLeft ? 1 : 0);
    SetBlockValue(block, BLOCK_TWO_LEADS, o.twoLeads ? 1 : 0);
}

bool AscendingOrder(const uint8_t* block) { return ReadOption(block, hearts_option::kAscending) != 0; }

void CountGame(uint8_t* block, bool outrightWin, int total) {
    Bump(block, BLOCK_GAMES);
    if (!outrightWin)
        return;
    Bump(block, BLOCK_WINS);
    // Low scores win in Hearts. With 40 stored, a win at 32 replaces it and another at 40 changes
    // nothing.
    if (total < BlockValue(block, BLOCK_LOWEST_WIN))
        SetBlockValue(block, BLOCK_LOWEST_WIN, total);
}

void CountMoon(uint8_t* block) { Bump(block, BLOCK_MOONS); }

}  // namespace hearts
