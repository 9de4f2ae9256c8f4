/*
 * Plays sounds on a fixed set of channels and streams one song from its file. A sound started with
 * PlaySound takes a free channel; StartChannel then either gives it to the mixer as a voice or, in
 * wave-out mode, sends its whole block to the device, one sound at a time and no music. Service
 * has to be called again and again: it mixes ahead of the device, or repeats and ends the wave-out
 * sound. The mixer's callbacks post messages, which HandleNotice turns into stopped channels and
 * refilled song buffers. Both modes send samples through QueueToDevice, where a recording picks
 * them up.
 */
#include "sound/Sounder.h"

#include <strings.h>

#include <cstring>

#include "os/Os.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "platform/Script.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "resources/Resource.h"
#include "sound/Mixer.h"
#include "sound/Sound.h"

namespace {

// The output built last, or null after it is destroyed; ServiceHook and TheSounder reach the
// object through it.
Sounder* g_sounder = nullptr;
// Used for songs when the setup brings no query of its own; with neither, StartSong picks the gain
// it uses while speech is on.
bool (*g_speechOn)() = nullptr;

// Frames kept queued ahead of the device (about 90 ms at 44,100 Hz).
constexpr uint32_t kQueueFrames = 4096;

// The songs PlayMusic(-1) picks from. The count 11 is repeated there as the random bound and the
// index check, so change them together.
const int kSongs[11] = {3503, 3504, 3505, 3508, 3509, 3510, 3506, 3513, 3512, 3511, 3500};

// Prefers the application's timer and falls back to the system clock in tick units, so end ticks
// can be computed before there is an application or a timer.
uint32_t DefaultTicks() {
    if (Application* app = TheApplication())
        if (VTimer* t = app->GetTimer())
            return t->Ticks();
    return Timer::TicksFromMs(os::TimeMs64());
}

void DefaultPost(uint32_t message, WPARAM wParam, LPARAM lParam) { os::PostMessage(message, wParam, lParam); }

void ServiceHook() {
    if (g_sounder)
        g_sounder->Service();
}

// Writes byte by byte, low byte first, so the WAV header comes out little-endian on any host:
// 0x1234 becomes 34 12.
void Put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
    Put16(p, v & 0xFFFF);
    Put16(p + 2, v >> 16);
}

}  // namespace

Sounder* TheSounder() { return g_sounder; }
void SetSpeechOnQuery(bool (*query)()) { g_speechOn = query; }

// ---- VSounder --------------------------------------------------------------

VSounder::VSounder(bool enabled) : enabled_(enabled) {}

VSounder::~VSounder() = default;

// A channel out of range gives null here and 0 from the next two, the ids that StopPlayId and
// StopHandle ignore.
VSound* VSounder::ChannelSound(int c) const { return c >= 0 && c < kChannels ? channels_[c].sound : nullptr; }
int VSounder::ChannelPlayId(int c) const { return c >= 0 && c < kChannels ? channels_[c].playId : 0; }
int VSounder::ChannelHandle(int c) const { return c >= 0 && c < kChannels ? channels_[c].handle : 0; }

// Gives the lowest matching channel. PlaySound passes null to find a free one, so an empty channel
// must hold a null sound.
int VSounder::FindChannel(const VSound* sound) const {
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].sound == sound)
            return i;
    return -1;
}

void VSounder::FreeChannel(int c) {
    // Every channel took a reference of its own when the sound was started,
    // so each gives one back, even when another channel plays the same sound.
    VSound* sound = channels_[c].sound;
    // The slot is emptied before the reference goes back, so it does not point at a sound that
    // Release may let go.
    channels_[c] = Channel{};
    if (sound)
        sound->Release();
}

