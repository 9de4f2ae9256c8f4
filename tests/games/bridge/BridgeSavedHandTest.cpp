// The 36-byte saved hand, its files, and the description of a deal.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "BridgeTestSupport.h"
#include "games/bridge/SavedHands.h"

TEST(BridgeSavedHand, TheRecordByteByByte) {
    SavedBridgeHand hand;
    hand.SetName("Slam");
    hand.seed = 0x01020304;
    uint8_t bytes[kSavedHandSize];
    std::memset(bytes, 0xAA, sizeof bytes);
    hand.Pack(bytes);
    const uint8_t expected[36] = {'S', 'l', 'a', 'm', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 3, 2, 1};
    EXPECT_EQ(std::memcmp(bytes, expected, 36), 0);
    SavedBridgeHand back;
    back.Unpack(bytes);
    EXPECT_STREQ(back.name, "Slam");
    EXPECT_EQ(back.seed, 0x01020304);

    // A name of 31 characters is kept whole; a longer one is cut to 31.
    const std::string longest(31, 'x');
    hand.SetName((longest + "yz").c_str());
    EXPECT_EQ(std::string(hand.name), longest);
    hand.Pack(bytes);
    EXPECT_EQ(bytes[31], 0);
    // A record whose name fills all 32 bytes is read with an end.
    std::memset(bytes, 'q', 32);
    back.Unpack(bytes);
    EXPECT_EQ(std::strlen(back.name), 31u);
    // A damaged name's control bytes are read as question marks.
    std::memcpy(bytes, "a\nb\r\x01\x7f", 7);
    back.Unpack(bytes);
    EXPECT_STREQ(back.name, "a?b???");
    const int32_t negative = -5;
    hand.seed = negative;
    hand.Pack(bytes);
    back.Unpack(bytes);
    EXPECT_EQ(back.seed, -5);
}

TEST(BridgeSavedHand, FilesAreReadWholeAndWrittenThroughATemporaryFile) {
    char folder[] = "/tmp/bridgehandsXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char path[64];
    SavedHandPath(folder, 7, path, sizeof path);
    EXPECT_EQ(std::string(path), std::string(folder) + "/bhand7.sav");
    SavedBridgeHand hand, read;
    EXPECT_FALSE(ReadSavedHand(path, &read));
    hand.SetName("Grand");
    hand.seed = 42;
    ASSERT_TRUE(WriteSavedHand(path, hand));
    ASSERT_TRUE(ReadSavedHand(path, &read));
    EXPECT_STREQ(read.name, "Grand");
    EXPECT_EQ(read.seed, 42);
    // A short file holds no record.
    std::FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite("short", 1, 5, f);
    std::fclose(f);
    EXPECT_FALSE(ReadSavedHand(path, &read));
    // A file too long is read for its first record.
    f = std::fopen(path, "wb");
    uint8_t bytes[40] = {};
    hand.Pack(bytes);
    std::fwrite(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    EXPECT_TRUE(ReadSavedHand(path, &read));
    std::remove(path);
    rmdir(folder);
}

TEST(BridgeSavedHand, TheDescriptionOfADeal) {
    char deal[208];
    DescribeBridgeDeal(0, deal);
    // Seat 2, seat 1, seat 4, seat 3; spades, hearts, diamonds, clubs each.
    const char* expected[4][4] = {{"KJT2", "J863", "83", "JT3"},
                                  {"76", "AKQT97", "A5", "982"},
                                  {"A84", "54", "T74", "AKQ75"},
                                  {"Q953", "2", "KQJ962", "64"}};
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u)
            EXPECT_EQ(std::string(deal + 52 * s + 13 * u), expected[s][u]) << s << " " << u;
    char again[208];
    DescribeBridgeDeal(0, again);
    EXPECT_EQ(std::memcmp(deal, again, 208), 0);
}
