// The cabin: seasons, viewpoints, the edges and the game areas.
#include "RoomFixture.h"
#include "os/Os.h"
#include "scene/kelFeature.h"
#include "shell/ShellHooks.h"
#include "shell/rooms/CabinRoom.h"
#include "shell/rooms/Rooms.h"
#include "shell/rooms/Seasons.h"

namespace {

kelRoom* PlainGameRoom() { return new kelRoom; }

class CabinTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        for (int v = 3024; v <= 3035; ++v)   // the viewpoints of the four seasons
            Sprite(v, 1, 640, 480);
        for (int prop : {3002, 3003, 3015, 3016, 3014, 3021, 3010, 3012})
            Sprite(prop, 6, 40, 40);
        Sprite(3004, 4, 30, 30);
        Sprite(3041, 14, 60, 40);
        // Plain rooms for three games, to come back from and to light up.
        RegisterGameRoom(kRoomHearts, PlainGameRoom);
        RegisterGameRoom(kRoomBridge, PlainGameRoom);
        RegisterGameRoom(kRoomPoker, PlainGameRoom);
    }
    void StartCabin(int64_t date = NoonOf(2026, 1, 15)) {
        Start(kRoomCabin, date);
        ASSERT_EQ(Room(), kRoomCabin);
        cabin = CurrentCabin();
        ASSERT_NE(cabin, nullptr);
    }
    int Background() { return cabin->GetBackgroundView()->GetView(); }

    RoomCabin* cabin = nullptr;
};

TEST_F(CabinTest, TheSeasonFollowsTheDateAndTheSetting) {
    // The season's room picture, viewpoint A and prop A in A.
    struct Case {
        int setting, month, day, season, room, viewA, propA;
    } const cases[] = {
        {SEASONS_NORTH, 3, 20, SEASON_WINTER, 4026, 3033, 3002},
        {SEASONS_NORTH, 3, 21, SEASON_SPRING, 4040, 3027, 3015},
        {SEASONS_SOUTH, 3, 21, SEASON_FALL, 4036, 3024, 3010},
        {SEASONS_SOUTH, 7, 1, SEASON_WINTER, 4026, 3033, 3002},
        {SEASONS_SUMMER, 1, 15, SEASON_SUMMER, 4041, 3030, 3014},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << " on " << c.month << "/" << c.day);
        os::headless::SetCalendarTime(NoonOf(2026, c.month, c.day));
        game = new Game;
        game->Record().SetName("Tess");
        game->Record().SetPicture(3);
        game->Record().SetSeason(c.setting);
        game->RequestRoom(kRoomCabin);
        Pass();
        cabin = CurrentCabin();
        ASSERT_NE(cabin, nullptr);
        EXPECT_EQ(cabin->GetSeason(), c.season);
        EXPECT_EQ(cabin->GetPicture(), c.room);
        EXPECT_EQ(Background(), c.viewA);
        EXPECT_EQ(cabin->GetPropA()->GetView(), c.propA);
        delete game;
        game = nullptr;
    }
}

TEST_F(CabinTest, WinterInViewpointAShowsBothPropsAndTheAmbientSound) {
    StartCabin(NoonOf(2026, 1, 15));
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_A);
    EXPECT_EQ(Background(), 3033);
    EXPECT_TRUE(cabin->GetPropA()->IsVisible());
    EXPECT_NE(cabin->GetPropA()->GetCycler(), nullptr);
    EXPECT_TRUE(cabin->GetPropB()->IsVisible());
    EXPECT_NE(cabin->GetPropB()->GetCycler(), nullptr);
    ASSERT_FALSE(fake.sounds.empty());
    EXPECT_EQ(fake.sounds.back().number, 3507);
    EXPECT_EQ(fake.sounds.back().loops, -1);
    EXPECT_EQ(fake.sounds.back().pan, 0x4000);
    EXPECT_FALSE(cabin->GetHighlight()->IsVisible());
}

