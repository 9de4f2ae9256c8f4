#include "platform/Object.h"

#include <cstdlib>

int32_t BytesInUse = 0;
int32_t PeakBytesInUse = 0;
int32_t BlocksInUse = 0;

namespace {
int32_t g_live = 0;
int32_t g_lastSerial = 0;
PurgeHook g_purge = nullptr;
bool g_inPurge = false;
// 16 bytes keep the caller's block aligned for any object.
constexpr std::size_t kHeader = 16;

void RunPurge(int32_t budget) {
    if (!g_purge || g_inPurge)
        return;
    g_inPurge = true;
    g_purge(budget);
    g_inPurge = false;
}
}  // namespace

Object::Object() : serial_(++g_lastSerial) { ++g_live; }
Object::Object(const Object&) : serial_(++g_lastSerial) { ++g_live; }
Object::~Object() {
    --g_live;
    serial_ = 0;
}

int32_t Object::LiveCount() { return g_live; }
int32_t Object::LastSerial() { return g_lastSerial; }

void SetPurgeHook(PurgeHook hook) { g_purge = hook; }

void* CountedAlloc(std::size_t size) {
    RunPurge(-1);
    void* raw = std::malloc(size + kHeader);
    if (!raw) {
        RunPurge(0);
        raw = std::malloc(size + kHeader);
    }
    if (!raw)
        return nullptr;
    *static_cast<int64_t*>(raw) = static_cast<int64_t>(size);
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
    std::free(raw);
}

void* Object::operator new(std::size_t size) noexcept { return CountedAlloc(size); }
void* Object::operator new[](std::size_t size) noexcept { return CountedAlloc(size); }
void Object::operator delete(void* block) noexcept { CountedFree(block); }
void Object::operator delete[](void* block) noexcept { CountedFree(block); }
