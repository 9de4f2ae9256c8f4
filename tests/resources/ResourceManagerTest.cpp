/*
 * Checks how ResourceManager finds, caches, shares and frees resources, using real files. A
 * typical test declares a ScratchFolder, writes packs and loose files by relative path, and then
 * builds the manager, because the packs have to exist before it opens them. Pictures are given
 * different widths, so the width that comes back proves which copy won the search. Debug lines,
 * the output and list flags, the count of prepared cel bytes and the cel budget are shared state,
 * so the tests clear them, measure against a baseline or put them back.
 */
#include "resources/Resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/MessageBox.h"
#include "platform/System.h"
#include "resources/Prf.h"
#include "resources/Sprite.h"
#include "resources/writers/AudioWriter.h"
#include "resources/writers/PrfWriter.h"
#include "resources/writers/TexWriter.h"
#include "sound/Sound.h"
#include "tests/resources/TestSupport.h"

using namespace testsupport;

namespace {

// A one-cel sprite whose width tells where it came from.
std::vector<uint8_t> Tex(int width) {
    reswrite::TexCel c;
    c.width = width;
    c.height = 1;
    // Fills colour and alpha alike with 255, so the cel is opaque white and its drawn colour
    // doesn't depend on what lies beneath it.
    c.rgba.assign(static_cast<size_t>(width) * 4, 255);
    std::vector<uint8_t> out;
    reswrite::BuildTexSingle(c, reswrite::TexOptions{}, &out);
    return out;
}

// A one-cel 640 by 480 sprite of one colour (red, green, blue, alpha).
std::vector<uint8_t> ScreenTex(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    reswrite::TexCel c;
    c.width = 640;
    c.height = 480;
    for (int p = 0; p < 640 * 480; ++p)
        c.rgba.insert(c.rgba.end(), {r, g, b, a});
    std::vector<uint8_t> out;
    reswrite::BuildTexSingle(c, reswrite::TexOptions{}, &out);
    return out;
}

// Writes a pack with a single entry. A failed ASSERT_TRUE only returns from this helper: the test
// is marked as failed but carries on without the pack.
void Pack(const std::string& path, int type, int number, const std::vector<uint8_t>& data) {
    reswrite::PrfWriter w;
    w.Add(type, number, data);
    ASSERT_TRUE(w.WriteFile(path));
}

// The reference taken here is given back before returning, so calls leave the count as they found
// it. A sprite found nowhere is still an object and gives width 0; -1 means that Get returned no
// object at all.
int WidthOf(ResourceManager& m, int number) {
    TSprite* s = static_cast<TSprite*>(m.Get(RES_TEX, number, MakeSpriteResource));
    const int w = s ? s->CelWidth(0, 0) : -1;
    m.Release(s);
    return w;
}

// Sets two global switches for one test. The destructor also runs when an ASSERT leaves the test
// early. It sets both to false instead of restoring earlier values, so these scopes can't be
// nested.
struct Flags {
    Flags(bool output, bool list) {
        OutputResources = output;
        ListResources = list;
    }
    ~Flags() { OutputResources = ListResources = false; }
};

TEST(ResourceManager, NumberZeroIsOneEmptyObject) {
    ScratchFolder scratch;
    ResourceManager m;
    Resource* a = m.Get(RES_TEX, 0, MakeSpriteResource);
    Resource* b = m.Get(RES_TEX, 0, MakeSpriteResource);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // Two calls of Get, two references, yet only one object in the cache: each caller owes one
    // Release.
    EXPECT_EQ(m.ReferenceCount(a), 2);
    EXPECT_EQ(a->GetData(), nullptr);
    EXPECT_EQ(a->GetSize(), 0);
    EXPECT_EQ(static_cast<TSprite*>(a)->LoopCount(), 0);
    EXPECT_EQ(m.CachedCount(), 1);
    // Found nowhere: still an object, cached like any other.
    Resource* c = m.Get(RES_SYNC, 55);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetData(), nullptr);
    EXPECT_EQ(m.Get(RES_SYNC, 55), c);
}

