// Space: choosing a planet and flying there, the three scenes, the door.
#include "RoomFixture.h"
#include "scene/kelFeature.h"
#include "shell/ShellHooks.h"
#include "shell/TooManyLoginsDialog.h"
#include "shell/rooms/SpaceRoom.h"

namespace {

// A bare room is enough here: once registered it makes the game count as present, and Room() can
// report its number after the flight.
kelRoom* PlainGameRoom() { return new kelRoom; }

// Registers the sprites of the space room and a room for Spades before the game is built. Tests
// call StartSpace first, since the helpers use the space pointer it sets; that pointer belongs to
// the current room and must not be used after the room changes.
class SpaceTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        Sprite(5062, 4, 30, 30);
        Sprite(5063, 4, 28, 28);
        Sprite(5011, 4, 80, 30);
        Sprite(5030, 4, 110, 30);
        Sprite(5029, 6, 180, 290);
        Sprite(5068, 14, 240, 34);
        Sprite(5018, 7, 448, 96);
        Sprite(5024, 5, 40, 48);
        for (int planet = 5041; planet <= 5052; ++planet)
            Sprite(planet, 12, 180, 180);
        for (int planet : {2332, 5065, 5066, 5067})
            Sprite(planet, 12, 180, 180);
        for (int a : {5054, 5055, 5056, 5057, 5058, 5060, 5061, 5064})
            Sprite(a, 8, 10, 10);
        // Poker gets no room, so it can serve below as the grayed game. RoomTest::TearDown
        // unregisters Spades again.
        RegisterGameRoom(kRoomSpades, PlainGameRoom);
        // The door test waits 31 passes, one more than this length, before it looks at the script.
        fake.soundLength = 30;
    }
    void StartSpace() {
        Start(kRoomSpace);
        ASSERT_EQ(Room(), kRoomSpace);
        space = CurrentSpace();
        ASSERT_NE(space, nullptr);
    }
    // The button of a game.
    NewGameButton* ButtonOf(int game) {
        // Positions are not game numbers: position 0 holds game 6, and game 0 stands at position
        // 10. So the button is found by the game it carries, and null means that none of the
        // fourteen does.
        for (int i = 0; i < 14; ++i)
            if (space->GetGameButton(i)->GetGame() == game)
                return space->GetGameButton(i);
        return nullptr;
    }
    void ClickButton(kelButton* b) { Click(b->GetLeft() + 2, b->GetTop() + 2); }

    RoomSpace* space = nullptr;
};

TEST_F(SpaceTest, TheMainSceneAtTheStart) {
    StartSpace();
    EXPECT_EQ(space->GetScene(), RoomSpace::SCENE_MAIN);
    // Position by position: the game and where the button stands.
    const struct {
        int game, x, y;
    } buttons[14] = {
        {6, 140, 357}, {2, 174, 345}, {3, 208, 337}, {9, 405, 337},  {10, 439, 345}, {8, 473, 357}, {4, 109, 394},
        {1, 136, 378}, {5, 167, 366}, {7, 202, 356}, {0, 411, 356}, {11, 446, 366}, {12, 477, 378}, {13, 504, 394},
    };
    for (int i = 0; i < 14; ++i) {
        NewGameButton* b = space->GetGameButton(i);
        EXPECT_TRUE(b->IsVisible());
        EXPECT_EQ(b->GetGame(), buttons[i].game) << i;
        // The first six positions use sprite 5062, the other eight use 5063.
        EXPECT_EQ(b->GetView(), i < 6 ? 5062 : 5063);
        EXPECT_EQ(b->GetX(), buttons[i].x) << i;
        EXPECT_EQ(b->GetY(), buttons[i].y) << i;
    }
    const int ambient[8] = {5054, 5055, 5056, 5057, 5058, 5060, 5061, 5064};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(space->GetAmbientProp(i)->GetView(), ambient[i]) << i;
        // Two of the eight, 5056 and 5061, start out hidden.
        EXPECT_EQ(space->GetAmbientProp(i)->IsVisible(), i != 2 && i != 6) << i;
    }
    EXPECT_TRUE(space->GetAstronaut()->IsVisible());
    EXPECT_FALSE(space->GetPlanet()->IsVisible());
    EXPECT_FALSE(space->GetDoorButton()->IsVisible());
    // The drifting and blinking are not there from the start; the station's script sets them going
    // in the first passes.
    Passes(2);
    EXPECT_NE(space->GetAstronaut()->GetMotion(), nullptr);
    EXPECT_NE(space->GetAmbientProp(0)->GetCycler(), nullptr);
}

TEST_F(SpaceTest, GoToBeforeAnyPlanetDoesNothing) {
    StartSpace();
    Passes(2);
    ClickButton(space->GetGoToButton());
    EXPECT_FALSE(SoundPlayed(3067));
    // A real departure takes little more than 100 passes, so 200 without a change of room show
    // that none was begun.
    Passes(200);
    EXPECT_EQ(Room(), kRoomSpace);
    EXPECT_EQ(space->GetScene(), RoomSpace::SCENE_MAIN);
}

