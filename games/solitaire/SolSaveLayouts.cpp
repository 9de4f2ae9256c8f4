// Each kind's save buffer: where its piles lie ({first pile, piles, offset,
// stride}, read back in this order), how many cards each pile holds, and the
// bytes a kind keeps of its own.
#include <cstddef>

#include "games/solitaire/Bowling.h"
#include "games/solitaire/Eagle.h"
#include "games/solitaire/Gaps.h"
#include "games/solitaire/LaBelleLucie.h"
#include "games/solitaire/Pyramid.h"
#include "games/solitaire/SolKindTable.h"
#include "games/solitaire/SolSave.h"

namespace sol {

namespace {

// Piles 0.. of a kind by runs of equal capacity.
struct CapacityRun {
    int piles, capacity;
};

// One kind's layout with its capacities. Stride and capacity are separate limits and the smaller
// one holds: pile 11 of Klondike has 30 places in the buffer but takes at most 24 cards.
struct SavedKind {
    SaveLayout layout;
    // Only pointers are kept here and in the layout, so the arrays must live as long as the table
    // does.
    const CapacityRun* capacities;
    int runs;
};

template <size_t N>
constexpr SaveLayout Layout(const SaveGroup (&groups)[N], int piles, int nextX, int nextY, int baseRank = -1) {
    return SaveLayout{groups, static_cast<int>(N), piles, nextX, nextY, baseRank};
}

template <size_t N>
constexpr SavedKind Saved(const SaveLayout& layout, const CapacityRun (&runs)[N]) {
    return SavedKind{layout, runs, static_cast<int>(N)};
}

// Inside the unnamed namespace this name hides the kind number kAcesUp of SolKindTable.h, as
// kFourFree, kKlondike and kSlide do below. Piles 0 to 3 fill bytes 0 to 51, pile 5 bytes 57 to
// 108 and pile 4 bytes 52 to 56. The next-card words start at 112 and 136, 4 bytes for each of six
// piles, so the part before the common record ends at 160 = 800 - 640.
const SaveGroup kAcesUp[] = {{0, 4, 0, 13}, {5, 1, 57, 52}, {4, 1, 52, 5}};
// Runs go by pile number, not in the order of the groups: pile 4 holds 5 cards and pile 5 holds
// 52.
const CapacityRun kAcesUpRuns[] = {{4, 13}, {1, 5}, {1, 52}};
const SaveGroup kBakers[] = {{0, 13, 52, 11}, {13, 4, 0, 13}};
const CapacityRun kBakersRuns[] = {{13, 11}, {4, 13}};
const SaveGroup kCastle[] = {{0, 8, 52, 13}, {8, 4, 0, 13}};
const CapacityRun kCastleRuns[] = {{12, 13}};
const SaveGroup kBowlingGroups[] = {{0, 10, 0, 4}, {11, 2, 40, 3}, {10, 1, 46, 1}};
// The waste piles hold two cards with option 0 (PileCapacity).
const CapacityRun kBowlingRuns[] = {{10, 4}, {1, 1}, {2, 3}};
const SaveGroup kBristol[] = {{0, 8, 52, 15}, {11, 4, 0, 13}, {8, 3, 172, 13}};
const CapacityRun kBristolRuns[] = {{8, 15}, {7, 13}};
const SaveGroup kCalculationGroups[] = {{0, 5, 52, 18}, {6, 4, 0, 13}, {5, 1, 142, 1}};
const CapacityRun kCalculationRuns[] = {{5, 18}, {1, 1}, {4, 13}};
const SaveGroup kCanfield[] = {{0, 4, 52, 15}, {6, 4, 0, 13}, {4, 1, 125, 52}, {5, 1, 112, 13}};
const CapacityRun kCanfieldRuns[] = {{4, 15}, {1, 52}, {5, 13}};
const SaveGroup kCribSquare[] = {{0, 16, 0, 1}, {16, 1, 16, 1}, {17, 1, 17, 4}};
const CapacityRun kCribSquareRuns[] = {{17, 1}, {1, 4}};
const SaveGroup kEagleGroups[] = {{0, 8, 0, 3}, {10, 4, 93, 13}, {8, 1, 24, 52}, {9, 1, 76, 17}};
const CapacityRun kEagleRuns[] = {{8, 3}, {1, 52}, {1, 17}, {4, 13}};
const SaveGroup kEightOff[] = {{0, 8, 0, 11}, {16, 4, 96, 13}, {8, 8, 88, 1}};
const CapacityRun kEightOffRuns[] = {{8, 11}, {8, 1}, {4, 13}};
const SaveGroup kEliminator[] = {{0, 4, 0, 13}, {5, 8, 53, 52}, {4, 1, 52, 1}};
const CapacityRun kEliminatorRuns[] = {{4, 13}, {1, 1}, {8, 52}};
const SaveGroup kFlower[] = {{0, 6, 0, 14}, {7, 4, 106, 13}, {6, 1, 84, 22}};
const CapacityRun kFlowerRuns[] = {{6, 14}, {1, 22}, {4, 13}};
const SaveGroup kFortress[] = {{0, 10, 52, 13}, {10, 4, 0, 13}};
const CapacityRun kFortressRuns[] = {{14, 13}};
const SaveGroup kFourFree[] = {{0, 8, 0, 18}, {12, 4, 148, 13}, {8, 4, 144, 1}};
const CapacityRun kFourFreeRuns[] = {{8, 18}, {4, 1}, {4, 13}};
const SaveGroup kGapsGroups[] = {{0, 4, 0, 13}};
const CapacityRun kGapsRuns[] = {{4, 13}};
const SaveGroup kGolfSeven[] = {{0, 7, 0, 5}, {7, 1, 35, 52}};
// Six columns of six: a stride of six, the foundation from byte 36.
const SaveGroup kGolfSix[] = {{0, 6, 0, 6}, {7, 1, 36, 52}};
// Shared by both Golf layouts: 6 is what a column holds in the six-column game, and in the other
// the stride of 5 is the tighter limit.
const CapacityRun kGolfRuns[] = {{7, 6}, {1, 52}};
const SaveGroup kKlondike[] = {{0, 7, 52, 20}, {7, 4, 0, 13}, {11, 1, 192, 30}};
// Column i takes 13 + i cards, room for i cards under a run of 13: column 6 takes 19.
const CapacityRun kKlondikeRuns[] = {{1, 13}, {1, 14}, {1, 15}, {1, 16}, {1, 17}, {1, 18}, {1, 19}, {4, 13}, {1, 24}};
const SaveGroup kLaBelleGroups[] = {{0, 16, 52, 7}, {16, 4, 0, 13}};
const CapacityRun kLaBelleRuns[] = {{16, 7}, {4, 13}};
const SaveGroup kNestor[] = {{0, 6, 52, 8}, {16, 1, 0, 52}, {6, 10, 100, 1}};
const CapacityRun kNestorRuns[] = {{6, 8}, {10, 1}, {1, 52}};
const SaveGroup kPenguin[] = {{0, 7, 52, 18}, {14, 4, 0, 13}, {7, 7, 178, 1}};
const CapacityRun kPenguinRuns[] = {{7, 18}, {7, 1}, {4, 13}};
const SaveGroup kPokerSquare[] = {{0, 25, 0, 1}, {25, 1, 25, 1}, {26, 1, 26, 5}};
const CapacityRun kPokerSquareRuns[] = {{26, 1}, {1, 5}};
// Pile 8 has one place at byte 347, between the 23 places of pile 9 and the seven single places
// from 348. The next-card words lie before the piles here: 252 + 4 * 11 = 296.
const SaveGroup kPyramidWithWaste[] = {{10, 1, 355, 52}, {0, 1, 296, 28}, {9, 1, 324, 23}, {1, 7, 348, 1}, {8, 1, 347, 1}};
// Without a waste list the talon keeps every card: its 24 places take the
// waste list's bytes too.
const SaveGroup kPyramidTalonOnly[] = {{10, 1, 355, 52}, {0, 1, 296, 28}, {1, 7, 348, 1}, {8, 1, 324, 24}};
// The 24 of pile 8 matters in the layout without a waste list; in the other its stride allows one
// card.
const CapacityRun kPyramidRuns[] = {{1, 28}, {7, 1}, {1, 24}, {1, 23}, {1, 52}};
const SaveGroup kScorpion[] = {{0, 7, 0, 22}};
const CapacityRun kScorpionRuns[] = {{7, 22}};
const SaveGroup kSeahaven[] = {{0, 10, 0, 18}, {14, 4, 184, 13}, {10, 4, 180, 1}};
const CapacityRun kSeahavenRuns[] = {{10, 18}, {4, 1}, {4, 13}};
const SaveGroup kShamrocks[] = {{0, 18, 0, 3}, {18, 4, 54, 13}};
const CapacityRun kShamrocksRuns[] = {{18, 3}, {4, 13}};
// Piles 26 to 30 have 9 places each from byte 24 and end at 68, so pile 24 takes byte 69 and pile
// 25 bytes 70 to 121.
const SaveGroup kSlide[] = {{0, 24, 0, 1}, {26, 5, 24, 9}, {25, 1, 70, 52}, {24, 1, 69, 1}};
const CapacityRun kSlideRuns[] = {{25, 1}, {1, 52}, {5, 9}};
const SaveGroup kSpideretteGroups[] = {{0, 7, 0, 25}};
const CapacityRun kSpideretteRuns[] = {{7, 25}};
const SaveGroup kStrategy[] = {{0, 8, 0, 13}, {9, 4, 105, 13}, {8, 1, 104, 1}};
const CapacityRun kStrategyRuns[] = {{8, 13}, {1, 1}, {4, 13}};
const SaveGroup kTriplets[] = {{0, 18, 0, 3}, {18, 1, 54, 52}};
const CapacityRun kTripletsRuns[] = {{18, 3}, {1, 52}};
const SaveGroup kYukon[] = {{0, 7, 52, 22}, {7, 4, 0, 13}};
const CapacityRun kYukonRuns[] = {{7, 22}, {4, 13}};

// By kind, from 100.
const SavedKind kSaved[kKindCount] = {
    Saved(Layout(kAcesUp, 6, 112, 136), kAcesUpRuns),
    Saved(Layout(kBakers, 17, 196, 264), kBakersRuns),
    Saved(Layout(kCastle, 12, 156, 204), kCastleRuns),
    Saved(Layout(kBowlingGroups, 13, 48, 100), kBowlingRuns),
    Saved(Layout(kBristol, 15, 212, 272), kBristolRuns),
    Saved(Layout(kCalculationGroups, 10, 144, 184), kCalculationRuns),
    Saved(Layout(kCanfield, 10, 180, 220, 260), kCanfieldRuns),
    Saved(Layout(kCribSquare, 18, 24, 96), kCribSquareRuns),
    Saved(Layout(kEagleGroups, 14, 148, 204, 261), kEagleRuns),
    Saved(Layout(kEightOff, 20, 148, 228), kEightOffRuns),
    Saved(Layout(kEliminator, 13, 472, 524), kEliminatorRuns),
    Saved(Layout(kFlower, 11, 160, 204), kFlowerRuns),
    Saved(Layout(kFortress, 14, 184, 240, 296), kFortressRuns),
    Saved(Layout(kFourFree, 16, 200, 264), kFourFreeRuns),
    Saved(Layout(kGapsGroups, 4, 52, 68), kGapsRuns),
    Saved(Layout(kGolfSeven, 8, 88, 120), kGolfRuns),
    Saved(Layout(kKlondike, 12, 224, 272), kKlondikeRuns),
    Saved(Layout(kLaBelleGroups, 20, 164, 244), kLaBelleRuns),
    Saved(Layout(kNestor, 17, 112, 180), kNestorRuns),
    Saved(Layout(kPenguin, 18, 188, 260, 332), kPenguinRuns),
    Saved(Layout(kPokerSquare, 27, 32, 140), kPokerSquareRuns),
    Saved(Layout(kPyramidWithWaste, 11, 208, 252), kPyramidRuns),
    Saved(Layout(kScorpion, 7, 156, 184), kScorpionRuns),
    Saved(Layout(kSeahaven, 18, 236, 308), kSeahavenRuns),
    Saved(Layout(kShamrocks, 22, 108, 196, 284), kShamrocksRuns),
    Saved(Layout(kSlide, 31, 124, 248), kSlideRuns),
    Saved(Layout(kSpideretteGroups, 7, 176, 204), kSpideretteRuns),
    Saved(Layout(kStrategy, 13, 160, 212), kStrategyRuns),
    Saved(Layout(kTriplets, 19, 108, 184), kTripletsRuns),
    Saved(Layout(kYukon, 11, 208, 252), kYukonRuns),
};
// Same next-card words as the seven-column entry; the foundation's 52 places end at byte 87, just
// before them.
const SaveLayout kGolfSixLayout = Layout(kGolfSix, 8, 88, 120);
const SaveLayout kPyramidTalonOnlyLayout = Layout(kPyramidTalonOnly, 11, 208, 252);

// The bytes of its own a kind keeps besides its piles.
bool KindBytesOk(const uint8_t* buffer, int size, int kind) {
    const uint8_t* common = buffer + size - kCommonSize;
    switch (kind) {
    case kBowling:
        return buffer[Bowling::kBowlerCountByte] >= 1 && buffer[Bowling::kBowlerCountByte] <= Bowling::kBowlers;
    case kEagle:
        return buffer[Eagle::kRedealByte] <= 1;
    case kGaps:
        // The rows are always full.
        for (int k = 0; k < Gaps::kRows * Gaps::kRowLength; ++k)
            if (buffer[k] == kNoCard)
                return false;
        // Unlike the other cases, this byte is in the common record, the first of the three the
        // framework leaves alone.
        return common[common::kReserved] <= Gaps::kRedeals;
    case kLaBelle:
        return buffer[LaBelleLucie::kRedealsByte] <= 3;
    case kPyramid:
        // The cover links name cards of the deck.
        for (int k = 0; k < 4 * kDeckSize; ++k)
            if (buffer[Pyramid::kLinks + k] != kNoCard && buffer[Pyramid::kLinks + k] >= kDeckSize)
                return false;
        return true;
    default:
        return true;
    }
}

// Whether the card at the deck position, on no pile and out of the stock,
// is one the kind takes out of play: Calculation's starters, which lie
// beside the foundations, and Spiderette's finished suits.
bool LeftOut(const uint8_t* record, const bool* inPile, int kind, int position) {
    int code = record[common::kCodes + position];
    int rank = code & 15, suit = code >> 4;
    // Rank 1 of suit 0, rank 2 of suit 1, rank 3 of suit 2 and rank 4 of suit 3: code 18, for one,
    // is rank 2 of suit 1 and passes.
    if (kind == kCalculation)
        return rank >= 1 && rank <= 4 && suit == rank - 1;
    if (kind != kSpiderette)
        return false;
    // A suit leaves play as a whole, so one card of it on a pile or still unplaced makes the saved
    // game fail. inPile must already be filled for all piles.
    for (int i = 0; i < kDeckSize; ++i)
        if (record[common::kCodes + i] >> 4 == suit && (inPile[i] || !record[common::kPlaced + i]))
            return false;
    return true;
}

}  // namespace

// The pointer returned is to a static object, so the caller doesn't free it. Only bit 0 of Golf's
// options and one bit of Pyramid's choose another layout; other option bits change nothing here.
const SaveLayout* KindSaveLayout(int kind, int options) {
    if (!IsKind(kind))
        return nullptr;
    if (kind == kGolf && (options & 1))
        return &kGolfSixLayout;
    if (kind == kPyramid && ((options >> Pyramid::kNoWasteBit) & 1))
        return &kPyramidTalonOnlyLayout;
    return &kSaved[kind - kFirstKind].layout;
}

// Walks the runs, with first as the lowest pile of the current one: for pile 5 of Canfield it
// passes 4 piles, then 1, and finds 13 in the third run. A pile past the last run would get 0,
// which CheckPiles takes as room for no card.
int PileCapacity(int kind, int pile, int options) {
    if (!IsKind(kind) || pile < 0 || pile >= PileCount(kind))
        return 0;
    if (kind == kBowling && pile >= Bowling::kFirstWaste && (options & 1))
        return 2;
    const SavedKind& k = kSaved[kind - kFirstKind];
    for (int r = 0, first = 0; r < k.runs; first += k.capacities[r].piles, ++r)
        if (pile < first + k.capacities[r].piles)
            return k.capacities[r].capacity;
    return 0;
}

// The order of the checks matters: the size must be right before the common record is found at its
// end, the record must pass before its option byte picks the layout, and the piles must pass
// before inPile can say which cards are left over.
bool CheckSavedGame(const uint8_t* buffer, int size, int kind) {
    if (!buffer || !IsKind(kind) || size != SaveSize(kind) || size <= kCommonSize)
        return false;
    const uint8_t* common = buffer + size - kCommonSize;
    // Only kind 100 is checked with aces high. The plain name kAcesUp would be ambiguous here,
    // where both the kind number and the group array above are in view.
    if (!CheckCommon(common, kind, HasStock(kind), kind == 100))
        return false;
    int options = common[common::kOptions];
    const SaveLayout* layout = KindSaveLayout(kind, options);
    int piles = PileCount(kind);
    if (!layout || layout->pileCount > piles)
        return false;
    // Keeps firstPile + k inside capacities when CheckPiles looks it up.
    for (int g = 0; g < layout->groupCount; ++g)
        if (layout->groups[g].firstPile < 0 || layout->groups[g].firstPile + layout->groups[g].piles > piles)
            return false;
    int capacities[kMaxPiles] = {};
    for (int i = 0; i < piles && i < kMaxPiles; ++i)
        capacities[i] = PileCapacity(kind, i, options);
    bool inPile[kDeckSize] = {};
    if (!CheckPiles(buffer, size, *layout, capacities, inPile))
        return false;
    // Every card lies somewhere: on a pile, in the stock (on no pile and not
    // placed), or among those the kind takes out of play.
    int inStock = 0;
    for (int i = 0; i < kDeckSize; ++i) {
        if (inPile[i])
            continue;
        if (!common[common::kPlaced + i])
            ++inStock;
        else if (!LeftOut(common, inPile, kind, i))
            return false;
    }
    // Without a stock CheckCommon has already held the count to 0, so a card neither placed nor on
    // a pile fails here.
    return common[common::kStockCount] == inStock && KindBytesOk(buffer, size, kind);
}

}  // namespace sol
