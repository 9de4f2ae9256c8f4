// The resource step as the build runs it: what it says while it speaks and
// draws, and the same packs whether one or several processes speak.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TestText.h"

namespace fs = std::filesystem;

namespace {

// Runs resgen on the spoken chat remarks into a folder of its own; its
// standard output.
std::string RunResgen(const fs::path& folder, int threads) {
    const std::string command = std::string(ZC_BINARY_DIR "/bin/resgen --verbose --only 204,205,206,207,208,209,210,211") +
                                " --threads " + std::to_string(threads) + " --speech-cache " +
                                (folder / "speech").string() + " --out " + (folder / "out").string() + " 2>&1";
    int status = -1;
    std::string text = testtext::CommandOutput(command, &status);
    EXPECT_EQ(status, 0) << text;
    return text;
}

std::vector<std::string> Lines(const std::string& text, const std::string& start) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (line.compare(0, start.size(), start) == 0)
            out.push_back(line);
        at = end + 1;
    }
    return out;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(ResourceStep, SaysHowFarTheSpeechHasGotAndGivesTheSamePacksOnAnyNumberOfCores) {
    char name[] = "/tmp/zc_resgen_progress_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const fs::path folder = name;
    const std::string alone = RunResgen(folder / "one", 1);
    const std::string shared = RunResgen(folder / "four", 4);
    // Eight remarks are spoken: a line first, then one as each is done
    // (every tenth of them).
    std::vector<std::string> want = {"speech: 8 utterances to speak"};
    for (int done = 1; done <= 8; ++done)
        want.push_back("speech: " + std::to_string(done) + " of 8 spoken");
    want.push_back("speech: 8 utterances, 8 newly spoken (cache " + (folder / "four" / "speech").string() + ")");
    EXPECT_EQ(Lines(shared, "speech: "), want) << shared;
    EXPECT_EQ(Lines(alone, "drawing "), std::vector<std::string>{"drawing 8 resources"});
    // Then one as each resource is drawn (every tenth of them).
    std::vector<std::string> drawn;
    for (int done = 1; done <= 8; ++done)
        drawn.push_back("drawing: " + std::to_string(done) + " of 8 drawn");
    EXPECT_EQ(Lines(alone, "drawing: "), drawn) << alone;
    EXPECT_EQ(Lines(shared, "drawing: "), drawn) << shared;
    const std::string pack = Read(folder / "one" / "out" / "common2o.prf");
    EXPECT_GT(pack.size(), 8000u);
    EXPECT_EQ(Read(folder / "four" / "out" / "common2o.prf"), pack) << "the same bytes";
    // Spoken already: nothing is left to speak.
    EXPECT_EQ(Lines(RunResgen(folder / "four", 4), "speech: "),
              std::vector<std::string>{"speech: 8 utterances, 0 newly spoken (cache " +
                                       (folder / "four" / "speech").string() + ")"});
    fs::remove_all(folder);
}