TEST_F(SpaceTest, ChoosingSpadesAndFlyingThere) {
    StartSpace();
    Passes(2);
    ClickButton(ButtonOf(kRoomSpades));
    EXPECT_EQ(space->GetSelectedGame(), kRoomSpades);
    kelActor* planet = space->GetPlanet();
    EXPECT_TRUE(planet->IsVisible());
    // The view, the place and the title cel 0 match the row of game 3 in the planet table further
    // down.
    EXPECT_EQ(planet->GetView(), 5051);
    EXPECT_EQ(planet->GetX(), 240);
    EXPECT_EQ(planet->GetY(), 140);
    EXPECT_EQ(planet->GetAlpha(), 150);
    EXPECT_NE(planet->GetCycler(), nullptr);
    EXPECT_TRUE(space->GetPlanetFrame()->IsVisible());
    EXPECT_TRUE(space->GetTitle()->IsVisible());
    EXPECT_EQ(space->GetTitle()->GetCel(), 0);
    ASSERT_FALSE(fake.sounds.empty());
    EXPECT_EQ(fake.sounds.back().number, 3065);
    EXPECT_EQ(fake.sounds.back().loops, -1);

    ClickButton(space->GetGoToButton());
    EXPECT_EQ(fake.sounds.back().number, 3067);
    // The click plays the sound, but the change of scene is looked for one pass later.
    Pass();
    EXPECT_EQ(space->GetScene(), RoomSpace::SCENE_THIRD);
    EXPECT_FALSE(space->GetPlanet()->IsVisible());
    // A second press during the departure is ignored.
    int sounds = static_cast<int>(fake.sounds.size());
    // Called on the button itself, so the press does not depend on where the button stands in this
    // scene.
    space->GetGoToButton()->Click();
    EXPECT_EQ(static_cast<int>(fake.sounds.size()), sounds);
    // Together with the pass above this makes 100, and the room must still be the same; the change
    // has to follow within three more.
    Passes(99);
    EXPECT_EQ(Room(), kRoomSpace);
    EXPECT_TRUE(PassUntilRoom(kRoomSpades, 3));
}

TEST_F(SpaceTest, EveryGameHasItsPlanetAndTitle) {
    StartSpace();
    // The rows go by game number and hold the sprite, its place and the cel of the title. Each
    // title cel from 0 to 13 occurs once, and the last three planets stand at (0, 0).
    const struct {
        int picture, x, y, title;
    } planets[14] = {
        {5047, 220, 116, 2}, {5043, 270, 100, 4}, {5046, 245, 144, 6}, {5051, 240, 140, 0}, {5048, 230, 123, 1},
        {5045, 230, 115, 9}, {5044, 240, 139, 5}, {5042, 220, 130, 11}, {5052, 185, 149, 7}, {5049, 225, 140, 10},
        {5041, 220, 112, 3}, {5065, 0, 0, 13},    {5066, 0, 0, 8},     {5067, 0, 0, 12},
    };
    for (int game = 0; game < 14; ++game) {
        // Selecting directly passes by the buttons, so games without a room can be checked too.
        space->SelectGame(game);
        kelActor* planet = space->GetPlanet();
        EXPECT_EQ(planet->GetView(), planets[game].picture) << game;
        EXPECT_EQ(planet->GetX(), planets[game].x) << game;
        EXPECT_EQ(planet->GetY(), planets[game].y) << game;
        EXPECT_EQ(space->GetTitle()->GetCel(), planets[game].title) << game;
    }
}

TEST_F(SpaceTest, APlanetOfAGameWithoutARoomIsGrayedAndCannotBeChosen) {
    StartSpace();
    Passes(2);
    NewGameButton* poker = ButtonOf(kRoomPoker);
    EXPECT_FALSE(poker->IsEnabled());
    EXPECT_EQ(poker->GetButtonState(), BUTTON_DISABLED);
    EXPECT_TRUE(ButtonOf(kRoomSpades)->IsEnabled());
    ClickButton(poker);
    // -1 stands for no game selected, so the Go To click below has nowhere to fly, just as at the
    // start.
    EXPECT_EQ(space->GetSelectedGame(), -1);
    EXPECT_FALSE(space->GetPlanet()->IsVisible());
    ClickButton(space->GetGoToButton());
    EXPECT_FALSE(SoundPlayed(3067));
    Passes(200);
    EXPECT_EQ(Room(), kRoomSpace);
    // Round the three scenes and back: still grayed, Spades still lit.
    for (int i = 0; i < 3; ++i)
        Click(20, 200);
    ASSERT_EQ(space->GetScene(), RoomSpace::SCENE_MAIN);
    EXPECT_FALSE(poker->IsEnabled());
    EXPECT_TRUE(ButtonOf(kRoomSpades)->IsEnabled());
}

