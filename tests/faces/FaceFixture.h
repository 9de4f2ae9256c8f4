#pragma once
// A Game on fake services for the face tests: a fresh current folder with a
// face folder, sprites of the sizes and offsets a test gives, message boxes
// recorded with their captions and answered from a queue (No for a Yes/No
// box and OK for any other when the queue is empty), random draws from a
// queue (0 when it is empty), and the face maker put into the shell.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "os/Win.h"
#include "players/FaceFiles.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/Character.h"

class FaceServices : public FakeServices {
public:
    struct Box {
        std::string text, caption;
    };
    std::vector<Box> boxes;
    std::deque<int> answers;
    std::deque<int> draws;

    int MessageBox(const char* text, const char* caption, uint32_t flags) override {
        boxes.push_back({text, caption});
        if (answers.empty())
            return (flags & 0x0F) == MB_YESNO ? IDNO : IDOK;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    int RandomBelow(int n) override {
        if (draws.empty())
            return 0;
        int v = draws.front();
        draws.pop_front();
        return v < n ? v : n - 1;
    }
};

// A card table of the test's making (room 2).
class FaceTable : public BoardRoom {
public:
    std::vector<BoardCharacter*> owned;
    ~FaceTable() override {
        for (BoardCharacter* c : owned)
            delete c;
    }
};

class FaceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the game in the start room, or at the card table of room 2.
    void StartGame(bool atTable = false);
    void Pass();
    void Passes(int n) {
        for (int i = 0; i < n; ++i)
            Pass();
    }

    // Writes facemaker/facemaker.ini.
    static void WriteParts(const std::string& text);
    // A face file of the face folder holding the record.
    static void WriteFace(const std::string& fileName, const FaceRecord& record);
    static void WriteBytes(const std::string& path, const std::string& bytes);
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    // A plain face: the pictures given for parts 0..11 (0 absent), skin 1.
    static FaceRecord Face(std::initializer_list<int32_t> parts);
    // One sprite of one cel for each picture, w by h at offset (ox, oy).
    void Sprite(int picture, int w, int h, int ox, int oy, int cels = 1);
    // The sprites of a part's piece: p, p + 1, p + 2 alike.
    void Sprites3(int picture, int w, int h, int ox, int oy);
    // A player file in slot n naming a face.
    static void WritePlayer(int slot, const char* name, const char* face);

    std::string LastBox() const { return fake.boxes.empty() ? "" : fake.boxes.back().text; }
    std::string LastCaption() const { return fake.boxes.empty() ? "" : fake.boxes.back().caption; }

    FaceServices fake;
    Game* game = nullptr;

private:
    std::filesystem::path dir_, previousDir_;
};
