// Full screen on a real X server (Xvfb, its screen read back from the file
// it keeps): the frame fills the screen and comes back to its place in the
// window, with a window manager and without one.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "os/Os.h"
#include "os/sdl/Sdl.h"
#include "tests/platform/TempDir.h"

extern char** environ;

namespace {

constexpr int kScreenW = 1024, kScreenH = 768;
constexpr uint32_t kFrame = 0x2060A0, kCorner = 0xFF00FF, kFar = 0x00FFFF;

// One Xvfb of its own, keeping its screen in a file.
class XServer {
public:
    explicit XServer(const std::string& dir) : dir_(dir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        std::string fd = std::to_string(fds[1]), screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-fbdir", dir_,
                                         "-nolisten", "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
        close(fds[1]);
        char number[16] = {};
        ssize_t n = pid_ ? read(fds[0], number, sizeof number - 1) : 0;
        close(fds[0]);
        if (n > 0) display_ = ":" + std::string(number, static_cast<size_t>(n - (number[n - 1] == '\n')));
    }
    ~XServer() {
        for (pid_t p : {wm_, pid_})
            if (p) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
    }
    const std::string& Display() const { return display_; }
    // Starts a small window manager on the display (with the server's own
    // font: no font package is needed).
    bool StartWindowManager() {
        setenv("DISPLAY", display_.c_str(), 1);
        char program[] = "evilwm", font[] = "-fn", fixed[] = "fixed";
        char* argv[] = {program, font, fixed, nullptr};
        if (posix_spawnp(&wm_, program, nullptr, nullptr, argv, environ) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return true;
    }
    // The screen as 0xRRGGBB pixels (an XWD image).
    bool Read(std::vector<uint32_t>* pixels) {
        std::ifstream in(dir_ + "/Xvfb_screen0", std::ios::binary);
        std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
        auto field = [&](int i) {
            const uint8_t* p = b.data() + 4 * i;
            return static_cast<uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
        };
        if (b.size() < 100) return false;
        uint32_t header = field(0), width = field(4), height = field(5), bpp = field(11), line = field(12),
                 colours = field(19);
        size_t start = header + static_cast<size_t>(colours) * 12;
        if (width != kScreenW || height != kScreenH || bpp != 32 || start + size_t(line) * height > b.size()) return false;
        pixels->assign(static_cast<size_t>(width) * height, 0);
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x) {
                const uint8_t* p = b.data() + start + size_t(y) * line + 4 * x;
                (*pixels)[size_t(y) * width + x] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            }
        return true;
    }

private:
    std::string dir_, display_;
    pid_t pid_ = 0, wm_ = 0;
};

// The play area: one colour, a square in its top-left corner and another
// in its bottom-right corner.
std::vector<uint8_t> g_buffer;
void MakeFrame() {
    g_buffer.assign(640 * 480 * 4, 0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uint32_t c = x < 8 && y < 8 ? kCorner : x >= 632 && y >= 472 ? kFar : kFrame;
            uint8_t* p = g_buffer.data() + (size_t(479 - y) * 640 + x) * 4;   // bottom-up rows
            p[0] = uint8_t(c), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c >> 16);
        }
}
void BlitFrame() {
    uint8_t* row0 = g_buffer.data() + 479 * 640 * 4;
    os::Blit(row0, -640 * 4, 640, 480, 0, 0, 0, 0, 640, 480);
}

// Where the squares are on the screen: the bounding boxes of each colour.
struct Box {
    int left = kScreenW, top = kScreenH, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};
struct Seen {
    Box corner, far, frame;
};
Seen Look(const std::vector<uint32_t>& s) {
    Seen out;
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            uint32_t c = s[size_t(y) * kScreenW + x];
            Box* b = c == kCorner ? &out.corner : c == kFar ? &out.far : c == kFrame ? &out.frame : nullptr;
            if (!b)
                continue;
            b->left = std::min(b->left, x), b->top = std::min(b->top, y);
            b->right = std::max(b->right, x), b->bottom = std::max(b->bottom, y);
        }
    return out;
}

// Runs the backend's events for a while, drawing the frame again whenever
// the window asks, as the program does.
void Settle(int ms = 600) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        os::Message m;
        while (os::PeekMessage(&m))
            if (m.message == WM_PAINT || m.message == WM_SIZE) {
                BlitFrame();
            }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    BlitFrame();
}

