// The Controls dialog: the stored settings shown on its three tabs, what OK
// and Apply store and make happen, and its help panes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrefsFixture.h"
#include "dialogs/Controls.h"
#include "shell/ShellHooks.h"

namespace {

// Opens the dialog through its menu command and works its controls by direct calls instead of
// mouse events. The settings live in the game's user record, which tests fill before opening,
// since the dialog shows what was stored at that time, and read again after OK or Apply.
class ControlsTest : public PrefsTest {
protected:
    // Returns null if the command opened no dialog, so tests check the result before use. While a
    // dialog is open, the same one comes back, moved to the command's tab.
    ControlsDialog* Open(int command) {
        OnMenuCommand(static_cast<uint32_t>(command));
        return CurrentControlsDialog();
    }
    std::vector<std::string> Rows(kelListBox* list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemAt(i)->GetText());
        return rows;
    }
    // As a click on a radio button does.
    static void Choose(kelRadioButton* b) {
        // Click runs before any state changes, the order a mouse click has. The others are then
        // unchecked and b is checked last, which leaves exactly one checked in the group. A button
        // without a group list is simply checked.
        b->Click();
        if (kelList* group = b->GetGroupList())
            for (int i = 0; i < group->Count(); ++i)
                if (auto* other = group->Get<kelRadioButton>(i); other && other != b)
                    other->Uncheck();
        b->Check();
    }
    void SelectBackground(ControlsDialog* d, const char* title) {
        kelListBox* list = d->GetBackgroundList();
        int row = list->FindText(title, false);
        // A fatal assertion leaves only this helper, not the calling test, which would go on with
        // the old selection. The title in the message tells which row was not found.
        ASSERT_GE(row, 0) << title;
        list->SelectIndex(row);
    }
    std::string HelpOver(ControlsDialog* d, kelFeature* f) {
        kelEvent e = Over(f);
        const char* text = d->HelpAt(&e);
        // A null text becomes "(none)", because building a std::string from a null pointer is
        // undefined.
        return text ? text : "(none)";
    }
};

TEST(ControlsMapping, KnobPositionsStoreSpeedAndAttitude) {
    // Speed runs against the knob, one step for each 17 pixels: position 16 is still 10 - 0 = 10,
    // 17 gives 9, 102 gives 10 - 6 = 4, and from 170 on it is 0.
    const int kSpeed[][2] = {{16, 10}, {17, 9}, {170, 0}, {172, 0}, {0, 10}, {102, 4}};
    for (const auto& s : kSpeed)
        EXPECT_EQ(prefs::SpeedFromPosition(s[0]), s[1]) << "position " << s[0];
    // Attitude rises with the knob: 10 is still step 0, 11 is step 1, and 172 already gives the
    // top step, 16.
    const int kAttitude[][2] = {{10, 0}, {11, 1}, {172, 16}, {0, 0}, {79, 7}};
    for (const auto& a : kAttitude)
        EXPECT_EQ(prefs::AttitudeFromPosition(a[0]), a[1]) << "position " << a[0];
    // Where the knobs stand for the stored values.
    EXPECT_EQ(prefs::SpeedPosition(4), 102);
    // A stored 7 goes to 79, and 79 reads as 7 above, so opening the dialog and pressing OK does
    // not shift the setting.
    EXPECT_EQ(prefs::AttitudePosition(7), 79);
    EXPECT_EQ(prefs::AttitudePosition(0), 0);
    EXPECT_EQ(prefs::AttitudePosition(16), 175);
}

TEST_F(ControlsTest, OpensOnTheTabOfItsCommand) {
    Enter(kRoomHearts);
    const int kCommands[][2] = {{40162, CONTROLS_TAB}, {40167, BACKGROUNDS_TAB}, {40154, CARDS_TAB}};
    for (const auto& c : kCommands) {
        ControlsDialog* d = Open(c[0]);
        ASSERT_NE(d, nullptr);
        // The command alone picks the tab. One control from each tab then stands for its page: it
        // is hidden unless its own tab is the checked one.
        EXPECT_EQ(d->GetTabGroup()->GetCheckedValue(), c[1]);
        EXPECT_EQ(d->GetSpeedSlider()->IsHidden(), c[1] != CONTROLS_TAB);
        EXPECT_EQ(d->GetBackgroundList()->IsHidden(), c[1] != BACKGROUNDS_TAB);
        EXPECT_EQ(d->GetCardBackList()->IsHidden(), c[1] != CARDS_TAB);
        EXPECT_FALSE(d->GetApply()->IsHidden());
        // Closing here matters for the loop, since an open dialog would be used again and the next
        // round would not test a fresh opening.
        d->GetCancel()->Click();
        EXPECT_EQ(CurrentControlsDialog(), nullptr);
    }
}

