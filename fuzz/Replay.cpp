// Runs every reader over a corpus of damaged inputs: good packs, sprites
// and sounds made by the writers, good saved games, a face file and a face
// parts file, each cut short at every length, with every byte's bits flipped
// in turn, and with 0xFFFF, 0x7FFF, 0xFFFFFFFF and 0x7FFFFFFF written over
// every position (of a saved game only the header's fields and the game
// part: the thumbnail is pixels). Built with the address sanitizer, any read
// or write outside the data ends the run.
//
//   fuzz_replay                 the generated corpus
//   fuzz_replay --write-corpus DIR   writes the good inputs as seeds (DIR/prf, tex, wave, cmp, sav, face, faceparts)
//   fuzz_replay KIND FILE...    one reader (prf, tex, wave, cmp, sav, face, faceparts) over files
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/Readers.h"
#include "players/SavedGameFile.h"
#include "resources/ResourceTypes.h"
#include "resources/writers/AudioWriter.h"
#include "resources/writers/PrfWriter.h"
#include "resources/writers/TexWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Reader = void (*)(const uint8_t*, size_t);

// The byte positions [first, last) that are damaged; none: all of them.
struct Window {
    size_t first, last;
};

struct Kind {
    const char* name;
    Reader read;
    std::vector<Bytes> seeds;
    std::vector<Window> windows;
};

Bytes MixedSprite() {
    std::vector<reswrite::TexLoop> loops(2);
    for (int l = 0; l < 2; ++l) {
        reswrite::TexCel c;
        c.width = 13 + l;
        c.height = 5;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const uint8_t a = x < 2 ? 0 : x < 6 ? 255 : x < 9 ? 120 : 255;
                const uint8_t px[4] = {static_cast<uint8_t>(x * 19), static_cast<uint8_t>(y * 40),
                                       static_cast<uint8_t>(x < 6 ? 7 : x * y), a};
                c.rgba.insert(c.rgba.end(), px, px + 4);
            }
        }
        if (l == 1)
            c.blend = reswrite::TexBlend::Multiply;
        loops[l].cels.push_back(c);
        loops[l].cels.push_back(c);
    }
    Bytes out;
    reswrite::BuildTex(loops, reswrite::TexOptions{}, &out);
    return out;
}

// Every run kind once, written by hand.
Bytes EveryKindSprite() {
    Bytes v(8, 0);
    for (int i = 0; i < 256 * 3; ++i)
        v.push_back(static_cast<uint8_t>(i));
    auto put16 = [&](int x) {
        v.push_back(static_cast<uint8_t>(x));
        v.push_back(static_cast<uint8_t>(x >> 8));
    };
    const uint8_t row[] = {1, 1, 0, 2, 2, 0, 5, 6, 4, 1, 0, 7, 90, 8, 2, 0, 3, 16, 1, 0, 9,
                           32, 1, 0, 10, 64, 1, 0, 11, 130, 1, 0, 1, 2, 3, 132, 1, 0, 4, 5, 6, 7,
                           136, 2, 0, 8, 9, 10, 1, 0, 0};
    put16(1);
    put16(1);
    put16(14);
    put16(2);
    put16(0);
    put16(0);
    put16(-3);
    put16(4);
    for (int y = 0; y < 2; ++y) {
        put16(static_cast<int>(sizeof row));
        v.insert(v.end(), row, row + sizeof row);
    }
    return v;
}

Bytes Pack(reswrite::PackOrder order) {
    reswrite::PrfWriter w;
    w.Add(RES_TEX, 12, MixedSprite(), order == reswrite::PackOrder::Swapped ? "sprite" : "");
    w.Add(RES_PAL, 1002, Bytes(48, 3));
    w.Add(RES_SYNC, 7, Bytes{1, 0, 2, 0});
    w.AddSymbolInt("one", 1);
    w.AddSymbolList("list", 512, {3, 4, 5});
    w.AddSymbolBytes("text", 9, Bytes{'a', 'b'});
    return w.Build(order);
}

Bytes Wave(int bits, int channels) {
    Bytes pcm(static_cast<size_t>(bits / 8 * channels) * 50);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<uint8_t>(i * 13);
    return reswrite::BuildWave(pcm.data(), pcm.size(), 22050, bits, channels);
}

Bytes Cmp() {
    std::vector<int16_t> pcm(300);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(20000 * std::sin(i * 0.2));
    return reswrite::BuildCmp(pcm.data(), pcm.size());
}

Bytes FaceRecordBytes() {
    Bytes b(76, 0);
    for (int i = 0; i < 12; ++i) {
        const uint32_t p = 1001001u + 1000u * static_cast<uint32_t>(i);
        for (int k = 0; k < 4; ++k)
            b[4 * i + k] = static_cast<uint8_t>(p >> (8 * k));
        b[49 + i] = static_cast<uint8_t>(i - 6);
        b[61 + i] = static_cast<uint8_t>(6 - i);
    }
    b[48] = 2;
    return b;
}

