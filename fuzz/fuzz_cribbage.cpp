// libFuzzer entry for ReadCribbageBlock.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadCribbageBlock(data, size);
    return 0;
}
