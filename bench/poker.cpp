// Poker without the table's pictures: every one of the 2,598,960 five-card
// hands ranked by the game's evaluator, beside a plain lookup-table
// evaluator written here and measured in the same run (the goal is 130 ms
// for the whole deck in a release build), and complete hands played by
// eight computer players.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "games/poker/PokerDriver.h"
#include "games/poker/PokerHand.h"
#include "platform/Random.h"

using namespace poker;

namespace {

uint8_t CodeOf(int i) { return static_cast<uint8_t>((i / 13 + 1) * 0x10 + i % 13); }

// Calls f(codes) for every five-card hand of the deck.
template <class F>
void EveryHand(F&& f) {
    uint8_t c[5];
    for (int a = 0; a < 52; ++a) {
        c[0] = CodeOf(a);
        for (int b = a + 1; b < 52; ++b) {
            c[1] = CodeOf(b);
            for (int d = b + 1; d < 52; ++d) {
                c[2] = CodeOf(d);
                for (int e = d + 1; e < 52; ++e) {
                    c[3] = CodeOf(e);
                    for (int g = e + 1; g < 52; ++g) {
                        c[4] = CodeOf(g);
                        f(c);
                    }
                }
            }
        }
    }
}

// The reference: one table entry per sorted rank pattern (13^5) and one per
// set of five ranks of one suit (2^13), filled once.
class LookupEvaluator {
public:
    LookupEvaluator() : plain_(371293, 0), flush_(8192, 0) {
        EveryHand([this](const uint8_t* c) {
            PokerHand h;
            for (int i = 0; i < 5; ++i)
                h.AddCode(c[i]);
            uint32_t v = h.Evaluate().Packed();
            if (IsFlush(c))
                flush_[Mask(c)] = v;
            else
                plain_[Index(c)] = v;
        });
    }
    uint32_t Rank(const uint8_t* c) const { return IsFlush(c) ? flush_[Mask(c)] : plain_[Index(c)]; }

private:
    static bool IsFlush(const uint8_t* c) {
        return ((c[0] ^ c[1]) | (c[0] ^ c[2]) | (c[0] ^ c[3]) | (c[0] ^ c[4])) < 0x10;
    }
    static int Mask(const uint8_t* c) {
        return 1 << (c[0] & 15) | 1 << (c[1] & 15) | 1 << (c[2] & 15) | 1 << (c[3] & 15) | 1 << (c[4] & 15);
    }
    static int Index(const uint8_t* c) {
        int r[5] = {c[0] & 15, c[1] & 15, c[2] & 15, c[3] & 15, c[4] & 15};
        // A sorting network for five.
        auto order = [&r](int i, int j) {
            if (r[i] > r[j]) {
                int t = r[i];
                r[i] = r[j];
                r[j] = t;
            }
        };
        order(0, 1), order(3, 4), order(2, 4), order(2, 3), order(1, 4);
        order(0, 3), order(0, 2), order(1, 3), order(1, 2);
        return (((r[0] * 13 + r[1]) * 13 + r[2]) * 13 + r[3]) * 13 + r[4];
    }
    std::vector<uint32_t> plain_;
    std::vector<uint32_t> flush_;
};

void BM_RankEveryHand(benchmark::State& state) {
    for (auto _ : state) {
        uint32_t sum = 0;
        EveryHand([&sum](const uint8_t* c) {
            PokerHand h;
            for (int i = 0; i < 5; ++i)
                h.AddCode(c[i]);
            sum += h.Evaluate().Packed();
        });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 2598960);
}
BENCHMARK(BM_RankEveryHand)->Unit(benchmark::kMillisecond);

void BM_RankEveryHandByLookup(benchmark::State& state) {
    static const LookupEvaluator lookup;
    for (auto _ : state) {
        uint32_t sum = 0;
        EveryHand([&sum](const uint8_t* c) { sum += lookup.Rank(c); });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 2598960);
}
BENCHMARK(BM_RankEveryHandByLookup)->Unit(benchmark::kMillisecond);

// Whole hands at a table of eight computer players, from the ante to the
// remark; the bankrolls start again when fewer than eight are left.
void BM_ComputerHands(benchmark::State& state) {
    ApplicationRandom()->Seed(5);
    PokerTable table(5);
    PokerAI ai(table);
    PokerView view;
    PokerDriver driver(table, ai, view);
    table.CreateSeats();
    table.SeatPlayers(8);
    table.Seat(kHumanSeat).SetSeatKind(SEAT_COMPUTER);
    int64_t hands = 0;
    for (auto _ : state) {
        bool broke = false;
        for (int s = 0; s < kSeats; ++s)
            broke = broke || !table.Seat(s).HasChips();
        if (broke)
            for (int s = 0; s < kSeats; ++s) {
                table.Seat(s).SetBankroll(kStartingBankroll);
                table.Seat(s).SetHandStatus(ACTIVE);
            }
        table.AdjustLimits();
        benchmark::DoNotOptimize(driver.RunHand());
        ++hands;
    }
    state.SetItemsProcessed(hands);
}
BENCHMARK(BM_ComputerHands);

}  // namespace

BENCHMARK_MAIN();
