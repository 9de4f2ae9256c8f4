// On a machine without a sound device, the SDL backend tries the device
// once, says once that there is none, and plays silently after that
// (every try makes the sound system print its complaints).
#include <SDL.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "os/Os.h"
#include "tests/support/TestText.h"

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(SdlAudio, AMissingDeviceIsTriedOnceAndToldOnce) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // ALSA on a machine without a sound card.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::string errors = (std::filesystem::temp_directory_path() / ("zc-sdl-audio-" + std::to_string(getpid()) + ".txt")).string();
    std::fflush(stderr);
    int saved = dup(2);
    int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, 2);
    close(file);
    bool started = os::Init(os::Backend::Sdl);
    bool opened = started && os::AudioOpen(22050, 16, 2);
    std::fflush(stderr);
    std::string first = testtext::FileText(errors);
    bool again = false;
    for (int i = 0; started && i < 3; ++i)
        again = os::AudioOpen(22050, i == 1 ? 8 : 16, 1 + i % 2) || again;
    std::fflush(stderr);
    std::string later = testtext::FileText(errors);
    if (started)
        os::Shutdown();
    dup2(saved, 2);
    close(saved);
    std::remove(errors.c_str());
    if (!started || opened || std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "") == "dummy")
        GTEST_SKIP() << "SDL can't start here or this machine has a sound device";
    EXPECT_FALSE(again);
    EXPECT_EQ(Count(first, "No sound device"), 1) << first;
    EXPECT_EQ(later, first);
}

}  // namespace