// Estimates when the sound will be over, counting from now. The result is kept in the sound, not
// in the channel, so starting the same object on a second channel overwrites it.
void VSounder::SetEndTick(int c) {
    VSound* s = channels_[c].sound;
    if (!s)
        return;
    // -1 means no known end, which GetPlayPosition tests for; the rate check also keeps the
    // division below from dividing by zero.
    if (s->loops == -1 || s->GetRate() <= 0) {
        s->endTick = -1;
        return;
    }
    // 60 ticks a second plus 15 spare ones for each round: 22,050 frames at 11,025 Hz take 2 * 60
    // + 15 = 135 ticks, and with loops 1 the end lies 270 ticks ahead.
    const int once = static_cast<int>(static_cast<double>(s->GetLength()) / s->GetRate() * 60 + 15);
    s->endTick = TickAfter(CurrentTick(), (s->loops + 1) * once);
}

// Returns the ticks until the estimated end, or 0 when nothing was started. The reference from the
// manager's Get passes to the channel; each way out before that gives it back here.
int VSounder::PlaySound(int number, ResourceManager* manager, int loops, int* playId, int volume,
                        int pan, int exclusive) {
    // Cleared first so that the early returns all report play id 0, which the script command takes
    // as a failed start.
    if (playId)
        *playId = 0;
    if (!enabled_ || number == 0)
        return 0;
    if (!manager)
        manager = MainResourceManager();
    if (!manager)
        return 0;
    VSound* sound = static_cast<VSound*>(manager->Get(RES_WAVE, number, MakeSoundResource));
    // A number found nowhere can still yield an object, one without samples, so the format is
    // tested as well as the pointer.
    if (!sound || sound->GetFormat() == kSampleNone) {
        if (sound)
            manager->Release(sound);
        return 0;
    }
    sound->exclusive = exclusive;
    const int c = FindChannel(nullptr);
    if (c < 0) {
        manager->Release(sound);
        return 0;
    }
    sound->pan = pan;
    sound->volume = volume;
    // From here the channel owns the reference, and FreeChannel is what gives it back.
    channels_[c].sound = sound;
    sound->loops = loops;
    int id = 0;
    StartChannel(c, &id);
    if (playId)
        *playId = id;
    // StartChannel empties the channel when it refuses the sound. The local pointer may then be
    // stale, so the channel is tested before the sound's end tick is read.
    if (!channels_[c].sound)
        return 0;
    return TickDiff(static_cast<uint32_t>(sound->endTick), CurrentTick());
}

void VSounder::StopPlayId(int playId, int stopNow) {
    if (playId == 0)
        return;
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].sound && channels_[i].playId == playId)
            StopChannel(i, stopNow);
}

// Handle 0 has to be ignored: in wave-out mode the channels carry 0, and a match on it would stop
// them.
void VSounder::StopHandle(int handle, int stopNow) {
    if (handle == 0)
        return;
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].sound && channels_[i].handle == handle)
            StopChannel(i, stopNow);
}

// ---- Sounder ---------------------------------------------------------------

SoundSetup SoundSetupFromSettings(VIniFile* ini) {
    SoundSetup s;
    // Without a given file the application's settings are used; with no application either,
    // soundOn and useWaveOut keep the defaults of SoundSetup.
    if (!ini) {
        Application* app = TheApplication();
        ini = app ? app->Settings() : nullptr;
    }
    if (ini) {
        char value[17];
        ini->GetString("Sound", "On", value, sizeof value);
        // Case does not matter, but any value other than "On" switches sound off. A missing entry
        // counts as "On".
        s.soundOn = strcasecmp(value, "On") == 0;
        s.useWaveOut = IsWin32s || ini->GetInt("UseWaveOut", 0) != 0;
    }
    // Anything but 8 is treated as 16, so later code has two widths to deal with.
    s.waveOutBits = WaveOutBits == 8 ? 8 : 16;
    s.randomBelow = RandomBelow;
    return s;
}

Sounder::Sounder() : Sounder(SoundSetupFromSettings(nullptr)) {}

