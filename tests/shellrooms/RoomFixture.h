#pragma once
// The shell's rooms on the real Game with fake scene services (a clock the
// test moves, sprites made in memory, recorded sounds) and the headless
// backend for the calendar and the menu bar.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../scene/FakeServices.h"
#include "os/Os.h"
#include "os/headless/Headless.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelRoom.h"
#include "shell/Game.h"

// Seconds since 1970 at noon (UTC) of a date.
int64_t NoonOf(int year, int month, int day);

class RoomTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game with the date and enters the room (the settings key
    // "Room" names it); the player is signed in unless told otherwise.
    void Start(int room, int64_t date = NoonOf(2026, 1, 15));
    void Pass();
    void Passes(int n);
    // Passes until the room is the one given, at most limit passes.
    bool PassUntilRoom(int room, int limit = 10);
    int Room() const { return game ? game->GetRoomNumber() : -1; }
    kelRoom* CurrentRoomObject() const { return game ? game->GetRoom() : nullptr; }

    void Move(int x, int y);
    void Down(int x, int y, bool right = false);
    void Up(int x, int y, bool right = false);
    void Click(int x, int y, bool right = false);
    void Key(int ch);

    // Sprite number -> one loop of cels, each the size given.
    void Sprite(int number, int cels, int w, int h, int ox = 0, int oy = 0);
    bool SoundPlayed(int number) const;

    FakeServices fake;
    Game* game = nullptr;
    bool signedIn = true;
    // Which room the game was in before the test's room (0..14 or a home
    // room); -1 none.
    int previousRoom = -1;
};
