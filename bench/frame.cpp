// The cost of presenting a whole 640 by 480 frame (dirty list, redraw walk
// and blit to the headless screen) next to a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/FrameCopy.h"
#include "os/Os.h"
#include "platform/Application.h"
#include "platform/GameHost.h"
#include "platform/Window.h"

namespace {
class StillRoom : public VGameHost {
public:
    void Run() override {}
    bool HasRoom() override { return true; }
    int RoomNumber() override { return 1; }
    bool HasModalPlane() override { return false; }
    void DeliverEvent(const PlatformEvent&) override {}
    void DrawRoom(int, int, int, int) override {}
    bool Quit(bool) override { return true; }
    void ShowNormalCursor() override {}
    void MenuCommand(uint32_t) override {}
};

void FullFramePresent(benchmark::State& state) {
    os::Init(os::Backend::Headless);
    Application* app = new Application;
    Window* window = new Window;
    window->Create();
    StillRoom room;
    SetCurrentGameHost(&room);
    PixelBuffer* b = window->GetBackBuffer();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            b->PutPixel(x, y, 0xFF000000u | static_cast<uint32_t>(x * 7 + y), 4);
    for (auto _ : state) {
        window->InvalidatePlayArea();
        window->Present();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
    SetCurrentGameHost(nullptr);
    delete window;
    delete app;
    os::Shutdown();
}
BENCHMARK(FullFramePresent);

void PlainCopy(benchmark::State& state) { benchframe::PlainFrameCopy(state); }
BENCHMARK(PlainCopy);
}  // namespace

BENCHMARK_MAIN();
