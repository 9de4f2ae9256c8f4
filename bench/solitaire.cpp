// Solitaire: whole Four Free deals in the solitaire room on the headless
// platform with the generated packs, at the fastest game speed, every card
// moved by the autoplay through the mouse (drags and right clicks) and every
// frame drawn; the time of one frame beside a plain copy of a frame, and
// the search that finds each deal's line on its own.
#include <benchmark/benchmark.h>

#include "bench/FrameCopy.h"
#include "bench/RoomBench.h"
#include "games/solitaire/RoomSol.h"
#include "games/solitaire/SolSolver.h"
#include "games/solitaire/SolStandings.h"
#include "games/solitaire/SolitaireGame.h"
#include "platform/Random.h"

namespace {

const char* StandingsTitle() {
    RoomSol* room = CurrentRoomSol();
    Solitaire_Game* game = room ? room->GetGame() : nullptr;
    SolStandingsDialog* d = game ? game->GetStandings() : nullptr;
    return d ? d->TitleText() : nullptr;
}

const roombench::RoomGame kSolitaire{"solitaire", 0, InstallSolitaire,
                                     [] { return static_cast<BoardRoom*>(CurrentRoomSol()); }, StandingsTitle,
                                     400000};

// One deal: from where the last ended to its standings, and their closing.
int64_t PlayOneDeal(roombench::RoomFixture& f, bool* won) {
    int64_t passes = 0;
    while (!StandingsTitle() && passes < kSolitaire.maxPasses) {
        f.Pass();
        ++passes;
    }
    *won = StandingsTitle() && std::strcmp(StandingsTitle(), "Winner") == 0;
    while (StandingsTitle() && passes < kSolitaire.maxPasses) {
        f.Pass();
        ++passes;
    }
    return passes;
}

void BM_FourFreeDeal(benchmark::State& state) {
    roombench::RoomFixture f(kSolitaire);
    if (!f.Ready()) {
        state.SkipWithError("the solitaire room was not built");
        return;
    }
    int64_t deals = 0, passes = 0, wins = 0;
    for (auto _ : state) {
        bool won = false;
        passes += PlayOneDeal(f, &won);
        wins += won ? 1 : 0;
        ++deals;
    }
    state.counters["frames_per_deal"] = static_cast<double>(passes) / static_cast<double>(deals);
    state.counters["frame_time"] =
        benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["won"] = static_cast<double>(wins) / static_cast<double>(deals);
}
BENCHMARK(BM_FourFreeDeal)->Unit(benchmark::kMillisecond);

void BM_PlainFrameCopy(benchmark::State& state) { benchframe::PlainFrameCopy(state); }
BENCHMARK(BM_PlainFrameCopy);

// The search alone, over dealt layouts.
void BM_SolveFourFree(benchmark::State& state) {
    static sol::Layout layout;
    static sol::Move line[sol::Solver::kMaxLine];
    sol::Solver* solver = new sol::Solver;
    Random random;
    random.Seed(7);
    int64_t solved = 0, solves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        layout.pileCount = 16;
        layout.homeCards = 0;
        int deck[52];
        for (int i = 0; i < 52; ++i)
            deck[i] = i;
        for (int i = 51; i > 0; --i) {
            int j = static_cast<int>(random.Below(static_cast<uint32_t>(i + 1)));
            int t = deck[i];
            deck[i] = deck[j];
            deck[j] = t;
        }
        for (int p = 0; p < 16; ++p) {
            sol::LayoutPile& pile = layout.piles[p];
            pile.count = 0;
            pile.rules = sol::PileRules();
            pile.rules.type = p < 8 ? sol::TABLEAU : p < 12 ? sol::RESERVE_CELL : sol::FOUNDATION;
            pile.rules.capacity = p < 8 ? 18 : p < 12 ? 1 : 13;
            pile.rules.build = p < 8 ? sol::BUILD_DOWN_OTHER_COLOUR : p < 12 ? sol::BUILD_ANY : sol::BUILD_UP_SUIT;
            pile.rules.empty = p < 12 ? sol::EMPTY_ANY : sol::EMPTY_ACE;
            pile.rules.take = p < 12 ? sol::TAKE_FREE : sol::TAKE_NEVER;
        }
        for (int k = 0; k < 52; ++k) {
            sol::LayoutPile& pile = layout.piles[k % 8];
            pile.cards[pile.count] = sol::LayoutCard{static_cast<uint8_t>(deck[k] % 13 + 1),
                                                     static_cast<uint8_t>(deck[k] / 13), true};
            ++pile.count;
        }
        state.ResumeTiming();
        solved += solver->Solve(layout, line, sol::Solver::kMaxLine, 60000) >= 0 ? 1 : 0;
        ++solves;
    }
    state.counters["solved"] = static_cast<double>(solved) / static_cast<double>(solves);
    delete solver;
}
BENCHMARK(BM_SolveFourFree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
