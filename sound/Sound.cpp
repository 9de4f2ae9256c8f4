/*
 * Turns sound resources into one block of plain samples with a format, rate and frame count. Sound
 * copies the samples out of a RIFF file at once; SoundC unpacks ADPCM and, unless the output is
 * 8-bit, waits until GetData asks. Its block is allocated from the start, but its memory pages are
 * returned to the system while the samples aren't needed: after construction and again when the
 * last reference goes. A table keyed by the object records which state each compressed sound is
 * in.
 */
#include "sound/Sound.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/Debug.h"
#include "platform/System.h"
#include "resources/ImaAdpcm.h"

namespace {

// Built byte by byte, so neither the alignment of p nor the byte order of the machine matters.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int Le16(const uint8_t* p) { return p[0] | p[1] << 8; }

// The first chunk of that id inside [at, end); false when there is none or
// it doesn't fit.
bool FindChunk(const uint8_t* data, int64_t at, int64_t end, const char* id, int64_t* start,
               int64_t* size) {
    while (end - at >= 8) {
        // Held in 64 bits, so even a size near 4 GB can't overflow the arithmetic below.
        const int64_t n = Le32(data + at + 4);
        if (std::memcmp(data + at, id, 4) == 0) {
            if (n > end - at - 8)
                return false;
            *start = at + 8;
            *size = n;
            return true;
        }
        // Chunks are padded to even length: one of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + n + (n & 1);
    }
    return false;
}

// Of each compressed sound, outside the counted memory: whether its
// samples are decoded now, and its compressed bytes when it was made from
// bytes (one from the files reads them again).
struct SampleState {
    std::vector<uint8_t> bytes;
    bool decoded = false;
};
std::unordered_map<const VSound*, SampleState>& SampleStates() {
    // Never deleted, so destructors of sounds that run during program exit still find the table.
    static auto* states = new std::unordered_map<const VSound*, SampleState>;
    return *states;
}

// The whole pages of a block whose bytes aren't needed now go back to the
// system: the block stays allocated (and counted), and reads as zeros
// until it is written again.
void GiveBackPages(uint8_t* block, size_t bytes) {
#if defined(MADV_DONTNEED)
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end down, because the partial pages at both edges may hold
    // other allocations. With 4096-byte pages, a block of 0x3000 bytes at 0x1100 gives back 0x2000
    // to 0x4000.
    const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    (void)block;
    (void)bytes;
#endif
}

// Every call starts from a fresh decoder state, so it has to begin at the first sample. It reads
// (samples + 1) / 2 bytes and writes two per sample.
void DecodeInto(const uint8_t* in, uint8_t* out, int32_t samples) {
    ImaAdpcmState state;
    ImaAdpcmReset(state);
    state.in = in;
    state.out = out;
    ImaAdpcmDecode(state, static_cast<size_t>(samples) * 2);
}

}  // namespace

int SampleFrameBytes(int format) {
    switch (format) {
    case kSample8Mono: return 1;
    case kSample8Stereo: case kSample16Mono: return 2;
    case kSample16Stereo: return 4;
    default: return 0;
    }
}

// Only the low 16 bits count, and rates are rounded down to a supported one, with 11025 as the
// floor: 48000 becomes 44100, 32000 becomes 22050 and 8000 becomes 11025.
int SnapSampleRate(uint32_t rate) {
    rate &= 0xFFFF;
    if (rate == 11025 || rate == 22050 || rate == 44100)
        return static_cast<int>(rate);
    if (rate >= 44100)
        return 44100;
    if (rate >= 22050)
        return 22050;
    return 11025;
}

// ---- VSound ----------------------------------------------------------------

VSound::VSound(int type, int number, ResourceManager* manager) : Resource(type, number, manager, 1) {}

VSound::VSound(int type, const void* data, int32_t size) : Resource(type, data, size) {}

VSound::~VSound() { CountedFree(samples_); }

void* VSound::GetData() { return samples_; }

// Takes ownership of the block, which must come from CountedAlloc, and frees the previous one; a
// caller has to finish reading the old samples first. The length is in frames, not bytes.
void VSound::SetSamples(uint8_t* block, int32_t bytes, int format, int rate, int32_t length) {
    CountedFree(samples_);
    samples_ = block;
    sampleBytes_ = bytes;
    format_ = format;
    rate_ = rate;
    length_ = length;
}

void VSound::Release() {
    // A sound made from bytes without a manager isn't affected; its owner deletes it.
    if (ResourceManager* m = GetManager())
        m->Release(this);
}

