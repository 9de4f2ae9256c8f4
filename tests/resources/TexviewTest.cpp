// The texview tool, run as a program.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "os/Png.h"
#include "resources/writers/PrfWriter.h"
#include "resources/writers/TexWriter.h"
#include "tests/resources/TestSupport.h"

using namespace testsupport;

namespace {

// Runs the built program through the shell, so args is split on spaces and file names resolve
// against the current directory. The exit code comes back only after a normal exit. A program
// killed by a signal gives -1, which matches none of the codes expected below.
int Texview(const std::string& args) {
    const std::string cmd = std::string(ZC_BINARY_DIR) + "/bin/texview " + args + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Texview, DrawsTheCelOnItsBackground) {
    ScratchFolder scratch;
    // Loop 1, cel 0: 3 by 2, left column transparent, then red and half-green.
    reswrite::TexCel blank;
    blank.width = blank.height = 1;
    blank.rgba = {0, 0, 0, 0};
    reswrite::TexCel cel;
    cel.width = 3;
    cel.height = 2;
    for (int y = 0; y < 2; ++y) {
        const uint8_t px[12] = {9, 9, 9, 0, 255, 0, 0, 255, 0, 255, 0, 128};
        cel.rgba.insert(cel.rgba.end(), px, px + 12);
    }
    std::vector<reswrite::TexLoop> loops(2);
    loops[0].cels.push_back(blank);
    loops[1].cels.push_back(cel);
    std::vector<uint8_t> tex;
    ASSERT_TRUE(reswrite::BuildTex(loops, reswrite::TexOptions{}, &tex));
    WriteFile("s.TEX", tex);
    reswrite::PrfWriter w;
    // Type 8 and number 444 are the key that the --pack run below looks up, so both runs draw from
    // the same bytes.
    w.Add(8, 444, tex, "a sprite");
    ASSERT_TRUE(w.WriteFile("p.prf"));

    for (const std::string& args : {std::string("s.TEX 1 0 out.png"), std::string("--pack p.prf 444 1 0 out.png")}) {
        // Without this, the picture left by the first run could satisfy the second one.
        std::remove("out.png");
        ASSERT_EQ(Texview(args), 0) << args;
        std::vector<uint8_t> rgb;
        int width = 0, height = 0;
        ASSERT_TRUE(os::ReadPng("out.png", &rgb, &width, &height));
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
        // The first row is enough, as both rows are alike. The clear pixel shows the background
        // 0x40, 0x80, 0xC0 and the red one replaces it. The half-green one blends to 32, 192, 96:
        // for green, (128 - 255) * 128 >> 8 is -64, and 128 + 64 is 192.
        EXPECT_EQ(std::vector<uint8_t>(rgb.begin(), rgb.begin() + 9),
                  (std::vector<uint8_t>{0x40, 0x80, 0xC0, 255, 0, 0,
                                        static_cast<uint8_t>(0x40 - ((0x40 * 128) >> 8)),
                                        static_cast<uint8_t>(0x80 - (((0x80 - 255) * 128) >> 8)),
                                        static_cast<uint8_t>(0xC0 - ((0xC0 * 128) >> 8))}));
    }
    EXPECT_EQ(Texview("s.TEX 1 1 out.png"), 4);     // no such cel
    EXPECT_EQ(Texview("s.TEX 0 0 out.png"), 0);
    // A number absent from the pack and a file with unusable contents both exit with 3, while a
    // file that does not exist exits with 2.
    EXPECT_EQ(Texview("--pack p.prf 445 0 0 out.png"), 3);
    EXPECT_EQ(Texview("missing.TEX 0 0 out.png"), 2);
    WriteFile("bad.TEX", std::vector<uint8_t>(800, 0xFF));
    EXPECT_EQ(Texview("bad.TEX 0 0 out.png"), 3);
    EXPECT_EQ(Texview("s.TEX x 0 out.png"), 1);
}

}  // namespace
