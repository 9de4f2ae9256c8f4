// The Euchre rules and computer player without the table's pictures: a bid,
// a card chosen in the middle of a hand, whole games of four computer
// players (the model: games per CPU-second), and the state record written
// and read back. And complete games in the Euchre room on the headless
// platform at the fastest game speed, the person's seat played by
// autoplay, every frame drawn or only those looked at.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/RoomBench.h"
#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreMatch.h"
#include "games/euchre/EuchreRecord.h"
#include "games/euchre/EuchreStandings.h"
#include "games/euchre/RoomEuchre.h"
#include "platform/Random.h"

using namespace euchre;

namespace {

// A freshly dealt hand of four computer seats of the skill.
EuchreState Dealt(Random& deck, int skill) {
    EuchreState s;
    for (EuchreSeat& seat : s.seats) {
        seat.computer = 1;
        seat.skill = static_cast<int8_t>(skill);
    }
    s.newGame = 1;
    s.BeginHand();
    s.Shuffle(deck);
    s.ChooseDealer(static_cast<int>(deck.Below(4)));
    for (int seat = EuchreState::NextDealSeat(s.dealer); !s.dealComplete; seat = EuchreState::NextDealSeat(seat))
        s.DealTo(seat);
    s.TurnUpCard();
    s.SetCurrentPlayer(-1);
    return s;
}

void BM_Bid(benchmark::State& state) {
    Random deck, coins;
    deck.Seed(1);
    coins.Seed(2);
    EuchreAI ai(&coins);
    ai.BuildStrengthTable();
    for (auto _ : state) {
        state.PauseTiming();
        EuchreState s = Dealt(deck, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        int alone = 0;
        benchmark::DoNotOptimize(ai.ChooseBid(s, &alone));
    }
}
BENCHMARK(BM_Bid)->Arg(0)->Arg(2);

// The second card of the third trick: tracking and the follow.
void BM_ChoosePlay(benchmark::State& state) {
    Random deck, coins;
    deck.Seed(3);
    coins.Seed(4);
    EuchreAI ai(&coins);
    for (auto _ : state) {
        state.PauseTiming();
        EuchreState s = Dealt(deck, static_cast<int>(state.range(0)));
        ai.BuildStrengthTable();
        s.bid = kTakeItUp;
        s.ProcessBid();
        s.PickUpCard();
        s.Discard(s.seats[s.dealer].hand[ai.ChooseDiscard(s)]);
        s.StartPlay();
        ai.StartPlay(s);
        for (int i = 0; i < 9; ++i) {
            int seat = s.current;
            uint8_t card = ai.ChoosePlay(s);
            s.PlayCard(card);
            s.AddToTrick(card, seat);
            if (s.trick.IsFull())
                s.CompleteTrick();
            s.NextTrick();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(ai.ChoosePlay(s));
    }
}
BENCHMARK(BM_ChoosePlay)->Arg(0)->Arg(2);

// Whole games to five points, every seat a computer player: the model's
// games per CPU-second.
void BM_ModelGame(benchmark::State& state) {
    Random deck, coins;
    deck.Seed(5);
    coins.Seed(6);
    EuchreAI ai(&coins);
    int64_t games = 0;
    for (auto _ : state) {
        EuchreState s;
        for (int i = 0; i < kSeats; ++i) {
            s.seats[i].computer = 1;
            s.seats[i].skill = static_cast<int8_t>(i % 2 ? state.range(0) : 2);
        }
        benchmark::DoNotOptimize(PlayMatchGame(s, ai, deck));
        ++games;
    }
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ModelGame)->Arg(0)->Arg(2);

// A record of the middle of a hand: written, then checked and read back.
void BM_RecordRoundTrip(benchmark::State& state) {
    Random deck, coins;
    deck.Seed(7);
    coins.Seed(8);
    EuchreAI ai(&coins);
    ai.BuildStrengthTable();
    EuchreState s = Dealt(deck, 2);
    s.bid = kTakeItUp;
    s.ProcessBid();
    s.PickUpCard();
    s.Discard(s.seats[s.dealer].hand[0]);
    s.StartPlay();
    ai.StartPlay(s);
    for (int i = 0; i < 6; ++i) {
        int seat = s.current;
        uint8_t card = ai.ChoosePlay(s);
        s.PlayCard(card);
        s.AddToTrick(card, seat);
        if (s.trick.IsFull())
            s.CompleteTrick();
        s.NextTrick();
    }
    uint8_t record[kRecordSize] = {};
    char why[96];
    for (auto _ : state) {
        WriteRecord(s, -1, kNoReplacement, nullptr, record);
        EuchreState read;
        benchmark::DoNotOptimize(ReadSnapshot(record + kRecordSnapshot, &read, nullptr, why));
        benchmark::DoNotOptimize(RecordsEqual(record, record, false));
    }
}
BENCHMARK(BM_RecordRoundTrip);

// The standings dialog of a finished game reads as the room benchmarks
// look for it.
const char* StandingsTitle() {
    RoomEuchre* room = CurrentEuchreRoom();
    Euchre_Game* g = room ? room->GetGame() : nullptr;
    EuchreStandingsDialog* d = g ? g->GetStandingsDialog() : nullptr;
    if (!d)
        return nullptr;
    return d->GameOver() ? "Game Over" : d->TitleText();
}

BoardRoom* CurrentRoom() { return CurrentEuchreRoom(); }
const roombench::RoomGame kRoomGame{"euchre", 6, InstallEuchre, CurrentRoom, StandingsTitle, 4000000};

void BM_RoomGame(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame); }
BENCHMARK(BM_RoomGame)->Unit(benchmark::kMillisecond);

void BM_RoomGameDrawnWhenSeen(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame, true); }
BENCHMARK(BM_RoomGameDrawnWhenSeen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
