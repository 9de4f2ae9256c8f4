// texview FILE.TEX LOOP CEL OUT.png
// texview --pack P.prf NUMBER LOOP CEL OUT.png
// Draws one cel of a sprite at full drawing alpha onto a blue-grey
// background the size of the cel and writes it as a PNG.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "os/Png.h"
#include "platform/PixelBuffer.h"
#include "resources/Prf.h"
#include "resources/ResourceTypes.h"
#include "resources/Sprite.h"

namespace {

// Returns the exit code as well as printing, so main can end with a single return Usage().
int Usage() {
    std::fprintf(stderr,
                 "usage: texview FILE.TEX LOOP CEL OUT.png\n"
                 "       texview --pack P.prf NUMBER LOOP CEL OUT.png\n");
    return 1;
}

// Accepts a whole decimal string only: "12" passes, while "" fails because strtol consumes nothing
// and "12x" fails because end stops at the x. A sign is allowed, so "-1" passes here and main's
// range check has to reject it. The output is written even when the result is false.
bool Number(const char* text, long* out) {
    char* end = nullptr;
    *out = std::strtol(text, &end, 10);
    return end && end != text && *end == 0;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>* bytes) {
    std::FILE* f = OpenFileAnyCase(path, "rb");
    if (!f)
        return false;
    // An int rather than a char, so that a 0xFF data byte (255) stays distinct from EOF, which is
    // negative.
    int c;
    while ((c = std::fgetc(f)) != EOF)
        bytes->push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return true;
}

}  // namespace

// Both input forms fill bytes, loop, cel and out, then share one drawing path. Exit codes: 1 for
// bad arguments, 2 for unreadable input, 3 for a missing or unusable sprite, 4 for a bad or empty
// cel, 5 when the buffer or the PNG fails.
int main(int argc, char** argv) {
    std::vector<uint8_t> bytes;
    long loop, cel;
    const char* out;
    if (argc == 7 && std::string_view(argv[1]) == "--pack") {
        long number;
        if (!Number(argv[3], &number) || !Number(argv[4], &loop) || !Number(argv[5], &cel))
            return Usage();
        PRF pack;
        if (!pack.Open(argv[2])) {
            std::fprintf(stderr, "texview: %s is not a readable pack\n", argv[2]);
            return 2;
        }
        uint8_t* block;
        int32_t length;
        if (!pack.ReadEntry(ResourceTypeCode(RES_TEX), static_cast<int32_t>(number), &block, &length)) {
            std::fprintf(stderr, "texview: no sprite %ld in %s\n", number, argv[2]);
            return 3;
        }
        // Copying lets the pack's block be freed at once and leaves both input forms with the same
        // vector.
        bytes.assign(block, block + length);
        CountedFree(block);
        out = argv[6];
    } else if (argc == 5) {
        if (!Number(argv[2], &loop) || !Number(argv[3], &cel))
            return Usage();
        if (!ReadWholeFile(argv[1], &bytes)) {
            std::fprintf(stderr, "texview: can't read %s\n", argv[1]);
            return 2;
        }
        out = argv[4];
    } else {
        return Usage();
    }

    // The bytes vector is declared before the sprite and not changed after this, so the pointer
    // stays valid for the sprite's whole life.
    TSprite sprite(bytes.data(), static_cast<int32_t>(bytes.size()));
    if (sprite.LoopCount() == 0) {
        std::fprintf(stderr, "texview: not a usable sprite\n");
        return 3;
    }
    if (loop < 0 || loop >= sprite.LoopCount() || cel < 0 || cel >= sprite.CelCount(static_cast<int>(loop))) {
        std::fprintf(stderr, "texview: the sprite has %d loops; loop %ld has %d cels\n", sprite.LoopCount(),
                     loop, sprite.CelCount(static_cast<int>(loop)));
        return 4;
    }
    // Both values were range-checked as long, so narrowing them cannot change them.
    const int l = static_cast<int>(loop), c = static_cast<int>(cel);
    const int w = sprite.CelWidth(l, c), h = sprite.CelHeight(l, c);
    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "texview: cel %d of loop %d is empty\n", c, l);
        return 4;
    }
    PixelBuffer buffer;
    if (!buffer.Init(w, h)) {
        std::fprintf(stderr, "texview: no memory for %d by %d\n", w, h);
        return 5;
    }
    // Colours for the primitives are 0xAABBGGRR.
    buffer.FillRect(0, 0, w - 1, h - 1, 0xFFC08040u, kModeAlpha);
    DrawingAlpha = 255;
    // These rectangles take the full width and height, whereas FillRect takes the last column and
    // row: a 32 by 48 cel gives 32, 48 here and 31, 47 there.
    sprite.Draw(l, c, &buffer, Rect{0, 0, w, h}, Rect{0, 0, w, h});

    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = buffer.GetPixel(x, y);
            // Rows are packed without padding: with w = 10, pixel (3, 2) starts at (2 * 10 + 3) *
            // 3 = 69. Widening y first keeps the product out of int range limits.
            uint8_t* d = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            // Red is taken from bits 16 to 23 and blue from the low byte, the reverse of the fill
            // colour's order.
            d[0] = static_cast<uint8_t>(p >> 16);
            d[1] = static_cast<uint8_t>(p >> 8);
            d[2] = static_cast<uint8_t>(p);
        }
    }
    if (!os::WritePng(out, rgb.data(), w, h)) {
        std::fprintf(stderr, "texview: can't write %s\n", out);
        return 5;
    }
    return 0;
}