TEST_F(CabinTest, ComingBackFromAGameOpensItsViewpoint) {
    previousRoom = kRoomBridge;
    StartCabin();
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_C);
    EXPECT_EQ(Background(), 3035);
    EXPECT_FALSE(cabin->GetPropA()->IsVisible());
    delete game;
    game = nullptr;

    previousRoom = kRoomHearts;
    StartCabin();
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_A);
}

TEST_F(CabinTest, TheEdgesTurnBetweenTheViewpoints) {
    StartCabin(NoonOf(2026, 7, 1));   // summer
    // A -> left -> B: prop A is hidden in summer's viewpoint B.
    Click(20, 200);
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_B);
    EXPECT_EQ(Background(), 3031);
    EXPECT_FALSE(cabin->GetPropA()->IsVisible());
    // In B the left edge does nothing and shows no arrow.
    Move(20, 200);
    EXPECT_EQ(SpecialRoom::RoomCursor(), 0);
    Click(20, 200);
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_B);
    // The window leads to C, with the up arrow over it.
    Move(170, 280);
    EXPECT_EQ(SpecialRoom::RoomCursor(), os::CURSOR_112);
    Click(170, 280);
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_C);
    EXPECT_EQ(Background(), 3032);
    // In C the right edge turns to B with the right arrow...
    Move(600, 200);
    EXPECT_EQ(SpecialRoom::RoomCursor(), os::CURSOR_111);
    Click(600, 200);
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_B);
    // ... and from B to A, where the right edge is the exit.
    Click(600, 200);
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_A);
    EXPECT_EQ(cabin->GetPropA()->GetX(), 342);
    EXPECT_TRUE(cabin->GetPropA()->IsVisible());
    Move(600, 200);
    EXPECT_EQ(SpecialRoom::RoomCursor(), os::CURSOR_109);
    Move(20, 200);
    EXPECT_EQ(SpecialRoom::RoomCursor(), os::CURSOR_108);
    Move(320, 100);
    EXPECT_EQ(SpecialRoom::RoomCursor(), 0);
}

TEST_F(CabinTest, TheRightEdgeOfViewpointALeavesForTheStartRoom) {
    StartCabin();
    game->Record().SetHomeRoom(kRoomCabin);
    Click(600, 200);
    EXPECT_EQ(game->Record().HomeRoom(), kRoomStart);
    EXPECT_TRUE(PassUntilRoom(kRoomStart, 3));
}

// The face maker lies over the whole room: clicks on its empty parts must
// not turn the viewpoint or leave the room with the face being edited.
TEST_F(CabinTest, WhileTheFaceMakerIsOpenTheEdgesAndAreasDoNothing) {
    StartCabin();
    game->Record().SetHomeRoom(kRoomCabin);
    Hooks().faceMakerOpen = [] { return true; };
    Move(600, 200);
    EXPECT_EQ(SpecialRoom::RoomCursor(), 0);
    Click(600, 200);
    Click(150, 400);   // Hearts
    Click(20, 200);
    Hooks().faceMakerOpen = nullptr;
    EXPECT_EQ(game->Record().HomeRoom(), kRoomCabin);
    EXPECT_FALSE(PassUntilRoom(kRoomStart, 3));
    EXPECT_EQ(Room(), kRoomCabin);
    EXPECT_EQ(Background(), 3033);
}

TEST_F(CabinTest, GameAreasLightUpOnlyInTheirViewpoint) {
    StartCabin();
    // The Poker area's middle, in viewpoint A: nothing there.
    Move(367, 242);
    EXPECT_FALSE(cabin->GetHighlight()->IsVisible());
    // Hearts is an object of viewpoint A.
    Move(150, 400);
    EXPECT_TRUE(cabin->GetHighlight()->IsVisible());
    EXPECT_EQ(cabin->GetHighlight()->GetCel(), kRoomHearts);
    Move(320, 100);
    EXPECT_FALSE(cabin->GetHighlight()->IsVisible());

    // Over to C (left to B, the window to C): Poker lights up as cel 9.
    Click(20, 200);
    Click(170, 280);
    ASSERT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_C);
    Move(367, 242);
    EXPECT_TRUE(cabin->GetHighlight()->IsVisible());
    EXPECT_EQ(cabin->GetHighlight()->GetCel(), kRoomPoker);
}

