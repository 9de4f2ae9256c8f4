// War: complete games on the rules alone (both seats playing their top card,
// every step queue run at once, the pictures and remarks dropped) in the
// 3-war and the 9-war game, the shares of the games each seat takes and of
// tied games, and the longest step queue one decision made.
#include <benchmark/benchmark.h>

#include "bench/FrameCopy.h"
#include "games/war/WarRun.h"
#include "platform/Random.h"

namespace {

int BenchDice(int n) { return RandomBelow(n); }

void ModelGames(benchmark::State& state, int winning) {
    ApplicationRandom()->Seed(5);
    war::WarRules rules(5, BenchDice);
    rules.Setup();
    war::WarOptions options;
    options.winning = winning;
    rules.ApplySettings(options);
    int64_t games = 0, upper = 0, tied = 0, unfinished = 0, decisions = 0;
    int longest = 0;
    const double seconds = benchframe::RunInCopies(state, [&] {
        war::WarRunResult r = war::PlayGame(rules);
        ++games;
        if (!r.finished)
            ++unfinished;
        else if (r.victor < 0)
            ++tied;
        else if (r.victor == war::UPPER)
            ++upper;
        decisions += r.decisions;
        if (r.longestQueue > longest)
            longest = r.longestQueue;
    });
    auto share = [&](int64_t n) { return games ? static_cast<double>(n) / static_cast<double>(games) : 0; };
    state.counters["games"] = benchframe::PerBodySecond(games, seconds);
    state.counters["upper"] = share(upper);
    state.counters["tied"] = share(tied);
    state.counters["unfinished"] = share(unfinished);
    state.counters["decisionsPerGame"] = share(decisions);
    state.counters["longestQueue"] = longest;
}

void BM_ModelGameThreeWar(benchmark::State& state) { ModelGames(state, 0); }
BENCHMARK(BM_ModelGameThreeWar);

void BM_ModelGameNineWar(benchmark::State& state) { ModelGames(state, 2); }
BENCHMARK(BM_ModelGameNineWar);

}  // namespace

BENCHMARK_MAIN();
