// Every full-screen (640 by 480) picture of the generated resource set drawn
// opaque into the back buffer, next to a plain copy of one frame timed in
// the same run (the counter "copies"). Each picture is drawn once before
// timing, as the room that shows it draws it first. One benchmark per
// picture, named by its number and pack.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench/FrameCopy.h"
#include "bench/RoomBench.h"
#include "platform/PixelBuffer.h"
#include "resources/Prf.h"
#include "resources/Resource.h"
#include "resources/ResourceTypes.h"
#include "resources/Sprite.h"

namespace {

constexpr int kW = 640, kH = 480;

struct Picture {
    std::string name;
    std::vector<uint8_t> bytes;
};

// The TEX entries of the generated packs whose first cel fills the screen.
std::vector<Picture> FullScreenPictures() {
    std::vector<Picture> found;
    const std::filesystem::path folder = roombench::PacksFolder();
    for (int i = 0; i < kPackNameCount; ++i) {
        PRF pack;
        if (!pack.Open((folder / kPackNames[i]).c_str()))
            continue;
        for (int e = 0; e < pack.EntryCount(); ++e) {
            uint32_t code;
            int32_t number;
            if (!pack.EntryAt(e, &code, &number) || code != ResourceTypeCode(RES_TEX))
                continue;
            uint8_t* block = nullptr;
            int32_t length = 0;
            if (!pack.ReadEntry(code, number, &block, &length))
                continue;
            Picture p{std::to_string(number) + "/" + kPackNames[i], std::vector<uint8_t>(block, block + length)};
            CountedFree(block);
            TSprite s(p.bytes.data(), static_cast<int32_t>(p.bytes.size()));
            if (s.LoopCount() > 0 && s.CelWidth(0, 0) == kW && s.CelHeight(0, 0) == kH)
                found.push_back(std::move(p));
        }
    }
    return found;
}

void DrawOpaque(benchmark::State& state, const Picture* picture) {
    TSprite sprite(picture->bytes.data(), static_cast<int32_t>(picture->bytes.size()));
    PixelBuffer buffer;
    buffer.Init(kW, kH);
    DrawingAlpha = 255;
    const Rect all{0, 0, kW, kH};
    sprite.Draw(0, 0, &buffer, all, all);
    benchframe::RunInCopies(state, [&] {
        sprite.Draw(0, 0, &buffer, all, all);
        benchmark::DoNotOptimize(buffer.GetRow0());
        benchmark::ClobberMemory();
    });
}


}  // namespace

int main(int argc, char** argv) {
    static std::vector<Picture> pictures = FullScreenPictures();
    benchmark::RegisterBenchmark("BM_FrameCopy", benchframe::PlainFrameCopy);
    for (const Picture& p : pictures)
        benchmark::RegisterBenchmark(("BM_Opaque/" + p.name).c_str(), DrawOpaque, &p);
    benchmark::Initialize(&argc, argv);
    if (pictures.empty())
        std::fprintf(stderr, "no full-screen pictures in %s\n", roombench::PacksFolder().c_str());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
