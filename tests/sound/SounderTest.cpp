/*
 * Runs the sound output against a headless device with a virtual clock, and the mixer on its own.
 * The fixture writes small wave files, makes a resource manager and hands the output replacement
 * functions for time, message posting and random choice. A test starts sounds or a song, moves the
 * clock on with Run, and passes posted notices back with Deliver; ended mixer sounds keep their
 * channel and songs get no new data until that happens. Reference counts in the resource manager
 * show whether channels give their sounds back. The mixer tests at the end need neither device nor
 * fixture.
 */
#include "sound/Sounder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <set>

#include "os/Os.h"
#include "os/headless/Headless.h"
#include "platform/IniFile.h"
#include "platform/Script.h"
#include "resources/Resource.h"
#include "resources/writers/AudioWriter.h"
#include "sound/Mixer.h"
#include "sound/Sound.h"
#include "tests/resources/TestSupport.h"

using namespace testsupport;

namespace {

// The time the output sees. Run adds one tick per 10 ms, so 100 ticks pass in a virtual second,
// while sound lengths are worked out at 60 ticks a second.
uint32_t g_tick = 1000;
uint32_t Ticks() { return g_tick; }

struct Notice {
    uint32_t message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Notice> g_notices;
// Keeps the notice instead of sending it, so a test can look at the state between a sound's end
// and its handling.
void Post(uint32_t m, WPARAM w, LPARAM l) { g_notices.push_back({m, w, l}); }

// The value handed out as the random number. The limit passed in is ignored, so a test must keep
// this within range itself.
int g_pick = 0;
int Pick(int) { return g_pick; }

// Fills all channels with one value, so a mixed frame can be checked without knowing which source
// frame it came from.
std::vector<uint8_t> Wave16(int frames, int rate, int16_t value, int channels = 1) {
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * channels, value);
    return reswrite::BuildWave(pcm.data(), pcm.size() * 2, rate, 16, channels);
}

// A song file: the 44-byte header, then bytes counting up.
std::vector<uint8_t> Song(int dataBytes) {
    // Two bytes more than asked for, because a song plays two bytes fewer than its data chunk
    // holds: Song(100000) stores 100002 and streams 65536 + 34464.
    std::vector<uint8_t> body(static_cast<size_t>(dataBytes) + 2);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<uint8_t>(i);
    return reswrite::BuildWave(body.data(), body.size(), 22050, 8, 1);
}

class SounderTest : public ::testing::Test {
protected:
    // The headless system comes first, and the sound files are in place before the manager is
    // made. Tick and notices are globals that outlive a test, so they are reset here.
    void SetUp() override {
        ASSERT_TRUE(os::Init(os::Backend::Headless));
        os::headless::CaptureAudio(false);
        scratch_ = new ScratchFolder;
        MakeFolder("resource");
        WriteFile("resource/1.WAV", Wave16(44100, 22050, 1000));   // two seconds
        WriteFile("resource/2.WAV", Wave16(100, 44100, -2000));
        WriteFile("resource/3.WAV", Wave16(2205, 22050, 3000));
        WriteFile("resource/4.WAV", Wave16(44100, 22050, 500, 2));
        WriteFile("resource/3600.WAV", Song(100000));
        manager_ = new ResourceManager;
        g_tick = 1000;
        g_notices.clear();
    }
    // The output goes first, since it gives its sounds back to the manager as it is destroyed.
    // Members left null by a failed SetUp or by a test are harmless to delete.
    void TearDown() override {
        delete sounder_;
        delete manager_;
        delete scratch_;
        os::Shutdown();
    }
    // To be called once per test: sounder_ keeps a single output, and TearDown deletes just that
    // one.
    Sounder& Make(bool waveOut = false, bool soundOn = true) {
        SoundSetup s;
        s.soundOn = soundOn;
        s.useWaveOut = waveOut;
        s.ticks = Ticks;
        s.post = Post;
        s.randomBelow = Pick;
        s.manager = manager_;
        sounder_ = new Sounder(s);
        return *sounder_;
    }
    // Lets the virtual clock run: the device drains, the output mixes.
    void Run(Sounder& s, int ms) {
        // Works in steps of 10 ms, so a time that is not a multiple of 10 is rounded up. The clock
        // moves before Service, which lets the output refill what the device has just drained.
        for (int t = 0; t < ms; t += 10) {
            os::headless::AdvanceClock(10);
            g_tick += 1;
            s.Service();
        }
    }
    // Hands the posted notices to the output, as the window procedure does.
    void Deliver(Sounder& s) {
        // The list is emptied before handling starts: notices posted meanwhile wait for the next
        // call and cannot disturb the loop.
        std::vector<Notice> n;
        n.swap(g_notices);
        for (const Notice& x : n)
            if (x.message == WM_SOUND_NOTIFY)
                s.HandleNotice(x.wParam, x.lParam);
    }
    // Looks the sound up to reach its count, which adds a reference of its own; that one is
    // subtracted and then released. A sound not yet loaded is loaded by this and counts 0.
    int Count(int number) {
        Resource* r = manager_->Get(RES_WAVE, number, MakeSoundResource);
        int c = manager_->ReferenceCount(r) - 1;
        manager_->Release(r);
        return c;
    }

