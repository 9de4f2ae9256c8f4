// ./play in a copy of the source tree whose set-up and build steps only
// say they ran: the packs reach the data folder as links to the build's,
// and the program starts there.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// The parent folders come first, because a stream does not create them. The stream is a temporary
// that closes at the end of its statement, so the file is complete before its permissions change.
void Write(const fs::path& path, const std::string& text, bool executable = false) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    if (executable)
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

// A file that cannot be opened reads as an empty string, so a missing result shows up as a failed
// comparison.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(Play, LinksThePacksIntoTheDataFolderAndStartsTheProgramThere) {
    char name[] = "/tmp/zc_play_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const fs::path tmp = name, root = tmp / "tree", data = tmp / "xdg" / "zevracards";
    fs::create_directories(root);
    fs::copy_file(fs::path(ZC_SOURCE_DIR) / "play", root / "play");
    // Both scripts append to one "steps" file at the top of the tree, which records their order as
    // well as their arguments.
    Write(root / "scripts" / "setup.sh", "#!/bin/sh\necho setup >> \"$(dirname \"$0\")/../steps\"\n", true);
    Write(root / "scripts" / "build.sh", "#!/bin/sh\necho build \"$@\" >> \"$(dirname \"$0\")/../steps\"\n", true);
    Write(root / "build" / "resource" / "common.prf", "the common pack");
    Write(root / "build" / "resource" / "chars.prf", "the characters");
    // From build/bin, two folders up is the tree again, so the working folder and the arguments
    // land in root/started.
    Write(root / "build" / "bin" / "zevracards", "#!/bin/sh\necho \"$(pwd) $*\" > \"$(dirname \"$0\")/../../started\"\n",
          true);
    // A copy an earlier run left behind.
    Write(data / "resource" / "common.prf", "an old copy");

    const std::string command = "XDG_DATA_HOME='" + (tmp / "xdg").string() + "' sh '" + (root / "play").string() +
                                "' -relogin > '" + (tmp / "out").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(tmp / "out");
    EXPECT_EQ(Read(root / "steps"), "setup\nbuild --target zevracards netplay resource_packs help_pages\n");
    // The old common.prf was a regular file, so this also proves that it was replaced by a link.
    for (const char* pack : {"common.prf", "chars.prf"}) {
        EXPECT_TRUE(fs::is_symlink(data / "resource" / pack)) << pack;
        EXPECT_EQ(fs::read_symlink(data / "resource" / pack), root / "build" / "resource" / pack) << pack;
    }
    EXPECT_EQ(Read(data / "resource" / "common.prf"), "the common pack");
    // The shell may report its folder with links resolved, hence the canonical form of the
    // expected path.
    EXPECT_EQ(Read(root / "started"), fs::canonical(data).string() + " -relogin\n");
    fs::remove_all(tmp);
}
