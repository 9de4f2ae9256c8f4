/*
 * Gives a test its own working directory for the object's lifetime: the constructor empties and
 * enters it, the destructor goes back and deletes it. Record builds a user record in memory,
 * Player files it under a slot number through Raw, and Read loads a file back whole. Relative
 * names are resolved against the process's current directory, so the helpers reach this folder
 * only while it is current.
 */
#pragma once
// A fresh current folder for one test, with helpers that lay player files
// into it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/UserRecord.h"

class PlayerFolder {
public:
    PlayerFolder() {
        // Null while no test runs, so the object must be built inside a test or its fixture.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(ZC_BINARY_DIR) / "testtmp" /
                (std::string("players.") + info->test_suite_name() + "." + info->name());
        // An interrupted run leaves its folder behind; clearing it first keeps old files out.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~PlayerFolder() {
        // Left before it is deleted, as some systems refuse to remove a current directory.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(path_);
    }

    // A zeroed record with a few plausible fields and the name.
    static UserRecord Record(const char* name) {
        UserRecord r{};
        r.SetName(name);
        r.SetPicture(0);
        r.SetI32(56, 1);
        r.SetI32(64, 1);
        r.SetI32(68, 1);
        r.SetI32(76, 4);
        r.SetI32(80, 7);
        r.SetI32(92, 27001);
        r.SetI32(96, 2800);
        r.SetI32(100, 9000);
        std::memset(r.bytes + 105, 1, 400);
        for (int i = 0; i < 20; ++i)
            r.SetI32(508 + 4 * i, 1);
        std::memset(r.bytes + 608, 1, 20);
        r.SetI32(632, 1);
        r.SetI32(636, 1);
        r.SetI16(640, 30);
        r.SetI16(642, 5);
        for (int g = 0; g < 15; ++g)
            r.SetI16(764 + 2 * g, 5);
        return r;
    }
    // Writes a player file for slot n with that name; returns the record.
    UserRecord Player(int n, const char* name) const {
        UserRecord r = Record(name);
        std::string file = "user" + std::to_string(n) + ".log";
        // Set before the bytes are written, so the file and the returned record agree; slot 3
        // gives user3.log.
        r.SetFileName(file.c_str());
        Raw(file, std::string(reinterpret_cast<const char*>(r.bytes), sizeof r.bytes));
        return r;
    }
    void Raw(const std::string& name, const std::string& bytes) const {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path old_;
};
