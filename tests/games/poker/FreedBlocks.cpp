#include "FreedBlocks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZC_FREES_WATCHED_BY_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZC_FREES_WATCHED_BY_SANITIZER 1
#endif

#ifdef ZC_FREES_WATCHED_BY_SANITIZER

// The address sanitizer keeps freed blocks aside itself and stops the test
// at the first write into one.
namespace freed_blocks {
void Watch() {}
int Stop() { return 0; }
}  // namespace freed_blocks

#else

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

#endif
