/*
 * Mixes sample voices and a queue of stream buffers into 16-bit stereo, resampling each source to
 * the output rate with 32.32 fixed-point positions. Mix walks the output in chunks, adding every
 * playing voice and then the stream into a 32-bit accumulator before clamping. Skip moves the same
 * positions without making samples, so both paths share Rewind and DropPlayed, which detect the
 * ends and call the callbacks. Sample data is referenced, not copied, and must outlive its voice
 * or queue entry.
 */
#include "sound/Mixer.h"

#include "sound/Sound.h"

namespace {

// The cast through int16_t restores the sign: bytes FF FF give -1, not 65535.
inline int Sample16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// The frame's left and right values as 16-bit.
inline void Frame(const uint8_t* d, int format, int32_t i, int* l, int* r) {
    // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512. The default case is 16-bit stereo, as StartVoice admits no other format.
    switch (format) {
    case kSample8Mono:
        *l = *r = (d[i] - 128) << 8;
        break;
    case kSample8Stereo:
        *l = (d[2 * i] - 128) << 8;
        *r = (d[2 * i + 1] - 128) << 8;
        break;
    case kSample16Mono:
        *l = *r = Sample16(d + 2 * i);
        break;
    default:
        *l = Sample16(d + 4 * i);
        *r = Sample16(d + 4 * i + 2);
        break;
    }
}

}  // namespace

// The rate is a divisor in every step computation, so it must be positive.
SoundMixer::SoundMixer(int outputRate) : rate_(outputRate > 0 ? outputRate : 44100) {}

void SoundMixer::SetCallbacks(VoiceEnded voiceEnded, BufferPlayed bufferPlayed, void* user) {
    voiceEnded_ = voiceEnded;
    bufferPlayed_ = bufferPlayed;
    user_ = user;
}

bool SoundMixer::StartVoice(uint16_t handle, const uint8_t* samples, int format, int32_t frames,
                            int rate, int loops, int pan) {
    if (!samples || format < kSample8Mono || format > kSample16Stereo || frames < 0 || rate <= 0 ||
        HasVoice(handle))
        return false;
    for (Voice& v : voices_) {
        if (v.used)
            continue;
        // Resetting the whole slot clears the position and loop count of its previous user.
        v = Voice{};
        v.used = true;
        v.playing = true;
        ++playing_;
        v.handle = handle;
        v.data = samples;
        v.format = format;
        v.frames = frames;
        v.loopsLeft = loops;
        // Source frames per output frame in 32.32: 22050 Hz into 44100 Hz gives 0x80000000, half a
        // frame.
        v.step = (static_cast<uint64_t>(rate) << 32) / static_cast<uint64_t>(rate_);
        Balance(v, pan);
        return true;
    }
    return false;
}

// Only one side is ever reduced. Pan 0x4000 gives left 32768 and right 16384; 0xFFFF gives left 0
// and right 32768. The right half divides by 0x7FFF because it has one step fewer, and a pan out
// of range counts as the centre.
void SoundMixer::Balance(Voice& v, int pan) {
    if (pan < 0 || pan > 0xFFFF)
        pan = 0x8000;
    // Balance: the far side fades out as the pan moves away from the centre.
    v.gainL = pan <= 0x8000 ? 32768 : (0xFFFF - pan) * 32768 / 0x7FFF;
    v.gainR = pan >= 0x8000 ? 32768 : pan * 32768 / 0x8000;
}

void SoundMixer::SetVoicePan(uint16_t handle, int pan) {
    for (Voice& v : voices_)
        if (v.used && v.handle == handle)
            Balance(v, pan);
}

void SoundMixer::StopVoice(uint16_t handle) {
    for (Voice& v : voices_)
        if (v.used && v.handle == handle) {
            // A voice that ended by itself was already taken off the count in Rewind. Stopping
            // reports nothing through the callback.
            playing_ -= v.playing ? 1 : 0;
            v = Voice{};
        }
}

void SoundMixer::StopAllVoices() {
    for (Voice& v : voices_)
        v = Voice{};
    playing_ = 0;
}

// Also true for a voice that has ended: it keeps its slot and handle until StopVoice, so
// BytesProcessed can still be asked.
bool SoundMixer::HasVoice(uint16_t handle) const {
    for (const Voice& v : voices_)
        if (v.used && v.handle == handle)
            return true;
    return false;
}

