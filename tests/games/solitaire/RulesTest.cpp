// The pile rules, the statistics word and the checks of saved buffers, on
// their own.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/solitaire/SolRules.h"
#include "games/solitaire/SolSave.h"
#include "shell/UserRecord.h"

using namespace sol;

namespace {

// One row of the table: the card rank/suit is tried on a pile whose top card is topRank/topSuit,
// under the given build rule and wrap flag.
struct FollowCase {
    int build, wrap;
    int topRank, topSuit, rank, suit;
    bool follows;
};

}  // namespace

TEST(SolRules, BuildRulesAsTheirTableSays) {
    // Suits: 0 spades and 1 clubs one colour, 2 diamonds and 3 hearts the other.
    const FollowCase cases[] = {
        {BUILD_NOTHING, 0, 5, 0, 6, 0, false},
        {BUILD_UP, 0, 5, 0, 6, 2, true},
        {BUILD_UP, 0, 5, 0, 4, 0, false},
        {BUILD_DOWN, 0, 5, 0, 4, 3, true},
        {BUILD_UP_OR_DOWN, 0, 5, 1, 4, 1, true},
        {BUILD_UP_OR_DOWN, 0, 5, 1, 6, 2, true},
        {BUILD_UP_OR_DOWN, 0, 5, 1, 7, 2, false},
        {BUILD_UP_SUIT, 0, 1, 2, 2, 2, true},
        {BUILD_UP_SUIT, 0, 1, 2, 2, 3, false},
        {BUILD_DOWN_SUIT, 0, 9, 3, 8, 3, true},
        {BUILD_DOWN_SUIT, 0, 9, 3, 8, 2, false},
        {BUILD_UP_OTHER_COLOUR, 0, 4, 0, 5, 3, true},
        {BUILD_UP_OTHER_COLOUR, 0, 4, 0, 5, 1, false},
        {BUILD_DOWN_OTHER_COLOUR, 0, 13, 3, 12, 0, true},
        {BUILD_DOWN_OTHER_COLOUR, 0, 13, 3, 12, 2, false},
        {BUILD_DOWN_OTHER_SUIT, 0, 7, 0, 6, 1, true},
        {BUILD_DOWN_OTHER_SUIT, 0, 7, 0, 6, 0, false},
        {BUILD_UP_OR_DOWN_OTHER_COLOUR, 0, 7, 0, 8, 2, true},
        {BUILD_UP_OR_DOWN_OTHER_COLOUR, 0, 7, 0, 6, 1, false},
        {BUILD_ANY, 0, 2, 0, 11, 3, true},
        // With the wrap a queen-king-ace-two sequence builds up; without it
        // a king takes nothing upward.
        {BUILD_UP, 1, 12, 0, 13, 0, true},
        {BUILD_UP, 1, 13, 0, 1, 0, true},
        {BUILD_UP, 1, 1, 0, 2, 0, true},
        {BUILD_UP, 0, 13, 0, 1, 0, false},
        {BUILD_DOWN, 1, 1, 0, 13, 0, true},
        {BUILD_DOWN, 0, 1, 0, 13, 0, false},
    };
    for (const FollowCase& c : cases) {
        // A fresh PileRules for each case, so nothing set for one row carries over into the next.
        PileRules r;
        r.build = c.build;
        r.wrap = c.wrap;
        EXPECT_EQ(Follows(r, c.topRank, c.topSuit, c.rank, c.suit), c.follows)
            << "rule " << c.build << " wrap " << c.wrap << ": " << c.rank << "/" << c.suit << " on " << c.topRank
            << "/" << c.topSuit;
    }
}

