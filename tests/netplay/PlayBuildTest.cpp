// "./play" builds what "./play", "./play host" and "./play join" run: the
// programs "./play" starts are made by the targets it builds, and a program
// folder that holds only what those targets make (as the build's ninja file
// tells) is enough for a host and a friend to get into a game, with the
// resources and help pages their programs' folders link to.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "network/Launch.h"
#include "tests/netplay/Kit.h"

namespace {

using namespace kit;

const std::string kBuild = ZC_BINARY_DIR;

// The targets of "./play"'s build ("build.sh --target ...").
std::vector<std::string> PlayTargets() {
    std::string play = ReadText(std::string(ZC_SOURCE_DIR) + "/play");
    std::smatch found;
    std::vector<std::string> targets;
    if (!std::regex_search(play, found, std::regex("build\\.sh\"? --target ([^\\n]*)")))
        return targets;
    std::istringstream words(found[1].str());
    for (std::string w; words >> w;)
        targets.push_back(w);
    return targets;
}

// The files the build makes for the targets: each followed through phony
// edges to the outputs of edges that make something.
std::set<std::string> MadeBy(std::vector<std::string> targets) {
    std::set<std::string> made, seen;
    while (!targets.empty()) {
        std::string names;
        for (const std::string& t : targets)
            if (seen.insert(t).second)
                names += " " + t;
        targets.clear();
        if (names.empty())
            break;
        std::istringstream query(Capture("ninja -C " + kBuild + " -t query" + names + " 2>/dev/null"));
        std::string node, rule;
        bool inputs = false;
        for (std::string line; std::getline(query, line);) {
            if (!line.empty() && line[0] != ' ') {
                node = line.substr(0, line.rfind(':'));
                rule.clear();
                inputs = false;
            } else if (line.rfind("  input: ", 0) == 0) {
                rule = line.substr(9);
                inputs = true;
                if (rule != "phony")
                    made.insert(node);
            } else if (line.rfind("  outputs:", 0) == 0) {
                inputs = false;
            } else if (inputs && rule == "phony") {
                std::string in = line.substr(line.find_first_not_of(" |"));
                targets.push_back(in);
            }
        }
    }
    return made;
}

// A program folder of what was made: the programs copied (a program finds
// its files beside its own path), everything else linked; a stamp made
// stands for its folder, all of which its step made.
bool Mirror(const std::set<std::string>& made, const fs::path& to) {
    std::error_code error;
    for (const std::string& m : made) {
        fs::path from = fs::path(kBuild) / m;
        if (from.filename().string().rfind(".", 0) == 0) {
            fs::create_directories((to / m).parent_path(), error);
            for (const fs::directory_entry& e : fs::directory_iterator(from.parent_path(), error))
                fs::create_symlink(e.path(), to / fs::path(m).parent_path() / e.path().filename(), error);
            continue;
        }
        struct stat st;
        if (stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        fs::create_directories((to / m).parent_path(), error);
        if (st.st_mode & S_IXUSR)
            fs::copy_file(from, to / m, fs::copy_options::overwrite_existing, error);
        else
            fs::create_symlink(from, to / m, error);
        if (error)
            return false;
    }
    return true;
}

TEST(PlayBuild, WhatPlayStartsIsMadeByItsTargets) {
    std::vector<std::string> targets = PlayTargets();
    ASSERT_FALSE(targets.empty());
    std::set<std::string> made = MadeBy(targets);
    std::string play = ReadText(std::string(ZC_SOURCE_DIR) + "/play");
    std::regex runs("exec \"\\$ROOT/build/([^\"]+)\"");
    int programs = 0;
    for (std::sregex_iterator r(play.begin(), play.end(), runs), end; r != end; ++r, ++programs)
        EXPECT_TRUE(made.count((*r)[1].str())) << (*r)[1].str() << " is not made by ./play's build";
    EXPECT_GE(programs, 2);
}

TEST(PlayBuild, ItsTargetsAreEnoughForHostAndJoin) {
    TempDir dir("playbuild");
    ASSERT_TRUE(Mirror(MadeBy(PlayTargets()), dir.path / "build"));
    std::string netplay = (dir.path / "build" / "bin" / "netplay").string();
    ASSERT_TRUE(fs::exists(netplay)) << "./play's build makes no bin/netplay";
    fs::path hostHome = dir.path / "host", friendHome = dir.path / "friend";
    fs::create_directories(hostHome);
    fs::create_directories(friendHome);
    pid_t host = StartNetplay(hostHome, hostHome, {"host", "hearts", "2", "--name", "Anna"}, {}, netplay);
    std::string invitation;
    ASSERT_TRUE(WaitFor([&] { return !(invitation = InvitationOf(hostHome, 2)).empty(); }, 10000))
        << ReadText(hostHome / "netplay.err");
    net::Launch seat1;
    ASSERT_TRUE(net::ParseInvitation(invitation.c_str(), &seat1));
    pid_t join = StartNetplay(friendHome, friendHome, {"join", invitation, "--name", "Bert"}, {}, netplay);
    EXPECT_TRUE(SeatsCome(hostHome, seat1, {0, 1}, 30000))
        << ReadText(hostHome / "netplay.err") << ReadText(friendHome / "netplay.err");
    // What the seats' folders link to (the resources, the help pages) is there.
    int links = 0;
    for (const fs::path& home : {hostHome, friendHome})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(home / "zevracards" / "net"))
            if (e.is_symlink()) {
                ++links;
                EXPECT_TRUE(fs::exists(e.path())) << e.path() << " links to nothing";
            }
    EXPECT_GE(links, 4);
    for (pid_t launcher : {join, host}) {
        KillChild(launcher, "zevracards");
        WaitExit(launcher, 10000);
    }
}

}  // namespace
