// War's 640-byte saved record: its layout, a game in the middle of a war
// restored from it, and the check that refuses a damaged record whole.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WarTestSupport.h"
#include "games/war/WarRules.h"
#include "games/war/WarRun.h"

using namespace war;
using namespace wartest;

namespace {

class WarSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Dice::Reset();
        r.Setup();
        r.ApplySettings(WarOptions());
        r.Environment().attitude = 0;
        r.Seat(LOWER).computer = false;
        r.Seat(LOWER).kind = 100;
    }
    // A game waiting for the person in the lower seat to play a war's
    // face-up card: tied sevens, three face-down cards each laid.
    void InAWar() {
        d.Start({7, 2, 2, 2, 9}, {7, 3, 3, 3, 10});
        for (int i = 0; i < 200 && !(d.state == STATE_HUMAN && !r.WarLaying() && r.Battle().warOn); ++i)
            d.Step();
        ASSERT_EQ(d.state, STATE_HUMAN);
    }
    std::vector<uint8_t> Packed(int winning = 1) {
        std::vector<uint8_t> b(kSaveSize, 0xAB);
        r.Pack(b.data(), winning);
        return b;
    }
    WarRules r{21, Dice::Below};
    Driver d{r};
};

TEST_F(WarSaveTest, RecordLayout) {
    InAWar();
    std::vector<uint8_t> b = Packed(2);
    EXPECT_EQ(b.size(), 640u);
    EXPECT_EQ(b[12], 0xFF);
    EXPECT_EQ(b[13], 0xFF);
    EXPECT_EQ(b[66], 0);                 // a person has played
    EXPECT_EQ(GetI16(b.data(), 70), 1);
    EXPECT_EQ(GetI16(b.data(), 72), 1);
    EXPECT_EQ(static_cast<int8_t>(b[126]), -1);
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(b[74 + i], r.DeckCodes()[i]);
    // Seat 0 the lower seat, a person; seat 1 the upper, a computer.
    EXPECT_EQ(b[128], 1);
    EXPECT_EQ(b[129], 0);
    EXPECT_EQ(b[186], 0);
    EXPECT_EQ(b[187], 1);
    EXPECT_EQ(b[128 + 5], r.Seat(LOWER).pile.front());
    EXPECT_EQ(b[128 + 5 + r.Seat(LOWER).pile.size()], 0);
    EXPECT_EQ(GetI32(b.data(), 244), LOWER);
    // The table: the tied pair, both seats' three face-down cards and the
    // upper seat's face-up card.
    int tableCards = 0;
    while (tableCards < 52 && b[248 + tableCards] != 0)
        ++tableCards;
    EXPECT_EQ(tableCards, 9);
    EXPECT_EQ(GetI16(b.data(), 300), r.Table()[0].x);
    EXPECT_EQ(GetI16(b.data(), 404), r.Table()[0].y);
    // The battle record: one decision, a war on.
    EXPECT_EQ(GetI16(b.data(), 508), 1);
    EXPECT_EQ(GetI16(b.data(), 508 + 12), -1);
    EXPECT_EQ(GetI32(b.data(), 508 + 16), 1);
    EXPECT_EQ(GetI32(b.data(), 508 + 24 + 8), 1);
    EXPECT_EQ(GetI16(b.data(), 588), 235);   // seat 0's first tank
    EXPECT_EQ(GetI16(b.data(), 594), 9);     // seat 1's first tank
    EXPECT_EQ(GetI16(b.data(), 608), 3);
    EXPECT_EQ(GetI16(b.data(), 610), 3);
    EXPECT_EQ(GetI16(b.data(), 616), 3);
    EXPECT_EQ(GetI16(b.data(), 618), 52);
    EXPECT_EQ(GetI32(b.data(), 620), 0);
    EXPECT_EQ(b[636], 2);
    EXPECT_TRUE(WarRules::Check(b.data(), kSaveSize));
}

