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

// Times one plain frame copy between the benchmark's own bodies, so the
// yardstick is measured under the same load and caches as they are.
class InterleavedCopy {
public:
    InterleavedCopy() : from_(kFrameBytes), to_(kFrameBytes) {
        for (size_t i = 0; i < from_.size(); ++i)
            from_[i] = static_cast<uint8_t>(i * 7);
        std::memcpy(to_.data(), from_.data(), from_.size());   // the first warms the caches
    }
    // Copies a few frames and keeps the time of one by the clock given.
    void Sample(int64_t (*now)()) {
        constexpr int kCopies = 2;
        const int64_t start = now();
        for (int i = 0; i < kCopies; ++i) {
            std::memcpy(to_.data(), from_.data(), from_.size());
            benchmark::DoNotOptimize(to_.data());
            benchmark::ClobberMemory();
        }
        samples_.push_back(static_cast<double>(now() - start) / kCopies);
    }
    // The median of the samples, 0 without any.
    double Ns() {
        if (samples_.empty())
            return 0;
        std::nth_element(samples_.begin(), samples_.begin() + samples_.size() / 2, samples_.end());
        return samples_[samples_.size() / 2];
    }

private:
    std::vector<uint8_t> from_, to_;
    std::vector<double> samples_;
};

// Times the benchmark's loop body (by this thread's CPU time, or on the
// wall) and reports it in frame copies: body() runs once per iteration,
// and a frame copy is timed beside each. Gives the body's own seconds by
// that clock over all the iterations, for rates of the body alone
// (PerBodySecond): the loop's own time holds the copies too.
template <typename Body>
double RunInCopies(benchmark::State& state, Body body, int64_t (*now)() = ThreadNs) {
    InterleavedCopy copy;
    int64_t spent = 0, iterations = 0;
    for (auto _ : state) {
        const int64_t start = now();
        body();
        spent += now() - start;
        ++iterations;
        copy.Sample(now);
    }
    const double seconds = static_cast<double>(spent) / 1e9;
    const double copyNs = copy.Ns();
    if (iterations == 0 || copyNs <= 0)
        return seconds;
    const double each = static_cast<double>(spent) / static_cast<double>(iterations);
    state.counters["copies"] = each / copyNs;
    state.counters["copy_us"] = copyNs / 1000.0;
    return seconds;
}

// How many of something (games, hands) the body made per second of its own
// time, as RunInCopies gave it; 0 without any time.
inline double PerBodySecond(int64_t count, double bodySeconds) {
    return bodySeconds > 0 ? static_cast<double>(count) / bodySeconds : 0;
}

}  // namespace benchframe
