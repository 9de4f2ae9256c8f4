// The 352-byte record of a saved Memory Match game: its layout, the check
// that refuses a damaged record whole, and a game restored from it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "MemoryTestSupport.h"
#include "games/memory/MemoryRules.h"

using namespace memory;
using namespace memorytest;

namespace {

// Reads one 4-byte field of a record. Card i has its pair number at 4 * i and its removed flag at
// 144 + 4 * i, so card 15 uses offsets 60 and 204. The single fields start at 288, after both
// tables of 36 entries.
int32_t At(const std::vector<uint8_t>& b, int offset) { return GetI32(b.data(), offset); }

// Each test gets a fresh MemoryRules, but the scripted draws belong to Dice itself and would
// outlive a test, so SetUp clears them.
class MemorySaveTest : public ::testing::Test {
protected:
    void SetUp() override { Dice::Reset(); }
    // Starts a game on r and packs it at once. The draws must be scripted before NewGame and
    // LayOut run. The game stays in r, so a test may ignore the returned bytes, play some turns
    // and pack again.
    std::vector<uint8_t> Saved(const Block& block, int players, std::vector<int> draws, int ticks = 0) {
        Dice::Reset(draws);
        r.NewGame(block.bytes, players);
        r.LayOut();
        // A field that Pack left unwritten would keep this filler and fail its comparison, where a
        // zeroed buffer could pass for a stored 0.
        std::vector<uint8_t> bytes(kSaveSize, 0xAB);
        r.Pack(bytes.data(), ticks);
        return bytes;
    }
    MemoryRules r{11, Dice::Below};
};

TEST_F(MemorySaveTest, RecordLayout) {
    std::vector<uint8_t> b = Saved(Block(0, 2, 1, 2), 2, {kWild, 1, 1}, 1234);
    EXPECT_EQ(b.size(), 352u);
    // A 4 x 4 game: 16 card entries and 20 of -1 in each of the two tables.
    for (int i = 0; i < 36; ++i) {
        if (i < 16) {
            EXPECT_EQ(At(b, 4 * i), r.Pair(i));
            EXPECT_EQ(At(b, 144 + 4 * i), 0);
        } else {
            EXPECT_EQ(At(b, 4 * i), -1) << i;
            EXPECT_EQ(At(b, 144 + 4 * i), -1) << i;
        }
    }
    EXPECT_EQ(At(b, 300), 1);    // wild-card draw
    // The scripted draw of 1 gives cel 19; the draw of 0 in the restore test gives 18.
    EXPECT_EQ(At(b, 304), 19);   // wild cel
    EXPECT_EQ(At(b, 308), 1);    // pre-game
    EXPECT_EQ(At(b, 312), 1234); // ticks
    EXPECT_EQ(At(b, 324), 2);    // players
    EXPECT_EQ(At(b, 328), 1);    // round
    EXPECT_EQ(At(b, 332), 1);    // current seat
    EXPECT_EQ(At(b, 336), 0);    // grid
    EXPECT_EQ(At(b, 340), 1);    // peek
    EXPECT_EQ(At(b, 344), 2);    // pairs to win
    EXPECT_EQ(At(b, 348), 2);    // difficulty
    EXPECT_TRUE(MemoryRules::Check(b.data(), kSaveSize));
}

TEST_F(MemorySaveTest, ScalarsAndRemovedCards) {
    Saved(Block(1, 3), 1, {kNoWild});
    Match(r);
    Match(r);
    Miss(r);
    std::vector<uint8_t> b(kSaveSize);
    r.Pack(b.data(), 99);
    EXPECT_EQ(At(b, 288), 1);   // misses
    EXPECT_EQ(At(b, 292), 2);   // matches of seat 0
    EXPECT_EQ(At(b, 296), 0);
    EXPECT_EQ(At(b, 308), 0);   // under way
    EXPECT_EQ(At(b, 316), 0);   // streak after the miss
    EXPECT_EQ(At(b, 320), 0);
    int removed = 0;
    // Stops at the 24 cards of this grid: the entries behind them hold -1, which the test for
    // non-zero would count as removed.
    for (int i = 0; i < 24; ++i)
        removed += At(b, 144 + 4 * i) != 0 ? 1 : 0;
    // Two matches take two cards each, 2 * 2 = 4, and the miss takes none.
    EXPECT_EQ(removed, 4);
    EXPECT_TRUE(MemoryRules::Check(b.data(), kSaveSize));
}

TEST_F(MemorySaveTest, RestoredGameHasTheSavedDeckAndBoard) {
    Saved(Block(2, 3, 0, 1), 1, {kWild, 0});
    int wild = CardOf(r, kWildPair);
    // The wild card turned with a card of pair 7 counts as a match and as the one triplet; the two
    // plain matches after it bring seat 0 to 3.
    Turn(r, wild, CardOf(r, 7));
    Match(r);
    Match(r);
    std::vector<uint8_t> b(kSaveSize);
    r.Pack(b.data(), 500);
    ASSERT_TRUE(MemoryRules::Check(b.data(), kSaveSize));
    MemoryRules other(3, Dice::Below);
    Dice::Reset({kNoWild});
    // The receiving game starts on another grid, difficulty and deck size, without a wild card, so
    // the values expected below can only come from the record.
    other.NewGame(Block(0, 0).bytes, 1);
    other.Restore(MemoryRules::Read(b.data()));
    EXPECT_EQ(other.Grid(), 2);
    EXPECT_EQ(other.Difficulty(), 3);
    EXPECT_EQ(other.PairsChoice(), 1);
    EXPECT_EQ(other.DeckCount(), 36);
    EXPECT_EQ(other.WildCel(), 18);
    EXPECT_EQ(other.Matches(0), 3);
    EXPECT_EQ(other.Triplets(), 1);
    EXPECT_EQ(other.LayoutCount(), r.LayoutCount());
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(other.Pair(i), r.Pair(i));
        EXPECT_EQ(other.OnBoard(i), r.OnBoard(i));
    }
    EXPECT_FALSE(other.PreGame());
    EXPECT_TRUE(other.Locked());
    // The card saved last lies top left again.
    int x = 0, y = 0;
    // Index 35 is the last of the 36 cards.
    other.PlaceXY(35, &x, &y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 5);
}

