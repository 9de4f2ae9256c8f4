/*
 * Drives the statistics dialog through its own controls: a player is picked in the list and a game
 * in the tabs, then the text lines, their fonts and the effect of Clear, OK and Cancel are
 * checked. Players writes two player files and makes the first of them the signed-in player; the
 * tests start the game before calling it. A record keeps its statistics in blocks of 256 bytes
 * from offset 1024, indexed by game number, and the offsets in the tests are built from that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "players/PlayerFiles.h"
#include "controls/kelListBox.h"
#include "players/StatsDialog.h"
#include "scene/kelText.h"

namespace {

class StatsTest : public DialogTest {
protected:
    // Ann (slot 0, current) has played Hearts; Bob (slot 1) Spades.
    void Players() {
        UserRecord ann = MakePlayer(0, "Ann", 3);
        // Hearts is game 2, so its block starts at 1024 + 512 = 1536. Within it 24 is games
        // played, 28 games won, 32 the lowest winning score and 36 the moons shot.
        ann.SetI32(1024 + 256 * 2 + 24, 5);
        ann.SetI32(1024 + 256 * 2 + 28, 2);
        ann.SetI32(1024 + 256 * 2 + 32, 38);
        ann.SetI32(1024 + 256 * 2 + 36, 1);
        // One Poker game played: block 9, offset 4.
        ann.SetI32(1024 + 256 * 9 + 4, 1);
        WritePlayerFile(0, ann);
        UserRecord bob = MakePlayer(1, "Bob");
        bob.SetI32(1024 + 256 * 3 + 8, 4);
        bob.SetI32(1024 + 256 * 3 + 12, 1);
        WritePlayerFile(1, bob);
        // The running game gets the same data as the file of slot 0, so a test can check file and
        // memory separately.
        game->Record() = ann;
        game->Seat(0).kind = kSeatHuman;
        game->Seat(0).picture = 3;
        game->Seat(0).SetName("Ann");
    }
    std::string Line(StatsDialog* d, int i) { return d->GetLine(i)->GetText(); }
};

TEST_F(StatsTest, OpensOnTheCurrentPlayerAndTheGivenTab) {
    StartGame();
    Players();
    StatsDialog* d = OpenStatsDialog(kRoomHearts);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetList()->GetItemCount(), 2);
    EXPECT_EQ(d->GetList()->GetSelectedIndex(), 0);
    EXPECT_EQ(d->ShownGame(), kRoomHearts);
    EXPECT_EQ(Line(d, 0), "Games played: 5");
    EXPECT_EQ(Line(d, 1), "Games won: 2 (40.00%)");
    EXPECT_EQ(Line(d, 2), "Lowest winning score: 38");
    EXPECT_EQ(Line(d, 3), "Times shot the moon: 1");

    // The tab changes the game but not the player: Ann has no Spades games, so only the first line
    // has text. Selecting Bob afterwards keeps the Spades tab.
    d->GetTab(kRoomSpades)->Click();
    EXPECT_EQ(Line(d, 0), "Games played: 0");
    EXPECT_EQ(Line(d, 1), "");
    d->GetList()->SelectIndex(1);
    EXPECT_EQ(Line(d, 1), "Games won: 1 (25.00%)");
    d->GetCancelButton()->Click();
}

TEST_F(StatsTest, ALongPlayerListScrollsAboveItsFrame) {
    StartGame();
    Players();
    const char* names[] = {"Cy", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Jo", "Kim", "Lu", "Max", "Ned"};
    // Slots 2 to 13, which with Ann and Bob make 14 rows.
    for (int i = 0; i < 12; ++i)
        MakePlayer(2 + i, names[i]);
    StatsDialog* d = OpenStatsDialog(kRoomHearts);
    ASSERT_NE(d, nullptr);
    kelListBox* list = d->GetList();
    ASSERT_EQ(list->GetItemCount(), 14);
    ListBoxScroll* bar = list->GetScrollBar();
    EXPECT_TRUE(bar->IsScrollingEnabled());
    int frame = list->GetFrame()->GetPriority();
    EXPECT_GT(bar->GetPriority(), frame);
    EXPECT_GT(bar->GetThumb()->GetPriority(), frame);
    d->GetCancelButton()->Click();
}

TEST_F(StatsTest, AnUnknownRoomShowsTheLastTab) {
    StartGame();
    Players();
    // The start room has no statistics tab, so the dialog falls back on the game number stored at
    // offset 796. A number without a tab, such as the 14 below, leaves no game shown and the lines
    // empty.
    game->Record().SetI32(796, kRoomPoker);
    StatsDialog* d = OpenStatsDialog(kRoomStart);
    EXPECT_EQ(d->ShownGame(), kRoomPoker);
    EXPECT_EQ(Line(d, 0), "Games played: 1");
    d->GetCancelButton()->Click();
    Pass();
    game->Record().SetI32(796, 14);
    d = OpenStatsDialog(kRoomStart);
    EXPECT_EQ(d->ShownGame(), -1);
    EXPECT_EQ(Line(d, 0), "");
}

TEST_F(StatsTest, ClearNeedsAPlayer) {
    StartGame();
    StatsDialog* d = OpenStatsDialog(kRoomHearts);
    // Players was not called, so no name is highlighted and Clear stops at this message.
    d->GetClearButton()->Click();
    EXPECT_EQ(LastBox(), "Highlight a player's name in the list on the left before clicking this button.");
}

TEST_F(StatsTest, ClearThenCancelLeavesTheFiles) {
    StartGame();
    Players();
    std::string before = ReadFile("user0.log");
    StatsDialog* d = OpenStatsDialog(kRoomHearts);
    // The answer must be in place before the click, because the confirmation is asked while Click
    // runs.
    fake.answers = {IDYES};
    d->GetClearButton()->Click();
    EXPECT_EQ(LastBox(), "Are you sure you want to clear Ann's Hearts statistics?");
    // Clear changes only what the dialog shows. File and current record still hold 5 games until
    // OK, which is why Cancel has nothing to undo.
    EXPECT_EQ(Line(d, 0), "Games played: 0");
    EXPECT_EQ(Line(d, 2), "");
    d->GetCancelButton()->Click();
    EXPECT_EQ(ReadFile("user0.log"), before);
    EXPECT_EQ(game->Record().I32(1024 + 256 * 2 + 24), 5);
}

TEST_F(StatsTest, ClearThenOkWritesTheFileAndTheCurrentRecord) {
    StartGame();
    Players();
    StatsDialog* d = OpenStatsDialog(kRoomHearts);
    fake.answers = {IDYES};
    d->GetClearButton()->Click();
    d->GetTab(kRoomPoker)->Click();
    d->GetTab(kRoomPoker)->Check();
    // The second Clear asks again and needs an answer of its own.
    fake.answers = {IDYES};
    d->GetClearButton()->Click();
    d->GetOkButton()->Click();
    UserRecord r;
    ASSERT_TRUE(ReadPlayerFile(0, &r));
    EXPECT_EQ(r.I32(1024 + 256 * 2 + 24), 0);
    // The lowest winning score is cleared to 100, not 0, since no later score could go below 0.
    EXPECT_EQ(r.I32(1024 + 256 * 2 + 32), 100);
    EXPECT_EQ(r.I32(1024 + 256 * 2 + 0), 1);   // the options stay
    EXPECT_EQ(r.I32(1024 + 256 * 9 + 4), 0);
    EXPECT_EQ(game->Record().I32(1024 + 256 * 2 + 24), 0);
    EXPECT_EQ(game->Record().I32(1024 + 256 * 9 + 4), 0);
    // Bob's file is untouched.
    ASSERT_TRUE(ReadPlayerFile(1, &r));
    EXPECT_EQ(r.I32(1024 + 256 * 3 + 8), 4);
}

// A font with every glyph the given width and no sheet.
std::vector<uint8_t> PlainFont(int width) {
    // A header of 12 bytes, then 256 glyph entries of 8 bytes each. Byte 6 of an entry holds the
    // width less one, so a width of 6 is stored as 5.
    std::vector<uint8_t> f(12 + 256 * 8, 0);
    auto put = [&](size_t at, int v) { f[at] = static_cast<uint8_t>(v); };
    put(8, 12);
    put(10, 0);
    f[11] = 1;   // 256 glyphs
    for (size_t c = 0; c < 256; ++c)
        put(12 + c * 8 + 6, width - 1);
    return f;
}

TEST_F(StatsTest, ALineTooLongForItsBoxTakesTheCondensedFont) {
    fake.data[{4, 4}] = PlainFont(6);
    fake.data[{4, 13}] = PlainFont(5);
    StartGame();
    Players();
    UserRecord bob;
    // Read back rather than built anew: the 4 games played must stay, as Spades without games
    // shows only its first line.
    ASSERT_TRUE(ReadPlayerFile(1, &bob));
    bob.SetI32(1024 + 256 * 3 + 24, 7);
    bob.SetI32(1024 + 256 * 3 + 28, 123456);
    WritePlayerFile(1, bob);
    StatsDialog* d = OpenStatsDialog(kRoomSpades);
    d->GetList()->SelectIndex(1);
    EXPECT_EQ(Line(d, 5), "Times Double Nil was bid: 7");
    EXPECT_EQ(d->GetLine(5)->GetFont(), 4);
    // 37 glyphs of 6 pixels are wider than the 215 of the box.
    EXPECT_EQ(Line(d, 6), "Times Double Nil bid was made: 123456");
    EXPECT_EQ(d->GetLine(6)->GetFont(), 13);
    EXPECT_LT(d->GetLine(6)->GetLineWidth(), d->GetLine(6)->GetBoxWidth());
    // Another player's short line is back in the plain font.
    d->GetList()->SelectIndex(0);
    EXPECT_EQ(d->GetLine(6)->GetFont(), 4);
    d->GetCancelButton()->Click();
}

}  // namespace
