#pragma once
// What the scene library takes from the layers below it (application,
// window, frame, resources, sound output). The installed Services object
// forwards to those layers; the base class answers as if none of them
// existed (nothing drawn, nothing found, time standing still), so scene
// objects also live without an application.
#include <cstdint>

#include "scene/SceneRect.h"

class ResourceManager;
class Resource;
class TSprite;
class SpriteMosaic;

namespace scene {

class Services {
public:
    virtual ~Services() = default;

    // ---- time and the main loop ----
    virtual uint32_t TimerTicks() { return 0; }   // Timer::Ticks: 1/60 s
    virtual uint32_t TimeMs() { return 0; }       // the multimedia time
    virtual void SetPassStartTime(uint32_t) {}
    virtual void PumpMessages() {}                // VApplication::PumpMessages
    virtual void Present() {}                     // VWindow::Present
    virtual void WaitForFrameBudget() {}          // Application::WaitForFrameBudget
    virtual void IdleWait() {}                    // a pass without a new tick
    virtual void BeginWait() {}
    virtual void EndWait() {}
    virtual void SetCaption(const char*) {}
    virtual void SetDefaultCursor() {}
    virtual void ShowWindow() {}                  // shown and brought forward unless full screen
    virtual int IniInt(const char*, int defaultValue) { return defaultValue; }   // section "Settings"
    virtual int MessageBox(const char*, const char*, uint32_t) { return 1; }
    virtual int RandomBelow(int) { return 0; }

    // ---- frame: play-area coordinates ----
    // Right and bottom exclusive.
    virtual void AddDirtyRect(int, int, int, int) {}
    virtual void ClearDirtyRects() {}
    virtual void ClearPlayArea() {}
    // Back-buffer primitives, ends inclusive; colour 0xAABBGGRR; modes 4
    // alpha, 16 add, 32 multiply.
    virtual void BufferHLine(int, int, int, uint32_t, int) {}
    virtual void BufferVLine(int, int, int, uint32_t, int) {}
    virtual void BufferFillRect(int, int, int, int, uint32_t, int) {}
    virtual void GammaCorrect(uint8_t[3]) {}
    // A second picture the size of the back buffer for the room's drawing
    // cache, outside the program's counted memory: its rectangle (empty
    // when these services have none). Between DrawToLayer(true) and
    // DrawToLayer(false) every back-buffer primitive and sprite draw goes
    // to it; CopyLayer copies a rectangle of it into the back buffer. Only
    // the drawing cache writes it, and it stays as it was left.
    // BackBufferGeneration changes whenever the back buffer is made anew
    // (its pixels then are not the ones drawn before).
    virtual Rect LayerBounds() { return {}; }
    virtual uint64_t BackBufferGeneration() { return 0; }
    virtual void DrawToLayer(bool) {}
    virtual void CopyLayer(const Rect&) {}

    // ---- resources ----
    virtual ResourceManager* MainResources() { return nullptr; }
    // Get/Release pair of a manager (null: the application's).
    virtual Resource* GetResource(ResourceManager*, int, int) { return nullptr; }
    virtual void ReleaseResource(ResourceManager*, Resource*) {}
    virtual const uint8_t* ResourceData(Resource*) { return nullptr; }
    virtual int ResourceSize(Resource*) { return 0; }
    virtual void PurgeAllResources() {}           // VApplication::PurgeResources(0)

