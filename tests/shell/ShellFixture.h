#pragma once
// A Game on the headless platform with scene services the test drives: a
// tick the test advances, settings from a map, message boxes recorded and
// answered from a queue, and a fresh current folder for the player files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "os/Win.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoom.h"
#include "tests/support/FakeServices.h"

using ShellServices = FakeServices;

// A game room that records what the menu commands ask of it.
class FakeGameRoom : public ShellRoom {
public:
    explicit FakeGameRoom(int menu) : menu_(menu) {}
    void Init() override;
    int IsPreGame() override { return preGame; }
    void NewGame() override { calls.push_back("NewGame"); }
    void SaveGameDialog(int mode) override { calls.push_back("SaveGameDialog " + std::to_string(mode)); }
    void WriteSaveSeats() override { calls.push_back("WriteSaveSeats"); }
    void PackGameState() override { calls.push_back("PackGameState"); }
    void ShowStandings() override { calls.push_back("ShowStandings"); }

    int preGame = 1;
    std::vector<std::string> calls;

private:
    int menu_;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the game and enters its first room.
    void StartGame();
    // One working pass at the next tick.
    void Pass();
    void Passes(int n) {
        for (int i = 0; i < n; ++i)
            Pass();
    }
    // Signs a player into seat index (and the record, for seat 0).
    void SignIn(int index, const char* name);
    FakeGameRoom* GameRoom() { return dynamic_cast<FakeGameRoom*>(game->GetRoom()); }
    std::string Folder() const { return dir_.string(); }
    // Lines the headless platform logged since the last call.
    std::vector<std::string> TakeOsLog();

    ShellServices fake;
    Game* game = nullptr;

private:
    std::filesystem::path dir_, previousDir_;
    scene::Services* previousServices_ = nullptr;
};

// Registers fake rooms for the games given (with their menus).
void RegisterFakeGameRooms(std::initializer_list<int> games);
