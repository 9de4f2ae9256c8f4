// The limit a frame's work is judged against: a plain copy of one 640 by
// 480 frame of 4-byte pixels, for benchmarks to run beside their own, and
// timed in the benchmark's own run as the yardstick of its counter
// "copies" (its time per iteration over the time of one copy).
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace benchframe {

constexpr size_t kFrameBytes = 640 * 480 * 4;

inline void PlainFrameCopy(benchmark::State& state) {
    std::vector<uint8_t> from(kFrameBytes, 7), to(kFrameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size()));
}

inline int64_t ClockNs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// CPU time of this thread in nanoseconds.
inline int64_t ThreadNs() { return ClockNs(CLOCK_THREAD_CPUTIME_ID); }
// Time on the wall, for work that other threads or processes share.
inline int64_t WallNs() { return ClockNs(CLOCK_MONOTONIC); }

// Median over 31 samples of the time of one frame copy; measured once.
inline double FrameCopyNs() {
    static double ns = [] {
        std::vector<uint8_t> from(kFrameBytes), to(kFrameBytes);
        for (size_t i = 0; i < from.size(); ++i)
            from[i] = static_cast<uint8_t>(i * 7);
        constexpr int kCopies = 64;
        std::vector<double> samples;
        for (int s = 0; s < 32; ++s) {
            const int64_t start = ThreadNs();
            for (int i = 0; i < kCopies; ++i) {
                std::memcpy(to.data(), from.data(), from.size());
                benchmark::DoNotOptimize(to.data());
                benchmark::ClobberMemory();
            }
            if (s > 0)   // the first warms the caches
                samples.push_back(static_cast<double>(ThreadNs() - start) / kCopies);
        }
        std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
        return samples[samples.size() / 2];
    }();
    return ns;
}

// Times the benchmark's loop body (by this thread's CPU time, or on the
// wall) and reports it in frame copies: body() runs once per iteration.
template <typename Body>
void RunInCopies(benchmark::State& state, Body body, int64_t (*now)() = ThreadNs) {
    const double copy = FrameCopyNs();
    int64_t spent = 0, iterations = 0;
    for (auto _ : state) {
        const int64_t start = now();
        body();
        spent += now() - start;
        ++iterations;
    }
    if (iterations == 0)
        return;
    const double each = static_cast<double>(spent) / static_cast<double>(iterations);
    state.counters["copies"] = each / copy;
    state.counters["copy_us"] = copy / 1000.0;
}

}  // namespace benchframe
