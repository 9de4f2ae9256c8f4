// Drawing a full-screen sprite into the back buffer, next to a plain copy of
// the same 640 by 480 pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/PixelBuffer.h"
#include "resources/Sprite.h"
#include "resources/writers/TexWriter.h"

namespace {

constexpr int kW = 640, kH = 480;

// RGBA pixels whose index changes every pixel, so kind 2 runs are written.
std::vector<uint8_t> Picture(bool holes, uint8_t alpha) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(kW) * kH * 4);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int i = (x * 7 + y * 3) & 255;
            const bool hole = holes && ((x / 16 + y / 16) & 1);
            rgba.push_back(static_cast<uint8_t>(i));
            rgba.push_back(static_cast<uint8_t>(255 - i));
            rgba.push_back(static_cast<uint8_t>(i * 3));
            rgba.push_back(hole ? 0 : alpha);
        }
    }
    return rgba;
}

TSprite* Build(bool holes, uint8_t alpha) {
    reswrite::TexCel cel;
    cel.width = kW;
    cel.height = kH;
    cel.rgba = Picture(holes, alpha);
    reswrite::TexOptions opt;
    opt.allowedKinds = reswrite::KindBit(1) | reswrite::KindBit(2) | reswrite::KindBit(4);
    std::vector<uint8_t> bytes;
    reswrite::BuildTexSingle(cel, opt, &bytes);
    return new TSprite(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void Draw(benchmark::State& state, bool holes, uint8_t alpha) {
    TSprite* sprite = Build(holes, alpha);
    PixelBuffer buffer;
    buffer.Init(kW, kH);
    DrawingAlpha = 255;
    for (auto _ : state) {
        sprite->Draw(0, 0, &buffer, Rect{0, 0, kW, kH}, Rect{0, 0, kW, kH});
        benchmark::DoNotOptimize(buffer.GetRow0());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
    delete sprite;
}

void BM_PlainCopy(benchmark::State& state) {
    std::vector<uint32_t> source(static_cast<size_t>(kW) * kH, 0x00123456u);
    PixelBuffer buffer;
    buffer.Init(kW, kH);
    for (auto _ : state) {
        for (int y = 0; y < kH; ++y)
            std::memcpy(buffer.GetRow(y), &source[static_cast<size_t>(y) * kW], kW * 4);
        benchmark::DoNotOptimize(buffer.GetRow0());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}

void BM_OpaqueSprite(benchmark::State& state) { Draw(state, false, 255); }
// Half the pixels transparent (kind 1 runs between kind 2 runs).
void BM_HalfTransparentSprite(benchmark::State& state) { Draw(state, true, 255); }
// Every pixel at alpha 128 (kind 4).
void BM_TranslucentSprite(benchmark::State& state) { Draw(state, false, 128); }

BENCHMARK(BM_PlainCopy);
BENCHMARK(BM_OpaqueSprite);
BENCHMARK(BM_HalfTransparentSprite);
BENCHMARK(BM_TranslucentSprite);

}  // namespace

BENCHMARK_MAIN();
