// Hearts: complete games of four computer seats. On the state alone (the
// rules and the computer player), and in the Hearts room on the headless
// platform at the fastest game speed, the person's seat played by autoplay
// and every frame drawn. One decision of the computer player, too.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsPlayout.h"
#include "games/hearts/HeartsStandings.h"
#include "games/hearts/RoomHearts.h"
#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "resources/Resource.h"
#include "shell/Game.h"

namespace {

void BM_ModelGame(benchmark::State& state) {
    Random random;
    random.Seed(1);
    HeartsAI ai;
    ai.SetRandom(&random);
    int64_t games = 0, hands = 0;
    for (auto _ : state) {
        hearts::HeartsState s;
        hands += hearts::PlayGame(s, ai, random, hearts::HeartsOptions());
        ++games;
    }
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["hands_per_game"] = static_cast<double>(hands) / static_cast<double>(games);
}
BENCHMARK(BM_ModelGame);

void BM_ChoosePlay(benchmark::State& state) {
    Random random;
    random.Seed(2);
    HeartsAI ai;
    ai.SetRandom(&random);
    // A position in the middle of a hand: deal, pass, three tricks.
    hearts::HeartsState s;
    for (int i = 0; i < 4; ++i)
        s.seats[i].type = 3;
    s.StartGame(hearts::HeartsOptions());
    s.BeginHand();
    uint8_t deck[52];
    std::memcpy(deck, s.deck, 52);
    hearts::ShuffleDeck(deck, random);
    s.ApplyDeal(deck);
    while (s.DealNext(nullptr) >= 0) {
    }
    s.SkipPassing();
    for (int k = 0; k < 13; ++k) {
        s.UpdateActingSeat();
        s.PlayToTrick(s.FirstLegalCard(s.actingSeat));
        if (s.AllPlayed()) {
            s.ScoreTrick();
            s.GatherTrick();
            s.CollectTrick();
        }
    }
    s.UpdateActingSeat();
    for (auto _ : state) {
        hearts::HeartsState copy = s;
        benchmark::DoNotOptimize(ai.ChoosePlay(copy, copy.actingSeat));
    }
}
BENCHMARK(BM_ChoosePlay);

// The program's generated packs beside bin/.
std::filesystem::path PacksFolder() {
    char exe[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return {};
    return std::filesystem::path(exe).parent_path().parent_path() / "resource";
}

struct RoomFixture {
    std::filesystem::path dir, oldCwd;
    Application* app = nullptr;
    Window* window = nullptr;
    ResourceManager* resources = nullptr;
    Game* game = nullptr;

    RoomFixture() {
        oldCwd = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / "zc_bench_hearts";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::path packs = PacksFolder();
        if (!packs.empty() && std::filesystem::exists(packs))
            std::filesystem::create_directory_symlink(packs, dir / "resource");
        std::ofstream(dir / "KORVANTE.INI") << "[Settings]\nRoom=2\nConfirmQuit=0\n";
        std::filesystem::current_path(dir);
        os::Init(os::Backend::Headless);
        SetSettingsFile((dir / "KORVANTE.INI").c_str());
        SetSeedOverride(true, 3);
        InstallHearts();
        app = new Application;
        window = new Window;
        window->Create();
        resources = new ResourceManager;
        game = new Game;
        game->Record().SetName("Bench");
        game->Record().SetI32(urec::kSpeed, 0);
        game->Record().SetI32(urec::kSoundEffects, 0);
        for (int i = 0; i < 3 && !CurrentRoomHearts(); ++i)
            Pass();
        if (RoomHearts* room = CurrentRoomHearts())
            room->SetAutoplay(true);
    }
    ~RoomFixture() {
        delete game;
        delete resources;
        delete window;
        delete app;
        SetSettingsFile(nullptr);
        SetSeedOverride(false, 0);
        os::Shutdown();
        std::filesystem::current_path(oldCwd);
        std::filesystem::remove_all(dir);
    }
    void Pass() {
        os::headless::AdvanceClock(17);
        game->Update();
    }
    HeartsGame* Hearts() {
        RoomHearts* room = CurrentRoomHearts();
        return room ? room->GetGame() : nullptr;
    }
    // Passes until a game-over standings dialog has been shown and closed.
    int64_t PlayToGameOver() {
        int64_t passes = 0;
        bool seen = false;
        for (; passes < 2000000; ++passes) {
            HeartsGame* h = Hearts();
            HeartsStandingsDialog* d = h ? h->GetStandings() : nullptr;
            if (d && std::strncmp(d->GetTitleText(), "Game Over", 9) == 0)
                seen = true;
            else if (seen && !d)
                break;
            Pass();
        }
        return passes;
    }
};

void BM_RoomGame(benchmark::State& state) {
    RoomFixture f;
    if (!f.Hearts()) {
        state.SkipWithError("the Hearts room was not built");
        return;
    }
    int64_t games = 0, passes = 0;
    for (auto _ : state) {
        passes += f.PlayToGameOver();
        ++games;
    }
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["passes_per_game"] = static_cast<double>(passes) / static_cast<double>(games);
}
BENCHMARK(BM_RoomGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