TEST(ResourceManager, LooseFilesComeFirstInTheirOrder) {
    ScratchFolder scratch;
    MakeFolder("resource/optional");
    MakeFolder("optional");
    Pack("resource/chars.prf", RES_TEX, 12, Tex(1));
    Pack("resource/common.prf", RES_TEX, 13, Tex(1));
    Pack("resource/gen1.prf", RES_TEX, 14, Tex(1));
    WriteFile("resource/12.TEX", Tex(2));               // loose beats pack
    WriteFile("resource/optional/13.TEX", Tex(3));      // optional before "."
    WriteFile("13.TEX", Tex(4));
    WriteFile("optional/14.TEX", Tex(5));               // ./optional last of the loose files
    WriteFile("resource/15.tex", Tex(6));               // names match without case
    ResourceManager m;
    // Only the packs are counted, not the loose files. Each pack entry below is 1 wide, so a width
    // of 1 would mean that a pack was searched before the loose files. Number 13 exists three
    // times (pack 1, resource/optional 3, current folder 4) and must give 3.
    EXPECT_EQ(m.PackCount(), 3);
    EXPECT_EQ(WidthOf(m, 12), 2);
    EXPECT_EQ(WidthOf(m, 13), 3);
    EXPECT_EQ(WidthOf(m, 14), 5);
    EXPECT_EQ(WidthOf(m, 15), 6);
}

TEST(ResourceManager, LaterPacksAndTheCurrentFolderWin) {
    ScratchFolder scratch;
    MakeFolder("resource");
    Pack("resource/chars.prf", RES_TEX, 20, Tex(1));
    {
        reswrite::PrfWriter w;
        w.Add(RES_TEX, 20, Tex(2));
        w.Add(RES_TEX, 21, Tex(2));
        ASSERT_TRUE(w.WriteFile("resource/1000003.prf"));
    }
    Pack("common.prf", RES_TEX, 21, Tex(3));   // same entry in "." beats "resource"
    Pack("resource/common.prf", RES_TEX, 22, Tex(4));
    Pack("common.prf.bak", RES_TEX, 22, Tex(9));   // not a pack name
    ResourceManager m;
    // The four are chars.prf, 1000003.prf and both files named common.prf; the .bak file is left
    // out. Number 20 is in chars.prf (width 1) and 1000003.prf (2), and the later pack gives 2.
    // Number 21 is in 1000003.prf (2) and the current folder's common.prf (3), and gives 3.
    EXPECT_EQ(m.PackCount(), 4);
    EXPECT_EQ(WidthOf(m, 20), 2);
    EXPECT_EQ(WidthOf(m, 21), 3);
    // Width 4 also shows that a pack in the current folder doesn't hide the one of the same name
    // in "resource": both are open, and 22 is only in the second. Width 9 would mean the .bak file
    // had been read.
    EXPECT_EQ(WidthOf(m, 22), 4);
    // The search order is the reverse of the opening order.
    EXPECT_STREQ(m.PackAt(0)->Path(), "common.prf");
    EXPECT_STREQ(m.PackAt(3)->Path(), "resource/chars.prf");
}

TEST(ResourceManager, DamagedPacksAndEntriesAreMissing) {
    ScratchFolder scratch;
    MakeFolder("resource");
    WriteFile("resource/chars.prf", Bytes("not a pack at all, just some text"));
    Pack("resource/custom.prf", RES_TEX, 30, Tex(7));
    Pack("resource/common.prf", RES_TEX, 30, std::vector<uint8_t>(900, 0xFF));   // bad sprite
    ResourceManager m;
    // Three files were written, but chars.prf can't be opened as a pack and isn't counted.
    // common.prf is counted although its only entry is bad, since entries are judged when they are
    // asked for.
    EXPECT_EQ(m.PackCount(), 2);
    EXPECT_NE(DebugLines().find("chars.prf is damaged"), std::string::npos);
    // The pack searched first holds a damaged sprite: it counts as missing.
    DebugLines().clear();
    TSprite* s = static_cast<TSprite*>(m.Get(RES_TEX, 30, MakeSpriteResource));
    // custom.prf holds a good sprite 30 of width 7. No loops here means that the search ended at
    // the damaged entry and didn't fall back to the next pack.
    EXPECT_EQ(s->LoopCount(), 0);
    EXPECT_EQ(s->GetData(), nullptr);
    EXPECT_NE(DebugLines().find("Sprite 30 is damaged"), std::string::npos);
    m.Release(s);
}