    // Sprites (type 8). Loop and cel are checked against the sprite here.
    virtual TSprite* AsSprite(Resource*) { return nullptr; }
    virtual int SpriteLoopCount(TSprite*) { return 0; }
    virtual int SpriteCelCount(TSprite*, int) { return 0; }
    virtual int SpriteCelWidth(TSprite*, int, int) { return 0; }
    virtual int SpriteCelHeight(TSprite*, int, int) { return 0; }
    virtual int SpriteCelOffsetX(TSprite*, int, int) { return 0; }
    virtual int SpriteCelOffsetY(TSprite*, int, int) { return 0; }
    virtual bool SpriteOpaqueAt(TSprite*, int, int, int, int) { return false; }
    // The alpha that the sprite reports for a pixel (255 fully opaque).
    virtual int SpritePixelAlpha(TSprite*, int, int, int, int) { return 0; }
    // Draws the source rectangle of a cel (cel coordinates) into the same-size
    // destination rectangle of the back buffer, right and bottom exclusive,
    // with the drawing alpha given for this draw only.
    virtual void SpriteDraw(TSprite*, int /*loop*/, int /*cel*/, int /*dl*/, int /*dt*/, int /*dr*/, int /*db*/,
                            int /*sl*/, int /*st*/, int /*sr*/, int /*sb*/, uint8_t /*alpha*/) {}
    // Up to two rectangles of a cel (cel coordinates) that a draw at alpha
    // 255 fills with the cel's own opaque colours, whatever was there; how
    // many (none known: 0).
    virtual int SpriteOpaqueCovers(TSprite*, int /*loop*/, int /*cel*/, Rect* /*covers[2]*/) { return 0; }
    // Where cel b of a sprite draws otherwise than cel a: up to max
    // rectangles of cel coordinates; how many, or -1 when unknown (the cels
    // differ in size or origin, or these services can't tell).
    virtual int SpriteChangedAreas(TSprite*, int /*loopA*/, int /*celA*/, int /*loopB*/, int /*celB*/,
                                   Rect* /*areas*/, int /*max*/) {
        return -1;
    }
    // A number no other sprite made in this run has (0: none known).
    virtual int64_t SpriteSerial(TSprite*) { return 0; }
    // Pieces of sprite cels laid into one picture and drawn in one go (a
    // label's glyphs): null when these services make none, and the pieces
    // are drawn one by one. Add is false when two pieces draw one pixel.
    virtual SpriteMosaic* NewMosaic(int /*width*/, int /*height*/) { return nullptr; }
    virtual bool MosaicAdd(SpriteMosaic*, TSprite*, int /*loop*/, int /*cel*/, int /*sl*/, int /*st*/, int /*sr*/,
                           int /*sb*/, int /*x*/, int /*y*/) {
        return false;
    }
    virtual bool MosaicFinish(SpriteMosaic*) { return false; }
    virtual void MosaicDraw(SpriteMosaic*, int /*dl*/, int /*dt*/, int /*dr*/, int /*db*/, int /*sl*/, int /*st*/,
                            int /*sr*/, int /*sb*/, uint8_t /*alpha*/) {}
    virtual void DeleteMosaic(SpriteMosaic*) {}

