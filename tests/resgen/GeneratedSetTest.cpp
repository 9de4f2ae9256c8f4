// The generated packs, read back through the program's resource manager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "resources/Resource.h"
#include "resources/Sprite.h"
#include "resources/ImaAdpcm.h"
#include "table/Speech.h"
#include "tools/resgen/src/Generator.h"
#include "tools/resgen/src/LineFiles.h"
#include "tools/resgen/src/Manifest.h"

using namespace resgen;

namespace {

class GeneratedSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The build writes the packs into build/resource; the manager looks in ./resource.
        ASSERT_EQ(chdir(ZC_BINARY_DIR), 0);
        std::vector<std::string> errors;
        entries_ = new std::vector<Entry>(LoadManifests(ZC_SOURCE_DIR "/tools/resgen/manifests", errors));
        ASSERT_TRUE(errors.empty()) << errors[0];
        manager_ = new ResourceManager;
        // The lines the build spoke, for the recipes run here.
        SetLinesDir(ZC_SOURCE_DIR "/tools/resgen/lines");
        speech_ = new SpeechCache(ZC_BINARY_DIR "/speech-cache");
        ASSERT_TRUE(PrepareSpeech(*entries_, *speech_, 4, errors)) << errors[0];
    }
    static void TearDownTestSuite() {
        SetSpeech(nullptr);
        delete speech_;
        delete manager_;
        delete entries_;
    }
    static std::vector<uint8_t> Raw(int type, int number) {
        uint8_t* block = nullptr;
        int32_t length = 0;
        std::vector<uint8_t> out;
        if (manager_->ReadFromPacks(type, number, &block, &length) && block) {
            out.assign(block, block + length);
            CountedFree(block);
        }
        return out;
    }
    static std::vector<Entry>* entries_;
    static ResourceManager* manager_;
    static SpeechCache* speech_;
};
std::vector<Entry>* GeneratedSet::entries_ = nullptr;
ResourceManager* GeneratedSet::manager_ = nullptr;
SpeechCache* GeneratedSet::speech_ = nullptr;

}  // namespace

TEST_F(GeneratedSet, EveryManifestEntryLoadsWithItsSizeAndCels) {
    ASSERT_GT(manager_->PackCount(), 0) << "no packs in " ZC_BINARY_DIR "/resource";
    ASSERT_FALSE(entries_->empty());
    for (const Entry& e : *entries_) {
        SCOPED_TRACE(e.Where());
        if (e.type == kTex) {
            auto* s = static_cast<TSprite*>(manager_->Get(kTex, e.number, MakeSpriteResource));
            ASSERT_NE(s, nullptr);
            std::vector<int> cels = e.Cels();
            ASSERT_EQ(s->LoopCount(), int(cels.size())) << "TEX " << e.number;
            for (int l = 0; l < int(cels.size()); ++l) EXPECT_EQ(s->CelCount(l), cels[size_t(l)]) << "TEX " << e.number;
            if (e.Has("size")) {
                EXPECT_EQ(s->CelWidth(0, 0), e.W()) << "TEX " << e.number;
                EXPECT_EQ(s->CelHeight(0, 0), e.H()) << "TEX " << e.number;
            }
            manager_->Release(s);
        } else {
            EXPECT_FALSE(Raw(e.type, e.number).empty()) << TypeName(e.type) << " " << e.number;
        }
        for (auto [t, n] : DeclaredExtras(e)) {
            if (t == kTex) {
                auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
                EXPECT_GT(s->LoopCount(), 0) << "TEX " << n;
                manager_->Release(s);
            } else if (t == kWave) {
                EXPECT_FALSE(Raw(kWave, n).empty() && Raw(kCmp, n).empty()) << "sound " << n;
            } else {
                EXPECT_FALSE(Raw(t, n).empty()) << TypeName(t) << " " << n;
            }
        }
    }
}

TEST_F(GeneratedSet, FontsNameGlyphSheetsThatHoldTheirGlyphs) {
    int fonts = 0;
    for (const Entry& e : *entries_) {
        if (e.type != kFont) continue;
        ++fonts;
        auto b = Raw(kFont, e.number);
        ASSERT_GE(b.size(), 12u + 256 * 8) << e.number;
        auto u16 = [&](size_t o) { return int(b[o] | (b[o + 1] << 8)); };
        auto* sheet = static_cast<TSprite*>(manager_->Get(kTex, u16(0), MakeSpriteResource));
        ASSERT_GT(sheet->LoopCount(), 0) << "font " << e.number;
        int w = sheet->CelWidth(0, 0), h = sheet->CelHeight(0, 0), ovx = u16(2), ovy = u16(4);
        for (int c = 0; c < 256; ++c) {
            int top = u16(12 + c * 8), left = u16(14 + c * 8), bottom = u16(16 + c * 8), right = u16(18 + c * 8);
            EXPECT_LT(right + ovx, w) << "font " << e.number << " glyph " << c;
            EXPECT_LT(bottom + ovy, h) << "font " << e.number << " glyph " << c;
            EXPECT_LE(left, right);
            EXPECT_LE(top, bottom);
        }
        // The space glyph draws nothing.
        int top = u16(12 + 32 * 8), left = u16(14 + 32 * 8);
        ::Rgba colour;
        int kind = 0;
        sheet->GetPixel(0, 0, left, top + 3, &colour, &kind);
        EXPECT_EQ(kind, kRunTransparent) << "font " << e.number;
        manager_->Release(sheet);
    }
    EXPECT_GT(fonts, 0);
    // Font 2 is the fallback every text starts with.
    EXPECT_FALSE(Raw(kFont, 2).empty());
}

