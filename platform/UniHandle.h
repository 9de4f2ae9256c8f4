#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/Object.h"

// A resizable block of memory, locked for use; its bytes count in BytesInUse.
class UniHandle : public Object {
public:
    explicit UniHandle(uint32_t size);
    ~UniHandle() override;

    // Address of the block (null without one); nests.
    void* Lock();
    void Unlock();
    // Unlocks completely, then frees (0), grows or shrinks the block; new
    // bytes are zero. Returns the block's handle, null for 0 or on failure
    // (the old block stays as it was).
    void* Resize(uint32_t size);

    uint32_t Size() const { return size_; }
    int LockCount() const { return lockCount_; }

private:
    void* locked_ = nullptr;
    int lockCount_ = 0;
    void* block_ = nullptr;
    uint32_t size_ = 0;
};