Sounder::Sounder(const SoundSetup& setup) : VSounder(setup.soundOn), setup_(setup) {
    // Missing functions are filled in here, so CurrentTick and the mixer callbacks can call them
    // without a test.
    if (!setup_.ticks)
        setup_.ticks = DefaultTicks;
    if (!setup_.post)
        setup_.post = DefaultPost;
    waveOut_ = setup_.useWaveOut;
    deviceBits_ = setup_.waveOutBits == 8 ? 8 : 16;
    if (!waveOut_) {
        mixer_ = new SoundMixer(kMixRate);
        if (mixer_)
            mixer_->SetCallbacks(OnVoiceEnded, OnBufferPlayed, this);
        else
            waveOut_ = true;
    }
    // StartChannel refuses sounds until this is set. The object is published through the globals
    // below once its mode and mixer are settled.
    active_ = true;
    g_sounder = this;
    SetCurrentSoundOutput(this);
    SetResourceServiceHook(ServiceHook);
    RegisterSoundScriptCommands();
}

// The order matters: active_ goes first so no sound can start meanwhile, then channels and song
// stop while the mixer they use still exists, and the mixer is deleted last. Of CloseWaveOut and
// Release, the one for the mode not in use does nothing.
Sounder::~Sounder() {
    active_ = false;
    StopChannel(-1, 1);
    // A song still streaming stops with the output.
    StopSong();
    CloseWaveOut();
    Release();
    StopRecording();
    delete mixer_;
    mixer_ = nullptr;
    // If a newer output has taken over the globals, they stay with it.
    if (g_sounder == this) {
        g_sounder = nullptr;
        SetCurrentSoundOutput(nullptr);
        SetResourceServiceHook(nullptr);
    }
}

uint32_t Sounder::CurrentTick() { return setup_.ticks(); }

// Finds a nonzero handle that no channel holds. It is 16 bits wide because it travels in the high
// word of a message parameter. After 65535 the counter wraps to 0 and is moved on to 1.
uint16_t Sounder::NewHandle() {
    for (;;) {
        if (++lastHandle_ == 0)
            lastHandle_ = 1;
        bool used = false;
        for (const Channel& c : channels_)
            used = used || c.handle == lastHandle_;
        if (!used)
            return lastHandle_;
    }
}

// Opens the device on first need for mixed stereo. Failure shows in acquired_, which callers test
// afterwards; the next call tries again.
void Sounder::Acquire() {
    if (acquired_)
        return;
    if (os::AudioOpen(kMixRate, deviceBits_, 2)) {
        acquired_ = true;
        deviceRate_ = kMixRate;
        deviceChannels_ = 2;
    } else {
        DebugPrintf("SOS Error: %s\n", "the audio device can't be opened");
    }
}

void Sounder::Release() {
    if (!acquired_)
        return;
    os::AudioClose();
    acquired_ = false;
}

// Expects the sound to be in the channel already. A refusal frees the channel and leaves the
// caller's play id as it was, and no id is used up.
void Sounder::StartChannel(int c, int* playId) {
    if (c < 0 || c >= kChannels || !channels_[c].sound)
        return;
    VSound* sound = channels_[c].sound;
    if (!active_) {
        FreeChannel(c);
        return;
    }
    uint16_t handle = 0;
    if (waveOut_) {
        // One sound at a time: a new one replaces the old, and an exclusive
        // one can only be replaced by another exclusive one.
        bool exclusivePlaying = false;
        for (int i = 0; i < kChannels; ++i)
            if (i != c && channels_[i].sound && channels_[i].sound->exclusive)
                exclusivePlaying = true;
        if (!sound->exclusive && exclusivePlaying) {
            FreeChannel(c);
            return;
        }
        // Stopping the old sound closes the device, so OpenWaveOut can open it again in the new
        // sound's own rate and format.
        for (int i = 0; i < kChannels; ++i)
            if (i != c && channels_[i].sound)
                StopChannel(i, 1);
        OpenWaveOut(c);
    } else {
        Acquire();
        if (!acquired_) {
            FreeChannel(c);
            return;
        }
        // The mixer reads the samples only while they are heard (see Pump).
        const uint8_t* data = sound->SampleBlock();
        if (!data) {
            DebugPrintf("No Samples.\n");
            FreeChannel(c);
            return;
        }
        handle = NewHandle();
        const int pan = sound->pan == -1 ? 0x8000 : sound->pan;
        if (!mixer_->StartVoice(handle, data, sound->GetFormat(), sound->GetLength(), sound->GetRate(),
                                sound->loops, pan))
            DebugPrintf("SOS Error: %s\n", "the sample can't be started");
    }
    channels_[c].handle = handle;
    channels_[c].playId = nextPlayId_;
    if (playId)
        *playId = nextPlayId_;
    ++nextPlayId_;
    SetEndTick(c);
    if (ScriptLogActive()) {
        char line[96];
        std::snprintf(line, sizeof line, "sound %d started: play id %d, channel %d, loops %d", sound->GetNumber(),
                      channels_[c].playId, c, sound->loops);
        ScriptLog(line);
    }
}