    // Null from the start, so TearDown works even if SetUp stops at its first ASSERT.
    ScratchFolder* scratch_ = nullptr;
    ResourceManager* manager_ = nullptr;
    Sounder* sounder_ = nullptr;
};

TEST_F(SounderTest, EndTickAndPlayIds) {
    Sounder& s = Make();
    int id1 = 0, id2 = 0, id3 = 0;
    // 44,100 frames at 22,050 Hz: int(2 * 60 + 15) = 135 ticks.
    EXPECT_EQ(s.PlaySound(1, manager_, 0, &id1, -1, -1, 0), 135);
    EXPECT_EQ(s.GetPlayPosition(id1), -2);   // nothing mixed yet
    // The third argument counts repeats after the first pass, so 2 means three passes.
    EXPECT_EQ(s.PlaySound(1, manager_, 2, &id2, -1, -1, 0), 3 * 135);
    // The result is the end tick less the current tick. An endless sound has the end tick -1,
    // which at tick 1000 gives -1001.
    EXPECT_EQ(s.PlaySound(3, manager_, -1, &id3, -1, -1, 0), -1 - 1000);
    EXPECT_EQ(id1, 1);
    EXPECT_EQ(id2, 2);
    EXPECT_EQ(id3, 3);
    EXPECT_EQ(Count(1), 2);   // one reference per channel
    // -1 stands for an id that is not playing, as opposed to -2 for one that has started but has
    // not been mixed.
    EXPECT_EQ(s.GetPlayPosition(99), -1);
    s.StopPlayId(id2, 1);
    EXPECT_EQ(s.GetPlayPosition(id2), -1);
    EXPECT_EQ(Count(1), 1);
    s.StopPlayId(id1, 1);
    EXPECT_EQ(Count(1), 0);   // the last channel gives back the last reference
    int id4 = 0;
    s.PlaySound(3, manager_, 0, &id4, -1, -1, 0);
    EXPECT_EQ(id4, 4);   // never reused
    // A refused call also writes 0 to the id, so the 4 from above does not survive.
    EXPECT_EQ(s.PlaySound(0, manager_, 0, &id4, -1, -1, 0), 0);
    EXPECT_EQ(s.PlaySound(77, manager_, 0, &id4, -1, -1, 0), 0);   // no such sound
    EXPECT_EQ(id4, 0);
}

TEST_F(SounderTest, SeventeenthSoundIsRefused) {
    Sounder& s = Make();
    int id = 0;
    for (int i = 0; i < 16; ++i)
        ASSERT_GT(s.PlaySound(1, manager_, 0, &id, -1, -1, 0), 0) << i;
    // All 16 channels are taken. The refused sound must not keep a reference, or it could never
    // leave the cache; the count of sound 3 below checks this.
    EXPECT_EQ(s.PlaySound(3, manager_, 0, &id, -1, -1, 0), 0);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(Count(1), 16);
    EXPECT_EQ(Count(3), 0);
    s.StopChannel(-1, 1);
    EXPECT_EQ(Count(1), 0);
    // Looking for a null sound finds a free channel, here the first one again.
    EXPECT_EQ(s.FindChannel(nullptr), 0);
}

TEST_F(SounderTest, SoundOffPlaysNothing) {
    Sounder& s = Make(false, false);
    // Starts at a value other than 0 to show that the call clears it.
    int id = 5;
    EXPECT_EQ(s.PlaySound(1, manager_, 0, &id, -1, -1, 1), 0);
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(s.DeviceAcquired());
}

TEST_F(SounderTest, SettingsChooseTheOutput) {
    // A missing entry leaves sound on, and so does "on"; "Yes" does not count as on.
    struct Case { const char* ini; bool on, waveOut; } cases[] = {
        {"", true, false},
        {"Sound=on\n", true, false},
        {"Sound=Yes\n", false, false},
        {"Sound=OFF\nUseWaveOut=1\n", false, true},
    };
    for (const Case& c : cases) {
        std::string text = std::string("[Settings]\n") + c.ini;
        WriteFile("test.ini", Bytes(text));
        IniFile ini((scratch_->Path() + "/test.ini").c_str(), "Settings");
        SoundSetup setup = SoundSetupFromSettings(&ini);
        EXPECT_EQ(setup.soundOn, c.on) << c.ini;
        EXPECT_EQ(setup.useWaveOut, c.waveOut) << c.ini;
    }
}

TEST_F(SounderTest, MixedSamplesReachTheDeviceAndEndsAreReported) {
    Sounder& s = Make();
    int id = 0;
    s.PlaySound(2, manager_, 0, &id, -1, -1, 0);   // 100 frames at 44,100 Hz
    // Switched on before the first Run, so the capture starts with the sound's first frame.
    os::headless::CaptureAudio(true);
    ASSERT_TRUE(s.DeviceAcquired());
    EXPECT_TRUE(os::AudioIsOpen());
    Run(s, 20);
    const std::vector<uint8_t>& out = os::headless::AudioCaptured();
    ASSERT_GE(out.size(), 400u);
    int16_t first[2];
    std::memcpy(first, out.data(), 4);
    EXPECT_EQ(first[0], -2000);
    EXPECT_EQ(first[1], -2000);
    int16_t after[2];
    // Frame 150 lies beyond the sound's 100 frames, with 4 bytes to an output frame, so it has to
    // be silent.
    std::memcpy(after, out.data() + 4 * 150, 4);
    EXPECT_EQ(after[0], 0);
    // The sound has ended, yet its id still has a position: the channel stays taken until the
    // notice is delivered. The formula reads any sound as 16-bit stereo at 22050 Hz, so 200 * 60 /
    // 22050 / 4 is 0.
    EXPECT_EQ(s.GetPlayPosition(id), 200 * 60 / 22050 / 4 + 0);   // 200 bytes processed: 0 ticks
    // The end: one notice with the handle; handing it over frees the channel.
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0].message, WM_SOUND_NOTIFY);
    EXPECT_EQ(LOWORD(g_notices[0].wParam), 0xA003);
    EXPECT_EQ(LOWORD(static_cast<uintptr_t>(g_notices[0].lParam)), 0x4000);
    EXPECT_EQ(HIWORD(static_cast<uintptr_t>(g_notices[0].lParam)), s.ChannelHandle(0));
    Deliver(s);
    EXPECT_EQ(s.ChannelSound(0), nullptr);
    EXPECT_EQ(s.GetPlayPosition(id), -1);
    EXPECT_EQ(Count(2), 0);
    // The device is let go 300 ticks after the last stop.
    Run(s, 2990);
    EXPECT_TRUE(s.DeviceAcquired());
    Run(s, 30);
    EXPECT_FALSE(s.DeviceAcquired());
    EXPECT_FALSE(os::AudioIsOpen());
}

