// libFuzzer entry for ReadCrazyBlock.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadCrazyBlock(data, size);
    return 0;
}
