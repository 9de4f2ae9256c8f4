// Presenting frames through the SDL backend (run it on a display, for
// instance under xvfb-run): the whole play area, and the two card-sized
// rectangles that one moving card dirties, the way the program picks
// (labelled with the renderer, or "window surface") and with SDL's software
// and OpenGL renderers forced. Times are on
// the wall (the renderer and the display server share the work), next to a
// plain copy of one frame timed in the same run (the counter "copies").
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/FrameCopy.h"
#include "bench/RoomBench.h"
#include "os/Os.h"
#include "platform/Application.h"
#include "platform/GameHost.h"
#include "platform/Window.h"
#include "resources/Prf.h"
#include "resources/ResourceTypes.h"
#include "resources/Sprite.h"

namespace {

constexpr int kTablePicture = 4021;   // the default table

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

// The default table of the generated packs drawn into the back buffer.
void DrawTable(PixelBuffer* buffer) {
    PRF pack;
    if (!pack.Open((roombench::PacksFolder() / "gen2.prf").c_str()))
        return;
    uint8_t* block = nullptr;
    int32_t length = 0;
    if (!pack.ReadEntry(ResourceTypeCode(RES_TEX), kTablePicture, &block, &length))
        return;
    {
        TSprite table(block, length);
        const Rect all{0, 0, 640, 480};
        table.Draw(0, 0, buffer, all, all);
    }
    CountedFree(block);
}

// One SDL window with the table in its back buffer; the renderer named by
// driver ("" for the program's own choice).
class PresentFixture {
public:
    explicit PresentFixture(const char* driver) {
        if (*driver)
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        else
            SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (!os::Init(os::Backend::Sdl))
            return;
        app_ = new Application;
        window_ = new Window;
        window_->Create();
        SetCurrentGameHost(&room_);
        DrawTable(window_->GetBackBuffer());
        window_->RedrawAll();
        renderer_ = "window surface";
        if (SDL_Renderer* r = SDL_GetRenderer(SDL_GetWindowFromID(1))) {
            SDL_RendererInfo info;
            if (SDL_GetRendererInfo(r, &info) == 0)
                renderer_ = info.name;
        }
        ready_ = true;
    }
    ~PresentFixture() {
        SetCurrentGameHost(nullptr);
        delete window_;
        delete app_;
        os::Shutdown();
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    bool Ready() const { return ready_; }
    Window* GetWindow() const { return window_; }
    const std::string& Renderer() const { return renderer_; }

private:
    StillRoom room_;
    Application* app_ = nullptr;
    Window* window_ = nullptr;
    std::string renderer_ = "?";
    bool ready_ = false;
};

void Present(benchmark::State& state, const char* driver, bool full) {
    PresentFixture f(driver);
    if (!f.Ready()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    Window* w = f.GetWindow();
    int step = 0;
    benchframe::RunInCopies(
        state,
        [&] {
            if (full) {
                w->InvalidatePlayArea();
            } else {
                // A card leaves one place and arrives at the next.
                const int x = 100 + (step % 40) * 10;
                w->AddDirtyRect(Rect{x, 200, x + 56, 280});
                w->AddDirtyRect(Rect{x + 10, 200, x + 66, 280});
                ++step;
            }
            w->Present();
        },
        benchframe::WallNs);
    state.SetLabel(f.Renderer());
}

void BM_FrameCopy(benchmark::State& state) { benchframe::PlainFrameCopy(state); }
BENCHMARK(BM_FrameCopy);

void BM_PresentFull_Default(benchmark::State& s) { Present(s, "", true); }
void BM_PresentFull_Software(benchmark::State& s) { Present(s, "software", true); }
void BM_PresentFull_OpenGL(benchmark::State& s) { Present(s, "opengl", true); }
void BM_PresentCard_Default(benchmark::State& s) { Present(s, "", false); }
void BM_PresentCard_Software(benchmark::State& s) { Present(s, "software", false); }
void BM_PresentCard_OpenGL(benchmark::State& s) { Present(s, "opengl", false); }
BENCHMARK(BM_PresentFull_Default)->UseRealTime();
BENCHMARK(BM_PresentFull_Software)->UseRealTime();
BENCHMARK(BM_PresentFull_OpenGL)->UseRealTime();
BENCHMARK(BM_PresentCard_Default)->UseRealTime();
BENCHMARK(BM_PresentCard_Software)->UseRealTime();
BENCHMARK(BM_PresentCard_OpenGL)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
