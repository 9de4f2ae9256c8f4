#include "FreedBlocks.h"

#include <malloc.h>

#include <cstddef>
#include <cstring>

extern "C" void __libc_free(void* block);
extern "C" void* __libc_malloc(size_t size);

namespace {

struct Held {
    void* block;
    size_t size;
    unsigned char* copy;
};

constexpr int kMaxHeld = 1 << 16;
Held g_held[kMaxHeld];
int g_count = 0;
bool g_watching = false;

}  // namespace

// Every free of the test program comes here.
extern "C" void free(void* block) {
    if (!block)
        return;
    if (!g_watching || g_count >= kMaxHeld) {
        __libc_free(block);
        return;
    }
    const size_t size = malloc_usable_size(block);
    auto* copy = static_cast<unsigned char*>(__libc_malloc(size));
    if (!copy) {
        __libc_free(block);
        return;
    }
    std::memcpy(copy, block, size);
    g_held[g_count++] = {block, size, copy};
}

namespace freed_blocks {

void Watch() {
    g_count = 0;
    g_watching = true;
}

int Stop() {
    g_watching = false;
    int written = 0;
    for (int i = 0; i < g_count; ++i) {
        if (std::memcmp(g_held[i].block, g_held[i].copy, g_held[i].size) != 0)
            ++written;
        __libc_free(g_held[i].copy);
        __libc_free(g_held[i].block);
    }
    g_count = 0;
    return written;
}

}  // namespace freed_blocks
