#pragma once
#include <cstdint>

#include "platform/Rect.h"

class PixelBuffer;

// A 32-bit picture outside the scene (saved-game thumbnails): rows top to
// bottom, pixels in the back buffer's byte order.
class Bitmap {
public:
    Bitmap(int32_t width, int32_t height);
    virtual ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    int32_t GetStride() const { return stride_; }
    int32_t GetBytesPerPixel() const { return bytesPerPixel_; }
    uint8_t* GetPixels() const { return pixels_; }

    // The byte at a byte offset of a row; 0 outside.
    virtual uint8_t ByteAt(int32_t byteColumn, int32_t row) const;
    virtual int Unused1() const { return 0; }
    virtual int Unused2() const { return 0; }
    // Copies rows of pixels unchanged into the buffer; the coordinates and
    // sizes are 16-bit values.
    virtual void CopyRows(PixelBuffer* buffer, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t width,
                          int32_t height, int32_t bufferRowStep, int32_t bytesPerRow);

    // Copies a rectangle of the bitmap into the buffer, both clipped together.
    void DrawTo(PixelBuffer* buffer, const Rect& dest, const Rect& src);

private:
    int32_t width_ = 0, height_ = 0, stride_ = 0, bytesPerPixel_ = 0;
    uint8_t* pixels_ = nullptr;
};
