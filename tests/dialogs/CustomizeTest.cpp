// The Customize hub: its tiles in and out of a game, the tile actions, the
// help line and the crossfades of its pictures.
#include <gtest/gtest.h>

#include <string>

#include "PrefsFixture.h"
#include "dialogs/Controls.h"
#include "dialogs/CrossFade.h"
#include "dialogs/Customize.h"
#include "dialogs/GettingStarted.h"
#include "dialogs/Rules.h"
#include "shell/ShellHooks.h"

namespace {

// Enter() starts a game with Ann signed in, and menu command 40161 then opens the hub, which the
// tests fetch through CurrentCustomizeDialog(). That returns null while no hub is open, so each
// test asserts the pointer before using it.
class CustomizeTest : public PrefsTest {
protected:
    CustomizeDialog* Open(int room) {
        Enter(room);
        OnMenuCommand(40161);
        return CurrentCustomizeDialog();
    }
    // Asks the hub for the help text at the top-left corner of a control. A null answer becomes
    // "(none)", so that it can't be mistaken for an empty text, which is a valid answer of its
    // own, as over the game picture.
    std::string HelpOver(CustomizeDialog* hub, kelFeature* f) {
        kelEvent e = Over(f);
        const char* text = hub->HelpAt(&e);
        return text ? text : "(none)";
    }
    // A tile that was not built for this room (null) and one that was built but hidden both count
    // as not shown. A test that needs to tell the two apart compares GetTileButton() with null
    // itself.
    bool Shown(CustomizeDialog* hub, int action) {
        CustomizeButton* b = hub->GetTileButton(action);
        return b && !b->IsHidden();
    }
};

// The time is passed to Step() as its last argument, so the test picks exact moments instead of
// waiting. Alpha moves by one every 4 ms, which makes a phase 255 * 4 = 1020 ms and a full cycle
// four phases, 4080 ms. The two pictures are plain views on the stack that the fade only points
// to.
TEST(CrossFadeTiming, PhasesTradeTheTwoPicturesAndStepTheCels) {
    kelView a, b;
    CrossFade f;
    f.a = &a;
    f.b = &b;
    f.start = 1000;
    // The Players pair: step 4, phases of 1,020 ms.
    f.Step(0, 24, 4, 1000 + 500);
    // In the first phase A stays fully visible while B, still transparent, already holds the next
    // cel. The cel changes only while its picture can't be seen.
    EXPECT_EQ(f.celB, 1);
    EXPECT_EQ(a.GetAlpha(), 255);
    EXPECT_EQ(b.GetAlpha(), 0);
    f.Step(0, 24, 4, 1000 + 1530);
    // Halfway through the second phase (1020 to 2040) both alphas meet: 510 / 4 = 127 for each, by
    // integer division.
    EXPECT_EQ(a.GetAlpha(), (2040 - 1530) / 4);
    EXPECT_EQ(b.GetAlpha(), (1530 - 1020) / 4);
    f.Step(0, 24, 4, 1000 + 2500);
    // In the third phase the roles are swapped: B is opaque, and the hidden A has moved on to cel
    // 2, ready to fade in during the fourth.
    EXPECT_EQ(f.celA, 2);
    EXPECT_EQ(a.GetAlpha(), 0);
    EXPECT_EQ(b.GetAlpha(), 255);
    // At exactly 4080 ms the old cycle still holds, with A fully back. One millisecond later a new
    // cycle begins and start becomes the current time, 1000 + 4081 = 5081.
    f.Step(0, 24, 4, 1000 + 4080);
    EXPECT_EQ(a.GetAlpha(), 255);
    f.Step(0, 24, 4, 1000 + 4081);
    EXPECT_EQ(f.start, 5081u);
    // At the last cel the next one wraps.
    f.celA = 24;
    // The first two arguments bound the cels. With A on the last one, 24, the next cel would be
    // 25, so B goes back to the first cel of the range, which is 10 here and not 0.
    f.Step(10, 24, 4, 5081 + 10);
    EXPECT_EQ(f.celB, 10);
}

TEST(CrossFadeTiming, TheBackgroundPairStartsInsideItsSecondPhase) {
    kelView a, b;
    CrossFade f;
    f.a = &a;
    f.b = &b;
    // Must be larger than the 1500 subtracted below, because the times are unsigned and the start
    // would otherwise wrap round to a huge value.
    const uint32_t build = 100000;
    f.start = build - 1500;
    // Both pictures show cel 0, so nothing changes until picture A fades in
    // with cel 1, 795 ms after the build.
    f.Step(0, 7, 3, build);
    EXPECT_EQ(f.celA, 0);
    // The elapsed time is 2294 ms, the last millisecond of the third phase: A already holds cel 1
    // but is still transparent.
    f.Step(0, 7, 3, build + 794);
    EXPECT_EQ(f.celA, 1);
    EXPECT_EQ(a.GetAlpha(), 0);
    // Now 2310 ms have passed, 15 into the fourth phase, enough for A's alpha to leave zero at one
    // step per 3 ms.
    f.Step(0, 7, 3, build + 810);
    EXPECT_GT(a.GetAlpha(), 0);
}

TEST_F(CustomizeTest, OutsideAGameTheLocationTileShows) {
    CustomizeDialog* hub = Open(kRoomStart);
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->InGame());
    for (int action : {CUSTOMIZE_CONTROLS, CUSTOMIZE_BACKGROUND, CUSTOMIZE_CARDS, CUSTOMIZE_NETWORK, CUSTOMIZE_CABIN,
                       CUSTOMIZE_SPACE, CUSTOMIZE_PLAYERS})
        EXPECT_TRUE(Shown(hub, action)) << action;
    // Outside a game the settings tile does not exist at all, rather than being hidden.
    EXPECT_EQ(hub->GetTileButton(CUSTOMIZE_RULES), nullptr);
    EXPECT_STREQ(hub->GetPlayersText()->GetText(),
                 "Add or remove a friend or family member from the list of signed-in players.");
    // The Players pair begins at cel 10 here and at cel 0 inside a game, so the room decides which
    // range of cels it runs through.
    EXPECT_EQ(hub->PlayersFade().celA, 10);
    EXPECT_STREQ(hub->GetHelp()->GetText(), "");
    EXPECT_EQ(HelpOver(hub, hub->GetTileButton(CUSTOMIZE_CABIN)),
              "You can also reach the cabin by selecting the Cabin item in the GoTo menu.");
    EXPECT_EQ(HelpOver(hub, hub->GetCloseButton()),
              "This dialog can be re-opened by selecting the Customize item in the Preferences menu.");
}