// Opens the device in the sound's own format and queues one full round; Service adds further
// rounds. GetData, unlike SampleBlock, makes sure the samples are decoded before they are queued.
void Sounder::OpenWaveOut(int c) {
    if (!active_)
        return;
    VSound* sound = channels_[c].sound;
    const uint8_t* data = static_cast<const uint8_t*>(sound->GetData());
    if (!data) {
        DebugPrintf("No Samples.\n");
        return;
    }
    const int format = sound->GetFormat();
    const int bits = format <= kSample8Stereo ? 8 : 16;
    const int channels = format == kSample8Mono || format == kSample16Mono ? 1 : 2;
    if (!os::AudioOpen(sound->GetRate(), bits, channels)) {
        DebugPrintf("waveOutOpen error.\n");
        CloseWaveOut();
        return;
    }
    waveOpen_ = true;
    waveChannel_ = c;
    waveQueued_ = 0;
    deviceRate_ = sound->GetRate();
    deviceChannels_ = channels;
    // QueueToDevice reads deviceBits_ as the format of a recording, so it holds the sound's width
    // during the call and then gets the output's own setting back.
    const int savedBits = deviceBits_;
    deviceBits_ = bits;
    QueueToDevice(data, static_cast<uint32_t>(sound->GetSampleBytes()));
    deviceBits_ = savedBits;
    // Counts the bytes queued since the device was opened. Service derives the finished rounds
    // from it, GetPlayPosition the bytes already played.
    waveQueued_ = static_cast<uint32_t>(sound->GetSampleBytes());
}

void Sounder::CloseWaveOut() {
    if (!waveOpen_)
        return;
    os::AudioClose();
    waveOpen_ = false;
    waveChannel_ = -1;
    waveQueued_ = 0;
}

// Channel -1 stops them all. stopNow changes just the log line here; the sound is cut off either
// way.
void Sounder::StopChannel(int c, int stopNow) {
    DebugPrintf("EndSound %d\n", c);
    if (c == -1) {
        for (int i = 0; i < kChannels; ++i)
            StopChannel(i, 1);
        return;
    }
    if (c < 0 || c >= kChannels || !channels_[c].sound)
        return;
    if (waveOut_) {
        if (waveChannel_ == c)
            CloseWaveOut();
    } else if (mixer_) {
        // The voice must stop before FreeChannel gives the sound back, since the mixer reads
        // straight from its sample block.
        mixer_->StopVoice(channels_[c].handle);
    }
    if (ScriptLogActive()) {
        char line[96];
        std::snprintf(line, sizeof line, "sound %d ended: play id %d%s", channels_[c].sound->GetNumber(),
                      channels_[c].playId, stopNow ? ", stopped" : "");
        ScriptLog(line);
    }
    FreeChannel(c);
    // Starts the idle time after which Service closes the device.
    lastStopTick_ = CurrentTick();
}