TEST_F(SounderTest, PositionCountsBytesProcessed) {
    Sounder& s = Make();
    int id = 0;
    s.PlaySound(4, manager_, 0, &id, -1, -1, 0);   // 16-bit stereo, 22,050 Hz
    Run(s, 1000);
    // 88,200 bytes processed read as 60; the mixer runs about 90 ms ahead.
    const int pos = s.GetPlayPosition(id);
    // One second of this sound is 22050 * 4 = 88200 bytes, hence 60. A lead of 90 ms adds 0.09 *
    // 60 = 5.4 ticks, which the upper bound allows for.
    EXPECT_GE(pos, 60);
    EXPECT_LE(pos, 60 + 6);
}

TEST_F(SounderTest, PanMovesTheSoundToOneSide) {
    Sounder& s = Make();
    int id;
    s.PlaySound(2, manager_, 0, &id, -1, 10922, 0);
    os::headless::CaptureAudio(true);
    Run(s, 10);
    int16_t f[2];
    std::memcpy(f, os::headless::AudioCaptured().data(), 4);
    EXPECT_EQ(f[0], -2000);
    // The samples are negative, so greater means quieter: the right side is below half strength
    // but not silent.
    EXPECT_GT(f[1], -2000 / 2);
    EXPECT_LT(f[1], 0);
}

