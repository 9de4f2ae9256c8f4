/*
 * Checks the packed face record, the files that hold it, the list of saved faces and the part
 * lists read from facemaker.ini. The tests write raw bytes or text through the fixture, then read
 * them back through the code under test, so a wrong layout can't cancel itself out. Paths are
 * relative because the fixture makes a fresh scratch directory current before each test. A parts
 * or face file has to be written before the object that reads it is created.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "FaceFixture.h"
#include "players/FaceFiles.h"

namespace {

using FaceFiles = FaceTest;

// Comparing these strings compares the whole stored record, reserved bytes included, which makes
// it stricter than SameFace.
std::string Bytes(const FaceRecord& r) {
    uint8_t b[kFaceRecordSize];
    r.Store(b);
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

// Each char goes through uint8_t first, since a signed char would spread its sign bit over the
// higher bytes. FF FF FF FF comes out as -1.
int32_t Le32(const std::string& b, size_t at) {
    return static_cast<int32_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
                                static_cast<uint8_t>(b[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}

// The offsets add up to 76: twelve pictures of 4 bytes at 0, the skin at 48, twelve x shifts at
// 49, twelve y shifts at 61 and three reserved bytes at 73.
TEST_F(FaceFiles, RecordIsSeventySixPackedLittleEndianBytes) {
    FaceRecord r;
    // Every slot gets its own value, so swapped or misplaced fields show up. The x shifts run from
    // -6 to 5 and the y shifts from -20 to 13, which covers both signs.
    for (int i = 0; i < kFaceParts; ++i) {
        r.parts[i] = 1001001 + 1000 * i;
        r.shiftX[i] = static_cast<int8_t>(i - 6);
        r.shiftY[i] = static_cast<int8_t>(3 * i - 20);
    }
    r.parts[FACE_GLASSES] = -1;
    r.skin = 3;
    r.reserved[0] = 7, r.reserved[1] = 8, r.reserved[2] = 9;
    std::string b = Bytes(r);
    ASSERT_EQ(b.size(), 76u);
    // Stops before slot 11, the glasses, which were overwritten with -1 and are checked at offset
    // 44.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Le32(b, 4 * static_cast<size_t>(i)), 1001001 + 1000 * i);
    EXPECT_EQ(Le32(b, 44), -1);
    EXPECT_EQ(b[48], 3);
    EXPECT_EQ(static_cast<int8_t>(b[49]), -6);
    EXPECT_EQ(static_cast<int8_t>(b[60]), 5);
    EXPECT_EQ(static_cast<int8_t>(b[61]), -20);
    EXPECT_EQ(static_cast<int8_t>(b[72]), 13);
    EXPECT_EQ(b.substr(73), "\x07\x08\x09");

    FaceRecord back;
    ASSERT_TRUE(back.Load(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
    EXPECT_EQ(Bytes(back), b);
    // The reserved bytes travel along but don't make a face different.
    back.reserved[0] = 0;
    EXPECT_TRUE(back.SameFace(r));
    // This shift was 3 * 4 - 20 = -8, so 0 is a real change.
    back.shiftY[4] = 0;
    EXPECT_FALSE(back.SameFace(r));
}

// Each case spoils one thing in an otherwise good record, and both Load and ReadFaceFile have to
// refuse it.
TEST_F(FaceFiles, DamagedRecordsAreRefused) {
    std::string good = Bytes(Face({1001001, 0, 1002001}));
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"75 bytes", good.substr(0, 75)},
        {"77 bytes", good + "x"},
        {"skin 4", good.substr(0, 48) + "\x04" + good.substr(49)},
        {"picture -2", std::string("\xFE\xFF\xFF\xFF", 4) + good.substr(4)},
        {"picture INT32_MAX", std::string("\xFF\xFF\xFF\x7F", 4) + good.substr(4)},
    };
    for (const Case& c : cases) {
        // The 5 is a marker: it must survive both refusals, which shows that a failed read leaves
        // the caller's record as it was.
        FaceRecord r = Face({5});
        EXPECT_FALSE(r.Load(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size())) << c.what;
        EXPECT_EQ(r.parts[0], 5) << c.what;
        WriteBytes("facemaker/bad.fac", c.bytes);
        EXPECT_FALSE(ReadFaceFile("bad.fac", &r)) << c.what;
        EXPECT_EQ(r.parts[0], 5) << c.what;
    }
}

TEST_F(FaceFiles, OnlyFaceFilesOfSeventySixBytesAreListed) {
    FaceRecord a = Face({1001001, 0, 1002001});
    WriteFace("Ann.fac", a);
    // Needs a file system that tells letter case apart; elsewhere this would overwrite Ann.fac and
    // the count would be 1.
    WriteFace("ann.fac", Face({1001002}));
    WriteBytes("facemaker/short.fac", Bytes(a).substr(0, 75));
    WriteBytes("facemaker/long.fac", Bytes(a) + "!");
    WriteBytes("facemaker/other.txt", Bytes(a));
    WriteFace("A name that is far too long.fac", a);
    std::filesystem::create_directory("facemaker/folder.fac");
    FaceSettings faces;
    ASSERT_EQ(faces.GetCount(), 2);
    // Names that differ only in letter case are two faces.
    EXPECT_STREQ(faces.GetName(0), "Ann.fac");
    EXPECT_STREQ(faces.GetName(1), "ann.fac");
    EXPECT_EQ(faces.IndexOf("short.fac"), -1);
    EXPECT_EQ(faces.IndexOf("ANN.fac"), -1);
    EXPECT_EQ(CountSavedFaces(), 2);

    FaceRecord got;
    ASSERT_TRUE(faces.GetFace("Ann.fac", &got));
    EXPECT_EQ(Bytes(got), Bytes(a));
    // A listed face whose file has gone is not given.
    std::filesystem::remove("facemaker/ann.fac");
    // Cleared so that the picture from the earlier successful call can't be mistaken for a result
    // of the failing one.
    got = FaceRecord{};
    EXPECT_FALSE(faces.GetFace("ann.fac", &got));
    EXPECT_EQ(got.parts[0], 0);

    // Adding a listed name brings its record up to date instead.
    WriteFace("Ann.fac", Face({1001003}));
    faces.AddFace("Ann.fac");
    EXPECT_EQ(faces.GetCount(), 2);
    EXPECT_EQ(faces.GetRecord(0)->parts[0], 1001003);
    // Removing takes the entry and the file.
    faces.RemoveFace("Ann.fac");
    EXPECT_EQ(faces.IndexOf("Ann.fac"), -1);
    EXPECT_FALSE(Exists("facemaker/Ann.fac"));
    faces.RemoveFace("nobody.fac");
    // The entry left is ann.fac: deleting its file earlier did not take it off the list.
    EXPECT_EQ(faces.GetCount(), 1);
}

TEST_F(FaceFiles, FacePathsNeverLeaveTheFaceFolder) {
    const char* refused[] = {"../x.fac", "a/b.fac", "..\\x.fac", ".fac", ".hidden.fac", "x", "x.FAC", "",
                             "tab\t.fac", "twenty-five characters.fac"};
    for (const char* name : refused) {
        // Starts with text so that the empty string afterwards proves a refusal clears the buffer.
        char path[64] = "unchanged";
        EXPECT_FALSE(FaceFilePath(name, path, sizeof path)) << name;
        EXPECT_STREQ(path, "") << name;
        EXPECT_FALSE(WriteFaceFile(name, Face({1}))) << name;
    }
    // Where "../x.fac" would have landed, one level above the face folder.
    EXPECT_FALSE(Exists("x.fac"));
    EXPECT_FALSE(Exists("facemaker/a"));
    char path[64];
    ASSERT_TRUE(FaceFilePath("Bob Smith 2.fac", path, sizeof path));
    EXPECT_STREQ(path, "facemaker/Bob Smith 2.fac");
    EXPECT_TRUE(WriteFaceFile("Bob Smith 2.fac", Face({1})));
    EXPECT_EQ(std::filesystem::file_size("facemaker/Bob Smith 2.fac"), 76u);
}

// A torso line holds its picture and then the clothing keys it allows. List indexes start at 0
// while the file's keys start at 1, so index 1 is the line "2=".
TEST_F(FaceFiles, TorsoClothingComesFromKeysAndRanges) {
    WriteParts(
        "[TORSO]\r\n1=1001001 3-5 8\r\n2=1001002  2-2  7-1 0-1 1-258 x 9\r\n3=1001003 7 1\r\n"
        "[CLOTHING]\r\n2=222\r\n3=333\r\n4=444\r\n5=555\r\n6=666\r\n7=0\r\n8=888\r\n9=999\r\n"
        "[HEAD]\r\n1=11\r\n2=12\r\n4=14\r\n");
    FMResourceManager parts;
    ASSERT_EQ(parts.GetCount(FACE_TORSO, 0), 3);
    EXPECT_EQ(parts.GetPicture(FACE_TORSO, 1, 0), 1001002);
    // "3-5 8": the keys 3, 4, 5 and 8, in that order.
    ASSERT_EQ(parts.GetCount(FACE_CLOTHING, 1001001), 4);
    // The clothing section has no key 1, yet these are found: clothing keys are looked up one by
    // one and don't stop at a gap.
    const int want[4] = {333, 444, 555, 888};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parts.GetPicture(FACE_CLOTHING, i, 1001001), want[i]) << i;
    // Empty items are passed over; ranges backwards, from 0 or over 256
    // long name nothing, nor does a word.
    ASSERT_EQ(parts.GetCount(FACE_CLOTHING, 1001002), 2);
    // Only "2-2" and "9" survive from that line, giving the pictures under keys 2 and 9.
    EXPECT_EQ(parts.GetPicture(FACE_CLOTHING, 0, 1001002), 222);
    EXPECT_EQ(parts.GetPicture(FACE_CLOTHING, 1, 1001002), 999);
    // Key 7 holds picture 0 and key 1 has no line, so neither adds a piece.
    EXPECT_EQ(parts.GetCount(FACE_CLOTHING, 1001003), 0);
    // A torso the file doesn't have has no clothing.
    EXPECT_EQ(parts.GetCount(FACE_CLOTHING, 1009999), 0);
    EXPECT_EQ(parts.GetPicture(FACE_CLOTHING, 0, 1009999), -1);
    EXPECT_EQ(parts.IndexOfTorso(1009999), -1);
    // Keys stop at the first gap.
    EXPECT_EQ(parts.GetCount(FACE_HEAD, 0), 2);
    EXPECT_EQ(parts.GetPicture(FACE_HEAD, 2, 0), -1);
    EXPECT_EQ(parts.IndexOf(FACE_HEAD, 12, 0), 1);
    EXPECT_EQ(parts.IndexOf(FACE_HEAD, 14, 0), -1);
    EXPECT_EQ(parts.GetCount(FACE_GLASSES, 0), 0);
}

// The range 1-257 is accepted where 1-258 was refused above, but the list is full after 127
// pieces. The last nose kept is at index 126, picture 7000 + 127.
TEST_F(FaceFiles, ListsHoldAtMost127PiecesAndRangesAt257Keys) {
    std::string ini = "[TORSO]\r\n1=1001001 1-257\r\n[CLOTHING]\r\n";
    for (int k = 1; k <= 300; ++k)
        ini += std::to_string(k) + "=" + std::to_string(5000 + k) + "\r\n";
    ini += "[NOSE]\r\n";
    for (int k = 1; k <= 130; ++k)
        ini += std::to_string(k) + "=" + std::to_string(7000 + k) + "\r\n";
    WriteParts(ini);
    FMResourceManager parts;
    EXPECT_EQ(parts.GetCount(FACE_NOSE, 0), 127);
    EXPECT_EQ(parts.GetPicture(FACE_NOSE, 126, 0), 7127);
    EXPECT_EQ(parts.GetCount(FACE_CLOTHING, 1001001), 127);
}

TEST_F(FaceFiles, ClothingKeysBeyondAKeyNameAreRefusedAndReadingEnds) {
    // Ranges and items reaching the largest long, or past it, name nothing;
    // the largest key a name holds is still read.
    WriteParts(
        "[TORSO]\r\n1=1001001 9223372036854775800-9223372036854775807 3\r\n"
        "2=1001002 9223372036854775807 99999999999999999999 2147483648 2147483647\r\n"
        "3=1001003 2147483600-2147483647 -9223372036854775808-3 4\r\n"
        "[CLOTHING]\r\n3=333\r\n4=444\r\n2147483647=777\r\n");
    // Read on another thread so that a loop that never ends becomes a failure instead of a hang.
    auto reading = std::async(std::launch::async, [] {
        FMResourceManager parts;
        std::vector<int> clothing;
        for (int32_t torso : {1001001, 1001002, 1001003}) {
            clothing.push_back(parts.GetCount(FACE_CLOTHING, torso));
            for (int i = 0; i < parts.GetCount(FACE_CLOTHING, torso); ++i)
                clothing.push_back(parts.GetPicture(FACE_CLOTHING, i, torso));
        }
        return clothing;
    });
    if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "reading the parts file does not end";
        // Leaving normally would block, because the future's destructor waits for the thread to
        // finish.
        std::_Exit(1);
    }
    // Each torso gives its count, then its pictures. The third has 2: of the 48 keys in its first
    // range only 2147483647 has a line, and key 4 follows.
    EXPECT_EQ(reading.get(), (std::vector<int>{1, 333, 1, 777, 2, 777, 444}));
}

TEST_F(FaceFiles, NoPartsFileGivesEmptyLists) {
    // Removing a file that isn't there is no error, so this holds whether or not setup left one.
    std::filesystem::remove("facemaker/facemaker.ini");
    FMResourceManager parts;
    for (int part = 0; part < kFaceParts; ++part) {
        EXPECT_EQ(parts.GetCount(part, 0), 0) << part;
        EXPECT_EQ(parts.GetPicture(part, 0, 0), -1) << part;
    }
}

}  // namespace
