/*
 * Finds the installed DejaVu files and turns them into fonts in two separate ways. CairoFace hands
 * out shared cairo faces, kept in a locked cache for the whole run. RasteriseFont renders the 256
 * cp1252 codes through a private FreeType library, packs them into one glyph sheet and fills a
 * BitmapFont, which FontResource then writes out as bytes together with the number of that sheet.
 * Both ways pick their file through FontFile.
 */
#include "tools/resgen/src/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <unistd.h>

#include "tools/resgen/src/Bytes.h"

namespace resgen {

namespace {

const char* kDirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                       "/usr/local/share/fonts/dejavu/"};

// Faces for cairo: one per file for the whole run, never freed, because cairo
// keeps scaled fonts (and so their FreeType faces) cached beyond their last
// user. Cairo locks a face itself while it draws with it.
std::mutex g_cairoMutex;
FT_Library g_cairoLib = nullptr;
std::map<std::string, cairo_font_face_t*>* g_cairoFaces = nullptr;

// The rasteriser's own library and face, closed when it is done.
struct LocalFace {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    explicit LocalFace(const std::string& file) {
        if (FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, file.c_str(), 0, &face) != 0) face = nullptr;
    }
    // The face goes first: closing the library frees its faces too, so the face could not be
    // closed after that.
    ~LocalFace() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

}  // namespace

// Builds the name from family and style: bold italic gives DejaVuSans-BoldOblique.ttf but
// DejaVuSerif-BoldItalic.ttf, as only the serif files say Italic. The first readable match in the
// order of kDirs wins. The fallback keeps bold but drops slant and family.
std::string FontFile(FaceKind kind, bool bold, bool italic) {
    std::string base;
    switch (kind) {
        case FaceKind::Sans: base = "DejaVuSans"; break;
        case FaceKind::Serif: base = "DejaVuSerif"; break;
        case FaceKind::Condensed: base = "DejaVuSansCondensed"; break;
        case FaceKind::Mono: base = "DejaVuSansMono"; break;
    }
    std::string suffix;
    if (bold && italic) suffix = kind == FaceKind::Serif ? "-BoldItalic" : "-BoldOblique";
    else if (bold) suffix = "-Bold";
    else if (italic) suffix = kind == FaceKind::Serif ? "-Italic" : "-Oblique";
    for (const char* d : kDirs) {
        std::string p = std::string(d) + base + suffix + ".ttf";
        if (access(p.c_str(), R_OK) == 0) return p;
    }
    // DejaVu core may lack some styles; fall back to the plain Sans file.
    for (const char* d : kDirs) {
        std::string p = std::string(d) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        if (access(p.c_str(), R_OK) == 0) return p;
    }
    return {};
}

// The cache goes by file, so styles that fall back to one file share a face. It holds the only
// reference, so callers must not destroy what they get. When the file cannot be opened, cairo's
// own sans face is cached in its place and the caller gets a face either way.
cairo_font_face_t* CairoFace(FaceKind kind, bool bold, bool italic) {
    std::string file = FontFile(kind, bold, italic);
    std::lock_guard<std::mutex> lock(g_cairoMutex);
    if (!g_cairoFaces) {
        g_cairoFaces = new std::map<std::string, cairo_font_face_t*>;
        FT_Init_FreeType(&g_cairoLib);
    }
    auto it = g_cairoFaces->find(file);
    if (it != g_cairoFaces->end()) return it->second;
    FT_Face f = nullptr;
    if (file.empty() || !g_cairoLib || FT_New_Face(g_cairoLib, file.c_str(), 0, &f) != 0) f = nullptr;
    cairo_font_face_t* cf = f ? cairo_ft_font_face_create_for_ft_face(f, 0)
                              : cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL,
                                                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    (*g_cairoFaces)[file] = cf;
    return cf;
}

// Only 128 to 159 differ from Unicode: 0x93 is index 19 and gives 0x201C, while 0xE9 returns
// itself.
uint32_t Cp1252ToUnicode(uint8_t c) {
    static const uint16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (c >= 128 && c < 160) return high[c - 128];
    return c;
}