// A caller that passes no maker still gets sprites and sounds as such, and
// the same cached object as one that passes the type's maker.
TEST(ResourceManager, SpritesAndSoundsAreTypedWithoutAMaker) {
    ScratchFolder scratch;
    ResourceManager m;
    Resource* sprite = m.Get(RES_TEX, 77);
    EXPECT_NE(dynamic_cast<TSprite*>(sprite), nullptr);
    // The cache goes by type and number, not by maker, so the same pointer must come back
    // whichever way the sprite was first asked for.
    EXPECT_EQ(m.Get(RES_TEX, 77, MakeSpriteResource), sprite);
    auto* sound = dynamic_cast<VSound*>(m.Get(RES_WAVE, 78));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetFormat(), kSampleNone);
    Resource* font = m.Get(RES_FONT, 79);
    EXPECT_EQ(dynamic_cast<TSprite*>(font), nullptr);
    EXPECT_EQ(dynamic_cast<VSound*>(font), nullptr);
}

TEST(ResourceManager, CompressedSoundIsCachedAsWave) {
    ScratchFolder scratch;
    MakeFolder("resource");
    std::vector<int16_t> pcm(2000, 3000);
    WriteFile("resource/40.CMP", reswrite::BuildCmp(pcm.data(), pcm.size()));
    uint8_t eight[100] = {};
    // Number 40 exists both as CMP and as WAV. The two differ in format and length (2000 samples
    // of 16 bits against 100 of 8 bits), so the checks below show that the compressed one is
    // taken.
    WriteFile("resource/40.WAV", reswrite::BuildWave(eight, sizeof eight, 11025, 8, 1));
    WriteFile("resource/41.WAV", reswrite::BuildWave(eight, sizeof eight, 11025, 8, 1));
    ResourceManager m;
    VSound* s = static_cast<VSound*>(m.Get(RES_WAVE, 40, MakeSoundResource));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetType(), RES_WAVE);
    EXPECT_EQ(s->GetFormat(), kSample16Mono);
    EXPECT_EQ(s->GetLength(), 2000);
    EXPECT_EQ(m.Get(RES_WAVE, 40, MakeSoundResource), s);
    EXPECT_EQ(m.ReferenceCount(s), 2);
    VSound* w = static_cast<VSound*>(m.Get(RES_WAVE, 41, MakeSoundResource));
    EXPECT_EQ(w->GetFormat(), kSample8Mono);
    EXPECT_EQ(w->GetRate(), 11025);
    VSound* none = static_cast<VSound*>(m.Get(RES_WAVE, 42, MakeSoundResource));
    EXPECT_EQ(none->GetFormat(), kSampleNone);
    EXPECT_EQ(none->GetData(), nullptr);
    // One entry each for 40, 41 and 42. The second Get of 40 added none, there is no extra entry
    // under RES_CMP, and the sound found nowhere is cached too.
    EXPECT_EQ(m.CachedCount(), 3);
}

