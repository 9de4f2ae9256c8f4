/*
 * Builds sound data in memory as byte vectors, with header numbers written low byte first whatever
 * the host's order. BuildWave copies ready PCM bytes behind its header, while BuildCmp puts a
 * header before the nibbles from ImaAdpcmEncode. The encoder advances its own state with each
 * nibble it emits.
 */
#include "resources/writers/AudioWriter.h"

#include "resources/ImaAdpcm.h"

namespace reswrite {
namespace {

void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}
void Tag(std::vector<uint8_t>& v, const char* t) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>(t[i]));
}

}  // namespace

std::vector<uint8_t> BuildWave(const void* samples, size_t bytes, int rate, int bitsPerSample,
                               int channels) {
    const uint32_t align = static_cast<uint32_t>(channels * bitsPerSample / 8);
    // The RIFF size counts the pad byte but the data size does not: 5 bytes give 42 and 5.
    const uint32_t padded = static_cast<uint32_t>(bytes + (bytes & 1));
    std::vector<uint8_t> v;
    v.reserve(44 + padded);
    Tag(v, "RIFF");
    Put32(v, 36 + padded);
    Tag(v, "WAVE");
    Tag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);   // PCM
    Put16(v, static_cast<uint32_t>(channels));
    Put32(v, static_cast<uint32_t>(rate));
    Put32(v, static_cast<uint32_t>(rate) * align);
    Put16(v, align);
    Put16(v, static_cast<uint32_t>(bitsPerSample));
    Tag(v, "data");
    Put32(v, static_cast<uint32_t>(bytes));
    const uint8_t* s = static_cast<const uint8_t*>(samples);
    v.insert(v.end(), s, s + bytes);
    if (bytes & 1)
        v.push_back(bitsPerSample == 8 ? 128 : 0);
    return v;
}

std::vector<uint8_t> ImaAdpcmEncode(const int16_t* samples, size_t count) {
    std::vector<uint8_t> out((count + 1) / 2, 0);
    ImaAdpcmState s;
    ImaAdpcmReset(s);
    for (size_t i = 0; i < count; ++i) {
        int diff = samples[i] - s.predictor;
        int nibble = 0;
        if (diff < 0) {
            nibble = 8;
            diff = -diff;
        }
        int step = s.step;
        // Bits 4, 2 and 1 stand for step, step/2 and step/4: a difference of 21 at step 16 gives 4
        // + 1 = 5.
        for (int bit = 4; bit > 0; bit >>= 1) {
            if (diff >= step) {
                nibble |= bit;
                diff -= step;
            }
            step >>= 1;
        }
        // The next difference is taken against this updated predictor, not the true sample, so
        // rounding errors do not pile up.
        ImaAdpcmApply(s, nibble);
        out[i / 2] |= static_cast<uint8_t>((i & 1) ? nibble << 4 : nibble);
    }
    return out;
}

std::vector<uint8_t> BuildCmp(const int16_t* samples, size_t count) {
    std::vector<uint8_t> v;
    Tag(v, "CMP ");
    Put32(v, 22050);
    Put32(v, static_cast<uint32_t>(count * 2));
    // Zeroes bytes 12 to 31.
    v.resize(32, 0);
    std::vector<uint8_t> nibbles = ImaAdpcmEncode(samples, count);
    v.insert(v.end(), nibbles.begin(), nibbles.end());
    return v;
}

}  // namespace reswrite
