/*
 * Counts objects and the heap bytes they take. A counted block starts with a 16-byte header
 * holding its requested size, which CountedFree reads to undo the accounting, so a block from
 * CountedAlloc must go back through CountedFree. The counters are plain globals without locking.
 */
#include "platform/Object.h"

#include <cstdlib>
#include <cstring>

#include "os/Win.h"
#include "platform/MessageBox.h"

int32_t BytesInUse = 0;
int32_t PeakBytesInUse = 0;
int32_t BlocksInUse = 0;

namespace {
int32_t g_live = 0;
int32_t g_lastSerial = 0;
PurgeHook g_purge = nullptr;
bool g_inPurge = false;
bool g_inOutOfMemory = false;
RawAllocator g_raw = nullptr;
// 16 bytes keep the caller's block aligned for any object; the first 8 hold
// the size that was asked for.
constexpr std::size_t kHeader = 16;
// BytesInUse is 32-bit: a single block never exceeds what it can count.
constexpr std::size_t kMaxBlock = 0x7FFFFFFF - kHeader;

void* RawAlloc(std::size_t size) {
    // The limit also keeps size + kHeader from wrapping round.
    if (size > kMaxBlock)
        return nullptr;
    return g_raw ? g_raw(size + kHeader) : std::malloc(size + kHeader);
}
}  // namespace

Object::Object() : serial_(++g_lastSerial) { ++g_live; }
// A copy is a new live object with the next serial, not its source's.
Object::Object(const Object&) : serial_(++g_lastSerial) { ++g_live; }
Object::~Object() {
    --g_live;
    serial_ = 0;
}

int32_t Object::LiveCount() { return g_live; }
int32_t Object::LastSerial() { return g_lastSerial; }

void SetPurgeHook(PurgeHook hook) { g_purge = hook; }
void SetRawAllocator(RawAllocator allocator) { g_raw = allocator; }
bool PurgeRunning() { return g_inPurge; }

void PurgeNow(int32_t budget) {
    // An allocation made by the hook comes back here through CountedAlloc; the flag keeps that
    // from recursing.
    if (!g_purge || g_inPurge)
        return;
    g_inPurge = true;
    g_purge(budget);
    g_inPurge = false;
}

void* CountedAlloc(std::size_t size, bool zeroed) {
    PurgeNow(-1);
    void* raw = RawAlloc(size);
    if (!raw) {
        PurgeNow(0);
        raw = RawAlloc(size);
    }
    if (!raw) {
        // The box may allocate itself; a failure inside it stays silent.
        if (!g_inOutOfMemory) {
            g_inOutOfMemory = true;
            ShowMessage("Out Of Memory!", "Zevra Error", MB_TASKMODAL);
            g_inOutOfMemory = false;
        }
        return nullptr;
    }
    if (zeroed)
        std::memset(raw, 0, size + kHeader);
    *static_cast<int64_t*>(raw) = static_cast<int64_t>(size);
    // Counts the size asked for without the header: a request for 100 bytes takes 116 from the
    // heap and adds 100.
    BytesInUse += static_cast<int32_t>(size);
    if (BytesInUse > PeakBytesInUse)
        PeakBytesInUse = BytesInUse;
    ++BlocksInUse;
    return static_cast<char*>(raw) + kHeader;
}

void CountedFree(void* block) noexcept {
    if (!block)
        return;
    char* raw = static_cast<char*>(block) - kHeader;
    BytesInUse -= static_cast<int32_t>(*reinterpret_cast<int64_t*>(raw));
    --BlocksInUse;
    // Blocks from a replaced raw allocator end here too, so it must hand out memory that free
    // accepts.
    std::free(raw);
}

void* Object::operator new(std::size_t size) noexcept { return CountedAlloc(size); }
void* Object::operator new[](std::size_t size) noexcept { return CountedAlloc(size); }
void Object::operator delete(void* block) noexcept { CountedFree(block); }
void Object::operator delete[](void* block) noexcept { CountedFree(block); }