void Sounder::SetPlayPan(int playId, int pan) {
    if (playId == 0)
        return;
    for (int i = 0; i < kChannels; ++i)
        if (channels_[i].sound && channels_[i].playId == playId) {
            // An unchanged pan costs neither a mixer call nor a log line. In wave-out mode a new
            // value is merely stored.
            if (channels_[i].sound->pan == pan)
                return;
            channels_[i].sound->pan = pan;
            if (mixer_ && channels_[i].handle != 0)
                mixer_->SetVoicePan(channels_[i].handle, pan);
            if (ScriptLogActive()) {
                char line[64];
                std::snprintf(line, sizeof line, "sound play id %d pan %d", playId, pan);
                ScriptLog(line);
            }
            return;
        }
}

// Returns -1 when the id is not playing, -2 when nothing has been played yet, otherwise the
// position in sixtieths of a second by the fixed scale below.
int Sounder::GetPlayPosition(int playId) {
    int c = -1;
    for (int i = 0; i < kChannels && c < 0; ++i)
        if (channels_[i].sound && channels_[i].playId == playId)
            c = i;
    if (c < 0 || playId == 0)
        return -1;
    int64_t bytes = 0;
    if (waveOut_) {
        if (waveOpen_ && waveChannel_ == c) {
            const uint64_t pending = os::AudioQueuedBytes();
            bytes = static_cast<int64_t>(waveQueued_ > pending ? waveQueued_ - pending : 0);
        }
        // Wave-out mode gets no end notice from a mixer, so the end tick decides. The signed
        // difference survives a wrap of the counter: end 0xFFFFFFF0 and now 0x10 give 32, which is
        // past the end.
        const int32_t end = channels_[c].sound->endTick;
        if (end != -1 && static_cast<int32_t>(CurrentTick() - static_cast<uint32_t>(end)) > 0)
            return -1;
    } else {
        bytes = mixer_->BytesProcessed(channels_[c].handle);
    }
    if (bytes <= 0)
        return -2;
    // 88,200 bytes give 60, and fewer than 1,470 give 0. The 64-bit product keeps long sounds from
    // overflowing.
    return static_cast<int>(bytes * 60 / 22050 / 4);
}

void Sounder::Service() {
    if (waveOut_) {
        for (int i = 0; i < kChannels; ++i)
            if (channels_[i].sound && GetPlayPosition(channels_[i].playId) == -1)
                StopChannel(i, 1);
        // The device's sound repeats while it has loops left (or for ever).
        if (waveOpen_ && waveChannel_ >= 0) {
            VSound* s = channels_[waveChannel_].sound;
            const uint32_t block = static_cast<uint32_t>(s->GetSampleBytes());
            // Whole rounds queued so far. With loops 2 and a block of 1,000 bytes, a third round
            // is added at 2,000 queued bytes; at 3,000 the count is 3 and no more follow.
            const uint64_t rounds = waveQueued_ / (block ? block : 1);
            const bool more = s->loops == -1 || rounds < static_cast<uint64_t>(s->loops) + 1;
            // Waiting until less than one block is pending keeps the sound unbroken without piling
            // up rounds in an endless one.
            if (block && more && os::AudioQueuedBytes() < block) {
                const int savedBits = deviceBits_;
                deviceBits_ = s->GetFormat() <= kSample8Stereo ? 8 : 16;
                QueueToDevice(s->GetData(), block);
                deviceBits_ = savedBits;
                waveQueued_ += block;
            }
        }
        return;
    }
    Pump();
    // The device stays open while a song or any channel is in use.
    if (!acquired_ || song_)
        return;
    for (const Channel& c : channels_)
        if (c.sound)
            return;
    // Closes the device after more than 300 idle ticks, five seconds at 60 a second, so sounds in
    // quick succession do not reopen it each time. The unsigned difference holds across a wrap.
    if (CurrentTick() - lastStopTick_ > 300)
        Release();
}

// Waits while keeping the sound going. Service runs at least once, even for 0 ms, and the sleeps
// of at most 10 ms are short against the 90 ms or so queued ahead.
void Sounder::Pause(uint32_t ms) {
    const uint32_t start = os::TimeMs();
    for (;;) {
        Service();
        const uint32_t gone = os::TimeMs() - start;
        if (gone >= ms)
            return;
        os::SleepMs(ms - gone < 10 ? ms - gone : 10);
    }
}