TEST_F(SounderTest, WaveOutPlaysOneSoundAndKeepsExclusiveOnes) {
    Sounder& s = Make(true);
    int a = 0, b = 0, c = 0, d = 0;
    s.PlaySound(1, manager_, 0, &a, -1, -1, 1);   // exclusive
    EXPECT_NE(a, 0);
    // The last argument marks a sound as exclusive. An ordinary sound cannot push out an exclusive
    // one, and the refusal leaves neither an id nor a reference.
    EXPECT_EQ(s.PlaySound(3, manager_, 0, &b, -1, -1, 0), 0);   // dropped
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Count(3), 0);
    s.PlaySound(3, manager_, 0, &c, -1, -1, 1);   // another exclusive replaces it
    EXPECT_NE(c, 0);
    EXPECT_EQ(s.GetPlayPosition(a), -1);
    EXPECT_EQ(Count(1), 0);
    s.StopPlayId(c, 1);
    s.PlaySound(1, manager_, 0, &a, -1, -1, 0);
    s.PlaySound(3, manager_, 0, &d, -1, -1, 0);   // non-exclusive replaces non-exclusive
    EXPECT_EQ(s.GetPlayPosition(a), -1);
    EXPECT_NE(s.GetPlayPosition(d), -1);
    // No music with waveOut.
    s.PlayMusic(3600);
    EXPECT_FALSE(s.Streaming());
    // The service ends the sound once its end tick has passed.
    Run(s, 10 * (int(2205.0 / 22050 * 60 + 15) + 1));
    // The sound's end lies int(6 + 15) = 21 ticks after its start, and 22 have passed. No notice
    // was delivered: here the service itself frees the channel, and the device closes without the
    // 300-tick wait of the mixed output.
    EXPECT_NE(s.FindChannel(nullptr), -1);
    EXPECT_EQ(s.ChannelSound(0), nullptr);
    EXPECT_EQ(Count(3), 0);
    EXPECT_FALSE(os::AudioIsOpen());
}

TEST_F(SounderTest, WaveOutEndlessSoundPlaysUntilStopped) {
    Sounder& s = Make(true);
    int id = 0;
    EXPECT_EQ(s.PlaySound(3, manager_, -1, &id, -1, -1, 0), -1 - 1000);
    Run(s, 3000);
    EXPECT_NE(s.GetPlayPosition(id), -1);
    // One pass is 2205 frames of 2 bytes and lasts a tenth of a second, so three seconds must have
    // queued well over ten passes.
    EXPECT_GT(os::headless::AudioBytesQueued(), 2205u * 2 * 10);
    s.StopPlayId(id, 1);
    EXPECT_EQ(s.GetPlayPosition(id), -1);
}

TEST_F(SounderTest, SongStreamsInBuffersAndLoops) {
    Sounder& s = Make();
    s.PlayMusic(3600);   // 100,000 data bytes
    ASSERT_TRUE(s.Streaming());
    // The song fills 64 KB buffers in turn: 100000 - 65536 = 34464 bytes go into the second, and
    // the other six have nothing to hold.
    EXPECT_EQ(s.StreamFilled(0), 65536);
    EXPECT_EQ(s.StreamFilled(1), 34464);
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(s.StreamFilled(i), 0) << i;
    // Buffer 0 plays out: its refill is empty and the next one starts over.
    Run(s, 3000);
    // 65536 bytes at 22050 a second last about 2.97 seconds, so the first buffer has been played
    // within the 3 seconds run.
    ASSERT_FALSE(g_notices.empty());
    EXPECT_EQ(LOWORD(g_notices[0].wParam), 0xA000);
    // Cleared right before delivery, so the comparison below sees just the lines that handling the
    // notices writes.
    DebugLines().clear();
    Deliver(s);
    EXPECT_EQ(s.StreamFilled(0), 0);
    EXPECT_EQ(s.SongPosition(), 44);
    EXPECT_EQ(DebugLines(), "Starting next song loop.\n");
    // The loop goes on without end.
    for (int i = 0; i < 6; ++i) {
        // Delivered after each second, because a played buffer is filled again only when its
        // notice is handled.
        Run(s, 1000);
        Deliver(s);
    }
    EXPECT_TRUE(s.Streaming());
    s.PlayMusic(0);
    EXPECT_FALSE(s.Streaming());
}