// An ace is taken whether it is coded 1 or 14, since some kinds rank it high. Under EMPTY_RANK an
// emptyRank of 0 names no rank, so the nine is accepted; with 7 only the seven of the two tried
// gets in.
TEST(SolRules, EmptyRules) {
    struct Case {
        int empty, emptyRank, rank;
        bool accepts;
    } const cases[] = {
        {EMPTY_NOTHING, 0, 1, false}, {EMPTY_ACE, 0, 1, true},  {EMPTY_ACE, 0, 14, true}, {EMPTY_ACE, 0, 2, false},
        {EMPTY_KING, 0, 13, true},    {EMPTY_KING, 0, 12, false}, {EMPTY_RANK, 7, 7, true}, {EMPTY_RANK, 7, 8, false},
        {EMPTY_RANK, 0, 9, true},     {EMPTY_ANY, 0, 5, true},
    };
    for (const Case& c : cases) {
        PileRules r;
        r.empty = c.empty;
        r.emptyRank = c.emptyRank;
        EXPECT_EQ(AcceptsOnEmpty(r, c.rank), c.accepts) << c.empty << " " << c.emptyRank << " " << c.rank;
    }
}

TEST(SolRecord, StatisticsWordAfterAResult) {
    // Played in the high half, wins (or the average) in the low half.
    EXPECT_EQ(StatsAfterResult(0, 113, true, 52), 0x00010001u);
    EXPECT_EQ(StatsAfterResult(0, 116, false, 30), 0x00010000u);
    // Four played and two won become five and three. The score of 52 leaves no trace in the word
    // for this kind.
    EXPECT_EQ(StatsAfterResult(0x00040002u, 116, true, 52), 0x00050003u);
    // The scoring kinds keep (score + played x average) / (played + 1).
    EXPECT_EQ(StatsAfterResult(0, 103, false, 120), 0x00010078u);
    // Worked through: 0x64 is an average of 100 over one game, so (50 + 1 x 100) / 2 = 75, which
    // is 0x4B. The next line gives (0 + 2 x 75) / 3 = 50, or 0x32. The won flag does not enter the
    // result.
    EXPECT_EQ(StatsAfterResult(0x00010064u, 103, true, 50), 0x0002004Bu);
    EXPECT_EQ(StatsAfterResult(0x0002004Bu, 120, false, 0), 0x00030032u);
}

namespace {

// A common record of a kind with the deck in its new order (the king of
// hearts first), every card placed and hidden.
std::vector<uint8_t> Common(int kind) {
    std::vector<uint8_t> r(kCommonSize, 0);
    r[common::kKind] = static_cast<uint8_t>(kind);
    int i = 0;
    for (int suit = 3; suit >= 0; --suit)
        for (int rank = 13; rank >= 1; --rank, ++i) {
            // The shift binds before the or, so the suit lands in the high four bits and the rank
            // in the low four: the king of hearts is 13 + 48 = 0x3D.
            r[common::kCodes + i] = static_cast<uint8_t>(rank | suit << 4);
            r[common::kPlaced + i] = 1;
            // Each card has eight bytes of position, x in the first four and y in the next four.
            rec::SetI32(&r[common::kPositions + 8 * i], 100 + i);
            rec::SetI32(&r[common::kPositions + 8 * i + 4], 200);
        }
    // The byte becomes 255, read back as -1. It is the one negative top index the check lets
    // through, as the -2 case below shows.
    r[common::kTop] = static_cast<uint8_t>(-1);
    return r;
}

}  // namespace

