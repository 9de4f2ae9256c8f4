#pragma once
// A Game on the headless platform for the dialogs: scene services with a
// tick the test advances, message boxes recorded and answered from a queue,
// a fresh current folder for the player files and an INI file for
// "LastLogin".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "os/Win.h"
#include "platform/IniFile.h"
#include "shell/Game.h"
#include "shell/ShellRoom.h"
#include "shell/UserRecord.h"
#include "tests/support/FakeServices.h"

using DialogServices = FakeServices;

// A card-table room of a game: only what the dialogs ask of it.
class FakeTableRoom : public ShellRoom {
public:
    int IsPreGame() override { return preGame; }
    int preGame = 1;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the game and enters its first room (the start room unless the
    // test registered a game room and set "Room").
    void StartGame();
    void Pass();
    void Passes(int n) {
        for (int i = 0; i < n; ++i)
            Pass();
    }
    // Writes a player file for slot n; returns its record.
    UserRecord MakePlayer(int slot, const char* name, int picture = 0);
    // Makes a player the current one, in seat 0.
    void SignIn(const char* name, int slot, int picture = 0);
    std::string LastLogin();
    void SetLastLoginValue(const char* name);
    std::string ReadFile(const std::string& path) const;
    bool Exists(const std::string& path) const { return std::filesystem::exists(path); }
    // The text of the last message box ("" when none).
    std::string LastBox() const { return fake.boxes.empty() ? "" : fake.boxes.back().text; }

    DialogServices fake;
    Game* game = nullptr;
    std::unique_ptr<IniFile> settings;

private:
    std::filesystem::path dir_, previousDir_;
    scene::Services* previousServices_ = nullptr;
};

// Registers a fake card-table room for a game number.
void RegisterFakeTable(int game);