TEST_F(CustomizeTest, InAGameTheSettingsTileNamesTheGame) {
    CustomizeDialog* hub = Open(kRoomHearts);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->InGame());
    EXPECT_STREQ(hub->GetGettingStartedText()->GetText(), "For information on getting started with Hearts.");
    EXPECT_STREQ(hub->GetRulesText()->GetText(), "To change the game settings for Hearts.");
    EXPECT_TRUE(Shown(hub, CUSTOMIZE_RULES));
    EXPECT_EQ(hub->GetTileButton(CUSTOMIZE_CABIN), nullptr);
    EXPECT_EQ(hub->PlayersFade().celA, 0);
    EXPECT_EQ(hub->GetGamePicture()->GetCel(), 4);
    // The picture answers with an empty text, not with null, which HelpOver() would have reported
    // as "(none)".
    EXPECT_EQ(HelpOver(hub, hub->GetGamePicture()), "");
    EXPECT_EQ(HelpOver(hub, hub->GetTileButton(CUSTOMIZE_GETTING_STARTED)),
              "You can also open the Getting Started dialog by selecting the Getting Started item in the Game menu.");
}

// The settings half is hidden rather than missing as far as its text goes: GetRulesText() must
// still return an object here, since the test asks it whether it is hidden.
TEST_F(CustomizeTest, GoFishShowsOnlyTheGettingStartedHalf) {
    CustomizeDialog* hub = Open(kRoomGoFish);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(Shown(hub, CUSTOMIZE_GETTING_STARTED));
    EXPECT_FALSE(Shown(hub, CUSTOMIZE_RULES));
    EXPECT_TRUE(hub->GetRulesText()->IsHidden());
}

TEST_F(CustomizeTest, TileButtonsCloseTheHubAndOpenTheirDialog) {
    const struct {
        int room, action;
    } kCases[] = {{kRoomHearts, CUSTOMIZE_CONTROLS}, {kRoomHearts, CUSTOMIZE_BACKGROUND}, {kRoomHearts, CUSTOMIZE_CARDS},
                  {kRoomHearts, CUSTOMIZE_GETTING_STARTED}, {kRoomHearts, CUSTOMIZE_RULES}};
    // Indexed by the tile action. The first entry is a filler, so the controls, background and
    // cards actions have to keep the values 1, 2 and 3 for the lookup below to match.
    const int kTabs[] = {0, CONTROLS_TAB, BACKGROUNDS_TAB, CARDS_TAB};
    for (const auto& c : kCases) {
        CustomizeDialog* hub = Open(c.room);
        ASSERT_NE(hub, nullptr);
        hub->GetTileButton(c.action)->Click();
        EXPECT_EQ(CurrentCustomizeDialog(), nullptr);
        // The hub is still read after its click has closed it, so closing must mark it as disposed
        // without freeing it at once.
        EXPECT_TRUE(hub->IsDisposed());
        // The three tiles up to CUSTOMIZE_CARDS share one dialog and differ only in the tab it
        // opens on. The other two cases have dialogs of their own.
        if (c.action <= CUSTOMIZE_CARDS) {
            ASSERT_NE(CurrentControlsDialog(), nullptr);
            EXPECT_EQ(CurrentControlsDialog()->GetTabGroup()->GetCheckedValue(), kTabs[c.action]);
        } else if (c.action == CUSTOMIZE_GETTING_STARTED) {
            ASSERT_NE(CurrentGSDialog(), nullptr);
            EXPECT_EQ(CurrentGSDialog()->GetGame(), kRoomHearts);
        } else {
            EXPECT_NE(CurrentRulesDialog(), nullptr);
        }
        // Each case needs a game of its own, or the dialog opened by this one would still be there
        // for the next. The pointer is cleared because a deleted game must not be taken for a
        // running one.
        delete game;
        game = nullptr;
    }
}