TEST_F(SounderTest, RandomMusicKeepsToItsList) {
    for (int i = 3500; i <= 3513; ++i)
        WriteFile("resource/" + std::to_string(i) + ".WAV", Song(1000));
    Sounder& s = Make();
    std::set<int> chosen;
    // The 14 songs written above less the three checked below leave 11, so each pick from 0 to 10
    // must lead to a different song.
    for (g_pick = 0; g_pick < 11; ++g_pick) {
        s.PlayMusic(-1);
        chosen.insert(s.SongNumber());
    }
    EXPECT_EQ(chosen.size(), 11u);
    EXPECT_FALSE(chosen.count(3501));
    EXPECT_FALSE(chosen.count(3502));
    EXPECT_FALSE(chosen.count(3507));
    // SetUp does not reset this global.
    g_pick = 0;
}

TEST_F(SounderTest, DestroyingTheOutputStopsTheSong) {
    Sounder& s = Make();
    s.StopChannel(0, 1);   // the first debug line of the run sets up the log
    // Taken while the output exists but before any sound is loaded. At the end the output and its
    // mixer are gone while a sound and its cache node have come, two for two, so the count must be
    // level.
    const int32_t live = Object::LiveCount();
    s.PlayMusic(3600);
    int id;
    s.PlaySound(1, manager_, -1, &id, -1, -1, 0);
    ASSERT_TRUE(s.Streaming());
    delete sounder_;
    sounder_ = nullptr;
    EXPECT_FALSE(os::AudioIsOpen());
    EXPECT_EQ(Count(1), 0);
    EXPECT_EQ(manager_->CachedCount(), 1);
    // The output and its mixer are gone; the sound and its cache node stay.
    EXPECT_EQ(Object::LiveCount(), live);
    EXPECT_EQ(TheSounder(), nullptr);
}

TEST_F(SounderTest, MixCanBeWrittenToAWaveFile) {
    Sounder& s = Make();
    // Recording starts before the sound does, so the first recorded frame is the sound's first.
    ASSERT_TRUE(s.RecordTo("mix.wav"));
    int id;
    s.PlaySound(2, manager_, 0, &id, -1, -1, 0);
    Run(s, 20);
    s.StopRecording();
    std::vector<uint8_t> f = ReadFile("mix.wav");
    // A 44-byte header and at least the sound's 100 stereo frames of 4 bytes.
    ASSERT_GT(f.size(), 44u + 400);
    Sound back(f.data(), static_cast<int32_t>(f.size()));
    EXPECT_EQ(back.GetFormat(), kSample16Stereo);
    EXPECT_EQ(back.GetRate(), 44100);
    EXPECT_EQ(static_cast<const int16_t*>(back.GetData())[0], -2000);
}

TEST_F(SounderTest, CompressedSoundHeardOnlyLaterIsMixedFromItsDecodedSamples) {
    std::vector<int16_t> pcm(22050);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(9000 * std::sin(static_cast<double>(i) * 0.03));
    const std::vector<uint8_t> cmp = reswrite::BuildCmp(pcm.data(), pcm.size());
    WriteFile("resource/5.CMP", cmp);
    Sounder& s = Make();
    int id;
    ASSERT_GT(s.PlaySound(5, manager_, 0, &id, -1, -1, 0), 0);
    // The sound advances here with neither capture nor recording on, so its samples are first
    // needed in the middle, about 8820 output frames in.
    Run(s, 200);   // nobody hears it: the mixer only moves on
    ASSERT_TRUE(s.RecordTo("late.wav"));
    Run(s, 200);
    s.StopRecording();
    const std::vector<uint8_t> f = ReadFile("late.wav");
    Sound recorded(f.data(), static_cast<int32_t>(f.size()));
    ASSERT_GT(recorded.GetLength(), 2000);
    const auto* got = static_cast<const int16_t*>(recorded.GetData());

    // The whole sound mixed from samples decoded on their own.
    SoundC decoded(cmp.data(), static_cast<int32_t>(cmp.size()));
    // Same mixing rate as the output, since the search below wants exactly equal samples.
    SoundMixer reference(Sounder::kMixRate);
    ASSERT_TRUE(reference.StartVoice(1, static_cast<const uint8_t*>(decoded.GetData()), kSample16Mono,
                                     decoded.GetLength(), 22050, 0, 0x8000));
    std::vector<int16_t> whole(2 * 44100);
    reference.Mix(whole.data(), 44100);
    // The recording is a piece of it, from where the sound had got to.
    const size_t n = 2 * 2000;
    auto at = std::search(whole.begin(), whole.end(), got, got + n);
    ASSERT_NE(at, whole.end());
    EXPECT_GT(at - whole.begin(), 2 * 4000);
    // Rules out a match on silence: over a quarter of the 4000 samples compared must be loud.
    EXPECT_GT(std::count_if(got, got + n, [](int16_t v) { return v > 3000 || v < -3000; }), 1000);
}

