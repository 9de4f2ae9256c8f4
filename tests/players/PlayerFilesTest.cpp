/*
 * Checks how player records are kept as numbered userN.log files: finding a free number, reading,
 * writing, creating, deleting and repairing. A test first makes a PlayerFolder, then calls the
 * file functions with names relative to the current directory, and afterwards looks at the bytes,
 * modes and entries on disk. Several tests put odd entries there by hand, such as short files,
 * links and the leftovers of a killed writer.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "players/FaceFiles.h"
#include "players/PlayerFiles.h"
#include "shell/UserRecord.h"
#include "tests/players/PlayerTestSupport.h"

namespace fs = std::filesystem;

namespace {

TEST(PlayerFiles, SlotsAndShortFiles) {
    PlayerFolder dir;
    dir.Player(0, "Ann");
    dir.Player(1, "Bob");
    dir.Player(3, "Cy");
    // Slots 0, 1 and 3 are in use, so the gap at 2 is found before 4.
    EXPECT_EQ(FindFreePlayerSlot(), 2);
    // A short file holds no player, but its number is taken.
    dir.Raw("user2.log", std::string(100, 'x'));
    EXPECT_EQ(FindFreePlayerSlot(), 4);
    UserRecord r;
    EXPECT_FALSE(ReadPlayerFile(2, &r));
    PlayerEntry rows[100];
    // Rows are packed and do not follow slot numbers: slots 0, 1 and 3 fill rows 0 to 2, and the
    // short file in slot 2 gets none.
    ASSERT_EQ(ListPlayerFiles(rows, 100), 3);
    EXPECT_EQ(rows[2].slot, 3);
    EXPECT_STREQ(rows[2].name, "Cy");
    EXPECT_EQ(FindPlayerSlot("cy", false, nullptr), 3);
    // The second argument asks for the exact case, so "cy" no longer matches "Cy".
    EXPECT_EQ(FindPlayerSlot("cy", true, nullptr), -1);
    EXPECT_EQ(FindPlayerSlot("Zed", false, nullptr), -1);
}

TEST(PlayerFiles, LongerFileReadsOneRecordAndIsCutOnRewrite) {
    PlayerFolder dir;
    UserRecord r = dir.Player(5, "Dee");
    std::string bytes(reinterpret_cast<const char*>(r.bytes), sizeof r.bytes);
    // The file is 300 bytes longer than a record. Reading must stop after the record, and the
    // rewrite must drop the tail, not just overwrite the start.
    dir.Raw("user5.log", bytes + std::string(300, 'z'));
    UserRecord read;
    ASSERT_TRUE(ReadPlayerFile(5, &read));
    EXPECT_EQ(std::memcmp(read.bytes, r.bytes, sizeof r.bytes), 0);
    ASSERT_TRUE(WritePlayerFile(5, read));
    EXPECT_EQ(fs::file_size("user5.log"), 4864u);
}

TEST(PlayerFiles, CreateNeverReplacesAFile) {
    PlayerFolder dir;
    UserRecord r = PlayerFolder::Record("Eve");
    ASSERT_TRUE(CreatePlayerFile(4, &r));
    EXPECT_TRUE(fs::is_directory("user4"));
    char name[16];
    r.FileName(name);
    EXPECT_STREQ(name, "user4.log");
    EXPECT_EQ(fs::file_size("user4.log"), 4864u);

    dir.Raw("user6.log", "someone else");
    EXPECT_FALSE(CreatePlayerFile(6, &r));
    EXPECT_EQ(PlayerFolder::Read("user6.log"), "someone else");
    // No temporary file is left behind.
    int files = 0;
    for (const auto& e : fs::directory_iterator("."))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2);
}

// Rewrites the slot's file in a child process that dies as a crash would
// half-way through the write (past 1,000 bytes the file is too large).
void CrashWhileWriting(int slot, const UserRecord& record) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit none{0, 0}, small{1000, 1000};
        // Writing past the size limit raises SIGXFSZ, which kills the process by default. The core
        // limit of 0 keeps that death from leaving a core file, which would upset the count of
        // leftovers in the folder. Both limits bind the child alone.
        setrlimit(RLIMIT_CORE, &none);
        setrlimit(RLIMIT_FSIZE, &small);
        WritePlayerFile(slot, record);
        // Reached only if the write came back, in which case the parent sees a normal exit and
        // fails. _exit skips the exit handlers and unflushed buffers inherited through the fork.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write finished";
}

// Sets the modification time of the entry (not of what a link names).
void Age(const std::string& name, int seconds) {
    const timespec then[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), then, AT_SYMLINK_NOFOLLOW), 0) << name;
}

std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("."))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PlayerFiles, TemporariesACrashLeftAreRemovedByTheNextWrite) {
    PlayerFolder dir;
    UserRecord r = dir.Player(3, "Ann");
    dir.Raw("user3.log.backup", "the player's own copy");
    dir.Raw("kept.txt", "named by a link");
    for (int k = 0; k < 3; ++k)
        CrashWhileWriting(3, r);
    std::vector<std::string> left;
    for (const std::string& name : Entries())
        if (name != "user3.log" && name != "user3.log.backup" && name != "kept.txt")
            left.push_back(name);
    // Three crashes leave three entries, so a later write neither reused nor removed the fresh
    // leftover of an earlier one.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(fs::file_size("user3.log"), 4864u) << "the crash kept the old file";
    // An old one; one replaced by a link; one of a write still going on.
    Age(left[0], 3600);
    fs::remove(left[1]);
    fs::create_symlink("kept.txt", left[1]);
    Age(left[1], 3600);
    // The link's target is aged as well, so the entry looks old whether or not the link is
    // followed; only its being a link can save it.
    Age("kept.txt", 3600);
    Age("user3.log.backup", 3600);

    UserRecord changed = r;
    changed.SetPicture(9);
    ASSERT_TRUE(WritePlayerFile(3, changed));
    UserRecord read;
    ASSERT_TRUE(ReadPlayerFile(3, &read));
    EXPECT_EQ(read.Picture(), 9);
    // Only left[0] goes: it is an hour old and a regular file. left[2] was written just now and
    // might belong to a write still running.
    std::vector<std::string> want = {"kept.txt", left[1], left[2], "user3.log", "user3.log.backup"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Entries(), want);
    EXPECT_TRUE(fs::is_symlink(left[1]));
    EXPECT_EQ(PlayerFolder::Read("kept.txt"), "named by a link");
    EXPECT_EQ(PlayerFolder::Read("user3.log.backup"), "the player's own copy");
}

TEST(PlayerFiles, ReadOnlyFilesAndLinksAreNeverReplaced) {
    PlayerFolder dir;
    UserRecord r = dir.Player(2, "Ann");
    const std::string before = PlayerFolder::Read("user2.log");
    UserRecord changed = r;
    changed.SetPicture(9);
    // Renaming a new file over an old one needs write permission on the folder, not on the old
    // file, so a read-only file has to be refused by a check of its own.
    fs::permissions("user2.log", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(WritePlayerFile(2, changed));
    EXPECT_EQ(PlayerFolder::Read("user2.log"), before);
    fs::permissions("user2.log", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(WritePlayerFile(2, changed));
    // The rewritten file must keep the mode 0600 and not take whatever the umask would give a new
    // file.
    EXPECT_EQ(fs::status("user2.log").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A link is neither read nor written through, and its number is taken.
    fs::create_directory("elsewhere");
    dir.Player(3, "Bob");
    fs::rename("user3.log", "elsewhere/bob.log");
    fs::create_symlink("elsewhere/bob.log", "user3.log");
    // The target is a complete record for Bob, so the refusals below can only come from user3.log
    // being a link.
    const std::string target = PlayerFolder::Read("elsewhere/bob.log");
    UserRecord read;
    EXPECT_FALSE(ReadPlayerFile(3, &read));
    EXPECT_EQ(FindPlayerSlot("Bob", false, nullptr), -1);
    EXPECT_FALSE(WritePlayerFile(3, changed));
    EXPECT_TRUE(fs::is_symlink("user3.log"));
    EXPECT_EQ(PlayerFolder::Read("elsewhere/bob.log"), target);
    EXPECT_FALSE(PlayerSlotFree(3));
    fs::create_symlink("nowhere.log", "user0.log");   // dangling
    // A check that follows links would report a dangling one as missing and hand out slot 0.
    EXPECT_FALSE(PlayerSlotFree(0));
    EXPECT_EQ(FindFreePlayerSlot(), 1);
}

TEST(PlayerFiles, DeleteRemovesSavedGamesAndTheEmptyFolder) {
    PlayerFolder dir;
    dir.Player(1, "Ann");
    fs::create_directory("user1");
    dir.Raw("user1/hearts0.sav", "x");
    dir.Raw("user1/spades12.sav", "y");
    DeletePlayerFiles(1);
    EXPECT_FALSE(fs::exists("user1.log"));
    EXPECT_FALSE(fs::exists("user1"));

    dir.Player(2, "Bob");
    fs::create_directory("user2");
    dir.Raw("user2/hearts0.sav", "x");
    dir.Raw("user2/notes.txt", "keep");
    DeletePlayerFiles(2);
    EXPECT_FALSE(fs::exists("user2/hearts0.sav"));
    // notes.txt is no saved game, so it stays, and the folder around it stays with it.
    EXPECT_TRUE(fs::exists("user2/notes.txt"));
}

TEST(PlayerFiles, DeleteFilesMatchingLeavesOtherFilesAndLinkTargets) {
    PlayerFolder dir;
    fs::create_directory("f");
    fs::create_directory("outside");
    dir.Raw("outside/keep.sav", "k");
    dir.Raw("f/a.sav", "a");
    dir.Raw("f/b.savx", "b");
    fs::create_symlink("../outside/keep.sav", "f/link.sav");
    // The suffix must end the name, so b.savx stays. The link matches and goes, but only the link
    // itself: its target is still there.
    DeleteFilesMatching("f", "*", ".sav");
    EXPECT_FALSE(fs::exists("f/a.sav"));
    EXPECT_TRUE(fs::exists("f/b.savx"));
    EXPECT_FALSE(fs::is_symlink("f/link.sav"));
    EXPECT_TRUE(fs::exists("outside/keep.sav"));
}

TEST(PlayerFiles, CheckGivesBadFieldsTheirDefaults) {
    UserRecord good = PlayerFolder::Record("Fay");
    good.SetPicture(7);
    UserRecord r = good;
    uint8_t* b = r.bytes;
    std::memset(b + 17, 'A', 13);   // file name not terminated
    r.SetI32(56, 5);                // animations
    r.SetI32(76, 11);               // speed
    r.SetI32(80, -1);               // talk
    r.SetI32(92, 12345);            // card back
    r.SetI32(96, 2801);             // card faces
    r.SetI32(100, 14);              // home room
    b[104] = 6;                     // season
    b[105 + 20 * 2 + 3] = 3;        // a skill
    r.SetI32(508 + 4 * 7, 2);       // apply to all
    b[588 + 2] = 9;                 // favourite
    r.SetI16(640, 7);               // chat log pacing
    r.SetI16(642, 0);               // balloon speed
    r.SetI16(764 + 2 * 4, 26);      // chat lines
    r.SetI32(796, 15);              // last statistics tab
    CheckPlayerRecord(&r, 8, 0);
    // Slot 8 supplies the file name user8.log; the other damaged fields must return to what a new
    // record holds. Comparing the whole record also shows that valid fields, such as picture 7,
    // were left alone.
    UserRecord want = good;
    want.SetFileName("user8.log");
    for (int i = 0; i < 4864; ++i)
        ASSERT_EQ(r.bytes[i], want.bytes[i]) << "offset " << i;
}

TEST(PlayerFiles, CheckNamesPicturesAndFaces) {
    // With a face name, the picture is an index among the saved faces: with 3 of them, 2 is kept
    // and 3 becomes 0. Without one, 14 and 255 are kept and 15 becomes 0. A face name with a
    // folder in it is dropped, and the picture is then judged as if there were none, so 1 stays
    // and 200 becomes 0.
    struct Case {
        int picture;
        const char* face;
        int faces;
        int wantPicture;
        const char* wantFace;
    } cases[] = {
        {14, "", 0, 14, ""},         {255, "", 0, 255, ""},      {15, "", 0, 0, ""},
        {2, "me.fac", 3, 2, "me.fac"}, {3, "me.fac", 3, 0, "me.fac"}, {1, "../x.fac", 3, 1, ""},
        {200, "a/b.fac", 3, 0, ""},
    };
    for (const Case& c : cases) {
        UserRecord r = PlayerFolder::Record("Gil");
        r.SetPicture(c.picture);
        r.SetFaceName(c.face);
        CheckPlayerRecord(&r, 0, c.faces);
        char face[27];
        r.FaceName(face);
        EXPECT_EQ(r.Picture(), c.wantPicture) << c.picture << " " << c.face;
        EXPECT_STREQ(face, c.wantFace) << c.picture << " " << c.face;
    }
    UserRecord r = PlayerFolder::Record("");
    std::memset(r.bytes, 'N', 16);
    CheckPlayerRecord(&r, 0, 0);
    // A name with no terminator in its first 16 bytes is emptied, not cut short.
    EXPECT_EQ(r.bytes[0], 0);
}

TEST(PlayerFiles, FileNameFieldNeverLeadsOutside) {
    PlayerFolder dir;
    UserRecord r = PlayerFolder::Record("Hal");
    r.SetFileName("../x");
    // Raw puts the record on disk as it is, bad file name included, so the reader has to put the
    // slot's own name in its place.
    dir.Raw("user9.log", std::string(reinterpret_cast<const char*>(r.bytes), sizeof r.bytes));
    UserRecord read;
    ASSERT_TRUE(ReadPlayerFile(9, &read));
    char name[16];
    read.FileName(name);
    EXPECT_STREQ(name, "user9.log");
    ASSERT_TRUE(WritePlayerFile(9, read));
    EXPECT_FALSE(fs::exists("../x"));
    // Rows without a name hold no player.
    UserRecord nameless = PlayerFolder::Record("");
    dir.Raw("user3.log", std::string(reinterpret_cast<const char*>(nameless.bytes), sizeof nameless.bytes));
    PlayerEntry rows[4];
    EXPECT_EQ(ListPlayerFiles(rows, 4), 1);
}

TEST(PlayerFiles, SavedFacesCountOnlyWholeFaceFiles) {
    PlayerFolder dir;
    EXPECT_EQ(CountSavedFaces(), 0);
    fs::create_directory("facemaker");
    dir.Raw("facemaker/a.fac", std::string(76, '\0'));
    dir.Raw("facemaker/b.fac", std::string(75, '\0'));
    dir.Raw("facemaker/d.fac", std::string(77, '\0'));
    dir.Raw("facemaker/c.txt", std::string(76, '\0'));
    fs::create_directory("facemaker/e.fac");
    // Only a.fac counts: it has the suffix, is exactly 76 bytes long and is a regular file. The
    // others each miss one of these.
    EXPECT_EQ(CountSavedFaces(), 1);
}

}  // namespace
