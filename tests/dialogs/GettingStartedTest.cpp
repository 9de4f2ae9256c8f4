// The Getting Started dialog: its text store, its tabs and pages from the
// layout tables, the show flag and the dialogs it opens.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "PrefsFixture.h"
#include "dialogs/GettingStarted.h"
#include "dialogs/Rules.h"
#include "scene/kelRect.h"
#include "shell/ShellHooks.h"

namespace {

// The buffer isn't cleared first, so GetHelpTopic() must end it with a zero even for a number the
// store lacks. The test with 9999 relies on that.
std::string Topic(int n) {
    char text[GSDialog::kTopicSize];
    GSDialog::GetHelpTopic(n, text);
    return text;
}

// Every section of the store with its length, read marker by marker.
std::map<int, size_t> Sections() {
    // A section is its number between two signs, the text, and the same marker again. For
    // "#12#Tricks#12#" the marker has 4 characters, the text has length 6, and reading goes on
    // right after the second marker.
    std::map<int, size_t> out;
    const char* s = gs::HelpTopicText;
    while (*s == '#') {
        // atoi stops at the closing sign, so the number can be read without cutting it out first.
        int n = std::atoi(s + 1);
        std::string marker = "#" + std::to_string(n) + "#";
        const char* text = s + marker.size();
        const char* end = std::strstr(text, marker.c_str());
        // Without a closing marker the walk ends and returns what it has. The section count and
        // the total length in the first test then show that the store is broken.
        if (!end)
            break;
        out[n] = static_cast<size_t>(end - text);
        s = end + marker.size();
    }
    return out;
}

TEST(HelpTopics, StoreHoldsEverySectionFramedByItsMarkers) {
    std::map<int, size_t> sections = Sections();
    EXPECT_EQ(sections.size(), 218u);
    // The whole store is sections and nothing between them.
    size_t total = 0;
    // Each section takes its text plus two markers of digits + 2 characters: "Tricks" under 12
    // makes 6 + 2 * (2 + 2) = 14. The sum falls short of the store's length if stray text ends the
    // walk early or if a number occurs twice, since the map keeps one entry per number.
    for (const auto& [n, length] : sections)
        total += length + 2 * (std::to_string(n).size() + 2);
    EXPECT_EQ(total, std::strlen(gs::HelpTopicText));
    // Below 512, so that a text and its closing zero fit into 512 bytes.
    for (const auto& [n, length] : sections)
        EXPECT_LT(length, 512u) << "section " << n;
    EXPECT_EQ(sections.count(907), 0u);
}

TEST(HelpTopics, SectionsReadAsTheirCaptions) {
    EXPECT_EQ(Topic(1), "Getting Started");
    EXPECT_EQ(Topic(12), "Tricks");
    EXPECT_EQ(Topic(10), "Bet & Draw");
    EXPECT_EQ(Topic(700), "To change your Hearts opponents:");
    EXPECT_EQ(Topic(1401), "To choose play options in Poker:");
    EXPECT_EQ(Topic(1106), "The game ends when one player gets three troll markers on his or her score card.");
    EXPECT_EQ(Topic(520), "total of 15");
    EXPECT_EQ(Topic(521), "2 points");
    // A section's number never matches inside another's marker.
    EXPECT_NE(Topic(1), Topic(10));
    // Line feeds stack entries: two lines beside "2 points" twice.
    std::string s508 = Topic(508);
    EXPECT_NE(s508.find('\n'), std::string::npos);
    EXPECT_EQ(Topic(509), "2 points\n2 points");
    // An unknown number gives an empty text, not an error and not the text of a neighbour.
    EXPECT_EQ(Topic(9999), "");
}

// The tables take a card by a drag or a right click (a plain click only
// starts a drag), and the pages that explain a turn say so.
TEST(HelpTopics, PagesThatTellHowToPlayACardNameTheRightClick) {
    for (int topic : {107, 506, 604, 705, 707, 1206, 1308}) {
        std::string text = Topic(topic);
        // Lower case lets a sentence that begins with "Right-click" count too. The cast to
        // unsigned char is needed because tolower is undefined for negative values, which a plain
        // char can hold.
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(text.find("right-click"), std::string::npos) << "section " << topic << ": " << Topic(topic);
    }
}

// The pages explain the games themselves: none sends the player to the
// Help menu's About item for the rules.
TEST(HelpTopics, NoPageSendsThePlayerElsewhereForTheRules) {
    for (const auto& [n, length] : Sections()) {
        std::string text = Topic(n);
        // The search respects case, so the ordinary word "about" inside a sentence is allowed and
        // only the capitalised item name fails.
        EXPECT_EQ(text.find("About"), std::string::npos) << "section " << n << ": " << text;
    }
}

TEST(HelpTopics, EveryTopicOfTheTablesIsInTheStoreAndUsedOnce) {
    std::map<int, size_t> sections = Sections();
    // Counts how often the layouts place each text. Tab captions are looked up in the store but
    // not counted here.
    std::map<int, int> uses;
    for (int g = 0; g < kGameCount; ++g) {
        const int16_t* tabs = nullptr;
        int count = gs::GameTabs(g, &tabs);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(sections.count(tabs[i]), 1u) << "game " << g << " tab " << tabs[i];
        const GSLayoutRecord* r = gs::GameLayout(g);
        ASSERT_NE(r, nullptr);
        int records = 0;
        // A layout is a bare array without a length, and the GS_END record is the only thing that
        // stops this loop.
        for (; r->kind != GS_END; ++r, ++records) {
            if (r->kind == GS_TEXT) {
                EXPECT_EQ(sections.count(r->topic), 1u) << "game " << g << " topic " << r->topic;
                ++uses[r->topic];
            }
            if (r->kind == GS_TEXT || r->kind == GS_PICTURE) {
                // Pages are counted from 0, one for each tab, so a page equal to the tab count
                // would belong to no tab and could never be selected.
                EXPECT_LT(r->page, count) << "game " << g;
            }
        }
        EXPECT_GT(records, 7);
    }
    for (const auto& [n, length] : sections) {
        // The numbers below 100 include the tab captions, which several games share, so they are
        // exempt. From 100 on, a text must be placed exactly once; looking up one that no layout
        // uses creates a 0 in the map, which fails as well.
        if (n >= 100) {
            EXPECT_EQ(uses[n], 1) << "section " << n;
        }
    }
}

TEST(HelpTopics, TabsPerGame) {
    const struct {
        int game;
        std::vector<int> tabs;
    } kGames[] = {{kRoomCribbage, {1, 7, 8, 4}}, {kRoomHearts, {1, 2}},        {kRoomSpades, {1, 2, 3}},
                  {kRoomEuchre, {1, 9, 3}},      {kRoomCrazyEights, {1, 5, 4}}, {kRoomWar, {1, 4}},
                  {kRoomPoker, {1, 10, 6}},      {kRoomPinochle, {1, 11, 12, 3}}, {kRoomMemoryMatch, {1, 3, 4}},
                  {kRoomSolitaire, {1}},         {kRoomOldMaid, {1}},          {kRoomGoFish, {1}},
                  {42, {1}}};
    // The last row asks for 42, which is none of the rooms named here, and expects the single
    // "Getting Started" tab for it.
    for (const auto& g : kGames) {
        const int16_t* tabs = nullptr;
        int count = gs::GameTabs(g.game, &tabs);
        // Has to stop the test on a mismatch, because the loop below indexes both lists by this
        // count.
        ASSERT_EQ(count, static_cast<int>(g.tabs.size())) << g.game;
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(tabs[i], g.tabs[static_cast<size_t>(i)]);
    }
}

// Enter() marks the dialog as already shown for this visit, so in these tests it is menu command
// 40163 that opens it, and not the room.
class GettingStartedTest : public PrefsTest {
protected:
    GSDialog* Open(int room) {
        Enter(room);
        OnMenuCommand(40163);
        return CurrentGSDialog();
    }
};

TEST_F(GettingStartedTest, CribbageHasFourTabsSideBySideAndTheHandScoresPageShowsItsTable) {
    GSDialog* d = Open(kRoomCribbage);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->CountTabs(), 4);
    EXPECT_EQ(d->GetTab(0)->GetView(), 25146);
    EXPECT_EQ(d->GetTab(1)->GetView(), 25018);
    // The first tab begins 4 from the left, and the second follows directly at the end of the
    // first one's width, with no gap.
    EXPECT_EQ(d->GetTab(1)->GetX(), 4 + d->GetTab(0)->GetWidth());
    EXPECT_STREQ(d->GetTab(2)->GetLabelText(), "Hand Scores");
    // On its first tab: the first page's texts are shown, the others hidden.
    EXPECT_EQ(d->GetTabGroup()->GetCheckedValue(), 0);
    // Tab values are counted from 0, so 2 is the third tab, "Hand Scores". Selecting it has to
    // hide the texts of the first page as well as show its own.
    d->GetTabGroup()->SelectValue(2);
    int shown = 0;
    for (int i = 0; i < d->CountTexts(); ++i)
        if (!d->GetText(i)->IsHidden())
            ++shown;
    // The two box texts and the eighteen of the scoring table.
    EXPECT_EQ(shown, 2 + 18);
    for (int i = 0; i < d->CountPictures(); ++i) {
        // The game picture is left out of the check. Every other picture belongs to a different
        // page and must be hidden while this one is open.
        if (d->GetPicture(i)->GetView() != GSDialog::kGamePicture) {
            EXPECT_TRUE(d->GetPicture(i)->IsHidden());
        }
    }
}

