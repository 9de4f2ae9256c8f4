// The Game: start-up settings, room requests and changes, seat limits, the
// too-many question and the small rules it answers.
#include <gtest/gtest.h>

#include <fstream>

#include "ShellFixture.h"
#include "platform/System.h"
#include "scene/kelGame.h"
#include "scene/kelText.h"
#include "shell/TooManyLogins.h"
#include "shell/TooManyLoginsDialog.h"

namespace {

bool g_session = false;
// Reports the flag to the Game through the session hooks, so a test can begin a session at any
// point after the Game exists.
bool SessionExists() { return g_session; }

// -2 means that the maker has not been called: it is no room number and also differs from -1, the
// "no request" value.
int g_networkReturn = -2;
kelRoom* MakeNetworkRoom(int back) {
    g_networkReturn = back;
    return new ShellRoom;
}

std::vector<int> g_newKinds;
void NewKind(int kind) { g_newKinds.push_back(kind); }

class Rooms : public ShellTest {
protected:
    // The recorders are globals and outlive a test, so each test starts by putting them back.
    void SetUp() override {
        ShellTest::SetUp();
        g_session = false;
        g_networkReturn = -2;
        g_newKinds.clear();
    }
    // Sets the flag, installs the session hook and supplies the network room's maker. Tests that
    // do not call this run without network play, which is what
    // WithoutNetworkPlayTheNetworkRoomLeadsHome relies on.
    void StartSession() {
        g_session = true;
        NetworkSessionHooks h;
        h.exists = SessionExists;
        SetNetworkSessionHooks(h);
        Hooks().makeNetworkRoom = MakeNetworkRoom;
    }
};

TEST_F(Rooms, StartupSettingsAreRead) {
    // ConfirmQuit and ShowRoom0Minus1 are given 0 because both are 1 when the settings are silent,
    // as the end of this test shows. A value equal to the default would not prove that the setting
    // was read.
    fake.ini = {{"MegaHabits", 1}, {"NoHabits", 1}, {"UseJoystick", 1}, {"ConfirmQuit", 0},
                {"ShowRoom0Minus1", 0}, {"TRELAutoReturnRoom", 9012}, {"Room", 9010}};
    StartGame();
    EXPECT_EQ(MegaHabits, 1);
    EXPECT_EQ(NoHabits, 1);
    EXPECT_EQ(UseJoystickSetting, 1);
    EXPECT_EQ(ConfirmQuit, 0);
    EXPECT_EQ(ShowRoom0Minus1, 0);
    EXPECT_EQ(AutoReturnRoom, 9012);
    EXPECT_EQ(game->GetRoomNumber(), 9010);
    delete game;
    game = nullptr;

    // A launch that set the auto-return room keeps it.
    AutoReturnRoom = 9000;
    fake.ini = {};
    game = new Game;
    // Checked before the first pass: the constructor leaves the value alone, and it is the pass
    // that opens the start room which clears it.
    EXPECT_EQ(AutoReturnRoom, 9000);
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9000);
    // The start room finds no player named by "LastLogin" and drops it.
    EXPECT_EQ(AutoReturnRoom, 0);
    EXPECT_EQ(ConfirmQuit, 1);
    EXPECT_EQ(ShowRoom0Minus1, 1);
}

TEST_F(Rooms, GameChoiceTurnedOffGoesHomeOnTheNextPass) {
    // Has to be in place before StartGame, since the settings are read when the Game starts.
    fake.ini["ShowRoom0Minus1"] = 0;
    StartGame();
    ASSERT_EQ(game->GetRoomNumber(), 9000);
    game->RequestRoom(9014);
    // A request is carried out by a pass. This one takes the number 9014 but leaves the room null,
    // and the next one replaces it with 9000, so code running between the two must cope with a
    // null room.
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9014);
    EXPECT_EQ(game->GetRoom(), nullptr) << "no room is built in that pass";
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9000);
    EXPECT_NE(game->GetRoom(), nullptr);

    delete game;
    fake.ini["ShowRoom0Minus1"] = 1;
    StartGame();
    game->RequestRoom(9014);
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9014);
    EXPECT_NE(game->GetRoom(), nullptr);
}