TEST_F(GeneratedSet, ButtonsAreOpaqueInsideSoLabelsAndHitTestsFindThem) {
    for (int n : {25009, 25010, 25003, 25004, 25019, 25022}) {
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
        ASSERT_GT(s->LoopCount(), 0) << n;
        for (int cel = 0; cel < s->CelCount(0); ++cel) {
            int w = s->CelWidth(0, cel), h = s->CelHeight(0, cel);
            EXPECT_TRUE(s->IsOpaqueAt(0, cel, w / 2, h / 2)) << n << " cel " << cel;
            EXPECT_TRUE(s->IsOpaqueAt(0, cel, 2, h / 2)) << n << " cel " << cel;
        }
        manager_->Release(s);
    }
}

// Markers that the rooms place over text keep clear rows there: the Hearts
// winner marker at (246, 64) under the "Total Points" header that ends at
// y 71, and the turn marker at seat y + 70 over the name on the seat's plate
// (from y + 90). The winner marker also keeps clear columns: on the bridge
// score sheet it stands 48 right of the running total's box (x 43), between
// the row's label, which ends at x 95, and a four-digit total in font 2,
// which begins at x 108.
TEST_F(GeneratedSet, MarkersLeaveTheTextNextToThemReadable) {
    struct Case {
        int number, clearFrom, clearTo, inkLeft, inkRight;
    } cases[] = {{2288, 0, 8, 95 - 91 + 1, 108 - 91}, {27634, 20, 26, 0, 1000}};
    for (const Case& c : cases) {
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, c.number, MakeSpriteResource));
        ASSERT_GT(s->LoopCount(), 0) << c.number;
        int inked = 0;
        for (int y = 0; y < s->CelHeight(0, 0); ++y)
            for (int x = 0; x < s->CelWidth(0, 0); ++x) {
                ::Rgba colour{};
                int kind = 0;
                s->GetPixel(0, 0, x, y, &colour, &kind);
                bool clear = kind == 1 || colour.a == 0;
                if ((y >= c.clearFrom && y < c.clearTo) || x < c.inkLeft || x >= c.inkRight)
                    EXPECT_TRUE(clear) << c.number << " pixel " << x << ", " << y;
                else if (!clear)
                    ++inked;
            }
        EXPECT_GT(inked, 100) << c.number;
        manager_->Release(s);
    }
}

// The outline of an empty foundation serves foundations that start with any
// rank, discard piles and the home of pairs; the reserve pile's serves piles
// the stock never comes back to. Neither may carry a rank or a direction:
// each reads the same turned half round.
TEST_F(GeneratedSet, FoundationAndReserveOutlinesShowNoRankOrDirection) {
    auto* s = static_cast<TSprite*>(manager_->Get(kTex, 27759, MakeSpriteResource));
    ASSERT_GT(s->LoopCount(), 0);
    for (int cel : {2, 4}) {
        int w = s->CelWidth(0, cel), h = s->CelHeight(0, cel), differing = 0, marked = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                ::Rgba a{}, b{};
                int ka = 0, kb = 0;
                s->GetPixel(0, cel, x, y, &a, &ka);
                s->GetPixel(0, cel, w - 1 - x, h - 1 - y, &b, &kb);
                int d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
                differing += d > 24 ? 1 : 0;
                // Inside the frame, something is drawn.
                marked += x > 8 && x < w - 8 && y > 8 && y < h - 8 && a.a > 90 ? 1 : 0;
            }
        EXPECT_LT(differing, w * h / 100) << "cel " << cel;
        EXPECT_GT(marked, 40) << "cel " << cel;
    }
    manager_->Release(s);
}

namespace {
int32_t I32(const std::vector<uint8_t>& b, size_t o) {
    return int32_t(b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (uint32_t(b[o + 3]) << 24));
}
int U16At(const std::vector<uint8_t>& b, size_t o) { return b[o] | (b[o + 1] << 8); }
}  // namespace

