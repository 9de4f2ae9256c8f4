// The Spades rules and computer player without the table's pictures: a bid,
// a card chosen in the middle of a hand, a whole hand of four computer
// players, the scoring of a hand, and the state record written and read.
// And complete games in the Spades room on the headless platform at the
// fastest game speed, the person's seat played by autoplay and every frame
// drawn.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/RoomBench.h"
#include "games/spades/RoomSpades.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesScoring.h"
#include "games/spades/SpadesTable.h"
#include "platform/Random.h"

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

const char* StandingsTitle() {
    RoomSpades* room = CurrentSpadesRoom();
    SpadesGame* g = room ? room->GetGame() : nullptr;
    auto* d = g ? g->GetStandingsDialog() : nullptr;
    return d ? d->TitleText() : nullptr;
}

BoardRoom* CurrentRoom() { return CurrentSpadesRoom(); }
const roombench::RoomGame kRoomGame{"spades", 3, InstallSpades, CurrentRoom, StandingsTitle, 4000000};

void BM_RoomGame(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame); }
BENCHMARK(BM_RoomGame)->Unit(benchmark::kMillisecond);

// The same games with pictures drawn only when looked at, as the harness draws them.
void BM_RoomGameDrawnWhenSeen(benchmark::State& state) { roombench::RunRoomGames(state, kRoomGame, true); }
BENCHMARK(BM_RoomGameDrawnWhenSeen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
