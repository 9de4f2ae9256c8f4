// PNG writing and reading.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "os/Png.h"

namespace {

// Puts the test files in the build folder, so a run does not depend on the current directory.
std::string TempPath(const char* name) { return std::string(ZC_BINARY_DIR) + "/" + name; }

TEST(Png, WrittenPictureReadsBackExactly) {
    const int w = 37, h = 5;   // an odd width: no row padding in the file
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    // The cast wraps at 256, and as 7 shares no factor with 256, any 256 bytes in a row differ. A
    // shifted row or swapped channel therefore shows up.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7);
    std::string path = TempPath("png_roundtrip.png");
    ASSERT_TRUE(os::WritePng(path.c_str(), rgb.data(), w, h));
    std::vector<uint8_t> back;
    int bw = 0, bh = 0;
    ASSERT_TRUE(os::ReadPng(path.c_str(), &back, &bw, &bh));
    EXPECT_EQ(bw, w);
    EXPECT_EQ(bh, h);
    EXPECT_EQ(back, rgb);
    std::remove(path.c_str());
}

TEST(Png, BadInputIsRefused) {
    // Twelve bytes are exactly 2 x 2 pixels of 3 bytes, as the valid write further down needs.
    std::vector<uint8_t> rgb(12, 0);
    EXPECT_FALSE(os::WritePng(TempPath("no/such/folder.png").c_str(), rgb.data(), 2, 2));
    EXPECT_FALSE(os::WritePng(TempPath("zero.png").c_str(), rgb.data(), 0, 2));
    std::vector<uint8_t> back;
    int w, h;
    EXPECT_FALSE(os::ReadPng(TempPath("missing.png").c_str(), &back, &w, &h));
    // a file cut short after a valid start
    std::string path = TempPath("png_cut.png");
    ASSERT_TRUE(os::WritePng(path.c_str(), rgb.data(), 2, 2));
    FILE* f = std::fopen(path.c_str(), "rb");
    std::vector<char> bytes(4096);
    size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // Opening with "wb" empties the file first, so only the first half of the picture is left on
    // disk.
    f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, n / 2, f);
    std::fclose(f);
    EXPECT_FALSE(os::ReadPng(path.c_str(), &back, &w, &h));
    EXPECT_TRUE(back.empty());
    std::remove(path.c_str());
}

}  // namespace