// A compressed sound from the packs or a loose file keeps no copy of its
// bytes: it reads them again whenever it is heard after its samples went,
// and has the same samples; a file damaged since then leaves it silent.
TEST(ResourceManager, CompressedSoundsReadTheirBytesAgainWhenHeard) {
    ScratchFolder scratch;
    MakeFolder("resource");
    std::vector<int16_t> pcm(3 * 22050);
    // A square wave that changes sign every 40 samples, with a small ramp on top so that
    // neighbouring stretches differ. Values run from -8000 to 9920 (8000 + 96 * 20), well inside
    // 16 bits.
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(8000 * ((i / 40) % 2 ? 1 : -1) + static_cast<int>(i % 97) * 20);
    const std::vector<uint8_t> cmp = reswrite::BuildCmp(pcm.data(), pcm.size());
    Pack("resource/common.prf", RES_CMP, 40, cmp);
    WriteFile("resource/41.CMP", cmp);
    // The reference is decoded straight from memory, without a manager. Comparing with it instead
    // of with pcm means the test doesn't need the compression to give back the exact samples.
    SoundC alone(cmp.data(), static_cast<int32_t>(cmp.size()));
    const auto* reference = static_cast<const uint8_t*>(alone.GetData());
    ASSERT_NE(reference, nullptr);
    const size_t bytes = pcm.size() * 2;
    ResourceManager m;
    // Taken while the reference sound is alive, so anything that one keeps is already in the
    // baseline.
    const size_t kept = CompressedSoundBytesKept();
    for (int number : {40, 41}) {
        // The second time round the sound has been released and is asked for again, and must give
        // the same samples. Number 40 comes from the pack and 41 from the loose file, so both
        // sources are covered.
        for (int heard = 0; heard < 2; ++heard) {
            auto* s = static_cast<VSound*>(m.Get(RES_WAVE, number, MakeSoundResource));
            ASSERT_NE(s, nullptr);
            ASSERT_EQ(s->GetSampleBytes(), static_cast<int32_t>(bytes));
            EXPECT_EQ(CompressedSoundBytesKept(), kept) << number;
            const auto* samples = static_cast<const uint8_t*>(s->GetData());
            ASSERT_NE(samples, nullptr);
            EXPECT_TRUE(std::equal(samples, samples + bytes, reference)) << number << " heard " << heard;
            m.Release(s);
        }
    }
    // Cuts the file to its first 40 bytes after the manager has already cached sound 41 from the
    // whole one.
    WriteFile("resource/41.CMP", std::vector<uint8_t>(cmp.begin(), cmp.begin() + 40));
    auto* s = static_cast<VSound*>(m.Get(RES_WAVE, 41, MakeSoundResource));
    const auto* samples = static_cast<const uint8_t*>(s->GetData());
    ASSERT_NE(samples, nullptr);
    // The cached sound keeps its old length, so a full-sized buffer of zeros is expected, not a
    // null pointer or a shorter one.
    EXPECT_TRUE(std::all_of(samples, samples + bytes, [](uint8_t b) { return b == 0; }));
    m.Release(s);
}

TEST(ResourceManager, ReleaseAndPurge) {
    ScratchFolder scratch;
    MakeFolder("resource");
    for (int n = 1; n <= 3; ++n)
        WriteFile("resource/" + std::to_string(n) + ".PLY", std::vector<uint8_t>(1000, 1));
    ResourceManager m;
    Resource* r[3];
    for (int n = 1; n <= 3; ++n)
        r[n - 1] = m.Get(RES_PLYR, n);
    m.Purge(0);
    EXPECT_EQ(m.CachedCount(), 3);   // all referenced

    m.Release(r[0]);
    m.Release(r[0]);   // more often than Get: stays at 0, no line
    EXPECT_EQ(m.ReferenceCount(r[0]), 0);
    EXPECT_EQ(DebugLines().find("invalid"), std::string::npos);
    // Built directly and not through Get, so the manager has no cache entry for it, although it
    // names m as its manager. Release must refuse it with a debug line.
    Resource stray(RES_PLYR, 0, &m, 1);
    m.Release(&stray);
    EXPECT_NE(DebugLines().find("Freeing an invalid resource!\n"), std::string::npos);

    // A budget that one freed resource satisfies: oldest first, one line.
    DebugLines().clear();
    m.Release(r[1]);
    // One byte below the present use, so freeing a single 1000-byte resource is enough. r[0] and
    // r[1] are both unreferenced; r[0] is older and goes, and its pointer must not be used from
    // here on. r[1] stays cached with count 0.
    m.Purge(BytesInUse - 1);
    EXPECT_EQ(m.CachedCount(), 2);
    EXPECT_EQ(m.ReferenceCount(r[1]), 0);
    EXPECT_EQ(DebugLines(), "Purging a resource.\n");

    // Budget 0 frees every unreferenced one, silently.
    DebugLines().clear();
    m.Release(r[2]);
    // r[1] and r[2] are now both unreferenced and go together; r[1] was left over from the purge
    // above.
    m.Purge(0);
    EXPECT_EQ(m.CachedCount(), 0);
    EXPECT_EQ(DebugLines(), "");

    // A purged resource asked for again is made anew.
    Resource* again = m.Get(RES_PLYR, 2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetSize(), 1000);
    EXPECT_EQ(m.CachedCount(), 1);
    EXPECT_EQ(m.ReferenceCount(again), 1);
}