bool SoundMixer::VoicePlaying(uint16_t handle) const {
    for (const Voice& v : voices_)
        if (v.used && v.handle == handle)
            return v.playing;
    return false;
}

uint32_t SoundMixer::BytesProcessed(uint16_t handle) const {
    for (const Voice& v : voices_) {
        if (v.used && v.handle == handle) {
            uint64_t idx = v.pos >> 32;
            // The position may stand past the last frame until the next Rewind, so it is capped.
            // With 1000 frames of 16-bit mono, two loops done and index 500, the result is 2500 *
            // 2 = 5000 bytes.
            if (idx > static_cast<uint64_t>(v.frames))
                idx = static_cast<uint64_t>(v.frames);
            const uint64_t frames = static_cast<uint64_t>(v.loopsDone) * v.frames + idx;
            return static_cast<uint32_t>(frames * SampleFrameBytes(v.format));
        }
    }
    return 0;
}

int SoundMixer::ActiveVoices() const {
    int n = 0;
    for (const Voice& v : voices_)
        n += v.used && v.playing;
    return n;
}

void SoundMixer::StreamStart(int gain) {
    streaming_ = true;
    // Below 32768, so the product shifted by 15 never exceeds the sample.
    gain_ = gain < 0 ? 0 : gain > 0x7FFF ? 0x7FFF : gain;
    streamPos_ = 0;
    streamStep_ = (static_cast<uint64_t>(22050) << 32) / static_cast<uint64_t>(rate_);
}

// Queued buffers are dropped without a BufferPlayed call.
void SoundMixer::StreamStop() {
    streaming_ = false;
    queued_ = 0;
    head_ = 0;
    streamPos_ = 0;
}

void SoundMixer::StreamAddBuffer(int index, const uint8_t* data, int32_t bytes) {
    // A ninth buffer is ignored and not reported.
    if (queued_ >= kStreamBuffers)
        return;
    // The queue is a ring: with head 6 and 3 queued, the new entry goes to slot 1. Missing data
    // becomes length 0, which DropPlayed hands back when its turn comes.
    queue_[(head_ + queued_) % kStreamBuffers] = Queued{index, data, bytes > 0 && data ? bytes : 0};
    ++queued_;
}

bool SoundMixer::Busy() const { return playing_ > 0 || (streaming_ && queued_ > 0); }

bool SoundMixer::Rewind(Voice& v) {
    // A loop, because one step can jump over a very short sound several times. Subtracting the
    // length keeps the overshoot: position 3.25 of 3 frames continues at 0.25. Negative loopsLeft
    // is never counted down, and a sound without frames ends even when endless.
    while ((v.pos >> 32) >= static_cast<uint64_t>(v.frames)) {
        if (v.loopsLeft != 0 && v.frames > 0) {
            if (v.loopsLeft > 0)
                --v.loopsLeft;
            v.pos -= static_cast<uint64_t>(v.frames) << 32;
            ++v.loopsDone;
        } else {
            // The state is settled before the callback, so a StopVoice from inside it doesn't
            // lower the count twice.
            v.playing = false;
            --playing_;
            if (voiceEnded_)
                voiceEnded_(user_, v.handle);
            return false;
        }
    }
    return true;
}

void SoundMixer::MixVoice(Voice& v, int32_t* acc, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!Rewind(v))
            return;
        const int32_t a = static_cast<int32_t>(v.pos >> 32);
        int32_t b = a + 1;
        // The last frame blends into the first when another loop follows, which avoids a click at
        // the seam; otherwise it is held.
        if (b >= v.frames)
            b = v.loopsLeft != 0 ? 0 : a;
        int al, ar, bl, br;
        Frame(v.data, v.format, a, &al, &ar);
        Frame(v.data, v.format, b, &bl, &br);
        // A step between extremes times the fraction needs more than 32 bits.
        const int64_t frac = static_cast<int64_t>((v.pos >> 16) & 0xFFFF);
        // Linear interpolation with the top 16 bits of the fraction: halfway from 0 to 1000, 1000
        // * 0x8000 >> 16 gives 500.
        const int l = al + static_cast<int>(((bl - al) * frac) >> 16);
        const int r = ar + static_cast<int>(((br - ar) * frac) >> 16);
        acc[2 * i] += (l * v.gainL) >> 15;
        acc[2 * i + 1] += (r * v.gainR) >> 15;
        v.pos += v.step;
    }
}