// Every lip-sync entry's frames must name cels the animated sprite has, and
// its sound must exist; entries are walked as the rail cycler walks them.
TEST_F(GeneratedSet, CharactersReferOnlyToPicturesCelsAndSoundsThatExist) {
    auto cels = [&](int n) {
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
        int c = s->LoopCount() ? s->CelCount(0) : 0;
        manager_->Release(s);
        return c;
    };
    auto checkSync = [&](int group, int maxCel, bool needSound) {
        auto b = Raw(kSync, group);
        ASSERT_GE(b.size(), 2u) << "SYNC " << group;
        int count = U16At(b, 0);
        EXPECT_GE(count, 1) << "SYNC " << group;
        size_t o = 2;
        for (int i = 0; i < count; ++i) {
            ASSERT_LE(o + 6, b.size()) << "SYNC " << group;
            int sound = U16At(b, o), frames = U16At(b, o + 4);
            ASSERT_LE(o + 6 + 4 * size_t(frames), b.size()) << "SYNC " << group;
            if (needSound) {
                EXPECT_GE(sound, 1000) << "SYNC " << group;
                EXPECT_FALSE(Raw(kWave, sound).empty() && Raw(kCmp, sound).empty()) << "sound " << sound;
            }
            for (int f = 0; f < frames; ++f) {
                int cel = U16At(b, o + 6 + 4 * size_t(f));
                EXPECT_TRUE(cel == 65535 || cel < maxCel) << "SYNC " << group << " frame cel " << cel;
            }
            o += 6 + 4 * size_t(frames);
        }
    };
    // The names the program gives its characters, which the plaques show from the records.
    const char* names[10] = {"Bart", "Elayne", "Gax", "Diruri", "Jasper", "Maurice", "Ethel", "Marvin", "Robin", "Roswell"};
    int characters = 0;
    for (const Entry& e : *entries_) {
        if (e.type != kPlyr) continue;
        ++characters;
        SCOPED_TRACE(e.Where());
        auto r = Raw(kPlyr, e.number);
        ASSERT_GE(r.size(), 342u);
        ASSERT_EQ(r.size(), 341u + r[340]);
        ASSERT_GE(e.number, 1);
        ASSERT_LE(e.number, 10);
        EXPECT_EQ(std::string(r.begin() + 341, r.end()), names[e.number - 1]);
        for (int v = 0; v < 3; ++v) {
            int face = I32(r, size_t(16 * v)), mouth = I32(r, size_t(16 * v + 4));
            int mx = I32(r, size_t(16 * v + 8)), my = I32(r, size_t(16 * v + 12)), blink = I32(r, size_t(72 + 4 * v));
            EXPECT_EQ(cels(face), 1) << "face " << face;
            EXPECT_EQ(cels(mouth), 8) << "mouth " << mouth;
            EXPECT_GT(cels(blink), 1) << "blink " << blink;
            // The mouth and blink views fit inside the face.
            auto* f = static_cast<TSprite*>(manager_->Get(kTex, face, MakeSpriteResource));
            auto* m = static_cast<TSprite*>(manager_->Get(kTex, mouth, MakeSpriteResource));
            EXPECT_LE(mx + m->CelWidth(0, 0), f->CelWidth(0, 0));
            EXPECT_LE(my + m->CelHeight(0, 0), f->CelHeight(0, 0));
            manager_->Release(f);
            manager_->Release(m);
        }
        checkSync(I32(r, 68), cels(I32(r, 72)), false);
        int habits = I32(r, 96);
        EXPECT_GE(habits, 1);
        for (int h = 0; h < habits; ++h) {
            checkSync(I32(r, size_t(260 + 4 * h)), cels(I32(r, size_t(100 + 4 * h))), true);
            EXPECT_EQ(cels(I32(r, size_t(100 + 4 * h))), cels(I32(r, size_t(180 + 4 * h))));
        }
        for (int h = 0; h < I32(r, 56); ++h) EXPECT_GT(cels(I32(r, 52) + h), 0);
        // Lines: the groups of the generic idle remark (37), Hearts' "hearts broken" (118) and a
        // Spades bid (195) exist, with sounds and mouth cels.
        int base = I32(r, 48), mouthCels = cels(I32(r, 4));
        for (int offset : {340, 418, 590}) checkSync(base + offset, mouthCels, true);
    }
    EXPECT_EQ(characters, 10);
}

TEST_F(GeneratedSet, SoundsAreCanonical8BitMonoWaves) {
    int sounds = 0;
    for (const Entry& e : *entries_) {
        if (e.type != kWave) continue;
        ++sounds;
        auto w = Raw(kWave, e.number);
        ASSERT_GT(w.size(), 44u) << e.number;
        EXPECT_EQ(std::memcmp(w.data(), "RIFF", 4), 0) << e.number;
        EXPECT_EQ(std::memcmp(w.data() + 8, "WAVEfmt ", 8), 0) << e.number;
        EXPECT_EQ(U16At(w, 22), 1) << e.number;               // mono
        EXPECT_EQ(I32(w, 24), 22050) << e.number;             // rate
        EXPECT_EQ(U16At(w, 34), 8) << e.number;               // bits
        EXPECT_EQ(std::memcmp(w.data() + 36, "data", 4), 0) << e.number;
        EXPECT_LE(size_t(I32(w, 40)) + 44, w.size()) << e.number;
        // Not silence: some samples stray far from the middle.
        int loud = 0;
        for (size_t i = 44; i < w.size(); ++i) loud += std::abs(int(w[i]) - 128) > 40;
        EXPECT_GT(loud, 10) << e.number;
    }
    EXPECT_GT(sounds, 20);
}

TEST_F(GeneratedSet, FaceMakerPartsFileNamesPicturesThatExist) {
    FILE* f = std::fopen("facemaker/facemaker.ini", "rb");
    ASSERT_NE(f, nullptr) << "build/facemaker/facemaker.ini";
    char line[300];
    std::set<std::string> sections;
    int pictures = 0;
    std::string section;
    while (std::fgets(line, sizeof line, f)) {
        std::string l(line);
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        if (l.size() > 2 && l[0] == '[') {
            section = l.substr(1, l.size() - 2);
            sections.insert(section);
            continue;
        }
        size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        int n = std::atoi(l.c_str() + eq + 1);
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
        EXPECT_GT(s->LoopCount(), 0) << section << " " << l;
        if (section == "TORSO" || section == "HEAD") {
            EXPECT_EQ(s->CelCount(0), 5) << l;  // four skins and the shadow
        }
        manager_->Release(s);
        ++pictures;
    }
    std::fclose(f);
    for (const char* sec : {"TORSO", "CLOTHING", "HEAD", "LEYE", "REYE", "HAIR", "NOSE", "MOUTH", "LBROW", "RBROW",
                            "FACIALHAIR", "GLASSES"})
        EXPECT_TRUE(sections.count(sec)) << sec;
    EXPECT_GE(pictures, 24);
}

