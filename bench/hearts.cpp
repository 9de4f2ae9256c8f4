// Hearts: complete games of four computer seats. On the state alone (the
// rules and the computer player), and in the Hearts room on the headless
// platform at the fastest game speed, the person's seat played by autoplay
// and every frame drawn. One decision of the computer player, too.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/RoomBench.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsPlayout.h"
#include "games/hearts/HeartsStandings.h"
#include "games/hearts/RoomHearts.h"
#include "platform/Random.h"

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

const char* StandingsTitle() {
    RoomHearts* room = CurrentRoomHearts();
    HeartsGame* g = room ? room->GetGame() : nullptr;
    auto* d = g ? g->GetStandings() : nullptr;
    return d ? d->GetTitleText() : nullptr;
}

BoardRoom* CurrentRoom() { return CurrentRoomHearts(); }
const roombench::RoomGame kRoomGame{"hearts", 2, InstallHearts, CurrentRoom, StandingsTitle, 2000000};

void BM_RoomGame(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame); }
BENCHMARK(BM_RoomGame)->Unit(benchmark::kMillisecond);

// The same games with pictures drawn only when looked at, as the harness draws them.
void BM_RoomGameDrawnWhenSeen(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame, true); }
BENCHMARK(BM_RoomGameDrawnWhenSeen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
