/*
 * Checks the ADPCM decoder, the compressed sound class and the RIFF wave sound class against files
 * that the resource writers build in memory. The decoder tests go from hand-worked nibbles to long
 * streams; the sound tests hand a byte block to a constructor and read back format, rate, length
 * and samples. Input that cannot be played is expected to show as a null GetData or as
 * kSampleNone, so the constructors must accept any bytes. WaveOutBits is global state, and a test
 * that sets it does so through a guard before it builds its sounds.
 */
#include "sound/Sound.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/System.h"
#include "resources/writers/AudioWriter.h"
#include "resources/ImaAdpcm.h"

using reswrite::BuildCmp;
using reswrite::BuildWave;

namespace {

// Sets the global output depth for one scope. The destructor puts the old value back even when an
// ASSERT leaves the test early, so later tests see the depth they expect. It has to be declared
// before the sounds it is meant to affect.
struct WaveBits {
    explicit WaveBits(int bits) : old(WaveOutBits) { WaveOutBits = static_cast<uint8_t>(bits); }
    ~WaveBits() { WaveOutBits = old; }
    uint8_t old;
};

// Joins the two bytes low byte first, so the result does not depend on the host's byte order; the
// cast brings back the sign, FF FF giving -1. The index counts single samples, not frames.
int16_t Sample16(const VSound& s, int32_t i) {
    const uint8_t* p = static_cast<const uint8_t*>(const_cast<VSound&>(s).GetData()) + 2 * i;
    return static_cast<int16_t>(p[0] | p[1] << 8);
}

TEST(ImaAdpcm, FirstByteFromReset) {
    // 0x70: low nibble 0 gives 0 (diff 7 >> 3), high nibble 7 gives 0 + 7 + 3 + 1.
    const uint8_t in[1] = {0x70};
    uint8_t out[4];
    ImaAdpcmState s;
    ImaAdpcmReset(s);
    s.in = in;
    s.out = out;
    // The size is given in output bytes: 4 bytes are two samples, which use up one input byte.
    ImaAdpcmDecode(s, 4);
    EXPECT_EQ(static_cast<int16_t>(out[0] | out[1] << 8), 0);
    EXPECT_EQ(static_cast<int16_t>(out[2] | out[3] << 8), 11);
    // Nibble 0 would lower the index below 0 and is held there; nibble 7 then raises it by 8,
    // where the step is 16.
    EXPECT_EQ(s.stepIndex, 8);
    EXPECT_EQ(s.step, 16);
    EXPECT_EQ(s.in, in + 1);
    EXPECT_EQ(s.counter, 2);
}

TEST(ImaAdpcm, PredictorHeldOneInsideSixteenBits) {
    ImaAdpcmState s;
    ImaAdpcmReset(s);
    s.stepIndex = 88;
    s.step = 32767;
    s.predictor = -20000;
    // The difference is 4095 + 32767 + 16383 + 8191 = 61436, and bit 3 makes it negative: -20000 -
    // 61436 = -81436 is held at -32767.
    EXPECT_EQ(ImaAdpcmApply(s, 0xF), -32767);   // would reach far below -32,768
    s.step = 32767;
    s.predictor = 30000;
    EXPECT_EQ(ImaAdpcmApply(s, 0x7), 32767);
    s.predictor = -32766;
    s.step = 7;
    s.stepIndex = 0;
    EXPECT_EQ(ImaAdpcmApply(s, 0x8), -32766);   // diff 0: stays
}

TEST(ImaAdpcm, StreamDecodeMatchesNibbleByNibble) {
    // Every byte value, with runs of loud nibbles that reach both limits;
    // decoded in pieces of odd sizes, so that pieces start on a high nibble.
    std::vector<uint8_t> in;
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b)
            in.push_back(static_cast<uint8_t>(b * 37 + round));
        in.insert(in.end(), 40, 0x77);
        in.insert(in.end(), 40, 0xFF);
    }
    // One sample short of the whole input, so decoding stops after the low nibble of the last
    // byte: 1008 bytes give 2015 samples.
    const size_t samples = in.size() * 2 - 1;
    std::vector<uint8_t> out(samples * 2);
    ImaAdpcmState s;
    ImaAdpcmReset(s);
    s.in = in.data();
    s.out = out.data();
    // Pieces of 1, 3, 5 and so on start at samples 0, 1, 4, 9, so every second piece needs the
    // high nibble of a byte the call before had begun. The last piece is cut to the 79 samples
    // left.
    for (size_t done = 0, piece = 1; done < samples; piece += 2) {
        const size_t n = std::min(piece, samples - done);
        ImaAdpcmDecode(s, n * 2);
        done += n;
    }
    ImaAdpcmState step;
    ImaAdpcmReset(step);
    for (size_t i = 0; i < samples; ++i) {
        const uint8_t byte = in[i / 2];
        const int v = ImaAdpcmApply(step, i % 2 ? byte >> 4 : byte & 15);
        ASSERT_EQ(static_cast<int16_t>(out[2 * i] | out[2 * i + 1] << 8), v) << "sample " << i;
    }
    EXPECT_EQ(s.predictor, step.predictor);
    EXPECT_EQ(s.stepIndex, step.stepIndex);
    EXPECT_EQ(s.step, step.step);
    EXPECT_EQ(s.counter, step.counter);
    // A byte is taken in with its low nibble, so the pointer is already past the last byte
    // although its high nibble was not decoded.
    EXPECT_EQ(s.in, in.data() + in.size());
}