TEST_F(ControlsTest, MusicListIsSortedWithRandomInTheBoldFont) {
    Enter(kRoomHearts);
    ControlsDialog* d = Open(40162);
    ASSERT_NE(d, nullptr);
    kelListBox* list = d->GetMusicList();
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"Anticipation", "Calm", "Detective", "Eastern", "Fall", "Nature",
                                                     "Orbit", "Random", "Snakey Vesk", "Spring", "Summer", "Winter"}));
    // "Random" is sorted in among the titles, so the font has to follow the text and not a fixed
    // row.
    for (int i = 0; i < list->GetItemCount(); ++i)
        EXPECT_EQ(list->GetItemAt(i)->GetFont(), std::string(list->GetItemAt(i)->GetText()) == "Random" ? 2 : 5);
    // The stored choice -1 is "Random".
    EXPECT_STREQ(list->GetSelectedText(), "Random");
}

TEST_F(ControlsTest, InTheStartRoomTheMusicRowsAreGreyed) {
    Enter(kRoomStart);
    ControlsDialog* d = Open(40162);
    ASSERT_NE(d, nullptr);
    kelListBox* list = d->GetMusicList();
    // The same split between "Random" and the titles as in a game room, with fonts 8 and 9 in
    // place of 2 and 5.
    for (int i = 0; i < list->GetItemCount(); ++i)
        EXPECT_EQ(list->GetItemAt(i)->GetFont(), std::string(list->GetItemAt(i)->GetText()) == "Random" ? 8 : 9);
}

TEST_F(ControlsTest, LoadShowsTheStoredSettings) {
    Enter(kRoomHearts);
    UserRecord& r = game->Record();
    // Speed 10 is the slow end of the knob's scale in reverse, (10 - 10) * 17 = 0, so the slider
    // is expected at its very start.
    r.SetI32(urec::kSpeed, 10);
    r.SetI32(urec::kAttitude, 16);
    r.SetI32(urec::kSpeech, 0);
    r.SetI32(urec::kMusicChoice, 3510);
    r.SetI32(urec::kCardBack, 27001);
    ControlsDialog* d = Open(40162);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetSpeedSlider()->GetValue(), 0);
    // The position for 16 is 175, yet the slider reads 172. That still maps back to 16, so nothing
    // is lost when it is stored again.
    EXPECT_EQ(d->GetAttitudeSlider()->GetValue(), 172);
    EXPECT_EQ(d->GetAttitudeSlider()->GetMeter()->GetCel(), 16);
    EXPECT_STREQ(d->GetMusicList()->GetSelectedText(), "Snakey Vesk");
    EXPECT_TRUE(d->Speech().off->IsChecked());
    // Speech off greys the attitude controls.
    EXPECT_TRUE(d->GetAttitudeSlider()->IsHidden());
    EXPECT_EQ(d->GetAttitudeSlider()->GetMeter()->GetAlpha(), 20);
    EXPECT_EQ(d->GetSerious()->GetFont(), 7);
    // Turning speech on brings the attitude controls back at once, before OK or Apply has stored
    // anything.
    Choose(d->Speech().on);
    EXPECT_FALSE(d->GetAttitudeSlider()->IsHidden());
    EXPECT_EQ(d->GetAttitudeSlider()->GetMeter()->GetAlpha(), 255);
    EXPECT_EQ(d->GetTalkative()->GetFont(), 4);
    // The default card back is "Zevra Blue", row 11.
    EXPECT_EQ(d->GetCardBackList()->GetSelectedIndex(), 11);
    EXPECT_STREQ(d->GetCardBackList()->GetSelectedText(), "Zevra Blue");
}

