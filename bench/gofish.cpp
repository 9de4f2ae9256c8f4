// Go Fish: complete games on the rules alone (the asks chosen by the
// computer player for every seat, the pictures and remarks dropped) with
// two and four players, and one ask of the computer player.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameCopy.h"
#include "games/gofish/FishComputer.h"
#include "games/gofish/FishRun.h"
#include "platform/Random.h"

namespace {

void ModelGames(benchmark::State& state, int players) {
    ApplicationRandom()->Seed(5);
    fish::FishRules rules(5);
    for (int s = 0; s < fish::kSeats; ++s)
        rules.Seat(s).skill = s % 3;
    fish::FishOptions options;
    options.players = static_cast<int16_t>(players);
    int64_t games = 0, wins[fish::kSeats] = {};
    const double seconds = benchframe::RunInCopies(state, [&] {
        int winner = fish::PlayGame(rules, options);
        if (winner >= 0)
            ++wins[winner];
        ++games;
    });
    state.counters["games"] = benchframe::PerBodySecond(games, seconds);
    // The seats' skills are 0, 1, 2, 0: their shares of the games won.
    for (int s = 0; s < players; ++s)
        state.counters["share" + std::to_string(s)] =
            games ? static_cast<double>(wins[s]) / static_cast<double>(games) : 0;
}

void BM_ModelGameTwo(benchmark::State& state) { ModelGames(state, 2); }
BENCHMARK(BM_ModelGameTwo);

void BM_ModelGameFour(benchmark::State& state) { ModelGames(state, 4); }
BENCHMARK(BM_ModelGameFour);

void BM_ChooseAsk(benchmark::State& state) {
    fish::FishRules rules(9);
    fish::FishOptions options;
    rules.NewGame(options);
    rules.SetUpHand();
    int target = rules.NextSeat(rules.Dealer());
    for (int i = 0; i < rules.CardsToDeal(); ++i) {
        rules.DealCardTo(target);
        target = rules.NextSeat(target);
    }
    rules.FillPond();
    rules.AdvanceTurn();
    rules.SetMemory(9, 2, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(fish::ChooseAsk(rules, 2));
}
BENCHMARK(BM_ChooseAsk);

}  // namespace

BENCHMARK_MAIN();