std::vector<std::string> g_log;
void Collect(const char* line) { g_log.push_back(line); }

TEST_F(SounderTest, RunnerCommandsAndLogLines) {
    Sounder& s = Make();
    SetScriptLogSink(Collect);
    g_log.clear();
    std::string error;
    ScriptCommand sound = FindScriptCommand("sound");
    ScriptCommand song = FindScriptCommand("song");
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(song, nullptr);
    // The commands play through the main resource manager.
    EXPECT_EQ(sound({"sound", "2"}, 0, &error), ScriptStatus::Done) << error;
    EXPECT_EQ(sound({"sound", "3", "-1"}, 0, &error), ScriptStatus::Done) << error;
    // An unknown number and a word that is no number both fail, and neither leaves a line in the
    // log compared below.
    EXPECT_EQ(sound({"sound", "99"}, 0, &error), ScriptStatus::Fail);
    EXPECT_EQ(sound({"sound", "x"}, 0, &error), ScriptStatus::Fail);
    EXPECT_EQ(song({"song", "3600"}, 0, &error), ScriptStatus::Done) << error;
    // 20 ms are plenty for sound 2, which lasts 100 / 44100 s. Sound 3 is endless, so it is still
    // there to be stopped by hand and logs "stopped" after its id.
    Run(s, 20);
    Deliver(s);
    s.StopChannel(1, 1);
    EXPECT_EQ(song({"song", "0"}, 0, &error), ScriptStatus::Done);
    // The sink is global, so it is taken out before the log is compared and before other tests
    // run.
    SetScriptLogSink(nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{
                         "sound 2 started: play id 1, channel 0, loops 0",
                         "sound 3 started: play id 2, channel 1, loops -1",
                         "song 3600 started",
                         "sound 2 ended: play id 1",
                         "sound 3 ended: play id 2, stopped",
                         "song 3600 stopped",
                     }));
}

bool g_speech = true;
bool Speech() { return g_speech; }

TEST_F(SounderTest, SongsPlaySofterWhileCharactersSpeak) {
    std::vector<uint8_t> body(4000, 228);   // +100 as 8-bit
    WriteFile("resource/3601.WAV", reswrite::BuildWave(body.data(), body.size(), 22050, 8, 1));
    Sounder& s = Make();
    SetSpeechOnQuery(Speech);
    int16_t first[2][2];
    for (int i = 0; i < 2; ++i) {
        g_speech = i == 0;
        s.PlayMusic(3601);
        // The second round reads from where the first one's capture ended, so each round looks at
        // its own first frame.
        const size_t from = os::headless::AudioCaptured().size();
        os::headless::CaptureAudio(true);
        Run(s, 10);
        ASSERT_GT(os::headless::AudioCaptured().size(), from);
        std::memcpy(first[i], os::headless::AudioCaptured().data() + from, 4);
        os::headless::CaptureAudio(false);
    }
    SetSpeechOnQuery(nullptr);
    // An 8-bit 228 is (228 - 128) * 256 = 25600. The speech volume 0x2FFF turns that into 9599,
    // and the full song volume 0x6FFF into 22399.
    EXPECT_EQ(first[0][0], (25600 * 0x2FFF) >> 15);
    EXPECT_EQ(first[1][0], (25600 * 0x6FFF) >> 15);
    EXPECT_EQ(first[1][1], first[1][0]);
}

}  // namespace

