// libFuzzer entry for ReadOldMaidBlock.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadOldMaidBlock(data, size);
    return 0;
}
