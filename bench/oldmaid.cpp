// Old Maid: complete games on the rules alone (every seat drawing as a
// computer does, the pictures and remarks dropped) with each deck, and the
// shares of the games each seat lost.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameCopy.h"
#include "games/oldmaid/OldMaidRun.h"

namespace {

void ModelGames(benchmark::State& state, int deckChoice) {
    oldmaid::OldMaidRules rules(5, 6);
    int64_t games = 0, losses[oldmaid::kSeats] = {};
    const double seconds = benchframe::RunInCopies(state, [&] {
        int loser = oldmaid::PlayGame(rules, deckChoice);
        if (loser >= 0)
            ++losses[loser];
        ++games;
    });
    state.counters["games"] = benchframe::PerBodySecond(games, seconds);
    for (int s = 0; s < oldmaid::kSeats; ++s)
        state.counters["lost" + std::to_string(s)] =
            games ? static_cast<double>(losses[s]) / static_cast<double>(games) : 0;
}

void BM_ModelGameStandard(benchmark::State& state) { ModelGames(state, oldmaid::DECK_STANDARD); }
BENCHMARK(BM_ModelGameStandard);

void BM_ModelGameTroll(benchmark::State& state) { ModelGames(state, oldmaid::DECK_TROLL); }
BENCHMARK(BM_ModelGameTroll);

}  // namespace

BENCHMARK_MAIN();
