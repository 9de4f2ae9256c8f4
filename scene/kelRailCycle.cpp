/*
 * Plays queued lip-sync entries on a prop, showing timed cels along with a sound. The Queue
 * methods check an entry inside a sync resource and copy it into a ring of slots, so the resource
 * can be released at once. Update takes entries from the head in order: StartEntry plays the sound
 * and shows the first cel, later calls step through the frames by the timer, and FinishEntry
 * returns to the rest cel and frees the slot. Stop empties the queue early, and both it and Update
 * end with CycleDone once nothing is left.
 */
#include "scene/kelRailCycle.h"

#include <cstring>

#include "platform/Debug.h"
#include "platform/Object.h"
#include "scene/SceneServices.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"

namespace {
constexpr int kSyncType = 3;

// Reads low byte first, whatever the machine's byte order: 0x34 0x12 gives 0x1234.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Length of the entry at p with `left` bytes available, 0 when it does not
// fit or a frame lasts longer than a line can.
size_t EntryLength(const uint8_t* p, size_t left) {
    // The frame count at offset 4 may be read only once the six header bytes are known to be
    // there.
    if (left < 6)
        return 0;
    int frames = U16(p + 4);
    // Four bytes a frame, a cel and its ticks: two frames make 6 + 8 = 14 bytes.
    size_t length = 6 + 4 * static_cast<size_t>(frames);
    if (length > left)
        return 0;
    int32_t total = 0;
    for (int k = 0; k < frames; ++k) {
        int ticks = U16(p + 8 + 4 * k);
        total += ticks;
        // Checked at each frame, so the sum stops growing long before it could overflow.
        if (ticks > kelRailCycle::kMaxFrameTicks || total > kelRailCycle::kMaxEntryTicks)
            return 0;
    }
    return length;
}

ResourceManager* ManagerOf(kelProp* prop) { return prop ? prop->GetResourceManager() : scene::MainResources(); }
}  // namespace

kelRailCycle::kelRailCycle(kelScript* caller) : kelCycle(caller) {}

kelRailCycle::~kelRailCycle() {
    for (Entry& e : ring_)
        ClearSlot(e);
}

// A slot owns its frames; resetting it after the free keeps them from being freed twice.
void kelRailCycle::ClearSlot(Entry& e) {
    CountedFree(e.frames);
    e = Entry();
}

// One bad entry makes the whole resource count as damaged (-1), since the start of each entry is
// known only from the lengths before it. Bytes after the last entry are ignored.
int kelRailCycle::CountSyncEntries(const uint8_t* data, size_t size) {
    if (!data || size < 2)
        return -1;
    int count = U16(data);
    size_t at = 2;
    for (int i = 0; i < count; ++i) {
        size_t length = EntryLength(data + at, size - at);
        if (length == 0)
            return -1;
        at += length;
    }
    return count;
}

const uint8_t* kelRailCycle::FindSyncEntry(const uint8_t* data, size_t size, int i, size_t* entrySize) {
    int count = CountSyncEntries(data, size);
    // Damaged or null data gives a count of -1, so every index fails here and the walk below meets
    // only valid lengths.
    if (i < 0 || i >= count)
        return nullptr;
    size_t at = 2;
    for (int k = 0; k < i; ++k)
        at += EntryLength(data + at, size - at);
    if (entrySize)
        *entrySize = EntryLength(data + at, size - at);
    // Points into data, so it is good only while the caller holds the resource.
    return data + at;
}

bool kelRailCycle::QueueEntryBytes(const uint8_t* entry, size_t size) {
    size_t length = entry ? EntryLength(entry, size) : 0;
    if (length == 0)
        return false;
    // head_ and tail_ are equal both when the ring is empty and when it is full; queued_ tells the
    // two apart.
    if (queued_ >= kRingSize) {
        DebugPrintf("Lip sync queue full: entry dropped.\n");
        return false;
    }
    Entry& slot = ring_[tail_];
    ClearSlot(slot);
    uint16_t sound = U16(entry);
    if (sound < 1000) {
        DebugPrintf("Bad Sound %d***\n", sound);
        // The entry is still queued and its frames play silently.
        sound = kNone;
    }
    slot.rest = U16(entry + 2);
    int n = U16(entry + 4);
    if (n > 0) {
        slot.frames = static_cast<kelSyncFrame*>(CountedAlloc(sizeof(kelSyncFrame) * static_cast<size_t>(n)));
        // queued_ and tail_ have not moved yet, so the next entry queued uses this same slot.
        if (!slot.frames)
            return false;
        for (int k = 0; k < n; ++k) {
            slot.frames[k].cel = U16(entry + 6 + 4 * k);
            slot.frames[k].ticks = U16(entry + 8 + 4 * k);
        }
        slot.count = n;
        slot.sound = sound;
    } else {
        slot.frames = static_cast<kelSyncFrame*>(CountedAlloc(sizeof(kelSyncFrame)));
        if (!slot.frames)
            return false;
        // An entry without frames gets one of zero ticks, so StartEntry can always read frame 0
        // and the entry ends in the Update that first checks it.
        slot.frames[0] = {0, 0};
        slot.count = 1;
        slot.sound = kNone;
    }
    ++queued_;
    tail_ = (tail_ + 1) % kRingSize;
    return true;
}