TEST_F(GettingStartedTest, OneTabGamesShowEverything) {
    GSDialog* d = Open(kRoomOldMaid);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->CountTabs(), 1);
    for (int i = 0; i < d->CountTexts(); ++i)
        EXPECT_FALSE(d->GetText(i)->IsHidden());
    for (int i = 0; i < d->CountPictures(); ++i)
        EXPECT_FALSE(d->GetPicture(i)->IsHidden());
}

TEST_F(GettingStartedTest, SolitaireAndMemoryMatchStartThePicturesAtCelTen) {
    // Each row is a room and the cel its pictures begin at. Two rooms that begin at 0 are included
    // to show that 10 is not the general value.
    const int kCels[][2] = {{kRoomSolitaire, 10}, {kRoomMemoryMatch, 10}, {kRoomHearts, 0}, {kRoomGoFish, 0}};
    for (const auto& c : kCels) {
        GSDialog* d = Open(c[0]);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->FirstPictureCel(), c[1]) << c[0];
        // Closes the dialog through its own button before the game under it is deleted.
        d->GetPlayButton()->Click();
        delete game;
        game = nullptr;
    }
}

TEST_F(GettingStartedTest, SolitaireIsCalledSolitaireWhateverKindIsPlayed) {
    // A kind other than the default 113. Message boxes name the kind that is played, but this
    // dialog must keep to the general name.
    SolitaireCurrentKind = 116;
    GSDialog* d = Open(kRoomSolitaire);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetNameText()->GetText(), "Solitaire");
    EXPECT_STREQ(d->GetSecondLine()->GetText(), "starting Solitaire");
}