void VSound::ConvertTo8Bit() {
    if (format_ != kSample16Mono && format_ != kSample16Stereo)
        return;
    DebugPrintf("Converting 16bit sound to 8bit.\n");
    const int32_t samples = format_ == kSample16Mono ? length_ : 2 * length_;
    // At least one byte is requested, so an empty sound still gets a block. If the allocation
    // fails, the sound simply stays 16-bit.
    uint8_t* block = static_cast<uint8_t*>(CountedAlloc(samples > 0 ? static_cast<size_t>(samples) : 1));
    if (!block)
        return;
    // Keeps the high byte and flips its top bit to go from signed to unsigned: 0x1234 becomes
    // 0x92, and silence becomes 0x80.
    for (int32_t i = 0; i < samples; ++i)
        block[i] = static_cast<uint8_t>(samples_[2 * i + 1] ^ 0x80);
    SetSamples(block, samples, format_ == kSample16Mono ? kSample8Mono : kSample8Stereo, rate_, length_);
}

// ---- Sound -----------------------------------------------------------------

Sound::Sound(int number, ResourceManager* manager) : VSound(RES_WAVE, number, manager) { ReadRiff(); }

Sound::Sound(const void* riff, int32_t size) : VSound(RES_WAVE, riff, size) { ReadRiff(); }

void Sound::ReadRiff() {
    const uint8_t* d = Bytes();
    const int64_t size = GetSize();
    if (!d)
        return;
    int64_t fmt, fmtSize, data, dataSize;
    // The size test comes first, as the comparisons read 12 bytes.
    bool ok = size >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WAVE", 4) == 0;
    ok = ok && FindChunk(d, 12, size, "fmt ", &fmt, &fmtSize) && fmtSize >= 16;
    ok = ok && FindChunk(d, 12, size, "data", &data, &dataSize);
    if (!ok) {
        DebugPrintf("Sound %d is damaged and is not used.\n", GetNumber());
        FreeData();
        return;
    }
    const int channels = Le16(d + fmt + 2);
    const uint32_t rate = Le32(d + fmt + 4);
    const int align = Le16(d + fmt + 12);
    const int bits = Le16(d + fmt + 14);

    int format = kSampleNone;
    // Channels and frame size give a first answer; a bit depth of 8 or 16 then overrides it. Two
    // channels with align 2 but 16 bits end as 16-bit stereo, while other depths keep the first
    // answer.
    if (channels == 1 && align == 1)
        format = kSample8Mono;
    else if (channels == 1 && align == 2)
        format = kSample16Mono;
    else if (channels == 2 && align == 2)
        format = kSample8Stereo;
    else if (channels == 2 && align == 4)
        format = kSample16Stereo;
    if (bits == 8 && channels == 1)
        format = kSample8Mono;
    else if (bits == 8 && channels == 2)
        format = kSample8Stereo;
    else if (bits == 16 && channels == 1)
        format = kSample16Mono;
    else if (bits == 16 && channels == 2)
        format = kSample16Stereo;

    if (format != kSampleNone) {
        // Whole frames only, so a player never reads past the block.
        const int32_t frames = static_cast<int32_t>(dataSize / SampleFrameBytes(format));
        // Seven data bytes of 16-bit stereo make one frame of 4 bytes; the other 3 are dropped.
        const int32_t bytes = frames * SampleFrameBytes(format);
        uint8_t* block = static_cast<uint8_t*>(CountedAlloc(bytes > 0 ? static_cast<size_t>(bytes) : 1));
        if (block) {
            std::memcpy(block, d + data, static_cast<size_t>(bytes));
            SetSamples(block, bytes, format, SnapSampleRate(rate), frames);
            if (WaveOutBits == 8)
                ConvertTo8Bit();
        }
    }
    // The samples now have their own block, so the file bytes can go, also when no block was made.
    FreeData();
}

// ---- SoundC ----------------------------------------------------------------

Resource* MakeSoundResource(int number, ResourceManager* manager) {
    // The compressed form under this number is preferred, and the plain one is made only when it
    // yields no block. GetData() isn't used for the test, since it would decode the whole sound.
    // The type is set to RES_WAVE because that is the type the maker is registered for.
    SoundC* compressed = new SoundC(number, manager);
    if (compressed && compressed->SampleBlock()) {
        compressed->SetType(RES_WAVE);
        return compressed;
    }
    delete compressed;
    return new Sound(number, manager);
}