TEST_F(Rooms, HomeIsTheRecordsHomeRoomAndSavesTheRecord) {
    StartGame();
    // The record needs a file name for the save that is checked below. Asking for 9000 then means
    // "home", which this record has moved to 9012.
    game->Record().SetName("Ann");
    game->Record().SetFileName("user2.log");
    game->Record().SetHomeRoom(9012);
    game->RequestRoom(9000);
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9012);
    std::ifstream saved("user2.log", std::ios::binary);
    ASSERT_TRUE(saved.good());

    // A damaged home room field counts as the start room.
    game->Record().SetHomeRoom(14);
    // 14 is a game's number and not one of the home rooms, so the request ends in 9000 instead of
    // following the field.
    game->RequestRoom(9000);
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9000);
}

TEST_F(Rooms, GameRoomsRecordTheLastGame) {
    RegisterFakeGameRooms({2, 14});
    StartGame();
    game->Record().SetFileName("user1.log");
    // Music starts as on, so that the tuning room's change can be told apart from a record that
    // was off to begin with.
    game->Record().SetI32(urec::kMusic, 1);
    game->RequestRoom(2);
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 2);
    EXPECT_EQ(game->LastStatsTab(), 2);
    EXPECT_TRUE(game->IsInGame());

    // The tuning room turns the music off in memory only, after the save.
    game->RequestRoom(14);
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 14);
    EXPECT_EQ(game->MusicOn(), 0);
    EXPECT_FALSE(game->IsInGame());
    std::ifstream saved("user1.log", std::ios::binary);
    // The file is the record's raw bytes, so it is read straight into a second record. Entering 14
    // stores the last game first, then saves, then turns the music off: the disk therefore has
    // last game 14 with music still 1, while the running record already has 0.
    UserRecord onDisk;
    saved.read(reinterpret_cast<char*>(onDisk.bytes), sizeof onDisk.bytes);
    EXPECT_EQ(onDisk.I32(urec::kMusic), 1);
    EXPECT_EQ(onDisk.I32(urec::kLastGame), 14);
    game->RequestRoom(9000);
    Pass();
    saved.close();
    // A new stream is opened after the request for 9000 has saved again, so the bytes come from
    // the new contents and not from the first stream's buffer.
    std::ifstream again("user1.log", std::ios::binary);
    again.read(reinterpret_cast<char*>(onDisk.bytes), sizeof onDisk.bytes);
    EXPECT_EQ(onDisk.I32(urec::kMusic), 0) << "the next save stores it";
}

TEST_F(Rooms, GamesWithoutARoomCannotBeEntered) {
    StartGame();
    // No fake rooms are registered in this test, so game 3 has nothing to build and the request
    // leaves the Game where it was.
    game->RequestRoom(3);
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9000);
    delete game;
    // Named by the settings file: the start room instead.
    fake.ini["Room"] = 5;
    StartGame();
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9000);
    // The refused room 5 must not count as the last game either, or the statistics would open on a
    // game that was not entered.
    EXPECT_EQ(game->LastStatsTab(), 0);
    // A negative number, even -1 ("no request"), still opens the start room.
    for (int room : {-1, -5}) {
        delete game;
        fake.ini["Room"] = room;
        StartGame();
        Pass();
        EXPECT_EQ(game->GetRoomNumber(), 9000) << room;
    }
}

TEST_F(Rooms, NetworkSessionRedirectsHomeAndSkipsTheSeatCheck) {
    RegisterFakeGameRooms({2});
    StartGame();
    // Two people are one more than the single human seat of game 2. Without a session the request
    // for room 2 below would raise the too-many question.
    SignIn(0, "Ann");
    SignIn(1, "Bob");
    StartSession();
    AutoReturnRoom = 9012;
    game->RequestRoom(9000);
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9008);
    // The pending auto-return room is handed to the network room as the place to go back to, and
    // is then cleared so that it is used once.
    EXPECT_EQ(g_networkReturn, 9012);
    EXPECT_EQ(AutoReturnRoom, 0);
    game->RequestRoom(2);
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 2);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(game->CountSignedIn(), 2);
}

TEST_F(Rooms, WithoutNetworkPlayTheNetworkRoomLeadsHome) {
    StartGame();
    AutoReturnRoom = 9000;
    game->RequestRoom(9008);
    // The first pass deals with 9008 and clears the auto-return room, and the second one arrives
    // at 9000. The two steps are why the value is checked between them.
    Pass();
    EXPECT_EQ(AutoReturnRoom, 0) << "cleared, so the start room does not ask again";
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 9000);
}

