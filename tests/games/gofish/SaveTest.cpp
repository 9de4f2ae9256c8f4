// The 329-byte saved state of Go Fish: its layout, a game packed and
// unpacked, and the blocks the check refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "FishTestSupport.h"

using namespace fish;
using fishtest::Card;
using fishtest::Names;
using fishtest::Stack;

namespace {

// A person's turn of a hand of four in which two books are down.
void MidGame(FishRules& r) {
    Stack(r, 4, {{"2D", "2C", "7H", "KS"}, {"3D", "9S"}, {"AH", "AC", "AS"}, {"5D"}}, 0, true);
    r.Seat(0).handWins = 1;
    r.Seat(2).handWins = 2;
    // The queens and the jacks are laid down: out of the pond, a book each.
    for (int suit = 1; suit <= 4; ++suit) {
        r.TakeFromPond(CardCode(12, suit));
        r.TakeFromPond(CardCode(11, suit));
    }
    r.Seat(1).books = 1;
    r.Seat(3).books = 1;
    r.SetMemory(7, 1, -2);
    r.SetMemory(14, 2, 3);
    r.BeginAsk();
}

}  // namespace

TEST(FishSave, TheLayoutOfTheBlock) {
    FishRules r(4);
    MidGame(r);
    uint8_t b[FishRules::kSaveSize];
    r.Pack(b);
    EXPECT_EQ(b[0], 1);   // pre-game
    EXPECT_EQ(b[1], 0);   // dealer
    EXPECT_EQ(b[2], 0);   // turn
    EXPECT_EQ(b[3], 4);   // players
    EXPECT_EQ(b[4], 1);   // hand number
    EXPECT_EQ(b[6], 1);   // fish cards
    EXPECT_EQ(b[7], 1);   // balloons
    EXPECT_EQ(b[8], INPUT_ASK);
    EXPECT_EQ(static_cast<int8_t>(b[9]), -1);   // the deck is used up
    // memory[rank][seat] at 10 + 4 (rank - 2) + seat, one signed byte.
    EXPECT_EQ(static_cast<int8_t>(b[10 + 4 * 5 + 1]), -2);
    EXPECT_EQ(b[10 + 4 * 12 + 2], 3);
    // The deck list in its order.
    for (int i = 0; i < kDeckSize; ++i)
        EXPECT_EQ(b[62 + i], r.DeckCard(i));
    // The pond (52 - 10 held - 8 in books = 34 cards) ended by 255.
    ASSERT_EQ(r.PondCount(), 34);
    EXPECT_EQ(b[114], r.PondAt(0));
    EXPECT_EQ(b[114 + 33], r.PondAt(33));
    EXPECT_EQ(b[114 + 34], 255);
    // Seat 2 at 153 + 88: position top, style 3, no books, two hand wins,
    // the three aces and the end.
    const uint8_t* seat2 = b + 153 + 88;
    EXPECT_EQ(seat2[0], POS_TOP);
    EXPECT_EQ(seat2[1], 3);
    EXPECT_EQ(seat2[2], 0);
    EXPECT_EQ(seat2[3], 2);
    EXPECT_EQ(seat2[4], Card("AH"));
    EXPECT_EQ(seat2[7], 255);
    EXPECT_EQ(b[153 + 44 * 3 + 2], 1);   // seat 3's book
}

TEST(FishSave, PackedUnpackedAndPackedAgainIsTheSame) {
    FishRules r(4);
    MidGame(r);
    uint8_t b[FishRules::kSaveSize], again[FishRules::kSaveSize];
    r.Pack(b);
    char why[96] = {};
    ASSERT_TRUE(FishRules::CheckSaved(b, FishRules::kSaveSize, why)) << why;
    FishRules other(99);
    other.Unpack(b);
    other.Pack(again);
    EXPECT_EQ(std::memcmp(b, again, sizeof b), 0);
    EXPECT_EQ(Names(other.Seat(0).hand), (std::vector<std::string>{"2D", "2C", "7H", "KS"}));
    EXPECT_EQ(other.Seat(2).handWins, 2);
    EXPECT_EQ(other.Memory(14, 2), 3);
    EXPECT_EQ(other.PondCount(), 34);
    EXPECT_EQ(other.InputPhase(), INPUT_ASK);
}