TEST_F(GeneratedSet, GeneratingTwiceGivesTheSameBytesAsTheBuiltPacks) {
    // One entry of every recipe, run twice with different thread counts.
    std::vector<Entry> sample;
    std::set<std::string> seen;
    for (const Entry& e : *entries_)
        if (seen.insert(e.recipe).second) sample.push_back(e);
    RunResult a = Generate(sample, 3), b = Generate(sample, 8);
    ASSERT_TRUE(a.errors.empty()) << a.errors[0];
    ASSERT_EQ(a.products.size(), b.products.size());
    for (size_t i = 0; i < a.products.size(); ++i) {
        const Product& p = a.products[i];
        ASSERT_EQ(p.number, b.products[i].number);
        EXPECT_TRUE(p.bytes == b.products[i].bytes) << TypeName(p.type) << " " << p.number;
        EXPECT_TRUE(p.bytes == Raw(p.type, p.number)) << TypeName(p.type) << " " << p.number << " differs from the pack";
    }
}

namespace {
// The alpha of a cel's pixel, 0 outside the cel.
int AlphaAt(TSprite* s, int loop, int cel, int x, int y) {
    if (x < 0 || y < 0 || x >= s->CelWidth(loop, cel) || y >= s->CelHeight(loop, cel)) return 0;
    ::Rgba colour{};
    int kind = 0;
    s->GetPixel(loop, cel, x, y, &colour, &kind);
    return kind == 1 ? 0 : colour.a;
}

// The box round a cel's inked pixels, in cel coordinates.
struct InkBox {
    int x0, y0, x1, y1;
};
InkBox InkOf(TSprite* s, int loop, int cel) {
    InkBox b{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < s->CelHeight(loop, cel); ++y)
        for (int x = 0; x < s->CelWidth(loop, cel); ++x)
            if (AlphaAt(s, loop, cel, x, y) > 128) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
            }
    return b;
}
}  // namespace

// The cabin's objects are drawn where the room tests the pointer: each game's
// grayed object (picture 3041, loop 1, cel = game) covers much of its area
// and stays near it; its lit form (loop 0) covers the area too.
// The Crazy Eights page of Getting Started: an eight on an oval table with
// the four suits beside it. Across the middle the wooden rim shows at both
// ends and the suits' black and red lie on the felt between.
TEST_F(GeneratedSet, TheCrazyEightsPageKeepsItsSuitsOnTheTable) {
    auto* s = static_cast<TSprite*>(manager_->Get(kTex, 25320, MakeSpriteResource));
    ASSERT_NE(s, nullptr);
    int w = s->CelWidth(0, 0), y = s->CelHeight(0, 0) / 2;
    std::vector<::Rgba> row;
    std::vector<bool> opaque;
    for (int x = 0; x < w; ++x) {
        ::Rgba colour{};
        int kind = 0;
        s->GetPixel(0, 0, x, y, &colour, &kind);
        row.push_back(colour);
        opaque.push_back(kind != 1 && colour.a > 200);
    }
    manager_->Release(s);
    int left = 0, right = w - 1;
    while (left < w && !opaque[size_t(left)]) ++left;
    while (right > left && !opaque[size_t(right)]) --right;
    ASSERT_LT(left + 10, right);
    auto same = [](const ::Rgba& a, const ::Rgba& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30;
    };
    // The rim's colour at both ends of the row.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(same(row[size_t(left + k)], row[size_t(right - k)])) << "rim pixel " << k;
        EXPECT_GT(row[size_t(right - k)].r, row[size_t(right - k)].b + 40) << "rim pixel " << k;
    }
    int red = 0, black = 0;
    for (int x = left + 8; x <= right - 8; ++x) {
        const ::Rgba& c = row[size_t(x)];
        red += c.r > 160 && c.g < 80 && c.b < 90 ? 1 : 0;
        black += c.r < 40 && c.g < 40 && c.b < 40 ? 1 : 0;
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(black, 10);
}

// The Gin Rummy Rules page: a knock on an oval table with the word
// "Knock!" in red. Nothing red comes within 3 pixels of the table's wooden
// rim (its colour taken at the bottom of the oval, next to the outside), so
// the word lies clear of the rim, wholly on the felt or off the table.
TEST_F(GeneratedSet, TheKnockPagesWordKeepsOffTheTablesRim) {
    auto* s = static_cast<TSprite*>(manager_->Get(kTex, 25278, MakeSpriteResource));
    ASSERT_NE(s, nullptr);
    const int w = s->CelWidth(0, 0), h = s->CelHeight(0, 0);
    std::vector<::Rgba> px(size_t(w * h));
    std::vector<bool> opaque(px.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int kind = 0;
            s->GetPixel(0, 0, x, y, &px[size_t(y * w + x)], &kind);
            opaque[size_t(y * w + x)] = kind != 1 && px[size_t(y * w + x)].a > 200;
        }
    manager_->Release(s);
    const ::Rgba rim = px[size_t((h - 6) * w + w / 2)];
    ASSERT_GT(rim.r, rim.b + 40);
    // The rim's colour near the outside of the oval (the court cards'
    // browns lie well inside it).
    auto nearOutside = [&](int x, int y) {
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                if (x + dx < 0 || y + dy < 0 || x + dx >= w || y + dy >= h || !opaque[size_t((y + dy) * w + x + dx)])
                    return true;
        return false;
    };
    auto isRim = [&](int x, int y) {
        const ::Rgba& c = px[size_t(y * w + x)];
        return opaque[size_t(y * w + x)] &&
               std::abs(c.r - rim.r) + std::abs(c.g - rim.g) + std::abs(c.b - rim.b) < 40 && nearOutside(x, y);
    };
    int red = 0, nearRim = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const ::Rgba& c = px[size_t(y * w + x)];
            if (!opaque[size_t(y * w + x)] || !(c.r > 150 && c.g < 90 && c.b < 90))
                continue;
            ++red;
            bool touches = false;
            for (int dy = -3; dy <= 3 && !touches; ++dy)
                for (int dx = -3; dx <= 3 && !touches; ++dx)
                    touches = x + dx >= 0 && y + dy >= 0 && x + dx < w && y + dy < h && isRim(x + dx, y + dy);
            nearRim += touches ? 1 : 0;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(nearRim, 0);
}