TEST(ImaAdpcm, EncoderFollowsTheDecoder) {
    // An odd count leaves half of the last byte unused: 32 + 2501 bytes in the file, while the
    // length must still come back as 5001.
    std::vector<int16_t> pcm(5001);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(12000 * std::sin(i * 0.05) + 9000 * std::sin(i * 0.31));
    std::vector<uint8_t> cmp = BuildCmp(pcm.data(), pcm.size());
    ASSERT_EQ(cmp.size(), 32 + (pcm.size() + 1) / 2);
    SoundC s(cmp.data(), static_cast<int32_t>(cmp.size()));
    ASSERT_NE(s.GetData(), nullptr);
    EXPECT_EQ(s.GetFormat(), kSample16Mono);
    EXPECT_EQ(s.GetRate(), 22050);
    EXPECT_EQ(s.GetLength(), 5001);
    double err = 0, sig = 0;
    for (size_t i = 0; i < pcm.size(); ++i) {
        const double d = Sample16(s, static_cast<int32_t>(i)) - pcm[i];
        err += d * d;
        sig += static_cast<double>(pcm[i]) * pcm[i];
    }
    // 25 dB means the signal holds over 316 times the energy of the error.
    EXPECT_GT(10 * std::log10(sig / err), 25.0);   // dB
}

TEST(SoundC, TooShortOrEmptyIsMissing) {
    std::vector<int16_t> pcm(100, 1000);
    std::vector<uint8_t> cmp = BuildCmp(pcm.data(), pcm.size());
    // The whole file has 82 bytes. 0 and 31 end before the header does, 32 leaves no data, and 60
    // leaves 28 of the 50 data bytes.
    for (int32_t cut : {0, 31, 32, 60}) {
        SoundC s(cmp.data(), cut);
        EXPECT_EQ(s.GetData(), nullptr) << cut;
        EXPECT_EQ(s.GetFormat(), kSampleNone) << cut;
    }
    std::vector<uint8_t> huge = cmp;
    // Bytes 8 to 11 hold the size, low byte first; this makes it 0x7FFFFFFF, far more than the
    // data can fill.
    huge[8] = 0xFF; huge[9] = 0xFF; huge[10] = 0xFF; huge[11] = 0x7F;
    EXPECT_EQ(SoundC(huge.data(), static_cast<int32_t>(huge.size())).GetData(), nullptr);
    huge[11] = 0xFF;   // negative size
    EXPECT_EQ(SoundC(huge.data(), static_cast<int32_t>(huge.size())).GetData(), nullptr);
    huge[8] = 1; huge[9] = 0; huge[10] = 0; huge[11] = 0;   // below 2 bytes
    EXPECT_EQ(SoundC(huge.data(), static_cast<int32_t>(huge.size())).GetData(), nullptr);
}

