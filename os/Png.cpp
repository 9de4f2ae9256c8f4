// PNG reading and writing through libpng.
#include "os/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace os {

// Moves 8-bit RGB pictures between memory and PNG files, one libpng session per call. libpng
// reports errors by jumping back to a setjmp point, so both directions are built around that jump:
// the writer recovers within its own body, while the reader leaves the jump to a helper and keeps
// the libpng structs in an object whose destructor frees them. A failed write leaves no file
// behind, and a failed read hands back an empty buffer.
bool WritePng(const char* path, const uint8_t* rgb, int width, int height) {
    if (!path || !rgb || width <= 0 || height <= 0 || width > 65535 || height > 65535) return false;
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // A libpng error comes back here with a nonzero value, skipping the body with ok still false,
    // so success and failure share the cleanup below.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        // Quick to write: screenshots are taken often and kept briefly.
        png_set_compression_level(png, 1);
        png_set_filter(png, 0, PNG_FILTER_UP);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, rgb + static_cast<size_t>(y) * width * 3);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Buffered data may reach the disk only at the close, so a failed close counts as a failed
    // write. The file is closed before it is removed.
    if (std::fclose(file) != 0) ok = false;
    if (!ok) std::remove(path);
    return ok;
}

namespace {

// Kept out of the function that calls setjmp, so nothing it owns is lost
// by the jump.
struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Reader() { png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr); }
};

// Needs both libpng structs already created. The sizes are stored only after the last row and the
// trailer were read, so a failure leaves them untouched.
bool ReadRows(Reader* r, FILE* file, std::vector<uint8_t>* rgb, int* width, int* height) {
    if (setjmp(png_jmpbuf(r->png)) != 0) return false;
    png_init_io(r->png, file);
    // Set before the header is read, so a larger picture fails there, ahead of the row buffer's
    // allocation.
    png_set_user_limits(r->png, 16384, 16384);
    png_read_info(r->png, r->info);
    png_uint_32 w = png_get_image_width(r->png, r->info);
    png_uint_32 h = png_get_image_height(r->png, r->info);
    int type = png_get_color_type(r->png, r->info);
    if (png_get_bit_depth(r->png, r->info) == 16) png_set_strip_16(r->png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r->png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r->png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(r->png, r->info) < 8)
        png_set_expand_gray_1_2_4_to_8(r->png);
    png_set_strip_alpha(r->png);
    int passes = png_set_interlace_handling(r->png);
    png_read_update_info(r->png, r->info);
    // The rows are spaced w * 3 bytes apart (300 for a width of 100), so any other row length
    // after the conversions is refused.
    if (png_get_rowbytes(r->png, r->info) != static_cast<size_t>(w) * 3) return false;
    rgb->assign(static_cast<size_t>(w) * h * 3, 0);
    // An interlaced picture takes several passes, each filling in more pixels of the same rows, so
    // the buffer must persist between them.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y)
            png_read_row(r->png, rgb->data() + static_cast<size_t>(y) * w * 3, nullptr);
    png_read_end(r->png, nullptr);
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace

bool ReadPng(const char* path, std::vector<uint8_t>* rgb, int* width, int* height) {
    if (!path || !rgb || !width || !height) return false;
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    unsigned char signature[8];
    bool ok = std::fread(signature, 1, 8, file) == 8 && png_sig_cmp(signature, 0, 8) == 0;
    if (ok) {
        // libpng checks the signature itself and has to start at byte 0.
        std::rewind(file);
        Reader r;
        r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        r.info = r.png ? png_create_info_struct(r.png) : nullptr;
        ok = r.png && r.info && ReadRows(&r, file, rgb, width, height);
    }
    std::fclose(file);
    if (!ok) rgb->clear();
    return ok;
}

}  // namespace os