// A sprite no one holds any more keeps its data cached, and the cels it
// made ready for drawing while it may soon be shown again; the cels of
// sprites released one after the other don't pile up.
TEST(ResourceManager, ReleasedSpritesDropTheirPreparedCels) {
    ScratchFolder scratch;
    MakeFolder("resource");
    constexpr int kPictures = 16;
    reswrite::PrfWriter pack;
    pack.Add(RES_TEX, 40, Tex(300));
    for (int i = 0; i < kPictures; ++i) {
        const auto v = static_cast<uint8_t>(100 + i);
        pack.Add(RES_TEX, 50 + i, ScreenTex(v, v, v, v));
    }
    ASSERT_TRUE(pack.WriteFile("resource/common.prf"));
    ResourceManager m;
    PixelBuffer buffer;
    ASSERT_TRUE(buffer.Init(640, 480));
    // Draws the whole cel at the top left and returns the last pixel of its first row. The buffer
    // isn't cleared between calls, so the result can be compared only for the opaque plate; the
    // pictures, with alpha 100 to 115, blend with what is already there.
    auto drawn = [&](TSprite* s) {
        const Rect whole{0, 0, s->CelWidth(0, 0), s->CelHeight(0, 0)};
        s->Draw(0, 0, &buffer, whole, whole);
        return buffer.GetPixel(whole.right - 1, 0);
    };
    const size_t before = PreparedCelBytes();
    auto* plate = static_cast<TSprite*>(m.Get(RES_TEX, 40, MakeSpriteResource));
    const uint32_t first = drawn(plate);
    const size_t plateBytes = PreparedCelBytes() - before;
    // At least one 32-bit pixel for each of the plate's 300 columns, 1200 bytes. This also proves
    // that drawing did prepare something, without which the later checks would say nothing.
    EXPECT_GE(plateBytes, size_t{300} * 4);
    m.Release(plate);
    plate = static_cast<TSprite*>(m.Get(RES_TEX, 40, MakeSpriteResource));
    EXPECT_EQ(PreparedCelBytes() - before, plateBytes) << "shown again at once: kept";
    EXPECT_EQ(drawn(plate), first);
    m.Release(plate);
    // Sixteen full-screen pictures shown one after the other.
    for (int i = 0; i < kPictures; ++i) {
        auto* s = static_cast<TSprite*>(m.Get(RES_TEX, 50 + i, MakeSpriteResource));
        drawn(s);
        m.Release(s);
    }
    EXPECT_EQ(m.CachedCount(), kPictures + 1);
    // Sixteen pictures would take 16 * 1,228,800 bytes. A quarter of that is 4,915,200, so fewer
    // than four pictures' worth of cels may remain, while the line above shows that all 17 sprites
    // are still cached.
    EXPECT_LT(PreparedCelBytes() - before, size_t{kPictures} * 640 * 480 * 4 / 4);
    auto* last = static_cast<TSprite*>(m.Get(RES_TEX, 40, MakeSpriteResource));
    EXPECT_EQ(drawn(last), first);
    m.Release(last);
    m.Purge(0);
    // Purging the sprites must free their prepared cels as well, which brings the count back to
    // the baseline.
    EXPECT_EQ(PreparedCelBytes(), before);
}

