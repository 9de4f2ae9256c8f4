// Drawing into 32-bit pictures and text through FreeType.
#include "os/sdl/Canvas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace os::sdl {

// Clips the rectangle to the picture first, so callers may pass one that lies partly or wholly
// outside. An empty or negative size leaves the loops nothing to do.
void Canvas::Fill(int x, int y, int w, int h, uint32_t color) {
    int x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
    int x1 = x + w > width ? width : x + w, y1 = y + h > height ? height : y + h;
    for (int yy = y0; yy < y1; ++yy) {
        uint32_t* row = pixels + static_cast<size_t>(yy) * stride;
        for (int xx = x0; xx < x1; ++xx) row[xx] = color;
    }
}

void Canvas::Blend(int x, int y, uint32_t color, int a) {
    if (x < 0 || y < 0 || x >= width || y >= height || a <= 0) return;
    uint32_t& p = pixels[static_cast<size_t>(y) * stride + x];
    if (a >= 255) {
        p = (p & 0xFF000000u) | (color & 0x00FFFFFFu);
        return;
    }
    uint32_t out = p & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        int d = static_cast<int>((p >> shift) & 0xFF), s = static_cast<int>((color >> shift) & 0xFF);
        // Adding 127 rounds to the nearest value instead of down: white at weight 128 over black
        // gives (32640 + 127) / 255 = 128.
        out |= static_cast<uint32_t>((d * (255 - a) + s * a + 127) / 255) << shift;
    }
    p = out;
}

uint32_t NextCodepoint(const std::string& text, size_t* i) {
    unsigned char c = static_cast<unsigned char>(text[*i]);
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
    // Bytes from 0xF8 up also pass the 0xE0 test above and would count as three-byte leads, so
    // they are set back to single bytes here.
    if (c >= 0xF8) extra = 0;
    if (extra && *i + extra < text.size()) {
        // The mask keeps the payload bits of the lead byte, one fewer for each further byte. For
        // C3 A9, extra is 1: 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9. A sequence that is
        // cut off or broken falls through, and its lead byte alone is returned.
        uint32_t cp = c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(text[*i + k]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (n & 0x3F);
        }
        if (ok) {
            *i += static_cast<size_t>(extra) + 1;
            return cp;
        }
    }
    *i += 1;
    return c;   // Latin-1
}

Font::~Font() {
    // The face goes first, because FT_Done_FreeType also destroys the faces that still belong to
    // the library.
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool Font::Load(const char* path, int pixelSize) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        if (face) FT_Done_Face(face);
        FT_Done_FreeType(library);
        return false;
    }
    library_ = library;
    face_ = face;
    // FreeType metrics are in 64ths of a pixel. Adding 63 rounds up, so 833 (just over 13 pixels)
    // becomes 14.
    ascent_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    lineHeight_ = static_cast<int>((face->size->metrics.height + 63) >> 6);
    return true;
}

const Font::Glyph* Font::GlyphFor(uint32_t codepoint) {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return &found->second;
    if (!face_) return nullptr;
    FT_Face face = static_cast<FT_Face>(face_);
    Glyph glyph;
    // When loading fails, the empty glyph is cached all the same: it draws nothing, advances by 0
    // and is not tried again.
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        FT_GlyphSlot slot = face->glyph;
        glyph.width = static_cast<int>(slot->bitmap.width);
        glyph.rows = static_cast<int>(slot->bitmap.rows);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        // The coverage is copied because the face has a single glyph slot, which the next load
        // overwrites.
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.rows);
        for (int y = 0; y < glyph.rows; ++y)
            for (int x = 0; x < glyph.width; ++x)
                glyph.coverage[static_cast<size_t>(y) * glyph.width + x] =
                    slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    }
    // Elements of an unordered_map stay where they are when it grows, so the returned pointer
    // outlives later insertions.
    return &glyphs_.emplace(codepoint, std::move(glyph)).first->second;
}

int Font::Measure(const std::string& text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        const Glyph* g = GlyphFor(NextCodepoint(text, &i));
        if (g) width += g->advance;
    }
    return width;
}

int Font::Draw(Canvas* canvas, int x, int y, const std::string& text, uint32_t color) {
    for (size_t i = 0; i < text.size();) {
        const Glyph* g = GlyphFor(NextCodepoint(text, &i));
        if (!g) continue;
        // The bitmap's top is its height above the baseline, hence y minus top. Blend clips each
        // pixel, so text may run off the picture.
        for (int gy = 0; gy < g->rows; ++gy)
            for (int gx = 0; gx < g->width; ++gx)
                canvas->Blend(x + g->left + gx, y - g->top + gy, color,
                              g->coverage[static_cast<size_t>(gy) * g->width + gx]);
        x += g->advance;
    }
    return x;
}

}  // namespace os::sdl
