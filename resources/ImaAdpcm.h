#pragma once
// IMA ADPCM as the compressed sounds use it: one continuous stream of
// nibbles, two samples per byte with the low nibble first, no block headers.
// The predictor is held to -32,767..32,767. Shared by the decoder and the
// encoder of the resource writers, so both stay in step.
#include <cstddef>
#include <cstdint>

constexpr int kImaIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

constexpr int kImaStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

struct ImaAdpcmState {
    int predictor = 0;
    int stepIndex = 0;
    int step = 7;
    int counter = 0;
    uint8_t byte = 0;
    const uint8_t* in = nullptr;   // next input byte
    uint8_t* out = nullptr;        // next output byte (16-bit little-endian samples)
};

inline void ImaAdpcmReset(ImaAdpcmState& s) {
    s.predictor = 0;
    s.stepIndex = 0;
    s.step = 7;
    s.counter = 0;
    s.byte = 0;
}

// Applies one nibble to the state and gives the new sample.
inline int ImaAdpcmApply(ImaAdpcmState& s, int nibble) {
    int diff = s.step >> 3;
    if (nibble & 4)
        diff += s.step;
    if (nibble & 2)
        diff += s.step >> 1;
    if (nibble & 1)
        diff += s.step >> 2;
    if (nibble & 8)
        diff = -diff;
    s.predictor += diff;
    if (s.predictor > 32766)
        s.predictor = 32767;
    else if (s.predictor < -32766)
        s.predictor = -32767;
    s.stepIndex += kImaIndexTable[nibble & 15];
    if (s.stepIndex < 0)
        s.stepIndex = 0;
    else if (s.stepIndex > 88)
        s.stepIndex = 88;
    s.step = kImaStepTable[s.stepIndex];
    ++s.counter;
    return s.predictor;
}

// For each step index and nibble, the predictor's change times 256 plus
// the next step index: what ImaAdpcmApply works out, looked up at once.
struct ImaDecodeTable {
    int32_t at[89 * 16];
    constexpr ImaDecodeTable() : at() {
        for (int index = 0; index < 89; ++index) {
            for (int nibble = 0; nibble < 16; ++nibble) {
                const int step = kImaStepTable[index];
                int diff = step >> 3;
                if (nibble & 4)
                    diff += step;
                if (nibble & 2)
                    diff += step >> 1;
                if (nibble & 1)
                    diff += step >> 2;
                if (nibble & 8)
                    diff = -diff;
                int next = index + kImaIndexTable[nibble];
                next = next < 0 ? 0 : next > 88 ? 88 : next;
                at[index * 16 + nibble] = diff * 256 + next;
            }
        }
    }
};
inline constexpr ImaDecodeTable kImaDecodeTable{};

// Decodes outputBytes / 2 samples from s.in to s.out, advancing both. The
// caller makes sure (outputBytes / 2 + 1) / 2 input bytes are there.
inline void ImaAdpcmDecode(ImaAdpcmState& s, size_t outputBytes) {
    size_t n = outputBytes / 2;
    if (s.stepIndex < 0 || s.stepIndex > 88 || s.step != kImaStepTable[s.stepIndex]) {
        // A state not made by these functions: step by step.
        for (; n > 0; --n) {
            int nibble;
            if ((s.counter & 1) == 0) {
                s.byte = *s.in++;
                nibble = s.byte & 15;
            } else {
                nibble = s.byte >> 4;
            }
            const int v = ImaAdpcmApply(s, nibble);
            s.out[0] = static_cast<uint8_t>(v & 0xFF);
            s.out[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
            s.out += 2;
        }
        return;
    }
    int predictor = s.predictor, index = s.stepIndex;
    uint8_t byte = s.byte;
    const uint8_t* in = s.in;
    uint8_t* out = s.out;
    s.counter += static_cast<int>(n);
    auto apply = [&](int nibble) {
        const int32_t e = kImaDecodeTable.at[index * 16 + nibble];
        predictor += e >> 8;
        predictor = predictor > 32766 ? 32767 : predictor < -32766 ? -32767 : predictor;
        index = e & 0xFF;
        out[0] = static_cast<uint8_t>(predictor & 0xFF);
        out[1] = static_cast<uint8_t>((predictor >> 8) & 0xFF);
        out += 2;
    };
    if (n > 0 && ((s.counter - static_cast<int>(n)) & 1) != 0) {
        apply(byte >> 4);   // the high half of the byte read last
        --n;
    }
    for (; n >= 2; n -= 2) {
        byte = *in++;
        apply(byte & 15);
        apply(byte >> 4);
    }
    if (n > 0) {
        byte = *in++;
        apply(byte & 15);
    }
    s.predictor = predictor;
    s.stepIndex = index;
    s.step = kImaStepTable[index];
    s.byte = byte;
    s.in = in;
    s.out = out;
}