Bytes FacePartsText() {
    const std::string text =
        "[TORSO]\r\n1=1001001 1-3 5\r\n2=1001002 4-4  6\r\n[CLOTHING]\r\n1=1101\r\n2=1102\r\n3=0\r\n"
        "4=1104\r\n5=1105\r\n6=1106\r\n[HEAD]\r\n1=1201\r\n2=1202\r\n[LEYE]\r\n1=1301\r\n[REYE]\r\n1=1311\r\n"
        "[HAIR]\r\n1=1401\r\n[GLASSES]\r\n1=1901\r\n";
    return Bytes(text.begin(), text.end());
}

std::vector<Kind> Kinds() {
    std::vector<Kind> k;
    k.push_back({"prf", ReadPackDirectory, {Pack(reswrite::PackOrder::Native), Pack(reswrite::PackOrder::Swapped)}, {}});
    k.push_back({"tex", ReadSprite, {MixedSprite(), EveryKindSprite()}, {}});
    k.push_back({"wave", ReadWave, {Wave(8, 1), Wave(16, 2), Wave(8, 2)}, {}});
    k.push_back({"cmp", ReadCompressedSound, {Cmp()}, {}});
    k.push_back({"face", ReadFaceRecord, {FaceRecordBytes()}, {}});
    k.push_back({"faceparts", ReadFaceParts, {FacePartsText()}, {}});
    // The saved games come last (their good seeds are checked first).
    const size_t header = savefile::kHeaderSize;
    k.push_back({"sav", ReadSavedGameFile, {GoodSavedHearts(), GoodSavedSpades(), GoodSavedPoker()},
                 {{0, savefile::kThumbnail + 4}, {header - 4, header + 210}}});
    return k;
}

size_t RunDamaged(const Kind& kind, const Bytes& seed) {
    size_t runs = 0;
    auto run = [&](const Bytes& b) {
        kind.read(b.data(), b.size());
        ++runs;
    };
    std::vector<Window> windows = kind.windows;
    if (windows.empty())
        windows.push_back({0, seed.size()});
    for (Window& w : windows)
        w.last = w.last < seed.size() ? w.last : seed.size();
    run(seed);
    for (const Window& w : windows)
        for (size_t n = w.first; n < w.last; ++n)
            run(Bytes(seed.begin(), seed.begin() + static_cast<long>(n)));
    Bytes b = seed;
    for (const Window& w : windows) {
        for (size_t i = w.first; i < w.last; ++i) {
            for (int bit : {static_cast<int>(i % 8), 7}) {
                b[i] ^= static_cast<uint8_t>(1 << bit);
                run(b);
                b[i] = seed[i];
            }
        }
        for (size_t i = w.first; i + 1 < w.last; ++i) {
            for (uint16_t v : {uint16_t(0xFFFF), uint16_t(0x7FFF)}) {
                b[i] = static_cast<uint8_t>(v);
                b[i + 1] = static_cast<uint8_t>(v >> 8);
                run(b);
                b[i] = seed[i];
                b[i + 1] = seed[i + 1];
            }
        }
        for (size_t i = w.first; i + 3 < w.last; ++i) {
            for (uint32_t v : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x00FFFFFFu}) {
                for (int k = 0; k < 4; ++k)
                    b[i + k] = static_cast<uint8_t>(v >> (8 * k));
                run(b);
                for (int k = 0; k < 4; ++k)
                    b[i + k] = seed[i + k];
            }
        }
    }
    return runs;
}

bool ReadFile(const char* path, Bytes* out) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out->push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Kind> kinds = Kinds();
    if (argc == 3 && std::strcmp(argv[1], "--write-corpus") == 0) {
        mkdir(argv[2], 0755);
        for (const Kind& k : kinds) {
            const std::string dir = std::string(argv[2]) + "/" + k.name;
            mkdir(dir.c_str(), 0755);
            for (size_t i = 0; i < k.seeds.size(); ++i) {
                const std::string path = dir + "/seed" + std::to_string(i);
                if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
                    std::fwrite(k.seeds[i].data(), 1, k.seeds[i].size(), f);
                    std::fclose(f);
                }
            }
        }
        return 0;
    }
    if (argc >= 3) {
        for (const Kind& k : kinds) {
            if (std::strcmp(argv[1], k.name) != 0)
                continue;
            for (int i = 2; i < argc; ++i) {
                Bytes b;
                if (!ReadFile(argv[i], &b)) {
                    std::fprintf(stderr, "fuzz_replay: can't read %s\n", argv[i]);
                    return 2;
                }
                k.read(b.data(), b.size());
            }
            return 0;
        }
        std::fprintf(stderr, "fuzz_replay: unknown kind %s\n", argv[1]);
        return 2;
    }
    // The good saved games must be read, or the damaged ones prove little.
    for (const Bytes& seed : kinds.back().seeds) {
        if (!SavedGameAccepted(seed.data(), seed.size())) {
            std::fprintf(stderr, "fuzz_replay: a good saved game was refused\n");
            return 1;
        }
    }
    for (const Kind& k : kinds) {
        size_t runs = 0;
        for (const Bytes& seed : k.seeds)
            runs += RunDamaged(k, seed);
        std::printf("%s: %zu inputs\n", k.name, runs);
    }
    return 0;
}