TEST_F(WarSaveTest, AGameOpenedInTheMiddleOfAWarPlaysOn) {
    InAWar();
    std::vector<uint8_t> b = Packed();
    WarRules other(5, Dice::Below);
    other.Setup();
    other.ApplySettings(WarOptions());
    other.Environment().attitude = 0;
    EXPECT_EQ(other.Restore(b.data()), 1);
    EXPECT_EQ(other.Current(), LOWER);
    EXPECT_EQ(other.Table().size(), 9u);
    // The face-down cards keep their places in the rows: 150, 210, 270.
    int slots[4] = {};
    for (const TableCard& t : other.Table()) {
        ++slots[t.slot];
        EXPECT_EQ(t.faceUp, t.slot == 0);
    }
    EXPECT_EQ(slots[0], 3);
    EXPECT_EQ(slots[1], 2);
    EXPECT_EQ(slots[2], 2);
    EXPECT_EQ(slots[3], 2);
    // Written again it is the same record (the seats' last cards aside,
    // which an opened game forgets).
    other.Seat(LOWER).computer = false;
    std::vector<uint8_t> again(kSaveSize);
    other.Pack(again.data(), 1);
    b[128 + 4] = b[186 + 4] = 0;
    EXPECT_EQ(again, b);
    // The person plays the face-up card; the war is decided and shown.
    other.StartTurn();
    WarRunResult res = PlayOn(other, STATE_HUMAN, 20);
    EXPECT_EQ(other.Battle().wars, 1);
    EXPECT_EQ(other.Battle().lowerWars, 1);
    (void)res;
}

TEST_F(WarSaveTest, DamagedRecordsAreRefused) {
    InAWar();
    std::vector<uint8_t> good = Packed();
    ASSERT_TRUE(WarRules::Check(good.data(), kSaveSize));
    EXPECT_FALSE(WarRules::Check(good.data(), 639));
    struct Damage {
        const char* what;
        std::function<void(uint8_t*)> apply;
    };
    auto byte = [](int at, uint8_t v) { return [at, v](uint8_t* b) { b[at] = v; }; };
    auto i16 = [](int at, int16_t v) { return [at, v](uint8_t* b) { PutI16(b, at, v); }; };
    auto i32 = [](int at, int32_t v) { return [at, v](uint8_t* b) { PutI32(b, at, v); }; };
    const Damage cases[] = {
        {"a deck card twice", [](uint8_t* b) { b[75] = b[74]; }},
        {"a deck code that is no card", byte(74, 0x0F)},
        {"a rank 1", byte(74, 0x01)},
        {"a pile card twice", [](uint8_t* b) { b[128 + 6] = b[128 + 5]; }},
        {"a pile card on the table too", [](uint8_t* b) { b[128 + 5] = b[248]; }},
        {"a card lost", [](uint8_t* b) { b[248 + 8] = 0; }},
        {"a pile card that is no card", byte(186 + 5, 0x3F)},
        {"current seat 2", i32(244, 2)},
        {"face-down count 4", i16(616, 4)},
        {"no tanks", i16(608, 0)},
        {"ten tanks", i16(610, 10)},
        {"a wreck too many", i32(564, 1)},
        {"a wreck flag 2", i32(568, 2)},
        {"a tank past its limit", i16(588, 180)},
        {"a flag 7", i32(620, 7)},
        {"a game over", i32(624, 1)},
        {"a tied game", i32(628, 1)},
        {"war cards 4", i16(612, 4)},
        {"cards dealt 26", i16(618, 26)},
        {"the deck not dealt", byte(126, 5)},
        {"a negative streak", i16(632, -1)},
        {"wars that don't add up", i16(508 + 6, 3)},
        {"war laying outside a war", [](uint8_t* b) {
             PutI32(b, 620, 1);
             PutI32(b, 508 + 16, 0);
         }},
        {"a slot placed 9", i16(508 + 24 + 12, 9)},
        {"a depth of 90", i16(508 + 20, 90)},
        {"pre-game 3", byte(66, 3)},
        {"a table card far off", i16(300, 5000)},
        {"a \"Winning\" of 3", byte(636, 3)},
        {"a \"Winning\" of -1", byte(636, 0xFF)},
    };
    for (const Damage& dmg : cases) {
        std::vector<uint8_t> b = good;
        dmg.apply(b.data());
        const char* why = nullptr;
        EXPECT_FALSE(WarRules::Check(b.data(), kSaveSize, &why)) << dmg.what;
        EXPECT_NE(why, nullptr) << dmg.what;
    }
}

TEST_F(WarSaveTest, AGameBetweenBattlesAndOneAfterAWarAreAccepted) {
    d.Start({9}, {4});
    for (int i = 0; i < 50 && d.state != STATE_HUMAN; ++i)
        d.Step();
    std::vector<uint8_t> b = Packed();
    EXPECT_TRUE(WarRules::Check(b.data(), kSaveSize));
    // Played on through a few hundred battles, saved at each of the
    // person's turns.
    for (int i = 0; i < 4000 && d.state != STATE_END; ++i) {
        if (d.state == STATE_HUMAN) {
            b = Packed();
            const char* why = nullptr;
            ASSERT_TRUE(WarRules::Check(b.data(), kSaveSize, &why)) << why;
        }
        d.Step();
    }
}

}  // namespace
