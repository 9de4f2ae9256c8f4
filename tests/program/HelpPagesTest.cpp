// The help pages tell the games that can be played from those that can't.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "os/Os.h"
#include "program/Parts.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"

namespace {

std::string File(const std::string& name) {
    std::ifstream in(ZC_SOURCE_DIR "/help/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Page(int topic) { return File("topic" + std::to_string(topic) + ".html"); }

// A page tells the object, the layout, the moves, the scoring and the
// options of its game, and the program's own controls.
void ExpectTheWholeGame(const std::string& page, const std::string& what) {
    for (const char* heading : {"The object", "Scoring", "Options", "Playing with the mouse"})
        EXPECT_TRUE(page.find(std::string("<h2>") + heading) != std::string::npos) << what << ": " << heading;
    EXPECT_TRUE(page.find("<h2>The deal and the table") != std::string::npos ||
                page.find("<h2>The layout") != std::string::npos)
        << what;
    EXPECT_TRUE(page.find("<h2>Playing</h2>") != std::string::npos || page.find("<h2>Moves") != std::string::npos)
        << what;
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

TEST_F(HelpPages, EveryGamesPageTellsTheWholeGame) {
    for (const GameTopic& g : kGames) {
        std::string page = Page(g.topic);
        if (g.game == 0)
            continue;   // the solitaire kinds have pages of their own
        ExpectTheWholeGame(page, g.name);
        EXPECT_TRUE(Says(page, "right-click")) << g.name;
    }
}

// The Solitaire page leads to a page for every kind, which names the
// kind's options as the Settings dialog does and tells drag, right click
// and Undo.
TEST_F(HelpPages, EverySolitaireKindHasAPageWithItsOptions) {
    const struct {
        const char* name;
        std::vector<const char*> options;
    } kKinds[] = {
        {"Aces Up", {"No waste pile"}}, {"Baker's Dozen", {"Two cards face down"}},
        {"Beleaguered Castle", {"Build foundations in suit"}}, {"Bowling", {"Waste piles hold two cards"}},
        {"Bristol", {"Kings can fill columns", "Build foundations in suit"}}, {"Calculation", {"Only four columns"}},
        {"Canfield", {"Thirteen card reserve", "Move only full builds"}}, {"Cribbage Square", {"No waste pile"}},
        {"Eagle Wing", {"Seventeen card reserve"}},
        {"Eight Off", {"Only kings fill empty columns", "Four cards dealt to reserves"}},
        {"Eliminator", {"Foundations in alternating colors", "Use one-card reserve"}},
        {"Flower Garden", {"Sixteen card reserve"}},
        {"Fortress", {"Only aces start foundations", "Only kings fill columns"}}, {"Four Free", {}},
        {"Gaps", {"Play only higher than left", "Two redeals"}}, {"Golf", {"Six columns", "Can't play on kings"}},
        {"Klondike", {"Flip one card, no resets"}}, {"La Belle Lucie", {"Only two redeals"}},
        {"Nestor", {"Only four reserve cards"}},
        {"Penguin", {"Filling empty columns restricted", "Fourth starter card dealt first"}},
        {"Poker Square", {"No waste pile"}},
        {"Pyramid", {"Show covered cards face down", "Play all cards to win", "No reserve", "No waste pile"}},
        {"Scorpion", {"Three cards face down", "Only kings fill columns"}}, {"Seahaven Towers", {}},
        {"Shamrocks", {"Only aces start foundations"}}, {"Slide", {"All slides to waste pile"}},
        {"Spiderette", {"Three cards face down"}}, {"Strategy", {"Only six columns"}},
        {"Triplets", {"Three different suits"}}, {"Yukon", {"Columns in alternating colors"}},
    };
    std::string solitaire = Page(2009);
    for (const auto& k : kKinds) {
        // The link to the kind's page is the kind's name.
        size_t name = solitaire.find(std::string(">") + k.name + "</a>");
        ASSERT_NE(name, std::string::npos) << k.name;
        size_t href = solitaire.rfind("href=\"", name);
        ASSERT_NE(href, std::string::npos) << k.name;
        std::string file = solitaire.substr(href + 6, solitaire.find('"', href + 6) - href - 6);
        std::string page = File(file);
        ASSERT_FALSE(page.empty()) << k.name << ": " << file;
        EXPECT_TRUE(Says(page, (std::string("<h1>") + k.name + "</h1>").c_str())) << file;
        ExpectTheWholeGame(page, k.name);
        for (const char* option : k.options)
            EXPECT_TRUE(Says(page, (std::string("\"") + option + "\"").c_str())) << k.name << ": " << option;
        EXPECT_TRUE(Says(page, "Undo")) << k.name;
        EXPECT_TRUE(Says(page, "Right-click") || Says(page, "clicking")) << k.name;
    }
}

// The Cribbage page tells the table's own controls: the crib tray with its
// OK, the Go button, their keys, the count and muggins boxes, and the seat
// options of the Players dialog; a card past 31 goes back without a box.
TEST_F(HelpPages, TheCribbagePageTellsItsTableControls) {
    std::string page = Page(14);
    for (const char* words : {"crib tray", "<b>OK</b>", "<b>O</b>", "<b>Go</b>", "<b>G</b>", "<b>Enter</b>",
                              "\"Nothing for Zero\"", "\"Enter Hand Score\"", "\"Piece Color\"", "\"Track\"",
                              "\"Inner\"", "\"Outer\""})
        EXPECT_TRUE(Says(page, words)) << words;
    EXPECT_FALSE(Says(page, "refused in a box"));
}

// The commands "Game &gt; NAME" that a page names, as the menu writes them
// without their "&".
std::vector<std::string> GameCommandsNamed(const std::string& page) {
    std::vector<std::string> names;
    const std::string mark = "<b>Game &gt; ";
    for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + 1)) {
        size_t from = at + mark.size(), to = page.find("</b>", from);
        names.push_back(page.substr(from, to - from));
    }
    return names;
}

// The Game commands of a room's menu bar that are not grayed, without
// their "&".
std::vector<std::string> OfferedGameCommands(int menu) {
    RegisterShellMenus();
    std::vector<std::string> offered;
    os::Menu bar = os::LoadMenu(menu);
    os::Menu game = nullptr;
    for (int i = 0; bar && i < os::GetMenuItemCount(bar) && !game; ++i) {
        char text[64] = "";
        os::GetMenuString(bar, static_cast<uint32_t>(i), text, sizeof text, MF_BYPOSITION);
        if (std::string(text) == "&Game")
            game = os::GetSubMenu(bar, i);
    }
    for (int i = 0; game && i < os::GetMenuItemCount(game); ++i) {
        char text[64] = "";
        os::GetMenuString(game, static_cast<uint32_t>(i), text, sizeof text, MF_BYPOSITION);
        std::string item;
        for (const char* c = text; *c; ++c)
            if (*c != '&')
                item += *c;
        uint32_t id = os::GetMenuItemID(game, i);
        if (!item.empty() && !(os::GetMenuState(game, id, MF_BYCOMMAND) & MF_GRAYED))
            offered.push_back(item);
    }
    os::DestroyMenu(bar);
    return offered;
}

void ExpectOnlyOfferedGameCommands(int menu, int topic) {
    std::vector<std::string> offered = OfferedGameCommands(menu);
    ASSERT_FALSE(offered.empty()) << "menu " << menu;
    std::string page = Page(topic);
    std::vector<std::string> named = GameCommandsNamed(page);
    EXPECT_FALSE(named.empty()) << "topic " << topic;
    for (const std::string& name : named) {
        bool grayedSaid = Says(page, ("<b>Game &gt; " + name + "</b> is grayed").c_str());
        bool offeredHere = std::find(offered.begin(), offered.end(), name) != offered.end();
        EXPECT_TRUE(grayedSaid || offeredHere) << "topic " << topic << ": Game > " << name;
    }
}

// A page tells only the Game commands that its room's menu offers (the
// Pinochle menu grays "Current Standings", say), or says that one is grayed.
TEST_F(HelpPages, ThePinochlePageNamesOnlyGameCommandsItsMenuOffers) { ExpectOnlyOfferedGameCommands(124, 2008); }

// So does every game's page, by the menu of the game's room.
TEST_F(HelpPages, EveryGamesPageNamesOnlyGameCommandsItsMenuOffers) {
    const struct {
        int topic, menu;
    } kMenus[] = {{2009, 123}, {14, 112}, {26, 109}, {46, 111}, {34, 105},  {22, 106},   {18, 110},
                  {10, 114},   {50, 121}, {38, 115}, {6, 118},  {2008, 124}, {2007, 116}, {2006, 122}};
    for (const auto& m : kMenus)
        ExpectOnlyOfferedGameCommands(m.menu, m.topic);
}

// A page that sends the reader to its options says where they stand: its
// Options heading comes before the controls that mention them.
TEST_F(HelpPages, APageSendsToItsOptionsWhereTheyStand) {
    std::vector<std::string> files;
    for (const GameTopic& g : kGames)
        files.push_back("topic" + std::to_string(g.topic) + ".html");
    for (const auto& entry : std::filesystem::directory_iterator(ZC_SOURCE_DIR "/help"))
        if (entry.path().filename().string().rfind("solitaire-", 0) == 0)
            files.push_back(entry.path().filename().string());
    for (const std::string& file : files) {
        std::string page = File(file);
        size_t options = page.find("<h2>Options");
        for (const char* where : {"options below", "options above"}) {
            for (size_t at = page.find(where); at != std::string::npos; at = page.find(where, at + 1)) {
                ASSERT_NE(options, std::string::npos) << file;
                EXPECT_EQ(std::string(where) == "options below", options > at) << file << ": " << where;
            }
        }
    }
}

// A page's controls tell how to play a card to the middle of the table at
// most once.
TEST_F(HelpPages, APageTellsThePlayOfACardOnce) {
    for (const GameTopic& g : kGames) {
        std::string page = Page(g.topic);
        size_t controls = page.find("<h2>Playing with the mouse");
        ASSERT_NE(controls, std::string::npos) << g.name;
        int told = 0;
        for (size_t at = page.find("<li>", controls); at != std::string::npos; at = page.find("<li>", at + 1)) {
            std::string item = page.substr(at, page.find("</li>", at) - at);
            if (Says(item, "middle of the table") && (Says(item, "to play") || Says(item, "To play")))
                ++told;
        }
        EXPECT_LE(told, 1) << g.name;
    }
}

// Poker is played through its dialogs: the ante dialog's Ante and Sit Out,
// the play dialog's check or call, open or raise and fold, the bet dialog,
// and the discard dialog that marks up to three cards; no card of the hand
// goes to the middle of the table.
TEST_F(HelpPages, ThePokerPageTellsItsDialogs) {
    std::string page = Page(38);
    size_t controls = page.find("<h2>Playing with the mouse");
    ASSERT_NE(controls, std::string::npos);
    std::string tail = page.substr(controls);
    EXPECT_FALSE(Says(page, "middle of the table"));
    for (const char* words : {"<b>Ante</b>", "<b>Sit Out</b>", "<b>Check</b>", "<b>Call</b>", "<b>Open...</b>",
                              "<b>Raise...</b>", "<b>Fold</b>", "up to three cards", "bet dialog"})
        EXPECT_TRUE(Says(tail, words)) << words;
}

// At the Gin Rummy table a card is discarded by a drag onto the discard
// pile or a right click, the first up card is passed with Pass, and a
// manually sorted hand is arranged with Shift held: the page's controls
// say so, and send no card to the middle of the table.
TEST_F(HelpPages, TheGinRummyPageTellsTheControlsOfItsTable) {
    std::string page = Page(22);
    size_t controls = page.find("<h2>Playing with the mouse");
    ASSERT_NE(controls, std::string::npos);
    std::string tail = page.substr(controls);
    EXPECT_FALSE(Says(page, "middle of the table"));
    EXPECT_TRUE(Says(tail, "onto the discard pile"));
    EXPECT_TRUE(Says(tail, "right-click"));
    EXPECT_TRUE(Says(tail, "<b>Shift</b>"));
    EXPECT_TRUE(Says(tail, "<b>Pass</b>"));
    EXPECT_TRUE(Says(tail, "<b>Knock</b>"));
}

// The Crazy Eights table plays a card on a drag or a right click, refuses a
// card that can't be played with a sound and no message, and keeps its
// variant and winning score open until the person's first play or draw.
TEST_F(HelpPages, TheCrazyEightsPageTellsThePlayAsTheTableTakesIt) {
    std::string page = Page(10);
    EXPECT_FALSE(Says(page, "Click a card of your hand to play it"));
    EXPECT_FALSE(Says(page, "refused in a box"));
    EXPECT_TRUE(Says(page, "refused with a sound"));
    EXPECT_TRUE(Says(page, "before your first play or draw"));
}

// A game of Euchre goes to 5 points unless the Rules page's "7 points" or
// "10 points" is chosen; with stick the dealer the dealer can't pass in the
// second round; the dealer's discard goes through the tray and its OK.
TEST_F(HelpPages, TheEuchrePageTellsTheTargetTheStuckDealerAndTheDiscardAsTheTableTakesThem) {
    std::string page = Page(18);
    EXPECT_TRUE(Says(page, "5 points, unless you choose 7 or 10 points"));
    for (const char* option : {"\"5 points\"", "\"7 points\"", "\"10 points\"", "\"Stick the dealer\""})
        EXPECT_TRUE(Says(page, option)) << option;
    EXPECT_FALSE(Says(page, "ten points"));
    EXPECT_FALSE(Says(page, "must name a suit when everyone has passed twice"));
    EXPECT_TRUE(Says(page, "may not pass in the second round"));
    EXPECT_TRUE(Says(page, "<b>Discard</b> tray"));
}

// The family tables pick cards by a click and have buttons and boxes of
// their own: their pages tell those, and send no card to the middle of the
// table.
TEST_F(HelpPages, TheFamilyGamesPagesTellTheControlsOfTheirTables) {
    const struct {
        int topic;
        std::vector<const char*> says;
    } kPages[] = {
        {2006, {"click the opponent you want to ask", "<b>Go Fish</b> button", "blinks", "hands won", "three or four players"}},
        {34, {"click the two cards of a pair", "player on your right", "light switch", "troll marker", "15 cards"}},
        {2007, {"click a second one", "triplet", "Game Over", "Get ready to peek!", "is grayed", "Deck Color"}},
    };
    for (const auto& p : kPages) {
        std::string page = Page(p.topic);
        size_t controls = page.find("<h2>Playing with the mouse");
        ASSERT_NE(controls, std::string::npos) << p.topic;
        std::string tail = page.substr(controls);
        EXPECT_FALSE(Says(page, "middle of the table to play it")) << p.topic;
        EXPECT_FALSE(Says(page, "refused in a box")) << p.topic;
        for (const char* words : p.says)
            EXPECT_TRUE(Says(tail, words)) << p.topic << ": " << words;
    }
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
