// The player record: defaults byte by byte, game blocks, the player file and
// the searches by name.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "ShellFixture.h"
#include "shell/UserRecord.h"

namespace {

// Holds the expected record as raw bytes. They start at zero, so an offset FreshRecord doesn't set
// is expected to be 0.
struct Image {
    uint8_t b[kUserRecordSize] = {};
    // Stores the low byte first whatever the host's byte order: 9000 (0x2328) becomes 28 23 00 00.
    // The shift works on the unsigned value, so -1 gives four 0xFF bytes.
    void I32(int o, int32_t v) {
        for (int i = 0; i < 4; ++i)
            b[o + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
    void I16(int o, int16_t v) {
        b[o] = static_cast<uint8_t>(v & 0xFF);
        b[o + 1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
    }
    // Block g, offset o.
    void B32(int g, int o, int32_t v) { I32(1024 + 256 * g + o, v); }
    // Blocks are 256 bytes each and follow a 1024-byte head. B16(7, 10, 400) lands at 1024 + 1792
    // + 10 = 2826 as 90 01.
    void B16(int g, int o, int16_t v) { I16(1024 + 256 * g + o, v); }
    void B8(int g, int o, uint8_t v) { b[1024 + 256 * g + o] = v; }
};

// The record a fresh player gets, written out field by field.
Image FreshRecord() {
    Image r;
    r.b[16] = 255;
    r.I32(56, 1);
    r.I32(60, 0);
    r.I32(64, 1);
    r.I32(68, 1);
    r.I32(72, 1);
    r.I32(76, 4);
    r.I32(80, 7);
    r.I32(84, -1);
    r.I32(88, 4021);
    r.I32(92, 27001);
    r.I32(96, 2800);
    r.I32(100, 9000);
    // Covers offsets 105 to 504. The next integers start at 508, so 505 to 507 stay zero.
    for (int i = 0; i < 400; ++i)
        r.b[105 + i] = 1;
    for (int i = 0; i < 20; ++i)
        r.I32(508 + 4 * i, 1);
    for (int i = 0; i < 20; ++i)
        r.b[608 + i] = 1;
    r.I32(628, 0);
    r.I32(632, 1);
    r.I32(636, 1);
    r.I16(640, 30);
    r.I16(642, 5);
    // The fifteen pairs fill 644 to 763, and the 16-bit values follow directly from 764 to 793.
    for (int g = 0; g < 15; ++g) {
        r.I32(644 + 8 * g, -1);
        r.I32(648 + 8 * g, -1);
        r.I16(764 + 2 * g, 5);
    }
    // Cribbage
    r.B8(1, 2, 1);
    r.B8(1, 4, 1);
    // Hearts
    r.B32(2, 0, 1);
    r.B32(2, 8, 1);
    r.B32(2, 12, 1);
    r.B32(2, 20, 1);
    r.B32(2, 32, 100);
    // Spades
    r.B32(3, 0, 1);
    // Old Maid
    r.B32(4, 0, 2);
    r.B32(4, 4, 1);
    // Gin Rummy
    r.B8(5, 0, 1);
    r.B8(5, 2, 2);
    r.B8(5, 3, 5);
    r.B32(5, 4, 500);
    // Euchre
    r.B8(6, 1, 1);
    // Crazy Eights
    r.B16(7, 8, 4);
    r.B16(7, 10, 400);
    // War
    r.B32(8, 12, 1);
    // Poker
    r.B16(9, 0, 8);
    // Bridge
    r.B32(10, 0, 1);
    // Pinochle
    r.B32(11, 0, 1);
    r.B16(11, 4, 1);
    // Memory Match
    r.B32(12, 12, 1);
    // Go Fish
    r.B16(13, 0, 4);
    r.B32(13, 4, 1);
    r.B32(13, 8, 1);
    return r;
}

// Returns an offset instead of a plain yes or no, so a failed expectation prints where the records
// part. -1 means they are equal over the whole record.
int FirstDifference(const uint8_t* a, const uint8_t* b) {
    for (int i = 0; i < kUserRecordSize; ++i)
        if (a[i] != b[i])
            return i;
    return -1;
}

// A size below the full record makes a cut-off file. The file name field keeps what InitUserRecord
// gave it, so a test can tell when a lookup fills it in. The stream is a temporary, so the file is
// closed before the function returns.
void WritePlayerFile(int slot, const char* name, int size = kUserRecordSize) {
    UserRecord r;
    Game::InitUserRecord(&r);
    r.SetName(name);
    r.SetPicture(3);
    std::string path = "user" + std::to_string(slot) + ".log";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(r.bytes), size);
}

// A file that can't be opened reads as an empty string, so callers check the size or compare with
// known contents.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using Record = ShellTest;

TEST_F(Record, FreshRecordMatchesEveryDefaultByte) {
    UserRecord r;
    // The fill value occurs nowhere in the expected image, so a byte that InitUserRecord leaves
    // unwritten shows up as a difference.
    std::memset(r.bytes, 0xAB, sizeof r.bytes);
    Game::InitUserRecord(&r);
    Image want = FreshRecord();
    EXPECT_EQ(FirstDifference(r.bytes, want.b), -1) << "first differing offset";

    StartGame();
    EXPECT_EQ(FirstDifference(game->Record().bytes, want.b), -1) << "the Game's own record";
    EXPECT_EQ(game->GetPlayerPicture(), 255);
    EXPECT_EQ(game->CardBackIndex(), 11);
    EXPECT_EQ(game->CardFacesIndex(), 0);
    EXPECT_EQ(game->HomeRoom(), 9000);
    // A card back number that isn't among the known ones has no index, and the getter answers -1
    // for it.
    game->Record().SetI32(urec::kCardBack, 12345);
    EXPECT_EQ(game->CardBackIndex(), -1);
}

TEST_F(Record, InitialisedInTheCabinTheHomeIsTheCabin) {
    // Has to be set before StartGame, whose first pass enters the starting room.
    fake.ini["Room"] = 9012;
    StartGame();
    ASSERT_EQ(game->GetRoomNumber(), 9012);
    UserRecord r;
    // The call gets no room number, so the home has to come from the running game. That is why the
    // game must already be in room 9012; with no game the first test expects 9000.
    Game::InitUserRecord(&r);
    EXPECT_EQ(r.HomeRoom(), 9012);
}

TEST_F(Record, SeatsStartEmpty) {
    StartGame();
    for (int i = 0; i < 8; ++i) {
        const SeatRecord& s = game->Seat(i);
        EXPECT_EQ(s.kind, 101);
        EXPECT_EQ(s.picture, 255);
        EXPECT_EQ(s.skill, 1);
        EXPECT_EQ(s.position, i);
        EXPECT_FALSE(s.HasName());
    }
    EXPECT_EQ(game->CountSignedIn(), 0);
    SignIn(0, "Ann");
    SignIn(1, "Bob");
    // Only the name is set and the kind stays 101. CountSignedIn goes by the name and gives 3,
    // while CountHumanSeats leaves this seat out and gives 2.
    game->Seat(2).SetName("Cy");   // named, not human
    EXPECT_EQ(game->CountSignedIn(), 3);
    EXPECT_EQ(game->CountHumanSeats(), 2);
}

TEST_F(Record, GameBlocksCopyAndClearWhatTheyShould) {
    UserRecord r;
    Game::InitUserRecord(&r);
    uint8_t full[256];
    std::memset(full, 0x5A, sizeof full);
    // Fills the block first, so the 16-byte write below has old data to clear. Bytes 16 to 255
    // must end as 0, not 0x5A.
    Game::WriteGameBlock(2, &r, full, 256);
    uint8_t part[16];
    std::memset(part, 0x11, sizeof part);
    Game::WriteGameBlock(2, &r, part, 16);
    uint8_t out[256];
    Game::ReadGameBlock(2, &r, out, 256);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(out[i], i < 16 ? 0x11 : 0) << "byte " << i;
    // Numbers outside the 15 blocks touch nothing.
    UserRecord before = r;
    // Block 15 would start at 1024 + 15 * 256 = 4864, just past the record's end, and block -1 at
    // 768, inside the head.
    Game::WriteGameBlock(15, &r, full, 256);
    Game::WriteGameBlock(-1, &r, full, 256);
    // The source holds only 256 bytes too, so the cut also keeps the copy from reading past it.
    // Uncut, 44 bytes would spill into block 4.
    Game::WriteGameBlock(3, &r, full, 300);   // cut to one block
    // Compares the head with blocks 0 to 2, then blocks 4 to 14. Block 3 is left out because the
    // last write rightly changed it.
    EXPECT_EQ(std::memcmp(before.bytes, r.bytes, 1024 + 3 * 256), 0);
    EXPECT_EQ(std::memcmp(before.bytes + 1024 + 4 * 256, r.bytes + 1024 + 4 * 256, 11 * 256), 0);

    // A statistics reset of solitaire clears the current kind's entry only.
    uint8_t sol[256];
    std::memset(sol, 0x22, sizeof sol);
    // Kind 116 owns the four bytes from 120 + 4 * 16 = 184 to 187. The bytes around them must keep
    // 0x22.
    SolitaireCurrentKind = 116;
    Game::ClearGameStatistics(0, sol);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(sol[i], (i >= 120 + 4 * 16 && i < 124 + 4 * 16) ? 0 : 0x22) << "byte " << i;
    // Hearts: 24, 28, 36 cleared, 32 back to 100.
    uint8_t hearts[256];
    std::memset(hearts, 0x33, sizeof hearts);
    Game::ClearGameStatistics(2, hearts);
    EXPECT_EQ(rec::GetI32(hearts + 24), 0);
    EXPECT_EQ(rec::GetI32(hearts + 28), 0);
    EXPECT_EQ(rec::GetI32(hearts + 32), 100);
    EXPECT_EQ(rec::GetI32(hearts + 36), 0);
    // Bytes 20 and 40 lie on either side of the cleared range and show that the reset stays inside
    // it.
    EXPECT_EQ(hearts[20], 0x33);
    EXPECT_EQ(hearts[40], 0x33);
}

TEST_F(Record, SaveWritesTheRecordToItsSlotOnly) {
    StartGame();
    EXPECT_EQ(game->SaveUserRecord(), 0);   // nobody signed in: no file name
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_FALSE(std::filesystem::exists("user0.log"));

    game->Record().SetName("Ann");
    // The file name field alone picks the target, so the record goes to slot 7 here.
    game->Record().SetFileName("user7.log");
    EXPECT_EQ(game->SaveUserRecord(), 1);
    std::string bytes = ReadFile("user7.log");
    // 4864 is the 1024-byte head plus 15 blocks of 256.
    ASSERT_EQ(bytes.size(), 4864u);
    EXPECT_EQ(std::memcmp(bytes.data(), game->Record().bytes, 4864), 0);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator("."))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "no temporary file is left behind";

    // A file name field that is no player file of ours is never a path.
    for (const char* bad : {"../user7.log", "user07.log", "user100.log", "/tmp/x", "user7.log.bak"}) {
        // Emptied for each name, so the count below covers this save only. Each bad name differs
        // from the one before and gets its own message.
        fake.boxes.clear();
        game->Record().SetFileName(bad);
        EXPECT_EQ(game->SaveUserRecord(), 0) << bad;
        ASSERT_EQ(fake.boxes.size(), 1u) << bad;
        EXPECT_EQ(fake.boxes[0].text, "Unable to save settings.");
        EXPECT_EQ(fake.boxes[0].caption, "File Error");
    }
    EXPECT_FALSE(std::filesystem::exists("../user7.log"));
}

TEST_F(Record, FailedSaveKeepsTheOldFileAndSaysSo) {
    StartGame();
    std::filesystem::create_directory("user4.log");   // the rename can't replace it
    game->Record().SetFileName("user4.log");
    EXPECT_EQ(game->SaveUserRecord(), 0);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Unable to save settings.");
    EXPECT_EQ(fake.boxes[0].caption, "File Error");
    EXPECT_TRUE(std::filesystem::is_directory("user4.log"));
    // Counts directories too, so the one entry expected is user4.log itself.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("."))
        ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file is removed";

    // A read-only player file is refused as opening it for writing would be.
    fake.boxes.clear();
    WritePlayerFile(5, "Ann");
    // On POSIX a rename needs write access to the folder, not to the file it replaces. Saving
    // through a temporary file would therefore overwrite this one unless the save checks the
    // file's own permission.
    std::filesystem::permissions("user5.log", std::filesystem::perms::owner_read);
    const std::string before = ReadFile("user5.log");
    game->Record().SetFileName("user5.log");
    EXPECT_EQ(game->SaveUserRecord(), 0);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Unable to save settings.");
    EXPECT_EQ(ReadFile("user5.log"), before);
}

TEST_F(Record, AFileThatCantBeWrittenIsReportedOnceUntilItIsWrittenAgain) {
    StartGame();
    WritePlayerFile(5, "Ann");
    std::filesystem::permissions("user5.log", std::filesystem::perms::owner_read);
    game->Record().SetFileName("user5.log");
    // Signing in, the home room and a game room each save the record.
    for (int save = 0; save < 3; ++save)
        EXPECT_EQ(game->SaveUserRecord(), 0);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Unable to save settings.");
    // Another player's file is reported on its own.
    game->Record().SetFileName("user6.log");
    // A directory under the player file's name makes this save fail as well. The boxes aren't
    // cleared, so the count goes from 1 to 2.
    std::filesystem::create_directory("user6.log");
    EXPECT_EQ(game->SaveUserRecord(), 0);
    EXPECT_EQ(fake.boxes.size(), 2u);
    // Once the file is written again, the next failure is reported.
    game->Record().SetFileName("user5.log");
    std::filesystem::permissions("user5.log", std::filesystem::perms::owner_all);
    // The successful save is what lets user5.log be reported again; the failure after it brings
    // the count to 3.
    EXPECT_EQ(game->SaveUserRecord(), 1);
    std::filesystem::permissions("user5.log", std::filesystem::perms::owner_read);
    EXPECT_EQ(game->SaveUserRecord(), 0);
    EXPECT_EQ(fake.boxes.size(), 3u);
}

TEST_F(Record, FindUserByNameTakesTheLowestExactMatch) {
    StartGame();
    WritePlayerFile(9, "Bart", 100);   // too short: never matches
    // Differs only in case and has a lower slot than the match, so a search that ignored case
    // would wrongly return user12.log.
    WritePlayerFile(12, "bart");
    WritePlayerFile(15, "Bart");
    WritePlayerFile(40, "Bart");
    // Starts with text so that the checks prove the search writes the buffer, both on a match and,
    // as an empty string, on a miss.
    char fileName[16] = "junk";
    UserRecord* found = game->FindUserByName("Bart", fileName);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(fileName, "user15.log");
    char field[16];
    // WritePlayerFile never set this field, so the name in it comes from the search.
    found->FileName(field);
    EXPECT_STREQ(field, "user15.log");
    // The caller owns the record returned.
    delete found;

    EXPECT_EQ(game->FindUserByName("Nobody", fileName), nullptr);
    EXPECT_STREQ(fileName, "");
    // The file name buffer is optional: null is accepted.
    EXPECT_EQ(game->FindUserByName("Bartholomew Longname", nullptr), nullptr);
}

TEST_F(Record, GameBlockOfANamedPlayerGoesToTheCurrentRecordOnly) {
    StartGame();
    game->Record().SetName("Ann");
    uint8_t block[256];
    std::memset(block, 7, sizeof block);
    game->UpdateUserGameBlock("Bob", 3, block);
    // Looks at byte 100 because a fresh block 3 already has a 1 at offset 0.
    EXPECT_EQ(game->Record().Block(3)[100], 0);
    game->UpdateUserGameBlock("Ann", 3, block);
    EXPECT_EQ(std::memcmp(game->Record().Block(3), block, 256), 0);
    game->UpdateUserGameBlock("Ann", 20, block);   // no such block
}

TEST_F(Record, NamesOfGamesAndCharacters) {
    StartGame();
    const char* want[] = {"Solitaire", "Cribbage", "Hearts", "Spades", "Old Maid", "Gin Rummy", "Euchre",
                          "Crazy Eights", "War", "Poker", "Bridge", "Pinochle", "Memory Match", "Go Fish"};
    char name[32];
    for (int g = 0; g < 14; ++g) {
        game->GetGameName(g, name);
        EXPECT_STREQ(name, want[g]);
    }
    game->GetGameName(14, name);
    EXPECT_STREQ(name, "???");
    // -1 asks for the game of the current room. The start room has none, hence the question marks.
    game->GetGameName(-1, name);   // the start room
    EXPECT_STREQ(name, "???");

    RegisterFakeGameRooms({0});
    game->RequestRoom(0);
    Pass();
    ASSERT_EQ(game->GetRoomNumber(), 0);
    // In the start room with the fixture's kind 113, game 0 was named "Solitaire". In the
    // solitaire room with kind 116, both 0 and -1 give the kind's name.
    SolitaireCurrentKind = 116;
    game->GetGameName(0, name);
    EXPECT_STREQ(name, "Klondike");
    game->GetGameName(-1, name);
    EXPECT_STREQ(name, "Klondike");

    const char* people[] = {"Bart", "Elayne", "Gax", "Diruri", "Jasper", "Maurice", "Ethel", "Marvin", "Robin",
                            "Roswell"};
    for (int i = 0; i < 10; ++i) {
        Game::ComputerCharacterName(i, name);
        EXPECT_STREQ(name, people[i]);
        EXPECT_EQ(Game::FindComputerCharacter(people[i]), i);
    }
    // One past the last character gives an empty name, and the lookup by name is case-sensitive.
    Game::ComputerCharacterName(10, name);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(Game::FindComputerCharacter("bart"), -1);
}

}  // namespace