TEST_F(MemorySaveTest, DamagedRecordsAreRefused) {
    std::vector<uint8_t> good = Saved(Block(0, 1), 2, {kWild, 0, 0});
    ASSERT_TRUE(MemoryRules::Check(good.data(), kSaveSize));
    // The size has to be exact, so a good record one byte short is refused.
    EXPECT_FALSE(MemoryRules::Check(good.data(), kSaveSize - 1));
    EXPECT_FALSE(MemoryRules::Check(nullptr, kSaveSize));
    struct Damage {
        const char* what;
        std::function<void(uint8_t*)> apply;
    };
    // The offset and value are captured by copy because the returned function is kept in the table
    // and runs after put has returned.
    auto put = [](int offset, int32_t v) { return [offset, v](uint8_t* b) { PutI32(b, offset, v); }; };
    // Most cases put one field just outside its range, such as grid 3 where 0 to 2 exist. For
    // three of a pair, card 0 takes the number of card 1, or of card 2 if cards 0 and 1 are
    // already twins, so that number gains a card and the old one loses one.
    const Damage cases[] = {
        {"grid 3", put(336, 3)},
        {"grid -1", put(336, -1)},
        {"difficulty 4", put(348, 4)},
        {"current seat 2", put(332, 2)},
        {"no players", put(324, 0)},
        {"three players", put(324, 3)},
        {"a pair number 0", put(0, 0)},
        {"a pair number 20", put(0, 20)},
        {"an entry past the deck", put(16 * 4, 3)},
        {"a hidden flag past the deck", put(144 + 20 * 4, 0)},
        {"three of a pair", [](uint8_t* b) { PutI32(b, 0, GetI32(b, 4) == GetI32(b, 0) ? GetI32(b, 8) : GetI32(b, 4)); }},
        {"a card without its twin", [](uint8_t* b) {
             // Removes just the first card that is not wild and leaves its twin on the board. Wild
             // cards are skipped because one left alone is legal, as the last test shows.
             for (int j = 0; j < 16; ++j)
                 if (GetI32(b, 4 * j) != kWildPair) {
                     PutI32(b, 144 + 4 * j, 1);
                     return;
                 }
         }},
        {"an empty board", [](uint8_t* b) {
             for (int j = 0; j < 16; ++j)
                 PutI32(b, 144 + 4 * j, 1);
         }},
        {"wild cel 17", put(304, 17)},
        {"pre-game 2", put(308, 2)},
        {"peek 5", put(340, 5)},
        {"pairs to win 3", put(344, 3)},
        {"streak 3", put(316, 3)},
        {"negative misses", put(288, -1)},
        {"negative ticks", put(312, -60)},
        {"round 0", put(328, 0)},
        {"the target already reached", put(292, 20)},
    };
    for (const Damage& d : cases) {
        // Each case damages its own copy, so a refusal can't stem from an earlier case.
        std::vector<uint8_t> b = good;
        d.apply(b.data());
        // Cleared for each case, so a reason left by the previous one can't satisfy the check
        // below.
        const char* why = nullptr;
        EXPECT_FALSE(MemoryRules::Check(b.data(), kSaveSize, &why)) << d.what;
        EXPECT_NE(why, nullptr) << d.what;
    }
}

TEST_F(MemorySaveTest, ALoneWildCardIsAGameThatCanGoOn) {
    std::vector<uint8_t> b = Saved(Block(0, 1), 1, {kWild, 0});
    // Every card gone but one wild card.
    bool kept = false;
    for (int j = 0; j < 16; ++j) {
        bool wild = GetI32(b.data(), 4 * j) == kWildPair;
        // The first wild card found stays on the board and the rest go. The flag is updated only
        // after this write; set earlier, it would remove that card too and leave the refused empty
        // board.
        PutI32(b.data(), 144 + 4 * j, wild && !kept ? 0 : 1);
        kept = kept || wild;
    }
    EXPECT_TRUE(MemoryRules::Check(b.data(), kSaveSize));
}

}  // namespace