TEST_F(CabinTest, ClickingAnAreaAsksForItsGame) {
    StartCabin();
    Click(150, 400);   // Hearts
    EXPECT_TRUE(PassUntilRoom(kRoomHearts, 3));
}

TEST_F(CabinTest, ObjectsOfGamesWithoutARoomAreGrayedAndDoNothing) {
    StartCabin();
    // Solitaire (area 0) has no room: gray in A, no light, no entry.
    ASSERT_NE(cabin->GetCover(0), nullptr);
    EXPECT_TRUE(cabin->GetCover(0)->IsVisible());
    EXPECT_EQ(cabin->GetCover(0)->GetCel(), kRoomSolitaire);
    EXPECT_EQ(cabin->GetCover(1), nullptr);   // Hearts has its room
    Move(380, 380);
    EXPECT_FALSE(cabin->GetHighlight()->IsVisible());
    Click(380, 380);
    Passes(2);
    EXPECT_EQ(Room(), kRoomCabin);
    // In C the shelf's covers show and viewpoint A's hide.
    Click(20, 200);
    Click(170, 280);
    ASSERT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_C);
    EXPECT_FALSE(cabin->GetCover(0)->IsVisible());
    ASSERT_NE(cabin->GetCover(13), nullptr);   // Go Fish
    EXPECT_TRUE(cabin->GetCover(13)->IsVisible());
    EXPECT_EQ(cabin->GetCover(9), nullptr);    // Poker has its room
    Move(270, 300);
    EXPECT_FALSE(cabin->GetHighlight()->IsVisible());
    // Through B (no objects) back to A.
    Click(600, 200);
    EXPECT_FALSE(cabin->GetCover(13)->IsVisible());
    Click(600, 200);
    EXPECT_TRUE(cabin->GetCover(0)->IsVisible());
}

TEST_F(CabinTest, ARightClickDoesNothingButIsClaimed) {
    StartCabin();
    Down(600, 200, true);
    // The release over the exit edge, handed to the room directly to see
    // its claim.
    kelEvent e;
    e.type = EVT_MOUSE_UP;
    e.x = 600;
    e.y = 200;
    e.modifiers = MOD_RIGHT_BUTTON;
    e.plane = cabin->FirstPlane();
    cabin->HandleEvent(&e);
    EXPECT_EQ(e.claimed, 1);
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_A);
    Pass();
    EXPECT_EQ(Room(), kRoomCabin);
}

TEST_F(CabinTest, RedressInViewpointBTakesTheNewSeason) {
    StartCabin(NoonOf(2026, 1, 15));   // winter
    Click(20, 200);
    ASSERT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_B);
    EXPECT_TRUE(cabin->GetPropA()->IsVisible());
    EXPECT_EQ(cabin->GetPropA()->GetView(), 3003);

    game->Record().SetSeason(SEASONS_FALL);
    RedressCabin();
    EXPECT_EQ(cabin->GetSeason(), SEASON_FALL);
    EXPECT_EQ(cabin->GetViewpoint(), RoomCabin::VIEW_B);
    EXPECT_EQ(cabin->GetPicture(), 4036);
    EXPECT_EQ(Background(), 3025);
    EXPECT_EQ(cabin->GetPropA()->GetView(), 3012);
    EXPECT_EQ(cabin->GetPropA()->GetCycleSpeed(), 8);
    EXPECT_TRUE(cabin->GetPropA()->IsVisible());
    EXPECT_FALSE(cabin->GetPropB()->IsVisible());

    game->Record().SetSeason(SEASONS_SUMMER);
    RedressCabin();
    EXPECT_EQ(Background(), 3031);
    EXPECT_FALSE(cabin->GetPropA()->IsVisible());
}

}  // namespace