TEST_F(GeneratedSet, CabinObjectsStandInTheirGameAreas) {
    struct Area {
        int game;
        int x[4], y[4];
    } const areas[] = {
        {0, {326, 368, 445, 420}, {384, 366, 374, 393}}, {2, {103, 193, 193, 103}, {398, 376, 405, 427}},
        {1, {399, 407, 465, 454}, {367, 342, 344, 373}}, {3, {408, 480, 480, 408}, {170, 170, 257, 257}},
        {4, {327, 352, 380, 356}, {403, 364, 403, 440}}, {5, {175, 234, 234, 175}, {190, 190, 260, 260}},
        {6, {204, 239, 238, 163}, {402, 419, 426, 427}}, {7, {456, 533, 534, 457}, {374, 384, 421, 411}},
        {8, {377, 454, 453, 411}, {411, 393, 423, 434}}, {9, {328, 406, 406, 328}, {223, 223, 261, 261}},
        {10, {240, 311, 311, 240}, {204, 204, 259, 259}}, {11, {239, 313, 308, 242}, {406, 406, 432, 432}},
        {12, {183, 225, 225, 183}, {332, 332, 358, 358}}, {13, {241, 305, 305, 241}, {268, 268, 357, 357}},
    };
    auto* s = static_cast<TSprite*>(manager_->Get(kTex, 3041, MakeSpriteResource));
    ASSERT_EQ(s->LoopCount(), 2);
    for (const Area& a : areas) {
        SCOPED_TRACE(testing::Message() << "game " << a.game);
        auto inside = [&](double px, double py) {
            bool in = false;
            for (int i = 0, j = 3; i < 4; j = i++)
                if ((a.y[i] > py) != (a.y[j] > py) &&
                    px < double(a.x[j] - a.x[i]) * (py - a.y[i]) / double(a.y[j] - a.y[i]) + a.x[i])
                    in = !in;
            return in;
        };
        int x0 = *std::min_element(a.x, a.x + 4), x1 = *std::max_element(a.x, a.x + 4);
        int y0 = *std::min_element(a.y, a.y + 4), y1 = *std::max_element(a.y, a.y + 4);
        for (int loop = 0; loop < 2; ++loop) {
            int ox = s->CelOffsetX(loop, a.game), oy = s->CelOffsetY(loop, a.game), in = 0, covered = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    if (!inside(x + 0.5, y + 0.5)) continue;
                    ++in;
                    covered += AlphaAt(s, loop, a.game, x - ox, y - oy) > 128;
                }
            EXPECT_GT(covered * 100, in * 35) << "loop " << loop;
        }
        InkBox b = InkOf(s, 1, a.game);
        int ox = s->CelOffsetX(1, a.game), oy = s->CelOffsetY(1, a.game);
        EXPECT_GE(b.x0 + ox, x0 - 16);
        EXPECT_LE(b.x1 + ox, x1 + 16);
        EXPECT_GE(b.y0 + oy, y0 - 16);
        EXPECT_LE(b.y1 + oy, y1 + 16);
    }
    manager_->Release(s);
}

// The start room's signs have a grayed loop for disabled buttons: each cel in
// the place and size of its pair's normal sign (cel c, c + 1 for the lit one),
// in greys only (give or take the colour table's steps).
TEST_F(GeneratedSet, StartRoomSignsHaveAGrayedLoop) {
    for (int n : {6053, 25342}) {
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
        ASSERT_EQ(s->LoopCount(), 2) << n;
        ASSERT_EQ(s->CelCount(1), s->CelCount(0)) << n;
        for (int cel = 0; cel < s->CelCount(1); ++cel) {
            int normal = cel & ~1;
            EXPECT_EQ(s->CelOffsetX(1, cel), s->CelOffsetX(0, normal)) << n << " cel " << cel;
            EXPECT_EQ(s->CelOffsetY(1, cel), s->CelOffsetY(0, normal)) << n << " cel " << cel;
            EXPECT_EQ(s->CelWidth(1, cel), s->CelWidth(0, normal)) << n << " cel " << cel;
            int w = s->CelWidth(1, cel), h = s->CelHeight(1, cel);
            for (int y = 0; y < h; y += 3)
                for (int x = 0; x < w; x += 3) {
                    ::Rgba c{};
                    int kind = 0;
                    s->GetPixel(1, cel, x, y, &c, &kind);
                    if (kind == 1 || c.a == 0) continue;
                    ASSERT_LE(std::abs(c.r - c.g) + std::abs(c.g - c.b), 24) << n << " cel " << cel << " at " << x << ", " << y;
                }
        }
        manager_->Release(s);
    }
}

