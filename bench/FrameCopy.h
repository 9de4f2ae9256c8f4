// The limit a frame's work is judged against: a plain copy of one 640 by
// 480 frame of 4-byte pixels, for benchmarks to run beside their own.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace benchframe {

inline void PlainFrameCopy(benchmark::State& state) {
    std::vector<uint8_t> from(640 * 480 * 4, 7), to(640 * 480 * 4);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size()));
}

}  // namespace benchframe
