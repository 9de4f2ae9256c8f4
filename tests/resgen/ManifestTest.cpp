/*
 * Feeds small manifest texts to ParseManifest and checks the entries, or the errors it adds to the
 * caller's list. The entries then go to CheckEntries, which looks for conflicts between them and
 * for unknown recipes, or to Generate, which runs the recipes and compares the result with the
 * entry. Each test builds its own entries and error list.
 */
#include "tools/resgen/src/Generator.h"
#include "tools/resgen/src/Manifest.h"

#include <gtest/gtest.h>

using namespace resgen;

TEST(Manifest, ParsesEntriesWithQuotedValuesAndNotes) {
    std::vector<std::string> errors;
    auto es = ParseManifest(
        "# comment\n"
        "TEX 25009 common button size=74x24 cels=4 label=\"two words\" | OK button  \n"
        "\n"
        "FONT 2 common font sheet=1902 px=12  # trailing comment\n",
        "m.txt", errors);
    ASSERT_TRUE(errors.empty());
    // Stops the test here on a wrong count, since the lines below index es[0] and es[1].
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[0].type, kTex);
    EXPECT_EQ(es[0].number, 25009);
    EXPECT_EQ(es[0].pack, "common");
    EXPECT_EQ(es[0].recipe, "button");
    EXPECT_EQ(es[0].W(), 74);
    EXPECT_EQ(es[0].H(), 24);
    EXPECT_EQ(es[0].Cels(), std::vector<int>{4});
    EXPECT_EQ(es[0].Str("label"), "two words");
    EXPECT_EQ(es[0].note, "OK button");
    // Comment lines count too: the TEX entry is the second line of the text.
    EXPECT_EQ(es[0].line, 2);
    EXPECT_EQ(es[1].type, kFont);
    EXPECT_EQ(es[1].Int("sheet"), 1902);
    // Without a cels= value the list is a single 1.
    EXPECT_EQ(es[1].Cels(), std::vector<int>{1});
}

TEST(Manifest, ReportsBadLinesWithTheirPlace) {
    const char* bad[] = {
        "TEX 12 common",                    // too few fields
        "BMP 12 common x",                  // unknown type
        "TEX twelve common x",              // bad number
        "TEX -4 common x",                  // not positive
        "TEX 12 common x size=0x5",         // bad size
        "TEX 12 common x label=\"open",     // unterminated quote
        "TEX 12 common x orphan",           // not key=value
    };
    for (const char* line : bad) {
        std::vector<std::string> errors;
        auto es = ParseManifest(line, "m.txt", errors);
        EXPECT_TRUE(es.empty()) << line;
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_EQ(errors[0].rfind("m.txt:1: ", 0), 0u) << errors[0];
    }
}

TEST(Manifest, RangesListEveryNumber) {
    std::vector<std::string> errors;
    auto es = ParseManifest("TEX 10 p faces tex.set=11-14,20 cels=2,3\n", "m.txt", errors);
    ASSERT_EQ(es.size(), 1u);
    // Ranges include both ends, so 11-14,20 gives five numbers.
    EXPECT_EQ(es[0].Ints("tex.set"), (std::vector<int>{11, 12, 13, 14, 20}));
    EXPECT_EQ(es[0].Cels(), (std::vector<int>{2, 3}));
}

TEST(Manifest, CheckFindsSharedTypeAndNumber) {
    std::vector<std::string> errors;
    auto es = ParseManifest(
        "TEX 100 p panel size=4x4\n"
        "WAVE 100 p card | another type: fine\n"
        "TEX 100 q panel size=4x4\n"
        "FONT 3 p font sheet=200\n"
        "TEX 200 p panel size=4x4 | the font's sheet\n"
        "TEX 300 p faces tex.set=301-302\n"
        "TEX 302 p panel size=4x4\n",
        "m.txt", errors);
    ASSERT_TRUE(errors.empty());
    auto problems = CheckEntries(es);
    // Counts only the clash messages, so other problems with these entries don't matter.
    int dupes = 0;
    for (const auto& p : problems)
        if (p.find("is also made by") != std::string::npos) ++dupes;
    // The three are TEX 100 (packs p and q still clash), TEX 200 (the font's sheet) and TEX 302
    // (the end of the tex.set range). WAVE 100 differs in type.
    EXPECT_EQ(dupes, 3);
}

TEST(Manifest, CheckFindsUnknownRecipes) {
    std::vector<std::string> errors;
    auto es = ParseManifest("TEX 5 p no-such-recipe size=4x4\n", "m.txt", errors);
    auto problems = CheckEntries(es);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no recipe"), std::string::npos);
}

// Two recipes of one name: the later one would draw the entries of both.
TEST(Manifest, EveryRecipeNameIsRegisteredOnce) { EXPECT_TRUE(Recipes().Clashes().empty()) << Recipes().Clashes()[0]; }

TEST(Generate, RejectsASpriteThatDoesNotMatchItsEntry) {
    std::vector<std::string> errors;
    auto es = ParseManifest("TEX 5 p button size=40x20 cels=3\n", "m.txt", errors);
    RunResult r = Generate(es, 1);
    ASSERT_FALSE(r.errors.empty());
    // The button recipe draws four cels, so cels=3 has to be refused.
    EXPECT_NE(r.errors[0].find("4 cels, manifest says 3"), std::string::npos) << r.errors[0];
}