TEST(FishSave, TheOptionsOfATwoPlayerGame) {
    FishRules r(4);
    Stack(r, 2, {{"2D"}, {"3D"}}, 0, true);
    // Three books down leave the 38 cards a pond holds at most.
    for (int rank = 11; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit)
            r.TakeFromPond(CardCode(rank, suit));
    r.Seat(0).books = 2;
    r.Seat(1).books = 1;
    ASSERT_EQ(r.PondCount(), 38);
    r.SetBalloons(0);
    r.BeginAsk();
    uint8_t b[FishRules::kSaveSize];
    r.Pack(b);
    char why[96] = {};
    ASSERT_TRUE(FishRules::CheckSaved(b, FishRules::kSaveSize, why)) << why;
    FishOptions o;   // the player's setting: four players
    FishRules::SavedOptions(b, &o);
    EXPECT_EQ(o.players, 2);
    EXPECT_EQ(o.balloons, 0);
    FishRules other(1);
    other.Unpack(b);
    EXPECT_EQ(other.PlayerCount(), 2);
    EXPECT_EQ(other.Seat(1).position, POS_TOP);
    EXPECT_FALSE(other.InPlay(2));
}

TEST(FishSave, TheCheckRefusesDamagedBlocks) {
    FishRules r(4);
    MidGame(r);
    uint8_t good[FishRules::kSaveSize];
    r.Pack(good);
    struct Case {
        const char* what;
        std::function<void(uint8_t*)> damage;
    };
    const Case cases[] = {
        {"five players", [](uint8_t* b) { b[3] = 5; }},
        {"one player", [](uint8_t* b) { b[3] = 1; }},
        {"no ask awaited", [](uint8_t* b) { b[8] = 0; }},
        {"a book being laid down", [](uint8_t* b) { b[8] = 3; }},
        {"dealer outside", [](uint8_t* b) { b[1] = 4; }},
        {"turn negative", [](uint8_t* b) { b[2] = 0xFF; }},
        {"deck top past the deck", [](uint8_t* b) { b[9] = 52; }},
        {"a deck entry no card", [](uint8_t* b) { b[62 + 5] = 0x1F; }},
        {"a card twice in the deck", [](uint8_t* b) { b[62 + 5] = b[62 + 6]; }},
        {"a pond card also in a hand", [](uint8_t* b) { b[114] = b[153 + 4]; }},
        {"the pond without an end", [](uint8_t* b) { std::memset(b + 114, 0x12, 39); }},
        {"a hand without an end", [](uint8_t* b) { std::memset(b + 153 + 4, 0x22, 40); }},
        {"a hand holding a book",
         [](uint8_t* b) {
             // The fourth ace leaves the pond for seat 2's three aces.
             uint8_t* hand = b + 153 + 88 + 4;
             for (int i = 0; i < 39; ++i)
                 if (b[114 + i] == Card("AD")) {
                     b[114 + i] = b[114 + 33];
                     b[114 + 33] = 255;
                 }
             hand[3] = Card("AD");
             hand[4] = 255;
         }},
        {"an unsorted hand", [](uint8_t* b) { std::swap(b[153 + 4], b[153 + 7]); }},
        {"books that are not down",
         [](uint8_t* b) { b[153 + 44 + 2] = 2; }},
        {"a rank partly missing", [](uint8_t* b) { b[114 + 33] = 255; }},
        {"an empty seat with cards",
         [](uint8_t* b) {
             b[3] = 3;   // seat 3 (holding the five) is then empty
         }},
        {"a position that does not fit", [](uint8_t* b) { b[153 + 44] = 2; }},
        {"hand wins past three", [](uint8_t* b) { b[153 + 3] = 4; }},
        {"a card style of 2", [](uint8_t* b) { b[6] = 2; }},
        {"a card style of -1", [](uint8_t* b) { b[6] = 0xFF; }},
        {"a balloons option of 2", [](uint8_t* b) { b[7] = 2; }},
    };
    char why[96];
    ASSERT_TRUE(FishRules::CheckSaved(good, FishRules::kSaveSize, why)) << why;
    EXPECT_FALSE(FishRules::CheckSaved(good, FishRules::kSaveSize - 1));
    for (const Case& c : cases) {
        uint8_t b[FishRules::kSaveSize];
        std::memcpy(b, good, sizeof b);
        c.damage(b);
        EXPECT_FALSE(FishRules::CheckSaved(b, FishRules::kSaveSize, why)) << c.what;
    }
    // The turn's seat with no cards: seat 0 gives its cards to the pond.
    FishRules empty(4);
    Stack(empty, 2, {{}, {"3D"}}, 0, true);
    uint8_t b[FishRules::kSaveSize];
    empty.BeginAsk();
    empty.Pack(b);
    EXPECT_FALSE(FishRules::CheckSaved(b, FishRules::kSaveSize, why));
    EXPECT_STREQ(why, "the seat to ask holds no cards");
}