TEST_F(SpaceTest, ADepartureRefusedForTooManyPlayersReturnsToTheStation) {
    StartSpace();
    game->Record().SetHomeRoom(kRoomSpace);
    const char* names[] = {"Tess", "Bob"};
    // Two named seats are filled before the departure; this is what makes the game ask its
    // question instead of entering Spades.
    for (int i = 0; i < 2; ++i) {
        SeatRecord& seat = game->Seat(i);
        seat.kind = 100;
        seat.picture = 0;
        seat.SetName(names[i]);
    }
    Passes(2);
    ClickButton(ButtonOf(kRoomSpades));
    ClickButton(space->GetGoToButton());
    // Enough for the whole departure: the flight test is still in space after 100 passes and
    // arrives at most three later.
    Passes(110);
    ASSERT_NE(game->GetTooManyDialog(), nullptr);
    EXPECT_EQ(Room(), kRoomSpace);
    // The station is back under the question, and the edges work again.
    EXPECT_EQ(space->GetScene(), RoomSpace::SCENE_MAIN);
    // After this answer the player stays in space, with the main scene usable again.
    game->GetTooManyDialog()->Button(1)->Click();
    Passes(2);
    EXPECT_EQ(Room(), kRoomSpace);
    EXPECT_TRUE(space->GetGameButton(0)->IsVisible());
    Click(20, 200);
    EXPECT_EQ(space->GetScene(), RoomSpace::SCENE_DOOR);
}

TEST_F(SpaceTest, TheEdgesStepThroughTheScenes) {
    StartSpace();
    Passes(2);
    // The x values 20 and 600 fall in the left and right edges and 320 between them, so only the
    // last leaves the room without a cursor of its own.
    Move(20, 200);
    EXPECT_EQ(SpecialRoom::RoomCursor(), os::CURSOR_108);
    Move(600, 200);
    EXPECT_EQ(SpecialRoom::RoomCursor(), os::CURSOR_111);
    Move(320, 200);
    EXPECT_EQ(SpecialRoom::RoomCursor(), 0);

    // Going left runs door, third, main. The right edge, tried further down, runs through the same
    // ring the other way.
    const int left[] = {RoomSpace::SCENE_DOOR, RoomSpace::SCENE_THIRD, RoomSpace::SCENE_MAIN};
    for (int scene : left) {
        Click(20, 200);
        // Leaving the station must stop its motion and blinking at once, before any pass. The main
        // scene is left out because its script needs passes to start them again.
        if (scene != RoomSpace::SCENE_MAIN) {
            EXPECT_EQ(space->GetAstronaut()->GetMotion(), nullptr);
            EXPECT_EQ(space->GetAmbientProp(0)->GetCycler(), nullptr);
        }
        EXPECT_EQ(space->GetScene(), scene);
        EXPECT_EQ(space->GetDoorButton()->IsVisible(), scene == RoomSpace::SCENE_DOOR);
        EXPECT_EQ(space->GetGameButton(0)->IsVisible(), scene == RoomSpace::SCENE_MAIN);
        EXPECT_EQ(space->GetAstronaut()->IsVisible(), scene == RoomSpace::SCENE_MAIN);
        Pass();
    }
    // Back in the main scene the station's script starts again: the
    // astronaut drifts and the lights blink.
    Pass();
    EXPECT_NE(space->GetAstronaut()->GetMotion(), nullptr);
    EXPECT_NE(space->GetAmbientProp(0)->GetCycler(), nullptr);

    const int right[] = {RoomSpace::SCENE_THIRD, RoomSpace::SCENE_DOOR, RoomSpace::SCENE_MAIN};
    for (int scene : right) {
        Click(600, 200);
        EXPECT_EQ(space->GetScene(), scene);
    }
}

TEST_F(SpaceTest, WhileTheFaceMakerIsOpenTheEdgesShowNoArrowsAndDoNothing) {
    StartSpace();
    Passes(2);
    Hooks().faceMakerOpen = [] { return true; };
    Move(20, 200);
    EXPECT_EQ(SpecialRoom::RoomCursor(), 0);
    Click(20, 200);
    Click(600, 200);
    // The hook is global and the fixture does not clear it, so it is reset here or the edges would
    // stay dead in later tests.
    Hooks().faceMakerOpen = nullptr;
    EXPECT_EQ(space->GetScene(), RoomSpace::SCENE_MAIN);
}

TEST_F(SpaceTest, TheDoorLeadsToTheStartRoomWhichBecomesHome) {
    StartSpace();
    // Home is the space room at first, so the start room found at the end must have been set by
    // the way through the door.
    game->Record().SetHomeRoom(kRoomSpace);
    Passes(2);
    Click(20, 200);
    ASSERT_EQ(space->GetScene(), RoomSpace::SCENE_DOOR);
    ClickButton(space->GetDoorButton());
    EXPECT_TRUE(SoundPlayed(3057));
    // The edges are dead while the door opens.
    Passes(31);
    // State 2 is the point where the button is gone and the second door sound has played, while
    // the room has not changed yet.
    EXPECT_EQ(space->GetScriptState(), 2);
    EXPECT_FALSE(space->GetDoorButton()->IsVisible());
    EXPECT_TRUE(SoundPlayed(3071));
    Click(600, 200);
    EXPECT_EQ(space->GetScene(), RoomSpace::SCENE_DOOR);
    EXPECT_TRUE(PassUntilRoom(kRoomStart, 60));
    EXPECT_EQ(game->Record().HomeRoom(), kRoomStart);
}

}  // namespace
