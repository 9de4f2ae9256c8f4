/*
 * Works the sign-in dialog through its own controls and checks the results in the player files,
 * the game's record, seat 0, LastLogin and the message boxes. Most tests write player files first,
 * then start the game and open the dialog, which lists them. Replies to questions are queued in
 * fake.answers before the click that asks. A completed sign-in is seen by CurrentLoginDialog
 * turning null, a refused one by the dialog still being there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DialogFixture.h"
#include "controls/kelListBox.h"
#include "players/LoginDialog.h"
#include "players/PictureChooser.h"
#include "players/PlayerFiles.h"
#include "players/PlayerSetup.h"

namespace fs = std::filesystem;

namespace {

// Helpers for opening the dialog and typing into it, on top of the fixture's game and folder.
class LoginTest : public DialogTest {
protected:
    LoginDialog* Open(int mode = kLoginSignIn) {
        LoginDialog* d = OpenLoginDialog(mode);
        // An ASSERT can't be used in a function that returns a value, so a null dialog is reported
        // here and still returned.
        EXPECT_NE(d, nullptr);
        return d;
    }
    void Type(LoginDialog* d, const char* text) {
        // Setting the text is followed by NameTyped, the step that makes the dialog match the name
        // with the list and update its buttons.
        d->GetNameBox()->SetText(text);
        d->NameTyped();
    }
    std::string OkLabel(LoginDialog* d) { return d->GetOkButton()->GetLabelText(); }
};

TEST_F(LoginTest, FirstStartCreatesAPlayer) {
    StartGame();
    LoginDialog* d = Open();
    EXPECT_EQ(d->GetList()->GetItemCount(), 0);
    EXPECT_EQ(OkLabel(d), "New");
    EXPECT_FALSE(d->GetDeleteButton()->IsEnabled());

    // A name must start with a letter or a digit.
    for (const char* bad : {"", " Ann", "!x"}) {
        Type(d, bad);
        // The loop clicks the same dialog each time: a bad name brings up the box and leaves the
        // dialog open.
        d->GetOkButton()->Click();
        EXPECT_EQ(LastBox(), "You must enter a name, or select a name from the list, to create or sign-in a player.")
            << "'" << bad << "'";
        EXPECT_EQ(fake.boxes.back().caption, "Invalid name!");
    }
    EXPECT_EQ(CurrentLoginDialog(), d);

    Type(d, "Ann");
    d->GetChooser()->MoveTo(6);
    // Answering No writes no file and keeps the name and picture, so the second click needs only a
    // Yes.
    fake.answers = {IDNO};
    d->GetOkButton()->Click();
    EXPECT_EQ(LastBox(), "Create this new player?");
    EXPECT_FALSE(Exists("user0.log"));

    fake.answers = {IDYES};
    d->GetOkButton()->Click();
    EXPECT_EQ(CurrentLoginDialog(), nullptr);
    // The size of a whole record, so the file was written to its end.
    EXPECT_EQ(fs::file_size("user0.log"), 4864u);
    EXPECT_TRUE(fs::is_directory("user0"));
    char name[17];
    game->GetPlayerName(name);
    EXPECT_STREQ(name, "Ann");
    EXPECT_EQ(game->GetPlayerPicture(), 6);
    EXPECT_STREQ(game->Seat(0).name, "Ann");
    EXPECT_EQ(game->Seat(0).kind, kSeatHuman);
    EXPECT_EQ(game->Seat(0).picture, 6);
    EXPECT_EQ(LastLogin(), "Ann");
    // The dialog leaves for the player's home room.
    Passes(2);
    EXPECT_EQ(game->GetRoomNumber(), kRoomStart);
}

TEST_F(LoginTest, ATypedNameLosesItsTrailingBlanks) {
    StartGame();
    LoginDialog* d = Open();
    Type(d, "Ann  ");
    fake.answers = {IDYES};
    d->GetOkButton()->Click();
    ASSERT_EQ(CurrentLoginDialog(), nullptr);
    UserRecord r;
    ASSERT_TRUE(ReadPlayerFile(0, &r));
    char name[17];
    r.Name(name);
    EXPECT_STREQ(name, "Ann");
    EXPECT_EQ(LastLogin(), "Ann");

    // The same name with a blank after it is the same player.
    d = Open();
    // Case and the trailing blank are both ignored, so this finds the row of "Ann".
    Type(d, "ann ");
    EXPECT_EQ(OkLabel(d), "OK");
    EXPECT_EQ(d->GetList()->GetSelectedIndex(), 0);
    // No reply is queued because none should be asked for; the missing user1.log shows that no
    // second player was made.
    fake.answers = {};
    d->GetOkButton()->Click();
    EXPECT_EQ(CurrentLoginDialog(), nullptr);
    EXPECT_FALSE(Exists("user1.log"));
}

TEST_F(LoginTest, AFailedWriteOfLastLoginIsShown) {
    MakePlayer(0, "Bob");
    const std::string ini = "[Settings]\nLastLogin=Zed\nRoom=9000\n";
    // Written over the settings file in the test's folder, then made read-only, so the sign-in can
    // read LastLogin but not replace it.
    std::ofstream("KORVANTE.INI", std::ios::binary) << ini;
    fs::permissions("KORVANTE.INI", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    StartGame();
    LoginDialog* d = Open();
    d->GetList()->SelectIndex(0);
    d->GetOkButton()->Click();
    EXPECT_EQ(CurrentLoginDialog(), nullptr);   // signed in all the same
    ASSERT_FALSE(fake.boxes.empty());
    EXPECT_EQ(fake.boxes.back().text, "Unable to save settings.");
    EXPECT_EQ(fake.boxes.back().caption, "File Error");
    // The failed write must leave the old content whole, not a shortened file.
    EXPECT_EQ(ReadFile("KORVANTE.INI"), ini);
}

TEST_F(LoginTest, LastLoginPreselectsAndSignInKeepsThePicture) {
    // Slot and row differ on purpose: Ann is in slot 1 but sorts into row 0. Getting user1.log
    // below shows that the row leads to its own file.
    MakePlayer(0, "Bob", 3);
    MakePlayer(1, "Ann", 9);
    SetLastLoginValue("ann");
    StartGame();
    LoginDialog* d = Open();
    ASSERT_EQ(d->GetList()->GetItemCount(), 2);
    EXPECT_STREQ(d->GetList()->GetTextAt(0), "Ann");   // sorted
    EXPECT_EQ(d->GetList()->GetSelectedIndex(), 0);
    EXPECT_EQ(OkLabel(d), "OK");
    EXPECT_EQ(d->GetChooser()->GetPosition(), 9);

    d->GetOkButton()->Click();
    EXPECT_EQ(CurrentLoginDialog(), nullptr);
    char name[17], file[16];
    game->GetPlayerName(name);
    game->GetPlayerFileName(file);
    EXPECT_STREQ(name, "Ann");
    EXPECT_STREQ(file, "user1.log");
    EXPECT_EQ(game->GetPlayerPicture(), 9);
    // The stored "ann" is replaced by the spelling in the player's record.
    EXPECT_EQ(LastLogin(), "Ann");
    UserRecord r;
    ASSERT_TRUE(ReadPlayerFile(1, &r));
    EXPECT_EQ(r.Picture(), 9);
}

TEST_F(LoginTest, LastLoginNamingNobodyOffersNew) {
    MakePlayer(0, "Bob");
    SetLastLoginValue("Zed");
    StartGame();
    LoginDialog* d = Open();
    // No row stands for the unknown name, so the dialog falls back to making a new player.
    EXPECT_EQ(d->GetList()->GetSelectedIndex(), -1);
    EXPECT_EQ(OkLabel(d), "New");
}

TEST_F(LoginTest, TypingAListedNameInAnotherCaseSelectsItsRow) {
    MakePlayer(0, "Bob");
    MakePlayer(1, "Ann");
    StartGame();
    LoginDialog* d = Open();
    Type(d, "BOB");
    // Sorting puts Ann in row 0 and Bob in row 1.
    EXPECT_EQ(d->GetList()->GetSelectedIndex(), 1);
    EXPECT_EQ(OkLabel(d), "OK");
    EXPECT_TRUE(d->GetDeleteButton()->IsEnabled());
    // The beginning of a listed name is not a match; the selection goes and the button offers a
    // new player again.
    Type(d, "Bo");
    EXPECT_EQ(d->GetList()->GetSelectedIndex(), -1);
    EXPECT_EQ(OkLabel(d), "New");
    EXPECT_FALSE(d->GetDeleteButton()->IsEnabled());
}

TEST_F(LoginTest, ALongListScrollsAboveItsFrame) {
    // Ten names are more than the list shows at once, which switches the scroll bar on.
    const char* names[] = {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Jo"};
    for (int i = 0; i < 10; ++i)
        MakePlayer(i, names[i]);
    StartGame();
    LoginDialog* d = Open();
    kelListBox* list = d->GetList();
    ASSERT_EQ(list->GetItemCount(), 10);
    ListBoxScroll* bar = list->GetScrollBar();
    EXPECT_TRUE(bar->IsScrollingEnabled());
    // The frame picture is opaque: the bar, its arrows and thumb lie above it.
    int frame = list->GetFrame()->GetPriority();
    EXPECT_GT(bar->GetPriority(), frame);
    EXPECT_GT(bar->GetBackArrow()->GetPriority(), frame);
    EXPECT_GT(bar->GetForwardArrow()->GetPriority(), frame);
    EXPECT_GT(bar->GetThumb()->GetPriority(), frame);
}

TEST_F(LoginTest, RowsKeepTheirOwnFiles) {
    // The names differ only in case. A search by name that ignores case could end at user0.log, so
    // the test asks for the file of the chosen row.
    MakePlayer(0, "ann", 1);
    MakePlayer(4, "Ann", 2);
    StartGame();
    LoginDialog* d = Open();
    ASSERT_EQ(d->GetList()->GetItemCount(), 2);
    // The order of two names equal but for case is not assumed; the row is found by its exact
    // text.
    int row = std::string(d->GetList()->GetTextAt(0)) == "Ann" ? 0 : 1;
    d->GetList()->SelectIndex(row);
    d->GetOkButton()->Click();
    char file[16];
    game->GetPlayerFileName(file);
    EXPECT_STREQ(file, "user4.log");
}

TEST_F(LoginTest, ACraftedFileNameNeverLeavesTheFolder) {
    UserRecord r = MakePlayer(3, "Eve", 2);
    // The record now names another file than the one it is stored in. The sign-in goes by the file
    // it was read from, so the game gets user3.log.
    r.SetFileName("../x");
    r.SetI32(76, 99);   // a game speed out of range
    std::ofstream("user3.log", std::ios::binary).write(reinterpret_cast<const char*>(r.bytes), sizeof r.bytes);
    StartGame();
    LoginDialog* d = Open();
    d->GetList()->SelectIndex(0);
    d->GetOkButton()->Click();
    char file[16];
    game->GetPlayerFileName(file);
    EXPECT_STREQ(file, "user3.log");
    // The speed 99 is replaced by 4, the value a new record has. Saving then writes the corrected
    // number back to the file, as the last check shows.
    EXPECT_EQ(game->GameSpeed(), 4);
    EXPECT_EQ(game->SaveUserRecord(), 1);
    EXPECT_FALSE(Exists("../x"));
    UserRecord back;
    ASSERT_TRUE(ReadPlayerFile(3, &back));
    EXPECT_EQ(back.I32(76), 4);
}

TEST_F(LoginTest, DeletingRemovesTheFilesAndLastLogin) {
    MakePlayer(0, "Ann");
    MakePlayer(2, "Bob");
    fs::create_directory("user2");
    // The player's folder isn't empty, so deleting it has to take its contents along.
    std::ofstream("user2/hearts0.sav") << "x";
    // Spelled in another case than the player's name: LastLogin must be cleared all the same.
    SetLastLoginValue("BOB");
    StartGame();
    LoginDialog* d = Open();
    d->GetList()->SelectIndex(d->GetList()->FindText("Bob", false));
    // A No leaves the file; only the Yes further down deletes it.
    fake.answers = {IDNO};
    d->GetDeleteButton()->Click();
    EXPECT_TRUE(Exists("user2.log"));
    fake.answers = {IDYES};
    d->GetDeleteButton()->Click();
    EXPECT_EQ(fake.boxes.back().caption, "Delete!");
    EXPECT_FALSE(Exists("user2.log"));
    EXPECT_FALSE(Exists("user2"));
    EXPECT_EQ(LastLogin(), "");
    EXPECT_EQ(d->GetList()->GetItemCount(), 1);
    EXPECT_EQ(d->GetChooser()->GetPosition(), 0);

    // Deleting someone else leaves LastLogin alone.
    SetLastLoginValue("Zed");
    d->GetList()->SelectIndex(0);
    fake.answers = {IDYES};
    d->GetDeleteButton()->Click();
    EXPECT_EQ(LastLogin(), "Zed");
    // With the last player gone the list is empty and no name is left, so the button reads "New"
    // but can't be pressed.
    EXPECT_EQ(OkLabel(d), "New");
    EXPECT_FALSE(d->GetOkButton()->IsEnabled());
    EXPECT_FALSE(d->GetDeleteButton()->IsEnabled());

    // An unlisted name has no file behind it; the click is answered with a box.
    Type(d, "Nobody");
    d->GetDeleteButton()->Click();
    EXPECT_EQ(LastBox(), "Player does not exist.");
}

TEST_F(LoginTest, PlayerLimits) {
    // Fills slots 0 to 99. With 100 players listed the limit is reported at once, before any
    // question about creating one.
    for (int n = 0; n < 100; ++n)
        MakePlayer(n, ("P" + std::to_string(n)).c_str());
    StartGame();
    LoginDialog* d = Open();
    EXPECT_EQ(d->ListedCount(), 100);
    Type(d, "Newbie");
    d->GetOkButton()->Click();
    EXPECT_EQ(LastBox(),
              "There are too many players to create another.  Delete an old player in order to create a new one.");
    d->Close();
    Pass();

    // With one of them seated in Player Setup, 99 are listed and creation
    // finds no free file.
    SignIn("P7", 7);
    MultiPlayerDialog* setup = OpenPlayerSetup();
    ASSERT_NE(setup, nullptr);
    setup->SetSelectedRow(1);
    d = Open(kLoginAdd);
    EXPECT_EQ(d->ListedCount(), 99);
    Type(d, "Newbie");
    fake.answers = {IDYES};
    d->GetOkButton()->Click();
    EXPECT_EQ(LastBox(), "Unable to create the new player.");
    EXPECT_EQ(fake.boxes.back().caption, "Error");
    EXPECT_EQ(CurrentLoginDialog(), d);
}

TEST_F(LoginTest, QuitAsksToEndTheProgram) {
    StartGame();
    LoginDialog* d = Open();
    EXPECT_STREQ(d->GetQuitButton()->GetLabelText(), "Quit");
    fake.answers = {IDNO};
    d->GetQuitButton()->Click();
    // The dialog closes even though the question is answered with No.
    EXPECT_EQ(CurrentLoginDialog(), nullptr);
    ASSERT_FALSE(fake.boxes.empty());
    EXPECT_EQ(fake.boxes.back().caption, "Quitting");
}

TEST_F(LoginTest, StandardPicturesStayInRange) {
    StartGame();
    LoginDialog* d = Open();
    UserScroll* chooser = d->GetChooser();
    // The positions run from 0 to 14. A step back from 0 and a step forward from 14 both stay put
    // and don't wrap round.
    chooser->MoveTo(0);
    chooser->Scroll(1, 1);
    EXPECT_EQ(chooser->GetPosition(), 0);
    chooser->MoveTo(14);
    chooser->Scroll(0, 1);
    EXPECT_EQ(chooser->GetPosition(), 14);
    // A face file the face folder doesn't hold shows as a standard picture.
    d->ShowPicture(3, "gone.fac", 1);
    // The number 3 passed along with the missing file is what the chooser falls back to.
    EXPECT_TRUE(d->IsStandardPicture());
    EXPECT_EQ(chooser->GetPosition(), 3);
}

}  // namespace