namespace {

// Steps of size step from pos, at most limit, until pos reaches end.
inline uint64_t StepsBefore(uint64_t pos, uint64_t end, uint64_t step, int limit) {
    // Rounded up, so the last step reaches or passes the end: from 2.5 to 4 with step 1 takes 2
    // steps. Needs pos below end, which Rewind or DropPlayed has just ensured, so each call makes
    // progress.
    const uint64_t need = (end - pos + step - 1) / step;
    return need < static_cast<uint64_t>(limit) ? need : static_cast<uint64_t>(limit);
}

}  // namespace

void SoundMixer::SkipVoice(Voice& v, int frames) {
    while (frames > 0) {
        if (!Rewind(v))
            return;
        const uint64_t steps = StepsBefore(v.pos, static_cast<uint64_t>(v.frames) << 32, v.step, frames);
        v.pos += steps * v.step;
        frames -= static_cast<int>(steps);
    }
}

bool SoundMixer::DropPlayed() {
    // Played-through buffers (an empty one at once) go back for refilling.
    while (queued_ > 0 && (streamPos_ >> 32) >= static_cast<uint64_t>(queue_[head_].bytes)) {
        // Copied and taken off the queue before the callback, which may therefore queue the same
        // buffer again. The overshoot carries into the next buffer, keeping the stream even across
        // the border.
        const Queued done = queue_[head_];
        head_ = (head_ + 1) % kStreamBuffers;
        --queued_;
        streamPos_ -= static_cast<uint64_t>(done.bytes) << 32;
        if (bufferPlayed_)
            bufferPlayed_(user_, done.index);
    }
    if (queued_ == 0) {
        streamPos_ = 0;
        return false;
    }
    return true;
}

void SoundMixer::MixStream(int32_t* acc, int frames) {
    for (int i = 0; i < frames && queued_ > 0; ++i) {
        if (!DropPlayed())
            return;
        // The stream takes the nearest earlier sample, without interpolation, and goes equally to
        // both sides.
        const int v = (queue_[head_].data[streamPos_ >> 32] - 128) << 8;
        const int g = (v * gain_) >> 15;
        acc[2 * i] += g;
        acc[2 * i + 1] += g;
        streamPos_ += streamStep_;
    }
}

void SoundMixer::SkipStream(int frames) {
    while (frames > 0 && queued_ > 0) {
        if (!DropPlayed())
            return;
        const uint64_t steps = StepsBefore(streamPos_, static_cast<uint64_t>(queue_[head_].bytes) << 32,
                                           streamStep_, frames);
        streamPos_ += steps * streamStep_;
        frames -= static_cast<int>(steps);
    }
}

namespace {
constexpr int kChunk = 512;
}  // namespace

void SoundMixer::Mix(int16_t* out, int frames) {
    // Seventeen full-scale sources fit easily in 32 bits, so clamping is needed only once, after
    // everything is added.
    int32_t acc[2 * kChunk];
    while (frames > 0) {
        const int n = frames < kChunk ? frames : kChunk;
        for (int i = 0; i < 2 * n; ++i)
            acc[i] = 0;
        for (Voice& v : voices_)
            if (v.used && v.playing)
                MixVoice(v, acc, n);
        if (streaming_)
            MixStream(acc, n);
        for (int i = 0; i < 2 * n; ++i)
            out[i] = static_cast<int16_t>(acc[i] > 32767 ? 32767 : acc[i] < -32768 ? -32768 : acc[i]);
        out += 2 * n;
        frames -= n;
    }
}

void SoundMixer::Skip(int frames) {
    // The same pieces as Mix, so that the ends are reported in its order.
    while (frames > 0) {
        const int n = frames < kChunk ? frames : kChunk;
        for (Voice& v : voices_)
            if (v.used && v.playing)
                SkipVoice(v, n);
        if (streaming_)
            SkipStream(n);
        frames -= n;
    }
}
