// One working pass (update and present) of the real Hearts and Spades rooms
// with the generated resources on the headless platform, next to a plain
// copy of one frame timed in the same run (the counter "copies").
//
// FullFrame: the whole play area is made dirty before the pass, so the
// whole table is drawn and presented. Pass: only what the room changed.
// "waiting": the person is to act (the cards chosen for the pass in
// Hearts, the bid in Spades); "moving": autoplay plays every seat and
// cards travel on most passes.
#include <benchmark/benchmark.h>

#include "bench/FrameCopy.h"
#include "bench/RoomBench.h"
#include "games/hearts/RoomHearts.h"
#include "games/spades/RoomSpades.h"

namespace {

const char* NoStandings() { return nullptr; }

const roombench::RoomGame kHearts{"frame_hearts", 2, InstallHearts,
                                  [] { return static_cast<BoardRoom*>(CurrentRoomHearts()); }, NoStandings, 0};
const roombench::RoomGame kSpades{"frame_spades", 3, InstallSpades,
                                  [] { return static_cast<BoardRoom*>(CurrentSpadesRoom()); }, NoStandings, 0};

// Passes of virtual time before timing: the deal is over and the room
// waits for the person, or autoplay is well into the first hand.
constexpr int kSettlePasses = 3000;

void Run(benchmark::State& state, const roombench::RoomGame& g, bool autoplay, bool full) {
    roombench::RoomFixture f(g, autoplay);
    if (!f.Ready()) {
        state.SkipWithError("the game room was not built");
        return;
    }
    for (int i = 0; i < kSettlePasses; ++i)
        f.Pass();
    Window* window = f.GetWindow();
    benchframe::RunInCopies(state, [&] {
        if (full)
            window->InvalidatePlayArea();
        f.Pass();
    });
}

void BM_FrameCopy(benchmark::State& state) { benchframe::PlainFrameCopy(state); }
BENCHMARK(BM_FrameCopy);

void BM_FullFrame_HeartsWaiting(benchmark::State& s) { Run(s, kHearts, false, true); }
void BM_FullFrame_HeartsMoving(benchmark::State& s) { Run(s, kHearts, true, true); }
void BM_FullFrame_SpadesWaiting(benchmark::State& s) { Run(s, kSpades, false, true); }
void BM_FullFrame_SpadesMoving(benchmark::State& s) { Run(s, kSpades, true, true); }
void BM_Pass_HeartsWaiting(benchmark::State& s) { Run(s, kHearts, false, false); }
void BM_Pass_HeartsMoving(benchmark::State& s) { Run(s, kHearts, true, false); }
void BM_Pass_SpadesWaiting(benchmark::State& s) { Run(s, kSpades, false, false); }
void BM_Pass_SpadesMoving(benchmark::State& s) { Run(s, kSpades, true, false); }
BENCHMARK(BM_FullFrame_HeartsWaiting);
BENCHMARK(BM_FullFrame_HeartsMoving);
BENCHMARK(BM_FullFrame_SpadesWaiting);
BENCHMARK(BM_FullFrame_SpadesMoving);
BENCHMARK(BM_Pass_HeartsWaiting);
BENCHMARK(BM_Pass_HeartsMoving);
BENCHMARK(BM_Pass_SpadesWaiting);
BENCHMARK(BM_Pass_SpadesMoving);

}  // namespace

BENCHMARK_MAIN();
