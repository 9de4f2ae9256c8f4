/*
 * Holds a picture in its own memory and copies pixels between it and a PixelBuffer. DrawTo clips
 * both rectangles and hands the result to CopyRows, which checks the bounds again before copying
 * into the buffer; ScaleToBitmap goes the other way and fills the bitmap from the buffer. A bitmap
 * whose allocation failed keeps null pixels, which these copies test first.
 */
#include "platform/Bitmap.h"

#include <cstring>

#include "platform/Object.h"
#include "platform/PixelBuffer.h"

Bitmap::Bitmap(int32_t width, int32_t height) {
    // The limit keeps the arithmetic in range: 0x4000 by 0x4000 pixels of 4 bytes is 2^30. A
    // refused size leaves every field zero, so GetWidth and GetHeight also report an empty
    // picture.
    if (width <= 0 || height <= 0 || width > 0x4000 || height > 0x4000)
        return;
    pixels_ = static_cast<uint8_t*>(CountedAlloc(static_cast<size_t>(width) * height * 4, true));
    if (!pixels_)
        return;
    width_ = width;
    height_ = height;
    stride_ = width * 4;
    bytesPerPixel_ = 4;
}

Bitmap::~Bitmap() { CountedFree(pixels_); }

uint8_t Bitmap::ByteAt(int32_t byteColumn, int32_t row) const {
    if (!pixels_ || byteColumn < 0 || byteColumn >= stride_ || row < 0 || row >= height_)
        return 0;
    return pixels_[static_cast<size_t>(row) * stride_ + byteColumn];
}

void Bitmap::DrawTo(PixelBuffer* buffer, const Rect& dest, const Rect& src) {
    if (!pixels_ || !buffer || !buffer->GetMemory())
        return;
    Rect d = dest, s = src;
    if (!ClipBlitRects(&d, Rect{0, 0, buffer->GetWidth(), buffer->GetHeight()}, &s, Rect{0, 0, width_, height_}))
        return;
    // Only the clipped source size is passed on, so the copy never scales.
    CopyRows(buffer, d.left, d.top, s.left, s.top, s.Width(), s.Height(), buffer->GetRowStep(), stride_);
}

void Bitmap::CopyRows(PixelBuffer* buffer, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t width,
                      int32_t height, int32_t /*bufferRowStep*/, int32_t bytesPerRow) {
    // Narrowing comes before the checks, so they test the values really used: a width of 70000
    // becomes 4464.
    dx = static_cast<int16_t>(dx);
    dy = static_cast<int16_t>(dy);
    sx = static_cast<int16_t>(sx);
    sy = static_cast<int16_t>(sy);
    width = static_cast<int16_t>(width);
    height = static_cast<int16_t>(height);
    if (!pixels_ || !buffer || width <= 0 || height <= 0)
        return;
    // Stay inside both pictures whatever the caller passes.
    if (dx < 0 || dy < 0 || sx < 0 || sy < 0 || dx + width > buffer->GetWidth() || dy + height > buffer->GetHeight() ||
        sx + width > width_ || sy + height > height_ || bytesPerRow != stride_)
        return;
    for (int32_t n = 0; n < height; ++n) {
        const uint8_t* from = pixels_ + static_cast<size_t>(sy + n) * bytesPerRow + static_cast<size_t>(sx) * 4;
        std::memcpy(buffer->GetRow(dy + n) + dx * 4, from, static_cast<size_t>(width) * 4);
    }
}

// A member of the buffer, kept with the bitmap's other copies so the buffer
// needs nothing of bitmaps.
void PixelBuffer::ScaleToBitmap(Bitmap* bitmap, double fx, double fy) const {
    if (!bitmap || !bitmap->GetPixels() || !memory_ || fx <= 0 || fy <= 0)
        return;
    uint8_t* dst = bitmap->GetPixels();
    const int32_t stride = bitmap->GetStride();
    const int32_t bpp = bitmap->GetBytesPerPixel();
    // Only the top left part of the bitmap is filled when a factor is below 1. With fy 0.25 and a
    // height of 100, rows 0 to 24 are written, from buffer rows 0, 4, 8 and so on.
    for (int32_t y = 0; y < bitmap->GetHeight() && y < bitmap->GetHeight() * fy; ++y) {
        int32_t sy = static_cast<int32_t>(y / fy);
        if (sy >= height_)
            break;
        const uint8_t* srow = GetRow(sy);
        for (int32_t x = 0; x < bitmap->GetWidth() && x < bitmap->GetWidth() * fx; ++x) {
            int32_t sx = static_cast<int32_t>(x * bytesPerPixel_ / fx);
            // Four bytes are copied per pixel, so all four must lie inside the source row.
            if (sx + 4 > width_ * bytesPerPixel_)
                break;
            std::memcpy(dst + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * bpp, srow + sx, 4);
        }
    }
}