TEST_F(SounderTest, APauseKeepsTheSoundPlaying) {
    Sounder& s = Make();
    // The id pointer may be null when the caller has no use for the id.
    s.PlaySound(1, manager_, 0, nullptr, -1, -1, 0);   // two seconds
    Run(s, 20);
    const uint64_t before = os::headless::AudioBytesPlayed();
    const int underruns = os::headless::AudioUnderruns();
    const uint32_t start = os::TimeMs();
    // Pause has to keep feeding the device while it waits, as nothing else calls Service during
    // that second.
    s.Pause(1000);
    EXPECT_EQ(os::TimeMs() - start, 1000u);
    // A second of sound went out, without the device running dry.
    EXPECT_EQ(os::headless::AudioBytesPlayed() - before, 44100u * 4);
    EXPECT_EQ(os::headless::AudioUnderruns(), underruns);
    // A plain sleep starves it.
    os::SleepMs(1000);
    Run(s, 10);
    // The mixer keeps only about 90 ms queued, far less than the second slept through without
    // service.
    EXPECT_GT(os::headless::AudioUnderruns(), underruns);
}

// Between a lowest and a highest sample the mixer gives the point in
// between: three quarters of the way from -32768 to 32767 is 16383.
TEST(SoundMixer, BusyWhileAVoicePlaysOrTheStreamHasBuffers) {
    const uint8_t pcm8[100] = {};
    SoundMixer m(22050);
    std::vector<int16_t> out(2 * 200);
    EXPECT_FALSE(m.Busy());
    ASSERT_TRUE(m.StartVoice(1, pcm8, kSample8Mono, 100, 22050, 0, 0x8000));
    // Voices and mixer share one rate, so each output frame uses one source frame: 60 frames
    // finish this voice but not the first.
    ASSERT_TRUE(m.StartVoice(2, pcm8, kSample8Mono, 50, 22050, 0, 0x8000));
    ASSERT_TRUE(m.StartVoice(3, pcm8, kSample8Mono, 100, 22050, -1, 0x8000));
    m.StopVoice(3);
    m.StopVoice(3);   // a second stop changes nothing
    m.Mix(out.data(), 60);   // voice 2 has played its last frame
    EXPECT_FALSE(m.VoicePlaying(2));
    m.StopVoice(2);   // ended, then stopped
    // Voice 1 is the one left, 60 of its 100 frames in. Stopping a voice twice, or after its end,
    // must not make the mixer forget it.
    EXPECT_TRUE(m.Busy());
    m.Skip(60);   // and voice 1 too
    EXPECT_FALSE(m.VoicePlaying(1));
    EXPECT_FALSE(m.Busy());
    m.StreamStart(0x4000);
    EXPECT_FALSE(m.Busy());   // a stream with nothing queued
    m.StreamAddBuffer(0, pcm8, 100);
    EXPECT_TRUE(m.Busy());
    // The queued buffer has to go with the stream, or the mixer would still be busy after
    // StopAllVoices below.
    m.StreamStop();
    ASSERT_TRUE(m.StartVoice(4, pcm8, kSample8Mono, 100, 22050, 0, 0x8000));
    EXPECT_TRUE(m.Busy());
    m.StopAllVoices();
    EXPECT_FALSE(m.Busy());
}

TEST(SoundMixer, InterpolatesBetweenTheExtremes) {
    const int16_t pcm[] = {-32768, 32767, -32768, 32767, -32768, 32767};
    SoundMixer mixer(44100);
    // 33075 / 44100 moves the voice 0.75 source frames for each output frame.
    ASSERT_TRUE(mixer.StartVoice(1, reinterpret_cast<const uint8_t*>(pcm), kSample16Mono, 6, 33075, 0, 0x8000));
    int16_t out[2 * 4];
    mixer.Mix(out, 4);
    // Neighbouring samples differ by 65535, more than a signed 16-bit number holds. At 2.25 the
    // value is -32768 + 0.25 * 65535, about -16384; the tolerance of 2 covers rounding.
    const int expected[4] = {-32768, 16383, 0, -16385};   // positions 0, 0.75, 1.5, 2.25
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(out[2 * i], expected[i], 2) << "frame " << i;
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
    }
}

