#pragma once
// Sound resources: a RIFF WAVE file (Sound) or a compressed IMA ADPCM sound
// (SoundC), both turned into one block of PCM samples. When the wave device
// offers only 8 bits (WaveOutBits, platform/System.h), 16-bit samples are
// converted as they load.
//
// Sample formats: 0 nothing loaded, 1 8-bit mono, 2 8-bit stereo, 3 16-bit
// mono, 4 16-bit stereo. 8-bit samples are unsigned (128 is silence), 16-bit
// ones signed little-endian; stereo frames hold left, then right.
#include <cstdint>

#include "resources/Resource.h"

enum SampleFormat {
    kSampleNone = 0,
    kSample8Mono = 1,
    kSample8Stereo = 2,
    kSample16Mono = 3,
    kSample16Stereo = 4,
};

// Bytes per sample frame of a format (0 for none).
int SampleFrameBytes(int format);

class VSound : public Resource {
public:
    ~VSound() override;

    // The sample block, or null when there is none.
    void* GetData() override;
    // The block the samples are in, or will be in once GetData has been
    // called (null when there is none): for an output that reads them only
    // while they are heard.
    const uint8_t* SampleBlock() const { return samples_; }
    int GetFormat() const { return format_; }
    int GetRate() const { return rate_; }
    int32_t GetLength() const { return length_; }     // sample frames
    int32_t GetSampleBytes() const { return sampleBytes_; }

    // Gives the reference back to the sound's manager.
    void Release();
    // 16-bit samples to 8-bit in a new block: the high byte with its top bit
    // inverted.
    void ConvertTo8Bit();

    // Play state, kept by the sound output.
    int loops = 0;
    int volume = -1;
    int pan = -1;
    int exclusive = 0;
    int32_t endTick = 0;

protected:
    VSound(int type, int number, ResourceManager* manager);
    VSound(int type, const void* data, int32_t size);
    // Takes a new counted block of samples.
    void SetSamples(uint8_t* block, int32_t bytes, int format, int rate, int32_t length);
    uint8_t* Samples() { return samples_; }

private:
    uint8_t* samples_ = nullptr;
    int32_t sampleBytes_ = 0;
    int format_ = kSampleNone;
    int rate_ = 0;
    int32_t length_ = 0;
};

// From the "WAVE" resource (type 1): a RIFF WAVE file.
class Sound : public VSound {
public:
    Sound(int number, ResourceManager* manager = nullptr);
    Sound(const void* riff, int32_t size);

private:
    void ReadRiff();
};

// From the "CMP " resource (type 6) of the same number: IMA ADPCM, always
// 16-bit mono 22,050 Hz when decoded. The sample block is made at once; the
// samples are decoded into it on the first GetData (at once when the output
// takes 8 bits), so a sound nobody hears is never decoded. The block holds
// memory only while it holds samples: once the sound's last reference is
// given back its pages go, and the next GetData decodes it again. A sound
// from the files keeps no copy of its compressed bytes: it reads them again
// to decode them (silent when they can't be read as they were).
class SoundC : public VSound {
public:
    SoundC(int number, ResourceManager* manager = nullptr);
    SoundC(const void* data, int32_t size);
    ~SoundC() override;

    void* GetData() override;
    void LastReferenceReleased() override;

private:
    void Decode();
    void DecodeAgain();
};

// The compressed bytes the compressed sounds made from bytes keep, outside
// the counted memory.
size_t CompressedSoundBytesKept();

// The object of the sound resource NUMBER (RES_WAVE), for the manager's
// Get: the compressed sound of the number when there is one, else the RIFF
// WAVE (found nowhere: no samples).
Resource* MakeSoundResource(int number, ResourceManager* manager);

// A rate as the output takes it: 11,025, 22,050 or 44,100 Hz (others snap:
// below 22,050 to 11,025, below 44,100 to 22,050, above to 44,100).
int SnapSampleRate(uint32_t rate);