TEST_F(Rooms, SolitaireKindChangesInPlace) {
    RegisterFakeGameRooms({0});
    Hooks().solitaireNewKind = NewKind;
    StartGame();
    game->RequestRoom(0);
    Pass();
    // Kept to compare later: the same pointer after the second request shows that the room was
    // told of the new kind and not rebuilt.
    kelRoom* room = game->GetRoom();
    SignIn(0, "Ann");
    SignIn(1, "Bob");   // more than solitaire allows: still no question
    // The kind is set before the request, because a request for the room already open passes on
    // whatever kind is current at that time.
    SolitaireCurrentKind = 116;
    game->RequestRoom(0);
    Pass();
    EXPECT_EQ(game->GetRoom(), room);
    EXPECT_EQ(g_newKinds, std::vector<int>{116});
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(Rooms, TooManySignedInAsksBeforeEntering) {
    RegisterFakeGameRooms({2});
    // Static, so that the lambda can count without a capture. The assignment below resets it if
    // the test is run more than once in a process.
    static int setups;
    setups = 0;
    Hooks().showPlayerSetup = [] { ++setups; };
    StartGame();
    SignIn(0, "Ann");
    SignIn(1, "Bob");
    SignIn(2, "Cy");

    // Cancel: nothing changes.
    game->RequestRoom(2);
    // The question appears inside RequestRoom itself, with no pass in between, and is modal over
    // the room that is still open.
    TooManyLoginsDialog* dialog = game->GetTooManyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(game->GetRoom()->GetModalPlane(), dialog);
    ASSERT_NE(dialog->Message(), nullptr);
    EXPECT_STREQ(dialog->Message()->GetText(),
                 "Only Ann will be able to play this game.  The rest will be signed out.  Is this OK?");
    EXPECT_STREQ(dialog->GetTitle()->GetText(), "Too Many People Signed In");
    EXPECT_STREQ(dialog->Button(0)->GetLabelText(), "OK");
    EXPECT_STREQ(dialog->Button(1)->GetLabelText(), "Cancel");
    EXPECT_STREQ(dialog->Button(2)->GetLabelText(), "Players");
    game->RequestRoom(2);   // asked again while open: still one dialog
    EXPECT_EQ(game->GetTooManyDialog(), dialog);
    dialog->Button(1)->Click();
    EXPECT_EQ(game->GetTooManyDialog(), nullptr);
    // Two passes give a room change that was wrongly left pending time to happen before the room
    // number is checked.
    Passes(2);
    EXPECT_EQ(game->GetRoomNumber(), 9000);
    EXPECT_EQ(game->CountSignedIn(), 3);
    EXPECT_EQ(game->GetRoom()->GetModalPlane(), nullptr);

    // Players: the Player Setup dialog instead.
    game->RequestRoom(2);
    game->GetTooManyDialog()->Button(2)->Click();
    // The button closes the question at once, but Player Setup is counted after a pass. The game
    // request is dropped: the room is still 9000.
    Pass();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(game->GetRoomNumber(), 9000);

    // OK: the seats past the limit are signed out and the game is entered.
    game->RequestRoom(2);
    game->GetTooManyDialog()->Button(0)->Click();
    Pass();
    EXPECT_EQ(game->GetRoomNumber(), 2);
    EXPECT_EQ(game->CountSignedIn(), 1);
    EXPECT_STREQ(game->Seat(0).name, "Ann");
    // Seats 1 to 7 are all checked, including those that were empty from the start. A cleared seat
    // keeps its own index as its position.
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(game->Seat(i).kind, 101);
        EXPECT_EQ(game->Seat(i).position, i);
    }
}

TEST_F(Rooms, TooManyQuestionNamesTheFirstSeats) {
    StartGame();
    SignIn(0, "Ann");
    SignIn(1, "Bob");
    SignIn(2, "Cy");
    SignIn(3, "Di");
    char text[256];
    struct {
        int humans;
        // Four people are signed in for every row. The limit passed in selects the wording: up to
        // four it lists names, and 8 gives the count form without looking at how many are really
        // there.
        const char* first;
    } const cases[] = {
        {1, "Only Ann will be able to play this game."},
        {2, "Only Ann and Bob will be able to play this game."},
        {3, "Only Ann, Bob, and Cy will be able to play this game."},
        {4, "Only Ann, Bob, Cy, and Di will be able to play this game."},
        {8, "Only the first 8 people signed in will be able to play this game."},
    };
    for (const auto& c : cases) {
        TooManyLoginsText(c.humans, text, sizeof text);
        EXPECT_EQ(std::string(text), std::string(c.first) + "  The rest will be signed out.  Is this OK?");
    }
}