// Space shows a game's planet with the planet actor at the place the room
// gives it for that game; wherever that is, the planet's cel lies on the
// middle of the viewer's frame (picture 5027 at 200, 150) with the planet in
// the cel's middle, and no two games share a picture.
TEST_F(GeneratedSet, EveryGamesPlanetAppearsInTheViewersMiddle) {
    struct Planet {
        int picture, x, y;
    } const planets[14] = {{5047, 220, 116}, {5043, 270, 100}, {5046, 245, 144}, {5051, 240, 140}, {5048, 230, 123},
                           {5045, 230, 115}, {5044, 240, 139}, {5042, 220, 130}, {5052, 185, 149}, {5049, 225, 140},
                           {5041, 220, 112}, {5065, 0, 0},     {5066, 0, 0},     {5067, 0, 0}};
    auto* frame = static_cast<TSprite*>(manager_->Get(kTex, 5027, MakeSpriteResource));
    ASSERT_GT(frame->LoopCount(), 0);
    double midX = 200 + frame->CelWidth(0, 0) / 2.0, midY = 150 + frame->CelHeight(0, 0) / 2.0;
    manager_->Release(frame);
    std::set<std::vector<int>> looks;
    for (const Planet& p : planets) {
        SCOPED_TRACE(testing::Message() << "picture " << p.picture);
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, p.picture, MakeSpriteResource));
        ASSERT_GT(s->LoopCount(), 0);
        int w = s->CelWidth(0, 0), h = s->CelHeight(0, 0);
        EXPECT_NEAR(p.x + s->CelOffsetX(0, 0) + w / 2.0, midX, 2);
        EXPECT_NEAR(p.y + s->CelOffsetY(0, 0) + h / 2.0, midY, 2);
        // Down the cel's middle column only the planet's disc is inked.
        int top = -1, bottom = -1;
        for (int y = 0; y < h; ++y)
            if (AlphaAt(s, 0, 0, w / 2, y) > 128) {
                if (top < 0) top = y;
                bottom = y;
            }
        ASSERT_GE(top, 0);
        EXPECT_NEAR((top + bottom) / 2.0, h / 2.0, 3);
        EXPECT_GE(bottom - top, 90);
        std::vector<int> look;
        for (int y = 0; y < h; y += 9)
            for (int x = 0; x < w; x += 9) {
                ::Rgba c{};
                int kind = 0;
                s->GetPixel(0, 0, x, y, &c, &kind);
                look.push_back(c.r << 16 | c.g << 8 | c.b);
            }
        EXPECT_TRUE(looks.insert(look).second) << "the same planet as another game's";
        manager_->Release(s);
    }
}

// The games corner's hanging sign (its board from x 256 to 404 at the top,
// 250 to 410 at the bottom, y 92 to 134) keeps its words off the board's ends
// in every season: the wood next to either end carries no letter ink.
TEST_F(GeneratedSet, TheGameCornerSignsWordsFitOnItsBoard) {
    for (int n : {3026, 3029, 3032, 3035}) {
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
        ASSERT_GT(s->LoopCount(), 0) << n;
        int ink = 0;
        for (int y = 100; y <= 128; ++y)
            for (int x : {258, 259, 260, 261, 262, 398, 399, 400, 401, 402}) {
                ::Rgba c{};
                int kind = 0;
                s->GetPixel(0, 0, x - s->CelOffsetX(0, 0), y - s->CelOffsetY(0, 0), &c, &kind);
                ink += c.r < 120 && c.g < 80;
            }
        EXPECT_EQ(ink, 0) << n;
        manager_->Release(s);
    }
}

// A click on space's left or right edge (x 0..80, 559..639) turns the view, so
// the door scene keeps its start-room sign, drawn in the door's warning
// yellow, off the edges: on the wall above the floor's yellow line they hold
// no yellow.
TEST_F(GeneratedSet, TheSpaceDoorsSignStaysOffTheEdgesThatTurnTheView) {
    auto* s = static_cast<TSprite*>(manager_->Get(kTex, 4030, MakeSpriteResource));
    ASSERT_GT(s->LoopCount(), 0);
    int yellow = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 640; ++x) {
            if (x > 80 && x < 559) continue;
            ::Rgba c{};
            int kind = 0;
            s->GetPixel(0, 0, x - s->CelOffsetX(0, 0), y - s->CelOffsetY(0, 0), &c, &kind);
            yellow += c.r > 200 && c.g > 170 && c.b < 120;
        }
    EXPECT_EQ(yellow, 0);
    manager_->Release(s);
}

