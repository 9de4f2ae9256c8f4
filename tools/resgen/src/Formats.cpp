/*
 * Turns a colour cube, sound samples, cel timings and character records into the byte layouts of
 * their resources. Each function fills a Bytes buffer strictly in order and returns it, so the
 * order of the calls is the format.
 */
#include "tools/resgen/src/Formats.h"

#include "tools/resgen/src/Bytes.h"

namespace resgen {

// The index holds 3 bits of red, 3 of green and 2 of blue, each spread over 0 to 255 and cut to a
// whole number: 146 splits into 4, 4, 2 and gives 145, 145, 170.
std::vector<uint8_t> PaletteCube() {
    Bytes b;
    b.Zeros(24);
    for (int n = 0; n < 256; ++n) {
        int r = n >> 5, g = (n >> 2) & 7, bl = n & 3;
        b.U8(uint32_t(r * 36.4285714285714306));
        b.U8(uint32_t(g * 36.4285714285714306));
        b.U8(uint32_t(bl * 85));
        b.U8(0);
    }
    return b.data;
}

std::vector<uint8_t> Wave8(const std::vector<uint8_t>& samples, uint32_t rate) {
    Bytes b;
    uint32_t n = uint32_t(samples.size());
    b.Tag("RIFF");
    // The 36 is "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8).
    b.U32(36 + n);
    b.Tag("WAVE");
    b.Tag("fmt ");
    b.U32(16);
    b.U16(1);      // PCM
    b.U16(1);      // mono
    b.U32(rate);
    b.U32(rate);   // bytes per second
    b.U16(1);      // block alignment
    b.U16(8);      // bits per sample
    b.Tag("data");
    b.U32(n);
    b.Raw(samples);
    if (n & 1) b.U8(128);  // RIFF chunks are padded to even length
    return b.data;
}

// Each count comes before its items; an entry with 3 frames takes 6 + 3 * 4 = 18 bytes.
std::vector<uint8_t> SyncResource(const std::vector<SyncEntry>& entries) {
    Bytes b;
    b.U16(uint32_t(entries.size()));
    for (const auto& e : entries) {
        b.U16(e.sound);
        b.U16(e.restCel);
        b.U16(uint32_t(e.frames.size()));
        for (const auto& f : e.frames) {
            b.U16(f.cel);
            b.U16(f.ticks);
        }
    }
    return b.data;
}

std::vector<uint8_t> PlyrResource(const CharacterRecord& r) {
    Bytes b;
    for (int v = 0; v < 3; ++v) {
        b.U32(uint32_t(r.face[v]));
        b.U32(uint32_t(r.mouth[v]));
        b.U32(uint32_t(r.mouthX[v]));
        b.U32(uint32_t(r.mouthY[v]));
    }
    b.U32(uint32_t(r.syncBase));        // 48
    b.U32(uint32_t(r.bigHabitBase));    // 52
    b.U32(uint32_t(r.bigHabitCount));   // 56
    // Zeros hold these places so that the later offsets stay right.
    b.U32(0);                           // 60
    b.U32(0);                           // 64
    b.U32(uint32_t(r.blinkGroup));      // 68
    for (int v = 0; v < 3; ++v) b.U32(uint32_t(r.blink[v]));  // 72..80
    b.U32(0);                           // 84
    b.U32(0);                           // 88
    b.U32(uint32_t(r.accessory));       // 92
    b.U32(uint32_t(r.habitCount));      // 96
    for (int i = 0; i < 20; ++i) b.U32(uint32_t(r.habitMain[i]));
    for (int i = 0; i < 20; ++i) b.U32(uint32_t(r.habitAlt[i]));
    for (int i = 0; i < 20; ++i) b.U32(uint32_t(r.habitGroup[i]));
    // The length must fit the one byte written before the name.
    std::string name = r.name.substr(0, 255);
    b.U8(uint32_t(name.size()));        // 340
    b.Str(name);
    return b.data;
}

}  // namespace resgen
