// Memory Match: complete games on the rules alone (no pictures, no waits),
// played by players who remember every card they have seen: solo games on
// each grid with their mean score and misses, and head-to-head games to
// 20 pairs with the seats' shares of the games won.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "bench/FrameCopy.h"
#include "games/memory/MemoryRules.h"
#include "platform/Random.h"

namespace {

Random& Dice() {
    static Random random;
    return random;
}
int Below(int n) { return n > 0 ? static_cast<int>(Dice().Below(n)) : 0; }

// A player with a perfect memory: a pair whose both cards were seen, else
// a card not seen yet and, for the second card, its twin when seen.
class RememberingPlayer {
public:
    void Forget() { std::memset(seen_, 0, sizeof seen_); }
    void See(int index) {
        if (index >= 0 && index < memory::kMaxCards)
            seen_[index] = true;
    }
    int Pick(const memory::MemoryRules& r) const {
        int first = r.FirstCard();
        if (first == memory::kNoCard) {
            for (int k = 0; k < r.LayoutCount(); ++k) {
                int a = r.LayoutAt(k);
                if (Known(r, a) && !r.IsWild(a) && Known(r, r.FindTwin(a)))
                    return a;
            }
        } else {
            int twin = r.FindTwin(first);
            if (Known(r, twin))
                return twin;
        }
        int choices[memory::kMaxCards], n = 0;
        for (int k = 0; k < r.LayoutCount(); ++k)
            if (r.Selectable(r.LayoutAt(k)) && !seen_[r.LayoutAt(k)])
                choices[n++] = r.LayoutAt(k);
        if (n > 0)
            return choices[Below(n)];
        for (int k = 0; k < r.LayoutCount(); ++k)
            if (r.Selectable(r.LayoutAt(k)))
                return r.LayoutAt(k);
        return memory::kNoCard;
    }

private:
    bool Known(const memory::MemoryRules& r, int index) const {
        return index >= 0 && index < memory::kMaxCards && seen_[index] && r.Selectable(index);
    }
    bool seen_[memory::kMaxCards] = {};
};

// One turn of two cards, settled as the table settles it.
void Turn(memory::MemoryRules& r, RememberingPlayer& player) {
    int a = player.Pick(r);
    memory::ChoiceResult first = r.Choose(a);
    player.See(a);
    if (first.what == memory::Choice::kLastCard) {
        r.RemoveChosen();
        r.ClearChosen();
        r.SetLocked(false);
        return;
    }
    int b = player.Pick(r);
    memory::ChoiceResult second = r.Choose(b);
    player.See(b);
    r.SettleTurn(second.what);
}

void Options(uint8_t* block, int grid, int difficulty) {
    std::memset(block, 0, memory::kBlockBytes);
    memory::PutI32(block, memory::kGridField, grid);
    memory::PutI32(block, memory::kDifficultyField, difficulty);
}

void SoloGames(benchmark::State& state, int grid) {
    Dice().Seed(5);
    memory::MemoryRules rules(5, Below);
    uint8_t block[memory::kBlockBytes];
    Options(block, grid, 3);
    RememberingPlayer player;
    int64_t games = 0, score = 0, misses = 0;
    const double seconds = benchframe::RunInCopies(state, [&] {
        rules.NewGame(block, 1);
        rules.LayOut();
        player.Forget();
        for (int turns = 0; !rules.IsGameWon() && turns < 1000; ++turns)
            Turn(rules, player);
        score += rules.Score();
        misses += rules.Misses();
        ++games;
    });
    state.counters["games"] = benchframe::PerBodySecond(games, seconds);
    double n = games ? static_cast<double>(games) : 1.0;
    state.counters["score"] = static_cast<double>(score) / n;
    state.counters["misses"] = static_cast<double>(misses) / n;
}

void BM_SoloGame4x4(benchmark::State& state) { SoloGames(state, 0); }
BENCHMARK(BM_SoloGame4x4);
void BM_SoloGame6x4(benchmark::State& state) { SoloGames(state, 1); }
BENCHMARK(BM_SoloGame6x4);
void BM_SoloGame6x6(benchmark::State& state) { SoloGames(state, 2); }
BENCHMARK(BM_SoloGame6x6);

// Two players who both remember everything shown: the one who begins a
// round and the seats' shares of the games won.
void BM_HeadToHeadGame(benchmark::State& state) {
    Dice().Seed(6);
    memory::MemoryRules rules(6, Below);
    uint8_t block[memory::kBlockBytes];
    Options(block, 0, 1);
    RememberingPlayer player;
    int64_t games = 0, wins[2] = {0, 0};
    const double seconds = benchframe::RunInCopies(state, [&] {
        rules.NewGame(block, 2);
        rules.LayOut();
        player.Forget();
        for (int turns = 0; !rules.IsGameWon() && turns < 10000; ++turns) {
            if (rules.IsRoundOver()) {
                rules.NewRound();
                rules.LayOut();
                rules.SetLocked(false);
                player.Forget();
            }
            Turn(rules, player);
        }
        if (rules.Matches(0) != rules.Matches(1))
            ++wins[rules.Matches(0) > rules.Matches(1) ? 0 : 1];
        ++games;
    });
    state.counters["games"] = benchframe::PerBodySecond(games, seconds);
    double n = games ? static_cast<double>(games) : 1.0;
    state.counters["share0"] = static_cast<double>(wins[0]) / n;
    state.counters["share1"] = static_cast<double>(wins[1]) / n;
}
BENCHMARK(BM_HeadToHeadGame);

}  // namespace

BENCHMARK_MAIN();
