// A program started for a network game whose launch file is missing or
// damaged says so in a box (the validation refuses the launch) instead of
// going back to the game choice without a word.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "network/Launch.h"
#include "network/ServiceLibrary.h"
#include "scene/SceneServices.h"
#include "tests/netplay/Kit.h"

namespace {

using namespace kit;

struct Boxes : scene::Services {
    int MessageBox(const char* text, const char* caption, uint32_t) override {
        shown.push_back(std::string(caption) + ": " + text);
        return 1;
    }
    std::vector<std::string> shown;
};

// The validation of a launch with the launch file text in the folder (none
// when text is null): its result and the boxes it showed.
int Validate(const fs::path& folder, const char* text, Boxes* boxes) {
    fs::remove(folder / net::kLaunchFile);
    if (text) {
        FILE* f = std::fopen((folder / net::kLaunchFile).c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
    }
    auto validate = reinterpret_cast<net::TNWValidateFn>(
        net::FindEntryPoint(net::LaunchValidationLibrary(), "TNWValidate"));
    char here[4096];
    if (!validate || !getcwd(here, sizeof here) || chdir(folder.c_str()) != 0)
        return -99;
    scene::Services* before = scene::InstallServices(boxes);
    uint8_t token[20];
    int32_t seat = 0, port = 0;
    int result = validate("ZevraCard2", token, &seat, &port, "", "zevracards -startNetGame", 1);
    scene::InstallServices(before);
    return chdir(here) == 0 ? result : -99;
}

TEST(LaunchFile, AMissingOrDamagedOneIsToldInABox) {
    TempDir dir("launchfile");
    const std::string good = "zc1:127.0.0.1:1883:abcdef:1:passw0rd";
    const std::string longName(1100, 'x');
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"no launch file", "", "no launch file \"netgame.ini\""},
        {"a damaged invitation", "[Launch]\nInvitation=zc1:127.0.0.1:port:abcdef:1:passw0rd\n", "its invitation"},
        {"no invitation", "[Launch]\nName=Bert\n", "no invitation"},
        {"a damaged number of seats", "[Launch]\nInvitation=" + good + "\nGame=Hearts\nSeats=many\n",
         "its number of seats"},
        {"a line too long", "[Launch]\nInvitation=" + good + "\nName=" + longName + "\n", "a line longer than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes boxes;
        EXPECT_EQ(Validate(dir.path, c.text.empty() ? nullptr : c.text.c_str(), &boxes), -1);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].rfind("Network Error: ", 0), 0u) << boxes.shown[0];
        EXPECT_NE(boxes.shown[0].find("\"netgame.ini\""), std::string::npos) << boxes.shown[0];
        EXPECT_NE(boxes.shown[0].find(c.says), std::string::npos) << boxes.shown[0];
    }
    // A good one shows nothing.
    Boxes boxes;
    EXPECT_EQ(Validate(dir.path, ("[Launch]\nInvitation=" + good + "\n").c_str(), &boxes), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
