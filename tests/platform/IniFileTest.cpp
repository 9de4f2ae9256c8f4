/*
 * Checks reading and writing of settings files through real files in temporary folders. Reading is
 * tested with a sample that has a line for each special rule, with values too long for the buffer,
 * with a missing file and with binary noise. Writing is much narrower: the tests expect only the
 * key LastLogin in the section Settings to reach the disk, and they compare the file's whole text
 * afterwards to show that nothing else moved. The last test covers files that must not be
 * replaced, and so depends on permissions and on the user running it.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "TempDir.h"

namespace {
// Room stands here three times: the one in [Other] belongs to another section, and 7 comes after
// 9012 in the same section and loses to it.
const char kSample[] =
    "; settings\r\n"
    "[Other]\r\n"
    "Room=5\r\n"
    "[  settings ]\r\n"
    "  room  =  9012  \r\n"
    ";Sound=Off\r\n"
    "Sound=on\r\n"
    "Empty=\r\n"
    "Words=Yes please\r\n"
    "Quoted=\"  padded  \"\r\n"
    "ChangeDisplay= 16bits\r\n"
    "Negative=-42x\r\n"
    "Huge=99999999999\r\n"
    "Room=7\r\n"
    "NoEquals\r\n"
    "[Settings]\r\n"
    "Late=1\r\n";
}  // namespace

TEST(IniFile, ReadsByTheProfileRules) {
    TempDir dir;
    IniFile ini(dir.Write("k.ini", kSample).c_str(), "Settings");
    char buf[64];
    struct {
        const char* key;
        const char* expected;
    } strings[] = {
        {"ROOM", "9012"},        // names without regard to case, value trimmed, first wins
        {"Sound", "on"},         // the commented line is skipped
        {"Empty", ""},
        {"Words", "Yes please"},
        {"Quoted", "  padded  "},
        {"Missing", "dflt"},
        {"NoEquals", "dflt"},
        {"Late", "dflt"},        // only the first matching section is read
    };
    for (const auto& s : strings) {
        // The return value is the length of the text put in the buffer, without the closing zero.
        int n = ini.GetString(s.key, "dflt", buf, sizeof buf);
        EXPECT_STREQ(buf, s.expected) << s.key;
        EXPECT_EQ(n, static_cast<int>(std::strlen(s.expected))) << s.key;
    }
    struct {
        const char* key;
        int def, expected;
    } ints[] = {
        {"Room", 1, 9012},   {"Empty", 5, 0},          {"Words", 5, 0},          {"ChangeDisplay", 0, 16},
        {"Negative", 0, -42}, {"Huge", 0, 0x7FFFFFFF}, {"Missing", 9000, 9000}, {"Missing", -3, -3},
    };
    // A number is read up to the first character that doesn't fit, so "16bits" gives 16 and "-42x"
    // gives -42. A key that is there but has no digits gives 0, not the default; too large a
    // number stops at 0x7FFFFFFF.
    for (const auto& i : ints)
        EXPECT_EQ(ini.GetInt(i.key, i.def), i.expected) << i.key;
}

TEST(IniFile, CutsLongValuesAndDefaultsWithoutFile) {
    TempDir dir;
    IniFile ini(dir.Write("k.ini", "[Settings]\nGamma=1.12345678\n").c_str(), "Settings");
    // Room for five characters and the closing zero, so 1.12345678 is cut to 1.123.
    char buf[6];
    EXPECT_EQ(ini.GetString("Gamma", "1.1", buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "1.123");

    IniFile missing(dir.File("none.ini").c_str(), "Settings");
    EXPECT_EQ(missing.GetString("Gamma", "1.1", buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "1.1");
    EXPECT_EQ(missing.GetInt("MaximizeWindow", 1), 1);
}

TEST(IniFile, SurvivesBinaryContent) {
    TempDir dir;
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end.
    std::string junk("[Settings]\nA=\x01\x02\0\xFF=\n[\n]]]==\n\0\0", 27);
    // As 131 is odd, the low byte runs through all 256 values, line breaks and brackets among
    // them, and is the same on each run.
    for (int i = 0; i < 2000; ++i)
        junk += static_cast<char>((i * 131) & 0xFF);
    IniFile ini(dir.Write("j.ini", junk).c_str(), "Settings");
    char buf[8];
    // The value isn't compared: what counts is that the read ends and stays within the buffer.
    ini.GetString("A", "", buf, sizeof buf);
    EXPECT_EQ(ini.GetInt("Nothing", 4), 4);
}

TEST(IniFile, WritesOnlyTheLastLoginKey) {
    TempDir dir;
    std::string path = dir.Write("k.ini", "[Settings]\r\nMaximizeWindow=0\r\n[Other]\r\nX=1\r\n");
    IniFile ini(path.c_str(), "Settings");
    ini.SetInt("MaximizeWindow", 1);
    ini.SetInt("UseDirectDraw", 1);
    // Neither SetInt reached the file: the old 0 is still there, and the new key still gives its
    // default.
    EXPECT_EQ(ini.GetInt("MaximizeWindow", 1), 0);
    EXPECT_EQ(ini.GetInt("UseDirectDraw", 0), 0);

    ini.SetString("LastLogin", "Ann");
    char buf[32];
    ini.GetString("LastLogin", "", buf, sizeof buf);
    EXPECT_STREQ(buf, "Ann");
    // The key is found without regard to case, but the line is rewritten with the caller's
    // spelling, as the file's text below shows.
    ini.SetString("lastlogin", "Bob");
    ini.GetString("LastLogin", "", buf, sizeof buf);
    EXPECT_STREQ(buf, "Bob");
    ini.SetString("LastLogin", "Eve\r\nRoom=14");   // a line break is refused
    ini.GetString("LastLogin", "", buf, sizeof buf);
    EXPECT_STREQ(buf, "Bob");
    EXPECT_EQ(ini.GetInt("Room", 9000), 9000);
    // The line went in at the end of its section, before [Other]. It ends in a bare line feed,
    // while the other lines keep their own endings.
    EXPECT_EQ(TempDir::Read(path), "[Settings]\r\nMaximizeWindow=0\r\nlastlogin=Bob\n[Other]\r\nX=1\r\n");

    IniFile other(path.c_str(), "Other");
    other.SetString("LastLogin", "Zed");
    EXPECT_EQ(other.GetString("LastLogin", "", buf, sizeof buf), 0);
}

TEST(IniFile, LastLoginCreatesFileAndSection) {
    TempDir dir;
    IniFile ini(dir.File("new.ini").c_str(), "Settings");
    ini.SetString("LastLogin", "Ann");
    EXPECT_EQ(TempDir::Read(dir.File("new.ini")), "[Settings]\nLastLogin=Ann\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);   // no temporary left
}

TEST(IniFile, LastLoginReadsBackExactlyWhatWasWritten) {
    TempDir dir;
    IniFile ini(dir.File("k.ini").c_str(), "Settings");
    // Reading trims blanks and strips quotes, so names that have them at their ends must be
    // written in a form that survives this. The default "-" tells an empty name that was stored
    // from one that is missing.
    for (const char* name : {"Ann", "Ann ", " Ann", "\tAnn\t", "\"Bob\"", "'Cy'", "\"Dee", "a=b", ";x", ""}) {
        ASSERT_TRUE(ini.SetString("LastLogin", name)) << "'" << name << "'";
        char buf[32];
        ini.GetString("LastLogin", "-", buf, sizeof buf);
        EXPECT_STREQ(buf, name);
    }
}

namespace {
// Whether WriteIniValue refuses the file, run as a user who can't read it:
// as root, in a child that gives up root first.
bool WriteRefusedWithoutReadPermission(const std::string& path) {
    if (geteuid() != 0) {
        chmod(path.c_str(), 0200);
        return !WriteIniValue(path.c_str(), "Settings", "LastLogin", "Ann");
    }
    // Root may read a file whatever its permissions say, so the attempt needs another user. A
    // child process makes it, because root can't be taken back once given up.
    pid_t child = fork();
    if (child == 0) {
        // The group goes first: after setuid the process would no longer have the right to change
        // it. Exit code 3 counts as "not refused", so a failure here fails the test.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        // _exit leaves without running the exit handlers or flushing the buffers copied from the
        // parent.
        _exit(WriteIniValue(path.c_str(), "Settings", "LastLogin", "Ann") ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

TEST(IniFile, LastLoginIsWrittenOnlyIntoAFileReadWhole) {
    // A folder anyone may write in, as a file nobody may read must be
    // replaceable for the test to mean anything.
    char folder[] = "/tmp/zc_ini_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    chmod(folder, 0777);
    const std::string text = "[Settings]\r\nRoom=9010\r\nSound=Off\r\n";
    std::string path = std::string(folder) + "/KORVANTE.INI";
    std::ofstream(path, std::ios::binary) << text;
    chmod(path.c_str(), 0222);
    EXPECT_TRUE(WriteRefusedWithoutReadPermission(path));
    chmod(path.c_str(), 0644);
    EXPECT_EQ(TempDir::Read(path), text);

    // A read-only file is not replaced either, nor a link.
    chmod(path.c_str(), 0444);
    IniFile ini(path.c_str(), "Settings");
    // Root could open this file for writing all the same, so the refusal must not depend on a
    // failed open.
    EXPECT_FALSE(ini.SetString("LastLogin", "Ann"));
    EXPECT_EQ(TempDir::Read(path), text);
    chmod(path.c_str(), 0644);
    std::string link = std::string(folder) + "/LINK.INI";
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    IniFile linked(link.c_str(), "Settings");
    EXPECT_FALSE(linked.SetString("LastLogin", "Ann"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempDir::Read(path), text);

    // Written, it keeps the file's permissions.
    chmod(path.c_str(), 0640);
    EXPECT_TRUE(ini.SetString("LastLogin", "Ann"));
    // Settings is the last section, so the new line lands at the end of the file.
    EXPECT_EQ(TempDir::Read(path), text + "LastLogin=Ann\n");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    std::filesystem::remove_all(folder);
}
