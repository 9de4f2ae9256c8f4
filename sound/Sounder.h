#pragma once
// The sound output: sampled sounds on up to 16 channels and one streamed
// song, through the platform's audio device (os/Os.h).
//
// Two outputs, chosen once: the mixer (16 channels mixed on the program
// thread inside Service and queued to the device, songs streamed in eight
// 64 KB buffers) or, with "UseWaveOut", one sound at a time in its own format
// and no music. Finished samples and played stream buffers are reported by
// posting WM_SOUND_NOTIFY (0xA000) to the main window, whose window procedure
// hands the message to HandleNotice.
#include <cstdint>
#include <cstdio>

#include "os/Win.h"
#include "platform/Object.h"
#include "platform/RunServices.h"

class Resource;
class ResourceManager;
class SoundMixer;
class VIniFile;
class VSound;

class VSounder : public VSoundOutput {
public:
    static constexpr int kChannels = 16;

    explicit VSounder(bool enabled);
    ~VSounder() override;

    virtual void StopChannel(int channel, int stopNow) = 0;
    virtual int GetPlayPosition(int playId) = 0;
    virtual void StartChannel(int channel, int* playId) = 0;

    // Plays WAVE resource number (manager null: the main one); loops -1
    // endless; pan -1 the centre. Returns the sound's end tick minus the
    // current tick, or 0 when nothing started.
    int PlaySound(int number, ResourceManager* manager, int loops, int* playId, int volume, int pan,
                  int exclusive);
    void StopPlayId(int playId, int stopNow);
    void StopHandle(int handle, int stopNow);
    // The first channel holding exactly that sound; with null the first
    // free one; -1 when none.
    int FindChannel(const VSound* sound) const;

    bool Enabled() const { return enabled_; }
    VSound* ChannelSound(int channel) const;
    int ChannelPlayId(int channel) const;
    int ChannelHandle(int channel) const;

    // Live timer ticks (1/60 s), as the sound's end ticks count them.
    virtual uint32_t CurrentTick() = 0;

protected:
    struct Channel {
        VSound* sound = nullptr;
        uint16_t handle = 0;
        int playId = 0;
    };
    // Empties the channel and gives its reference back.
    void FreeChannel(int channel);
    void SetEndTick(int channel);

    Channel channels_[kChannels];
    bool enabled_;
    int nextPlayId_ = 1;
};

// What the output needs of the program; every field has a default that
// takes it from the application (settings, timer, random generator) or the
// platform (os::PostMessage).
struct SoundSetup {
    // "Sound" of the settings equals "On" (any case); "UseWaveOut".
    bool soundOn = true;
    bool useWaveOut = false;
    // The wave device's bits; 8 makes the mixer's output 8-bit.
    int waveOutBits = 16;
    uint32_t (*ticks)() = nullptr;            // live timer ticks
    void (*post)(uint32_t, WPARAM, LPARAM) = nullptr;
    bool (*speechOn)() = nullptr;             // the player's speech (music volume)
    int (*randomBelow)(int) = nullptr;
    ResourceManager* manager = nullptr;       // songs; null: the main one
};

// The setup from settings (null: the application's) and the platform's
// values (WaveOutBits, RandomBelow).
SoundSetup SoundSetupFromSettings(VIniFile* settings);

class Sounder : public VSounder {
public:
    static constexpr int kStreamBuffers = 8;
    static constexpr int32_t kStreamBufferBytes = 0x10000;
    static constexpr int kMixRate = 44100;

    Sounder();
    explicit Sounder(const SoundSetup& setup);
    ~Sounder() override;

    void StopChannel(int channel, int stopNow) override;
    int GetPlayPosition(int playId) override;
    void StartChannel(int channel, int* playId) override;
    // The pan of a sound that plays (a moving source).
    void SetPlayPan(int playId, int pan);
    uint32_t CurrentTick() override;

    int CanPlaySound() const { return 1; }
    // The periodic service: ends of waveOut sounds, mixing, releasing the
    // device after 300 idle ticks.
    void Service() override;
    // Blocks the program for ms milliseconds while the playing sounds keep
    // reaching the device (a plain sleep would starve the mixer).
    void Pause(uint32_t ms);
    // A WM_SOUND_NOTIFY message (wParam low word 0xA000: a stream buffer was
    // played, lParam its index; 0xA003 with lParam low word 0x4000: a sample
    // ended, lParam high word its handle).
    void HandleNotice(WPARAM wParam, LPARAM lParam) override;

    // -1 a random song of the eleven, 0 stops the music, else that song.
    void PlayMusic(int number);
    // Streams a song: a WAVE resource in open-file mode whose samples start
    // 44 bytes in and run to 46 bytes before its end. Takes ownership; null
    // stops the music.
    void StartSong(Resource* song);
    void StopSong();

    bool UsesWaveOut() const { return waveOut_; }
    bool DeviceAcquired() const { return acquired_; }
    bool Streaming() const { return song_ != nullptr; }
    int32_t StreamFilled(int buffer) const;
    int32_t SongPosition() const { return songPosition_; }
    int SongNumber() const;

    // Appends everything queued to the device to a WAV file, written out by
    // StopRecording or the destructor. False when the file can't be made.
    bool RecordTo(const char* path);
    void StopRecording();

private:
    void Acquire();
    void Release();
    void Pump();
    void QueueToDevice(const void* data, uint32_t bytes);
    void OpenWaveOut(int channel);
    void CloseWaveOut();
    void Refill(int buffer);
    uint16_t NewHandle();
    static void OnVoiceEnded(void* user, uint16_t handle);
    static void OnBufferPlayed(void* user, int index);

    SoundSetup setup_;
    bool active_ = true;
    bool waveOut_ = false;
    bool acquired_ = false;
    uint32_t lastStopTick_ = 0;
    uint16_t lastHandle_ = 0;
    SoundMixer* mixer_ = nullptr;
    int deviceBits_ = 16;

    // waveOut: the device holds one sound.
    bool waveOpen_ = false;
    int waveChannel_ = -1;
    uint64_t waveQueued_ = 0;

    Resource* song_ = nullptr;
    uint8_t songGeneration_ = 0;
    int32_t songPosition_ = 0;
    int32_t songStart_ = 0;
    int32_t songEnd_ = 0;
    uint8_t* buffers_[kStreamBuffers] = {};
    int32_t filled_[kStreamBuffers] = {};

    std::FILE* record_ = nullptr;
    uint32_t recordBytes_ = 0;
    int recordRate_ = 0, recordBits_ = 0, recordChannels_ = 0;
    int deviceRate_ = 0, deviceChannels_ = 0;
};

// The sound output while one exists.
Sounder* TheSounder();

// Whether the player has character speech on (Game::SpeechOn): songs play
// softer with speech on. Used when the setup names none; without either,
// speech counts as on. The shell installs it.
void SetSpeechOnQuery(bool (*query)());

// The scenario runner's commands "sound", "song" and "record-sound"
// (sound/SoundScript.cpp); every Sounder registers them.
void RegisterSoundScriptCommands();