std::string Describe(const Seen& s) {
    char text[200];
    std::snprintf(text, sizeof text, "frame (%d,%d)-(%d,%d) corner (%d,%d)-(%d,%d) far (%d,%d)-(%d,%d)", s.frame.left,
                  s.frame.top, s.frame.right, s.frame.bottom, s.corner.left, s.corner.top, s.corner.right,
                  s.corner.bottom, s.far.left, s.far.top, s.far.right, s.far.bottom);
    return text;
}

int Threads() {
    int n = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        n += task.is_directory();
    return n;
}

struct Desktop {
    const char* name;
    bool windowManager;
    const char* renderDriver;   // SDL_RENDER_DRIVER, null for none
};

void PrintTo(const Desktop& d, std::ostream* out) { *out << d.name; }

class FullScreen : public ::testing::TestWithParam<Desktop> {
protected:
    void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }
};

TEST_P(FullScreen, TheFrameFillsTheScreenAndComesBackInPlace) {
    TempDir dir;
    XServer x(dir.Path().string());
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x.Display().c_str(), 1);
    if (GetParam().windowManager) {
        ASSERT_TRUE(x.StartWindowManager());
    }
    if (GetParam().renderDriver) setenv("SDL_RENDER_DRIVER", GetParam().renderDriver, 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(os::Init(os::Backend::Sdl));
    os::SetWindowProc([](uint32_t, WPARAM, LPARAM) -> LRESULT { return 0; });
    ASSERT_TRUE(os::CreateMainWindow("Zevra Card Games 3", 640, 480));
    MakeFrame();
    os::ShowMainWindow(false);
    Settle();
    std::vector<uint32_t> screen;
    ASSERT_TRUE(x.Read(&screen));
    Seen windowed = Look(screen);
    // Windowed: the play area at its own size, from the window's surface.
    EXPECT_STREQ(os::sdl::PresentingRenderer(), "");
    ASSERT_FALSE(windowed.corner.Empty()) << Describe(windowed);
    EXPECT_EQ(windowed.far.right - windowed.corner.left, 639) << Describe(windowed);
    EXPECT_EQ(windowed.far.bottom - windowed.corner.top, 479) << Describe(windowed);

    const int threads = Threads();
    ASSERT_TRUE(os::EnterFullScreen());
    Settle();
    // Xvfb draws GL with the processor: the software renderer shows the
    // picture, and no GL context (nor its threads) is made to find that out.
    EXPECT_STREQ(os::sdl::PresentingRenderer(), "software");
    EXPECT_LE(Threads(), threads);
    ASSERT_TRUE(x.Read(&screen));
    Seen full = Look(screen);
    // 1024 by 768 is 640 by 480 magnified 1.6 times: the frame reaches every edge.
    EXPECT_EQ(full.corner.left, 0) << Describe(full);
    EXPECT_EQ(full.corner.top, 0) << Describe(full);
    EXPECT_EQ(full.far.right, kScreenW - 1) << Describe(full);
    EXPECT_EQ(full.far.bottom, kScreenH - 1) << Describe(full);
    EXPECT_NEAR(full.corner.right, 12, 1) << Describe(full);

    os::LeaveFullScreen();
    Settle();
    ASSERT_TRUE(x.Read(&screen));
    Seen back = Look(screen);
    EXPECT_EQ(back.corner.left, windowed.corner.left) << Describe(back);
    EXPECT_EQ(back.corner.top, windowed.corner.top) << Describe(back);
    EXPECT_EQ(back.far.right, windowed.far.right) << Describe(back);
    EXPECT_EQ(back.far.bottom, windowed.far.bottom) << Describe(back);
    os::DestroyMainWindow();
    os::SetWindowProc(nullptr);
    os::Shutdown();
}

// A renderer SDL has no driver of (misspelt) leads to the choice made
// when none is named.
INSTANTIATE_TEST_SUITE_P(Desktops, FullScreen,
                         ::testing::Values(Desktop{"NoWindowManager", false, nullptr},
                                           Desktop{"AWindowManager", true, nullptr},
                                           Desktop{"AMisspeltRenderer", false, "opengl2x"}),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(info.param.name); });

}  // namespace
