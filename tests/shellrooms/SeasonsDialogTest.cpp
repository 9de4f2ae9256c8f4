// The Seasons dialog over the cabin.
#include <filesystem>
#include <string>

#include "RoomFixture.h"
#include "controls/kelCheckBox.h"
#include "scene/kelFeature.h"
#include "shell/rooms/CabinRoom.h"
#include "shell/rooms/Rooms.h"
#include "shell/rooms/SeasonsDialog.h"
#include "shell/rooms/Seasons.h"

namespace {

namespace fs = std::filesystem;

// Each test runs in an empty folder of its own, because the dialog saves the player's record under
// a relative file name. The cabin and dialog pointers are borrowed from the running game; the
// dialog pointer is stale once the dialog has closed and must be fetched again.
class SeasonsDialogTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        dir_ = fs::path(ZC_BINARY_DIR) / "testtmp" /
               (std::string("shellrooms.seasons.") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run left, so that finding or missing user2.log says something
        // about this run only.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        old_ = fs::current_path();
        fs::current_path(dir_);
        for (int v = 3024; v <= 3035; ++v)   // the viewpoints of the four seasons
            Sprite(v, 1, 640, 480);
        for (int prop : {3002, 3003, 3015, 3016, 3014, 3021, 3010, 3012})
            Sprite(prop, 6, 40, 40);
        Sprite(25052, 1, 496, 252);
        Sprite(25009, 4, 74, 24);
        Sprite(25010, 4, 74, 24);
        Sprite(25004, 8, 15, 15);
    }
    void TearDown() override {
        // The game is deleted while the test's folder is still the current one; only then does the
        // old folder come back.
        RoomTest::TearDown();
        fs::current_path(old_);
    }
    void OpenOverCabin() {
        Start(kRoomCabin, NoonOf(2026, 1, 15));
        // Gives the record a known file name before the dialog can save it, so the tests know
        // which file to look for.
        game->Record().SetFileName("user2.log");
        cabin = CurrentCabin();
        ASSERT_NE(cabin, nullptr);
        OpenSeasonsDialog();
        dialog = CurrentSeasonsDialog();
        ASSERT_NE(dialog, nullptr);
    }
    // Clicks a control of the dialog (its coordinates are the dialog's).
    void ClickIn(kelFeature* f) {
        // The dialog's corner is added to the control's, plus three pixels to land inside. With
        // the dialog at (72, 94), the first choice at (42, 63) is clicked at (117, 160).
        Click(dialog->GetLeft() + f->GetLeft() + 3, dialog->GetTop() + f->GetTop() + 3);
    }

    RoomCabin* cabin = nullptr;
    SeasonsDialog* dialog = nullptr;
    fs::path dir_, old_;
};

TEST_F(SeasonsDialogTest, OpensCentredWithThePlayersSetting) {
    signedIn = true;
    Start(kRoomCabin);
    // Set after the cabin is entered but before the dialog opens, so the checked button shows that
    // the dialog reads the record when it opens.
    game->Record().SetSeason(SEASONS_FALL);
    OpenSeasonsDialog();
    dialog = CurrentSeasonsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(game->GetRoom()->GetModalPlane(), dialog);
    // Sprite 25052 is 496 wide, and (640 - 496) / 2 = 72.
    EXPECT_EQ(dialog->GetLeft(), 72);
    EXPECT_EQ(dialog->GetTop(), 94);
    EXPECT_EQ(dialog->GetGroup()->GetCheckedValue(), SEASONS_FALL);
    const char* const labels[6] = {"System clock (Northern Hemisphere)", "System clock (Southern Hemisphere)",
                                   "Winter", "Spring", "Summer", "Fall"};
    for (int v = 0; v < 6; ++v) {
        EXPECT_TRUE(dialog->GetChoice(v)->IsVisible());
        EXPECT_STREQ(dialog->GetChoice(v)->GetLabelText(), labels[v]);
        EXPECT_EQ(dialog->GetChoice(v)->GetLeft(), 42) << v;
        // The rows stand 22 apart, from 63 for the first to 173 for the sixth.
        EXPECT_EQ(dialog->GetChoice(v)->GetTop(), 63 + 22 * v) << v;
    }
    EXPECT_STREQ(dialog->GetHelp()->GetText(), "");
    // A second request opens no second dialog.
    OpenSeasonsDialog();
    EXPECT_EQ(CurrentSeasonsDialog(), dialog);
}