// The pages wholly inside a block that are in memory.
int ResidentPages(const void* block, size_t bytes) {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds the start up and the end down, since a page shared with a neighbour says nothing
    // about this block. With 4096-byte pages, 10000 bytes at address 100 leave just the page from
    // 4096 to 8192.
    const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(page - 1);
    if (end <= first)
        return 0;
    std::vector<unsigned char> in((end - first) / page);
    if (mincore(reinterpret_cast<void*>(first), end - first, in.data()) != 0)
        return -1;
    // mincore fills one byte per page, and its lowest bit says whether the page is resident.
    return static_cast<int>(std::count_if(in.begin(), in.end(), [](unsigned char c) { return c & 1; }));
}

// A compressed sound holds memory for its samples only while it may be
// heard: not before it is first heard, and not once its last holder has
// given it back; heard again, it has the same samples.
TEST(SoundC, HoldsItsDecodedSamplesOnlyWhileHeld) {
    WaveBits bits(16);
    std::vector<int16_t> pcm(4 * 22050);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(9000 * std::sin(static_cast<double>(i) * 0.03));
    const std::vector<uint8_t> cmp = BuildCmp(pcm.data(), pcm.size());
    SoundC s(cmp.data(), static_cast<int32_t>(cmp.size()));
    // Asking for the block does not decode into it. The first count has to come before anything
    // reads the block, because reading would itself bring pages in.
    const uint8_t* block = s.SampleBlock();
    const size_t bytes = static_cast<size_t>(s.GetSampleBytes());
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(bytes, pcm.size() * 2);
    // One less than the page lengths that fit, as the block need not start on a page: 176400 bytes
    // hold 43 lengths of 4096, but may cover only 42 pages wholly.
    const int pages = static_cast<int>(bytes / static_cast<size_t>(sysconf(_SC_PAGESIZE))) - 1;
    EXPECT_EQ(ResidentPages(block, bytes), 0) << "not heard yet";
    ASSERT_EQ(s.GetData(), block);
    // A copy is needed, because the block's own pages are given up before the comparison.
    const std::vector<uint8_t> heard(block, block + bytes);
    EXPECT_GE(ResidentPages(block, bytes), pages);
    s.LastReferenceReleased();
    EXPECT_EQ(ResidentPages(block, bytes), 0) << "given back";
    ASSERT_EQ(s.GetData(), block);
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), block)) << "heard again";
}