namespace {

// The lip-sync entries of a SYNC resource: (sound, frame ticks in all).
std::vector<std::pair<int, int>> SyncLines(const std::vector<uint8_t>& b) {
    std::vector<std::pair<int, int>> out;
    if (b.size() < 2) return out;
    size_t o = 2;
    for (int i = 0, n = U16At(b, 0); i < n && o + 6 <= b.size(); ++i) {
        int frames = U16At(b, o + 4), ticks = 0;
        for (int f = 0; f < frames && o + 10 + 4 * size_t(f) <= b.size(); ++f) ticks += U16At(b, o + 8 + 4 * size_t(f));
        out.emplace_back(U16At(b, o), ticks);
        o += 6 + 4 * size_t(frames);
    }
    return out;
}

// The median pitch of the voiced stretches of a sound, by autocorrelation.
double MedianPitch(const std::vector<int16_t>& s) {
    const int frame = 882, lo = 22050 / 500, hi = 22050 / 55;
    std::vector<double> found;
    for (size_t at = 0; at + frame + hi < s.size(); at += frame) {
        double e = 0;
        for (int i = 0; i < frame; ++i) e += double(s[at + size_t(i)]) * s[at + size_t(i)];
        if (e / frame < 1500.0 * 1500.0) continue;
        int best = 0;
        double bestR = 0;
        for (int lag = lo; lag <= hi; ++lag) {
            double sum = 0, e1 = 0;
            for (int i = 0; i < frame; ++i) {
                sum += double(s[at + size_t(i)]) * s[at + size_t(i + lag)];
                e1 += double(s[at + size_t(i + lag)]) * s[at + size_t(i + lag)];
            }
            double r = sum / std::sqrt(e * e1 + 1e-9);
            if (r > bestR) bestR = r, best = lag;
        }
        if (bestR > 0.5) found.push_back(22050.0 / best);
    }
    if (found.empty()) return 0;
    std::sort(found.begin(), found.end());
    return found[found.size() / 2];
}

}  // namespace

// Every situation that Hearts, Spades or the speech rules themselves name
// has at least one line for every computer character.
TEST_F(GeneratedSet, EverySituationTheGamesNameHasLinesForEveryCharacter) {
    std::vector<int> named = {0, 1, 5, 6, 10, 11, 38, 37, 47,  // generic: games, idle remark, a new player
                              2, 3, 7, 8, 18, 19};             // friends' and rivals' answers
    for (int s = 118; s <= 132; ++s)
        if (s != 122) named.push_back(s);  // Hearts (no remark speaks 122)
    for (int s : {151, 152, 153, 154, 155, 156, 157, 158, 159, 160}) named.push_back(s);
    for (int s = 193; s <= 205; ++s) named.push_back(s);  // Spades bids of 1 to 13
    for (int s = 211; s <= 226; ++s) named.push_back(s);
    // Characters at home in space or in the cabin answer there with 4 and 9.
    const bool home[10] = {true, true, true, true, true, true, false, false, true, true};
    for (int k = 0; k < 10; ++k) {
        auto rec = Raw(kPlyr, k + 1);
        ASSERT_GE(rec.size(), 52u);
        int base = I32(rec, 48);
        std::vector<int> says = named;
        if (home[k]) says.insert(says.end(), {4, 9});
        for (int s : says) {
            int group = speech::GroupOf(base, s);
            EXPECT_FALSE(SyncLines(Raw(kSync, group)).empty()) << "character " << k << " situation " << s;
        }
    }
}

// The mouth moves for as long as the line sounds: the frames of every line
// last at least its sound's length and end within a tick of it.
TEST_F(GeneratedSet, EveryLinesMouthFramesCoverItsSound) {
    int lines = 0;
    for (int k = 0; k < 10; ++k) {
        int base = I32(Raw(kPlyr, k + 1), 48);
        for (int s = 0; s <= 265; ++s) {
            int group = speech::GroupOf(base, s);
            if (group < 0 || (s >= 50 && s < 100)) continue;
            for (auto [sound, ticks] : SyncLines(Raw(kSync, group))) {
                auto cmp = Raw(kCmp, sound);
                ASSERT_GE(cmp.size(), 32u) << "sound " << sound;
                double seconds = I32(cmp, 8) / 2 / 22050.0;
                EXPECT_GE(ticks / 60.0, seconds) << "sound " << sound;
                EXPECT_LT(ticks / 60.0, seconds + 1 / 60.0) << "sound " << sound;
                EXPECT_GT(seconds, 0.2) << "sound " << sound;
                ++lines;
            }
        }
    }
    EXPECT_GT(lines, 1000);
}

// The tyrannosaur speaks lowest and the cheerful girl highest; nobody
// speaks outside a voice's range.
TEST_F(GeneratedSet, TheCharactersSpeakInTheirOwnRegisters) {
    double pitch[10];
    for (int k = 0; k < 10; ++k) {
        int base = I32(Raw(kPlyr, k + 1), 48);
        std::vector<double> medians;
        for (int s : {0, 37}) {
            for (auto [sound, ticks] : SyncLines(Raw(kSync, speech::GroupOf(base, s)))) {
                auto cmp = Raw(kCmp, sound);
                std::vector<int16_t> pcm;
                ImaAdpcmState st;
                ImaAdpcmReset(st);
                for (size_t i = 32; i < cmp.size(); ++i) {
                    pcm.push_back(int16_t(ImaAdpcmApply(st, cmp[i] & 15)));
                    pcm.push_back(int16_t(ImaAdpcmApply(st, cmp[i] >> 4)));
                }
                if (double p = MedianPitch(pcm); p > 0) medians.push_back(p);
            }
        }
        ASSERT_FALSE(medians.empty()) << k;
        std::sort(medians.begin(), medians.end());
        pitch[k] = medians[medians.size() / 2];
        EXPECT_GT(pitch[k], 55) << k;
        EXPECT_LT(pitch[k], 400) << k;
    }
    for (int k = 0; k < 10; ++k) {
        if (k != 7) {
            EXPECT_LT(pitch[7], pitch[k]) << "Marvin and character " << k;
        }
        if (k != 3) {
            EXPECT_GT(pitch[3], pitch[k]) << "Diruri and character " << k;
        }
    }
}

