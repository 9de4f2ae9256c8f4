// The SDL backend starts on the offscreen video driver, opens its window,
// shows a blitted frame under its menu strip and turns events into messages.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "os/Os.h"
#include "os/Png.h"
#include "os/sdl/Sdl.h"

namespace {

std::vector<os::Message> Drain() {
    std::vector<os::Message> out;
    os::Message m;
    while (os::PeekMessage(&m)) out.push_back(m);
    return out;
}

void PushKey(uint32_t type, SDL_Keycode key, uint16_t mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
    SDL_PushEvent(&e);
}

void PushButton(uint32_t type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

TEST(SdlMessageBox, LongTextIsWrappedAtSpaces) {
    EXPECT_EQ(os::sdl::WrapMessageText("one two three four", 9), "one two\nthree\nfour");
    // kept: existing breaks, double spaces inside a line, a word longer than a line
    EXPECT_EQ(os::sdl::WrapMessageText("ab.  cd\nefghijklmnop q", 8), "ab.  cd\nefghijklmnop\nq");
    EXPECT_EQ(os::sdl::WrapMessageText("", 8), "");
}

// Help pages and web addresses are handed to "xdg-open": the set-up installs it.
TEST(SdlDocuments, TheDocumentOpenerIsOnThePath) {
    const char* path = std::getenv("PATH");
    ASSERT_NE(path, nullptr);
    bool found = false;
    std::string all(path);
    for (size_t start = 0; start <= all.size() && !found;) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string folder = all.substr(start, end - start);
        if (!folder.empty()) found = access((folder + "/xdg-open").c_str(), X_OK) == 0;
        start = end + 1;
    }
    EXPECT_TRUE(found);
}

// The opener runs on its own; when it ends with a failure (it found no
// browser), the window is told.
TEST(SdlDocuments, AnOpenerThatFailsIsReported) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!os::Init(os::Backend::Sdl)) GTEST_SKIP() << "SDL cannot start here";
    ASSERT_TRUE(os::CreateMainWindow("Zevra Card Games 3", 640, 480));
    std::string folder = std::string(ZC_BINARY_DIR) + "/testtmp/SdlDocuments";
    std::string oldPath = std::getenv("PATH");
    for (int exitCode : {3, 0}) {
        std::system(("rm -rf " + folder + " && mkdir -p " + folder).c_str());
        FILE* f = std::fopen((folder + "/xdg-open").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "#!/bin/sh\nexit %d\n", exitCode);
        std::fclose(f);
        chmod((folder + "/xdg-open").c_str(), 0755);
        setenv("PATH", (folder + ":" + oldPath).c_str(), 1);
        ASSERT_TRUE(os::OpenDocument("https://example.invalid/page"));
        setenv("PATH", oldPath.c_str(), 1);
        bool failed = false;
        for (int i = 0; i < 100 && !failed; ++i) {
            for (const os::Message& m : Drain())
                failed = failed || m.message == WM_DOCUMENT_FAILED;
            SDL_Delay(5);
        }
        EXPECT_EQ(failed, exitCode != 0) << exitCode;
    }
    std::system(("rm -rf " + folder).c_str());
    os::DestroyMainWindow();
    os::Shutdown();
}