    // ---- sound output ----
    // VSounder::PlaySound: ticks until the sound ends, 0 when nothing started.
    virtual int PlaySound(int, ResourceManager*, int, int* playId, int, bool) {
        *playId = 0;
        return 0;
    }
    virtual void StopPlayId(int) {}
    // The pan of a sound that plays.
    virtual void SetPlayPan(int, int) {}
    virtual int PlayPosition(int) { return -1; }
    virtual void StopAllChannels() {}
};

// The services in use, kept once found (null: found again on next use).
extern Services* g_servicesInUse;
// Finds and keeps the services in use.
Services& FindServices();
// The services in use: those installed last, else the platform's.
inline Services& Env() { return g_servicesInUse ? *g_servicesInUse : FindServices(); }
// Installs services (null: back to the platform's); returns the previous.
Services* InstallServices(Services* services);

// Short forms used throughout the library.
inline uint32_t TimerTicks() { return Env().TimerTicks(); }
inline uint32_t TimeMs() { return Env().TimeMs(); }
inline void SetPassStartTime(uint32_t ms) { Env().SetPassStartTime(ms); }
inline void PumpMessages() { Env().PumpMessages(); }
inline void Present() { Env().Present(); }
inline void WaitForFrameBudget() { Env().WaitForFrameBudget(); }
inline void IdleWait() { Env().IdleWait(); }
inline void BeginWait() { Env().BeginWait(); }
inline void EndWait() { Env().EndWait(); }
inline void SetCaption(const char* text) { Env().SetCaption(text); }
inline void SetDefaultCursor() { Env().SetDefaultCursor(); }
inline void ShowWindow() { Env().ShowWindow(); }
inline int IniInt(const char* key, int defaultValue) { return Env().IniInt(key, defaultValue); }
inline int MessageBox(const char* text, const char* caption, uint32_t flags) {
    return Env().MessageBox(text, caption, flags);
}
inline int RandomBelow(int n) { return n <= 0 ? 0 : Env().RandomBelow(n); }
inline void AddDirtyRect(int l, int t, int r, int b) { Env().AddDirtyRect(l, t, r, b); }
inline void ClearDirtyRects() { Env().ClearDirtyRects(); }
inline void ClearPlayArea() { Env().ClearPlayArea(); }
inline void BufferHLine(int x0, int x1, int y, uint32_t c, int m) { Env().BufferHLine(x0, x1, y, c, m); }
inline void BufferVLine(int x, int y0, int y1, uint32_t c, int m) { Env().BufferVLine(x, y0, y1, c, m); }
inline void BufferFillRect(int x0, int y0, int x1, int y1, uint32_t c, int m) {
    Env().BufferFillRect(x0, y0, x1, y1, c, m);
}
inline void GammaCorrect(uint8_t rgb[3]) { Env().GammaCorrect(rgb); }
inline Rect LayerBounds() { return Env().LayerBounds(); }
inline uint64_t BackBufferGeneration() { return Env().BackBufferGeneration(); }
inline void DrawToLayer(bool on) { Env().DrawToLayer(on); }
inline void CopyLayer(const Rect& r) { Env().CopyLayer(r); }
inline ResourceManager* MainResources() { return Env().MainResources(); }
inline Resource* GetResource(ResourceManager* m, int type, int number) { return Env().GetResource(m, type, number); }
inline void ReleaseResource(ResourceManager* m, Resource* r) { Env().ReleaseResource(m, r); }
inline const uint8_t* ResourceData(Resource* r) { return r ? Env().ResourceData(r) : nullptr; }
inline int ResourceSize(Resource* r) { return r ? Env().ResourceSize(r) : 0; }
inline void PurgeAllResources() { Env().PurgeAllResources(); }
inline TSprite* AsSprite(Resource* r) { return r ? Env().AsSprite(r) : nullptr; }
inline int SpriteLoopCount(TSprite* s) { return Env().SpriteLoopCount(s); }
inline int SpriteCelCount(TSprite* s, int loop) { return Env().SpriteCelCount(s, loop); }
inline int SpriteCelWidth(TSprite* s, int loop, int cel) { return Env().SpriteCelWidth(s, loop, cel); }
inline int SpriteCelHeight(TSprite* s, int loop, int cel) { return Env().SpriteCelHeight(s, loop, cel); }
inline int SpriteCelOffsetX(TSprite* s, int loop, int cel) { return Env().SpriteCelOffsetX(s, loop, cel); }
inline int SpriteCelOffsetY(TSprite* s, int loop, int cel) { return Env().SpriteCelOffsetY(s, loop, cel); }
inline bool SpriteOpaqueAt(TSprite* s, int loop, int cel, int x, int y) {
    return Env().SpriteOpaqueAt(s, loop, cel, x, y);
}
inline int SpritePixelAlpha(TSprite* s, int loop, int cel, int x, int y) {
    return Env().SpritePixelAlpha(s, loop, cel, x, y);
}
inline void SpriteDraw(TSprite* s, int loop, int cel, int dl, int dt, int dr, int db, int sl, int st, int sr, int sb,
                       uint8_t alpha) {
    Env().SpriteDraw(s, loop, cel, dl, dt, dr, db, sl, st, sr, sb, alpha);
}
inline int SpriteChangedAreas(TSprite* s, int loopA, int celA, int loopB, int celB, Rect* areas, int max) {
    return Env().SpriteChangedAreas(s, loopA, celA, loopB, celB, areas, max);
}
inline int SpriteOpaqueCovers(TSprite* s, int loop, int cel, Rect covers[2]) {
    return Env().SpriteOpaqueCovers(s, loop, cel, covers);
}
inline int64_t SpriteSerial(TSprite* s) { return s ? Env().SpriteSerial(s) : 0; }
inline SpriteMosaic* NewMosaic(int width, int height) { return Env().NewMosaic(width, height); }
inline bool MosaicAdd(SpriteMosaic* m, TSprite* s, int loop, int cel, int sl, int st, int sr, int sb, int x, int y) {
    return Env().MosaicAdd(m, s, loop, cel, sl, st, sr, sb, x, y);
}
inline bool MosaicFinish(SpriteMosaic* m) { return Env().MosaicFinish(m); }
inline void MosaicDraw(SpriteMosaic* m, int dl, int dt, int dr, int db, int sl, int st, int sr, int sb, uint8_t alpha) {
    Env().MosaicDraw(m, dl, dt, dr, db, sl, st, sr, sb, alpha);
}
inline void DeleteMosaic(SpriteMosaic* m) { Env().DeleteMosaic(m); }
inline int PlaySound(int number, ResourceManager* m, int loops, int* playId, int pan, bool exclusive) {
    return Env().PlaySound(number, m, loops, playId, pan, exclusive);
}
inline void StopPlayId(int playId) { Env().StopPlayId(playId); }
inline void SetPlayPan(int playId, int pan) { Env().SetPlayPan(playId, pan); }
inline int PlayPosition(int playId) { return Env().PlayPosition(playId); }
inline void StopAllChannels() { Env().StopAllChannels(); }

}  // namespace scene
