// A card-game room on the headless platform with the generated resources at
// the fastest game speed, every frame drawn (or, as the harness runs, only
// the frames looked at: none during a game): complete games with the
// person's seat played by autoplay, or the room waiting for the person.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/Application.h"
#include "platform/Frame.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "resources/Resource.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"

namespace roombench {

// The program's generated packs beside bin/.
inline std::filesystem::path PacksFolder() {
    char exe[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return {};
    return std::filesystem::path(exe).parent_path().parent_path() / "resource";
}

// What a benchmark says of its game: the room, how to install it, and the
// room when it is the current one, and the title of the standings dialog
// shown now (null when none is).
struct RoomGame {
    const char* name;
    int room;
    void (*install)();
    BoardRoom* (*current)();
    const char* (*standingsTitle)();
    int64_t maxPasses;
};

class RoomFixture {
public:
    explicit RoomFixture(const RoomGame& g, bool autoplay = true) : game_(g) {
        oldCwd_ = std::filesystem::current_path();
        // A folder of its own, so that benchmarks of one room may run at once.
        std::string folder =
            (std::filesystem::temp_directory_path() / (std::string("zc_bench_") + g.name + "_XXXXXX")).string();
        if (mkdtemp(folder.data())) {
            dir_ = folder;
        } else {
            dir_ = std::filesystem::temp_directory_path() / (std::string("zc_bench_") + g.name);
            std::filesystem::remove_all(dir_);
        }
        std::filesystem::create_directories(dir_);
        std::filesystem::path packs = PacksFolder();
        if (!packs.empty() && std::filesystem::exists(packs))
            std::filesystem::create_directory_symlink(packs, dir_ / "resource");
        std::ofstream(dir_ / "KORVANTE.INI") << "[Settings]\nRoom=" << g.room << "\nConfirmQuit=0\n";
        std::filesystem::current_path(dir_);
        os::Init(os::Backend::Headless);
        SetSettingsFile((dir_ / "KORVANTE.INI").c_str());
        SetSeedOverride(true, 3);
        g.install();
        app_ = new Application;
        window_ = new Window;
        window_->Create();
        resources_ = new ResourceManager;
        shell_ = new Game;
        shell_->Record().SetName("Bench");
        shell_->Record().SetI32(urec::kSpeed, 0);
        shell_->Record().SetI32(urec::kSoundEffects, 0);
        for (int i = 0; i < 3 && !Room(); ++i)
            Pass();
        if (BoardRoom* room = Room())
            ready_ = room->SetAutoplay(autoplay);
    }
    ~RoomFixture() {
        delete shell_;
        delete resources_;
        delete window_;
        delete app_;
        SetSettingsFile(nullptr);
        SetSeedOverride(false, 0);
        os::Shutdown();
        std::filesystem::current_path(oldCwd_);
        std::filesystem::remove_all(dir_);
    }
    bool Ready() const { return ready_ && Room(); }
    Window* GetWindow() const { return window_; }
    void Pass() {
        os::headless::AdvanceClock(17);
        shell_->Update();
    }
    // Passes until a game-over standings dialog has been shown and closed.
    int64_t PlayToGameOver() {
        int64_t passes = 0;
        bool seen = false;
        for (; passes < game_.maxPasses; ++passes) {
            const char* title = game_.standingsTitle();
            if (title && std::strncmp(title, "Game Over", 9) == 0)
                seen = true;
            else if (seen && !title)
                break;
            Pass();
        }
        return passes;
    }

private:
    BoardRoom* Room() const { return game_.current(); }

    RoomGame game_;
    std::filesystem::path dir_, oldCwd_;
    Application* app_ = nullptr;
    Window* window_ = nullptr;
    ResourceManager* resources_ = nullptr;
    Game* shell_ = nullptr;
    bool ready_ = false;
};

// Whole games, reported as games per second and passes per game.
inline void RunRoomGames(benchmark::State& state, const RoomGame& g, bool drawWhenSeen = false) {
    RoomFixture f(g);
    if (!f.Ready()) {
        state.SkipWithError("the game room was not built");
        return;
    }
    VWindow::SetDrawWhenSeen(drawWhenSeen);
    int64_t games = 0, passes = 0;
    for (auto _ : state) {
        passes += f.PlayToGameOver();
        ++games;
    }
    VWindow::SetDrawWhenSeen(false);
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["passes_per_game"] = static_cast<double>(passes) / static_cast<double>(games);
}

}  // namespace roombench
