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
#include "sound/ImaAdpcm.h"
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

// Markers that the rooms place over text keep clear rows there: the Hearts
// winner marker at (246, 64) under the "Total Points" header that ends at
// y 71, and the turn marker at seat y + 70 over the name on the seat's plate
// (from y + 90).
TEST_F(GeneratedSet, MarkersLeaveTheTextNextToThemReadable) {
    struct Case {
        int number, clearFrom, clearTo;
    } cases[] = {{2288, 0, 8}, {27634, 20, 26}};
    for (const Case& c : cases) {
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, c.number));
        ASSERT_GT(s->LoopCount(), 0) << c.number;
        int inked = 0;
        for (int y = 0; y < s->CelHeight(0, 0); ++y)
            for (int x = 0; x < s->CelWidth(0, 0); ++x) {
                ::Rgba colour{};
                int kind = 0;
                s->GetPixel(0, 0, x, y, &colour, &kind);
                bool clear = kind == 1 || colour.a == 0;
                if (y >= c.clearFrom && y < c.clearTo)
                    EXPECT_TRUE(clear) << c.number << " pixel " << x << ", " << y;
                else if (!clear)
                    ++inked;
            }
        EXPECT_GT(inked, 100) << c.number;
        manager_->Release(s);
    }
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
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n));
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
            auto* f = static_cast<TSprite*>(manager_->Get(kTex, face));
            auto* m = static_cast<TSprite*>(manager_->Get(kTex, mouth));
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
        auto* s = static_cast<TSprite*>(manager_->Get(kTex, n));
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