TEST_F(GettingStartedTest, UncheckingTheBoxStoresTheFlagAndTheNextVisitOpensNothing) {
    GSDialog* d = Open(kRoomHearts);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->GetCheckBox()->IsChecked());
    d->GetCheckBox()->Click();
    // Click() runs the box's operation and the mouse code then changes the mark, so the test does
    // the second half by hand.
    d->GetCheckBox()->Uncheck();
    // Byte 610 of the record holds the choice for Hearts, with 0 for not showing the dialog. It is
    // in the file at once, before the dialog is closed.
    EXPECT_EQ(game->Record().bytes[610], 0);
    EXPECT_EQ(SavedFile(), Record());
    d->GetPlayButton()->Click();
    EXPECT_EQ(CurrentGSDialog(), nullptr);
    // A new visit of the room: the flag keeps the dialog closed.
    game->RequestRoom(kRoomHearts);
    // Enter() marked the dialog as shown for the first visit, which alone would keep it closed.
    // Visiting the room again leaves the stored flag as the thing being tested.
    Pass();
    game->ShowGettingStarted(kRoomHearts);
    EXPECT_EQ(CurrentGSDialog(), nullptr);
    // The menu still opens it.
    OnMenuCommand(40163);
    EXPECT_NE(CurrentGSDialog(), nullptr);
}

