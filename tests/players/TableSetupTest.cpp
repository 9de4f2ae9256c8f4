// Player Setup in a game room: the seats are the table's, within the game's
// limits, and the table takes them on OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "players/LoginDialog.h"
#include "players/PlayerSetup.h"
#include "scene/kelText.h"
#include "shell/ShellHooks.h"
#include "table/BoardRoom.h"
#include "table/TableHooks.h"

namespace {

// Opens Player Setup over a small test room and drives its dialogs as a player would, checking the
// rows, the buttons and what the room is asked to do. TestTable fills the seats itself and writes
// the hooks it receives into g_calls, which the tests search with Has. The flags g_preGame and
// g_noSeatOptions steer the room's behaviour. Each test calls Enter first, which resets these
// shared values, then opens the dialog and works on it.
std::vector<std::string> g_calls;
int g_preGame = 1;
// Read each time PrepareSeatOptions runs, so a test can change it between two openings of the same
// settings page.
bool g_noSeatOptions = false;

// A table with the host in seat 0 and computer characters 4, 5, 6 beside.
class TestTable : public BoardRoom {
public:
    int IsPreGame() override { return g_preGame; }
    // Rebuilds the table from the game's limits. With a limit of 2 only seat 1 gets a computer
    // player, of kind 4; with 4, seats 1 to 3 get kinds 4, 5 and 6, which the tests see as Jasper,
    // Maurice and Ethel.
    void RecordSeats() override {
        g_calls.push_back("RecordSeats");
        Game* game = TheGame();
        int seats = 4;
        game->GetSeatLimits(game->GetRoomNumber(), &seats, nullptr, nullptr);
        // The loop further down fills at most seats 1 to 3, so all eight are emptied first;
        // otherwise players from an earlier recording could stay behind.
        for (int i = 0; i < 8; ++i)
            EmptySeat(i);
        Seat(0) = game->Seat(0);
        // Set after the assignment above, which would overwrite it.
        Seat(0).position = 0;
        for (int i = 1; i < seats && i < 4; ++i) {
            SeatRecord& s = Seat(i);
            s.kind = static_cast<uint8_t>(3 + i);
            s.picture = kSeatComputerPicture;
            char name[16];
            Game::ComputerCharacterName(s.kind, name);
            s.SetName(name);
        }
    }
    void CommitSeats() override { g_calls.push_back("CommitSeats"); }
    void PrepareSeatOptions(int index) override {
        g_calls.push_back("Prepare " + std::to_string(index));
        if (g_noSeatOptions)
            HideSeatOptionControls();
    }
    void ApplySeatOptions(int index) override { g_calls.push_back("Apply " + std::to_string(index)); }
    void RemoveSeatOptions(int index) override { g_calls.push_back("Remove " + std::to_string(index)); }
    void RemoveSeatExtras() override { g_calls.push_back("RemoveSeatExtras"); }
};

// Factory handed to RegisterGameRoom; the room it returns belongs to the caller.
kelRoom* MakeTestTable() { return new TestTable; }

class TableSetupTest : public DialogTest {
protected:
    // The order matters: the flags are reset and the room is registered and chosen in the settings
    // before StartGame, so the start finds them in place. The sign-in then gives the host the name
    // Ann.
    void Enter(int game) {
        g_calls.clear();
        g_preGame = 1;
        g_noSeatOptions = false;
        RegisterGameRoom(game, MakeTestTable);
        fake.ini["Room"] = game;
        StartGame();
        SignIn("Ann", 0);
    }
    std::string BoxText(MultiPlayerDialog* d, int row) { return d->GetBox(row)->GetNameText()->GetText(); }
    // Matches a whole entry anywhere in the log since Enter. It tells neither how often nor in
    // what order calls came.
    bool Has(const std::string& call) {
        for (const std::string& c : g_calls)
            if (c == call)
                return true;
        return false;
    }
};

TEST_F(TableSetupTest, HeartsNeverOffersClear) {
    Enter(kRoomHearts);
    MultiPlayerDialog* d = OpenPlayerSetup();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Has("RecordSeats"));
    EXPECT_EQ(std::string(d->GetTitle()->GetText()), "Hearts Player Setup -- Pre-Game");
    EXPECT_EQ(BoxText(d, 0), "Host: Ann");
    EXPECT_EQ(BoxText(d, 1), "Jasper");
    for (int row = 0; row < 4; ++row) {
        // The box is lit first because Clear can show on a lit box, as the Crazy Eights test
        // proves; checking an unlit one would show nothing about Hearts.
        d->GetBox(row)->Highlight();
        EXPECT_FALSE(d->GetBox(row)->GetClear()->IsVisible()) << row;
        d->GetBox(row)->Unhighlight();
    }
    // Nor after a seat was replaced, while the box is still lit.
    d->GetBox(1)->Highlight();
    d->SetRowPlayer(1, "Bart", kSeatComputerPicture);
    EXPECT_EQ(BoxText(d, 1), "Bart");
    EXPECT_FALSE(d->GetBox(1)->GetClear()->IsVisible());
}

