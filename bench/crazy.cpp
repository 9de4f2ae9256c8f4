// Crazy Eights: complete games of four computer seats on the rules alone
// (the rules and the computer player, the announcements dropped), in the
// normal and the very crazy game; the goal is 500 games per CPU-second.
// One choice of the computer player, and whole games in the room on the
// headless platform at the fastest game speed, too.
#include <benchmark/benchmark.h>

#include "bench/FrameCopy.h"
#include "bench/RoomBench.h"
#include "games/crazy/CrazyDialogs.h"
#include "games/crazy/CrazyGame.h"
#include "games/crazy/RoomCrazy.h"
#include "games/crazy/CrazyAI.h"
#include "games/crazy/CrazyRun.h"
#include "platform/Random.h"

namespace {

void ModelGames(benchmark::State& state, int variant) {
    ApplicationRandom()->Seed(5);
    crazy::CrazyRules rules(5);
    CrazyAI ai;
    crazy::CrazyOptions options;
    options.variant = variant;
    for (int s = 0; s < crazy::kSeats; ++s)
        rules.Seat(s).skill = s % 3;
    int64_t games = 0;
    const double seconds = benchframe::RunInCopies(state, [&] {
        benchmark::DoNotOptimize(crazy::PlayGame(rules, ai, options));
        ++games;
    });
    state.counters["games"] = benchframe::PerBodySecond(games, seconds);
}

void BM_ModelGame(benchmark::State& state) { ModelGames(state, 0); }
BENCHMARK(BM_ModelGame);

void BM_ModelGameVeryCrazy(benchmark::State& state) { ModelGames(state, 1); }
BENCHMARK(BM_ModelGameVeryCrazy);

void BM_ChooseCard(benchmark::State& state) {
    crazy::CrazyRules rules(9);
    crazy::CrazyOptions options;
    options.variant = 1;
    rules.NewGame();
    rules.PrepareTable(options, 4);
    rules.StartHand();
    int receiver = rules.NextPlayer(rules.Dealer());
    while (!rules.DealDone()) {
        rules.DealCardTo(receiver);
        receiver = rules.NextPlayer(receiver);
    }
    rules.TurnStarter();
    rules.BeginTurn();
    rules.Seat(rules.Current()).skill = 2;
    CrazyAI ai;
    for (auto _ : state)
        benchmark::DoNotOptimize(ai.ChooseCard(rules));
}
BENCHMARK(BM_ChooseCard);

// The standings shown now: a winner's count as the game over.
const char* StandingsTitle() {
    RoomCrazy* room = CurrentRoomCrazy();
    CrazyGame* g = room ? room->GetGame() : nullptr;
    CrazyStandingsDialog* d = g ? g->GetStandings() : nullptr;
    if (!d || !d->IsShown())
        return nullptr;
    return d->WinnerShown() ? "Game Over" : d->GetTitleText();
}

BoardRoom* CurrentRoom() { return CurrentRoomCrazy(); }
const roombench::RoomGame kRoomGame{"crazy", 7, InstallCrazyEights, CurrentRoom, StandingsTitle, 2000000};

void BM_RoomGame(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame); }
BENCHMARK(BM_RoomGame)->Unit(benchmark::kMillisecond);

void BM_RoomGameDrawnWhenSeen(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame, true); }
BENCHMARK(BM_RoomGameDrawnWhenSeen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
