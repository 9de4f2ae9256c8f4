#pragma once
// The frame: the back buffer, the dirty rectangles of the play area and
// their presentation.
#include <cstdint>

#include "platform/Object.h"
#include "platform/Palette.h"
#include "platform/PixelBuffer.h"
#include "platform/Rect.h"

// Counts the back buffers made by every window: it changes whenever a back
// buffer's pixels start anew.
uint64_t BackBuffersMade();

class VWindow : public Object {
public:
    static constexpr int kMaxDirty = 10;

    VWindow();
    ~VWindow() override;

    // The base loads the window's palette (PAL resource 1002).
    virtual void Create();
    virtual void Show() { shown_ = true; }
    virtual void Hide() { shown_ = false; }
    virtual void ClearPlayArea() {}
    // Copies a rectangle of the back buffer (play-area coordinates) to the
    // screen.
    virtual void Blit(const Rect& r) { (void)r; }
    // Copies several rectangles to the screen at once (one update of the
    // window); the base blits them one by one.
    virtual void BlitRects(const Rect* rects, int count) {
        for (int i = 0; i < count; ++i)
            Blit(rects[i]);
    }

    // A new back buffer of that size; the whole play area is dirty.
    bool SetSize(int32_t width, int32_t height);

    // Nothing when r is empty or the window is not shown. Overlapping
    // rectangles are merged; past ten the whole play area is one entry.
    void AddDirtyRect(const Rect& r);
    void InvalidatePlayArea() { AddDirtyRect(Rect{0, 0, playWidth_, playHeight_}); }
    void ClearDirtyRects();
    // Redraws what became dirty since the last presentation and shows those
    // rectangles (all of the bounds when nothing is left to draw).
    void Present();
    // While on, Present leaves the drawing and showing of what changed until
    // FinishFrame, the dirty rectangles gathering meanwhile: for a headless
    // run whose pictures are looked at only now and then. Off by default.
    static void SetDrawWhenSeen(bool on);
    // Draws and shows what Present left (nothing when it left nothing).
    void FinishFrame();
    // Draws every dirty rectangle through the room, then shows r.
    void Redraw(const Rect& r);
    void RedrawAll() { Redraw(Rect{0, 0, playWidth_, playHeight_}); }

    int32_t GetWidth() const { return playWidth_; }
    int32_t GetHeight() const { return playHeight_; }
    PixelBuffer* GetBackBuffer() { return &buffer_; }
    Palette* GetPalette() { return palette_; }
    bool IsShown() const { return shown_; }

    int DirtyCount() const { return dirtyCount_; }
    const Rect& DirtyAt(int i) const { return dirty_[i]; }
    const Rect& DirtyBounds() const { return bounds_; }

    // Geometry: the play area in client coordinates and its offset.
    const Rect& PlayArea() const { return playArea_; }
    int32_t OffsetX() const { return offsetX_; }
    int32_t OffsetY() const { return offsetY_; }
    // Centres the play area in a client area of that size.
    void PlacePlayArea(int32_t clientWidth, int32_t clientHeight);

protected:
    // Draws every dirty rectangle through the room and empties the list.
    void DrawDirty();
    // Draws what is dirty and shows it.
    void DrawAndShow();
    // After the first frame of a new room, the normal cursor again.
    void AfterRedraw();

    Rect client_;       // screen coordinates
    Rect playArea_;     // client coordinates
    int32_t offsetX_ = 0, offsetY_ = 0;
    int32_t playWidth_ = 640, playHeight_ = 480;
    PixelBuffer buffer_;
    Palette* palette_ = nullptr;
    Rect dirty_[kMaxDirty + 1];
    int dirtyCount_ = 0;
    Rect bounds_;
    bool shown_ = false;
    bool framePending_ = false;         // Present left its drawing (draw when seen)
    bool changedSincePresent_ = false;  // a dirty rectangle since the last Present
};
