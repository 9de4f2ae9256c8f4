#pragma once
// A Game on the headless platform with scene services the test drives: a
// tick the test advances, settings from a map, message boxes recorded and
// answered from a queue, and a fresh current folder for the player files.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "os/Win.h"
#include "scene/SceneServices.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/ShellRoom.h"

struct Box {
    std::string text, caption;
    uint32_t flags;
};

class ShellServices : public scene::Services {
public:
    uint32_t TimerTicks() override { return ticks; }
    int IniInt(const char* key, int def) override {
        auto it = ini.find(key);
        return it == ini.end() ? def : it->second;
    }
    int MessageBox(const char* text, const char* caption, uint32_t flags) override {
        boxes.push_back({text, caption, flags});
        if (answers.empty())
            return (flags & 0x0F) == 0x04 ? 7 : 1;   // No for Yes/No boxes, else OK
        int a = answers.front();
        answers.pop_front();
        return a;
    }

    uint32_t ticks = 1;
    std::map<std::string, int> ini;
    std::vector<Box> boxes;
    std::deque<int> answers;
};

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