TEST_F(Rooms, SeatLimitsOfEveryGame) {
    StartGame();
    struct {
        // The columns are the game, its seats, the fewest players and the most people. Row {9, 8,
        // 2, 1} is a table of eight that needs two players and takes one person. The number -1,
        // which is no game, gets the same 4, 1, 4 as game 14.
        int game, seats, minimum, humans;
    } const cases[] = {
        {0, 1, 1, 1},  {1, 2, 2, 2},  {2, 4, 4, 1},  {3, 4, 4, 1},  {4, 4, 4, 1}, {5, 2, 2, 1},
        {6, 4, 4, 1},  {7, 4, 2, 4},  {8, 2, 2, 2},  {9, 8, 2, 1},  {10, 4, 4, 1}, {11, 4, 4, 1},
        {12, 2, 1, 2}, {13, 4, 2, 1}, {14, 4, 1, 4}, {-1, 4, 1, 4},
    };
    for (const auto& c : cases) {
        int s, m, h;
        game->GetSeatLimits(c.game, &s, &m, &h);
        EXPECT_EQ(s, c.seats) << "game " << c.game;
        EXPECT_EQ(m, c.minimum) << "game " << c.game;
        EXPECT_EQ(h, c.humans) << "game " << c.game;
    }
    int s, m, h;
    // Game 0 depends on the kind being played: the table above gives 1, 1, 1 for the kind set at
    // the start, and this one gives 4, 1, 4.
    SolitaireCurrentKind = 103;   // Bowling
    game->GetSeatLimits(0, &s, &m, &h);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(h, 4);
    // The variant is read from the game's own block in the record, so changing that field turns 4,
    // 4, 1 into 2, 2, 1 with no room open.
    rec::SetI16(game->Record().Block(11) + 4, 5);   // two-player pinochle
    game->GetSeatLimits(11, &s, &m, &h);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(h, 1);
}

TEST_F(Rooms, SpeedDelayFollowsTheGameSpeed) {
    StartGame();
    struct {
        // The result depends on both inputs. Kind 0 gives 1 at speed 5 but 0 at speed 4, and kind
        // 2 gives 60 at speeds 0 and 2 but 80 at speed 4.
        int speed, kind, delay;
    } const cases[] = {
        {5, 0, 1}, {4, 0, 0}, {2, 1, 40}, {2, 2, 60}, {4, 2, 80}, {7, 3, 7}, {0, 2, 60},
    };
    for (const auto& c : cases) {
        game->Record().SetI32(urec::kSpeed, c.speed);
        EXPECT_EQ(game->SpeedDelay(c.kind), c.delay) << "speed " << c.speed << " kind " << c.kind;
    }
    StartSession();
    // A higher speed than the 5 that gave 1 above now gives 0, so for kind 0 the session overrides
    // the player's own setting.
    game->Record().SetI32(urec::kSpeed, 9);
    EXPECT_EQ(game->SpeedDelay(0), 0);
}

TEST_F(Rooms, PlayerPictureViews) {
    // These are static functions, so no Game is started. In the pairs here the last argument picks
    // the neighbouring view, 1533 or 1534, and combinations without a picture give 0.
    EXPECT_EQ(Game::PlayerPictureView(12, 0, 0), 25259);
    EXPECT_EQ(Game::PlayerPictureView(12, 1, 0), 1533);
    EXPECT_EQ(Game::PlayerPictureView(12, 1, 1), 1534);
    EXPECT_EQ(Game::PlayerPictureView(12, 2, 0), 1549);
    EXPECT_EQ(Game::PlayerPictureView(24, 1, 1), 1522);
    EXPECT_EQ(Game::PlayerPictureView(10, 3, 0), 0);
    EXPECT_EQ(Game::PlayerPictureView(9, 1, 0), 0);
    EXPECT_EQ(Game::FilterPictureView(1533, 0), 1533);
    EXPECT_EQ(Game::FilterPictureView(1533, 1), 0);
}

TEST_F(Rooms, RoomChangeShowsTheWaitCursorUntilTheFirstFrame) {
    StartGame();
    // Taking the mark also clears it, so a second call before the next room change answers false.
    // The start room counts as a change too.
    EXPECT_TRUE(game->TakeRoomChangedMark());
    EXPECT_FALSE(game->TakeRoomChangedMark());
    game->RequestRoom(9006);
    Pass();
    EXPECT_TRUE(game->TakeRoomChangedMark());
}

}  // namespace