// Escape and Enter close the hub as its Close button does, opening nothing.
TEST_F(CustomizeTest, EscapeAndEnterCloseTheHub) {
    for (int room : {kRoomStart, kRoomHearts})
        for (int key : {27, 13}) {
            CustomizeDialog* hub = Open(room);
            ASSERT_NE(hub, nullptr);
            // The key goes straight to the hub's own handler, 27 for Escape and 13 for Enter. All
            // three follow-up dialogs are checked, so Enter can't pass by pressing some tile.
            kelEvent e = Char(key);
            hub->HandleEvent(&e);
            EXPECT_EQ(CurrentCustomizeDialog(), nullptr) << room << " " << key;
            EXPECT_TRUE(hub->IsDisposed()) << room << " " << key;
            EXPECT_EQ(CurrentControlsDialog(), nullptr) << room << " " << key;
            EXPECT_EQ(CurrentGSDialog(), nullptr) << room << " " << key;
            EXPECT_EQ(CurrentRulesDialog(), nullptr) << room << " " << key;
            delete game;
            game = nullptr;
        }
}

TEST_F(CustomizeTest, PlayersButtonOpensThePlayerSetup) {
    // A lambda without captures can reach the counter only if it is static. It is set to zero
    // again because a static keeps its value if the test runs more than once in a process.
    static int opened = 0;
    opened = 0;
    CustomizeDialog* hub = Open(kRoomSpades);
    ASSERT_NE(hub, nullptr);
    // Set after Open(), whose Enter() installs the dialogs, so nothing installed there can replace
    // this hook.
    Hooks().showPlayerSetup = [] { ++opened; };
    hub->GetTileButton(CUSTOMIZE_PLAYERS)->Click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CurrentCustomizeDialog(), nullptr);
}

TEST_F(CustomizeTest, CabinAndSpaceButtonsToggleTheHomeRoom) {
    CustomizeDialog* hub = Open(kRoomStart);
    ASSERT_NE(hub, nullptr);
    hub->GetTileButton(CUSTOMIZE_CABIN)->Click();
    // The click changes the home room at once but only requests the move to it. The room itself
    // changes in Pass(), which is why the room number is checked after that call.
    EXPECT_EQ(game->HomeRoom(), kRoomCabin);
    EXPECT_EQ(game->GetRequestedRoom(), kRoomHome);
    Pass();
    ASSERT_EQ(game->GetRoomNumber(), kRoomCabin);
    OnMenuCommand(40161);
    // The tile closed the first hub, so the pointer has to be fetched anew after each menu
    // command.
    hub = CurrentCustomizeDialog();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(HelpOver(hub, hub->GetTileButton(CUSTOMIZE_CABIN)),
              "You can also leave the cabin by selecting the Leave Cabin item in the GoTo menu.");
    // Clicked inside the cabin, the same tile leads back and makes the start room the home room
    // again.
    hub->GetTileButton(CUSTOMIZE_CABIN)->Click();
    EXPECT_EQ(game->HomeRoom(), kRoomStart);
    Pass();
    OnMenuCommand(40161);
    CurrentCustomizeDialog()->GetTileButton(CUSTOMIZE_SPACE)->Click();
    EXPECT_EQ(game->HomeRoom(), kRoomSpace);
    Pass();
    OnMenuCommand(40161);
    CurrentCustomizeDialog()->GetTileButton(CUSTOMIZE_NETWORK)->Click();
    // The network tile asks for its room directly, not for kRoomHome as the cabin tile does. The
    // test stops at the request and doesn't enter the room.
    EXPECT_EQ(game->GetRequestedRoom(), kRoomNetwork);
}

TEST_F(CustomizeTest, RulesOfASolitaireWithoutOptionsSaysSo) {
    // Kind 113 has no options, so its settings button has nothing to open. The kind is a global
    // that has to be set before the click, and TearDown() puts it back.
    SolitaireCurrentKind = 113;
    CustomizeDialog* hub = Open(kRoomSolitaire);
    ASSERT_NE(hub, nullptr);
    hub->GetTileButton(CUSTOMIZE_RULES)->Click();
    EXPECT_EQ(LastBox(), "There are no settings for this Solitaire game.");
    // The box carries the name of the Solitaire kind, not the word "Solitaire". The hub closes all
    // the same, although no dialog follows it.
    EXPECT_EQ(fake.boxes.back().caption, "Four Free");
    EXPECT_EQ(CurrentRulesDialog(), nullptr);
    EXPECT_EQ(CurrentCustomizeDialog(), nullptr);
}

}  // namespace
