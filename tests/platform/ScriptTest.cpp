#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Script.h"

// A script's UTF-8 becomes the program's Latin-1 (a character a byte) and
// back; what Latin-1 can't hold is "?", a stray byte stands for itself.
TEST(ScriptText, ScriptsAreUtf8AndTheProgramLatin1) {
    const struct {
        const char *utf8, *latin1;
    } cases[] = {
        {"Maximilian Ross", "Maximilian Ross"},
        {"\xC3\x89milie Moss", "\xC9milie Moss"},               // E acute
        {"\xC3\x85sa \xC3\x98rjan", "\xC5sa \xD8rjan"},         // A ring, O stroke
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},                       // the ends of Latin-1
        {"\xE2\x82\xAC 5", "? 5"},                              // the euro sign
        {"\xF0\x9F\x83\x8F", "?"},                              // a playing card
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramText(c.utf8), c.latin1) << c.utf8;
        if (std::string(c.latin1).find('?') == std::string::npos) {
            EXPECT_EQ(ScriptText(c.latin1), c.utf8) << c.utf8;
        }
    }
    EXPECT_EQ(ProgramText("caf\xE9"), "caf\xE9");   // Latin-1 already: kept
    EXPECT_EQ(ProgramText("\xC3"), "\xC3");         // a lead byte at the end
}

TEST(ScriptText, TheLogTakesTheProgramsLinesAsUtf8) {
    static std::vector<std::string> lines;
    lines.clear();
    SetScriptLogSink([](const char* line) { lines.emplace_back(line); });
    ScriptLog("players: created \xC5se (user0.log)");
    ScriptLogAs("name", "\xD8rjan");
    SetScriptLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "players: created \xC3\x85se (user0.log)");
    EXPECT_EQ(lines[1], "name: \xC3\x98rjan");
}