TEST(SdlSmoke, WindowFrameAndMessages) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!os::Init(os::Backend::Sdl)) GTEST_SKIP() << "SDL cannot start here";
    static std::vector<uint32_t> sent;
    sent.clear();
    os::SetWindowProc([](uint32_t message, WPARAM, LPARAM) -> LRESULT {
        sent.push_back(message);
        return 0;
    });
    ASSERT_TRUE(os::CreateMainWindow("Zevra Card Games 3", 640, 480));
    ASSERT_EQ(sent, (std::vector<uint32_t>{WM_CREATE}));
    os::ShowMainWindow(false);
    int bar = os::sdl::MenuBarHeight();
    EXPECT_GT(bar, 0);
    os::ClientInfo c = os::Client();
    EXPECT_EQ(c.width, 640);
    EXPECT_EQ(c.height, 480);

    // A red frame with one green pixel at (10, 20).
    std::vector<uint8_t> buffer(640 * 480 * 4, 0);
    for (size_t i = 0; i < buffer.size(); i += 4) buffer[i + 2] = 200;
    uint8_t* row0 = buffer.data() + 479 * 640 * 4;
    uint8_t* p = row0 - 20 * 640 * 4 + 10 * 4;
    p[0] = 0, p[1] = 255, p[2] = 0;
    ASSERT_TRUE(os::Blit(row0, -640 * 4, 640, 480, 0, 0, 0, 0, 640, 480));
    std::string path = std::string(ZC_BINARY_DIR) + "/sdl_smoke.png";
    ASSERT_TRUE(os::sdl::WriteScreenshot(path.c_str()));
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(os::ReadPng(path.c_str(), &rgb, &w, &h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480 + bar);
    auto at = [&](int x, int y) { return rgb[(static_cast<size_t>(y) * w + x) * 3 + 1]; };
    EXPECT_EQ(at(10, 20 + bar), 255);   // the play area sits below the strip
    EXPECT_EQ(rgb[(static_cast<size_t>(bar + 1) * w) * 3], 200);
    EXPECT_EQ(rgb[(static_cast<size_t>(2) * w + 1) * 3], 0xD4);   // the strip
    std::remove(path.c_str());

    Drain();
    os::PostMessage(WM_COMMAND, 40011, 0);
    os::Message m;
    ASSERT_TRUE(os::PeekMessage(&m));
    EXPECT_EQ(m.message, WM_COMMAND);
    EXPECT_EQ(m.wParam, 40011u);

    // Keys: a letter with its character, Ctrl+A as character 1.
    PushKey(SDL_KEYDOWN, SDLK_q);
    PushKey(SDL_KEYUP, SDLK_q);
    PushKey(SDL_KEYDOWN, SDLK_a, KMOD_LCTRL);
    auto ms = Drain();
    ASSERT_GE(ms.size(), 4u);
    EXPECT_EQ(ms[0].message, WM_KEYDOWN);
    EXPECT_EQ(ms[0].wParam, static_cast<WPARAM>('Q'));
    EXPECT_EQ(ms[1].message, WM_KEYUP);
    EXPECT_EQ(ms[2].message, WM_KEYDOWN);
    EXPECT_EQ(ms[3].message, WM_CHAR);
    EXPECT_EQ(ms[3].wParam, 1u);

    // Typed text is characters; the text of Alt+X or Ctrl+X is not, even when
    // the modifier is released before the events are read.
    PushKey(SDL_KEYDOWN, SDLK_x);
    PushText("x");
    PushKey(SDL_KEYDOWN, SDLK_x, KMOD_LALT);
    PushText("x");
    PushKey(SDL_KEYDOWN, SDLK_y, KMOD_LCTRL);
    PushText("y");
    PushKey(SDL_KEYDOWN, SDLK_z);
    PushText("z");
    std::string typed;
    for (const os::Message& k : Drain())
        if (k.message == WM_CHAR && k.wParam >= 32) typed += static_cast<char>(k.wParam);
    EXPECT_EQ(typed, "xz");

    // A click in the client area comes in client coordinates.
    PushButton(SDL_MOUSEBUTTONDOWN, 30, bar + 40);
    PushButton(SDL_MOUSEBUTTONUP, 30, bar + 40);
    ms = Drain();
    ASSERT_EQ(ms.size(), 2u);
    EXPECT_EQ(ms[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(ms[0].lParam, MAKELPARAM(30, 40));

    // F10 gives the bar the keyboard; Enter opens "File", Enter chooses "E&xit".
    PushKey(SDL_KEYDOWN, SDLK_F10);
    PushKey(SDL_KEYUP, SDLK_F10);
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    ms = Drain();
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_EQ(ms[0].message, WM_COMMAND);
    EXPECT_EQ(ms[0].wParam, 57665u);
    // Alt+Enter goes to the program.
    PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    ms = Drain();
    ASSERT_GE(ms.size(), 1u);
    EXPECT_EQ(ms[0].message, WM_SYSKEYDOWN);
    EXPECT_EQ(ms[0].wParam, static_cast<WPARAM>(VK_RETURN));

    os::SetWindowProc(nullptr);
    os::Shutdown();
}

}  // namespace