TEST_F(GettingStartedTest, ANetworkGameNeverOpensItByItself) {
    Enter(kRoomHearts);
    game->RequestRoom(kRoomHearts);
    // As above, a new visit clears the mark set by Enter(). The flag of a new player still allows
    // the dialog, so the network session is what holds it back.
    Pass();
    SetNetworkSession(true);
    game->ShowGettingStarted(kRoomHearts);
    EXPECT_EQ(CurrentGSDialog(), nullptr);
}

TEST_F(GettingStartedTest, RulesOpenedFromItBringItBackOnItsFirstTab) {
    GSDialog* d = Open(kRoomSpades);
    ASSERT_NE(d, nullptr);
    // Moves away from the first tab, so that the value 0 at the end proves that the dialog was
    // reset on its return.
    d->GetTabGroup()->SelectValue(2);
    d->GetSettingsButton()->Click();
    // The dialog is put aside, not closed: the same object must come back when the rules dialog
    // ends, so the pointer stays in use.
    EXPECT_FALSE(d->IsShown());
    ASSERT_NE(CurrentRulesDialog(), nullptr);
    CurrentRulesDialog()->GetOkay()->Click();
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(d->GetTabGroup()->GetCheckedValue(), 0);
}

TEST_F(GettingStartedTest, SettingsInASolitaireWithoutOptionsSaysSoAndStaysOpen) {
    SolitaireCurrentKind = 123;
    GSDialog* d = Open(kRoomSolitaire);
    ASSERT_NE(d, nullptr);
    d->GetSettingsButton()->Click();
    EXPECT_EQ(LastBox(), "There are no settings for this Solitaire game.");
    EXPECT_EQ(fake.boxes.back().caption, "Seahaven Towers");
    // Unlike the Customize hub, which closes before the box appears, this dialog stays open behind
    // it.
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(CurrentRulesDialog(), nullptr);
}

TEST_F(GettingStartedTest, HelpLineStartsWithItsPlaceholderAndExplainsTheBoxes) {
    GSDialog* d = Open(kRoomHearts);
    ASSERT_NE(d, nullptr);
    // Until the first mouse event arrives the line shows the text it was created with.
    EXPECT_STREQ(d->GetHelp()->GetText(), "This is the help text");
    kelEvent e = Over(d->GetCheckBox());
    d->GetHelp()->HandleEvent(&e);
    EXPECT_STREQ(d->GetHelp()->GetText(),
                 "Select this check box if you always want to see this dialog box before playing.");
    // A point with no control under it: the move there must empty the line rather than leave the
    // last help standing.
    kelEvent away = At(590, 430);
    d->GetHelp()->HandleEvent(&away);
    EXPECT_STREQ(d->GetHelp()->GetText(), "");
}

// Enter closes the dialog as "Play!" does, and so does Escape.
TEST_F(GettingStartedTest, EnterAndEscapeCloseItAsPlayDoes) {
    for (int key : {13, 27}) {
        GSDialog* d = Open(kRoomHearts);
        ASSERT_NE(d, nullptr);
        kelEvent e = Char(key);
        d->HandleEvent(&e);
        EXPECT_EQ(CurrentGSDialog(), nullptr) << key;
        EXPECT_FALSE(d->IsShown()) << key;
    }
}

TEST_F(GettingStartedTest, TheFrameBehindPlayBlinksEveryTwentyUpdates) {
    GSDialog* d = Open(kRoomHearts);
    ASSERT_NE(d, nullptr);
    kelRect* frame = d->GetPlayFrame();
    int toggles = 0;
    bool hidden = frame->IsHidden();
    // 80 updates with one change every 20 make 4 changes. Counting changes, not states, leaves
    // open whether the frame starts out visible.
    for (int i = 0; i < 80; ++i) {
        d->Update();
        if (frame->IsHidden() != hidden) {
            ++toggles;
            hidden = frame->IsHidden();
        }
    }
    EXPECT_EQ(toggles, 4);
}

}  // namespace
