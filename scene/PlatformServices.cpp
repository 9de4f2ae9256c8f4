#include "os/Os.h"
#include "platform/Application.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "scene/SceneServices.h"

namespace scene {

namespace {

Window* TheWindow() {
    Application* app = TheApplication();
    return app ? app->GetWindow() : nullptr;
}

PixelBuffer* BackBuffer() {
    Window* w = TheWindow();
    return w ? w->GetBackBuffer() : nullptr;
}

// Forwards to the application, its window and timer.
class Platform : public Services {
public:
    uint32_t TimerTicks() override {
        Application* app = TheApplication();
        if (app && app->GetTimer())
            return app->GetTimer()->Ticks();
        return Timer::TicksFromMs(os::TimeMs());
    }
    uint32_t TimeMs() override { return os::TimeMs(); }
    void SetPassStartTime(uint32_t ms) override { PassStartTime = ms; }
    void PumpMessages() override {
        if (Application* app = TheApplication())
            app->PumpMessages();
    }
    void Present() override {
        if (Window* w = TheWindow())
            w->Present();
    }
    void WaitForFrameBudget() override {
        if (Application* app = TheApplication())
            app->WaitForFrameBudget();
    }
    void IdleWait() override { os::SleepMs(1); }
    void BeginWait() override {
        if (Application* app = TheApplication())
            app->BeginWait();
    }
    void EndWait() override {
        if (Application* app = TheApplication())
            app->EndWait();
    }
    void SetCaption(const char* text) override {
        if (Window* w = TheWindow())
            w->SetCaption(text);
    }
    void SetDefaultCursor() override {
        if (Window* w = TheWindow())
            w->SetCursor(os::CURSOR_ARROW);
    }
    int IniInt(const char* key, int def) override {
        Application* app = TheApplication();
        return app && app->Settings() ? app->Settings()->GetInt(key, def) : def;
    }
    int MessageBox(const char* text, const char* caption, uint32_t flags) override {
        return ShowMessageBox(nullptr, text, caption, flags);
    }
    int RandomBelow(int n) override { return ::RandomBelow(n); }

    void AddDirtyRect(int l, int t, int r, int b) override {
        if (Window* w = TheWindow())
            w->AddDirtyRect(Rect{l, t, r, b});
    }
    void ClearDirtyRects() override {
        if (Window* w = TheWindow())
            w->ClearDirtyRects();
    }
    void ClearPlayArea() override {
        if (Window* w = TheWindow())
            w->ClearPlayArea();
    }
    void BufferHLine(int x0, int x1, int y, uint32_t colour, int mode) override {
        if (PixelBuffer* b = BackBuffer())
            b->HorizontalLine(x0, x1, y, colour, mode);
    }
    void BufferVLine(int x, int y0, int y1, uint32_t colour, int mode) override {
        if (PixelBuffer* b = BackBuffer())
            b->VerticalLine(x, y0, y1, colour, mode);
    }
    void BufferFillRect(int x0, int y0, int x1, int y1, uint32_t colour, int mode) override {
        if (PixelBuffer* b = BackBuffer())
            b->FillRect(x0, y0, x1, y1, colour, mode);
    }
    void GammaCorrect(uint8_t rgb[3]) override {
        Window* w = TheWindow();
        if (w && w->GetPalette())
            w->GetPalette()->GammaCorrect(rgb);
    }
};

}  // namespace

Services& PlatformServices() {
    static Platform platform;
    return platform;
}

}  // namespace scene