// Pictures shown and given back in turn, again and again (a table's
// dialogs, name plates lit and unlit), 5 MB of cels in all: once they have
// come back, none is made ready again, while the cels' budget holds them.
TEST(ResourceManager, ReleasedSpritesThatComeBackKeepTheirCels) {
    ScratchFolder scratch;
    MakeFolder("resource");
    constexpr int kPictures = 4;
    reswrite::PrfWriter pack;
    for (int i = 0; i < kPictures; ++i)
        pack.Add(RES_TEX, 70 + i, ScreenTex(static_cast<uint8_t>(60 + i), 90, 120, 255));
    ASSERT_TRUE(pack.WriteFile("resource/common.prf"));
    ResourceManager m;
    PixelBuffer buffer;
    ASSERT_TRUE(buffer.Init(640, 480));
    const Rect screen{0, 0, 640, 480};
    const size_t before = PreparedCelBytes();
    auto show = [&](int number) {
        auto* s = static_cast<TSprite*>(m.Get(RES_TEX, number, MakeSpriteResource));
        s->Draw(0, 0, &buffer, screen, screen);
        // Given back at once, so between two calls no one holds the sprite and its cels survive
        // only as long as the budget lets them.
        m.Release(s);
        return buffer.GetPixel(0, 0);
    };
    uint32_t colours[kPictures];
    for (int i = 0; i < kPictures; ++i)
        colours[i] = show(70 + i);
    for (int i = 0; i < kPictures; ++i)
        EXPECT_EQ(show(70 + i), colours[i]);
    // Read after two full rounds. The second may still prepare cels again; from the third on this
    // running total must not grow.
    const size_t made = PreparedCelBytesMade();
    for (int round = 2; round < 4; ++round)
        for (int i = 0; i < kPictures; ++i) {
            EXPECT_EQ(show(70 + i), colours[i]);
            EXPECT_EQ(PreparedCelBytesMade(), made) << "round " << round << ": picture " << i << " made again";
        }
    // A budget of two pictures: they give way like any cel drawn long ago.
    const size_t picture = (PreparedCelBytes() - before) / kPictures;
    const size_t oldBudget = SetPreparedCelBudget(before + 2 * picture);
    for (int i = 0; i < kPictures; ++i) {
        EXPECT_EQ(show(70 + i), colours[i]);
        EXPECT_LE(PreparedCelBytes(), before + 2 * picture);
    }
    // The budget is global; leaving the small one in place would change how later tests keep their
    // cels.
    SetPreparedCelBudget(oldBudget);
}

TEST(ResourceManager, EachManagerKeepsItsOwnCache) {
    ScratchFolder scratch;
    MakeFolder("resource");
    WriteFile("resource/4.PLY", std::vector<uint8_t>(10, 1));
    for (int round = 0; round < 2; ++round) {
        // The second round's managers may stand where the first's stood.
        ResourceManager a, b;
        Resource* fromA = a.Get(RES_PLYR, 4);
        Resource* fromB = b.Get(RES_PLYR, 4);
        EXPECT_NE(fromA, fromB);
        EXPECT_EQ(a.Get(RES_PLYR, 4), fromA);
        EXPECT_EQ(a.ReferenceCount(fromA), 2);
        EXPECT_EQ(b.ReferenceCount(fromB), 1);
        b.Release(fromA);   // not b's
        EXPECT_NE(DebugLines().find("Freeing an invalid resource!\n"), std::string::npos);
        // Without this the line of the first round would satisfy the search in the second.
        DebugLines().clear();
        EXPECT_EQ(a.ReferenceCount(fromA), 2);
        EXPECT_EQ(a.CachedCount(), 1);
        EXPECT_EQ(b.CachedCount(), 1);
    }
}

