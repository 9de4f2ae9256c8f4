#pragma once
// A 32-bit picture in memory (0xAARRGGBB words, bytes blue, green, red,
// alpha) with the few drawing operations the menu bar and cursors need.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace os::sdl {

struct Canvas {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;   // pixels per row

    void Fill(int x, int y, int w, int h, uint32_t color);
    void HLine(int x0, int x1, int y, uint32_t color) { Fill(x0, y, x1 - x0 + 1, 1, color); }
    void VLine(int x, int y0, int y1, uint32_t color) { Fill(x, y0, 1, y1 - y0 + 1, color); }
    // Mixes color into the pixel with weight a (0..255); alpha is kept.
    void Blend(int x, int y, uint32_t color, int a);
};

// Text in one face at one pixel size through FreeType, glyphs cached.
class Font {
public:
    Font() = default;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Load(const char* path, int pixelSize);
    bool Loaded() const { return face_ != nullptr; }
    int Ascent() const { return ascent_; }
    int LineHeight() const { return lineHeight_; }
    // Width of UTF-8 text (bytes that are not valid UTF-8 count as Latin-1).
    int Measure(const std::string& text);
    // Draws with the baseline at y; returns the pen position after the text.
    int Draw(Canvas* canvas, int x, int y, const std::string& text, uint32_t color);

private:
    struct Glyph {
        int width = 0, rows = 0, left = 0, top = 0, advance = 0;
        std::vector<uint8_t> coverage;
    };
    const Glyph* GlyphFor(uint32_t codepoint);

    void* library_ = nullptr;   // FT_Library
    void* face_ = nullptr;      // FT_Face
    int ascent_ = 0, lineHeight_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
};

// Decodes one character of UTF-8 at text[*i] and moves *i past it.
uint32_t NextCodepoint(const std::string& text, size_t* i);

}  // namespace os::sdl