TEST_F(ControlsTest, OkStoresEveryControlAndSaves) {
    Enter(kRoomHearts);
    ControlsDialog* d = Open(40162);
    ASSERT_NE(d, nullptr);
    Choose(d->Animations().off);
    Choose(d->SoundEffects().off);
    // 16 is the last position of the first 17-pixel step, so it must store as 10; the attitude
    // position 11 below is the first of its step and stores as 1.
    d->GetSpeedSlider()->SetValue(16);
    d->GetAttitudeSlider()->SetValueAndMeter(11);
    d->GetMusicList()->SelectIndex(d->GetMusicList()->FindText("Calm", false));
    Choose(d->GetFaceButton(3));
    d->GetCardBackList()->SelectIndex(0);
    d->GetOkay()->Click();
    UserRecord& r = game->Record();
    EXPECT_EQ(r.I32(urec::kAnimations), 0);
    EXPECT_EQ(r.I32(urec::kSoundEffects), 0);
    // Speech was not touched in the dialog, and OK leaves it on.
    EXPECT_EQ(r.I32(urec::kSpeech), 1);
    EXPECT_EQ(r.I32(urec::kSpeed), 10);
    EXPECT_EQ(r.I32(urec::kAttitude), 1);
    // The record holds ids, not list rows: "Calm" is 3505, face button 3 is 27127 and card back
    // row 0 is 27008.
    EXPECT_EQ(r.I32(urec::kMusicChoice), 3505);
    EXPECT_EQ(r.I32(urec::kCardFaces), 27127);
    EXPECT_EQ(r.I32(urec::kCardBack), 27008);
    // OK also writes the record out, so the file must match the record in memory.
    EXPECT_EQ(SavedFile(), Record());
    // The table re-skins its cards.
    EXPECT_EQ(g_table.cardBack, 27008);
    EXPECT_EQ(g_table.cardFaces, 27127);
    EXPECT_EQ(CurrentControlsDialog(), nullptr);
}

TEST_F(ControlsTest, CancelStoresNothingAndApplyKeepsTheDialogOpen) {
    Enter(kRoomHearts);
    std::string record = Record();
    ControlsDialog* d = Open(40154);
    d->GetCardBackList()->SelectIndex(3);
    d->GetCancel()->Click();
    EXPECT_EQ(Record(), record);
    // Cancel closed the first dialog, so the pointer has to be fetched again before it is used.
    d = Open(40154);
    d->GetCardBackList()->SelectIndex(3);
    d->GetApply()->Click();
    EXPECT_EQ(game->Record().I32(urec::kCardBack), 27012);
    EXPECT_EQ(CurrentControlsDialog(), d);
    // Cancel drops only what was not applied; the card back stored by Apply stays.
    d->GetCancel()->Click();
    EXPECT_EQ(game->Record().I32(urec::kCardBack), 27012);
}

TEST_F(ControlsTest, BackgroundsOpenOnTheHomeRoomOrTheStoredPicture) {
    // A home room of Space or Cabin decides the row whatever picture is stored, as the first two
    // cases share 4021 with "Zen". With kRoomStart as home the stored picture decides, and -3
    // stands for "Random".
    const struct {
        int home, background;
        const char* row;
    } kCases[] = {{kRoomSpace, 4021, "Space"}, {kRoomCabin, 4021, "Cabin"}, {kRoomStart, 4021, "Zen"},
                  {kRoomStart, -3, "Random"},  {kRoomStart, 4054, "Sojourner"}};
    Enter(kRoomHearts);
    for (const auto& c : kCases) {
        game->Record().SetHomeRoom(c.home);
        game->Record().SetI32(urec::kBackground, c.background);
        ControlsDialog* d = Open(40167);
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->GetBackgroundList()->GetSelectedText(), c.row);
        // The row shown on opening already counts as applied, so Apply has something to do only
        // after another row is picked.
        EXPECT_EQ(d->GetBackgroundList()->GetAppliedRow(), d->GetBackgroundList()->GetSelectedIndex());
        d->GetCancel()->Click();
    }
}

TEST_F(ControlsTest, SpaceAndCabinInAGameRoomChangeTheHomeRoomInPlace) {
    Enter(kRoomHearts);
    game->Record().SetHomeRoom(kRoomCabin);
    ControlsDialog* d = Open(40167);
    SelectBackground(d, "Space");
    d->GetApply()->Click();
    // In a game room the choice changes the home room and the board's picture, and the player
    // stays at the table: no room is requested through the whole test.
    EXPECT_EQ(game->HomeRoom(), kRoomSpace);
    EXPECT_EQ(CurrentBoardRoom()->GetPicture(), BoardRoom::kSpaceBackground);
    SelectBackground(d, "Metal");
    d->GetApply()->Click();
    // An ordinary picture cannot go with Space or Cabin as home, so choosing one also sets the
    // home room to kRoomStart.
    EXPECT_EQ(game->HomeRoom(), kRoomStart);
    EXPECT_EQ(game->Background(), 4013);
    EXPECT_EQ(CurrentBoardRoom()->GetPicture(), 4013);
    // The same selection applied again changes nothing.
    game->Record().SetI32(urec::kBackground, 4021);
    // The record was changed behind the dialog's back to make a needless store visible: if Apply
    // wrote the unchanged row again, 4021 would turn back into 4013.
    d->GetApply()->Click();
    EXPECT_EQ(game->Background(), 4021);
    EXPECT_EQ(game->GetRequestedRoom(), -1);
}