// War loads these pictures and sounds; a tank's turret turns per aim cel
// (an upper tank faces down, so its -45 degree aim points to the screen's
// left; a lower tank's +45 to the right), and every character talks of wars.
TEST_F(GeneratedSet, TheWarSetHasEveryPictureCelAndSoundTheBattleUses) {
    const std::pair<int, int> pictures[] = {
        {2391, 21}, {2392, 21}, {2393, 21}, {2394, 21},   // tanks: aims 0, 5, 9, 13, 17, each with 3 recoil cels
        {2399, 1},  {2400, 1},  {2401, 1},  {2402, 1},    // wrecks
        {2395, 1},  {2386, 1},  {2390, 12}, {25224, 41},  // shadow, crater, helicopter, glyphs a..z 1..9 0 - ! ? ' .
        {27628, 1}, {27629, 1}, {27630, 1}, {27631, 1}, {4055, 1}, {4056, 1}, {2288, 1}, {25182, 1}, {25009, 1}};
    for (auto [n, cels] : pictures) {
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
        ASSERT_NE(s, nullptr) << "TEX " << n;
        EXPECT_GE(s->LoopCount() ? s->CelCount(0) : 0, cels) << "TEX " << n;
        manager_->Release(s);
    }
    for (int n : {2387, 2388, 2389}) {
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
        ASSERT_NE(s, nullptr) << "TEX " << n;
        EXPECT_EQ(s->CelCount(0), 12) << "explosion " << n;
        manager_->Release(s);
    }
    for (int n : {4055, 4056}) {
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
        EXPECT_EQ(s->CelWidth(0, 0), 640);
        EXPECT_EQ(s->CelHeight(0, 0), 480);
        manager_->Release(s);
    }
    const int sounds[] = {4001, 4008, 4015, 4018, 4020, 4039, 4073, 4074, 4025, 4060, 4050, 4051, 4052, 4053, 4042,
                          4044, 4049, 4033, 4034, 4035, 4036, 4040, 4058, 4062, 4063, 4064, 4065, 4066, 4067, 4070,
                          4072, 4075, 4076};
    for (int n : sounds) EXPECT_FALSE(Raw(kWave, n).empty() && Raw(kCmp, n).empty()) << "sound " << n;

    // Opaque pixels of a cel left and right of the hull, in rows ya..yb.
    auto sides = [&](TSprite* s, int cel, int leftOf, int rightOf, int ya, int yb) {
        std::pair<int, int> n{0, 0};
        for (int y = ya; y < yb; ++y)
            for (int x = 0; x < s->CelWidth(0, cel); ++x)
                if (s->IsOpaqueAt(0, cel, x, y)) {
                    if (x < leftOf) ++n.first;
                    if (x > rightOf) ++n.second;
                }
        return n;
    };
    auto same = [](TSprite* s, int a, int b) {
        for (int y = 0; y < s->CelHeight(0, a); ++y)
            for (int x = 0; x < s->CelWidth(0, a); ++x) {
                ::Rgba p{}, q{};
                int kp = 0, kq = 0;
                s->GetPixel(0, a, x, y, &p, &kp);
                s->GetPixel(0, b, x, y, &q, &kq);
                if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a || kp != kq) return false;
            }
        return true;
    };
    for (int n : {2391, 2392, 2393, 2394}) {
        SCOPED_TRACE("TEX " + std::to_string(n));
        bool upper = n % 2 == 0;
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n, MakeSpriteResource));
        ASSERT_NE(s, nullptr);
        int straight = upper ? 0 : 1;
        const int rest[5] = {straight, 5, 9, 13, 17};
        for (int i = 0; i < 5; ++i) {
            for (int j = i + 1; j < 5; ++j) EXPECT_FALSE(same(s, rest[i], rest[j])) << rest[i] << " " << rest[j];
            for (int k = 1; k <= 3; ++k) EXPECT_FALSE(same(s, rest[i], rest[i] + k)) << rest[i] << " +" << k;
        }
        // The turret pivots at (36, 34) of an upper tank, (46, 88) of a lower one.
        if (upper) {
            auto aim0 = sides(s, 9, 14, 58, 40, s->CelHeight(0, 9));
            EXPECT_GT(aim0.first, 3 * aim0.second) << "upper cel 9 (-45 degrees) aims to the left";
            auto aim4 = sides(s, 17, 14, 58, 40, s->CelHeight(0, 17));
            EXPECT_GT(aim4.second, 3 * aim4.first) << "upper cel 17 (+45 degrees) aims to the right";
            EXPECT_TRUE(s->IsOpaqueAt(0, 0, 36, 66)) << "an upper tank's gun points down";
        } else {
            auto aim4 = sides(s, 9, 19, 73, 0, 80);
            EXPECT_GT(aim4.second, 3 * aim4.first) << "lower cel 9 (+45 degrees) aims to the right";
            auto aim0 = sides(s, 17, 19, 73, 0, 80);
            EXPECT_GT(aim0.first, 3 * aim0.second) << "lower cel 17 (-45 degrees) aims to the left";
            EXPECT_TRUE(s->IsOpaqueAt(0, 1, 46, 50)) << "a lower tank's gun points up";
        }
        manager_->Release(s);
    }
    for (int k = 0; k < 10; ++k) {
        auto rec = Raw(kPlyr, k + 1);
        ASSERT_GE(rec.size(), 52u);
        for (int s : {178, 179})
            EXPECT_FALSE(SyncLines(Raw(kSync, speech::GroupOf(I32(rec, 48), s))).empty())
                << "character " << k << " situation " << s;
    }
}
