/*
 * Keeps one zero-filled heap block whose size counts in BytesInUse. Resize does the allocating and
 * the counting, for the constructor too; Lock hands out the address and counts nested locks. A
 * pointer from Lock holds only until the next Resize, which drops the locks first.
 */
#include "platform/UniHandle.h"

#include <cstdlib>
#include <cstring>

#include "platform/Application.h"

namespace {
bool PurgeAvailable() {
    VApplication* app = TheApplication();
    return app && app->ResourceManagers();
}
}  // namespace

UniHandle::UniHandle(uint32_t size) { Resize(size); }

UniHandle::~UniHandle() {
    while (lockCount_ > 0)
        Unlock();
    if (block_) {
        std::free(block_);
        BytesInUse -= static_cast<int32_t>(size_);
    }
}

void* UniHandle::Lock() {
    if (!block_)
        return nullptr;
    if (++lockCount_ == 1)
        locked_ = block_;
    return locked_;
}

void UniHandle::Unlock() {
    if (lockCount_ == 1)
        locked_ = nullptr;
    if (lockCount_ > 0)
        --lockCount_;
}

void* UniHandle::Resize(uint32_t bytes) {
    if (PurgeAvailable())
        PurgeNow(-1);
    // Goes before realloc, which may move the block and leave locked_ pointing at freed memory.
    while (lockCount_ > 0)
        Unlock();
    if (bytes == 0) {
        if (block_) {
            std::free(block_);
            BytesInUse -= static_cast<int32_t>(size_);
            block_ = nullptr;
            size_ = 0;
        }
        return nullptr;
    }
    if (bytes > 0x7FFFFFFFu)
        return nullptr;
    void* block;
    if (block_) {
        block = std::realloc(block_, bytes);
        // realloc leaves added bytes unset: growing from 100 to 150 clears bytes 100 to 149.
        if (block && bytes > size_)
            std::memset(static_cast<char*>(block) + size_, 0, bytes - size_);
    } else {
        block = std::calloc(1, bytes);
        if (!block && TheApplication()) {
            PurgeNow(0);
            block = std::calloc(1, bytes);
        }
    }
    if (!block)
        return nullptr;
    // Needs the old size_, so it comes before size_ is replaced.
    BytesInUse += static_cast<int32_t>(bytes) - static_cast<int32_t>(size_);
    if (BytesInUse > PeakBytesInUse)
        PeakBytesInUse = BytesInUse;
    block_ = block;
    size_ = bytes;
    return block_;
}
