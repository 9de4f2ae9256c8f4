// libFuzzer entry for ReadGoFishBlock.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadGoFishBlock(data, size);
    return 0;
}
