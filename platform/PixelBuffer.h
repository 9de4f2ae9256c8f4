#pragma once
#include <cstdint>

#include "platform/Rect.h"

class Bitmap;

// Drawing modes of the primitives.
enum PixelMode : int {
    kModeAlpha = 4,      // alpha 0: nothing; 255: stored; else blended
    kModeAdd = 16,       // lighten by the colour with weight alpha
    kModeMultiply = 32,  // shade by the colour with weight alpha
};

// A bottom-up 32-bit surface: row 0 (the top of the picture) is the last row
// in memory; a pixel is blue, green, red, unused. Colours handed to the
// primitives are 0xAABBGGRR (alpha on top, red lowest).
class PixelBuffer {
public:
    PixelBuffer() = default;
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    // False when the memory can't be had (the buffer is then empty).
    // Uncounted: outside the program's counted memory (a drawing cache).
    bool Init(int32_t width, int32_t height, int32_t bytesPerPixel = 4, bool counted = true);
    void Release();

    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    int32_t GetBytesPerPixel() const { return bytesPerPixel_; }
    int32_t GetBytesPerRow() const { return bytesPerRow_; }
    int32_t GetRowStep() const { return rowStep_; }
    uint8_t* GetRow(int32_t y) const { return row0_ + static_cast<intptr_t>(y) * rowStep_; }
    uint8_t* GetRow0() const { return row0_; }
    uint8_t* GetMemory() const { return memory_; }
    // The pixel at (x, y) as 0x00RRGGBB; 0 outside.
    uint32_t GetPixel(int32_t x, int32_t y) const;

    void PutPixel(int32_t x, int32_t y, uint32_t colour, int mode);
    // Ends inclusive, in either order.
    void HorizontalLine(int32_t x0, int32_t x1, int32_t y, uint32_t colour, int mode);
    void VerticalLine(int32_t x, int32_t y0, int32_t y1, uint32_t colour, int mode);
    void FillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour, int mode);
    // Nearest-neighbour copy into the top-left part of a bitmap.
    void ScaleToBitmap(Bitmap* bitmap, double fx, double fy) const;

private:
    void Span(int32_t x0, int32_t x1, int32_t y, uint32_t pixel, int alpha, int mode);

    int32_t width_ = 0, height_ = 0;
    int32_t bytesPerRow_ = 0;
    int32_t rowStep_ = 0;
    int32_t bytesPerPixel_ = 4;
    bool counted_ = true;   // fills the gap before the pointers
    uint8_t* memory_ = nullptr;
    uint8_t* row0_ = nullptr;
};

// Clips two rectangles of equal size together: src against its bounds, dest
// against its bounds, each cut applied to both. Both become empty (and the
// result is false) when nothing is left or the sizes differ.
bool ClipBlitRects(Rect* dest, const Rect& destBounds, Rect* src, const Rect& srcBounds);