namespace {
// Sounds are made as sounds wherever this file is linked.
const bool kSoundMakerSet = (SetResourceMaker(RES_WAVE, MakeSoundResource), true);
}  // namespace

SoundC::SoundC(int number, ResourceManager* manager) : VSound(RES_CMP, number, manager) { Decode(); }

SoundC::SoundC(const void* data, int32_t size) : VSound(RES_CMP, data, size) { Decode(); }

void SoundC::Decode() {
    const uint8_t* d = Bytes();
    const int32_t size = GetSize();
    if (!d)
        return;
    // The header gives the decoded size in bytes. A short file yields -1 and a size of 2 GB or
    // more turns negative, so the test for less than 2 rejects both. A size of 10 means 5 samples,
    // which need 3 bytes behind the header.
    const int32_t decoded = size >= 32 ? static_cast<int32_t>(Le32(d + 8)) : -1;
    const int32_t samples = decoded / 2;
    // Two samples per byte behind the 32-byte header.
    if (decoded < 2 || (static_cast<int64_t>(samples) + 1) / 2 > size - 32) {
        DebugPrintf("Sound %d (compressed) is damaged and is not used.\n", GetNumber());
        FreeData();
        return;
    }
    uint8_t* block = static_cast<uint8_t*>(CountedAlloc(static_cast<size_t>(decoded)));
    if (block) {
        // Converting to 8 bits needs the real samples, so this case decodes now. It gets no table
        // entry, and GetData hands its block out directly.
        if (WaveOutBits == 8) {
            DecodeInto(d + 32, block, samples);
            SetSamples(block, samples * 2, kSample16Mono, 22050, samples);
            ConvertTo8Bit();
        } else {
            SampleState& state = SampleStates()[this];
            // Number 0 marks a sound made from bytes. It can't be read again after FreeData below,
            // so its compressed part is kept.
            if (GetNumber() == 0)
                state.bytes.assign(d + 32, d + 32 + (samples + 1) / 2);
            // Format and length are already final here, but the contents are not samples until
            // GetData has decoded them.
            SetSamples(block, samples * 2, kSample16Mono, 22050, samples);
            GiveBackPages(block, static_cast<size_t>(decoded));
        }
    }
    FreeData();
}

// Without this, a later sound allocated at the same address would inherit the old state.
SoundC::~SoundC() { SampleStates().erase(this); }

void SoundC::DecodeAgain() {
    std::vector<uint8_t> d;
    const int32_t samples = GetLength();
    // The block was sized at construction, so the bytes read now must announce the same number of
    // samples, or decoding could write past it. On any mismatch the sound is filled with zeros,
    // which is silence in 16 bits.
    if (ReadResourceBytes(RES_CMP, GetNumber(), GetManager(), &d) && d.size() >= 32 &&
        static_cast<int32_t>(Le32(d.data() + 8)) / 2 == samples &&
        (static_cast<int64_t>(samples) + 1) / 2 <= static_cast<int64_t>(d.size()) - 32) {
        DecodeInto(d.data() + 32, Samples(), samples);
        return;
    }
    DebugPrintf("Sound %d can't be read again and is silent.\n", GetNumber());
    std::memset(Samples(), 0, static_cast<size_t>(GetSampleBytes()));
}

void* SoundC::GetData() {
    auto& states = SampleStates();
    if (!states.empty()) {
        auto it = states.find(this);
        if (it != states.end() && !it->second.decoded) {
            if (it->second.bytes.empty())
                DecodeAgain();
            else
                DecodeInto(it->second.bytes.data(), Samples(), GetLength());
            // Also set after a failed read, so the silent block is kept and reading isn't tried
            // again until the last reference has been released.
            it->second.decoded = true;
        }
    }
    return VSound::GetData();
}

size_t CompressedSoundBytesKept() {
    size_t bytes = 0;
    // Sounds from the files have an empty vector here and add nothing.
    for (const auto& entry : SampleStates())
        bytes += entry.second.bytes.size();
    return bytes;
}

// Nobody hears a sound no one holds: its samples go until it is heard again.
void SoundC::LastReferenceReleased() {
    auto& sounds = SampleStates();
    auto it = sounds.find(this);
    if (it != sounds.end() && it->second.decoded) {
        // Must be cleared together with giving back the pages, or the next GetData would hand out
        // zeros. The block keeps its address, but pointers obtained earlier no longer lead to
        // valid samples.
        it->second.decoded = false;
        GiveBackPages(Samples(), static_cast<size_t>(GetSampleBytes()));
    }
}
