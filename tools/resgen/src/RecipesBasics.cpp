// Palette and bitmap fonts.
#include "tools/resgen/src/Fonts.h"
#include "tools/resgen/src/Formats.h"
#include "tools/resgen/src/Recipes.h"

namespace resgen {

namespace {

// Builds a palette resource straight from the colour cube, and turns an entry's style keys into a
// font resource plus a sprite with the glyph sheet. The sheet number stored in the font is also
// the sprite's number, which ties the two.
void Palette(const Entry& e, Output& o) { o.AddBytes(kPal, e.number, PaletteCube()); }

void Font(const Entry& e, Output& o) {
    FontStyle st;
    std::string face = e.Str("face", "sans");
    st.kind = face == "serif" ? FaceKind::Serif : face == "condensed" ? FaceKind::Condensed
            : face == "mono" ? FaceKind::Mono : FaceKind::Sans;
    st.bold = e.Int("bold") != 0;
    st.italic = e.Int("italic") != 0;
    st.pixels = e.Int("px", 12);
    st.colour = e.Hex("colour", 0x000000);
    st.shadow = e.Has("shadow");
    st.shadowColour = e.Hex("shadow", 0x000000);
    st.lineHeight = e.Int("line", 0);
    BitmapFont f;
    std::string err;
    if (!RasteriseFont(st, f, err)) return o.Fail(err);
    int sheet = e.Int("sheet");
    // The number is narrowed to uint16_t below, where 65536 would wrap to 0.
    if (sheet <= 0 || sheet > 65535) return o.Fail("font needs sheet=N (1..65535)");
    o.AddBytes(kFont, e.number, FontResource(f, uint16_t(sheet)));
    // Moves the sheet out last, after FontResource has read f.
    o.AddSprite(sheet, OneCel(std::move(f.sheet)));
}

}  // namespace

void RegisterBasics(Registry& r) {
    r.Add(kPal, "cube", Palette);
    r.Add(kFont, "font", Font);
}

}  // namespace resgen
