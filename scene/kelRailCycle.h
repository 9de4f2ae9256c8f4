#pragma once
#include <cstddef>
#include <cstdint>

#include "scene/kelCycle.h"

class kelSound;

// One lip-sync entry: a speech sound, the rest cel shown after it and the
// mouth cels with their durations in timer ticks.
struct kelSyncFrame {
    uint16_t cel;
    uint16_t ticks;
};

// The cel cycler that moves a mouth in step with speech: plays queued
// entries of SYNC resources, each starting its sound with its first cel,
// and cues its caller when the queue has run dry. Timed by the live timer.
class kelRailCycle : public kelCycle {
public:
    static constexpr int kRingSize = 10;
    static constexpr uint16_t kNone = 65535;
    // Longest frame and longest entry a track may hold (ticks of 1/60 s);
    // a track with a longer one is damaged.
    static constexpr int kMaxFrameTicks = 10 * 60;
    static constexpr int kMaxEntryTicks = 60 * 60;

    explicit kelRailCycle(kelScript* caller = nullptr);
    ~kelRailCycle() override;

    void Update() override;

    void SetSound(kelSound* sound) { sound_ = sound; }
    void SetRestCel(int cel) { restCel_ = cel; }
    int GetRestCel() const { return restCel_; }
    void QueueSync(int number, int index);
    void QueueRandomSync(int number);
    int GetSyncCount(int number);
    bool IsBusy() const { return queued_ > 0 || soundPlaying_; }
    int QueuedCount() const { return queued_; }
    void Stop();

    // Queues one entry given as SYNC bytes (6 + 4n bytes); false when the
    // bytes are short or the ring is full.
    bool QueueEntryBytes(const uint8_t* entry, size_t size);

    // Entry i of SYNC data of the given size; null when i is outside the
    // entries or the data is damaged. *entrySize receives the entry's length.
    static const uint8_t* FindSyncEntry(const uint8_t* data, size_t size, int i, size_t* entrySize = nullptr);
    // Number of entries of SYNC data, or -1 when the data is damaged.
    static int CountSyncEntries(const uint8_t* data, size_t size);

private:
    struct Entry {
        uint16_t sound = kNone;
        uint16_t rest = kNone;
        int32_t count = 0;
        kelSyncFrame* frames = nullptr;
    };

    void StartEntry();
    void FinishEntry();
    void ShowCel(int cel);
    void ClearSlot(Entry& e);

    int32_t currentCel_ = 0;
    int32_t startTick_ = 0;
    int32_t frameStart_ = 0;
    int32_t soundEnd_ = 0;   // live tick at which the entry's sound ends, 0 unknown
    Entry ring_[kRingSize];
    Entry* current_ = nullptr;
    int32_t head_ = 0, tail_ = 0;
    int32_t queued_ = 0;
    bool soundPlaying_ = false;
    int32_t restCel_ = 0;
    int32_t frameIndex_ = 0;
    kelSound* sound_ = nullptr;
};
