// The yardstick the benchmarks run beside their bodies: a rate counts the
// body's own time, not the frame copies timed between the bodies.
#include "bench/FrameCopy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestText.h"

namespace {

// A clock that only the body moves: 2 ms a game.
int64_t g_fakeNs = 0;
int64_t FakeClock() { return g_fakeNs; }

class Counters : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            for (const auto& [name, counter] : run.counters)
                values[name] = counter.value;
    }
    std::map<std::string, double> values;
};

}  // namespace

TEST(FrameCopy, RatesCountTheBodysOwnTime) {
    benchmark::RegisterBenchmark("games", [](benchmark::State& state) {
        int64_t games = 0;
        const double seconds = benchframe::RunInCopies(
            state,
            [&] {
                g_fakeNs += 2000000;
                ++games;
            },
            FakeClock);
        state.counters["games"] = benchframe::PerBodySecond(games, seconds);
    })->Iterations(40);
    Counters counters;
    benchmark::RunSpecifiedBenchmarks(&counters);
    EXPECT_DOUBLE_EQ(counters.values["games"], 500.0) << "games per second of the body's 2 ms";
}

namespace {

// A counter of the first run in a benchmark's JSON output; -1 when missing.
double JsonValue(const std::string& json, const std::string& key) {
    const size_t at = json.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::atof(json.c_str() + at + key.size() + 4);
}

}  // namespace

// The games of the benchmarks on the rules alone: games per second times a
// game's time in frame copies times a copy's time is one second, the
// copies beside the games left out.
TEST(FrameCopy, ModelGamesPerSecondOfTheGamesAlone) {
    const struct {
        const char* program;
        const char* benchmark;
    } benches[] = {{"bench_oldmaid", "BM_ModelGameStandard"}, {"bench_gofish", "BM_ModelGameTwo"}};
    for (const auto& b : benches) {
        const std::string command = std::string(ZC_BINARY_DIR "/bin/") + b.program + " --benchmark_filter=" +
                                    b.benchmark + "$ --benchmark_min_time=0.05 --benchmark_format=json 2>/dev/null";
        int status = -1;
        const std::string json = testtext::CommandOutput(command, &status);
        EXPECT_EQ(status, 0) << b.program;
        const double games = JsonValue(json, "games"), copies = JsonValue(json, "copies"),
                     copyUs = JsonValue(json, "copy_us");
        ASSERT_GT(games, 0) << b.program << json;
        ASSERT_GT(copies, 0) << b.program << json;
        EXPECT_NEAR(games * copies * copyUs / 1e6, 1.0, 0.02) << b.program;
    }
}
