/*
 * Checks, byte by byte, what the format writers return for small inputs built in memory, and then
 * the glyph table of a rasterised font. Each format test asserts the total size before it reads a
 * field, so a short buffer ends the test instead of being read past its end. U16 and U32 do the
 * reading at fixed little-endian offsets, so a changed layout shows up here as a wrong number.
 */
#include "tools/resgen/src/Fonts.h"
#include "tools/resgen/src/Formats.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace resgen;

namespace {
// The top byte is widened to unsigned before the shift, since 128 or more shifted by 24 does not
// fit a signed int. The caller must make sure that o + 3 is inside the buffer.
uint32_t U32(const std::vector<uint8_t>& b, size_t o) {
    return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (uint32_t(b[o + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t o) { return uint16_t(b[o] | (b[o + 1] << 8)); }
}  // namespace

TEST(Formats, PaletteIsTheColourCube) {
    auto p = PaletteCube();
    ASSERT_EQ(p.size(), 24u + 256 * 4);
    auto entry = [&](int n) { return std::vector<int>{p[24 + n * 4], p[25 + n * 4], p[26 + n * 4]}; };
    EXPECT_EQ(entry(0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(entry(255), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(entry(7), (std::vector<int>{0, 36, 255}));
    // Index 118 splits into steps 3 of 7, 5 of 7 and 2 of 3, which scale to 109, 182 and 170 out
    // of 255.
    EXPECT_EQ(entry(32 * 3 + 4 * 5 + 2), (std::vector<int>{109, 182, 170}));
}

TEST(Formats, WaveHasTheCanonicalHeader) {
    std::vector<uint8_t> s = {128, 200, 50};
    auto w = Wave8(s);
    ASSERT_EQ(w.size(), 44u + 4);  // three samples padded to an even chunk
    EXPECT_EQ(std::memcmp(w.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(w.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(U16(w, 22), 1);       // mono
    EXPECT_EQ(U32(w, 24), 22050u);  // rate
    EXPECT_EQ(U16(w, 32), 1);       // block alignment
    EXPECT_EQ(U16(w, 34), 8);       // bits
    EXPECT_EQ(std::memcmp(w.data() + 36, "data", 4), 0);
    EXPECT_EQ(U32(w, 40), 3u);
    EXPECT_EQ(w[44], 128);
    // The RIFF size leaves out its own 8 bytes and the pad byte: 48 - 8 - 1 = 39.
    EXPECT_EQ(U32(w, 4), w.size() - 8 - 1);
}

TEST(Formats, SyncEntriesFollowEachOther) {
    std::vector<SyncEntry> es(2);
    es[0].sound = 50001;
    es[0].restCel = 0;
    es[0].frames = {{3, 5}, {1, 2}};
    es[1].frames = {};
    auto b = SyncResource(es);
    // A count of 2 bytes, then per entry 6 bytes plus 4 per frame, so the second entry starts at 2
    // + 14 = 16.
    ASSERT_EQ(b.size(), 2u + (6 + 8) + 6);
    EXPECT_EQ(U16(b, 0), 2);
    EXPECT_EQ(U16(b, 2), 50001);
    EXPECT_EQ(U16(b, 6), 2);
    EXPECT_EQ(U16(b, 8), 3);
    EXPECT_EQ(U16(b, 10), 5);
    EXPECT_EQ(U16(b, 16), 65535);  // second entry: no sound
    EXPECT_EQ(U16(b, 18), 65535);
    EXPECT_EQ(U16(b, 20), 0);
}

TEST(Formats, CharacterRecordFieldsSitAtTheirOffsets) {
    CharacterRecord r;
    r.face[0] = 33000;
    r.mouth[2] = 33005;
    r.mouthY[1] = 31;
    r.syncBase = 20000;
    r.blinkGroup = 33090;
    r.blink[2] = 33008;
    r.habitCount = 3;
    r.habitMain[0] = 33010;
    r.habitAlt[2] = 33015;
    r.habitGroup[1] = 33092;
    r.name = "Bart";
    auto b = PlyrResource(r);
    ASSERT_EQ(b.size(), 341u + 4);
    EXPECT_EQ(U32(b, 0), 33000u);
    // Each view takes 16 bytes with its mouth at + 4, so view 2 gives 2 * 16 + 4 = 36.
    EXPECT_EQ(U32(b, 36), 33005u);
    EXPECT_EQ(U32(b, 28), 31u);
    EXPECT_EQ(U32(b, 48), 20000u);
    EXPECT_EQ(U32(b, 68), 33090u);
    EXPECT_EQ(U32(b, 80), 33008u);
    EXPECT_EQ(U32(b, 96), 3u);
    EXPECT_EQ(U32(b, 100), 33010u);
    EXPECT_EQ(U32(b, 180 + 8), 33015u);
    EXPECT_EQ(U32(b, 260 + 4), 33092u);
    EXPECT_EQ(b[340], 4);
    EXPECT_EQ(std::string(b.begin() + 341, b.end()), "Bart");
}

TEST(Fonts, GlyphTableKeepsSpaceAndNewlineClearAndTheCaretInked) {
    FontStyle st;
    st.pixels = 12;
    BitmapFont f;
    std::string err;
    ASSERT_TRUE(RasteriseFont(st, f, err)) << err;
    ASSERT_EQ(f.glyphs.size(), 256u);
    auto inked = [&](int c) {
        const auto& g = f.glyphs[size_t(c)];
        int n = 0;
        // Glyph bounds are inclusive, and the overhang columns count as part of the glyph.
        for (int y = g.top; y <= g.bottom; ++y)
            for (int x = g.left; x <= g.right + f.overhangX; ++x) n += f.sheet.at(x, y).a > 0;
        return n;
    };
    EXPECT_EQ(inked(' '), 0);
    EXPECT_EQ(inked('\n'), 0);
    EXPECT_GT(inked('|'), 5);
    EXPECT_GT(inked('W'), inked('.'));
    for (int c = 33; c < 256; ++c) {
        const auto& g = f.glyphs[size_t(c)];
        EXPECT_LE(g.left, g.right) << c;
        EXPECT_LT(g.right + f.overhangX, f.sheet.w) << c;
        EXPECT_LT(g.bottom + f.overhangY, f.sheet.h) << c;
        EXPECT_EQ(g.bottom - g.top + 1, f.lineHeight) << c;
    }
    // cp1252: 0x80 is the euro sign, drawn, not a box of nothing.
    EXPECT_GT(inked(0x80), 5);
    EXPECT_GT(f.glyphs['W'].right - f.glyphs['W'].left, f.glyphs['i'].right - f.glyphs['i'].left);
}
