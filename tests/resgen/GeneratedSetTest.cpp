// The generated packs, read back through the program's resource manager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "resources/Resource.h"
#include "resources/Sprite.h"
#include "tools/resgen/src/Generator.h"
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
    }
    static void TearDownTestSuite() {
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
};
std::vector<Entry>* GeneratedSet::entries_ = nullptr;
ResourceManager* GeneratedSet::manager_ = nullptr;

}  // namespace

TEST_F(GeneratedSet, EveryManifestEntryLoadsWithItsSizeAndCels) {
    ASSERT_GT(manager_->PackCount(), 0) << "no packs in " ZC_BINARY_DIR "/resource";
    ASSERT_FALSE(entries_->empty());
    for (const Entry& e : *entries_) {
        SCOPED_TRACE(e.Where());
        if (e.type == kTex) {
            auto* s = static_cast<TSprite*>(manager_->Get(kTex, e.number));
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
                auto* s = static_cast<TSprite*>(manager_->Get(kTex, n));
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
        auto* sheet = static_cast<TSprite*>(manager_->Get(kTex, u16(0)));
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
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n));
        ASSERT_GT(s->LoopCount(), 0) << n;
        for (int cel = 0; cel < s->CelCount(0); ++cel) {
            int w = s->CelWidth(0, cel), h = s->CelHeight(0, cel);
            EXPECT_TRUE(s->IsOpaqueAt(0, cel, w / 2, h / 2)) << n << " cel " << cel;
            EXPECT_TRUE(s->IsOpaqueAt(0, cel, 2, h / 2)) << n << " cel " << cel;
        }
        manager_->Release(s);
    }
}

TEST_F(GeneratedSet, GeneratingTwiceGivesTheSameBytes) {
    RunResult a = Generate(*entries_, 4), b = Generate(*entries_, 7);
    ASSERT_TRUE(a.errors.empty()) << a.errors[0];
    ASSERT_EQ(a.products.size(), b.products.size());
    for (size_t i = 0; i < a.products.size(); ++i) {
        ASSERT_EQ(a.products[i].number, b.products[i].number);
        EXPECT_TRUE(a.products[i].bytes == b.products[i].bytes) << TypeName(a.products[i].type) << " "
                                                              << a.products[i].number;
    }
    // And the packs on disk are what this run makes.
    std::string dir = std::string(ZC_BINARY_DIR) + "/resgen-twice";
    std::vector<std::string> errors;
    ASSERT_TRUE(WriteOutput(a, dir, errors, false));
    for (const char* pack : {"common.prf", "crd1.prf"}) {
        auto read = [](const std::string& p) {
            std::vector<uint8_t> v;
            if (FILE* f = std::fopen(p.c_str(), "rb")) {
                int c;
                while ((c = std::fgetc(f)) != EOF) v.push_back(uint8_t(c));
                std::fclose(f);
            }
            return v;
        };
        auto mine = read(dir + "/" + pack), built = read(std::string("resource/") + pack);
        EXPECT_FALSE(mine.empty());
        EXPECT_TRUE(mine == built) << pack;
    }
}
