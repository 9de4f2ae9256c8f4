/*
 * Computes a kind's next statistics word and checks the raw bytes of a saved game. CheckCommon
 * reads only the common record; CheckPiles reads only the bytes before it and marks in inPile each
 * card it finds, so its caller can account for the cards left over. Either check stops with false
 * at the first bad value.
 */
#include "games/solitaire/SolSave.h"

#include <cstring>
#include <initializer_list>

#include "shell/ShellHooks.h"
#include "shell/UserRecord.h"

namespace sol {

uint32_t StatsAfterResult(uint32_t word, int kind, bool win, int score) {
    uint32_t played = word >> 16;
    uint32_t low = word & 0xFFFF;
    if (SolitaireKeepsAverage(kind)) {
        // The old average counts once for each game behind it, and the division drops the
        // fraction: 3 games at 10, then a score of 20, give (20 + 30) / 4 = 12.
        int64_t average = (static_cast<int64_t>(score) + static_cast<int64_t>(played) * low) / (played + 1);
        low = static_cast<uint32_t>(average) & 0xFFFF;
    } else if (win) {
        low = (low + 1) & 0xFFFF;
    }
    played = (played + 1) & 0xFFFF;
    return played << 16 | low;
}

bool SaneCoordinate(int32_t v) { return v >= -4000 && v <= 4000; }

bool CheckCommon(const uint8_t* r, int kind, bool hasStock, bool aceHigh) {
    if (r[common::kKind] != kind)
        return false;
    bool seen[4][15] = {};
    for (int i = 0; i < kDeckSize; ++i) {
        int code = r[common::kCodes + i];
        // Rank in the low four bits, suit above them: 45 is rank 13 of suit 2.
        int rank = code & 15, suit = code >> 4;
        bool rankOk = aceHigh ? rank >= 2 && rank <= 14 : rank >= 1 && rank <= 13;
        // The range tests come before seen is indexed. With 52 codes in range and none repeated,
        // the deck is complete.
        if (!rankOk || suit > 3 || seen[suit][rank])
            return false;
        seen[suit][rank] = true;
        for (int flags : {common::kShown, common::kFaceUp, common::kPlaced})
            if (r[flags + i] > 1)
                return false;
        if (!SaneCoordinate(rec::GetI32(r + common::kPositions + 8 * i)) ||
            !SaneCoordinate(rec::GetI32(r + common::kPositions + 8 * i + 4)))
            return false;
    }
    // As a signed byte, 255 reads as -1.
    int top = static_cast<int8_t>(r[common::kTop]);
    if (r[common::kPreGame] > 1 || top < -1 || top > 51)
        return false;
    if (r[common::kStockCount] > (hasStock ? kDeckSize : 0))
        return false;
    return rec::GetI32(r + common::kElapsed) >= 0;
}

bool CheckPiles(const uint8_t* buffer, int size, const SaveLayout& layout, const int* capacities, bool* inPile) {
    std::memset(inPile, 0, kDeckSize);
    int end = size - kCommonSize;
    for (int g = 0; g < layout.groupCount; ++g) {
        const SaveGroup& group = layout.groups[g];
        if (group.offset < 0 || group.stride < 1 || group.offset + group.stride * group.piles > end)
            return false;
        for (int k = 0; k < group.piles; ++k) {
            const uint8_t* places = buffer + group.offset + group.stride * k;
            int count = 0;
            while (count < group.stride && places[count] != kNoCard)
                ++count;
            // A card after the first 255 would be a gap in the pile.
            for (int j = count; j < group.stride; ++j)
                if (places[j] != kNoCard)
                    return false;
            if (count > capacities[group.firstPile + k])
                return false;
            for (int j = 0; j < count; ++j) {
                int position = places[j];
                // inPile is shared by all groups, so a card repeated in another pile fails here
                // too.
                if (position >= kDeckSize || inPile[position])
                    return false;
                inPile[position] = true;
            }
        }
    }
    if (layout.baseRank >= 0 && (layout.baseRank >= end || buffer[layout.baseRank] > 13))
        return false;
    if (layout.pileCount > 0) {
        if (layout.nextX < 0 || layout.nextY < 0 || layout.nextX + 4 * layout.pileCount > end ||
            layout.nextY + 4 * layout.pileCount > end)
            return false;
        for (int i = 0; i < layout.pileCount; ++i)
            if (!SaneCoordinate(rec::GetI32(buffer + layout.nextX + 4 * i)) ||
                !SaneCoordinate(rec::GetI32(buffer + layout.nextY + 4 * i)))
                return false;
    }
    return true;
}

}  // namespace sol