TEST_F(TableSetupTest, ReplacingAComputerSeatTakesTheComputerPage) {
    Enter(kRoomHearts);
    // Stores a known skill for character 2, Gax, so the checked button 0 below must come from the
    // record. The final OK has to turn this 0 into 2.
    game->Record().SetSkill(kRoomHearts, 2, 0);
    MultiPlayerDialog* d = OpenPlayerSetup();
    d->SetSelectedRow(2);
    d->AddReplaceClicked();
    LoginDialog* login = CurrentLoginDialog();
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->IsHuman());
    EXPECT_EQ(std::string(login->GetTitle()->GetText()), "Replacing Maurice");
    // Seated characters are not offered first.
    EXPECT_EQ(std::string(login->GetList()->GetSelectedText()), "Bart");
    login->GetList()->SelectIndex(login->GetList()->FindText("Gax", false));
    EXPECT_TRUE(login->GetSkillButton(0)->IsChecked());
    login->GetSkillButton(2)->Click();
    login->GetSkillButton(2)->Check();
    login->GetOkButton()->Click();
    EXPECT_EQ(BoxText(d, 2), "Gax");
    EXPECT_EQ(d->Row(2)->kind, 2);
    EXPECT_EQ(d->Row(2)->skill, 2);
    EXPECT_TRUE(Has("Apply 2"));
    EXPECT_TRUE(Has("Remove 2"));
    d->GetOkButton()->Click();
    EXPECT_TRUE(Has("CommitSeats"));
    EXPECT_EQ(game->Record().Skill(kRoomHearts, 2), 2);
    // The table's extras are looked for only after this, so the test doesn't demand that they go
    // within the OK click itself.
    Pass();
    EXPECT_TRUE(Has("RemoveSeatExtras"));
}

TEST_F(TableSetupTest, ComputerSettingsLetTheGameAddItsOptions) {
    Enter(kRoomSpades);
    MultiPlayerDialog* d = OpenPlayerSetup();
    d->SetSelectedRow(3);
    d->SettingsClicked();
    LoginDialog* login = CurrentLoginDialog();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(Has("Prepare 3"));
    EXPECT_EQ(std::string(login->GetList()->GetSelectedText()), "Ethel");
    // Leaving by Quit must still take the game's options off the page, but must not apply them,
    // and Ethel keeps the seat.
    login->GetQuitButton()->Click();
    EXPECT_TRUE(Has("Remove 3"));
    EXPECT_FALSE(Has("Apply 3"));
    EXPECT_EQ(BoxText(d, 3), "Ethel");
}

