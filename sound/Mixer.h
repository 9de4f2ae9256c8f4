#pragma once
// The mixer that stands in for the sound library's digital driver: up to 16
// sample voices and one stream of 8-bit mono 22,050 Hz buffers, mixed into
// 16-bit stereo at the output rate. It reports a finished voice and a
// played stream buffer through callbacks, as the library posted its events.
#include <cstdint>

#include "platform/Object.h"

class SoundMixer : public Object {
public:
    static constexpr int kVoices = 16;
    static constexpr int kStreamBuffers = 8;

    // Called when a voice has played its last frame, and when a stream
    // buffer has been played through (index 0..7).
    using VoiceEnded = void (*)(void* user, uint16_t handle);
    using BufferPlayed = void (*)(void* user, int index);

    explicit SoundMixer(int outputRate);

    void SetCallbacks(VoiceEnded voiceEnded, BufferPlayed bufferPlayed, void* user);
    int OutputRate() const { return rate_; }

    // Starts a voice: the samples (sample format 1..4 of sound/Sound.h),
    // frames, rate, extra loops (-1 endless), pan (0..0xFFFF, 0x8000 the
    // centre). False when no voice is free or the handle is in use.
    bool StartVoice(uint16_t handle, const uint8_t* samples, int format, int32_t frames, int rate,
                    int loops, int pan);
    void StopVoice(uint16_t handle);
    // A playing voice's pan changed (as StartVoice takes it).
    void SetVoicePan(uint16_t handle, int pan);
    void StopAllVoices();
    bool VoicePlaying(uint16_t handle) const;
    bool HasVoice(uint16_t handle) const;
    // Bytes of the voice's samples mixed so far, over every loop.
    uint32_t BytesProcessed(uint16_t handle) const;
    int ActiveVoices() const;

    // The stream: gain 0..0x7FFF; buffers are queued in order and played
    // one after the other.
    void StreamStart(int gain);
    void StreamStop();
    bool Streaming() const { return streaming_; }
    void StreamAddBuffer(int index, const uint8_t* data, int32_t bytes);
    int StreamQueued() const { return queued_; }

    // Mixes frames of 16-bit stereo into out (2 * frames samples).
    void Mix(int16_t* out, int frames);
    // Moves on as Mix would, reporting the same ends in the same order,
    // without making the samples: for an output nobody hears.
    void Skip(int frames);
    // True when anything is left to play.
    bool Busy() const;

private:
    struct Voice {
        bool used = false;
        bool playing = false;
        uint16_t handle = 0;
        const uint8_t* data = nullptr;
        int format = 0;
        int32_t frames = 0;
        int loopsLeft = 0;
        uint64_t pos = 0;    // source frames, 32.32
        uint64_t step = 0;
        uint32_t loopsDone = 0;
        int gainL = 0, gainR = 0;   // 0..32768
    };
    static void Balance(Voice& v, int pan);
    void MixVoice(Voice& v, int32_t* acc, int frames);
    void MixStream(int32_t* acc, int frames);
    void SkipVoice(Voice& v, int frames);
    void SkipStream(int frames);
    // Brings the voice's position back into its frames, looping; false
    // (the end reported) when it has played its last frame.
    bool Rewind(Voice& v);
    // Hands played-through stream buffers back; false when none is left.
    bool DropPlayed();

    int rate_;
    Voice voices_[kVoices];
    VoiceEnded voiceEnded_ = nullptr;
    BufferPlayed bufferPlayed_ = nullptr;
    void* user_ = nullptr;

    bool streaming_ = false;
    uint8_t playing_ = 0;   // voices used and playing
    int gain_ = 0;
    struct Queued {
        int index;
        const uint8_t* data;
        int32_t bytes;
    };
    Queued queue_[kStreamBuffers];
    int head_ = 0;
    int queued_ = 0;
    uint64_t streamPos_ = 0;   // within the head buffer, 32.32
    uint64_t streamStep_ = 0;
};
