// The Gin Rummy rules and computer player without the table's pictures:
// whole hands between two computer players (reported as hands per CPU
// second), one evaluation of an 11-card hand, one discard decision, each
// beside a plain frame copy and reported in frame copies. And whole games
// in the Gin Rummy room on the headless platform at the fastest game speed,
// the person's seat played by autoplay.
#include <benchmark/benchmark.h>

#include <utility>

#include "bench/FrameCopy.h"
#include "bench/RoomBench.h"
#include "games/gin/GinComputer.h"
#include "games/gin/GinScoreDialog.h"
#include "games/gin/GinTable.h"
#include "games/gin/RoomGin.h"
#include "platform/Random.h"

using namespace gin;

namespace {

void Shuffled(uint8_t* deck, Random& r) {
    int n = 0;
    for (int suit = 0; suit < kSuits; ++suit)
        for (int rank = 1; rank <= kRanks; ++rank)
            deck[n++] = CardCode(rank, suit);
    for (int i = n - 1; i > 0; --i)
        std::swap(deck[i], deck[static_cast<int>(r.Below(static_cast<uint32_t>(i + 1)))]);
}

// Deals and plays whole hands; state.range(0) is both seats' skill.
void BM_WholeHand(benchmark::State& state) {
    const int skill = static_cast<int>(state.range(0));
    const int skills[kSeats] = {skill, skill};
    Random r;
    r.Seed(11);
    ApplicationRandom()->Seed(11);
    GinState s;
    s.StartMatch(Options{}, false);
    s.seats[0].computer = s.seats[1].computer = 1;
    uint8_t deck[kDeckSize];
    int64_t hands = 0;
    const double seconds = benchframe::RunInCopies(state, [&] {
        Shuffled(deck, r);
        s.ResetGameScores();
        HandOutcome o;
        benchmark::DoNotOptimize(PlayComputerHand(s, deck, skills, &o));
        ++hands;
    });
    state.counters["hands"] = benchframe::PerBodySecond(hands, seconds);
}
BENCHMARK(BM_WholeHand)->Arg(0)->Arg(2);

// A full evaluation of an 11-card hand with two sets of four and runs.
void BM_Evaluate(benchmark::State& state) {
    MeldHand h;
    const int ranks[] = {3, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7};
    const int suits[] = {0, 0, 0, 1, 2, 3, 0, 1, 2, 3, 3};
    for (int i = 0; i < 11; ++i)
        h.Add(CardCode(ranks[i], suits[i]), false);
    benchframe::RunInCopies(state, [&] {
        h.Evaluate(nullptr);
        benchmark::DoNotOptimize(h.Deadwood());
    });
}
BENCHMARK(BM_Evaluate);

// The computer's discard from an 11-card hand in the middle of a hand.
void BM_PickDiscard(benchmark::State& state) {
    Random r;
    r.Seed(12);
    GinState s;
    s.StartMatch(Options{}, false);
    uint8_t deck[kDeckSize];
    Shuffled(deck, r);
    s.StartHand();
    s.ApplyDeal(deck);
    s.DealAll();
    s.TurnUpCard();
    for (int i = 0; i < 8; ++i)
        s.pile[s.pileCount++] = s.top--;
    s.current = 1;
    s.turnCounter = 5;
    s.seats[1].hand.Add(s.deck[s.top--], false);
    benchframe::RunInCopies(state, [&] {
        GinComputer computer(s, 1, 2);
        benchmark::DoNotOptimize(computer.PickDiscard().card);
    });
}
BENCHMARK(BM_PickDiscard);

// The standings' title, as "Game Over" when a game has ended in them.
const char* StandingsTitle() {
    RoomGin* room = CurrentGinRoom();
    GinTable* table = room ? room->GetTable() : nullptr;
    GinScoreDialog* d = table ? table->GetScoreDialog() : nullptr;
    if (!d)
        return nullptr;
    return table->State().gameWinner >= 0 ? "Game Over" : d->TitleText();
}

BoardRoom* CurrentRoom() { return CurrentGinRoom(); }
const roombench::RoomGame kRoomGame{"gin", 5, InstallGinRummy, CurrentRoom, StandingsTitle, 4000000};

void BM_RoomGame(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame); }
BENCHMARK(BM_RoomGame)->Unit(benchmark::kMillisecond);

void BM_RoomGameDrawnWhenSeen(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame, true); }
BENCHMARK(BM_RoomGameDrawnWhenSeen)->Unit(benchmark::kMillisecond);

void BM_PlainFrameCopy(benchmark::State& state) { benchframe::PlainFrameCopy(state); }
BENCHMARK(BM_PlainFrameCopy);

}  // namespace

BENCHMARK_MAIN();