void kelRailCycle::QueueSync(int number, int index) {
    ResourceManager* manager = ManagerOf(client_);
    Resource* res = scene::GetResource(manager, kSyncType, number);
    DebugPrintf("Loading sync %d\n", number + index);
    if (!res)
        return;
    size_t size = static_cast<size_t>(scene::ResourceSize(res));
    const uint8_t* data = scene::ResourceData(res);
    if (data && CountSyncEntries(data, size) < 0)
        DebugPrintf("Sync %d is damaged.\n", number);
    size_t entrySize = 0;
    if (const uint8_t* entry = FindSyncEntry(data, size, index, &entrySize))
        QueueEntryBytes(entry, entrySize);
    scene::ReleaseResource(manager, res);
}

void kelRailCycle::QueueRandomSync(int number) {
    ResourceManager* manager = ManagerOf(client_);
    Resource* res = scene::GetResource(manager, kSyncType, number);
    if (!res)
        return;
    size_t size = static_cast<size_t>(scene::ResourceSize(res));
    const uint8_t* data = scene::ResourceData(res);
    int count = CountSyncEntries(data, size);
    if (data && count < 0)
        DebugPrintf("Sync %d is damaged.\n", number);
    // An empty or damaged resource queues nothing, and RandomBelow gets only a positive count.
    if (count > 0) {
        size_t entrySize = 0;
        if (const uint8_t* entry = FindSyncEntry(data, size, scene::RandomBelow(count), &entrySize))
            QueueEntryBytes(entry, entrySize);
    }
    scene::ReleaseResource(manager, res);
}

int kelRailCycle::GetSyncCount(int number) {
    ResourceManager* manager = ManagerOf(client_);
    Resource* res = scene::GetResource(manager, kSyncType, number);
    if (!res)
        return 0;
    int count = CountSyncEntries(scene::ResourceData(res), static_cast<size_t>(scene::ResourceSize(res)));
    scene::ReleaseResource(manager, res);
    // A damaged resource counts as 0, the same as one that can't be loaded.
    return count < 0 ? 0 : count;
}

void kelRailCycle::ShowCel(int cel) {
    currentCel_ = cel;
    if (client_)
        client_->SetCel(cel);
}

void kelRailCycle::StartEntry() {
    if (queued_ <= 0)
        return;
    current_ = &ring_[head_];
    // An entry without a rest cel of its own keeps the one from the entry before.
    if (current_->rest != kNone)
        restCel_ = current_->rest;
    startTick_ = static_cast<int32_t>(scene::TimerTicks());
    soundEnd_ = 0;
    if (current_->sound > 1 && current_->sound < kNone && sound_) {
        int length = sound_->Play(current_->sound, -1, nullptr, -1);
        soundPlaying_ = true;
        // Without a known length soundEnd_ stays 0, and the frames alone decide when the entry
        // ends.
        if (length > 0 && sound_->GetPlayId() != 0)
            soundEnd_ = TickAfter(startTick_, length);
    }
    // One tick early because Update passes a frame only when more than its ticks have gone by:
    // started at tick 100, a 5-tick frame counts from 99 and gives way at 105.
    frameStart_ = TickAfter(startTick_, -1);
    frameIndex_ = 0;
    int cel = current_->frames[0].cel;
    ShowCel(cel == kNone ? restCel_ : cel);
}

void kelRailCycle::FinishEntry() {
    if (!IsBusy())
        return;
    ShowCel(restCel_);
    if (queued_ > 0) {
        // Frees the frames current_ points to, so current_ must be cleared or moved on before
        // anything reads through it.
        ClearSlot(ring_[head_]);
        head_ = (head_ + 1) % kRingSize;
        --queued_;
    }
    current_ = nullptr;
    soundPlaying_ = false;
    soundEnd_ = 0;
}

void kelRailCycle::Update() {
    if (!current_ && IsBusy())
        StartEntry();
    if (current_) {
        int32_t now = static_cast<int32_t>(scene::TimerTicks());
        // The line ends with its sound, however long its frames say it lasts.
        if (soundEnd_ != 0 && TickDiff(now, soundEnd_) >= 0) {
            FinishEntry();
            if (queued_ > 0)
                StartEntry();
        }
        bool passed = false;
        // After a late Update several frames may pass here; only the one reached is shown.
        while (current_) {
            int32_t d = current_->frames[frameIndex_].ticks;
            if (!(TickDiff(now, frameStart_) > d))
                break;
            passed = true;
            ++frameIndex_;
            // Moves on by the frame's own length, not to now, so late updates don't add up to a
            // drift from the sound.
            frameStart_ = TickAfter(frameStart_, d);
            if (frameIndex_ >= current_->count) {
                FinishEntry();
                if (queued_ > 0)
                    StartEntry();
                // A newly started entry waits for the next Update, as now was read before it
                // began.
                break;
            }
        }
        if (passed && current_) {
            int cel = current_->frames[frameIndex_].cel;
            ShowCel(cel == kNone ? restCel_ : cel);
        }
    }
    if (!IsBusy())
        CycleDone();
}

void kelRailCycle::Stop() {
    if (!IsBusy())
        return;
    if (soundPlaying_ && sound_)
        sound_->Stop();
    // Entries that never started are dropped without playing, and their own rest cels are not
    // taken up: the prop ends on the current restCel_.
    while (queued_ > 0) {
        current_ = &ring_[head_];
        soundPlaying_ = false;
        FinishEntry();
    }
    current_ = nullptr;
    soundPlaying_ = false;
    CycleDone();
}
