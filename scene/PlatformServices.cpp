/*
 * Connects the scene library's service interface to the running application, its window, resources
 * and sounder. Most calls look up the current object at the moment of the call and fall back to
 * doing nothing, or to a neutral value, when it isn't there, so no pointer to the window or
 * application is kept between calls. Drawing goes through one buffer choice, which a switch turns
 * from the window's back buffer to a private layer of the same size. The layer has to be prepared
 * by asking for its bounds before it is drawn to or copied back.
 */
#include <cstring>
#include <new>

#include "os/Os.h"
#include "platform/Application.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "resources/Resource.h"
#include "resources/Sprite.h"
#include "sound/Sound.h"
#include "sound/Sounder.h"
#include "scene/SceneServices.h"

namespace scene {

namespace {

Window* TheWindow() { return CurrentWindow(); }

// Ignores the layer switch, because sizing the layer and copying from it need the window's real
// buffer even while drawing is redirected.
PixelBuffer* WindowBuffer() {
    Window* w = TheWindow();
    return w ? w->GetBackBuffer() : nullptr;
}

// The drawing cache's picture: made on first use, never destroyed (it is
// no part of the program's counted memory), remade only for a back buffer
// of another size.
PixelBuffer* g_layer = nullptr;
// Stays as last set, so each redirect has to be ended by a matching DrawToLayer(false), or later
// drawing keeps missing the window.
bool g_drawToLayer = false;

// The target of every primitive, sprite and mosaic draw below. With the switch on but no layer
// made yet, drawing still lands in the window's buffer.
PixelBuffer* BackBuffer() { return g_drawToLayer && g_layer ? g_layer : WindowBuffer(); }

ResourceManager* Manager(ResourceManager* m) { return m ? m : MainResourceManager(); }

// Forwards to the application, its window and timer.
class Platform : public Services {
public:
    uint32_t TimerTicks() override {
        Application* app = TheApplication();
        if (app && app->GetTimer())
            return app->GetTimer()->Ticks();
        // Without an application timer the ticks are derived from the system clock, so time still
        // moves on.
        return Timer::TicksFromMs(os::TimeMs64());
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
    // A real clock is slept until the tick changes. A virtual one moves only
    // when the program sleeps: a millisecond at a time keeps the passes
    // where they always were.
    void IdleWait() override {
        os::SleepMs(os::Current() == os::Backend::Headless ? 1 : Timer::MsToNextTick(os::TimeMs64()));
    }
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
    void ShowWindow() override {
        Window* w = TheWindow();
        // A full-screen window is left as it is.
        if (w && !w->IsFullScreen())
            w->Show();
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
    // The leading :: picks the global function; without it the name would find this method and
    // call itself without end.
    int RandomBelow(int n) override { return ::RandomBelow(n); }

    void AddDirtyRect(int l, int t, int r, int b) override {
        if (Window* w = TheWindow())
            w->AddDirtyRect(::Rect{l, t, r, b});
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
    scene::Rect LayerBounds() override {
        PixelBuffer* b = WindowBuffer();
        // The layer is made with 4 bytes per pixel and CopyLayer copies raw bytes, so a back
        // buffer of another depth gets no layer. The empty rectangle tells the caller so.
        if (!b || !b->GetRow0() || b->GetBytesPerPixel() != 4)
            return {};
        if (!g_layer)
            g_layer = new (std::nothrow) PixelBuffer;
        if (!g_layer)
            return {};
        // Init runs only when a side differs, so the layer keeps its pixels across calls at the
        // same size. Going from 640x480 to 800x600 sets it up again, and the caller then has to
        // draw its content afresh.
        if ((g_layer->GetWidth() != b->GetWidth() || g_layer->GetHeight() != b->GetHeight()) &&
            !g_layer->Init(b->GetWidth(), b->GetHeight(), 4, false))
            return {};
        return {0, 0, b->GetWidth(), b->GetHeight()};
    }
    uint64_t BackBufferGeneration() override { return BackBuffersMade(); }
    void DrawToLayer(bool on) override { g_drawToLayer = on; }
    void CopyLayer(const scene::Rect& r) override {
        PixelBuffer* b = WindowBuffer();
        // If the back buffer has changed size since the last LayerBounds, the rows no longer
        // match, and nothing is copied until the layer has been remade.
        if (!b || !g_layer || g_layer->GetWidth() != b->GetWidth() || g_layer->GetHeight() != b->GetHeight())
            return;
        // Clipping keeps the copy inside both pictures. In a 640x480 buffer, {-10, 5, 30, 20}
        // becomes {0, 5, 30, 20}: 15 rows of 30 * 4 = 120 bytes. A rectangle wholly outside
        // becomes empty and the loop doesn't run.
        const scene::Rect c = r.Intersect({0, 0, b->GetWidth(), b->GetHeight()});
        // Each picture is asked for its own row address, so the two needn't lay out their rows
        // alike in memory.
        for (int y = c.top; y < c.bottom; ++y)
            std::memcpy(b->GetRow(y) + c.left * 4, g_layer->GetRow(y) + c.left * 4,
                        static_cast<size_t>(c.Width()) * 4);
    }
    void GammaCorrect(uint8_t rgb[3]) override {
        // With no window or no palette the colour is left unchanged.
        Window* w = TheWindow();
        if (w && w->GetPalette())
            w->GetPalette()->GammaCorrect(rgb);
    }

    ResourceManager* MainResources() override { return MainResourceManager(); }
    Resource* GetResource(ResourceManager* m, int type, int number) override {
        ResourceManager* manager = Manager(m);
        // The maker tells the manager how to build the object for this type. Sprites and sounds
        // have their own; other types are passed a null maker.
        ResourceMaker maker = type == RES_TEX ? MakeSpriteResource : type == RES_WAVE ? MakeSoundResource : nullptr;
        return manager ? manager->Get(type, number, maker) : nullptr;
    }
    void ReleaseResource(ResourceManager* m, Resource* resource) override {
        if (!resource)
            return;
        // The resource knows the manager it came from.
        ResourceManager* manager = resource->GetManager() ? resource->GetManager() : Manager(m);
        if (manager)
            manager->Release(resource);
    }
    // Needs a non-null resource, as do ResourceSize and AsSprite; the short forms in the services
    // header filter null out before calling.
    const uint8_t* ResourceData(Resource* resource) override {
        return static_cast<const uint8_t*>(resource->GetData());
    }
    // A resource whose data isn't there counts as size 0, so a caller that loops up to the size
    // never touches a null pointer.
    int ResourceSize(Resource* resource) override { return resource->GetData() ? resource->GetSize() : 0; }
    void PurgeAllResources() override {
        if (Application* app = TheApplication())
            app->PurgeResources(0);
        else
            PurgeAllResourceManagers(0);
    }

    TSprite* AsSprite(Resource* resource) override {
        // The type is compared first because static_cast checks nothing at run time; a sound cast
        // this way would be used as a sprite.
        return resource->GetType() == RES_TEX ? static_cast<TSprite*>(resource) : nullptr;
    }
    int SpriteLoopCount(TSprite* s) override { return s ? s->LoopCount() : 0; }
    int SpriteCelCount(TSprite* s, int loop) override { return s ? s->CelCount(loop) : 0; }
    int SpriteCelWidth(TSprite* s, int loop, int cel) override { return s ? s->CelWidth(loop, cel) : 0; }
    int SpriteCelHeight(TSprite* s, int loop, int cel) override { return s ? s->CelHeight(loop, cel) : 0; }
    int SpriteCelOffsetX(TSprite* s, int loop, int cel) override { return s ? s->CelOffsetX(loop, cel) : 0; }
    int SpriteCelOffsetY(TSprite* s, int loop, int cel) override { return s ? s->CelOffsetY(loop, cel) : 0; }
    bool SpriteOpaqueAt(TSprite* s, int loop, int cel, int x, int y) override {
        // The loop is checked before the cel, since the cel count is asked for that loop.
        if (!s || loop < 0 || loop >= s->LoopCount() || cel < 0 || cel >= s->CelCount(loop) || x < 0 || y < 0)
            return false;
        return s->IsOpaqueAt(loop, cel, x, y);
    }
    int SpritePixelAlpha(TSprite* s, int loop, int cel, int x, int y) override {
        if (!s || loop < 0 || loop >= s->LoopCount() || cel < 0 || cel >= s->CelCount(loop) || x < 0 || y < 0)
            return 0;
        // Starts out transparent, so a pixel that GetPixel doesn't fill in reads as alpha 0. The
        // kind is needed for the call only and is dropped.
        Rgba colour{0, 0, 0, 0};
        int kind = 1;
        s->GetPixel(loop, cel, x, y, &colour, &kind);
        return colour.a;
    }
    void SpriteDraw(TSprite* s, int loop, int cel, int dl, int dt, int dr, int db, int sl, int st, int sr, int sb,
                    uint8_t alpha) override {
        PixelBuffer* b = BackBuffer();
        if (!s || !b || loop < 0 || loop >= s->LoopCount() || cel < 0 || cel >= s->CelCount(loop))
            return;
        // The alpha travels to the draw through a shared variable, not an argument. It is put back
        // to 255 straight after, so that draws made elsewhere aren't faded by this one.
        DrawingAlpha = alpha;
        s->Draw(loop, cel, b, ::Rect{dl, dt, dr, db}, ::Rect{sl, st, sr, sb});
        DrawingAlpha = 255;
    }

    int SpriteChangedAreas(TSprite* s, int loopA, int celA, int loopB, int celB, scene::Rect* areas,
                           int max) override {
        // The answer is -1 for unknown; 0 would claim that the two cels look the same.
        if (!s)
            return -1;
        ::Rect found[4];
        // The local array holds four rectangles, so a larger max is cut down: 10 asks for 4. A
        // result of -1 skips the conversion loop and is returned as it is.
        const int n = s->ChangedAreas(loopA, celA, loopB, celB, found, std::min(max, 4));
        for (int i = 0; i < n; ++i)
            areas[i] = scene::Rect{found[i].left, found[i].top, found[i].right, found[i].bottom};
        return n;
    }
    int SpriteOpaqueCovers(TSprite* s, int loop, int cel, scene::Rect* covers) override {
        if (!s || loop < 0 || loop >= s->LoopCount() || cel < 0 || cel >= s->CelCount(loop))
            return 0;
        ::Rect found[2];
        // The caller's array needs room for two rectangles, like the local one. They are converted
        // field by field because the global Rect and scene::Rect are separate types.
        const int n = s->OpaqueCovers(loop, cel, found);
        for (int i = 0; i < n; ++i)
            covers[i] = scene::Rect{found[i].left, found[i].top, found[i].right, found[i].bottom};
        return n;
    }

    int64_t SpriteSerial(TSprite* s) override { return s ? s->Serial() : 0; }

    // The caller owns the mosaic and gives it back through DeleteMosaic. Null means that memory or
    // the setup at this size failed, and the pieces are then to be drawn one by one.
    SpriteMosaic* NewMosaic(int width, int height) override {
        auto* m = new (std::nothrow) SpriteMosaic;
        if (m && !m->Reset(width, height)) {
            delete m;
            m = nullptr;
        }
        return m;
    }
    bool MosaicAdd(SpriteMosaic* m, TSprite* s, int loop, int cel, int sl, int st, int sr, int sb, int x,
                   int y) override {
        return m && s && m->Add(*s, loop, cel, ::Rect{sl, st, sr, sb}, x, y);
    }
    bool MosaicFinish(SpriteMosaic* m) override { return m && m->Finish(); }
    void MosaicDraw(SpriteMosaic* m, int dl, int dt, int dr, int db, int sl, int st, int sr, int sb,
                    uint8_t alpha) override {
        PixelBuffer* b = BackBuffer();
        if (!m || !b)
            return;
        // Same set and restore of the shared alpha as in SpriteDraw.
        DrawingAlpha = alpha;
        m->Draw(b, ::Rect{dl, dt, dr, db}, ::Rect{sl, st, sr, sb});
        DrawingAlpha = 255;
    }
    void DeleteMosaic(SpriteMosaic* m) override { delete m; }

    int PlaySound(int number, ResourceManager* m, int loops, int* playId, int pan, bool exclusive) override {
        *playId = 0;
        Sounder* s = TheSounder();
        // Without a sounder both the result and the play id are 0, which callers read as nothing
        // started.
        return s ? s->PlaySound(number, m, loops, playId, -1, pan, exclusive ? 1 : 0) : 0;
    }
    void StopPlayId(int playId) override {
        if (Sounder* s = TheSounder())
            s->StopPlayId(playId, 1);
    }
    void SetPlayPan(int playId, int pan) override {
        if (Sounder* s = TheSounder())
            s->SetPlayPan(playId, pan);
    }
    int PlayPosition(int playId) override {
        Sounder* s = TheSounder();
        // Without a sounder the answer is -1, as in the base class, which keeps it apart from
        // position 0.
        return s ? s->GetPlayPosition(playId) : -1;
    }
    void StopAllChannels() override {
        if (Sounder* s = TheSounder())
            s->StopChannel(-1, 1);
    }
};

}  // namespace

// The object is made on the first call and lives until the program ends, so the reference may be
// kept. FindServices uses it when no other services are installed.
Services& PlatformServices() {
    static Platform platform;
    return platform;
}

}  // namespace scene
