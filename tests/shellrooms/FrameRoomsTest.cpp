// The credits, the closing picture and the intro.
#include "RoomFixture.h"
#include "platform/System.h"
#include "scene/kelFeature.h"
#include "shell/ShellHooks.h"
#include "shell/rooms/FrameRooms.h"

namespace {

// The sprite the credits show is registered before a room is built, and each test then starts its
// own room through Start. A test that needs a second game deletes the first one itself.
class FrameRoomsTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // One cel, 520 high. The credits test relies on this height: the picture is wholly past
        // the top when its y reaches -520.
        Sprite(2406, 1, 620, 520);
    }
    kelView* Credits() {
        // Gives null when the credits room is not the current one, so tests check the result
        // before using it.
        RoomCredits* room = CurrentCreditsRoom();
        return room ? room->GetCreditsView() : nullptr;
    }
};

TEST_F(FrameRoomsTest, CreditsClimbTwoPixelsEverySixTicksAndStartAgainFromBelow) {
    Start(kRoomCredits);
    ASSERT_EQ(Room(), kRoomCredits);
    EXPECT_EQ(fake.caption, std::string(kProductTitleMark) + " - Credits");
    kelView* credits = Credits();
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->IsVisible());
    EXPECT_EQ(credits->GetX(), 10);
    EXPECT_EQ(credits->GetY(), 400);

    // One step of two pixels every six ticks.
    while (credits->GetY() == 400)
        Pass();
    // The loop above ends on the very pass that reaches 398. Five more passes must leave y alone
    // and the sixth moves it on, so after 394 the picture stands at 392.
    for (int y : {398, 396, 394}) {
        EXPECT_EQ(credits->GetY(), y);
        Passes(5);
        EXPECT_EQ(credits->GetY(), y);
        Pass();
    }

    // Once the whole picture (520 high) has passed the top it comes back
    // from 380.
    int guard = 0;
    // From 392 down to -520 is 456 steps of six ticks, about 2736 passes. The guard only keeps a
    // stuck picture from hanging the test.
    while (credits->GetY() > -520 && guard++ < 10000)
        Pass();
    EXPECT_EQ(credits->GetY(), -520);
    Passes(6);
    EXPECT_EQ(credits->GetY(), 380);
    Passes(6);
    EXPECT_EQ(credits->GetY(), 378);
}

TEST_F(FrameRoomsTest, ClickOrKeyLeavesTheCreditsForHome) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "key" : "click");
        Start(kRoomCredits);
        Passes(3);
        if (key)
            Key('x');
        else
            Click(300, 200);
        EXPECT_TRUE(PassUntilRoom(kRoomStart, 3));
        EXPECT_EQ(fake.caption, kProductTitleMark);
        EXPECT_EQ(CurrentCreditsRoom(), nullptr);
        // Start overwrites the pointer, so the first game must be deleted before the second turn.
        // The null keeps TearDown from deleting it again.
        delete game;
        game = nullptr;
    }
}

TEST_F(FrameRoomsTest, ClosingQuitsAfterThreeSecondsOrAtAKey) {
    Start(kRoomClosing);
    ASSERT_EQ(Room(), kRoomClosing);
    EXPECT_EQ(game->GetRoom()->GetPicture(), 1331);
    // The script starts in the pass that built the room; the next pass
    // begins the three seconds.
    Pass();
    // Three seconds are 180 ticks at one tick a pass: after 179 the game still runs, and the next
    // pass quits.
    Passes(179);
    EXPECT_FALSE(game->IsQuitting());
    Pass();
    EXPECT_TRUE(game->IsQuitting());
    delete game;

    // Built without Start, because the fake settings outlive the deleted game.
    game = new Game;   // "Room" still names the closing room
    Passes(3);
    ASSERT_FALSE(game->IsQuitting());
    Key(' ');
    Pass();
    EXPECT_TRUE(game->IsQuitting());
}

// The hook lambdas capture nothing, so they report through these globals.
bool g_sessionEnded = false;
bool g_session = false;

TEST_F(FrameRoomsTest, ClosingEndsANetworkSessionFirst) {
    NetworkSessionHooks hooks;
    hooks.exists = [] { return g_session; };
    SetNetworkSessionHooks(hooks);
    Hooks().endNetworkSession = [] {
        g_sessionEnded = true;
        // From here on the exists hook answers no, as it would once a session is over.
        g_session = false;
    };
    g_session = true;
    Start(kRoomClosing);
    EXPECT_TRUE(g_sessionEnded);
    // Hooks are global and RoomTest::TearDown does not reset them, so they are cleared here before
    // the next test.
    SetNetworkSessionHooks(NetworkSessionHooks());
    Hooks().endNetworkSession = nullptr;
}

TEST_F(FrameRoomsTest, IntroWithoutAMovieGoesOnToTheGameChoice) {
    Start(kRoomIntro);
    ASSERT_EQ(Room(), kRoomIntro);
    EXPECT_TRUE(PassUntilRoom(kRoomGameChoice, 4));
}

}  // namespace