TEST(Sound, ReadsWhatTheWriterWrites) {
    struct Case {
        int bits, channels, format, frameBytes;
    } cases[] = {{8, 1, kSample8Mono, 1}, {8, 2, kSample8Stereo, 2},
                 {16, 1, kSample16Mono, 2}, {16, 2, kSample16Stereo, 4}};
    for (const Case& c : cases) {
        // 301 frames make the 8-bit mono data an odd number of bytes long.
        std::vector<uint8_t> pcm(c.frameBytes * 301);
        for (size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = static_cast<uint8_t>(i * 7);
        std::vector<uint8_t> riff = BuildWave(pcm.data(), pcm.size(), 22050, c.bits, c.channels);
        Sound s(riff.data(), static_cast<int32_t>(riff.size()));
        EXPECT_EQ(s.GetFormat(), c.format);
        EXPECT_EQ(s.GetRate(), 22050);
        EXPECT_EQ(s.GetLength(), 301);
        ASSERT_EQ(s.GetSampleBytes(), static_cast<int32_t>(pcm.size()));
        EXPECT_EQ(0, std::memcmp(s.GetData(), pcm.data(), pcm.size()));
    }
}

TEST(Sound, RatesSnap) {
    struct Case { uint32_t in; int out; } cases[] = {
        {22000, 11025}, {32000, 22050}, {48000, 44100}, {11025, 11025}, {8000, 11025},
        {22050, 22050}, {44099, 22050}, {44100, 44100}, {96000, 22050}};   // 96,000: low 16 bits 30,464
    // A rate drops to the nearest of 11025, 22050 and 44100 that is not above it, and anything
    // lower becomes 11025. Just its low 16 bits count, so 96000 is judged as 30464 and gives
    // 22050.
    for (const Case& c : cases) {
        uint8_t pcm[4] = {};
        std::vector<uint8_t> riff = BuildWave(pcm, 4, static_cast<int>(c.in), 8, 1);
        EXPECT_EQ(Sound(riff.data(), static_cast<int32_t>(riff.size())).GetRate(), c.out) << c.in;
    }
}

TEST(Sound, SixteenBitBecomesEightOnAnEightBitDevice) {
    WaveBits eight(8);
    const int16_t pcm[8] = {-1, 0, 32767, -32768, 256, -256, 100, -100};
    std::vector<uint8_t> riff = BuildWave(pcm, sizeof pcm, 44100, 16, 2);
    Sound s(riff.data(), static_cast<int32_t>(riff.size()));
    EXPECT_EQ(s.GetFormat(), kSample8Stereo);
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(s.GetRate(), 44100);
    // Each value is the sample's high byte plus 128, rounding downwards: 100 gives 0 + 128, while
    // -100 gives -1 + 128 = 127.
    const uint8_t want[8] = {127, 128, 255, 0, 129, 127, 128, 127};
    ASSERT_EQ(s.GetSampleBytes(), 8);
    EXPECT_EQ(0, std::memcmp(s.GetData(), want, 8));

    std::vector<int16_t> mono(10, 512);
    std::vector<uint8_t> cmp = BuildCmp(mono.data(), mono.size());
    SoundC c(cmp.data(), static_cast<int32_t>(cmp.size()));
    EXPECT_EQ(c.GetFormat(), kSample8Mono);
    EXPECT_EQ(c.GetLength(), 10);
}

TEST(Sound, DamagedFilesAreMissing) {
    uint8_t pcm[64] = {};
    const std::vector<uint8_t> good = BuildWave(pcm, sizeof pcm, 22050, 16, 1);
    // A length below the vector's size stands for a file cut off at that point.
    auto load = [](const std::vector<uint8_t>& v, size_t n) {
        Sound s(v.data(), static_cast<int32_t>(n));
        return s.GetData() != nullptr;
    };
    EXPECT_TRUE(load(good, good.size()));
    EXPECT_FALSE(load(good, good.size() - 1));   // data chunk cut short
    EXPECT_FALSE(load(good, 30));                // fmt chunk cut short
    EXPECT_FALSE(load(good, 0));
    std::vector<uint8_t> v = good;
    v[40] = 0xFF; v[41] = 0xFF; v[42] = 0xFF; v[43] = 0x7F;   // data size
    EXPECT_FALSE(load(v, v.size()));
    v = good;
    v[16] = 8;   // fmt size below 16
    EXPECT_FALSE(load(v, v.size()));
    v = good;
    std::memcpy(&v[8], "WAVX", 4);
    EXPECT_FALSE(load(v, v.size()));
    // Three channels: no format, nothing to play.
    v = good;
    // Offset 22 is the channel count and offset 32 the frame size; 3 channels of 2 bytes make 6,
    // so the header still agrees with itself.
    v[22] = 3;
    v[32] = 6;
    Sound three(v.data(), static_cast<int32_t>(v.size()));
    EXPECT_EQ(three.GetFormat(), kSampleNone);
    // 32 bits a sample with two-byte frames claimed: whole frames only.
    v = good;
    v[34] = 32;
    Sound odd(v.data(), static_cast<int32_t>(v.size()));
    // The length follows the claimed frame size, 64 / 2 = 32, where four-byte samples would have
    // given 16.
    EXPECT_EQ(odd.GetFormat(), kSample16Mono);
    EXPECT_EQ(odd.GetLength(), 32);
}

}  // namespace