TEST_F(ControlsTest, CabinOutsideAGameMovesThePlayerHome) {
    Enter(kRoomStart);
    ControlsDialog* d = Open(40167);
    ASSERT_NE(d, nullptr);
    SelectBackground(d, "Metal");
    d->GetApply()->Click();
    EXPECT_EQ(game->Background(), 4013);
    // A plain picture needs no move even outside a game; -1 means that no room was requested.
    EXPECT_EQ(game->GetRequestedRoom(), -1);
    SelectBackground(d, "Cabin");
    d->GetOkay()->Click();
    EXPECT_EQ(game->HomeRoom(), kRoomCabin);
    // Unlike in a game room, choosing Cabin here also sends the player there, by way of a request
    // for kRoomHome.
    EXPECT_EQ(game->GetRequestedRoom(), kRoomHome);
}

TEST_F(ControlsTest, FaceButtonsMoveThePreviewAndApplyStoresIt) {
    Enter(kRoomHearts);
    ControlsDialog* d = Open(40154);
    EXPECT_TRUE(d->GetFaceButton(0)->IsChecked());
    EXPECT_EQ(d->GetCardFacePreview()->GetView(), 2800);
    Choose(d->GetFaceButton(3));
    // The preview follows the button straight away, while the record gets the new faces only with
    // Apply.
    EXPECT_EQ(d->GetCardFacePreview()->GetView(), 27127);
    d->GetApply()->Click();
    EXPECT_EQ(game->CardFaces(), 27127);
}

TEST_F(ControlsTest, HelpPanesFollowTheTabAndTheRoom) {
    Enter(kRoomGoFish);
    ControlsDialog* d = Open(40162);
    // A tab's help depends on which tab is open: the closed one invites a click, the open one
    // describes its panel.
    EXPECT_EQ(HelpOver(d, d->GetTab(CARDS_TAB)), "Click on this tab to go to the card panel.");
    EXPECT_EQ(HelpOver(d, d->GetTab(CONTROLS_TAB)), "You are at the control panel. Set general game preferences here.");
    EXPECT_EQ(HelpOver(d, d->GetSerious()),
              "This is the \"attitude meter\" and controls how often the characters speak and say humorous lines.  Be "
              "careful not to give the characters more \"tude\" than you can handle...");
    // The background and card texts are specific to this room, which is why the test enters Go
    // Fish and not Hearts.
    d->GetTabGroup()->SelectValue(BACKGROUNDS_TAB);
    EXPECT_EQ(HelpOver(d, d->GetBackgroundList()->GetFrame()), "Changes made here will not appy to Go Fish.");
    d->GetTabGroup()->SelectValue(CARDS_TAB);
    EXPECT_EQ(HelpOver(d, d->GetCardBackList()->GetFrame()),
              "To use these cards, select \"Use regular cards\" in Settings.");
    // A move over nothing empties the pane; the help never claims an event.
    ControlsHelpText* help = d->GetHelp(CARDS_TAB);
    kelEvent e = Over(d->GetCardBackList()->GetFrame());
    // The return value 0 leaves the event free for other features, even though the pane has just
    // changed its text.
    EXPECT_EQ(help->HandleEvent(&e), 0);
    EXPECT_STRNE(help->GetText(), "");
    kelEvent away = At(2, 350);
    help->HandleEvent(&away);
    EXPECT_STREQ(help->GetText(), "");
}

TEST_F(ControlsTest, ASecondOpeningBringsTheOpenDialogForwardOnTheNewTab) {
    Enter(kRoomHearts);
    ControlsDialog* d = Open(40162);
    // The second command must return the same object; a new dialog would lose choices not yet
    // applied in the first.
    EXPECT_EQ(Open(40154), d);
    EXPECT_EQ(d->GetTabGroup()->GetCheckedValue(), CARDS_TAB);
}

}  // namespace