TEST(ResourceManager, OutputResourcesCopiesOnceAndNeverReplaces) {
    ScratchFolder scratch;
    MakeFolder("resource");
    MakeFolder("prfout");
    Flags flags(true, false);
    WriteFile("resource/7.PAL", Bytes("palette one"));
    Pack("resource/chars.prf", RES_PAL, 8, Bytes("from a pack"));
    ResourceManager m;
    m.Release(m.Get(RES_PAL, 7));
    m.Release(m.Get(RES_PAL, 8));
    EXPECT_EQ(ReadFile("prfout/7.PAL"), Bytes("palette one"));
    EXPECT_TRUE(ReadFile("prfout/8.PAL").empty());   // pack entries are not copied
    WriteFile("resource/7.PAL", Bytes("palette two"));
    // Frees the cached palette so that the next Get has to read the changed file again. Served
    // from the cache, it would never come to the point where a copy could be replaced.
    m.Purge(0);
    m.Release(m.Get(RES_PAL, 7));
    EXPECT_EQ(ReadFile("prfout/7.PAL"), Bytes("palette one"));
    // A link planted under the name is not followed or replaced.
    WriteFile("resource/9.PAL", Bytes("nine"));
    // The target doesn't exist, so writing through the link would create it. That makes its
    // absence afterwards the proof that the link wasn't followed.
    ASSERT_EQ(symlink("/tmp/zc_res_no_such_target", "prfout/9.PAL"), 0);
    m.Release(m.Get(RES_PAL, 9));
    EXPECT_EQ(access("/tmp/zc_res_no_such_target", F_OK), -1);
}

TEST(ResourceManager, ListResourcesLines) {
    ScratchFolder scratch;
    MakeFolder("resource");
    Flags flags(false, true);
    uint8_t eight[10] = {};
    WriteFile("resource/3.WAV", reswrite::BuildWave(eight, sizeof eight, 22050, 8, 1));
    WriteFile("resource/4.TEX", Tex(2));
    Pack("resource/chars.prf", RES_FONT, 5, Bytes("font"));
    ResourceManager m;
    // Drops whatever was logged while the manager was set up, since the comparison below is with
    // the whole text.
    DebugLines().clear();
    m.Get(RES_WAVE, 3, MakeSoundResource);
    m.Get(RES_TEX, 4, MakeSpriteResource);
    m.Get(RES_FONT, 5);
    m.Get(RES_FONT, 6);   // found nowhere: no line
    EXPECT_EQ(DebugLines(),
              "file 'WAVE' (3) \"..\\resource\\3.WAV\"\n"
              "file 'TEX ' (4) \"..\\resource\\4.TEX\"\n"
              "unknown resource type\n");
}

TEST(ResourceManager, OpenFileModeForStreaming) {
    ScratchFolder scratch;
    MakeFolder("resource");
    WriteFile("resource/3500.WAV", Bytes("loose song bytes"));
    {
        reswrite::PrfWriter w;
        w.Add(RES_WAVE, 3501, Bytes("packed song"), "song name");
        ASSERT_TRUE(w.WriteFile("resource/chars.prf"));
    }
    ResourceManager m;
    // With 0 as the last argument the resource offers an open file and a position in it and loads
    // no data, so GetData stays null.
    Resource loose(RES_WAVE, 3500, &m, 0);
    ASSERT_NE(loose.GetFile(), nullptr);
    EXPECT_TRUE(loose.OwnsFile());
    EXPECT_EQ(loose.GetFileOffset(), 0);
    EXPECT_EQ(loose.GetFileLength(), 16);
    EXPECT_EQ(loose.GetData(), nullptr);

    Resource packed(RES_WAVE, 3501, &m, 0);
    ASSERT_NE(packed.GetFile(), nullptr);
    // The entry lies inside the pack's file, which this resource doesn't own and so must not
    // close. The offset and length mark its part, and a reader has to seek there first, as below.
    EXPECT_FALSE(packed.OwnsFile());
    EXPECT_EQ(packed.GetFileLength(), 11);
    char buf[12] = {};
    std::fseek(packed.GetFile(), packed.GetFileOffset(), SEEK_SET);
    ASSERT_EQ(std::fread(buf, 1, 11, packed.GetFile()), 11u);
    EXPECT_STREQ(buf, "packed song");

    Resource missing(RES_WAVE, 3502, &m, 0);
    EXPECT_EQ(missing.GetFile(), nullptr);
    EXPECT_EQ(m.CachedCount(), 0);   // not cached
}

