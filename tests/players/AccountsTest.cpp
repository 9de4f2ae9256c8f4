/*
 * Creates players in a prepared folder and checks the files that result. The expected record is
 * put together here with literal offsets and not through UserRecord, so a field that moves in the
 * record code shows up as a difference. The other tests cover the longest name used here, the
 * optional fields and a folder with no slot left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "players/Accounts.h"
#include "players/PlayerFiles.h"
#include "shell/UserRecord.h"
#include "tests/players/PlayerTestSupport.h"

namespace fs = std::filesystem;

namespace {

// The record a new player "Ann" with standard picture 3 must have, laid
// out field by field from the record's table.
std::string ExpectedNewRecord(int slot) {
    // All bytes start as zero and only the others are set below; the comparison covers the zeros
    // too.
    std::string b(4864, '\0');
    // Writes the low byte first whatever the machine's own order: 4021 is 0x0FB5 and becomes B5 0F
    // 00 00. The unsigned shift turns -1 into four FF bytes.
    auto i32 = [&b](int offset, int32_t v) {
        for (int k = 0; k < 4; ++k)
            b[offset + k] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * k));
    };
    auto i16 = [&b](int offset, int16_t v) {
        b[offset] = static_cast<char>(v & 0xFF);
        b[offset + 1] = static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xFF);
    };
    std::memcpy(&b[0], "Ann", 3);
    b[16] = 3;
    std::string file = "user" + std::to_string(slot) + ".log";
    std::memcpy(&b[17], file.data(), file.size());
    i32(56, 1);        // animations
    i32(60, 0);        // music
    i32(64, 1);        // sound effects
    i32(68, 1);        // speech
    i32(72, 1);        // reserved
    i32(76, 4);        // game speed
    i32(80, 7);        // talk
    i32(84, -1);       // music choice
    i32(88, 4021);     // background
    i32(92, 27001);    // card back
    i32(96, 2800);     // card faces
    i32(100, 9000);    // home room
    for (int k = 0; k < 400; ++k)
        b[105 + k] = 1;   // skills
    for (int g = 0; g < 20; ++g)
        i32(508 + 4 * g, 1);
    for (int g = 0; g < 20; ++g)
        b[608 + g] = 1;   // Getting Started
    i32(632, 1);
    i32(636, 1);
    i16(640, 30);
    i16(642, 5);
    // The pairs take 8 bytes each, so 15 of them run from 644 to 763, right up to the 16-bit
    // values at 764.
    for (int g = 0; g < 15; ++g) {
        i32(644 + 8 * g, -1);
        i32(648 + 8 * g, -1);
        i16(764 + 2 * g, 5);
    }
    // Game blocks: the default options of each game.
    auto block = [](int g) { return 1024 + 256 * g; };
    // Each block has 256 bytes: block 1 starts at 1280 and block 13 at 4352. Fifteen blocks from
    // 1024 on end exactly at 4864, the record's size.
    b[block(1) + 2] = 1;
    b[block(1) + 4] = 1;
    i32(block(2) + 0, 1);
    i32(block(2) + 8, 1);
    i32(block(2) + 12, 1);
    i32(block(2) + 20, 1);
    i32(block(2) + 32, 100);
    i32(block(3) + 0, 1);
    i32(block(4) + 0, 2);
    i32(block(4) + 4, 1);
    b[block(5) + 0] = 1;
    b[block(5) + 2] = 2;
    b[block(5) + 3] = 5;
    i32(block(5) + 4, 500);
    b[block(6) + 1] = 1;
    i16(block(7) + 8, 4);
    i16(block(7) + 10, 400);
    i32(block(8) + 12, 1);
    i16(block(9) + 0, 8);
    i32(block(10) + 0, 1);
    i32(block(11) + 0, 1);
    i16(block(11) + 4, 1);
    i32(block(12) + 12, 1);
    i16(block(13) + 0, 4);
    i32(block(13) + 4, 1);
    i32(block(13) + 8, 1);
    return b;
}

TEST(Accounts, NewPlayerFileMatchesTheTableByteForByte) {
    PlayerFolder dir;
    dir.Player(0, "Zed");
    dir.Player(1, "Yul");
    dir.Player(3, "Xan");
    UserRecord r;
    // Slots 0, 1 and 3 are taken, so the gap at 2 is used and not the number after the highest.
    ASSERT_EQ(CreatePlayerAccount("Ann", 3, "", -1, &r), 2);
    EXPECT_TRUE(fs::is_directory("user2"));
    std::string file = PlayerFolder::Read("user2.log");
    std::string want = ExpectedNewRecord(2);
    // The sizes must agree first, since the loop reads both strings up to the same index.
    ASSERT_EQ(file.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(static_cast<uint8_t>(file[i]), static_cast<uint8_t>(want[i])) << "offset " << i;
}

TEST(Accounts, FourteenCharacterNameAndSeasonAndFace) {
    PlayerFolder dir;
    UserRecord r;
    ASSERT_EQ(CreatePlayerAccount("Abcdefghijklmn", 1, "mine.fac", 4, &r), 0);
    std::string file = PlayerFolder::Read("user0.log");
    // The length 16 is given because the text holds zero bytes, which would otherwise end it
    // early. Fourteen letters leave two zeros in the field.
    EXPECT_EQ(file.substr(0, 16), std::string("Abcdefghijklmn\0\0", 16));
    // The season is the byte at 104; the -1 passed for "Ann" leaves 0 there.
    EXPECT_EQ(file[104], 4);
    EXPECT_EQ(file.substr(30, 9), std::string("mine.fac\0", 9));
}

TEST(Accounts, NoFreeSlotTouchesNothing) {
    PlayerFolder dir;
    // The files hold no valid record: a taken name is enough to make a slot count as used.
    for (int n = 0; n < 100; ++n)
        dir.Raw("user" + std::to_string(n) + ".log", "x");
    UserRecord r;
    EXPECT_EQ(CreatePlayerAccount("Ann", 0, "", -1, &r), kNoFreePlayerSlot);
    EXPECT_FALSE(fs::exists("user100.log"));
}

}  // namespace
