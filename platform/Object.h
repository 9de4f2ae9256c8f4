#pragma once
#include <cstddef>
#include <cstdint>

// Root of every class of the program. Counts live objects, numbers each one,
// and allocates through the counting allocator (bytes and blocks in use; the
// resource cache is purged against the memory budget on every allocation).
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int32_t Serial() const { return serial_; }

    // noexcept: a failed allocation gives null and the new-expression yields null.
    static void* operator new(std::size_t size) noexcept;
    static void* operator new[](std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;
    static void operator delete[](void* block) noexcept;

    static int32_t LiveCount();
    static int32_t LastSerial();

private:
    int32_t serial_;
};

// Allocator accounting, shared with UniHandle.
extern int32_t BytesInUse;
extern int32_t PeakBytesInUse;
extern int32_t BlocksInUse;

// Raw counted allocation (the body of Object::operator new/delete): purges
// against the budget first, retries once after purging everything
// unreferenced, then shows "Out Of Memory!" and gives null. The block is
// zero-filled only when asked.
void* CountedAlloc(std::size_t size, bool zeroed = false);
void CountedFree(void* block) noexcept;

// The purge that runs before every counted allocation (-1: down to the
// memory budget) and after a failed one (0: everything unreferenced); the
// application installs its PurgeResources here while it exists.
using PurgeHook = void (*)(int32_t budget);
void SetPurgeHook(PurgeHook hook);
// Runs the hook unless none is installed or a purge is already running.
void PurgeNow(int32_t budget);
bool PurgeRunning();

// The heap behind the counted allocator (tests replace it to make
// allocations fail); null restores malloc.
using RawAllocator = void* (*)(std::size_t size);
void SetRawAllocator(RawAllocator allocator);
