// The Player Settings dialog of network games: sound effects and the
// player's picture, stored by OK and sent to the other players.
#include <gtest/gtest.h>

#include <string>

#include "PrefsFixture.h"
#include "dialogs/NetworkQueries.h"
#include "dialogs/PlayerSettings.h"

namespace {

// The room from which the player's details were last sent, or -1 for nothing sent. It lies outside
// the fixture because the hook is a lambda without captures.
int g_sentFrom = -1;

class PlayerSettingsTest : public PrefsTest {
protected:
    // The base SetUp() resets all network hooks, so it has to run before this one is put in.
    void SetUp() override {
        PrefsTest::SetUp();
        g_sentFrom = -1;
        DialogNetworkHooks().sendPlayerInfo = [](int room) { g_sentFrom = room; };
    }
};

TEST_F(PlayerSettingsTest, OpensOnlyInANetworkGameAndOnlyOnce) {
    Enter(kRoomHearts);
    OpenPlayerSettings();
    EXPECT_EQ(CurrentPlayerSettings(), nullptr);
    SetNetworkSession(true);
    OpenPlayerSettings();
    InternetControlsDialog* d = CurrentPlayerSettings();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsModal());
    OpenPlayerSettings();
    // A second command must leave the open dialog alone. A new one would lose the choices already
    // made in it.
    EXPECT_EQ(CurrentPlayerSettings(), d);
}

TEST_F(PlayerSettingsTest, ShowsTheRecordAndOkStoresSavesAndSends) {
    Enter(kRoomHearts);
    // Stored before the dialog opens, because the picker takes its first value from the record.
    game->Record().SetPicture(6);
    SetNetworkSession(true);
    OpenPlayerSettings();
    InternetControlsDialog* d = CurrentPlayerSettings();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->GetOn()->IsChecked());
    EXPECT_EQ(d->GetPicker()->GetValue(), 6);
    d->GetOff()->Check();
    // Check() on one radio button doesn't clear the other here, so both are set by hand to look as
    // they would after a mouse click.
    d->GetOn()->Uncheck();
    // Scrolling stays within the fifteen pictures.
    d->GetPicker()->Scroll(0, 20);
    EXPECT_EQ(d->GetPicker()->GetValue(), 14);
    d->GetPicker()->Scroll(1, 30);
    EXPECT_EQ(d->GetPicker()->GetValue(), 0);
    d->GetPicker()->Scroll(0, 3);
    d->GetOkay()->Click();
    EXPECT_EQ(game->Record().I32(urec::kSoundEffects), 0);
    EXPECT_EQ(game->Record().Picture(), 3);
    // The picture is kept twice: in the record, which is saved, and in Ann's seat 0 at the table,
    // which has to change with it.
    EXPECT_EQ(game->Seat(0).picture, 3);
    EXPECT_EQ(SavedFile(), Record());
    EXPECT_EQ(g_sentFrom, kRoomHearts);
    EXPECT_EQ(CurrentPlayerSettings(), nullptr);
}

TEST_F(PlayerSettingsTest, AGameWithoutNetworkPlayStoresButSendsNothing) {
    Enter(kRoomOldMaid);
    SetNetworkSession(true);
    OpenPlayerSettings();
    ASSERT_NE(CurrentPlayerSettings(), nullptr);
    CurrentPlayerSettings()->GetPicker()->SetValue(4);
    CurrentPlayerSettings()->GetOkay()->Click();
    EXPECT_EQ(game->Record().Picture(), 4);
    // Old Maid still stores the choice, but no room number has reached the hook.
    EXPECT_EQ(g_sentFrom, -1);
}

TEST_F(PlayerSettingsTest, CancelLeavesTheRecordAndTheSeat) {
    Enter(kRoomSpades);
    SetNetworkSession(true);
    // A copy of all the record's bytes, so a change to any field would show after Cancel, not just
    // one to the two on the page.
    std::string record = Record();
    OpenPlayerSettings();
    InternetControlsDialog* d = CurrentPlayerSettings();
    ASSERT_NE(d, nullptr);
    d->GetOff()->Check();
    d->GetPicker()->SetValue(9);
    d->GetCancel()->Click();
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(g_sentFrom, -1);
}

}  // namespace