void Sounder::Pump() {
    if (!acquired_ || !mixer_)
        return;
    const uint32_t frameBytes = static_cast<uint32_t>(deviceBits_ / 8 * 2);
    // What is missing up to kQueueFrames gets mixed: with 3,000 frames queued, 1,096 are added, in
    // pieces of 1,024 and 72. With neither voices nor song busy, nothing is queued.
    const uint32_t queued = os::AudioQueuedBytes() / frameBytes;
    if (queued >= kQueueFrames || !mixer_->Busy())
        return;
    int frames = static_cast<int>(kQueueFrames - queued);
    int16_t mix[2 * 1024];
    uint8_t eight[2 * 1024];
    // When the device throws the samples away and nothing records them,
    // the voices and the song only move on: the same ends, the same queue.
    const bool unheard = !record_ && os::AudioDiscardsSamples();
    static const int16_t kSilence[2 * 1024] = {};
    // The voices were started on blocks that may not be decoded yet. GetData fills them, so it has
    // to run before Mix reads them.
    if (!unheard)
        for (Channel& c : channels_)
            if (c.sound)
                c.sound->GetData();
    while (frames > 0) {
        const int n = frames < 1024 ? frames : 1024;
        if (unheard) {
            mixer_->Skip(n);
            QueueToDevice(kSilence, static_cast<uint32_t>(deviceBits_ == 8 ? 2 * n : 4 * n));
            frames -= n;
            continue;
        }
        mixer_->Mix(mix, n);
        if (deviceBits_ == 8) {
            // Keeps the high byte and moves it to unsigned: -32768 becomes 0, 0 becomes 128 and
            // 32767 becomes 255.
            for (int i = 0; i < 2 * n; ++i)
                eight[i] = static_cast<uint8_t>((mix[i] >> 8) + 128);
            QueueToDevice(eight, static_cast<uint32_t>(2 * n));
        } else {
            QueueToDevice(mix, static_cast<uint32_t>(4 * n));
        }
        frames -= n;
    }
}

void Sounder::QueueToDevice(const void* data, uint32_t bytes) {
    os::AudioQueue(data, bytes);
    if (!record_)
        return;
    // The first samples after RecordTo fix the recording's format, as wave-out mode opens the
    // device differently for each sound.
    if (recordRate_ == 0) {
        recordRate_ = deviceRate_;
        recordBits_ = deviceBits_;
        recordChannels_ = deviceChannels_;
    }
    // A WAV header describes a single format, so samples in another one are left out of the file.
    // The count grows by complete writes alone.
    if (recordRate_ == deviceRate_ && recordBits_ == deviceBits_ && recordChannels_ == deviceChannels_ &&
        std::fwrite(data, 1, bytes, record_) == bytes)
        recordBytes_ += bytes;
}

// Ends a running recording first, even if the new file then can't be opened.
bool Sounder::RecordTo(const char* path) {
    StopRecording();
    record_ = std::fopen(path, "wb");
    if (!record_)
        return false;
    uint8_t header[44] = {};
    // Holds the place of the header, whose sizes are not known until StopRecording. A recordRate_
    // of 0 marks that no samples have arrived.
    std::fwrite(header, 1, sizeof header, record_);
    recordBytes_ = 0;
    recordRate_ = 0;
    return true;
}

void Sounder::StopRecording() {
    if (!record_)
        return;
    // With nothing recorded, the output's own format is used, which leaves a well-formed WAV file
    // without samples.
    const int rate = recordRate_ ? recordRate_ : kMixRate;
    const int bits = recordRate_ ? recordBits_ : deviceBits_;
    const int channels = recordRate_ ? recordChannels_ : 2;
    const uint32_t align = static_cast<uint32_t>(bits / 8 * channels);
    uint8_t h[44];
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 header bytes plus the samples.
    Put32(h + 4, 36 + recordBytes_);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);
    Put16(h + 22, static_cast<uint32_t>(channels));
    Put32(h + 24, static_cast<uint32_t>(rate));
    Put32(h + 28, static_cast<uint32_t>(rate) * align);
    Put16(h + 32, align);
    Put16(h + 34, static_cast<uint32_t>(bits));
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, recordBytes_);
    std::fseek(record_, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, record_);
    std::fclose(record_);
    record_ = nullptr;
}

