// The help pages tell the games that can be played from those that can't.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "program/Parts.h"
#include "shell/ShellHooks.h"

namespace {

std::string Page(int topic) {
    std::ifstream in(ZC_SOURCE_DIR "/help/topic" + std::to_string(topic) + ".html");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Says(const std::string& page, const char* words) { return page.find(words) != std::string::npos; }

struct GameTopic {
    int game;
    const char* name;
    int topic;
};
const GameTopic kGames[] = {
    {0, "Solitaire", 2009}, {1, "Cribbage", 14},  {2, "Hearts", 26},        {3, "Spades", 46},
    {4, "Old Maid", 34},    {5, "Gin Rummy", 22}, {6, "Euchre", 18},        {7, "Crazy Eights", 10},
    {8, "War", 50},         {9, "Poker", 38},     {10, "Bridge", 6},        {11, "Pinochle", 2008},
    {12, "Memory Match", 2007}, {13, "Go Fish", 2006},
};

class HelpPages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallProgramParts(); }
};

TEST_F(HelpPages, AGamesPageSaysNotPlayableYetExactlyWhenItHasNoRoom) {
    for (const GameTopic& g : kGames) {
        std::string page = Page(g.topic);
        ASSERT_TRUE(Says(page, g.name)) << g.topic;
        EXPECT_EQ(Says(page, "Not playable yet"), !GameRoomExists(g.game)) << g.name;
    }
}

TEST_F(HelpPages, TheSolitairePageCallsNoneUnplayableWhenEveryKindPlays) {
    bool every = Hooks().solitaireKindExists != nullptr;
    for (int k = 0; every && k < kSolitaireKinds; ++k) every = Hooks().solitaireKindExists(kFirstSolitaireKind + k);
    EXPECT_EQ(Says(Page(2009), "not playable yet"), !every);
}

TEST_F(HelpPages, TheAboutPageNamesEveryGameThatPlays) {
    std::string about = Page(1);
    for (const GameTopic& g : kGames) {
        if (!GameRoomExists(g.game))
            continue;
        EXPECT_TRUE(Says(about, g.name)) << g.name;
    }
}

}  // namespace