TEST(SolRecord, CommonRecordChecks) {
    // The undamaged record has to pass first; otherwise the refusals below would prove nothing
    // about the damage.
    EXPECT_TRUE(CheckCommon(Common(116).data(), 116, true, false));
    struct Damage {
        const char* what;
        // Each case overwrites a single byte at this offset. For the last one that is the high
        // byte of the first card's x, turning 100 into a huge number.
        int offset;
        uint8_t value;
        bool hasStock;
    } const damages[] = {
        {"another kind", common::kKind, 115, true},
        {"a card twice", common::kCodes + 1, 13 | 3 << 4, true},
        {"a rank of 14", common::kCodes, 14 | 3 << 4, true},
        {"a fifth suit", common::kCodes, 13 | 4 << 4, true},
        {"a flag of 2", common::kFaceUp + 7, 2, true},
        {"a top index of 52", common::kTop, 52, true},
        {"a top index of -2", common::kTop, static_cast<uint8_t>(-2), true},
        {"a stock count without a stock", common::kStockCount, 3, false},
        {"a card far off the table", common::kPositions + 3, 0x40, true},
    };
    for (const Damage& d : damages) {
        // A new record each time keeps the damage to one byte, so a refusal can be put down to
        // that byte alone.
        std::vector<uint8_t> r = Common(116);
        r[static_cast<size_t>(d.offset)] = d.value;
        EXPECT_FALSE(CheckCommon(r.data(), 116, d.hasStock, false)) << d.what;
    }
    // Aces up: the aces rank 14.
    std::vector<uint8_t> high = Common(100);
    // Only the rank bits change and the suit bits stay: the ace of hearts goes from 0x31 to 0x3E.
    // The untouched deck, with its aces at 1, is then refused under the same flag.
    for (int i = 0; i < 52; ++i)
        if ((high[common::kCodes + i] & 15) == 1)
            high[common::kCodes + i] = static_cast<uint8_t>(14 | (high[common::kCodes + i] & 0xF0));
    EXPECT_TRUE(CheckCommon(high.data(), 100, true, true));
    EXPECT_FALSE(CheckCommon(Common(100).data(), 100, true, true));
}

TEST(SolRecord, PileChecks) {
    // Two columns of stride 4 at 0, a cell at 8, next-card words at 12 and 24.
    const SaveGroup groups[2] = {{0, 2, 0, 4}, {2, 1, 8, 1}};
    // Three piles with a four-byte word each fill bytes 12 to 23 and 24 to 35, which is why the
    // common record starts at 36 in the buffer below.
    SaveLayout layout{groups, 2, 3, 12, 24};
    const int capacities[3] = {2, 4, 1};
    // The place bytes are positions in the deck, not card codes, and 255 marks an empty place.
    // Pile 0 holds positions 0 and 1, pile 1 holds 2 and pile 2 holds 3.
    auto buffer = [] {
        std::vector<uint8_t> b(36 + kCommonSize, 0);
        const uint8_t places[9] = {0, 1, 255, 255, 2, 255, 255, 255, 3};
        std::memcpy(b.data(), places, sizeof places);
        return b;
    };
    // Indexed by deck position and left unset here. CheckPiles fills it, so the ASSERT below ends
    // the test before the array is read if that call fails.
    bool inPile[52];
    std::vector<uint8_t> good = buffer();
    ASSERT_TRUE(CheckPiles(good.data(), static_cast<int>(good.size()), layout, capacities, inPile));
    EXPECT_TRUE(inPile[0] && inPile[1] && inPile[2] && inPile[3]);
    EXPECT_FALSE(inPile[4]);
    struct Damage {
        const char* what;
        int offset;
        uint8_t value;
    } const damages[] = {
        {"a position used twice", 4, 0},
        {"a position past the deck", 1, 52},
        {"a gap under a card", 3, 9},
        {"more cards than the pile holds", 2, 9},
        {"a next-card x off the table", 15, 0x40},
    };
    for (const Damage& d : damages) {
        // Starting from the good buffer, offset 4 set to 0 puts position 0 in both columns, and
        // offset 2 set to 9 gives pile 0 a third card where its capacity is 2.
        std::vector<uint8_t> b = buffer();
        b[static_cast<size_t>(d.offset)] = d.value;
        EXPECT_FALSE(CheckPiles(b.data(), static_cast<int>(b.size()), layout, capacities, inPile)) << d.what;
    }
    // A group reaching into the common record.
    const SaveGroup wide[1] = {{0, 2, 0, 30}};
    // Two piles of stride 30 need 60 bytes, but only 36 lie before the common record.
    SaveLayout tooWide{wide, 1, 0, 0, 0};
    EXPECT_FALSE(CheckPiles(good.data(), static_cast<int>(good.size()), tooWide, capacities, inPile));
}
