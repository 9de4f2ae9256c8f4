// The computer bridge player: whole deals of computer play (the auction,
// the opening lead and every card, all four seats at skill 3), and the time
// of each card decision over those deals (median and 95th percentile),
// with the nested decisions and heuristic calls each one makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameCopy.h"
#include "games/bridge/BridgeDeal.h"
#include "games/bridge_ai/BridgePlayerAI.h"

namespace {

struct Totals {
    int64_t decisions = 0;
    int64_t nested = 0;
    int64_t heuristics = 0;
    int64_t gradings = 0;
    int64_t playouts = 0;
    int64_t deals = 0;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One deal from a seed, played by the computer; the time of each card
// decision (every card but the opening lead) goes to `cardMs`.
void PlayDeal(uint32_t seed, int skill, std::vector<double>* cardMs, Totals* totals) {
    const BridgeDealCode deal = BridgeDealCode::OfSeed(seed);
    const BridgeRubber rubber;
    BridgeAuction auction;
    auction.Start(BridgeSeat::FromCode(int(seed & 3)));
    while (auction.IsOpen() && auction.Count() < 80) {
        BridgeSAYCPlayerAI ai{BridgeSkillLevel(skill)};
        auction.AddCall(ai.ChooseCall(deal.HandOf(auction.NextCaller()), auction, rubber));
    }
    if (auction.Contract().IsNone())
        return;
    ++totals->deals;
    BridgePlay play;
    play.Reset();
    for (const BridgeSeat s : {BridgeSeat::Seat1, BridgeSeat::Seat2, BridgeSeat::Seat3, BridgeSeat::Seat4})
        play.SetHand(s, deal.HandOf(s));
    const BridgeSeat leader = auction.Declarer().Next();
    play.Start(leader, auction.Contract().Bid().Strain());
    {
        BridgeSAYCPlayerAI ai{BridgeSkillLevel(skill)};
        play.PlayCard(ai.ChooseOpeningLead(play.HandOf(leader), auction, rubber));
    }
    while (!play.IsOver()) {
        BridgeSAYCPlayerAI ai{BridgeSkillLevel(skill)};
        const auto start = std::chrono::steady_clock::now();
        const BridgeCard card = ai.ChooseCard(play, auction, rubber);
        if (cardMs)
            cardMs->push_back(MillisecondsSince(start));
        play.PlayCard(card);
        ++totals->decisions;
        totals->nested += ai.Stats().nestedDecisions;
        totals->heuristics += ai.Stats().heuristicCalls;
        totals->gradings += ai.Stats().gradings;
        totals->playouts += ai.Stats().playouts;
    }
}

void Report(benchmark::State& state, const Totals& t) {
    const double d = t.decisions ? double(t.decisions) : 1.0;
    state.counters["decisions"] = double(t.decisions);
    state.counters["nested_per_decision"] = double(t.nested) / d;
    state.counters["heuristic_calls_per_decision"] = double(t.heuristics) / d;
    state.counters["gradings_per_decision"] = double(t.gradings) / d;
    state.counters["playouts_per_decision"] = double(t.playouts) / d;
}

// The time of one card decision at skill 3, over every decision of twelve
// deals (goal: median and 95th percentile within 100 ms, the 95th within 50).
void BM_CardDecisionSkill3(benchmark::State& state) {
    std::vector<double> ms;
    Totals totals;
    for (auto _ : state) {
        ms.clear();
        totals = Totals();
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            DealRandom::Seed(seed * 7919u);
            PlayDeal(seed, 3, &ms, &totals);
        }
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
        state.counters["max_ms"] = ms.back();
    }
    Report(state, totals);
}
BENCHMARK(BM_CardDecisionSkill3)->Unit(benchmark::kMillisecond)->Iterations(1);

// Whole deals of computer play at the skill of the argument (goal at skill
// 3: within 2 s a deal). Every iteration plays the same deals, the first
// four with a contract from seed 100, so runs of any length compare.
void BM_WholeDeal(benchmark::State& state) {
    const int skill = int(state.range(0));
    constexpr int kDeals = 4;
    Totals totals;
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Totals one;
        for (uint32_t seed = 100; one.deals < kDeals; ++seed) {
            DealRandom::Seed(seed);
            PlayDeal(seed, skill, nullptr, &one);
        }
        ms += MillisecondsSince(start);
        totals.decisions += one.decisions;
        totals.nested += one.nested;
        totals.heuristics += one.heuristics;
        totals.gradings += one.gradings;
        totals.playouts += one.playouts;
        totals.deals += one.deals;
    }
    Report(state, totals);
    if (totals.deals > 0)
        state.counters["ms_per_deal"] = ms / double(totals.deals);
}
BENCHMARK(BM_WholeDeal)->Arg(3)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

// One call decision (bidding draws nothing and samples nothing).
void BM_CallDecision(benchmark::State& state) {
    const BridgeDealCode deal = BridgeDealCode::OfSeed(42);
    const BridgeRubber rubber;
    BridgeAuction auction;
    auction.Start(BridgeSeat::Seat4);
    for (auto _ : state) {
        BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
        benchmark::DoNotOptimize(ai.ChooseCall(deal.HandOf(auction.NextCaller()), auction, rubber));
    }
}
BENCHMARK(BM_CallDecision);

void BM_PlainFrameCopy(benchmark::State& state) { benchframe::PlainFrameCopy(state); }
BENCHMARK(BM_PlainFrameCopy);

}  // namespace

BENCHMARK_MAIN();
