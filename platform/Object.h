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

// Raw counted allocation (the body of Object::operator new/delete).
void* CountedAlloc(std::size_t size);
void CountedFree(void* block) noexcept;

// Called before every counted allocation with -1 and after a failed one with
// 0; the application installs its PurgeResources here while it exists.
using PurgeHook = void (*)(int32_t budget);
void SetPurgeHook(PurgeHook hook);