// A game without per-seat options hides the page's "Game Piece" caption.
TEST_F(TableSetupTest, AGameWithoutSeatOptionsHidesTheGamePieceCaption) {
    Enter(kRoomSpades);
    // This hook is a global that outlives the test, so the last line sets it back to null.
    TableServices().hideSeatOptions = HideCurrentSeatOptions;
    MultiPlayerDialog* d = OpenPlayerSetup();
    d->SetSelectedRow(3);
    d->SettingsClicked();
    ASSERT_NE(CurrentLoginDialog(), nullptr);
    // Shows that the caption is there while the flag is false, so its absence on the second
    // opening is due to the flag.
    EXPECT_TRUE(CurrentLoginDialog()->GetGamePieceLabel()->IsVisible());
    CurrentLoginDialog()->GetQuitButton()->Click();
    g_noSeatOptions = true;
    d->SettingsClicked();
    ASSERT_NE(CurrentLoginDialog(), nullptr);
    EXPECT_FALSE(CurrentLoginDialog()->GetGamePieceLabel()->IsVisible());
    EXPECT_TRUE(CurrentLoginDialog()->GetSkillButton(0)->IsVisible());
    CurrentLoginDialog()->GetQuitButton()->Click();
    g_noSeatOptions = false;
    TableServices().hideSeatOptions = nullptr;
}

TEST_F(TableSetupTest, CrazyEightsRestrictsChangesDuringAGame) {
    Enter(kRoomCrazyEights);
    MultiPlayerDialog* d = OpenPlayerSetup();
    EXPECT_EQ(d->Seats(), 4);
    d->GetBox(1)->Highlight();
    EXPECT_TRUE(d->GetBox(1)->GetClear()->IsVisible());
    EXPECT_TRUE(d->GetBox(1)->GetClear()->IsEnabled());
    d->ClearClicked();
    EXPECT_EQ(d->CountOccupied(), 3);
    // Clearing row 1 removes Jasper and closes the gap: Maurice moves up from row 2, leaving three
    // players.
    EXPECT_EQ(BoxText(d, 1), "Maurice");
    d->GetCancelButton()->Click();
    Pass();

    // Changed only after the first dialog was cancelled, so the next one opens with a game under
    // way.
    g_preGame = 0;
    d = OpenPlayerSetup();
    EXPECT_EQ(std::string(d->GetNote()->GetText()),
              "Note: You may only add, clear, or change the type of a player at the start of a new game.");
    d->GetBox(1)->Highlight();
    EXPECT_FALSE(d->GetBox(1)->GetClear()->IsVisible());
    d->GetBox(1)->Unhighlight();
}

TEST_F(TableSetupTest, AddingInASoloGameAsksForAPerson) {
    Enter(kRoomMemoryMatch);
    MultiPlayerDialog* d = OpenPlayerSetup();
    EXPECT_EQ(d->Seats(), 2);
    EXPECT_EQ(d->CountOccupied(), 2);
    d->SetSelectedRow(1);
    d->AddReplaceClicked();
    ASSERT_NE(CurrentLoginDialog(), nullptr);
    EXPECT_TRUE(CurrentLoginDialog()->IsHuman());
    // With two seats and only one opponent, the person page must come at once, without the
    // question that Cribbage asks.
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(TableSetupTest, CribbageAsksBeforeAComputerTakesTheSeat) {
    Enter(kRoomCribbage);
    MultiPlayerDialog* d = OpenPlayerSetup();
    d->SetSelectedRow(1);
    // Queued before the click, because the question is asked and answered inside
    // AddReplaceClicked. No leads to the computer page, Yes to the person page.
    fake.answers = {IDNO};
    d->AddReplaceClicked();
    EXPECT_EQ(LastBox(), "Replace with a real person?");
    ASSERT_NE(CurrentLoginDialog(), nullptr);
    EXPECT_FALSE(CurrentLoginDialog()->IsHuman());
    CurrentLoginDialog()->Close();
    fake.answers = {IDYES};
    d->AddReplaceClicked();
    ASSERT_NE(CurrentLoginDialog(), nullptr);
    EXPECT_TRUE(CurrentLoginDialog()->IsHuman());
}

}  // namespace
