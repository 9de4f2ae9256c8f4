#pragma once
// The bytes of solitaire's records: the common record of 640 bytes that ends
// every saved solitaire game, the layout of each kind's pile bytes before it,
// the checks a saved buffer passes before anything of it is used, and the
// statistics word of a kind in the player's solitaire block. None of it needs
// a game on the table.
#include <cstdint>

namespace sol {

constexpr int kCommonSize = 640;
constexpr uint8_t kNoCard = 255;
constexpr int kDeckSize = 52;

// Offsets in the common record.
namespace common {
constexpr int kKind = 0;
constexpr int kCodes = 1;        // 52 card codes by deck position
constexpr int kShown = 53;       // 52 flags
constexpr int kFaceUp = 105;     // 52 flags
constexpr int kReserved = 157;   // 3 bytes the framework neither writes nor reads
constexpr int kPositions = 160;  // x, y of each deck position, 32-bit each
constexpr int kPlaced = 576;     // 52 flags
constexpr int kPreGame = 628;
constexpr int kScore = 629;      // signed byte
constexpr int kTop = 630;        // signed byte
constexpr int kStockCount = 631;
constexpr int kOptions = 632;
constexpr int kElapsed = 636;    // ticks, signed 32-bit
}  // namespace common

// The solitaire block: option words of kinds 100.. at word 0.., statistics
// words at word 30...
constexpr int kOptionWords = 0;
constexpr int kStatsWords = 30;

// A group of piles saved with one stride: byte offset + stride * k + j is
// card j (from the bottom) of pile firstPile + k.
struct SaveGroup {
    int firstPile;
    int piles;
    int offset;
    int stride;
};

// Where a kind keeps its piles in its save buffer. The groups are read back
// in their order.
struct SaveLayout {
    const SaveGroup* groups = nullptr;
    int groupCount = 0;
    int pileCount = 0;   // piles whose next-card x and y follow
    int nextX = 0;       // offset of the next-card x words (piles 0..)
    int nextY = 0;       // offset of the next-card y words
    int baseRank = -1;   // offset of the foundations' common base rank; -1 none
};

// The kind's statistics word after one more finished or resigned game:
// played in bits 16-31, wins (or the average score) in bits 0-15.
uint32_t StatsAfterResult(uint32_t word, int kind, bool win, int score);

// A card position on the table that a saved game may hold.
bool SaneCoordinate(int32_t v);

// The common record of a saved game of the kind: the kind byte, the 52
// codes a permutation of the deck (aces 14 when high), flags 0 or 1, the top
// index -1..51, no stock count without a stock, positions on the table.
bool CheckCommon(const uint8_t* record, int kind, bool hasStock, bool aceHigh);

// The pile bytes of a buffer of size bytes: every group inside the buffer
// and before its common record, each place 255 or a deck position, the
// cards of a pile from its bottom without gaps and at most capacities[pile]
// of them, no deck position twice over all piles, the next-card positions on
// the table. inPile (52 flags) tells which positions lie on piles.
bool CheckPiles(const uint8_t* buffer, int size, const SaveLayout& layout, const int* capacities, bool* inPile);

// Where the kind keeps its piles in its save buffer in a game with the
// option byte given (Golf with six columns and Pyramid without a waste list
// keep them otherwise); null for another number.
const SaveLayout* KindSaveLayout(int kind, int options);
// The most cards pile i of the kind holds in a game with the option byte
// given; 0 for a pile the kind doesn't have.
int PileCapacity(int kind, int pile, int options);
// A saved game of the kind (size bytes, the common record last) passes
// every check before anything of it is used: its size, the common record,
// the piles by the layout of the saved options and within the piles'
// capacities, every card on a pile, in the stock or taken out of play by
// the kind, and the bytes the kind keeps of its own.
bool CheckSavedGame(const uint8_t* buffer, int size, int kind);

}  // namespace sol
