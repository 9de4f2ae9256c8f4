#pragma once
// Writes sound resources: RIFF WAVE files with the canonical 44-byte header,
// and compressed sounds (CMP: a 32-byte header and IMA ADPCM nibbles of
// 16-bit mono 22,050 Hz samples). Used by the resource generator and tests.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace reswrite {

// PCM samples as stored: 8-bit unsigned or 16-bit signed little-endian,
// frames of channels samples. The data chunk is padded to an even length.
std::vector<uint8_t> BuildWave(const void* samples, size_t bytes, int rate, int bitsPerSample,
                               int channels);

// Encodes samples into the nibble stream the decoder reads (low nibble
// first, one continuous stream from the reset state).
std::vector<uint8_t> ImaAdpcmEncode(const int16_t* samples, size_t count);

// A compressed sound resource: D = 2 * count at offset 8, nibbles at 32.
std::vector<uint8_t> BuildCmp(const int16_t* samples, size_t count);

}  // namespace reswrite
