/*
 * Walks Player Setup and the sign-in dialog it opens through whole sessions, calling their
 * handlers and clicking their buttons from code. MultiPlayerDialog works on rows of its own, with
 * the host in row 0. The sign-in dialog fills or changes the selected row; OK in Player Setup then
 * carries the rows over to the game's seats, while Cancel drops them. Player files do not wait for
 * that OK: new players, deletions, pictures and favourites reach the disk from the sign-in dialog.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "DialogFixture.h"
#include "players/LoginDialog.h"
#include "players/PictureChooser.h"
#include "players/PlayerFiles.h"
#include "players/PlayerSetup.h"
#include "scene/kelText.h"

namespace {

class SetupTest : public DialogTest {
protected:
    MultiPlayerDialog* Open() {
        MultiPlayerDialog* d = OpenPlayerSetup();
        EXPECT_NE(d, nullptr);
        return d;
    }
    std::string BoxText(MultiPlayerDialog* d, int row) { return d->GetBox(row)->GetNameText()->GetText(); }
    // Fills the selected row with a new person through the sign-in dialog.
    void AddPerson(MultiPlayerDialog* d, int box, const char* name) {
        // The row is selected first because the sign-in dialog works on it. NameTyped is called by
        // hand after the text is set from code, and the Yes is put in place before the click on OK
        // that may ask for it.
        d->SetSelectedRow(box);
        d->AddReplaceClicked();
        LoginDialog* login = CurrentLoginDialog();
        ASSERT_NE(login, nullptr);
        login->GetNameBox()->SetText(name);
        login->NameTyped();
        fake.answers = {IDYES};
        login->GetOkButton()->Click();
    }
};

TEST_F(SetupTest, HomeRoomShowsTheSignedInPeople) {
    StartGame();
    SignIn("Ann", 0, 4);
    MultiPlayerDialog* d = Open();
    // The 4 passed to SignIn is the seat count, so rows 0 to 3 exist and asking for box 4 gives
    // null.
    EXPECT_EQ(d->Seats(), 4);
    EXPECT_EQ(d->GetBox(4), nullptr);
    EXPECT_EQ(BoxText(d, 0), "Host: Ann");
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(BoxText(d, row), "Empty");
    EXPECT_EQ(d->CountOccupied(), 1);
    EXPECT_FALSE(d->GetBox(0)->GetClear()->IsVisible());
}

TEST_F(SetupTest, AddingFillsTheFirstEmptyRowAndOkSignsIn) {
    MakePlayer(3, "Cy", 2);
    StartGame();
    SignIn("Ann", 0, 4);
    MultiPlayerDialog* d = Open();
    // "Add" on the last box fills row 1.
    AddPerson(d, 3, "Bea");
    EXPECT_EQ(CurrentLoginDialog(), nullptr);
    EXPECT_EQ(BoxText(d, 1), "Bea");
    EXPECT_TRUE(Exists("user0.log"));

    // A listed player: the sign-in page lists everyone not seated.
    d->SetSelectedRow(2);
    d->AddReplaceClicked();
    LoginDialog* login = CurrentLoginDialog();
    ASSERT_NE(login, nullptr);
    // Ann and Bea already sit in rows, so the list leaves them out and FindText gives -1.
    EXPECT_EQ(login->GetList()->FindText("Ann", true), -1);
    EXPECT_EQ(login->GetList()->FindText("Bea", true), -1);
    login->GetList()->SelectIndex(login->GetList()->FindText("Cy", true));
    login->GetOkButton()->Click();
    EXPECT_EQ(BoxText(d, 2), "Cy");
    // The picture comes from Cy's file, made above with picture 2.
    EXPECT_EQ(d->Row(2)->picture, 2);

    // The rows become seats only here. Row 3 stayed empty, so three of the four seats end up
    // signed in and the host is still Ann.
    d->GetOkButton()->Click();
    EXPECT_EQ(CurrentPlayerSetup(), nullptr);
    EXPECT_STREQ(game->Seat(1).name, "Bea");
    EXPECT_STREQ(game->Seat(2).name, "Cy");
    EXPECT_EQ(game->Seat(2).kind, kSeatHuman);
    EXPECT_EQ(game->Seat(3).kind, kSeatEmpty);
    EXPECT_EQ(game->CountSignedIn(), 3);
    char host[17];
    game->GetPlayerName(host);
    EXPECT_STREQ(host, "Ann");
}

TEST_F(SetupTest, ATypedNameAlreadySeatedLeavesOkOff) {
    StartGame();
    SignIn("Ann", 0);
    MultiPlayerDialog* d = Open();
    d->SetSelectedRow(1);
    d->AddReplaceClicked();
    LoginDialog* login = CurrentLoginDialog();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(std::string(login->GetTitle()->GetText()), "Signing In Another Player");
    // Names are compared without regard to case, so ANN collides with the seated Ann.
    login->GetNameBox()->SetText("ANN");
    login->NameTyped();
    EXPECT_FALSE(login->GetOkButton()->IsEnabled());
}

TEST_F(SetupTest, ClearMovesTheRowBehindTheOccupiedOnes) {
    StartGame();
    SignIn("Ann", 0);
    MultiPlayerDialog* d = Open();
    AddPerson(d, 1, "Bea");
    AddPerson(d, 2, "Cy");
    d->SetSelectedRow(1);
    d->ClearClicked();
    // Cy moves up from row 2 and the emptied row goes behind, so the occupied rows stay without a
    // gap.
    EXPECT_EQ(BoxText(d, 1), "Cy");
    EXPECT_EQ(BoxText(d, 2), "Empty");
    EXPECT_EQ(d->CountOccupied(), 2);
    EXPECT_EQ(d->GetSeatIndex(1), 1);
    // Cancel leaves the signed-in seats as they were.
    d->GetCancelButton()->Click();
    // Bea and Cy were only in the dialog's rows; the game still has Ann alone.
    EXPECT_EQ(game->CountSignedIn(), 1);
}

TEST_F(SetupTest, DeletingASignedInPersonSignsThemOut) {
    StartGame();
    SignIn("Ann", 0);
    MakePlayer(1, "Bea");
    // Bea is seated directly in the game, under the same name as the player file in slot 1, so
    // Player Setup opens with her in row 1.
    SeatRecord& second = game->Seat(1);
    second.kind = kSeatHuman;
    second.picture = 0;
    second.SetName("Bea");
    MultiPlayerDialog* d = Open();
    EXPECT_EQ(BoxText(d, 1), "Bea");
    // Cleared here, then deleted from the list the sign-in dialog offers.
    d->SetSelectedRow(1);
    d->ClearClicked();
    d->SetSelectedRow(1);
    d->AddReplaceClicked();
    LoginDialog* login = CurrentLoginDialog();
    ASSERT_NE(login, nullptr);
    // She can be picked only because her row was cleared: the list leaves out people who are
    // seated.
    login->GetList()->SelectIndex(login->GetList()->FindText("Bea", true));
    fake.answers = {IDYES};
    login->GetDeleteButton()->Click();
    EXPECT_FALSE(std::ifstream("user1.log").good());
    login->GetQuitButton()->Click();
    // Cancel keeps the seats, but not one whose player is gone.
    d->GetCancelButton()->Click();
    EXPECT_EQ(game->CountSignedIn(), 1);
    EXPECT_EQ(game->Seat(1).kind, 101);
    EXPECT_STREQ(game->Seat(0).name, "Ann");
}

TEST_F(SetupTest, ReplacingTheHostMakesANewCurrentPlayer) {
    MakePlayer(5, "Dee", 8);
    StartGame();
    SignIn("Ann", 0);
    // Ann is stored as the last login, so finding Dee there at the end proves that it was
    // rewritten.
    SetLastLoginValue("Ann");
    MultiPlayerDialog* d = Open();
    d->SetSelectedRow(0);
    d->AddReplaceClicked();
    LoginDialog* login = CurrentLoginDialog();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(std::string(login->GetTitle()->GetText()), "Replacing Ann");
    login->GetList()->SelectIndex(login->GetList()->FindText("Dee", true));
    login->GetOkButton()->Click();
    // The prefix belongs to row 0, whoever sits there.
    EXPECT_EQ(BoxText(d, 0), "Host: Dee");
    d->GetOkButton()->Click();
    // The new host must take over the whole current-player state: name, the file of slot 5,
    // picture 8, last login and seat 0.
    char name[17], file[16];
    game->GetPlayerName(name);
    game->GetPlayerFileName(file);
    EXPECT_STREQ(name, "Dee");
    EXPECT_STREQ(file, "user5.log");
    EXPECT_EQ(game->GetPlayerPicture(), 8);
    EXPECT_EQ(LastLogin(), "Dee");
    EXPECT_STREQ(game->Seat(0).name, "Dee");
}

TEST_F(SetupTest, AReplacedHostDeletedFromTheListStaysDeleted) {
    MakePlayer(5, "Dee", 8);
    StartGame();
    SignIn("Ann", 0);
    MultiPlayerDialog* d = Open();
    d->SetSelectedRow(0);
    d->AddReplaceClicked();
    LoginDialog* login = CurrentLoginDialog();
    ASSERT_NE(login, nullptr);
    login->GetList()->SelectIndex(login->GetList()->FindText("Dee", true));
    login->GetOkButton()->Click();
    // Only the dialog's row has changed. The game goes on holding Ann's record, which belongs to
    // user0.log, until OK in Player Setup.
    ASSERT_EQ(BoxText(d, 0), "Host: Dee");

    // Ann is no longer seated, so the next list offers her for deletion.
    d->SetSelectedRow(1);
    d->AddReplaceClicked();
    login = CurrentLoginDialog();
    ASSERT_NE(login, nullptr);
    ASSERT_GE(login->GetList()->FindText("Ann", true), 0);
    login->GetList()->SelectIndex(login->GetList()->FindText("Ann", true));
    fake.answers = {IDYES};
    login->GetDeleteButton()->Click();
    ASSERT_FALSE(Exists("user0.log"));
    // A new player takes the free slot of the deleted one.
    login->GetNameBox()->SetText("Cal");
    login->NameTyped();
    fake.answers = {IDYES};
    login->GetOkButton()->Click();
    ASSERT_EQ(BoxText(d, 1), "Cal");
    // Slot 0 was the lowest free number, so Cal now owns the file that Ann's record in memory was
    // saved to. Saving that record must not overwrite him.
    UserRecord r;
    ASSERT_TRUE(ReadPlayerFile(0, &r));
    ASSERT_TRUE(r.NameIs("Cal"));

    // Saving the record still held in memory brings nobody back.
    game->SaveUserRecord();
    // The save is tried both with the dialog open and after Cancel, which does not bring in Dee as
    // host. File 0 must still be Cal's after both.
    d->GetCancelButton()->Click();
    game->SaveUserRecord();
    ASSERT_TRUE(ReadPlayerFile(0, &r));
    EXPECT_TRUE(r.NameIs("Cal"));
    ASSERT_TRUE(ReadPlayerFile(5, &r));
    EXPECT_TRUE(r.NameIs("Dee"));
}

TEST_F(SetupTest, SettingsChangeAnotherPlayersPictureInTheirFile) {
    MakePlayer(6, "Bea", 1);
    StartGame();
    SignIn("Ann", 0);
    MultiPlayerDialog* d = Open();
    d->SetSelectedRow(1);
    d->AddReplaceClicked();
    LoginDialog* login = CurrentLoginDialog();
    login->GetList()->SelectIndex(login->GetList()->FindText("Bea", true));
    login->GetOkButton()->Click();

    d->SetSelectedRow(1);
    d->SettingsClicked();
    login = CurrentLoginDialog();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->IsSettings());
    EXPECT_EQ(std::string(login->GetTitle()->GetText()), "Bea's Settings");
    // The chooser opens at the picture stored for Bea, which is 1, and not at Ann's 0.
    EXPECT_EQ(login->GetChooser()->GetPosition(), 1);
    login->GetChooser()->MoveTo(11);
    login->GetOkButton()->Click();
    // The new picture reaches both the row and Bea's file without an OK in Player Setup.
    EXPECT_EQ(d->Row(1)->picture, 11);
    UserRecord r;
    ASSERT_TRUE(ReadPlayerFile(6, &r));
    EXPECT_EQ(r.Picture(), 11);
    // The current player's own file is not touched.
    ASSERT_TRUE(ReadPlayerFile(0, &r));
    EXPECT_EQ(r.Picture(), 0);
}

// Sets up a Hearts game room for the tests of the computer players' page. The table and the room
// setting are in place before a test calls StartGame, so Player Setup opens as it does in a game,
// where skills belong to that room.
class ComputerPageTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        RegisterFakeTable(kRoomHearts);
        fake.ini["Room"] = kRoomHearts;
    }
    // Opens the page directly in the wanted mode, without the Add button's own choice between
    // people and computer players. The row has to be selected first, since the dialog reads and
    // fills that one.
    LoginDialog* OpenComputerPage(MultiPlayerDialog* d, int row, int mode) {
        d->SetSelectedRow(row);
        LoginDialog* login = OpenLoginDialog(mode);
        EXPECT_NE(login, nullptr);
        return login;
    }
    std::string Selected(LoginDialog* login) { return login->GetList()->GetSelectedText(); }
};

TEST_F(ComputerPageTest, AFreeFavouriteIsPreselected) {
    StartGame();
    SignIn("Ann", 0);
    // Favourites take one byte per character, indexed by the character's number. The same 7 picks
    // Marvin's biography below.
    game->Record().bytes[urec::kFavourites + 7] = 1;   // Marvin
    MultiPlayerDialog* d = Open();
    LoginDialog* login = OpenComputerPage(d, 1, kLoginAdd | kLoginComputer);
    EXPECT_EQ(login->GetList()->GetItemCount(), 10);
    EXPECT_EQ(Selected(login), "Marvin (favorite)");
    EXPECT_EQ(std::string(login->GetBioPane()->GetText()), LoginDialog::GetCharacterBio(7));
    EXPECT_TRUE(login->GetFavoriteBox()->IsChecked());
    EXPECT_TRUE(login->GetSkillButton(1)->IsChecked());
}

TEST_F(ComputerPageTest, WithoutFavouritesTheFirstUnseatedInOrder) {
    StartGame();
    SignIn("Ann", 0);
    MultiPlayerDialog* d = Open();
    LoginDialog* login = OpenComputerPage(d, 1, kLoginAdd | kLoginComputer);
    EXPECT_EQ(Selected(login), "Bart");
    login->GetOkButton()->Click();
    EXPECT_EQ(BoxText(d, 1), "Bart");
    // For a computer player, the row's kind is the character's number. Bart is 0, the same index
    // that finds his favourite byte and his skill.
    EXPECT_EQ(d->Row(1)->kind, 0);
    EXPECT_EQ(d->Row(1)->picture, kSeatComputerPicture);

    login = OpenComputerPage(d, 2, kLoginAdd | kLoginComputer);
    // Bart now sits in row 1, so the preselection passes over him to the next character.
    EXPECT_EQ(Selected(login), "Diruri");
}

TEST_F(ComputerPageTest, SettingsSelectTheSeatedCharacter) {
    StartGame();
    SignIn("Ann", 0);
    game->Record().bytes[urec::kFavourites + 2] = 1;   // Gax
    MultiPlayerDialog* d = Open();
    LoginDialog* login = OpenComputerPage(d, 1, kLoginAdd | kLoginComputer);
    // Robin is chosen over the preselected favourite, Gax. When the settings open for that row,
    // they must show Robin, so the seated character goes before any favourite.
    login->GetList()->SelectIndex(login->GetList()->FindText("Robin", true));
    login->GetOkButton()->Click();
    login = OpenComputerPage(d, 1, kLoginSettings | kLoginComputer);
    EXPECT_EQ(Selected(login), "Robin");
    EXPECT_EQ(std::string(login->GetTitle()->GetText()), "Computer Player's Settings");
    login->Close();

    login = OpenComputerPage(d, 2, kLoginAdd | kLoginComputer);
    EXPECT_EQ(Selected(login), "Gax (favorite)");
    login->GetOkButton()->Click();
    login = OpenComputerPage(d, 2, kLoginSettings | kLoginComputer);
    // The list text carries a suffix for favourites, so the seated Gax has to be found by
    // character and not by his bare name.
    EXPECT_EQ(Selected(login), "Gax (favorite)");
}

TEST_F(ComputerPageTest, FavouritesAndSkillsReachTheRecord) {
    StartGame();
    SignIn("Ann", 0);
    MultiPlayerDialog* d = Open();
    LoginDialog* login = OpenComputerPage(d, 1, kLoginAdd | kLoginComputer);
    ASSERT_EQ(Selected(login), "Bart");
    EXPECT_EQ(std::string(login->GetFavoriteBox()->GetLabelText()), "Bart is a favorite");
    EXPECT_FALSE(login->GetFavoriteBox()->IsChecked());
    login->GetFavoriteBox()->Click();
    login->GetFavoriteBox()->Check();
    // The list entry changes as soon as the box is ticked, before OK.
    EXPECT_EQ(Selected(login), "Bart (favorite)");
    login->GetSkillButton(2)->Click();
    login->GetSkillButton(2)->Check();
    login->GetOkButton()->Click();
    // The favourites are written at once; the skills wait for Player Setup.
    UserRecord r;
    ASSERT_TRUE(ReadPlayerFile(0, &r));
    EXPECT_EQ(r.bytes[urec::kFavourites + 0], 1);
    EXPECT_EQ(d->Row(1)->skill, 2);
    // The chosen skill, 2, is only in the row so far; the record keeps 1 for Bart until OK in
    // Player Setup. Character 1 was not touched and stays at 1 even then.
    EXPECT_EQ(game->Record().Skill(kRoomHearts, 0), 1);
    d->GetOkButton()->Click();
    EXPECT_EQ(game->Record().Skill(kRoomHearts, 0), 2);
    EXPECT_EQ(game->Record().Skill(kRoomHearts, 1), 1);
}

TEST_F(ComputerPageTest, ApplyToAllGivesEveryCharacterTheSkill) {
    StartGame();
    SignIn("Ann", 0);
    MultiPlayerDialog* d = Open();
    LoginDialog* login = OpenComputerPage(d, 1, kLoginAdd | kLoginComputer);
    EXPECT_FALSE(login->GetApplyAll()->IsChecked());
    login->GetSkillButton(0)->Click();
    login->GetSkillButton(0)->Check();
    login->GetApplyAll()->Click();
    login->GetApplyAll()->Check();
    login->GetOkButton()->Click();
    // The page was opened for row 1, but the flag is set in row 0 as well: it applies to the setup
    // as a whole, not to one seat.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(d->Row(row)->applyToAll, 1);
    d->GetOkButton()->Click();
    // All ten characters get skill 0, including those that sit in no row.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(game->Record().Skill(kRoomHearts, k), 0) << k;
}

TEST_F(ComputerPageTest, TheHostCannotChangeInAGame) {
    StartGame();
    SignIn("Ann", 0);
    MultiPlayerDialog* d = Open();
    EXPECT_TRUE(d->InGameRoom());
    d->SetSelectedRow(0);
    d->AddReplaceClicked();
    // The request ends in a message box, and no sign-in dialog opens behind it.
    EXPECT_EQ(fake.boxes.back().caption, "Game Host");
    EXPECT_EQ(CurrentLoginDialog(), nullptr);
    // One person at this computer: Add goes to the computer page at once.
    d->SetSelectedRow(1);
    d->AddReplaceClicked();
    ASSERT_NE(CurrentLoginDialog(), nullptr);
    EXPECT_FALSE(CurrentLoginDialog()->IsHuman());
}

}  // namespace
