// The Spades rules and computer player without the table's pictures: a bid,
// a card chosen in the middle of a hand, a whole hand of four computer
// players, the scoring of a hand, and the state record written and read.
// And complete games in the Spades room on the headless platform at the
// fastest game speed, the person's seat played by autoplay and every frame
// drawn.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "games/spades/RoomSpades.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesScoring.h"
#include "games/spades/SpadesTable.h"
#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "resources/Resource.h"
#include "shell/Game.h"

using namespace spades;

namespace {

// A freshly dealt first hand from a deck shuffled with the seed.
void Deal(SpadesState& s, int seed) {
    Random r;
    r.Seed(seed);
    s.NewGame();
    s.BeginHand();
    uint8_t deck[kDeckSize];
    std::memcpy(deck, s.deck, kDeckSize);
    ShuffleDeck(deck, r);
    s.ApplyDeal(deck);
    uint8_t code;
    while (s.DealNext(&code) >= 0) {
    }
}

void Bids(SpadesGame& g) {
    SpadesState& s = g.State();
    for (int i = 0; i < kSeats; ++i) {
        s.UpdateActingSeat();
        g.SetUpAIContext(s.actingSeat);
        s.ApplyBid(g.RegularBid(s.actingSeat));
    }
}

void PlayCards(SpadesGame& g, int cards) {
    SpadesState& s = g.State();
    for (int i = 0; i < cards; ++i) {
        s.UpdateActingSeat();
        s.ApplyPlay(g.ComputerCard(s.actingSeat));
        if (s.AllPlayed()) {
            s.EndTrick();
            s.CollectTrick();
        }
    }
}

void Skills(SpadesGame& g, int skill) {
    for (int i = 0; i < kSeats; ++i)
        g.SetSeatSkill(i, skill);
}

void BM_Bid(benchmark::State& state) {
    SpadesGame g;
    Skills(g, static_cast<int>(state.range(0)));
    ApplicationRandom()->Seed(1);
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Deal(g.State(), ++seed);
        g.State().UpdateActingSeat();
        state.ResumeTiming();
        int seat = g.State().actingSeat;
        g.SetUpAIContext(seat);
        benchmark::DoNotOptimize(g.RegularBid(seat));
    }
}
BENCHMARK(BM_Bid)->Arg(SpadesGame::BEGINNER)->Arg(SpadesGame::EXPERT);

// The sixth trick's second card: a plan, a decision to win or not, a card.
void BM_ChooseCard(benchmark::State& state) {
    SpadesGame g;
    Skills(g, static_cast<int>(state.range(0)));
    ApplicationRandom()->Seed(2);
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Deal(g.State(), ++seed);
        Bids(g);
        PlayCards(g, 21);
        g.State().UpdateActingSeat();
        state.ResumeTiming();
        benchmark::DoNotOptimize(g.ComputerCard(g.State().actingSeat));
    }
}
BENCHMARK(BM_ChooseCard)->Arg(SpadesGame::BEGINNER)->Arg(SpadesGame::EXPERT);

// Deal, four bids, 52 cards and the scoring of both partnerships.
void BM_WholeHand(benchmark::State& state) {
    SpadesGame g;
    Skills(g, SpadesGame::EXPERT);
    ApplicationRandom()->Seed(3);
    int seed = 0;
    SpadesScoreLines lines;
    for (auto _ : state) {
        Deal(g.State(), ++seed);
        Bids(g);
        PlayCards(g, kDeckSize);
        ScoreSpadesHand(g.State(), SOUTH, NORTH, &lines);
        ScoreSpadesHand(g.State(), EAST, WEST, &lines);
        benchmark::DoNotOptimize(lines.value[5]);
    }
}
BENCHMARK(BM_WholeHand);

void BM_ScoreHand(benchmark::State& state) {
    SpadesState s;
    const int bids[] = {4, 0, 3, 2}, tricks[] = {6, 1, 3, 3};
    for (int i = 0; i < kSeats; ++i) {
        s.seats[i].SetBid(bids[i]);
        s.seats[i].tricks = static_cast<int16_t>(tricks[i]);
    }
    SpadesScoreLines lines;
    for (auto _ : state) {
        s.SetTeamScore(0, 120, 8);
        s.SetTeamScore(1, -40, 3);
        ScoreSpadesHand(s, SOUTH, NORTH, &lines);
        ScoreSpadesHand(s, EAST, WEST, &lines);
        benchmark::DoNotOptimize(lines.value[5]);
    }
}
BENCHMARK(BM_ScoreHand);

// A record of the middle of a hand: written, then checked and read back.
void BM_RecordRoundTrip(benchmark::State& state) {
    SpadesGame g;
    Skills(g, SpadesGame::EXPERT);
    ApplicationRandom()->Seed(4);
    Deal(g.State(), 9);
    Bids(g);
    PlayCards(g, 22);
    g.State().UpdateActingSeat();
    uint8_t record[kRecordSize] = {};
    char why[96];
    for (auto _ : state) {
        WriteRecord(g.State(), kNoNetworkReplacement, nullptr, record);
        SpadesState read;
        benchmark::DoNotOptimize(ReadRecord(record, false, &read, why));
        benchmark::DoNotOptimize(RecordsEqual(record, record));
    }
}
BENCHMARK(BM_RecordRoundTrip);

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
        dir = std::filesystem::temp_directory_path() / "zc_bench_spades";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::path packs = PacksFolder();
        if (!packs.empty() && std::filesystem::exists(packs))
            std::filesystem::create_directory_symlink(packs, dir / "resource");
        std::ofstream(dir / "KORVANTE.INI") << "[Settings]\nRoom=3\nConfirmQuit=0\n";
        std::filesystem::current_path(dir);
        os::Init(os::Backend::Headless);
        SetSettingsFile((dir / "KORVANTE.INI").c_str());
        SetSeedOverride(true, 3);
        InstallSpades();
        app = new Application;
        window = new Window;
        window->Create();
        resources = new ResourceManager;
        game = new Game;
        game->Record().SetName("Bench");
        game->Record().SetI32(urec::kSpeed, 0);
        game->Record().SetI32(urec::kSoundEffects, 0);
        for (int i = 0; i < 3 && !CurrentSpadesRoom(); ++i)
            Pass();
        if (RoomSpades* room = CurrentSpadesRoom())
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
    SpadesGame* Spades() {
        RoomSpades* room = CurrentSpadesRoom();
        return room ? room->GetGame() : nullptr;
    }
    // Passes until a game-over standings dialog has been shown and closed.
    int64_t PlayToGameOver() {
        int64_t passes = 0;
        bool seen = false;
        for (; passes < 4000000; ++passes) {
            SpadesGame* g = Spades();
            SpadesStandingsDialog* d = g ? g->GetStandingsDialog() : nullptr;
            if (d && std::strncmp(d->TitleText(), "Game Over", 9) == 0)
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
    if (!f.Spades()) {
        state.SkipWithError("the Spades room was not built");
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
