#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/src/Image.h"

namespace resgen {

enum class FaceKind { Sans, Serif, Condensed, Mono };

// The DejaVu file for a face; empty when it is not installed.
std::string FontFile(FaceKind kind, bool bold, bool italic);

// A cairo font face for the calling thread (cached per thread).
cairo_font_face_t* CairoFace(FaceKind kind, bool bold, bool italic);

// Unicode code point of a cp1252 byte (0 for the five undefined codes).
uint32_t Cp1252ToUnicode(uint8_t c);

struct FontStyle {
    FaceKind kind = FaceKind::Sans;
    bool bold = false, italic = false;
    int pixels = 12;           // nominal pixel size
    uint32_t colour = 0x000000;
    bool shadow = false;       // a dark copy one pixel down and right
    uint32_t shadowColour = 0x000000;
    int lineHeight = 0;        // 0: from the face
};

// A rasterised bitmap font: the glyph sheet and the FONT resource body.
struct BitmapFont {
    Image sheet;
    uint16_t overhangX = 0, overhangY = 0;
    int16_t spacing = 0, lineHeight = 0;
    struct Glyph { uint16_t top, left, bottom, right; };
    std::vector<Glyph> glyphs;  // 256 entries, by cp1252 code
};

// Rasterises codes 0..255 (cp1252); space and newline are transparent, 124 is
// the caret bar. Returns false when the face file is missing.
bool RasteriseFont(const FontStyle& style, BitmapFont& out, std::string& error);

// The FONT resource bytes for a font whose glyph sheet is sprite `sheetNumber`.
std::vector<uint8_t> FontResource(const BitmapFont& f, uint16_t sheetNumber);

}  // namespace resgen