// Receives what the two callbacks below posted, so channels and buffers change here and not inside
// a call from the mixer.
void Sounder::HandleNotice(WPARAM wParam, LPARAM lParam) {
    const uint16_t what = LOWORD(static_cast<uintptr_t>(wParam));
    if (what == 0xA000) {
        // The low byte is the buffer, the next one the song's generation: 0x0502 asks for buffer 2
        // of generation 5 and is dropped if another song has started since.
        if (((static_cast<uintptr_t>(lParam) >> 8) & 0xFF) == songGeneration_)
            Refill(static_cast<int>(lParam & 0xFF));
    }
    else if (what == 0xA003 && LOWORD(static_cast<uintptr_t>(lParam)) == 0x4000)
        StopHandle(HIWORD(static_cast<uintptr_t>(lParam)), 0);
}

// Puts the handle in the high word, where HandleNotice reads it. If the channel was stopped in the
// meantime, no channel holds the handle and the notice does nothing.
void Sounder::OnVoiceEnded(void* user, uint16_t handle) {
    Sounder* s = static_cast<Sounder*>(user);
    s->setup_.post(WM_SOUND_NOTIFY, 0xA003, MAKELPARAM(0x4000, handle));
}

void Sounder::OnBufferPlayed(void* user, int index) {
    Sounder* s = static_cast<Sounder*>(user);
    // The song's generation travels along, so a notice of an earlier song
    // refills nothing.
    s->setup_.post(WM_SOUND_NOTIFY, 0xA000, static_cast<LPARAM>(index | s->songGeneration_ << 8));
}

// ---- music -----------------------------------------------------------------

void Sounder::PlayMusic(int number) {
    if (number == -1) {
        // Without a random function, or with a result out of range, the first song is taken.
        const int i = setup_.randomBelow ? setup_.randomBelow(11) : 0;
        number = kSongs[i >= 0 && i < 11 ? i : 0];
    }
    if (number == 0) {
        StartSong(nullptr);
        return;
    }
    ResourceManager* manager = setup_.manager ? setup_.manager : MainResourceManager();
    // The new resource belongs to StartSong from here on, whether it plays or not.
    StartSong(new Resource(RES_WAVE, number, manager, 0));
}

int Sounder::SongNumber() const { return song_ ? song_->GetNumber() : 0; }

int32_t Sounder::StreamFilled(int buffer) const {
    return song_ && buffer >= 0 && buffer < kStreamBuffers ? filled_[buffer] : 0;
}