TEST_F(SeasonsDialogTest, TheHelpTextFollowsThePointer) {
    OpenOverCabin();
    kelRadioButton* south = dialog->GetChoice(SEASONS_SOUTH);
    Move(dialog->GetLeft() + south->GetLeft() + 5, dialog->GetTop() + south->GetTop() + 5);
    EXPECT_STREQ(dialog->GetHelp()->GetText(),
                 "This button sets the cabin seasons to match the Southern Hemisphere. Seasons are displayed "
                 "automatically based on your system clock.");
    kelRadioButton* fall = dialog->GetChoice(SEASONS_FALL);
    Move(dialog->GetLeft() + fall->GetLeft() + 5, dialog->GetTop() + fall->GetTop() + 5);
    EXPECT_STREQ(dialog->GetHelp()->GetText(),
                 "This button sets the cabin season to Fall. Automatic seasonal changes are disabled.");
    // This point is still inside the dialog, which is 496 by 252, but below the choices, so the
    // help text must empty again.
    Move(dialog->GetLeft() + 300, dialog->GetTop() + 230);
    EXPECT_STREQ(dialog->GetHelp()->GetText(), "");
}

TEST_F(SeasonsDialogTest, ChoosingSummerInViewpointBRedressesTheCabinAndSavesTheRecord) {
    OpenOverCabin();
    // An open dialog is the room's modal plane. It is hidden for one click so that the click at
    // the left edge reaches the cabin, then shown again for the choice.
    dialog->Hide();   // turn to viewpoint B first
    Click(20, 200);
    ASSERT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_B);
    dialog->Show();
    ClickIn(dialog->GetChoice(SEASONS_SUMMER));
    EXPECT_EQ(dialog->GetGroup()->GetCheckedValue(), SEASONS_SUMMER);
    ClickIn(dialog->GetOkay());
    EXPECT_EQ(CurrentSeasonsDialog(), nullptr);
    EXPECT_EQ(game->SeasonSetting(), SEASONS_SUMMER);
    // No pass has run since the click on Okay: the setting, the cabin's season, its background and
    // the saved file all change within the click itself.
    EXPECT_EQ(cabin->GetSeason(), SEASON_SUMMER);
    EXPECT_EQ(cabin->GetBackgroundView()->GetView(), 3031);
    EXPECT_FALSE(cabin->GetPropA()->IsVisible());
    EXPECT_TRUE(fs::exists("user2.log"));
    // The modal plane is checked only after one more pass.
    Pass();
    EXPECT_EQ(game->GetRoom()->GetModalPlane(), nullptr);
}

TEST_F(SeasonsDialogTest, TheSameChoiceOrCancelWritesNothing) {
    OpenOverCabin();
    ClickIn(dialog->GetOkay());   // the clock setting, unchanged
    EXPECT_EQ(CurrentSeasonsDialog(), nullptr);
    EXPECT_FALSE(fs::exists("user2.log"));
    // Lets the room finish with the closed dialog before another is opened.
    Pass();

    OpenSeasonsDialog();
    dialog = CurrentSeasonsDialog();
    ASSERT_NE(dialog, nullptr);
    ClickIn(dialog->GetChoice(SEASONS_SPRING));
    // Spring was already checked when Escape arrives. The choice must be dropped, leaving the
    // northern clock, which gives winter on 15 January.
    Key(27);   // Escape: Cancel
    EXPECT_EQ(CurrentSeasonsDialog(), nullptr);
    EXPECT_EQ(game->SeasonSetting(), SEASONS_NORTH);
    EXPECT_FALSE(fs::exists("user2.log"));
    EXPECT_EQ(cabin->GetSeason(), SEASON_WINTER);
}

}  // namespace
