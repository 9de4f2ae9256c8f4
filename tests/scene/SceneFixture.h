#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "FakeServices.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelRoom.h"

// A game whose rooms are plain kelRooms (or what the test's factory builds).
class TestGame : public kelGame {
public:
    std::function<kelRoom*(int)> factory;
    int built = 0;

    void ChangeRoom(int room) override {
        kelGame::ChangeRoom(room);
        if (room < 0)
            return;
        kelRoom* r = factory ? factory(room) : new kelRoom;
        ++built;
        if (!GetRoom())
            SetRoom(r);
        r->Init();
    }
};

// Fake services, a game, and its first room entered (number 100).
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.ini["Room"] = 100;
        game = new TestGame;
        Pass();
    }
    void TearDown() override { delete game; }

    // One working pass at the next tick.
    void Pass() {
        ++fake.ticks;
        game->Update();
    }
    void Passes(int n) {
        for (int i = 0; i < n; ++i)
            Pass();
    }
    kelRoom* Room() { return game->GetRoom(); }
    kelPlane* DefaultPlane() { return Room()->FirstPlane(); }

    FakeServices fake;
    TestGame* game = nullptr;
};
