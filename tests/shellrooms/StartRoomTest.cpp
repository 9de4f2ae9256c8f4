// The start room's buttons, globe and slide show, restoring the last player,
// and the game choice.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <fstream>

#include "RoomFixture.h"
#include "controls/kelCheckBox.h"
#include "platform/Application.h"
#include "platform/System.h"
#include "scene/kelFeature.h"
#include "shell/ShellHooks.h"
#include "shell/rooms/StartRoom.h"

namespace {

// Stands in for a game's own room; registering it is what lights that game's sign.
kelRoom* PlainGameRoom() { return new kelRoom; }
// Counts calls of the sign-in hook. It outlives a test, so each test that reads it sets it to zero
// first.
int g_signIns = 0;

// Lays out the signs by giving each cel its own offset, so that buttons can be found and clicked
// by position. The hooks some tests install are global, and TearDown takes them out again.
class StartRoomTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // Each button cel at its own place, 100 by 20; game 0 (cel 14) and
        // game 1 (cel 12) overlap by half.
        std::vector<FakeCel> cels;
        // Cels go in pairs, a sign and its second state at the same place, four pairs to a row.
        // Cel 30 is in pair 15: column 3, row 3, so x is 450 and y is 120.
        for (int c = 0; c < 36; ++c)
            cels.push_back(Cel(100, 20, (c / 2) % 4 * 150, (c / 2) / 4 * 40));
        // Game 0 now covers x from 0 to 100 and game 1 from 50 to 150, so both lie under x from 50
        // to 100.
        cels[14] = cels[15] = Cel(100, 20, 0, 400);
        cels[12] = cels[13] = Cel(100, 20, 50, 400);
        // Loop 1: the grayed signs, in the same places.
        fake.AddSprite(6053, {cels, cels});
        fake.AddSprite(25342, {{Cel(100, 20, 500, 440), Cel(100, 20, 500, 440)},
                               {Cel(100, 20, 500, 440), Cel(100, 20, 500, 440)}});
        // The globe covers x from 520 to 560 and y from 380 to 420, which the test of the Internet
        // button relies on.
        Sprite(25273, 16, 40, 40, 520, 380);
        Sprite(25344, 7, 200, 150, 360, 80);
        // Hearts is the one game with a room by default; a test that needs another registers it
        // before the start room is built.
        RegisterGameRoom(kRoomHearts, PlainGameRoom);
    }
    void TearDown() override {
        Hooks().showSignIn = nullptr;
        Hooks().showCustomize = nullptr;
        Hooks().openFaceMaker = nullptr;
        RoomTest::TearDown();
    }
    void StartRoom0() {
        Start(kRoomStart);
        ASSERT_EQ(Room(), kRoomStart);
        room = CurrentStartRoom();
        ASSERT_NE(room, nullptr);
    }
    void ClickButton(int position) {
        // GetButton is null when nobody is signed in, so this helper needs a signed-in player.
        GameButton* b = room->GetButton(position);
        Click(b->GetLeft() + 2, b->GetTop() + 2);
    }

    Room0* room = nullptr;
};