// Owns the song it is given: it is deleted on each early return or kept in song_ until StopSong.
// In mixer mode the old song stops even if the new one can't play, so null just stops the music.
void Sounder::StartSong(Resource* song) {
    if (waveOut_) {
        delete song;
        return;
    }
    if (song_)
        StopSong();
    // The stream skips 44 bytes at the front and 2 at the end, so a resource of 46 bytes or less
    // has nothing to play.
    if (!song || !song->GetFile() || song->GetFileLength() - 46 <= 0) {
        delete song;
        return;
    }
    Acquire();
    if (!acquired_) {
        delete song;
        return;
    }
    for (int i = 0; i < kStreamBuffers; ++i) {
        buffers_[i] = static_cast<uint8_t*>(CountedAlloc(kStreamBufferBytes, true));
        if (!buffers_[i]) {
            // All buffers or none: those already allocated are given back, and song_ is still
            // null.
            for (int j = 0; j < i; ++j) {
                CountedFree(buffers_[j]);
                buffers_[j] = nullptr;
            }
            delete song;
            return;
        }
    }
    song_ = song;
    // Makes notices still on their way from an earlier song stale.
    ++songGeneration_;
    songStart_ = song->GetFileOffset() + 44;
    // For a length of 10,046 bytes, 10,000 are streamed, from offset + 44 up to offset + 10,044.
    songEnd_ = songStart_ + song->GetFileLength() - 46;
    songPosition_ = songStart_;
    bool (*speech)() = setup_.speechOn ? setup_.speechOn : g_speechOn;
    // The song is quieter while speech is on, or when there is no way to ask. The gain is chosen
    // once, at the start of the song.
    const int gain = !speech || speech() ? 0x2FFF : 0x6FFF;
    std::FILE* f = song->GetFile();
    for (int i = 0; i < kStreamBuffers; ++i) {
        size_t got = 0;
        if (std::fseek(f, songPosition_, SEEK_SET) == 0)
            got = std::fread(buffers_[i], 1, kStreamBufferBytes, f);
        int32_t filled = kStreamBufferBytes;
        // Limited first by the song's end, then by what was really read. In a short song the later
        // buffers come out empty and are not given to the mixer.
        if (songEnd_ < songPosition_ + kStreamBufferBytes)
            filled = songEnd_ - songPosition_;
        if (filled > static_cast<int32_t>(got))
            filled = static_cast<int32_t>(got);
        filled_[i] = filled;
        songPosition_ += filled;
    }
    mixer_->StreamStart(gain);
    for (int i = 0; i < kStreamBuffers; ++i)
        if (filled_[i] != 0)
            mixer_->StreamAddBuffer(i, buffers_[i], filled_[i]);
    if (ScriptLogActive()) {
        char line[64];
        std::snprintf(line, sizeof line, "song %d started", song->GetNumber());
        ScriptLog(line);
    }
}

void Sounder::Refill(int i) {
    if (!song_ || i < 0 || i >= kStreamBuffers)
        return;
    std::FILE* f = song_->GetFile();
    size_t got = 0;
    if (std::fseek(f, songPosition_, SEEK_SET) == 0)
        got = std::fread(buffers_[i], 1, kStreamBufferBytes, f);
    int32_t filled;
    // A full buffer is taken when the read and the song both cover it; otherwise the rest is used
    // and the song starts over.
    if (got == static_cast<size_t>(kStreamBufferBytes) && songEnd_ >= songPosition_ + kStreamBufferBytes) {
        filled = kStreamBufferBytes;
        songPosition_ += kStreamBufferBytes;
    } else {
        // With 1,000 bytes left, this buffer gets those 1,000, and the next refill reads from
        // songStart_ again, so the song repeats until it is stopped.
        filled = songEnd_ - songPosition_;
        songPosition_ = songStart_;
        DebugPrintf("Starting next song loop.\n");
        if (ScriptLogActive()) {
            char line[64];
            std::snprintf(line, sizeof line, "song %d starts again", song_->GetNumber());
            ScriptLog(line);
        }
    }
    // After a short read the buffer still holds old bytes behind the new ones, so just the bytes
    // read are counted.
    if (filled > static_cast<int32_t>(got))
        filled = static_cast<int32_t>(got);
    if (filled < 0)
        filled = 0;
    filled_[i] = filled;
    mixer_->StreamAddBuffer(i, buffers_[i], filled);
}

// The mixer must let go of the stream before its buffers are freed, and the log line needs the
// song before it is deleted.
void Sounder::StopSong() {
    if (!song_)
        return;
    if (mixer_)
        mixer_->StreamStop();
    if (ScriptLogActive()) {
        char line[64];
        std::snprintf(line, sizeof line, "song %d stopped", song_->GetNumber());
        ScriptLog(line);
    }
    for (int i = 0; i < kStreamBuffers; ++i) {
        CountedFree(buffers_[i]);
        buffers_[i] = nullptr;
        filled_[i] = 0;
    }
    delete song_;
    song_ = nullptr;
}