// Skipping moves a mixer on exactly as mixing does: the same ends and
// played buffers in the same order at the same points, the same positions,
// and afterwards the same samples.
TEST(SoundMixer, SkippingKeepsEverythingButTheSamples) {
    std::vector<uint8_t> pcm8(3000);
    for (size_t i = 0; i < pcm8.size(); ++i)
        pcm8[i] = static_cast<uint8_t>(i * 7);
    std::vector<int16_t> pcm16(4000);
    for (size_t i = 0; i < pcm16.size(); ++i)
        pcm16[i] = static_cast<int16_t>(i * 331);
    const auto* bytes16 = reinterpret_cast<const uint8_t*>(pcm16.data());
    // Each line carries the number of the piece it happened in, so comparing the lines checks
    // order and timing together.
    struct Log {
        std::vector<std::string> lines;
        int piece = 0;
    };
    auto ended = [](void* user, uint16_t handle) {
        auto* log = static_cast<Log*>(user);
        log->lines.push_back("piece " + std::to_string(log->piece) + " voice " + std::to_string(handle));
    };
    auto played = [](void* user, int index) {
        auto* log = static_cast<Log*>(user);
        log->lines.push_back("piece " + std::to_string(log->piece) + " buffer " + std::to_string(index));
    };
    Log mixedLog, skippedLog;
    SoundMixer mixed(44100), skipped(44100);
    mixed.SetCallbacks(ended, played, &mixedLog);
    skipped.SetCallbacks(ended, played, &skippedLog);
    // Both mixers get the same voices and buffers, so whatever differs later comes from Skip.
    for (SoundMixer* m : {&mixed, &skipped}) {
        ASSERT_TRUE(m->StartVoice(1, pcm8.data(), kSample8Mono, 3000, 22050, 0, 0x8000));
        ASSERT_TRUE(m->StartVoice(2, bytes16, kSample16Stereo, 2000, 48000, 2, 0x2000));
        // At 200000 / 44100, about 4.5 source frames go by per output frame, so this 3-frame sound
        // wraps at least once in each.
        ASSERT_TRUE(m->StartVoice(3, pcm8.data(), kSample8Stereo, 3, 200000, 40, 0xC000));   // loops within a frame
        ASSERT_TRUE(m->StartVoice(4, bytes16, kSample16Mono, 0, 11025, 3, 0x8000));          // nothing to play
        ASSERT_TRUE(m->StartVoice(5, bytes16, kSample16Mono, 4000, 8000, -1, 0x8000));       // endless
        m->StreamStart(0x4000);
        m->StreamAddBuffer(0, pcm8.data(), 1500);
        m->StreamAddBuffer(1, pcm8.data(), 0);
        m->StreamAddBuffer(2, pcm8.data() + 100, 2900);
    }
    std::vector<int16_t> out(2 * 2048);
    // Uneven sizes put the ends at different places within a piece. Together they make 15375
    // frames, enough for voice 1, which needs 3000 * 44100 / 22050 = 6000, and for the other
    // sounds that end.
    const int pieces[] = {1, 700, 333, 1024, 2048, 5, 511, 513, 2048, 2048, 2048, 2048, 2048};
    for (int n : pieces) {
        mixed.Mix(out.data(), n);
        skipped.Skip(n);
        ++mixedLog.piece;
        ++skippedLog.piece;
        // Ended voices are asked about too, since both mixers must also agree on what they report
        // for those.
        for (uint16_t h = 1; h <= 5; ++h) {
            EXPECT_EQ(skipped.VoicePlaying(h), mixed.VoicePlaying(h)) << "voice " << h;
            EXPECT_EQ(skipped.BytesProcessed(h), mixed.BytesProcessed(h)) << "voice " << h;
        }
        EXPECT_EQ(skipped.StreamQueued(), mixed.StreamQueued());
    }
    EXPECT_EQ(skippedLog.lines, mixedLog.lines);
    EXPECT_GE(mixedLog.lines.size(), 7u);   // four voices ended, three buffers played
    // Mixing on, both give the same samples.
    std::vector<int16_t> other(out.size());
    // The stream has run dry by now, so a new buffer lets the comparison cover it as well as
    // endless voice 5.
    for (SoundMixer* m : {&mixed, &skipped})
        m->StreamAddBuffer(3, pcm8.data(), 3000);
    mixed.Mix(out.data(), 2048);
    skipped.Mix(other.data(), 2048);
    EXPECT_EQ(other, out);
    // Two silent outputs would be equal too, so at least one sample must differ from zero.
    EXPECT_NE(std::count(out.begin(), out.end(), int16_t{0}), static_cast<std::ptrdiff_t>(out.size()));
}
