// Pinochle without the table's pictures: complete games of four (Two-Hand:
// two) computer seats in every game type, on the game's own steps (the goal
// is 100 games per CPU-second); a bid, a meld and a card of the computer
// player; the state record written and read; and the share of games the
// Expert routines win against the simplest over 1,000 seeded games of each
// type. And complete games in the pinochle room on the headless platform,
// the person's seat played by autoplay.
#include <benchmark/benchmark.h>

#include "bench/FrameCopy.h"
#include "bench/RoomBench.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleMelds.h"
#include "games/pinochle/PinochleScript.h"
#include "games/pinochle/PinochleStandings.h"
#include "games/pinochle/PinochleTable.h"
#include "games/pinochle/RoomPinochle.h"
#include "platform/Random.h"

using namespace pinochle;

namespace {

// A game of computer seats that runs its steps until it ends.
struct Headless {
    PinochleGame game;
    PinochleTableScript script{&game};

    Headless(int type, const int skills[kSeats]) {
        game.SetDefaultType(type);
        game.SetAllComputers(true);
        game.AI().SetLogging(false);
        for (int i = 0; i < kSeats; ++i)
            game.SetSeatSkill(i, skills[i]);
        game.SetScript(&script);
    }
    // One whole game from a new one; the winning seat.
    int Play(int seed) {
        ApplicationRandom()->Seed(seed);
        game.Shuffler().Seed(seed);
        script.SetState(ST_CREATE);
        for (int n = 0; n < 400000 && !game.GameEnded() && script.Pending(); ++n)
            script.RunPending(1);
        bool tie = false;
        return game.State().GameWinner(&tie);
    }
};

void ModelGames(benchmark::State& state) {
    int type = static_cast<int>(state.range(0));
    const int skills[kSeats] = {2, 1, 0, 2};
    Headless h(type, skills);
    int seed = 0;
    int64_t games = 0;
    const double seconds = benchframe::RunInCopies(state, [&] {
        benchmark::DoNotOptimize(h.Play(++seed));
        ++games;
    });
    state.counters["games"] = benchframe::PerBodySecond(games, seconds);
}
BENCHMARK(ModelGames)->DenseRange(PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE)->Unit(benchmark::kMillisecond);

// The state of a Team Auction hand dealt with the seed, before the bids.
PinochleState Dealt(int seed) {
    PinochleState st;
    st.SetType(PGT_TEAMAUCTION);
    st.NewGame();
    st.BeginHand();
    Random r;
    r.Seed(seed);
    ShuffleCards(st, r);
    uint8_t codes[kMaxDeck];
    for (int i = 0; i < st.deckSize; ++i)
        codes[i] = st.cards[i].Code();
    st.ApplyDeal(codes);
    int receiver = st.NextSeat(st.dealer);
    while (st.HasMoreToDeal()) {
        st.DealCard(receiver);
        receiver = st.NextSeat(receiver);
    }
    return st;
}

void BM_Bid(benchmark::State& state) {
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PinochleState st = Dealt(++seed);
        PinochleAI ai(st);
        ai.SetLogging(false);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ai.Bid(1));
    }
}
BENCHMARK(BM_Bid);

void BM_MeldAll(benchmark::State& state) {
    PinochleState st = Dealt(7);
    st.trumpSuit = HEARTS;
    for (auto _ : state)
        benchmark::DoNotOptimize(MeldAll(st, 2));
}
BENCHMARK(BM_MeldAll);

// The Expert lead of the first trick.
void BM_ExpertLead(benchmark::State& state) {
    PinochleState st = Dealt(11);
    st.trumpSuit = SPADES;
    st.trumpNamed = 1;
    st.leader = 1;
    PinochleAI ai(st);
    ai.SetLogging(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(ai.ChooseCard(1, 2));
}
BENCHMARK(BM_ExpertLead);

void BM_RecordRoundTrip(benchmark::State& state) {
    PinochleState st = Dealt(13);
    uint8_t record[kRecordSize] = {};
    char why[96];
    for (auto _ : state) {
        WriteRecord(st, kNoReplacement, record);
        PinochleState read;
        benchmark::DoNotOptimize(ReadRecord(record, false, &read, why));
        benchmark::DoNotOptimize(RecordsEqual(record, record));
    }
}
BENCHMARK(BM_RecordRoundTrip);

// The Expert routines (skill 2) against the simplest (skill 0), the share
// of games the Expert side wins. Team types: seats 0 and 2 are Expert in the
// even games, seats 1 and 3 in the odd ones; Four-Hand: one Expert seat (by
// turns 0 to 3) against three of the simplest; Two-Hand: seat 0 and seat 1
// by turns. So no side keeps the first deal or the first lead.
void BM_ExpertAgainstSimplest(benchmark::State& state) {
    int type = static_cast<int>(state.range(0));
    constexpr int kGames = 1000;
    bool teams = IsPartnershipType(type);
    int seats = SeatCount(type);
    double share = 0;
    for (auto _ : state) {
        int expertWins = 0;
        for (int g = 0; g < kGames; ++g) {
            int expert = teams ? g % 2 : g % seats;
            int skills[kSeats];
            for (int i = 0; i < kSeats; ++i)
                skills[i] = (teams ? i % 2 == expert : i == expert) ? 2 : 0;
            Headless h(type, skills);
            int w = h.Play(1000 + g);
            expertWins += teams ? w % 2 == expert : w == expert;
        }
        share = static_cast<double>(expertWins) / kGames;
    }
    state.counters["expert_share"] = share;
}
BENCHMARK(BM_ExpertAgainstSimplest)
    ->DenseRange(PGT_TEAMAUCTION, PGT_TWOHANDPINOCHLE)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The standings dialog's title while the room shows it.
const char* ShownStandingsTitle() {
    RoomPinochle* room = CurrentPinochleRoom();
    PinochleTable* table = room ? room->GetTable() : nullptr;
    PinochleStandingsBase* standings = table ? table->Standings() : nullptr;
    return standings ? standings->TitleText() : nullptr;
}

BoardRoom* PinochleRoomNow() { return CurrentPinochleRoom(); }

// Room games with every frame drawn, and drawn only when looked at (as the
// harness draws them).
void BM_RoomGame(benchmark::State& state, bool drawnWhenSeen) {
    static const roombench::RoomGame kPinochleRoom{"pinochle",      11, InstallPinochle, PinochleRoomNow,
                                                   ShownStandingsTitle, 4000000};
    roombench::RunRoomGames(state, kPinochleRoom, drawnWhenSeen);
}
BENCHMARK_CAPTURE(BM_RoomGame, EveryFrame, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RoomGame, DrawnWhenSeen, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
