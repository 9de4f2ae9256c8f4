// libFuzzer entry for ReadSprite.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadSprite(data, size);
    return 0;
}