// Works in passes: render each code into its own image, lay out the cells, then copy the images
// in. out is not touched before the layout is known, so a failure leaves it as it was.
bool RasteriseFont(const FontStyle& style, BitmapFont& out, std::string& error) {
    std::string file = FontFile(style.kind, style.bold, style.italic);
    if (file.empty()) {
        error = "DejaVu fonts not found (fonts-dejavu-core)";
        return false;
    }
    LocalFace local(file);
    FT_Face face = local.face;
    if (!face) {
        error = "cannot open " + file;
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(style.pixels));
    // FreeType metrics count 64ths of a pixel. The descender is negative below the baseline, so
    // its sign is turned to add up the cell height.
    int ascender = int(face->size->metrics.ascender >> 6);
    int descender = int(-(face->size->metrics.descender >> 6));
    int sh = style.shadow ? 1 : 0;
    int cellH = ascender + descender + sh;
    int lineH = style.lineHeight > 0 ? style.lineHeight : cellH;

    struct G { Image bmp; int left = 0, top = 0, advance = 0; };
    std::vector<G> gs(256);
    int overflow = 0;
    for (int c = 0; c < 256; ++c) {
        G& g = gs[size_t(c)];
        if (c < 32 || c == 127) {
            g.advance = (c == 10) ? 1 : 0;
            if (c != 10 && c != 9) g.advance = 0;
            if (c == 9) g.advance = style.pixels;
            continue;
        }
        uint32_t u = Cp1252ToUnicode(uint8_t(c));
        if (u == 0) u = '?';
        FT_UInt gi = FT_Get_Char_Index(face, u);
        if (gi == 0) gi = FT_Get_Char_Index(face, '?');
        if (FT_Load_Glyph(face, gi, FT_LOAD_TARGET_LIGHT) != 0) continue;
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        // Adding 32 rounds to the nearest pixel: 7.5 pixels are 480, and (480 + 32) >> 6 is 8.
        g.advance = int((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        // bitmap_top counts up from the baseline, the cell counts down from its top. With ascender
        // 12 and bitmap_top 9 the glyph starts in row 3.
        g.top = ascender - slot->bitmap_top;
        const FT_Bitmap& b = slot->bitmap;
        g.bmp = Image(int(b.width), int(b.rows));
        for (unsigned y = 0; y < b.rows; ++y)
            for (unsigned x = 0; x < b.width; ++x) {
                uint8_t v = b.buffer[y * unsigned(std::abs(b.pitch)) + x];
                g.bmp.at(int(x), int(y)).a = v;
            }
        if (c == ' ' || c == 160) g.bmp = Image();
        if (!g.bmp.px.empty()) overflow = std::max(overflow, g.left + g.bmp.w + sh - g.advance);
    }
    if (gs[10].advance < 1) gs[10].advance = 1;
    // One overhang serves the whole font, so the glyph that sticks out furthest sets it. Past 3
    // columns it stops growing and plot cuts the rest.
    int ovx = std::clamp(overflow, 0, 3);

    // Cells of advance + overhang columns, in rows on a sheet 512 wide.
    const int sheetW = 512;
    int x = 0, y = 0;
    std::vector<std::pair<int, int>> pos(256);
    for (int c = 0; c < 256; ++c) {
        int cw = std::max(gs[size_t(c)].advance, 1) + ovx;
        if (x + cw > sheetW) {
            x = 0;
            y += cellH;
        }
        pos[size_t(c)] = {x, y};
        x += cw + 1;
    }
    int sheetH = y + cellH;
    out.sheet = Image(sheetW, sheetH);
    out.glyphs.assign(256, {0, 0, 0, 0});
    Rgba ink{uint8_t(style.colour >> 16), uint8_t(style.colour >> 8), uint8_t(style.colour), 0};
    Rgba shade{uint8_t(style.shadowColour >> 16), uint8_t(style.shadowColour >> 8), uint8_t(style.shadowColour), 0};
    for (int c = 0; c < 256; ++c) {
        const G& g = gs[size_t(c)];
        // Plain names (a lambda below uses them; clang 14 captures no structured bindings).
        const int cx = pos[size_t(c)].first, cy = pos[size_t(c)].second;
        int adv = std::max(g.advance, 1);
        int limitW = adv + ovx;
        // Clips to the cell, so a glyph cannot mark its neighbour. Skipping zero coverage keeps oa
        // above zero for the divisions. Ink of 128 over a full shadow gives da = 255 * 127 / 255 =
        // 127 and oa = 255, about half of each colour.
        auto plot = [&](int px, int py, Rgba col, uint8_t a) {
            if (px < 0 || py < 0 || px >= limitW || py >= cellH || a == 0) return;
            Rgba& d = out.sheet.at(cx + px, cy + py);
            if (d.a == 0) {
                d = col;
                d.a = a;
                return;
            }
            // Ink over shadow.
            int sa = a, da = d.a * (255 - sa) / 255, oa = sa + da;
            d.r = uint8_t((col.r * sa + d.r * da) / oa);
            d.g = uint8_t((col.g * sa + d.g * da) / oa);
            d.b = uint8_t((col.b * sa + d.b * da) / oa);
            d.a = uint8_t(oa);
        };
        if (sh)
            for (int j = 0; j < g.bmp.h; ++j)
                for (int i = 0; i < g.bmp.w; ++i) plot(g.left + i + 1, g.top + j + 1, shade, g.bmp.at(i, j).a);
        for (int j = 0; j < g.bmp.h; ++j)
            for (int i = 0; i < g.bmp.w; ++i) plot(g.left + i, g.top + j, ink, g.bmp.at(i, j).a);
        // Glyph rectangles are inclusive; the advance is right - left + 1.
        out.glyphs[size_t(c)] = {uint16_t(cy), uint16_t(cx), uint16_t(cy + cellH - 1), uint16_t(cx + adv - 1)};
    }
    // The glyph rectangles leave the overhang out. With cx 100, advance 7 and overhang 2 the
    // rectangle ends at 106, ink may reach 108 and the next cell in the row starts at 110.
    out.overhangX = uint16_t(ovx);
    out.overhangY = 0;
    out.spacing = 0;
    out.lineHeight = int16_t(lineH);
    // Control codes other than newline and tab take no room: advance from spacing -1.
    return true;
}

// Six 16-bit header values, then four per glyph in the order top, left, bottom, right, so 256
// glyphs take 12 + 256 * 8 = 2060 bytes.
std::vector<uint8_t> FontResource(const BitmapFont& f, uint16_t sheetNumber) {
    Bytes b;
    b.U16(sheetNumber);
    b.U16(f.overhangX);
    b.U16(f.overhangY);
    b.U16(uint16_t(f.spacing));
    b.U16(uint16_t(f.lineHeight));
    b.U16(uint16_t(f.glyphs.size()));
    for (const auto& g : f.glyphs) {
        b.U16(g.top);
        b.U16(g.left);
        b.U16(g.bottom);
        b.U16(g.right);
    }
    return b.data;
}

}  // namespace resgen
