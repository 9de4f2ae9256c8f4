// Cribbage: complete games of two computer seats on the state alone (the
// rules, the counting and the computer player), one decision of each kind,
// and the strongest skill against the weakest over 1,000 seeded games.
#include <benchmark/benchmark.h>

#include "bench/FrameCopy.h"
#include "games/cribbage/CribbageAI.h"
#include "games/cribbage/CribbagePlayout.h"
#include "platform/Random.h"

namespace {

void BM_FrameCopy(benchmark::State& state) { benchframe::PlainFrameCopy(state); }
BENCHMARK(BM_FrameCopy);

void BM_ModelGame(benchmark::State& state) {
    Random deck, choices;
    deck.Seed(1);
    choices.Seed(2);
    const int skills[2] = {2, 2};
    int64_t games = 0, hands = 0;
    const double seconds = benchframe::RunInCopies(state, [&] {
        crib::CribState s;
        hands += crib::PlayoutGame(s, skills, deck, choices).hands;
        ++games;
    });
    state.counters["games"] = benchframe::PerBodySecond(games, seconds);
    state.counters["hands_per_game"] = static_cast<double>(hands) / static_cast<double>(games ? games : 1);
}
BENCHMARK(BM_ModelGame);

// A hand of six dealt from a shuffled deck.
crib::CribState DealtHand(Random& deck) {
    crib::CribState s;
    s.NewHand();
    s.ChooseDealer(0);
    uint8_t codes[crib::kDeckSize];
    crib::BuiltDeck(codes);
    crib::ShuffleCodes(codes, deck);
    s.ApplyDeal(codes);
    while (s.DealNext() >= 0) {
    }
    return s;
}

void BM_ChooseCribCards(benchmark::State& state) {
    Random deck;
    deck.Seed(3);
    crib::CribState s = DealtHand(deck);
    for (auto _ : state) {
        crib::CribState copy = s;
        benchmark::DoNotOptimize(crib::ChooseCribCards(copy, 0, static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_ChooseCribCards)->Arg(0)->Arg(2);

void BM_ChoosePegCard(benchmark::State& state) {
    Random deck, choices;
    deck.Seed(4);
    crib::CribState s = DealtHand(deck);
    for (int seat = 0; seat < 2; ++seat) {
        crib::DiscardChoice c = crib::ChooseCribCards(s, seat, 2);
        s.ApplyDiscard(seat, c.first, c.second, nullptr);
    }
    s.CutStarter();
    for (auto _ : state) {
        crib::CribState copy = s;
        benchmark::DoNotOptimize(crib::ChoosePegCard(copy, 2, choices));
    }
}
BENCHMARK(BM_ChoosePegCard);

// Advanced (2) against Beginner (0), each seat and first deal taken by
// turns; the win share of the advanced player.
void BM_AdvancedAgainstBeginner(benchmark::State& state) {
    for (auto _ : state) {
        Random deck, choices;
        deck.Seed(2024);
        choices.Seed(4202);
        int wins = 0, games = 0;
        for (; games < 1000; ++games) {
            crib::CribState s;
            s.gameNumber = 1 + games / 2 % 2;
            const int skills[2] = {games % 2 ? 2 : 0, games % 2 ? 0 : 2};
            crib::PlayoutResult r = crib::PlayoutGame(s, skills, deck, choices);
            if (r.winner >= 0 && skills[r.winner] == 2)
                ++wins;
        }
        state.counters["advanced_share"] = static_cast<double>(wins) / games;
        state.counters["games"] = games;
    }
}
BENCHMARK(BM_AdvancedAgainstBeginner)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