TEST_F(StartRoomTest, ASignedInPlayerSeesEveryButtonTheGlobeAndTheSlideShow) {
    StartRoom0();
    EXPECT_EQ(room->GetPicture(), 6054);
    // Position by position: the target and the normal cel of picture 6053
    // (the face maker's is picture 25342).
    const struct {
        int target, cel;
    } buttons[19] = {
        {0, 14},    {1, 12},    {2, 16},    {3, 30},  {4, 28},  {5, 18},  {6, 20},  {7, 24},  {8, 26}, {9, 34},
        {10, 10},   {11, 32},   {12, 8},    {13, 22}, {9012, 2}, {9010, 4}, {9008, 0}, {-1, 6},  {-2, 0},
    };
    for (int i = 0; i < 19; ++i) {
        GameButton* b = room->GetButton(i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_TRUE(b->IsVisible()) << i;
        EXPECT_EQ(b->GetTarget(), buttons[i].target) << i;
        EXPECT_EQ(b->GetView(), i == 18 ? 25342 : 6053) << i;
        // A grayed button shows its disabled cel, c + 1.
        EXPECT_EQ(b->GetCel(), buttons[i].cel + (b->IsEnabled() ? 0 : 1)) << i;
    }
    EXPECT_TRUE(room->GetGlobe()->IsVisible());
    EXPECT_NE(room->GetGlobe()->GetCycler(), nullptr);
    EXPECT_TRUE(room->GetSlideShow()->IsVisible());
    // Start has already run a pass, so the fade may have taken its first step.
    EXPECT_GE(room->GetSlideShow()->GetAlpha(), 254);   // fading out from 255
}

TEST_F(StartRoomTest, NobodySignedInOpensTheSignInDialogInstead) {
    Hooks().showSignIn = [] { ++g_signIns; };
    g_signIns = 0;
    // Start reads this flag, so it must change before StartRoom0. The hook is in place by then
    // too, because the dialog is asked for as the room opens.
    signedIn = false;
    StartRoom0();
    EXPECT_EQ(room->GetPicture(), 4053);
    EXPECT_EQ(g_signIns, 1);
    // Without a player the buttons and the globe are not made at all, rather than made and hidden.
    EXPECT_EQ(room->GetButton(0), nullptr);
    EXPECT_EQ(room->GetGlobe(), nullptr);
}

TEST_F(StartRoomTest, TheSlideShowFadesThroughItsSevenPictures) {
    StartRoom0();
    kelProp* slides = room->GetSlideShow();
    // Holds each picture in the order shown; one is added only when the cel differs from the last,
    // so a picture that stays for many passes counts once.
    std::vector<int> cels{slides->GetCel()};
    int lowest = 255;
    for (int i = 0; i < 7 * 512; ++i) {
        Pass();
        lowest = std::min(lowest, slides->GetAlpha());
        if (slides->GetCel() != cels.back())
            cels.push_back(slides->GetCel());
    }
    EXPECT_EQ(lowest, 0);
    // The first picture is drawn at random (the fake draws the highest).
    ASSERT_GE(cels.size(), 8u);
    for (size_t i = 1; i < cels.size(); ++i)
        EXPECT_EQ(cels[i], (cels[i - 1] + 1) % 7);
}

TEST_F(StartRoomTest, OverlappingButtonsBothReturnToNormal) {
    // Both games need rooms before the start room is built, or their signs would be grayed and
    // could not light up.
    RegisterGameRoom(kRoomSolitaire, PlainGameRoom);
    RegisterGameRoom(kRoomCribbage, PlainGameRoom);
    StartRoom0();
    GameButton* a = room->GetButton(0);
    GameButton* b = room->GetButton(1);
    Move(a->GetLeft() + 10, a->GetTop() + 5);
    EXPECT_EQ(a->GetButtonState(), BUTTON_HIGHLIGHT);
    // The first move, to (10, 405), touches only the first sign; this one, to (60, 405), lies in
    // both. Neither may stay highlighted.
    Move(b->GetLeft() + 10, b->GetTop() + 5);   // where both lie
    EXPECT_EQ(a->GetButtonState(), BUTTON_NORMAL);
    EXPECT_EQ(b->GetButtonState(), BUTTON_NORMAL);
}

TEST_F(StartRoomTest, TheGlobeLightsTheInternetButton) {
    StartRoom0();
    GameButton* internet = room->GetButton(Room0::POS_INTERNET);
    ASSERT_EQ(internet->GetCel(), 0);
    // The pointer is on the globe, not on the button, yet the button changes its cel; moving away
    // must change it back.
    Move(530, 390);   // over the globe
    EXPECT_EQ(internet->GetCel(), 1);
    Move(300, 300);
    EXPECT_EQ(internet->GetCel(), 0);
}

TEST_F(StartRoomTest, TheCabinButtonMakesTheCabinHome) {
    StartRoom0();
    ClickButton(Room0::POS_CABIN);
    // The home room is set by the click itself, before the room changes.
    EXPECT_EQ(game->Record().HomeRoom(), kRoomCabin);
    EXPECT_TRUE(PassUntilRoom(kRoomCabin, 3));
}

TEST_F(StartRoomTest, OnlyGamesWithARoomCanBeEntered) {
    StartRoom0();
    // Poker has no room here, so the click must lead nowhere.
    ClickButton(kRoomPoker);   // position = game number for the games
    Passes(2);
    EXPECT_EQ(Room(), kRoomStart);
    ClickButton(kRoomHearts);
    EXPECT_TRUE(PassUntilRoom(kRoomHearts, 3));
}

TEST_F(StartRoomTest, ButtonsOfGamesAndDialogsThatAreNotThereAreGrayed) {
    StartRoom0();
    for (int i = 0; i < Room0::kButtons; ++i) {
        int target = Room0::kSlots[i].target;
        // Hearts counts because SetUp registered it. The cabin, space and network targets are
        // enabled without the fixture registering anything for them.
        bool there = target == kRoomHearts || target == kRoomCabin || target == kRoomSpace || target == kRoomNetwork;
        GameButton* b = room->GetButton(i);
        EXPECT_EQ(b->IsEnabled(), there) << i;
        EXPECT_EQ(b->GetLoop(), there ? 0 : 1) << i;
    }
    // Customize and the face maker are there once their layers are.
    delete game;
    game = nullptr;
    // The hooks are set before the room is built anew, and the old game is deleted first because
    // Start would overwrite its pointer.
    Hooks().showCustomize = [] {};
    Hooks().openFaceMaker = [](const char*) {};
    StartRoom0();
    EXPECT_TRUE(room->GetButton(Room0::POS_CUSTOMIZE)->IsEnabled());
    EXPECT_TRUE(room->GetButton(Room0::POS_FACE_MAKER)->IsEnabled());
    EXPECT_EQ(room->GetButton(Room0::POS_FACE_MAKER)->GetLoop(), 0);
}

// A folder with the settings file naming "Maren" and her player file.
class LastLoginTest : public StartRoomTest {
protected:
    void SetUp() override {
        StartRoomTest::SetUp();
        namespace fs = std::filesystem;
        dir_ = fs::path(ZC_BINARY_DIR) / "testtmp" /
               (std::string("shellrooms.lastlogin.") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Player files are looked for in the current folder, so leftovers of an earlier run could
        // be taken for the last player.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        old_ = fs::current_path();
        fs::current_path(dir_);
        std::ofstream("rooms.ini") << "[Settings]\nLastLogin=Maren\n";
        SetSettingsFile((dir_ / "rooms.ini").c_str());
        // Nobody is signed in by Start, so a player found in the game later must have come from
        // the file.
        signedIn = false;
    }
    void TearDown() override {
        // The game goes first, while its settings file and folder are still in use; then the
        // globals are reset so that the next test does not begin with a pending login or return.
        StartRoomTest::TearDown();
        SetSettingsFile(nullptr);
        ReloginRequested = false;
        AutoReturnRoom = 0;
        Hooks().makeNetworkRoom = nullptr;
        std::filesystem::current_path(old_);
    }
    void WritePlayer(const char* file, const char* name) {
        UserRecord record;
        // The game's own initialiser prepares the record before the few fields are set. The raw
        // bytes are then written at full record size, under a relative name that lands in the
        // test's folder.
        Game::InitUserRecord(&record);
        record.SetName(name);
        record.SetPicture(12);
        record.SetFileName(file);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(record.bytes), kUserRecordSize);
    }
    std::string PlayerName() {
        char name[17];
        game->GetPlayerName(name);
        return name;
    }
    std::filesystem::path dir_, old_;
};

int g_networkBack = -1;
kelRoom* NetworkRoom(int back) {
    // Keeps the room number the hook was given; the -1 it starts with means the hook has not been
    // called.
    g_networkBack = back;
    return new ShellRoom;
}

TEST_F(LastLoginTest, ReloginRestoresTheLastPlayerIntoSeatZero) {
    // This file has the same name in another case and a lower number, so a looser comparison could
    // pick it instead of user4.log.
    WritePlayer("user2.log", "maren");   // names match exactly only
    WritePlayer("user4.log", "Maren");
    ReloginRequested = true;
    StartRoom0();
    // The request is used up by the first start room, so it is not carried out twice.
    EXPECT_FALSE(ReloginRequested);
    EXPECT_EQ(PlayerName(), "Maren");
    EXPECT_EQ(game->GetPlayerPicture(), 12);
    char file[16];
    game->GetPlayerFileName(file);
    EXPECT_STREQ(file, "user4.log");
    // The player must arrive in two places, the game's record checked above and seat 0 here.
    EXPECT_EQ(game->Seat(0).kind, kSeatHuman);
    EXPECT_EQ(game->Seat(0).picture, 12);
    EXPECT_STREQ(game->Seat(0).name, "Maren");
    // The start room is asked for again, now with the player.
    Pass();
    // The room is fetched again instead of using the pointer from StartRoom0, since the start room
    // may have been built anew. Picture 6054 is the one for a signed-in player, 4053 the one
    // without.
    ASSERT_NE(CurrentStartRoom(), nullptr);
    EXPECT_EQ(CurrentStartRoom()->GetPicture(), 6054);
}

TEST_F(LastLoginTest, StartNetGameGoesStraightToTheNetworkRoom) {
    WritePlayer("user0.log", "Maren");
    Hooks().makeNetworkRoom = NetworkRoom;
    g_networkBack = -1;
    // Must be set before the start room is entered. It restores the player without
    // ReloginRequested, and its value is handed to the network room as the room to go back to.
    AutoReturnRoom = kRoomStart;
    StartRoom0();
    EXPECT_EQ(PlayerName(), "Maren");
    EXPECT_TRUE(PassUntilRoom(kRoomNetwork, 3));
    EXPECT_EQ(g_networkBack, kRoomStart);
}

TEST_F(LastLoginTest, WithoutThatPlayerTheStartRoomStaysAndAsksForASignIn) {
    // The settings name Maren, and the only player file here belongs to someone else.
    WritePlayer("user0.log", "Someone");
    Hooks().makeNetworkRoom = NetworkRoom;
    Hooks().showSignIn = [] { ++g_signIns; };
    g_signIns = 0;
    AutoReturnRoom = kRoomStart;
    StartRoom0();
    // The return request is dropped even though no player was found, so the room falls back to the
    // sign-in dialog.
    EXPECT_EQ(AutoReturnRoom, 0);
    EXPECT_EQ(g_signIns, 1);
    // The test above allows three passes to reach the network room, so the same number must leave
    // this one where it is.
    Passes(3);
    EXPECT_EQ(Room(), kRoomStart);
    EXPECT_EQ(game->GetPlayerPicture(), kNoPicture);
}

TEST_F(StartRoomTest, TheGameChoiceOffersPlayAndInternet) {
    // These sprites serve the game choice only, so they are added here, before Start builds that
    // room.
    Sprite(25400, 1, 640, 480);
    Sprite(25348, 4, 230, 50, 200, 300);
    Sprite(25347, 8, 240, 20, 30, 446);
    Start(kRoomGameChoice);
    ASSERT_EQ(Room(), kRoomGameChoice);
    // The cast is unchecked and relies on the room number asserted just before.
    auto* choice = static_cast<Room0Minus1*>(game->GetRoom());
    EXPECT_EQ(choice->GetPicture(), 25400);
    EXPECT_TRUE(choice->GetChoice(0)->IsVisible());
    EXPECT_EQ(choice->GetChoice(1)->GetCel(), 2);
    ASSERT_NE(choice->GetCheckBox(), nullptr);
    EXPECT_TRUE(choice->GetCheckBox()->IsChecked());
    // The first choice leads to the start room; it is pressed directly, without going through the
    // mouse.
    choice->GetChoice(0)->Click();
    EXPECT_TRUE(PassUntilRoom(kRoomStart, 3));
}

}  // namespace