// Of the packs the build writes, one missing and one damaged (the others in
// either folder): the player is told of those two once, in one box, with a
// debug line each; resources found nowhere add nothing. With every pack
// there, nothing is told.
TEST(ResourceManager, MissingProgramPacksAreToldOnce) {
    std::vector<std::string> built;
    std::error_code ec;
    // With the error code given, a folder that can't be opened yields an empty loop instead of an
    // exception, and the size check after it then fails the test.
    for (const auto& e : std::filesystem::directory_iterator(std::string(ZC_BINARY_DIR) + "/resource", ec))
        if (e.path().extension() == ".prf")
            built.push_back(e.path().filename().string());
    ASSERT_GT(built.size(), 3u);
    // Static because the observer is a lambda without captures and could not reach an ordinary
    // local variable.
    static std::vector<std::string> boxes;
    SetMessageBoxObserver([](const char* text, const char* caption, uint32_t, int* answer) {
        boxes.push_back(std::string(caption) + " | " + text);
        *answer = IDOK;
        return true;
    });
    // The whole set goes first, so no "is missing" line from the other round can be present when
    // their absence is checked.
    for (bool whole : {true, false}) {
        ScratchFolder scratch;
        MakeFolder("resource");
        boxes.clear();
        for (const std::string& name : built) {
            // In the second round crd1.prf is present but unreadable and gen2.prf is written
            // nowhere. In both rounds chars.prf lies in the current folder, which must count as
            // found.
            if (!whole && name == "crd1.prf")
                WriteFile("resource/" + name, Bytes("not a pack"));
            else if (name == "chars.prf")
                Pack(name, RES_TEX, 1, Tex(1));
            else if (whole || name != "gen2.prf")
                Pack("resource/" + name, RES_TEX, 1, Tex(1));
        }
        ResourceManager m;
        EXPECT_EQ(m.ReportMissingPacks(), whole ? 0 : 2);
        for (int number = 5000; number < 5020; ++number)
            m.Release(m.Get(RES_TEX, number, MakeSpriteResource));
        // A second report finds nothing new to tell, even after twenty sprites that no pack holds
        // were asked for.
        EXPECT_EQ(m.ReportMissingPacks(), 0);
        if (whole) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(DebugLines().find("is missing"), std::string::npos);
            continue;
        }
        EXPECT_EQ(boxes, std::vector<std::string>{
                             "Zevra Card Games 3 - WARNING | The resource packs gen2.prf, crd1.prf are missing or damaged, "
                             "so their pictures and sounds can't be shown. Installing Zevra Card Games 3 again "
                             "restores them."});
        for (const char* line : {"Resource pack gen2.prf is missing.\n", "Resource pack crd1.prf is missing.\n"}) {
            const size_t at = DebugLines().find(line);
            EXPECT_NE(at, std::string::npos) << line;
            EXPECT_EQ(DebugLines().find(line, at + 1), std::string::npos) << line;
        }
    }
    SetMessageBoxObserver(nullptr);
}

TEST(ResourceManager, MainManagerIsTheFirstAlive) {
    ScratchFolder scratch;
    EXPECT_EQ(MainResourceManager(), nullptr);
    {
        ResourceManager first;
        ResourceManager second;
        EXPECT_EQ(MainResourceManager(), &first);
        // Made without a manager, so it falls back to the main one. It is destroyed before both
        // managers, being declared last.
        Resource r(RES_PAL, 1, nullptr, 1);
        EXPECT_EQ(r.GetManager(), &first);
    }
    EXPECT_EQ(MainResourceManager(), nullptr);
}

}  // namespace
