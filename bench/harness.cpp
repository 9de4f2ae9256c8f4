// The headless harness (a separate program, bin/harness beside this one, or
// the one the environment variable ZC_HARNESS names) timed by the CPU time
// of its process: the scenarios whose games autoplay plays, and whole games
// of Hearts with every seat played by the computer at the player's game
// speed, as games per CPU-second.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/RoomBench.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path HarnessProgram() {
    if (const char* named = std::getenv("ZC_HARNESS"))
        return named;
    return roombench::PacksFolder().parent_path() / "bin" / "harness";
}

fs::path ScenarioFolder() { return fs::path(ZC_SOURCE_DIR) / "tests" / "scenarios"; }

// The harness options of a scenario: its lines "#! ...", "@/" standing for
// the scenario folder.
std::vector<std::string> ScenarioOptions(const fs::path& script) {
    std::vector<std::string> words;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#! ", 0) != 0)
            continue;
        std::istringstream split(line.substr(3));
        for (std::string w; split >> w;) {
            if (w.rfind("@/", 0) == 0)
                w = (script.parent_path() / w.substr(2)).string();
            words.push_back(w);
        }
    }
    return words;
}

// Runs the harness on the script in a fresh folder whose "resource" is the
// generated packs; the CPU seconds of the run, or -1 when it failed.
double RunHarness(const fs::path& script, const std::vector<std::string>& options) {
    const fs::path dir = fs::temp_directory_path() / "zc_bench_harness";
    fs::remove_all(dir);
    fs::create_directories(dir / "cwd");
    fs::create_directory_symlink(roombench::PacksFolder(), dir / "cwd" / "resource");
    std::vector<std::string> args = {HarnessProgram().string(), "--dir", (dir / "cwd").string(), "--log",
                                     (dir / "run.log").string()};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(script.string());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    fs::remove_all(dir);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Manual time: the harness's CPU seconds per run.
void BM_Scenario(benchmark::State& state, const char* name) {
    const fs::path script = ScenarioFolder() / (std::string(name) + ".txt");
    const std::vector<std::string> options = ScenarioOptions(script);
    for (auto _ : state) {
        double cpu = RunHarness(script, options);
        if (cpu < 0) {
            state.SkipWithError("the harness failed");
            return;
        }
        state.SetIterationTime(cpu);
    }
}
BENCHMARK_CAPTURE(BM_Scenario, hearts_play, "hearts_play")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scenario, spades_autoplay, "spades_autoplay")->UseManualTime()->Unit(benchmark::kMillisecond);

// Two games of Hearts, autoplay playing the person's seat.
void BM_HarnessHeartsGames(benchmark::State& state) {
    constexpr int kGames = 2;
    const fs::path script = fs::temp_directory_path() / "zc_bench_hearts_games.txt";
    {
        std::ofstream out(script);
        out << "until-room 9000 60\nplayers-sign-in Bench\nmenu 40069\nuntil-room 2 120\n"
               "until-log dialogs: Getting Started Hearts 120\nkey RETURN\nautoplay on\n";
        for (int i = 0; i < kGames; ++i)
            out << "until-log standings: Game Over 1000000\n";
    }
    double cpu = 0;
    int64_t games = 0;
    for (auto _ : state) {
        const double run = RunHarness(script, {"--seed", "7"});
        if (run < 0) {
            state.SkipWithError("the harness failed");
            return;
        }
        state.SetIterationTime(run);
        cpu += run;
        games += kGames;
    }
    state.counters["games_per_cpu_s"] = static_cast<double>(games) / cpu;
    fs::remove(script);
}
BENCHMARK(BM_HarnessHeartsGames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
